/*
 * Reads the first bytes of a file into an ElfMachine and puts the result into words; whatever
 * fails on the way gives the default value, whose word size 0 means invalid.
 */
#include "ElfMachine.h"

#include <QFile>

namespace {

// Offsets in the ELF header; the same for 32-bit and 64-bit files.
constexpr int ClassOffset = 4;
constexpr int DataOffset = 5;
constexpr int MachineOffset = 18;
// Just enough for the last field read: the two bytes of the machine number at 18 and 19.
constexpr int HeadSize = 20;

} // namespace

QString ElfMachine::Name() const
{
    if (!IsValid())
        return QStringLiteral("no ELF file");
    const QString bits = wordSize == 2 ? QStringLiteral("64-bit") : QStringLiteral("32-bit");
    const QString order = byteOrder == 2 ? QStringLiteral(" big-endian") : QString();
    // Number and word size must both fit; machine 40 with 64-bit words falls through to the
    // general text.
    if (machine == 40 && wordSize == 1)
        return QStringLiteral("ARM 32-bit") + order;
    if (machine == 62 && wordSize == 2)
        return QStringLiteral("x86-64") + order;
    if (machine == 183 && wordSize == 2)
        return QStringLiteral("AArch64") + order;
    if (machine == 3 && wordSize == 1)
        return QStringLiteral("x86 32-bit") + order;
    return QStringLiteral("machine %1 %2%3").arg(machine).arg(bits, order);
}

ElfMachine ElfMachine::OfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(HeadSize);
    // The literal is split because the E would otherwise be read as another hex digit of \x7f.
    if (head.size() < HeadSize || !head.startsWith("\x7f" "ELF"))
        return {};
    ElfMachine found;
    found.wordSize = quint8(head.at(ClassOffset));
    found.byteOrder = quint8(head.at(DataOffset));
    if ((found.wordSize != 1 && found.wordSize != 2) || (found.byteOrder != 1 && found.byteOrder != 2))
        return {};
    const quint8 first = quint8(head.at(MachineOffset));
    const quint8 second = quint8(head.at(MachineOffset + 1));
    // Bytes 62, 0 in a little-endian file give 62; a big-endian file stores the same number as 0,
    // 62.
    found.machine = found.byteOrder == 1 ? quint16(first | second << 8) : quint16(first << 8 | second);
    return found;
}

ElfMachine ElfMachine::OfThisProgram()
{
    // The kernel (and a user-mode emulator such as qemu) shows the running
    // program's own file here.
    return OfFile(QStringLiteral("/proc/self/exe"));
}
