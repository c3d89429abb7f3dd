#pragma once
// How long a relay process of the test's own (socat between two
// pseudo-terminals) left bytes unread that an end of its line had written.
// Such a relay can hold bytes up without waiting for a core (the kernel's
// work between a terminal's two sides, or the relay held up in the kernel
// on a busy machine), for a good part of a time-out that a test shortened,
// and CoreWait does not see that. The ends' writes are counted as their
// devices report them, the relay's reads from its /proc io count.
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QIODevice;

class RelayDelay : public QObject
{
public:
    // Watches the relay of that process id.
    explicit RelayDelay(qint64 relayId, QObject* parent = nullptr);

    // Counts what this end of the line writes into the relay (the device
    // is not owned; watching one twice counts it once).
    void Watch(QIODevice* end);

    // The longest time the relay left written bytes unread, in
    // nanoseconds.
    qint64 MostNs() const { return m_MostNs; }

private:
    void Tick();
    // Bytes the relay has read since it was first looked at; -1: unknown.
    qint64 RelayRead();

    static constexpr int TickMs = 5;
    QString m_IoPath;
    qint64 m_ReadAtStart = -1;
    qint64 m_Written = 0;
    qint64 m_HeldSinceNs = -1;   // since when bytes wait unread (-1: none)
    qint64 m_MostNs = 0;
    QList<QIODevice*> m_Ends;
    QElapsedTimer m_Clock;
    QTimer m_Timer;
};
