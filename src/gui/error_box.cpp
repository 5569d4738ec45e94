#include "error_box.h"

#include <QMessageBox>

namespace kretos::gui {

bool MessageErrorBox::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("KRETOS"), text,
                    QMessageBox::Ok | QMessageBox::Abort, parent_);
    box.setDefaultButton(QMessageBox::Ok);
    const bool abort = box.exec() == QMessageBox::Abort;
    if (!abort && modalClosed_) modalClosed_();
    return abort;
}

} // namespace kretos::gui
