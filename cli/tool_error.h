#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace quorvel {

// A failure the tool reports in one line on standard error before it ends with status 2.
class TToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `message`, then the system's reason where a failed call left one in `errorNumber` (0: none),
// as the messages of files give it.
inline std::string WithReason(std::string message, int errorNumber) {
    if (errorNumber == 0) return message;
    message += ' ';
    return message += std::generic_category().message(errorNumber);
}

} // namespace quorvel
