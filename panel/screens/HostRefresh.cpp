#include "HostRefresh.h"

#include "NamedConnection.h"
#include "ScreenRefresh.h"

#include <QMetaMethod>
#include <QPointer>
#include <algorithm>

namespace HostRefreshRelays {

// Whether the host's class names the signal among those it sends from its
// own thread only.
bool SentInItsThread(const QMetaObject* host, const QMetaMethod& signal)
{
    const int info = host->indexOfClassInfo("SignalsOfItsThread");
    if (info < 0)
        return false;
    const QByteArray named = QByteArray(" ") + host->classInfo(info).value() + ' ';
    return named.contains(QByteArray(" ") + signal.methodSignature() + ' ');
}

} // namespace HostRefreshRelays

HostRefresh::HostRefresh(QObject* host)
    : QObject(host)
{
    NamedConnection::Connect(host, SIGNAL(signalUpControl()), this, SLOT(slotTimeUpdate()));
    if (NamedConnection::MethodIndex(host->metaObject(), SIGNAL(signalUpInputs(quint8))) >= 0)
        NamedConnection::Connect(host, SIGNAL(signalUpInputs(quint8)), this, SLOT(slotInputsUpdate(quint8)));
}

HostRefresh::~HostRefresh()
{
    // screens that outlive their host (not its children) follow nothing more
    for (ScreenRefresh* refresh : m_Screens) {
        if (refresh)
            refresh->m_Host = nullptr;
    }
}

HostRefresh* HostRefresh::Of(QObject* host)
{
    // A run has one host: the last one asked for is nearly always the one
    // asked for again. Both guards are cleared when it goes.
    static QPointer<QObject> lastHost;
    static QPointer<HostRefresh> lastRefresh;
    if (lastRefresh && lastHost == host)
        return lastRefresh;
    HostRefresh* refresh = nullptr;
    for (QObject* child : host->children()) {
        if ((refresh = qobject_cast<HostRefresh*>(child)))
            break;
    }
    if (!refresh)
        refresh = new HostRefresh(host);
    lastHost = host;
    lastRefresh = refresh;
    return refresh;
}

void HostRefresh::Add(ScreenRefresh* refresh)
{
    refresh->m_Host = this;
    m_Screens.push_back(refresh);
}

void HostRefresh::Remove(ScreenRefresh* refresh)
{
    const auto at = std::find(m_Screens.begin(), m_Screens.end(), refresh);
    if (at == m_Screens.end())
        return;
    refresh->m_Host = nullptr;
    if (m_Rounds > 0) {
        // a round under way goes on through the places it counted
        *at = nullptr;
        m_Gone = true;
    } else {
        m_Screens.erase(at);
    }
}

int HostRefresh::Screens() const
{
    return int(std::count_if(m_Screens.begin(), m_Screens.end(), [](const ScreenRefresh* s) { return s; }));
}

void HostRefresh::Compact()
{
    m_Screens.erase(std::remove(m_Screens.begin(), m_Screens.end(), nullptr), m_Screens.end());
    m_Gone = false;
}

template<typename Call>
void HostRefresh::Round(Call call)
{
    const QPointer<HostRefresh> alive(this);
    ++m_Rounds;
    const size_t standing = m_Screens.size();
    for (size_t i = 0; i < standing; ++i) {
        if (ScreenRefresh* refresh = m_Screens[i])
            call(refresh);
        // a refresh may have ended the host
        if (!alive)
            return;
    }
    if (--m_Rounds == 0 && m_Gone)
        Compact();
}

void HostRefresh::slotTimeUpdate()
{
    Round([](ScreenRefresh* refresh) { refresh->slotTimeUpdate(); });
}

void HostRefresh::slotInputsUpdate(quint8 inputs)
{
    Round([inputs](ScreenRefresh* refresh) { refresh->slotInputsUpdate(inputs); });
}

int HostRefresh::Relay(const char* signal)
{
    // a few names asked again and again: looked for by their text alone
    if (!signal)
        return -1;
    for (const Asked& asked : m_Asked) {
        if (qstrcmp(asked.name.constData(), signal) == 0)
            return asked.relayed ? asked.signal : -1;
    }
    QObject* host = parent();
    const QMetaObject* meta = host->metaObject();
    const int index = signal[0] == '0' + QSIGNAL_CODE ? NamedConnection::MethodIndex(meta, signal) : -1;
    bool relayed = false;
    if (index >= 0) {
        for (const Asked& asked : m_Asked) {
            if (asked.signal == index)
                relayed = asked.relayed;
        }
        const QMetaMethod method = meta->method(index);
        relayed = relayed
            || (method.parameterCount() == 0 && HostRefreshRelays::SentInItsThread(meta, method)
                && QMetaObject::connect(host, index, this, staticMetaObject.indexOfSlot("slotRelayed()")));
    }
    if (m_Asked.size() < MaxAsked)
        m_Asked.push_back({QByteArray(signal), index, relayed});
    return relayed ? index : -1;
}

void HostRefresh::slotRelayed()
{
    const int signal = senderSignalIndex();
    Round([signal](ScreenRefresh* refresh) { refresh->Relayed(signal); });
}
