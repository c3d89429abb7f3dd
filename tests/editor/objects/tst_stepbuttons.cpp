// Sliders, stepping buttons and radio buttons: their place in the
// object-type registry, project records (round trip, every older form,
// damaged records refused), the cell and slider geometry with the numbers
// of their drawing rules, the editor drawing, and panel records per target
// version against golden bytes built from the record tables (kept as
// fixtures for the panel's reader tests), with the build's warnings for what
// the old panels cannot take.
#include "EditorGlobals.h"
#include "Frame.h"
#include "HMI.h"
#include "MultiLang.h"
#include "ObjectRecordProject.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "ScreenCompile.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "Utility.h"
#include "stepbuttons/SingleButton.h"
#include "stepbuttons/SliderGeometry.h"
#include "stepbuttons/SliderSwitch.h"
#include "stepbuttons/StepButton.h"
#include "stepbuttons/StepCells.h"

#include <QPainter>
#include <QtTest>

#include <functional>

namespace {

// Ascending ordinals, so a record's version can be ordered against a field's first version. Each
// version name the tests below hand to ScopedVersionTable has its entry here.
const VersionOrdinals StepbuttonsOrdinals = {{"V103T01", 40}, {"V103T03", 60}, {"V105", 100},
                                  {"V106", 120},    {"V107", 140},    {"V108", 190}, {"V110", 250}};

// ---- Project record fields, written from the stream tables ----

// Which gates a project record passes, by the version that wrote it.
struct StepForm
{
    // The flashing block (mode, bit in use, bit address) and the act-on-press flag.
    bool v107 = true;
    // The picture list: paths, one flag per picture, and the list's name. No case sets this
    // without v107, since a later version writes the earlier additions too.
    bool v108 = true;
};

// One text style entry. The font family is the one field that varies, so a single entry among the
// count * 6 of a record can name a missing font.
void StyleOf(QDataStream& s, const QString& family)
{
    // The casts fix the field widths: a plain int goes into a QDataStream as four bytes and would
    // shift everything behind it.
    s << family << qint8(20) << false << false << false << QColor(10, 20, 30) << qint8(1) << qint8(4);
}

void PictureOf(QDataStream& s, const QString& path)
{
    s << false << path << true << true << qint8(4) << qint8(0);
}

// The defaults describe a valid record of the newest form with four states. The damaged-record
// rows start from them and spoil one property each.
struct StepRecordCase
{
    StepForm form;
    bool radio = false;
    int count = 4;
    // Counted from 0, so with four states the last valid value is 3.
    qint8 curState = 1;
    // The end marker: 0xAA55 read as a signed 16-bit number, 43605 - 65536 = -21931.
    qint16 end = -21931;
};

// A stepping (or radio) button: 30, 40, 120 x 40, number 12; custom 32-bit
// values; a lost font in state 2, language 3.
QByteArray StepRecord(const StepRecordCase& c)
{
    // The order and width of the writes below are the format itself. A field added, dropped or
    // retyped moves all later ones, and the load then misses its end marker.
    return StreamBytes([&](QDataStream& s) {
        s << 30.0 << 40.0 << 120.0 << 40.0 << qint16(12);
        // The state count stands ahead of the tables sized by it. The 3 behind it is the state
        // order, bottom to top.
        s << c.curState << qint8(c.count) << qint8(3) << QBrush(QColor(1, 1, 1)) << QBrush(QColor(2, 2, 2))
          << QColor(3, 3, 3);
        // The radio button's cell spacing sits in the middle of the shared fields, not at the end.
        // The value 7 differs from the default 4, so a load that skipped it would be noticed.
        if (c.radio)
            s << qint8(7);
        // The red part is the state's index, which lets the test recognise an entry: state 3 must
        // come back as (3, 4, 4).
        for (int i = 0; i < c.count; ++i)
            s << QBrush(QColor(i, 4, 4));
        s << true << qint8(1);
        LocalAddr(s, true, "HW", "100");
        // The values are cut to the state count, so a three-state record has three. Asking mid()
        // for more than there are returns the four available, as in the 33-state case. The "x" is
        // no number on purpose: loading keeps the texts as they stand, and they are judged when a
        // panel record is written.
        s << false << qint8(2) << QStringList{"10", "70000", "20", "x"}.mid(0, c.count);
        s << qint8(2) << true << true;   // shown language (dropped), first language for all, same styles
        s << true << qint32(1) << QString("Lib");
        QStringList texts;
        // Texts run state by state with six languages each, at index state * 6 + language. So "t6"
        // is state 1 in the first language and "t23" state 3 in the last.
        for (int i = 0; i < c.count * 6; ++i)
            texts << QString("t%1").arg(i);
        s << texts;
        s << true << qint8(5);
        // Index 14 is state 2, language index 2. The message calls it state 2 and language 3,
        // because states are counted from 0 and languages from 1.
        for (int i = 0; i < c.count * 6; ++i)
            StyleOf(s, i == 2 * 6 + 2 ? "Lost Font" : "Arial");
        // The ":/p" paths are the states' own pictures. Records before V108 carry no picture list,
        // and theirs is rebuilt from these.
        for (int i = 0; i < c.count; ++i)
            PictureOf(s, QString(":/p%1.svg").arg(i));
        // touch: bit 2.1 (active 0), no ban sign, no levels, re-login
        s << true;
        LocalAddr(s, false, "HW_Bit", "2.1");
        s << false << false << false << qint8(0) << true;
        // notification bit 4.0, no register
        s << true;
        LocalAddr(s, false, "HW_Bit", "4.0");
        s << true << false;
        LocalAddr(s, true, "", "");
        s << qint8(0) << QString();
        // The minimum press time, standing between the notification and the display conditions.
        s << qint8(6);
        // display: bit 1.0
        s << true;
        LocalAddr(s, false, "HW_Bit", "1.0");
        s << true << false << qint8(0);
        // Mode 2, bit 6.2 and, last, false for acting on press. All differ from what an older
        // record gets (mode 0, no address, true), so a value that was read can be told from a
        // default.
        if (c.form.v107) {
            s << qint8(2) << true;
            LocalAddr(s, false, "HW_Bit", "6.2");
            s << false;
        }
        // Each list is preceded by its own 32-bit count. The ":/b" paths differ from the ":/p"
        // paths of the states, which shows whether the stored list or a rebuilt one was taken.
        if (c.form.v108) {
            s << qint32(c.count);
            for (int i = 0; i < c.count; ++i)
                s << QString(":/b%1.svg").arg(i);
            s << qint32(c.count);
            for (int i = 0; i < c.count; ++i)
                s << true;
            s << QString("Named");
        }
        // The marker closes the record in every form, so reaching it intact shows that the gated
        // blocks above were read at their right lengths.
        s << c.end;
    });
}

// A slider: 50, 60, 200 x 100, number 12.
QByteArray SliderRecord(quint8 minorScale = 4, qint16 end = -21931)
{
    // Nothing in this layout depends on a version. The two parameters exist for the damaged
    // records: a scale without minor divisions and a wrong end marker.
    return StreamBytes([&](QDataStream& s) {
        s << 50.0 << 60.0 << 200.0 << 100.0 << qint16(12);
        s << QBrush(QColor(1, 2, 3)) << QColor(4, 5, 6) << QBrush(QColor(7, 8, 9)) << QColor(10, 11, 12);
        s << qint8(1);
        LocalAddr(s, true, "HW", "100");
        // Scale position 3 and the range texts come first, then six major divisions and the given
        // minor ones. The largest mark is stored undivided as 500.0; with the one fraction digit
        // that ends this group it is shown as 50.
        s << qint8(3) << false << QString("10") << QString("4294967295") << QColor(13, 14, 15) << qint8(6)
          << qint8(minorScale) << false << true << qint8(14) << 5.0 << 500.0 << qint8(4) << qint8(1);
        s << true;
        LocalAddr(s, false, "HW_Bit", "2.1");
        // In order: the bit's active value, the ban sign, the level check with its levels, the
        // login offer. The stepping record above has the same sequence with the ban sign and the
        // levels off.
        s << false << true << true << qint8(5) << true;
        s << false;
        LocalAddr(s, false, "", "");
        // The second flag switches the notification register on, whose address, type and text "-9"
        // follow. The notification bit before it is off but still takes up its place with an empty
        // address.
        s << true << true;
        LocalAddr(s, true, "HW", "7");
        s << qint8(3) << QString("-9");
        s << false;
        LocalAddr(s, false, "", "");
        s << true << true << qint8(2);
        s << end;
    });
}

// ---- Panel record fields, written from the panel record tables ----

const QString LampPicture = ":/newsyslib/images/pictures/lamp_svg/lamp003/lamp003_2/lamp003_2_1.svg";
// Of the resource path above only the file name survives; on the panel the picture lies in the
// panel's own library directory.
const QString LampPanelPath = "./RunTime/SysPiclib/lamp003_2_1.svg";

// The stepping and radio buttons of the panel records.
struct StepCase
{
    // Names the test row and the fixture file, so it must be unique among the stepping and slider
    // cases together.
    QString name;
    bool radio = false;
    int count = 4;
    // 0 is 16-bit unsigned, 1 32-bit unsigned, 2 16-bit signed, 3 32-bit signed, 4 16-bit BCD, 5
    // 32-bit BCD and 6 float; the sliders use the same numbers.
    quint8 dataType = 0;
    quint8 stateType = StepStatesData::PowerOfTwo;
    // 0 runs left to right, 1 right to left, 3 bottom to top. An odd number is the reversed
    // direction, and from 2 on the cells are stacked.
    quint8 order = 3;
    bool sameText = false;
    // In tenths of a second: 30 is reported as 3 seconds.
    quint8 pressTime = 2;
    bool showBan = false;
    bool relogin = true;
    bool onPress = true;
    // Needed for custom values only, at least one per state. Left empty, the button keeps its own
    // list.
    QStringList values;
};

// Other tests pick cases by position: 0 the plain stepping button, 1 the custom 32-bit one, 2 the
// radio button. New cases therefore belong at the end.
QList<StepCase> StepCases()
{
    StepCase step;
    step.name = "stepbutton";
    StepCase custom;
    custom.name = "stepbutton_custom32";
    custom.count = 3;
    custom.dataType = 1;
    custom.stateType = StepStatesData::CustomValues;
    custom.order = 0;
    // One text and one font per state instead of one per language, which shortens each face in the
    // record.
    custom.sameText = true;
    // Three seconds are more than the panels before V107 can hold, so this case covers the clamped
    // press time.
    custom.pressTime = 30;
    custom.relogin = false;
    custom.onPress = false;
    // 70000 exceeds 65535 and needs a 32-bit register, which makes a value cut to one word
    // visible.
    custom.values = QStringList{"10", "70000", "20"};
    StepCase radio;
    radio.name = "singlebutton";
    radio.radio = true;
    radio.count = 3;
    radio.stateType = StepStatesData::StateNumber;
    // Right to left with three states. The touch areas at the end of StepGolden are written out
    // for exactly this layout, so a change here has to be made there too.
    radio.order = 1;
    radio.showBan = true;
    // a stored 16-bit BCD type (a project of another make): its register
    // takes the custom values in digits
    StepCase bcdRadio = radio;
    bcdRadio.name = "singlebutton_bcd16";
    bcdRadio.dataType = 4;
    bcdRadio.stateType = StepStatesData::CustomValues;
    bcdRadio.values = QStringList{"10", "25", "99"};
    // the same for a stepping button of twelve state numbers: 10 and 11 in
    // digits, round to 0
    StepCase bcdStep = step;
    bcdStep.name = "stepbutton_bcd16";
    bcdStep.count = 12;
    bcdStep.dataType = 4;
    bcdStep.stateType = StepStatesData::StateNumber;
    return {step, custom, radio, bcdRadio, bcdStep};
}

// Puts a case's settings and a set of fixed ones on either kind of button. The fixed values
// (colours, texts, bits 4.0 and 6.2, level mask 6, closing time 5) appear again as literals in
// StepGolden; the two must be changed together.
template<typename T>
void SetStepStates(T* b, const StepCase& c)
{
    // A new button already has three states, so this only adds: the four-state case appends one,
    // the twelve-state case nine. A case with fewer than three would keep three and not match its
    // golden bytes.
    while (b->StateCount() < c.count)
        b->AppendState(false, false, nullptr);
    for (int i = 0; i < c.count; ++i) {
        StateFace& face = b->faces[size_t(i)];
        SetStyles(face, QString("S%1").arg(i), QString("Z%1").arg(i));
        // State 0 alone has a picture, so one record covers both a face with a path and faces with
        // an empty one.
        face.picture.path = i == 0 ? LampPicture : QString();
        // State 1 gets a dense pattern, while StepGolden expects a plain brush of the same colour:
        // the pattern does not reach the panel record.
        b->textBgBrushes[size_t(i)] = QBrush(QColor(i, 30, 30), i == 1 ? Qt::Dense4Pattern : Qt::SolidPattern);
    }
    b->separatorBrush = QBrush(QColor(9, 8, 7));
    b->curBgBrush = QBrush(QColor(250, 250, 0));
    b->curTextColor = QColor(0, 0, 250);
    b->dataType = c.dataType;
    b->stateType = c.stateType;
    if (!c.values.isEmpty())
        b->stateValues = c.values;
    b->stateOrder = c.order;
    b->marking.sameText = c.sameText;
    b->writeAddr.addrText = "100";
    b->minPressTime = c.pressTime;
    b->needConfirm = true;
    b->autoCloseTime = 5;
    b->triggerOnPress = c.onPress;
    b->conditions.touchGradeCtrl = {true, 0x06};
    b->conditions.showBanSign = c.showBan;
    b->conditions.reloginOnLowLevel = c.relogin;
    b->conditions.informBit.enable = true;
    b->conditions.informBit.address.regName = "HW_Bit";
    b->conditions.informBit.address.addrText = "4.0";
    // Set for all targets. The golden bytes contain the flashing block from V107 on, so for older
    // targets this also checks that it is left out.
    b->flashing.mode = StepStatesData::CurrentFlashing;
    b->flashing.bitUsed = true;
    b->flashing.bit.regName = "HW_Bit";
    b->flashing.bit.addrText = "6.2";
}

// Places the button in the scene, which owns it from addItem on; the caller must not delete the
// returned pointer. The rectangles are centred on the item's origin, so the record's frame is the
// position plus the rectangle's corner.
QGraphicsItem* PanelStepButton(QGraphicsScene* scene, const StepCase& c)
{
    if (c.radio) {
        auto* b = new SingleButton(QRectF(-150, -30, 300, 60));
        scene->addItem(b);
        // Frame corner: 200 - 150 = 50 and 100 - 30 = 70, the QRect(50, 70, 300, 60) of the golden
        // record.
        b->setPos(200, 100);
        SetStepStates(b, c);
        return b;
    }
    auto* b = new StepButton(QRectF(-60, -20, 120, 40));
    scene->addItem(b);
    // The fractions test the rounding of the frame: 100.5 - 60 = 40.5 becomes 41, 60.25 - 20 =
    // 40.25 becomes 40.
    b->setPos(100.5, 60.25);
    SetStepStates(b, c);
    return b;
}

// The values of the four or three states of a case.
QList<quint32> CaseValues(const StepCase& c)
{
    QList<quint32> values;
    // Powers of two give 1, 2, 4, 8 for four states. Custom texts go through toUInt(), which
    // yields 0 for a text that is no number; the case must supply one for each state, as at() does
    // not check for a short list.
    for (int i = 0; i < c.count; ++i)
        values << (c.stateType == StepStatesData::PowerOfTwo ? quint32(1) << i
                   : c.stateType == StepStatesData::CustomValues ? c.values.at(i).toUInt()
                                                                  : quint32(i));
    return values;
}

// The data types of two registers; the others are one word on the panel.
bool Wide(const StepCase& c)
{
    return c.dataType == 1 || c.dataType == 3 || c.dataType == 5 || c.dataType == 6;
}

// The value table: a 32-bit count, then the values in the width of the register, four bytes or
// two. BCD cases are written as plain numbers too, 25 as 25 and not 0x25; the digits are announced
// by the number base of the write register.
void CustomValues(QDataStream& s, const StepCase& c)
{
    s << quint32(c.count);
    for (quint32 v : CaseValues(c)) {
        if (Wide(c))
            s << v;
        else
            s << quint16(v);
    }
}

// Builds the expected record from the case alone, without asking the button, so it stays
// independent of the code under test. It has two halves: the drawing with its faces, then the key
// with its register, limits and, for radio buttons, touch areas.
QByteArray StepGolden(const QString& target, const StepCase& c)
{
    // Panels before V105 do not have these buttons, and the object must leave no bytes at all, not
    // even a frame.
    if (!AtLeast(target, "V105"))
        return QByteArray();
    // Three places depend on this: the unit of the press time, the flashing block and the
    // act-on-press flag.
    const bool v107 = AtLeast(target, "V107");
    const bool wide = Wide(c);
    // This class tells only the width. The write register has a finer one below: 16-bit signed,
    // type 2, is 0 here and 1 there.
    const int valueClass = wide ? 2 : 0;
    // The write register's own attribute: value class and number base of
    // the data type (BCD types in BCD).
    const int classes[] = {0, 2, 1, 3, 0, 2, 4};
    // BCD shares the class of the unsigned type of its width (type 4 gives 0, type 5 gives 2); the
    // base on the next line tells them apart.
    const int tripleClass = c.dataType < 7 ? classes[c.dataType] : 0;
    const int base = c.dataType == 4 || c.dataType == 5 ? 4 : 2;
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(1) << (c.radio ? QRect(50, 70, 300, 60) : QRect(41, 40, 120, 40));
        // From V107 on the stored tenths of a second are written as they are. Before that the byte
        // holds hundredths: 2 becomes 20, while 30 would be 300 and is held at 255.
        s << qint8(v107 ? c.pressTime : qMin(c.pressTime * 10, 255)) << qint8(0) << true << qint8(5);
        s << qint8(0);                                                          // display: none
        // Two flags in one byte, 1 for the ban sign and 16 for the login offer: the plain button
        // gives 16, the radio button 17, the custom case 0. The level mask follows.
        s << qint8(1) << qint8((c.showBan ? 1 : 0) + (c.relogin ? 16 : 0)) << qint8(0x06);   // touch: levels
        s << qint8(1);                                                          // notification bit
        BitTriple(s, 4, 0);
        s << true;
        s << qint8(17) << qint8(valueClass);
        WordTriple(s, tripleClass, base, 100);
        // The order is split into 16 for stacked cells and 1 for the reversed direction: order 3
        // becomes 17, order 1 stays 1.
        s << qint8(c.count) << qint8(c.stateType) << qint8((c.order >= 2 ? 16 : 0) + (c.order % 2))
          << QBrush(QColor(250, 250, 0)) << QColor(0, 0, 250);
        if (v107) {
            s << qint8(2) << true;
            BitTriple(s, 6, 2);
        }
        for (int i = 0; i < c.count; ++i) {
            // Fonts and texts must agree in number: one of each when all languages share a text,
            // otherwise one for each of the two languages.
            const QList<QFont> fonts = c.sameText ? QList<QFont>{PanelFont("Arial", 20, 0)} : TwoFonts();
            const QStringList texts = c.sameText ? QStringList{QString("S%1").arg(i)}
                                                 : QStringList{QString("S%1").arg(i), QString("Z%1").arg(i)};
            FaceBlock(s, {true, i == 0 ? LampPanelPath : QString(), QColor(9, 8, 7), QBrush(QColor(i, 30, 30)),
                          Qt::black, 0x84, qint8(c.sameText ? 0 : 16), fonts, texts});
        }
        // The first of two copies of the value table. This one belongs to the drawing, the one
        // near the end to the key, and both must hold the same values.
        if (c.stateType == StepStatesData::CustomValues)
            CustomValues(s, c);
        // The 4 is a new radio button's default spacing; a stepping button's cells touch each
        // other.
        s << qint8(c.radio ? 4 : 0);                                            // cell spacing
        s << qint8(c.radio ? 42 : 37) << qint8(valueClass);
        WordTriple(s, tripleClass, base, 100);
        // Older panels have no field for this, so a case acting on release gives the same bytes
        // there as one acting on press.
        if (v107)
            s << c.onPress;
        s << qint8(c.stateType) << qint8(c.count);
        // The three numbers take the width of the register, so a wrong width shifts the rest of
        // the record. The last one is the highest state index, 11 for twelve states.
        if (wide)
            s << qint32(1) << qint32(0) << qint32(c.count - 1);
        else
            s << qint16(1) << qint16(0) << qint16(c.count - 1);
        if (c.stateType == StepStatesData::CustomValues)
            CustomValues(s, c);
        // Spacing 4 makes each gap 4 percent of 300, 12 pixels. Two gaps leave 276, or 92 for each
        // of three cells, which start at 0, 104 and 208. A touch area is one pixel smaller each
        // way, 91 x 59, and is measured from the button's own corner.
        if (c.radio) {
            // right to left: state 0 is the rightmost cell
            s << QRectF(208, 0, 91, 59) << QRectF(104, 0, 91, 59) << QRectF(0, 0, 91, 59);
        }
    });
}

// The sliders of the panel records, one per value type.
struct SliderCase
{
    QString name;
    quint8 dataType = 0;
    QString min = "0";
    QString max = "65535";
    // Selects one of four scale positions, 0 to 3: 0 is a horizontal slider with the marks above
    // it, 2 a vertical one.
    quint8 scalePos = 0;
    bool direction = true;
    quint8 frac = 0;
    // The undivided largest mark; frac moves its decimal point, so 1000 with two digits is shown
    // as 10.00.
    float markMax = 100;
    // Number base of the write register as in StepGolden: 4 for BCD, otherwise 2.
    int base = 2;
};

// The first case (16-bit unsigned) and the last (float) are also taken by position in tests
// further down, so new cases go between them.
QList<SliderCase> SliderCases()
{
    SliderCase u16;
    u16.name = "slider_u16";
    SliderCase bcd;
    bcd.name = "slider_bcd16";
    bcd.dataType = 4;
    bcd.max = "9999";
    bcd.base = 4;
    SliderCase s16;
    s16.name = "slider_s16";
    s16.dataType = 2;
    s16.min = "-32768";
    s16.max = "32767";
    s16.scalePos = 1;
    SliderCase u32;
    u32.name = "slider_u32";
    u32.dataType = 1;
    // Both limits lie above the signed 32-bit range and differ by one. A detour through a signed
    // number or a float would spoil them, as a float rounds both to 4294967296.
    u32.min = "4294967294";
    u32.max = "4294967295";
    u32.scalePos = 3;
    SliderCase s32;
    s32.name = "slider_s32";
    s32.dataType = 3;
    s32.min = "-2147483647";
    s32.max = "2147483647";
    s32.direction = false;
    SliderCase real;
    real.name = "slider_float";
    real.dataType = 6;
    // Both limits are exact in binary, so their way through float to double changes nothing.
    real.min = "-12.5";
    real.max = "50.25";
    real.scalePos = 2;
    real.direction = false;
    real.frac = 2;
    real.markMax = 1000;
    return {u16, bcd, s16, u32, s32, real};
}

// The scene owns the slider. Its frame starts at 300 - 100 = 200 and 200.5 - 50 = 150.5, which is
// rounded to 151 in SliderGolden.
SliderSwitch* PanelSlider(QGraphicsScene* scene, const SliderCase& c)
{
    auto* s = new SliderSwitch(QRectF(-100, -50, 200, 100));
    scene->addItem(s);
    s->setPos(300, 200.5);
    s->slideDataType = c.dataType;
    s->rangeMinValue = c.min;
    s->rangeMaxValue = c.max;
    s->scalePos = c.scalePos;
    s->scaleDirection = c.direction;
    s->scaleMarkFracDigits = c.frac;
    s->scaleMarkMaxValue = c.markMax;
    s->writeAddr.addrText = "100";
    // A single case carries a touch level, so the goldens cover the record both with and without
    // that block. The ban sign is not set here; the expected flags 17 (1 + 16) rely on a new
    // slider showing it.
    if (c.dataType == 1) {
        // a touch level that shows the ban sign and offers the login
        s->conditions.touchGradeCtrl = {true, 0x81};
        s->conditions.reloginOnLowLevel = true;
    }
    return s;
}

// Writes a range limit in the type's own width: two bytes for the 16-bit types, four for the
// 32-bit ones, eight for a float, which is sent as a double.
void RangeValue(QDataStream& s, quint8 dataType, const QString& text)
{
    switch (dataType) {
    case 1:
        s << quint32(text.toUInt());
        break;
    case 2:
        s << qint16(text.toShort());
        break;
    case 3:
        s << qint32(text.toInt());
        break;
    case 4:
        // BCD digits sit in four bits each, so 9999 becomes 0x9999. Only the two limits of the one
        // BCD case are covered; another text would need a conversion here.
        s << quint16(text == "9999" ? 0x9999 : 0);
        break;
    case 6:
        s << double(text.toFloat());
        break;
    default:
        s << quint16(text.toUShort());
        break;
    }
}

// Takes no target version, because the slider's record is the same for all of them, V102 included.
// Colours, font and divisions that PanelSlider does not set are a new slider's defaults, so
// changing a default changes these bytes.
QByteArray SliderGolden(const SliderCase& c)
{
    static const int valueTypes[7] = {0, 2, 1, 3, 0, 2, 4};
    const int valueType = valueTypes[c.dataType];
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(6) << QRect(200, 151, 200, 100);
        QFont font("Times New Roman");
        font.setPixelSize(12);
        // The record holds the mark as shown, already divided: 1000 with two fraction digits is
        // written as 10.
        double max = c.markMax;
        for (int i = 0; i < c.frac; ++i)
            max /= 10;
        s << true << true << qint8(c.scalePos) << qint8(5) << qint8(5) << QColor(255, 0, 0) << 0.0 << max
          << c.direction << font << qint8(c.frac);
        s << QColor(0, 255, 255) << QColor(255, 255, 255) << QColor(255, 0, 0) << QColor(255, 0, 0);
        s << qint8(valueType);
        WordTriple(s, valueType, c.base, 100);
        RangeValue(s, c.dataType, c.min);
        RangeValue(s, c.dataType, c.max);
        s << qint8(0);
        // With a level: the block's presence, the flags 1 + 16 and the level mask. Without one, a
        // single 0 stands in its place.
        if (c.dataType == 1)
            s << qint8(1) << qint8(17) << qint8(0x81);
        else
            s << qint8(0);
        s << qint8(0);
    });
}

// Counts exact matches, so blended edge pixels do not count. bottom() and right() of a QRect are
// its last row and column, hence the <=. The area must lie inside the image.
int CountColour(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

} // namespace

// Qt Test calls the private slots: initTestCase and cleanupTestCase once for the whole run, init
// and cleanup around each test and each of its data rows. Every row thus starts with a freshly
// opened project, and items put into its frame do not reach the next row.
class TestStepButtons : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

    // Properties other than a new object's, in every record block.
    static void VaryProperties(QGraphicsItem* object)
    {
        // Works on the part both button kinds share, so a property added there needs one line
        // here. A property left at its default would pass the round trip even if it were never
        // saved.
        auto vary = [](StepStatesData& d) {
            // Must come first: it makes the fourth state that index 3 of the brushes and the four
            // custom values below refer to.
            d.AppendState(false, false, nullptr);
            d.curState = 2;
            d.stateOrder = 2;
            d.separatorBrush = QBrush(QColor(1, 2, 3));
            // The project record has to keep the pattern, unlike the panel record.
            d.textBgBrushes[3] = QBrush(QColor(4, 5, 6), Qt::CrossPattern);
            d.stateFaceAllSame = true;
            d.dataType = 1;
            d.writeAddr.addrText = "77";
            d.reservedFlag = false;
            d.stateType = StepStatesData::CustomValues;
            d.stateValues = QStringList{"7", "8", "9", "10"};
            d.marking.sameText = true;
            d.stateTextPropAllSame = true;
            d.marking.useTextLib = true;
            d.marking.textLibIndex = 3;
            d.marking.textLibName = "Texts";
            SetStyles(d.faces[1], "one", "eins");
            d.needConfirm = true;
            d.autoCloseTime = 30;
            d.conditions.touchGradeCtrl = {true, 3};
            d.minPressTime = 9;
            d.flashing.mode = StepStatesData::WholeFlashing;
            d.triggerOnPress = false;
        };
        // The object may be any of the three types; a cast that does not fit gives null and its
        // block is skipped.
        if (auto* step = dynamic_cast<StepButton*>(object))
            vary(*step);
        if (auto* radio = dynamic_cast<SingleButton*>(object)) {
            vary(*radio);
            radio->buttonSpace = 9;
        }
        if (auto* slider = dynamic_cast<SliderSwitch*>(object)) {
            slider->SetBrushColor(QColor(9, 9, 9));
            slider->slideDataType = 6;
            slider->rangeMinValue = "-1.5";
            slider->scalePos = 3;
            slider->scaleDirection = false;
            slider->numMinorScale = 2;
            slider->showScaleMark = false;
            // Exact in binary, so it comes back equal whether it is stored as float or double.
            slider->scaleMarkMinValue = -7.25f;
            slider->scaleMarkFracDigits = 2;
            slider->conditions.informBit.enable = true;
        }
    }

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
        QTest::addColumn<QStringList>("roles");
        // The roles are compared in order, so these lists also fix the sequence in which the walk
        // visits the addresses. The buttons have the slider's five and the flashing bit last.
        QTest::newRow("slider") << 65583 << "Slider" << "Slider" << "滑块"
                                << QStringList{"-写入地址", "-扩展-控制位", "-扩展-通知位", "-扩展-通知寄存器",
                                               "-显示-控制位"};
        const QStringList stepRoles{"-写入地址",         "-扩展-控制位", "-扩展-通知位", "-扩展-通知寄存器",
                                    "-显示-控制位", "-闪烁-位控制闪烁"};
        QTest::newRow("stepping button") << 65598 << "StepBtn" << "Stepping Button" << "步进按钮" << stepRoles;
        QTest::newRow("radio button") << 65599 << "SingleBtn" << "Radio Button" << "单选按钮" << stepRoles;
    }

    void registration()
    {
        QFETCH(int, type);
        QFETCH(QString, abbreviation);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QFETCH(QStringList, roles);
        const ObjectType* t = ObjectTypeRegistry::Find(type);
        // Checked before use: a type missing from the registry would otherwise crash the test
        // instead of failing it.
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->addressRoles);
        QCOMPARE(ObjectTypeRegistry::Abbreviation(type), abbreviation);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QCOMPARE(item->type(), type);
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        QCOMPARE(shape->DisplayName(), chinese);
        // The Chinese name was checked just before. The next row begins by expecting Chinese
        // again, so the language must be back by then.
        g_CurLang = "English";
        QCOMPARE(shape->DisplayName(), english);
        // The used flag is ignored here, so addresses that are switched off on a new object are
        // listed as well.
        QStringList seen;
        t->addressRoles(item.data(), AddressWalk::Search,
                        [&](bool, StcAddr*, const QString& role, int, const AddressUses&) { seen << role; });
        QCOMPARE(seen, roles);
    }

    // The written register is polled and written; the flashing bit reaches
    // the collection from V107 on, while its state flashes by its bit.
    void addressWalks_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("flashing");
        QTest::newRow("V109") << 109 << true;
        QTest::newRow("V106") << 106 << false;
    }

    // A collection walk visits addresses together with a flag telling whether they are in use, and
    // only the used ones are gathered. Uses of the write address are kept separately, because one
    // address is expected to have two.
    void addressWalks()
    {
        QFETCH(int, target);
        QFETCH(bool, flashing);
        QScopedPointer<StepButton> button(new StepButton(QRectF(0, 0, 10, 10)));
        // Both the mode and the bit are set, so that for V106 only the target version can keep the
        // flashing bit out.
        button->flashing.mode = StepStatesData::WholeFlashing;
        button->flashing.bitUsed = true;
        QStringList seen;
        QList<AddressUse> writeUses;
        ObjectTypeRegistry::Find(StepButton::Type)
            ->addressRoles(button.data(), AddressWalk(AddressWalk::Collection, target),
                           [&](bool used, StcAddr*, const QString& role, int, const AddressUses& uses) {
                               if (used)
                                   seen << role;
                               if (role == "-写入地址")
                                   writeUses = uses.uses;
                           });
        QCOMPARE(seen.contains("-闪烁-位控制闪烁"), flashing);
        QCOMPARE(writeUses.size(), 2);
        // The order counts: the read that polls the current state comes before the write.
        QCOMPARE(writeUses.at(0).access, quint8(AddressUse::Read));
        QCOMPARE(writeUses.at(1).access, quint8(AddressUse::Write));
    }

    // ---- Project records ----

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("slider") << 65583;
        QTest::newRow("stepping button") << 65598;
        QTest::newRow("radio button") << 65599;
    }

    void roundTrip()
    {
        QFETCH(int, type);
        // An off-centre position with exact fractions keeps the item's position and its rectangle
        // apart, so a mix-up of the two shows.
        QScopedPointer<QGraphicsItem> source(ObjectTypeRegistry::Create(type, QRectF(-20, -10, 40, 20)));
        source->setPos(123.25, 45.5);
        VaryProperties(source.data());
        CompareRoundTrip(source.data());
    }

    void newButtonsHaveTheirDefaults()
    {
        QScopedPointer<StepButton> b(new StepButton(QRectF(0, 0, 90, 30)));
        QCOMPARE(b->StateCount(), 3);
        QVERIFY(b->TablesHold());
        // The first language gets the state's number as text, the others a placeholder counted
        // from 1, so index 5 is "lang6".
        QCOMPARE(b->faces[1].texts[0], QString("1"));
        QCOMPARE(b->faces[2].texts[5], QString("lang6"));
        QCOMPARE(b->stateValues, (QStringList{"0", "1", "2"}));
        QCOMPARE(b->textBgBrushes[2].color(), QColor(224, 224, 224));
        QCOMPARE(b->imgList.svgFlags, (QList<bool>{true, true, true}));
        QCOMPARE(Utility::GetAddrText(b->writeAddr), QString("HW0"));
        QScopedPointer<SingleButton> r(new SingleButton(QRectF(0, 0, 90, 30)));
        QCOMPARE(r->buttonSpace, quint8(4));
        QScopedPointer<SliderSwitch> s(new SliderSwitch(QRectF(0, 0, 90, 30)));
        QCOMPARE(s->GetProperties().brush.color(), QColor(0, 255, 255));
        QCOMPARE(s->rangeMaxValue, QString("65535"));
    }

    // Every gate: a record of that version, built field by field, is read to
    // its end and takes its fields or the defaults.
    void olderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("v107");
        QTest::addColumn<bool>("v108");
        QTest::addColumn<bool>("radio");
        for (bool radio : {false, true}) {
            const char* kind = radio ? "radio" : "stepping";
            QTest::newRow(qPrintable(QString("%1 V106").arg(kind))) << "V106" << false << false << radio;
            QTest::newRow(qPrintable(QString("%1 V107").arg(kind))) << "V107" << true << false << radio;
            QTest::newRow(qPrintable(QString("%1 V108").arg(kind))) << "V108" << true << true << radio;
        }
    }

    void olderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, v107);
        QFETCH(bool, v108);
        QFETCH(bool, radio);
        ScopedVersionTable table(StepbuttonsOrdinals, version);
        StepRecordCase c;
        // The same two flags build the record and choose the expectations, while the version name
        // steers the loading. The test holds only if the gates in the code agree with all three.
        c.form = {v107, v108};
        c.radio = radio;
        // Starting values that fail the checks below if the load never sets them.
        int result = -1;
        bool atEnd = false;
        QScopedPointer<QGraphicsItem> item;
        StepStatesData* d = nullptr;
        QString name;
        if (radio) {
            auto* b = Load<SingleButton>(StepRecord(c), &result, &atEnd);
            // Ownership is taken before the first QCOMPARE, which leaves the function when it
            // fails and would otherwise leak the button.
            item.reset(b);
            d = b;
            QCOMPARE(b->buttonSpace, quint8(7));
            // The default name is the type's abbreviation and the number in four digits, 12 giving
            // 0012.
            name = "SingleBtn0012";
        } else {
            auto* b = Load<StepButton>(StepRecord(c), &result, &atEnd);
            item.reset(b);
            d = b;
            name = "StepBtn0012";
        }
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(d->StateCount(), 4);
        QVERIFY(d->TablesHold());
        QCOMPARE(d->curState, quint8(1));
        QCOMPARE(d->stateOrder, quint8(3));
        QCOMPARE(d->textBgBrushes[3].color(), QColor(3, 4, 4));
        QCOMPARE(d->writeAddr.addrText, QString("100"));
        QVERIFY(!d->reservedFlag);
        QCOMPARE(d->stateValues, (QStringList{"10", "70000", "20", "x"}));
        // The record stored 2 as the shown language; it is read past, and the button starts in the
        // first one.
        QCOMPARE(d->marking.displayLang, quint8(0));
        QVERIFY(d->marking.sameText && d->stateTextPropAllSame && d->marking.useTextLib);
        QCOMPARE(d->marking.textLibName, QString("Lib"));
        QCOMPARE(d->faces[1].texts[0], QString("t6"));
        QCOMPARE(d->faces[3].texts[5], QString("t23"));
        QCOMPARE(d->faces[2].picture.path, QString(":/p2.svg"));
        QVERIFY(d->needConfirm);
        QCOMPARE(d->autoCloseTime, quint8(5));
        QVERIFY(d->conditions.touchBitCtrl.enable && d->conditions.reloginOnLowLevel);
        QCOMPARE(d->conditions.informBit.address.addrText, QString("4.0"));
        QCOMPARE(d->minPressTime, quint8(6));
        QCOMPARE(d->conditions.showBitCtrl.address.addrText, QString("1.0"));
        // before V107: no flashing, acting on press
        QCOMPARE(d->flashing.mode, quint8(v107 ? 2 : 0));
        QCOMPARE(d->flashing.bit.addrText, v107 ? QString("6.2") : QString());
        // The record's flag is false, so true can only be the default for a record without the
        // field.
        QCOMPARE(d->triggerOnPress, !v107);
        // before V108: the list rebuilt from the state pictures, named after the object
        QCOMPARE(d->imgList.objectName, v108 ? QString("Named") : name);
        const QStringList stored{":/b0.svg", ":/b1.svg", ":/b2.svg", ":/b3.svg"};
        const QStringList rebuilt{":/p0.svg", ":/p1.svg", ":/p2.svg", ":/p3.svg"};
        QCOMPARE(d->imgList.paths, v108 ? stored : rebuilt);
    }

    // Records no editor writes are refused with 7: a wrong end marker, a
    // state count outside 2..32, a shown state beyond the states, a slider
    // scale without divisions.
    void damagedRecordsAreRefused_data()
    {
        // The lambda changes count, shown state or end marker and leaves the rest valid, so that
        // each refusal has one cause. The one-state row sets the shown state to 0 for that reason,
        // since the default 1 would be wrong as well.
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("type");
        auto step = [](int count, qint8 curState, qint16 end) {
            StepRecordCase c;
            c.count = count;
            c.curState = curState;
            c.end = end;
            return StepRecord(c);
        };
        QTest::newRow("wrong end marker") << step(4, 1, 0x55AA) << 65598;
        QTest::newRow("no states") << step(0, 0, -21931) << 65598;
        QTest::newRow("one state") << step(1, 0, -21931) << 65598;
        // One above the limit of 32.
        QTest::newRow("33 states") << step(33, 0, -21931) << 65598;
        // Three states are numbered 0 to 2, so 3 is the first index out of range.
        QTest::newRow("shown state beyond the states") << step(3, 3, -21931) << 65598;
        QTest::newRow("slider without minor divisions") << SliderRecord(0) << 65583;
        QTest::newRow("slider end marker") << SliderRecord(4, 0x55AA) << 65583;
    }

    void damagedRecordsAreRefused()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, type);
        ScopedVersionTable table(StepbuttonsOrdinals, "V110");
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QDataStream s(record);
        // Has to come before the first read: it sets the stream to the fixed format in which the
        // records are written.
        PanelFormat::Pin(s);
        QCOMPARE(dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data())->LoadFromStream(s, ReadingContext()), 7);
    }

    void aSliderRecordIsReadToItsEnd()
    {
        // The oldest version in the table. The slider's record has no gated fields, so even there
        // it must be read in full.
        ScopedVersionTable table(StepbuttonsOrdinals, "V103T01");
        int result = -1;
        bool atEnd = false;
        QScopedPointer<SliderSwitch> s(Load<SliderSwitch>(SliderRecord(), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(s->GetProperties().brush.color(), QColor(1, 2, 3));
        QCOMPARE(s->slideBgBrush.color(), QColor(7, 8, 9));
        QCOMPARE(s->slideDataType, quint8(1));
        QCOMPARE(s->scalePos, quint8(3));
        QCOMPARE(s->rangeMaxValue, QString("4294967295"));
        QCOMPARE(s->numMajorScale, quint8(6));
        QVERIFY(!s->showScale && s->showScaleMark);
        QCOMPARE(s->scaleMarkMaxValue, 500.0f);
        QCOMPARE(s->scaleMarkFracDigits, quint8(1));
        // The stored 500 with one fraction digit.
        QCOMPARE(s->ScaleMarkMaxShown(), 50.0);
        QVERIFY(s->conditions.showBanSign && s->conditions.touchGradeCtrl.enable);
        QCOMPARE(s->conditions.informWord.value, QString("-9"));
        QCOMPARE(s->conditions.showGradeCtrl.userLevel, quint8(2));
    }

    // A missing font is reported per state and language, naming the button
    // by its warning prefix.
    void lostFontsAreReported()
    {
        ScopedVersionTable table(StepbuttonsOrdinals, "V110");
        int result = -1;
        bool atEnd = false;
        // Empties the message list, so that exactly the one message of this load is compared.
        Utility::ClearMessages();
        QScopedPointer<StepButton> step(Load<StepButton>(StepRecord(StepRecordCase()), &result, &atEnd));
        // The message uses the prefix SBtn, not the StepBtn of the object's name, and the radio
        // button below is reported under the same prefix.
        QCOMPARE(OutputTexts(), QStringList{"编号为SBtn0012 的步进按钮的状态2在语言3下丢失字体Lost Font，下载后触摸屏"
                                            "可能无法显示字体,请重新设置该控件的字体!"});
        g_CurLang = "English";
        Utility::ClearMessages();
        StepRecordCase radio;
        radio.radio = true;
        QScopedPointer<SingleButton> single(Load<SingleButton>(StepRecord(radio), &result, &atEnd));
        QCOMPARE(OutputTexts(),
                 QStringList{"The state 2 of the radio button with the number SBtn0012 loses the font Lost Font in "
                             "the language 3.The touch screen may not be able to display the font after "
                             "downloading, please reset the font of the control!"});
    }

    // ---- Geometry ----

    void cells_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QList<QRectF>>("cells");
        QTest::addColumn<QList<QRectF>>("touch");
        QTest::newRow("radio 300 x 60") << QRectF(0, 0, 300, 60) << 0 << 4
                                        << QList<QRectF>{{0, 0, 92, 60}, {104, 0, 92, 60}, {208, 0, 92, 60}}
                                        << QList<QRectF>{{0, 0, 91, 59}, {104, 0, 91, 59}, {208, 0, 91, 59}};
        QTest::newRow("right to left: state 0 rightmost")
            << QRectF(0, 0, 300, 60) << 1 << 4 << QList<QRectF>{{208, 0, 92, 60}, {104, 0, 92, 60}, {0, 0, 92, 60}}
            << QList<QRectF>{{208, 0, 91, 59}, {104, 0, 91, 59}, {0, 0, 91, 59}};
        // The rectangle starts at (-150, -30): the cells keep those coordinates, while touch areas
        // count from (0, 0).
        QTest::newRow("no spacing: the stepping layout")
            << QRectF(-150, -30, 300, 60) << 0 << 0
            << QList<QRectF>{{-150, -30, 100, 60}, {-50, -30, 100, 60}, {50, -30, 100, 60}}
            << QList<QRectF>{{0, 0, 99, 59}, {100, 0, 99, 59}, {200, 0, 99, 59}};
        // Ten percent of 300 is 30 per gap; the two gaps take 60 and leave 240, 80 for each cell.
        QTest::newRow("spacing 10: the gaps take a fifth")
            << QRectF(0, 0, 300, 60) << 0 << 10 << QList<QRectF>{{0, 0, 80, 60}, {110, 0, 80, 60}, {220, 0, 80, 60}}
            << QList<QRectF>{{0, 0, 79, 59}, {110, 0, 79, 59}, {220, 0, 79, 59}};
        // Stacked cells take their gaps from the height by the same rule, and state 0 is at the
        // bottom, at y = 208.
        QTest::newRow("bottom to top") << QRectF(0, 0, 60, 300) << 3 << 4
                                       << QList<QRectF>{{0, 208, 60, 92}, {0, 104, 60, 92}, {0, 0, 60, 92}}
                                       << QList<QRectF>{{0, 208, 59, 91}, {0, 104, 59, 91}, {0, 0, 59, 91}};
    }

    void cells()
    {
        QFETCH(QRectF, rect);
        QFETCH(int, order);
        QFETCH(int, spacing);
        QFETCH(QList<QRectF>, cells);
        QFETCH(QList<QRectF>, touch);
        QCOMPARE(StepCells::Cells(rect, 3, order, spacing), cells);
        QCOMPARE(StepCells::TouchAreas(rect.width(), rect.height(), 3, order, spacing), touch);
    }

    void sliderGeometry()
    {
        using namespace SliderGeometry;
        const QRectF r(0, 0, 200, 100);
        // In position 0 the scale has the upper half and the slider the lower; the rail at y = 75
        // and the knob from 60 to 90 are centred in it.
        QCOMPARE(Background(r, 0), QRectF(0, 50, 200, 50));
        QCOMPARE(Rail(r, 0), QLineF(8, 75, 190, 75));
        QCOMPARE(Rail(r, 1), QLineF(10, 25, 190, 25));
        QCOMPARE(Knob(r, 0, true), QRectF(8, 60, 17.5, 30));
        QCOMPARE(Knob(r, 0, false).topLeft(), QPointF(183, 60));
        const QList<Tick> ticks = Ticks(r, 0, 5, 5, true, 0, 100);
        // Five major divisions of five minor ones make 25 steps and so 26 ticks. From 11.5 to
        // 186.5 they are (186.5 - 11.5) / 25 = 7 apart, which puts the second at 18.5.
        QCOMPARE(ticks.size(), 26);
        QCOMPARE(ticks.first().at, 11.5);
        QCOMPARE(ticks.at(1).at, 18.5);
        QCOMPARE(ticks.last().at, 186.5);
        // The lines drop the half pixel that the tick's position keeps, 11.5 becoming 11. Major
        // ticks are 15 long, minor ones 8.
        QCOMPARE(ticks.first().line, QLine(11, 50, 11, 35));
        QCOMPARE(ticks.at(1).line, QLine(18, 50, 18, 42));
        QCOMPARE(ticks.last().line, QLine(186, 50, 186, 35));
        QStringList marks;
        for (const Tick& tick : ticks) {
            if (tick.major)
                marks << MarkText(tick.mark, 0);
        }
        QCOMPARE(marks, (QStringList{"0", "20", "40", "60", "80", "100"}));
        QCOMPARE(Ticks(r, 0, 5, 5, false, 0, 100).first().mark, 100.0);
        // a vertical scale growing upwards has its maximum at the top
        const QList<Tick> vertical = Ticks(QRectF(0, 0, 100, 200), 2, 5, 5, true, 0, 100);
        QCOMPARE(vertical.first().mark, 100.0);
        QCOMPARE(vertical.last().mark, 0.0);
        QCOMPARE(vertical.first().line.x2(), 35);
        // a mark wider than the room at the edge is narrowed around its tick
        QCOMPARE(MarkBox(r, 0, 11.5, 40), QRectF(0, 0, 23, 35));
        QCOMPARE(MarkBox(r, 0, 100, 40), QRectF(80, 0, 40, 35));
        // There is no scale position 5; such a value gives no ticks instead of a wrong drawing.
        QVERIFY(Ticks(r, 5, 5, 5, true, 0, 100).isEmpty());
        QCOMPARE(ShownMark(1000, 2), 10.0);
    }

    // The editor drawing: the current state's cell white, the others grey,
    // in the layout's order.
    void steppingButtonCells_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("whiteCell");
        QTest::newRow("left to right") << 0 << 0;
        QTest::newRow("right to left") << 1 << 2;
    }

    void steppingButtonCells()
    {
        QFETCH(int, order);
        QFETCH(int, whiteCell);
        QScopedPointer<StepButton> b(new StepButton(QRectF(-60, -30, 120, 60)));
        b->stateOrder = quint8(order);
        // The image starts at the item's top left corner, so the cells lie at x = 0, 40 and 80,
        // although the item's rectangle starts at -60.
        const QImage image = PaintedOnBlue(b.data());
        for (int cell = 0; cell < 3; ++cell) {
            // the lower half of each 40 px cell, away from its text and the label
            const QRect area(cell * 40 + 5, 45, 30, 10);
            const QRgb fill = cell == whiteCell ? qRgb(255, 255, 255) : qRgb(224, 224, 224);
            // Every pixel of the area must have the fill colour, so the area keeps 5 pixels clear
            // of the cell's sides.
            QCOMPARE(CountColour(image, area, fill), area.width() * area.height());
        }
        QVERIFY(RedPixels(image, QRect(0, 0, 20, 10)) > 0);   // the address label
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        // V102 is the target without buttons, V105 and V106 have the older button record, V107 and
        // V109 the newer one.
        for (const char* target : {"V102", "V105", "V106", "V107", "V109"}) {
            for (const StepCase& c : StepCases())
                QTest::newRow(qPrintable(QString("%1 %2").arg(c.name, target))) << c.name << QString(target);
            for (const SliderCase& c : SliderCases())
                QTest::newRow(qPrintable(QString("%1 %2").arg(c.name, target))) << c.name << QString(target);
        }
    }

    // Golden bytes from the record tables, kept as fixture files for the
    // panel's reader tests (QN_UPDATE_FIXTURES=1 writes them anew); the
    // slider's record is the same for every version.
    void panelRecords()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        // The row carries only the name, and the case is looked up again here. As names are
        // unique, one of the two loops compiles one object.
        for (const StepCase& c : StepCases()) {
            if (c.name == name) {
                QGraphicsItem* item = PanelStepButton(m_Project.frame, c);
                const QByteArray written = Compile(item, target);
                // The V106 bytes equal those of V105, so they are compared directly and no second
                // fixture file is kept.
                if (target == "V106")
                    QCOMPARE(written, StepGolden(target, c));
                else
                    CompareGolden("stepbuttons/" + name + "_" + target + ".bin", StepGolden(target, c), written);
            }
        }
        for (const SliderCase& c : SliderCases()) {
            if (c.name == name) {
                SliderSwitch* slider = PanelSlider(m_Project.frame, c);
                const QByteArray written = Compile(slider, target);
                if (target == "V106")
                    QCOMPARE(written, SliderGolden(c));
                else
                    CompareGolden("stepbuttons/" + name + "_" + target + ".bin", SliderGolden(c), written);
            }
        }
    }

    // A stored type the dialog does not offer (a project of another make,
    // say) keeps its width: a 16-bit BCD register is read and written as
    // one word, where it was taken as two and the next register with it.
    void storedTypesKeepTheirWidth_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<quint8>("stateType");
        QTest::newRow("step, 16-bit BCD, custom values") << false << 4 << quint8(StepStatesData::CustomValues);
        QTest::newRow("step, 16-bit signed, powers of two") << false << 2 << quint8(StepStatesData::PowerOfTwo);
        QTest::newRow("radio, 16-bit BCD, state numbers") << true << 4 << quint8(StepStatesData::StateNumber);
        QTest::newRow("step, 32-bit BCD, custom values") << false << 5 << quint8(StepStatesData::CustomValues);
    }
    void storedTypesKeepTheirWidth()
    {
        QFETCH(bool, radio);
        QFETCH(int, dataType);
        QFETCH(quint8, stateType);
        // The radio case has three states, the stepping case four. Position 2 is the plain radio
        // button, whose type and state values are replaced below.
        StepCase c = StepCases().at(radio ? 2 : 0);
        c.dataType = quint8(dataType);
        c.stateType = stateType;
        // One value for each of the stepping button's four states, and none above 9999, the most a
        // 16-bit BCD register holds.
        if (stateType == StepStatesData::CustomValues)
            c.values = QStringList{"10", "9999", "20", "300"};
        QGraphicsItem* item = PanelStepButton(m_Project.frame, c);
        QCOMPARE(Compile(item, "V109"), StepGolden("V109", c));
    }

    // The record computes its marks and fonts itself: painting changes none
    // of its bytes.
    void aSliderWritesTheSameWhetherPaintedOrNot()
    {
        // The float case has fraction digits and a divided largest mark, so its record depends on
        // computed values that painting might also touch.
        SliderCase c = SliderCases().last();
        SliderSwitch* slider = PanelSlider(m_Project.frame, c);
        // Must be compiled before the painting, as this is the state that painting could change.
        const QByteArray before = Compile(slider, "V109");
        QImage image(200, 100, QImage::Format_RGB32);
        QPainter painter(&image);
        // The slider's rectangle starts at (-100, -50); the shift brings it fully into the image.
        // What is painted is not looked at.
        painter.translate(100, 50);
        slider->paint(&painter, nullptr, nullptr);
        painter.end();
        QCOMPARE(Compile(slider, "V109"), before);
        QCOMPARE(before, SliderGolden(c));
    }

    // What the old panels cannot take is said once, in the build's first
    // pass, naming the object; the values written instead are the clamped
    // press time and 0.
    void theFirstPassSaysWhatTheOldPanelsCannotTake()
    {
        // The 32-bit custom case, with its press time of 3 seconds; the third value is then
        // replaced by a text that is no number.
        StepCase c = StepCases().at(1);
        c.values = QStringList{"10", "70000", "x"};
        auto* step = static_cast<StepButton*>(PanelStepButton(m_Project.frame, c));
        step->stateValues = c.values;
        auto* slider = PanelSlider(m_Project.frame, SliderCases().first());
        // Above 65535, so it does not fit the slider's 16-bit unsigned type.
        slider->rangeMinValue = "70000";
        Utility::ClearMessages();
        // No bytes are written for V102, yet the warnings are due: this is the pass that reports
        // for all the old targets.
        QVERIFY(Compile(step, "V102").isEmpty());
        Compile(slider, "V102");
        const QStringList rows = OutputTexts();
        // Three rows for the button (no such control, press time, custom value) and one for the
        // slider. 70000 is no complaint, as the register has 32 bits.
        QCOMPARE(rows.size(), 4);
        QVERIFY(rows.at(0).startsWith("StepBtn0000：V105之前版本的触摸屏没有该控件"));
        QVERIFY(rows.at(1).startsWith("StepBtn0000：最小按压时间3秒超出"));
        QCOMPARE(rows.at(2), QString("StepBtn0000：状态2的自定义状态值“x”不是32位正整数，按0写入!"));
        QCOMPARE(rows.at(3), QString("Slider0000：最小值“70000”不是16位正整数，按0写入!"));
        Utility::ClearMessages();
        // The same button for V105 is again clamped and given a 0, but adds no message, because
        // the first pass has said it already.
        const QByteArray v105 = Compile(step, "V105");
        QVERIFY(OutputTexts().isEmpty());
        // The press time lies behind the start byte, the record type and the QRect, which is four
        // 32-bit numbers: offset 18. The stored 30 would be 300 and is held at 255.
        QCOMPARE(v105.mid(1 + 1 + 16, 1), QByteArray(1, char(255)));   // press time after the frame
        // The end of the first value table: 70000 intact, 0 for the "x", then the stepping
        // button's cell spacing of 0.
        QVERIFY(v105.contains(StreamBytes([](QDataStream& s) { s << quint32(70000) << quint32(0) << qint8(0); })));
    }
};

// Supplies main() with the application object that fonts and painting need. The moc file is
// included below it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestStepButtons)
#include "tst_stepbuttons.moc"
