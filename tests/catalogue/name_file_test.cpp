#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "catalogue/category_map.h"
#include "catalogue/fetch_units.h"
#include "catalogue/name_table.h"
#include "catalogue/shipped_catalogue.h"
#include "catalogue/unit_table.h"
#include "convert/unit_list.h"

namespace zarn {
namespace {

using namespace zarn::testing;

constexpr std::size_t kKeyCount = 328;
constexpr char kPlaceholder = '#';

const std::filesystem::path kShippedFile = std::filesystem::path(ZARN_PROGRAM_DIR) / "ui.dll";

std::string ShippedBytes() {
    std::ifstream in(kShippedFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::u16string Key(int number) {
    const std::string key = "Line" + std::to_string(number);
    return {key.begin(), key.end()};
}

// The file on its own, byte by byte: CR LF line ends only, the keys "Line1" to
// "Line328" in order, each with a name of printable ISO 8859-1 text that
// leaves superscripts and degree signs to the catalogue's patches.
TEST(ShippedNameFile, HoldsTheKeysInOrderWithCrLfLineEnds) {
    const std::string bytes = ShippedBytes();
    ASSERT_FALSE(bytes.empty()) << kShippedFile;
    ASSERT_TRUE(bytes.ends_with("\r\n"));

    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(bytes.substr(start, at - start));
    ASSERT_EQ(lines.size(), 2u * kKeyCount);

    for (std::size_t number = 1; number <= kKeyCount; ++number) {
        const std::string& key = lines[2 * (number - 1)];
        const std::string& name = lines[2 * (number - 1) + 1];
        SCOPED_TRACE(key + " " + name);
        EXPECT_EQ(key, "Line" + std::to_string(number));
        EXPECT_FALSE(name.empty());
        EXPECT_NE(name.front(), ' ');
        EXPECT_NE(name.back(), ' ');
        for (char c : name) {
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(byte >= 0x20 && byte != 0x7F && !(byte >= 0x80 && byte < 0xA0))
                << "control byte " << int{byte};
            EXPECT_TRUE(byte != 0xB2 && byte != 0xB3 && byte != 0xBA) << "patched-in byte " << int{byte};
        }
    }

    const NameTable& names = ShippedNames();
    EXPECT_EQ(names.PairCount(), kKeyCount);
}

// A patch seen from outside: fill a page kind once from a table whose names
// are long runs of 'x'; every character that is no longer 'x' was patched in.
struct PatchSpot {
    std::size_t position;
    char16_t character;
};

std::map<int, std::vector<PatchSpot>> PatchesByKey(PageKindId kind, int firstKey) {
    std::string probe;
    const std::string filler(64, 'x');
    for (int number = 1; number <= static_cast<int>(kKeyCount); ++number)
        probe += "Line" + std::to_string(number) + "\r\n" + filler + "\r\n";
    NameTable probeNames;
    probeNames.LoadBytes(probe);

    std::map<int, std::vector<PatchSpot>> patches;
    const std::vector<UnitEntry> rows = FetchBasicUnits(*CreatePageKind(kind, probeNames));
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t i = 0; i < rows[row].name.size(); ++i)
            if (rows[row].name[i] != u'x')
                patches[firstKey + static_cast<int>(row)].push_back({i, rows[row].name[i]});
    return patches;
}

struct KeyedPage {
    PageKindId kind;
    int firstKey, rows;
};

constexpr KeyedPage kKeyedPages[] = {
    {PageKindId::Acceleration, 1, 22},       {PageKindId::Angles, 23, 14},   {PageKindId::Area, 37, 121},
    {PageKindId::Astronomical, 158, 6},      {PageKindId::Computer, 164, 7}, {PageKindId::Density, 171, 18},
    {PageKindId::DynamicViscosity, 189, 23}, {PageKindId::Energy, 212, 86},  {PageKindId::Force, 298, 14},
    {PageKindId::Frequency, 312, 17},
};

bool IsLetter(char16_t c) { return c < 0x80 && std::isalpha(static_cast<int>(c)); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Every patch lands on the placeholder, right after a unit's name for a
// superscript and between a number and "C" for a degree sign; no placeholder
// is left where nothing patches it. Pages whose tables are not filled yet
// (none announces its rows) are skipped; the catalogue's row count test
// reports them.
TEST(ShippedNameFile, HasAPlaceholderWhereverThePagesPatch) {
    const NameTable& names = ShippedNames();
    std::size_t rowsChecked = 0;
    for (const KeyedPage& page : kKeyedPages) {
        SCOPED_TRACE(std::string(PageKindName(page.kind)));
        const auto patches = PatchesByKey(page.kind, page.firstKey);
        for (int key = page.firstKey; key < page.firstKey + page.rows; ++key) {
            const std::u16string name = names.Lookup(Key(key));
            SCOPED_TRACE("Line" + std::to_string(key) + " " + Narrow(name));
            ++rowsChecked;
            const auto found = patches.find(key);
            const std::vector<PatchSpot> spots =
                found == patches.end() ? std::vector<PatchSpot>{} : found->second;
            for (const PatchSpot& spot : spots) {
                ASSERT_LT(spot.position, name.size());
                EXPECT_EQ(name[spot.position], kPlaceholder);
                ASSERT_GT(spot.position, 0u);
                const char16_t before = name[spot.position - 1];
                if (spot.character == kDegree) {
                    EXPECT_TRUE(IsDigit(before));
                    EXPECT_EQ(name.substr(spot.position + 1, 1), u"C");
                } else {
                    EXPECT_TRUE(spot.character == kSquared || spot.character == kCubed);
                    EXPECT_TRUE(IsLetter(before));
                }
            }
            const auto placeholders = std::count(name.begin(), name.end(), kPlaceholder);
            EXPECT_EQ(static_cast<std::size_t>(placeholders), spots.size());
        }
    }
    EXPECT_EQ(rowsChecked, kKeyCount);
}

TEST(ShippedNameFile, NamesNoUnitTwiceInOneTable) {
    for (const KeyedPage& page : kKeyedPages) {
        SCOPED_TRACE(std::string(PageKindName(page.kind)));
        const std::vector<UnitEntry> rows = FetchBasicUnits(*CreatePageKind(page.kind, ShippedNames()));
        for (std::size_t a = 0; a < rows.size(); ++a)
            for (std::size_t b = a + 1; b < rows.size(); ++b)
                EXPECT_FALSE(EqualIgnoringCase(rows[a].name, rows[b].name))
                    << "rows " << a << " and " << b << ": " << Narrow(rows[a].name);
    }
}

}  // namespace
}  // namespace zarn
