#pragma once
#include "MacroScopes.h"

#include <QDialog>

class QButtonGroup;

namespace Ui {
class MacroListDlg;
}

// Every macro of the open project, or those of one scope (the global set,
// a frame or a pop-up window), as scope and "number:name" rows. A
// double-click on a screen's row shows that screen. Reads the project only.
// Deletes itself when it closes.
class MacroListDlg : public QDialog
{
    Q_OBJECT
public:
    explicit MacroListDlg(QWidget* parent = nullptr);
    ~MacroListDlg() override;

private Q_SLOTS:
    // 0 every scope, 1 the scope chosen in the combo box.
    void btngpShowTypeClicked(int id);
    void cbMacroShowSpecifyIndexChanged(int index);
    void tableMacroListDoubleClicked(int row, int column);

private:
    void Init();
    void ClearTable();
    // Appends a row per macro of the scope, kind after kind.
    void ListScope(const MacroScopes::Scope& scope);

    Ui::MacroListDlg* ui;
    QButtonGroup* btngpShowType;
};
