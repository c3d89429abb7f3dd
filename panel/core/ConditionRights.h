#pragma once
// The rights mask of the logged-in user as the display and touch conditions
// ask for it (bit k set = grade k + 1 granted). The user service installs
// its getter at start-up; until then, and after Install(nullptr), nobody
// counts as logged in (rights 0). Installed before the screens are built
// and read from the GUI thread.
#include <QtGlobal>

class ConditionRights
{
public:
    using Getter = quint8 (*)();

    static quint8 GetLev();
    static void Install(Getter getter);
};
