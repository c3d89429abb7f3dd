/*
 * Gathers the delays of one run and uses them to decide whether a failure stands or the run is
 * made again. RunAgainOnSlip gives each run a fresh object, so a delay in one run cannot excuse a
 * failure in the next.
 */
#include "MachineSlip.h"

#include <QDebug>
#include <QStringList>
#include <QThread>

void MachineSlip::Note(const char* what, qint64 slipNs, qint64 toleratedNs)
{
    const bool over = slipNs > toleratedNs;
    // One delay past its tolerance marks the whole run; a delay equal to it is still within.
    m_Exceeded = m_Exceeded || over;
    if (!m_Text.isEmpty())
        m_Text += QStringLiteral(", ");
    m_Text += QStringLiteral("%1 %2 ms (%3 %4 ms)")
                  .arg(QString::fromLatin1(what))
                  .arg(double(slipNs) / 1e6, 0, 'f', 1)
                  .arg(over ? QStringLiteral("past") : QStringLiteral("within"))
                  .arg(double(toleratedNs) / 1e6, 0, 'f', 1);
}

QString MachineSlip::RunAgainOnSlip(const std::function<QString(MachineSlip& slip)>& run)
{
    QStringList slipped;
    for (int made = 1;; ++made) {
        MachineSlip slip;
        const QString failure = run(slip);
        if (failure.isEmpty())
            return failure;
        const QString delays = slip.Text().isEmpty() ? QStringLiteral("no delay measured") : slip.Text();
        if (!slip.Exceeded() || made == MostRuns) {
            // The last run's failure is left out here because it already heads the message.
            slipped << QStringLiteral("run %1: %2").arg(made).arg(delays);
            return QStringLiteral("%1 [%2]").arg(failure, slipped.join(QStringLiteral("; ")));
        }
        slipped << QStringLiteral("run %1: %2; %3").arg(made).arg(failure, delays);
        qInfo("made again after the machine's delay: %s", qPrintable(slipped.last()));
        // Waits 1, 2 and 4 s after runs 1 to 3; run 4 has returned above.
        QThread::msleep(unsigned(FirstPauseMs) << (made - 1));
    }
}
