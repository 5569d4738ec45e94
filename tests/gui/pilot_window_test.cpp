// "Analizy" -> "Pilot: plan i kontrola...": the window opens beside Form1 with its two tabs, the
// plan follows the rod length and the main window's inputs, a pasted survey is checked (a bad
// one refused, changing nothing) and both tables and the picture are written.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include "pilot/pilot_picture.h"
#include "pilot_window.h"
#include "site_window.h"
#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

class PilotWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        auto* menu = window.findChild<QMenu*>("Analizy");
        ASSERT_NE(menu, nullptr);
        QAction* open = menu->findChild<QAction*>("A_PilotPlanKontrola");
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->text().remove('&'), "Pilot: plan i kontrola..."); // the access key
        open->trigger();
        QApplication::processEvents();
        pw = window.pilotWindow();
        ASSERT_NE(pw, nullptr);
    }
    QTableWidget* table(const char* name) { return pw->findChild<QTableWidget*>(name); }
    QString status() { return pw->findChild<QLabel*>("L_KontrolaOcena")->text(); }
    void type(const char* name, const QString& text) {
        auto* e = pw->findChild<QLineEdit*>(name);
        e->selectAll();
        QTest::keyClicks(e, text);
        QApplication::processEvents();
    }
    // The design's own pitches at every rod joint, with the turn of ED left late and then made
    // within a rod: a bend far too sharp for the pipe.
    QString sharpSurvey() {
        QString text = QStringLiteral("MD [m]\tNachylenie [%]\n");
        const PilotPlan plan = pw->result().plan;
        for (size_t i = 0; i < plan.rows.size(); ++i) {
            double pitch = plan.rows[i].pitchPercent;
            if (i == 3 || i == 4) pitch = plan.rows[2].pitchPercent;
            if (i == 5) pitch = -2.0;
            text += QString::number(plan.rows[i].md, 'f', 2).replace('.', ',') + '\t' +
                    QString::number(pitch, 'f', 2).replace('.', ',') + '\n';
        }
        return text;
    }

    // The design itself drilled, pasted as its survey.
    bool pastePlannedSurvey() {
        QString planned;
        for (const PlanRow& r : pw->result().plan.rows)
            planned += QString::number(r.md, 'f', 4) + ';' +
                       QString::number(r.pitchPercent, 'f', 4) + '\n';
        QApplication::clipboard()->setText(planned);
        return pw->pasteSurvey();
    }

    PilotWindow* pw = nullptr;
    QTemporaryDir dir;
};

TEST_F(PilotWindowTest, OpensWithThePlanOfTheDefaultProject) {
    EXPECT_TRUE(pw->isVisible());
    EXPECT_FALSE(pw->isModal());
    EXPECT_EQ(pw->windowTitle(), "Pilot: plan i kontrola");
    ASSERT_EQ(pw->tabs()->count(), 2);
    EXPECT_EQ(pw->tabs()->tabText(0), "Plan");
    EXPECT_EQ(pw->tabs()->tabText(1), "Kontrola wykonania");
    EXPECT_EQ(pw->findChild<QLineEdit*>("LE_DlugoscZerdzi")->text(), "9,60");
    EXPECT_EQ(pw->findChild<QLineEdit*>("LE_DopuszczalnaOdchylka")->text(), "0,50");
    QTableWidget* plan = table("TabelaPlanuPilota");
    ASSERT_EQ(plan->rowCount(), 23);
    EXPECT_EQ(plan->item(1, 3)->text(), "1,84");   // depth at the first joint
    EXPECT_EQ(plan->item(1, 5)->text(), "-19,50"); // pitch, %
    EXPECT_EQ(plan->item(22, 8)->text(), "BA (A)");

    // A rod length typed: the plan follows; a bad one is said and the plan stays.
    type("LE_DlugoscZerdzi", "4,5");
    EXPECT_EQ(app.pilot.rodLength, 4.5);
    EXPECT_EQ(plan->rowCount(), 46);
    type("LE_DlugoscZerdzi", "0");
    EXPECT_EQ(app.pilot.rodLength, 4.5);
    EXPECT_EQ(plan->rowCount(), 46);
    EXPECT_TRUE(pw->findChild<QLabel*>("L_PlanStan")->text().contains("od 1 do 20 m"));

    // The main window's L typed: the plan follows before the field is left.
    auto* L = qobject_cast<QLineEdit*>(window.control("LE_Traj_L"));
    L->selectAll();
    QTest::keyClicks(L, "300");
    // Once the main window's notice (designChanged) has come.
    ASSERT_EVENTUALLY(plan->rowCount() > 46);
}

TEST_F(PilotWindowTest, ASurveyPastedIsCheckedAndABadOneRefused) {
    EXPECT_TRUE(status().startsWith("Brak pomiaru"));
    EXPECT_FALSE(app.document.modified);
    QApplication::clipboard()->setText(sharpSurvey());
    ASSERT_TRUE(pw->pasteSurvey());
    EXPECT_EQ(app.pilot.survey.size(), 23u);
    // The survey is the project's: the project has unsaved changes.
    EXPECT_TRUE(app.document.modified);
    EXPECT_EQ(pw->tabs()->currentIndex(), 1);
    EXPECT_TRUE(status().startsWith("Pilot niezgodny z projektem")) << status().toStdString();
    EXPECT_TRUE(status().contains("Punkt pomiaru 5 (MD 48,00 m): promień na trzech żerdziach"));
    QTableWidget* check = table("TabelaKontroli");
    ASSERT_EQ(check->rowCount(), 23);
    EXPECT_NE(check->item(5, 0)->background(), check->item(1, 0)->background());

    // Measured lengths that do not rise: refused, the survey kept.
    QApplication::clipboard()->setText("0;0\n10;1\n10;2\n");
    EXPECT_FALSE(pw->pasteSurvey());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0],
              "Wklejony pomiar: Długości pomiarowe muszą rosnąć: wiersz 3 (MD 10,00 m) nie leży "
              "dalej niż wiersz 2 (MD 10,00 m). Pomiar nie został zmieniony.");
    EXPECT_EQ(app.pilot.survey.size(), 23u);

    // The design itself drilled: the verdict.
    ASSERT_TRUE(pastePlannedSurvey());
    EXPECT_EQ(status(), "Pilot zgodny z projektem");
}

TEST_F(PilotWindowTest, WithSiteDataThePictureIsTheSitesWithItsObstacles) {
    app.site.entryElevation = 100.0;
    app.Przeszkody.add(6.0, 90.0);
    pw->recompute();
    EXPECT_EQ(pw->result().site, app.site);
    EXPECT_EQ(pw->result().obstacles.entries().size(), app.Przeszkody.entries().size());
    // The site's picture: its elevation axis in m n.p.m. and the obstacle's cross.
    const Canvas c = pilotPicture(pw->result(), app.fmt, 900, 400);
    bool absolute = false;
    for (const CanvasOp& op : c.ops)
        absolute = absolute || (op.kind == CanvasOp::TextOut && op.text == "m n.p.m.");
    EXPECT_TRUE(absolute);
}

// The plan and the check follow the design as the event loop delivers it, never by hand: the
// site's "Zastosuj" (a required cover raised until the drilled design no longer keeps it) and an
// obstacle entered in Form1.
TEST_F(PilotWindowTest, FollowsTheSitesApplyAndANewObstacle) {
    ASSERT_TRUE(pastePlannedSurvey());
    ASSERT_EQ(status(), "Pilot zgodny z projektem");

    window.findChild<QMenu*>("Analizy")->findChild<QAction*>("A_ProfilTerenu")->trigger();
    QApplication::processEvents();
    auto* site = window.findChild<SiteWindow*>();
    ASSERT_NE(site, nullptr);
    // F at 100,00 m n.p.m., A 2 m higher: the bottom DC 10 m below F has about 10,9 m of cover
    // between 80 and 115 m.
    QTest::keyClicks(site->findChild<QLineEdit*>("E_RzednaF"), "100");
    const auto requireCover = [&](const char* cover) {
        QTableWidget* t = site->requiredTable();
        t->setRowCount(1);
        const char* cells[] = {"80", "115", cover, "droga"};
        for (int c = 0; c < 4; ++c)
            t->setItem(0, c, new QTableWidgetItem(QString::fromUtf8(cells[c])));
        QTest::qWait(20); // the draft read, "Zastosuj" enabled
        site->findChild<QPushButton*>("B_Zastosuj")->click();
        QTest::qWait(20);
    };
    requireCover("5,0");
    ASSERT_EQ(app.site.required.size(), 1u);
    EXPECT_EQ(status(), "Pilot zgodny z projektem");
    requireCover("11,0");
    EXPECT_TRUE(status().startsWith("Pilot niezgodny z projektem")) << status().toStdString();
    EXPECT_TRUE(status().contains("mniejsze od wymaganego 11,00 m (droga)"));

    const Obstacle entered{6.0, 90.0, 0.0, 0.0};
    ASSERT_NE(pw->result().obstacles.entries().back(), entered);
    showPage(2);
    typeInto("LE_WprowOdlegPrzesz", "90");
    typeInto("LE_ZaglPrzesz", "6");
    click("B_WprowadzPrzeszk");
    QTest::qWait(20);
    EXPECT_EQ(pw->result().obstacles.entries().back(), entered);
}

TEST_F(PilotWindowTest, WritesBothTablesAndThePicture) {
    QApplication::clipboard()->setText(sharpSurvey());
    ASSERT_TRUE(pw->pasteSurvey());
    const QString plan = dir.filePath("plan.csv"), check = dir.filePath("kontrola.csv"),
                  png = dir.filePath("kontrola.png");
    dialogs.nextFile = plan.toStdString();
    ASSERT_TRUE(pw->exportPlanCsv());
    dialogs.nextFile = check.toStdString();
    ASSERT_TRUE(pw->exportCheckCsv());
    dialogs.nextFile = png.toStdString();
    ASSERT_TRUE(pw->savePicturePng());
    QFile p(plan), c(check);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    const QByteArray planBytes = p.readAll();
    const QString planText = QString::fromUtf8(planBytes);
    const QString checkText = QString::fromUtf8(c.readAll());
    EXPECT_EQ(planText.count("\r\n"), 24); // the header and 23 rows
    EXPECT_TRUE(planBytes.startsWith("\xEF\xBB\xBF\xC5\xBB"
                                     "erd\xC5\xBA;MD [m];")); // "Żerdź" after the BOM
    EXPECT_TRUE(checkText.contains("Ocena;Pilot niezgodny z projektem"));
    EXPECT_FALSE(QImage(png).isNull());
    // A folder in the file's place is never written over.
    dialogs.nextFile = dir.path().toStdString();
    EXPECT_FALSE(pw->exportPlanCsv());
    EXPECT_TRUE(dialogs.messages.back().starts_with("Nie można zapisać pliku"));
}

} // namespace
} // namespace kretos::gui::testing
