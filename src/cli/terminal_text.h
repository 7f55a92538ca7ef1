#pragma once

#include <string>
#include <string_view>

namespace zarn::cli {

// `text` (UTF-8 from the command line) made safe to echo to a terminal:
// control characters, invisible characters that reorder or break lines, and
// bytes that are no valid UTF-8 are written as escapes (\x1b, \u2028), a
// backslash as \\, so that nothing typed can move the cursor, recolour or
// rewrite the terminal. Every other character is kept as it is.
std::string TerminalText(std::string_view text);

}  // namespace zarn::cli
