#pragma once
// The picture of the about panel: a small sketch of a directional-drilling crossing under a
// watercourse, painted in code.
#include <QWidget>

namespace kretos::gui {

class ProfileSketch : public QWidget {
    Q_OBJECT
public:
    ProfileSketch(const QString& name, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace kretos::gui
