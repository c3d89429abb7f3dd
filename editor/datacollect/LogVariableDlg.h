#pragma once
#include "StcAddr.h"

#include <QDialog>

class QButtonGroup;
struct StcLogVarItem;

namespace Ui {
class LogVariableDlg;
}

// One log variable: its name, whether it is a bit or a word, and its
// address. It works on a copy of the address and writes the variable only
// when OK passes (a name, an address that parses as the chosen kind); the
// table dialog marks the project changed. It deletes itself when closed.
class LogVariableDlg : public QDialog
{
    Q_OBJECT
public:
    LogVariableDlg(StcLogVarItem* item, QWidget* parent = nullptr);
    ~LogVariableDlg() override;

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    // A bit (0) or a word (1): the address chosen so far is no address of
    // the other kind and is emptied.
    void btngpAddrTypeClicked(int id);
    void btnAddrClicked();

private:
    Ui::LogVariableDlg* ui;
    StcLogVarItem* m_Item;
    StcAddr m_Addr;
    QButtonGroup* m_Types;
};
