#include "search/index_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zarn {

namespace {

constexpr int kOpenAttempts = 3;

bool NameExists(const std::filesystem::path& file) {
    struct stat info;
    return ::lstat(file.c_str(), &info) == 0;
}

}  // namespace

IndexFile::IndexFile(std::size_t bufferBytes) : m_bufferBytes(std::max<std::size_t>(bufferBytes, 1)) {}

IndexFile::OpenStatus IndexFile::Open(const std::filesystem::path& file) {
    m_fd.Reset();
    UniqueFd fd;
    for (int attempt = 1; !fd.IsValid(); ++attempt) {
        // Non-blocking so that a pipe of that name cannot hang the open.
        fd.Reset(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (fd.IsValid()) break;
        if (errno != ENOENT) return OpenStatus::Unusable;
        if (!NameExists(file)) return OpenStatus::Missing;
        // The name appeared after the open failed (another program has just
        // built the index), or it is a link that leads nowhere.
        if (attempt == kOpenAttempts) return OpenStatus::Unusable;
    }
    struct stat info;
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return OpenStatus::Unusable;
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags != -1) ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
    // Best effort: a file another program holds locked is still read, since
    // reading never changes it; a file system without locks is read as well.
    ::flock(fd.Get(), LOCK_SH | LOCK_NB);
    Adopt(std::move(fd));
    return OpenStatus::Opened;
}

void IndexFile::Adopt(UniqueFd fd) {
    m_fd = std::move(fd);
    m_size = m_position = 0;
    m_bufferBegin = m_bufferEnd = 0;
}

bool IndexFile::IsOlderThan(const std::filesystem::path& other) const {
    struct stat own, theirs;
    if (!m_fd.IsValid() || ::fstat(m_fd.Get(), &own) != 0 || ::stat(other.c_str(), &theirs) != 0)
        return false;
    const timespec& a = own.st_mtim;
    const timespec& b = theirs.st_mtim;
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool IndexFile::Rewind() {
    m_size = m_position = 0;
    m_bufferBegin = m_bufferEnd = 0;
    if (!m_fd.IsValid() || ::lseek(m_fd.Get(), 0, SEEK_SET) != 0) return false;
    struct stat info;
    if (::fstat(m_fd.Get(), &info) != 0) return false;
    m_size = static_cast<std::uint64_t>(info.st_size);
    return true;
}

bool IndexFile::FillBuffer() {
    if (m_buffer.size() != m_bufferBytes) m_buffer.resize(m_bufferBytes);
    const std::uint64_t unbuffered = BytesLeft() - (m_bufferEnd - m_bufferBegin);
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(m_bufferBytes, unbuffered));
    if (wanted == 0) return false;
    ssize_t got;
    do {
        got = ::read(m_fd.Get(), m_buffer.data(), wanted);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return false;
    m_bufferBegin = 0;
    m_bufferEnd = static_cast<std::size_t>(got);
    return true;
}

std::size_t IndexFile::Read(void* out, std::size_t size) {
    auto* target = static_cast<unsigned char*>(out);
    std::size_t done = 0;
    while (done < size && m_fd.IsValid()) {
        if (m_bufferBegin == m_bufferEnd && !FillBuffer()) break;
        const std::size_t take = std::min(size - done, m_bufferEnd - m_bufferBegin);
        std::memcpy(target + done, m_buffer.data() + m_bufferBegin, take);
        m_bufferBegin += take;
        m_position += take;
        done += take;
    }
    return done;
}

void IndexFile::SkipToEnd() {
    m_position = m_size;
    m_bufferBegin = m_bufferEnd = 0;
}

}  // namespace zarn
