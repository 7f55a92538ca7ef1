// Any bytes as the name file "ui.dll", loaded from memory and from a file as
// the program loads it at start: loading never crashes, both give the pairs
// that the file's CR LF lines describe, and the first occurrence of a key wins.
// The file is read a few bytes at a time, so that chunk ends fall inside lines
// and between a CR and its LF.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/name_table.h"
#include "scratch_folder.h"

namespace {

// The loader reads the file in chunks of this many bytes.
constexpr std::size_t kReadChunkBytes = 8;
// Lookups checked per input, spread over its pairs.
constexpr std::size_t kCheckedKeys = 8;

std::u16string Widen(std::string_view bytes) {
    std::u16string wide(bytes.size(), u'\0');
    char16_t* out = wide.data();
    for (std::size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<unsigned char>(bytes[i]);
    return wide;
}

using Pair = std::pair<std::string_view, std::string_view>;

// The pairs of the name file, straight from its definition: complete lines
// ended by CR LF, alternately key and name.
std::vector<Pair> Pairs(std::string_view bytes) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string_view::npos;
         start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) pairs.emplace_back(lines[i], lines[i + 1]);
    return pairs;
}

void Check(const zarn::NameTable& table, const std::vector<Pair>& pairs) {
    if (table.PairCount() != pairs.size()) std::abort();
    const std::size_t step = pairs.size() / kCheckedKeys + 1;
    for (std::size_t i = 0; i < pairs.size(); i += step) {
        std::size_t first = 0;
        while (pairs[first].first != pairs[i].first) ++first;
        if (table.Lookup(Widen(pairs[i].first)) != Widen(pairs[first].second)) std::abort();
    }
    if (pairs.empty() && !table.Lookup(u"").empty()) std::abort();
}

void CheckBothLoaders(std::string_view bytes) {
    static const zarn::fuzz::ScratchFolder folder{std::filesystem::path(zarn::kNameFileName)};
    const auto pairs = Pairs(bytes);
    zarn::NameTable fromBytes;
    fromBytes.LoadBytes(bytes);
    Check(fromBytes, pairs);
    zarn::NameTable fromFile;
    if (!fromFile.Load(folder.Write(bytes), kReadChunkBytes)) std::abort();
    Check(fromFile, pairs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckBothLoaders(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
