/*
 * Wraps a Hunspell dictionary so Qt strings can be checked against it. The constructor reads the
 * affix file for its encoding and script and builds an encoder and decoder for that encoding.
 * Hunspell is created only when those work, so a null m_hunspell marks every failure. Each public
 * call gives a neutral answer when nothing is loaded; otherwise it takes the mutex, turns the word
 * into the dictionary's bytes with Encoded, and decodes Hunspell's answers back. IsKnown and Stems
 * keep their answers per word, and AddWord writes true into the same cache so a new word is never
 * answered from an old false.
 */
#include "dictionary.h"

#include <QFile>
#include <hunspell.hxx>

namespace {

// The affix file's first lines name its encoding (SET) and the letters it tries first for
// suggestions (TRY), the most frequent of its script.
struct AffixHeader {
    QByteArray Encoding = "ISO8859-1";
    QChar::Script Script = QChar::Script_Unknown;
};

// Reads to the end of the file, so a later SET or TRY line replaces an earlier one. An unreadable
// file gives the defaults, ISO8859-1 and an unknown script.
AffixHeader ReadAffixHeader(const QString& path)
{
    AffixHeader header;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return header;
    QByteArray tryLetters;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("SET "))
            header.Encoding = line.mid(4).trimmed();
        else if (line.startsWith("TRY "))
            tryLetters = line.mid(4).trimmed();
    }
    // The TRY bytes are in the dictionary's own encoding, so they are decoded only once SET is
    // known; an encoding Qt lacks leaves the letters empty.
    QStringDecoder decoder(header.Encoding.constData());
    const QString letters = decoder.isValid() ? decoder.decode(tryLetters) : QString();
    // Takes the script of the first letter and skips marks like an apostrophe. With no TRY line
    // the script stays unknown, and SpellingWords then checks words of any script.
    for (const QChar c : letters) {
        if (c.isLetter()) {
            header.Script = c.script();
            break;
        }
    }
    return header;
}

} // namespace

Dictionary::Dictionary(const DictionaryFiles& files)
    : m_code(files.Code)
{
    // An invalid DictionaryFiles has an empty code, and returning here leaves m_hunspell null, so
    // IsLoaded is false.
    if (!files.isValid())
        return;
    const AffixHeader header = ReadAffixHeader(files.Affixes);
    m_encoder = QStringEncoder(header.Encoding.constData());
    m_decoder = QStringDecoder(header.Encoding.constData());
    if (!m_encoder.isValid() || !m_decoder.isValid())
        return;
    m_script = header.Script;
    m_hunspell = std::make_unique<Hunspell>(
        QFile::encodeName(files.Affixes).constData(), QFile::encodeName(files.Words).constData());
}

Dictionary::~Dictionary() = default;

// m_encoder is reused for every word. resetState clears the error flag and any partial state so
// one bad word does not spoil the next. Callers hold m_mutex.
std::optional<std::string> Dictionary::Encoded(const QString& word)
{
    const QByteArray bytes = m_encoder.encode(word);
    const bool failed = m_encoder.hasError();
    m_encoder.resetState();
    return failed ? std::nullopt : std::optional(bytes.toStdString());
}

// A word the dictionary's encoding cannot hold is no word of its language.
bool Dictionary::IsKnownLocked(const QString& word)
{
    // Both answers are kept, so a word repeated across a file costs one Hunspell lookup.
    const auto kept = m_known.constFind(word);
    if (kept != m_known.constEnd())
        return *kept;
    std::optional<std::string> bytes = Encoded(word);
    bool known = bytes && m_hunspell->spell(*bytes);
    // A typographic apostrophe stands where the dictionary has the typewriter's one.
    if (!known && word.contains(QChar(0x2019))) {
        // "don’t" is retried as "don't"; the answer is stored under the typographic spelling.
        bytes = Encoded(QString(word).replace(QChar(0x2019), u'\''));
        known = bytes && m_hunspell->spell(*bytes);
    }
    m_known.insert(word, known);
    return known;
}

bool Dictionary::IsKnown(const QString& word)
{
    // Without a dictionary every word counts as known, so nothing is marked.
    if (!IsLoaded())
        return true;
    const QMutexLocker lock(&m_mutex);
    return IsKnownLocked(word);
}

QStringList Dictionary::Suggestions(const QString& word)
{
    if (!IsLoaded())
        return {};
    const QMutexLocker lock(&m_mutex);
    const std::optional<std::string> bytes = Encoded(word);
    QStringList suggestions;
    // Suggestions come back in the dictionary's encoding and are decoded one by one; unlike
    // IsKnown they are not cached.
    for (const std::string& suggestion : m_hunspell->suggest(bytes.value_or(std::string())))
        suggestions.append(m_decoder.decode(QByteArray::fromStdString(suggestion)));
    return suggestions;
}

void Dictionary::AddWord(const QString& word)
{
    if (!IsLoaded())
        return;
    const QMutexLocker lock(&m_mutex);
    // A word the encoding cannot hold is not given to Hunspell, yet it is still cached as known,
    // so IsKnown says true for it while this Dictionary lives.
    if (const std::optional<std::string> bytes = Encoded(word))
        m_hunspell->add(*bytes);
    m_known.insert(word, true);
}

QStringList Dictionary::Stems(const QString& word)
{
    if (!IsLoaded())
        return {};
    const QMutexLocker lock(&m_mutex);
    // An empty list for an unknown word is cached too.
    const auto kept = m_stems.constFind(word);
    if (kept != m_stems.constEnd())
        return *kept;
    QStringList stems;
    if (const std::optional<std::string> bytes = Encoded(word)) {
        for (const std::string& stem : m_hunspell->stem(*bytes))
            stems.append(m_decoder.decode(QByteArray::fromStdString(stem)));
    }
    m_stems.insert(word, stems);
    return stems;
}
