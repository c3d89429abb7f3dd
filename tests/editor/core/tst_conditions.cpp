// Condition, notification and curve-pen records: stream forms (with the
// embedded address's old form), damaged streams and the pens of line styles.
#include "EditorGlobals.h"
#include "PanelFormat.h"
#include "StcCtrlBit.h"
#include "StcCtrlLevel.h"
#include "StcCurvePen.h"
#include "StcHisCurvePen.h"
#include "StcInformBit.h"
#include "StcInformWord.h"
#include "TestAppDir.h"

#include <QtTest>

#include <functional>

#include "StreamBytes.h"

using RecordLoader = std::function<QString(QDataStream&)>;
// QFETCH and addColumn carry values in a QVariant, so the function type must be known to the
// meta-type system. The macro has to stand at global scope, ahead of the unnamed namespace.
Q_DECLARE_METATYPE(RecordLoader)

namespace {
// The numbers rise with the versions. The tests run under V110, except oldAddressForm, which picks
// V102T06 because it comes before V103T01, where the address form changes.
const QList<QPair<QString, uint>> kVersions = {{"V102T06", 30}, {"V103T01", 40}, {"V110", 200}};

QByteArray Bytes(const std::function<void(QDataStream&)>& write)
{
    return StreamBytes(write);
}

// Golden bytes are put together field by field through this helper and not by saving a record, so
// a wrong order or width in a record's own field table shows up as a difference.
void WriteAddr(QDataStream& s, bool word, qint8 connection, qint8 hw, qint16 station, const QString& reg,
               const QString& text)
{
    WriteAddrFields(s, word, connection, hw, station, reg, text);
}

// An untouched address has station 2 and null texts. Null matters here: QDataStream writes a null
// QString as the length marker FFFFFFFF but an empty one as length 0, so QString("") would give
// other bytes.
void WriteDefaultAddr(QDataStream& s)
{
    WriteAddr(s, false, 0, 0, 2, QString(), QString());
}

template<typename T>
QByteArray Save(const T& record)
{
    return SaveBytes(record);
}

// Reads the bytes into a default record; `clean` tells whether the stream
// stayed healthy and was read exactly to its end.
template<typename T>
T Load(const QByteArray& bytes, bool* clean = nullptr)
{
    T record;
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    RecordValue::Read(s, record, ReadingContext());
    // Both tests are needed. The status alone would miss bytes left over after the record, and
    // atEnd() alone would miss a read that ran past the end, which also leaves the stream at its
    // end.
    if (clean)
        *clean = s.status() == QDataStream::Ok && s.atEnd();
    return record;
}

QString AddrText(const StcAddr& a)
{
    // The last call passes both texts at once, so they are filled in a single pass and a percent
    // sign in regName cannot be taken for the place of addrText. Example: 0/1/0/200/M/12.
    return QString("%1/%2/%3/%4/%5/%6")
        .arg(a.wordFlag)
        .arg(a.connection)
        .arg(a.hwFlag)
        .arg(a.station)
        .arg(a.regName, a.addrText);
}

// The Describe overloads share one name so that Loader<T> finds the right one by type. The panel
// triple is left out of the text, as it does not come from the stream.
QString Describe(const StcCtrlBit& r)
{
    return QString("%1 %2 %3").arg(r.enable).arg(AddrText(r.address)).arg(r.activeState);
}
QString Describe(const StcInformBit& r)
{
    return QString("%1 %2 %3").arg(r.enable).arg(AddrText(r.address)).arg(r.value);
}
QString Describe(const StcInformWord& r)
{
    return QString("%1 %2 %3 %4").arg(r.enable).arg(AddrText(r.address)).arg(r.dataType).arg(r.value);
}
QString Describe(const StcCtrlLevel& r)
{
    return QString("%1 %2").arg(r.enable).arg(r.userLevel);
}
// HexArgb puts the alpha first, so a translucent colour differs from its opaque twin: QColor(10,
// 20, 30, 40) becomes #280a141e.
QString Describe(const StcCurvePen& r)
{
    return QString("%1 %2 %3").arg(r.fill).arg(r.lineStyle).arg(r.colour.name(QColor::HexArgb));
}
QString Describe(const StcHisCurvePen& r)
{
    return QString("%1 %2 %3").arg(r.itemIndex).arg(r.lineStyle).arg(r.colour.name(QColor::HexArgb));
}

template<typename T>
RecordLoader Loader()
{
    // Hides the record type, so one test body can run rows of different records. Unlike Load, this
    // neither pins the stream nor looks at its status; the caller has to do both.
    return [](QDataStream& s) {
        T record;
        RecordValue::Read(s, record, ReadingContext());
        return Describe(record);
    };
}

template<typename T>
void AddRoundTripRow(const char* name, const T& record, const QByteArray& golden)
{
    bool clean = false;
    // Rereads the golden bytes and not the record's own output, so a reader and a writer that
    // share the same mistake cannot cancel each other out. Being a statement of its own, it also
    // sets clean before the row below stores it.
    const QByteArray reread = Save(Load<T>(golden, &clean));
    QTest::newRow(name) << Save(record) << golden << reread << clean;
}
} // namespace

// Each test is a pair: the _data slot builds rows of expected and actual values, and the slot of
// the same name fetches one row and compares. The records are plain values, so the version table
// is the one state the tests share.
class TestConditions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init() before every data row, so a row that swaps the table cannot affect the
    // next one. A _data slot runs once, before the init() of its first row, so the records it
    // saves or loads are handled while m_Table is empty.
    void init() { m_Table.reset(new ScopedVersionTable(kVersions, "V110")); }
    void cleanup() { m_Table.reset(); }

    void defaultsStreamFromFieldTable_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("golden");
        QTest::newRow("control bit") << Save(StcCtrlBit()) << Bytes([](QDataStream& s) {
            s << false;
            WriteDefaultAddr(s);
            s << true;
        });
        // One byte for each field: enable false, then user level 0.
        QTest::newRow("control level") << Save(StcCtrlLevel()) << QByteArray::fromHex("00" "00");
        QTest::newRow("notification bit") << Save(StcInformBit()) << Bytes([](QDataStream& s) {
            s << false;
            WriteDefaultAddr(s);
            s << true;
        });
        QTest::newRow("notification word") << Save(StcInformWord()) << Bytes([](QDataStream& s) {
            s << false;
            WriteDefaultAddr(s);
            // The value text of a fresh record is null, not empty; roundTrip has a row of its own
            // for the empty text.
            s << qint8(0) << QString();
        });
        // blue in QColor's stream form: kind RGB, alpha, red, green, blue, padding
        const QByteArray blue = QByteArray::fromHex("01" "FFFF" "0000" "0000" "FFFF" "0000");
        // Fill false, then line style 1, then the colour's 11 bytes, 13 in all. The history pen
        // below gives the same bytes, though its leading 00 is an item index and not a flag.
        QTest::newRow("curve pen") << Save(StcCurvePen()) << QByteArray::fromHex("00" "01") + blue;
        QTest::newRow("history pen") << Save(StcHisCurvePen()) << QByteArray::fromHex("00" "01") + blue;
    }
    void defaultsStreamFromFieldTable()
    {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, golden);
        QCOMPARE(written, golden);
    }

    // Written bytes match the field table, and reading them back and writing
    // again gives the same bytes. The panel triple never reaches the stream.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("golden");
        QTest::addColumn<QByteArray>("reread");
        QTest::addColumn<bool>("clean");

        StcCtrlBit bit;
        bit.enable = true;
        bit.address.connection = 1;
        bit.address.hwFlag = 1;
        // 300 does not fit into one byte, so this row fails if the station is written in its old
        // one-byte width.
        bit.address.station = 300;
        bit.address.regName = "X";
        bit.address.addrText = "10";
        bit.activeState = false;
        // The triple gets values other than zero on purpose: the golden bytes have no place for
        // them, so writing any of them would break the comparison.
        bit.triple.attribute = 5;
        bit.triple.address = 6;
        bit.triple.sendCode = 7;
        AddRoundTripRow("control bit", bit, Bytes([](QDataStream& s) {
            s << true;
            WriteAddr(s, false, 1, 1, 300, "X", "10");
            s << false;
        }));

        StcCtrlLevel level;
        level.enable = true;
        // 0xA5 is 165, above 127, so the top bit of the byte is in use and must come through
        // unchanged.
        level.userLevel = 0xA5;
        AddRoundTripRow("control level, high bit set", level, QByteArray::fromHex("01" "A5"));

        StcInformBit informBit;
        informBit.enable = true;
        informBit.address.connection = 2;
        informBit.address.station = 3;
        informBit.address.regName = "M";
        informBit.address.addrText = "100";
        informBit.value = false;
        informBit.triple.address = 99;
        AddRoundTripRow("notification bit", informBit, Bytes([](QDataStream& s) {
            s << true;
            WriteAddr(s, false, 2, 0, 3, "M", "100");
            s << false;
        }));

        StcInformWord word;
        word.enable = true;
        // Connection, HW flag and station keep their defaults here, which is why the golden
        // address below says 0, 0 and 2.
        word.address.wordFlag = true;
        word.address.regName = "HW";
        word.address.addrText = "200";
        word.dataType = 6;
        word.value = "-12.5";
        word.triple.sendCode = 1;
        AddRoundTripRow("notification word", word, Bytes([](QDataStream& s) {
            s << true;
            WriteAddr(s, true, 0, 0, 2, "HW", "200");
            s << qint8(6) << QString("-12.5");
        }));

        StcInformWord emptyValue;
        // Empty but not null: it is written as length 0 where the default record has FFFFFFFF. The
        // reread bytes must still hold 0, so the reader has to keep the two apart.
        emptyValue.value = "";
        AddRoundTripRow("notification word, empty value text", emptyValue, Bytes([](QDataStream& s) {
            s << false;
            WriteDefaultAddr(s);
            s << qint8(0) << QString("");
        }));

        StcCurvePen pen;
        pen.fill = true;
        pen.lineStyle = 7;
        pen.colour = QColor(10, 20, 30, 40);
        AddRoundTripRow("curve pen", pen, Bytes([](QDataStream& s) {
            s << true << qint8(7) << QColor(10, 20, 30, 40);
        }));

        StcHisCurvePen hisPen;
        hisPen.itemIndex = 5;
        // The style takes one byte. 200 is C8, which read as a signed byte is 200 - 256 = -56, the
        // value the golden side writes.
        hisPen.lineStyle = 200;
        hisPen.colour = Qt::red;
        AddRoundTripRow("history pen, style above 127", hisPen, Bytes([](QDataStream& s) {
            s << qint8(5) << qint8(-56) << QColor(Qt::red);
        }));
    }
    void roundTrip()
    {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, golden);
        QFETCH(QByteArray, reread);
        QFETCH(bool, clean);
        QCOMPARE(written, golden);
        // Needed besides the byte comparison: a reader that stopped early could still give equal
        // bytes if the unread fields happened to hold their defaults.
        QVERIFY(clean);
        QCOMPARE(reread, golden);
    }

    void loadedValuesKeepTheirRange()
    {
        bool clean = false;
        // The byte FF has to load as 255 here, while the same byte loads as -1 for the item index
        // below: the level is unsigned, the index signed.
        const StcCtrlLevel level = Load<StcCtrlLevel>(QByteArray::fromHex("01" "FF"), &clean);
        QVERIFY(clean);
        QCOMPARE(int(level.userLevel), 0xFF);
        const StcHisCurvePen pen = Load<StcHisCurvePen>(Bytes([](QDataStream& s) {
            s << qint8(-1) << qint8(8) << QColor(Qt::green);
        }));
        QCOMPARE(int(pen.itemIndex), -1);
        QCOMPARE(int(pen.lineStyle), 8);
        QCOMPARE(pen.colour, QColor(Qt::green));
    }

    // A project older than V103T01 stores addresses without the HW flag and
    // with a one-byte station; the fields around them keep their widths.
    void oldAddressForm_data()
    {
        QTest::addColumn<RecordLoader>("load");
        QTest::addColumn<QByteArray>("fixture");
        QTest::addColumn<QString>("expected");
        // Five fields: word flag, connection, one-byte station, register name, address text.
        // Station 200 is above 127, so reading it as a signed byte would give -56.
        const auto oldAddr = [](QDataStream& s) {
            s << false << qint8(1) << quint8(200) << QString("M") << QString("12");
        };
        QTest::newRow("control bit") << Loader<StcCtrlBit>() << Bytes([&](QDataStream& s) {
            s << true;
            oldAddr(s);
            s << false;
        }) << "1 0/1/0/200/M/12 0";
        // In the expected text, 1 is enable, 0/1/0/200/M/12 the address and the last 0 the value.
        // The third part of the address, the HW flag, is 0 because the old form does not hold one.
        QTest::newRow("notification bit") << Loader<StcInformBit>() << Bytes([&](QDataStream& s) {
            s << true;
            oldAddr(s);
            s << false;
        }) << "1 0/1/0/200/M/12 0";
        QTest::newRow("notification word") << Loader<StcInformWord>() << Bytes([&](QDataStream& s) {
            s << true;
            oldAddr(s);
            s << qint8(3) << QString("-5");
        }) << "1 0/1/0/200/M/12 3 -5";
    }
    void oldAddressForm()
    {
        QFETCH(RecordLoader, load);
        QFETCH(QByteArray, fixture);
        QFETCH(QString, expected);
        // The V110 table must be gone before the next one is made. With a single reset(new ...),
        // the new table would be constructed first and the old one's destructor would run after
        // it.
        m_Table.reset();
        m_Table.reset(new ScopedVersionTable(kVersions, "V102T06"));
        QDataStream s(fixture);
        PanelFormat::Pin(s);
        QCOMPARE(load(s), expected);
        QCOMPARE(s.status(), QDataStream::Ok);
        // Catches a station read in the wrong width even if the text happened to match, since the
        // bytes used would no longer add up.
        QVERIFY(s.atEnd());
    }

    // Every cut of a record's bytes is reported by the stream, never a crash.
    void truncatedStreams_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<RecordLoader>("load");
        const auto addr = [](QDataStream& s) { WriteAddr(s, true, 1, 0, 2, "D", "100"); };
        QTest::newRow("control bit") << Bytes([&](QDataStream& s) {
            s << true;
            addr(s);
            s << true;
        }) << Loader<StcCtrlBit>();
        QTest::newRow("notification word") << Bytes([&](QDataStream& s) {
            s << true;
            addr(s);
            s << qint8(1) << QString("70000");
        }) << Loader<StcInformWord>();
        QTest::newRow("control level") << QByteArray::fromHex("01" "03") << Loader<StcCtrlLevel>();
        // A saved default pen has 13 bytes, so the test tries the cuts 0 to 12, most of them
        // inside the colour.
        QTest::newRow("curve pen") << Save(StcCurvePen()) << Loader<StcCurvePen>();
        QTest::newRow("history pen") << Save(StcHisCurvePen()) << Loader<StcHisCurvePen>();
    }
    void truncatedStreams()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(RecordLoader, load);
        // The full length is left out, as a complete record reads without error. For the two bytes
        // of the control level the cuts are 0 and 1.
        for (int cut = 0; cut < bytes.size(); ++cut) {
            // A new stream for every cut, because a QDataStream keeps its first error until it is
            // reset. The stream holds its own shared copy of the shortened array, so the temporary
            // may go.
            QDataStream s(bytes.left(cut));
            PanelFormat::Pin(s);
            load(s);
            QVERIFY2(s.status() != QDataStream::Ok, qPrintable(QString("cut at %1").arg(cut)));
        }
    }

    void pens_data()
    {
        QTest::addColumn<int>("lineStyle");
        QTest::addColumn<int>("penStyle");
        QTest::addColumn<int>("width");
        QTest::newRow("0 none") << 0 << int(Qt::NoPen) << 1;
        QTest::newRow("1 solid") << 1 << int(Qt::SolidLine) << 1;
        QTest::newRow("2 dash") << 2 << int(Qt::DashLine) << 1;
        QTest::newRow("3 dot") << 3 << int(Qt::DotLine) << 1;
        QTest::newRow("4 dash-dot") << 4 << int(Qt::DashDotLine) << 1;
        QTest::newRow("5 dash-dot-dot") << 5 << int(Qt::DashDotDotLine) << 1;
        // Styles 6 to 8 are solid lines whose width is the style minus 4: 6 gives 2, 7 gives 3, 8
        // gives 4.
        QTest::newRow("6 solid 2 px") << 6 << int(Qt::SolidLine) << 2;
        QTest::newRow("7 solid 3 px") << 7 << int(Qt::SolidLine) << 3;
        QTest::newRow("8 solid 4 px") << 8 << int(Qt::SolidLine) << 4;
        // The style is a byte that may hold any value up to 255, so numbers beyond 8 must still
        // give a usable pen: solid, 1 px.
        QTest::newRow("9 unknown") << 9 << int(Qt::SolidLine) << 1;
        QTest::newRow("255 unknown") << 255 << int(Qt::SolidLine) << 1;
    }
    void pens()
    {
        QFETCH(int, lineStyle);
        QFETCH(int, penStyle);
        QFETCH(int, width);
        // Differs from the blue a new pen record holds, so a pen that ignored the record's colour
        // would be noticed.
        const QColor colour(200, 100, 50);
        StcCurvePen curve;
        curve.lineStyle = quint8(lineStyle);
        curve.colour = colour;
        StcHisCurvePen history;
        history.lineStyle = quint8(lineStyle);
        history.colour = colour;
        // Both record types must turn the same style number into the same pen, so one table of
        // rows serves the two.
        for (const QPen& pen : {curve.GetPen(), history.GetPen()}) {
            QCOMPARE(int(pen.style()), penStyle);
            QCOMPARE(pen.width(), width);
            QCOMPARE(pen.color(), colour);
        }
    }

private:
    QScopedPointer<ScopedVersionTable> m_Table;
};

// The .moc include below belongs to this line: the Q_OBJECT class is declared in a .cpp file, so
// its generated code has to be compiled in here.
QTEST_MAIN(TestConditions)
#include "tst_conditions.moc"
