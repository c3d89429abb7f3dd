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
    FirstOnly = 3,   // one character of the first byte, the second read from anew
    Dropped = 4,     // a last byte that gives nothing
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

Entry Ask(QTextCodec* gbk, QTextCodec::ConverterState& asking, uchar first, uchar second)
{
    // Asked through one converter kept for the asking: opening the codec's
    // converter for each pair costs far more than the reading. A converter
    // that holds nothing back reads the pair as a new one would, and one
    // that held part of it back gives that out before the ASCII byte after
    // it: such a pair is refused, and the converter holds nothing again.
    // Every asking ends on an ASCII byte.
    const char pair[] = {char(first), char(second)};
    const QString alone = gbk->toUnicode(pair, 2, &asking);
    const bool heldNothing = gbk->toUnicode("A", 1, &asking) == QLatin1String("A");
    Entry entry;
    entry.kind = Refused;
    if (heldNothing && alone.size() == 1 && PairShaped(first, second) && !alone.at(0).isSurrogate()) {
        entry.kind = Both;
        entry.character = alone.at(0).unicode();
    } else if (heldNothing && second < 0x80 && alone.size() == 2 && alone.at(1) == QChar(second)
               && !alone.at(0).isSurrogate()) {
        entry.kind = FirstOnly;
        entry.character = alone.at(0).unicode();
    } else if (second >= 0x80 && !PairShaped(first, second)) {
        // A first byte that ends where it stands (0x80 and 0xFF are
        // characters by themselves; 0xFF trails no lead byte) before one
        // from 0x80 up: where the codec reads the second byte after it as it
        // reads it alone, the second begins what follows. Both end on a space,
        // which trails no byte: the second ends there, whatever it began.
        const char after[] = {char(first), char(second), ' '};
        const char from[] = {char(second), ' '};
        const QString read = gbk->toUnicode(after, 3, &asking);
        const QString rest = gbk->toUnicode(from, 2, &asking);
        if (read.size() >= 2 && read.midRef(1) == rest && rest.endsWith(QLatin1Char(' ')) && !read.at(0).isSurrogate())
            entry = {FirstOnly, read.at(0).unicode()};
    }
    return entry;
}

// The first byte is from 0x80 up: 128 x 256 pairs.
using Table = std::array<Entry, 128 * 256>;

Entry& At(Table& table, uchar first, uchar second)
{
    return table[size_t((first - 0x80) << 8 | second)];
}

// The ASCII bytes that never end a pair begun by the byte first.
bool NeverTrails(uchar first, uchar second)
{
    return second < 0x80 && !PairShaped(first, second);
}

// Every pair of first and an ASCII byte that never ends a pair, asked in
// one reading: first before each such byte in turn. Where the codec gives
// one character before each of those bytes, that is what first gives
// before it; anything else leaves the pairs to be asked one by one. A
// display of counting registers shows each such pair a few times only.
void AskBeforeAscii(QTextCodec* gbk, QTextCodec::ConverterState& asking, Table& table, uchar first)
{
    QByteArray bytes;
    for (int second = 0x01; second < 0x80; ++second) {
        if (NeverTrails(first, uchar(second)))
            bytes.append(char(first)).append(char(second));
    }
    const QString read = gbk->toUnicode(bytes.constData(), bytes.size(), &asking);
    if (read.size() != bytes.size())
        return;
    for (int i = 0; i < read.size(); i += 2) {
        if (read.at(i + 1) != QLatin1Char(bytes.at(i + 1)) || read.at(i).isSurrogate())
            return;
    }
    for (int i = 0; i < read.size(); i += 2)
        At(table, first, uchar(bytes.at(i + 1))) = {FirstOnly, read.at(i).unicode()};
}

const Entry& Of(QTextCodec* gbk, uchar first, uchar second)
{
    static Table table{};
    // Asked through one converter kept for the asking, see Ask.
    static QTextCodec::ConverterState asking;
    Entry& entry = At(table, first, second);
    if (entry.kind == Unknown && NeverTrails(first, second))
        AskBeforeAscii(gbk, asking, table, first);
    if (entry.kind == Unknown)
        entry = Ask(gbk, asking, first, second);
    return entry;
}

// What the codec makes of a byte from 0x80 up that ends a text alone: the
// bytes before it, read to their end, hold nothing back, and a converter
// that does not flush gives no character for a lead byte it holds.
Entry Last(QTextCodec* gbk, uchar byte)
{
    static std::array<Entry, 128> table{};
    Entry& entry = table[size_t(byte - 0x80)];
    if (entry.kind != Unknown)
        return entry;
    // asked anew, without a state, as the display decodes such a text
    const char bytes[] = {'A', char(byte)};
    const QString read = gbk->toUnicode(bytes, 2);
    entry.kind = Refused;
    if (read == QLatin1String("A"))
        entry.kind = Dropped;
    else if (read.size() == 2 && read.at(0) == QLatin1Char('A') && !read.at(1).isSurrogate())
        entry = {FirstOnly, read.at(1).unicode()};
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
        if (i + 1 == size) {
            const Entry last = Last(gbk, byte);
            if (last.kind == Refused)
                return false;
            if (last.kind != Dropped)
                out[n++] = QChar(last.character);
            break;
        }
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
