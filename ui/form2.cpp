/*
 * Gives TAboutBox the texts, positions and creation order of the English About box; TForm2 adds no
 * behaviour of its own.
 */
#include "ui/form2.h"

#include "lang/about_texts.h"

#include <utility>

namespace quorvel {

namespace {

// The initialisers must keep the order in which TAboutBoxLayout declares its fields, so Label6 and
// Label4 stand before Label3.
const TAboutBoxLayout Form2Layout{
    .Texts = EnglishAboutTexts,
    .Position = {113, 86},
    .ClientSize = {233, 217},
    .PanelWidth = 217,
    .Label1 = {59, 9},
    .Label2 = {48, 48},
    .Label6 = {50, 72},
    .Label4 = {40, 96},
    .Label3 = {49, 120},
    .Label5 = {62, 144},
    .Button1 = {80, 184},
    .CreationOrder = {TAboutControl::Panel1, TAboutControl::Label1, TAboutControl::Label2,
                      TAboutControl::Label3, TAboutControl::Label5, TAboutControl::Button1,
                      TAboutControl::Label6, TAboutControl::Label4},
};

} // namespace

TForm2::TForm2(TShellOpen shellOpen, TErrorBox& errors, QWidget* parent)
    : TAboutBox(Form2Layout, std::move(shellOpen), errors, parent) {}

} // namespace quorvel
