// Renders the window beside its Suggestions window, memory matches and glossary terms, offscreen,
// into a PNG for the README: suggestionsshot OUTPUT.png
#include "formfixture.h"
#include "glossary.h"
#include "quietoffscreen.h"
#include "suggestionswindow.h"
#include "translationmemory.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QTest>

int main(int argc, char** argv)
{
    // Set before QApplication exists, because the platform is chosen when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    SilenceOffscreenSizeHints();
    QApplication application(argc, argv);
    FormFixture fixture;
    {
        TranslationMemory memory;
        memory.Open(ParseMemoryLocation({}));
        // Each unit uses its original text as its key, gives one German file path, and is dated
        // now.
        const auto unit = [](const char* original, const char* translation) {
            return MemoryUnit { QString::fromUtf8(original), QString::fromUtf8(translation),
                QStringLiteral("en"), QStringLiteral("de"), QString::fromUtf8(original),
                QStringLiteral("/work/app2/lang/de.ini"), QDateTime::currentDateTimeUtc(), {} };
        };
        // All three units are close to "Open the selected file", which is left untranslated in the
        // pair, so the lookup finds several near matches.
        memory.Add({ unit("Open the selected files", "Die ausgewählten Dateien öffnen"),
            unit("Open the file", "Datei öffnen"),
            unit("Open the selected folder", "Den ausgewählten Ordner öffnen") });
        Glossary glossary(memory);
        glossary.Open();
        const QString en = QStringLiteral("en"), de = QStringLiteral("de");
        // "file" has a preferred term with a note and a forbidden term, so the window shows both
        // kinds for one source word.
        glossary.Add({ { QStringLiteral("file"), QStringLiteral("Datei"),
                           QStringLiteral("never Akte"), TermKind::Preferred, en, de },
            { QStringLiteral("select"), QStringLiteral("auswählen"), {}, TermKind::Preferred, en,
                de },
            { QStringLiteral("file"), QStringLiteral("Akte"), {}, TermKind::Forbidden, en, de } });
    }
    Form1& form = fixture.StartLoaded(
        "[Main]\r\nTitle=Image Viewer\r\nOpenFiles=Open the selected file\r\nSave=Save\r\n"
        "Quit=Quit\r\n",
        "[Main]\r\nTitle=Bildbetrachter\r\nOpenFiles=Open the selected file\r\nSave=Speichern\r\n"
        "Quit=Quit\r\n");
    // Files named Language.ini tell no language: the user picks the pair's once.
    fixture.Messages.LanguageAnswers = { { QStringLiteral("en"), QStringLiteral("de") } };
    // The action is found by its visible text; it uses the language answer queued just above it.
    for (QAction* action : form.List2.Widget()->actions()) {
        if (action->text() == QStringLiteral("Languages of this pair\u2026"))
            action->trigger();
    }
    fixture.Key(form.Text4.Widget(), Qt::Key_M, Qt::ControlModifier);
    auto* suggestions = form.findChild<SuggestionsWindow*>();
    // Waits up to 10 s for more than one entry; the result is not checked, so a timeout still
    // produces a shot.
    QTest::qWaitFor([&] { return suggestions->List()->count() > 1; }, 10000);
    // The terms follow a moment after the matches.
    QTest::qWait(500);
    const QPixmap window = form.grab();
    const QPixmap beside = suggestions->grab();
    // An 8 px margin around and between the two grabs: for example widths 800 and 300 give
    // 800+300+24 = 1124.
    QPixmap shot(window.width() + beside.width() + 24, qMax(window.height(), beside.height()) + 16);
    shot.fill(QColor(0x50, 0x5a, 0x64));
    QPainter painter(&shot);
    painter.drawPixmap(8, 8, window);
    painter.drawPixmap(window.width() + 16, 8, beside);
    painter.end();
    // argv[1] is the output path; status 1 when the PNG cannot be saved.
    return shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
