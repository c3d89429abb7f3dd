#pragma once
// System registers (LW64000 and up): the services' direct access to local
// words, and the attribute table with which a remote Modbus master's
// accesses are checked.
#include <QList>
#include <QtGlobal>
#include <array>

// Register numbers of the system area that several services share.
namespace SysReg {
constexpr quint16 First = 64000;          // year; 64001 month ... 64005 second
constexpr quint16 Year = 64000;
constexpr quint16 WeekDay = 64006;
constexpr quint16 CurrentFrame = 64007;
constexpr quint16 ScreenSaverShown = 64008;
constexpr quint16 ProjectLanguage = 64009;
constexpr quint16 ScreenSaverTime = 64010;
constexpr quint16 TouchSound = 64011;
constexpr quint16 AlarmSound = 64012;
constexpr quint16 SystemLanguage = 64013;
constexpr quint16 CurrentUser = 64030;
constexpr quint16 LogoutRequest = 64031;
constexpr quint16 RecipeGroup = 64040;
constexpr quint16 RecipeRatio = 64041;
constexpr quint16 RecipeCommand = 64042;
constexpr quint16 RecipeCommandState = 64043;
constexpr quint16 RecipeSelected = 64050;   // 64050 to 64052, groups 1 to 3
constexpr quint16 Com1Base = 64300;         // settings changed; +1 baud ... +12
constexpr quint16 Com2Base = 64350;
constexpr quint16 PortResultOffset = 10;    // LW64310, LW64360
constexpr quint16 PortStationOffset = 9;    // LW64309, LW64359
constexpr quint16 PortCodeOffset = 11;      // LW64311, LW64361
constexpr quint16 EthBlockGap = 64401;      // 64402 timeout, 64403 delay, 64404 retries
constexpr quint16 EthResult = 64405;
constexpr quint16 EthDeviceIp = 64406;      // 64406, 64407 address, 64408 port
constexpr quint16 EthStation = 64410;
constexpr quint16 CurrentUserName = 64550;  // ten words
constexpr quint16 UserNames = 64560;        // ten words per user
constexpr quint16 UserPasswords = 64640;    // five words per user: 4 password, 1 rights
constexpr quint16 UserEnabled = 64680;      // one word per user
constexpr quint16 OperationLogOn = 64690;
constexpr quint16 KeyDebounce = 64691;
constexpr quint16 RecipeRatioCount = 64693;
constexpr quint16 RunTimeFirst = 64694;     // three floats up to LW64699
constexpr quint16 RunTimeLast = 64699;
} // namespace SysReg

// One row of the attribute table.
struct StcSpcAddrAttribute
{
    quint16 address;
    quint16 access;   // SpcData::EnumRWAttribute bits
    quint16 minimum;
    quint16 maximum;
};

class SpcData
{
public:
    // Access code bits: what a remote master may do with a register.
    enum EnumRWAttribute : quint16 {
        AttrNone = 0,
        AttrRead = 1,
        AttrWrite = 2,
        AttrReadWrite = 3
    };

    // Result of a remote access check.
    enum EnumCheckResult {
        AccessGranted = 0,
        AccessRefused = 1,
        AccessOutOfRange = 2
    };

    static constexpr int TableRows = 206;
    // Sorted by address; constant-initialised, so usable before any service
    // is built.
    static const std::array<StcSpcAddrAttribute, TableRows> SpcAddrAttributeTable;

    // The row of address (address field set to the asked address); the
    // default row (3, 0, 65535) for an address without a row.
    static StcSpcAddrAttribute GetAttribute(quint16 address);

    // A remote master's access of one register: request AttrRead or
    // AttrWrite, value is the written value (ignored for reads).
    // A write into the user-select register is always refused.
    static EnumCheckResult CheckAccess(quint16 address, EnumRWAttribute request, quint16 value = 0);

    // The local word through which a PLC selects the logged-in user (set by
    // the user service); NoUserSelectRegister when there is none.
    static constexpr quint32 NoUserSelectRegister = 0x10000;
    static void SetUserSelectRegister(quint32 address);

    // Local words under g_InDateLock, without the run-time-counter
    // exception and without comparing. Addresses past LW65534 read 0 and
    // are not written.
    static quint16 Read(quint16 address);
    static void Writer(quint16 address, quint16 value);
    // The clock registers from SysReg::Year on, as the 1 s duty keeps them:
    // their changes are counted apart (ClockChanges), for only the objects
    // that read them need a refresh then.
    static void ClockWriter(const QList<quint16>& values);
    static void DataListWriter(quint16 address, const QList<quint16>& values);
    // Several lists, each from its own address, in order (a later list wins
    // where two meet), under one lock: a reader sees all of them or none.
    struct WordBlock
    {
        quint16 address = 0;
        QList<quint16> values;
    };
    static void DataListsWriter(const QList<WordBlock>& blocks);
};
