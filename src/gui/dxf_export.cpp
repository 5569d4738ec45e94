// "Pliki" -> "Eksportuj profil do DXF...": the profile as a drawing for CAD.
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QStringList>

#include "app/app.h"
#include "cad/profile_sheet.h"
#include "main_window.h"
#include "output_files.h"
#include "profile_dxf.h"

namespace kretos::gui {
namespace {

// The choice of exaggeration in Qt's own dialog.
std::optional<int> askExaggeration(QWidget* parent) {
    const QStringList items{QStringLiteral("1 (skala pionowa równa poziomej, łuki jako łuki)"),
                            QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("10")};
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, QStringLiteral("Eksportuj profil do DXF"),
                                                 QStringLiteral("Przewyższenie pionowe rysunku:"),
                                                 items, 0, false, &ok);
    if (!ok) return std::nullopt;
    const int index = static_cast<int>(items.indexOf(chosen));
    if (index < 0) return std::nullopt;
    return kSheetExaggerations[static_cast<size_t>(index)];
}

} // namespace

void MainWindow::exportDxf() {
    // The program's design as the state stands now; without its trajectory the stop's own
    // message, before anything is asked.
    const std::shared_ptr<const Design> design = currentDesign(app_);
    if (!design->hasTrajectory()) {
        app_.dialogs->message(noDesignMessage(design.get()));
        return;
    }
    const std::optional<int> k = askExaggeration_ ? askExaggeration_() : askExaggeration(this);
    if (!k) return;
    FileDialogRequest request;
    request.title = "Eksportuj profil do DXF";
    request.filter = "Rysunek DXF|*.dxf";
    request.defaultExtension = "dxf";
    // The project's own name ("Przejście Wisła.krt" gives "Przejście Wisła.dxf"); "profil.dxf"
    // for a project not yet saved.
    const QString project = QString::fromStdString(app_.document.file);
    request.fileName = project.isEmpty()
                           ? std::string("profil.dxf")
                           : (QFileInfo(project).completeBaseName() + ".dxf").toStdString();
    request.overwritePrompt = true; // never replace a user's drawing silently
    const std::optional<std::string> name = app_.dialogs->saveFileName(request);
    if (!name || name->empty()) return;
    const QString path = QString::fromStdString(*name);

    std::string bytes;
    if (const std::optional<std::string> error =
            dxf::profileDxf(design.get(), app_.Przeszkody, app_.site, *k, bytes)) {
        app_.dialogs->message(*error);
        return;
    }
    if (const auto error = render::writeFile(path, QByteArray::fromStdString(bytes)))
        app_.dialogs->message(render::cannotSave(path, error).toStdString());
}

} // namespace kretos::gui
