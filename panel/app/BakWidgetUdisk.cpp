// The host window's USB-stick watcher: the system marks a mounted stick in
// the U-disk folder; the panel then offers the stick's update packages, or
// says whether the stick can be used at all.
#include "BakWidget.h"

#include "AlarmEvent.h"

#include "HsDataSpl.h"
#include "ProcessRunner.h"
#include "PublicFnc.h"
#include "UDiskWidget.h"
#include "UdiskWaringMsg.h"
#include "Utility.h"

#include <QEvent>
#include <QFile>
#include <QTimer>

void BakWidget::slotUdiskHandle()
{
    if (QFile::exists(Utility::s_UdiskFilePath))
        UdiskArrived();
    else
        UdiskRemoved();
}

void BakWidget::UdiskArrived()
{
    // Mounting again changes the folder: no notice of our own making.
    m_UdiskWatcher->removePath(Utility::s_UdiskCheckPath);
    MountExFatStick();

    const QString stick = Utility::SystemPath(QStringLiteral("/mnt/usb"));
    QStringList packages;
    PublicFnc::FindLocalFileFromPath(stick, QStringLiteral("*.uq"), packages);
    const bool usable = Utility::CheckPathIsAvailable(stick);
    if (!g_PublicFnc.GetUDiskMsgState() && (!usable || packages.isEmpty())) {
        g_PublicFnc.SetUDiskMsgState(true);
        m_UdiskMessage = new UdiskWaringMsg(usable ? UdiskWaringMsg::Recognised : UdiskWaringMsg::Unsupported, this);
        m_UdiskMessage->show();
    }
    m_UdiskWatcher->addPath(Utility::s_UdiskCheckPath);
    CopyStoresToStick();

    // The window is made only for packages to offer: a stick without any
    // leaves no hidden window behind. A stick put in again brings the
    // window to the front, wherever it stood.
    if (!packages.isEmpty()) {
        if (!m_UdiskWindow) {
            m_UdiskWindow = new UDiskWidget(this);
            connect(this, &BakWidget::signalSwitchFrame, m_UdiskWindow, &UDiskWidget::slotSetWindowTop);
        }
        m_UdiskWindow->SetPackages(packages);
        m_UdiskWindow->move((width() - m_UdiskWindow->width()) / 2, (height() - m_UdiskWindow->height()) / 2);
        g_PublicFnc.SetUDiskWidgetState(true);
        m_UdiskWindow->slotSetWindowTop();
    }
    PublicFnc::TouchBell();
}

bool BakWidget::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The update request painted the window and put it on the screen.
    if (event->type() == QEvent::UpdateRequest && m_StickCopyDue && !m_StickCopyQueued) {
        m_StickCopyQueued = true;
        QTimer::singleShot(0, this, &BakWidget::CopyStoresAtStart);
    }
    return handled;
}

void BakWidget::CopyStoresAtStart()
{
    if (m_StickCopyDue && QFile::exists(Utility::s_UdiskFilePath))
        CopyStoresToStick();
    else if (m_Sampler)
        // the stick went before the first frame: the one put in next gets
        // its full copy when it comes
        m_Sampler->SetFullCopyDue(false);
    m_StickCopyDue = false;
}

void BakWidget::CopyStoresToStick()
{
    m_StickCopyDue = false;
    // The history's copy runs beside the screen, which a large history
    // would hold up for long; the rows sampled meanwhile wait in the
    // sampler's buffers. The alarm history is bounded, and its copy is
    // one with the alarm scans that bring its rows up to date.
    if (m_Sampler && g_PublicFnc.GetIsHisDataStorage())
        m_Sampler->StartFullCopy();
    if (g_PublicFnc.GetIsHisAlarmStorage())
        g_AlarmEvent.SaveDataToUdisk(true);
}

void BakWidget::UdiskRemoved()
{
    if (m_Sampler)
        m_Sampler->StickRemoved();
    // closed, it deletes itself
    g_PublicFnc.SetUDiskWidgetState(false);
    if (m_UdiskWindow)
        m_UdiskWindow->close();
    m_UdiskWindow = nullptr;
    if (m_UdiskMessage && g_PublicFnc.GetUDiskMsgState()) {
        g_PublicFnc.SetUDiskMsgState(false);
        m_UdiskMessage->close();
    }
    m_UdiskMessage = nullptr;
}

void BakWidget::MountExFatStick()
{
    const QString disk = Utility::DevicePath(QStringLiteral("/dev/sda"));
    const QString partition = Utility::DevicePath(QStringLiteral("/dev/sda1"));
    const ProcessResult listing =
        ProcessRunner::Instance()->Run(QStringLiteral("fdisk"), {QStringLiteral("-l"), disk}, 30000);
    QByteArray output = listing.standardOutput;
    output.truncate(output.indexOf('\0') < 0 ? output.size() : output.indexOf('\0'));
    bool exFat = false;
    for (const QString& line : QString::fromLatin1(output).split(QLatin1Char('\n'))) {
        if (line.contains(partition) && line.contains(QLatin1String("NTFS/exFAT")))
            exFat = true;
    }
    if (!exFat)
        return;
    const QString stick = Utility::SystemPath(QStringLiteral("/mnt/usb"));
    ProcessRunner::Instance()->Run(QStringLiteral("umount"), {stick}, 30000);
    ProcessRunner::Instance()->Run(QStringLiteral("mount"),
                                   {QStringLiteral("-t"), QStringLiteral("exfat"), QStringLiteral("-o"),
                                    QStringLiteral("codepage=936,iocharset=cp936"), partition, stick},
                                   30000);
}

bool BakWidget::HideUdiskWindow()
{
    if (!m_UdiskWindow || !g_PublicFnc.GetUDiskWidgetState() || m_UdiskWindow->isHidden())
        return false;
    m_UdiskWindow->hide();
    return true;
}

void BakWidget::RaiseUdiskWindow(bool wasHidden)
{
    if (wasHidden && m_UdiskWindow && g_PublicFnc.GetUDiskWidgetState())
        Q_EMIT signalSwitchFrame();
}
