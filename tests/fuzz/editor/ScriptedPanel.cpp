#include "ScriptedPanel.h"

#include <QTimer>
#include <cstring>

namespace {

constexpr char PieceEnd = '\x1e';

} // namespace

ScriptedPanel::ScriptedPanel(const QList<QByteArray>& replies)
    : m_Replies(replies)
{
    open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

QList<QByteArray> ScriptedPanel::Pieces(const QByteArray& bytes)
{
    return bytes.split(PieceEnd);
}

QByteArray ScriptedPanel::Joined(const QList<QByteArray>& pieces)
{
    QByteArray joined;
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            joined += PieceEnd;
        joined += pieces.at(i);
    }
    return joined;
}

qint64 ScriptedPanel::readData(char* data, qint64 maxSize)
{
    const qint64 n = qMin<qint64>(maxSize, m_Readable.size());
    std::memcpy(data, m_Readable.constData(), size_t(n));
    m_Readable.remove(0, int(n));
    return n;
}

qint64 ScriptedPanel::writeData(const char*, qint64 size)
{
    // a message sent in pieces (a file) is answered once
    if (!m_AnswerDue) {
        m_AnswerDue = true;
        QTimer::singleShot(0, this, &ScriptedPanel::Answer);
    }
    QTimer::singleShot(0, this, [this, size] { emit bytesWritten(size); });
    return size;
}

void ScriptedPanel::Answer()
{
    m_AnswerDue = false;
    if (m_Replies.isEmpty())
        return;
    m_Readable += m_Replies.takeFirst();
    emit readyRead();
}
