#include "support/temp_folder.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>

#include "search/index_format.h"

namespace zarn::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarn-test-XXXXXX").string();
    if (::mkdtemp(pattern.data())) m_path = pattern;
}

TempFolder::~TempFolder() {
    if (m_path.empty()) return;
    // A test may have taken the permissions away.
    ::chmod(m_path.c_str(), 0700);
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::Index() const { return m_path / kSearchIndexFileName; }

std::vector<std::string> TempFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace zarn::test
