#pragma once
// The control bits (area 3 of the register memory): one bit per PLC station
// that, when set, stops the polling threads from talking to that station. A
// control bit's register address is its index. The bit values live in
// g_ComCtrlBit, one byte (0 or 1) per bit, guarded by the CtrlAddr lock;
// the station map and the count are built by Init before any polling
// thread starts and do not change afterwards. The values are kept over a
// power failure in table Ctrl of SaveParam.db, bit k as bit (k mod 8) of
// byte k div 8.
#include <QDataStream>
#include <QHash>
#include <QReadWriteLock>
#include <QString>
#include <QtGlobal>
#include <vector>

class CtrlAddr
{
public:
    // Reads the control-bit section of the communication file (quint16
    // count, then a QStringList of names "channel_station.bitIndex"),
    // allocates count zero bits and restores the saved values (creating
    // the table when it is missing). A damaged section leaves the stream's
    // status not Ok and no control bits.
    void Init(QDataStream& stream);

    // The bit's value; false for an index at or above the count.
    bool GetCtrlAddrValue(quint16 index);
    // Stores the bit's value; an index at or above the count is ignored.
    void SetAddrValue(quint16 index, bool value);

    // Whether the polling threads may talk to the station: a station
    // without a control bit always, otherwise exactly when its bit is 0.
    bool CheckCtrlAddr(quint8 channel, quint8 station);

    // Stores the bit values into table Ctrl (power failure); false, with a
    // warning, when they could not be stored.
    bool SaveCtrl();

    quint16 Count() const { return m_Count; }

private:
    // A station's name in the file, and the key it is looked up by: every
    // request of every channel asks, so the lookup formats no text.
    static QString StationKeyText(quint8 channel, quint8 station);
    static quint16 StationKey(quint8 channel, quint8 station);
    void RestoreSaved();
    QByteArray Packed();

    quint16 m_Count = 0;
    QHash<quint16, quint16> m_StationMap;
    QReadWriteLock m_Lock;
};

extern CtrlAddr g_CtrlAddr;
// The bit values, Count() bytes; only under the CtrlAddr lock.
extern std::vector<quint8> g_ComCtrlBit;
