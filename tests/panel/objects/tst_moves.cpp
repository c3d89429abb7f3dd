// The moving graphic (object kind 4): the editor's golden records read to
// their end, every move function against its registers (X-Y clamped into
// its limits, one axis directly or in proportion, a track stepped by the
// ticks or chosen by a register), the start bit, the display condition,
// the face following the track's state, hidden before the device's first
// answer for its registers, and a record whose move type does not exist.
#include "DataAccess.h"
#include "FaceRecords.h"
#include "FaceTesting.h"
#include "ImageAnswers.h"
#include "Frame.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "RegisterAttributes.h"
#include "RegisterMemory.h"
#include "faces/BaseLampFnc.h"
#include "faces/FacePicture.h"
#include "moves/Movefnc_TimeAnimat.h"
#include "moves/SpcMove.h"
#include "PanelState.h"

#include <QFile>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

using namespace FaceRecords;
using PanelFiles::Bytes;

namespace {

constexpr quint16 MoveWord = 300;
const Bit StartBit{310, 2};
const Bit MoveShowBit{311, 0};

// area: the area bits of the attribute word (0: the panel's own words)
void WriteWordTriple(QDataStream& s, int valueClass, quint16 word, quint16 area = 0)
{
    s << qint16(area | quint16(WordAttribute(valueClass))) << qint16(word) << qint16(0);
}

struct Move
{
    QRect rect = QRect(50, 40, 20, 10);
    bool stateFromMove = false;
    QByteArray display = Bytes([](QDataStream& s) { s << qint8(0); });
    QByteArray face = Bytes([](QDataStream& s) { WriteStatic(s, 0, Blink(), Look()); });
    QByteArray body;   // the move type and its body
    bool startControl = false;
    bool resetStart = false;
};

// An object list holding the one moving graphic, then a second object
// (a plain lamp) that shows whether the list went on after it.
QByteArray List(const Move& move)
{
    return Bytes([&](QDataStream& s) {
        s << quint8(PanelFormat::ObjectMarker) << qint8(4) << move.rect << move.stateFromMove;
        s.writeRawData(move.display.constData(), move.display.size());
        s.writeRawData(move.face.constData(), move.face.size());
        s.writeRawData(move.body.constData(), move.body.size());
        s << move.startControl;
        if (move.startControl) {
            WriteBit(s, StartBit);
            s << move.resetStart;
        }
        s << quint8(PanelFormat::ObjectMarker) << qint8(0) << QRect(0, 0, 5, 5) << qint8(0);
        WriteStatic(s, 0, Blink(), Look());
        s << quint8(PanelFormat::EndMarker);
    });
}

QByteArray XYBody(qint8 valueType, qint32 xMin, qint32 xMax, qint32 yMin, qint32 yMax, quint16 area = 0)
{
    return Bytes([&](QDataStream& s) {
        s << qint8(3) << valueType;
        WriteWordTriple(s, valueType, MoveWord, area);
        if (valueType < 2)
            s << qint16(xMin) << qint16(xMax) << qint16(yMin) << qint16(yMax);
        else
            s << xMin << xMax << yMin << yMax;
    });
}

QByteArray OneWayBody(int valueClass, qint8 mode, qint32 from, qint32 to, qint32 low, qint32 high,
                      quint16 area = 0)
{
    return Bytes([&](QDataStream& s) {
        s << qint8(2);
        WriteWordTriple(s, valueClass, MoveWord, area);
        s << mode << from << to << low << high;
    });
}

const QList<QPoint> Track = {QPoint(10, 10), QPoint(20, 30), QPoint(40, 50), QPoint(60, 70)};

QByteArray TimeBody(qint16 speed, const QList<QPoint>& points, bool loop)
{
    return Bytes([&](QDataStream& s) { s << qint8(1) << speed << points << loop; });
}

QByteArray DataBody(int valueClass, const QList<QPoint>& points, quint16 area = 0)
{
    return Bytes([&](QDataStream& s) {
        s << qint8(0);
        WriteWordTriple(s, valueClass, MoveWord, area);
        s << points;
    });
}

// An editor fixture's object, then the lamp that shows the list went on.
QByteArray FixtureList(const QString& file)
{
    QFile fixture(PanelFixtures::Path("dynamics/" + file));
    if (!fixture.open(QIODevice::ReadOnly))
        return QByteArray();
    return fixture.readAll() + Bytes([](QDataStream& s) {
               s << quint8(PanelFormat::ObjectMarker) << qint8(0) << QRect(0, 0, 5, 5) << qint8(0);
               WriteStatic(s, 0, Blink(), Look());
               s << quint8(PanelFormat::EndMarker);
           });
}

bool GetBit(const Bit& bit)
{
    return DataRead<bool>(bit.word, 0, bit.bit);
}

void SetWord(quint16 word, short value)
{
    DataWrite<short>(word, 0, quint16(WordAttribute(1)), value);
}

} // namespace

class TestMoves : public QObject
{
    Q_OBJECT

    // The moving graphic the list builds on page; the list must have been
    // read whole, with the lamp after it.
    SpcMove* Read(const QByteArray& list, QWidget* page, bool whole = true)
    {
        QDataStream s(list);
        PanelFormat::Pin(s);
        const bool read = ObjectFactory::ReadList(s, ObjectContext(page));
        if (whole && (!read || !s.atEnd() || page->findChildren<QWidget*>().size() != 2))
            return nullptr;
        const QList<SpcMove*> moves = page->findChildren<SpcMove*>();
        return moves.size() == 1 ? moves.first() : nullptr;
    }

private Q_SLOTS:
    void init() { ClearLocalWords(); }

    // The editor's records are read to their end: the lamp after them is
    // built too.
    void goldenRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("xy");
        for (const char* v : {"V107", "V109"}) {
            QTest::newRow(qPrintable(QString("one-way ") + v)) << QString("graphicsmove_%1.bin").arg(v) << false;
            QTest::newRow(qPrintable(QString("x-y ") + v)) << QString("graphicsmove_xy_%1.bin").arg(v) << true;
        }
    }

    void goldenRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(bool, xy);
        const QByteArray list = FixtureList(file);
        QVERIFY(!list.isEmpty());
        QWidget page;
        SpcMove* move = Read(list, &page);
        QVERIFY(move);
        QVERIFY(move->HasMove() && move->Face());
        QVERIFY(!move->StateFromMove() && !move->StartControl());
        // the record's Y (one-way) or X and Y (32-bit) follow the words after HW100
        if (xy) {
            DataWrite<unsigned int>(102, 0, quint16(WordAttribute(2)), 300);
            DataWrite<unsigned int>(104, 0, quint16(WordAttribute(2)), 1000);
        } else {
            DataWrite<unsigned short>(101, 0, quint16(WordAttribute(0)), 500);
        }
        SetBit({1, 0}, true);   // its display bit
        move->slotTimeUpdate();
        QCOMPARE(move->pos(), xy ? QPoint(300, 400) : QPoint(150, 205));
    }

    // The editor's records of BCD registers: the values after HW100 place
    // the object by the number their digits stand for (a nibble above 9
    // counting as 9), against limits that are plain places.
    void bcdMovesGoByTheDigits_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<quint32>>("codes");
        QTest::addColumn<QPoint>("place");
        using C = QList<quint32>;
        // one-way along Y over 10..400 for the values 0..1000
        QTest::newRow("one-way 16-bit, 500") << "graphicsmove_bcd16_V109.bin" << C{0x0500} << QPoint(150, 205);
        QTest::newRow("one-way 16-bit, 250") << "graphicsmove_bcd16_V109.bin" << C{0x0250} << QPoint(150, 107);
        // X over 5..700, Y over 10..400
        QTest::newRow("x-y 16-bit") << "graphicsmove_xy_bcd16_V109.bin" << C{0x0150, 0x0300} << QPoint(150, 300);
        QTest::newRow("x-y 16-bit, a nibble above 9")
            << "graphicsmove_xy_bcd16_V109.bin" << C{0x015A, 0x0399} << QPoint(159, 399);
        QTest::newRow("x-y 16-bit, beyond the limits")
            << "graphicsmove_xy_bcd16_V109.bin" << C{0x0001, 0x0401} << QPoint(5, 400);
        QTest::newRow("x-y 32-bit") << "graphicsmove_xy_bcd32_V109.bin" << C{0x0150, 0x0300} << QPoint(150, 300);
        QTest::newRow("x-y 32-bit, 600 and 99")
            << "graphicsmove_xy_bcd32_V109.bin" << C{0x0600, 0x0099} << QPoint(600, 99);
    }

    void bcdMovesGoByTheDigits()
    {
        QFETCH(QString, file);
        QFETCH(QList<quint32>, codes);
        QFETCH(QPoint, place);
        const bool wide = file.contains("bcd32");
        for (int i = 0; i < codes.size(); ++i) {
            if (wide)
                DataWrite<unsigned int>(quint16(102 + 2 * i), 0, quint16(WordAttribute(2)), codes[i]);
            else
                DataWrite<unsigned short>(quint16(101 + i), 0, quint16(WordAttribute(0)), quint16(codes[i]));
        }
        SetBit({1, 0}, true);   // its display bit
        const QByteArray list = FixtureList(file);
        QVERIFY(!list.isEmpty());
        QWidget page;
        SpcMove* move = Read(list, &page);
        QVERIFY(move);
        move->slotTimeUpdate();
        QCOMPARE(move->pos(), place);
    }

    // The editor's animation records: the face follows the track's state,
    // the start bit holds it until it is seen on and is then written off.
    void animationRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("timed");
        for (const char* v : {"V107", "V109"}) {
            QTest::newRow(qPrintable(QString("by register ") + v)) << QString("animation_%1.bin").arg(v) << false;
            QTest::newRow(qPrintable(QString("timed ") + v)) << QString("animation_timed_%1.bin").arg(v) << true;
        }
    }

    void animationRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(bool, timed);
        const QByteArray list = FixtureList(file);
        QVERIFY(!list.isEmpty());
        const Bit start{4, 2};
        SetBit(start, false);
        SetBit({1, 0}, true);
        DataWrite<unsigned short>(100, 0, quint16(WordAttribute(0)), 2);
        QWidget page;
        SpcMove* move = Read(list, &page);
        QVERIFY(move);
        QVERIFY(move->StateFromMove() && move->StartControl() && move->ResetStartBit());
        QCOMPARE(move->Move()->MovesWithTicks(), timed);
        QCOMPARE(move->geometry(), QRect(150, 75, 80, 40));
        move->slotTimeUpdate();
        QCOMPARE(move->pos(), QPoint(150, 75));
        SetBit(start, true);
        move->slotTimeUpdate();
        QVERIFY(!GetBit(start));
        if (!timed) {
            QCOMPARE(move->pos(), QPoint(250, 125));
            QCOMPARE(int(move->Move()->Status()), 2);
        }
    }

    // Two values from the register, each clamped into its limits (compared
    // in the values' type), give the top-left corner.
    void xyMoves_data()
    {
        QTest::addColumn<int>("valueType");
        QTest::addColumn<QList<qint64>>("values");
        QTest::addColumn<QPoint>("place");
        using V = QList<qint64>;
        QTest::newRow("signed 16-bit, above and below") << 1 << V{800, -5} << QPoint(700, 0);
        QTest::newRow("signed 16-bit, inside") << 1 << V{123, 45} << QPoint(123, 45);
        QTest::newRow("unsigned 16-bit, -5 is large") << 0 << V{10, 65531} << QPoint(10, 400);
        QTest::newRow("signed 32-bit") << 3 << V{-70000, 70000} << QPoint(0, 400);
        QTest::newRow("unsigned 32-bit") << 2 << V{650, 399} << QPoint(650, 399);
    }

    void xyMoves()
    {
        QFETCH(int, valueType);
        QFETCH(QList<qint64>, values);
        QFETCH(QPoint, place);
        for (int i = 0; i < 2; ++i) {
            if (valueType < 2)
                DataWrite<unsigned short>(quint16(MoveWord + i), 0, 0, quint16(values[i]));
            else
                DataWrite<unsigned int>(quint16(MoveWord + 2 * i), 0, quint16(WordAttribute(2)), quint32(values[i]));
        }
        Move record;
        record.body = XYBody(qint8(valueType), 0, 700, 0, 400);
        QWidget page;
        SpcMove* move = Read(List(record), &page);
        QVERIFY(move);
        QCOMPARE(move->pos(), place);
    }

    // One value moves one coordinate; the other keeps the record's.
    void oneWayMoves_data()
    {
        QTest::addColumn<qint8>("mode");
        QTest::addColumn<int>("value");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("proportional along X") << qint8(5) << 250 << QPoint(200, 40);
        QTest::newRow("reversed along X") << qint8(6) << 250 << QPoint(400, 40);
        QTest::newRow("direct along X") << qint8(4) << 250 << QPoint(250, 40);
        QTest::newRow("direct mode 3 along X") << qint8(7) << 250 << QPoint(250, 40);
        QTest::newRow("proportional along Y") << qint8(1) << 250 << QPoint(50, 200);
        QTest::newRow("below the values") << qint8(5) << -20 << QPoint(100, 40);
        QTest::newRow("above the values") << qint8(5) << 5000 << QPoint(500, 40);
        QTest::newRow("direct, clamped to the values") << qint8(0) << 5000 << QPoint(50, 1000);
    }

    void oneWayMoves()
    {
        QFETCH(qint8, mode);
        QFETCH(int, value);
        QFETCH(QPoint, place);
        SetWord(MoveWord, short(value));
        Move record;
        record.body = OneWayBody(1, mode, 100, 500, 0, 1000);
        QWidget page;
        SpcMove* move = Read(List(record), &page);
        QVERIFY(move);
        QCOMPARE(move->pos(), place);
    }

    // Equal or inverted ranges, or a value class the move does not read,
    // leave the object where its record put it.
    void oneWayMovesThatNeverMove_data()
    {
        QTest::addColumn<int>("valueClass");
        QTest::addColumn<QList<qint32>>("ranges");
        using R = QList<qint32>;
        QTest::newRow("equal values") << 1 << R{100, 500, 300, 300};
        QTest::newRow("inverted values") << 1 << R{100, 500, 1000, 0};
        QTest::newRow("equal positions") << 1 << R{100, 100, 0, 1000};
        QTest::newRow("float value class") << 4 << R{100, 500, 0, 1000};
    }

    void oneWayMovesThatNeverMove()
    {
        QFETCH(int, valueClass);
        QFETCH(QList<qint32>, ranges);
        SetWord(MoveWord, 250);
        Move record;
        record.body = OneWayBody(valueClass, 5, ranges[0], ranges[1], ranges[2], ranges[3]);
        QWidget page;
        SpcMove* move = Read(List(record), &page);
        QVERIFY(move);
        move->slotTimeUpdate();
        QCOMPARE(move->pos(), QPoint(50, 40));
    }

    // A timed track steps every speed x 20 + 1 ticks; at its end it starts
    // again or stays on the last point.
    void timedTrackSteps_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("loop");
        QTest::newRow("speed 0") << 0 << true;
        QTest::newRow("speed 1") << 1 << true;
        QTest::newRow("speed 10") << 10 << true;
        QTest::newRow("speed 1 without loop") << 1 << false;
    }

    void timedTrackSteps()
    {
        QFETCH(int, speed);
        QFETCH(bool, loop);
        const QList<QPoint> points = Track.mid(0, 3);
        QDataStream s(TimeBody(qint16(speed), points, loop).mid(1));
        PanelFormat::Pin(s);
        Movefnc_TimeAnimat track(s);
        QCOMPARE(track.Points(), points);
        QPoint point(50, 40);
        const int every = speed * 20 + 1;
        // the point index after each step: 1, 2, then 0 again or 2 for good
        const QList<int> steps = loop ? QList<int>{1, 2, 0, 1} : QList<int>{1, 2, 2, 2};
        for (int index : steps) {
            const QPoint before = point;
            for (int tick = 1; tick < every; ++tick) {
                QVERIFY(!track.Refresh(point));
                QCOMPARE(point, before);
            }
            QVERIFY(track.Refresh(point));
            QCOMPARE(point, points[index]);
            QCOMPARE(int(track.Status()), index);
        }
    }

    // The object on a timed track moves on its own: it holds a demand for
    // every tick.
    void aTimedTrackMovesTheObject()
    {
        Move record;
        record.body = TimeBody(0, Track, true);
        QWidget page;
        SpcMove* move = Read(List(record), &page);
        QVERIFY(move);
        QVERIFY(move->Move()->MovesWithTicks());
        // the first refresh at construction stepped to point 1
        QCOMPARE(move->pos(), Track[1]);
        move->slotTimeUpdate();
        QCOMPARE(move->pos(), Track[2]);
    }

    // The register names the point; 0 at the start stays, a value beyond the
    // track (or negative) is ignored, and the face follows the point as its
    // state.
    void registerChosenTrack()
    {
        const QList<QColor> colours = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(200, 100, 0), QColor(0, 0, 0)};
        QList<Look> looks;
        for (const QColor& c : colours) {
            Look look;
            look.fill = QBrush(c);
            looks << look;
        }
        Move record;
        record.stateFromMove = true;
        record.face = Bytes([&](QDataStream& s) { WriteFollowStates(s, 0, looks); });
        record.body = DataBody(1, Track);
        SetWord(MoveWord, 0);
        QWidget page;
        page.resize(200, 200);
        SpcMove* move = Read(List(record), &page);
        QVERIFY(move);
        QCOMPARE(move->pos(), QPoint(50, 40));
        QCOMPARE(int(move->Move()->Status()), 0);
        SetWord(MoveWord, 7);
        move->slotTimeUpdate();
        QCOMPARE(move->pos(), QPoint(50, 40));
        SetWord(MoveWord, -1);
        move->slotTimeUpdate();
        QCOMPARE(move->pos(), QPoint(50, 40));
        SetWord(MoveWord, 2);
        move->slotTimeUpdate();
        QCOMPARE(move->pos(), Track[2]);
        QCOMPARE(int(move->Move()->Status()), 2);
        const QImage image = move->grab().toImage();
        QCOMPARE(image.pixelColor(10, 5), colours[2]);
    }

    // A register of BCD digits names the point of the track by the number
    // they stand for: 0x10 is point 10, not 16 (a nibble above 9 counting
    // as 9).
    void aBcdRegisterChoosesThePointByItsDigits_data()
    {
        QTest::addColumn<quint16>("valueClass");
        QTest::addColumn<quint32>("code");
        QTest::addColumn<int>("point");
        using namespace RegisterAttributes;
        QTest::newRow("16-bit 0x10") << U16 << quint32(0x10) << 10;
        QTest::newRow("16-bit 0x0A") << U16 << quint32(0x0A) << 9;
        QTest::newRow("32-bit 0x16") << U32 << quint32(0x16) << 16;
    }

    void aBcdRegisterChoosesThePointByItsDigits()
    {
        QFETCH(quint16, valueClass);
        QFETCH(quint32, code);
        QFETCH(int, point);
        using namespace RegisterAttributes;
        QList<QPoint> track;
        for (int i = 0; i < 17; ++i)
            track << QPoint(10 * i, 5 * i);
        if (valueClass == U32)
            DataWrite<unsigned int>(MoveWord, 0, U32 | Decimal, code);
        else
            DataWrite<unsigned short>(MoveWord, 0, U16 | Decimal, quint16(code));
        Move record;
        record.body = Bytes([&](QDataStream& s) {
            s << qint8(0) << qint16(valueClass | Bcd) << qint16(MoveWord) << qint16(0) << track;
        });
        QWidget page;
        SpcMove* move = Read(List(record), &page);
        QVERIFY(move);
        move->slotTimeUpdate();
        QCOMPARE(int(move->Move()->Status()), point);
        QCOMPARE(move->pos(), track[point]);
    }

    // A graphic placed by PLC registers stays hidden until their device
    // first answered for all of them, whatever the image holds: the image's
    // 0 or a word no device put there is no place. The answer shows it
    // where what the device sent places it.
    void hiddenBeforeTheDevicesFirstAnswer_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<quint16>>("answer");
        QTest::addColumn<QPoint>("place");
        constexpr quint16 plc = ImageAnswers::Plc;
        using W = QList<quint16>;
        QTest::newRow("x-y, a word at a time") << XYBody(0, 0, 700, 0, 400, plc) << W{30, 20} << QPoint(30, 20);
        QTest::newRow("x-y of 32 bits, a word at a time")
            << XYBody(2, 0, 700, 0, 400, plc) << W{30, 0, 20, 0} << QPoint(30, 20);
        QTest::newRow("one way along X") << OneWayBody(1, 4, 0, 1000, 0, 1000, plc) << W{250} << QPoint(250, 40);
        QTest::newRow("a point of the track") << DataBody(0, Track, plc) << W{2} << Track[2];
    }

    void hiddenBeforeTheDevicesFirstAnswer()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<quint16>, answer);
        QFETCH(QPoint, place);
        AllocComWord(512);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        ImageAnswers::Place(MoveWord, answer);
        Move record;
        record.body = body;
        QWidget page;
        page.resize(800, 500);
        SpcMove* move = Read(List(record), &page);
        QVERIFY(move);
        page.show();
        move->slotTimeUpdate();
        QVERIFY(!move->isVisible());
        if (answer.size() > 1) {
            ImageAnswers::Deliver(MoveWord, answer.mid(0, answer.size() - 1));
            move->slotTimeUpdate();
            QVERIFY(!move->isVisible());
        }
        ImageAnswers::Deliver(MoveWord, answer);
        move->slotTimeUpdate();
        QVERIFY(move->isVisible());
        QCOMPARE(move->pos(), place);
    }

    // A graphic on a page of one colour shows what its face draws there,
    // drawn and then drawn again (in the track's state, or as it is), at
    // its first showing and from the pictures kept after: once its state
    // moved to another look, the language or the text's blink phase
    // changed, beside a graphic of the same looks in another shape, and
    // for a face drawn twice over itself, whose soft text darkens.
    void aGraphicShowsWhatItsFaceDraws_data()
    {
        QTest::addColumn<bool>("stateFromMove");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("change");
        // a page colour of each row: no row finds the pictures of another
        QTest::addColumn<QColor>("page");
        QTest::newRow("rounded, in its first state") << true << 3 << QString() << QColor(60, 30, 120);
        QTest::newRow("rounded, then in another state") << true << 3 << "state" << QColor(60, 40, 120);
        // a track that names one place twice: the state changes, the place not
        QTest::newRow("rounded, then in another state in its place")
            << true << 3 << "state in place" << QColor(60, 100, 120);
        QTest::newRow("bevelled, then in the other language") << true << 8 << "language" << QColor(60, 50, 120);
        QTest::newRow("rounded, then in the text's other phase") << true << 3 << "phase" << QColor(60, 60, 120);
        QTest::newRow("bevelled, then beside one of its looks rounded") << true << 8 << "shape" << QColor(60, 70, 120);
        QTest::newRow("square, then beside one of its looks rounded") << true << 0 << "shape" << QColor(60, 80, 120);
        QTest::newRow("text alone, drawn twice as it is") << false << 3 << "language" << QColor(60, 90, 120);
    }
    void aGraphicShowsWhatItsFaceDraws()
    {
        QFETCH(bool, stateFromMove);
        QFETCH(int, shape);
        QFETCH(QString, change);
        QFETCH(QColor, page);
        Languages(2);
        ShowLanguage(0);
        SetWord(MoveWord, 0);
        // texts that follow the language, on looks of colours of this test
        // alone
        const auto look = [stateFromMove, &change](const QColor& fill, const QStringList& texts) {
            Look look = WithText(Filled(fill), texts.first());
            if (!stateFromMove)
                look.fill = Qt::NoBrush;
            look.fonts = {look.fonts.first(), look.fonts.first()};
            look.texts = texts;
            // a text that blinks shows in one phase only
            look.textMode = change == "phase" ? 0x11 : 0x10;
            return look;
        };
        const QList<Look> looks{look(QColor(190, 70, 30), {"ON", "WIJ"}), look(QColor(20, 150, 110), {"Ag", "MM"})};
        const auto record = [&](int shapeOf, const QRect& rect) {
            Move move;
            move.rect = rect;
            move.stateFromMove = stateFromMove;
            move.face = Bytes([&](QDataStream& s) {
                if (stateFromMove)
                    WriteFollowStates(s, qint8(shapeOf), looks);
                else
                    WriteStatic(s, qint8(shapeOf), Blink(), looks.first());
            });
            move.body = DataBody(1, {QPoint(30, 20), change == "state in place" ? QPoint(30, 20) : QPoint(200, 120)});
            return List(move);
        };
        QWidget host;
        host.resize(500, 360);
        const QColor pageColour = page;
        const QByteArray header = Bytes([&](QDataStream& s) { s << true << QBrush(pageColour); });
        QDataStream headerStream(header);
        PanelFormat::Pin(headerStream);
        Frame frame(headerStream, &host);
        SpcMove* move = Read(record(shape, QRect(30, 20, 140, 80)), &frame);
        QVERIFY(move);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // what the face draws over the page's colour, drawn straight
        const auto drawn = [](SpcMove& graphic, const QColor& under) {
            QImage image(graphic.size(), QImage::Format_RGB32);
            image.fill(under);
            QPainter painter(&image);
            painter.setFont(graphic.font());
            painter.setPen(graphic.palette().color(graphic.foregroundRole()));
            const QRectF r(0, 0, graphic.width(), graphic.height());
            graphic.Face()->Draw(&painter, r);
            if (graphic.StateFromMove())
                graphic.Face()->Draw(&painter, r, graphic.Move()->Status());
            else
                graphic.Face()->Draw(&painter, r);
            return image;
        };
        const auto shows = [&](SpcMove& graphic, int times) {
            for (int i = 0; i < times; ++i) {
                frame.update();
                QApplication::processEvents();
            }
            const QImage window = host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            return window.copy(graphic.geometry()) == drawn(graphic, pageColour);
        };
        const int copied = FacePicture::Copied();
        // drawn at its first showing, kept at its second, copied from then on
        QVERIFY(shows(*move, 3));
        QVERIFY(FacePicture::Copied() > copied);
        const QImage before = drawn(*move, pageColour);
        SpcMove* other = move;
        if (change.startsWith("state")) {
            SetWord(MoveWord, 1);
        } else if (change == "language") {
            ShowLanguage(1);
        } else if (change == "phase") {
            TurnPhase();
        } else if (change == "shape") {
            const QByteArray list = record(3, QRect(240, 40, 140, 80));
            QDataStream s(list);
            PanelFormat::Pin(s);
            QVERIFY(ObjectFactory::ReadList(s, ObjectContext(&frame)));
            for (SpcMove* graphic : frame.findChildren<SpcMove*>())
                other = graphic != move ? graphic : other;
            QVERIFY(other != move);
            other->show();
        }
        move->slotTimeUpdate();
        move->slotTimeUpdate();
        QVERIFY(move->Move()->Status() == (change.startsWith("state") ? 1 : 0));
        // the change shows, by the graphic's own repaint, and after the
        // page's
        QCOMPARE(drawn(*move, pageColour) != before, !change.isEmpty() && change != "shape");
        QApplication::processEvents();
        QVERIFY(shows(*move, 0));
        for (int times : {1, 1, 2}) {
            QVERIFY(shows(*move, times));
            QVERIFY(shows(*other, 0));
        }
        ShowLanguage(0);
        if (change == "phase")
            TurnPhase();
    }

    // A graphic whose face paints every pixel of its rectangle opaquely
    // spares the repaint of the page under it: moved, the page shows where
    // it was, and once its face lets the page through (its other state's
    // look has no fill), the page shows under it.
    void aGraphicThatCoversItsRectangleLeavesThePageAsItMoves()
    {
        constexpr quint16 StateWord = 320;
        const QColor pageColour(40, 160, 200);
        const QColor solid(210, 40, 60);
        DataWrite<unsigned short>(StateWord, 0, 0, 0);
        SetWord(MoveWord, 0);
        // a frame colour of this test alone: no picture of it kept by
        // another is put down over the page's colour
        Look bare = Filled(solid);
        bare.fill = QBrush();
        bare.frame = QColor(5, 6, 7);
        States states;
        states.value = {StateWord, 0};
        states.states = {State{Blink(), 0, 0, Filled(solid)}, State{Blink(), 0, 0, bare}};
        Move graphic;
        graphic.rect = QRect(30, 20, 140, 80);
        graphic.face = Bytes([&](QDataStream& s) { WriteStates(s, states); });
        graphic.body = DataBody(1, {QPoint(30, 20), QPoint(200, 120)});
        QWidget host;
        host.resize(500, 360);
        const QByteArray header = Bytes([&](QDataStream& s) { s << true << QBrush(pageColour); });
        QDataStream headerStream(header);
        PanelFormat::Pin(headerStream);
        Frame frame(headerStream, &host);
        SpcMove* move = Read(List(graphic), &frame);
        QVERIFY(move);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const auto shown = [&host](const QPoint& at) {
            QApplication::processEvents();
            return host.screen()->grabWindow(host.winId()).toImage().pixelColor(at);
        };
        const QPoint first = move->geometry().center();
        QVERIFY(move->testAttribute(Qt::WA_OpaquePaintEvent));
        QTRY_COMPARE(shown(first), solid);
        SetWord(MoveWord, 1);
        move->slotTimeUpdate();
        const QPoint second = move->geometry().center();
        QVERIFY(second != first);
        QTRY_COMPARE(shown(first), pageColour);
        QTRY_COMPARE(shown(second), solid);
        DataWrite<unsigned short>(StateWord, 0, 0, 1);
        move->slotTimeUpdate();
        QTRY_COMPARE(shown(second), pageColour);
    }

    // Held still until the start bit is first seen on; the bit is then
    // written off, and turning it off later does not stop the object.
    void theStartBitStartsItOnce()
    {
        SetWord(MoveWord, 250);
        SetBit(StartBit, false);
        Move record;
        record.body = OneWayBody(1, 4, 0, 800, 0, 800);
        record.startControl = true;
        record.resetStart = true;
        QWidget page;
        SpcMove* move = Read(List(record), &page);
        QVERIFY(move);
        QVERIFY(!move->Running());
        QCOMPARE(move->pos(), QPoint(50, 40));
        SetBit(StartBit, true);
        move->slotTimeUpdate();
        QCOMPARE(move->pos(), QPoint(250, 40));
        QVERIFY(!GetBit(StartBit));
        SetWord(MoveWord, 300);
        move->slotTimeUpdate();
        QCOMPARE(move->pos(), QPoint(300, 40));
    }

    // Hidden while its display condition is false; shown again at its old
    // place, then moved.
    void theDisplayConditionHidesIt()
    {
        SetWord(MoveWord, 250);
        SetBit(MoveShowBit, true);
        Move record;
        record.display = Bytes([](QDataStream& s) {
            s << qint8(2);
            WriteBit(s, MoveShowBit);
            s << true;
        });
        record.body = OneWayBody(1, 4, 0, 800, 0, 800);
        QWidget page;
        SpcMove* move = Read(List(record), &page);
        QVERIFY(move);
        QVERIFY(!move->isHidden());
        QCOMPARE(move->pos(), QPoint(250, 40));
        SetBit(MoveShowBit, false);
        SetWord(MoveWord, 300);
        move->slotTimeUpdate();
        QVERIFY(move->isHidden());
        QCOMPARE(move->pos(), QPoint(250, 40));
        SetBit(MoveShowBit, true);
        move->slotTimeUpdate();
        QVERIFY(!move->isHidden());
        QCOMPARE(move->pos(), QPoint(300, 40));
    }

    // A move type (or an X-Y value type) that does not exist: the record
    // cannot be read past, so the object stays hidden and still and the
    // list stops after it.
    void anUnknownMoveTypeStopsTheList_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("move type 9") << Bytes([](QDataStream& s) { s << qint8(9) << qint32(0); });
        QTest::newRow("x-y value type 7") << XYBody(7, 0, 1, 0, 1);
    }

    void anUnknownMoveTypeStopsTheList()
    {
        QFETCH(QByteArray, body);
        Move record;
        record.body = body;
        QWidget page;
        SpcMove* move = Read(List(record), &page, false);
        QVERIFY(move);
        QVERIFY(!move->HasMove());
        QVERIFY(move->isHidden());
        move->slotTimeUpdate();
        move->update();
        QVERIFY(move->isHidden());
        QCOMPARE(page.findChildren<QWidget*>().size(), 1);
    }

    // A damaged track count is refused before anything is allocated.
    void aDamagedTrackIsRefused()
    {
        Move record;
        record.body = Bytes([](QDataStream& s) {
            s << qint8(1) << qint16(0) << quint32(0x7FFFFFFF);
        });
        QWidget page;
        QDataStream s(List(record));
        PanelFormat::Pin(s);
        QVERIFY(!ObjectFactory::ReadList(s, ObjectContext(&page)));
        // nothing after the damaged record is built
        QCOMPARE(page.findChildren<QWidget*>().size(), 1);
        QCOMPARE(page.findChildren<SpcMove*>().first()->pos(), QPoint(50, 40));
    }
};

QTEST_MAIN(TestMoves)
#include "tst_moves.moc"
