#pragma once
// The picture name of a face whose picture follows its record and its value
// (a meter, a pie), given until the face first paints itself: its first
// paint on a screen shown again recurs with the value it shows, while the
// values that move it afterwards seldom come back, and naming every one of
// them would cost each repaint more than it spares.
#include <QByteArray>
#include <QtGlobal>

class FirstPaintName
{
public:
    // The face's record, which names everything its drawing reads but its
    // value (RegisterPlaces leaves the registers out of it).
    void SetRecord(const QByteArray& record) { m_Record = record; }
    bool HasRecord() const { return !m_Record.isEmpty(); }
    // The face painted itself: it names no picture from now on.
    void Painted() { m_Painted = true; }

    // Appends the face's kind, its record and whether it shows (a hidden
    // face draws nothing), and takes the face's picture as one that lets
    // what lies under it through; false once the face painted itself (or
    // has to name its record but has none). A shown face then appends what
    // its value shows.
    bool Name(QByteArray& name, bool& opaque, char kind, bool shown, bool withRecord = true) const
    {
        if (m_Painted || (withRecord && m_Record.isEmpty()))
            return false;
        opaque = false;
        name.append(kind);
        if (withRecord) {
            const qint32 size = m_Record.size();
            name.append(reinterpret_cast<const char*>(&size), sizeof size);
            name.append(m_Record);
        }
        name.append(char(shown));
        return true;
    }

    template<typename V>
    static void Append(QByteArray& name, const V& value)
    {
        name.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

private:
    QByteArray m_Record;
    bool m_Painted = false;
};
