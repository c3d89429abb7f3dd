// QNPanel, the panel runtime: everything is in the panel libraries.
#include "PanelMain.h"

int main(int argc, char** argv)
{
    return PanelMain::Run(argc, argv);
}
