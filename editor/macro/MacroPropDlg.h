#pragma once
#include "StcAddr.h"

#include <QDialog>

struct StcMacro;

namespace Ui {
class MacroPropDlg;
}

// The properties of one macro: its name, the interval of a timer macro and
// the condition and bit of a bit-trigger macro; the number is shown only.
// OK writes them into the record all at once and marks the macros changed;
// Cancel leaves the record as it was. Deletes itself when it closes.
class MacroPropDlg : public QDialog
{
    Q_OBJECT
public:
    MacroPropDlg(StcMacro* macro, QWidget* parent = nullptr);
    ~MacroPropDlg() override;

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    void btnBitTriggerAddrClicked();

private:
    void Init();

    Ui::MacroPropDlg* ui;
    StcMacro* m_Macro;
    StcAddr m_TriggerAddr;   // the address button and OK work on this copy
};
