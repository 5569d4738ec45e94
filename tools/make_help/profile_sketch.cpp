#include "profile_sketch.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace kretos::help {
namespace {

constexpr int kSketchType = QTextFormat::UserObject + 1;
// Size of the sketch in layout pixels (96 per inch): it spans the text width of an A4 page.
constexpr double kWidth = 620;
constexpr double kHeight = 275;
constexpr double kDeg = M_PI / 180;

// The sketch is not to scale, but its arcs are true circular arcs tangent to the straights, as
// in the program's own drawing. F is on the left at the entry level, A on the right at the exit
// level, which lies higher here (HC > HD).
constexpr double kBeta = 30 * kDeg, kAlfa = 35 * kDeg; // exaggerated entry and exit angles
constexpr double yEntry = 70, yExit = 50, yBottom = 150;
constexpr double runFE = 90, runBA = 90; // horizontal runs of the straights

struct Geometry {
    QPointF F, E, D, C, B, A;
    double radiusED, radiusCB;
};

Geometry geometry() {
    Geometry g;
    g.F = {40, yEntry};
    g.E = g.F + QPointF(runFE, runFE * std::tan(kBeta));
    g.radiusED = (yBottom - g.E.y()) / (1 - std::cos(kBeta));
    g.D = {g.E.x() + g.radiusED * std::sin(kBeta), yBottom};
    g.A = {580, yExit};
    g.B = g.A + QPointF(-runBA, runBA * std::tan(kAlfa));
    g.radiusCB = (yBottom - g.B.y()) / (1 - std::cos(kAlfa));
    g.C = {g.B.x() - g.radiusCB * std::sin(kAlfa), yBottom};
    return g;
}

// Length of the control arms of the cubic that best follows a circular arc of this angle.
double arm(double radius, double angle) {
    return 4.0 / 3.0 * std::tan(angle / 4) * radius;
}

QPointF unit(QPointF v) {
    return v / std::hypot(v.x(), v.y());
}

void tick(QPainter& p, double x, double y) {
    p.drawLine(QPointF(x - 3, y + 3), QPointF(x + 4, y - 4));
}

void text(QPainter& p, QPointF at, const QString& s, Qt::Alignment align = Qt::AlignCenter) {
    const QRectF box(at.x() - 150, at.y() - 10, 300, 20);
    QRectF r = box;
    if (align & Qt::AlignLeft) r.moveLeft(at.x());
    if (align & Qt::AlignRight) r.moveRight(at.x());
    p.drawText(r, int((align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), s);
}

void drawSketch(QPainter& p) {
    const Geometry g = geometry();
    const QPointF &F = g.F, &E = g.E, &D = g.D, &C = g.C, &B = g.B, &A = g.A;
    const double yChain = 185, yTotal = 215; // the dimension chain and the overall length L
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(11);
    p.setFont(font);
    p.setRenderHint(QPainter::Antialiasing);

    // Ground levels, joined by a thin dashed step somewhere over DC.
    const double xStep = (D.x() + C.x()) / 2;
    p.setPen(QPen(QColor(0, 128, 0), 1.5));
    p.drawLine(QPointF(0, yEntry), QPointF(xStep, yEntry));
    p.drawLine(QPointF(xStep, yExit), QPointF(kWidth, yExit));
    p.setPen(QPen(QColor(0, 128, 0), 0.8, Qt::DashLine));
    p.drawLine(QPointF(xStep, yExit), QPointF(xStep, yEntry));
    p.setPen(QColor(0, 100, 0));
    text(p, QPointF(F.x() + 60, yEntry - 12), QStringLiteral("poziom wejścia"), Qt::AlignLeft);
    text(p, QPointF(A.x() - 100, yExit - 12), QStringLiteral("poziom wyjścia"), Qt::AlignRight);

    // Depth reference at the bottom and the extension lines of the chain below.
    p.setPen(QPen(Qt::gray, 0.6, Qt::DashLine));
    p.drawLine(QPointF(10, yBottom), QPointF(D.x(), yBottom));
    p.drawLine(QPointF(C.x(), yBottom), QPointF(kWidth - 10, yBottom));
    for (const QPointF& pt : {F, E, D, C, B, A})
        p.drawLine(QPointF(pt.x(), pt.y() + 6), QPointF(pt.x(), yChain + 6));

    // The bore: FE straight, ED arc, DC straight, CB arc, BA straight.
    const QPointF dirFE = unit(E - F), dirBA = unit(A - B);
    QPainterPath bore(F);
    bore.lineTo(E);
    const double armED = arm(g.radiusED, kBeta), armCB = arm(g.radiusCB, kAlfa);
    bore.cubicTo(E + dirFE * armED, D - QPointF(armED, 0), D);
    bore.lineTo(C);
    bore.cubicTo(C + QPointF(armCB, 0), B - dirBA * armCB, B);
    bore.lineTo(A);
    p.setPen(QPen(QColor(227, 135, 71), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bore);

    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    for (const QPointF& pt : {F, E, D, C, B, A})
        p.drawEllipse(pt, 2.2, 2.2);
    p.setBrush(Qt::NoBrush);

    // Angles at the two ends.
    const double beta = kBeta / kDeg, alfa = kAlfa / kDeg;
    p.setPen(QPen(Qt::black, 0.8));
    p.drawArc(QRectF(F.x() - 34, F.y() - 34, 68, 68), 0, int(-beta * 16));
    p.drawArc(QRectF(A.x() - 34, A.y() - 34, 68, 68), 180 * 16, int(alfa * 16));

    // Dimension chain L5 L4 L3 L2 L1 and the overall length L.
    p.drawLine(QPointF(F.x() - 5, yChain), QPointF(A.x() + 5, yChain));
    p.drawLine(QPointF(F.x() - 5, yTotal), QPointF(A.x() + 5, yTotal));
    p.drawLine(QPointF(F.x(), yChain + 6), QPointF(F.x(), yTotal + 6));
    p.drawLine(QPointF(A.x(), yChain + 6), QPointF(A.x(), yTotal + 6));
    for (const QPointF& pt : {F, E, D, C, B, A})
        tick(p, pt.x(), yChain);
    tick(p, F.x(), yTotal);
    tick(p, A.x(), yTotal);

    // Depths HD (left, from the entry level) and HC (right, from the exit level).
    p.drawLine(QPointF(16, yEntry), QPointF(16, yBottom));
    tick(p, 16, yEntry);
    tick(p, 16, yBottom);
    p.drawLine(QPointF(kWidth - 16, yExit), QPointF(kWidth - 16, yBottom));
    tick(p, kWidth - 16, yExit);
    tick(p, kWidth - 16, yBottom);

    QFont bold = font;
    bold.setBold(true);
    bold.setPixelSize(12);
    p.setFont(bold);
    text(p, F + QPointF(-12, -10), QStringLiteral("F"));
    text(p, A + QPointF(12, -10), QStringLiteral("A"));
    text(p, E + QPointF(10, -10), QStringLiteral("E"));
    text(p, D + QPointF(-4, 13), QStringLiteral("D"));
    text(p, C + QPointF(4, 13), QStringLiteral("C"));
    text(p, B + QPointF(-10, -11), QStringLiteral("B"));
    p.setFont(font);
    text(p, F + QPointF(44, 9), QStringLiteral("β"));
    text(p, A + QPointF(-44, 10), QStringLiteral("α"));
    text(p, QPointF(24, (yEntry + yBottom) / 2), QStringLiteral("HD"), Qt::AlignLeft);
    text(p, QPointF(kWidth - 22, (yExit + yBottom) / 2), QStringLiteral("HC"), Qt::AlignRight);
    const QPointF labels[] = {{(F.x() + E.x()) / 2, 0},
                              {(E.x() + D.x()) / 2, 0},
                              {(D.x() + C.x()) / 2, 0},
                              {(C.x() + B.x()) / 2, 0},
                              {(B.x() + A.x()) / 2, 0}};
    const char* names[] = {"L5", "L4", "L3", "L2", "L1"};
    for (int i = 0; i < 5; ++i)
        text(p, QPointF(labels[i].x(), yChain - 9), QString::fromLatin1(names[i]));
    text(p, QPointF((F.x() + A.x()) / 2, yTotal - 9), QStringLiteral("L"));

    text(p, QPointF(0, 240), QStringLiteral("F – punkt wejścia (wiertnica)"), Qt::AlignLeft);
    text(p, QPointF(kWidth, 240), QStringLiteral("A – punkt wyjścia (rura przed wciągnięciem)"),
         Qt::AlignRight);

    // Pull-back direction: the pipe enters at A and is pulled towards F.
    const double yArrow = 266, xFrom = 420, xTo = 200;
    p.drawLine(QPointF(xFrom, yArrow), QPointF(xTo, yArrow));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF(
        {QPointF(xTo, yArrow), QPointF(xTo + 9, yArrow - 4), QPointF(xTo + 9, yArrow + 4)}));
    p.setBrush(Qt::NoBrush);
    text(p, QPointF((xFrom + xTo) / 2, yArrow - 11),
         QStringLiteral("kierunek przeciągania rury: od A do F"));
}

} // namespace

QSizeF ProfileSketch::intrinsicSize(QTextDocument*, int, const QTextFormat&) {
    return {kWidth, kHeight};
}

void ProfileSketch::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                               const QTextFormat&) {
    painter->save();
    painter->translate(rect.topLeft());
    drawSketch(*painter);
    painter->restore();
}

int insertProfileSketches(QTextDocument& doc, const QString& marker) {
    doc.documentLayout()->registerHandler(kSketchType, new ProfileSketch(&doc));
    QTextCharFormat format;
    format.setObjectType(kSketchType);
    int count = 0;
    for (QTextCursor c = doc.find(marker); !c.isNull(); c = doc.find(marker, c)) {
        c.insertText(QString(QChar::ObjectReplacementCharacter), format);
        ++count;
    }
    return count;
}

} // namespace kretos::help
