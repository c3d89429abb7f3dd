#pragma once
// Rows of a file on the USB stick gathered into large writes. A full copy
// of a store writes tens of thousands of short rows, and a write of its own
// for each cost a system call a row: the copy of a large history held the
// screen for a second. A write the stick does not take in full leaves what
// rows written one by one leave: the file ends after the last whole row it
// took, and no row after that one is written.
#include <QByteArray>
#include <QVector>

class QFile;

class StickRows
{
public:
    // Rows go to file at its position: a file opened unbuffered for writing
    // (StickFiles::Open, StickFiles::WholeFile), so that a failure shows at
    // the write that met it.
    explicit StickRows(QFile& file);
    StickRows(const StickRows&) = delete;
    StickRows& operator=(const StickRows&) = delete;

    // Where the next row added starts in the file, once it is written.
    qint64 End() const { return m_Start + m_Pending.size(); }
    // Adds a row, its line end included, written once enough are gathered.
    // False, with the row left out, once a row could not be written.
    bool Add(const QByteArray& row);
    // Writes the rows gathered. False when a row did not reach the file:
    // the file ends after the last whole row it took (End() says where).
    bool Flush();

private:
    // gathered up to this before they are written
    static constexpr int BatchBytes = 64 * 1024;

    QFile& m_File;
    qint64 m_Start = 0;     // where the gathered rows go
    QByteArray m_Pending;   // the rows gathered
    QVector<int> m_Ends;    // where each of them ends in m_Pending
    bool m_Failed = false;
};
