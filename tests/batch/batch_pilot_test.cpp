// kretos-batch --pilot-plan and --pilot-survey: the plan's rows ending at A, the check's rows
// with null where a value is not defined and its verdict, the text after the fields, and a clear
// message for bad input: exit code 1 for a bad option, 2 for a survey file that cannot be used.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "batch_process.h"

namespace {

using kretos::test::BatchRun;

BatchRun run(const QStringList& args) {
    return kretos::test::runBatch(args);
}

// Each test has its own fixture object and so its own temporary folder, which is removed with its
// files when the test ends.
class BatchPilot : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Writes the bytes as they are, without text mode, so that \r\n and Windows-1250 letters reach
    // the program unchanged. The local QFile closes on return, which flushes the data before a run
    // opens the path.
    QString file(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
};

TEST_F(BatchPilot, PlanRowsEndAtA) {
    const BatchRun r = run({"--format", "json", "--pilot-plan", "--rod-length", "4.5"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(r.out).object();
    EXPECT_FALSE(root.contains("kontrola_pilota"));
    const QJsonArray rows = root["plan_pilota"].toArray();
    // The bore is 201.8894 m long and a rod 4.5 m: one row at the start, 44 whole rods up to 198
    // m, and a last row at A after the remaining 3.8894 m make 46.
    ASSERT_EQ(rows.size(), 46);
    const QJsonObject first = rows[1].toObject(), last = rows.last().toObject();
    // QJsonObject::keys() is sorted, hence the alphabetical order here; comparing the whole list
    // catches an added key as well as a lost one.
    EXPECT_EQ(first.keys(), (QStringList{"glebokosc", "md", "nachylenie_proc", "nachylenie_stopnie",
                                         "odcinek", "rzedna", "x", "zerdz", "zmiana_stopnie"}));
    EXPECT_EQ(first["zerdz"].toInt(), 1);
    EXPECT_DOUBLE_EQ(first["md"].toDouble(), 4.5);
    EXPECT_EQ(first["odcinek"].toString(), "FE");
    // A missing key reads as undefined, for which isNull() is false, so the key has to be there
    // with an explicit null.
    EXPECT_TRUE(first["rzedna"].isNull()); // no site elevations
    EXPECT_NEAR(last["md"].toDouble(), 201.8894, 1e-4);
    EXPECT_NEAR(last["x"].toDouble(), 200.0, 1e-9);
    EXPECT_NEAR(last["glebokosc"].toDouble(), -2.0, 1e-9);
    EXPECT_EQ(last["odcinek"].toString(), "BA");
}

// The header literal is split after \xEA because a hex escape takes in every hex digit that
// follows, and the "b" after it is one.
TEST_F(BatchPilot, SurveyCheckedInBothEncodings) {
    // Windows-1250 header ("Głębokość"), semicolons, decimal commas; the design's own FE line.
    const QString csv = file("pomiar.csv", "MD;Nachylenie;G\xB3\xEA"
                                           "boko\x9C\xE6\r\n"
                                           "0;-19,5;\r\n9,6;-19,5;1,84\r\n19,2;-19,5;3,30\r\n");
    BatchRun r = run({"--format", "json", "--pilot-survey", csv, "--pilot-tolerance", "0.3"});
    // A pilot that fails the check is a result, not an error, so the exit code stays 0.
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject check = QJsonDocument::fromJson(r.out).object()["kontrola_pilota"].toObject();
    const QJsonArray rows = check["wiersze"].toArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].toObject()["promien_1"].isNull()); // at F
    EXPECT_TRUE(rows[1].toObject()["promien_1"].isNull()); // straight: no finite radius
    EXPECT_TRUE(rows[2].toObject()["promien_3"].isNull());
    // The slope is in percent and MD runs along the bore: 9.6 * 0.195 / sqrt(1 + 0.195^2) is about
    // 1.837 m.
    EXPECT_NEAR(rows[1].toObject()["glebokosc"].toDouble(), 1.8372, 1e-3);
    EXPECT_NEAR(rows[1].toObject()["odchylka"].toDouble(), 0.0, 0.01);
    EXPECT_EQ(check["ocena"].toString(), "Pilot niezgodny z projektem"); // it ends short of A
    const QJsonArray failures = check["bledy"].toArray();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].toString().startsWith("Wyjście: ostatni punkt pomiaru (MD 19,20 m"));

    // No --pilot-tolerance this time, so the heading shows the default of 0,50 m.
    r = run({"--decimal", ",", "--pilot-survey", csv});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QString text = QString::fromUtf8(r.out);
    EXPECT_TRUE(text.contains("\nKontrola pilota (dopuszczalna odchyłka 0,50 m)\n"));
    EXPECT_TRUE(text.contains("\nOcena\tPilot niezgodny z projektem\n"));
    // Points count from 0 at F, so the third row is point 2. Its slope gives about 3.67 m against
    // the 3,30 m in the file; this is reported as a note and was not among the failures above.
    EXPECT_TRUE(text.contains("\nUwaga\tPunkt pomiaru 2 (MD 19,20 m): głębokość podana 3,30 m"));
}

TEST_F(BatchPilot, ReportSectionsWithTheOptionsData) {
    // The survey and the rod length of the options reach the report's two pages.
    const QString csv = file("pomiar.csv", "0;-19,5\n9,6;-19,5\n19,2;-19,5\n");
    const QString pdf = dir.filePath("raport.pdf");
    // Here --rod-length needs no --pilot-plan, because the section plan_pilota uses it too; with
    // neither, it is refused, as in BadInputIsRefused.
    const BatchRun r = run({"--report", pdf, "--report-sections", "plan_pilota,kontrola_pilota",
                            "--rod-length", "4.5", "--pilot-survey", csv});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QProcess text;
    // The final "-" sends the text to standard output. Without pdftotext installed the process
    // does not start, waitForFinished returns false and the test fails.
    text.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(pages.contains("Plan pilota"));
    EXPECT_TRUE(pages.contains("Długość żerdzi 4,50 m"));
    EXPECT_TRUE(pages.contains("Ocena: Pilot niezgodny z projektem")); // it ends short of A
}

TEST_F(BatchPilot, BadInputIsRefused) {
    // The rod lengths 1e-300 and 5e-324 are above zero, so a plain sign check would let them
    // through, yet a plan with such rods would need an endless number of rows. The value "1 000,5"
    // in a first row must be reported, not skipped as a header.
    const struct {
        QStringList args;
        int code;
        const char* message;
    } cases[] = {
        {{"--pilot-plan", "--rod-length", "0"}, 1, "Długość żerdzi (--rod-length)"},
        {{"--pilot-plan", "--rod-length", "20.5"}, 1, "Długość żerdzi (--rod-length)"},
        {{"--rod-length", "3"}, 1, "Opcja --rod-length działa tylko z --pilot-plan"},
        {{"--pilot-plan", "--rod-length", "1e-300"}, 1, "Długość żerdzi (--rod-length)"},
        {{"--pilot-plan", "--rod-length", "5e-324"}, 1, "Długość żerdzi (--rod-length)"},
        {{"--pilot-survey", file("jeden.csv", "0;-19,5\n")}, 2, "co najmniej dwa punkty"},
        {{"--pilot-survey", file("naglowek.csv", "1 000,5;0\n")}, 2, "Wiersz 1: „1 000,5”"},
        {{"--pilot-survey", file("malejace.csv", "0;0\n10;1\n5;2\n")},
         2,
         "Długości pomiarowe muszą rosnąć"},
        {{"--pilot-survey", file("stromo.csv", "0;0\n10;91\n")},
         2,
         "poza zakresem od -90 % do 90 %"},
        {{"--pilot-survey", file("bezF.csv", "5;0\n10;1\n")}, 2, "musi zaczynać się w punkcie F"},
        {{"--pilot-survey", dir.filePath("brak.csv")}, 2, "Błąd otwarcia pliku pomiaru pilota!"},
        {{"--pilot-survey", dir.path()}, 2, "Błąd otwarcia pliku pomiaru pilota!"},
    };
    for (const auto& c : cases) {
        const BatchRun r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        // Refused input prints no fields at all, so a script cannot mistake a partial listing for
        // results.
        EXPECT_TRUE(r.out.isEmpty());
    }
    // The row at 0 and the 2000 after it make 2001 points, one above the limit.
    QByteArray many = "0;0\n";
    for (int i = 1; i <= 2000; ++i)
        many += QByteArray::number(i) + ";0\n";
    const BatchRun r = run({"--pilot-survey", file("duzo.csv", many)});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains("najwyżej 2000 punktów")) << r.err.toStdString();
}

} // namespace
