// Saving and opening pattern files from the window. The reader applies each header record
// through the real track bars and check boxes, so their handlers run as the file is read (colour
// mode and "Show born blocks" take effect before the first cell is painted).

#include "ui/draw_cell_sink.h"
#include "ui/form1.h"

#include "patterns/pattern_reader.h"
#include "patterns/pattern_target.h"
#include "patterns/pattern_writer.h"
#include "platform/check_box.h"
#include "platform/file_dialog.h"
#include "platform/track_bar.h"

namespace quorvel {

namespace {

// From UTF-16, so that a name in any script reaches the system whole: on Windows a narrow name
// would pass through the ANSI code page, which holds few scripts.
std::filesystem::path PathOf(const QString& fileName) {
    return std::filesystem::path(fileName.toStdU16String());
}

class TFormPatternTarget final : public TPatternTarget {
public:
    explicit TFormPatternTarget(TForm1& form) : form_(form) {}

    void SetRulePosition(TRuleSlider which, std::int32_t value) override {
        TTrackBar* const bars[] = {form_.TrackBar2, form_.TrackBar3, form_.TrackBar4};
        bars[static_cast<int>(which)]->SetPosition(value);
    }

    void SetFlag(TPatternFlag which, bool checked) override {
        const int index = static_cast<int>(which);
        TCheckBox* box = index < NeighbourCount            ? form_.MaskBoxes()[index]
                         : which == TPatternFlag::ShowBorn ? form_.CheckBox1
                                                           : form_.CheckBox8;
        box->SetChecked(checked);
    }

    TPatternPaintColours CurrentPaintColours() const override {
        return {form_.CheckBox8->Checked(), form_.CellColour(), form_.BackgroundColour()};
    }

private:
    TForm1& form_;
};

} // namespace

void TForm1::SpeedButton2Click() {
    if (!SaveDialog1->Execute(this)) return;
    // The test is for the text anywhere in the name, case-sensitive, not for its ending; the
    // dialog keeps the amended name for its next use.
    if (!SaveDialog1->FileName().contains(QStringLiteral(".quorvel")))
        SaveDialog1->SetFileName(SaveDialog1->FileName() + QStringLiteral(".quorvel"));
    const TPatternSettings settings{CurrentRules(), CheckBox1->Checked(), CheckBox8->Checked()};
    WritePattern(PathOf(SaveDialog1->FileName()), settings, Board);
}

void TForm1::SpeedButton1Click() {
    if (!OpenDialog1->Execute(this)) return;
    TFormPatternTarget target(*this);
    TDrawCellSink sink(*this);
    ReadPattern(PathOf(OpenDialog1->FileName()), target, Board, AgePalette, sink);
}

} // namespace quorvel
