#include "patterns/pattern_error.h"

#include <string>
#include <system_error>

namespace quorvel {

void ThrowFileError(const char* action, const std::filesystem::path& path, int errorNumber) {
    throw TPatternFileError(std::string("Cannot ") + action + " file \"" + path.string() + "\". " +
                            std::generic_category().message(errorNumber));
}

} // namespace quorvel
