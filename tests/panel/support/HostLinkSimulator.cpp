/*
 * Tests a frame's shape, check and unit number before anything else, then builds the reply behind
 * the same unit and command text and seals it in one place. A frame that fails these tests or
 * carries an unsupported command gets an empty answer. Memory accesses and mode changes are both
 * recorded with Note, and ModeChanges picks out the latter by their reserved area.
 */
#include "HostLinkSimulator.h"

namespace {

uint Value(const QByteArray& frame, int at, int digits)
{
    return frame.mid(at, digits).toUInt(nullptr, 16);
}

} // namespace

QByteArray HostLinkSimulator::Sealed(const QByteArray& body)
{
    return body + HexText(XorOf(body), 2) + "*\r";
}

QList<int> HostLinkSimulator::ModeChanges() const
{
    QList<int> modes;
    for (const Access& access : Accesses()) {
        if (access.area == ModeArea)
            modes.append(int(access.address));
    }
    return modes;
}

int HostLinkSimulator::FrameLength(const QByteArray& pending) const
{
    return LineLength(pending);
}

QByteArray HostLinkSimulator::Answer(const QByteArray& frame, Fault fault)
{
    const int n = frame.size();
    // Nine characters are the least: "@", two each for unit, command and check, then "*" and CR.
    if (n < 9 || frame.at(0) != '@' || frame.mid(n - 2) != "*\r" || Value(frame, n - 4, 2) != XorOf(frame.left(n - 4)))
        return {};
    const QByteArray unit = frame.mid(1, 2);
    if (unit.toInt() != m_Station)
        return {};
    const QByteArray command = frame.mid(3, 2);
    QByteArray body = "@" + unit + command;
    if (command == "MS") {
        body += "000000";   // end code, then the status: program mode
    } else if (command == "SC") {
        Note(ModeArea, Value(frame, 5, 2), 0, true);
        body += "00";
    } else if (command == "FA" && n >= 46) {
        // Written data starts at 42, after the count; the two digits at 36 are not looked at.
        const QByteArray fins = frame.mid(26, 4);
        const int area = int(Value(frame, 30, 2));
        const uint address = Value(frame, 32, 4);
        const int count = int(Value(frame, 38, 4));
        const bool write = fins == "0102";
        body += fault == Fault::ErrorCode ? "13" : "00";
        body += "C0000200000000000000" + fins + "0000";
        // A write of 3 words must be 58 characters long. With the error fault no branch here runs,
        // so memory stays as it was and nothing is noted.
        if (write && n == 46 + 4 * count && fault != Fault::ErrorCode) {
            for (int j = 0; j < count; ++j)
                SetCellLocked(area, address + uint(j), quint16(Value(frame, 42 + 4 * j, 4)));
            Note(area, address, count, true);
        } else if (fins == "0101" && fault != Fault::ErrorCode) {
            for (int j = 0; j < count; ++j)
                body += HexText(CellLocked(area, address + uint(j)), 4);
            Note(area, address, count, false);
        } else if (fault != Fault::ErrorCode) {
            return {};
        }
    } else {
        return {};
    }
    QByteArray answer = Sealed(body);
    // The third character from the end is the check's last digit; the swap always changes it.
    if (fault == Fault::BadCheck)
        answer[answer.size() - 3] = answer.at(answer.size() - 3) == '0' ? '1' : '0';
    return answer;
}
