// The flow block and the corner flow block: project records (round trip,
// the flow block's form before V107, refused records), the cells the
// editor paints, the panel's direction codes, the corner path's snapping
// and its keeping on the screen, the panel records per target version
// against golden bytes built from the record tables, and that saving,
// painting and building leave the stored fields alone.
#include "ObjectRecordProject.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "Utility.h"
#include "shapes/CornerFlowBlock.h"
#include "shapes/FlowBlock.h"

#include <QtTest>

namespace {

const VersionOrdinals FlowblocksOrdinals = {{"V102T05", 20}, {"V103T01", 40}, {"V105", 100},
                                  {"V106", 120},   {"V107", 140},   {"V110", 250}};

void BitAddr(QDataStream& s, const QString& text)
{
    WriteAddrFields(s, false, 0, 0, 2, text.isEmpty() ? "" : "HW_Bit", text);
}

void SetBit(StcAddr& addr, const QString& text)
{
    addr.regName = "HW_Bit";
    addr.addrText = text;
}

// The flow block of the record fixtures: four flow blocks (12 cells) laid
// horizontally, a gradient fill, flowing right unless the direction bit
// HW_Bit 6.1 reads its valid state 1; triggered by HW_Bit 3.4, its speed
// in HW20; blinking while HW_Bit 5.5 is on, shown while HW_Bit 1.2 is off.
void SetFixture(FlowBlock& o)
{
    o.flowForeground = QBrush(QColor(255, 255, 0));
    o.pipeForeground = QBrush(QColor(0, 255, 255));
    o.pipeBackground = QBrush(QColor(0, 0, 255));
    o.borderColor = QColor(0, 128, 0);
    o.fillStyle = 15;
    SetBit(o.readAddr, "3.4");
    o.towardEnd = true;
    o.directionBit.enable = true;
    SetBit(o.directionBit.address, "6.1");
    o.blockCount = 4;
    o.dynamicSpeed = true;
    o.speedAddr.regName = "HW";
    o.speedAddr.addrText = "20";
    o.conditions.showBitCtrl.enable = true;
    SetBit(o.conditions.showBitCtrl.address, "1.2");
    o.conditions.showBitCtrl.activeState = false;
    o.flashing.mode = 1;
    o.flashing.bitUsed = true;
    SetBit(o.flashing.bit, "5.5");
}

// Its project record after the type number, from the record table; the
// flashing fields only with `v107`.
QByteArray FlowBlockRecord(bool v107, qint8 blocks = 4, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 100.0 << 50.0 << 80.0 << 40.0 << qint16(5);
        s << QBrush(QColor(255, 0, 0)) << QBrush(QColor(255, 255, 0)) << QBrush(QColor(0, 255, 255))
          << QBrush(QColor(0, 0, 255)) << QColor(0, 128, 0) << qint8(15);
        BitAddr(s, "3.4");
        s << false << true;
        CtrlBit(s, AddrForm(), true, "6.1", true);
        s << blocks << false << true << qint8(1);
        WriteAddrFields(s, true, 0, 0, 2, "HW", "20");
        CtrlBit(s, AddrForm(), true, "1.2", false);
        Level(s, false, 0);
        if (v107) {
            s << qint8(1) << true;
            BitAddr(s, "5.5");
        }
        s << end;
    });
}

// Its panel record placed at (100.5, 50.25) on the local rect (-40, -20,
// 80, 40), for target `target`.
QByteArray FlowBlockGolden(const QString& target)
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(0) << QRect(61, 30, 80, 40);
        s << qint8(2);
        BitTriple(s, 1, 2);
        s << false;
        s << qint8(15) << qint8(12) << qint8(4) << qint8(0);
        BitTriple(s, 3, 4);
        BitTriple(s, 6, 1);
        WordTriple(s, 20);
        s << QColor(0, 255, 255) << QBrush(QColor(0, 0, 255)) << QColor(255, 255, 0) << QBrush(QColor(255, 0, 0));
        s << QColor(0, 128, 0) << qint8(15) << false;
        if (AtLeast(target, "V107")) {
            s << qint8(1) << true;
            BitTriple(s, 5, 5);
        }
    });
}

// The corner flow block of the fixtures: drawn through (-50, -25), (55,
// -25), (55, 27) at (200.25, 100.5), pipe width 20, so that its legs are
// cut to 100 and 40; yellow pipe cells, green border; forwards while the
// direction bit HW_Bit 6.1 reads 1; triggered by HW_Bit 3.4 at the high
// fixed speed (the speed register HW20 set but not in use).
CornerFlowBlock* CornerFixture(QGraphicsScene* scene)
{
    auto* o = new CornerFlowBlock;
    o->SetPoints(QPolygonF(QVector<QPointF>{{-50, -25}, {55, -25}, {55, 27}}));
    scene->addItem(o);
    o->setPos(200.25, 100.5);
    o->pipeBrush = QBrush(QColor(255, 255, 0));
    o->borderColor = QColor(0, 128, 0);
    SetBit(o->readAddr, "3.4");
    o->directionBit.enable = true;
    SetBit(o->directionBit.address, "6.1");
    o->fixedSpeed = 2;
    o->speedAddr.regName = "HW";
    o->speedAddr.addrText = "20";
    o->conditions.showBitCtrl.enable = true;
    SetBit(o->conditions.showBitCtrl.address, "1.2");
    o->conditions.showBitCtrl.activeState = false;
    return o;
}

QByteArray CornerRecord(qint16 width = 20, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 200.25 << 100.5 << 105.0 << 52.0 << qint16(5);
        s << QPolygonF(QVector<QPointF>{{-50, -25}, {55, -25}, {55, 27}});
        s << QBrush(QColor(112, 178, 227)) << QBrush(QColor(255, 255, 0)) << QColor(0, 128, 0);
        BitAddr(s, "3.4");
        CtrlBit(s, AddrForm(), true, "6.1", true);
        s << false << width << true << true << false << qint8(2);
        WriteAddrFields(s, true, 0, 0, 2, "HW", "20");
        CtrlBit(s, AddrForm(), true, "1.2", false);
        Level(s, false, 0);
        s << end;
    });
}

QByteArray CornerGolden()
{
    return StreamBytes([&](QDataStream& s) {
        // the legs' cells cover (150.25, 75.5) to (270.25, 135.5)
        s << qint8(0xAB) << qint8(0) << QRect(150, 76, 120, 60);
        s << qint8(2);
        BitTriple(s, 1, 2);
        s << false;
        s << qint8(18) << qint32(3) << QPoint(0, 0) << QPoint(100, 0) << QPoint(100, 40);
        s << qint8(20) << true << qint8(2) << qint8(3);
        BitTriple(s, 3, 4);
        BitTriple(s, 6, 1);
        s << qint16(0) << qint16(0) << qint16(0);
        s << QBrush(QColor(255, 255, 0)) << QBrush(QColor(112, 178, 227)) << QColor(0, 128, 0) << false;
    });
}

QPolygonF Points(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

} // namespace

class TestFlowBlocks : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

    FlowBlock* PlacedFlowBlock()
    {
        auto* o = new FlowBlock(QRectF(-40, -20, 80, 40));
        m_Project.frame->addItem(o);
        o->setPos(100.5, 50.25);
        SetFixture(*o);
        return o;
    }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void cleanupTestCase() { m_Project.Finish(); }
    void init() { m_Project.Open(); }
    void cleanup() { m_Project.Close(); }

    // ---- Project records ----

    void roundTrip()
    {
        auto* flow = new FlowBlock(QRectF(-20, -10, 40, 20));
        QScopedPointer<QGraphicsItem> owned(flow);
        SetFixture(*flow);
        flow->setPos(123.25, 45.5);
        CompareRoundTrip(flow);

        // a corner path already whole cells from its first point: the
        // load's re-centring leaves it
        auto* corner = new CornerFlowBlock;
        QScopedPointer<QGraphicsItem> ownedCorner(corner);
        corner->SetPoints(Points({{-20, -10}, {20, -10}, {20, 10}}));
        corner->pipeWidth = 20;
        corner->forwards = false;
        corner->dynamicSpeed = true;
        corner->speedAddr.regName = "HW";
        corner->speedAddr.addrText = "9";
        corner->setPos(123.25, 45.5);
        CompareRoundTrip(corner);
    }

    // A project before V107 has no flashing fields: flashing stays off.
    void flowBlockOlderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("V106") << "V106";
        QTest::newRow("V107") << "V107";
        QTest::newRow("V110") << "V110";
    }

    void flowBlockOlderForms()
    {
        QFETCH(QString, version);
        ScopedVersionTable table(FlowblocksOrdinals, version);
        const bool v107 = version != "V106";
        int result = -1;
        bool atEnd = false;
        QScopedPointer<FlowBlock> o(Load<FlowBlock>(FlowBlockRecord(v107), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(o->pos(), QPointF(100, 50));
        QCOMPARE(o->GetLocalRect(), QRectF(-40, -20, 80, 40));
        QCOMPARE(o->blockCount, quint8(4));
        QCOMPARE(o->fillStyle, quint8(15));
        QVERIFY(o->towardEnd && !o->vertical && o->dynamicSpeed);
        QCOMPARE(o->directionBit.address.addrText, QString("6.1"));
        QCOMPARE(o->speedAddr.addrText, QString("20"));
        QCOMPARE(o->pipeBackground.color(), QColor(0, 0, 255));
        QCOMPARE(o->conditions.showBitCtrl.address.addrText, QString("1.2"));
        QCOMPARE(o->flashing.mode, quint8(v107 ? 1 : 0));
        QCOMPARE(o->flashing.bitUsed, v107);
        // saving writes every field: today's editor reads it to its end
        const QByteArray saved = Saved(o.data()).mid(4);
        ScopedVersionTable newest(FlowblocksOrdinals, "V110");
        QScopedPointer<FlowBlock> again(Load<FlowBlock>(saved, &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(again->flashing.mode, o->flashing.mode);
        QCOMPARE(again->speedAddr.addrText, QString("20"));
    }

    // A wrong end marker, a pipe without cells, more cells than the panel's
    // byte holds, or a corner pipe width the legs cannot be cut into: the
    // record is not loaded.
    void refusedRecords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("flow block, end marker") << int(FlowBlock::Type) << FlowBlockRecord(true, 4, 0x1234);
        QTest::newRow("flow block, no blocks") << int(FlowBlock::Type) << FlowBlockRecord(true, 0);
        QTest::newRow("flow block, 86 blocks") << int(FlowBlock::Type) << FlowBlockRecord(true, 86);
        QTest::newRow("corner, end marker") << int(CornerFlowBlock::Type) << CornerRecord(20, 0x1234);
        QTest::newRow("corner, pipe width 0") << int(CornerFlowBlock::Type) << CornerRecord(0);
        QTest::newRow("corner, pipe width -5") << int(CornerFlowBlock::Type) << CornerRecord(-5);
        QTest::newRow("corner, pipe width 256") << int(CornerFlowBlock::Type) << CornerRecord(256);
    }

    void refusedRecords()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, record);
        int result = -1;
        bool atEnd = false;
        QScopedPointer<QGraphicsItem> o(type == FlowBlock::Type
                                            ? static_cast<QGraphicsItem*>(Load<FlowBlock>(record, &result, &atEnd))
                                            : Load<CornerFlowBlock>(record, &result, &atEnd));
        QCOMPARE(result, 7);
    }

    void accepted_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::newRow("one block") << 1;
        QTest::newRow("85 blocks") << 85;
    }

    void accepted()
    {
        QFETCH(int, blocks);
        int result = -1;
        bool atEnd = false;
        QScopedPointer<FlowBlock> o(Load<FlowBlock>(FlowBlockRecord(true, qint8(blocks)), &result, &atEnd));
        QCOMPARE(result, 0);
        QCOMPARE(o->CellCount(), 3 * blocks);
    }

    // ---- Drawing ----

    // One flow block makes three cells; the third is the pipe cell, the
    // cells fill the whole rect side by side or stacked.
    void cells_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<QRectF>("first");
        QTest::addColumn<QRectF>("last");
        QTest::newRow("one block, horizontal") << false << 1 << QRectF(-60, -30, 40, 60) << QRectF(20, -30, 40, 60);
        QTest::newRow("two blocks, vertical") << true << 2 << QRectF(-60, -30, 120, 10) << QRectF(-60, 20, 120, 10);
    }

    void cells()
    {
        QFETCH(bool, vertical);
        QFETCH(int, blocks);
        QFETCH(QRectF, first);
        QFETCH(QRectF, last);
        FlowBlock o(QRectF(-60, -30, 120, 60));
        o.vertical = vertical;
        o.blockCount = quint8(blocks);
        QCOMPARE(o.Cell(0), first);
        QCOMPARE(o.Cell(o.CellCount() - 1), last);
        QVERIFY(!FlowBlock::IsPipeCell(0) && !FlowBlock::IsPipeCell(1) && FlowBlock::IsPipeCell(2));
        QVERIFY(FlowBlock::IsPipeCell(5));
    }

    // Painted: flow-block cells red, the pipe cell green; fill style 0 paints
    // no cell and no white box behind the trigger text.
    void paintedCells()
    {
        FlowBlock o(QRectF(-60, -30, 120, 60));
        o.blockCount = 1;
        o.pipeBackground = QBrush(QColor(0, 255, 0));
        o.readAddr = StcAddr();
        o.noBorder = true;
        const QImage solid = PaintedOnBlue(&o);
        QCOMPARE(solid.pixelColor(20, 30), QColor(255, 0, 0));
        QCOMPARE(solid.pixelColor(60, 30), QColor(255, 0, 0));
        QCOMPARE(solid.pixelColor(100, 30), QColor(0, 255, 0));
        o.fillStyle = 0;
        o.pipeBackground = QBrush(Qt::white);
        o.noBorder = false;
        const QImage outline = PaintedOnBlue(&o);
        QCOMPARE(outline.pixelColor(20, 30), QColor(0, 0, 255));
        // the border between two cells
        QVERIFY(outline.pixelColor(40, 30) == QColor(0, 0, 0) || outline.pixelColor(39, 30) == QColor(0, 0, 0));
        SetBit(o.readAddr, "0.0");
        QCOMPARE(WhitePixels(PaintedOnBlue(&o), QRect(0, 0, 20, 8)), 0);
        o.fillStyle = 1;
        QVERIFY(WhitePixels(PaintedOnBlue(&o), QRect(0, 0, 20, 8)) > 0);
    }

    // The corner path's cells, numbered from 1 along it: every third is a
    // pipe cell; the last cell stands on the path's end.
    void cornerCells_data()
    {
        QTest::addColumn<QPolygonF>("points");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QPointF>("lastCell");
        QTest::newRow("two legs of 10 px cells") << Points({{0, 0}, {100, 0}, {100, 50}}) << 10 << 16 << QPointF(100, 50);
        QTest::newRow("width 30 over 100 px") << Points({{0, 0}, {100, 0}}) << 30 << 4 << QPointF(90, 0);
        QTest::newRow("a leg shorter than a cell") << Points({{0, 0}, {100, 0}, {100, 15}, {0, 15}}) << 20 << 11
                                                   << QPointF(0, 0);
        QTest::newRow("leftwards") << Points({{100, 0}, {0, 0}}) << 20 << 6 << QPointF(0, 0);
    }

    void cornerCells()
    {
        QFETCH(QPolygonF, points);
        QFETCH(int, width);
        QFETCH(int, cells);
        QFETCH(QPointF, lastCell);
        CornerFlowBlock o;
        o.SetPoints(points);
        o.pipeWidth = qint16(width);
        const QPolygonF placed = o.Cells(o.SnappedPath());
        QCOMPARE(placed.size(), cells);
        QCOMPARE(placed.last(), lastCell);
    }

    // Two points: the first leg is horizontal when |dx| >= |dy|; with a
    // third point the orientation the path had stays.
    void firstLeg()
    {
        CornerFlowBlock o;
        o.SetPoints(Points({{0, 0}, {40, 40}}));
        QVERIFY(o.FirstLegHorizontal());
        o.SetPoints(Points({{0, 0}, {30, 40}}));
        QVERIFY(!o.FirstLegHorizontal());
        m_Project.frame->addItem(&o);
        o.AddPoint(QPointF(200, 40));
        QCOMPARE(o.GetPoints().size(), 3);
        QVERIFY(!o.FirstLegHorizontal());
        QCOMPARE(o.SnappedPath(), Points({{0, 0}, {0, 40}, {200, 40}}));
        m_Project.frame->removeItem(&o);
    }

    // The painted path: cells in the flow-block colour, every third in the
    // pipe colour, along the snapped path.
    void cornerPainted()
    {
        CornerFlowBlock o;
        o.SetPoints(Points({{-60, -30}, {45, -30}}));
        o.pipeWidth = 20;
        o.pipeBrush = QBrush(Qt::yellow);
        o.noBorder = true;
        o.readAddr = StcAddr();
        const QImage image = PaintedOnBlue(&o);
        // the leg is cut to 100: cells at x 0 to 100, the third and the sixth in the pipe colour
        QCOMPARE(image.pixelColor(10, 10), QColor(112, 178, 227));
        QCOMPARE(image.pixelColor(50, 10), QColor(255, 255, 0));
        QCOMPARE(image.pixelColor(110, 10), QColor(255, 255, 0));
        QCOMPARE(image.pixelColor(110, 25), QColor(0, 0, 255));
    }

    // ---- Panel records ----

    void directionCodes_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("towardEnd");
        QTest::addColumn<bool>("bit");
        QTest::addColumn<bool>("validState");
        QTest::addColumn<int>("code");
        QTest::newRow("right") << false << true << false << true << 1;
        QTest::newRow("left") << false << false << false << true << 2;
        QTest::newRow("down") << true << true << false << true << 17;
        QTest::newRow("up") << true << false << false << true << 18;
        QTest::newRow("right, by a bit valid at 1") << false << true << true << true << 4;
        QTest::newRow("left, by a bit valid at 1") << false << false << true << true << 3;
        QTest::newRow("right, by a bit valid at 0") << false << true << true << false << 3;
        QTest::newRow("up, by a bit valid at 0") << true << false << true << false << 20;
    }

    void directionCodes()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, towardEnd);
        QFETCH(bool, bit);
        QFETCH(bool, validState);
        QFETCH(int, code);
        FlowBlock o(QRectF(-10, -10, 20, 20));
        o.vertical = vertical;
        o.towardEnd = towardEnd;
        o.directionBit.enable = bit;
        o.directionBit.activeState = validState;
        QCOMPARE(int(o.DirectionCode()), code);
    }

    // The corner's codes: the radio buttons count only without the bit.
    void cornerDirectionCodes_data()
    {
        QTest::addColumn<bool>("forwards");
        QTest::addColumn<bool>("bit");
        QTest::addColumn<bool>("validState");
        QTest::addColumn<int>("code");
        QTest::newRow("forwards") << true << false << true << 0;
        QTest::newRow("backwards") << false << false << true << 1;
        QTest::newRow("backwards, by a bit valid at 1") << false << true << true << 2;
        QTest::newRow("forwards, by a bit valid at 0") << true << true << false << 3;
    }

    void cornerDirectionCodes()
    {
        QFETCH(bool, forwards);
        QFETCH(bool, bit);
        QFETCH(bool, validState);
        QFETCH(int, code);
        CornerFlowBlock o;
        o.forwards = forwards;
        o.directionBit.enable = bit;
        o.directionBit.activeState = validState;
        QCOMPARE(int(o.DirectionCode()), code);
    }

    void panelRecords_data()
    {
        QTest::addColumn<QString>("target");
        for (const char* target : {"V102", "V105", "V106", "V107", "V109"})
            QTest::newRow(target) << QString(target);
    }

    void panelRecords()
    {
        QFETCH(QString, target);
        FlowBlock* flow = PlacedFlowBlock();
        const QByteArray golden = FlowBlockGolden(target);
        if (target == "V106")
            QVERIFY2(Compile(flow, target) == golden, qPrintable(FirstDifference(Compile(flow, target), golden)));
        else
            CompareGolden("flowblocks/flowblock_" + target + ".bin", golden, Compile(flow, target));
        CornerFlowBlock* corner = CornerFixture(m_Project.frame);
        Utility::ClearMessages();
        const QByteArray written = Compile(corner, target);
        // an older panel gets no record, and the build's first pass says so
        // once, naming the object
        const QStringList said = OutputTexts();
        if (target == "V102")
            QCOMPARE(said, QStringList{corner->ObjectName() + "：V107之前版本的触摸屏没有该控件，V102至V106的画面中不含它!"});
        else
            QCOMPARE(said, QStringList());
        if (!AtLeast(target, "V107")) {
            QCOMPARE(written, QByteArray());
            return;
        }
        if (target == "V109")
            CompareGolden("flowblocks/cornerflowblock_V109.bin", CornerGolden(), Compile(corner, target));
        else
            QVERIFY2(Compile(corner, target) == CornerGolden(),
                     qPrintable(FirstDifference(Compile(corner, target), CornerGolden())));
    }

    // A fixed speed writes the speed register as zeros, the direction bit
    // switched off as zeros; without a border the record's border colour
    // is transparent while the object keeps its own.
    void panelFieldsOfUnusedParts()
    {
        FlowBlock* flow = PlacedFlowBlock();
        flow->dynamicSpeed = false;
        flow->fixedSpeed = 2;
        flow->directionBit.enable = false;
        flow->noBorder = true;
        const QByteArray record = Compile(flow, "V109");
        // head (1 + 1 + 16), display (1 + 6 + 1), face code, cells, direction
        QDataStream s(record);
        PanelFormat::Pin(s);
        s.skipRawData(18 + 8 + 3);
        qint8 speed = 0;
        qint16 run[3], direction[3], speedWord[3];
        s >> speed >> run[0] >> run[1] >> run[2] >> direction[0] >> direction[1] >> direction[2] >> speedWord[0]
            >> speedWord[1] >> speedWord[2];
        QCOMPARE(speed, qint8(3));
        QCOMPARE(run[1], qint16(3));
        QCOMPARE(QList<qint16>({direction[0], direction[1], direction[2], speedWord[0], speedWord[1], speedWord[2]}),
                 QList<qint16>({0, 0, 0, 0, 0, 0}));
        QColor pipeColour, flowColour, border;
        QBrush pipeBrush, flowBrush;
        s >> pipeColour >> pipeBrush >> flowColour >> flowBrush >> border;
        QCOMPARE(border.alpha(), 0);
        QCOMPARE(border.rgb(), QColor(0, 128, 0).rgb());
        QCOMPARE(flow->borderColor, QColor(0, 128, 0));
    }

    // Saving, painting and building change no stored field: the corner
    // path's drawn points stay what they are, its record carries them
    // snapped.
    void buildChangesNothing()
    {
        QList<QGraphicsItem*> items{PlacedFlowBlock(), CornerFixture(m_Project.frame)};
        for (QGraphicsItem* item : items) {
            const QByteArray before = Saved(item);
            PaintedOnBlue(item);
            for (const char* target : {"V102", "V107", "V109"})
                Compile(item, target);
            QCOMPARE(Saved(item), before);
        }
        QCOMPARE(static_cast<CornerFlowBlock*>(items.last())->GetPoints(), Points({{-50, -25}, {55, -25}, {55, 27}}));
    }

    // A path near the right or lower screen edge is pulled back so that its
    // cells end at the edge: when a point is dragged and when the path is
    // re-centred. The first point's handle moves nothing.
    void keptOnTheScreen()
    {
        auto* o = new CornerFlowBlock;
        o->SetPoints(Points({{700, 100}, {700, 300}}));
        m_Project.frame->addItem(o);
        o->MoveControlPoint(10, QPointF(795, 470));
        QCOMPARE(o->GetPoints().at(1), QPointF(780, 460));
        o->MoveControlPoint(9, QPointF(10, 10));
        QCOMPARE(o->GetPoints().at(0), QPointF(700, 100));

        o->SetPoints(Points({{790, 100}, {790, 300}}));
        o->RecenterGeometry();
        const QPolygonF scene = o->mapToScene(o->GetPoints());
        QCOMPARE(scene, Points({{780, 100}, {780, 300}}));
        QCOMPARE(o->GetLocalRect().center(), QPointF(0, 0));
        QVERIFY(!o->FirstLegHorizontal());
    }

    // A duplicate stands on the same cells with the same properties: its
    // panel record is the original's, and it has a handle per point.
    void cornerDuplicate()
    {
        CornerFlowBlock* o = CornerFixture(m_Project.frame);
        o->RecenterGeometry();
        QScopedPointer<QGraphicsItem> copy(o->Duplicate(0));
        auto* corner = qgraphicsitem_cast<CornerFlowBlock*>(copy.data());
        QVERIFY(corner);
        QCOMPARE(corner->GetHandleCount(), o->GetHandleCount());
        QCOMPARE(corner->mapToScene(corner->GetPoints()), o->mapToScene(o->GetPoints()));
        m_Project.frame->addItem(copy.take());
        QCOMPARE(Compile(corner, "V109"), Compile(o, "V109"));
    }

    // A re-centring snaps the stored points to whole cells from the first.
    void recentringSnaps()
    {
        auto* o = new CornerFlowBlock;
        o->SetPoints(Points({{100, 100}, {205, 103}, {211, 147}}));
        m_Project.frame->addItem(o);
        o->RecenterGeometry();
        QCOMPARE(o->mapToScene(o->GetPoints()), Points({{100, 100}, {200, 100}, {200, 140}}));
        QCOMPARE(o->GetPoints(), o->SnappedPath());
    }
};

QTEST_MAIN(TestFlowBlocks)
#include "tst_flowblocks.moc"
