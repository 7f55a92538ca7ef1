#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "search/unique_fd.h"

namespace zarn {

// Writes bytes as write(2) does. Tests pass one that fails part-way.
using WriteBytes = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

// Writes a new index into a temporary file in the folder of its final name, and
// gives it that name only once it is complete, so that a build that fails or is
// killed part-way never leaves a file of the final name. The temporary file is
// unnamed where the file system allows it, so that a killed build leaves
// nothing; elsewhere it is named after the process, and a later build removes
// those of processes that have ended.
class IndexWriter {
public:
    enum class PublishStatus {
        Published,
        TargetExists,  // another program published its index first
        Unnamed,       // complete, but the name could not be given
        Failed,        // not complete: a write failed
    };
    enum class Temporary { UnnamedWherePossible, Named };

    explicit IndexWriter(WriteBytes write = {}, Temporary temporary = Temporary::UnnamedWherePossible);
    // Removes a named temporary file unless it was published.
    ~IndexWriter();
    IndexWriter(const IndexWriter&) = delete;
    IndexWriter& operator=(const IndexWriter&) = delete;

    // Creates the temporary file, readable by everyone whatever the umask.
    bool Create(const std::filesystem::path& target);
    // Buffered; false once any write has failed.
    bool Write(const std::string& bytes);
    // Writes out the buffer and flushes to storage, once; then gives the file
    // its final name: only where that name is free, or in place of an existing
    // file. May be called again after TargetExists.
    PublishStatus Publish(bool replace = false);
    // After publishing: the descriptor, open for reading and writing.
    UniqueFd TakeFile() { return std::move(m_fd); }

private:
    bool Flush();
    bool CreateUnnamed(const std::filesystem::path& folder);
    bool CreateNamed(const std::filesystem::path& target);
    bool LinkAs(const std::filesystem::path& name);
    bool Replace();

    WriteBytes m_write;
    Temporary m_temporaryKind;
    UniqueFd m_fd;
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;  // empty when unnamed, published or removed
    std::string m_buffer;
    bool m_failed = false;
    bool m_complete = false;
};

// Removes the temporary files that builds of `target` by processes that no
// longer run have left in its folder.
void RemoveStaleTemporaries(const std::filesystem::path& target);

}  // namespace zarn
