// Checks the built report pictures: each file exists, decodes as a JPEG and has exactly its
// report object's size at three times.
//
//   kretos_check_report_pictures <Raport folder>

#include "picture_list.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace kretos::pictures;
    if (argc != 2) {
        std::fprintf(stderr, "usage: kretos_check_report_pictures <Raport folder>\n");
        return 2;
    }
    int failures = 0;
    for (const PictureFile& f : kPictureFiles) {
        const QString path = QString::fromLocal8Bit(argv[1]) + u'/' + QLatin1String(f.name);
        QImageReader reader(path);
        const QByteArray format = reader.format();
        const QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "%s: cannot be read (%s)\n", f.name,
                         qPrintable(reader.errorString()));
            ++failures;
            continue;
        }
        if (format != "jpeg") {
            std::fprintf(stderr, "%s: is %s, not a JPEG\n", f.name, format.constData());
            ++failures;
        }
        if (image.width() != f.width * kPrintScale || image.height() != f.height * kPrintScale) {
            std::fprintf(stderr, "%s: %d x %d, expected %d x %d\n", f.name, image.width(),
                         image.height(), f.width * kPrintScale, f.height * kPrintScale);
            ++failures;
        }
        // A blank page would pass the size test: a drawn page has dark ink on a white ground.
        int dark = 0;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                if (qGray(image.pixel(x, y)) < 100) ++dark;
        if (dark < 200 || qGray(image.pixel(2, 2)) < 240) {
            std::fprintf(stderr, "%s: not a drawing on a white ground (%d dark samples)\n", f.name,
                         dark);
            ++failures;
        }
    }
    if (failures == 0) std::printf("%zu pictures checked\n", kPictureFiles.size());
    return failures == 0 ? 0 : 1;
}
