#include "LogVarEvent.h"

#include "DataAccess.h"
#include "ParamFile.h"
#include "PublicFnc.h"
#include "RetainDatabase.h"
#include "SpcData.h"
#include "UserRight.h"

#include <QDateTime>
#include <QSqlQuery>

LogVarEvent g_LogVarEvent;

namespace LogVarEventFile {
// An empty name, the flag and the register.
constexpr int MinRecordBytes = 4 + 1 + 6;
constexpr quint16 BitValueClass = 6;
constexpr quint16 LastWordValueClass = 4;
constexpr int FullDiskPercent = 94;

const QString Connection = QStringLiteral("HsLogcon");
const QString FileName = QStringLiteral("HsLog.db");
} // namespace LogVarEventFile

LogVarEvent::~LogVarEvent() = default;

bool LogVarEvent::Init()
{
    m_Variables.clear();
    m_Enabled = false;
    if (!ParamFile::Read(QStringLiteral("LogParam"), [this](QDataStream& stream) { return Init(stream); })) {
        m_Enabled = false;
        return false;
    }
    OpenDatabase();
    return true;
}

bool LogVarEvent::Init(QDataStream& stream)
{
    m_Variables.clear();
    m_Enabled = false;
    bool enabled = false;
    stream >> enabled;
    if (enabled) {
        quint16 count = 0;
        stream >> count;
        if (stream.status() != QDataStream::Ok
            || !StreamRead::CountFits(stream, count, LogVarEventFile::MinRecordBytes))
            return false;
        for (int i = 0; i < count; ++i) {
            StcLogVariable variable;
            stream >> variable.name >> variable.word >> variable.variable;
            m_Variables.append(variable);
        }
    }
    if (!ParamFile::ReadEnd(stream))
        return false;
    m_Enabled = enabled;
    return true;
}

void LogVarEvent::OpenDatabase()
{
    using namespace LogVarEventFile;
    QSqlDatabase db = RetainDatabase::Connection(Connection, FileName);
    db.close();
    if (!db.open()) {
        m_Enabled = false;
        return;
    }
    QSqlQuery create(db);
    create.exec(QStringLiteral("create table if not exists HsLogTable(id INTEGER PRIMARY KEY autoincrement, stime "
                               "INT8, user VARCHAR(40),content VARCHAR(40),logid INT4) "));
}

void LogVarEvent::CheckLog(quint16 address, quint16, quint16 attribute, const QString& content)
{
    using namespace LogVarEventFile;
    if (!m_Enabled || !GetUsLogVar())
        return;
    const quint16 valueClass = RegAttr::ValueClass(attribute);
    const bool bit = valueClass == BitValueClass;
    if (!bit && valueClass > LastWordValueClass)
        return;
    for (int i = 0; i < m_Variables.size(); ++i) {
        const StcLogVariable& variable = m_Variables.at(i);
        if (variable.variable.address != address || variable.variable.attribute != attribute || variable.word == bit)
            continue;
        StcOpretionAct entry;
        entry.logId = quint16(i);
        entry.time = quint32(QDateTime::currentSecsSinceEpoch());
        entry.user = g_UserRight.GetCurUserName();
        entry.content = content;
        UpdateLogSql(entry);
        return;
    }
}

void LogVarEvent::UpdateLogSql(const StcOpretionAct& entry)
{
    using namespace LogVarEventFile;
    QSqlDatabase db = QSqlDatabase::database(Connection, false);
    if (!db.isOpen()) {
        m_NewEntry = false;
        return;
    }
    db.transaction();
    QSqlQuery query(db);
    const bool full = query.exec(QStringLiteral("select count(*) from HsLogTable")) && query.next()
                      && query.value(0).toInt() > MaxRows - 1;
    if (full || PublicFnc::GetUsedCapacityPercentage() > FullDiskPercent)
        query.exec(QStringLiteral("delete from HsLogTable where rowid = (select rowid from HsLogTable limit 1)"));
    query.prepare(QStringLiteral("insert into HsLogTable(stime, user,  content, logid)  values(:stime, :user, "
                                 ":content, :logid)"));
    query.bindValue(QStringLiteral(":stime"), entry.time);
    query.bindValue(QStringLiteral(":user"), entry.user);
    query.bindValue(QStringLiteral(":content"), entry.content);
    query.bindValue(QStringLiteral(":logid"), entry.logId);
    if (!query.exec()) {
        m_NewEntry = false;
        return;
    }
    m_NewEntry = db.commit();
}

bool LogVarEvent::TakeNewEntry()
{
    const bool fresh = m_NewEntry;
    m_NewEntry = false;
    return fresh;
}

bool LogVarEvent::GetUsLogVar()
{
    return SpcData::Read(SysReg::OperationLogOn) == 1;
}
