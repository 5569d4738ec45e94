#include "report_layout.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <map>
#include <tuple>

#include "report_errors.h"
#include "report_expressions.h"
#include "report_fonts.h"
#include "text_block.h"

namespace kretos::report {
namespace {

constexpr double kEpsilon = 1e-6;
// A picture file beyond this many pixels is not loaded (a decompression bomb).
constexpr qint64 kMaxPicturePixels = 64LL * 1024 * 1024;
// Nor a picture file beyond this many bytes.
constexpr qint64 kMaxPictureBytes = 256LL * 1024 * 1024;

// False when the file's data end before the picture does: a JPEG whose last scan is not
// followed by its end marker, a PNG without its closing chunk. The decoders fill what is
// missing with grey and say so only as a warning.
bool pictureComplete(const QByteArray& data) {
    if (data.startsWith("\xFF\xD8")) {
        // Inside a scan the byte 0xFF is always stuffed, so the end marker after the last
        // scan's start is the picture's own (an embedded thumbnail ends before it).
        const qsizetype lastScan = data.lastIndexOf("\xFF\xDA");
        return lastScan >= 0 && data.indexOf("\xFF\xD9", lastScan + 2) >= 0;
    }
    if (data.startsWith("\x89PNG\r\n\x1A\n")) return data.lastIndexOf("IEND") >= 8;
    return true;
}

struct Placement {
    double left = 0, right = 0, bottom = 0; // px in the band's coordinates
};

class Layouter {
public:
    Layouter(const ReportTemplate& tmpl, const ReportVariables& vars, const QString& programDir)
        : tmpl_(tmpl), vars_(vars), programDir_(programDir) {
        const PageSetup& p = tmpl.page;
        pageHeight_ = p.heightMm * kPxPerMm;
        leftMargin_ = p.leftMm * kPxPerMm;
        rightMargin_ = p.rightMm * kPxPerMm;
        topMargin_ = p.topMm * kPxPerMm;
        bottomMargin_ = p.bottomMm * kPxPerMm;
        bandWidth_ = p.widthMm * kPxPerMm - leftMargin_ - rightMargin_;
        header_ = tmpl.band(BandKind::PageHeader);
        footer_ = tmpl.band(BandKind::PageFooter);
        bodyTop_ = topMargin_ + (header_ ? header_->height : 0);
        bodyHeight_ = pageHeight_ - bottomMargin_ - (footer_ ? footer_->height : 0) - bodyTop_;
        doc_.setup = p;
        doc_.pages.resize(1);
    }

    ReportDocument run(const std::vector<ReportObject>& programObjects) {
        std::vector<BandObject> objects;
        if (const Band* data = tmpl_.band(kMasterDataBand)) objects = data->objects;
        for (const ReportObject& o : programObjects)
            objects.push_back(toBandObject(o));
        std::stable_sort(objects.begin(), objects.end(),
                         [](const auto& a, const auto& b) { return topOf(a) < topOf(b); });
        for (const BandObject& o : objects)
            std::visit([this](const auto& x) { flow(x); }, o);
        // The page count is known now: header and footer on every page, their texts at most
        // as long as on the last page, checked against the allowance before any is laid out.
        const int total = doc_.pageCount();
        qsizetype perPage = 0;
        for (const Band* band : {header_, footer_}) {
            if (!band) continue;
            for (const BandObject& o : band->objects)
                if (const auto* t = std::get_if<TextObject>(&o))
                    perPage += expandExpressions(
                                   t->text, t->exprOpen, t->exprClose,
                                   [this](const QString& name) { return lookup(name); }, total,
                                   total, expansionLeft_)
                                   .size();
        }
        if (perPage > expansionLeft_ / total) throw ReportTemplateTooLarge(kMaxTemplateExpansion);
        for (int i = 0; i < total; ++i) {
            if (header_) placeFixedBand(*header_, i, total, topMargin_);
            if (footer_)
                placeFixedBand(*footer_, i, total, pageHeight_ - bottomMargin_ - footer_->height);
        }
        return std::move(doc_);
    }

private:
    static double topOf(const BandObject& o) {
        return std::visit([](const auto& x) { return x.top; }, o);
    }

    // Left edge of the band on page `index` (from 0): margins swap on even pages.
    double bandLeft(int index) const {
        const bool even = (index + 1) % 2 == 0;
        return tmpl_.page.mirrorMargins && even ? rightMargin_ : leftMargin_;
    }
    double pageEnd() const { return pageStart_ + bodyHeight_; }

    void newPage() {
        ++page_;
        pageStart_ += bodyHeight_;
        if (static_cast<int>(doc_.pages.size()) <= page_) doc_.pages.resize(page_ + 1);
    }
    // Moves to the page on which band position y lies.
    void reach(double y) {
        while (y >= pageEnd() - kEpsilon)
            newPage();
    }
    QPointF onPage(double x, double bandY) const {
        return {bandLeft(page_) + x, bodyTop_ + bandY - pageStart_};
    }

    // The object's top after everything above has moved, and never over an earlier object
    // that shares some of its width.
    double settle(double designTop, double left, double right) {
        double top = designTop + shift_;
        for (const Placement& p : placed_)
            if (left < p.right - kEpsilon && p.left < right - kEpsilon && top < p.bottom)
                top = p.bottom;
        shift_ = top - designTop;
        return top;
    }

    // An object that begins a new page: moved with what follows to the next page's top,
    // unless nothing of the band stands on the page it would begin on.
    double startPage(double top) {
        reach(top);
        const bool pageHasContent = std::any_of(placed_.begin(), placed_.end(), [&](const auto& p) {
            return p.bottom > pageStart_ + kEpsilon;
        });
        if (!pageHasContent || top <= pageStart_ + kEpsilon) return top;
        const double next = pageEnd();
        shift_ += next - top;
        newPage();
        return next;
    }

    std::optional<QString> lookup(const QString& name) const {
        const ReportVariable* v = vars_.find(name.toStdString());
        if (!v || !v->value) return std::nullopt;
        return QString::fromStdString(evaluateReportExpression(*v->value));
    }

    // The text with its variables (and on a page header or footer its page numbers) filled
    // in. What this adds to the report is counted against the template's allowance: the
    // growth of a text in the band, the whole text on a page header or footer.
    QString expand(const TextObject& t, int page, int total) {
        QString text = expandExpressions(
            t.text, t.exprOpen, t.exprClose, [this](const QString& name) { return lookup(name); },
            page, total, expansionLeft_ + t.text.size());
        const qsizetype added = page > 0 ? text.size() : text.size() - t.text.size();
        if (added > expansionLeft_) throw ReportTemplateTooLarge(kMaxTemplateExpansion);
        expansionLeft_ -= std::max<qsizetype>(0, added);
        return text;
    }

    // Width and left of a text object in its band, with its lines.
    TextBlock arrange(const TextObject& t, const QString& text, double& left, double& width) {
        width = t.width;
        TextBlock block;
        if (t.autoWidth) {
            block = layoutTextBlock(text, t, bandWidth_, false);
            width = std::min(block.naturalWidth, bandWidth_);
            if (block.naturalWidth > bandWidth_ + kEpsilon && t.wordWrap)
                block = layoutTextBlock(text, t, width, true);
            else
                block = layoutTextBlock(text, t, width, false);
        } else {
            block = layoutTextBlock(text, t, width, t.wordWrap);
        }
        left = t.centredInBand ? (bandWidth_ - width) / 2 : t.left;
        return block;
    }

    static double vOffset(const TextObject& t, const TextBlock& block) {
        const double spare = t.height - block.contentHeight;
        if (spare <= 0) return 0;
        return t.vAlign == VAlign::Center ? spare / 2 : t.vAlign == VAlign::Bottom ? spare : 0;
    }

    void addLine(const TextObject& t, const TextBlockLine& line, QPointF lineTopLeft) {
        PlacedTextLine out;
        out.object = t.name;
        out.text = line.text;
        out.box = QRectF(lineTopLeft, QSizeF(line.width, line.height));
        out.origin = lineTopLeft;
        out.runs = line.runs;
        out.color = t.color;
        doc_.pages[static_cast<size_t>(page_)].texts.push_back(std::move(out));
    }

    void flow(const TextObject& t) {
        double left = 0, width = 0;
        const TextBlock block = arrange(t, expand(t, 0, 0), left, width);
        double top = settle(t.top, left, left + width);
        if (t.startsPage) top = startPage(top);
        if (block.lines.empty()) {
            placed_.push_back({left, left + width, top});
            return;
        }
        const double offset = vOffset(t, block);
        double moved = 0; // what page breaks inside this object added
        bool firstOnPage = false;
        for (const TextBlockLine& line : block.lines) {
            double y = top + offset + line.top + moved;
            if (y >= pageEnd() - kEpsilon) {
                reach(y);
                firstOnPage = true;
            }
            if (y + line.height > pageEnd() + kEpsilon && !firstOnPage) {
                // Split between lines: this line and the rest continue on the next page.
                const double next = pageEnd();
                moved += next - y;
                y = next;
                newPage();
            }
            firstOnPage = false;
            addLine(t, line, onPage(left + line.x, y));
        }
        // Breaks inside it and lines beyond its frame move what follows, keeping its distance.
        shift_ += moved + std::max(0.0, offset + block.contentHeight - t.height);
        placed_.push_back({left, left + width, top + offset + block.contentHeight + moved});
    }

    // Each file is decoded once for the whole report.
    const QImage& image(const QString& file) {
        auto it = images_.find(file);
        if (it != images_.end()) return it->second;
        const QString path = QDir(programDir_).filePath(file);
        QImage img;
        QFile input(path);
        if (QFileInfo(path).isFile() && input.size() <= kMaxPictureBytes &&
            input.open(QIODevice::ReadOnly)) {
            QByteArray data = input.readAll();
            QBuffer buffer(&data);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            reader.setAutoTransform(true);
            const QSize size = reader.size();
            if (pictureComplete(data) && size.isValid() &&
                qint64(size.width()) * size.height() <= kMaxPicturePixels)
                img = reader.read();
        }
        if (img.isNull()) throw ReportPictureError(file.toStdString());
        return images_.emplace(file, std::move(img)).first->second;
    }

    static QRectF drawnRect(const PictureObject& p, const QImage& img, const QRectF& box) {
        QSizeF size = p.stretched ? box.size() : QSizeF(img.size());
        if (p.stretched ? p.keepAspect
                        : (size.width() > box.width() || size.height() > box.height()))
            size = QSizeF(img.size()).scaled(box.size(), Qt::KeepAspectRatio);
        const QPointF at =
            p.centred ? box.center() - QPointF(size.width(), size.height()) / 2 : box.topLeft();
        return {at, size};
    }

    // The picture as stored for a place of `drawn` size: one image for every place of the
    // same size, so a picture repeated on every page is one image in the PDF.
    QImage forPrint(const QString& file, const QImage& img, const QSizeF& drawn) {
        const QSize target = (drawn * (kPictureDpi / 96.0)).toSize().expandedTo(QSize(1, 1));
        if (img.width() <= target.width() * 1.05 && img.height() <= target.height() * 1.05)
            return img;
        const auto key = std::make_tuple(file, target.width(), target.height());
        auto it = scaled_.find(key);
        if (it == scaled_.end())
            it = scaled_
                     .emplace(key,
                              img.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
                     .first;
        return it->second;
    }

    PlacedPicture makePicture(const PictureObject& p, QRectF box) {
        const QImage& img = image(p.file);
        PlacedPicture out;
        out.object = p.name;
        out.file = p.file;
        out.box = box;
        out.drawn = drawnRect(p, img, box);
        out.image = forPrint(p.file, img, out.drawn.size());
        return out;
    }

    // The box of an object that is never split (a picture, a drawing): on the page where it
    // starts, or whole on the next one when it does not fit; shrunk, keeping its proportions,
    // when it is taller than a page.
    QRectF placeWhole(double designTop, double left, double width, double height, bool startsPage) {
        if (height > bodyHeight_) {
            width *= bodyHeight_ / height;
            height = bodyHeight_;
        }
        double top = settle(designTop, left, left + width);
        if (startsPage) top = startPage(top);
        reach(top);
        if (top + height > pageEnd() + kEpsilon && top > pageStart_ + kEpsilon) {
            const double next = pageEnd();
            shift_ += next - top;
            top = next;
            newPage();
        }
        placed_.push_back({left, left + width, top + height});
        return {onPage(left, top), QSizeF(width, height)};
    }

    void flow(const PictureObject& p) {
        const QRectF box = placeWhole(p.top, p.left, p.width, p.height, p.startsPage);
        doc_.pages[static_cast<size_t>(page_)].pictures.push_back(makePicture(p, box));
    }

    void flow(const DrawingObject& d) {
        if (!d.canvas || d.canvas->width <= 0 || d.canvas->height <= 0) return;
        const QRectF box = placeWhole(d.top, d.left, d.width, d.height, d.startsPage);
        doc_.pages[static_cast<size_t>(page_)].drawings.push_back({d.name, box, d.canvas});
    }

    void flow(const LineObject& l) {
        const double extent = std::max(l.height, l.lineWidth);
        double top = settle(l.top, l.left, l.left + std::max(l.width, l.lineWidth));
        reach(top);
        if (top + extent > pageEnd() + kEpsilon && top > pageStart_ + kEpsilon) {
            shift_ += pageEnd() - top;
            top = pageEnd();
            newPage();
        }
        const QPointF a = onPage(l.left, top);
        doc_.pages[static_cast<size_t>(page_)].lines.push_back(
            {l.name, QLineF(a, a + QPointF(l.width, l.height)), l.color, l.lineWidth, l.isDouble});
        placed_.push_back({l.left, l.left + std::max(l.width, l.lineWidth), top + extent});
    }

    // Header or footer on page `index`: fixed in its band, [PAGE#] and [TOTALPAGES#] filled.
    void placeFixedBand(const Band& band, int index, int total, double bandTop) {
        const int saved = page_;
        page_ = index;
        const double x0 = bandLeft(index);
        ReportPage& page = doc_.pages[static_cast<size_t>(index)];
        for (const BandObject& o : band.objects) {
            if (const auto* t = std::get_if<TextObject>(&o)) {
                double left = 0, width = 0;
                const TextBlock block = arrange(*t, expand(*t, index + 1, total), left, width);
                const double offset = vOffset(*t, block);
                for (const TextBlockLine& line : block.lines)
                    addLine(*t, line,
                            QPointF(x0 + left + line.x, bandTop + t->top + offset + line.top));
            } else if (const auto* p = std::get_if<PictureObject>(&o)) {
                const QRectF box(x0 + p->left, bandTop + p->top, p->width, p->height);
                page.pictures.push_back(makePicture(*p, box));
            } else if (const auto* l = std::get_if<LineObject>(&o)) {
                const QPointF a(x0 + l->left, bandTop + l->top);
                page.lines.push_back({l->name, QLineF(a, a + QPointF(l->width, l->height)),
                                      l->color, l->lineWidth, l->isDouble});
            } else if (const auto* d = std::get_if<DrawingObject>(&o); d && d->canvas) {
                const QRectF box(x0 + d->left, bandTop + d->top, d->width, d->height);
                page.drawings.push_back({d->name, box, d->canvas});
            }
        }
        page_ = saved;
    }

    const ReportTemplate& tmpl_;
    const ReportVariables& vars_;
    QString programDir_;
    const Band* header_ = nullptr;
    const Band* footer_ = nullptr;
    double pageHeight_ = 0, leftMargin_ = 0, rightMargin_ = 0, topMargin_ = 0, bottomMargin_ = 0;
    double bandWidth_ = 0, bodyTop_ = 0, bodyHeight_ = 0;

    ReportDocument doc_;
    int page_ = 0;
    double pageStart_ = 0; // band position at the top of the current page's body
    double shift_ = 0;     // how far the band's objects have moved down from their design place
    std::vector<Placement> placed_;
    std::map<QString, QImage> images_;
    std::map<std::tuple<QString, int, int>, QImage> scaled_;
    qsizetype expansionLeft_ = kMaxTemplateExpansion;
};

} // namespace

ReportVariables templateVariables(const ReportTemplate& tmpl) {
    ReportVariables vars;
    for (const auto& [name, text] : tmpl.variables)
        vars.set(name.toStdString(), quoteReportText(text.toStdString()));
    return vars;
}

namespace {

// What every kind of band object takes alike from the program's object: its name, its place in
// the band and whether it begins a page.
template <class Band> Band placed(const ReportObject& o) {
    Band b;
    b.name = QString::fromStdString(o.name);
    b.left = o.left;
    b.top = o.top;
    b.width = o.width;
    b.height = o.height;
    b.startsPage = o.startsPage;
    return b;
}

} // namespace

BandObject toBandObject(const ReportObject& o) {
    if (o.kind == ReportObject::Drawing) {
        auto d = placed<DrawingObject>(o);
        d.canvas = std::make_shared<const Canvas>(o.drawing);
        return d;
    }
    if (o.kind == ReportObject::Picture) {
        auto p = placed<PictureObject>(o);
        p.file = QString::fromStdString(o.pictureFile);
        p.centred = o.centred;
        p.stretched = o.stretched;
        return p;
    }
    auto t = placed<TextObject>(o);
    t.fontFamily = QString::fromStdString(o.fontFamily);
    t.fontPx = o.fontPoints * 96.0 / 72.0;
    t.color = Qt::black; // the window-text colour
    t.lineSpacing = o.lineSpacing;
    t.autoWidth = o.autoWidth;
    t.centredInBand = o.centredInBand;
    t.hAlign = o.hAlign == ReportObject::HAlign::Center ? HAlign::Center : HAlign::Left;
    t.wordWrap = true;
    const std::string& d = o.exprDelimiters;
    if (const size_t comma = d.find(','); comma != std::string::npos && comma > 0) {
        t.exprOpen = QString::fromStdString(d.substr(0, comma));
        t.exprClose = QString::fromStdString(d.substr(comma + 1));
    }
    t.text = QString::fromStdString(o.text);
    return t;
}

ReportDocument layoutReport(const ReportTemplate& tmpl, const ReportVariables& variables,
                            const std::vector<ReportObject>& objects, const QString& programDir) {
    ensureReportFonts();
    return Layouter(tmpl, variables, programDir).run(objects);
}

} // namespace kretos::report
