#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace quorvel {

// The main window's captions that follow the language, in the order a set is applied.
enum class TCaptionRow {
    // clang-format off
    TabSheet1, TabSheet2, TabSheet3, Label11, Label12, Label14, Label15, Label2, Label3, Label1,
    Label4, Label5, Label6, Label7, Label13, CheckBox1, CheckBox8, Button1, Button5, Button6,
    File1, Open1, Save1, Exit1, G1, Start2, Start1, Stop2, Step1, Stop1, Clear1, Clear2,
    Options1, Grid1, imeLow1, Low1, Normal1, Fast1, Default1, Languige1, English1, Russian1,
    Ukraine1, Help1, Contents1, Help2, About1,
    // clang-format on
};

inline constexpr std::size_t CaptionRowCount = static_cast<std::size_t>(TCaptionRow::About1) + 1;

// One language's captions, UTF-8. The window writes Texts in index order and, between Label2
// and Label3, first moves Label3 to Label3Left so its text ends near the track bar's right end.
struct TCaptionSet {
    const char* Code;          // "en", "ua" or "ru": the LanguageCode this set leaves behind
    const char* ButtonCaption; // shown on the language button while the set is active
    const char* IsoCode;       // ISO 639 code of the language, for the toolkit's own texts
    int Label3Left;
    std::array<const char*, CaptionRowCount> Texts;

    const char* Text(TCaptionRow row) const { return Texts[static_cast<std::size_t>(row)]; }
};

extern const TCaptionSet EnglishCaptions;
extern const TCaptionSet UkrainianCaptions;
extern const TCaptionSet RussianCaptions;

// The next language of the cycle Ukrainian -> Russian -> English -> Ukrainian, found by exact,
// case-sensitive comparison with "en", "ua" and "ru" in that order; nullptr for any other code,
// in which case the language stays as it is.
const TCaptionSet* CaptionSetAfter(const std::string& languageCode);

// The Language menu items reach their language by setting LanguageCode to the code before it
// in the cycle and then cycling once.
inline constexpr const char* Ukraine1CodeBefore = "en";
inline constexpr const char* English1CodeBefore = "ru";
inline constexpr const char* Russian1CodeBefore = "ua";

} // namespace quorvel
