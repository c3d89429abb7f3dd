#pragma once
// The host window's refresh of its screens: one connection to the host's
// signalUpControl (and signalUpInputs, when the host has it) for every
// screen of the run, instead of one made and undone with each screen.
// The screens' refreshes are called as their own connections were: in the
// order they joined (a frame's objects before those of its windows, the
// windows in the order they opened), a screen that went during a round is
// left out, and one that joins during a round is first called at the
// next, as Qt leaves out a connection made while its signal is sent.
// The host's other signals that objects follow (a window opening, the
// alarm and log tables' news) reach them the same way, through one
// connection for the run to each signal, where the host names the signal
// among those it sends from its own thread only (class info
// "SignalsOfItsThread": their signatures, separated by spaces): a call
// from another thread waits for the object's thread, which only a
// connection of the object's own does. Child of the host, it goes with it.
// GUI thread only.
#include <QByteArray>
#include <QObject>
#include <vector>

class ScreenRefresh;

class HostRefresh : public QObject
{
    Q_OBJECT
public:
    // The host's, made and connected on the first call.
    static HostRefresh* Of(QObject* host);
    ~HostRefresh() override;

    // A screen's refresh joins at the end, and leaves as it goes.
    void Add(ScreenRefresh* refresh);
    void Remove(ScreenRefresh* refresh);

    int Screens() const;

    // The index of the host's signal that SIGNAL() names, connected once
    // for the run, for objects whose slot of no arguments follows it
    // through their screen's refresh; -1 where the host does not name it
    // as sent from its own thread only, or it takes arguments.
    int Relay(const char* signal);

public Q_SLOTS:
    void slotTimeUpdate();
    void slotInputsUpdate(quint8 inputs);
    // One of the signals Relay connected: the screens' objects that follow it.
    void slotRelayed();

private:
    explicit HostRefresh(QObject* host);

    // Calls each screen's refresh that stands at the round's start.
    template<typename Call>
    void Round(Call call);
    // Takes out the places of the screens that went.
    void Compact();

    // null where a screen went during a round
    std::vector<ScreenRefresh*> m_Screens;
    // rounds under way: a refresh may wait in an event loop of its own,
    // in which the host refreshes again
    int m_Rounds = 0;
    bool m_Gone = false;
    // the host's signals asked for, and whether each is relayed
    struct Asked
    {
        QByteArray name;
        int signal;
        bool relayed;
    };
    // names past these are looked up each time
    static constexpr size_t MaxAsked = 16;
    std::vector<Asked> m_Asked;
};
