// Text display and text input: their place in the object-type registry, the
// layout of a text in registers (count, byte order, password mode) as the
// records and the address table give it, project records (round trip and
// every older form), panel records per target version against golden bytes
// built from the record tables, and the lost-font and renumbering outcomes
// of a load.
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "MultiLang.h"
#include "ObjectTextAccess.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "ObjectRecordProject.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility.h"
#include "texts/CharInput.h"
#include "texts/CharShow.h"
#include "texts/TextRegisters.h"

#include <QPainter>
#include <QtTest>

namespace {

// Which older form a project record has, by the version that wrote it.
struct TextForm : AddrForm
{
    // With the defaults the struct describes the newest record form. loadOutcomes relies on this:
    // it loads TextForm() records at V110, where the fields of every gate are expected.
    bool confirm = true;    // V105: confirmation (text input)
    bool keyboard = true;   // V105T01: keyboard kind (text input)
    bool v107 = true;       // flashing (and the input's trigger)
    bool v108 = true;       // picture list
};

// The project record stores this resource path. The panel record is expected to name
// "./RunTime/SysPiclib/sysBtn_27" instead: same file name, another directory. Records older than
// V108 also use it as the only entry of the picture list.
const QString ShowPic = ":/libbtn1/sysBtn_27";

// A text display record in the form `f` (after the type number).
QByteArray CharShowRecord(const TextForm& f, qint16 end = -21931)
{
    // The fields follow one another without names or lengths, so the order here has to match the
    // reader exactly. One field too many or too few shifts everything after it, and the end marker
    // is then read from the wrong place.
    return StreamBytes([&](QDataStream& s) {
        // Position, width and height, then control number 12. That number shows up again as 0012
        // in the default picture list name and in the lost-font warning.
        s << 100.5 << 50.25 << 80.0 << 40.0 << qint16(12);
        s << qint8(3) << QBrush(QColor(1, 2, 3)) << QBrush(QColor(4, 5, 6)) << QColor(7, 8, 9) << qint8(2);
        // Station 300 does not fit in one byte, so the record tells the address forms apart: the
        // old form yields 300 % 256 = 44, the newer one keeps 300.
        Addr(s, f, true, 0, 300, "HW", "100");
        s << true;
        Addr(s, f, true, 0, 2, "HW", "7");
        // Count 5, then swapped, not password, UNICODE, and the placeholder text that belongs to
        // the count.
        s << qint8(5) << true << false << true << QString("ABCDE");
        Style(s, "Times New Roman", 20, true, QColor(10, 20, 30), 2, 0x21);
        Picture(s, ShowPic, true);
        Display(s, f);
        // Flashing mode 3 with its bit. Without this group the loaded display has to end up with
        // mode 0, no bit used and an empty address.
        if (f.v107) {
            s << qint8(3) << true;
            Addr(s, f, false, 0, 2, "HW_Bit", "9.15");
        }
        // The list holds a path, a flag and a name that all differ from what the reader derives
        // when the group is absent, so the two cases cannot be confused.
        if (f.v108)
            ImgList(s, {":/a.svg"}, {true}, "Named");
        // The default -21931 is the bit pattern 0xAA55 as a signed 16-bit value. Callers pass
        // another value to make the load fail.
        s << end;
    });
}

// Counterpart of CharShowRecord for the input. The write address comes first with its offset, then
// the two monitoring choices, then the monitor address with its offset.
QByteArray CharInputRecord(const TextForm& f, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 200.0 << 100.0 << 100.0 << 50.0 << qint16(12);
        s << qint8(4) << QBrush(QColor(1, 2, 3)) << QBrush(QColor(4, 5, 6)) << QColor(7, 8, 9) << qint8(1);
        Addr(s, f, true, 0, 2, "HW", "100");
        s << true;
        Addr(s, f, true, 0, 2, "HW", "5");
        // Monitoring is on and does not follow the write address, so the reader has to take the
        // separate address 200 that comes next.
        s << true << false;
        Addr(s, f, true, 0, 300, "HW", "200");
        s << false;
        Addr(s, f, true, 0, 2, "", "");
        s << qint8(6) << true << true << false << false << QString("ABCDEF");
        // The timeout 7 differs from the default 10 that an older record must produce.
        if (f.confirm)
            s << true << qint8(7);
        // The keyboard kind came later than the confirmation and sits directly behind it, so a
        // V105 record has the first pair but not this byte.
        if (f.confirm && f.keyboard)
            s << qint8(1);
        Style(s, "Times New Roman", 20, false, QColor(10, 20, 30), 1, 0x84);
        Picture(s, "", true);
        // These shared helpers supply values that olderForms checks later: touch bit 2.1 and the
        // login flag from the touch part, notification bit 4.0 from the notification part.
        Touch(s, f);
        Inform(s, f);
        s << qint8(3);
        Display(s, f);
        // The trigger flag ends this group, behind the flashing bit. In an older record it is
        // absent along with the flashing, and triggerOnPress has to read as false.
        if (f.v107) {
            s << qint8(2) << true;
            Addr(s, f, false, 0, 2, "HW_Bit", "6.2");
            s << true;
        }
        if (f.v108)
            ImgList(s, {":/b.svg"}, {false}, "Named");
        s << end;
    });
}

// Gives language 0 a style that the golden face blocks repeat: Times New Roman at 18 pixels with
// spacing 2, red, alignment 0x21. Language 1 gets a clearly different font and colour, so a writer
// that picked it would break the comparison.
void SetStyle(StateFace& face)
{
    face.styles[0].font = QFont("Times New Roman");
    face.styles[0].font.setPixelSize(18);
    face.styles[0].color = Qt::red;
    face.styles[0].alignment = 0x21;
    face.styles[0].letterSpacing = 2;
    // Other languages' styles never reach the panel.
    face.styles[1].font = QFont("Arial");
    face.styles[1].color = Qt::blue;
}

// Builds the display that CharShowGolden describes, so a value changed here needs the same change
// there. The scene takes ownership through addItem, and callers must not delete the returned
// pointer.
CharShow* PanelCharShow(QGraphicsScene* scene)
{
    auto* c = new CharShow(QRectF(-40, -20, 80, 40));
    scene->addItem(c);
    // The fractions test rounding. The left edge is 100.5 - 40 = 60.5 and becomes 61, the top edge
    // is 50.25 - 20 = 30.25 and becomes 30, which gives the QRect(61, 30, 80, 40) of the golden
    // record.
    c->setPos(100.5, 50.25);
    c->SetFaceStyle(3);
    c->SetBrush(QBrush(QColor(200, 200, 200)));
    c->readAddr.addrText = "100";
    // An odd count: 5 bytes need three registers, the last one only half used.
    c->charCount = 5;
    c->swapBytes = true;
    c->useUnicode = true;
    // activeState is not set here; the golden record expects the default, active at 1.
    c->conditions.showBitCtrl.enable = true;
    c->conditions.showBitCtrl.address.regName = "HW_Bit";
    c->conditions.showBitCtrl.address.addrText = "1.0";
    c->flashing.mode = 3;
    c->flashing.bitUsed = true;
    c->flashing.bit.regName = "HW_Bit";
    c->flashing.bit.addrText = "9.15";
    // This colour is expected in the flashing group from V107 on, not in the face block. Targets
    // below V107 do not carry it.
    c->face.fgColor = QColor(0, 0, 255);
    c->face.picture.path = ShowPic;
    SetStyle(c->face);
    return c;
}

// Only the V107 gate matters for the display, so V102 and V105 expect the same bytes, and so do
// V107 and V109.
QByteArray CharShowGolden(const QString& target)
{
    return StreamBytes([&](QDataStream& s) {
        // The byte after 0xAB tells the two objects apart: 0 for the display, 1 for the input.
        s << qint8(0xAB) << qint8(0) << QRect(61, 30, 80, 40);
        s << qint8(2);                                         // display: bit 1.0, active 1
        BitTriple(s, 1, 0);
        s << true;
        s << qint8(6) << qint8(3);                             // register text, face style
        // The flashing group sits in the middle of the record, ahead of the text register. A
        // target below V107 must leave it out completely, not fill it with zeros.
        if (AtLeast(target, "V107")) {
            s << qint8(3) << QColor(0, 0, 255) << true;
            BitTriple(s, 9, 15);
        }
        WordTriple(s, 100);
        // 0x10 marks swapped bytes and 0x01 a text shown in clear, hence 0x11 here. Password mode
        // drops the 0x01, which is why the input's record has 0x10.
        s << qint8(0x11) << qint8(5);                          // swapped, shown; 5 bytes
        FaceBlock(s, {true, "./RunTime/SysPiclib/sysBtn_27", QColor(224, 224, 224),
                      QBrush(QColor(200, 200, 200), Qt::SolidPattern), Qt::red, 0x21, 2,
                      {PanelFont("Times New Roman", 18, 2)}, {}});
    });
}

// Builds the input that CharInputGolden describes. Write register 100 and monitor register 200
// differ on purpose, so a record that mixes them up fails. The scene owns the result, as with
// PanelCharShow.
CharInput* PanelCharInput(QGraphicsScene* scene)
{
    auto* c = new CharInput(QRectF(-50, -25, 100, 50));
    scene->addItem(c);
    // Whole numbers this time: 200 - 50 = 150 and 100 - 25 = 75 give the corner of the golden
    // rectangle.
    c->setPos(200, 100);
    c->writeAddr.addrText = "100";
    c->readSameAsWrite = false;
    c->readAddr.addrText = "200";
    c->charCount = 6;
    c->inputSwapBytes = true;
    c->showSwapBytes = true;
    c->passwordMode = true;
    c->needConfirm = true;
    c->confirmTimeout = 7;
    c->keyboardKind = 1;
    c->minPressTime = 3;
    c->triggerOnPress = true;
    // Display by user level, where the display object uses a bit. Between them the two golden
    // records cover both kinds of display control.
    c->conditions.showGradeCtrl = {true, 0x05};
    c->conditions.touchBitCtrl.enable = true;
    c->conditions.touchBitCtrl.address.regName = "HW_Bit";
    c->conditions.touchBitCtrl.address.addrText = "2.1";
    // Active at 0, the opposite of the display's bit, so the golden record has false after the
    // touch bit.
    c->conditions.touchBitCtrl.activeState = false;
    c->conditions.informBit.enable = true;
    c->conditions.informBit.address.regName = "HW_Bit";
    c->conditions.informBit.address.addrText = "4.0";
    c->flashing.mode = 2;
    c->flashing.bitUsed = true;
    c->flashing.bit.regName = "HW_Bit";
    c->flashing.bit.addrText = "6.2";
    // Fill style 0 turns the expected brush into Qt::NoBrush, though its default colour 192, 192,
    // 192 is still written.
    c->face.bgStyle = 0;
    SetStyle(c->face);
    return c;
}

// The same input without monitoring and without password mode: a face that
// reads nothing and a keyboard that shows the entry.
CharInput* PanelUnmonitoredInput(QGraphicsScene* scene)
{
    // Starts from the full input, so the two records differ only in what monitoring and password
    // mode change.
    CharInput* c = PanelCharInput(scene);
    c->readEnabled = false;
    c->passwordMode = false;
    return c;
}

// The flag stands for both changes of PanelUnmonitoredInput: false means no monitoring and no
// password mode. A record with only one of the two is covered by inputVariants instead.
QByteArray CharInputGolden(const QString& target, bool monitored = true)
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(1) << QRect(150, 75, 100, 50);
        s << qint8(30) << qint8(0);                            // 3 s in 100 ms units
        // Confirmation and its timeout exist from V105 on and come before the display control; the
        // keyboard kind of the same version follows much later, behind the write register.
        if (AtLeast(target, "V105"))
            s << true << qint8(7);
        s << qint8(1) << qint8(0x05);                          // display: levels
        s << qint8(2) << true;                                 // touch: bit, ban sign
        BitTriple(s, 2, 1);
        s << false;
        s << qint8(0);                                         // the keyboard notifies
        s << qint8(6) << qint8(1);
        // The colour is black because PanelCharInput leaves the foreground at its default, while
        // the display sets it to blue.
        if (AtLeast(target, "V107")) {
            s << qint8(2) << QColor(Qt::black) << true;
            BitTriple(s, 6, 2);
        }
        if (monitored) {
            WordTriple(s, 200);
            s << qint8(0x10) << qint8(6);                      // swapped, asterisks
        } else {
            // Three zero words keep the place of the register, so the fields behind them stay
            // where the reader expects them.
            s << qint16(0) << qint16(0) << qint16(0);
            s << qint8(0x11) << qint8(0);                      // swapped, from registers, none read
        }
        FaceBlock(s, {true, QString(), QColor(224, 224, 224), QBrush(QColor(192, 192, 192), Qt::NoBrush), Qt::red,
                      0x21, 0, {PanelFont("Times New Roman", 18, 2)}, {}});
        // text entry: password, high byte first, 6 bytes
        s << qint8(11) << monitored << qint8(5) << qint8(6);
        // The write register is there with or without monitoring; only the group before the face
        // block depends on it.
        WordTriple(s, 100);
        if (AtLeast(target, "V107"))
            s << true;
        // The older V105 byte follows the V107 trigger flag. Fields are not in the order of their
        // versions, so a V105 record has the keyboard kind directly behind the write register.
        if (AtLeast(target, "V105"))
            s << qint8(1);
        s << qint8(6);                                         // notification bit 4.0 := 1
        BitTriple(s, 4, 0);
        s << QVariant(true);
    });
}

// Ordinals for the version table. They grow with the version, and the gates compare against them;
// olderForms adds V102T05 at 20 so that it falls below V103T01 at 40.
const VersionOrdinals TextsOrdinals = {{"V103T01", 40}, {"V103T03", 60}, {"V105", 100}, {"V105T01", 105},
                                  {"V107", 140},    {"V108", 190},    {"V110", 250}};

// Roles, uses and words the address collection registers for `item`.
QStringList Collected(QGraphicsItem* item, int target)
{
    // The result has one entry per use, such as "-监视地址 R3" for a text of three registers that is
    // read. Order matters, because callers compare whole lists or their first entries.
    QStringList seen;
    ObjectTypeRegistry::Find(item->type())
        ->addressRoles(item, AddressWalk(AddressWalk::Collection, target),
                       [&](bool inUse, StcAddr*, const QString& role, int, const AddressUses& uses) {
                           // An address that is switched off is still announced, with inUse false.
                           // Skipping it keeps unused offsets out of the list, whereas the
                           // registration test collects the roles without this filter.
                           if (!inUse)
                               return;
                           for (const AddressUse& use : uses.uses)
                               seen << QString("%1 %2%3").arg(role).arg(use.access == AddressUse::Read ? 'R' : 'W')
                                           .arg(use.words);
                       });
    return seen;
}

} // namespace

class TestTexts : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

    // Moves a fresh object away from its defaults for roundTrip; a field that is not saved or not
    // loaded would otherwise return with its default and go unnoticed. It is not a slot, so Qt
    // Test does not run it as a test.
    static void VaryProperties(QGraphicsItem* object)
    {
        if (auto* c = dynamic_cast<CharShow*>(object)) {
            c->charCount = 9;
            c->swapBytes = true;
            c->useReadOffset = true;
            c->readOffsetAddr.addrText = "3";
            c->flashing.mode = 2;
            c->conditions.showGradeCtrl = {true, 0x81};
            SetStyle(c->face);
        } else if (auto* i = dynamic_cast<CharInput*>(object)) {
            // The values also differ from those of PanelCharInput, and the notification goes to a
            // word here, so the round trip covers the branch that the golden records do not use.
            i->readEnabled = false;
            i->keyboardKind = 1;
            i->minPressTime = 6;
            i->triggerOnPress = true;
            i->conditions.informWord.enable = true;
            i->conditions.informWord.value = "3";
            SetStyle(i->face);
        }
    }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }

    void cleanupTestCase() { m_Project.Finish(); }

    // Qt Test calls init() and cleanup() around each data row, not once per test function. The
    // control numbers expected in loadOutcomes hold only if no object of an earlier row is still
    // listed.
    void init() { m_Project.Open(); }

    void cleanup() { m_Project.Close(); }

    // ---- Registry ----

    void registration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QStringList>("roles");
        // The role lists are compared in order and include addresses that are not in use, such as
        // the offsets.
        QTest::newRow("display") << 65565 << "AccS" << "Text Show" << "文本显示"
                                 << QStringList{"-监视地址", "-监视地址偏移", "-显示-控制位", "-闪烁-位控制闪烁"};
        QTest::newRow("input") << 65566 << "AccI" << "Text Input" << "文本输入"
                               << QStringList{"-写入地址",      "-写入地址偏移", "-监视地址",
                                              "-监视地址偏移",  "-扩展-控制位",  "-扩展-通知位",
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
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->openPropertyDialog && t->fontTexts);
        QVERIFY(!t->textLibUpdate);
        QVERIFY(t->textAccess && t->textAccess->layout == ObjectTextAccess::Layout::Single);
        // The number is padded to four digits: 7 with "AccS" gives "AccS0007".
        QCOMPARE(Utility::GetShapeName(type, 7), abbreviation + "0007");

        // This item never enters a scene, so the scoped pointer is its only owner.
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QCOMPARE(item->type(), type);
        // The text bar edits the one style, whatever language is asked for.
        StcTextStyle* style = t->textAccess->style(item.data(), 0, 0);
        QVERIFY(style);
        // Compares pointers, not contents: language 3 has to give the very same style object as
        // language 0, otherwise an edit would go to a copy.
        QCOMPARE(t->textAccess->style(item.data(), 0, 3), style);
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        // The name follows the global language at the time of the call, so the language is set
        // right before each comparison.
        g_CurLang = "Chinese";
        QCOMPARE(shape->DisplayName(), chinese);
        g_CurLang = "English";
        QCOMPARE(shape->DisplayName(), english);

        QStringList seen;
        t->addressRoles(item.data(), 1, [&](bool, StcAddr*, const QString& role, int, const AddressUses&) { seen << role; });
        QCOMPARE(seen, roles);
    }

    // ---- A text in registers ----

    // The count, the byte order and the password mode as the display's and
    // the input's panel records carry them and as the address collection
    // registers the text; the UNICODE choice changes neither.
    void textLayout_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("swap");
        QTest::addColumn<bool>("password");
        QTest::addColumn<bool>("unicode");
        // Two bytes share a register and an odd count rounds up, (count + 1) / 2: 5 bytes take 3
        // registers, 64 take 32.
        QTest::addColumn<int>("registers");
        QTest::addColumn<qint8>("displayFlags");
        // The keyboard options are 1, plus 4 for swapped bytes. Password mode does not change
        // them, since the record carries it as a separate flag in front.
        QTest::addColumn<qint8>("keyboardOptions");
        QTest::addColumn<QString>("sample");
        QTest::newRow("1 byte") << 1 << false << false << false << 1 << qint8(0x01) << qint8(1) << "A";
        QTest::newRow("4 bytes") << 4 << false << false << false << 2 << qint8(0x01) << qint8(1) << "ABCD";
        QTest::newRow("5 bytes swapped") << 5 << true << false << false << 3 << qint8(0x11) << qint8(5) << "ABCDE";
        QTest::newRow("3 bytes password") << 3 << false << true << false << 2 << qint8(0x00) << qint8(1) << "***";
        QTest::newRow("swapped password") << 2 << true << true << false << 1 << qint8(0x10) << qint8(5) << "**";
        QTest::newRow("unicode, single-byte layout") << 5 << false << false << true << 3 << qint8(0x01) << qint8(1)
                                                     << "ABCDE";
        // The sample starts again after Z: 30 = 26 + 4, so it ends in ABCD. With 64 = 2 * 26 + 12
        // the last letter is L.
        QTest::newRow("30 wraps the alphabet") << 30 << false << false << false << 15 << qint8(0x01) << qint8(1)
                                               << "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD";
        QTest::newRow("64 bytes") << 64 << true << false << false << 32 << qint8(0x11) << qint8(5)
                                  << "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKL";
    }

    void textLayout()
    {
        QFETCH(int, count);
        QFETCH(bool, swap);
        QFETCH(bool, password);
        QFETCH(bool, unicode);
        QFETCH(int, registers);
        QFETCH(qint8, displayFlags);
        QFETCH(qint8, keyboardOptions);
        QFETCH(QString, sample);
        QCOMPARE(TextRegisters::SampleText(count, password), sample);

        CharShow* show = PanelCharShow(m_Project.frame);
        show->charCount = quint8(count);
        show->swapBytes = swap;
        show->passwordMode = password;
        show->useUnicode = unicode;
        // The fields above are plain assignments, so the placeholder is rebuilt explicitly before
        // it is compared.
        show->RebuildText();
        QCOMPARE(show->face.texts[0], sample);
        // The text register, then how and how much of it is shown.
        const QByteArray shown = StreamBytes([&](QDataStream& s) {
            WordTriple(s, 100);
            s << displayFlags << qint8(count);
        });
        // Looks only for the few bytes that depend on the layout; the rest of the record is left
        // to panelRecords.
        QVERIFY(Compile(show, "V109").contains(shown));

        CharInput* input = PanelCharInput(m_Project.frame);
        input->charCount = quint8(count);
        // Showing and entering have separate swap flags. The input gets the same value in both, so
        // one column of the table serves either object.
        input->showSwapBytes = swap;
        input->inputSwapBytes = swap;
        input->passwordMode = password;
        input->useUnicode = unicode;
        const QByteArray tail = StreamBytes([&](QDataStream& s) {
            s << qint8(11) << password << keyboardOptions << qint8(count);
            WordTriple(s, 100);
        });
        QVERIFY(Compile(input, "V109").contains(tail));

        const QString r = QString("R%1").arg(registers);
        const QString w = QString("W%1").arg(registers);
        // The two bits count as one word each whatever the length of the text. The offset does not
        // appear because PanelCharShow does not use it.
        QCOMPARE(Collected(show, 109), (QStringList{"-监视地址 " + r, "-显示-控制位 R1", "-闪烁-位控制闪烁 R1"}));
        // Only the first two entries concern the text. The write offset lies between these roles
        // but is not in use, so the monitor address moves up to second place.
        QCOMPARE(Collected(input, 109).mid(0, 2), (QStringList{"-写入地址 " + w, "-监视地址 " + r}));
    }

    // ---- Project records ----

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("display") << 65565;
        QTest::newRow("input") << 65566;
    }

    void roundTrip()
    {
        QFETCH(int, type);
        QScopedPointer<QGraphicsItem> source(ObjectTypeRegistry::Create(type, QRectF(-20, -10, 40, 20)));
        // Fractional coordinates would expose a record that rounds the position to whole pixels.
        source->setPos(123.25, 45.5);
        VaryProperties(source.data());
        CompareRoundTrip(source.data());
    }

    // Every gate of both records: a record of that version, built field by
    // field, is read to its end and takes its fields or the defaults.
    void olderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("oldAddr");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<bool>("v107");
        QTest::addColumn<bool>("v108");
        // From one row to the next one more gate opens, so a failing row points to the gate at
        // fault. Only this first row uses the old address form.
        QTest::newRow("older than V103T01") << "V102T05" << true << false << false << false << false;
        QTest::newRow("V103T03") << "V103T03" << false << false << false << false << false;
        QTest::newRow("V105") << "V105" << false << true << false << false << false;
        QTest::newRow("V105T01") << "V105T01" << false << true << true << false << false;
        QTest::newRow("V107") << "V107" << false << true << true << true << false;
        QTest::newRow("V108") << "V108" << false << true << true << true << true;
    }

    void olderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, oldAddr);
        QFETCH(bool, confirm);
        QFETCH(bool, keyboard);
        QFETCH(bool, v107);
        QFETCH(bool, v108);
        // A copy, because the shared table is constant and the other tests must not see the extra
        // version.
        VersionOrdinals ordinals = TextsOrdinals;
        ordinals << qMakePair(QString("V102T05"), 20u);
        ScopedVersionTable table(ordinals, version);
        // The braces fill the base struct first, then the gates in the order they are declared; a
        // new member in TextForm has to go in at the same position here.
        const TextForm form{{oldAddr}, confirm, keyboard, v107, v108};
        int result = -1;
        bool atEnd = false;

        QScopedPointer<CharShow> show(Load<CharShow>(CharShowRecord(form), &result, &atEnd));
        QCOMPARE(result, 0);
        // Result 0 alone would not show bytes left over behind the end marker, so the position in
        // the stream is checked as well.
        QVERIFY(atEnd);
        QCOMPARE(show->GetFaceStyle(), quint8(3));
        QCOMPARE(show->readAddr.station, qint16(oldAddr ? 300 % 256 : 300));
        QCOMPARE(show->readAddr.addrText, QString("100"));
        QVERIFY(show->useReadOffset);
        QCOMPARE(show->charCount, quint8(5));
        QVERIFY(show->swapBytes && !show->passwordMode && show->useUnicode);
        QCOMPARE(show->face.texts[0], QString("ABCDE"));
        QCOMPARE(show->face.styles[0].letterSpacing, qint8(2));
        QCOMPARE(show->conditions.showGradeCtrl.userLevel, quint8(0x05));
        QCOMPARE(show->flashing.mode, quint8(v107 ? 3 : 0));
        QCOMPARE(show->flashing.bitUsed, v107);
        QCOMPARE(show->flashing.bit.addrText, v107 ? QString("9.15") : QString());
        // Without a stored list the name is built from the abbreviation and the number in the
        // record: "AccS" and 12 give "AccS0012".
        QCOMPARE(show->imgList.objectName, v108 ? QString("Named") : QString("AccS0012"));
        QCOMPARE(show->imgList.paths, v108 ? QStringList{":/a.svg"} : QStringList{ShowPic});

        QScopedPointer<CharInput> input(Load<CharInput>(CharInputRecord(form), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(input->writeAddr.addrText, QString("100"));
        QCOMPARE(input->readAddr.station, qint16(oldAddr ? 300 % 256 : 300));
        QVERIFY(input->useWriteOffset && input->readEnabled && !input->readSameAsWrite && !input->useReadOffset);
        QCOMPARE(input->charCount, quint8(6));
        QVERIFY(input->inputSwapBytes && input->showSwapBytes && !input->passwordMode);
        QCOMPARE(input->needConfirm, confirm);
        // Without the group the timeout is 10, not 0.
        QCOMPARE(input->confirmTimeout, quint8(confirm ? 7 : 10));
        QCOMPARE(input->keyboardKind, quint8(keyboard ? 1 : 0));
        QCOMPARE(input->conditions.touchBitCtrl.address.addrText, QString("2.1"));
        QVERIFY(input->conditions.reloginOnLowLevel);
        QCOMPARE(input->conditions.informBit.address.addrText, QString("4.0"));
        QCOMPARE(input->minPressTime, quint8(3));
        QCOMPARE(input->flashing.mode, quint8(v107 ? 2 : 0));
        QCOMPARE(input->triggerOnPress, v107);
        QCOMPARE(input->imgList.objectName, v108 ? QString("Named") : QString("AccI0012"));
        // An older record yields true, the flag passed along with its empty picture path, while
        // the stored list says false.
        QCOMPARE(input->imgList.svgFlags, v108 ? QList<bool>{false} : QList<bool>{true});
    }

    // A wrong end marker fails the read with 7; the loads renumber to the
    // smallest free number of their own type; a missing font is reported
    // once, named with the warning prefix, in the interface language.
    void loadOutcomes_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("showWarning");
        QTest::addColumn<QString>("inputWarning");
        // The warnings name number 0012, the one in the record, although the loaded objects end up
        // with 0 and 2. The text therefore depends on the number from before the renumbering.
        QTest::newRow("Chinese") << "Chinese"
                                 << "编号为AscS0012 的文本显示控件丢失字体Times New Roman，下载后触摸屏可能无法显示字体,"
                                    "请重新设置该控件的字体!"
                                 << "编号为AscI0012 的文本输入控件丢失字体Times New Roman，下载后触摸屏可能无法显示字体,"
                                    "请重新设置该控件的字体!";
        QTest::newRow("English") << "English"
                                 << "The text show control numbered AscS0012 loses the font Times New Roman.The touch "
                                    "screen may not be able to display the font after downloading, please reset the "
                                    "font of the control!"
                                 << "The text input control numbered AscI0012 loses the font Times New Roman.The touch "
                                    "screen may not be able to display the font after downloading, please reset the "
                                    "font of the control!";
        // Empty expectations mean that no message at all may appear for a language other than
        // Chinese and English.
        QTest::newRow("other language") << "French" << QString() << QString();
    }

    void loadOutcomes()
    {
        QFETCH(QString, lang);
        QFETCH(QString, showWarning);
        QFETCH(QString, inputWarning);
        ScopedVersionTable table(TextsOrdinals, "V110");
        int result = -1;
        bool atEnd = false;
        // 0x55AA is the right marker with its two bytes exchanged. Everything before it is
        // correct, so only the marker can cause the 7.
        QScopedPointer<CharShow> bad(Load<CharShow>(CharShowRecord(TextForm(), 0x55AA), &result, &atEnd));
        QCOMPARE(result, 7);

        // Text inputs 0, 1 and 3 and a text display 2: the loaded input takes 2.
        for (int n : {0, 1, 3}) {
            auto* i = new CharInput(QRectF(-5, -5, 10, 10));
            i->SetControlNo(qint16(n));
            m_Project.frame->addItem(i);
            m_Project.root->editForm->AddToControlList(i);
        }
        // This display must not block number 2 for the input. It also leaves 0 free for the loaded
        // display, which shows that numbers are counted per type.
        auto* other = new CharShow(QRectF(-5, -5, 10, 10));
        other->SetControlNo(2);
        m_Project.frame->addItem(other);
        m_Project.root->editForm->AddToControlList(other);

        // The records use Times New Roman, so a list with only Arial makes the font count as lost
        // in both loads.
        g_InstalledFonts = QStringList{"Arial"};
        g_CurLang = lang;
        // Clears whatever the failed load or the setup may have reported, so the comparison below
        // sees only the two loads that follow.
        Utility::ClearMessages();
        QScopedPointer<CharShow> show(Load<CharShow>(CharShowRecord(TextForm()), &result, &atEnd));
        QCOMPARE(result, 0);
        QCOMPARE(show->GetControlNo(), qint16(0));
        QScopedPointer<CharInput> input(Load<CharInput>(CharInputRecord(TextForm()), &result, &atEnd));
        QCOMPARE(result, 0);
        QCOMPARE(input->GetControlNo(), qint16(2));
        // The display is loaded first, so its warning comes first. Comparing the whole list also
        // catches a warning that is given twice.
        const QStringList expected = showWarning.isEmpty() ? QStringList() : QStringList{showWarning, inputWarning};
        QCOMPARE(OutputTexts(), expected);
        for (const OutputRow& row : OutputRows())
            QCOMPARE(row.icon, QImage());
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("monitored");
        // One target below both panel gates, one at V105, one at V107 and one above them, which
        // has to match V107.
        for (const char* target : {"V102", "V105", "V107", "V109"}) {
            QTest::newRow(qPrintable(QString("display %1").arg(target))) << 65565 << QString(target) << true;
            QTest::newRow(qPrintable(QString("input %1").arg(target))) << 65566 << QString(target) << true;
        }
        QTest::newRow("input without monitoring V109") << 65566 << QString("V109") << false;
    }

    // Golden bytes from the record tables, kept as fixture files for the
    // panel's reader tests (QN_UPDATE_FIXTURES=1 writes them anew).
    void panelRecords()
    {
        QFETCH(int, type);
        QFETCH(QString, target);
        QFETCH(bool, monitored);
        // For a display the monitored column has no effect. The variant without monitoring has its
        // own file name, so it cannot overwrite the fixture of the normal V109 input.
        if (type == CharShow::Type)
            CompareGolden("texts/charshow_" + target + ".bin", CharShowGolden(target),
                          Compile(PanelCharShow(m_Project.frame), target));
        else if (monitored)
            CompareGolden("texts/charinput_" + target + ".bin", CharInputGolden(target),
                          Compile(PanelCharInput(m_Project.frame), target));
        else
            CompareGolden("texts/charinput_nomonitor_" + target + ".bin", CharInputGolden(target, false),
                          Compile(PanelUnmonitoredInput(m_Project.frame), target));
    }

    // The input without monitoring reads no register: three zero words and
    // no byte to show, since the zero words would name the local word 0,
    // but in password mode its row of asterisks, which reads nothing, keeps
    // the count; no notification is the empty group.
    void inputVariants_data()
    {
        QTest::addColumn<bool>("reading");
        QTest::addColumn<bool>("password");
        QTest::addColumn<QByteArray>("shown");
        QTest::addColumn<QByteArray>("notification");
        // The two rows without monitoring differ only in these bytes: with a password the flags
        // are 0x10 and the count stays 6, without one they are 0x11 and the count is 0.
        const auto unread = [](qint8 flags, qint8 length) {
            return StreamBytes([=](QDataStream& s) { s << qint16(0) << qint16(0) << qint16(0) << flags << length; });
        };
        const QByteArray read = StreamBytes([](QDataStream& s) {
            WordTriple(s, 200);
            s << qint8(0x10) << qint8(6);
        });
        // An empty group keeps its shape: kind 0, three zero words and an invalid QVariant in
        // place of the value.
        const QByteArray none = StreamBytes([](QDataStream& s) {
            s << qint8(0) << qint16(0) << qint16(0) << qint16(0) << QVariant();
        });
        QTest::newRow("monitoring") << true << true << read << none;
        QTest::newRow("no monitoring, password") << false << true << unread(0x10, 6) << none;
        QTest::newRow("no monitoring") << false << false << unread(0x11, 0) << none;
    }

    void inputVariants()
    {
        QFETCH(bool, reading);
        QFETCH(bool, password);
        QFETCH(QByteArray, shown);
        QFETCH(QByteArray, notification);
        CharInput* input = PanelCharInput(m_Project.frame);
        input->readEnabled = reading;
        input->passwordMode = password;
        // The word notification is off by default, so switching off the bit leaves nothing to
        // notify.
        input->conditions.informBit.enable = false;
        const QByteArray bytes = Compile(input, "V109");
        // The notification is the last group of the record, so it is checked at the end; its many
        // zeros could also turn up elsewhere.
        QVERIFY(bytes.endsWith(notification));
        QVERIFY(bytes.contains(shown));
    }

    // A multiple copy advances the first register of each text: the
    // display's monitor address, the input's write address and its monitor
    // address while it shows its text.
    void copyAddresses()
    {
        CharShow* show = PanelCharShow(m_Project.frame);
        // The lists hold pointers into the object itself, because the copy changes the addresses
        // in place.
        QCOMPARE(ObjectTypeRegistry::Find(CharShow::Type)->copyAddresses(show), QList<StcAddr*>{&show->readAddr});
        CharInput* input = PanelCharInput(m_Project.frame);
        const ObjectType* inputType = ObjectTypeRegistry::Find(CharInput::Type);
        QCOMPARE(inputType->copyAddresses(input), (QList<StcAddr*>{&input->writeAddr, &input->readAddr}));
        // With monitoring off only the write address remains, although the monitor address still
        // holds its text "200".
        input->readEnabled = false;
        QCOMPARE(inputType->copyAddresses(input), QList<StcAddr*>{&input->writeAddr});
    }

    // The placeholder text and the red address label over a white box while
    // the face is drawn; with fill style 0 neither face nor box.
    void paintLabelBox_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bgStyle");
        QTest::addColumn<bool>("box");
        QTest::newRow("display") << 65565 << 1 << true;
        QTest::newRow("display without face") << 65565 << 0 << false;
        QTest::newRow("input") << 65566 << 1 << true;
        QTest::newRow("input without face") << 65566 << 0 << false;
    }

    void paintLabelBox()
    {
        QFETCH(int, type);
        QFETCH(int, bgStyle);
        QFETCH(bool, box);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type, QRectF(-60, -30, 120, 60)));
        // The cast in the else branch is valid because the table contains only these two types.
        if (auto* c = dynamic_cast<CharShow*>(item.data()))
            c->face.bgStyle = quint8(bgStyle);
        else
            static_cast<CharInput*>(item.data())->face.bgStyle = quint8(bgStyle);
        // The background is blue, so white and red pixels can only come from the item.
        const QImage image = PaintedOnBlue(item.data());
        // The corner measures 20 by 8, or 160 pixels. More than 40 white ones count as a box,
        // which leaves room for the label's letters covering part of it.
        QCOMPARE(WhitePixels(image, QRect(0, 0, 20, 8)) > 40, box);
        // The label itself is expected with fill style 0 too; only the box behind it goes away.
        QVERIFY(RedPixels(image, QRect(0, 0, 20, 8)) > 0);
    }
};

// Supplies main() with the application object that fonts and graphics items need. The .moc include
// has to follow the class, since the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestTexts)
#include "tst_texts.moc"
