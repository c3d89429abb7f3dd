#pragma once
// Touches read from a named pipe, for whole-program tests that run the real
// QNPanel (also on the panel's processor, under an emulator, and started by
// the receiver) and press its screen objects. Each line "press X Y" or
// "release X Y" (window coordinates) is delivered to the host window as the
// screen's own touch is, and the window hands it to the widget under the
// finger. PanelMain reads touches only when QNPANEL_TOUCH_INPUT names the
// pipe.
#include <QByteArray>
#include <QObject>

class QSocketNotifier;
class QWidget;

class TouchInput : public QObject
{
    Q_OBJECT
public:
    // Reads the pipe at `path` (opened without waiting for a writer).
    TouchInput(QWidget* window, const QString& path);
    ~TouchInput() override;

    // Delivers one line; false when it is no touch.
    bool Deliver(const QByteArray& line);

private:
    void slotReadable();

    QWidget* m_Window;
    int m_Fd;
    QSocketNotifier* m_Notifier = nullptr;
    QByteArray m_Pending;
};
