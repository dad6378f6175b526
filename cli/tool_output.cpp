#include "cli/tool_output.h"

#include "cli/tool_error.h"
#include "patterns/file_access.h"
#include "patterns/shown_text.h"

#include <cerrno>
#include <filesystem>

namespace quorvel {

void WriteToolOutput(const std::string& name, std::span<const unsigned char> bytes,
                     std::ostream& standardOutput) {
    if (name != "-") return ReplaceFile(PathOfName(name), bytes);
    WriteToStream(standardOutput, {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                  "Cannot write to standard output.");
}

void WriteToStream(std::ostream& stream, std::string_view text, const char* failure) {
    errno = 0; // a stream that fails in a system call leaves its reason here
    stream.write(text.data(), std::streamsize(text.size()));
    stream.flush();
    if (!stream) throw TToolError(WithReason(failure, errno));
}

void RefuseReplacingTheInput(const std::string& input, TFileKind inputKind,
                             const std::string& output, TFileKind outputKind) {
    if (inputKind == outputKind || input == "-" || output == "-") return;
    // The same device and file number: a second name, a link, another spelling of the path.
    std::error_code error;
    if (!std::filesystem::equivalent(PathOfName(input), PathOfName(output), error)) return;
    throw TToolError(QuotedText(output) + " is also the input, which holds " +
                     FileKindName(inputKind) + "; writing " + FileKindName(outputKind) +
                     " over it would lose it");
}

} // namespace quorvel
