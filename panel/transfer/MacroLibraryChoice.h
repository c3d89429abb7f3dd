#pragma once
// Which of a download's macro libraries the runtime gets: a package carries
// the panel's library and the one built for the PC (TransferProtocol), and
// a runtime can load only the one built for its own processor. That one is
// kept under the name the runtime loads and the others are removed; a
// package without one for the processor cannot run there and is refused.
#include <QString>

struct ElfMachine;

class MacroLibraryChoice
{
public:
    // In an unpacked runtime folder. False, with a problem naming the
    // processor and what the package holds, when none fits.
    static bool Keep(const QString& runtimeFolder, const ElfMachine& machine, QString* problem);
};
