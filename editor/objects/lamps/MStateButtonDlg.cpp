/*
 * Edits a multi-state button through the working data that Data() returns. The constructor loads
 * the widgets from that data and only then connects the signals, so loading triggers none of this
 * dialog's own slots. While it is open, the slots keep dependent widgets in step: the mode decides
 * whether the constant shows, the data type limits it, and a ticked same-address box makes the
 * monitor address follow the write address. Check tests the entries, and WriteOwn copies the
 * remaining widget values into the data.
 */
#include "lamps/MStateButtonDlg.h"

#include "MyDoubleValidator.h"
#include "Utility.h"
#include "ui_mstatebuttondlg.h"

#include <QButtonGroup>
#include <QComboBox>

MStateButtonDlg::MStateButtonDlg(const MStateButton* object, QWidget* parent)
    : MultiStateDialog(object, parent)
    , ui(new Ui::MStateButtonDlg)
{
    ui->setupUi(this);
    SetUpFrame();
    MStateButtonData& d = Data();
    UseStatePages(ui->states);
    UseConditions(&d.conditions, &d.minPressTime);

    auto* trigger = new QButtonGroup(this);
    trigger->addButton(ui->rdoBtnPress, 0);
    trigger->addButton(ui->rdoBtnRelease, 1);
    ui->cbStateSwMode->addItems(
        {tr("键盘输入"), tr("输入常数"), tr("递加"), tr("递减"), tr("循环递加"), tr("循环递减")});

    ui->cbStateSwMode->setCurrentIndex(d.switchMode);
    // The mode's signal is not connected yet, so the dependent widgets are set by hand here. The
    // same holds for the read address fields and the confirmation time below.
    ShowSwitchMode(d.switchMode);
    (d.actOnPress ? ui->rdoBtnPress : ui->rdoBtnRelease)->setChecked(true);
    LoadAddressFields();
    ui->ckbIsWRSameAddr->setChecked(d.readSameAsWrite);
    ui->editReadAddr->setEnabled(!d.readSameAsWrite);
    ui->btnReadAddr->setEnabled(!d.readSameAsWrite);
    ui->ckbNeedConfirm->setChecked(d.needConfirm);
    ui->spinAutoCloseTime->setValue(d.confirmTimeout);
    EnableConfirmTime(d.needConfirm);
    FinishStates();
    // The constant is stored signed but edited unsigned: a stored -1 shows as 4294967295, and
    // WriteOwn turns that text back into -1.
    ui->spinWriteConstant->setText(QString::number(quint32(d.writeConstant)));
    // Needs the text set just above, since it also lowers a constant that is too large for the
    // type.
    BoundConstant();

    // Connected after loading, because ticking the same-address box above would otherwise already
    // run CopyWriteToMonitor and report a change.
    connect(ui->cbStateSwMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MStateButtonDlg::cbStateSwModeIndexChanged);
    connect(ui->cbDataType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MStateButtonDlg::cbDataTypeIndexChanged);
    connect(ui->btnWriteAddr, &QPushButton::clicked, this, &MStateButtonDlg::btnWriteAddrClicked);
    connect(ui->ckbIsWRSameAddr, &QCheckBox::stateChanged, this, &MStateButtonDlg::ckbIsWRSameAddrStateChanged);
    connect(ui->editWriteAddr, &QLineEdit::textChanged, this, &MStateButtonDlg::editWriteAddrTextChanged);
    FollowTypedAddresses();
    connect(ui->btnReadAddr, &QPushButton::clicked, this, &MStateButtonDlg::btnReadAddrClicked);
    connect(ui->ckbNeedConfirm, &QCheckBox::stateChanged, this, &MStateButtonDlg::ckbNeedConfirmStateChanged);
}

MStateButtonDlg::~MStateButtonDlg()
{
    // Frees only the struct of pointers; the widgets themselves are children of the dialog and go
    // with it.
    delete ui;
}

// Takes the combo box index as the mode, so the order of the items added in the constructor must
// match the values of the mode enum.
void MStateButtonDlg::ShowSwitchMode(int mode)
{
    ui->lbWriteConstant->setVisible(mode == MStateButtonData::WriteConstant);
    ui->spinWriteConstant->setVisible(mode == MStateButtonData::WriteConstant);
    // Only a keyboard entry can stand for a power of two or a custom value.
    ui->rdoStateNumPower2->setEnabled(mode == MStateButtonData::KeyboardInput);
    ui->rdoCustomState->setEnabled(mode == MStateButtonData::KeyboardInput);
}

void MStateButtonDlg::cbStateSwModeIndexChanged(int index)
{
    ShowSwitchMode(index);
    // Choosing keyboard input preselects the release trigger, but the press button stays enabled
    // and can still be chosen afterwards.
    if (index == MStateButtonData::KeyboardInput)
        ui->rdoBtnRelease->setChecked(true);
}

void MStateButtonDlg::BoundConstant()
{
    // The line edit owns the validator it is given.
    MyDoubleValidator* validator = Utility::GetValidator(ui->cbDataType->currentText());
    if (!validator)
        return;
    validator->setParent(ui->spinWriteConstant);
    ui->spinWriteConstant->setValidator(validator);
    bool number = false;
    const double value = ui->spinWriteConstant->text().toDouble(&number);
    // A new validator does not alter text already entered, so a larger value is cut here: with a
    // top of 65535, 70000 becomes 65535. The 'f' format with no decimals keeps 4294967295 from
    // being written as 4.29497e+09.
    if (number && value > validator->top())
        ui->spinWriteConstant->setText(QString::number(validator->top(), 'f', 0));
}

void MStateButtonDlg::cbDataTypeIndexChanged(int)
{
    BoundConstant();
}

void MStateButtonDlg::CopyWriteToMonitor()
{
    ui->editReadAddr->setText(ui->editWriteAddr->text());
    // Assigned after the text, so the monitor record ends as a full copy of the write address
    // whatever the text change did to it.
    Data().readAddr = Data().writeAddr;
    Changed();
}

void MStateButtonDlg::btnWriteAddrClicked()
{
    // The picker runs first; the monitor address follows only if it reports success and the box is
    // ticked.
    if (PickAddressFor(ui->editWriteAddr) && ui->ckbIsWRSameAddr->isChecked())
        CopyWriteToMonitor();
}

void MStateButtonDlg::ckbIsWRSameAddrStateChanged(int state)
{
    const bool same = state != Qt::Unchecked;
    if (same)
        CopyWriteToMonitor();
    // Unticking only unlocks the field, which keeps the address copied last.
    ui->editReadAddr->setEnabled(!same);
    ui->btnReadAddr->setEnabled(!same);
}

void MStateButtonDlg::editWriteAddrTextChanged(const QString& text)
{
    // the monitor field's text follows, and with it its record
    if (ui->ckbIsWRSameAddr->isChecked())
        ui->editReadAddr->setText(text);
}

void MStateButtonDlg::btnReadAddrClicked()
{
    PickAddressFor(ui->editReadAddr);
}

void MStateButtonDlg::EnableConfirmTime(bool on)
{
    ui->lbAutoClose->setEnabled(on);
    ui->lbAutoCloseUnit->setEnabled(on);
    ui->spinAutoCloseTime->setEnabled(on);
}

void MStateButtonDlg::ckbNeedConfirmStateChanged(int state)
{
    EnableConfirmTime(state != Qt::Unchecked);
}

// ---- OK ----

void MStateButtonDlg::ReadChoices(MStateButtonData& data) const
{
    data.dataType = Values()->ChosenType();
    data.readSameAsWrite = ui->ckbIsWRSameAddr->isChecked();
}

QString MStateButtonDlg::FieldName(const AddressRow<MStateButtonData>& row) const
{
    // the watched word is named as this dialog's own label reads
    if (qstrcmp(row.field, "editReadAddr") == 0)
        return tr("监视地址");
    return MultiStateDialog::FieldName(row);
}

bool MStateButtonDlg::Check(QString* failure)
{
    // The first check that fails ends the chain, so the later ones neither run nor touch
    // `failure`.
    return CheckAddressFields(failure) && CheckConditionAddresses(failure) && CheckNotificationValue(failure)
           && CheckStates(failure);
}

void MStateButtonDlg::WriteOwn()
{
    MStateButtonData& d = Data();
    // Must come first, as the test below relies on the readSameAsWrite just taken from the check
    // box.
    ReadChoices(d);
    // A watched word that is the written one takes it in every field.
    if (d.readSameAsWrite)
        d.readAddr = d.writeAddr;
    // A combo box without a selection has index -1, which would be stored as 255 without the qMax.
    d.switchMode = quint8(qMax(0, ui->cbStateSwMode->currentIndex()));
    d.writeConstant = qint32(ui->spinWriteConstant->text().toUInt());
    d.actOnPress = ui->rdoBtnPress->isChecked();
    d.needConfirm = ui->ckbNeedConfirm->isChecked();
    d.confirmTimeout = quint8(ui->spinAutoCloseTime->value());
}
