#include "ScreenRefresh.h"

#include "ScreenReads.h"
#include "RefreshDemand.h"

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
    if (host->metaObject()->indexOfSignal("signalUpInputs(quint8)") >= 0)
        connect(host, SIGNAL(signalUpInputs(quint8)), refresh, SLOT(slotInputsUpdate(quint8)));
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

bool ScreenRefresh::Refresh(int i)
{
    // an object's refresh may close its own screen, or delete objects
    const QPointer<ScreenRefresh> alive(this);
    QObject* object = m_Objects.at(i).object.data();
    if (!object)
        return true;
    quint8 reads = 0;
    {
        ScreenReads::Watch watch(&reads);
        void* noArguments[] = {nullptr};
        QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, m_Objects.at(i).method, noArguments);
    }
    if (!alive)
        return false;
    // Once read, always refreshed when it moves: an object that reads an
    // input only in some states reaches them through a change that
    // refreshes all.
    m_Objects[i].reads |= reads;
    return true;
}

void ScreenRefresh::slotTimeUpdate()
{
    for (int i = 0; i < m_Objects.size(); ++i) {
        if (!Refresh(i))
            return;
    }
}

void ScreenRefresh::slotInputsUpdate(quint8 inputs)
{
    for (int i = 0; i < m_Objects.size(); ++i) {
        if (!(m_Objects.at(i).reads & inputs))
            continue;
        if (RefreshDemand* demand = RefreshDemand::HeldBy(m_Objects.at(i).object.data())) {
            demand->DueNow();
            continue;
        }
        if (!Refresh(i))
            return;
    }
}
