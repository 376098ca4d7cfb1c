/*
 * Gives the kinds of term their names for files and the command line, reads those names back along
 * with common synonyms, and decides whether a term's language pair fits the pair being translated
 * by comparing language codes.
 */
#include "glossaryterm.h"

#include "language.h"

namespace {

bool SameLanguage(const QString& one, const QString& other)
{
    // An empty code stands for any language, so it matches everything, an empty code included.
    if (one.isEmpty() || other.isEmpty() || one == other)
        return true;
    // A regional code matches only a general code of the same base. Two different regional codes,
    // such as "de_AT" and "de_CH", both hold an underscore and so never match, whatever their
    // base.
    const bool oneGeneral = !one.contains(u'_');
    const bool otherGeneral = !other.contains(u'_');
    return (oneGeneral || otherGeneral) && BaseLanguage(one) == BaseLanguage(other);
}

} // namespace

QString KindName(TermKind kind)
{
    switch (kind) {
    case TermKind::Forbidden:
        return QStringLiteral("forbidden");
    case TermKind::Keep:
        return QStringLiteral("keep");
    case TermKind::Preferred:
        break;
    }
    return QStringLiteral("preferred");
}

std::optional<TermKind> KindFromName(QStringView name)
{
    // Case, spaces and hyphens are dropped before comparing, so "Do Not Translate" and
    // "do-not-translate" both become "donottranslate". An empty or blank field gives Preferred.
    const QString folded = name.trimmed().toString().toCaseFolded().remove(u' ').remove(u'-');
    if (folded.isEmpty() || folded == QLatin1String("preferred")
        || folded == QLatin1String("admitted") || folded == QLatin1String("approved"))
        return TermKind::Preferred;
    if (folded == QLatin1String("forbidden") || folded == QLatin1String("deprecated")
        || folded == QLatin1String("superseded") || folded == QLatin1String("avoid"))
        return TermKind::Forbidden;
    if (folded == QLatin1String("keep") || folded == QLatin1String("donottranslate")
        || folded == QLatin1String("untranslatable"))
        return TermKind::Keep;
    return std::nullopt;
}

bool HoldsFor(const LanguagePair& languages, const LanguagePair& wanted)
{
    return SameLanguage(languages.Source, wanted.Source)
        && SameLanguage(languages.Target, wanted.Target);
}
