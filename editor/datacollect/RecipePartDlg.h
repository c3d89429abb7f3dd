#pragma once
#include "MultiLang.h"
#include "StcAddr.h"

#include <QDialog>
#include <QString>

struct StcRecipePart;

namespace Ui {
class RecipePartDlg;
}

// One recipe component: its name in each project language, its data type
// (with the digits or characters of the type) and its data address. It
// works on copies of the names and the address; OK checks the address
// (a word address of the type's whole value, never in the recipe memory)
// and only then writes the component. It deletes itself when closed.
class RecipePartDlg : public QDialog
{
    Q_OBJECT
public:
    RecipePartDlg(StcRecipePart* part, QWidget* parent = nullptr);
    ~RecipePartDlg() override;

    // Runs the dialog on `part`; whether it was confirmed (and `part`
    // rewritten).
    static bool Edit(StcRecipePart& part, QWidget* parent);

    // The data type of each entry of the type box.
    static quint8 DataTypeOfEntry(int entry);

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    void cbLangIndexChanged(int index);
    void cbPartDataTypeIndexChanged(int index);
    void btnPartDataAddrClicked();
    void spinTotalDigitsValueChanged(int value);

private:
    // The display formats, digits and labels of the data type of `entry`.
    void ApplyDataType(int entry);
    quint8 ChosenDataType() const;

    Ui::RecipePartDlg* ui;
    StcRecipePart* m_Part;
    QString m_Names[MultiLang::MaxLangCount];
    StcAddr m_Addr;
    int m_Lang = 0;
};
