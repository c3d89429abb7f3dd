// Display, touch and notification conditions: the three record forms as the
// screen file holds them (built here from the field tables), the objects
// the factories make and their answers for users' rights and bit states,
// the values notifications write, the touch-ban picture's square, and
// damaged records.
#include "ButtonFncRecords.h"
#include "ConditionRights.h"
#include "DataAccess.h"
#include "ExDisplayFnc.h"
#include "ExInform.h"
#include "ExTouchFnc.h"
#include "ImageAnswers.h"
#include "PanelFormat.h"
#include "RegisterMemory.h"
#include "Utility.h"

#include <QImage>
#include <QScopeGuard>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using ButtonFncRecords::Record;
using ButtonFncRecords::Sentinel;
using ButtonFncRecords::Triple;

// Stands in for the logged-in user's rights, one bit per right. init() zeroes it before each data
// row, so a row that sets nothing runs as nobody.
quint8 s_Rights = 0;

// Installed through ConditionRights in initTestCase(). It returns s_Rights as it stands at the
// moment of the call, so a test can set the rights before or after it builds the object.
quint8 TestRights()
{
    return s_Rights;
}

// Reads one record with read(stream) and checks that exactly its bytes
// were taken.
template<typename T, typename Read>
std::unique_ptr<T> ReadRecord(const QByteArray& bytes, Read read)
{
    // The factory is handed in as read and must set the pointer through its second argument. Null
    // comes back for each kind of failure, so callers check the pointer before they use it.
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    // Starts as null, so that a read which fails before it makes an object leaves nothing to free.
    T* made = nullptr;
    const bool ok = read(s, made);
    // Takes ownership before the checks below, so an object made by a read that then counts as
    // failed is freed on the early return.
    std::unique_ptr<T> owned(made);
    // The byte behind the record shows how much the factory took. If it took one byte too few,
    // rest gets a record byte and atEnd() is false; if it took one too many, the stream is past
    // its end and its status is no longer Ok.
    quint8 rest = 0;
    s >> rest;
    if (!ok || s.status() != QDataStream::Ok || rest != Sentinel || !s.atEnd())
        return nullptr;
    return owned;
}

// Local word 100, bit 3: attribute word area 0 with bit number 3.
constexpr quint16 BitAttr = 3;
// The tests set LocalWord[BitAddr] directly, and bit 3 of that word is 0x0008.
constexpr quint16 BitAddr = 100;

} // namespace

// Qt Test runs each slot once per row of the _data slot of the same name, with init() before every
// row. The rights callback and the ban picture's path are set once in initTestCase() and shared by
// all rows, so a test that changes either must put it back.
class TestConditions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void display_data();
    void display();
    void touch_data();
    void touch();
    void aDeviceBitDecidesOnlyOnceItCame_data();
    void aDeviceBitDecidesOnlyOnceItCame();
    void inform_data();
    void inform();
    void damagedRecords_data();
    void damagedRecords();
    void banPictureSquare_data();
    void banPictureSquare();
    void withoutAnInstalledBanPictureTheRuntimesOwnShows_data();
    void withoutAnInstalledBanPictureTheRuntimesOwnShows();

private:
    // Holds bantouch.png for the whole run and later broken.png. The folder goes away with the
    // test object, after the last slot.
    QTemporaryDir m_Dir;
};

void TestConditions::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    // One plain colour, so that the picture stays pure red when scaled to another size and the
    // tests can compare pixels exactly.
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString path = m_Dir.filePath("bantouch.png");
    // PNG keeps colours without loss, which the exact comparisons with Qt::red need.
    QVERIFY(picture.save(path));
    Utility::s_BanTouchFilePath = path;
    ConditionRights::Install(&TestRights);
}

void TestConditions::init()
{
    // Local words are global. Without this, a bit or value left by one row would decide the next
    // one.
    ClearLocalWords();
    s_Rights = 0;
}

void TestConditions::cleanupTestCase()
{
    // Takes the callback out again, so that ConditionRights does not keep a pointer into this
    // test.
    ConditionRights::Install(nullptr);
}

void TestConditions::display_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("rights");
    QTest::addColumn<int>("bitState");   // state of LW100 bit 3
    QTest::addColumn<bool>("shown");

    const QByteArray always = Record([](QDataStream& s) { s << qint8(0); });
    // The type byte 1 is followed by a mask of rights, and one common bit is enough: 0x06 & 0x04 =
    // 0x04 shows the object, while 0x06 & 0x09 = 0 hides it.
    const QByteArray level = Record([](QDataStream& s) { s << qint8(1) << qint8(0x06); });
    // qint8(-128) is stored as the byte 0x80, the highest right. It guards against a mask whose
    // sign gets in the way of the test for that bit.
    const QByteArray highLevel = Record([](QDataStream& s) { s << qint8(1) << qint8(-128); });
    const QByteArray bitOn = Record([](QDataStream& s) {
        s << qint8(2);
        // The expected results rest on the first two values, the attribute and the address. The
        // third differs between the tests (0xFFFF, 0x2001, 0) without changing an answer.
        Triple(s, BitAttr, BitAddr, 0xFFFF);
        s << true;
    });
    const QByteArray bitOff = Record([](QDataStream& s) {
        s << qint8(2);
        Triple(s, BitAttr, BitAddr, 0xFFFF);
        s << false;
    });

    QTest::newRow("always, nobody") << always << 0 << 0 << true;
    QTest::newRow("mask 0x06, rights 0x04") << level << 0x04 << 0 << true;
    QTest::newRow("mask 0x06, nobody") << level << 0 << 0 << false;
    QTest::newRow("mask 0x06, rights 0x09") << level << 0x09 << 0 << false;
    QTest::newRow("mask 0x80, rights 0x80") << highLevel << 0x80 << 0 << true;
    QTest::newRow("shown on 1, bit 1") << bitOn << 0 << 1 << true;
    // All rights are set here and the object is still hidden: a bit condition does not look at the
    // rights.
    QTest::newRow("shown on 1, bit 0") << bitOn << 0xFF << 0 << false;
    QTest::newRow("shown on 0, bit 0") << bitOff << 0 << 0 << true;
    QTest::newRow("shown on 0, bit 1") << bitOff << 0 << 1 << false;
}

void TestConditions::display()
{
    QFETCH(QByteArray, record);
    QFETCH(int, rights);
    QFETCH(int, bitState);
    QFETCH(bool, shown);

    // Rights and bit are both set for each row, so a condition that consulted the wrong one of
    // them would give a wrong answer in some row.
    s_Rights = quint8(rights);
    // The other bits of the word must not matter.
    LocalWord[BitAddr] = bitState ? 0xFFFF : 0xFFF7;
    const auto fnc = ReadRecord<BaseExDisplayFnc>(record, NewExDisplayFnc);
    QVERIFY(fnc);
    QCOMPARE(fnc->IsDisplay(), shown);
}

void TestConditions::touch_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("rights");
    QTest::addColumn<int>("bitState");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("banned");
    QTest::addColumn<bool>("offersLogin");
    QTest::addColumn<bool>("drawsBanPicture");

    // The option byte carries two separate flags, as the rows show: 1 draws the ban picture and 16
    // offers the login, so 17 does both. The mask follows it and works as in the display record.
    const auto level = [](qint8 option, qint8 mask) {
        return Record([=](QDataStream& s) { s << qint8(1) << option << mask; });
    };
    // The draw flag stands before the triple and the allowed state behind it. The touch is banned
    // while the bit differs from allowed.
    const auto bit = [](bool draw, bool allowed) {
        return Record([=](QDataStream& s) {
            s << qint8(2) << draw;
            Triple(s, BitAttr, BitAddr, 0x2001);
            s << allowed;
        });
    };

    QTest::newRow("always") << Record([](QDataStream& s) { s << qint8(0); }) << 0 << 0 << 0 << false << false
                            << false;
    QTest::newRow("option 16, no matching right") << level(16, 0x02) << 0x01 << 0 << 1 << true << true << false;
    // 0x02 & 0x03 = 0x02, so the touch is allowed, yet offersLogin stays true: UsChangeLeve()
    // reports the option and not whether a login is needed now.
    QTest::newRow("option 16, matching right") << level(16, 0x02) << 0x03 << 0 << 1 << false << true << false;
    QTest::newRow("option 0, nobody") << level(0, 0x02) << 0 << 0 << 1 << true << false << false;
    QTest::newRow("option 1 draws") << level(1, 0x02) << 0 << 0 << 1 << true << false << true;
    QTest::newRow("option 17 draws and offers login") << level(17, 0x02) << 0 << 0 << 1 << true << true << true;
    QTest::newRow("allowed 1, bit 0") << bit(false, true) << 0xFF << 0 << 2 << true << false << false;
    QTest::newRow("allowed 1, bit 1") << bit(false, true) << 0 << 1 << 2 << false << false << false;
    QTest::newRow("allowed 0, bit 1, draws") << bit(true, false) << 0 << 1 << 2 << true << false << true;
    // The touch is allowed and drawsBanPicture is still true. IsDrawBanPic() gives the record's
    // flag alone, so whoever paints has to ask BanTouch() as well.
    QTest::newRow("allowed 0, bit 0") << bit(true, false) << 0 << 0 << 2 << false << false << true;
}

void TestConditions::touch()
{
    QFETCH(QByteArray, record);
    QFETCH(int, rights);
    QFETCH(int, bitState);
    QFETCH(int, type);
    QFETCH(bool, banned);
    QFETCH(bool, offersLogin);
    QFETCH(bool, drawsBanPicture);

    s_Rights = quint8(rights);
    // Here the word's other bits are 0, while display() sets them to 1. Bit 3 alone is 0x0008.
    LocalWord[BitAddr] = bitState ? 0x0008 : 0x0000;
    const auto fnc = ReadRecord<BaseExTouchFnc>(record, NewExTouchFnc);
    QVERIFY(fnc);
    // The type is the record's first byte.
    QCOMPARE(int(fnc->GetType()), type);
    QCOMPARE(fnc->BanTouch(), banned);
    QCOMPARE(fnc->UsChangeLeve(), offersLogin);
    QCOMPARE(fnc->IsDrawBanPic(), drawsBanPicture);

    // Painting follows IsDrawBanPic.
    QImage canvas(60, 60, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        // The painter lives in a block of its own, so that it has ended before the canvas is read.
        QPainter painter(&canvas);
        fnc->DrawSige(&painter, QRectF(0, 0, 60, 60));
    }
    // Compares two bools, so it also fails when the picture is painted although the record does
    // not ask for it.
    QCOMPARE(canvas.pixelColor(30, 30) == QColor(Qt::red), drawsBanPicture);
}

// A condition on a device's bit decides nothing before the device
// delivered the bit: the image's 0 there is no state the machine is in,
// and it may be the very state that allows a touch or shows a button.
// Until then the object is hidden and its touch refused; then the bit
// decides as the record says.
void TestConditions::aDeviceBitDecidesOnlyOnceItCame_data()
{
    QTest::addColumn<bool>("state");   // the shown or allowed state of the record
    QTest::addColumn<bool>("bit");     // what stands in the image
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("banned");
    QTest::newRow("state 0, the image's 0") << false << false << false << false << true;
    // The bit already equals the record's state, so a condition that looked only at the value
    // would show the object and allow the touch.
    QTest::newRow("state 1, a 1 no device sent") << true << true << false << false << true;
    QTest::newRow("state 0, a 0 delivered") << false << false << true << true << false;
    QTest::newRow("state 0, a 1 delivered") << false << true << true << false << true;
    QTest::newRow("state 1, a 1 delivered") << true << true << true << true << false;
}

void TestConditions::aDeviceBitDecidesOnlyOnceItCame()
{
    QFETCH(bool, state);
    QFETCH(bool, bit);
    QFETCH(bool, delivered);
    QFETCH(bool, shown);
    QFETCH(bool, banned);
    // The image needs room for word 20 before anything is placed or delivered there.
    AllocComWord(64);
    // A failing QVERIFY or QCOMPARE returns from the slot at once. The guard releases the image on
    // that path too, so the next row starts without the old words.
    const auto empty = qScopeGuard([] { AllocComWord(0); });
    // word 20 of the image, bit 3, of the bit value class
    constexpr quint16 attribute = (6 << 13) | ImageAnswers::Plc | 3;
    constexpr quint16 address = 20;
    const QByteArray display = Record([&](QDataStream& s) {
        s << qint8(2);
        Triple(s, attribute, address);
        s << state;
    });
    const QByteArray touch = Record([&](QDataStream& s) {
        s << qint8(2) << false;
        Triple(s, attribute, address);
        s << state;
    });
    // Both objects are made before the word is set and are asked again after a later delivery, so
    // their answers must be worked out at each call and not kept from reading the record.
    const auto shows = ReadRecord<BaseExDisplayFnc>(display, NewExDisplayFnc);
    const auto bars = ReadRecord<BaseExTouchFnc>(touch, NewExTouchFnc);
    QVERIFY(shows && bars);
    const quint16 word = bit ? 0x0008 : 0;
    // Both calls put the same word at the same address; only Deliver counts as an answer from the
    // device.
    if (delivered)
        ImageAnswers::Deliver(address, {word});
    else
        ImageAnswers::Place(address, {word});
    QCOMPARE(shows->IsDisplay(), shown);
    QCOMPARE(bars->BanTouch(), banned);
    if (delivered)
        return;
    // the device's answer then decides
    ImageAnswers::Deliver(address, {word});
    // In both undelivered rows the bit equals the state, so the same word turns hidden and banned
    // into shown and allowed once it is delivered.
    QCOMPARE(shows->IsDisplay(), bit == state);
    QCOMPARE(bars->BanTouch(), bit != state);
}

void TestConditions::inform_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QVector<int>>("words");   // LW200 and LW201 afterwards

    // The C++ type of value decides how many bytes go into the record: one for bool, two for
    // qint16, four for qint32. The casts in the rows are therefore part of the record format and
    // must not be dropped.
    const auto word = [](qint8 type, quint16 attribute, auto value) {
        return Record([=](QDataStream& s) {
            s << type;
            Triple(s, attribute, 200, 0x7FFF);
            s << value;
        });
    };
    quint32 onePointFive;
    const float f = 1.5f;
    // Copies the float's bit pattern instead of converting its value: 1.5f is 0x3FC00000, which
    // gives the words 0x0000 and 0x3FC0.
    std::memcpy(&onePointFive, &f, 4);

    QTest::newRow("nothing") << Record([](QDataStream& s) { s << qint8(0); }) << QVector<int>{0x1234, 0x5678};
    QTest::newRow("bit 2 on") << word(1, 2, true) << QVector<int>{0x1234 | 4, 0x5678};
    // 0x1234 & ~0x10 = 0x1224: only bit 4 falls and the rest of the word is kept.
    QTest::newRow("bit 4 off") << word(1, 4, false) << QVector<int>{0x1234 & ~0x10, 0x5678};
    QTest::newRow("unsigned 16-bit") << word(2, 0, qint16(-2)) << QVector<int>{0xFFFE, 0x5678};
    QTest::newRow("signed 16-bit -1") << word(3, 0, qint16(-1)) << QVector<int>{0xFFFF, 0x5678};
    // The low word goes to the lower address: 0xCDEF to LW200 and 0x89AB to LW201.
    QTest::newRow("unsigned 32-bit") << word(4, 0, qint32(0x89ABCDEF)) << QVector<int>{0xCDEF, 0x89AB};
    QTest::newRow("signed 32-bit") << word(5, 0, qint32(-3)) << QVector<int>{0xFFFD, 0xFFFF};
    // The record holds a double, but the registers receive a 32-bit float in two words.
    QTest::newRow("float 1.5") << word(6, 0, double(1.5))
                               << QVector<int>{int(onePointFive & 0xFFFF), int(onePointFive >> 16)};
}

void TestConditions::inform()
{
    QFETCH(QByteArray, record);
    QFETCH(QVector<int>, words);

    // Known values in both words show what Inform() leaves alone: a bit or 16-bit notification
    // must keep 0x5678 in LW201.
    LocalWord[200] = 0x1234;
    LocalWord[201] = 0x5678;
    const auto fnc = ReadRecord<BaseExInform>(record, NewExInform);
    QVERIFY(fnc);
    // Reading writes nothing; Inform does.
    QCOMPARE(LocalWord[200], quint16(0x1234));
    fnc->Inform();
    QCOMPARE(int(LocalWord[200]), words[0]);
    QCOMPARE(int(LocalWord[201]), words[1]);
}

void TestConditions::damagedRecords_data()
{
    QTest::addColumn<int>("kind");   // 0 display, 1 touch, 2 notification
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    const QByteArray bitDisplay = Record([](QDataStream& s) {
        s << qint8(2);
        Triple(s, 0, 1, 2);
        s << true;
    });
    const QByteArray bitTouch = Record([](QDataStream& s) {
        s << qint8(2) << true;
        Triple(s, 0, 1, 2);
        s << true;
    });
    const QByteArray floatInform = Record([](QDataStream& s) {
        s << qint8(6);
        Triple(s, 0, 1, 2);
        s << 1.5;
    });
    // An unknown type must end as corrupt data and a record that stops early as read past the end,
    // so the two kinds of damage stay distinguishable.
    const int corrupt = QDataStream::ReadCorruptData;
    const int pastEnd = QDataStream::ReadPastEnd;

    QTest::newRow("display type 3") << 0 << QByteArray::fromHex("03") << corrupt;
    // The type byte is signed, so 0xFF is -1. A check of the upper bound alone would let it
    // through.
    QTest::newRow("display type -1") << 0 << QByteArray::fromHex("ff00") << corrupt;
    QTest::newRow("display empty") << 0 << QByteArray() << pastEnd;
    QTest::newRow("display mask missing") << 0 << QByteArray::fromHex("01") << pastEnd;
    // Drops the sentinel and the closing bool. Cutting one byte would remove the sentinel only and
    // leave a complete record.
    QTest::newRow("display bit cut short") << 0 << bitDisplay.left(bitDisplay.size() - 2) << pastEnd;
    QTest::newRow("touch type 3") << 1 << QByteArray::fromHex("0300") << corrupt;
    QTest::newRow("touch mask missing") << 1 << QByteArray::fromHex("0110") << pastEnd;
    QTest::newRow("touch bit cut short") << 1 << bitTouch.left(bitTouch.size() - 2) << pastEnd;
    QTest::newRow("notification type 7") << 2 << QByteArray::fromHex("07") << corrupt;
    // Three bytes less means the sentinel and the last two bytes of the number, so the read fails
    // in the middle of a value.
    QTest::newRow("notification float cut short") << 2 << floatInform.left(floatInform.size() - 3) << pastEnd;
}

void TestConditions::damagedRecords()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);

    QDataStream s(bytes);
    PanelFormat::Pin(s);
    // Both start as true, the failing answer, so the checks at the end pass only if the factory
    // reported failure and cleared the pointer.
    bool ok = true;
    bool handedOut = true;
    if (kind == 0) {
        // The factory gets a pointer that is not null, to prove that it resets it on failure and
        // the caller is not left with an old object.
        BaseExDisplayFnc* fnc = new BaseExDisplayFnc;
        // Keeps the old object when fnc is overwritten and frees it at the end of the block. The
        // factory must therefore not delete what it finds in the pointer.
        std::unique_ptr<BaseExDisplayFnc> previous(fnc);
        ok = NewExDisplayFnc(s, fnc);
        handedOut = fnc != nullptr;
    } else if (kind == 1) {
        BaseExTouchFnc* fnc = new BaseExTouchFnc;
        std::unique_ptr<BaseExTouchFnc> previous(fnc);
        ok = NewExTouchFnc(s, fnc);
        handedOut = fnc != nullptr;
    } else {
        BaseExInform* inform = new BaseExInform;
        std::unique_ptr<BaseExInform> previous(inform);
        ok = NewExInform(s, inform);
        handedOut = inform != nullptr;
    }
    QVERIFY(!ok);
    QVERIFY(!handedOut);
    QCOMPARE(int(s.status()), status);
}

void TestConditions::banPictureSquare_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QRect>("square");

    // The side is the shorter edge and the square is centred along the longer one: x = 10 + (100 -
    // 40) / 2 = 40. In the tall row y = 5 + (50 - 20) / 2 = 20.
    QTest::newRow("wide") << QRectF(10, 20, 100, 40) << QRect(40, 20, 40, 40);
    QTest::newRow("tall") << QRectF(5, 5, 20, 50) << QRect(5, 20, 20, 20);
    QTest::newRow("square") << QRectF(3, 4, 30, 30) << QRect(3, 4, 30, 30);
    // y = 0 + (20 - 10.5) / 2 = 4.75 -> 5; side 10.5 -> 11 (halves away from zero).
    QTest::newRow("halves round up") << QRectF(0.5, 0, 10.5, 20) << QRect(1, 5, 11, 11);
    // x = -10.5 + (40 - 20) / 2 = -0.5 -> -1.
    QTest::newRow("negative half rounds away from zero") << QRectF(-10.5, 2, 40, 20) << QRect(-1, 2, 20, 20);
}

void TestConditions::banPictureSquare()
{
    QFETCH(QRectF, rect);
    QFETCH(QRect, square);

    const QByteArray record = Record([](QDataStream& s) {
        s << qint8(2) << true;
        Triple(s, BitAttr, BitAddr, 0);
        s << true;
    });
    const auto fnc = ReadRecord<BaseExTouchFnc>(record, NewExTouchFnc);
    QVERIFY(fnc);

    QImage canvas(160, 100, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        // The shift by 20 leaves white canvas on all sides, so paint that falls outside the square
        // is seen and not clipped away.
        painter.translate(20, 20);   // room for negative coordinates
        fnc->DrawSige(&painter, rect);
    }
    // Moved by the same 20 pixels as the painter, since the canvas is read in its own coordinates.
    const QRect painted = square.translated(20, 20);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const bool red = canvas.pixelColor(x, y) == QColor(Qt::red);
            // Fails for a missing red pixel as well as for one too many. The message takes the
            // shift off again and names the pixel in the coordinates of rect.
            if (red != painted.contains(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x - 20).arg(y - 20)));
        }
    }
}

// A panel or emulator folder that has no touch-ban picture (or a broken
// one) still shows a barred control as barred: the runtime's own sign, a
// red ring and bar on a clear ground. An installed picture comes first.
void TestConditions::withoutAnInstalledBanPictureTheRuntimesOwnShows_data()
{
    QTest::addColumn<QString>("file");   // what stands at the picture's path; empty: nothing
    QTest::addColumn<bool>("ownSign");
    QTest::newRow("installed picture") << QStringLiteral("bantouch.png") << false;
    QTest::newRow("no file") << QString() << true;
    QTest::newRow("not a picture") << QStringLiteral("broken.png") << true;
}

void TestConditions::withoutAnInstalledBanPictureTheRuntimesOwnShows()
{
    QFETCH(QString, file);
    QFETCH(bool, ownSign);

    const QString installed = Utility::s_BanTouchFilePath;
    // The path is static and the other painting tests rely on it. The lambda holds its own copy
    // and restores it even when a check returns early.
    const auto restore = qScopeGuard([installed] { Utility::s_BanTouchFilePath = installed; });
    QFile broken(m_Dir.filePath("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a picture") > 0);
    // Closing writes the buffered bytes out, so the file has its content before DrawSige can read
    // it.
    broken.close();
    // The empty name becomes absent.png, which is never created, so the path is valid while the
    // file is missing.
    Utility::s_BanTouchFilePath = m_Dir.filePath(file.isEmpty() ? QStringLiteral("absent.png") : file);

    const QByteArray record = Record([](QDataStream& s) {
        s << qint8(2) << true;
        Triple(s, BitAttr, BitAddr, 0);
        s << true;
    });
    const auto fnc = ReadRecord<BaseExTouchFnc>(record, NewExTouchFnc);
    QVERIFY(fnc && fnc->IsDrawBanPic());
    // On 80 x 60 the square has side 60 and starts at x = (80 - 60) / 2 = 10, which leaves margins
    // of 10 pixels left and right.
    QImage canvas(80, 60, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        fnc->DrawSige(&painter, QRectF(0, 0, 80, 60));
    }
    // (40, 30) is the centre of the square, covered by the installed picture as well as by the bar
    // of the own sign.
    const QColor middle = canvas.pixelColor(40, 30);
    if (!ownSign) {
        QCOMPARE(middle, QColor(Qt::red));
        return;
    }
    // the bar crosses the middle; the square's corners and the margins
    // beside it keep the face
    QVERIFY2(middle.red() > 180 && middle.green() < 90 && middle.blue() < 90, qPrintable(middle.name()));
    // (11, 1) and (68, 58) lie just inside two opposite corners of the square, about 41 pixels
    // from its centre and so outside a circle of radius 30. (5, 30) and (75, 30) lie in the
    // margins.
    for (const QPoint& p : {QPoint(11, 1), QPoint(68, 58), QPoint(5, 30), QPoint(75, 30)})
        QCOMPARE(canvas.pixelColor(p), QColor(Qt::white));
    // Straight above the centre, 6 pixels below the square's top edge, where the ring passes.
    // Limits instead of an exact colour leave the shade of red open.
    const QColor ring = canvas.pixelColor(40, 6);
    QVERIFY2(ring.red() > 180 && ring.green() < 90, qPrintable(ring.name()));
}

// The macro's main() sets up the application object before the slots run and returns the number of
// failures as the exit code.
QTEST_MAIN(TestConditions)
#include "tst_panelconditions.moc"
