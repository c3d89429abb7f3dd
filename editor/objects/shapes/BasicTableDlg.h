#pragma once
#include "common/PropertyDialog.h"
#include "shapes/BasicTable.h"
#include "ui_basictabledlg.h"

// The property dialog of the table grid, with a live preview: the
// background, the frame's own colour (shown only while the frame is on),
// the rows and columns, the inner lines (which, their type and colour) and
// the flashing. It has no display tab. OK checks the flashing bit.
class BasicTableDlg : public PropertyDialog<BasicTable>
{
public:
    explicit BasicTableDlg(const BasicTable* object, QWidget* parent = nullptr);

protected:
    bool Check(QString* failure) override;
    // The widgets write at once; OK takes them again.
    void WriteOwn() override;

private:
    void ShowBorder(bool on);
    void ReadWidgets();

    Ui::BasicTableDlg ui;
};
