#pragma once
// The operation log: what operators did on the panel, in the table
// "HsLogTable" of HsLog.db in the database folder. Writes an operator makes
// through a button or a keyboard to a register the project declares as a
// log variable are stored by CheckLog; login and logout store their own
// entries. The table keeps the newest 5000 entries. Everything runs on the
// GUI thread.
#include "KeptStatement.h"
#include "StcRegTriple.h"
#include "UserLog.h"

#include <QDataStream>
#include <QList>
#include <QSqlDatabase>
#include <QString>

struct StcLogVariable
{
    QString name;
    bool word = false;   // a word variable, else a bit
    StcRegTriple variable;
};

// One entry of the operation log.
struct StcOpretionAct
{
    quint16 logId = 0;   // the log variable's index; LoginId, LogoutId
    quint32 time = 0;    // seconds since 1970
    QString user;
    QString content;
};

class QSqlError;

class LogVarEvent : public UserLog
{
public:
    static constexpr int MaxEntries = 5000;

    ~LogVarEvent() override;

    // Reads <project folder>/LogParam and opens the log's database; false
    // when the file cannot be opened, is damaged or lacks its end byte. A
    // database that does not open leaves logging off without failing.
    bool Init();
    bool Init(QDataStream& stream);

    // After a write by an operator: stores an entry when logging is on and
    // the register is a log variable of the write's kind.
    void CheckLog(quint16 address, quint16 sendCode, quint16 attribute, const QString& content);
    // Stores one entry, the oldest going first when the log is full or the
    // disk nearly is. False when it could not be stored. A log file that
    // turns out damaged is set aside, as at Init, and the entry stored in
    // a new one.
    bool UpdateLogSql(const StcOpretionAct& entry);
    // True once after each stored entry, and when the project language
    // changed: the log tables read the log again.
    bool Refresh();

    // Operation logging is switched on (LW64690 = 1).
    static bool GetUsLogVar();
    // A login or logout entry (LoginId, LogoutId), stored only while
    // logging is on.
    void LogUser(quint16 logId, const QString& user, const QString& content) override;

    QString GetLogVarName(int index) const;
    QSqlDatabase GetLogDB() const { return m_Db; }
    // The entries newest first, entries of one second too; run on
    // GetLogDB().
    KeptStatement& NewestEntries() { return m_Newest; }
    bool Enabled() const { return m_Enabled; }
    const QList<StcLogVariable>& Variables() const { return m_Variables; }

private:
    void OpenDatabase();
    void CreateTable();
    // UpdateLogSql once; the error of what failed.
    bool Store(const StcOpretionAct& entry, QSqlError* error);

    bool m_Enabled = false;
    QSqlDatabase m_Db;
    KeptStatement m_Newest{QStringLiteral("SELECT * FROM HsLogTable"), QStringLiteral("stime desc, id desc"),
                           QStringLiteral("stime")};
    QList<StcLogVariable> m_Variables;
    bool m_NewEntry = false;
    quint8 m_LastLanguage = 0;
};

extern LogVarEvent g_LogVarEvent;
