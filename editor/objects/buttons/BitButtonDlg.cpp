/*
 * Moves a bit button's properties between Data() and the widgets of the form. The constructor
 * builds the pages, fills the widgets and connects this class's slots last, so that loading does
 * not set them off. While the dialog is open, the slots keep dependent widgets in step. The chosen
 * function and a copied monitor address go into Data() at once, whereas the other choices of this
 * page stay in the widgets until WriteOwn collects them. Check and CheckFieldText supply the
 * reasons for refusing the input.
 */
#include "buttons/BitButtonDlg.h"

#include "AddressFields.h"
#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/LanguageRow.h"
#include "common/PictureRows.h"
#include "common/TextLibraryRow.h"
#include "common/TextStyleRows.h"
#include "common/TwoStatePages.h"
#include "ui_bitbuttondlg.h"

#include <QButtonGroup>

namespace BitButtonDlgWords {

// The bit button's form words four captions of the shared rows its own way
// in the Chinese interface (its translation context's catalogue entries).
const struct
{
    const char* widget;
    // Source text only: QT_TRANSLATE_NOOP marks it for the catalogue, and the constructor's tr()
    // looks it up at run time. The context must therefore stay BitButtonDlg.
    const char* text;
} OwnCaptions[] = {
    {"btnShape", QT_TRANSLATE_NOOP("BitButtonDlg", "外 形")},
    {"lbLang", QT_TRANSLATE_NOOP("BitButtonDlg", "语言：")},
    {"lbState0Font", QT_TRANSLATE_NOOP("BitButtonDlg", "字体：")},
    {"lbState1Font", QT_TRANSLATE_NOOP("BitButtonDlg", "字体：")},
    {"lbState0ImgMargin", QT_TRANSLATE_NOOP("BitButtonDlg", "边 距：")},
    {"lbState1ImgMargin", QT_TRANSLATE_NOOP("BitButtonDlg", "边 距：")},
};

} // namespace BitButtonDlgWords

BitButtonDlg::BitButtonDlg(const BitButton* object, QWidget* parent)
    : TwoStateDialog(object, parent)
    , ui(new Ui::BitButtonDlg)
{
    ui->setupUi(this);
    SetUpFrame();
    BitButtonData& d = Data();
    // The captions stand in the order of the flashing modes: 0 none, 1 text, 2 whole face, 3
    // alternate states, 4 background switch.
    UseTwoStatePages({tr("不闪烁"), tr("文字显隐"), tr("控件显隐"), tr("开关交替"), tr("背景切换")});
    // After the state pages have named their widgets.
    for (const auto& caption : BitButtonDlgWords::OwnCaptions)
        DialogKit::Need<QWidget>(this, caption.widget)->setProperty("text", tr(caption.text));
    UseConditions(&d.conditions, &d.minPressTime);
    // The flashing mode is one per state, not per language.
    connect(ui->language, &LanguageRow::languageChanged, this,
            [this](int lang) { ui->flashing->ModeCombo()->setEnabled(lang == 0); });

    // SetUpOwn has to come before LoadOwn, which looks up the function's radio button in the group
    // created there.
    SetUpOwn();
    LoadOwn();
    Finish();
    ConnectOwn();
}

BitButtonDlg::~BitButtonDlg()
{
    // The form object is no QObject, so no parent deletes it; the widgets it points to belong to
    // the dialog.
    delete ui;
}

void BitButtonDlg::SetUpOwn()
{
    // The button ids are the BitButton::Function values, so an id can be stored as the function
    // and a stored function finds its button: 2 gives the jog button.
    m_FuncGroup = new QButtonGroup(this);
    m_FuncGroup->addButton(ui->rdoSetBit, BitButton::SetBit);
    m_FuncGroup->addButton(ui->rdoResetBit, BitButton::ResetBit);
    m_FuncGroup->addButton(ui->rdoJog, BitButton::Jog);
    m_FuncGroup->addButton(ui->rdoSwitch, BitButton::Alternate);
    // Stays chosen when LoadOwn finds no button for the stored function, that is for a value above
    // 3.
    ui->rdoSwitch->setChecked(true);
    // The item index equals jogState: 0 for a bit that is 0 while held, 1 for a bit that is 1.
    ui->cbJogState->addItems({tr("按下时为0"), tr("按下时为1")});
    ui->cbJogState->hide();
    // A group of its own keeps press and release exclusive between themselves, independent of the
    // function buttons.
    auto* trigger = new QButtonGroup(this);
    trigger->addButton(ui->rdoBtnPress, 0);
    trigger->addButton(ui->rdoBtnRelease, 1);
    // The offsets are kept with the object but are not edited here.
    for (QWidget* w : {static_cast<QWidget*>(ui->ckbWOffsetAddr), static_cast<QWidget*>(ui->editWOffsetAddr),
                       static_cast<QWidget*>(ui->btnWOffsetAddr), static_cast<QWidget*>(ui->ckbROffsetAddr),
                       static_cast<QWidget*>(ui->editROffsetAddr), static_cast<QWidget*>(ui->btnROffsetAddr)})
        w->hide();
}

void BitButtonDlg::EnableConfirmTime(bool on)
{
    // Only the enabling changes; the number of seconds stays in the spin box.
    ui->lbAutoClose->setEnabled(on);
    ui->lbAutoCloseUnit->setEnabled(on);
    ui->spinAutoCloseTime->setEnabled(on);
}

void BitButtonDlg::LoadOwn()
{
    BitButtonData& b = Data();
    States()->Load();

    if (QAbstractButton* function = m_FuncGroup->button(b.function))
        function->setChecked(true);
    const bool jog = ui->rdoJog->isChecked();
    if (jog) {
        // A jog button acts on press whatever was stored.
        ui->rdoBtnPress->setEnabled(false);
        ui->rdoBtnRelease->setEnabled(false);
        b.actOnPress = true;
        Changed();
    }
    (b.actOnPress ? ui->rdoBtnPress : ui->rdoBtnRelease)->setChecked(true);
    ui->cbJogState->setCurrentIndex(b.jogState ? 1 : 0);
    ui->cbJogState->setVisible(jog);

    LoadAddressFields();
    // Loaded although hidden, because WriteOwn reads both offset boxes back; without this, OK
    // would clear the stored flags.
    ui->ckbWOffsetAddr->setChecked(b.useWriteOffset);
    AddressFields::Show(ui->editWOffsetAddr, b.writeOffsetAddr);
    ui->ckbEnableRead->setChecked(b.monitor);
    ui->ckbIsWRSameAddr->setChecked(b.monitorSameAsWrite);
    for (QWidget* w : {static_cast<QWidget*>(ui->ckbIsWRSameAddr), static_cast<QWidget*>(ui->lbReadAddr),
                       static_cast<QWidget*>(ui->editReadAddr), static_cast<QWidget*>(ui->btnReadAddr)})
        w->setVisible(b.monitor);
    ui->editReadAddr->setEnabled(!b.monitorSameAsWrite);
    ui->btnReadAddr->setEnabled(!b.monitorSameAsWrite);
    ui->ckbROffsetAddr->setChecked(b.useMonitorOffset);
    AddressFields::Show(ui->editROffsetAddr, b.monitorOffsetAddr);

    ui->ckbNeedConfirm->setChecked(b.needConfirm);
    ui->ckbNeedConfirm->setEnabled(!jog);
    EnableConfirmTime(b.needConfirm);
    ui->spinAutoCloseTime->setValue(b.confirmTimeout);
}

void BitButtonDlg::ConnectOwn()
{
    States()->Connect();
    // idClicked reports clicks only, so a setChecked from code does not run the slot.
    connect(m_FuncGroup, &QButtonGroup::idClicked, this, &BitButtonDlg::btngpFuncClicked);
    connect(ui->btnWriteAddr, &QPushButton::clicked, this, &BitButtonDlg::btnWriteAddrClicked);
    // textChanged also fires for setText, so a write address filled in by code is mirrored like a
    // typed one.
    connect(ui->editWriteAddr, &QLineEdit::textChanged, this, &BitButtonDlg::editWriteAddrTextChnaged);
    connect(ui->ckbEnableRead, &QCheckBox::stateChanged, this, &BitButtonDlg::ckbEnableReadStateChanged);
    connect(ui->ckbIsWRSameAddr, &QCheckBox::stateChanged, this, &BitButtonDlg::ckbIsWRSameAddrStateChanged);
    connect(ui->btnReadAddr, &QPushButton::clicked, this, &BitButtonDlg::btnReadAddrClicked);
    connect(ui->ckbNeedConfirm, &QCheckBox::stateChanged, this, &BitButtonDlg::ckbNeedConfirmStateChanged);
}

// ---- Function and addresses ----

void BitButtonDlg::btngpFuncClicked(int id)
{
    // First restores the state of a function that may confirm; the jog branch below then takes it
    // back.
    ui->ckbNeedConfirm->setEnabled(true);
    EnableConfirmTime(ui->ckbNeedConfirm->isChecked());
    Data().function = quint8(id);
    Changed();
    ui->cbJogState->setVisible(id == BitButton::Jog);
    if (id == BitButton::Jog) {
        // A jog button acts while held, so it neither confirms nor waits for the release.
        ui->ckbNeedConfirm->setChecked(false);
        ui->ckbNeedConfirm->setEnabled(false);
        EnableConfirmTime(false);
        ui->rdoBtnPress->setEnabled(false);
        ui->rdoBtnRelease->setEnabled(false);
        // Checking works on a disabled button too. Changing from jog to another function later
        // leaves press chosen and the confirmation off; the earlier choices do not return.
        ui->rdoBtnPress->setChecked(true);
    } else {
        ui->rdoBtnPress->setEnabled(true);
        ui->rdoBtnRelease->setEnabled(true);
    }
}

void BitButtonDlg::ckbNeedConfirmStateChanged(int state)
{
    EnableConfirmTime(state != Qt::Unchecked);
}

void BitButtonDlg::CopyWriteToMonitor()
{
    // Text and record are both copied, since changing the field's text alone leaves monitorAddr as
    // it was.
    ui->editReadAddr->setText(ui->editWriteAddr->text());
    Data().monitorAddr = Data().writeAddr;
    Changed();
}

void BitButtonDlg::btnWriteAddrClicked()
{
    // The text has already followed through textChanged; the copy is needed for the record.
    if (PickAddressFor(ui->editWriteAddr) && ui->ckbIsWRSameAddr->isChecked())
        CopyWriteToMonitor();
}

void BitButtonDlg::editWriteAddrTextChnaged(const QString& text)
{
    // Only the text: the records are settled at OK.
    if (ui->ckbIsWRSameAddr->isChecked())
        ui->editReadAddr->setText(text);
}

void BitButtonDlg::ckbEnableReadStateChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    for (QWidget* w : {static_cast<QWidget*>(ui->ckbIsWRSameAddr), static_cast<QWidget*>(ui->lbReadAddr),
                       static_cast<QWidget*>(ui->editReadAddr), static_cast<QWidget*>(ui->btnReadAddr)})
        w->setVisible(on);
    // Brings the field up to date when monitoring is switched on again while the addresses are
    // shared.
    if (on && ui->ckbIsWRSameAddr->isChecked())
        CopyWriteToMonitor();
}

void BitButtonDlg::ckbIsWRSameAddrStateChanged(int state)
{
    const bool same = state != Qt::Unchecked;
    if (same)
        CopyWriteToMonitor();
    // After unticking, the field keeps the copied write address as the starting point for editing.
    ui->editReadAddr->setEnabled(!same);
    ui->btnReadAddr->setEnabled(!same);
}

void BitButtonDlg::btnReadAddrClicked()
{
    PickAddressFor(ui->editReadAddr);
}

// ---- OK ----

void BitButtonDlg::ReadChoices(BitButtonData& data) const
{
    // Neither check box slot stores these two flags, so Data() holds the loaded values until this
    // runs.
    data.monitor = ui->ckbEnableRead->isChecked();
    data.monitorSameAsWrite = ui->ckbIsWRSameAddr->isChecked();
}

bool BitButtonDlg::CheckFieldText(const AddressRow<BitButtonData>& row, QLineEdit* edit, QString* failure)
{
    // An empty monitor field is refused in words of its own, whether or not
    // it stands for the write address.
    if (row.slot == BitButton::MonitorSlot && ui->ckbEnableRead->isChecked() && edit->text().isEmpty()) {
        *failure = tr("监视地址输入格式错误!");
        return false;
    }
    // Other rows pass here, as does an empty monitor field while monitoring is off.
    return true;
}

bool BitButtonDlg::Check(QString* failure)
{
    // The offset addresses are neither shown nor editable here, so OK
    // neither refuses nor clears them: they stay as loaded.
    return CheckAddressFields(failure) && CheckConditionAddresses(failure) && CheckNotificationValue(failure)
           && ui->flashing->CheckFlashing(failure);
}

void BitButtonDlg::WriteOwn()
{
    BitButtonData& b = Data();
    // Must precede the test below, which relies on the flags as they are ticked now.
    ReadChoices(b);
    // A monitor that is the write address takes it in every field.
    if (b.monitor && b.monitorSameAsWrite)
        b.monitorAddr = b.writeAddr;
    // Read for every function: the hidden list still holds the loaded value, so jogState survives
    // in a button that does not jog.
    b.jogState = ui->cbJogState->currentIndex() == 1;
    b.useWriteOffset = ui->ckbWOffsetAddr->isChecked();
    b.useMonitorOffset = ui->ckbROffsetAddr->isChecked();
    b.needConfirm = ui->ckbNeedConfirm->isChecked();
    // The field is one byte, so the spin box range must stay within 0 to 255; 300 would be stored
    // as 44.
    b.confirmTimeout = quint8(ui->spinAutoCloseTime->value());
    // A partly checked box counts as on.
    b.allTransparent = ui->ckbAllStateSetTsp->checkState() != Qt::Unchecked;
    b.actOnPress = ui->rdoBtnPress->isChecked();
}
