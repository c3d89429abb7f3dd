/*
 * Looks at the two library names in an unpacked folder, picks the first built for the given
 * processor and leaves it as the only one, under the name the runtime loads.
 */
#include "MacroLibraryChoice.h"

#include "ElfMachine.h"
#include "PackageInstaller.h"
#include "TransferProtocol.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

bool MacroLibraryChoice::Keep(const QString& runtimeFolder, const ElfMachine& machine, QString* problem)
{
    const QString target = runtimeFolder + QLatin1Char('/') + QLatin1String(TransferProtocol::MacroLibrary);
    QStringList held;
    QString chosen;
    // The panel's name comes first, so it wins when both fit, and no rename is needed then.
    for (const char* name : {TransferProtocol::MacroLibrary, TransferProtocol::PcMacroLibrary}) {
        const QString path = runtimeFolder + QLatin1Char('/') + QLatin1String(name);
        if (!QFileInfo(path).isFile())
            continue;
        const ElfMachine built = ElfMachine::OfFile(path);
        // Libraries that do not fit are noted too, for the refusal message.
        held << QStringLiteral("%1 (%2)").arg(QLatin1String(name), built.Name());
        if (chosen.isEmpty() && built.IsValid() && built == machine)
            chosen = path;
    }
    if (chosen.isEmpty()) {
        *problem = QStringLiteral("the package has no macro library for this panel's processor (%1); it holds %2")
                       .arg(machine.Name(), held.isEmpty() ? QStringLiteral("none") : held.join(QStringLiteral(", ")));
        return false;
    }
    // The rename replaces a library of the wrong processor that already has the target name.
    if (chosen != target && !PackageInstaller::ReplaceFile(chosen, target)) {
        *problem = QStringLiteral("cannot put the macro library in place");
        return false;
    }
    const QString pc = runtimeFolder + QLatin1Char('/') + QLatin1String(TransferProtocol::PcMacroLibrary);
    // If the PC library was the one chosen, the rename has already taken it away and nothing is
    // left to remove.
    if (QFileInfo::exists(pc) && !QFile::remove(pc)) {
        *problem = QStringLiteral("cannot remove the other macro library");
        return false;
    }
    return true;
}
