#pragma once
// What the report tests build for themselves: pictures drawn and saved as JPEG, a program
// folder with the shipped template, and objects of the two program styles.
#include <gtest/gtest.h>

#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <string>

#include "app/app.h"
#include "batch_run.h"
#include "report/report_objects.h"

namespace kretos::report::test {

// A picture with a frame, a diagonal and a caption, saved as JPEG; false when it cannot be.
bool writePicture(const QString& path, QSize size, const QString& caption);

// `dir`/Raport with the template of the source tree and the eight pictures of a report.
void makeProgramFolder(const QString& dir);

// A body text (Arial 10 pt, fixed width, centred in the band) and a title.
ReportObject bodyText(const std::string& name, double top, double height, const std::string& text);
ReportObject titleText(const std::string& name, double top, const std::string& text);
ReportObject picture(const std::string& name, double top, double width, double height,
                     const std::string& file);

// `count` lines "Wiersz 1", "Wiersz 2" ... joined by '\n'.
std::string numberedLines(int count);

QString outputPath(const QString& name);

// A program folder in a temporary directory and the initial texts computed as kretos-batch
// computes them (decimal comma, picture 814 pixels wide): everything a report needs.
class ComputedReport : public ::testing::Test {
protected:
    QTemporaryDir dir;
    batch::BatchDialogs dialogs;
    App app{&dialogs};
    void SetUp() override;
};

} // namespace kretos::report::test
