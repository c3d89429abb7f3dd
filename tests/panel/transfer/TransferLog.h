#pragma once
// The receiver's report lines (category qnpanel.transfer: info and
// warnings), caught while an object of this class lives; every message goes
// on to the test's output as before, so that a failure shows them.
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

class TransferLog
{
public:
    TransferLog()
    {
        s_Current = this;
        m_Previous = qInstallMessageHandler(&TransferLog::Handler);
    }
    ~TransferLog()
    {
        qInstallMessageHandler(m_Previous);
        s_Current = nullptr;
    }
    QStringList Lines() const { return m_Lines; }
    // Whether a line holds text.
    bool Logged(const QString& text) const
    {
        for (const QString& line : m_Lines) {
            if (line.contains(text))
                return true;
        }
        return false;
    }
    // The waits of "runtime starts again in N ms", in order.
    QList<int> RestartWaits() const
    {
        QList<int> waits;
        const QRegularExpression wait("starts again in (\\d+) ms");
        for (const QString& line : m_Lines) {
            const QRegularExpressionMatch match = wait.match(line);
            if (match.hasMatch())
                waits << match.captured(1).toInt();
        }
        return waits;
    }

private:
    static void Handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_Current && (type == QtWarningMsg || type == QtInfoMsg) && context.category
            && QByteArray(context.category) == "qnpanel.transfer")
            s_Current->m_Lines << text;
        if (s_Current && s_Current->m_Previous)
            s_Current->m_Previous(type, context, text);
    }

    static inline TransferLog* s_Current = nullptr;
    QtMessageHandler m_Previous = nullptr;
    QStringList m_Lines;
};
