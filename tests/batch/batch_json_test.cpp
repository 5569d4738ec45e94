// kretos-batch --format json: the object parses, holds every field of the text output with the
// same texts, and carries the exit code and its reason on every way a run can end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "app/app.h"
#include "batch_process.h"
#include "project/project_writer.h"

namespace kretos::batch {
namespace {

using test::BatchRun;

class BatchJson : public ::testing::Test {
protected:
    QTemporaryDir dir;

    BatchRun run(const QStringList& args) { return test::runBatch(args, dir.path()); }
    // Standard output as one JSON object; a failure when it is anything else.
    static QJsonObject parsed(const BatchRun& r) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(r.out, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        EXPECT_TRUE(doc.isObject());
        return doc.object();
    }
    // The text output's lines as (name, text) in order.
    static std::vector<std::pair<QString, QString>> listing(const BatchRun& r) {
        std::vector<std::pair<QString, QString>> lines;
        for (const QString& line : QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts)) {
            const qsizetype tab = line.indexOf('\t');
            if (tab > 0) lines.emplace_back(line.left(tab), line.mid(tab + 1));
        }
        return lines;
    }
    QString saveProject(const App& app, const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_EQ(saveProjectFile(app, path.toStdString()), SaveResult::Saved);
        return path;
    }
    // Both outputs of the same run: the same code, the same fields in the same order.
    void expectSameAsText(const QStringList& args, QJsonObject* object = nullptr) {
        const BatchRun text = run(args);
        const BatchRun json = run(QStringList{"--format", "json"} + args);
        EXPECT_EQ(json.code, text.code);
        EXPECT_EQ(json.err, text.err); // messages go to standard error in both
        const QJsonObject o = parsed(json);
        EXPECT_EQ(o["kod_wyjscia"].toInt(), text.code);
        const auto lines = listing(text);
        ASSERT_GT(lines.size(), 50u); // every field of the window's four pages
        const QJsonArray order = o["kolejnosc"].toArray();
        ASSERT_EQ(order.size(), static_cast<qsizetype>(lines.size()));
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto& [name, value] = lines[i];
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(order[static_cast<qsizetype>(i)].toString(), name);
            // In exactly one of the three, with the same text (an up-down's as a number).
            const int in = o["pola"].toObject().contains(name) +
                           o["pokretla"].toObject().contains(name) +
                           o["listy"].toObject().contains(name);
            EXPECT_EQ(in, 1);
            if (o["pokretla"].toObject().contains(name))
                EXPECT_EQ(QString::number(o["pokretla"][name].toInt()), value);
            else if (o["listy"].toObject().contains(name))
                EXPECT_EQ(o["listy"][name].toString(), value);
            else
                EXPECT_EQ(o["pola"][name].toString(), value);
        }
        EXPECT_EQ(o["pola"].toObject().size() + o["pokretla"].toObject().size() +
                      o["listy"].toObject().size(),
                  order.size());
        if (object) *object = o;
    }
};

TEST_F(BatchJson, HoldsEveryFieldOfTheTextOutputWithTheSameTexts) {
    QJsonObject o;
    expectSameAsText({"--decimal", ","}, &o);
    EXPECT_EQ(o["format"].toString(), "kretos-batch/1");
    EXPECT_TRUE(o["przyczyna_zakonczenia"].isNull());
    EXPECT_TRUE(o["komunikaty"].toArray().isEmpty());
    EXPECT_EQ(o["pola"][QStringLiteral("LE_SilaCiagn")].toString(), "49,16");
    EXPECT_EQ(o["pola"][QStringLiteral("LE_DopSilaCiagn")].toString(), "452,34");
    EXPECT_EQ(o["pokretla"][QStringLiteral("UD_Traj_Hwe")].toInt(), 120);
    EXPECT_EQ(o["listy"][QStringLiteral("CB_balast")].toString(), "nie");
    EXPECT_EQ(o["statusy"][QStringLiteral("trajektoria")].toString(), "Trajektoria prawidłowa!");
    EXPECT_EQ(o["statusy"][QStringLiteral("naprezenia")].toString(),
              o["pola"][QStringLiteral("LE_Naprez_Status")].toString());
    EXPECT_FALSE(o.contains("raport"));
    EXPECT_FALSE(o.contains("zmienne_raportu"));

    // A project with Polish texts and another separator reads the same both ways.
    App app;
    app.w.LE_Dz.text = "508,0";
    app.w.CB_balast.itemIndex = 1;
    app.w.RE_Tytul.lines = {"Przewiert pod rzeką „Łąka”"};
    expectSameAsText({"--decimal", ".", saveProject(app, "rzeka.krt")});
}

TEST_F(BatchJson, ErrorCasesCarryTheExitCodeAndItsReason) {
    // 1: a bad command line, wherever --format json stands on it.
    for (const QStringList& args : {QStringList{"--format", "json", "--nieznana"},
                                    QStringList{"--decimal", ";", "--format=json"}}) {
        const BatchRun r = run(args);
        EXPECT_EQ(r.code, 1);
        const QJsonObject o = parsed(r);
        EXPECT_EQ(o["kod_wyjscia"].toInt(), 1);
        EXPECT_FALSE(o["przyczyna_zakonczenia"].toString().isEmpty());
        EXPECT_TRUE(r.err.contains(o["przyczyna_zakonczenia"].toString()));
        EXPECT_TRUE(o["pola"].toObject().isEmpty());
    }
    EXPECT_EQ(run({"--format", "xml"}).code, 1);
    EXPECT_TRUE(run({"--format", "xml"}).out.isEmpty()); // no JSON was asked for

    // 2: a project that cannot be read.
    const QString missing = dir.filePath("brak.krt");
    BatchRun r = run({"--format", "json", missing});
    EXPECT_EQ(r.code, 2);
    QJsonObject o = parsed(r);
    EXPECT_TRUE(o["przyczyna_zakonczenia"].toString().startsWith(
        "Błąd otwarcia pliku! " + missing + "\nNie można otworzyć pliku \"" + missing + "\": "));
    EXPECT_EQ(o["komunikaty"].toArray().size(), 1);

    // 3: a computation stops; the fields stand as they were, as in the text output.
    App app;
    app.w.LE_GrS.text = "0,0";
    const QString zero = saveProject(app, "zero.krt");
    expectSameAsText({"--decimal", ",", zero}, &o);
    EXPECT_EQ(o["kod_wyjscia"].toInt(), 3);
    EXPECT_EQ(o["przyczyna_zakonczenia"].toString(), "Floating point division by zero.");
    // The pipe page's "OBLICZ" stops before the trajectory was ever computed, as for a user.
    EXPECT_EQ(o["pola"][QStringLiteral("LE_Traj_L2")].toString(), "");

    // 4: the report's PDF cannot be written.
    QFile file(dir.filePath("plik"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    r = run({"--format", "json", "--report", dir.filePath("plik/r.pdf")});
    EXPECT_EQ(r.code, 4);
    o = parsed(r);
    EXPECT_EQ(o["kod_wyjscia"].toInt(), 4);
    EXPECT_TRUE(o["przyczyna_zakonczenia"].toString().startsWith("Nie można zapisać pliku"));
    EXPECT_FALSE(o.contains("raport"));
    EXPECT_EQ(o["pola"][QStringLiteral("LE_SilaCiagn")].toString(), "49,16");
}

// Texts a project brings that no field should hold (a NUL, bytes that are not UTF-8) read the
// same in both forms, the messages whole; the text output stays UTF-8.
TEST_F(BatchJson, OddBytesReadTheSameInBothForms) {
    static constexpr char nul[] = "\"17\0"
                                  "3,1\" is an invalid float.";
    const struct {
        const char* name;
        std::string diameter, title, reason;
    } cases[] = {
        {"a NUL in a number",
         std::string("17\0"
                     "3,1",
                     6),
         "Tytuł", std::string(nul, sizeof nul - 1)},
        {"bytes that are not UTF-8",
         "17\xff\xfe"
         "3,1",
         "Tytu\xc5 \xe2\x82",
         "\"17\xEF\xBF\xBD\xEF\xBF\xBD"
         "3,1\" is an invalid float."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        app.w.LE_Dz.text = c.diameter;
        app.w.RE_Tytul.lines = {c.title};
        const QString project = saveProject(app, "dziwne.krt");
        QJsonObject o;
        expectSameAsText({"--decimal", ",", project}, &o);
        const QString reason = QString::fromStdString(c.reason);
        EXPECT_EQ(o["kod_wyjscia"].toInt(), 3);
        EXPECT_EQ(o["przyczyna_zakonczenia"].toString(), reason);
        ASSERT_EQ(o["komunikaty"].toArray().size(), 1);
        EXPECT_EQ(o["komunikaty"][0].toString(), reason);
        const BatchRun text = run({"--decimal", ",", project});
        EXPECT_EQ(QString::fromUtf8(text.out).toUtf8(), text.out); // valid UTF-8 throughout
        EXPECT_EQ(text.err, reason + "\n");
    }
}

TEST_F(BatchJson, AReportAddsItsFilesAndVariables) {
    const BatchRun r =
        run({"--format", "json", "--report", "r.pdf", "--report-sections", "profil"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject o = parsed(r);
    EXPECT_EQ(o["raport"][QStringLiteral("pdf")].toString(), "r.pdf");
    EXPECT_TRUE(o["raport"][QStringLiteral("strony_png")].isNull());
    EXPECT_EQ(o["raport"][QStringLiteral("liczba_stron")].toInt(), 1);
    EXPECT_TRUE(QFile::exists(dir.filePath("r.pdf")));
    const QJsonObject vars = o["zmienne_raportu"].toObject();
    EXPECT_EQ(vars["D"].toString(), o["pola"][QStringLiteral("LE_Dz")].toString());
    EXPECT_EQ(vars["Tf"].toString(), o["pola"][QStringLiteral("LE_SilaCiagn")].toString());
    EXPECT_FALSE(vars.contains(" Zmienne")); // the heading has no text
    EXPECT_GT(vars.size(), 50);
}

} // namespace
} // namespace kretos::batch
