#pragma once
// Touches on the panel's keyboards. The key timers read a clock that only
// the touches move, so debouncing and press lengths are tested without
// waiting: a tap presses, holds for holdMs, releases and rests for restMs.
#include <QPoint>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QAbstractButton;
class QWidget;

namespace KeyTaps {

// The frame page the host builds keyboards and dialogs on (800 x 480,
// shown), and the state each keyboard test starts from.
class KeyboardPage
{
public:
    KeyboardPage();
    ~KeyboardPage();

    QWidget* Page() const { return m_Page.get(); }
    // Clear registers, an idle mailbox and the touches' clock.
    void Begin();
    // Deletes what is left on the page; the real clock again.
    void End();
    // What the host builds for the mailbox's request, once it is exposed;
    // announce is the page's signal.
    QWidget* Serve(const std::function<void()>& announce = [] {});

private:
    std::unique_ptr<QWidget> m_Page;
};

// The text of a keyboard's label (its entry display by default).
QString Text(QWidget* keyboard, const char* label = "InputVal");

// Installs the touches' clock (restored with Restore).
void UseTestClock();
void Restore();
void Advance(qint64 ms);

void Tap(QWidget* key, qint64 holdMs = 50, qint64 restMs = 100);
// A touch as the panel's screen gives it: press and release handed to the
// top-level window at the widget's point (its centre by default), stamped
// with the touches' clock, so that the window system makes a double click
// of a quick second touch at the same place as it does on the panel.
void Touch(QWidget* widget, QPoint local, qint64 holdMs = 50, qint64 restMs = 100);
void Touch(QWidget* widget, qint64 holdMs = 50, qint64 restMs = 100);
// The keyboard's key named "pushButton" + suffix; fails the test when
// there is none.
QAbstractButton* KeyOf(QWidget* keyboard, const QString& suffix);
// Taps the keys named by their suffixes, in order.
void TapKeys(QWidget* keyboard, const QStringList& suffixes);
// Touches the keys named by their suffixes, in order, each gapsMs[i] after
// the release before it and held holdMs.
void TouchKeys(QWidget* keyboard, const QStringList& suffixes, const QList<int>& gapsMs, qint64 holdMs = 20);
// Runs the deletions that closing keyboards and dialogs scheduled.
void Settle();

} // namespace KeyTaps
