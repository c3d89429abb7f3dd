// The first project's alarms, history, operation log and recipes, end to
// end: the device raises and clears alarms, the history and the log keep
// what happened and only what the device sent, and a recipe goes to the
// device, comes back and is edited on the panel.
#include "EndToEndFixture.h"
#include "BakWidget.h"
#include "Button.h"
#include "Lamp.h"
#include "faces/Lamp_TrotAlarm.h"
#include "datatables/AlarmTable.h"
#include "datatables/HsAlarmModel.h"
#include "datatables/HsDataTable.h"
#include "datatables/HsSqlModel.h"
#include "datatables/LogVarModel.h"
#include "datatables/LogVarTable.h"
#include "EmulatorArgs.h"
#include "Frame.h"
#include "ModbusPeer.h"
#include "ComThread.h"
#include "CoreWait.h"
#include "AlarmEvent.h"
#include "UserRight.h"
#include "ASCIIKey.h"
#include "NumberKey.h"
#include "PtyPair.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "RecipeEditor.h"
#include "RecipeStore.h"
#include "SpcData.h"
#include "Utility.h"
#include "WinControl.h"
#include "recipes/RecipeSelBox.h"
#include "recipes/RecipeTable.h"
#include "locus/LocusChart.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPointer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// A recipe group's words, each read under the store's lock: a channel
// thread may be storing an upload into them meanwhile.
QList<quint16> RecipeGroupWords(int group)
{
    QList<quint16> words;
    const int count = g_Recipe.Groups().at(group).data.size();
    for (int i = 0; i < count; ++i)
        words << g_Recipe.GetRecipe(quint16(i), quint16(group));
    return words;
}

} // namespace

class TestEndToEndHistory : public QObject, public EndToEndFixture
{
    Q_OBJECT

    // The panel's channel threads, by the name each thread takes from its class.
    static QList<qint64> ChannelThreads()
    {
        QList<qint64> threads;
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(tasks.filePath(task + QStringLiteral("/comm")));
            if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "ComThread")
                threads << task.toLongLong();
        }
        return threads;
    }

    // The frame's alarm table of the history, or of the alarms now active.
    static AlarmTable* AlarmTableOn(const QWidget& frame, bool history)
    {
        for (AlarmTable* found : frame.findChildren<AlarmTable*>()) {
            if (found->IsHistory() == history)
                return found;
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() { SetUpProgram(); }
    void cleanupTestCase() { TearDownProgram(); }

    // The device raises both alarms (coil 2 set, holding register 100 at
    // 600): they become active, newest first, each with an open history
    // row, and frame 3 shows them in its alarm table, its roll bar and as
    // open rows of its history alarm table; when the device clears them the
    // rows get their end time, the table and the bar empty, and the export
    // writes them into the stick's folder.
    void alarmsFollowTheDevice()
    {
        FirstRun run;
        Start(run, {{"co", 2, {0}}, {"hr", 100, {0}}});
        if (!run.host)
            return;
        QCOMPARE(g_AlarmEvent.Alarms().size(), 2);
        const auto rows = [] {
            QStringList shown;
            QSqlQuery query(g_AlarmEvent.GetAlarmDB());
            query.exec(QStringLiteral("select alarm, etime is NULL from HsAlarm order by id"));
            while (query.next())
                shown << QStringLiteral("%1 %2").arg(query.value(0).toInt()).arg(query.value(1).toBool() ? "open" : "closed");
            return shown;
        };
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        QVERIFY(g_AlarmEvent.GetAlarmIdList().isEmpty());
        QVERIFY(rows().isEmpty());
        QVERIFY(OnFrame<AlarmTable>(*run.host, 3));
        QPointer<Frame> alarmFrame = run.host->CurrentFrame();
        AlarmTable* table = AlarmTableOn(*alarmFrame, false);
        AlarmTable* historyTable = AlarmTableOn(*alarmFrame, true);
        QVERIFY(table && historyTable && table->isVisible() && historyTable->isVisible());
        const QAbstractItemModel& shown = *table->model();
        const QAbstractItemModel& history = *historyTable->model();
        const auto historyRows = [&history] {
            QStringList seen;
            for (int row = 0; row < history.rowCount(); ++row)
                seen << history.index(row, HsAlarmModel::MessageColumn).data().toString() + " | "
                        + history.index(row, HsAlarmModel::ClearColumn).data().toString();
            return seen;
        };
        const QList<Lamp*> lamps = alarmFrame->findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 1);
        const auto bar = dynamic_cast<const Lamp_TrotAlarm*>(lamps.first()->Face());
        QVERIFY(bar && bar->IsAlarmBar());
        QCOMPARE(shown.rowCount(), 0);
        QCOMPARE(bar->AlarmText(), QString());

        QVERIFY(run.device.Set(QStringLiteral("co"), 2, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList(), QList<quint16>{0}, 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {600}));
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList(), (QList<quint16>{1, 0}), 10000);
        QCOMPARE(rows(), QStringList({"0 open", "1 open"}));
        QCOMPARE(g_AlarmEvent.Alarm(1)->GetText(), QString("Register 100 above 500"));
        QTRY_COMPARE_WITH_TIMEOUT(shown.rowCount(), 2, 5000);
        QCOMPARE(shown.index(0, 1).data().toString(), QString("Register 100 above 500"));
        QCOMPARE(shown.index(1, 1).data().toString(), QString("Coil 2 set"));
        QCOMPARE(shown.index(0, 0).data().toString(),
                 QDateTime::fromSecsSinceEpoch(g_AlarmEvent.Alarm(1)->raiseTime).toString("hh:mm:ss yy/MM/dd"));
        QVERIFY(bar->AlarmText().contains("Register 100 above 500") && bar->AlarmText().contains("Coil 2 set"));
        // the host's ticks move the bar's text while they are active
        QTRY_VERIFY_WITH_TIMEOUT(bar->Offset() > 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(historyRows(), QStringList({"Register 100 above 500 | ", "Coil 2 set | "}), 5000);

        // The device falls silent for longer than its time-out: no alarm
        // clears, no row closes, and once it answers again with the same
        // values no alarm is raised anew.
        QVERIFY(run.device.Freeze(true));
        {
            auto thaw = qScopeGuard([&run] { run.device.Freeze(false); });
            QTest::qWait(3000);
            QCOMPARE(g_AlarmEvent.GetAlarmIdList(), (QList<quint16>{1, 0}));
            QCOMPARE(rows(), QStringList({"0 open", "1 open"}));
        }
        const long answered = run.device.Requests();
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > answered + 2, 10000);
        QTest::qWait(500);
        QCOMPARE(g_AlarmEvent.GetAlarmIdList(), (QList<quint16>{1, 0}));
        QCOMPARE(rows(), QStringList({"0 open", "1 open"}));

        QVERIFY(run.device.Set(QStringLiteral("co"), 2, {0}));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {500}));
        QTRY_VERIFY_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList().isEmpty(), 10000);
        QCOMPARE(rows(), QStringList({"0 closed", "1 closed"}));
        QTRY_COMPARE_WITH_TIMEOUT(shown.rowCount(), 0, 5000);
        QCOMPARE(bar->AlarmText(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(bar->Offset(), quint16(0), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(history.rowCount() == 2
                                     && !history.index(0, HsAlarmModel::ClearColumn).data().toString().isEmpty()
                                     && !history.index(1, HsAlarmModel::ClearColumn).data().toString().isEmpty(),
                                 5000);

        g_AlarmEvent.SaveDataToUdisk(true);
        QDirIterator files(Utility::SystemPath(QStringLiteral("/mnt/usb")), {QStringLiteral("*.csv")}, QDir::Files,
                           QDirIterator::Subdirectories);
        QVERIFY(files.hasNext());
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QByteArray("start time, end time, alarm"));
        QVERIFY(lines.at(1).endsWith(",Coil 2 set"));
        QVERIFY(lines.at(2).endsWith(",Register 100 above 500"));
    }

    // Frame 3's roll bar and history table as their dialogs set them: with
    // both alarms raised by the device the bar shows alarm 1 alone, moving
    // to the right 50 pixels a step; the table shows the raise and clear
    // times in the formats chosen, in the widths chosen (the message column
    // reaching the table's edge), six rows a screen, and the message title
    // typed for the second language once the panel shows it.
    void theAlarmDisplaysShowWhatTheirDialogsChose()
    {
        FirstRun run;
        Start(run, {{"co", 2, {0}}, {"hr", 100, {0}}}, {QStringLiteral("alarmdialogs")});
        if (!run.host)
            return;
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        QVERIFY(OnFrame<AlarmTable>(*run.host, 3));
        QPointer<Frame> alarmFrame = run.host->CurrentFrame();
        AlarmTable* history = AlarmTableOn(*alarmFrame, true);
        const QList<Lamp*> lamps = alarmFrame->findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 1);
        const auto bar = dynamic_cast<const Lamp_TrotAlarm*>(lamps.first()->Face());
        QVERIFY(history && bar && bar->IsAlarmBar());
        const QAbstractItemModel& shown = *history->model();

        QVERIFY(run.device.Set(QStringLiteral("co"), 2, {1}));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {600}));
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList(), (QList<quint16>{1, 0}), 10000);
        QCOMPARE(bar->AlarmText(), QStringLiteral("Register 100 above 500 "));
        QTRY_VERIFY_WITH_TIMEOUT(bar->Offset() > 0, 5000);
        QCOMPARE(bar->Offset() % 50, 0);

        QTRY_COMPARE_WITH_TIMEOUT(shown.rowCount(), 2, 5000);
        // rows of 170 / 7 pixels; cells shown less the grid line
        QCOMPARE(history->VisualRect(shown.index(1, 0)).y() - history->VisualRect(shown.index(0, 0)).y(), 170 / 7);
        QList<int> widths;
        for (int column = 0; column < 3; ++column)
            widths << history->VisualRect(shown.index(0, column)).width() + 1;
        QCOMPARE(widths, (QList<int>{150, 120, 500 - 150 - 120 - 2}));
        const auto raised = [](quint16 alarm) { return QDateTime::fromSecsSinceEpoch(g_AlarmEvent.Alarm(alarm)->raiseTime); };
        const int row1 = shown.index(0, HsAlarmModel::MessageColumn).data().toString() == "Coil 2 set" ? 1 : 0;
        QCOMPARE(shown.index(row1, HsAlarmModel::RaiseColumn).data().toString(),
                 raised(1).toString(QStringLiteral("hh:mm:ss yyyy/MM/dd")));

        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {500}));
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList(), QList<quint16>{0}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(bar->Offset(), quint16(0), 5000);
        QCOMPARE(bar->AlarmText(), QString());
        QSqlQuery cleared(g_AlarmEvent.GetAlarmDB());
        QVERIFY(cleared.exec(QStringLiteral("select etime from HsAlarm where alarm = 1")) && cleared.next());
        const QString clearText =
            QDateTime::fromSecsSinceEpoch(cleared.value(0).toLongLong()).toString(QStringLiteral("hh:mm:ss yy/MM/dd"));
        const auto clearShown = [&] {
            for (int row = 0; row < shown.rowCount(); ++row) {
                if (shown.index(row, HsAlarmModel::MessageColumn).data().toString() == "Register 100 above 500")
                    return shown.index(row, HsAlarmModel::ClearColumn).data().toString() == clearText;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(clearShown(), 5000);

        auto first = qScopeGuard([] { g_PublicFnc.SetLanguage(0); });
        QCOMPARE(shown.headerData(HsAlarmModel::MessageColumn, Qt::Horizontal).toString(), QString("历史报警消息"));
        g_PublicFnc.SetLanguage(1);
        QTRY_COMPARE_WITH_TIMEOUT(shown.headerData(HsAlarmModel::MessageColumn, Qt::Horizontal).toString(),
                                  QString("Meldung"), 5000);
    }

    // Frame 19's three current alarm tables as their dialog set them: the
    // device raises the three alarms one after another and each table
    // lists them newest first, in their own colours, with its own widths,
    // row height and time format, the third table only while the device
    // holds coil 6; in the second language the first table shows the
    // titles and row size typed for it. A touch on a row acknowledges
    // nothing: the row of an alarm without a screen stays selected, the
    // pump alarm's row opens frame 2. An alarm the device ends leaves every
    // table.
    void theCurrentAlarmTablesShowWhatTheirDialogsChose()
    {
        FirstRun run;
        Start(run, {{"co", 2, {0}}, {"co", 6, {0}}, {"co", 7, {0}}, {"hr", 100, {0}}},
              {QStringLiteral("currentalarms")});
        if (!run.host)
            return;
        QCOMPARE(g_AlarmEvent.Alarms().size(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        AlarmTable* coloured = OnFrame<AlarmTable>(*run.host, 4, QPoint(20, 20));
        QVERIFY(coloured);
        QPointer<Frame> frame = run.host->CurrentFrame();
        AlarmTable* messagesOnly = ObjectAt<AlarmTable>(frame, QPoint(500, 20));
        AlarmTable* fixed = ObjectAt<AlarmTable>(frame, QPoint(20, 200));
        QVERIFY(messagesOnly && fixed);
        const QList<AlarmTable*> tables{coloured, messagesOnly, fixed};
        for (AlarmTable* table : tables)
            QVERIFY(!table->IsHistory());
        QVERIFY(coloured->isVisible() && messagesOnly->isVisible());
        QVERIFY(!fixed->isVisible());

        QVERIFY(run.device.Set(QStringLiteral("co"), 2, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList(), QList<quint16>{0}, 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {600}));
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList(), (QList<quint16>{1, 0}), 10000);
        QVERIFY(run.device.Set(QStringLiteral("co"), 7, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList(), (QList<quint16>{2, 1, 0}), 10000);
        QVERIFY(run.device.Set(QStringLiteral("co"), 6, {1}));
        QTRY_VERIFY_WITH_TIMEOUT(fixed->isVisible(), 10000);

        const auto column = [](const AlarmTable* table, int column) {
            QStringList shown;
            for (int row = 0; row < table->model()->rowCount(); ++row)
                shown << table->model()->index(row, column).data().toString();
            return shown;
        };
        const QStringList messages{"Pump 7 stopped", "Register 100 above 500", "Coil 2 set"};
        for (AlarmTable* table : tables)
            QTRY_COMPARE_WITH_TIMEOUT(column(table, 1), messages, 5000);
        const auto raised = [](const char* format) {
            QStringList times;
            for (quint16 alarm : {2, 1, 0})
                times << QDateTime::fromSecsSinceEpoch(g_AlarmEvent.Alarm(alarm)->raiseTime).toString(QLatin1String(format));
            return times;
        };
        QCOMPARE(column(coloured, 0), raised("hh:mm:ss yyyy/MM/dd"));
        QCOMPARE(column(fixed, 0), raised("hh:mm yy/MM/dd"));
        for (AlarmTable* table : tables) {
            QCOMPARE(table->model()->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
            QCOMPARE(table->model()->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        }

        // the widths as drawn (a cell shows one pixel less, its grid line),
        // the message column two pixels inside the frame; rows of the
        // height over the rows and the title row
        const auto widths = [](const AlarmTable* table) {
            QList<int> shown;
            for (int column = 0; column < 2; ++column) {
                const QRect cell = table->VisualRect(table->model()->index(0, column));
                shown << (cell.isEmpty() ? 0 : cell.width() + 1);
            }
            return shown;
        };
        const auto rowStep = [](const AlarmTable* table) {
            return table->VisualRect(table->model()->index(1, 1)).y() - table->VisualRect(table->model()->index(0, 1)).y();
        };
        QCOMPARE(widths(coloured), (QList<int>{115, 345 - 2}));
        QCOMPARE(widths(messagesOnly), (QList<int>{0, 280 - 2}));
        QCOMPARE(widths(fixed), (QList<int>{120, 500 - 120 - 2}));
        QCOMPARE(rowStep(coloured), 150 / 5);
        QCOMPARE(rowStep(messagesOnly), 150 / 3);
        QCOMPARE(rowStep(fixed), 200 / 4);
        // the first table's frame and, below its three rows, its background
        const QImage look = coloured->grab().toImage();
        QCOMPARE(look.pixelColor(0, look.height() / 2), QColor(0, 0, 255));
        QCOMPARE(look.pixelColor(look.width() / 2, look.height() - 4), QColor(255, 240, 200));

        // touches the row of `text` in `table`, on the drawn table until the
        // first touch makes its view
        const auto touch = [&](AlarmTable* table, const QString& text) {
            const int row = column(table, 1).indexOf(text);
            QVERIFY2(row >= 0, qPrintable(text));
            const QPoint centre = table->VisualRect(table->model()->index(row, 1)).center();
            QWidget* under = table->childAt(centre);
            Touch(under ? under : table, under ? under->mapFrom(table, centre) : centre);
        };
        const auto acknowledged = [] {
            QSqlQuery query(g_AlarmEvent.GetAlarmDB());
            query.exec(QStringLiteral("select count(*) from HsAlarm where ackType <> 0"));
            return query.next() ? query.value(0).toInt() : -1;
        };
        touch(coloured, QStringLiteral("Register 100 above 500"));
        QTRY_VERIFY_WITH_TIMEOUT(coloured->View(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(coloured->View()->selectionModel()->selectedRows().size(), 1, 5000);
        QCOMPARE(coloured->View()->selectionModel()->selectedRows().first().row(), 1);
        QCOMPARE(run.host->CurrentFrame(), frame.data());

        QCOMPARE(coloured->model()->headerData(0, Qt::Horizontal).toString(), QString("时间日期"));
        QCOMPARE(coloured->model()->index(0, 1).data(Qt::FontRole).value<QFont>().pixelSize(), 25);
        {
            auto first = qScopeGuard([] { g_PublicFnc.SetLanguage(0); });
            g_PublicFnc.SetLanguage(1);
            QTRY_COMPARE_WITH_TIMEOUT(column(coloured, 1).value(0), QString("泵7停止"), 5000);
            const QAbstractItemModel& model = *coloured->model();
            QCOMPARE(model.headerData(0, Qt::Horizontal).toString() + model.headerData(1, Qt::Horizontal).toString(),
                     QString("时间消息"));
            QCOMPARE(model.index(0, 1).data(Qt::FontRole).value<QFont>().pixelSize(), 20);
            QCOMPARE(messagesOnly->model()->headerData(1, Qt::Horizontal).toString(), QString("报警消息"));
            QTRY_COMPARE_WITH_TIMEOUT(column(fixed, 1).value(0), QString("泵7停止"), 5000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(column(coloured, 1), messages, 5000);

        // the device ends the coil's alarm: it leaves every table
        QVERIFY(run.device.Set(QStringLiteral("co"), 2, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList(), (QList<quint16>{2, 1}), 10000);
        for (AlarmTable* table : tables)
            QTRY_COMPARE_WITH_TIMEOUT(column(table, 1), messages.mid(0, 2), 5000);
        QVERIFY(run.device.Set(QStringLiteral("co"), 6, {0}));
        QTRY_VERIFY_WITH_TIMEOUT(!fixed->isVisible(), 10000);

        touch(messagesOnly, QStringLiteral("Pump 7 stopped"));
        QTRY_VERIFY_WITH_TIMEOUT(frame.isNull() || run.host->CurrentFrame() != frame.data(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(run.host->CurrentFrame() && run.host->CurrentFrame()->findChild<RecipeTable*>(), 5000);
        QCOMPARE(acknowledged(), 0);
    }

    // Alarms 2 to 10 of qn_demoruntime's "alarms", one of every data type
    // and condition of the alarm dialog, made through it: each comes while
    // the device's value meets its condition, at the limit too, and goes
    // at the value just past it; the message is the one of the panel's
    // language, in the engine and in frame 3's alarm table, the watch
    // register's value in it as the placeholder formats it.
    void everyKindOfAlarmFollowsTheDevice()
    {
        struct Row
        {
            quint16 alarm;
            const char* table;
            int address;
            QList<quint16> quiet, raising;  // low word first
        };
        const QList<Row> rows{
            {2, "co", 60, {1}, {0}},
            {3, "hr", 500, {1235}, {1234}},
            {4, "hr", 501, {0xFF9B}, {0xFF9C}},                   // -101, -100
            {5, "hr", 502, {0x2800, 0xEE6B}, {0x2801, 0xEE6B}},   // 4000000000, 4000000001
            {6, "hr", 504, {0xEE91, 0xFFFE}, {0xEE90, 0xFFFE}},   // -69999, -70000
            {7, "hr", 506, {0x2000}, {0x1999}},                   // BCD 2000, 1999
            {8, "hr", 507, {0x5678, 0x1234}, {0x5679, 0x1234}},   // BCD 12345678, 12345679
            {9, "hr", 509, {0xB852, 0x3F9E}, {0x0000, 0x3FA0}},   // 1.24, 1.25
            {10, "hr", 511, {20}, {21}},
        };
        // alarms 0 and 1 of the first project stay quiet too
        QList<Held> held{{"hr", 512, {125}}, {"co", 2, {0}}, {"hr", 100, {0}}};
        for (const Row& row : rows)
            held.append({row.table, row.address, row.quiet});
        FirstRun run;
        Start(run, held, {QStringLiteral("alarms")});
        if (!run.host)
            return;
        QCOMPARE(g_AlarmEvent.Alarms().size(), 11);
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        QTest::qWait(500);
        QCOMPARE(g_AlarmEvent.GetAlarmIdList(), QList<quint16>());

        const auto active = [] {
            QList<quint16> ids = g_AlarmEvent.GetAlarmIdList();
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        QList<quint16> raised;
        for (const Row& row : rows) {
            QVERIFY(run.device.Set(row.table, row.address, row.raising));
            raised << row.alarm;
            QTRY_COMPARE_WITH_TIMEOUT(active(), raised, 10000);
        }
        const auto texts = [&rows] {
            QStringList shown;
            for (const Row& row : rows)
                shown << g_AlarmEvent.Alarm(row.alarm)->GetText();
            return shown;
        };
        QCOMPARE(texts(), QStringList({"2 first", "3 first", "4 first", "5 first", "6 first", "7 first", "8 first",
                                       "9 first", "10 first 12.5"}));
        QVERIFY(OnFrame<AlarmTable>(*run.host, 3));
        AlarmTable* table = AlarmTableOn(*run.host->CurrentFrame(), false);
        QVERIFY(table);
        const QAbstractItemModel& model = *table->model();
        const auto tableTexts = [&model] {
            QStringList shown;
            for (int row = model.rowCount() - 1; row >= 0; --row)
                shown << model.index(row, 1).data().toString();
            return shown;
        };
        QTRY_COMPARE_WITH_TIMEOUT(tableTexts(), texts(), 5000);

        auto first = qScopeGuard([] { g_PublicFnc.SetLanguage(0); });
        g_PublicFnc.SetLanguage(1);
        const QStringList second{"2 second", "3 second", "4 second", "5 second", "6 second", "7 second", "8 second",
                                 "9 second", "10 second"};
        QTRY_COMPARE_WITH_TIMEOUT(texts(), second, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(tableTexts(), second, 5000);

        for (const Row& row : rows) {
            QVERIFY(run.device.Set(row.table, row.address, row.quiet));
            raised.removeOne(row.alarm);
            QTRY_COMPARE_WITH_TIMEOUT(active(), raised, 10000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 0, 5000);
    }

    // Frame 3's function buttons on what the operator selects in the
    // history alarm table: with both alarms active, the coil's row selected
    // and acknowledged is marked in HsAlarm.db and shown in the table's
    // acknowledged colour; once the device has ended it, selected and
    // deleted it leaves the history; once the other one has ended too, the
    // clear button empties the history.
    void theAlarmButtonsActOnTheSelectedAlarms()
    {
        FirstRun run;
        Start(run, {{"co", 2, {0}}, {"hr", 100, {0}}});
        if (!run.host)
            return;
        // the history's rows: alarm, open or ended, acknowledged
        const auto rows = [] {
            QStringList stored;
            QSqlQuery query(g_AlarmEvent.GetAlarmDB());
            query.exec(QStringLiteral("select alarm, etime is NULL, ackType from HsAlarm order by id"));
            while (query.next())
                stored << QStringLiteral("%1 %2 %3")
                              .arg(query.value(0).toInt())
                              .arg(query.value(1).toBool() ? "open" : "ended")
                              .arg(query.value(2).toInt() == 1 ? "acknowledged" : "-");
            return stored;
        };
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        QVERIFY(OnFrame<AlarmTable>(*run.host, 3));
        QPointer<Frame> alarmFrame = run.host->CurrentFrame();
        AlarmTable* history = AlarmTableOn(*alarmFrame, true);
        Button* acknowledge = ObjectAt(alarmFrame, QPoint(600, 250));
        Button* remove = ObjectAt(alarmFrame, QPoint(600, 320));
        Button* clear = ObjectAt(alarmFrame, QPoint(600, 390));
        QVERIFY(history && acknowledge && remove && clear);
        for (Button* button : {acknowledge, remove, clear})
            QVERIFY(button->RecordRead() && button->HasFace() && button->HasFunction());
        const QAbstractItemModel& shown = *history->model();
        // touches the table's row of the alarm with that text
        const auto select = [&](const QString& text) {
            for (int row = 0; row < shown.rowCount(); ++row) {
                const QModelIndex cell = shown.index(row, HsAlarmModel::MessageColumn);
                if (cell.data().toString() == text) {
                    // on the drawn table until the first touch makes its view
                    const QPoint centre = history->VisualRect(cell).center();
                    QWidget* under = history->childAt(centre);
                    Touch(under ? under : history, under ? under->mapFrom(history, centre) : centre);
                    return;
                }
            }
        };
        const auto colourOf = [&](const QString& text) {
            for (int row = 0; row < shown.rowCount(); ++row) {
                const QModelIndex cell = shown.index(row, HsAlarmModel::MessageColumn);
                if (cell.data().toString() == text)
                    return cell.data(Qt::ForegroundRole).value<QColor>();
            }
            return QColor();
        };

        QVERIFY(run.device.Set(QStringLiteral("co"), 2, {1}));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {600}));
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList(), (QList<quint16>{1, 0}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown.rowCount(), 2, 5000);
        QCOMPARE(rows(), QStringList({"0 open -", "1 open -"}));
        const QColor raised = colourOf("Coil 2 set");
        select("Coil 2 set");
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAckAlarmList().size(), 1, 5000);
        Touch(acknowledge);
        QTRY_COMPARE_WITH_TIMEOUT(rows(), QStringList({"0 open acknowledged", "1 open -"}), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(colourOf("Coil 2 set").isValid() && colourOf("Coil 2 set") != raised, 5000);
        QCOMPARE(colourOf("Register 100 above 500"), raised);

        // deleting takes only an ended row: the open one stays until then
        select("Register 100 above 500");
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAckAlarmList().size(), 1, 5000);
        Touch(remove);
        QTest::qWait(300);
        QCOMPARE(rows(), QStringList({"0 open acknowledged", "1 open -"}));
        QVERIFY(run.device.Set(QStringLiteral("co"), 2, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(rows(), QStringList({"0 ended acknowledged", "1 open -"}), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.index(1, HsAlarmModel::ClearColumn).data().toString().isEmpty()
                                     || !shown.index(0, HsAlarmModel::ClearColumn).data().toString().isEmpty(),
                                 5000);
        select("Coil 2 set");
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAckAlarmList().size(), 1, 5000);
        Touch(remove);
        QTRY_COMPARE_WITH_TIMEOUT(rows(), QStringList({"1 open -"}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(shown.rowCount(), 1, 5000);

        // the clear button empties the history
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {500}));
        QTRY_COMPARE_WITH_TIMEOUT(rows(), QStringList({"1 ended -"}), 10000);
        Touch(clear);
        QTRY_VERIFY_WITH_TIMEOUT(rows().isEmpty(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(shown.rowCount(), 0, 5000);
    }

    // The history group samples holding register 100 every second: what
    // the device held (1, 2, then 3) stands in the history data table of
    // frame 1, newest first, each row with the time it was sampled, and
    // the table follows the samples while it is shown. The register is a
    // log variable: the number input's keypad writes 1234 and the
    // operation log table shows the entry with the user and the change.
    void theHistoryAndTheLogKeepWhatHappened()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {0}}});
        if (!run.host)
            return;
        Button* number = ObjectAt(run.start, NumberEntryAt);
        Button* frame = ObjectAt(run.start, FrameButtonAt);
        QVERIFY(number && frame);

        // what the device holds, each until the sampler has stored it
        const auto latest = [] {
            QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("e2e-history"))
                ? QSqlDatabase::database(QStringLiteral("e2e-history"))
                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e-history"));
            db.setDatabaseName(Utility::s_DataBasePath + QStringLiteral("/HsData.db"));
            QSqlQuery query(db);
            return db.open() && query.exec(QStringLiteral("select data0 from HsData0 order by rowid desc limit 1"))
                    && query.next()
                ? query.value(0).toString()
                : QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        for (quint16 value : {1, 2, 3}) {
            QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {value}));
            QTRY_COMPARE_WITH_TIMEOUT(latest(), QString::number(value), 10000);
        }
        // the operator's write
        EnterOnKeypad(number, run.start, {"1", "2", "3", "4", "Enter"});
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(Register100(run.device), quint16(1234), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(latest(), QString("1234"), 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {3}));

        // frame 1 shows the two tables
        Touch(frame);
        QVERIFY(FrameAfterStart(run));
        QPointer<Frame> second = run.host->CurrentFrame();
        auto* history = second->findChild<HsDataTable*>();
        auto* log = second->findChild<LogVarTable*>();
        QVERIFY(history && history->Model() && log && log->Model());
        QVERIFY(history->isVisible() && log->isVisible());
        HsSqlModel* rows = history->Model();
        QCOMPARE(rows->headerData(2, Qt::Horizontal).toString(), QString("Register 100"));
        // the table follows the samples: the device's 3 after the 1234
        QTRY_COMPARE_WITH_TIMEOUT(rows->data(rows->index(0, 2)).toString(), QString("3"), 10000);

        // newest first, only what the device held, each at its time
        QStringList runs;
        qint64 later = QDateTime::currentMSecsSinceEpoch();
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QString value = rows->data(rows->index(row, 2)).toString();
            QVERIFY2(QStringList({"0", "1", "2", "3", "1234"}).contains(value), qPrintable(value));
            if (runs.isEmpty() || runs.last() != value)
                runs << value;
            const qint64 sampled = rows->record(row).value(QStringLiteral("stime")).toLongLong();
            QVERIFY(sampled >= run.began - 1000 && sampled <= later);
            later = sampled;
            QCOMPARE(rows->data(rows->index(row, 0)).toString(),
                     QDateTime::fromMSecsSinceEpoch(sampled).toString(QStringLiteral("hh:mm:ss yy/MM/dd")));
        }
        QVERIFY2(runs.mid(0, 5) == (QStringList{"3", "1234", "3", "2", "1"}), qPrintable(runs.join(' ')));

        LogVarModel* entries = log->Model();
        QCOMPARE(entries->rowCount(), 1);
        QCOMPARE(entries->data(entries->index(0, 2)).toString(), QString("Speed 改变成 1234"));
        QCOMPARE(entries->data(entries->index(0, 1)).toString(), QString("Operator"));
        run.host.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("e2e-history"));
    }

    // Frame 20's operation-log tables as their dialog set them: what the
    // operator does by touch (the logged coil switched, a login and a
    // logout) stands in each shown table newest first with its user and its
    // text, the fixed-width table's content column reaching its right edge,
    // its titles in both languages; the table for grade 2 shows only while
    // the fitter is logged in, the one of coil 8 only while the device
    // holds it; more entries than rows scroll; a write logged on another
    // frame stands first when the operator comes back.
    void theLogTablesShowWhatTheOperatorDid()
    {
        constexpr int logAt = 4;
        FirstRun run;
        Start(run, {{"co", 8, {0, 0}}}, {QStringLiteral("logtables")});
        if (!run.host)
            return;
        auto* fixed = OnFrame<LogVarTable>(*run.host, logAt, QPoint(20, 20));
        QVERIFY(fixed);
        Frame* frame = run.host->CurrentFrame();
        auto* byCoil = ObjectAt<LogVarTable>(frame, QPoint(540, 20));
        auto* byGrade = ObjectAt<LogVarTable>(frame, QPoint(20, 220));
        Button* pump = ObjectAt(frame, QPoint(560, 220));
        Button* login = ObjectAt(frame, QPoint(560, 400));
        Button* logout = ObjectAt(frame, QPoint(680, 400));
        QVERIFY(byCoil && byGrade && pump && login && logout);
        QCOMPARE(g_UserRight.GetCurUserName(), QStringLiteral("Operator"));
        QVERIFY(fixed->isVisible());
        QVERIFY(!byCoil->isVisible());
        QVERIFY(!byGrade->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);

        const auto rows = [](LogVarTable* table) {
            QStringList shown;
            LogVarModel* model = table->Model();
            for (int row = 0; row < model->rowCount(); ++row)
                shown << model->index(row, 1).data().toString() + '|' + model->index(row, 2).data().toString();
            return shown;
        };
        const auto coil9 = [&run] { return run.device.Get(QStringLiteral("co"), 9, 1).value(0, 9); };
        Touch(pump);
        QTRY_COMPARE_WITH_TIMEOUT(coil9(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(rows(fixed), QStringList({"Operator|Pump 改变成 true"}), 5000);

        // the login dialog, as the operator fills it in
        Touch(login);
        const auto dialog = [frame] { return frame->findChild<QWidget*>(QStringLiteral("Userlogin")); };
        QTRY_VERIFY_WITH_TIMEOUT(dialog(), 5000);
        auto* users = dialog()->findChild<QComboBox*>(QStringLiteral("users"));
        QVERIFY(users);
        users->setCurrentIndex(users->findText(QStringLiteral("Fitter")));
        Touch(dialog()->findChild<QPushButton*>(QStringLiteral("password")));
        QTRY_VERIFY_WITH_TIMEOUT(frame->findChild<ASCIIKey*>(), 5000);
        QPointer<ASCIIKey> keyboard = frame->findChild<ASCIIKey*>();
        QVERIFY(QTest::qWaitForWindowExposed(keyboard));
        for (const QString& key : {"1", "3", "5", "7", "Enter"})
            Touch(keyboard->findChild<QAbstractButton*>(QStringLiteral("pushButton") + key));
        QTRY_VERIFY_WITH_TIMEOUT(keyboard.isNull(), 5000);
        Touch(dialog()->findChild<QPushButton*>(QStringLiteral("confirm")));
        QTRY_COMPARE_WITH_TIMEOUT(g_UserRight.GetCurUserName(), QStringLiteral("Fitter"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(byGrade->isVisible(), 5000);

        Touch(pump);
        QTRY_COMPARE_WITH_TIMEOUT(coil9(), 0, 10000);
        Touch(logout);
        const QStringList done{"|user logout", "Fitter|Pump 改变成 false", "Fitter|user login: Fitter",
                               "Operator|Pump 改变成 true"};
        QTRY_COMPARE_WITH_TIMEOUT(rows(fixed), done, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!byGrade->isVisible(), 5000);
        QCOMPARE(rows(byGrade), done);

        // the device shows the second table, which holds the same entries
        QVERIFY(run.device.Set(QStringLiteral("co"), 8, {1}));
        QTRY_VERIFY_WITH_TIMEOUT(byCoil->isVisible(), 10000);
        QCOMPARE(rows(byCoil), done);
        // the panel's clock stands still in these cases: entries of one
        // second keep the order they were made in
        LogVarModel* entries = fixed->Model();
        for (int row = 0; row < entries->rowCount(); ++row)
            QCOMPARE(entries->index(row, 0).data().toString(), QStringLiteral("2026/03/01 12:34:56"));

        // titles per language; the content column to the table's right edge
        QCOMPARE(entries->headerData(2, Qt::Horizontal).toString(), QStringLiteral("操作内容"));
        {
            auto first = qScopeGuard([] { g_PublicFnc.SetLanguage(0); });
            g_PublicFnc.SetLanguage(1);
            QTRY_COMPARE_WITH_TIMEOUT(entries->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Time"), 5000);
            QCOMPARE(entries->headerData(1, Qt::Horizontal).toString(), QStringLiteral("User"));
            QCOMPARE(entries->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Operation"));
            QCOMPARE(byCoil->Model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("操作内容"));
        }
        QTest::mouseClick(fixed, Qt::LeftButton, Qt::NoModifier, QPoint(fixed->width() / 2, 3));
        QTableView* view = fixed->View();
        QVERIFY(view);
        QCOMPARE((QList<int>{view->columnWidth(0), view->columnWidth(1), view->columnWidth(2)}),
                 (QList<int>{140, 90, 268}));
        QCOMPARE(view->verticalHeader()->defaultSectionSize(), 36);
        // a fifth entry in four rows: the table scrolls further, down to
        // the oldest
        const int reach = view->verticalScrollBar()->maximum();
        Touch(pump);
        QTRY_COMPARE_WITH_TIMEOUT(entries->rowCount(), 5, 10000);
        QCOMPARE(rows(fixed).first(), QStringLiteral("|Pump 改变成 true"));
        QTRY_VERIFY_WITH_TIMEOUT(view->verticalScrollBar()->maximum() > reach, 5000);
        view->scrollToBottom();
        QCOMPARE(view->indexAt(QPoint(10, view->viewport()->height() - 5)).row(), 4);

        // a write logged on the start frame stands first when the operator
        // comes back to the tables
        Button* number = OnFrame<Button>(*run.host, 0, NumberEntryAt);
        QVERIFY(number);
        EnterOnKeypad(number, run.host->CurrentFrame(), {"7", "7", "Enter"});
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(Register100(run.device), quint16(77), 10000);
        auto* again = OnFrame<LogVarTable>(*run.host, logAt, QPoint(20, 20));
        QVERIFY(again);
        QTRY_COMPARE_WITH_TIMEOUT(rows(again).value(0), QStringLiteral("|Speed 改变成 77"), 5000);
        QCOMPARE(rows(again).size(), 6);
        QVERIFY(again->isVisible());
        auto* gradeAgain = ObjectAt<LogVarTable>(run.host->CurrentFrame(), QPoint(20, 220));
        QVERIFY(gradeAgain);
        QTRY_VERIFY_WITH_TIMEOUT(!gradeAgain->isVisible(), 5000);
    }

    // A group made through the history-data dialogs, saved in the project
    // file, opened again and built: coil 84 of the device releases one
    // sample, which the panel acknowledges by resetting the coil; a row
    // holds each item's value as its dialog set it (decimals, scaling, the
    // two items made at once) and starts and ends at its sampling time; the
    // sample that finds one row sets coil 85; three rows kept, no fourth.
    void aGroupFromItsDialogsSamplesTheDevice()
    {
        FirstRun run;
        // -12345 signed 32-bit (low word first), 12.5 float, 101 and 7
        Start(run, {{"co", 84, {0, 0}}, {"hr", 760, {0xCFC7, 0xFFFF, 0x0000, 0x4148, 101, 7}}},
              {QStringLiteral("hisdialogs")});
        if (!run.host)
            return;
        const auto rows = [] {
            QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("e2e-batch"))
                ? QSqlDatabase::database(QStringLiteral("e2e-batch"))
                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e-batch"));
            db.setDatabaseName(Utility::s_DataBasePath + QStringLiteral("/HsData.db"));
            QList<QStringList> found;
            QSqlQuery query(db);
            if (db.open() && query.exec(QStringLiteral("select * from HsData1 order by rowid")))
                while (query.next()) {
                    QStringList row;
                    for (int column = 0; column < 6; ++column)
                        row << query.value(column).toString();
                    found << row;
                }
            return found;
        };
        const auto coil = [&run](int number) { return run.device.Get(QStringLiteral("co"), number, 1).value(0, 9); };
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        QTest::qWait(1500);
        QCOMPARE(rows().size(), 0);
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(run.device.Set(QStringLiteral("co"), 84, {1}));
            QTRY_COMPARE_WITH_TIMEOUT(coil(84), 0, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(rows().size(), qMin(n, 3), 10000);
            // the bit goes to the device after the sample is stored
            if (n >= 2)
                QTRY_COMPARE_WITH_TIMEOUT(coil(85), 1, 10000);
            else
                QCOMPARE(coil(85), 0);
        }
        // the acknowledged request of a full group made no row
        QTest::qWait(2500);
        const QList<QStringList> stored = rows();
        QCOMPARE(stored.size(), 3);
        for (const QStringList& row : stored) {
            QCOMPARE(row.mid(2).join(" "), QString("-123.45 12.50 6.1 1.4"));
            QCOMPARE(row.at(1), row.at(0));
            QVERIFY(row.at(0).toLongLong() >= run.began);
        }
        run.host.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("e2e-batch"));
    }

    // The history stores only what the device sent, over Modbus TCP on
    // loopback and RTU on a pseudo-terminal pair: with no device no row is
    // stored (not a row of the image's 0 every second); rows come once the
    // device answers, stop when it goes (not its last value every second)
    // and come back with it.
    void theHistoryStoresOnlyWhatTheDeviceSent_data()
    {
        QTest::addColumn<bool>("rtu");
        QTest::addColumn<bool>("frozen");   // the device falls silent but stays, rather than going
        QTest::newRow("Modbus TCP on loopback") << false << false;
        QTest::newRow("Modbus RTU on a pty pair") << true << false;
        QTest::newRow("Modbus TCP, frozen for a while") << false << true;
    }

    void theHistoryStoresOnlyWhatTheDeviceSent()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QFETCH(bool, rtu);
        QFETCH(bool, frozen);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // the device's place: a free port, or the far end of a line, where
        // no device is yet
        quint16 port = 0;
        PtyPair line;
        QProcessEnvironment env;
        if (rtu) {
            QVERIFY2(line.Start(), "socat made no pseudo-terminal pair");
            env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), line.First());
        } else {
            ModbusPeer probe;
            QVERIFY2(StartDevice(probe), qPrintable(probe.Log()));
            port = probe.Port();
        }
        ModbusPeer device;
        const auto startDevice = [&] {
            return rtu ? device.StartRtu(QStringLiteral("rtu-server"), line.Second(), 115200, 1)
                       : device.StartTcpServer(port);
        };
        EmulatorArgs emulator;
        MakeEmulated(folder.path(), rtu ? QStringLiteral("rtu") : QString::number(port), {}, emulator);
        if (!emulator.emulated)
            return;
        std::unique_ptr<BakWidget> host;
        StartPanel(emulator, folder.path(), host, env);
        if (!host)
            return;
        // the values of group 0's rows, oldest first
        const auto values = [] {
            QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("e2e-gaps"))
                ? QSqlDatabase::database(QStringLiteral("e2e-gaps"))
                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e-gaps"));
            db.setDatabaseName(Utility::s_DataBasePath + QStringLiteral("/HsData.db"));
            QStringList seen;
            QSqlQuery query(db);
            if (db.open() && query.exec(QStringLiteral("select data0 from HsData0 order by rowid")))
                while (query.next())
                    seen << query.value(0).toString();
            return seen;
        };
        // A device just started holds its start pattern until it is set,
        // and the panel may read it in between: that value too is one the
        // device sent, so it may make rows before the value set next.
        QStringList sent;
        const auto noteStartValue = [&] {
            const QList<quint16> fresh = device.Get(QStringLiteral("hr"), 100, 1);
            if (fresh.size() == 1)
                sent << QString::number(fresh.first());
            return fresh.size() == 1;
        };
        QTest::qWait(4000);
        QCOMPARE(values(), QStringList());

        QVERIFY2(startDevice(), qPrintable(device.Log()));
        QVERIFY(noteStartValue());
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {7}));
        sent << QStringLiteral("7");
        QTRY_VERIFY_WITH_TIMEOUT(values().count(QStringLiteral("7")) >= 3, 15000);
        if (frozen)
            QVERIFY(device.Freeze(true));
        else
            device.Stop();
        auto thaw = qScopeGuard([&] {
            if (frozen)
                device.Freeze(false);
        });
        // What the device sent before it went may still make one row, at the
        // next look of the sampler, which a busy machine can hold up for
        // longer than a sampling period; no row comes after that one.
        const int atStop = values().size();
        QTest::qWait(3500);
        const int stopped = values().size();
        QVERIFY2(stopped <= atStop + 1, qPrintable(values().join(' ')));
        QTest::qWait(4000);
        QCOMPARE(values().size(), stopped);

        // a device started again may likewise make rows of its start
        // pattern between the 7s and the 9s
        if (frozen) {
            QVERIFY(device.Freeze(false));
        } else {
            QVERIFY2(startDevice(), qPrintable(device.Log()));
            QVERIFY(noteStartValue());
        }
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {9}));
        sent << QStringLiteral("9");
        QTRY_VERIFY_WITH_TIMEOUT(values().size() >= stopped + 2 && values().last() == QLatin1String("9"), 15000);
        // the rows hold only those values, in the order the device held them
        const QStringList rows = values();
        int held = 0;
        for (const QString& row : rows) {
            while (held < sent.size() && sent[held] != row)
                ++held;
            QVERIFY2(held < sent.size(), qPrintable(rows.join(' ')));
        }
        host.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("e2e-gaps"));
    }

    // The first project's recipe: ratio 1 chosen and downloaded reaches
    // holding registers 200 to 202 of the device, and the choice writes the
    // selection box's notification value 77 into holding register 190;
    // values the device then holds come back into the ratio by an upload.
    void theRecipeGoesToTheDeviceAndComesBack()
    {
        FirstRun run;
        Start(run, {{"hr", 200, {0, 0, 0}}, {"hr", 190, {0}}});
        if (!run.host)
            return;
        QVERIFY(g_Recipe.IsConfigured());
        QCOMPARE(g_Recipe.Groups().size(), 2);
        QCOMPARE(g_Recipe.RatioNames(0, 0), (QStringList{"first", "second"}));
        QCOMPARE(RecipeGroupWords(0), (QList<quint16>{11, 12, 13, 21, 22, 23}));

        // the operator picks ratio 1 in the recipe selection box, then
        // gives the download command
        auto* select = ObjectAt<RecipeSelBox>(run.host->CurrentFrame(), RecipeSelectAt);
        QVERIFY(select);
        QCOMPARE(select->count(), 2);
        QCOMPARE(select->itemText(1), QString("second"));
        select->showPopup();
        QAbstractItemView* ratios = select->view();
        QTRY_VERIFY_WITH_TIMEOUT(ratios->isVisible(), 5000);
        QTest::mouseClick(ratios->viewport(), Qt::LeftButton, Qt::NoModifier,
                          ratios->visualRect(ratios->model()->index(1, 0)).center());
        QCOMPARE(SpcData::Read(SysReg::RecipeRatio), quint16(1));
        QTRY_COMPARE_WITH_TIMEOUT(int(g_Recipe.CurrentRatio()), 1, 5000);
        QCOMPARE(select->currentText(), QString("second"));
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 190, 1), QList<quint16>{77}, 10000);
        SpcData::Writer(SysReg::RecipeCommand, Recipe::CmdDownload);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 200, 3), (QList<quint16>{21, 22, 23}), 10000);

        // the device changes them; an upload brings them into ratio 1
        QVERIFY(run.device.Set(QStringLiteral("hr"), 200, {31, 32, 33}));
        QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(SysReg::RecipeCommand), quint16(0), 10000);
        SpcData::Writer(SysReg::RecipeCommand, Recipe::CmdUpload);
        QTRY_COMPARE_WITH_TIMEOUT(RecipeGroupWords(0), (QList<quint16>{11, 12, 13, 31, 32, 33}), 10000);
        QCOMPARE(g_Recipe.GetRecipeToTable(0, 3, 0, 5, 0).toInt(), 31);
        QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(SysReg::RecipeCommandState), quint16(0), 10000);

        // The device falls silent: an upload ends with nothing brought into
        // the ratio, and once the device answers again the ratio is still
        // the one it sent before.
        QVERIFY(run.device.Freeze(true));
        {
            auto thaw = qScopeGuard([&run] { run.device.Freeze(false); });
            SpcData::Writer(SysReg::RecipeCommand, Recipe::CmdUpload);
            QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(SysReg::RecipeCommandState), quint16(Recipe::CmdUpload), 5000);
            QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(SysReg::RecipeCommandState), quint16(0), 30000);
            QCOMPARE(RecipeGroupWords(0), (QList<quint16>{11, 12, 13, 31, 32, 33}));
        }
        // Once let go, the device answers what it was sent meanwhile, then
        // the panel's next requests. By the channel's own rules six answers
        // come within the request under way (every try of it waiting its
        // receive time-out), a pause before the link is made anew (should
        // it have been given up just then), and the delay before each
        // request; the machine adds what this thread (which counts the
        // answers), the device and the channel threads waited for a core.
        CoreWait cores;
        QList<int> watched { 0, cores.Watch(run.device.ProcessId()) };
        for (const qint64 thread : ChannelThreads())
            watched << cores.Watch(thread);
        const qint64 timeoutMs = SpcData::Read(SysReg::EthBlockGap + 1);
        const qint64 delayMs = SpcData::Read(SysReg::EthBlockGap + 2);
        const qint64 tries = SpcData::Read(SysReg::EthBlockGap + 3) + 1;
        const qint64 rulesMs = tries * timeoutMs + qint64(ComThread::ConnectRetryMs) + 6 * delayMs;
        const long answered = run.device.Requests();
        QElapsedTimer thawed;
        thawed.start();
        QStringList seen;   // ms after the thaw: answers since, the channel's status code
        qint64 slipMs = 0;
        long last = LONG_MIN;
        for (;;) {
            const long now = run.device.Requests();
            if (now != last)
                seen << QStringLiteral("%1:%2:%3")
                            .arg(thawed.elapsed())
                            .arg(now - answered)
                            .arg(SpcData::Read(SysReg::EthResult));
            last = now;
            if (now > answered + 5)
                break;
            // one waits for another's answer: their waits add up
            slipMs = 0;
            for (const int one : watched)
                slipMs += cores.MostWithinNs(one, int(rulesMs)) / 1'000'000;
            // Never less than the ten seconds this case always gave: the
            // cause of its one failure under load is not known, so the
            // measured bound may only widen the wait.
            if (thawed.elapsed() > qMax(rulesMs + slipMs, qint64(10000)))
                break;
            QTest::qWait(20);
        }
        QVERIFY2(last > answered + 5,
                 qPrintable(QStringLiteral("the panel's rules allow %1 ms, the machine held the test, the device and %2 channel "
                                               "threads %3 ms; ms:answers:status %4; %5")
                                .arg(rulesMs).arg(watched.size() - 2).arg(slipMs).arg(seen.join(' '), run.device.Log())));
        QCOMPARE(RecipeGroupWords(0), (QList<quint16>{11, 12, 13, 31, 32, 33}));
        QCOMPARE(int(g_Recipe.CurrentRatio()), 1);

        // frame 2's recipe table shows what the device held, a column a ratio
        QVERIFY(OnFrame<RecipeTable>(*run.host, 2));
        const QAbstractItemModel* values = run.host->CurrentFrame()->findChild<RecipeTable*>()->model();
        QCOMPARE(values->columnCount(), 3);
        QCOMPARE(values->headerData(2, Qt::Horizontal).toString(), QString("second"));
        QStringList shown;
        for (int row = 0; row < values->rowCount(); ++row)
            shown << values->index(row, 1).data().toString() + "/" + values->index(row, 2).data().toString();
        QCOMPARE(shown, (QStringList{"11/31", "12/32", "13/33"}));
    }

    // Frame 2's locus chart draws the slot of the second recipe's ratio on
    // the profile the device holds: 100 high and 200 wide first, then 89
    // and 279, one pixel per unit; never a scale of a profile the device
    // did not hold.
    void theLocusChartDrawsTheRecipeOnTheDevicesProfile()
    {
        FirstRun run;
        Start(run, {{"hr", 120, {100, 200}}});
        if (!run.host)
            return;
        QCOMPARE(g_Recipe.Groups().size(), 2);
        QCOMPARE(RecipeGroupWords(1), (QList<quint16>{30, 50, 20, 0}));
        auto* chart = OnFrame<LocusChart>(*run.host, 2);
        QVERIFY(chart);
        QCOMPARE(chart->geometry(), QRect(400, 320, 300, 150));
        // the axis is 89 pixels high and 279 wide; before the first poll
        // the profile reads 0 and nothing is scaled
        QTRY_VERIFY_WITH_TIMEOUT(chart->VerticalScale() > 0 && chart->HorizontalScale() > 0, 10000);
        QCOMPARE(chart->VerticalScale(), 0.89);
        QCOMPARE(chart->HorizontalScale(), 279.0 / 200);
        QCOMPARE(chart->SlotRects().first(), QRectF(20, 109 - 30 * 0.89, 50 * 279.0 / 200, 20 * 0.89));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 120, {89, 279}));
        QTRY_COMPARE_WITH_TIMEOUT(chart->SlotRects().first(), QRectF(20, 79, 50, 20), 10000);
        QCOMPARE(chart->VerticalScale(), 1.0);
    }

    // A recipe transfer asked for while the device cannot be reached ends
    // while it is away and is never made later: with the link down (the
    // device killed) nothing of a download goes out and an upload brings
    // nothing, and of a device that hangs (frozen) only the first item is
    // tried, the rest given up with it. Once the device is back, the next
    // transfer reaches it.
    void aTransferWhileTheDeviceIsAwayIsNotMadeLate_data()
    {
        QTest::addColumn<bool>("upload");
        QTest::addColumn<bool>("frozen");
        QTest::newRow("download, killed") << false << false;
        QTest::newRow("download, frozen") << false << true;
        QTest::newRow("upload, killed") << true << false;
    }
    void aTransferWhileTheDeviceIsAwayIsNotMadeLate()
    {
        QFETCH(bool, upload);
        QFETCH(bool, frozen);
        FirstRun run;
        Start(run, {{"hr", 200, {0, 0, 0}}});
        if (!run.host)
            return;
        const quint16 port = run.device.Port();
        const QList<quint16> kept{11, 12, 13, 21, 22, 23};
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        SpcData::Writer(SysReg::RecipeRatio, 1);
        QTRY_COMPARE_WITH_TIMEOUT(int(g_Recipe.CurrentRatio()), 1, 5000);
        if (frozen)
            QVERIFY(run.device.Freeze(true));
        else
            run.device.Stop();
        // the channel has seen the device go
        QTRY_VERIFY_WITH_TIMEOUT(SpcData::Read(SysReg::EthResult) != 0, 20000);
        const quint16 command = upload ? Recipe::CmdUpload : Recipe::CmdDownload;
        SpcData::Writer(SysReg::RecipeCommand, command);
        QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(SysReg::RecipeCommandState), command, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(SysReg::RecipeCommandState), quint16(0), 30000);
        if (frozen) {
            QVERIFY(run.device.Freeze(false));
        } else {
            QVERIFY2(run.device.StartTcpServer(port), qPrintable(run.device.Log()));
            QVERIFY(run.device.Set(QStringLiteral("hr"), 200, {0, 0, 0}));
        }
        const long answered = run.device.Requests();
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > answered + 5, 20000);
        const QList<quint16> written = run.device.WriteOrder(QStringLiteral("hr"));
        QVERIFY2(!written.contains(201) && !written.contains(202) && (frozen || !written.contains(200)),
                 qPrintable(run.device.Command(QStringLiteral("order hr"))));
        if (!frozen)
            QCOMPARE(run.device.Get(QStringLiteral("hr"), 200, 3), (QList<quint16>{0, 0, 0}));
        QCOMPARE(RecipeGroupWords(0), kept);

        if (upload) {
            QVERIFY(run.device.Set(QStringLiteral("hr"), 200, {31, 32, 33}));
            SpcData::Writer(SysReg::RecipeCommand, Recipe::CmdUpload);
            QTRY_COMPARE_WITH_TIMEOUT(RecipeGroupWords(0), (QList<quint16>{11, 12, 13, 31, 32, 33}), 10000);
        } else {
            SpcData::Writer(SysReg::RecipeCommand, Recipe::CmdDownload);
            QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 200, 3), (QList<quint16>{21, 22, 23}), 10000);
        }
    }

    // The operator edits the first project's recipe on the panel: the
    // button of frame 2 replaces the frame by the recipe editor, a value
    // typed on the keypad into ratio 1 is saved into Recipe.db, frame 2
    // comes back and shows it, and a download of ratio 1 writes it to
    // holding register 200 of the device.
    void aValueEditedOnThePanelReachesTheDevice()
    {
        FirstRun run;
        Start(run, {{"hr", 200, {0, 0, 0}}});
        if (!run.host)
            return;

        QVERIFY(OnFrame<RecipeTable>(*run.host, 2));
        Button* edit = ObjectAt(run.host->CurrentFrame(), EditRecipeAt);
        QVERIFY(edit);
        Touch(edit);
        QTRY_VERIFY_WITH_TIMEOUT(run.host->OpenRecipeEditor(), 5000);
        RecipeEditor* editor = run.host->OpenRecipeEditor();
        QVERIFY(!run.host->CurrentFrame());
        QTableWidget* table = editor->Table();
        // element 0 of ratio 1: row 1, column 2
        QTableWidgetItem* cell = table->item(1, 2);
        QVERIFY(cell);
        QCOMPARE(cell->text(), QString("21"));
        const QPoint at = table->visualItemRect(cell).center();
        Touch(table->viewport(), at);
        bool typed = false;
        QTimer waiting;
        connect(&waiting, &QTimer::timeout, &waiting, [&typed, &waiting] {
            auto* keypad = qobject_cast<NumberKey*>(QApplication::activeModalWidget());
            if (!keypad || !keypad->isVisible())
                return;
            waiting.stop();
            for (const char* key : {"5", "6", "Enter"})
                Touch(keypad->findChild<QAbstractButton*>(QStringLiteral("pushButton") + QLatin1String(key)));
            typed = true;
        });
        waiting.start(20);
        // the second touch on the cell opens the keypad, which runs until Enter
        Touch(table->viewport(), at);
        QVERIFY(typed);
        QCOMPARE(table->item(1, 2)->text(), QString("56"));
        QVERIFY(editor->HasUnsavedChanges());
        // the buttons take a touch only well after the keypad's last key
        QTest::qWait(200);
        Touch(editor->findChild<QWidget*>(QStringLiteral("save")));
        QTRY_VERIFY_WITH_TIMEOUT(!editor->HasUnsavedChanges(), 5000);
        RecipeStore store;
        QVERIFY(store.Open());
        QByteArray stored;
        QVERIFY(store.SelectData(0, stored));
        QCOMPARE(RecipeStore::BytesToWords(stored), (QList<quint16>{11, 12, 13, 56, 22, 23}));
        QTest::qWait(200);
        QPointer<RecipeEditor> open = editor;
        Touch(editor->findChild<QWidget*>(QStringLiteral("exit")));
        QTRY_VERIFY_WITH_TIMEOUT(run.host->CurrentFrame() && !open, 5000);
        QCOMPARE(g_WinControl.GetFrame(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(run.host->CurrentFrame()->findChild<RecipeTable*>(), 5000);
        const QAbstractItemModel* values = run.host->CurrentFrame()->findChild<RecipeTable*>()->model();
        QCOMPARE(values->index(0, 2).data().toString(), QString("56"));

        // ratio 1 downloaded: the device holds the edited value
        SpcData::Writer(SysReg::RecipeRatio, 1);
        QTRY_COMPARE_WITH_TIMEOUT(int(g_Recipe.CurrentRatio()), 1, 5000);
        SpcData::Writer(SysReg::RecipeCommand, Recipe::CmdDownload);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 200, 3), (QList<quint16>{56, 22, 23}), 10000);
    }
};

QTEST_MAIN(TestEndToEndHistory)
#include "tst_endtoend_history.moc"
