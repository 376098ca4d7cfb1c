/*
 * Keeps spelling problems for the translation's lines and underlines unknown words in the edit
 * box. Begin reads the pair's settings and picks a language. UseLanguage drops the old dictionary
 * and starts a background run over every translated line. That run delivers the loaded dictionary
 * and then the results. After that, changed lines are checked here directly, except large batches,
 * which go back to the background. The edit box's context menu offers suggestions, adding or
 * ignoring a word, and a choice of language, all of which recheck the affected lines.
 */
#include "translationspelling.h"

#include "dictionary.h"
#include "language.h"
#include "personalwords.h"
#include "translationtable.h"
#include "unknownwords.h"

#include <QActionGroup>
#include <QLocale>
#include <QMenu>

namespace {

// Beyond this many lines changed at once (a sync, an undo of many), the background checks them.
constexpr int LinesCheckedAtOnce = 64;

// Where the value of a new line starts, when it is in the translation's language: untranslated
// values are in the original's.
std::optional<int> TranslatedValueStart(const TranslationTable& table, int index)
{
    const LinePair pair = table.PairAt(index);
    // A line with no value of its own gives nothing, so CheckLineNow clears its spelling problems.
    return pair.HasOwnValue() ? std::optional(pair.NewSplit) : std::nullopt;
}

QString DictionaryName(const QString& code)
{
    const Language language = LanguageFromCode(code);
    // An unknown code is shown as the code itself.
    return language.isKnown() ? language.Name : code;
}

} // namespace

TranslationSpelling::TranslationSpelling(
    TranslationTable& table, TextBox& original, TextBox& edit, QObject* parent)
    : QObject(parent)
    , m_table(table)
    , m_original(original)
    , m_edit(edit)
{
    m_underlineLater.setSingleShot(true);
    // Every TextChanged restarts this zero-interval timer, so a burst of changes in one event-loop
    // pass underlines the edit once.
    m_underlineLater.setInterval(0);
    connect(&m_edit, &TextBox::TextChanged, &m_underlineLater, qOverload<>(&QTimer::start));
    connect(&m_underlineLater, &QTimer::timeout, this, &TranslationSpelling::UnderlineEdit);
    m_checkAllLater.setSingleShot(true);
    m_checkAllLater.setInterval(0);
    connect(&m_checkAllLater, &QTimer::timeout, this, &TranslationSpelling::CheckAll);
    connect(&m_edit, &TextBox::ContextMenu, this, &TranslationSpelling::AddMenuEntries);
    connect(&m_background, &BackgroundSpelling::DictionaryReady, this,
        &TranslationSpelling::TakeDictionary);
    connect(&m_background, &BackgroundSpelling::Checked, this, &TranslationSpelling::TakeResults);
    connect(&m_background, &BackgroundSpelling::Finished, this, [this]() {
        m_running = false;
        emit Checked();
    });
    connect(&m_table.NewLines(), &LineList::dataChanged, this,
        [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
            // An empty role list means every role changed.
            if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                CheckLines(first.row(), last.row());
        });
    // Whole lists replaced (a reload, another encoding): their lines are checked again.
    connect(&m_table.NewLines(), &LineList::modelReset, this, &TranslationSpelling::CheckAllLater);
    connect(
        &m_table.OriginalLines(), &LineList::modelReset, this, &TranslationSpelling::CheckAllLater);
}

void TranslationSpelling::Begin(
    const QString& originalPath, const QString& translationPath, const QString& translationLanguage)
{
    // Begin must come first: LanguageToUse dereferences m_pair, and ChooseLanguage and the
    // language menu do nothing without it.
    m_pair.emplace(originalPath, translationPath);
    const QStringList ignored = m_pair->IgnoredWords();
    m_ignored = QSet<QString>(ignored.begin(), ignored.end());
    UseLanguage(LanguageToUse(translationLanguage));
}

void TranslationSpelling::FollowPairLanguages(const QString& translationLanguage)
{
    // A language chosen for the pair stays, whatever the translation's language becomes.
    if (m_pair && m_pair->SpellingLanguage().isEmpty())
        UseLanguage(LanguageToUse(translationLanguage));
}

// The dictionary chosen for the pair, else the translation's language.
QString TranslationSpelling::LanguageToUse(const QString& translationLanguage) const
{
    const QString chosen = m_pair->SpellingLanguage();
    return chosen.isEmpty() ? translationLanguage : chosen;
}

QString TranslationSpelling::Language() const
{
    // Empty until the background run has delivered a dictionary.
    return m_dictionary ? m_files.Code : QString();
}

// A language without a dictionary is said once, in the status line; an unknown language waits
// for the user to choose one.
void TranslationSpelling::UseLanguage(const QString& code)
{
    m_files = code == PairSettings::NoSpelling ? DictionaryFiles() : FindDictionary(code);
    // With the dictionary gone, CheckLines and CheckLineNow leave lines alone until TakeDictionary
    // delivers the new one.
    m_dictionary.reset();
    if (!m_files.isValid() && !code.isEmpty() && code != PairSettings::NoSpelling) {
        SetNote(tr("No spelling dictionary for %1 is installed.").arg(DictionaryName(code)));
    } else {
        SetNote(QString());
    }
    Restart();
}

void TranslationSpelling::ChooseLanguage(const QString& choice)
{
    if (!m_pair)
        return;
    m_pair->SetSpellingLanguage(choice);
    UseLanguage(choice);
}

void TranslationSpelling::Restart()
{
    // Problems found with the previous dictionary would otherwise stay until their lines changed.
    m_table.RemoveProblemsOfKind(ProblemKind::Spelling);
    m_edit.SetUnderlined({});
    CheckAllLater();
}

void TranslationSpelling::CheckAllLater()
{
    // A run already going is stopped. Repeated calls in one pass start CheckAll once. m_running is
    // set at once, so a check already counts as pending.
    m_background.Stop();
    m_running = m_files.isValid();
    m_checkAllLater.start();
}

void TranslationSpelling::CheckAll()
{
    m_running = m_files.isValid();
    if (!m_running)
        return;
    QList<SpellingJob> jobs;
    const int count = m_table.NewLines().Count();
    for (int index = 0; index < count; ++index) {
        const LinePair pair = m_table.PairAt(index);
        // Only lines with a value of their own are sent, with both lines and their split
        // positions.
        if (pair.HasOwnValue()) {
            jobs.append({ index, m_table.NewLines().LineRef(index), pair.NewSplit,
                m_table.OriginalLines().LineRef(index), pair.Split });
        }
    }
    m_background.Start(m_files, jobs, m_ignored);
}

void TranslationSpelling::CheckLines(int first, int last)
{
    if (!m_files.isValid())
        return;
    // For example, rows 0 to 63 give 63, which is below 64, so they are checked here; rows 0 to 64
    // go to the background. Without a dictionary, only a background run can check them.
    if (last - first >= LinesCheckedAtOnce || !m_dictionary) {
        CheckAllLater();
        return;
    }
    for (int index = first; index <= last; ++index)
        CheckLineNow(index);
}

void TranslationSpelling::CheckLineNow(int index)
{
    if (!m_dictionary)
        return;
    const QString& line = m_table.NewLines().LineRef(index);
    const std::optional<int> start = TranslatedValueStart(m_table, index);
    // Only the part from the translated value's start is checked.
    m_table.SetProblemsOfKind(index, line, ProblemKind::Spelling,
        start ? SpellingProblems(*m_dictionary, QStringView(line).mid(*start), m_ignored,
            m_table.PairAt(index).OriginalValue())
              : Problems());
}

// A line changed since the run read it has been checked when it changed, unless the dictionary
// was not loaded yet.
void TranslationSpelling::TakeResults(const QList<SpellingResult>& results)
{
    for (const SpellingResult& result : results) {
        // A result whose line still matches is stored as found; otherwise the line is checked
        // again with the current text.
        if (m_table.NewLines().LineRef(result.Index) == result.Line)
            m_table.SetProblemsOfKind(
                result.Index, result.Line, ProblemKind::Spelling, result.Found);
        else
            CheckLineNow(result.Index);
    }
}

void TranslationSpelling::TakeDictionary(std::shared_ptr<Dictionary> dictionary)
{
    m_dictionary = std::move(dictionary);
    // A null dictionary means it could not be read. UnderlineEdit then clears the underlines.
    if (!m_dictionary)
        SetNote(tr("The spelling dictionary %1 cannot be read.").arg(m_files.Code));
    UnderlineEdit();
}

// The original's words in the edit box are not the translation's language: an untranslated
// value is not underlined.
void TranslationSpelling::UnderlineEdit()
{
    // Called directly, it does the timer's work now, so the pending call is dropped.
    m_underlineLater.stop();
    const QString text = m_edit.Text();
    // A value identical to the original is untranslated and so is not underlined.
    if (!m_dictionary || m_edit.Locked() || text == m_original.Text()) {
        m_edit.SetUnderlined({});
        return;
    }
    QList<TextRange> ranges;
    for (const SpellingWord& word : UnknownWords(*m_dictionary, text, m_ignored, m_original.Text()))
        ranges.append({ int(word.Start), int(word.Length) });
    m_edit.SetUnderlined(ranges);
}

std::optional<SpellingWord> TranslationSpelling::UnknownWordAt(int position)
{
    if (!m_dictionary || m_edit.Locked())
        return std::nullopt;
    for (const SpellingWord& word :
        UnknownWords(*m_dictionary, m_edit.Text(), m_ignored, m_original.Text())) {
        // The end bound is inclusive, so a click just after a word's last letter still finds that
        // word.
        if (position >= word.Start && position <= word.Start + word.Length)
            return word;
    }
    return std::nullopt;
}

void TranslationSpelling::AddMenuEntries(int position, QMenu& menu)
{
    if (const std::optional<SpellingWord> word = UnknownWordAt(position)) {
        // At most six suggestions are shown.
        const QStringList suggestions = m_dictionary->Suggestions(word->Text).mid(0, 6);
        for (const QString& suggestion : suggestions) {
            // The range is captured when the menu opens, and the replacement goes to those
            // positions.
            const TextRange range { int(word->Start), int(word->Length) };
            connect(menu.addAction(suggestion), &QAction::triggered, this,
                [this, range, suggestion]() { m_edit.ReplaceRange(range, suggestion); });
        }
        if (suggestions.isEmpty())
            menu.addAction(tr("No suggestions"))->setEnabled(false);
        menu.addSeparator();
        connect(menu.addAction(tr("Add to dictionary")), &QAction::triggered, this,
            [this, text = word->Text]() { AddToDictionary(text); });
        connect(menu.addAction(tr("Ignore in this file")), &QAction::triggered, this,
            [this, text = word->Text]() { IgnoreInFile(text); });
    }
    if (m_pair)
        AddLanguageMenu(menu);
}

void TranslationSpelling::AddLanguageMenu(QMenu& menu)
{
    QMenu* languages = menu.addMenu(tr("Spelling language…"));
    // The group, owned by the submenu, makes the language choices exclusive.
    auto* group = new QActionGroup(languages);
    const auto addChoice = [&](const QString& text, const QString& choice, bool current) {
        QAction* action = languages->addAction(text);
        action->setCheckable(true);
        action->setChecked(current);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, choice]() { ChooseLanguage(choice); });
    };
    const QString chosen = m_pair->SpellingLanguage();
    addChoice(tr("None"), PairSettings::NoSpelling, chosen == PairSettings::NoSpelling);
    const QStringList installed = InstalledDictionaries();
    for (const QString& code : installed) {
        // A dictionary is checked only while its files are valid and match its code. None is
        // checked only when the pair chose no spelling.
        addChoice(QStringLiteral("%1 (%2)").arg(DictionaryName(code), code), code,
            m_files.isValid() && m_files.Code == code);
    }
}

void TranslationSpelling::AddToDictionary(const QString& word)
{
    if (!m_dictionary)
        return;
    // The word is known in memory even if the word list cannot be written.
    m_dictionary->AddWord(word);
    if (!AppendToWordList(PersonalWordsPath(m_files.Code), word))
        SetNote(tr("The word list %1 cannot be written.").arg(PersonalWordsPath(m_files.Code)));
    RecheckLinesWith(word);
}

void TranslationSpelling::IgnoreInFile(const QString& word)
{
    m_ignored.insert(word);
    if (m_pair)
        m_pair->SetIgnoredWords(QStringList(m_ignored.begin(), m_ignored.end()));
    RecheckLinesWith(word);
}

void TranslationSpelling::RecheckLinesWith(const QString& word)
{
    // Only lines already flagged for this word can change, so only they are rechecked, then the
    // edit box.
    for (const int index : m_table.LinesWithProblemAbout(ProblemKind::Spelling, word))
        CheckLineNow(index);
    UnderlineEdit();
}

void TranslationSpelling::SetNote(const QString& note)
{
    // NoteChanged fires only when the text differs, so a repeated note is said once.
    if (note == m_note)
        return;
    m_note = note;
    emit NoteChanged();
}
