#include "cli/conversion_answer.h"

#include <charconv>

#include "catalogue/page_kind.h"
#include "convert/conversion_line.h"
#include "convert/result_text.h"

namespace zarn::cli {

namespace {

std::u16string ShortestText(double value) {
    char buffer[64];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::u16string(buffer, printed.ptr);
}

}  // namespace

bool Answer::IsNumber() const { return resultText && *resultText != kInvalidNumber; }

Answer AnswerFor(const Candidate& candidate, std::u16string_view convertText, AnswerStyle style) {
    const PageKind& rule = *candidate.kind;
    Answer answer{ResultText(convertText, rule, candidate.from.factor, candidate.to.factor), u""};
    answer.printed = answer.resultText.value_or(u"");
    if (!answer.IsNumber()) return answer;
    if (style == AnswerStyle::Exact) {
        if (const auto value = ParseNumber(convertText))
            answer.printed =
                ShortestText(rule.ConvertValue(*value, candidate.from.factor, candidate.to.factor));
    } else if (style == AnswerStyle::Explain) {
        // A text without a number in words (an empty one) keeps its Result text.
        if (std::u16string line = ConversionLine(convertText, rule, candidate.from, candidate.to);
            !line.empty())
            answer.printed = std::move(line);
    }
    return answer;
}

std::optional<Answer> AgreedAnswer(std::span<const Candidate> candidates, std::u16string_view convertText,
                                   AnswerStyle style) {
    Answer first = AnswerFor(candidates.front(), convertText, style);
    for (const Candidate& other : candidates.subspan(1))
        if (AnswerFor(other, convertText, AnswerStyle::Result).resultText != first.resultText)
            return std::nullopt;
    return first;
}

}  // namespace zarn::cli
