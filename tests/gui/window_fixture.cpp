/*
 * Answers modal boxes from a polling timer, which still fires while the box's own event loop
 * blocks the test, and switches pages by mouse.
 */
#include "window_fixture.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace kretos::gui::testing {

void whenModal(QObject* owner, std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer(owner);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before answering, so events handled inside the answer cannot call it twice.
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

void WindowTest::showPage(int index) {
    auto* pages = qobject_cast<QTabWidget*>(window.control("PageControl1"));
    ASSERT_NE(pages, nullptr);
    QTabBar* bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_EQ(pages->currentIndex(), index);
}

} // namespace kretos::gui::testing
