#pragma once
#include <QString>
#include <QStringList>

class HMI;
struct StcAddr;

// The build's first check: every address the project uses (its settings
// and global macros, then every frame, pop-up window and system window
// with their macros and objects) must be well formed, lie on an enabled connection and
// within its register's range on the connection's device. Each address
// that fails is one error row in the output window, "错误: " with where it
// is used and what is wrong, and one count in the build's error count; the
// check never stops at the first failure.
class AddressCheck
{
public:
    AddressCheck() = delete;

    // True when every address passes.
    static bool CheckAllAddr(HMI& hmi);
    // The row the build writes before the check, in the interface language
    // ("检查地址合法性..."): the output window knows the check's rows by it.
    static QString Title();

    // Every object that shows a history-data group or a recipe must find
    // it in the project: each one that does not is an error row naming it
    // and one count in the build's error count. 0 when all find theirs,
    // else the build's code of the missing kind (27 history data, 29
    // recipes).
    static int CheckDataBindings(HMI& hmi);

    // What is wrong with one address of `words` words from its own on (a
    // register of a double-word kind holding two of them), as the row's
    // endings (" 格式有误", " 连接未启用", " 地址范围超限", " 设备无此寄存器",
    // " 只读寄存器不能写入"); empty when it passes. Each register type of the
    // connection's table with the address's name is tested and may add its
    // own ending; a bit number after the point must be one the register has.
    // An address the panel writes (`written`) must lie in a register its
    // driver writes.
    static QStringList Problems(const HMI& hmi, const StcAddr& addr, int words = 1, bool written = false);

    // The number of an address in a register of `radix`: a word address
    // (and on a device connection any address without a point) as an
    // unsigned 32-bit number in the radix; a bit address of the panel
    // memory, and on a device any address with a point, as a decimal number
    // whose integral part counts. False when the whole text is no number.
    static bool AddressNumber(const StcAddr& addr, int radix, quint32& number);
};
