#pragma once
#include <QString>

struct StcAddr;

// One address of the project's address list: the record in the project
// (not owned; writing through it changes the project), the text that says
// where it is used, and how many registers it covers from its own on.
// Valid only while the project is unchanged.
struct StcAddrItem
{
    StcAddr* address = nullptr;
    QString location;
    int words = 1;
};
