#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "convert/conversion_recorder.h"
#include "search/conversion_finder.h"
#include "view/remembered_conversion.h"

class QAction;
class QLabel;

namespace zarn {

class CConvertPage;
class PageKind;
struct Category;
namespace platform {
class ComboBox;
class SettingsStore;
class TabControl;
}  // namespace platform

// The program's only view: the category list on top, one tab per subtype of the
// chosen category below it, and under the selected tab that subtype's
// conversion page. It builds the pages, moves between conversions named by
// text, remembers the last conversion and carries out the commands of the
// Tools menu and the toolbar.
class CZarnView : public QWidget, public ConversionRecorder {
    Q_OBJECT
public:
    // Makes the page kinds of a category's tabs, in tab order.
    using PageKindFactory = std::function<std::vector<std::unique_ptr<PageKind>>(const Category&)>;

    // Without a factory, the pages come from the catalogue.
    explicit CZarnView(platform::SettingsStore& settings, QWidget* parent = nullptr,
                       PageKindFactory makePageKinds = {});
    ~CZarnView() override;

    // Returns to the remembered conversion, or to the first category when none
    // is remembered. Runs at start and again for New and Open.
    void OnInitialUpdate();

    // Builds the category's pages unless they are the ones shown, then selects
    // the subtype's tab (the first when the subtype is empty or unknown) and
    // the two units (each list's first when empty or unknown).
    void GoToConversion(const QString& category, const QString& subtype, const QString& fromName,
                        const QString& toName);

    // The page under the selected tab; null when the category has no pages.
    CConvertPage* GetCurrentPage() const;

    // The remembered conversion. SaveLastConversion writes whatever the
    // option's state; RecordConversion, for the user's own moves, writes only
    // while Remember Last Conversion is on, so that turning it off lasts.
    void SaveLastConversion();
    void RecordConversion() override;
    Conversion LoadLastConversion() const;
    void ClearLastConversion();

    // Commands and their update rules.
    void OnCopyResult();
    void OnFindConversion();
    void OnReverseConversion();
    void OnAdvance();
    void OnSortAlphabetically();
    void OnRememberLastConversion();
    void OnUpdateAdvance(QAction& item) const;
    void OnUpdateSortAlphabetically(QAction& item) const;
    void OnUpdateRememberLastConversion(QAction& item) const;

    // Find Conversion runs this finder; without one the command does nothing.
    void SetConversionFinder(std::unique_ptr<ConversionFinder> finder);
    bool CanFindConversion() const { return m_finder != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kMaxPages = 10;

    void CreateControls();
    void LayOutControls();
    void OnSelchangeCategory();
    void OnSetfocusCategory();
    void OnSelchangeSubtype();

    void BuildPages(const QString& category);
    void PlacePages();
    int FindSubtypeTab(const QString& subtype) const;

    QLabel* m_categoryLabel = nullptr;
    platform::ComboBox* m_categoryCombo = nullptr;
    platform::TabControl* m_subtypeTab = nullptr;
    QString m_strCategory;
    std::array<CConvertPage*, kMaxPages> m_pages{};
    bool m_bRememberLast = false;

    PageKindFactory m_makePageKinds;
    RememberedConversion m_remembered;
    std::unique_ptr<ConversionFinder> m_finder;
};

}  // namespace zarn
