#pragma once
// The panel-wide settings of the parameter file's panel-settings section and
// the small services many parts of the runtime share: languages, the blink
// phase, alarm flashing, the buzzer, the backlight, restart, the touch
// calibration request, the system-menu settings, the protocol name of each
// channel for the communication-error banner, the byte-addressed ranges of
// the PLC image, the screen model and the running of outside programs.
//
// It also owns the system clock registers, the clock synchronisation and
// the run-time counters, which the one-second refresh drives.
//
// The settings are written during start-up before the channel threads run
// and afterwards only in the GUI thread; the protocol names and the ranges,
// which other threads read, are kept under a mutex.
#include "ClockCon.h"
#include "HMIPar.h"
#include "ScreenReads.h"

#include <QColor>
#include <QDataStream>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

class PublicFnc
{
public:
    static constexpr int ChannelSlots = 4;

    PublicFnc();
    ~PublicFnc();

    // Reads the panel-settings section of the parameter file. The system
    // language register LW64013 follows the editor's interface language and
    // LW64009 the start language.
    void Init(QDataStream& stream);

    // Every 100 ms from the main loop: the blink phase and the language
    // shown (LW64009).
    void Refresh100ms();
    // Every second: the time registers LW64000 to LW64006, the clock
    // synchronisation and the run-time counters.
    void Refresh1s();

    // After every change of the alarm list: the buzzer sounds while alarms
    // exist and LW64012 is 1.
    void AlarmBell();

    // Project languages.
    void SetLanguage(quint8 language);
    quint8 GetLanguage() const;
    // "English" when the system texts are English (LW64013 not 0), else "Chinese".
    static QString GetSysLanguage();

    bool GetFlick() const
    {
        ScreenReads::Note(ScreenReads::Blink);
        return m_BlinkPhase;
    }

    // Alarm flashing of the frame. ReFAlarm runs every 300 ms while the
    // project flashes on alarms: it turns the phase while alarms are active
    // and ends it when none is; true asks for a repaint.
    bool UsFAlarm() const { return m_FlashOnAlarm; }
    bool InFAlarm() const { return m_FlashPhase; }
    QColor GetAFColor() const { return m_FlashColour; }
    bool ReFAlarm();

    // The buzzer device: the first character of command is written to it
    // ("0" alarm sound on, "1" off, "3" touch click off, "4" click).
    static void WriteBeep(const char* command);
    static void TouchBell();

    // Backlight off by a button; GetBacklight returns and clears the flag.
    void SetBacklightOff();
    bool GetBacklight();
    // Appends the saved brightness to the backlight device.
    static void RestoreBacklight();

    // Reboots the panel.
    static void Restart();

    void SetCalibrate() { m_Calibrate = true; }
    bool GetCalibrate();

    // Landscape unless bit 0 of the orientation is set.
    bool Ishorizontal() const { return !(m_Orientation & 1); }
    bool GetEnSystemMenu() const { return m_SystemMenu; }
    quint8 GetSystemMenuPressTime() const { return m_SystemMenuPressTime; }
    bool GetIsHisDataStorage() const { return m_HisDataToUdisk; }
    QString GetHisDataUDiskName() const { return m_HisDataUdiskName; }
    bool GetIsHisAlarmStorage() const { return m_HisAlarmToUdisk; }
    QString GetHisAlarmUDiskName() const { return m_HisAlarmUdiskName; }
    const ClockCon* Clock() const { return m_Clock.get(); }

    // The screen model named on the command line.
    void SetScreenType(const QString& type) { m_ScreenType = type; }
    QString GetScreenType() const { return m_ScreenType; }
    // The screen size of the model (1024 x 600 for QN10100, else 800 x 480), landscape.
    QSize ScreenSize() const;

    // Stores the protocol name of channel slot 0-3; other slots are ignored.
    void SetProcotolStr(unsigned char slot, const QString& name);
    // The stored name of a slot; empty for an unknown slot.
    QString GetProtocol(unsigned char slot) const;

    // The communication file's byte-addressed ranges.
    void SetComRange(const QList<QList<quint16>>& ranges);
    QList<QList<quint16>> GetComRange() const;

    // Zoom factors of the locus charts, kept per page over frame changes.
    // GetLocusGain replaces gain by the stored one, or stores gain as the
    // object's when there is none yet.
    void GetLocusGain(double& gain, quint16 page, quint16 object, bool frame);
    void ReplaceLocusGain(double gain, quint16 page, quint16 object, bool frame);

    // The float's bits as two words, low half first.
    static QList<quint16> FloatToUint16List(float value);

    // Runs an outside program and waits for it (ProcessRunner).
    static void MyProcess(const QString& program, const QStringList& arguments);

    // The plain files of folder (no links, no folders) matching filter.
    static void FindLocalFileFromPath(const QString& folder, const QString& filter, QStringList& out);

    // Use percentage of the file system mounted on "/usr/HMI/DataBase", as
    // "df -h" gives it; -1 when df fails or does not list it.
    static int GetUsedCapacityPercentage();
    static int UsedCapacityFromDf(const QByteArray& dfOutput);

    // The update window and the U-disk message are on screen.
    void SetUDiskWidgetState(bool open) { m_UDiskWidgetOpen = open; }
    bool GetUDiskWidgetState() const { return m_UDiskWidgetOpen; }
    void SetUDiskMsgState(bool open) { m_UDiskMsgOpen = open; }
    bool GetUDiskMsgState() const { return m_UDiskMsgOpen; }

    // Run-time counters in hours, kept in SaveRunTime.db and shown in
    // LW64694 to LW64699. GetSysRunTime(false) adds 0.01 h to the total and
    // to this run; with load it reads the database (creating its row when
    // missing): the total and, with reloadThisRun, this run, else the last
    // run. SaveSysRunTime stores the total and this run; final (power
    // failure, shutdown) makes this run the last run and starts a new one.
    // It returns false, with a warning, when the database could not be
    // opened or did not take the update (a full disk): the stored row stays.
    void GetSysRunTime(bool load, bool reloadThisRun);
    bool SaveSysRunTime(bool final);
    void WriteRunTimeRegisters();
    float TotalRunTime() const { return m_TotalRunTime; }
    float LastRunTime() const { return m_LastRunTime; }
    float ThisRunTime() const { return m_ThisRunTime; }

    // Back to the state of process start (tests).
    void Reset();

private:
    mutable QMutex m_Mutex;
    QString m_Protocols[ChannelSlots];
    QList<QList<quint16>> m_ComRanges;

    qint8 m_Orientation = 0;
    quint8 m_Language = 0;
    quint8 m_LanguageCount = 1;
    bool m_BlinkPhase = true;
    quint8 m_BlinkPeriod = 10;
    quint8 m_BlinkCounter = 0;
    bool m_FlashOnAlarm = false;
    bool m_FlashPhase = false;
    QColor m_FlashColour = Qt::red;
    bool m_SystemMenu = false;
    quint8 m_SystemMenuPressTime = 5;
    bool m_HisDataToUdisk = false;
    QString m_HisDataUdiskName;
    bool m_HisAlarmToUdisk = false;
    QString m_HisAlarmUdiskName;
    bool m_Calibrate = false;
    bool m_BacklightOff = false;
    QString m_ScreenType;
    std::unique_ptr<ClockCon> m_Clock;
    std::unique_ptr<HMIPar> m_LanguageRegister;
    bool m_AlarmSoundOn = false;
    QMap<QString, QList<double>> m_LocusGains;
    float m_ThisRunTime = 0;
    float m_LastRunTime = 0;
    float m_TotalRunTime = 0;
    quint16 m_SecondCounter = 0;
    bool m_UDiskWidgetOpen = false;
    bool m_UDiskMsgOpen = false;
};

extern PublicFnc g_PublicFnc;
