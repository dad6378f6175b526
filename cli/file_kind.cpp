/*
 * Decides whether bytes or a file name mean RLE or a pattern file. The input check is built to be
 * called again with a longer head until it gives an answer, and each call scans from the start.
 * Output goes by the name alone.
 */
#include "cli/file_kind.h"

#include <algorithm>
#include <cctype>

namespace quorvel {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

const char* FileKindName(TFileKind kind) {
    switch (kind) {
    case TFileKind::PatternFile:
        return "a pattern file";
    case TFileKind::Rle:
        return "RLE";
    case TFileKind::Png:
        return "a PNG picture";
    }
    return "";
}

std::optional<TFileKind> KindOfInput(std::string_view head, bool complete) {
    // At the end of the input, text that never reached an RLE header counts as a pattern file.
    const std::optional<TFileKind> undecided =
        complete ? std::optional(TFileKind::PatternFile) : std::nullopt;
    std::size_t at = 0;
    for (;;) {
        while (at < head.size() && IsBlank(head[at])) ++at;
        if (at == head.size()) return undecided;
        if (head[at] != '#') break;
        // Stops on the line break itself, which the blank skipping then consumes, so "#C a\r\nx =
        // 3" arrives at the "x".
        at = head.find_first_of("\r\n", at);
        if (at == std::string_view::npos) return undecided;
    }
    if (head[at] != 'x') return TFileKind::PatternFile;
    ++at;
    while (at < head.size() && (head[at] == ' ' || head[at] == '\t')) ++at;
    if (at == head.size()) return undecided;
    return head[at] == '=' ? TFileKind::Rle : TFileKind::PatternFile;
}

TFileKind KindOfOutputName(std::string_view name) {
    constexpr std::string_view Suffix = ".rle";
    // Only the name's characters are lowered, so the suffix constant must stay lower case.
    const bool rle =
        name.size() >= Suffix.size() &&
        std::equal(Suffix.begin(), Suffix.end(), name.end() - Suffix.size(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    return rle ? TFileKind::Rle : TFileKind::PatternFile;
}

} // namespace quorvel
