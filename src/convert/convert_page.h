#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "catalogue/page_kind.h"
#include "catalogue/unit_entry.h"
#include "platform/dialog.h"

class QLabel;

namespace zarn {

class CContextEdit;
class ConversionRecorder;
namespace platform {
class ListBox;
}

// The conversion page that every category shares: a Convert field for the
// number, a read-only Result field, and a From and a To list of the unit names
// of the table in use. Its page kind supplies the tables and the conversion rule.
//
// Once constructed the page is ready: its tables are built and sorted by name,
// both lists show the basic table with their first unit selected, the Convert
// field shows "<...>" and the Result is empty.
class CConvertPage : public platform::Dialog {
    Q_OBJECT
public:
    // `view` is told when the user picks another unit; it may be null.
    CConvertPage(std::unique_ptr<PageKind> kind, ConversionRecorder* view, QWidget* parent);
    ~CConvertPage() override;

    // Switches the lists between the advanced and the basic table, keeping the
    // selected unit names where the new table has them.
    void SetAdvanced(bool advanced);
    bool IsAdvanced() const { return m_bAdvanced; }
    // Whether the page kind has an advanced table at all.
    bool HasAdvancedUnits() const;

    // Orders both tables by name (ignoring case) or by size, keeping the
    // selected unit names when `refillLists` is set.
    void SetSortAlphabetical(bool alphabetical, bool refillLists = true);
    bool IsSortAlphabetical() const { return m_bSortAlphabetical; }

    // Puts the whole Result text on the clipboard.
    void CopyResult();
    // Swaps the From and To units and recomputes.
    void ReverseConversion();

    // Whether the basic table has a unit of exactly this name, with case.
    bool HasBasicUnit(const QString& name) const;
    // Select the unit of this name, ignoring case; the first unit when none has it.
    void SelectFromUnit(const QString& name);
    void SelectToUnit(const QString& name);
    QString GetFromUnitText() const;
    QString GetToUnitText() const;

    void FocusInput();
    // Rewrites the Result, and the conversion in words under it, from the
    // Convert text and the selected units.
    void UpdateResult();

    const PageKind& Kind() const { return *m_pKind; }

protected:
    QWidget* CreateControl(const platform::ControlTemplate& control) override;
    bool OnInitDialog() override;
    void changeEvent(QEvent* event) override;

private:
    void DoDataExchange();
    void BuildTables();
    void ApplyControlColors();
    void SetTabOrder();
    void ConnectHandlers();

    const std::vector<UnitEntry>& TableInUse() const;
    void FillList(platform::ListBox& list, const std::vector<UnitEntry>& table);
    void RefillListsKeepingSelection();
    static void SelectByName(platform::ListBox& list, const QString& name);

    void OnSetfocusConvert();
    void OnUpdateConvert();
    void OnSelchangeFromList();
    void OnSelchangeToList();
    void OnSetfocusResult();
    void OnSetfocusToList();

    QLabel* m_staticConvert = nullptr;
    QLabel* m_staticResult = nullptr;
    QLabel* m_staticConversion = nullptr;
    CContextEdit* m_editResult = nullptr;
    CContextEdit* m_editConvert = nullptr;
    platform::ListBox* m_listTo = nullptr;
    platform::ListBox* m_listFrom = nullptr;

    bool m_bAdvanced = false;
    bool m_bSortAlphabetical = false;
    std::vector<UnitEntry> m_basicUnits;
    std::vector<UnitEntry> m_advancedUnits;

    std::unique_ptr<PageKind> m_pKind;
    ConversionRecorder* m_pView;
};

}  // namespace zarn
