// The history-data table, the operation-log table and the current and
// history alarm tables: their registration,
// defaults, project records (round trip and the form before V106, built
// field by field), how a table follows its history-data group, the column
// layout (in a font of the fixtures whose every character is half an em
// wide), the editor drawing, the panel records per target version against
// golden bytes built from the record tables, and the build's refusal of a
// table whose group is gone.
#include "AddressCheck.h"
#include "HisdataSampleSet.h"
#include "LogVarTable.h"
#include "ObjectTypeRegistry.h"
#include "ObjectRecordProject.h"
#include "ObjectTextAccess.h"
#include "OutputRows.h"
#include "RecordFields.h"
#include "ShownState.h"
#include "StreamBytes.h"
#include "datatables/AlarmShowTable.h"
#include "datatables/AlarmTableRecord.h"
#include "datatables/ColumnFit.h"
#include "datatables/HistoryAlarmTable.h"
#include "datatables/HistoryDataTable.h"
#include "datatables/LogTable.h"

#include <QFontDatabase>
#include <QPainter>
#include <QtTest>

namespace {

const QString FixtureFamily = QStringLiteral("QN Fixture");

QFont FixtureFont(int px)
{
    QFont font(FixtureFamily);
    font.setPixelSize(px);
    return font;
}

// Three items: Temp, Press and Flow (温度, 压力, 流量 in the second language).
StcHisdataSample Group()
{
    StcHisdataSample group;
    group.name = "Oven";
    const QStringList first{"Temp", "Press", "Flow"};
    const QStringList second{"温度", "压力", "流量"};
    const qint8 fractions[] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
        StcHisdataItem item;
        item.names[0] = first.at(i);
        item.names[1] = second.at(i);
        item.fracDigits = fractions[i];
        item.scaling = i == 1;
        item.gain = i == 1 ? 0.5f : 1.0f;
        item.offset = i == 1 ? -3.0f : 0.0f;
        group.items << item;
    }
    return group;
}

template<typename T>
T* Placed(QGraphicsScene* scene, const QRectF& rect, const QPointF& at)
{
    auto* object = new T(rect);
    scene->addItem(object);
    object->setPos(at);
    return object;
}

// On frame 0 at (200.5, 100.25), 300 x 100: the panel rectangle (51, 50,
// 300, 100). Titles "Start time" / "Beginn" and "End" / "Ende" in the
// fixture font of 20 pixels (language 2: "黑体" 18), the second item
// hidden, both time columns, shown to user levels 1 and 3.
void SetHistoryTable(HistoryDataTable& t)
{
    t.columnTitleFont[0].font = FixtureFont(20);
    t.columnTitleFont[1].font = QFont("黑体");
    t.columnTitleFont[1].font.setPixelSize(18);
    t.timeDateColTitle[0] = "Start time";
    t.timeDateColTitle[1] = "Beginn";
    t.endTimeDateColTitle[0] = "End";
    t.endTimeDateColTitle[1] = "Ende";
    t.enShowEndTimeDateCol = true;
    t.endTimeShowFormat = "hh:mm:ss";
    t.endDateShowFormat = "yyyy/MM/dd";
    t.historyDataShow = {true, false, true};
    t.SetBrushColor(QColor(250, 250, 240));
    t.borderColor = QColor(1, 2, 3);
    t.historyDataFont.color = QColor(10, 20, 30);
    t.conditions.showGradeCtrl = {true, 0x05};
}

QByteArray HistoryGolden(int target)
{
    return StreamBytes([target](QDataStream& s) {
        s << qint8(0xAB) << qint8(9) << QRect(51, 50, 300, 100) << qint8(1) << qint8(0x05);
        s << qint16(0);
        if (target != 102)
            s << QList<qint8>{1, 0, 2} << QList<bool>{false, true, false} << QList<double>{1, 0.5, 1}
              << QList<double>{0, -3, 0};
        const bool withEnd = target >= 106;
        QVector<QStringList> titles{{"Start time", "Beginn"}};
        if (withEnd) {
            s << QList<qint16>{0, 1, 2, 3, 4};
            titles << QStringList{"End", "Ende"};
        } else {
            s << QList<qint16>{0, 1, 2, 3};
        }
        titles << QStringList{"Temp", "温度"} << QStringList{"Press", "压力"} << QStringList{"Flow", "流量"};
        s << titles << QString("hh:mm yy/MM/dd");
        if (withEnd) {
            // 10 pixels a character: the start title keeps its 120, the
            // three others share the 180 left
            s << QString("hh:mm:ss yyyy/MM/dd") << QList<qint16>{3} << QList<qint16>{120, 60, 60, 60} << qint16(19)
              << qint16(4);
        } else {
            // one width for all, the start time counting twice: 300 / 4
            s << QList<qint16>{2} << qint16(75) << qint16(20) << qint16(3);
        }
        s << true << false << QColor(250, 250, 240) << QColor(1, 2, 3) << QColor(175, 238, 238) << QColor(Qt::blue)
          << QColor(10, 20, 30) << QString("16") << QStringList{FixtureFamily, "\"黑体\""}
          << QStringList{"20", "18"};
    });
}

// On frame 0 at (300.5, 100.25), 400 x 180: the panel rectangle (101, 10,
// 400, 180); fixed widths 80, 80, 160; five rows of 30; titles in "Arial"
// 20 and "Times New Roman" 18 bold; shown by bit HW_Bit1.0.
void SetLogTable(LogTable& t)
{
    t.fixColumn = true;
    t.titleTextFont[0].font = QFont("Arial");
    t.titleTextFont[0].font.setPixelSize(20);
    t.titleTextFont[0].color = Qt::darkGreen;
    t.titleTextFont[1].font = QFont("Times New Roman");
    t.titleTextFont[1].font.setPixelSize(18);
    t.titleTextFont[1].font.setBold(true);
    t.titleTextFont[1].color = Qt::red;   // the panel takes the first colour
    t.timeColumn[1] = "Zeit";
    t.userColumn[1] = "Benutzer";
    t.contentColumn[1] = "Inhalt";
    t.fontColor = QColor(5, 6, 7);
    t.conditions.showBitCtrl.enable = true;
    t.conditions.showBitCtrl.address.regName = "HW_Bit";
    t.conditions.showBitCtrl.address.addrText = "1.0";
}

QByteArray LogGolden(int target)
{
    return StreamBytes([target](QDataStream& s) {
        s << qint8(0xAB) << qint8(16) << QRect(101, 10, 400, 180) << qint8(2);
        BitTriple(s, 1, 0);
        s << true;
        s << QColor(224, 224, 224);
        QFont first("Arial");
        first.setPixelSize(20);
        QFont second("Times New Roman");
        second.setPixelSize(18);
        second.setBold(true);
        s << QVector<QFont>{first, second};
        s << QVector<QStringList>{{"时间", "Zeit"}, {"用户", "Benutzer"}, {"操作内容", "Inhalt"}};
        QFont body(QStringLiteral("宋体"));
        body.setPixelSize(16);
        s << QVector<QFont>{body} << QVector<QColor>{QColor(5, 6, 7)};
        // from V107 on the content column reaches the right edge
        s << qint32(80) << qint32(80) << qint32(target >= 107 ? 240 : 160) << qint32(30);
        s << QColor(224, 224, 224) << QColor(Qt::black) << QColor(Qt::yellow) << QColor(Qt::darkGreen);
    });
}

// On frame 0 at (300.5, 110.25), 400 x 210: the panel rectangle (101, 5,
// 400, 210); fixed widths 80 and 160; six rows of 30; titles in "Arial" 20
// dark green and "Times New Roman" 18 bold, rows in "Arial" 16 and "Times
// New Roman" 14; shown to user levels 1 and 3.
void SetAlarmTable(AlarmShowTable& t)
{
    t.enFixedColumnWidth = true;
    t.borderColor = Qt::blue;
    t.columnTitleFont[0].font = QFont("Arial");
    t.columnTitleFont[0].font.setPixelSize(20);
    t.columnTitleFont[0].color = Qt::darkGreen;
    t.columnTitleFont[1].font = QFont("Times New Roman");
    t.columnTitleFont[1].font.setPixelSize(18);
    t.columnTitleFont[1].font.setBold(true);
    t.columnTitleFont[1].color = Qt::red;   // the panel takes the first colour
    t.alarmMsgFont[0].font = QFont("Arial");
    t.alarmMsgFont[0].font.setPixelSize(16);
    t.alarmMsgFont[1].font = QFont("Times New Roman");
    t.alarmMsgFont[1].font.setPixelSize(14);
    t.timeDateColumnTitle[1] = "Zeit/Datum";
    t.alarmMsgColumnTitle[1] = "Meldung";
    t.timeShowFormat = "hh:mm:ss";
    t.dateShowFormat = "yyyy/MM/dd";
    t.conditions.showGradeCtrl.enable = true;
    t.conditions.showGradeCtrl.userLevel = 0x05;
}

QFont Font(const QString& family, int px, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(px);
    font.setBold(bold);
    return font;
}

// On frame 0 at (300.5, 110.25), 500 x 210: the panel rectangle (51, 5,
// 500, 210); fixed widths 80, 70 and 160 with both time columns and the
// row numbers; titles in "Arial" 20 dark green and "Times New Roman" 18;
// rows in "Arial" 16 and "Times New Roman" 14; cleared rows grey,
// acknowledged ones dark cyan; shown while HW_Bit 1.0 is set.
void SetHistoryAlarmTable(HistoryAlarmTable& t)
{
    t.enFixedColumnWidth = true;
    t.enClearTimeDateColumn = true;
    t.enShowSeqNumberCol = true;
    t.clearTimeDateColumnWidth = 70;
    t.columnTitleFont[0].font = Font("Arial", 20);
    t.columnTitleFont[0].color = Qt::darkGreen;
    t.columnTitleFont[1].font = Font("Times New Roman", 18);
    t.alarmMsgFont[0].font = Font("Arial", 16);
    t.alarmMsgFont[1].font = Font("Times New Roman", 14);
    t.timeDateColumnTitle[1] = "Gekommen";
    t.clearTimeDateColumnTitle[1] = "Gegangen";
    t.alarmMsgColumnTitle[1] = "Meldung";
    t.clearTimeShowFormat = "hh:mm:ss";
    t.alarmClearColor = Qt::gray;
    t.confirmAlarmColor = Qt::darkCyan;
    t.conditions.showBitCtrl.enable = true;
    t.conditions.showBitCtrl.address.regName = "HW_Bit";
    t.conditions.showBitCtrl.address.addrText = "1.0";
}

QByteArray HistoryAlarmGolden(int target)
{
    return StreamBytes([target](QDataStream& s) {
        s << qint8(0xAB) << qint8(8) << QRect(51, 5, 500, 210) << qint8(2);
        BitTriple(s, 1, 0);
        s << true;
        s << true << QColor(224, 224, 224);
        if (target >= 105)
            s << QColor(Qt::gray) << QColor(Qt::darkCyan);
        s << QString("hh:mm yy/MM/dd") << QString("hh:mm:ss yy/MM/dd");
        s << QVector<QFont>{Font("Arial", 16), Font("Times New Roman", 14)};
        s << QVector<QFont>{Font("Arial", 20), Font("Times New Roman", 18)};
        s << QVector<QStringList>{{"时间日期", "Gekommen"}, {"消除报警时间日期", "Gegangen"}, {"历史报警消息", "Meldung"}};
        // from V107 on the message column reaches the right edge: 500 - (40 + 80 + 70 + 160) + 160
        s << qint32(80) << qint32(70) << qint32(target >= 107 ? 310 : 160) << qint32(30) << false << false << true;
        s << QString("#e0e0e0") << QString("#000000") << QString("#ffff00") << QString("#008000");
    });
}

QByteArray AlarmGolden(int target)
{
    return StreamBytes([target](QDataStream& s) {
        s << qint8(0xAB) << qint8(8) << QRect(101, 5, 400, 210) << qint8(1) << qint8(0x05);
        s << false << QColor(224, 224, 224) << QString("hh:mm:ss yyyy/MM/dd");
        s << QVector<QFont>{Font("Arial", 16), Font("Times New Roman", 14)};
        s << QVector<QFont>{Font("Arial", 20), Font("Times New Roman", 18, true)};
        s << QVector<QStringList>{{"时间日期", "Zeit/Datum"}, {"报警消息", "Meldung"}};
        // from V107 on the message column reaches the right edge
        s << qint32(80) << qint32(target >= 107 ? 320 : 160) << qint32(30) << false << false;
        s << QString("#e0e0e0") << QString("#0000ff") << QString("#ffff00") << QString("#008000");
    });
}

// A history alarm table as a project before V108 stores it: control number
// 3, one pixel size (18) for the rows of every language, the titles in
// "Arial" but the second language's in `secondTitle`.
QByteArray HistoryAlarmBeforeV108(const QString& secondTitle = QStringLiteral("Arial"))
{
    return StreamBytes([&](QDataStream& s) {
        s << 100.0 << 50.0 << 200.0 << 120.0 << qint16(3);
        s << QBrush(QColor(1, 2, 3)) << QColor(4, 5, 6) << true << true;
        WriteAddrFields(s, true, 0, 0, 2, "HW", "12");
        s << true << false << qint8(4);
        for (int lang = 0; lang < 6; ++lang)
            Style(s, lang == 1 ? secondTitle : QStringLiteral("Arial"), 20, false, Qt::blue, 0, 4);
        for (const char* prefix : {"R", "C", "M"}) {
            for (int lang = 0; lang < 6; ++lang)
                s << QString("%1%2").arg(prefix).arg(lang);
        }
        s << QBrush(Qt::green) << true << true << false << true << qint16(70) << qint16(75) << qint16(150);
        s << qint8(18);
        s << qint8(5) << QString("hh:mm:ss") << QString("yyyy/MM/dd") << QString("hh:mm") << QString("yy/MM/dd");
        s << false << qint8(1) << qint8(4) << QColor(Qt::gray) << QColor(Qt::cyan);
        Display(s, {});
        s << qint16(-21931);
    });
}

// The project language the tool bar shows, as the main window reports it.
class ShownLanguage : public ShownState
{
public:
    explicit ShownLanguage(int index)
        : m_Index(index)
    {
        ShownState::SetInstance(this);
    }
    ~ShownLanguage() override { ShownState::SetInstance(nullptr); }
    int LanguageIndex() override { return m_Index; }

private:
    int m_Index;
};

} // namespace

class TestDataTables : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

    QList<StcHisdataSample>& Groups() { return m_Project.root->hisdataSampleSet->groups; }

private Q_SLOTS:
    void initTestCase()
    {
        m_Project.Prepare();
        QVERIFY(QFontDatabase::addApplicationFont(TestSourceDir() + "/fixtures/fonts/QNFixture.ttf") >= 0);
        // every character half an em wide
        QCOMPARE(QFontMetrics(FixtureFont(20)).horizontalAdvance("Start time"), 100);
    }
    void cleanupTestCase() { m_Project.Finish(); }
    void init()
    {
        m_Project.Open();
        g_InstalledFonts << FixtureFamily;
    }
    void cleanup() { m_Project.Close(); }

    // ---- Registry and defaults ----

    void registration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<QStringList>("roles");
        QTest::newRow("history data") << 65581 << "HdTb" << "History Data Table" << "历史数据显示表" << true
                                      << QStringList{"-控制地址", "-显示-控制位"};
        QTest::newRow("operation log") << 65593 << "LgT" << "Operation Log" << "操作日志显示器" << false
                                       << QStringList{"-显示-控制位"};
        QTest::newRow("current alarms") << 65576 << "AmS" << "Alarm Table" << "报警显示表" << false
                                        << QStringList{"-显示-控制位"};
        QTest::newRow("history alarms") << 65577 << "HAmS" << "History Alarm Table" << "历史报警显示表" << false
                                        << QStringList{"-控制地址", "-显示-控制位"};
    }
    void registration()
    {
        QFETCH(int, type);
        QFETCH(QString, abbreviation);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QFETCH(bool, bound);
        QFETCH(QStringList, roles);
        const ObjectType* t = ObjectTypeRegistry::Find(type);
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->openPropertyDialog && t->fontTexts);
        QVERIFY(t->textAccess && t->textAccess->setDisplayedLang);
        QVERIFY(!t->picturePaths && !t->imageList);
        QCOMPARE(bool(t->dataBinding), bound);
        QCOMPARE(Utility::GetShapeName(type, 3), abbreviation + "0003");
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        for (const QString& lang : {"English", "Chinese"}) {
            g_CurLang = lang;
            QCOMPARE(shape->DisplayName(), lang == "English" ? english : chinese);
        }
        g_CurLang = "Chinese";
        QStringList seen;
        t->addressRoles(item.data(), 1, [&](bool, StcAddr*, const QString& role, int, const AddressUses&) { seen << role; });
        QCOMPARE(seen, roles);
    }

    void defaults()
    {
        const HistoryDataTable none(QRectF(0, 0, 10, 10));
        QVERIFY(none.historyDataShow.isEmpty());
        Groups() << Group();
        const HistoryDataTable table(QRectF(0, 0, 10, 10));
        QCOMPARE(table.historyDataShow, (QList<bool>{true, true, true}));
        QCOMPARE(table.historyDataName, (QStringList{"Temp", "Press", "Flow"}));
        QCOMPARE(table.timeDateColTitle[5], QString("开始时间"));
        QCOMPARE(table.endTimeDateColTitle[0], QString("结束时间"));
        QCOMPARE(table.columnTitleFont[3].color, QColor(Qt::blue));
        QCOMPARE(table.columnTitleBgColor, QBrush(QColor(175, 238, 238)));
        QCOMPARE(table.historyDataFont.font.pixelSize(), 16);
        QCOMPARE(table.GetBrush(), QBrush(Qt::white));
        const LogTable log(QRectF(0, 0, 10, 10));
        QCOMPARE(log.timeColumn[4], QString("时间"));
        QCOMPARE(log.contentColumn[0], QString("操作内容"));
        QCOMPARE(log.GetBrush(), QBrush(QColor(224, 224, 224)));
        QCOMPARE(log.titleBgColor, QBrush(Qt::yellow));
        g_CurLang = "English";
        const LogTable english(QRectF(0, 0, 10, 10));
        QCOMPARE(english.userColumn[2], QString("User"));
        const HistoryDataTable englishTable(QRectF(0, 0, 10, 10));
        QCOMPARE(englishTable.endTimeDateColTitle[2], QString("End Time"));
        g_CurLang = "Chinese";
    }

    // ---- Project records ----

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("history data") << 65581;
        QTest::newRow("operation log") << 65593;
        QTest::newRow("current alarms") << 65576;
        QTest::newRow("history alarms") << 65577;
    }
    void roundTrip()
    {
        QFETCH(int, type);
        Groups() << Group();
        QScopedPointer<QGraphicsItem> source(ObjectTypeRegistry::Create(type, QRectF(-20, -10, 40, 20)));
        source->setPos(123.25, 45.5);
        if (auto* history = dynamic_cast<HistoryDataTable*>(source.data())) {
            SetHistoryTable(*history);
            history->enCtrlAddr = true;
            history->ctrlAddr.regName = "HW";
            history->ctrlAddr.addrText = "50";
        } else if (auto* alarms = dynamic_cast<AlarmShowTable*>(source.data())) {
            SetAlarmTable(*alarms);
            alarms->timeSequence = true;
            alarms->enShowAllAlarmMsg = false;
            alarms->alarmMsgStartIndex = 2;
            alarms->alarmMsgEndIndex = 7;
        } else if (auto* history = dynamic_cast<HistoryAlarmTable*>(source.data())) {
            SetHistoryAlarmTable(*history);
            history->enCtrlAddr = true;
            history->ctrlAddr.regName = "HW";
            history->ctrlAddr.addrText = "50";
            history->enShowNumAlarmRepeat = true;
            history->timeSequence = true;
            history->alarmMsgEndIndex = 3;
        } else {
            SetLogTable(*static_cast<LogTable*>(source.data()));
        }
        CompareRoundTrip(source.data());
    }

    // A table stored by a project before V106 has neither end titles, nor
    // the end column's flag or formats; its languages are read as 0.
    void historyRecordBeforeV106_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("V105") << "V105";
        QTest::newRow("V106") << "V106";
    }
    void historyRecordBeforeV106()
    {
        QFETCH(QString, version);
        const bool end = version >= "V106";
        ScopedVersionTable table({{"V103T01", 40}, {"V105", 100}, {"V106", 120}, {"V110", 250}}, version);
        Groups() << Group();
        const QByteArray record = StreamBytes([&](QDataStream& s) {
            s << 100.0 << 50.0 << 200.0 << 80.0 << qint16(3);
            s << QColor(1, 2, 3) << QBrush(Qt::white) << false;
            WriteAddrFields(s, true, 0, 0, 2, "", "");
            s << qint8(1);
            for (int lang = 0; lang < 6; ++lang)
                Style(s, "Arial", 20, false, Qt::blue, 0, 4);
            for (int lang = 0; lang < 6; ++lang) {
                s << QString("S%1").arg(lang);
                if (end)
                    s << QString("E%1").arg(lang);
            }
            s << QBrush(QColor(175, 238, 238)) << true;
            if (end)
                s << true;
            s << false << QString("hh:mm:ss") << QString("yyyy/MM/dd");
            if (end)
                s << QString("hh:mm:ss") << QString("yyyy/MM/dd");
            Style(s, "Arial", 16, false, Qt::black, 0, 4);
            s << qint8(6) << true << qint8(90) << qint8(1) << qint32(0) << false;
            s << quint32(2) << true << false << QStringList{"old1", "old2"};
            Display(s, {});
            s << qint16(-21931);
        });
        int result = -1;
        bool atEnd = false;
        QScopedPointer<HistoryDataTable> t(Load<HistoryDataTable>(record, &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(int(t->columnTitleLang), 0);
        QCOMPARE(int(t->historyDataLang), 0);
        QCOMPARE(t->timeDateColTitle[2], QString("S2"));
        QCOMPARE(t->endTimeDateColTitle[2], end ? QString("E2") : QString("结束时间"));
        QCOMPARE(t->enShowEndTimeDateCol, end);
        QCOMPARE(t->endTimeShowFormat, end ? QString("hh:mm:ss") : QString("hh:mm"));
        QCOMPARE(t->endDateShowFormat, end ? QString("yyyy/MM/dd") : QString("yy/MM/dd"));
        QCOMPARE(t->timeShowFormat, QString("hh:mm:ss"));
        QCOMPARE(int(t->numVisibleRows), 6);
        QVERIFY(t->enFixedColumnWidth);
        QCOMPARE(int(t->fixedColumnWidth), 90);
        // the group's third item is added, shown, and the names follow the group
        QCOMPARE(t->historyDataShow, (QList<bool>{true, false, true}));
        QCOMPARE(t->historyDataName, (QStringList{"Temp", "Press", "Flow"}));
        QCOMPARE(t->conditions.showGradeCtrl.userLevel, quint8(0x05));
    }

    // A wrong end marker refuses the record; a lost title font is named
    // for its language.
    void loadOutcomes()
    {
        LogTable source(QRectF(-20, -10, 40, 20));
        for (StcTextStyle& style : source.titleTextFont)
            style.font.setFamily("Arial");
        source.titleTextFont[2].font.setFamily("NoSuchFamily");
        QByteArray bytes = StreamBytes([&](QDataStream& s) { source.SaveToStream(s); }).mid(4);
        int result = -1;
        bool atEnd = false;
        Utility::ClearMessages();
        QScopedPointer<LogTable> loaded(Load<LogTable>(bytes, &result, &atEnd));
        QCOMPARE(result, 0);
        const QStringList rows = OutputTexts();
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.first().contains("在语言3下丢失字体NoSuchFamily"), qPrintable(rows.first()));
        QCOMPARE(OutputRows().first().icon, LevelIcon(1));
        bytes[bytes.size() - 1] = 0;
        QScopedPointer<LogTable> damaged(Load<LogTable>(bytes, &result, &atEnd));
        QCOMPARE(result, 7);
    }

    // ---- Following the group ----

    void followingTheGroup()
    {
        Groups() << Group();
        HistoryDataTable table(QRectF(0, 0, 100, 100));
        table.historyDataShow = {false, true, true};
        const ObjectType* type = ObjectTypeRegistry::Find(HistoryDataTable::Type);
        QCOMPARE(type->dataBinding(&table).index, 0);
        // an edited group with one item less: the table's lists follow it
        StcHisdataSample edited = Group();
        edited.items.removeLast();
        edited.items[0].names[0] = "Hot";
        QVERIFY(!type->followDataSource(&table, {&edited, nullptr, false}));
        QCOMPARE(table.historyDataShow, (QList<bool>{false, true}));
        QCOMPARE(table.historyDataName, (QStringList{"Hot", "Press"}));
        // the project's first group: every item shown again
        QVERIFY(!type->followDataSource(&table, {&edited, nullptr, true}));
        QCOMPARE(table.historyDataShow, (QList<bool>{true, true}));
    }

    // A table saved over three items and loaded after its group lost one
    // keeps the third entry (the load never drops what it read), names
    // the others anew, and neither draws nor sends the lost item; a flag
    // count larger than the record holds reads to its end and refuses the
    // record.
    void loadingAfterTheGroupChanged()
    {
        Groups() << Group();
        HistoryDataTable saved(QRectF(-150, -50, 300, 100));
        saved.historyDataShow = {true, false, true};
        saved.historyDataName = QStringList{"t", "p", "f"};
        const QByteArray bytes = StreamBytes([&](QDataStream& s) { saved.SaveToStream(s); }).mid(4);
        Groups().first().items.removeLast();
        Groups().first().items[0].names[0] = "Heat";
        int result = -1;
        bool atEnd = false;
        QScopedPointer<HistoryDataTable> loaded(Load<HistoryDataTable>(bytes, &result, &atEnd));
        QCOMPARE(result, 0);
        QCOMPARE(loaded->historyDataShow, (QList<bool>{true, false, true}));
        QCOMPARE(loaded->historyDataName, (QStringList{"Heat", "Press", "f"}));
        QCOMPARE(loaded->ItemColumns().size(), 2);
        // the start column and the one item shown
        QCOMPARE(loaded->ColumnLayout().widths.size(), 2);

        // the flags' count (after the list, at its fixed place from the end:
        // names, display condition and end marker) made far too large
        QByteArray oversized = bytes;
        const QByteArray names = StreamBytes([&](QDataStream& s) { s << saved.historyDataName; });
        const QByteArray flags = StreamBytes([&](QDataStream& s) { s << saved.historyDataShow; });
        const int at = oversized.indexOf(flags + names);
        QVERIFY(at > 0);
        oversized.replace(at, 4, QByteArray("\x7f\xff\xff\xff", 4));
        QScopedPointer<HistoryDataTable> refused(Load<HistoryDataTable>(oversized, &result, &atEnd));
        QCOMPARE(result, 7);
    }

    // ---- Column layout ----

    void columnFit_data()
    {
        QTest::addColumn<QList<int>>("natural");
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("narrow ones share") << QList<int>{120, 60, 30} << 300.0 << QList<int>{120, 90, 90};
        QTest::newRow("equal share") << QList<int>{50, 50} << 300.0 << QList<int>{150, 150};
        QTest::newRow("too wide") << QList<int>{200, 200} << 300.0 << QList<int>{200, 200};
        QTest::newRow("equal widths keep their order") << QList<int>{40, 100, 40} << 200.0 << QList<int>{50, 100, 50};
        QTest::newRow("share truncated") << QList<int>{10, 10, 10} << 100.0 << QList<int>{33, 33, 33};
        QTest::newRow("no column") << QList<int>{} << 100.0 << QList<int>{};
    }
    void columnFit()
    {
        QFETCH(QList<int>, natural);
        QFETCH(double, width);
        QFETCH(QList<int>, widths);
        QCOMPARE(ColumnFit::Share(natural, width), widths);
    }

    void fixedColumns_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("room left") << 300.0 << QList<int>{80, 80, 140};
        QTest::newRow("too narrow") << 200.0 << QList<int>{80, 80, 80};
    }
    void fixedColumns()
    {
        QFETCH(double, width);
        QFETCH(QList<int>, widths);
        QCOMPARE(ColumnFit::Fixed(3, 80, width), widths);
    }

    // The layout from the titles in the fixture font: a time column 1.2
    // and an item 1.5 times its title; an empty time title takes the fixed
    // width; the row height is a row's share less half a pixel.
    void historyLayout_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("fitted") << 100.0 << "Start time" << 19 << QList<int>{120, 60, 60, 60};
        QTest::newRow("taller") << 104.0 << "Start time" << 20 << QList<int>{120, 60, 60, 60};
        QTest::newRow("empty start title") << 100.0 << "" << 19 << QList<int>{80, 73, 73, 73};
    }
    void historyLayout()
    {
        QFETCH(double, height);
        QFETCH(QString, start);
        QFETCH(int, rowHeight);
        QFETCH(QList<int>, widths);
        Groups() << Group();
        HistoryDataTable table(QRectF(0, 0, 300, height));
        SetHistoryTable(table);
        table.timeDateColTitle[0] = start;
        const HistoryDataTable::Layout layout = table.ColumnLayout();
        QCOMPARE(int(layout.rowHeight), rowHeight);
        QCOMPARE(layout.widths, widths);
    }

    // The drawing: background, title row and grid lines where the layout
    // puts them.
    void drawing()
    {
        LogTable log(QRectF(-60, -30, 120, 60));
        log.rowCount = 2;   // rows of 20
        for (QString* titles : {log.timeColumn, log.userColumn, log.contentColumn})
            titles[0].clear();
        const QImage image = PaintedOnBlue(&log);
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::yellow));          // the title row
        QCOMPARE(image.pixelColor(5, 30), QColor(224, 224, 224));      // a body row
        QCOMPARE(image.pixelColor(5, 40), QColor(200, 200, 200));      // the line between the rows
        QCOMPARE(image.pixelColor(30, 50), QColor(200, 200, 200));     // the line after the time column
        QCOMPARE(image.pixelColor(0, 50), QColor(Qt::black));          // the outline
    }


    // ---- Current alarm table ----

    void alarmTableDefaults()
    {
        const AlarmShowTable table(QRectF(0, 0, 10, 10));
        QCOMPARE(table.GetBrush(), QBrush(QColor(224, 224, 224)));
        QCOMPARE(table.columnTitleBgColor, QBrush(Qt::yellow));
        QCOMPARE(table.timeDateColumnTitle[5], QString("时间日期"));
        QCOMPARE(table.alarmMsgColumnTitle[0], QString("报警消息"));
        QCOMPARE(int(table.numVisibleAlarmRows), 6);
        QCOMPARE(int(table.alarmMsgColumnWidth), 160);
        g_CurLang = "English";
        const AlarmShowTable english(QRectF(0, 0, 10, 10));
        g_CurLang = "Chinese";
        QCOMPARE(english.timeDateColumnTitle[3], QString("Time/Date"));
        QCOMPARE(english.alarmMsgColumnTitle[3], QString("Alarm Message"));
    }

    // A project before V108 keeps one pixel size for the rows: every
    // language gets it in the panel's family. From V108 on the six row
    // styles are stored; a title font not installed is named once for its
    // language; a wrong end marker refuses the record.
    void alarmTableOlderRecords_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("marker");
        QTest::newRow("V107") << "V107" << true;
        QTest::newRow("V108") << "V108" << true;
        QTest::newRow("wrong end marker") << "V108" << false;
    }
    void alarmTableOlderRecords()
    {
        QFETCH(QString, version);
        QFETCH(bool, marker);
        const bool sixStyles = version >= "V108";
        ScopedVersionTable table({{"V103T01", 40}, {"V107", 140}, {"V108", 160}, {"V110", 250}}, version);
        const QByteArray record = StreamBytes([&](QDataStream& s) {
            s << 100.0 << 50.0 << 200.0 << 120.0 << qint16(3);
            s << QBrush(QColor(1, 2, 3)) << QColor(4, 5, 6) << true << qint8(2);
            for (int lang = 0; lang < 6; ++lang)
                Style(s, lang == 2 ? "NoSuchFamily" : "Arial", 20, false, Qt::blue, 0, 4);
            for (int lang = 0; lang < 6; ++lang)
                s << QString("T%1").arg(lang);
            for (int lang = 0; lang < 6; ++lang)
                s << QString("M%1").arg(lang);
            s << QBrush(Qt::green) << false << true << qint16(70) << qint16(150);
            if (sixStyles) {
                for (int lang = 0; lang < 6; ++lang)
                    Style(s, "Arial", qint8(10 + lang), false, Qt::black, 0, 4);
            } else {
                s << qint8(-56);   // 200 pixels, read as an unsigned byte
            }
            s << qint8(9) << QString("hh:mm:ss") << QString("yyyy/MM/dd") << false << qint8(1) << qint8(4);
            CtrlBit(s, {}, true, "3.2", true);
            Level(s, false, 0);
            s << qint16(marker ? -21931 : 0);
        });
        int result = -1;
        bool atEnd = false;
        // the panel's family, which the older rows take, is not installed here
        g_InstalledFonts.removeAll(Utility::GetFontSontiOrSimSun().family());
        Utility::ClearMessages();
        QScopedPointer<AlarmShowTable> t(Load<AlarmShowTable>(record, &result, &atEnd));
        if (!marker) {
            QCOMPARE(result, 7);
            return;
        }
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        const QStringList rows = OutputTexts();
        QCOMPARE(rows.size(), sixStyles ? 1 : 2);
        QVERIFY2(rows.first().contains("列标题在语言3下丢失字体NoSuchFamily"), qPrintable(rows.first()));
        if (!sixStyles)
            QVERIFY2(rows.last().contains("报警消息丢失字体" + Utility::GetFontSontiOrSimSun().family()),
                     qPrintable(rows.last()));
        for (const OutputRow& row : OutputRows())
            QCOMPARE(row.icon, LevelIcon(1));
        QCOMPARE(int(t->columnTitleLang), 0);
        QCOMPARE(t->timeDateColumnTitle[4], QString("T4"));
        QCOMPARE(t->alarmMsgColumnTitle[5], QString("M5"));
        QCOMPARE(t->columnTitleBgColor, QBrush(Qt::green));
        QVERIFY(!t->enShowTimeDateColumn && t->enFixedColumnWidth);
        QCOMPARE(int(t->alarmMsgColumnWidth), 150);
        for (int lang = 0; lang < 6; ++lang) {
            const QFont& font = t->alarmMsgFont[lang].font;
            QCOMPARE(font.pixelSize(), sixStyles ? 10 + lang : 200);
            QCOMPARE(font.family(), sixStyles ? QString("Arial") : Utility::GetFontSontiOrSimSun().family());
        }
        QCOMPARE(int(t->numVisibleAlarmRows), 9);
        QVERIFY(t->timeSequence && !t->enShowAllAlarmMsg);
        QCOMPARE(int(t->alarmMsgEndIndex), 4);
        QVERIFY(t->conditions.showBitCtrl.enable && t->conditions.showBitCtrl.activeState);
        QCOMPARE(t->conditions.showBitCtrl.address.addrText, QString("3.2"));
    }

    // The two widths as drawn and the message width the panel takes from
    // V107 on; the stored widths stay as set, also under a hidden column.
    void alarmTableWidths_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<bool>("timeShown");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("effective");
        QTest::newRow("quarters") << 400.0 << false << true << QList<int>{100, 300} << 300;
        QTest::newRow("quarters truncated") << 401.6 << false << true << QList<int>{100, 301} << 301;
        QTest::newRow("whole width without time") << 400.0 << false << false << QList<int>{0, 400} << 400;
        QTest::newRow("fixed, room left") << 400.0 << true << true << QList<int>{80, 160} << 320;
        QTest::newRow("fixed without time") << 400.0 << true << false << QList<int>{0, 160} << 400;
        QTest::newRow("fixed, too narrow") << 200.0 << true << true << QList<int>{80, 160} << 160;
    }
    void alarmTableWidths()
    {
        QFETCH(double, width);
        QFETCH(bool, fixed);
        QFETCH(bool, timeShown);
        QFETCH(QList<int>, widths);
        QFETCH(int, effective);
        AlarmShowTable table(QRectF(0, 0, width, 210));
        table.enFixedColumnWidth = fixed;
        table.enShowTimeDateColumn = timeShown;
        QCOMPARE(table.ColumnWidths(), widths);
        QCOMPARE(table.EffectiveMessageWidth(), effective);
        PaintedOnBlue(&table);
        QCOMPARE(int(table.timeDateColumnWidth), 80);
        QCOMPARE(int(table.alarmMsgColumnWidth), 160);
    }

    // The drawing: the title row, the rows and their lines, the column
    // line at a quarter of the width.
    void alarmTableDrawing()
    {
        AlarmShowTable table(QRectF(-60, -30, 120, 60));
        table.numVisibleAlarmRows = 2;   // rows of 20
        table.timeDateColumnTitle[0].clear();
        table.alarmMsgColumnTitle[0].clear();
        const QImage image = PaintedOnBlue(&table);
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::yellow));
        QCOMPARE(image.pixelColor(5, 30), QColor(224, 224, 224));
        QCOMPARE(image.pixelColor(5, 40), QColor(200, 200, 200));
        QCOMPARE(image.pixelColor(30, 50), QColor(200, 200, 200));
        QCOMPARE(image.pixelColor(0, 50), QColor(Qt::black));
        // without the time/date column no column line
        table.enShowTimeDateColumn = false;
        QCOMPARE(PaintedOnBlue(&table).pixelColor(30, 50), QColor(224, 224, 224));
    }

    void alarmTableRecords_data()
    {
        QTest::addColumn<int>("target");
        for (int target : {102, 105, 107, 109})
            QTest::newRow(qPrintable(QString("V%1").arg(target))) << target;
    }
    void alarmTableRecords()
    {
        QFETCH(int, target);
        const QString version = QString("V%1").arg(target);
        auto* table = Placed<AlarmShowTable>(m_Project.frame, QRectF(-200, -105, 400, 210), {300.5, 110.25});
        SetAlarmTable(*table);
        CompareGolden("datatables/alarmshowtable_" + version + ".bin", AlarmGolden(target), Compile(table, version));
    }

    // The defaults on a table 400 wide: quarters for every version, no
    // display condition, the time/date column shown.
    void alarmTableDefaultRecord()
    {
        auto* table = Placed<AlarmShowTable>(m_Project.frame, QRectF(-200, -102.5, 400, 205), {200, 102.5});
        const QByteArray written = Compile(table, "V109");
        const QByteArray golden = StreamBytes([](QDataStream& s) {
            s << qint8(0xAB) << qint8(8) << QRect(0, 0, 400, 205) << qint8(0);
            s << false << QColor(224, 224, 224) << QString("hh:mm yy/MM/dd");
            const QFont font = Utility::SetFontSimSun16ToSonti16(StcTextStyle().font);
            s << QVector<QFont>{font, font} << QVector<QFont>{font, font};
            s << QVector<QStringList>{{"时间日期", "时间日期"}, {"报警消息", "报警消息"}};
            s << qint32(100) << qint32(300) << qint32(29) << false << false;
            s << QString("#e0e0e0") << QString("#000000") << QString("#ffff00") << QString("#000000");
        });
        QVERIFY2(written == golden, qPrintable(FirstDifference(written, golden)));
    }


    // A project opened from a version before V108 gives the panel one row
    // font, in the panel's family at the size of the first language's;
    // the titles keep one font per language.
    void alarmTablesOfOldProjects_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("rowFonts");
        for (int type : {int(AlarmShowTable::Type), int(HistoryAlarmTable::Type)}) {
            const QString name = type == AlarmShowTable::Type ? "alarm table" : "history alarm table";
            QTest::newRow(qPrintable(name + ", new project")) << type << "" << 2;
            QTest::newRow(qPrintable(name + ", from V108")) << type << "V108" << 2;
            QTest::newRow(qPrintable(name + ", from V107")) << type << "V107" << 1;
        }
    }
    void alarmTablesOfOldProjects()
    {
        QFETCH(int, type);
        QFETCH(QString, opened);
        QFETCH(int, rowFonts);
        ScopedVersionTable versions({{"V107", 140}, {"V108", 160}, {"V110", 250}}, "V110");
        m_Project.root->openedVersion = opened;
        QGraphicsItem* table = type == AlarmShowTable::Type
                                   ? static_cast<QGraphicsItem*>(Placed<AlarmShowTable>(
                                         m_Project.frame, QRectF(-200, -102.5, 400, 205), {200, 102.5}))
                                   : Placed<HistoryAlarmTable>(m_Project.frame, QRectF(-200, -102.5, 400, 205),
                                                               {200, 102.5});
        StcTextStyle (&rows)[AlarmTableRecord::LangCount] = type == AlarmShowTable::Type
                                              ? static_cast<AlarmShowTable*>(table)->alarmMsgFont
                                              : static_cast<HistoryAlarmTable*>(table)->alarmMsgFont;
        rows[0].font = Font("Arial", 22);
        rows[1].font = Font("Times New Roman", 14);
        const QByteArray written = Compile(table, "V109");
        QFont one(Utility::GetFontSontiOrSimSun().family());
        one.setPixelSize(22);
        const QFont title = Utility::SetFontSimSun16ToSonti16(StcTextStyle().font);
        QVector<QFont> fonts;
        if (rowFonts == 1)
            fonts << Utility::SetFontSimSun16ToSonti16(one);
        else
            fonts << Utility::SetFontSimSun16ToSonti16(rows[0].font) << Utility::SetFontSimSun16ToSonti16(rows[1].font);
        const QByteArray expected = StreamBytes([&](QDataStream& s) { s << fonts << QVector<QFont>{title, title}; });
        QVERIFY2(written.contains(expected), qPrintable(opened));
    }

    // ---- History alarm table ----

    // A record of a project before V108 holds one pixel size for the rows:
    // every language takes it in the panel's family.
    void historyAlarmOlderRecord()
    {
        ScopedVersionTable table({{"V103T01", 40}, {"V107", 140}, {"V108", 160}, {"V110", 250}}, "V107");
        const QByteArray record = HistoryAlarmBeforeV108();
        int result = -1;
        bool atEnd = false;
        QScopedPointer<HistoryAlarmTable> t(Load<HistoryAlarmTable>(record, &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(int(t->columnTitleLang), 0);
        QVERIFY(t->timeSequence && t->enCtrlAddr && t->enShowNumAlarmRepeat && !t->enShowAlarmTotalTime);
        QCOMPARE(t->ctrlAddr.addrText, QString("12"));
        QCOMPARE(t->clearTimeDateColumnTitle[5], QString("C5"));
        QCOMPARE(t->alarmMsgColumnTitle[0], QString("M0"));
        QVERIFY(t->enClearTimeDateColumn && !t->enShowSeqNumberCol && t->enFixedColumnWidth);
        QCOMPARE(int(t->clearTimeDateColumnWidth), 75);
        for (const StcTextStyle& style : t->alarmMsgFont)
            QCOMPARE(style.font.pixelSize(), 18);
        QCOMPARE(t->alarmMsgFont[3].font.family(), Utility::GetFontSontiOrSimSun().family());
        QCOMPARE(int(t->numVisibleAlarmRows), 5);
        QCOMPARE(t->clearTimeShowFormat, QString("hh:mm"));
        QCOMPARE(t->confirmAlarmColor, QColor(Qt::cyan));
    }

    // A new table, as the drawing tool makes it: the raise time and the
    // message only, six rows, the two formats, cleared rows green and
    // acknowledged ones blue, the control register a word of the panel's
    // own memory, the titles of the interface language, and the language
    // the tool bar shows.
    void historyAlarmDefaults()
    {
        const ShownLanguage shown(2);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(HistoryAlarmTable::Type, QRectF(0, 0, 400, 210)));
        const auto& t = *static_cast<HistoryAlarmTable*>(item.data());
        QCOMPARE(t.GetBrush(), QBrush(QColor(224, 224, 224)));
        QCOMPARE(t.borderColor, QColor(Qt::black));
        QCOMPARE(t.columnTitleBgColor, QBrush(Qt::yellow));
        QVERIFY(t.enShowTimeDateColumn && !t.enClearTimeDateColumn && !t.enShowSeqNumberCol && !t.enFixedColumnWidth);
        QCOMPARE(t.ColumnWidths(), (QList<int>{0, 100, 0, 300}));
        QCOMPARE(int(t.numVisibleAlarmRows), 6);
        QCOMPARE(t.timeShowFormat + " " + t.dateShowFormat, QString("hh:mm yy/MM/dd"));
        QCOMPARE(t.clearTimeShowFormat + " " + t.clearDateShowFormat, QString("hh:mm yy/MM/dd"));
        QCOMPARE(t.alarmClearColor, QColor(Qt::green));
        QCOMPARE(t.confirmAlarmColor, QColor(Qt::blue));
        QCOMPARE((QList<int>{t.timeDateColumnWidth, t.clearTimeDateColumnWidth, t.alarmMsgColumnWidth}),
                 (QList<int>{80, 80, 160}));
        QVERIFY(t.enShowAllAlarmMsg && !t.enCtrlAddr && !t.timeSequence);
        QVERIFY(t.ctrlAddr.wordFlag && t.ctrlAddr.addrText.isEmpty() && t.ctrlAddr.regName.isEmpty());
        QCOMPARE(int(t.ctrlAddr.connection), 0);
        QCOMPARE(int(t.ctrlAddr.station), 2);
        QCOMPARE(int(t.columnTitleLang), 2);
        for (int lang = 0; lang < 6; ++lang) {
            QCOMPARE(t.timeDateColumnTitle[lang], QString("时间日期"));
            QCOMPARE(t.clearTimeDateColumnTitle[lang], QString("消除报警时间日期"));
            QCOMPARE(t.alarmMsgColumnTitle[lang], QString("历史报警消息"));
        }
        g_CurLang = "English";
        const HistoryAlarmTable english(QRectF(0, 0, 10, 10));
        g_CurLang = "Chinese";
        QCOMPARE(english.timeDateColumnTitle[5], QString("Time/Date"));
        QCOMPARE(english.clearTimeDateColumnTitle[0], QString("Clear Alarm Time/Date"));
        QCOMPARE(english.alarmMsgColumnTitle[3], QString("History Alarm Message"));
    }

    // A lost font is named per style that lost it, in a row with the icon,
    // with the number the file gives the table, in the interface language
    // (none in any other); the table itself takes the smallest number its
    // type leaves free. A project before V108 names its one row font once,
    // with no language.
    void historyAlarmLostFonts_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<bool>("older");
        QTest::addColumn<QStringList>("warnings");
        const QString titleZh = "编号为HAmS0003 的历史报警显示表控件的列标题在语言2下丢失字体Gone，下载后触摸屏可能无法"
                                "显示字体,请重新设置该控件的字体!";
        QTest::newRow("V108, Chinese")
            << "Chinese" << false
            << QStringList{titleZh, "编号为HAmS0003 的历史报警显示表控件的报警消息在语言4下丢失字体Lost，下载后触摸屏"
                                    "可能无法显示字体,请重新设置该控件的字体!"};
        QTest::newRow("V108, English")
            << "English" << false
            << QStringList{"The column header of the Historical Alarm Table numbered HAmS0003 loses the font Gone in "
                           "language 2. The touch screen may not be able to display the font after downloading, "
                           "please reset the font of the control!",
                           "The alarm message of the Historical Alarm Table numbered HAmS0003 loses the font Lost in "
                           "language 4. The touch screen may not be able to display the font after downloading, "
                           "please reset the font of the control!"};
        QTest::newRow("V108, another language") << "Japanese" << false << QStringList{};
        QTest::newRow("V107, Chinese")
            << "Chinese" << true
            << QStringList{titleZh, "编号为HAmS0003 的历史报警显示表控件的报警消息丢失字体宋体，下载后触摸屏可能无法显示"
                                    "字体,请重新设置该控件的字体!"};
        QTest::newRow("V107, English")
            << "English" << true
            << QStringList{"The column header of the Historical Alarm Table numbered HAmS0003 loses the font Gone in "
                           "language 2. The touch screen may not be able to display the font after downloading, "
                           "please reset the font of the control!",
                           "The alarm message of the Historical Alarm Table numbered HAmS0003 loses the font 宋体 The "
                           "touch screen may not be able to display the font after downloading, please reset the "
                           "font of the control!"};
        QTest::newRow("V107, another language") << "Japanese" << true << QStringList{};
    }
    void historyAlarmLostFonts()
    {
        QFETCH(QString, ui);
        QFETCH(bool, older);
        QFETCH(QStringList, warnings);
        for (int number : {0, 1, 3}) {
            auto* held = Placed<HistoryAlarmTable>(m_Project.frame, QRectF(0, 0, 40, 20), {0, 0});
            held->SetControlNo(qint16(number));
            m_Project.root->editForm->AddToControlList(held);
        }
        QByteArray record;
        if (older) {
            record = HistoryAlarmBeforeV108("Gone");
        } else {
            HistoryAlarmTable source(QRectF(-20, -10, 40, 20));
            source.SetControlNo(3);
            for (int lang = 0; lang < 6; ++lang) {
                source.columnTitleFont[lang].font.setFamily(lang == 1 ? "Gone" : "Arial");
                source.alarmMsgFont[lang].font.setFamily(lang == 3 ? "Lost" : "Arial");
            }
            record = StreamBytes([&](QDataStream& s) { source.SaveToStream(s); }).mid(4);
        }
        ScopedVersionTable versions({{"V107", 140}, {"V108", 160}, {"V110", 250}}, older ? "V107" : "V110");
        g_CurLang = ui;
        Utility::ClearMessages();
        int result = -1;
        bool atEnd = false;
        QScopedPointer<HistoryAlarmTable> t(Load<HistoryAlarmTable>(record, &result, &atEnd));
        g_CurLang = "Chinese";
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(OutputTexts(), warnings);
        // each row with the icon
        for (const OutputRow& row : OutputRows())
            QCOMPARE(row.icon, LevelIcon(1));
        QCOMPARE(int(t->GetControlNo()), 2);
        // the loaded table keeps the families it was given
        QCOMPARE(t->columnTitleFont[1].font.family(), QString("Gone"));
        if (!older)
            QCOMPARE(t->alarmMsgFont[3].font.family(), QString("Lost"));
    }

    // A copy numbered 1 takes the smallest free number, one numbered n the
    // highest held + n - 1, any other 0; copying the properties into
    // another table leaves that table's number and place alone.
    void historyAlarmCopies()
    {
        HistoryAlarmTable* source = nullptr;
        for (int number : {0, 1, 3}) {
            source = Placed<HistoryAlarmTable>(m_Project.frame, QRectF(-50, -20, 100, 40), {60, 30});
            source->SetControlNo(qint16(number));
            m_Project.root->editForm->AddToControlList(source);
        }
        SetHistoryAlarmTable(*source);
        source->enCtrlAddr = true;
        source->ctrlAddr.addrText = "50";
        const QByteArray record = Compile(source, "V109");
        for (int numbering : {1, 5, 0}) {
            QScopedPointer<QGraphicsItem> copy(source->Duplicate(numbering));
            auto* table = static_cast<HistoryAlarmTable*>(copy.data());
            QCOMPARE(int(table->GetControlNo()), numbering == 1 ? 2 : numbering == 5 ? 7 : 0);
            QCOMPARE(table->pos(), source->pos());
            m_Project.frame->addItem(table);
            QCOMPARE(Compile(table, "V109"), record);
            QCOMPARE(table->ctrlAddr.addrText, QString("50"));
            m_Project.frame->removeItem(table);
        }
        auto* target = Placed<HistoryAlarmTable>(m_Project.frame, QRectF(-10, -5, 20, 10), {15, 16});
        target->SetControlNo(9);
        ObjectTypeRegistry::Find(HistoryAlarmTable::Type)->copyFrom(target, source);
        QCOMPARE(int(target->GetControlNo()), 9);
        QCOMPARE(target->pos(), QPointF(15, 16));
        QCOMPARE(target->GetLocalRect(), QRectF(-10, -5, 20, 10));
        QCOMPARE(target->clearTimeShowFormat, QString("hh:mm:ss"));
        QCOMPARE(target->confirmAlarmColor, QColor(Qt::darkCyan));
        QVERIFY(target->enCtrlAddr && target->enShowSeqNumberCol);
    }

    // The four widths as drawn (row numbers, raise, clear, message) and the
    // message width of V107 on; painting keeps the stored widths.
    void historyAlarmWidths_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("effective");
        QTest::newRow("default shares") << false << false << false << QList<int>{0, 100, 0, 300} << 300;
        QTest::newRow("every column") << false << true << true << QList<int>{50, 100, 100, 150} << 150;
        QTest::newRow("fixed, room left") << true << false << true << QList<int>{0, 80, 80, 160} << 240;
        QTest::newRow("fixed with numbers") << true << true << true << QList<int>{40, 80, 80, 160} << 200;
    }
    void historyAlarmWidths()
    {
        QFETCH(bool, fixed);
        QFETCH(bool, numbers);
        QFETCH(bool, clear);
        QFETCH(QList<int>, widths);
        QFETCH(int, effective);
        HistoryAlarmTable table(QRectF(0, 0, 400, 210));
        table.enFixedColumnWidth = fixed;
        table.enShowSeqNumberCol = numbers;
        table.enClearTimeDateColumn = clear;
        QCOMPARE(table.ColumnWidths(), widths);
        QCOMPARE(table.EffectiveMessageWidth(), effective);
        PaintedOnBlue(&table);
        QCOMPARE(int(table.clearTimeDateColumnWidth), 80);
        QCOMPARE(int(table.alarmMsgColumnWidth), 160);
    }

    void historyAlarmDrawing()
    {
        HistoryAlarmTable table(QRectF(-60, -30, 120, 60));
        table.numVisibleAlarmRows = 2;
        table.timeDateColumnTitle[0].clear();
        table.alarmMsgColumnTitle[0].clear();
        const QImage image = PaintedOnBlue(&table);
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::yellow));
        QCOMPARE(image.pixelColor(5, 30), QColor(224, 224, 224));
        QCOMPARE(image.pixelColor(5, 40), QColor(200, 200, 200));
        QCOMPARE(image.pixelColor(30, 50), QColor(200, 200, 200));
    }

    void historyAlarmRecords_data()
    {
        QTest::addColumn<int>("target");
        for (int target : {102, 105, 107, 109})
            QTest::newRow(qPrintable(QString("V%1").arg(target))) << target;
    }
    void historyAlarmRecords()
    {
        QFETCH(int, target);
        const QString version = QString("V%1").arg(target);
        auto* table = Placed<HistoryAlarmTable>(m_Project.frame, QRectF(-250, -105, 500, 210), {300.5, 110.25});
        SetHistoryAlarmTable(*table);
        CompareGolden("datatables/historyalarmtable_" + version + ".bin", HistoryAlarmGolden(target),
                      Compile(table, version));
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("target");
        for (int target : {102, 105, 107, 109}) {
            QTest::newRow(qPrintable(QString("history data V%1").arg(target))) << 65581 << target;
            QTest::newRow(qPrintable(QString("operation log V%1").arg(target))) << 65593 << target;
        }
    }
    void panelRecords()
    {
        QFETCH(int, type);
        QFETCH(int, target);
        const QString version = QString("V%1").arg(target);
        Groups() << Group();
        if (type == HistoryDataTable::Type) {
            auto* table = Placed<HistoryDataTable>(m_Project.frame, QRectF(-150, -50, 300, 100), {200.5, 100.25});
            SetHistoryTable(*table);
            CompareGolden("datatables/historydatatable_" + version + ".bin", HistoryGolden(target),
                          Compile(table, version));
        } else {
            auto* log = Placed<LogTable>(m_Project.frame, QRectF(-200, -90, 400, 180), {300.5, 100.25});
            SetLogTable(*log);
            const QByteArray written = Compile(log, version);
            if (target < 105)
                QVERIFY(written.isEmpty());
            else
                CompareGolden("datatables/logtable_" + version + ".bin", LogGolden(target), written);
        }
    }

    // Widths of a table that does not fix them, and a narrow one that does.
    void logWidths()
    {
        LogTable log(QRectF(0, 0, 401.6, 180));
        log.rowCount = 7;
        QCOMPARE(log.ColumnWidths(true), (QList<int>{100, 100, 200}));
        log.fixColumn = true;
        QCOMPARE(log.ColumnWidths(true), (QList<int>{80, 80, 241}));
        LogTable narrow(QRectF(0, 0, 300, 180));
        narrow.fixColumn = true;
        QCOMPARE(narrow.ColumnWidths(true), (QList<int>{80, 80, 160}));
    }

    // A table over a group that is gone writes nothing, and the build stops
    // before it, naming the table.
    void missingGroup()
    {
        auto* table = Placed<HistoryDataTable>(m_Project.frame, QRectF(-50, -50, 100, 100), {100, 100});
        table->hisdataIndex = 2;
        table->SetControlNo(4);
        QVERIFY(Compile(table, "V109").isEmpty());
        Utility::ClearMessages();
        QCOMPARE(AddressCheck::CheckDataBindings(*m_Project.root), 27);
        const QStringList rows = OutputTexts();
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.first().contains("历史数据显示表0004") && rows.first().contains("历史数据组02不存在"),
                 qPrintable(rows.first()));
        Groups() << Group() << Group() << Group();
        QCOMPARE(AddressCheck::CheckDataBindings(*m_Project.root), 0);
    }
};

QTEST_MAIN(TestDataTables)
#include "tst_datatables.moc"
