#pragma once

#include <QString>
#include <span>

namespace quorvel {

// The three hot-key help pages, one per interface language.
enum class THelpPage { Ukrainian, Russian, English };

// The page line by line, UTF-8; blanks at either end of a line belong to it, "" is an empty line.
std::span<const char* const> HelpPageLines(THelpPage page);

// The page as the memo shows it: the lines joined with "\n".
QString HelpPageText(THelpPage page);

// The hint shown while the pointer rests on the page.
QString HelpPageHint(THelpPage page);

} // namespace quorvel
