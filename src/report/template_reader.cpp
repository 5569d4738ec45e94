#include "template_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <cmath>

namespace kretos::report {
namespace {

using namespace Qt::StringLiterals;

// Thrown inside the reader only: the template is refused.
struct Refused {};

// Bounds of the values, in their units (mm or px).
constexpr double kMinPageMm = 10, kMaxPageMm = 2000, kMaxMarginMm = 500;
constexpr double kMaxCoordinate = 10000, kMaxBandHeight = 5000, kMinBodyPx = 100;
constexpr double kMinFontPx = 1, kMaxFontPx = 500, kMaxLineSpacing = 500, kMaxLineWidth = 50;

class Reader {
public:
    explicit Reader(const QByteArray& xml) : xml_(xml) {}

    ReportTemplate read() {
        if (!xml_.readNextStartElement() || xml_.name() != u"kretos-report") throw Refused{};
        ReportTemplate t;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"page") {
                t.page = readPage();
            } else if (xml_.name() == u"band") {
                if (static_cast<int>(t.bands.size()) >= kMaxBands) throw Refused{};
                t.bands.push_back(readBand());
            } else if (xml_.name() == u"variable") {
                if (static_cast<int>(t.variables.size()) >= kMaxVariables) throw Refused{};
                const QString name = attr("name"_L1);
                const QString text = readText();
                if (name.isEmpty()) throw Refused{};
                t.variables.emplace_back(name, text);
            } else {
                xml_.skipCurrentElement();
            }
        }
        if (xml_.hasError()) throw Refused{};
        check(t);
        return t;
    }

private:
    QString attr(QLatin1StringView name) const { return xml_.attributes().value(name).toString(); }

    double number(QLatin1StringView name, double fallback, double lo, double hi) const {
        if (!xml_.attributes().hasAttribute(name)) return fallback;
        bool ok = false;
        const double v = xml_.attributes().value(name).toDouble(&ok);
        if (!ok || !std::isfinite(v) || v < lo || v > hi) throw Refused{};
        return v;
    }

    bool flag(QLatin1StringView name, bool fallback) const {
        if (!xml_.attributes().hasAttribute(name)) return fallback;
        const QStringView v = xml_.attributes().value(name);
        if (v == u"true" || v == u"yes" || v == u"1") return true;
        if (v == u"false" || v == u"no" || v == u"0") return false;
        throw Refused{};
    }

    QColor color(QColor fallback) const {
        if (!xml_.attributes().hasAttribute("color"_L1)) return fallback;
        const QColor c = QColor::fromString(xml_.attributes().value("color"_L1));
        if (!c.isValid()) throw Refused{};
        return c;
    }

    // The element's text; child elements are skipped.
    QString readText() {
        const QString text = xml_.readElementText(QXmlStreamReader::SkipChildElements);
        if (xml_.hasError() || text.size() > kMaxTemplateTextChars) throw Refused{};
        return text;
    }

    PageSetup readPage() {
        PageSetup p;
        p.widthMm = number("width"_L1, 210, kMinPageMm, kMaxPageMm);
        p.heightMm = number("height"_L1, 297, kMinPageMm, kMaxPageMm);
        const QString orientation = attr("orientation"_L1);
        if (orientation == u"landscape" && p.widthMm < p.heightMm) std::swap(p.widthMm, p.heightMm);
        if (orientation == u"portrait" && p.widthMm > p.heightMm) std::swap(p.widthMm, p.heightMm);
        p.leftMm = number("left-margin"_L1, 0, 0, kMaxMarginMm);
        p.rightMm = number("right-margin"_L1, 0, 0, kMaxMarginMm);
        p.topMm = number("top-margin"_L1, 0, 0, kMaxMarginMm);
        p.bottomMm = number("bottom-margin"_L1, 0, 0, kMaxMarginMm);
        p.mirrorMargins = flag("mirror-margins"_L1, false);
        xml_.skipCurrentElement();
        return p;
    }

    void geometry(double& left, double& top, double& width, double& height) const {
        left = number("left"_L1, 0, -kMaxCoordinate, kMaxCoordinate);
        top = number("top"_L1, 0, -kMaxCoordinate, kMaxCoordinate);
        width = number("width"_L1, 0, 0, kMaxCoordinate);
        height = number("height"_L1, 0, 0, kMaxCoordinate);
    }

    Band readBand() {
        Band b;
        const QString kind = attr("kind"_L1);
        if (kind == u"page-header")
            b.kind = BandKind::PageHeader;
        else if (kind == u"master-data")
            b.kind = BandKind::MasterData;
        else if (kind == u"page-footer")
            b.kind = BandKind::PageFooter;
        else
            throw Refused{};
        b.name = attr("name"_L1);
        b.height = number("height"_L1, 0, 0, kMaxBandHeight);
        while (xml_.readNextStartElement()) {
            if (static_cast<int>(b.objects.size()) >= kMaxObjectsPerBand) throw Refused{};
            if (xml_.name() == u"text")
                b.objects.push_back(readTextObject());
            else if (xml_.name() == u"picture")
                b.objects.push_back(readPicture());
            else if (xml_.name() == u"line")
                b.objects.push_back(readLine());
            else
                xml_.skipCurrentElement();
        }
        return b;
    }

    TextObject readTextObject() {
        TextObject t;
        t.name = attr("name"_L1);
        geometry(t.left, t.top, t.width, t.height);
        if (xml_.attributes().hasAttribute("font"_L1)) t.fontFamily = attr("font"_L1);
        if (xml_.attributes().hasAttribute("font-pt"_L1))
            t.fontPx = number("font-pt"_L1, 10, kMinFontPx * 0.75, kMaxFontPx * 0.75) * 96 / 72;
        t.fontPx = number("font-px"_L1, t.fontPx, kMinFontPx, kMaxFontPx);
        t.bold = flag("bold"_L1, false);
        t.italic = flag("italic"_L1, false);
        t.color = color(Qt::black);
        t.lineSpacing = number("line-spacing"_L1, 0, 0, kMaxLineSpacing);
        t.autoWidth = flag("auto-width"_L1, false);
        t.centredInBand = flag("centre-in-band"_L1, false);
        const QString h = attr("halign"_L1);
        t.hAlign = h == u"center" ? HAlign::Center : h == u"right" ? HAlign::Right : HAlign::Left;
        const QString v = attr("valign"_L1);
        t.vAlign = v == u"center" ? VAlign::Center : v == u"bottom" ? VAlign::Bottom : VAlign::Top;
        t.wordWrap = flag("word-wrap"_L1, true);
        const QString delimiters = attr("expressions"_L1); // "[,]"
        if (!delimiters.isEmpty()) {
            const qsizetype comma = delimiters.indexOf(u',');
            if (comma <= 0 || comma == delimiters.size() - 1) throw Refused{};
            t.exprOpen = delimiters.left(comma);
            t.exprClose = delimiters.mid(comma + 1);
        }
        t.text = readText();
        return t;
    }

    PictureObject readPicture() {
        PictureObject p;
        p.name = attr("name"_L1);
        geometry(p.left, p.top, p.width, p.height);
        p.file = attr("file"_L1);
        p.centred = flag("centred"_L1, false);
        p.stretched = flag("stretched"_L1, true);
        p.keepAspect = flag("keep-aspect"_L1, true);
        xml_.skipCurrentElement();
        return p;
    }

    LineObject readLine() {
        LineObject l;
        l.name = attr("name"_L1);
        geometry(l.left, l.top, l.width, l.height);
        l.color = color(Qt::black);
        l.lineWidth = number("line-width"_L1, 1, 0, kMaxLineWidth);
        const QString style = attr("style"_L1);
        l.isDouble = style == u"double";
        xml_.skipCurrentElement();
        return l;
    }

    static void check(const ReportTemplate& t) {
        const PageSetup& p = t.page;
        const double printableW = (p.widthMm - p.leftMm - p.rightMm) * kPxPerMm;
        const double printableH = (p.heightMm - p.topMm - p.bottomMm) * kPxPerMm;
        const Band* header = t.band(BandKind::PageHeader);
        const Band* footer = t.band(BandKind::PageFooter);
        const double body =
            printableH - (header ? header->height : 0) - (footer ? footer->height : 0);
        if (printableW < kMinBodyPx || body < kMinBodyPx) throw Refused{};
        const Band* data = t.band(kMasterDataBand);
        if (!data || data->kind != BandKind::MasterData) throw Refused{};
    }

    QXmlStreamReader xml_;
};

} // namespace

std::optional<ReportTemplate> parseReportTemplate(const QByteArray& xml) {
    if (xml.size() > kMaxTemplateBytes) return std::nullopt;
    try {
        return Reader(xml).read();
    } catch (const Refused&) {
        return std::nullopt;
    }
}

std::optional<ReportTemplate> readReportTemplate(const QString& path) {
    // A regular file only: a pipe or a device would block or never end.
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    if (file.size() > kMaxTemplateBytes) return std::nullopt;
    return parseReportTemplate(file.read(kMaxTemplateBytes + 1));
}

ReportTemplate loadReportTemplate(const QString& programDir) {
    if (auto t = readReportTemplate(QDir(programDir).filePath(QStringLiteral("Raport/Raport.fr3"))))
        return *std::move(t);
    return builtInTemplate();
}

} // namespace kretos::report
