#pragma once
#include <QString>

class QDataStream;

// One panel user: name, password and the eight authority grades.
struct StcUserPsw
{
    quint8 enabled = 0;              // 0/1
    QString name = QStringLiteral("user");
    QString password = DefaultPassword();
    quint8 grades[8] = {0, 0, 0, 0, 0, 0, 0, 0};   // grade 1 first, 0/1 each

    // The editor's default user password, Config.ini "User/DefaultPassword":
    // the user's settings file first, the installed one when that lacks the
    // key; "6041", the delivered value, when neither holds it (an empty
    // password would let anybody log in on the panel without typing one).
    static QString DefaultPassword();

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s);
};
