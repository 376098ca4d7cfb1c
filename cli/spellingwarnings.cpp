/*
 * Turns --spelling[=LANG] and --words FILE into a loaded dictionary, and prints the unknown words
 * of a value as warnings. WithSpellingLanguage has to rewrite the arguments before the parser
 * reads them, because SpellingLanguage looks for the hidden language option that the rewrite
 * produces. SpellingDictionary picks the language, loads its dictionary and adds the accepted
 * words. ReportUnknownWords then checks each value against that dictionary.
 */
#include "spellingwarnings.h"

#include "dictionary.h"
#include "entrychecks.h"
#include "language.h"
#include "output.h"
#include "pairsettings.h"
#include "personalwords.h"
#include "unknownwords.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

const QString SpellingName = QStringLiteral("spelling");
const QString LanguageName = QStringLiteral("spelling-language");
const QString WordsName = QStringLiteral("words");

// The best guesses, enough to see the likely one.
constexpr int SuggestionsShown = 3;

} // namespace

QList<QCommandLineOption> SpellingOptions()
{
    // Hidden from help: users write --spelling=LANG, and WithSpellingLanguage rewrites that into
    // this option.
    QCommandLineOption language(LanguageName, QString(), QStringLiteral("lang"));
    language.setFlags(QCommandLineOption::HiddenFromHelp);
    return { QCommandLineOption(SpellingName,
                 QStringLiteral("check: report unknown words too, with the dictionary of the "
                                "translation's language, or of LANG as --spelling=LANG.")),
        language,
        QCommandLineOption(WordsName,
            QStringLiteral("check --spelling: the words to accept beside the dictionary's, one "
                           "a line (default: the personal word list of the language)."),
            QStringLiteral("file")) };
}

QStringList WithSpellingLanguage(const QStringList& arguments)
{
    // Only the --spelling=VALUE form is split, and a bare --spelling passes through unchanged. For
    // example, "--spelling=de" becomes "--spelling" followed by "--spelling-language=de".
    const QString prefix = QStringLiteral("--%1=").arg(SpellingName);
    QStringList result;
    for (const QString& argument : arguments) {
        if (argument.startsWith(prefix)) {
            result << QStringLiteral("--%1").arg(SpellingName)
                   << QStringLiteral("--%1=%2").arg(LanguageName, argument.mid(prefix.size()));
        } else {
            result << argument;
        }
    }
    return result;
}

namespace {

QString SpellingLanguage(const QCommandLineParser& parser, const QString& originalPath,
    const QString& translationPath, const QStringList& lines)
{
    // The order is: a language named on the command line, then the pair's setting unless it is
    // empty or NoSpelling, then detection seeded with the pair's translation language. Detection
    // may give an empty code, which the caller reports.
    if (parser.isSet(LanguageName))
        return parser.value(LanguageName);
    const PairSettings pair(originalPath, translationPath);
    const QString chosen = pair.SpellingLanguage();
    if (!chosen.isEmpty() && chosen != PairSettings::NoSpelling)
        return chosen;
    return DetectLanguage(translationPath, lines, pair.TranslationLanguage()).Code;
}

} // namespace

std::unique_ptr<Dictionary> SpellingDictionary(const QCommandLineParser& parser,
    const QString& originalPath, const QString& translationPath, const QStringList& lines)
{
    if (!parser.isSet(SpellingName))
        return nullptr;
    const QString code = SpellingLanguage(parser, originalPath, translationPath, lines);
    if (code.isEmpty()) {
        Err() << "quillomat-cli: warning: the language of " << translationPath
              << " is unknown; name it with --spelling=LANG" << Qt::endl;
        return nullptr;
    }
    const DictionaryFiles files = FindDictionary(code);
    auto dictionary = std::make_unique<Dictionary>(files);
    // When the dictionary for the code does not load, spelling is skipped with a warning and the
    // command is not failed.
    if (!dictionary->IsLoaded()) {
        Err() << "quillomat-cli: warning: no spelling dictionary for " << code
              << " is installed; spelling not checked" << Qt::endl;
        return nullptr;
    }
    // The personal list is looked up by the code that FindDictionary reports, not by the code that
    // was asked for.
    const QString words
        = parser.isSet(WordsName) ? parser.value(WordsName) : PersonalWordsPath(files.Code);
    // Only a list named with --words gets a warning when it cannot be read, and a missing personal
    // list stays silent. Either way ReadWordList is still called on the path.
    if (parser.isSet(WordsName) && !QFileInfo(words).isReadable())
        Err() << "quillomat-cli: warning: cannot read the word list " << words << Qt::endl;
    for (const QString& word : ReadWordList(words))
        dictionary->AddWord(word);
    return dictionary;
}

int ReportUnknownWords(Dictionary& dictionary, const QString& where, QStringView value,
    QStringView original, const QSet<QString>& ignored)
{
    const QList<SpellingWord> unknown = UnknownWords(dictionary, value, ignored, original);
    for (const SpellingWord& word : unknown) {
        // At most SuggestionsShown guesses are printed, in the order the dictionary gives them.
        const QStringList suggestions = dictionary.Suggestions(word.Text).mid(0, SuggestionsShown);
        Err() << where << " warning: unknown word " << Quoted(word.Text);
        if (!suggestions.isEmpty())
            Err() << " (" << suggestions.join(QStringLiteral(", ")) << "?)";
        Err() << '\n';
    }
    // Gives one count for each warning printed above.
    return int(unknown.size());
}
