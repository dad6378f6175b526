/*
 * Builds an About dialog from a layout and reacts to its links and button. The constructor sets up
 * the window, then makes the controls one by one in the layout's order. Mouse movements over the
 * panel and the two links arrive through one event filter, which recolours the links. Clicks and
 * movements alike reach their handlers through RunEvent, and a clicked link passes its own text,
 * as a URL, to the shell callback.
 */
#include "ui/about_box.h"

#include "lang/about_texts.h"
#include "platform/area_click.h"
#include "platform/colour.h"
#include "platform/fonts.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

constexpr int PanelHeight = 169;
constexpr int TitleBoxWidth = 95;
constexpr QSize ButtonSize(75, 25);

// The shell receives at most this many characters, as from a 256-byte zero-terminated buffer.
constexpr qsizetype MaxShellTarget = 255;

void SetFontColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Without mouse tracking Qt reports movement only while a button is held, and the link would not
// change colour on hover. A null hint leaves the label without a tooltip.
void MakeLink(QLabel* label, const char* hint) {
    SetFontColour(label, ToQColour(clNavy));
    label->setCursor(Qt::PointingHandCursor);
    label->setMouseTracking(true);
    if (hint) label->setToolTip(QString::fromUtf8(hint));
}

} // namespace

// Qt::CustomizeWindowHint switches off the default title bar hints, so the title, system menu and
// close button have to be asked for one by one.
TAboutBox::TAboutBox(const TAboutBoxLayout& layout, TShellOpen shellOpen, TErrorBox& errors,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      shellOpen_(std::move(shellOpen)), errors_(errors) {
    setWindowTitle(QString::fromUtf8(layout.Texts.Caption));
    // Must come before the controls are made, because Label2 and Label3 take their font from
    // font().
    setFont(ToolkitFont("MS Sans Serif", 11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);
    setFixedSize(layout.ClientSize);
    move(layout.Position);

    // The order has to include Panel1, since labels made before it have no parent until it exists.
    for (TAboutControl control : layout.CreationOrder) Create(control, layout);
}

// Labels lie on the panel. One made before the panel waits for it and joins it, in the order
// the labels were made, as soon as the panel is there.
QLabel* TAboutBox::MakePanelLabel(const QString& text, const QFont& font, QPoint topLeft) {
    auto* label = new QLabel(text, Panel1);
    if (!Panel1) waitingForPanel_.push_back(label);
    // The font goes first because adjustSize measures the text in it.
    label->setFont(font);
    // A pointer move over any label is that label's own, never the panel's.
    label->setAttribute(Qt::WA_NoMousePropagation);
    label->adjustSize(); // labels size themselves to their text from their left edge
    label->move(topLeft);
    return label;
}

void TAboutBox::Create(TAboutControl control, const TAboutBoxLayout& layout) {
    const TAboutTexts& texts = layout.Texts;
    const QFont linkFont = ToolkitFont("MS Sans Serif", 13, true, true);
    switch (control) {
    case TAboutControl::Panel1:
        Panel1 = new QFrame(this);
        Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
        Panel1->setLineWidth(1);
        Panel1->setGeometry(8, 8, layout.PanelWidth, PanelHeight);
        Panel1->setMouseTracking(true);
        Panel1->installEventFilter(this);
        // Reparenting also hands ownership to the panel, which deletes its child labels with
        // itself.
        for (QLabel* label : waitingForPanel_) label->setParent(Panel1);
        waitingForPanel_.clear();
        break;
    case TAboutControl::Label1: {
        Label1 = MakePanelLabel(QString::fromUtf8(AboutTitle),
                                ToolkitFont("Comic Sans MS", 24, true), layout.Label1);
        Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The title stays centred on its box and widens both ways when the font needs more room.
        const int titleWidth = std::max(TitleBoxWidth, Label1->width());
        // Half the extra width goes to each side: a 121-pixel title in the 95-pixel box gives (95
        // - 121) / 2 = -13, so it starts 13 pixels further left and ends 13 further right. A
        // narrower title keeps the full box at offset 0.
        Label1->setGeometry(layout.Label1.x() + (TitleBoxWidth - titleWidth) / 2, layout.Label1.y(),
                            titleWidth, Label1->height());
        break;
    }
    case TAboutControl::Label2:
        Label2 = MakePanelLabel(QString::fromUtf8(texts.AuthorLine), font(), layout.Label2);
        break;
    case TAboutControl::Label3:
        Label3 = MakePanelLabel(QString::fromUtf8(texts.PlaceAndYear), font(), layout.Label3);
        break;
    case TAboutControl::Label4:
        Label4 = MakePanelLabel(QString::fromUtf8(MailAddress), linkFont, layout.Label4);
        MakeLink(Label4, texts.MailHint);
        Label4->setAutoFillBackground(true);
        Label4->installEventFilter(this);
        SetOnAreaClick(Label4, [this] { RunEvent(&TAboutBox::Label4Click); });
        break;
    case TAboutControl::Label5:
        Label5 = MakePanelLabel(QString::fromUtf8(AboutFreeware),
                                ToolkitFont("MS Sans Serif", 16, true), layout.Label5);
        // Navy like the links, but it has no filter or click handler, so it keeps this colour.
        SetFontColour(Label5, ToQColour(clNavy));
        break;
    case TAboutControl::Label6:
        Label6 = MakePanelLabel(QString::fromUtf8(SiteHost), linkFont, layout.Label6);
        MakeLink(Label6, texts.SiteHint);
        Label6->installEventFilter(this);
        SetOnAreaClick(Label6, [this] { RunEvent(&TAboutBox::Label6Click); });
        break;
    case TAboutControl::Button1:
        Button1 = new QPushButton(QString::fromUtf8(AboutOk), this);
        Button1->setGeometry(QRect(layout.Button1, ButtonSize));
        connect(Button1, &QPushButton::clicked, this,
                [this] { RunEvent(&TAboutBox::Button1Click); });
        break;
    }
}

// The label's text is the host, so what is shown is what opens. The limit applies to the whole
// string, prefix and page name included. Strict mode makes a malformed URL invalid instead of
// letting Qt correct it.
void TAboutBox::Label6Click() {
    shellOpen_(QUrl((QStringLiteral("http://") + Label6->text() + QStringLiteral("/quorvel.html"))
                        .left(MaxShellTarget),
                    QUrl::StrictMode));
}

// The prefix takes 7 of the 255 characters, which leaves 248 for the address.
void TAboutBox::Label4Click() {
    shellOpen_(
        QUrl((QStringLiteral("mailto:") + Label4->text()).left(MaxShellTarget), QUrl::StrictMode));
}

void TAboutBox::Label6MouseMove() {
    SetFontColour(Label6, ToQColour(clBlue));
}

void TAboutBox::Label4MouseMove() {
    SetFontColour(Label4, ToQColour(clBlue));
}

// Leaving a link is noticed only by a movement over the panel around it, so both links are reset
// here, whichever was blue.
void TAboutBox::Panel1MouseMove() {
    SetFontColour(Label6, ToQColour(clNavy));
    SetFontColour(Label4, ToQColour(clNavy));
}

void TAboutBox::Button1Click() {
    close();
}

// An exception must not unwind through Qt's frames.
void TAboutBox::RunEvent(void (TAboutBox::*handler)()) {
    RunGuarded(errors_, [this, handler] { (this->*handler)(); });
}

// Movements are observed, not consumed: the base class's result decides whether the event goes on
// to the widget. A control pointer that is still null matches nothing, as watched is a real
// object.
bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == Label6) RunEvent(&TAboutBox::Label6MouseMove);
        if (watched == Label4) RunEvent(&TAboutBox::Label4MouseMove);
        if (watched == Panel1) RunEvent(&TAboutBox::Panel1MouseMove);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quorvel
