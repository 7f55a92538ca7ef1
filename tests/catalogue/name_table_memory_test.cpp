#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "catalogue/name_table.h"
#include "support/files.h"
#include "support/temp_folder.h"

// Every allocation of this test program goes through a counter, so that the
// test can measure how much heap memory loading a name file holds at most. The
// replacement applies to the whole program, hence a program of its own.

namespace {

std::atomic<std::size_t> g_liveBytes{0};
std::atomic<std::size_t> g_peakBytes{0};
constexpr std::size_t kHeader = alignof(std::max_align_t);

}  // namespace

// Not inlined: the compiler would otherwise check the header arithmetic against
// the sizes of the objects this file allocates, and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t live = g_liveBytes += size;
    std::size_t peak = g_peakBytes.load();
    while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live)) {
    }
    return block + kHeader;
}

[[gnu::noinline]] void operator delete(void* pointer) noexcept {
    if (!pointer) return;
    auto* block = static_cast<unsigned char*>(pointer) - kHeader;
    g_liveBytes -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept { operator delete(pointer); }

namespace zarn {
namespace {

namespace fs = std::filesystem;

// Heap bytes held since construction: now, and at most.
class HeapWatch {
public:
    HeapWatch() : m_base(g_liveBytes.load()) { g_peakBytes = m_base; }
    std::size_t Peak() const { return g_peakBytes.load() - m_base; }
    std::size_t Held() const { return g_liveBytes.load() - m_base; }

private:
    std::size_t m_base;
};

struct LargeFile {
    const char* name;
    std::string bytes;
    std::size_t pairs;
    std::size_t heldAtMost;  // heap bytes the loaded table may keep
};

// Loading holds at most about three times the file's size, whatever the file
// holds: the pairs, at most twice the file, and while it is sorted the key
// index of up to 4 bytes a pair. It keeps nothing for lines that never
// complete a pair, and an index entry only for the first pair of a key.
TEST(NameTable, LoadingStaysWithinThreeTimesTheFileSize) {
    constexpr std::size_t kSize = 6 << 20;
    constexpr std::size_t kSlack = 256 << 10;  // the stream's buffers and the path
    std::string megabyteLines;
    while (megabyteLines.size() < kSize) megabyteLines += std::string(1 << 20, 'x') + "\r\n";
    std::string tinyPairs;
    while (tinyPairs.size() < kSize) tinyPairs += "\r\n";

    const LargeFile files[] = {
        {"no CR LF at all", std::string(kSize, 'x'), 0, kSlack},
        {"bytes that are all CR", std::string(kSize, '\r'), 0, kSlack},
        {"lines of a megabyte", megabyteLines, 3, megabyteLines.size()},
        {"empty lines, each a 4-byte length in the table", tinyPairs, tinyPairs.size() / 4,
         2 * tinyPairs.size()},
    };
    test::TempFolder folder;
    for (const LargeFile& f : files) {
        SCOPED_TRACE(f.name);
        const fs::path file = folder.Path() / "ui.dll";
        test::WriteFile(file, f.bytes);
        const std::size_t fileSize = f.bytes.size();
        NameTable table;
        const HeapWatch watch;
        ASSERT_TRUE(table.Load(file));
        EXPECT_EQ(table.PairCount(), f.pairs);
        EXPECT_LE(watch.Peak(), 3 * fileSize + kSlack);
        EXPECT_LE(watch.Held(), f.heldAtMost + kSlack);
    }
}

}  // namespace
}  // namespace zarn
