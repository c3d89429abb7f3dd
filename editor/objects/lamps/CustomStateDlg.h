#pragma once
#include <QDialog>
#include <QStringList>

namespace Ui {
class CustomStateDlg;
}

// The custom state values of a multi-state object: one row per state, its
// number and its value, edited in a line edit that takes only values of
// the object's data type. OK writes every row's value into the caller's
// list; Cancel leaves it alone. The list keeps its length: the caller keeps
// it at one value per state. Built on the heap; deletes itself when closed.
class CustomStateDlg : public QDialog
{
    Q_OBJECT
public:
    // `values` is the caller's list; `dataTypeName` the display name of the
    // values' data type (Utility::GetDataTypeName).
    CustomStateDlg(QStringList* values, const QString& dataTypeName, QWidget* parent = nullptr);
    ~CustomStateDlg() override;

public Q_SLOTS:
    void accept() override;

private:
    void FillTable();

    Ui::CustomStateDlg* ui;
    QStringList* m_Values;
    QString m_DataTypeName;
};
