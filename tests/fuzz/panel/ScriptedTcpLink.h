#pragma once
// A TCP link whose connection is a scripted line (ScriptedSerialLine, at
// the pace of a network): the link's reading of answers and its waits run
// as they are, and only the descriptor's calls go to the script. Its
// device's system acknowledges every byte sent.
#include "Internet.h"
#include "ScriptedSerialLine.h"

class ScriptedTcpLink : public Internet
{
public:
    explicit ScriptedTcpLink(ScriptedSerialLine& line)
        : m_Line(line)
    {
    }

    // The connection is up (after SetParameter made the socket).
    void Connect();

protected:
    ssize_t RecvInput(char* into, size_t room, int waitMs) override;
    int WaitInput(qint64 us) override { return m_Line.WaitInput(us); }
    ssize_t SendOutput(const char* bytes, size_t length) override { return m_Line.Write(bytes, length); }
    int Unacknowledged() const override { return 0; }

private:
    ScriptedSerialLine& m_Line;
};
