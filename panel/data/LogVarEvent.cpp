#include "LogVarEvent.h"

#include "DamagedDatabase.h"
#include "DataAccess.h"
#include "MissingTable.h"
#include "PanelClock.h"
#include "ParamFile.h"
#include "PublicFnc.h"
#include "SpcData.h"
#include "UserRight.h"
#include "Utility.h"

#include <QDateTime>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

LogVarEvent g_LogVarEvent;

namespace LogVarEventFile {
// An empty name, the flag and the register.
constexpr int MinRecordBytes = 4 + 1 + 6;
const char* const Connection = "HsLogcon";
// The value class of a write: bits 13 to 15 of the attribute word.
constexpr int BitClass = 6;
constexpr int LastWordClass = 4;
// The users' names and passwords in the local words.
constexpr quint16 UserWordsFirst = SysReg::UserPasswords;
constexpr quint16 UserWordsLast = SysReg::UserPasswords + 35;
} // namespace LogVarEventFile

using namespace LogVarEventFile;

LogVarEvent::~LogVarEvent()
{
    m_Newest.Forget();
    m_Db.close();
}

bool LogVarEvent::Init()
{
    m_Variables.clear();
    m_Enabled = false;
    const bool read =
        ParamFile::Read(QStringLiteral("LogParam"), [this](QDataStream& stream) { return Init(stream); });
    if (!read) {
        m_Enabled = false;
        return false;
    }
    OpenDatabase();
    return true;
}

bool LogVarEvent::Init(QDataStream& stream)
{
    m_Variables.clear();
    bool enabled = false;
    stream >> enabled;
    if (enabled) {
        quint16 count = 0;
        stream >> count;
        if (stream.status() != QDataStream::Ok || !StreamRead::CountFits(stream, count, MinRecordBytes))
            return false;
        for (int i = 0; i < count; ++i) {
            StcLogVariable variable;
            stream >> variable.name >> variable.word >> variable.variable;
            m_Variables.append(variable);
        }
    }
    m_Enabled = enabled;
    return ParamFile::ReadEnd(stream);
}

void LogVarEvent::OpenDatabase()
{
    const QString connection = QString::fromLatin1(Connection);
    m_Db = QSqlDatabase::contains(connection) ? QSqlDatabase::database(connection, false)
                                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    m_Newest.Forget();
    m_Db.close();
    // a fresh emulator folder has no database folder yet
    QDir().mkpath(Utility::s_DataBasePath);
    m_Db.setDatabaseName(Utility::s_DataBasePath + QStringLiteral("/HsLog.db"));
    if (!m_Db.open()) {
        m_Enabled = false;
        return;
    }
    DamagedDatabase::StartAnewIfDamaged(m_Db, PanelClock::Now());
    CreateTable();
}

void LogVarEvent::CreateTable()
{
    QSqlQuery(m_Db).exec(QStringLiteral("create table if not exists HsLogTable(id INTEGER PRIMARY KEY "
                                        "autoincrement, stime INT8, user VARCHAR(40),content VARCHAR(40),logid "
                                        "INT4) "));
}

void LogVarEvent::CheckLog(quint16 address, quint16, quint16 attribute, const QString& content)
{
    if (!GetUsLogVar() || !m_Enabled)
        return;
    // The users' names and passwords are never written into the log, from
    // whichever keyboard or button they came.
    if (RegAttr::Area(attribute) == RegAttr::AreaLocal && address >= UserWordsFirst && address <= UserWordsLast)
        return;
    const int valueClass = attribute >> 13;
    for (int i = 0; i < m_Variables.size(); ++i) {
        const StcLogVariable& variable = m_Variables.at(i);
        if (variable.variable.address != address || variable.variable.attribute != attribute)
            continue;
        const bool fits = variable.word ? valueClass <= LastWordClass : valueClass == BitClass;
        if (!fits)
            continue;
        UpdateLogSql({quint16(i), quint32(PanelClock::Second()), g_UserRight.GetCurUserName(), content});
        return;
    }
}

bool LogVarEvent::UpdateLogSql(const StcOpretionAct& entry)
{
    if (!m_Db.isOpen())
        return false;
    QSqlError error;
    if (Store(entry, &error))
        return true;
    if (MissingTable::Is(error)) {
        // a full disk kept the start from making the table
        m_Db.rollback();
        CreateTable();
        return Store(entry, &error);
    }
    if (!DamagedDatabase::IsDamage(error))
        return false;
    // Damage that arose while the panel ran: every later entry would be
    // lost with this one. The damaged log is kept aside as at the start.
    m_Db.rollback();
    m_Newest.Forget();
    DamagedDatabase::StartAnew(m_Db, error.text(), PanelClock::Now());
    CreateTable();
    return Store(entry, &error);
}

bool LogVarEvent::Store(const StcOpretionAct& entry, QSqlError* error)
{
    // A failed insert leaves its transaction open; the next entry that is
    // stored commits it with its own.
    m_Db.transaction();
    QSqlQuery query(m_Db);
    const bool counted = query.exec(QStringLiteral("select count(*) from HsLogTable"));
    const bool full = counted && query.next() && query.value(0).toInt() >= MaxEntries;
    if (!counted && DamagedDatabase::IsDamage(query.lastError())) {
        *error = query.lastError();
        m_NewEntry = false;
        return false;
    }
    if (full || PublicFnc::GetUsedCapacityPercentage() > 94)
        query.exec(QStringLiteral("delete from HsLogTable where rowid = (select rowid from HsLogTable limit 1)"));
    if (!query.prepare(QStringLiteral("insert into HsLogTable(stime, user,  content, logid)  values(:stime, :user, "
                                      ":content, :logid)"))) {
        // its own error, not that of running a statement never prepared
        *error = query.lastError();
        m_NewEntry = false;
        return false;
    }
    query.bindValue(QStringLiteral(":stime"), entry.time);
    query.bindValue(QStringLiteral(":user"), entry.user);
    query.bindValue(QStringLiteral(":content"), entry.content);
    query.bindValue(QStringLiteral(":logid"), entry.logId);
    if (!query.exec()) {
        *error = query.lastError();
        m_NewEntry = false;
        return false;
    }
    m_NewEntry = m_Db.commit();
    if (!m_NewEntry)
        *error = m_Db.lastError();
    return m_NewEntry;
}

bool LogVarEvent::Refresh()
{
    if (m_NewEntry) {
        m_NewEntry = false;
        return true;
    }
    const quint8 language = g_PublicFnc.GetLanguage();
    if (language == m_LastLanguage)
        return false;
    m_LastLanguage = language;
    return true;
}

bool LogVarEvent::GetUsLogVar()
{
    return SpcData::Read(SysReg::OperationLogOn) == 1;
}

void LogVarEvent::LogUser(quint16 logId, const QString& user, const QString& content)
{
    // on the panel's clock, as the writes' entries and the alarm history
    // are: a login stamped by another clock stands out of order among them
    if (GetUsLogVar())
        UpdateLogSql({logId, quint32(PanelClock::Second()), user, content});
}

QString LogVarEvent::GetLogVarName(int index) const
{
    return index >= 0 && index < m_Variables.size() ? m_Variables.at(index).name : QString();
}
