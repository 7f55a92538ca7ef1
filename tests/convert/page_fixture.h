#pragma once

#include <gtest/gtest.h>

#include "qt_print.h"

#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "convert/context_edit.h"
#include "convert/conversion_recorder.h"
#include "convert/convert_page.h"
#include "platform/list_box.h"

namespace zarn::testing_support {

// What the page showed each time it asked for the conversion to be saved.
struct SavedConversion {
    QString from;
    QString to;
    QString result;
};

class RecordingView : public ConversionRecorder {
public:
    void RecordConversion() override;

    const CConvertPage* page = nullptr;
    std::vector<SavedConversion> saved;
};

// A conversion page in an active window, driven the way a user drives it.
class PageFixture : public ::testing::Test {
protected:
    void MakePage(std::unique_ptr<PageKind> kind, ConversionRecorder* view);
    void MakePage(std::unique_ptr<PageKind> kind) { MakePage(std::move(kind), &view); }

    CContextEdit& Convert() const;
    CContextEdit& Result() const;
    platform::ListBox& FromList() const;
    platform::ListBox& ToList() const;

    // Clicks the entry with exactly this text.
    static void Click(platform::ListBox& list, const QString& text);
    // Gives the Convert field the focus, as the view does, and types.
    void TypeNumber(const QString& keys);

    RecordingView view;
    std::unique_ptr<QWidget> window;
    CConvertPage* page = nullptr;
};

}  // namespace zarn::testing_support
