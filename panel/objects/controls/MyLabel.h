#pragma once
// The touch-ban overlay of a control (the drop-down boxes, the slider): a
// label over the whole control that, while the control's touch condition
// bars it, takes every press so that none reaches the control, and asks
// for the user login when the bar comes from the user's level. While the
// control may be touched it is hidden and every press goes through. Until its owner
// first tells it the state, it takes presses as a barred label would.
//
// The owner's signalUpdateLabel(bool, bool) tells it the bar on every
// refresh (Follow connects it), and the owner shows or clears the touch-ban
// picture on it.
// GUI thread only.
#include <QLabel>

class KeyBuff;

class MyLabel : public QLabel
{
    Q_OBJECT
public:
    // Covers `control`; a login is asked for through `keyboards`.
    MyLabel(QWidget* control, KeyBuff* keyboards);

    // The touch-ban picture (Utility::BanTouchPicture) scaled into the
    // label, aspect ratio kept and centred, while banned; nothing else.
    void ShowBanPicture(bool banned);

    bool ChangeLevel() const { return m_ChangeLevel; }

    // The overlay of `control`, made the first time the control is barred
    // and told the bar by `owner`'s signalUpdateLabel from then on: a
    // control that may be touched needs none, and most never are barred.
    // Until it is made every press reaches the control. With `picture`
    // the overlay shows the touch-ban picture while barred.
    template <class Owner>
    static void Follow(MyLabel*& overlay, Owner* owner, QWidget* control, KeyBuff* keyboards, bool banned,
                       bool picture)
    {
        if (!overlay && banned) {
            overlay = new MyLabel(control, keyboards);
            connect(owner, &Owner::signalUpdateLabel, overlay, &MyLabel::slotTimeUpdate);
        }
        if (overlay && picture)
            overlay->ShowBanPicture(banned);
    }

public Q_SLOTS:
    // banned: the control may not be touched; changeLevel: a press asks
    // for the login.
    void slotTimeUpdate(bool TempIsBan, bool TempChangeLevel);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    KeyBuff* m_Keyboards;
    bool m_ChangeLevel = false;
    // The picture is loaded once per change of the ban, not on every tick.
    int m_PictureShown = -1;
};
