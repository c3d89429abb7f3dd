// Bit, word and frame buttons: their place in the object-type registry,
// project records (round trip and every older form), panel records per
// target version against golden bytes built from the record tables, and the
// mended cases (stale frame targets, frames beyond position 255, long press
// times for old panels, legacy target files).
#include "CollectedUses.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "MultiLang.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "PopupForm.h"
#include "RecordContext.h"
#include "ScreenCompile.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "ObjectRecordProject.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility.h"
#include "buttons/BitButton.h"
#include "buttons/FrameButton.h"
#include "buttons/WordButton.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtTest>

namespace {

// ---- Field forms of the shared records, written from their stream tables ----

// Which older form a project record has, by the version that wrote it.
struct ButtonForm : AddrForm
{
    // Without this, Marking writes nothing after its first two values, and olderForms expects
    // useTextLib false, index 0 and an empty library name.
    bool textLib = true;      // from V103T03
    // The bit and word buttons take their confirmation gates from different rules, so a test sets
    // this per record: an unlisted version such as V999 gives true for the bit button and false
    // for the word button. FrameRecord doesn't look at it.
    bool confirm = true;      // the record's confirmation gate
    // FrameRecord alone looks at this. With it off, the record carries just the target's list
    // position, and the loader has to find the number elsewhere, as legacyTargets shows.
    bool targetText = true;   // after V103T03 (frame button)
    // Gates the flashing block and the act-on-press flag that closes it. The bit record's block
    // also carries allTransparent.
    bool v107 = true;
    // Gates the image list. Without it a loaded button builds its list from its own pictures and
    // names it after the number in the record.
    bool v108 = true;
};

// Writes the marking block that all three records share. The language 3 is there to be dropped:
// olderForms expects displayLang 0 after the load. The library part holds index 3 and the name
// "Lib", which differ from the fallback values 0 and "".
void Marking(QDataStream& s, const ButtonForm& f)
{
    s << qint8(3) << true;   // display language (dropped by the reader), same text
    if (f.textLib)
        s << true << qint32(3) << QString("Lib");
}

// Also the first entry of the image list that olderForms expects for a bit record without a stored
// list, so the text must stay the same in both places.
const QString BitOffPic = ":/newsyslib/images/pictures/button_svg/button001/button001_1/button001_1_1.svg";
const QString BitOnPic = ":/newsyslib/images/pictures/button_svg/button001/button001_2/button001_2_2.svg";

// A bit button record in the form `f` (after the type number).
QByteArray BitRecord(const ButtonForm& f, qint16 end = -21931)
{
    // Fields go out in the reader's order with no names or lengths between them, so one field too
    // many or too few shifts everything after it. The tests notice this through the end marker and
    // through atEnd.
    return StreamBytes([&](QDataStream& s) {
        // The last value is the record's number, 12. It comes back in the fallback image list name
        // "BBtn0012", while the button itself gets a free number on load.
        s << 100.5 << 50.25 << 80.0 << 40.0 << qint16(12);
        s << true << qint8(7);
        s << QBrush(QColor(1, 2, 3)) << QBrush(QColor(4, 5, 6)) << QColor(7, 8, 9) << qint8(2);
        s << QBrush(QColor(11, 12, 13)) << QBrush(QColor(14, 15, 16)) << QColor(17, 18, 19) << qint8(0);
        s << qint8(2) << false;
        // Station 300 doesn't fit in one byte, which tells the two address forms apart: the newer
        // one keeps 300, the older one is expected to give 300 % 256 = 44.
        Addr(s, f, false, 0, 300, "HW_Bit", "3.5");
        s << false;
        Addr(s, f, true, 0, 2, "", "");
        s << true << false;
        Addr(s, f, false, 0, 2, "HW_Bit", "8.1");
        s << false;
        Addr(s, f, true, 0, 2, "", "");
        Marking(s, f);
        // The project record has the off state before the on state, in texts, styles and pictures
        // alike. The panel record has them the other way round, with the on face first.
        LanguageTexts(s, "关");
        LanguageTexts(s, "开");
        LanguageStyles(s);
        LanguageStyles(s);
        s << qint8(1) << qint8(0);
        // The off picture has a path and the on picture is empty. A record without a stored list
        // therefore has to yield two paths, BitOffPic and "", in this order.
        Picture(s, BitOffPic, true);
        Picture(s, "", false);
        s << qint8(0) << qint8(9);
        Touch(s, f);
        s << qint8(6);
        if (f.confirm)
            s << true << qint8(7);
        Inform(s, f);
        Display(s, f);
        // On-state mode 2 and off-state mode 4 differ so that a swap of the two is seen. The block
        // closes with true and false, the opposite of what a record without it gives:
        // allTransparent false and actOnPress true.
        if (f.v107) {
            s << qint8(2) << qint8(4) << true;
            Addr(s, f, false, 0, 2, "HW_Bit", "6.2");
            s << false;
            Addr(s, f, false, 0, 2, "", "");
            s << true << false;
        }
        // One path and a name of its own, so a list read from the record can't be mistaken for the
        // two-entry list built from the pictures.
        if (f.v108)
            ImgList(s, {":/a.svg"}, {true}, "Named");
        // The default -21931 is the 16-bit pattern 0xAA55. It comes last, so a reader that has
        // gone out of step finds other bytes here; loadOutcomes passes 0x55AA to force that
        // failure.
        s << end;
    });
}

QByteArray WordRecord(const ButtonForm& f, qint16 end = -21931)
{
    // Same scheme as BitRecord, but the word button has one face, so there is one set of texts,
    // styles and pictures.
    return StreamBytes([&](QDataStream& s) {
        s << 200.0 << 100.0 << 100.0 << 50.0 << qint16(12);
        s << qint8(3) << QBrush(QColor(10, 20, 30)) << QBrush(QColor(200, 200, 200)) << QColor(0, 0, 255) << qint8(1);
        s << qint8(5) << qint8(3);
        Addr(s, f, true, 0, 2, "HW", "100");
        s << true;
        Addr(s, f, true, 0, 2, "HW", "5");
        // The constant and the limits are kept as text, not as numbers. Their conversion depends
        // on the data type and takes place when the panel record is written.
        s << QString("5") << qint8(3) << QString("-10") << QString("1000") << qint8(6) << qint8(2);
        Marking(s, f);
        LanguageTexts(s, "加");
        LanguageStyles(s);
        s << qint8(1);
        // Timeout 9 differs both from the bit record's 7 and from the fallback 10 that olderForms
        // expects when the gate is closed.
        if (f.confirm)
            s << true << qint8(9);
        Picture(s, ":/libbtn1/sysBtn_27", true);
        Touch(s, f);
        Inform(s, f);
        Display(s, f);
        // The closing flag is true here, whereas the bit and frame records close with false. A
        // word button without this block falls back to act-on-press false, the others to true, so
        // each record stores the opposite of its fallback.
        if (f.v107) {
            s << qint8(3) << true;
            Addr(s, f, false, 0, 2, "HW_Bit", "9.15");
            s << true;
        }
        if (f.v108)
            ImgList(s, {":/b.svg"}, {true}, "Named");
        s << end;
    });
}

// The function and the position are parameters because records without target text are resolved
// through them: legacyTargets runs one record through several pairs. The position is a single
// signed byte in this form.
QByteArray FrameRecord(const ButtonForm& f, qint8 function = 0, qint8 position = 2, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 30.0 << 40.0 << 60.0 << 20.0 << qint16(12);
        s << qint8(19) << QBrush(QColor(224, 224, 224)) << QBrush(QColor(100, 100, 100)) << QColor(1, 1, 1)
          << qint8(1);
        s << function << position;
        // The number as text, with its leading zeros. It identifies the frame, while the position
        // before it says where that frame stood in the list.
        if (f.targetText)
            s << QString("007");
        Marking(s, f);
        LanguageTexts(s, "下一页");
        LanguageStyles(s);
        s << qint8(0);
        Picture(s, ":/libbtn2/sysBtn_57", true);
        Touch(s, f);
        Inform(s, f);
        // The shortest press time, checked as minPressTime 30. Unlike in the bit record, it comes
        // after the notification block.
        s << qint8(30);
        Display(s, f);
        if (f.v107) {
            s << qint8(1) << true;
            Addr(s, f, false, 0, 2, "HW_Bit", "9.15");
            s << false;
        }
        if (f.v108)
            ImgList(s, {":/c.svg"}, {false}, "Named");
        s << end;
    });
}

// ---- Panel forms, written from the panel record tables ----

BitButton* PanelBit(QGraphicsScene* scene)
{
    // The scene owns the button once it is added, so callers must not delete the returned pointer.
    // The rectangle is centred on the origin, and at position (100.5, 50.25) its corner lies at
    // (60.5, 30.25), which the panel record rounds to (61, 30).
    auto* b = new BitButton(QRectF(-40, -20, 80, 40));
    scene->addItem(b);
    b->setPos(100.5, 50.25);
    b->minPressTime = 5;
    b->needConfirm = true;
    b->confirmTimeout = 7;
    // Levels for showing and a bit for touching, so the two conditions take different branches in
    // one record. The touch bit's active state is false, which the golden bytes repeat after its
    // address.
    b->conditions.showGradeCtrl = {true, 0x05};
    b->conditions.touchBitCtrl.enable = true;
    b->conditions.touchBitCtrl.address.regName = "HW_Bit";
    b->conditions.touchBitCtrl.address.addrText = "2.1";
    b->conditions.touchBitCtrl.activeState = false;
    b->conditions.informBit.enable = true;
    b->conditions.informBit.address.regName = "HW_Bit";
    b->conditions.informBit.address.addrText = "4.0";
    b->onFlashing.mode = 2;
    b->onFlashing.bitUsed = true;
    b->onFlashing.bit.regName = "HW_Bit";
    b->onFlashing.bit.addrText = "6.2";
    b->writeAddr.addrText = "3.5";
    // Must follow the line above: the copy takes the address as it is now, and the golden record
    // expects 3.5 in both the monitor and the write triple.
    b->monitorAddr = b->writeAddr;
    b->function = BitButton::Alternate;
    b->actOnPress = false;
    b->onFace.textFlicker = 1;
    // Fill style 0 and an empty picture on the off face alone. In the golden bytes they become
    // Qt::NoBrush and a null string, next to a filled on face with a picture.
    b->offFace.bgStyle = 0;
    b->offFace.picture.path.clear();
    SetStyles(b->onFace, "ON", "开");
    SetStyles(b->offFace, "OFF", "关");
    return b;
}

QByteArray PanelBitGolden(const QString& target)
{
    // Builds the expected bytes for the button from PanelBit, so a value changed there has to be
    // changed here too. The target opens two gates: confirmation from V105, and from V107
    // flashing, act-on-press and the other unit of the press time.
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(1) << QRect(61, 30, 80, 40);
        // The press time 5 goes out as 5 from V107 on and as 5 * 10 = 50 before it.
        s << qint8(AtLeast(target, "V107") ? 5 : 50) << qint8(0);
        if (AtLeast(target, "V105"))
            s << true << qint8(7);
        s << qint8(1) << qint8(0x05);                          // display: levels
        s << qint8(2) << true;                                 // touch: bit, ban sign
        BitTriple(s, 2, 1);
        s << false;
        s << qint8(1);                                         // notification bit
        BitTriple(s, 4, 0);
        s << true;
        s << qint8(1) << qint8(19);                            // two-state face, style
        // Both modes and both colours come first, then a used flag and an address for each state.
        // The off state has no control bit, yet its triple still goes out as zeros, so the block
        // keeps its length.
        if (AtLeast(target, "V107")) {
            s << qint8(2) << qint8(0) << QColor(Qt::black) << QColor(Qt::black);
            s << true;
            BitTriple(s, 6, 2);
            s << false;
            BitTriple(s, 0, 0);
        }
        BitTriple(s, 3, 5);                                    // monitor = write
        FaceBlock(s, {true, "./RunTime/SysPiclib/button001_2_2.svg", QColor(224, 224, 224),
                      QBrush(QColor(192, 192, 192), Qt::SolidPattern), Qt::red, 0x21, 17, TwoFonts(),
                      {"ON", "开"}});
        FaceBlock(s, {true, QString(), QColor(224, 224, 224), QBrush(QColor(192, 192, 192), Qt::NoBrush), Qt::red, 0x21, 16,
                      TwoFonts(), {"OFF", "关"}});
        // The code on the panel isn't the value of the function property: alternate is 3 in the
        // object and 2 here. bitFunctions_data has the whole mapping.
        s << qint8(2);                                         // alternate
        BitTriple(s, 3, 5);
        if (AtLeast(target, "V107"))
            s << false;
    });
}

WordButton* PlaceWordButton(QGraphicsScene* scene)
{
    // A continuous increase with every limit set. The corner is (200 - 50, 100 - 25) = (150, 75),
    // with nothing to round.
    auto* w = new WordButton(QRectF(-50, -25, 100, 50));
    scene->addItem(w);
    w->setPos(200, 100);
    w->function = WordButton::ContinuousIncrease;
    w->repeatInterval = 3;
    w->dataType = 3;
    w->writeAddr.addrText = "100";
    w->constant = "5";
    w->minValue = "-10";
    w->maxValue = "1000";
    w->needConfirm = true;
    w->confirmTimeout = 9;
    w->actOnPress = true;
    // Levels together with the re-login flag and without the ban sign. The golden record expects
    // the single byte 16 between the condition kind and the level mask 0x02.
    w->conditions.touchGradeCtrl = {true, 0x02};
    w->conditions.reloginOnLowLevel = true;
    w->conditions.showBanSign = false;
    w->flashing.mode = 3;
    w->face.fgColor = QColor(0, 0, 255);
    w->face.borderBrush = QBrush(QColor(10, 20, 30));
    w->SetBrush(QBrush(QColor(200, 200, 200)));
    // With the same text for all languages, the panel record carries one font and one text. "Add"
    // is set below but must not appear in the golden bytes.
    w->marking.sameText = true;
    SetStyles(w->face, "加", "Add");
    return w;
}

QByteArray PanelWordGolden(const QString& target)
{
    // Expected bytes for the button from PlaceWordButton. The word button has no press time, so
    // the first byte after the rectangle is 0, and the second is its repeat interval 3.
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(1) << QRect(150, 75, 100, 50) << qint8(0) << qint8(3);
        if (AtLeast(target, "V105"))
            s << true << qint8(9);
        s << qint8(0);                                         // display: none
        s << qint8(1) << qint8(16) << qint8(0x02);             // touch: levels, re-login
        s << qint8(0);                                         // notification: none
        s << qint8(0) << qint8(3);                             // static face, style
        // The flashing colour is the face's own foreground colour, blue. No control bit is used,
        // so a false and a zero triple fill its place.
        if (AtLeast(target, "V107")) {
            s << qint8(3) << QColor(0, 0, 255) << false;
            BitTriple(s, 0, 0);
        }
        // same text: the first language alone, colour and alignment of language 2
        FaceBlock(s, {true, "./RunTime/SysPiclib/sysBtn_27", QColor(10, 20, 30),
                      QBrush(QColor(200, 200, 200), Qt::SolidPattern), Qt::red, 0x21, 0, {PanelFont("Arial", 20, 0)},
                      {"加"}});
        // Code 6 is for adding and 7 for subtracting. The one-shot and the continuous function
        // share a code, as the subtract and decrease rows of wordFunctions_data show.
        s << qint8(6) << qint8(3) << Attr(3, 2, 0, 0) << qint16(100) << qint16(0);
        // Constant, minimum and maximum, turned from the texts "5", "-10" and "1000" into the
        // width and sign of data type 3.
        s << qint32(5) << qint32(-10) << qint32(1000);
        if (AtLeast(target, "V105"))
            s << true;
        if (AtLeast(target, "V107"))
            s << true;
    });
}

FrameButton* PanelFrame(QGraphicsScene* scene)
{
    // Both coordinates of the corner end in a half: 30.5 - 30 = 0.5 becomes 1 and 40.5 - 10 = 30.5
    // becomes 31.
    auto* f = new FrameButton(QRectF(-30, -10, 60, 20));
    scene->addItem(f);
    f->setPos(30.5, 40.5);
    // A frame numbered 7 must be in the project before this button is compiled, since the panel
    // record holds the frame's position and not this text.
    f->targetNo = "007";
    f->minPressTime = 20;
    f->conditions.showBitCtrl.enable = true;
    f->conditions.showBitCtrl.address.regName = "HW_Bit";
    f->conditions.showBitCtrl.address.addrText = "1.0";
    f->flashing.mode = 1;
    f->flashing.bitUsed = true;
    f->flashing.bit.regName = "HW_Bit";
    f->flashing.bit.addrText = "9.15";
    SetStyles(f->face, "下一页", "Next");
    return f;
}

QByteArray PanelFrameGolden(const QString& target)
{
    // Expected bytes for the button from PanelFrame in a project whose frames are the first one,
    // then 1, then 7. The final position depends on that order.
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(1) << QRect(1, 31, 60, 20);
        s << qint8(AtLeast(target, "V107") ? 20 : 200) << qint8(0);
        // With confirmation off the timeout goes out as 0, although the bytes are still there from
        // V105 on.
        if (AtLeast(target, "V105"))
            s << false << qint8(0);
        s << qint8(2);                                         // display: bit
        BitTriple(s, 1, 0);
        s << true;
        s << qint8(0) << qint8(0);                             // no touch condition, no notification
        s << qint8(0) << qint8(19);
        if (AtLeast(target, "V107")) {
            s << qint8(1) << QColor(Qt::black) << true;
            BitTriple(s, 9, 15);
        }
        FaceBlock(s, {true, "./RunTime/SysPiclib/sysBtn_57", QColor(224, 224, 224),
                      QBrush(QColor(192, 192, 192), Qt::SolidPattern), Qt::red, 0x21, 16, TwoFonts(),
                      {"下一页", "Next"}});
        // Code 20 opens a frame. The position counts from 0: the project's first frame is 0, frame
        // 1 is 1 and frame 7 is 2.
        s << qint8(20) << qint16(2);                           // the frame numbered 7
        if (AtLeast(target, "V107"))
            s << true;
    });
}

// Version gates compare these ordinals and not the texts, so the order of the numbers is what
// counts. V103T04 at 70 passes "above V103T03" at 60, and V103T03 itself does not.
const VersionOrdinals ButtonsOrdinals = {{"V103T01", 40}, {"V103T03", 60}, {"V103T04", 70}, {"V105", 100},
                                  {"V107", 140},    {"V108", 190},    {"V110", 250}};

} // namespace

// Each data row runs in a project of its own, opened by init and closed by cleanup, so numbers,
// frame positions and output rows start afresh. Buttons added to m_Project.frame belong to that
// scene, while loaded, created or duplicated ones sit in a QScopedPointer because no scene owns
// them.
class TestButtons : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

    // Properties other than a new object's, in each record block; the
    // display language stays 0, as a load leaves it.
    static void VaryProperties(QGraphicsItem* object)
    {
        // The tests hold the objects as plain graphics items, so the kind is found by casting. An
        // item of another kind would be left unchanged.
        if (auto* b = dynamic_cast<BitButton*>(object)) {
            b->curState = true;
            b->function = BitButton::Jog;
            b->jogState = false;
            // The monitor gets an address of its own. While it is the same as the write address, a
            // lost monitor address could go unnoticed.
            b->monitorSameAsWrite = false;
            b->monitorAddr.addrText = "9.9";
            b->reserved[1] = 4;
            b->onFlashing.mode = 3;
            b->allTransparent = true;
            b->marking.displayLang = 0;
            SetStyles(b->onFace, "a", "b");
        } else if (auto* w = dynamic_cast<WordButton*>(object)) {
            // Type 6 is the floating-point type, so the constant can have a fraction.
            w->dataType = 6;
            w->constant = "1.5";
            w->flashing.bitUsed = true;
            w->marking.textLibName = "Texts";
            w->marking.displayLang = 0;
            SetStyles(w->face, "c", "d");
        } else if (auto* f = dynamic_cast<FrameButton*>(object)) {
            f->function = FrameButton::OpenSysDialog;
            // A number of four digits, against the three digits in most other tests, together with
            // a position that is not looked up here.
            f->targetNo = "0012";
            f->targetPos = 3;
            f->minPressTime = 70;
            f->marking.displayLang = 0;
            SetStyles(f->face, "e", "f");
        }
    }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }

    void cleanupTestCase() { m_Project.Finish(); }

    // Qt Test calls this before every data row, not once per function. Without it the frames added
    // by one row would shift the list positions that the next row expects.
    void init() { m_Project.Open(); }

    void cleanup() { m_Project.Close(); }

    // ---- Registry ----

    void registration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        // The address roles in the exact order in which the object reports them; the test compares
        // whole lists, so a role that moves fails too. The word button has no monitor roles, and
        // the frame button has no write address either.
        QTest::addColumn<QStringList>("roles");
        QTest::newRow("bit") << 65556 << "BBtn" << "Bit Button" << "位按钮"
                             << QStringList{"-写入地址", "-写入地址偏移", "-监视地址", "-监视地址偏移", "-扩展-控制位",
                                            "-扩展-通知位", "-扩展-通知寄存器", "-显示-控制位",
                                            "-状态1闪烁-位控制闪烁", "-状态0闪烁-位控制闪烁"};
        QTest::newRow("word") << 65557 << "WBtn" << "Word Button" << "字按钮"
                              << QStringList{"-写入地址", "-写入地址偏移", "-扩展-控制位", "-扩展-通知位",
                                             "-扩展-通知寄存器", "-显示-控制位", "-闪烁-位控制闪烁"};
        QTest::newRow("frame") << 65558 << "SBtn" << "Frame Button" << "画面按钮"
                               << QStringList{"-扩展-控制位", "-扩展-通知位", "-扩展-通知寄存器", "-显示-控制位",
                                              "-闪烁-位控制闪烁"};
    }

    void registration()
    {
        QFETCH(int, type);
        QFETCH(QString, abbreviation);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QFETCH(QStringList, roles);
        // Find gives a pointer that may be null, so the check below tests it before the callbacks
        // and stops the test if one is absent.
        const ObjectType* t = ObjectTypeRegistry::Find(type);
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->addressRoles);
        QCOMPARE(ObjectTypeRegistry::Abbreviation(type), abbreviation);
        // Names pad the number to four digits: abbreviation "BBtn" and number 7 give "BBtn0007".
        QCOMPARE(Utility::GetShapeName(type, 7), abbreviation + "0007");

        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QCOMPARE(item->type(), type);
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        for (const char* lang : {"Chinese", "", "english"}) {
            g_CurLang = lang;
            QCOMPARE(shape->DisplayName(), chinese);
        }
        // English names need this exact spelling. The loop above shows that "english" in lower
        // case and an empty language both give the Chinese name.
        g_CurLang = "English";
        QCOMPARE(shape->DisplayName(), english);

        QScopedPointer<QGraphicsItem> copy(shape->Duplicate(1));
        QCOMPARE(copy->type(), type);

        QStringList seen;
        // The object calls the visitor once per address. Collecting just the role texts leaves the
        // order and the number of calls as what is compared.
        t->addressRoles(item.data(), 1, [&](bool, StcAddr*, const QString& role, int, const AddressUses&) { seen << role; });
        QCOMPARE(seen, roles);
    }

    // ---- Project records ----

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("bit") << 65556;
        QTest::newRow("word") << 65557;
        QTest::newRow("frame") << 65558;
    }

    // A record written and read back gives the same record; the reader's
    // two resets (display language, number) are set on the source first.
    void roundTrip()
    {
        QFETCH(int, type);
        QScopedPointer<QGraphicsItem> source(ObjectTypeRegistry::Create(type, QRectF(-20, -10, 40, 20)));
        // The position has fractions, which a record that stored whole numbers would lose.
        source->setPos(123.25, 45.5);
        VaryProperties(source.data());
        CompareRoundTrip(source.data());
    }

    // An object's properties as one value (what a property dialog hands
    // over and an edit's undo step keeps) carry every stored property, face
    // style and object brush included, and leave the place, size and number
    // of the object that takes them.
    void propertiesValue_data() { roundTrip_data(); }

    void propertiesValue()
    {
        QFETCH(int, type);
        const ObjectType* t = ObjectTypeRegistry::Find(type);
        QVERIFY(t && t->readProperties && t->writeProperties);
        QScopedPointer<QGraphicsItem> source(ObjectTypeRegistry::Create(type, QRectF(-20, -10, 40, 20)));
        QScopedPointer<QGraphicsItem> target(ObjectTypeRegistry::Create(type, QRectF(-20, -10, 40, 20)));
        // All three kinds share HButton, whose SaveToStream, face style, brush and number are
        // enough to check any of them in one body.
        auto* from = dynamic_cast<HButton*>(source.data());
        auto* to = dynamic_cast<HButton*>(target.data());
        VaryProperties(from);
        from->SetFaceStyle(7);
        from->SetBrush(QBrush(QColor(10, 20, 30), Qt::Dense4Pattern));
        // The number is part of the saved record but not of the properties. Both objects get the
        // same one, or the records could never match; their rectangles and positions agree for the
        // same reason.
        from->SetControlNo(5);
        to->SetControlNo(5);
        auto record = [](HButton* object) { return StreamBytes([&](QDataStream& s) { object->SaveToStream(s); }); };
        // Makes sure the two differ beforehand. Otherwise the comparison after writeProperties
        // would pass even if that call did nothing.
        QVERIFY(record(to) != record(from));

        const std::any properties = t->readProperties(from);
        VaryProperties(to);   // the value, not the object, is what is given
        // Moves the target away from the source's face style 7, so the final match shows that
        // writing the properties sets the style again.
        to->SetFaceStyle(2);
        t->writeProperties(to, properties);
        QCOMPARE(record(to), record(from));

        // The second half goes the other way: a new object's properties are put on a changed one.
        // Position, number and rectangle must stay at (300, 40), 9 and the old size, while the
        // face style follows the new object.
        QScopedPointer<QGraphicsItem> fresh(ObjectTypeRegistry::Create(type));
        to->setPos(300, 40);
        to->SetControlNo(9);
        t->writeProperties(to, t->readProperties(fresh.data()));
        QCOMPARE(to->pos(), QPointF(300, 40));
        QCOMPARE(to->GetControlNo(), qint16(9));
        QCOMPARE(to->GetLocalRect(), QRectF(-20, -10, 40, 20));
        QCOMPARE(to->GetFaceStyle(), static_cast<HButton*>(fresh.data())->GetFaceStyle());
    }

    // Every gate of each record: a record of that version, built field by
    // field, is read to its end and takes its fields or the defaults.
    void olderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("oldAddr");
        QTest::addColumn<bool>("textLib");
        QTest::addColumn<bool>("bitConfirm");   // the bit button's own rule (version text 105 and up)
        QTest::addColumn<bool>("wordConfirm");  // ordinal V105
        QTest::addColumn<bool>("targetText");   // ordinal above V103T03
        QTest::addColumn<bool>("v107");
        QTest::addColumn<bool>("v108");
        QTest::newRow("V103T01") << "V103T01" << false << false << false << false << false << false << false;
        // This version is missing from the shared table, so the test adds it with ordinal 20. That
        // is below V103T01 at 40, and the addresses are read in their older form.
        QTest::newRow("older than V103T01") << "V102T05" << true << false << false << false << false << false << false;
        // The library part starts with this version, but the target text needs a higher ordinal,
        // so it is first present in the V103T04 row.
        QTest::newRow("V103T03") << "V103T03" << false << true << false << false << false << false << false;
        QTest::newRow("V103T04") << "V103T04" << false << true << false << false << true << false << false;
        QTest::newRow("V105") << "V105" << false << true << true << true << true << false << false;
        QTest::newRow("V107") << "V107" << false << true << true << true << true << true << false;
        QTest::newRow("V108") << "V108" << false << true << true << true << true << true << true;
        // A version without an ordinal fails every ordinal gate and counts as older than all of
        // them. The bit button's confirmation is still read, because its rule looks at the version
        // text and 999 is above 105. For "1.0" both rules say no.
        QTest::newRow("unknown") << "V999" << true << false << true << false << false << false << false;
        QTest::newRow("1.0") << "1.0" << true << false << false << false << false << false << false;
    }

    void olderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, oldAddr);
        QFETCH(bool, textLib);
        QFETCH(bool, bitConfirm);
        QFETCH(bool, wordConfirm);
        QFETCH(bool, targetText);
        QFETCH(bool, v107);
        QFETCH(bool, v108);
        // A copy, so the extra version stays out of the table that the other tests use.
        VersionOrdinals ordinals = ButtonsOrdinals;
        ordinals << qMakePair(QString("V102T05"), 20u);
        ScopedVersionTable table(ordinals, version);
        // The starting values are ones the checks reject, so the first load must really report
        // success and the end of the data.
        int result = -1;
        bool atEnd = false;

        // Filled by position: the address form, then textLib, confirm, targetText, v107 and v108.
        // A field added to the middle of ButtonForm would silently shift these flags in all three
        // forms.
        const ButtonForm bitForm {{oldAddr}, textLib, bitConfirm, false, v107, v108};
        QScopedPointer<BitButton> bit(Load<BitButton>(BitRecord(bitForm), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(bit->writeAddr.station, qint16(oldAddr ? 300 % 256 : 300));
        QCOMPARE(bit->marking.useTextLib, textLib);
        QCOMPARE(bit->marking.textLibName, textLib ? QString("Lib") : QString());
        QCOMPARE(bit->needConfirm, bitConfirm);
        QCOMPARE(bit->confirmTimeout, quint8(bitConfirm ? 7 : 10));
        QCOMPARE(bit->onFlashing.mode, quint8(v107 ? 2 : 0));
        QCOMPARE(bit->offFlashing.mode, quint8(v107 ? 4 : 0));
        QCOMPARE(bit->onFlashing.bit.addrText, v107 ? QString("6.2") : QString());
        QCOMPARE(bit->allTransparent, v107);
        // The record stores false and the fallback is true, hence the negation. The word button
        // below has it the other way round.
        QCOMPARE(bit->actOnPress, !v107);
        QCOMPARE(bit->conditions.informBit.address.addrText, QString("4.0"));
        QCOMPARE(bit->conditions.showGradeCtrl.userLevel, quint8(0x05));
        // The fallback name comes from the number 12 stored in the record, not from the number the
        // button is given on load.
        QCOMPARE(bit->imgList.objectName, v108 ? QString("Named") : QString("BBtn0012"));
        const QStringList bitPaths = v108 ? QStringList{":/a.svg"} : QStringList{BitOffPic, ""};
        QCOMPARE(bit->imgList.paths, bitPaths);
        QCOMPARE(bit->marking.displayLang, quint8(0));

        const ButtonForm wordForm {{oldAddr}, textLib, wordConfirm, false, v107, v108};
        QScopedPointer<WordButton> word(Load<WordButton>(WordRecord(wordForm), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(word->marking.textLibIndex, textLib ? 3 : 0);
        QCOMPARE(word->needConfirm, wordConfirm);
        QCOMPARE(word->confirmTimeout, quint8(wordConfirm ? 9 : 10));
        QCOMPARE(word->flashing.mode, quint8(v107 ? 3 : 0));
        QCOMPARE(word->flashing.bitUsed, v107);
        QCOMPARE(word->actOnPress, v107);
        QCOMPARE(word->maxValue, QString("1000"));
        QCOMPARE(word->imgList.objectName, v108 ? QString("Named") : QString("WBtn0012"));
        const QStringList wordPaths = v108 ? QStringList{":/b.svg"} : QStringList{":/libbtn1/sysBtn_27"};
        QCOMPARE(word->imgList.paths, wordPaths);

        const ButtonForm frameForm {{oldAddr}, textLib, false, targetText, v107, v108};
        // A closing function refers to no frame. A record without target text is then expected to
        // give the plain "000", whatever screen files exist.
        QScopedPointer<FrameButton> frame(
            Load<FrameButton>(FrameRecord(frameForm, FrameButton::CloseDialog), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(frame->targetNo, targetText ? QString("007") : QString("000"));
        QCOMPARE(frame->marking.sameText, true);
        QCOMPARE(frame->marking.useTextLib, textLib);
        QCOMPARE(frame->minPressTime, quint8(30));
        QCOMPARE(frame->flashing.mode, quint8(v107 ? 1 : 0));
        QCOMPARE(frame->actOnPress, v107 ? false : true);
        QCOMPARE(frame->imgList.objectName, v108 ? QString("Named") : QString("SBtn0012"));
        // The stored flag is false while the record's picture is marked true, so the result tells
        // whether the list was read or built.
        const QList<bool> frameFlags = v108 ? QList<bool>{false} : QList<bool>{true};
        QCOMPARE(frame->imgList.svgFlags, frameFlags);
    }

    // A wrong end marker (bytes swapped) fails the read with 7; the loads
    // renumber to the smallest free number; a missing font is reported once
    // per style in the interface language.
    void loadOutcomes()
    {
        ScopedVersionTable table(ButtonsOrdinals, "V110");
        int result = -1;
        bool atEnd = false;
        QScopedPointer<WordButton> bad(Load<WordButton>(WordRecord(ButtonForm(), 0x55AA), &result, &atEnd));
        QCOMPARE(result, 7);

        // numbers 0, 1 and 5 used: the loaded button takes 2
        for (int n : {0, 1, 5}) {
            // The scene owns these buttons. They are also entered in the control list, which is
            // where the search for a free number looks; being in the scene alone is not what the
            // test relies on.
            auto* b = new BitButton(QRectF(-5, -5, 10, 10));
            b->SetControlNo(qint16(n));
            m_Project.frame->addItem(b);
            m_Project.root->editForm->AddToControlList(b);
        }
        // The record says 12, but that number is not kept although it is free.
        QScopedPointer<BitButton> bit(Load<BitButton>(BitRecord(ButtonForm()), &result, &atEnd));
        QCOMPARE(result, 0);
        QCOMPARE(bit->GetControlNo(), qint16(2));

        // With Arial as the single installed font, the Times New Roman styles in the records count
        // as missing.
        g_InstalledFonts = QStringList{"Arial"};
        g_CurLang = "English";
        // Cleared before each load, since the rows would otherwise add up and the indexes below
        // would be wrong.
        Utility::ClearMessages();
        QScopedPointer<FrameButton> frame(Load<FrameButton>(FrameRecord(ButtonForm()), &result, &atEnd));
        QCOMPARE(result, 0);
        const QStringList rows = OutputTexts();
        QCOMPARE(rows.size(), 6);
        // Rows follow the languages in order, so index 2 is language 3.
        QCOMPARE(rows.at(2), QString("The frame button with the number SBtn0012 loses the font Times New Roman in the "
                                     "language 3.The touch screen may not be able to display the font after "
                                     "downloading, please reset the font of the control!"));
        QCOMPARE(OutputRows().at(2).icon, QImage());

        g_CurLang = "Chinese";
        Utility::ClearMessages();
        QScopedPointer<BitButton> lost(Load<BitButton>(BitRecord(ButtonForm()), &result, &atEnd));
        // Two states with six styles each give 12 rows. Indexes 0 to 5 are state 0, so index 7 is
        // the second language of state 1.
        QCOMPARE(OutputTexts().size(), 12);
        QCOMPARE(OutputTexts().at(7), QString("编号为BBtn0012 的位按钮控件的状态1在语言2下丢失字体Times New Roman，"
                                              "下载后触摸屏可能无法显示字体,请重新设置该控件的字体!"));
        // With an interface language that is neither English nor Chinese, no row is written,
        // although the fonts are just as absent.
        g_CurLang = "French";
        Utility::ClearMessages();
        QScopedPointer<WordButton> silent(Load<WordButton>(WordRecord(ButtonForm()), &result, &atEnd));
        QVERIFY(OutputTexts().isEmpty());
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("target");
        // One target below V105, one on each of the two gates and one above them, so every branch
        // of the golden builders is used.
        for (const char* target : {"V102", "V105", "V107", "V109"}) {
            QTest::newRow(qPrintable(QString("bit %1").arg(target))) << 65556 << QString(target);
            QTest::newRow(qPrintable(QString("word %1").arg(target))) << 65557 << QString(target);
            QTest::newRow(qPrintable(QString("frame %1").arg(target))) << 65558 << QString(target);
        }
    }

    // Golden bytes from the record tables, kept as fixture files for the
    // panel's reader tests (QN_UPDATE_FIXTURES=1 writes them anew).
    void panelRecords()
    {
        QFETCH(int, type);
        QFETCH(QString, target);
        // These come before the compile, and in this order, because the frame button's golden
        // record expects frame 7 at position 2. The other two kinds don't depend on them.
        m_Project.AddFrame(1);
        m_Project.AddFrame(7);
        QGraphicsItem* item = nullptr;
        QByteArray golden;
        QString name;
        if (type == BitButton::Type) {
            item = PanelBit(m_Project.frame);
            golden = PanelBitGolden(target);
            name = "bitbutton";
        } else if (type == WordButton::Type) {
            item = PlaceWordButton(m_Project.frame);
            golden = PanelWordGolden(target);
            name = "wordbutton";
        } else {
            item = PanelFrame(m_Project.frame);
            golden = PanelFrameGolden(target);
            name = "framebutton";
        }
        // The file name joins kind and target, for example "buttons/bitbutton_V105.bin", so each
        // row has a fixture of its own.
        CompareGolden("buttons/" + name + "_" + target + ".bin", golden, Compile(item, target));
    }

    // The bit function codes and the act-on-press flag of jog buttons; the
    // monitor triple of a button without monitoring.
    void bitFunctions_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<bool>("jogState");
        QTest::addColumn<qint8>("code");
        QTest::addColumn<bool>("withAct");
        // Set and reset keep their values. Jog splits by its state into 3 and 4, and alternate
        // moves from 3 to 2. The jog rows expect no act-on-press flag at the end.
        QTest::newRow("set") << 0 << true << qint8(0) << true;
        QTest::newRow("reset") << 1 << true << qint8(1) << true;
        QTest::newRow("jog 1") << 2 << true << qint8(3) << false;
        QTest::newRow("jog 0") << 2 << false << qint8(4) << false;
        QTest::newRow("alternate") << 3 << true << qint8(2) << true;
    }

    void bitFunctions()
    {
        QFETCH(int, function);
        QFETCH(bool, jogState);
        QFETCH(qint8, code);
        QFETCH(bool, withAct);
        auto* b = new BitButton(QRectF(-5, -5, 10, 10));
        m_Project.frame->addItem(b);
        b->function = quint8(function);
        b->jogState = jogState;
        b->monitor = false;
        const QByteArray bytes = Compile(b, "V109");
        // The record's last fields: function code, the write address of a new button, which is all
        // zeros, and the flag unless it is a jog. Comparing just the end leaves the header and the
        // faces to panelRecords.
        const QByteArray tail = StreamBytes([&](QDataStream& s) {
            s << code;
            BitTriple(s, 0, 0);
            if (withAct)
                s << true;
        });
        QVERIFY(bytes.endsWith(tail));
        // Without monitoring, the address gives way to this fixed group. The check looks for it
        // anywhere in the record, because its offset depends on the faces before it.
        const QByteArray unmonitored = StreamBytes([&](QDataStream& s) { s << qint16(24) << qint16(0) << qint16(0); });
        QVERIFY(bytes.contains(unmonitored));
    }

    // The word functions' records after the face: constants, entry with the
    // keyboard's limits and notification, add and subtract per version.
    void wordFunctions_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("tail");
        // The address word is 100 in every row, so wordFunctions has to set the same write
        // address. Class and base are what vary with the data type.
        const auto triple = [](QDataStream& s, int cls, int base) { s << Attr(cls, base, 0, 0) << qint16(100) << qint16(0); };
        // In BCD each decimal digit takes four bits, so the constant "59" goes out as 0x0059 and
        // not as the binary 59, which is 0x003B. From V107 on a flag stands between address and
        // value, which the V106 row below lacks.
        QTest::newRow("constant bcd16") << 0 << 4 << "V109" << StreamBytes([&](QDataStream& s) {
            s << qint8(5) << qint8(0);
            triple(s, 0, 4);
            s << false << quint16(0x0059);
        });
        QTest::newRow("constant float V106") << 0 << 6 << "V106" << StreamBytes([&](QDataStream& s) {
            s << qint8(5) << qint8(4);
            triple(s, 4, 2);
            s << double(1.5);
        });
        // Entry and password share code 10 and differ in the flag after it. The maximum comes
        // before the minimum, and the notification bit 4.0 follows the limits instead of standing
        // in the header.
        QTest::newRow("password") << 2 << 0 << "V109" << StreamBytes([&](QDataStream& s) {
            s << qint8(10) << true << qint8(0) << qint8(1);
            triple(s, 0, 2);
            s << false << QVariant(65535.0) << QVariant(0.0) << double(1.0) << double(0.0);
            s << qint8(6);
            BitTriple(s, 4, 0);
            s << QVariant(true);
        });
        QTest::newRow("entry bcd32, no notification") << 1 << 5 << "V104" << StreamBytes([&](QDataStream& s) {
            s << qint8(10) << false << qint8(0) << qint8(1);
            triple(s, 2, 4);
            // The default maximum "65535" in BCD becomes 0x65535, one hex digit per decimal digit.
            s << QVariant(uint(0x65535)) << QVariant(uint(0)) << double(1.0) << double(0.0);
            // Without a notification the place is still filled, with zeros and an invalid
            // QVariant.
            s << qint8(0) << qint16(0) << qint16(0) << qint16(0) << QVariant();
        });
        QTest::newRow("subtract V104") << 4 << 0 << "V104" << StreamBytes([&](QDataStream& s) {
            s << qint8(7) << qint8(0);
            triple(s, 0, 2);
            // Constant, minimum, maximum. For V104 nothing follows; the V106 row below ends with
            // one more flag.
            s << quint16(59) << quint16(0) << quint16(65535);
        });
        QTest::newRow("decrease V106") << 6 << 2 << "V106" << StreamBytes([&](QDataStream& s) {
            s << qint8(7) << qint8(1);
            triple(s, 1, 2);
            // The signed 16-bit range ends at 32767, so the text can't be converted and 0 is
            // written as the maximum.
            s << qint16(59) << qint16(0) << qint16(0) << true;  // "65535" is no 16-bit signed number
        });
    }

    void wordFunctions()
    {
        QFETCH(int, function);
        QFETCH(int, dataType);
        QFETCH(QString, target);
        QFETCH(QByteArray, tail);
        auto* w = new WordButton(QRectF(-5, -5, 10, 10));
        m_Project.frame->addItem(w);
        w->function = quint8(function);
        w->dataType = quint8(dataType);
        w->writeAddr.addrText = "100";
        w->constant = dataType == 6 ? "1.5" : "59";
        w->fracDigits = 1;
        // Just the password row switches the notification on; the other entry row expects the zero
        // filling.
        w->conditions.informBit.enable = (function == 2);
        w->conditions.informBit.address.regName = "HW_Bit";
        w->conditions.informBit.address.addrText = "4.0";
        const QByteArray bytes = Compile(w, target);
        // The message prints the actual bytes in hex, cut to the length of the expected tail, so
        // the two can be laid side by side.
        QVERIFY2(bytes.endsWith(tail), bytes.right(tail.size()).toHex().constData());
        // the notification of the value entry is not in the header
        const int informAt = 2 + 16 + 2 + (target >= "V105" ? 2 : 0) + 2;
        if (function == 1 || function == 2)
            QCOMPARE(bytes.at(informAt), char(0));
    }

    // ---- Frame button targets ----

    void frameTargets_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("holder");     // 0 frame position 3, 1 pop-up window 1, 2 system window 0
        QTest::addColumn<QString>("targetNo");
        QTest::addColumn<QByteArray>("tail");
        // The frames are added as 1, 2, 3, 9, 7 after the project's first one, so frame 7 is at
        // position 5. List order counts, not numerical order.
        QTest::newRow("open frame 7 at 5") << 0 << 0 << "007" << StreamBytes([](QDataStream& s) { s << qint8(20) << qint16(5); });
        QTest::newRow("previous of 3") << 2 << 0 << "" << StreamBytes([](QDataStream& s) { s << qint8(20) << qint16(2); });
        // A window has no place in the frame list. The result is -2, one below the -1 that stands
        // for a screen not found.
        QTest::newRow("previous in window") << 2 << 1 << "" << StreamBytes([](QDataStream& s) { s << qint8(20) << qint16(-2); });
        QTest::newRow("close window") << 1 << 1 << "" << StreamBytes([](QDataStream& s) { s << qint8(22) << qint8(1); });
        QTest::newRow("close window in frame") << 1 << 0 << "" << StreamBytes([](QDataStream& s) { s << qint8(22) << qint8(-1); });
        // The pop-up list holds 2 and then 4, so window 4 has index 1. Window positions take one
        // byte, frame positions two.
        QTest::newRow("open window 4") << 3 << 0 << "004" << StreamBytes([](QDataStream& s) { s << qint8(21) << qint8(1); });
        QTest::newRow("open system window 12") << 4 << 0 << "0012" << StreamBytes([](QDataStream& s) { s << qint8(39) << qint8(0); });
        QTest::newRow("close system window") << 5 << 2 << "" << StreamBytes([](QDataStream& s) { s << qint8(40) << qint8(0); });
    }

    void frameTargets()
    {
        QFETCH(int, function);
        QFETCH(int, holder);
        QFETCH(QString, targetNo);
        QFETCH(QByteArray, tail);
        for (int n : {1, 2, 3, 9, 7})
            m_Project.AddFrame(n);
        QList<PopupForm*> windows;
        for (int n : {2, 4}) {
            windows << new PopupForm(n, "W", m_Project.root->editForm);
            m_Project.root->editForm->popupList << windows.last();
        }
        auto* sys = new PopupForm(12, "S", m_Project.root->editForm);
        m_Project.root->editForm->sysWindowList << sys;
        // Indexed by the holder column. The frame at position 3 exists only after the loop above
        // has added it.
        QGraphicsScene* scenes[] = {m_Project.root->editForm->frameList.at(3), windows.at(1), sys};
        auto* f = new FrameButton(QRectF(-5, -5, 10, 10));
        scenes[holder]->addItem(f);
        f->function = quint8(function);
        f->targetNo = targetNo;
        f->actOnPress = false;
        // The rows leave out the act-on-press byte. It is the same for all of them, since V109 has
        // the flag and the button is set to false.
        QByteArray expected = tail;
        expected.append(char(0));  // act on press
        QCOMPARE(Compile(f, "V109").right(expected.size()), expected);
        // Compiling also updates the object: targetPos, never set here, must now hold the position
        // that was found.
        if (function == 0)
            QCOMPARE(f->targetPos, quint16(5));
        // old panels know no system windows
        QCOMPARE(Compile(f, "V104").isEmpty(), function >= 4);
    }

    // A target whose number no screen carries any more is written beyond
    // every screen and reported once per build; one reordered is followed.
    void staleFrameTarget()
    {
        Frame* target = m_Project.AddFrame(5);
        auto* f = new FrameButton(QRectF(-5, -5, 10, 10));
        m_Project.frame->addItem(f);
        f->targetNo = "005";
        QVERIFY(Compile(f, "V109").endsWith(StreamBytes([](QDataStream& s) { s << qint8(20) << qint16(1) << true; })));
        QCOMPARE(f->targetPos, quint16(1));

        // The frame stays in the list at position 1 but no longer carries 005, so the lookup by
        // number fails although the old position still exists.
        target->SetNumber(6);
        // Drops earlier rows, so the single row counted below comes from the three compiles in the
        // loop.
        Utility::ClearMessages();
        const QByteArray beyond = StreamBytes([](QDataStream& s) { s << qint8(20) << qint16(-1); });
        for (const char* v : {"V102", "V105", "V109"}) {
            const QByteArray bytes = Compile(f, v);
            // From V107 on one act-on-press byte follows the position. The right part is cut one
            // byte longer for those targets, and its first three bytes are compared.
            QCOMPARE(bytes.right(beyond.size() + (QString(v) >= "V107" ? 1 : 0)).left(beyond.size()), beyond);
        }
        // The failed lookup writes -1 to the panel but leaves the object's last known position
        // alone.
        QCOMPARE(f->targetPos, quint16(1));
        const QList<OutputRow> rows = OutputRows();
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().text.contains("SBtn0000"));
        QVERIFY(rows.first().text.contains("005"));
        QCOMPARE(rows.first().icon, LevelIcon(1));
    }

    // Frames at list positions from 256 on keep their full position.
    void frameBeyond255()
    {
        // With the project's first frame at position 0, each frame n lands at position n. Number
        // 299 is thus at 299, which a single byte would cut to 299 - 256 = 43.
        for (int n = 1; n <= 300; ++n)
            m_Project.AddFrame(n);
        auto* f = new FrameButton(QRectF(-5, -5, 10, 10));
        m_Project.frame->addItem(f);
        f->targetNo = "299";
        QVERIFY(Compile(f, "V109").endsWith(StreamBytes([](QDataStream& s) { s << qint8(20) << qint16(299) << true; })));
        QCOMPARE(f->targetPos, quint16(299));
    }

    // The panel's rectangle rounds the scene corner and the sizes with
    // halves going up, also below zero, for every button kind.
    void panelGeometryRoundsHalvesUp_data()
    {
        QTest::addColumn<QPointF>("corner");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QRect>("written");
        // Rounding halves away from zero would give -1 here and -2 in the next row; positive
        // halves don't show the difference.
        QTest::newRow("-0.5 up to 0") << QPointF(-0.5, 3) << QSizeF(10, 10) << QRect(0, 3, 10, 10);
        QTest::newRow("-1.5 up to -1") << QPointF(-1.5, -1.5) << QSizeF(10, 10) << QRect(-1, -1, 10, 10);
        QTest::newRow("0.5 up to 1") << QPointF(0.5, 0.5) << QSizeF(10, 10) << QRect(1, 1, 10, 10);
        QTest::newRow("half sizes up") << QPointF(20.25, 7.75) << QSizeF(10.5, 9.5) << QRect(20, 8, 11, 10);
    }

    void panelGeometryRoundsHalvesUp()
    {
        QFETCH(QPointF, corner);
        QFETCH(QSizeF, size);
        QFETCH(QRect, written);
        const QRectF local(-size.width() / 2, -size.height() / 2, size.width(), size.height());
        for (HButton* button : {static_cast<HButton*>(new BitButton(local)), static_cast<HButton*>(new WordButton(local)),
                                static_cast<HButton*>(new FrameButton(local))}) {
            // placed before it joins the frame, which would keep it inside
            button->setPos(corner - local.topLeft());
            m_Project.frame->addItem(button);
            QDataStream in(Compile(button, "V109"));
            qint8 marker = 0, kind = 0;
            QRect rect;
            in >> marker >> kind >> rect;
            // An empty or short record would leave the rectangle at its default, so the stream's
            // state is checked before the values.
            QCOMPARE(in.status(), QDataStream::Ok);
            QCOMPARE(rect, written);
        }
    }

    // Press times beyond the old panels' byte are clamped to 2.55 s, and the
    // build's first pass says so.
    void pressTimeClamp_data()
    {
        QTest::addColumn<int>("pressTime");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("warnings");
        // Targets before V107 take the time multiplied by ten: 25 gives 250, while 26 would give
        // 260 and is held at 255. V107 takes 70 unchanged.
        QTest::newRow("25 fits") << 25 << "V102" << 250 << 0;
        QTest::newRow("26 in the first pass") << 26 << "V102" << 255 << 1;
        // Clamped like the row above but without a message, which is expected from the V102
        // compile alone. One overlong time is therefore not reported again for each later target.
        QTest::newRow("70 later pass") << 70 << "V106" << 255 << 0;
        QTest::newRow("70 from V107") << 70 << "V107" << 70 << 0;
    }

    void pressTimeClamp()
    {
        QFETCH(int, pressTime);
        QFETCH(QString, target);
        QFETCH(int, written);
        QFETCH(int, warnings);
        auto* b = new BitButton(QRectF(-5, -5, 10, 10));
        auto* f = new FrameButton(QRectF(-5, -5, 10, 10));
        for (HButton* button : {static_cast<HButton*>(b), static_cast<HButton*>(f)})
            m_Project.frame->addItem(button);
        b->minPressTime = quint8(pressTime);
        f->minPressTime = quint8(pressTime);
        for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(b), static_cast<QGraphicsItem*>(f)}) {
            const QByteArray bytes = Compile(item, target);
            // Byte 18 follows the marker, the kind and the 16 bytes of the rectangle. It is
            // compared as unsigned, since 250 and 255 would be negative in a signed char.
            QCOMPARE(quint8(bytes.at(18)), quint8(written));
        }
        const QList<OutputRow> rows = OutputRows();
        // The bit and the frame button each give their own row.
        QCOMPARE(rows.size(), 2 * warnings);
        for (const OutputRow& row : rows)
            QCOMPARE(row.icon, LevelIcon(1));
    }

    // Old projects take a target's number from the screen files, matching
    // the whole leading run of digits: position 1 is "1005", not "10007".
    void legacyTargets_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("number");
        // A file name is the position followed by a three-digit number: "1005.frm" is position 1,
        // number 005, and "10007.frm" is position 10, number 007.
        QTest::newRow("frame 1") << 0 << 1 << "005";
        QTest::newRow("frame 10") << 0 << 10 << "007";
        // Position 4 does exist as "4020.pfm", but that is a window file, so a frame lookup must
        // pass it by.
        QTest::newRow("frame missing") << 0 << 4 << "000";
        // Windows are numbered after the frames. There are three .frm files, so window 0 is file
        // position 3, "3021.pfm", and window 1 is position 4, "4020.pfm".
        QTest::newRow("window 0 after 3 frames") << 3 << 0 << "021";
        QTest::newRow("window 1") << 3 << 1 << "020";
        QTest::newRow("close window keeps 000") << 1 << 1 << "000";
    }

    void legacyTargets()
    {
        QFETCH(int, function);
        QFETCH(int, position);
        QFETCH(QString, number);
        const QString folder = g_SaveDir + "/" + m_Project.root->hmiParam->name + "/Frame";
        // A leftover .frm file would change the frame count and with it the positions of the
        // windows.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const char* name : {"10007.frm", "1005.frm", "0000.frm", "4020.pfm", "3021.pfm", "x.txt"}) {
            QFile file(folder + "/" + name);
            // The files stay empty, as the number is taken from the name.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        ScopedVersionTable table(ButtonsOrdinals, "V103T01");
        int result = -1;
        bool atEnd = false;
        ButtonForm form;
        // Every gate is closed, to match what a V103T01 reader expects. Without the target text,
        // the position in the record is all there is to find the number from.
        form.textLib = form.confirm = form.targetText = form.v107 = form.v108 = false;
        QScopedPointer<FrameButton> f(
            Load<FrameButton>(FrameRecord(form, qint8(function), qint8(position)), &result, &atEnd));
        QCOMPARE(result, 0);
        QCOMPARE(f->targetNo, number);
    }

    // The address label stands over a white box while the shown face is
    // drawn; with the shown state's fill style 0 neither is drawn.
    void paintLabelBox_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("offStyle");
        QTest::addColumn<int>("onStyle");
        QTest::addColumn<bool>("box");
        QTest::newRow("bit OFF") << 65556 << false << 1 << 1 << true;
        QTest::newRow("bit ON without face") << 65556 << true << 1 << 0 << false;
        // The empty style belongs to the state that is not shown, so the box must still be there.
        QTest::newRow("bit OFF, ON without face") << 65556 << false << 1 << 0 << true;
        QTest::newRow("word") << 65557 << false << 1 << 1 << true;
        QTest::newRow("word without face") << 65557 << false << 0 << 0 << false;
        QTest::newRow("frame: no label") << 65558 << false << 1 << 1 << false;
    }

    void paintLabelBox()
    {
        QFETCH(int, type);
        QFETCH(bool, on);
        QFETCH(int, offStyle);
        QFETCH(int, onStyle);
        QFETCH(bool, box);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type, QRectF(-60, -30, 120, 60)));
        if (auto* b = dynamic_cast<BitButton*>(item.data())) {
            b->curState = on;
            b->offFace.bgStyle = quint8(offStyle);
            b->onFace.bgStyle = quint8(onStyle);
            // Without pictures, white areas of an image can't add to the pixels counted below.
            b->offFace.picture.path.clear();
            b->onFace.picture.path.clear();
        } else if (auto* w = dynamic_cast<WordButton*>(item.data())) {
            // The word button has a single face and takes the offStyle column; its onStyle value
            // is not used.
            w->face.bgStyle = quint8(offStyle);
            w->face.picture.path.clear();
        } else {
            static_cast<FrameButton*>(item.data())->face.picture.path.clear();
        }
        const QImage image = PaintedOnBlue(item.data());
        // The corner area has 20 * 8 = 160 pixels, and more than 40 white ones count as a box. The
        // comparison works both ways: rows without a box must stay at 40 or fewer.
        QCOMPARE(WhitePixels(image, QRect(0, 0, 20, 8)) > 40, box);
    }

    // A multiple copy advances the write address, and the bit button's
    // monitor bit only while its monitor flag is set; the frame button has
    // no address to advance.
    void copyAddresses()
    {
        auto* bit = PanelBit(m_Project.frame);
        const ObjectType* bitType = ObjectTypeRegistry::Find(BitButton::Type);
        QVERIFY(bitType && bitType->copyAddresses);
        bit->monitor = true;
        // The list holds pointers into the button itself, so a copy can change the addresses in
        // place. Write address first, then monitor.
        QCOMPARE(bitType->copyAddresses(bit), (QList<StcAddr*>{&bit->writeAddr, &bit->monitorAddr}));
        bit->monitor = false;
        QCOMPARE(bitType->copyAddresses(bit), QList<StcAddr*>{&bit->writeAddr});
        WordButton word(QRectF(0, 0, 4, 4));
        QCOMPARE(ObjectTypeRegistry::Find(WordButton::Type)->copyAddresses(&word),
                 QList<StcAddr*>{&word.writeAddr});
        // The type has no callback here, so a caller has to test it before calling.
        QVERIFY(!ObjectTypeRegistry::Find(FrameButton::Type)->copyAddresses);
    }

    // The build's collection polls the word button's register where a
    // touch adds to or subtracts from the value it holds: a register that
    // nothing else on the screen shows is read for it, or the panel never
    // learns the value and the touch writes nothing. The other functions
    // only write it.
    void theStepsRegisterIsPolled_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<bool>("read");
        QTest::newRow("set constant") << int(WordButton::SetConstant) << false;
        QTest::newRow("input value") << int(WordButton::InputValue) << false;
        QTest::newRow("input password") << int(WordButton::InputPassword) << false;
        QTest::newRow("add") << int(WordButton::Add) << true;
        QTest::newRow("subtract") << int(WordButton::Subtract) << true;
        QTest::newRow("continuous increase") << int(WordButton::ContinuousIncrease) << true;
        QTest::newRow("continuous decrease") << int(WordButton::ContinuousDecrease) << true;
    }

    void theStepsRegisterIsPolled()
    {
        QFETCH(int, function);
        QFETCH(bool, read);
        WordButton word(QRectF(0, 0, 4, 4));
        word.function = quint8(function);
        // The order counts as well: the read comes before the write.
        const QList<int> expected =
            read ? QList<int>{AddressUse::Read, AddressUse::Write} : QList<int>{AddressUse::Write};
        QCOMPARE(CollectedAccesses(&word, QStringLiteral("-写入地址")), expected);
    }

    // Duplicates take their numbers from the type's list and keep every
    // property; the copy is in no scene.
    void duplicate()
    {
        auto* b = PanelBit(m_Project.frame);
        b->SetControlNo(7);
        m_Project.root->editForm->AddToControlList(b);
        // The three copies are not entered in the control list, so they don't take numbers from
        // each other: modes 1 and 0 both find 0 free.
        QScopedPointer<BitButton> one(static_cast<BitButton*>(b->Duplicate(1)));
        QScopedPointer<BitButton> three(static_cast<BitButton*>(b->Duplicate(3)));
        QScopedPointer<BitButton> zero(static_cast<BitButton*>(b->Duplicate(0)));
        QCOMPARE(one->GetControlNo(), qint16(0));
        // Mode 3 gives the highest number in the list plus two, 7 + 2 = 9. In the same way mode 2
        // adds one and mode 4 adds three.
        QCOMPARE(three->GetControlNo(), qint16(9));
        QCOMPARE(zero->GetControlNo(), qint16(0));
        QVERIFY(!one->scene());
        QCOMPARE(one->pos(), b->pos());
        // Gives both the same number, so the comparison rests on the copied properties.
        one->SetControlNo(7);
        QCOMPARE(Compile(one.data(), "V109"), Compile(b, "V109"));
        // The source is a temporary that is gone after this statement, so the copy must not refer
        // to it. No word button is in the list, and mode 4 gives 3.
        QScopedPointer<WordButton> word(static_cast<WordButton*>(WordButton(QRectF(0, 0, 4, 4)).Duplicate(4)));
        QCOMPARE(word->GetControlNo(), qint16(3));
        // Numbers compare as unsigned 16-bit values: a stored -3 (65533) is
        // the highest, so mode 2 gives 65534, stored as -2.
        auto* high = PanelBit(m_Project.frame);
        high->SetControlNo(-3);
        m_Project.root->editForm->AddToControlList(high);
        // The search covers the whole list, so the button with number 7 gets a copy numbered after
        // the other one. With signed comparison 7 would be the highest and the result 8.
        QScopedPointer<BitButton> next(static_cast<BitButton*>(b->Duplicate(2)));
        QCOMPARE(next->GetControlNo(), qint16(-2));
    }
};

// Creates the application object before the tests run, which scenes, fonts and painting need. The
// include below it brings in the meta-object code for a Q_OBJECT class declared in a source file.
QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
