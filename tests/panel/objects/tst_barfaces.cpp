// The bar graph face (face code 10): the editor's golden records read to
// their end, the fill ratio and limit state they show for the registers'
// values, the painted bar, no bar before the device's first answer to its
// PLC registers, the two blinks (the whole face while its bit is set, the
// bar alone), and a record whose style is no style.
#include "DataAccess.h"
#include "FaceTesting.h"
#include "ImageAnswers.h"
#include "faces/BaseLampFnc.h"
#include "faces/FaceFill.h"
#include "faces/FacePicture.h"
#include "faces/FixedLayer.h"
#include "faces/LampFncFactory.h"
#include "faces/LampFnc_Histogram.h"
#include "Lamp.h"
#include "ObjectFactory.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PublicFnc.h"
#include "RegisterMemory.h"
#include "Utility.h"

#include <QPainter>
#include <QScopeGuard>
#include <QtTest>

namespace {

QByteArray Fixture(const QString& name)
{
    QFile f(PanelFixtures::Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the object list `list` onto `page`; true when the list was read
// whole and to its last byte.
bool ReadOnto(const QByteArray& list, QWidget* page)
{
    QDataStream s(list);
    PanelFormat::Pin(s);
    ObjectContext context;
    context.parent = page;
    return ObjectFactory::ReadList(s, context) && s.atEnd();
}

// The face's ratio and limit state, whatever its value type.
bool RatioOf(BaseLampFnc* face, float* ratio, int* limit)
{
    if (auto* f = dynamic_cast<LampFnc_Histogram<unsigned short>*>(face)) {
        *ratio = f->Ratio();
        *limit = f->Limit();
    } else if (auto* f = dynamic_cast<LampFnc_Histogram<float>*>(face)) {
        *ratio = f->Ratio();
        *limit = f->Limit();
    } else if (auto* f = dynamic_cast<LampFnc_Histogram<int>*>(face)) {
        *ratio = f->Ratio();
        *limit = f->Limit();
    } else if (auto* f = dynamic_cast<LampFnc_Histogram<unsigned int>*>(face)) {
        *ratio = f->Ratio();
        *limit = f->Limit();
    } else {
        return false;
    }
    return true;
}

// Where a bar graph's record holds its style: after the marker, the kind,
// the rectangle, the display condition, the face code and the value type.
constexpr int StyleAt = 1 + 1 + 16 + 1 + 1 + 1;

// The record with `field` at `at` (as the panel reads it) swapped for `with`.
template<typename F>
QByteArray Swapped(const QByteArray& record, int at, const F& with)
{
    QDataStream in(record);
    PanelFormat::Pin(in);
    F field;
    if (in.skipRawData(at) != at)
        return QByteArray();
    in >> field;
    const int end = int(in.device()->pos());
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    PanelFormat::Pin(out);
    out << with;
    return in.status() == QDataStream::Ok ? QByteArray(record).replace(at, end - at, written) : QByteArray();
}

// Where the fill code of the bar graph whose picture's path starts at
// `pathAt` is: past the path and the fields of its scale.
int FillCodeAt(const QByteArray& record, int pathAt)
{
    QDataStream in(record);
    PanelFormat::Pin(in);
    if (in.skipRawData(pathAt) != pathAt)
        return -1;
    QString path;
    bool transparent, scale, values, border, reversed;
    qint16 tick, position, major, minor, pixels, total, decimals;
    QColor scaleColour, labelColour, pattern;
    float low, high, labelLow, labelHigh;
    QFont font;
    QPointF from, to;
    QBrush fill;
    in >> path >> transparent >> scale >> values >> border >> tick >> scaleColour >> position >> reversed >> major
        >> minor >> pixels >> labelColour >> low >> high >> total >> decimals >> labelLow >> labelHigh >> font >> from
        >> to >> fill >> pattern;
    return in.status() == QDataStream::Ok ? int(in.device()->pos()) : -1;
}

// The tank of the fixture (style 2) without its picture, its bar filled
// with fill code `code`.
QByteArray PlainTank(char code)
{
    const QByteArray record = Fixture("bars/tank_V109.bin");
    QByteArray path;
    QDataStream out(&path, QIODevice::WriteOnly);
    PanelFormat::Pin(out);
    out << QStringLiteral("./RunTime/SysPiclib/sysTank_01");
    const int at = record.indexOf(path);
    if (at < 0)
        return QByteArray();
    QByteArray plain = Swapped(record, at, QString());
    const int fillAt = FillCodeAt(plain, at);
    if (fillAt < 0)
        return QByteArray();
    plain[fillAt] = code;
    return plain;
}

// The faces of the bar graphs read onto `page`.
QList<BaseLampFnc*> Faces(const QWidget& page)
{
    QList<BaseLampFnc*> found;
    for (Lamp* lamp : page.findChildren<Lamp*>())
        found << lamp->Face();
    return found;
}

// The face's two blink flags, whatever its value type.
bool VisibilityOf(BaseLampFnc* face, bool* whole, bool* bar)
{
    if (auto* f = dynamic_cast<LampFnc_Histogram<unsigned short>*>(face)) {
        *whole = f->FaceVisible();
        *bar = f->BarVisible();
    } else if (auto* f = dynamic_cast<LampFnc_Histogram<int>*>(face)) {
        *whole = f->FaceVisible();
        *bar = f->BarVisible();
    } else {
        return false;
    }
    return true;
}

// The plain bar's HW0 (one value), or the tank's HW100 and HW10 to HW16.
void Write(const QList<float>& values)
{
    if (values.size() == 1) {
        DataWrite<unsigned short>(0, 0, 0, quint16(values.at(0)));
        return;
    }
    const quint16 addresses[] = {100, 10, 12, 14, 16};
    for (int i = 0; i < values.size() && i < 5; ++i)
        DataWrite<int>(addresses[i], 0, 0, int(values.at(i)));
}

// The tank of the fixture with its value (HW100), range (HW10, HW12) and
// limits (HW14, HW16) moved to the same words of the PLC image.
QByteArray TankOnThePlc()
{
    QByteArray record = Fixture("bars/tank_V109.bin");
    for (const char address : {100, 10, 12, 14, 16}) {
        // signed 32-bit, decimal; address; send code 0
        const QByteArray local = QByteArray::fromRawData("\x68\x00\x00", 3) + address + QByteArray(2, 0);
        const int at = record.indexOf(local);
        if (at < 0 || record.indexOf(local, at + 1) >= 0)
            return QByteArray();
        record[at + 1] = char(ImageAnswers::Plc);
    }
    return record;
}

// The tank of tank_V109.bin read as unsigned 32-bit: its value-type byte
// and its five registers' value class; empty where the record is not the
// one this expects.
QByteArray UnsignedTank()
{
    QByteArray record = Fixture("bars/tank_V109.bin");
    // the value type stands just before the style: signed 32-bit
    constexpr int TypeAt = StyleAt - 1;
    if (record.size() <= TypeAt || record.at(TypeAt - 1) != 10 || record.at(TypeAt) != 3)
        return QByteArray();
    record[TypeAt] = 2;
    for (const char address : {100, 10, 12, 14, 16}) {
        const QByteArray wide = QByteArray::fromRawData("\x68\x00\x00", 3) + address;
        const int at = record.indexOf(wide);
        if (at < 0)
            return QByteArray();
        record[at] = char(0x48);   // value class 2, decimal
    }
    return record;
}

// The rows of a test over the editor's bar graphs of the newest version.
void FixtureRows()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("bar") << "bars/bar_V109.bin";
    QTest::newRow("bar with limits") << "bars/bar_limits_V109.bin";
    QTest::newRow("tank") << "bars/tank_V109.bin";
}

// The value of the fixture `file` at v: the plain bar's HW0 spans 0 to
// 65535, the others their own ranges (the tank's HW100 within HW10 to HW12).
void WriteValueOf(const QString& file, float v)
{
    if (file.contains("limits"))
        DataWrite<float>(0, 0, 0, v);
    else
        DataWrite<unsigned short>(0, 0, 0, (unsigned short)(v * 1000));
    DataWrite<int>(100, 0, 0, int(v));
    DataWrite<int>(12, 0, 0, 200);
}

// The face drawn over white in an image of `size`.
QImage Drawn(BaseLampFnc* face, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    face->Draw(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace

class TestBarFaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
        g_PublicFnc.Reset();
    }

    // Two bar graphs one after the other: the first is read exactly to the
    // second's marker, the second to the end of the list.
    void editorRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<float>>("values");   // written as the face's value type from its addresses
        QTest::addColumn<float>("ratio");
        QTest::addColumn<int>("limit");
        for (const char* version : {"V107", "V109"}) {
            const QString v = QLatin1String(version);
            // HW0 unsigned 16-bit, 0 to 65535
            QTest::addRow("bar %s", version) << "bars/bar_" + v + ".bin" << QList<float>{13107} << 0.2f << 0;
            // HW0 float, -10.5 to 100, limits 5 and 90
            QTest::addRow("bar %s above its upper limit", version)
                << "bars/bar_limits_" + v + ".bin" << QList<float>{95} << float((95 + 10.5) / 110.5) << 2;
            QTest::addRow("bar %s below its lower limit", version)
                << "bars/bar_limits_" + v + ".bin" << QList<float>{-20} << 0.f << 1;
            // HW100 signed 32-bit; range HW10, HW12; limits HW14, HW16
            QTest::addRow("tank %s", version)
                << "bars/tank_" + v + ".bin" << QList<float>{50, 0, 200, 10, 150} << 0.25f << 0;
            QTest::addRow("tank %s clamped to its maximum", version)
                << "bars/tank_" + v + ".bin" << QList<float>{300, 0, 200, 10, 150} << 1.f << 2;
            QTest::addRow("tank %s with its minimum above its maximum", version)
                << "bars/tank_" + v + ".bin" << QList<float>{70, 100, 50, 0, 1000} << 0.f << 0;
        }
    }
    void editorRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(QList<float>, values);
        QFETCH(float, ratio);
        QFETCH(int, limit);
        const QByteArray record = Fixture(file);
        QVERIFY(!record.isEmpty());
        const QByteArray list = record + record + char(PanelFormat::EndMarker);
        QWidget page;
        QVERIFY(ReadOnto(list, &page));
        const QList<Lamp*> lamps = page.findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 2);
        if (file.contains("tank")) {
            const int addresses[] = {100, 10, 12, 14, 16};
            for (int i = 0; i < values.size(); ++i)
                DataWrite<int>(quint16(addresses[i]), 0, 0, int(values[i]));
        } else if (file.contains("limits")) {
            DataWrite<float>(0, 0, 0, values[0]);
        } else {
            DataWrite<unsigned short>(0, 0, 0, (unsigned short)values[0]);
        }
        BaseLampFnc* face = lamps.first()->Face();
        QVERIFY(face);
        face->Refresh();
        float shown = -1;
        int state = -1;
        QVERIFY(RatioOf(face, &shown, &state));
        QVERIFY2(qAbs(shown - ratio) < 1e-5f, qPrintable(QString::number(shown)));
        QCOMPARE(state, limit);
    }

    // A range from registers whose minimum lies above its maximum: the
    // unsigned 32-bit bar forms its span in unsigned arithmetic and shows
    // full, the signed one empty; equal ends show empty for both.
    void aRangeTurnedRound_data()
    {
        QTest::addColumn<bool>("unsignedTank");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<float>("ratio");
        QTest::newRow("signed, minimum above maximum") << false << 100 << 50 << 0.f;
        QTest::newRow("unsigned, minimum above maximum") << true << 100 << 50 << 1.f;
        QTest::newRow("signed, equal ends") << false << 50 << 50 << 0.f;
        QTest::newRow("unsigned, equal ends") << true << 50 << 50 << 0.f;
        QTest::newRow("unsigned, in order") << true << 0 << 200 << 0.35f;
    }

    void aRangeTurnedRound()
    {
        QFETCH(bool, unsignedTank);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(float, ratio);
        const QByteArray record = unsignedTank ? UnsignedTank() : Fixture("bars/tank_V109.bin");
        QVERIFY(!record.isEmpty());
        QWidget page;
        QVERIFY(ReadOnto(record + char(PanelFormat::EndMarker), &page));
        BaseLampFnc* face = page.findChild<Lamp*>()->Face();
        QVERIFY(face);
        QCOMPARE(dynamic_cast<LampFnc_Histogram<unsigned int>*>(face) != nullptr, unsignedTank);
        // value, minimum, maximum, and limits out of the way
        const int values[] = {70, minimum, maximum, 0, 1000};
        const int addresses[] = {100, 10, 12, 14, 16};
        for (int i = 0; i < 5; ++i)
            DataWrite<int>(quint16(addresses[i]), 0, 0, values[i]);
        face->Refresh();
        float shown = -1;
        int state = -1;
        QVERIFY(RatioOf(face, &shown, &state));
        QVERIFY2(qAbs(shown - ratio) < 1e-5f, qPrintable(QString::number(shown)));
    }

    // A bar graph on PLC registers shows no bar, in its normal colours, until
    // its device delivered every register it shows by (the value, the range
    // and the limits): the image's 0 is no value a device sent, nor is a
    // value put there by no device. The first answer shows what the device
    // sent, a 0 as well (below the lower limit here).
    void noBarBeforeTheDevicesFirstAnswer_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("rangeDelivered");
        QTest::addColumn<float>("ratio");
        QTest::addColumn<int>("limit");
        QTest::newRow("a first answer of 0") << 0 << true << 0.f << 1;
        QTest::newRow("a first answer of 50") << 50 << true << 0.25f << 0;
        QTest::newRow("the range and limits not delivered") << 50 << false << -1.f << 0;
    }
    void noBarBeforeTheDevicesFirstAnswer()
    {
        QFETCH(int, value);
        QFETCH(bool, rangeDelivered);
        QFETCH(float, ratio);
        QFETCH(int, limit);
        AllocComWord(512);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        const QByteArray record = TankOnThePlc();
        QVERIFY(!record.isEmpty());
        QWidget page;
        QVERIFY(ReadOnto(record + char(PanelFormat::EndMarker), &page));
        BaseLampFnc* face = page.findChild<Lamp*>()->Face();
        QVERIFY(face);
        const QSize size(140, 180);
        const auto shown = [face] {
            QPair<float, int> state(0, 0);
            return RatioOf(face, &state.first, &state.second) ? state : QPair<float, int>(-2, -2);
        };
        face->Refresh();
        QCOMPARE(shown(), qMakePair(-1.f, 0));
        const QImage bare = Drawn(face, size);
        // range 0 to 200, limits 10 and 150, as low words of 32-bit values
        const QList<quint16> range{0, 0, 200, 0, 10, 0, 150, 0};
        ImageAnswers::Place(10, range);
        ImageAnswers::Place(100, {quint16(value), 0});
        face->Refresh();
        QCOMPARE(shown(), qMakePair(-1.f, 0));
        ImageAnswers::Deliver(100, {quint16(value), 0});
        if (rangeDelivered)
            ImageAnswers::Deliver(10, range);
        QCOMPARE(face->Refresh(), rangeDelivered);
        QCOMPARE(shown(), qMakePair(ratio, limit));
        // the tank's limit colours are its normal ones: only a bar shows
        QCOMPARE(Drawn(face, size) != bare, ratio > 0);
    }

    // The plain bar at half its range: the lower half of its track is the
    // bar's green, the upper half the track's grey.
    void barIsPaintedToItsRatio()
    {
        const QByteArray list = Fixture("bars/bar_V109.bin") + char(PanelFormat::EndMarker);
        QWidget page;
        QVERIFY(ReadOnto(list, &page));
        BaseLampFnc* face = page.findChild<Lamp*>()->Face();
        DataWrite<unsigned short>(0, 0, 0, 32768);
        QVERIFY(face->Refresh());
        QImage image(200, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        face->Draw(&painter, QRectF(0, 0, 200, 120));
        painter.end();
        QCOMPARE(image.pixelColor(150, 100), QColor(Qt::green));
        QCOMPARE(image.pixelColor(150, 20), QColor(192, 192, 192));
        QCOMPARE(image.pixelColor(150, 3), QColor(Qt::white));   // style 1 draws no frame
        // the same value again changes nothing
        QVERIFY(!face->Refresh());
    }

    // A value beyond an end of the range leaves the bar and its limit state
    // as they were: it asks for no repaint and the bar looks as it did; a
    // value within the range moves it.
    void aValueBeyondTheRangeRepaintsNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<float>("first");
        QTest::addColumn<float>("still");
        QTest::addColumn<float>("moved");
        // HW100 signed 32-bit; range HW10 to HW12, written 0 to 200
        QTest::newRow("tank above its maximum") << "bars/tank_V109.bin" << 300.f << 400.f << 100.f;
        // HW0 float, -10.5 to 100, limits 5 and 90
        QTest::newRow("bar below its minimum") << "bars/bar_limits_V109.bin" << -20.f << -30.f << 50.f;
    }

    void aValueBeyondTheRangeRepaintsNothing()
    {
        QFETCH(QString, file);
        QFETCH(float, first);
        QFETCH(float, still);
        QFETCH(float, moved);
        const QByteArray list = Fixture(file) + char(PanelFormat::EndMarker);
        QWidget page;
        QVERIFY(ReadOnto(list, &page));
        BaseLampFnc* face = page.findChild<Lamp*>()->Face();
        const bool tank = file.contains("tank");
        const auto write = [tank](float value) {
            if (tank) {
                DataWrite<int>(100, 0, 0, int(value));
                DataWrite<int>(12, 0, 0, 200);
                DataWrite<int>(16, 0, 0, 1000);
            } else {
                DataWrite<float>(0, 0, 0, value);
            }
        };
        const auto picture = [face] {
            QImage image(120, 200, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            face->Draw(&painter, QRectF(0, 0, 120, 200));
            return image;
        };
        write(first);
        QVERIFY(face->Refresh());
        const QImage before = picture();
        write(still);
        QVERIFY(!face->Refresh());
        QCOMPARE(picture(), before);
        write(moved);
        QVERIFY(face->Refresh());
        QVERIFY(picture() != before);
    }

    // The scale is kept between repaints of one size: a bar graph drawn
    // again for a new value, or at a new size, looks as one drawn there for
    // the first time.
    void keptScaleFollowsTheValueAndTheSize_data()
    {
        FixtureRows();
    }

    void keptScaleFollowsTheValueAndTheSize()
    {
        QFETCH(QString, file);
        const QByteArray record = Fixture(file);
        QVERIFY(!record.isEmpty());
        QWidget page;
        QVERIFY(ReadOnto(record + record + record + char(PanelFormat::EndMarker), &page));
        const QList<Lamp*> lamps = page.findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 3);
        BaseLampFnc* face = lamps.at(0)->Face();
        BaseLampFnc* fresh = lamps.at(1)->Face();
        BaseLampFnc* wide = lamps.at(2)->Face();
        QVERIFY(face && fresh && wide);
        const auto draw = &Drawn;
        const auto value = [&](float v) {
            WriteValueOf(file, v);
            face->Refresh();
            fresh->Refresh();
            wide->Refresh();
        };
        value(20);
        const QImage low = draw(face, QSize(120, 200));
        value(60);
        const QImage high = draw(face, QSize(120, 200));
        QVERIFY(high != low);
        QCOMPARE(high, draw(fresh, QSize(120, 200)));
        QCOMPARE(draw(face, QSize(200, 90)), draw(wide, QSize(200, 90)));
    }

    // Copies of a bar graph carry the part between their blink bit and
    // their value byte for byte: it is read once for them all, and every
    // copy is read to its end and shows what the one read shows. The same
    // bytes under another style, or under another HMI folder (the picture's
    // path depends on it), are read anew.
    void copiesReadTheirScaleOnce_data()
    {
        FixtureRows();
    }
    void copiesReadTheirScaleOnce()
    {
        QFETCH(QString, file);
        const QByteArray record = Fixture(file);
        QVERIFY(!record.isEmpty());
        const QString hmi = Utility::s_HMIPath;
        Utility::s_HMIPath = hmi + QStringLiteral("/copies");
        const auto restore = qScopeGuard([&] { Utility::s_HMIPath = hmi; });
        const int reads = HistogramScale::Reads();
        QWidget page;
        QVERIFY(ReadOnto(record + record + record + char(PanelFormat::EndMarker), &page));
        QCOMPARE(HistogramScale::Reads() - reads, 1);
        const QList<Lamp*> lamps = page.findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 3);
        if (file.contains("limits"))
            DataWrite<float>(0, 0, 0, 40);
        else
            DataWrite<unsigned short>(0, 0, 0, 40000);
        DataWrite<int>(100, 0, 0, 80);
        DataWrite<int>(12, 0, 0, 200);
        QImage blank(140, 180, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QList<QImage> images;
        for (Lamp* lamp : lamps) {
            QVERIFY(lamp->Face());
            lamp->Face()->Refresh();
            QImage image = blank.copy();
            QPainter painter(&image);
            lamp->Face()->Draw(&painter, QRectF(0, 0, 140, 180));
            images << image;
        }
        // the bar is drawn (a new image's pixels are whatever its memory held)
        QVERIFY(images.at(0) != blank);
        QCOMPARE(images.at(1), images.at(0));
        QCOMPARE(images.at(2), images.at(0));

        // styles 0 and 1 carry no picture, 2 and more one: each is swapped
        // for one that reads the same fields
        const int style = record.at(StyleAt);
        QByteArray restyled = record;
        restyled[StyleAt] = char(style < 2 ? 1 - style : (style == 2 ? 3 : 2));
        QWidget other;
        QVERIFY(ReadOnto(restyled + char(PanelFormat::EndMarker), &other));
        QCOMPARE(HistogramScale::Reads() - reads, 2);
        Utility::s_HMIPath = hmi + QStringLiteral("/elsewhere");
        QWidget moved;
        QVERIFY(ReadOnto(record + char(PanelFormat::EndMarker), &moved));
        QCOMPARE(HistogramScale::Reads() - reads, 3);
    }

    // A bar graph of a record read before is copied from the face read
    // then, and shares the scale its record names rather than drawing it
    // again: read onto another page at another value, it shows what the
    // one read shows at that value.
    void aBarGraphReadAgainIsCopied_data()
    {
        FixtureRows();
    }
    void aBarGraphReadAgainIsCopied()
    {
        QFETCH(QString, file);
        const QByteArray record = Fixture(file);
        QVERIFY(!record.isEmpty());
        const QSize size(117, 173);
        WriteValueOf(file, 20);
        QWidget page;
        QVERIFY(ReadOnto(record + char(PanelFormat::EndMarker), &page));
        QCOMPARE(Faces(page).size(), 1);
        BaseLampFnc* read = Faces(page).at(0);
        QVERIFY(read);
        read->Refresh();
        const QImage low = Drawn(read, size);
        WriteValueOf(file, 60);
        const int reads = LampFncFactory::Reads();
        QWidget other;
        QVERIFY(ReadOnto(record + char(PanelFormat::EndMarker), &other));
        QCOMPARE(LampFncFactory::Reads(), reads);
        QCOMPARE(Faces(other).size(), 1);
        BaseLampFnc* copy = Faces(other).at(0);
        QVERIFY(copy && copy != read);
        copy->Refresh();
        const int renders = FixedLayer::AllRenders();
        const QImage high = Drawn(copy, size);
        QCOMPARE(FixedLayer::AllRenders(), renders);
        QVERIFY(high != low);
        read->Refresh();
        QCOMPARE(high, Drawn(read, size));
    }

    // A bar graph on one colour keeps the picture of its first paint for the
    // bar graphs of its record that show the same, each as it paints
    // itself; another value, limit state or look shows its own. One that
    // painted itself names no picture from then on.
    void aFirstPaintOverOneColourIsKeptForTheSame_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("other");
        // the bar's HW0, or the tank's HW100 and its range and limits HW10 to HW16
        QTest::addColumn<QList<float>>("first");
        QTest::addColumn<QList<float>>("then");
        const QByteArray bar = Fixture("bars/bar_V109.bin");
        // the track's colour as the stream holds it: its kind (RGB) and alpha, then its red
        QByteArray recoloured = bar;
        recoloured[StyleAt + 1 + 1 + 2] = char(64);
        recoloured[StyleAt + 1 + 1 + 3] = char(64);
        // solid
        const QByteArray tank = PlainTank(1);
        QTest::newRow("bar at another value") << bar << bar << QList<float>{20000} << QList<float>{40000};
        QTest::newRow("tank at the same level below its lower limit")
            << tank << tank << QList<float>{50, 0, 200, 10, 150} << QList<float>{50, 0, 200, 60, 150};
        QTest::newRow("bar of another track colour") << bar << recoloured << QList<float>{30000} << QList<float>{30000};
    }

    void aFirstPaintOverOneColourIsKeptForTheSame()
    {
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, other);
        QFETCH(QList<float>, first);
        QFETCH(QList<float>, then);
        QVERIFY(!record.isEmpty() && !other.isEmpty());
        FaceTesting::OneColourScreen screen(QColor(30, 60, 200), QRect(10, 10, 120, 200), QSize(140, 220));
        screen.show();
        QWidget page, otherPage;
        QVERIFY(ReadOnto(record + record + record + char(PanelFormat::EndMarker), &page));
        QVERIFY(ReadOnto(other + other + other + char(PanelFormat::EndMarker), &otherPage));
        const QList<BaseLampFnc*> shown = Faces(page);
        const QList<BaseLampFnc*> moved = Faces(otherPage);
        QCOMPARE(shown.size(), 3);
        QCOMPARE(moved.size(), 3);

        const int renders = FacePicture::Renders();
        Write(first);
        for (BaseLampFnc* face : shown)
            face->Refresh();
        const QImage drawn = screen.Paint(*shown.at(0), false);
        QByteArray name;
        bool opaque = true;
        QVERIFY(!shown.at(0)->NamePicture(name, opaque));
        QVERIFY(shown.at(1)->NamePicture(name, opaque));
        QVERIFY(!opaque);
        QCOMPARE(screen.Paint(*shown.at(1), true), drawn);
        QCOMPARE(screen.Paint(*shown.at(2), true), drawn);
        QCOMPARE(FacePicture::Renders() - renders, 1);

        Write(then);
        for (BaseLampFnc* face : moved)
            face->Refresh();
        const QImage changed = screen.Paint(*moved.at(0), false);
        QVERIFY(changed != drawn);
        QCOMPARE(screen.Paint(*moved.at(1), true), changed);
        QCOMPARE(screen.Paint(*moved.at(2), true), changed);
        QCOMPARE(FacePicture::Renders() - renders, 2);
        QVERIFY(!moved.at(2)->NamePicture(name, opaque));
    }

    // A bar graph whose drawing follows its place by less than whole pixels
    // (a gradient's colours, a tank's picture) names no picture: each shows
    // what it paints itself there.
    void aGradientOrAPictureIsPaintedWhereItStands_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("tank with its picture") << Fixture("bars/tank_V109.bin");
        // shaded from the top down
        QTest::newRow("tank of a shaded bar") << PlainTank(17);
    }

    void aGradientOrAPictureIsPaintedWhereItStands()
    {
        QFETCH(QByteArray, record);
        QVERIFY(!record.isEmpty());
        FaceTesting::OneColourScreen screen(QColor(30, 60, 200), QRect(13, 10, 120, 200), QSize(140, 220));
        screen.show();
        QWidget page;
        QVERIFY(ReadOnto(record + record + record + char(PanelFormat::EndMarker), &page));
        const QList<BaseLampFnc*> faces = Faces(page);
        QCOMPARE(faces.size(), 3);
        Write({50, 0, 200, 10, 150});
        for (BaseLampFnc* face : faces)
            face->Refresh();
        const QImage drawn = screen.Paint(*faces.at(0), false);
        QCOMPARE(screen.Paint(*faces.at(1), true), drawn);
        QCOMPARE(screen.Paint(*faces.at(2), true), drawn);
        QByteArray name;
        bool opaque = true;
        QVERIFY(!faces.at(2)->NamePicture(name, opaque));
    }

    // The editor's blinking bar graphs: the tank blinks whole (its scale
    // too) while its bit HW_Bit5.3 is set and stands still while it is
    // clear; the plain bar of mode 2 blinks its bar alone, over a steady
    // track. A refresh in the phase shown changes nothing.
    void blinkingFollowsThePhaseAndItsBit_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("bit");
        QTest::addColumn<bool>("turn");   // the phase turns before the refresh
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("bar");
        const QString tank = "bars/tank_V109.bin", bar = "bars/bar_blink_V109.bin";
        QTest::newRow("whole, bit set, phase turned") << tank << true << true << true << false << false;
        QTest::newRow("whole, bit set, same phase") << tank << true << false << false << true << true;
        QTest::newRow("whole, bit clear, phase turned") << tank << false << true << false << true << true;
        QTest::newRow("bar alone, phase turned") << bar << false << true << true << true << false;
        QTest::newRow("bar alone, same phase") << bar << false << false << false << true << true;
    }
    void blinkingFollowsThePhaseAndItsBit()
    {
        QFETCH(QString, file);
        QFETCH(bool, bit);
        QFETCH(bool, turn);
        QFETCH(bool, changed);
        QFETCH(bool, whole);
        QFETCH(bool, bar);
        QWidget page;
        QVERIFY(ReadOnto(Fixture(file) + char(PanelFormat::EndMarker), &page));
        BaseLampFnc* face = page.findChild<Lamp*>()->Face();
        // full: the plain bar's HW0 at the top of its range, the tank's HW100
        // at the top of HW10 to HW12
        DataWrite<unsigned short>(0, 0, 0, 65535);
        Write({200, 0, 200, 0, 200});
        DataWrite<unsigned short>(5, 0, 0, bit ? 0x0008 : 0);
        face->Refresh();
        if (turn)
            FaceTesting::TurnPhase();
        QCOMPARE(face->Refresh(), changed);
        bool wholeShown = false, barShown = false;
        QVERIFY(VisibilityOf(face, &wholeShown, &barShown));
        QCOMPARE(wholeShown, whole);
        QCOMPARE(barShown, bar);
        QVERIFY(!face->Refresh());
        QImage white(200, 120, QImage::Format_RGB32);
        white.fill(Qt::white);
        const QImage drawn = Drawn(face, white.size());
        QCOMPARE(drawn == white, !whole);
        if (file == bar) {
            // the track stays where the bar blinks
            QCOMPARE(drawn.pixelColor(150, 100), barShown ? QColor(Qt::green) : QColor(192, 192, 192));
        }
    }

    // Its bit switching the tank's blinking off in the off phase shows the
    // face again at once, and once.
    void theBlinkBitStopsTheBlink()
    {
        QWidget page;
        QVERIFY(ReadOnto(Fixture("bars/tank_V109.bin") + char(PanelFormat::EndMarker), &page));
        BaseLampFnc* face = page.findChild<Lamp*>()->Face();
        DataWrite<unsigned short>(5, 0, 0, 0x0008);
        face->Refresh();
        FaceTesting::TurnPhase();
        QVERIFY(face->Refresh());
        bool whole = true, bar = true;
        QVERIFY(VisibilityOf(face, &whole, &bar) && !whole);
        DataWrite<unsigned short>(5, 0, 0, 0);
        QVERIFY(face->Refresh());
        QVERIFY(VisibilityOf(face, &whole, &bar) && whole && bar);
        FaceTesting::TurnPhase();
        QVERIFY(!face->Refresh());
    }

    // A style beyond the last draws nothing, and the record is still read
    // to its end (it carries no picture for such a style).
    void unknownStyleDrawsNothing()
    {
        QByteArray record = Fixture("bars/bar_V109.bin");
        QCOMPARE(int(record.at(StyleAt)), 1);
        record[StyleAt] = char(40);
        const QByteArray list = record + char(PanelFormat::EndMarker);
        QWidget page;
        QVERIFY(ReadOnto(list, &page));
        BaseLampFnc* face = page.findChild<Lamp*>()->Face();
        DataWrite<unsigned short>(0, 0, 0, 65535);
        face->Refresh();
        QImage image(200, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        face->Draw(&painter, QRectF(0, 0, 200, 120));
        painter.end();
        QImage white(200, 120, QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(image, white);
    }

    // The fill codes: none, solid, a pattern in the second colour, and
    // codes beyond the last solid.
    void fillCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("style");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("none") << 0 << int(Qt::NoBrush) << QColor(Qt::black);
        QTest::newRow("solid") << 1 << int(Qt::SolidPattern) << QColor(Qt::green);
        QTest::newRow("pattern") << 9 << 9 << QColor(Qt::red);
        QTest::newRow("vertical gradient") << 17 << int(Qt::LinearGradientPattern) << QColor(Qt::green);
        QTest::newRow("radial gradient") << 25 << int(Qt::RadialGradientPattern) << QColor(Qt::green);
        QTest::newRow("beyond the last") << 40 << int(Qt::SolidPattern) << QColor(Qt::green);
    }
    void fillCodes()
    {
        QFETCH(int, code);
        QFETCH(int, style);
        QFETCH(QColor, colour);
        const QBrush brush = FaceFill(QRectF(0, 0, 10, 20), QBrush(Qt::green), Qt::red, quint8(code));
        QCOMPARE(int(brush.style()), style);
        if (style != Qt::NoBrush)
            QCOMPARE(brush.color(), colour);
    }

    // A bar of a BCD register (the editor's plain bar with its value in the
    // BCD base and its range 0 to 100 BCD-coded) fills by the digits; a digit
    // above 9 counts as 9.
    void bcdBarFillsByItsDigits_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<float>("ratio");
        QTest::newRow("0x0050 is half") << 0x0050 << 0.5f;
        QTest::newRow("0x0025 a quarter") << 0x0025 << 0.25f;
        QTest::newRow("0x0100 full") << 0x0100 << 1.0f;
        QTest::newRow("0x009A reads 99") << 0x009A << 0.99f;
        QTest::newRow("0x0150 beyond the range") << 0x0150 << 1.0f;
    }
    void bcdBarFillsByItsDigits()
    {
        QFETCH(int, word);
        QFETCH(float, ratio);
        QByteArray record = Fixture("bars/bar_V109.bin");
        // the record's end: value triple, range flag, minimum, maximum,
        // direction and the two limit flags
        const int triple = record.size() - 14;
        QVERIFY(triple > 0 && record.at(triple) == char(0x08) && record.mid(triple + 7, 4) == QByteArray("\x00\x00\xff\xff", 4));
        record[triple] = char(0x10);   // base 4, BCD
        record.replace(triple + 7, 4, QByteArray("\x00\x00\x01\x00", 4));
        QWidget page;
        QVERIFY(ReadOnto(record + char(PanelFormat::EndMarker), &page));
        BaseLampFnc* face = page.findChild<Lamp*>()->Face();
        DataWrite<unsigned short>(0, 0, 0, quint16(word));
        face->Refresh();
        float shown = -1;
        int limit = 0;
        QVERIFY(RatioOf(face, &shown, &limit));
        QCOMPARE(shown, ratio);
    }
};

QTEST_MAIN(TestBarFaces)
#include "tst_barfaces.moc"
