#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quorvel {

// Every failure of reading or writing a pattern file. The message is the text the error box
// shows: "Read beyond end of file" for a file that ends inside its header, otherwise the
// operation, the file and the system's reason.
class TPatternFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr char ReadBeyondEndOfFile[] = "Read beyond end of file";

// `Cannot <action> file "<path>". <reason>`, the path in UTF-8 whatever the system's own
// encoding of file names, in quotes as QuotedText shows it.
[[noreturn]] void ThrowFileError(const char* action, const std::filesystem::path& path,
                                 const std::string& reason);
// The reason is the standard text for `errorNumber`.
[[noreturn]] void ThrowFileError(const char* action, const std::filesystem::path& path,
                                 int errorNumber);

} // namespace quorvel
