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
#include "Utility.h"

#include <QByteArray>
#include <QCache>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <QVector>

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
        for (const int length : qAsConst(m_Lengths)) {
            if (length > left)
                continue;
            const T* kept = m_Parts.object(kind + device->peek(length));
            if (!kept)
                continue;
            if (stream.skipRawData(length) != length)
                return false;
            value = *kept;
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
        if (length <= 0 || length > m_MaxBytes || !device->seek(start))
            return;
        const QByteArray bytes = device->read(length);
        if (!device->seek(end) || bytes.size() != length)
            return;
        Follow(stream);
        if (!m_Lengths.contains(int(length))) {
            if (m_Lengths.size() >= m_MaxLengths)
                return;
            m_Lengths.append(int(length));
        }
        m_Parts.insert(kind + bytes, new T(value));
    }

private:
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
    QCache<QByteArray, T> m_Parts;
    QVector<int> m_Lengths;
    int m_MaxBytes;
    int m_MaxLengths;
};
