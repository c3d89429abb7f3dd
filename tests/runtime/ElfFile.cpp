#include "ElfFile.h"

#include <QFile>

int ElfFile::Machine(const QString& path)
{
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(20) : QByteArray();
    if (head.size() < 20 || !head.startsWith("\x7f" "ELF"))
        return -1;
    // little-endian on both processors
    return quint8(head.at(18)) | (quint8(head.at(19)) << 8);
}
