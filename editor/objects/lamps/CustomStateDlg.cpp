/*
 * Shows the caller's values in a table and writes them back on OK. The rows are made once, in list
 * order, so a row's index is also its state number and its place in the list; nothing here adds or
 * removes rows later.
 */
#include "lamps/CustomStateDlg.h"

#include "LineEditDelegate.h"
#include "common/PropertyDialogKit.h"
#include "Utility.h"
#include "ui_customstatedlg.h"

#include <QHeaderView>
#include <QPushButton>

CustomStateDlg::CustomStateDlg(QStringList* values, const QString& dataTypeName, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CustomStateDlg)
    , m_Values(values)
    , m_DataTypeName(dataTypeName)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    DialogKit::SetWindowFlags(this);
    FillTable();
}

CustomStateDlg::~CustomStateDlg()
{
    delete ui;
}

void CustomStateDlg::FillTable()
{
    QTableWidget* table = ui->tableCustomState;
    for (int i = 0; i < m_Values->size(); ++i) {
        table->insertRow(i);
        auto* number = new QTableWidgetItem(QString::number(i));
        number->setTextAlignment(Qt::AlignCenter);
        // The state number is fixed; clearing the flag leaves the value column as the editable
        // one.
        number->setFlags(number->flags() & ~Qt::ItemIsEditable);
        table->setItem(i, 0, number);
        auto* value = new QTableWidgetItem(m_Values->at(i));
        value->setTextAlignment(Qt::AlignCenter);
        table->setItem(i, 1, value);
    }
    // A table view does not take ownership of its delegate, so the dialog is its parent and
    // deletes it.
    table->setItemDelegateForColumn(1, new LineEditDelegate(m_DataTypeName, this));
    table->setColumnWidth(0, 80);
    table->setColumnWidth(1, 120);
    table->horizontalHeader()->setStretchLastSection(true);
    DialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &CustomStateDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &CustomStateDlg::reject);
}

void CustomStateDlg::accept()
{
    // Bounded by both the list and the table, so a difference in length cannot index past either.
    // The values are stored before the base accept closes the dialog, which then deletes itself.
    for (int i = 0; i < m_Values->size() && i < ui->tableCustomState->rowCount(); ++i)
        (*m_Values)[i] = ui->tableCustomState->item(i, 1)->text();
    QDialog::accept();
}
