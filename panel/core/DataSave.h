#pragma once
// The panel's retention layer. So far it takes the system words of the
// parameter file into their registers at start-up; keeping the settings,
// LW60000 to LW63999 and the control bits in SaveParam.db and SaveData.db
// over a power failure is not built yet.
#include <QDataStream>

class DataSave
{
public:
    // Reads the 30 system words of the parameter file into LW64010 to
    // LW64012, LW64022 to LW64024, the COM1 and COM2 port registers and the
    // Ethernet registers, then switches the operation log on (LW64690 = 1)
    // and sets the key debounce time (LW64691 = 100).
    void Init(QDataStream& stream);
};

extern DataSave g_DataSave;
