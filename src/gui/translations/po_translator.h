#pragma once

// A QTranslator that answers from a gettext catalogue (see po_reader.h).

#include "po_reader.h"

#include <QHash>
#include <QString>
#include <QTranslator>

namespace kretos::gui {

class PoTranslator : public QTranslator {
    Q_OBJECT
public:
    explicit PoTranslator(QObject* parent = nullptr);

    // Replaces the messages by those of the catalogue file. Returns false, keeping the messages
    // it had, when the file is missing, unreadable or not a catalogue.
    bool loadCatalogue(const QString& path);
    void setCatalogue(const PoCatalogue& catalogue);

    // Looked up by (context, source) first, then by the source text alone. A disambiguation
    // comment is matched as the context "context|comment" before the plain context. The plural
    // count is ignored: a plural entry answers with its first form.
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override;

    int messageCount() const { return static_cast<int>(byContext_.size()); }

private:
    QHash<QString, QString> byContext_; // key: context + '\x04' + source; first entry wins
    QHash<QString, QString> bySource_;  // first translation of each source text in file order
};

} // namespace kretos::gui
