#pragma once

// Lays out one methodology page from top to bottom: a title, headings, paragraphs (simple HTML
// with <sub>, <sup>, <i>, <b>), formula lines and legends of symbols. Everything is in design
// pixels; whatever would cross the page's edges is recorded as a problem, so the build fails
// instead of printing a page with cut-off text.

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QPainter;

namespace kretos::pictures {

struct PageStyle {
    double body = 10;    // px, text and formulas
    double heading = 11; // px, bold
    double title = 13;   // px, bold
    double margin = 10;  // px, left and right
    double top = 8;      // px
};

class PageWriter {
public:
    PageWriter(QPainter& p, QSizeF page, const PageStyle& style);

    void title(const QString& text);
    void heading(const QString& text);
    void text(const QString& html, double indent = 0);
    // One line of formulas, each given in the markup of Formula, set side by side.
    void formulas(const QStringList& markups, double indent = 16);
    void formula(const QString& markup, double indent = 16) { formulas({markup}, indent); }
    // Symbols (formula markup) with their explanations (HTML), in two columns.
    void legend(const std::vector<std::pair<QString, QString>>& rows, double symbolWidth = 44);
    void gap(double h) { y_ += h; }

    double y() const { return y_; }
    double width() const { return page_.width() - 2 * style_.margin; }
    // What does not fit, empty when the page is fine.
    QStringList problems() const;

private:
    double paragraph(const QString& html, double x, double width, double fontPx, bool bold);
    void checkWidth(double right, const QString& what);

    QPainter& p_;
    QSizeF page_;
    PageStyle style_;
    double y_;
    QStringList problems_;
};

} // namespace kretos::pictures
