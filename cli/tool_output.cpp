#include "cli/tool_output.h"

#include "cli/tool_error.h"
#include "patterns/file_access.h"
#include "patterns/shown_text.h"

#include <filesystem>

namespace quorvel {

void WriteToolOutput(const std::string& name, std::span<const unsigned char> bytes,
                     std::ostream& standardOutput) {
    if (name != "-") return ReplaceFile(PathOfName(name), bytes);
    standardOutput.write(reinterpret_cast<const char*>(bytes.data()),
                         std::streamsize(bytes.size()));
    standardOutput.flush();
    if (!standardOutput) throw TToolError("Cannot write to standard output.");
}

void RefuseReplacingTheInput(const std::string& input, TFileKind inputKind,
                             const std::string& output, TFileKind outputKind) {
    if (inputKind == outputKind || input == "-" || output == "-") return;
    // The same device and file number: a second name, a link, another spelling of the path.
    std::error_code error;
    if (!std::filesystem::equivalent(PathOfName(input), PathOfName(output), error)) return;
    throw TToolError("\"" + ShownText(output) + "\" is also the input, which holds " +
                     FileKindName(inputKind) + "; writing " + FileKindName(outputKind) +
                     " over it would lose it");
}

} // namespace quorvel
