#include "search/index_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

namespace zarn {

namespace {

constexpr std::size_t kFlushSize = 64 * 1024;
constexpr int kNameAttempts = 100;
// Everyone who may run the program must be able to read an index that one user
// built, whatever that user's umask.
constexpr mode_t kIndexMode = 0644;
constexpr std::string_view kTemporarySuffix = ".tmp";

std::atomic<unsigned> g_temporaryCounter{0};

// A name no other writer uses at the same time: the process id tells programs
// apart, the counter tells apart the builds of one program.
std::filesystem::path TemporaryName(const std::filesystem::path& target) {
    std::filesystem::path name = target;
    name += "." + std::to_string(::getpid()) + "." + std::to_string(++g_temporaryCounter) +
            std::string(kTemporarySuffix);
    return name;
}

// The process id in a name that TemporaryName gave for `target`; 0 for any other name.
pid_t BuilderOf(std::string_view name, std::string_view target) {
    if (name.size() < target.size() + kTemporarySuffix.size() || !name.starts_with(target) ||
        !name.ends_with(kTemporarySuffix))
        return 0;
    // What lies between is "." pid "." counter.
    const char* at = name.data() + target.size();
    const char* end = name.data() + name.size() - kTemporarySuffix.size();
    pid_t pid = 0;
    unsigned counter = 0;
    if (at == end || *at != '.') return 0;
    const auto [afterPid, pidError] = std::from_chars(at + 1, end, pid);
    if (pidError != std::errc() || afterPid == end || *afterPid != '.') return 0;
    const auto [afterCounter, counterError] = std::from_chars(afterPid + 1, end, counter);
    return counterError == std::errc() && afterCounter == end ? pid : 0;
}

bool ProcessHasEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Like link(2), for file systems without hard links: a rename that refuses to
// replace an existing name.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
}

}  // namespace

void RemoveStaleTemporaries(const std::filesystem::path& target) {
    std::error_code error;
    const std::string targetName = target.filename().string();
    // Incremented without exceptions: a folder that cannot be listed is left alone.
    std::filesystem::directory_iterator entry(target.parent_path(), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const pid_t builder = BuilderOf(entry->path().filename().string(), targetName);
        if (builder > 0 && ProcessHasEnded(builder)) ::unlink(entry->path().c_str());
    }
}

IndexWriter::IndexWriter(WriteBytes write, Temporary temporary)
    : m_write(write ? std::move(write) : WriteBytes(::write)), m_temporaryKind(temporary) {}

IndexWriter::~IndexWriter() {
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
}

bool IndexWriter::CreateUnnamed(const std::filesystem::path& folder) {
    if (m_temporaryKind != Temporary::UnnamedWherePossible) return false;
    m_fd.Reset(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, kIndexMode));
    return m_fd.IsValid();
}

bool IndexWriter::CreateNamed(const std::filesystem::path& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::filesystem::path name = TemporaryName(target);
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, kIndexMode);
        if (fd >= 0) {
            m_fd.Reset(fd);
            m_temporary = std::move(name);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool IndexWriter::Create(const std::filesystem::path& target) {
    m_target = target;
    RemoveStaleTemporaries(target);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    if (!CreateUnnamed(folder) && !CreateNamed(target)) return false;
    // The mode given at creation is narrowed by the umask.
    (void)::fchmod(m_fd.Get(), kIndexMode);
    ::flock(m_fd.Get(), LOCK_EX | LOCK_NB);
    m_buffer.reserve(kFlushSize);
    return true;
}

bool IndexWriter::Write(const std::string& bytes) {
    if (m_failed || !m_fd.IsValid()) return false;
    m_buffer += bytes;
    return m_buffer.size() < kFlushSize || Flush();
}

bool IndexWriter::Flush() {
    std::size_t done = 0;
    while (!m_failed && done < m_buffer.size()) {
        const ssize_t wrote = m_write(m_fd.Get(), m_buffer.data() + done, m_buffer.size() - done);
        if (wrote > 0)
            done += static_cast<std::size_t>(wrote);
        else if (wrote < 0 && errno == EINTR)
            continue;
        else
            m_failed = true;
    }
    m_buffer.clear();
    return !m_failed;
}

// Gives the complete file `name`, which must not exist yet.
bool IndexWriter::LinkAs(const std::filesystem::path& name) {
    if (!m_temporary.empty()) {
        if (::link(m_temporary.c_str(), name.c_str()) == 0) return true;
        if (errno == EEXIST || RenameNoReplace(m_temporary, name) != 0) return false;
        m_temporary.clear();  // renamed
        return true;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd.Get());
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == EEXIST) return false;
    return ::linkat(m_fd.Get(), "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

// Puts the complete file in place of the target in one step; an unnamed file
// gets a temporary name first.
bool IndexWriter::Replace() {
    if (m_temporary.empty()) {
        std::filesystem::path name = TemporaryName(m_target);
        if (!LinkAs(name)) return false;
        m_temporary = std::move(name);
    }
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) return false;
    m_temporary.clear();
    return true;
}

IndexWriter::PublishStatus IndexWriter::Publish(bool replace) {
    if (m_failed || !m_fd.IsValid()) return PublishStatus::Failed;
    if (!m_complete) {
        // On storage before it gets its name, so that a crash cannot leave an
        // index of that name with its data missing.
        if (!Flush() || ::fsync(m_fd.Get()) != 0) return PublishStatus::Failed;
        // Once published it is an index open for reading like any other.
        ::flock(m_fd.Get(), LOCK_SH | LOCK_NB);
        m_complete = true;
    }
    if (replace) return Replace() ? PublishStatus::Published : PublishStatus::Unnamed;
    if (!LinkAs(m_target)) return errno == EEXIST ? PublishStatus::TargetExists : PublishStatus::Unnamed;
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
    m_temporary.clear();
    return PublishStatus::Published;
}

}  // namespace zarn
