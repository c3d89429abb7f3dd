#pragma once
// Driver of protocol code 1: the maker's own bus, the FX programming-port
// frames with the one-character commands of the older FX series.
#include "FxBus.h"

class ComPro_Vorlexbus : public FxBus
{
public:
    ComPro_Vorlexbus();
};
