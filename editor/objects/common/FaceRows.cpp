#include "FaceRows.h"

#include "FaceFlashing.h"
#include "HButton.h"
#include "PropertyDialogKit.h"
#include "ShapeDlg.h"
#include "StateFace.h"
#include "UiService.h"
#include "Utility.h"
#include "Utility1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

FaceRows::FaceRows(QDialog* dialog, HButton* preview, const QStringList& flashingModes)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_Preview(preview)
{
    m_ShapeBtn = PropertyDialogKit::Need<QPushButton>(dialog, "btnShape");
    m_BorderBtn = PropertyDialogKit::Need<QPushButton>(dialog, "btnBorderColor");
    m_BgBtn = PropertyDialogKit::Need<QPushButton>(dialog, "btnBgColor");
    m_FgBtn = PropertyDialogKit::Need<QPushButton>(dialog, "btnBgStyleColor");
    m_BgStyle = PropertyDialogKit::Need<QComboBox>(dialog, "cbBgStyle");
    m_FlashMode = PropertyDialogKit::Need<QComboBox>(dialog, "cbFlashingState");
    m_FlashUsed = PropertyDialogKit::Need<QCheckBox>(dialog, "ckbEnControlFlashing");
    m_FlashAddr = PropertyDialogKit::Need<QLineEdit>(dialog, "editControlFlashingAddr");
    m_FlashAddrBtn = PropertyDialogKit::Need<QPushButton>(dialog, "btnControlFlashingAddr");

    Utility::InitBrushCombo(m_BgStyle);
    m_FlashMode->addItems(flashingModes);
}

void FaceRows::Bind(StateFace* face, FaceFlashing* flashing, QBrush* background)
{
    m_Face = face;
    m_Flashing = flashing;
    m_Background = background;
}

QBrush FaceRows::Background() const
{
    return m_Background ? *m_Background : m_Preview->GetBrush();
}

void FaceRows::SetBackgroundColour(const QColor& colour)
{
    if (m_Background) {
        m_Background->setColor(colour);
    } else {
        QBrush brush = m_Preview->GetBrush();
        brush.setColor(colour);
        m_Preview->SetBrush(brush);
    }
}

void FaceRows::Load(bool flashingAddrAlways)
{
    const QSignalBlocker blockStyle(m_BgStyle);
    const QSignalBlocker blockMode(m_FlashMode);
    const QSignalBlocker blockUsed(m_FlashUsed);
    Utility::SetBtnColor(m_BorderBtn, m_Face->borderBrush.color());
    Utility::SetBtnColor(m_BgBtn, Background().color());
    Utility::SetBtnColor(m_FgBtn, m_Face->fgColor);
    m_BgStyle->setCurrentIndex(m_Face->bgStyle);
    m_FlashMode->setCurrentIndex(m_Flashing->mode);
    m_FlashUsed->setChecked(m_Flashing->bitUsed);
    PropertyDialogKit::ShowAddr(m_FlashAddr, m_Flashing->bit, flashingAddrAlways);
    ShowFlashingRows(m_Flashing->mode, m_Flashing->bitUsed);
}

void FaceRows::Connect()
{
    connect(m_ShapeBtn, &QPushButton::clicked, this, &FaceRows::btnShapeClicked);
    connect(m_BorderBtn, &QPushButton::clicked, this, &FaceRows::btnBorderColorClicked);
    connect(m_BgBtn, &QPushButton::clicked, this, &FaceRows::btnBgColorClicked);
    connect(m_FgBtn, &QPushButton::clicked, this, &FaceRows::btnBgStyleColorClicked);
    connect(m_BgStyle, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FaceRows::cbBgStyleIndexChanged);
    connect(m_FlashMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FaceRows::slotFlashingStateChanged);
    connect(m_FlashUsed, &QCheckBox::toggled, this, &FaceRows::slotEnControlFlashingStateChanged);
    connect(m_FlashAddrBtn, &QPushButton::clicked, this, &FaceRows::slotBtnControlFlashingAddrChanged);
}

bool FaceRows::CheckFlashing(QString* failure, const QString& label)
{
    m_Flashing->mode = quint8(qMax(0, m_FlashMode->currentIndex()));
    m_Flashing->bitUsed = m_Flashing->mode != 0 && m_FlashUsed->isChecked();
    if (m_Flashing->bitUsed
        && !PropertyDialogKit::ParseField(m_Flashing->bit.wordFlag, m_FlashAddr, m_Flashing->bit,
                                          label.isEmpty() ? tr("位控制闪烁地址") : label, failure))
        return false;
    Utility1::ClearHiddenAddr(m_FlashAddr, m_Flashing->bit);
    return true;
}

void FaceRows::ShowFlashingRows(int mode, bool used)
{
    m_FlashUsed->setVisible(mode != 0);
    m_FlashAddr->setVisible(mode != 0 && used);
    m_FlashAddrBtn->setVisible(mode != 0 && used);
}

void FaceRows::Changed()
{
    m_Preview->update();
    emit changed();
}

void FaceRows::btnShapeClicked()
{
    // The picker stores the clicked style through the pointer and closes
    // (deleting itself); the style byte lives here until then.
    quint8 style = m_Preview->GetFaceStyle();
    UiService::Instance()->Exec(new ShapeDlg(&style, m_Dialog));
    m_Preview->SetFaceStyle(style);
    Changed();
}

void FaceRows::btnBorderColorClicked()
{
    QColor colour;
    if (!PropertyDialogKit::PickColour(m_Dialog, m_BorderBtn, &colour))
        return;
    m_Face->borderBrush.setColor(colour);
    Changed();
}

void FaceRows::btnBgColorClicked()
{
    QColor colour;
    if (!PropertyDialogKit::PickColour(m_Dialog, m_BgBtn, &colour))
        return;
    SetBackgroundColour(colour);
    Changed();
}

void FaceRows::btnBgStyleColorClicked()
{
    QColor colour;
    if (!PropertyDialogKit::PickColour(m_Dialog, m_FgBtn, &colour))
        return;
    m_Face->fgColor = colour;
    Changed();
}

void FaceRows::cbBgStyleIndexChanged(int index)
{
    if (index < 0)
        return;
    m_Face->bgStyle = quint8(index);
    Changed();
}

void FaceRows::slotFlashingStateChanged(int mode)
{
    if (mode < 0)
        return;
    m_Flashing->mode = quint8(mode);
    m_Flashing->bitUsed = mode != 0 && m_FlashUsed->isChecked();
    {
        const QSignalBlocker block(m_FlashUsed);
        m_FlashUsed->setChecked(m_Flashing->bitUsed);
    }
    ShowFlashingRows(mode, m_Flashing->bitUsed);
    Changed();
}

void FaceRows::slotEnControlFlashingStateChanged(bool on)
{
    m_Flashing->bitUsed = on;
    m_FlashAddr->setVisible(on);
    m_FlashAddrBtn->setVisible(on);
    Changed();
}

void FaceRows::slotBtnControlFlashingAddrChanged()
{
    PropertyDialogKit::PickAddress(m_Dialog, &m_Flashing->bit, m_FlashAddr);
}
