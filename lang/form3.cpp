/*
 * Passes a constant layout with Ukrainian texts, positions and two link hints to TAboutBox, adding
 * no behaviour of its own.
 */
#include "lang/form3.h"

#include <utility>

namespace quorvel {

namespace {

// The fields stay in declaration order, as designated initializers require. PanelWidth is 17 less
// than the client width of 250.
const TAboutBoxLayout Form3Layout{
    .Caption = "Про програму Quorvel",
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
    .AuthorLine = "Команда розробників Quorvel",
    .PlaceAndYear = "Зроблено в Україні, 2026",
    .SiteHint = "Тут можна взяти оновлені версії програми, і взагалі побачити багато цікавого...",
    .MailHint = "Надсилайте сюди Ваші побажання та пропозиції",
};

} // namespace

TForm3::TForm3(TShellOpen shellOpen, TErrorBox& errors, QWidget* parent)
    : TAboutBox(Form3Layout, std::move(shellOpen), errors, parent) {}

} // namespace quorvel
