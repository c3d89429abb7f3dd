// Dynamic circles and rectangles: their place in the object-type registry
// and the address walks (the panel reads three or four values in a run),
// project records (round trip, the form before flashing and radii, damaged
// records refused), the panel's shape mode and reference point for every
// control choice, and panel records per target version against golden
// bytes built from the record tables (kept as fixtures for the panel's
// reader tests).
#include "EditorGlobals.h"
#include "Frame.h"
#include "ObjectRecordProject.h"
#include "ObjectTypeRegistry.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "dynamics/DynamicCircle.h"
#include "dynamics/DynamicRectangle.h"

#include <QtTest>

namespace {

// Hand-built byte streams and known shapes check the reading, writing and registration of two
// dynamic shapes in both directions. Project records are assembled field by field and loaded under
// a chosen version. Shapes placed in a scene are compiled for a target version and compared with
// golden bytes or read back through ReadShape. The record builders branch at V107 alone, so the
// forms below it are alike and so are those from it on. This table gives each version name the
// ordinal that ScopedVersionTable puts in force, and it has to be active before a record is
// loaded.
const VersionOrdinals DynamicsOrdinals = {{"V102", 10}, {"V105", 100}, {"V106", 120}, {"V107", 140},
                                  {"V108", 190}, {"V109", 200}, {"V110", 250}};

// ---- Project record fields, written from the stream tables ----

void DynamicHead(QDataStream& s)
{
    // Position x and y, then width and height. The loaded shape is centred on its own origin: 80
    // by 40 comes back as the local rect (-40, -20, 80, 40), with (100.5, 50.25) as its position.
    s << 100.5 << 50.25 << 80.0 << 40.0 << qint16(12);
}

void Word(QDataStream& s, const QString& text)
{
    // The flag after the form is true here and false for the flashing bit in FlashingFields, whose
    // wordFlag olderForms expects to be clear.
    Addr(s, AddrForm{}, true, 0, 2, "HW", text);
}

// Display: bit HW_Bit 3.1 at 0, levels 1 and 3.
void DisplayFields(QDataStream& s)
{
    // The last argument is the state that shows the shape. False makes the loaded activeState
    // false while the control itself stays enabled.
    CtrlBit(s, AddrForm{}, true, "3.1", false);
    // One bit stands for each level: 0x05 has bits 0 and 2 set, which gives levels 1 and 3.
    Level(s, true, qint8(0x05));
}

void FlashingFields(QDataStream& s)
{
    // Mode 1 with the bit control in use. Both differ from the defaults that a record without this
    // block must leave, 0 and false, so olderForms can tell whether the block was read.
    s << qint8(1) << true;
    Addr(s, AddrForm{}, false, 0, 2, "HW_Bit", "6.2");
}

// Builds the circle's project record. The default `end` is 0xAA55 as a signed 16-bit number, and
// passing another value gives a record that is whole except for its marker.
QByteArray CircleRecord(bool v107, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        DynamicHead(s);
        // The casts set how many bytes each field takes. Without one, a plain number would be
        // streamed as a 32-bit int and every later field would shift.
        s << QColor(1, 2, 3) << QBrush(QColor(4, 5, 6)) << false << true << qint8(3) << qint16(77) << qint8(1)
          << false << true;
        Word(s, "120");
        DisplayFields(s);
        // The flashing block sits between the display fields and the end marker, so a reader that
        // takes the wrong form meets the marker in the wrong place.
        if (v107)
            FlashingFields(s);
        s << end;
    });
}

// Builds the rectangle's project record. It differs from the circle's in order and widths: the
// address comes near the front, the transparency takes 32 bits instead of 16, and the outline has
// a whole brush instead of a colour.
QByteArray RectangleRecord(bool v107, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        DynamicHead(s);
        s << qint8(3);
        Word(s, "130");
        s << false << true << qint8(3) << qint32(99) << false << QBrush(QColor(4, 5, 6)) << true
          << QBrush(QColor(7, 8, 9)) << qint8(4) << qint8(2);
        DisplayFields(s);
        if (v107) {
            FlashingFields(s);
            // The two radii, x before y, come with the same version step as the flashing block and
            // directly follow it.
            s << qint16(11) << qint16(12);
        }
        s << end;
    });
}

// ---- Panel record fields, written from the panel record tables ----

// A 32-bit circle at the centre of (71, 61, 60, 40): centre controlled,
// without outline, half transparent, levels 1 and 3, flashing by bit 6.2.
DynamicCircle* PanelCircle(QGraphicsScene* scene)
{
    // The scene owns the shape once it is added; the caller only gets a pointer for compiling it.
    auto* c = new DynamicCircle(QRectF(-30, -20, 60, 40));
    scene->addItem(c);
    // The half pixels exercise the rounding: 100.5 - 30 = 70.5 and 80.5 - 20 = 60.5 become 71 and
    // 61 in the panel rectangle.
    c->setPos(100.5, 80.5);
    c->dataType = 1;
    c->monitorAddr.addrText = "100";
    c->borderShown = false;
    c->transparency = 128;
    c->SetBrushColor(QColor(0, 0, 255));
    c->conditions.showGradeCtrl = {true, 0x05};
    c->flashing.mode = 1;
    c->flashing.bitUsed = true;
    c->flashing.bit.regName = "HW_Bit";
    c->flashing.bit.addrText = "6.2";
    return c;
}

// Expected bytes for PanelCircle, so a value changed there must be changed here as well. Only the
// flashing block depends on the target.
QByteArray PanelCircleGolden(const QString& target)
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(3) << QRect(71, 61, 60, 40);
        s << qint8(1) << qint8(0x05);                 // display: levels
        s << qint8(1) << qint8(4);                    // 32-bit values, centre controlled
        if (AtLeast(target, "V107")) {
            s << qint8(1) << true;
            BitTriple(s, 6, 2);
        }
        // The register's attribute word, its address 100 and a closing zero. ReadShape skips these
        // three 16-bit values.
        s << Attr(2, 2, 0, 0) << qint16(100) << qint16(0);
        // The centre in whole pixels: x runs from 71 to 130 and y from 61 to 100, and halving the
        // sums 201 and 161 downwards gives (100, 80). The line width of 1 is written although the
        // outline is off.
        s << QPoint(100, 80) << qint8(1);
        // A hidden outline is written as a fully clear colour, not left out. The fill carries the
        // shape's transparency of 128 as its alpha.
        s << QColor(0, 0, 0, 0) << QColor(0, 0, 255, 128);
        s << false;                                   // no corner block
    });
}

// A 32-bit signed rectangle sized around its top-right corner, rounded
// corners of 7 by 9, a 3-pixel outline, shown while HW_Bit 1.0 is 1.
DynamicRectangle* PanelRectangle(QGraphicsScene* scene)
{
    // Placed at (200, 150) this covers (150, 125, 100, 50). The 3-pixel outline adds 1.5 on each
    // side, giving 148.5 and 123.5, which round to 149 and 124, with a size of 103 by 53.
    auto* r = new DynamicRectangle(QRectF(-50, -25, 100, 50));
    scene->addItem(r);
    r->setPos(200, 150);
    r->dataType = 3;
    r->monitorAddr.addrText = "200";
    r->positionControlled = false;
    r->sizeControlled = true;
    r->fixedCorner = DynamicRectangle::TopRight;
    r->transparency = 200;
    r->SetBrushColor(QColor(40, 50, 60));
    // Both colours are set opaque here. The record must take their alpha from the transparency of
    // 200.
    r->borderBrush = QBrush(QColor(10, 20, 30));
    r->lineWidth = 3;
    r->cornerStyle = DynamicRectangle::Rounded;
    r->xRadius = 7;
    r->yRadius = 9;
    r->conditions.showBitCtrl.enable = true;
    r->conditions.showBitCtrl.address.regName = "HW_Bit";
    r->conditions.showBitCtrl.address.addrText = "1.0";
    return r;
}

// Expected bytes for PanelRectangle. Before V107 the record has neither the flashing block nor the
// radii, though the corner style is still written.
QByteArray PanelRectangleGolden(const QString& target)
{
    return StreamBytes([&](QDataStream& s) {
        // the outline's half width around the local rect
        s << qint8(0xAB) << qint8(3) << QRect(149, 124, 103, 53);
        s << qint8(2);                                // display: bit
        BitTriple(s, 1, 0);
        s << true;
        s << qint8(1) << qint8(0x23);                 // 32-bit values, size around the top-right corner
        if (AtLeast(target, "V107")) {
            // Flashing is off for this shape, yet from V107 the block is written in full with a
            // zero address, so the fields after it keep their places.
            s << qint8(0) << false;
            BitTriple(s, 0, 0);
        }
        s << Attr(3, 2, 0, 0) << qint16(200) << qint16(0);   // 32-bit signed
        // The fixed corner is taken from the widened rectangle: its last column is 149 + 103 - 1 =
        // 251 and its top row is 124.
        s << QPoint(251, 124) << qint8(3);
        s << QColor(10, 20, 30, 200) << QColor(40, 50, 60, 200);
        // True announces a corner block and 2 is the rounded style. The radii follow it only from
        // V107.
        s << true << qint8(2);
        if (AtLeast(target, "V107"))
            s << qint16(7) << qint16(9);
    });
}

// The fields of a kind-3 record after the flashing block, read back.
struct ShapeFields
{
    QRect geometry;
    qint8 valueType = -1;
    // The low hex digit tells which values are controlled. For a rectangle whose position is not
    // controlled, the high digit tells which corner stays put.
    qint8 shapeMode = -1;
    QPoint reference;
    qint8 lineWidth = 0;
    QColor border, fill;
    bool corner = false;
};

// Reads a record of V107 or later for a shape with no display condition. A condition would put
// extra bytes after `display`, and an older target has no flashing block; either would shift all
// that follows.
ShapeFields ReadShape(const QByteArray& record)
{
    ShapeFields f;
    QDataStream s(record);
    // Stream settings affect only what is read after them, so this comes before the first field.
    PanelFormat::Pin(s);
    qint8 marker = 0, kind = 0, display = 0, flash = 0;
    bool byBit = false;
    qint16 triple[3];
    s >> marker >> kind >> f.geometry >> display >> f.valueType >> f.shapeMode >> flash >> byBit;
    // Six 16-bit values are passed over: the three of the flashing bit, then the register's
    // attribute word, address and closing zero. They are overwritten because no caller needs them.
    s >> triple[0] >> triple[1] >> triple[2] >> triple[0] >> triple[1] >> triple[2];
    s >> f.reference >> f.lineWidth >> f.border >> f.fill >> f.corner;
    return f;
}

} // namespace

// Qt Test calls init and cleanup around every data row, so each row works on a newly opened
// project, while Prepare and Finish run once for the whole class.
class TestDynamics : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }

    void cleanupTestCase() { m_Project.Finish(); }

    void init() { m_Project.Open(); }

    void cleanup() { m_Project.Close(); }

    // ---- Registry and address walks ----

    void registration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        // The type numbers are written out instead of taken from the classes, so renumbering a
        // class fails here.
        QTest::newRow("circle") << 65585 << "DyCircle" << "Dynamic Circle" << "动态圆";
        QTest::newRow("rectangle") << 65586 << "DyRect" << "Dynamic Rectangle" << "动态矩形";
    }

    void registration()
    {
        QFETCH(int, type);
        QFETCH(QString, abbreviation);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        const ObjectType* t = ObjectTypeRegistry::Find(type);
        // A missing entry or hook ends the test at this line, before `t` is used further.
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->addressRoles);
        QVERIFY(!t->fontTexts);
        QCOMPARE(ObjectTypeRegistry::Abbreviation(type), abbreviation);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QCOMPARE(item->type(), type);
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        // The name follows the language at the moment of the call, so the Chinese one is checked
        // before the switch to English.
        QCOMPARE(shape->DisplayName(), chinese);
        g_CurLang = "English";
        QCOMPARE(shape->DisplayName(), english);
        // The callback ignores its first argument, so addresses not in use are listed too. The
        // comparison below also fixes the order of the roles.
        QStringList seen;
        t->addressRoles(item.data(), 1,
                        [&](bool, StcAddr*, const QString& role, int, const AddressUses&) { seen << role; });
        QCOMPARE(seen, (QStringList{"-监视地址", "-显示-控制位", "-闪烁-位控制闪烁"}));
    }

    // The collection registers the whole run the panel reads: x, y and
    // radius, or x, y, width and height, of one or two registers each.
    void theCollectionTakesTheWholeRun_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("words");
        // Words are values times registers per value: 3 x 1 and 3 x 2 for the circle, 4 x 1 and 4
        // x 2 for the rectangle.
        QTest::newRow("16-bit circle") << 65585 << 0 << 3;
        QTest::newRow("32-bit circle") << 65585 << 1 << 6;
        QTest::newRow("16-bit rectangle") << 65586 << 2 << 4;
        QTest::newRow("32-bit rectangle") << 65586 << 3 << 8;
    }

    void theCollectionTakesTheWholeRun()
    {
        QFETCH(int, type);
        QFETCH(int, dataType);
        QFETCH(int, words);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        // The static_cast in the other branch is valid only because the table holds just these two
        // types. A third one would need its own branch.
        if (auto* c = dynamic_cast<DynamicCircle*>(item.data()))
            c->dataType = quint8(dataType);
        else
            static_cast<DynamicRectangle*>(item.data())->dataType = quint8(dataType);
        QList<AddressUse> uses;
        ObjectTypeRegistry::Find(type)->addressRoles(
            item.data(), AddressWalk(AddressWalk::Collection, 109),
            [&](bool used, StcAddr*, const QString& role, int, const AddressUses& u) {
                // Only the monitored address counts. If it is never reported as used, the list
                // stays empty and the size check stops the test before first() is called on it.
                if (used && role == "-监视地址")
                    uses = u.uses;
            });
        QCOMPARE(uses.size(), 1);
        QCOMPARE(int(uses.first().words), words);
        QCOMPARE(uses.first().access, quint8(AddressUse::Read));
    }

    // ---- Project records ----

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("circle") << 65585;
        QTest::newRow("rectangle") << 65586;
    }

    void roundTrip()
    {
        QFETCH(int, type);
        QScopedPointer<QGraphicsItem> source(ObjectTypeRegistry::Create(type, QRectF(-20, -10, 40, 20)));
        // Quarters and halves are exact in binary, so the position can be compared after the trip
        // without a tolerance.
        source->setPos(123.25, 45.5);
        if (auto* c = dynamic_cast<DynamicCircle*>(source.data())) {
            c->radiusControlled = true;
            c->transparency = 9;
            c->borderColour = QColor(1, 2, 3);
            c->flashing.mode = 1;
            // 0x81 sets the highest bit, which is negative in a signed byte, so the level mask
            // must come back as the same unsigned value.
            c->conditions.showGradeCtrl = {true, 0x81};
        } else {
            auto* r = static_cast<DynamicRectangle*>(source.data());
            r->fixedCorner = DynamicRectangle::BottomLeft;
            r->cornerStyle = DynamicRectangle::Chamfered;
            // 300 does not fit into one byte, so a radius narrowed on the way would be noticed.
            r->xRadius = 300;
            // A pattern other than solid shows that the whole brush is stored and not its colour
            // alone.
            r->borderBrush = QBrush(QColor(1, 2, 3), Qt::Dense4Pattern);
            r->flashing.bitUsed = true;
        }
        CompareRoundTrip(source.data());
    }

    // A record of each form, built field by field, is read to its end and
    // takes its fields; before V107 the flashing and the radii keep their
    // defaults.
    void olderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("v107");
        QTest::newRow("V102") << "V102" << false;
        QTest::newRow("V106") << "V106" << false;
        QTest::newRow("V107") << "V107" << true;
        QTest::newRow("V109") << "V109" << true;
    }

    void olderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, v107);
        // Must stay alive over both loads, as the reader chooses the record form by the version in
        // force.
        ScopedVersionTable table(DynamicsOrdinals, version);
        int result = -1;
        bool atEnd = false;

        QScopedPointer<DynamicCircle> c(Load<DynamicCircle>(CircleRecord(v107), &result, &atEnd));
        QCOMPARE(result, 0);
        // Success alone is not enough: the record must also be used up, or a reader that stopped
        // early would pass.
        QVERIFY(atEnd);
        QCOMPARE(c->pos(), QPointF(100.5, 50.25));
        QCOMPARE(c->GetLocalRect(), QRectF(-40, -20, 80, 40));
        QCOMPARE(c->borderColour, QColor(1, 2, 3));
        QCOMPARE(c->GetProperties().brush.color(), QColor(4, 5, 6));
        QVERIFY(!c->centreControlled && c->radiusControlled && !c->fillShown && c->borderShown);
        QCOMPARE(c->lineWidth, qint8(3));
        QCOMPARE(c->transparency, qint16(77));
        QCOMPARE(c->dataType, quint8(1));
        QCOMPARE(c->monitorAddr.addrText, QString("120"));
        QVERIFY(c->conditions.showBitCtrl.enable && !c->conditions.showBitCtrl.activeState);
        QCOMPARE(c->conditions.showGradeCtrl.userLevel, quint8(5));
        // Mode 0, no bit control and an empty address are the defaults expected when the record
        // ends before the flashing block.
        QCOMPARE(c->flashing.mode, quint8(v107 ? 1 : 0));
        QCOMPARE(c->flashing.bitUsed, v107);
        QCOMPARE(c->flashing.bit.addrText, v107 ? QString("6.2") : QString());
        QVERIFY(!c->flashing.bit.wordFlag);

        QScopedPointer<DynamicRectangle> r(Load<DynamicRectangle>(RectangleRecord(v107), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(r->dataType, quint8(3));
        QCOMPARE(r->monitorAddr.addrText, QString("130"));
        QVERIFY(!r->positionControlled && r->sizeControlled && !r->fillShown && r->borderShown);
        QCOMPARE(r->fixedCorner, quint8(3));
        QCOMPARE(r->transparency, qint32(99));
        QCOMPARE(r->GetProperties().brush.color(), QColor(4, 5, 6));
        QCOMPARE(r->borderBrush.color(), QColor(7, 8, 9));
        QCOMPARE(r->lineWidth, qint8(4));
        QCOMPARE(r->cornerStyle, quint8(2));
        QCOMPARE(r->flashing.mode, quint8(v107 ? 1 : 0));
        // 5 is the radius a new rectangle starts with, and it has to survive the load of a record
        // without radii.
        QCOMPARE(r->xRadius, quint16(v107 ? 11 : 5));
        QCOMPARE(r->yRadius, quint16(v107 ? 12 : 5));
    }

    void damagedRecordsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("type");
        // 0x55AA is the regular marker with its two bytes swapped; all fields before it are
        // intact.
        QTest::newRow("circle end marker") << CircleRecord(true, 0x55AA) << 65585;
        QTest::newRow("circle cut short") << CircleRecord(true).left(60) << 65585;
        QTest::newRow("rectangle end marker") << RectangleRecord(true, 0x55AA) << 65586;
        // The data is sound for V106 but is read as V109 below. Where the reader expects the
        // flashing block and the radii, only the two marker bytes are left.
        QTest::newRow("rectangle of the older form") << RectangleRecord(false) << 65586;
    }

    void damagedRecordsAreRefused()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, type);
        ScopedVersionTable table(DynamicsOrdinals, "V109");
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QDataStream s(record);
        PanelFormat::Pin(s);
        // All four kinds of damage give the same result, 7, against the 0 that olderForms expects
        // of a good record.
        QCOMPARE(dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data())->LoadFromStream(s, ReadingContext()), 7);
    }

    // ---- Panel records ----

    // Which values the panel reads and what stays put, for every choice of
    // the dialog: shape mode and reference point of a shape on (0, 0, 100, 50).
    void shapeModes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("first");    // centre or position controlled
        QTest::addColumn<bool>("second");   // radius or size controlled
        QTest::addColumn<int>("corner");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPoint>("reference");
        // The circle's mode is 4 for the centre alone, 2 for the radius alone and 0 otherwise. Its
        // reference point is always the centre: columns 0 to 99 and rows 0 to 49 halve downwards
        // to (49, 24).
        QTest::newRow("circle centre") << 65585 << true << false << 0 << 4 << QPoint(49, 24);
        QTest::newRow("circle radius") << 65585 << false << true << 0 << 2 << QPoint(49, 24);
        QTest::newRow("circle both") << 65585 << true << true << 0 << 0 << QPoint(49, 24);
        QTest::newRow("circle neither") << 65585 << false << false << 0 << 0 << QPoint(49, 24);
        // With the position controlled the corner does not enter the mode, so corner 3 still gives
        // a plain 5, but the reference point follows the corner in every row.
        QTest::newRow("rectangle position") << 65586 << true << false << 3 << 5 << QPoint(99, 49);
        QTest::newRow("rectangle both") << 65586 << true << true << 1 << 1 << QPoint(99, 0);
        QTest::newRow("rectangle size, top-left") << 65586 << false << true << 0 << 0x03 << QPoint(0, 0);
        // Corner 1, the right side, adds 0x20 and corner 2, the bottom, adds 0x10, so 3 adds both.
        // The mode's corner bits are thus in the opposite order to those of fixedCorner.
        QTest::newRow("rectangle size, top-right") << 65586 << false << true << 1 << 0x23 << QPoint(99, 0);
        QTest::newRow("rectangle size, bottom-left") << 65586 << false << true << 2 << 0x13 << QPoint(0, 49);
        QTest::newRow("rectangle size, bottom-right") << 65586 << false << true << 3 << 0x33 << QPoint(99, 49);
        // With nothing controlled the base is 1, as when both are, but the bottom-left corner
        // still adds its 0x10.
        QTest::newRow("rectangle neither") << 65586 << false << false << 2 << 0x11 << QPoint(0, 49);
    }

    void shapeModes()
    {
        QFETCH(int, type);
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(int, corner);
        QFETCH(int, mode);
        QFETCH(QPoint, reference);
        QGraphicsItem* item = nullptr;
        if (type == 65585) {
            auto* c = new DynamicCircle(QRectF(-50, -25, 100, 50));
            c->centreControlled = first;
            c->radiusControlled = second;
            item = c;
        } else {
            // without outline the written rectangle is the local one
            auto* r = new DynamicRectangle(QRectF(-50, -25, 100, 50));
            r->lineWidth = 0;
            r->positionControlled = first;
            r->sizeControlled = second;
            r->fixedCorner = quint8(corner);
            item = r;
        }
        m_Project.frame->addItem(item);
        // The local rect starts at (-50, -25), so this position puts the shape exactly on (0, 0,
        // 100, 50) and no rounding takes part.
        item->setPos(50, 25);
        const ShapeFields f = ReadShape(Compile(item, "V109"));
        QCOMPARE(f.geometry, QRect(0, 0, 100, 50));
        QCOMPARE(int(f.shapeMode), mode);
        QCOMPARE(f.reference, reference);
    }

    // A new shape writes 16-bit values, a one-pixel black outline and a red
    // fill, both opaque; a 16-bit unsigned circle is written as value type
    // 0, which the panel reads as signed.
    void newShapesWriteTheirDefaults()
    {
        for (int type : {65585, 65586}) {
            QGraphicsItem* item = ObjectTypeRegistry::Create(type, QRectF(-20, -20, 40, 40));
            m_Project.frame->addItem(item);
            const ShapeFields f = ReadShape(Compile(item, "V109"));
            QCOMPARE(f.valueType, qint8(0));
            // By default the circle has only its centre controlled and the rectangle only its
            // position.
            QCOMPARE(int(f.shapeMode), type == 65585 ? 4 : 5);
            QCOMPARE(f.lineWidth, qint8(1));
            QCOMPARE(f.border, QColor(0, 0, 0, 255));
            QCOMPARE(f.fill, QColor(255, 0, 0, 255));
            // A new rectangle writes its corner block even though no corner style was chosen; a
            // circle has none.
            QCOMPARE(f.corner, type == 65586);
        }
        // transparency 0 clears both colours
        auto* c = new DynamicCircle(QRectF(-20, -20, 40, 40));
        m_Project.frame->addItem(c);
        c->transparency = 0;
        const ShapeFields f = ReadShape(Compile(c, "V109"));
        QCOMPARE(f.border.alpha(), 0);
        QCOMPARE(f.fill.alpha(), 0);
    }

    void panelRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        // Gives ten rows, with targets on both sides of the V107 step.
        for (const char* target : {"V102", "V105", "V106", "V107", "V109"}) {
            for (const char* name : {"dynamiccircle", "dynamicrectangle"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(name, target))) << QString(name) << QString(target);
        }
    }

    // Golden bytes from the record tables, kept as fixture files for the
    // panel's reader tests (QN_UPDATE_FIXTURES=1 writes them anew).
    void panelRecords()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QGraphicsItem* item = nullptr;
        QByteArray golden;
        if (name == "dynamiccircle") {
            // The shape and its golden bytes have to come from the same pair of helpers, since the
            // expected numbers are worked out from that shape's values.
            item = PanelCircle(m_Project.frame);
            golden = PanelCircleGolden(target);
        } else {
            item = PanelRectangle(m_Project.frame);
            golden = PanelRectangleGolden(target);
        }
        const QByteArray written = Compile(item, target);
        // V106 is compared in memory only and leaves no fixture. The other targets use a file
        // named after shape and target, such as dynamics/dynamiccircle_V107.bin.
        if (target == "V106")
            QVERIFY2(written == golden, qPrintable(FirstDifference(written, golden)));
        else
            CompareGolden("dynamics/" + name + "_" + target + ".bin", golden, written);
    }
};

// The test class is declared in this source file, so its moc output has to be included below,
// after the class is complete.
QTEST_MAIN(TestDynamics)
#include "tst_dynamics.moc"
