#pragma once
#include "common/PropertyDialog.h"
#include "numbers/NumberShow.h"

class NumberFacePage;

namespace Ui {
class NumberShowDlg;
}

// Property dialog of the number display (PropertyDialog): the function page
// (data type, display format, digits, unit) and the range page (scaling,
// the limits and their colours) are the number pages it shares with the
// number input (NumberFacePage), the read address is its own; the face,
// flashing, text style, picture and display condition are the shared pages.
class NumberShowDlg : public PropertyDialog<NumberShow>
{
    Q_OBJECT
public:
    NumberShowDlg(const NumberShow* object, QWidget* parent = nullptr);
    ~NumberShowDlg() override;

public Q_SLOTS:
    void btnReadAddrClicked();

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(NumberShowData& data) const override;

private:
    Ui::NumberShowDlg* ui;
    NumberFacePage* m_Number;
};
