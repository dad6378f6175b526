/*
 * Reads RLE text in one forward pass and returns either the pattern or the first error. The
 * scanner skips comments, reads the header and then the cells, in that order, since each step
 * starts at the position where the one before stopped. Advance moves that position and keeps line
 * and column in step with it. A failure at any depth is thrown as TFailure and turned into a
 * returned error by ReadRle.
 */
#include "patterns/rle/rle_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace quorvel {
namespace {

// Run counts and positions beyond this are larger than any limit; they stop growing here.
constexpr std::int64_t Huge = std::int64_t{1} << 40;

// Carries an error from any depth of the scanner to ReadRle, which catches it, so the reading
// methods need no error results.
struct TFailure {
    TRleError Error;
};

// The cast comes first because isprint is undefined for negative char values; a byte such as 0xFF
// is shown as "byte 0xFF".
std::string Describe(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isprint(u)) return std::string("\"") + c + "\"";
    char text[16];
    std::snprintf(text, sizeof text, "byte 0x%02X", unsigned(u));
    return text;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsStateLetter(char c) {
    return c >= 'A' && c <= 'X';
}
bool IsStatePrefix(char c) {
    return c >= 'p' && c <= 'y';
}

// Serves a single Read, which moves the pattern out. It keeps a view of the text, so the text must
// outlive it.
class TRleScanner {
public:
    TRleScanner(std::string_view text, int maxWidth, int maxHeight)
        : text_(text), maxWidth_(maxWidth), maxHeight_(maxHeight) {}

    TRlePattern Read() {
        // Editors on some systems start a text file with the UTF-8 byte order mark.
        if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
        SkipCommentLines();
        ReadHeader();
        ReadCells();
        return std::move(pattern_);
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    // Past the end this gives '\0', which is no digit, letter, space or line break, so loops that
    // test Peek stop there by themselves. A zero byte in the text looks the same, hence the
    // separate AtEnd tests.
    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    void Advance() {
        const char c = text_[pos_++];
        // A line ends at "\n", at "\r\n" or at a lone "\r". In "\r\n" the "\r" changes neither
        // line nor column and the "\n" then counts the line, so the pair counts once.
        if (c == '\n' || (c == '\r' && Peek() != '\n')) {
            ++line_;
            column_ = 1;
        } else if (c != '\r') {
            ++column_;
        }
    }
    void SkipToNextLine() {
        while (!AtEnd() && !IsLineBreak(Peek())) Advance();
        // Takes one line break, not a run of them: the loop goes on after the "\r" of "\r\n",
        // where the line number has not changed yet, and stops once it has.
        while (!AtEnd() && IsLineBreak(Peek())) {
            const int line = line_;
            Advance();
            if (line_ != line) break;
        }
    }
    void SkipSpaces() {
        while (!AtEnd() && IsSpace(Peek())) Advance();
    }

    [[noreturn]] void Fail(std::string message, TRleErrorKind kind = TRleErrorKind::Malformed) {
        throw TFailure{{kind, line_, column_, std::move(message)}};
    }
    // Reports an earlier place than the current one, such as the start of a number already read.
    // Overwriting the position does no harm because Fail throws at once.
    [[noreturn]] void FailAt(int line, int column, std::string message, TRleErrorKind kind) {
        line_ = line;
        column_ = column;
        Fail(std::move(message), kind);
    }

    // Comment lines ("#C ...", "#N ...", any line starting with #) and blank lines.
    void SkipCommentLines() {
        while (!AtEnd()) {
            SkipSpaces();
            // The first text that is not a comment must be the header; the position stays on it
            // for ReadHeader.
            if (!AtEnd() && !IsLineBreak(Peek()) && Peek() != '#') return;
            const std::string_view line = RestOfLine();
            // Tested before "#C", which it also starts with; otherwise the position line would be
            // kept as a comment.
            if (line.starts_with("#CXRLE")) {
                ReadPosition(line);
            } else if (line.starts_with("#C") || line.starts_with("#c")) {
                const std::string_view comment = line.substr(line.starts_with("#C ") ? 3 : 2);
                if (pattern_.Comments.size() < MaxKeptComments)
                    pattern_.Comments.emplace_back(comment.substr(0, MaxCommentBytes));
            }
            SkipToNextLine();
        }
    }

    // Looks ahead without moving, so the caller still has to skip the line.
    std::string_view RestOfLine() const {
        const auto end = text_.find_first_of("\r\n", pos_);
        return text_.substr(pos_, end == std::string_view::npos ? end : end - pos_);
    }

    // "Pos=X,Y" on the rest of this line; a line without a readable one is a plain comment.
    void ReadPosition(std::string_view rest) {
        const auto key = rest.find("Pos=");
        if (key == std::string_view::npos) return;
        const char* p = rest.data() + key + 4;
        const char* end = rest.data() + rest.size();
        int x = 0, y = 0;
        // from_chars takes a minus sign but no plus sign or leading space, and fails on a number
        // too big for int. "Pos=-52,-43" is read, "Pos=1, 2" is not. The position is set only
        // after both numbers were read, and a later readable line replaces it.
        const auto first = std::from_chars(p, end, x);
        if (first.ec != std::errc() || first.ptr == end || *first.ptr != ',') return;
        if (std::from_chars(first.ptr + 1, end, y).ec != std::errc()) return;
        pattern_.Position = TPatternCell{x, y};
    }

    std::int64_t ReadNumber() {
        if (!IsDigit(Peek())) Fail("a number was expected here, found " + Found());
        std::int64_t value = 0;
        while (IsDigit(Peek())) {
            // Capped in each step, so the product stays near 10 times 2^40 and cannot overflow 64
            // bits, however many digits follow.
            value = std::min(value * 10 + (Peek() - '0'), Huge);
            Advance();
        }
        return value;
    }

    std::string Found() const {
        if (AtEnd()) return "the end of the file";
        if (IsLineBreak(Peek())) return "the end of the line";
        return Describe(Peek());
    }

    // Returns an empty key when no letter stands here; callers treat that as an error.
    std::string ReadKey() {
        std::string key;
        while (std::isalpha(static_cast<unsigned char>(Peek()))) {
            key += Peek();
            Advance();
        }
        return key;
    }

    void Expect(char wanted) {
        SkipSpaces();
        if (Peek() != wanted)
            Fail(std::string("\"") + wanted + "\" was expected, found " + Found());
        Advance();
        SkipSpaces();
    }

    // The size's number, checked against its limit where it stands.
    int ReadSize(int limit, const char* what) {
        // Kept before reading so that the error points at the first digit and quotes the number as
        // written, not its capped value.
        const int line = line_, column = column_;
        const std::size_t start = pos_;
        const std::int64_t value = ReadNumber();
        if (value > limit)
            FailAt(line, column,
                   "the pattern is " + std::string(text_.substr(start, pos_ - start)) + " cells " +
                       what + "; the board holds at most " + std::to_string(limit),
                   TRleErrorKind::TooLarge);
        // Fits an int, since the value is at most the limit, which is one.
        return int(value);
    }

    // x = <width>, y = <height>[, rule = <rule>], other keys ignored.
    void ReadHeader() {
        if (AtEnd())
            Fail("the file holds no pattern: the header line \"x = ..., y = ...\" is missing");
        const int line = line_, column = column_;
        if (ReadKey() != "x")
            FailAt(line, column,
                   "the header line \"x = ..., y = ...\" was expected before the cells",
                   TRleErrorKind::Malformed);
        Expect('=');
        pattern_.Width = ReadSize(maxWidth_, "wide");
        Expect(',');
        // Peek is tested first so that a wrong character is still unread when the message names
        // it.
        if (Peek() != 'y' || ReadKey() != "y") Fail("\"y = \" was expected, found " + Found());
        Expect('=');
        pattern_.Height = ReadSize(maxHeight_, "high");
        SkipSpaces();
        bool another = Peek() == ',';
        while (another) {
            // The comma may already be gone, taken together with the value before it.
            if (Peek() == ',') Advance();
            SkipSpaces();
            const std::string key = ReadKey();
            if (key.empty()) Fail("a name such as \"rule\" was expected, found " + Found());
            Expect('=');
            // A value runs to the next space, so that a rule may hold commas (":P104,86"); a
            // comma right after it separates it from the next name.
            std::string value;
            while (!AtEnd() && !IsLineBreak(Peek()) && !IsSpace(Peek())) {
                value += Peek();
                Advance();
            }
            // In "rule = B3/S23:P104,86, z = 1" the value is read as "B3/S23:P104,86,". Its last
            // comma is dropped and announces another name, while the inner one stays in the rule.
            // A comma at the end of the header line therefore fails for want of a name.
            another = !value.empty() && value.back() == ',';
            if (another) value.pop_back();
            if (key == "rule") pattern_.Rule = value;
            SkipSpaces();
            another = another || Peek() == ',';
        }
        if (!AtEnd() && !IsLineBreak(Peek()))
            Fail("the header line should end here, found " + Found());
        SkipToNextLine();
    }

    // Takes 64-bit coordinates and checks them before narrowing to int. The line and column are
    // those of the run's start, so a run that leaves the board is reported where it begins.
    void AddLiving(std::int64_t x, std::int64_t y, int line, int column) {
        if (x >= maxWidth_)
            FailAt(line, column,
                   "the pattern is wider than the board's " + std::to_string(maxWidth_) +
                       " cells: a living cell lies " + std::to_string(x + 1) +
                       " cells from its left edge",
                   TRleErrorKind::TooLarge);
        if (y >= maxHeight_)
            FailAt(line, column,
                   "the pattern is higher than the board's " + std::to_string(maxHeight_) +
                       " cells: a living cell lies in its row " + std::to_string(y + 1),
                   TRleErrorKind::TooLarge);
        pattern_.LivingCells.push_back({int(x), int(y)});
        // The rows may hold more than the header announced: with x = 3, a living cell at x 4 makes
        // the width 5. Dead cells do not widen the pattern.
        pattern_.Width = std::max(pattern_.Width, int(x) + 1);
        pattern_.Height = std::max(pattern_.Height, int(y) + 1);
    }

    void ReadCells() {
        std::int64_t x = 0, y = 0;
        std::int64_t count = 0;
        bool counted = false; // a run count has begun
        int countLine = 0, countColumn = 0;
        bool lineStart = true;
        while (!AtEnd()) {
            const char c = Peek();
            if (IsLineBreak(c)) {
                Advance();
                lineStart = true;
                continue;
            }
            // Comment lines are skipped between rows too, but not inside a run count. The "#" must
            // be the first character of its line, as a space before it already clears lineStart.
            if (lineStart && c == '#' && !counted) {
                SkipToNextLine();
                continue;
            }
            lineStart = false;
            if (IsDigit(c)) {
                if (!counted) {
                    countLine = line_;
                    countColumn = column_;
                }
                counted = true;
                // The count outlives a line break: "1" at the end of a line and "2o" on the next
                // make 12 living cells.
                count = std::min(count * 10 + (c - '0'), Huge);
                Advance();
                continue;
            }
            if (IsSpace(c)) {
                if (counted) Fail("a run count must be followed by b, o, $ or a state letter");
                Advance();
                continue;
            }
            // Tested after the digits are complete, so "03o" is a run of 3 while "0o" is an error
            // at the zero.
            if (counted && count == 0)
                FailAt(countLine, countColumn, "a run count of 0", TRleErrorKind::Malformed);
            if (c == '!') {
                if (counted) Fail("a run count cannot stand before \"!\"");
                return;
            }
            const std::int64_t n = counted ? count : 1;
            const int line = counted ? countLine : line_;
            const int column = counted ? countColumn : column_;
            // Cleared before the run is applied; the position of the count was saved above for the
            // error messages.
            counted = false;
            count = 0;
            if (c == 'b' || c == '.') {
                // A run of dead cells may go beyond the board, since just a living cell out there
                // is an error. The cap keeps later sums in range.
                x = std::min(x + n, Huge);
            } else if (c == '$') {
                x = 0;
                // "3$" ends this row and passes two empty ones.
                y = std::min(y + n, Huge);
            } else if (c == 'o' || IsStateLetter(c) || IsStatePrefix(c) || c == 'z') {
                // A prefix and a letter, as in "pA", name one state and so make one cell; the
                // prefix is passed here and the letter by the Advance below. A prefix standing
                // alone counts as a cell too.
                if (IsStatePrefix(c) && IsStateLetter(Peek(1))) Advance();
                // A huge count costs little: AddLiving throws at the first cell beyond the width,
                // so the loop makes at most maxWidth cells.
                for (std::int64_t i = 0; i < n; ++i) AddLiving(x + i, y, line, column);
                x += n;
            } else {
                Fail("unexpected " + Describe(c) + " among the cells");
            }
            Advance();
        }
        if (counted) Fail("the pattern ends inside a run count, without \"!\"");
        // Reaching the end of the text is an error even after complete rows, because "!" is the
        // one way out of the loop that succeeds.
        Fail("the pattern ends without \"!\"");
    }

    std::string_view text_;
    int maxWidth_, maxHeight_;
    std::size_t pos_ = 0;
    int line_ = 1, column_ = 1;
    TRlePattern pattern_;
};

} // namespace

// Catches TFailure alone; other exceptions, such as running out of memory, pass through to the
// caller.
TRleReadResult ReadRle(std::string_view text, int maxWidth, int maxHeight) {
    try {
        return TRleScanner(text, maxWidth, maxHeight).Read();
    } catch (const TFailure& failure) {
        return failure.Error;
    }
}

} // namespace quorvel
