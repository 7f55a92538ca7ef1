#include "cli/line_reader.h"

#include <streambuf>

namespace zarn::cli {

LineRead ReadLine(std::streambuf& in, std::size_t limit, std::string& line) {
    using Traits = std::streambuf::traits_type;
    line.clear();
    bool read = false, tooLong = false;
    // One byte beyond the limit is kept, for a carriage return that ends the line.
    for (auto c = in.sbumpc(); !Traits::eq_int_type(c, Traits::eof()); c = in.sbumpc()) {
        read = true;
        if (c == '\n') break;
        if (tooLong) continue;
        line.push_back(Traits::to_char_type(c));
        tooLong = line.size() > limit + 1;
    }
    if (!read) return LineRead::kEnd;
    if (!tooLong && !line.empty() && line.back() == '\r') line.pop_back();
    if (tooLong || line.size() > limit) {
        line.clear();
        return LineRead::kTooLong;
    }
    return LineRead::kLine;
}

}  // namespace zarn::cli
