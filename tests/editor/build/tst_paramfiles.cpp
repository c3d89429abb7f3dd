// The panel's parameter files Parameter, HsParam, AlarmParam and LogParam:
// golden bytes built field by field from the files' tables for panel
// versions 102, 105, 107 and 109, the limits that fail a file, and files
// that cannot be written.
#include "AlarmItemTable.h"
#include "AlarmParamFile.h"
#include "COMParam.h"
#include "ClockSync.h"
#include "CommConnect.h"
#include "DataTypes.h"
#include "EditorGlobals.h"
#include "ExtendCommParam.h"
#include "FakeUiService.h"
#include "FolderFiles.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "HMIStatus.h"
#include "HisdataSampleSet.h"
#include "HsParamFile.h"
#include "LogParamFile.h"
#include "LogVarTable.h"
#include "MultiLang.h"
#include "PLCControl.h"
#include "ParameterFile.h"
#include "PopupForm.h"
#include "RecipeDataSet.h"
#include "RecipeParamFile.h"
#include "RecordContext.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "TestDefinitions.h"
#include "TestRoot.h"
#include "charts/TrendChart.h"
#include "charts/XYTrendChart.h"
#include "xycurvesbars/DataGroup.h"

#include <QDir>
#include <QtTest>

namespace {

StcAddr Local(const QString& reg, const QString& text, bool word = true)
{
    StcAddr a;
    a.wordFlag = word;
    a.regName = reg;
    a.addrText = text;
    return a;
}

// A register triple as the panel reads it. Attribute words by hand:
// value class x 0x2000 + number base x 0x400 (2 decimal, 4 BCD) + area x 0x80
// (0 panel memory, 1 PLC image) + bit number.
StcRegTriple T(quint16 attribute, quint16 address, quint16 sendCode = 0)
{
    StcRegTriple t;
    t.attribute = qint16(attribute);
    t.address = qint16(address);
    t.sendCode = qint16(sendCode);
    return t;
}

const quint16 Word = 0x0800;    // 16-bit unsigned, decimal
const quint16 Bit = 0xC800;     // bit, decimal (+ bit number)
const quint16 Bcd16 = 0x1000;   // 16-bit BCD, base BCD
const quint16 Int16 = 0x2800;
const quint16 Bcd32 = 0x5000;
const quint16 Float = 0x8800;
const quint16 UInt32 = 0x4800;

// Where the communication file put a PLC address: image word 0x123 of
// COM1, bit 3, write-map entry 5.
class FakePlaces : public AddressPlaces
{
public:
    StcRegTriple PlaceOf(const StcAddr& addr) const override
    {
        return plc.contains(&addr) ? T(0x0003, 0x0123, 0x2005) : StcRegTriple();
    }
    QList<const StcAddr*> plc;
};

// The warning rows of a pass.
struct ParamFileMessages : RecordMessages
{
    QStringList texts;
    void Message(const QString& text, int) override { texts << text; }
};

// The place's bit number, area 1 and the word's class and base.
const StcRegTriple PlcWord = T(0x0883, 0x0123, 0x2005);

} // namespace

class TestParamFiles : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    HMI* m_Root = nullptr;
    FakePlaces m_Places;

    RecordContext Context(int version) const { return RecordContext::ForPanel(version, &m_Places); }
    // QN_WRITE_FIXTURES=1 writes the fixture anew from the written file.
    static bool MatchesFixture(const QString& written, const QString& name)
    {
        const QString fixtures = QStringLiteral(QN_TEST_SOURCE_DIR) + "/fixtures/panel/params/";
        if (qEnvironmentVariableIntValue("QN_WRITE_FIXTURES") == 1) {
            QDir().mkpath(fixtures);
            QFile::remove(fixtures + name);
            if (!QFile::copy(written, fixtures + name))
                return false;
        }
        return FileBytesOrMissing(written) == FileBytesOrMissing(fixtures + name);
    }
    QByteArray Written(int version, const QString& name) const
    {
        return FileBytesOrMissing(m_Root->GetParamDir(version) + "/" + name);
    }

    void AddScreens(const QList<int>& frames, const QList<int>& windows, int sysWindows)
    {
        FrameEditForm* form = m_Root->editForm;
        for (int number : frames)
            form->NewFrame(number, QString("F%1").arg(number));
        for (int number : windows)
            form->NewPopupForm(new PopupForm(number, QString("W%1").arg(number), form));
        for (int i = 0; i < sysWindows; ++i)
            form->sysWindowList.append(new PopupForm(i + 1, "S", form));
    }

    // ---- Parameter ----

    void SetUpParameterProject()
    {
        HMIStart& start = m_Root->hmiConfig->hmiStart;
        start.screenSaver = true;
        start.screenSaverTime = 7;
        start.screenSaverFrame = 2;
        start.touchSound = false;
        start.startFrame = 1;
        start.flashPeriod = 4;
        start.defaultLanguage = 1;
        start.systemMenu = false;
        start.systemMenuPressTime = 9;
        HMIAlarm& alarm = m_Root->hmiConfig->hmiAlarm;
        alarm.alarmSound = true;
        alarm.flashOnAlarm = true;
        alarm.alarmBgColor = QColor(10, 20, 30);

        HConnect& com1 = *m_Root->commConnect->connects[1];
        com1.port = "COM1";
        com1.comParam->serialType = "RS485";
        com1.comParam->baudRate = 115200;
        com1.comParam->parity = 3;
        com1.comParam->stopBits = 2;
        com1.comParam->dataBits = 8;
        com1.extendParam->blockGap = 12;
        com1.extendParam->timeout = 300;
        com1.extendParam->delay = 7;
        com1.extendParam->retries = 4;
        com1.extendParam->hmiStation = 9;
        HConnect& com2 = *m_Root->commConnect->connects[2];
        com2.port = "COM2";
        com2.comParam->serialType = "RS422";
        com2.comParam->baudRate = 14400;  // not offered: sent as 9600
        com2.comParam->parity = 2;
        com2.comParam->stopBits = 1;
        com2.comParam->dataBits = 7;
        com2.extendParam->blockGap = 5;
        com2.extendParam->timeout = 250;
        com2.extendParam->delay = 3;
        com2.extendParam->retries = 2;
        com2.extendParam->hmiStation = 1;
        ExtendCommParam& net = *m_Root->commConnect->connects[3]->extendParam;
        net.blockGap = 20;
        net.timeout = 1000;
        net.delay = 10;
        net.retries = 5;

        HMIUserPsw& users = m_Root->hmiConfig->hmiUserPsw;
        for (StcUserPsw& user : users.users)
            user.enabled = 0;
        users.users[0] = StcUserPsw();
        users.users[0].enabled = 1;
        users.users[0].name = "op";
        users.users[0].password = "1";
        users.users[0].grades[0] = 1;
        users.users[0].grades[2] = 1;
        users.users[2].enabled = 1;
        users.users[2].name = "boss";
        users.users[2].password = "22";
        for (quint8& grade : users.users[2].grades)
            grade = 1;
        users.defaultUser = 3;
        users.masterPswOn = true;
        users.masterPassword = "999";
        users.timedLogout = true;
        users.logoutTime = 120;

        HMIStatus& status = *m_Root->hmiStatus;
        status.enCurUserGrade = true;
        status.addrCurUserGrade = Local("HW", "200");
        status.enCurFrameID = true;
        status.addrCurFrameID = Local("HW", "201");
        status.enCurLang = true;
        status.addrCurLang = Local("HW", "202");
        PLCControl& control = *m_Root->plcControl;
        control.ctrlCurGrade = true;
        control.addrCtrlCurGrade = Local("D", "5");
        control.addrCtrlCurGrade.connection = 1;
        m_Places.plc << &control.addrCtrlCurGrade;
        control.wordSwFrame = true;
        StcWordSwFrame w1;
        w1.addr = Local("HW", "300");
        w1.autoReset = true;
        w1.switchType = 1;
        StcWordSwFrame w2;
        w2.addr = Local("HW", "301");
        control.wordSwFrameList = {w1, w2};
        control.bitSwFrame = true;
        StcBitSwFrame b1;
        b1.addr = Local("HW_Bit", "302.3", false);
        b1.condition = false;
        b1.frameIndex = 2;
        b1.autoReset = true;
        b1.switchType = 1;
        control.bitSwFrameList = {b1};

        m_Root->multiLang->count = 2;
        ClockSync& clock = *m_Root->clockSync;
        clock.writeTime = true;
        clock.writeAddr = Local("HW", "400");
        clock.writeMode.triggerMode = true;
        clock.writeMode.interval = 30;
        clock.writeMode.triggerAddr = Local("HW_Bit", "401.0", false);
        clock.readTime = true;  // writing wins
        HMIStorage& storage = m_Root->hmiConfig->hmiStorage;
        storage.dataOnUsb = 1;
        storage.dataFileName = "HD";
        storage.alarmsOnUsb = 0;
        storage.alarmFileName = "HA";
        AddScreens({1, 2, 3}, {1, 2}, 1);
        g_CurLang = "English";
    }

    // The file of SetUpParameterProject, field after field.
    static QByteArray ExpectedParameter(int v)
    {
        return StreamBytes([v](QDataStream& s) {
            // section 1: saver minutes, touch sound, alarm sound, three reserved
            s << qint16(7) << qint16(0) << qint16(1) << qint16(0) << qint16(0) << qint16(0);
            // COM1: RS485 on COM1, 115200, odd, two stop bits, eight data bits, link words
            s << qint16(1) << qint16(7) << qint16(1) << qint16(1) << qint16(1) << qint16(12) << qint16(300)
              << qint16(7) << qint16(4);
            if (v >= 105)
                s << qint16(9);
            // COM2: RS422 on COM2, 14400 sent as 9600, even, one stop bit, seven data bits
            s << qint16(3) << qint16(3) << qint16(2) << qint16(0) << qint16(0) << qint16(5) << qint16(250)
              << qint16(3) << qint16(2);
            if (v >= 105)
                s << qint16(1);
            s << qint16(20) << qint16(1000) << qint16(10) << qint16(5);

            // section 2
            s << qint8(3) << QString("999");
            if (v >= 104) {
                s << qint32(8);
                for (int i = 0; i < 8; ++i) {
                    if (i == 0)
                        s << qint8(5) << QString("op") << QString("1") << true;
                    else if (i == 2)
                        s << qint8(-1) << QString("boss") << QString("22") << true;
                    else
                        s << qint8(0) << QString() << QString() << false;
                }
            } else {
                s << qint32(2) << qint8(5) << QString("op") << QString("1") << qint8(-1) << QString("boss")
                  << QString("22");
            }
            if (v >= 107)
                s << true << qint16(120);
            s << qint8(3) << T(Word, 200) << PlcWord;

            // section 3: windows, system windows, frames, start, saver frame, saver on
            s << qint8(2);
            if (v >= 105)
                s << qint8(1);
            s << qint16(3) << qint16(1) << qint16(2) << true;
            s << qint8(v >= 103 ? 7 : 3) << T(Word, 201);
            if (v >= 104)
                s << qint8(2) << T(Word, 300) << true << qint8(1) << T(Word, 301) << false << qint8(0);
            else if (v == 103)
                s << T(Word, 300) << true;
            else
                s << T(Word, 300);
            if (v >= 103) {
                s << qint8(1) << T(Bit + 3, 302) << false << qint8(2) << true;
                if (v >= 104)
                    s << qint8(1);
            }

            // section 4
            s << qint8(0) << qint8(1) << qint8(2);
            if (v >= 104)
                s << QString("English");
            s << true << T(Word, 202) << qint8(4);
            // clock: written by the panel, on the trigger bit; BCD time words read in decimal
            s << true << false << true << qint8(30) << T(Word, 400) << T(Bit, 401);
            s << true << QColor(10, 20, 30);
            if (v >= 104)
                s << false << qint8(9);
            if (v >= 105)
                s << true << QString("HD") << false << QString("HA");

            // sections 5 to 7: no charts, no data groups
            s << qint32(0);
            if (v >= 109)
                s << qint32(0);
            if (v >= 105)
                s << qint32(0);
            s << qint8(-51);
        });
    }

    // The sample buffers the panel keeps from its start: a relative-time
    // trend chart of two curves (the second BCD), sampled every 300 ms
    // while HW510.0 is on, which it then resets, and emptied by HW510.1; an
    // XY trend chart of one signed curve sampled always, emptied and reset
    // by HW530.1; a data group of two BCD bars of three values each, read
    // while HW560.0 is on, which it then resets.
    void AddChartBuffers()
    {
        auto* trend = new TrendChart(QRectF(0, 0, 200, 100));
        trend->curveCount = 2;
        trend->curves[0].valueAddr = Local("HW", "500");
        trend->curves[1].dataType = DataType_Bcd16;
        trend->curves[1].valueAddr = Local("HW", "501");
        trend->samplePeriod = 3;
        trend->recordsPerCurve = 50;
        trend->xPattern = 2;
        trend->readTrigger = trend->clearTrigger = true;
        trend->readAddr = Local("HW_Bit", "510.0", false);
        trend->readAutoReset = true;
        trend->clearAddr = Local("HW_Bit", "510.1", false);
        auto* xy = new XYTrendChart(QRectF(0, 0, 200, 100));
        xy->curves[0].dataType = DataType_Int16;
        xy->curves[0].xAddr = Local("HW", "520");
        xy->curves[0].valueAddr = Local("HW", "521");
        xy->samplePeriod = 5;
        xy->recordsPerCurve = 40;
        xy->clearTrigger = true;
        xy->readAddr = Local("HW_Bit", "530.0", false);
        xy->clearAddr = Local("HW_Bit", "530.1", false);
        xy->clearAutoReset = true;
        auto* group = new DataGroup(QRectF(0, 0, 200, 100));
        group->dataType = DataType_Bcd16;
        group->barCount = 2;
        group->readCount = 3;
        group->readStartAddr[0] = Local("HW", "540");
        group->readStartAddr[1] = Local("HW", "550");
        group->readTriggerAddr = Local("HW_Bit", "560.0", false);
        group->readTriggerAutoReset = true;
        group->clearTriggerAddr = Local("HW_Bit", "560.1", false);
        for (QGraphicsItem* chart : std::initializer_list<QGraphicsItem*>{trend, xy, group}) {
            m_Root->editForm->frameList.first()->addItem(chart);
            m_Root->editForm->AddToControlList(chart);
        }
    }

    // Curve buffers at the ends the chart dialogs allow, on every kind of
    // screen: the most records of one curve (10000) and six curves sharing
    // the budget (1666 each), every value type, the longest period
    // (864000 x 100 ms), each X axis of the real-time chart. The screens
    // are taken frames first, then windows, then system windows, so the
    // list is: 0 the frame's trend, 1 the window's, 2 the frame's XY
    // trend, 3 the system window's. Returns them in that order.
    QList<StcTrendBuffer*> AddChartBuffersAtTheirEnds()
    {
        const quint8 sixTypes[] = {DataType_UInt16, DataType_Int16, DataType_UInt32,
                                   DataType_Int32,  DataType_Bcd32, DataType_Float};
        const auto place = [](Frame* screen, QGraphicsItem* chart) { screen->addItem(chart); };
        FrameEditForm* form = m_Root->editForm;

        auto* oneLong = new TrendChart(QRectF(0, 0, 200, 100));
        oneLong->curves[0].dataType = DataType_Float;
        oneLong->curves[0].valueAddr = Local("HW", "600");
        oneLong->samplePeriod = 1;
        oneLong->recordsPerCurve = 10000;
        oneLong->xPattern = 0;
        place(form->frameList.first(), oneLong);

        auto* sixSlow = new TrendChart(QRectF(0, 0, 200, 100));
        sixSlow->curveCount = 6;
        for (int i = 0; i < 6; ++i) {
            sixSlow->curves[i].dataType = sixTypes[i];
            sixSlow->curves[i].valueAddr = Local("HW", QString::number(610 + 2 * i));
        }
        sixSlow->samplePeriod = 864000;
        sixSlow->recordsPerCurve = 1666;
        sixSlow->xPattern = 1;
        sixSlow->readTrigger = true;
        sixSlow->readAddr = Local("HW_Bit", "630.0", false);
        place(form->popupList.first(), sixSlow);

        auto* xyLong = new XYTrendChart(QRectF(0, 0, 200, 100));
        xyLong->curves[0].dataType = DataType_Int32;
        xyLong->curves[0].xAddr = Local("HW", "700");
        xyLong->curves[0].valueAddr = Local("HW", "702");
        xyLong->samplePeriod = 1;
        xyLong->recordsPerCurve = 10000;
        place(form->frameList.first(), xyLong);

        auto* xySix = new XYTrendChart(QRectF(0, 0, 200, 100));
        xySix->curveCount = 6;
        for (int i = 0; i < 6; ++i) {
            xySix->curves[i].dataType = sixTypes[5 - i];
            xySix->curves[i].xAddr = Local("HW", QString::number(710 + 4 * i));
            xySix->curves[i].valueAddr = Local("HW", QString::number(712 + 4 * i));
        }
        xySix->samplePeriod = 2;
        xySix->recordsPerCurve = 1666;
        xySix->readTrigger = xySix->clearTrigger = true;
        xySix->readAutoReset = xySix->clearAutoReset = true;
        xySix->readAddr = Local("HW_Bit", "740.0", false);
        xySix->clearAddr = Local("HW_Bit", "740.1", false);
        place(form->sysWindowList.first(), xySix);
        return {oneLong, sixSlow, xyLong, xySix};
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
    }

    void init()
    {
        m_Ui.reset(new FakeUiService);
        m_Root = OpenSettledRoot();
        m_Places.plc.clear();
        QDir(g_MakeDir).removeRecursively();
        for (int v = 102; v <= 109; ++v)
            QDir().mkpath(m_Root->GetParamDir(v));
    }

    void cleanup()
    {
        CloseTestRoot(m_Root);
        m_Ui.reset();
        g_CurLang = "Chinese";
    }

    void parameterFile_data()
    {
        AddVersionRows({102, 103, 104, 105, 107, 109});
    }
    void parameterFile()
    {
        QFETCH(int, version);
        SetUpParameterProject();
        QVERIFY(ParameterFile::Write(*m_Root, Context(version)));
        QCOMPARE(Written(version, "Parameter"), ExpectedParameter(version));
    }

    // A frame switch by words before V104 takes the list's first entry; an
    // empty list leaves the switching off there rather than inventing one.
    void wordSwitchingWithoutEntries_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("screens");
        QTest::newRow("V102: off") << 102 << StreamBytes([](QDataStream& s) {
            s << qint8(0) << qint16(0) << qint16(0) << qint16(0) << false << qint8(0);
        });
        QTest::newRow("V104: an empty list") << 104 << StreamBytes([](QDataStream& s) {
            s << qint8(0) << qint16(0) << qint16(0) << qint16(0) << false << qint8(2) << qint8(0);
        });
    }
    void wordSwitchingWithoutEntries()
    {
        QFETCH(int, version);
        QFETCH(QByteArray, screens);
        m_Root->plcControl->wordSwFrame = true;
        m_Root->hmiConfig->hmiStart.screenSaver = false;
        m_Root->hmiConfig->hmiStart.screenSaverFrame = 4;  // not sent while the saver is off
        m_Root->hmiConfig->hmiStart.screenSaverTime = 9;   // nor its minutes
        m_Root->hmiConfig->hmiStart.startFrame = 0;
        QVERIFY(ParameterFile::Write(*m_Root, Context(version)));
        const QByteArray bytes = Written(version, "Parameter");
        QCOMPARE(bytes.left(2), QByteArray(2, '\0'));
        // section 1 (28 words below V105), then the users: nobody, no password, no users
        // (V104: eight empty records of 1 + 4 + 4 + 1 bytes), no flags
        const int users = version >= 104 ? 1 + 4 + 4 + 8 * 10 + 1 : 1 + 4 + 4 + 1;
        QCOMPARE(bytes.mid(28 * 2 + users, screens.size()), screens);
    }

    // The clock record takes the write settings while the panel writes its
    // time, else the read settings; its trigger bit only when it is
    // triggered. The file's tail from the panel settings on, field by field.
    void clockRecord_data()
    {
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<bool>("triggered");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("off") << false << false << false << StreamBytes([](QDataStream& s) { s << false; });
        QTest::newRow("read periodically") << false << true << false << StreamBytes([](QDataStream& s) {
            s << true << true << false << qint8(15) << T(Word, 410);
        });
        QTest::newRow("read on the trigger bit") << false << true << true << StreamBytes([](QDataStream& s) {
            s << true << true << true << qint8(15) << T(Word, 410) << T(Bit + 2, 411);
        });
        QTest::newRow("written periodically") << true << false << false << StreamBytes([](QDataStream& s) {
            s << true << false << false << qint8(30) << T(Word, 400);
        });
    }
    void clockRecord()
    {
        QFETCH(bool, writes);
        QFETCH(bool, reads);
        QFETCH(bool, triggered);
        QFETCH(QByteArray, record);
        HMIStart& start = m_Root->hmiConfig->hmiStart;
        start.defaultLanguage = 0;
        start.flashPeriod = 3;
        start.systemMenu = true;
        start.systemMenuPressTime = 5;
        m_Root->hmiParam->orientation = 1;
        m_Root->multiLang->count = 1;
        m_Root->hmiStatus->enCurLang = false;
        m_Root->hmiConfig->hmiAlarm.flashOnAlarm = false;
        m_Root->hmiConfig->hmiAlarm.alarmBgColor = QColor(Qt::red);
        HMIStorage& storage = m_Root->hmiConfig->hmiStorage;
        storage.dataOnUsb = storage.alarmsOnUsb = 0;
        storage.dataFileName = "D";
        storage.alarmFileName = "A";
        ClockSync& clock = *m_Root->clockSync;
        clock.writeTime = writes;
        clock.writeAddr = Local("HW", "400");
        clock.writeMode.interval = 30;
        clock.writeMode.triggerMode = triggered;
        clock.writeMode.triggerAddr = Local("HW_Bit", "401.0", false);
        clock.readTime = reads;
        clock.readAddr = Local("HW", "410");
        clock.readMode.interval = 15;
        clock.readMode.triggerMode = triggered;
        clock.readMode.triggerAddr = Local("HW_Bit", "411.2", false);
        g_CurLang = "Chinese";
        QVERIFY(ParameterFile::Write(*m_Root, Context(109)));
        const QByteArray tail = StreamBytes([&](QDataStream& s) {
            s << qint8(1) << qint8(0) << qint8(1) << QString("Chinese") << false << qint8(3);
            s.writeRawData(record.constData(), record.size());
            s << false << QColor(Qt::red) << true << qint8(5) << false << QString("D") << false << QString("A");
            s << qint32(0) << qint32(0) << qint32(0) << qint8(-51);
        });
        QCOMPARE(Written(109, "Parameter").right(tail.size()), tail);
    }

    // Frame positions are kept in one byte: a position from 128 on reaches
    // the panel as itself, not as a negative number; -1 stays "none".
    void framePositionsInOneByte_data()
    {
        QTest::addColumn<int>("startFrame");
        QTest::addColumn<int>("saverFrame");
        QTest::newRow("low") << 3 << 5;
        QTest::newRow("from 128 on") << 200 << 130;
        QTest::newRow("254") << 254 << 128;
        QTest::newRow("none") << -1 << 0;
    }
    void framePositionsInOneByte()
    {
        QFETCH(int, startFrame);
        QFETCH(int, saverFrame);
        HMIStart& start = m_Root->hmiConfig->hmiStart;
        start.startFrame = qint8(startFrame);
        start.screenSaver = true;
        start.screenSaverFrame = qint8(saverFrame);
        QVERIFY(ParameterFile::Write(*m_Root, Context(104)));
        const QByteArray bytes = Written(104, "Parameter");
        const int users = 1 + 4 + 4 + 8 * 10 + 1;
        const QByteArray screens = StreamBytes([&](QDataStream& s) {
            s << qint8(0) << qint16(0) << qint16(startFrame) << qint16(saverFrame) << true;
        });
        QCOMPARE(bytes.mid(28 * 2 + users, screens.size()), screens);
    }

    // The panel takes the numbers of windows and system windows from one
    // byte each: 255 are written as they are, one more fails the file with
    // a warning rather than reach the panel wrapped (256 windows read as
    // none, and the communication file's lists then out of step). Panels
    // before V105 get no system-window count.
    void windowCountsInOneByte_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("systemWindows");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("255 windows") << 105 << 255 << 0 << QString();
        QTest::newRow("256 windows") << 109 << 256 << 0 << "窗口有 256 个，超过 255 个，无法正常编译。";
        QTest::newRow("1000 windows, V102") << 102 << 1000 << 0 << "窗口有 1000 个，超过 255 个，无法正常编译。";
        QTest::newRow("255 system windows") << 105 << 0 << 255 << QString();
        QTest::newRow("256 system windows") << 105 << 0 << 256 << "系统窗口有 256 个，超过 255 个，无法正常编译。";
        QTest::newRow("256 system windows, V104") << 104 << 0 << 256 << QString();
    }
    void windowCountsInOneByte()
    {
        QFETCH(int, version);
        QFETCH(int, windows);
        QFETCH(int, systemWindows);
        QFETCH(QString, refusal);
        FrameEditForm* form = m_Root->editForm;
        for (int i = 0; i < windows; ++i)
            form->popupList.append(new PopupForm(i, "W", form));
        for (int i = 0; i < systemWindows; ++i)
            form->sysWindowList.append(new PopupForm(i + 1, "S", form));
        ParamFileMessages messages;
        RecordContext context = Context(version);
        context.messages = &messages;
        const bool written = ParameterFile::Write(*m_Root, context);
        QCOMPARE(written, refusal.isEmpty());
        QCOMPARE(messages.texts, refusal.isEmpty() ? QStringList() : QStringList{refusal});
        const QString path = m_Root->GetParamDir(version) + "/Parameter";
        QCOMPARE(QFile::exists(path), refusal.isEmpty());
        if (refusal.isEmpty()) {
            const int users = 1 + 4 + 4 + 8 * 10 + 1;
            const int systemWords = version >= 105 ? 30 : 28;
            const QByteArray counts = StreamBytes([&](QDataStream& s) {
                s << qint8(windows);
                if (version >= 105)
                    s << qint8(systemWindows);
            });
            QCOMPARE(Written(version, "Parameter").mid(systemWords * 2 + users, counts.size()), counts);
        }
    }

    // ---- HsParam ----

    void hsParamFile_data()
    {
        AddVersionRows({102, 105, 106, 107, 109});
    }
    void hsParamFile()
    {
        QFETCH(int, version);
        StcHisdataSample timed;
        timed.sampleCnt = 1000;
        timed.percentInform = 90;
        timed.interval = 70000;  // the panel takes the low 16 bits
        timed.triggerAddr = Local("HW_Bit", "9.9", false);  // not sent for a timed group
        timed.autoReset = true;
        timed.triggerCondition = 2;
        timed.stopSample = true;
        timed.inform = true;
        timed.informAddr = Local("HW_Bit", "10.2", false);
        StcHisdataItem plain;
        plain.addr = Local("HW", "100");
        plain.fracDigits = 1;
        plain.scaling = true;
        plain.gain = 1.5f;
        plain.offset = -2.0f;
        StcHisdataItem bcd;
        bcd.dataType = DataType_Bcd16;
        bcd.addr = Local("HW", "101");
        StcHisdataItem flt;
        flt.dataType = DataType_Float;
        flt.addr = Local("HW", "102");
        flt.fracDigits = 3;
        timed.items = {plain, bcd, flt};
        StcHisdataSample triggered;
        triggered.sampleMode = 1;
        triggered.sampleCnt = 1;
        triggered.interval = 5;
        triggered.triggerAddr = Local("HW_Bit", "20.0", false);
        triggered.informAddr = Local("HW_Bit", "21.0", false);  // notification off: not sent
        m_Root->hisdataSampleSet->groups = {timed, triggered};

        QVERIFY(HsParamFile::Write(*m_Root, Context(version)));
        const QByteArray expected = StreamBytes([version](QDataStream& s) {
            s << true << qint32(2);
            // stop, notify, periodic, interval, trigger, reset, samples, threshold, notification bit
            s << true << true << true << qint16(4464) << T(0, 0) << true << qint32(1000) << qint32(899)
              << T(Bit + 2, 10);
            s << qint32(3) << T(Word, 100) << T(Bcd16, 101) << T(Float, 102) << QString(",?,?,?");
            s << false << false << false << qint16(5) << T(Bit, 20) << false << qint32(1) << qint32(-1) << T(0, 0);
            s << qint32(0) << QString("");
            if (version >= 106)
                s << qint32(2) << qint32(2) << qint32(0);
            if (version >= 105) {
                s << qint32(2);
                s << qint32(3) << qint8(1) << qint8(0) << qint8(3);
                s << qint32(3) << true << false << false;
                s << qint32(3) << double(1.5) << double(1) << double(1);
                s << qint32(3) << double(-2) << double(0) << double(0);
                s << qint32(0) << qint32(0) << qint32(0) << qint32(0);
            }
            s << qint8(-51);
        });
        QCOMPARE(Written(version, "HsParam"), expected);
    }

    void hsParamWithoutGroups_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("size");
        QTest::newRow("V109") << 109 << 14;
        QTest::newRow("V105") << 105 << 10;
        QTest::newRow("V104") << 104 << 6;
    }
    void hsParamWithoutGroups()
    {
        QFETCH(int, version);
        QFETCH(int, size);
        QVERIFY(HsParamFile::Write(*m_Root, Context(version)));
        const QByteArray bytes = Written(version, "HsParam");
        QCOMPARE(bytes.size(), size);
        QCOMPARE(bytes.left(5), StreamBytes([](QDataStream& s) { s << false << qint32(0); }));
        QCOMPARE(quint8(bytes.back()), quint8(0xCD));
    }

    // ---- AlarmParam ----

    void SetUpAlarms(int watchAddresses)
    {
        AddScreens({1, 7, 9}, {3, 5}, 0);
        SetUpAlarmsOn({1, 7, 9}, {3, 5}, watchAddresses);
    }

    // The alarms of the tables, on a project whose frames and pop-up
    // windows carry these numbers.
    void SetUpAlarmsOn(const QList<int>& frames, const QList<int>& windows, int watchAddresses = 2)
    {
        m_Root->multiLang->entries[1].used = true;
        const QString frameNumber = QStringLiteral("%1").arg(frames.value(1), 3, 10, QLatin1Char('0'));
        const QString windowNumber = QStringLiteral("%1").arg(windows.value(1), 3, 10, QLatin1Char('0'));
        AlarmItemTable& table = *m_Root->alarmItemTable;
        table.popupOnAlarm = true;
        table.popupNumber = windowNumber;
        table.popupPos = 9;

        StcAlarmItem bitOn;
        bitOn.dataType = DataType_Bool;
        bitOn.addr = Local("HW_Bit", "5.1", false);
        bitOn.alarmType = AlarmType_BitOn;
        bitOn.scanTime = 3;
        bitOn.textColor = QColor(1, 2, 3);
        bitOn.messages[0] = "one";
        bitOn.messages[1] = "eins";
        bitOn.messages[2] = "not in use";
        bitOn.jump = true;
        bitOn.jumpKind = 0;
        bitOn.jumpNumber = frameNumber;
        for (int i = 0; i < watchAddresses; ++i) {
            bitOn.watchAddr << Local("HW", QString::number(10 + i));
            bitOn.watchDataType << qint8(i == 1 ? DataType_Bcd32 : DataType_Int16);
        }
        StcAlarmItem fixed;
        fixed.dataType = DataType_Int16;
        fixed.addr = Local("HW", "50");
        fixed.alarmType = AlarmType_FixedValue;
        fixed.fixedValue = "-5";
        fixed.upperLimit = "99";  // not used by a fixed-value alarm
        fixed.jump = true;
        fixed.jumpKind = 1;
        fixed.jumpNumber = "7";  // no window has this text as its three-digit number
        StcAlarmItem range;
        range.dataType = DataType_Float;
        range.addr = Local("HW", "60");
        range.alarmType = AlarmType_InRange;
        range.upperLimit = "10.5";
        range.lowerLimit = "2";
        range.jumpNumber = "001";  // the jump is off: not searched
        StcAlarmItem outside;
        outside.dataType = DataType_Bcd32;
        outside.addr = Local("HW", "70");
        outside.alarmType = AlarmType_OutOfRange;
        outside.upperLimit = "4000000000";
        outside.lowerLimit = "x";  // not a number: 0
        StcAlarmItem bitOff;
        bitOff.dataType = DataType_Bool;
        bitOff.addr = Local("HW_Bit", "6.0", false);
        bitOff.alarmType = AlarmType_BitOff;
        table.alarms = {bitOn, fixed, range, outside, bitOff};
    }

    void alarmParamFile_data()
    {
        AddVersionRows({102, 105, 107, 108, 109});
    }
    void alarmParamFile()
    {
        QFETCH(int, version);
        SetUpAlarms(2);
        QVERIFY(AlarmParamFile::Write(*m_Root, Context(version)));
        const QStringList noMessages {QString(), QString()};
        const QByteArray expected = StreamBytes([&](QDataStream& s) {
            s << true;
            if (version >= 107)
                s << true << qint16(1);
            s << qint16(5);
            // a bit ON alarm jumping to frame 007, two watch words (the second BCD)
            s << qint8(0) << qint16(3) << T(Bit + 1, 5) << QVariant(true) << QVariant(true) << QColor(1, 2, 3)
              << QStringList {"one", "eins"};
            if (version >= 107)
                s << true << qint8(0) << qint16(1);
            if (version >= 109)
                s << qint32(2) << T(Int16, 10) << T(Bcd32, 11);
            // a fixed value: -5 and 0; its jump target matches nothing
            s << qint8(0) << qint16(1) << T(Int16, 50) << QVariant(int(-5)) << QVariant(int(0))
              << QColor(Qt::black) << noMessages;
            if (version >= 107)
                s << true << qint8(1) << qint16(-1);
            if (version >= 109)
                s << qint32(0);
            // within the limits: upper, then lower
            s << qint8(1) << qint16(1) << T(Float, 60) << QVariant(10.5f) << QVariant(2.0f) << QColor(Qt::black)
              << noMessages;
            if (version >= 107)
                s << false << qint8(0) << qint16(-1);
            if (version >= 109)
                s << qint32(0);
            // outside the limits, BCD values as their decimal value
            s << qint8(2) << qint16(1) << T(Bcd32, 70) << QVariant(4000000000u) << QVariant(0u)
              << QColor(Qt::black) << noMessages;
            if (version >= 107)
                s << false << qint8(0) << qint16(-1);
            if (version >= 109)
                s << qint32(0);
            // bit OFF
            s << qint8(0) << qint16(1) << T(Bit, 6) << QVariant(false) << QVariant(false) << QColor(Qt::black)
              << noMessages;
            if (version >= 107)
                s << false << qint8(0) << qint16(-1);
            if (version >= 109)
                s << qint32(0);
            s << qint8(-51);
        });
        QCOMPARE(Written(version, "AlarmParam"), expected);
        QCOMPARE(m_Root->alarmItemTable->popupPos, qint16(version >= 107 ? 1 : 9));
    }

    void alarmParamWithoutAlarms()
    {
        QVERIFY(AlarmParamFile::Write(*m_Root, Context(107)));
        QCOMPARE(Written(107, "AlarmParam"),
                 StreamBytes([](QDataStream& s) { s << false << false << qint16(-1) << qint16(0) << qint8(-51); }));
    }

    // Nine watch addresses are more than the panel keeps: the V109 file
    // fails and nothing is left of it; older files do not carry them.
    void tooManyWatchAddresses_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("written");
        QTest::newRow("V109") << 109 << false;
        QTest::newRow("V108") << 108 << true;
    }
    void tooManyWatchAddresses()
    {
        QFETCH(int, version);
        QFETCH(bool, written);
        SetUpAlarms(9);
        QCOMPARE(AlarmParamFile::Write(*m_Root, Context(version)), written);
        QCOMPARE(QFile::exists(m_Root->GetParamDir(version) + "/AlarmParam"), written);
        QVERIFY(m_Ui->messages.isEmpty());
    }

    void watchTypesMustMatch()
    {
        SetUpAlarms(2);
        m_Root->alarmItemTable->alarms.first().watchDataType.removeLast();
        QVERIFY(!AlarmParamFile::Write(*m_Root, Context(109)));
    }

    // ---- LogParam ----

    void logParamFile_data()
    {
        QTest::addColumn<bool>("withVariables");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("no variable") << false << StreamBytes([](QDataStream& s) { s << false << qint8(-51); });
        QTest::newRow("a word and a PLC bit") << true << StreamBytes([](QDataStream& s) {
            s << true << qint16(2) << QString("speed") << true << T(Word, 77) << QString("motor") << false
              << T(0xC883, 0x0123, 0x2005) << qint8(-51);
        });
    }
    void logParamFile()
    {
        QFETCH(bool, withVariables);
        QFETCH(QByteArray, expected);
        if (withVariables) {
            StcLogVarItem word;
            word.name = "speed";
            word.addrType = 1;
            word.addr = Local("HW", "77");
            StcLogVarItem bit;
            bit.name = "motor";
            bit.addr = Local("M", "10", false);
            bit.addr.connection = 1;
            m_Root->logVarTable->variables = {word, bit};
            m_Places.plc << &m_Root->logVarTable->variables[1].addr;
        }
        // the layout is the same for every version
        for (int version : {102, 109}) {
            QVERIFY(LogParamFile::Write(*m_Root, Context(version)));
            QCOMPARE(Written(version, "LogParam"), expected);
        }
    }

    // A full table of 255 variables at the ends of their fields is a fixture
    // the panel's operation log reads (tests/panel/core/tst_paramfixtures):
    // a long Chinese name, the last panel word, the last bit of the last
    // panel word and a PLC bit last.
    void logParamAtItsEnds()
    {
        QList<StcLogVarItem> variables;
        for (int i = 0; i < 255; ++i) {
            StcLogVarItem v;
            v.name = QString("v%1").arg(i);
            v.addrType = 1;
            v.addr = Local("HW", QString::number(i));
            variables << v;
        }
        variables[0].name = QString::fromUtf8("主轴转速设定值").repeated(6);
        variables[0].addr = Local("HW", "65535");
        variables[1].addrType = 0;
        variables[1].addr = Local("HW_Bit", "65535.15", false);
        variables[254].addrType = 0;
        variables[254].addr = Local("M", "10", false);
        variables[254].addr.connection = 1;
        m_Root->logVarTable->variables = variables;
        m_Places.plc << &m_Root->logVarTable->variables[254].addr;
        QVERIFY(LogParamFile::Write(*m_Root, Context(109)));
        QVERIFY(MatchesFixture(m_Root->GetParamDir(109) + "/LogParam", "LogParam_ends"));
    }

    // ---- the panel's readers ----

    // The V109 files of a project that uses every section are fixtures that
    // the panel's own readers read (tests/panel/core/tst_paramfixtures):
    // they must stay what the writers write.
    void v109FilesAreThePanelFixtures()
    {
        SetUpParameterProject();
        SetUpAlarmsOn({1, 2, 3}, {1, 2});
        m_Root->multiLang->entries[1].used = true;
        StcHisdataSample group;
        group.sampleCnt = 100;
        group.sampleMode = 1;
        group.triggerAddr = Local("HW_Bit", "20.0", false);
        StcHisdataItem item;
        item.addr = Local("HW", "100");
        item.scaling = true;
        item.gain = 2.0f;
        group.items = {item, item};
        m_Root->hisdataSampleSet->groups = {group};
        StcLogVarItem variable;
        variable.name = "speed";
        variable.addrType = 1;
        variable.addr = Local("HW", "77");
        m_Root->logVarTable->variables = {variable};
        StcRecipe recipe;
        recipe.name = "mix";
        recipe.ratioCount = 2;
        recipe.useMappingAddr = true;
        recipe.mappingAddr = 900;
        for (QStringList& names : recipe.ratioNames)
            names = QStringList {"first", "second"};
        recipe.parts[0].values = QStringList {"1", "2"};
        recipe.parts[1].values = QStringList {"3", "4"};
        recipe.parts.last().dataType = DataType_UInt32;
        recipe.parts.last().values = QStringList {"70000", "3"};
        m_Root->recipeDataSet->recipes = {recipe};
        AddChartBuffers();

        const RecordContext context = Context(109);
        QVERIFY(ParameterFile::Write(*m_Root, context));
        QVERIFY(HsParamFile::Write(*m_Root, context));
        QVERIFY(AlarmParamFile::Write(*m_Root, context));
        QVERIFY(LogParamFile::Write(*m_Root, context));
        QVERIFY(RecipeParamFile::Write(*m_Root, context));
        for (const char* name : {"Parameter", "HsParam", "AlarmParam", "LogParam", "RecipeParam"})
            QVERIFY2(MatchesFixture(m_Root->GetParamDir(109) + "/" + name, name), name);
    }

    // The panel reads these buffers from the fixture Parameter_charts; each
    // chart's own record carries the place the writer gave its buffer.
    void chartBuffersAtTheirEndsAreAFixture()
    {
        SetUpParameterProject();
        const QList<StcTrendBuffer*> buffers = AddChartBuffersAtTheirEnds();
        QVERIFY(ParameterFile::Write(*m_Root, Context(109)));
        QList<int> places;
        for (const StcTrendBuffer* buffer : buffers)
            places << buffer->bufferIndex;
        QCOMPARE(places, (QList<int>{0, 1, 2, 3}));
        QVERIFY(MatchesFixture(m_Root->GetParamDir(109) + "/Parameter", "Parameter_charts"));
    }

    // The Parameter files of older panels from the same project are
    // fixtures too: the panel, which reads only its own layout, must refuse
    // them rather than read them out of line.
    void olderParameterFilesAreFixtures()
    {
        SetUpParameterProject();
        AddChartBuffers();
        for (int version : {102, 107}) {
            QVERIFY(ParameterFile::Write(*m_Root, Context(version)));
            const QString name = QString("Parameter_V%1").arg(version);
            QVERIFY2(MatchesFixture(m_Root->GetParamDir(version) + "/Parameter", name), qPrintable(name));
        }
    }

    // ---- every file ----

    // A folder in the file's place: the writer says so in a warning box and
    // fails; nothing of the file is left.
    void fileThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Parameter", "HsParam", "AlarmParam", "LogParam", "RecipeParam"})
            QTest::newRow(name) << QString(name);
    }
    void fileThatCannotBeWritten()
    {
        QFETCH(QString, name);
        const QString path = m_Root->GetParamDir(109) + "/" + name;
        QVERIFY(QDir().mkpath(path));
        bool written = true;
        if (name == "Parameter")
            written = ParameterFile::Write(*m_Root, Context(109));
        else if (name == "HsParam")
            written = HsParamFile::Write(*m_Root, Context(109));
        else if (name == "AlarmParam")
            written = AlarmParamFile::Write(*m_Root, Context(109));
        else if (name == "LogParam")
            written = LogParamFile::Write(*m_Root, Context(109));
        else
            written = RecipeParamFile::Write(*m_Root, Context(109));
        QVERIFY(!written);
        QCOMPARE(m_Ui->messages.size(), 1);
        QCOMPARE(m_Ui->messages.first().title, QString("警告"));
        QVERIFY2(m_Ui->messages.first().text.startsWith("不能打开文件 " + path + ": \n"),
                 qPrintable(m_Ui->messages.first().text));
        QVERIFY(QFileInfo(path).isDir());
    }
};

QTEST_MAIN(TestParamFiles)
#include "tst_paramfiles.moc"
