/*
 * Ignores the byte count and limits nothing, so previous_ stays null.
 */
#include "tests/support/file_size_limit.h"

namespace quorvel {

struct TFileSizeLimit::TPrevious {};

TFileSizeLimit::TFileSizeLimit(std::uint64_t) {}

TFileSizeLimit::~TFileSizeLimit() = default;

} // namespace quorvel
