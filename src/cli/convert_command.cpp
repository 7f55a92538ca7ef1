#include <algorithm>
#include <istream>
#include <ostream>

#include "cli/commands.h"
#include "cli/conversion_answer.h"
#include "cli/fd_stream.h"
#include "cli/line_reader.h"
#include "cli/page_lookup.h"
#include "cli/suggestions.h"
#include "cli/terminal_text.h"
#include "cli/unit_resolution.h"
#include "text/utf8.h"
#include "convert/result_text.h"

namespace zarn::cli {

namespace {

// Longer input lines are no number; they are passed over without being held.
constexpr std::size_t kLongestInputLine = 1024 * 1024;

constexpr char kConvertUsage[] =
    "Usage: zarn-cli convert [--category C] [--subtype S] [--exact | --explain] [--] VALUE FROM TO\n";

// Says why no page holds both units: a name that no page knows, with what the
// chosen pages offer that may have been meant, or known units that share no
// chosen page.
void ReportNoPage(std::span<const PageRef> pages, const Context& context, const std::string& from,
                  const std::string& to) {
    const std::vector<PageRef> everyPage = FindPages(u"", u"");
    for (const std::string& unit : {from, to}) {
        const std::u16string text = FromUtf8(unit);
        if (IsKnownUnit(everyPage, context.names, text)) continue;
        context.err << "zarn-cli: unknown unit '" << TerminalText(unit) << "'";
        const std::vector<std::u16string> suggestions =
            SuggestNames(text, UnitVocabulary(pages, context.names));
        for (std::size_t i = 0; i < suggestions.size(); ++i)
            context.err << (i ? ", " : "; did you mean: ") << ToUtf8(suggestions[i]);
        context.err << (suggestions.empty() ? "\n" : "?\n");
        return;
    }
    context.err << "zarn-cli: no page holds both units '" << TerminalText(from) << "' and '"
                << TerminalText(to) << "'\n";
}

void ReportDifferentAnswers(std::span<const Candidate> candidates, std::string_view value,
                            const Context& context) {
    context.err << "zarn-cli: the units are on several pages that give different results for '"
                << TerminalText(value) << "'; choose one with --category and --subtype:\n";
    for (const Candidate& candidate : candidates)
        context.err << "  " << ToUtf8(candidate.page.category->name) << '\t'
                    << ToUtf8(candidate.page.subtype->label) << '\t'
                    << ToUtf8(AnswerFor(candidate, FromUtf8(value), AnswerStyle::Result).printed) << '\n';
}

// Prints the answer for one value; 0 for a number, kNoResult for none,
// kUsageError when the pages disagree.
int ConvertOne(std::span<const Candidate> candidates, std::string_view value, AnswerStyle style,
               const Context& context) {
    const std::optional<Answer> answer = AgreedAnswer(candidates, FromUtf8(value), style);
    if (!answer) {
        ReportDifferentAnswers(candidates, value, context);
        return kUsageError;
    }
    context.out << ToUtf8(answer->printed) << '\n';
    return answer->IsNumber() ? 0 : kNoResult;
}

}  // namespace

int RunConvert(const std::vector<std::string>& args, const Context& context) {
    std::u16string category, subtype;
    bool exact = false, explain = false;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "--category" || arg == "--subtype")) {
            if (i + 1 == args.size()) {
                context.err << "zarn-cli: " << arg << " needs a value\n";
                return kUsageError;
            }
            (arg == "--category" ? category : subtype) = FromUtf8(args[++i]);
        } else if (!optionsEnded && (arg == "--exact" || arg == "--explain")) {
            (arg == "--exact" ? exact : explain) = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            context.err << "zarn-cli: unknown option '" << TerminalText(arg) << "'\n";
            return kUsageError;
        } else {
            operands.push_back(arg);
        }
    }
    if (operands.size() != 3 || (exact && explain)) {
        context.err << kConvertUsage;
        return kUsageError;
    }
    const AnswerStyle style = exact     ? AnswerStyle::Exact
                              : explain ? AnswerStyle::Explain
                                        : AnswerStyle::Result;

    const std::vector<PageRef> pages = FindPages(category, subtype);
    const std::vector<Candidate> candidates =
        FindCandidates(pages, context.names, FromUtf8(operands[1]), FromUtf8(operands[2]));
    if (candidates.empty()) {
        ReportNoPage(pages, context, operands[1], operands[2]);
        return kUsageError;
    }

    if (operands[0] != "-") {
        // A value the pages disagree on prints nothing.
        return ConvertOne(candidates, operands[0], style, context);
    }
    // Each line is decided on its own; a line the pages disagree on stays an
    // empty line, so that output lines still match input lines. Reading stops
    // once the output fails: nothing more could be reported.
    int status = 0;
    for (std::string line; context.out;) {
        const LineRead read = ReadLine(*context.in.rdbuf(), kLongestInputLine, line);
        if (read == LineRead::kEnd) break;
        if (read == LineRead::kTooLong) {
            context.out << ToUtf8(kInvalidNumber) << '\n';
            status = std::max(status, kNoResult);
            continue;
        }
        const int lineStatus = ConvertOne(candidates, line, style, context);
        if (lineStatus == kUsageError) context.out << '\n';
        status = std::max(status, lineStatus);
    }
    if (const std::error_code error = ReadError(context.in)) {
        context.err << "zarn-cli: read error: " << error.message() << '\n';
        return kUsageError;
    }
    return status;
}

}  // namespace zarn::cli
