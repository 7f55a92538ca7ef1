#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "catalogue/category_map.h"
#include "search/index_file.h"
#include "search/index_writer.h"

namespace zarn {

class NameTable;
class PageKind;

// What a search says when the index can neither be read nor built.
inline constexpr std::u16string_view kIndexUnusableMessage =
    u"Zarn is corrupted. Please reinstall the program.";

// One record of the index as read back.
struct SearchRecord {
    std::u16string category;
    std::u16string subtype;  // the category's name for a single-page category
    std::u16string unit;
    std::array<std::u16string, 3> reserved;
};

// Makes the page object of a page kind, as the index builder needs it.
using PageFactory = std::function<std::unique_ptr<PageKind>(PageKindId)>;

// The catalogue's page kinds, keyed names looked up in `names`. A page kind
// whose keys `names` lacks is not made, so that no index is built from a
// damaged name file.
PageFactory CataloguePages(const NameTable& names);

// The search index file "zarn.dat": every unit of every page with its category
// and subtype, built from the catalogue when missing and then only read. An
// existing file is never written; it is replaced by a new one only when it is
// older than the name file, whose names it may not hold.
class SearchIndex {
public:
    // The catalogue named by the process-wide name table.
    SearchIndex();
    // `readBufferBytes`: how much of the file one read takes (small only in tests).
    explicit SearchIndex(PageFactory pages, WriteBytes write = {},
                         std::size_t readBufferBytes = IndexFile::kDefaultBufferBytes);
    virtual ~SearchIndex();
    SearchIndex(const SearchIndex&) = delete;
    SearchIndex& operator=(const SearchIndex&) = delete;

    // Opens "zarn.dat" in `folder` for reading, building it first when no file
    // of that name exists, and rebuilding it where it is older than the name
    // file in `folder` (where that fails, the existing file is read). False
    // when it exists but cannot be read, or cannot be built; a later call
    // tries again.
    bool Open(const std::filesystem::path& folder);
    bool IsOpen() const { return m_bOpen; }

    // Writes every page's records to `file` and leaves it open for reading.
    // When another program publishes the file first, that file is opened
    // instead; when that one vanishes again before it is opened, publishing is
    // tried again, and in the end the file this call wrote is read unnamed.
    bool Build(const std::filesystem::path& file);
    // While building: the records of one page (its advanced table when it has
    // rows, else its basic table).
    bool WritePage(std::u16string_view category, std::u16string_view subtype, const PageKind& page);
    // While building: one string in its stored form.
    bool WriteString(std::u16string_view text);

    // One string at the current position. False at the end of the data.
    bool ReadString(std::u16string& text);
    // The first record, from the start of the file.
    bool ReadFirst(std::u16string& category, std::u16string& subtype, std::u16string& unit,
                   std::u16string& reserved1, std::u16string& reserved2, std::u16string& reserved3);
    // The record at the current position; false when its strings cannot all be read.
    bool ReadNext(std::u16string& category, std::u16string& subtype, std::u16string& unit,
                  std::u16string& reserved1, std::u16string& reserved2, std::u16string& reserved3);
    bool ReadFirst(SearchRecord& record);
    bool ReadNext(SearchRecord& record);

private:
    bool BuildFile(const std::filesystem::path& file, bool replace);
    bool PublishAndOpen(const std::filesystem::path& file, bool replace);

    PageFactory m_pages;
    WriteBytes m_write;
    IndexFile m_file;
    std::unique_ptr<IndexWriter> m_writer;  // only while building
    bool m_bOpen = false;
};

}  // namespace zarn
