#pragma once
// What screen objects ask of the host window beyond its signals: a one-shot
// read of every master channel's single-read list (the XY curve chart reads
// its points so when its trigger comes). The host window serves it; an
// object built without a host has none (PanelServices::host is null).
#include "SingleReadDone.h"

#include <QVector>

class ScreenHost
{
public:
    virtual ~ScreenHost();

    // Starts the read of single-read list `list` on every master channel;
    // false while one is still under way. done gets one flag per channel,
    // set when that channel has read the list.
    virtual bool SingleRead(int list, QVector<SingleReadDone>& done) = 0;
};
