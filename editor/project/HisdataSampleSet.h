#pragma once
#include "StcHisdataSample.h"

#include <QList>

class QDataStream;
struct RecordContext;

// The project's history-data sampling groups, a record of the panel
// configuration.
class HisdataSampleSet
{
public:
    // what the one-byte stream count carries; the main window allows 4 groups
    static constexpr int MaxGroups = 255;

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s, const RecordContext& context);

    QList<StcHisdataSample> groups;  // in project-tree order
};
