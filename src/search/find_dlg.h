#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>

#include "catalogue/program_folder.h"
#include "resources/find_template.h"
#include "search/search_index.h"

class QLineEdit;
class QPushButton;

namespace zarn {

namespace platform {
class ListView;
}

using resources::IDGOTO;

// The Find dialog: the user types words, Find lists every unit whose category,
// subtype or name contains all of them, and Goto ends the dialog with IDGOTO
// and the chosen row's texts. The search index "zarn.dat" in `indexFolder` is
// opened at the first search (built first when missing) and stays open while
// the dialog lives.
class CFindDlg : public QDialog {
    Q_OBJECT
public:
    explicit CFindDlg(QWidget* parent = nullptr, std::filesystem::path indexFolder = ProgramFolder());
    ~CFindDlg() override;

    // The texts of the row chosen with Goto; empty until then.
    QString GetCategory() const { return m_strGotoCategory; }
    QString GetSubType() const { return m_strGotoSubType; }
    QString GetUnit() const { return m_strGotoUnit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateControls();
    void LayOutControls(QWidget* findLabel);
    void OnInitDialog();

    void OnFindSetFocus();
    void OnFindKillFocus();
    void OnFindUpdate();
    void OnFind();
    void OnGoto();
    void OnListSelectionChanged();

    // Focus to the Find edit, with its text selected and the input panel up.
    void FocusFindEdit();
    // Reads the index from its start and lists the records that hold every word.
    void ListMatches();

    QPushButton* m_btnGoto = nullptr;
    QPushButton* m_btnFind = nullptr;
    platform::ListView* m_list = nullptr;
    QLineEdit* m_editFind = nullptr;
    bool m_bFindFocused = false;  // the edit's focus as its handlers last saw it
    QString m_strFind;
    QString m_strGotoCategory;
    QString m_strGotoSubType;
    QString m_strGotoUnit;
    std::filesystem::path m_indexFolder;
    SearchIndex m_index;
};

}  // namespace zarn
