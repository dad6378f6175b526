// The interface languages in the real window: start-up in Ukrainian, the cycle by the language
// button and by the key, the Language menu, and the captions that never follow the language.

#include "tests/support/commands_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace quorvel::testing {
namespace {

// Every caption of the window a user can read, with the language button and the place of the
// speed slider's right-hand label.
QStringList Captions(const TForm1& f) {
    QStringList all{f.windowTitle(), f.SpeedButton11->text(),
                    QStringLiteral("Label3 at %1").arg(f.Label3->x())};
    for (int i = 0; i < f.PageControl1->count(); ++i) all << f.PageControl1->tabText(i);
    for (const QLabel* label : f.findChildren<QLabel*>()) all << label->text();
    for (const QAbstractButton* button : f.findChildren<QAbstractButton*>()) all << button->text();
    std::function<void(const QList<QAction*>&)> items = [&](const QList<QAction*>& actions) {
        for (const QAction* action : actions) {
            all << action->text();
            if (action->menu()) items(action->menu()->actions());
        }
    };
    items(f.MainMenu1->actions());
    items(f.PopupMenu1->actions());
    return all;
}

class LanguageTest : public TCommandsFixture {
protected:
    void ClickLanguageButton() { QTest::mouseClick(Form->SpeedButton11, Qt::LeftButton); }
};

TEST_F(LanguageTest, StartsInUkrainian) {
    OpenWindow();
    EXPECT_EQ(Form->LanguageCode, "ua");
    EXPECT_EQ(Form->SpeedButton11->text(), QStringLiteral("UA"));
    // "Головні" and "Виxід", whose third letter is the Latin x.
    EXPECT_EQ(Form->PageControl1->tabText(0).toUtf8(),
              QByteArray("\xD0\x93\xD0\xBE\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBD\xD1\x96"));
    EXPECT_EQ(Form->Exit1->Action()->text().toUtf8(),
              QByteArray("\xD0\x92\xD0\xB8x\xD1\x96\xD0\xB4"));
    EXPECT_EQ(Form->Label3->x(), 99);
}

struct TLanguageCase {
    const char* Name;
    int Clicks; // of the language button after start-up
    const char* Code;
    const char* Button;
    int Label3Left;
    const char* Main;  // first tab
    const char* Rules; // third tab
    const char* Label3;
    const char* ColourMode;
    const char* Clear2; // the pop-up item
    const char* About1;
    const char* Life; // second menu
};

void PrintTo(const TLanguageCase& c, std::ostream* os) {
    *os << c.Name;
}

class LanguageCycleTest : public LanguageTest,
                          public ::testing::WithParamInterface<TLanguageCase> {};

TEST_P(LanguageCycleTest, ButtonShowsTheActiveLanguageAndCaptionsFollow) {
    const TLanguageCase& c = GetParam();
    OpenWindow();
    for (int i = 0; i < c.Clicks; ++i) ClickLanguageButton();

    EXPECT_EQ(Form->LanguageCode, c.Code);
    EXPECT_EQ(Form->SpeedButton11->text(), QString::fromUtf8(c.Button));
    EXPECT_EQ(Form->Label3->x(), c.Label3Left);
    EXPECT_EQ(Form->PageControl1->tabText(0), QString::fromUtf8(c.Main));
    EXPECT_EQ(Form->PageControl1->tabText(2), QString::fromUtf8(c.Rules));
    EXPECT_EQ(Form->Label3->text(), QString::fromUtf8(c.Label3));
    EXPECT_EQ(Form->CheckBox8->text(), QString::fromUtf8(c.ColourMode));
    EXPECT_EQ(Form->Clear2->Action()->text(), QString::fromUtf8(c.Clear2));
    EXPECT_EQ(Form->About1->Action()->text(), QString::fromUtf8(c.About1));
    EXPECT_EQ(Form->G1->title(), QString::fromUtf8(c.Life));
}

INSTANTIATE_TEST_SUITE_P(
    UkrainianRussianEnglish, LanguageCycleTest,
    ::testing::Values(TLanguageCase{"Russian", 1, "ru", "RU", 89, "Главные", "Правила", "Медленнее",
                                    "Цветной режим", "Очистить", "О программе", "Жизнь"},
                      TLanguageCase{"English", 2, "en", "EN", 117, "Main", "Rules", "Low",
                                    "Color mode", "Clear", "About", "&Life"},
                      TLanguageCase{"UkrainianAgain", 3, "ua", "UA", 99, "Головні", "Правила",
                                    "Повільно", "Кольоровий режим", "Очистити", "Про програму",
                                    "Життя"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LanguageTest, ThreeCyclesLeadBackToTheCaptionsOfTheStart) {
    OpenWindow();
    const QStringList start = Captions(*Form);
    ClickLanguageButton();
    EXPECT_NE(Captions(*Form), start);
    ClickLanguageButton();
    ClickLanguageButton();
    EXPECT_EQ(Captions(*Form), start);
}

TEST_F(LanguageTest, KeyECyclesTheLanguage) {
    OpenWindow();
    Focus(Form->CheckBox1);
    Type(QStringLiteral("e"));
    EXPECT_EQ(Form->LanguageCode, "ru");
    Type(QStringLiteral("У"));
    EXPECT_EQ(Form->LanguageCode, "en");
    Type(QStringLiteral("E"));
    EXPECT_EQ(Form->LanguageCode, "ua");
}

// The English set is not the one the window is built with: only three accelerators are left,
// no dots after "About" and no blanks after "Rules".
TEST_F(LanguageTest, EnglishCaptionsKeepOnlyThreeAccelerators) {
    OpenWindow();
    ClickLanguageButton();
    ClickLanguageButton();
    ASSERT_EQ(Form->LanguageCode, "en");

    QStringList marked = Captions(*Form).filter(QStringLiteral("&"));
    marked.sort();
    EXPECT_EQ(marked, (QStringList{"&Grid", "&Life", "&Open"}));
    EXPECT_EQ(Form->PageControl1->tabText(2), QStringLiteral("Rules"));
    EXPECT_EQ(Form->About1->Action()->text(), QStringLiteral("About"));
    EXPECT_EQ(Form->Button5->text(), QStringLiteral("Default"));
    EXPECT_EQ(Form->File1->title(), QStringLiteral("File"));
}

TEST_F(LanguageTest, TitleRunButtonAndRuleLabelsNeverChange) {
    OpenWindow();
    Form->Button2->Click(); // a run that goes on through every switch
    for (int i = 0; i < 3; ++i) {
        ClickLanguageButton();
        EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quorvel 2.0"));
        EXPECT_EQ(Form->Button2->text(), QStringLiteral("STOP"));
        EXPECT_TRUE(Form->Timer1->Enabled());
        EXPECT_EQ(Form->Label8->text(), QStringLiteral("Born"));
        EXPECT_EQ(Form->Label9->text(), QStringLiteral("Dead +"));
        EXPECT_EQ(Form->Label10->text(), QStringLiteral("Dead -"));
    }
    Form->Button2->Click();
    ClickLanguageButton();
    EXPECT_EQ(Form->Button2->text(), QStringLiteral("START"));
}

TEST_F(LanguageTest, UnknownLanguageCodeChangesNothing) {
    OpenWindow();
    for (const char* code : {"UA", "", "de", "en "}) {
        SCOPED_TRACE(code);
        Form->LanguageCode = code;
        const QStringList before = Captions(*Form);
        ClickLanguageButton();
        EXPECT_EQ(Form->LanguageCode, code);
        EXPECT_EQ(Captions(*Form), before);
    }
}

// Each Language item reaches its language from any other, and choosing the active one again
// shows exactly what was shown.
struct TMenuLanguageCase {
    const char* Name;
    TMenuItem* TForm1::*Item;
    int Clicks; // of the language button that reach the item's language from the start
};

// In the order the language button brings them from the start.
const char* const LanguageCodes[] = {"ua", "ru", "en"};
const char* const LanguageNames[] = {"Ukrainian", "Russian", "English"};

void PrintTo(const TMenuLanguageCase& c, std::ostream* os) {
    *os << c.Name;
}

class LanguageMenuTest : public LanguageTest,
                         public ::testing::WithParamInterface<std::tuple<TMenuLanguageCase, int>> {
};

TEST_P(LanguageMenuTest, ChoosesItsLanguageFromAnyLanguage) {
    const auto& [item, startClicks] = GetParam();
    OpenWindow();
    // The captions of the three languages, as the language button brings them.
    std::vector<QStringList> shown;
    for (int i = 0; i < 3; ++i) {
        shown.push_back(Captions(*Form));
        ClickLanguageButton();
    }
    for (int i = 0; i < startClicks; ++i) ClickLanguageButton();

    ((*Form).*item.Item)->Action()->trigger();

    EXPECT_EQ(Captions(*Form), shown[item.Clicks]);
    EXPECT_EQ(Form->LanguageCode, LanguageCodes[item.Clicks]);
}

INSTANTIATE_TEST_SUITE_P(
    ItemsAndStartLanguages, LanguageMenuTest,
    ::testing::Combine(::testing::Values(TMenuLanguageCase{"Ukraine1", &TForm1::Ukraine1, 0},
                                         TMenuLanguageCase{"Russian1", &TForm1::Russian1, 1},
                                         TMenuLanguageCase{"English1", &TForm1::English1, 2}),
                       ::testing::Values(0, 1, 2)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).Name) + "_From" +
               LanguageNames[std::get<1>(info.param)];
    });

// Qt's own texts, the file dialogs' and the text controls' menus, speak the interface's
// language and follow every switch; the system's locale (German here) has no say.
TEST_F(LanguageTest, ToolkitTextsFollowTheInterfaceLanguageNotTheLocale) {
    const QLocale locale;
    QLocale::setDefault(QLocale(QLocale::German));
    OpenWindow();
    Form->SaveDialog1->SetAnswerer({}); // the real dialog
    const auto saveDialogTitle = [this] {
        QString title;
        QTimer::singleShot(0, [&title] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            dialog->reject();
        });
        QTest::mouseClick(Form->SpeedButton2, Qt::LeftButton);
        return title;
    };
    const auto copyItem = [this] {
        const std::unique_ptr<QMenu> menu(Form->Memo2->createStandardContextMenu());
        const auto* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
        return copy ? copy->text().section(QLatin1Char('\t'), 0, 0) : QString();
    };
    struct TExpected {
        const char* Code;
        const char* Title;
        const char* Copy;
    };
    for (const TExpected& e :
         {TExpected{"ua", "Зберегти як", "&Копіювати"},
          TExpected{"ru", "Сохранить как", "&Копировать"}, TExpected{"en", "Save As", "&Copy"},
          TExpected{"ua", "Зберегти як", "&Копіювати"}}) {
        while (Form->LanguageCode != e.Code) ClickLanguageButton();
        EXPECT_EQ(saveDialogTitle(), QString::fromUtf8(e.Title)) << e.Code;
        EXPECT_EQ(copyItem(), QString::fromUtf8(e.Copy)) << e.Code;
    }
    QLocale::setDefault(locale);
}

} // namespace
} // namespace quorvel::testing
