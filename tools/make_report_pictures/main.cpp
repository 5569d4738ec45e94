// Draws the report's pictures at build time:
//
//   kretos_make_report_pictures <Raport folder>
//
// writes plaski.jpg, nasyp.jpg, ciek.jpg and metodyka1.jpg to metodyka5.jpg, each at three
// times the size of its report object, as JPEG of quality 95. Exits with a non-zero status (and
// a message) when a page's text does not fit its page or a file cannot be written.

#include "formula.h"
#include "page_writer.h"
#include "picture_list.h"
#include "pictures.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <functional>

namespace kretos::pictures {

QString plNum(double value) {
    QString s = QString::number(value, 'g', 15);
    s.replace(u'-', QChar(0x2212));
    return s.replace(u'.', u',');
}

} // namespace kretos::pictures

namespace {

using namespace kretos::pictures;

int fail(const QString& message) {
    std::fprintf(stderr, "kretos_make_report_pictures: %s\n", qPrintable(message));
    return 1;
}

// A white picture of the object's size at print scale, painted in design pixels.
QImage blank(const PictureFile& f) {
    QImage image(f.width * kPrintScale, f.height * kPrintScale, QImage::Format_RGB32);
    // 96 dpi: fonts are sized in points of that device and then scaled with the painter.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

struct Page {
    PageStyle style;
    std::function<void(PageWriter&)> draw;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    const QStringList args = app.arguments();
    if (args.size() != 2) return fail(QStringLiteral("usage: kretos_make_report_pictures <dir>"));
    const QString dir = args[1];

    const std::function<void(QPainter&)> sketches[] = {drawFlatSite, drawEmbankmentSite,
                                                       drawWaterSite};
    // Each page's text as large as its object allows (at least 10 px, about 2.6 mm printed).
    auto style = [](double body) { return PageStyle{body, body + 1, body + 2.5}; };
    const Page pages[] = {{style(12), methodologyGeometry},
                          {style(11), methodologyPullForce},
                          {style(11.5), methodologyBending},
                          {style(11.5), methodologyInstallation},
                          {style(11.5), methodologyOperating}};

    int failures = 0;
    for (size_t i = 0; i < kPictureFiles.size(); ++i) {
        const PictureFile& f = kPictureFiles[i];
        QImage image = blank(f);
        QStringList problems;
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.scale(kPrintScale, kPrintScale);
            if (i < 3) {
                sketches[i](p);
            } else {
                PageWriter writer(p, QSizeF(f.width, f.height), pages[i - 3].style);
                pages[i - 3].draw(writer);
                problems = writer.problems();
            }
        }
        for (const QString& problem : problems)
            fail(QString::fromLatin1(f.name) + QStringLiteral(": ") + problem);
        if (!problems.isEmpty()) ++failures;
        const QString path = dir + u'/' + QLatin1String(f.name);
        if (!image.save(path, "JPEG", kJpegQuality))
            return fail(QStringLiteral("cannot write ") + path);
    }
    return failures == 0 ? 0 : 1;
}
