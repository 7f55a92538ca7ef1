#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QFont>

#include "platform/dialog_units.h"

namespace zarn::platform {
namespace {

TEST(DialogUnits, ConvertsEdgesWithQuartersOfTheWidthAndEighthsOfTheHeightRounded) {
    const DialogUnits units(6, 13);
    // Left 33 * 6 / 4 = 49.5 and right 123 * 6 / 4 = 184.5 round up; bottom 12 * 13 / 8 = 19.5.
    EXPECT_EQ(units.ToPixels({33, 0, 90, 12}), QRect(50, 0, 135, 20));
    EXPECT_EQ(units.ToPixels({9, 19, 125, 53}), QRect(14, 31, 187, 86));
    // Controls that touch in dialog units touch in pixels.
    EXPECT_EQ(units.ToPixels({9, 19, 125, 53}).bottom() + 1, units.ToPixels({9, 72, 125, 53}).top());
}

TEST(DialogUnits, ComeFromTheFontsLetterWidthAndHeight) {
    QFont font("DejaVu Sans", 10);
    const DialogUnits small(font);
    font.setPointSize(20);
    const DialogUnits large(font);
    EXPECT_GT(small.BaseWidth(), 0);
    EXPECT_GT(small.BaseHeight(), 0);
    EXPECT_GT(large.BaseWidth(), small.BaseWidth());
    EXPECT_GT(large.BaseHeight(), small.BaseHeight());
}

}  // namespace
}  // namespace zarn::platform
