// A macro library that records how the runtime drives it. Its cyclic
// macros copy local word 101 into 102 and write their tick into 100
// through the register functions the runtime handed over, can be made to
// take time, and can be made to copy a PLC-image word plus one into another
// and then set local word 103; an init or close macro that starts while a cyclic macro
// runs is counted as an overlap. With the image copy set, a screen change
// runs two init or close macros in the one call, as a built library does:
// the first copies the word plus one and sets local word 104, the second
// writes 5 into the image word after the copy's; each first reads the
// mark of a run's start unless the marks are turned off. Its user protocol
// on COM1 sends "UP1" and pauses; the one on COM2 asks "Q2", waits for the
// answer and sends it back as "A<length>:<answer>", then pauses. The test
// reaches the record through the C functions at the end.
#include "macro.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

PRBool pRbool;
PRU16  pRu16;
PWU16  pWu16;
PPUTS pputs;
PGETS pgets;
PCLEAR pclear;
PSLEEP psleep;

namespace {

constexpr int Types = 3;
constexpr int Pages = 128;

std::mutex s_Mutex;
std::string s_Log;
std::string s_LogCopy;
int s_Counts[Types][Pages];
std::atomic<int> s_SleepMs {0};
std::atomic<bool> s_Running {false};
std::atomic<int> s_Overlaps {0};
std::atomic<int> s_Runs {0};
// the image words of TestMacro_SetImageCopy; -1: no copy
std::atomic<int> s_CopyFrom {-1};
std::atomic<int> s_CopyTo {-1};
std::atomic<bool> s_Marks {true};
// the triple a built library reads as the first step of each init or close macro
constexpr unsigned short RunMark = 0xFFFF;
// attribute word of a 16-bit PLC-image register; a send code of no write map
constexpr unsigned short PlcWord = 1 << 7;
constexpr unsigned short NeverSent = 0xFFFF;

void Log(const std::string& line)
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    s_Log += line;
    s_Log += '\n';
}

} // namespace

extern "C" {

const char* TestMacro_Log()
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    s_LogCopy = s_Log;
    return s_LogCopy.c_str();
}

void TestMacro_Reset()
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    s_Log.clear();
    std::memset(s_Counts, 0, sizeof s_Counts);
    s_SleepMs = 0;
    s_Overlaps = 0;
    s_Runs = 0;
    s_CopyFrom = -1;
    s_CopyTo = -1;
    s_Marks = true;
}

void TestMacro_SetSwitchMarks(bool on)
{
    s_Marks = on;
}

void TestMacro_SetImageCopy(int from, int to)
{
    s_CopyFrom = from;
    s_CopyTo = to;
}

void TestMacro_SetCount(int type, int page, int count)
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    if (type >= 0 && type < Types && page >= 0 && page < Pages)
        s_Counts[type][page] = count;
}

void TestMacro_SetSleep(int ms)
{
    s_SleepMs = ms;
}

int TestMacro_Overlaps()
{
    return s_Overlaps;
}

int TestMacro_Runs()
{
    return s_Runs;
}

} // extern "C"

MyMacro::MyMacro() {}

MyMacro::~MyMacro() {}

void MyMacro::SetFncPtr(PRBool rbool, PRU16 ru16, PRI16, PRU32, PRI32, PRF32, PWBool, PWU16 wu16, PWI16, PWU32,
                        PWI32, PWF32)
{
    pRbool = rbool;
    pRu16 = ru16;
    pWu16 = wu16;
}

unsigned short MyMacro::MacroLen(unsigned char Type, unsigned short Num)
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    return Type < Types && Num < Pages ? (unsigned short)s_Counts[Type][Num] : 0;
}

void MyMacro::RunMacro(unsigned char Type, unsigned short PageNum, unsigned short MacroNum, unsigned short TempTime,
                       bool TempFlag)
{
    s_Running = true;
    ++s_Runs;
    Log("run " + std::to_string(Type) + " " + std::to_string(PageNum) + " " + std::to_string(MacroNum) + " "
        + (TempFlag ? "true" : "false"));
    pWu16(100, 0, 0, TempTime);
    pWu16(102, 0, 0, pRu16(101, 0, 0));
    if (s_CopyFrom >= 0) {
        const unsigned short value = pRu16((unsigned short)s_CopyFrom, NeverSent, PlcWord);
        pWu16((unsigned short)s_CopyTo, NeverSent, PlcWord, (unsigned short)(value + 1));
        pWu16(103, 0, 0, 1);
    }
    if (s_SleepMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(s_SleepMs));
    s_Running = false;
}

void MyMacro::SwitchMacro(unsigned char Type, unsigned short Num)
{
    if (s_Running)
        ++s_Overlaps;
    Log("switch " + std::to_string(Type) + " " + std::to_string(Num));
    if (s_CopyFrom < 0)
        return;
    if (s_Marks)
        pRbool(RunMark, RunMark, RunMark);
    const unsigned short value = pRu16((unsigned short)s_CopyFrom, NeverSent, PlcWord);
    pWu16((unsigned short)s_CopyTo, NeverSent, PlcWord, (unsigned short)(value + 1));
    pWu16(104, 0, 0, 1);
    if (s_Marks)
        pRbool(RunMark, RunMark, RunMark);
    pWu16((unsigned short)(s_CopyTo + 1), NeverSent, PlcWord, 5);
}

void UserDefineProtocol::SetFncPtr(PPUTS putchars, PGETS getchars, PCLEAR clearbuffer, PSLEEP sleep)
{
    pputs = putchars;
    pgets = getchars;
    pclear = clearbuffer;
    psleep = sleep;
}

void UserDefineProtocol::RunProtoclCOM1()
{
    char frame[] = "UP1";
    pputs(0, frame, 3);
    psleep(50);
}

void UserDefineProtocol::RunProtoclCOM2()
{
    char request[] = "Q2";
    char answer[1024];
    pclear(1);
    pputs(1, request, 2);
    const int received = pgets(1, answer);
    if (received > 0) {
        const std::string echo = "A" + std::to_string(received) + ":" + std::string(answer, size_t(received));
        pputs(1, const_cast<char*>(echo.data()), int(echo.size()));
    }
    psleep(50);
}
