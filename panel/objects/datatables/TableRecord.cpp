#include "datatables/TableRecord.h"

#include "faces/KeptFonts.h"
#include "PanelStream.h"
#include "StreamRead.h"
#include "Utility.h"

#include <QDataStream>

namespace TableRecord {

// The smallest a font takes on the stream.
constexpr int FontBytes = 8;

bool ReadFonts(QDataStream& stream, QList<QFont>& fonts)
{
    fonts.clear();
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count < 0 || !StreamRead::CountFits(stream, quint64(count), FontBytes))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        // the tables of a project share a few fonts
        QFont font;
        KeptFonts::Read(stream, font);
        if (stream.status() != QDataStream::Ok) {
            fonts.clear();
            return false;
        }
        fonts << Utility::SetFontSimSun16ToSonti16(font);
    }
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
