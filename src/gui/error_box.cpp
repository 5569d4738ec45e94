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
    box.exec();
    const bool abort = box.clickedButton() == box.button(QMessageBox::Abort);
    if (!abort && modalClosed_) modalClosed_();
    return abort;
}

} // namespace kretos::gui
