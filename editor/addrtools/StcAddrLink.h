#pragma once

struct StcAddr;

// One entry of an address list row's link group: the table row of the
// address (-1 for one without a row), its record in the project (not
// owned) and whether the list may edit it in place (1: no).
struct StcAddrLink
{
    int row = -1;
    StcAddr* address = nullptr;
    int readOnly = 0;
};
