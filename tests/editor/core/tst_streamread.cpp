// The checked readers of Qt values from outside bytes: brushes and colours of
// every kind read back as Qt's own reader reads them, and damaged ones (a
// gradient with a huge stop count, values Qt has no meaning for, pictures
// beyond the limits) stop the stream instead of reaching Qt.
#include "StreamBytes.h"
#include "StreamRead.h"

#include <QBuffer>
#include <QtTest>
#include <cmath>
#include <limits>

namespace {

constexpr quint32 EndMark = 0xC0FFEE;

QLinearGradient Linear()
{
    QLinearGradient gradient(QPointF(1, 2), QPointF(30, 40));
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(0.25, QColor(10, 20, 30, 40));
    gradient.setColorAt(1, Qt::blue);
    gradient.setSpread(QGradient::ReflectSpread);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    return gradient;
}

// A PNG file made of its signature and header chunk only: enough for a
// reader to learn the size.
QByteArray PngHeader(quint32 width, quint32 height)
{
    QByteArray chunk("IHDR");
    QDataStream s(&chunk, QIODevice::Append);
    s << width << height << quint8(8) << quint8(6) << quint8(0) << quint8(0) << quint8(0);
    quint32 crc = 0xFFFFFFFF;
    for (char c : chunk) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QDataStream out(&png, QIODevice::Append);
    out << quint32(13);
    png += chunk;
    QDataStream tail(&png, QIODevice::Append);
    tail << (crc ^ 0xFFFFFFFF);
    return png;
}

// A brush of `style` and a red colour, as Qt's writer starts it.
void WriteHead(QDataStream& s, quint8 style)
{
    s << style << QColor(Qt::red);
}

// The gradient fields of a linear gradient behind its head, with `stops`
// as the stored stop count and the stops given.
void WriteLinearFields(QDataStream& s, quint32 stops, const QList<QPair<double, QColor>>& given,
                       int type = 0, int spread = 0, double startX = 0)
{
    s << qint32(type) << qint32(spread) << qint32(0) << qint32(0) << stops;
    for (const auto& stop : given)
        s << stop.first << stop.second;
    s << QPointF(startX, 0) << QPointF(10, 10);
}

// A value followed by the end mark as Qt's writer writes them, in big- or
// little-endian order.
template<typename T>
QByteArray WrittenWithMark(const T& value, bool littleEndian)
{
    return StreamBytes([&](QDataStream& s) {
        if (littleEndian)
            s.setByteOrder(QDataStream::LittleEndian);
        s << value << EndMark;
    });
}

// What Qt's own reader makes of the bytes.
template<typename T>
T ReadByQt(const QByteArray& bytes)
{
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    T value;
    s >> value;
    return value;
}

} // namespace

class TestStreamRead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every kind of brush reads back as Qt's own reader reads it, and the
    // reading ends where the brush ends.
    void brushesReadAsQtReadsThem_data()
    {
        QTest::addColumn<QBrush>("brush");
        QImage texture(3, 2, QImage::Format_ARGB32);
        texture.fill(QColor(1, 2, 3, 4));
        texture.setPixel(2, 1, qRgba(200, 100, 50, 255));
        QRadialGradient radial(QPointF(5, 6), 7, QPointF(8, 9));
        radial.setColorAt(0.5, Qt::green);
        radial.setInterpolationMode(QGradient::ComponentInterpolation);
        QConicalGradient conical(QPointF(3, 4), 45);
        conical.setColorAt(0, Qt::white);
        conical.setColorAt(1, Qt::black);
        conical.setSpread(QGradient::RepeatSpread);
        QBrush transformed(Qt::darkCyan, Qt::DiagCrossPattern);
        transformed.setTransform(QTransform::fromScale(2, 3).rotate(30));
        QTest::newRow("no brush") << QBrush();
        QTest::newRow("solid") << QBrush(QColor(224, 224, 224), Qt::SolidPattern);
        QTest::newRow("dense 3") << QBrush(Qt::yellow, Qt::Dense3Pattern);
        QTest::newRow("pattern, transformed") << transformed;
        QTest::newRow("linear gradient") << QBrush(Linear());
        QTest::newRow("radial gradient") << QBrush(radial);
        QTest::newRow("conical gradient") << QBrush(conical);
        QTest::newRow("gradient without stops") << QBrush(QLinearGradient(0, 0, 1, 1));
        QTest::newRow("texture") << QBrush(texture);
    }
    void brushesReadAsQtReadsThem()
    {
        QFETCH(QBrush, brush);
        const QByteArray bytes = StreamBytes([&](QDataStream& s) { s << brush << EndMark; });
        const QBrush expected = ReadByQt<QBrush>(bytes);
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        QBrush read(Qt::magenta);
        s >> StreamRead::Checked(read);
        quint32 end = 0;
        s >> end;
        QCOMPARE(s.status(), QDataStream::Ok);
        QCOMPARE(end, EndMark);
        QVERIFY(s.atEnd());
        QCOMPARE(read.style(), expected.style());
        QCOMPARE(read.color(), expected.color());
        QCOMPARE(read.transform(), expected.transform());
        if (expected.gradient())
            QCOMPARE(*read.gradient(), *expected.gradient());
        QCOMPARE(read.textureImage(), expected.textureImage());
    }

    // A brush's transform reads as Qt reads it in either byte order and
    // either precision of its numbers; cut anywhere inside, the brush is
    // left alone and the stream ends where Qt's reader ends it.
    void brushTransformsReadAsQtReadsThem_data()
    {
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<int>("byteOrder");
        QTest::addColumn<int>("precision");
        const QTransform projecting(1.5, -0.25, 0.001, 2e-3, -3.75, -0.002, 640.125, -1e9, 1.0);
        const QList<QPair<const char*, QTransform>> transforms{
            {"identity", QTransform()},
            {"rotated and scaled", QTransform::fromScale(2, 3).rotate(30)},
            {"projecting", projecting},
        };
        for (const auto& transform : transforms) {
            for (const int order : {int(QDataStream::BigEndian), int(QDataStream::LittleEndian)}) {
                for (const int precision : {int(QDataStream::DoublePrecision), int(QDataStream::SinglePrecision)}) {
                    QTest::addRow("%s, %s, %s", transform.first, order == QDataStream::BigEndian ? "big" : "little",
                                  precision == QDataStream::DoublePrecision ? "doubles" : "floats")
                        << transform.second << order << precision;
                }
            }
        }
    }
    void brushTransformsReadAsQtReadsThem()
    {
        QFETCH(QTransform, transform);
        QFETCH(int, byteOrder);
        QFETCH(int, precision);
        const auto pinned = [&](QDataStream& s) {
            PanelFormat::Pin(s);
            s.setByteOrder(QDataStream::ByteOrder(byteOrder));
            s.setFloatingPointPrecision(QDataStream::FloatingPointPrecision(precision));
        };
        QBrush brush(Qt::darkCyan, Qt::DiagCrossPattern);
        brush.setTransform(transform);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            pinned(out);
            out << brush << EndMark;
        }
        // status, place and transform after the brush and the mark, read
        // by Qt's reader or the checked one
        const auto read = [&](const QByteArray& part, bool checked) {
            QDataStream in(part);
            pinned(in);
            QBrush read(Qt::magenta);
            if (checked)
                in >> StreamRead::Checked(read);
            else
                in >> read;
            const qint64 place = in.device()->pos();
            quint32 end = 0;
            in >> end;
            return QVariantList{int(in.status()), place, end, checked || in.status() == QDataStream::Ok
                                    ? QVariant(read.transform()) : QVariant()};
        };
        QCOMPARE(read(bytes, true), read(bytes, false));
        const QBrush untouched(Qt::magenta);
        for (int size = 1 + 2 * 5 + 1; size < bytes.size() - 4; ++size) {
            const QVariantList byChecked = read(bytes.left(size), true);
            const QVariantList byQt = read(bytes.left(size), false);
            QCOMPARE(byChecked.mid(0, 3), byQt.mid(0, 3));
            QCOMPARE(byChecked.at(3).value<QTransform>(), untouched.transform());
        }
    }

    // A damaged brush sets the stream's status and leaves the brush alone;
    // a stop count that would ask for gigabytes never reaches an allocation.
    void damagedBrushes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        using Stops = QList<QPair<double, QColor>>;
        const Stops two{{0, Qt::red}, {1, Qt::blue}};
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("gradient of 0x7FFFFFFF stops") << StreamBytes([&](QDataStream& s) {
            WriteHead(s, Qt::LinearGradientPattern);
            WriteLinearFields(s, 0x7FFFFFFF, two);
        });
        QTest::newRow("one stop more than the bytes hold") << StreamBytes([&](QDataStream& s) {
            WriteHead(s, Qt::LinearGradientPattern);
            s << qint32(0) << qint32(0) << qint32(0) << qint32(0) << quint32(3);
            for (const auto& stop : two)
                s << stop.first << stop.second;
        });
        QTest::newRow("style 20, which Qt has not") << StreamBytes([](QDataStream& s) {
            WriteHead(s, 20);
            s << QTransform();
        });
        QTest::newRow("radial type under a linear style") << StreamBytes([&](QDataStream& s) {
            WriteHead(s, Qt::LinearGradientPattern);
            WriteLinearFields(s, 2, two, 1);
        });
        QTest::newRow("spread 7") << StreamBytes([&](QDataStream& s) {
            WriteHead(s, Qt::LinearGradientPattern);
            WriteLinearFields(s, 2, two, 0, 7);
        });
        QTest::newRow("stop at 1.5") << StreamBytes([&](QDataStream& s) {
            WriteHead(s, Qt::LinearGradientPattern);
            WriteLinearFields(s, 2, Stops{{0, Qt::red}, {1.5, Qt::blue}});
        });
        QTest::newRow("stop at NaN") << StreamBytes([&](QDataStream& s) {
            WriteHead(s, Qt::LinearGradientPattern);
            WriteLinearFields(s, 2, Stops{{nan, Qt::red}, {1, Qt::blue}});
        });
        QTest::newRow("start at infinity") << StreamBytes([&](QDataStream& s) {
            WriteHead(s, Qt::LinearGradientPattern);
            WriteLinearFields(s, 2, two, 0, 0, inf);
        });
        QTest::newRow("texture that is a BMP") << StreamBytes([](QDataStream& s) {
            WriteHead(s, Qt::TexturePattern);
            s << qint32(1);
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QImage(2, 2, QImage::Format_RGB32).save(&buffer, "BMP");
            s.writeRawData(buffer.data().constData(), int(buffer.data().size()));
        });
        QTest::newRow("texture 20000 pixels wide") << StreamBytes([](QDataStream& s) {
            WriteHead(s, Qt::TexturePattern);
            s << qint32(1);
            const QByteArray png = PngHeader(20000, 1);
            s.writeRawData(png.constData(), png.size());
        });
        QTest::newRow("texture of 5000 x 5000") << StreamBytes([](QDataStream& s) {
            WriteHead(s, Qt::TexturePattern);
            s << qint32(1);
            const QByteArray png = PngHeader(5000, 5000);
            s.writeRawData(png.constData(), png.size());
        });
        QTest::newRow("texture cut after its header") << StreamBytes([](QDataStream& s) {
            WriteHead(s, Qt::TexturePattern);
            s << qint32(1);
            const QByteArray png = PngHeader(4, 4);
            s.writeRawData(png.constData(), png.size());
        });
        QTest::newRow("gradient cut in its stops") << StreamBytes([&](QDataStream& s) {
            WriteHead(s, Qt::LinearGradientPattern);
            s << qint32(0) << qint32(0) << qint32(0) << qint32(0) << quint32(2) << 0.0;
        });
    }
    void damagedBrushes()
    {
        QFETCH(QByteArray, bytes);
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        QBrush brush(Qt::magenta, Qt::CrossPattern);
        s >> StreamRead::Checked(brush);
        QVERIFY(s.status() != QDataStream::Ok);
        QCOMPARE(brush, QBrush(Qt::magenta, Qt::CrossPattern));
    }

    // Colours of every model read as Qt reads them, in either byte order,
    // and the stream left just after them; a model byte Qt has no meaning
    // for is damage (Qt would keep it) and is not passed over; a colour cut
    // short ends the stream as Qt's reader does.
    void colours_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("littleEndian");
        QTest::addColumn<int>("status");
        const auto written = [](const QColor& colour, bool little) { return WrittenWithMark(colour, little); };
        const auto fields = [](qint8 model, quint16 pad) {
            return StreamBytes([&](QDataStream& s) {
                s << model << quint16(0xFFFF) << quint16(1) << quint16(0x1234) << quint16(3) << pad << EndMark;
            });
        };
        const QList<QPair<const char*, QColor>> colours{
            {"invalid", QColor()},
            {"rgb", QColor(1, 2, 3, 4)},
            {"rgb of 16 bits", QColor::fromRgba64(0x1234, 0xFEDC, 0x00FF, 0xFF00)},
            {"hsv", QColor::fromHsv(200, 100, 50)},
            {"cmyk", QColor::fromCmyk(1, 2, 3, 4)},
            {"hsl", QColor::fromHsl(300, 20, 10)},
            {"extended rgb", QColor::fromRgbF(1.5, -0.5, 0.25)},
        };
        for (const bool little : {false, true}) {
            for (const auto& colour : colours) {
                QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(QLatin1String(colour.first),
                                                                     little ? QStringLiteral(", little-endian") : QString())))
                    << written(colour.second, little) << little << int(QDataStream::Ok);
            }
        }
        QTest::newRow("rgb with a pad") << fields(qint8(QColor::Rgb), 7) << false << int(QDataStream::Ok);
        QTest::newRow("invalid with fields") << fields(qint8(QColor::Invalid), 0) << false << int(QDataStream::Ok);
        for (qint8 model : {qint8(6), qint8(11), qint8(-1)}) {
            QTest::newRow(qPrintable(QStringLiteral("model %1").arg(model)))
                << fields(model, 0) << false << int(QDataStream::ReadCorruptData);
        }
        const QByteArray whole = written(QColor(1, 2, 3, 4), false);
        for (int length : {0, 1, 10}) {
            QTest::newRow(qPrintable(QStringLiteral("cut after %1 bytes").arg(length)))
                << whole.left(length) << false << int(QDataStream::ReadPastEnd);
        }
        QTest::newRow("damaged model cut short")
            << fields(qint8(9), 0).left(3) << false << int(QDataStream::ReadCorruptData);
    }
    void colours()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, littleEndian);
        QFETCH(int, status);
        QDataStream qt(bytes);
        PanelFormat::Pin(qt);
        if (littleEndian)
            qt.setByteOrder(QDataStream::LittleEndian);
        QColor expected;
        qt >> expected;
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        if (littleEndian)
            s.setByteOrder(QDataStream::LittleEndian);
        QColor read(Qt::magenta);
        s >> StreamRead::Checked(read);
        QCOMPARE(int(s.status()), status);
        if (status == QDataStream::ReadCorruptData) {
            QCOMPARE(s.device()->pos(), qint64(0));
        } else if (status == QDataStream::Ok) {
            QCOMPARE(read, expected);
            // the same model and components as Qt's reader made: written
            // again, both give the same bytes
            const auto written = [](const QColor& colour) {
                QByteArray out;
                QDataStream w(&out, QIODevice::WriteOnly);
                PanelFormat::Pin(w);
                w << colour;
                return out;
            };
            QCOMPARE(written(read), written(expected));
            QCOMPARE(read.rgba64(), expected.rgba64());
            quint32 mark = 0;
            s >> mark;
            QCOMPARE(mark, EndMark);
        }
        if (status != QDataStream::Ok)
            QCOMPARE(read, QColor(Qt::magenta));
    }

    // A colour read after the stream failed is read as Qt would read it
    // (the stream moves on as far) and changes nothing.
    void coloursAfterAFailure()
    {
        const QByteArray bytes = StreamBytes([](QDataStream& s) { s << QColor(1, 2, 3) << EndMark; });
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        s.setStatus(QDataStream::ReadCorruptData);
        QColor read(Qt::magenta);
        s >> StreamRead::Checked(read);
        QCOMPARE(read, QColor(Qt::magenta));
        QCOMPARE(s.status(), QDataStream::ReadCorruptData);
        QCOMPARE(s.device()->pos(), qint64(11));
    }

    // Rectangles read as Qt reads them, in either byte order, whole, cut
    // short or after the stream failed, the stream left where Qt's reader
    // leaves it.
    void rects_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("littleEndian");
        QTest::addColumn<bool>("failedBefore");
        const auto written = [](const QRect& rect, bool little) { return WrittenWithMark(rect, little); };
        const QRect plain(10, 20, 300, 40);
        const QRect far(-70000, 123456, 2, 1 << 20);
        for (const bool little : {false, true}) {
            const char* order = little ? ", little-endian" : "";
            QTest::newRow(qPrintable(QStringLiteral("plain%1").arg(QLatin1String(order))))
                << written(plain, little) << little << false;
            QTest::newRow(qPrintable(QStringLiteral("far%1").arg(QLatin1String(order))))
                << written(far, little) << little << false;
            QTest::newRow(qPrintable(QStringLiteral("empty%1").arg(QLatin1String(order))))
                << written(QRect(), little) << little << false;
        }
        for (int length : {0, 3, 4, 9, 15}) {
            QTest::newRow(qPrintable(QStringLiteral("cut after %1 bytes").arg(length)))
                << written(far, false).left(length) << false << false;
        }
        QTest::newRow("after a failure") << written(far, false) << false << true;
    }
    void rects()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, littleEndian);
        QFETCH(bool, failedBefore);
        const auto stream = [&](QDataStream& s) {
            PanelFormat::Pin(s);
            if (littleEndian)
                s.setByteOrder(QDataStream::LittleEndian);
            if (failedBefore)
                s.setStatus(QDataStream::ReadCorruptData);
        };
        QDataStream qt(bytes);
        stream(qt);
        QRect expected(1, 2, 3, 4);
        qt >> expected;
        QDataStream s(bytes);
        stream(s);
        QRect read(1, 2, 3, 4);
        s >> StreamRead::Checked(read);
        QCOMPARE(read, expected);
        QCOMPARE(s.status(), qt.status());
        QCOMPARE(s.device()->pos(), qt.device()->pos());
    }

    // A null picture is read as one; a picture within the limits reads whole.
    void images_data()
    {
        QTest::addColumn<QImage>("image");
        QImage wide(MaxSide(), 1, QImage::Format_RGB32);
        wide.fill(Qt::red);
        QTest::newRow("null") << QImage();
        QTest::newRow("a side of 16384") << wide;
    }
    void images()
    {
        QFETCH(QImage, image);
        const QByteArray bytes = StreamBytes([&](QDataStream& s) { s << image << EndMark; });
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        QImage read(1, 1, QImage::Format_RGB32);
        s >> StreamRead::Checked(read);
        quint32 end = 0;
        s >> end;
        QCOMPARE(s.status(), QDataStream::Ok);
        QCOMPARE(end, EndMark);
        QCOMPARE(read.isNull(), image.isNull());
        QCOMPARE(read.size(), image.size());
    }

    // Polygons read as Qt writes them; a count beyond the bytes left, or a
    // polygon cut short, is damage and leaves the polygon as it was (Qt's
    // own reader reserves room for the stored count first).
    void polygons_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QPolygonF>("expected");
        const QPolygonF three({QPointF(1.5, 2), QPointF(-3, 4.25), QPointF(800, 600)});
        QTest::newRow("empty") << StreamBytes([](QDataStream& s) { s << QPolygonF() << EndMark; }) << false
                               << QPolygonF();
        QTest::newRow("three points") << StreamBytes([&](QDataStream& s) { s << three << EndMark; }) << false
                                      << three;
        QTest::newRow("0xFFFFFFFF points") << StreamBytes([](QDataStream& s) {
            s << quint32(0xFFFFFFFF) << 1.0 << 2.0 << EndMark;
        }) << true << QPolygonF();
        QTest::newRow("cut in its last point") << StreamBytes([&](QDataStream& s) { s << three; }).chopped(4)
                                               << true << QPolygonF();
    }
    void polygons()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, damaged);
        QFETCH(QPolygonF, expected);
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        const QPolygonF before({QPointF(7, 7)});
        QPolygonF read = before;
        s >> StreamRead::Checked(read);
        QCOMPARE(s.status() != QDataStream::Ok, damaged);
        if (damaged) {
            QCOMPARE(read, before);
            return;
        }
        quint32 end = 0;
        s >> end;
        QCOMPARE(end, EndMark);
        QCOMPARE(read, expected);
    }

    // Pens of every part read back as Qt's own reader reads them; the
    // reading ends where the pen ends.
    void pensReadAsQtReadsThem_data()
    {
        QTest::addColumn<QPen>("pen");
        QPen custom(QBrush(Linear()), 2.5, Qt::CustomDashLine, Qt::RoundCap, Qt::SvgMiterJoin);
        custom.setDashPattern({4, 2, 1, 2});
        custom.setDashOffset(1.5);
        custom.setMiterLimit(3);
        QPen cosmetic(Qt::green, 0, Qt::DashDotLine, Qt::FlatCap, Qt::RoundJoin);
        cosmetic.setCosmetic(true);
        QTest::newRow("default pen") << QPen();
        QTest::newRow("no pen") << QPen(Qt::NoPen);
        QTest::newRow("solid, width 1 set") << QPen(Qt::red, 1);
        QTest::newRow("dashed, cosmetic") << cosmetic;
        QTest::newRow("dash-dot-dot, square cap") << QPen(Qt::blue, 2, Qt::DashDotDotLine, Qt::SquareCap);
        QTest::newRow("custom dashes, gradient") << custom;
    }
    void pensReadAsQtReadsThem()
    {
        QFETCH(QPen, pen);
        const QByteArray bytes = StreamBytes([&](QDataStream& s) { s << pen << EndMark; });
        const QPen expected = ReadByQt<QPen>(bytes);
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        QPen read(Qt::magenta);
        s >> StreamRead::Checked(read);
        quint32 end = 0;
        s >> end;
        QCOMPARE(s.status(), QDataStream::Ok);
        QCOMPARE(end, EndMark);
        QVERIFY(read == expected);
        QCOMPARE(read.widthF(), expected.widthF());
        QCOMPARE(read.dashPattern(), expected.dashPattern());
    }

    // A damaged pen sets the stream's status and leaves the pen alone: a
    // dash count that Qt would reserve room for, numbers that are no
    // numbers, a width no pen of Qt's has, style bits Qt has no meaning
    // for, a damaged brush inside.
    void damagedPens_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // style word, cosmetic, width, brush, miter limit, then the rest
        auto pen = [](quint16 style, double width, quint8 brushStyle, double miter, quint32 dashes,
                      double offset = 0) {
            return StreamBytes([=](QDataStream& s) {
                s << style << false << width;
                WriteHead(s, brushStyle);
                s << QTransform() << miter << dashes;
                for (quint32 i = 0; i < qMin(dashes, StreamRead::MaxPenDashes + 1); ++i)
                    s << 1.0;
                s << offset << false << EndMark;
            });
        };
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("0xFFFFFFFF dashes") << pen(Qt::CustomDashLine, 1, Qt::SolidPattern, 2, 0xFFFFFFFF);
        QTest::newRow("dashes beyond the limit")
            << pen(Qt::CustomDashLine, 1, Qt::SolidPattern, 2, StreamRead::MaxPenDashes + 1);
        QTest::newRow("width not a number") << pen(Qt::SolidLine, nan, Qt::SolidPattern, 2, 0);
        QTest::newRow("dashed, of negative width") << pen(Qt::DashLine, -262144, Qt::SolidPattern, 2, 0);
        QTest::newRow("solid, of negative width") << pen(Qt::SolidLine, -1, Qt::SolidPattern, 2, 0);
        QTest::newRow("dash-dot holding a pattern of its own") << pen(Qt::DashDotLine, 1, Qt::SolidPattern, 2, 2);
        QTest::newRow("infinite miter limit") << pen(Qt::SolidLine, 1, Qt::SolidPattern, inf, 0);
        QTest::newRow("infinite dash offset") << pen(Qt::DashLine, 1, Qt::SolidPattern, 2, 0, -inf);
        QTest::newRow("pen style 7") << pen(7, 1, Qt::SolidPattern, 2, 0);
        QTest::newRow("cap style 0x30") << pen(Qt::SolidLine | 0x30, 1, Qt::SolidPattern, 2, 0);
        QTest::newRow("join style 0x140") << pen(Qt::SolidLine | 0x140, 1, Qt::SolidPattern, 2, 0);
        QTest::newRow("bit above the join") << pen(Qt::SolidLine | 0x200, 1, Qt::SolidPattern, 2, 0);
        QTest::newRow("brush style 25") << pen(Qt::SolidLine, 1, 25, 2, 0);
        QTest::newRow("cut in its dashes") << pen(Qt::CustomDashLine, 1, Qt::SolidPattern, 2, 4).left(60);
    }
    void damagedPens()
    {
        QFETCH(QByteArray, bytes);
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        const QPen before(Qt::magenta, 3);
        QPen read = before;
        s >> StreamRead::Checked(read);
        QVERIFY(s.status() != QDataStream::Ok);
        QVERIFY(read == before);
    }

    // Counted containers read as Qt writes them; a count above the field's
    // limit (outer or inner), a count that the bytes left cannot hold, or
    // an entry cut short, is damage and leaves the container empty. Qt's
    // own reader reserves room for the stored count first.
    void countedLists_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<quint64>("limit");
        QTest::addColumn<quint64>("innerLimit");
        QTest::addColumn<bool>("damaged");
        const QList<QStringList> two{{QStringLiteral("a"), QStringLiteral("bc")}, {QStringLiteral("\u914d")}};
        auto written = [](const QList<QStringList>& lists) {
            return StreamBytes([=](QDataStream& s) { s << lists << EndMark; });
        };
        QTest::newRow("two languages") << written(two) << quint64(6) << quint64(2) << false;
        QTest::newRow("empty") << written({}) << quint64(6) << quint64(2) << false;
        QTest::newRow("lists at their limits") << written(two) << quint64(2) << quint64(2) << false;
        QTest::newRow("more lists than the limit") << written(two) << quint64(1) << quint64(2) << true;
        QTest::newRow("more names than the inner limit") << written(two) << quint64(6) << quint64(1) << true;
        QTest::newRow("0xFFFFFFFF lists") << StreamBytes([](QDataStream& s) {
            s << quint32(0xFFFFFFFF) << QStringList() << EndMark;
        }) << ~quint64(0) << ~quint64(0) << true;
        QTest::newRow("an inner list of 0x40000000") << StreamBytes([](QDataStream& s) {
            s << quint32(1) << quint32(0x40000000) << QString() << EndMark;
        }) << ~quint64(0) << ~quint64(0) << true;
        QTest::newRow("cut in its last name") << written(two).chopped(6) << quint64(6) << quint64(2) << true;
    }
    void countedLists()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(quint64, limit);
        QFETCH(quint64, innerLimit);
        QFETCH(bool, damaged);
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        QList<QStringList> read{{QStringLiteral("before")}};
        s >> StreamRead::Counted(read, limit, innerLimit);
        QCOMPARE(s.status() != QDataStream::Ok, damaged);
        if (damaged) {
            QVERIFY(read.isEmpty());
            return;
        }
        quint32 end = 0;
        s >> end;
        QCOMPARE(end, EndMark);
        QCOMPARE(read, ReadByQt<QList<QStringList>>(bytes));
    }

    // The other containers and entry kinds: as Qt reads them when whole,
    // refused on a count that cannot fit, and entries through a reader of
    // the caller's own (as the programs read variants).
    void countedContainers()
    {
        const QMap<quint8, QString> map{{1, QStringLiteral("one")}, {7, QStringLiteral("seven")}};
        const QHash<QString, qint32> hash{{QStringLiteral("x"), -4}, {QStringLiteral("y"), 9}};
        const QVector<QColor> colours{Qt::red, QColor(1, 2, 3, 4)};
        const QSet<quint16> set{3, 65535};
        const QList<double> numbers{1.5, -2};
        const QByteArray bytes = StreamBytes([&](QDataStream& s) {
            s << map << hash << colours << set << numbers << EndMark;
        });
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        QMap<quint8, QString> readMap;
        QHash<QString, qint32> readHash;
        QVector<QColor> readColours;
        QSet<quint16> readSet;
        QList<double> readNumbers;
        int entriesRead = 0;
        s >> StreamRead::Counted(readMap, 2) >> StreamRead::Counted(readHash, 2)
            >> StreamRead::Counted(readColours, 2) >> StreamRead::Counted(readSet, 2)
            >> StreamRead::Counted(readNumbers, 2, [&](QDataStream& stream, double& value) {
                   stream >> value;
                   ++entriesRead;
               });
        quint32 end = 0;
        s >> end;
        QCOMPARE(s.status(), QDataStream::Ok);
        QCOMPARE(end, EndMark);
        QCOMPARE(readMap, map);
        QCOMPARE(readHash, hash);
        QCOMPARE(readColours, colours);
        QCOMPARE(readSet, set);
        QCOMPARE(readNumbers, numbers);
        QCOMPARE(entriesRead, 2);

        // a map whose count its bytes cannot hold, and one beyond its limit
        for (const QByteArray& damaged :
             {StreamBytes([](QDataStream& out) { out << quint32(0x10000000) << quint8(1) << QString(); }),
              StreamBytes([&](QDataStream& out) { out << map; })}) {
            QDataStream in(damaged);
            PanelFormat::Pin(in);
            QMap<quint8, QString> refused{{9, QStringLiteral("before")}};
            in >> StreamRead::Counted(refused, 1);
            QCOMPARE(in.status(), QDataStream::ReadCorruptData);
            QVERIFY(refused.isEmpty());
        }
    }

private:
    static int MaxSide() { return StreamRead::MaxImageSide; }
};

QTEST_MAIN(TestStreamRead)
#include "tst_streamread.moc"
