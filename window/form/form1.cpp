/*
 * Builds the program's window. The constructor creates the controls over the translation table's
 * line lists and one object per group of handlers, then lays out the design, adds the extra
 * commands and wires each event to the group that handles it. BuildDesign applies one table of
 * rows to the controls, turning each row's start state into enabled, visible and locked flags and
 * collecting the tab order. ConnectEvents also sets up two single-shot timers that defer work
 * while the user types: the whole-file consistency check and the keeping of unsaved edits. Message
 * and Finder only forward to the dialogs and the find group.
 */
#include "form1.h"

#include "closecommands.h"
#include "consistency.h"
#include "findcommands.h"
#include "foldercommands.h"
#include "glossarycommands.h"
#include "interchangecommands.h"
#include "languagecommands.h"
#include "linecommands.h"
#include "listmenu.h"
#include "markerdelegate.h"
#include "memorycommands.h"
#include "messagebox.h"
#include "navigation.h"
#include "pairloading.h"
#include "pairopening.h"
#include "pairsaving.h"
#include "pairwatch.h"
#include "recoverykeeper.h"
#include "reopencommand.h"
#include "synccommands.h"
#include "translationspelling.h"
#include "twips.h"
#include "undocommands.h"
#include "windowglossary.h"
#include "zoomcommand.h"

#include <QAction>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QListView>
#include <QMap>
#include <QPixmap>

namespace {

// A font as the design gives it: size in points and whether it is bold or italic; FontOf turns it
// into a QFont.
struct DesignFont {
    double Points;
    bool Bold;
    bool Italic;
};

// The font of the design; where it is missing, a sans serif font of about its widths stands in,
// so that texts fit their controls as designed.
QFont FontOf(const DesignFont& design)
{
    // The lambda runs on the first call only, so the substitutions are registered once per process
    // and later calls just reuse the family name.
    static const QString family = [] {
        const QString name = QStringLiteral("MS Sans Serif");
        // Qt tries these families in order when the design's family is not installed; the system's
        // general font comes last, so some installed family is always listed.
        QFont::insertSubstitutions(name,
            { QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                QFontDatabase::systemFont(QFontDatabase::GeneralFont).family() });
        return name;
    }();
    QFont font(family);
    font.setPointSizeF(design.Points);
    font.setWeight(design.Bold ? QFont::Bold : QFont::Normal);
    font.setItalic(design.Italic);
    return font;
}

// The title bar and task switcher need small icons only. They are kept as plain RGBA pixels (made
// from the package's PNG icons): reading any image file loads every image format plugin first,
// which cost more of the start than all the rest of the window.
QIcon WindowIcon()
{
    QIcon icon;
    // Each size is read on its own; a missing resource or one of the wrong length is skipped, so
    // the icon may end up with fewer sizes or none at all.
    for (const int size : { 16, 32, 48 }) {
        QFile pixels(QStringLiteral(":/quillomat-%1.rgba").arg(size));
        if (!pixels.open(QIODevice::ReadOnly))
            continue;
        const QByteArray rgba = pixels.readAll();
        // Raw RGBA holds four bytes per pixel, so the 16-pixel icon must be exactly 16 × 16 × 4 =
        // 1024 bytes; any other length cannot be that image.
        if (rgba.size() != size * size * 4)
            continue;
        const QImage image(
            reinterpret_cast<const uchar*>(rgba.constData()), size, size, QImage::Format_RGBA8888);
        // This QImage only wraps the QByteArray's bytes, which are freed at the end of this
        // iteration; copy() gives the pixmap pixels of its own.
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return icon;
}

// The design's general font, used by the window itself and by most rows of the design table.
const DesignFont WindowFont { 8.25, false, false };
// Default-constructed, so invalid: rows that use it keep their control's own background, because
// BuildDesign's isValid check skips them.
const QColor Default;

// A control's state at start as one value. Disabled and DisabledLocked start disabled, Hidden
// starts invisible, and the two Locked states lock a text box while leaving its enabled flag as
// the name says.
enum class StartState {
    Enabled,
    Disabled,
    DisabledLocked,
    EnabledLocked,
    Hidden
};

} // namespace

// The undo stack clears itself as it is destroyed, after members its handlers use are gone: it
// must tell this window nothing then.
Form1::~Form1()
{
    m_undo.disconnect(this);
}

// Members are initialised in the header's declaration order, and m_table is declared before the
// controls, so the table's line models exist when List2 and List1 receive them. m_spelling and
// m_glossary take this window as their QObject parent, which deletes them; the handler groups are
// owned by their unique_ptrs and reach the window through the reference passed to them.
Form1::Form1(Program& program, Dialogs& messages)
    : m_table(this)
    , Label2(*this, QStringLiteral("Label2"), QStringLiteral("Language.ini"))
    , Text1(*this, QStringLiteral("Text1"))
    , Command4(*this, QStringLiteral("Command4"), QStringLiteral("Load"))
    , Label1(*this, QStringLiteral("Label1"), QStringLiteral("New language:"))
    , LAnguageText(*this, QStringLiteral("LAnguageText"))
    , Text3(*this, QStringLiteral("Text3"))
    , Command2(*this, QStringLiteral("Command2"), QStringLiteral("<"))
    , Command1(*this, QStringLiteral("Command1"), QStringLiteral(">"))
    , Text4(*this, QStringLiteral("Text4"))
    , List2(*this, QStringLiteral("List2"), m_table.NewLines())
    , List1(*this, QStringLiteral("List1"), m_table.OriginalRows())
    , SaveBtn(*this, QStringLiteral("SaveBtn"), QStringLiteral("Save  >>"))
    , Text2(*this, QStringLiteral("Text2"))
    , Command6(*this, QStringLiteral("Command6"), QStringLiteral("EXIT"))
    , StatusLine(*this, QStringLiteral("StatusLine"), QString())
    , m_program(program)
    , m_messages(messages)
    , m_spelling(new TranslationSpelling(m_table, Text3, Text4, this))
    , m_glossary(new WindowGlossary(m_table, this))
    , m_navigation(std::make_unique<Navigation>(*this))
    , m_lineCommands(std::make_unique<LineCommands>(*this))
    , m_undoCommands(std::make_unique<UndoCommands>(*this))
    , m_memoryCommands(std::make_unique<MemoryCommands>(*this))
    , m_languages(std::make_unique<LanguageCommands>(*this))
    , m_opening(std::make_unique<PairOpening>(*this))
    , m_loading(std::make_unique<PairLoading>(*this))
    , m_reopen(std::make_unique<ReopenCommand>(*this))
    , m_closing(std::make_unique<CloseCommands>(*this))
    , m_pairWatch(std::make_unique<PairWatch>(*this))
    , m_recovery(std::make_unique<RecoveryKeeper>(*this))
    , m_saving(std::make_unique<PairSaving>(*this))
    , m_sync(std::make_unique<SyncCommands>(*this))
    , m_find(std::make_unique<FindCommands>(*this))
    , m_zoom(std::make_unique<ZoomCommand>(*this))
    , m_glossaryCommands(std::make_unique<GlossaryCommands>(*this))
    , m_folder(std::make_unique<FolderCommands>(*this))
    , m_interchange(std::make_unique<InterchangeCommands>(*this))
{
    // The resources must be registered before WindowIcon reads its ":/" files.
    Q_INIT_RESOURCE(window);
    setObjectName(QStringLiteral("Form1"));
    setFont(FontOf(WindowFont));
    setWindowTitle(QStringLiteral("Quillomat  0.1 by Brannock"));
    setWindowIcon(WindowIcon());
    // Layout comes first, then the commands beyond the design, then the connections that make the
    // controls respond.
    BuildDesign();
    AddCommands();
    ConnectEvents();
}

// The window as designed, a row per control: place and size in twips, font, background, state
// at start, tab index, and the name and description screen readers and tests find it by.
const QColor Form1::Grey(0xE0, 0xE0, 0xE0);

void Form1::BuildDesign()
{
    const QColor& grey = Grey;
    // One-letter aliases keep each row of the table below to a line or two.
    const auto E = StartState::Enabled, D = StartState::Disabled, DL = StartState::DisabledLocked,
               EL = StartState::EnabledLocked, H = StartState::Hidden;
    // Each row holds a reference to its control, so the table lives only for this call and applies
    // settings rather than storing them.
    const struct {
        Control& control;
        QRect twips;
        DesignFont font;
        QColor back;
        StartState state;
        int tabIndex;
        const char* name;
        const char* description;
    } design[] = {
        { Label2, { 480, 120, 975, 255 }, WindowFont, Default, E, 13, "Original file",
            "Label of the original file's path" },
        { Text1, { 1560, 120, 5895, 285 }, WindowFont, Default, E, 0, "Original file path",
            "Path of the language file to translate" },
        { Command4, { 7560, 120, 1095, 255 }, WindowFont, Default, E, 8, "Load",
            "Reads the original file and its translation" },
        { Label1, { 6240, 480, 1215, 375 }, WindowFont, Default, H, 12, "New language",
            "Not used" },
        { LAnguageText, { 7440, 480, 1335, 285 }, WindowFont, Default, H, 11, "New language name",
            "Not used" },
        { Text3, { 600, 960, 7695, 405 }, { 12, false, true }, grey, DL, 6, "Original value",
            "Value of the selected original line" },
        { Command2, { 180, 1200, 435, 510 }, { 24, false, false }, Default, D, 5, "Previous line",
            "Stores the translation and goes to the previous line" },
        { Command1, { 8280, 1245, 375, 495 }, { 24, false, false }, Default, D, 4, "Next line",
            "Stores the translation and goes to the next line" },
        { Text4, { 600, 1320, 7695, 405 }, { 12, true, false }, Default, D, 10, "Translation",
            "Translated value of the selected line; Enter stores it and goes on" },
        { List2, { 600, 1800, 4095, 2400 }, { 8.25, true, false }, Default, D, 3,
            "Translated lines",
            "Lines of the new file; lines whose key differs, that hold a problem or that are not "
            "translated yet are coloured" },
        { List1, { 4800, 1800, 3375, 2400 }, { 8.25, false, true }, grey, D, 2, "Original lines",
            "Lines of the original file" },
        { SaveBtn, { 600, 4200, 1095, 255 }, WindowFont, Default, D, 7, "Save",
            "Writes the translated lines to the new file" },
        { Text2, { 1800, 4200, 6375, 285 }, WindowFont, grey, EL, 1, "New file path",
            "Path the translation is read from and saved to" },
        { Command6, { 7440, 4560, 975, 360 }, WindowFont, Default, E, 9, "Exit",
            "Ends the program, asking first when changes are unsaved" },
        { StatusLine, { 480, 480, 5640, 375 }, WindowFont, Default, H, 14, "Progress",
            "How many values are translated, keys differ and problems remain; the new file's "
            "encoding and line ends" },
    };
    // Keyed by tab index, so values() comes out in ascending order: Text1 (0), Text2 (1), List1
    // (2) and so on, whatever order the rows are in.
    QMap<int, QWidget*> tabOrder;
    for (const auto& row : design) {
        QWidget* widget = row.control.Widget();
        // The design's places are in twips; Twips::ToPixels converts them for this window.
        widget->setGeometry(Twips::ToPixels(*this, row.twips));
        row.control.SetFont(FontOf(row.font));
        if (row.back.isValid())
            row.control.SetBackColor(row.back);
        // For example, Text3 is DisabledLocked, so it starts disabled, visible and locked; Text2
        // is EnabledLocked, so it starts enabled but locked.
        row.control.SetEnabled(row.state != D && row.state != DL);
        row.control.SetVisible(row.state != H);
        // Only text boxes are locked; for buttons, labels and lists the locked states act like
        // their plain enabled or disabled counterparts.
        if (auto* text = qobject_cast<TextBox*>(&row.control))
            text->SetLocked(row.state == DL || row.state == EL);
        widget->setAccessibleName(tr(row.name));
        widget->setAccessibleDescription(tr(row.description));
        // Widgets that take no focus stay out of the tab chain; if two rows shared a tab index,
        // insert would keep only the later one.
        if (widget->focusPolicy() != Qt::NoFocus)
            tabOrder.insert(row.tabIndex, widget);
    }
    SetTabOrder(tabOrder.values());
    SetClientWidth(8985);

    // These are the design's start texts; Form_Load later replaces all of them except
    // LAnguageText's.
    LAnguageText.SetText(QStringLiteral("English"));
    Text1.SetText(QStringLiteral("Text1"));
    Text2.SetText(QStringLiteral("Text2"));
    Text3.SetText(QStringLiteral("Text3"));
    Text4.SetText(QStringLiteral("Text4"));
    // List2 is disabled while Text4 holds the focus, which is most of the time: its lines keep
    // their colours then, so that what still needs work stays visible while editing.
    List2.SetLineDelegate(new MarkerDelegate(m_table, List2.Widget()));
    // Long values show only in part; their tooltips show them whole.
    Text3.SetToolTipShowsText(true);
    Text4.SetToolTipShowsText(true);
}

void Form1::ConnectEvents()
{
    // Form_Load sets the start texts and the pair's paths; the other handlers live in their
    // groups, and lambdas forward the events to them.
    connect(this, &Form::Load, this, &Form1::Form_Load);
    connect(this, &Form::QueryClose, this,
        [this](bool& cancel) { m_closing->Form_QueryClose(cancel); });
    connect(&Text1, &TextBox::LostFocus, this, [this] { m_opening->Text1_LostFocus(); });
    connect(
        this, &Form::FileDropped, this, [this](const QString& path) { m_opening->OpenFile(path); });
    connect(&Command4, &Button::Click, this, [this] { m_loading->Command4_Click(); });
    connect(&Command1, &Button::Click, this, [this] { m_navigation->Command1_Click(); });
    connect(&Command2, &Button::Click, this, [this] { m_navigation->Command2_Click(); });
    connect(&List1, &ListBox::Click, this, [this] { m_navigation->List1_Click(); });
    connect(&List2, &ListBox::Click, this, [this] { m_navigation->List2_Click(); });
    connect(&Text4, &TextBox::GotFocus, this, [this] { m_navigation->Text4_GotFocus(); });
    connect(&Text4, &TextBox::LostFocus, this, [this] { m_navigation->Text4_LostFocus(); });
    // The key code is passed by reference, so Navigation's handler can alter it.
    connect(&Text4, &TextBox::KeyDown, this,
        [this](int& keyCode) { m_navigation->Text4_KeyDown(keyCode); });
    connect(&Text4, &TextBox::KeyPress, this,
        [this](int& charCode) { m_navigation->Text4_KeyPress(charCode); });
    connect(&SaveBtn, &Button::Click, this, [this] { m_saving->SaveBtn_Click(); });
    connect(&Command6, &Button::Click, this, [this] { m_closing->Command6_Click(); });
    // Before Load the lists take no input.
    for (ListBox* list : { &List1, &List2 }) {
        connect(list, &ListBox::MenuRequested, this, [this, list](int index, const QPoint& at) {
            // List1's enabled state decides for both lists, including List2.
            if (List1.Enabled())
                ShowListMenu(*list, index, at);
        });
    }
    // The Save button is usable exactly while the undo stack is away from its clean index, that
    // is, while there are changes since the stack was last marked clean.
    connect(&m_undo, &QUndoStack::cleanChanged, this,
        [this](bool clean) { SaveBtn.SetEnabled(!clean); });
    connect(&m_table, &TranslationTable::ProgressChanged, this, &Form1::ShowProgress);
    // Each ProgressChanged restarts this 500 ms timer, so during a burst of edits the consistency
    // check runs once, half a second after the last change, rather than on every key.
    m_notesDelay.setSingleShot(true);
    m_notesDelay.setInterval(500);
    connect(
        &m_table, &TranslationTable::ProgressChanged, &m_notesDelay, qOverload<>(&QTimer::start));
    // One original translated two ways is worth a look, as the command line's check says: the
    // rows' tooltips say it too. Looked for once the typing pauses, over the whole file.
    connect(&m_notesDelay, &QTimer::timeout, this,
        [this] { m_table.SetNotes(ConsistencyProblems(m_table)); });
    connect(&m_memory, &WindowMemory::SuggestionsFound, this,
        [this] { m_memoryCommands->ShowSuggestionsFound(); });
    connect(m_glossary, &WindowGlossary::TermsFound, this,
        [this] { m_glossaryCommands->ShowTermsFound(); });
    connect(&m_memory, &WindowMemory::PairRead, this,
        [this](const QSet<QPair<QString, QString>>& sameOnPurpose, const GlossaryTerms& terms) {
            m_memoryCommands->TakePairMemory(sameOnPurpose, terms);
        });
    // Changes to the pair's files on disk go to PairWatch with the path and the file's new stamp.
    connect(&m_guard.Watch, &FileWatch::Changed, this,
        [this](const QString& path, const FileStamp& now) {
            m_pairWatch->PairChangedOnDisk(path, now);
        });
    // Unsaved edits are kept at every step on the undo stack, and within a second of the last key.
    connect(&m_undo, &QUndoStack::indexChanged, this, [this] { m_recovery->KeepUnsavedEdits(); });
    // Each key typed in Text4 restarts this one-second single-shot timer, so edits not yet on the
    // undo stack are kept once typing pauses for a second.
    m_guard.RecoveryDelay.setSingleShot(true);
    m_guard.RecoveryDelay.setInterval(1000);
    connect(&Text4, &TextBox::KeyPress, &m_guard.RecoveryDelay, qOverload<>(&QTimer::start));
    connect(
        &m_guard.RecoveryDelay, &QTimer::timeout, this, [this] { m_recovery->KeepUnsavedEdits(); });
    // The spelling note is part of the status line, so any change to it redraws the line.
    connect(m_spelling, &TranslationSpelling::NoteChanged, this, &Form1::ShowProgress);
    // Both value boxes get the glossary entry in their context menu; the int argument is ignored.
    for (TextBox* box : { &Text3, &Text4 }) {
        connect(box, &TextBox::ContextMenu, this,
            [this](int, QMenu& menu) { m_glossaryCommands->AddGlossaryMenuEntry(menu); });
    }
}

int Form1::Message(const QString& prompt, int code, const QString& title)
{
    // The window becomes the dialog's parent; the code returned is whatever the dialogs give back.
    return m_messages.Show(this, prompt, code, title);
}

FindDialog* Form1::Finder() const
{
    return m_find->Finder();
}
