// The history-data table (kind 9), the operation-log table (kind 16) and
// the alarm tables (kind 8) as the panel reads them: the editor's golden V109 records are read to their
// end and lay out their columns; the history table shows its group's rows
// from a real HsData.db newest first, reads them again at the sampler's
// signal, empties with a clear, and follows the project language within
// the languages its record carries; the log table shows the entries of a
// real HsLog.db with the variable's name and the change text of the system
// language; the current alarm table shows what the engine holds active,
// newest first, in each alarm's colour and jumps to an alarm's screen; the
// history alarm table shows a real HsAlarm.db with its state colours,
// survives a row of an alarm the project no longer has, and hands the
// selected rows to the acknowledgement. The alarm and log tables draw
// themselves until a touch makes their view; what they draw is the view's
// picture, pixel for pixel.
#include "CommandRecorder.h"
#include "EventCounter.h"
#include "AlarmEvent.h"
#include "DataAccess.h"
#include "HsDataSpl.h"
#include "LogVarEvent.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "PanelClock.h"
#include "PanelServices.h"
#include "ProcessRunner.h"
#include "SheetLook.h"
#include "PublicFnc.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "Utility.h"
#include "WinControl.h"
#include "KeptControls.h"
#include "datatables/AlarmModel.h"
#include "datatables/AlarmTable.h"
#include "datatables/DeferredTable.h"
#include "datatables/FetchedRowsModel.h"
#include "datatables/HsAlarmModel.h"
#include "datatables/HsDataTable.h"
#include "datatables/HsSqlModel.h"
#include "datatables/LogVarModel.h"
#include "datatables/LogVarTable.h"
#include "PanelState.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QScreen>
#include <QSqlRecord>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <thread>

namespace {

// `groups` periodic history-data groups of `items` unsigned items each
// (LW10, LW11, ...), sampled every second.
QByteArray ItemGroups(int groups = 1, int items = 3)
{
    return PanelFiles::Bytes([groups, items](QDataStream& s) {
        s << true << qint32(groups);
        for (int group = 0; group < groups; ++group) {
            s << false << false << true << qint16(1);
            PanelFiles::Triple(s, 900, 6 << 13);
            s << false << qint32(1000) << qint32(0);
            PanelFiles::Triple(s, 901, 6 << 13);
            s << qint32(items);
            for (int item = 0; item < items; ++item)
                PanelFiles::Triple(s, quint16(10 + item));
            s << QString(",?").repeated(items);
        }
        s << qint32(groups);
        for (int group = 0; group < groups; ++group)
            s << qint32(0);
        s << qint32(groups);
        for (int group = 0; group < groups; ++group) {
            s << qint32(items);
            for (int item = 0; item < items; ++item)
                s << qint8(0);
            s << qint32(items);
            for (int item = 0; item < items; ++item)
                s << false;
            s << qint32(items);
            for (int item = 0; item < items; ++item)
                s << 1.0f;
            s << qint32(items);
            for (int item = 0; item < items; ++item)
                s << 0.0f;
        }
        s << quint8(0xCD);
    });
}

// The history-data model's part of a table's record: `group`, its start
// and end columns and first item titled, the other items not.
QByteArray HistoryModelRecord(qint16 group)
{
    return PanelFiles::Bytes([group](QDataStream& s) {
        s << group << qint32(3) << qint8(0) << qint8(0) << qint8(0) << qint32(3) << false << false << false;
        s << qint32(3) << 1.0f << 1.0f << 1.0f << qint32(3) << 0.0f << 0.0f << 0.0f;
        s << qint32(3) << quint16(0) << quint16(1) << quint16(2);
        s << qint32(3) << QStringList{"Start"} << QStringList{"End"} << QStringList{"Temp"};
        s << QStringLiteral("hh:mm:ss") << QStringLiteral("hh:mm:ss");
    });
}

QStringList Titles(const QAbstractItemModel& model, int columns)
{
    QStringList titles;
    for (int c = 0; c < columns; ++c)
        titles << model.headerData(c, Qt::Horizontal).toString();
    return titles;
}

constexpr quint16 BitAttribute = 6 << 13;

// Two alarms: 0 the bit LW60.0 set, red, opening nothing; 1 LW61 equal to
// 7, blue, with the value of LW62 in its text, opening frame 3.
QByteArray TwoAlarms()
{
    return PanelFiles::Bytes([](QDataStream& s) {
        s << true << false << qint16(-1) << qint16(2);
        s << qint8(0) << qint16(0);
        PanelFiles::Triple(s, 60, BitAttribute);
        s << QVariant(true) << QVariant(true) << QColor(Qt::red) << QStringList{"Door open", "Tür offen"} << false
          << qint8(0) << qint16(-1) << qint32(0);
        s << qint8(0) << qint16(0);
        PanelFiles::Triple(s, 61);
        s << QVariant(int(7)) << QVariant(int(0)) << QColor(Qt::blue) << QStringList{"Level %(1)d", "Stand %(1)d"}
          << true << qint8(0) << qint16(3) << qint32(1);
        PanelFiles::Triple(s, 62);
        s << quint8(0xCD);
    });
}

// A history alarm table built field by field: at (10, 20), 300 x 120, no
// display condition, cleared rows grey, acknowledged ones green; widths
// 70, 80, 150; rows of 20; row numbers shown; white cells framed in black
// under a yellow header of black titles.
QByteArray HistoryAlarmRecord(const QStringList& colours = {"#ffffff", "#000000", "#ffff00", "#000000"})
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << qint8(PanelFormat::ObjectMarker) << qint8(8) << QRect(10, 20, 300, 120) << qint8(0) << true;
        s << QColor(Qt::white) << QColor(Qt::gray) << QColor(Qt::green) << QString("hh:mm:ss")
          << QString("hh:mm");
        QFont cell("Arial");
        cell.setPixelSize(15);
        s << QVector<QFont>{cell} << QVector<QFont>{cell};
        s << QVector<QStringList>{{"Raised", "Gekommen"}, {"Cleared", "Gegangen"}, {"Message", "Meldung"}};
        s << qint32(70) << qint32(80) << qint32(150) << qint32(20) << false << false << true;
        for (const QString& colour : colours)
            s << colour;
        s << qint8(PanelFormat::EndMarker);
    });
}

// An alarm table 200 wide whose titles stand in `titlePixels` Song type
// over columns of `widths` (two for the active table, three for the
// history table), as the editor writes a table whose columns are shares of
// its width.
QByteArray NarrowAlarmRecord(bool history, const QList<qint32>& widths, int titlePixels)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << qint8(PanelFormat::ObjectMarker) << qint8(8) << QRect(10, 20, 200, 120) << qint8(0) << history;
        s << QColor(Qt::white);
        if (history)
            s << QColor(Qt::gray) << QColor(Qt::green);
        s << QString("hh:mm:ss");
        if (history)
            s << QString("hh:mm");
        QFont cell("Arial");
        cell.setPixelSize(15);
        QFont title("SimSun");
        title.setPixelSize(titlePixels);
        s << QVector<QFont>{cell} << QVector<QFont>{title};
        if (history)
            s << QVector<QStringList>{{"时间日期"}, {"消除报警时间日期"}, {"报警消息"}};
        else
            s << QVector<QStringList>{{"时间日期"}, {"报警消息"}};
        for (qint32 width : widths)
            s << width;
        s << qint32(20) << false;
        if (history)
            s << false;
        s << false;
        for (const char* colour : {"#ffffff", "#000000", "#ffff00", "#000000"})
            s << QString(colour);
        s << qint8(PanelFormat::EndMarker);
    });
}

// An alarm table of any look: the current or the history table at `rect`
// with `widths` (two or three), rows of `rowHeight`, hidden columns and row
// numbers as asked, in `colours` (background, border, header, titles),
// Song type titles over Arial cells.
struct AlarmLook
{
    bool history = true;
    QRect rect{10, 20, 300, 120};
    QList<qint32> widths{70, 80, 150};
    qint32 rowHeight = 20;
    bool hideFirst = false;
    bool hideSecond = false;
    bool rowNumbers = true;
    QStringList colours{"#ffffff", "#000000", "#ffff00", "#000000"};
    // the cells' background and the raise time's format
    QColor cells{Qt::white};
    QString format{"hh:mm:ss"};
    // the display condition's record: none
    QByteArray display = QByteArray(1, '\0');
};

QByteArray AlarmRecord(const AlarmLook& look)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << qint8(PanelFormat::ObjectMarker) << qint8(8) << look.rect;
        s.writeRawData(look.display.constData(), look.display.size());
        s << look.history << look.cells;
        if (look.history)
            s << QColor(Qt::gray) << QColor(Qt::green);
        s << look.format;
        if (look.history)
            s << QString("hh:mm");
        QFont cell("Arial");
        cell.setPixelSize(15);
        QFont title("SimSun");
        title.setPixelSize(16);
        s << QVector<QFont>{cell, cell} << QVector<QFont>{title, title};
        if (look.history)
            s << QVector<QStringList>{{"时间日期", "Raised"}, {"消除报警时间日期", "Cleared"}, {"报警消息", "Message"}};
        else
            s << QVector<QStringList>{{"时间日期", "Raised"}, {"报警消息", "Message"}};
        for (qint32 width : look.widths)
            s << width;
        s << look.rowHeight << look.hideFirst;
        if (look.history)
            s << look.hideSecond;
        s << look.rowNumbers;
        for (const QString& colour : look.colours)
            s << colour;
        s << qint8(PanelFormat::EndMarker);
    });
}

// An operation-log table of any look: its cells' background, titles in two
// languages, cells' colour, the three widths and the four colours
// (background, border, header, titles), Song type titles over Arial cells.
struct LogLook
{
    QColor cells{Qt::white};
    QVector<QStringList> titles{{"时间", "Time"}, {"用户", "User"}, {"操作内容", "Operation"}};
    QColor text{20, 40, 160};
    QList<qint32> widths{90, 70, 140};
    qint32 rowHeight = 20;
    QList<QColor> colours{Qt::white, Qt::black, Qt::yellow, Qt::black};
    // the display condition's record: none
    QByteArray display = QByteArray(1, '\0');
};

QByteArray LogRecord(const LogLook& look)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << qint8(PanelFormat::ObjectMarker) << qint8(16) << QRect(10, 20, 300, 120);
        s.writeRawData(look.display.constData(), look.display.size());
        QFont cell("Arial");
        cell.setPixelSize(15);
        QFont title("SimSun");
        title.setPixelSize(16);
        s << look.cells << QVector<QFont>{title, title} << look.titles << QVector<QFont>{cell}
          << QVector<QColor>{look.text};
        for (qint32 width : look.widths)
            s << width;
        s << look.rowHeight;
        for (const QColor& colour : look.colours)
            s << colour;
        s << qint8(PanelFormat::EndMarker);
    });
}

// A model of rows fetched from a kept select over a database file of its
// own, open on two connections: t holds 1000 rows (k, v, n), s a copy of
// them, u none. The model and its statement go before the connections.
// Every fixture starts from a copy of one file made at the first: most
// rows change the tables, and the thousand inserts made again for each of the
// 137 rows that use it were half of their time.
class KeptRowsFixture
{
public:
    struct Rows : FetchedRowsModel
    {
        using FetchedRowsModel::Fetch;
        int columnCount(const QModelIndex& parent = QModelIndex()) const override
        {
            return parent.isValid() ? 0 : FieldCount();
        }
        Source RowSource() const override { return source; }
        Source source;
    };

    static constexpr const char* Select = "select * from t order by k desc";

    // Fails the test where the database cannot be made.
    void Make()
    {
        QVERIFY(m_Dir.isValid());
        const QString first = FirstFile();
        QVERIFY2(!first.isEmpty(), "the fixture's database could not be made");
        const QString path = m_Dir.filePath("rows.db");
        QVERIFY(QFile::copy(first, path));
        here = QSqlDatabase::addDatabase("QSQLITE", Here);
        here.setDatabaseName(path);
        QVERIFY(here.open());
        there = QSqlDatabase::addDatabase("QSQLITE", There);
        there.setDatabaseName(path);
        QVERIFY(there.open());
        statement = std::make_unique<KeptStatement>("select * from t", "k desc", "k");
        model.source = {statement.get(), here};
    }

    ~KeptRowsFixture()
    {
        model.source = {};
        statement.reset();
        here = QSqlDatabase();
        there = QSqlDatabase();
        QSqlDatabase::removeDatabase(Here);
        QSqlDatabase::removeDatabase(There);
    }

    QSqlDatabase here;
    QSqlDatabase there;
    std::unique_ptr<KeptStatement> statement;
    Rows model;

private:
    // The file every fixture copies, made on first use; empty where it
    // could not be made.
    static QString FirstFile()
    {
        static QTemporaryDir dir;
        static const QString path = [] {
            const QString file = dir.filePath("rows.db");
            bool made = dir.isValid();
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fetched rows first");
                db.setDatabaseName(file);
                made = made && db.open();
                QSqlQuery make(db);
                made = made && make.exec("create table t(k integer primary key, v text, n integer)")
                    && make.exec("create table u(k integer)") && db.transaction();
                for (int k = 0; made && k < 1000; ++k)
                    made = make.exec(QString("insert into t values(%1, 'v%1', %2)").arg(k).arg(k % 7));
                made = made && make.exec("create table s as select * from t") && db.commit();
                make.finish();
                db.close();
            }
            QSqlDatabase::removeDatabase("fetched rows first");
            return made ? file : QString();
        }();
        return path;
    }

    static constexpr const char* Here = "fetched rows here";
    static constexpr const char* There = "fetched rows there";
    QTemporaryDir m_Dir;
};

// A style that draws a plain box as a dashed line.
class DashedBoxStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element != CE_ShapedFrame) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1, Qt::DashLine));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

// The pixels of `image` on its ring `inset` pixels in from its edges.
QVector<QRgb> Ring(const QImage& image, int inset = 0)
{
    QVector<QRgb> ring;
    const int right = image.width() - 1 - inset, bottom = image.height() - 1 - inset;
    for (int x = inset; x <= right; ++x)
        ring << image.pixel(x, inset) << image.pixel(x, bottom);
    for (int y = inset + 1; y < bottom; ++y)
        ring << image.pixel(inset, y) << image.pixel(right, y);
    return ring;
}

// The view of a drawn table, reached as an operator reaches it: a touch
// on its column titles, which selects nothing.
// Stands for the host window: the signals the factory connects a table to.
class Host : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void signalUpControl();
    void signalUpAlameTable();
    void signalUpLogTable();
};

// The bit LW70.0 as a display condition: shown while it is set.
QByteArray ShownByBit()
{
    return PanelFiles::Bytes([](QDataStream& s) {
        s << qint8(2);
        PanelFiles::Triple(s, 70, 6 << 13);
        s << true;
    });
}

// What a model gives for every cell and title: texts, colours, fonts.
QStringList Contents(const QAbstractItemModel& model)
{
    QStringList shown;
    for (int column = 0; column < model.columnCount(); ++column)
        shown << model.headerData(column, Qt::Horizontal).toString()
                     + model.headerData(column, Qt::Horizontal, Qt::FontRole).toString();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            shown << index.data().toString() + '|' + index.data(Qt::ForegroundRole).toString() + '|'
                         + index.data(Qt::FontRole).toString();
        }
    }
    return shown;
}

QTableView* Reached(DeferredTable* table)
{
    if (!table)
        return nullptr;
    QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, QPoint(table->width() / 2, 3));
    return table->View();
}

// A touch on `point` of a table: on what shows there, the table itself
// before its view is made.
void TouchAt(DeferredTable* table, const QPoint& point)
{
    QWidget* under = table->childAt(point);
    QWidget* target = under ? under : table;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(table, point));
}

} // namespace

Q_DECLARE_METATYPE(QList<qint32>)

class TestDataTableViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;
    CommandRecorder m_Commands;
    QWidget m_Page;
    std::unique_ptr<HsDataSpl> m_Sampler;
    PanelServices m_Services = PanelServices::Process();
    QDateTime m_Now;
    qint64 m_AlarmNow = 1700000000;

    bool ReadRecord(const QByteArray& list)
    {
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context;
        context.parent = &m_Page;
        context.services = &m_Services;
        return ObjectFactory::ReadList(s, context) && s.atEnd();
    }

    void AlarmScan(qint64 seconds = 1)
    {
        m_AlarmNow += seconds;
        g_AlarmEvent.Refresh();
    }

    static QStringList Row(const QAbstractItemModel& model, int row, int columns)
    {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << model.index(row, c).data().toString();
        return cells;
    }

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

    // A table's pictures in both languages from its record read first, from
    // a neighbour's differing in one field (shown by `shown(true)`), then
    // from both again, copied from what their first readings kept: the
    // copies show as the first readings, the neighbour shows its field in
    // `language`.
    static void CopiesShowAsReadFirst(const std::function<QList<QImage>(bool neighbour)>& shown, int language)
    {
        const QList<QImage> first = shown(false);
        QCOMPARE(first.size(), 2);
        QVERIFY(first.at(0) != first.at(1));
        const QList<QImage> neighbour = shown(true);
        QCOMPARE(neighbour.size(), 2);
        QVERIFY(neighbour.at(language) != first.at(language));
        QVERIFY(shown(false) == first);
        QVERIFY(shown(true) == neighbour);
    }

    // Entries of variable 0 straight into the log, three to a second from
    // `first` on, the oldest first.
    void StoreLogEntries(int count, qint64 first)
    {
        QSqlDatabase db = g_LogVarEvent.GetLogDB();
        QVERIFY(db.transaction());
        QSqlQuery insert(db);
        QVERIFY(insert.prepare("insert into HsLogTable(stime, user, content, logid) values(?, ?, ?, 0)"));
        for (int i = 0; i < count; ++i) {
            insert.addBindValue(first + i / 3);
            insert.addBindValue(QString("user %1").arg(i));
            insert.addBindValue(QString::number(i));
            QVERIFY(insert.exec());
        }
        QVERIFY(db.commit());
    }

    // Each row as the select gave it, its first columns: what a model
    // gives for the edit role is the select's own value.
    static QStringList Fetched(const QAbstractItemModel& model, int columns)
    {
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList values;
            for (int column = 0; column < columns; ++column) {
                const QVariant value = model.index(row, column).data(Qt::EditRole);
                values << (value.isNull() ? QString("null") : value.toString());
            }
            rows << values.join('|');
        }
        return rows;
    }

    // The history-data file of `groups` groups of `items` items, for the
    // sampler's next Init.
    static bool WriteHsParam(int groups, int items = 3)
    {
        QFile hsParam(Utility::s_PathFileFolder + "/HsParam");
        return hsParam.open(QIODevice::WriteOnly) && hsParam.write(ItemGroups(groups, items)) > 0;
    }

    // The first rows of a select as it stands now, read afresh.
    static QStringList Now(const QSqlDatabase& db, const QString& select, int rows, int columns)
    {
        QSqlQuery query(db);
        // read once, front to back: a scrollable query keeps a copy of every row
        query.setForwardOnly(true);
        QStringList read;
        if (!query.exec(select))
            return {"failed: " + query.lastError().text()};
        while (read.size() < rows && query.next()) {
            QStringList values;
            for (int column = 0; column < columns; ++column)
                values << (query.value(column).isNull() ? QString("null") : query.value(column).toString());
            read << values.join('|');
        }
        return read;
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
        QVERIFY(WriteHsParam(1));
        QFile logParam(Utility::s_PathFileFolder + "/LogParam");
        QVERIFY(logParam.open(QIODevice::WriteOnly));
        logParam.write(PanelFiles::LogParam());
        logParam.close();
        QVERIFY(g_LogVarEvent.Init());
        QFile alarmParam(Utility::s_PathFileFolder + "/AlarmParam");
        QVERIFY(alarmParam.open(QIODevice::WriteOnly));
        alarmParam.write(TwoAlarms());
        alarmParam.close();
        PanelClock::SetSource([this] { return QDateTime::fromSecsSinceEpoch(m_AlarmNow); });
        g_AlarmEvent.SetUsedSpaceSource([] { return 10; });
        QVERIFY(g_AlarmEvent.Init());
        // five frames and four pop-up windows, frame 0 shown
        const QByteArray screens = PanelFiles::Bytes([](QDataStream& s) {
            s << qint8(4) << qint8(1) << qint16(5) << qint16(0) << qint16(0) << false << qint8(0);
        });
        QDataStream windows(screens);
        PanelFormat::Pin(windows);
        QVERIFY(g_WinControl.Init(windows));
    }

    void cleanupTestCase()
    {
        ProcessRunner::SetInstance(nullptr);
        PanelClock::SetSource({});
        g_AlarmEvent.SetUsedSpaceSource({});
    }

    void init()
    {
        ClearLocalWords();
        Languages(2);
        ShowLanguage(0);
        QFile::remove(Utility::s_DataBasePath + "/HsData.db");
        m_Now = QDateTime(QDate(2024, 5, 7), QTime(8, 0, 0));
        m_Sampler = std::make_unique<HsDataSpl>();
        m_Sampler->SetClock([this] { return m_Now; });
        m_Sampler->SetCapacity([] { return 10; });
        QVERIFY(m_Sampler->Init());
        m_Services.history = m_Sampler.get();
        QSqlQuery(g_LogVarEvent.GetLogDB()).exec("delete from HsLogTable");
        g_AlarmEvent.Refresh();
        QSqlQuery(g_AlarmEvent.GetAlarmDB()).exec("delete from HsAlarm");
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
        LogVarTable* log = Only<LogVarTable>();
        QVERIFY(log);
        QCOMPARE(log->geometry(), QRect(101, 10, 400, 180));
        const QImage look = log->grab().toImage();
        QTableView* table = Reached(log);
        QVERIFY(table);
        QCOMPARE(table->model(), log->Model());
        QCOMPARE(log->Model()->columnCount(), 3);
        QCOMPARE((QList<int>{table->columnWidth(0), table->columnWidth(1), table->columnWidth(2)}),
                 (QList<int>{80, 80, 238}));
        QCOMPARE(table->verticalHeader()->defaultSectionSize(), 30);
        QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(Titles(*log->Model(), 3), (QStringList{"时间", "用户", "操作内容"}));
        QCOMPARE(look.pixelColor(0, look.height() / 2), QColor(Qt::black));
        QCOMPARE(look.pixelColor(look.width() / 2, look.height() - 3), QColor(0xe0, 0xe0, 0xe0));
    }


    // A database file the sampler, the log or the alarms find damaged is
    // set aside as it was and a new one started, so that the tables show
    // what is stored from then on; an empty file is a database without
    // tables and is used as it is.
    void aDamagedDatabaseIsSetAsideAndStartedAnew_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("damaged");
        // a real database whose schema page was written over
        QTemporaryDir scratch;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "damage-source");
            db.setDatabaseName(scratch.filePath("source.db"));
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec("create table t(a, b)"));
            db.close();
        }
        QSqlDatabase::removeDatabase("damage-source");
        QFile source(scratch.filePath("source.db"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray malformed = source.readAll();
        QVERIFY(malformed.size() >= 4096);
        malformed.replace(100, 3996, QByteArray(3996, char(0xff)));
        const QByteArray notADatabase = QByteArray("not a database ").repeated(600);
        for (const char* kind : {"history", "log", "alarms"}) {
            const QString table = kind;
            QTest::newRow(qPrintable(table + ", not a database")) << table << notADatabase << true;
            QTest::newRow(qPrintable(table + ", schema page malformed")) << table << malformed << true;
            QTest::newRow(qPrintable(table + ", empty file")) << table << QByteArray() << false;
        }
    }
    void aDamagedDatabaseIsSetAsideAndStartedAnew()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, damaged);
        const QString name = kind == "log" ? "HsLog.db" : kind == "alarms" ? "HsAlarm.db" : "HsData.db";
        const QString file = Utility::s_DataBasePath + "/" + name;
        const QDir folder(Utility::s_DataBasePath);
        const QStringList asideFilter{name + ".damaged-*"};
        const auto removeAside = qScopeGuard([&] {
            for (const QString& aside : folder.entryList(asideFilter))
                QFile::remove(folder.filePath(aside));
        });
        m_Sampler.reset();
        const auto write = [&] {
            QFile damage(file);
            QVERIFY(damage.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(damage.write(content), qint64(content.size()));
        };
        write();
        if (QTest::currentTestFailed())
            return;
        if (damaged)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("was damaged .*: kept as .*, a new one started"));
        QString shown;
        if (kind == "log") {
            QVERIFY(g_LogVarEvent.Init());
            QVERIFY(g_LogVarEvent.UpdateLogSql({0, 100, "boss", "7"}));
            QVERIFY(ReadFixture("datatables/logtable_V109.bin"));
            LogVarModel* entries = Only<LogVarTable>()->Model();
            QCOMPARE(entries->rowCount(), 1);
            shown = entries->data(entries->index(0, 1)).toString();
        } else if (kind == "alarms") {
            QVERIFY(g_AlarmEvent.Init());
            // alarm 0 comes and goes
            DataWrite<bool>(60, 0, BitAttribute, true);
            AlarmScan();
            DataWrite<bool>(60, 0, BitAttribute, false);
            AlarmScan();
            QVERIFY(ReadRecord(HistoryAlarmRecord()));
            QTableView* table = Reached(Only<AlarmTable>());
            QVERIFY(table);
            QCOMPARE(table->model()->rowCount(), 1);
            shown = QString::number(table->model()->rowCount());
        } else {
            m_Sampler = std::make_unique<HsDataSpl>();
            m_Sampler->SetClock([this] { return m_Now; });
            m_Sampler->SetCapacity([] { return 10; });
            QVERIFY(m_Sampler->Init());
            m_Services.history = m_Sampler.get();
            QVERIFY(ReadFixture("datatables/historydatatable_V109.bin"));
            HsDataTable* table = Only<HsDataTable>();
            for (int value : {1, 2})
                Sample(value);
            HsSqlModel* rows = table->Model();
            QCOMPARE(rows->rowCount(), 2);
            QCOMPARE(rows->headerData(2, Qt::Horizontal).toString(), QString("Temp"));
            shown = rows->data(rows->index(0, 2)).toString();
        }
        QCOMPARE(shown, QString(kind == "log" ? "boss" : kind == "alarms" ? "1" : "2"));
        const QStringList aside = folder.entryList(asideFilter);
        QCOMPARE(aside.size(), int(damaged));
        if (damaged) {
            // kept as it was found
            QFile kept(folder.filePath(aside.first()));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QVERIFY(kept.readAll() == content);
        }
    }

    // Without its database (here a folder stands where the file would be)
    // the history-data table is empty under its titles, its columns as
    // the record lays them out.
    void aHistoryTableWithoutItsDatabaseShowsItsTitles()
    {
        m_Sampler.reset();
        const QString file = Utility::s_DataBasePath + "/HsData.db";
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file));
        const auto removeFolder = qScopeGuard([&] { QDir(file).removeRecursively(); });
        m_Sampler = std::make_unique<HsDataSpl>();
        m_Sampler->SetClock([this] { return m_Now; });
        QVERIFY(m_Sampler->Init());
        m_Services.history = m_Sampler.get();
        QVERIFY(ReadFixture("datatables/historydatatable_V109.bin"));
        HsDataTable* table = Only<HsDataTable>();
        QVERIFY(table);
        Sample(1);
        HsSqlModel* rows = table->Model();
        QCOMPARE(rows->rowCount(), 0);
        QCOMPARE(Titles(*rows, 5), (QStringList{"Start time", "End", "Temp", "Press", "Flow"}));
        QCOMPARE(table->horizontalHeader()->count(), 5);
        QVERIFY(table->isColumnHidden(3));
        QCOMPARE(table->columnWidth(0), 119);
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

    // Each table shows its own group's rows, whichever group's table read
    // first, and gives its rows, titles and fields as Qt's query model over
    // the same select gives them; a sampler set up again reads its tables
    // anew.
    void historyTablesReadTheirOwnGroup_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("first group first") << QList<int>{0, 1};
        QTest::newRow("second group first") << QList<int>{1, 0};
    }

    void historyTablesReadTheirOwnGroup()
    {
        QFETCH(QList<int>, order);
        // two groups here, one in the other tests
        QVERIFY(WriteHsParam(2));
        const auto restore = qScopeGuard([] { WriteHsParam(1); });
        QVERIFY(m_Sampler->Init());
        QSqlDatabase db = m_Sampler->Database();
        const auto store = [&db](int group, qint64 at, int value) {
            QSqlQuery insert(db);
            return insert.exec(QString("insert into HsData%1 values(%2, %2, %3, %4, null)")
                                   .arg(group)
                                   .arg(at)
                                   .arg(value)
                                   .arg(value * 10));
        };
        QVERIFY(store(0, 1000, 1) && store(0, 2000, 2) && store(1, 1500, 7));
        std::map<int, std::unique_ptr<HsSqlModel>> models;
        for (int group : order) {
            const QByteArray record = HistoryModelRecord(qint16(group));
            QDataStream stream(record);
            PanelFormat::Pin(stream);
            models[group] = std::make_unique<HsSqlModel>(stream, m_Sampler.get());
        }
        const QStringList expected[] = {{"2000|2000|2|20|null", "1000|1000|1|10|null"}, {"1500|1500|7|70|null"}};
        for (int group : {0, 1}) {
            HsSqlModel& model = *models.at(group);
            QCOMPARE(Fetched(model, 5), expected[group]);
            QSqlQueryModel reference;
            reference.setQuery(QString("select * from HsData%1 order by stime desc").arg(group), db);
            QCOMPARE(model.columnCount(), reference.columnCount());
            QCOMPARE(model.rowCount(), reference.rowCount());
            for (int column = 0; column < model.columnCount(); ++column) {
                for (int role : {int(Qt::DisplayRole), int(Qt::EditRole)}) {
                    const QVariant title = model.headerData(column, Qt::Horizontal, role);
                    QCOMPARE(title, column < 3 ? QVariant(QStringList{"Start", "End", "Temp"}.at(column))
                                               : reference.headerData(column, Qt::Horizontal, role));
                }
                QCOMPARE(model.record(0).fieldName(column), reference.record(0).fieldName(column));
                QCOMPARE(model.record(0).value(column), reference.record(0).value(column));
                QCOMPARE(model.data(model.index(0, column), Qt::ToolTipRole), QVariant());
            }
            QCOMPARE(model.headerData(0, Qt::Vertical), reference.headerData(0, Qt::Vertical));
            QCOMPARE(model.headerData(9, Qt::Horizontal), reference.headerData(9, Qt::Horizontal));
        }

        // set up again on a database of other rows
        QVERIFY(m_Sampler->Init());
        QVERIFY(QSqlQuery(db).exec("delete from HsData1"));
        QVERIFY(store(1, 3000, 5));
        models.at(1)->slotUpdate(1);
        QCOMPARE(Fetched(*models.at(1), 5), QStringList{"3000|3000|5|50|null"});
        models.at(0)->slotUpdate(0);
        QCOMPARE(Fetched(*models.at(0), 5), expected[0]);
    }

    // The sampler writes on a connection of its own thread. A table that
    // fetched more rows lets its select go after each block: a select left
    // standing holds the GUI thread's read of the database, and a table
    // made afterwards, of another group or its own, showed the database as
    // it stood then, without the sampler's row (so did every reader on that
    // connection). The table that fetched goes on fetching its own rows,
    // as they follow on where only another group changed, anew where its
    // own did.
    // A table that fetched more rows reads the next block from the select
    // run again: whatever changed in the database between two blocks, on
    // this connection or another, before the rows held, among them or after
    // them, the rows shown are the select's first rows as it stands then,
    // block for block, and it fetches more exactly while the select has
    // more. Where a row held changed in place (every row held still stands
    // where it stood), the rows held may show as they were read, as Qt's
    // query model shows them, and the blocks after follow on from them.
    // The rows read first are kept with the statement or not (the model
    // asks where the database stands only in the first case). A select that
    // names its columns keeps them whatever the table's schema does.
    void fetchedRowsFollowTheDatabaseBetweenBlocks_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("other");
        QTest::addColumn<QString>("change");
        struct Change
        {
            const char* name;
            const char* sql;
        };
        const Change changes[] = {
            {"nothing", ""},
            {"a row before those held", "insert into t values(5000, 'new', 1)"},
            {"a row held taken away", "delete from t where k = 900"},
            {"a row held changed in place", "update t set v = 'changed' where k = 900"},
            {"the last row of the first block changed in place", "update t set v = 'changed' where k = 744"},
            {"the last row held changed", "update t set v = 'changed' where k = 489"},
            {"the first row after those held taken away", "delete from t where k = 743"},
            {"a row after those held changed", "update t set v = 'changed' where k = 300"},
            {"rows after those held taken away", "delete from t where k < 600"},
            {"every row taken away", "delete from t"},
            {"a change taken back", "begin; update t set v = 'changed' where k = 900; rollback"},
            {"another table changed", "insert into u values(1)"},
            {"a column added", "alter table t add column w integer default 7"},
            {"the table made anew, shorter", "drop table t; create table t(k integer primary key, v text, n "
                                             "integer); insert into t values(1, 'one', 1)"},
            {"the table made anew, as long", "drop table t; create table t(k integer primary key, v text, n "
                                             "integer); insert into t select k, v || '!', n from s"},
        };
        for (const bool named : {false, true}) {
            for (const bool asked : {false, true}) {
                for (const bool other : {false, true}) {
                    for (const Change& change : changes) {
                        const QByteArray name = QByteArray(change.name) + (other ? ", on another connection" : "")
                            + (asked ? ", first rows kept" : "") + (named ? ", columns named" : "");
                        QTest::newRow(name.constData()) << named << asked << other << QString(change.sql);
                    }
                }
            }
        }
    }

    void fetchedRowsFollowTheDatabaseBetweenBlocks()
    {
        QFETCH(bool, named);
        QFETCH(bool, asked);
        QFETCH(bool, other);
        QFETCH(QString, change);
        KeptRowsFixture fixture;
        fixture.Make();
        if (QTest::currentTestFailed())
            return;
        QSqlDatabase& db = fixture.here;
        QSqlDatabase& second = fixture.there;
        KeptStatement namedColumns("select k, v, n from t", "k desc", "k", KeptStatement::Columns::Named);
        KeptStatement& statement = named ? namedColumns : *fixture.statement;
        KeptRowsFixture::Rows& model = fixture.model;
        model.source.statement = &statement;
        const QString select = statement.Text();
        if (asked) {
            // a reader of many rows before: the next asks where the
            // database stands and keeps its first rows with it
            model.Fetch();
            QVERIFY(statement.RowsWorthKeeping());
        }
        model.Fetch();
        QCOMPARE(model.rowCount(), 256);
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 511);
        const QStringList held = Fetched(model, 3);
        QCOMPARE(held, Now(db, select, 511, 3));

        QSqlQuery changing(other ? second : db);
        for (const QString& sql : change.split("; ", Qt::SkipEmptyParts))
            QVERIFY2(changing.exec(sql), qPrintable(changing.lastError().text()));
        changing.finish();

        model.fetchMore(QModelIndex());
        int total = 0;
        {
            QSqlQuery count(db);
            QVERIFY(count.exec("select count(*) from t") && count.next());
            total = count.value(0).toInt();
        }
        const int columns = model.columnCount();
        QCOMPARE(columns, change.contains("add column") && !named ? 4 : 3);
        QCOMPARE(model.rowCount(), qMin(total, 766));
        // the rows the table should show: as the select gives them now,
        // or, after a change in place, those held followed by the rest
        // (the database stands still from here on: one select's rows serve)
        const QStringList all = Now(db, select, total + 1, columns);
        const bool inPlace = QString(QTest::currentDataTag()).contains("in place");
        const auto shown = [&](int rows) {
            const QStringList now = all.mid(0, rows);
            return inPlace ? held + now.mid(held.size()) : now;
        };
        const QStringList after = Fetched(model, columns);
        if (inPlace)
            QVERIFY(after == all.mid(0, 766) || after == shown(766));
        else
            QCOMPARE(after, all.mid(0, 766));
        QCOMPARE(model.canFetchMore(), total > 766);
        // and the block after follows on from there
        while (model.canFetchMore())
            model.fetchMore(QModelIndex());
        const QStringList last = Fetched(model, columns);
        if (inPlace)
            QVERIFY(last == all || last == shown(total));
        else
            QCOMPARE(last, all);
    }

    // A table whose database table went between two blocks keeps the rows
    // it holds and fetches no more; it holds no read of the database open
    // meanwhile (the other connection's commits show on its connection).
    // Once the table stands again, the next read shows it as a fresh select
    // does, and fetches on from there.
    void aTableWhoseTableWentKeepsItsRows_data()
    {
        QTest::addColumn<bool>("other");
        QTest::newRow("dropped here") << false;
        QTest::newRow("dropped on another connection") << true;
    }

    void aTableWhoseTableWentKeepsItsRows()
    {
        QFETCH(bool, other);
        KeptRowsFixture fixture;
        fixture.Make();
        if (QTest::currentTestFailed())
            return;
        KeptRowsFixture::Rows& model = fixture.model;
        model.Fetch();
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 511);
        const QStringList held = Fetched(model, 3);
        QVERIFY(QSqlQuery(other ? fixture.there : fixture.here).exec("drop table t"));

        model.fetchMore(QModelIndex());
        QCOMPARE(Fetched(model, 3), held);
        QVERIFY(!model.canFetchMore());
        QVERIFY(QSqlQuery(fixture.there).exec("insert into u values(1)"));
        QCOMPARE(Now(fixture.here, "select count(*) from u", 1, 1), QStringList{"1"});

        QSqlQuery again(other ? fixture.there : fixture.here);
        QVERIFY(again.exec("create table t(k integer primary key, v text, n integer)"));
        QVERIFY(again.exec("insert into t select k + 2000, v, n from s where k < 600"));
        again.finish();
        model.Fetch();
        QCOMPARE(Fetched(model, 3), Now(fixture.here, KeptRowsFixture::Select, 256, 3));
        QVERIFY(model.canFetchMore());
        while (model.canFetchMore())
            model.fetchMore(QModelIndex());
        QCOMPARE(Fetched(model, 3), Now(fixture.here, KeptRowsFixture::Select, 1000, 3));
        QCOMPARE(model.rowCount(), 600);
    }

    // Blocks read one after another while the database stands still go on
    // from the last row's key: rows of one key across a block's end, a run
    // of one key longer than a block, rows of a null key (last of all), keys
    // of texts beside numbers, whole numbers beside reals of one value,
    // reals that differ in their last digits, a table ending inside a block
    // and one longer than the rows a read takes with its block each show
    // block for block as a fresh select shows them.
    void blocksFollowOnFromTheLastKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("rows");
        // the columns shown and the value beside the key
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("value");
        const QString all = "*";
        QTest::newRow("one row a key") << "k" << 1000 << all << "'v' || k";
        QTest::newRow("three rows a key") << "k / 3" << 1000 << all << "'v' || k";
        QTest::newRow("a run longer than a block") << "case when k between 200 and 700 then 50 else k end" << 1000
                                                   << all << "'v' || k";
        QTest::newRow("null keys") << "case when k % 10 = 0 then null else k / 2 end" << 1000 << all << "'v' || k";
        QTest::newRow("nulls from a block's end on") << "case when k < 250 then null else k end" << 1000 << all << "'v' || k";
        QTest::newRow("every key null") << "null" << 600 << all << "'v' || k";
        QTest::newRow("texts and numbers") << "case when k % 2 = 0 then 'k' || (k / 7) else k / 5 end" << 900 << all
                                           << "'v' || k";
        // Rows whose order column is not shown (as the history-data
        // table's row ids) may be alike but for their place: only the key
        // tells where the last one held stands among them.
        const QString noId = "t, v";
        QTest::newRow("whole numbers beside reals of one value") << "case when k % 2 = 0 then k / 4 else (k / 4) * 1.0 end"
                                                                 << 1000 << noId << "'v' || (k / 4)";
        QTest::newRow("reals nearer than a fuzzy compare tells") << "1.0 + (k / 4) * 1e-13" << 1000 << noId << "'v'";
        QTest::newRow("whole numbers beside reals, ids shown") << "case when k % 2 = 0 then k / 4 else (k / 4) * 1.0 end"
                                                               << 1000 << all << "'v' || (k / 4)";
        QTest::newRow("more rows than a read takes") << "k / 2" << 6000 << all << "'v' || k";
        QTest::newRow("more rows than a read takes, null keys") << "case when k % 9 = 0 then null else k end" << 6000
                                                                << all << "'v' || k";
    }

    void blocksFollowOnFromTheLastKey()
    {
        QFETCH(QString, key);
        QFETCH(int, rows);
        QFETCH(QString, shown);
        QFETCH(QString, value);
        KeptRowsFixture fixture;
        fixture.Make();
        if (QTest::currentTestFailed())
            return;
        QSqlQuery make(fixture.here);
        QVERIFY(make.exec("create table w(id integer primary key, t, v text)"));
        // ids not in the order of the keys
        QVERIFY(make.exec(QString("with recursive n(k) as (select 0 union all select k + 1 from n where k < %3 - 1) "
                                  "insert into w select (k * 7919) % 10007, %1, %2 from n")
                              .arg(key, value)
                              .arg(rows)));
        make.finish();
        KeptStatement statement("select " + shown + " from w", "t desc, id desc", "t");
        const QString select = "select " + shown + " from w order by t desc, id desc";
        KeptRowsFixture::Rows& model = fixture.model;
        model.source = {&statement, fixture.here};
        // the second read asks where the database stands, as the first
        // after a reader of many rows does
        model.Fetch();
        model.Fetch();
        // the database stands still: each block's rows are the first of one select
        const QStringList now = Now(fixture.here, select, rows + 1, 3);
        QCOMPARE(Fetched(model, 3), now.mid(0, 256));
        while (model.canFetchMore()) {
            model.fetchMore(QModelIndex());
            QCOMPARE(Fetched(model, 3), now.mid(0, model.rowCount()));
        }
        QCOMPARE(model.rowCount(), rows);
    }

    // A row that came before those held, between two blocks, moves the
    // last one held down by one: the row found in its place is then its
    // neighbour, alike but for the key's last digits or its class (a real
    // beside a whole number of one value). Taken for the last one held, the
    // next block would begin with a row held already.
    void aNeighbourIsNotTakenForTheLastRowHeld_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("reals nearer than a fuzzy compare tells") << "1.0 + k * 1e-13";
        QTest::newRow("whole numbers beside reals of one value") << "case when k % 2 = 0 then k / 2 else (k / 2) * 1.0 end";
    }

    void aNeighbourIsNotTakenForTheLastRowHeld()
    {
        QFETCH(QString, key);
        KeptRowsFixture fixture;
        fixture.Make();
        if (QTest::currentTestFailed())
            return;
        QSqlQuery make(fixture.here);
        QVERIFY(make.exec("create table w(id integer primary key, t, v text)"));
        QVERIFY(make.exec(QString("insert into w select k, %1, 'v' from s where k < 600").arg(key)));
        make.finish();
        KeptStatement statement("select t, v from w", "t desc, id desc", "t");
        const QString select = "select t, v from w order by t desc, id desc";
        KeptRowsFixture::Rows& model = fixture.model;
        model.source = {&statement, fixture.here};
        model.Fetch();
        QCOMPARE(model.rowCount(), 256);
        QVERIFY(QSqlQuery(fixture.there).exec("insert into w values(1000, 1e9, 'v')"));
        while (model.canFetchMore()) {
            model.fetchMore(QModelIndex());
            QCOMPARE(Fetched(model, 2), Now(fixture.here, select, model.rowCount(), 2));
        }
        QCOMPARE(model.rowCount(), 601);
    }

    // The history-data table shows the rows of one start time in the order
    // a plain select by start time gives them, block for block.
    void historyRowsOfOneTimeComeAsAPlainSelectGivesThem()
    {
        {
            QSqlDatabase db = m_Sampler->Database();
            QVERIFY(db.transaction());
            QSqlQuery insert(db);
            for (int i = 0; i < 900; ++i)
                QVERIFY(insert.exec(QString("insert into HsData0 values(%1, %2, %2, 2, 3)").arg((i % 300) * 1000).arg(i)));
            QVERIFY(db.commit());
        }
        const QByteArray record = HistoryModelRecord(0);
        QDataStream stream(record);
        PanelFormat::Pin(stream);
        HsSqlModel model(stream, m_Sampler.get());
        model.slotUpdate(0);
        QSqlQueryModel plain;
        plain.setQuery("select * from HsData0 order by stime desc", m_Sampler->Database());
        while (plain.canFetchMore())
            plain.fetchMore();
        QCOMPARE(plain.rowCount(), 900);
        const QStringList all = Fetched(plain, 5);
        while (model.canFetchMore()) {
            model.fetchMore(QModelIndex());
            QCOMPARE(Fetched(model, 5), all.mid(0, model.rowCount()));
        }
        QCOMPARE(Fetched(model, 5), all);
    }

    void aTableShowsTheSamplersCommitsAfterAnotherFetchedMore_data()
    {
        QTest::addColumn<int>("fetches");
        QTest::addColumn<int>("group");
        QTest::newRow("another group, none fetched more") << 0 << 1;
        QTest::newRow("another group, one fetched more") << 1 << 1;
        QTest::newRow("another group, one fetched twice") << 2 << 1;
        QTest::newRow("its group, one fetched more") << 1 << 0;
    }

    void aTableShowsTheSamplersCommitsAfterAnotherFetchedMore()
    {
        QFETCH(int, fetches);
        QFETCH(int, group);
        // two groups here, one in the other tests
        QVERIFY(WriteHsParam(2));
        const auto restore = qScopeGuard([] { WriteHsParam(1); });
        QVERIFY(m_Sampler->Init());
        QSqlDatabase db = m_Sampler->Database();
        QVERIFY(db.transaction());
        QSqlQuery insert(db);
        for (int i = 0; i < 1200; ++i)
            QVERIFY(insert.exec(QString("insert into HsData0 values(%1, %1, 1, 2, 3)").arg(i * 1000)));
        QVERIFY(db.commit());
        const auto table = [this](int group) {
            const QByteArray record = HistoryModelRecord(qint16(group));
            QDataStream stream(record);
            PanelFormat::Pin(stream);
            return std::make_unique<HsSqlModel>(stream, m_Sampler.get());
        };
        // two tables of the group, so that the second asks where the
        // database stands
        const auto before = table(0);
        const auto scrolled = table(0);
        QCOMPARE(scrolled->rowCount(), 256);
        for (int i = 0; i < fetches; ++i)
            scrolled->fetchMore(QModelIndex());
        QCOMPARE(scrolled->rowCount(), 256 + 255 * fetches);
        bool stored = false;
        std::thread sampler([&] {
            stored = QSqlQuery(m_Sampler->Database())
                         .exec(QString("insert into HsData%1 values(9999000, 9999000, 7, 8, 9)").arg(group));
        });
        sampler.join();
        QVERIFY(stored);
        const auto made = table(group);
        QVERIFY(made->rowCount() > 0);
        QCOMPARE(made->index(0, 2).data(Qt::EditRole).toInt(), 7);
        QCOMPARE(made->rowCount(), group == 1 ? 1 : 256);

        QSignalSpy resets(scrolled.get(), &QAbstractItemModel::modelReset);
        scrolled->fetchMore(QModelIndex());
        QCOMPARE(resets.count(), fetches > 0 && group == 0 ? 1 : 0);
        QSqlQueryModel now;
        now.setQuery("select * from HsData0 order by stime desc", db);
        while (now.rowCount() < scrolled->rowCount() && now.canFetchMore())
            now.fetchMore();
        QCOMPARE(Fetched(*scrolled, 5), Fetched(now, 5));
        QCOMPARE(scrolled->canFetchMore(), now.canFetchMore());
    }

    // A history table outlives what its rows come from: the sampler set up
    // again (its kept selects made anew), its group made anew with other
    // items (the old rows set aside, an empty table in their place), or the
    // sampler gone. The table asked for more then reads the group as it is
    // now, or keeps the rows it holds and fetches no more; it never runs a
    // select the sampler let go.
    void aTableOutlivesItsSamplersSelects_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("set up again") << "again";
        QTest::newRow("its group made anew") << "anew";
        QTest::newRow("the sampler gone") << "gone";
    }

    void aTableOutlivesItsSamplersSelects()
    {
        QFETCH(QString, what);
        const auto restore = qScopeGuard([] { WriteHsParam(1); });
        {
            QSqlDatabase db = m_Sampler->Database();
            QVERIFY(db.transaction());
            QSqlQuery insert(db);
            for (int i = 0; i < 600; ++i)
                QVERIFY(insert.exec(QString("insert into HsData0 values(%1, %1, %2, 2, 3)").arg(i * 1000).arg(i)));
            QVERIFY(db.commit());
        }
        const QByteArray record = HistoryModelRecord(0);
        QDataStream stream(record);
        PanelFormat::Pin(stream);
        HsSqlModel model(stream, m_Sampler.get());
        QCOMPARE(model.rowCount(), 256);
        const QStringList held = Fetched(model, 5);
        const QString select = "select * from HsData0 order by stime desc";

        if (what == "gone") {
            m_Sampler.reset();
            m_Services.history = nullptr;
            model.fetchMore(QModelIndex());
            QCOMPARE(Fetched(model, 5), held);
            QVERIFY(!model.canFetchMore());
            return;
        }
        // the group's items change: its table of three items goes aside
        if (what == "anew")
            QVERIFY(WriteHsParam(1, 2));
        QVERIFY(m_Sampler->Init());
        QVERIFY(m_Sampler->Database().isOpen());
        if (what == "anew") {
            QSqlQuery insertTwo(m_Sampler->Database());
            QVERIFY(insertTwo.exec("insert into HsData0 values(5, 5, 'a', 'b')"));
        }
        model.fetchMore(QModelIndex());
        const int columns = what == "anew" ? 4 : 5;
        QCOMPARE(model.columnCount(), columns);
        QCOMPARE(Fetched(model, columns), Now(m_Sampler->Database(), select, 511, columns));
        QCOMPARE(model.canFetchMore(), what == "again");
        while (model.canFetchMore())
            model.fetchMore(QModelIndex());
        QCOMPARE(Fetched(model, columns), Now(m_Sampler->Database(), select, 1000, columns));
    }

    // The titles and the header's font follow the project language; a
    // language the record has no texts for shows the first.
    void historyHeaderFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("languages");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("startTitle");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::newRow("first") << 2 << 0 << "Start time" << "QN Fixture" << 20;
        QTest::newRow("second") << 2 << 1 << "Beginn" << "黑体" << 18;
        QTest::newRow("beyond the record's languages") << 6 << 4 << "Start time" << "QN Fixture" << 20;
    }

    void historyHeaderFollowsTheLanguage()
    {
        QFETCH(int, languages);
        QFETCH(int, language);
        QFETCH(QString, startTitle);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        Languages(languages);
        QVERIFY(ReadFixture("datatables/historydatatable_V109.bin"));
        HsDataTable* table = Only<HsDataTable>();
        QVERIFY(table);
        QSignalSpy changed(table->Model(), &QAbstractItemModel::headerDataChanged);
        ShowLanguage(language);
        table->slotTimeUpdate();
        QCOMPARE(changed.count(), table->StyledLanguage() != 0 ? 1 : 0);
        QCOMPARE(table->Model()->headerData(0, Qt::Horizontal).toString(), startTitle);
        for (const QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
            QCOMPARE(header->font().family(), family);
            QCOMPARE(header->font().pixelSize(), pixels);
        }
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
        Languages(2, system);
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

    // The log, history alarm and history-data tables fetch their rows as
    // Qt's query model over the same select fetches them: as many rows at
    // first, as many more at each fetch, the same rows in the same order
    // (several of one second included), until neither has more.
    void rowsComeAsTheQueryModelFetchesThem_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("rows");
        for (const char* kind : {"log", "alarms", "history"}) {
            for (int rows : {0, 1, 255, 256, 257, 511, 512, 700})
                QTest::newRow(qPrintable(QString("%1 %2").arg(kind).arg(rows))) << QString(kind) << rows;
        }
    }

    void rowsComeAsTheQueryModelFetchesThem()
    {
        QFETCH(QString, kind);
        QFETCH(int, rows);
        QAbstractItemModel* model = nullptr;
        std::unique_ptr<HsSqlModel> history;
        QSqlQueryModel reference;
        if (kind == "log") {
            StoreLogEntries(rows, 0);
            QVERIFY(ReadFixture("datatables/logtable_V109.bin"));
            QVERIFY(Only<LogVarTable>());
            model = Only<LogVarTable>()->Model();
            reference.setQuery("SELECT * FROM HsLogTable order by stime desc, id desc", g_LogVarEvent.GetLogDB());
        } else if (kind == "history") {
            // three rows to a second, over the start-time index
            QSqlDatabase db = m_Sampler->Database();
            QVERIFY(db.transaction());
            QSqlQuery insert(db);
            QVERIFY(insert.prepare("insert into HsData0 values(?, ?, ?, ?, ?)"));
            for (int i = 0; i < rows; ++i) {
                for (const QVariant& value :
                     {QVariant(i / 3 * 1000), QVariant(i), QVariant(i % 7), QVariant(i), QVariant()})
                    insert.addBindValue(value);
                QVERIFY(insert.exec());
            }
            QVERIFY(db.commit());
            const QByteArray record = HistoryModelRecord(0);
            QDataStream stream(record);
            PanelFormat::Pin(stream);
            history = std::make_unique<HsSqlModel>(stream, m_Sampler.get());
            model = history.get();
            reference.setQuery("select * from HsData0 order by stime desc", db);
        } else {
            QSqlDatabase db = g_AlarmEvent.GetAlarmDB();
            QVERIFY(db.transaction());
            QSqlQuery insert(db);
            QVERIFY(insert.prepare("insert into HsAlarm(stime, etime, alarm, ackType, data0) values(?, ?, 0, ?, ?)"));
            for (int i = 0; i < rows; ++i) {
                insert.addBindValue(i / 3);
                insert.addBindValue(i % 2 ? QVariant(i) : QVariant(QVariant::LongLong));
                insert.addBindValue(i % 5 == 0 ? 1 : 0);
                insert.addBindValue(QString::number(i));
                QVERIFY(insert.exec());
            }
            QVERIFY(db.commit());
            QVERIFY(ReadFixture("datatables/historyalarmtable_V109.bin"));
            QVERIFY(Only<AlarmTable>());
            model = Only<AlarmTable>()->HistoryModel();
            reference.setQuery("select stime, etime, alarm as message, alarm, id, ackType, data0, data1, data2, "
                               "data3, data4, data5, data6, data7 from HsAlarm order by stime desc, id desc",
                               db);
        }
        QVERIFY(model);
        for (int fetch = 0;; ++fetch) {
            QCOMPARE(model->rowCount(), reference.rowCount());
            QCOMPARE(model->canFetchMore(QModelIndex()), reference.canFetchMore());
            QCOMPARE(Fetched(*model, model->columnCount()), Fetched(reference, model->columnCount()));
            if (!reference.canFetchMore())
                break;
            QSignalSpy inserts(model, &QAbstractItemModel::rowsInserted);
            QSignalSpy resets(model, &QAbstractItemModel::modelReset);
            const int before = model->rowCount();
            model->fetchMore(QModelIndex());
            reference.fetchMore();
            QCOMPARE(resets.count(), 0);
            QCOMPARE(inserts.count(), model->rowCount() > before ? 1 : 0);
            QVERIFY(fetch < 10);
        }
        QCOMPARE(model->rowCount(), rows);
    }

    // An entry stored after the first rows were fetched: the next fetch
    // shows the log as it is now, no entry twice, none left out, and tells
    // the view that the rows it showed changed (a reset), not that rows
    // came after them.
    void aLogThatChangedIsFetchedAsItIsNow()
    {
        StoreLogEntries(300, 0);
        QVERIFY(ReadFixture("datatables/logtable_V109.bin"));
        LogVarTable* table = Only<LogVarTable>();
        QVERIFY(table);
        LogVarModel& model = *table->Model();
        QCOMPARE(model.rowCount(), 256);
        QVERIFY(g_LogVarEvent.UpdateLogSql({0, 100000, "late", "9"}));
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        model.fetchMore(QModelIndex());
        QCOMPARE(resets.count(), 1);
        QCOMPARE(inserts.count(), 0);
        QSqlQueryModel now;
        now.setQuery("SELECT * FROM HsLogTable order by stime desc, id desc", g_LogVarEvent.GetLogDB());
        while (now.canFetchMore())
            now.fetchMore();
        QCOMPARE(now.rowCount(), 301);
        QCOMPARE(Fetched(model, 3), Fetched(now, 3));
    }

    // A table made while the log stands as it stood for the tables before
    // takes their rows; one made after the log changed in any way reads it
    // as it is now, as does a table before when it reads again.
    void aTableOfAChangedLogReadsItAsItIsNow_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("rows");
        QTest::newRow("nothing") << 12 << "" << 12;
        QTest::newRow("an entry stored") << 12 << "store" << 13;
        QTest::newRow("an entry stored and taken back") << 12 << "store, roll back" << 12;
        QTest::newRow("an entry stored on another connection") << 12 << "other" << 13;
        QTest::newRow("the log made anew") << 12 << "anew" << 0;
        QTest::newRow("the log made anew on another connection") << 12 << "other anew" << 0;
        QTest::newRow("a few entries, nothing") << 2 << "" << 2;
        QTest::newRow("a few entries, one stored") << 2 << "store" << 3;
        QTest::newRow("a few entries, one stored on another connection") << 2 << "other" << 3;
        QTest::newRow("no entry, one stored on another connection") << 0 << "other" << 1;
        QTest::newRow("a few entries, the log made anew") << 2 << "anew" << 0;
    }

    void aTableOfAChangedLogReadsItAsItIsNow()
    {
        QFETCH(int, entries);
        QFETCH(QString, change);
        QFETCH(int, rows);
        // read by two tables: a dozen entries, more than a table would
        // rather read again than ask whether they changed, or a few
        StoreLogEntries(entries, 100);
        QVERIFY(ReadFixture("datatables/logtable_V109.bin"));
        QVERIFY(ReadFixture("datatables/logtable_V109.bin"));
        LogVarTable* first = m_Page.findChildren<LogVarTable*>().value(0);
        QVERIFY(first);
        QCOMPARE(first->Model()->rowCount(), entries);
        QSqlDatabase log = g_LogVarEvent.GetLogDB();
        const QString other = QStringLiteral("another log connection");
        {
            QSqlDatabase second = QSqlDatabase::addDatabase("QSQLITE", other);
            second.setDatabaseName(log.databaseName());
            QVERIFY(second.open());
            const QSqlDatabase on = change.startsWith("other") ? second : log;
            QSqlQuery query(on);
            if (change == "store" || change == "other") {
                QVERIFY(query.exec("insert into HsLogTable(stime, user, content, logid) values(500, 'late', '1', 0)"));
            } else if (change == "store, roll back") {
                QVERIFY(log.transaction());
                QVERIFY(query.exec("insert into HsLogTable(stime, user, content, logid) values(500, 'late', '1', 0)"));
                QVERIFY(log.rollback());
            } else if (change.endsWith("anew")) {
                QSqlRecord columns = log.record("HsLogTable");
                QVERIFY(query.exec("drop table HsLogTable"));
                QVERIFY(query.exec("create table HsLogTable(id INTEGER PRIMARY KEY autoincrement, stime INT8, "
                                   "user VARCHAR(40),content VARCHAR(40),logid INT4)"));
                QCOMPARE(log.record("HsLogTable").count(), columns.count());
            }
            second.close();
        }
        QSqlDatabase::removeDatabase(other);
        QVERIFY(ReadFixture("datatables/logtable_V109.bin"));
        const QList<LogVarTable*> tables = m_Page.findChildren<LogVarTable*>();
        QCOMPARE(tables.size(), 3);
        QSqlQueryModel now;
        now.setQuery("SELECT * FROM HsLogTable order by stime desc, id desc", log);
        QCOMPARE(now.rowCount(), rows);
        QCOMPARE(Fetched(*tables.last()->Model(), 3), Fetched(now, 3));
        first->slotLogUpdate();
        QCOMPARE(Fetched(*first->Model(), 3), Fetched(now, 3));
    }

    // A log file the panel cannot open (a folder in its place): the table
    // shows its titles over no rows, reads again and draws without
    // failing, and, opened again, shows the entries stored after.
    void aLogThatCannotOpenShowsItsTitlesOnly()
    {
        QVERIFY(g_LogVarEvent.UpdateLogSql({0, 100, "boss", "1"}));
        const QString file = g_LogVarEvent.GetLogDB().databaseName();
        g_LogVarEvent.GetLogDB().close();
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
        auto restore = qScopeGuard([file] {
            QDir(file).removeRecursively();
            g_LogVarEvent.Init();
        });
        QVERIFY(g_LogVarEvent.Init());
        QVERIFY(!g_LogVarEvent.GetLogDB().isOpen());
        QVERIFY(ReadFixture("datatables/logtable_V109.bin"));
        LogVarTable* table = Only<LogVarTable>();
        QVERIFY(table);
        QCOMPARE(table->Model()->rowCount(), 0);
        QCOMPARE(Titles(*table->Model(), 3), (QStringList{"时间", "用户", "操作内容"}));
        QVERIFY(!g_LogVarEvent.UpdateLogSql({6000, 200, "boss", "user login: boss"}));
        table->slotLogUpdate();
        QCOMPARE(table->Model()->rowCount(), 0);
        QVERIFY(!table->grab().isNull());
        QVERIFY(Reached(table));

        QVERIFY(QDir(file).removeRecursively());
        QVERIFY(g_LogVarEvent.Init());
        QVERIFY(g_LogVarEvent.UpdateLogSql({0, 300, "boss", "2"}));
        table->slotLogUpdate();
        QCOMPARE(table->Model()->rowCount(), 1);
        QCOMPARE(table->Model()->data(table->Model()->index(0, 2)).toString(), QString("Speed change to 2"));
    }

    // The log's database opened again (a new project, a new database
    // folder): the tables read the entries of the database open now.
    void aReopenedLogIsReadAgain()
    {
        QVERIFY(g_LogVarEvent.UpdateLogSql({0, 100, "boss", "1"}));
        QVERIFY(ReadFixture("datatables/logtable_V109.bin"));
        LogVarTable* table = Only<LogVarTable>();
        QVERIFY(table);
        QCOMPARE(table->Model()->rowCount(), 1);
        QVERIFY(g_LogVarEvent.Init());
        QVERIFY(g_LogVarEvent.UpdateLogSql({0, 200, "boss", "2"}));
        table->slotLogUpdate();
        QCOMPARE(table->Model()->rowCount(), 2);
        QCOMPARE(table->Model()->data(table->Model()->index(0, 1)).toString(), QString("boss"));
        qDeleteAll(m_Page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        QVERIFY(ReadFixture("datatables/logtable_V109.bin"));
        QCOMPARE(Only<LogVarTable>()->Model()->rowCount(), 2);
    }

    // A table shows the record's colours: its cells' background, its frame
    // and its header's background.
    void tablesShowTheRecordsColours_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QColor>("header");
        QTest::newRow("history alarms") << HistoryAlarmRecord() << QColor(Qt::white) << QColor(Qt::black)
                                        << QColor(Qt::yellow);
        QTest::newRow("history alarms, dark")
            << HistoryAlarmRecord({"#203050", "#ff0000", "#c08000", "#ffffff"}) << QColor(0x20, 0x30, 0x50)
            << QColor(Qt::red) << QColor(0xc0, 0x80, 0x00);
        QFile log(PanelFixtures::Path("datatables/logtable_V109.bin"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QTest::newRow("operation log") << log.readAll().append(char(PanelFormat::EndMarker))
                                       << QColor(0xe0, 0xe0, 0xe0) << QColor(Qt::black) << QColor();
    }

    void tablesShowTheRecordsColours()
    {
        QFETCH(QByteArray, record);
        QFETCH(QColor, background);
        QFETCH(QColor, border);
        QFETCH(QColor, header);
        QVERIFY(ReadRecord(record));
        auto* drawn = m_Page.findChild<DeferredTable*>();
        QVERIFY(drawn);
        const QImage look = drawn->grab().toImage();
        QTableView* table = Reached(drawn);
        QVERIFY(table);
        QCOMPARE(look.pixelColor(0, look.height() / 2), border);
        const QRect cells = table->viewport()->geometry();
        QCOMPARE(look.pixelColor(cells.center().x(), cells.bottom() - 3), background);
        if (header.isValid()) {
            // the sections shade their colour from top to bottom: its hue
            const QRect titles = table->horizontalHeader()->geometry();
            const QColor shown = look.pixelColor(titles.left() + 3, titles.center().y());
            QVERIFY2(shown.saturation() > 100 && qAbs(shown.hue() - header.hue()) <= 10, qPrintable(shown.name()));
        }
    }

    // Tables of one frame, one after the other on the same page, each show
    // their own record's colours, also where only one colour differs.
    void tablesOfOneFrameEachShowTheirColours_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        const QStringList plain{"#ffffff", "#000000", "#ffff00", "#000000"};
        QTest::newRow("the same colours") << plain << plain;
        QTest::newRow("another background") << plain << QStringList{"#203050", "#000000", "#ffff00", "#000000"};
        QTest::newRow("another border") << plain << QStringList{"#ffffff", "#ff0000", "#ffff00", "#000000"};
        QTest::newRow("another header") << plain << QStringList{"#ffffff", "#000000", "#c08000", "#000000"};
    }
    void tablesOfOneFrameEachShowTheirColours()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        AlarmLook one, two;
        one.colours = first;
        two.colours = second;
        two.rect.translate(0, 150);
        QByteArray list = AlarmRecord(one);
        list.chop(1);
        QVERIFY(ReadRecord(list + AlarmRecord(two)));
        const QList<DeferredTable*> tables = m_Page.findChildren<DeferredTable*>();
        QCOMPARE(tables.size(), 2);
        for (const QStringList& colours : {first, second}) {
            DeferredTable* table = tables.at(colours == first ? 0 : 1);
            const QImage look = table->grab().toImage();
            QCOMPARE(look.pixelColor(0, look.height() / 2), QColor(colours.at(1)));
            // below the rows, in the cells' room
            QCOMPARE(look.pixelColor(look.width() / 2, look.height() - 25), QColor(colours.at(0)));
            // the sections shade their colour from top to bottom: its hue,
            // right of the last title
            const QColor header(colours.at(2));
            const QColor shown = look.pixelColor(look.width() - 8, 10);
            QVERIFY2(shown.saturation() > 100 && qAbs(shown.hue() - header.hue()) <= 10, qPrintable(shown.name()));
        }
    }

    // Each table looks as the style sheet of its record's colours and fonts
    // drew it: frame, cells, grid, selected row, header sections, titles and
    // row numbers, pixel for pixel beside a plain view of the same model so
    // styled, with rows in it and one of them selected where rows can be.
    void tablesLookAsTheirStyleSheetsDrewThem_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("rowHeight");
        const auto fixture = [](const char* name) {
            QFile file(PanelFixtures::Path(QString("datatables/") + name));
            return file.open(QIODevice::ReadOnly) ? file.readAll().append(char(PanelFormat::EndMarker)) : QByteArray();
        };
        QTest::newRow("current alarms")
            << fixture("alarmshowtable_V109.bin") << 0
            << "QTableView {background:#e0e0e0 ; border: 1px solid #0000ff; }"
               "QHeaderView::section{background:#ffff00; color: #008000}"
            << 30;
        QTest::newRow("alarm history")
            << fixture("historyalarmtable_V109.bin") << 0
            << "QTableView {background:#e0e0e0 ; border: 1px solid #000000; }"
               "QHeaderView::section{background:#ffff00; color: #008000}"
            << 30;
        QTest::newRow("alarm history, dark, with row numbers")
            << HistoryAlarmRecord({"#203050", "#ff0000", "#c08000", "#ffffff"}) << 0
            << "QTableView {background:#203050 ; border: 1px solid #ff0000; }"
               "QHeaderView::section{background:#c08000; color: #ffffff}"
            << 20;
        QTest::newRow("operation log")
            << fixture("logtable_V109.bin") << 0
            << "QTableView {background: #e0e0e0 ; border: 1px solid  #000000}"
               "QHeaderView::section{background: #ffff00; color: #008000}"
            << 30;
        const QString historyTable = "QTableView {color: #0a141e; background: #fafaf0 ; border: 1px solid;  "
                                     "border-color : #010203; font: 16px \"宋体\"}";
        QTest::newRow("history data")
            << fixture("historydatatable_V109.bin") << 0
            << historyTable + "QHeaderView::section{ background-color: #afeeee ; color: #0000ff; font: 20px QN Fixture }"
            << 19;
        QTest::newRow("history data, second language")
            << fixture("historydatatable_V109.bin") << 1
            << historyTable + "QHeaderView::section{ background-color: #afeeee ; color: #0000ff; font: 18px \"黑体\" }"
            << 19;
    }

    void tablesLookAsTheirStyleSheetsDrewThem()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, language);
        QFETCH(QString, sheet);
        QFETCH(int, rowHeight);
        for (int value : {1, 2, 3})
            Sample(value);
        QVERIFY(g_LogVarEvent.UpdateLogSql({6000, 0, "boss", "user login: boss"}));
        QVERIFY(g_LogVarEvent.UpdateLogSql({0, 100, "boss", "120"}));
        DataWrite<bool>(60, 0, BitAttribute, true);
        AlarmScan();
        DataWrite<quint16>(61, 0, 0, 7);
        AlarmScan(5);
        QVERIFY(ReadRecord(record));
        auto* object = m_Page.findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(object);
        ShowLanguage(language);
        QMetaObject::invokeMethod(object, "slotTimeUpdate");
        for (const char* reload : {"slotAlarmUpdate", "slotLogUpdate"}) {
            if (object->metaObject()->indexOfSlot(QByteArray(reload) + "()") >= 0)
                QMetaObject::invokeMethod(object, reload);
        }
        auto* drawn = qobject_cast<DeferredTable*>(object);
        auto* table = drawn ? Reached(drawn) : qobject_cast<QTableView*>(object);
        QVERIFY(table);
        QVERIFY(table->model()->rowCount() >= 2);
        // the door alarm, which opens no screen, where the rows are alarms
        if (table->selectionMode() != QAbstractItemView::NoSelection)
            table->selectRow(1);
        g_AlarmEvent.SetAckAlarmList({});
        QApplication::sendPostedEvents();
        const QImage shown = table->grab().toImage();
        const QImage expected = SheetLook::Draw(*table, sheet, rowHeight);
        const QString name = QString("sheetlook-%1").arg(QTest::currentDataTag()).replace(' ', '-');
        QCOMPARE(SheetLook::Differences(shown, expected, name), 0);
    }

    // An alarm or log table draws, until a touch makes its view, the
    // picture its view shows: frame, cells in their colours, grid, column
    // titles, row numbers and the corner between the headers, scroll bars
    // where the rows or columns do not fit, in each look and language.
    void drawnTablesShowTheirViewsPicture_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("historyRows");
        const auto fixture = [](const char* name) {
            QFile file(PanelFixtures::Path(QString("datatables/") + name));
            return file.open(QIODevice::ReadOnly) ? file.readAll().append(char(PanelFormat::EndMarker)) : QByteArray();
        };
        const auto look = [](const std::function<void(AlarmLook&)>& change) {
            AlarmLook chosen;
            change(chosen);
            return AlarmRecord(chosen);
        };
        QTest::newRow("current alarms, golden") << fixture("alarmshowtable_V109.bin") << 0 << 0;
        QTest::newRow("current alarms, golden, second language") << fixture("alarmshowtable_V109.bin") << 1 << 0;
        QTest::newRow("alarm history, golden") << fixture("historyalarmtable_V109.bin") << 0 << 3;
        QTest::newRow("operation log, golden") << fixture("logtable_V109.bin") << 0 << 0;
        QTest::newRow("alarm history, row numbers, state colours") << look([](AlarmLook&) {}) << 0 << 3;
        QTest::newRow("alarm history, empty, row numbers") << look([](AlarmLook&) {}) << 0 << 0;
        QTest::newRow("alarm history, first column hidden") << look([](AlarmLook& l) { l.hideFirst = true; }) << 1 << 3;
        QTest::newRow("alarm history, second column hidden, no numbers") << look([](AlarmLook& l) {
            l.hideSecond = true;
            l.rowNumbers = false;
        }) << 0 << 3;
        QTest::newRow("alarm history, dark, tall rows") << look([](AlarmLook& l) {
            l.colours = QStringList{"#203050", "#ff0000", "#c08000", "#ffffff"};
            l.rowHeight = 34;
        }) << 1 << 2;
        QTest::newRow("alarm history, no header colours, low rows") << look([](AlarmLook& l) {
            l.colours = QStringList{"#e0ffe0", "#0000ff", "", ""};
            l.rowHeight = 12;
        }) << 0 << 3;
        QTest::newRow("alarm history, rows beyond its height") << look([](AlarmLook& l) { l.rect = QRect(5, 5, 300, 90); })
                                                               << 0 << 8;
        QTest::newRow("alarm history, columns beyond its width") << look([](AlarmLook& l) {
            l.widths = {120, 120, 200};
        }) << 0 << 2;
        QTest::newRow("alarm history, both beyond") << look([](AlarmLook& l) {
            l.widths = {120, 120, 200};
            l.rect = QRect(5, 5, 250, 80);
        }) << 1 << 8;
        QTest::newRow("alarm history, smaller than its bars") << look([](AlarmLook& l) {
            l.rect = QRect(5, 5, 40, 36);
            l.widths = {8, 0, 21};
            l.rowHeight = 4;
            l.hideSecond = true;
            l.rowNumbers = false;
        }) << 0 << 3;
        QTest::newRow("alarm history, titles taller than the room") << look([](AlarmLook& l) {
            l.rect = QRect(5, 5, 44, 24);
            l.widths = {30, 0, 40};
            l.rowHeight = 24;
            l.hideSecond = true;
            l.rowNumbers = false;
        }) << 0 << 1;
        QTest::newRow("alarm history, messages wrapped in their column") << look([](AlarmLook& l) {
            l.widths = {70, 80, 45};
            l.rowHeight = 40;
        }) << 0 << 3;
        QTest::newRow("current alarms, first column hidden") << look([](AlarmLook& l) {
            l.history = false;
            l.widths = {90, 200};
            l.hideFirst = true;
        }) << 0 << 0;
        QTest::newRow("current alarms, row numbers, second language") << look([](AlarmLook& l) {
            l.history = false;
            l.widths = {90, 200};
        }) << 1 << 0;
        QTest::newRow("current alarms, narrow") << look([](AlarmLook& l) {
            l.history = false;
            l.rect = QRect(5, 5, 120, 60);
            l.widths = {30, 90};
        }) << 0 << 0;
    }

    void drawnTablesShowTheirViewsPicture()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, language);
        QFETCH(int, historyRows);
        Languages(2, "Chinese");
        QVERIFY(g_LogVarEvent.UpdateLogSql({6000, 0, "管理员", "用户登录: 管理员"}));
        QVERIFY(g_LogVarEvent.UpdateLogSql({0, 100, "管理员", "120"}));
        QVERIFY(g_LogVarEvent.UpdateLogSql({0, 100, "boss", "7"}));
        // the history: ended door alarms, then the door open and the level
        // raised; one of the ended rows acknowledged
        for (int i = 0; i + 2 < historyRows; ++i) {
            DataWrite<bool>(60, 0, BitAttribute, true);
            AlarmScan();
            DataWrite<bool>(60, 0, BitAttribute, false);
            AlarmScan();
        }
        DataWrite<bool>(60, 0, BitAttribute, true);
        AlarmScan();
        DataWrite<quint16>(62, 0, 0, 42);
        DataWrite<quint16>(61, 0, 0, 7);
        AlarmScan(5);
        QSqlQuery history(g_AlarmEvent.GetAlarmDB());
        QVERIFY(history.exec("select id from HsAlarm order by id"));
        QList<int> ids;
        while (history.next())
            ids << history.value(0).toInt();
        while (ids.size() > historyRows)
            QVERIFY(QSqlQuery(g_AlarmEvent.GetAlarmDB()).exec(QString("delete from HsAlarm where id=%1").arg(ids.takeFirst())));
        if (!ids.isEmpty()) {
            g_AlarmEvent.SetAckAlarmList({ids.first()});
            QVERIFY(g_AlarmEvent.UpdateAckAlarm(true));
            g_AlarmEvent.SetAckAlarmList({});
        }
        QVERIFY(ReadRecord(record));
        auto* table = m_Page.findChild<DeferredTable*>();
        QVERIFY(table);
        ShowLanguage(language);
        QMetaObject::invokeMethod(table, "slotTimeUpdate");
        for (const char* reload : {"slotAlarmUpdate", "slotLogUpdate"}) {
            if (table->metaObject()->indexOfSlot(QByteArray(reload) + "()") >= 0)
                QMetaObject::invokeMethod(table, reload);
        }
        QApplication::sendPostedEvents();
        QVERIFY(!table->View());
        const QImage drawn = table->grab().toImage();
        QTableView* view = Reached(table);
        QVERIFY(view);
        QVERIFY(view->selectionModel()->selectedRows().isEmpty());
        QApplication::sendPostedEvents();
        const QImage shown = table->grab().toImage();
        const QString name = QString("drawn-%1").arg(QTest::currentDataTag()).replace(' ', '-').replace(',', "");
        QCOMPARE(SheetLook::Differences(drawn, shown, name), 0);
    }

    // A drawn table's frame is the one its style draws for a frame of its
    // shape, colour and size, whichever style and colour tables drew
    // theirs with before.
    void aTableFrameIsTheOneItsStyleDraws_data()
    {
        QTest::addColumn<QStringList>("borders");
        QTest::addColumn<QList<bool>>("dashed");
        // the device pixels to a pixel of the table, of each table in turn
        QTest::addColumn<QList<qreal>>("ratios");
        QTest::newRow("the panel's style")
            << QStringList{"#000000", "#ff0000"} << QList<bool>{false, false} << QList<qreal>{1, 1};
        QTest::newRow("a style of dashed boxes after the panel's")
            << QStringList{"#000000", "#000000"} << QList<bool>{false, true} << QList<qreal>{1, 1};
        QTest::newRow("the panel's style after dashed boxes")
            << QStringList{"#0000ff", "#0000ff"} << QList<bool>{true, false} << QList<qreal>{1, 1};
        QTest::newRow("translucent borders")
            << QStringList{"#80ff0000", "#80ff0000"} << QList<bool>{false, true} << QList<qreal>{1, 1};
        QTest::newRow("twice the pixels after one")
            << QStringList{"#00ff00", "#00ff00"} << QList<bool>{false, false} << QList<qreal>{1, 2};
        QTest::newRow("twice the pixels first")
            << QStringList{"#ff00ff", "#ff00ff"} << QList<bool>{false, false} << QList<qreal>{2, 1};
    }

    void aTableFrameIsTheOneItsStyleDraws()
    {
        QFETCH(QStringList, borders);
        QFETCH(QList<bool>, dashed);
        QFETCH(QList<qreal>, ratios);
        DashedBoxStyle dashes;
        for (int i = 0; i < borders.size(); ++i) {
            AlarmLook look;
            look.colours[1] = borders.at(i);
            QVERIFY(ReadRecord(AlarmRecord(look)));
            auto* table = m_Page.findChild<DeferredTable*>();
            QVERIFY(table && !table->View());
            if (dashed.at(i))
                table->setStyle(&dashes);
            // as the screen shows it, or on a device of more pixels
            const qreal ratio = ratios.at(i);
            QImage drawn;
            if (ratio == 1) {
                drawn = table->grab().toImage();
            } else {
                drawn = QImage(table->size() * ratio, QImage::Format_ARGB32_Premultiplied);
                drawn.setDevicePixelRatio(ratio);
                drawn.fill(table->palette().color(QPalette::Window));
                table->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
            }
            QFrame frame;
            frame.setStyle(table->style());
            frame.setPalette(table->palette());
            frame.setFrameStyle(table->frameStyle());
            frame.setLineWidth(table->lineWidth());
            frame.resize(table->size());
            QImage expected(drawn.size(), drawn.format());
            expected.setDevicePixelRatio(ratio);
            expected.fill(table->palette().color(QPalette::Window));
            frame.render(&expected, QPoint(), QRegion(), QWidget::DrawChildren);
            for (int inset = 0; inset < int(ratio); ++inset)
                QCOMPARE(Ring(drawn, inset), Ring(expected, inset));
            delete table;
        }
    }

    // A drawn table shows what its model says now: a new alarm, a new log
    // entry or another language paints it again, and the picture then
    // holds the new rows or titles.
    void drawnTablesFollowTheirModels_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("change");
        AlarmLook active;
        active.history = false;
        active.widths = {90, 200};
        QTest::newRow("current alarms, a new alarm") << AlarmRecord(active) << "alarm";
        QTest::newRow("current alarms, another language") << AlarmRecord(active) << "language";
        QTest::newRow("alarm history, a new alarm") << AlarmRecord(AlarmLook()) << "alarm";
        QFile log(PanelFixtures::Path("datatables/logtable_V109.bin"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QTest::newRow("operation log, a new entry") << log.readAll().append(char(PanelFormat::EndMarker)) << "log";
    }

    void drawnTablesFollowTheirModels()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, change);
        QVERIFY(ReadRecord(record));
        auto* table = m_Page.findChild<DeferredTable*>();
        // the log table's golden record shows it only under a condition
        table->show();
        QVERIFY(table && !table->View());
        m_Page.resize(640, 480);
        // the page keeps the focus, which would make the table's view
        m_Page.setFocusPolicy(Qt::StrongFocus);
        m_Page.setFocus();
        m_Page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_Page));
        const QImage before = table->grab().toImage();
        EventCounter paints(QEvent::Paint);
        table->installEventFilter(&paints);
        // the paints of the showing go first
        QTest::qWait(100);
        paints.count = 0;
        if (change == "alarm") {
            DataWrite<bool>(60, 0, BitAttribute, true);
            AlarmScan();
            QMetaObject::invokeMethod(table, "slotAlarmUpdate");
        } else if (change == "log") {
            QVERIFY(g_LogVarEvent.UpdateLogSql({6000, 0, "boss", "user login: boss"}));
            QMetaObject::invokeMethod(table, "slotLogUpdate");
        } else {
            ShowLanguage(1);
            QMetaObject::invokeMethod(table, "slotTimeUpdate");
        }
        QTRY_VERIFY(paints.count > 0);
        table->removeEventFilter(&paints);
        m_Page.hide();
        m_Page.setFocusPolicy(Qt::NoFocus);
        QVERIFY(!table->View());
        QCOMPARE(table->model()->rowCount(), change == "language" ? 0 : 1);
        if (change == "language")
            QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QString("Raised"));
        QVERIFY(table->grab().toImage() != before);
    }

    // A table's picture, kept from its earlier showings and put straight
    // into the window, shows what drawing it shows: after its rows, their
    // colours or its titles changed too. A table that lets the page through
    // or shows row numbers is drawn every time.
    void aKeptTablePictureShowsWhatItDraws_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept");
        AlarmLook active;
        active.history = false;
        active.widths = {90, 200};
        active.rowNumbers = false;
        AlarmLook history;
        history.rowNumbers = false;
        AlarmLook narrow = active;
        narrow.rect = QRect(10, 20, 86, 94);
        AlarmLook translucent = active;
        translucent.colours[0] = "#80ff8000";
        AlarmLook numbered = history;
        numbered.rowNumbers = true;
        QTest::newRow("current alarms, a new alarm") << AlarmRecord(active) << "alarm" << true;
        QTest::newRow("current alarms, another language") << AlarmRecord(active) << "language" << true;
        QTest::newRow("current alarms, narrower than its columns") << AlarmRecord(narrow) << "alarm" << true;
        QTest::newRow("alarm history, a new alarm") << AlarmRecord(history) << "alarm" << true;
        QTest::newRow("alarm history, a row acknowledged") << AlarmRecord(history) << "acknowledge" << true;
        QTest::newRow("alarm history, another language") << AlarmRecord(history) << "language" << true;
        QTest::newRow("see-through cells") << AlarmRecord(translucent) << "alarm" << false;
        QTest::newRow("row numbers") << AlarmRecord(numbered) << "alarm" << false;
        QFile log(PanelFixtures::Path("datatables/logtable_V109.bin"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray logRecord = log.readAll().append(char(PanelFormat::EndMarker));
        QTest::newRow("operation log, a new entry") << logRecord << "log" << true;
        QTest::newRow("operation log, another language") << logRecord << "language" << true;
    }

    void aKeptTablePictureShowsWhatItDraws()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, change);
        QFETCH(bool, kept);
        // an alarm in the history from the start, ended unless it is to be
        // acknowledged (an ended row shows the ended colour either way)
        DataWrite<bool>(60, 0, BitAttribute, true);
        AlarmScan();
        DataWrite<bool>(60, 0, BitAttribute, change == "acknowledge");
        AlarmScan();
        QVERIFY(ReadRecord(record));
        auto* table = m_Page.findChild<DeferredTable*>();
        QVERIFY(table && !table->View());
        // the log table's golden record shows it only under a condition
        table->show();
        m_Page.resize(400, 200);
        // the page keeps the focus, which would make the table's view
        m_Page.setFocusPolicy(Qt::StrongFocus);
        m_Page.setFocus();
        m_Page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_Page));
        const auto shows = [this, table](int times) {
            for (int i = 0; i < times; ++i) {
                table->update();
                QApplication::processEvents();
            }
            const QImage shown =
                m_Page.screen()->grabWindow(m_Page.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage drawn = m_Page.grab().toImage().convertToFormat(QImage::Format_RGB32);
            return shown.size() == drawn.size() && shown == drawn;
        };
        // drawn at its first showing, kept at its second, put from then on
        int put = DeferredTable::WholePicturesPut();
        QVERIFY(shows(3));
        QCOMPARE(DeferredTable::WholePicturesPut() > put, kept);
        const QImage before = table->grab().toImage();
        if (change == "alarm") {
            DataWrite<bool>(60, 0, BitAttribute, true);
            AlarmScan();
        } else if (change == "log") {
            QVERIFY(g_LogVarEvent.UpdateLogSql({6000, 0, "boss", "user login: boss"}));
        } else if (change == "acknowledge") {
            QSqlQuery first(g_AlarmEvent.GetAlarmDB());
            QVERIFY(first.exec("select id from HsAlarm") && first.next());
            g_AlarmEvent.SetAckAlarmList({first.value(0).toInt()});
            QVERIFY(g_AlarmEvent.UpdateAckAlarm(true));
            g_AlarmEvent.SetAckAlarmList({});
        } else {
            ShowLanguage(1);
            // (the log table's golden record has a condition that hides it)
            if (qobject_cast<AlarmTable*>(table))
                QMetaObject::invokeMethod(table, "slotTimeUpdate");
        }
        QMetaObject::invokeMethod(table, qobject_cast<AlarmTable*>(table) ? "slotAlarmUpdate" : "slotLogUpdate");
        put = DeferredTable::WholePicturesPut();
        // the first showing after the change already shows it
        QVERIFY(shows(1));
        QVERIFY(shows(2));
        QCOMPARE(DeferredTable::WholePicturesPut() > put, kept);
        QVERIFY(!table->View());
        m_Page.hide();
        m_Page.setFocusPolicy(Qt::NoFocus);
        QVERIFY(table->grab().toImage() != before);
    }

    // A table at rest is kept when its screen goes and taken again for a
    // table of the same record on the next screen; there it shows and does
    // what a table made anew from the record shows and does beside it: its
    // rows as they stand now, its condition read anew, the widths its
    // screen's font gives, its first refresh, the host's signal once, what
    // a touch and a wheel turn do. A table reached for or hidden by its
    // condition is not kept; one on a screen under a style sheet is made
    // anew.
    void aKeptTableIsAsANewOne_data()
    {
        QTest::addColumn<QByteArray>("record");
        // on its last screen, then while kept or on the next screen
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("between");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("reused");
        AlarmLook active;
        active.history = false;
        active.widths = {90, 200};
        active.display = ShownByBit();
        AlarmLook history;
        history.display = ShownByBit();
        AlarmLook narrow = history;
        narrow.widths = {4, 4, 150};
        LogLook log;
        log.display = ShownByBit();
        QTest::newRow("current alarms, an alarm raised while kept") << AlarmRecord(active) << "" << "alarm" << true
                                                                    << true;
        QTest::newRow("current alarms, another language") << AlarmRecord(active) << "" << "language" << true << true;
        QTest::newRow("current alarms, touched on its last screen") << AlarmRecord(active) << "touched" << "" << false
                                                                     << false;
        QTest::newRow("alarm history, an alarm raised while kept") << AlarmRecord(history) << "" << "alarm" << true
                                                                   << true;
        QTest::newRow("alarm history, a row acknowledged while kept")
            << AlarmRecord(history) << "" << "acknowledge" << true << true;
        QTest::newRow("alarm history, another language") << AlarmRecord(history) << "" << "language" << true << true;
        QTest::newRow("alarm history, hidden on the next screen") << AlarmRecord(history) << "" << "hidden" << true
                                                                  << true;
        QTest::newRow("alarm history, hidden on its last screen") << AlarmRecord(history) << "hidden" << "" << false
                                                                  << false;
        QTest::newRow("alarm history, scrolled on its last screen") << AlarmRecord(history) << "scrolled" << "" << false
                                                                    << false;
        QTest::newRow("alarm history, another record") << AlarmRecord(history) << "" << "record" << true << false;
        QTest::newRow("alarm history, a style sheet above the next screen")
            << AlarmRecord(history) << "" << "sheet" << true << false;
        QTest::newRow("narrow columns, a larger font on the next screen")
            << AlarmRecord(narrow) << "" << "font" << true << true;
        QTest::newRow("operation log, an entry stored while kept") << LogRecord(log) << "" << "log" << true << true;
        QTest::newRow("operation log, hidden on the next screen") << LogRecord(log) << "" << "hidden" << true << true;
    }

    void aKeptTableIsAsANewOne()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, before);
        QFETCH(QString, between);
        QFETCH(bool, kept);
        QFETCH(bool, reused);
        const auto keptCount = [] {
            return KeptControls<AlarmTable>::List().size() + KeptControls<LogVarTable>::List().size();
        };
        const auto dropKept = qScopeGuard([this] {
            qDeleteAll(KeptControls<AlarmTable>::List());
            KeptControls<AlarmTable>::List().clear();
            qDeleteAll(KeptControls<LogVarTable>::List());
            KeptControls<LogVarTable>::List().clear();
            m_Page.setStyleSheet(QString());
            m_Page.setFont(QFont());
            m_Page.setFocusPolicy(Qt::NoFocus);
            m_Page.hide();
        });
        QCOMPARE(keptCount(), 0);
        DataWrite<bool>(70, 0, BitAttribute, true);
        // a history longer than the table, the last alarm still active
        for (int i = 0; i < 8; ++i) {
            DataWrite<bool>(60, 0, BitAttribute, true);
            AlarmScan();
            DataWrite<bool>(60, 0, BitAttribute, i == 7);
            AlarmScan();
        }
        StoreLogEntries(12, 1700000000);
        Host host;
        const auto build = [&](QWidget* page, const QByteArray& list) -> DeferredTable* {
            QDataStream s(list);
            PanelFormat::Pin(s);
            ObjectContext context(page);
            context.host = &host;
            context.services = &m_Services;
            if (!ObjectFactory::ReadList(s, context) || !s.atEnd())
                return nullptr;
            return page->findChild<DeferredTable*>(QString(), Qt::FindDirectChildrenOnly);
        };
        // pages that keep the focus the window gives them, which would make
        // a table's view
        const auto page = [](QWidget* page) {
            page->resize(400, 200);
            page->setFocusPolicy(Qt::StrongFocus);
            page->setFocus();
        };
        // its first screen, and what happened to the table there
        auto* first = new QWidget;
        page(first);
        DeferredTable* gone = build(first, record);
        QVERIFY(gone);
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        if (before == "touched") {
            TouchAt(gone, QPoint(gone->width() / 2, 30));
            QVERIFY(gone->View());
            // the focus gone on since
            first->setFocus();
            QVERIFY(!gone->hasFocus());
        } else if (before == "scrolled") {
            QWheelEvent wheel(QPointF(50, 50), gone->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(gone, &wheel);
            QVERIFY(gone->View() && gone->View()->verticalScrollBar()->value() > 0 && !gone->hasFocus());
        } else if (before == "hidden") {
            DataWrite<bool>(70, 0, BitAttribute, false);
            QMetaObject::invokeMethod(gone, "slotTimeUpdate");
            QVERIFY(gone->isHidden());
            DataWrite<bool>(70, 0, BitAttribute, true);
        }
        gone->grab();
        const QPointer<DeferredTable> watched(gone);
        ObjectFactory::KeepObjectsOf(first);
        delete first;
        QCOMPARE(!watched.isNull(), kept);
        QCOMPARE(keptCount(), kept ? 1 : 0);
        // the host's signals reach no kept table
        Q_EMIT host.signalUpAlameTable();
        Q_EMIT host.signalUpLogTable();
        if (between == "alarm") {
            DataWrite<bool>(60, 0, BitAttribute, false);
            AlarmScan();
            DataWrite<quint16>(61, 0, 0, 7);
            AlarmScan();
        } else if (between == "acknowledge") {
            QSqlQuery newest(g_AlarmEvent.GetAlarmDB());
            QVERIFY(newest.exec("select id from HsAlarm order by stime desc") && newest.next());
            g_AlarmEvent.SetAckAlarmList({newest.value(0).toInt()});
            QVERIFY(g_AlarmEvent.UpdateAckAlarm(true));
            g_AlarmEvent.SetAckAlarmList({});
        } else if (between == "log") {
            QVERIFY(g_LogVarEvent.UpdateLogSql({6000, 0, "boss", "user login: boss"}));
        } else if (between == "language") {
            ShowLanguage(1);
        } else if (between == "hidden") {
            DataWrite<bool>(70, 0, BitAttribute, false);
        } else if (between == "record") {
            record = PanelFiles::WithPlace(record, QRect(12, 20, 300, 120));
        }
        // the screen shown again beside one whose table is made anew (none
        // is kept while the other screen holds it)
        QWidget fresh;
        page(&fresh);
        page(&m_Page);
        if (between == "sheet") {
            m_Page.setStyleSheet("QLabel { color: red; }");
            fresh.setStyleSheet(m_Page.styleSheet());
        } else if (between == "font") {
            QFont large = m_Page.font();
            large.setPixelSize(40);
            m_Page.setFont(large);
            fresh.setFont(large);
        }
        DeferredTable* again = build(&m_Page, record);
        QVERIFY(again);
        QCOMPARE(again == watched.data(), reused);
        QCOMPARE(keptCount(), kept && !reused ? 1 : 0);
        DeferredTable* made = build(&fresh, record);
        QVERIFY(made && made != again);
        QCOMPARE(again->parentWidget(), &m_Page);
        // (a table under a style sheet is not drawn: its view comes at once)
        QCOMPARE(!again->View(), !made->View());
        QCOMPARE(again->geometry(), made->geometry());
        QCOMPARE(again->isHidden(), made->isHidden());
        QCOMPARE(again->testAttribute(Qt::WA_WState_ExplicitShowHide),
                 made->testAttribute(Qt::WA_WState_ExplicitShowHide));
        QCOMPARE(Contents(*again->model()), Contents(*made->model()));
        // the first refresh, and the host saying the alarms or the log changed
        QSignalSpy againReset(again->model(), &QAbstractItemModel::modelReset);
        QSignalSpy madeReset(made->model(), &QAbstractItemModel::modelReset);
        QMetaObject::invokeMethod(again, "slotTimeUpdate");
        QMetaObject::invokeMethod(made, "slotTimeUpdate");
        QCOMPARE(againReset.count(), madeReset.count());
        Q_EMIT host.signalUpAlameTable();
        Q_EMIT host.signalUpLogTable();
        QCOMPARE(madeReset.count(), 1);
        QCOMPARE(againReset.count(), madeReset.count());
        DataWrite<bool>(70, 0, BitAttribute, true);
        QMetaObject::invokeMethod(again, "slotTimeUpdate");
        QMetaObject::invokeMethod(made, "slotTimeUpdate");
        // what the window shows, at the first showing and from a kept picture
        m_Page.show();
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_Page) && QTest::qWaitForWindowExposed(&fresh));
        QVERIFY(again->isVisible() && made->isVisible());
        // each in the active window's colours
        const auto shown = [](QWidget& page, DeferredTable* table) {
            QApplication::setActiveWindow(&page);
            table->update();
            QApplication::processEvents();
            return page.screen()->grabWindow(page.winId()).toImage().copy(table->geometry()).convertToFormat(
                QImage::Format_RGB32);
        };
        for (int paint = 0; paint < 3; ++paint)
            QCOMPARE(shown(m_Page, again), shown(fresh, made));
        // a touch on its second row (what it selects, acknowledges or
        // opens), then a wheel turn down
        QStringList done;
        for (DeferredTable* table : {again, made}) {
            g_AlarmEvent.SetAckAlarmList({});
            g_WinControl.SetFrame(0);
            g_WinControl.FrameRefresh();
            TouchAt(table, table->VisualRect(table->model()->index(1, 0)).center());
            QVERIFY(table->View());
            QWheelEvent wheel(QPointF(50, 50), table->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(table->View()->viewport(), &wheel);
            g_WinControl.FrameRefresh();
            QStringList rows;
            for (const QModelIndex& row : table->View()->selectionModel()->selectedRows())
                rows << QString::number(row.row());
            QStringList acknowledged;
            for (int id : g_AlarmEvent.GetAckAlarmList())
                acknowledged << QString::number(id);
            done << QString("selected %1, acknowledged %2, frame %3, scrolled %4")
                        .arg(rows.join(','), acknowledged.join(','))
                        .arg(g_WinControl.GetFrame())
                        .arg(table->View()->verticalScrollBar()->value());
        }
        QCOMPARE(done.first(), done.last());
        QCOMPARE(shown(m_Page, again), shown(fresh, made));
        g_WinControl.SetFrame(0);
        g_WinControl.FrameRefresh();
        g_AlarmEvent.SetAckAlarmList({});
    }

    // Each title shows whole in its column: one wider than its column at
    // the record's font is shown in a smaller one, one that fits keeps the
    // record's font. The widths stay the record's.
    void alarmTitlesFitTheirColumns_data()
    {
        QTest::addColumn<bool>("history");
        QTest::addColumn<QList<qint32>>("widths");
        QTest::addColumn<int>("titlePixels");
        QTest::newRow("active, quarter of 200") << false << QList<qint32>{50, 150} << 20;
        QTest::newRow("active, wide enough") << false << QList<qint32>{100, 100} << 20;
        QTest::newRow("active, large font") << false << QList<qint32>{60, 140} << 40;
        // the titles and widths of an earlier table, in a font of its own
        QTest::newRow("active, wide enough, large font") << false << QList<qint32>{100, 100} << 40;
        QTest::newRow("history, narrow columns") << true << QList<qint32>{50, 80, 70} << 20;
    }
    void alarmTitlesFitTheirColumns()
    {
        QFETCH(bool, history);
        QFETCH(QList<qint32>, widths);
        QFETCH(int, titlePixels);
        QVERIFY(ReadRecord(NarrowAlarmRecord(history, widths, titlePixels)));
        auto* table = Reached(Only<AlarmTable>());
        QVERIFY(table);
        const QAbstractItemModel& model = *table->model();
        for (int column = 0; column < widths.size(); ++column) {
            const int width = table->columnWidth(column);
            QCOMPARE(width, column + 1 == widths.size() ? int(widths.at(column) - 1.5) : widths.at(column));
            const QString title = model.headerData(column, Qt::Horizontal).toString();
            const QFont font = model.headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>();
            const int titleWidth = QFontMetrics(font).horizontalAdvance(title);
            QVERIFY2(titleWidth <= width - 2,
                     qPrintable(QString("'%1' takes %2 of a column of %3").arg(title).arg(titleWidth).arg(width)));
            QFont asRecorded = font;
            asRecorded.setPixelSize(titlePixels);
            const bool fitsAsRecorded = QFontMetrics(asRecorded).horizontalAdvance(title) <= width - 2;
            QCOMPARE(font.pixelSize() == titlePixels, fitsAsRecorded);
            // the largest that fits, a pixel smaller at a time
            QFont larger = font;
            larger.setPixelSize(font.pixelSize() + 1);
            QVERIFY(fitsAsRecorded || QFontMetrics(larger).horizontalAdvance(title) > width - 2);
            QCOMPARE(font.family(), QString("SimSun"));
        }
    }

    // A table whose record's bytes were read before in the run (the frame
    // shown again, a copy of a table) shows what the record showed when it
    // was read first, in both languages, and its neighbour differing in one
    // field of the model's part or of the table's own shows its own.
    void aRecordReadAgainShowsAsReadFirst_data()
    {
        QTest::addColumn<bool>("history");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("unique");
        int unique = 0;
        for (bool history : {true, false}) {
            for (const char* field : {"time format", "cells", "a width", "row numbers", "header colour"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(history ? "history" : "active", field)))
                    << history << QString(field) << ++unique;
        }
    }

    void aRecordReadAgainShowsAsReadFirst()
    {
        QFETCH(bool, history);
        QFETCH(QString, field);
        QFETCH(int, unique);
        // rows in both tables: one alarm raised and cleared, one open
        DataWrite<bool>(60, 0, BitAttribute, true);
        AlarmScan();
        DataWrite<quint16>(61, 0, 0, 7);
        AlarmScan(5);
        DataWrite<bool>(60, 0, BitAttribute, false);
        AlarmScan(5);
        // bytes of this row alone: the first reading of each part is a read
        AlarmLook look;
        look.history = history;
        look.widths = history ? QList<qint32>{70 + unique, 80, 150} : QList<qint32>{70 + unique, 230};
        look.format = QString("hh:mm:ss '%1'").arg(unique);
        AlarmLook other = look;
        if (field == "time format")
            other.format = QString("mm:ss '%1'").arg(unique);
        else if (field == "cells")
            other.cells = QColor(Qt::cyan);
        else if (field == "a width")
            other.widths[1] += 20;
        else if (field == "row numbers")
            other.rowNumbers = !look.rowNumbers;
        else
            other.colours[2] = "#c08000";
        const auto shown = [this](const AlarmLook& read) {
            qDeleteAll(m_Page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
            ShowLanguage(0);
            QList<QImage> pictures;
            if (!ReadRecord(AlarmRecord(read)) || !Only<AlarmTable>())
                return pictures;
            auto* table = Only<AlarmTable>();
            table->slotAlarmUpdate();
            pictures << table->grab().toImage();
            ShowLanguage(1);
            table->slotTimeUpdate();
            pictures << table->grab().toImage();
            return pictures;
        };
        CopiesShowAsReadFirst([&](bool neighbour) { return shown(neighbour ? other : look); }, 0);
    }

    // The log table's part of its record and its model's, read again (the
    // same screen shown again, a copy of the table), show what their first
    // reading showed, in both languages, and a neighbour differing in one
    // field shows that field.
    void aLogRecordReadAgainShowsAsReadFirst_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("unique");
        int unique = 0;
        for (const char* field : {"cells", "title", "cells' colour", "a width", "row height", "header colour"})
            QTest::newRow(field) << QString(field) << ++unique;
    }

    void aLogRecordReadAgainShowsAsReadFirst()
    {
        QFETCH(QString, field);
        QFETCH(int, unique);
        StoreLogEntries(4, 100);
        // bytes of this row alone: the first reading of each part is a read
        LogLook look;
        look.widths[0] += unique;
        look.titles[2][1] = QString("Operation %1").arg(unique);
        LogLook other = look;
        if (field == "cells")
            other.cells = QColor(Qt::cyan);
        else if (field == "title")
            other.titles[1][1] = "Who";
        else if (field == "cells' colour")
            other.text = QColor(Qt::red);
        else if (field == "a width")
            other.widths[1] += 20;
        else if (field == "row height")
            other.rowHeight += 6;
        else
            other.colours[2] = QColor("#c08000");
        const auto shown = [this](const LogLook& read) {
            qDeleteAll(m_Page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
            QList<QImage> pictures;
            for (int language : {0, 1}) {
                ShowLanguage(language);
                if (!ReadRecord(LogRecord(read)) || !Only<LogVarTable>())
                    return QList<QImage>();
                pictures << Only<LogVarTable>()->grab().toImage();
                qDeleteAll(m_Page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
            }
            return pictures;
        };
        // the title changed is one of the second language
        CopiesShowAsReadFirst([&](bool neighbour) { return shown(neighbour ? other : look); },
                              field == "title" ? 1 : 0);
    }

    // The editor's current alarm table at V109: its place, widths (the
    // message column less two pixels), row height and titles.
    void alarmGoldenRecord()
    {
        QVERIFY(ReadFixture("datatables/alarmshowtable_V109.bin"));
        auto* alarms = Only<AlarmTable>();
        QVERIFY(alarms && !alarms->IsHistory() && alarms->ActiveModel());
        QCOMPARE(alarms->geometry(), QRect(101, 5, 400, 210));
        QTableView* table = Reached(alarms);
        QVERIFY(table);
        QCOMPARE(table->model(), alarms->ActiveModel());
        QCOMPARE(table->columnWidth(0), 80);
        QCOMPARE(table->columnWidth(1), 318);
        QCOMPARE(table->verticalHeader()->defaultSectionSize(), 30);
        QVERIFY(!table->isColumnHidden(0));
        QVERIFY(table->verticalHeader()->isHidden());
        QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(Titles(*table->model(), 2), (QStringList{"时间日期", "报警消息"}));
        ShowLanguage(1);
        QCOMPARE(Titles(*table->model(), 2), (QStringList{"Zeit/Datum", "Meldung"}));
    }

    // The active alarms newest first, each with its raise time, its text in
    // the project language and its colour; a clear takes its row away at
    // the engine's next signal.
    void activeAlarmRows()
    {
        QVERIFY(ReadFixture("datatables/alarmshowtable_V109.bin"));
        auto* table = Only<AlarmTable>();
        QVERIFY(table);
        const QAbstractItemModel& model = *table->model();
        QCOMPARE(model.rowCount(), 0);
        DataWrite<bool>(60, 0, BitAttribute, true);
        AlarmScan();
        DataWrite<quint16>(62, 0, 0, 42);
        DataWrite<quint16>(61, 0, 0, 7);
        AlarmScan(5);
        table->slotAlarmUpdate();
        const QString raised1 = QDateTime::fromSecsSinceEpoch(m_AlarmNow).toString("hh:mm:ss yyyy/MM/dd");
        const QString raised0 = QDateTime::fromSecsSinceEpoch(m_AlarmNow - 5).toString("hh:mm:ss yyyy/MM/dd");
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(Row(model, 0, 2), (QStringList{raised1, "Level 42"}));
        QCOMPARE(Row(model, 1, 2), (QStringList{raised0, "Door open"}));
        QCOMPARE(model.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
        QCOMPARE(model.index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QCOMPARE(model.index(0, 0).data(Qt::FontRole).value<QFont>().pixelSize(), 16);
        ShowLanguage(1);
        table->slotTimeUpdate();
        QCOMPARE(model.index(1, 1).data().toString(), QString("Tür offen"));
        QCOMPARE(model.index(0, 0).data(Qt::FontRole).value<QFont>().family(), QString("Times New Roman"));
        DataWrite<quint16>(61, 0, 0, 0);
        AlarmScan();
        table->slotAlarmUpdate();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 1).data().toString(), QString("Tür offen"));
        QVERIFY(!model.index(1, 1).data().isValid());
    }

    // The editor's history alarm table at V109: the state colours, the two
    // time columns and the message column less two pixels, the row numbers.
    void historyAlarmGoldenRecord()
    {
        QVERIFY(ReadFixture("datatables/historyalarmtable_V109.bin"));
        auto* alarms = Only<AlarmTable>();
        QVERIFY(alarms && alarms->IsHistory() && alarms->HistoryModel());
        QCOMPARE(alarms->geometry(), QRect(51, 5, 500, 210));
        QTableView* table = Reached(alarms);
        QVERIFY(table);
        QCOMPARE(table->columnWidth(0), 80);
        QCOMPARE(table->columnWidth(1), 70);
        QCOMPARE(table->columnWidth(2), 308);
        QVERIFY(!table->isColumnHidden(1));
        QVERIFY(!table->verticalHeader()->isHidden());
        QCOMPARE(Titles(*table->model(), 3), (QStringList{"时间日期", "消除报警时间日期", "历史报警消息"}));
    }

    // A language index the record has no texts for (the language register
    // is written by the device): the titles and title font of the first
    // language, the view's own font for the rows.
    void alarmLanguageOutsideTheRecord()
    {
        QVERIFY(ReadFixture("datatables/alarmshowtable_V109.bin"));
        auto* table = Only<AlarmTable>();
        DataWrite<bool>(60, 0, BitAttribute, true);
        AlarmScan();
        table->slotAlarmUpdate();
        Languages(6);
        ShowLanguage(5);
        QCOMPARE(Titles(*table->model(), 2), (QStringList{"时间日期", "报警消息"}));
        QCOMPARE(table->model()->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().family(), QString("Arial"));
        QVERIFY(!table->model()->index(0, 1).data(Qt::FontRole).isValid());
        QCOMPARE(table->model()->index(0, 1).data().toString(), QString("Door open"));
    }

    // A touch on the row of an alarm that opens frame 3 opens it and
    // leaves no row selected; the row of an alarm that opens nothing stays
    // selected.
    void activeTouchOpensTheAlarmsFrame()
    {
        QVERIFY(ReadFixture("datatables/alarmshowtable_V109.bin"));
        auto* table = Only<AlarmTable>();
        DataWrite<bool>(60, 0, BitAttribute, true);
        AlarmScan();
        DataWrite<quint16>(61, 0, 0, 7);
        AlarmScan();
        table->slotAlarmUpdate();
        g_WinControl.FrameRefresh();
        QCOMPARE(g_WinControl.GetFrame(), 0);
        const QAbstractItemModel& model = *table->model();
        // the first touch lands on the drawn table and makes the view
        QVERIFY(!table->View());
        TouchAt(table, table->VisualRect(model.index(0, 1)).center());
        QVERIFY(table->View());
        QVERIFY(table->View()->selectionModel()->selectedRows().isEmpty());
        g_WinControl.FrameRefresh();
        QCOMPARE(g_WinControl.GetFrame(), 3);
        TouchAt(table, table->VisualRect(model.index(1, 0)).center());
        QCOMPARE(table->View()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->View()->selectionModel()->selectedRows().first().row(), 1);
        g_WinControl.SetFrame(0);
        g_WinControl.FrameRefresh();
    }

    // The focus that makes a table's view reaches the view for its own
    // reason: a touch on the rows the table does not fill marks no cell as
    // current, as a touch on a view never did; a tab to the table marks the
    // first cell, as it did on a view.
    void theViewTakesTheFocusForItsReason_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::addColumn<bool>("firstCellCurrent");
        QTest::newRow("touch below the rows") << true << false;
        QTest::newRow("tab to the table") << false << true;
    }

    void theViewTakesTheFocusForItsReason()
    {
        QFETCH(bool, touch);
        QFETCH(bool, firstCellCurrent);
        // the focus the window gives first, before the table in the chain
        auto* before = new QLineEdit(&m_Page);
        QVERIFY(ReadFixture("datatables/alarmshowtable_V109.bin"));
        auto* table = Only<AlarmTable>();
        DataWrite<bool>(60, 0, BitAttribute, true);
        AlarmScan();
        table->slotAlarmUpdate();
        const QRect row = table->VisualRect(table->model()->index(0, 1));
        const QPoint below(row.center().x(), table->height() - 4);
        QVERIFY(below.y() > row.bottom());
        m_Page.resize(800, 480);
        m_Page.show();
        table->show();
        const auto hide = qScopeGuard([this] { m_Page.hide(); });
        QApplication::setActiveWindow(&m_Page);
        QVERIFY(QTest::qWaitForWindowActive(&m_Page));
        QVERIFY(before->hasFocus());
        QVERIFY(!table->View());
        if (touch)
            TouchAt(table, below);
        else
            QTest::keyClick(before, Qt::Key_Tab);
        QTableView* view = table->View();
        QVERIFY(view);
        QVERIFY(view->hasFocus());
        QCOMPARE(view->currentIndex(), firstCellCurrent ? view->model()->index(0, 0) : QModelIndex());
    }

    // A damaged record whose place has sides an int cannot hold, or larger
    // than any screen, is refused before the table takes the place: the
    // table, and a view made at once for a record cut short after it, keep
    // sizes that can be measured.
    void aPlaceBeyondMeasureIsRefused_data()
    {
        QTest::addColumn<QByteArray>("record");
        const auto alarms = [](const QRect& place, bool cutShort) {
            AlarmLook look;
            look.rect = place;
            QByteArray record = AlarmRecord(look);
            // without its colours the table has no look to draw: its view is made at once
            if (cutShort)
                record.chop(60);
            return record;
        };
        const auto log = [](const QRect& place) {
            QFile fixture(PanelFixtures::Path("datatables/logtable_V109.bin"));
            if (!fixture.open(QIODevice::ReadOnly))
                return QByteArray();
            QByteArray record = fixture.readAll().append(char(PanelFormat::EndMarker));
            return PanelFiles::WithPlace(record, place);
        };
        const QRect lowestLeft(QPoint(INT_MIN, 0), QPoint(0, 0));
        const QRect endsOfInt(QPoint(0, INT_MIN), QPoint(10, INT_MAX - 1));
        const QRect wide(0, 0, 5000, 20);
        QTest::newRow("alarms, left at the lowest int") << alarms(lowestLeft, false);
        QTest::newRow("alarms cut short, top and bottom at the ends of int") << alarms(endsOfInt, true);
        QTest::newRow("alarms cut short, wider than any screen") << alarms(wide, true);
        QTest::newRow("log, top and bottom at the ends of int") << log(endsOfInt);
        QTest::newRow("log, wider than any screen") << log(wide);
    }

    void aPlaceBeyondMeasureIsRefused()
    {
        QFETCH(QByteArray, record);
        QVERIFY(!record.isEmpty());
        QVERIFY(!ReadRecord(record));
        const QList<DeferredTable*> tables = m_Page.findChildren<DeferredTable*>();
        QCOMPARE(tables.size(), 1);
        QVERIFY(ObjectFactory::SizeFits(tables.first()->geometry()));
        if (QTableView* view = tables.first()->View())
            QVERIFY(ObjectFactory::SizeFits(view->geometry()));
    }

    // The history newest first with its raise and clear times, the text
    // with the value stored at the raise, and the colour of its state: the
    // alarm's own while open, acknowledged, cleared. A row of an alarm the
    // project no longer has shows its times and no text.
    void historyAlarmRows()
    {
        QVERIFY(ReadRecord(HistoryAlarmRecord()));
        auto* alarms = Only<AlarmTable>();
        QVERIFY(alarms && alarms->IsHistory());
        QTableView* table = Reached(alarms);
        QVERIFY(table);
        QCOMPARE(table->columnWidth(1), 80);
        QCOMPARE(table->columnWidth(2), 148);
        QVERIFY(table->isColumnHidden(HsAlarmModel::NumberColumn) && table->isColumnHidden(HsAlarmModel::IdColumn));
        QVERIFY(!table->verticalHeader()->isHidden());
        QCOMPARE(table->selectionMode(), QAbstractItemView::MultiSelection);
        DataWrite<bool>(60, 0, BitAttribute, true);
        AlarmScan();
        DataWrite<quint16>(62, 0, 0, 9);
        DataWrite<quint16>(61, 0, 0, 7);
        AlarmScan(10);
        DataWrite<quint16>(62, 0, 0, 10);   // after the raise: the row keeps 9
        DataWrite<bool>(60, 0, BitAttribute, false);
        AlarmScan(10);
        QSqlQuery stray(g_AlarmEvent.GetAlarmDB());
        QVERIFY(stray.exec(QString("insert into HsAlarm(stime,etime,alarm,ackType) values(%1,NULL,99,0)")
                               .arg(m_AlarmNow + 1)));
        alarms->slotAlarmUpdate();
        const QAbstractItemModel& model = *table->model();
        QCOMPARE(model.rowCount(), 3);
        const auto time = [](qint64 at, const char* format) {
            return QDateTime::fromSecsSinceEpoch(at).toString(format);
        };
        QCOMPARE(Row(model, 0, 3), (QStringList{time(m_AlarmNow + 1, "hh:mm:ss"), "", ""}));
        QVERIFY(!model.index(0, 2).data(Qt::ForegroundRole).isValid());
        QCOMPARE(Row(model, 1, 3), (QStringList{time(m_AlarmNow - 10, "hh:mm:ss"), "", "Level 9"}));
        QCOMPARE(model.index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
        QCOMPARE(Row(model, 2, 3),
                 (QStringList{time(m_AlarmNow - 20, "hh:mm:ss"), time(m_AlarmNow, "hh:mm"), "Door open"}));
        QCOMPARE(model.index(2, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
        QCOMPARE(model.headerData(2, Qt::Vertical).toInt(), 3);
        // the open row acknowledged
        g_AlarmEvent.SetAckAlarmList({model.index(1, HsAlarmModel::IdColumn).data().toInt()});
        QVERIFY(g_AlarmEvent.UpdateAckAlarm(true));
        alarms->slotAlarmUpdate();
        QCOMPARE(model.index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::green));
    }

    // Touched rows become the acknowledge list, each id once, smaller
    // first; a second touch takes a row out again.
    void historySelectionIsTheAcknowledgeList()
    {
        QVERIFY(ReadRecord(HistoryAlarmRecord()));
        auto* table = Only<AlarmTable>();
        for (int i = 0; i < 3; ++i) {
            DataWrite<bool>(60, 0, BitAttribute, true);
            AlarmScan();
            DataWrite<bool>(60, 0, BitAttribute, false);
            AlarmScan();
        }
        table->slotAlarmUpdate();
        const QAbstractItemModel& model = *table->model();
        QCOMPARE(model.rowCount(), 3);
        const auto id = [&](int row) { return model.index(row, HsAlarmModel::IdColumn).data().toInt(); };
        QVERIFY(id(0) > id(2));
        const auto touch = [&](int row) { TouchAt(table, table->VisualRect(model.index(row, 2)).center()); };
        touch(0);
        QVERIFY(table->View());
        touch(2);
        QCOMPARE(g_AlarmEvent.GetAckAlarmList(), (QList<int>{id(2), id(0)}));
        touch(0);
        QCOMPARE(g_AlarmEvent.GetAckAlarmList(), (QList<int>{id(2)}));
        g_AlarmEvent.SetAckAlarmList({});
    }
};

QTEST_MAIN(TestDataTableViews)
#include "tst_datatableviews.moc"
