// Message displays and scrolling texts: their place in the object-type
// registry, project records (round trips, every older form, refused
// records, lost fonts), painting, and panel records per target version
// against golden bytes built from the record tables.
#include "EditorGlobals.h"
#include "Frame.h"
#include "ObjectRecordProject.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "Utility.h"
#include "messages/MessageDisplay.h"
#include "AlarmItemTable.h"
#include "messages/RollAlarmBar.h"
#include "messages/RollText.h"

#include <QtTest>

namespace {

// Writes one language's text style in stored order: family, size, three flags, colour, two small
// numbers. The record builders below write six of these per text set, one for each language, and
// differ only in which index gets a family that is not installed.
void StoredStyle(QDataStream& s, const QString& family)
{
    s << family << qint8(20) << false << false << false << QColor(10, 20, 30) << qint8(1) << qint8(4);
}

// ---- Project records, written from the stream tables ----

// `count` states read by `dataType`; state i has the texts "m<i>_<lang>",
// its style of language 2 in the family "Lost Font" for state 1.
QByteArray MessageRecord(bool v107, int count, int dataType, int texts = -1, qint16 end = -21931)
{
    // The per-state values are written column by column: all border brushes first, then all fill
    // brushes, and so on. The colours carry the state index in red and the column in green and
    // blue, so QColor(2, 1, 1) can only be the border of state 2. A reader that swaps two columns
    // or two states therefore fails the comparison.
    return StreamBytes([&](QDataStream& s) {
        s << 300.0 << 200.0 << 120.0 << 40.0 << qint16(3);
        // The count goes out as a single byte. 128 becomes 0x80 and 129 becomes 0x81, so the
        // accepted 128-state record below also shows that the loader takes this byte as unsigned.
        s << qint8(1) << qint8(5) << qint8(count);
        for (int i = 0; i < count; ++i)
            s << QBrush(QColor(i, 1, 1));
        for (int i = 0; i < count; ++i)
            s << QBrush(QColor(i, 2, 2));
        for (int i = 0; i < count; ++i)
            s << QColor(i, 3, 3);
        for (int i = 0; i < count; ++i)
            s << qint8(i % 2);
        for (int i = 0; i < count; ++i)
            s << qint8(i % 3);
        for (int i = 0; i < count; ++i)
            s << qint8(i + 1);
        s << true << qint8(dataType);
        // Type 2 is the bit form and needs a bit address, HW_Bit 5.0. The other types read the
        // word HW100. The address must fit the type, so that a refused bit record is refused for
        // its state count.
        LocalAddr(s, dataType != 2, dataType == 2 ? "HW_Bit" : "HW", dataType == 2 ? "5.0" : "100");
        s << qint8(0) << qint8(3) << true << true << true << qint32(2) << QString("Lib");
        QStringList list;
        // A negative `texts` stands for the full list of six texts a state. Text i belongs to
        // state i / 6 and language i % 6, so entry 23 of a four-state record is "m3_5".
        for (int i = 0; i < (texts < 0 ? count * 6 : texts); ++i)
            list << QString("m%1_%2").arg(i / 6).arg(i % 6);
        s << list;
        // The number of styles always follows the state count, even where `texts` makes the text
        // list shorter or longer. Index 7 is state 1, language index 1, which the warning counts
        // as language 2.
        for (int i = 0; i < count * 6; ++i)
            StoredStyle(s, i == 7 ? "Lost Font" : "Arial");
        s << false;
        LocalAddr(s, false, "", "");
        s << true << true << qint8(0x41);
        // From V107 on each state has a flashing mode, a flag and a bit address, and one more flag
        // for the whole display follows. Only state 1 is switched by a bit, which lets the test
        // tell the states apart.
        if (v107) {
            for (int i = 0; i < count; ++i) {
                s << qint8(i % 4) << (i == 1);
                LocalAddr(s, false, i == 1 ? "HW_Bit" : "", i == 1 ? "6.6" : "");
            }
            s << true;
        }
        // The default end marker -21931 is 0xAA55 as a signed 16-bit number. The refusal test
        // passes 0x55AA, the same two bytes swapped.
        s << end;
    });
}

// Selects which optional parts RollRecord writes. The defaults give the newest form, so
// RollRecord({}) has both parts. The tests also fill it by position, as in {textLib, v107}, so the
// order of the two fields matters.
struct RollForm
{
    bool textLib = true;   // from V103T03
    // Adds the flashing mode, its flag and its bit address at the end of the record.
    bool v107 = true;
};

QByteArray RollRecord(const RollForm& f, qint16 end = -21931)
{
    // The flags in `f` must agree with the version set by ScopedVersionTable. A part written for a
    // version that does not expect it, or left out where it is expected, shifts every later read.
    return StreamBytes([&](QDataStream& s) {
        s << 100.0 << 50.0 << 200.0 << 30.0 << qint16(3);
        // Face style 4, then the stored language 3, which the loader is expected to read as 0.
        s << qint8(4) << qint8(3);
        if (f.textLib)
            s << true << qint32(1) << QString("Lib");
        s << QString("Go") << QString("走") << QString("L3") << QString("L4") << QString("L5") << QString("L6");
        // Index 3 is the language that the warning calls 4.
        for (int i = 0; i < 6; ++i)
            StoredStyle(s, i == 3 ? "Lost Font" : "Arial");
        // Fill style, text colour, border and fill, in this order. The alarm bar's record has the
        // same values in another order, so the two builders cannot share this part.
        s << qint8(0) << QColor(1, 2, 3) << QBrush(QColor(4, 5, 6)) << QBrush(QColor(7, 8, 9));
        s << qint8(77) << qint8(7) << true;
        s << true;
        LocalAddr(s, false, "HW_Bit", "1.1");
        s << false << false << qint8(0);
        if (f.v107) {
            s << qint8(3) << true;
            LocalAddr(s, false, "HW_Bit", "2.2");
        }
        s << end;
    });
}

// ---- Panel records, written from the panel record tables ----

// Three states read as a 32-bit word HW100; state 1 flashes by HW_Bit 6.6,
// state 2 scrolls to the left at speed 4 and has no face.
MessageDisplay* PanelMessage(QGraphicsScene* scene)
{
    auto* o = new MessageDisplay(QRectF(-50, -25, 100, 50));
    // The scene takes ownership of the item. The returned pointer is for setting up and compiling
    // only, and the caller must not delete it.
    scene->addItem(o);
    // The rect is centred on the item's origin, so the panel rect is the position plus the corner:
    // 200 - 50 = 150 and 100 - 25 = 75. The golden records expect QRect(150, 75, 100, 50).
    o->setPos(200, 100);
    // A new display has two states. The third must exist before the loop below writes to index 2.
    o->AppendState();
    o->dataType = MessageDisplayData::Word32;
    o->readAddr.addrText = "100";
    for (int i = 0; i < 3; ++i) {
        SetStyles(o->faces[size_t(i)], QString("S%1").arg(i), QString("Z%1").arg(i));
        o->faces[size_t(i)].borderBrush = QBrush(QColor(i, 10, 10));
        o->faces[size_t(i)].fgColor = QColor(i, 20, 20);
        o->bgBrushes[size_t(i)] = QBrush(QColor(i, 30, 30));
        // Gives the modes 0, 1 and 3, so the values differ from the state indexes and a record
        // that wrote the index instead would not match.
        o->flashings[size_t(i)].mode = quint8(i == 2 ? 3 : i);
    }
    // Fill style 0 must reach the panel as a brush without a pattern, while its colour is still
    // written.
    o->faces[2].bgStyle = 0;
    o->flashings[1].bitUsed = true;
    o->flashings[1].bit.regName = "HW_Bit";
    o->flashings[1].bit.addrText = "6.6";
    // States 0 and 1 keep their default scrolling, which the golden record shows as way 0 at speed
    // 10.
    o->scrolls[2] = {MultiStateData::StateScroll::ToTheLeft, 4};
    o->conditions.showBitCtrl.enable = true;
    o->conditions.showBitCtrl.address.regName = "HW_Bit";
    o->conditions.showBitCtrl.address.addrText = "1.0";
    return o;
}

// Builds the bytes expected for PanelMessage at one target version. Both functions describe the
// same object, so a value changed in one has to be changed in the other, and the stored fixture
// files follow from it.
QByteArray PanelMessageGolden(const QString& target)
{
    // Targets before V105 get no record for a message display, so the compiled output must be
    // empty and not merely shorter.
    if (!AtLeast(target, "V105"))
        return QByteArray();
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(0) << QRect(150, 75, 100, 50);
        // The byte after the rect tells how showing the object is controlled. Here 2 is followed
        // by the bit's triple and a flag; the golden records below have 0 for no control and 1
        // followed by the user level mask.
        s << qint8(2);
        BitTriple(s, 1, 0);
        s << true;
        // The second byte is the value type: 2 for the 32-bit word here, 5 for the bit form. The
        // address HW100 follows as its attributes and the number 100, and then the state count.
        s << qint8(2) << qint8(2) << qint8(1) << Attr(2, 2, 0, 0) << qint16(100) << qint16(0);
        s << qint16(3) << qint8(0);
        if (AtLeast(target, "V107")) {
            // The modes and the bit flags are lists that begin with a 32-bit count. The colours
            // and the bit triples have no count of their own, so their number has to equal the
            // state count written before.
            s << qint32(3) << qint8(0) << qint8(1) << qint8(3);
            for (int i = 0; i < 3; ++i)
                s << QColor(i, 20, 20);
            s << qint32(3) << false << true << false;
            // States 0 and 2 use no flashing bit but still get a triple of zeros. Leaving them out
            // would move state 1's HW_Bit 6.6 to another state.
            BitTriple(s, 0, 0);
            BitTriple(s, 6, 6);
            BitTriple(s, 0, 0);
        }
        for (int i = 0; i < 3; ++i) {
            // The first language's colour and alignment; no picture.
            const QBrush fill(QColor(i, 30, 30), i == 2 ? Qt::NoBrush : Qt::SolidPattern);
            FaceBlock(s, {false, QString(), QColor(i, 10, 10), fill, Qt::black, 0x84, 16, TwoFonts(),
                          {QString("S%1").arg(i), QString("Z%1").arg(i)}});
        }
        // The second flag is true only for a display of two states, so it is false here and true
        // in the bit form. After it comes one pair of way and speed per state; 2 is to the left.
        s << true << false;
        s << qint8(0) << qint8(10) << qint8(0) << qint8(10) << qint8(2) << qint8(4);
    });
}

// Two states chosen by the panel bit HW_Bit 7.3; state 1 scrolls to the
// right at speed 3.
MessageDisplay* PanelBitMessage(QGraphicsScene* scene)
{
    auto* o = new MessageDisplay(QRectF(-50, -25, 100, 50));
    scene->addItem(o);
    o->setPos(200, 100);
    o->dataType = MessageDisplayData::Bit;
    // Clears the default word address HW0 first, so that nothing of it remains beside the bit
    // address.
    o->readAddr = StcAddr();
    o->readAddr.regName = "HW_Bit";
    o->readAddr.addrText = "7.3";
    for (int i = 0; i < 2; ++i)
        SetStyles(o->faces[size_t(i)], QString("B%1").arg(i), QString("Y%1").arg(i));
    o->scrolls[1] = {MultiStateData::StateScroll::ToTheRight, 3};
    return o;
}

// Shares the layout of PanelMessageGolden from V107 on, but with no display condition and no
// flashing. The untouched fields show what the compiler writes for defaults: black text colour,
// grey border and fill, way 0 at speed 10.
QByteArray PanelBitMessageGolden()
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(0) << QRect(150, 75, 100, 50) << qint8(0);
        s << qint8(2) << qint8(5) << qint8(1);
        BitTriple(s, 7, 3);
        s << qint16(2) << qint8(0);
        s << qint32(2) << qint8(0) << qint8(0) << QColor(Qt::black) << QColor(Qt::black);
        s << qint32(2) << false << false;
        BitTriple(s, 0, 0);
        BitTriple(s, 0, 0);
        for (int i = 0; i < 2; ++i)
            FaceBlock(s, {false, QString(), QColor(224, 224, 224), QBrush(QColor(192, 192, 192), Qt::SolidPattern),
                          Qt::black, 0x84, 16, TwoFonts(), {QString("B%1").arg(i), QString("Y%1").arg(i)}});
        s << true << true;
        // One pair of way and speed per state: state 0 keeps the default 0 and 10, state 1 has 1,
        // to the right, at speed 3. A message display's speed is written as it is, unlike the
        // scrolling text's.
        s << qint8(0) << qint8(10) << qint8(1) << qint8(3);
    });
}

// A scrolling text of 100 x 50 at (200, 100) with text in two languages. It moves to the right at
// speed 3, flashes by HW_Bit 2.2 and is shown by the user level mask 0x05.
RollText* PanelRoll(QGraphicsScene* scene)
{
    auto* o = new RollText(QRectF(-50, -25, 100, 50));
    scene->addItem(o);
    o->setPos(200, 100);
    SetStyles(o->face, "Scroll", "滚动");
    o->face.fgColor = QColor(1, 2, 3);
    o->face.borderBrush = QBrush(QColor(4, 5, 6));
    o->speed = 3;
    o->toTheRight = true;
    o->flashing.mode = 1;
    o->flashing.bitUsed = true;
    o->flashing.bit.regName = "HW_Bit";
    o->flashing.bit.addrText = "2.2";
    o->conditions.showGradeCtrl = {true, 0x05};
    return o;
}

// The bytes expected for PanelRoll. The flashing part sits in the middle of the record, between
// the leading type bytes and the direction, so targets before V107 differ by a gap and not by a
// shorter tail.
QByteArray PanelRollGolden(const QString& target)
{
    // The V102 target has no record for this object, while the alarm bar, which starts with the
    // same type bytes, does have one there.
    if (target == "V102")
        return QByteArray();
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(0) << QRect(150, 75, 100, 50) << qint8(1) << qint8(0x05);
        s << qint8(9) << qint8(1);
        if (AtLeast(target, "V107")) {
            s << qint8(1) << QColor(1, 2, 3) << true;
            BitTriple(s, 2, 2);
        }
        // Direction, speed and a flag. The speed goes out times ten, so 3 becomes 30. The flag is
        // false here, in the place where the alarm bar writes true for the alarm mode.
        s << true << qint8(30) << false;
        // The text colour and alignment of the start language (the second).
        FaceBlock(s, {false, QString(), QColor(4, 5, 6), QBrush(QColor(192, 192, 192), Qt::SolidPattern), Qt::red,
                      0x21, 16, TwoFonts(), {"Scroll", "滚动"}});
    });
}

// An alarm roll bar record of a project of `version`: face style 4, the
// border, second colour and fill style 0, the language 3 (read as 0), the
// range 2..6 at speed 7 to the right, shown by HW_Bit 1.1; from V107 on
// flashing mode 3 by HW_Bit 2.2. The style of language index `lost` has
// the family "Lost Font".
QByteArray RollAlarmRecord(bool v107, int lost = -1)
{
    // The record holds styles for six languages but no texts, since the bar's own text is a sample
    // only.
    return StreamBytes([&](QDataStream& s) {
        s << 100.0 << 50.0 << 200.0 << 30.0 << qint16(3);
        s << qint8(4) << QBrush(QColor(7, 8, 9)) << QBrush(QColor(4, 5, 6)) << QColor(1, 2, 3) << qint8(0)
          << qint8(3);
        for (int i = 0; i < 6; ++i)
            StoredStyle(s, i == lost ? "Lost Font" : "Arial");
        // Not all alarms, first 2, last 6, speed 7, to the right, time reversed. The first flag is
        // the opposite of a new bar's default, so the test notices if it is not loaded.
        s << false << qint8(2) << qint8(6) << qint8(7) << true << true;
        s << true;
        LocalAddr(s, false, "HW_Bit", "1.1");
        s << false << false << qint8(0);
        if (v107) {
            s << qint8(3) << true;
            LocalAddr(s, false, "HW_Bit", "2.2");
        }
        s << qint16(-21931);
    });
}

// At (200, 100), 100 x 50, the alarms 2 to 4 scrolling to the right at
// speed 3, flashing its text by HW_Bit 2.2, shown to user levels 1 and 3.
RollAlarmBar* PanelRollAlarm(QGraphicsScene* scene)
{
    auto* o = new RollAlarmBar(QRectF(-50, -25, 100, 50));
    scene->addItem(o);
    o->setPos(200, 100);
    SetStyles(o->face, "Scroll", "滚动");
    o->face.fgColor = QColor(1, 2, 3);
    o->face.borderBrush = QBrush(QColor(4, 5, 6));
    // With this flag left at its default of true, the range set in the next two lines would have
    // no effect on the record.
    o->enShowAllAlarmMsg = false;
    o->alarmMsgStartIndex = 2;
    o->alarmMsgEndIndex = 4;
    o->speed = 3;
    o->toTheRight = true;
    o->flashing.mode = 1;
    o->flashing.bitUsed = true;
    o->flashing.bit.regName = "HW_Bit";
    o->flashing.bit.addrText = "2.2";
    o->conditions.showGradeCtrl = {true, 0x05};
    return o;
}

// The bytes expected for PanelRollAlarm. Unlike the other two objects, the bar has a record for
// every target tested, V102 included, which only lacks the alarm mode flag.
QByteArray PanelRollAlarmGolden(const QString& target)
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(0) << QRect(150, 75, 100, 50) << qint8(1) << qint8(0x05);
        s << qint8(9) << qint8(1);
        if (AtLeast(target, "V107")) {
            s << qint8(1) << QColor(1, 2, 3) << true;
            BitTriple(s, 2, 2);
        }
        s << true << qint8(30);
        if (target != "V102")
            s << true;   // the alarm mode
        // The range is written in 16 bits although the object's index fields hold 8, because
        // showing all alarms can give a last number above 255.
        s << qint16(2) << qint16(4);
        // the fonts of both languages and no text: the panel shows the alarms'
        FaceBlock(s, {false, QString(), QColor(4, 5, 6), QBrush(QColor(192, 192, 192), Qt::SolidPattern), Qt::red,
                      0x21, 16, TwoFonts(), {}});
    });
}

// The project versions that the loading tests pretend a record comes from, in rising order. A name
// passed to ScopedVersionTable in this file has to be listed here. Panel targets such as V102 or
// V109 are a separate matter and are not looked up in it.
const VersionOrdinals MessagesOrdinals = {{"V103T01", 40}, {"V103T03", 60}, {"V105", 100}, {"V107", 140}, {"V110", 250}};

} // namespace

// Each test works on the project held in m_Project, which is opened anew for every data row.
// Objects added to its frame and alarms added to its table therefore belong to one row.
class TestMessages : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

    // Moves an object's fields away from their defaults, so that a field forgotten in saving or
    // loading cannot pass by having the same default on both sides. A new field of these classes
    // should get a value here. An object of another type is left as it is, without a failure.
    static void VaryProperties(QGraphicsItem* object)
    {
        if (auto* m = dynamic_cast<MessageDisplay*>(object)) {
            // Two states plus two more give four, so index 3, used for the current state and for
            // the flashing below, is the last valid one.
            m->AppendState();
            m->AppendState();
            m->curState = 3;
            SetStyles(m->faces[2], "two", "二");
            m->scrolls[1] = {MultiStateData::StateScroll::ToTheRight, 7};
            m->flashings[3] = {2, true, StcAddr()};
            m->flashings[3].bit.regName = "HW_Bit";
            m->flashings[3].bit.addrText = "3.3";
            m->stateFaceAllSame = true;
            m->allTransparent = true;
            m->marking.sameText = true;
            m->marking.textLibName = "Texts";
            m->dataType = MessageDisplayData::Word32;
            m->conditions.showGradeCtrl = {true, 0x10};
        } else if (auto* r = dynamic_cast<RollText*>(object)) {
            SetStyles(r->face, "Hello", "你好");
            r->face.bgStyle = 17;
            r->speed = 10;
            r->toTheRight = true;
            // Differs from the default of 255, so the round trip shows that the value is stored.
            r->reserved = 3;
            r->flashing = {2, true, StcAddr()};
            r->flashing.bit.regName = "HW_Bit";
            r->flashing.bit.addrText = "1.5";
            r->marking.useTextLib = true;
            r->marking.textLibName = "Lib";
        } else if (auto* a = dynamic_cast<RollAlarmBar*>(object)) {
            SetStyles(a->face, "Alarm", "报警");
            a->face.bgStyle = 17;
            a->face.fgColor = QColor(9, 9, 1);
            a->enShowAllAlarmMsg = false;
            a->alarmMsgStartIndex = 3;
            a->alarmMsgEndIndex = 8;
            a->speed = 6;
            a->toTheRight = true;
            a->timeReversed = true;
            a->flashing = {3, true, StcAddr()};
            a->flashing.bit.regName = "HW_Bit";
            a->flashing.bit.addrText = "1.5";
            a->conditions.showBitCtrl.enable = true;
        }
    }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void cleanupTestCase() { m_Project.Finish(); }
    // Qt Test runs init and cleanup around every data row, not once per test function.
    void init() { m_Project.Open(); }
    void cleanup() { m_Project.Close(); }

    void registration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<bool>("library");
        // The last two roles are there because a new display has two states, and each state has
        // its own flashing bit.
        QTest::newRow("message display")
            << 65597 << "SBtn" << "Message Display" << "消息显示"
            << QStringList{"-监视地址", "-显示-控制位", "-状态0闪烁-位控制闪烁", "-状态1闪烁-位控制闪烁"} << true;
        QTest::newRow("scrolling text") << 65636 << "ADRoll" << "AD Lamp" << "广告走马灯"
                                        << QStringList{"-显示-控制位", "-闪烁-位控制闪烁"} << true;
        // The only one of the three types without a text library update, as the bar has no stored
        // text.
        QTest::newRow("alarm roll bar") << 65578 << "RoB" << "Alarm Roll Bar" << "滚动报警条"
                                        << QStringList{"-显示-控制位", "-闪烁-位控制闪烁"} << false;
    }

    void registration()
    {
        QFETCH(int, type);
        QFETCH(QString, abbreviation);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QFETCH(QStringList, roles);
        QFETCH(bool, library);
        const ObjectType* t = ObjectTypeRegistry::Find(type);
        // The && chain stops at a null `t`, so an unregistered type fails here and does not crash
        // in the lines below.
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->addressRoles && t->openPropertyDialog);
        QVERIFY(t->textAccess && t->fontTexts);
        QCOMPARE(bool(t->textLibUpdate), library);
        QCOMPARE(ObjectTypeRegistry::Abbreviation(type), abbreviation);
        // The item is never added to a scene, so the scoped pointer has to delete it.
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        QCOMPARE(shape->DisplayName(), chinese);
        // The comparison before this line relies on the interface language being Chinese when the
        // row starts.
        g_CurLang = "English";
        QCOMPARE(shape->DisplayName(), english);
        QStringList seen;
        // The callback gathers only the role names. They are compared as a list, so the order in
        // which a type reports its addresses is tested too.
        t->addressRoles(item.data(), 1,
                        [&](bool, StcAddr*, const QString& role, int, const AddressUses&) { seen << role; });
        QCOMPARE(seen, roles);
    }

    // A new message display: two states numbered "0" and "1", grey faces,
    // the word HW0; a new scrolling text "TEXT" on the first language.
    void defaults()
    {
        // On the stack and in no scene: the defaults must come from the constructor alone.
        MessageDisplay m(QRectF(0, 0, 10, 10));
        QCOMPARE(m.StateCount(), 2);
        QCOMPARE(m.faces[1].texts[0], QString("1"));
        QCOMPARE(m.faces[1].texts[5], QString("lang6"));
        QCOMPARE(m.bgBrushes[0].color(), QColor(192, 192, 192));
        QCOMPARE(m.faces[0].borderBrush.color(), QColor(224, 224, 224));
        QCOMPARE(m.scrolls[1].speed, quint8(10));
        QCOMPARE(Utility::GetAddrText(m.readAddr), QString("HW0"));
        QCOMPARE(m.GetFaceStyle(), quint8(1));
        RollText r(QRectF(0, 0, 10, 10));
        QCOMPARE(r.face.texts[0], QString("TEXT"));
        QCOMPARE(r.face.texts[1], QString("Lang2"));
        QCOMPARE(r.reserved, quint8(255));
        QCOMPARE(r.speed, quint8(1));
        QCOMPARE(r.marking.displayLang, quint8(0));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("message display") << 65597;
        QTest::newRow("scrolling text") << 65636;
        QTest::newRow("alarm roll bar") << 65578;
    }

    void roundTrip()
    {
        QFETCH(int, type);
        QScopedPointer<QGraphicsItem> source(ObjectTypeRegistry::Create(type, QRectF(-20, -10, 40, 20)));
        // Fractions that are exact in binary. Rounding the position to whole pixels on the way
        // would show as a difference.
        source->setPos(123.25, 45.5);
        VaryProperties(source.data());
        CompareRoundTrip(source.data());
    }

    // An object saved and loaded ten times stands where it was saved (a
    // record's position is the object's, not its rect's corner).
    void tenRoundTripsKeepThePosition_data()
    {
        QTest::addColumn<int>("type");
        // Also covers three types that have no other test in this file, because all of them share
        // the rule about the position.
        for (int type : {65571, 65572, 65573, 65597, 65636, 65578})
            QTest::newRow(qPrintable(ObjectTypeRegistry::Abbreviation(type))) << type;
    }

    void tenRoundTripsKeepThePosition()
    {
        QFETCH(int, type);
        QScopedPointer<QGraphicsItem> object(ObjectTypeRegistry::Create(type, QRectF(-30, -15, 60, 30)));
        object->setPos(317.5, 121.25);
        // The rect's corner is at (-30, -15) from the position. Mixing up the two would move the
        // object by that much in every round, and small rounding errors would add up.
        for (int round = 0; round < 10; ++round) {
            auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(object.data());
            const QByteArray bytes = StreamBytes([&](QDataStream& s) { shape->SaveToStream(s); });
            QDataStream in(bytes);
            PanelFormat::Pin(in);
            // SaveToStream begins with a 32-bit value that LoadFromStream does not read itself. It
            // has to be taken off first, or every field would be read four bytes too early.
            qint32 stored = 0;
            in >> stored;
            // Created without a rect, so the size checked at the end can only come from the
            // record.
            QScopedPointer<QGraphicsItem> loaded(ObjectTypeRegistry::Create(type));
            QCOMPARE(dynamic_cast<AbstractShapeType<QGraphicsItem>*>(loaded.data())->LoadFromStream(
                         in, ReadingContext(nullptr)),
                     0);
            // take() gives up the loaded object before reset() deletes the one of the previous
            // round, so exactly one of them has an owner at any time.
            object.reset(loaded.take());
        }
        QCOMPARE(object->pos(), QPointF(317.5, 121.25));
        QCOMPARE(dynamic_cast<AbstractShapeType<QGraphicsItem>*>(object.data())->GetLocalRect(),
                 QRectF(-30, -15, 60, 30));
    }

    void messageOlderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("v107");
        QTest::newRow("V105") << "V105" << false;
        QTest::newRow("V107") << "V107" << true;
    }

    void messageOlderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, v107);
        ScopedVersionTable table(MessagesOrdinals, version);
        // Starts at a value that the test does not accept, so a load that never reports a result
        // fails.
        int result = -1;
        bool atEnd = false;
        QScopedPointer<MessageDisplay> m(Load<MessageDisplay>(MessageRecord(v107, 4, 1), &result, &atEnd));
        QCOMPARE(result, 0);
        // Result 0 alone would not show bytes left over. This checks that the form of this version
        // was read to its last byte.
        QVERIFY(atEnd);
        QCOMPARE(m->StateCount(), 4);
        QCOMPARE(m->curState, quint16(1));
        QCOMPARE(m->GetFaceStyle(), quint8(5));
        QCOMPARE(m->faces[2].borderBrush.color(), QColor(2, 1, 1));
        QCOMPARE(m->bgBrushes[3].color(), QColor(3, 2, 2));
        // State 3 was written as 3 % 2 = 1. The next two checks follow in the same way: way 2 % 3
        // = 2 for state 2 and speed 3 + 1 = 4 for state 3.
        QCOMPARE(m->faces[3].bgStyle, quint8(1));
        QCOMPARE(m->scrolls[2].way, quint8(2));
        QCOMPARE(m->scrolls[3].speed, quint8(4));
        QVERIFY(m->stateFaceAllSame && m->marking.sameText && m->stateTextPropAllSame && m->marking.useTextLib);
        QCOMPARE(m->marking.displayLang, quint8(0));
        QCOMPARE(m->marking.textLibName, QString("Lib"));
        QCOMPARE(m->faces[3].texts[5], QString("m3_5"));
        QCOMPARE(m->faces[1].styles[1].font.family(), QString("Lost Font"));
        QCOMPARE(m->conditions.showGradeCtrl.userLevel, quint8(0x41));
        // Before V107 the flashing is not in the record, so mode, flag and address must stay at
        // their defaults, as must the transparency of the whole display.
        QCOMPARE(m->flashings[3].mode, quint8(v107 ? 3 : 0));
        QCOMPARE(m->flashings[1].bitUsed, v107);
        QCOMPARE(m->flashings[1].bit.addrText, v107 ? QString("6.6") : QString());
        QCOMPARE(m->allTransparent, v107);
        // The record stores the number 3, but the loaded object does not take it over. The stored
        // number is used for the warnings, as the lost font tests show.
        QCOMPARE(m->GetControlNo(), qint16(0));
    }

    // Counts outside 2..128, a bit of other than two states, fewer than six
    // texts a state and a wrong end marker are refused with 7.
    void messageRefusedRecords_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("texts");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("result");
        // The columns are count, data type, number of texts (-1 for six a state), end marker and
        // expected result. Each refused row breaks one rule, and the limits have a neighbour that
        // is accepted: 128 beside 129 states, a bit of 2 beside a bit of 3.
        QTest::newRow("one state") << 1 << 0 << -1 << -21931 << 7;
        QTest::newRow("129 states") << 129 << 0 << -1 << -21931 << 7;
        QTest::newRow("128 states") << 128 << 0 << -1 << -21931 << 0;
        QTest::newRow("a bit of 3 states") << 3 << 2 << -1 << -21931 << 7;
        QTest::newRow("a bit of 2 states") << 2 << 2 << -1 << -21931 << 0;
        // Three states need 18 texts. 15 are too few, while the 20 of the next row are accepted
        // although two of them belong to no state.
        QTest::newRow("five texts a state") << 3 << 0 << 15 << -21931 << 7;
        QTest::newRow("more texts") << 3 << 0 << 20 << -21931 << 0;
        QTest::newRow("end marker") << 3 << 0 << -1 << 0x55AA << 7;
    }

    void messageRefusedRecords()
    {
        QFETCH(int, count);
        QFETCH(int, dataType);
        QFETCH(int, texts);
        QFETCH(int, end);
        QFETCH(int, result);
        ScopedVersionTable table(MessagesOrdinals, "V110");
        int got = -1;
        bool atEnd = false;
        // `atEnd` is passed because Load fills it, but it is not compared: a refused record need
        // not be read to its end.
        QScopedPointer<MessageDisplay> m(
            Load<MessageDisplay>(MessageRecord(true, count, dataType, texts, qint16(end)), &got, &atEnd));
        QCOMPARE(got, result);
    }

    void rollOlderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("textLib");
        QTest::addColumn<bool>("v107");
        // The two parts came at different versions, so the rows go from neither, through the
        // library alone, to both.
        QTest::newRow("V103T01") << "V103T01" << false << false;
        QTest::newRow("V103T03") << "V103T03" << true << false;
        QTest::newRow("V107") << "V107" << true << true;
    }

    void rollOlderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, textLib);
        QFETCH(bool, v107);
        ScopedVersionTable table(MessagesOrdinals, version);
        int result = -1;
        bool atEnd = false;
        // The form is built from the same row as the version table, which keeps the written bytes
        // and the expected reading in step.
        QScopedPointer<RollText> r(Load<RollText>(RollRecord({textLib, v107}), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(r->GetFaceStyle(), quint8(4));
        QCOMPARE(r->marking.displayLang, quint8(0));   // stored 3
        QCOMPARE(r->marking.useTextLib, textLib);
        QCOMPARE(r->marking.textLibName, textLib ? QString("Lib") : QString());
        QCOMPARE(r->face.texts[1], QString("走"));
        QCOMPARE(r->face.bgStyle, quint8(0));
        QCOMPARE(r->face.fgColor, QColor(1, 2, 3));
        QCOMPARE(r->face.borderBrush.color(), QColor(4, 5, 6));
        QCOMPARE(r->GetBrush().color(), QColor(7, 8, 9));
        QCOMPARE(r->reserved, quint8(77));
        QCOMPARE(r->speed, quint8(7));
        QVERIFY(r->toTheRight);
        QVERIFY(r->conditions.showBitCtrl.enable);
        // The record has mode 3 from V107 on. Older records leave the flashing off and its address
        // empty.
        QCOMPARE(r->flashing.mode, quint8(v107 ? 3 : 0));
        QCOMPARE(r->flashing.bit.addrText, v107 ? QString("2.2") : QString());
        QCOMPARE(r->pos(), QPointF(100, 50));
    }

    // A family not installed here is reported per language, the object
    // named by its warning prefix and stored number; the load keeps it.
    void lostFonts()
    {
        ScopedVersionTable table(MessagesOrdinals, "V110");
        int result = -1;
        bool atEnd = false;
        g_CurLang = "English";
        // The output rows gather across loads, so they are cleared before each load whose warnings
        // are compared.
        Utility::ClearMessages();
        QScopedPointer<MessageDisplay> m(Load<MessageDisplay>(MessageRecord(true, 3, 0), &result, &atEnd));
        // One row for 18 styles: only the style at index 7 has a lost family, and the Arial ones
        // give no row. The prefix is MD here, although the registry's abbreviation for this type
        // is SBtn.
        QCOMPARE(OutputTexts(),
                 QStringList{"The state 1 of the message display control with the number MD0003 loses the font Lost "
                             "Font in the language 2.The touch screen may not be able to display the font after "
                             "downloading, please reset the font of the control!"});
        g_CurLang = "Chinese";
        Utility::ClearMessages();
        QScopedPointer<RollText> r(Load<RollText>(RollRecord({}), &result, &atEnd));
        QCOMPARE(OutputTexts(), QStringList{"编号为ADRoll0003 的广告跑马灯在语言4下丢失字体Lost Font，下载后触摸屏可能"
                                            "无法显示字体,请重新设置该控件的字体!"});
        QCOMPARE(r->face.styles[3].font.family(), QString("Lost Font"));
        // The warnings exist in Chinese and English. With another interface language the same
        // record must load without a row.
        g_CurLang = "Deutsch";
        Utility::ClearMessages();
        QScopedPointer<RollText> quiet(Load<RollText>(RollRecord({}), &result, &atEnd));
        QCOMPARE(OutputTexts(), QStringList());
    }

    // The alarm roll bar names the one language whose family is lost, with
    // its stored number, in a plain row of the interface language; the
    // load keeps the family.
    void rollAlarmLostFont_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QStringList>("rows");
        // The wording belongs to the warning and is not built from DisplayName: the control is
        // called 报警滚动条 here but 滚动报警条 in the registry test.
        QTest::newRow("Chinese") << "Chinese"
                                 << QStringList{"编号为RoB0003 的报警滚动条在语言2下丢失字体Lost Font，下载后触摸屏可能无法"
                                                "显示字体,请重新设置该控件的字体!"};
        QTest::newRow("English") << "English"
                                 << QStringList{"The alarm roll bar control with the number RoB0003 loses the font Lost "
                                                "Font in the language 2.The touch screen may not be able to display the "
                                                "font after downloading, please reset the font of the control!"};
        QTest::newRow("another language") << "Deutsch" << QStringList{};
    }
    void rollAlarmLostFont()
    {
        QFETCH(QString, ui);
        QFETCH(QStringList, rows);
        ScopedVersionTable table(MessagesOrdinals, "V110");
        int result = -1;
        bool atEnd = false;
        g_CurLang = ui;
        Utility::ClearMessages();
        QScopedPointer<RollAlarmBar> r(Load<RollAlarmBar>(RollAlarmRecord(true, 1), &result, &atEnd));
        // Set back before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the row's language in place.
        g_CurLang = "Chinese";
        QCOMPARE(result, 0);
        QCOMPARE(OutputTexts(), rows);
        // A plain row carries no picture, which a null QImage stands for.
        for (const OutputRow& row : OutputRows())
            QCOMPARE(row.icon, QImage());
        QCOMPARE(r->face.styles[1].font.family(), QString("Lost Font"));
        QCOMPARE(r->face.styles[0].font.family(), QString("Arial"));
    }

    // ---- Painting ----

    // The shown state's face and text with the address tag; a face of fill
    // style 0 is not drawn.
    void messagePainting()
    {
        QScopedPointer<MessageDisplay> m(new MessageDisplay(QRectF(-60, -30, 120, 60)));
        // The painting goes onto a blue ground, so a blue pixel means that nothing was drawn there
        // and a grey one that the face was.
        QImage image = PaintedOnBlue(m.data());
        QCOMPARE(image.pixel(60, 50), qRgb(192, 192, 192));
        // The address tag is looked for by its red pixels in the top left corner. Counting any of
        // them keeps the test independent of the font's exact shape.
        QVERIFY(RedPixels(image, QRect(0, 0, 30, 12)) > 0);
        // A new display shows state 0, so changing this face changes the picture.
        m->faces[0].bgStyle = 0;
        image = PaintedOnBlue(m.data());
        QCOMPARE(image.pixel(60, 50), qRgb(0, 0, 255));
    }

    void rollPainting()
    {
        QScopedPointer<RollText> r(new RollText(QRectF(-60, -30, 120, 60)));
        QImage image = PaintedOnBlue(r.data());
        // Near the top edge of the face, away from the text in the middle.
        QCOMPARE(image.pixel(60, 5), qRgb(192, 192, 192));
        r->face.bgStyle = 0;
        image = PaintedOnBlue(r.data());
        QCOMPARE(image.pixel(60, 5), qRgb(0, 0, 255));
    }

    // ---- Alarm roll bar ----

    // A new bar: a grey solid face in style 1, speed 1 to the left, all
    // alarms; its sample text, which is never stored.
    void rollAlarmDefaults()
    {
        const RollAlarmBar bar(QRectF(0, 0, 10, 10));
        QCOMPARE(bar.GetFaceStyle(), quint8(1));
        // Compares the whole brush, pattern included, where a comparison of the colour alone would
        // also accept an unfilled face.
        QCOMPARE(bar.GetBrush(), QBrush(QColor(192, 192, 192), Qt::SolidPattern));
        QCOMPARE(bar.face.borderBrush.color(), QColor(224, 224, 224));
        QCOMPARE(bar.face.bgStyle, quint8(1));
        QVERIFY(bar.enShowAllAlarmMsg && !bar.toTheRight);
        QCOMPARE(bar.speed, quint8(1));
        QCOMPARE(bar.face.texts[0], QString("报警消息"));
        QCOMPARE(bar.face.texts[2], QString("Alarm Message"));
    }

    // Before V107 a record has no flashing; the stored language reads as 0.
    void rollAlarmOlderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("V105") << "V105";
        QTest::newRow("V107") << "V107";
    }
    void rollAlarmOlderForms()
    {
        QFETCH(QString, version);
        // Taken from the version name, so the record form and the version table cannot disagree.
        const bool v107 = version == "V107";
        ScopedVersionTable table(MessagesOrdinals, version);
        int result = -1;
        bool atEnd = false;
        QScopedPointer<RollAlarmBar> r(Load<RollAlarmBar>(RollAlarmRecord(v107), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(r->GetFaceStyle(), quint8(4));
        QCOMPARE(r->GetBrush().color(), QColor(7, 8, 9));
        QCOMPARE(r->face.borderBrush.color(), QColor(4, 5, 6));
        QCOMPARE(r->face.fgColor, QColor(1, 2, 3));
        QCOMPARE(r->face.bgStyle, quint8(0));
        QCOMPARE(r->lang, quint8(0));
        QVERIFY(!r->enShowAllAlarmMsg);
        QCOMPARE(r->alarmMsgStartIndex, quint8(2));
        QCOMPARE(r->alarmMsgEndIndex, quint8(6));
        QCOMPARE(r->speed, quint8(7));
        QVERIFY(r->toTheRight && r->timeReversed);
        QVERIFY(r->conditions.showBitCtrl.enable);
        QCOMPARE(r->flashing.mode, quint8(v107 ? 3 : 0));
        QCOMPARE(r->flashing.bit.addrText, v107 ? QString("2.2") : QString());
        QCOMPARE(r->pos(), QPointF(100, 50));
    }

    // The numbers the panel shows: the range, or the whole alarm list
    // (beyond what the range fields hold).
    void rollAlarmRange_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("alarms");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // An empty alarm list must give 0 to 0 and not a last number of -1.
        QTest::newRow("all of none") << true << 0 << 0 << 0;
        // 299 does not fit the 8-bit range fields, so this row fails if the whole list is passed
        // through them.
        QTest::newRow("all of 300") << true << 300 << 0 << 299;
        QTest::newRow("range 5..5") << false << 300 << 5 << 5;
    }
    void rollAlarmRange()
    {
        QFETCH(bool, all);
        QFETCH(int, alarms);
        QFETCH(int, first);
        QFETCH(int, last);
        // The bar is not handed this table. It has to find the number of alarms through the open
        // project.
        for (int i = 0; i < alarms; ++i)
            m_Project.root->alarmItemTable->alarms << StcAlarmItem();
        RollAlarmBar bar(QRectF(0, 0, 10, 10));
        bar.enShowAllAlarmMsg = all;
        // Set in every row, so the rows that show all alarms also prove that a range left in the
        // fields is ignored.
        bar.alarmMsgStartIndex = 5;
        bar.alarmMsgEndIndex = 5;
        QCOMPARE(bar.PanelRange(), qMakePair(qint16(first), qint16(last)));
    }

    void rollAlarmPanelRecords_data()
    {
        QTest::addColumn<QString>("target");
        for (const char* target : {"V102", "V105", "V106", "V107", "V109"})
            QTest::newRow(target) << QString(target);
    }
    void rollAlarmPanelRecords()
    {
        QFETCH(QString, target);
        const QByteArray written = Compile(PanelRollAlarm(m_Project.frame), target);
        const QByteArray golden = PanelRollAlarmGolden(target);
        // V106 has the same bytes as V105, since the flashing starts with V107. It is compared in
        // memory only, and the other targets also have a fixture file.
        if (target == "V106")
            QVERIFY2(written == golden, qPrintable(FirstDifference(written, golden)));
        else
            CompareGolden("messages/rollalarmbar_" + target + ".bin", golden, written);
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        // Both sides of each change of the form are covered: V104 and V105 for the message
        // display's first record, V106 and V107 for the flashing.
        for (const char* target : {"V102", "V104", "V105", "V106", "V107", "V109"}) {
            for (const char* name : {"messagedisplay", "rolltext"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(name, target))) << QString(name) << QString(target);
        }
    }

    void panelRecords()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QGraphicsItem* item = nullptr;
        QByteArray golden;
        if (name == "messagedisplay") {
            item = PanelMessage(m_Project.frame);
            golden = PanelMessageGolden(target);
        } else {
            item = PanelRoll(m_Project.frame);
            golden = PanelRollGolden(target);
        }
        const QByteArray written = Compile(item, target);
        // Only these three targets have fixture files. The others, and those without a record, are
        // compared in memory, where an empty golden record demands empty output.
        if (!golden.isEmpty() && QStringList{"V105", "V107", "V109"}.contains(target))
            CompareGolden("messages/" + name + "_" + target + ".bin", golden, written);
        else
            QVERIFY2(written == golden, qPrintable(FirstDifference(written, golden)));
    }

    // The bit form as the panel reads it (a fixture of its reader's tests):
    // value type 5, the bit's triple, the two-state flag of the scrolling
    // block.
    void bitMessagePanelRecord()
    {
        CompareGolden("messages/messagedisplay_bit_V109.bin", PanelBitMessageGolden(),
                      Compile(PanelBitMessage(m_Project.frame), "V109"));
    }

    // A bit selects a message by value type 5, as a bit address; the same
    // text for all languages gives one font and one text, option 0.
    void messageBitAndSameText()
    {
        auto* m = new MessageDisplay(QRectF(-10, -10, 20, 20));
        m_Project.frame->addItem(m);
        m->dataType = MessageDisplayData::Bit;
        m->readAddr = StcAddr();
        m->readAddr.regName = "HW_Bit";
        m->readAddr.addrText = "7.3";
        m->marking.sameText = true;
        const QByteArray written = Compile(m, "V109");
        const QByteArray head = StreamBytes([](QDataStream& s) {
            s << qint8(2) << qint8(5) << qint8(1);
            BitTriple(s, 7, 3);
        });
        // The value block starts at byte 19: the marker and the byte after it are 2, the QRect is
        // four 32-bit numbers or 16, and the byte for no display condition is 1.
        QCOMPARE(written.mid(19, head.size()), head);
        // The record must end with state 1's face and the scrolling block. With one text for all
        // languages, the face has a single font and the single text "1", the default text of state
        // 1. The family comes from the application's default font, so the check holds on any
        // machine.
        QVERIFY(written.endsWith(StreamBytes([](QDataStream& s) {
            s << QList<QFont>{PanelFont(QFont().family(), 25, 0)} << QStringList{"1"} << true << true << qint8(0)
              << qint8(10) << qint8(0) << qint8(10);
        })));
    }
};

// Creates the application object that the fonts, scenes and painting above need. The moc output is
// included below it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
