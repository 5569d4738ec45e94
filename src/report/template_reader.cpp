/*
 * Reads a report template from XML, and falls back to the built-in layout when the file cannot be
 * used. One Reader walks the document once, front to back: each read function takes the attributes
 * of the element the stream stands on, then moves to that element's end, so the order of calls
 * inside them matters. Any fault found on the way is thrown as Refused, which parseReportTemplate
 * turns into nullopt and a reason. loadReportTemplate is the entry that always yields a template.
 */
#include "template_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <cmath>

namespace kretos::report {
namespace {

using namespace Qt::StringLiterals;

// Thrown inside the reader only: the template is refused, for the reason given (Polish).
struct Refused {
    QString why;
};

// Bounds of the values, in their units (mm or px).
constexpr double kMinPageMm = 10, kMaxPageMm = 2000, kMaxMarginMm = 500;
// kMinBodyPx is the least printable width and also the least height left between header and
// footer; 100 px is about 26 mm.
constexpr double kMaxCoordinate = 10000, kMaxBandHeight = 5000, kMinBodyPx = 100;
constexpr double kMinFontPx = 1, kMaxFontPx = 500, kMaxLineSpacing = 500, kMaxLineWidth = 50;

class Reader {
public:
    explicit Reader(const QByteArray& xml) : xml_(xml) {}

    // Elements may come in any order and unknown ones are skipped. Without a page element the
    // defaults of PageSetup stay; if there are several, the last one counts.
    ReportTemplate read() {
        if (!xml_.readNextStartElement()) throw Refused{xmlError()};
        if (xml_.name() != u"kretos-report")
            throw Refused{
                u"to nie jest szablon raportu (element główny nie jest „kretos-report”)"_s};
        ReportTemplate t;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"page") {
                t.page = readPage();
            } else if (xml_.name() == u"band") {
                // Tested before the band is read, so that a file with too many bands is refused
                // without storing the excess one.
                if (static_cast<int>(t.bands.size()) >= kMaxBands)
                    throw Refused{at(u"więcej pasm niż %1"_s.arg(kMaxBands))};
                t.bands.push_back(readBand());
            } else if (xml_.name() == u"variable") {
                if (static_cast<int>(t.variables.size()) >= kMaxVariables)
                    throw Refused{at(u"więcej zmiennych niż %1"_s.arg(kMaxVariables))};
                // The name must be fetched before readText, which moves the stream to the closing
                // tag, where the attributes are gone.
                const QString name = attr("name"_L1);
                const QString text = readText();
                if (name.isEmpty()) throw Refused{at(u"zmienna bez nazwy"_s)};
                t.variables.emplace_back(name, text);
            } else {
                xml_.skipCurrentElement();
            }
        }
        // readNextStartElement returns false both at the end of the root element and on an error,
        // so a broken or cut-off file is told apart only here. It must come before check, which
        // would otherwise judge a partial template.
        if (xml_.hasError()) throw Refused{xmlError()};
        check(t);
        return t;
    }

private:
    // A missing attribute gives an empty string, just like an empty one. Where the difference
    // matters, callers ask hasAttribute first.
    QString attr(QLatin1StringView name) const { return xml_.attributes().value(name).toString(); }

    // The range applies only to a value that is present; the fallback is returned unchecked.
    double number(QLatin1StringView name, double fallback, double lo, double hi) const {
        if (!xml_.attributes().hasAttribute(name)) return fallback;
        bool ok = false;
        const double v = xml_.attributes().value(name).toDouble(&ok);
        if (!ok || !std::isfinite(v) || v < lo || v > hi) throw badValue(name);
        return v;
    }

    // The spelling must match exactly: "True" or an empty value is refused and does not become the
    // fallback.
    bool flag(QLatin1StringView name, bool fallback) const {
        if (!xml_.attributes().hasAttribute(name)) return fallback;
        const QStringView v = xml_.attributes().value(name);
        if (v == u"true" || v == u"yes" || v == u"1") return true;
        if (v == u"false" || v == u"no" || v == u"0") return false;
        throw badValue(name);
    }

    QColor color(QColor fallback) const {
        if (!xml_.attributes().hasAttribute("color"_L1)) return fallback;
        const QColor c = QColor::fromString(xml_.attributes().value("color"_L1));
        if (!c.isValid()) throw badValue("color"_L1);
        return c;
    }

    // The element's text; child elements are skipped.
    QString readText() {
        // Leaves the stream on the element's closing tag, so callers must not skip the element
        // again.
        const QString text = xml_.readElementText(QXmlStreamReader::SkipChildElements);
        // A file that breaks off inside the text is caught here, before the partial text can be
        // used.
        if (xml_.hasError()) throw Refused{xmlError()};
        if (text.size() > kMaxTemplateTextChars)
            throw Refused{at(u"tekst dłuższy niż %1 znaków"_s.arg(kMaxTemplateTextChars))};
        return text;
    }

    PageSetup readPage() {
        PageSetup p;
        p.widthMm = number("width"_L1, 210, kMinPageMm, kMaxPageMm);
        p.heightMm = number("height"_L1, 297, kMinPageMm, kMaxPageMm);
        const QString orientation = attr("orientation"_L1);
        // The sides are swapped only if they contradict the orientation: 210 × 297 with
        // "landscape" becomes 297 × 210, while 297 × 210 stays. Other orientation values are
        // ignored, and the margins are not turned with the page.
        if (orientation == u"landscape" && p.widthMm < p.heightMm) std::swap(p.widthMm, p.heightMm);
        if (orientation == u"portrait" && p.widthMm > p.heightMm) std::swap(p.widthMm, p.heightMm);
        p.leftMm = number("left-margin"_L1, 0, 0, kMaxMarginMm);
        p.rightMm = number("right-margin"_L1, 0, 0, kMaxMarginMm);
        p.topMm = number("top-margin"_L1, 0, 0, kMaxMarginMm);
        p.bottomMm = number("bottom-margin"_L1, 0, 0, kMaxMarginMm);
        p.mirrorMargins = flag("mirror-margins"_L1, false);
        // Moves to the closing tag of the page element, where the loop in read expects to go on.
        xml_.skipCurrentElement();
        return p;
    }

    // Positions may be negative, sizes may not; whatever is missing becomes 0.
    void geometry(double& left, double& top, double& width, double& height) const {
        left = number("left"_L1, 0, -kMaxCoordinate, kMaxCoordinate);
        top = number("top"_L1, 0, -kMaxCoordinate, kMaxCoordinate);
        width = number("width"_L1, 0, 0, kMaxCoordinate);
        height = number("height"_L1, 0, 0, kMaxCoordinate);
    }

    // An unknown or missing kind is refused, whereas an unknown child element is merely skipped.
    // The loop ends at the band's closing tag or on an XML error, which read reports afterwards.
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
            throw badValue("kind"_L1);
        b.name = attr("name"_L1);
        b.height = number("height"_L1, 0, 0, kMaxBandHeight);
        while (xml_.readNextStartElement()) {
            // The limit is tested before the child's name, so once the band is full any further
            // child element is refused, even one that would have been skipped.
            if (static_cast<int>(b.objects.size()) >= kMaxObjectsPerBand)
                throw Refused{at(u"więcej obiektów w paśmie niż %1"_s.arg(kMaxObjectsPerBand))};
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
        // Points become pixels by 96 / 72, so 12 pt gives 16 px; the bounds times 0.75 are the
        // pixel bounds expressed in points.
        if (xml_.attributes().hasAttribute("font-pt"_L1))
            t.fontPx = number("font-pt"_L1, 10, kMinFontPx * 0.75, kMaxFontPx * 0.75) * 96 / 72;
        // The size found so far is the fallback, so "font-px" wins when both attributes are
        // present, and with neither the default of TextObject remains.
        t.fontPx = number("font-px"_L1, t.fontPx, kMinFontPx, kMaxFontPx);
        t.bold = flag("bold"_L1, false);
        t.italic = flag("italic"_L1, false);
        t.color = color(Qt::black);
        t.lineSpacing = number("line-spacing"_L1, 0, 0, kMaxLineSpacing);
        t.autoWidth = flag("auto-width"_L1, false);
        t.centredInBand = flag("centre-in-band"_L1, false);
        const QString h = attr("halign"_L1);
        // Unlike flags and numbers, an unknown alignment is not refused: it means left here and
        // top below.
        t.hAlign = h == u"center" ? HAlign::Center : h == u"right" ? HAlign::Right : HAlign::Left;
        const QString v = attr("valign"_L1);
        t.vAlign = v == u"center" ? VAlign::Center : v == u"bottom" ? VAlign::Bottom : VAlign::Top;
        t.wordWrap = flag("word-wrap"_L1, true);
        const QString delimiters = attr("expressions"_L1); // "[,]"
        if (!delimiters.isEmpty()) {
            // Splits at the first comma, so "[,]" gives "[" and "]". Both sides must be non-empty;
            // a comma can therefore occur in the closing delimiter but not in the opening one.
            // Without the attribute both stay empty and the text is printed as written.
            const qsizetype comma = delimiters.indexOf(u',');
            if (comma <= 0 || comma == delimiters.size() - 1) throw badValue("expressions"_L1);
            t.exprOpen = delimiters.left(comma);
            t.exprClose = delimiters.mid(comma + 1);
        }
        // Comes last because it moves the stream past the attributes read above.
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
        // Any style other than "double", or none, gives a single line.
        l.isDouble = style == u"double";
        xml_.skipCurrentElement();
        return l;
    }

    // Tests what only the whole template can show: room for content and a band to fill. For the
    // built-in measures the printable height is (297 - 20.0025) mm, about 1046.9 px, and bands of
    // 35 and 27 px leave about 984.9 px for the body. A missing header or footer counts as 0.
    static void check(const ReportTemplate& t) {
        const PageSetup& p = t.page;
        const double printableW = (p.widthMm - p.leftMm - p.rightMm) * kPxPerMm;
        const double printableH = (p.heightMm - p.topMm - p.bottomMm) * kPxPerMm;
        const Band* header = t.band(BandKind::PageHeader);
        const Band* footer = t.band(BandKind::PageFooter);
        const double body =
            printableH - (header ? header->height : 0) - (footer ? footer->height : 0);
        if (printableW < kMinBodyPx || body < kMinBodyPx)
            throw Refused{u"za mało miejsca na treść strony między marginesami i pasmami"_s};
        // The lookup takes the first band with this name, and that one must also be of the
        // master-data kind; a later band of the same name is not considered.
        const Band* data = t.band(kMasterDataBand);
        if (!data || data->kind != BandKind::MasterData)
            throw Refused{u"brak pasma danych „%1”"_s.arg(kMasterDataBand)};
    }

    // The reason with the line it was found on.
    QString at(const QString& what) const {
        return u"%1 (wiersz %2)"_s.arg(what).arg(xml_.lineNumber());
    }
    // Returns the exception for the caller to throw. The element name comes from the stream's
    // current position, so it must be called while the stream is still on the element at fault.
    Refused badValue(QLatin1StringView name) const {
        return Refused{at(u"zła wartość atrybutu „%1” elementu „%2”"_s.arg(name, xml_.name()))};
    }
    QString xmlError() const {
        // No error at all is also reported as an incomplete file: read comes here when no root
        // element was found.
        if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError || !xml_.hasError())
            return u"plik jest niepełny (urywa się w wierszu %1)"_s.arg(xml_.lineNumber());
        return u"to nie jest poprawny XML (błąd w wierszu %1, kolumnie %2)"_s.arg(xml_.lineNumber())
            .arg(xml_.columnNumber());
    }

    QXmlStreamReader xml_;
};

} // namespace

// `why` may be null and is written only on refusal.
std::optional<ReportTemplate> parseReportTemplate(const QByteArray& xml, QString* why) {
    try {
        if (xml.size() > kMaxTemplateBytes)
            throw Refused{u"plik jest większy niż %1 bajtów"_s.arg(kMaxTemplateBytes)};
        return Reader(xml).read();
    } catch (const Refused& refused) {
        if (why) *why = refused.why;
        return std::nullopt;
    }
}

std::optional<ReportTemplate> readReportTemplate(const QString& path, QString* why) {
    const auto refuse = [why](const QString& reason) {
        if (why) *why = reason;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists()) return refuse(u"nie ma takiego pliku"_s);
    // A regular file only: a pipe or a device would block or never end.
    if (!info.isFile()) return refuse(u"to nie jest zwykły plik"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refuse(u"nie można odczytać pliku"_s);
    if (file.size() > kMaxTemplateBytes)
        return refuse(u"plik jest większy niż %1 bajtów"_s.arg(kMaxTemplateBytes));
    // Reads one byte past the limit, so a file that grew after the size test is still caught by
    // the size test in parseReportTemplate.
    return parseReportTemplate(file.read(kMaxTemplateBytes + 1), why);
}

QString reportTemplatePath(const QString& programDir) {
    return QDir(programDir).filePath(QStringLiteral("Raport/Raport.fr3"));
}

QString unusableTemplateWarning(const QString& path, const QString& why) {
    return u"Ostrzeżenie: szablonu raportu \"%1\" nie można użyć: %2. Raport powstał "
           u"według układu wbudowanego."_s.arg(QDir::toNativeSeparators(path), why);
}

// Falls back to the built-in layout on any refusal. `warning` may be null and is left untouched
// when the template was read or does not exist, so the caller should pass in an empty string.
ReportTemplate loadReportTemplate(const QString& programDir, QString* warning) {
    const QString path = reportTemplatePath(programDir);
    QString why;
    if (auto t = readReportTemplate(path, &why)) return *std::move(t);
    // A missing template is the ordinary case of a program without one: no word about it.
    if (warning && QFileInfo(path).exists()) *warning = unusableTemplateWarning(path, why);
    return builtInTemplate();
}

} // namespace kretos::report
