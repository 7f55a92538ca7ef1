#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace zarn::fuzz {

// A folder of its own under the temporary folder for the one file a target
// writes on every run, removed at exit.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& fileName) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarn-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        m_path = pattern;
        m_file = m_path / fileName;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // Replaces the file with `bytes` and returns its path; aborts when it
    // cannot. Plain system calls: this runs before every input.
    const std::filesystem::path& Write(std::string_view bytes) const {
        const int fd = ::open(m_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) std::abort();
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd, bytes.data(), bytes.size());
            if (written <= 0) std::abort();
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        if (::close(fd) != 0) std::abort();
        return m_file;
    }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_file;
};

}  // namespace zarn::fuzz
