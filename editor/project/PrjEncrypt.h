#pragma once
#include <QObject>
#include <QString>

class QDataStream;
struct RecordContext;

// The project password: when enabled, the editor asks for it whenever the
// project is opened. The project keeps no clear password: `password` holds
// a salted PBKDF2 digest, a text marked by its prefix, in the field where
// older projects kept the password itself. Such a clear password (or an
// empty one) is still accepted; loading turns it into a digest, which the
// next save writes.
class PrjEncrypt : public QObject
{
public:
    explicit PrjEncrypt(QObject* parent = nullptr);

    bool enabled = false;
    QString password;   // the digest, or empty for none

    // Stores the digest of `clear` (empty for an empty password).
    void SetPassword(const QString& clear);
    // Whether `typed` is the password, exactly and case-sensitively.
    bool Matches(const QString& typed) const;
    // Whether the stored text is a digest (not a clear password).
    static bool IsDigest(const QString& stored);

    // The stored field is scrambled as well, as it always was.
    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s, const RecordContext& context);

private:
    static QString MakeDigest(const QString& clear, const QByteArray& salt, int iterations);
    // XOR with a mask that depends only on the byte's position; applying it
    // twice gives the bytes back.
    static void Scramble(QByteArray& bytes);
};
