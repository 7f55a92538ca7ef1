#include <istream>
#include <optional>
#include <ostream>

#include "cli/commands.h"
#include "cli/fd_stream.h"
#include "cli/line_reader.h"
#include "cli/page_lookup.h"
#include "cli/terminal_text.h"
#include "cli/utf8.h"
#include "convert/result_text.h"
#include "convert/unit_list.h"

namespace zarn::cli {

namespace {

// Longer input lines are no number; they are passed over without being held.
constexpr std::size_t kLongestInputLine = 1024 * 1024;

// A page whose table in use holds both units, with their factors.
struct Conversion {
    PageRef page;
    std::unique_ptr<PageKind> kind;
    double fromFactor;
    double toFactor;
};

// The units as a freshly shown page selects them: the basic list unless one of
// the names is only in the advanced one.
std::optional<Conversion> MatchPage(const PageRef& page, const NameTable& names,
                                    std::u16string_view from, std::u16string_view to) {
    auto kind = CreatePageKind(page.subtype->kind, names);
    int advancedRows = 0;
    kind->FillAdvancedUnits(nullptr, advancedRows);
    for (bool advanced : {false, true}) {
        // Without an advanced table the page keeps its basic list: nothing new to search.
        if (advanced && advancedRows == 0) break;
        const std::vector<UnitEntry> units = ListedUnits(*kind, advanced, true);
        const auto fromIndex = FindUnitByName(units, from);
        const auto toIndex = FindUnitByName(units, to);
        if (fromIndex && toIndex)
            return Conversion{page, std::move(kind), units[static_cast<std::size_t>(*fromIndex)].factor,
                              units[static_cast<std::size_t>(*toIndex)].factor};
    }
    return std::nullopt;
}

bool ConvertOne(const Conversion& conversion, std::string_view value, std::ostream& out) {
    const std::optional<std::u16string> result =
        ResultText(FromUtf8(value), *conversion.kind, conversion.fromFactor, conversion.toFactor);
    // The placeholder leaves a fresh page's Result empty.
    out << (result ? ToUtf8(*result) : "") << '\n';
    return result && *result != kInvalidNumber;
}

}  // namespace

int RunConvert(const std::vector<std::string>& args, const Context& context) {
    std::u16string category, subtype;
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
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            context.err << "zarn-cli: unknown option '" << TerminalText(arg) << "'\n";
            return kUsageError;
        } else {
            operands.push_back(arg);
        }
    }
    if (operands.size() != 3) {
        context.err << "Usage: zarn-cli convert [--category C] [--subtype S] [--] VALUE FROM TO\n";
        return kUsageError;
    }
    const std::u16string from = FromUtf8(operands[1]), to = FromUtf8(operands[2]);

    std::vector<Conversion> matches;
    for (const PageRef& page : FindPages(category, subtype))
        if (auto match = MatchPage(page, context.names, from, to)) matches.push_back(std::move(*match));
    if (matches.empty()) {
        context.err << "zarn-cli: no page holds both units '" << TerminalText(operands[1]) << "' and '"
                    << TerminalText(operands[2]) << "'\n";
        return kUsageError;
    }
    if (matches.size() > 1) {
        context.err << "zarn-cli: the units are on several pages; choose one with --category and "
                       "--subtype:\n";
        for (const Conversion& match : matches)
            context.err << "  " << ToUtf8(match.page.category->name) << '\t'
                        << ToUtf8(match.page.subtype->label) << '\n';
        return kUsageError;
    }

    const Conversion& conversion = matches.front();
    if (operands[0] != "-") return ConvertOne(conversion, operands[0], context.out) ? 0 : kNoResult;
    bool allNumbers = true;
    // Reading stops once the output fails: nothing more could be reported.
    for (std::string line; context.out;) {
        const LineRead read = ReadLine(*context.in.rdbuf(), kLongestInputLine, line);
        if (read == LineRead::kEnd) break;
        if (read == LineRead::kTooLong) context.out << ToUtf8(kInvalidNumber) << '\n';
        allNumbers = read == LineRead::kLine && ConvertOne(conversion, line, context.out) && allNumbers;
    }
    if (const std::error_code error = ReadError(context.in)) {
        context.err << "zarn-cli: read error: " << error.message() << '\n';
        return kUsageError;
    }
    return allNumbers ? 0 : kNoResult;
}

}  // namespace zarn::cli
