/*
 * Paints each block at the running position y_ and then moves y_ down by the height used, so the
 * order of calls is the order on the page. Running text goes through a QTextDocument in
 * paragraph(), which leaves y_ to its caller, while formulas are measured first and then painted
 * on a common baseline. Overflow doesn't stop the drawing: messages collect in problems_, and the
 * height is judged in problems(), which therefore belongs after the last block.
 */
#include "page_writer.h"

#include "formula.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>

namespace kretos::pictures {

PageWriter::PageWriter(QPainter& p, QSizeF page, const PageStyle& style)
    : p_(p), page_(page), style_(style), y_(style.top) {}

// Half a pixel of slack absorbs rounding. On a page 438 wide with margin 10 the limit is 428:
// 428.4 passes, 431 is reported as 3.0 px too wide.
void PageWriter::checkWidth(double right, const QString& what) {
    if (right > page_.width() - style_.margin + 0.5)
        problems_ << QStringLiteral("too wide by %1 px: %2")
                         .arg(right - (page_.width() - style_.margin), 0, 'f', 1)
                         .arg(what);
}

// Paints wrapped text at (x, y_) and returns its height.
double PageWriter::paragraph(const QString& html, double x, double width, double fontPx,
                             bool bold) {
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(const_cast<QImage*>(&metricsDevice()));
    doc.setDefaultFont(pictureFont(fontPx, bold));
    doc.setDocumentMargin(0);
    doc.setTextWidth(width);
    doc.setHtml(html);
    // Text wraps at the given width, so the ideal width exceeds it when a piece can't be broken.
    if (doc.idealWidth() > width + 0.5) checkWidth(x + doc.idealWidth(), html);
    p_.save();
    p_.translate(x, y_);
    doc.drawContents(&p_);
    p_.restore();
    return doc.size().height();
}

void PageWriter::title(const QString& text) {
    y_ += paragraph(text, style_.margin, width(), style_.title, true) + 3;
    p_.save();
    p_.setPen(QPen(Qt::black, 0.8));
    p_.drawLine(QPointF(style_.margin, y_), QPointF(page_.width() - style_.margin, y_));
    p_.restore();
    y_ += 6;
}

void PageWriter::heading(const QString& text) {
    y_ += 3;
    y_ += paragraph(text, style_.margin, width(), style_.heading, true) + 2;
}

void PageWriter::text(const QString& html, double indent) {
    y_ += paragraph(html, style_.margin + indent, width() - indent, style_.body, false) + 2;
}

void PageWriter::formulas(const QStringList& markups, double indent) {
    std::vector<Formula> line;
    double asc = 0, desc = 0, total = 0;
    for (const QString& m : markups) {
        line.emplace_back(m, style_.body + 0.5);
        asc = std::max(asc, line.back().ascent());
        desc = std::max(desc, line.back().descent());
        total += line.back().width();
    }
    const double spacing = 2.2 * style_.body;
    double x = style_.margin + indent;
    // The gaps count too: three 100 px formulas at body 10 and indent 6 end at 16 + 300 + 2 · 22 =
    // 360.
    checkWidth(x + total + spacing * (line.size() - 1), markups.join(QStringLiteral("   ")));
    const double baseline = y_ + asc + 2;
    for (const Formula& f : line) {
        f.paint(p_, QPointF(x, baseline));
        x += f.width() + spacing;
    }
    y_ = baseline + desc + 4;
}

void PageWriter::legend(const std::vector<std::pair<QString, QString>>& rows, double symbolWidth) {
    const QFontMetricsF fm(pictureFont(style_.body), &metricsDevice());
    for (const auto& [symbol, meaning] : rows) {
        const Formula f(symbol, style_.body);
        const double x = style_.margin + 8;
        if (f.width() > symbolWidth - 10)
            problems_ << QStringLiteral("symbol wider than its column: ") + symbol;
        const double baseline = y_ + std::max(fm.ascent(), f.ascent());
        f.paint(p_, QPointF(x, baseline));
        // A tall symbol pushes the explanation down until the baselines meet: ascents of 12 and 9
        // give a shift of 3. y_ already includes the shift, so it is taken off the symbol's height
        // below.
        const double shift = baseline - fm.ascent() - y_;
        y_ += shift;
        const double h = paragraph(QStringLiteral("– ") + meaning, x + symbolWidth,
                                   width() - 8 - symbolWidth, style_.body, false);
        y_ += std::max(h, f.ascent() + f.descent() - shift) + 1;
    }
    y_ += 2;
}

QStringList PageWriter::problems() const {
    // Works on a copy, so asking twice doesn't record the height problem twice.
    QStringList all = problems_;
    if (y_ > page_.height() - 4)
        all << QStringLiteral("too tall by %1 px").arg(y_ - (page_.height() - 4), 0, 'f', 1);
    return all;
}

} // namespace kretos::pictures
