// "Pliki" -> "Eksportuj profil do DXF...": the exaggeration and the name asked for, the file
// written whole, a target that cannot be replaced refused with the reason; the about panel's
// licence line.
#include <QDir>
#include <QFile>
#include <QLabel>

#include "app/user_steps.h"
#include "profile_dxf.h"
#include "project/project_reader.h"
#include "project/project_records.h"
#include "project/project_writer.h"
#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

class DxfExportTest : public WindowTest {
protected:
    void exportAs(std::optional<int> exaggeration, const QString& path) {
        window.setExaggerationQuestion([this, exaggeration] {
            ++questions;
            return exaggeration;
        });
        dialogs.nextFile = path.toStdString();
        auto* a = window.findChild<QAction*>("P_EksportDXF");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QStringLiteral("&Eksportuj profil do DXF..."));
        a->trigger();
    }
    QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int questions = 0;
    QTemporaryDir dir;
};

TEST_F(DxfExportTest, AsksForTheExaggerationAndTheNameThenWritesTheDrawing) {
    const QString path = dir.path() + "/profil przejścia.dxf";
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stary rysunek");
    old.close();

    exportAs(5, path);
    EXPECT_EQ(questions, 1);
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].title, "Eksportuj profil do DXF");
    EXPECT_EQ(dialogs.saveRequests[0].defaultExtension, "dxf");
    EXPECT_TRUE(dialogs.saveRequests[0].overwritePrompt);
    EXPECT_EQ(dialogs.saveRequests[0].fileName, "profil.dxf"); // a project in no file yet
    EXPECT_TRUE(dialogs.messages.empty());
    const QByteArray bytes = read(path);
    EXPECT_TRUE(bytes.startsWith("999\ndxflib")) << bytes.left(40).toStdString();
    EXPECT_TRUE(bytes.endsWith("  0\nEOF\n"));
    // The exaggeration named in the title block, in the drawing's code page.
    EXPECT_TRUE(bytes.contains("Przewy\xBFszenie pionowe 5\xD7"));
    EXPECT_TRUE(bytes.contains("R = 286,81 m"));
}

TEST_F(DxfExportTest, CancellingEitherQuestionWritesNothing) {
    const QString path = dir.path() + "/profil.dxf";
    exportAs(std::nullopt, path);
    EXPECT_TRUE(dialogs.saveRequests.empty());
    dialogs.nextFile.reset();
    dialogs.saveName.reset();
    exportAs(1, QString());
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DxfExportTest, ATargetThatIsNoFileIsRefusedWithTheReason) {
    const QString folder = dir.path() + "/rysunek.dxf";
    ASSERT_TRUE(QDir().mkpath(folder));
    exportAs(1, folder);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "Nie można zapisać pliku \"" +
                                       QDir::toNativeSeparators(folder).toStdString() +
                                       "\": to nie jest zwykły plik.");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

// A project file as "Zapisz projekt" writes it: the default project with `texts` typed and the
// given site data.
QString writeProject(const QString& path,
                     std::initializer_list<std::pair<const char*, const char*>> texts,
                     const SiteProfile& site) {
    App project;
    for (const auto& [field, text] : texts)
        project.w.find(field)->text = text;
    project.site = site;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(QByteArray::fromStdString(projectText(collectProject(project))));
    return path;
}

// The bytes kretos-batch writes for the project: opened into a new state by the user's steps,
// its own design drawn.
std::string batchDxf(const QString& path) {
    const ReadResult read = readProjectFile(path.toStdString());
    EXPECT_EQ(read.status, ReadStatus::Read);
    RecordingDialogs recording;
    App app(&recording);
    const std::optional<std::string> stop = computeEverything(app, &read.data);
    EXPECT_FALSE(stop) << *stop;
    app.design = computedDesign(app, stop);
    std::string bytes;
    EXPECT_FALSE(dxf::profileDxf(app, 1, bytes));
    return bytes;
}

// Lines of the drawing's entities on the obstacles' layer (the layer table names it with code 2).
qsizetype obstacleLines(const QByteArray& dxf) {
    return dxf.count("\n  8\nPRZESZKODY\n");
}

// Two projects opened one after the other and the profile exported at once: the drawing is the
// second one's bore on its own ground, as kretos-batch draws it, and a project saved without
// obstacles draws none; one entered afterwards is drawn.
TEST_F(DxfExportTest, TheDrawingIsTheOpenedProjectsBoreAndItsObstaclesOnly) {
    SiteProfile bSite;
    bSite.entryElevation = 50.0;
    bSite.survey = {{60, 49.4}, {150, 48.8}, {240, 50.9}};
    const QString a = writeProject(
        dir.path() + "/A.krt",
        {{"LE_Traj_L", "420,0"}, {"LE_Traj_Hwe", "20,0"}, {"LE_Traj_Hwy", "18,0"}}, {});
    const QString b = writeProject(dir.path() + "/B.krt", {{"LE_Traj_L", "300,0"}}, bSite);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());

    window.openProjectFile(a);
    showPage(2); // the first project's geometry computed on its page
    ASSERT_EQ(text("LE_Traj_L"), "420,0");
    dialogs.nextFile = b.toStdString();
    window.findChild<QAction*>("P_Otworz")->trigger();
    ASSERT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(text("LE_Traj_L"), "300,0");

    const QString path = dir.path() + "/B.dxf";
    exportAs(1, path);
    EXPECT_TRUE(dialogs.messages.empty());
    // The name proposed is the project's own.
    ASSERT_FALSE(dialogs.saveRequests.empty());
    EXPECT_EQ(dialogs.saveRequests.back().fileName, "B.dxf");
    const QByteArray bytes = read(path);
    const std::string expected = batchDxf(b);
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(bytes.contains("L = 300,00 m"));
    EXPECT_FALSE(bytes.contains("L = 420,00 m"));
    EXPECT_EQ(bytes.toStdString(), expected);
    EXPECT_EQ(obstacleLines(bytes), 0);

    // An obstacle entered now is drawn, the project's saved start entry still not.
    showPage(2);
    typeInto("LE_WprowOdlegPrzesz", "90");
    typeInto("LE_ZaglPrzesz", "6");
    click("B_WprowadzPrzeszk");
    ASSERT_EQ(app.Przeszkody.entries().size(), 2u);
    exportAs(1, path);
    EXPECT_EQ(obstacleLines(read(path)), 2); // the two strokes of one cross
}

// Steps stopped before the trajectory was done: the export is refused with their own message
// and nothing is asked or written.
TEST_F(DxfExportTest, RefusedWithTheStopsMessageWhenTheStepsStopped) {
    showPage(2);
    typeInto("LE_Traj_Hwe", "");
    QApplication::processEvents();
    const QString path = dir.path() + "/profil.dxf";
    exportAs(1, path);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "\"\" is an invalid float.");
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(dialogs.saveRequests.empty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(DxfExportTest, TheAboutPanelNamesTheLicenceAndTheNotices) {
    auto* licence = window.findChild<QLabel*>("L_Licencja");
    ASSERT_NE(licence, nullptr);
    EXPECT_TRUE(licence->text().startsWith(
        QStringLiteral("Licencja: GPL-3.0-or-later; składniki: zobacz plik NOTICES.txt")));
}

} // namespace
} // namespace kretos::gui::testing
