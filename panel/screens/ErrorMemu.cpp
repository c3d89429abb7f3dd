/*
 * Paints a white page with one red message, after writing a flag file and a log line on
 * construction. The code and screen are fixed then, and Text() turns them into the same message
 * for the log and for each repaint. A press in the corner starts a timer and a release stops it;
 * if it runs out first, slotTimeOut() opens the system menu.
 */
#include "ErrorMemu.h"

#include "PanelLog.h"
#include "PublicFnc.h"
#include "SystemMenu.h"
#include "Utility.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

ErrorMemu::ErrorMemu(quint16 code, quint16 screen, QWidget* parent)
    : QWidget(parent)
    , m_Code(code)
    , m_Screen(screen)
{
    // the page keeps the landscape size also on a portrait panel
    setGeometry(QRect(QPoint(0, 0), g_PublicFnc.ScreenSize()));
    // Truncating leaves exactly one line however often the page appears; if the file can't be
    // opened, the page is still shown.
    QFile flag(Utility::s_ParamPath + QStringLiteral("/ParamError"));
    if (flag.open(QIODevice::WriteOnly | QIODevice::Truncate))
        flag.write("1\n");
    qCWarning(lcScreens).noquote() << QStringLiteral("error page %1: %2").arg(code).arg(Text(code, screen));
}

QString ErrorMemu::Text(quint16 code, quint16 screen)
{
    // Only the frame and dialog codes use screen: code 5 with screen 12 gives "Frame 12 parameter
    // error". An unknown code gives an empty line.
    switch (code) {
    case SystemParameter:
        return QStringLiteral("System parameter error");
    case RecipeParameter:
        return QStringLiteral("Recipe parameter error");
    case AlarmParameter:
        return QStringLiteral("Alarm parameter error");
    case HistoryParameter:
        return QStringLiteral("Historical data parameter error");
    case CommunicationParameter:
        return QStringLiteral("Communication parameter error");
    case FrameParameter:
        return QStringLiteral("Frame %1 parameter error").arg(screen);
    case DialogParameter:
        return QStringLiteral("Dialog %1 parameter error").arg(screen);
    case OperationLogParameter:
        return QStringLiteral("Operation log parameter error");
    case VersionTooLow:
        return QStringLiteral("QNTouch version is lower than HMI please upgrade");
    case MacroLibrary:
        return QStringLiteral("Macro library error");
    default:
        return QString();
    }
}

void ErrorMemu::slotTimeOut()
{
    // The timer repeats by default, so unless stopped it would fire again after another PressMs.
    if (m_PressTimer)
        m_PressTimer->stop();
    SystemMenu::Run();
    update();
}

void ErrorMemu::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    // On a page 800 wide this accepts x from 700 to 800 and y from 0 to 100, edges included.
    if (p.x() < width() - CornerSize || p.x() > width() || p.y() < 0 || p.y() > CornerSize)
        return;
    // Made at the first press and then reused, so the timeout is connected only once.
    if (!m_PressTimer) {
        m_PressTimer = new QTimer(this);
        connect(m_PressTimer, &QTimer::timeout, this, &ErrorMemu::slotTimeOut);
    }
    PublicFnc::TouchBell();
    m_PressTimer->start(PressMs);
}

void ErrorMemu::mouseReleaseEvent(QMouseEvent*)
{
    if (m_PressTimer)
        m_PressTimer->stop();
}

void ErrorMemu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect page(QPoint(0, 0), size());
    painter.setBrush(Qt::white);
    painter.drawRect(page);
    QFont font = Utility::GetFontSontiOrSimSun();
    font.setPixelSize(28);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::red);
    // the longest line is wider than the page at some fonts: it breaks
    // between words rather than losing its ends at the page's edges
    painter.drawText(page.adjusted(TextMargin, 0, -TextMargin, 0), Qt::AlignCenter | Qt::TextWordWrap,
                     Text(m_Code, m_Screen));
}
