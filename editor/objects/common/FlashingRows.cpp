/*
 * Edits the flashing mode of the bound FaceFlashing and the bit that may control it. The slots
 * write the mode, the flag and a picked address at once, while typed address text reaches the
 * record in CheckFlashing. Throughout, mode 0 forces the bit to be unused and hides its widgets.
 */
#include "common/FlashingRows.h"

#include "AddressFields.h"
#include "common/FaceFlashing.h"
#include "common/PropertyDialogKit.h"
#include "Utility1.h"
#include "ui_flashingrows.h"

#include <QSignalBlocker>

FlashingRows::FlashingRows(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FlashingRows)
{
    ui->setupUi(this);
}

FlashingRows::~FlashingRows()
{
    delete ui;
}

void FlashingRows::Prepare(const QStringList& modes, bool showEmptyAddress)
{
    ui->cbFlashingState->addItems(modes);
    // Kept for the Load() without arguments, which passes it on as addressAlways.
    m_ShowEmptyAddress = showEmptyAddress;
}

void FlashingRows::Bind(FaceFlashing* flashing)
{
    m_Flashing = flashing;
}

void FlashingRows::Load(bool addressAlways)
{
    // Both blockers are needed on a reload: the mode's slot would overwrite bitUsed from the check
    // box's old state before the box is set from the record.
    const QSignalBlocker blockMode(ui->cbFlashingState);
    const QSignalBlocker blockUsed(ui->ckbEnControlFlashing);
    ui->cbFlashingState->setCurrentIndex(m_Flashing->mode);
    ui->ckbEnControlFlashing->setChecked(m_Flashing->bitUsed);
    AddressFields::Show(ui->editControlFlashingAddr, m_Flashing->bit, addressAlways);
    ShowBitRows(m_Flashing->mode, m_Flashing->bitUsed);
}

void FlashingRows::Connect()
{
    connect(ui->cbFlashingState, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FlashingRows::slotFlashingStateChanged);
    connect(ui->ckbEnControlFlashing, &QCheckBox::toggled, this, &FlashingRows::slotEnControlFlashingStateChanged);
    connect(ui->btnControlFlashingAddr, &QPushButton::clicked, this,
            &FlashingRows::slotBtnControlFlashingAddrChanged);
}

bool FlashingRows::CheckFlashing(QString* failure, const QString& label)
{
    // No selection (-1) counts as mode 0 instead of wrapping to 255.
    m_Flashing->mode = quint8(qMax(0, ui->cbFlashingState->currentIndex()));
    // With mode 0 the flag is false even if the box is checked, so the address is not parsed.
    m_Flashing->bitUsed = m_Flashing->mode != 0 && ui->ckbEnControlFlashing->isChecked();
    if (m_Flashing->bitUsed
        && !AddressFields::Parse(m_Flashing->bit.wordFlag, ui->editControlFlashingAddr, m_Flashing->bit,
                                          label.isEmpty() ? tr("位控制闪烁地址") : label, failure))
        return false;
    Utility1::ClearHiddenAddr(ui->editControlFlashingAddr, m_Flashing->bit);
    return true;
}

QComboBox* FlashingRows::ModeCombo() const
{
    return ui->cbFlashingState;
}

QLineEdit* FlashingRows::AddressEdit() const
{
    return ui->editControlFlashingAddr;
}

void FlashingRows::ShowBitRows(int mode, bool used)
{
    // Two stages: mode 0 hides everything, mode 2 with an unused bit shows just the check box, and
    // mode 2 with a used bit shows the address field and button too.
    ui->ckbEnControlFlashing->setVisible(mode != 0);
    ui->editControlFlashingAddr->setVisible(mode != 0 && used);
    ui->btnControlFlashingAddr->setVisible(mode != 0 && used);
}

void FlashingRows::slotFlashingStateChanged(int mode)
{
    if (mode < 0)
        return;
    m_Flashing->mode = quint8(mode);
    // Going to mode 0 drops the flag, and the box is unchecked below to match. Returning to
    // another mode therefore starts with the bit unused.
    m_Flashing->bitUsed = mode != 0 && ui->ckbEnControlFlashing->isChecked();
    {
        // Keeps the box's own slot from running, so one mode change emits changed once.
        const QSignalBlocker block(ui->ckbEnControlFlashing);
        ui->ckbEnControlFlashing->setChecked(m_Flashing->bitUsed);
    }
    ShowBitRows(mode, m_Flashing->bitUsed);
    emit changed();
}

void FlashingRows::slotEnControlFlashingStateChanged(bool on)
{
    m_Flashing->bitUsed = on;
    // The mode needs no test here, since the box is hidden while it is 0.
    ui->editControlFlashingAddr->setVisible(on);
    ui->btnControlFlashingAddr->setVisible(on);
    emit changed();
}

void FlashingRows::slotBtnControlFlashingAddrChanged()
{
    if (AddressFields::Pick(window(), &m_Flashing->bit, ui->editControlFlashingAddr))
        emit changed();
}
