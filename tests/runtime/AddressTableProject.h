#pragma once
// A project whose one frame shows one object per address typed as a user
// types it in the address field: a number display for a word address (of
// an unsigned 32-bit value for a double word, a signed 32-bit or a float
// value where asked for), a text display of TextBytes characters, a bit lamp for a bit
// address and, for a bit that is also written, a bit button beside the
// lamp (at ButtonOffset) that sets it, for a word that is also written a
// word button there that writes a constant; all of one device on COM1 (RS485,
// 115200 baud unless said otherwise, 8 data bits, no parity, device
// station 1), or of a Modbus TCP server at 127.0.0.1 on the Ethernet
// connection when a TCP port is given.
// Each text goes through the editor's address check against the device's
// register table; the objects stand in rows of CellsPerRow, cell i at
// CellAt(i).
#include <QPoint>
#include <QString>
#include <QStringList>

class HMI;

struct AddressTableProject
{
    static constexpr int CellsPerRow = 6;
    static constexpr int MaxCells = 36;
    static constexpr int TextBytes = 8;
    static QPoint CellAt(int index) { return QPoint(130 * (index % CellsPerRow), 70 * (index / CellsPerRow)); }
    static QPoint ButtonOffset() { return QPoint(64, 0); }

    // Fills the open project root with the device of `firm` and `model`
    // and one object per item, "W:" (a word), "D:" (a double word), "I:" (a
    // signed double word), "F:" (a float), "C:" (a text), "B:" (a
    // bit) or "S:" (a bit and its set button) and the address text after
    // the connection ("W:D100", "D:VD204", "B:X17", "S:Y7"; or with its own
    // connection, "W:3\MW0"), a word or
    // double word with "=" and a decimal constant after it also written
    // ("D:VD204=305419896"), its line at baud (or the server at tcpPort,
    // when not 0). False, with the editor's message in `problem`, when the
    // address check refuses a text.
    bool Make(HMI* root, const QString& firm, const QString& model, const QStringList& items, QString& problem,
              int baud = 115200, quint16 tcpPort = 0);
    // Make in two steps, for a user who sets the connection up between
    // them: the device's connection (its number returned), then the frame
    // of the items on it.
    static int SetUp(HMI* root, const QString& firm, const QString& model, int baud, quint16 tcpPort);
    bool Add(HMI* root, int connection, const QStringList& items, QString& problem);
};
