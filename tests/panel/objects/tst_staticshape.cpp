// The static shape and the touch-ban overlay of the controls: the static
// shape read from an object list to the end of its record, shown steadily,
// blinking in the flicker phase (always or while its bit is on) or hidden
// by its display condition, never taking a touch, and refusing a picture
// whose length the record cannot hold; the overlay taking or passing on
// presses by the ban, asking for the login only when the ban comes from
// the user's level, and showing the ban picture only while banned.
#include "DataAccess.h"
#include "FaceRecords.h"
#include "Frame.h"
#include "FaceTesting.h"
#include "KeyBuff.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PublicFnc.h"
#include "RegisterMemory.h"
#include "Utility.h"
#include "controls/MyLabel.h"
#include "faces/FacePicture.h"
#include "PanelState.h"
#include "PressCounter.h"
#include "shapes/DrawnPictures.h"
#include "shapes/SpcStaticShape.h"

#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QScreen>
#include <QTemporaryDir>
#include <limits>
#include <memory>
#include <QtTest>

using namespace FaceRecords;
using PanelFiles::Bytes;

namespace {

const Bit FlickerBit{120, 2};
const Bit StaticShowBit{121, 0};

// A drawing of a red rectangle over the whole of a 40 x 20 shape, moved
// by `shift` (as a shape standing between two pixels is drawn).
QPicture RedRectangle(const QPointF& shift = QPointF())
{
    QPicture picture;
    QPainter painter(&picture);
    if (!shift.isNull())
        painter.translate(shift);
    painter.fillRect(QRect(0, 0, 40, 20), QColor(255, 0, 0));
    painter.end();
    return picture;
}

// A drawing of few pixels and many recorded bytes (at least `bytes`): a
// line going to and fro over a 10 x 10 shape, its course set by `seed`.
// It is drawn without a pen: the shape reads and plays every recorded
// point as it would for a pen, but strokes nothing (under qemu the stroke
// took half the time of each drawing, and the bytes are what the cache
// counts).
QPicture ManyBytes(int seed, int bytes)
{
    QPolygonF points;
    // a point is two doubles
    for (int i = 0; i < bytes / 16; ++i)
        points << QPointF(i % 10, (i / 10 + seed) % 10);
    QPicture picture;
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.drawPolyline(points);
    painter.end();
    return picture;
}

struct StaticShape
{
    QRect rect = QRect(10, 20, 40, 20);
    QPicture picture = RedRectangle();
    QByteArray display = Bytes([](QDataStream& s) { s << qint8(0); });
    qint8 flickerMode = 0;
    bool byBit = false;
};

// An object list holding the one shape, field by field.
QByteArray StaticShapeList(const StaticShape& shape)
{
    return Bytes([&](QDataStream& s) {
        s << quint8(PanelFormat::ObjectMarker) << qint8(7) << shape.rect << shape.picture;
        s.writeRawData(shape.display.constData(), shape.display.size());
        s << shape.flickerMode << shape.byBit;
        WriteBit(s, FlickerBit);
        s << quint8(PanelFormat::EndMarker);
    });
}

} // namespace

class TestStaticShape : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;

    SpcStaticShape* Read(const StaticShape& shape, QWidget* page)
    {
        const QByteArray list = StaticShapeList(shape);
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context(page);
        if (!ObjectFactory::ReadList(s, context) || !s.atEnd())
            return nullptr;
        const QList<SpcStaticShape*> shapes = page->findChildren<SpcStaticShape*>();
        return shapes.size() == 1 ? shapes.first() : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
        g_KeyBuff.CloseSysKey();
    }

    // ---- the static shape ----

    void theRecordIsReadToItsEndAndDrawn()
    {
        QWidget page;
        page.resize(200, 100);
        SpcStaticShape* shape = Read(StaticShape(), &page);
        QVERIFY(shape);
        QCOMPARE(shape->geometry(), QRect(10, 20, 40, 20));
        const QImage image = shape->grab().toImage();
        QCOMPARE(image.pixelColor(20, 10), FaceTesting::Red);
    }

    // The same picture at the same size is drawn once for the run: a shape
    // read again, wherever it stands, shows the pixels the first one drew
    // (shared, not drawn again); at another size it is drawn anew, and so
    // is the same look a fraction of a pixel over, whose smoothed edges
    // fall differently.
    void aPictureIsDrawnOncePerSize_data()
    {
        QTest::addColumn<QRect>("second");
        QTest::addColumn<QPointF>("shift");
        QTest::addColumn<int>("drawn");
        QTest::newRow("the same rectangle") << QRect(10, 20, 40, 20) << QPointF() << 0;
        QTest::newRow("elsewhere, the same size") << QRect(100, 50, 40, 20) << QPointF() << 0;
        QTest::newRow("another size") << QRect(10, 20, 41, 20) << QPointF() << 1;
        QTest::newRow("half a pixel over") << QRect(10, 20, 40, 20) << QPointF(0.5, 0) << 1;
    }

    void aPictureIsDrawnOncePerSize()
    {
        QFETCH(QRect, second);
        QFETCH(QPointF, shift);
        QFETCH(int, drawn);
        QWidget page;
        page.resize(200, 100);
        SpcStaticShape* shape = Read(StaticShape(), &page);
        QVERIFY(shape);
        const int before = DrawnPictures::DrawnCount();
        QWidget otherPage;
        otherPage.resize(200, 100);
        StaticShape again;
        again.rect = second;
        again.picture = RedRectangle(shift);
        SpcStaticShape* other = Read(again, &otherPage);
        QVERIFY(other);
        QCOMPARE(DrawnPictures::DrawnCount() - before, drawn);
        QCOMPARE(other->pixmap(Qt::ReturnByValue).cacheKey() == shape->pixmap(Qt::ReturnByValue).cacheKey(),
                 drawn == 0);
        const QImage image = other->grab().toImage();
        QCOMPARE(image.pixelColor(20, 10), FaceTesting::Red);
        QCOMPARE(image.pixelColor(39, 19), FaceTesting::Red);
    }

    // A shape paints what a label of its picture paints, on a page of
    // colour under its see-through pixels: as it is, and
    // disabled, framed or given margins (then painted as a label does); a
    // picture that touches only a part of the shape (up to its last row and
    // column, or with soft edges), or none of it, as well.
    void aShapePaintsAsALabelOfItsPicture_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("drawing");
        QTest::newRow("as it is") << 0 << 0;
        QTest::newRow("disabled") << 1 << 0;
        QTest::newRow("framed") << 2 << 0;
        QTest::newRow("with margins") << 3 << 0;
        QTest::newRow("a soft line inside") << 0 << 1;
        QTest::newRow("a corner at the far end") << 0 << 2;
        QTest::newRow("nothing drawn") << 0 << 3;
    }

    void aShapePaintsAsALabelOfItsPicture()
    {
        QFETCH(int, change);
        QFETCH(int, drawing);
        const auto changed = [change](QLabel& label) {
            if (change == 1)
                label.setEnabled(false);
            else if (change == 2)
                label.setFrameShape(QFrame::Box);
            else if (change == 3)
                label.setMargin(3);
        };
        const auto Page = [] {
            auto page = std::make_unique<QWidget>();
            page->resize(80, 60);
            page->setAutoFillBackground(true);
            QPalette palette = page->palette();
            palette.setColor(QPalette::Window, QColor(0, 90, 200));
            page->setPalette(palette);
            return page;
        };
        // red over the left half of the shape, the right half see-through;
        // or a smooth line, the last pixels, or nothing (over a see-through
        // fill that makes the picture as large as the shape)
        StaticShape half;
        QPainter painter(&half.picture);
        painter.fillRect(QRect(0, 0, 40, 20), Qt::transparent);
        if (drawing == 0) {
            painter.fillRect(QRect(0, 0, 20, 20), QColor(255, 0, 0));
        } else if (drawing == 1) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(255, 0, 0), 1.5));
            painter.drawLine(QPointF(12.3, 4.6), QPointF(27.1, 13.8));
        } else if (drawing == 2) {
            painter.fillRect(QRect(38, 18, 2, 2), QColor(255, 0, 0));
        }
        painter.end();
        const auto shapePage = Page();
        SpcStaticShape* shape = Read(half, shapePage.get());
        QVERIFY(shape);
        const auto labelPage = Page();
        auto* label = new QLabel(labelPage.get());
        label->setGeometry(shape->geometry());
        label->setPixmap(shape->pixmap(Qt::ReturnByValue));
        changed(*shape);
        changed(*label);
        const QImage painted = shapePage->grab().toImage();
        const QImage expected = labelPage->grab().toImage();
        QCOMPARE(painted, expected);
        QCOMPARE(painted.pixelColor(shape->x() + 30, shape->y() + 10), QColor(0, 90, 200));
        if (change == 0 && drawing == 0)
            QCOMPARE(painted.pixelColor(shape->x() + 5, shape->y() + 10), FaceTesting::Red);
        if (drawing == 2)
            QCOMPARE(painted.pixelColor(shape->x() + 39, shape->y() + 19), FaceTesting::Red);
        if (drawing == 3)
            QCOMPARE(painted.pixelColor(shape->x(), shape->y()), QColor(0, 90, 200));
        // the picture it says it paints as it is (a face over it is kept
        // with it), only where it does
        const QPixmap shown = shape->ShownPicture();
        QCOMPARE(shown.isNull(), change != 0);
        if (!shown.isNull()) {
            QImage put(painted.size(), painted.format());
            put.fill(QColor(0, 90, 200));
            QPainter(&put).drawPixmap(shape->pos(), shown);
            QCOMPARE(put, painted);
        }
    }

    // A shape on a page of one colour keeps the colour, the shapes under it
    // and its own picture as one opaque picture and puts it straight into
    // the window's image, over the part its picture touched: the window
    // shows what painting the shapes through a painter shows (a picture of
    // the window taken apart). Across the page's edge, where the page is
    // not its colour alone, the shape is blended as it is.
    void aShapeOnAPageOfOneColourShowsOnTheWindowAsItPaints_data()
    {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("overAnother");
        QTest::addColumn<bool>("put");
        QTest::newRow("a soft line on the page") << QRect(300, 200, 40, 20) << false << true;
        QTest::newRow("over another shape") << QRect(300, 200, 40, 20) << true << true;
        QTest::newRow("across the page's edge") << QRect(780, 200, 40, 20) << false << false;
    }

    void aShapeOnAPageOfOneColourShowsOnTheWindowAsItPaints()
    {
        QFETCH(QRect, place);
        QFETCH(bool, overAnother);
        QFETCH(bool, put);
        QWidget host;
        host.resize(900, 560);
        // a colour of this test alone: no other has kept its shapes over it
        const QByteArray header = Bytes([](QDataStream& s) { s << true << QBrush(QColor(20, 110, 60)); });
        QDataStream headerStream(header);
        PanelFormat::Pin(headerStream);
        auto* frame = new Frame(headerStream, &host);
        const auto read = [frame](const StaticShape& shape) {
            const QByteArray list = StaticShapeList(shape);
            QDataStream s(list);
            PanelFormat::Pin(s);
            return ObjectFactory::ReadList(s, ObjectContext(frame)) && s.atEnd();
        };
        if (overAnother) {
            // red over the left half, its right half see-through
            StaticShape under;
            under.rect = place.translated(-9, -6);
            QPainter painter(&under.picture);
            painter.fillRect(QRect(0, 0, 40, 20), Qt::transparent);
            painter.fillRect(QRect(0, 0, 20, 20), QColor(255, 0, 0));
            painter.end();
            QVERIFY(read(under));
        }
        StaticShape line;
        line.rect = place;
        QPainter painter(&line.picture);
        painter.fillRect(QRect(0, 0, 40, 20), Qt::transparent);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(250, 240, 30, 200), 2.5));
        painter.drawLine(QPointF(3.3, 2.6), QPointF(36.1, 17.8));
        painter.end();
        QVERIFY(read(line));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const int putDown = FacePicture::PutDown();
        // drawn at its first showing, kept at its second, put down from then on
        for (int i = 0; i < 3; ++i) {
            frame->update();
            QApplication::processEvents();
        }
        const QImage shown = host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), drawn.size());
        QVERIFY(shown == drawn);
        QCOMPARE(FacePicture::PutDown() > putDown, put);
    }

    // The kept pictures are bounded by their bytes, the recorded ones
    // counted with the pixels: small shapes whose drawings are large (an
    // image inside) do not pile up; the one asked for longest ago is drawn
    // again when it is needed again.
    void theKeptPicturesAreBoundedByTheirBytes()
    {
        constexpr int Shapes = 4;
        const int bytes = DrawnPictures::MaxBytes / (Shapes - 1);
        QList<StaticShape> records;
        for (int k = 0; k < Shapes; ++k) {
            StaticShape record;
            record.rect = QRect(10 * k, 0, 10, 10);
            record.picture = ManyBytes(k, bytes);
            records << record;
        }
        QVERIFY(records.first().picture.size() >= bytes);
        const int before = DrawnPictures::DrawnCount();
        for (const StaticShape& record : qAsConst(records)) {
            QWidget shapePage;
            QVERIFY(Read(record, &shapePage));
        }
        QCOMPARE(DrawnPictures::DrawnCount() - before, Shapes);
        // the last one is still kept, the first is not
        QWidget lastPage;
        QVERIFY(Read(records.last(), &lastPage));
        QCOMPARE(DrawnPictures::DrawnCount() - before, Shapes);
        QWidget firstPage;
        QVERIFY(Read(records.first(), &firstPage));
        QCOMPARE(DrawnPictures::DrawnCount() - before, Shapes + 1);
    }

    // The editor's rectangle, ellipse and arc (red lines 3 wide, blue
    // fills, on the local rect (-40, -20, 80, 40) at (100.5, 50.25)) and
    // its line, polyline, polygon, six-cornered regular polygon (over the
    // same rect, the lines with their end arrows) and table grid are read to the end of their records and drawn where the
    // editor shows them: the picture's coordinates are those of the shape's
    // rectangle, whatever part of it the drawing covers (the arc leaves its
    // lower half bare).
    void goldenRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QPoint>("blue");   // a fill pixel, or none
        QTest::addColumn<QPoint>("red");    // a line pixel
        QTest::newRow("rectangle") << "rect" << QRect(58, 28, 85, 45) << QPoint(42, 22) << QPoint(2, 22);
        QTest::newRow("ellipse") << "ellipse" << QRect(59, 29, 83, 43) << QPoint(41, 21) << QPoint(1, 21);
        QTest::newRow("arc") << "arc" << QRect(59, 29, 83, 43) << QPoint(-1, -1) << QPoint(41, 1);
        QTest::newRow("line") << "line" << QRect(49, 19, 116, 62) << QPoint(-1, -1) << QPoint(51, 31);
        QTest::newRow("polyline") << "polyline" << QRect(51, 18, 112, 68) << QPoint(-1, -1) << QPoint(29, 32);
        QTest::newRow("polygon") << "polygon" << QRect(59, 29, 83, 43) << QPoint(41, 26) << QPoint(41, 41);
        QTest::newRow("regular polygon") << "regularpolygon" << QRect(59, 29, 83, 43) << QPoint(41, 21) << QPoint(41, 2);
        QTest::newRow("table") << "table" << QRect(51, 30, 100, 40) << QPoint(10, 10) << QPoint(0, 20);
    }

    void goldenRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QPoint, blue);
        QFETCH(QPoint, red);
        QFile file(PanelFixtures::Path("shapes/" + name + "_V109.bin"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray list = file.readAll();
        list.append(char(PanelFormat::EndMarker));
        QDataStream s(list);
        PanelFormat::Pin(s);
        QWidget page;
        page.resize(800, 480);
        ObjectContext context(&page);
        QVERIFY(ObjectFactory::ReadList(s, context));
        QVERIFY(s.atEnd());
        const QList<SpcStaticShape*> shapes = page.findChildren<SpcStaticShape*>();
        QCOMPARE(shapes.size(), 1);
        QCOMPARE(shapes.first()->geometry(), rect);
        const QImage image = shapes.first()->grab().toImage();
        if (blue.x() >= 0)
            QCOMPARE(image.pixelColor(blue), QColor(Qt::blue));
        const QColor line = image.pixelColor(red);
        QVERIFY2(line.red() > 200 && line.blue() < 60, qPrintable(line.name()));
    }

    void shownBlinkingOrHidden_data()
    {
        QTest::addColumn<int>("flickerMode");
        QTest::addColumn<bool>("byBit");
        QTest::addColumn<bool>("bitOn");
        QTest::addColumn<bool>("displayed");
        QTest::addColumn<bool>("blinks");   // shown in one flicker phase only
        QTest::addColumn<bool>("shown");    // in the first phase
        QTest::newRow("steady") << 0 << false << true << true << false << true;
        QTest::newRow("flickering") << 1 << false << false << true << true << true;
        QTest::newRow("any mode but 0 flickers") << 3 << false << false << true << true << true;
        QTest::newRow("flickering by its bit, bit off") << 1 << true << false << true << false << true;
        QTest::newRow("flickering by its bit, bit on") << 1 << true << true << true << true << true;
        QTest::newRow("not displayed, bit on") << 1 << true << true << false << false << false;
        QTest::newRow("not displayed, steady") << 0 << false << false << false << false << false;
    }

    void shownBlinkingOrHidden()
    {
        QFETCH(int, flickerMode);
        QFETCH(bool, byBit);
        QFETCH(bool, bitOn);
        QFETCH(bool, displayed);
        QFETCH(bool, blinks);
        QFETCH(bool, shown);
        StaticShape record;
        record.flickerMode = qint8(flickerMode);
        record.byBit = byBit;
        record.display = Bytes([](QDataStream& s) {
            s << qint8(2);
            WriteBit(s, StaticShowBit);
            s << true;
        });
        SetBit(FlickerBit, bitOn);
        SetBit(StaticShowBit, displayed);
        if (!g_PublicFnc.GetFlick())
            FaceTesting::TurnPhase();
        QWidget page;
        SpcStaticShape* shape = Read(record, &page);
        QVERIFY(shape);
        QCOMPARE(!shape->isHidden(), shown);
        FaceTesting::TurnPhase();
        shape->slotTimeUpdate();
        QCOMPARE(!shape->isHidden(), shown && !blinks);
        FaceTesting::TurnPhase();
        shape->slotTimeUpdate();
        QCOMPARE(!shape->isHidden(), shown);
    }

    // A shape its condition hides when the screen is built is drawn when
    // it is first shown, and then shows its picture as any other does.
    void aHiddenShapeIsDrawnWhenFirstShown()
    {
        StaticShape record;
        // a picture no other test draws
        record.picture = RedRectangle(QPointF(0.25, 0));
        record.display = Bytes([](QDataStream& s) {
            s << qint8(2);
            WriteBit(s, StaticShowBit);
            s << true;
        });
        SetBit(StaticShowBit, false);
        QWidget page;
        page.resize(200, 100);
        const int before = DrawnPictures::DrawnCount();
        SpcStaticShape* shape = Read(record, &page);
        QVERIFY(shape);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(shape->isHidden());
        QCOMPARE(DrawnPictures::DrawnCount(), before);
        SetBit(StaticShowBit, true);
        shape->slotTimeUpdate();
        QVERIFY(shape->isVisible());
        QCOMPARE(DrawnPictures::DrawnCount(), before + 1);
        QCOMPARE(shape->grab().toImage().pixelColor(20, 10), FaceTesting::Red);
        // shown again, it keeps the pixels it has
        SetBit(StaticShowBit, false);
        shape->slotTimeUpdate();
        SetBit(StaticShowBit, true);
        shape->slotTimeUpdate();
        QCOMPARE(DrawnPictures::DrawnCount(), before + 1);
    }

    void pressesReachWhatLiesBelow()
    {
        PressCounter page;
        page.resize(200, 100);
        SpcStaticShape* shape = Read(StaticShape(), &page);
        QVERIFY(shape);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTest::mousePress(page.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 25));
        QTest::mouseRelease(page.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 25));
        QCOMPARE(page.presses, 1);
    }

    void aPictureLongerThanTheRecordIsRefused()
    {
        const QByteArray list = Bytes([](QDataStream& s) {
            s << quint8(PanelFormat::ObjectMarker) << qint8(7) << QRect(0, 0, 10, 10) << quint32(0x7FFFFFF0);
            s << qint8(0) << qint8(0) << false;
            WriteBit(s, FlickerBit);
            s << quint8(PanelFormat::EndMarker);
        });
        QDataStream s(list);
        PanelFormat::Pin(s);
        QWidget page;
        QVERIFY(!ObjectFactory::ReadList(s, ObjectContext(&page)));
        QVERIFY(s.status() != QDataStream::Ok);
    }

    // The picture is drawn at the rectangle's size when the record is read:
    // a rectangle beyond any screen, or one of a negative size, is refused
    // before a picture of its size is made.
    void aRectangleBeyondAnyScreenIsRefusedUndrawn_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::newRow("65535 x 65535") << QRect(0, 0, 65535, 65535);
        QTest::newRow("3000 wide") << QRect(10, 10, 3000, 20);
        QTest::newRow("negative height") << QRect(10, 10, 40, -20);
        // its width does not fit in an int: counted in one, it wraps to 0
        QTest::newRow("corners at the ends of int")
            << QRect(QPoint(std::numeric_limits<int>::min(), 0), QPoint(std::numeric_limits<int>::max(), 10));
    }
    void aRectangleBeyondAnyScreenIsRefusedUndrawn()
    {
        QFETCH(QRect, rect);
        StaticShape shape;
        shape.rect = rect;
        const QByteArray list = StaticShapeList(shape);
        QDataStream s(list);
        PanelFormat::Pin(s);
        QWidget page;
        QVERIFY(!ObjectFactory::ReadList(s, ObjectContext(&page)));
        QCOMPARE(s.status(), QDataStream::ReadCorruptData);
        const QList<SpcStaticShape*> shapes = page.findChildren<SpcStaticShape*>();
        QCOMPARE(shapes.size(), 1);
        QVERIFY(shapes.first()->pixmap(Qt::ReturnByValue).isNull());
    }

    // ---- the touch-ban overlay ----

    void theOverlayTakesPressesOnlyWhileBanned_data()
    {
        QTest::addColumn<int>("state");      // -1: never told, else banned
        QTest::addColumn<bool>("changeLevel");
        QTest::addColumn<int>("presses");    // that reach the control
        QTest::addColumn<int>("login");      // the system dialog asked for
        QTest::newRow("never told: taken as if banned") << -1 << false << 0 << int(KeyBuff::NoDialog);
        QTest::newRow("banned by a bit") << 1 << false << 0 << int(KeyBuff::NoDialog);
        QTest::newRow("banned by the user's level") << 1 << true << 0 << int(KeyBuff::LoginDialog);
        QTest::newRow("not banned") << 0 << false << 1 << int(KeyBuff::NoDialog);
        QTest::newRow("not banned, level flag left") << 0 << true << 1 << int(KeyBuff::NoDialog);
    }

    void theOverlayTakesPressesOnlyWhileBanned()
    {
        QFETCH(int, state);
        QFETCH(bool, changeLevel);
        QFETCH(int, presses);
        QFETCH(int, login);
        PressCounter control;
        control.resize(120, 40);
        auto* overlay = new MyLabel(&control, &g_KeyBuff);
        QCOMPARE(overlay->geometry(), QRect(0, 0, 120, 40));
        if (state >= 0)
            overlay->slotTimeUpdate(state != 0, changeLevel);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QTest::mousePress(control.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
        QTest::mouseRelease(control.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
        QCOMPARE(control.presses, presses);
        QCOMPARE(int(g_KeyBuff.GetSysKey()), login);
    }

    void theBanPictureShowsOnlyWhileBanned()
    {
        QImage ban(10, 20, QImage::Format_ARGB32);
        ban.fill(FaceTesting::Blue);
        Utility::s_BanTouchFilePath = m_Dir.filePath("ban.png");
        QVERIFY(ban.save(Utility::s_BanTouchFilePath));
        QWidget control;
        control.resize(60, 40);
        MyLabel overlay(&control, &g_KeyBuff);
        overlay.ShowBanPicture(true);
        // the aspect ratio kept: 20 high, 10 wide
        QCOMPARE(overlay.pixmap(Qt::ReturnByValue).size(), QSize(20, 40));
        QCOMPARE(overlay.grab().toImage().pixelColor(30, 20), FaceTesting::Blue);
        overlay.ShowBanPicture(false);
        QVERIFY(overlay.pixmap(Qt::ReturnByValue).isNull());
    }
};

QTEST_MAIN(TestStaticShape)
#include "tst_staticshape.moc"
