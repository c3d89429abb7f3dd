/*
 * Fills the message display's property dialog from Data() and writes edits back there. The
 * constructor passes the page options to the state pages before those pages are put to use, then
 * shows the data type and the monitor address. The slots are connected only after FinishStates(),
 * so filling the combo box runs none of them. Later changes go through the slots into Data() and
 * are reported with Changed(); the typed address is parsed in Check().
 */
#include "messages/MessageDisplayDlg.h"

#include "AddressFields.h"
#include "Utility1.h"
#include "ui_messagedisplaydlg.h"

#include <QSpinBox>

MessageDisplayDlg::MessageDisplayDlg(const MessageDisplay* object, QWidget* parent)
    : MultiStateDialog(object, parent)
    , ui(new Ui::MessageDisplayDlg)
{
    ui->setupUi(this);
    SetUpFrame("TextImage");
    MessageDisplayData& d = Data();
    MultiStatePages::Options texts;
    texts.pictures = false;
    texts.styleAttributes = false;
    texts.scrolling = true;
    texts.styleEachLanguage = true;
    texts.maxStates = MessageDisplayData::MaxStates;
    ui->states->Use(texts);
    UseStatePages(ui->states, MultiStatePages::FlashingModes(), false);
    UseConditions(&d.conditions);

    // The items stand in the order of ReadType, so the index is the stored value: 0 Word16, 1
    // Word32, 2 Bit.
    ui->cbDataType->addItems({tr("16位正整数"), tr("32位正整数"), tr("位")});
    ui->cbDataType->setCurrentIndex(d.dataType);
    AddressFields::Show(ui->editReadAddr, d.readAddr);
    FinishStates();
    // A bit selects one of two states.
    DialogKit::Need<QSpinBox>(ui->states, "spinNumState")->setEnabled(d.dataType != MessageDisplayData::Bit);

    connect(ui->cbDataType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MessageDisplayDlg::cbDataTypeIndexChanged);
    connect(ui->btnReadAddr, &QPushButton::clicked, this, &MessageDisplayDlg::btnReadAddrClicked);
}

MessageDisplayDlg::~MessageDisplayDlg()
{
    delete ui;
}

void MessageDisplayDlg::cbDataTypeIndexChanged(int index)
{
    // A combo box without a current item reports -1, which the cast below would store as 255.
    if (index < 0)
        return;
    MessageDisplayData& d = Data();
    d.dataType = quint8(index);
    const bool bit = index == MessageDisplayData::Bit;
    // Check() parses the address field by this flag, so it has to follow the data type.
    d.readAddr.wordFlag = !bit;
    auto* count = DialogKit::Need<QSpinBox>(ui->states, "spinNumState");
    count->setEnabled(!bit);
    // Lowering the count removes the states above it.
    if (bit)
        count->setValue(2);
    Changed();
}

void MessageDisplayDlg::btnReadAddrClicked()
{
    if (AddressFields::Pick(this, &Data().readAddr, ui->editReadAddr))
        Changed();
    setFocus();
}

// Stops at the first failure: the address, then the condition, then the states.
bool MessageDisplayDlg::Check(QString* failure)
{
    MessageDisplayData& d = Data();
    // The parser's range check takes the size of a word value from the type.
    const QList<ushort> types{ushort(qMax(0, ui->cbDataType->currentIndex()))};
    if (!AddressFields::Parse(d.readAddr.wordFlag, ui->editReadAddr, d.readAddr, tr("监视地址"), failure, &types))
        return false;
    Utility1::ClearHiddenAddr(ui->editReadAddr, d.readAddr);
    return CheckConditionAddresses(failure) && CheckStates(failure);
}
