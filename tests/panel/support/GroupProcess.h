#pragma once
// A program a test starts together with whatever that program starts in
// turn (the receiver and the runtime it serves): the child leads a process
// group of its own, and the object's end stops the whole group. A test that
// fails early returns past its own clean-up; without this, the receiver
// went with the object and its runtime ran on as an orphan. A test process
// that dies sends the child SIGTERM, on which the receiver stops its runtime.
#include <QProcess>

class GroupProcess : public QProcess
{
public:
    GroupProcess();
    ~GroupProcess() override;

    // SIGTERM to the child while it runs (also when it is stopped), a wait
    // of up to termMs for its end, then SIGKILL to every process of its
    // group still there.
    void EndGroup(int termMs = 5000);

protected:
    void setupChildProcess() override;

private:
    void CloseHold();

    qint64 m_Group = 0;
    // The pipe the group's anchor waits on: the anchor ends when the write
    // end closes, at EndGroup or with the test process (-1: none).
    int m_Hold[2] = {-1, -1};
};
