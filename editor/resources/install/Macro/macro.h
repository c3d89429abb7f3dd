/* The interface of the project's macro library, which the editor generates
   as macro.cpp and compiles into the emulator's and the panel's library.
   The runtime calls the library through these two classes; a macro sees
   what the syntax check gives it (macroinclude.h). */
#ifndef MACRO_H
#define MACRO_H

#include "macroinclude.h"

class MyMacro
{
public:
    MyMacro();
    ~MyMacro();
    /* The register functions of the runtime, kept for every macro. */
    void SetFncPtr(PRBool rbool, PRU16 ru16, PRI16 ri16, PRU32 ru32, PRI32 ri32, PRF32 rf32,
                   PWBool wbool, PWU16 wu16, PWI16 wi16, PWU32 wu32, PWI32 wi32, PWF32 wf32);
    /* Cyclic macros (timer and bit trigger) of the global set (Type 0), of
       frame position Num (1) or of pop-up window position Num (2). */
    unsigned short MacroLen(unsigned char Type, unsigned short Num);
    /* One pass of cyclic macro MacroNum (0 .. MacroLen - 1). */
    void RunMacro(unsigned char Type, unsigned short PageNum, unsigned short MacroNum, unsigned short TempTime,
                  bool TempFlag);
    /* The global initialisation macros (Type 0), the initialisation or close
       macros of frame Num (1, 2) or of pop-up window Num (3, 4). */
    void SwitchMacro(unsigned char Type, unsigned short Num);
};

class UserDefineProtocol
{
public:
    /* The port functions of the runtime; the port index comes first. */
    void SetFncPtr(PPUTS putchars, PGETS getchars, PCLEAR clearbuffer, PSLEEP sleep);
    /* One pass of the user-defined protocol of COM1 or COM2. */
    void RunProtoclCOM1();
    void RunProtoclCOM2();
};

#endif
