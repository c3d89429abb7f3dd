#pragma once
// Splits what a stream link delivers into the editor's messages. Texts end
// with a zero byte, so a text that comes in pieces, or several texts that
// come in one piece, are read the same; data is counted instead, after the
// panel has announced that it is ready for a given number of bytes. A text
// that has no end byte within TransferProtocol::MaxTextBytes + 1 bytes is
// not a message of the protocol: the caller drops the link.
#include <QByteArray>
#include <QtGlobal>

class QIODevice;

class TransferReader
{
public:
    enum Result {
        NeedMore,   // nothing complete yet
        Text,       // a text, handed out without its end byte
        DataDone,   // the counted data has all arrived
        TooLong,    // a text without end: the link is not speaking the protocol
    };

    // The next size bytes are data for sink (null: they are counted and
    // thrown away). Bytes already buffered count towards them.
    void ExpectData(qint64 size, QIODevice* sink);
    // Forgets a data block in progress and everything buffered.
    void Reset();
    void Append(const QByteArray& bytes);

    // Takes the next message out of the buffer. Data bytes go to the sink as
    // they come; DataDone is reported once all of them are there.
    Result Next(QByteArray& text);

    bool InData() const { return m_DataLeft >= 0; }
    // True when a write to the sink failed during the last data block; the
    // remaining bytes were still counted, so the stream stays in step.
    bool SinkFailed() const { return m_SinkFailed; }

private:
    QByteArray m_Buffer;
    qint64 m_DataLeft = -1;   // -1: reading texts
    QIODevice* m_Sink = nullptr;
    bool m_SinkFailed = false;
};
