// The communication file ComData as the build writes it for each panel
// version: golden bytes put together field by field from the file's layout,
// the slot rules, the control bits, and the failures that must fail the
// build without touching the file that was there. The V109 files are kept
// as fixtures for the panel's reader test (QN_UPDATE_FIXTURES=1 writes them
// anew).
#include "AddressCollection.h"
#include "CommConnect.h"
#include "CommDataPass.h"
#include "EthernetParam.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "PopupForm.h"
#include "TestDefinitions.h"
#include "charts/XYTrendChart.h"
#include "xycurvesbars/XYCurveChart.h"
#include "ExtendCommParam.h"
#include "FolderFiles.h"
#include "HConnect.h"
#include "PlcAddr.h"
#include "RecipeDataSet.h"
#include "StcAddr.h"
#include "TestAppDir.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <utility>

namespace {

// ---- The file, field by field ----

struct MapRecord
{
    qint8 indirect;
    qint16 station;
    quint8 code;
    quint8 mode;
    quint8 words;
    quint8 bit;
    quint16 dev;
    quint16 image;
};

using Values = QList<quint16>;

struct Block
{
    qint8 protocol = 0;
    qint8 deviceNo = 0;      // written for V103
    QString driverName;      // V104 on
    QString ip;              // slot 2
    qint16 port = 0;
    qint16 readLength = 100;
    qint16 writeLength = 1;  // V109 on
    qint16 gap = 10;
    Values always;
    QList<Values> frames;
    QList<Values> windows;
    QList<Values> common;                // V109 on
    QList<QList<Values>> frameTables;
    QList<QList<Values>> windowTables;
    QList<Values> singleRead;
    QList<MapRecord> readMap;
    QList<MapRecord> writeMap;
    quint8 deviceStation = 2;  // what a V102 record of an indirect station carries
};

class Bytes
{
public:
    Bytes()
        : m_Stream(&m_Data, QIODevice::WriteOnly)
    {
        m_Stream.setVersion(QDataStream::Qt_5_6);
    }

    Bytes& I8(int v) { m_Stream << qint8(v); return *this; }
    Bytes& I16(int v) { m_Stream << qint16(v); return *this; }
    Bytes& Count(int n) { m_Stream << quint32(n); return *this; }
    Bytes& Text(const QString& text) { m_Stream << text; return *this; }
    Bytes& List(const Values& values)
    {
        Count(values.size());
        for (quint16 v : values)
            m_Stream << v;
        return *this;
    }
    Bytes& Lists(const QList<Values>& lists)
    {
        Count(lists.size());
        for (const Values& list : lists)
            List(list);
        return *this;
    }
    Bytes& Raw(const QByteArray& bytes)
    {
        m_Stream.writeRawData(bytes.constData(), bytes.size());
        return *this;
    }
    QByteArray Data() const { return m_Data; }

private:
    QByteArray m_Data;
    QDataStream m_Stream;
};

void Records(Bytes& b, int n, const QList<MapRecord>& records, quint8 deviceStation)
{
    b.Count(records.size());
    for (const MapRecord& r : records) {
        if (n == 102)
            b.I8(r.indirect ? deviceStation : quint8(r.station));
        else
            b.I8(r.indirect).I16(r.station);
        b.I8(r.code).I8(r.mode).I8(r.words).I8(r.bit).I16(r.dev).I16(r.image);
    }
}

QByteArray Master(int n, int slot, const Block& block)
{
    Bytes b;
    b.I8(0xAB).I8(block.protocol);
    if (n == 103)
        b.I8(block.deviceNo);
    else if (n >= 104)
        b.Text(block.driverName);
    if (slot == 2)
        b.Text(block.ip).I16(block.port);
    b.I16(block.readLength);
    if (n >= 109)
        b.I16(block.writeLength);
    b.I16(block.gap).List(block.always);
    for (const Values& list : block.frames)
        b.List(list);
    for (const Values& list : block.windows)
        b.List(list);
    if (n >= 109) {
        b.Lists(block.common).Count(block.frameTables.size());
        for (const QList<Values>& tables : block.frameTables)
            b.Lists(tables);
        b.Count(block.windowTables.size());
        for (const QList<Values>& tables : block.windowTables)
            b.Lists(tables);
        b.Lists(block.singleRead);
    }
    Records(b, n, block.readMap, block.deviceStation);
    Records(b, n, block.writeMap, block.deviceStation);
    b.I8(0xCD);
    return b.Data();
}

QByteArray Empty()
{
    return Bytes().I8(18).Data();
}

// The head, then the slots: four for V102 and V103, six from V104 on.
QByteArray File(int n, int imageWords, const QList<Values>& ranges, const QStringList& ctrlNames,
                const QList<QByteArray>& slotBytes)
{
    Bytes b;
    b.I16(imageWords);
    if (n >= 104)
        b.Lists(ranges);
    if (n >= 108) {
        b.I16(ctrlNames.size()).Count(ctrlNames.size());
        for (const QString& name : ctrlNames)
            b.Text(name);
    }
    for (int slot = 0; slot < (n >= 104 ? 6 : 4); ++slot)
        b.Raw(slot < slotBytes.size() ? slotBytes.at(slot) : Empty());
    return b.Data();
}

QString FixturePath(const QString& name)
{
    return QStringLiteral(QN_TEST_SOURCE_DIR) + "/fixtures/panel/comdata/" + name;
}

// Where the two byte arrays part, for a failure message.
QString FirstDifference(const QByteArray& a, const QByteArray& b)
{
    int at = 0;
    while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
        ++at;
    return QStringLiteral("sizes %1/%2, first difference at byte %3: %4 / %5")
        .arg(a.size())
        .arg(b.size())
        .arg(at)
        .arg(QString(a.mid(at, 16).toHex()))
        .arg(QString(b.mid(at, 16).toHex()));
}

} // namespace

class TestComDataWriter : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<QTemporaryDir> m_Out;
    HMI* m_Root = nullptr;
    std::deque<StcAddr> m_Addrs;  // the project's address records: stable places
    // One per test, as one per build: it knows addresses by their records.
    QScopedPointer<AddressCollection> m_Places;

    HConnect& Connection(int number) { return *m_Root->commConnect->connects[number]; }

    // Registers an address record of the test's project.
    const StcAddr& Add(const StcAddr& addr, int access, int words, int kind = 0, int pos = 0, int table = 0)
    {
        m_Addrs.push_back(addr);
        if (!m_Places->Register(m_Addrs.back(), quint8(access), quint8(words), quint8(kind), quint16(pos),
                                   table))
            qWarning("not converted: %s%s", qPrintable(addr.regName), qPrintable(addr.addrText));
        return m_Addrs.back();
    }

    QString Folder() const { return m_Out->path() + "/RunTime/ParamNewV"; }

    bool Write(int n, quint16 frames = 1, quint16 windows = 1, QString* failure = nullptr)
    {
        QString text;
        const bool ok = CommDataPass::WriteComData(*m_Root, n, *m_Places, frames, windows, Folder(), text);
        if (failure)
            *failure = text;
        return ok;
    }

    QByteArray Written() const { return FileBytesOrMissing(Folder() + "/ComData"); }

    // COM1 the maker's KZ00, COM2 a Modbus RTU master in multi-station mode,
    // Ethernet the Modbus TCP master; addresses of every channel, control
    // bits of two stations and, for V109, the chart tables on Ethernet.
    void FillProject(int n)
    {
        HConnect& com1 = Connection(1);
        com1.enabled = true;
        HConnect& com2 = Connection(2);
        com2.enabled = true;
        com2.firm = "Modbus";
        com2.model = "Modbus RTU Master";
        com2.extendParam->multiStation = true;
        com2.extendParam->deviceStation = 1;
        com2.extendParam->readLength = 6;
        com2.extendParam->writeLength = 4;
        com2.extendParam->blockGap = 2;
        HConnect& net = Connection(3);
        net.enabled = true;
        net.ethernetParam->ipAddress = QHostAddress("192.168.1.10");
        net.ethernetParam->port = 502;

        m_Places->Begin(*m_Root->commConnect, n);
        Add(PlcAddr(true, "D", "100", 1), 1, 1, 1, 0);
        Add(PlcAddr(false, "M", "10", 1), 0, 1);
        Add(PlcAddr(false, "X", "17", 1), 1, 1);
        Add(PlcAddr(false, "MB", "5", 2, 3, 1), 1, 1, 2, 0);
        Add(PlcAddr(true, "MW", "20", 2, 4), 0, 2);
        Add(PlcAddr(true, "MW", "7", 3), 1, 1);
        Add(PlcAddr(false, "Ctrl", "0", 2, 3), 1, 1);
        Add(PlcAddr(false, "Ctrl", "0", 1, 2), 1, 1);
        Add(PlcAddr(false, "Ctrl", "0", 2, 3), 1, 1);
        if (n >= 109) {
            Add(PlcAddr(true, "MW", "40", 3), 1, 1, 3, 0, 1);
            Add(PlcAddr(true, "MW", "41", 3), 1, 1, 4, 0, 0);
            Add(PlcAddr(true, "MW", "42", 3), 1, 1, 6, 0, 0);
            Add(PlcAddr(true, "MW", "43", 3), 1, 1, 5, 0, 0);
        }
    }

    // The file of FillProject, from the layout.
    static QByteArray Golden(int n)
    {
        Block com1;
        com1.protocol = 1;
        com1.deviceNo = 0;
        com1.driverName = "KZ00";
        com1.always = {1};
        com1.frames = {{0}};
        com1.windows = {{}};
        com1.frameTables = {{}};
        com1.windowTables = {{}};
        com1.readMap = {{0, 2, 3, 0, 1, 0, 8292, 0}, {0, 2, 10, 1, 1, 15, 18000, 2}};
        com1.writeMap = {{0, 2, 5, 2, 1, 10, 0x400A, 1}};

        Block com2;
        com2.protocol = 0;
        com2.deviceNo = 3;
        com2.driverName = "Modbus RTU Master";
        com2.readLength = 6;
        com2.writeLength = 4;
        com2.gap = 2;
        com2.frames = {{}};
        com2.windows = {{0}};
        com2.frameTables = {{}};
        com2.windowTables = {{}};
        com2.readMap = {{1, 3, 1, 2, 1, 0, 5, 5}};
        com2.writeMap = {{0, 4, 16, 0, 2, 0, 20, 3}};
        com2.deviceStation = 1;

        Block net;
        net.protocol = 2;
        net.deviceNo = 4;
        net.driverName = "Modbus TCP";
        net.ip = "192.168.1.10";
        net.port = 502;
        net.always = {0};
        net.frames = {{}};
        net.windows = {{}};
        net.frameTables = {{}};
        net.windowTables = {{}};
        net.readMap = {{0, 2, 3, 0, 1, 0, 7, 6}};
        if (n >= 109) {
            net.common = {{}, {1}};
            net.frameTables = {{{2}}};
            net.windowTables = {{{4}}};
            net.singleRead = {{3}};
            for (int dev = 40; dev <= 43; ++dev)
                net.readMap << MapRecord{0, 2, 3, 0, 1, 0, quint16(dev), quint16(dev - 33)};
        }
        return File(n, n >= 109 ? 11 : 7, {{0, 0}, {3, 3}}, {"0_2.0", "1_3.1"},
                    {Master(n, 0, com1), Master(n, 1, com2), Master(n, 2, net)});
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
    }

    void init()
    {
        m_Root = OpenSettledRoot();
        m_Out.reset(new QTemporaryDir);
        m_Places.reset(new AddressCollection);
    }

    void cleanup()
    {
        m_Places.reset();
        m_Addrs.clear();
        CloseTestRoot(m_Root);
    }

    void golden_data()
    {
        QTest::addColumn<int>("version");
        for (int n : {102, 103, 104, 108, 109})
            QTest::newRow(qPrintable(QStringLiteral("V%1").arg(n))) << n;
    }

    void golden()
    {
        QFETCH(int, version);
        FillProject(version);
        QVERIFY(Write(version));
        const QByteArray golden = Golden(version);
        const QByteArray written = Written();
        QVERIFY2(written == golden, qPrintable(FirstDifference(written, golden)));

        // What every panel record of the pass copies.
        const StcAddr& d100 = m_Addrs.at(0);
        const StcAddr& m10 = m_Addrs.at(1);
        const StcAddr& x17 = m_Addrs.at(2);
        const StcAddr& mw20 = m_Addrs.at(4);
        QCOMPARE(m_Places->PlaceOf(d100), (StcRegTriple{0, 0, 0}));
        QCOMPARE(m_Places->PlaceOf(m10), (StcRegTriple{10, 1, 0}));
        QCOMPARE(m_Places->PlaceOf(x17), (StcRegTriple{15, 2, 0}));
        QCOMPARE(m_Places->PlaceOf(mw20), (StcRegTriple{0, 3, 8192}));
        QCOMPARE(m_Places->PlaceOf(m_Addrs.at(6)).address, qint16(1));
        QCOMPARE(m_Places->PlaceOf(m_Addrs.at(7)).address, qint16(0));
        QCOMPARE(m_Places->PlaceOf(m_Addrs.at(8)).address, qint16(1));
    }

    // The V109 files the panel's reader reads back: the project above, and
    // one with the Modbus slave on COM2 and a user protocol on COM1.
    void panelFixtures()
    {
        FillProject(109);
        QVERIFY(Write(109));
        const QByteArray masters = Golden(109);
        const QStringList names{"ComData_V109_masters", "ComData_V109_slave_userprotocol"};

        m_Places->Begin(*m_Root->commConnect, 109);
        Connection(1).firm = "Other Protocol";
        Connection(1).model = "User-defined Protocol";
        Connection(2).model = "Modbus RTU Slave";
        Connection(3).enabled = false;
        Add(PlcAddr(true, "MW", "7", 3), 1, 1);
        const QByteArray userProtocol = Bytes().I8(0xAB).Text("User-defined Protocol").I8(0xCD).Data();
        const QByteArray slaveSlot = Bytes().I8(0xAC).Text("Modbus RTU Slave").I8(0xCD).Data();
        const QList<QByteArray> goldens{
            masters, File(109, 1, {{0, 0}, {0, 0}}, {}, {Empty(), slaveSlot, Empty(), Empty(), userProtocol, Empty()})};
        QVERIFY(Write(109));
        const QByteArray second = Written();
        QVERIFY2(second == goldens.at(1), qPrintable(FirstDifference(second, goldens.at(1))));

        for (int i = 0; i < names.size(); ++i) {
            if (qEnvironmentVariableIsSet("QN_UPDATE_FIXTURES")) {
                QDir().mkpath(QFileInfo(FixturePath(names.at(i))).absolutePath());
                QFile f(FixturePath(names.at(i)));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(goldens.at(i));
            }
            QCOMPARE(FileBytesOrMissing(FixturePath(names.at(i))), goldens.at(i));
        }
    }

    // The XY charts' tables from real charts of a project on the Modbus
    // TCP master: the XY trend chart's two curves (list kind 3), the
    // periodically refreshed XY curve charts of each frame and pop-up
    // window numbered per screen, topmost first (kinds 4 and 5), and those
    // refreshed on request numbered over the project (kind 6), a chart
    // without curves keeping its number. Registers 20 apart, so that each
    // entry is a read of its own, in device-address order. Kept as the
    // fixture the panel's reader reads back.
    void xyChartTables()
    {
        HConnect& net = Connection(3);
        net.enabled = true;
        net.ethernetParam->ipAddress = QHostAddress("192.168.1.10");
        net.ethernetParam->port = 502;
        FrameEditForm* form = m_Root->editForm;
        QList<Frame*> frames;
        for (int i = 0; i < 2; ++i) {
            frames << new Frame(i, QStringLiteral("F%1").arg(i), StcFrameProp(), form);
            form->frameList.append(frames.last());
        }
        auto* window = new PopupForm(1, QStringLiteral("W1"), form);
        form->popupList.append(window);
        const auto word = [](int n) { return PlcAddr(true, "MW", QString::number(n), 3); };

        auto* trend = new XYTrendChart(QRectF(0, 0, 100, 100));
        frames[0]->addItem(trend);
        trend->curveCount = 2;
        trend->curves[0].xAddr = word(100);
        trend->curves[0].valueAddr = word(120);
        trend->curves[1].xAddr = word(140);
        trend->curves[1].valueAddr = word(160);
        // X then Y of each point from `first` on, 20 apart
        const auto chart = [&](QGraphicsScene* screen, bool automatic, int points, int first, qreal z) {
            auto* x = new XYCurveChart(QRectF(0, 0, 100, 100));
            screen->addItem(x);
            x->setZValue(z);
            x->autoUpdate = automatic;
            x->numCurves = points ? 1 : 0;
            if (points) {
                x->SetPointCount(0, points);
                for (int j = 0; j < points; ++j) {
                    x->curves[0].xAddrs[size_t(j)] = word(first + 40 * j);
                    x->curves[0].yAddrs[size_t(j)] = word(first + 40 * j + 20);
                }
            }
            return x;
        };
        chart(frames[0], true, 2, 200, 2);      // topmost: table 0 of frame 0
        chart(frames[0], true, 1, 280, 1);      // table 1 of frame 0
        chart(frames[1], true, 1, 320, 0);      // table 0 of frame 1
        chart(window, true, 1, 360, 0);         // table 0 of the window
        XYCurveChart* a = chart(frames[0], false, 1, 400, 0);
        XYCurveChart* b = chart(frames[1], false, 0, 0, 0);
        XYCurveChart* c = chart(window, false, 1, 440, 0);

        QString failure;
        QVERIFY2(CommDataPass::MakeComData(*m_Root, 109, Folder(), *m_Places, failure), qPrintable(failure));
        QCOMPARE(a->singleReadIndex, 0);
        QCOMPARE(b->singleReadIndex, 1);
        QCOMPARE(c->singleReadIndex, 2);

        Block tcp;
        tcp.protocol = 2;
        tcp.driverName = "Modbus TCP";
        tcp.ip = "192.168.1.10";
        tcp.port = 502;
        tcp.frames = {{}, {}};
        tcp.windows = {{}};
        tcp.common = {{0, 1}, {2, 3}};
        tcp.frameTables = {{{4, 5, 6, 7}, {8, 9}}, {{10, 11}}};
        tcp.windowTables = {{{12, 13}}};
        tcp.singleRead = {{14, 15}, {}, {16, 17}};
        quint16 image = 0;
        for (int dev : {100, 120, 140, 160, 200, 220, 240, 260, 280, 300, 320, 340, 360, 380, 400, 420, 440, 460})
            tcp.readMap << MapRecord{0, 2, 3, 0, 1, 0, quint16(dev), image++};
        const QByteArray golden = File(109, 18, {{0, 0}, {0, 0}}, {}, {Empty(), Empty(), Master(109, 2, tcp)});
        const QByteArray written = Written();
        QVERIFY2(written == golden, qPrintable(FirstDifference(written, golden)));
        const QString fixture = FixturePath("ComData_V109_xycharts");
        if (qEnvironmentVariableIsSet("QN_UPDATE_FIXTURES")) {
            QFile f(fixture);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(golden);
        }
        QCOMPARE(FileBytesOrMissing(fixture), golden);

        // no tables before V109, and the charts keep their numbers
        a->singleReadIndex = 9;
        m_Places.reset(new AddressCollection);
        QVERIFY2(CommDataPass::MakeComData(*m_Root, 108, Folder(), *m_Places, failure), qPrintable(failure));
        QVERIFY(m_Places->entries.isEmpty());
        QCOMPARE(a->singleReadIndex, 9);
    }

    // A counted curve whose points do not match its count fails the build,
    // naming the chart; so does a point the device cannot address.
    void xyChartFailures_data()
    {
        QTest::addColumn<bool>("brokenList");
        QTest::addColumn<QString>("failure");
        QTest::newRow("broken curve") << true << "xy曲线图 XYCurve0004 : 曲线1 相关参数错误，通信数据无法生成!";
        QTest::newRow("bad point") << false << "xy曲线图 XYCurve0004 : 曲线1 的 3\\MW99999 不能转换为连接设备的地址，通信数据无法生成!";
    }
    void xyChartFailures()
    {
        QFETCH(bool, brokenList);
        QFETCH(QString, failure);
        Connection(3).enabled = true;
        auto* frame = new Frame(0, QStringLiteral("F0"), StcFrameProp(), m_Root->editForm);
        m_Root->editForm->frameList.append(frame);
        auto* x = new XYCurveChart(QRectF(0, 0, 100, 100));
        frame->addItem(x);
        x->SetControlNo(4);
        if (brokenList)
            x->curves[0].yAddrs.pop_back();
        else
            x->curves[0].yAddrs[3] = PlcAddr(true, "MW", "99999", 3);
        QString text;
        QVERIFY(!CommDataPass::MakeComData(*m_Root, 109, Folder(), *m_Places, text));
        QCOMPARE(text, failure);
        QVERIFY(!QFile::exists(Folder() + "/ComData"));
    }

    // Projects on the devices of the character protocols, kept for the
    // panel's drivers: the requests they make for these entries must name
    // the registers the screens name. COM1 and COM2 carry one device each;
    // every device gets a word read, a word write, a bit read and a bit
    // write, and a register of its own kind where it has one.
    void deviceFixtures_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("com1");   // firm, model
        QTest::addColumn<QStringList>("com2");   // empty: not used
        QTest::newRow("FX3U and Delta DVP") << "ComData_V109_fx3u_delta" << QStringList{"MITSUBISHI", "FX3U"}
                                            << QStringList{"Delta Corporation", "Delta DVP Series"};
        QTest::newRow("FATEK and the KZ10") << "ComData_V109_fatek_kz10" << QStringList{"FATEK", "FATEK ASCII"}
                                            << QStringList{"Vorlex", "KZ10"};
    }

    void deviceFixtures()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, com1);
        QFETCH(QStringList, com2);
        const QList<QStringList> devices{com1, com2};
        for (int i = 0; i < devices.size(); ++i) {
            HConnect& c = Connection(i + 1);
            c.enabled = true;
            c.firm = devices.at(i).at(0);
            c.model = devices.at(i).at(1);
        }
        m_Places->Begin(*m_Root->commConnect, 109);
        for (int connection : {1, 2}) {
            const QString model = Connection(connection).model;
            Add(PlcAddr(true, "D", "100", connection), 1, 1);
            Add(PlcAddr(false, "M", "10", connection), 1, 1);
            Add(PlcAddr(false, "M", "12", connection), 0, 1);
            if (model == "FATEK ASCII") {
                Add(PlcAddr(true, "R", "5", connection), 0, 1);
                Add(PlcAddr(true, "DRC", "200", connection), 1, 2);
                Add(PlcAddr(false, "T", "3", connection), 1, 1);
                Add(PlcAddr(false, "Y", "7", connection), 0, 1);
            } else {
                Add(PlcAddr(true, "D", "200", connection), 0, 2);
                Add(PlcAddr(false, "Y", "7", connection), 1, 1);
            }
        }
        QVERIFY(Write(109));
        const QByteArray written = Written();
        if (qEnvironmentVariableIsSet("QN_UPDATE_FIXTURES")) {
            QFile f(FixturePath(fixture));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(written);
        }
        QCOMPARE(FileBytesOrMissing(FixturePath(fixture)), written);
    }

    // No PLC address, no recipe on a connection.
    void emptyProject_data()
    {
        QTest::addColumn<int>("version");
        for (int n : {102, 103, 104, 108, 109})
            QTest::newRow(qPrintable(QStringLiteral("V%1").arg(n))) << n;
    }

    void emptyProject()
    {
        QFETCH(int, version);
        m_Places->Begin(*m_Root->commConnect, version);
        QVERIFY(Write(version, 3, 0));
        QCOMPARE(Written(), File(version, 0, {{0, 0}, {0, 0}}, {}, {}));
    }

    // The slots of the serial ports and the Ethernet port.
    void channelSlots_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QList<QByteArray>>("slotBytes");

        const QByteArray slave = Bytes().I8(0xAC).Text("Modbus RTU Slave").I8(0xCD).Data();
        QTest::newRow("slave on an enabled COM2") << 109 << "slave on" << QList<QByteArray>{Empty(), slave};
        QTest::newRow("slave on a disabled COM2") << 109 << "slave off" << QList<QByteArray>{};
        QTest::newRow("slave before V104") << 103 << "slave on" << QList<QByteArray>{};

        const QByteArray user = Bytes().I8(0xAB).Text("User-defined Protocol").I8(0xCD).Data();
        QTest::newRow("user protocol on COM1")
            << 104 << "user protocol" << QList<QByteArray>{Empty(), Empty(), Empty(), Empty(), user, Empty()};
        QTest::newRow("user protocol before V104") << 103 << "user protocol" << QList<QByteArray>{};

        Block recipes;
        recipes.protocol = 1;
        recipes.driverName = "KZ00";
        recipes.frames = {{}};
        recipes.frameTables = {{}};
        QTest::newRow("a port that only the recipes use")
            << 109 << "recipe" << QList<QByteArray>{Master(109, 0, recipes)};
        QTest::newRow("Ethernet with addresses, disabled") << 109 << "ethernet off" << QList<QByteArray>{};
    }

    void channelSlots()
    {
        QFETCH(int, version);
        QFETCH(QString, setup);
        QFETCH(QList<QByteArray>, slotBytes);
        m_Places->Begin(*m_Root->commConnect, version);
        if (setup.startsWith("slave")) {
            Connection(2).firm = "Modbus";
            Connection(2).model = "Modbus RTU Slave";
            Connection(2).enabled = setup == "slave on";
        } else if (setup == "user protocol") {
            Connection(1).firm = "Other Protocol";
            Connection(1).model = "User-defined Protocol";
            Connection(1).enabled = true;
        } else if (setup == "recipe") {
            StcRecipe recipe;
            StcRecipePart part;
            part.dataAddr = PlcAddr(true, "D", "0", 1);
            recipe.parts << part;
            m_Root->recipeDataSet->recipes << recipe;
        } else if (setup == "ethernet off") {
            Add(PlcAddr(true, "MW", "1", 3), 1, 1);
        }
        QVERIFY(Write(version, 1, 0));
        const int image = setup == "ethernet off" ? 1 : 0;
        QCOMPARE(Written(), File(version, image, {{0, 0}, {0, 0}}, {}, slotBytes));
    }

    // A project on a device of each family: every address is read and
    // written through one record, as a button that shows what it writes;
    // the pass writes COM1's master block, every place lies in the image
    // (counted in bytes in the S7 range the header gives), and every
    // register gets a write-map record of its own on channel 0.
    void deviceFamilies_data()
    {
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("addresses");  // "W" word or "B" bit, register, text

        QTest::newRow("S7") << "Siemens" << "Simatic S7-200(PPI)"
                            << QStringList{"W VW 200", "W VD 202", "B T 5", "B T 6", "B V 101.3", "W TW 7"};
        QTest::newRow("OMRON") << "OMRON" << "SYSMAC CS/CJ Series"
                               << QStringList{"W D 100", "B D_Bit 100.3", "W CIO 100", "W D 300"};
        QTest::newRow("Panasonic") << "Panasonic" << "FP Series"
                                   << QStringList{"W DT 70000", "W DT 4464", "B R 10.5", "W WR 10"};
        QTest::newRow("Delta") << "Delta Corporation" << "Delta DVP Series"
                               << QStringList{"W D 100", "B M 5", "B M 6", "W CD 200", "W CW 5"};
        QTest::newRow("FATEK") << "FATEK" << "FATEK ASCII" << QStringList{"W D 5", "B X 25", "B X 26", "W R 5"};
        QTest::newRow("XINJE XD") << "XINJE" << "XD/XL" << QStringList{"W ID 10000", "B X 10000", "B M 3"};
        QTest::newRow("INVT") << "INVT" << "IVC Series" << QStringList{"W CW 200", "B C 307", "B M 3", "W D 3"};
        QTest::newRow("HollySys LK") << "HollySys" << "LK Series" << QStringList{"W MW 3", "B MX 3.4", "B IX 0.1"};
        QTest::newRow("Modicon") << "Schneider" << "Modicon Modbus RTU" << QStringList{"W MD 10", "B MX 5.3"};
        QTest::newRow("Memobus") << "YASKAWA" << "Memobus(MP Series)" << QStringList{"B IB 1F", "W IW 4"};
        QTest::newRow("SamKoon") << "SamKoon" << "FGs Series" << QStringList{"W 32CV 200", "W 32CV 201", "B X 17"};
        QTest::newRow("Taian") << "Taian" << "TP03 Series" << QStringList{"W C.Current 200", "B SM 8000"};
    }

    void deviceFamilies()
    {
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(QStringList, addresses);
        Connection(1).firm = firm;
        Connection(1).model = model;
        m_Places->Begin(*m_Root->commConnect, 109);
        QList<const StcAddr*> records;
        for (const QString& address : addresses) {
            const QStringList parts = address.split(' ');
            const bool word = parts.at(0) == "W";
            const int words = word && (parts.at(1).endsWith('D') || parts.at(1).startsWith("32")
                                       || parts.at(1) == "C.Current") ? 2 : 1;
            m_Addrs.push_back(PlcAddr(word, parts.at(1), parts.at(2), 1));
            QVERIFY2(m_Places->Register(m_Addrs.back(), 1, quint8(words), 0, 0), qPrintable(address));
            QVERIFY2(m_Places->Register(m_Addrs.back(), 0, quint8(words), 0, 0), qPrintable(address));
            records << &m_Addrs.back();
        }
        QString failure;
        QVERIFY2(Write(109, 0, 0, &failure), qPrintable(failure));
        const QByteArray file = Written();
        QDataStream s(file);
        s.setVersion(QDataStream::Qt_5_6);
        qint16 image = 0;
        QList<QList<quint16>> ranges;
        qint16 ctrlCount = 0;
        QStringList ctrlNames;
        qint8 marker = 0;
        s >> image >> ranges >> ctrlCount >> ctrlNames >> marker;
        QCOMPARE(quint8(marker), quint8(0xAB));
        const bool siemens = firm == "Siemens";
        QCOMPARE(ranges.value(0), (QList<quint16>{0, quint16(siemens ? image : 0)}));
        QSet<int> sendCodes;
        for (const StcAddr* record : records) {
            const StcRegTriple place = m_Places->PlaceOf(*record);
            const QString what = record->regName + record->addrText;
            QVERIFY2(place.address >= 0 && place.address < image, qPrintable(what));
            QCOMPARE(place.sendCode >> 13, 0);
            sendCodes << place.sendCode;
        }
        // distinct registers are written through distinct write-map records
        QCOMPARE(sendCodes.size(), records.size());
    }

    // The files of one project per device family the panel drives with a
    // protocol of its own, kept as fixtures: the panel's driver tests poll
    // and write them against their device simulators and check that the
    // requests reach the registers named here (the lists there must follow
    // these). Every address is read and written; COM1, device station 2.
    void panelDeviceFixtures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("addresses");  // "W" word or "B" bit, register, text
        QTest::newRow("S7") << "ComData_V109_s7_200" << "Siemens" << "Simatic S7-200(PPI)"
                            << QStringList{"W VW 200", "W VD 204", "B T 5", "B V 101.3", "W TW 7", "W CW 3",
                                           "W MW 10"};
        QTest::newRow("OMRON") << "ComData_V109_omron_cscj" << "OMRON" << "SYSMAC CS/CJ Series"
                               << QStringList{"W D 100", "B D_Bit 102.3", "W CIO 10", "W H 5", "W CW 5", "W TW 6"};
        QTest::newRow("Panasonic") << "ComData_V109_panasonic_fp" << "Panasonic" << "FP Series"
                                   << QStringList{"W DT 70000", "W DT 4464", "B R 10.5", "W WR 12", "W SV 3",
                                                  "W EV 4", "W LD 7", "W WY 2"};
    }

    void panelDeviceFixtures()
    {
        QFETCH(QString, name);
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(QStringList, addresses);
        Connection(1).enabled = true;
        Connection(1).firm = firm;
        Connection(1).model = model;
        Connection(1).extendParam->deviceStation = 2;
        m_Places->Begin(*m_Root->commConnect, 109);
        for (const QString& address : addresses) {
            const QStringList parts = address.split(' ');
            const bool word = parts.at(0) == "W";
            const int words = word && parts.at(1).endsWith('D') ? 2 : 1;
            m_Addrs.push_back(PlcAddr(word, parts.at(1), parts.at(2), 1));
            QVERIFY2(m_Places->Register(m_Addrs.back(), 1, quint8(words), 0, 0), qPrintable(address));
            QVERIFY2(m_Places->Register(m_Addrs.back(), 0, quint8(words), 0, 0), qPrintable(address));
        }
        QString failure;
        QVERIFY2(Write(109, 0, 0, &failure), qPrintable(failure));
        if (qEnvironmentVariableIsSet("QN_UPDATE_FIXTURES")) {
            QFile f(FixturePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(Written());
        }
        QCOMPARE(Written(), FileBytesOrMissing(FixturePath(name)));
    }

    // A device that the panel version does not drive yet still has its
    // addresses placed; its slot stays empty.
    void deviceNewerThanThePanel()
    {
        Connection(1).firm = "MITSUBISHI(三菱)";
        Connection(1).model = "FX3U";
        m_Places->Begin(*m_Root->commConnect, 102);
        Add(PlcAddr(true, "D", "1", 1), 1, 1);
        const StcAddr& d2 = Add(PlcAddr(true, "D", "2", 1), 0, 1);
        QVERIFY(Write(102, 0, 0));
        QCOMPARE(Written(), File(102, 2, {}, {}, {}));
        QCOMPARE(m_Places->PlaceOf(d2), (StcRegTriple{0, 1, 0}));
    }

    // Each channel's values keep to image bytes of their own as the panel
    // addresses them: a place inside a byte-addressed range (an S7-200's)
    // counts bytes from there, any other counts words; and only the
    // S7-200's places lie in its range, where the panel keeps the device's
    // byte order (a word device's value there would show and be written
    // with its bytes exchanged). A channel after an S7-200 begins past its
    // range, and an S7-200 after another channel past that channel's words.
    void channelsKeepToTheirOwnImage_data()
    {
        QTest::addColumn<QStringList>("devices");    // COM1's and COM2's firm and model, "firm/model"
        QTest::addColumn<QStringList>("addresses");  // connection, register, text, words
        const QString s7 = "Siemens/Simatic S7-200(PPI)";
        const QString modbus = "Modbus/Modbus RTU Master";
        QTest::newRow("S7-200 on COM1, Modbus on COM2 and Ethernet")
            << QStringList{s7, modbus} << QStringList{"1 VW 200 1", "1 VD 204 2", "2 MW 5 1", "2 MW 6 1", "3 MW 0 1"};
        QTest::newRow("S7-200 on COM1, Ethernet after it")
            << QStringList{s7, modbus} << QStringList{"1 VW 200 1", "3 MW 0 1", "3 MW 1 1"};
        QTest::newRow("KZ00 on COM1, S7-200 on COM2, Ethernet after it")
            << QStringList{"Vorlex/KZ00", s7}
            << QStringList{"1 D 100 1", "1 D 101 1", "1 D 300 2", "2 VW 200 1", "2 VW 202 1", "2 VD 300 2",
                           "3 MW 0 1"};
        QTest::newRow("S7-200 on both ports")
            << QStringList{s7, s7} << QStringList{"1 VW 0 1", "1 VW 2 1", "2 VW 0 1", "2 VD 10 2", "3 MW 0 1"};
    }

    void channelsKeepToTheirOwnImage()
    {
        QFETCH(QStringList, devices);
        QFETCH(QStringList, addresses);
        const QString s7 = "Siemens/Simatic S7-200(PPI)";
        for (int c = 1; c <= 2; ++c) {
            Connection(c).enabled = true;
            Connection(c).firm = devices.at(c - 1).section('/', 0, 0);
            Connection(c).model = devices.at(c - 1).section('/', 1);
        }
        Connection(3).enabled = true;
        m_Places->Begin(*m_Root->commConnect, 109);
        QList<std::pair<int, const StcAddr*>> records;   // connection, record
        QList<int> words;
        for (const QString& address : addresses) {
            const QStringList parts = address.split(' ');
            const int connection = parts.at(0).toInt();
            records << std::make_pair(connection, &Add(PlcAddr(true, parts.at(1), parts.at(2), connection), 1,
                                                       parts.at(3).toInt()));
            words << parts.at(3).toInt();
        }
        QString failure;
        QVERIFY2(Write(109, 0, 0, &failure), qPrintable(failure));
        QDataStream s(Written());
        s.setVersion(QDataStream::Qt_5_6);
        qint16 image = 0;
        QList<QList<quint16>> ranges;
        s >> image >> ranges;
        QCOMPARE(ranges.size(), 2);
        const auto inRange = [&ranges](int a) {
            for (const QList<quint16>& r : ranges) {
                if (r.size() == 2 && r.at(0) != r.at(1) && r.at(0) <= a && a <= r.at(1))
                    return true;
            }
            return false;
        };
        // the image bytes the panel reads each value from
        QMap<int, int> owner;   // byte, connection
        for (int i = 0; i < records.size(); ++i) {
            const int a = quint16(m_Places->PlaceOf(*records.at(i).second).address);
            const int first = inRange(a) ? a : 2 * a;
            const QString what = addresses.at(i) + QStringLiteral(" at %1").arg(a);
            // the panel would exchange the bytes of a word device's value there
            const bool bytes = records.at(i).first < 3 && devices.at(records.at(i).first - 1) == s7;
            QVERIFY2(inRange(a) == bytes, qPrintable(what));
            QVERIFY2(first + 2 * words.at(i) <= 2 * image, qPrintable(what));
            for (int b = first; b < first + 2 * words.at(i); ++b) {
                QVERIFY2(owner.value(b, records.at(i).first) == records.at(i).first,
                         qPrintable(what + QStringLiteral(": byte %1 is connection %2's").arg(b).arg(owner.value(b))));
                owner.insert(b, records.at(i).first);
            }
        }
    }

    // COM2's device that no table lists builds nothing; Ethernet's blocks
    // follow COM1's.
    void unknownDeviceOnCom2()
    {
        Connection(2).firm = "Nobody";
        Connection(2).model = "Nothing";
        Connection(3).enabled = true;
        m_Places->Begin(*m_Root->commConnect, 109);
        Add(PlcAddr(true, "D", "1", 1), 1, 2);
        const StcAddr& net = Add(PlcAddr(true, "MW", "1", 3), 1, 1);
        QVERIFY(Write(109, 0, 0));
        QCOMPARE(m_Places->PlaceOf(net).address, qint16(2));
        QCOMPARE(Written().left(2), Bytes().I16(3).Data());
    }

    // The control bits: one per channel and station, numbered in channel
    // and station order; equal stations share the bit.
    void controlBits()
    {
        std::deque<StcRegTriple> triples;
        QList<StcComMapEntry> entries;
        const std::initializer_list<std::pair<int, int>> stations{{0, 2}, {1, 2}, {0, 2}, {0, 3}, {0, 2}};
        for (auto [channel, station] : stations) {
            StcComMapEntry e;
            e.Channel = quint8(channel);
            e.Station = qint16(station);
            e.RegName = "Ctrl";
            triples.emplace_back();
            e.Triple = &triples.back();
            entries << e;
        }
        QCOMPARE(CommDataPass::NumberCtrlBits(entries), (QStringList{"0_2.0", "0_3.1", "1_2.2"}));
        QList<int> bits;
        for (const StcRegTriple& t : triples)
            bits << t.address;
        QCOMPARE(bits, (QList<int>{0, 2, 0, 1, 0}));
    }

    // What fails the build leaves the file of the folder as it was; a
    // written file replaces it whole.
    void failures()
    {
        QDir().mkpath(Folder());
        QFile old(Folder() + "/ComData");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous pass");
        old.close();

        QString failure;
        Connection(1).firm = "Modbus TCP";
        Connection(1).model = "Modbus Master TCP/IP";
        m_Places->Begin(*m_Root->commConnect, 109);
        QVERIFY(!Write(109, 0, 0, &failure));
        QVERIFY2(failure.contains("Modbus TCP_Modbus Master TCP/IP"), qPrintable(failure));
        QCOMPARE(Written(), QByteArray("previous pass"));

        // a bit of a data register has no bit address to write to
        Connection(1).firm = "Vorlex";
        Connection(1).model = "KZ00";
        m_Places->Begin(*m_Root->commConnect, 109);
        Add(PlcAddr(false, "D_Bit", "5.3", 1), 0, 1);
        m_Places->entries.last().BitMode = 2;
        QVERIFY(!Write(109, 0, 0, &failure));
        QVERIFY2(failure.contains("D_Bit5.3"), qPrintable(failure));
        QCOMPARE(Written(), QByteArray("previous pass"));

        m_Places->Begin(*m_Root->commConnect, 109);
        QVERIFY(Write(109, 0, 0));
        QCOMPARE(Written(), File(109, 0, {{0, 0}, {0, 0}}, {}, {}));
        QCOMPARE(QDir(Folder()).entryList(QDir::Files), QStringList{"ComData"});

        // a folder that cannot be made
        QFile blocker(m_Out->path() + "/blocker");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!CommDataPass::WriteComData(*m_Root, 109, *m_Places, 0, 0, blocker.fileName() + "/V109",
                                            failure));
        QVERIFY2(failure.contains(blocker.fileName()), qPrintable(failure));
    }
};

Q_DECLARE_METATYPE(QList<QByteArray>)

QTEST_MAIN(TestComDataWriter)
#include "tst_comdatawriter.moc"
