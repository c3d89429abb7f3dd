#pragma once
// The processor a program or library is built for: the machine field of its
// ELF header (62 x86-64, 40 ARM); -1 when the file is no ELF file.
#include <QString>

namespace ElfFile {

constexpr int X86_64 = 62;
constexpr int Arm = 40;

int Machine(const QString& path);

} // namespace ElfFile
