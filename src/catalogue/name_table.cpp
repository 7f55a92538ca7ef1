#include "catalogue/name_table.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>

namespace zarn {

namespace {

constexpr std::size_t kLengthBytes = 4;
constexpr std::uint64_t kLongestLine = std::numeric_limits<std::uint32_t>::max();
// The key index holds 32-bit block offsets.
constexpr std::size_t kLargestBlock = std::numeric_limits<std::uint32_t>::max();

void StoreLength(std::string& block, std::size_t at, std::size_t length) {
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        block[at + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
}

std::size_t ReadLength(const std::string& block, std::size_t at) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        length |= std::size_t{static_cast<unsigned char>(block[at + i])} << (8 * i);
    return length;
}

std::string_view KeyAt(const std::string& block, std::size_t at) {
    return std::string_view(block).substr(at + kLengthBytes, ReadLength(block, at));
}

// Orders a stored key against a wanted one, each byte read as the character of
// the same value: the order in which the key index is sorted.
int CompareKey(std::string_view stored, std::u16string_view key) {
    const std::size_t common = std::min(stored.size(), key.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char16_t c = static_cast<unsigned char>(stored[i]);
        if (c != key[i]) return c < key[i] ? -1 : 1;
    }
    return stored.size() < key.size() ? -1 : (stored.size() > key.size() ? 1 : 0);
}

// Turns the lines of the file into the pair block: each line as a 4-byte length
// followed by its bytes. Without a block it only measures, so that the block
// can be allocated once at its final size. It stops at the first line that
// would pass `limit` or is too long for its length field; only complete pairs
// count.
class PairBlockWriter {
public:
    PairBlockWriter(std::string* block, std::size_t limit) : m_block(block), m_limit(limit) { StartLine(); }

    void Text(std::string_view bytes) {
        if (m_stopped) return;
        m_lineLength += bytes.size();
        if (m_lineLength > kLongestLine || bytes.size() > m_limit - m_size) {
            m_stopped = true;
            return;
        }
        if (m_block) m_block->append(bytes);
        m_size += bytes.size();
    }

    void EndLine() {
        if (m_stopped) return;
        if (m_block) StoreLength(*m_block, m_lineStart, m_lineLength);
        m_keyTurn = !m_keyTurn;
        if (m_keyTurn) {  // a name line completed a pair
            m_pairBytes = m_size;
            ++m_pairs;
        }
        StartLine();
    }

    // The bytes up to the end of the last complete pair, and the number of pairs.
    std::size_t PairBytes() const { return m_pairBytes; }
    std::size_t Pairs() const { return m_pairs; }

private:
    void StartLine() {
        if (kLengthBytes > m_limit - m_size) {
            m_stopped = true;
            return;
        }
        m_lineStart = m_size;
        m_lineLength = 0;
        if (m_block) m_block->append(kLengthBytes, '\0');
        m_size += kLengthBytes;
    }

    std::string* m_block;
    std::size_t m_limit;
    std::size_t m_size = 0;
    std::size_t m_lineStart = 0;
    std::uint64_t m_lineLength = 0;
    std::size_t m_pairBytes = 0;
    std::size_t m_pairs = 0;
    bool m_keyTurn = true;
    bool m_stopped = false;
};

// Splits a byte stream at CR LF, also where a chunk ends between the CR and
// the LF. Any other CR or LF is text of its line.
class LineSplitter {
public:
    void Feed(std::string_view bytes, PairBlockWriter& writer) {
        std::size_t at = 0;
        if (m_pendingCR && !bytes.empty()) {
            m_pendingCR = false;
            if (bytes[0] == '\n') {
                writer.EndLine();
                at = 1;
            } else {
                writer.Text("\r");
            }
        }
        while (at < bytes.size()) {
            const std::size_t cr = bytes.find('\r', at);
            if (cr == std::string_view::npos) {
                writer.Text(bytes.substr(at));
                return;
            }
            writer.Text(bytes.substr(at, cr - at));
            if (cr + 1 == bytes.size()) {
                m_pendingCR = true;
                return;
            }
            if (bytes[cr + 1] == '\n') {
                writer.EndLine();
                at = cr + 2;
            } else {
                writer.Text(bytes.substr(cr, 1));
                at = cr + 1;
            }
        }
    }

private:
    bool m_pendingCR = false;
};

// Feeds at most `size` bytes of `in`, `chunkBytes` at a time, through a fresh
// splitter; false on a read error.
bool FeedFile(std::ifstream& in, std::uintmax_t size, std::size_t chunkBytes, PairBlockWriter& writer) {
    LineSplitter splitter;
    char chunk[NameTable::kReadChunkBytes];
    const std::size_t step = std::clamp<std::size_t>(chunkBytes, 1, sizeof chunk);
    std::uintmax_t left = size;
    while (left > 0) {
        const auto wanted = static_cast<std::streamsize>(std::min<std::uintmax_t>(left, step));
        in.read(chunk, wanted);
        const std::streamsize got = in.gcount();
        if (got <= 0) break;  // the file shrank while being read: take what is there
        splitter.Feed(std::string_view(chunk, static_cast<std::size_t>(got)), writer);
        left -= static_cast<std::uintmax_t>(got);
    }
    return !in.bad();
}

}  // namespace

void NameTable::Clear() {
    m_pairs.clear();
    m_pairs.shrink_to_fit();
    m_pairCount = 0;
    m_keyIndex.clear();
    m_keyIndex.shrink_to_fit();
}

// Sorts the pairs by key, equal keys in file order, and keeps the first pair of
// each key: the one a look-up returns.
void NameTable::IndexKeys() {
    m_keyIndex.reserve(m_pairCount);
    for (std::size_t at = 0; at < m_pairs.size();) {
        m_keyIndex.push_back(static_cast<std::uint32_t>(at));
        const std::size_t valueAt = at + kLengthBytes + ReadLength(m_pairs, at);
        at = valueAt + kLengthBytes + ReadLength(m_pairs, valueAt);
    }
    std::sort(m_keyIndex.begin(), m_keyIndex.end(), [this](std::uint32_t a, std::uint32_t b) {
        const int order = KeyAt(m_pairs, a).compare(KeyAt(m_pairs, b));
        return order < 0 || (order == 0 && a < b);
    });
    const auto sameKey = [this](std::uint32_t a, std::uint32_t b) {
        return KeyAt(m_pairs, a) == KeyAt(m_pairs, b);
    };
    m_keyIndex.erase(std::unique(m_keyIndex.begin(), m_keyIndex.end(), sameKey), m_keyIndex.end());
    m_keyIndex.shrink_to_fit();
}

// Two passes over the file: the first measures the pairs, the second stores
// them into a block allocated once at exactly that size, so nothing is held
// for lines that never complete a pair.
bool NameTable::Load(const std::filesystem::path& file, std::size_t chunkBytes) {
    Clear();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;

    PairBlockWriter measure(nullptr, kLargestBlock);
    if (!FeedFile(in, size, chunkBytes, measure)) return false;
    in.clear();
    in.seekg(0);
    if (!in) return false;

    m_pairs.reserve(measure.PairBytes());
    PairBlockWriter store(&m_pairs, measure.PairBytes());
    if (!FeedFile(in, size, chunkBytes, store)) {
        Clear();
        return false;
    }
    m_pairs.resize(store.PairBytes());
    m_pairCount = store.Pairs();
    IndexKeys();
    return true;
}

void NameTable::LoadBytes(std::string_view bytes) {
    Clear();
    PairBlockWriter measure(nullptr, kLargestBlock);
    LineSplitter().Feed(bytes, measure);
    m_pairs.reserve(measure.PairBytes());
    PairBlockWriter store(&m_pairs, measure.PairBytes());
    LineSplitter().Feed(bytes, store);
    m_pairs.resize(store.PairBytes());
    m_pairCount = store.Pairs();
    IndexKeys();
}

const std::uint32_t* NameTable::FindPair(std::u16string_view key) const {
    const auto found = std::lower_bound(m_keyIndex.begin(), m_keyIndex.end(), key,
                                        [this](std::uint32_t at, std::u16string_view wanted) {
                                            return CompareKey(KeyAt(m_pairs, at), wanted) < 0;
                                        });
    if (found == m_keyIndex.end() || CompareKey(KeyAt(m_pairs, *found), key) != 0) return nullptr;
    return &*found;
}

std::u16string NameTable::Lookup(std::u16string_view key) const {
    const std::uint32_t* pair = FindPair(key);
    if (!pair) return {};
    const std::size_t valueAt = *pair + kLengthBytes + ReadLength(m_pairs, *pair);
    const std::size_t valueLength = ReadLength(m_pairs, valueAt);
    const std::size_t valueStart = valueAt + kLengthBytes;
    std::u16string value(valueLength, u'\0');
    for (std::size_t i = 0; i < valueLength; ++i)
        value[i] = static_cast<unsigned char>(m_pairs[valueStart + i]);
    return value;
}

bool NameTable::HasKey(std::u16string_view key) const { return FindPair(key) != nullptr; }

NameTable& NameTable::Instance() {
    static NameTable table;
    return table;
}

}  // namespace zarn
