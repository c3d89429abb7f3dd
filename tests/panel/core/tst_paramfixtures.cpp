// The panel's readers of its parameter files on the files the editor's
// writers make (tests/fixtures/panel/params, kept equal to the writers'
// V109 files by the editor's test tst_paramfiles): every section is read to
// its end byte and holds what the editor's project said; the writers'
// Parameter files for older panels and damaged files are refused.
#include "AlarmEvent.h"
#include "BakWidget.h"
#include "BarsBuff.h"
#include "DataSave.h"
#include "GraphBuff.h"
#include "ClockCon.h"
#include "HsDataSpl.h"
#include "ImageAnswers.h"
#include "LocalRegisters.h"
#include "LogVarEvent.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "ParamFile.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "UserRight.h"
#include "WinControl.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// Reads the fixture `name` with `read`; false when it cannot be opened.
bool ReadFixture(const QString& name, const std::function<bool(QDataStream&)>& read)
{
    QFile file(PanelFixtures::Path("params/" + name));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&file);
    PanelFormat::Pin(stream);
    return read(stream) && stream.atEnd();
}

// Every section of a Parameter file, one reader after the other, to its
// end byte.
bool ReadEverySection(QDataStream& s)
{
    g_DataSave.Init(s);
    const bool users = g_UserRight.Init(s);
    const bool screens = g_WinControl.Init(s);
    g_PublicFnc.Init(s);
    g_GraphBuff.Clear();
    return users && screens && g_GraphBuff.Init(s, GraphBuff::RealTimeCurve) && g_GraphBuff.Init(s, GraphBuff::XYTrend)
        && g_BarsBuff.Init(s) && ParamFile::ReadEnd(s);
}

// The whole Parameter file read as the start-up reads it, on a first start.
bool StartUpReads(const QByteArray& bytes)
{
    QTemporaryDir root;
    PanelPaths::Use(root.path());
    AllocComWord(0x200);
    QDataStream stream(bytes);
    PanelFormat::Pin(stream);
    return BakWidget::ReadParameterSections(stream);
}

QByteArray WithCount(QByteArray file, int at, qint32 count)
{
    return file.replace(at, 4, PanelFiles::Bytes([count](QDataStream& s) { s << count; }));
}

} // namespace

class TestParamFixtures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every section of the editor's file, field after field, as the panel
    // uses it: the project of tst_paramfiles' SetUpParameterProject with
    // the chart buffers of its AddChartBuffers.
    void parameterSectionBySection()
    {
        // a first start: no retained parameters stand in for the file's
        QTemporaryDir root;
        QVERIFY(root.isValid());
        PanelPaths::Use(root.path());
        AllocComWord(0x200);
        QVERIFY(ReadFixture("Parameter", ReadEverySection));

        // system words: saver minutes, sounds, then COM1 (port code, baud
        // index, parity, stop and data bits, gap, time-out, delay, retries,
        // station), COM2 and the Ethernet link
        const QList<QPair<quint16, quint16>> words = {
            {64010, 7}, {64011, 0}, {64012, 1}, {64022, 0}, {64023, 0}, {64024, 0},
            {64311, 1}, {64301, 7}, {64302, 1}, {64303, 1}, {64304, 1}, {64305, 12}, {64306, 300}, {64307, 7},
            {64308, 4}, {64309, 9},
            {64361, 3}, {64351, 3}, {64352, 2}, {64353, 0}, {64354, 0}, {64355, 5}, {64356, 250}, {64357, 3},
            {64358, 2}, {64359, 1},
            {64401, 20}, {64402, 1000}, {64403, 10}, {64404, 5}};
        for (const auto& word : words)
            QVERIFY2(SpcData::Read(word.first) == word.second, qPrintable(QString::number(word.first)));

        // users: the first and the third, the third logged in at start
        const QList<StcUser>& users = g_UserRight.Users();
        QCOMPARE(users.size(), 8);
        for (int i = 0; i < users.size(); ++i) {
            const StcUser& user = users.at(i);
            const StcUser expected = i == 0 ? StcUser{true, 0x05, "op", "1"}
                                     : i == 2 ? StcUser{true, 0xFF, "boss", "22"}
                                              : StcUser{false, 0, QString(), QString()};
            QCOMPARE(QVariantList({user.enabled, user.rights, user.name, user.password}),
                     QVariantList({expected.enabled, expected.rights, expected.name, expected.password}));
        }
        QCOMPARE(int(g_UserRight.CurrentUser()), 3);
        QCOMPARE(g_UserRight.GetCurUserName(), QString("boss"));
        // the highest-authority password logs in any user
        g_UserRight.EnterPassword("999");
        QVERIFY(g_UserRight.CheckPassword(0));
        QCOMPARE(int(g_UserRight.CurrentUser()), 1);
        // the device picks the user through PLC image word 0x123, and the
        // panel shows it in HW200
        ImageAnswers::Deliver(0x123, {3});
        g_UserRight.ParRefresh();
        QCOMPARE(int(g_UserRight.CurrentUser()), 3);
        QCOMPARE(ReadLocalWord(200), quint16(3));

        // screens: three frames from frame 1, two pop-up windows, one system
        // window
        QCOMPARE(g_WinControl.GetMaxFrame(), 3);
        QCOMPARE(g_WinControl.GetMaxDialog(), 2);
        QCOMPARE(g_WinControl.GetMaxSysDialog(), 1);
        QCOMPARE(g_WinControl.GetFrame(), 1);
        SetLocalWord(300, 0xFFFF);
        SetLocalWord(301, 0xFFFF);
        g_WinControl.FrameRefresh();
        // the frame shown in HW201; HW302.3, off at start, is the bit
        // switch's trigger and is reset on
        QCOMPARE(ReadLocalWord(201), quint16(1));
        QVERIFY(ReadLocalWord(302) & 0x8);
        // HW300 opens pop-up window 1 and is reset; HW301 switches frames
        SetLocalWord(300, 1);
        g_WinControl.FrameRefresh();
        QCOMPARE(g_WinControl.DialogRefresh(), quint64(1) << 1);
        g_WinControl.FrameRefresh();
        QCOMPARE(ReadLocalWord(300), quint16(0xFFFF));
        SetLocalWord(301, 2);
        QVERIFY(g_WinControl.FrameRefresh());
        QCOMPARE(g_WinControl.GetFrame(), 2);
        QCOMPARE(ReadLocalWord(201), quint16(2));

        // panel settings
        QVERIFY(g_PublicFnc.Ishorizontal());
        QCOMPARE(g_PublicFnc.GetLanguage(), quint8(1));
        QCOMPARE(SpcData::Read(SysReg::ProjectLanguage), quint16(1));
        QCOMPARE(PublicFnc::GetSysLanguage(), QString("English"));
        // the language index goes to HW202; the flicker phase turns every
        // fifth 100 ms step (a period of 4)
        QList<bool> phases;
        for (int i = 0; i < 10; ++i) {
            g_PublicFnc.Refresh100ms();
            phases << g_PublicFnc.GetFlick();
        }
        QCOMPARE(ReadLocalWord(202), quint16(1));
        QCOMPARE(phases, (QList<bool>{true, true, true, true, false, false, false, false, false, true}));
        const ClockCon* clock = g_PublicFnc.Clock();
        QVERIFY(clock);
        QVERIFY(!clock->ReadsFromPlc());
        QVERIFY(clock->Triggered());
        QCOMPARE(clock->Interval(), quint8(30));
        QCOMPARE(clock->TimeRegister().address, quint16(400));
        QCOMPARE(clock->TriggerBit().address, quint16(401));
        QVERIFY(g_PublicFnc.UsFAlarm());
        QCOMPARE(g_PublicFnc.GetAFColor(), QColor(10, 20, 30));
        QVERIFY(!g_PublicFnc.GetEnSystemMenu());
        QCOMPARE(g_PublicFnc.GetSystemMenuPressTime(), quint8(9));
        QVERIFY(g_PublicFnc.GetIsHisDataStorage());
        QCOMPARE(g_PublicFnc.GetHisDataUDiskName(), QString("HD"));
        QVERIFY(!g_PublicFnc.GetIsHisAlarmStorage());
        QCOMPARE(g_PublicFnc.GetHisAlarmUDiskName(), QString("HA"));

        // the curve buffers: the trend chart's first, then the XY chart's
        using namespace RegisterAttributes;
        QCOMPARE(g_GraphBuff.BufferCount(), 2);
        QCOMPARE(g_GraphBuff.GetDataNum(0), quint8(2));
        QCOMPARE(g_GraphBuff.GetDataLen(0), 50);
        QCOMPARE(g_GraphBuff.GetXAxisPattern(0), int(StcGraphData::RelativeTime));
        QCOMPARE(g_GraphBuff.GetDataType(0), (QVector<unsigned short>{U16 | Decimal, U16 | Bcd}));
        QCOMPARE(g_GraphBuff.GetDataNum(1), quint8(1));
        QCOMPARE(g_GraphBuff.GetDataLen(1), 40);
        QCOMPARE(g_GraphBuff.GetXAxisPattern(1), int(StcGraphData::XRegister));
        QCOMPARE(g_GraphBuff.GetDataType(1), QVector<unsigned short>{S16 | Decimal});
        // the trend samples on the third pass with HW510.0 on and resets it;
        // HW530.1 empties the XY buffer and is reset
        const auto bit = [](quint16 word, int n) { return ((ReadLocalWord(word) >> n) & 1) != 0; };
        SetLocalWord(510, 0);
        SetLocalWord(520, 7);
        SetLocalWord(521, 8);
        g_GraphBuff.Refresh();
        SetLocalWord(510, 1);
        double first = 0, last = 0;
        g_GraphBuff.Refresh();
        g_GraphBuff.Refresh();
        QVERIFY(!g_GraphBuff.GetXRange(0, first, last));
        QVERIFY(bit(510, 0));
        g_GraphBuff.Refresh();
        QVERIFY(g_GraphBuff.GetXRange(0, first, last));
        QVERIFY(!bit(510, 0));
        QVERIFY(g_GraphBuff.GetXRange(1, first, last));
        QCOMPARE(first, 7.0);
        SetLocalWord(530, 2);
        g_GraphBuff.Refresh();
        QVERIFY(!g_GraphBuff.GetXRange(1, first, last));
        QVERIFY(!bit(530, 1));

        // the data group: three BCD values from HW540 and from HW550, read
        // while HW560.0 is on, which is then reset
        for (quint16 i = 0; i < 3; ++i) {
            SetLocalWord(540 + i, quint16(0x10 + i));
            SetLocalWord(550 + i, quint16(0x20 + i));
        }
        SetLocalWord(560, 1);
        QVERIFY(g_BarsBuff.Refresh());
        QCOMPARE(g_BarsBuff.GetOneBarBuff(0), (QVector<QVector<double>>{{10, 11, 12}, {20, 21, 22}}));
        QVERIFY(!bit(560, 0));
    }

    // The curve buffers at the ends the editor's chart dialogs allow
    // (tst_paramfiles' AddChartBuffersAtTheirEnds): 0 one float curve of
    // 10000 records, 1 six curves of every value type sampled every
    // 864000 x 100 ms while HW630.0 is on, 2 an XY trend of one 32-bit pair,
    // 3 an XY trend of six pairs with both triggers resetting themselves.
    void chartBuffersAtTheirEnds()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        PanelPaths::Use(root.path());
        AllocComWord(0x200);
        QVERIFY(ReadFixture("Parameter_charts", ReadEverySection));

        using namespace RegisterAttributes;
        const QVector<unsigned short> six{U16 | Decimal, S16 | Decimal, U32 | Decimal,
                                          S32 | Decimal, U32 | Bcd,     F32 | Decimal};
        QVector<unsigned short> sixBackwards = six;
        std::reverse(sixBackwards.begin(), sixBackwards.end());
        QCOMPARE(g_GraphBuff.BufferCount(), 4);
        QCOMPARE((QList<int>{g_GraphBuff.GetDataNum(0), g_GraphBuff.GetDataNum(1), g_GraphBuff.GetDataNum(2),
                             g_GraphBuff.GetDataNum(3)}),
                 (QList<int>{1, 6, 1, 6}));
        QCOMPARE((QList<int>{g_GraphBuff.GetDataLen(0), g_GraphBuff.GetDataLen(1), g_GraphBuff.GetDataLen(2),
                             g_GraphBuff.GetDataLen(3)}),
                 (QList<int>{10000, 1666, 10000, 1666}));
        QCOMPARE((QList<int>{g_GraphBuff.GetXAxisPattern(0), g_GraphBuff.GetXAxisPattern(1),
                             g_GraphBuff.GetXAxisPattern(2), g_GraphBuff.GetXAxisPattern(3)}),
                 (QList<int>{StcGraphData::SampleNumber, StcGraphData::AbsoluteTime, StcGraphData::XRegister,
                             StcGraphData::XRegister}));
        QCOMPARE(g_GraphBuff.GetDataType(0), QVector<unsigned short>{F32 | Decimal});
        QCOMPARE(g_GraphBuff.GetDataType(1), six);
        QCOMPARE(g_GraphBuff.GetDataType(2), QVector<unsigned short>{S32 | Decimal});
        QCOMPARE(g_GraphBuff.GetDataType(3), sixBackwards);

        // every curve reads its own registers: 2 words from HW610 for the
        // window's trend, X from HW710 and Y from HW712 every 4 words for
        // the system window's XY trend, the low word first
        SetLocalWord(600, 0x0000);
        SetLocalWord(601, 0x4148);   // 12.5
        const QList<QList<quint16>> sixWords{{7, 0}, {0xFFFE, 0}, {0x0001, 0x0002}, {0xFFFF, 0xFFFF},
                                             {0x5678, 0x1234}, {0x0000, 0xC020}};
        const QVector<double> sixValues{7, -2, 131073, -1, double(0x12345678), -2.5};
        const QList<QList<quint16>> otherWords{{9, 0}, {0xFFF0, 0}, {0x0003, 0x0002}, {0xFFFE, 0xFFFF},
                                               {0x0001, 0x0000}, {0x0000, 0x4000}};
        const QVector<double> otherValues{9, -16, 131075, -2, 1, 2};
        for (int i = 0; i < 6; ++i) {
            for (int w = 0; w < 2; ++w) {
                SetLocalWord(quint16(610 + 2 * i + w), sixWords[i][w]);
                SetLocalWord(quint16(710 + 4 * i + w), sixWords[5 - i][w]);
                SetLocalWord(quint16(712 + 4 * i + w), otherWords[5 - i][w]);
            }
        }
        SetLocalWord(700, 3);
        SetLocalWord(701, 0);
        SetLocalWord(702, 0xFFFD);
        SetLocalWord(703, 0xFFFF);
        SetLocalWord(630, 1);
        SetLocalWord(740, 1);
        QVERIFY(g_GraphBuff.Refresh());
        const auto points = [](quint16 buffer, quint8 curve) {
            QVector<double> xs, ys;
            g_GraphBuff.GetBuff(buffer, curve, xs, ys);
            QVector<QPointF> all;
            for (int i = 0; i < xs.size(); ++i)
                all << QPointF(xs[i], ys[i]);
            return all;
        };
        QCOMPARE(points(0, 0), QVector<QPointF>{QPointF(0, 12.5)});
        QCOMPARE(points(2, 0), QVector<QPointF>{QPointF(3, -3)});
        for (quint8 i = 0; i < 6; ++i) {
            QCOMPARE(points(1, i).size(), 1);
            QCOMPARE(points(1, i).first().y(), sixValues[i]);
            QCOMPARE(points(3, i), QVector<QPointF>{QPointF(sixValues[5 - i], otherValues[5 - i])});
        }
        // the XY trend's read trigger resets itself, the trend's does not
        QCOMPARE(ReadLocalWord(740), quint16(0));
        QCOMPARE(ReadLocalWord(630), quint16(1));

        // 10000 records: the oldest sample goes; the window's trend, due
        // again after a day, takes none; the clear bit empties the XY trend
        // and is reset
        for (int pass = 0; pass < 10000; ++pass)
            g_GraphBuff.Refresh();
        double first = 0, last = 0;
        QVERIFY(g_GraphBuff.GetXRange(0, first, last));
        QCOMPARE(QPointF(first, last), QPointF(1, 10000));
        QCOMPARE(points(0, 0).size(), 10000);
        QCOMPARE(points(1, 5).size(), 1);
        SetLocalWord(740, 2);
        g_GraphBuff.Refresh();
        QVERIFY(points(3, 0).isEmpty() && points(3, 5).isEmpty());
        QCOMPARE(ReadLocalWord(740), quint16(0));
    }

    // Damage anywhere in the file stops the start-up at the end byte, even
    // where the bytes after a refused count happen to end in one: counts
    // beyond their bounds (the file of the panel's test support has three
    // empty buffer sections before its end byte), the files of older
    // panels' layouts, and every file cut short.
    void damagedParameterIsRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("accepted");
        const QByteArray plain = PanelFiles::Parameter(PanelFiles::Project());
        const int buffers = plain.size() - 13;
        // after the system words, the start user and an empty password
        const int users = 30 * 2 + 1 + 4;
        QTest::newRow("whole") << plain << true;
        QTest::newRow("nine users") << WithCount(plain, users, 9) << false;
        QTest::newRow("negative curve-buffer count") << WithCount(plain, buffers, -1) << false;
        QTest::newRow("negative XY-buffer count") << WithCount(plain, buffers + 4, -1) << false;
        QTest::newRow("negative bar-buffer count") << WithCount(plain, buffers + 8, INT_MIN) << false;
        // a curve buffer of seven curves whose registers are missing: the
        // empty sections follow its head
        QTest::newRow("seven curves") << plain.left(buffers) + PanelFiles::Bytes([](QDataStream& s) {
            s << qint32(1) << false << false << qint8(7) << qint32(10) << false << false << qint32(1) << qint8(0)
              << qint32(0) << qint32(0) << qint8(-51);
        }) << false;
        for (const char* older : {"Parameter_V102", "Parameter_V107"}) {
            QFile file(PanelFixtures::Path(QString("params/") + older));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::newRow(older) << file.readAll() << false;
        }
    }
    void damagedParameterIsRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, accepted);
        QCOMPARE(StartUpReads(file), accepted);
    }
    void everyCutIsRefused()
    {
        QFile file(PanelFixtures::Path("params/Parameter"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        QVERIFY(StartUpReads(whole));
        for (int size = 0; size < whole.size(); ++size)
            QVERIFY2(!StartUpReads(whole.left(size)), qPrintable(QString::number(size)));
    }

    void historyData()
    {
        HsDataSpl sampler;
        QVERIFY(ReadFixture("HsParam", [&](QDataStream& s) { return sampler.Init(s); }));
        QCOMPARE(sampler.Groups().size(), 1);
        QCOMPARE(sampler.Groups().first().sampleCount, qint32(100));
        QVERIFY(!sampler.Groups().first().periodic);
    }

    // Every field of each alarm of tst_paramfiles' SetUpAlarmsOn on frames
    // 1 to 3 and windows 1 and 2: a bit ON alarm jumping to frame 002 with
    // two watch words, a 16-bit fixed value whose jump finds no window, a
    // float range, a 32-bit BCD range outside of which it alarms, a bit OFF
    // alarm; the pop-up window 002 at its list position.
    void alarms_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("condition");
        QTest::addColumn<int>("scanTime");
        QTest::addColumn<QList<int>>("alarmRegister");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<int>>("jump");
        QTest::addColumn<QList<int>>("watches");
        const QStringList none {QString(), QString()};
        // attribute words: value class x 0x2000 + decimal base 0x800, BCD 0x1000 (+ bit number)
        QTest::newRow("bit ON") << 0 << 0 << 3 << QList<int>{0xC801, 5} << QVariant(true) << QVariant(true)
                                << QColor(1, 2, 3) << QStringList{"one", "eins"} << QList<int>{1, 0, 1}
                                << QList<int>{0x2800, 10, 0x5000, 11};
        QTest::newRow("fixed value") << 1 << 0 << 1 << QList<int>{0x2800, 50} << QVariant(int(-5)) << QVariant(int(0))
                                     << QColor(Qt::black) << none << QList<int>{1, 1, -1} << QList<int>{};
        QTest::newRow("within") << 2 << 1 << 1 << QList<int>{0x8800, 60} << QVariant(10.5f) << QVariant(2.0f)
                                << QColor(Qt::black) << none << QList<int>{0, 0, -1} << QList<int>{};
        QTest::newRow("outside") << 3 << 2 << 1 << QList<int>{0x5000, 70} << QVariant(4000000000u) << QVariant(0u)
                                 << QColor(Qt::black) << none << QList<int>{0, 0, -1} << QList<int>{};
        QTest::newRow("bit OFF") << 4 << 0 << 1 << QList<int>{0xC800, 6} << QVariant(false) << QVariant(false)
                                 << QColor(Qt::black) << none << QList<int>{0, 0, -1} << QList<int>{};
    }
    void alarms()
    {
        QFETCH(int, index);
        QFETCH(int, condition);
        QFETCH(int, scanTime);
        QFETCH(QList<int>, alarmRegister);
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        QFETCH(QColor, colour);
        QFETCH(QStringList, messages);
        QFETCH(QList<int>, jump);
        QFETCH(QList<int>, watches);
        QVERIFY(ReadFixture("AlarmParam", [](QDataStream& s) { return g_AlarmEvent.Init(s); }));
        QVERIFY(g_AlarmEvent.Configured());
        QCOMPARE(g_AlarmEvent.Alarms().size(), 5);
        QVERIFY(g_AlarmEvent.HasAlarmDialog());
        QCOMPARE(g_AlarmEvent.AlarmDialog(), qint16(1));
        const AlarmData& alarm = g_AlarmEvent.Alarms().at(index);
        QCOMPARE(int(alarm.condition), condition);
        QCOMPARE(int(alarm.scanTime), scanTime);
        QCOMPARE((QList<int>{alarm.alarmRegister.attribute, alarm.alarmRegister.address}), alarmRegister);
        QCOMPARE(alarm.firstValue, first);
        QCOMPARE(alarm.secondValue, second);
        QCOMPARE(alarm.textColour, colour);
        QCOMPARE(alarm.messages, messages);
        QCOMPARE((QList<int>{alarm.jump, alarm.jumpKind, alarm.jumpTarget}), jump);
        QList<int> watched;
        for (const StcRegTriple& watch : alarm.watchRegisters)
            watched << watch.attribute << watch.address;
        QCOMPARE(watched, watches);
    }

    void logVariables()
    {
        QVERIFY(ReadFixture("LogParam", [](QDataStream& s) { return g_LogVarEvent.Init(s); }));
        QVERIFY(g_LogVarEvent.Enabled());
        QCOMPARE(g_LogVarEvent.Variables().size(), 1);
        const StcLogVariable& variable = g_LogVarEvent.Variables().first();
        QCOMPARE(variable.name, QString("speed"));
        QVERIFY(variable.word);
        // a word variable: 16-bit unsigned, decimal
        QCOMPARE(variable.variable.attribute, quint16(0x0800));
        QCOMPARE(variable.variable.address, quint16(77));
    }

    // The full table at the ends of its fields (the editor's tst_paramfiles
    // writes the fixture): all 255 variables in order, each with its name,
    // kind and register.
    void logVariablesAtTheirEnds()
    {
        QVERIFY(ReadFixture("LogParam_ends", [](QDataStream& s) { return g_LogVarEvent.Init(s); }));
        const QList<StcLogVariable>& variables = g_LogVarEvent.Variables();
        QCOMPARE(variables.size(), 255);
        struct Expected
        {
            int index;
            QString name;
            bool word;
            quint16 attribute, address, sendCode;
        };
        // attributes: 16-bit unsigned decimal 0x0800; a bit 0xC800 + bit
        // number; on the PLC image area 0x80 and the place's bit 3
        const Expected expected[] = {
            {0, QString::fromUtf8("主轴转速设定值").repeated(6), true, 0x0800, 65535, 0},
            {1, "v1", false, 0xC80F, 65535, 0},
            {2, "v2", true, 0x0800, 2, 0},
            {253, "v253", true, 0x0800, 253, 0},
            {254, "v254", false, 0xC883, 0x0123, 0x2005},
        };
        for (const Expected& x : expected) {
            const StcLogVariable& v = variables.at(x.index);
            QCOMPARE(v.name, x.name);
            QCOMPARE(v.word, x.word);
            QCOMPARE(QList<quint16>({v.variable.attribute, v.variable.address, v.variable.sendCode}),
                     QList<quint16>({x.attribute, x.address, x.sendCode}));
        }
    }

    // The data ratio after ratio, each element at its word offset in a ratio.
    void recipes()
    {
        QVERIFY(ReadFixture("RecipeParam", [](QDataStream& s) { return g_Recipe.Init(s); }));
        QVERIFY(g_Recipe.IsConfigured());
        QCOMPARE(g_Recipe.Groups().size(), 1);
        const StcRecipeParam& group = g_Recipe.Groups().first();
        QCOMPARE(group.ratioCount, quint16(2));
        QCOMPARE(group.WordsPerRatio(), 4);
        QCOMPARE(group.data, (QList<quint16> {1, 3, 0x1170, 0x0001, 2, 4, 3, 0}));
        QCOMPARE(group.mappingAddress, quint16(900));
        QCOMPARE(group.ratioNames[0], QStringList({"first", "second"}));
    }

    // An element of every type at the edges of its range (the editor's
    // tst_recipeparam writes the fixture): each cell shows the value text
    // the editor's project held, a float cut to its fraction digits and a
    // text of an odd length whole.
    void recipeValuesOfEveryType()
    {
        QVERIFY(ReadFixture("RecipeParam_values", [](QDataStream& s) { return g_Recipe.Init(s); }));
        QCOMPARE(g_Recipe.Groups().size(), 1);
        const StcRecipeParam& group = g_Recipe.Groups().first();
        const QStringList shown[2] = {
            {"0", "65537", "-32768", "-2", "2750", "12345678", "3.14", "ABCDE"},
            {"65535", "4294967295", "123", "2147483647", "9999", "99999999", "-0.50", QString::fromUtf8("中文")}};
        QCOMPARE(group.elements.size(), shown[0].size());
        for (int ratio = 0; ratio < 2; ++ratio) {
            QStringList cells;
            for (int e = 0; e < group.elements.size(); ++e) {
                const int index = ratio * group.WordsPerRatio() + group.elements.at(e).DataOffset;
                cells << g_Recipe
                             .GetRecipeToTable(0, quint16(index), quint16(e), group.totalDigits.value(e),
                                               group.fractionDigits.value(e))
                             .toString();
            }
            QCOMPARE(cells, shown[ratio]);
        }
    }

    // Elements on the panel's memory and on a device of each port (the
    // editor's tst_recipeparam writes the fixture): port, station, codes,
    // words, offset and device address of each.
    void recipeElementsOfDevices()
    {
        QVERIFY(ReadFixture("RecipeParam_devices", [](QDataStream& s) { return g_Recipe.Init(s); }));
        QCOMPARE(g_Recipe.Groups().size(), 1);
        const QList<StcRecipeDataType>& elements = g_Recipe.Groups().first().elements;
        QCOMPARE(elements.size(), 4);
        struct Expected
        {
            int indirect, connection, station, read, write, words, offset, address;
        };
        const Expected expected[] = {{0, 0, 0, 0, 0, 1, 0, 10},
                                     {0, 1, 4, 12, 12, 2, 1, 0x9000},
                                     {0, 2, 3, 0x84, 0x84, 1, 3, 200},
                                     {1, 3, 12, 3, 6, 1, 4, 7}};
        for (int i = 0; i < 4; ++i) {
            const StcRecipeDataType& e = elements.at(i);
            const Expected& x = expected[i];
            QCOMPARE(QList<int>({e.IndirectStation, e.Connection, e.Station, e.ReadCode, e.WriteCode, e.WordCount,
                                 e.DataOffset, e.DevAddr}),
                     QList<int>({x.indirect, x.connection, x.station, x.read, x.write, x.words, x.offset,
                                 x.address}));
        }
    }
};

QTEST_MAIN(TestParamFixtures)
#include "tst_paramfixtures.moc"
