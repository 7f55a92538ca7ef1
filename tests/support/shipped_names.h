#pragma once

#include <filesystem>

#include "catalogue/name_table.h"

namespace zarn::test {

// The name file of the build tree's program folder.
const std::filesystem::path& ShippedNameFile();
// Its names, loaded once for the whole test program.
const NameTable& ShippedNames();

}  // namespace zarn::test
