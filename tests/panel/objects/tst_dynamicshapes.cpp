// The dynamic shape (object kind 3): the editor's golden records read to
// their end, the place and size the registers give for every control kind
// of the circle and the rectangle (values signed, 16-bit or 32-bit, also
// where the editor names an unsigned type), the shape standing aside while
// its flashing hides it, a failed read leaving it where it is, the display
// condition hiding it, as is a shape whose device has not answered yet, the
// drawing of its outline and fill, and the shape
// that claims to paint every pixel of its widget (which spares the page
// under it) doing so at every size.
#include "DataAccess.h"
#include "FaceRecords.h"
#include "FaceTesting.h"
#include "ImageAnswers.h"
#include "ObjectFactory.h"
#include "OneColourWindow.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PanelState.h"
#include "PublicFnc.h"
#include "RegisterMemory.h"
#include "shapes/SpcDynamic.h"

#include <QFile>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

using namespace FaceRecords;
using PanelFiles::Bytes;

namespace {

constexpr quint16 FirstValue = 400;
const Bit FlashBit{410, 3};
const Bit DynamicShowBit{411, 0};

struct DynamicShape
{
    QRect rect = QRect(50, 40, 20, 10);
    QByteArray display = Bytes([](QDataStream& s) { s << qint8(0); });
    bool wide = false;
    qint8 mode = 0;
    qint8 flashMode = 0;
    bool flashByBit = false;
    int valueClass = 1;
    // the area bits of the values' attribute word: the local words
    quint16 area = 0;
    QPoint reference = QPoint(60, 44);
    qint8 lineWidth = 1;
    QColor border = QColor(0, 0, 255);
    QColor fill = QColor(255, 0, 0);
    bool corners = false;
    qint8 cornerStyle = 0;
};

// An object list holding the one shape, field by field.
QByteArray DynamicShapeList(const DynamicShape& shape)
{
    return Bytes([&](QDataStream& s) {
        s << quint8(PanelFormat::ObjectMarker) << qint8(3) << shape.rect;
        s.writeRawData(shape.display.constData(), shape.display.size());
        s << qint8(shape.wide ? 1 : 0) << shape.mode << shape.flashMode << shape.flashByBit;
        WriteBit(s, FlashBit);
        s << qint16(WordAttribute(shape.valueClass) | shape.area) << qint16(FirstValue) << qint16(0);
        s << shape.reference << shape.lineWidth << shape.border << shape.fill << shape.corners;
        if (shape.corners)
            s << shape.cornerStyle << qint16(4) << qint16(4);
        s << quint8(PanelFormat::EndMarker);
    });
}

void SetValues(const QList<int>& values, bool wide)
{
    for (int i = 0; i < values.size(); ++i) {
        if (wide)
            DataWrite<int>(quint16(FirstValue + 2 * i), 0, quint16(WordAttribute(3)), values[i]);
        else
            DataWrite<short>(quint16(FirstValue + i), 0, quint16(WordAttribute(1)), short(values[i]));
    }
}

} // namespace

class TestDynamicShapes : public QObject
{
    Q_OBJECT

    SpcDynamic* Read(const QByteArray& list, QWidget* page)
    {
        QDataStream s(list);
        PanelFormat::Pin(s);
        if (!ObjectFactory::ReadList(s, ObjectContext(page)) || !s.atEnd())
            return nullptr;
        const QList<SpcDynamic*> shapes = page->findChildren<SpcDynamic*>();
        return shapes.size() == 1 ? shapes.first() : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
        if (!g_PublicFnc.GetFlick())
            FaceTesting::TurnPhase();
    }

    // The editor's records of every panel version are read to their end.
    void goldenRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("rectangle");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("reference");
        for (const char* v : {"V107", "V109"}) {
            QTest::newRow(qPrintable(QString("circle ") + v))
                << QString("dynamiccircle_%1.bin").arg(v) << false << 2 << QPoint(100, 80);
            QTest::newRow(qPrintable(QString("rectangle ") + v))
                << QString("dynamicrectangle_%1.bin").arg(v) << true << 1 << QPoint(251, 124);
        }
    }

    void goldenRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(bool, rectangle);
        QFETCH(int, kind);
        QFETCH(QPoint, reference);
        QFile fixture(PanelFixtures::Path("dynamics/" + file));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QWidget page;
        // the end marker comes right after the record
        SpcDynamic* shape = Read(fixture.readAll().append(char(PanelFormat::EndMarker)), &page);
        QVERIFY(shape);
        QCOMPARE(shape->IsRectangle(), rectangle);
        QCOMPARE(shape->ControlKind(), kind);
        QCOMPARE(shape->Reference(), reference);
        QCOMPARE(shape->CornerStyle(), qint8(rectangle ? 2 : 0));
    }

    // A damaged record whose place has sides an int cannot hold, or larger
    // than any screen, is refused before the shape takes the place: the
    // shape keeps a size its cover can be laid out from.
    void aPlaceBeyondMeasureIsRefused_data()
    {
        QTest::addColumn<QRect>("place");
        for (const auto& [name, place] : PanelFiles::PlacesBeyondMeasure())
            QTest::newRow(name) << place;
    }

    void aPlaceBeyondMeasureIsRefused()
    {
        QFETCH(QRect, place);
        QFile fixture(PanelFixtures::Path("dynamics/dynamicrectangle_V109.bin"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray list =
            PanelFiles::WithPlace(fixture.readAll().append(char(PanelFormat::EndMarker)), place);
        QWidget page;
        QDataStream s(list);
        PanelFormat::Pin(s);
        QVERIFY(!ObjectFactory::ReadList(s, ObjectContext(&page)));
        const QList<SpcDynamic*> shapes = page.findChildren<SpcDynamic*>();
        QCOMPARE(shapes.size(), 1);
        QVERIFY(ObjectFactory::SizeFits(shapes.first()->geometry()));
    }

    // Where the values put the shape, in the phase that shows it and in the
    // one that hides it, from a shape on (50, 40, 20, 10).
    void theRegistersPlaceTheShape_data()
    {
        QTest::addColumn<qint8>("mode");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QRect>("shown");
        QTest::addColumn<QRect>("hidden");
        using L = QList<int>;
        QTest::newRow("circle, centre and radius") << qint8(0) << false << L{100, 60, 10} << QRect(91, 51, 20, 20)
                                                   << QRect(100, 60, 0, 0);
        QTest::newRow("circle, radius around the reference") << qint8(2) << false << L{5} << QRect(56, 40, 10, 10)
                                                             << QRect(60, 44, 0, 0);
        QTest::newRow("circle, radius 0") << qint8(2) << false << L{0} << QRect(60, 44, 0, 0) << QRect(60, 44, 0, 0);
        QTest::newRow("circle, centre") << qint8(4) << false << L{100, 60} << QRect(91, 56, 20, 10)
                                        << QRect(1991, 1996, 20, 10);
        QTest::newRow("circle, negative centre") << qint8(4) << false << L{-10, -20} << QRect(-19, -24, 20, 10)
                                                 << QRect(1991, 1996, 20, 10);
        QTest::newRow("circle, 32-bit centre") << qint8(4) << true << L{70000, -70000} << QRect(69991, -70004, 20, 10)
                                               << QRect(1991, 1996, 20, 10);
        QTest::newRow("rectangle, all four") << qint8(1) << false << L{10, 20, 30, 40} << QRect(10, 20, 30, 40)
                                             << QRect(10, 20, 0, 0);
        QTest::newRow("rectangle, place") << qint8(5) << false << L{10, 20} << QRect(11, 21, 20, 10)
                                          << QRect(2000, 2000, 20, 10);
        QTest::newRow("rectangle, size from top-left") << qint8(0x03) << false << L{30, 8} << QRect(60, 44, 30, 8)
                                                       << QRect(60, 44, 0, 0);
        QTest::newRow("rectangle, size from bottom-left") << qint8(0x13) << false << L{30, 8} << QRect(60, 37, 30, 8)
                                                          << QRect(60, 45, 0, 0);
        QTest::newRow("rectangle, size from top-right") << qint8(0x23) << false << L{30, 8} << QRect(31, 44, 30, 8)
                                                        << QRect(61, 44, 0, 0);
        QTest::newRow("rectangle, size from bottom-right") << qint8(0x33) << false << L{30, 8} << QRect(31, 37, 30, 8)
                                                           << QRect(61, 45, 0, 0);
        QTest::newRow("rectangle, unknown corner") << qint8(0x43) << false << L{30, 8} << QRect(50, 40, 20, 10)
                                                   << QRect(50, 40, 20, 10);
    }

    void theRegistersPlaceTheShape()
    {
        QFETCH(qint8, mode);
        QFETCH(bool, wide);
        QFETCH(QList<int>, values);
        QFETCH(QRect, shown);
        QFETCH(QRect, hidden);
        DynamicShape record;
        record.mode = mode;
        record.wide = wide;
        record.valueClass = wide ? 3 : 1;
        record.flashMode = 1;
        record.flashByBit = true;
        record.corners = mode & 1;
        SetValues(values, wide);
        SetBit(FlashBit, false);
        QWidget page;
        SpcDynamic* shape = Read(DynamicShapeList(record), &page);
        QVERIFY(shape);
        QCOMPARE(shape->geometry(), shown);
        // the flashing bit on: the next phase hides it, the one after shows it again
        SetBit(FlashBit, true);
        FaceTesting::TurnPhase();
        shape->slotTimeUpdate();
        QCOMPARE(shape->geometry(), hidden);
        FaceTesting::TurnPhase();
        shape->slotTimeUpdate();
        QCOMPARE(shape->geometry(), shown);
    }

    // A shape on PLC registers is hidden until its device delivered every
    // value it takes: the image's 0 is no place or size a device gave. The
    // first answer places it where the device says, at 0 as well.
    void hiddenBeforeTheDevicesFirstAnswer_data()
    {
        QTest::addColumn<qint8>("mode");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QList<quint16>>("answer");
        QTest::addColumn<QRect>("shown");
        using W = QList<quint16>;
        QTest::newRow("rectangle, a first place of 0") << qint8(5) << false << W{0, 0} << QRect(1, 1, 20, 10);
        QTest::newRow("rectangle, all four") << qint8(1) << false << W{10, 20, 30, 40} << QRect(10, 20, 30, 40);
        QTest::newRow("circle, 32-bit centre of 0") << qint8(4) << true << W{0, 0, 0, 0} << QRect(-9, -4, 20, 10);
    }
    void hiddenBeforeTheDevicesFirstAnswer()
    {
        QFETCH(qint8, mode);
        QFETCH(bool, wide);
        QFETCH(QList<quint16>, answer);
        QFETCH(QRect, shown);
        AllocComWord(512);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        DynamicShape record;
        record.mode = mode;
        record.wide = wide;
        record.valueClass = wide ? 3 : 1;
        record.area = ImageAnswers::Plc;
        QWidget page;
        SpcDynamic* shape = Read(DynamicShapeList(record), &page);
        QVERIFY(shape);
        QVERIFY(shape->isHidden());
        // all words but the last delivered
        ImageAnswers::Deliver(FirstValue, answer.mid(0, answer.size() - 1));
        shape->slotTimeUpdate();
        QVERIFY(shape->isHidden());
        ImageAnswers::Deliver(quint16(FirstValue + answer.size() - 1), answer.mid(answer.size() - 1));
        shape->slotTimeUpdate();
        QVERIFY(!shape->isHidden());
        QCOMPARE(shape->geometry(), shown);
    }

    // A circle the editor calls unsigned reads its registers as signed: a
    // centre at 65526 stands at -10.
    void unsignedValuesAreReadAsSigned()
    {
        DynamicShape record;
        record.mode = 4;
        record.valueClass = 0;   // 16-bit unsigned in the triple
        DataWrite<unsigned short>(FirstValue, 0, quint16(WordAttribute(0)), 65526);
        DataWrite<unsigned short>(FirstValue + 1, 0, quint16(WordAttribute(0)), 5);
        QWidget page;
        SpcDynamic* shape = Read(DynamicShapeList(record), &page);
        QVERIFY(shape);
        QCOMPARE(shape->geometry(), QRect(-19, 1, 20, 10));
    }

    // Values that give a size no object may have (negative, or wider than
    // any screen) leave the shape where it stood: the screen it is on opens
    // whatever its device holds, and the next values that fit place it.
    void aSizeNoObjectHasLeavesTheShape_data()
    {
        QTest::addColumn<qint8>("mode");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QList<int>>("fitting");
        QTest::addColumn<QRect>("placed");
        using L = QList<int>;
        QTest::newRow("circle, radius 1500") << qint8(2) << false << L{1500} << L{5} << QRect(56, 40, 10, 10);
        QTest::newRow("circle, radius -5") << qint8(0) << false << L{100, 60, -5} << L{100, 60, 10}
                                           << QRect(91, 51, 20, 20);
        QTest::newRow("circle, 32-bit radius 70000") << qint8(0) << true << L{100, 60, 70000} << L{100, 60, 10}
                                                     << QRect(91, 51, 20, 20);
        QTest::newRow("rectangle, width 3000") << qint8(1) << false << L{10, 20, 3000, 40} << L{10, 20, 30, 40}
                                               << QRect(10, 20, 30, 40);
        QTest::newRow("rectangle, height -8") << qint8(0x03) << false << L{30, -8} << L{30, 8}
                                              << QRect(60, 44, 30, 8);
    }

    void aSizeNoObjectHasLeavesTheShape()
    {
        QFETCH(qint8, mode);
        QFETCH(bool, wide);
        QFETCH(QList<int>, values);
        QFETCH(QList<int>, fitting);
        QFETCH(QRect, placed);
        DynamicShape record;
        record.mode = mode;
        record.wide = wide;
        record.valueClass = wide ? 3 : 1;
        record.corners = mode & 1;
        SetValues(values, wide);
        QWidget page;
        SpcDynamic* shape = Read(DynamicShapeList(record), &page);
        QVERIFY(shape);
        QCOMPARE(shape->geometry(), record.rect);
        SetValues(fitting, wide);
        shape->slotTimeUpdate();
        QCOMPARE(shape->geometry(), placed);
        SetValues(values, wide);
        shape->slotTimeUpdate();
        QCOMPARE(shape->geometry(), placed);
    }

    // A read that does not fit its area leaves the shape where it was.
    void aFailedReadLeavesTheShape()
    {
        DynamicShape record;
        record.mode = 1;
        record.corners = true;
        const QByteArray list = DynamicShapeList(record).replace(
            Bytes([](QDataStream& s) { s << qint16(FirstValue); }), Bytes([](QDataStream& s) { s << qint16(-2); }));
        QWidget page;
        SpcDynamic* shape = Read(list, &page);
        QVERIFY(shape);
        QCOMPARE(shape->geometry(), QRect(50, 40, 20, 10));
    }

    void theDisplayConditionHidesIt()
    {
        DynamicShape record;
        record.mode = 4;
        record.display = Bytes([](QDataStream& s) {
            s << qint8(2);
            WriteBit(s, DynamicShowBit);
            s << true;
        });
        SetValues({100, 60}, false);
        SetBit(DynamicShowBit, false);
        QWidget page;
        SpcDynamic* shape = Read(DynamicShapeList(record), &page);
        QVERIFY(shape);
        QVERIFY(shape->isHidden());
        SetBit(DynamicShowBit, true);
        shape->slotTimeUpdate();
        QVERIFY(!shape->isHidden());
        QCOMPARE(shape->geometry(), QRect(91, 56, 20, 10));
    }

    // The fill inside, the outline at the edge, nothing in the corners of
    // the circle's square; the rectangle's square corners filled.
    void theShapeIsDrawn_data()
    {
        QTest::addColumn<bool>("rectangle");
        QTest::newRow("circle") << false;
        QTest::newRow("square rectangle") << true;
    }

    void theShapeIsDrawn()
    {
        QFETCH(bool, rectangle);
        DynamicShape record;
        record.rect = QRect(0, 0, 40, 40);
        record.mode = rectangle ? 5 : 4;
        record.corners = rectangle;
        record.lineWidth = 4;
        SetValues({rectangle ? -1 : 19, rectangle ? -1 : 19}, false);
        QWidget page;
        page.resize(100, 100);
        SpcDynamic* shape = Read(DynamicShapeList(record), &page);
        QVERIFY(shape);
        QCOMPARE(shape->geometry(), QRect(0, 0, 40, 40));
        const QImage image = shape->grab().toImage();
        QCOMPARE(image.pixelColor(20, 20), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(20, 2), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(2, 2) == QColor(0, 0, 255), rectangle);
    }

    // Cut and rounded corners are drawn in the box that leaves half the
    // outline's width at the left and top and two pixels more at the right
    // and bottom: a 40-pixel rectangle with a 2-pixel outline has it in
    // columns 0 and 1 and 36 and 37, and columns 38 and 39 show the page.
    void cornersAreDrawnInTheirBox_data()
    {
        QTest::addColumn<qint8>("cornerStyle");
        QTest::newRow("cut") << qint8(1);
        QTest::newRow("rounded") << qint8(2);
    }

    void cornersAreDrawnInTheirBox()
    {
        QFETCH(qint8, cornerStyle);
        DynamicShape record;
        record.rect = QRect(0, 0, 40, 40);
        record.mode = 5;
        record.corners = true;
        record.cornerStyle = cornerStyle;
        record.lineWidth = 2;
        SetValues({-1, -1}, false);
        QWidget page;
        page.resize(100, 100);
        SpcDynamic* shape = Read(DynamicShapeList(record), &page);
        QVERIFY(shape);
        QCOMPARE(shape->geometry(), QRect(0, 0, 40, 40));
        const QImage image = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor blue(0, 0, 255), red(255, 0, 0), pageColour = image.pixelColor(70, 70);
        for (const QPoint& p : {QPoint(0, 20), QPoint(1, 20), QPoint(36, 20), QPoint(37, 20), QPoint(20, 0),
                                QPoint(20, 1), QPoint(20, 36), QPoint(20, 37)})
            QCOMPARE(image.pixelColor(p), blue);
        QCOMPARE(image.pixelColor(20, 20), red);
        for (const QPoint& p : {QPoint(38, 20), QPoint(39, 20), QPoint(20, 38), QPoint(20, 39)})
            QCOMPARE(image.pixelColor(p), pageColour);
    }

    // Qt paints nothing under a widget that says it paints every pixel
    // opaquely: a shape must say so only where its drawing leaves no pixel
    // see-through, at whatever size the registers give it, and the
    // square-cornered opaque rectangle with a thin outline says so.
    void anOpaqueShapePaintsEveryPixel_data()
    {
        QTest::addColumn<bool>("rectangle");
        QTest::addColumn<qint8>("cornerStyle");
        QTest::addColumn<qint8>("lineWidth");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<bool>("claims");
        const QColor blue(0, 0, 255), red(255, 0, 0), clear(255, 0, 0, 0), faint(0, 0, 255, 100);
        QTest::newRow("square, outline 1") << true << qint8(0) << qint8(1) << blue << red << true;
        QTest::newRow("square, outline 2") << true << qint8(0) << qint8(2) << blue << red << true;
        QTest::newRow("square, outline 0") << true << qint8(0) << qint8(0) << blue << red << false;
        QTest::newRow("square, outline 3") << true << qint8(0) << qint8(3) << blue << red << false;
        QTest::newRow("square, outline 4") << true << qint8(0) << qint8(4) << blue << red << false;
        QTest::newRow("square, no fill") << true << qint8(0) << qint8(1) << blue << clear << false;
        QTest::newRow("square, faint outline") << true << qint8(0) << qint8(2) << faint << red << false;
        QTest::newRow("cut corners") << true << qint8(1) << qint8(1) << blue << red << false;
        QTest::newRow("rounded corners") << true << qint8(2) << qint8(1) << blue << red << false;
        QTest::newRow("no corner style drawn") << true << qint8(3) << qint8(1) << blue << red << false;
        QTest::newRow("circle") << false << qint8(0) << qint8(1) << blue << red << false;
    }

    void anOpaqueShapePaintsEveryPixel()
    {
        QFETCH(bool, rectangle);
        QFETCH(qint8, cornerStyle);
        QFETCH(qint8, lineWidth);
        QFETCH(QColor, border);
        QFETCH(QColor, fill);
        QFETCH(bool, claims);
        DynamicShape record;
        // every value from the registers: the rectangle's place and size,
        // the circle's centre and radius
        record.mode = rectangle ? 1 : 0;
        record.corners = rectangle;
        record.cornerStyle = cornerStyle;
        record.lineWidth = lineWidth;
        record.border = border;
        record.fill = fill;
        SetValues(rectangle ? QList<int>{5, 5, 40, 30} : QList<int>{25, 25, 15}, false);
        QWidget page;
        page.resize(200, 200);
        SpcDynamic* shape = Read(DynamicShapeList(record), &page);
        QVERIFY(shape);
        QCOMPARE(shape->testAttribute(Qt::WA_OpaquePaintEvent), claims);
        const QList<QSize> sizes{{40, 30}, {1, 1}, {2, 2}, {3, 3}, {2, 7}, {7, 2}, {5, 4}, {101, 33}, {0, 0}};
        for (const QSize& size : sizes) {
            SetValues(rectangle ? QList<int>{5, 5, size.width(), size.height()}
                                : QList<int>{25, 25, size.width() / 2},
                      false);
            shape->slotTimeUpdate();
            if (!shape->testAttribute(Qt::WA_OpaquePaintEvent))
                continue;
            QCOMPARE(shape->size(), size);
            QImage drawn(shape->size(), QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            shape->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x)
                    QVERIFY2(qAlpha(drawn.pixel(x, y)) == 255,
                             qPrintable(QStringLiteral("%1 x %2: pixel %3, %4 left see-through")
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(x)
                                            .arg(y)));
            }
        }
    }

    // What the window shows after each step of shapes moving and changing
    // size over one another (an opaque rectangle over a circle that lets
    // the page through) is what a fresh paint of the same places shows:
    // nothing of an earlier place stays behind, however Qt carries the
    // pixels along.
    void movingShapesLeaveNothingBehind()
    {
        QWidget host;
        OneColourWindow::Set(host, QColor(200, 230, 100), QSize(200, 160));
        DynamicShape circle;
        circle.mode = 0;
        circle.border = QColor(0, 0, 0);
        DynamicShape square;
        square.mode = 1;
        square.corners = true;
        for (const DynamicShape& record : {circle, square}) {
            const QByteArray list = DynamicShapeList(record);
            QDataStream s(list);
            PanelFormat::Pin(s);
            QVERIFY(ObjectFactory::ReadList(s, ObjectContext(&host)));
        }
        const QList<SpcDynamic*> shapes = host.findChildren<SpcDynamic*>();
        QCOMPARE(shapes.size(), 2);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // x, y, and the rectangle's width and height (the circle's radius)
        const QList<QList<int>> steps{{10, 10, 40, 30}, {14, 10, 40, 30}, {60, 50, 40, 30}, {61, 52, 20, 45},
                                      {30, 40, 70, 10}, {30, 41, 70, 10}, {150, 100, 30, 30}, {5, 5, 2, 2}};
        for (const QList<int>& step : steps) {
            SetValues(step, false);
            for (SpcDynamic* shape : shapes)
                shape->slotTimeUpdate();
            QApplication::processEvents();
            QApplication::processEvents();
            const QImage shown = host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage fresh = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(shown == fresh, qPrintable(QStringLiteral("after %1, %2, %3, %4").arg(step[0]).arg(step[1])
                                                    .arg(step[2]).arg(step[3])));
        }
        QVERIFY(shapes.last()->testAttribute(Qt::WA_OpaquePaintEvent));
    }
};

QTEST_MAIN(TestDynamicShapes)
#include "tst_dynamicshapes.moc"
