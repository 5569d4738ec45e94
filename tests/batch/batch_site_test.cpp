// kretos-batch with the crossing's site: --ground, --entry-elevation and --required-cover, the
// JSON object "teren" and the text lines after the fields, the site block of a project, and
// the messages for bad site input.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "app/app.h"
#include "batch_process.h"
#include "project/project_writer.h"

namespace kretos {
namespace {

using test::BatchRun;

class BatchSite : public ::testing::Test {
protected:
    QTemporaryDir dir;
    BatchRun run(const QStringList& args) { return test::runBatch(args, dir.path()); }
    QString file(const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // The initial project with `block` after its records.
    QString projectWith(const char* block) {
        App app;
        app.Przeszkody.setUp();
        const QString path = dir.filePath("blok.krt");
        EXPECT_EQ(saveProjectFile(app, path.toStdString()), SaveResult::Saved);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::Append));
        f.write(block);
        return path;
    }
    static QString manyStretches(int n) {
        QStringList list;
        for (int i = 0; i < n; ++i)
            list << "10:20:1";
        return list.join(',');
    }
    // The river crossing's survey in Windows-1250 with a header row, as a spreadsheet saves it.
    QString riverCsv() {
        return file("teren.csv", "Odleg\xB3o\x9C\xE6 od F;Rz\xEA"
                                 "dna\r\n10;100,5\r\n40;100\r\n60;96\r\n90;95\r\n"
                                 "120;96,5\r\n140;101\r\n165;103\r\n");
    }
};

TEST_F(BatchSite, JsonObjectOfTheSite) {
    const BatchRun r = run({"--format", "json", "--ground", riverCsv(), "--entry-elevation", "100",
                            "--required-cover", "55:150:3.0,55:150:4.95"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    const QJsonObject t = o["teren"].toObject();
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t["rzedna_F"].toDouble(), 100.0);
    EXPECT_NEAR(t["rzedna_A"].toDouble(), 102.0, 1e-9);
    const QJsonArray points = t["punkty"].toArray();
    ASSERT_EQ(points.size(), 9); // F, the seven points, A
    EXPECT_EQ(points[0].toArray(), (QJsonArray{0.0, 100.0}));
    EXPECT_EQ(points[7].toArray(), (QJsonArray{165.0, 103.0}));
    EXPECT_TRUE(t["zwierciadlo_wody"].isNull());
    // Under the river bed at 90 m: 5 m from the axis to the ground, less half the diameter.
    const double half = o["pola"]["LE_Dz"].toString().replace(',', '.').toDouble() / 2000.0;
    const QJsonArray req = t["wymagania"].toArray();
    ASSERT_EQ(req.size(), 2);
    for (int i : {0, 1}) {
        const QJsonObject q = req[i].toObject();
        EXPECT_EQ(q["od"].toDouble(), 55.0);
        EXPECT_EQ(q["do"].toDouble(), 150.0);
        EXPECT_EQ(q["opis"].toString(), "");
        EXPECT_NEAR(q["min_przykrycie"].toDouble(), 5.0 - half, 0.0005);
        EXPECT_NEAR(q["min_przykrycie_odleglosc"].toDouble(), 90.0, 0.0005);
    }
    EXPECT_EQ(req[0].toObject()["przykrycie"].toDouble(), 3.0);
    EXPECT_EQ(req[0].toObject()["ocena"].toString(), "spełnia");
    EXPECT_EQ(req[1].toObject()["ocena"].toString(), "NIE SPEŁNIA");
    const QJsonObject least = t["min_przykrycie_pomiar"].toObject();
    EXPECT_NEAR(least["odleglosc"].toDouble(), 10.0, 0.0005);
    EXPECT_TRUE(t["odcinki_ponad_terenem"].toArray().isEmpty());
}

TEST_F(BatchSite, TextLinesAfterTheFieldsAndTheProjectsBlock) {
    // The site saved in a project, its requirement replaced on the command line.
    App app;
    app.Przeszkody.setUp();
    app.site.entryElevation = 0;
    app.site.waterLevel = -2.5;
    app.site.survey = {{80, -5}, {100, -11}, {120, -5}};
    app.site.required = {{90, 110, 1.0, "rów"}};
    const QString project = dir.filePath("rzeka.krt");
    ASSERT_EQ(saveProjectFile(app, project.toStdString()), SaveResult::Saved);
    const BatchRun r = run({"--decimal", ",", project});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QString out = QString::fromUtf8(r.out);
    const qsizetype site = out.indexOf("teren.rzedna_F\t0,00\n");
    ASSERT_GT(site, 0) << out.toStdString();
    EXPECT_TRUE(out.mid(site).startsWith("teren.rzedna_F\t0,00\nteren.rzedna_A\t2,00\n"
                                         "teren.punkty\t5\nteren.zwierciadlo_wody\t-2,50\n"));
    EXPECT_TRUE(out.contains("\nteren.wymaganie.1\t90,00–110,00 m; wymagane 1,000 m; "));
    EXPECT_TRUE(out.contains("NIE SPEŁNIA; rów\n"));
    EXPECT_TRUE(out.contains("\nteren.odcinki_ponad_terenem\t96,38–103,62 m\n"));

    // Without site data: no such lines.
    const BatchRun plain = run({"--decimal", ","});
    EXPECT_FALSE(QString::fromUtf8(plain.out).contains("teren."));
}

TEST_F(BatchSite, BadSiteInputEndsWithAClearMessage) {
    struct Case {
        QStringList args;
        int code;
        const char* message;
    } cases[] = {
        {{"--entry-elevation", "abc"}, 1, "--entry-elevation"},
        {{"--entry-elevation", "nan"}, 1, "--entry-elevation"},
        {{"--required-cover", "5:3:1"}, 1, "OD < DO"},
        {{"--required-cover", "1:2:3,"}, 1, "--required-cover"},
        {{"--required-cover", "1:2"}, 1, "--required-cover"},
        {{"--ground", dir.filePath("brak.csv")}, 2, "Błąd otwarcia pliku terenu!"},
        {{"--ground", file("puste.csv", "")}, 2, "Plik jest pusty."},
        {{"--ground", file("dwa.csv", "10;1\n20;2\n10;3\n")}, 2, "Wiersze 1 i 3"},
        {{"--ground", file("litery.csv", "10;1\n20;x\n")}, 2, "Wiersz 2: „x”"},
        // Values beyond any site are refused where they enter; a verdict from an overflowed
        // number or a hang in a tick loop would follow from them.
        {{"--entry-elevation", "1e17", "--dxf", dir.filePath("x.dxf")}, 1, "1e+17 m leży poza"},
        {{"--required-cover", "0:100:1e16"}, 1, "1e+16 m leży poza zakresem"},
        {{"--required-cover", "0:1e6:1"}, 1, "koniec odcinka: 1000000 m leży poza"},
        {{"--required-cover", manyStretches(201)}, 1, "najwyżej 200 odcinków"},
        {{"--ground", file("wysoko.csv", "10;1e17\n")}, 2, "Wiersz 1, rzędna terenu"},
        // A first row that does not read is no header; extra fields are no comment.
        {{"--ground", file("spacja.csv", "1 2,5;101\n10;100\n")}, 2, "Wiersz 1: „1 2,5”"},
        {{"--ground", file("tysiace.csv", "1 000,5 101,2\n")}, 2, "Wiersz 1: „1 000,5” to liczba z odstępem"},
        {{"--ground", file("trzy.csv", "10;100;brzeg\n")}, 2, "Wiersz 1: oczekiwano dwóch"},
        // The block of a project: a count that runs past its end.
        {{projectWith("[KRETOS teren]\r\n4\r\nrzedna_F;\r\nzwierciadlo_wody;\r\n"
                      "punkty;2\r\n1;2\r\n")},
         2,
         "Błąd otwarcia pliku!"},
        {{projectWith("[KRETOS teren]\r\n5\r\nrzedna_F;\r\nzwierciadlo_wody;\r\n"
                      "punkty;0\r\nwymagania;1\r\n290;145;9;rów\r\n")},
         2,
         "Błąd otwarcia pliku!"},
    };
    for (const Case& c : cases) {
        const BatchRun r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
    EXPECT_EQ(run({"--required-cover", manyStretches(200)}).code, 0);
}

TEST_F(BatchSite, SurveyPointsOutsideTheBoreAreNamed) {
    const BatchRun r = run({"--ground", file("poza.csv", "-5;100\n60;96\n230;103\n250;104\n")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Punkty pomiaru terenu poza odcinkiem 0–200,00 m (3, w -5,00; "
                               "230,00; 250,00 m) nie wchodzą do linii terenu."))
        << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("teren.punkty\t3\n"));
}

} // namespace
} // namespace kretos
