// "Zapisz projekt" and "Otwórz projekt" through the menu, with the file dialogs scripted.
#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>

#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

class ProjectMenuTest : public WindowTest {
protected:
    // The action runs at once, so the dialog's answer must be set before the call. A missing
    // action ends only this helper, not the test that called it.
    void trigger(const char* name) {
        auto* a = window.findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    // Each test gets its own folder, deleted with its files when the fixture goes.
    QTemporaryDir dir;
};

TEST_F(ProjectMenuTest, SavedProjectOpensAgainIntoTheWindow) {
    const QString path = dir.path() + "/przewiert zachodni.krt";
    // Typed with a point; after saving and opening, the field reads 219,1 with a comma.
    typeInto("LE_Dz", "219.1");
    leaveTo("LE_GrS");
    auto* title = widget<QPlainTextEdit>("RE_Tytul");
    title->setPlainText(QStringLiteral("Przejście pod rzeką Wartą\nwariant II"));
    click("B_Obl_DNZ");
    // Makes sure there is a result to lose, or the check for an empty field after opening would
    // prove nothing.
    ASSERT_FALSE(text("LE_DopNapZgin").isEmpty());

    dialogs.nextFile = path.toStdString();
    trigger("P_Zapisz");
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].title, "Zapisz projekt jako ...");
    EXPECT_TRUE(dialogs.fileRequests[0].overwritePrompt);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(dialogs.messages.empty());

    // Change what was saved, then open the file again.
    typeInto("LE_Dz", "100");
    leaveTo("LE_GrS");
    title->setPlainText(QStringLiteral("inny"));
    dialogs.nextFile = path.toStdString();
    trigger("P_Otworz");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(text("LE_Dz"), "219,1");
    EXPECT_EQ(title->toPlainText(), QStringLiteral("Przejście pod rzeką Wartą\nwariant II"));
    // The title's text and its centring are checked apart, since the text could return without its
    // alignment.
    EXPECT_EQ(title->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    // Results are emptied and the first page is shown.
    EXPECT_EQ(text("LE_DopNapZgin"), "");
    // Here the status has no leading spaces, unlike the text of a window not yet computed.
    EXPECT_EQ(text("LE_Naprez_Status"), "Wykonaj obliczenia!");
    EXPECT_EQ(widget<QTabWidget>("PageControl1")->currentIndex(), 0);
}

TEST_F(ProjectMenuTest, AFileThatCannotBeOpenedSaysSo) {
    const std::string missing = (dir.path() + "/brak.krt").toStdString();
    dialogs.nextFile = missing;
    trigger("P_Otworz");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // Only the start is compared, as the reason after the colon depends on the system.
    EXPECT_TRUE(dialogs.messages[0].starts_with(
        "Błąd otwarcia pliku!\nNie można otworzyć pliku \"" + missing + "\": "))
        << dialogs.messages[0];
    // A successful open goes to page 0, so index 1 shows that the window stayed where it was.
    EXPECT_EQ(widget<QTabWidget>("PageControl1")->currentIndex(), 1);
}

TEST_F(ProjectMenuTest, ADamagedSiteBlockIsRefusedWhole) {
    const QString path = dir.path() + "/teren.krt";
    dialogs.nextFile = path.toStdString();
    trigger("P_Zapisz");
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Raw bytes, so the valid project ahead of each bad block keeps its encoding and line ends.
    const QByteArray project = saved.readAll();
    saved.close();
    // A count that runs past the block's end, an elevation beyond any site, a stretch entered
    // backwards: the file is refused, and nothing of it reaches the window.
    const char* blocks[] = {
        "[KRETOS teren]\r\n4\r\nrzedna_F;\r\nzwierciadlo_wody;\r\npunkty;2\r\n1;2\r\n",
        "[KRETOS teren]\r\n4\r\nrzedna_F;1e17\r\nzwierciadlo_wody;\r\npunkty;0\r\n"
        "wymagania;0\r\n",
        "[KRETOS teren]\r\n5\r\nrzedna_F;\r\nzwierciadlo_wody;\r\npunkty;0\r\n"
        "wymagania;1\r\n290;145;9;rów\r\n",
    };
    // Differs from the saved 173,1, so a file loaded in part would show in this field.
    typeInto("LE_Dz", "100");
    leaveTo("LE_GrS"); // the field, left, shows "100,0"
    // In the first block the 4 lines are all there, but two points are promised and one row is
    // left. In the third the stretch runs from 290 back to 145.
    for (const char* block : blocks) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(project + block);
        // Closing flushes the bytes to disk before the program reads the file.
        f.close();
        dialogs.messages.clear();
        dialogs.nextFile = path.toStdString();
        trigger("P_Otworz");
        ASSERT_EQ(dialogs.messages.size(), 1u) << block;
        EXPECT_TRUE(dialogs.messages[0].starts_with("Błąd otwarcia pliku")) << dialogs.messages[0];
        EXPECT_EQ(text("LE_Dz"), "100,0");
        EXPECT_TRUE(app.site.empty());
    }
}

// No file name is set, which stands for a cancelled dialog. The two requests prove that both
// dialogs were asked.
TEST_F(ProjectMenuTest, CancellingTheDialogChangesNothing) {
    trigger("P_Otworz");
    trigger("P_Zapisz");
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(text("LE_Dz"), "173,1");
}

} // namespace
} // namespace kretos::gui::testing
