#include "ComPro_Vorlexbus.h"

ComPro_Vorlexbus::ComPro_Vorlexbus() : FxBus({ "0", "1", "7", "8" }) {}
