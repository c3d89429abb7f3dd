#pragma once
#include "StcAddr.h"
#include "StcRegTriple.h"

#include <QDataStream>
#include <QString>

struct RecordContext;

// One register sampled by a history-data group.
struct StcHisdataItem
{
    static constexpr int LangCount = 6;

    StcHisdataItem();

    QString names[LangCount];  // column name per project language
    qint8 dataType = 0;        // EnumDataType 0..6
    qint8 showType = 0;        // EnumShowFormat
    StcAddr addr;              // a word address
    qint8 addrCount = 1;       // consecutive registers the item dialog makes items for
    qint8 totalDigits = 5;
    qint8 fracDigits = 0;
    bool scaling = false;      // apply gain and offset
    float gain = 1.0f;
    float offset = 0.0f;
    StcRegTriple panelReg;     // filled by the build; not part of the project stream

    void SaveToStream(QDataStream& s) const;
    void LoadFromStream(QDataStream& s, const RecordContext& context);
};
