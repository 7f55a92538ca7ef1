#include "support/shipped_names.h"

#include <gtest/gtest.h>

namespace zarn::test {

const std::filesystem::path& ShippedNameFile() {
    static const std::filesystem::path file = std::filesystem::path(ZARN_PROGRAM_DIR) / "ui.dll";
    return file;
}

const NameTable& ShippedNames() {
    static const NameTable names = [] {
        NameTable table;
        EXPECT_TRUE(table.Load(ShippedNameFile()));
        return table;
    }();
    return names;
}

}  // namespace zarn::test
