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
// bytes out once for every length tried.
#include "ScreenFile.h"
#include "Utility.h"

#include <QByteArray>
#include <QCache>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <QVector>

#include <cstring>

template<typename T>
class KeptDecodings
{
public:
    // At most `kept` parts of at most `maxBytes` bytes each, in at most
    // `maxLengths` lengths.
    KeptDecodings(int kept, int maxBytes, int maxLengths = 16)
        : m_Parts(kept), m_MaxBytes(maxBytes), m_MaxLengths(maxLengths)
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
        const QByteArray* held = ScreenFile::HeldBytes(device);
        const qint64 at = device->pos();
        for (int i = 0; i < m_Lengths.size(); ++i) {
            const int length = m_Lengths.at(i);
            if (length > left)
                continue;
            QByteArray peeked;
            const char* bytes = nullptr;
            if (held && at + length <= held->size()) {
                bytes = held->constData() + at;
            } else {
                peeked = device->peek(length);
                if (peeked.size() != length)
                    continue;
                bytes = peeked.constData();
            }
            const T* kept = m_Parts.object(Key::Probe(kind, bytes, length));
            if (!kept)
                continue;
            if (stream.skipRawData(length) != length)
                return false;
            value = *kept;
            // the length that matched is tried first next time: copies of
            // one record mostly follow one another
            if (i > 0)
                m_Lengths.move(i, 0);
            return true;
        }
        return false;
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
        m_Parts.insert(Key::Stored(kind, bytes), new T(value));
    }

private:
    // A part's bytes and the kind they were read as. A kept part's key owns
    // its bytes; a key looked up with points at the bytes where they lie.
    struct Key
    {
        QByteArray kind;
        QByteArray owned;
        const char* bytes = nullptr;
        int length = 0;
        uint hash = 0;

        // Parts are looked up once for every length kept, and most are
        // hundreds of bytes long: the hash takes their length, their first
        // bytes and their last (where texts are, which differ most), and
        // the comparison the rest.
        static uint Hash(const QByteArray& kind, const char* bytes, int length)
        {
            const int head = qMin(length, 16);
            const int tail = qMin(length - head, 48);
            return qHashBits(bytes, size_t(head), uint(length)) ^ qHashBits(bytes + length - tail, size_t(tail))
                ^ ::qHash(kind);
        }
        static Key Probe(const QByteArray& kind, const char* bytes, int length)
        {
            return Key{kind, QByteArray(), bytes, length, Hash(kind, bytes, length)};
        }
        static Key Stored(const QByteArray& kind, const QByteArray& bytes)
        {
            // copies of the key share the bytes' one buffer, which never
            // changes, so the pointer stays good for all of them
            return Key{kind, bytes, bytes.constData(), bytes.size(), Hash(kind, bytes.constData(), bytes.size())};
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
};
