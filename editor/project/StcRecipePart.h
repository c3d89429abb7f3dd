#pragma once
#include "MultiLang.h"
#include "StcAddr.h"

#include <QString>
#include <QStringList>

// One component of a recipe: a column of the recipe table, a typed value of
// one or more words that is transferred to or from a device address.
struct StcRecipePart
{
    StcRecipePart();

    QString names[MultiLang::MaxLangCount];   // component name per language slot
    quint8 dataType = 0;                      // EnumDataType
    quint8 showType = 0;                      // EnumShowFormat
    StcAddr dataAddr;                         // word address, register "HW" by default
    QStringList values;                       // one value text per ratio
    qint16 wordOffset = 0;                    // word offset within a ratio
    qint16 wordLength = 1;                    // words of the component
    qint16 totalDigits = 5;                   // for ASCII strings the character count
    qint16 fracDigits = 0;

    // 16-bit words of one value: for an ASCII string its characters, two a
    // word (an odd count rounds up), else the data type's register count.
    int WordsPerValue() const;

    bool operator==(const StcRecipePart& o) const;
    bool operator!=(const StcRecipePart& o) const { return !(*this == o); }
};
