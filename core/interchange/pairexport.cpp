/*
 * Turns an original language file and its translation into a translation document, one unit per
 * key whose original value is not blank. Both files are parsed and their keys paired by key. Each
 * unit takes its id from the original's key order, its notes from the comment lines above the key,
 * and its state from whether the translation has a usable value and whether the original changed
 * against a previous version. ExportPairFiles adds the file name and language tags to what
 * ExportPair builds.
 */
#include "pairexport.h"

#include "entrychecks.h"
#include "inifile.h"
#include "iniline.h"
#include "keypairing.h"
#include "language.h"
#include "unitids.h"
#include "valuetext.h"

#include <QFileInfo>

namespace {

// The comment lines right above a line, in their order, without their ";" or "#".
QStringList CommentsAbove(const QStringList& lines, int line)
{
    QStringList notes;
    // Walks up from the key and stops at the first line that is no comment, prepending so the
    // order holds: "; a" then "# b" above a key give ["a", "b"].
    for (int i = line - 1; i >= 0 && IsCommentLine(lines.at(i)); --i)
        notes.prepend(QStringView(lines.at(i)).trimmed().sliced(1).trimmed().toString());
    return notes;
}

UnitState StateOf(const KeyedLine& original, const KeyedLine* translation, bool originalChanged)
{
    if (!translation
        || ValueNeedsTranslation(UnpaddedValue(original.Value), UnpaddedValue(translation->Value)))
        return UnitState::NeedsTranslation;
    return originalChanged ? UnitState::NeedsReview : UnitState::Translated;
}

QString LanguageTag(const QString& path, const QStringList& lines)
{
    const Language language = DetectLanguage(path, lines);
    // Underscored codes become language tags, "pt_BR" as "pt-BR"; a language not detected is
    // "und".
    return language.isKnown() ? QString(language.Code).replace(u'_', u'-') : QStringLiteral("und");
}

} // namespace

TranslationDocument ExportPair(const QStringList& originalLines,
    const QStringList& translationLines, const QStringList& previousOriginalLines)
{
    const IniFile original = ParseIniFile(originalLines);
    const IniFile translation = ParseTranslationFile(translationLines, original);
    const ChangedOriginals changed = previousOriginalLines.isEmpty()
        ? ChangedOriginals()
        : FindChangedOriginals(previousOriginalLines, originalLines);
    // Ids are computed over every key and looked up by the key's index, so blank keys skipped
    // below still hold their place.
    const QStringList ids = UnitIds(original.Keys);
    const KeyPairing pairing = PairByKey(originalLines, translationLines);

    TranslationDocument document;
    for (int i = 0; i < original.Keys.size(); ++i) {
        const KeyedLine& key = original.Keys.at(i);
        // -1 when the translation has no line for this key.
        const int line = pairing.TranslationLine.at(key.Line);
        const KeyedLine* translated
            = line < 0 ? nullptr : &translation.Keys.at(translation.KeyOfLine.at(line));
        if (UnpaddedValue(key.Value).isEmpty())
            continue;
        TranslationUnit unit;
        unit.Id = ids.at(i);
        unit.Source = UnpaddedValue(key.Value).toString();
        unit.State = StateOf(key, translated, changed.contains(key.Line));
        // A missing translation always gives NeedsTranslation, so `translated` is set whenever it
        // is read here.
        if (unit.State != UnitState::NeedsTranslation)
            unit.Target = UnpaddedValue(translated->Value).toString();
        unit.Notes = CommentsAbove(originalLines, key.Line);
        if (changed.contains(key.Line))
            unit.PreviousSource = UnpaddedValue(changed.value(key.Line)).toString();
        document.Units.append(unit);
    }
    return document;
}

TranslationDocument ExportPairFiles(const QString& originalPath, const QStringList& originalLines,
    const QString& translationPath, const QStringList& translationLines,
    const QStringList& previousOriginalLines)
{
    TranslationDocument document
        = ExportPair(originalLines, translationLines, previousOriginalLines);
    document.FileName = QFileInfo(translationPath).fileName();
    document.SourceLanguage = LanguageTag(originalPath, originalLines);
    document.TargetLanguage = LanguageTag(translationPath, translationLines);
    return document;
}
