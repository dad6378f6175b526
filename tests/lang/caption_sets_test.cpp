/*
 * Checks the three caption sets, English, Ukrainian and Russian, and the order in which the
 * interface steps through them. The first tests read captions through Text or straight from the
 * Texts array and compare them as UTF-8 bytes, so both the wording and the place of a row are
 * held. The LanguageCycle tests pass a language code to CaptionSetAfter and compare the returned
 * pointer with the address of the expected set. An unknown code must give null.
 */
#include "lang/caption_sets.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace quorvel {
namespace {

const TCaptionSet* const AllSets[] = {&EnglishCaptions, &UkrainianCaptions, &RussianCaptions};

struct TCaptionCase {
    const TCaptionSet* Set;
    TCaptionRow Row;
    const char* Expected;
};

TEST(CaptionSets, TextsStandInTheirRows) {
    const TCaptionCase cases[] = {
        {&EnglishCaptions, TCaptionRow::TabSheet1, "Main"},
        {&EnglishCaptions, TCaptionRow::TabSheet3, "Rules"},
        {&EnglishCaptions, TCaptionRow::CheckBox8, "Color mode"},
        {&EnglishCaptions, TCaptionRow::Open1, "&Open"},
        {&EnglishCaptions, TCaptionRow::Languige1, "Language"},
        {&EnglishCaptions, TCaptionRow::About1, "About"},
        // "Головні" spelled out in UTF-8 bytes, so a change of the source's encoding shows here.
        {&UkrainianCaptions, TCaptionRow::TabSheet1,
         "\xD0\x93\xD0\xBE\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBD\xD1\x96"},
        {&UkrainianCaptions, TCaptionRow::Label3, "Повільно"},
        {&UkrainianCaptions, TCaptionRow::CheckBox1, "Показати нові клітини"},
        {&UkrainianCaptions, TCaptionRow::Languige1, "Language"},
        {&UkrainianCaptions, TCaptionRow::About1, "Про програму"},
        {&RussianCaptions, TCaptionRow::Label2, "Скорее"},
        {&RussianCaptions, TCaptionRow::Label3, "Медленнее"},
        {&RussianCaptions, TCaptionRow::Low1, "Медленно"},
        {&RussianCaptions, TCaptionRow::Fast1, "Быстро"},
        {&RussianCaptions, TCaptionRow::Russian1, "Руский"},
        {&RussianCaptions, TCaptionRow::Help2, "Гарячие клавиши"},
        {&RussianCaptions, TCaptionRow::About1, "О программе"},
    };
    // Both sides are compared as std::string, because two const char pointers would be compared by
    // address. The failure message counts rows from 1, while the enum counts from 0.
    for (const auto& c : cases)
        EXPECT_EQ(std::string(c.Set->Text(c.Row)), c.Expected)
            << c.Set->Code << " row " << static_cast<int>(c.Row) + 1;
}

TEST(CaptionSets, EveryRowHasAText) {
    for (const TCaptionSet* set : AllSets)
        for (std::size_t row = 0; row < CaptionRowCount; ++row) {
            // The assertion ends the test at a null entry, since building a std::string from null
            // on the next line would be undefined.
            ASSERT_NE(set->Texts[row], nullptr) << set->Code << " row " << row + 1;
            EXPECT_NE(std::string(set->Texts[row]), "") << set->Code << " row " << row + 1;
        }
}

TEST(CaptionSets, ExitMenuItemSpellsItsThirdLetterWithLatinX) {
    for (const TCaptionSet* set : {&UkrainianCaptions, &RussianCaptions}) {
        const QString exit = QString::fromUtf8(set->Text(TCaptionRow::Exit1));
        // The nine UTF-8 bytes decode to five UTF-16 units. The size must hold before exit[2] is
        // read.
        ASSERT_EQ(exit.size(), 5) << set->Code;
        EXPECT_EQ(exit[2], QChar(0x78)) << set->Code;
        EXPECT_FALSE(exit.contains(QChar(0x0445))) << set->Code; // Cyrillic kha
    }
    EXPECT_EQ(std::string(UkrainianCaptions.Text(TCaptionRow::Exit1)),
              "\xD0\x92\xD0\xB8x\xD1\x96\xD0\xB4");
}

TEST(CaptionSets, OnlyOpenLifeAndGridCarryAnAccelerator) {
    for (const TCaptionSet* set : AllSets)
        for (std::size_t row = 0; row < CaptionRowCount; ++row) {
            const auto r = static_cast<TCaptionRow>(row);
            // The comparison below works in both directions: a missing ampersand in these three
            // English rows fails, and so does a stray one in another row or language.
            const bool marked =
                set == &EnglishCaptions &&
                (r == TCaptionRow::Open1 || r == TCaptionRow::G1 || r == TCaptionRow::Grid1);
            EXPECT_EQ(std::string(set->Texts[row]).find('&') != std::string::npos, marked)
                << set->Code << " row " << row + 1;
        }
}

TEST(CaptionSets, CodeButtonCaptionAndLabel3Left) {
    struct {
        const TCaptionSet* Set;
        const char* Code;
        const char* Button;
        int Label3Left;
    } const cases[] = {
        {&UkrainianCaptions, "ua", "UA", 99},
        {&RussianCaptions, "ru", "RU", 89},
        {&EnglishCaptions, "en", "EN", 117},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(c.Set->Code), c.Code);
        EXPECT_EQ(std::string(c.Set->ButtonCaption), c.Button);
        EXPECT_EQ(c.Set->Label3Left, c.Label3Left);
    }
}

TEST(LanguageCycle, StepsUkrainianRussianEnglishAndBack) {
    EXPECT_EQ(CaptionSetAfter("en"), &UkrainianCaptions);
    EXPECT_EQ(CaptionSetAfter("ua"), &RussianCaptions);
    EXPECT_EQ(CaptionSetAfter("ru"), &EnglishCaptions);

    // Walks the cycle through each set's own Code, so a Code that CaptionSetAfter does not
    // recognise breaks the walk even if the three lookups above pass.
    std::string code = "en";
    for (int step = 0; step < 3; ++step) {
        const TCaptionSet* next = CaptionSetAfter(code);
        ASSERT_NE(next, nullptr) << code;
        code = next->Code;
    }
    EXPECT_EQ(code, "en");
}

TEST(LanguageCycle, UnknownCodeLeavesTheLanguageAlone) {
    // Codes match exactly: upper case, surrounding spaces and longer codes that begin with a known
    // one are all refused.
    for (const char* code : {"", "EN", "Ua", "uk", "en ", " ru", "rus"})
        EXPECT_EQ(CaptionSetAfter(code), nullptr) << '"' << code << '"';
}

TEST(LanguageCycle, MenuItemsReachTheirOwnLanguage) {
    // Each constant holds the code that comes before the wanted language, not the code of that
    // language. Ukrainian, for instance, is reached from "en".
    EXPECT_EQ(CaptionSetAfter(Ukraine1CodeBefore), &UkrainianCaptions);
    EXPECT_EQ(CaptionSetAfter(English1CodeBefore), &EnglishCaptions);
    EXPECT_EQ(CaptionSetAfter(Russian1CodeBefore), &RussianCaptions);
}

} // namespace
} // namespace quorvel
