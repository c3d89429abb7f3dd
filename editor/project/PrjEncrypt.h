#pragma once
#include <QObject>
#include <QString>

class QDataStream;

// The project password: when enabled, the editor asks for it whenever the
// project is opened. The password is stored scrambled, not encrypted: it
// keeps casual readers of the project folder from seeing it in plain text.
class PrjEncrypt : public QObject
{
public:
    explicit PrjEncrypt(QObject* parent = nullptr);

    bool enabled = false;
    QString password;   // compared case-sensitively

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s);

private:
    // XOR with a mask that depends only on the byte's position; applying it
    // twice gives the bytes back.
    static void Scramble(QByteArray& bytes);
};
