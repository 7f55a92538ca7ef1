#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "search/unique_fd.h"

namespace zarn {

// The index file open for reading, read front to back through a buffer. It
// holds a shared advisory lock while open, so that no program that honours the
// lock starts writing the file under a reader.
class IndexFile {
public:
    enum class OpenStatus {
        Opened,
        Missing,   // no file of that name
        Unusable,  // something of that name exists but cannot be read as a file
    };

    // Opens an existing file read-only; it is never created or written.
    OpenStatus Open(const std::filesystem::path& file);
    // Takes over a descriptor open for reading (a freshly built index).
    void Adopt(UniqueFd fd);
    bool IsOpen() const { return m_fd.IsValid(); }
    // True when the open file was last changed before `other` was.
    bool IsOlderThan(const std::filesystem::path& other) const;

    // Moves to the start. The data ends where the file ended at that moment.
    bool Rewind();
    // Reads up to `size` bytes; fewer only at the end of the data or on an error.
    std::size_t Read(void* out, std::size_t size);
    std::uint64_t BytesLeft() const { return m_size - m_position; }
    void SkipToEnd();

private:
    bool FillBuffer();

    UniqueFd m_fd;
    std::vector<unsigned char> m_buffer;
    std::size_t m_bufferBegin = 0;
    std::size_t m_bufferEnd = 0;
    std::uint64_t m_size = 0;      // bytes of data, as of the last rewind
    std::uint64_t m_position = 0;  // bytes consumed by Read
};

}  // namespace zarn
