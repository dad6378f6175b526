#pragma once
// A panel with the old toolkit's bevels (each 1 px: inner and outer lowered make a 2-px frame)
// and a colour of its own. A change to a different colour repaints the panel and emits
// colorChanged() once; setting the colour it already has does nothing. Children given to
// FillClientArea always cover ClientRect(), the area inside the bevels.

#include "core/colour.h"

#include <QFrame>
#include <QPointer>

#include <vector>

namespace quorvel {

enum class TBevel { None, Lowered, Raised };

class TPanel : public QFrame {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);

    void SetBevelInner(TBevel bevel);
    void SetBevelOuter(TBevel bevel);
    int BevelWidth() const;
    QRect ClientRect() const { return contentsRect(); }

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Keeps `child` at ClientRect() from now on, through every resize and bevel change.
    void FillClientArea(QWidget* child);

signals:
    void colorChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Relayout();

    TBevel inner_ = TBevel::None;
    TBevel outer_ = TBevel::Raised;
    TColor color_;
    std::vector<QPointer<QWidget>> fillers_;
};

} // namespace quorvel
