// Every caption shows whole in every language: no text is cut by its control, its parent or the
// page it lies on, at the places and sizes the window is built with.

#include "tests/support/form_fixture.h"

#include "platform/speed_button.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>

#include <string>

namespace quorvel::testing {
namespace {

QString Shown(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

// The control, its caption and the font the system gave it, which can differ from the one asked.
std::string Describe(const QWidget* widget, const QString& text) {
    const QFontInfo font(widget->font());
    return (widget->objectName().isEmpty() ? std::string(widget->metaObject()->className())
                                           : widget->objectName().toStdString()) +
           " \"" + text.toStdString() + "\" in " + font.family().toStdString() + " " +
           std::to_string(font.pixelSize()) +
           "px (asked: " + widget->font().family().toStdString() + " " +
           std::to_string(widget->font().pixelSize()) + "px)";
}

// The widget lies inside the part of its parent that shows children (within a panel's bevel).
void ExpectInsideParent(const QWidget* widget, const std::string& what) {
    const QWidget* parent = widget->parentWidget();
    EXPECT_TRUE(parent->contentsRect().contains(widget->geometry()))
        << what << " at " << widget->geometry().x() << "," << widget->geometry().y() << " "
        << widget->width() << "x" << widget->height() << " leaves its parent's "
        << parent->contentsRect().width() << "x" << parent->contentsRect().height();
}

void ExpectLabelFits(const QLabel* label) {
    const QString text = Shown(label->text());
    const std::string what = Describe(label, text);
    const QFontMetrics metrics = label->fontMetrics();
    const int room = label->contentsRect().width();
    if (label->wordWrap()) {
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_LE(metrics.horizontalAdvance(word), room)
                << what << ": the word \"" << word.toStdString() << "\" is wider than the label";
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << what;
    } else {
        EXPECT_LE(metrics.horizontalAdvance(text), room) << what;
        EXPECT_LE(metrics.height(), label->contentsRect().height()) << what;
    }
    ExpectInsideParent(label, what);
}

void ExpectButtonFits(const QAbstractButton* button) {
    const QString text = Shown(button->text());
    const std::string what = Describe(button, text);
    const int advance = button->fontMetrics().horizontalAdvance(text);
    if (const auto* check = qobject_cast<const QCheckBox*>(button)) {
        // The size hint is the indicator, its spacing and the text in one line.
        EXPECT_LE(check->sizeHint().width(), check->width()) << what;
    } else if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.rect = push->rect();
        const QRect room =
            push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        EXPECT_LE(advance, room.width()) << what;
    } else {
        EXPECT_LE(advance, button->contentsRect().width() - 2) << what;
    }
    ExpectInsideParent(button, what);
}

// A tab is cut when it is narrower than the same tab on a bar with all the room it wants.
void ExpectTabsFit(const QTabBar* tabs) {
    QTabBar roomy;
    roomy.setFont(tabs->font());
    roomy.setStyleSheet(tabs->styleSheet());
    roomy.setExpanding(false);
    for (int i = 0; i < tabs->count(); ++i) roomy.addTab(tabs->tabText(i));
    roomy.resize(roomy.sizeHint());
    for (int i = 0; i < tabs->count(); ++i) {
        const std::string what = "tab \"" + tabs->tabText(i).toStdString() + "\"";
        EXPECT_GE(tabs->tabRect(i).width(), roomy.tabRect(i).width()) << what << " is cut";
        EXPECT_LE(tabs->tabRect(i).right(), tabs->width() - 1) << what;
    }
}

void ExpectMenuTitlesFit(const QMenuBar* bar) {
    for (QAction* menu : bar->actions())
        EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(menu)))
            << "menu \"" << menu->text().toStdString() << "\" does not fit the menu bar";
}

// Walks every shown control with a caption under `root`.
void ExpectCaptionsFit(const QWidget* root) {
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->isVisibleTo(root) && !label->text().isEmpty()) ExpectLabelFits(label);
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(root) && !button->text().isEmpty() &&
            !button->parentWidget()->inherits("QTabBar"))
            ExpectButtonFits(button);
    for (const QTabBar* tabs : root->findChildren<QTabBar*>()) ExpectTabsFit(tabs);
    for (const QMenuBar* bar : root->findChildren<QMenuBar*>()) ExpectMenuTitlesFit(bar);
}

class CaptionsFitTest : public TFormFixture, public ::testing::WithParamInterface<int> {};

TEST_P(CaptionsFitTest, EveryCaptionShowsWholeInEveryLanguage) {
    TForm1& f = Open(GetParam());
    // Start-up leaves Ukrainian; two cycles bring Russian and English.
    for (const char* code : {"ua", "ru", "en"}) {
        SCOPED_TRACE(code);
        ASSERT_EQ(f.LanguageCode, code);
        for (int page = 0; page < f.PageControl1->count(); ++page) {
            f.PageControl1->setCurrentIndex(page);
            Settle();
            ExpectCaptionsFit(&f);
        }
        f.SpeedButton11Click();
    }
}

// The column is the same on every screen; the menu bar is as wide as the window.
INSTANTIATE_TEST_SUITE_P(Screens, CaptionsFitTest, ::testing::Values(800, 1024, 1280),
                         [](const auto& info) { return "Width" + std::to_string(info.param); });

} // namespace
} // namespace quorvel::testing
