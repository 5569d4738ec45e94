#pragma once
// The scaled profile picture: layout of the scroll box, picture and slider, then the painting.
namespace kretos {
struct App;

// The last stage of every recomputation: lays out and repaints image1 and imageKreska.
void drawProfile(App& app);

} // namespace kretos
