#include "report_fonts.h"

#include <QImage>

#include "bundled_fonts.h"

namespace kretos::report {

void ensureReportFonts() {
    useBundledFonts();
}

const QPaintDevice* designDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780); // 96.01 dpi, which Qt rounds to 96
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return &device;
}

QFont designFont(const QString& family, double px, bool bold, bool italic) {
    QFont font(family);
    // Against the 96-dpi device a point is 96/72 pixels, so this gives exactly `px` pixels
    // (QFont's own pixel size takes whole pixels only).
    font.setPointSizeF(px * 72.0 / 96.0);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

} // namespace kretos::report
