#include "SysKeyDialog.h"

#include "KeyBuff.h"
#include "PublicFnc.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

SysKeyDialog::SysKeyDialog(quint8 dialog, const QString& name, Texts englishTexts, Texts chineseTexts,
                           QWidget* parent)
    : QWidget(parent)
{
    g_KeyBuff.OpenSysKey(dialog);
    setObjectName(name);
    resize(400, 300);
    // on top, frameless, past the window manager: still a child of its page
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    setAttribute(Qt::WA_DeleteOnClose);

    const bool english = English();
    const Texts& texts = english ? englishTexts : chineseTexts;
    const QFontMetrics metrics(font());
    int labelWidth = 110;
    for (const char* caption : {englishTexts.first, englishTexts.second, chineseTexts.first, chineseTexts.second})
        labelWidth = qMax(labelWidth, metrics.horizontalAdvance(QString::fromUtf8(caption)));
    m_FieldLeft = 30 + labelWidth + 10;
    m_FirstLabel = new QLabel(QString::fromUtf8(texts.first), this);
    m_FirstLabel->setGeometry(30, 40, labelWidth, 50);
    m_SecondLabel = new QLabel(QString::fromUtf8(texts.second), this);
    m_SecondLabel->setGeometry(30, 130, labelWidth, 50);

    m_Confirm = new QPushButton(english ? QStringLiteral("ok") : QStringLiteral("确认"), this);
    m_Confirm->setObjectName(QStringLiteral("confirm"));
    m_Confirm->setGeometry(70, 220, 90, 40);
    m_Exit = new QPushButton(english ? QStringLiteral("exit") : QStringLiteral("取消"), this);
    m_Exit->setObjectName(QStringLiteral("exit"));
    m_Exit->setGeometry(230, 220, 90, 40);
    for (QPushButton* button : {m_Confirm, m_Exit})
        button->setFocusPolicy(Qt::NoFocus);
}

SysKeyDialog::~SysKeyDialog()
{
    g_KeyBuff.CloseSysKey();
}

bool SysKeyDialog::English()
{
    return PublicFnc::GetSysLanguage() == QLatin1String("English");
}

void SysKeyDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(0x00, 0xFF, 0xFF));
    painter.drawRect(rect());
}
