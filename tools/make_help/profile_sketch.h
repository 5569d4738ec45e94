#pragma once

// The sketch of the bore profile that illustrates the help document, drawn as vector graphics
// in place of a marker paragraph of the text.

#include <QObject>
#include <QTextObjectInterface>

class QTextDocument;

namespace kretos::help {

class ProfileSketch : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;
};

// Replaces every occurrence of marker in the document by the sketch. Returns how many.
int insertProfileSketches(QTextDocument& doc, const QString& marker);

} // namespace kretos::help
