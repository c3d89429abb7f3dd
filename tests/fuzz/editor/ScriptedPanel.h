#pragma once
// A panel at the other end of a stream link, for the fuzz targets of the
// editor's exchanges: it answers each write of the editor with the next of
// its replies (the input's pieces), on the next turn of the event loop, and
// then stays silent. The link reads what it answered as it reads a socket.
#include <QByteArray>
#include <QIODevice>
#include <QList>

class ScriptedPanel : public QIODevice
{
public:
    explicit ScriptedPanel(const QList<QByteArray>& replies);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_Readable.size() + QIODevice::bytesAvailable(); }

    // The pieces of an input: its bytes cut at every 0x1E (a byte no text of
    // the protocol holds).
    static QList<QByteArray> Pieces(const QByteArray& bytes);
    // The pieces as one input.
    static QByteArray Joined(const QList<QByteArray>& pieces);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void Answer();

    QList<QByteArray> m_Replies;
    QByteArray m_Readable;
    bool m_AnswerDue = false;
};
