#include "datatables/TableRecord.h"

#include "PanelStream.h"
#include "ParamFile.h"
#include "StreamRead.h"
#include "Utility.h"

#include <QDataStream>

namespace TableRecord {

// The smallest a font takes on the stream.
constexpr int FontBytes = 8;

bool ReadFonts(QDataStream& stream, QList<QFont>& fonts)
{
    if (!ParamFile::ReadCounted(stream, fonts, FontBytes))
        return false;
    for (QFont& font : fonts)
        font = Utility::SetFontSimSun16ToSonti16(font);
    return true;
}

bool ReadTitles(QDataStream& stream, QVector<QStringList>& titles)
{
    titles.clear();
    qint32 count = 0;
    if (!PanelStream::ReadCount(stream, count, 4))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        QStringList list;
        StreamRead::ReadStringList(stream, list);
        if (stream.status() != QDataStream::Ok) {
            titles.clear();
            return false;
        }
        titles << list;
    }
    return true;
}

} // namespace TableRecord
