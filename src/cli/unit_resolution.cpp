#include "cli/unit_resolution.h"

#include <optional>
#include <unordered_set>

#include "catalogue/fetch_units.h"
#include "cli/aliases.h"
#include "convert/unit_list.h"

namespace zarn::cli {

namespace {

bool IsOnPage(const Alias& alias, const PageRef& page) {
    return alias.category == page.category->name && alias.subtype == page.subtype->label;
}

std::vector<UnitEntry> AllUnits(const PageKind& kind) {
    std::vector<UnitEntry> units = FetchBasicUnits(kind);
    std::vector<UnitEntry> advanced = FetchAdvancedUnits(kind);
    units.insert(units.end(), std::make_move_iterator(advanced.begin()),
                 std::make_move_iterator(advanced.end()));
    return units;
}

// The unit name that a typed text stands for on a page: a name of the page's
// tables stays itself, so that no alias can hide a unit; otherwise the page's
// alias spelled exactly so.
std::optional<std::u16string> PageUnitName(const PageRef& page, std::span<const UnitEntry> units,
                                           std::u16string_view text) {
    if (FindUnitByName(units, text)) return std::u16string(text);
    for (const Alias& alias : Aliases())
        if (alias.text == text && IsOnPage(alias, page)) return alias.unit;
    return std::nullopt;
}

}  // namespace

std::vector<const Alias*> PageAliases(const PageRef& page) {
    std::vector<const Alias*> aliases;
    for (const Alias& alias : Aliases())
        if (IsOnPage(alias, page)) aliases.push_back(&alias);
    return aliases;
}

std::vector<Candidate> FindCandidates(std::span<const PageRef> pages, const NameTable& names,
                                      std::u16string_view from, std::u16string_view to) {
    std::vector<Candidate> candidates;
    for (const PageRef& page : pages) {
        auto kind = CreatePageKind(page.subtype->kind, names);
        const std::vector<UnitEntry> all = AllUnits(*kind);
        const auto fromName = PageUnitName(page, all, from);
        const auto toName = PageUnitName(page, all, to);
        if (!fromName || !toName) continue;
        int advancedRows = 0;
        kind->FillAdvancedUnits(nullptr, advancedRows);
        for (bool advanced : {false, true}) {
            // Without an advanced table the page keeps its basic list: nothing new to search.
            if (advanced && advancedRows == 0) break;
            const std::vector<UnitEntry> units = ListedUnits(*kind, advanced, true);
            const auto fromIndex = FindUnitByName(units, *fromName);
            const auto toIndex = FindUnitByName(units, *toName);
            if (fromIndex && toIndex) {
                candidates.push_back({page, std::move(kind), units[static_cast<std::size_t>(*fromIndex)],
                                      units[static_cast<std::size_t>(*toIndex)]});
                break;
            }
        }
    }
    return candidates;
}

bool IsKnownUnit(std::span<const PageRef> pages, const NameTable& names, std::u16string_view text) {
    for (const PageRef& page : pages)
        if (PageUnitName(page, AllUnits(*CreatePageKind(page.subtype->kind, names)), text)) return true;
    return false;
}

std::vector<std::u16string> UnitVocabulary(std::span<const PageRef> pages, const NameTable& names) {
    std::vector<std::u16string> vocabulary;
    std::unordered_set<std::u16string> seen;
    const auto add = [&](const std::u16string& text) {
        if (seen.insert(text).second) vocabulary.push_back(text);
    };
    for (const PageRef& page : pages) {
        for (const UnitEntry& unit : AllUnits(*CreatePageKind(page.subtype->kind, names))) add(unit.name);
        for (const Alias* alias : PageAliases(page)) add(alias->text);
    }
    return vocabulary;
}

}  // namespace zarn::cli
