// QNPanelReceiver, the panel's receiver of downloads and uploads from the
// editor: everything is in panel/transfer.
#include "PanelReceiver.h"

int main(int argc, char** argv)
{
    return PanelReceiver::Run(argc, argv);
}
