#include <algorithm>
#include <cstdio>
#include <ostream>

#include "catalogue/fetch_units.h"
#include "cli/commands.h"
#include "cli/page_lookup.h"
#include "cli/unit_resolution.h"
#include "text/utf8.h"
#include "convert/unit_list.h"

namespace zarn::cli {

namespace {

std::string Factor17g(double factor) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", factor);
    return buffer;
}

void ExportTable(const Category& category, const Subtype& subtype, const char* table,
                 const std::vector<UnitEntry>& units, std::ostream& out) {
    for (std::size_t row = 0; row < units.size(); ++row)
        out << ToUtf8(category.name) << '\t' << ToUtf8(subtype.label) << '\t' << table << '\t' << row << '\t'
            << ToUtf8(units[row].name) << '\t' << Factor17g(units[row].factor) << '\n';
}

}  // namespace

int RunCategories(const std::vector<std::string>& args, const Context& context) {
    if (!args.empty()) {
        context.err << "zarn-cli: categories takes no arguments\n";
        return kUsageError;
    }
    std::vector<const Category*> sorted;
    for (const Category& category : Categories()) sorted.push_back(&category);
    std::sort(sorted.begin(), sorted.end(),
              [](const Category* a, const Category* b) { return CompareIgnoringCase(a->name, b->name) < 0; });
    for (const Category* category : sorted) {
        context.out << ToUtf8(category->name) << '\t';
        for (std::size_t i = 0; i < category->subtypes.size(); ++i)
            context.out << (i ? ", " : "") << ToUtf8(category->subtypes[i].label);
        context.out << '\n';
    }
    return 0;
}

int RunUnits(const std::vector<std::string>& args, const Context& context) {
    std::vector<std::string> words;
    bool advanced = false, bySize = false, aliases = false;
    for (const std::string& arg : args) {
        if (arg == "--advanced")
            advanced = true;
        else if (arg == "--aliases")
            aliases = true;
        else if (arg == "--by-size")
            bySize = true;
        else
            words.push_back(arg);
    }
    if (words.empty() || words.size() > 2) {
        context.err << "Usage: zarn-cli units CATEGORY [SUBTYPE] [--advanced] [--by-size] [--aliases]\n";
        return kUsageError;
    }
    const std::vector<PageRef> pages =
        FindPages(FromUtf8(words[0]), words.size() > 1 ? FromUtf8(words[1]) : u"");
    if (pages.empty()) {
        context.err << "zarn-cli: no such category or subtype\n";
        return kUsageError;
    }
    if (aliases) {
        for (const Alias* alias : PageAliases(pages.front()))
            context.out << ToUtf8(alias->text) << '\t' << ToUtf8(alias->unit) << '\n';
        return 0;
    }
    const auto kind = CreatePageKind(pages.front().subtype->kind, context.names);
    for (const UnitEntry& unit : ListedUnits(*kind, advanced, !bySize))
        context.out << ToUtf8(unit.name) << '\n';
    return 0;
}

int RunExport(const std::vector<std::string>& args, const Context& context) {
    if (!args.empty()) {
        context.err << "zarn-cli: export takes no arguments\n";
        return kUsageError;
    }
    context.out << "category\tsubtype\ttable\trow\tname\tfactor\n";
    for (const Category& category : Categories())
        for (const Subtype& subtype : category.subtypes) {
            const auto kind = CreatePageKind(subtype.kind, context.names);
            ExportTable(category, subtype, "basic", FetchBasicUnits(*kind), context.out);
            ExportTable(category, subtype, "advanced", FetchAdvancedUnits(*kind), context.out);
        }
    return 0;
}

}  // namespace zarn::cli
