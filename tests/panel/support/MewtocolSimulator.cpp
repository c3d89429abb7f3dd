/*
 * Turns one complete request line into its answer: the frame is checked for shape, check digits
 * and station, its command letters choose the cell area and where the address digits lie, and the
 * cells are then read or stored. An empty result stands for no answer, while a reversed address
 * range gets the error answer.
 */
#include "MewtocolSimulator.h"

QByteArray MewtocolSimulator::Sealed(const QByteArray& body)
{
    return body + HexText(XorOf(body), 2) + "\r";
}

int MewtocolSimulator::FrameLength(const QByteArray& pending) const
{
    return LineLength(pending);
}

QByteArray MewtocolSimulator::Answer(const QByteArray& frame, Fault fault)
{
    const int n = frame.size();
    // The length test comes first, so that positions 0 to 8 can be indexed below.
    if (n < 9 || frame.at(0) != '%' || frame.at(3) != '#'
        || frame.mid(n - 3, 2).toUInt(nullptr, 16) != XorOf(frame.left(n - 3)))
        return {};
    const QByteArray station = frame.mid(1, 2);
    if (station.toInt() != m_Station)
        return {};
    const bool write = frame.at(4) == 'W';
    const QByteArray command = frame.mid(5, 2);
    int area = 0;
    int at = 0;
    int digits = 4;
    char echo = 0;
    if (command == "CC") {
        area = frame.at(7);
        at = 8;
        echo = 'C';
    } else if (command.at(0) == 'S' || command.at(0) == 'K') {
        area = command.at(0);
        at = 6;
        echo = command.at(0);
    } else if (command == "DD" || command == "DL") {
        area = command == "DD" ? 'D' : LinkRegisters;
        at = 7;
        digits = 5;
        echo = 'D';
    } else {
        return {};
    }
    const uint first = frame.mid(at, digits).toUInt();
    const uint last = frame.mid(at + digits, digits).toUInt();
    const int count = int(last - first + 1);
    // For DD, two addresses of 5 digits from position 7 put the data at 17, so a write of 2
    // registers has 17 + 8 + 3 = 28 characters.
    const int data = at + 2 * digits;
    QByteArray body = "%" + station;
    if (fault == Fault::ErrorCode || last < first) {
        body += "!61";
    } else if (write) {
        if (n != data + 4 * count + 3)
            return {};
        for (int j = 0; j < count; ++j) {
            // Words travel low byte first: the text 3412 parses as 0x3412 and is stored as 0x1234.
            const uint swapped = frame.mid(data + 4 * j, 4).toUInt(nullptr, 16);
            SetCellLocked(area, first + uint(j), quint16((swapped >> 8) | ((swapped & 0xFF) << 8)));
        }
        Note(area, first, count, true);
        body += "$W" + QByteArray(1, echo);
    } else {
        body += "$R" + QByteArray(1, echo);
        for (int j = 0; j < count; ++j) {
            const quint16 v = CellLocked(area, first + uint(j));
            body += HexText(v & 0xFF, 2) + HexText(v >> 8, 2);
        }
        Note(area, first, count, false);
    }
    QByteArray answer = Sealed(body);
    // Replaces the last check digit, the one before the CR, by a digit that surely differs.
    if (fault == Fault::BadCheck)
        answer[answer.size() - 2] = answer.at(answer.size() - 2) == '0' ? '1' : '0';
    return answer;
}
