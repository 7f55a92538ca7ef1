#include "search/search_index.h"

#include <algorithm>
#include <new>

#include "catalogue/fetch_units.h"
#include "catalogue/name_table.h"
#include "search/index_format.h"
#include "search/index_pages.h"

namespace zarn {

namespace {

constexpr std::size_t kReadChunkUnits = 2048;
// Rounds of publishing while other programs publish and remove the index.
constexpr int kPublishAttempts = 20;

}  // namespace

PageFactory CataloguePages(const NameTable& names) {
    return [&names](PageKindId kind) -> std::unique_ptr<PageKind> {
        if (!HasKeysOf(kind, names)) return nullptr;
        return CreatePageKind(kind, names);
    };
}

SearchIndex::SearchIndex() : SearchIndex(CataloguePages(NameTable::Instance())) {}

SearchIndex::SearchIndex(PageFactory pages, WriteBytes write, std::size_t readBufferBytes)
    : m_pages(std::move(pages)), m_write(std::move(write)), m_file(readBufferBytes) {}

SearchIndex::~SearchIndex() = default;

bool SearchIndex::Open(const std::filesystem::path& folder) {
    if (m_bOpen) return true;
    const std::filesystem::path file = folder / kSearchIndexFileName;
    switch (m_file.Open(file)) {
        case IndexFile::OpenStatus::Opened:
            // Built before the name file last changed, it may hold the names of
            // a damaged name file: replaced where possible, else read as it is.
            if (m_file.IsOlderThan(folder / kNameFileName)) BuildFile(file, true);
            m_bOpen = true;
            return true;
        case IndexFile::OpenStatus::Unusable:
            return false;
        case IndexFile::OpenStatus::Missing:
            break;
    }
    m_bOpen = Build(file);
    return m_bOpen;
}

bool SearchIndex::Build(const std::filesystem::path& file) {
    if (m_file.IsOpen()) return false;
    return BuildFile(file, false);
}

// Writes the index; on success it is open for reading, on failure the file
// open before (if any) stays open.
bool SearchIndex::BuildFile(const std::filesystem::path& file, bool replace) {
    if (m_writer) return false;
    m_writer = std::make_unique<IndexWriter>(m_write);
    bool written = m_writer->Create(file);
    for (const IndexPage& page : IndexedPages()) {
        if (!written) break;
        const std::unique_ptr<PageKind> kind = m_pages(page.kind);
        written = kind && WritePage(page.category, page.subtype, *kind);
    }
    const bool opened = written && PublishAndOpen(file, replace);
    m_writer.reset();  // removes a named temporary file unless it was published
    return opened;
}

bool SearchIndex::PublishAndOpen(const std::filesystem::path& file, bool replace) {
    for (int attempt = 0; attempt < kPublishAttempts; ++attempt) {
        switch (m_writer->Publish(replace)) {
            case IndexWriter::PublishStatus::Failed:
                return false;
            case IndexWriter::PublishStatus::Published:
            case IndexWriter::PublishStatus::Unnamed:
                m_file.Adopt(m_writer->TakeFile());
                return true;
            case IndexWriter::PublishStatus::TargetExists:
                // Another program's index, unless it is removed before it opens.
                if (m_file.Open(file) == IndexFile::OpenStatus::Opened) return true;
                break;
        }
    }
    m_file.Adopt(m_writer->TakeFile());
    return true;
}

bool SearchIndex::WritePage(std::u16string_view category, std::u16string_view subtype, const PageKind& page) {
    std::vector<UnitEntry> units = FetchAdvancedUnits(page);
    if (units.empty()) units = FetchBasicUnits(page);
    const std::u16string_view storedSubtype = subtype == category ? std::u16string_view() : subtype;
    for (const UnitEntry& unit : units) {
        for (std::u16string_view text : {category, storedSubtype, std::u16string_view(unit.name)})
            if (!WriteString(text)) return false;
        for (int reserved = 0; reserved < 3; ++reserved)
            if (!WriteString({})) return false;
    }
    return true;
}

bool SearchIndex::WriteString(std::u16string_view text) {
    if (!m_writer) return false;
    std::string bytes;
    AppendIndexString(bytes, text);
    return m_writer->Write(bytes);
}

bool SearchIndex::ReadString(std::u16string& text) {
    unsigned char countBytes[kCountBytes];
    if (m_file.Read(countBytes, kCountBytes) < kCountBytes) return false;
    const std::uint32_t count = DecodeCount(countBytes);
    text.clear();
    // The count is never trusted for an allocation: only the code units that
    // the file still holds are read, and a count beyond them ends the data.
    const std::uint64_t present = std::min<std::uint64_t>(count, m_file.BytesLeft() / 2);
    try {
        for (std::uint64_t left = present; left > 0;) {
            const std::size_t units =
                static_cast<std::size_t>(std::min<std::uint64_t>(left, kReadChunkUnits));
            const std::size_t start = text.size();
            text.resize(start + units);
            const std::size_t got = m_file.Read(text.data() + start, units * 2) / 2;
            text.resize(start + got);
            CodeUnitsFromLittleEndian(std::span(text).subspan(start));
            if (got < units) break;
            left -= units;
        }
    } catch (const std::bad_alloc&) {
        m_file.SkipToEnd();
        return false;
    }
    if (count > present) m_file.SkipToEnd();
    // The text ends at its first zero code unit, as a zero-terminated buffer would.
    text.resize(std::min(text.size(), text.find(u'\0')));
    return true;
}

bool SearchIndex::ReadNext(std::u16string& category, std::u16string& subtype, std::u16string& unit,
                           std::u16string& reserved1, std::u16string& reserved2, std::u16string& reserved3) {
    for (std::u16string* text : {&category, &subtype, &unit, &reserved1, &reserved2, &reserved3})
        if (!ReadString(*text)) return false;
    if (subtype.empty()) subtype = category;
    return true;
}

bool SearchIndex::ReadFirst(std::u16string& category, std::u16string& subtype, std::u16string& unit,
                            std::u16string& reserved1, std::u16string& reserved2, std::u16string& reserved3) {
    if (!m_file.Rewind()) return false;
    return ReadNext(category, subtype, unit, reserved1, reserved2, reserved3);
}

bool SearchIndex::ReadFirst(SearchRecord& r) {
    return ReadFirst(r.category, r.subtype, r.unit, r.reserved[0], r.reserved[1], r.reserved[2]);
}

bool SearchIndex::ReadNext(SearchRecord& r) {
    return ReadNext(r.category, r.subtype, r.unit, r.reserved[0], r.reserved[1], r.reserved[2]);
}

}  // namespace zarn
