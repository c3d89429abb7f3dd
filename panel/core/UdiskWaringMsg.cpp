/*
 * Builds a non-modal message box whose text depends on the kind and the panel's language, and
 * clears the shared U-disk message state when Ok is clicked.
 */
#include "UdiskWaringMsg.h"

#include "BoxButtons.h"
#include "PublicFnc.h"
#include "Utility.h"

#include <QPushButton>

UdiskWaringMsg::UdiskWaringMsg(quint16 kind, QWidget* parent)
    : QMessageBox(parent)
{
    QFont font = Utility::GetFontSontiOrSimSun();
    font.setPixelSize(25);
    setFont(font);
    // The box deletes itself once closed, so it must be created with new and not used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setIcon(QMessageBox::Information);
    setModal(false);
    QPushButton* ok = addButton(QMessageBox::Ok);
    ok->setFixedSize(100, 50);
    connect(ok, &QPushButton::clicked, this, &UdiskWaringMsg::slotClickedOk);
    setFixedSize(300, 150);
    const bool english = BoxButtons::English();
    BoxButtons::Name(this, english);
    // Any kind but 1 gets the success text, so 0 or 3 would show it as well.
    if (kind == Unsupported) {
        setWindowTitle(english ? QStringLiteral("Warning") : QStringLiteral("提示"));
        setText(english ? QStringLiteral("The Udisk is not a supported exFAT or FAT32 format!")
                        : QStringLiteral("U盘不是可支持的exFAT或FAT32格式!"));
    } else {
        setWindowTitle(english ? QStringLiteral("prompt") : QStringLiteral("提示"));
        setText(english ? QStringLiteral("The Udisk recognized successfully!") : QStringLiteral("U盘识别成功!"));
    }
}

void UdiskWaringMsg::slotClickedOk()
{
    g_PublicFnc.SetUDiskMsgState(false);
    close();
}
