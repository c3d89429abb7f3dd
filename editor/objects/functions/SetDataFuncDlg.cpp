/*
 * Loads a step's fields into the widgets and copies them back on OK. The register is edited in
 * m_Address, a copy taken in the constructor, so the picker and the parser can change it while the
 * step keeps its old one. The data type's index ties the parts together: it selects the validator
 * of the constant, the register check and the way the constant is parsed.
 */
#include "functions/SetDataFuncDlg.h"

#include "AddressFields.h"
#include "DialogKit.h"
#include "functions/StcMultiFunc.h"
#include "MyDoubleValidator.h"
#include "Utility.h"
#include "ValueText.h"
#include "ui_setdatafuncdlg.h"

#include <QButtonGroup>

SetDataFuncDlg::SetDataFuncDlg(StcMultiFunc* step, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::SetDataFuncDlg)
    , m_Step(step)
    , m_Address(step->address)
{
    ui->setupUi(this);
    DialogKit::SetWindowFlags(this);
    // The entry's position is the data type's code.
    ui->cbDataType->addItems({tr("16位正整数"), tr("32位正整数"), tr("16位整数"), tr("32位整数"), tr("16位BCD正整数"),
                              tr("32位BCD正整数"), tr("32位浮点数")});
    DialogKit::SetButtonTexts(ui->BtnBox);
    auto* trigger = new QButtonGroup(this);
    trigger->addButton(ui->rdoBtnPress, 0);
    trigger->addButton(ui->rdoBtnRelease, 1);
    const bool writeData = step->kind == StcMultiFunc::WriteData;
    setWindowTitle(writeData ? tr("功能-写入数据") : tr("功能-用户输入"));
    DialogKit::SetVisible({ui->labSetData, ui->lineSetData}, writeData);
    if (writeData)
        ui->lineSetData->setText(step->value);
    ui->cbDataType->setCurrentIndex(step->dataType);
    ui->lineWriteAddr->setText(Utility::GetAddrText(step->address));
    // Installs the first validator by hand: the signal is connected further down, and choosing the
    // entry that is already current would emit nothing.
    cbDataTypeIndexChanged(step->dataType);
    (step->actOnPress ? ui->rdoBtnPress : ui->rdoBtnRelease)->setChecked(true);
    Utility::AdjustChildrenSize(this);

    connect(ui->cbDataType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SetDataFuncDlg::cbDataTypeIndexChanged);
    connect(ui->btnBitAddr, &QPushButton::clicked, this, &SetDataFuncDlg::btnBitAddrClick);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &SetDataFuncDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &SetDataFuncDlg::reject);
}

SetDataFuncDlg::~SetDataFuncDlg()
{
    delete ui;
}

void SetDataFuncDlg::cbDataTypeIndexChanged(int dataType)
{
    const QValidator* old = ui->lineSetData->validator();
    MyDoubleValidator* validator = Utility::GetValidator(Utility::GetDataTypeName(quint8(dataType)));
    if (validator)
        validator->setParent(ui->lineSetData);
    ui->lineSetData->setValidator(validator);
    // A line edit does not own its validator, so the previous one is deleted here, after its
    // replacement is in place. The parent test spares a validator that belongs to another object.
    if (old && old->parent() == ui->lineSetData)
        delete old;
}

void SetDataFuncDlg::btnBitAddrClick()
{
    AddressFields::Pick(this, &m_Address, ui->lineWriteAddr);
    setFocus(Qt::OtherFocusReason);
}

void SetDataFuncDlg::accept()
{
    // With no entry selected the index is -1, which becomes type 0, the 16-bit unsigned number.
    const int dataType = qMax(ui->cbDataType->currentIndex(), 0);
    const QList<ushort> types{ushort(dataType)};
    QString failure;
    if (!AddressFields::Parse(m_Address.wordFlag, ui->lineWriteAddr, m_Address, tr("地址"), &failure, &types)) {
        DialogKit::Warn(this, failure);
        return;
    }
    // The constant as the panel record will carry it: what passes here is
    // exactly what the panel writes.
    if (m_Step->kind == StcMultiFunc::WriteData) {
        const ValueText value = ValueText::Parse(ui->lineSetData->text(), quint8(dataType));
        if (!value.Ok()) {
            DialogKit::Warn(this, value.Refusal());
            return;
        }
    }
    // Reached with the checks passed, so a refusal above leaves the step unchanged and the dialog
    // open. A user-input step stores an empty value.
    m_Step->actOnPress = ui->rdoBtnPress->isChecked();
    m_Step->dataType = quint8(dataType);
    m_Step->value = m_Step->kind == StcMultiFunc::WriteData ? ui->lineSetData->text() : QString();
    m_Step->address = m_Address;
    QDialog::accept();
}
