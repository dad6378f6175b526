/*
 * Turns a failed file operation into a TPatternFileError, with an error number first converted to
 * its reason text.
 */
#include "patterns/pattern_error.h"

#include "patterns/shown_text.h"

#include <system_error>

namespace quorvel {

void ThrowFileError(const char* action, const std::filesystem::path& path,
                    const std::string& reason) {
    // The elements are char8_t, which std::string does not accept directly, hence the iterator
    // copy below.
    const std::u8string name = path.u8string();
    throw TPatternFileError(std::string("Cannot ") + action + " file " +
                            QuotedText(std::string(name.begin(), name.end())) + ". " + reason);
}

void ThrowFileError(const char* action, const std::filesystem::path& path, int errorNumber) {
    ThrowFileError(action, path, std::generic_category().message(errorNumber));
}

} // namespace quorvel
