#pragma once
// History-data sampling. So far the groups of the HsParam file are read and
// kept; the sampling, its database (HsDataSchema) and its export are not
// built yet.
#include "StcRegTriple.h"

#include <QDataStream>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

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
    // takes its placeholders from the item count (HsDataSchema).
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

    // The attribute words of the items `items` of `group`, in place of what
    // `attributes` held; an item the group does not have is left out (and
    // logged), a group that does not exist leaves `attributes` as it is.
    void GetDataType(quint16 group, QVector<quint16>& attributes, const QVector<quint8>& items) const;

Q_SIGNALS:
    // The table of `group` changed: rows were written or cleared.
    void signalHsChange(quint16 group);

private:
    bool ReadScaling(QDataStream& stream, StcHsParam& group);

    QList<StcHsParam> m_Groups;
};
