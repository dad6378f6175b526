#pragma once
// The main window: the board, the right-hand column with its three pages, the menus and all of
// the program's commands. Member functions are spread over one .cpp file per concern:
//   form1.cpp           construction, the wiring of every event, the guard handlers run in
//   form_layout.cpp     building the controls and docking them
//   startup.cpp         FormCreate
//   paint_handlers.cpp  DrawCell, RepaintBoard, ToggleGrid, the paint event, colour changes
//   generation.cpp      Step and ClearBoard bound to the controls
//   run_control.cpp     start, stop, timer, speed, presets, exit, forwarding items
//   pointer_editing.cpp mouse on the board
//   settings.cpp        Color and Rules pages, Default commands
//   pattern_files.cpp   saving and opening pattern files
//   keys.cpp            shortcuts, key preview, character keys
//   languages.cpp       the language cycle and the Language menu
//   help.cpp            help pages, help file, About boxes

#include "core/age_palette.h"
#include "core/board.h"
#include "core/colour.h"
#include "core/paint.h"
#include "core/rules.h"
#include "platform/error_box.h"
#include "platform/shell_open.h"
#include "view/cell_geometry.h"
#include "view/pixel_surface.h"
#include "view/pointer_editing.h"
#include "view/row_order_cells.h"

#include <QSize>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QTabWidget;

namespace quorvel {

class TButton;
class TCheckBox;
class TColorBox;
class TForm2;
class TForm3;
class TMenuItem;
class TOpenDialog;
class TPaintBox;
class TPanel;
class TSaveDialog;
class TSpeedButton;
class TStatusBar;
class TToolkitTranslation;
class TTimer;
class TTrackBar;
class TWindowFrame;
struct TMouseEvent;

// What the window needs from the desktop; tests replace each part.
struct TFormEnvironment {
    int ScreenWidth = 0;         // width of the primary screen in pixels
    TErrorBox* Errors = nullptr; // the application's standard error box
    TShellOpen ShellOpen;        // the desktop's "open" verb for files and links
    QString ProgramFolder = {};  // the executable's folder, beside which the help is installed
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(TFormEnvironment environment);
    ~TForm1() override;

    // The About boxes are created by the program body after the main window.
    void SetAboutBoxes(TForm2* english, TForm3* ukrainian);

    // ---- State of the main form's unit, alive for the whole run ----
    TBoard Board; // Board.Cells, Board.BornMarks, Board.DyingMarks
    std::int32_t BirthCap = 0;
    TAgePalette AgePalette{};
    std::int32_t Generation = 0;
    std::int32_t CellSize = 5;
    std::int32_t CellGap = 0;
    std::int32_t CurX = 0;
    std::int32_t CurY = 0;
    TColor DrawColour = clBlack;
    TDragMode DragMode = TDragMode::Put;
    std::string LanguageCode;

    // ---- Start-up ----
    void FormCreate();

    // ---- Board painting ----
    void Button3Click();      // DrawCell: CellRect(CurX, CurY) in DrawColour
    void Button4Click();      // RepaintBoard
    void SpeedButton5Click(); // ToggleGrid
    void PaintBox1Paint();
    void ColorBox1Change();
    void ColorBox2Change();
    void ColorBox3Change();

    // ---- Generation ----
    void SpeedButton8Click(); // Step
    void SpeedButton4Click(); // ClearBoard

    // ---- Run control ----
    void Button2Click();      // ToggleRun
    void SpeedButton6Click(); // StartRun
    void SpeedButton7Click(); // StopRun
    void Timer1Timer();
    void TrackBar1Change();
    void Low1Click();
    void Normal1Click();
    void Fast1Click();
    void Button1Click(); // exit
    void Exit1Click();
    void Start2Click();
    void Start1Click();
    void Stop1Click();
    void Stop2Click();
    void Step1Click();
    void Clear1Click();
    void Clear2Click();
    void Grid1Click();
    void Open1Click();
    void Save1Click();

    // ---- Pointer editing ----
    void PaintBox1MouseDown(const TMouseEvent& event);
    void PaintBox1MouseMove(const TMouseEvent& event);

    // ---- Color and Rules pages ----
    void CheckBox1Click(); // BirthCap follows "Show born blocks"
    void CheckBox8Click(); // ToggleColourMode
    void Button5Click();   // DefaultColours
    void Button6Click();   // DefaultRules
    void Default1Click();  // DefaultAll

    // ---- Pattern files ----
    void SpeedButton2Click(); // SavePattern
    void SpeedButton1Click(); // LoadPattern

    // ---- Keys ----
    void FormKeyDown(int virtualKey);
    void FormKeyPress(char32_t character);
    void StartStopToggle();
    void Action1Execute();
    void Action2Execute();
    void Action3Execute();
    void Action4Execute();

    // ---- Languages ----
    void SpeedButton11Click(); // CycleLanguage
    void English1Click();
    void Russian1Click();
    void Ukraine1Click();

    // ---- Help and About ----
    void SpeedButton10Click(); // ShowHelpPage
    void Help2Click();
    void Memo1Click();
    void Memo2Click();
    void Memo3Click();
    void Contents1Click();
    void About1Click();

    // ---- Controls ----
    QMenuBar* MainMenu1 = nullptr;
    QWidget* ClientArea = nullptr; // the window's client area below the menu bar
    TStatusBar* StatusBar1 = nullptr;
    TPanel* Panel1 = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;

    TPanel* Panel7 = nullptr;
    TPanel* Panel5 = nullptr;
    TPanel* Panel6 = nullptr;
    TButton* Button1 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TSpeedButton* SpeedButton3 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;
    TSpeedButton* SpeedButton5 = nullptr;
    TSpeedButton* SpeedButton6 = nullptr;
    TSpeedButton* SpeedButton7 = nullptr;
    TSpeedButton* SpeedButton8 = nullptr;
    TSpeedButton* SpeedButton9 = nullptr;
    TSpeedButton* SpeedButton10 = nullptr;
    TSpeedButton* SpeedButton11 = nullptr;
    TButton* Button2 = nullptr;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    TPanel* Panel3 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel4 = nullptr;

    // Main page
    QLabel* Label12 = nullptr;
    TTrackBar* TrackBar1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label11 = nullptr;
    TButton* Button3 = nullptr;
    TButton* Button4 = nullptr;

    // Color page
    TColorBox* ColorBox1 = nullptr;
    QLabel* Label4 = nullptr;
    TColorBox* ColorBox2 = nullptr;
    QLabel* Label5 = nullptr;
    TColorBox* ColorBox3 = nullptr;
    QLabel* Label6 = nullptr;
    TColorBox* ColorBox4 = nullptr;
    QLabel* Label7 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TCheckBox* CheckBox8 = nullptr;
    TButton* Button5 = nullptr;

    // Rules page
    TTrackBar* TrackBar2 = nullptr;
    QLabel* Label8 = nullptr;
    TTrackBar* TrackBar3 = nullptr;
    QLabel* Label9 = nullptr;
    TTrackBar* TrackBar4 = nullptr;
    QLabel* Label10 = nullptr;
    TPanel* Panel8 = nullptr;
    TCheckBox* CheckBox3 = nullptr;  // NW
    TCheckBox* CheckBox4 = nullptr;  // N
    TCheckBox* CheckBox5 = nullptr;  // NE
    TCheckBox* CheckBox14 = nullptr; // W
    TCheckBox* CheckBox13 = nullptr; // C
    TCheckBox* CheckBox10 = nullptr; // E
    TCheckBox* CheckBox9 = nullptr;  // SW
    TCheckBox* CheckBox11 = nullptr; // S
    TCheckBox* CheckBox12 = nullptr; // SE
    QLabel* Label13 = nullptr;
    TButton* Button6 = nullptr;

    TPanel* Panel9 = nullptr;
    TPanel* Panel10 = nullptr;

    TTimer* Timer1 = nullptr;

    QMenu* File1 = nullptr;
    TMenuItem* Open1 = nullptr;
    TMenuItem* Save1 = nullptr;
    TMenuItem* Exit1 = nullptr;
    QMenu* G1 = nullptr;
    TMenuItem* Start2 = nullptr;
    TMenuItem* Step1 = nullptr;
    TMenuItem* Stop1 = nullptr;
    TMenuItem* Clear1 = nullptr;
    QMenu* Options1 = nullptr;
    TMenuItem* Grid1 = nullptr;
    QMenu* Languige1 = nullptr;
    TMenuItem* English1 = nullptr;
    TMenuItem* Russian1 = nullptr;
    TMenuItem* Ukraine1 = nullptr;
    QMenu* imeLow1 = nullptr;
    TMenuItem* Low1 = nullptr;
    TMenuItem* Normal1 = nullptr;
    TMenuItem* Fast1 = nullptr;
    TMenuItem* Default1 = nullptr;
    QMenu* Help1 = nullptr;
    TMenuItem* Contents1 = nullptr;
    TMenuItem* Help2 = nullptr;
    TMenuItem* About1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    TMenuItem* Start1 = nullptr;
    TMenuItem* Stop2 = nullptr;
    TMenuItem* Clear2 = nullptr;

    QAction* Action1 = nullptr; // Ctrl+S
    QAction* Action2 = nullptr; // F10
    QAction* Action3 = nullptr; // F1
    QAction* Action4 = nullptr; // Ctrl+O

    std::unique_ptr<TOpenDialog> OpenDialog1;
    std::unique_ptr<TSaveDialog> SaveDialog1;

    // Sizes of the window, as the old toolkit kept them: the client area lies below the menu bar;
    // the outer size counts the window manager's frame and title bar too.
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int width, int height);
    void SetOuterSize(int width, int height);
    // The window with its frame, as the platform draws it.
    QRect OuterGeometry() const;

    // The colours the board is painted in, read from their boxes at the moment of use.
    TColor GridColour() const;
    TColor CellColour() const;
    TColor BackgroundColour() const;
    TColor BornColour() const;

    // The rule and the painting inputs as their controls hold them now.
    TRuleSet CurrentRules() const;
    TPaintSettings CurrentPaintSettings() const;
    // The nine neighbour boxes in mask order: NW, N, NE, W, C, E, SW, S, SE.
    std::array<TCheckBox*, NeighbourCount> MaskBoxes() const;

    TCellGeometry Geometry() const { return {CellSize, CellGap}; }

private:
    void BuildControls();
    void BuildMainPage();
    void BuildColourPage();
    void BuildRulesPage();
    void BuildMenus();
    void BuildShortcuts();
    void BuildHelpPages();
    void HidePage(QPlainTextEdit* memo);
    bool PreviewKey(const QKeyEvent& key); // true when the key goes no further
    void Realign();
    void AttachSurface();
    void FitOuterSize(QSize outer);
    void LayOutColumnFiller();
    void FrameChanged();

    // Runs a handler as an event of the message loop: inside the standard error box's guard,
    // then shows what it painted.
    std::function<void()> Handler(void (TForm1::*member)());
    void RunEvent(const std::function<void()>& handler);

    TFormEnvironment environment_;
    TPixelSurface paintSurface_;
    TRowOrderCells heldCells_;
    TForm2* aboutEnglish_ = nullptr;
    TForm3* aboutUkrainian_ = nullptr;
    TWindowFrame* windowFrame_ = nullptr;
    std::unique_ptr<TToolkitTranslation> toolkitTexts_; // Qt's own texts in the language
    std::optional<QSize> outerSize_; // the outer size asked for, kept while the frame may change
};

} // namespace quorvel
