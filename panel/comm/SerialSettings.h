#pragma once
// The line settings of a serial channel as the system registers hold them
// (LW64301 to LW64308 for COM1, LW64351 to LW64358 for COM2), taken in one
// look under the local registers' lock so that the port is then set up
// without holding it.
#include <QtGlobal>

struct SerialSettings
{
    quint8 baudIndex = 0;    // low byte of the first settings word
    quint8 parity = 0;       // 1 odd, 2 even, other none
    quint8 stopBits = 0;     // 1 two stop bits
    quint8 dataBits = 0;     // 1 eight data bits
    quint16 recvTimeoutMs = 0;
    quint16 delayMs = 0;
    quint16 retries = 0;

    // The settings of the block whose change-request word is `base`
    // (SysReg::Com1Base or SysReg::Com2Base).
    static SerialSettings FromRegisters(quint16 base);
};
