/*
 * Sets up a recipe component with a word address in HW and one value "0", works out the words a
 * value takes and compares components.
 */
#include "StcRecipePart.h"

#include "DataTypes.h"
#include "Utility.h"

#include <algorithm>

StcRecipePart::StcRecipePart()
    : names{QStringLiteral("part"), QStringLiteral("Lang2"), QStringLiteral("Lang3"),
            QStringLiteral("Lang4"), QStringLiteral("Lang5"), QStringLiteral("Lang6")},
      values{QStringLiteral("0")}
{
    dataAddr.wordFlag = true;
    dataAddr.connection = 0;
    dataAddr.regName = QStringLiteral("HW");
}

int StcRecipePart::WordsPerValue() const
{
    // A string packs two characters into a word, rounded up: 5 digits take 3 words, and a negative
    // length counts as 0.
    if (dataType == DataType_String)
        return (qMax<int>(totalDigits, 0) + 1) / 2;
    return Utility::GetRegCount(dataType);
}

bool StcRecipePart::operator==(const StcRecipePart& o) const
{
    return std::equal(std::begin(names), std::end(names), std::begin(o.names)) && dataType == o.dataType
        && showType == o.showType && dataAddr == o.dataAddr && values == o.values && wordOffset == o.wordOffset
        && wordLength == o.wordLength && totalDigits == o.totalDigits && fracDigits == o.fracDigits;
}
