#pragma once
// Touches read from a named pipe, for whole-program tests that run the real
// QNPanel (also on the panel's processor, under an emulator, and started by
// the receiver) and press its screen objects. Each line "press X Y" or
// "release X Y" (the host window's coordinates) is delivered as the
// screen's own touch is: to the top-level window under the finger (a
// keyboard, a message box or the update window over the host window, else
// the host window), which hands it to the widget there; a release goes to
// the window that took the press while it is open. PanelMain reads touches
// only when QNPANEL_TOUCH_INPUT names the pipe.
#include <QByteArray>
#include <QObject>
#include <QPointer>

class QSocketNotifier;
class QWidget;
class QWindow;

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
    // The top-level window shown at `global` that a touch there reaches.
    QWindow* WindowAt(const QPoint& global) const;

    QWidget* m_Window;
    QPointer<QWindow> m_Pressed;
    int m_Fd;
    QSocketNotifier* m_Notifier = nullptr;
    QByteArray m_Pending;
};
