#include "error_box.h"

#include <QMessageBox>

namespace kretos::gui {

bool MessageErrorBox::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("KRETOS"), text,
                    QMessageBox::Ok | QMessageBox::Abort, parent_);
    box.setDefaultButton(QMessageBox::Ok);
    // Qt would make Abort the escape button (its role is to reject): Escape and the title
    // bar's close button would then end the program and lose unsaved work. Only a press on
    // Abort ends it; any other way of dismissing the box means OK.
    box.setEscapeButton(QMessageBox::Ok);
    const auto aborted = [&box] { return box.clickedButton() == box.button(QMessageBox::Abort); };
    // Told as soon as the box has hidden, before the window system can hand the activation
    // back to the window.
    QObject::connect(&box, &QMessageBox::finished, &box, [this, aborted] {
        if (!aborted() && modalClosed_) modalClosed_();
    });
    box.exec();
    return aborted();
}

} // namespace kretos::gui
