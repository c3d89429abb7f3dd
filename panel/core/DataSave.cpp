#include "DataSave.h"

#include "PublicFnc.h"
#include "RegisterMemory.h"
#include "RetainDatabase.h"
#include "SpcData.h"

#include <QSqlQuery>
#include <QVariant>
#include <array>

DataSave g_DataSave;

namespace DataSaveLayout {

const QString ParamConnection = QStringLiteral("SaveParamCon");
const QString ParamFile = QStringLiteral("SaveParam.db");
const QString ParamTable = QStringLiteral("Param");
const QString DataConnection = QStringLiteral("SaveDataCon");
const QString DataFile = QStringLiteral("SaveData.db");
const QString DataTable = QStringLiteral("Normal");

// The registers of the parameter file's system words, in file order.
constexpr std::array<quint16, 30> SystemWordRegisters{
    64010, 64011, 64012, 64022, 64023, 64024,
    64311, 64301, 64302, 64303, 64304, 64305, 64306, 64307, 64308, 64309,
    64361, 64351, 64352, 64353, 64354, 64355, 64356, 64357, 64358, 64359,
    64401, 64402, 64403, 64404};

// One setting of the blob's system part: a byte (low byte of the register)
// or a little-endian word, with the limit applied when it is read back
// (a flag: any non-zero byte reads as 1).
struct Entry
{
    int offset;
    quint16 address;
    int bytes;
    quint16 limit;
    bool flag;
};

constexpr quint16 NoLimit = 0xFFFF;

constexpr Entry SystemPart[] = {
    {0, 64010, 1, 60, false},   {1, 64011, 1, NoLimit, true}, {2, 64012, 1, NoLimit, true},
    {3, 64022, 2, NoLimit, false}, {5, 64023, 2, 60000, false}, {7, 64024, 2, 60000, false},
    {9, 64311, 1, NoLimit, false},
    {10, 64301, 1, NoLimit, false}, {11, 64302, 1, NoLimit, false}, {12, 64303, 1, NoLimit, false},
    {13, 64304, 1, NoLimit, false}, {14, 64305, 1, NoLimit, false},
    {15, 64306, 2, NoLimit, false}, {17, 64307, 2, NoLimit, false}, {19, 64308, 1, NoLimit, false},
    {20, 64361, 1, NoLimit, false},
    {21, 64351, 1, NoLimit, false}, {22, 64352, 1, NoLimit, false}, {23, 64353, 1, NoLimit, false},
    {24, 64354, 1, NoLimit, false}, {25, 64355, 1, NoLimit, false},
    {26, 64356, 2, NoLimit, false}, {28, 64357, 2, NoLimit, false}, {30, 64358, 1, NoLimit, false},
    {31, 64401, 1, NoLimit, false}, {32, 64402, 2, NoLimit, false}, {34, 64403, 2, NoLimit, false},
    {36, 64404, 1, NoLimit, false},
    {330, 64690, 1, NoLimit, false}, {331, 64691, 2, NoLimit, false},
    {333, 64309, 1, NoLimit, false}, {334, 64359, 1, NoLimit, false},
};

void PutWord(QByteArray& blob, int offset, quint16 value, int bytes)
{
    blob[offset] = char(value & 0xFF);
    if (bytes == 2)
        blob[offset + 1] = char(value >> 8);
}

// A store leaves the row alone when it holds the same bytes.
QString UpdateRow(const QString& table)
{
    return QStringLiteral("UPDATE %1 set data = :data where data != :data").arg(table);
}

QByteArray RetainedBytes()
{
    QByteArray bytes(DataSave::RetainedWords * 2, '\0');
    QReadLocker locker(&g_InDateLock);
    for (int i = 0; i < DataSave::RetainedWords; ++i)
        PutWord(bytes, 2 * i, LocalWord[DataSave::RetainedFirst + i], 2);
    return bytes;
}

} // namespace DataSaveLayout

using namespace DataSaveLayout;

void DataSave::Init(QDataStream& stream)
{
    for (quint16 address : SystemWordRegisters) {
        qint16 value = 0;
        stream >> value;
        if (stream.status() != QDataStream::Ok)
            return;
        SpcData::Writer(address, quint16(value));
    }
    SpcData::Writer(SysReg::OperationLogOn, 1);
    SpcData::Writer(SysReg::KeyDebounce, 100);

    QByteArray initialParam;
    ParamtoArry(initialParam);
    QByteArray stored;
    m_NewParam = !RestoreOrCreate(ParamConnection, ParamFile, ParamTable, initialParam, stored);
    if (!m_NewParam)
        ApplySystemPart(stored);

    if (RestoreOrCreate(DataConnection, DataFile, DataTable, QByteArray(RetainedWords * 2, '\0'), stored)) {
        // A shorter row restores what it holds; the rest keeps its value.
        const int words = qMin(RetainedWords, stored.size() / 2);
        QWriteLocker locker(&g_InDateLock);
        for (int i = 0; i < words; ++i)
            StoreWord(LocalWord[RetainedFirst + i],
                      quint16(quint8(stored.at(2 * i)) | (quint8(stored.at(2 * i + 1)) << 8)));
    }

    if (SpcData::Read(SysReg::TouchSound) == 0)
        PublicFnc::WriteBeep("3");
}

bool DataSave::RestoreOrCreate(const QString& connection, const QString& file, const QString& table,
                               const QByteArray& initial, QByteArray& stored)
{
    stored.clear();
    bool restored = false;
    QMutexLocker dbLocker(&RetainDatabase::Lock());
    QSqlDatabase db = RetainDatabase::Connection(connection, file);
    if (!db.open())
        return true; // an unusable database is skipped: nothing is new then
    {
        QSqlQuery query(db);
        const bool selected = query.exec(QStringLiteral("select data from ") + table);
        if (selected && query.next() && query.value(0).type() == QVariant::ByteArray) {
            stored = query.value(0).toByteArray();
            restored = true;
        } else {
            query.finish();
            if (selected)
                query.exec(QStringLiteral("DROP TABLE ") + table);
            query.exec(QStringLiteral("create table %1 (data BLOB)").arg(table));
            query.prepare(QStringLiteral("insert into %1 (data) values (?)").arg(table));
            query.addBindValue(initial);
            query.exec();
        }
    }
    db.close();
    return restored;
}

void DataSave::ParamtoArry(QByteArray& blob)
{
    blob.clear();
    blob.resize(ParamBlob::Size);
    blob.fill('\0');
    QReadLocker locker(&g_InDateLock);
    for (const Entry& entry : SystemPart)
        PutWord(blob, entry.offset, LocalWord[entry.address], entry.bytes);
    for (int user = 0; user < ParamBlob::UserCount; ++user) {
        for (int w = 0; w < ParamBlob::NameBytes / 2; ++w)
            PutWord(blob, ParamBlob::NameOffset(user) + 2 * w, LocalWord[SysReg::UserNames + 10 * user + w], 2);
        for (int w = 0; w < ParamBlob::PasswordBytes / 2; ++w)
            PutWord(blob, ParamBlob::PasswordOffset(user) + 2 * w,
                    LocalWord[SysReg::UserPasswords + 5 * user + w], 2);
        PutWord(blob, ParamBlob::RightsOffset(user), LocalWord[SysReg::UserPasswords + 5 * user + 4], 1);
        PutWord(blob, ParamBlob::EnabledOffset(user), LocalWord[SysReg::UserEnabled + user], 1);
    }
}

void DataSave::ApplySystemPart(const QByteArray& blob)
{
    QWriteLocker locker(&g_InDateLock);
    for (const Entry& entry : SystemPart) {
        // A short blob never makes the reader go past its end.
        if (entry.offset + entry.bytes > blob.size())
            continue;
        quint16 value = quint8(blob.at(entry.offset));
        if (entry.bytes == 2)
            value |= quint16(quint8(blob.at(entry.offset + 1)) << 8);
        if (entry.flag)
            value = value != 0 ? 1 : 0;
        StoreWord(LocalWord[entry.address], qMin(value, entry.limit));
    }
}

bool DataSave::SaveParam()
{
    QByteArray blob;
    ParamtoArry(blob);
    return RetainDatabase::Store(ParamConnection, ParamFile, ParamTable, UpdateRow(ParamTable), blob, "parameters");
}

bool DataSave::SaveData()
{
    return RetainDatabase::Store(DataConnection, DataFile, DataTable, UpdateRow(DataTable), RetainedBytes(),
                                 "retained words");
}

QByteArray DataSave::StoredParam()
{
    QByteArray blob;
    QMutexLocker dbLocker(&RetainDatabase::Lock());
    QSqlDatabase db = RetainDatabase::Connection(ParamConnection, ParamFile);
    if (!db.open())
        return blob;
    {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("select data from ") + ParamTable) && query.next()
            && query.value(0).type() == QVariant::ByteArray)
            blob = query.value(0).toByteArray();
    }
    db.close();
    return blob;
}

void DataSave::UpdateSysRegister()
{
    const QByteArray blob = StoredParam();
    if (!blob.isNull())
        ApplySystemPart(blob);
}
