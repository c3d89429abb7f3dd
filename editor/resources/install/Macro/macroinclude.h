/* Forced in front of every macro syntax check. A macro may use what the
   macro library offers it: the register functions behind its variables and
   the serial-port functions of a user-defined protocol. */
#ifndef MACROINCLUDE_H
#define MACROINCLUDE_H

#ifndef __cplusplus
#include <stdbool.h>
#endif

/* Register access; the three numbers are address, send code and attribute word. */
typedef bool (*PRBool)(unsigned short, unsigned short, unsigned short);
typedef unsigned short (*PRU16)(unsigned short, unsigned short, unsigned short);
typedef short (*PRI16)(unsigned short, unsigned short, unsigned short);
typedef unsigned int (*PRU32)(unsigned short, unsigned short, unsigned short);
typedef int (*PRI32)(unsigned short, unsigned short, unsigned short);
typedef float (*PRF32)(unsigned short, unsigned short, unsigned short);
typedef void (*PWBool)(unsigned short, unsigned short, unsigned short, bool);
typedef void (*PWU16)(unsigned short, unsigned short, unsigned short, unsigned short);
typedef void (*PWI16)(unsigned short, unsigned short, unsigned short, short);
typedef void (*PWU32)(unsigned short, unsigned short, unsigned short, unsigned int);
typedef void (*PWI32)(unsigned short, unsigned short, unsigned short, int);
typedef void (*PWF32)(unsigned short, unsigned short, unsigned short, float);

/* Serial ports; the port index comes first (0 COM1, 1 COM2). */
typedef int (*PPUTS)(int, char*, int);
typedef int (*PGETS)(int, char*);
typedef void (*PCLEAR)(int);
typedef void (*PSLEEP)(unsigned long);

extern PRBool pRbool;
extern PRU16 pRu16;
extern PRI16 pRi16;
extern PRU32 pRu32;
extern PRI32 pRi32;
extern PRF32 pRf32;
extern PWBool pWbool;
extern PWU16 pWu16;
extern PWI16 pWi16;
extern PWU32 pWu32;
extern PWI32 pWi32;
extern PWF32 pWf32;

/* What a user-defined protocol calls; the library build turns these calls
   into calls of the runtime's port functions. */
int PutChars(int port, char* data, int length);
int GetChars(int port, char* buffer);
void ClearBuffer(int port);
void SLEEP(unsigned long ms);

#endif
