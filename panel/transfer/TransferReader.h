#pragma once
// Splits what a stream link delivers into the editor's messages. A text has
// no end mark on the wire, so it is whole:
// - at once, when it is one of the texts the current step takes (Expect) and
//   no longer one of them could still follow: "GetVersion", "stop";
// - when a zero byte follows it (a peer that ends its texts with one);
// - when the link has been silent for TransferProtocol::TextSilenceMs with
//   its bytes gathered (Next with quiet): "download", which "-0" may
//   follow, and the texts that end in a number or a name (a size, a
//   calibration, a base-software name);
// - at once as an unexpected text, when no text the step takes begins so.
// A prefix of a longer text is never taken for a whole one, not even after a
// silence (a busy sender may pause inside a word): it waits for the rest,
// and only when the next bytes do not go on into a text the step takes is
// it taken as an unexpected text of its own. Data is counted
// instead, after the panel has announced that it is ready for a given
// number of bytes. A text longer than TransferProtocol::MaxTextBytes is not a
// message of the protocol: the caller drops the link. Each byte is looked at
// a bounded number of times, so a burst of texts is read in linear time.
#include <QByteArray>
#include <QVector>
#include <QtGlobal>

class QIODevice;

class TransferReader
{
public:
    // A text a step takes: `head`, then nothing more (Exact), one or more
    // decimal digits (Digits), or any bytes but control characters up to
    // the text's end (Rest).
    struct Form
    {
        enum Tail { Exact, Digits, Rest };
        QByteArray head;
        Tail tail = Exact;
    };

    enum Result {
        NeedMore,   // nothing whole yet
        Text,       // a text
        DataDone,   // the counted data has all arrived
        TooLong,    // a text beyond the bound: the link is not speaking the protocol
    };

    // The texts the current step takes.
    void Expect(const QVector<Form>& forms) { m_Forms = forms; }

    // The next size bytes are data for sink (null: they are counted and
    // thrown away). Bytes already buffered count towards them.
    void ExpectData(qint64 size, QIODevice* sink);
    // Forgets a data block in progress and everything buffered.
    void Reset();
    void Append(const QByteArray& bytes);

    // Takes the next message out of the buffer; with quiet (the link has
    // been silent) the bytes gathered are a whole text. Data bytes go to the
    // sink as they come; DataDone is reported once all of them are there.
    Result Next(QByteArray& text, bool quiet = false);

    bool InData() const { return m_DataLeft >= 0; }
    // Bytes of a text wait for more, or for the silence that ends it (a
    // word's start that a silence did not end waits for more bytes only).
    bool HoldsText() const { return !InData() && Pending() > m_Cut; }
    // Bytes read and not yet taken.
    int Pending() const { return m_Buffer.size() - m_Pos; }
    // True when a write to the sink failed during the last data block; the
    // remaining bytes were still counted, so the stream stays in step.
    bool SinkFailed() const { return m_SinkFailed; }

private:
    // The length of the longest word (a text without tail) the step takes
    // that the n bytes at p begin with (0: none); longer tells whether more
    // bytes could still make a longer text the step takes, or the bytes are
    // an open text (a tail) that only the silence ends.
    // cut tells whether the bytes are only the start of a word the step
    // takes, which no silence ends.
    int WholeLength(const char* p, int n, bool* longer, bool* cut) const;
    Result Take(QByteArray& text, int length, int skip);

    QVector<Form> m_Forms;
    QByteArray m_Buffer;
    int m_Pos = 0;            // bytes of m_Buffer already taken
    qint64 m_DataLeft = -1;   // -1: reading texts
    QIODevice* m_Sink = nullptr;
    bool m_SinkFailed = false;
    int m_Cut = 0;            // bytes of a word's start a silence found (0: none)
};
