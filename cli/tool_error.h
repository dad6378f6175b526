#pragma once

#include <stdexcept>

namespace quorvel {

// A failure the tool reports in one line on standard error before it ends with status 2.
class TToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quorvel
