/*
 * Builds a fixed-size dialog with labels on a raised panel and makes two of them act as links. The
 * constructor places everything from one layout record and installs the dialog as event filter on
 * the panel and both link labels; after that, eventFilter turns raw mouse moves and releases into
 * handler calls. Link colour is the state the move handlers share: a move over a link turns it
 * blue, a move over bare panel turns both navy. The dialog reaches its handlers through RunEvent,
 * so they may throw.
 */
#include "lang/about_box.h"

#include "platform/colour.h"
#include "platform/fonts.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

const QString SiteHost = QStringLiteral("quorvel.example.org");
const QString MailAddress = QStringLiteral("info@quorvel.example.org");

constexpr int PanelHeight = 169;
constexpr int TitleBoxWidth = 95;
constexpr QSize ButtonSize(75, 25);

// The shell receives at most this many characters, as from a 256-byte zero-terminated buffer.
constexpr qsizetype MaxShellTarget = 255;

// Without the propagation stop, a move over a link would go on to Panel1, whose handler would turn
// the link navy again right after it went blue.
QLabel* MakeLabel(const QString& text, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    // A pointer move over any label is that label's own, never the panel's.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

void PlaceLabel(QLabel* label, QPoint topLeft) {
    // A new child widget starts at a default size unrelated to its text. The click test in
    // eventFilter uses the label's rectangle, so it has to fit.
    label->adjustSize();
    label->move(topLeft);
}

void SetFontColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel* MakeLinkLabel(const QString& text, const char* hint, QWidget* parent) {
    QLabel* label = MakeLabel(text, ToolkitFont("MS Sans Serif", 13, true, true), parent);
    SetFontColour(label, ToQColour(clNavy));
    label->setCursor(Qt::PointingHandCursor);
    // Without tracking, Qt sends moves only while a button is held, and hovering would not
    // recolour the link.
    label->setMouseTracking(true);
    if (hint) label->setToolTip(QString::fromUtf8(hint));
    return label;
}

} // namespace

TAboutBox::TAboutBox(const TAboutBoxLayout& layout, TShellOpen shellOpen, TErrorBox& errors,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ShellOpen(std::move(shellOpen)), Errors(errors) {
    setWindowTitle(QString::fromUtf8(layout.Caption));
    // Must come before the labels are made: Label2 and Label3 take this font through font().
    setFont(ToolkitFont("MS Sans Serif", 11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);
    setFixedSize(layout.ClientSize);
    move(layout.Position);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    // Labels are children of the panel, so their layout points count from its corner: (10, 20)
    // shows at (18, 28) in the dialog. Button1 belongs to the dialog itself and is not shifted.
    Panel1->setGeometry(8, 8, layout.PanelWidth, PanelHeight);
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);

    Label1 =
        MakeLabel(QStringLiteral("Quorvel 2.0"), ToolkitFont("Comic Sans MS", 24, true), Panel1);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The title stays centred on its box and widens both ways when the font needs more room.
    Label1->adjustSize();
    // A title 195 pixels wide gives an offset of (95 - 195) / 2 = -50 and overhangs the box by 50
    // on each side; one narrower than 95 keeps the box and offset 0.
    const int titleWidth = std::max(TitleBoxWidth, Label1->width());
    Label1->setGeometry(layout.Label1.x() + (TitleBoxWidth - titleWidth) / 2, layout.Label1.y(),
                        titleWidth, Label1->height());

    Label2 = MakeLabel(QString::fromUtf8(layout.AuthorLine), font(), Panel1);
    PlaceLabel(Label2, layout.Label2);

    Label6 = MakeLinkLabel(SiteHost, layout.SiteHint, Panel1);
    PlaceLabel(Label6, layout.Label6);
    Label6->installEventFilter(this);

    Label4 = MakeLinkLabel(MailAddress, layout.MailHint, Panel1);
    Label4->setAutoFillBackground(true);
    PlaceLabel(Label4, layout.Label4);
    Label4->installEventFilter(this);

    Label3 = MakeLabel(QString::fromUtf8(layout.PlaceAndYear), font(), Panel1);
    PlaceLabel(Label3, layout.Label3);

    Label5 = MakeLabel(QStringLiteral("FREEWARE"), ToolkitFont("MS Sans Serif", 16, true), Panel1);
    SetFontColour(Label5, ToQColour(clNavy));
    PlaceLabel(Label5, layout.Label5);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(QRect(layout.Button1, ButtonSize));
    connect(Button1, &QPushButton::clicked, this, [this] { RunEvent(&TAboutBox::Button1Click); });
}

void TAboutBox::Label6Click() {
    // The label's text is also the target, so changing what it shows changes where it leads. The
    // present target has 39 characters and is not cut.
    ShellOpen(QUrl((QStringLiteral("http://") + Label6->text() + QStringLiteral("/quorvel.html"))
                       .left(MaxShellTarget),
                   QUrl::StrictMode));
}

void TAboutBox::Label4Click() {
    ShellOpen(
        QUrl((QStringLiteral("mailto:") + Label4->text()).left(MaxShellTarget), QUrl::StrictMode));
}

void TAboutBox::Label6MouseMove() {
    SetFontColour(Label6, ToQColour(clBlue));
}

void TAboutBox::Label4MouseMove() {
    SetFontColour(Label4, ToQColour(clBlue));
}

void TAboutBox::Panel1MouseMove() {
    SetFontColour(Label6, ToQColour(clNavy));
    SetFontColour(Label4, ToQColour(clNavy));
}

void TAboutBox::Button1Click() {
    close();
}

// An exception must not unwind through Qt's frames.
void TAboutBox::RunEvent(void (TAboutBox::*handler)()) {
    RunGuarded(Errors, [this, handler] { (this->*handler)(); });
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == Label6) RunEvent(&TAboutBox::Label6MouseMove);
        if (watched == Label4) RunEvent(&TAboutBox::Label4MouseMove);
        if (watched == Panel1) RunEvent(&TAboutBox::Panel1MouseMove);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // Qt delivers a release to the widget that took the press, so a left release inside a
        // link is a click that began on it.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // position() is relative to the watched widget, as rect() is. A press on a link that is
        // released outside it still arrives here, but fails this test and opens nothing.
        const bool clicked =
            mouse->button() == Qt::LeftButton &&
            static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
        if (clicked && watched == Label6) RunEvent(&TAboutBox::Label6Click);
        if (clicked && watched == Label4) RunEvent(&TAboutBox::Label4Click);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quorvel
