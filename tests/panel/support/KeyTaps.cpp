/*
 * Plays touches in two ways: Tap sends QtTest mouse events to the key itself, while Touch goes
 * through the top-level window with the test clock's time on each event. In both, the hold and
 * rest times pass only through Advance. KeyboardPage's Begin and End enclose a test, and Settle
 * runs the deletions still pending.
 */
#include "KeyTaps.h"

#include "KeyBuff.h"
#include "KeyboardHost.h"
#include "RegisterMemory.h"
#include "TestClock.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

// Qt's own entry for mouse events of the window system (QtTest uses it);
// called directly to give the events the touches' clock as their time.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

namespace KeyTaps {

namespace {

void WindowMouse(QWidget* widget, QPoint local, QEvent::Type type)
{
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    // qFail only records the failure and comes back, so the return is needed to keep the null
    // window from being used.
    if (!window) {
        QTest::qFail("the touched widget has no window", __FILE__, __LINE__);
        return;
    }
    const QPoint at = widget->mapTo(top, local);
    const bool press = type == QEvent::MouseButtonPress;
    // The state gives the buttons down after the event, none for a release, while the button that
    // changed is the left one both times.
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), press ? Qt::LeftButton : Qt::NoButton,
                        Qt::LeftButton, type, Qt::NoModifier, int(TestClock::Now()));
    QCoreApplication::processEvents();
}

} // namespace

KeyboardPage::KeyboardPage()
    : m_Page(new QWidget)
{
    m_Page->resize(800, 480);
    m_Page->show();
}

// Defined here because the header only declares QWidget, and unique_ptr needs the whole type to
// delete it.
KeyboardPage::~KeyboardPage() = default;

void KeyboardPage::Begin()
{
    ClearLocalWords();
    g_KeyBuff = KeyBuff();
    UseTestClock();
}

void KeyboardPage::End()
{
    // Direct children only: each deletes its own children, so a list of all descendants would
    // delete the nested ones twice.
    qDeleteAll(m_Page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    Restore();
}

QWidget* KeyboardPage::Serve(const std::function<void()>& announce)
{
    QWidget* built = KeyboardHost::Serve(m_Page.get(), announce);
    // Callers get null both when nothing was built and when the keyboard was not exposed in time.
    if (built && !QTest::qWaitForWindowExposed(built))
        return nullptr;
    return built;
}

QString Text(QWidget* keyboard, const char* label)
{
    auto* shown = keyboard->findChild<QLabel*>(QLatin1String(label));
    // A missing label gives a text that names it, so a comparison fails readably instead of
    // reading through null.
    return shown ? shown->text() : QStringLiteral("<no label %1>").arg(QLatin1String(label));
}

void UseTestClock()
{
    TestClock::Use();
}

void Restore()
{
    TestClock::Restore();
}

void Advance(qint64 ms)
{
    TestClock::Advance(ms);
}

// Unlike Touch, this needs the key to outlive its own press, since the release goes to the same
// pointer unchecked.
void Tap(QWidget* key, qint64 holdMs, qint64 restMs)
{
    const QPoint centre = key->rect().center();
    QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, centre);
    Advance(holdMs);
    QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, centre);
    Advance(restMs);
}

QAbstractButton* KeyOf(QWidget* keyboard, const QString& suffix)
{
    auto* key = keyboard->findChild<QAbstractButton*>(QStringLiteral("pushButton") + suffix);
    if (!key)
        QTest::qFail(qPrintable(QStringLiteral("no key pushButton") + suffix), __FILE__, __LINE__);
    return key;
}

void Touch(QWidget* widget, QPoint local, qint64 holdMs, qint64 restMs)
{
    // The press may delete the widget; the release is then left out, but the hold and rest times
    // still pass.
    QPointer<QWidget> alive(widget);
    WindowMouse(widget, local, QEvent::MouseButtonPress);
    Advance(holdMs);
    if (alive)
        WindowMouse(widget, local, QEvent::MouseButtonRelease);
    Advance(restMs);
}

void Touch(QWidget* widget, qint64 holdMs, qint64 restMs)
{
    Touch(widget, widget->rect().center(), holdMs, restMs);
}

void TapKeys(QWidget* keyboard, const QStringList& suffixes)
{
    for (const QString& suffix : suffixes) {
        QAbstractButton* key = KeyOf(keyboard, suffix);
        if (!key)
            return;
        Tap(key);
    }
}

void TouchKeys(QWidget* keyboard, const QStringList& suffixes, const QList<int>& gapsMs, qint64 holdMs)
{
    for (int i = 0; i < suffixes.size(); ++i) {
        // A list shorter than the keys gives 0 for the rest. With gaps 0 and 30 and a hold of 20,
        // the second press comes 50 ms after the first.
        Advance(gapsMs.value(i));
        QAbstractButton* key = KeyOf(keyboard, suffixes.at(i));
        if (!key)
            return;
        Touch(key, holdMs, 0);
    }
}

void Settle()
{
    // Deletions from deleteLater wait for an event loop to regain control, so they are sent
    // explicitly here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace KeyTaps
