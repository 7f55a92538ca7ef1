#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/page_kind.h"
#include "search/index_format.h"
#include "search/search_index.h"
#include "support/files.h"
#include "support/temp_folder.h"

namespace zarn::test {

inline std::string RecordBytes(std::u16string_view category, std::u16string_view subtype,
                               std::u16string_view unit) {
    std::string bytes;
    for (std::u16string_view text :
         {category, subtype, unit, std::u16string_view(), std::u16string_view(), std::u16string_view()})
        AppendIndexString(bytes, text);
    return bytes;
}

inline std::vector<SearchRecord> ReadAll(SearchIndex& index) {
    std::vector<SearchRecord> records;
    SearchRecord record;
    for (bool more = index.ReadFirst(record); more; more = index.ReadNext(record)) records.push_back(record);
    return records;
}

// A page whose tables hold the given names (factor 1).
class FakePage : public PageKind {
public:
    FakePage(std::vector<std::u16string> basic, std::vector<std::u16string> advanced)
        : m_basic(std::move(basic)), m_advanced(std::move(advanced)) {}
    void FillBasicUnits(UnitEntry* table, int& count) const override { Fill(m_basic, table, count); }
    void FillAdvancedUnits(UnitEntry* table, int& count) const override { Fill(m_advanced, table, count); }

private:
    static void Fill(const std::vector<std::u16string>& names, UnitEntry* table, int& count) {
        count = static_cast<int>(names.size());
        if (table)
            for (std::size_t i = 0; i < names.size(); ++i) table[i] = {names[i], 1.0};
    }
    std::vector<std::u16string> m_basic, m_advanced;
};

}  // namespace zarn::test
