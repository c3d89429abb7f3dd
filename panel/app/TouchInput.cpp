#include "TouchInput.h"

#include "PanelLog.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>
#include <fcntl.h>
#include <unistd.h>

TouchInput::TouchInput(QWidget* window, const QString& path)
    : QObject(window)
    , m_Window(window)
    // opened for writing too: the pipe then never reads as ended when a
    // writer goes, and opening it does not wait for one
    , m_Fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC))
{
    if (m_Fd < 0) {
        qCWarning(lcScreens).noquote() << QStringLiteral("cannot read touches from %1").arg(path);
        return;
    }
    m_Notifier = new QSocketNotifier(m_Fd, QSocketNotifier::Read, this);
    connect(m_Notifier, &QSocketNotifier::activated, this, &TouchInput::slotReadable);
}

TouchInput::~TouchInput()
{
    delete m_Notifier;
    if (m_Fd >= 0)
        ::close(m_Fd);
}

void TouchInput::slotReadable()
{
    char buffer[256];
    const ssize_t count = ::read(m_Fd, buffer, sizeof buffer);
    if (count <= 0)
        return;
    m_Pending.append(buffer, int(count));
    int end;
    while ((end = m_Pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_Pending.left(end).trimmed();
        m_Pending.remove(0, end + 1);
        if (!line.isEmpty() && !Deliver(line))
            qCWarning(lcScreens).noquote() << QStringLiteral("no touch: %1").arg(QString::fromLatin1(line));
    }
    // a line never ends: what it holds is no touch either
    if (m_Pending.size() > 1024)
        m_Pending.clear();
}

bool TouchInput::Deliver(const QByteArray& line)
{
    const QList<QByteArray> words = line.simplified().split(' ');
    if (words.size() != 3)
        return false;
    QEvent::Type type;
    if (words[0] == "press")
        type = QEvent::MouseButtonPress;
    else if (words[0] == "release")
        type = QEvent::MouseButtonRelease;
    else
        return false;
    bool xOk = false;
    bool yOk = false;
    const QPoint at(words[1].toInt(&xOk), words[2].toInt(&yOk));
    if (!xOk || !yOk || !m_Window->windowHandle())
        return false;
    const QPoint global = m_Window->mapToGlobal(at);
    QWindow* window = type == QEvent::MouseButtonRelease && m_Pressed ? m_Pressed.data() : WindowAt(global);
    m_Pressed = type == QEvent::MouseButtonPress ? window : nullptr;
    const QPoint local = window->mapFromGlobal(global);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, local, global, Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
    qCDebug(lcScreens).noquote() << QStringLiteral("touch %1 at %2,%3").arg(QString::fromLatin1(words[0])).arg(at.x()).arg(at.y());
    return true;
}

QWindow* TouchInput::WindowAt(const QPoint& global) const
{
    // Keyboards and boxes open one at a time over the host window: the
    // modal or active one first, then any other shown there.
    const auto shownAt = [&global, this](QWidget* widget) {
        return widget && widget != m_Window && widget->isVisible() && widget->windowHandle()
               && widget->frameGeometry().contains(global);
    };
    for (QWidget* preferred : {QApplication::activeModalWidget(), QApplication::activePopupWidget(),
                               QApplication::activeWindow()}) {
        if (shownAt(preferred))
            return preferred->windowHandle();
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (shownAt(widget))
            return widget->windowHandle();
    }
    return m_Window->windowHandle();
}
