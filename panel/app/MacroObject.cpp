#include "MacroObject.h"

MacroObject::MacroObject(const MacroLibrary& library)
    : m_Ops(library.Macro())
{
    m_Ops.construct(m_Storage);
}

MacroObject::~MacroObject()
{
    m_Ops.destruct(m_Storage);
}

void MacroObject::SetFncPtr(PRBool rbool, PRU16 ru16, PRI16 ri16, PRU32 ru32, PRI32 ri32, PRF32 rf32, PWBool wbool,
                            PWU16 wu16, PWI16 wi16, PWU32 wu32, PWI32 wi32, PWF32 wf32)
{
    m_Ops.setFncPtr(m_Storage, rbool, ru16, ri16, ru32, ri32, rf32, wbool, wu16, wi16, wu32, wi32, wf32);
}

unsigned short MacroObject::MacroLen(unsigned char type, unsigned short num)
{
    return m_Ops.macroLen(m_Storage, type, num);
}

void MacroObject::RunMacro(unsigned char type, unsigned short page, unsigned short macro, unsigned short tick,
                           bool ready)
{
    m_Ops.runMacro(m_Storage, type, page, macro, tick, ready);
}

void MacroObject::SwitchMacro(unsigned char type, unsigned short num)
{
    m_Ops.switchMacro(m_Storage, type, num);
}
