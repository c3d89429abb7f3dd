#pragma once
#include <QString>

// One panel user as the Parameter file carries it: the rights mask (bit k
// for grade k+1), name and password, and whether the user is enabled.
struct StcUser
{
    qint8 rights = 0;
    QString name;
    QString password;
    bool enabled = false;
};

// The shorter user record that panels before V104 read: no enabled flag,
// since such panels are sent only the enabled users.
struct StcUserV103
{
    explicit StcUserV103(const StcUser& full)
        : user(full)
    {
    }
    const StcUser& user;
};
