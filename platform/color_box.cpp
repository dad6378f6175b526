/*
 * Fills the list with swatches and names, keeping each colour as its entry's data; Selected and
 * SetSelected work through that data, and paintEvent draws the closed box from it.
 */
#include "platform/color_box.h"

#include "platform/colour.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace quorvel {

namespace {

constexpr int SwatchSize = 12;

QIcon Swatch(TColor colour) {
    QPixmap pixmap(SwatchSize, SwatchSize);
    pixmap.fill(ToQColour(colour));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel beyond the given width and height, hence the minus
    // one.
    painter.drawRect(0, 0, SwatchSize - 1, SwatchSize - 1);
    return QIcon(pixmap);
}

} // namespace

TColorBox::TColorBox(QWidget* parent) : QComboBox(parent) {
    setIconSize(QSize(SwatchSize, SwatchSize));
    for (const TNamedColour& named : NamedColours) AddColour(named.Value, named.Name);
    resize(38, 22);
    // activated, not currentIndexChanged: only a user's choice emits it.
    connect(this, &QComboBox::activated, this, [this] {
        if (onChange_) onChange_();
    });
}

void TColorBox::AddColour(TColor colour, const QString& name) {
    addItem(Swatch(colour), name, QVariant::fromValue(colour));
    // The closed box is narrow; the open list is as wide as its names need.
    view()->setMinimumWidth(view()->sizeHintForColumn(0));
}

TColor TColorBox::Selected() const {
    return currentData().value<TColor>();
}

void TColorBox::SetSelected(TColor colour) {
    int index = findData(QVariant::fromValue(colour));
    if (index < 0) {
        // A colour without a name is labelled by its value in eight hex digits: 0x00FF8000 becomes
        // "$00FF8000". Being added to the list, it is found there the next time.
        AddColour(colour, QStringLiteral("$%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper());
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void TColorBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are emptied so that the style draws just the frame and arrow; the swatch then
    // fills the edit field the style reports.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QRect swatch = field.adjusted(1, 2, -1, -2);
    painter.fillRect(swatch, ToQColour(Selected()));
    painter.setPen(Qt::black);
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}

} // namespace quorvel
