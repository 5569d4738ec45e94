/*
 * Turns a short markup string into a laid-out formula and paints it with QPainter. Parser builds a
 * tree of nodes in one pass over the string, with _ and ^ for scripts, braces for groups and
 * backslash commands for fractions, roots, parentheses and bars. Then measure() fills in each
 * node's width, ascent and descent from the leaves up, and paint() walks the same tree downwards,
 * placing children by those stored numbers. Both passes repeat the same spacing factors, so a
 * factor changed in one must be changed in the other. Measuring has to come first, which the
 * Formula constructor ensures.
 */
#include "formula.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace kretos::pictures {

QFont pictureFont(double pixelSize, bool bold, bool italic) {
    QFont font(QStringLiteral("Arial"));
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    // Points of a 96 dpi device, so the size is exact in design pixels whatever the painter's
    // scale; no hinting, so the widths measured here are the widths painted at 3x.
    font.setPointSizeF(pixelSize * 72.0 / 96.0);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// 3780 dots per metre is 96 dpi (3780 * 0.0254 = 96.01), so a 10 px font, set as 7.5 pt, measures
// as 10 px here. The image is built on the first call and kept, as callers hold a reference to it.
const QImage& metricsDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return device;
}

namespace {

constexpr double kScriptScale = 0.72;
// Relative to the formula's base size, not to the enclosing script. With base 10, scripts go 7.2,
// then 5.5 instead of 5.18, and deeper ones stay at 5.5.
constexpr double kMinScale = 0.55;

} // namespace

// The parser sets kind, text, children and size; measure() sets the rest, all in design pixels,
// with asc and desc both counted as distances from the baseline.
struct Formula::Node {
    enum Kind { Row, Text, Sub, Sup, Frac, Sqrt, Paren, Abs } kind = Row;
    QString text;
    std::vector<std::unique_ptr<Node>> children; // Row: items; Frac: num, den; others: body
    double size = 10;
    double w = 0, asc = 0, desc = 0;
    double shift = 0; // scripts: baseline offset, positive upwards
};

namespace {

using Node = Formula::Node;

class Parser {
public:
    explicit Parser(const QString& s) : s_(s) {}

    // Reads items up to the end of the string, or up to the matching brace when untilBrace is set.
    // A group left open simply ends with the string, and a closing brace at the outermost level is
    // kept as ordinary text.
    std::unique_ptr<Node> row(double size, bool untilBrace) {
        auto node = std::make_unique<Node>();
        node->kind = Node::Row;
        node->size = size;
        QString run;
        // Plain characters gather in run and become one Text node. Every branch that adds another
        // node must flush first, or the text before it would land after it.
        auto flush = [&] {
            if (run.isEmpty()) return;
            auto t = std::make_unique<Node>();
            t->kind = Node::Text;
            t->text = run;
            t->size = size;
            node->children.push_back(std::move(t));
            run.clear();
        };
        while (i_ < s_.size()) {
            const QChar c = s_[i_];
            if (c == u'}' && untilBrace) {
                ++i_;
                break;
            }
            if (c == u'_' || c == u'^') {
                flush();
                ++i_;
                auto script = std::make_unique<Node>();
                script->kind = c == u'_' ? Node::Sub : Node::Sup;
                script->size = size;
                script->children.push_back(
                    argument(std::max(size * kScriptScale, kMinScale * base)));
                node->children.push_back(std::move(script));
            } else if (c == u'\\' && i_ + 1 < s_.size()) {
                flush();
                const QChar cmd = s_[i_ + 1];
                i_ += 2;
                auto n = std::make_unique<Node>();
                n->size = size;
                // Only \f takes two arguments. Any command letter besides f, s and p gives Abs,
                // and a lone backslash at the end of the string is plain text.
                if (cmd == u'f') {
                    n->kind = Node::Frac;
                    n->children.push_back(argument(size));
                    n->children.push_back(argument(size));
                } else {
                    n->kind = cmd == u's' ? Node::Sqrt : cmd == u'p' ? Node::Paren : Node::Abs;
                    n->children.push_back(argument(size));
                }
                node->children.push_back(std::move(n));
            } else if (c == u'{') {
                flush();
                ++i_;
                node->children.push_back(row(size, true));
            } else {
                run += c;
                ++i_;
            }
        }
        flush();
        return node;
    }

    // Must be set before row() is called, since the lower limit for script sizes is computed from
    // it during parsing.
    double base = 10;

private:
    // A braced group, or the single next character.
    std::unique_ptr<Node> argument(double size) {
        // Without a brace just one character is taken, so x^23 raises only the 2, and a command
        // used as an argument needs braces, as in x^{\s{y}}. At the end of the string the result
        // is an empty row, never null, so measure() and paint() can index the children unchecked.
        if (i_ < s_.size() && s_[i_] == u'{') {
            ++i_;
            return row(size, true);
        }
        auto node = std::make_unique<Node>();
        node->kind = Node::Row;
        node->size = size;
        if (i_ < s_.size()) {
            auto t = std::make_unique<Node>();
            t->kind = Node::Text;
            t->text = s_[i_++];
            t->size = size;
            node->children.push_back(std::move(t));
        }
        return node;
    }

    // A reference, so the string must outlive the parser.
    const QString& s_;
    qsizetype i_ = 0;
};

double axis(double size) {
    return 0.30 * size; // height of the fraction bar and of the minus sign above the baseline
}

double rule(double size) {
    // The lower limit keeps lines visible in small scripts: size 10 gives 0.65, size 7 gives 0.5
    // instead of 0.455.
    return std::max(0.065 * size, 0.5);
}

void measure(Node& n) {
    const double s = n.size;
    switch (n.kind) {
    case Node::Text: {
        const QFontMetricsF fm(pictureFont(s), &metricsDevice());
        n.w = fm.horizontalAdvance(n.text);
        // Fixed shares of the size, not the bounds of the actual glyphs, so texts of one size have
        // equal height whatever letters they hold.
        n.asc = 0.76 * s;
        n.desc = 0.21 * s;
        break;
    }
    case Node::Row: {
        n.w = 0;
        n.asc = 0.76 * s;
        n.desc = 0.21 * s;
        const Node* prev = nullptr;
        for (auto& c : n.children) {
            if (c->kind == Node::Sub || c->kind == Node::Sup) {
                Node& body = *c->children[0];
                measure(body);
                // A script is placed against the item just before it, which may itself be a
                // script; a leading script uses the height of plain text. At size 10, a
                // superscript after text rises max(4, 7.6 - 4.5) = 4, and after a simple fraction
                // with ascent 14.425 it rises 9.925.
                const double prevAsc = prev ? prev->asc : 0.76 * s;
                const double prevDesc = prev ? prev->desc : 0.21 * s;
                if (c->kind == Node::Sup)
                    c->shift = std::max(0.40 * s, prevAsc - 0.45 * s);
                else
                    c->shift = -std::max(0.20 * s, prevDesc - 0.15 * s);
                c->w = body.w + 0.04 * s;
                // Clamped at zero because a script may lie wholly above or below the baseline.
                c->asc = std::max(0.0, c->shift + body.asc);
                c->desc = std::max(0.0, body.desc - c->shift);
            } else {
                measure(*c);
            }
            n.w += c->w;
            n.asc = std::max(n.asc, c->asc);
            n.desc = std::max(n.desc, c->desc);
            prev = c.get();
        }
        break;
    }
    case Node::Frac: {
        Node& num = *n.children[0];
        Node& den = *n.children[1];
        measure(num);
        measure(den);
        const double gap = 0.14 * s;
        // The parts are centred, leaving 0.15 s on each side. The bar is painted from 0.08 s, so
        // it reaches 0.07 s past the wider part.
        n.w = std::max(num.w, den.w) + 0.3 * s;
        n.asc = axis(s) + rule(s) / 2 + gap + num.desc + num.asc;
        n.desc = den.asc + den.desc + gap + rule(s) / 2 - axis(s);
        break;
    }
    case Node::Sqrt: {
        Node& body = *n.children[0];
        measure(body);
        // Room for the sign and the body: painting starts the body at 0.62 s + 0.06 s, which
        // leaves 0.07 s at the right.
        n.w = body.w + 0.75 * s;
        n.asc = body.asc + 0.14 * s + rule(s);
        n.desc = body.desc + 0.04 * s;
        break;
    }
    case Node::Paren:
    case Node::Abs: {
        Node& body = *n.children[0];
        measure(body);
        const double side = n.kind == Node::Paren ? 0.42 * s : 0.3 * s;
        n.w = body.w + 2 * side;
        n.asc = body.asc + 0.06 * s;
        n.desc = body.desc + 0.06 * s;
        break;
    }
    // Sub and Sup never get here: the parser puts them only inside rows, and the Row case measures
    // their body itself because the shift depends on the neighbour.
    default:
        break;
    }
}

// A tall parenthesis from top to bottom, bulging to the left (or right when mirrored).
void paren(QPainter& p, double x, double top, double bottom, double width, bool right,
           double size) {
    const double inner = right ? x + 0.08 * size : x + width - 0.08 * size;
    const double outer = right ? x + width - 0.1 * size : x + 0.1 * size;
    QPainterPath path(QPointF(inner, top));
    // A quadratic curve passes halfway between its control point and the chord, so the control
    // point lies twice as far out as the bulge. For a left one with x 0, size 10 and width 4.2,
    // inner is 3.4, outer 1 and the control point -1.4, putting the middle at x = 1.
    const double bulge = 2 * outer - inner;
    path.quadTo(QPointF(bulge, (top + bottom) / 2), QPointF(inner, bottom));
    p.setPen(QPen(Qt::black, rule(size) * 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// x is the left edge and y the baseline. Painter y grows downwards, so ascents and upward shifts
// are subtracted.
void paint(const Node& n, QPainter& p, double x, double y) {
    const double s = n.size;
    switch (n.kind) {
    case Node::Text:
        p.setFont(pictureFont(s));
        p.setPen(Qt::black);
        p.drawText(QPointF(x, y), n.text);
        break;
    case Node::Row:
        for (const auto& c : n.children) {
            if (c->kind == Node::Sub || c->kind == Node::Sup)
                paint(*c->children[0], p, x + 0.02 * s, y - c->shift);
            else
                paint(*c, p, x, y);
            x += c->w;
        }
        break;
    case Node::Frac: {
        const Node& num = *n.children[0];
        const Node& den = *n.children[1];
        const double gap = 0.14 * s;
        const double bar = y - axis(s);
        p.fillRect(QRectF(x + 0.08 * s, bar - rule(s) / 2, n.w - 0.16 * s, rule(s)), Qt::black);
        paint(num, p, x + (n.w - num.w) / 2, bar - rule(s) / 2 - gap - num.desc);
        paint(den, p, x + (n.w - den.w) / 2, bar + rule(s) / 2 + gap + den.asc);
        break;
    }
    case Node::Sqrt: {
        const Node& body = *n.children[0];
        // The pen is centred on its path; half a line width down keeps the top edge of the bar
        // exactly at the measured ascent.
        const double top = y - n.asc + rule(s) / 2;
        const double bottom = y + n.desc;
        const double height = bottom - top;
        const double hook = x + 0.62 * s;
        QPainterPath path(QPointF(x + 0.05 * s, top + 0.62 * height));
        path.lineTo(QPointF(x + 0.2 * s, top + 0.55 * height));
        path.lineTo(QPointF(x + 0.38 * s, bottom));
        path.lineTo(QPointF(hook, top));
        path.lineTo(QPointF(x + n.w - 0.04 * s, top));
        p.setPen(QPen(Qt::black, rule(s), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        paint(body, p, hook + 0.06 * s, y);
        break;
    }
    case Node::Paren:
    case Node::Abs: {
        const Node& body = *n.children[0];
        // Recovers the side width that measure() added, so the factors for the two kinds are kept
        // there alone.
        const double side = (n.w - body.w) / 2;
        const double top = y - n.asc, bottom = y + n.desc;
        if (n.kind == Node::Paren) {
            paren(p, x, top, bottom, side, false, s);
            paren(p, x + side + body.w, top, bottom, side, true, s);
        } else {
            p.setPen(QPen(Qt::black, rule(s) * 1.2));
            p.drawLine(QPointF(x + side / 2, top), QPointF(x + side / 2, bottom));
            const double xr = x + side * 1.5 + body.w;
            p.drawLine(QPointF(xr, top), QPointF(xr, bottom));
        }
        paint(body, p, x + side, y);
        break;
    }
    default:
        break;
    }
}

} // namespace

Formula::Formula(const QString& markup, double pixelSize) {
    Parser parser(markup);
    parser.base = pixelSize;
    root_ = parser.row(pixelSize, false);
    measure(*root_);
}

// Defined here because Node is complete only in this file, and destroying the tree needs the
// complete type. A moved-from Formula has no tree, so it must not be measured or painted.
Formula::~Formula() = default;
Formula::Formula(Formula&&) noexcept = default;

double Formula::width() const {
    return root_->w;
}
double Formula::ascent() const {
    return root_->asc;
}
double Formula::descent() const {
    return root_->desc;
}

void Formula::paint(QPainter& p, QPointF baseline) const {
    p.save();
    // The qualified name is needed: inside the class, plain paint would find this member and not
    // the free function. The save and restore around it keep the pen, brush and font changes from
    // the caller.
    kretos::pictures::paint(*root_, p, baseline.x(), baseline.y());
    p.restore();
}

} // namespace kretos::pictures
