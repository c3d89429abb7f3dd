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
    if (!m_Objects.at(i).reads) {
        Entry& entry = m_Objects[i];
        entry.demand = RefreshDemand::OwnedBy(object);
        entry.reads = entry.demand ? entry.demand->Reads() : std::make_shared<ScreenReads::Record>();
    }
    // kept while the refresh runs: the object may go with its record
    const ScreenReads::SharedRecord reads = m_Objects.at(i).reads;
    {
        ScreenReads::Watch watch(reads.get());
        void* noArguments[] = {nullptr};
        QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, m_Objects.at(i).method, noArguments);
    }
    return !alive.isNull();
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
    if (inputs & ScreenReads::Registers) {
        for (int i = 0; i < m_Objects.size(); ++i) {
            if (!RefreshIfMoved(i, inputs))
                return;
        }
        return;
    }
    // a refresh may add to the list: this round goes through the list as
    // it was
    const QVector<int> timed = Timed();
    for (int i : timed) {
        if (!RefreshIfMoved(i, inputs))
            return;
    }
}

bool ScreenRefresh::RefreshIfMoved(int i, quint8 inputs)
{
    const Entry& entry = m_Objects.at(i);
    if (entry.reads && !entry.reads->Touches(inputs))
        return true;
    // a holder is refreshed with the other holders; its demand goes with
    // its object
    if (entry.demand && entry.object && entry.demand->IsSet()) {
        entry.demand->DueNow();
        return true;
    }
    return Refresh(i);
}

const QVector<int>& ScreenRefresh::Timed()
{
    if (m_TimedInputs == ScreenReads::Record::NewInputs() && m_TimedObjects == m_Objects.size())
        return m_Timed;
    m_TimedInputs = ScreenReads::Record::NewInputs();
    m_TimedObjects = int(m_Objects.size());
    m_Timed.clear();
    for (int i = 0; i < m_Objects.size(); ++i) {
        const Entry& entry = m_Objects.at(i);
        if (!entry.reads || (entry.reads->Inputs() & (ScreenReads::Blink | ScreenReads::Clock)))
            m_Timed << i;
    }
    return m_Timed;
}
