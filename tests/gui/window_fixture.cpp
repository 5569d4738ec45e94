#include "window_fixture.h"

#include <QTabBar>
#include <QTabWidget>

namespace kretos::gui::testing {

void WindowTest::showPage(int index) {
    auto* pages = qobject_cast<QTabWidget*>(window.control("PageControl1"));
    ASSERT_NE(pages, nullptr);
    QTabBar* bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    ASSERT_EQ(pages->currentIndex(), index);
}

} // namespace kretos::gui::testing
