#include "HMIAlarm.h"

#include "StreamRead.h"
#include "Utility.h"

#include <QDataStream>

HMIAlarm::HMIAlarm(QObject* parent)
    : QObject(parent)
{
    barFont.setFamily(Utility::GetFontSontiOrSimSun().family());
}

int HMIAlarm::SaveToStream(QDataStream& s) const
{
    s << alarmSound << flashOnAlarm << alarmBgColor;
    s << systemAlarmBar << barBgColor << barTextColor << barFont << qint8(barFontSize) << barPeriodic << barAtBottom;
    return 0;
}

int HMIAlarm::LoadFromStream(QDataStream& s)
{
    qint8 fontSize = 0;
    s >> alarmSound >> flashOnAlarm >> StreamRead::Checked(alarmBgColor);
    s >> systemAlarmBar >> StreamRead::Checked(barBgColor) >> StreamRead::Checked(barTextColor) >> barFont >> fontSize
      >> barPeriodic >> barAtBottom;
    barFontSize = quint8(fontSize);
    return 0;
}
