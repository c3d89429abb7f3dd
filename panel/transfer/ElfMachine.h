#pragma once
// The processor a program or shared library is built for, read from its ELF
// header: word size, byte order and machine number. A library loads only
// into a program that agrees in all three.
#include <QString>

struct ElfMachine
{
    quint8 wordSize = 0;    // 1: 32-bit, 2: 64-bit (0: not an ELF file)
    quint8 byteOrder = 0;   // 1: little-endian, 2: big-endian
    quint16 machine = 0;    // 40: ARM, 62: x86-64, 183: AArch64, ...

    bool IsValid() const { return wordSize != 0; }
    bool operator==(const ElfMachine& other) const
    {
        return wordSize == other.wordSize && byteOrder == other.byteOrder && machine == other.machine;
    }
    bool operator!=(const ElfMachine& other) const { return !(*this == other); }

    // For messages: "ARM 32-bit", "x86-64", "machine 8 32-bit big-endian".
    QString Name() const;

    // The file's header; invalid when the file is no ELF file.
    static ElfMachine OfFile(const QString& path);
    // The processor this program runs on.
    static ElfMachine OfThisProgram();
};
