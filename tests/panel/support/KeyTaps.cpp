#include "KeyTaps.h"

#include "KeyBuff.h"
#include "KeyboardHost.h"
#include "RegisterMemory.h"
#include "TestClock.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

namespace KeyTaps {

KeyboardPage::KeyboardPage()
    : m_Page(new QWidget)
{
    m_Page->resize(800, 480);
    m_Page->show();
}

KeyboardPage::~KeyboardPage() = default;

void KeyboardPage::Begin()
{
    ClearLocalWords();
    g_KeyBuff = KeyBuff();
    UseTestClock();
}

void KeyboardPage::End()
{
    qDeleteAll(m_Page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    Restore();
}

QWidget* KeyboardPage::Serve(const std::function<void()>& announce)
{
    QWidget* built = KeyboardHost::Serve(m_Page.get(), announce);
    if (built && !QTest::qWaitForWindowExposed(built))
        return nullptr;
    return built;
}

QString Text(QWidget* keyboard, const char* label)
{
    auto* shown = keyboard->findChild<QLabel*>(QLatin1String(label));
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

void TapKeys(QWidget* keyboard, const QStringList& suffixes)
{
    for (const QString& suffix : suffixes) {
        QAbstractButton* key = KeyOf(keyboard, suffix);
        if (!key)
            return;
        Tap(key);
    }
}

void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace KeyTaps
