/*
 * Keeps the panel-wide state in one global object that two periodic calls drive. Init fills it
 * from the parameter stream and publishes the start values in system registers; from then on
 * Refresh100ms takes the language back from its register and turns the blink phase, while
 * Refresh1s writes the clock words and steps the run-time counters. The counters are loaded from
 * their database in Init, advance in memory and reach the file through SaveSysRunTime. Buzzer,
 * backlight and disk-use calls go straight to devices or outside programs. m_Mutex guards the
 * protocol names and the ranges and nothing else.
 */
#include "PublicFnc.h"

#include "ActiveAlarms.h"
#include "ProcessRunner.h"
#include "SpcData.h"
#include "StreamRead.h"
#include "Utility.h"

#include "RetainDatabase.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QVariant>
#include <cstring>

PublicFnc g_PublicFnc;

namespace PublicFncRunTime {
// The counters advance by 0.01 h every 36 seconds.
constexpr quint16 SecondsPerStep = 35;
} // namespace PublicFncRunTime

PublicFnc::PublicFnc() = default;
PublicFnc::~PublicFnc() = default;

// The statements follow the layout of the stream, so no read can be moved. The language register
// and the clock are in the stream only when the flag before them is set, and their constructors
// read them on the spot.
void PublicFnc::Init(QDataStream& stream)
{
    qint8 orientation = 0, language = 0, languageCount = 0, blinkPeriod = 0, pressTime = 0;
    QString interfaceLanguage;
    bool languageRegister = false;
    stream >> orientation >> language >> languageCount >> interfaceLanguage >> languageRegister;
    m_LanguageRegister.reset(languageRegister ? new HMIPar(stream) : nullptr);
    bool clock = false;
    stream >> blinkPeriod >> clock;
    m_Clock.reset(clock ? new ClockCon(stream) : nullptr);
    stream >> m_FlashOnAlarm;
    stream >> StreamRead::Checked(m_FlashColour);
    stream >> m_SystemMenu >> pressTime;
    stream >> m_HisDataToUdisk >> m_HisDataUdiskName >> m_HisAlarmToUdisk >> m_HisAlarmUdiskName;

    m_Orientation = orientation;
    // The bytes are read signed and cast back: a stored 200 arrives as -56 and becomes 200 again.
    m_Language = quint8(language);
    m_LanguageCount = quint8(languageCount);
    m_BlinkPeriod = quint8(blinkPeriod);
    m_BlinkPhase = true;
    m_BlinkCounter = 0;
    m_SystemMenuPressTime = quint8(pressTime);
    SpcData::Writer(SysReg::SystemLanguage, interfaceLanguage == QLatin1String("Chinese") ? 0 : 1);

    m_ThisRunTime = 0;
    m_SecondCounter = 0;
    GetSysRunTime(true, false);
    WriteRunTimeRegisters();
    // Refresh100ms copies this register into m_Language, so without the write the start language
    // would be lost at the first tick.
    SpcData::Writer(SysReg::ProjectLanguage, m_Language);
}

void PublicFnc::Refresh100ms()
{
    // The counter climbs to the period before the phase turns, so a period of 10 turns it at every
    // eleventh call, and 0 at every call.
    if (m_BlinkPeriod > m_BlinkCounter) {
        ++m_BlinkCounter;
    } else {
        m_BlinkCounter = 0;
        m_BlinkPhase = !m_BlinkPhase;
    }
    // The register is the master: SetLanguage writes only there, and m_Language follows here.
    m_Language = quint8(SpcData::Read(SysReg::ProjectLanguage));
    if (m_LanguageRegister)
        m_LanguageRegister->Writer(m_Language);
}

void PublicFnc::Refresh1s()
{
    QList<unsigned short> time;
    ClockCon::GetBCDTime(time);
    SpcData::ClockWriter(time);
    if (m_Clock)
        m_Clock->Run(time);
    // Incremented before the test: 35 calls pass, the 36th gives 36 > 35 and steps the counters by
    // 0.01 h.
    if (++m_SecondCounter > PublicFncRunTime::SecondsPerStep) {
        m_SecondCounter = 0;
        GetSysRunTime(false, false);
        WriteRunTimeRegisters();
    }
}

// m_AlarmSoundOn remembers what the device was last told, so the buzzer is written on a change
// only. Switching LW64012 off takes effect at the next call, even while alarms remain.
void PublicFnc::AlarmBell()
{
    if (SpcData::Read(SysReg::AlarmSound) == 1 && !ActiveAlarms::Current()->GetAlarmIdList().isEmpty()) {
        if (!m_AlarmSoundOn) {
            WriteBeep("0");
            m_AlarmSoundOn = true;
        }
    } else if (m_AlarmSoundOn) {
        WriteBeep("1");
        m_AlarmSoundOn = false;
    }
}

void PublicFnc::SetLanguage(quint8 language)
{
    if (language < m_LanguageCount)
        SpcData::Writer(SysReg::ProjectLanguage, language);
}

// The register can hold a number with no language behind it: with two languages, 5 gives 0.
quint8 PublicFnc::GetLanguage() const
{
    return m_Language < m_LanguageCount ? m_Language : 0;
}

QString PublicFnc::GetSysLanguage()
{
    return SpcData::Read(SysReg::SystemLanguage) != 0 ? QStringLiteral("English") : QStringLiteral("Chinese");
}

bool PublicFnc::ReFAlarm()
{
    if (m_FlashOnAlarm && !ActiveAlarms::Current()->GetAlarmIdList().isEmpty()) {
        m_FlashPhase = !m_FlashPhase;
        return true;
    }
    // No alarm and the phase off already: nothing to repaint. With the phase still on, one last
    // true clears the flash from the screen.
    if (!m_FlashPhase)
        return false;
    m_FlashPhase = false;
    return true;
}

void PublicFnc::WriteBeep(const char* command)
{
    QFile buzzer(Utility::DevicePath(QStringLiteral("/dev/buzzer")));
    // ExistingOnly keeps a panel without the device from getting a plain file in its place.
    if (buzzer.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        buzzer.write(command, 1);
}

void PublicFnc::TouchBell()
{
    WriteBeep("4");
}

void PublicFnc::SetBacklightOff()
{
    QFile brightness(Utility::SystemPath(QStringLiteral("/sys/class/backlight/pwm-backlight/brightness")));
    if (!brightness.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return;
    brightness.write("0", 1);
    m_BacklightOff = true;
}

bool PublicFnc::GetBacklight()
{
    const bool off = m_BacklightOff;
    m_BacklightOff = false;
    return off;
}

void PublicFnc::RestoreBacklight()
{
    QFile saved(Utility::s_BrightnessFilePath);
    QFile device(Utility::SystemPath(QStringLiteral("/sys/class/backlight/pwm-backlight/brightness")));
    // The device is opened only after the saved file; Append keeps WriteOnly from implying
    // truncation.
    if (saved.open(QIODevice::ReadOnly)
        && device.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Append))
        device.write(saved.readAll());
}

void PublicFnc::Restart()
{
    MyProcess(QStringLiteral("reboot"), {});
}

bool PublicFnc::GetCalibrate()
{
    const bool requested = m_Calibrate;
    m_Calibrate = false;
    return requested;
}

QSize PublicFnc::ScreenSize() const
{
    return m_ScreenType == QLatin1String("QN10100") ? QSize(1024, 600) : QSize(800, 480);
}

void PublicFnc::SetProcotolStr(unsigned char slot, const QString& name)
{
    if (slot >= ChannelSlots)
        return;
    QMutexLocker lock(&m_Mutex);
    m_Protocols[slot] = name;
}

QString PublicFnc::GetProtocol(unsigned char slot) const
{
    if (slot >= ChannelSlots)
        return QString();
    QMutexLocker lock(&m_Mutex);
    return m_Protocols[slot];
}

void PublicFnc::SetComRange(const QList<QList<quint16>>& ranges)
{
    QMutexLocker lock(&m_Mutex);
    m_ComRanges = ranges;
}

QList<QList<quint16>> PublicFnc::GetComRange() const
{
    QMutexLocker lock(&m_Mutex);
    return m_ComRanges;
}

void PublicFnc::MyProcess(const QString& program, const QStringList& arguments)
{
    ProcessRunner::Instance()->Run(program, arguments);
}

namespace PublicFncLocus {
QString Key(quint16 page, bool frame)
{
    return (frame ? QStringLiteral("frame") : QStringLiteral("dialog")) + QString::number(page);
}
} // namespace PublicFncLocus

// A new gain is appended, not put at the index object, so the objects of a page have to ask first
// in the order 0, 1, 2 for position and number to agree.
void PublicFnc::GetLocusGain(double& gain, quint16 page, quint16 object, bool frame)
{
    QList<double>& gains = m_LocusGains[PublicFncLocus::Key(page, frame)];
    if (object < gains.size())
        gain = gains.at(object);
    else
        gains.append(gain);
}

void PublicFnc::ReplaceLocusGain(double gain, quint16 page, quint16 object, bool frame)
{
    // find, unlike operator[], adds no empty list for an unknown page.
    const auto it = m_LocusGains.find(PublicFncLocus::Key(page, frame));
    if (it != m_LocusGains.end() && object < it->size())
        (*it)[object] = gain;
}

// 1.0f has the bits 0x3F800000 and gives 0x0000, 0x3F80.
QList<quint16> PublicFnc::FloatToUint16List(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return {quint16(bits & 0xFFFF), quint16(bits >> 16)};
}

void PublicFnc::FindLocalFileFromPath(const QString& folder, const QString& filter, QStringList& out)
{
    out = QDir(folder).entryList({filter}, QDir::Files | QDir::NoSymLinks, QDir::Name);
}

int PublicFnc::GetUsedCapacityPercentage()
{
    const ProcessResult df = ProcessRunner::Instance()->Run(QStringLiteral("df"), {QStringLiteral("-h")}, 30000);
    if (!df.started || !df.finished)
        return -1;
    return UsedCapacityFromDf(df.standardOutput);
}

int PublicFnc::UsedCapacityFromDf(const QByteArray& dfOutput)
{
    const QStringList lines = QString::fromLocal8Bit(dfOutput).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The columns are device, size, used, available, use and mount point: a fifth field of
        // "30%" gives 30. A line with another number of fields is passed over.
        if (fields.size() == 6 && fields.last() == QLatin1String("/usr/HMI/DataBase")) {
            bool ok = false;
            const int percent = QString(fields.at(4)).remove(QLatin1Char('%')).toInt(&ok);
            return ok ? percent : -1;
        }
    }
    return -1;
}

namespace PublicFncRunTime {
const QString Connection = QStringLiteral("RunTimeCon");

// Values are kept with six significant digits, as the system-menu program
// that shares the database writes them.
double Stored(float hours)
{
    // 1234.5678 becomes 1234.57; from 10000 h to 99999 h one decimal is left.
    return QString::number(double(hours), 'g', 6).toDouble();
}
} // namespace PublicFncRunTime

// Without load this only counts in memory, and reloadThisRun has no effect.
void PublicFnc::GetSysRunTime(bool load, bool reloadThisRun)
{
    if (!load) {
        m_ThisRunTime = float(double(m_ThisRunTime) + 0.01);
        m_TotalRunTime = float(double(m_TotalRunTime) + 0.01);
        return;
    }
    // the power-fail thread stores into the same file
    QMutexLocker dbLocker(&RetainDatabase::Lock());
    QSqlDatabase db = RetainDatabase::ConnectionToPath(PublicFncRunTime::Connection, Utility::s_SaveRunTimePath);
    if (!db.open())
        return;
    {
        // The block destroys the query before the connection is closed below.
        QSqlQuery query(db);
        // Columns are taken by position, 0 total, 1 last run, 3 this run, so the order in the
        // create statement below matters.
        if (query.exec(QStringLiteral("select * from RunTimeTable")) && query.next()) {
            m_TotalRunTime = query.value(0).toFloat();
            if (reloadThisRun) {
                m_ThisRunTime = query.value(3).toFloat();
            } else {
                m_LastRunTime = query.value(1).toFloat();
                // Ends the select before the same query object runs the update.
                query.finish();
                query.prepare(QStringLiteral("update RunTimeTable set LastRunTimeBak=?"));
                query.addBindValue(PublicFncRunTime::Stored(m_LastRunTime));
                query.exec();
            }
        } else {
            // Reached when the table or its row is missing. The DROP fails when there is no table,
            // which does not matter, as its result is not looked at. The counters in memory keep
            // their values.
            query.finish();
            query.exec(QStringLiteral("DROP TABLE RunTimeTable"));
            query.exec(QStringLiteral("create table RunTimeTable(TotalRunTime float,LastRunTime float,"
                                      "LastRunTimeBak float,ThisRunTime float,IsLooked int)"));
            query.exec(QStringLiteral("insert into RunTimeTable(TotalRunTime,LastRunTime,LastRunTimeBak,"
                                      "ThisRunTime,IsLooked) values(0.0,0.0,0.0,0.0,0)"));
        }
    }
    db.close();
}

bool PublicFnc::SaveSysRunTime(bool final)
{
    // One update of the one row: a database without it changes nothing, as
    // with the retained registers. The final store makes this run the last.
    QVariantMap values{{QStringLiteral(":total"), PublicFncRunTime::Stored(m_TotalRunTime)}};
    if (final) {
        values.insert(QStringLiteral(":last"), PublicFncRunTime::Stored(m_ThisRunTime));
        // Only the row starts over; m_ThisRunTime itself is not cleared.
        values.insert(QStringLiteral(":this"), 0.0);
    } else {
        values.insert(QStringLiteral(":this"), PublicFncRunTime::Stored(m_ThisRunTime));
    }
    // Each placeholder of the chosen text needs its entry in values; a store that is not final
    // leaves LastRunTime alone.
    const QString statement = final
        ? QStringLiteral("update RunTimeTable set TotalRunTime=:total,LastRunTime=:last,ThisRunTime=:this")
        : QStringLiteral("update RunTimeTable set TotalRunTime=:total,ThisRunTime=:this");
    return RetainDatabase::StoreAt(PublicFncRunTime::Connection, Utility::s_SaveRunTimePath, statement, values,
                                   "run-time counters");
}

void PublicFnc::WriteRunTimeRegisters()
{
    QList<quint16> words = FloatToUint16List(m_TotalRunTime);
    words += FloatToUint16List(m_LastRunTime);
    words += FloatToUint16List(m_ThisRunTime);
    SpcData::DataListWriter(SysReg::RunTimeFirst, words);
}

void PublicFnc::Reset()
{
    {
        // Other threads read these two, so only they are cleared under the lock.
        QMutexLocker lock(&m_Mutex);
        for (QString& name : m_Protocols)
            name.clear();
        m_ComRanges.clear();
    }
    m_Orientation = 0;
    m_Language = 0;
    m_LanguageCount = 1;
    m_BlinkPhase = true;
    m_BlinkPeriod = 10;
    m_BlinkCounter = 0;
    m_FlashOnAlarm = false;
    m_FlashPhase = false;
    m_FlashColour = Qt::red;
    m_SystemMenu = false;
    m_SystemMenuPressTime = 5;
    m_HisDataToUdisk = m_HisAlarmToUdisk = false;
    m_HisDataUdiskName.clear();
    m_HisAlarmUdiskName.clear();
    m_Calibrate = m_BacklightOff = false;
    m_ScreenType.clear();
    m_Clock.reset();
    m_LanguageRegister.reset();
    m_AlarmSoundOn = false;
    m_LocusGains.clear();
    m_ThisRunTime = m_LastRunTime = m_TotalRunTime = 0;
    m_SecondCounter = 0;
    m_UDiskWidgetOpen = m_UDiskMsgOpen = false;
}
