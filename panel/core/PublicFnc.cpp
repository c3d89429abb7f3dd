#include "PublicFnc.h"

#include "AlarmEvent.h"
#include "CommandRunner.h"
#include "SpcData.h"
#include "StreamValues.h"
#include "Utility.h"

#include <QFile>
#include <QMutexLocker>

PublicFnc g_PublicFnc;

PublicFnc::PublicFnc() = default;
PublicFnc::~PublicFnc() = default;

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
    StreamValues::ReadColor(stream, m_FlashColour);
    stream >> m_SystemMenu >> pressTime;
    stream >> m_HisDataToUdisk >> m_HisDataUdiskName >> m_HisAlarmToUdisk >> m_HisAlarmUdiskName;

    m_Orientation = orientation;
    m_Language = quint8(language);
    m_LanguageCount = quint8(languageCount);
    m_BlinkPeriod = quint8(blinkPeriod);
    m_BlinkPhase = true;
    m_BlinkCounter = 0;
    m_SystemMenuPressTime = quint8(pressTime);
    SpcData::Writer(SysReg::SystemLanguage, interfaceLanguage == QLatin1String("Chinese") ? 0 : 1);
    SpcData::Writer(SysReg::ProjectLanguage, m_Language);
}

void PublicFnc::Refresh100ms()
{
    if (m_BlinkPeriod > m_BlinkCounter) {
        ++m_BlinkCounter;
    } else {
        m_BlinkCounter = 0;
        m_BlinkPhase = !m_BlinkPhase;
    }
    m_Language = quint8(SpcData::Read(SysReg::ProjectLanguage));
    if (m_LanguageRegister)
        m_LanguageRegister->Writer(m_Language);
}

void PublicFnc::SetLanguage(quint8 language)
{
    if (language < m_LanguageCount)
        SpcData::Writer(SysReg::ProjectLanguage, language);
}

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
    if (m_FlashOnAlarm && !g_AlarmEvent.GetAlarmIdList().isEmpty()) {
        m_FlashPhase = !m_FlashPhase;
        return true;
    }
    if (!m_FlashPhase)
        return false;
    m_FlashPhase = false;
    return true;
}

void PublicFnc::WriteBeep(const char* command)
{
    QFile buzzer(Utility::DevicePath(QStringLiteral("/dev/buzzer")));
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
    CommandRunner::Instance()->Run(program, arguments);
}

void PublicFnc::Reset()
{
    {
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
}
