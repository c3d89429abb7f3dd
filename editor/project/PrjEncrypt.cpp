#include "PrjEncrypt.h"

#include "LocalCodec.h"
#include "Utility.h"

#include <QByteArray>
#include <QDataStream>

PrjEncrypt::PrjEncrypt(QObject* parent)
    : QObject(parent)
{
}

void PrjEncrypt::Scramble(QByteArray& bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(quint8(bytes[i]) ^ quint8(0x5A + 37 * i));
}

int PrjEncrypt::SaveToStream(QDataStream& s) const
{
    QByteArray bytes = LocalCodec()->fromUnicode(password);
    if (bytes.isNull())
        bytes = QByteArray("");   // an empty password is an empty array, not a null one
    Scramble(bytes);
    s << enabled << bytes;
    return 0;
}

int PrjEncrypt::LoadFromStream(QDataStream& s)
{
    s >> enabled;
    if (Utility::IsProjectOlderThan(QStringLiteral("V107"))) {
        s >> password;
        return 0;
    }
    QByteArray bytes;
    s >> bytes;
    Scramble(bytes);
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    password = LocalCodec()->toUnicode(bytes);
    return 0;
}
