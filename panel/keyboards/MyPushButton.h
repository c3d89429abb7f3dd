#pragma once
// A push button of the panel's own full-screen pages (the recipe editors)
// that answers one press only: a press that comes less than 150 ms after
// the last press or release of any key or such button is ignored, so that a
// bouncing touch does not add or delete two ratios; the first press after
// start-up has nothing before it and counts. A valid press and
// release emits ExecFunction(). It shares the press timer of the keyboard
// mailbox with the keyboard keys.
#include <QPushButton>

class MyPushButton : public QPushButton
{
    Q_OBJECT
public:
    // A press less than this many ms after the previous one is ignored.
    static constexpr qint64 PressGap = 150;
    // A release this soon after the press (ms) is no push.
    static constexpr qint64 ShortestPush = 20;

    MyPushButton();

Q_SIGNALS:
    void ExecFunction();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_Armed = false;
};
