// The XY curve chart in the editor: its registration and address roles,
// the curves' invariant, its project record (built field by field from the
// record table, damaged forms refused, written whole even when a curve was
// broken by hand) and its panel record for V109 against golden bytes built
// field by field, whole or not at all.
#include "ObjectRecordProject.h"
#include "PanelFormat.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "xycurvesbars/XYCurveChart.h"

#include <QtTest>

namespace {

// The project-record tests hand this table to ScopedVersionTable with "V110" before they load or
// save. The panel tests take their version from Compile or RecordContext instead.
const VersionOrdinals XycurvechartsOrdinals = {{"V103T01", 40}, {"V105", 100}, {"V109", 210}, {"V110", 250}};
const QColor XyArea(255, 255, 224);
const QColor XyGrid(165, 42, 42);

// A panel word HW<word> read as a value of `valueClass` in base `base`
// (2 decimal, 4 BCD).
void Word(QDataStream& s, int valueClass, int base, int word)
{
    // The value's attributes come first, then the word number and a zero, both as 16 bits. Word(s,
    // 0, 4, 5) is HW5 read as 16-bit BCD, and Word(s, 2, 4, 100) is the 32-bit BCD value at HW100.
    s << Attr(valueClass, base, 0, 0) << qint16(word) << qint16(0);
}

// The scene owns the chart once it is added, so callers never delete it. The rectangle is centred
// on the item's origin: at position (150, 100) its top left corner is (150 - 100, 100 - 60) = (50,
// 40), the rectangle that XyGoldenRecord expects.
XYCurveChart* PlaceXyChart(QGraphicsScene* scene)
{
    auto* chart = new XYCurveChart(QRectF(-100, -60, 200, 120));
    scene->addItem(chart);
    chart->setPos(150, 100);
    return chart;
}

// The cases of the golden panel records.
enum class XyGolden { NoCurves, TwoPoints, Bcd };

// Sets a new chart to one of the golden cases. Whatever is not set here stays at the constructor's
// default, and XyGoldenRecord writes those defaults out, so a changed default or a new setting
// here must be matched there.
void Shape(XYCurveChart* x, XyGolden which)
{
    // The early return leaves the read index at its default of -1, and the golden record expects
    // that value for this case.
    if (which == XyGolden::NoCurves) {
        x->numCurves = 0;
        x->autoUpdate = true;
        x->samplePeriod = 5;
        return;
    }
    x->singleReadIndex = 3;
    x->numCurves = 1;
    // Sizes both lists to two entries before they are filled. A new chart has ten points, and the
    // leftover ones would otherwise be written behind the two set here.
    x->SetPointCount(0, 2);
    StcXYCurve& c = x->curves[0];
    c.xAddrs[0] = ChartDefaults::PanelAddr(true, "100");
    c.yAddrs[0] = ChartDefaults::PanelAddr(true, "101");
    c.xAddrs[1] = ChartDefaults::PanelAddr(true, "102");
    c.yAddrs[1] = ChartDefaults::PanelAddr(true, "103");
    if (which == XyGolden::Bcd) {
        // From here on, each setting departs from the plain case so that its place in the panel
        // record shows. Line style 6, for instance, comes out as a black pen of width 2, and the
        // 32-bit BCD type changes the attributes of all four point words.
        c.dataType = DataType_Bcd32;
        c.pen.lineStyle = 6;
        c.pen.fill = true;
        x->yAxis.adjustRange = true;
        x->yAxis.dataType = DataType_Bcd16;
        x->yAxis.unit = "mm";
        x->yAxis.fracDigits = 1;
        // Has no field of its own in the panel record: it becomes the alpha of the background
        // colour, 128 here and 255 in the other cases.
        x->bgTransparency = 128;
        x->drawPointSign = true;
        x->conditions.showGradeCtrl = {true, 0x81};
    }
}

// Builds the expected bytes without calling the chart's own writer, so a change in the writer's
// field order or widths shows up as a difference. It must be kept in step with Shape by hand.
QByteArray XyGoldenRecord(XyGolden which)
{
    const bool bcd = which == XyGolden::Bcd;
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(19) << QRect(50, 40, 200, 120);
        // The user level is written only when the grade control is on: two bytes, 1 and 0x81,
        // against a single zero byte when it is off.
        if (bcd)
            s << qint8(1) << qint8(0x81);
        else
            s << qint8(0);
        s << (which == XyGolden::NoCurves) << qint32(which == XyGolden::NoCurves ? -1 : 3)
          << qint32(which == XyGolden::NoCurves ? 5 : 10);
        // Written in every case, even for the chart without curves, which refreshes by itself.
        Word(s, 0, 2, 0);   // the control word HW0, 16-bit unsigned
        s << qint16(which == XyGolden::NoCurves ? 0 : 1);
        if (which != XyGolden::NoCurves) {
            QPen pen(Qt::black);
            if (bcd)
                pen.setWidth(2);
            s << pen << bcd << qint16(2) << false;
            // The points lie interleaved, X before Y: 100 and 101 are the first point, 102 and 103
            // the second.
            for (int word : {100, 101, 102, 103})
                Word(s, bcd ? 2 : 0, bcd ? 4 : 2, word);
        }
        s << qint8(5) << qint8(1) << true << true << LabelFont(10) << qint32(0) << qint32(1000) << false;
        Word(s, 0, 2, 1);
        Word(s, 0, 2, 3);
        s << qint8(4) << qint8(2) << true << true << LabelFont(10) << (bcd ? QString("mm") : QString()) << qint8(4)
          << qint8(bcd ? 1 : 0) << qint32(0) << qint32(1000) << bcd;
        // The Y axis's data type decides how its range registers are read: 16-bit BCD in the Bcd
        // case, 16-bit unsigned otherwise. The X axis above stays unsigned in every case.
        Word(s, 0, bcd ? 4 : 2, 5);
        Word(s, 0, bcd ? 4 : 2, 7);
        s << QColor(255, 255, 224, bcd ? 128 : 255) << XyArea << QColor(Qt::black) << XyGrid << false << false << bcd
          << true;
    });
}

// A project record after the type number, field by field: one curve of
// three points from HW200 on, then every later field.
QByteArray ProjectRecord(qint16 curves, qint16 points, qint16 end = -21931)
{
    // The parameters go into the record unchecked, so the damaged cases can ask for counts that
    // the loader must refuse. A negative count is written as it stands and followed by no curve.
    // The default end marker -21931 is 0xAA55 as a signed 16-bit number.
    return StreamBytes([&](QDataStream& s) {
        // Four doubles and a 16-bit number make a head of 34 bytes; recordTable relies on these
        // offsets when it compares the saved bytes.
        s << 30.0 << 40.0 << 200.0 << 120.0 << qint16(9);
        s << true << qint32(4) << qint32(77);
        LocalAddr(s, true, "HW", "60");
        s << curves;
        for (int i = 0; i < curves; ++i) {
            // Flags, data type, line style and colour depend on the curve's index, so fields
            // swapped between curves or with each other are noticed. The addresses are the same
            // for every curve: point j has X at 200 + 2j and Y at 201 + 2j.
            s << points << (i == 1) << qint8(i);
            for (int j = 0; j < points; ++j) {
                LocalAddr(s, true, "HW", QString::number(200 + 2 * j));
                LocalAddr(s, true, "HW", QString::number(201 + 2 * j));
            }
            s << (i == 0) << qint8(i + 2) << QColor(i, 2, 3);
        }
        // qint8(200) is the byte 0xC8. The chart holds the font size unsigned, so it must come
        // back as 200 and not as -56.
        s << qint8(7) << qint8(1) << false << true << qint8(200) << qint32(-10) << qint32(10) << true << qint8(3);
        LocalAddr(s, true, "HW", "30");
        LocalAddr(s, true, "HW", "32");
        s << qint8(3) << qint8(5) << true << false << qint8(15) << QString("bar") << qint8(6) << qint8(2) << true
          << qint32(-3) << qint32(3) << qint8(4);
        LocalAddr(s, true, "HW", "34");
        LocalAddr(s, true, "HW", "36");
        s << QBrush(QColor(7, 7, 7)) << quint8(255) << QColor(8, 8, 8) << QColor(9, 9, 9) << QColor(1, 2, 3) << true
          << false << true << false;
        s << true;
        LocalAddr(s, false, "HW_Bit", "3.4");
        s << false << true << qint8(0x05);
        s << end;
    });
}

} // namespace

// Each test runs on a freshly opened project. Charts that are compiled or asked for their address
// roles are placed in the project's frame, while the record tests work on free-standing charts and
// plain byte streams.
class TestXYCurveCharts : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

    // Runs the registered address callback for the item and keeps, in the order reported, the role
    // names of the addresses in use. The item's type must be registered, since the result of Find
    // is used directly.
    QStringList Roles(QGraphicsItem* item, const AddressWalk& walk)
    {
        QStringList roles;
        ObjectTypeRegistry::Find(item->type())
            ->addressRoles(item, walk, [&](bool inUse, StcAddr*, const QString& role, int, const AddressUses&) {
                if (inUse)
                    roles << role;
            });
        return roles;
    }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void cleanupTestCase() { m_Project.Finish(); }
    void init() { m_Project.Open(); }
    void cleanup() { m_Project.Close(); }

    // A new chart: one curve of ten points side by side from HW10, the
    // control word HW0, the range registers HW1, HW3, HW5, HW7.
    void newChart()
    {
        XYCurveChart x(QRectF(0, 0, 10, 10));
        QCOMPARE(x.numCurves, qint16(1));
        QCOMPARE(x.singleReadIndex, -1);
        // All six slots must hold valid curves although only one is in use, so raising the count
        // needs no further set-up. The tenth point has X at 10 + 2 * 9 = 28 and Y at 29.
        for (int i = 0; i < 6; ++i) {
            QVERIFY(x.IsCurveValid(i));
            QCOMPARE(x.curves[size_t(i)].yAddrs[9].addrText, QString("29"));
        }
        QCOMPARE(x.curves[5].pen.colour, QColor(181, 121, 181));
        QCOMPARE(x.ctrlAddr.addrText, QString("0"));
        QCOMPARE(x.yAxis.maxAddr.addrText, QString("7"));
        QCOMPARE(x.GetProperties().brush.color(), XyArea);
        const ObjectType* t = ObjectTypeRegistry::Find(XYCurveChart::Type);
        QVERIFY(t && t->create && t->writePanelRecord && t->addressRoles && t->xyCurves);
        QCOMPARE(x.DisplayName(), QString("xy曲线图"));
    }

    // Walks the limits: 1 to 1000 points are accepted, for curve indexes 0 to 5. The last row has
    // a good count but an index one past the end.
    void pointCounts_data()
    {
        QTest::addColumn<int>("curve");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("none") << 2 << 0 << false;
        QTest::newRow("1001") << 2 << 1001 << false;
        QTest::newRow("1000") << 2 << 1000 << true;
        QTest::newRow("one") << 5 << 1 << true;
        QTest::newRow("curve 6") << 6 << 5 << false;
    }
    void pointCounts()
    {
        QFETCH(int, curve);
        QFETCH(int, points);
        QFETCH(bool, accepted);
        XYCurveChart x(QRectF(0, 0, 10, 10));
        QCOMPARE(x.SetPointCount(curve, points), accepted);
        QVERIFY(!x.IsCurveValid(6));
        // A refused count must leave the curve as it was, with its ten default points in both
        // lists.
        const int expected = accepted ? points : 10;
        // Index 6 lies outside the array, so that row checks only the return value and
        // IsCurveValid.
        if (curve < 6) {
            QCOMPARE(int(x.curves[size_t(curve)].points), expected);
            QCOMPARE(int(x.curves[size_t(curve)].xAddrs.size()), expected);
            QCOMPARE(int(x.curves[size_t(curve)].yAddrs.size()), expected);
            QVERIFY(x.IsCurveValid(curve));
        }
    }

    // The address list shows the points of the curves in use; the
    // collection takes the control word (read, then written back) and the
    // range registers on V109 only, and the points never, which the
    // communication file reads in tables of their own.
    void addressRoles()
    {
        XYCurveChart* x = PlaceXyChart(m_Project.frame);
        x->numCurves = 2;
        x->SetPointCount(1, 3);
        x->xAxis.adjustRange = true;
        // Point roles number the curves from 1, so index 1 is 曲线2 with its three points. X and Y
        // are listed separately even though each curve reads one block. The Y range stays out
        // because only the X axis has adjustRange set.
        QStringList listed = Roles(x, AddressWalk::List);
        QCOMPARE(listed.count("-曲线1 X轴读取地址"), 10);
        QCOMPARE(listed.count("-曲线2 Y轴读取地址"), 3);
        QVERIFY(listed.contains("-控制地址") && listed.contains("-X轴最大值地址"));
        QVERIFY(!listed.contains("-Y轴最小值地址"));
        QCOMPARE(Roles(x, AddressWalk(AddressWalk::Collection, 109)),
                 QStringList({"-控制地址", "-X轴最小值地址", "-X轴最大值地址"}));
        QVERIFY(Roles(x, AddressWalk(AddressWalk::Collection, 108)).isEmpty());
        x->autoUpdate = true;
        QVERIFY(!Roles(x, AddressWalk::List).contains("-控制地址"));
        QList<AddressUse> uses;
        // Back to refreshing on the control word: an address that is not in use would leave the
        // list of uses empty.
        x->autoUpdate = false;
        ObjectTypeRegistry::Find(x->type())
            ->addressRoles(x, AddressWalk(AddressWalk::Collection, 109),
                           [&](bool inUse, StcAddr*, const QString& role, int, const AddressUses& u) {
                               if (inUse && role == "-控制地址")
                                   uses = u.uses;
                           });
        QCOMPARE(uses.size(), 2);
        QCOMPARE(uses.at(0).access, quint8(AddressUse::Read));
        QCOMPARE(uses.at(1).access, quint8(AddressUse::Write));
    }

    // ---- Project record ----

    void recordTable()
    {
        // Loads a hand-built record, checks the fields, then saves the chart and compares the
        // bytes, so an error made alike in reading and writing cannot cancel itself out.
        ScopedVersionTable table(XycurvechartsOrdinals, "V110");
        const QByteArray record = ProjectRecord(2, 3);
        XYCurveChart x(QRectF(1, 1, 1, 1));
        QDataStream in(record);
        PanelFormat::Pin(in);
        QCOMPARE(x.LoadFromStream(in, ReadingContext()), 0);
        // Success alone would not show a field read too short; nothing may be left over either.
        QVERIFY(in.atEnd());
        QVERIFY(x.autoUpdate);
        QCOMPARE(x.singleReadIndex, 4);
        QCOMPARE(x.samplePeriod, 77);
        QCOMPARE(x.numCurves, qint16(2));
        QCOMPARE(x.curves[1].yAddrs[2].addrText, QString("205"));
        QVERIFY(x.curves[1].diffAddr);
        QCOMPARE(x.curves[1].dataType, quint8(1));
        QCOMPARE(x.curves[0].pen.lineStyle, quint8(2));
        QVERIFY(x.curves[0].pen.fill);
        // the slots above the count keep their defaults
        QCOMPARE(x.curves[2].points, qint16(10));
        QCOMPARE(x.xAxis.markFontSize, quint8(200));
        QCOMPARE(x.xAxis.dataType, quint8(3));
        QCOMPARE(x.yAxis.unit, QString("bar"));
        QCOMPARE(x.yAxis.maxAddr.addrText, QString("36"));
        QCOMPARE(x.bgTransparency, quint8(255));
        QVERIFY(x.conditions.showBitCtrl.enable);
        QCOMPARE(x.conditions.showGradeCtrl.userLevel, quint8(5));
        // SaveToStream puts a 4-byte type number in front, hence the offset of 4. The comparison
        // covers the four doubles (bytes 0 to 31) and everything from byte 34 on, leaving out the
        // 16-bit number between them.
        const QByteArray saved = StreamBytes([&](QDataStream& s) { x.SaveToStream(s); });
        QCOMPARE(saved.mid(4, 32), record.left(32));
        QCOMPARE(saved.mid(4 + 34), record.mid(34));
    }

    void damagedRecords_data()
    {
        // Seven curves and 1001 points are each one past the limit. The wrong marker 0x55AA stands
        // behind otherwise good data, so it is found only after the whole record has been read.
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("seven curves") << ProjectRecord(7, 1);
        QTest::newRow("no points") << ProjectRecord(1, 0);
        QTest::newRow("1001 points") << ProjectRecord(1, 1001);
        QTest::newRow("negative curve count") << ProjectRecord(-1, 1);
        QTest::newRow("wrong end marker") << ProjectRecord(1, 2, 0x55AA);
        QTest::newRow("cut short") << ProjectRecord(1, 3).left(200);
    }
    void damagedRecords()
    {
        QFETCH(QByteArray, record);
        ScopedVersionTable table(XycurvechartsOrdinals, "V110");
        XYCurveChart x(QRectF(1, 1, 1, 1));
        QDataStream in(record);
        PanelFormat::Pin(in);
        // Every kind of damage gives the same result, 7. Wherever reading stopped, the chart must
        // still hold six valid curves, so that code indexing the lists by point count stays in
        // range.
        QCOMPARE(x.LoadFromStream(in, ReadingContext()), 7);
        for (int i = 0; i < 6; ++i)
            QVERIFY(x.IsCurveValid(i));
    }

    // A curve whose lists were broken by hand is still saved as a record
    // that reads to its end.
    void brokenCurvesSaveWhole()
    {
        ScopedVersionTable table(XycurvechartsOrdinals, "V110");
        XYCurveChart x(QRectF(-20, -10, 40, 20));
        x.numCurves = 2;
        // The curve still claims ten points but has only four Y addresses. It lies within the
        // count of 2, so it is part of the saved record.
        x.curves[1].yAddrs.resize(4);
        x.curves[1].yAddrs[3] = ChartDefaults::PanelAddr(true, "999");
        const QByteArray saved = StreamBytes([&](QDataStream& s) { x.SaveToStream(s); });
        XYCurveChart back(QRectF(1, 1, 1, 1));
        QDataStream in(saved);
        PanelFormat::Pin(in);
        // LoadFromStream starts behind the type number, so the caller has to take it off the
        // stream first.
        qint32 type = 0;
        in >> type;
        QCOMPARE(back.LoadFromStream(in, ReadingContext()), 0);
        QVERIFY(in.atEnd());
        // The record keeps the claimed count of ten, and the address that was present stays at its
        // index.
        QCOMPARE(back.curves[1].points, qint16(10));
        QCOMPARE(back.curves[1].yAddrs[3].addrText, QString("999"));
    }

    void roundTrip()
    {
        ScopedVersionTable table(XycurvechartsOrdinals, "V110");
        XYCurveChart x(QRectF(-20, -10, 40, 20));
        x.setPos(123.25, 45.5);
        Shape(&x, XyGolden::Bcd);
        // Must follow Shape, which sets the count to 1. With six curves, the last one holding the
        // full 1000 points, the record is tested at both upper limits; the address at index 999
        // shows that the end of the list survives.
        x.numCurves = 6;
        x.SetPointCount(5, 1000);
        x.curves[5].xAddrs[999] = ChartDefaults::PanelAddr(true, "4000");
        CompareRoundTrip(&x);
    }

    // ---- Panel record ----

    void panelRecords_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("name");
        QTest::newRow("no curves") << int(XyGolden::NoCurves) << "xycurvechart_nocurves";
        QTest::newRow("one curve of two points") << int(XyGolden::TwoPoints) << "xycurvechart_twopoints";
        QTest::newRow("a BCD curve") << int(XyGolden::Bcd) << "xycurvechart_bcd";
    }
    // Golden bytes from the record table, kept as fixture files for the
    // panel's reader tests (QN_UPDATE_FIXTURES=1 writes them anew); the
    // older panels get nothing.
    void panelRecords()
    {
        QFETCH(int, which);
        QFETCH(QString, name);
        XYCurveChart* x = PlaceXyChart(m_Project.frame);
        Shape(x, XyGolden(which));
        // Checked on the same chart that is compiled for V109 below, so an empty result comes from
        // the version and not from the chart's contents.
        for (const char* older : {"V102", "V105", "V107", "V108"})
            QVERIFY(Compile(x, older).isEmpty());
        CompareGolden("xycurves/" + name + "_V109.bin", XyGoldenRecord(XyGolden(which)), Compile(x, "V109"));
    }

    void brokenChartsWriteNothing_data()
    {
        QTest::addColumn<int>("curves");
        QTest::addColumn<int>("broken");
        QTest::addColumn<QString>("warning");
        // -1 means that no list is damaged by the row itself and the count alone is at fault. In
        // the second row, 2 is an array index, the last slot within a count of three, and the
        // warning carries that index unchanged.
        QTest::newRow("seven curves") << 7 << -1 << "xy曲线图 XYCurve0012 : 曲线数目 7 超出 0 到 6，无法正常编译。";
        QTest::newRow("curve 2 of three broken") << 3 << 2 << "xy曲线图 XYCurve0012 : 曲线2 相关参数错误，无法正常编译。";
    }
    // Whole or not at all: a cut record would make the panel misread every
    // object after it. A broken curve above the count does not matter.
    void brokenChartsWriteNothing()
    {
        QFETCH(int, curves);
        QFETCH(int, broken);
        QFETCH(QString, warning);
        XYCurveChart* x = PlaceXyChart(m_Project.frame);
        // Gives the XYCurve0012 that the expected warnings contain.
        x->SetControlNo(12);
        x->numCurves = qint16(curves);
        if (broken >= 0)
            x->curves[size_t(broken)].xAddrs.pop_back();
        // Slot 5 is broken in both rows. With seven curves only the count is reported, so the
        // count is checked before any curve.
        x->curves[5].yAddrs.clear();
        CollectedMessages messages;
        RecordContext context = RecordContext::ForPanel(109);
        context.messages = &messages;
        // A failed QCOMPARE in here leaves only the lambda; the checks below still run.
        QByteArray written = StreamBytes([&](QDataStream& s) { QCOMPARE(x->CompileToPanel(s, context), 1); });
        QVERIFY(written.isEmpty());
        QCOMPARE(messages.texts, QStringList{warning});
        // Now slots 2 and 5 both lie above the count, so the same chart compiles without being
        // repaired.
        x->numCurves = 2;
        written = StreamBytes([&](QDataStream& s) { QCOMPARE(x->CompileToPanel(s, context), 0); });
        QVERIFY(!written.isEmpty());
    }
};

QTEST_MAIN(TestXYCurveCharts)
#include "tst_xycurvecharts.moc"
