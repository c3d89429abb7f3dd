#pragma once
// A screen file opened for reading its page or window and its objects. Its
// bytes are also held in memory, read once as it opens: the readers of
// records that recur from object to object and screen to screen
// (KeptDecodings) compare the bytes next on the stream with the records
// they kept where they lie, rather than have the file copy them out for
// every length they try. Reading itself goes through the device's buffer
// as a file's would (which makes the few bytes a field takes cheapest to
// hand out), but the buffer is filled from the bytes held, and a seek only
// moves the place read next: a reader that goes back for a record's bytes
// (a face keeping its fixed layers) and on again costs the system nothing.
// The file's size, asked before every counted list, is the one it had when
// its bytes were read. A file larger than MaxHeldBytes is read as a plain
// file and holds nothing.
//
// The bytes of the screen files read last are kept for the run
// (KeptScreenFiles): a screen opened again whose file is still the one
// read then (the same file, size and change times, asked of the system)
// takes them without opening and reading it again. Opening and reading a
// file costs a screen far more than it looks, for the system's code and
// data have gone cold by then; asking for the file's state costs a
// fraction of it. A missing or changed file is opened as before.
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QString>

class ScreenFile : public QIODevice
{
    Q_OBJECT

public:
    static constexpr qint64 MaxHeldBytes = qint64(32) << 20;

    explicit ScreenFile(const QString& path);
    ~ScreenFile() override;

    QString fileName() const { return m_File.fileName(); }

    // Opened so, the file holds nothing: every read goes to the file.
    bool open(OpenMode mode) override;
    void close() override;

    // Opens the file for reading, at its start, and holds its bytes; false
    // when it cannot be opened or read.
    bool OpenToRead();

    // Only a file last changed at least this long before it was read is
    // kept (a file's times move in steps); tests that write their files
    // shorten it. Gives the time it replaces.
    static qint64 SetSettledAfterMs(qint64 ms);

    // The whole file; empty when it is not held.
    const QByteArray& Bytes() const { return m_Bytes; }

    // The whole of a stream's bytes when its device holds them in memory (a
    // screen file that holds them, or a buffer); null otherwise.
    static const QByteArray* HeldBytes(const QIODevice* device);

    // For objects kept from a screen that went, which know their record by
    // its bytes. Where the stream's device stands; -1 when it cannot say.
    static qint64 Position(const QDataStream& stream);
    // The bytes the stream read from `start` on, read well and at most
    // `longest`; empty when they cannot be had.
    static QByteArray ReadSince(QDataStream& stream, qint64 start, qint64 longest);
    // Whether the bytes next on the stream begin with `bytes`.
    static bool NextAre(QDataStream& stream, const QByteArray& bytes);

    bool isSequential() const override;
    qint64 size() const override;
    bool seek(qint64 offset) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    // Reads the file whole through m_File; false when it cannot.
    bool ReadWhole();

    QFile m_File;
    QByteArray m_Bytes;
    bool m_Held = false;
    // where the device's buffer is filled from next, while held
    qint64 m_ReadAt = 0;
};
