// Every kind of file the program writes, onto every kind of thing that can stand at its name:
// one rule for what may be replaced, whichever output writes it. Run as root too, where the
// system itself would let a read-only file be replaced.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "canvas_painter.h"
#include "output_files.h"
#include "project/project_writer.h"
#include "report_fixture.h"
#include "report_generation.h"
#include "report_output.h"
#include "sensitivity/sensitivity.h"
#include "sensitivity/sensitivity_pictures.h"

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace kretos::report {
namespace {

// What an output said: written, or the message (or reason) it gave.
struct Outcome {
    bool written = false;
    QString said;
};

Outcome fromError(const platform::FileError& error) {
    return {!error, QString::fromStdString(error.reason())};
}
Outcome fromMessage(const std::optional<QString>& message) {
    return {!message, message.value_or(QString())};
}

// The first bytes each output's file begins with.
struct OutputKind {
    const char* name;
    QString fileName; // the target, in the case's folder
    QByteArray begins;
    std::function<Outcome(const QString& dir)> write;
};

enum class Target { Missing, Regular, ReadOnly, Folder, Fifo, LinkToRegular, LinkToFifo };

struct TargetKind {
    const char* name;
    Target target;
    bool replaced;      // the output's file takes the place (a link's target for a link)
    const char* reason; // else: the reason given
};

const TargetKind kTargets[] = {
    {"missing", Target::Missing, true, ""},
    {"regular file", Target::Regular, true, ""},
    {"read-only file", Target::ReadOnly, false, "plik jest tylko do odczytu"},
    {"folder", Target::Folder, false, "to nie jest zwykły plik"},
    {"named pipe", Target::Fifo, false, "to nie jest zwykły plik"},
    {"link to a regular file", Target::LinkToRegular, true, ""},
    {"link to a named pipe", Target::LinkToFifo, false, "to nie jest zwykły plik"},
};

// An older file each output may replace (a PDF for the report, which replaces nothing else).
const QByteArray kOld = "%PDF-1.4\n% an older file\n%%EOF\n";

class OutputTargets : public test::ComputedReport {
protected:
    QTemporaryDir work;
    ReportDocument doc;
    SensitivityResult sensitivity;
    Canvas profile, chart;

    void SetUp() override {
        test::ComputedReport::SetUp();
        doc = generateReport(app, dir.path());
        ASSERT_GT(doc.pageCount(), 0);
        sensitivity = computeSensitivity(app, app.sensitivity);
        ASSERT_TRUE(sensitivity.error.empty());
        profile = app.image1;
        chart = sensitivityChart(sensitivity, 0, app.fmt, 800, 480);
    }

    std::vector<OutputKind> outputs() {
        return {
            {"project", "p.krt", QByteArray::fromStdString(projectText(collectProject(app))),
             [this](const QString& d) {
                 platform::FileError why;
                 const auto path = QDir(d).filePath("p.krt").toStdString();
                 saveProjectFile(app, path, nullptr, &why);
                 return fromError(why);
             }},
            {"report PDF", "r.pdf", "%PDF-1.6",
             [this](const QString& d) {
                 return fromMessage(writePdfFile(doc, QDir(d).filePath("r.pdf")));
             }},
            {"report page PNG", pngPageName(0), "\x89PNG",
             [this](const QString& d) { return fromMessage(writePngPages(doc, d, 30)); }},
            {"profile PNG", "profil.png", "\x89PNG",
             [this](const QString& d) {
                 return fromError(
                     render::writeCanvasPngFile(profile, QDir(d).filePath("profil.png")));
             }},
            {"sensitivity CSV", "t.csv", "\xEF\xBB\xBF",
             [this](const QString& d) {
                 const QByteArray csv =
                     QByteArray::fromStdString(sensitivityCsv(sensitivity, app.fmt));
                 return fromError(render::writeFile(QDir(d).filePath("t.csv"), csv));
             }},
            {"sensitivity chart PNG", "wykres.png", "\x89PNG",
             [this](const QString& d) {
                 return fromError(
                     render::writeCanvasPngFile(chart, QDir(d).filePath("wykres.png"), 2.0));
             }},
        };
    }
};

// The content of a regular file (a pipe is never opened: that would wait for a writer).
QByteArray contentOf(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Makes `kind` at `path` (the other file of a link beside it). False where the system has no
// such thing.
bool make(Target kind, const QString& path) {
    const QString other = path + ".ziel";
    switch (kind) {
    case Target::Missing:
        return true;
    case Target::Regular:
        writeBytes(path, kOld);
        return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadGroup);
    case Target::ReadOnly:
        writeBytes(path, kOld);
        return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                               QFileDevice::ReadOther);
    case Target::Folder:
        return QDir().mkdir(path);
    case Target::LinkToRegular:
        writeBytes(other, kOld);
        return QFile::link(other, path);
#ifdef Q_OS_WIN
    case Target::Fifo:
    case Target::LinkToFifo:
        return false;
#else
    case Target::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    case Target::LinkToFifo:
        return ::mkfifo(QFile::encodeName(other).constData(), 0644) == 0 &&
               QFile::link(other, path);
#endif
    }
    return false;
}

TEST_F(OutputTargets, EveryOutputReplacesOnlyARegularFileItsOwnerMayWrite) {
    int n = 0;
    for (const OutputKind& output : outputs()) {
        for (const TargetKind& target : kTargets) {
            SCOPED_TRACE(std::string(output.name) + " onto a " + target.name);
            const QString folder = work.filePath(QString::number(++n));
            ASSERT_TRUE(QDir().mkdir(folder));
            const QString path = QDir(folder).filePath(output.fileName);
            if (!make(target.target, path)) continue;
            const QFileInfo before(path);
            const bool wasLink = before.isSymLink(), wasDir = before.isDir();
            const auto permissions = before.permissions();
            const QByteArray oldContent = contentOf(path);

            const Outcome outcome = output.write(folder);

            EXPECT_EQ(outcome.written, target.replaced) << outcome.said.toStdString();
            const QFileInfo after(path);
            EXPECT_EQ(after.isSymLink(), wasLink) << "a link stays a link";
            if (target.replaced) {
                EXPECT_TRUE(contentOf(path).startsWith(output.begins));
                // The replaced file keeps its permissions.
                if (target.target == Target::Regular) {
                    EXPECT_EQ(after.permissions() & QFileDevice::Permissions(0x7077),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ReadGroup);
                }
            } else {
                EXPECT_TRUE(outcome.said.contains(QString::fromUtf8(target.reason)))
                    << outcome.said.toStdString();
                EXPECT_EQ(after.isDir(), wasDir);
                EXPECT_EQ(after.permissions(), permissions);
                EXPECT_EQ(contentOf(path), oldContent);
            }
            // Nothing is left beside the target.
            EXPECT_TRUE(
                QDir(folder).entryList({".kretos-*"}, QDir::Hidden | QDir::Files).isEmpty());
        }
    }
}

// Why a write failed is carried from the system to the message.
TEST_F(OutputTargets, AFailureSaysWhy) {
    // A folder that does not exist: the system's own reason, not a bare "cannot save".
    const QString missing = work.filePath("brak/t.csv");
    const platform::FileError error = render::writeFile(missing, "x");
    ASSERT_TRUE(error);
    EXPECT_EQ(error.cause, platform::FileError::Cause::System);
    EXPECT_NE(error.code, 0);
    EXPECT_FALSE(error.reason().empty());
    const QString message = render::cannotSave(missing, error);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Nie można zapisać pliku \"") +
                                   QDir::toNativeSeparators(missing) + "\": "))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QString::fromStdString(error.reason()) + "."));
    EXPECT_FALSE(message.endsWith("..")) << "the system's full stop is not doubled";

    // The program's own reasons.
    struct Case {
        platform::FileError error;
        const char* message;
    };
    const Case cases[] = {
        {{platform::FileError::Cause::InUse, 32},
         "Nie można zapisać pliku \"raport.pdf\": plik jest otwarty w innym programie."},
        {{platform::FileError::Cause::ReadOnly},
         "Nie można zapisać pliku \"raport.pdf\": plik jest tylko do odczytu."},
        {platform::FileError::refused("istniejący plik nie jest dokumentem PDF"),
         "Nie można zapisać pliku \"raport.pdf\": istniejący plik nie jest dokumentem PDF."},
        {{platform::FileError::Cause::System, 28, "No space left on device"},
         "Nie można zapisać pliku \"raport.pdf\": No space left on device."},
        {{platform::FileError::Cause::System, 5, "Odmowa dostępu.\r\n"},
         "Nie można zapisać pliku \"raport.pdf\": Odmowa dostępu."},
        {{platform::FileError::Cause::Unknown}, "Nie można zapisać pliku \"raport.pdf\"."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(render::cannotSave("raport.pdf", c.error), QString::fromUtf8(c.message));
}

} // namespace
} // namespace kretos::report
