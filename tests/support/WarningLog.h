#pragma once
#include <QStringList>
#include <QtGlobal>

// The warnings printed while it lives, by Qt or by the editor; the message
// handler before it is put back at its end. A test that must print nothing
// checks the list instead of reading the console.
class WarningLog
{
public:
    WarningLog()
        : m_Previous(qInstallMessageHandler(&Collect))
    {
        s_Lines.clear();
    }
    ~WarningLog() { qInstallMessageHandler(m_Previous); }

    // The warnings so far, containing `part` when given.
    QStringList Lines(const QString& part = QString()) const
    {
        return part.isEmpty() ? s_Lines : s_Lines.filter(part);
    }

private:
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            s_Lines << message;
    }

    static inline QStringList s_Lines;
    QtMessageHandler m_Previous;
};
