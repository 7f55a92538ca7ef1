#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/unit_entry.h"
#include "cli/aliases.h"
#include "cli/page_lookup.h"

namespace zarn {
class NameTable;
}

namespace zarn::cli {

// A page whose table in use holds both units, with the rows chosen.
struct Candidate {
    PageRef page;
    std::unique_ptr<PageKind> kind;
    UnitEntry from;
    UnitEntry to;
};

// Every page of `pages` that holds both typed units, in the order given. A typed
// text is a unit's whole name (ignoring case) or, where it names no unit of the
// page, an alias of that page (with its case). The basic list is used unless a
// unit is only in the advanced one.
std::vector<Candidate> FindCandidates(std::span<const PageRef> pages, const NameTable& names,
                                      std::u16string_view from, std::u16string_view to);

// Whether some page of `pages` knows the text as a unit name or an alias.
bool IsKnownUnit(std::span<const PageRef> pages, const NameTable& names, std::u16string_view text);

// The unit names of both tables and the aliases of `pages`, each once.
std::vector<std::u16string> UnitVocabulary(std::span<const PageRef> pages, const NameTable& names);

// The aliases of one page.
std::vector<const Alias*> PageAliases(const PageRef& page);

}  // namespace zarn::cli
