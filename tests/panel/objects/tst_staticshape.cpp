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
#include "PictureCheck.h"
#include "PressCounter.h"
#include "shapes/DrawnPictures.h"
#include "shapes/SpcStaticShape.h"

#include <QDirIterator>
#include <QLabel>
#include <QPainterPath>
#include <QPainter>
#include <QPicture>
#include <QScreen>
#include <QTemporaryDir>
#include <functional>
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

// One record of a picture in Qt's form: its command, its fields, and the
// length it states (the fields' own when negative).
struct PictureRecord
{
    quint8 command;
    QByteArray fields;
    qint64 stated = -1;
};

// Fields written as the picture's stream writes them.
QByteArray PictureFields(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_DefaultCompiledVersion);
    write(s);
    return bytes;
}

// The checksum of a picture's bytes set right.
void SetChecksum(QByteArray& bytes)
{
    const quint16 checksum = qChecksum(bytes.constData() + 6, uint(bytes.size() - 6));
    bytes[4] = char(checksum >> 8);
    bytes[5] = char(checksum & 0xff);
}

// A picture of a 40 x 20 shape in this Qt's format, as its recorder lays it
// out: the header, the count of records (the records and the end one,
// `extraCount` more), the records and the end record, then `after`.
QByteArray CraftedPicture(const QList<PictureRecord>& records, int extraCount = 0, const QByteArray& after = {})
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.writeRawData("QPIC", 4);
    s << quint16(0) << quint16(QDataStream::Qt_DefaultCompiledVersion) << quint16(0);
    s << quint8(30) << quint8(4) << qint32(0) << qint32(0) << qint32(40) << qint32(20);
    s << quint32(records.size() + 1 + extraCount);
    for (const PictureRecord& record : records) {
        const qint64 length = record.stated < 0 ? record.fields.size() : record.stated;
        s << record.command;
        if (length < 255)
            s << quint8(length);
        else
            s << quint8(255) << quint32(length);
        s.writeRawData(record.fields.constData(), record.fields.size());
    }
    s << quint8(31) << quint8(0);
    s.writeRawData(after.constData(), after.size());
    SetChecksum(bytes);
    return bytes;
}

QPicture PictureOf(const QByteArray& bytes)
{
    QPicture picture;
    picture.setData(bytes.constData(), uint(bytes.size()));
    return picture;
}

// The records that fill the whole shape red: no pen, a red brush, the
// shape's rectangle as a polygon.
QList<PictureRecord> RedFill()
{
    return {{46, PictureFields([](QDataStream& s) { s << QPen(Qt::NoPen); })},
            {47, PictureFields([](QDataStream& s) { s << QBrush(QColor(255, 0, 0)); })},
            {13, PictureFields([](QDataStream& s) { s << QPolygonF(QRectF(0, 0, 40, 20)) << qint8(0); })}};
}

// A text item's fields: "80" at (2, 15) in a font of 12 pixels, its pixel
// size made `pixelSize`.
QByteArray TextItemFields(qint32 pixelSize)
{
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(12);
    QByteArray fields = PictureFields([&](QDataStream& s) { s << QPointF(2, 15) << QStringLiteral("80") << font; });
    // the point size (-1: the pixel size holds) and the pixel size
    const QByteArray sizes = PictureFields([](QDataStream& s) { s << -1.0 << qint32(12); });
    const int at = fields.indexOf(sizes);
    Q_ASSERT(at > 0);
    fields.replace(at + 8, 4, PictureFields([&](QDataStream& s) { s << pixelSize; }));
    return fields + PictureFields([](QDataStream& s) { s << quint32(0) << 1.0 << 0.0; });
}

// A dashed pen's fields up to its dash count, which the caller writes.
void PenHead(QDataStream& s)
{
    s << quint16(Qt::CustomDashLine) << false << 2.0 << QBrush(QColor(0, 0, 255)) << 2.0;
}

bool AllSeeThrough(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

// The picture played as it is, unchecked, at the top-left corner of an
// image of `size`, as the shape lines it up.
QImage PlayedAsItIs(const QPicture& picture, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawPicture(-picture.boundingRect().topLeft(), picture);
    painter.end();
    return image;
}

// A drawing with the commands Qt's recorder writes, in the picture format
// `version` (-1: this Qt's own): pens with dashes, brushes of each gradient
// and a texture, text, images, pixmaps, paths with curves, clip regions and
// paths, transforms, opacity, a composition mode and the background.
QPicture EveryCommand(int version)
{
    QImage texture(4, 4, QImage::Format_ARGB32);
    texture.fill(QColor(0, 200, 0));
    texture.setPixelColor(1, 2, QColor(200, 0, 90));
    QPicture picture(version);
    QPainter p(&picture);
    p.setBackground(QColor(10, 20, 30));
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setRenderHint(QPainter::Antialiasing);
    QPen dashed(QColor(200, 30, 30), 1.5, Qt::CustomDashLine, Qt::RoundCap, Qt::BevelJoin);
    dashed.setDashPattern({3, 1, 1, 2});
    p.setPen(dashed);
    QLinearGradient linear(0, 0, 80, 40);
    linear.setColorAt(0, Qt::red);
    linear.setColorAt(0.5, Qt::green);
    linear.setColorAt(1, Qt::blue);
    p.setBrush(linear);
    p.drawEllipse(QRectF(2, 2, 30, 20));
    QRadialGradient radial(QPointF(60, 20), 20, QPointF(55, 15));
    radial.setColorAt(0, Qt::yellow);
    radial.setColorAt(1, Qt::darkBlue);
    p.setBrush(radial);
    QPainterPath path;
    path.moveTo(40, 5);
    path.cubicTo(60, 0, 80, 30, 50, 35);
    path.lineTo(40, 20);
    path.closeSubpath();
    path.addRect(70, 2, 8, 8);
    p.drawPath(path);
    QConicalGradient conical(QPointF(20, 30), 45);
    conical.setColorAt(0, Qt::cyan);
    conical.setColorAt(1, Qt::magenta);
    p.setBrush(conical);
    p.drawPolygon(QPolygonF({QPointF(5, 25), QPointF(25, 38), QPointF(2, 38)}), Qt::WindingFill);
    p.setBrush(QBrush(texture));
    p.setBrushOrigin(QPointF(1, 1));
    p.drawRect(QRectF(30, 24, 12, 12));
    p.drawPolyline(QPolygonF({QPointF(0, 0), QPointF(79, 39), QPointF(79, 0)}));
    p.setPen(QPen(Qt::black, 1));
    QFont font;
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QPointF(4, 14), QStringLiteral("A1 温度"));
    p.save();
    p.setTransform(QTransform().translate(20, 4).rotate(15).scale(1.2, 0.8));
    p.setClipRegion(QRegion(QRect(0, 0, 30, 20)) + QRegion(QRect(10, 10, 30, 20)));
    p.setOpacity(0.6);
    p.drawImage(QRectF(0, 0, 8, 8), texture, QRectF(0, 0, 4, 4));
    p.drawPixmap(QRectF(10, 0, 8, 8), QPixmap::fromImage(texture), QRectF(1, 1, 3, 3));
    p.restore();
    QPainterPath clip;
    clip.addEllipse(QRectF(40, 20, 40, 20));
    p.setClipPath(clip, Qt::ReplaceClip);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.drawTiledPixmap(QRectF(40, 20, 40, 20), QPixmap::fromImage(texture), QPointF(1, 0));
    p.setClipping(false);
    p.end();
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
        QTest::newRow("rectangle") << "rect" << QRect(58, 27, 85, 46) << QPoint(42, 22) << QPoint(2, 22);
        QTest::newRow("ellipse") << "ellipse" << QRect(59, 28, 83, 44) << QPoint(41, 21) << QPoint(1, 21);
        QTest::newRow("arc") << "arc" << QRect(59, 28, 83, 44) << QPoint(-1, -1) << QPoint(41, 1);
        QTest::newRow("line") << "line" << QRect(49, 19, 117, 63) << QPoint(-1, -1) << QPoint(51, 31);
        QTest::newRow("polyline") << "polyline" << QRect(51, 17, 113, 70) << QPoint(-1, -1) << QPoint(29, 32);
        QTest::newRow("polygon") << "polygon" << QRect(59, 28, 83, 44) << QPoint(41, 26) << QPoint(41, 41);
        QTest::newRow("regular polygon") << "regularpolygon" << QRect(59, 28, 83, 44) << QPoint(41, 21) << QPoint(41, 2);
        QTest::newRow("table") << "table" << QRect(50, 30, 101, 41) << QPoint(10, 10) << QPoint(1, 20);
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

    // The editor's table and regular polygon records blink only while the
    // bit the editor gave them is on in the panel's memory: HW_Bit 5.5 is
    // bit 5 of local word 5.
    void theEditorsFlashingBitRulesTheBlink_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bitOn");
        for (const char* name : {"table", "regularpolygon"}) {
            QTest::newRow(qPrintable(QString("%1, bit off").arg(name))) << QString(name) << false;
            QTest::newRow(qPrintable(QString("%1, bit on").arg(name))) << QString(name) << true;
        }
    }
    void theEditorsFlashingBitRulesTheBlink()
    {
        QFETCH(QString, name);
        QFETCH(bool, bitOn);
        QFile file(PanelFixtures::Path("shapes/" + name + "_V109.bin"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray list = file.readAll();
        list.append(char(PanelFormat::EndMarker));
        const Bit editorsBit{5, 5};
        SetBit(editorsBit, bitOn);
        // a neighbour of the bit rules nothing
        SetBit(Bit{5, 4}, !bitOn);
        if (!g_PublicFnc.GetFlick())
            FaceTesting::TurnPhase();
        QDataStream s(list);
        PanelFormat::Pin(s);
        QWidget page;
        page.resize(800, 480);
        QVERIFY(ObjectFactory::ReadList(s, ObjectContext(&page)));
        QVERIFY(s.atEnd());
        const QList<SpcStaticShape*> shapes = page.findChildren<SpcStaticShape*>();
        QCOMPARE(shapes.size(), 1);
        SpcStaticShape* shape = shapes.first();
        QVERIFY(!shape->isHidden());
        FaceTesting::TurnPhase();
        shape->slotTimeUpdate();
        QCOMPARE(shape->isHidden(), bitOn);
        FaceTesting::TurnPhase();
        shape->slotTimeUpdate();
        QVERIFY(!shape->isHidden());
        SetBit(editorsBit, false);
        SetBit(Bit{5, 4}, false);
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

    // Pictures as the editor records them (the panel records of every
    // shape, scale, table and static picture its writers make, kept as the
    // fixtures of the record tests) and one with the commands Qt's recorder
    // writes, in each format version of Qt 5 that writes another form of a
    // field: checked and drawn as Qt plays them unchecked.
    void recordedPicturesAreDrawnAsQtPlaysThem_data()
    {
        QTest::addColumn<QByteArray>("list");
        QDirIterator it(PanelFixtures::Path(QString()), {QStringLiteral("*.bin")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int fixtures = 0;
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray record = file.readAll();
            if (!record.startsWith(QByteArray::fromHex("ab07")))
                continue;
            ++fixtures;
            // its place and picture, in a record of the newest version
            QDataStream s(record);
            PanelFormat::Pin(s);
            s.skipRawData(2);
            StaticShape shape;
            s >> shape.rect >> shape.picture;
            QCOMPARE(s.status(), QDataStream::Ok);
            QTest::newRow(qPrintable(QDir(PanelFixtures::Path(QString())).relativeFilePath(it.filePath())))
                << StaticShapeList(shape);
        }
        // lines, rectangles, ellipses, arcs, polygons, tables, scales and
        // the static picture, in the record versions that differ
        QVERIFY(fixtures >= 40);
        for (int version : {-1, int(QDataStream::Qt_5_0), int(QDataStream::Qt_5_4), int(QDataStream::Qt_5_6),
                            int(QDataStream::Qt_5_12)}) {
            StaticShape shape;
            shape.rect = QRect(5, 5, 80, 40);
            shape.picture = EveryCommand(version);
            QTest::newRow(qPrintable(QStringLiteral("every command, format %1").arg(version)))
                << StaticShapeList(shape);
        }
    }
    void recordedPicturesAreDrawnAsQtPlaysThem()
    {
        QFETCH(QByteArray, list);
        QDataStream s(list);
        PanelFormat::Pin(s);
        QWidget page;
        page.resize(800, 480);
        QVERIFY(ObjectFactory::ReadList(s, ObjectContext(&page)));
        QVERIFY(s.atEnd());
        const QList<SpcStaticShape*> shapes = page.findChildren<SpcStaticShape*>();
        QCOMPARE(shapes.size(), 1);
        const QPicture& picture = shapes.first()->Picture();
        QVERIFY(picture.size() > 0);
        QCOMPARE(PictureCheck::Damage(QByteArray(picture.data(), int(picture.size()))), QString());
        const QImage expected = PlayedAsItIs(picture, shapes.first()->size());
        QVERIFY(!AllSeeThrough(expected));
        const QImage drawn = shapes.first()->pixmap(Qt::ReturnByValue).toImage().convertToFormat(expected.format());
        QCOMPARE(drawn, expected);
    }

    // Pictures whose records do not add up: each damage comes after a fill
    // of the whole shape, which Qt would play before it reached the damage
    // (and then abort, run out of memory, or read the next records from
    // the wrong bytes). The shape is read to the end of its record and
    // draws nothing; the fill alone is drawn.
    void aPictureWhoseRecordsDoNotAddUpDrawsNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("damaged");
        const auto row = [](const char* name, const QList<PictureRecord>& records, bool damaged = true) {
            QTest::newRow(name) << CraftedPicture(RedFill() + records) << damaged;
        };
        row("the fill alone", {}, false);
        row("a pen of 0xffffffff dashes", {{46, PictureFields([](QDataStream& s) {
                                                PenHead(s);
                                                s << quint32(0xffffffff) << 0.0 << false;
                                            })}});
        row("a pen of more dashes than its record holds", {{46, PictureFields([](QDataStream& s) {
                                                                PenHead(s);
                                                                s << quint32(3) << 1.0 << 2.0 << 0.0 << false;
                                                            })}});
        row("a polygon of 2^28 points",
            {{12, PictureFields([](QDataStream& s) { s << quint32(1u << 28) << QPointF(1, 1) << QPointF(2, 2); })}});
        row("a polygon point that is no number",
            {{12, PictureFields([](QDataStream& s) {
                  s << QPolygonF(QVector<QPointF> {QPointF(1, 1), QPointF(qInf(), 2)});
              })}});
        row("a gradient of 2^30 stops",
            {{47, PictureFields([](QDataStream& s) {
                  s << quint8(Qt::LinearGradientPattern) << QColor(Qt::black) << 0 << 0 << 0 << 0;
                  s << quint32(1u << 30) << 0.0 << QColor(Qt::red) << QPointF(0, 0) << QPointF(9, 9) << QTransform();
              })}});
        row("a path of 2^30 elements",
            {{25, PictureFields([](QDataStream& s) { s << qint32(1 << 30) << 0 << 1.0 << 1.0 << 0 << 0; })}});
        row("a path's curve without its control points", {{25, PictureFields([](QDataStream& s) {
                                                               s << qint32(2) << 0 << 1.0 << 1.0 << 2 << 9.0 << 9.0 << 0
                                                                 << 0;
                                                           })}});
        row("a path that starts with a line", {{25, PictureFields([](QDataStream& s) {
                                                    s << qint32(2) << 1 << 1.0 << 1.0 << 1 << 9.0 << 9.0 << 0 << 0;
                                                })}});
        // the families come last in a font
        row("a font of 2^30 families",
            {{45, PictureFields([](QDataStream& s) { s << QFont(); }).chopped(4) + QByteArray::fromHex("40000000")}});
        row("the fill and a text", {{21, TextItemFields(12)}}, false);
        row("a text in a font of -2^29 pixels", {{21, TextItemFields(-(1 << 29))}});
        row("a transform combined with the one before", {{55, PictureFields([](QDataStream& s) {
                                                              s << QTransform::fromScale(2, 2) << qint8(1);
                                                          })}});
        row("a text stretched a million times", {{55, PictureFields([](QDataStream& s) {
                                                      s << QTransform(1e6, 0, 0, 1e-6, 0, 0) << qint8(0);
                                                  })},
                                                 {21, TextItemFields(12)}});
        // a dash of 4 pen widths, a gap of 2 (a line of 2 * 10^39 pixels
        // is in the reproducers: Qt's dasher never ends there)
        const auto dashedLine = [](double length) {
            return QList<PictureRecord> {
                {46, PictureFields([](QDataStream& s) { s << QPen(Qt::black, 1, Qt::DashLine); })},
                {12, PictureFields([&](QDataStream& s) {
                     s << QPolygonF(QVector<QPointF> {QPointF(20, 0), QPointF(20, length)});
                 })}};
        };
        row("the fill and a dashed line across", dashedLine(20), false);
        row("a dashed pen whose pattern starts 10^9 widths along",
            {{46, PictureFields([](QDataStream& s) {
                  QPen pen(Qt::black, 1, Qt::DashLine);
                  pen.setDashOffset(1e9);
                  s << pen;
              })},
             dashedLine(20).last()});
        row("a record longer than the picture", {{66, PictureFields([](QDataStream& s) { s << 0.5; }), 0x7fffffff}});
        row("a record holding more than its fields",
            {{66, PictureFields([](QDataStream& s) { s << 0.5 << quint8(46) << quint8(8); })}});
        row("a record holding less than its fields", {{55, PictureFields([](QDataStream& s) { s << 1.0 << 0.0; })}});
        row("a command Qt's recorder does not write", {{2, PictureFields([](QDataStream& s) { s << QPointF(1, 1); })}});
        row("a picture begun within the picture", {{30, PictureFields([](QDataStream& s) { s << quint32(1); })}});
        row("a region of an ellipse 10^5 pixels wide",
            {{61, PictureFields([](QDataStream& s) {
                  s << PictureFields([](QDataStream& r) { r << qint32(2) << QRect(0, 0, 100000, 100000); }) << qint8(1);
              })}});
        row("a clip that is no clip operation", {{62, PictureFields([](QDataStream& s) {
                                                      QPainterPath clip;
                                                      clip.addRect(0, 0, 10, 10);
                                                      s << clip << qint8(3);
                                                  })}});
        row("a composition mode past the last", {{64, PictureFields([](QDataStream& s) { s << quint32(200); })}});
        row("an image that is no PNG picture", {{18, PictureFields([](QDataStream& s) {
                                                     s << QRectF(0, 0, 4, 4) << qint32(1);
                                                     s.writeRawData("GIF89a\x04\x00\x04\x00", 10);
                                                     s << QRectF(0, 0, 4, 4) << quint32(0);
                                                 })}});
        const QList<PictureRecord> fill = RedFill();
        QTest::newRow("fewer records than it counts") << CraftedPicture(fill, 5) << true;
        QTest::newRow("bytes after its end") << CraftedPicture(fill, 0, PictureFields([](QDataStream& s) {
                                                    s << quint8(46) << quint8(255) << quint32(0x7ffffff0);
                                                })) << true;
        QByteArray checksum = CraftedPicture(fill);
        checksum[5] = char(checksum[5] ^ 1);
        QTest::newRow("a checksum that does not match") << checksum << true;
        QByteArray version = CraftedPicture(fill);
        version[7] = char(QDataStream::Qt_4_8);
        SetChecksum(version);
        QTest::newRow("a format of Qt 4") << version << true;
        // the rectangle the drawing covers, which Qt moves it by
        QByteArray corner = CraftedPicture(fill);
        corner.replace(12, 4, PictureFields([](QDataStream& s) { s << std::numeric_limits<qint32>::min(); }));
        SetChecksum(corner);
        QTest::newRow("a covered rectangle at the end of int") << corner << true;
    }
    void aPictureWhoseRecordsDoNotAddUpDrawsNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, damaged);
        QCOMPARE(PictureCheck::Damage(bytes).isEmpty(), !damaged);
        StaticShape record;
        record.picture = PictureOf(bytes);
        QWidget page;
        page.resize(200, 100);
        SpcStaticShape* shape = Read(record, &page);
        QVERIFY(shape);
        const QImage drawn = shape->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(drawn.size(), QSize(40, 20));
        QCOMPARE(AllSeeThrough(drawn), damaged);
        if (!damaged)
            QCOMPARE(drawn.pixelColor(20, 10), FaceTesting::Red);
    }

    // A damaged picture is noted in the panel's log once, however often
    // and at whatever size it is drawn.
    void aDamagedPictureIsNotedOnce()
    {
        static QStringList lines;
        lines.clear();
        const QtMessageHandler before =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type == QtWarningMsg && text.contains(QLatin1String("picture is damaged")))
                    lines << text;
            });
        // a damage no other test meets
        const QByteArray bytes = CraftedPicture(RedFill(), 7);
        for (const QRect& rect : {QRect(0, 0, 40, 20), QRect(0, 0, 41, 20), QRect(50, 0, 40, 20)}) {
            StaticShape record;
            record.rect = rect;
            record.picture = PictureOf(bytes);
            QWidget page;
            page.resize(200, 100);
            QVERIFY(Read(record, &page));
        }
        qInstallMessageHandler(before);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QLatin1String("record 4 of the 11")), qPrintable(lines.first()));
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
