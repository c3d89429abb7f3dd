/*
 * Defines the log categories, enabled from info level up, and a warning filter that remembers its
 * lines.
 */
#include "PanelLog.h"

#include <QMutex>
#include <QSet>

Q_LOGGING_CATEGORY(lcScreens, "qnpanel.screens", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBanner, "qnpanel.banner", QtInfoMsg)
Q_LOGGING_CATEGORY(lcComm, "qnpanel.comm", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTransfer, "qnpanel.transfer", QtInfoMsg)
Q_LOGGING_CATEGORY(lcData, "qnpanel.data", QtInfoMsg)

void WarnOnce(const QLoggingCategory& category, const QString& line)
{
    static QMutex mutex;
    static QSet<QString> reported;
    {
        QMutexLocker lock(&mutex);
        // Only the text is compared: the same line under another category is dropped too.
        if (reported.contains(line))
            return;
        reported.insert(line);
    }
    qCWarning(category).noquote() << line;
}
