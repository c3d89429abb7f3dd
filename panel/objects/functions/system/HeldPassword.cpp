/*
 * Keeps a password XOR-masked with a random key that lives as long as the process. Take masks and
 * Reveal unmasks through the same Mask, since a second XOR with the same key restores the bytes:
 * 0x41 with key byte 0x0F gives 0x4E, and 0x4E gives 0x41 again.
 */
#include "HeldPassword.h"

#include <QRandomGenerator>

namespace HeldPasswordKey {

const QByteArray& Key()
{
    static const QByteArray key = [] {
        QByteArray bytes(32, '\0');
        // The count is in quint32 units: 32 / 4 = 8.
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        return bytes;
    }();
    return key;
}

} // namespace HeldPasswordKey

HeldPassword::~HeldPassword()
{
    m_Masked.fill('\0');
}

void HeldPassword::Take(QString& plain)
{
    QByteArray utf8 = plain.toUtf8();
    m_Masked = Mask(utf8);
    utf8.fill('\0');
    plain.fill(QChar(0));
    plain.clear();
}

QString HeldPassword::Reveal() const
{
    QByteArray utf8 = Mask(m_Masked);
    const QString plain = QString::fromUtf8(utf8);
    utf8.fill('\0');
    return plain;
}

QByteArray HeldPassword::Mask(const QByteArray& bytes)
{
    const QByteArray& key = HeldPasswordKey::Key();
    QByteArray out(bytes.size(), '\0');
    for (int i = 0; i < bytes.size(); ++i)
        out[i] = char(bytes.at(i) ^ key.at(i % key.size()));
    return out;
}
