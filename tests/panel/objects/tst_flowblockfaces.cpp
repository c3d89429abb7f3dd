// The flow block and the corner flow block faces: the editor's golden
// records read to their end through the object list, and on them the
// direction an operator sees while the direction bit holds its valid state
// (the two faces take that bit in opposite senses); the step periods of the
// fixed and register speeds, the stand-still while the run bit is off, the
// mark blocks of each phase, the corner path's blocks, the blink, the
// refresh tick held only while a pipe runs, and the records that cannot be
// drawn (no blocks, block size 0: read to their end, not shown, reported
// once). Painting is checked on rendered images.
#include "ButtonFncRecords.h"
#include "DataAccess.h"
#include "FaceRecords.h"
#include "FaceTesting.h"
#include "Lamp.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PublicFnc.h"
#include "RefreshDemand.h"
#include "RegisterMemory.h"
#include "TickPhase.h"
#include "faces/FixedLayer.h"
#include "faces/LampFnc_CornerFlowBlock.h"
#include "faces/LampFnc_FlowBlock.h"
#include "PanelState.h"

#include <QFile>
#include <QPainter>
#include <QSet>
#include <QtTest>

using namespace FaceRecords;
using namespace FaceTesting;
using PanelFiles::Bytes;

namespace {

const Bit RunBit{300, 0};
const Bit DirectionBit{300, 1};
const Bit FlowBlinkBit{300, 2};
constexpr quint16 SpeedWord = 301;

void SpeedTriple(QDataStream& s)
{
    s << qint16(2 << 10) << qint16(SpeedWord) << qint16(0);
}

// ---- Records, field by field from the face tables ----

struct Flow
{
    qint8 count = 6;
    qint8 direction = 1;   // low 4 bits the mode, 16 a vertical pipe
    qint8 speed = 3;
    qint8 fill = 1;
    bool noBorder = true;
    qint8 blinkMode = 0;
    bool blinkByBit = false;
    Bit runBit = RunBit;
    Bit directionBit = DirectionBit;
    Bit blinkBit = FlowBlinkBit;
};

QByteArray FlowRecord(const Flow& f)
{
    return Bytes([&](QDataStream& s) {
        s << qint8(15) << f.count << f.direction << f.speed;
        WriteBit(s, f.runBit);
        WriteBit(s, f.directionBit);
        SpeedTriple(s);
        // marks red on a red pattern, the pipe green on green, black border
        s << Red << QBrush(Red) << Green << QBrush(Green) << Black << f.fill << f.noBorder;
        s << f.blinkMode << f.blinkByBit;
        WriteBit(s, f.blinkBit);
    });
}

struct Corner
{
    QList<QPoint> points{{0, 0}, {100, 0}, {100, 50}};
    qint8 size = 10;
    bool firstHorizontal = true;
    qint8 direction = 0;
    qint8 speed = 3;
};

QByteArray CornerRecord(const Corner& c)
{
    return Bytes([&](QDataStream& s) {
        s << qint8(18) << qint32(c.points.size());
        for (const QPoint& p : c.points)
            s << qint32(p.x()) << qint32(p.y());
        s << c.size << c.firstHorizontal << c.direction << c.speed;
        WriteBit(s, RunBit);
        WriteBit(s, DirectionBit);
        SpeedTriple(s);
        s << QBrush(Red) << QBrush(Green) << Black << true;
    });
}

template<typename Face>
std::unique_ptr<Face> FaceOf(const QByteArray& record)
{
    Built built = Build(record);
    if (!built.exact || !dynamic_cast<Face*>(built.face.get()))
        return nullptr;
    return std::unique_ptr<Face>(static_cast<Face*>(built.face.release()));
}

// The ticks until the face reports its first change, at most `limit`.
int TicksToChange(BaseLampFnc& face, int limit = 1000)
{
    for (int tick = 1; tick <= limit; ++tick) {
        if (face.Refresh())
            return tick;
    }
    return 0;
}

// The blocks that are marks, in order.
QList<int> Marks(const LampFnc_FlowBlock& face)
{
    QList<int> marks;
    for (int i = 0; i < face.BlockCount(); ++i) {
        if (face.IsMark(i))
            marks << i;
    }
    return marks;
}

QList<int> Marks(const LampFnc_CornerFlowBlock& face)
{
    QList<int> marks;
    const QList<LampFnc_CornerFlowBlock::Placed> blocks = face.Blocks();
    for (int i = 0; i < blocks.size(); ++i) {
        if (blocks.at(i).mark)
            marks << i;
    }
    return marks;
}

// The lamp of a golden record file, read through the object list.
struct GoldenLamp
{
    QWidget page;
    Lamp* lamp = nullptr;
    bool listRead = false;
    bool atEnd = false;

    explicit GoldenLamp(const QString& file)
    {
        QFile fixture(PanelFixtures::Path("flowblocks/" + file));
        if (!fixture.open(QIODevice::ReadOnly))
            return;
        const QByteArray list = fixture.readAll().append(char(PanelFormat::EndMarker));
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context;
        context.parent = &page;
        listRead = ObjectFactory::ReadList(s, context);
        atEnd = s.atEnd();
        const QList<Lamp*> lamps = page.findChildren<Lamp*>();
        lamp = lamps.size() == 1 ? lamps.first() : nullptr;
    }
};

} // namespace

class TestFlowBlockFaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
        g_PublicFnc.Reset();
    }

    // ---- the editor's records ----

    void goldenRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QRect>("geometry");
        // the panel reads the form of today's panels (V107 on); the older
        // records are those of older panels
        for (const char* v : {"V107", "V109"})
            QTest::newRow(qPrintable(QString("flow block %1").arg(v)))
                << QString("flowblock_%1.bin").arg(v) << QRect(61, 30, 80, 40);
        QTest::newRow("corner flow block") << "cornerflowblock_V109.bin" << QRect(150, 76, 120, 60);
    }

    void goldenRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(QRect, geometry);
        GoldenLamp golden(file);
        QVERIFY(golden.listRead);
        QVERIFY(golden.atEnd);   // the end marker came right after the record
        QVERIFY(golden.lamp);
        QCOMPARE(golden.lamp->geometry(), geometry);
        if (file.startsWith("corner")) {
            auto* face = dynamic_cast<LampFnc_CornerFlowBlock*>(golden.lamp->Face());
            QVERIFY(face);
            // legs of 100 and 40 in cells of 20, and the last cell
            QCOMPARE(face->Blocks().size(), 8);
            QCOMPARE(face->Blocks().last().corner, QPoint(100, 40));
        } else {
            auto* face = dynamic_cast<LampFnc_FlowBlock*>(golden.lamp->Face());
            QVERIFY(face);
            QCOMPARE(face->BlockCount(), 12);
        }
    }

    // The flow block the user set to flow right with a direction bit valid
    // at 1 flows right while the bit is 0 and left while it is 1.
    void flowBlockDirectionAsTheUserSeesIt()
    {
        GoldenLamp golden("flowblock_V109.bin");
        auto* face = dynamic_cast<LampFnc_FlowBlock*>(golden.lamp->Face());
        QVERIFY(face);
        QCOMPARE(Marks(*face), QList<int>({2, 5, 8, 11}));
        DataWrite<bool>(3, 0, 4, true);             // run: HW_Bit 3.4
        DataWrite<unsigned short>(20, 0, 0, 5);     // fastest: HW20
        DataWrite<bool>(6, 0, 1, true);             // direction bit HW_Bit 6.1 at its valid state
        QCOMPARE(TicksToChange(*face), 21);
        QCOMPARE(Marks(*face), QList<int>({1, 4, 7, 10}));   // to the left
        DataWrite<bool>(6, 0, 1, false);
        QCOMPARE(TicksToChange(*face), 20);
        QCOMPARE(Marks(*face), QList<int>({2, 5, 8, 11}));   // to the right
    }

    // The corner flow block with its direction bit valid at 1 runs forwards
    // while the bit is 1 and backwards while it is 0.
    void cornerDirectionAsTheUserSeesIt()
    {
        GoldenLamp golden("cornerflowblock_V109.bin");
        auto* face = dynamic_cast<LampFnc_CornerFlowBlock*>(golden.lamp->Face());
        QVERIFY(face);
        QCOMPARE(Marks(*face), QList<int>({2, 5}));
        DataWrite<bool>(3, 0, 4, true);
        DataWrite<bool>(6, 0, 1, true);
        QCOMPARE(TicksToChange(*face), 21);          // the high fixed speed
        QCOMPARE(Marks(*face), QList<int>({0, 3, 6}));   // toward the path's end
        DataWrite<bool>(6, 0, 1, false);
        QCOMPARE(TicksToChange(*face), 21);
        QCOMPARE(Marks(*face), QList<int>({2, 5}));
    }

    // ---- steps ----

    // The ticks to the first step after the run bit comes on and between
    // later steps, by the speed mode or the register's value; 0: none.
    void stepPeriods_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("registerValue");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("next");
        QTest::newRow("slow") << 1 << 0 << 201 << 200;
        QTest::newRow("medium") << 2 << 0 << 121 << 120;
        QTest::newRow("fast") << 3 << 0 << 21 << 20;
        QTest::newRow("register 0 stops") << 0 << 0 << 0 << 0;
        QTest::newRow("register 1") << 0 << 1 << 201 << 200;
        QTest::newRow("register 2") << 7 << 2 << 161 << 160;
        QTest::newRow("register 3") << 0 << 3 << 121 << 120;
        QTest::newRow("register 4") << 0 << 4 << 81 << 80;
        QTest::newRow("register 7") << 0 << 7 << 21 << 20;
    }

    void stepPeriods()
    {
        QFETCH(int, speed);
        QFETCH(int, registerValue);
        QFETCH(int, first);
        QFETCH(int, next);
        Flow f;
        f.speed = qint8(speed);
        auto flow = FaceOf<LampFnc_FlowBlock>(FlowRecord(f));
        Corner c;
        c.speed = qint8(speed);
        auto corner = FaceOf<LampFnc_CornerFlowBlock>(CornerRecord(c));
        QVERIFY(flow && corner);
        DataWrite<unsigned short>(SpeedWord, 0, 0, quint16(registerValue));
        SetBit(RunBit, true);
        QCOMPARE(TicksToChange(*flow, 500), first);
        QCOMPARE(TicksToChange(*flow, 500), next);
        // the corner's counter starts over at 0: a step every period + 1
        QCOMPARE(TicksToChange(*corner, 500), first);
        QCOMPARE(TicksToChange(*corner, 500), first);
    }

    // Pipes alike but for their bits draw a phase's pattern once for them
    // all; a pipe of another look draws its own.
    void pipesAlikeButForTheirBitsShareTheirPatterns()
    {
        // block counts no other test draws, so that no earlier pattern is found
        Flow f;
        f.count = 9;
        Flow copy = f;
        copy.runBit = {340, 0};
        copy.directionBit = {340, 1};
        copy.blinkBit = {340, 2};
        Flow other = f;
        other.count = 10;
        auto first = FaceOf<LampFnc_FlowBlock>(FlowRecord(f));
        auto alike = FaceOf<LampFnc_FlowBlock>(FlowRecord(copy));
        auto another = FaceOf<LampFnc_FlowBlock>(FlowRecord(other));
        QVERIFY(first && alike && another);
        const int before = FixedLayer::AllRenders();
        const QImage firstImage = Render(*first);
        QCOMPARE(FixedLayer::AllRenders() - before, 1);
        QCOMPARE(Render(*alike), firstImage);
        QCOMPARE(FixedLayer::AllRenders() - before, 1);
        QVERIFY(Render(*another) != firstImage);
        QCOMPARE(FixedLayer::AllRenders() - before, 2);
    }

    // With the run bit off the pattern stands where it stopped.
    void standsStillWhileTheRunBitIsOff()
    {
        auto flow = FaceOf<LampFnc_FlowBlock>(FlowRecord(Flow()));
        auto corner = FaceOf<LampFnc_CornerFlowBlock>(CornerRecord(Corner()));
        SetBit(RunBit, true);
        QCOMPARE(TicksToChange(*flow), 21);
        QCOMPARE(TicksToChange(*corner), 21);
        SetBit(RunBit, false);
        QCOMPARE(TicksToChange(*flow, 300), 0);
        QCOMPARE(TicksToChange(*corner, 300), 0);
        QCOMPARE(flow->Phase(), quint8(2));
        QCOMPARE(corner->Phase(), quint8(2));
    }

    // Six blocks at phase 0: blocks 2 and 5 are marks; one step toward the
    // start makes them 1 and 4, one toward the end 0 and 3. Mode 0 and 3
    // follow the bit toward the end while it is 1, mode 4 toward the start.
    void marksOfEachDirection_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("bit");
        QTest::addColumn<QList<int>>("marks");
        const QList<int> towardStart{1, 4};
        const QList<int> towardEnd{0, 3};
        QTest::newRow("toward the end") << 1 << false << towardEnd;
        QTest::newRow("toward the start") << 2 << false << towardStart;
        QTest::newRow("by bit, 0") << 0 << false << towardStart;
        QTest::newRow("by bit, 1") << 3 << true << towardEnd;
        QTest::newRow("reversed by bit, 1") << 4 << true << towardStart;
        QTest::newRow("reversed by bit, 0") << 4 << false << towardEnd;
        QTest::newRow("vertical, toward the start") << 16 + 2 << false << towardStart;
        QTest::newRow("unknown mode") << 9 << true << towardEnd;
    }

    void marksOfEachDirection()
    {
        QFETCH(int, mode);
        QFETCH(bool, bit);
        QFETCH(QList<int>, marks);
        Flow f;
        f.direction = qint8(mode);
        auto face = FaceOf<LampFnc_FlowBlock>(FlowRecord(f));
        QCOMPARE(face->Vertical(), mode >= 16);
        QCOMPARE(Marks(*face), QList<int>({2, 5}));
        SetBit(RunBit, true);
        SetBit(DirectionBit, bit);
        QCOMPARE(TicksToChange(*face), 21);
        QCOMPARE(Marks(*face), marks);
    }

    void cornerMarksOfEachDirection_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("bit");
        QTest::addColumn<quint8>("phase");
        QTest::newRow("toward the end") << 0 << false << quint8(2);
        QTest::newRow("toward the start") << 1 << false << quint8(1);
        QTest::newRow("by bit, 1: toward the end") << 2 << true << quint8(2);
        QTest::newRow("by bit, 0: toward the start") << 2 << false << quint8(1);
        QTest::newRow("reversed by bit, 1") << 3 << true << quint8(1);
        QTest::newRow("reversed by bit, 0") << 3 << false << quint8(2);
        QTest::newRow("unknown mode") << 4 << true << quint8(2);
    }

    void cornerMarksOfEachDirection()
    {
        QFETCH(int, mode);
        QFETCH(bool, bit);
        QFETCH(quint8, phase);
        Corner c;
        c.direction = qint8(mode);
        auto face = FaceOf<LampFnc_CornerFlowBlock>(CornerRecord(c));
        SetBit(RunBit, true);
        SetBit(DirectionBit, bit);
        QCOMPARE(TicksToChange(*face), 21);
        QCOMPARE(face->Phase(), phase);
    }

    // ---- drawing ----

    // Six blocks over a 61 x 21 face: each 10 wide, the marks in red.
    void flowBlockPainted()
    {
        auto face = FaceOf<LampFnc_FlowBlock>(FlowRecord(Flow()));
        const QImage image = Render(*face, QSize(61, 21));
        QCOMPARE(image.pixelColor(5, 10), Green);
        QCOMPARE(image.pixelColor(25, 10), Red);
        QCOMPARE(image.pixelColor(55, 10), Red);
        QCOMPARE(image.pixelColor(45, 10), Green);
        QCOMPARE(face->Block(QRectF(0, 0, 61, 21), 5), QRectF(50, 0, 10, 20));
        Flow vertical;
        vertical.direction = 16 + 1;
        auto stacked = FaceOf<LampFnc_FlowBlock>(FlowRecord(vertical));
        QCOMPARE(stacked->Block(QRectF(0, 0, 21, 61), 2), QRectF(0, 20, 20, 10));
    }

    // A running flow shows the marks of its phase at every step, also when
    // it comes back to a phase it painted before.
    void eachStepPaintsTheMarksOfItsPhase()
    {
        auto face = FaceOf<LampFnc_FlowBlock>(FlowRecord(Flow()));
        QVERIFY(face);
        SetBit(RunBit, true);
        QSet<int> phases;
        for (int step = 0; step < 7; ++step) {
            const QImage image = Render(*face, QSize(61, 21));
            for (int i = 0; i < face->BlockCount(); ++i)
                QCOMPARE(image.pixelColor(i * 10 + 5, 10), face->IsMark(i) ? Red : Green);
            phases.insert(face->Phase());
            QVERIFY(TicksToChange(*face) > 0);
        }
        QCOMPARE(phases.size(), 3);
    }

    // The corner path (0,0), (100,0), (100,50) in 10 px blocks: ten along
    // the top, five down from (100, 0), the last one at (100, 50).
    void cornerBlocks()
    {
        auto face = FaceOf<LampFnc_CornerFlowBlock>(CornerRecord(Corner()));
        const QList<LampFnc_CornerFlowBlock::Placed> blocks = face->Blocks();
        QCOMPARE(blocks.size(), 16);
        QCOMPARE(blocks.at(0).corner, QPoint(0, 0));
        QCOMPARE(blocks.at(9).corner, QPoint(90, 0));
        QCOMPARE(blocks.at(10).corner, QPoint(100, 0));
        QCOMPARE(blocks.at(14).corner, QPoint(100, 40));
        QCOMPARE(blocks.at(15).corner, QPoint(100, 50));
        QCOMPARE(Marks(*face), QList<int>({2, 5, 8, 11, 14}));
        const QImage image = Render(*face, QSize(120, 70));
        QCOMPARE(image.pixelColor(25, 5), Red);
        QCOMPARE(image.pixelColor(15, 5), Green);
        QCOMPARE(image.pixelColor(105, 55), Green);
        QCOMPARE(image.pixelColor(50, 40), White);
    }

    // Past 255 blocks the numbering wraps at 256 and the pattern restarts.
    void cornerNumberingWraps()
    {
        Corner c;
        c.size = 1;
        c.points = {{0, 0}, {300, 0}};
        auto face = FaceOf<LampFnc_CornerFlowBlock>(CornerRecord(c));
        const QList<LampFnc_CornerFlowBlock::Placed> blocks = face->Blocks();
        QCOMPARE(blocks.size(), 301);
        // block b is number b + 1: 255 % 3 = 0 is a mark, 256 wraps to 0, a mark too
        QVERIFY(blocks.at(254).mark);
        QVERIFY(blocks.at(255).mark);
        QVERIFY(!blocks.at(256).mark);
    }

    // The whole flow block blinks in every mode but 0, only while its bit
    // is 1 when blinking by bit; standing, running, or stopped by its speed
    // register alike.
    void blink_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("byBit");
        QTest::addColumn<bool>("bit");
        QTest::addColumn<bool>("run");
        QTest::addColumn<int>("speedWord");
        QTest::addColumn<bool>("blinks");
        QTest::newRow("steady") << 0 << false << false << false << 0 << false;
        QTest::newRow("blinking") << 1 << false << false << false << 0 << true;
        QTest::newRow("mode 2 blinks too") << 2 << false << false << false << 0 << true;
        QTest::newRow("by bit, off") << 1 << true << false << false << 0 << false;
        QTest::newRow("by bit, on") << 1 << true << true << false << 0 << true;
        QTest::newRow("blinking while flowing") << 1 << false << false << true << 5 << true;
        QTest::newRow("blinking, stopped by its speed register") << 1 << false << false << true << 0 << true;
        QTest::newRow("steady, stopped by its speed register") << 0 << false << false << true << 0 << false;
    }

    void blink()
    {
        QFETCH(int, mode);
        QFETCH(bool, byBit);
        QFETCH(bool, bit);
        QFETCH(bool, run);
        QFETCH(int, speedWord);
        QFETCH(bool, blinks);
        Flow f;
        f.blinkMode = qint8(mode);
        f.blinkByBit = byBit;
        f.speed = 0;
        auto face = FaceOf<LampFnc_FlowBlock>(FlowRecord(f));
        SetBit(FlowBlinkBit, bit);
        SetBit(RunBit, run);
        DataWrite<unsigned short>(SpeedWord, 0, 0, quint16(speedWord));
        QList<bool> seen;
        for (int i = 0; i < 4; ++i) {
            TurnPhase();
            face->Refresh();
            seen << face->Visible();
        }
        QCOMPARE(seen.contains(false), blinks);
        QCOMPARE(seen.contains(true), true);
        if (!face->Visible())
            QVERIFY(Blank(Render(*face)));
    }

    // A lamp of a flow block holds the refresh tick only while the pipe
    // runs: its run bit on and its speed register not 0.
    void holdsTheTickOnlyWhileRunning()
    {
        Flow f;
        f.speed = 0;
        const QByteArray list = Bytes([&](QDataStream& s) {
            s << qint8(PanelFormat::ObjectMarker) << qint8(0) << QRect(0, 0, 61, 21) << qint8(0);
            const QByteArray face = FlowRecord(f);
            s.writeRawData(face.constData(), face.size());
            s << qint8(PanelFormat::EndMarker);
        });
        QWidget page;
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context;
        context.parent = &page;
        QVERIFY(ObjectFactory::ReadList(s, context));
        Lamp* lamp = page.findChild<Lamp*>();
        QVERIFY(lamp);
        const int before = RefreshDemand::Holders();
        lamp->slotTimeUpdate();
        QCOMPARE(RefreshDemand::Holders(), before);
        SetBit(RunBit, true);
        DataWrite<unsigned short>(SpeedWord, 0, 0, 3);
        lamp->slotTimeUpdate();
        QCOMPARE(RefreshDemand::Holders(), before + 1);
        DataWrite<unsigned short>(SpeedWord, 0, 0, 0);
        lamp->slotTimeUpdate();
        QCOMPARE(RefreshDemand::Holders(), before);
        DataWrite<unsigned short>(SpeedWord, 0, 0, 3);
        lamp->slotTimeUpdate();
        QCOMPARE(RefreshDemand::Holders(), before + 1);
        SetBit(RunBit, false);
        lamp->slotTimeUpdate();
        QCOMPARE(RefreshDemand::Holders(), before);
    }

    // ---- records that cannot be drawn ----

    void noBlocksDrawNothing()
    {
        Flow f;
        f.count = 0;
        auto face = FaceOf<LampFnc_FlowBlock>(FlowRecord(f));
        QVERIFY(face);
        QVERIFY(Blank(Render(*face)));
    }

    // A corner record of block size 0 is read to its end, shows nothing,
    // never steps, and is reported once however many there are.
    void blockSizeZero()
    {
        WarningLines warnings;
        Corner c;
        c.size = 0;
        for (int i = 0; i < 3; ++i) {
            auto face = FaceOf<LampFnc_CornerFlowBlock>(CornerRecord(c));
            QVERIFY(face);
            QVERIFY(!face->Shown());
            QVERIFY(face->Blocks().isEmpty());
            QVERIFY(Blank(Render(*face, QSize(120, 70))));
        }
        QCOMPARE(warnings.Lines().filter(QStringLiteral("block size 0")).size(), 1);
    }

    // A point count the record cannot hold is damage, not an allocation.
    void damagedPointCount()
    {
        const QByteArray record = Bytes([](QDataStream& s) { s << qint8(18) << qint32(0x7FFFFFF) << qint32(1); });
        const Built built = Build(record);
        QCOMPARE(built.outcome, FaceRecord::Damaged);
        QVERIFY(!built.face);
    }

    // A running pipe lets the window sleep until its blocks' next step: at
    // every tick it shows what it shows refreshed at each one, and the
    // window runs exactly at the steps.
    void theWindowSleepsBetweenTheSteps_data()
    {
        QTest::addColumn<bool>("corner");
        QTest::newRow("flow block") << false;
        QTest::newRow("corner flow block") << true;
    }
    void theWindowSleepsBetweenTheSteps()
    {
        QFETCH(bool, corner);
        SetBit(RunBit, true);
        DataWrite<unsigned short>(SpeedWord, 0, 0, 3);
        QWidget page;
        page.resize(200, 100);
        const auto make = [&]() -> QWidget* {
            const QByteArray list = Bytes([&](QDataStream& s) {
                s << qint8(PanelFormat::ObjectMarker) << qint8(0) << QRect(0, 0, 120, 60) << qint8(0);
                const QByteArray face = corner ? CornerRecord({}) : FlowRecord({});
                s.writeRawData(face.constData(), face.size());
                s << qint8(PanelFormat::EndMarker);
            });
            QDataStream s(list);
            PanelFormat::Pin(s);
            ObjectContext context;
            context.parent = &page;
            return ObjectFactory::ReadList(s, context) ? page.findChild<Lamp*>() : nullptr;
        };
        delete make();
        const TickPhase::Run every = TickPhase::EveryTick(make, 600);
        const TickPhase::Run sleeping = TickPhase::Sleeping(make, 600);
        QVERIFY2(TickPhase::Changes(every).size() >= 4, qPrintable(QString::number(TickPhase::Changes(every).size())));
        QVERIFY(sleeping.looks == every.looks);
        QCOMPARE(sleeping.wakes, TickPhase::Changes(every));
    }
};

QTEST_MAIN(TestFlowBlockFaces)
#include "tst_flowblockfaces.moc"
