#pragma once
// PageControl1: the tab widget of the four pages. It tells what its tab bar and frame take
// from its size, which the window's layout needs to know the size of a page.
#include <QTabWidget>

#include "app/control.h"

namespace kretos::gui {

class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent);

    // left/top: where a page starts; width/height: what the tabs and the frame take from the
    // tab widget's size (its size less a page's size).
    Geometry pageFrame() const;
};

} // namespace kretos::gui
