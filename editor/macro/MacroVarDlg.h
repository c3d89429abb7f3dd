#pragma once
#include "StcAddr.h"
#include "StcMacroVar.h"

#include <QDialog>
#include <QList>

namespace Ui {
class MacroVarDlg;
}

// One variable of a macro: name, data type, read/write property and
// register address. For a new variable (index -1) also a count and an
// address interval, with which the macro editor makes a whole run of
// variables (Temp, Temp1, Temp2, ...). OK checks that every name of the run
// is free in the macro and that the run's last address stays in its
// register's range, then writes the record all at once. Deletes itself
// when it closes.
class MacroVarDlg : public QDialog
{
    Q_OBJECT
public:
    // `vars` are the macro's variables; `index` is the record's place among
    // them, -1 for a new variable.
    MacroVarDlg(StcMacroVar* var, const QList<StcMacroVar>& vars, int index, QWidget* parent = nullptr);
    ~MacroVarDlg() override;

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    void cbDataTypeTextChanged(const QString& text);
    void btnVarAddrClicked();

private:
    void Init();
    // The first of the run's names that another variable of the macro has;
    // "" when all are free.
    QString TakenName(const QString& name, int count) const;
    // Whether a variable of the type at this address, in the register of
    // the working address, lies inside the register's range.
    bool FitsWhole(const QString& addrText, const QList<ushort>& dataTypes) const;

    Ui::MacroVarDlg* ui;
    StcMacroVar* m_Var;
    StcAddr m_Addr;   // the address button, the type change and OK work on this copy
    QList<StcMacroVar> m_Vars;
    int m_Index;
};
