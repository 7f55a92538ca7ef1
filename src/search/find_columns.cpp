#include "search/find_columns.h"

#include <QFontMetrics>
#include <algorithm>
#include <memory>

#include "catalogue/fetch_units.h"
#include "catalogue/name_table.h"
#include "catalogue/page_kind.h"
#include "platform/qt_strings.h"
#include "search/index_pages.h"

namespace zarn {

std::array<int, 3> WidestCatalogueTexts(const QFontMetrics& metrics) {
    std::array<int, 3> widest{};
    const auto widen = [&metrics](int& width, std::u16string_view text) {
        width = std::max(width, metrics.horizontalAdvance(platform::ToQString(text)));
    };
    // The same pages and tables as the search index holds.
    for (const IndexPage& page : IndexedPages()) {
        widen(widest[0], page.category);
        widen(widest[1], page.subtype);
        const std::unique_ptr<PageKind> kind = CreatePageKind(page.kind, NameTable::Instance());
        if (!kind) continue;
        std::vector<UnitEntry> units = FetchAdvancedUnits(*kind);
        if (units.empty()) units = FetchBasicUnits(*kind);
        for (const UnitEntry& unit : units) widen(widest[2], unit.name);
    }
    return widest;
}

}  // namespace zarn
