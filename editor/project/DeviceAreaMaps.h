#pragma once
#include "AreaMap.h"

// The devices whose addressing is a table of areas, one map per family.
// Siemens, OMRON and Panasonic send every request to the connection's
// device station; the others follow the multi-device station rule.
extern const AreaMap S7Areas;
extern const AreaMap OmronAreas;
extern const AreaMap PanasonicAreas;

extern const AreaMap DeltaAreas;
extern const AreaMap FatekAreas;
extern const AreaMap XinjeXcAreas;
extern const AreaMap XinjeXdAreas;
extern const AreaMap MegmeetAreas;
extern const AreaMap InvtAreas;
extern const AreaMap EmersonAreas;
extern const AreaMap MikomAreas;

extern const AreaMap HaiwellAreas;
extern const AreaMap TaianAreas;
extern const AreaMap SamkoonAreas;
extern const AreaMap HollysysLmAreas;
extern const AreaMap HollysysLkAreas;
extern const AreaMap ModiconAreas;
extern const AreaMap MemobusAreas;
extern const AreaMap ZhenghangAreas;
extern const AreaMap TrioAreas;
extern const AreaMap AbbAreas;
