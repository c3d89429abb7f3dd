#include "ButtonFncRecords.h"

#include "DataAccess.h"
#include "LogVarEvent.h"
#include "functions/NewButtonFnc.h"
#include "PanelFiles.h"
#include "PanelFormat.h"
#include "SpcData.h"
#include "Utility.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRectF>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace ButtonFncRecords {

QByteArray Record(const std::function<void(QDataStream&)>& fields)
{
    return PanelFiles::Bytes(fields).append(char(Sentinel));
}

void Triple(QDataStream& s, quint16 attribute, quint16 address, quint16 sendCode)
{
    s << qint16(attribute) << qint16(address) << qint16(sendCode);
}

std::unique_ptr<BaseButtonFnc> Read(const QByteArray& record)
{
    QDataStream s(record);
    PanelFormat::Pin(s);
    BaseButtonFnc* made = nullptr;
    const bool ok = NewButtonFnc(s, made);
    std::unique_ptr<BaseButtonFnc> owned(made);
    quint8 rest = 0;
    s >> rest;
    if (!ok || s.status() != QDataStream::Ok || rest != Sentinel || !s.atEnd())
        return nullptr;
    return owned;
}

void Touch(BaseButtonFnc& fnc)
{
    fnc.Press();
    fnc.Release();
}

QMap<QString, QByteArray> Samples()
{
    const auto bytes = [](const std::function<void(QDataStream&)>& fields) { return PanelFiles::Bytes(fields); };
    QMap<QString, QByteArray> samples;
    samples.insert(QStringLiteral("bit-switch"), bytes([](QDataStream& s) {
                       s << qint8(2);
                       Triple(s, BitType | 3, 100);
                       s << true;
                   }));
    samples.insert(QStringLiteral("add-float"), bytes([](QDataStream& s) {
                       s << qint8(6) << qint8(4);
                       Triple(s, F32, 200);
                       s << 0.5 << 0.0 << 10.0 << true << false;
                   }));
    samples.insert(QStringLiteral("step-table"), bytes([](QDataStream& s) {
                       s << qint8(37) << qint8(2);
                       Triple(s, U32, 200);
                       s << true << qint8(2) << qint8(3) << qint32(1) << qint32(0) << qint32(2) << quint32(3)
                         << qint32(10) << qint32(20) << qint32(30);
                   }));
    samples.insert(QStringLiteral("radio"), bytes([](QDataStream& s) {
                       s << qint8(42) << qint8(0);
                       Triple(s, U16, 200);
                       s << true << qint8(0) << qint8(2) << qint16(0) << qint16(0) << qint16(1)
                         << QRectF(0, 0, 10, 10) << QRectF(10, 0, 10, 10);
                   }));
    samples.insert(QStringLiteral("multi"), bytes([](QDataStream& s) {
                       s << qint8(15) << qint8(3) << qint8(3);
                       Triple(s, BitType, 100);
                       s << qint8(20) << qint16(1) << false << qint8(35) << qint8(1) << true;
                   }));
    return samples;
}

} // namespace ButtonFncRecords

namespace {

// Warnings come from every thread of the panel (a history store warns in
// the timer-task thread), and Qt calls the handler in each.
QMutex s_WarningsLock;
QStringList s_Warnings;
QtMessageHandler s_Previous = nullptr;

void CollectWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg) {
        QMutexLocker lock(&s_WarningsLock);
        s_Warnings << message;
    }
}

} // namespace

WarningLines::WarningLines()
{
    {
        QMutexLocker lock(&s_WarningsLock);
        s_Warnings.clear();
    }
    s_Previous = qInstallMessageHandler(CollectWarning);
}

WarningLines::~WarningLines()
{
    qInstallMessageHandler(s_Previous);
}

QStringList WarningLines::Lines() const
{
    QMutexLocker lock(&s_WarningsLock);
    return s_Warnings;
}

bool OperationLogFixture::Enable(const QList<Variable>& variables)
{
    const QByteArray bytes = PanelFiles::Bytes([&variables](QDataStream& s) {
        s << true << quint16(variables.size());
        for (const Variable& variable : variables) {
            s << QStringLiteral("v%1").arg(variable.address) << (RegAttr::ValueClass(variable.attribute) != 6);
            ButtonFncRecords::Triple(s, variable.attribute, variable.address);
        }
        s << quint8(PanelFormat::EndMarker);
    });
    QDir().mkpath(Utility::s_PathFileFolder);
    QFile file(Utility::s_PathFileFolder + QStringLiteral("/LogParam"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    if (!g_LogVarEvent.Init())
        return false;
    SpcData::Writer(SysReg::OperationLogOn, 1);
    Clear();
    return true;
}

QStringList OperationLogFixture::Contents()
{
    QStringList out;
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("HsLogcon")));
    query.exec(QStringLiteral("select content from HsLogTable order by id"));
    while (query.next())
        out << query.value(0).toString();
    return out;
}

QStringList OperationLogFixture::Entries()
{
    QStringList out;
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("HsLogcon")));
    query.exec(QStringLiteral("select logid, user, content from HsLogTable order by id"));
    while (query.next())
        out << QStringLiteral("%1:%2:%3").arg(query.value(0).toString(), query.value(1).toString(),
                                               query.value(2).toString());
    return out;
}

void OperationLogFixture::Clear()
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("HsLogcon")));
    query.exec(QStringLiteral("delete from HsLogTable"));
    g_LogVarEvent.Refresh();
}
