#include "GbkPairs.h"

#include <QByteArray>
#include <QTextCodec>

#include <array>

namespace GbkPairsTable {

// What the codec made of a byte from 0x80 up and the byte after it, read
// alone; one entry for each such pair, none asked at first.
enum Kind : quint32 {
    Unknown = 0,
    Refused = 1,
    Both = 2,        // one character of both bytes
    FirstOnly = 3,   // one character of the first byte, the second an ASCII byte
};

struct Entry
{
    quint16 kind = Unknown;
    char16_t character = 0;
};

// A pair of a lead byte (0x81 to 0xFE) and a trail byte (0x40 to 0x7E, 0x80
// to 0xFE) is read as one whatever stands around it; another pair that
// makes one character alone might be read otherwise beside other bytes.
bool PairShaped(uchar first, uchar second)
{
    return first >= 0x81 && first <= 0xFE
        && ((second >= 0x40 && second <= 0x7E) || (second >= 0x80 && second <= 0xFE));
}

Entry Ask(QTextCodec* gbk, uchar first, uchar second)
{
    const char pair[] = {char(first), char(second)};
    const QString alone = gbk->toUnicode(pair, 2);
    Entry entry;
    entry.kind = Refused;
    if (alone.size() == 1 && PairShaped(first, second) && !alone.at(0).isSurrogate()) {
        entry.kind = Both;
        entry.character = alone.at(0).unicode();
    } else if (second < 0x80 && alone.size() == 2 && alone.at(1) == QChar(second) && !alone.at(0).isSurrogate()) {
        entry.kind = FirstOnly;
        entry.character = alone.at(0).unicode();
    }
    return entry;
}

const Entry& Of(QTextCodec* gbk, uchar first, uchar second)
{
    // the first byte is from 0x80 up: 128 x 256 pairs
    static std::array<Entry, 128 * 256> table{};
    Entry& entry = table[size_t((first - 0x80) << 8 | second)];
    if (entry.kind == Unknown)
        entry = Ask(gbk, first, second);
    return entry;
}

} // namespace GbkPairsTable

bool GbkPairs::Decode(QTextCodec* gbk, const char* bytes, int size, QString& text)
{
    using namespace GbkPairsTable;
    QString decoded(size, Qt::Uninitialized);
    QChar* out = decoded.data();
    int n = 0;
    for (int i = 0; i < size;) {
        const uchar byte = uchar(bytes[i]);
        if (byte < 0x80) {
            out[n++] = QChar(byte);
            ++i;
            continue;
        }
        if (i + 1 == size)
            return false;
        const Entry& entry = Of(gbk, byte, uchar(bytes[i + 1]));
        if (entry.kind == Refused)
            return false;
        out[n++] = QChar(entry.character);
        i += entry.kind == Both ? 2 : 1;
    }
    decoded.truncate(n);
    text = std::move(decoded);
    return true;
}
