/*
 * Checks the three help pages in both forms in which they are offered: as a list of lines from
 * HelpPageLines and as one text from HelpPageText. Line counts and sample lines pin the content of
 * the list, and the last test ties the text to the list, so the samples vouch for both.
 */
#include "lang/help_pages.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace quorvel {
namespace {

TEST(HelpPages, LineCounts) {
    EXPECT_EQ(HelpPageLines(THelpPage::Ukrainian).size(), 43u);
    EXPECT_EQ(HelpPageLines(THelpPage::Russian).size(), 45u);
    EXPECT_EQ(HelpPageLines(THelpPage::English).size(), 42u);
}

TEST(HelpPages, LinesKeepTheirExactText) {
    struct {
        THelpPage Page;
        std::size_t Line; // counted from 1
        const char* Expected;
    } const cases[] = {
        {THelpPage::Ukrainian, 1, "[Ukraine]"},
        {THelpPage::Ukrainian, 2, ""},
        // "Щоб повернутись" spelled out in UTF-8 bytes, then the rest of the line.
        {THelpPage::Ukrainian, 3,
         "\xD0\xA9\xD0\xBE\xD0\xB1 \xD0\xBF\xD0\xBE\xD0\xB2\xD0\xB5\xD1\x80\xD0\xBD\xD1\x83\xD1\x82"
         "\xD0\xB8\xD1\x81\xD1\x8C"
         " до ігрового поля - клацніть мишкою по тексту"},
        {THelpPage::Ukrainian, 36, "                  розвиток життя"},
        {THelpPage::Ukrainian, 43, "чи на вже встановленій."},
        {THelpPage::Russian, 1, "[Russian]"},
        {THelpPage::Russian, 6, "' - '   -  уменьшение скорости развития "},
        {THelpPage::Russian, 23, "' i ' - показать информацию о 'гарячих' клавишах"},
        {THelpPage::Russian, 33, "7    8    9  "},
        {THelpPage::Russian, 41, "мышки на уже поставленной клетке стирает ее. Движение курсора "},
        {THelpPage::Russian, 45, "или на уже установленной."},
        {THelpPage::English, 1, "[English]"},
        {THelpPage::English, 27, "F1     - help"},
        {THelpPage::English, 32, "Numpad   (NumLock ON)"},
        {THelpPage::English, 36, "                development of life"},
        {THelpPage::English, 42,
         "according to the status of the cell on which this motion started."},
    };
    for (const auto& c : cases) {
        const auto lines = HelpPageLines(c.Page);
        // Line counts from 1, so the last valid value equals the size. Asserting this first keeps
        // the index below inside the list.
        ASSERT_LE(c.Line, lines.size());
        EXPECT_EQ(std::string(lines[c.Line - 1]), c.Expected)
            << "page " << static_cast<int>(c.Page) << " line " << c.Line;
    }
}

TEST(HelpPages, TextIsTheLinesJoinedByNewlines) {
    for (THelpPage page : {THelpPage::Ukrainian, THelpPage::Russian, THelpPage::English}) {
        // QString::split keeps empty parts by default, so blank lines such as the second Ukrainian
        // one keep their place. A newline after the last line would add an empty part and fail the
        // count: 43 lines are joined by 42 newlines.
        const QStringList split = HelpPageText(page).split(u'\n');
        const auto lines = HelpPageLines(page);
        // Equal sizes are asserted because the loop uses one index for both lists.
        ASSERT_EQ(static_cast<std::size_t>(split.size()), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(split[static_cast<qsizetype>(i)].toStdString(), lines[i]) << i + 1;
    }
}

} // namespace
} // namespace quorvel
