#pragma once
// A serial port whose device is a scripted line (ScriptedSerialLine): the
// port's framing, waits and dating of answers run as they are, and only
// the device's calls go to the script. The device file itself is a pseudo
// terminal of the process's own, which takes the line's settings and
// carries nothing: SetComPort and SetParameter work as on a panel.
#include "ComPort.h"
#include "ScriptedSerialLine.h"

class ScriptedComPort : public ComPort
{
public:
    explicit ScriptedComPort(ScriptedSerialLine& line)
        : m_Line(line)
    {
    }

    // Makes the device file of port type 0 a pseudo terminal that stays
    // open as long as the process runs; true when it is there.
    static bool PrepareDevice();

protected:
    int WaitInput(qint64 timeoutUs) const override { return m_Line.WaitInput(timeoutUs); }
    ssize_t ReadInput(char* into, size_t room) override { return m_Line.Read(into, room); }
    ssize_t WriteOutput(const char* bytes, size_t length) override { return m_Line.Write(bytes, length); }
    int WaitOutput(int) override { return 1; }
    void FlushQueues(int queues) override { m_Line.Flush(queues); }
    int QueuedInput() const override { return m_Line.Queued(); }
    void RearmArrivals() override { m_Line.Rearm(); }
    qint64 ArrivedNs() const override { return m_Line.Arrived(); }
    bool ArrivalsRunning() const override { return m_Line.Armed(); }

private:
    ScriptedSerialLine& m_Line;
};
