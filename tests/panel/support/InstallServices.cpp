// Every panel test program gets what the runtime's start-up installs
// (PanelMain::InstallServices) as its application is made, so that the
// code under test reaches the operation log, the alarm engine and the
// user's rights as it does in the runtime. Joined to each program as an
// object file of its own, since nothing calls it.
#include "PanelMain.h"

#include <QCoreApplication>

static void InstallPanelServices()
{
    PanelMain::InstallServices();
}

Q_COREAPP_STARTUP_FUNCTION(InstallPanelServices)
