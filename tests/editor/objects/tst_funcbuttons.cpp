// Function and multi-function buttons: their place in the object-type
// registry, project records (round trip, every older form, the records the
// reader refuses), panel records per target version against golden bytes
// built from the record tables, the version gates as one table, every
// function's code and payload, every step's sub-function record, and the
// mended cases (values no dialog takes, steps beyond the dialog's limits).
#include "AppPaths.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIStart.h"
#include "ObjectRecordProject.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "PopupForm.h"
#include "RecipeDataSet.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "Utility.h"
#include "functions/FuncButton.h"
#include "functions/MultiFuncButton.h"

#include <QtTest>

namespace {

// ---- Project record forms, written from their stream tables ----

struct FuncForm : AddrForm
{
    // The defaults describe the newest record. Each flag cleared leaves out the block that came
    // with that version, and the flags have to agree with the version table active during the
    // load, as the reader picks its blocks by version.
    bool textLib = true;   // from V103T03
    bool v107 = true;
    bool v108 = true;
    bool v109t01 = true;
};

void Marking(QDataStream& s, const FuncForm& f)
{
    // beyondTheDialogsLimits searches the record for these bytes (03 01 01 and the 32-bit 3), so a
    // change of these values needs the same change there.
    s << qint8(3) << true;   // display language (dropped by the reader), same text
    if (f.textLib)
        s << true << qint32(3) << QString("Lib");
}

// The part after the conditions that both buttons share: display, and the
// V107 flashing (mode 1, used, bit 9.15).
void FuncFlashing(QDataStream& s, const FuncForm& f)
{
    s << qint8(1) << true;
    Addr(s, f, false, 0, 2, "HW_Bit", "9.15");
}

// The default end marker -21931 is 0xAA55 as a signed 16-bit number. loadOutcomes passes 0x55AA,
// the same bytes swapped, to have the record refused.
QByteArray FuncRecord(const FuncForm& f, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        // Four doubles of eight bytes put the control number 12 at offset 32, where
        // beyondTheDialogsLimits replaces it.
        s << 30.0 << 40.0 << 60.0 << 20.0 << qint16(12);
        s << qint8(19) << QBrush(QColor(224, 224, 224)) << QBrush(QColor(100, 100, 100)) << QColor(1, 1, 1)
          << qint8(1);
        s << qint8(26) << qint8(1);   // export CSV, language 1
        Marking(s, f);
        LanguageTexts(s, "导出");
        LanguageStyles(s);
        s << qint8(0);
        Picture(s, ":/libbtn3/sysBtn_73", true);
        Touch(s, f);
        Inform(s, f);
        s << qint8(30);
        Display(s, f);
        // The trigger follows the flashing in the same block, so a record older than V107 has
        // neither and the reader must fall back to release.
        if (f.v107) {
            FuncFlashing(s, f);
            s << true;   // acts on press
        }
        if (f.v108)
            ImgList(s, {":/c.svg"}, {false}, "Named");
        // First the import's protection, password and mode, then the export's protection,
        // password, start, count, file name and name mode. The values differ from a new button's,
        // so a default left in place shows.
        if (f.v109t01) {
            s << true << QString("imp12") << qint16(1);
            s << true << QString("exp34") << qint16(5) << qint16(20) << QString("Batch") << qint8(2);
        }
        s << end;
    });
}

// A step record: kind, name, address, target kind and position, data type,
// value, jog level, and from V107 on acts on press.
void FuncStep(QDataStream& s, const FuncForm& f, qint8 kind, bool word, const QString& reg, const QString& text, qint8 target,
          qint8 position, qint8 dataType, const QString& value)
{
    // The name is stored beside the kind, in the interface language of the moment the record is
    // built.
    s << kind << MultiFuncButton::GetFuncName(quint8(kind));
    Addr(s, f, word, 0, 2, reg, text);
    s << target << position << dataType << value << false;
    // Without this flag an older step acts on press, the opposite of an older function button,
    // which acts on release.
    if (f.v107)
        s << false;
}

// The first `jumps` steps are frame jumps, and both counts may go beyond what the dialog allows.
// That makes one builder serve the ordinary records and the extreme ones.
QByteArray MultiRecord(const FuncForm& f, int steps = 3, int jumps = 1, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 30.0 << 40.0 << 60.0 << 20.0 << qint16(12);
        s << qint8(3) << QBrush(QColor(224, 224, 224)) << QBrush(QColor(100, 100, 100)) << QColor(1, 1, 1)
          << qint8(1);
        // The count takes one byte, so 255 steps are the most a record can announce.
        s << quint8(steps);
        // With the default of three steps and one jump: step 0 jumps, step 1 sets coil 1.2, and
        // step 2 writes -70000 as data type 3 to word 102. The step's index goes into each
        // address, so mixed-up steps can be told apart.
        for (int i = 0; i < steps; ++i) {
            // Position 200 doesn't fit a signed byte and is written as its bit pattern. The reader
            // must take it as unsigned to get 200 and not -56.
            if (i < jumps)
                FuncStep(s, f, 3, false, "", "", 3, qint8(200), 0, "");
            else if (i % 2)
                FuncStep(s, f, 0, false, "HW_Bit", QString("%1.2").arg(i), 2, 0, 0, "");
            else
                FuncStep(s, f, 4, true, "HW", QString::number(100 + i), 2, 0, 3, "-70000");
        }
        Marking(s, f);
        LanguageTexts(s, "多");
        LanguageStyles(s);
        s << qint8(1);
        Picture(s, ":/libdirection1/sysDir_30", true);
        Touch(s, f);
        Inform(s, f);
        s << qint8(7);
        Display(s, f);
        // No trigger after the flashing here: in a multi-function button it belongs to the single
        // steps.
        if (f.v107)
            FuncFlashing(s, f);
        if (f.v108)
            ImgList(s, {":/d.svg"}, {true}, "Named");
        s << end;
    });
}

// ---- Panel forms, written from the panel record tables ----

// A coil HW_Bit<word>.<bit> in the triple the steps make of it: its data
// type 0 as the value class, decimal.
void CoilTriple(QDataStream& s, int word, int bit)
{
    // Word and bit go to different places: for HW_Bit3.5 the bit 5 enters the attribute and the
    // word 3 follows as the address.
    s << Attr(0, 2, 0, bit) << qint16(word) << qint16(0);
}

void Head(QDataStream& s, const QString& target, qint8 pressTime)
{
    // The item's rectangle (-40, -20, 80, 40) moved by (100.5, 50.25) starts at (60.5, 30.25),
    // which is rounded to (61, 30).
    s << qint8(0xAB) << qint8(1) << QRect(61, 30, 80, 40);
    // From V107 on the press time is sent in tenths of a second, before that in hundredths: the
    // stored 3 becomes 3 or 30.
    s << qint8(AtLeast(target, "V107") ? pressTime : pressTime * 10) << qint8(0);
    // Two more bytes from V105 on, for the confirmation. They shift all that follows, which the
    // fixed offsets in functionCodes and refusedValues allow for.
    if (AtLeast(target, "V105"))
        s << false << qint8(0);
}

// Display none; touch levels 1 and 8 with re-login; notification bit 4.0.
void PanelConditions(QDataStream& s)
{
    s << qint8(0);
    // The mask 0x81 has bits 0 and 7 set, for levels 1 and 8.
    s << qint8(1) << qint8(16 + 1) << qint8(0x81);
    // The kind of notification: 1 for a bit, 2 for a word, 0 for none, as the other tests of this
    // file expect it.
    s << qint8(1);
    BitTriple(s, 4, 0);
    s << true;
}

void PanelFace(QDataStream& s, const QString& target, qint8 faceStyle, const QString& picture, const QStringList& texts,
               qint8 flags = 16)
{
    s << qint8(0) << faceStyle;
    // The flashing stands between the style and the face block, and an older panel gets none of
    // it, although the button has flashing set for every target.
    if (AtLeast(target, "V107")) {
        s << qint8(2) << QColor(Qt::black) << true;
        BitTriple(s, 6, 2);
    }
    FaceBlock(s, {true, picture, QColor(224, 224, 224), QBrush(QColor(192, 192, 192), Qt::SolidPattern), Qt::red,
                  0x21, flags, TwoFonts(), texts});
}

// Sets what both button types share, in the values that Head, PanelConditions and PanelFace write
// out. A value changed here has to be changed there as well.
template<typename Button>
Button* PanelButton(QGraphicsScene* scene, const QString& first, const QString& second)
{
    auto* b = new Button(QRectF(-40, -20, 80, 40));
    // The scene takes ownership of the button, so the tests don't delete it.
    scene->addItem(b);
    // Fractions on purpose: they make the record show how the position is rounded to whole pixels.
    b->setPos(100.5, 50.25);
    b->minPressTime = 3;
    b->conditions.touchGradeCtrl = {true, 0x81};
    b->conditions.reloginOnLowLevel = true;
    b->conditions.informBit.enable = true;
    b->conditions.informBit.address.regName = "HW_Bit";
    b->conditions.informBit.address.addrText = "4.0";
    b->flashing.mode = 2;
    b->flashing.bitUsed = true;
    b->flashing.bit.regName = "HW_Bit";
    b->flashing.bit.addrText = "6.2";
    SetStyles(b->face, first, second);
    return b;
}

// The export settings and the language are set for every function. The golden record holds those
// of the chosen function alone, so a field written for the wrong function shows up.
FuncButton* PanelFunc(QGraphicsScene* scene, quint8 function)
{
    auto* b = PanelButton<FuncButton>(scene, "切换", "Switch");
    b->function = function;
    b->switchLang = 1;
    b->actOnPress = true;
    b->exportProtected = true;
    b->exportPassword = "Ab12";
    b->exportStartRatio = 3;
    b->exportRatioCount = 7;
    b->exportFileName = "Batch";
    b->exportNameMode = 1;
    return b;
}

QByteArray PanelFuncGolden(const QString& target, quint8 function)
{
    return StreamBytes([&](QDataStream& s) {
        Head(s, target, 3);
        // The screen saver time is entered on a keypad, and its record is laid out like a user
        // input rather than a plain function code.
        const bool keypad = function == FuncButton::ScreenSaverTime;
        PanelConditions(s);
        PanelFace(s, target, 19, "./RunTime/SysPiclib/sysBtn_73", {"切换", "Switch"});
        if (function == FuncButton::SwitchLanguage) {
            s << qint8(28) << qint8(1);
        } else if (keypad) {
            // Register 64010 is beyond a signed 16-bit number; the cast keeps its bit pattern, so
            // the two bytes are the same as for the unsigned value in functionCodes.
            s << qint8(10) << false << qint8(0) << qint8(0) << qint16(0x0800) << qint16(64010) << qint16(0);
            // In a keypad record the trigger stands between the register and the limits and not at
            // the end, which is why this branch returns before the common trigger below.
            if (AtLeast(target, "V107"))
                s << true;
            // The upper limit comes before the lower one: the time may be from 0 to 60.
            s << QVariant(60) << QVariant(0) << 0.0 << 0.0 << qint8(0) << qint16(0) << qint16(0) << qint16(0)
              << QVariant();
            return;
        } else {
            s << qint8(44) << true << QString("Ab12") << qint16(3) << qint16(7) << QString("Batch") << qint8(1);
        }
        // For the language and the export the trigger is the last byte, and panels before V107
        // don't get it.
        if (AtLeast(target, "V107"))
            s << true;
    });
}

// Eight steps, the frame jump first in the list; all act on release but
// the jog.
MultiFuncButton* PanelMulti(QGraphicsScene* scene)
{
    auto* b = PanelButton<MultiFuncButton>(scene, "多", "Multi");
    // Position 1 is given to every step, but only the frame jump uses it. The jog level is false,
    // so the coil goes to 0 while the button is held.
    const auto add = [b](quint8 kind, bool word, const char* reg, const char* text, quint8 dataType = 0,
                         const char* value = "") {
        StcMultiFunc step;
        step.kind = kind;
        step.address.wordFlag = word;
        step.address.regName = reg;
        step.address.addrText = text;
        step.dataType = dataType;
        step.value = value;
        step.actOnPress = false;
        step.targetPos = 1;
        step.jogLevel = false;
        b->steps.push_back(step);
    };
    // First in the list on purpose: the record must carry it last, since the steps are otherwise
    // written in the order of the list.
    add(StcMultiFunc::FrameJump, false, "", "");
    add(StcMultiFunc::SetCoil, false, "HW_Bit", "3.5");
    add(StcMultiFunc::ResetCoil, false, "HW_Bit", "3.6");
    add(StcMultiFunc::CoilToggle, false, "HW_Bit", "3.7");
    add(StcMultiFunc::CoilJog, false, "HW_Bit", "4.1");
    add(StcMultiFunc::WriteData, true, "HW", "100", 2, "-7");
    add(StcMultiFunc::UserInput, true, "HW", "102", 6);
    add(StcMultiFunc::WriteData, true, "HW", "104", 4, "93");
    return b;
}

QByteArray PanelMultiGolden(const QString& target)
{
    const bool press = AtLeast(target, "V107");
    return StreamBytes([&](QDataStream& s) {
        Head(s, target, 3);
        PanelConditions(s);
        PanelFace(s, target, 3, "./RunTime/SysPiclib/sysDir_30", {"多", "Multi"});
        // The count covers all eight steps, the frame jump at the end included.
        s << qint8(15) << qint8(8);
        // Codes 0, 1 and 2 set, reset and toggle the bits 5, 6 and 7 of word 3, so code and bit
        // are both derived from the loop variable.
        for (int bit : {5, 6, 7}) {
            s << qint8(bit - 5);
            CoilTriple(s, 3, bit);
            if (press)
                s << false;
        }
        // The jog has two codes, 3 for 1 while held and 4 for 0 while held. It carries no trigger
        // for any target, as it follows both the press and the release.
        s << qint8(4);               // jog, 0 while held
        CoilTriple(s, 4, 1);
        // The byte after the code is the class of the value: 0 and 1 for 16 bits unsigned and
        // signed, 2 for 32 bits unsigned, 4 for float. It also decides how wide the value at the
        // end is.
        s << qint8(5) << qint8(1);   // write -7, 16-bit signed
        WordTriple(s, 1, 2, 100);
        if (press)
            s << false;
        s << qint16(-7);
        s << qint8(10) << false << qint8(1) << qint8(4);   // user input, float
        WordTriple(s, 4, 2, 102);
        // As in a keypad function, the trigger of a user input comes before the limits.
        if (press)
            s << false;
        s << QVariant(999999999.9999) << QVariant(-999999999.9999) << 1.0 << 0.0;
        s << qint8(0) << qint16(0) << qint16(0) << qint16(0) << QVariant();
        s << qint8(5) << qint8(0);   // write 93, 16-bit BCD
        WordTriple(s, 0, 4, 104);
        if (press)
            s << false;
        // BCD keeps one decimal digit in four bits: 93 is written as 0x93, which is 147 read as a
        // plain number.
        s << quint16(0x0093);
        // The jump comes after all other steps, so those are carried out before the screen
        // changes.
        s << qint8(20) << qint16(1);   // the frame jump, last
        if (press)
            s << false;
    });
}

// The frame jump (to frame 2) first in the list and acting on press, a
// coil set on release, a coil jogged to 1 while held, a 16-bit value typed
// in on press: the panel's test of this record holds the touch while the
// screens settle.
MultiFuncButton* PanelJumpOnPress(QGraphicsScene* scene)
{
    // The steps rely on the defaults of StcMultiFunc where nothing is set: acting on press, jog
    // level 1 and 16 bits unsigned. The golden record below spells these defaults out.
    auto* b = PanelButton<MultiFuncButton>(scene, "多", "Multi");
    StcMultiFunc jump;
    jump.kind = StcMultiFunc::FrameJump;
    jump.targetKind = StcMultiFunc::AFrame;
    jump.targetPos = 2;
    StcMultiFunc set;
    set.kind = StcMultiFunc::SetCoil;
    set.address.regName = "HW_Bit";
    set.address.addrText = "3.5";
    set.actOnPress = false;
    // Left at the default level, so the record has code 3 here, where PanelMulti gets code 4.
    StcMultiFunc jog;
    jog.kind = StcMultiFunc::CoilJog;
    jog.address.regName = "HW_Bit";
    jog.address.addrText = "4.1";
    StcMultiFunc input;
    input.kind = StcMultiFunc::UserInput;
    input.address.wordFlag = true;
    input.address.regName = "HW";
    input.address.addrText = "102";
    b->steps = {jump, set, jog, input};
    return b;
}

// Valid for targets from V107 on: the trigger flags are written without asking for the version.
// The data table uses it with V109.
QByteArray PanelJumpOnPressGolden(const QString& target)
{
    return StreamBytes([&](QDataStream& s) {
        Head(s, target, 3);
        PanelConditions(s);
        PanelFace(s, target, 3, "./RunTime/SysPiclib/sysDir_30", {"多", "Multi"});
        s << qint8(15) << qint8(4);
        s << qint8(0);   // set, on release
        CoilTriple(s, 3, 5);
        s << false;
        s << qint8(3);   // jog, 1 while held
        CoilTriple(s, 4, 1);
        s << qint8(10) << false << qint8(1) << qint8(0);   // user input, 16-bit unsigned, on press
        WordTriple(s, 0, 2, 102);
        // The trigger, then the full range of 16 bits unsigned, the larger limit first.
        s << true << QVariant(65535) << QVariant(0) << 1.0 << 0.0;
        s << qint8(0) << qint16(0) << qint16(0) << qint16(0) << QVariant();
        s << qint8(20) << qint16(2) << true;   // the frame jump, last, on press
    });
}

// The reader compares these ordinals and not the names, so their order is what counts. The gaps
// leave room for a test to put in a version of its own, as olderForms does with V102T05 at 20.
const VersionOrdinals FuncbuttonsOrdinals = {{"V103T01", 40}, {"V103T03", 60}, {"V105", 100}, {"V107", 140},
                                  {"V108", 190},    {"V109T01", 220}, {"V110", 250}};

// The record of a button written for `target`, with the output rows it
// left, as a build pass writes it.
QByteArray CompileRows(QGraphicsItem* item, const QString& target, QStringList* rows = nullptr)
{
    // Cleared first, so that the rows belong to this build pass alone and a second call with the
    // same list starts from nothing.
    Utility::ClearMessages();
    const QByteArray bytes = Compile(item, target);
    // The list is replaced and not extended. Callers that don't care for the output leave the
    // pointer null.
    if (rows)
        *rows = OutputTexts();
    return bytes;
}

} // namespace

// Each data row works in a project opened anew. Most tests build bytes field by field and compare
// them with what the buttons read or write, so a writer and a reader that are wrong in the same
// way still get caught.
class TestFuncButtons : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }

    void cleanupTestCase() { m_Project.Finish(); }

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
        // The roles both buttons share, from their conditions and their flashing. The
        // multi-function button names its steps before these, so the order of the list matters in
        // the comparison.
        const QStringList shared{"-扩展-控制位", "-扩展-通知位", "-扩展-通知寄存器", "-显示-控制位", "-闪烁-位控制闪烁"};
        QTest::newRow("function") << 65559 << "FBtn" << "Function Button" << "功能按钮" << shared;
        // every step visited, the frame jump too (not in use)
        QTest::newRow("multi-function") << 65582 << "MFBtn" << "Multi-Function Button" << "多功能按钮"
                                        << QStringList{"-置位线圈地址", "-画面跳转地址", "-写入数据地址"} + shared;
    }

    // The types, names and address roles; a multi-function button names each
    // step's address by its kind.
    void registration()
    {
        QFETCH(int, type);
        QFETCH(QString, abbreviation);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QFETCH(QStringList, roles);
        const ObjectType* t = ObjectTypeRegistry::Find(type);
        // The callbacks tested here are needed by both types; copyAddresses, checked at the end,
        // is left unset for both.
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->addressRoles && t->openPropertyDialog);
        QCOMPARE(Utility::GetShapeName(type, 7), abbreviation + "0007");
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        QCOMPARE(shape->DisplayName(), chinese);
        // DisplayName reads the global at each call, so the same object answers in the new
        // language. It goes back to Chinese because the expected roles below are Chinese.
        g_CurLang = "English";
        QCOMPARE(shape->DisplayName(), english);
        g_CurLang = "Chinese";
        // A new button has no steps. Kinds 0, 3 and 4 are set coil, frame jump and write data,
        // which give the three roles at the head of the expected list.
        if (auto* multi = dynamic_cast<MultiFuncButton*>(item.data())) {
            for (quint8 kind : {0, 3, 4}) {
                StcMultiFunc step;
                step.kind = kind;
                multi->steps.push_back(step);
            }
        }
        QStringList seen;
        QList<bool> used;
        // The walk visits addresses that are not in use too and says so by its flag, so names and
        // flags are collected side by side.
        t->addressRoles(item.data(), AddressWalk::Search, [&](bool inUse, StcAddr*, const QString& role, int, const AddressUses&) {
            seen << role;
            used << inUse;
        });
        QCOMPARE(seen, roles);
        // the frame jump has no address
        if (type == MultiFuncButton::Type)
            QCOMPARE(used.mid(0, 3), (QList<bool>{true, false, true}));
        QVERIFY(!t->copyAddresses);
    }

    // ---- Project records ----

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("function") << 65559;
        QTest::newRow("multi-function") << 65582;
    }

    // Written and read back: the same record; the eight steps of every kind
    // come back in their order.
    void roundTrip()
    {
        QFETCH(int, type);
        // Created through the registry, as a project being read would do it, so the registered
        // type number has to lead to the right class.
        QScopedPointer<QGraphicsItem> source(ObjectTypeRegistry::Create(type, QRectF(-20, -10, 40, 20)));
        source->setPos(123.25, 45.5);
        if (auto* f = dynamic_cast<FuncButton*>(source.data())) {
            f->function = 25;
            f->switchLang = 2;
            f->importProtected = true;
            f->importPassword = "x1";
            f->exportFileName = "Out";
            f->exportNameMode = 2;
            f->actOnPress = true;
            f->flashing.mode = 3;
            SetStyles(f->face, "a", "b");
        } else {
            auto* m = static_cast<MultiFuncButton*>(source.data());
            // One step of each kind from 0 to 6, with fields computed from the kind. Two steps
            // exchanged, or a field read at the wrong place, would change the record.
            for (quint8 kind = 0; kind < 7; ++kind) {
                StcMultiFunc step;
                step.kind = kind;
                step.name = MultiFuncButton::GetFuncName(kind);
                step.address.regName = "HW";
                step.address.addrText = QString::number(kind);
                // Runs through the four target kinds 0 to 3, whether or not the step is a jump:
                // the record has to keep fields that the kind doesn't use.
                step.targetKind = kind % 4;
                step.targetPos = kind;
                step.dataType = kind;
                step.value = QString::number(kind * 11);
                step.jogLevel = kind % 2;
                // False for kinds 0, 3 and 6, true for the rest, so the flag doesn't run in step
                // with the jog level, which changes at every kind.
                step.actOnPress = kind % 3;
                m->steps.push_back(step);
            }
            // The eighth step repeats the first one; equal steps have to stay separate.
            m->steps.push_back(m->steps.front());
            SetStyles(m->face, "c", "d");
        }
        CompareRoundTrip(source.data());
    }

    // Every gate of both records: a record of that version, built field by
    // field, is read to its end and takes its fields or the defaults.
    void olderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("oldAddr");
        QTest::addColumn<bool>("textLib");
        QTest::addColumn<bool>("v107");
        QTest::addColumn<bool>("v108");
        QTest::addColumn<bool>("v109t01");
        // Each flag must say what a record of that version holds. A flag that is wrong makes the
        // reader run out of step with the bytes, which the check for the end of the stream shows.
        QTest::newRow("V102T05") << "V102T05" << true << false << false << false << false;
        QTest::newRow("V103T03") << "V103T03" << false << true << false << false << false;
        QTest::newRow("V107") << "V107" << false << true << true << false << false;
        QTest::newRow("V108") << "V108" << false << true << true << true << false;
        QTest::newRow("V109T01") << "V109T01" << false << true << true << true << true;
        // V999 is missing from the version table. The reader then takes the record as older than
        // every gate.
        QTest::newRow("unknown: the oldest form") << "V999" << true << false << false << false << false;
    }

    void olderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, oldAddr);
        QFETCH(bool, textLib);
        QFETCH(bool, v107);
        QFETCH(bool, v108);
        QFETCH(bool, v109t01);
        // A copy, so the added version doesn't reach the other tests. The ordinal 20 puts V102T05
        // below every version in the table.
        VersionOrdinals ordinals = FuncbuttonsOrdinals;
        ordinals << qMakePair(QString("V102T05"), 20u);
        // Has to stay in force for both loads below; it replaces the table and names the version
        // that the records are read as.
        ScopedVersionTable table(ordinals, version);
        FuncForm form;
        form.oldAddr = oldAddr;
        form.textLib = textLib;
        form.v107 = v107;
        form.v108 = v108;
        form.v109t01 = v109t01;
        int result = -1;
        bool atEnd = false;

        // Result 0 alone isn't enough. The stream must also be at its end, which proves that the
        // reader took each block of that version and none that isn't there.
        QScopedPointer<FuncButton> f(Load<FuncButton>(FuncRecord(form), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(f->function, quint8(26));
        QCOMPARE(f->switchLang, quint8(1));
        // The record says 3. The reader drops it and takes the interface's language, here 0.
        QCOMPARE(f->marking.displayLang, quint8(0));
        QCOMPARE(f->marking.useTextLib, textLib);
        QCOMPARE(f->minPressTime, quint8(30));
        QCOMPARE(f->conditions.informBit.address.addrText, QString("4.0"));
        QCOMPARE(f->flashing.mode, quint8(v107 ? 1 : 0));
        QCOMPARE(f->flashing.bit.addrText, v107 ? QString("9.15") : QString());
        QCOMPARE(f->actOnPress, v107);   // older buttons act on release
        // Records before V108 have no image list, so its name is made from the number 12 in the
        // record and its one path is the button's own picture.
        QCOMPARE(f->imgList.objectName, v108 ? QString("Named") : QString("FBtn0012"));
        QCOMPARE(f->imgList.paths, v108 ? QStringList{":/c.svg"} : QStringList{":/libbtn3/sysBtn_73"});
        // before V109T01 the CSV settings are a new button's, with the
        // default recipe-CSV password
        QCOMPARE(f->importProtected, v109t01);
        QCOMPARE(f->importPassword, v109t01 ? QString("imp12") : QString("907518"));
        QCOMPARE(f->importMode, qint16(v109t01 ? 1 : 0));
        QCOMPARE(f->exportPassword, v109t01 ? QString("exp34") : QString("907518"));
        QCOMPARE(f->exportStartRatio, qint16(v109t01 ? 5 : 0));
        QCOMPARE(f->exportRatioCount, qint16(v109t01 ? 20 : 1));
        QCOMPARE(f->exportFileName, v109t01 ? QString("Batch") : QString("Recipe"));
        QCOMPARE(f->exportNameMode, quint8(v109t01 ? 2 : 0));

        // The same form serves the second button. The result and the end flag are variables shared
        // with the first load, and each load sets them anew.
        QScopedPointer<MultiFuncButton> m(Load<MultiFuncButton>(MultiRecord(form), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(int(m->steps.size()), 3);
        QCOMPARE(m->steps[0].kind, quint8(StcMultiFunc::FrameJump));
        QCOMPARE(m->steps[0].targetKind, quint8(StcMultiFunc::AWindow));
        // Written as a signed byte, back as 200: the position is read as unsigned.
        QCOMPARE(m->steps[0].targetPos, quint8(200));
        QCOMPARE(m->steps[1].address.addrText, QString("1.2"));
        QCOMPARE(m->steps[2].address.station, qint16(2));
        QCOMPARE(m->steps[2].value, QString("-70000"));
        QCOMPARE(m->steps[2].dataType, quint8(3));
        // older steps act on press
        for (const StcMultiFunc& step : m->steps)
            QCOMPARE(step.actOnPress, !v107);
        QCOMPARE(m->minPressTime, quint8(7));
        QCOMPARE(m->flashing.bitUsed, v107);
        QCOMPARE(m->imgList.objectName, v108 ? QString("Named") : QString("MFBtn0012"));
    }

    // Refused records give 7: a wrong end marker. Records beyond the
    // dialog's limits (more steps than eight, more than one frame jump:
    // made elsewhere) are taken whole. The loads renumber to the smallest
    // free number and report a missing font in the interface language.
    void loadOutcomes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("result");
        const FuncForm newest;
        QTest::newRow("function, end marker swapped") << 65559 << FuncRecord(newest, 0x55AA) << 7;
        QTest::newRow("multi, end marker swapped") << 65582 << MultiRecord(newest, 3, 1, 0x55AA) << 7;
        QTest::newRow("eight steps") << 65582 << MultiRecord(newest, 8, 1) << 0;
        QTest::newRow("nine steps") << 65582 << MultiRecord(newest, 9, 1) << 0;
        // The largest count that fits the record's byte. It has no jump, so coil and write steps
        // alternate.
        QTest::newRow("255 steps") << 65582 << MultiRecord(newest, 255, 0) << 0;
        QTest::newRow("two frame jumps") << 65582 << MultiRecord(newest, 3, 2) << 0;
        // Without its last 2000 bytes the record has lost its end marker. The reader must notice
        // that the stream ran out and give 7, the same result as for a wrong marker.
        QTest::newRow("255 steps, the last cut short")
            << 65582 << MultiRecord(newest, 255, 0).left(MultiRecord(newest, 255, 0).size() - 2000) << 7;
        QTest::newRow("no frame jump") << 65582 << MultiRecord(newest, 3, 0) << 0;
    }

    void loadOutcomes()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, record);
        QFETCH(int, result);
        // V110 is the newest version in the table and matches the default FuncForm, with all
        // blocks present.
        ScopedVersionTable table(FuncbuttonsOrdinals, "V110");
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QDataStream s(record);
        // The stream must have the same pinned format as the one that wrote the record, because
        // the coding of brushes, colours and doubles depends on it.
        PanelFormat::Pin(s);
        QCOMPARE(dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data())->LoadFromStream(s, ReadingContext()),
                 result);
        // Asked for accepted records alone, as a refused one may leave the reader anywhere.
        if (result == 0)
            QVERIFY(s.atEnd());
    }

    // A button of twelve steps with two frame jumps, made elsewhere: read
    // whole, saved back byte for byte (but for its number and its display
    // language, which the load takes anew), and built with the steps in their order and the first
    // frame jump last; the second one is left out and the build says so.
    void beyondTheDialogsLimits()
    {
        ScopedVersionTable table(FuncbuttonsOrdinals, "V110");
        FuncForm newest;
        int result = -1;
        bool atEnd = false;
        // Twelve steps: two jumps, then coil and write steps in turn from index 2 to 11.
        QScopedPointer<MultiFuncButton> m(Load<MultiFuncButton>(MultiRecord(newest, 12, 2), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(int(m->steps.size()), 12);
        QCOMPARE(m->CountOf(StcMultiFunc::FrameJump), 2);
        QByteArray saved = StreamBytes([&](QDataStream& s) { m->SaveToStream(s); });
        // the type number, then the record; the load took number 0 and the
        // interface's language 0 (the marking: language, same text, library)
        QByteArray record = MultiRecord(newest, 12, 2);
        // Four doubles take 32 bytes, and the two bytes of the control number follow. The load
        // gave the button number 0 in place of 12.
        record.replace(32, 2, QByteArray::fromHex("0000"));
        // The seven bytes are the marking from Marking(): language 3, same text, text library in
        // use and its number 3. The first of them is then set to 0, the language the load took.
        const int language = record.indexOf(QByteArray::fromHex("03010100000003"));
        QVERIFY(language > 0);
        record[language] = 0;
        QVERIFY2(saved.mid(4) == record, qPrintable(FirstDifference(saved.mid(4), record)));

        // built: the jump to window 1 of the first step last, that of the
        // second step (to frame 2) left out
        m->steps[0].targetPos = 1;
        // The two jumps get different targets, so the end of the panel record tells which of them
        // was kept.
        m->steps[1].targetKind = StcMultiFunc::AFrame;
        m->steps[1].targetPos = 2;
        m_Project.frame->addItem(m.data());
        QStringList rows;
        // Built twice, for V109 and for V102. The omission is found both times, but reported in
        // the V102 pass alone, so the user reads it once however many versions are built.
        const QByteArray bytes = CompileRows(m.data(), "V109", &rows);
        QCOMPARE(rows.size(), 0);
        // the build's first pass says it
        CompileRows(m.data(), "V102", &rows);
        // Takes the button back from the scene, which owned it since addItem, so the scoped
        // pointer is its only owner again.
        m_Project.frame->removeItem(m.data());
        QCOMPARE(m->CountOf(StcMultiFunc::FrameJump), 2);
        // Code 21 is the jump to a pop-up window, with its position 1 in one byte, followed by the
        // trigger for release, as the steps were read.
        QVERIFY(bytes.endsWith(StreamBytes([](QDataStream& s) { s << qint8(21) << qint8(1) << false; })));
        // Twelve steps less the second jump. A count still at twelve would make the panel look for
        // a record that isn't there.
        const int count = bytes.indexOf(StreamBytes([](QDataStream& s) { s << qint8(15) << qint8(11); }));
        QVERIFY2(count > 0, "eleven sub-function records");
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().startsWith("MFBtn0000"));
        QVERIFY(rows.first().contains("第2步是第二个画面跳转"));
        QVERIFY(rows.first().contains("第1步的跳转"));
    }

    // The recipe-CSV passwords of a new button come from the editor's
    // setting, "907518" where it is not set.
    void csvPasswordsStartFromTheSetting_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("password");
        QTest::newRow("not in the user's file") << QByteArray("[Lang]\nCurLang=Chinese\n") << "907518";
        QTest::newRow("set") << QByteArray("[Recipe]\nCsvPassword=Pw42\n") << "Pw42";
    }
    void csvPasswordsStartFromTheSetting()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, password);
        const QString path = AppPaths::AppDir() + "/Config.ini";
        QFile::remove(path);
        {
            // The inner block closes the file and so writes it out before the button below is
            // constructed and reads the setting.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(config);
        }
        FuncButton button(QRectF(-5, -5, 10, 10));
        // Removed before the comparisons: a failing one leaves the function at once, and the file
        // would stay behind for the tests that follow.
        QFile::remove(path);
        QCOMPARE(button.importPassword, password);
        QCOMPARE(button.exportPassword, password);
    }

    void lostFontsAndNumbers()
    {
        ScopedVersionTable table(FuncbuttonsOrdinals, "V110");
        // The numbers 0, 1 and 3 are taken, so the smallest free one is 2, although the record
        // asks for 12.
        for (int n : {0, 1, 3}) {
            auto* b = new MultiFuncButton(QRectF(-5, -5, 10, 10));
            b->SetControlNo(qint16(n));
            m_Project.frame->addItem(b);
            m_Project.root->editForm->AddToControlList(b);
        }
        // With Arial as the only font, the Times New Roman of the record is missing and each load
        // has something to report.
        g_InstalledFonts = QStringList{"Arial"};
        g_CurLang = "English";
        int result = -1;
        bool atEnd = false;
        QScopedPointer<MultiFuncButton> m(Load<MultiFuncButton>(MultiRecord(FuncForm()), &result, &atEnd));
        QCOMPARE(m->GetControlNo(), qint16(2));
        QStringList rows = OutputTexts();
        QCOMPARE(rows.size(), 6);
        // The message names the button by the number in the record, not by the 2 it has now.
        // Languages are counted from 1: the row at index 1 is about language 2.
        QCOMPARE(rows.at(1), QString("The multi-function button with the number MFBtn0012 loses the font Times New "
                                     "Roman in the language 2.The touch screen may not be able to display the font "
                                     "after downloading, please reset the font of the control!"));
        g_CurLang = "Chinese";
        Utility::ClearMessages();
        QScopedPointer<FuncButton> f(Load<FuncButton>(FuncRecord(FuncForm()), &result, &atEnd));
        // Numbers are counted for each type on its own. The multi-function button numbered 0
        // doesn't stop a function button from taking 0.
        QCOMPARE(f->GetControlNo(), qint16(0));
        rows = OutputTexts();
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows.at(2), QString("编号为FBtn0012 的功能按钮在语言3下丢失字体Times New Roman，下载后触摸屏可能无法"
                                     "显示字体,请重新设置该控件的字体!"));
    }

    // A copy of a multi-function button owns its steps.
    void copiesOwnTheirSteps()
    {
        // The step at index 1 sets the coil HW_Bit3.5. Changing and removing steps of the copy
        // shows whether the two lists are really separate.
        MultiFuncButton* source = PanelMulti(m_Project.frame);
        QScopedPointer<MultiFuncButton> copy(static_cast<MultiFuncButton*>(source->Duplicate(1)));
        QCOMPARE(int(copy->steps.size()), 8);
        copy->steps[1].address.addrText = "9.9";
        copy->steps.pop_back();
        QCOMPARE(source->steps[1].address.addrText, QString("3.5"));
        QCOMPARE(int(source->steps.size()), 8);
    }

    void kindNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("set") << 0 << "置位线圈" << "Set Coil";
        QTest::newRow("toggle") << 2 << "线圈交替" << "Coil Turn";
        QTest::newRow("jump") << 3 << "画面跳转" << "Frame Jump";
        QTest::newRow("jog") << 6 << "线圈点动" << "Coil Jog";
        // A kind the button doesn't know gets the name of kind 0.
        QTest::newRow("unknown: set") << 9 << "置位线圈" << "Set Coil";
    }

    void kindNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        // The name is looked up at the time of the call, so changing the global language is enough
        // to get the other one.
        QCOMPARE(MultiFuncButton::GetFuncName(quint8(kind)), chinese);
        g_CurLang = "English";
        QCOMPARE(MultiFuncButton::GetFuncName(quint8(kind)), english);
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        // The targets lie on both sides of the gates: V102 has neither addition, V105 adds the
        // confirmation bytes, and V107 adds flashing, the triggers and the new unit of the press
        // time.
        for (const char* target : {"V102", "V105", "V107", "V109"}) {
            QTest::newRow(qPrintable(QString("language %1").arg(target))) << "funcbutton" << QString(target);
            QTest::newRow(qPrintable(QString("keypad %1").arg(target))) << "funcbutton_keypad" << QString(target);
            QTest::newRow(qPrintable(QString("multi %1").arg(target))) << "multifuncbutton" << QString(target);
        }
        // One target for the export, because versionGates shows that a panel before V109 gets no
        // CSV record.
        QTest::newRow("CSV export V109") << "funcbutton_csvexport" << "V109";
        QTest::newRow("multi, jump on press V109") << "multifuncbutton_jumponpress" << "V109";
    }

    // Golden bytes from the record tables, kept as fixture files for the
    // panel's reader tests (QN_UPDATE_FIXTURES=1 writes them anew).
    void panelRecords()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QGraphicsItem* item = nullptr;
        QByteArray golden;
        if (name == "multifuncbutton") {
            item = PanelMulti(m_Project.frame);
            golden = PanelMultiGolden(target);
        } else if (name == "multifuncbutton_jumponpress") {
            item = PanelJumpOnPress(m_Project.frame);
            golden = PanelJumpOnPressGolden(target);
        } else {
            // The first part of the fixture's name decides the function. Any name other than the
            // two compared here means the CSV export, so a new fixture needs its own case.
            const quint8 function = name == "funcbutton"          ? FuncButton::SwitchLanguage
                                    : name == "funcbutton_keypad" ? FuncButton::ScreenSaverTime
                                                                  : FuncButton::ExportCsvRecipe;
            item = PanelFunc(m_Project.frame, function);
            golden = PanelFuncGolden(target, function);
        }
        // Name and target together make the file, for instance funcbutton_keypad_V105.bin. Golden
        // bytes and the button's output are handed over separately, so the file can't come from
        // the writer under test.
        CompareGolden("function-buttons/" + name + "_" + target + ".bin", golden, Compile(item, target));
    }

    // The editor's own build output of every function and of the eight-step
    // multi-function button, kept for the panel's reader test, which reads
    // each record to its end: QN_UPDATE_FIXTURES=1 writes it anew, and the
    // writer must keep writing it so.
    void buildOutput()
    {
        QByteArray built;
        // The records follow one another in the order of the function list, without a separator,
        // and the multi-function button comes last. A new order changes the file although each
        // record stays the same.
        for (const FuncButton::Function& function : FuncButton::Functions())
            built += Compile(PanelFunc(m_Project.frame, function.index), "V109");
        built += Compile(PanelMulti(m_Project.frame), "V109");
        const QString path = TestSourceDir() + "/fixtures/panel/function-buttons/built_V109.bin";
        // The file is closed at the end of this block and then read back below, so a run that
        // writes it anew compares the output with itself and passes.
        if (qEnvironmentVariableIsSet("QN_UPDATE_FIXTURES")) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(built);
        }
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY2(kept.readAll() == built, "the build writes otherwise: QN_UPDATE_FIXTURES=1 keeps the new output");
    }

    // The version gates as one table: functions left out on old panels, the
    // confirmation bytes from V105, the trigger and the press time's unit
    // from V107 (and an old panel's byte clamped at 2.55 s).
    void versionGates_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("pressTime");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("head");   // empty: no record at all
        QTest::addColumn<QByteArray>("tail");
        // The bytes that follow the rectangle: the press time as the panel gets it, a zero, and
        // the two confirmation bytes where the target knows them.
        const auto head = [](qint8 press, bool confirm) {
            return StreamBytes([=](QDataStream& s) {
                s << press << qint8(0);
                if (confirm)
                    s << false << qint8(0);
            });
        };
        // Adds the trigger byte 0, for release, to what a function sends. The payload is taken by
        // value, so the shared arrays such as login stay as they are for the next row.
        const auto tail = [](QByteArray payload, bool trigger) {
            if (trigger)
                payload.append(char(0));
            return payload;
        };
        // An empty head makes versionGates expect no bytes at all, as the whole button is left out
        // on a panel that doesn't know the function.
        const QByteArray none;
        const QByteArray ack = StreamBytes([](QDataStream& s) { s << qint8(38) << qint8(0); });
        const QByteArray login = StreamBytes([](QDataStream& s) { s << qint8(23); });
        const QByteArray import = StreamBytes([](QDataStream& s) { s << qint8(43) << false << QString("907518") << qint16(0); });
        QTest::newRow("login V102") << 0 << 3 << "V102" << head(30, false) << tail(login, false);
        QTest::newRow("login V104") << 0 << 3 << "V104" << head(30, false) << tail(login, false);
        QTest::newRow("login V105") << 0 << 3 << "V105" << head(30, true) << tail(login, false);
        // The stored 30 is 3 s, which would be 300 hundredths. One byte ends at 255, so the panel
        // gets 2.55 s. In the next row V107 takes the 30 as it is.
        QTest::newRow("login V106") << 0 << 30 << "V106" << head(qint8(255), true) << tail(login, false);
        QTest::newRow("login V107") << 0 << 30 << "V107" << head(30, true) << tail(login, true);
        QTest::newRow("login V109, 7 s") << 0 << 70 << "V109" << head(70, true) << tail(login, true);
        // The alarm confirmation is known from V105 on: nothing is written for V104, and the next
        // row has the first full record.
        QTest::newRow("confirm alarm V104") << 22 << 0 << "V104" << none << none;
        QTest::newRow("confirm alarm V105") << 22 << 0 << "V105" << head(0, true) << tail(ack, false);
        QTest::newRow("clear selected V104") << 23 << 0 << "V104" << none << none;
        QTest::newRow("edit recipe V104") << 24 << 0 << "V104" << none << none;
        QTest::newRow("edit recipe V105") << 24 << 0 << "V105" << head(0, true)
                                          << tail(StreamBytes([](QDataStream& s) { s << qint8(27) << qint8(6); }), false);
        // The CSV functions start with V109, so V108 is the last version without them.
        QTest::newRow("import V108") << 25 << 0 << "V108" << none << none;
        QTest::newRow("import V109") << 25 << 0 << "V109" << head(0, true) << tail(import, true);
        QTest::newRow("export V105") << 26 << 0 << "V105" << none << none;
    }

    void versionGates()
    {
        QFETCH(int, function);
        QFETCH(int, pressTime);
        QFETCH(QString, target);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, tail);
        auto* f = new FuncButton(QRectF(-5, -5, 10, 10));
        m_Project.frame->addItem(f);
        f->function = quint8(function);
        f->minPressTime = quint8(pressTime);
        QStringList rows;
        const QByteArray bytes = CompileRows(f, target, &rows);
        if (head.isEmpty()) {
            QVERIFY(bytes.isEmpty());
            return;
        }
        // The marker byte, the type byte and the sixteen bytes of the rectangle come first, which
        // puts the press time at offset 18.
        QCOMPARE(bytes.mid(18, head.size()).toHex(), head.toHex());
        QVERIFY2(bytes.endsWith(tail), bytes.right(tail.size()).toHex().constData());
        // the clamp says so in the build's first pass only
        QCOMPARE(rows.size(), target == "V102" && pressTime > 25 ? 1 : 0);
    }

    // Every entry of the function list: its code and payload.
    void functionCodes_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QByteArray>("payload");
        const auto bytes = [](std::function<void(QDataStream&)> write) { return StreamBytes(write); };
        const auto plain = [&](qint8 code) { return bytes([=](QDataStream& s) { s << code; }); };
        const auto byte = [&](qint8 code, qint8 value) { return bytes([=](QDataStream& s) { s << code << value; }); };
        // A keypad function carries its trigger inside, before the limits, so its rows are not
        // wrapped in withTrigger. The register is unsigned here because 64010 and its neighbours
        // are beyond a signed 16-bit number.
        const auto keypad = [&](quint16 reg, int maximum) {
            return bytes([=](QDataStream& s) {
                s << qint8(10) << false << qint8(0) << qint8(0) << qint16(0x0800) << reg << qint16(0) << false
                  << QVariant(maximum) << QVariant(0) << 0.0 << 0.0 << qint8(0) << qint16(0) << qint16(0)
                  << qint16(0) << QVariant();
            });
        };
        const auto withTrigger = [](QByteArray payload) { return payload.append(char(0)); };
        QTest::newRow("0 login") << 0 << withTrigger(plain(23));
        QTest::newRow("1 logout") << 1 << withTrigger(plain(24));
        // The 2 is the switchLang that functionCodes gives the button.
        QTest::newRow("2 language") << 2 << withTrigger(byte(28, 2));
        QTest::newRow("3 backlight") << 3 << withTrigger(plain(36));
        QTest::newRow("4 screen saver") << 4 << keypad(64010, 60);
        QTest::newRow("5 restart") << 5 << withTrigger(plain(34));
        QTest::newRow("6 date and time") << 6 << withTrigger(plain(25));
        QTest::newRow("7 touch sound") << 7 << withTrigger(byte(35, 0));
        QTest::newRow("8 alarm sound") << 8 << withTrigger(byte(35, 1));
        QTest::newRow("9 history alarms") << 9 << withTrigger(bytes([](QDataStream& s) { s << qint8(30) << qint16(-1); }));
        QTest::newRow("10 history data") << 10 << withTrigger(bytes([](QDataStream& s) { s << qint8(29) << qint16(-1); }));
        QTest::newRow("11 save data") << 11 << withTrigger(plain(32));
        QTest::newRow("12 save parameters") << 12 << withTrigger(plain(33));
        // The test adds three recipes, and groups count from 0, so the highest number to type in
        // is 2.
        QTest::newRow("13 recipe group, 3 groups") << 13 << keypad(64040, 2);
        QTest::newRow("14 recipe ratio") << 14 << keypad(64041, 499);
        // The recipe functions share code 27 and differ in the byte after it. These bytes don't
        // follow the order of the list: saving is 4, reading and saving is 3.
        QTest::newRow("15 write recipe") << 15 << withTrigger(byte(27, 1));
        QTest::newRow("16 read recipe") << 16 << withTrigger(byte(27, 2));
        QTest::newRow("17 save recipe") << 17 << withTrigger(byte(27, 4));
        QTest::newRow("18 read and save") << 18 << withTrigger(byte(27, 3));
        QTest::newRow("19 reload") << 19 << withTrigger(byte(27, 5));
        QTest::newRow("20 calibrate") << 20 << withTrigger(plain(31));
        // Goes on at 22, as there is no function 21; functionEdges covers that number.
        QTest::newRow("22 confirm alarm") << 22 << withTrigger(byte(38, 0));
        QTest::newRow("23 clear selected") << 23 << withTrigger(byte(38, 1));
        QTest::newRow("24 edit recipe") << 24 << withTrigger(byte(27, 6));
        QTest::newRow("25 import") << 25 << withTrigger(bytes([](QDataStream& s) {
            s << qint8(43) << true << QString("i9") << qint16(1);
        }));
        // The test sets import fields alone, so the export goes out with the values of a new
        // button: no protection, start 0, count 1 and the file name Recipe.
        QTest::newRow("26 export") << 26 << withTrigger(bytes([](QDataStream& s) {
            s << qint8(44) << false << QString("907518") << qint16(0) << qint16(1) << QString("Recipe") << qint8(0);
        }));
    }

    void functionCodes()
    {
        QFETCH(int, function);
        QFETCH(QByteArray, payload);
        // Added before the build, because the upper limit of the recipe group's keypad is taken
        // from the number of recipes.
        for (int i = 0; i < 3; ++i)
            m_Project.root->recipeDataSet->recipes.append(StcRecipe());
        auto* f = new FuncButton(QRectF(-5, -5, 10, 10));
        m_Project.frame->addItem(f);
        f->function = quint8(function);
        f->switchLang = 2;
        f->importProtected = true;
        f->importPassword = "i9";
        f->importMode = 1;
        f->conditions.informBit.enable = true;
        f->conditions.informBit.address.regName = "HW_Bit";
        f->conditions.informBit.address.addrText = "4.0";
        const QByteArray bytes = Compile(f, "V109");
        QVERIFY2(bytes.endsWith(payload), bytes.right(payload.size()).toHex().constData());
        // the keypad functions of the recipes hand no notification over;
        // that of the screen saver does
        const char inform = bytes.at(2 + 16 + 4 + 1 + 1);
        // The byte lies at offset 24: 2 for marker and type, 16 for the rectangle, 4 for press
        // time and confirmation, then one each for the display and the touch condition, both off.
        // The notification is set for every function, so a 0 comes from the function itself.
        QCOMPARE(int(inform), function == 13 || function == 14 ? 0 : 1);
    }

    // Without recipe groups the group's keypad goes up to 65535; a stored
    // function the list does not hold writes nothing, and says so once.
    void functionEdges()
    {
        auto* f = new FuncButton(QRectF(-5, -5, 10, 10));
        m_Project.frame->addItem(f);
        f->function = FuncButton::RecipeGroup;
        // Without recipes, one less than their number would be -1, so the limit is the full range
        // of 16 bits. The two variants stand side by side in the record, the maximum first.
        QVERIFY(Compile(f, "V109").contains(StreamBytes([](QDataStream& s) { s << QVariant(65535) << QVariant(0); })));
        // The number the function list leaves out, as a project made elsewhere may hold it.
        f->function = 21;
        QStringList rows;
        QVERIFY(CompileRows(f, "V102", &rows).isEmpty());
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().contains("FBtn0000"));
        // The button is left out again, but this is not the first pass of a build, so no row is
        // added.
        QVERIFY(CompileRows(f, "V109", &rows).isEmpty());
        QCOMPARE(rows.size(), 0);
    }

    // Each step's sub-function record, after the count.
    void steps_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("targetKind");
        QTest::addColumn<int>("targetPos");
        QTest::addColumn<int>("holder");   // the screen: frame position, or -1 the pop-up window
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("record");
        const auto rec = [](std::function<void(QDataStream&)> write) { return StreamBytes(write); };
        QTest::newRow("set coil V106: no press flag") << 0 << 0 << "" << 2 << 0 << 0 << "V106"
                                                      << rec([](QDataStream& s) { s << qint8(0); CoilTriple(s, 3, 5); });
        // The jog level is not set by the test, so the default of 1 gives code 3. No trigger
        // follows, even for V109.
        QTest::newRow("jog 1") << 6 << 0 << "" << 2 << 0 << 0 << "V109"
                               << rec([](QDataStream& s) { s << qint8(3); CoilTriple(s, 3, 5); });
        // The largest 32-bit value, which a detour through a signed number would spoil. The
        // trigger comes between the address and the value.
        QTest::newRow("write 32-bit unsigned") << 4 << 1 << "4294967295" << 2 << 0 << 0 << "V109" << rec([](QDataStream& s) {
            s << qint8(5) << qint8(2);
            WordTriple(s, 2, 2, 100);
            s << true << quint32(4294967295u);
        });
        // Eight decimal digits fill the 32 bits, four bits each. The address uses class 2, as for
        // 32 bits unsigned, and differs from it in the number format.
        QTest::newRow("write 32-bit BCD") << 4 << 5 << "12345678" << 2 << 0 << 0 << "V109" << rec([](QDataStream& s) {
            s << qint8(5) << qint8(2);
            WordTriple(s, 2, 4, 100);
            s << true << quint32(0x12345678);
        });
        // The value is streamed as a double of eight bytes, though its class is float.
        QTest::newRow("write float") << 4 << 6 << "-1.5" << 2 << 0 << 0 << "V109" << rec([](QDataStream& s) {
            s << qint8(5) << qint8(4);
            WordTriple(s, 4, 2, 100);
            s << true << -1.5;
        });
        // The stream of a QVariant includes its type, so the limits must be built with the right
        // one: the lower limit is a 64-bit integer, the upper one an int.
        QTest::newRow("input 32-bit signed") << 5 << 3 << "" << 2 << 0 << 0 << "V109" << rec([](QDataStream& s) {
            s << qint8(10) << false << qint8(1) << qint8(0);
            WordTriple(s, 3, 2, 100);
            s << true << QVariant(2147483647) << QVariant(qlonglong(-2147483648LL)) << 1.0 << 0.0;
            s << qint8(0) << qint16(0) << qint16(0) << qint16(0) << QVariant();
        });
        // The upper limit is the BCD pattern of eight nines and not 99999999. A V104 panel gets no
        // trigger before it.
        QTest::newRow("input 32-bit BCD V104") << 5 << 5 << "" << 2 << 0 << 0 << "V104" << rec([](QDataStream& s) {
            s << qint8(10) << false << qint8(1) << qint8(0);
            WordTriple(s, 2, 4, 100);
            s << QVariant(qulonglong(0x99999999)) << QVariant(0) << 1.0 << 0.0;
            s << qint8(0) << qint16(0) << qint16(0) << qint16(0) << QVariant();
        });
        QTest::newRow("an unknown kind is a user input") << 9 << 0 << "" << 2 << 0 << 0 << "V109" << rec([](QDataStream& s) {
            s << qint8(10) << false << qint8(1) << qint8(0);
            WordTriple(s, 0, 2, 100);
            s << true << QVariant(65535) << QVariant(0) << 1.0 << 0.0;
            s << qint8(0) << qint16(0) << qint16(0) << qint16(0) << QVariant();
        });
        // A jump to a frame has its position in 16 bits, a jump to a pop-up window in 8. The last
        // byte is the trigger, press by default.
        const auto jump = [](qint8 code, int position, bool wide) {
            return StreamBytes([=](QDataStream& s) {
                s << code;
                if (wide)
                    s << qint16(position);
                else
                    s << qint8(position);
                s << true;
            });
        };
        // Target kind 0 is the project's start frame. The test sets that to 4, and the position
        // stored in the step plays no part.
        QTest::newRow("start frame") << 3 << 0 << "" << 0 << 0 << 2 << "V109" << jump(20, 4, true);
        QTest::newRow("previous of the third frame") << 3 << 0 << "" << 1 << 0 << 2 << "V109" << jump(20, 1, true);
        // The first frame has no frame before it, so the position stays at 0 and doesn't become
        // -1.
        QTest::newRow("previous of the first frame") << 3 << 0 << "" << 1 << 0 << 0 << "V109" << jump(20, 0, true);
        // A pop-up window has no place in the order of frames; -2 is written in place of a
        // position worked out when building.
        QTest::newRow("previous in a pop-up window") << 3 << 0 << "" << 1 << 0 << -1 << "V109" << jump(20, -2, true);
        QTest::newRow("frame 200") << 3 << 0 << "" << 2 << 200 << 0 << "V109" << jump(20, 200, true);
        QTest::newRow("pop-up window 1") << 3 << 0 << "" << 3 << 1 << 0 << "V109" << jump(21, 1, false);
        QTest::newRow("target kind 7: a pop-up window") << 3 << 0 << "" << 7 << 2 << 0 << "V109" << jump(21, 2, false);
    }

    void steps()
    {
        QFETCH(int, kind);
        QFETCH(int, dataType);
        QFETCH(QString, value);
        QFETCH(int, targetKind);
        QFETCH(int, targetPos);
        QFETCH(int, holder);
        QFETCH(QString, target);
        QFETCH(QByteArray, record);
        // Together with the project's own frame these make three, so holder 2 is the third frame
        // and its previous one is at position 1.
        m_Project.AddFrame(1);
        m_Project.AddFrame(2);
        m_Project.root->hmiConfig->hmiStart.startFrame = 4;
        auto* window = new PopupForm(9, "W", m_Project.root->editForm);
        m_Project.root->editForm->popupList << window;
        // The cast gives both branches a common type, as a window and a frame are different
        // scenes. The button's scene is what the jump to the previous frame is worked out from.
        QGraphicsScene* screen = holder < 0 ? static_cast<QGraphicsScene*>(window)
                                            : m_Project.root->editForm->frameList.at(holder);
        auto* b = new MultiFuncButton(QRectF(-5, -5, 10, 10));
        screen->addItem(b);
        StcMultiFunc step;
        step.kind = quint8(kind);
        // Writing data and user input work on words, and so do the unknown kinds, which are built
        // as a user input. The others get a coil; for the frame jump the address isn't used.
        step.address.wordFlag = kind == 4 || kind == 5 || kind > 6;
        step.address.regName = step.address.wordFlag ? "HW" : "HW_Bit";
        step.address.addrText = step.address.wordFlag ? "100" : "3.5";
        step.dataType = quint8(dataType);
        step.value = value;
        step.targetKind = quint8(targetKind);
        step.targetPos = quint8(targetPos);
        b->steps.push_back(step);
        // Code 15 and a count of one come before the step, so a step that was dropped or written
        // twice fails even if its own bytes are right.
        const QByteArray expected = StreamBytes([](QDataStream& s) { s << qint8(15) << qint8(1); }) + record;
        const QByteArray bytes = Compile(b, target);
        QVERIFY2(bytes.endsWith(expected), qPrintable(FirstDifference(bytes.right(expected.size()), expected)));
    }

    // A write-data value that no dialog takes (a value left from another
    // data type, a hand-made project) is never written as 0 or cut: the step
    // is left out, the count says so, and the build's first pass reports it;
    // the frame jump comes last all the same.
    void refusedValues()
    {
        auto* b = new MultiFuncButton(QRectF(-5, -5, 10, 10));
        m_Project.frame->addItem(b);
        StcMultiFunc jump;
        jump.kind = StcMultiFunc::FrameJump;
        StcMultiFunc write;
        write.kind = StcMultiFunc::WriteData;
        write.address.wordFlag = true;
        write.address.regName = "HW";
        write.address.addrText = "100";
        write.value = "70000";   // for 16 bits
        StcMultiFunc set;
        set.address.regName = "HW_Bit";
        set.address.addrText = "1.0";
        // The refused step stands between two good ones, which shows that leaving it out doesn't
        // take its neighbours along.
        b->steps = {jump, write, set};
        QStringList rows;
        // V102 is the pass that reports, and its steps have no trigger flags, so none appear in
        // the expected bytes.
        const QByteArray bytes = CompileRows(b, "V102", &rows);
        const QByteArray tail = StreamBytes([](QDataStream& s) {
            // Two of the three steps are counted: the coil and the jump. The coil step never set
            // its kind, which starts out as set coil.
            s << qint8(15) << qint8(2) << qint8(0);
            CoilTriple(s, 1, 0);
            s << qint8(20) << qint16(0);
        });
        QVERIFY2(bytes.endsWith(tail), qPrintable(FirstDifference(bytes.right(tail.size()), tail)));
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().contains("MFBtn0000"));
        QVERIFY(rows.first().contains("70000"));

        // the notification register of 16 bits with 70000: no notification
        b->steps.clear();
        // The steps were cleared just before, so a message about 70000 can come from the
        // notification register alone.
        b->conditions.informWord.enable = true;
        b->conditions.informWord.address.regName = "HW";
        b->conditions.informWord.address.addrText = "7";
        b->conditions.informWord.value = "70000";
        const QByteArray refused = CompileRows(b, "V102", &rows);
        // Offset 22 and not 24 as in functionCodes, because V102 has no confirmation bytes after
        // the press time. A 0 there means no notification.
        QCOMPARE(int(refused.at(2 + 16 + 2 + 1 + 1)), 0);
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().contains("70000"));
        // A number with an exponent is accepted as long as it fits: 1e3 is written as 1000 in 16
        // bits.
        b->conditions.informWord.value = "1e3";
        const QByteArray accepted = CompileRows(b, "V102", &rows);
        QVERIFY(accepted.contains(StreamBytes([](QDataStream& s) {
            s << qint8(2) << Attr(0, 2, 0, 0) << qint16(7) << qint16(0) << quint16(1000);
        })));
        QCOMPARE(rows.size(), 0);
    }

    // With background style 0 no face is drawn, the picture and text are.
    void paintWithoutFace()
    {
        FuncButton f(QRectF(-60, -30, 120, 60));
        // With the picture and the first text gone, the face is the only thing left that could
        // cover the centre of the button.
        f.face.picture.path.clear();
        f.face.texts[0].clear();
        // The button spans 120 by 60 pixels around its origin, so (60, 30) is its centre. Anything
        // but the blue ground there means that a face was painted.
        QVERIFY(PaintedOnBlue(&f).pixel(60, 30) != qRgb(0, 0, 255));
        // The first reading is the control for the second: the same pixel turns blue merely
        // through the change of style.
        f.face.bgStyle = 0;
        QCOMPARE(PaintedOnBlue(&f).pixel(60, 30), qRgb(0, 0, 255));
    }
};

// The buttons are graphics items with fonts and pictures, so the tests need the application object
// that this main() creates.
QTEST_MAIN(TestFuncButtons)
#include "tst_funcbuttons.moc"
