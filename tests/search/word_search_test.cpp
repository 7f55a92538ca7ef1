#include <gtest/gtest.h>

#include "search/word_search.h"
#include "search_test_support.h"

namespace zarn {

void PrintTo(const FoundUnit& row, std::ostream* out) {
    for (const std::u16string* text : {&row.category, &row.subtype, &row.unit}) {
        *out << '"';
        for (char16_t c : *text) *out << (c < 0x80 ? static_cast<char>(c) : '?');
        *out << "\" ";
    }
}

namespace {

using test::RecordBytes;
using test::TempFolder;
using test::WriteFile;

TEST(SearchWords, SplitsAtSpacesOnlyAndFoldsLetters) {
    const struct {
        const char* name;
        std::u16string_view text;
        std::vector<std::u16string> words;
    } cases[] = {
        {"two words", u"Foot CANADA", {u"foot", u"canada"}},
        {"only spaces", u"   ", {}},
        {"nothing", u"", {}},
        {"leading, repeated and trailing spaces", u"  m   km ", {u"m", u"km"}},
        {"a tab stays inside its word", u"foot\tcanada x", {u"foot\tcanada", u"x"}},
        {"Latin-1 capitals fold too", u"\u00C5NGSTR\u00D6M", {u"\u00E5ngstr\u00F6m"}},
        {"repeated words count", u"a a", {u"a", u"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SearchWords(c.text), c.words);
    }
}

TEST(SearchWords, KeepsTheFirstTwentyWords) {
    std::u16string text;
    for (char16_t c = u'a'; c <= u'z'; ++c) text += std::u16string(1, c) + u" ";
    const std::vector<std::u16string> words = SearchWords(text);
    ASSERT_EQ(words.size(), kMaxSearchWords);
    EXPECT_EQ(words.front(), u"a");
    EXPECT_EQ(words.back(), u"t");
}

// An index whose records are not in category order, as a foreign file may be.
class WordSearch : public testing::Test {
protected:
    void SetUp() override {
        WriteFile(m_folder.Index(), RecordBytes(u"Length", u"", u"arpent [Canada]") +
                                        RecordBytes(u"Length", u"", u"foot [Canada]") +
                                        RecordBytes(u"Light", u"Illuminance", u"Footcandle") +
                                        RecordBytes(u"Light", u"Luminance", u"Footlambert") +
                                        RecordBytes(u"Flow Rate", u"Mass", u"kilogram/second") +
                                        RecordBytes(u"Area", u"", u"square foot") +
                                        RecordBytes(u"Length", u"", u"football field [Canada]") +
                                        RecordBytes(u"Mass", u"", u"kilogram") +
                                        RecordBytes(u"Acceleration", u"", u"meter/second\u00B2"));
        ASSERT_TRUE(m_index.Open(m_folder.Path()));
    }

    std::vector<FoundUnit> Search(std::u16string_view text) { return SearchUnits(m_index, text); }

    TempFolder m_folder;
    SearchIndex m_index{[](PageKindId) { return std::unique_ptr<PageKind>(); }};
};

TEST_F(WordSearch, ListsRowsContainingEveryWordOrderedByCategory) {
    const std::vector<FoundUnit> footCanada = {{u"Length", u"Length", u"foot [Canada]"},
                                               {u"Length", u"Length", u"football field [Canada]"}};
    const std::vector<FoundUnit> length = {{u"Length", u"Length", u"arpent [Canada]"},
                                           {u"Length", u"Length", u"foot [Canada]"},
                                           {u"Length", u"Length", u"football field [Canada]"}};
    const struct {
        const char* name;
        std::u16string_view text;
        std::vector<FoundUnit> rows;
    } cases[] = {
        {"two words in one field", u"foot canada", footCanada},
        {"any case and order", u"CANADA fOOt", footCanada},
        {"a word inside a word, across categories in category order",
         u"foot",
         {{u"Area", u"Area", u"square foot"},
          {u"Length", u"Length", u"foot [Canada]"},
          {u"Length", u"Length", u"football field [Canada]"},
          {u"Light", u"Illuminance", u"Footcandle"},
          {u"Light", u"Luminance", u"Footlambert"}}},
        {"a category name lists its rows", u"length", length},
        {"words may match in different fields",
         u"mass second",
         {{u"Flow Rate", u"Mass", u"kilogram/second"}}},
        {"a subtype matches like a category, inside a word too",
         u"luminance",
         {{u"Light", u"Illuminance", u"Footcandle"}, {u"Light", u"Luminance", u"Footlambert"}}},
        {"a word after leading spaces",
         u"  \u00B2 ",
         {{u"Acceleration", u"Acceleration", u"meter/second\u00B2"}}},
        {"a tab is part of the word", u"foot\tcanada", {}},
        {"a word that is nowhere", u"foot parsec", {}},
        {"words after the twentieth are ignored",
         u"gram gram gram gram gram gram gram gram gram gram gram gram gram gram gram gram gram gram gram "
         u"gram "
         u"parsec",
         {{u"Flow Rate", u"Mass", u"kilogram/second"}, {u"Mass", u"Mass", u"kilogram"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Search(c.text), c.rows);
    }
}

TEST_F(WordSearch, EachSearchReadsTheIndexFromItsStart) {
    EXPECT_EQ(Search(u"kilogram").size(), 2u);
    EXPECT_EQ(Search(u"kilogram").size(), 2u);
    EXPECT_EQ(Search(u"").size(), 9u);
}

}  // namespace
}  // namespace zarn
