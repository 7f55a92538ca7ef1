#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/list_view.h"
#include "platform/message_box.h"
#include "search/find_dlg.h"
#include "support/qt_print.h"
#include "search/search_test_support.h"

namespace zarn::platform {
inline bool operator==(const StopMessage& a, const StopMessage& b) {
    return a.text == b.text && a.caption == b.caption;
}
inline void PrintTo(const StopMessage& message, std::ostream* out) {
    *out << '{' << message.text.toStdString() << " | " << message.caption.toStdString() << '}';
}
}  // namespace zarn::platform

namespace zarn::testing_support {

// A Find dialog shown (not run modally) over an index folder of the test's own,
// with its messages recorded instead of shown.
class FindDlgFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a small index whose records are not in category order.
    void WriteIndex() const;

    CFindDlg& Show();
    QLineEdit& Edit() const;
    QPushButton& FindButton() const;
    QPushButton& GotoButton() const;
    platform::ListView& List() const;

    // The user's actions.
    void Search(const QString& text);  // puts the text in the edit and clicks Find
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {});
    void ClickBelowTheRows();

    // The listed rows, as "category|subtype|unit".
    QStringList Rows() const;

    test::TempFolder folder;
    std::unique_ptr<CFindDlg> dialog;
    std::vector<platform::StopMessage> messages;
};

}  // namespace zarn::testing_support
