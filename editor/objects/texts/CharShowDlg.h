#pragma once
#include "common/PropertyDialog.h"
#include "texts/CharShow.h"

namespace Ui {
class CharShowDlg;
}

// The property dialog of the text display (PropertyDialog): its own page
// holds the monitor address, the character count and the byte order and
// password options; the shape, text, picture and display pages are the
// shared ones. OK checks the monitor address (room for the whole text),
// the display bit and the flashing bit.
class CharShowDlg : public PropertyDialog<CharShow>
{
    Q_OBJECT
public:
    CharShowDlg(const CharShow* object, QWidget* parent = nullptr);
    ~CharShowDlg() override;

public Q_SLOTS:
    void btnReadAddrClicked();
    void spinNumCharValueChanged(int value);
    void ckbPswShowModeStateChanged(int state);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(CharShowData& data) const override;

private:
    Ui::CharShowDlg* ui;
};
