#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include "platform/combo_box.h"

namespace zarn::platform {
namespace {

class ComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* text : {"beta", "Alpha", "alpine", "BETA", "Al"})
            combo.AddString(QString::fromLatin1(text));
        combo.show();
        combo.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&combo));
    }

    QStringList Items() const {
        QStringList items;
        for (int i = 0; i < combo.GetCount(); ++i) items << combo.GetText(i);
        return items;
    }

    ComboBox combo;
};

TEST_F(ComboBoxTest, KeepsItsItemsInOrderIgnoringCaseWithNoSelectionUntilOneIsMade) {
    EXPECT_EQ(Items(), (QStringList{"Al", "Alpha", "alpine", "beta", "BETA"}));
    EXPECT_EQ(combo.GetCurSel(), -1);
}

TEST_F(ComboBoxTest, SearchesStartAfterTheFirstItemAndWrapToItLast) {
    // "al" begins items 0, 1 and 2; the search tries item 0 last.
    EXPECT_EQ(combo.FindString("al"), 1);
    EXPECT_EQ(combo.FindString("ALPI"), 2);
    EXPECT_EQ(combo.FindString("gamma"), std::nullopt);
    EXPECT_EQ(combo.FindStringExact("al"), 0);
    EXPECT_EQ(combo.FindStringExact("Beta"), 3);
    EXPECT_EQ(combo.FindStringExact("alp"), std::nullopt);
}

TEST_F(ComboBoxTest, OnlyTheUsersChoiceIsNotified) {
    QSignalSpy chosen(&combo, &ComboBox::selectionChangedByUser);
    combo.SetCurSel(2);
    combo.SetCurSel(-1);
    combo.AddString("zeta");
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(combo.GetCurSel(), -1);

    combo.SetCurSel(0);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(chosen.count(), 1);

    // Choosing the selected item again is a choice too.
    combo.showPopup();
    QAbstractItemView& list = *combo.view();
    list.setCurrentIndex(list.model()->index(1, 0));
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(chosen.count(), 2);
}

}  // namespace
}  // namespace zarn::platform
