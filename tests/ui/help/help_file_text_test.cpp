// The help file's pages against the window they describe: every colour is named as the colour
// boxes name it, each colour page lists the boxes' entries in their order, and each language's
// window page lists every menu's items as that language's menus show them.

#include "platform/color_box.h"
#include "platform/colour.h"
#include "tests/support/form_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

QString HelpPage(const QString& relativePath) {
    QFile file(QStringLiteral(QUORVEL_HELP_SOURCE "/") + relativePath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relativePath.toStdString();
    return QString::fromUtf8(file.readAll());
}

// A colour swatch and the name written after it, up to a bracket, a comma or a full stop.
const QRegularExpression
    Swatch(QStringLiteral(R"re(<font color="(#[0-9a-fA-F]{6})">&#9632;</font> ([^<(,.]+))re"));

struct TNamedSwatch {
    QString Colour; // #rrggbb
    QString Name;
    bool operator==(const TNamedSwatch&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TNamedSwatch& s) {
    return os << s.Colour.toStdString() << " " << s.Name.toStdString();
}

std::vector<TNamedSwatch> SwatchesIn(const QString& html) {
    std::vector<TNamedSwatch> found;
    for (const QRegularExpressionMatch& m : Swatch.globalMatch(html))
        found.push_back({m.captured(1).toLower(), m.captured(2).trimmed()});
    return found;
}

// The entries of a colour box as the user reads them.
std::vector<TNamedSwatch> ColourBoxEntries() {
    const TColorBox box;
    std::vector<TNamedSwatch> entries;
    for (int i = 0; i < box.count(); ++i)
        entries.push_back({ToQColour(box.itemData(i).value<TColor>()).name(), box.itemText(i)});
    return entries;
}

TEST(HelpFileText, EveryColourIsNamedAsTheColourBoxesNameIt) {
    const std::vector<TNamedSwatch> entries = ColourBoxEntries();
    QDirIterator pages(QStringLiteral(QUORVEL_HELP_SOURCE), {QStringLiteral("*.html")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int swatches = 0;
    while (pages.hasNext()) {
        const QString path =
            QDir(QStringLiteral(QUORVEL_HELP_SOURCE)).relativeFilePath(pages.next());
        SCOPED_TRACE(path.toStdString());
        for (const TNamedSwatch& swatch : SwatchesIn(HelpPage(path))) {
            ++swatches;
            const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
                return e.Colour == swatch.Colour;
            });
            ASSERT_NE(entry, entries.end()) << swatch << " is no colour of the boxes";
            EXPECT_EQ(swatch, *entry);
        }
    }
    EXPECT_GT(swatches, 0) << "no colour swatch found under " QUORVEL_HELP_SOURCE;
}

TEST(HelpFileText, EachColourPageListsTheColourBoxesEntriesInOrder) {
    const QRegularExpression list(QStringLiteral(R"re(<p class="colour-list">(.*?)</p>)re"),
                                  QRegularExpression::DotMatchesEverythingOption);
    for (const char* language : {"uk", "ru", "en"}) {
        SCOPED_TRACE(language);
        const QRegularExpressionMatch m =
            list.match(HelpPage(QLatin1String(language) + QStringLiteral("/colours.html")));
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(SwatchesIn(m.captured(1)), ColourBoxEntries());
    }
}

// A caption as the menu shows it. The Cyrillic menus spell "Вихід" and "Выход" with a Latin x,
// which reads the same; the pages are compared with the letter folded.
QString Shown(QString caption) {
    return caption.remove(QLatin1Char('&'))
        .remove(QStringLiteral("..."))
        .replace(QChar(0x445), QLatin1Char('x'));
}

// The text of a page's cell, tags dropped and white space collapsed.
QString PlainText(QString html) {
    return html.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).simplified();
}

class HelpFileMenusTest : public TFormFixture {};

TEST_F(HelpFileMenusTest, EachWindowPageListsEveryMenuItemInTheMenusOrder) {
    Open();
    struct TLanguage {
        const char* Folder;
        QString Code;
    };
    for (const TLanguage& language : {TLanguage{"uk", "ua"}, {"ru", "ru"}, {"en", "en"}}) {
        SCOPED_TRACE(language.Folder);
        ASSERT_EQ(QString::fromStdString(Form->LanguageCode), language.Code);
        const QString page =
            Shown(HelpPage(QLatin1String(language.Folder) + QStringLiteral("/window.html")));
        for (QAction* top : Form->MainMenu1->actions()) {
            const QString title = Shown(top->text());
            SCOPED_TRACE(title.toStdString());
            const QRegularExpression row(QStringLiteral("<td><b>%1</b></td><td>(.*?)</td>")
                                             .arg(QRegularExpression::escape(title)),
                                         QRegularExpression::DotMatchesEverythingOption);
            const QRegularExpressionMatch m = row.match(page);
            ASSERT_TRUE(m.hasMatch()) << "no row for the menu";
            const QString items = PlainText(m.captured(1));
            qsizetype from = 0;
            const auto expectNext = [&](const QString& caption) {
                const qsizetype at = items.indexOf(caption, from);
                EXPECT_GE(at, 0) << caption.toStdString()
                                 << " missing or out of order in: " << items.toStdString();
                if (at >= 0) from = at + caption.size();
            };
            for (QAction* item : top->menu()->actions()) {
                expectNext(Shown(item->text()));
                if (item->menu())
                    for (QAction* sub : item->menu()->actions()) expectNext(Shown(sub->text()));
            }
        }
        Form->SpeedButton11Click();
    }
}

} // namespace
} // namespace quorvel::testing
