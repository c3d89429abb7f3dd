#pragma once
#include "StcAddr.h"
#include "StcRegTriple.h"

#include <QColor>
#include <QDataStream>
#include <QString>
#include <QVector>

struct RecordContext;

// One alarm: a register watched against a condition, with a message per
// project language, an optional jump to a frame or window from the alarm
// table and up to eight registers whose values are recorded with it.
struct StcAlarmItem
{
    static constexpr int LangCount = 6;
    static constexpr int MaxWatch = 8;

    QString messages[LangCount];
    qint8 dataType = 7;              // EnumDataType, 7 bool
    StcAddr addr;
    qint8 consecutiveCount = 1;      // consecutive registers the alarm dialog makes alarms for
    qint8 alarmType = 0;             // EnumAlarmType
    QString fixedValue;              // as typed
    QString lowerLimit;
    QString upperLimit;
    qint16 scanTime = 1;
    QColor textColor = Qt::black;
    qint8 priority = 0;              // display priority
    StcRegTriple panelReg;           // filled by the build; not streamed
    bool jump = false;               // open a frame or window from the alarm table
    qint16 jumpIndex = -1;           // entry in the dialog's frame or window list
    QString jumpNumber = QStringLiteral("000");  // target number, three digits
    qint8 jumpKind = 0;              // 0 frame, 1 pop-up window
    QVector<StcAddr> watchAddr;      // at most MaxWatch
    QVector<qint8> watchDataType;    // one per watch address
    QVector<StcRegTriple> watchReg;  // filled by the build; not streamed

    void SaveToStream(QDataStream& s) const;
    // A stored watch count outside 0..MaxWatch only comes from a damaged file:
    // the stream status becomes ReadCorruptData and nothing after it is read.
    void LoadFromStream(QDataStream& s, const RecordContext& context);
};
