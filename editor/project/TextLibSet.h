#pragma once
#include "StcTextLib.h"

#include <QList>
#include <QObject>

class QDataStream;

// The project's text libraries, in the order the library dialog shows them;
// objects refer to a library by its name and its position in this list.
class TextLibSet : public QObject
{
    Q_OBJECT
public:
    // what the two-byte stream count can carry
    static constexpr int MaxLibs = 0xFFFF;

    explicit TextLibSet(QObject* parent = nullptr);

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s);

    QList<StcTextLib> libs;
};
