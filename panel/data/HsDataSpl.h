#pragma once
// History-data sampling. So far the groups of the HsParam file are read and
// kept; the sampling, its database and its export are not built yet.
#include "StcRegTriple.h"

#include <QDataStream>
#include <QList>
#include <QObject>
#include <QString>

struct StcHsParam
{
    bool stopWhenFull = false;
    bool notify = false;
    bool periodic = true;
    qint16 interval = 0;
    StcRegTriple trigger;
    bool autoReset = false;
    qint32 sampleCount = 0;
    qint32 notifyThreshold = 0;
    StcRegTriple notifyBit;
    QList<StcRegTriple> items;
    // The file's bind placeholders, read and not used: the insert statement
    // takes its placeholders from the item count (InsertStatement).
    QString placeholders;
    qint32 triggerCondition = 0;
    // per item
    QList<qint8> fractionDigits;
    QList<bool> scaling;
    QList<double> gains;
    QList<double> offsets;
};

class HsDataSpl : public QObject
{
    Q_OBJECT
public:
    explicit HsDataSpl(QObject* parent = nullptr);

    // Reads <project folder>/HsParam; false when it cannot be opened, is
    // damaged or lacks its end byte.
    bool Init();
    bool Init(QDataStream& stream);

    // No history-data group.
    bool IsHsParamEmpty() const { return m_Groups.isEmpty(); }
    const QList<StcHsParam>& Groups() const { return m_Groups; }

    // The insert statement of group's samples: two bound values for the
    // sampling time, then one per item. The statement text comes from the
    // group's number and item count only, never from a file's text.
    static QString InsertStatement(int group, int itemCount);

private:
    bool ReadScaling(QDataStream& stream, StcHsParam& group);

    QList<StcHsParam> m_Groups;
};
