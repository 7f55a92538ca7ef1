#pragma once

#include <filesystem>
#include <string>

namespace zarn::test {

// The whole file as bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
// Replaces the file's content with `bytes`.
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace zarn::test
