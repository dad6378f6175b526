// Starting and stopping the evolution. The run state is Button2's caption together with the
// timer; the start/stop speed buttons only record the last start or stop request, so the two
// can be out of step after Button2 was used.

#include "ui/form1.h"

#include "platform/button.h"
#include "platform/menu_item.h"
#include "platform/speed_button.h"
#include "platform/timer.h"
#include "platform/track_bar.h"

namespace quorvel {

namespace {
const QString StartCaption = QStringLiteral("START");
const QString StopCaption = QStringLiteral("STOP");
} // namespace

void TForm1::Button2Click() {
    if (Button2->text() == StartCaption) {
        Button2->setText(StopCaption);
        Timer1->SetEnabled(true);
    } else if (Button2->text() == StopCaption) {
        Timer1->SetEnabled(false);
        Button2->setText(StartCaption);
    }
}

void TForm1::SpeedButton6Click() {
    SpeedButton6->hide();
    SpeedButton7->show();
    if (Button2->text() == StartCaption) Button2Click();
}

void TForm1::SpeedButton7Click() {
    SpeedButton7->hide();
    SpeedButton6->show();
    if (Button2->text() == StopCaption) Button2Click();
}

void TForm1::Timer1Timer() {
    SpeedButton8Click();
}

void TForm1::TrackBar1Change() {
    Timer1->SetInterval(TrackBar1->Position());
}

void TForm1::Low1Click() {
    Fast1->SetChecked(false);
    Normal1->SetChecked(false);
    Low1->SetChecked(true);
    TrackBar1->SetPosition(1200);
}

void TForm1::Normal1Click() {
    Fast1->SetChecked(false);
    Normal1->SetChecked(true);
    Low1->SetChecked(false);
    TrackBar1->SetPosition(350);
}

void TForm1::Fast1Click() {
    Fast1->SetChecked(true);
    Normal1->SetChecked(false);
    Low1->SetChecked(false);
    TrackBar1->SetPosition(12);
}

// Nothing is asked and nothing is saved, also while a run is going.
void TForm1::Button1Click() {
    close();
}
void TForm1::Exit1Click() {
    close();
}

// Items that only pass the request on to a button.
void TForm1::Start2Click() {
    SpeedButton6Click();
}
void TForm1::Start1Click() {
    SpeedButton6Click();
}
void TForm1::Stop1Click() {
    SpeedButton7Click();
}
void TForm1::Stop2Click() {
    SpeedButton7Click();
}
void TForm1::Step1Click() {
    SpeedButton8Click();
}
void TForm1::Clear1Click() {
    SpeedButton4Click();
}
void TForm1::Clear2Click() {
    SpeedButton4Click();
}
void TForm1::Grid1Click() {
    SpeedButton5Click();
}
void TForm1::Open1Click() {
    SpeedButton1Click();
}
void TForm1::Save1Click() {
    SpeedButton2Click();
}

} // namespace quorvel
