#pragma once
// Button-function records for the panel's tests, written field by field
// from their layouts and followed by a sentinel byte, and their reading
// through NewButtonFnc; and the operation log of HsLog.db, switched on for
// a list of log variables, whose entries the tests read back.
#include "RegisterAttributes.h"
#include "functions/BaseButtonFnc.h"
#include "RecordSentinel.h"

#include <QByteArray>
#include <QMap>
#include <QDataStream>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace ButtonFncRecords {

using RecordSentinel::Sentinel;

// The attribute words of local registers.
using namespace RegisterAttributes;

// The record `fields` writes, then the sentinel.
QByteArray Record(const std::function<void(QDataStream&)>& fields);
void Triple(QDataStream& s, quint16 attribute, quint16 address, quint16 sendCode = 0);

// Reads one function; null unless one was made from exactly the record's
// bytes (the sentinel follows and nothing else).
std::unique_ptr<BaseButtonFnc> Read(const QByteArray& record);

// A press, then a release, as the Button runs them.
void Touch(BaseButtonFnc& fnc);

// A record of each family, without the sentinel, by name: the seeds of
// the function reader's fuzz target.
QMap<QString, QByteArray> Samples();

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
