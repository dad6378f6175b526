// Building the main window's controls at the places, sizes and settings they are built with;
// FormCreate then sizes the window to the screen and switches the captions to Ukrainian.

#include "ui/form1.h"

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/color_box.h"
#include "platform/file_dialog.h"
#include "platform/fonts.h"
#include "platform/menu_bar_style.h"
#include "platform/menu_item.h"
#include "platform/paint_box.h"
#include "platform/panel.h"
#include "platform/pictures.h"
#include "platform/speed_button.h"
#include "platform/status_bar.h"
#include "platform/timer.h"
#include "platform/toolkit_translation.h"
#include "platform/track_bar.h"
#include "platform/window_frame.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// Realign takes this strip off the client height before it docks the board and the column.
constexpr int StatusBarHeight = 19;
// Shared by the column panel and by the button panel, tab control and filler inside it, so that
// they stay equally wide.
constexpr int ColumnWidth = 159;
const QString WindowFontFamily = QStringLiteral("MS Sans Serif");

// The parent owns the label, so the form's plain pointers to its controls need no delete. A later
// change of caption needs another adjustSize, since no layout resizes the label.
QLabel* MakeLabel(QWidget* parent, int left, int top, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->move(left, top);
    label->adjustSize(); // labels size themselves to their text from their left edge
    return label;
}

QLineEdit* MakeStatisticsBox(QWidget* parent, int left, int top, int width) {
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setGeometry(left, top, width, 21);
    box->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    return box;
}

// Buttons in a row are placed 24 pixels apart but are 25 wide, so neighbours overlap by one pixel:
// the one at 16 reaches 41 and the next starts at 40. An empty picture leaves the face blank.
TSpeedButton* MakeSpeedButton(QWidget* parent, int left, int top, const QIcon& picture) {
    auto* button = new TSpeedButton(parent);
    button->setGeometry(left, top, 25, 25);
    button->setIcon(picture);
    return button;
}

// Only the bevels are set here; the caller, or later Realign, gives the panel its place and size.
TPanel* MakePanel(QWidget* parent, TBevel inner, TBevel outer) {
    auto* panel = new TPanel(parent);
    panel->SetBevelInner(inner);
    panel->SetBevelOuter(outer);
    return panel;
}

// The range goes in before the position, so the position is set against the limits it has to fit.
// The lowest choice is 1, so a rule bar cannot be set to 0.
TTrackBar* MakeRuleBar(QWidget* parent, int left, int top, int height, int position) {
    auto* bar = new TTrackBar(parent);
    bar->setGeometry(left, top, 105, height);
    bar->SetRange(1, 8);
    bar->SetPageSize(1);
    bar->SetTickMarks(TTickMarks::EveryValue);
    bar->SetPosition(position);
    return bar;
}

// A settings page: a panel with a lowered inner bevel, 151 x 205 as the old toolkit's tab sheets
// were, in the middle of the page area Qt's frame and tab row leave (a few pixels larger).
TPanel* MakePage(QTabWidget* pages, QWidget*& sheet, const QString& caption) {
    // The sheet is created without a parent because addTab hands it to the tab widget. It comes
    // back through the reference parameter, while the return value is the panel on which the
    // page's controls are placed.
    sheet = new QWidget;
    auto* layout = new QVBoxLayout(sheet);
    // Without this the layout's default margins would take room from the panel.
    layout->setContentsMargins(0, 0, 0, 0);
    TPanel* panel = MakePanel(sheet, TBevel::Lowered, TBevel::None);
    // The size is fixed because the page's controls sit at absolute coordinates within the panel;
    // only the panel as a whole moves when the page area differs.
    panel->setFixedSize(151, 205);
    layout->addWidget(panel, 0, Qt::AlignCenter);
    pages->addTab(sheet, caption);
    return panel;
}

// Items appear in the order of the calls, as each action is appended to the menu. The menu is the
// item's parent, and without a picture the icon is left untouched.
TMenuItem* AddItem(QMenu* menu, const QString& caption, const QIcon& picture = {}) {
    auto* item = new TMenuItem(caption, menu);
    if (!picture.isNull()) item->SetIcon(picture);
    menu->addAction(item->Action());
    return item;
}

} // namespace

// Parents are made before their children, and the sizing at the end comes last because Realign
// uses the menu bar, the status bar and the panels without checking them for null.
void TForm1::BuildControls() {
    setWindowTitle(QStringLiteral("Quorvel 2.0"));
    setWindowIcon(ProgramIcon());
    // Child widgets inherit this font, and MakeLabel measures its text at once, so the font must
    // be set before any label is made.
    setFont(ToolkitFont(WindowFontFamily, 11));
    setAutoFillBackground(true);

    windowFrame_ = new TWindowFrame(this);
    toolkitTexts_ = std::make_unique<TToolkitTranslation>();
    MainMenu1 = new QMenuBar(this);
    // Keeps the menu bar inside the window on platforms that would move it to the top of the
    // screen; the size calculations below add and subtract its height.
    MainMenu1->setNativeMenuBar(false);
    ShowMenuBarKeyboardMode(MainMenu1);
    ClientArea = new QWidget(this);

    StatusBar1 = new TStatusBar(ClientArea);

    Panel1 = MakePanel(ClientArea, TBevel::Lowered, TBevel::Lowered);
    // Only the width matters here: Realign keeps it and replaces the height. For Panel5 and Panel9
    // it is the other way round, their height is kept and their width replaced.
    Panel1->resize(465, Panel1->height());
    PaintBox1 = new TPaintBox(Panel1);

    Panel7 = MakePanel(ClientArea, TBevel::None, TBevel::None);
    Panel7->resize(ColumnWidth, Panel7->height());

    Panel5 = MakePanel(Panel7, TBevel::None, TBevel::Raised);
    Panel5->resize(ColumnWidth, 121);
    Panel6 = MakePanel(Panel5, TBevel::Lowered, TBevel::None);
    Panel6->setGeometry(3, 3, 152, 114);

    Button1 = new TButton(QStringLiteral("EXIT"), Panel6);
    Button1->setGeometry(16, 4, 121, 21);
    Button1->SetTabStop(false);
    SpeedButton1 = MakeSpeedButton(Panel6, 16, 28, OpenFolderPicture());
    SpeedButton2 = MakeSpeedButton(Panel6, 40, 28, FloppyDiskPicture());
    SpeedButton3 = MakeSpeedButton(Panel6, 64, 28, {});
    SpeedButton4 = MakeSpeedButton(Panel6, 88, 28, EmptySquarePicture());
    SpeedButton5 = MakeSpeedButton(Panel6, 112, 28, GridPicture());
    SpeedButton6 = MakeSpeedButton(Panel6, 16, 56, StartPicture());
    // Start and stop share one spot, and the stop button is hidden below so that the start button
    // is the one seen at first.
    SpeedButton7 = MakeSpeedButton(Panel6, 16, 56, StopPicture());
    SpeedButton7->SetBold(true);
    SpeedButton7->hide();
    SpeedButton8 = MakeSpeedButton(Panel6, 40, 56, StepPicture());
    SpeedButton9 = MakeSpeedButton(Panel6, 64, 56, {});
    SpeedButton10 = MakeSpeedButton(Panel6, 88, 56, QuestionMarkPicture());
    SpeedButton11 = MakeSpeedButton(Panel6, 112, 56, {});
    SpeedButton11->setText(QStringLiteral("UA"));
    SpeedButton11->SetBold(true);
    Button2 = new TButton(QStringLiteral("START"), Panel6);
    Button2->setGeometry(16, 84, 121, 25);
    Button2->SetTabStop(false);

    PageControl1 = new QTabWidget(Panel7);
    // Realign does not move the tab control, so its top must clear Panel5 by itself: that panel
    // ends at 121, which leaves a gap of 7.
    PageControl1->setGeometry(0, 128, ColumnWidth, 233);
    PageControl1->tabBar()->setFont(ToolkitFont(WindowFontFamily, 9));
    // The three tabs share the column's 159 pixels, as the old toolkit's narrow tabs did.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 2px 5px; margin-top: 2px; border: 1px solid #a0a0a0;"
        " border-bottom: none; border-top-left-radius: 2px; border-top-right-radius: 2px;"
        " background: #e4e4e4; }"
        "QTabBar::tab:selected { margin-top: 0px; background: #f6f6f6; }"));
    Panel3 = MakePage(PageControl1, TabSheet1, QStringLiteral("Main"));
    Panel2 = MakePage(PageControl1, TabSheet2, QStringLiteral("Color"));
    Panel4 = MakePage(PageControl1, TabSheet3, QStringLiteral("Rules  "));
    BuildMainPage();
    BuildColourPage();
    BuildRulesPage();
    PageControl1->setCurrentIndex(0);

    Panel9 = MakePanel(Panel7, TBevel::None, TBevel::Raised);
    Panel9->resize(ColumnWidth, 26);
    Panel10 = MakePanel(Panel9, TBevel::Lowered, TBevel::None);
    Panel10->move(3, 3);

    Timer1 = new TTimer(this);
    // This value and the Time bar's position of 200 are set separately, as no change handler is
    // connected yet to carry one over to the other.
    Timer1->SetInterval(300);

    OpenDialog1 = std::make_unique<TOpenDialog>();
    // Captions and patterns alternate between the bars, so these six parts make three choices:
    // everything, text files and pattern files.
    OpenDialog1->SetFilter(QStringLiteral("*.*|*.*|*.txt|*.txt|*.quorvel|*.quorvel"));
    SaveDialog1 = std::make_unique<TSaveDialog>();
    SaveDialog1->SetFilter(QStringLiteral("*.quorvel|*.quorvel"));

    // Needs PaintBox1, which receives the popup menu, and the window font, which is copied to each
    // menu.
    BuildMenus();
    BuildShortcuts();
    BuildHelpPages();

    // The 404 excludes the menu bar, whose height SetClientSize adds. This call also performs the
    // first docking, so it has to follow the building of all the controls.
    SetClientSize(631, 404);
    move(314, 208);
}

void TForm1::BuildMainPage() {
    Label12 = MakeLabel(Panel3, 4, 4, QStringLiteral("Time"));
    TrackBar1 = new TTrackBar(Panel3);
    TrackBar1->setGeometry(2, 16, 146, 33);
    // The bar starts at 1, so 0 cannot be chosen. Small values lie at the left end, above the
    // label Fast, and large ones at the right, above Low.
    TrackBar1->SetRange(1, 1200);
    TrackBar1->SetPageSize(30);
    TrackBar1->SetTickMarks(TTickMarks::Ends);
    TrackBar1->SetPosition(200);
    Label2 = MakeLabel(Panel3, 5, 47, QStringLiteral("Fast"));
    Label3 = MakeLabel(Panel3, 117, 47, QStringLiteral("Low"));
    Label1 = MakeLabel(Panel3, 4, 64, QStringLiteral("Statistika"));
    Edit1 = MakeStatisticsBox(Panel3, 4, 80, 43);
    Edit2 = MakeStatisticsBox(Panel3, 52, 80, 43);
    Edit3 = MakeStatisticsBox(Panel3, 100, 80, 46);
    Label14 = MakeLabel(Panel3, 4, 104, QStringLiteral("Life"));
    Label15 = MakeLabel(Panel3, 52, 104, QStringLiteral("Born"));
    Label11 = MakeLabel(Panel3, 92, 104, QStringLiteral("Generation"));
    // The draw-one-cell and repaint-all routines live behind two buttons that never show.
    Button3 = new TButton(QStringLiteral("Button3"), Panel3);
    Button3->setGeometry(0, 184, 25, 25);
    Button3->hide();
    Button4 = new TButton(QStringLiteral("Button4"), Panel3);
    Button4->setGeometry(32, 184, 25, 25);
    Button4->hide();
}

void TForm1::BuildColourPage() {
    // Set before the labels are made, because each one fixes its size from the font in force at
    // that moment; the Rules page does the same with its own font.
    Panel2->setFont(ToolkitFont(WindowFontFamily, 9));
    // The rows are 24 pixels apart and the boxes 22 high, which leaves 2 pixels between them.
    // Selecting the colour here repaints nothing, since the change handlers are connected later.
    auto colourBox = [this](int top, TColor colour) {
        auto* box = new TColorBox(Panel2);
        box->setGeometry(8, top, 38, 22);
        box->SetSelected(colour);
        return box;
    };
    ColorBox1 = colourBox(8, clGray);
    Label4 = MakeLabel(Panel2, 52, 8, QStringLiteral("Color of grid"));
    ColorBox2 = colourBox(32, clBlack);
    Label5 = MakeLabel(Panel2, 52, 32, QStringLiteral("Color of blocks"));
    ColorBox3 = colourBox(56, clSilver);
    Label6 = MakeLabel(Panel2, 52, 56, QStringLiteral("Bg color"));
    ColorBox4 = colourBox(80, clRed);
    Label7 = MakeLabel(Panel2, 52, 80, QStringLiteral("Color born blocks"));
    CheckBox1 = new TCheckBox(QStringLiteral("Show born blocks"), Panel2);
    CheckBox1->setGeometry(8, 104, 137, 17);
    CheckBox8 = new TCheckBox(QStringLiteral("Color Mode"), Panel2);
    CheckBox8->setGeometry(8, 121, 137, 17);
    Button5 = new TButton(QStringLiteral("&Default"), Panel2);
    Button5->setGeometry(8, 172, 133, 25);
}

void TForm1::BuildRulesPage() {
    Panel4->setFont(ToolkitFont(WindowFontFamily, 12));
    // The starting positions 3, 3 and 2 are the numbers of Conway's Life: birth at 3, death above
    // 3 and below 2.
    TrackBar2 = MakeRuleBar(Panel4, 2, 4, 28, 3);
    Label8 = MakeLabel(Panel4, 108, 8, QStringLiteral("Born"));
    TrackBar3 = MakeRuleBar(Panel4, 2, 34, 31, 3);
    Label9 = MakeLabel(Panel4, 108, 40, QStringLiteral("Dead +"));
    TrackBar4 = MakeRuleBar(Panel4, 2, 64, 25, 2);
    Label10 = MakeLabel(Panel4, 108, 72, QStringLiteral("Dead -"));

    Panel8 = MakePanel(Panel4, TBevel::None, TBevel::Raised);
    Panel8->setGeometry(10, 112, 47, 48);
    // Makes one box of the three by three grid on Panel8. Columns and rows start at 2, 16 and 30,
    // a step of 14, so the boxes, 15 to 17 pixels across, overlap slightly.
    auto neighbour = [this](int left, int top, int width, int height, bool checked) {
        auto* box = new TCheckBox(QString(), Panel8);
        box->setGeometry(left, top, width, height);
        box->setFocusPolicy(Qt::ClickFocus); // not a tab stop
        box->SetChecked(checked);
        return box;
    };
    // The boxes are made row by row from the top left, the same order as MaskBoxes. Their numbers
    // do not follow it: the middle row is 14, 13, 10, so a mask position cannot be worked out from
    // a name.
    CheckBox3 = neighbour(2, 2, 15, 16, true);
    CheckBox4 = neighbour(16, 2, 17, 16, true);
    CheckBox5 = neighbour(30, 2, 16, 16, true);
    CheckBox14 = neighbour(2, 16, 15, 17, true);
    // The centre box stands for the cell itself and starts unticked; the other eight start ticked,
    // which is the usual neighbourhood of Life.
    CheckBox13 = neighbour(16, 16, 15, 17, false);
    CheckBox10 = neighbour(30, 16, 16, 17, true);
    CheckBox9 = neighbour(2, 30, 17, 17, true);
    CheckBox11 = neighbour(16, 30, 17, 17, true);
    CheckBox12 = neighbour(30, 30, 16, 17, true);

    // Made without MakeLabel because this caption may wrap: the width has to be fixed at 49 before
    // adjustSize, which then finds the height the wrapped text needs.
    Label13 = new QLabel(QStringLiteral("Neighbour"), Panel4);
    Label13->setWordWrap(true);
    Label13->move(62, 128);
    Label13->setFixedWidth(49);
    Label13->adjustSize();
    Button6 = new TButton(QStringLiteral("&Default"), Panel4);
    Button6->setGeometry(8, 172, 133, 25);
}

void TForm1::BuildMenus() {
    File1 = MainMenu1->addMenu(QStringLiteral("&File"));
    Open1 = AddItem(File1, QStringLiteral("&Open"), OpenFolderPicture());
    Save1 = AddItem(File1, QStringLiteral("Save"), FloppyDiskPicture());
    Exit1 = AddItem(File1, QStringLiteral("Exit"), ExitPicture());

    G1 = MainMenu1->addMenu(QStringLiteral("&Life"));
    Start2 = AddItem(G1, QStringLiteral("Start"), StartPicture());
    Step1 = AddItem(G1, QStringLiteral("Step"), StepPicture());
    Stop1 = AddItem(G1, QStringLiteral("Stop"), StopPicture());
    Clear1 = AddItem(G1, QStringLiteral("&Clear"), EmptySquarePicture());

    Options1 = MainMenu1->addMenu(QStringLiteral("Options"));
    Grid1 = AddItem(Options1, QStringLiteral("&Grid"), ChequerboardPicture());
    Languige1 = Options1->addMenu(GlobePicture(), QStringLiteral("Language"));
    English1 = AddItem(Languige1, QStringLiteral("English"), FlagOfUnitedKingdomPicture());
    Russian1 = AddItem(Languige1, QStringLiteral("Russian"), FlagOfRussiaPicture());
    Ukraine1 = AddItem(Languige1, QStringLiteral("Ukraine"), FlagOfUkrainePicture());
    imeLow1 = Options1->addMenu(ClockPicture(), QStringLiteral("Time"));
    Low1 = AddItem(imeLow1, QStringLiteral("&Low"));
    Normal1 = AddItem(imeLow1, QStringLiteral("&Normal"));
    Fast1 = AddItem(imeLow1, QStringLiteral("&Fast"));
    Default1 = AddItem(Options1, QStringLiteral("&Default"), DefaultPicture());

    Help1 = MainMenu1->addMenu(QStringLiteral("&Help"));
    Contents1 = AddItem(Help1, QStringLiteral("Contents"), ContentsPicture());
    Help2 = AddItem(Help1, QStringLiteral("HotKeys"), QuestionMarkPicture());
    About1 = AddItem(Help1, QStringLiteral("About..."), AboutPicture());

    // The popup is not part of the menu bar, so the window is its parent. Its three commands are
    // items of their own and share nothing with those of the Life menu but captions and pictures.
    PopupMenu1 = new QMenu(this);
    Start1 = AddItem(PopupMenu1, QStringLiteral("Start"), StartPicture());
    Stop2 = AddItem(PopupMenu1, QStringLiteral("Stop"), StopPicture());
    Clear2 = AddItem(PopupMenu1, QStringLiteral("Clear"), EmptySquarePicture());
    PaintBox1->SetPopupMenu(PopupMenu1);

    // Drop-down menus are windows of their own and do not inherit the window's font.
    for (QMenu* menu : {File1, G1, Options1, Languige1, imeLow1, Help1, PopupMenu1})
        menu->setFont(font());
}

int TForm1::ClientWidth() const {
    return width();
}
// The inverse of SetClientSize, so both must measure the menu bar in the same way, by its size
// hint. With a bar 21 high, a client height of 404 makes the widget 425 high, and this returns 404
// again.
int TForm1::ClientHeight() const {
    return height() - MainMenu1->sizeHint().height();
}

// A fixed size also keeps the user from resizing the window by its borders. Realign follows
// because the controls are docked by coordinates, not by a layout.
void TForm1::SetClientSize(int width, int height) {
    setFixedSize(width, height + MainMenu1->sizeHint().height());
    Realign();
}

// Where the platform cannot tell the frame before the first showing (X11), the window takes the
// whole outer size first and is sized again once the window manager's frame is known.
void TForm1::SetOuterSize(int width, int height) {
    // Stored before the frame helper is called, so the wanted size is already on record if the
    // frame changes during the call.
    outerSize_ = QSize(width, height);
    windowFrame_->SetOuterSize(*outerSize_);
    Realign();
}

QRect TForm1::OuterGeometry() const {
    return windowFrame_->OuterGeometry();
}

// Docks the controls the way the form toolkit does: the status bar takes the bottom of the
// client area, the board panel its left and the column its right edge, each at full height;
// in the column the button panel takes the top and the filler panel the bottom.
void TForm1::Realign() {
    // Read afresh on each call, since the hint follows the menu bar's font and captions.
    const int menuHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, width(), menuHeight);
    ClientArea->setGeometry(0, menuHeight, width(), height() - menuHeight);

    const int clientWidth = ClientArea->width();
    // With the built client height of 404 this gives 385, the height of both the board panel and
    // the column.
    const int boardHeight = ClientArea->height() - StatusBarHeight;
    StatusBar1->setGeometry(0, boardHeight, clientWidth, StatusBarHeight);
    Panel1->setGeometry(0, 0, Panel1->width(), boardHeight);
    // The column is placed from the right edge: 631 - 159 puts it at 472, and the board panel, 465
    // wide, leaves 7 pixels between them.
    Panel7->setGeometry(clientWidth - Panel7->width(), 0, Panel7->width(), boardHeight);
    Panel5->setGeometry(0, 0, Panel7->width(), Panel5->height());
    // Measured up from the bottom of the column: 385 - 26 puts the filler at 359.
    Panel9->setGeometry(0, boardHeight - Panel9->height(), Panel7->width(), Panel9->height());

    // Read only after Panel1 has its new size, or the layers would get the old area. The paint box
    // and the three help pages all fill this same rectangle, one over another; a layer that is
    // still null is passed over.
    const QRect board = Panel1->ClientRect();
    for (QWidget* layer : {static_cast<QWidget*>(PaintBox1), static_cast<QWidget*>(Memo1),
                           static_cast<QWidget*>(Memo2), static_cast<QWidget*>(Memo3)})
        if (layer) layer->setGeometry(board);
}

} // namespace quorvel
