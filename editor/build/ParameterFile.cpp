// The panel's Parameter file: the system words that seed the panel's
// settings registers, the users, the screens and their switching by PLC
// registers, the panel settings, and the sample buffers of the charts.
#include "ParameterFile.h"

#include "COMParam.h"
#include "ClockSync.h"
#include "CommConnect.h"
#include "DataTypes.h"
#include "EditorGlobals.h"
#include "ExtendCommParam.h"
#include "HConnect.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "HMIStatus.h"
#include "MultiLang.h"
#include "PLCControl.h"
#include "PanelFile.h"
#include "PanelFormat.h"
#include "ProjectScreens.h"
#include "RecordContext.h"
#include "StcUser.h"
#include "Utility.h"
#include "Utility1.h"
#include "UtilityHMI.h"

#include <QDataStream>

namespace ParameterFileRecords {

// The baud rates the panel's port settings offer, by index; any other rate
// is sent as 9600.
qint16 BaudIndex(int baudRate)
{
    static const int rates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    for (int i = 0; i < 8; ++i)
        if (rates[i] == baudRate)
            return qint16(i);
    return 3;
}

// Fields 6 to 9 of a port block; the whole block of the Ethernet connection.
void WriteLinkWords(QDataStream& s, const ExtendCommParam& link)
{
    s << qint16(link.blockGap) << link.timeout << link.delay << qint16(link.retries);
}

// A serial port's block, written whether the connection is enabled or not.
void WritePortBlock(QDataStream& s, const HConnect& port, const RecordContext& context)
{
    const COMParam& com = *port.comParam;
    const qint16 parity = com.parity == 3 ? 1 : (com.parity == 2 ? 2 : 0);
    s << qint16(Utility1::GetComPortNo(port.port, com.serialType)) << BaudIndex(com.baudRate) << parity
      << qint16(com.stopBits == 2 ? 1 : 0) << qint16(com.dataBits == 8 ? 1 : 0);
    WriteLinkWords(s, *port.extendParam);
    if (context.TargetAtLeast(105))
        s << qint16(port.extendParam->hmiStation);
}

void WriteSystemWords(QDataStream& s, const HMI& hmi, const RecordContext& context)
{
    const HMIStart& start = hmi.hmiConfig->hmiStart;
    s << qint16(start.screenSaver ? start.screenSaverTime : 0) << qint16(start.touchSound ? 1 : 0)
      << qint16(hmi.hmiConfig->hmiAlarm.alarmSound ? 1 : 0) << qint16(0) << qint16(0) << qint16(0);
    const QList<HConnect*>& connects = hmi.commConnect->connects;
    WritePortBlock(s, *connects.at(1), context);
    WritePortBlock(s, *connects.at(2), context);
    WriteLinkWords(s, *connects.at(3)->extendParam);
}

StcUser PanelUser(const StcUserPsw& user)
{
    StcUser panel;
    panel.enabled = user.enabled != 0;
    if (!panel.enabled)
        return panel;
    for (int grade = 0; grade < 8; ++grade)
        if (user.grades[grade])
            panel.rights = qint8(panel.rights | (1 << grade));
    panel.name = user.name;
    panel.password = user.password;
    return panel;
}

void WriteUsers(QDataStream& s, const HMI& hmi, const RecordContext& context)
{
    const HMIUserPsw& users = hmi.hmiConfig->hmiUserPsw;
    s << users.defaultUser << (users.masterPswOn ? users.masterPassword : QString());
    // Panels from V104 on take all eight users, each with its enabled flag;
    // older panels only the enabled ones.
    QList<StcUser> records;
    for (const StcUserPsw& user : users.users)
        if (user.enabled || context.TargetAtLeast(104))
            records.append(PanelUser(user));
    s << qint32(records.size());
    for (const StcUser& user : records) {
        if (context.TargetAtLeast(104))
            s << user;
        else
            s << StcUserV103(user);
    }
    if (context.TargetAtLeast(107))
        s << users.timedLogout << users.logoutTime;

    const HMIStatus& status = *hmi.hmiStatus;
    const PLCControl& control = *hmi.plcControl;
    s << qint8(Utility::PackFlags(status.enCurUserGrade, control.ctrlCurGrade, false));
    if (status.enCurUserGrade)
        s << context.Triple(DataType_UInt16, 10, status.addrCurUserGrade);
    if (control.ctrlCurGrade)
        s << context.Triple(DataType_UInt16, 10, control.addrCtrlCurGrade);
}

void WriteWordSwitching(QDataStream& s, const QList<StcWordSwFrame>& list, const RecordContext& context)
{
    if (context.TargetAtLeast(104)) {
        s << qint8(list.size());
        for (const StcWordSwFrame& entry : list)
            s << context.Triple(DataType_UInt16, 10, entry.addr) << entry.autoReset << entry.switchType;
        return;
    }
    // Older panels switch by one word only: the list's first entry.
    const StcWordSwFrame& first = list.first();
    s << context.Triple(DataType_UInt16, 10, first.addr);
    if (context.TargetAtLeast(103))
        s << first.autoReset;
}

void WriteBitSwitching(QDataStream& s, const QList<StcBitSwFrame>& list, const RecordContext& context)
{
    s << qint8(list.size());
    for (const StcBitSwFrame& entry : list) {
        s << context.Triple(DataType_Bool, 10, entry.addr) << entry.condition << qint8(entry.frameIndex)
          << entry.autoReset;
        if (context.TargetAtLeast(104))
            s << entry.switchType;
    }
}

// The panel takes the numbers of pop-up and system windows from one byte
// each: a larger number would reach it wrapped, leave the windows past it
// out of reach and put the communication file's lists of each window out of
// step, so that the panel would start on its error page.
constexpr int MaxWindows = 255;

bool WindowCountsFit(HMI& hmi, const RecordContext& context)
{
    ProjectScreens* screens = ProjectScreens::Instance();
    const int windows = screens->ScreenNumbers(hmi, ProjectScreens::PopupWindows).size();
    const int systemWindows =
        context.TargetAtLeast(105) ? screens->ScreenNumbers(hmi, ProjectScreens::SystemWindows).size() : 0;
    if (windows > MaxWindows)
        context.Warn(HMI::tr("窗口有 %1 个，超过 %2 个，无法正常编译。").arg(windows).arg(MaxWindows));
    if (systemWindows > MaxWindows)
        context.Warn(HMI::tr("系统窗口有 %1 个，超过 %2 个，无法正常编译。").arg(systemWindows).arg(MaxWindows));
    return windows <= MaxWindows && systemWindows <= MaxWindows;
}

void WriteScreens(QDataStream& s, HMI& hmi, const RecordContext& context)
{
    ProjectScreens* screens = ProjectScreens::Instance();
    s << qint8(screens->ScreenNumbers(hmi, ProjectScreens::PopupWindows).size());
    if (context.TargetAtLeast(105))
        s << qint8(screens->ScreenNumbers(hmi, ProjectScreens::SystemWindows).size());
    s << qint16(screens->ScreenNumbers(hmi, ProjectScreens::Frames).size());

    // The project keeps frame positions in a signed byte with -1 for none:
    // the panel takes them as positions 0..254.
    const auto position = [](qint8 stored) { return stored == -1 ? qint16(-1) : qint16(quint8(stored)); };
    const HMIStart& start = hmi.hmiConfig->hmiStart;
    s << position(start.startFrame) << qint16(start.screenSaver ? position(start.screenSaverFrame) : 0)
      << start.screenSaver;

    const HMIStatus& status = *hmi.hmiStatus;
    const PLCControl& control = *hmi.plcControl;
    // A panel before V104 switches by the list's first word; with an empty
    // list there is nothing to switch by, and the switching stays off.
    const bool wordSwitching =
        control.wordSwFrame && (context.TargetAtLeast(104) || !control.wordSwFrameList.isEmpty());
    const bool bitSwitching = control.bitSwFrame && context.TargetAtLeast(103);
    s << qint8(Utility::PackFlags(status.enCurFrameID, wordSwitching, bitSwitching));
    if (status.enCurFrameID)
        s << context.Triple(DataType_UInt16, 10, status.addrCurFrameID);
    if (wordSwitching)
        WriteWordSwitching(s, control.wordSwFrameList, context);
    if (bitSwitching)
        WriteBitSwitching(s, control.bitSwFrameList, context);
}

// The clock record: the write direction when the panel writes its time to
// the PLC, else the read direction.
void WriteClockRecord(QDataStream& s, const ClockSync& clock, const RecordContext& context)
{
    const bool reads = !clock.writeTime;
    const StcAddr& timeAddr = reads ? clock.readAddr : clock.writeAddr;
    const StcClockSyncMode& mode = reads ? clock.readMode : clock.writeMode;
    s << reads << mode.triggerMode << qint8(mode.interval) << context.Triple(DataType_Bcd16, 10, timeAddr);
    if (mode.triggerMode)
        s << context.Triple(DataType_Bool, 10, mode.triggerAddr);
}

void WritePanelSettings(QDataStream& s, const HMI& hmi, const RecordContext& context)
{
    const HMIStart& start = hmi.hmiConfig->hmiStart;
    s << qint8(hmi.hmiParam->orientation) << start.defaultLanguage << qint8(hmi.multiLang->count);
    if (context.TargetAtLeast(104))
        s << QString(g_CurLang == QLatin1String("English") ? "English" : "Chinese");

    const HMIStatus& status = *hmi.hmiStatus;
    s << status.enCurLang;
    if (status.enCurLang)
        s << context.Triple(DataType_UInt16, 10, status.addrCurLang);

    s << start.flashPeriod;
    const ClockSync& clock = *hmi.clockSync;
    const bool clockOn = clock.writeTime || clock.readTime;
    s << clockOn;
    if (clockOn)
        WriteClockRecord(s, clock, context);

    const HMIAlarm& alarm = hmi.hmiConfig->hmiAlarm;
    s << alarm.flashOnAlarm << alarm.alarmBgColor;
    if (context.TargetAtLeast(104))
        s << start.systemMenu << start.systemMenuPressTime;
    if (context.TargetAtLeast(105)) {
        const HMIStorage& storage = hmi.hmiConfig->hmiStorage;
        s << (storage.dataOnUsb == 1) << storage.dataFileName << (storage.alarmsOnUsb == 1)
          << storage.alarmFileName;
    }
}

} // namespace ParameterFileRecords

bool ParameterFile::Write(HMI& hmi, const RecordContext& context)
{
    using namespace ParameterFileRecords;
    const QString path = hmi.GetParamDir(context.target) + QStringLiteral("/Parameter");
    if (!WindowCountsFit(hmi, context))
        return false;
    return PanelFile::Write(path, HMI::tr("警告"), HMI::tr("不能打开文件 %1: \n%2"), [&](QDataStream& s) {
        WriteSystemWords(s, hmi, context);
        WriteUsers(s, hmi, context);
        WriteScreens(s, hmi, context);
        WritePanelSettings(s, hmi, context);
        if (!WriteTrendCharts(hmi, s, context) || !WriteXYTrendCharts(hmi, s, context))
            return false;
        if (context.TargetAtLeast(105) && !WriteBarBuffers(hmi, s, context))
            return false;
        s << qint8(PanelFormat::EndMarker);
        return true;
    });
}
