#include "ScreenRefresh.h"

#include <QMetaObject>
#include <QVariant>
#include <QWidget>

namespace ScreenRefreshProperty {

// Where a screen keeps its refresh: looked up once per object built, so a
// property rather than a search of the screen's children.
constexpr const char* Name = "qnScreenRefresh";

} // namespace ScreenRefreshProperty

ScreenRefresh::ScreenRefresh(QWidget* screen)
    : QObject(screen)
{
}

ScreenRefresh* ScreenRefresh::Of(QWidget* screen, QObject* host)
{
    auto* refresh = qobject_cast<ScreenRefresh*>(screen->property(ScreenRefreshProperty::Name).value<QObject*>());
    if (refresh)
        return refresh;
    refresh = new ScreenRefresh(screen);
    screen->setProperty(ScreenRefreshProperty::Name, QVariant::fromValue<QObject*>(refresh));
    connect(host, SIGNAL(signalUpControl()), refresh, SLOT(slotTimeUpdate()));
    return refresh;
}

bool ScreenRefresh::Add(QObject* object)
{
    const int method = object->metaObject()->indexOfSlot("slotTimeUpdate()");
    if (method < 0)
        return false;
    m_Objects.append({object, method});
    return true;
}

void ScreenRefresh::slotTimeUpdate()
{
    // an object's refresh may close its own screen, or delete objects
    const QPointer<ScreenRefresh> alive(this);
    void* noArguments[] = {nullptr};
    for (int i = 0; i < m_Objects.size(); ++i) {
        QObject* object = m_Objects.at(i).object.data();
        if (!object)
            continue;
        QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, m_Objects.at(i).method, noArguments);
        if (!alive)
            return;
    }
}
