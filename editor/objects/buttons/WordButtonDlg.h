#pragma once
#include "buttons/WordButton.h"
#include "common/PropertyDialog.h"

class QButtonGroup;

namespace Ui {
class WordButtonDlg;
}

// The property dialog of the word button (PropertyDialog): its own page
// holds the function with its constant, limits, digits and repeat time,
// the data type, the write address, the confirmation and the trigger. OK
// checks the write address, the constant, the limits and the offset before
// the shared pages.
class WordButtonDlg : public PropertyDialog<WordButton>
{
    Q_OBJECT
public:
    WordButtonDlg(const WordButton* object, QWidget* parent = nullptr);
    ~WordButtonDlg() override;

public Q_SLOTS:
    void btngpFuncClicked(int code);
    void cbWordDataTypeTextChanged(const QString& text);
    void btnWriteAddrClicked();
    void ckbWOffsetAddrStateChanged(int state);
    void btnWOffsetAddrClicked();
    void spinTotalDigitsValueChanged(int value);
    void spinFracDigitsValueChanged(int value);
    void ckbNeedConfirmStateChanged(int state);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(WordButtonData& data) const override;

private:
    void SetUpOwn();
    void LoadOwn();
    void ConnectOwn();
    // OK's steps of the own page; false with the refusal text.
    bool CheckConstant(QString* failure);
    bool CheckLimits(QString* failure);
    bool CheckOffsetAddr(QString* failure);
    // Whether the current function uses the constant (all but entering a value or a password).
    bool FunctionUsesConstant();

    Ui::WordButtonDlg* ui;
    QButtonGroup* m_FuncGroup = nullptr;
};
