/*
 * Builds the default recipe, lays out its components and compares recipes. The offsets and the
 * total are derived from the component lengths, so UpdateOffsets has to run again after a length
 * or the order of the parts changes.
 */
#include "StcRecipe.h"

#include <algorithm>

StcRecipe::StcRecipe()
{
    for (QStringList& names : ratioNames)
        names = QStringList{QStringLiteral("Recipe0")};
    for (int i = 1; i <= 3; ++i) {
        StcRecipePart part;
        for (QString& partName : part.names)
            partName = QStringLiteral("part%1").arg(i);
        part.dataAddr.addrText = QString::number(i);
        parts.append(part);
    }
    UpdateOffsets(0);
}

void StcRecipe::UpdateOffsets(qint16 start)
{
    startOffset = start;
    totalWords = 0;
    qint16 offset = start;
    for (StcRecipePart& part : parts) {
        // From start 10, lengths 1, 2 and 1 give offsets 10, 11 and 13 and a total of 4; the total
        // leaves out the start.
        part.wordOffset = offset;
        offset = qint16(offset + part.wordLength);
        totalWords = qint16(totalWords + part.wordLength);
    }
}

bool StcRecipe::operator==(const StcRecipe& o) const
{
    // Derived layout fields take part too, so equal components laid out from different starts
    // compare as different.
    return name == o.name && description == o.description && ratioCount == o.ratioCount
        && editableInHmi == o.editableInHmi && showRatioNumber == o.showRatioNumber && appendRatio == o.appendRatio
        && exchangeTable == o.exchangeTable
        && std::equal(std::begin(ratioNames), std::end(ratioNames), std::begin(o.ratioNames))
        && startOffset == o.startOffset && totalWords == o.totalWords && parts == o.parts
        && useMappingAddr == o.useMappingAddr && mappingAddr == o.mappingAddr;
}
