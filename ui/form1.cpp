// The main window's construction: controls, the wiring of every event to its handler, and the
// creation handler, which runs before the window is first shown.

#include "ui/form1.h"

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/color_box.h"
#include "platform/file_dialog.h"
#include "platform/flush_pacer.h"
#include "platform/menu_item.h"
#include "platform/paint_box.h"
#include "platform/speed_button.h"
#include "platform/timer.h"
#include "platform/toolkit_translation.h"
#include "platform/track_bar.h"
#include "platform/window_frame.h"

#include <QAction>

namespace quorvel {

// The order matters: BuildControls comes first because the wiring below goes through the control
// pointers it fills in, and FormCreate comes last, once the handlers and the paint surface are in
// place. Values set while building therefore run none of these handlers.
TForm1::TForm1(TFormEnvironment environment) : environment_(std::move(environment)) {
    BuildControls();
    // A run paints every step at once; the screen gets it at most once per refresh.
    new TFlushPacer(this);

    Button1->SetOnClick(Handler(&TForm1::Button1Click));
    Button2->SetOnClick(Handler(&TForm1::Button2Click));
    Button3->SetOnClick(Handler(&TForm1::Button3Click));
    Button4->SetOnClick(Handler(&TForm1::Button4Click));
    Button5->SetOnClick(Handler(&TForm1::Button5Click));
    Button6->SetOnClick(Handler(&TForm1::Button6Click));
    SpeedButton1->SetOnClick(Handler(&TForm1::SpeedButton1Click));
    SpeedButton2->SetOnClick(Handler(&TForm1::SpeedButton2Click));
    SpeedButton4->SetOnClick(Handler(&TForm1::SpeedButton4Click));
    SpeedButton5->SetOnClick(Handler(&TForm1::SpeedButton5Click));
    SpeedButton6->SetOnClick(Handler(&TForm1::SpeedButton6Click));
    SpeedButton7->SetOnClick(Handler(&TForm1::SpeedButton7Click));
    SpeedButton8->SetOnClick(Handler(&TForm1::SpeedButton8Click));
    SpeedButton10->SetOnClick(Handler(&TForm1::SpeedButton10Click));
    SpeedButton11->SetOnClick(Handler(&TForm1::SpeedButton11Click));

    ColorBox1->SetOnChange(Handler(&TForm1::ColorBox1Change));
    ColorBox2->SetOnChange(Handler(&TForm1::ColorBox2Change));
    ColorBox3->SetOnChange(Handler(&TForm1::ColorBox3Change));
    CheckBox1->SetOnClick(Handler(&TForm1::CheckBox1Click));
    CheckBox8->SetOnClick(Handler(&TForm1::CheckBox8Click));
    TrackBar1->SetOnChange(Handler(&TForm1::TrackBar1Change));
    Timer1->SetOnTimer(Handler(&TForm1::Timer1Timer));

    PaintBox1->SetOnPaint(Handler(&TForm1::PaintBox1Paint));
    // Handler accepts only members without arguments, so the two mouse events call RunEvent
    // themselves and pass the event along; the guard and the flush stay the same.
    PaintBox1->SetOnMouseDown(
        [this](const TMouseEvent& e) { RunEvent([&] { PaintBox1MouseDown(e); }); });
    PaintBox1->SetOnMouseMove(
        [this](const TMouseEvent& e) { RunEvent([&] { PaintBox1MouseMove(e); }); });
    // The surface is given a raw pointer into the paint box's image, which goes stale when the
    // image is reallocated, so it has to be attached again.
    connect(PaintBox1, &TPaintBox::imageReallocated, this, &TForm1::AttachSurface);
    windowFrame_->SetOnChange(Handler(&TForm1::FrameChanged));

    // Each item made in BuildMenus needs a row here to get its click handler; Start2 on the menu
    // bar and Start1 in the popup are separate items with separate rows.
    const std::pair<TMenuItem*, void (TForm1::*)()> items[] = {
        {Open1, &TForm1::Open1Click},       {Save1, &TForm1::Save1Click},
        {Exit1, &TForm1::Exit1Click},       {Start2, &TForm1::Start2Click},
        {Step1, &TForm1::Step1Click},       {Stop1, &TForm1::Stop1Click},
        {Clear1, &TForm1::Clear1Click},     {Grid1, &TForm1::Grid1Click},
        {English1, &TForm1::English1Click}, {Russian1, &TForm1::Russian1Click},
        {Ukraine1, &TForm1::Ukraine1Click}, {Low1, &TForm1::Low1Click},
        {Normal1, &TForm1::Normal1Click},   {Fast1, &TForm1::Fast1Click},
        {Default1, &TForm1::Default1Click}, {Contents1, &TForm1::Contents1Click},
        {Help2, &TForm1::Help2Click},       {About1, &TForm1::About1Click},
        {Start1, &TForm1::Start1Click},     {Stop2, &TForm1::Stop2Click},
        {Clear2, &TForm1::Clear2Click},
    };
    for (const auto& [item, handler] : items) item->SetOnClick(Handler(handler));

    const std::pair<QAction*, void (TForm1::*)()> actions[] = {
        {Action1, &TForm1::Action1Execute},
        {Action2, &TForm1::Action2Execute},
        {Action3, &TForm1::Action3Execute},
        {Action4, &TForm1::Action4Execute},
    };
    for (const auto& [action, handler] : actions)
        connect(action, &QAction::triggered, this, Handler(handler));

    // BuildControls sizes the paint box before imageReallocated is connected, so the first attach
    // is made by hand, ahead of FormCreate.
    AttachSurface();
    RunEvent([this] { FormCreate(); });
}

// Defaulted here because the header only declares the types its unique_ptr members hold; deleting
// them needs the full definitions included above.
TForm1::~TForm1() = default;

void TForm1::SetAboutBoxes(TForm2* english, TForm3* ukrainian) {
    aboutEnglish_ = english;
    aboutUkrainian_ = ukrainian;
}

// The form and the member pointer are captured by value, so a control can keep the returned
// function, but it must not be called once the form is gone.
std::function<void()> TForm1::Handler(void (TForm1::*member)()) {
    return [this, member] { RunEvent([this, member] { (this->*member)(); }); };
}

// Errors is dereferenced, so the environment must supply it although its default is null. The
// dirty rectangle is taken after the handler so that it covers what the handler painted.
void TForm1::RunEvent(const std::function<void()>& handler) {
    RunGuarded(*environment_.Errors, handler);
    const TRect touched = paintSurface_.TakeDirty();
    // TRect's right and bottom lie just outside the area while QRect's corner points lie inside
    // it, hence the minus one: columns from 10 up to 15 become 10 to 14, five pixels.
    if (!touched.Empty())
        PaintBox1->Flush(QRect(QPoint(touched.Left, touched.Top),
                               QPoint(touched.Right - 1, touched.Bottom - 1)));
}

void TForm1::AttachSurface() {
    // This must stay a reference: a copied QImage would detach on bits() and the painting would
    // land in the copy.
    QImage& image = PaintBox1->Image();
    // The stride is counted in 32-bit pixels, not bytes: a line of 1600 bytes gives 400. The cast
    // relies on four bytes per pixel.
    paintSurface_.Attach(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(),
                         image.height(), static_cast<int>(image.bytesPerLine() / 4));
}

TColor TForm1::GridColour() const {
    return ColorBox1->Selected();
}
TColor TForm1::CellColour() const {
    return ColorBox2->Selected();
}
TColor TForm1::BackgroundColour() const {
    return ColorBox3->Selected();
}
TColor TForm1::BornColour() const {
    return ColorBox4->Selected();
}

} // namespace quorvel
