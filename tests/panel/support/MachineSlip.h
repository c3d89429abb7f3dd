#pragma once
// A run of a test on a simulated line can fail because the machine, not the
// driver, held a byte up: a busy or emulated machine can leave a device's
// thread or a line's relay waiting for a core longer than a real device or
// UART ever waits, and a pause inside an answer that the line would not
// have makes the driver end the answer there, as it must. A run notes every
// such delay it measured with what the driver is made to tolerate of it;
// a failed run is made again, a few times at the most, only where a delay
// went past its tolerance. Any other failure stands, and the last run's
// failure names the delays measured. The load that holds a run up can last
// longer than a run (other tests of a whole-suite run busy beside it):
// made straight after each other, all four runs of a case slipped once (a
// pause of 4.4 ms inside an answer grew by 10.2 ms, past the 5.6 ms the
// driver tolerates), so each new run waits a little longer before it starts.
#include <QString>
#include <QtGlobal>
#include <functional>

class MachineSlip
{
public:
    // Runs at most, the first one included.
    static constexpr int MostRuns = 4;
    // The wait before the second run; it doubles for each run after it.
    static constexpr int FirstPauseMs = 1000;

    // Notes a delay the machine made (what: what was late), in
    // nanoseconds, and the most the driver is made to tolerate of it.
    void Note(const char* what, qint64 slipNs, qint64 toleratedNs);
    // A noted delay went past its tolerance.
    bool Exceeded() const { return m_Exceeded; }
    // The delays noted, for a failure message.
    QString Text() const { return m_Text; }

    // Makes run (which returns what went wrong, empty when nothing, and
    // notes its delays in the slip it is given) until it succeeds, fails
    // with no delay past its tolerance, or has been made MostRuns times.
    // Returns the last run's failure, with the delays of every run that
    // failed; empty when the last run succeeded.
    static QString RunAgainOnSlip(const std::function<QString(MachineSlip& slip)>& run);

private:
    bool m_Exceeded = false;
    QString m_Text;
};
