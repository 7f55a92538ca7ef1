// Any bytes as "zarn.dat": reading record after record always ends, never holds
// more than the file could, and gives exactly the records that the stored form
// describes. The reader's buffer is made a few bytes small, so that counts and
// characters of every input are split between two buffer fills.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "scratch_folder.h"
#include "search/index_format.h"
#include "search/search_index.h"
#include "search/word_search.h"

namespace {

// Odd, so that a 4-byte count or a 2-byte character can be split after any of
// its bytes.
constexpr std::size_t kReadBufferBytes = 13;

char16_t DecodeCodeUnit(unsigned char low, unsigned char high) {
    return static_cast<char16_t>(low | high << 8);
}

// The records as the stored form defines them, decoded from memory: a string
// is a 32-bit count and as many UTF-16LE units as the bytes still hold; a count
// beyond them ends the data after that string; a string ends at a zero unit.
std::vector<zarn::SearchRecord> DecodeRecords(std::string_view bytes) {
    std::vector<zarn::SearchRecord> records;
    std::size_t at = 0;
    const auto readString = [&](std::u16string& text) {
        if (bytes.size() - at < zarn::kCountBytes) return false;
        unsigned char count[zarn::kCountBytes];
        for (std::size_t i = 0; i < zarn::kCountBytes; ++i)
            count[i] = static_cast<unsigned char>(bytes[at + i]);
        at += zarn::kCountBytes;
        const std::uint64_t wanted = zarn::DecodeCount(count);
        const std::size_t present =
            static_cast<std::size_t>(std::min<std::uint64_t>(wanted, (bytes.size() - at) / 2));
        text.clear();
        for (std::size_t i = 0; i < present; ++i)
            text.push_back(DecodeCodeUnit(static_cast<unsigned char>(bytes[at + 2 * i]),
                                          static_cast<unsigned char>(bytes[at + 2 * i + 1])));
        at = wanted > present ? bytes.size() : at + 2 * present;
        text.resize(std::min(text.size(), text.find(u'\0')));
        return true;
    };
    for (;;) {
        zarn::SearchRecord r;
        for (std::u16string* text :
             {&r.category, &r.subtype, &r.unit, &r.reserved[0], &r.reserved[1], &r.reserved[2]})
            if (!readString(*text)) return records;
        if (r.subtype.empty()) r.subtype = r.category;
        records.push_back(std::move(r));
    }
}

bool SameRecords(const std::vector<zarn::SearchRecord>& a, const std::vector<zarn::SearchRecord>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].category != b[i].category || a[i].subtype != b[i].subtype || a[i].unit != b[i].unit ||
            a[i].reserved != b[i].reserved)
            return false;
    return true;
}

// Writes `bytes` as the index, opens it as the program does and reads every
// record twice; aborts on anything the stored form does not allow.
void CheckIndex(const std::string& bytes) {
    static const zarn::fuzz::ScratchFolder folder{std::filesystem::path(zarn::kSearchIndexFileName)};
    folder.Write(bytes);
    // An existing file is only ever read: any attempt to build one is a fault.
    zarn::SearchIndex index([](zarn::PageKindId) -> std::unique_ptr<zarn::PageKind> { std::abort(); }, {},
                            kReadBufferBytes);
    if (!index.Open(folder.Path())) std::abort();

    // Each record takes at least six counts, so reading must end by then.
    const std::size_t mostRecords = bytes.size() / (zarn::kStringsPerRecord * zarn::kCountBytes);
    std::vector<zarn::SearchRecord> passes[2];
    for (auto& records : passes) {
        records.reserve(mostRecords);
        zarn::SearchRecord record;
        for (bool more = index.ReadFirst(record); more; more = index.ReadNext(record)) {
            if (records.size() == mostRecords) std::abort();
            const std::size_t units = record.category.size() + record.unit.size() +
                                      record.reserved[0].size() + record.reserved[1].size() +
                                      record.reserved[2].size();
            if (units > bytes.size() / 2) std::abort();
            records.push_back(record);
        }
    }
    if (!SameRecords(passes[0], passes[1])) std::abort();
    if (!SameRecords(passes[0], DecodeRecords(bytes))) std::abort();
    // A search over the same file sees the same records.
    if (zarn::SearchUnits(index, u"").size() != passes[0].size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckIndex(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
