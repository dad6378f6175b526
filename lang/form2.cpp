/*
 * Passes a constant layout with English texts and positions to TAboutBox, adding no behaviour of
 * its own.
 */
#include "lang/form2.h"

#include <utility>

namespace quorvel {

namespace {

// Designated initializers must follow the declaration order of the fields, hence the labels run 1,
// 2, 6, 4, 3, 5.
const TAboutBoxLayout Form2Layout{
    .Caption = "About Quorvel",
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
    .AuthorLine = "by the Quorvel developers",
    .PlaceAndYear = "Made in Ukraine, 2026",
    .SiteHint = nullptr,
    .MailHint = nullptr,
};

} // namespace

TForm2::TForm2(TShellOpen shellOpen, TErrorBox& errors, QWidget* parent)
    : TAboutBox(Form2Layout, std::move(shellOpen), errors, parent) {}

} // namespace quorvel
