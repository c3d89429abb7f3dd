// Number display and number input: their place in the object-type
// registry, the editor's value formatting over every data type (sample,
// number base, display formats, digits, ranges, keyboard limits, limit
// values), project records (round trip and every older form), and panel
// records per target version against golden bytes built from the record
// tables.
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "ObjectTextAccess.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "RecordFields.h"
#include "RecordContext.h"
#include "ScreenCompile.h"
#include "StreamBytes.h"
#include "ObjectRecordProject.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility.h"
#include "numbers/NumberFormat.h"
#include "numbers/NumberInput.h"
#include "numbers/NumberShow.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtTest>

namespace {

// ---- Field forms of the shared records, written from their stream tables ----

void Style(QDataStream& s, const QString& family, qint8 px, const QColor& c, qint8 spacing, qint8 align)
{
    s << family << px << true << false << false << c << spacing << align;
}

// A switched-off bit is still written in full: the address keeps its place with an empty register
// name and an empty text, so the fields after it come in the same order either way.
// NumberInputRecord uses this for its second control bit, the one written with false.
void CtrlBit(QDataStream& s, bool on, const QString& text)
{
    s << on;
    LocalAddr(s, false, on ? "HW_Bit" : "", text);
    s << true;
}

// The first 1 and the path have the same bytes as a QStringList with one entry. olderForms reads
// them back as imgList.paths and the name as imgList.objectName. Both differ from the picture path
// in Digits and from the generated name, so a stored list can be told from a rebuilt one.
void ImgList(QDataStream& s, const QString& path, const QString& name)
{
    s << qint32(1) << path << qint32(1) << true << name;
}

// Which older form a project record has, by the version that wrote it.
struct NumberForm
{
    // The defaults stand for the newest form. In the rows of olderForms the flags add up, so a
    // version with v108 has v107 and v105 too. v105 adds the confirmation of an input, v107 the
    // flashing block and the press flag of an input, and v108 the picture list.
    bool v105 = true;
    bool v107 = true;
    bool v108 = true;
};

// Face style, colours, data type 3 with unit "mm" and format 9.
void Look(QDataStream& s)
{
    // The colour components are all different, so two neighbouring fields read in the wrong order
    // give a wrong value. olderForms expects style 4 in GetFaceStyle and (7, 8, 9) in
    // face.fgColor.
    s << qint8(4) << QBrush(QColor(1, 2, 3)) << QBrush(QColor(4, 5, 6)) << QColor(7, 8, 9) << qint8(2);
    s << qint8(3) << true << QString("mm") << qint8(9);
}

// Digits, sample, text style and picture.
void Digits(QDataStream& s, const QString& family)
{
    // The three values fit together: 6 digits in total with 2 of them fraction leave 4 whole
    // digits, which gives the sample 8888.88. The sample is stored as text beside the digit
    // counts, and olderForms checks it as read.
    s << qint8(6) << qint8(2) << QString("8888.88");
    Style(s, family, 20, QColor(10, 20, 30), 2, 0x21);
    // This path is what the picture list falls back to in records without a stored list, where
    // olderForms expects :/p.svg instead of :/q.svg.
    s << false << QString(":/p.svg") << true << true << qint8(4) << qint8(0);
}

// The project record keeps the constants -5 and 50 as well as the registers 20 and 22, with the
// lower limit first in each pair. The panel record has the upper limit first, so the two orders
// must not be mixed up. The last brush, (4, 4, 4), is the upper background.
void NumberLimits(QDataStream& s)
{
    s << true << true << QString("-5") << QString("50");
    LocalAddr(s, true, "HW", "20");
    LocalAddr(s, true, "HW", "22");
    s << QColor(1, 1, 1) << QBrush(QColor(2, 2, 2)) << QColor(3, 3, 3) << QBrush(QColor(4, 4, 4));
}

// The end marker is the last field in every form. Its normal value -21931 has the bit pattern
// 0xAA55, and a caller can pass another value to make the load fail.
void Tail(QDataStream& s, const NumberForm& f, qint16 end)
{
    if (f.v108)
        ImgList(s, ":/q.svg", "Named");
    s << end;
}

// A number display record in the form `f` (after the type number).
QByteArray NumberShowRecord(const NumberForm& f, const QString& family = "Arial", qint16 end = -21931)
{
    // The lambda captures by reference, so family, form and end marker come straight from the
    // arguments. The record opens with position (100.5, 50.25), size 80 by 40 and control number
    // 12; the 12 turns up later in the generated names NumS0012 and NumIn0012.
    return StreamBytes([&](QDataStream& s) {
        s << 100.5 << 50.25 << 80.0 << 40.0 << qint16(12);
        Look(s);
        LocalAddr(s, true, "HW", "100");
        s << true;
        LocalAddr(s, true, "HW", "3");
        Digits(s, family);
        s << true << QString("2") << QString("1");
        NumberLimits(s);
        CtrlBit(s, true, "1.0");
        s << true << qint8(0x05);
        // The gated block lies between the user level and the tail. Writing it for an older
        // version, or leaving it out for a newer one, would shift all later fields, and the load
        // would no longer stop exactly at the end of the record.
        if (f.v107) {
            s << qint8(3) << true;
            LocalAddr(s, false, "HW_Bit", "9.15");
        }
        Tail(s, f, end);
    });
}

QByteArray NumberInputRecord(const NumberForm& f, const QString& family = "Arial", qint16 end = -21931)
{
    // An input shares the opening, Look, Digits, NumberLimits and Tail with a display, but puts
    // its write address in front of the read address and its entry settings after the limits. A
    // change to one of the shared helpers therefore changes both records.
    return StreamBytes([&](QDataStream& s) {
        s << 100.5 << 50.25 << 80.0 << 40.0 << qint16(12);
        Look(s);
        s << true;
        LocalAddr(s, true, "HW", "100");
        s << false;
        LocalAddr(s, true, "", "");
        // This false keeps the read address apart from the write address: olderForms expects
        // wrSameAddr to be off and the read address to be 101, not the 100 written above.
        s << false;
        LocalAddr(s, true, "HW", "101");
        s << true;
        LocalAddr(s, true, "HW", "4");
        Digits(s, family);
        s << true << QString("2") << QString("1") << true;
        NumberLimits(s);
        s << true << true << QString("1") << QString("99");
        // Without this pair the loaded input must keep its own defaults: no confirmation and a
        // confirmation time of 10. The 7 written here differs from that 10, so the test can see
        // which of the two it got.
        if (f.v105)
            s << true << qint8(7);
        // The constants 1 and 99 and these limit registers are both in the record. The minimum
        // register 30 comes before the maximum register 31.
        LocalAddr(s, true, "HW", "30");
        LocalAddr(s, true, "HW", "31");
        CtrlBit(s, true, "2.1");
        s << false << true << qint8(0x02) << true;       // ban sign, levels, re-login
        s << true;
        LocalAddr(s, false, "HW_Bit", "4.0");
        s << false;                                      // notification bit
        s << false;
        LocalAddr(s, true, "", "");
        s << qint8(0) << QString();                      // notification register
        CtrlBit(s, false, "");
        s << true << qint8(0x05);
        // For an input the block ends with one more flag than for a display. It is read into
        // triggerOnPress, which stays false in records older than V107.
        if (f.v107) {
            s << qint8(1) << true;
            LocalAddr(s, false, "HW_Bit", "9.15");
            s << true;
        }
        Tail(s, f, end);
    });
}

// ---- Panel forms, written from the panel record tables ----

// The numbers are drawn in bold.
QFont BoldFont(const QString& family, int px, int spacing)
{
    // A text style holds its letter spacing apart from its font, while the panel record carries
    // one QFont with the spacing inside it. This builds that combined font, so its family, size
    // and weight must match what SetStyle puts into the object.
    QFont font(family);
    font.setPixelSize(px);
    font.setBold(true);
    // The spacing is set even when it is 0, because a streamed QFont also records whether its
    // letter spacing is absolute. A font that never had a spacing set would give other bytes.
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

// The common face part: no picture, default border, solid grey fill.
void NumberFaceBlock(QDataStream& s, const QColor& textColor, qint16 align, const QFont& font, const QStringList& texts)
{
    // The field order is fixed by the record, and the list of fonts has one entry for the one text
    // style. The texts hold the unit: a display with a unit gives a list with mm, an input without
    // one an empty list, which is still written as a count of 0.
    s << true << QString() << true << qint8(4) << qint8(0) << QColor(224, 224, 224)
      << QBrush(QColor(192, 192, 192), Qt::SolidPattern) << textColor << align << qint8(0) << QList<QFont>{font}
      << texts;
}

// Size 20, bold and Arial are fixed here and repeated in the BoldFont calls of the golden records,
// so both places must change together. Colour, alignment and spacing are the parts a caller can
// vary.
void SetStyle(NumberFace& n, const QColor& colour, int align, int spacing)
{
    StcTextStyle& style = n.face.styles[0];
    style.font = QFont("Arial");
    style.font.setPixelSize(20);
    style.font.setBold(true);
    style.color = colour;
    style.alignment = align;
    style.letterSpacing = quint8(spacing);
}

// A 32-bit signed display with two decimals, scaling, constant limits, a
// unit, a display bit and flashing by a bit.
NumberShow* PanelNumberShow(QGraphicsScene* scene)
{
    // The item rectangle is relative to the position, and the panel record holds the sum: (-50,
    // -20) at (200, 100) becomes the rectangle at (150, 80) with size 100 by 40. The scene owns
    // the object after addItem, so the callers do not delete it.
    auto* n = new NumberShow(QRectF(-50, -20, 100, 40));
    scene->addItem(n);
    n->setPos(200, 100);
    n->dataType = DataType_Int32;
    n->showFormat = ShowFormat_Dec32;
    n->fracDigits = 2;
    n->zoom = true;
    n->gain = "2.5";
    n->offset = "-1";
    n->overRangeColor = true;
    n->lowerLimit = "-100";
    n->upperLimit = "5000";
    n->lowerTextColor = QColor(0, 0, 255);
    n->upperTextColor = QColor(255, 255, 0);
    n->showUnit = true;
    n->unit = "mm";
    n->readAddr.addrText = "100";
    n->conditions.showBitCtrl.enable = true;
    n->conditions.showBitCtrl.address.regName = "HW_Bit";
    n->conditions.showBitCtrl.address.addrText = "1.0";
    n->flashing.mode = 2;
    n->flashing.bitUsed = true;
    n->flashing.bit.regName = "HW_Bit";
    n->flashing.bit.addrText = "9.15";
    SetStyle(*n, Qt::red, 0x21, 2);
    return n;
}

// The bytes are written field by field without asking the object, so a change in the object's
// writer shows up as a difference. The values repeat those set in PanelNumberShow by hand and must
// be kept in step with it.
QByteArray NumberShowGolden(const QString& target)
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(0) << QRect(150, 80, 100, 40);
        s << qint8(2);                                         // display: bit
        // The control bit 1.0 is split at the point into word 1 and bit 0. The flashing bit 9.15
        // below becomes 9 and 15 in the same way.
        BitTriple(s, 1, 0);
        s << true;
        s << qint8(5) << qint8(3) << qint8(1);                 // number face, signed 32-bit, style
        // The flashing block exists from V107 on. For V102 and V105 the read triple follows the
        // face style directly, so an older panel gets no trace of the flashing set on the object.
        if (AtLeast(target, "V107")) {
            s << qint8(2) << QColor(Qt::black) << true;
            BitTriple(s, 9, 15);
        }
        // The 3 is the value class for signed 32-bit, the 2 the number base code for decimal, and
        // 100 the register. The same codes are checked one by one in valueRadix.
        WordTriple(s, 3, 2, 100);
        s << qint8(2) << true << double(2.5) << double(-1.0);
        // The two flags say that the out-of-range colours are on and that the limits are
        // constants. The limits are qint32 because the data type is signed 32-bit, with the upper
        // one, 5000, before the lower one, -100.
        s << true << false << qint32(5000) << qint32(-100);
        // PanelNumberShow does not set the two backgrounds, so red for above and green for below
        // are the defaults of a new object. The text colours are the ones it sets, again with the
        // upper one first.
        s << QBrush(QColor(255, 0, 0), Qt::SolidPattern) << QBrush(QColor(0, 255, 0), Qt::SolidPattern)
          << QColor(255, 255, 0) << QColor(0, 0, 255);
        NumberFaceBlock(s, Qt::red, 0x21, BoldFont("Arial", 20, 2), {"mm"});
    });
}

// A 16-bit BCD input that shows its write register, with a confirmation,
// a constant input range, the present value on the keyboard, a touch
// level, a notification bit and pressing to open.
NumberInput* PanelNumberInput(QGraphicsScene* scene, bool password = false)
{
    auto* n = new NumberInput(QRectF(-40, -15, 80, 30));
    scene->addItem(n);
    n->setPos(300, 200);
    n->dataType = DataType_Bcd16;
    n->showFormat = ShowFormat_Hex16;   // BCD is read in base 9 whatever the format
    n->writeAddr.addrText = "100";
    // This copies the write address as it is now, so the register has to be set first. A new input
    // has wrSameAddr on, and the golden record expects register 100 both in the shown value and in
    // the entry.
    n->readAddr = n->writeAddr;
    n->needConfirm = true;
    n->confirmTime = 7;
    n->kbShowValue = true;
    n->inputRangeCheck = true;
    n->inputMin = "20";
    n->inputMax = "150";
    n->triggerOnPress = true;
    n->pswInputMode = password;
    n->conditions.touchGradeCtrl = {true, 0x02};
    n->conditions.reloginOnLowLevel = true;
    n->conditions.showBanSign = false;
    n->conditions.informBit.enable = true;
    n->conditions.informBit.address.regName = "HW_Bit";
    n->conditions.informBit.address.addrText = "4.0";
    SetStyle(*n, Qt::black, 0x84, 0);
    return n;
}

// The golden differs between targets in three places: the confirmation from V105 on, and the
// flashing block and the press flag from V107 on. The password flag changes a single byte in the
// entry part.
QByteArray NumberInputGolden(const QString& target, bool password = false)
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(1) << QRect(260, 185, 80, 30) << qint8(0) << qint8(0);
        if (AtLeast(target, "V105"))
            s << true << qint8(7);
        s << qint8(0);                                         // display: none
        s << qint8(1) << qint8(16) << qint8(0x02);             // touch: levels, re-login
        s << qint8(0);                                         // notification: with the entry
        s << qint8(5) << qint8(0) << qint8(1);
        if (AtLeast(target, "V107")) {
            // No flashing is set on the input, but the block is still written whole for V107 and
            // later, with mode 0, black, no bit and an empty bit triple. Its length is the same as
            // with flashing on.
            s << qint8(0) << QColor(Qt::black) << false;
            BitTriple(s, 0, 0);
        }
        WordTriple(s, 0, 4, 100);
        // These are the fraction digits, the scaling flag and the two out-of-range flags. With the
        // colours off no limits follow, so the face block starts right after the last false.
        s << qint8(0) << false << false << false;
        NumberFaceBlock(s, Qt::black, 0x84, BoldFont("Arial", 20, 0), {});
        s << qint8(10) << password << qint8(1) << qint8(0);    // entry: present value shown
        WordTriple(s, 0, 4, 100);
        if (AtLeast(target, "V107"))
            s << true;
        // The limits of a BCD entry are numbers whose hexadecimal digits are the decimal ones: 150
        // is written as 0x150 and 20 as 0x20, maximum first. A streamed QVariant carries its type
        // as well, so qlonglong is part of the expected bytes. Without scaling the gain is 1 and
        // the offset 0.
        s << QVariant(qlonglong(0x150)) << QVariant(qlonglong(0x20)) << double(1.0) << double(0.0);
        s << qint8(6);                                         // notification bit
        BitTriple(s, 4, 0);
        s << QVariant(true);
    });
}

// The numbers rise with the version, so a comparison of ordinals orders versions whose names would
// be awkward to compare as text. Each version used in a row of olderForms has an entry here.
const VersionOrdinals NumbersOrdinals = {{"V103T01", 40}, {"V105", 100}, {"V107", 140}, {"V108", 190}, {"V110", 250}};

} // namespace

class TestNumbers : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

    // Properties other than a new object's in every record block.
    static void VaryProperties(NumberFace& n)
    {
        // None of these values may equal the default, or a field that was not read would look the
        // same as one that was. The digits also agree with the sample: 7 in total with 3 fraction
        // digits gives 8888.888.
        n.dataType = DataType_Float;
        n.showFormat = ShowFormat_Float;
        n.showUnit = true;
        n.unit = "kPa";
        n.totalDigits = 7;
        n.fracDigits = 3;
        n.sampleText = "8888.888";
        n.zoom = true;
        n.gain = "0.5";
        n.overRangeColor = true;
        n.thresholdVariable = true;
        n.lowerLimitAddr.regName = "HW";
        n.lowerLimitAddr.addrText = "20";
        n.upperBgBrush = QBrush(QColor(1, 2, 3), Qt::Dense3Pattern);
        n.face.bgStyle = 5;
        SetStyle(n, Qt::green, 0x22, 3);
    }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }

    void cleanupTestCase() { m_Project.Finish(); }

    // Qt Test calls this before each data row, not once for a function with many rows. Rows that
    // fill the control list or change the interface language need that, since the next row expects
    // to start from the same state.
    void init() { m_Project.Open(true); }

    void cleanup() { m_Project.Close(); }

    // ---- Registry ----

    void registration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QStringList>("roles");
        // The type numbers lie just above QGraphicsItem::UserType, which is 65536. The role texts
        // are compared with their order, so moving an address in the walk fails the row even if
        // nothing is missing.
        QTest::newRow("display") << 65563 << "NumS" << "Number Show" << "数值显示"
                                 << QStringList{"-监视地址", "-监视地址偏移", "-范围-下限值", "-范围-上限值",
                                                "-显示-控制位", "-闪烁-位控制闪烁"};
        QTest::newRow("input") << 65564 << "NumIn" << "Number Input" << "数值输入"
                               << QStringList{"-写入地址", "-写入地址偏移", "-监视地址", "-监视地址偏移",
                                              "-范围-下限值", "-范围-上限值",
                                              "-范围-最小值", "-范围-最大值", "-扩展-控制位", "-扩展-通知位",
                                              "-扩展-通知寄存器", "-显示-控制位", "-闪烁-位控制闪烁"};
    }

    void registration()
    {
        QFETCH(int, type);
        QFETCH(QString, abbreviation);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QFETCH(QStringList, roles);
        const ObjectType* t = ObjectTypeRegistry::Find(type);
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->addressRoles && t->textAccess);
        QCOMPARE(t->textAccess->layout, ObjectTextAccess::Layout::Single);
        // The name is the abbreviation followed by the number padded to four digits, so number 7
        // gives NumS0007 or NumIn0007.
        QCOMPARE(Utility::GetShapeName(type, 7), abbreviation + "0007");

        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QCOMPARE(item->type(), type);
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        // The Chinese name is checked before the switch to English. The second row runs after the
        // first has set English, so it passes only if the language is put back between the rows.
        QCOMPARE(shape->DisplayName(), chinese);
        g_CurLang = "English";
        QCOMPARE(shape->DisplayName(), english);
        QCOMPARE(static_cast<HButton*>(item.data())->GetFaceStyle(), quint8(1));

        // the text bar edits the number's one style
        auto* face = dynamic_cast<NumberFace*>(item.data());
        // The pointers are compared, not the contents: the text bar has to get the style inside
        // the object, as edits to a copy would be lost.
        QCOMPARE(t->textAccess->style(item.data(), 0, 0), &face->face.styles[0]);

        QStringList seen;
        // The object is new, so flashing is off and no limit register is in use, yet the search
        // walk must still report those addresses. An input reports the six roles of a display and
        // seven of its own.
        t->addressRoles(item.data(), AddressWalk::Search,
                        [&](bool, StcAddr*, const QString& role, int, const AddressUses&) { seen << role; });
        QCOMPARE(seen, roles);
    }

    // A new object's record carries the defaults of both types.
    void defaults()
    {
        for (int type : {65563, 65564}) {
            QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
            const auto* n = dynamic_cast<NumberFace*>(item.data());
            QCOMPARE(n->sampleText, QString("88888"));
            QCOMPARE(n->upperLimit, QString("65535"));
            QCOMPARE(n->lowerLimit, QString("0"));
            QCOMPARE(n->face.bgStyle, quint8(1));
            // Both branches are fields of type StcAddr, so the reference binds to the address
            // inside the object, which lives until the scoped pointer is destroyed at the end of
            // the loop pass.
            const StcAddr& shown = type == 65563 ? static_cast<NumberShow*>(item.data())->readAddr
                                                 : static_cast<NumberInput*>(item.data())->readAddr;
            QVERIFY(shown.wordFlag);
            QCOMPARE(Utility::GetAddrText(shown), QString("HW0"));
        }
        NumberInput input(QRectF(0, 0, 4, 4));
        QVERIFY(input.wrSameAddr);
        QVERIFY(input.conditions.showBanSign);
        QCOMPARE(input.confirmTime, quint8(10));
        QCOMPARE(input.inputMax, QString("65535"));
    }

    // ---- Value formatting over every data type ----

    void sampleText_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("fraction");
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("sample");
        QTest::newRow("5 whole") << 5 << 0 << false << "88888";
        // The total counts the fraction digits too: 3 digits with 2 of them fraction leave one
        // whole digit, hence 8.88. When all digits are fraction the text starts with the point,
        // without a leading 8 or 0. A password shows one star for each digit of the total and no
        // point.
        QTest::newRow("3 with 2 fraction") << 3 << 2 << false << "8.88";
        QTest::newRow("5 with 2 fraction") << 5 << 2 << false << "888.88";
        QTest::newRow("all fraction") << 2 << 2 << false << ".88";
        QTest::newRow("password") << 5 << 2 << true << "*****";
        QTest::newRow("10 digits") << 10 << 0 << false << "8888888888";
    }

    void sampleText()
    {
        QFETCH(int, total);
        QFETCH(int, fraction);
        QFETCH(bool, password);
        QFETCH(QString, sample);
        QCOMPARE(NumberFormat::SampleText(total, fraction, password), sample);
    }

    // Formats offered, digits, constant range and the number base of each
    // format, per data type.
    void dataTypes_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QList<int>>("formats");
        QTest::addColumn<QList<int>>("radices");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QStringList>("range");
        QTest::newRow("16-bit unsigned") << 0 << QList<int>{0, 1, 2, 3} << QList<int>{10, 16, 8, 2} << 5
                                         << QStringList{"0", "65535"};
        QTest::newRow("32-bit unsigned") << 1 << QList<int>{4, 5, 6, 7} << QList<int>{10, 16, 8, 2} << 10
                                         << QStringList{"0", "4294967295"};
        QTest::newRow("16-bit signed") << 2 << QList<int>{8} << QList<int>{10} << 5 << QStringList{"-32768", "32767"};
        QTest::newRow("32-bit signed") << 3 << QList<int>{9} << QList<int>{10} << 10
                                       << QStringList{"-2147483648", "2147483647"};
        // BCD has 9 as its own base value, which sets it apart from decimal 10. Four bits hold one
        // decimal digit, so 16 bits give 4 digits up to 9999 and 32 bits give 8 digits, fewer than
        // the 5 and 10 of the binary types.
        QTest::newRow("16-bit BCD") << 4 << QList<int>{0} << QList<int>{9} << 4 << QStringList{"0", "9999"};
        QTest::newRow("32-bit BCD") << 5 << QList<int>{4} << QList<int>{9} << 8 << QStringList{"0", "99999999"};
        QTest::newRow("float") << 6 << QList<int>{10} << QList<int>{10} << 10
                               << QStringList{"-9999999999", "9999999999"};
        // A data type code outside the known ones is treated like 16-bit unsigned in formats,
        // digits and range, so a record with a strange code still gets usable values.
        QTest::newRow("unknown code") << 9 << QList<int>{0, 1, 2, 3} << QList<int>{10, 16, 8, 2} << 5
                                      << QStringList{"0", "65535"};
    }

    void dataTypes()
    {
        QFETCH(int, dataType);
        QFETCH(QList<int>, formats);
        QFETCH(QList<int>, radices);
        QFETCH(int, digits);
        QFETCH(QStringList, range);
        QList<int> offered;
        QList<int> bases;
        for (quint8 format : NumberFormat::Formats(quint8(dataType))) {
            offered << format;
            // The base was just appended, so offered.size() - 1 is the index of the current format
            // in the expected list. The expected bases 10 and 9 allow fraction digits, while 2, 8
            // and 16 do not.
            bases << NumberFormat::Radix(quint8(dataType), format);
            // fraction digits only in the decimal and float formats
            QCOMPARE(NumberFormat::AllowsFraction(format), radices.at(offered.size() - 1) != 2
                                                                && radices.at(offered.size() - 1) != 8
                                                                && radices.at(offered.size() - 1) != 16);
        }
        QCOMPARE(offered, formats);
        QCOMPARE(bases, radices);
        QCOMPARE(NumberFormat::MaxDigits(quint8(dataType)), digits);
        QCOMPARE(NumberFormat::Range(quint8(dataType)), range);
    }

    // The keyboard's limits: constants of every data type, scaled or not.
    void inputLimits_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<QVariant>("limit");
        QTest::newRow("16-bit unsigned") << 0 << "10" << false << QVariant(qlonglong(10));
        // The test scales with gain 2 and offset 1, so 10 becomes 10 * 2 + 1 = 21. A scaled limit
        // turns into a double, except for BCD: there 21 is written as 0x21 and stays a whole
        // number. Text that is not a number counts as 0.
        QTest::newRow("16-bit unsigned scaled") << 0 << "10" << true << QVariant(21.0);
        QTest::newRow("32-bit unsigned top") << 1 << "4294967295" << false << QVariant(qlonglong(4294967295LL));
        QTest::newRow("16-bit signed") << 2 << "-32768" << false << QVariant(qlonglong(-32768));
        QTest::newRow("32-bit signed scaled") << 3 << "-3" << true << QVariant(-5.0);
        QTest::newRow("16-bit BCD") << 4 << "9999" << false << QVariant(qlonglong(0x9999));
        QTest::newRow("16-bit BCD scaled") << 4 << "10" << true << QVariant(qlonglong(0x21));
        QTest::newRow("16-bit BCD scaled 0") << 4 << "0" << true << QVariant(qlonglong(0x1));
        QTest::newRow("32-bit BCD") << 5 << "12345678" << false << QVariant(qlonglong(0x12345678));
        QTest::newRow("float") << 6 << "1.25" << false << QVariant(1.25);
        QTest::newRow("float scaled") << 6 << "1.25" << true << QVariant(3.5);
        QTest::newRow("not a number") << 0 << "x" << false << QVariant(qlonglong(0));
    }

    void inputLimits()
    {
        QFETCH(int, dataType);
        QFETCH(QString, text);
        QFETCH(bool, scaled);
        QFETCH(QVariant, limit);
        const QVariant made = NumberFormat::InputLimit(quint8(dataType), text, scaled, "2", "1");
        // The type is compared on its own because QVariant treats a whole number and a double of
        // equal value as equal. The panel record streams the type with the value, so 21 and 21.0
        // give different bytes.
        QCOMPARE(made.userType(), limit.userType());
        QCOMPARE(made, limit);
    }

    // The constant limits of the out-of-range colours are written as the
    // register holds a value of the data type; the limits come upper first.
    void overRangeLimits_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QByteArray>("values");
        // The width of the limits follows the data type: two bytes each for 16-bit types, four for
        // 32-bit types, and eight for float, whose limits are written as doubles.
        QTest::newRow("16-bit unsigned")
            << 0 << "0" << "65535" << StreamBytes([](QDataStream& s) { s << quint16(65535) << quint16(0); });
        QTest::newRow("32-bit unsigned") << 1 << "5" << "4294967295"
                                         << StreamBytes([](QDataStream& s) { s << quint32(4294967295u) << quint32(5); });
        QTest::newRow("16-bit signed")
            << 2 << "-32768" << "32767" << StreamBytes([](QDataStream& s) { s << qint16(32767) << qint16(-32768); });
        QTest::newRow("32-bit signed")
            << 3 << "-7" << "70000" << StreamBytes([](QDataStream& s) { s << qint32(70000) << qint32(-7); });
        QTest::newRow("16-bit BCD")
            << 4 << "12" << "9999" << StreamBytes([](QDataStream& s) { s << quint16(0x9999) << quint16(0x12); });
        QTest::newRow("32-bit BCD")
            << 5 << "0" << "99999999" << StreamBytes([](QDataStream& s) { s << quint32(0x99999999) << quint32(0); });
        QTest::newRow("float")
            << 6 << "-1.5" << "2.25" << StreamBytes([](QDataStream& s) { s << double(2.25) << double(-1.5); });
    }

    void overRangeLimits()
    {
        QFETCH(int, dataType);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QByteArray, values);
        auto* n = new NumberShow(QRectF(-5, -5, 10, 10));
        m_Project.frame->addItem(n);
        n->dataType = quint8(dataType);
        n->overRangeColor = true;
        n->lowerLimit = lower;
        n->upperLimit = upper;
        const QByteArray bytes = Compile(n, "V109");
        // head 18, display 1, face codes 3, flashing 19, read triple 6,
        // digits 1, scaling flag 1, the two limit flags 2
        const int at = 51;
        // The offset adds up as 18 + 1 + 3 + 19 + 6 + 1 + 1 + 2 = 51. The 19 bytes of flashing are
        // in the record because V109 is newer than V107. The two bytes before the limits must say
        // that the colours are on and the limits constant, which also proves the offset.
        QCOMPARE(bytes.mid(at - 2, 2), StreamBytes([](QDataStream& s) { s << true << false; }));
        QCOMPARE(bytes.mid(at, values.size()), values);
        const QByteArray brush = StreamBytes([](QDataStream& s) { s << QBrush(QColor(255, 0, 0), Qt::SolidPattern); });
        // Finding the default red brush right after the limits shows that they took exactly the
        // expected width. A limit written too wide could otherwise still begin with the right
        // bytes.
        QCOMPARE(bytes.mid(at + values.size(), brush.size()), brush);
    }

    // The keyboard's limits in the panel record: registers when both range
    // flags are set, the constants with the range check alone, otherwise
    // the data type's whole range.
    void inputRangeRecord_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("variable");
        QTest::addColumn<bool>("zoom");
        QTest::addColumn<QByteArray>("tail");   // options byte ... gain and offset
        // The tail starts at the entry code 10, so a row describes just the part that depends on
        // the range. In the options byte 0x20 marks limits from registers and 2 marks scaling. The
        // false after the write triple is the press flag, which a new input has off.
        const auto tail = [](qint8 options, const std::function<void(QDataStream&)>& limits, double gain,
                             double offset, int valueClass, int base) {
            return StreamBytes([=](QDataStream& s) {
                s << qint8(10) << false << options << qint8(0);
                WordTriple(s, valueClass, base, 100);
                s << false;
                limits(s);
                s << gain << offset;
            });
        };
        QTest::newRow("registers") << 0 << true << true << false << tail(0x20, [](QDataStream& s) {
            WordTriple(s, 0, 2, 31);
            WordTriple(s, 0, 2, 30);
        }, 1.0, 0.0, 0, 2);
        // The write register is read as BCD, base code 4, but the limit registers keep the decimal
        // code 2. The maximum register 31 comes before the minimum register 30.
        QTest::newRow("registers of BCD in base 10") << 4 << true << true << false << tail(0x20, [](QDataStream& s) {
            WordTriple(s, 0, 2, 31);
            WordTriple(s, 0, 2, 30);
        }, 1.0, 0.0, 0, 4);
        // The variable flag has no effect while the check is off: the options stay 0 and the
        // limits are the whole range of the data type, not the registers and not the constants 0
        // and 10.
        QTest::newRow("variable without check") << 0 << false << true << false << tail(0, [](QDataStream& s) {
            s << QVariant(qlonglong(65535)) << QVariant(qlonglong(0));
        }, 1.0, 0.0, 0, 2);
        QTest::newRow("scaled constants") << 0 << true << false << true << tail(2, [](QDataStream& s) {
            s << QVariant(21.0) << QVariant(1.0);
        }, 2.0, 1.0, 0, 2);
        QTest::newRow("scaled BCD constants") << 4 << true << false << true << tail(2, [](QDataStream& s) {
            s << QVariant(qlonglong(0x21)) << QVariant(qlonglong(0x1));
        }, 2.0, 1.0, 0, 4);
        // Scaling still sets the option and writes gain 2 and offset 1, but the range of the data
        // type goes out as it is. Only constants entered by the user are scaled, as in the two
        // rows above, where 10 becomes 21 and 0 becomes 1.
        QTest::newRow("float range, scaling unused") << 6 << false << false << true << tail(2, [](QDataStream& s) {
            s << QVariant(9999999999.0) << QVariant(-9999999999.0);
        }, 2.0, 1.0, 4, 2);
        QTest::newRow("32-bit signed range") << 3 << false << false << false << tail(0, [](QDataStream& s) {
            s << QVariant(qlonglong(2147483647)) << QVariant(qlonglong(-2147483648LL));
        }, 1.0, 0.0, 3, 2);
    }

    void inputRangeRecord()
    {
        QFETCH(int, dataType);
        QFETCH(bool, check);
        QFETCH(bool, variable);
        QFETCH(bool, zoom);
        QFETCH(QByteArray, tail);
        auto* n = new NumberInput(QRectF(-5, -5, 10, 10));
        m_Project.frame->addItem(n);
        n->dataType = quint8(dataType);
        n->writeAddr.addrText = "100";
        n->inputRangeCheck = check;
        n->inputRangeVariable = variable;
        n->inputMin = "0";
        n->inputMax = "10";
        n->inputMinAddr.regName = n->inputMaxAddr.regName = "HW";
        n->inputMinAddr.addrText = "30";
        n->inputMaxAddr.addrText = "31";
        n->zoom = zoom;
        n->gain = "2";
        n->offset = "1";
        QByteArray expected = tail;
        // With neither a notification bit nor a register the record ends with code 0, three zero
        // words and an invalid QVariant. Since the check uses endsWith, these bytes tie the tail
        // to the true end of the record.
        expected += StreamBytes([](QDataStream& s) { s << qint8(0) << qint16(0) << qint16(0) << qint16(0) << QVariant(); });
        const QByteArray bytes = Compile(n, "V109");
        QVERIFY2(bytes.endsWith(expected), qPrintable(bytes.right(expected.size()).toHex()));
    }

    // ---- Project records ----

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("display") << 65563;
        QTest::newRow("input") << 65564;
    }

    void roundTrip()
    {
        QFETCH(int, type);
        QScopedPointer<QGraphicsItem> source(ObjectTypeRegistry::Create(type, QRectF(-20, -10, 40, 20)));
        source->setPos(123.25, 45.5);
        VaryProperties(*dynamic_cast<NumberFace*>(source.data()));
        if (auto* input = dynamic_cast<NumberInput*>(source.data())) {
            // The read address is given its own register after it is separated from the write
            // address, so the round trip covers an input whose two addresses differ.
            input->wrSameAddr = false;
            input->readAddr.addrText = "9";
            input->confirmTime = 3;
            input->triggerOnPress = true;
            input->flashing.mode = 3;
        } else {
            static_cast<NumberShow*>(source.data())->flashing.bitUsed = true;
        }
        CompareRoundTrip(source.data());
    }

    // Every gate of both records: a record of that version, built field by
    // field, is read to its end and takes its fields or the defaults.
    void olderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("v105");
        QTest::addColumn<bool>("v107");
        QTest::addColumn<bool>("v108");
        QTest::newRow("V103T01") << "V103T01" << false << false << false;
        QTest::newRow("V105") << "V105" << true << false << false;
        QTest::newRow("V107") << "V107" << true << true << false;
        QTest::newRow("V108") << "V108" << true << true << true;
        QTest::newRow("V110") << "V110" << true << true << true;
    }

    void olderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, v105);
        QFETCH(bool, v107);
        QFETCH(bool, v108);
        // The table is a named local, so it stays in force until the end of the function and
        // covers both loads. As a temporary it would be gone before the first one.
        ScopedVersionTable table(NumbersOrdinals, version);
        NumberForm form{v105, v107, v108};
        int result = -1;
        bool atEnd = false;

        QScopedPointer<NumberShow> show(Load<NumberShow>(NumberShowRecord(form), &result, &atEnd));
        QCOMPARE(result, 0);
        // A result of 0 alone does not prove that every byte was used, so the end of the stream is
        // checked too.
        QVERIFY(atEnd);
        QCOMPARE(show->pos(), QPointF(100.5, 50.25));
        QCOMPARE(show->GetFaceStyle(), quint8(4));
        QCOMPARE(show->face.fgColor, QColor(7, 8, 9));
        QCOMPARE(show->dataType, quint8(3));
        QCOMPARE(show->unit, QString("mm"));
        QCOMPARE(show->rOffsetAddr.addrText, QString("3"));
        QCOMPARE(show->sampleText, QString("8888.88"));
        QCOMPARE(show->offset, QString("1"));
        QCOMPARE(show->upperLimitAddr.addrText, QString("22"));
        QCOMPARE(show->upperBgBrush.color(), QColor(4, 4, 4));
        QCOMPARE(show->conditions.showGradeCtrl.userLevel, quint8(0x05));
        QCOMPARE(show->flashing.mode, quint8(v107 ? 3 : 0));
        QCOMPARE(show->flashing.bitUsed, v107);
        // The flashing bit must be a bit address whether it was read from the record or left at
        // its default, so this check has no version condition.
        QVERIFY(!show->flashing.bit.wordFlag);
        // without a stored list the picture list is rebuilt from the picture
        QCOMPARE(show->imgList.paths, QStringList{v108 ? ":/q.svg" : ":/p.svg"});
        // The rebuilt name comes from the abbreviation and the number stored in the record, 12,
        // not from a number the object may be given at the end of the load.
        QCOMPARE(show->imgList.objectName, v108 ? QString("Named") : QString("NumS0012"));

        QScopedPointer<NumberInput> input(Load<NumberInput>(NumberInputRecord(form), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QVERIFY(input->pswInputMode);
        QVERIFY(!input->wrSameAddr);
        QCOMPARE(input->readAddr.addrText, QString("101"));
        QCOMPARE(input->rOffsetAddr.addrText, QString("4"));
        QVERIFY(input->kbShowValue);
        QCOMPARE(input->inputMax, QString("99"));
        QCOMPARE(input->needConfirm, v105);
        QCOMPARE(input->confirmTime, quint8(v105 ? 7 : 10));
        QCOMPARE(input->inputMaxAddr.addrText, QString("31"));
        QVERIFY(!input->conditions.showBanSign);
        QVERIFY(input->conditions.reloginOnLowLevel);
        QVERIFY(input->conditions.informBit.enable);
        QCOMPARE(input->flashing.mode, quint8(v107 ? 1 : 0));
        QCOMPARE(input->triggerOnPress, v107);
        QCOMPARE(input->imgList.objectName, v108 ? QString("Named") : QString("NumIn0012"));
    }

    // A wrong end marker fails the load with 7 before the object is
    // renumbered; a good one takes the smallest number free in the type's list.
    void endMarkerAndNumber_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint16>("end");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("number");
        QTest::newRow("display good") << 65563 << qint16(-21931) << 0 << 2;
        // 0x55AA has the two bytes of the valid marker swapped, so the row also fails a reader
        // that ignores byte order. The object keeps the 12 from the record, as the failure comes
        // before renumbering.
        QTest::newRow("display bad") << 65563 << qint16(0x55AA) << 7 << 12;
        QTest::newRow("input good") << 65564 << qint16(-21931) << 0 << 2;
        QTest::newRow("input bad") << 65564 << qint16(0) << 7 << 12;
    }

    void endMarkerAndNumber()
    {
        QFETCH(int, type);
        QFETCH(qint16, end);
        QFETCH(int, result);
        QFETCH(int, number);
        // With 0, 1 and 3 taken the smallest free number is 2, a gap in the list. A reader that
        // took the highest number plus one would give 4, and one that kept the stored number 12.
        for (int taken : {0, 1, 3}) {
            QGraphicsItem* item = ObjectTypeRegistry::Create(type, QRectF(0, 0, 4, 4));
            m_Project.frame->addItem(item);
            static_cast<HButton*>(item)->SetControlNo(qint16(taken));
            m_Project.root->editForm->AddToControlList(item);
        }
        int loadResult = -1;
        bool atEnd = false;
        QScopedPointer<HButton> loaded;
        if (type == NumberShow::Type)
            loaded.reset(Load<NumberShow>(NumberShowRecord(NumberForm(), "Arial", end), &loadResult, &atEnd));
        else
            loaded.reset(Load<NumberInput>(NumberInputRecord(NumberForm(), "Arial", end), &loadResult, &atEnd));
        QCOMPARE(loadResult, result);
        QCOMPARE(int(loaded->GetControlNo()), number);
    }

    // A text style whose family is not installed is reported once, in the
    // interface language; other interface languages say nothing.
    void lostFont_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("message");
        QTest::newRow("display Chinese") << 65563 << "Chinese"
            << "编号为NumS0012 的数值显示控件丢失字体Gone，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
        QTest::newRow("input English") << 65564 << "English"
            << "The number input control with the number NumIn0012 loses the font Gone.The touch screen may not be "
               "able to display the font after downloading, please reset the font of the control!";
        QTest::newRow("input other") << 65564 << "Français" << "";
    }

    void lostFont()
    {
        QFETCH(int, type);
        QFETCH(QString, lang);
        QFETCH(QString, message);
        g_CurLang = lang;
        int result = -1;
        bool atEnd = false;
        QScopedPointer<HButton> loaded;
        if (type == NumberShow::Type)
            loaded.reset(Load<NumberShow>(NumberShowRecord(NumberForm(), "Gone"), &result, &atEnd));
        else
            loaded.reset(Load<NumberInput>(NumberInputRecord(NumberForm(), "Gone"), &result, &atEnd));
        // A missing font is only a warning: the load still returns 0 and the object can be used.
        // The message names the object by its stored number 12.
        QCOMPARE(result, 0);
        const QList<OutputRow> rows = OutputRows();
        QCOMPARE(rows.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(rows.first().text, message);
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("target");
        // The targets lie on both sides of the gates: V102 has neither block, V105 has the
        // confirmation of an input, and V107 and V109 have the flashing block as well.
        for (const char* target : {"V102", "V105", "V107", "V109"}) {
            QTest::newRow(qPrintable(QString("display %1").arg(target))) << 65563 << QString(target);
            QTest::newRow(qPrintable(QString("input %1").arg(target))) << 65564 << QString(target);
        }
        // the panel's face masks the value of a password entry
        QTest::newRow("input V109, password") << 65564 << QStringLiteral("V109");
    }

    // Golden bytes from the record tables, kept as fixture files for the
    // panel's reader tests (QN_UPDATE_FIXTURES=1 writes them anew).
    void panelRecords()
    {
        QFETCH(int, type);
        QFETCH(QString, target);
        QGraphicsItem* item = nullptr;
        QByteArray golden;
        QString name;
        if (type == NumberShow::Type) {
            item = PanelNumberShow(m_Project.frame);
            golden = NumberShowGolden(target);
            name = "numbershow";
        } else {
            // The password case is recognised by the end of the row's name, so renaming that row
            // would silently turn it into a second plain V109 case. It gets a fixture name of its
            // own, so that it does not share a file with the plain input.
            const bool password = QByteArray(QTest::currentDataTag()).endsWith("password");
            item = PanelNumberInput(m_Project.frame, password);
            golden = NumberInputGolden(target, password);
            name = password ? "numberinput_password" : "numberinput";
        }
        CompareGolden("numbers/" + name + "_" + target + ".bin", golden, Compile(item, target));
    }

    // The over-range colours off: two false flags and nothing of the limits,
    // whatever the variable flag holds; variable limits: two triples.
    void overRangeFlags_data()
    {
        QTest::addColumn<bool>("overRange");
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QByteArray>("part");
        // The true and the empty string at the end are the start of the face block. Including them
        // proves that no limits stand between the flags and the face; two false flags alone could
        // match in many places.
        QTest::newRow("off, variable set") << false << true << StreamBytes([](QDataStream& s) {
            s << false << false << true << QString();
        });
        // The limit registers take the number base of the display, here 3 for hexadecimal, and the
        // upper register 22 comes first. This differs from the keyboard limits of a BCD input,
        // which are read as decimal.
        QTest::newRow("variable") << true << true << StreamBytes([](QDataStream& s) {
            s << true << true;
            WordTriple(s, 0, 3, 22);
            WordTriple(s, 0, 3, 20);
        });
    }

    void overRangeFlags()
    {
        QFETCH(bool, overRange);
        QFETCH(bool, variable);
        QFETCH(QByteArray, part);
        auto* n = new NumberShow(QRectF(-5, -5, 10, 10));
        m_Project.frame->addItem(n);
        n->showFormat = ShowFormat_Hex16;
        n->overRangeColor = overRange;
        n->thresholdVariable = variable;
        n->lowerLimitAddr.regName = n->upperLimitAddr.regName = "HW";
        n->lowerLimitAddr.addrText = "20";
        n->upperLimitAddr.addrText = "22";
        QVERIFY2(Compile(n, "V106").contains(part), qPrintable(Compile(n, "V106").toHex()));
    }

    // The number base of the value triples follows the format, BCD aside.
    void valueRadix_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("valueClass");
        QTest::addColumn<int>("base");
        // The base codes are 0 binary, 1 octal, 2 decimal, 3 hexadecimal and 4 BCD. The value
        // classes are 0 and 1 for unsigned and signed 16-bit, 2 and 3 for unsigned and signed
        // 32-bit, and 4 for float. BCD shares the unsigned class of its width and differs only in
        // the base.
        QTest::newRow("32-bit binary") << 1 << 7 << 2 << 0;
        QTest::newRow("16-bit octal") << 0 << 2 << 0 << 1;
        QTest::newRow("32-bit hexadecimal") << 1 << 5 << 2 << 3;
        QTest::newRow("BCD in hexadecimal") << 4 << 1 << 0 << 4;
        QTest::newRow("32-bit BCD") << 5 << 4 << 2 << 4;
        QTest::newRow("16-bit signed") << 2 << 8 << 1 << 2;
        QTest::newRow("float") << 6 << 10 << 4 << 2;
    }

    void valueRadix()
    {
        QFETCH(int, dataType);
        QFETCH(int, format);
        QFETCH(int, valueClass);
        QFETCH(int, base);
        auto* n = new NumberShow(QRectF(-5, -5, 10, 10));
        m_Project.frame->addItem(n);
        n->dataType = quint8(dataType);
        n->showFormat = quint8(format);
        n->readAddr.addrText = "100";
        // V106: the read triple follows the face style directly
        const QByteArray head = StreamBytes([&](QDataStream& s) {
            s << qint8(0) << qint8(5) << qint8(valueClass) << qint8(1);
            WordTriple(s, valueClass, base, 100);
        });
        const QByteArray bytes = Compile(n, "V106");
        // The 2 skips the two leading bytes and the 16 the rectangle, which is streamed as four
        // 32-bit integers. With V109 the flashing block would stand between the face style and the
        // triple and the comparison would fail.
        QCOMPARE(bytes.mid(2 + 16, head.size()), head);
    }

    // The address label stands over a white box while the face is drawn.
    void paintLabelBox_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bgStyle");
        QTest::addColumn<bool>("box");
        QTest::newRow("display") << 65563 << 1 << true;
        QTest::newRow("display without face") << 65563 << 0 << false;
        QTest::newRow("input") << 65564 << 1 << true;
        QTest::newRow("input without face") << 65564 << 0 << false;
    }

    void paintLabelBox()
    {
        QFETCH(int, type);
        QFETCH(int, bgStyle);
        QFETCH(bool, box);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type, QRectF(-60, -30, 120, 60)));
        dynamic_cast<NumberFace*>(item.data())->face.bgStyle = quint8(bgStyle);
        const QImage image = PaintedOnBlue(item.data());
        // The area is 14 by 8 pixels, 112 in all, and more than 30 white ones count as the box.
        // The result is compared with the expected flag, so the rows without a face also fail if a
        // box appears.
        QCOMPARE(WhitePixels(image, QRect(0, 0, 14, 8)) > 30, box);
        // the label is drawn either way
        QVERIFY(RedPixels(image, QRect(0, 0, 20, 12)) > 0);
    }

    // A multiple copy advances the write and the read address of an input
    // and the read address of a display.
    void copyAddresses()
    {
        NumberShow show(QRectF(0, 0, 4, 4));
        QCOMPARE(ObjectTypeRegistry::Find(NumberShow::Type)->copyAddresses(&show), QList<StcAddr*>{&show.readAddr});
        NumberInput input(QRectF(0, 0, 4, 4));
        // The extra parentheses keep the comma inside the braces from splitting the arguments of
        // the QCOMPARE macro. The list holds pointers to the object's own fields, so a multiple
        // copy changes the object itself; the offset addresses are not in it.
        QCOMPARE(ObjectTypeRegistry::Find(NumberInput::Type)->copyAddresses(&input),
                 (QList<StcAddr*>{&input.writeAddr, &input.readAddr}));
    }

    // Duplicates take their numbers from the type's list.
    void duplicate()
    {
        auto* n = PanelNumberShow(m_Project.frame);
        n->SetControlNo(7);
        m_Project.root->editForm->AddToControlList(n);
        QScopedPointer<NumberShow> three(static_cast<NumberShow*>(n->Duplicate(3)));
        QScopedPointer<NumberShow> zero(static_cast<NumberShow*>(n->Duplicate(0)));
        // With 7 as the only number in the list, the copy made with 3 gets 9 and the copy made
        // with 0 gets 0. Neither takes the 7 that is already in use.
        QCOMPARE(three->GetControlNo(), qint16(9));
        QCOMPARE(zero->GetControlNo(), qint16(0));
        // The copy gets the number of its source before both are compiled, so the number cannot
        // cause a difference between the two records.
        three->SetControlNo(7);
        m_Project.frame->addItem(three.data());
        QCOMPARE(Compile(three.data(), "V109"), Compile(n, "V109"));
        // The scene owned the copy while it was in it. Taking it out gives the ownership back, and
        // the scoped pointer then deletes it.
        m_Project.frame->removeItem(three.data());
    }
};

// Graphics items, fonts and painting need an application object, which this macro creates before
// it runs the tests. The moc file is included below because the class with Q_OBJECT is declared in
// a source file and not in a header.
QTEST_MAIN(TestNumbers)
#include "tst_numbers.moc"
