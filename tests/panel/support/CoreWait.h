#pragma once
// How long threads waited for a core, from the kernel's own count of each
// one's time runnable but not running. A test that runs a dialog and the
// peer it scripts for it in one thread, over a line relayed by a process of
// its own, shortens the dialog's time-outs to stay quick; a busy machine
// can leave that thread or that process waiting for a core for a good part
// of such a time-out, which no user's machine does to the dialog's own
// time-outs of many seconds. Time the thread spends on work of its own
// (making files, starting the relay) is not counted.
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class CoreWait : public QObject
{
public:
    // Watches the thread it is made in.
    explicit CoreWait(QObject* parent = nullptr);

    // Watches a process too (its main thread); its index for MostWithinNs.
    int Watch(qint64 pid);

    // The most the one watched (0: the thread it was made in) waited for a
    // core in all within any stretch of windowMs, in nanoseconds.
    qint64 MostWithinNs(int watched, int windowMs) const;

private:
    void Tick();

    static constexpr int TickMs = 5;
    struct Wait
    {
        qint64 atNs;
        qint64 waitedNs;
    };
    struct Watched
    {
        QString path;   // its schedstat file
        qint64 lastNs = -1;   // its count at the last tick (-1: unread)
        QList<Wait> waits;   // the ticks since which it waited
    };
    static qint64 RunDelayNs(const QString& path);

    QTimer m_Timer;
    QElapsedTimer m_Clock;
    QList<Watched> m_Watched;
};
