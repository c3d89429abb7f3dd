#pragma once
// A screen file opened for reading its page or window and its objects. Its
// bytes are also held in memory, read once as it opens: the readers of
// records that recur from object to object and screen to screen
// (KeptDecodings) compare the bytes next on the stream with the records
// they kept where they lie, rather than have the file copy them out for
// every length they try. Reading itself goes through the file as it would
// (its buffer makes the few bytes a field takes cheapest to hand out), and
// the file's size, asked before every counted list, is the one it had when
// its bytes were read. A file larger than MaxHeldBytes is read as a plain
// file and holds nothing.
#include <QByteArray>
#include <QFile>
#include <QString>

class ScreenFile : public QFile
{
    Q_OBJECT

public:
    static constexpr qint64 MaxHeldBytes = qint64(32) << 20;

    explicit ScreenFile(const QString& path);

    // Opens the file for reading, at its start, and holds its bytes; false
    // when it cannot be opened or read.
    bool OpenToRead();

    // The whole file; empty when it is not held.
    const QByteArray& Bytes() const { return m_Bytes; }

    // The whole of a stream's bytes when its device holds them in memory (a
    // screen file that holds them, or a buffer); null otherwise.
    static const QByteArray* HeldBytes(const QIODevice* device);

    qint64 size() const override;

private:
    QByteArray m_Bytes;
    bool m_Held = false;
};
