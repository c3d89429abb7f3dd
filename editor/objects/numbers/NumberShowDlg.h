#pragma once
#include "common/PropertyDialog.h"
#include "numbers/NumberShow.h"

class QLineEdit;

namespace Ui {
class NumberShowDlg;
}

// Property dialog of the number display (PropertyDialog): the function page
// (data type, display format, digits, unit, read address) and the range
// page (scaling, the limits and their colours) are its own; the face,
// flashing, text style, picture and display condition are the shared pages.
class NumberShowDlg : public PropertyDialog<NumberShow>
{
    Q_OBJECT
public:
    NumberShowDlg(const NumberShow* object, QWidget* parent = nullptr);
    ~NumberShowDlg() override;

public Q_SLOTS:
    // The formats, digit limit, limit validators and range of data type `type`.
    void cbDataTypeIndexChanged(int type);
    // Format := the named one; fraction digits only for decimal formats.
    void cbShowTypeTextChanged(const QString& name);
    void spinTotalDigitsValueChanged(int total);
    void spinFracDigitsValueChanged(int fraction);
    void ckbUnitStateChanged(int state);
    void editUnitTextChanged(const QString& text);
    void btnReadAddrClicked();
    void btnLowerLimitValueClicked();
    void btnUpperLimitValueClicked();
    void ckbZoomStateChanged(int state);
    void ckbOverRangeColorStateChanged(int state);
    // Variable limits: the edits show the limit registers; constant: the values.
    void ckbIsThresholdVariableStateChanged(int state);
    void btnLowerTextColorClicked();
    void btnLowerBgColorClicked();
    void btnUppeTextColorClicked();
    void btnUpperBgColorClicked();

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(NumberShowData& data) const override;

private:
    // OK's steps of the own pages; each fills `failure` on refusal.
    bool CheckOffsetAddress(QString* failure);
    bool CheckZoom(QString* failure);
    bool CheckLimits(QString* failure);
    void ShowLimitRows();
    void PickLimitAddress(QLineEdit* edit);

    Ui::NumberShowDlg* ui;
};
