#pragma once
// Decodings of record parts that recur byte for byte from object to object
// (the looks of a screen's objects, the scale of copies of one bar graph):
// a part whose bytes were decoded before in the run is copied from that
// decoding instead of being read field by field. A part comes with no
// length of its own, so the bytes next on the stream are compared with the
// kept parts of each length seen. Reading depends on nothing but the bytes
// and what Context names: the kept parts are dropped when that changes.
// Streams without positions (a sequential device) keep nothing. The parts
// kept are bounded; those least recently asked for go first. GUI thread
// only.
//
// Bytes its device holds in memory (a screen file, a buffer) are compared
// where they lie; any other seekable device is peeked at, which copies the
// bytes of the longest length tried out once.
#include "ScreenFile.h"
#include "Utility.h"

#include <QByteArray>
#include <QCache>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>

#include <cstring>

template<typename T>
class KeptDecodings
{
public:
    // At most `kept` parts of at most `maxBytes` bytes each, in at most
    // `maxLengths` lengths. With `unitBytes`, a part longer than that counts
    // as many parts as it takes units: the bytes kept stay below `kept`
    // units, however long the parts.
    KeptDecodings(int kept, int maxBytes, int maxLengths = 16, int unitBytes = 0)
        : m_Parts(kept), m_MaxBytes(maxBytes), m_MaxLengths(maxLengths), m_UnitBytes(unitBytes)
    {
    }

    // Where a part to be kept begins: -1 when the stream cannot say.
    static qint64 Start(const QDataStream& stream)
    {
        const QIODevice* device = Seekable(stream);
        return device ? device->pos() : -1;
    }

    // When the next bytes of stream, after `kind`, are a part kept: copies
    // its decoding into value, passes over its bytes and returns true. kind
    // names what else the part's reading depends on (a field read before
    // it that decides which fields follow).
    bool CopyKept(QDataStream& stream, T& value, const QByteArray& kind = QByteArray())
    {
        QIODevice* device = Seekable(stream);
        if (!device)
            return false;
        Follow(stream);
        const qint64 left = device->bytesAvailable();
        int longest = 0;
        for (const int length : qAsConst(m_Lengths)) {
            if (length <= left)
                longest = qMax(longest, length);
        }
        if (longest == 0)
            return false;
        const QByteArray* held = ScreenFile::HeldBytes(device);
        const qint64 at = device->pos();
        QByteArray peeked;
        const char* bytes = nullptr;
        if (held && at + longest <= held->size()) {
            bytes = held->constData() + at;
        } else {
            peeked = device->peek(longest);
            bytes = peeked.constData();
            longest = peeked.size();
        }
        const uint kindHash = ::qHash(kind);
        // the length that matched last is tried first; then the others, all
        // beginning at the same byte, hashed in one pass from the shortest
        enum Found { No, Copied, Failed };
        const auto found = [&](int i, uint hash) {
            const int length = m_Lengths.at(i);
            const T* kept = m_Parts.object(Key::Probe(kind, bytes, length, hash ^ kindHash));
            if (!kept)
                return No;
            if (stream.skipRawData(length) != length)
                return Failed;
            value = *kept;
            // copies of one record mostly follow one another
            if (i > 0)
                m_Lengths.move(i, 0);
            return Copied;
        };
        if (m_Lengths.first() <= longest) {
            PartHash hash;
            hash.Feed(bytes, m_Lengths.first());
            if (const Found f = found(0, hash.Of(bytes, m_Lengths.first())); f != No)
                return f == Copied;
        }
        QVarLengthArray<int, 16> order;
        for (int i = 1; i < m_Lengths.size(); ++i) {
            if (m_Lengths.at(i) <= longest)
                order.append(i);
        }
        std::sort(order.begin(), order.end(), [this](int a, int b) { return m_Lengths.at(a) < m_Lengths.at(b); });
        PartHash hash;
        for (const int i : qAsConst(order)) {
            hash.Feed(bytes, m_Lengths.at(i));
            if (const Found f = found(i, hash.Of(bytes, m_Lengths.at(i))); f != No)
                return f == Copied;
        }
        return false;
    }

    // The hash a part is kept and looked up by: of all its bytes, so that
    // parts alike at both ends (the faces of a row of buttons, which differ
    // in their registers only) are told apart without comparing them.
    static uint HashOf(const QByteArray& kind, const char* bytes, int length)
    {
        PartHash hash;
        hash.Feed(bytes, length);
        return hash.Of(bytes, length) ^ ::qHash(kind);
    }

    // value from stream: copied from a kept part, or read by `read`
    // (stream, value) and kept when it read well.
    template <typename Read>
    void ReadThrough(QDataStream& stream, T& value, Read read)
    {
        if (CopyKept(stream, value))
            return;
        const qint64 start = Start(stream);
        read(stream, value);
        Keep(stream, start, value);
    }

    // Keeps value, read from position start of stream to where it stands.
    void Keep(QDataStream& stream, qint64 start, const T& value, const QByteArray& kind = QByteArray())
    {
        QIODevice* device = stream.device();
        if (start < 0 || !device || stream.status() != QDataStream::Ok)
            return;
        const qint64 end = device->pos();
        const qint64 length = end - start;
        if (length <= 0 || length > m_MaxBytes)
            return;
        QByteArray bytes;
        if (const QByteArray* held = ScreenFile::HeldBytes(device)) {
            if (end > held->size())
                return;
            bytes = held->mid(int(start), int(length));
        } else {
            if (!device->seek(start))
                return;
            bytes = device->read(length);
            if (!device->seek(end))
                return;
        }
        if (bytes.size() != length)
            return;
        Follow(stream);
        if (!m_Lengths.contains(int(length))) {
            if (m_Lengths.size() >= m_MaxLengths)
                return;
            m_Lengths.append(int(length));
        }
        const int cost = m_UnitBytes > 0 ? 1 + int((length - 1) / m_UnitBytes) : 1;
        m_Parts.insert(Key::Stored(kind, bytes), new T(value), cost);
    }

private:
    // A hash of a part's first bytes, taken eight at a time, that goes on
    // from one length to a longer one: Feed takes the whole words up to a
    // length, Of adds the bytes after them and the length.
    class PartHash
    {
    public:
        void Feed(const char* bytes, int length)
        {
            for (; m_Words + 8 <= length; m_Words += 8) {
                quint64 word = 0;
                std::memcpy(&word, bytes + m_Words, 8);
                m_State = Mix(m_State, word);
            }
        }
        uint Of(const char* bytes, int length) const
        {
            quint64 rest = 0;
            std::memcpy(&rest, bytes + m_Words, size_t(length - m_Words));
            quint64 h = Mix(m_State, rest) ^ quint64(length);
            // the final mix of MurmurHash3
            h ^= h >> 33;
            h *= 0xff51afd7ed558ccdULL;
            h ^= h >> 33;
            h *= 0xc4ceb9fe1a85ec53ULL;
            h ^= h >> 33;
            return uint(h ^ (h >> 32));
        }

    private:
        static quint64 Mix(quint64 h, quint64 word)
        {
            word *= 0x87c37b91114253d5ULL;
            word = (word << 31) | (word >> 33);
            word *= 0x4cf5ad432745937fULL;
            h ^= word;
            h = (h << 27) | (h >> 37);
            return h * 5 + 0x52dce729;
        }
        quint64 m_State = 0;
        int m_Words = 0;
    };

    // A part's bytes and the kind they were read as. A kept part's key owns
    // its bytes; a key looked up with points at the bytes where they lie.
    struct Key
    {
        QByteArray kind;
        QByteArray owned;
        const char* bytes = nullptr;
        int length = 0;
        uint hash = 0;

        static Key Probe(const QByteArray& kind, const char* bytes, int length, uint hash)
        {
            return Key{kind, QByteArray(), bytes, length, hash};
        }
        static Key Stored(const QByteArray& kind, const QByteArray& bytes)
        {
            // copies of the key share the bytes' one buffer, which never
            // changes, so the pointer stays good for all of them
            return Key{kind, bytes, bytes.constData(), bytes.size(), HashOf(kind, bytes.constData(), bytes.size())};
        }
        bool operator==(const Key& o) const
        {
            return hash == o.hash && length == o.length && kind == o.kind
                && std::memcmp(bytes, o.bytes, size_t(length)) == 0;
        }
        friend uint qHash(const Key& key, uint seed = 0) { return key.hash ^ seed; }
    };

    // What reading depends on besides the bytes.
    struct Context
    {
        QString hmiPath;
        int version = 0;
        int byteOrder = 0;
        int precision = 0;
        bool operator==(const Context& o) const
        {
            return version == o.version && byteOrder == o.byteOrder && precision == o.precision
                && hmiPath == o.hmiPath;
        }
    };

    static QIODevice* Seekable(const QDataStream& stream)
    {
        QIODevice* device = stream.device();
        return device && !device->isSequential() && stream.status() == QDataStream::Ok ? device : nullptr;
    }

    void Follow(const QDataStream& stream)
    {
        const Context now{Utility::s_HMIPath, stream.version(), int(stream.byteOrder()),
                          int(stream.floatingPointPrecision())};
        if (!(m_Context == now)) {
            m_Parts.clear();
            m_Lengths.clear();
            m_Context = now;
        }
    }

    Context m_Context;
    QCache<Key, T> m_Parts;
    QVector<int> m_Lengths;
    int m_MaxBytes;
    int m_MaxLengths;
    int m_UnitBytes;
};
