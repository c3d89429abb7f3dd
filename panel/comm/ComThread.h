#pragma once
// The panel's master on one connection (channel 0 COM1, 1 COM2, 2 Ethernet):
// a thread that owns the protocol driver of its channel and, pass after
// pass, sends the writes that operators and macros queued, serves its part
// of a recipe transfer and polls what the screens on show need into the PLC
// image (g_ComWord, allocated by the start-up before any channel thread is
// built). Its poll list follows the frame and pop-up windows on screen; a
// chart can have a single-read list read once on demand.
//
// Use (GUI thread): read the communication file's head, allocate the image
// (AllocComWord), read the control bits (CtrlAddr::Init) and install the
// recipe store (RecipeTransfer::Install); then build one thread from each
// master block (ComDataFile::ReadChannel), which starts it; tell it of every
// frame change and every pop-up window opened or closed; destroy it (or
// Stop it) at the end. Its status registers and the pass-done flag tell how
// it fares.
//
// The thread reports its state in its channel's status registers (code and
// station: LW64310/LW64309 COM1, LW64360/LW64359 COM2, LW64405/LW64410
// Ethernet). Stop ends it within a second wherever it is: every wait of the
// thread, its driver and its transport looks at the stop flag.
//
// Locking: the thread's own lock guards the poll list, the single-read state
// and the pass-done flag, and the list-changed flag is set under it (the
// thread looks at that flag without it before every request); it is never
// held while the driver talks to a device, nor together with a register lock.
#include "BaseComProtocol.h"
#include "ComDataFile.h"
#include "ComPollList.h"
#include "SingleReadDone.h"

#include <QList>
#include <QReadWriteLock>
#include <QSharedPointer>
#include <QThread>
#include <QVarLengthArray>
#include <QVector>
#include <atomic>
#include <memory>

class ComThread : public QThread
{
    Q_OBJECT
public:
    // Results of a pass.
    enum PassResult { PassComplete = 0, PassStopped = 1, PassListChanged = 2, PassSettingsFailed = 3 };
    // Status codes of the channel besides the drivers' result codes.
    enum StatusCode : quint16 {
        StatusStarted = 0,       // also: the station is disabled by its control bit
        StatusImpossible = 3,    // also: an entry whose access kind is unknown, or no driver
        StatusBadLength = 4,     // the reply's length does not match the request
        StatusSettingsFailed = 5,
        StatusBadBlock = 6,
        StatusNoConnection = 7
    };
    // The channel's status registers.
    struct Status
    {
        quint16 code = 0;
        quint16 station = 0;
    };
    static constexpr unsigned long SettingsRetryMs = 200;
    static constexpr unsigned long ConnectRetryMs = 3000;
    static constexpr unsigned long IdlePassMs = 50;
    // Every code that says a device could not be reached: no answer, a
    // send that failed, a port that cannot be set up or a link that cannot
    // be made.
    static bool IsLinkFailure(quint16 code);

    // Takes the channel's block of the communication file (read by
    // ComDataFile::ReadChannel) and starts the thread when the block is
    // complete; an incomplete block writes status 6 and leaves the thread
    // unstarted, doing nothing.
    ComThread(quint8 channel, const StcComChannel& block, QObject* parent = nullptr);
    // Stops the thread and waits for it.
    ~ComThread() override;

    // Ends the thread within a second wherever it is and waits until it has
    // ended; its driver is gone then. Later calls do nothing.
    void Stop();

    // Poll list of a frame with no pop-up window open.
    void ChangeFrame(quint16 frame);
    // Poll list of the frame shown and the pop-up windows open now (bit i of
    // openDialogs: window i), after a window opened or closed.
    void OpenDialog(int frame, quint64 openDialogs);
    void CloseDialog(int frame, quint64 openDialogs);
    // Reads single-read list `number` once, then goes back to the poll
    // list and sets `done`. False (done set at once) when the list does not
    // exist or is empty, or a single read is under way.
    bool CallSingleSet(int number, SingleReadDone done);
    bool IsSingleModel();
    // Whether a pass over the current poll list has finished since the list
    // was last replaced (also true when the list is empty).
    bool IsPassDone();

    // The channel's status registers now (zero for a channel without them).
    Status GetStatus() const;
    quint8 Channel() const { return m_Channel; }
    // The read-map indices polled now, in polling order.
    QList<unsigned short> PollList();
    // Whether the last request to the station that told anything of it
    // was answered (true before the first); false while it cannot be
    // reached (IsLinkFailure), and while the channel's port or link fails
    // until a device answers again. Any thread may ask.
    bool StationAnswers(quint8 station) const;

protected:
    void run() override;

private:
    struct StcSingleModeCtrl
    {
        bool active = false;
        SingleReadDone done;
        QList<unsigned short> savedList;
    };

    void Poll();
    bool CreateComProtocol();
    bool ParamChage();
    bool ApplyChangedSettings();
    void InstallPollList(const QList<unsigned short>& list);
    void RecoverFromSingleMode();
    PassResult OneRound();
    void ComRead(const QVector<unsigned short>& group);
    // Store an answer into the image, except where a write is still queued or
    // was made after `asked` (ImageWrites::Now() before the request went out).
    void StoreWords(const QVector<unsigned short>& group, const QList<unsigned short>& reply, bool twoWords,
                    quint32 asked);
    void StoreBits(const QVector<unsigned short>& group, const QList<unsigned short>& reply, quint32 asked);
    // Per entry of the group, whether a write on its way to the queue holds
    // one of its image addresses (unit image addresses per word; 0: the
    // entry's one bit word); empty when no write is on its way at all. The
    // caller holds the image's write lock and looks at the queue after this.
    using HeldEntries = QVarLengthArray<bool, 64>;
    HeldEntries HeldOf(const QVector<unsigned short>& group, int unit) const;
    QList<StcComDataMap> QueuedWrites() const;
    void ComWriter();
    quint16 WriteEntry(const StcComDataMap& entry, quint8 station, quint16 value);
    // Passes the write's result on; a success keeps what was sent as what
    // the device holds.
    static quint16 Confirmed(const StcComDataMap& entry, quint16 result, const QList<unsigned short>& sent);
    // Connects the TCP link, again every 3 s while it fails (status 7);
    // false when a stop came first.
    bool ConnectLink();
    // Pause of a channel whose port or link cannot be made: what is queued
    // meanwhile is dropped.
    bool PauseDroppingWrites(unsigned long ms);
    // Drops and reports every queued write, and completes a pending recipe
    // transfer unsent: the port or link is out of use, for the reason the
    // status shows (no connection when it shows none).
    void DropOutageWrites();
    // Keeps track of which stations answer, from the result of a request
    // to the station: a write queued before its station failed, or while
    // it fails up to its first answer, is dropped.
    void NoteDelivery(quint16 code, quint16 station);
    // Hands the station's missed writes (m_Missed; AllStations: every one)
    // on to DroppedWrites: its device answers again.
    void ReleaseMissed(int station);
    // Takes the queued writes of the station (AllStations: of every
    // station) out and reports each as dropped for the reason: they are
    // never sent.
    static constexpr int AllStations = -1;
    void DropQueuedWrites(int station, quint16 reason);
    // A write that did not succeed: reported; a refused one read back.
    void WriteFailed(const StcComDataMap& entry, quint8 station, quint16 result);
    // queueFull: dropped from its full queue before it could be sent.
    void ReportWriteFault(const StcComDataMap& entry, quint8 station, quint16 code, bool dropped,
                          bool queueFull = false);
    // Reports the writes the screens' writes pushed out of the full HMI
    // queue since the last call.
    void ReportQueueDrops();
    // Reports the write of write-map entry `index` as dropped, unless its
    // station is disabled; the image shows what the device holds again.
    void ReportDropped(quint16 index, quint16 code, bool queueFull);
    // Reads the read-map entries that share image words with the entry.
    void ReadBack(const StcComDataMap& entry);
    // A write that never reached its device: the image shows again what the
    // device last delivered there, unless a later write of it is pending.
    void ShowDelivered(const StcComDataMap& entry);
    // The image addresses [first, end) of an entry.
    void ImageRange(const StcComDataMap& entry, int& first, int& end) const;
    // The channel's part of a pending recipe transfer. Nothing of it goes
    // to a station that did not answer an earlier item of the same
    // transfer, nor anything at all with `linkDown` (the port or link is out
    // of use): such an item is not sent later either, and an upload takes
    // nothing from it. The transfer's bit is completed in every case.
    void RecipeCom(bool linkDown = false);
    quint16 ReadByLimitLen(quint8 station, quint8 regType, quint8 kind, quint16 address, quint16 count,
                           QList<unsigned short>& values);
    quint16 WriteByLimitLen(quint8 station, quint8 regType, quint8 kind, quint16 address, quint16 count,
                            QList<unsigned short>& values);
    // A request as the protocol wants it: cut to the channel's limits for
    // the generic Modbus RTU master, whole for every other driver.
    quint16 DeviceRead(quint8 station, quint8 regType, quint8 kind, quint16 address, quint16 count,
                       QList<unsigned short>& values);
    quint16 DeviceWrite(quint8 station, quint8 regType, quint8 kind, quint16 address, quint16 count,
                        QList<unsigned short>& values);
    // Notes a request that went out (any result but nothing sent or refused).
    void NoteSent(quint16 result);
    quint8 StationOf(qint8 indirect, qint16 station) const;
    // The stations the channel's read and write maps name, each once, in
    // the order they first appear; disabled stations left out.
    QList<quint8> ServedStations() const;
    void ComStatus(quint16 code, quint16 station);
    void FinishPass();
    bool Pause(unsigned long ms) const;
    bool IsProtocol(qint8 code) const { return m_Block.protocol == code; }

    StcSingleModeCtrl m_Single;
    const quint8 m_Channel;
    // The channel's status registers (code and station), when it has them.
    bool m_HasStatus = false;
    quint16 m_CodeRegister = 0;
    quint16 m_StationRegister = 0;
    quint8 m_PortType = 0;
    const StcComChannel m_Block;
    std::atomic_bool m_Stop { false };
    // Set under the lock; looked at without it before every request.
    std::atomic_bool m_ListChanged { false };
    bool m_PassDone = false;
    QReadWriteLock m_Lock;
    quint16 m_ReadLimit = 0;
    quint16 m_MergeGap = 0;
    quint16 m_WriteLimit = 0;
    QList<unsigned short> m_PollList;
    // The poll lists of the last frames shown; GUI thread only.
    ComPollList::KeptFrameLists m_FrameLists;
    // The answer of the read under way; read by the thread alone.
    QList<unsigned short> m_Reply;
    // The poll list's requests; made again by the thread when the list was
    // replaced (m_GroupsStale, under the lock), read by the thread alone.
    QVector<QVector<unsigned short>> m_Groups;
    bool m_GroupsStale = true;
    // A request of this pass went out to a device; read by the thread alone.
    bool m_SentInPass = false;
    std::unique_ptr<BaseComProtocol> m_Driver;
    // The TCP link has been made once; a later connection is a reconnection
    // after the link was down. Read by the thread alone.
    bool m_LinkMade = false;
    // Stations whose last request failed (IsLinkFailure), one bit each,
    // set by the thread and read by anyone; the failure of each, for the
    // thread alone.
    std::atomic<quint64> m_Failing[4] = {};
    // The port could not be set up or the link made, and no device has
    // answered since.
    std::atomic_bool m_PortFailing { false };
    quint16 m_FailingCode[256] = {};
    // The image ranges of writes dropped undelivered, by station, until the
    // station (or, after the port or link failed, any device) answers
    // again: they are then handed to DroppedWrites. For the thread alone.
    struct Missed
    {
        quint8 station;
        int first;
        int end;
    };
    QVector<Missed> m_Missed;
};
