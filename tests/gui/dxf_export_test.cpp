// "Pliki" -> "Eksportuj profil do DXF...": the exaggeration and the name asked for, the file
// written whole, a target that cannot be replaced refused with the reason; the about panel's
// licence line.
#include <QDir>
#include <QFile>
#include <QLabel>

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

TEST_F(DxfExportTest, TheAboutPanelNamesTheLicenceAndTheNotices) {
    auto* licence = window.findChild<QLabel*>("L_Licencja");
    ASSERT_NE(licence, nullptr);
    EXPECT_TRUE(licence->text().startsWith(
        QStringLiteral("Licencja: GPL-3.0-or-later; składniki: zobacz plik NOTICES.txt")));
}

} // namespace
} // namespace kretos::gui::testing
