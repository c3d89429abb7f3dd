// A macro library for a whole panel on a Modbus server: its one global
// cyclic macro copies PLC image word 0 (polled from the server's holding
// register 0) to PLC image word 10, whose write the Ethernet channel sends
// to the server's holding register 10 (entry 0 of its write map), once the
// channels have polled. The user protocols only pause.
#include "macro.h"

PRU16 pRu16;
PWU16 pWu16;
PSLEEP psleep;

namespace {
// Attribute word of a 16-bit PLC-image register; send code of write-map
// entry 0 of the Ethernet channel.
const unsigned short PlcWord = 1 << 7;
const unsigned short EthernetEntry0 = 2 << 13;
const unsigned short NeverSent = 0xFFFF;
} // namespace

MyMacro::MyMacro() {}

MyMacro::~MyMacro() {}

void MyMacro::SetFncPtr(PRBool, PRU16 ru16, PRI16, PRU32, PRI32, PRF32, PWBool, PWU16 wu16, PWI16, PWU32, PWI32,
                        PWF32)
{
    pRu16 = ru16;
    pWu16 = wu16;
}

unsigned short MyMacro::MacroLen(unsigned char Type, unsigned short)
{
    return Type == 0 ? 1 : 0;
}

void MyMacro::RunMacro(unsigned char Type, unsigned short, unsigned short, unsigned short, bool TempFlag)
{
    if (Type != 0 || !TempFlag)
        return;
    const unsigned short value = pRu16(0, NeverSent, PlcWord);
    if (value != pRu16(10, NeverSent, PlcWord))
        pWu16(10, EthernetEntry0, PlcWord, value);
}

void MyMacro::SwitchMacro(unsigned char, unsigned short) {}

void UserDefineProtocol::SetFncPtr(PPUTS, PGETS, PCLEAR, PSLEEP sleep)
{
    psleep = sleep;
}

void UserDefineProtocol::RunProtoclCOM1()
{
    psleep(20);
}

void UserDefineProtocol::RunProtoclCOM2()
{
    psleep(20);
}
