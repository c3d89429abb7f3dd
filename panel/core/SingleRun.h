#pragma once
// One runtime per set of panel databases. A second QNPanel on the same
// databases (a start while the panel runs, the emulator started twice from
// one application folder) would poll the devices beside the first and write
// every history sample, alarm and log row a second time; it ends at its
// start instead, or, as an emulator, ends the first (TakeOver). The claim is a lock file in the database folder, which the
// lock's owner holds as long as it runs; a claim whose process no longer
// runs (a power cut, a crash) is taken over, also when it names the process
// number this start was given, and a claim cut off before it named its
// process. A claim left by a process that has gone is taken over on a full
// disk too. A claim that cannot be written at all (a
// full or read-only disk) keeps nobody out: the start runs without it, as a
// panel whose databases filled its flash must still run its machine.
#include <QLockFile>
#include <QString>

#include <csignal>

class SingleRun
{
public:
    // Claims the database folder, creating it when it is missing; waits up
    // to waitMs for a runtime that is ending (a restart right after a stop).
    explicit SingleRun(const QString& databaseFolder, int waitMs = 5000);

    bool Claimed() const { return m_Claimed; }
    // Another runtime that runs holds the claim: this start ends.
    bool HeldElsewhere() const { return m_HeldElsewhere; }
    // The process number of the runtime that holds the claim, 0 when
    // unknown or when this one holds it.
    qint64 Holder() const { return m_Holder; }

    // Asks the runtime that holds the claim to end, as a stop does (or
    // with the signal given), and waits up to waitMs for its claim. For an
    // emulator started again by the editor, whose new build is meant to
    // replace the window showing the old one, and for the receiver, which
    // ends a runtime that an earlier receiver left running; a panel never
    // takes a running panel's claim.
    bool TakeOver(int waitMs, int signal = SIGTERM);

private:
    bool LeftByThisProcessNumber() const;
    bool NamesNoProcess() const;
    bool NamesAProcessThatHasGone() const;
    void NoteHolder();

    QLockFile m_Lock;
    bool m_Claimed = false;
    bool m_HeldElsewhere = false;
    qint64 m_Holder = 0;
};
