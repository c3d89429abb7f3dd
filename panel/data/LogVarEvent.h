#pragma once
// The project's operation log: operators' writes to the registers that the
// LogParam file declares as log variables, and user logins and logouts,
// kept in HsLog.db (table HsLogTable, at most 5000 rows, oldest first out).
// The log tables that show it are not built yet.
//
// GUI thread only: the button functions, keyboards and dialogs that store
// entries, and the connection "HsLogcon", run there.
#include "StcRegTriple.h"

#include <QDataStream>
#include <QList>
#include <QString>

struct StcLogVariable
{
    QString name;
    bool word = false;   // a word variable, else a bit
    StcRegTriple variable;
};

// One entry of the log: a log variable's position in the list, or
// LoginId / LogoutId; seconds since 1970-01-01 UTC.
struct StcOpretionAct
{
    quint16 logId = 0;
    quint32 time = 0;
    QString user;
    QString content;
};

class LogVarEvent
{
public:
    static constexpr quint16 LoginId = 6000;
    static constexpr quint16 LogoutId = 6001;
    static constexpr int MaxRows = 5000;

    ~LogVarEvent();

    // Reads <project folder>/LogParam and opens HsLog.db; false when the
    // file cannot be opened, is damaged or lacks its end byte. A database
    // that does not open leaves the log disabled (CheckLog stores nothing).
    bool Init();
    bool Init(QDataStream& stream);

    const QList<StcLogVariable>& Variables() const { return m_Variables; }

    // After an operator's write: stores an entry with the logged-in user's
    // name when logging is on (LW64690 = 1), the log is enabled and the
    // register is a log variable of the write's kind (value class 6 a bit
    // variable, 0 to 4 a word variable; the send code is not compared).
    void CheckLog(quint16 address, quint16 sendCode, quint16 attribute, const QString& content);
    // Stores one entry, first dropping the oldest when the table is full or
    // the database's file system is above 94 % used. A failed insert stays
    // in the open transaction and is committed with the next good one.
    void UpdateLogSql(const StcOpretionAct& entry);
    // True once after each committed entry.
    bool TakeNewEntry();

    // Operation logging is switched on (LW64690 = 1).
    static bool GetUsLogVar();

private:
    void OpenDatabase();

    bool m_Enabled = false;
    bool m_NewEntry = false;
    QList<StcLogVariable> m_Variables;
};

extern LogVarEvent g_LogVarEvent;
