#include <gtest/gtest.h>

#include <QColor>

#include "platform/contrast.h"

namespace zarn::platform {
namespace {

TEST(Contrast, RatiosRunFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
    // Published reference values: #777777 on white is 4.48:1, pure blue on white 8.59:1.
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(Qt::blue, Qt::white), 8.59, 0.01);
}

TEST(Contrast, AReadableColourIsKeptAndAnotherShadedUntilItReads) {
    const QColor blue(0, 0, 200);
    struct Case {
        const char* name;
        QColor background;
    };
    const Case cases[] = {
        {"light grey window", QColor(0xef, 0xef, 0xef)},
        {"dark grey window", QColor(0x35, 0x35, 0x35)},
        {"black window", Qt::black},
        {"mid grey window", QColor(0x76, 0x76, 0x76)},
        {"navy window", QColor(0, 0, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor shown = ReadableOn(blue, c.background);
        EXPECT_GE(ContrastRatio(shown, c.background), kReadableContrast);
        if (ContrastRatio(blue, c.background) >= kReadableContrast)
            EXPECT_EQ(shown, blue);
        else
            EXPECT_NE(shown, blue);
    }
    EXPECT_EQ(ReadableOn(blue, QColor(0xef, 0xef, 0xef)), blue);
    // Over a dark window the blue is lightened, not replaced by white.
    const QColor onDark = ReadableOn(blue, QColor(0x35, 0x35, 0x35));
    EXPECT_GT(onDark.blue(), onDark.red());
    EXPECT_NE(onDark, QColor(Qt::white));
}

}  // namespace
}  // namespace zarn::platform
