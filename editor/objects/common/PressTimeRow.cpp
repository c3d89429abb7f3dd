/*
 * Wraps one input widget that holds the press time as a plain count of units, narrowed to a byte
 * when read.
 */
#include "common/PressTimeRow.h"

#include "ui_presstimerow.h"

PressTimeRow::PressTimeRow(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PressTimeRow)
{
    ui->setupUi(this);
}

PressTimeRow::~PressTimeRow()
{
    delete ui;
}

void PressTimeRow::Load(int units)
{
    ui->cbMinimumPressTime->setValue(units);
}

quint8 PressTimeRow::Value() const
{
    return quint8(ui->cbMinimumPressTime->value());
}
