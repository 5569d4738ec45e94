// The menu "Raport" driven as a user drives it: its place in the menu, the precondition, a full
// generation into the preview, the export, a second generation, a picture that is missing.
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>

#include "report_pages.h"
#include "report_preview.h"
#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Copies the program's "Raport" folder into dir, without the file left out.
void copyReportFolder(const QString& dir, const QString& leftOut) {
    const QDir from(QStringLiteral(KRETOS_TEST_RUNTIME_DIR "/Raport"));
    QDir to(dir);
    ASSERT_TRUE(to.mkpath(QStringLiteral("Raport")));
    for (const QString& name : from.entryList(QDir::Files)) {
        if (name == leftOut) continue;
        ASSERT_TRUE(QFile::copy(from.filePath(name), to.filePath("Raport/" + name)));
    }
}

class ReportWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window.setProgramDir(QStringLiteral(KRETOS_TEST_RUNTIME_DIR));
    }
    void TearDown() override {
        if (window.preview()) delete window.preview();
    }
    QAction* menuItem(const char* name) {
        auto* a = window.findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // "OBLICZ" on the pipe page, then on the stress page.
    void computeAll() {
        click("B_Obl_DNZ");
        showPage(3);
        click("B_OblNapr");
        ASSERT_TRUE(dialogs.messages.empty());
        ASSERT_EQ(text("LE_NaprRozcB"), "1,67");
    }
    void generate() {
        menuItem("R_GenerujRaport")->trigger();
        QApplication::processEvents();
    }
    const report::ReportDocument& shown() {
        const auto* pages = dynamic_cast<const ReportPages*>(window.preview()->document());
        EXPECT_NE(pages, nullptr);
        return pages->document();
    }
    QString allText() {
        QString all;
        for (int i = 0; i < shown().pageCount(); ++i) all += shown().pageText(i) + u'\n';
        return all;
    }
};

TEST_F(ReportWindowTest, MenuRaportStandsBetweenPlikiAndPomoc) {
    QStringList menus;
    for (QAction* a : window.menuBar()->actions()) menus << a->text();
    // "Analizy" stands between "Raport" and "Pomoc".
    EXPECT_EQ(menus, (QStringList{"&Pliki", "&Raport", "&Analizy", "Pomo&c"}));
    auto* report = window.findChild<QMenu*>("Raport");
    ASSERT_NE(report, nullptr);
    QStringList items;
    for (QAction* a : report->actions()) items << a->objectName() + u'=' + a->text();
    EXPECT_EQ(items, (QStringList{"R_GenerujRaport=&Generuj raport",
                                  "R_SkladRap=&Konfiguracja raportu"}));
    for (QAction* a : report->actions()) EXPECT_TRUE(a->shortcut().isEmpty());
}

TEST_F(ReportWindowTest, ThePreconditionComesFirst) {
    const std::string message = "Najpierw wykonaj wszystkie obliczenia!";
    generate(); // nothing computed yet
    click("B_Obl_DNZ");
    generate(); // the stresses are still missing
    ASSERT_EQ(dialogs.messages, (std::vector<std::string>{message, message}));
    EXPECT_EQ(window.preview(), nullptr);
    EXPECT_TRUE(errors.texts.empty());

    // Opening a project empties the results: the message again until they are computed.
    QTemporaryDir dir;
    const std::string project = dir.filePath(QStringLiteral("most.krt")).toStdString();
    dialogs.messages.clear();
    computeAll();
    dialogs.nextFile = project;
    menuItem("P_Zapisz")->trigger();
    dialogs.nextFile = project;
    menuItem("P_Otworz")->trigger();
    QApplication::processEvents();
    dialogs.messages.clear();
    generate();
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{message}));
    EXPECT_EQ(window.preview(), nullptr);
}

TEST_F(ReportWindowTest, AFullGenerationOpensThePreviewAtFullSize) {
    computeAll();
    generate();
    ASSERT_TRUE(errors.texts.empty()) << errors.texts.front().toStdString();
    ReportPreview* preview = window.preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), "Podgląd raportu");
    EXPECT_EQ(preview->zoomPercent(), 100);
    EXPECT_EQ(preview->currentPage(), 1);
    EXPECT_GE(preview->pageCount(), 7); // study, data and results, five method pages
    EXPECT_EQ(preview->view()->pageCount(), preview->pageCount());
    const QString all = allText();
    for (const char* line : {"Obliczenia wykonano programem KRETOS",
                             "Siła instalacyjna w punkcie F |kN|: 49,16",
                             "Naprężenie rozciągające |MPa|:  B - 1,67; C - 7,35; D - 10,10; "
                             "E - 14,98",
                             "Dopuszczalne naprężenie zginające rury |MPa|: 217,50"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(all.contains(QStringLiteral("Strona 1 z %1").arg(preview->pageCount())));
    // Assistive technology presents the preview as a window of its own, by its title.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(preview);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Window);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Podgląd raportu"));
}

TEST_F(ReportWindowTest, TheExportWritesTheReportAsShown) {
    computeAll();
    generate();
    ASSERT_NE(window.preview(), nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("raport.pdf"));
    dialogs.nextFile = path.toStdString();
    window.preview()->exportPdf();
    ASSERT_FALSE(dialogs.fileRequests.empty());
    EXPECT_TRUE(dialogs.fileRequests.back().overwritePrompt);
    // No project yet: "Raport.pdf" is proposed, in the folder the dialog starts in.
    EXPECT_EQ(dialogs.fileRequests.back().fileName, "Raport.pdf");
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Siła instalacyjna w punkcie F |kN|: 49,16")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dopuszczalna siła instalacyjna |kN|:")));
}

TEST_F(ReportWindowTest, GeneratingTwiceGivesTheSamePages) {
    computeAll();
    generate();
    ASSERT_NE(window.preview(), nullptr);
    const int count = window.preview()->pageCount();
    QStringList first;
    for (int i = 0; i < count; ++i) first << shown().pageText(i);
    QPointer<ReportPreview> old = window.preview();
    generate();
    QApplication::processEvents();
    ASSERT_NE(window.preview(), nullptr);
    EXPECT_TRUE(old.isNull() || !old->isVisible()); // the first preview has made way
    ASSERT_EQ(window.preview()->pageCount(), count);
    for (int i = 0; i < count; ++i) EXPECT_EQ(shown().pageText(i), first[i]) << i;
}

TEST_F(ReportWindowTest, ThePanelOpensCentredOnTheFirstPageAndGeneratesWithItsChoices) {
    window.resize(1500, 900);
    QApplication::processEvents();
    menuItem("R_SkladRap")->trigger();
    QWidget* panel = window.control("P_SkladRaport");
    ASSERT_TRUE(panel->isVisible());
    // Every page has the size of the shown one (a hidden page keeps a stale size).
    const QWidget* page = qobject_cast<QTabWidget*>(window.control("PageControl1"))->currentWidget();
    // Halves to even, from the page's size and not the window's.
    auto half = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    EXPECT_EQ(panel->x(), half(page->width() * 0.5 - 272 * 0.5));
    // The design's 329 and the rows of the profile, sensitivity, comparison and the pilot's two
    // sections.
    ASSERT_EQ(panel->height(), 449);
    EXPECT_EQ(panel->y(), half(page->height() * 0.5 - 449 * 0.5));

    // Only the data and results, over a river: one page fewer than with everything.
    computeAll();
    menuItem("R_SkladRap")->trigger();
    click("RB_CiekWodny");
    click("CB_DaneOprac");
    click("CB_SilaInst_MO");
    click("B_GenerRaport");
    QApplication::processEvents();
    ASSERT_NE(window.preview(), nullptr);
    EXPECT_TRUE(panel->isVisible()); // a generation neither shows nor hides the panel
    const QString all = allText();
    EXPECT_TRUE(all.contains(QStringLiteral("Dane wyjściowe projektu")));
    EXPECT_TRUE(all.contains(QStringLiteral("Wysokość słupa wody cieku |m| Hck = 0,0")));
    EXPECT_FALSE(all.contains(QStringLiteral("INWESTYCJA:")));
    EXPECT_EQ(shown().pages.front().pictures.size(), 1u);
    EXPECT_TRUE(shown().pages.front().pictures.front().file.endsWith(QStringLiteral("ciek.jpg")));
    for (const report::ReportPage& p : shown().pages) {
        EXPECT_TRUE(p.drawings.empty());
    }

    // The profile section ticked: one page more, ending the report with its three drawings.
    const int pages = shown().pageCount();
    click("CB_ProfilSily");
    click("B_GenerRaport");
    QApplication::processEvents();
    ASSERT_EQ(shown().pageCount(), pages + 1);
    EXPECT_TRUE(shown().pageText(pages).contains(
        QStringLiteral("Profil przewiertu i siła instalacyjna")));
    EXPECT_EQ(shown().pages.back().drawings.size(), 3u);
}

// A picture that is missing or does not decode whole (cut short) stops the report alike.
TEST_F(ReportWindowTest, AMissingOrDamagedPictureReachesTheErrorBoxAndNoPreviewOpens) {
    computeAll();
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "cut to half its size");
        QTemporaryDir dir;
        copyReportFolder(dir.path(), missing ? QStringLiteral("plaski.jpg") : QString());
        if (!missing) {
            QFile picture(dir.filePath("Raport/plaski.jpg"));
            ASSERT_TRUE(picture.resize(picture.size() / 2));
        }
        window.setProgramDir(dir.path());
        errors.texts.clear();
        generate();
        QApplication::processEvents();
        ASSERT_EQ(errors.texts.size(), 1u);
        EXPECT_TRUE(errors.texts[0].contains(
            QStringLiteral("Nie można wczytać rysunku \"Raport/plaski.jpg\"")))
            << errors.texts[0].toStdString();
        EXPECT_EQ(window.preview(), nullptr);
    }
}

} // namespace
} // namespace kretos::gui::testing
