// kretos-batch --compare: each column is what the single-project run of the same file prints, a
// stopped project shows its error in its column, the text has one row a line with tabs between
// the variants, and a project that cannot be read stops everything before anything is written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/app.h"
#include "batch_process.h"
#include "project/project_writer.h"

namespace {

using namespace kretos;

using test::BatchRun;

BatchRun run(const QStringList& args) {
    // No working folder is passed, so the tests give full paths built from the fixture's temporary
    // folder.
    return test::runBatch(args);
}

using Texts = std::vector<std::pair<Control WindowState::*, std::string>>;
using W = WindowState;

// GoogleTest builds a new fixture for each test, so each has its own temporary folder, removed
// with the fixture. Names such as A.krt can be used again without one test seeing another's files.
class BatchCompare : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // A project saved by the program from the initial window with some inputs changed.
    QString project(const QString& name, const Texts& texts, int ballast = 0) {
        // A fresh window for each project: a text changed for one variant can't leak into the
        // next. The texts are set through pointers to members, so a misspelt field fails to
        // compile.
        App app;
        for (const auto& [field, text] : texts)
            (app.w.*field).text = text;
        app.w.CB_balast.itemIndex = ballast;
        // Both controls follow the ballast choice: enabled for index 1, disabled for the default
        // 0.
        app.w.CB_cieczbalast.enabled = app.w.L_cieczbalastujaca.enabled = ballast == 1;
        const QString path = dir.filePath(name);
        // EXPECT, as a fatal ASSERT can't stand in a method that returns a value. After a failed
        // save the path is still returned and the test goes on.
        EXPECT_EQ(saveProjectFile(app, path.toStdString()), SaveResult::Saved);
        return path;
    }
};

// Rows are looked up by key, so the tests don't depend on their order. The first match wins; an
// absent key is recorded as a failure and gives an empty object.
QJsonObject rowByKey(const QJsonArray& rows, const QString& key) {
    for (const QJsonValue& r : rows)
        if (r.toObject()["klucz"].toString() == key) return r.toObject();
    ADD_FAILURE() << "no row " << key.toStdString();
    return {};
}

TEST_F(BatchCompare, EachColumnIsTheSingleProjectRun) {
    // The order matters: the checks below take index 3 as the project that stops and 0 to 2 as
    // those that compute.
    const QStringList files = {
        project("Podstawowy.krt",
                {{&W::LE_Dz, "323,9"}, {&W::LE_GrS, "7,1"}, {&W::LE_Traj_L, "260,0"}}),
        project("Głębszy.krt", {{&W::LE_Dz, "323,9"},
                                {&W::LE_GrS, "7,1"},
                                {&W::LE_Traj_L, "260,0"},
                                {&W::LE_Traj_Hwe, "15,0"},
                                {&W::LE_Traj_Hwy, "14,0"},
                                {&W::LE_WysokGrunt, "8,0"}}),
        project("Balast.krt",
                {{&W::LE_Dz, "323,9"}, {&W::LE_GrS, "10,0"}, {&W::LE_Traj_L, "300,0"}}, 1),
        project("Zepsuty.krt", {{&W::LE_SMYS, "x290"}}),
    };
    // The files come last because --compare takes the ones that follow it.
    QStringList args = {"--format", "json", "--decimal", ",", "--compare"};
    args += files;
    const BatchRun all = run(args);
    // A stopped variant doesn't fail the comparison: the code is 0 here, though the same file run
    // alone below ends with 3.
    ASSERT_EQ(all.code, 0) << all.err.toStdString();
    const QJsonObject comparison =
        QJsonDocument::fromJson(all.out).object()["porownanie"].toObject();
    const QJsonArray variants = comparison["warianty"].toArray();
    ASSERT_EQ(variants.size(), 4);
    EXPECT_EQ(variants[1].toObject()["nazwa"].toString(), "Głębszy");
    EXPECT_EQ(variants[1].toObject()["plik"].toString(), files[1]);
    const QJsonArray rows = comparison["wiersze"].toArray();

    // Each row's key with the single run's field that must show the same value.
    const std::pair<const char*, const char*> numbers[] = {
        {"L", "LE_Traj_L"},         {"L2", "LE_Traj_L2"},
        {"L3", "LE_Traj_L3"},       {"L4", "LE_Traj_L4"},
        {"pgwe", "LE_Traj_Rwe"},    {"pgwy", "LE_Traj_Rwy"},
        {"mpg", "LE_Traj_MinR"},    {"Tf", "LE_SilaCiagn"},
        {"DSC", "LE_DopSilaCiagn"}, {"przykrycie", "LE_WysokGrunt"}};
    for (int i = 0; i < files.size(); ++i) {
        const BatchRun single = run({"--format", "json", "--decimal", ",", files[i]});
        const QJsonObject root = QJsonDocument::fromJson(single.out).object();
        const QJsonObject fields = root["pola"].toObject();
        if (i == 3) {
            // The unreadable yield strength stops this project; its column says why, the others
            // are computed as ever.
            ASSERT_EQ(single.code, 3);
            const QString why = root["przyczyna_zakonczenia"].toString();
            EXPECT_EQ(why, "\"x290\" is an invalid float.");
            // The reason stands in both status rows, while a numeric row holds null, so a stopped
            // project can't be taken for a computed zero.
            for (const char* key : {"stan_trajektorii", "stan_naprezen"})
                EXPECT_EQ(rowByKey(rows, key)["wartosci"].toArray()[i].toString(),
                          "Obliczenia przerwane: " + why);
            EXPECT_TRUE(rowByKey(rows, "Tf")["wartosci"].toArray()[i].isNull());
            continue;
        }
        ASSERT_EQ(single.code, 0) << single.err.toStdString();
        for (const auto& [key, field] : numbers) {
            const QJsonObject row = rowByKey(rows, key);
            // The comparison holds numbers and the single run holds texts, so the number is
            // formatted first: two decimals for Tf and DSC, one for the others, with a comma. Thus
            // 260 becomes "260,0". The std::string makes == compare characters and not pointers.
            const QString shown =
                QString::number(row["wartosci"].toArray()[i].toDouble(), 'f',
                                key == std::string("Tf") || key == std::string("DSC") ? 2 : 1)
                    .replace('.', ',');
            EXPECT_EQ(shown, fields[field].toString()) << "variant " << i << ", " << key;
        }
        EXPECT_EQ(rowByKey(rows, "stan_trajektorii")["wartosci"].toArray()[i].toString(),
                  root["statusy"].toObject()["trajektoria"].toString());
        EXPECT_EQ(rowByKey(rows, "stan_naprezen")["wartosci"].toArray()[i].toString(),
                  root["statusy"].toObject()["naprezenia"].toString());
        for (const QString point : {"B", "C", "D", "E"}) {
            const double rz =
                fields["LE_NaprLaczRZ" + point].toString().replace(',', '.').toDouble();
            const double rzo =
                fields["LE_NaprLaczRZO" + point].toString().replace(',', '.').toDouble();
            EXPECT_DOUBLE_EQ(
                rowByKey(rows, "kryterium_" + point)["wartosci"].toArray()[i].toDouble(),
                std::max(rz, rzo));
        }
    }
    // Marks: an index or null, never the stopped project.
    for (const QJsonValue& r : rows) {
        const QJsonValue best = r.toObject()["najlepszy"];
        EXPECT_TRUE(best.isNull() || (best.isDouble() && best.toInt() >= 0 && best.toInt() < 3))
            << r.toObject()["klucz"].toString().toStdString();
    }
    const QJsonArray dsc = rowByKey(rows, "DSC")["wartosci"].toArray();
    int largest = 0;
    // Only the three computed variants compete. The strict comparison keeps the earliest of equal
    // values, so a tie is expected to mark the first.
    for (int i = 1; i < 3; ++i)
        if (dsc[i].toDouble() > dsc[largest].toDouble()) largest = i;
    EXPECT_EQ(rowByKey(rows, "DSC")["najlepszy"].toInt(), largest);
}

TEST_F(BatchCompare, TextHasOneRowALineWithTabsBetweenTheVariants) {
    const QString a = project("A.krt", {});
    const QString b = project("B.krt", {{&W::LE_GrS, "7,1"}});
    const BatchRun r = run({"--decimal", ",", "--compare", a, b});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts);
    // Fatal, because the fixed indexes below need these lines to exist.
    ASSERT_GT(lines.size(), 20);
    EXPECT_EQ(lines[0], "Porównanie wariantów");
    EXPECT_EQ(lines[1], "Wielkość\tJednostka\tA\tB\tNajkorzystniejszy");
    int rows = 0;
    for (int i = 2; i < lines.size(); ++i) {
        if (lines[i].startsWith('[')) continue; // a group's heading
        // Two variants make five columns, hence four tabs; an empty cell still keeps its tab.
        EXPECT_EQ(lines[i].count('\t'), 4) << lines[i].toStdString();
        ++rows;
    }
    // The unit is part of this row's name, so its unit cell is empty, and so is the last cell, as
    // no variant is marked. 5,6 comes from the initial window, 7,1 from B.
    EXPECT_TRUE(lines.contains("Grubość ścianki rury [mm]\t\t5,6\t7,1\t"));
    EXPECT_GT(rows, 20);
}

TEST_F(BatchCompare, AnUnreadableProjectStopsEverythingAndWritesNothing) {
    // The readable project comes first, so output written before the second file is read would
    // show up.
    const QString a = project("A.krt", {});
    const QString missing = dir.filePath("Nie ma.krt");
    const QString pdf = dir.filePath("raport.pdf");
    for (const bool json : {false, true}) {
        QStringList args = {"--compare",      a, missing, "--report", pdf, "--report-sections",
                            "dane,porownanie"};
        if (json) args += {"--format", "json"};
        const BatchRun r = run(args);
        EXPECT_EQ(r.code, 2);
        // The first line as it always was, then the file and the system's reason.
        EXPECT_TRUE(r.err.startsWith("Błąd otwarcia pliku! " + missing +
                                     "\nNie można otworzyć pliku \"" + missing + "\": "))
            << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
        // The JSON form still prints an object with the reason; the text form leaves standard
        // output empty.
        if (json)
            EXPECT_TRUE(QJsonDocument::fromJson(r.out)
                            .object()["przyczyna_zakonczenia"]
                            .toString()
                            .startsWith("Błąd otwarcia pliku! " + missing + "\nNie można"));
        else
            EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST_F(BatchCompare, BadUsesAreUsageErrors) {
    const QString a = project("A.krt", {});
    // In turn: a single file, a file placed before --compare, and the comparison section asked for
    // without --compare.
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"--compare", a}, "co najmniej dwóch plików"},
        {{a, "--compare", a, a}, "tylko po tej opcji"},
        {{a, "--report", dir.filePath("r.pdf"), "--report-sections", "porownanie"},
         "tylko z --compare"},
    };
    for (const auto& c : cases) {
        const BatchRun r = run(c.args);
        EXPECT_EQ(r.code, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
}

TEST_F(BatchCompare, ReportGetsTheComparisonPage) {
    const QString a = project("A.krt", {});
    const QString b = project("B.krt", {{&W::LE_Traj_Hwe, "15,0"}});
    const QString pdf = dir.filePath("raport.pdf");
    // Both calls write the same PDF, so the file opened at the end is from the run with the
    // comparison section.
    const auto pages = [&](const QString& sections) {
        const BatchRun r = run({"--format", "json", "--compare", a, b, "--report", pdf,
                                "--report-sections", sections});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out).object()["raport"].toObject()["liczba_stron"].toInt();
    };
    const int without = pages("dane");
    const int with = pages("dane,porownanie");
    // At least one page more, as the comparison may need several.
    EXPECT_GE(with, without + 1);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
}

} // namespace
