/*
 * Holds the measurements and texts that turn the shared TAboutBox into the Ukrainian About box;
 * the constructor only passes them on.
 */
#include "ui/form3.h"

#include "lang/about_texts.h"

#include <utility>

namespace quorvel {

namespace {

// CreationOrder is independent of the positions above it: Label4 is listed third here but last in
// Form2Layout.
const TAboutBoxLayout Form3Layout{
    .Texts = UkrainianAboutTexts,
    .Position = {142, 106},
    .ClientSize = {250, 216},
    .PanelWidth = 233,
    .Label1 = {75, 9},
    .Label2 = {54, 48},
    .Label6 = {58, 72},
    .Label4 = {48, 96},
    .Label3 = {52, 124},
    .Label5 = {70, 141},
    .Button1 = {88, 184},
    .CreationOrder = {TAboutControl::Label1, TAboutControl::Label2, TAboutControl::Label4,
                      TAboutControl::Label3, TAboutControl::Panel1, TAboutControl::Button1,
                      TAboutControl::Label6, TAboutControl::Label5},
};

} // namespace

TForm3::TForm3(TShellOpen shellOpen, TErrorBox& errors, QWidget* parent)
    : TAboutBox(Form3Layout, std::move(shellOpen), errors, parent) {}

} // namespace quorvel
