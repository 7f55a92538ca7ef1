#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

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
// length, so that memory never exceeds about twice the file's size whatever the
// file holds (a line of n bytes takes n + 2 bytes in the file, n + 4 here).
class NameTable {
public:
    static constexpr std::size_t kReadChunkBytes = 64 * 1024;

    // Replaces the pairs with those of `file`, read `chunkBytes` at a time (at
    // most kReadChunkBytes; small only in tests); false, with no pairs, when it
    // cannot be opened or read as a regular file.
    bool Load(const std::filesystem::path& file, std::size_t chunkBytes = kReadChunkBytes);
    // Replaces the pairs with those of `bytes`.
    void LoadBytes(std::string_view bytes);

    // The name of the first pair whose key equals `key` exactly, with case;
    // empty when none does.
    std::u16string Lookup(std::u16string_view key) const;
    std::size_t PairCount() const { return m_pairCount; }

    // The process-wide table that the program loads once at start.
    static NameTable& Instance();

private:
    void Clear();

    std::string m_pairs;
    std::size_t m_pairCount = 0;
};

}  // namespace zarn
