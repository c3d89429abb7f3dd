#pragma once
#include "StcHisdataSample.h"

#include <QList>
#include <QStringList>
#include <QThread>
#include <QVariant>

class QDataStream;

// The project's history-data sampling groups. It is also the worker thread
// that builds the probe of the panel's history database; the main window
// shows its busy indicator while the probe runs.
class HisdataSampleSet : public QThread
{
    Q_OBJECT
public:
    // what the one-byte stream count carries; the main window allows 4 groups
    static constexpr int MaxGroups = 255;

    explicit HisdataSampleSet(QObject* parent = nullptr);
    ~HisdataSampleSet() override;

    int SaveToStream(QDataStream& s) const;
    // Starts the probe when the stream held groups.
    int LoadFromStream(QDataStream& s);

    QList<StcHisdataSample> groups;  // in project-tree order
    QStringList probeValues;         // longest value text of each data type 0..6
    qint64 probeDbSize = 0;          // bytes of the last history probe database
    bool probeReady = true;

    // Builds the history probe database; the caller holds g_DataBaseMutex.
    void BuildDataBase();

protected:
    void run() override;

private:
    // The probe value of a data type as the number it stands for; null for
    // a code without one.
    QVariant ProbeValue(int dataType) const;
};
