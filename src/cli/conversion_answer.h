#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/unit_resolution.h"

namespace zarn::cli {

// How convert prints a value: the Result text with seven decimals, the
// shortest text that reads back as the same double, or the conversion in words.
enum class AnswerStyle { Result, Exact, Explain };

struct Answer {
    // What the Result field shows; nothing for the placeholder, which leaves it empty.
    std::optional<std::u16string> resultText;
    std::u16string printed;

    // A number came out (not "<invalid number>", not the placeholder).
    bool IsNumber() const;
};

Answer AnswerFor(const Candidate& candidate, std::u16string_view convertText, AnswerStyle style);

// The first candidate's answer when every candidate shows the same Result text;
// nothing when they differ.
std::optional<Answer> AgreedAnswer(std::span<const Candidate> candidates, std::u16string_view convertText,
                                   AnswerStyle style);

}  // namespace zarn::cli
