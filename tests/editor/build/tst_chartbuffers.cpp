// The curve-buffer blocks of the Parameter file: real-time trend charts for
// every panel version, XY trend charts for V109 only, and the buffer indices
// they hand to the charts.
#include "DataTypes.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "ObjectTypeRegistry.h"
#include "ParameterFile.h"
#include "PlcAddr.h"
#include "RecordContext.h"
#include "StcTrendBuffer.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"
#include "Utility.h"

#include <QtTest>

namespace {

// The tests register and create these two chart types; the first goes into the trend block, the
// second into the XY block.
constexpr int TrendType = 65574;
constexpr int XYType = 65600;

// A chart object: a record rectangle with a curve buffer.
class ChartShape : public RecordRect
{
public:
    explicit ChartShape(int type)
        : RecordRect(type)
    {
    }
    // Public because the accessor registered in initTestCase() hands out its address, through
    // which the writer stores the buffer index and the read triple.
    StcTrendBuffer buffer;
};

// Two different bits, so a record that swaps the read and clear triggers cannot compare equal.
const StcAddr kRead = PlcAddr(false, "HW_Bit", "10.1", 0);
const StcAddr kClear = PlcAddr(false, "HW_Bit", "10.2", 0);

// A real-time chart of `curves` curves: word values HW100, HW101, ...; the
// second curve is BCD.
StcTrendBuffer TrendBuffer(int curves)
{
    StcTrendBuffer b;
    b.curveCount = quint8(curves);
    // The loop stops at the array's end while curveCount keeps the number asked for, so
    // TrendBuffer(7) claims seven curves without writing past the array.
    for (int i = 0; i < curves && i < StcTrendBuffer::MaxCurves; ++i) {
        StcTrendCurve& c = b.curves[i];
        c.dataType = i == 1 ? DataType_Bcd16 : DataType_Int16;
        c.valueAddr = PlcAddr(true, "HW", QString::number(100 + i), 0);
    }
    b.samplePeriod = 5;
    b.recordsPerCurve = 200;
    b.readTrigger = true;
    b.readAddr = kRead;
    b.readAutoReset = true;
    b.clearTrigger = false;
    b.clearAddr = kClear;
    b.clearAutoReset = false;
    b.xPattern = 2;
    b.xRange = 40;
    return b;
}

// Gives the number base that a curve's register triple carries: 9 for the two BCD types, 10 for
// every other type.
int Radix(quint8 dataType)
{
    return dataType == DataType_Bcd16 || dataType == DataType_Bcd32 ? 9 : 10;
}

// Block F's record of `b`, written field by field from the table.
void WriteTrendRecord(QDataStream& s, const StcTrendBuffer& b, int version)
{
    s << b.readAutoReset << b.clearAutoReset << qint8(b.curveCount);
    if (version >= 109) {
        s << qint32(b.recordsPerCurve) << b.readTrigger << b.clearTrigger << qint32(b.samplePeriod)
          << qint8(b.xPattern);
        // One triple per curve, so curveCount must lie within the array. With three curves from
        // TrendBuffer() the bases run 10, 9, 10, as the second curve is BCD.
        for (int i = 0; i < b.curveCount; ++i)
            s << RegTriple(b.curves[i].dataType, Radix(b.curves[i].dataType), b.curves[i].valueAddr);
    } else {
        // the older record reads its one value register in base 10
        s << qint16(b.xRange);
        // Only the first curve goes into the older record, whatever curveCount says: three curves
        // still write 3 in the count byte but a single triple.
        const StcTrendCurve& first = b.curves.front();
        s << RegTriple(first.dataType, 10, first.valueAddr);
    }
    s << RegTriple(DataType_Bool, 10, b.readAddr) << RegTriple(DataType_Bool, 10, b.clearAddr);
}

// The field order differs from the trend record: the sample period comes first, and the two
// trigger triples stand before the curves instead of after them. Neither xPattern nor xRange is
// written.
void WriteXYRecord(QDataStream& s, const StcTrendBuffer& b)
{
    s << qint32(b.samplePeriod) << qint8(b.curveCount) << qint32(b.recordsPerCurve) << b.readTrigger
      << b.clearTrigger << b.readAutoReset << b.clearAutoReset << RegTriple(DataType_Bool, 10, b.readAddr)
      << RegTriple(DataType_Bool, 10, b.clearAddr);
    for (int i = 0; i < b.curveCount; ++i) {
        const StcTrendCurve& c = b.curves[i];
        s << RegTriple(c.dataType, Radix(c.dataType), c.xAddr) << RegTriple(c.dataType, Radix(c.dataType), c.valueAddr);
    }
}

} // namespace

class TestChartBuffers : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    HMI* m_Root = nullptr;

    // All charts share one page: the first call creates the frame, later calls reuse it. The scene
    // owns the chart, and the returned pointer lets a test read what the writer stored in its
    // buffer.
    ChartShape* AddChart(int type, const StcTrendBuffer& buffer)
    {
        Frame* frame = m_Root->editForm->frameList.isEmpty() ? m_Root->editForm->NewFrame(1, "F1")
                                                             : m_Root->editForm->frameList.first();
        auto* chart = new ChartShape(type);
        chart->buffer = buffer;
        frame->addItem(chart);
        return chart;
    }

    // Writes the trend block and then the XY block; the order matters, as the XY buffer indices
    // continue after those of the trend charts. The trend result goes to trendOk for the caller to
    // judge, while an XY failure fails the test here.
    QByteArray Blocks(int version, bool* trendOk = nullptr)
    {
        return StreamBytes([&](QDataStream& s) {
            const RecordContext context = RecordContext::ForPanel(version);
            const bool ok = ParameterFile::WriteTrendCharts(*m_Root, s, context);
            if (trendOk)
                *trendOk = ok;
            QVERIFY(ParameterFile::WriteXYTrendCharts(*m_Root, s, context));
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        for (int type : {TrendType, XYType}) {
            // The factory captures the type by value because it is called after the loop variable
            // is gone.
            ObjectTypeRegistry::RegisterFactory(type, [type](const QRectF&) -> QGraphicsItem* {
                return new ChartShape(type);
            });
            ObjectTypeRegistry::RegisterTrendBuffer(type, [](QGraphicsItem* item) {
                return &static_cast<ChartShape*>(item)->buffer;
            });
        }
    }

    void init()
    {
        m_Root = OpenSettledRoot();
    }

    void cleanup()
    {
        CloseTestRoot(m_Root);
    }

    void noCharts_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("V109") << 109 << StreamBytes([](QDataStream& s) { s << qint32(0) << qint32(0); });
        // no block G at all before V109
        QTest::newRow("V108") << 108 << StreamBytes([](QDataStream& s) { s << qint32(0); });
        QTest::newRow("V102") << 102 << StreamBytes([](QDataStream& s) { s << qint32(0); });
    }
    void noCharts()
    {
        QFETCH(int, version);
        QFETCH(QByteArray, expected);
        QCOMPARE(Blocks(version), expected);
    }

    void recordsFollowTheFieldTables_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("bcdFirst");   // the first chart's first curve BCD
        QTest::newRow("V109") << 109 << false;
        QTest::newRow("V109, a BCD first curve in base 9") << 109 << true;
        QTest::newRow("V108: first curve only, no XY block") << 108 << false;
        QTest::newRow("V108, a BCD first curve in base 10") << 108 << true;
        QTest::newRow("V102, a BCD first curve in base 10") << 102 << true;
    }
    void recordsFollowTheFieldTables()
    {
        QFETCH(int, version);
        QFETCH(bool, bcdFirst);
        StcTrendBuffer first = TrendBuffer(3);
        // Only the first curve changes: V109 then writes base 9 for it, while V108 and V102 keep
        // base 10.
        if (bcdFirst)
            first.curves[0].dataType = DataType_Bcd32;
        const StcTrendBuffer second = TrendBuffer(1);
        StcTrendBuffer xy = TrendBuffer(2);
        // TrendBuffer() leaves the X registers unset; distinct addresses make a swap of X and
        // value visible.
        xy.curves[0].xAddr = PlcAddr(true, "HW", "300", 0);
        xy.curves[1].xAddr = PlcAddr(true, "HW", "302", 0);
        ChartShape* a = AddChart(TrendType, first);
        ChartShape* b = AddChart(TrendType, second);
        ChartShape* c = AddChart(XYType, xy);
        // the type lists run from the top object down
        a->setZValue(1);
        // A marker that must survive writing before V109, while V109 replaces it with 2, the next
        // index after the two trend charts.
        c->buffer.bufferIndex = 99;

        const QByteArray expected = StreamBytes([&](QDataStream& s) {
            s << qint32(2);
            WriteTrendRecord(s, first, version);
            WriteTrendRecord(s, second, version);
            if (version >= 109) {
                s << qint32(1);
                WriteXYRecord(s, xy);
            }
        });
        bool ok = false;
        QCOMPARE(Blocks(version, &ok), expected);
        QVERIFY(ok);
        QCOMPARE(a->buffer.bufferIndex, qint16(0));
        QCOMPARE(b->buffer.bufferIndex, qint16(1));
        // an XY trend chart's buffer exists from V109 on only
        QCOMPARE(c->buffer.bufferIndex, qint16(version >= 109 ? 2 : 99));
        // the triples written are kept for the charts' own records
        QCOMPARE(a->buffer.readTriple, RegTriple(DataType_Bool, 10, kRead));
    }

    void moreThanSixCurvesFail()
    {
        AddChart(TrendType, TrendBuffer(7));
        // Starts out true so that only the writer's result can turn it false.
        bool ok = true;
        const QByteArray bytes = Blocks(109, &ok);
        QVERIFY(!ok);
        // the record stops after its fixed fields
        QCOMPARE(bytes.left(4 + 3 + 4 + 2 + 4 + 1), StreamBytes([](QDataStream& s) {
                     // The 18 bytes compared are the chart count (4), the auto-reset flags and
                     // curve count (3), the records per curve (4), the trigger flags (2), the
                     // sample period (4) and the X pattern (1). The count byte already says 7, so
                     // the curves are refused only after these fields.
                     s << qint32(1) << true << false << qint8(7) << qint32(200) << true << false << qint32(5)
                       << qint8(2);
                 }));
    }
};

QTEST_MAIN(TestChartBuffers)
#include "tst_chartbuffers.moc"
