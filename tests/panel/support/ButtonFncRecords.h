#pragma once
// Button-function records for the panel's tests, written field by field
// from their layouts and followed by a sentinel byte, and their reading
// through NewButtonFnc; and the operation log of HsLog.db, switched on for
// a list of log variables, whose entries the tests read back.
#include "functions/BaseButtonFnc.h"

#include <QByteArray>
#include <QDataStream>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace ButtonFncRecords {

constexpr quint8 Sentinel = 0xC3;

// Attribute words of local registers: value classes, a bit number, the
// BCD number base.
constexpr quint16 U16 = 0x0000;
constexpr quint16 S16 = 0x2000;
constexpr quint16 U32 = 0x4000;
constexpr quint16 S32 = 0x6000;
constexpr quint16 F32 = 0x8000;
constexpr quint16 Bit = 0xC000;
constexpr quint16 Bcd = 0x1000;

// The record `fields` writes, then the sentinel.
QByteArray Record(const std::function<void(QDataStream&)>& fields);
void Triple(QDataStream& s, quint16 attribute, quint16 address, quint16 sendCode = 0);

// Reads one function; null unless one was made from exactly the record's
// bytes (the sentinel follows and nothing else).
std::unique_ptr<BaseButtonFnc> Read(const QByteArray& record);

// A press, then a release, as the Button runs them.
void Touch(BaseButtonFnc& fnc);

} // namespace ButtonFncRecords

// The warnings reported while it lives (the message handler before it is
// put back at its end).
class WarningLines
{
public:
    WarningLines();
    ~WarningLines();
    QStringList Lines() const;
};

// The operation log with one log variable per register given (attribute
// word and address), logging switched on.
class OperationLogFixture
{
public:
    struct Variable
    {
        quint16 attribute;
        quint16 address;
    };
    // Writes LogParam into the project folder of the current panel paths
    // and initialises g_LogVarEvent from it; false when that fails.
    static bool Enable(const QList<Variable>& variables);
    // The texts of the entries, oldest first.
    static QStringList Contents();
    // The entries as "log id:user:text", oldest first.
    static QStringList Entries();
    static void Clear();
};
