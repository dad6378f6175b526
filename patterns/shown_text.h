#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Text from outside (a file's name, a rule a file holds) in double quotes, as a one-line message
// may show it: control characters, which would break the line or reach the terminal as
// commands, are written as escapes ("\n", "\t", "\r", otherwise "\x1B"), the C1 controls of
// UTF-8 included. Everything else, backslashes, quotes and other languages' letters too, is kept
// as it is.
std::string QuotedText(std::string_view text);

} // namespace quorvel
