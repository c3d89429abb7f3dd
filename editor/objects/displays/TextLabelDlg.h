#pragma once
#include "common/PropertyDialog.h"
#include "displays/TextLabel.h"

namespace Ui {
class TextLabelDlg;
}

// The property dialog of the text label (PropertyDialog), without preview:
// the texts per language with the text library, the text style, the
// background (fill style, colours and transparency), the flashing and the
// display condition are the shared pages. OK checks the display bit, then
// the flashing bit, and gives the background colour the transparency.
class TextLabelDlg : public PropertyDialog<TextLabel>
{
    Q_OBJECT
public:
    TextLabelDlg(const TextLabel* object, QWidget* parent = nullptr);
    ~TextLabelDlg() override;

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;

private:
    Ui::TextLabelDlg* ui;
};
