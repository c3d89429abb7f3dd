#pragma once
#include "common/PropertyDialog.h"
#include "functions/FuncButton.h"

namespace Ui {
class FuncButtonDlg;
}

// Property dialog of the function button (PropertyDialog): its own page
// holds the function, the trigger and the options some functions take (the
// language of a language switch, the recipe CSV import's and export's
// settings). The function and its options reach the edited value only at
// OK; the options of a function not chosen keep their values.
class FuncButtonDlg : public PropertyDialog<FuncButton>
{
    Q_OBJECT
public:
    FuncButtonDlg(const FuncButton* object, QWidget* parent = nullptr);
    ~FuncButtonDlg() override;

public Q_SLOTS:
    // Shows the options of the function of list entry `entry` with their
    // stored values, and the trigger the function usually takes.
    void cbFuncIndexChanged(int entry);
    void ckbPasswordStateChanged(int state);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;

private:
    // The function index of the chosen entry; -1 without one (a stored
    // index the list does not hold).
    int ChosenFunction() const;
    bool CsvChosen() const;
    // OK's steps of the function page; each fills `failure` on refusal.
    bool CheckExportName(QString* failure);
    bool CheckPassword(QString* failure);

    Ui::FuncButtonDlg* ui;
};
