#pragma once
#include <QColor>
#include <QFont>
#include <QObject>

class QDataStream;

// Alarm indication of the panel and the system alarm bar. The bar settings
// (from systemAlarmBar on) stay in the project; the panel files do not
// carry them.
class HMIAlarm : public QObject
{
    Q_OBJECT
public:
    explicit HMIAlarm(QObject* parent = nullptr);

    bool alarmSound = false;
    bool flashOnAlarm = false;
    QColor alarmBgColor = QColor(255, 0, 0);
    bool systemAlarmBar = false;
    QColor barBgColor = QColor(255, 255, 255);
    QColor barTextColor = QColor(0, 0, 0);
    QFont barFont;
    // The dialog offers 5 to 200; kept unsigned so that sizes above 127
    // survive (the stored byte is the same).
    quint8 barFontSize = 10;
    bool barPeriodic = false;    // false always shown, true shown periodically
    bool barAtBottom = false;    // false top, true bottom

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s);
};
