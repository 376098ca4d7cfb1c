// Prints the peak resident memory in KiB of the window with a language file pair loaded.
// Usage: loadedmemory ORIGINAL (its .New file beside it)
#include "form1.h"
#include "languagefile.h"
#include "messagebox.h"
#include "peakmemory.h"
#include "program.h"
#include "quietoffscreen.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Never shows anything: Show answers Ok, every question returns nullopt as if cancelled, and
// Choose returns the caller's safe choice, so the load cannot stop at a modal dialog.
class SilentMessages : public Dialogs {
public:
    int Show(QWidget*, const QString&, int, const QString&) override { return Ok; }
    std::optional<QString> AskText(QWidget*, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> AskOpenFile(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> AskSaveFile(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> AskExportFile(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> AskImportFile(QWidget*, const QString&) override { return std::nullopt; }
    int Choose(QWidget*, const QString&, int, const QString&, const QStringList&, int safe) override
    {
        return safe;
    }
    std::optional<QByteArray> ChooseEncoding(
        QWidget*, const QList<EncodingChoice>&, const QByteArray&) override
    {
        return std::nullopt;
    }
    std::optional<QStringList> ChooseLanguages(
        QWidget*, const LanguagePick&, const LanguagePick&) override
    {
        return std::nullopt;
    }
    std::optional<GlossaryTerm> EditTerm(QWidget*, const GlossaryTerm&) override
    {
        return std::nullopt;
    }
};

} // namespace

int main(int argc, char** argv)
{
    SilenceOffscreenSizeHints();
    QApplication application(argc, argv);
    QtProgram program(QApplication::arguments());
    SilentMessages messages;
    Form1 form(program, messages);
    form.show();
    // The window must be exposed so that the load paints into it; if it never is, the program ends
    // with 1.
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    // The fields are filled as a user would fill them: the original in Text1, and in Text2 the
    // translation path that NewFilePath derives from it.
    form.Text1.SetText(QString::fromLocal8Bit(argv[1]));
    form.Text2.SetText(NewFilePath(form.Text1.Text()));
    form.Command4.Widget()->click();
    // Painting at once and then handling pending events lets the figure cover a window that is
    // both loaded and drawn.
    form.repaint();
    QApplication::processEvents();
    printf("%ld\n", PeakResidentKiB());
    return 0;
}
