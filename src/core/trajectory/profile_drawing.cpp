#include "trajectory/profile_drawing.h"

#include "app/app.h"

namespace kretos {

// Not painted yet: the layout and painting of the profile come with the drawing work.
void drawProfile(App& app) {
    (void)app;
}

void setDrawingWidth(App& app, int W) {
    (void)app, (void)W;
}

} // namespace kretos
