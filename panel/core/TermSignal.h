#pragma once
// Ends the runtime cleanly on SIGTERM: the signal is passed from its
// handler through a socket pair into the event loop, which then quits, so
// that the host window stops every thread and closes its files.
#include <QObject>

class QSocketNotifier;

class TermSignal : public QObject
{
    Q_OBJECT
public:
    explicit TermSignal(QObject* parent = nullptr);
    ~TermSignal() override;

    // Whether SIGTERM came (also before the event loop ran).
    static bool Received();

private:
    void slotSignal();

    QSocketNotifier* m_Notifier = nullptr;
};
