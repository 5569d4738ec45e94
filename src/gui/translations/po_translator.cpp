/*
 * Loads a gettext catalogue into two hashes and answers Qt's translation requests from them. One
 * hash is keyed by context and source, the other by source alone as a fallback. Both are refilled
 * together, so they come from the same catalogue.
 */
#include "po_translator.h"

namespace kretos::gui {
namespace {

// The separator keeps pairs apart that would join to the same text, such as "ab" with "c" and "a"
// with "bc".
QString contextKey(const QString& context, const QString& source) {
    return context + QChar(0x04) + source;
}

} // namespace

PoTranslator::PoTranslator(QObject* parent) : QTranslator(parent) {}

bool PoTranslator::loadCatalogue(const QString& path) {
    const std::optional<PoCatalogue> catalogue = readPoCatalogue(path);
    if (!catalogue) return false;
    setCatalogue(*catalogue);
    return true;
}

void PoTranslator::setCatalogue(const PoCatalogue& catalogue) {
    byContext_.clear();
    bySource_.clear();
    for (const PoMessage& m : catalogue.messages) {
        const QString key = contextKey(m.context, m.source);
        if (!byContext_.contains(key)) byContext_.insert(key, m.translation);
        if (!bySource_.contains(m.source)) bySource_.insert(m.source, m.translation);
    }
}

QString PoTranslator::translate(const char* context, const char* sourceText,
                                const char* disambiguation, int /*n*/) const {
    // A null QString tells Qt there is no translation here, so it asks the next installed
    // translator.
    if (sourceText == nullptr || *sourceText == '\0' || byContext_.isEmpty()) return {};
    const QString source = QString::fromUtf8(sourceText);
    const QString ctx = context != nullptr ? QString::fromUtf8(context) : QString();
    if (disambiguation != nullptr && *disambiguation != '\0') {
        const auto it = byContext_.constFind(
            contextKey(ctx + u'|' + QString::fromUtf8(disambiguation), source));
        if (it != byContext_.constEnd()) return *it;
    }
    const auto it = byContext_.constFind(contextKey(ctx, source));
    if (it != byContext_.constEnd()) return *it;
    // An unknown source gives a null QString here too.
    return bySource_.value(source);
}

bool PoTranslator::isEmpty() const {
    return byContext_.isEmpty();
}

} // namespace kretos::gui
