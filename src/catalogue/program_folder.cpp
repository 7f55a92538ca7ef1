#include "catalogue/program_folder.h"

#include <system_error>

namespace zarn {

std::filesystem::path ProgramFolderOf(const std::filesystem::path& link) {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink(link, error);
    if (error || !exe.is_absolute()) return {};
    return exe.parent_path();
}

const std::filesystem::path& ProgramFolder() {
    static const std::filesystem::path folder = ProgramFolderOf("/proc/self/exe");
    return folder;
}

}  // namespace zarn
