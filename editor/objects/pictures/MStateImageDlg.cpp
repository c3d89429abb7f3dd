/*
 * Shows the state type, data type, monitor address and interval of a multi-state picture and puts
 * the edits into Data(). A change of state type or a picked address goes there at once, while the
 * data type and interval stay in their widgets until WriteOwn. ShowStateType fits the rows and the
 * state limit to the type, for the constructor as well as for a click.
 */
#include "pictures/MStateImageDlg.h"

#include "AddressFields.h"
#include "common/FlashingRows.h"
#include "DataTypes.h"
#include "Utility.h"
#include "Utility1.h"
#include "ui_mstateimagedlg.h"

#include <QButtonGroup>

MStateImageDlg::MStateImageDlg(const MStateImage* object, QWidget* parent)
    : MultiStateDialog(object, parent)
    , ui(new Ui::MStateImageDlg)
    , m_StateType(new QButtonGroup(this))
{
    ui->setupUi(this);
    SetUpFrame("TextImage");
    MStateImageData& d = Data();
    MultiStatePages::Options pictures;
    pictures.faces = false;
    pictures.texts = false;
    pictures.maxStates = MStateImageData::MaxStates;
    ui->states->Use(pictures);
    UseStatePages(ui->states, {tr("不闪烁"), tr("控件显隐")}, false);
    // its own wording of the display bit's refusal
    UseConditions(&d.conditions, nullptr, ConditionsPage::DefaultLabelsShowingBitAs(tr("显示选项卡-控制位地址")));

    m_StateType->addButton(ui->rdoBitState, MStateImageData::BitState);
    m_StateType->addButton(ui->rdoWordState, MStateImageData::WordState);
    m_StateType->addButton(ui->rdoAutoState, MStateImageData::TimedStates);
    // The group has buttons for 0, 1 and 2 only. Another stored type is shown as the bit type, so
    // button(type) finds a button.
    const int type = d.BitForm() ? int(MStateImageData::BitState) : int(d.stateType);
    m_StateType->button(type)->setChecked(true);
    // Must run before the search below, because it fills the data type list, and after
    // UseStatePages, because it sets the limit on Pages().
    ShowStateType(type);
    const int shown = ui->cbDataType->findText(Utility::GetDataTypeName(d.dataType));
    if (shown >= 0)
        ui->cbDataType->setCurrentIndex(shown);
    AddressFields::Show(ui->editReadAddr, d.readAddr);
    ui->spinTimeInterval->setValue(d.timeInterval);
    FinishStates();
    if (type == MStateImageData::TimedStates)
        Pages()->Flashing()->hide();

    connect(m_StateType, &QButtonGroup::idClicked, this, &MStateImageDlg::btngpStateTypeClicked);
    connect(ui->btnReadAddr, &QPushButton::clicked, this, &MStateImageDlg::btnReadAddrClicked);
}

MStateImageDlg::~MStateImageDlg()
{
    // The form struct is no QObject, so no parent deletes it; the button group is a child of the
    // dialog.
    delete ui;
}

void MStateImageDlg::ShowStateType(int type)
{
    ui->cbDataType->clear();
    if (type == MStateImageData::BitState)
        ui->cbDataType->addItem(tr("布尔"));
    else if (type == MStateImageData::WordState)
        ui->cbDataType->addItems({tr("16位正整数"), tr("32位正整数")});
    const bool timed = type == MStateImageData::TimedStates;
    DialogKit::SetVisible({ui->lbDataType, ui->cbDataType, ui->lbReadAddr, ui->editReadAddr, ui->btnReadAddr},
                          !timed);
    DialogKit::SetVisible({ui->lbTimeInterval, ui->spinTimeInterval, ui->lbIntervalUnit}, timed);
    Pages()->SetMaxStates(type == MStateImageData::BitState ? 2 : MStateImageData::MaxStates);
}

void MStateImageDlg::btngpStateTypeClicked(int id)
{
    MStateImageData& d = Data();
    // A bit address does not serve as a word address or the reverse, so the typed one is dropped
    // and the word flag follows the new type.
    ui->editReadAddr->clear();
    d.readAddr.wordFlag = id == MStateImageData::WordState;
    // The bit type lowers the count to 2, which removes the states above.
    ShowStateType(id);
    FlashingRows* flashing = Pages()->Flashing();
    if (id == MStateImageData::TimedStates) {
        // The timed form sends no flashing, so its settings are cleared. Switching back to another
        // type does not restore them.
        for (FaceFlashing& f : d.flashings) {
            f.mode = 0;
            f.bitUsed = false;
        }
    }
    // Loaded after the count and the modes have changed, so that the rows show the new values.
    flashing->Load(true);
    flashing->setVisible(id != MStateImageData::TimedStates);
    d.stateType = quint8(id);
    Changed();
}

void MStateImageDlg::btnReadAddrClicked()
{
    if (AddressFields::Pick(this, &Data().readAddr, ui->editReadAddr))
        Changed();
    setFocus();
}

bool MStateImageDlg::Check(QString* failure)
{
    MStateImageData& d = Data();
    const int type = m_StateType->checkedId();
    if (type == MStateImageData::BitState) {
        if (!AddressFields::Parse(false, ui->editReadAddr, d.readAddr, tr("监视地址"), failure))
            return false;
    } else if (type == MStateImageData::WordState) {
        // The whole value must lie in the register range.
        const QList<ushort> types{ushort(qMax(0, ui->cbDataType->currentIndex()))};
        // The list index stands for the data type here, so it depends on the item order in
        // ShowStateType; no selection (-1) counts as 0.
        if (!AddressFields::Parse(true, ui->editReadAddr, d.readAddr, tr("监视地址"), failure, &types))
            return false;
    }
    // Reached by the timed type too, whose address field is hidden.
    Utility1::ClearHiddenAddr(ui->editReadAddr, d.readAddr);
    // The states are checked only once the condition addresses have passed.
    return CheckConditionAddresses(failure) && CheckStates(failure);
}

void MStateImageDlg::WriteOwn()
{
    MStateImageData& d = Data();
    // The timed type's empty list gives no data type (255).
    d.dataType = quint8(Utility::GetDataType(ui->cbDataType->currentText()));
    d.timeInterval = qint16(ui->spinTimeInterval->value());
}
