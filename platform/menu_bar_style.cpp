#include "platform/menu_bar_style.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace quorvel {

namespace {

class TMenuBarStyle : public QProxyStyle {
public:
    // The application's own style underneath, whichever was chosen.
    TMenuBarStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The bar takes the focus only when the keyboard selects its titles; the pointer
        // resting on a title makes it current too, but leaves the focus where it was.
        if (element == CE_MenuBarItem && widget && widget->hasFocus() &&
            option->state.testFlag(State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem current = *item;
                current.state |= State_Sunken;
                QProxyStyle::drawControl(element, &current, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

void ShowMenuBarKeyboardMode(QMenuBar* bar) {
    auto* style = new TMenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
}

} // namespace quorvel
