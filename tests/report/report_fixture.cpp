/*
 * Fills a program folder with the shipped template and drawn pictures, then computes an App, so
 * that a test body can go straight to generating a report. ComputedReport::SetUp ties these steps
 * together: makeProgramFolder calls writePicture for each picture, and the computation runs last.
 * The object builders stand apart from this path and return plain ReportObject values without
 * touching the disk.
 */
#include "report_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "app/picture_layout.h"
#include "report_fonts.h"

namespace kretos::report::test {

bool writePicture(const QString& path, QSize size, const QString& caption) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(235, 242, 250));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 120), 6));
    // The 6-pixel pen reaches 3 pixels to either side of its path, so the rectangle is inset to
    // keep the frame's full thickness inside the image.
    p.drawRect(image.rect().adjusted(3, 3, -4, -4));
    p.drawLine(QPoint(0, size.height()), QPoint(size.width(), 0));
    p.setFont(designFont(QStringLiteral("Arial"), size.height() / 12.0, true));
    p.drawText(image.rect(), Qt::AlignCenter, caption);
    // Painting ends before the image is saved, and the folder is made first because QImage::save
    // creates none.
    p.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path, "JPEG", 90);
}

void makeProgramFolder(const QString& dir) {
    const QString raport = QDir(dir).filePath(QStringLiteral("Raport"));
    QDir().mkpath(raport);
    QFile::copy(QStringLiteral(KRETOS_SOURCE_DIR "/resources/Raport/Raport.fr3"),
                raport + QStringLiteral("/Raport.fr3"));
    // Sizes of the pictures as a scanner or a drawing program gives them (about 150 dpi).
    const struct {
        const char* name;
        QSize size;
    } pictures[] = {{"plaski", {984, 476}},     {"nasyp", {984, 476}},
                    {"ciek", {984, 476}},       {"metodyka1", {731, 1251}},
                    {"metodyka2", {684, 1336}}, {"metodyka3", {809, 1503}},
                    {"metodyka4", {946, 1382}}, {"metodyka5", {895, 1134}}};
    for (const auto& p : pictures)
        writePicture(raport + QStringLiteral("/%1.jpg").arg(QLatin1String(p.name)), p.size,
                     QString::fromLatin1(p.name));
}

ReportObject bodyText(const std::string& name, double top, double height, const std::string& text) {
    ReportObject o;
    o.kind = ReportObject::Text;
    o.name = name;
    o.left = 10;
    o.top = top;
    o.width = 630;
    o.height = height;
    o.style = ReportObject::Style::Body;
    o.fontPoints = 10;
    o.centredInBand = true;
    o.text = text;
    return o;
}

// Starts from bodyText, so left 10, width 630 and the centring in the band carry over; a change
// there moves the titles too.
ReportObject titleText(const std::string& name, double top, const std::string& text) {
    ReportObject o = bodyText(name, top, 65, text);
    o.style = ReportObject::Style::Title;
    o.fontPoints = 14;
    o.lineSpacing = 3;
    o.autoWidth = true;
    o.hAlign = ReportObject::HAlign::Center;
    return o;
}

ReportObject picture(const std::string& name, double top, double width, double height,
                     const std::string& file) {
    ReportObject o;
    o.kind = ReportObject::Picture;
    o.name = name;
    o.top = top;
    o.width = width;
    o.height = height;
    o.pictureFile = file;
    return o;
}

// The break goes before each line but the first, so none trails: 2 gives "Wiersz 1\nWiersz 2", and
// 0 gives an empty text.
std::string numberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) text += '\n';
        text += "Wiersz " + std::to_string(i);
    }
    return text;
}

QString outputPath(const QString& name) {
    return QStringLiteral(KRETOS_REPORT_TEST_OUTPUT "/") + name;
}

// A value returned by computeEverything counts as failure; the fatal assertion then keeps the test
// body from running on an App without results.
void ComputedReport::SetUp() {
    makeProgramFolder(dir.path());
    app.fmt = batch::separatorsFor(',');
    setDrawingWidth(app, 814);
    ASSERT_FALSE(batch::computeEverything(app, nullptr).has_value());
}

} // namespace kretos::report::test
