/*
 * Builds the main window: it creates each control, places and styles it from a design measured in
 * twips, names it for screen readers, adds the keyboard and menu commands and connects every
 * control event to its handler. The translation table m_table is the state they share. Both lists
 * show its lines, the marker delegate colours List2 from it, and its modified flag drives SaveBtn.
 * Events are connected last, once every control has its place, text and starting state.
 */
#include "form1.h"

#include "backcolor.h"
#include "markerdelegate.h"
#include "messagebox.h"
#include "twips.h"

#include <QAction>
#include <QFontDatabase>
#include <QIcon>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

// Returns the design's font at a given size, weight and slant; the size may be fractional, as in
// 8.25 points.
QFont DesignFont(double points, bool bold, bool italic)
{
    // The font of the design; where it is missing, a sans serif font of about its widths stands
    // in, so that texts fit their controls as designed.
    const QString family = QStringLiteral("MS Sans Serif");
    // When the family is absent, Qt tries these substitutes in list order, ending with the
    // system's general font.
    QFont::insertSubstitutions(family,
        { QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
            QStringLiteral("Helvetica"),
            QFontDatabase::systemFont(QFontDatabase::GeneralFont).family() });
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    return font;
}

} // namespace

// List2 and List1 take their models from m_table, so m_table must be declared before them in the
// class: C++ builds members in declaration order, whatever the order of this list.
Form1::Form1(Program& program, MessageBox& messages)
    : m_table(this)
    , Label2(new QLabel(QStringLiteral("Language.ini"), this))
    , Text1(*this, QStringLiteral("Text1"))
    , Command4(*this, QStringLiteral("Command4"), QStringLiteral("Load"))
    , Label1(new QLabel(QStringLiteral("New language:"), this))
    , LAnguageText(*this, QStringLiteral("LAnguageText"))
    , Text3(*this, QStringLiteral("Text3"))
    , Command2(*this, QStringLiteral("Command2"), QStringLiteral("<"))
    , Command1(*this, QStringLiteral("Command1"), QStringLiteral(">"))
    , Text4(*this, QStringLiteral("Text4"))
    , List2(*this, QStringLiteral("List2"), m_table.NewLines())
    , List1(*this, QStringLiteral("List1"), m_table.OriginalLines())
    , SaveBtn(*this, QStringLiteral("SaveBtn"), QStringLiteral("Save  >>"))
    , Text2(*this, QStringLiteral("Text2"))
    , Command6(*this, QStringLiteral("Command6"), QStringLiteral("EXIT"))
    , m_program(program)
    , m_messages(messages)
{
    Q_INIT_RESOURCE(window);
    setObjectName(QStringLiteral("Form1"));
    setFont(DesignFont(8.25, false, false));
    setWindowTitle(QStringLiteral("Quillomat  0.1 by Brannock"));
    setWindowIcon(QIcon(QStringLiteral(":/quillomat.png")));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1->setObjectName(QStringLiteral("Label1"));
    PlaceControls();
    DescribeControls();
    AddCommands();
    ConnectEvents();
}

void Form1::PlaceControls()
{
    // Rectangles are x, y, width and height in twips, 1/1440 inch each; at 96 dots per inch, 15
    // twips make a pixel, so Label2's 975 by 255 twips come to 65 by 17 pixels.
    const struct {
        QWidget* control;
        QRect twips;
    } places[] = {
        { Label2, { 480, 120, 975, 255 } },
        { Text1.Widget(), { 1560, 120, 5895, 285 } },
        { Command4.Widget(), { 7560, 120, 1095, 255 } },
        { Label1, { 6240, 480, 1215, 375 } },
        { LAnguageText.Widget(), { 7440, 480, 1335, 285 } },
        { Text3.Widget(), { 600, 960, 7695, 405 } },
        { Command2.Widget(), { 180, 1200, 435, 510 } },
        { Command1.Widget(), { 8280, 1245, 375, 495 } },
        { Text4.Widget(), { 600, 1320, 7695, 405 } },
        { List2.Widget(), { 600, 1800, 4095, 2400 } },
        { List1.Widget(), { 4800, 1800, 3375, 2400 } },
        { SaveBtn.Widget(), { 600, 4200, 1095, 255 } },
        { Text2.Widget(), { 1800, 4200, 6375, 285 } },
        { Command6.Widget(), { 7440, 4560, 975, 360 } },
    };
    for (const auto& place : places)
        place.control->setGeometry(Twips::ToPixels(*this, place.twips));
    // Also in twips: the widest right edge is LAnguageText's, 7440 + 1335 = 8775, so 8985 leaves a
    // 210-twip margin.
    SetClientWidth(8985);

    // These fonts override the inherited form font: the original value is italic and the
    // translation bold at 12 points, and the arrow buttons are 24 points so that "<" and ">" fill
    // them.
    Text3.Widget()->setFont(DesignFont(12, false, true));
    Command2.Widget()->setFont(DesignFont(24, false, false));
    Command1.Widget()->setFont(DesignFont(24, false, false));
    Text4.Widget()->setFont(DesignFont(12, true, false));
    List2.Widget()->setFont(DesignFont(8.25, true, false));
    List1.Widget()->setFont(DesignFont(8.25, false, true));

    ShowMarkers();
    // Grey marks the three controls the user reads but does not type into: the original value, the
    // original lines and the new file's path.
    Text3.SetBackColor(Grey);
    SetBackColor(*List1.Widget(), Grey);
    Text2.SetBackColor(Grey);

    // Hidden controls kept in the layout; LAnguageText still gets its text while hidden.
    Label1->setVisible(false);
    LAnguageText.SetVisible(false);
    LAnguageText.SetText(QStringLiteral("English"));
    Text1.SetText(QStringLiteral("Text1"));
    Text2.SetText(QStringLiteral("Text2"));
    Text3.SetText(QStringLiteral("Text3"));
    Text4.SetText(QStringLiteral("Text4"));
    // Text3 is both disabled and locked; Text4, the arrows, both lists and SaveBtn start disabled,
    // leaving Text1, Command4, Text2 and Command6 enabled.
    Text3.SetEnabled(false);
    Text3.SetLocked(true);
    Command2.SetEnabled(false);
    Command1.SetEnabled(false);
    Text4.SetEnabled(false);
    List2.SetEnabled(false);
    List1.SetEnabled(false);
    SaveBtn.SetEnabled(false);
    Text2.SetLocked(true);

    // The tab order follows this list, not the controls' places: Tab goes from Text1 to Text2,
    // then to the lists, with Text4 and LAnguageText last.
    SetTabOrder({ Text1.Widget(), Text2.Widget(), List1.Widget(), List2.Widget(), Command1.Widget(),
        Command2.Widget(), Text3.Widget(), SaveBtn.Widget(), Command4.Widget(), Command6.Widget(),
        Text4.Widget(), LAnguageText.Widget() });
}

// Names and descriptions for screen readers and for tests that find controls as a person does.
void Form1::DescribeControls()
{
    const struct {
        QWidget* control;
        const char* name;
        const char* description;
    } descriptions[] = {
        { Label2, "Original file", "Label of the original file's path" },
        { Text1.Widget(), "Original file path", "Path of the language file to translate" },
        { Command4.Widget(), "Load", "Reads the original file and its translation" },
        { Label1, "New language", "Not used" },
        { LAnguageText.Widget(), "New language name", "Not used" },
        { Text3.Widget(), "Original value", "Value of the selected original line" },
        { Command2.Widget(), "Previous line",
            "Stores the translation and goes to the previous line" },
        { Command1.Widget(), "Next line", "Stores the translation and goes to the next line" },
        { Text4.Widget(), "Translation",
            "Translated value of the selected line; Enter stores it and goes on" },
        { List2.Widget(), "Translated lines",
            "Lines of the new file; lines whose key differs or that are not translated yet are "
            "coloured" },
        { List1.Widget(), "Original lines", "Lines of the original file" },
        { SaveBtn.Widget(), "Save", "Writes the translated lines to the new file" },
        { Text2.Widget(), "New file path", "Path the translation is read from and saved to" },
        { Command6.Widget(), "Exit", "Ends the program, asking first when changes are unsaved" },
    };
    for (const auto& described : descriptions) {
        described.control->setAccessibleName(tr(described.name));
        described.control->setAccessibleDescription(tr(described.description));
    }
}

// List2 is disabled while Text4 holds the focus, which is most of the time: it keeps the colours
// of its lines then, so that what still needs work stays visible while editing.
void Form1::ShowMarkers()
{
    QListView* view = List2.Widget();
    // The delegate gets the view as its parent and is deleted with it; it reads m_table to colour
    // List2's lines.
    view->setItemDelegate(new MarkerDelegate(m_table, view));
    QPalette palette = view->palette();
    // Copies the active text colour into the disabled group, so a disabled List2 draws its text as
    // an enabled one does instead of greyed.
    palette.setColor(
        QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    view->setPalette(palette);
}

// Commands beyond the design: each has a shortcut and a place in the lists' context menus.
void Form1::AddCommands()
{
    // The shortcut passes through tr, so a translation can bind the command to other keys.
    m_reopenCommand = AddCommand(tr("Reopen with encoding\u2026"), QKeySequence(tr("Ctrl+E")));
    connect(m_reopenCommand, &QAction::triggered, this, &Form1::ReopenWithEncoding);
    m_syncCommand = AddCommand(tr("Sync with the original by key\u2026"), QKeySequence());
    connect(m_syncCommand, &QAction::triggered, this, &Form1::SyncWithOriginal);
    // They work on a loaded pair only.
    for (QAction* command : { m_reopenCommand, m_syncCommand }) {
        command->setEnabled(false);
        // The same action goes into both lists' menus, so enabling it once enables it in each.
        for (ListBox* list : { &List2, &List1 })
            list->AddMenuCommand(command);
    }
}

void Form1::ConnectEvents()
{
    connect(this, &Form::Load, this, &Form1::Form_Load);
    connect(this, &Form::QueryClose, this, &Form1::Form_QueryClose);
    connect(&Text1, &TextBox::LostFocus, this, &Form1::Text1_LostFocus);
    connect(&Command4, &Button::Click, this, &Form1::Command4_Click);
    connect(&Command1, &Button::Click, this, &Form1::Command1_Click);
    connect(&Command2, &Button::Click, this, &Form1::Command2_Click);
    connect(&List1, &ListBox::Click, this, &Form1::List1_Click);
    connect(&List2, &ListBox::Click, this, &Form1::List2_Click);
    // Text4 is the only control with four events: focus gained and lost, and keys both as key
    // downs and as typed characters.
    connect(&Text4, &TextBox::GotFocus, this, &Form1::Text4_GotFocus);
    connect(&Text4, &TextBox::LostFocus, this, &Form1::Text4_LostFocus);
    connect(&Text4, &TextBox::KeyDown, this, &Form1::Text4_KeyDown);
    connect(&Text4, &TextBox::KeyPress, this, &Form1::Text4_KeyPress);
    connect(&SaveBtn, &Button::Click, this, &Form1::SaveBtn_Click);
    connect(&Command6, &Button::Click, this, &Form1::Command6_Click);
    // The modified flag and the enabled state of SaveBtn are one.
    connect(&m_table, &TranslationTable::ModifiedChanged, &SaveBtn, &Button::SetEnabled);
}

const QColor Form1::Grey(0xE0, 0xE0, 0xE0);

// Shows a message box over this window through m_messages, passing the code and title unchanged
// and returning Show's result.
int Form1::Message(const QString& prompt, int code, const QString& title)
{
    return m_messages.Show(this, prompt, code, title);
}
