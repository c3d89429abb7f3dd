#include "BakWidget.h"

#include "AlarmEvent.h"
#include "BarsBuff.h"
#include "ComDataFile.h"
#include "ComThread.h"
#include "CtrlAddr.h"
#include "DataSave.h"
#include "ErrorMemu.h"
#include "Frame.h"
#include "GraphBuff.h"
#include "HsDataSpl.h"
#include "LogVarEvent.h"
#include "MacroLibrary.h"
#include "MacroThread.h"
#include "ModbusSlaveThread.h"
#include "PanelFormat.h"
#include "ParamFile.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "RefreshDemand.h"
#include "RegisterMemory.h"
#include "RuntimeRegisterServices.h"
#include "RuntimeVersion.h"
#include "TimerThread.h"
#include "UserDefinedThread.h"
#include "UserRight.h"
#include "Utility.h"
#include "WinControl.h"

#include <QCalendar>
#include <QDir>
#include <QFile>
#include <QThread>

namespace BakWidgetWake {
// The window whose refresh tick the register and demand wakers wake.
BakWidget* s_Owner = nullptr;
} // namespace BakWidgetWake

BakWidget::BakWidget(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    m_Services.host = this;
    // A window opening, or the finger leaving the screen, cancels a long
    // press on the frame shown. One connection for the run, made before
    // any screen's, calls the frame first as the frame's own connection
    // did: each frame connected and disconnected one otherwise.
    connect(this, &BakWidget::signalOpenDialog, this, [this] {
        if (m_Frame)
            m_Frame->slotMouseRelease();
    });
    m_InitDone = StartUp();
}

BakWidget::~BakWidget()
{
    // No change, in any thread, may wake a window that goes; a window that
    // started after this one keeps its wakers.
    if (BakWidgetWake::s_Owner == this) {
        BakWidgetWake::s_Owner = nullptr;
        SetRegisterWaker(nullptr);
        RefreshDemand::SetWaker(nullptr);
    }
    // The macro thread ends before the library goes; the frame and the other
    // children go with the widget.
    delete m_MacroThread;
    m_MacroThread = nullptr;
    for (ComThread*& channel : m_Channels) {
        delete channel;
        channel = nullptr;
    }
    for (UserDefinedThread*& protocol : m_UserProtocols) {
        delete protocol;
        protocol = nullptr;
    }
    for (ModbusSlaveThread*& slave : m_Slaves) {
        delete slave;
        slave = nullptr;
    }
    if (m_TimerQThread) {
        m_TimerQThread->quit();
        m_TimerQThread->wait();
        delete m_TimerQThread;
    }
    if (m_ComDataRead)
        AllocComWord(0);
}

bool BakWidget::VersionAccepted(const QString& text)
{
    bool number = false;
    const int installed = text.mid(1, 3).toInt(&number);
    return text.size() > 3 && number && installed >= RuntimeVersion::Number;
}

bool BakWidget::StartUpFailed(quint16 code)
{
    new ErrorMemu(code, 0, this);
    return false;
}

bool BakWidget::StartUp()
{
    // Qt builds its default calendar at the first date formatted and makes
    // it known before it is whole: two threads formatting their first dates
    // at once (the stick copy and the alarm export at start) had one call
    // into a calendar still being built, which ended the program. It is
    // built here, before this window starts any thread.
    const QCalendar gregorian;
    Q_UNUSED(gregorian)
    WatchPaths();

    QFile version(Utility::s_QNTouchVersion);
    if (!version.open(QIODevice::ReadOnly) || !VersionAccepted(QString::fromUtf8(version.readAll())))
        return StartUpFailed(ErrorMemu::VersionTooLow);
    version.close();

    RuntimeRegisterServices::Install();
    m_ComDataRead = false;
    m_AllPolled = false;
    ClearLocalWords();
    // The recipe memory, the logs and the history keep their databases in
    // this folder; an emulator starts on a folder of its own that has none.
    QDir().mkpath(Utility::s_DataBasePath);

    if (!ReadParameterFile())
        return StartUpFailed(ErrorMemu::SystemParameter);
    if (!g_Recipe.Init())
        return StartUpFailed(ErrorMemu::RecipeParameter);
    if (!g_LogVarEvent.Init())
        return StartUpFailed(ErrorMemu::OperationLogParameter);
    if (!g_AlarmEvent.Init())
        return StartUpFailed(ErrorMemu::AlarmParameter);
    m_Sampler = new HsDataSpl(this);
    m_Services.history = m_Sampler;
    if (!m_Sampler->Init())
        return StartUpFailed(ErrorMemu::HistoryParameter);
    // A stick left in while the panel was off holds the copy as it stood
    // at the cut: the rows committed last never reached it, and the alarms
    // then open ended only in the database (just now). It gets the whole
    // copy again, as a stick put in now would; the folder's watcher sees no
    // change for it. A large store takes a second or more to copy: the
    // first frame is shown first.
    m_StickCopyDue = QFile::exists(Utility::s_UdiskFilePath);
    m_Sampler->SetFullCopyDue(m_StickCopyDue);

    m_Library.reset(new MacroLibrary(MacroLibrary::DefaultPath()));
    if (!m_Library->IsLoaded()) {
        qWarning().noquote() << "macro library:" << m_Library->Error();
        return StartUpFailed(ErrorMemu::MacroLibrary);
    }
    if (!ReadComData())
        return StartUpFailed(ErrorMemu::CommunicationParameter);

    m_MacroThread = new MacroThread(*m_Library, this);
    m_MacroThread->SwitchPage(MacroThread::GlobalStart, 0);
    if (NewFrame()) {
        m_MacroThread->start(QThread::InheritPriority);
        StartTimers();
    }
    return true;
}

void BakWidget::WatchPaths()
{
    if (QFile::exists(Utility::s_PressureFilePath)) {
        m_PressureWatcher = new QFileSystemWatcher(this);
        m_PressureWatcher->addPath(Utility::s_PressureFilePath);
        connect(m_PressureWatcher, &QFileSystemWatcher::fileChanged, this, &BakWidget::slotPressureHandle);
    }

    // The shutdown marker's folder is fixed; it follows no setting.
    const QString system = Utility::SystemPath(QStringLiteral("/usr/param/System"));
    QDir().mkpath(system);
    QFile::remove(system + QStringLiteral("/shutdown"));
    m_SystemWatcher = new QFileSystemWatcher(this);
    m_SystemWatcher->addPath(system);
    connect(m_SystemWatcher, &QFileSystemWatcher::directoryChanged, this, &BakWidget::slotSystemRebootHandle);

    QDir().mkpath(Utility::s_UdiskCheckPath);
    m_UdiskWatcher = new QFileSystemWatcher(this);
    m_UdiskWatcher->addPath(Utility::s_UdiskCheckPath);
    connect(m_UdiskWatcher, &QFileSystemWatcher::directoryChanged, this, &BakWidget::slotUdiskHandle);
}

bool BakWidget::ReadParameterSections(QDataStream& stream)
{
    // Each reader takes its section; only the end byte decides.
    g_DataSave.Init(stream);
    g_UserRight.Init(stream);
    g_WinControl.Init(stream);
    g_PublicFnc.Init(stream);
    g_GraphBuff.Clear();
    g_GraphBuff.Init(stream, GraphBuff::RealTimeCurve);
    g_GraphBuff.Init(stream, GraphBuff::XYTrend);
    g_BarsBuff.Init(stream);
    return ParamFile::ReadEnd(stream);
}

bool BakWidget::ReadParameterFile()
{
    return ParamFile::Read(QStringLiteral("Parameter"), &BakWidget::ReadParameterSections);
}

bool BakWidget::ReadComData()
{
    return ParamFile::Read(QStringLiteral("ComData"), [this](QDataStream& stream) {
        m_ComDataRead = true;
        StcComDataHead head;
        ComDataFile::ReadHead(stream, head);
        g_PublicFnc.SetComRange(head.byteRanges);
        GetSiemensRange();
        AllocComWord(head.imageWords);
        g_CtrlAddr.Init(stream);
        InitTimerThread();
        m_UsedChannels.clear();
        const bool sound = ReadChannelSlots(stream);
        if (!m_UsedChannels.isEmpty())
            m_BannerChannel = m_UsedChannels.first();
        return sound;
    });
}

bool BakWidget::ReadChannelSlots(QDataStream& stream)
{
    bool sound = stream.status() == QDataStream::Ok;
    for (quint8 slot = 0; slot < ChannelSlots; ++slot) {
        qint8 marker = 0;
        stream >> marker;
        if (stream.status() != QDataStream::Ok)
            return false;
        switch (quint8(marker)) {
        case PanelFormat::ObjectMarker:
            if (slot < MasterSlots) {
                if (CreateMasterChannel(slot, stream))
                    m_UsedChannels.append(slot);
            } else {
                const quint8 port = quint8(slot - MasterSlots);
                m_UserProtocols[port] = new UserDefinedThread(port, stream, *m_Library);
                m_UsedChannels.append(quint8(slot - 1));
            }
            break;
        case PanelFormat::SlaveSlotMarker:
            if (slot < 2) {
                m_Slaves[slot] = new ModbusSlaveThread(slot, stream);
                m_UsedChannels.append(slot);
            }
            break;
        case PanelFormat::EmptySlotMarker:
            break;
        default:
            sound = false;
            break;
        }
    }
    return sound;
}

bool BakWidget::CreateMasterChannel(quint8 slot, QDataStream& stream)
{
    const StcComChannel block =
        ComDataFile::ReadChannel(stream, slot, g_WinControl.GetMaxFrame(), g_WinControl.GetMaxDialog());
    m_Channels[slot] = new ComThread(slot, block);
    return true;
}

void BakWidget::StartTimers()
{
    m_Timer20ms = startTimer(20, Qt::PreciseTimer);
    m_Timer100ms = startTimer(100, Qt::CoarseTimer);
    m_Timer5ms = startTimer(5, Qt::PreciseTimer);
    // A register may change in any thread: the waker only posts the wake.
    BakWidgetWake::s_Owner = this;
    SetRegisterWaker([this] { QMetaObject::invokeMethod(this, [this] { WakeRefresh(true); }, Qt::QueuedConnection); });
    RefreshDemand::SetWaker([this] { WakeRefresh(false); });
    if (g_PublicFnc.UsFAlarm())
        m_Timer300ms = startTimer(300, Qt::CoarseTimer);
    m_Timer1s = startTimer(1000, Qt::CoarseTimer);
}

bool BakWidget::TimersRunning() const
{
    return m_Timer20ms || m_Timer100ms || m_Timer5ms || m_Timer300ms || m_Timer1s || m_TimerSecond;
}
