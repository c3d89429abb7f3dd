// Every program built on the test support gets what the editor's start-up
// installs (StartUp::InstallServices) as its application is made, so that
// the code under test writes to the output window and reaches the main
// window, the screens and the object families as it does in the editor.
// Joined to each program as an object file of its own, since nothing calls
// it.
#include "StartUp.h"

#include <QCoreApplication>

static void InstallEditorServices()
{
    StartUp::InstallServices();
}

Q_COREAPP_STARTUP_FUNCTION(InstallEditorServices)
