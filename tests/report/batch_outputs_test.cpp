// What kretos-batch writes, tried as a careless or hostile user would: targets that must not
// be replaced, a run that fails half-way, standard output that cannot be written, damaged
// pictures and broken templates, a folder of older pages.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "app/app.h"
#include "batch_run.h"
#include "project/project_writer.h"
#include "report_fixture.h"

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace kretos::report {
namespace {

// A run that does not finish in time is returned with these defaults. No case expects the code -1,
// so it fails its check.
struct RunResult {
    int code = -1;
    QString out, err;
};

// What stands at a path, to tell whether a run touched it.
struct Snapshot {
    // QFileInfo follows links for isFile(), so a link to a regular file sets both `link` and
    // `file`. A path where nothing stands leaves the flags false, which lets a comparison also
    // prove that a run created nothing there.
    bool exists = false, link = false, file = false, dir = false;
    QFileDevice::Permissions permissions;
    QByteArray content;
    // Compares every field, so a change of permissions alone counts as touching the path.
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const QString& path) {
    const QFileInfo info(path);
    Snapshot s{info.exists(), info.isSymLink(),   info.isFile(),
               info.isDir(),  info.permissions(), {}};
    QFile file(path);
    // The isFile() test must come before open(): opening a named pipe for reading would block
    // until something opened it for writing.
    if (info.isFile() && file.open(QIODevice::ReadOnly)) s.content = file.readAll();
    return s;
}

// Each case in a folder of its own: a copy of the program beside a folder "Raport".
class BatchOutputs : public ::testing::Test {
public:
    std::unique_ptr<QTemporaryDir> dir;
    QString exe;

    void SetUp() override { fresh(); }
    // Runs before each test and again for each row of the tables, so no case sees files left by
    // another. Assigning the new QTemporaryDir destroys the previous one, which removes its
    // folder. Paths taken before the call are no longer valid after it.
    void fresh() {
        notHere = false;
        dir = std::make_unique<QTemporaryDir>();
        test::makeProgramFolder(dir->path());
        exe = dir->filePath("kretos-batch");
        ASSERT_TRUE(QFile::copy(KRETOS_BATCH_EXE, exe));
    }
    QString root() const { return dir->path(); }
    QString path(const QString& name) const { return dir->filePath(name); }
    // Starts the copied program with the case's folder as working directory, so relative names in
    // `args` resolve there. When `stdoutFile` is given, standard output goes to that file and
    // `out` stays empty.
    RunResult run(const QStringList& args, const QString& stdoutFile = {}) {
        QProcess p;
        p.setWorkingDirectory(root());
        // Qt's own notice of a missing runtime folder would be one more message.
        QDir(root()).mkdir("runtime");
        // Qt also warns about a runtime folder that others may enter, so it gets owner permissions
        // alone. Some tests compare standard error with the expected messages exactly, and one
        // extra line would fail them.
        QFile::setPermissions(path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", path("runtime"));
        p.setProcessEnvironment(env);
        if (!stdoutFile.isEmpty()) p.setStandardOutputFile(stdoutFile);
        p.start(exe, args);
        // Gives up after two minutes; the QProcess destructor then kills a program that is still
        // running.
        if (!p.waitForFinished(120000)) return {};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    // A failed ASSERT leaves this helper but not its caller, so a test goes on after a failed
    // write with the failure recorded. The same holds for the other helpers that use ASSERT.
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    void makeProject(const QString& name) {
        // Declared before the App that is given its address, so that it is destroyed after it.
        batch::BatchDialogs dialogs;
        App app(&dialogs);
        ASSERT_EQ(saveProjectFile(app, path(name).toStdString()), SaveResult::Saved);
    }
    // Named pipes, links and a full device are POSIX things: a case that needs one is left
    // out elsewhere.
    bool notHere = false;
    void makeFifo(const QString& name) {
#ifdef Q_OS_WIN
        (void)name;
        notHere = true;
#else
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(name)).constData(), 0644), 0);
#endif
    }
    void makeLink(const QString& target, const QString& name) {
#ifdef Q_OS_WIN
        (void)target, (void)name;
        notHere = true;
#else
        ASSERT_TRUE(QFile::link(path(target), path(name)));
#endif
    }
};

// A report an older run left: a PDF of its own, with its content to recognise.
const QByteArray kOldPdf = "%PDF-1.4\n% an older report\n%%EOF\n";

// Targets a run must leave exactly as they were, with the exit code and the message that say
// why; and, last, targets that are replaced as they always were.
TEST_F(BatchOutputs, OnlyARegularWritableFileOrNothingIsEverReplaced) {
    struct Case {
        const char* name;
        // Called with the fixture after fresh(), so it builds its files in the case's own folder.
        std::function<void(BatchOutputs&)> setUp;
        QStringList args;
        int code;
        const char* message;      // part of standard error
        QStringList untouched;    // paths that must stand as they were
        // This member and the next have defaults, so most rows stop after `untouched`. A row that
        // sets `stdoutFull` has to give an empty `written` list first, because the members are
        // filled in order.
        QStringList written = {}; // paths that must now hold a new report's PDF
        bool stdoutFull = false;  // standard output on a full device
    };
    const Case cases[] = {
        {"a named pipe as the PDF",
         [](auto& t) { t.makeFifo("x.pdf"); },
         {"--report", "x.pdf"},
         4,
         "Nie można zapisać pliku \"x.pdf\": to nie jest zwykły plik.",
         {"x.pdf"}},
        {"a link to a named pipe",
         [](auto& t) {
             // Both the pipe and the link are compared afterwards: the run may neither write
             // through the link nor put a regular file in its place.
             t.makeFifo("fifo");
             t.makeLink("fifo", "link.pdf");
         },
         {"--report", "link.pdf"},
         4,
         "to nie jest zwykły plik",
         {"fifo", "link.pdf"}},
        {"a folder as the PDF",
         [](auto& t) { QDir(t.root()).mkdir("r.pdf"); },
         {"--report", "r.pdf"},
         4,
         "to nie jest zwykły plik",
         {"r.pdf"}},
        {"the project named as the PDF",
         [](auto& t) { t.makeProject("p.krt"); },
         {"--report", "p.krt"},
         4,
         "nie jest dokumentem PDF",
         {"p.krt"}},
        {"the project it is made from",
         [](auto& t) { t.makeProject("p.krt"); },
         {"--report", "p.krt", "p.krt"},
         4,
         "Nie można zapisać pliku \"p.krt\": to plik projektu, z którego powstaje wynik.",
         {"p.krt"}},
        {"a letter that is no PDF",
         [](auto& t) { t.write("list.pdf", "Szanowni Państwo,\n"); },
         {"--report", "list.pdf"},
         4,
         "Nie można zapisać pliku \"list.pdf\": istniejący plik nie jest dokumentem PDF.",
         {"list.pdf"}},
        {"a read-only PDF",
         [](auto& t) {
             t.write("ro.pdf", kOldPdf);
             ASSERT_TRUE(QFile::setPermissions(t.path("ro.pdf"), QFileDevice::ReadOwner |
                                                                     QFileDevice::ReadGroup |
                                                                     QFileDevice::ReadOther));
         },
         {"--report", "ro.pdf"},
         4,
         "plik jest tylko do odczytu",
         {"ro.pdf"}},
        {"the pages' folder is a file",
         [](auto& t) {
             // old.pdf could be replaced on its own, yet it must stay: one refused target stops
             // the writing of all the others.
             t.write("old.pdf", kOldPdf);
             t.write("strony", "notatki");
         },
         {"--report", "old.pdf", "--report-png", "strony"},
         4,
         "to nie jest folder",
         {"old.pdf", "strony"}},
        {"a page that may not be replaced",
         [](auto& t) {
             // Page 2 is the one refused, but page 1 must keep its old content too, and page 3,
             // which did not exist before, must not appear.
             t.write("old.pdf", kOldPdf);
             QDir(t.root()).mkdir("strony");
             t.write("strony/strona-001.png", "stara strona 1");
             t.write("strony/strona-002.png", "stara strona 2");
             QFile::setPermissions(t.path("strony/strona-002.png"), QFileDevice::ReadOwner);
         },
         {"--report", "old.pdf", "--report-png", "strony"},
         4,
         "strona-002.png\": plik jest tylko do odczytu.",
         {"old.pdf", "strony/strona-001.png", "strony/strona-002.png", "strony/strona-003.png"}},
        {"a new pages' folder of a run that fails at the end",
         [](auto&) {},
         {"--report-png", "nowe/strony"},
         4,
         "Nie można zapisać wyniku na standardowe wyjście",
         {"nowe"},
         {},
         true},
        {"the profile picture cannot be written",
         [](auto& t) {
             // The report's target is acceptable and the picture's is not, so this checks that the
             // report is not replaced before the picture's target has been refused.
             t.write("old.pdf", kOldPdf);
             t.makeFifo("profil.png");
         },
         {"--report", "old.pdf", "--profile-png", "profil.png"},
         4,
         "Nie można zapisać pliku \"profil.png\": to nie jest zwykły plik.",
         {"old.pdf", "profil.png"}},
        {"the report cannot be made",
         [](auto& t) {
             // The old picture starts with the PNG signature; the length 8 takes exactly those
             // bytes. What stops the run is the removed nasyp.jpg, with code 3 instead of 4. The
             // old picture must stay and r.pdf must not be created.
             t.write("profil.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + "stary rysunek");
             QFile::remove(t.path("Raport/nasyp.jpg"));
         },
         {"--profile-png", "profil.png", "--report", "r.pdf", "--report-picture", "nasyp"},
         3,
         "Nie można wczytać rysunku \"Raport/nasyp.jpg\"",
         {"profil.png", "r.pdf"}},
        {"standard output is full",
         [](auto& t) { t.write("old.pdf", kOldPdf); },
         {"--report", "old.pdf"},
         4,
         "Nie można zapisać wyniku na standardowe wyjście",
         {"old.pdf"},
         {},
         true},
        {"standard output is full, JSON",
         [](auto&) {},
         {"--format", "json"},
         4,
         "Nie można zapisać wyniku na standardowe wyjście",
         {},
         {},
         true},
        // What may be replaced still is.
        {"an older PDF",
         [](auto& t) { t.write("old.pdf", kOldPdf); },
         {"--report", "old.pdf"},
         0,
         "",
         {},
         {"old.pdf"}},
        {"an empty file made ready for it",
         [](auto& t) { t.write("empty.pdf", ""); },
         {"--report", "empty.pdf"},
         0,
         "",
         {},
         {"empty.pdf"}},
        {"a link to an older PDF",
         [](auto& t) {
             // The new report must arrive in old.pdf, the file the link points to.
             t.write("old.pdf", kOldPdf);
             t.makeLink("old.pdf", "link.pdf");
         },
         {"--report", "link.pdf"},
         0,
         "",
         {},
         {"old.pdf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        c.setUp(*this);
#ifdef Q_OS_WIN
        if (c.stdoutFull) continue;
#endif
        // Must follow setUp, which is what sets the flag; fresh() clears it again for the next
        // row.
        if (notHere) continue;
        std::vector<Snapshot> before;
        // Taken after setUp and before the run, in the order of `untouched`, so the index i below
        // pairs each path with its own earlier state.
        for (const QString& p : c.untouched)
            before.push_back(snapshot(path(p)));
        // Writes to /dev/full fail as if the disk had no space left, so the run reaches its output
        // step and fails there.
        const RunResult r = run(c.args, c.stdoutFull ? QStringLiteral("/dev/full") : QString());
        EXPECT_EQ(r.code, c.code) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        for (qsizetype i = 0; i < c.untouched.size(); ++i)
            EXPECT_TRUE(snapshot(path(c.untouched[i])) == before[size_t(i)])
                << c.untouched[i].toStdString();
        for (const QString& p : c.written) {
            const Snapshot now = snapshot(path(p));
            // The version tells the two reports apart: kOldPdf starts with %PDF-1.4, so a file
            // left as it was fails here.
            EXPECT_TRUE(now.file && now.content.startsWith("%PDF-1.6")) << p.toStdString();
        }
        // Nothing is left behind beside the targets.
        EXPECT_TRUE(QDir(root()).entryList({".kretos-*"}, QDir::Hidden | QDir::Files).isEmpty());
    }
}

// A replaced report keeps the permissions its file had.
TEST_F(BatchOutputs, AReplacedReportKeepsItsPermissions) {
    write("old.pdf", kOldPdf);
    // Others get no access. Under the common umask 022 a newly created file would be readable by
    // them, so a replacement that did not carry the permissions over would show.
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path("old.pdf"), mode));
    ASSERT_EQ(run({"--report", "old.pdf"}).code, 0);
    // In Qt's flags each hexadecimal digit is one class: owner, user, group, other. The mask drops
    // the second digit, which tells what the current user may do and which Qt adds when reading;
    // `mode` is 0x6040 and has no such bits.
    const auto ownerGroupOther = QFileDevice::Permissions(0x7077);
    EXPECT_EQ(QFileInfo(path("old.pdf")).permissions() & ownerGroupOther, mode);
    // Without this a run that replaced nothing would pass the permissions check as well.
    EXPECT_NE(snapshot(path("old.pdf")).content, kOldPdf);
}

// After a run the pages' folder holds exactly the new report's pages; nothing else in it is
// touched.
TEST_F(BatchOutputs, OlderPagesBeyondTheNewReportAreRemoved) {
    QDir(root()).mkdir("strony");
    // The number is padded to three digits, giving strona-001.png to strona-020.png.
    for (int i = 1; i <= 20; ++i)
        write(QStringLiteral("strony/strona-%1.png").arg(i, 3, 10, QLatin1Char('0')), "stara");
    // Near misses of the page pattern: one digit, four digits, a further suffix, letters in place
    // of digits. Removal by a looser pattern such as strona-* would take them.
    const QStringList others = {"strona-1.png", "strona-0021.png", "strona-021.png.bak",
                                "notatki.txt", "strona-abc.png"};
    for (const QString& name : others)
        write("strony/" + name, "cudze");
    QDir(root()).mkpath("strony/strona-030.png"); // a folder of that name stays too

    const RunResult r = run({"--report-png", "strony", "--report-sections", "dane"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // QDir::Files keeps the folder strona-030.png out of the list although its name matches.
    QStringList pages = QDir(path("strony")).entryList({"strona-[0-9][0-9][0-9].png"}, QDir::Files);
    ASSERT_GE(pages.size(), 2);
    // The new report must have fewer pages than the 20 old ones, or there would be nothing left
    // over to remove and the test would prove nothing.
    ASSERT_LT(pages.size(), 20);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Names padded to three digits sort in page order, so index 0 must be strona-001.png; a
        // gap in the numbering fails here.
        EXPECT_EQ(pages[i], QStringLiteral("strona-%1.png").arg(i + 1, 3, 10, QLatin1Char('0')));
        // The old pages hold "stara", so the PNG signature shows that each remaining page was
        // written by this run.
        EXPECT_TRUE(snapshot(path("strony/" + pages[i])).content.startsWith("\x89PNG"));
    }
    for (const QString& name : others)
        EXPECT_EQ(snapshot(path("strony/" + name)).content, QByteArray("cudze"))
            << name.toStdString();
    EXPECT_TRUE(QFileInfo(path("strony/strona-030.png")).isDir());
}

// Pictures that do not decode whole stop the report as a missing one does; a template that
// exists and cannot be used gives a warning naming it and why, and the built-in layout.
TEST_F(BatchOutputs, DamagedPicturesStopTheReportAndBrokenTemplatesAreNamed) {
    const auto cutToHalf = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.resize(file.size() / 2));
    };
    const auto editTemplate = [](const QString& path,
                                 const std::function<QByteArray(QByteArray)>& edit) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The whole text is read before the file is cut to nothing. resize(0) also moves the
        // position back to the start, so the write that follows leaves no gap.
        const QByteArray text = edit(file.readAll());
        file.resize(0);
        file.write(text);
    };
    // The shipped template with texts that name one long variable many times, in the band
    // `band` (found by this attribute): far beyond any report once filled in.
    const auto longVariableIn = [](const QByteArray& band) {
        // `band` is captured by value because the returned function outlives the reference passed
        // in.
        return [band](QByteArray xml) {
            // Finds the '>' that ends the band's opening tag, the first one after its attribute.
            qsizetype at = xml.indexOf('>', xml.indexOf(band));
            // The text itself is 5000 × 14 = 70,000 characters. Filled in, the variable of 90,000
            // characters appears 5000 times, which makes 450,000,000, far over the limit of
            // 8,000,000 that the message names.
            QByteArray text = "<text left=\"0\" top=\"0\" width=\"600\" height=\"20\" "
                              "expressions=\"[,]\">" +
                              QByteArray("[Dlugi][PAGE#]").repeated(5000) + "</text>\n";
            // In a self-closed tag the slash stands just before `at`. Stepping back and removing
            // it leaves `at` on the '>' again: with '/' at 5 and '>' at 6, both the new '>' and
            // `at` are at 5.
            if (xml[at - 1] == '/') { // an empty band: opened and closed around the text
                xml.remove(--at, 1);
                text += "</band>";
            }
            xml.insert(at + 1, text);
            // Searched for after the insertion above, which has moved the closing tag. The
            // variable goes in just before it.
            const qsizetype end = xml.lastIndexOf("</kretos-report>");
            return xml.insert(end, "<variable name=\"Dlugi\">" + QByteArray("x").repeated(90000) +
                                       "</variable>\n");
        };
    };
    struct Case {
        const char* name;
        std::function<void(const QString& raport)> damage;
        int code;
        const char* message; // empty: no message at all
    };
    const Case cases[] = {
        {"a JPEG cut to half its size", [&](const QString& r) { cutToHalf(r + "/plaski.jpg"); }, 3,
         "Nie można wczytać rysunku \"Raport/plaski.jpg\""},
        {"a method page cut short",
         [&](const QString& r) {
             // Ten bytes are enough: the picture's start is intact and still the report must stop.
             QFile file(r + "/metodyka3.jpg");
             ASSERT_TRUE(file.resize(file.size() - 10));
         },
         3, "Nie można wczytać rysunku \"Raport/metodyka3.jpg\""},
        {"a PNG cut to half its size",
         [&](const QString& r) {
             // The picture is fully loaded before save() overwrites its own file. The explicit
             // format writes PNG data despite the .jpg name, so the program still finds the file
             // where it looks.
             ASSERT_TRUE(QImage(r + "/plaski.jpg").save(r + "/plaski.jpg", "PNG"));
             cutToHalf(r + "/plaski.jpg");
         },
         3, "Nie można wczytać rysunku \"Raport/plaski.jpg\""},
        {"a whole PNG under the JPEG's name",
         [&](const QString& r) {
             ASSERT_TRUE(QImage(r + "/plaski.jpg").save(r + "/plaski.jpg", "PNG"));
         },
         0, ""},
        {"a PNG with a damaged note: the decoder's warning is a message",
         [&](const QString& r) {
             // The note is a chunk of thirteen bytes (a length of 5, the type tEXt, five bytes of
             // data) followed by four zero bytes where the checksum belongs. The explicit length
             // 13 is needed because the literal contains null bytes.
             QByteArray png;
             QBuffer buffer(&png);
             buffer.open(QIODevice::WriteOnly);
             ASSERT_TRUE(QImage(r + "/plaski.jpg").save(&buffer, "PNG"));
             // A text chunk with a wrong checksum before the end: the picture is whole.
             const QByteArray note = QByteArray("\0\0\0\x05tEXta\0bcd", 13) + QByteArray(4, '\0');
             // Steps back four bytes from the name IEND over that chunk's length field, so the
             // note lands between two chunks and splits neither.
             png.insert(png.lastIndexOf("IEND") - 4, note);
             QFile file(r + "/plaski.jpg");
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(png);
         },
         0, "libpng warning: tEXt: CRC error"},
        {"no template", [&](const QString& r) { QFile::remove(r + "/Raport.fr3"); }, 0, ""},
        {"a template cut short", [&](const QString& r) { cutToHalf(r + "/Raport.fr3"); }, 0,
         "Raport.fr3\" nie można użyć: plik jest niepełny"},
        {"a template that is no XML",
         [&](const QString& r) { editTemplate(r + "/Raport.fr3", [](auto) { return "Raport"; }); },
         0, "Raport.fr3\" nie można użyć: to nie jest poprawny XML"},
        {"a template without MasterData1",
         [&](const QString& r) {
             // Renaming the band leaves the XML well formed, so what is reported is the missing
             // data band and not a syntax error.
             editTemplate(r + "/Raport.fr3",
                          [](QByteArray x) { return x.replace("MasterData1", "Dane"); });
         },
         0, "Raport.fr3\" nie można użyć: brak pasma danych „MasterData1”"},
        {"a template with a value out of bounds",
         [&](const QString& r) {
             editTemplate(r + "/Raport.fr3", [](QByteArray x) {
                 return x.replace("kind=\"page-header\"", "kind=\"naglowek\"");
             });
         },
         0, "Raport.fr3\" nie można użyć: zła wartość atrybutu „kind” elementu „band” (wiersz"},
        {"a page header that grows beyond bounds",
         [&](const QString& r) {
             editTemplate(r + "/Raport.fr3", longVariableIn("kind=\"page-header\""));
         },
         0,
         "Raport.fr3\" nie można użyć: jego teksty po wstawieniu zmiennych i numerów stron "
         "przekraczają 8000000 znaków"},
        {"a data band that grows beyond bounds",
         [&](const QString& r) {
             editTemplate(r + "/Raport.fr3", longVariableIn("name=\"MasterData1\""));
         },
         0, "przekraczają 8000000 znaków"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Must come after fresh(), which puts an undamaged "Raport" in place for each row.
        c.damage(path("Raport"));
        const RunResult r = run({"--report", "r.pdf", "--format", "json"});
        EXPECT_EQ(r.code, c.code) << r.err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
        EXPECT_EQ(json["kod_wyjscia"].toInt(), c.code);
        // Each message must be one line of standard error, in the same order: "a" and "b" have to
        // appear there as "a\nb\n".
        QStringList messages;
        for (const QJsonValue& m : json["komunikaty"].toArray())
            messages << m.toString();
        // Standard error and the JSON carry the same messages, the warning among them.
        EXPECT_EQ(messages.join('\n') + (messages.isEmpty() ? "" : "\n"), r.err);
        if (*c.message) {
            EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        } else {
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        }
        // The PDF exists exactly when the run succeeds, so a damaged picture leaves no partial
        // report behind.
        EXPECT_EQ(QFileInfo::exists(path("r.pdf")), c.code == 0);
        // Chosen by the expected message, so the last row, whose message does not name the file,
        // skips these two checks.
        if (c.code == 0 && QString::fromUtf8(c.message).contains("Raport.fr3")) {
            // The built-in layout's report: the run still succeeds and says where it came from.
            EXPECT_TRUE(r.err.contains("Raport powstał według układu wbudowanego."));
            // The key must be present with the value null: for a missing key Qt returns an
            // undefined value, whose isNull() is false.
            EXPECT_TRUE(json["przyczyna_zakonczenia"].isNull());
        }
    }
}

} // namespace
} // namespace kretos::report
