#pragma once
// Driver of protocol code 3: the FX programming port with its extended
// ("E") commands, as the FX3U series speaks it.
#include "FxBus.h"

class ComPro_FX3Ubus : public FxBus
{
public:
    ComPro_FX3Ubus();
};
