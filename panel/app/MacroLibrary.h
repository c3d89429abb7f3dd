#pragma once
// The project's macro library (<HMI folder>/RunTime/libMacro.so, built per
// project by the editor's macro build) loaded with dlopen, so that a missing
// or broken library is reported with an error page instead of keeping the
// runtime from starting.
//
// The library offers two classes with fixed member functions and no data
// members: MyMacro (the macros) and UserDefineProtocol (the serial
// protocols a project defines itself). They are reached by their C++ names;
// a member function is called with the object's address as its first
// argument, as the C++ ABI of the panel and of the PC passes it.
#include <QString>

using PRBool = bool (*)(unsigned short, unsigned short, unsigned short);
using PRU16 = unsigned short (*)(unsigned short, unsigned short, unsigned short);
using PRI16 = short (*)(unsigned short, unsigned short, unsigned short);
using PRU32 = unsigned int (*)(unsigned short, unsigned short, unsigned short);
using PRI32 = int (*)(unsigned short, unsigned short, unsigned short);
using PRF32 = float (*)(unsigned short, unsigned short, unsigned short);
using PWBool = void (*)(unsigned short, unsigned short, unsigned short, bool);
using PWU16 = void (*)(unsigned short, unsigned short, unsigned short, unsigned short);
using PWI16 = void (*)(unsigned short, unsigned short, unsigned short, short);
using PWU32 = void (*)(unsigned short, unsigned short, unsigned short, unsigned int);
using PWI32 = void (*)(unsigned short, unsigned short, unsigned short, int);
using PWF32 = void (*)(unsigned short, unsigned short, unsigned short, float);
using PPUTS = int (*)(int, char*, int);
using PGETS = int (*)(int, char*);
using PCLEAR = void (*)(int);
using PSLEEP = void (*)(unsigned long);

class MacroLibrary
{
public:
    struct MacroOperations
    {
        void (*construct)(void*) = nullptr;
        void (*destruct)(void*) = nullptr;
        void (*setFncPtr)(void*, PRBool, PRU16, PRI16, PRU32, PRI32, PRF32, PWBool, PWU16, PWI16, PWU32, PWI32,
                          PWF32) = nullptr;
        unsigned short (*macroLen)(void*, unsigned char, unsigned short) = nullptr;
        void (*runMacro)(void*, unsigned char, unsigned short, unsigned short, unsigned short, bool) = nullptr;
        void (*switchMacro)(void*, unsigned char, unsigned short) = nullptr;
    };
    struct ProtocolOperations
    {
        void (*setFncPtr)(void*, PPUTS, PGETS, PCLEAR, PSLEEP) = nullptr;
        void (*runCom1)(void*) = nullptr;
        void (*runCom2)(void*) = nullptr;
    };

    // Loads the library; IsLoaded tells whether it and every operation were found.
    explicit MacroLibrary(const QString& path);
    ~MacroLibrary();
    MacroLibrary(const MacroLibrary&) = delete;
    MacroLibrary& operator=(const MacroLibrary&) = delete;

    bool IsLoaded() const { return m_Handle && m_Error.isEmpty(); }
    // Why it did not load: the loader's message or the missing operation.
    QString Error() const { return m_Error; }

    const MacroOperations& Macro() const { return m_Macro; }
    const ProtocolOperations& Protocol() const { return m_Protocol; }

    // <HMI folder>/RunTime/libMacro.so
    static QString DefaultPath();

private:
    template<typename F>
    void Resolve(F& function, const char* symbol);

    void* m_Handle = nullptr;
    QString m_Error;
    MacroOperations m_Macro;
    ProtocolOperations m_Protocol;
};
