#pragma once

// A small formula typesetter for the methodology pages. The markup is plain text with:
//   _x  _{...}   subscript          ^x  ^{...}   superscript
//   \f{num}{den} stacked fraction   \s{...}      square root
//   \p{...}      parentheses sized to their content
//   \a{...}      absolute value bars sized to their content
//   {...}        a group (no mark of its own)
// Greek letters and signs (α, π, ·, −, ≤, ≥) are written as they are. Sizes are in design
// pixels; the painter may be scaled.

#include <QFont>
#include <QPointF>
#include <QString>

#include <memory>

class QImage;
class QPainter;

namespace kretos::pictures {

// The face of every picture: Arial, substituted by Liberation Sans where Arial is missing.
QFont pictureFont(double pixelSize, bool bold = false, bool italic = false);

// The device of 96 dpi every text is measured on (the pictures are painted at that resolution
// with a scaled painter).
const QImage& metricsDevice();

class Formula {
public:
    Formula(const QString& markup, double pixelSize);
    ~Formula();
    Formula(Formula&&) noexcept;

    double width() const;
    double ascent() const;  // above the baseline
    double descent() const; // below the baseline
    void paint(QPainter& p, QPointF baseline) const;

    struct Node;

private:
    std::unique_ptr<Node> root_;
};

} // namespace kretos::pictures
