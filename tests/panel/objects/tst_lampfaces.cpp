// Faces and the lamp: the face factory's code table (built, not built yet,
// damaged), the face look's inner rectangles, blink checks, frame shapes
// and pictures (plain, SVG, the scrambled system library, the shared
// cache), the static, bit and picture faces painted in their blink phases,
// and the lamp read from an object list: it follows its display condition
// and its bit, lets presses through, and stops its list when its face is
// not built yet. Painting is checked on rendered images.
#include "ButtonFncRecords.h"
#include "ChangedRegisters.h"
#include "DataAccess.h"
#include "Dialog.h"
#include "FaceRecords.h"
#include "FaceTesting.h"
#include "Frame.h"
#include "Lamp.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFormat.h"
#include "PictureBound.h"
#include "PictureBytes.h"
#include "PictureScramble.h"
#include "PublicFnc.h"
#include "RefreshDemand.h"
#include "RegisterMemory.h"
#include "ScreenFile.h"
#include "ScreenReads.h"
#include "Utility.h"
#include "faces/BaseLampFnc.h"
#include "faces/LampFncFactory.h"
#include "faces/LampFnc_CornerFlowBlock.h"
#include "faces/LampFnc_FlowBlock.h"
#include "faces/FacePicture.h"
#include "PicturedObject.h"
#include "faces/FramedCell.h"
#include "faces/KeptDecodings.h"
#include "faces/KeptFonts.h"
#include "LaidOutText.h"
#include "faces/PaintLamp.h"
#include "faces/RenderedPicture.h"
#include "PanelState.h"
#include "PressCounter.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QDir>
#include <QFontDatabase>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

using namespace FaceRecords;
using namespace FaceTesting;

namespace {

using PanelFiles::Bytes;

const Bit LampBit{100, 3};
const Bit LampBlinkBit{101, 0};
const Bit LampShowBit{102, 0};

// Every face code has its class: the way of a code whose class is missing
// (a program built without it) is shown with a class taken out while the
// guard lives (the flow blocks': `code` 15 or 18).
struct ClassTakenOut
{
    explicit ClassTakenOut(int taken)
        : code(taken)
    {
        LampFncFactory::Register(code, nullptr);
    }
    ~ClassTakenOut()
    {
        LampFncFactory::Register(code, code == 15 ? &LampFncFactory::Make<LampFnc_FlowBlock>
                                                  : &LampFncFactory::Make<LampFnc_CornerFlowBlock>);
    }
    const int code;
};

// The face look of the default look record, read as the panel reads it.
std::unique_ptr<PaintLamp> PlainLook()
{
    const QByteArray record = Bytes([](QDataStream& s) { WriteLook(s, Look()); });
    QDataStream s(record);
    PanelFormat::Pin(s);
    return std::make_unique<PaintLamp>(s);
}

// A static face (code 0) or a picture face (16) of a green look with a
// text, or with no fill.
std::unique_ptr<BaseLampFnc> StaticOrPicture(int code, int shape, const Blink& blink, bool filled)
{
    Look look = WithText(Filled(Green));
    if (!filled)
        look.fill = QBrush();
    return Face([&](QDataStream& s) {
        if (code == 0)
            WriteStatic(s, qint8(shape), blink, look);
        else
            WritePicture(s, qint8(shape), blink, look);
    });
}

// An object list of one bit lamp (red while LampBit is on, green while
// off) at (10, 20, 100, 60), shown while LampShowBit is on.
QByteArray ShownByBitLampList()
{
    return Bytes([](QDataStream& s) {
        s << qint8(0xAB) << qint8(0) << QRect(10, 20, 100, 60);
        s << qint8(2);
        WriteBit(s, LampShowBit);
        s << true;
        WriteBitFace(s, 1, LampBit, {}, {}, Filled(Red), Filled(Green));
        s << qint8(PanelFormat::EndMarker);
    });
}

} // namespace

class TestFaces : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;

    QString PicturePath(const QString& folder, const QString& name) const
    {
        return Utility::s_HMIPath + "/RunTime/" + folder + "/" + name;
    }

    void PutPicture(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        QVERIFY(QDir().mkpath(Utility::s_HMIPath + "/RunTime/" + folder));
        QFile file(PicturePath(folder, name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray Png(const QColor& colour)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    static QByteArray Svg(const QColor& colour)
    {
        return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
                              "<rect x='0' y='0' width='10' height='10' fill='%1'/></svg>")
            .arg(colour.name())
            .toUtf8();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        Utility::s_HMIPath = m_Dir.filePath("hmi");
    }

    void init()
    {
        ClearLocalWords();
        g_PublicFnc.Reset();
    }

    // ---- the face factory ----

    void factoryTakesEachCodeAsItsTableSays_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<FaceRecord>("outcome");
        QTest::addColumn<bool>("exact");   // the record's bytes and no more were read

        const Look look = WithText(Filled(Green));
        QTest::newRow("static") << Bytes([&](QDataStream& s) { WriteStatic(s, 0, {}, look); }) << FaceRecord::Read
                                << true;
        QTest::newRow("bit") << Bytes([&](QDataStream& s) { WriteBitFace(s, 19, LampBit, {}, {}, look, look); })
                             << FaceRecord::Read << true;
        QTest::newRow("picture") << Bytes([&](QDataStream& s) { WritePicture(s, 1, {}, look); }) << FaceRecord::Read
                                 << true;
        QTest::newRow("flow block, its class taken out") << Bytes([](QDataStream& s) { s << qint8(15); })
                                                         << FaceRecord::NotBuilt << true;
        QTest::newRow("code 13") << Bytes([](QDataStream& s) { s << qint8(13); }) << FaceRecord::Damaged << false;
        QTest::newRow("code 19") << Bytes([](QDataStream& s) { s << qint8(19); }) << FaceRecord::Damaged << false;
        QTest::newRow("code 200") << Bytes([](QDataStream& s) { s << qint8(-56); }) << FaceRecord::Damaged << false;
        QTest::newRow("multi-state of signed words")
            << Bytes([](QDataStream& s) { s << qint8(2) << qint8(1); }) << FaceRecord::Damaged << false;
        QTest::newRow("pointer meter of bits") << Bytes([](QDataStream& s) { s << qint8(12) << qint8(5); })
                                               << FaceRecord::Damaged << false;
        QTest::newRow("pie of floats") << Bytes([](QDataStream& s) { s << qint8(14) << qint8(4); })
                                       << FaceRecord::Damaged << false;
        QTest::newRow("step states of signed words")
            << Bytes([](QDataStream& s) { s << qint8(17) << qint8(3); }) << FaceRecord::Damaged << false;
        QTest::newRow("number display of bits") << Bytes([](QDataStream& s) { s << qint8(5) << qint8(5); })
                                                << FaceRecord::Damaged << false;
        QTest::newRow("static cut in its look")
            << Bytes([&](QDataStream& s) { WriteStatic(s, 0, {}, look); }).left(40) << FaceRecord::Damaged << false;
        QTest::newRow("look with a font count it cannot hold") << Bytes([&](QDataStream& s) {
            s << qint8(0) << qint8(0) << qint8(0) << QColor(Qt::red) << false;
            WriteBit(s, {});
            s << false << QString() << true << qint8(4) << qint8(0) << QColor(Qt::red) << QBrush(Qt::red)
              << QColor(Qt::red) << qint16(0) << qint8(0) << quint32(0x7FFFFFF);
        }) << FaceRecord::Damaged << false;
    }

    void factoryTakesEachCodeAsItsTableSays()
    {
        const ClassTakenOut unbuilt(15);
        QFETCH(QByteArray, record);
        QFETCH(FaceRecord, outcome);
        QFETCH(bool, exact);
        const Built built = Build(record);
        QCOMPARE(built.outcome, outcome);
        QCOMPARE(bool(built.face), outcome == FaceRecord::Read);
        QCOMPARE(built.status == QDataStream::Ok, outcome != FaceRecord::Damaged);
        if (outcome == FaceRecord::Read)
            QCOMPARE(built.exact, exact);
        if (outcome == FaceRecord::NotBuilt) {
            // the record's rest is left: the sentinel is the next byte
            QVERIFY(built.exact);
        }
    }

    void aFaceNotBuiltIsReportedOnce()
    {
        const ClassTakenOut unbuilt(18);
        WarningLines warnings;
        for (int i = 0; i < 3; ++i)
            Build(Bytes([](QDataStream& s) { s << qint8(18); }));
        QCOMPARE(
            warnings.Lines().filter(QStringLiteral("face code 18 (LampFnc_CornerFlowBlock) is not built yet")).size(),
            1);
    }

    // ---- the face look ----

    void innerRectangleOfEachShape_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QRectF>("inner");
        const QRectF twentieth(5, 3, 90, 54);
        const QRectF tenth(10, 6, 80, 48);
        const QRectF whole(0, 0, 100, 60);
        for (int shape : {0, 2, 5, 6, 12, 14, 16, 17, 18})
            QTest::addRow("shape %d", shape) << shape << twentieth;
        for (int shape : {4, 7, 8, 9, 10, 11, 13, 15})
            QTest::addRow("shape %d", shape) << shape << tenth;
        for (int shape : {1, 3, 19, 20, 255})
            QTest::addRow("shape %d", shape) << shape << whole;
    }

    void innerRectangleOfEachShape()
    {
        QFETCH(int, shape);
        QFETCH(QRectF, inner);
        QCOMPARE(PaintLamp::EffRect(QRectF(0, 0, 100, 60), quint8(shape)), inner);
    }

    void blinkCheckFollowsTheFlickerPhase_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("turn");        // the phase turns before the check
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("textVisible");
        QTest::addColumn<bool>("backVisible");
        QTest::newRow("steady") << 0 << true << false << true << true;
        QTest::newRow("text, same phase") << 1 << false << false << true << true;
        QTest::newRow("text, phase turned") << 1 << true << true << false << true;
        QTest::newRow("whole, same phase") << 2 << false << false << true << true;
        QTest::newRow("whole, phase turned") << 2 << true << true << false << false;
        QTest::newRow("background, phase turned") << 3 << true << true << false << false;
    }

    void blinkCheckFollowsTheFlickerPhase()
    {
        QFETCH(int, mode);
        QFETCH(bool, turn);
        QFETCH(bool, changed);
        QFETCH(bool, textVisible);
        QFETCH(bool, backVisible);
        const QByteArray record = Bytes([](QDataStream& s) { WriteLook(s, WithText(Look())); });
        QDataStream s(record);
        PanelFormat::Pin(s);
        PaintLamp look(s);
        QCOMPARE(s.status(), QDataStream::Ok);
        QVERIFY(s.atEnd());
        if (turn)
            TurnPhase();
        bool text = true, back = true;
        QCOMPARE(look.ControlRefresh(text, back, quint8(mode)), changed);
        QCOMPARE(text, textVisible);
        QCOMPARE(back, backVisible);
        // a second check in the same phase changes nothing
        QVERIFY(!look.ControlRefresh(text, back, quint8(mode)));
        bool first = true, second = true;
        QCOMPARE(look.SbtnControlRefresh(first, second, quint8(mode)), mode != 0 && turn);
    }

    void frameShapes_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QBrush>("fill");
        QTest::addColumn<QPoint>("at1");
        QTest::addColumn<QColor>("colour1");
        QTest::addColumn<QPoint>("at2");
        QTest::addColumn<QColor>("colour2");
        const QBrush green(Green);
        // frame colour blue; a 100 x 60 rectangle
        QTest::newRow("framed: frame outside, fill inside")
            << 0 << green << QPoint(2, 1) << Blue << QPoint(50, 30) << Green;
        QTest::newRow("plain fill to the corner") << 1 << green << QPoint(0, 0) << Green << QPoint(99, 59) << Green;
        QTest::newRow("ellipse leaves the corners") << 19 << green << QPoint(1, 1) << White << QPoint(50, 30) << Green;
        QTest::newRow("framed ellipse") << 4 << green << QPoint(50, 2) << Blue << QPoint(50, 30) << Green;
        QTest::newRow("shape 5: top line starts at w/20") << 5 << green << QPoint(2, 0) << QColor(140, 140, 140)
                                                          << QPoint(50, 0) << Blue;
        QTest::newRow("shape 6: bands and lines") << 6 << green << QPoint(50, 1) << QColor(232, 232, 232)
                                                  << QPoint(50, 58) << QColor(71, 71, 71);
        QTest::newRow("shape 13: raised edge") << 13 << green << QPoint(30, 6) << White << QPoint(30, 54) << Black;
        QTest::newRow("shape 15: sunken edge") << 15 << green << QPoint(30, 6) << Black << QPoint(30, 54) << White;
        QTest::newRow("no brush: no frame either") << 0 << QBrush(Qt::NoBrush) << QPoint(2, 1) << White
                                                   << QPoint(50, 30) << White;
        QTest::newRow("shape 20: nothing") << 20 << green << QPoint(2, 1) << White << QPoint(50, 30) << White;
    }

    void frameShapes()
    {
        QFETCH(int, shape);
        QFETCH(QBrush, fill);
        QFETCH(QPoint, at1);
        QFETCH(QColor, colour1);
        QFETCH(QPoint, at2);
        QFETCH(QColor, colour2);
        const std::unique_ptr<PaintLamp> read = PlainLook();
        PaintLamp& look = *read;
        const QImage image = Render([&](QPainter& p, const QRectF& r) {
            look.DrawBack(&p, quint8(shape), r, PaintLamp::EffRect(r, quint8(shape)), fill);
        });
        QCOMPARE(image.pixelColor(at1), colour1);
        QCOMPARE(image.pixelColor(at2), colour2);
    }

    // The rectangular shapes fill the pixels a scan-converted drawRect
    // fills, in any brush, also when the quick way of whole pixels is taken.
    void rectangleShapesFillAsDrawRectFills_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QBrush>("fill");
        QTest::addColumn<QPointF>("shift");
        QLinearGradient linear(0, 0, 100, 60);
        linear.setColorAt(0, Qt::yellow);
        linear.setColorAt(1, QColor(0, 0, 255, 100));
        QRadialGradient radial(50, 30, 40);
        radial.setColorAt(0, Qt::white);
        radial.setColorAt(1, Qt::darkGreen);
        const QBrush half(QColor(0, 200, 0, 128));
        QTest::newRow("solid") << 1 << QBrush(Green) << QPointF(0, 0);
        QTest::newRow("half transparent, shifted by whole pixels") << 1 << half << QPointF(3, 2);
        QTest::newRow("gradient") << 1 << QBrush(linear) << QPointF(0, 0);
        QTest::newRow("pattern, shifted") << 1 << QBrush(Qt::red, Qt::Dense4Pattern) << QPointF(1, 1);
        QTest::newRow("shifted by half a pixel") << 1 << half << QPointF(0.5, 0);
        QTest::newRow("framed, half transparent") << 0 << half << QPointF(0, 0);
        QTest::newRow("framed, gradient, shifted") << 0 << QBrush(radial) << QPointF(2, 0);
    }
    void rectangleShapesFillAsDrawRectFills()
    {
        QFETCH(int, shape);
        QFETCH(QBrush, fill);
        QFETCH(QPointF, shift);
        const std::unique_ptr<PaintLamp> read = PlainLook();
        PaintLamp& look = *read;
        const QRectF r(5, 7, 100, 60);
        const QRectF inner = PaintLamp::EffRect(r, quint8(shape));
        const auto paint = [&](const std::function<void(QPainter&)>& draw) {
            QImage image(120, 80, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(200, 100, 50));
            QPainter p(&image);
            p.translate(shift);
            draw(p);
            p.end();
            return image;
        };
        const QImage drawn = paint([&](QPainter& p) { look.DrawBack(&p, quint8(shape), r, inner, fill); });
        // the fill's rectangle; framed, the frame colour's under the fill's
        const QImage expected = paint([&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(shape == 1 ? fill : QBrush(Blue));
            p.drawRect(r);
            if (shape == 1)
                return;
            p.setBrush(fill);
            p.drawRect(inner);
        });
        QCOMPARE(drawn, expected);
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");   // empty: none
        QTest::addColumn<bool>("svg");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<QPoint>("at");         // a point of the picture's box
        QTest::addColumn<QColor>("colour");     // what shows there

        QTest::newRow("bitmap stretched") << "CustomPiclib" << "red.png" << Png(Red) << false << true << QPoint(90, 50)
                                          << Red;
        QTest::newRow("bitmap top left, quarter size")
            << "CustomPiclib" << "redq.png" << Png(Red) << false << false << QPoint(10, 10) << Red;
        QTest::newRow("svg stretched") << "ExtPiclib" << "blue.svg" << Svg(Blue) << true << true << QPoint(90, 50)
                                       << Blue;
        QTest::newRow("system library bitmap, scrambled")
            << "SysPiclib" << "sys.png" << PictureScramble::Scramble(Png(Blue)) << false << true << QPoint(50, 30)
            << Blue;
        QTest::newRow("system library svg, scrambled")
            << "SysPiclib" << "sys.svg" << PictureScramble::Scramble(Svg(Red)) << true << true << QPoint(50, 30)
            << Red;
        QTest::newRow("system library picture not scrambled")
            << "SysPiclib" << "plain.png" << Png(Blue) << false << true << QPoint(50, 30) << White;
        QTest::newRow("missing") << "CustomPiclib" << "none.png" << QByteArray() << false << true << QPoint(50, 30)
                                 << White;
        QTest::newRow("path out of the runtime's folders")
            << "CustomPiclib/../../.." << "red.png" << QByteArray() << false << true << QPoint(50, 30) << White;
        // Refused from the header, as a picture that does not decode: not
        // a gigabyte allocated, nor seconds spent decoding.
        QTest::newRow("bitmap naming 16000 x 16000 pixels")
            << "CustomPiclib" << "huge.png" << PictureBytes::PngNaming(16000, 16000)
            << false << true << QPoint(50, 30) << White;
        QTest::newRow("bitmap one row over the pixel bound")
            << "CustomPiclib" << "over.png" << PictureBytes::MonoPng(8192, 8193, Red)
            << false << true << QPoint(50, 30) << White;
        QTest::newRow("thin bitmap within the pixel bound")
            << "CustomPiclib" << "thin.png" << PictureBytes::MonoPng(8192, 4, Red)
            << false << true << QPoint(50, 30) << Red;
    }

    void pictures()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(bool, svg);
        QFETCH(bool, stretch);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        if (!file.isEmpty())
            PutPicture(folder, name, file);
        Look look;
        look.svg = svg;
        look.path = "./RunTime/" + folder + "/" + name;
        look.stretch = stretch;
        look.position = 0;
        look.fill = QBrush(Qt::NoBrush);
        auto face = Face([&](QDataStream& s) { WritePicture(s, 1, {}, look); });
        QVERIFY(face);
        QElapsedTimer painting;
        painting.start();
        for (int paint = 0; paint < 2; ++paint) {   // the second paint comes from the cache
            const QImage image = Render(*face);
            QCOMPARE(image.pixelColor(at), colour);
            if (!stretch)
                QCOMPARE(image.pixelColor(75, 45), White);
        }
        QVERIFY2(painting.elapsed() < 1000, qPrintable(QString::number(painting.elapsed()) + " ms"));
    }

    // The bound is on the size a header names: the pixel count, with both
    // sides positive; what fits decodes as Qt decodes it.
    void pictureBound_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<bool>("whole");  // a whole picture, decoded and compared with Qt's own decoding
        QTest::newRow("8192 x 8192: at the bound") << PictureBytes::PngNaming(8192, 8192) << true << false;
        QTest::newRow("8193 x 8192") << PictureBytes::PngNaming(8193, 8192) << false << false;
        QTest::newRow("8192 x 8193") << PictureBytes::PngNaming(8192, 8193) << false << false;
        QTest::newRow("1000000 x 67: wide, within") << PictureBytes::PngNaming(1000000, 67) << true << false;
        QTest::newRow("1000000 x 68: wide, over") << PictureBytes::PngNaming(1000000, 68) << false << false;
        QTest::newRow("16000 x 16000") << PictureBytes::PngNaming(16000, 16000) << false << false;
        QTest::newRow("0 x 8") << PictureBytes::PngNaming(0, 8) << false << false;
        QTest::newRow("no picture") << QByteArray("not a picture") << false << false;
        QTest::newRow("8 x 8 picture") << Png(Red) << true << true;
        QTest::newRow("1-bit picture") << PictureBytes::MonoPng(40, 30, Blue) << true << true;
    }

    void pictureBound()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, fits);
        QFETCH(bool, whole);
        PutPicture("CustomPiclib", "bound.png", file);
        const QString path = PicturePath("CustomPiclib", "bound.png");
        QCOMPARE(PictureBound::FitsData(file), fits);
        QCOMPARE(PictureBound::Fits(path), fits);
        if (!fits) {
            QVERIFY(PictureBound::ReadData(file).isNull());
            QVERIFY(PictureBound::Read(path).isNull());
        }
        if (whole) {
            const QImage expected = QImage::fromData(file);
            QVERIFY(!expected.isNull());
            QCOMPARE(PictureBound::ReadData(file), expected);
            QCOMPARE(PictureBound::ReadData(file).format(), expected.format());
            QCOMPARE(PictureBound::Read(path), expected);
        }
    }

    // A look keeps the pixels of its vector picture: drawn again, moved by
    // whole pixels, resized or put at another place within a pixel, they
    // look as the picture rendered anew; a scaling painter and a picture
    // too large to keep render directly.
    void keptVectorPixelsLookAsRenderedAnew_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<QRectF>("next");     // the box of the second paint
        QTest::addColumn<QPointF>("moved");   // the painter's translation
        QTest::addColumn<qreal>("scale");
        QTest::newRow("whole pixels, drawn again") << QRectF(10, 10, 40, 30) << QRectF(10, 10, 40, 30)
                                                   << QPointF() << 1.0;
        QTest::newRow("fractions of a pixel") << QRectF(10.4, 10.7, 40.2, 30.5) << QRectF(10.4, 10.7, 40.2, 30.5)
                                              << QPointF() << 1.0;
        QTest::newRow("painter moved by a fraction") << QRectF(10, 10, 40, 30) << QRectF(10, 10, 40, 30)
                                                     << QPointF(3.5, 2.25) << 1.0;
        QTest::newRow("moved by whole pixels") << QRectF(10.25, 10.5, 40, 30) << QRectF(60.25, 41.5, 40, 30)
                                               << QPointF() << 1.0;
        QTest::newRow("moved within a pixel") << QRectF(10.25, 10.5, 40, 30) << QRectF(10.75, 10, 40, 30)
                                              << QPointF() << 1.0;
        QTest::newRow("resized") << QRectF(10, 10, 40, 30) << QRectF(10, 10, 20, 50) << QPointF() << 1.0;
        QTest::newRow("a scaling painter") << QRectF(10, 10, 40, 30) << QRectF(20, 10, 40, 30) << QPointF() << 1.5;
        QTest::newRow("too large to keep") << QRectF(0, 0, 300, 300) << QRectF(1, 1, 300, 300) << QPointF() << 1.0;
    }

    void keptVectorPixelsLookAsRenderedAnew()
    {
        QFETCH(QRectF, box);
        QFETCH(QRectF, next);
        QFETCH(QPointF, moved);
        QFETCH(qreal, scale);
        // round and slanted edges, two colours over each other
        QSvgRenderer renderer(QByteArrayLiteral(
            "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
            "<circle cx='6' cy='5' r='4.3' fill='#c02040'/>"
            "<polygon points='3,9 19,1 17,9' fill='#2060c0' fill-opacity='0.7'/></svg>"));
        QVERIFY(renderer.isValid());
        const auto paint = [&](const QRectF& into, RenderedPicture* kept) {
            QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.translate(moved);
            painter.scale(scale, scale);
            if (kept)
                kept->Draw(&painter, renderer, into);
            else
                renderer.render(&painter, into);
            return image;
        };
        const auto largestDifference = [](const QImage& a, const QImage& b) {
            int largest = 0;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                    largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                    qAbs(qBlue(p) - qBlue(q))});
                }
            }
            return largest;
        };
        RenderedPicture kept;
        const QImage first = paint(box, &kept);
        QVERIFY(first != paint(QRectF(), nullptr));
        QVERIFY(largestDifference(first, paint(box, nullptr)) <= 2);
        QVERIFY(largestDifference(paint(next, &kept), paint(next, nullptr)) <= 2);
    }

    // A picture is rendered once for the run at a size and place within a
    // pixel: another look of the same picture there shows the pixels the
    // first one rendered, one at another size renders anew; and a picture
    // that goes takes its pixels with it (another one may come to its
    // address).
    void vectorPixelsAreSharedByTheLooksOfAPicture_data()
    {
        QTest::addColumn<QRectF>("second");
        QTest::addColumn<int>("renders");
        QTest::newRow("the same box") << QRectF(10, 10, 40, 30) << 0;
        QTest::newRow("moved by whole pixels") << QRectF(60, 41, 40, 30) << 0;
        QTest::newRow("another size") << QRectF(10, 10, 41, 30) << 1;
        QTest::newRow("moved within a pixel") << QRectF(10.5, 10, 40, 30) << 1;
    }

    void vectorPixelsAreSharedByTheLooksOfAPicture()
    {
        QFETCH(QRectF, second);
        QFETCH(int, renders);
        for (const char* colour : {"#c02040", "#20c040"}) {
            QSvgRenderer renderer(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                                                 "<rect width='20' height='10' fill='%1'/></svg>")
                                      .arg(QLatin1String(colour))
                                      .toLatin1());
            QVERIFY(renderer.isValid());
            const auto paint = [&](RenderedPicture& look, const QRectF& box) {
                QImage image(120, 80, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                QPainter painter(&image);
                look.Draw(&painter, renderer, box);
                return image;
            };
            RenderedPicture first, other;
            const QImage firstImage = paint(first, QRectF(10, 10, 40, 30));
            QCOMPARE(firstImage.pixelColor(30, 25), QColor(QLatin1String(colour)));
            const int before = RenderedPicture::Renders();
            const QImage otherImage = paint(other, second);
            QCOMPARE(RenderedPicture::Renders() - before, renders);
            QCOMPARE(otherImage.pixelColor(int(second.center().x()), int(second.center().y())),
                     QColor(QLatin1String(colour)));
        }
    }

    // A text is laid out once for the run: drawn the first time, and placed
    // again, in the same rectangle, a moved one or one of another size, on a
    // painter that stands where a widget does on its window, it looks pixel
    // for pixel as drawText draws it; so do the texts and flags it leaves to
    // drawText.
    void keptTextLooksAsDrawnAnew_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<bool>("kept");
        QFont song(QStringLiteral("宋体"));
        song.setPixelSize(16);
        QFont italic(QStringLiteral("Arial"));
        italic.setPointSize(13);
        italic.setItalic(true);
        italic.setBold(true);
        QFont underlined(QStringLiteral("Arial"));
        underlined.setPointSize(11);
        underlined.setUnderline(true);
        const QList<QPair<const char*, int>> alignments = {
            {"top left", Qt::AlignLeft | Qt::AlignTop},
            {"centred", Qt::AlignCenter},
            {"right, middle", Qt::AlignRight | Qt::AlignVCenter},
            {"bottom centre", Qt::AlignHCenter | Qt::AlignBottom},
            {"bottom right, unclipped", Qt::AlignRight | Qt::AlignBottom | Qt::TextDontClip}};
        const QList<QPair<const char*, QRectF>> rects = {{"roomy", QRectF(10, 10, 120, 40)},
                                                        {"fractional", QRectF(10.5, 12.25, 100.3, 33.7)},
                                                        {"too small", QRectF(3, 4, 20, 10)}};
        QFont kerned(QStringLiteral("DejaVu Sans"));
        kerned.setPixelSize(15);
        QFont spaced(QStringLiteral("DejaVu Sans"));
        spaced.setPixelSize(15);
        spaced.setLetterSpacing(QFont::PercentageSpacing, 130);
        const QStringList texts = {QStringLiteral("12.5 kPa"), QStringLiteral("  电机 运行  "),
                                   QStringLiteral("AVAT Wo. -1,7"), QStringLiteral("\x01" "A\x1f" "B"),
                                   QStringLiteral("Run ")};
        for (const auto& alignment : alignments) {
            for (const auto& rect : rects) {
                for (const QString& text : texts) {
                    for (const QFont& font : {song, italic, kerned, spaced}) {
                        QTest::addRow("%s, %s, \"%s\", %s%s", alignment.first, rect.first,
                                      qPrintable(text.toUtf8().toPercentEncoding(" ")), qPrintable(font.family()),
                                      font.letterSpacing() != 0 ? ", spaced" : "")
                            << text << alignment.second << font << rect.second << true;
                    }
                }
            }
        }
        QTest::newRow("two lines") << QStringLiteral("Motor\nrunning") << int(Qt::AlignCenter) << song
                                   << QRectF(10, 10, 120, 60) << false;
        QTest::newRow("wrapped") << QStringLiteral("Motor running fast") << int(Qt::AlignLeft | Qt::TextWordWrap)
                                 << song << QRectF(10, 10, 50, 60) << false;
        QTest::newRow("a tab") << QStringLiteral("A\tB") << int(Qt::AlignLeft | Qt::TextExpandTabs) << song
                               << QRectF(10, 10, 120, 40) << false;
        QTest::newRow("an ampersand") << QStringLiteral("Start && Stop") << int(Qt::AlignCenter) << song
                                      << QRectF(10, 10, 120, 40) << true;
        QTest::newRow("a mnemonic") << QStringLiteral("&Start") << int(Qt::AlignCenter | Qt::TextShowMnemonic)
                                    << song << QRectF(10, 10, 120, 40) << false;
        // drawn as drawText draws them: as spaces
        QTest::newRow("a carriage return and a tab") << QStringLiteral("Run\r1\t2") << int(Qt::AlignCenter) << song
                                                     << QRectF(10, 10, 120, 40) << true;
        QTest::newRow("a tab on the right") << QStringLiteral("\t7.5\t") << int(Qt::AlignRight | Qt::AlignVCenter)
                                            << kerned << QRectF(10, 10, 120, 40) << true;
        QTest::newRow("two lines on one") << QStringLiteral("Motor\nrunning")
                                          << int(Qt::AlignCenter | Qt::TextSingleLine) << song
                                          << QRectF(10, 10, 120, 60) << true;
        // drawText draws the first of the texts that fits
        QTest::newRow("length variants") << QStringLiteral("Motor running") + QChar(0x9C) + QStringLiteral("Run")
                                         << int(Qt::AlignLeft | Qt::AlignVCenter) << song << QRectF(10, 10, 300, 40)
                                         << false;
        QTest::newRow("underlined") << QStringLiteral("Start") << int(Qt::AlignCenter) << underlined
                                    << QRectF(10, 10, 120, 40) << false;
    }

    void keptTextLooksAsDrawnAnew()
    {
        QFETCH(QString, text);
        QFETCH(int, flags);
        QFETCH(QFont, font);
        QFETCH(QRectF, rect);
        QFETCH(bool, kept);
        // a painter shifted by `at`, as the window's painter of a widget
        // placed there
        const auto paint = [&](const QRectF& into, bool laidOut, QPoint at = QPoint()) {
            QImage image(360, 220, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.translate(at);
            painter.setFont(font);
            painter.setPen(Qt::darkBlue);
            if (laidOut)
                LaidOutText::Draw(&painter, into, flags, text);
            else
                painter.drawText(into, flags, text);
            return image;
        };
        {
            QImage scratch(10, 10, QImage::Format_RGB32);
            QPainter painter(&scratch);
            painter.setFont(font);
            QCOMPARE(LaidOutText::Keepable(&painter, flags, text), kept);
        }
        const QImage drawn = paint(rect, false);
        QVERIFY(drawn != paint(QRectF(), false));
        // every row starts with texts of its own: the layouts kept so far
        // are let go as when the program's fonts change
        QVERIFY(QMetaObject::invokeMethod(qApp, "fontDatabaseChanged"));
        const int layouts = LaidOutText::Layouts();
        QCOMPARE(paint(rect, true), drawn);   // first seen: laid out and drawn
        QCOMPARE(paint(rect, true), drawn);   // its glyphs placed
        const QRectF moved = rect.translated(37.25, 51.5);
        QCOMPARE(paint(moved, true), paint(moved, false));
        const QRectF wider(rect.x(), rect.y(), rect.width() + 23.5, rect.height() + 7);
        QCOMPARE(paint(wider, true), paint(wider, false));
        const QPoint widget(41, 57);
        QCOMPARE(paint(rect, true, widget), paint(rect, false, widget));
        // laid out once, whichever rectangle and widget drew it
        QCOMPARE(LaidOutText::Layouts() - layouts, kept ? 1 : 0);
    }

    // A font added to the program may change the font drawText picks for
    // a text: the texts kept are shaped anew from then on.
    void keptTextsFollowTheProgramsFonts()
    {
        QImage image(200, 60, QImage::Format_RGB32);
        QPainter painter(&image);
        const QRectF rect(0, 0, 200, 60);
        const QString text = QStringLiteral("Kept when fonts change");
        const auto draw = [&](const QString& which) { LaidOutText::Draw(&painter, rect, Qt::AlignCenter, which); };
        draw(text);
        draw(text);
        // a text drawn once before the change is laid out anew after it too
        const QString once = QStringLiteral("Seen once before");
        draw(once);
        const int layouts = LaidOutText::Layouts();
        draw(text);
        QCOMPARE(LaidOutText::Layouts(), layouts);
        const int font = QFontDatabase::addApplicationFont(PanelFixtures::Path("../fonts/QNFixture.ttf"));
        QVERIFY(font >= 0);
        draw(text);
        draw(text);
        draw(once);
        QFontDatabase::removeApplicationFont(font);
        QCOMPARE(LaidOutText::Layouts(), layouts + 2);
    }

    // A plain cell drawn from the pixels kept for its shape looks pixel for
    // pixel as drawRect draws it: at any fraction of a pixel, in any size, on
    // a painter that stands where a widget does on its window, with a fill
    // or without; what it leaves to drawRect is drawn by drawRect. A shape
    // is found once, wherever it is drawn again.
    void keptCellLooksAsDrawnAnew_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QColor>("frame");
        QTest::addColumn<QBrush>("fill");
        QTest::addColumn<bool>("antialiased");
        QTest::addColumn<bool>("kept");
        const QBrush grey(QColor(192, 192, 192));
        QTest::newRow("whole pixels") << QRectF(3, 4, 40, 20) << QColor(Qt::black) << grey << false << true;
        QTest::newRow("thirds of a step") << QRectF(26.3333333, 0, 26.2333333, 39) << QColor(Qt::darkBlue) << grey
                                          << false << true;
        QTest::newRow("fractions everywhere") << QRectF(10.7, 5.45, 23.61, 30.9) << QColor(Qt::red)
                                              << QBrush(Qt::yellow) << false << true;
        QTest::newRow("half pixels") << QRectF(2.5, 7.5, 11.5, 6.5) << QColor(Qt::black) << grey << false << true;
        QTest::newRow("thinner than a pixel") << QRectF(8.2, 3.6, 0.4, 0.7) << QColor(Qt::black) << grey << false
                                              << true;
        QTest::newRow("one pixel wide") << QRectF(7.75, 3.2, 1, 12.5) << QColor(Qt::black) << grey << false << true;
        QTest::newRow("no fill") << QRectF(4.4, 6.6, 30.3, 12.2) << QColor(Qt::darkGreen) << QBrush() << false
                                 << true;
        QTest::newRow("half transparent frame") << QRectF(4.4, 6.6, 30.3, 12.2) << QColor(0, 0, 255, 128) << grey
                                                << false << false;
        QTest::newRow("half transparent fill") << QRectF(4.4, 6.6, 30.3, 12.2) << QColor(Qt::black)
                                               << QBrush(QColor(0, 200, 0, 100)) << false << false;
        QTest::newRow("pattern") << QRectF(4.4, 6.6, 30.3, 12.2) << QColor(Qt::black)
                                 << QBrush(Qt::red, Qt::Dense4Pattern) << false << false;
        QLinearGradient gradient(0, 0, 40, 0);
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, Qt::blue);
        QTest::newRow("gradient") << QRectF(4.4, 6.6, 30.3, 12.2) << QColor(Qt::black) << QBrush(gradient)
                                  << false << false;
        QTest::newRow("antialiased") << QRectF(4.4, 6.6, 30.3, 12.2) << QColor(Qt::black) << grey << true
                                     << false;
    }
    void keptCellLooksAsDrawnAnew()
    {
        QFETCH(QRectF, rect);
        QFETCH(QColor, frame);
        QFETCH(QBrush, fill);
        QFETCH(bool, antialiased);
        QFETCH(bool, kept);
        const QPen pen(QBrush(frame), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        // a painter shifted by `at`, as the window's painter of a widget
        // placed there
        const auto paint = [&](const QRectF& into, bool cell, QPoint at) {
            QImage image(160, 110, QImage::Format_RGB32);
            image.fill(QColor(250, 240, 200));
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, antialiased);
            painter.translate(at);
            if (cell) {
                FramedCell::Draw(&painter, into, frame, fill);
            } else {
                painter.setPen(pen);
                painter.setBrush(fill);
                painter.drawRect(into);
            }
            return image;
        };
        {
            QImage scratch(10, 10, QImage::Format_RGB32);
            QPainter painter(&scratch);
            painter.setRenderHint(QPainter::Antialiasing, antialiased);
            QCOMPARE(FramedCell::Keepable(&painter, rect, frame, fill), kept);
            FramedCell::Draw(&painter, rect, frame, fill);
            // left as drawRect leaves them
            QCOMPARE(painter.pen(), pen);
            QCOMPARE(painter.brush(), fill);
        }
        const int learned = FramedCell::Learned();
        const qreal shifts[] = {0.0, 0.25, 0.5, 0.7, 17.125, 60.0};
        for (const qreal shift : shifts) {
            for (const QPoint at : {QPoint(), QPoint(41, 57), QPoint(-3, 8)}) {
                const QRectF into = rect.translated(shift, shift / 2);
                const QImage drawn = paint(into, false, at);
                QVERIFY(drawn != paint(QRectF(), false, at));
                QCOMPARE(paint(into, true, at), drawn);
            }
        }
        // found once per place within a pixel, not once per widget
        QVERIFY(FramedCell::Learned() - learned <= (kept ? int(std::size(shifts)) : 0));
    }

    // A look whose bytes come again (the same look on another object) is
    // copied from the one read instead of being read again, and shows what
    // a look read anew would: its own display language from its making on;
    // a look that differs in a byte is read anew and shows its own text.
    void recurringLooksAreCopied()
    {
        Languages(2);
        ShowLanguage(0);
        // texts no other test draws, so that no earlier look is found
        Look look = WithText(Filled(Green), QStringLiteral("KpA"));
        look.fonts << look.fonts.first();
        look.texts << QStringLiteral("KpB");
        look.textMode = 0x10;   // follows the display language
        Look other = look;
        other.texts[0] = QStringLiteral("KpC");
        const auto make = [](const Look& l) { return Face([&](QDataStream& s) { WriteStatic(s, 0, {}, l); }); };
        const int reads = PaintLamp::Reads();
        auto first = make(look);
        QVERIFY(first);
        QCOMPARE(PaintLamp::Reads() - reads, 1);
        const QImage inFirstLanguage = Render(*first);
        ShowLanguage(1);
        auto copy = make(look);
        QVERIFY(copy);
        QCOMPARE(PaintLamp::Reads() - reads, 1);
        QVERIFY(first->Refresh());
        const QImage inSecondLanguage = Render(*first);
        QVERIFY(inSecondLanguage != inFirstLanguage);
        QCOMPARE(Render(*copy), inSecondLanguage);
        ShowLanguage(0);
        auto another = make(other);
        QVERIFY(another);
        QCOMPARE(PaintLamp::Reads() - reads, 2);
        QVERIFY(Render(*another) != inFirstLanguage);
    }

    // Looks kept for copying are found by a part of their bytes: a look
    // that matches a kept one at both ends and differs only between is
    // read anew and shows its own difference.
    void looksDifferingInsideAreReadAnew_data()
    {
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QString>("firstText");
        QTest::newRow("fill") << QColor(Blue) << QColor(Qt::black) << QStringLiteral("Kq");
        QTest::newRow("text colour") << QColor(Green) << QColor(Red) << QStringLiteral("Kq");
        QTest::newRow("first of two texts") << QColor(Green) << QColor(Qt::black) << QStringLiteral("Kr");
    }

    void looksDifferingInsideAreReadAnew()
    {
        QFETCH(QColor, fill);
        QFETCH(QColor, text);
        QFETCH(QString, firstText);
        Languages(2);
        ShowLanguage(0);
        // the second language's text is long enough to fill the end of the
        // bytes on its own
        const QString tail = QStringLiteral("KeptLookTail").repeated(8);
        Look look = WithText(Filled(Green), QStringLiteral("Kq"));
        look.fonts << look.fonts.first();
        look.texts << tail;
        Look other = look;
        other.fill = QBrush(fill);
        other.text = text;
        other.texts[0] = firstText;
        const auto make = [](const Look& l) { return Face([&](QDataStream& s) { WriteStatic(s, 0, {}, l); }); };
        auto first = make(look);
        QVERIFY(first);
        const int reads = PaintLamp::Reads();
        auto again = make(look);
        QVERIFY(again);
        QCOMPARE(PaintLamp::Reads(), reads);
        auto differing = make(other);
        QVERIFY(differing);
        QCOMPARE(PaintLamp::Reads() - reads, 1);
        auto plain = make(other);
        QVERIFY(plain);
        QCOMPARE(Render(*differing), Render(*plain));
        QVERIFY(Render(*differing) != Render(*again));
    }

    // Parts kept for copying are looked up by a hash of all their bytes:
    // parts alike at both ends that differ in one byte anywhere (the faces
    // of a row of buttons differ in their registers only) hash apart,
    // instead of sharing one hash and being compared one after another.
    void keptPartsHashByEveryByte_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("at");
        for (int at : {0, 15, 16, 40, 350, 651, 652, 699})
            QTest::addRow("700 bytes, byte %d", at) << 700 << at;
        for (int at : {0, 7, 8, 12})
            QTest::addRow("13 bytes, byte %d", at) << 13 << at;
        QTest::newRow("5 bytes, the last") << 5 << 4;
    }

    void keptPartsHashByEveryByte()
    {
        QFETCH(int, length);
        QFETCH(int, at);
        const QByteArray part(length, 'k');
        QByteArray other = part;
        other[at] = 'K';
        using Kept = KeptDecodings<int>;
        QVERIFY(Kept::HashOf({}, part.constData(), length) != Kept::HashOf({}, other.constData(), length));
        QVERIFY(Kept::HashOf({}, part.constData(), length) != Kept::HashOf("x", part.constData(), length));
    }

    // A kept part is found at every length kept, whichever length was
    // found last, on a device holding its bytes and on one peeked at; a
    // part that differs from every kept one is not found and leaves the
    // stream where it stood.
    void keptPartsAreFoundAtEveryLength_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("screen file") << true;
        QTest::newRow("plain file") << false;
    }

    void keptPartsAreFoundAtEveryLength()
    {
        QFETCH(bool, held);
        const QList<int> lengths{700, 5, 64, 8, 13, 1000, 9};
        // no part begins with another
        const auto part = [](int length, char fill) {
            QByteArray bytes(length, fill);
            bytes[0] = 'P';
            return bytes;
        };
        QByteArray all;
        for (int i = 0; i < lengths.size(); ++i)
            all += part(lengths.at(i), char('a' + i));
        const QByteArray unknown = part(64, 'z');
        all += unknown;
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(all);
        file.close();
        ScreenFile screen(file.fileName());
        QFile plain(file.fileName());
        QIODevice* device = held ? static_cast<QIODevice*>(&screen) : &plain;
        QVERIFY(held ? screen.OpenToRead() : plain.open(QIODevice::ReadOnly));
        QCOMPARE(ScreenFile::HeldBytes(device) != nullptr, held);
        QDataStream stream(device);
        KeptDecodings<int> kept(64, 2048);
        for (int length : lengths) {
            const qint64 start = kept.Start(stream);
            QCOMPARE(stream.skipRawData(length), length);
            kept.Keep(stream, start, length);
        }
        // in another order than kept, so that each is tried after others
        for (int round = 0; round < 2; ++round) {
            for (int i = lengths.size() - 1; i >= 0; i -= 1 + round) {
                const int length = lengths.at(i);
                qint64 at = 0;
                for (int j = 0; j < i; ++j)
                    at += lengths.at(j);
                QVERIFY(device->seek(at));
                int value = -1;
                QVERIFY2(kept.CopyKept(stream, value), qPrintable(QString::number(length)));
                QCOMPARE(value, length);
                QCOMPARE(device->pos(), at + length);
            }
        }
        const qint64 end = all.size() - unknown.size();
        QVERIFY(device->seek(end));
        int value = -1;
        QVERIFY(!kept.CopyKept(stream, value));
        QCOMPARE(value, -1);
        QCOMPARE(device->pos(), end);
    }

    // Fonts read through the fonts kept are the fonts Qt reads from the
    // same bytes, also where one was read before, another of the same
    // length differs from it, the stream runs out in the middle of one or
    // cannot be looked at again; the stream stands where Qt's stands.
    void keptFontsAreTheFontsQtReads_data()
    {
        QTest::addColumn<QList<QFont>>("fonts");
        QTest::addColumn<int>("byteOrder");
        QTest::addColumn<bool>("sequential");
        const auto font = [](const QString& family, int pointSize, int weight, bool italic) {
            QFont f(family, pointSize, weight, italic);
            return f;
        };
        QFont pixels = font(QStringLiteral("Times New Roman"), 9, QFont::Normal, false);
        pixels.setPixelSize(17);
        pixels.setUnderline(true);
        pixels.setStretch(QFont::Condensed);
        pixels.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        pixels.setWordSpacing(2);
        pixels.setCapitalization(QFont::SmallCaps);
        pixels.setHintingPreference(QFont::PreferNoHinting);
        QFont styled = font(QStringLiteral("Arial"), 12, QFont::Bold, false);
        styled.setStyleName(QStringLiteral("Bold"));
        const QList<QFont> recurring{font(QStringLiteral("SimSun"), 16, QFont::Normal, false),
                                     font(QString::fromUtf8("宋体"), 12, QFont::Normal, false),
                                     font(QStringLiteral("SimSun"), 16, QFont::Normal, false),
                                     pixels,
                                     font(QString::fromUtf8("宋体"), 12, QFont::Normal, false),
                                     pixels};
        // one byte apart, the length kept first
        const QList<QFont> sameLength{font(QStringLiteral("Arial"), 12, QFont::Bold, false),
                                      font(QStringLiteral("Arial"), 12, QFont::Bold, true),
                                      font(QStringLiteral("Arial"), 13, QFont::Bold, false),
                                      font(QStringLiteral("Arial"), 12, QFont::Bold, false), styled};
        for (const int order : {int(QDataStream::BigEndian), int(QDataStream::LittleEndian)}) {
            const char* name = order == QDataStream::BigEndian ? "big-endian" : "little-endian";
            QTest::addRow("recurring, %s", name) << recurring << order << false;
            QTest::addRow("same lengths, %s", name) << sameLength << order << false;
        }
        QTest::newRow("recurring, sequential") << recurring << int(QDataStream::BigEndian) << true;
    }

    void keptFontsAreTheFontsQtReads()
    {
        QFETCH(QList<QFont>, fonts);
        QFETCH(int, byteOrder);
        QFETCH(bool, sequential);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            PanelFormat::Pin(out);
            out.setByteOrder(QDataStream::ByteOrder(byteOrder));
            for (const QFont& f : fonts)
                out << f << qint8(0x5A);
        }
        // A buffer that cannot be looked at again: its bytes read once.
        class Sequential : public QBuffer
        {
        public:
            using QBuffer::QBuffer;
            bool isSequential() const override { return true; }
        };
        // what each way reads of every font, and where the stream stands
        const auto read = [&](const QByteArray& part, bool kept) {
            QByteArray held = part;
            Sequential once(&held);
            QBuffer buffer(&held);
            QIODevice& device = sequential ? static_cast<QIODevice&>(once) : buffer;
            device.open(QIODevice::ReadOnly);
            QDataStream in(&device);
            PanelFormat::Pin(in);
            in.setByteOrder(QDataStream::ByteOrder(byteOrder));
            QStringList seen;
            for (int i = 0; i < fonts.size(); ++i) {
                QFont f;
                qint8 mark = 0;
                if (kept)
                    in >> KeptFonts::Font(f) >> mark;
                else
                    in >> f >> mark;
                // the font as Qt writes it again: every field it reads
                QByteArray again;
                QDataStream out(&again, QIODevice::WriteOnly);
                PanelFormat::Pin(out);
                out << f;
                seen << QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(QString::fromLatin1(again.toHex()))
                            .arg(f.resolve())
                            .arg(int(in.status()))
                            .arg(device.pos())
                            .arg(mark);
            }
            return seen;
        };
        // twice: the second time every font is a kept one
        for (int round = 0; round < 2; ++round)
            QCOMPARE(read(bytes, true), read(bytes, false));
        for (int size = 0; size < bytes.size(); ++size) {
            const QByteArray cut = bytes.left(size);
            QCOMPARE(read(cut, true), read(cut, false));
        }
    }

    // A face whose record was read before is copied from the face as it
    // was read, not from one in use: the copy shows what a face read now
    // shows (the current language and bit), and each goes on alone.
    void recurringFacesAreCopiedAsRead_data()
    {
        QTest::addColumn<QByteArray>("record");
        Look look = WithText(Filled(Green), QStringLiteral("Kc0"));
        look.fonts << look.fonts.first();
        look.texts << QStringLiteral("Kc1");
        look.textMode = 0x10;   // follows the display language
        Look other = WithText(Filled(Red), QStringLiteral("Kd0"));
        other.fonts << other.fonts.first();
        other.texts << QStringLiteral("Kd1");
        other.textMode = 0x10;
        QTest::newRow("static") << Bytes([&](QDataStream& s) { WriteStatic(s, 1, {}, look); });
        QTest::newRow("bit") << Bytes([&](QDataStream& s) { WriteBitFace(s, 1, LampBit, {}, {}, other, look); });
        QTest::newRow("picture") << Bytes([&](QDataStream& s) { WritePicture(s, 1, {}, look); });
        QTest::newRow("follow states") << Bytes([&](QDataStream& s) { WriteFollowStates(s, 1, {look, other}); });
        States states;
        states.states = {State{{}, 0, 0, look}, State{{}, 0, 0, other}};
        QTest::newRow("states") << Bytes([&](QDataStream& s) { WriteStates(s, states); });
        Number number;
        number.look = look;
        number.limits = true;
        number.upper = 10;
        QTest::newRow("number") << Bytes([&](QDataStream& s) { WriteNumber(s, number); });
        QList<Day> days;
        for (int i = 0; i < 7; ++i)
            days << Day{{}, QStringList{QStringLiteral("Kw%1").arg(i), QStringLiteral("Kx%1").arg(i)}, i % 2 ? other : look};
        QTest::newRow("weekday") << Bytes([&](QDataStream& s) { WriteWeek(s, 1, days); });
    }

    void recurringFacesAreCopiedAsRead()
    {
        QFETCH(QByteArray, record);
        Languages(2);
        ShowLanguage(0);
        SetBit(LampBit, false);
        const auto make = [&record] { return Face([&](QDataStream& s) { s.writeRawData(record.constData(), record.size()); }); };
        // a face that changes its look takes the look's language at the
        // refresh after
        const auto settle = [](BaseLampFnc& face) {
            face.Refresh();
            face.Refresh();
        };
        auto first = make();
        QVERIFY(first);
        settle(*first);
        const QImage firstAsRead = Render(*first);
        ShowLanguage(1);
        SetBit(LampBit, true);
        settle(*first);
        const QImage firstNow = Render(*first);
        const int reads = LampFncFactory::Reads();
        auto copy = make();
        QVERIFY(copy);
        QCOMPARE(LampFncFactory::Reads(), reads);
        settle(*copy);
        QCOMPARE(Render(*copy), firstNow);
        // the copy's refresh leaves the first as it was, and the other way
        ShowLanguage(0);
        SetBit(LampBit, false);
        settle(*copy);
        QCOMPARE(Render(*copy), firstAsRead);
        QCOMPARE(Render(*first), firstNow);
        settle(*first);
        QCOMPARE(Render(*first), firstAsRead);
        SetBit(LampBit, false);
    }

    // A look whose picture lies outside the runtime's folders is reported
    // once, when it is first drawn: a look read and never shown (the other
    // state of a bit lamp) says nothing, nor does a copy of a face read
    // before, and a second paint says nothing more.
    void pictureOutsideTheFoldersIsReportedWhenDrawn_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("look of the state shown") << true;
        QTest::newRow("look of the state not shown") << false;
    }

    void pictureOutsideTheFoldersIsReportedWhenDrawn()
    {
        QFETCH(bool, shown);
        // a name of this row alone: a line is reported once in the run
        const QString name = shown ? QStringLiteral("outShown.png") : QStringLiteral("outHidden.png");
        Look outside = Filled(Red);
        outside.path = QStringLiteral("./RunTime/CustomPiclib/../../../") + name;
        const QByteArray record =
            Bytes([&](QDataStream& s) { WriteBitFace(s, 1, LampBit, {}, {}, outside, Filled(Green)); });
        static QStringList reported;
        reported.clear();
        const QtMessageHandler before =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
                if (text.contains(QLatin1String("leaves the runtime's folders")))
                    reported << text;
            });
        const int reads = LampFncFactory::Reads();
        std::unique_ptr<BaseLampFnc> faces[] = {Build(record).face, Build(record).face};
        const int read = reported.size();
        SetBit(LampBit, shown);
        for (auto& face : faces) {
            if (!face)
                continue;
            face->Refresh();
            Render(*face);
            Render(*face);
        }
        qInstallMessageHandler(before);
        SetBit(LampBit, false);
        QVERIFY(faces[0] && faces[1]);
        // the second face is a copy of the first
        QCOMPARE(LampFncFactory::Reads() - reads, 1);
        QCOMPARE(read, 0);
        QCOMPARE(reported.size(), shown ? 1 : 0);
    }

    void picturesOfOneNameShareTheirCacheEntry()
    {
        PutPicture("CustomPiclib", "same.png", Png(Red));
        PutPicture("ExtPiclib", "same.png", Png(Blue));
        QImage shown[2];
        int i = 0;
        for (const char* folder : {"CustomPiclib", "ExtPiclib"}) {
            Look look;
            look.path = QStringLiteral("./RunTime/%1/same.png").arg(QLatin1String(folder));
            auto face = Face([&](QDataStream& s) { WritePicture(s, 1, {}, look); });
            QVERIFY(face);
            shown[i++] = Render(*face);
        }
        QCOMPARE(shown[0].pixelColor(50, 30), Red);
        QCOMPARE(shown[1].pixelColor(50, 30), Red);
    }

    // ---- static, bit and picture faces in their phases ----

    void staticFaceBlinks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("onBack");    // in the off phase: the look's fill shows
        QTest::addColumn<bool>("onBlink");   // the blink colour shows
        QTest::addColumn<bool>("onText");    // the text shows
        QTest::newRow("steady") << 0 << true << false << true;
        QTest::newRow("text blinks") << 1 << true << false << false;
        QTest::newRow("whole face blinks") << 2 << false << false << false;
        QTest::newRow("background alternates") << 3 << false << true << true;
    }

    void staticFaceBlinks()
    {
        QFETCH(int, mode);
        QFETCH(bool, onBack);
        QFETCH(bool, onBlink);
        QFETCH(bool, onText);
        Blink blink;
        blink.mode = qint8(mode);
        auto face = Face([&](QDataStream& s) { WriteStatic(s, 1, blink, WithText(Filled(Green))); });
        QVERIFY(face);
        QCOMPARE(face->Refresh(), mode != 0);   // the blink becomes active
        QImage image = Render(*face);
        QVERIFY(Count(image, Green) > 0);
        QVERIFY(Count(image, Black) > 0);

        TurnPhase();
        QCOMPARE(face->Refresh(), mode != 0);
        QVERIFY(!face->Refresh());
        image = Render(*face);
        QCOMPARE(Count(image, Green) > 0, onBack);
        QCOMPARE(Count(image, Magenta) > 0, onBlink);
        QCOMPARE(Count(image, Black) > 0, onText);
        if (mode == 2)
            QVERIFY(Blank(image));

        TurnPhase();
        QCOMPARE(face->Refresh(), mode != 0);
        image = Render(*face);
        QVERIFY(Count(image, Green) > 0);
        QVERIFY(Count(image, Black) > 0);
    }

    // A static or picture face whose background covers its rectangle names
    // its picture in each blink phase in which it does: copies of one look
    // then draw that picture once and copy it, on a painter that stands
    // where a widget does on its window, pixel for pixel as each paints
    // itself. A face that lets what lies under it through paints itself.
    void aCoveringStaticOrPictureFaceShowsOnePicture_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("namedOn");    // it names its picture in the on phase
        QTest::addColumn<bool>("namedOff");   // and in the off phase
        QTest::newRow("static, filled") << 0 << 1 << 0 << true << true << true;
        QTest::newRow("static, framed, background alternates") << 0 << 0 << 3 << true << true << true;
        QTest::newRow("static, text blinks") << 0 << 13 << 1 << true << true << true;
        QTest::newRow("static, whole face blinks") << 0 << 1 << 2 << true << true << false;
        QTest::newRow("static, rounded") << 0 << 3 << 0 << true << false << false;
        QTest::newRow("static, no fill") << 0 << 1 << 0 << false << false << false;
        QTest::newRow("picture, filled") << 16 << 1 << 2 << true << true << false;
        QTest::newRow("picture, ellipse") << 16 << 19 << 0 << true << false << false;
    }

    void aCoveringStaticOrPictureFaceShowsOnePicture()
    {
        QFETCH(int, code);
        QFETCH(int, shape);
        QFETCH(int, mode);
        QFETCH(bool, filled);
        QFETCH(bool, namedOn);
        QFETCH(bool, namedOff);
        Blink blink;
        blink.mode = qint8(mode);
        const auto make = [&] { return StaticOrPicture(code, shape, blink, filled); };
        auto first = make();
        auto second = make();
        QVERIFY(first && second);
        const auto paint = [](BaseLampFnc& face, bool picture, QPoint at) {
            QImage image(200, 120, QImage::Format_RGB32);
            image.fill(White);
            QPainter painter(&image);
            painter.translate(at);
            const QRectF rect(0, 0, 90, 40);
            if (picture)
                FacePicture::Draw(&painter, rect, face);
            else
                face.Draw(&painter, rect);
            return image;
        };
        QByteArray before;
        for (const bool named : {namedOn, namedOff}) {
            first->Refresh();
            second->Refresh();
            QByteArray name;
            QCOMPARE(first->PictureName(name), named);
            // every one names its picture, opaque or not: a steady face
            // shows in the off phase what it showed before
            QByteArray any;
            bool opaque = false;
            QVERIFY(first->NamePicture(any, opaque));
            QCOMPARE(opaque, named);
            const bool kept = any == before;
            before = any;
            const int renders = FacePicture::Renders();
            const QPoint at(13, 21);
            const QImage drawn = paint(*first, false, at);
            // shown once it paints itself, from the second showing on its
            // picture is kept and copied
            QCOMPARE(paint(*first, true, at), drawn);
            QCOMPARE(paint(*second, true, at), drawn);
            QCOMPARE(paint(*second, true, QPoint(50, 70)), paint(*second, false, QPoint(50, 70)));
            QCOMPARE(paint(*first, true, at), drawn);
            QCOMPARE(FacePicture::Renders() - renders, kept ? 0 : 1);
            TurnPhase();
        }
    }

    // A face that lets what lies under it through keeps its picture where
    // one colour lies under it: drawn over that colour once for its copies,
    // it shows what each paints over it, and over another colour its own.
    // Where a widget under the owner reaches into its place, or the screen
    // is not one colour there, the face paints itself; a widget over it
    // changes nothing.
    void aFaceOverOneColourShowsOnePicture_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("filled");
        QTest::newRow("static, rounded") << 0 << 3 << true;
        QTest::newRow("static, ellipse in a frame") << 0 << 4 << true;
        QTest::newRow("static, text alone") << 0 << 1 << false;
        QTest::newRow("picture, ellipse") << 16 << 19 << true;
    }

    void aFaceOverOneColourShowsOnePicture()
    {
        QFETCH(int, code);
        QFETCH(int, shape);
        QFETCH(bool, filled);
        const auto make = [&] { return StaticOrPicture(code, shape, Blink(), filled); };
        auto first = make();
        auto second = make();
        QVERIFY(first && second);
        first->Refresh();
        second->Refresh();
        QByteArray name;
        QVERIFY(!first->PictureName(name));
        OneColourScreen screen(QColor(30, 60, 200), QRect(13, 21, 90, 40));
        screen.show();
        const int renders = FacePicture::Renders();
        const QImage drawn = screen.Paint(*first, false);
        // the colour shows through the face's rectangle
        QVERIFY(Count(drawn, screen.colour) > screen.width() * screen.height() - 90 * 40);
        QCOMPARE(screen.Paint(*first, true), drawn);
        QCOMPARE(FacePicture::Renders() - renders, 0);
        QCOMPARE(screen.Paint(*second, true), drawn);
        QCOMPARE(screen.Paint(*first, true), drawn);
        QCOMPARE(FacePicture::Renders() - renders, 1);
        // the owner painted by itself has nothing of the screen under it
        QCOMPARE(screen.PaintAlone(*second, true), screen.PaintAlone(*second, false));
        QCOMPARE(FacePicture::Renders() - renders, 1);

        screen.colour = QColor(250, 200, 0);
        const QImage yellow = screen.Paint(*first, false);
        QCOMPARE(screen.Paint(*first, true), yellow);
        QCOMPARE(screen.Paint(*second, true), yellow);
        QCOMPARE(FacePicture::Renders() - renders, 2);

        auto* under = new QWidget(&screen);
        under->setGeometry(0, 0, 20, 30);
        under->lower();
        under->show();
        const QImage covered = screen.Paint(*second, false);
        QVERIFY(covered != yellow);
        QCOMPARE(screen.Paint(*second, true), covered);
        QCOMPARE(screen.Paint(*first, true), covered);
        QCOMPARE(screen.Paint(*second, true), covered);
        under->hide();
        auto* over = new QWidget(&screen);
        over->setGeometry(0, 0, 20, 30);
        over->show();
        const int shown = FacePicture::Renders();
        QCOMPARE(screen.Paint(*second, true), yellow);
        QCOMPARE(FacePicture::Renders(), shown);

        screen.plain = false;
        QCOMPARE(screen.Paint(*first, true), yellow);
        QCOMPARE(screen.Paint(*second, true), yellow);
        QCOMPARE(screen.Paint(*first, true), yellow);
    }

    // A face that lets what lies under it through, over one colour and the
    // pictures objects under it put down as they are (static shapes under
    // a button), keeps one picture of them all, each copy showing what the
    // face paints itself there: the same picture at the same place keeps
    // it, another picture or another place makes another, and an object
    // under it that paints anything else makes the face paint itself.
    void aFaceOverStaticPicturesShowsOnePicture_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("filled");
        QTest::newRow("static, rounded") << 0 << 3 << true;
        QTest::newRow("static, text alone") << 0 << 1 << false;
        QTest::newRow("picture, ellipse") << 16 << 19 << true;
    }

    void aFaceOverStaticPicturesShowsOnePicture()
    {
        QFETCH(int, code);
        QFETCH(int, shape);
        QFETCH(bool, filled);
        struct Pictured : QWidget, PicturedObject
        {
            using QWidget::QWidget;
            QPixmap picture;
            QPixmap ShownPicture() const override { return picture; }
        };
        // soft edges of a see-through colour and a hard opaque corner
        const auto drawing = [](QColor colour, qreal at) {
            QPixmap picture(60, 50);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(colour);
            painter.setPen(QPen(Qt::darkGreen, 2.5));
            painter.drawEllipse(QRectF(at, 4.5, 40.3, 37.7));
            painter.fillRect(QRect(50, 40, 10, 10), Qt::red);
            return picture;
        };
        const auto make = [&] { return StaticOrPicture(code, shape, Blink(), filled); };
        auto first = make();
        auto second = make();
        QVERIFY(first && second);
        first->Refresh();
        second->Refresh();
        // a colour of this test alone: no other has kept these faces over it
        OneColourScreen screen(QColor(40, 70, 190), QRect(13, 21, 90, 40));
        auto* under = new Pictured(&screen);
        under->setGeometry(0, 0, 60, 50);
        under->picture = drawing(QColor(250, 200, 0, 140), 6.2);
        under->lower();
        screen.show();
        const int renders = FacePicture::Renders();
        const auto keeps = [&](int rendered) {
            const QImage drawn = screen.Paint(*first, false);
            for (BaseLampFnc* face : {first.get(), second.get(), first.get(), second.get()}) {
                if (screen.Paint(*face, true) != drawn)
                    return false;
            }
            return FacePicture::Renders() - renders == rendered;
        };
        QVERIFY(keeps(1));
        QVERIFY(keeps(1));
        under->picture = drawing(QColor(0, 200, 100, 90), 3.7);
        QVERIFY(keeps(2));
        under->move(7, 5);
        QVERIFY(keeps(3));
        under->picture = QPixmap();
        QVERIFY(keeps(3));
        under->hide();
        QVERIFY(keeps(4));
    }

    // A lamp whose face is kept as a picture without an alpha channel puts
    // it straight into the window's image once the page of one colour has
    // filled its part there: the window then shows what painting the lamp
    // through a painter shows (a picture of the window taken apart), within
    // the part of the lamp that shows (across the page's edge it is cut off
    // there), and a picture kept over one page's colour is not put on a
    // page of another. So after it shows its other language or its other
    // value, or is partly covered by a widget: every row of its frame and
    // text lands as drawn.
    // A lamp that lets the page show through, on the page's edges, shows
    // what its face draws over the page's fill and outline there, drawn at
    // its first showing and put down from its kept picture after, its other
    // value too.
    // So too on the edges of a pop-up window, over its fill and its black
    // outline.
    void aFaceOnThePagesEdgeShowsWhatItDrawsThere_data()
    {
        QTest::addColumn<bool>("window");
        QTest::addColumn<QRect>("place");
        QTest::newRow("on the right edge") << false << QRect(680, 80, 120, 70);
        QTest::newRow("on the bottom edge") << false << QRect(100, 410, 120, 70);
        QTest::newRow("in the upper left corner") << false << QRect(0, 0, 120, 70);
        QTest::newRow("in the lower right corner") << false << QRect(680, 410, 120, 70);
        QTest::newRow("on the left edge") << false << QRect(0, 200, 120, 70);
        QTest::newRow("on a window's right edge") << true << QRect(280, 80, 120, 70);
        QTest::newRow("on a window's bottom edge") << true << QRect(100, 230, 120, 70);
        QTest::newRow("in a window's upper left corner") << true << QRect(0, 0, 120, 70);
        QTest::newRow("in a window's lower right corner") << true << QRect(280, 230, 120, 70);
        QTest::newRow("on a window's top edge") << true << QRect(150, 0, 120, 70);
    }

    void aFaceOnThePagesEdgeShowsWhatItDrawsThere()
    {
        QFETCH(bool, window);
        QFETCH(QRect, place);
        Languages(1);
        ShowLanguage(0);
        SetBit(LampBit, false);
        QWidget host;
        host.resize(900, 560);
        // colours of this test alone: no other has kept its faces over them
        const QByteArray header = Bytes([](QDataStream& s) { s << true << QBrush(QColor(30, 110, 60)); });
        QDataStream headerStream(header);
        PanelFormat::Pin(headerStream);
        Frame frame(headerStream, &host);
        QWidget* screen = &frame;
        if (window) {
            const QByteArray windowHeader = Bytes([](QDataStream& s) {
                s << QRect(0, 0, 400, 300) << QBrush(QColor(150, 60, 20)) << false << false << false << qint32(230)
                  << qint32(110);
            });
            QDataStream windowStream(windowHeader);
            PanelFormat::Pin(windowStream);
            screen = new Dialog(1, windowStream, &frame);
            QCOMPARE(screen->geometry(), QRect(230, 110, 400, 300));
        }
        Look on = WithText(Filled(QColor(210, 40, 90)), "ON");
        Look off = WithText(Filled(QColor(20, 90, 200)), "OFF");
        const QByteArray record = Bytes([&](QDataStream& s) {
            s << place << qint8(0);
            WriteBitFace(s, 3, LampBit, {}, {}, on, off);
        });
        QDataStream stream(record);
        PanelFormat::Pin(stream);
        auto* lamp = new Lamp(stream, screen);
        QVERIFY(lamp->HasFace());
        lamp->slotTimeUpdate();
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // the page's own pixels there, and the face drawn straight over them
        const auto drawn = [&] {
            QImage image(place.size(), QImage::Format_RGB32);
            image.fill(Qt::black);
            screen->render(&image, QPoint(), QRegion(place), QWidget::RenderFlags());
            QPainter painter(&image);
            painter.setFont(lamp->font());
            painter.setPen(lamp->palette().color(lamp->foregroundRole()));
            lamp->Face()->Draw(&painter, QRectF(0, 0, place.width(), place.height()));
            return image;
        };
        const auto shows = [&](int times) {
            for (int i = 0; i < times; ++i) {
                screen->update();
                QApplication::processEvents();
            }
            const QImage window = host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            return window.copy(place.translated(screen->mapTo(&host, QPoint()))) == drawn();
        };
        const int putDown = FacePicture::PutDown();
        QVERIFY(shows(1));
        QVERIFY(shows(1));
        QVERIFY(shows(2));
        QVERIFY(FacePicture::PutDown() > putDown);
        SetBit(LampBit, true);
        lamp->slotTimeUpdate();
        QVERIFY(shows(1));
        QVERIFY(shows(2));
        SetBit(LampBit, false);
    }

    // The parts of page and window edges kept for the faces on them are one
    // store, bounded as a whole: parts of the page that fill it push out a
    // window's part kept before them.
    void pageAndWindowEdgePartsShareOneBound()
    {
        QWidget host;
        host.resize(900, 560);
        const QByteArray header = Bytes([](QDataStream& s) { s << true << QBrush(QColor(40, 120, 70)); });
        QDataStream headerStream(header);
        PanelFormat::Pin(headerStream);
        Frame frame(headerStream, &host);
        const QByteArray windowHeader = Bytes([](QDataStream& s) {
            s << QRect(0, 0, 700, 400) << QBrush(QColor(160, 70, 30)) << false << false << false << qint32(0)
              << qint32(0);
        });
        QDataStream windowStream(windowHeader);
        PanelFormat::Pin(windowStream);
        auto* window = new Dialog(1, windowStream, &frame);
        QBrush brush;
        QPixmap part;
        const QRect windowPart(0, 0, 700, 400);
        QVERIFY(window->OutlinedWithin(windowPart, brush, part));
        const qint64 kept = part.cacheKey();
        QVERIFY(window->OutlinedWithin(windowPart, brush, part));
        QCOMPARE(part.cacheKey(), kept);
        // three page parts of about 0.38 M pixels each: 1.4 M with the
        // window's, over the bound of 1 M
        const QSize page = frame.size();
        QVERIFY(qint64(page.width()) * page.height() >= 360000);
        for (int narrower = 0; narrower < 3; ++narrower)
            QVERIFY(frame.OutlinedWithin(QRect(QPoint(0, 0), page).adjusted(0, 0, -narrower, 0), brush, part));
        QVERIFY(window->OutlinedWithin(windowPart, brush, part));
        QVERIFY(part.cacheKey() != kept);
    }

    void aKeptFacePutOnTheWindowShowsWhatItPaints_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("change");
        QTest::newRow("opaque, on the page") << 0 << QRect(100, 80, 120, 70) << QString();
        QTest::newRow("opaque, across the page's corner") << 0 << QRect(740, 430, 120, 70) << QString();
        QTest::newRow("rounded, the page under its corners") << 3 << QRect(100, 80, 120, 70) << QString();
        QTest::newRow("rounded, then on a page of another colour") << 3 << QRect(100, 80, 120, 70) << "page";
        QTest::newRow("bevelled, then in the other language") << 8 << QRect(100, 80, 160, 90) << "language";
        QTest::newRow("raised edge, then its bit set") << 13 << QRect(100, 80, 160, 90) << "bit";
        QTest::newRow("sunken edge, then its lower right under a widget") << 14 << QRect(100, 80, 160, 90)
                                                                         << "covered below";
        QTest::newRow("ellipse, then its upper left under a widget") << 4 << QRect(101, 83, 157, 91)
                                                                     << "covered above";
    }

    void aKeptFacePutOnTheWindowShowsWhatItPaints()
    {
        QFETCH(int, shape);
        QFETCH(QRect, place);
        QFETCH(QString, change);
        Languages(2);
        ShowLanguage(0);
        SetBit(LampBit, false);
        QWidget host;
        host.resize(900, 560);
        const auto page = [&host](const QColor& colour) {
            const QByteArray header = Bytes([&colour](QDataStream& s) { s << true << QBrush(colour); });
            QDataStream stream(header);
            PanelFormat::Pin(stream);
            return std::make_unique<Frame>(stream, &host);
        };
        // a text per language that follows the language shown, on each
        // value's look
        const auto look = [](const QColor& fill, const QStringList& texts) {
            Look look = WithText(Filled(fill), texts.first());
            look.fonts = {look.fonts.first(), look.fonts.first()};
            look.texts = texts;
            look.textMode = 0x10;
            return look;
        };
        const QByteArray record = Bytes([&](QDataStream& s) {
            s << place << qint8(0);
            WriteBitFace(s, qint8(shape), LampBit, {}, {}, look(QColor(200, 60, 40), {"ON", "WIJ"}),
                         look(QColor(30, 160, 90), {"MMM", "Ag"}));
        });
        Lamp* lamp = nullptr;
        const auto lampOn = [&record, &lamp](Frame& frame) {
            QDataStream s(record);
            PanelFormat::Pin(s);
            lamp = new Lamp(s, &frame);
            QVERIFY(lamp->HasFace());
        };
        // colours of this test alone: no other has kept its faces over them
        std::unique_ptr<Frame> frame = page(QColor(70, 20, 130));
        lampOn(*frame);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // (a lamp that covers its rectangle is not repainted with its page)
        const auto shows = [&host, &frame, &lamp](int times) {
            for (int i = 0; i < times; ++i) {
                frame->update();
                lamp->update();
                QApplication::processEvents();
            }
            const QImage shown =
                host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage drawn = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
            return shown.size() == drawn.size() && shown == drawn;
        };
        const int putDown = FacePicture::PutDown();
        // drawn at its first showing, kept at its second, put down from then on
        QVERIFY(shows(3));
        QVERIFY(FacePicture::PutDown() > putDown);
        if (change == "page") {
            frame = page(QColor(140, 120, 20));
            lampOn(*frame);
            frame->show();
        } else if (change == "language") {
            ShowLanguage(1);
        } else if (change == "bit") {
            SetBit(LampBit, true);
        } else if (change.startsWith("covered")) {
            // the lamp's part that shows is then cut in rectangles, one of
            // them beginning within its picture
            auto* cover = new QWidget(frame.get());
            cover->setAutoFillBackground(true);
            const QRect half(QPoint(0, 0), place.size() / 2);
            cover->setGeometry(change.endsWith("below") ? half.translated(place.center())
                                                        : half.translated(place.topLeft() - QPoint(10, 10)));
            cover->show();
        }
        if (change.isEmpty())
            return;
        lamp->slotTimeUpdate();
        lamp->slotTimeUpdate();
        const int before = FacePicture::PutDown();
        QVERIFY(shows(1));
        if (change == "page")
            QCOMPARE(FacePicture::PutDown(), before);
        QVERIFY(shows(2));
        QVERIFY(FacePicture::PutDown() > before);
        ShowLanguage(0);
        SetBit(LampBit, false);
    }

    void aFaceOverAnythingKeepsOnlyOpaqueAndUntouchedPixels_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<bool>("keptPicture");
        QTest::newRow("static, rounded frame") << 0 << 2 << true << false << true;
        QTest::newRow("picture, ellipse") << 16 << 19 << true << false << true;
        QTest::newRow("static, rounded, smooth") << 0 << 3 << true << true << false;
        QTest::newRow("static, text alone") << 0 << 1 << false << false << false;
    }

    void aFaceOverAnythingKeepsOnlyOpaqueAndUntouchedPixels()
    {
        QFETCH(int, code);
        QFETCH(int, shape);
        QFETCH(bool, filled);
        QFETCH(bool, smooth);
        QFETCH(bool, keptPicture);
        auto first = StaticOrPicture(code, shape, Blink(), filled);
        auto second = StaticOrPicture(code, shape, Blink(), filled);
        QVERIFY(first && second);
        first->Refresh();
        second->Refresh();
        // stripes of two colours under the face: no one colour
        const auto paint = [&](BaseLampFnc& face, bool picture, int shift) {
            QImage image(200, 120, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            for (int x = shift % 7; x < image.width(); x += 7)
                painter.fillRect(x, 0, 3, image.height(), QColor(200, 40, 90));
            painter.setRenderHint(QPainter::Antialiasing, smooth);
            painter.translate(13, 21);
            // a size of this test alone: no other test kept its picture
            const QRectF rect(0, 0, 83, 37);
            if (picture)
                FacePicture::Draw(&painter, rect, face);
            else
                face.Draw(&painter, rect);
            return image;
        };
        const int renders = FacePicture::Renders();
        const int copied = FacePicture::Copied();
        for (int shift = 0; shift < 4; ++shift) {
            QCOMPARE(paint(*first, true, shift), paint(*first, false, shift));
            QCOMPARE(paint(*second, true, shift), paint(*second, false, shift));
        }
        // the picture is made once, kept or not
        QCOMPARE(FacePicture::Renders() - renders, 1);
        QByteArray name;
        bool opaque = true;
        QVERIFY(first->NamePicture(name, opaque));
        QVERIFY(!opaque);
        QCOMPARE(FacePicture::Copied() > copied, keptPicture);
    }

    void blinkingByBitIsSteadyWhileTheBitIsZero()
    {
        Blink blink;
        blink.mode = 2;
        blink.byBit = true;
        blink.bit = LampBlinkBit;
        auto face = Face([&](QDataStream& s) { WriteStatic(s, 1, blink, Filled(Green)); });
        QVERIFY(face);
        QVERIFY(!face->Refresh());
        TurnPhase();
        QVERIFY(!face->Refresh());   // the phase is not even looked at
        QCOMPARE(Count(Render(*face), Green), 6000);

        SetBit(LampBlinkBit, true);
        QVERIFY(face->Refresh());
        QVERIFY(Blank(Render(*face)));
        SetBit(LampBlinkBit, false);
        QVERIFY(face->Refresh());   // reported although the phase stayed
        QCOMPARE(Count(Render(*face), Green), 6000);
    }

    void bitFaceShowsTheLookOfItsBit_data()
    {
        QTest::addColumn<int>("mode1");
        QTest::addColumn<QColor>("offPhase");   // what value 1 shows in the flicker's off phase
        QTest::newRow("steady") << 0 << Red;
        QTest::newRow("whole face blinks") << 2 << White;
        QTest::newRow("alternates with the look of value 0") << 3 << Green;
        QTest::newRow("background alternates with the blink colour") << 4 << Magenta;
    }

    void bitFaceShowsTheLookOfItsBit()
    {
        QFETCH(int, mode1);
        QFETCH(QColor, offPhase);
        Blink blink1;
        blink1.mode = qint8(mode1);
        auto face = Face([&](QDataStream& s) { WriteBitFace(s, 1, LampBit, blink1, {}, Filled(Red), Filled(Green)); });
        QVERIFY(face);
        QVERIFY(!face->Refresh());
        QCOMPARE(Render(*face).pixelColor(50, 30), Green);

        TurnPhase();   // off phase
        SetBit(LampBit, true);
        QVERIFY(face->Refresh());
        QCOMPARE(Render(*face).pixelColor(50, 30), Red);   // the new value shows steady at once
        face->Refresh();
        face->Refresh();
        QCOMPARE(Render(*face).pixelColor(50, 30), offPhase);
        TurnPhase();
        QCOMPARE(face->Refresh(), mode1 != 0);
        QCOMPARE(Render(*face).pixelColor(50, 30), Red);

        SetBit(LampBit, false);
        QVERIFY(face->Refresh());
        QCOMPARE(Render(*face).pixelColor(50, 30), Green);
    }

    // A screen refreshes an object again only for what one of its refreshes
    // read. The refresh in which a bit face takes the other value therefore
    // reads what that value's blink looks at, its blink bit and the phase:
    // a lamp that came on steady would otherwise never start blinking when
    // its blink bit (a word of its own) came set later, nor blink with the
    // phase.
    void theNewValuesBlinkIsFollowedFromTheRefreshThatShowsIt_data()
    {
        QTest::addColumn<bool>("blinkBitFirst");
        QTest::newRow("blink bit set after the value came") << false;
        QTest::newRow("blink bit set before") << true;
    }

    void theNewValuesBlinkIsFollowedFromTheRefreshThatShowsIt()
    {
        QFETCH(bool, blinkBitFirst);
        SetBit(LampBit, false);
        SetBit(LampBlinkBit, blinkBitFirst);
        Blink blink1;
        blink1.mode = 4;
        blink1.byBit = true;
        blink1.bit = LampBlinkBit;
        auto face = Face([&](QDataStream& s) { WriteBitFace(s, 1, LampBit, blink1, {}, Filled(Red), Filled(Green)); });
        QVERIFY(face);
        ScreenReads::Record record;
        const auto refresh = [&] {
            ScreenReads::Watch watch(&record);
            return face->Refresh();
        };
        refresh();
        QCOMPARE(Render(*face).pixelColor(50, 30), Green);

        SetBit(LampBit, true);
        QVERIFY(refresh());
        // steady at once
        QCOMPARE(Render(*face).pixelColor(50, 30), Red);
        // the phase only once the blink bit lets it blink
        QCOMPARE(record.Touches(ScreenReads::Blink), blinkBitFirst);
        ChangedRegisters::Take();
        ChangedRegisters::NoteWord(ChangedRegisters::Local, LampBlinkBit.word);
        ChangedRegisters::Take();
        QVERIFY(record.Touches(ScreenReads::Registers));
        ChangedRegisters::Take();

        // what the screen then refreshes it for blinks it, from its next
        // refresh on once its blink bit came
        SetBit(LampBlinkBit, true);
        if (g_PublicFnc.GetFlick())
            TurnPhase();
        QVERIFY(refresh());
        refresh();
        QCOMPARE(Render(*face).pixelColor(50, 30), Magenta);
        TurnPhase();
        QVERIFY(refresh());
        QCOMPARE(Render(*face).pixelColor(50, 30), Red);
        SetBit(LampBit, false);
        SetBit(LampBlinkBit, false);
    }

    // A value whose look alternates with the other value's draws that look
    // in the language shown, though the other value never came: it looks
    // as a face read in that language does.
    void theAlternatingBitFaceDrawsTheOtherLookInTheLanguageShown()
    {
        Languages(2);
        ShowLanguage(0);
        SetBit(LampBit, false);
        // texts of this test alone: no other test kept their pictures
        const auto look = [](const QColor& colour, const QString& first, const QString& second) {
            Look made = WithText(Filled(colour), first);
            made.fonts << made.fonts.first();
            made.texts << second;
            made.textMode = 0x10;   // follows the display language
            return made;
        };
        Blink alternates;
        alternates.mode = 3;
        const auto make = [&] {
            return Face([&](QDataStream& s) {
                WriteBitFace(s, 1, LampBit, {}, alternates, look(Red, "Kq0", "Kq1"), look(Green, "Kr0", "Kr1"));
            });
        };
        auto face = make();
        QVERIFY(face);
        face->Refresh();
        ShowLanguage(1);
        face->Refresh();
        // the phase in which the other value's look is drawn
        if (g_PublicFnc.GetFlick())
            TurnPhase();
        face->Refresh();
        QCOMPARE(Render(*face).pixelColor(5, 5), Red);

        auto read = make();
        QVERIFY(read);
        // the blink starts at its second refresh
        read->Refresh();
        read->Refresh();
        QCOMPARE(Render(*face), Render(*read));
        ShowLanguage(0);
        SetBit(LampBit, false);
    }

    void pictureFaceHidesInTheOffPhase_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("changeEachTick");
        QTest::newRow("steady") << 0 << true << false;
        QTest::newRow("mode 1 blinks as a whole") << 1 << false << true;
        QTest::newRow("mode 2") << 2 << false << false;
    }

    void pictureFaceHidesInTheOffPhase()
    {
        QFETCH(int, mode);
        QFETCH(bool, shown);
        QFETCH(bool, changeEachTick);
        Blink blink;
        blink.mode = qint8(mode);
        auto face = Face([&](QDataStream& s) { WritePicture(s, 1, blink, WithText(Filled(Green))); });
        QVERIFY(face);
        QImage image = Render(*face);
        QCOMPARE(Count(image, Green) > 0, true);
        QCOMPARE(Count(image, Black), 0);   // a picture face draws no text
        TurnPhase();
        QCOMPARE(face->Refresh(), mode != 0);
        QCOMPARE(face->Refresh(), changeEachTick);
        QCOMPARE(Count(Render(*face), Green) > 0, shown);
    }

    // ---- the lamp ----

    void lampFollowsItsConditionAndItsBit()
    {
        const QByteArray list = ShownByBitLampList();
        QWidget page;
        page.resize(800, 480);
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context;
        context.parent = &page;
        QVERIFY(ObjectFactory::ReadList(s, context));
        QVERIFY(s.atEnd());
        const QList<Lamp*> lamps = page.findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 1);
        Lamp* lamp = lamps.first();
        QCOMPARE(lamp->geometry(), QRect(10, 20, 100, 60));
        QVERIFY(lamp->HasFace());
        QVERIFY(lamp->isHidden());

        // hidden: the face is not refreshed
        SetBit(LampBit, true);
        lamp->slotTimeUpdate();
        QVERIFY(lamp->isHidden());
        QCOMPARE(lamp->grab().toImage().pixelColor(50, 30), Green);

        SetBit(LampShowBit, true);
        lamp->slotTimeUpdate();
        QVERIFY(!lamp->isHidden());
        QCOMPARE(lamp->grab().toImage().pixelColor(50, 30), Red);

        SetBit(LampShowBit, false);
        lamp->slotTimeUpdate();
        QVERIFY(lamp->isHidden());
    }

    // A lamp built on a screen not shown yet is shown by the screen's one
    // show, not on its own before it (Qt would polish it and tell it it is
    // shown while the screen is still hidden, and show it again with the
    // screen); on a screen shown already it shows at once. Either way its
    // condition decides whether it is seen.
    void aLampIsShownWithItsScreen_data()
    {
        QTest::addColumn<bool>("holds");
        QTest::addColumn<bool>("screenShownFirst");
        QTest::newRow("shown, screen shown later") << true << false;
        QTest::newRow("hidden, screen shown later") << false << false;
        QTest::newRow("shown, on a screen shown") << true << true;
        QTest::newRow("hidden, on a screen shown") << false << true;
    }

    void aLampIsShownWithItsScreen()
    {
        QFETCH(bool, holds);
        QFETCH(bool, screenShownFirst);
        SetBit(LampShowBit, holds);
        const QByteArray list = ShownByBitLampList();
        // the events a lamp is given as it is shown, counted until the
        // screen shows
        struct Showing : QObject
        {
            int events = 0;
            bool eventFilter(QObject* object, QEvent* event) override
            {
                if (qobject_cast<Lamp*>(object)
                    && (event->type() == QEvent::Polish || event->type() == QEvent::ShowToParent))
                    ++events;
                return false;
            }
        } showing;
        QWidget page;
        page.resize(200, 100);
        if (screenShownFirst) {
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
        }
        qApp->installEventFilter(&showing);
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context;
        context.parent = &page;
        QVERIFY(ObjectFactory::ReadList(s, context));
        qApp->removeEventFilter(&showing);
        const QList<Lamp*> lamps = page.findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 1);
        QCOMPARE(showing.events > 0, screenShownFirst && holds);
        page.show();
        QCOMPARE(lamps.first()->isVisible(), holds);
        QCOMPARE(lamps.first()->isHidden(), !holds);
    }

    // The host skips a lamp's refresh while nothing it shows changed; only
    // a lamp whose face moves with the ticks themselves asks for every one,
    // for as long as it lives.
    void onlyALampWhoseFaceMovesWithTheTicksAsksForEveryTick_data()
    {
        QTest::addColumn<QByteArray>("face");
        QTest::addColumn<bool>("everyTick");
        QTest::newRow("static") << Bytes([](QDataStream& s) { WriteStatic(s, 1, {}, Filled(Red)); }) << false;
        QTest::newRow("date and time")
            << Bytes([](QDataStream& s) { WriteDateTime(s, 1, {}, QStringLiteral("hh:mm:ss"), WithText(Filled(Red))); })
            << false;
        QTest::newRow("states in turn")
            << Bytes([](QDataStream& s) { WriteTimeStates(s, 1, 2, {Filled(Red), Filled(Green)}); }) << true;
    }

    void onlyALampWhoseFaceMovesWithTheTicksAsksForEveryTick()
    {
        QFETCH(QByteArray, face);
        QFETCH(bool, everyTick);
        const QByteArray record = Bytes([&](QDataStream& s) {
            s << QRect(0, 0, 60, 30) << qint8(0);
            s.writeRawData(face.constData(), face.size());
        });
        const int before = RefreshDemand::Holders();
        QWidget page;
        QDataStream s(record);
        PanelFormat::Pin(s);
        auto* lamp = new Lamp(s, &page);
        QVERIFY(lamp->HasFace());
        QCOMPARE(RefreshDemand::Holders() - before, everyTick ? 1 : 0);
        delete lamp;
        QCOMPARE(RefreshDemand::Holders(), before);
    }

    void aPressOnALampReachesTheWidgetBelow()
    {
        QWidget page;
        page.resize(300, 200);
        auto* below = new PressCounter(&page);
        below->setGeometry(0, 0, 300, 200);
        const QByteArray record = Bytes([](QDataStream& s) {
            s << QRect(50, 50, 100, 60) << qint8(0);
            WriteStatic(s, 1, {}, Filled(Red));
        });
        QDataStream s(record);
        PanelFormat::Pin(s);
        auto* lamp = new Lamp(s, &page);
        QVERIFY(s.atEnd());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.childAt(QPoint(80, 70)), below);
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(80, 70));
        QCOMPARE(below->presses, 1);
        QVERIFY(lamp->isVisible());
    }

    void aLampWithAFaceNotBuiltEndsItsList_data()
    {
        QTest::addColumn<QByteArray>("face");
        QTest::addColumn<bool>("listRead");
        QTest::addColumn<int>("lampsBuilt");
        QTest::newRow("flow block, its class taken out")
            << Bytes([](QDataStream& s) { s << qint8(15) << qint32(77) << qint8(0); }) << true << 1;
        QTest::newRow("code 13, damaged") << Bytes([](QDataStream& s) { s << qint8(13) << qint8(0); }) << false << 1;
        QTest::newRow("built face") << Bytes([](QDataStream& s) { WriteStatic(s, 1, {}, Filled(Red)); }) << true << 2;
    }

    void aLampWithAFaceNotBuiltEndsItsList()
    {
        const ClassTakenOut unbuilt(15);
        QFETCH(QByteArray, face);
        QFETCH(bool, listRead);
        QFETCH(int, lampsBuilt);
        const QByteArray list = Bytes([&](QDataStream& s) {
            s << qint8(0xAB) << qint8(0) << QRect(0, 0, 10, 10) << qint8(0);
            s.writeRawData(face.constData(), face.size());
            s << qint8(0xAB) << qint8(0) << QRect(20, 0, 10, 10) << qint8(0);
            WriteStatic(s, 1, {}, Filled(Green));
            s << qint8(PanelFormat::EndMarker);
        });
        QWidget page;
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context;
        context.parent = &page;
        QCOMPARE(ObjectFactory::ReadList(s, context), listRead);
        const QList<Lamp*> lamps = page.findChildren<Lamp*>();
        QCOMPARE(lamps.size(), lampsBuilt);
        QCOMPARE(lamps.first()->HasFace(), lampsBuilt == 2);
        // a lamp without a face is still shown by its condition and paints nothing
        lamps.first()->slotTimeUpdate();
        QVERIFY(!lamps.first()->isHidden());
        const QImage painted = Render(
            [&](QPainter& p, const QRectF&) { lamps.first()->render(&p, QPoint(), QRegion(), {}); }, QSize(10, 10));
        QCOMPARE(Blank(painted), lampsBuilt == 1);
    }
};

QTEST_MAIN(TestFaces)
#include "tst_lampfaces.moc"
