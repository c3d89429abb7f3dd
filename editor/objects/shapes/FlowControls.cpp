/*
 * Starts the trigger bit at HW_Bit 0.0 and makes the speed address a word.
 */
#include "shapes/FlowControls.h"

FlowControls::FlowControls()
{
    readAddr.regName = QStringLiteral("HW_Bit");
    readAddr.addrText = QStringLiteral("0.0");
    speedAddr.wordFlag = true;
}
