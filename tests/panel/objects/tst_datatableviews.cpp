// The history-data table (kind 9) and the operation-log table (kind 16) as
// the panel reads them: the editor's golden V109 records are read to their
// end and lay out their columns; the history table shows its group's rows
// from a real HsData.db newest first, reads them again at the sampler's
// signal, empties with a clear, and follows the project language within
// the languages its record carries; the log table shows the entries of a
// real HsLog.db with the variable's name and the change text of the system
// language.
#include "CommandRecorder.h"
#include "DataAccess.h"
#include "HsDataSpl.h"
#include "LogVarEvent.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "PanelServices.h"
#include "ProcessRunner.h"
#include "PublicFnc.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "Utility.h"
#include "datatables/HsDataTable.h"
#include "datatables/HsSqlModel.h"
#include "datatables/LogVarModel.h"
#include "datatables/LogVarTable.h"

#include <QDir>
#include <QHeaderView>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One periodic group of three unsigned items, LW10 to LW12, sampled every
// second.
QByteArray ThreeItemGroup()
{
    return PanelFiles::Bytes([](QDataStream& s) {
        s << true << qint32(1);
        s << false << false << true << qint16(1);
        PanelFiles::Triple(s, 900, 6 << 13);
        s << false << qint32(1000) << qint32(0);
        PanelFiles::Triple(s, 901, 6 << 13);
        s << qint32(3);
        for (quint16 address : {10, 11, 12})
            PanelFiles::Triple(s, address);
        s << QStringLiteral(",?,?,?");
        s << qint32(1) << qint32(0);
        s << qint32(1);
        s << qint32(3) << qint8(0) << qint8(0) << qint8(0);
        s << qint32(3) << false << false << false;
        s << qint32(3) << 1.0f << 1.0f << 1.0f;
        s << qint32(3) << 0.0f << 0.0f << 0.0f;
        s << quint8(0xCD);
    });
}

// Panel settings with `languages` project languages and the interface in
// `system`.
void Settings(int languages, const QString& system = QStringLiteral("English"))
{
    const QByteArray settings = PanelFiles::Bytes([&](QDataStream& s) {
        s << qint8(0) << qint8(0) << qint8(languages) << system << false << qint8(5) << false << false
          << QColor(Qt::red) << false << qint8(3) << false << QString() << false << QString();
    });
    QDataStream s(settings);
    g_PublicFnc.Init(s);
}

void SetLanguage(int language)
{
    SpcData::Writer(SysReg::ProjectLanguage, quint16(language));
    g_PublicFnc.Refresh100ms();
}

QStringList Titles(const QAbstractItemModel& model, int columns)
{
    QStringList titles;
    for (int c = 0; c < columns; ++c)
        titles << model.headerData(c, Qt::Horizontal).toString();
    return titles;
}

} // namespace

class TestDataTableViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;
    CommandRecorder m_Commands;
    QWidget m_Page;
    std::unique_ptr<HsDataSpl> m_Sampler;
    PanelServices m_Services = PanelServices::Process();
    QDateTime m_Now;

    bool ReadFixture(const QString& file)
    {
        QFile fixture(PanelFixtures::Path(file));
        if (!fixture.open(QIODevice::ReadOnly))
            return false;
        QByteArray list = fixture.readAll();
        list.append(char(PanelFormat::EndMarker));
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context;
        context.parent = &m_Page;
        context.services = &m_Services;
        return ObjectFactory::ReadList(s, context) && s.atEnd();
    }

    template<typename T>
    T* Only()
    {
        const QList<T*> found = m_Page.findChildren<T*>();
        return found.size() == 1 ? found.first() : nullptr;
    }

    void Sample(int value)
    {
        DataWrite<quint16>(10, 0, 0, quint16(value));
        DataWrite<quint16>(11, 0, 0, quint16(value * 10));
        DataWrite<quint16>(12, 0, 0, quint16(value * 100));
        m_Now = m_Now.addSecs(1);
        m_Sampler->Refresh();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion("V109");
        qRegisterMetaType<Qt::Orientation>();
        PanelPaths::Use(m_Root.path());
        QDir().mkpath(Utility::s_PathFileFolder);
        ProcessRunner::SetInstance(&m_Commands);
        QFile hsParam(Utility::s_PathFileFolder + "/HsParam");
        QVERIFY(hsParam.open(QIODevice::WriteOnly));
        hsParam.write(ThreeItemGroup());
        hsParam.close();
        QFile logParam(Utility::s_PathFileFolder + "/LogParam");
        QVERIFY(logParam.open(QIODevice::WriteOnly));
        logParam.write(PanelFiles::LogParam());
        logParam.close();
        QVERIFY(g_LogVarEvent.Init());
    }

    void cleanupTestCase() { ProcessRunner::SetInstance(nullptr); }

    void init()
    {
        ClearLocalWords();
        Settings(2);
        SetLanguage(0);
        QFile::remove(Utility::s_DataBasePath + "/HsData.db");
        m_Now = QDateTime(QDate(2024, 5, 7), QTime(8, 0, 0));
        m_Sampler = std::make_unique<HsDataSpl>();
        m_Sampler->SetClock([this] { return m_Now; });
        m_Sampler->SetCapacity([] { return 10; });
        QVERIFY(m_Sampler->Init());
        m_Services.history = m_Sampler.get();
        QSqlQuery(g_LogVarEvent.GetLogDB()).exec("delete from HsLogTable");
    }

    void cleanup()
    {
        qDeleteAll(m_Page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        m_Sampler.reset();
    }

    // The start column at 120 keeps its width less one pixel; the hidden
    // item (column 3) takes none of the widths.
    void historyGoldenRecord()
    {
        QVERIFY(ReadFixture("datatables/historydatatable_V109.bin"));
        HsDataTable* table = Only<HsDataTable>();
        QVERIFY(table);
        QCOMPARE(table->geometry(), QRect(51, 50, 300, 100));
        QCOMPARE(table->Model()->columnCount(), 5);
        QVERIFY(table->isColumnHidden(3));
        QList<int> widths;
        for (int column : {0, 1, 2, 4})
            widths << table->columnWidth(column);
        QCOMPARE(widths, (QList<int>{119, 59, 59, 59}));
        QCOMPARE(table->verticalHeader()->defaultSectionSize(), 19);
        QVERIFY(!table->verticalHeader()->isVisibleTo(&m_Page));
        QCOMPARE(Titles(*table->Model(), 5), (QStringList{"Start time", "End", "Temp", "Press", "Flow"}));
    }

    void logGoldenRecord()
    {
        QVERIFY(ReadFixture("datatables/logtable_V109.bin"));
        LogVarTable* table = Only<LogVarTable>();
        QVERIFY(table);
        QCOMPARE(table->geometry(), QRect(101, 10, 400, 180));
        QCOMPARE(table->Model()->columnCount(), 3);
        QCOMPARE((QList<int>{table->columnWidth(0), table->columnWidth(1), table->columnWidth(2)}),
                 (QList<int>{80, 80, 238}));
        QCOMPARE(table->verticalHeader()->defaultSectionSize(), 30);
        QCOMPARE(Titles(*table->Model(), 3), (QStringList{"时间", "用户", "操作内容"}));
        QVERIFY(table->styleSheet().contains("background: #e0e0e0 ; border: 1px solid  #000000"));
    }

    // Rows appear newest first at the sampler's signal with the record's
    // time formats, keep the column layout, and go with a clear.
    void historyRowsFollowTheSampler()
    {
        QVERIFY(ReadFixture("datatables/historydatatable_V109.bin"));
        HsDataTable* table = Only<HsDataTable>();
        QVERIFY(table);
        QCOMPARE(table->Model()->rowCount(), 0);
        for (int value : {1, 2, 3})
            Sample(value);
        HsSqlModel* model = table->Model();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->data(model->index(0, 2)).toString(), QString("3"));
        QCOMPARE(model->data(model->index(2, 2)).toString(), QString("1"));
        QCOMPARE(model->data(model->index(0, 4)).toString(), QString("300"));
        QCOMPARE(model->data(model->index(0, 0)).toString(), QString("08:00 24/05/07"));
        QCOMPARE(model->data(model->index(0, 1)).toString(), QString("08:00:03 2024/05/07"));
        QCOMPARE(table->columnWidth(0), 119);
        QVERIFY(table->isColumnHidden(3));
        HsDataSpl::SetEmpty(HsDataSpl::ClearAll);
        m_Sampler->EmptySql();
        QCOMPARE(model->rowCount(), 0);
    }

    // The titles and the header's font follow the project language; a
    // language the record has no texts for shows the first.
    void historyHeaderFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("languages");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("startTitle");
        QTest::addColumn<QString>("headerFont");
        QTest::newRow("first") << 2 << 0 << "Start time" << "20px QN Fixture";
        QTest::newRow("second") << 2 << 1 << "Beginn" << "18px \"黑体\"";
        QTest::newRow("beyond the record's languages") << 6 << 4 << "Start time" << "20px QN Fixture";
    }

    void historyHeaderFollowsTheLanguage()
    {
        QFETCH(int, languages);
        QFETCH(int, language);
        QFETCH(QString, startTitle);
        QFETCH(QString, headerFont);
        Settings(languages);
        QVERIFY(ReadFixture("datatables/historydatatable_V109.bin"));
        HsDataTable* table = Only<HsDataTable>();
        QVERIFY(table);
        QSignalSpy changed(table->Model(), &QAbstractItemModel::headerDataChanged);
        SetLanguage(language);
        table->slotTimeUpdate();
        QCOMPARE(changed.count(), table->StyledLanguage() != 0 ? 1 : 0);
        QCOMPARE(table->Model()->headerData(0, Qt::Horizontal).toString(), startTitle);
        QVERIFY2(table->styleSheet().endsWith("font: " + headerFont + " }"), qPrintable(table->styleSheet()));
    }

    // Entries newest first; a variable's entry names it with the system
    // language's change text, a login shows its text alone.
    void logEntries_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("change");
        QTest::newRow("English") << "English" << "Speed change to 120";
        QTest::newRow("Chinese") << "Chinese" << "Speed 改变成 120";
    }

    void logEntries()
    {
        QFETCH(QString, system);
        QFETCH(QString, change);
        Settings(2, system);
        QVERIFY(ReadFixture("datatables/logtable_V109.bin"));
        LogVarTable* table = Only<LogVarTable>();
        QVERIFY(table);
        QVERIFY(g_LogVarEvent.UpdateLogSql({6000, 0, "boss", "user login: boss"}));
        QVERIFY(g_LogVarEvent.UpdateLogSql({0, 100, "boss", "120"}));
        table->slotLogUpdate();
        LogVarModel* model = table->Model();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->data(model->index(0, 1)).toString(), QString("boss"));
        QCOMPARE(model->data(model->index(0, 2)).toString(), change);
        QCOMPARE(model->data(model->index(1, 2)).toString(), QString("user login: boss"));
        QCOMPARE(model->data(model->index(1, 0)).toString(),
                 QDateTime::fromSecsSinceEpoch(0).toString("yyyy/MM/dd hh:mm:ss"));
        QCOMPARE(model->data(model->index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(5, 6, 7));
        QCOMPARE(model->data(model->index(0, 0), Qt::BackgroundRole).value<QBrush>().color(), QColor(224, 224, 224));
    }
};

QTEST_MAIN(TestDataTableViews)
#include "tst_datatableviews.moc"
