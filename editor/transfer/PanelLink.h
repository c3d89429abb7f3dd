#pragma once
// The messages of one stream link to a panel (a TCP socket or the USB serial
// port): texts that end with a zero byte, and counted data after a size.
// Bytes are gathered until a message is whole, so a reply that arrives in
// pieces or together with the next one is read right.
#include <QByteArray>
#include <QObject>
#include <QPointer>

class QIODevice;

class PanelLink : public QObject
{
    Q_OBJECT

public:
    explicit PanelLink(QObject* parent = nullptr);

    // The device the messages go over (not owned); null detaches. Bytes
    // gathered from an earlier device are dropped.
    void SetDevice(QIODevice* device);
    QIODevice* Device() const { return m_Device; }

    // Writes the text and its end byte; false when the device is missing or
    // does not take all of it.
    bool SendText(const QString& text);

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
    void Process();
    void OnBytesWritten();
    void FeedSend();

    QPointer<QIODevice> m_Device;
    QByteArray m_Buffer;
    qint64 m_DataLeft = 0;
    bool m_Processing = false;

    QPointer<QIODevice> m_Source;
    qint64 m_SendTotal = 0;
    qint64 m_SendQueued = 0;
    qint64 m_SendWritten = 0;
};
