#include "page_control.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace kretos::gui {

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("PageControl1"));
    // Clicking a tab takes the focus, so the focus leaves the page that was shown before the
    // page changes.
    tabBar()->setFocusPolicy(Qt::StrongFocus);
}

Geometry PageControl::pageFrame() const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    const QRect page = style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
    return {page.left(), page.top(), width() - page.width(), height() - page.height()};
}

} // namespace kretos::gui
