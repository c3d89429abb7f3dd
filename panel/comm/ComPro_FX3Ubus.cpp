#include "ComPro_FX3Ubus.h"

ComPro_FX3Ubus::ComPro_FX3Ubus() : FxBus({ "E00", "E10", "E7", "E8" }) {}
