#include "controls/MyLabel.h"

#include "KeyBuff.h"
#include "Utility.h"

#include <QPixmap>

MyLabel::MyLabel(QWidget* control, KeyBuff* keyboards)
    : QLabel(control)
    , m_Keyboards(keyboards)
{
    setGeometry(0, 0, control->width(), control->height());
}

void MyLabel::ShowBanPicture(bool banned)
{
    if (m_PictureShown == int(banned))
        return;
    m_PictureShown = int(banned);
    if (!banned) {
        clear();
        return;
    }
    const QPixmap picture = Utility::BanTouchPicture();
    if (picture.isNull()) {
        clear();
        return;
    }
    setPixmap(picture.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    setAlignment(Qt::AlignCenter);
}

void MyLabel::slotTimeUpdate(bool TempIsBan, bool TempChangeLevel)
{
    m_ChangeLevel = TempChangeLevel;
    // A label that lets every press through and shows no picture is the
    // same as none: hidden, it costs the screen no paint of its own.
    if (TempIsBan) {
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        show();
    } else {
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setAttribute(Qt::WA_TranslucentBackground, true);
        hide();
    }
}

void MyLabel::mousePressEvent(QMouseEvent*)
{
    // The press ends here: a barred control never sees it.
    if (m_ChangeLevel && m_Keyboards)
        m_Keyboards->SetSysKey(KeyBuff::LoginDialog);
}
