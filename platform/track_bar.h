#pragma once
// A horizontal slider whose position always stays inside Min..Max (a position set outside becomes
// the nearer end) and whose change handler runs once for every real change of position, whether
// made by the user, by code or by a change of the range.

#include <QSlider>

#include <functional>

namespace quorvel {

enum class TTickMarks {
    Ends,      // one mark at each end
    EveryValue // one mark per position
};

class TTrackBar : public QSlider {
public:
    explicit TTrackBar(QWidget* parent = nullptr);

    void SetRange(int min, int max);
    void SetPageSize(int size) { setPageStep(size); }
    void SetTickMarks(TTickMarks marks);
    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    void PlaceTicks();

    TTickMarks tickMarks_ = TTickMarks::EveryValue;
    std::function<void()> onChange_;
};

} // namespace quorvel
