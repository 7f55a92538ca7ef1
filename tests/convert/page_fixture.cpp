#include "page_fixture.h"

#include <QBoxLayout>

#include "support/list_click.h"

namespace zarn::testing_support {

void RecordingView::RecordConversion() {
    saved.push_back({page->GetFromUnitText(), page->GetToUnitText(),
                     page->findChild<CContextEdit*>("IDC_RESULT")->Text()});
}

void PageFixture::MakePage(std::unique_ptr<PageKind> kind, ConversionRecorder* recorder) {
    window = std::make_unique<QWidget>();
    page = new CConvertPage(std::move(kind), recorder, window.get());
    view.page = page;
    // The page fills the window, at the size its contents ask for.
    (new QVBoxLayout(window.get()))->addWidget(page);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The test gives the focus itself, as the view does.
    if (QWidget* focused = window->focusWidget()) focused->clearFocus();
}

CContextEdit& PageFixture::Convert() const { return *page->findChild<CContextEdit*>("IDC_CONVERT"); }
CContextEdit& PageFixture::Result() const { return *page->findChild<CContextEdit*>("IDC_RESULT"); }
platform::ListBox& PageFixture::FromList() const {
    return *page->findChild<platform::ListBox*>("IDC_FROM_LIST");
}
platform::ListBox& PageFixture::ToList() const { return *page->findChild<platform::ListBox*>("IDC_TO_LIST"); }

void PageFixture::Click(platform::ListBox& list, const QString& text) { test::ClickEntry(list, text); }

void PageFixture::TypeNumber(const QString& keys) {
    page->FocusInput();
    QTest::keyClicks(&Convert(), keys);
}

}  // namespace zarn::testing_support
