#pragma once
#include "common/PropertyDialog.h"
#include "recipes/DropDownBox.h"

class QTableWidgetItem;
struct StcTextLib;

namespace Ui {
class DropDownBoxDlg;
}

// The property dialog of the drop-down box: its colours, option count,
// data type, register and rows shown ("基本"), the options' values and
// texts per language with their font and text library ("选项"), and the
// touch, notification and display conditions. Every change is written at
// once but the addresses, which OK parses; OK also refuses an option value
// that is no number of the data type, which the panel would get as 0.
class DropDownBoxDlg : public PropertyDialog<DropDownBox>
{
    Q_OBJECT
public:
    DropDownBoxDlg(const DropDownBox* object, QWidget* parent = nullptr);
    ~DropDownBoxDlg() override;

public Q_SLOTS:
    void btnTextColorClicked();
    void cbStateNumIndexChanged(int index);
    void cbDataTypeIndexChanged(int index);
    void btnControlAddrClicked();
    void spinPDownNumValueChanged(int value);
    void tableDataItemChanged(QTableWidgetItem* item);
    void cbTextFontTextChanged(const QString& text);
    void cbFontSizeTextChanged(const QString& text);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override {}
    void ReadChoices(DropDownBoxData& data) const override;

private:
    void LoadOwn();
    void ConnectOwn();
    // The table and the font of the language shown.
    void ShowLanguage();
    void ShowTable();
    void ShowFont();
    int ShownLanguage() const;
    // The library the options take their texts from, null when none.
    const StcTextLib* UsedLibrary() const;
    bool CheckValues(QString* failure) const;

    Ui::DropDownBoxDlg* ui;
};
