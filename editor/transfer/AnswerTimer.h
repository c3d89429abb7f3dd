#pragma once
// The wait of an exchange for the panel's answer, or for its next piece. It
// is the wait for the answer's first byte: an answer begun in time ends by
// the silence after it (PanelLink), and never by the time-out, however late
// a window held up by a busy machine sees that silence.
#include <QObject>
#include <QPointer>
#include <QTimer>

class PanelLink;

class AnswerTimer : public QObject
{
    Q_OBJECT

public:
    explicit AnswerTimer(QObject* parent = nullptr);

    // Waits timeoutMs for the first byte of an answer over link.
    void Start(const PanelLink* link, int timeoutMs);
    void Stop();

signals:
    // No answer began within the time.
    void expired();

private:
    void OnTimer();

    QTimer m_Timer;
    QPointer<const PanelLink> m_Link;
};
