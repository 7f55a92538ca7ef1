#include <QApplication>
#include <QLabel>
#include <QPalette>

#include "a11y/app_fixture.h"
#include "platform/contrast.h"

namespace zarn::testing_support {
namespace {

using platform::ContrastRatio;

const QColor kLabelBlue(0, 0, 200);

QPalette LightPalette() {
    QPalette palette(QColor(0xef, 0xef, 0xef));  // a light window, the rest derived from it
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    return palette;
}

QPalette DarkPalette() {
    QPalette palette(QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    return palette;
}

// The program under a desktop colour scheme that the test chooses.
class Colours : public AppFixture {
protected:
    void TearDown() override {
        UseScheme(m_saved);
        AppFixture::TearDown();
    }

    // The desktop's colours change; the windows hear of it through the event loop.
    static void UseScheme(const QPalette& palette) {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
    }

    QColor LabelColor(const char* objectName) const {
        return Page()
            .findChild<QLabel*>(QString::fromLatin1(objectName))
            ->palette()
            .color(QPalette::WindowText);
    }
    QColor PageWindow() const { return Page().palette().color(QPalette::Window); }
    QColor ResultColor(QPalette::ColorRole role) const { return Field("IDC_RESULT").palette().color(role); }

    // What the page must show under any colour scheme.
    void ExpectReadable() const {
        for (const char* label : {"IDC_CONVERT_LABEL", "IDC_RESULT_LABEL"}) {
            SCOPED_TRACE(label);
            const QColor color = LabelColor(label);
            EXPECT_GE(ContrastRatio(color, PageWindow()), platform::kReadableContrast);
            // Still blue.
            EXPECT_GT(color.blue(), color.red());
            EXPECT_GT(color.blue(), color.green());
        }
        EXPECT_EQ(ResultColor(QPalette::Base), QColor(Qt::white));
        EXPECT_GE(ContrastRatio(ResultColor(QPalette::Text), ResultColor(QPalette::Base)),
                  platform::kReadableContrast);
    }

private:
    QPalette m_saved = QApplication::palette();
};

TEST_F(Colours, OnALightWindowTheLabelsKeepTheirBlue) {
    UseScheme(LightPalette());
    ExpectReadable();
    EXPECT_EQ(LabelColor("IDC_CONVERT_LABEL"), kLabelBlue);
    EXPECT_EQ(LabelColor("IDC_RESULT_LABEL"), kLabelBlue);
}

TEST_F(Colours, OnADarkWindowTheLabelsTurnALighterBlueAndTheWhiteResultKeepsDarkText) {
    // The scheme changes while the program runs: the page on screen follows.
    UseScheme(DarkPalette());
    ASSERT_LT(ContrastRatio(kLabelBlue, PageWindow()), platform::kReadableContrast);
    ExpectReadable();
    EXPECT_NE(LabelColor("IDC_CONVERT_LABEL"), kLabelBlue);

    // Pages built under the dark scheme start readable.
    View().GoToConversion(QStringLiteral("Temperature"), {}, {}, {});
    ExpectReadable();

    // Back to a light scheme, back to the blue.
    UseScheme(LightPalette());
    ExpectReadable();
    EXPECT_EQ(LabelColor("IDC_RESULT_LABEL"), kLabelBlue);
}

}  // namespace
}  // namespace zarn::testing_support
