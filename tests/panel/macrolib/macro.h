// The header the macro library's source includes, as the panel runtime
// calls the library: the sixteen function-pointer types (those of the
// editor's macro check), MyMacro and UserDefineProtocol with exactly the
// members of the interface and no data members. The test libraries are
// written against it the way a project's generated "macro.cpp" is.
#pragma once

#include "macroinclude.h"

class MyMacro
{
public:
    MyMacro();
    ~MyMacro();
    void SetFncPtr(PRBool rbool, PRU16 ru16, PRI16 ri16, PRU32 ru32, PRI32 ri32, PRF32 rf32, PWBool wbool,
                   PWU16 wu16, PWI16 wi16, PWU32 wu32, PWI32 wi32, PWF32 wf32);
    unsigned short MacroLen(unsigned char Type, unsigned short Num);
    void RunMacro(unsigned char Type, unsigned short PageNum, unsigned short MacroNum, unsigned short TempTime,
                  bool TempFlag);
    void SwitchMacro(unsigned char Type, unsigned short Num);
};

class UserDefineProtocol
{
public:
    void SetFncPtr(PPUTS putchars, PGETS getchars, PCLEAR clearbuffer, PSLEEP sleep);
    void RunProtoclCOM1();
    void RunProtoclCOM2();
};
