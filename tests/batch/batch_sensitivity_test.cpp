// kretos-batch --sensitivity: the table after the fields, the object "wrazliwosc" in JSON with
// the cell at the project's values equal to the printed force, and a clear message with exit
// code 1 for every bad range.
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

// In a folder of its own, where anything it writes goes.
BatchRun run(const QStringList& args) {
    // The folder is removed on return, after the program has ended and its output has been
    // collected. A test that reads a written file afterwards must therefore give a path in a
    // folder of its own.
    QTemporaryDir dir;
    return kretos::test::runBatch(args, dir.path());
}

// Both ends of a range count, so this gives three rows and three columns. Both ranges end at the
// project's own values, which lets the tests compare the last cell with the printed force.
const QString kOption = QStringLiteral("tarcie=0.1:0.3:0.1,ciezar_pluczki=12:14:1");

TEST(BatchSensitivity, JsonShape) {
    // The decimal comma affects the texts under "pola" but not the JSON numbers, and the ranges in
    // the option are written with a point in either case.
    const BatchRun r = run({"--format", "json", "--decimal", ",", "--sensitivity", kOption});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(r.out).object();
    ASSERT_TRUE(root["wrazliwosc"].isObject());
    const QJsonObject s = root["wrazliwosc"].toObject();
    const QJsonObject rows = s["wiersze"].toObject(), cols = s["kolumny"].toObject();
    EXPECT_EQ(rows["parametr"].toString(), "tarcie");
    EXPECT_EQ(rows["pole"].toString(), "LE_WspTarcia");
    EXPECT_EQ(cols["parametr"].toString(), "ciezar_pluczki");
    // The comparison is exact, so the values must be the nearest doubles to 0.1, 0.2 and 0.3.
    // Adding the step up would give 0.30000000000000004 for the last one and fail.
    EXPECT_EQ(rows["wartosci"].toArray(), (QJsonArray{0.1, 0.2, 0.3}));
    EXPECT_EQ(cols["wartosci"].toArray(), (QJsonArray{12.0, 13.0, 14.0}));
    EXPECT_DOUBLE_EQ(rows["krok"].toDouble(), 0.1);
    // The key must be present and null: a missing key reads as undefined, and isNull() is false
    // for that.
    EXPECT_TRUE(s["blad"].isNull());
    // The project's values are friction 0,300 and 14,00 kN/m3: the last cell of the table.
    EXPECT_EQ(s["indeks_wiersza_projektu"].toInt(), 2);
    EXPECT_EQ(s["indeks_kolumny_projektu"].toInt(), 2);

    const QJsonArray tables = s["tabele"].toArray();
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0].toObject()["balastowanie"].toString(), "nie");
    const QJsonArray cells = tables[0].toObject()["komorki"].toArray();
    // The sizes are asserted, not just expected, because cells[2][2] is read further down.
    ASSERT_EQ(cells.size(), 3);
    for (const QJsonValue& row : cells) {
        ASSERT_EQ(row.toArray().size(), 3);
        for (const QJsonValue& v : row.toArray()) {
            const QJsonObject cell = v.toObject();
            for (const char* key : {"Tf", "DSC", "wykorzystanie_proc", "kryterium_laczone"})
                EXPECT_TRUE(cell[key].isDouble()) << key;
            EXPECT_TRUE(cell["ocena"].isString());
            EXPECT_TRUE(cell["naprezenia_spelnione"].isBool());
            EXPECT_TRUE(cell["sila_w_granicach"].isBool());
            EXPECT_TRUE(cell["stan_trajektorii"].isString());
            EXPECT_TRUE(cell["stan_naprezen"].isString());
            EXPECT_TRUE(cell["przerwane"].isNull());
            // The share is recomputed from the cell's own unrounded numbers: a Tf of 50 with a DSC
            // of 400 would have to give 12.5.
            EXPECT_NEAR(cell["wykorzystanie_proc"].toDouble(),
                        cell["Tf"].toDouble() / cell["DSC"].toDouble() * 100, 1e-9);
        }
    }
    // The project's cell and the design point are the printed installation force.
    const QJsonObject design = s["punkt_projektowy"].toObject();
    const QJsonObject corner = cells[2].toArray()[2].toObject();
    // The whole objects are compared, so the statuses and flags must agree as well as the force.
    EXPECT_EQ(corner, design);
    const QString printed = root["pola"].toObject()["LE_SilaCiagn"].toString();
    // The JSON holds the force unrounded while the field shows two decimals, so it is rounded and
    // given a comma before the texts are compared.
    EXPECT_EQ(QString::number(design["Tf"].toDouble(), 'f', 2).replace('.', ','), printed);
    EXPECT_EQ(design["stan_naprezen"].toString(),
              root["statusy"].toObject()["naprezenia"].toString());
    // Without the option there is no such key.
    const BatchRun plain = run({"--format", "json"});
    EXPECT_FALSE(QJsonDocument::fromJson(plain.out).object().contains("wrazliwosc"));
}

TEST(BatchSensitivity, TextTableAfterTheFields) {
    const BatchRun r = run({"--decimal", ",", "--sensitivity", kOption});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = QString::fromUtf8(r.out).split('\n');
    // The heading's position anchors all the other lines: the last field and a blank line stand
    // before it, then come the design point, the axes, the column header and, from at + 4, the
    // three rows.
    const qsizetype at = lines.indexOf(QStringLiteral("Analiza wrażliwości siły instalacyjnej"));
    ASSERT_GT(at, 0);
    EXPECT_TRUE(lines[at - 1].isEmpty());
    EXPECT_TRUE(lines[at - 2].startsWith("LE_DopNaprScin\t")) << lines[at - 2].toStdString();
    EXPECT_TRUE(lines[at + 1].startsWith("Punkt projektowy: Tf = ")) << lines[at + 1].toStdString();
    EXPECT_EQ(lines[at + 2],
              "Balastowanie: nie; wiersze: tarcie [-], kolumny: ciężar płuczki [kN/m3]");
    EXPECT_EQ(lines[at + 3], "tarcie\\ciezar_pluczki\t12,00\t13,00\t14,00");
    for (int i = 0; i < 3; ++i) {
        const QStringList cells = lines[at + 4 + i].split('\t');
        ASSERT_EQ(cells.size(), 4) << lines[at + 4 + i].toStdString();
        // Builds the row labels 0,10, 0,20 and 0,30 for i = 0, 1 and 2.
        EXPECT_EQ(cells[0], QString("0,%1").arg(i + 1) + "0");
        for (int c = 1; c < 4; ++c)
            EXPECT_TRUE(cells[c].contains(" kN (") && cells[c].contains(" %) "))
                << cells[c].toStdString();
    }
    // The project's cell: the force the listing printed.
    QString printed;
    // "LE_SilaCiagn" and its tab are 13 characters, so mid(13) leaves just the value.
    for (const QString& l : lines)
        if (l.startsWith("LE_SilaCiagn\t")) printed = l.mid(13);
    // at + 6 is the row for friction 0,30, and field 3 its last column, 14,00, since field 0 holds
    // the label.
    EXPECT_TRUE(lines[at + 6].split('\t')[3].startsWith(printed + " kN"));
}

// --sensitivity-csv: the window's CSV of the run's table, numbers with --decimal's separator,
// the forces those of the JSON's cells; refused without --sensitivity, and a target that may
// not be replaced is exit 4 with the reason.
TEST(BatchSensitivity, CsvAsTheWindowExportsIt) {
    // run() deletes its own folder before returning, so the CSV files go here, where they can
    // still be read.
    QTemporaryDir dir;
    const BatchRun json = run({"--format", "json", "--sensitivity", kOption});
    ASSERT_EQ(json.code, 0) << json.err.toStdString();
    const QJsonArray cells = QJsonDocument::fromJson(json.out)
                                 .object()["wrazliwosc"]
                                 .toObject()["tabele"]
                                 .toArray()[0]
                                 .toObject()["komorki"]
                                 .toArray();
    // Each separator writes to its own file, so neither pass replaces the other's table. Fields
    // are split at semicolons in both, which keeps a decimal comma from breaking a row.
    for (const char* decimal : {",", "."}) {
        SCOPED_TRACE(decimal);
        const QString csv = dir.filePath(QStringLiteral("tabela%1.csv").arg(decimal));
        const BatchRun r =
            run({"--decimal", decimal, "--sensitivity", kOption, "--sensitivity-csv", csv});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBFWspółczynnik tarcia rura-grunt [-];"));
        // The first three bytes are the UTF-8 byte order mark, cut off before decoding.
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
        ASSERT_EQ(lines.size(), 1 + 9 + 1); // the header, 3 x 3 cells, nothing after the last
        EXPECT_TRUE(lines.last().isEmpty());
        // The CSV lists the cells row by row, with columns changing fastest: i = 7 is cells[2][1],
        // friction 0.3 and mud weight 13.
        for (int i = 0; i < 9; ++i) {
            const QStringList f = lines[1 + i].split(';');
            ASSERT_EQ(f.size(), 10) << lines[1 + i].toStdString();
            const QJsonObject cell = cells[i / 3].toArray()[i % 3].toObject();
            QString tf = QString::number(cell["Tf"].toDouble(), 'f', 2);
            QString row = QString::number(0.1 * (i / 3 + 1), 'f', 2);
            // QString::number writes a point whatever the locale, so the expected texts get their
            // comma here.
            if (*decimal == ',') tf.replace('.', ','), row.replace('.', ',');
            EXPECT_EQ(f[0], row);
            EXPECT_EQ(f[2], "nie");
            EXPECT_EQ(f[3], tf);
        }
    }
    // Without --sensitivity the command line itself is wrong, which is code 1. In the next run the
    // options are valid and only writing to the folder fails, which is code 4.
    const BatchRun alone = run({"--sensitivity-csv", dir.filePath("x.csv")});
    EXPECT_EQ(alone.code, 1);
    EXPECT_TRUE(alone.err.contains("--sensitivity-csv działa tylko z --sensitivity"));
    const BatchRun folder = run({"--sensitivity", kOption, "--sensitivity-csv", dir.path()});
    EXPECT_EQ(folder.code, 4);
    EXPECT_TRUE(folder.err.contains("Nie można zapisać pliku \"" + dir.path() +
                                    "\": to nie jest zwykły plik."))
        << folder.err.toStdString();
}

TEST(BatchSensitivity, BadRangesEndWithAClearMessage) {
    struct Case {
        const char* option;
        const char* message;
    };
    // Each entry breaks one rule. From 0.01 to 0.26 by 0.01 is 26 values, one above the limit.
    // Decimal commas fail on the form of the option, since a comma separates the rows from the
    // columns.
    const Case cases[] = {
        {"tarcie=0.5:0.1:0.1,opor=0.1:0.2:0.1", "wartość początkowa większa od końcowej"},
        {"tarcie=0.1:0.5:0,opor=0.1:0.2:0.1", "krok musi być większy od zera"},
        {"tarcie=0.1:0.5:-0.1,opor=0.1:0.2:0.1", "krok musi być większy od zera"},
        {"tarcie=0.01:0.26:0.01,opor=0.1:0.2:0.1", "ma więcej niż 25 wartości"},
        {"tarcie=0.1:0.5:0.1,lepkosc=1:2:1", "Nieznany parametr analizy wrażliwości \"lepkosc\""},
        {"tarcie=0,1:0,5:0,1,opor=0.1:0.2:0.1", "ma postać WIERSZE=OD:DO:KROK"},
        {"tarcie=0.1:0.5,opor=0.1:0.2:0.1", "ma postać WIERSZE=OD:DO:KROK"},
        {"tarcie=0.1:0.5:abc,opor=0.1:0.2:0.1", "Zła liczba \"abc\""},
        {"tarcie=0.1:0.5:0.1,tarcie=0.1:0.2:0.1", "muszą dotyczyć różnych parametrów"},
        {"tarcie=0.1:0.5:0.1", "ma postać WIERSZE=OD:DO:KROK"},
    };
    for (const Case& c : cases) {
        const BatchRun r = run({"--sensitivity", c.option});
        EXPECT_EQ(r.code, 1) << c.option;
        // A bad range stops the run before the fields are printed; they do not appear without
        // their table.
        EXPECT_TRUE(r.out.isEmpty()) << c.option;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << c.option << "\n"
                                                                  << r.err.toStdString();
    }
}

} // namespace
