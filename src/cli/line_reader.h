#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace zarn::cli {

enum class LineRead { kLine, kTooLong, kEnd };

// Reads the next line of `in` into `line`: the bytes up to a line feed (which
// is consumed) or the end of the input, without a carriage return before the
// line feed. A line of more than `limit` bytes is passed over to its end
// without being held, and reported as kTooLong. kEnd when nothing is left.
LineRead ReadLine(std::streambuf& in, std::size_t limit, std::string& line);

}  // namespace zarn::cli
