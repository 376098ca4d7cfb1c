/*
 * Table-driven Qt tests that fix what the entry checker reports for an original line and its
 * translation, and which markup dialect is chosen for a file. findsProblems passes each row's pair
 * and dialect to CheckEntry, reduces the returned problems to their kinds in order, and compares
 * those and the first problem's message with the row. tellsTheDialect hands a file name and its
 * lines to MarkupDialectOf and compares the result. No state passes between rows, so each row can
 * be read and changed alone.
 */
#include "entrychecks.h"

#include <QTest>

// Both enums are stored in QTest columns, which hold their cells as QVariant, so they must be
// declared as metatypes; without this, addColumn and QFETCH for them do not compile.
Q_DECLARE_METATYPE(ProblemKind)
Q_DECLARE_METATYPE(MarkupDialect)

class EntryChecksTest : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs each slot with the _data slot of the same name and runs it once per row that
    // slot adds.
    void findsProblems_data();
    void findsProblems();
    void tellsTheDialect_data();
    void tellsTheDialect();
};

using Kinds = QList<ProblemKind>;

// A row lists the kind of every problem, in the order CheckEntry must return them, but only the
// first problem's message; an empty kinds list goes with an empty message.
void EntryChecksTest::findsProblems_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<Kinds>("kinds");
    QTest::addColumn<QString>("firstMessage");
    QTest::addColumn<MarkupDialect>("dialect");

    const auto G = MarkupDialect::General, I = MarkupDialect::Installer;
    const auto P = ProblemKind::Placeholder, A = ProblemKind::AccessKey, E = ProblemKind::Escape,
               B = ProblemKind::Blanks, D = ProblemKind::EndPunctuation;
    QTest::newRow("clean") << "Copy %s files? {0} of %1"
                           << "%1 : {0} — %s kopieren?" << Kinds {} << "" << G;
    QTest::newRow("printf forms reordered") << "%s %d %5.2f %1$s %%"
                                            << "%% %1$s %5.2f %d %s" << Kinds {} << "" << G;
    QTest::newRow("printf arguments reordered by naming their places")
        << "Cannot find version '%s' of package '%s'"
        << "找不到 %2$s 软件包的 %1$s 版本" << Kinds {} << "" << G;
    // In printf, %2$s takes the second argument, which the original passes to %d, and %1$d takes
    // the text. Naming places therefore does not excuse swapped types, and four Placeholder
    // problems are expected, the first for the lost %s.
    QTest::newRow("printf places named, types swapped")
        << "%s has %d files"
        << "%2$s Dateien in %1$d" << Kinds { P, P, P, P } << u"Placeholder “%s” is missing."_qs
        << G;
    // Dropping the place names is accepted because %1$s and %2$d already stand in order, as plain
    // %s and %d.
    QTest::newRow("printf place names dropped") << "%1$s of %2$d"
                                                << "%s von %d" << Kinds {} << "" << G;
    // When the swap is of two different types, only one problem is reported, and its message
    // quotes both orders.
    QTest::newRow("printf number and text swapped")
        << "%s has %d files"
        << "%d Dateien in %s" << Kinds { P }
        << u"The placeholders “%d … %s” stand in another order than in the original, “%s … %d”."_qs
        << G;
    // Two %s swapped in place look the same as unswapped ones, so no problem can be raised.
    QTest::newRow("printf texts swapped cannot be told")
        << "Copy %s to %s"
        << "Nach %s kopieren: %s" << Kinds {} << "" << G;
    QTest::newRow("date format ordered as the language writes it")
        << "%I:%M:%S %p"
        << "%p%I時%M分%S秒" << Kinds {} << "" << G;
    QTest::newRow("printf with the locale's digits") << "Line %d of %'lu"
                                                     << "السطر %Id من %Ilu" << Kinds {} << "" << G;
    QTest::newRow("printf missing")
        << "Copy %s files"
        << "Dateien kopieren" << Kinds { P } << u"Placeholder “%s” is missing."_qs << G;
    // The blank splits the form, so two Placeholder problems are expected, and the first names the
    // broken text.
    QTest::newRow("printf broken by a blank")
        << "Copy %s files"
        << "Kopiere % s Dateien" << Kinds { P, P } << u"Broken placeholder “% s”."_qs << G;
    // This percent sign has no placeholder in the original to have broken, so the blank after it
    // is prose, unlike the row above.
    QTest::newRow("blank after a percent sign is prose") << "100% sure"
                                                         << "100 % sicher" << Kinds {} << "" << G;
    QTest::newRow("numbered broken")
        << "File %1 of %2"
        << "Datei % 1 von %2" << Kinds { P, P } << u"Broken placeholder “% 1”."_qs << G;
    // The full-width ％ before a digit is reported as a broken %1.
    QTest::newRow("full-width percent sign")
        << "%1 done"
        << "１％1 fertig" << Kinds { P, P } << u"Broken placeholder “％1”."_qs << G;
    // In the General dialect, %n is still checked as a placeholder.
    QTest::newRow("installer line break")
        << "Line%nNext"
        << "Zeile Weiter" << Kinds { P } << u"Placeholder “%n” is missing."_qs << G;
    QTest::newRow("installer tabs before a word") << "Name:%t%tSize"
                                                  << "Nom :%t%tTaille" << Kinds {} << "" << G;
    // Here t is the ptrdiff_t size before d, so %td must be read as one placeholder, not as %t
    // followed by a d.
    QTest::newRow("pointer-difference size before a number")
        << "%td items"
        << "Elemente" << Kinds { P } << u"Placeholder “%td” is missing."_qs << G;
    QTest::newRow("name starting with n") << "Hello %name%nWelcome"
                                          << "%name, hallo%nWillkommen" << Kinds {} << "" << G;
    // %n followed by letters must stay a line break, not be read as a name such as %nor.
    QTest::newRow("line break before a word is no name")
        << "Click Next to continue,%nor Cancel to exit."
        << "Klicken Sie auf Weiter,%noder auf Abbrechen." << Kinds {} << "" << G;
    QTest::newRow("line break before a word lost")
        << "Setup%nwill close"
        << "Setup wird beendet" << Kinds { P } << u"Placeholder “%n” is missing."_qs << G;
    QTest::newRow("installer arguments and line breaks")
        << "Setup needs disk %1.%n%nInsert it."
        << "Setup benötigt Datenträger %1.%n%nLegen Sie ihn ein." << Kinds {} << "" << I;
    QTest::newRow("installer argument missing")
        << "Installing %1 into %2"
        << "Installiere %1" << Kinds { P } << u"Placeholder “%2” is missing."_qs << I;
    QTest::newRow("installer line breaks around a word are no name")
        << "%1%nnotes%nNext"
        << "%1%nNotizen%nWeiter" << Kinds {} << "" << I;
    // In the Installer dialect, %s is prose, so losing it raises nothing, whereas the General row
    // "printf missing" reports it.
    QTest::newRow("installer percent sign before a letter is prose")
        << "Done: 50%s of it"
        << "Fertig: zur Hälfte" << Kinds {} << "" << I;
    QTest::newRow("installer argument broken by a blank")
        << "Disk %1"
        << "Datenträger % 1" << Kinds { P, P } << u"Broken placeholder “% 1”."_qs << I;
    // The Installer dialect counts %n as an escape (kind E) by number, not as a placeholder.
    QTest::newRow("installer line breaks counted as escapes")
        << "Delete it?%n%nYes deletes it."
        << "Löschen?%nJa löscht sie." << Kinds { E }
        << u"The original has 2 “%n”, the translation 1."_qs << I;
    QTest::newRow("prose percent sign both sides share")
        << "Battery 100% 2 hours left"
        << "Akku 100% 2 Stunden übrig" << Kinds {} << "" << G;
    // "100% 2" stands on both sides and passes; "% 1" does not come from the original's prose, so
    // it is reported as broken.
    QTest::newRow("broken form the original lacks")
        << "Battery 100% 2 hours left, %1 min"
        << "Akku 100% 2 Stunden, % 1 Min." << Kinds { P, P } << u"Broken placeholder “% 1”."_qs
        << G;
    // Translating the name inside braces loses {count} and adds {Comptage}, which gives two
    // Placeholder problems.
    QTest::newRow("brace name translated")
        << "{count} files"
        << "{Comptage} fichiers" << Kinds { P, P } << u"Placeholder “{count}” is missing."_qs << G;
    QTest::newRow("brace with format") << "{0:N2} MB"
                                       << "{0:N2} Mo" << Kinds {} << "" << G;
    QTest::newRow("percent name") << "Welcome to %APPNAME%"
                                  << "Willkommen" << Kinds { P }
                                  << u"Placeholder “%APPNAME%” is missing."_qs << G;
    QTest::newRow("placeholder added")
        << "Done"
        << "Fertig %s" << Kinds { P } << u"Placeholder “%s” is not in the original."_qs << G;
    QTest::newRow("access key lost")
        << "&Open"
        << "Öffnen" << Kinds { A } << u"The original has 1 access key(s) “&”, the translation 0."_qs
        << G;
    QTest::newRow("access key doubled")
        << "&Open"
        << "&Öff&nen" << Kinds { A }
        << u"The original has 1 access key(s) “&”, the translation 2."_qs << G;
    // && is a literal ampersand, so each side holds one key: &E in the original and &e in
    // "B&eenden".
    QTest::newRow("literal ampersand is no key") << "Save && &Exit"
                                                 << "Speichern && B&eenden" << Kinds {} << "" << G;
    QTest::newRow("ampersand between words is no key") << "Audio & Video"
                                                       << "Аудио и видео" << Kinds {} << "" << G;
    QTest::newRow("HTML entity is no key") << "Tom &amp; Jerry &#169; &#xA9;"
                                           << "Tom und Jerry ©" << Kinds {} << "" << G;
    // A key moved to the end in parentheses, as in Japanese menus, still counts as the one access
    // key.
    QTest::newRow("access key in parentheses") << "&View log"
                                               << "ログを表示(&V)" << Kinds {} << "" << G;
    // The C++ literal holds a backslash followed by n, the two characters the check counts as one
    // line break.
    QTest::newRow("line break lost")
        << "First\\nSecond"
        << "Erste Zweite" << Kinds { E } << u"The original has 1 “\\n”, the translation 0."_qs << G;
    // In the string this is C:\\new, so the n follows an escaped backslash and is no line break.
    QTest::newRow("escaped backslash is no line break") << "C:\\\\new"
                                                        << "C:\\\\neu" << Kinds {} << "" << G;
    QTest::newRow("leading blank lost")
        << " Value"
        << "Wert" << Kinds { B } << "Leading blanks differ from the original's." << G;
    QTest::newRow("trailing blank added")
        << "Name:"
        << "Name: " << Kinds { B } << "Trailing blanks differ from the original's." << G;
    QTest::newRow("ending colon lost")
        << "Name:"
        << "Nom" << Kinds { D } << u"The original ends with “:”, the translation does not."_qs << G;
    QTest::newRow("full-width ending accepted") << "Continue?"
                                                << "続けますか？" << Kinds {} << "" << G;
    // Across the next three rows, a CJK translation may end with a full-width or Western ! . or ?,
    // whichever the original has. The German row after them shows that this leeway does not cover
    // other translations.
    QTest::newRow("Japanese exclamation ending in a full stop")
        << "Saved!"
        << "保存しました。" << Kinds {} << "" << G;
    QTest::newRow("Japanese statement ending in an exclamation mark")
        << "Done."
        << "完了！" << Kinds {} << "" << G;
    QTest::newRow("Chinese question ending in a Western full stop")
        << "Retry?"
        << "请重试." << Kinds {} << "" << G;
    QTest::newRow("Japanese sentence without a mark")
        << "Saved!"
        << "保存しました" << Kinds { D }
        << u"The original ends with “!”, the translation does not."_qs << G;
    QTest::newRow("German exclamation ending in a full stop")
        << "Saved!"
        << "Gespeichert." << Kinds { D }
        << u"The original ends with “!”, the translation does not."_qs << G;
    // … and three dots are taken as the same ending, in both directions.
    QTest::newRow("three dots for an ellipsis") << "Loading…"
                                                << "Chargement..." << Kinds {} << "" << G;
    QTest::newRow("ellipsis for three dots") << "Open..."
                                             << "Öffnen…" << Kinds {} << "" << G;
    // The key survives as (&R), so only the lost dots are reported.
    QTest::newRow("three dots lost")
        << "B&rowse..."
        << "参照(&R)" << Kinds { D }
        << u"The original ends with “...”, the translation does not."_qs << G;
    // An empty translation raises no problem at all, not even lost end punctuation.
    QTest::newRow("empty translation") << "Open"
                                       << "" << Kinds {} << "" << G;
}

// Comparing the whole kinds list makes an extra, missing or reordered problem fail the row, not
// only a wrong first one.
void EntryChecksTest::findsProblems()
{
    QFETCH(QString, original);
    QFETCH(QString, translation);
    QFETCH(Kinds, kinds);
    QFETCH(QString, firstMessage);
    QFETCH(MarkupDialect, dialect);

    const Problems problems = CheckEntry(original, translation, dialect);
    Kinds found;
    for (const Problem& problem : problems)
        found.append(problem.Kind);
    QCOMPARE(found, kinds);
    // With no problems, a null QString is compared, which QString treats as equal to the row's
    // empty message.
    QCOMPARE(problems.isEmpty() ? QString() : problems.first().Message, firstMessage);
}

// Installer is expected from the .ISL suffix, a [LangOptions] section or values that break lines
// with %n. General is expected when %n stands beside printf conversions, appears only in a ;
// comment, or begins a %name% form.
void EntryChecksTest::tellsTheDialect_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<MarkupDialect>("dialect");

    const auto G = MarkupDialect::General, I = MarkupDialect::Installer;
    QTest::newRow("installer messages by their suffix")
        << "German.ISL" << QStringList { "[Messages]", "Ready=Ready" } << I;
    QTest::newRow("installer options section")
        << "German.txt" << QStringList { "[LangOptions]", "LanguageName=Deutsch" } << I;
    // Every value uses %n and there is no printf conversion, so the file reads as an installer
    // file, whatever its name.
    QTest::newRow("values breaking lines with %n")
        << "English.ini" << QStringList { "[Main]", "Welcome=Hello.%nNext to go on%n" } << I;
    QTest::newRow("line breaks beside printf conversions")
        << "English.ini" << QStringList { "Welcome=Hello %s.%nNext", "Count=%d files" } << G;
    QTest::newRow("a line break in a comment only")
        << "English.ini" << QStringList { "; Hello.%nNext", "Open=Open" } << G;
    QTest::newRow("a name starting with n")
        << "English.ini" << QStringList { "Greeting=Hello %name%" } << G;
}

void EntryChecksTest::tellsTheDialect()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, lines);
    QFETCH(MarkupDialect, dialect);

    QCOMPARE(MarkupDialectOf(fileName, lines), dialect);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, since no widgets are needed.
QTEST_GUILESS_MAIN(EntryChecksTest)
#include "tst_entrychecks.moc"
