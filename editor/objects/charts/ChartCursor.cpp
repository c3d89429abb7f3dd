/*
 * Gives the cursor values their panel registers, packing those of successive curves without gaps.
 */
#include "charts/ChartCursor.h"

#include "charts/ChartDefaults.h"
#include "Utility.h"

ChartCursor::ChartCursor(const char* word)
{
    cursorWriteAddr.fill(ChartDefaults::PanelAddr(true, QString::fromLatin1(word)));
}

void ChartCursor::FollowFirst(const StcAddr& first, const QList<quint8>& dataTypes)
{
    int offset = 0;
    // Values of 2, 1 and 2 registers start at offsets 0, 2 and 3.
    for (int i = 0; i < dataTypes.size() && i < Curves; ++i) {
        cursorWriteAddr[i] = Utility::OffsetBitAddr(first, offset);
        cursorDataType[i] = dataTypes.at(i);
        offset += Utility::GetRegCount(dataTypes.at(i));
    }
}
