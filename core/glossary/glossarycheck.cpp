/*
 * Finds glossary terms in an original and checks its translation against them. The constructor
 * folds the terms into entries by their word keys and indexes each entry under every form of its
 * first word. Hits walks the original's words, tries the entries indexed under each word's forms,
 * and drops hits covered by longer or more literal ones. HitProblems then looks for each entry's
 * wanted and forbidden translations among the translation's words. TranslationWords caches the
 * words of each glossary translation, so repeated checks on one matcher split each translation
 * only once.
 */
#include "glossarycheck.h"

#include <QCoreApplication>
#include <QSet>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("GlossaryCheck", text);
}

QString QuotedChoices(const GlossaryTerms& terms)
{
    QStringList quoted;
    for (const GlossaryTerm& term : terms)
        quoted.append(Quoted(term.Translation));
    // " or " is itself translated, so the list of choices reads in the program's language.
    return quoted.join(Tr(" or "));
}

GlossaryTerms OfKind(const GlossaryTerms& terms, TermKind kind)
{
    GlossaryTerms found;
    std::copy_if(terms.begin(), terms.end(), std::back_inserter(found),
        [kind](const GlossaryTerm& term) { return term.Kind == kind; });
    return found;
}

// A glossary explains an abbreviation in brackets ("RAS (Droit-Antérieur-Supérieur)", "Region
// of interest (ROI)"): the words before them are the term, and a text need not repeat the rest.
QString WithoutExplanation(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype open = trimmed.lastIndexOf(u'(');
    // There must be a "(" after the first character and a ")" at the very end. "(ROI)" alone stays
    // whole, and so does "ROI (x) y". "Region of interest (ROI)" gives "Region of interest " with
    // its trailing blank.
    if (open <= 0 || !trimmed.endsWith(u')'))
        return text;
    return trimmed.left(open);
}

// The words of a term or of its translation as the glossary writes them: a text holds them in
// any of its forms, but a glossary that has both "save" and "saved" means each as written.
QList<TermWord> PhraseWords(const QString& phrase)
{
    // Called without a dictionary, unlike the original's words in Hits and the translation's words
    // in Check.
    return TermWords(WithoutExplanation(phrase), nullptr);
}

QString WordsKey(const QList<TermWord>& words)
{
    QStringList folded;
    for (const TermWord& word : words)
        folded.append(word.Forms.first());
    return folded.join(u' ');
}

} // namespace

GlossaryMatcher::GlossaryMatcher(
    const GlossaryTerms& terms, Dictionary* sourceDictionary, Dictionary* targetDictionary)
    : m_sourceDictionary(sourceDictionary)
    , m_targetDictionary(targetDictionary)
{
    // Terms a reader cannot tell apart ("Fiducial", "fiducial:") are one entry.
    QHash<QString, qsizetype> entryOf;
    for (const GlossaryTerm& term : terms) {
        const QList<TermWord> words = PhraseWords(term.Term);
        const QString key = WordsKey(words);
        const auto known = entryOf.constFind(key);
        if (known != entryOf.constEnd()) {
            // A term whose key is already known adds its translations to the earlier entry, which
            // keeps the first term's text.
            m_entries[*known].Translations.append(term);
            continue;
        }
        Entry entry { term.Term, words, { term } };
        // A term with no words joins no entry and is never found.
        if (entry.Words.isEmpty())
            continue;
        entryOf.insert(key, m_entries.size());
        // Every form of the first word indexes the entry, so any of these forms in the original
        // leads to it.
        for (const QString& form : std::as_const(entry.Words.first().Forms))
            m_byFirstWord[form].append(m_entries.size());
        m_entries.append(entry);
    }
}

QList<GlossaryMatcher::Hit> GlossaryMatcher::Hits(QStringView original)
{
    const QList<TermWord> words = TermWords(original, m_sourceDictionary);
    QList<Hit> hits;
    QSet<qsizetype> found;
    for (qsizetype at = 0; at < words.size(); ++at) {
        for (const QString& form : words.at(at).Forms) {
            // value gives an empty list for a form that indexes no entry.
            for (const qsizetype candidate : m_byFirstWord.value(form)) {
                const QList<TermWord>& phrase = m_entries.at(candidate).Words;
                // Skips an entry that was already hit, one that would run past the last word, and
                // one whose words do not match starting exactly here. Only the first place an
                // entry occurs counts.
                if (found.contains(candidate) || at + phrase.size() > words.size()
                    || FindPhrase(words.mid(at, phrase.size()), phrase, WordMatch::Inflected) != 0)
                    continue;
                const TermWord& last = words.at(at + phrase.size() - 1);
                // The hit spans from its first word's start to its last word's end. It is literal
                // when those words' key equals the entry's.
                hits.append({ candidate, words.at(at).Start, last.Start + last.Length,
                    WordsKey(words.mid(at, phrase.size())) == WordsKey(phrase) });
                found.insert(candidate);
            }
        }
    }
    // "displayed" is the term "displayed" rather than a form of "display".
    const auto inLonger = [&hits](const Hit& hit) {
        return std::any_of(hits.begin(), hits.end(), [&hit](const Hit& other) {
            const bool covers = other.Start <= hit.Start && hit.End <= other.End;
            const bool longer = other.End - other.Start > hit.End - hit.Start;
            const bool same = other.Start == hit.Start && other.End == hit.End;
            // A hit is dropped when another one covers it and is longer, or spans the same text
            // and is literal where this one is not. In "displayed", a literal "displayed" term
            // drops the inflected "display".
            return covers && (longer || (same && other.Literal && !hit.Literal));
        });
    };
    QList<Hit> kept;
    std::copy_if(hits.begin(), hits.end(), std::back_inserter(kept),
        [&](const Hit& hit) { return !inLonger(hit); });
    // A stable sort keeps the discovery order among hits that start at the same place.
    std::stable_sort(
        kept.begin(), kept.end(), [](const Hit& a, const Hit& b) { return a.Start < b.Start; });
    return kept;
}

QList<FoundTerm> GlossaryMatcher::TermsIn(QStringView original)
{
    QList<FoundTerm> terms;
    for (const Hit& hit : Hits(original)) {
        const Entry& entry = m_entries.at(hit.Entry);
        terms.append({ hit.Start, hit.End - hit.Start, entry.Term, entry.Translations });
    }
    return terms;
}

const QList<TermWord>& GlossaryMatcher::TranslationWords(const QString& translation)
{
    // Each glossary translation is split once, then cached by its text for the life of the
    // matcher.
    auto known = m_translationWords.find(translation);
    if (known == m_translationWords.end())
        known = m_translationWords.insert(translation, PhraseWords(translation));
    return *known;
}

Problems GlossaryMatcher::HitProblems(const Hit& hit, const QList<TermWord>& translation)
{
    const Entry& entry = m_entries.at(hit.Entry);
    Problems problems;
    const auto used = [&](const GlossaryTerm& term, WordMatch match) {
        // The words of the glossary translation must be found somewhere among the translation's
        // words, under the given match.
        return FindPhrase(translation, TranslationWords(term.Translation), match) >= 0;
    };
    // A name kept as it is is the translation it asks for, in the forms the language gives it
    // ("Module", "modules").
    const GlossaryTerms wanted = OfKind(entry.Translations, TermKind::Preferred)
        + OfKind(entry.Translations, TermKind::Keep);
    // Preferred and Keep translations are wanted alike. Finding any one of them, inflected or
    // inside a compound, is enough.
    if (!wanted.isEmpty()
        && std::none_of(wanted.begin(), wanted.end(), [&](const GlossaryTerm& term) {
               return used(term, WordMatch::InflectedOrInCompound);
           })) {
        // The message says "keeps as it is" only when every wanted translation is of kind Keep.
        const bool keep = std::all_of(wanted.begin(), wanted.end(),
            [](const GlossaryTerm& term) { return term.Kind == TermKind::Keep; });
        problems.append({ ProblemKind::Glossary,
            keep ? Tr("The glossary keeps %1 as it is.").arg(Quoted(entry.Term))
                 : Tr("The glossary translates %1 as %2.")
                       .arg(Quoted(entry.Term), QuotedChoices(wanted)) });
    }
    // Each forbidden translation found gives its own problem. It is matched with Inflected alone,
    // not with InflectedOrInCompound as the wanted ones are.
    for (const GlossaryTerm& forbidden : OfKind(entry.Translations, TermKind::Forbidden)) {
        if (used(forbidden, WordMatch::Inflected)) {
            problems.append({ ProblemKind::Glossary,
                Tr("The glossary forbids %1 for %2%3.")
                    .arg(Quoted(forbidden.Translation), Quoted(entry.Term),
                        wanted.isEmpty() ? QString()
                                         : Tr(": use %1").arg(QuotedChoices(wanted))) });
        }
    }
    return problems;
}

Problems GlossaryMatcher::Check(QStringView original, QStringView translation)
{
    // With no entries, or no term in the original, the translation is never split into words.
    if (m_entries.isEmpty())
        return {};
    const QList<Hit> hits = Hits(original);
    if (hits.isEmpty())
        return {};
    const QList<TermWord> translationWords = TermWords(translation, m_targetDictionary);
    Problems problems;
    // The problems of all hits are collected, and since an entry is hit at most once, each entry
    // reports at most once.
    for (const Hit& hit : hits)
        problems += HitProblems(hit, translationWords);
    return problems;
}
