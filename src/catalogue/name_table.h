#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

inline constexpr std::u16string_view kNameFileName = u"ui.dll";
inline constexpr std::u16string_view kNameFileMissingMessage =
    u"Zarn corrupted. Please reinstall the software.";

// The key-to-name pairs of the name file: lines of 8-bit text ended by CR LF,
// alternating key and name from the first line. Each byte is the character of
// the same value; a lone CR or LF is text. Bytes after the last CR LF and a
// final key without its name are ignored.
//
// The pairs are kept as their raw bytes in one block, each line behind a 4-byte
// length, and a key index holds the block offset of each key's first pair,
// sorted by key, so that a look-up costs a binary search. Memory stays within
// about three times the file's size whatever the file holds (a pair of empty
// lines takes 4 bytes in the file, 8 in the block and at most 4 in the index);
// a file of ordinary names takes little more than its own size. Pairs beyond
// 4 GiB of block are not loaded.
class NameTable {
public:
    // Replaces the pairs with those of `file`; false, with no pairs, when it
    // cannot be opened or read as a regular file.
    bool Load(const std::filesystem::path& file);
    // Replaces the pairs with those of `bytes`.
    void LoadBytes(std::string_view bytes);

    // The name of the first pair whose key equals `key` exactly, with case;
    // empty when none does.
    std::u16string Lookup(std::u16string_view key) const;
    // True when a pair has `key` as its key, whatever its name.
    bool HasKey(std::u16string_view key) const;
    std::size_t PairCount() const { return m_pairCount; }

    // The process-wide table that the program loads once at start.
    static NameTable& Instance();

private:
    void Clear();
    void IndexKeys();
    // The block offset of the first pair whose key is `key`, if any.
    const std::uint32_t* FindPair(std::u16string_view key) const;

    std::string m_pairs;
    std::size_t m_pairCount = 0;
    std::vector<std::uint32_t> m_keyIndex;  // one pair per key, sorted by key
};

}  // namespace zarn
