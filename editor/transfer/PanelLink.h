#pragma once
// The messages of one stream link to a panel (a TCP socket or the USB serial
// port). Commands and replies are plain texts with no end mark, data is
// counted after a size. A reply is gathered across reads until one whole
// reply that the step waits for stands (SendText names them): at once when
// it is one of the step's words and no longer reply can follow ("fin" and
// "ish" make "finish"), else when the link has been silent for
// TransferProtocol::TextSilenceMs (a version text, a size, "0"). A prefix
// of a longer reply is never taken for a whole one, not even after a
// silence (a busy panel may pause inside a word): it waits for its rest,
// and only when the next bytes do not go on into a reply is it taken as a
// reply of its own. A zero byte after a
// reply ends it too, for panels that send one.
#include "TransferProtocol.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QIODevice;

// The replies a step waits for: these words, and besides them a size
// (decimal digits) or any text of printable characters. A word of `late`
// that stands before them is the late answer to an exchange given up
// earlier: it is taken off alone and dropped.
struct PanelReplies
{
    QStringList words;
    bool size = false;
    bool anyText = false;
    QStringList late;
};

class PanelLink : public QObject
{
    Q_OBJECT

public:
    using Replies = PanelReplies;

    explicit PanelLink(QObject* parent = nullptr);

    // The device the messages go over (not owned); null detaches. Bytes
    // gathered from an earlier device are dropped.
    void SetDevice(QIODevice* device);
    QIODevice* Device() const { return m_Device; }

    // Writes the text as it stands and waits for `replies` (none: the
    // command has no answer); false when the device is missing or does not
    // take all of it.
    bool SendText(const QString& text, const Replies& replies = Replies());
    // What the step waits for next without a command of its own (the
    // panel's answer to the data of a file).
    void Expect(const Replies& replies) { m_Replies = replies; }

    // Sends `size` bytes read from `source` (kept open by the caller until
    // dataSent reports all of them or sendFailed), a little at a time as the
    // link takes them, so that a large file is neither held in memory nor
    // blocks the window. False when nothing could be started.
    bool SendData(QIODevice* source, qint64 size);
    // Forgets a send in progress.
    void StopSending();

    // The next `size` bytes that arrive are data (dataReceived), then texts again.
    void ExpectData(qint64 size);
    qint64 DataLeft() const { return m_DataLeft; }

    // Drops every byte gathered and not yet read, and an expected data count.
    void Clear();

    // Milliseconds since bytes last left for the device (-1: none yet).
    qint64 SinceLastWrite() const { return m_Written.isValid() ? m_Written.elapsed() : -1; }
    // Milliseconds since bytes last came from the device (-1: none yet).
    qint64 SinceLastRead() const { return m_Read.isValid() ? m_Read.elapsed() : -1; }
    // Bytes of a reply came and wait for the silence that ends them.
    bool Gathering() const { return m_Silence.isActive(); }
    // While on, every byte that comes is thrown away unread (the rest of
    // an exchange given up earlier).
    void ThrowAway(bool on) { m_ThrowAway = on; }

    // A size text: decimal digits only, within the protocol's length; -1 otherwise.
    static qint64 ParseSize(const QString& text);

signals:
    void textReceived(const QString& text);
    // A piece of the expected data; `last` when it completes the count.
    void dataReceived(const QByteArray& block, bool last);
    void dataSent(qint64 sent, qint64 total);
    void sendFailed();
    // Bytes that cannot be a message of the protocol (a text too long).
    void protocolError();

private:
    void OnReadyRead();
    // With quiet the link has been silent: the bytes gathered are a reply.
    void Process(bool quiet = false);
    void OnSilence();
    // A silence seen only by a late timer is taken once nothing has been
    // read for this long.
    static constexpr int HeldSilenceLimitMs = 5 * TransferProtocol::TextSilenceMs;
    // How many of the first n bytes make the longest reply the step waits
    // for (0: none); longer: more bytes could still make a longer one.
    // cut tells whether the bytes are only the start of a word the step
    // waits for, which no silence ends.
    int ReplyLength(const char* bytes, int n, bool* longer, bool* cut) const;
    // The length of the late word the n bytes begin with (0: none); prefix
    // tells whether they are only the start of one.
    int LateLength(const char* bytes, int n, bool* prefix) const;
    void OnBytesWritten();
    void FeedSend();

    QPointer<QIODevice> m_Device;
    QByteArray m_Buffer;
    int m_Cut = 0;   // bytes of a word's start a silence found (0: none)
    qint64 m_DataLeft = 0;
    bool m_Processing = false;
    Replies m_Replies;
    QTimer m_Silence;
    QElapsedTimer m_SilenceClock;
    QElapsedTimer m_Written;
    QElapsedTimer m_Read;
    bool m_ThrowAway = false;

    QPointer<QIODevice> m_Source;
    qint64 m_SendTotal = 0;
    qint64 m_SendQueued = 0;
    qint64 m_SendWritten = 0;
};
