/*
 * Builds the quoted text in one pass over the bytes, looking one byte ahead to recognise the
 * two-byte C1 controls, and leaves the spelling of each escape to AppendEscape.
 */
#include "patterns/shown_text.h"

namespace quorvel {
namespace {

void AppendEscape(std::string& shown, unsigned char byte) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    switch (byte) {
    case '\n':
        shown += "\\n";
        return;
    case '\t':
        shown += "\\t";
        return;
    case '\r':
        shown += "\\r";
        return;
    default:
        // One hex digit for each half of the byte: 0x1B gives 1 and B.
        shown += {'\\', 'x', Digits[byte >> 4], Digits[byte & 0xF]};
    }
}

} // namespace

std::string QuotedText(std::string_view text) {
    std::string shown = "\"";
    shown.reserve(text.size() + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, since a plain char may be negative for bytes from 0x80 up and would then pass
        // for a control below 0x20.
        const auto byte = static_cast<unsigned char>(text[i]);
        // U+0080..U+009F are 0xC2 0x80..0x9F in UTF-8; a terminal may act on them as on ESC.
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F) {
            AppendEscape(shown, byte);
        } else if (c1) {
            AppendEscape(shown, byte);
            // Takes the second byte along, so 0xC2 0x85 becomes "\xC2\x85".
            AppendEscape(shown, static_cast<unsigned char>(text[++i]));
        } else {
            shown += text[i];
        }
    }
    return shown += '"';
}

} // namespace quorvel
