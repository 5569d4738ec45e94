#pragma once
// The picture of the about panel: a small sketch of a directional-drilling crossing under a
// watercourse, painted in code.
#include <QIcon>
#include <QImage>
#include <QWidget>

class QPainter;

namespace kretos::gui {

class ProfileSketch : public QWidget {
    Q_OBJECT
public:
    ProfileSketch(const QString& name, QWidget* parent);

    // Paints the sketch into the rectangle (the about panel's picture and the window icon).
    static void paint(QPainter& p, const QRectF& r, bool framed);

protected:
    void paintEvent(QPaintEvent*) override;
};

// The program's icon: the sketch on a square of size x size pixels. The window icon and the
// desktop icons installed with the program are both painted by it.
QImage programIconImage(int size);
QIcon programIcon();

} // namespace kretos::gui
