#pragma once
#include <QString>

struct StcAddr;

// One address of the project's address list: the record in the project
// (not owned; writing through it changes the project), the text that says
// where it is used, how many registers it covers from its own on and
// whether the panel writes it. Valid only while the project is unchanged.
struct StcAddrItem
{
    StcAddr* address = nullptr;
    QString location;
    int words = 1;
    bool written = false;
};
