// Fill/line/arrow combos, the fill-style brush, face and point geometry, the
// value helpers of panel records, names, folder copy and size, file digest.
#include "FolderFiles.h"
#include "LocalCodec.h"
#include "Utility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>
#include <QRadialGradient>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <cstring>

// Checks the drawing and value helpers of Utility through Qt Test, with no shared fixture state
// between the tests. Most tests come in pairs: a function ending in _data fills a table, and the
// function of the same name runs once per row and fetches its columns by name. The metatype
// declared here is what allows a word list to be such a column. Expected icons come from the
// program's resources, and file tests work in a temporary folder that is deleted when the test
// returns.
Q_DECLARE_METATYPE(QList<quint16>)

namespace {

// QIcon has no equality operator, so icons are compared by their pixels. Both sides of a
// comparison must be rendered at the same size, which this helper guarantees.
QImage IconImage(const QIcon& icon)
{
    return icon.pixmap(32, 16).toImage();
}

// Creates the missing parent folders first, then replaces the content of an existing file. The
// file is flushed and closed when the local QFile goes out of scope, so callers can read it
// straight away. A failed QVERIFY marks the test as failed but returns only from this helper, not
// from the test that called it.
void WriteAll(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

quint32 FloatBits(float value)
{
    // The bits are copied rather than read through a cast pointer, which would break the aliasing
    // rules.
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

class TestDrawHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // ---- combo boxes ----

    void brushComboListsTheFillStylesWithIcons()
    {
        QComboBox combo;
        Utility::InitBrushCombo(&combo);
        // The position in this list is the style number that GetBrush takes: 2 to 8 are the dense
        // patterns, 9 to 14 the line patterns, 15 to 22 the linear gradients and 23 to 25 the
        // radial ones. Moving an entry would make the combo box select a different brush.
        const QStringList texts = {"透明", "纯色", "网状样式1", "网状样式2", "网状样式3", "网状样式4", "网状样式5",
                                   "网状样式6", "网状样式7", "横线", "竖线", "方格", "左斜线", "右斜线", "斜方格",
                                   "横向过渡", "横向对称过渡", "纵向过渡", "纵向对称过渡", "斜上过渡",
                                   "斜上对称过渡", "斜下过渡", "斜下对称过渡", "左上角辐射", "右上角辐射",
                                   "中心辐射"};
        // The count is checked first, so that an extra entry at the end is noticed and the loop
        // doesn't ask for items that don't exist.
        QCOMPARE(combo.count(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(combo.itemText(i), texts[i]);
            QVERIFY2(!combo.itemIcon(i).isNull(), qPrintable(texts[i]));
        }
        // Samples the first and the last gradient entry, which would reveal icons shifted against
        // their texts.
        QCOMPARE(IconImage(combo.itemIcon(15)), IconImage(QIcon(":/item/horgrad")));
        QCOMPARE(IconImage(combo.itemIcon(25)), IconImage(QIcon(":/item/centerradial")));
    }

    void penAndArrowCombos_data()
    {
        // Chooses the function under test: true fills the combo with line styles, false with line
        // ends.
        QTest::addColumn<bool>("pen");
        QTest::addColumn<QStringList>("icons");
        QTest::newRow("line styles") << true
                                     << QStringList{"nopen", "solidline", "dash", "dotline", "dashdot",
                                                    "dashdotdot", "bold1", "bold2", "bold3"};
        // entries 1 and 2 show the arrow2 and arrow1 icons
        QTest::newRow("line ends") << false << QStringList{"arrow0", "arrow2", "arrow1", "arrow3"};
    }

    void penAndArrowCombos()
    {
        QFETCH(bool, pen);
        QFETCH(QStringList, icons);
        QComboBox combo;
        if (pen)
            Utility::InitPenCombo(&combo);
        else
            Utility::InitArrowCombo(&combo);
        QCOMPARE(combo.count(), icons.size());
        for (int i = 0; i < icons.size(); ++i) {
            // The item text is the plain index; the icon alone tells the user what the entry
            // means.
            QCOMPARE(combo.itemText(i), QString::number(i));
            const QIcon expected(":/item/" + icons[i]);
            // Without this check a misspelt resource name could pass, because two icons that both
            // fail to load give equal null images.
            QVERIFY2(!expected.isNull(), qPrintable(icons[i]));
            QCOMPARE(IconImage(combo.itemIcon(i)), IconImage(expected));
        }
        if (pen)
            QCOMPARE(combo.iconSize(), QSize(32, 16));
    }

    // ---- brushes ----

    void plainBrushes_data()
    {
        // For the rows 0 to 14 the style number equals the value of the Qt::BrushStyle it yields,
        // for example 8 for Dense7Pattern and 14 for DiagCrossPattern.
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("qtStyle");
        QTest::addColumn<QColor>("colour");
        const QColor c1(Qt::red), c2(Qt::blue);
        QTest::newRow("0 transparent") << 0 << int(Qt::NoBrush) << c1;
        QTest::newRow("1 solid") << 1 << int(Qt::SolidPattern) << c1;
        // From here to style 14 the pattern is drawn in the second colour, whereas styles 0 and 1
        // keep the colour of the brush passed in.
        QTest::newRow("2 dense1 in C2") << 2 << int(Qt::Dense1Pattern) << c2;
        QTest::newRow("8 dense7") << 8 << int(Qt::Dense7Pattern) << c2;
        QTest::newRow("9 horizontal") << 9 << int(Qt::HorPattern) << c2;
        QTest::newRow("14 diagonal cross") << 14 << int(Qt::DiagCrossPattern) << c2;
        // 26 is the first number past the last combo entry. It and 255, the largest quint8, fall
        // back to a solid fill in the brush's own colour.
        QTest::newRow("26 solid") << 26 << int(Qt::SolidPattern) << c1;
        QTest::newRow("255 solid") << 255 << int(Qt::SolidPattern) << c1;
    }

    void plainBrushes()
    {
        QFETCH(int, style);
        QFETCH(int, qtStyle);
        QFETCH(QColor, colour);
        // Starts with a pattern that no row expects, so a call that leaves the style untouched
        // fails.
        QBrush brush(Qt::red, Qt::Dense3Pattern);
        const QBrush result = Utility::GetBrush(10, 20, 100, 50, brush, Qt::blue, quint8(style));
        QCOMPARE(int(result.style()), qtStyle);
        QCOMPARE(result.color(), colour);
        // GetBrush works in two ways at once: it changes the brush passed by reference and returns
        // an equal one.
        QCOMPARE(brush, result);
    }

    // The finish point is derived from the rectangle: its right edge is 10 + 100 = 110 and its
    // lower edge 20 + 50 = 70. A symmetric style has the same end points as the plain style before
    // it and differs only in its colour stops.
    void linearGradients_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("finish");
        QTest::addColumn<bool>("symmetric");
        // rectangle (10, 20, 100, 50): gradients span the rectangle, not the scene
        QTest::newRow("15 left to right") << 15 << QPointF(10, 20) << QPointF(110, 20) << false;
        QTest::newRow("16 left to right, symmetric") << 16 << QPointF(10, 20) << QPointF(110, 20) << true;
        QTest::newRow("17 top to bottom") << 17 << QPointF(10, 20) << QPointF(10, 70) << false;
        QTest::newRow("18 top to bottom, symmetric") << 18 << QPointF(10, 20) << QPointF(10, 70) << true;
        QTest::newRow("19 top-left to bottom-right") << 19 << QPointF(10, 20) << QPointF(110, 70) << false;
        QTest::newRow("20 symmetric") << 20 << QPointF(10, 20) << QPointF(110, 70) << true;
        // The falling-left diagonals start at the right edge, so x runs backwards from 110 to 10
        // while y still grows from 20 to 70.
        QTest::newRow("21 top-right to bottom-left") << 21 << QPointF(110, 20) << QPointF(10, 70) << false;
        QTest::newRow("22 symmetric") << 22 << QPointF(110, 20) << QPointF(10, 70) << true;
    }

    void linearGradients()
    {
        QFETCH(int, style);
        QFETCH(QPointF, start);
        QFETCH(QPointF, finish);
        QFETCH(bool, symmetric);
        const QColor c1(Qt::red), c2(Qt::blue);
        QBrush brush(c1);
        const QBrush result = Utility::GetBrush(10, 20, 100, 50, brush, c2, quint8(style));
        QCOMPARE(result.style(), Qt::LinearGradientPattern);
        // The cast is valid only after the style check above, which leaves the test on a mismatch.
        // The gradient belongs to the result brush, so the pointer must not outlive it.
        const auto* gradient = static_cast<const QLinearGradient*>(result.gradient());
        QCOMPARE(gradient->start(), start);
        QCOMPARE(gradient->finalStop(), finish);
        // A linear gradient starts with the second colour and ends with the brush's own. The
        // symmetric form moves the brush's own colour to the middle and has the second colour at
        // both ends.
        QGradientStops stops{{0, c2}, {1, c1}};
        if (symmetric)
            stops = {{0, c2}, {0.5, c1}, {1, c2}};
        QCOMPARE(gradient->stops(), stops);
        QCOMPARE(brush, result);
    }

    // With a width of 100 the corner styles reach across the full width, and the centre style uses
    // 50. Its centre is 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45.
    void radialGradients_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<double>("radius");
        QTest::newRow("23 top-left") << 23 << QPointF(10, 20) << 100.0;
        QTest::newRow("24 top-right") << 24 << QPointF(110, 20) << 100.0;
        QTest::newRow("25 centre") << 25 << QPointF(60, 45) << 50.0;
    }

    void radialGradients()
    {
        QFETCH(int, style);
        QFETCH(QPointF, centre);
        QFETCH(double, radius);
        const QColor c1(Qt::red), c2(Qt::blue);
        QBrush brush(c1);
        const QBrush result = Utility::GetBrush(10, 20, 100, 50, brush, c2, quint8(style));
        QCOMPARE(result.style(), Qt::RadialGradientPattern);
        const auto* gradient = static_cast<const QRadialGradient*>(result.gradient());
        QCOMPARE(gradient->center(), centre);
        // The focal point must coincide with the centre, otherwise the colour rings would be drawn
        // off-centre.
        QCOMPARE(gradient->focalPoint(), centre);
        QCOMPARE(gradient->radius(), radius);
        // The colour order is the reverse of the linear styles: the brush's own colour is in the
        // centre and the second colour at the rim. The extra parentheses keep the commas of the
        // list from splitting the macro arguments.
        QCOMPARE(gradient->stops(), (QGradientStops{{0, c1}, {1, c2}}));
    }

    void gradientBrushKeepsFillColourForTheNextCall()
    {
        // painters keep one brush and rebuild it on every paint
        QBrush brush(Qt::red);
        // The returned brush is ignored on purpose; what matters is the state this call leaves in
        // the brush for the next one.
        Utility::GetBrush(0, 0, 100, 50, brush, Qt::blue, 16);
        const QBrush again = Utility::GetBrush(0, 0, 100, 50, brush, Qt::blue, 16);
        // Style 16 has three stops, so index 1 is the middle one, which takes the colour of the
        // brush. If the first call had lost that colour, the second gradient would no longer show
        // red here.
        QCOMPARE(again.gradient()->stops().at(1).second, QColor(Qt::red));
        // Going back from a gradient to a solid fill must also find the old colour.
        QCOMPARE(Utility::GetBrush(0, 0, 100, 50, brush, Qt::blue, 1).color(), QColor(Qt::red));
    }

    // ---- geometry ----

    void textRect_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QRectF>("rect");
        // The margin is a share of each side and is taken off at both ends: 200 / 20 = 10 and 100
        // / 20 = 5, leaving 200 - 2 * 10 = 180 by 100 - 2 * 5 = 90.
        QTest::newRow("0: a twentieth") << 0 << QRectF(10, 5, 180, 90);
        QTest::newRow("18: a twentieth") << 18 << QRectF(10, 5, 180, 90);
        // Here the margin is 200 / 10 = 20 and 100 / 10 = 10, which leaves 160 by 80.
        QTest::newRow("4: a tenth") << 4 << QRectF(20, 10, 160, 80);
        QTest::newRow("15: a tenth") << 15 << QRectF(20, 10, 160, 80);
        QTest::newRow("1: whole") << 1 << QRectF(0, 0, 200, 100);
        QTest::newRow("19: whole") << 19 << QRectF(0, 0, 200, 100);
        QTest::newRow("20: whole") << 20 << QRectF(0, 0, 200, 100);
        // A number without a margin rule of its own gets the full rectangle.
        QTest::newRow("255: whole") << 255 << QRectF(0, 0, 200, 100);
    }

    void textRect()
    {
        QFETCH(int, style);
        QFETCH(QRectF, rect);
        QCOMPARE(Utility::GetTextRect(0, 0, 200, 100, quint8(style)), rect);
        // A moved origin must only shift the result; a margin computed from the coordinates
        // instead of the size would fail here.
        QCOMPARE(Utility::GetTextRect(7, 3, 200, 100, quint8(style)), rect.translated(7, 3));
    }

    void boundPoint_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("bounded");
        // rectangle (10, 20, 100, 50)
        QTest::newRow("inside") << QPointF(50, 30) << QPointF(50, 30);
        QTest::newRow("left and above") << QPointF(-5, 0) << QPointF(10, 20);
        // Each axis is limited separately: x drops from 200 to 10 + 100 = 110, and y from 71 to 20
        // + 50 = 70.
        QTest::newRow("right and below") << QPointF(200, 71) << QPointF(110, 70);
        // The far edges count as inside, so a point lying exactly on them stays where it is.
        QTest::newRow("on the far edges") << QPointF(110, 70) << QPointF(110, 70);
    }

    void boundPoint()
    {
        QFETCH(QPointF, point);
        QFETCH(QPointF, bounded);
        // The point is changed in place. QFETCH made a local copy, so the table row itself is not
        // altered.
        Utility::BoundPoint(point, 10, 20, 100, 50);
        QCOMPARE(point, bounded);
    }

    // ---- values ----

    void packFlags()
    {
        // Each argument sets a bit of its own, with the values 1, 2 and 4 in argument order, so
        // combinations add up without clashing: first and third give 1 + 4 = 5.
        QCOMPARE(int(Utility::PackFlags(false, false, false)), 0);
        QCOMPARE(int(Utility::PackFlags(true, false, false)), 1);
        QCOMPARE(int(Utility::PackFlags(false, true, false)), 2);
        QCOMPARE(int(Utility::PackFlags(false, false, true)), 4);
        QCOMPARE(int(Utility::PackFlags(true, false, true)), 5);
    }

    // In BCD every decimal digit takes four bits, so the hexadecimal form of the result reads like
    // the decimal input. The rows sit on both sides of the points where 4, 8 and 16 digits are
    // used up.
    void toBcd_data()
    {
        QTest::addColumn<quint64>("value");
        QTest::addColumn<quint64>("bcd");
        QTest::newRow("0") << quint64(0) << quint64(0);
        QTest::newRow("9999, 4 digits") << quint64(9999) << quint64(0x9999);
        QTest::newRow("10000, 8 digits") << quint64(10000) << quint64(0x00010000);
        QTest::newRow("87654321") << quint64(87654321) << quint64(0x87654321);
        // Nine digits need 36 bits, so the result must be built in 64 bits; a 32-bit step on the
        // way would lose the leading 1.
        QTest::newRow("100000000, 16 digits") << quint64(100000000) << quint64(0x100000000ULL);
        QTest::newRow("4294967295") << quint64(4294967295ULL) << quint64(0x4294967295ULL);
        QTest::newRow("10^16 - 1") << quint64(9999999999999999ULL) << quint64(0x9999999999999999ULL);
        // This number has 17 digits, but 64 bits hold only 16. The leading 1 is lost without any
        // error, and 0x1234 is left.
        QTest::newRow("10^16 + 1234: lowest 4 digits") << quint64(10000000000001234ULL) << quint64(0x1234);
    }

    void toBcd()
    {
        QFETCH(quint64, value);
        QFETCH(quint64, bcd);
        QCOMPARE(Utility::ToBcd(value), bcd);
    }

    // The type codes used here are 0 and 1 for unsigned 16 and 32 bits, 2 and 3 for signed, 4 and
    // 5 for BCD, 6 for float, 7 for bool and 8 for string. An empty list means that no words could
    // be made, which is how text that is malformed or out of range is reported.
    void valueToWords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QList<quint16>>("words");
        using W = QList<quint16>;
        QTest::newRow("u16") << 0 << "65535" << 0 << 0 << W{0xFFFF};
        QTest::newRow("u16 70000") << 0 << "70000" << 0 << 0 << W{};
        QTest::newRow("u16 negative") << 0 << "-1" << 0 << 0 << W{};
        QTest::newRow("u16 not a number") << 0 << "12a" << 0 << 0 << W{};
        // Negative numbers are stored in two's complement, so -2 becomes 0xFFFE.
        QTest::newRow("s16") << 2 << "-2" << 0 << 0 << W{0xFFFE};
        QTest::newRow("s16 40000") << 2 << "40000" << 0 << 0 << W{};
        QTest::newRow("bcd16") << 4 << "1234" << 0 << 0 << W{0x1234};
        // five digits do not fit four nibbles: no words, not the low four
        QTest::newRow("bcd16 10000") << 4 << "10000" << 0 << 0 << W{};
        QTest::newRow("bcd16 9999") << 4 << "9999" << 0 << 0 << W{0x9999};
        // 305419896 is 0x12345678. Of the two words the low one, 0x5678, comes first; every 32-bit
        // type here follows that order.
        QTest::newRow("u32 low first") << 1 << "305419896" << 0 << 0 << W{0x5678, 0x1234};
        QTest::newRow("u32 negative") << 1 << "-5" << 0 << 0 << W{};
        QTest::newRow("s32") << 3 << "-2" << 0 << 0 << W{0xFFFE, 0xFFFF};
        // This is 2^31, one more than the largest signed 32-bit value.
        QTest::newRow("s32 too big") << 3 << "2147483648" << 0 << 0 << W{};
        QTest::newRow("bcd32") << 5 << "87654321" << 0 << 0 << W{0x4321, 0x8765};
        QTest::newRow("bcd32 nine digits") << 5 << "100000000" << 0 << 0 << W{};
        // The expected words are taken from the float the shortened text should give, 3.14, so any
        // digits left over from 3.14159 would change the bits and fail the row.
        const quint32 pi = FloatBits(3.14f);
        QTest::newRow("float cut to 2 decimals") << 6 << "3.14159" << 0 << 2 << W{quint16(pi), quint16(pi >> 16)};
        // Surplus decimals are cut off, not rounded: 3.99 with no decimals gives 3, where rounding
        // would give 4.
        const quint32 three = FloatBits(3.0f);
        QTest::newRow("float cut to 0 decimals")
            << 6 << "3.99" << 0 << 0 << W{quint16(three), quint16(three >> 16)};
        const quint32 minus = FloatBits(-12.5f);
        QTest::newRow("float") << 6 << "-12.5" << 0 << 3 << W{quint16(minus), quint16(minus >> 16)};
        QTest::newRow("float not a number") << 6 << "x1.5" << 0 << 3 << W{};
        QTest::newRow("bool: no words") << 7 << "1" << 0 << 0 << W{};
        QTest::newRow("unknown type") << 9 << "1" << 0 << 0 << W{};
        // The length is counted in bytes, two to a word, with the first character in the low byte:
        // A is 0x41 and B is 0x42, giving 0x4241. Three bytes need two words, and the unused rest
        // is zero.
        QTest::newRow("string AB length 3") << 8 << "AB" << 3 << 0 << W{0x4241, 0x0000};
        QTest::newRow("string cut at length") << 8 << "ABCDE" << 3 << 0 << W{0x4241, 0x0043};
        // An empty string still fills its space with zeros, so old register content would be
        // overwritten. Only a length of zero yields no words at all.
        QTest::newRow("string empty") << 8 << "" << 2 << 0 << W{0x0000};
        QTest::newRow("string length 0") << 8 << "AB" << 0 << 0 << W{};
    }

    void valueToWords()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(int, decimals);
        QFETCH(QList<quint16>, words);
        QCOMPARE(Utility::ValueToWords(type, text, length, decimals), words);
    }

    // A character of two bytes is stored whole or not at all, because half of one would show as
    // garbage. The expected words swap each byte pair, since the first byte goes into the low
    // half.
    void stringWordsAreLocalCodePageBytes()
    {
        // 中 is D6 D0 and 文 CE C4 in GBK; the second does not fit in 3 bytes
        QCOMPARE(Utility::ValueToWords(8, QString::fromUtf8("中文"), 3, 0), (QList<quint16>{0xD0D6, 0x0000}));
        // The single byte of A shifts the following character across the word border: 41 D6 D0
        // becomes 0xD641 and 0x00D0.
        QCOMPARE(Utility::ValueToWords(8, QString::fromUtf8("A中"), 4, 0), (QList<quint16>{0xD641, 0x00D0}));
        // After A one byte is free, too little for the next character, so that byte stays zero.
        QCOMPARE(Utility::ValueToWords(8, QString::fromUtf8("A中"), 2, 0), (QList<quint16>{0x0041}));
    }

    void stringWordsNeverOverrunTheLength()
    {
        // full-width punctuation lies outside the CJK range but takes two
        // bytes; the words must still fit the register space
        const QString text = QString::fromUtf8("，，，");
        // Makes sure the sample really takes two bytes per character in the local codec; otherwise
        // the test below would prove nothing.
        QCOMPARE(LocalCodec()->fromUnicode(text).size(), 6);
        const QList<quint16> words = Utility::ValueToWords(8, text, 3, 0);
        // Three bytes have room for one comma, A3 AC, stored as 0xACA3. The second would end at
        // byte four, so it is dropped and the second word stays zero.
        QCOMPARE(words, (QList<quint16>{0xACA3, 0x0000}));
    }

    // ---- names and dialogs ----

    void validNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "Frame 1" << true;
        QTest::newRow("chinese") << QString::fromUtf8("画面一") << true;
        // An empty name passes, so a caller that needs a name must test for that itself.
        QTest::newRow("empty") << "" << true;
        // The longest accepted name has 127 characters; one more is refused.
        QTest::newRow("127 characters") << QString(127, 'a') << true;
        QTest::newRow("128 characters") << QString(128, 'a') << false;
        // Gives every forbidden character a row of its own, so a failure names the character that
        // was let through.
        for (const char c : QByteArray("<>\\|?:*/\""))
            QTest::newRow(qPrintable(QString("contains %1").arg(c))) << QString("a%1b").arg(c) << false;
    }

    void validNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(Utility::IsValidName(name), valid);
    }

    // The label and the radio button sit one level below the dialog and the check box directly in
    // it, so a search limited to direct children would fail. The push button must keep its size.
    void adjustChildrenSizeFitsLabelsAndButtonsAtAllLevels()
    {
        QWidget dialog;
        QWidget* page = new QWidget(&dialog);
        QLabel* label = new QLabel("a rather long label text", page);
        QCheckBox* box = new QCheckBox("a rather long check box text", &dialog);
        QRadioButton* radio = new QRadioButton("a rather long radio button text", page);
        QPushButton* push = new QPushButton("a rather long push button text", &dialog);
        // Starts all four at a size that none of the hints has, so that both an adjusted and an
        // untouched widget can be recognised.
        for (QWidget* w : QList<QWidget*>{label, box, radio, push})
            w->resize(5, 5);
        Utility::AdjustChildrenSize(&dialog);
        QCOMPARE(label->size(), label->sizeHint());
        QCOMPARE(box->size(), box->sizeHint());
        QCOMPARE(radio->size(), radio->sizeHint());
        QCOMPARE(push->size(), QSize(5, 5));
    }

    // ---- folders and files ----

    void copyDirCopiesTheTree()
    {
        QTemporaryDir temp;
        const QString src = temp.filePath("src");
        WriteAll(src + "/a.txt", "alpha");
        // A hidden file is skipped by a plain QDir listing, so the copy has to ask for such
        // entries explicitly.
        WriteAll(src + "/.hidden", "secret");
        WriteAll(src + "/sub/deep/b.bin", QByteArray(1000, 'b'));
        // A folder without files must arrive too; a copy that creates folders only when it meets a
        // file would lose it.
        QDir().mkpath(src + "/empty");
        const QString dst = temp.filePath("dst");
        QVERIFY(Utility::CopyDir(src, dst, false));
        QCOMPARE(FileBytesOrMissing(dst + "/a.txt"), QByteArray("alpha"));
        QCOMPARE(FileBytesOrMissing(dst + "/.hidden"), QByteArray("secret"));
        QCOMPARE(FileBytesOrMissing(dst + "/sub/deep/b.bin"), QByteArray(1000, 'b'));
        QVERIFY(QFileInfo(dst + "/empty").isDir());
        // The size covers all levels and the hidden file: 5 bytes of alpha, 6 of secret and 1000
        // in the deep folder.
        QCOMPARE(Utility::GetDirSize(dst), qint64(5 + 6 + 1000));
    }

    void copyDirOverwriteFlag()
    {
        QTemporaryDir temp;
        const QString src = temp.filePath("src");
        const QString dst = temp.filePath("dst");
        WriteAll(src + "/sub/same.txt", "new");
        WriteAll(dst + "/sub/same.txt", "old");
        WriteAll(dst + "/other.txt", "kept");
        // Without the flag a file that already exists makes the whole call fail, even deep in the
        // tree, and its content stays as it was.
        QVERIFY(!Utility::CopyDir(src, dst, false));
        QCOMPARE(FileBytesOrMissing(dst + "/sub/same.txt"), QByteArray("old"));
        QVERIFY(Utility::CopyDir(src, dst, true));
        QCOMPARE(FileBytesOrMissing(dst + "/sub/same.txt"), QByteArray("new"));
        // Copying merges into the target: files that exist only there survive an overwriting copy.
        QCOMPARE(FileBytesOrMissing(dst + "/other.txt"), QByteArray("kept"));
    }

    void copyDirFailures()
    {
        QTemporaryDir temp;
        const QString src = temp.filePath("src");
        WriteAll(src + "/a.txt", "alpha");
        // the target is created one level only
        QVERIFY(!Utility::CopyDir(src, temp.filePath("missing/dst"), false));
        // The failed call must not leave a half-made parent folder behind.
        QVERIFY(!QFileInfo::exists(temp.filePath("missing")));
        // a missing source is not an empty one
        QVERIFY(!Utility::CopyDir(temp.filePath("nothing"), temp.filePath("dst"), false));
        // a subfolder whose target name is taken by a file
        WriteAll(src + "/sub/b.txt", "beta");
        // Puts a plain file where the copy needs a folder. The overwrite flag replaces files by
        // files but doesn't turn a file into a folder.
        WriteAll(temp.filePath("dst2/sub"), "a file");
        QVERIFY(!Utility::CopyDir(src, temp.filePath("dst2"), true));
    }

    void copyDirOntoOrIntoItselfFailsWithoutHarm()
    {
        QTemporaryDir temp;
        const QString src = temp.filePath("src");
        WriteAll(src + "/a.txt", "alpha");
        QVERIFY(!Utility::CopyDir(src, src, true));
        // The same folder in another spelling, which a plain comparison of the two path strings
        // would miss.
        QVERIFY(!Utility::CopyDir(src, src + "/../src/", true));
        // A target inside the source would become part of the tree being copied, so the call has
        // to refuse before it creates anything.
        QVERIFY(!Utility::CopyDir(src, src + "/inner", false));
        QCOMPARE(FileBytesOrMissing(src + "/a.txt"), QByteArray("alpha"));
        QVERIFY(!QFileInfo::exists(src + "/inner"));
        // a sibling whose name starts like the source is not inside it
        QVERIFY(Utility::CopyDir(src, src + "2", false));
        QCOMPARE(FileBytesOrMissing(src + "2/a.txt"), QByteArray("alpha"));
    }

    // Zero is returned in both cases, so the size can't tell a missing folder from an empty one.
    void dirSizeOfMissingAndEmptyFolders()
    {
        QTemporaryDir temp;
        QCOMPARE(Utility::GetDirSize(temp.path()), qint64(0));
        QCOMPARE(Utility::GetDirSize(temp.filePath("missing")), qint64(0));
    }

    // The digest is expected as 64 lower-case hexadecimal digits. An empty file has a digest too,
    // which keeps it distinct from a file that can't be read.
    void fileHash_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("hash");
        QTest::newRow("abc") << QByteArray("abc")
                             << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
        QTest::newRow("empty") << QByteArray()
                               << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    }

    void fileHash()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, hash);
        QTemporaryDir temp;
        WriteAll(temp.filePath("f"), content);
        QCOMPARE(Utility::GetFileHash(temp.filePath("f")), hash);
    }

    // A missing file and a folder both give an empty string, so callers must check for that before
    // they compare digests.
    void fileHashOfUnreadablePathsIsEmpty()
    {
        QTemporaryDir temp;
        QCOMPARE(Utility::GetFileHash(temp.filePath("missing")), QString());
        QCOMPARE(Utility::GetFileHash(temp.path()), QString());
    }
};

// Supplies a main with an application object, which the widgets and pixmaps in these tests can't
// do without.
QTEST_MAIN(TestDrawHelpers)
#include "tst_drawhelpers.moc"
