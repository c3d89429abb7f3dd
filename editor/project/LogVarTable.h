#pragma once
#include "StcLogVarItem.h"

#include <QList>
#include <QThread>

class QDataStream;

// The project's log-variable table. It is also the worker thread that
// prepares the probe of the panel's operation-log database.
class LogVarTable : public QThread
{
    Q_OBJECT
public:
    // The one-byte stream count carries at most this many variables; the
    // table dialog stops there.
    static constexpr int MaxVariables = 255;

    explicit LogVarTable(QObject* parent = nullptr);
    ~LogVarTable() override;

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s);

    QList<StcLogVarItem> variables;  // in table order
    qint64 probeDbSize = 0;          // bytes of the last operation-log probe database
    bool probeReady = true;          // false while a probe runs and after a failed one
    qint32 probeRows = 5000;         // rows the probe inserts

protected:
    void run() override;
};
