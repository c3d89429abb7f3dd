#pragma once
// One object of the macro library's MyMacro class, constructed in storage
// of the runtime and destroyed with this holder. The class has no data
// members; the storage leaves room to spare.
#include "MacroLibrary.h"

class MacroObject
{
public:
    explicit MacroObject(const MacroLibrary& library);
    ~MacroObject();
    MacroObject(const MacroObject&) = delete;
    MacroObject& operator=(const MacroObject&) = delete;

    void SetFncPtr(PRBool rbool, PRU16 ru16, PRI16 ri16, PRU32 ru32, PRI32 ri32, PRF32 rf32, PWBool wbool,
                   PWU16 wu16, PWI16 wi16, PWU32 wu32, PWI32 wi32, PWF32 wf32);
    unsigned short MacroLen(unsigned char type, unsigned short num);
    void RunMacro(unsigned char type, unsigned short page, unsigned short macro, unsigned short tick, bool ready);
    void SwitchMacro(unsigned char type, unsigned short num);

private:
    const MacroLibrary::MacroOperations& m_Ops;
    alignas(16) unsigned char m_Storage[64] = {};
};
