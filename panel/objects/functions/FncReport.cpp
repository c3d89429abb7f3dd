/*
 * Logs a line only when a set kept for the process lacks it; one lock covers test and insertion.
 */
#include "FncReport.h"

#include "PanelLog.h"

#include <QMutex>
#include <QSet>

namespace FncReport {

void Once(const QString& line)
{
    static QMutex mutex;
    static QSet<QString> reported;
    QMutexLocker lock(&mutex);
    if (reported.contains(line))
        return;
    reported.insert(line);
    qCWarning(lcScreens).noquote() << line;
}

} // namespace FncReport
