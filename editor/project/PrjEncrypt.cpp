#include "PrjEncrypt.h"

#include "LocalCodec.h"
#include "RecordContext.h"
#include "Utility.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDataStream>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {
// "pbkdf2-sha256$<iterations>$<salt>$<key>", salt and key in Base64.
const QString DigestMark = QStringLiteral("pbkdf2-sha256$");
constexpr int DigestIterations = 100000;
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
} // namespace

PrjEncrypt::PrjEncrypt(QObject* parent)
    : QObject(parent)
{
}

QString PrjEncrypt::MakeDigest(const QString& clear, const QByteArray& salt, int iterations)
{
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, clear.toUtf8(), salt,
                                                              iterations, KeyBytes);
    return DigestMark + QString::number(iterations) + QLatin1Char('$') + QString::fromLatin1(salt.toBase64())
           + QLatin1Char('$') + QString::fromLatin1(key.toBase64());
}

bool PrjEncrypt::IsDigest(const QString& stored)
{
    return stored.startsWith(DigestMark);
}

void PrjEncrypt::SetPassword(const QString& clear)
{
    if (clear.isEmpty()) {
        password.clear();
        return;
    }
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    password = MakeDigest(clear, salt, DigestIterations);
}

bool PrjEncrypt::Matches(const QString& typed) const
{
    if (!IsDigest(password))
        return typed == password;
    const QStringList parts = password.mid(DigestMark.size()).split(QLatin1Char('$'));
    bool numeric = false;
    const int iterations = parts.value(0).toInt(&numeric);
    // a damaged digest opens nothing; the bound keeps a damaged count from
    // stalling the editor
    if (parts.size() != 3 || !numeric || iterations < 1 || iterations > 10000000)
        return false;
    const QString expected = MakeDigest(typed, QByteArray::fromBase64(parts.at(1).toLatin1()), iterations);
    // compared in full, so the time taken does not tell how much matched
    if (expected.size() != password.size())
        return false;
    int difference = 0;
    for (int i = 0; i < expected.size(); ++i)
        difference |= expected.at(i).unicode() ^ password.at(i).unicode();
    return difference == 0;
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

int PrjEncrypt::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    s >> enabled;
    QString stored;
    if (!context.ProjectAtLeast("V107")) {
        s >> stored;
    } else {
        QByteArray bytes;
        s >> bytes;
        Scramble(bytes);
        const int end = bytes.indexOf('\0');
        if (end >= 0)
            bytes.truncate(end);
        stored = LocalCodec()->toUnicode(bytes);
    }
    // a clear password of an older project is kept as a digest from now on
    if (IsDigest(stored))
        password = stored;
    else
        SetPassword(stored);
    return 0;
}
