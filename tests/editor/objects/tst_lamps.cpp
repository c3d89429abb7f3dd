// Bit lamps, multi-state lamps and multi-state buttons: their place in the
// object-type registry, project records (round trip and every older form),
// panel records per target version against golden bytes built from the
// record tables, the switch modes' button functions, many states for old
// panels and the per-state addresses of the address walks.
#include "CollectedUses.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "MultiLang.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "ScreenCompile.h"
#include "StreamBytes.h"
#include "ObjectRecordProject.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility.h"
#include "lamps/BitLight.h"
#include "lamps/MStateButton.h"
#include "lamps/MStateLight.h"

#include <QDir>
#include <QFile>
#include <QVariant>
#include <QtTest>

#include <functional>

namespace {

// ---- Project record fields, written from the stream tables ----

// Which gates a project record passes, by the version that wrote it.
struct LampForm
{
    bool textLib = true;   // from V103T03
    // Widens the shown state and the state count from one byte to two, and adds the button's
    // confirmation flag and timeout between its texts and its styles. A bit lamp's record has no
    // such field, so this gate changes nothing there.
    bool v105 = true;
    // Adds the blinking block after the display conditions, then a closing flag for whole
    // transparency; the button has its act-on-press flag just before that one. The readers are
    // expected to give blink mode 0 and false flags when the block is absent.
    bool v107 = true;
    // Puts the picture list last before the end marker. Without it the tests expect a list made
    // from the faces' own pictures and named after the object's number, such as BLgt0012. With all
    // gates left at true, LampForm() describes the newest record.
    bool v108 = true;
};

void Style(QDataStream& s, const QString& family)
{
    // QDataStream writes as many bytes as the C++ type has, so the casts are part of the format: a
    // bare 20 would go out as a four-byte int and shift every field after it. The same holds for
    // each cast number in these builders.
    s << family << qint8(20) << false << false << false << QColor(10, 20, 30) << qint8(1) << qint8(0x84);
}

void Picture(QDataStream& s, const QString& path)
{
    s << false << path << true << true << qint8(4) << qint8(0);
}

void ImgList(QDataStream& s, const QStringList& paths)
{
    // A 32-bit count followed by the strings is also what streaming a QStringList gives, so this
    // part can be read back as one list.
    s << qint32(paths.size());
    for (const QString& p : paths)
        s << p;
    // The flags are a second list with its own count, which is why the same number is written
    // twice.
    s << qint32(paths.size());
    for (int i = 0; i < paths.size(); ++i)
        s << true;
    // A name no object number could produce, so a loaded list called "Named" shows that the stored
    // one was taken and not a default such as BLgt0012.
    s << QString("Named");
}

void Display(QDataStream& s)
{
    s << true;
    LocalAddr(s, false, "HW_Bit", "1.0");
    s << true << false << qint8(0);
}

// The multi-state head: shown state, face style, count and the face lists.
void StatesHead(QDataStream& s, const LampForm& f, int count)
{
    // Only the shown state and the count change width; the face style between them stays one byte
    // in both forms. A reader that picks the wrong form is off by two bytes from here on. The 600
    // states of the failing record need the two-byte count, as one byte could not carry them.
    if (f.v105)
        s << qint16(1) << qint8(7) << qint16(count);
    else
        s << qint8(1) << qint8(7) << qint8(count);
    // Four lists follow one after the other, each with one entry per state and no count of its
    // own, so the count in the head has to be right. Red carries the state and green and blue the
    // list: the loaded lamp must have QColor(2, 2, 2) as the background of state 2, which is entry
    // 2 of the second list.
    for (int i = 0; i < count; ++i)
        s << QBrush(QColor(i, 1, 1));
    for (int i = 0; i < count; ++i)
        s << QBrush(QColor(i, 2, 2));
    for (int i = 0; i < count; ++i)
        s << QColor(i, 3, 3);
    // The background styles take the state number itself, so state 3 must come back with style 3
    // and a shifted list would show at once.
    for (int i = 0; i < count; ++i)
        s << qint8(i);
}

// Shown language (dropped by the reader), same text, same styles, library.
void StatesMarking(QDataStream& s, const LampForm& f)
{
    // The stored language is 2 and not 0, so that a reader which takes it over differs from a new
    // object's.
    s << qint8(2) << true << true;
    if (f.textLib)
        s << true << qint32(1) << QString("Lib");
}

QStringList StateTexts(int count)
{
    // One flat list with six languages per state: the text of state s in language l (both from 0)
    // is number s * 6 + l. So t6 is the first language of state 1 and t23 the last language of
    // state 3, the two that the reading test picks out.
    QStringList texts;
    for (int i = 0; i < count * 6; ++i)
        texts << QString("t%1").arg(i);
    return texts;
}

void StylesAndPictures(QDataStream& s, int count)
{
    // Entry 7 is 1 * 6 + 1, that is state 1 in its second language. The font messages count states
    // from 0 and languages from 1 and so must say "state 1" and "language 2". A record of one
    // state has just six styles and no lost font.
    for (int i = 0; i < count * 6; ++i)
        Style(s, i == 7 ? "Lost Font" : "Arial");
    for (int i = 0; i < count; ++i)
        Picture(s, QString(":/p%1.svg").arg(i));
}

void StatesFlashing(QDataStream& s, int count)
{
    // The address follows for each state even when its bit is unused, then with empty texts, so
    // the entries have the same fields throughout. Modes repeat as 0, 1, 2, 3, which gives state 3
    // mode 3, and only state 1 blinks by a bit.
    for (int i = 0; i < count; ++i) {
        s << qint8(i % 4) << (i == 1);
        LocalAddr(s, false, i == 1 ? "HW_Bit" : "", i == 1 ? "5.5" : "");
    }
}

QByteArray BitLightRecord(const LampForm& f, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        // Position and size go out as doubles, then the object's number as 16 bits. Number 12
        // comes back in names like BLgt0012, both in the font message and in the default name of
        // the picture list.
        s << 100.5 << 50.25 << 80.0 << 40.0 << qint16(12);
        s << true << qint8(7);
        s << QBrush(QColor(1, 2, 3)) << QBrush(QColor(4, 5, 6)) << QColor(7, 8, 9) << qint8(2);
        s << QBrush(QColor(11, 12, 13)) << QBrush(QColor(14, 15, 16)) << QColor(17, 18, 19) << qint8(0);
        // The lamp bit, then the offset switched on with its own word address. The first flag
        // handed to LocalAddr is false for the bits and true for the words in these records.
        LocalAddr(s, false, "HW_Bit", "3.5");
        s << true;
        LocalAddr(s, true, "HW", "8");
        // Stores language 3 on purpose: the loaded lamp must still report display language 0.
        s << qint8(3) << true;
        if (f.textLib)
            s << true << qint32(2) << QString("Lib");
        // The texts of the off state come before those of the on state, six languages each. Only
        // the first language differs between the two states.
        for (const char* first : {"关", "开"}) {
            s << QString(first);
            for (int i = 2; i <= 6; ++i)
                s << QString("Lang%1").arg(i);
        }
        // Twelve styles, six per state in the order of the texts. Entry 7 thus belongs to the on
        // state's second language, and the message for it speaks of state 1 and language 2.
        for (int i = 0; i < 12; ++i)
            Style(s, i == 7 ? "Lost Font" : "Arial");
        s << qint8(1) << qint8(0);
        Picture(s, ":/off.svg");
        Picture(s, "");
        // Two spare bytes that the reader has to keep: the 9 is looked for in stateSpare[1].
        s << qint8(4) << qint8(9);
        Display(s);
        if (f.v107) {
            // Both modes come first and then a flag and an address per state, with the on state
            // leading, the reverse of the order of texts and styles. Mode 2 and bit 6.2 therefore
            // belong to onFlashing and mode 4 to offFlashing.
            s << qint8(2) << qint8(4) << true;
            LocalAddr(s, false, "HW_Bit", "6.2");
            s << false;
            LocalAddr(s, false, "", "");
            s << true;
        }
        if (f.v108)
            ImgList(s, {":/a.svg"});
        // The default marker -21931 has the bits 0xAA55. A reader that took one field too many or
        // too few finds other bytes here, so the marker guards the whole layout above it.
        s << end;
    });
}

QByteArray MStateLightRecord(const LampForm& f, int count, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 200.0 << 100.0 << 100.0 << 50.0 << qint16(12);
        StatesHead(s, f, count);
        s << true << qint8(1);
        LocalAddr(s, true, "HW", "100");
        // mid() stops at the end of the list: three states get 5, 9 and 70000, while a record of
        // 600 states still carries only these four values. The text "x" is no number and must
        // survive the load unchanged.
        s << qint8(2) << QStringList{"5", "9", "70000", "x"}.mid(0, count);
        StatesMarking(s, f);
        s << StateTexts(count);
        StylesAndPictures(s, count);
        Display(s);
        if (f.v107) {
            StatesFlashing(s, count);
            // The whole-transparency flag, which stands behind the per-state blinking and belongs
            // to the same version gate.
            s << true;
        }
        if (f.v108)
            ImgList(s, {":/a.svg"});
        s << end;
    });
}

QByteArray MStateButtonRecord(const LampForm& f, int count, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 30.0 << 40.0 << 60.0 << 20.0 << qint16(12);
        StatesHead(s, f, count);
        // The second field is the switch mode 1 and the 32-bit one the constant to write. Minus
        // one makes sure that the constant is read with its sign.
        s << true << qint8(1) << qint32(-1) << qint8(1);
        LocalAddr(s, true, "HW", "7");
        // False says that the button does not watch the word it writes, and the address after it
        // is the watched one. The numbers 7 and 9 differ so that swapped addresses are noticed.
        s << false;
        LocalAddr(s, true, "HW", "9");
        s << qint8(1) << QStringList{"1", "2", "4", "8"}.mid(0, count);
        StatesMarking(s, f);
        s << StateTexts(count);
        // The confirmation fields sit in the middle of the record and not at its end. An older
        // record goes straight on to the styles, and the loaded button must then have no
        // confirmation and a timeout of 10.
        if (f.v105)
            s << true << qint8(5);
        StylesAndPictures(s, count);
        // touch: bit, ban sign, levels, re-login; notification bit, word
        s << true;
        LocalAddr(s, false, "HW_Bit", "2.1");
        s << false << false << false << qint8(0) << true;
        // The notification bit is enabled with address 4.0, while the notification word after it
        // is off and has an empty address.
        s << true;
        LocalAddr(s, false, "HW_Bit", "4.0");
        s << true << false;
        LocalAddr(s, true, "", "");
        s << qint8(0) << QString();
        s << qint8(6);
        Display(s);
        if (f.v107) {
            StatesFlashing(s, count);
            // Act on press first, then whole transparency, both true so that the test can tell
            // them from the false they have in older records.
            s << true << true;
        }
        if (f.v108)
            ImgList(s, {":/b.svg"});
        s << end;
    });
}

// ---- Panel record fields, written from the panel record tables ----

BitLight* PanelBitLight(QGraphicsScene* scene, bool sameText)
{
    auto* b = new BitLight(QRectF(-40, -20, 80, 40));
    // The scene takes ownership of the item, so the tests that use these makers do not delete what
    // they get back.
    scene->addItem(b);
    b->setPos(100.5, 50.25);
    b->conditions.showGradeCtrl = {true, 0x05};
    b->onFlashing.mode = 2;
    b->onFlashing.bitUsed = true;
    b->onFlashing.bit.regName = "HW_Bit";
    b->onFlashing.bit.addrText = "6.2";
    b->offFlashing.mode = 4;
    b->offFace.fgColor = QColor(1, 2, 3);
    b->readAddr.addrText = "3.5";
    // never reaches the panel
    b->useReadOffset = true;
    b->readOffsetAddr.regName = "HW";
    b->readOffsetAddr.addrText = "9";
    // This flag shows up in the golden bytes as the lowest bit of the face's flag number: 1 or 17
    // for the on face against 0 or 16 for the off face.
    b->onFace.textFlicker = 1;
    // Background style 0 is a transparent face. The panel record keeps its colour but gives the
    // brush no pattern, which is the Qt::NoBrush in the golden bytes.
    b->offFace.bgStyle = 0;
    b->offFace.picture.path.clear();
    b->marking.sameText = sameText;
    SetStyles(b->onFace, "ON", "开");
    SetStyles(b->offFace, "OFF", "关");
    return b;
}

QByteArray PanelBitLightGolden(const QString& target, bool sameText)
{
    return StreamBytes([&](QDataStream& s) {
        // The rectangle is given around the item's origin, so the panel's corner is the position
        // plus that of the rectangle, rounded: 100.5 - 40 = 60.5 becomes 61 and 50.25 - 20 = 30.25
        // becomes 30. The size stays 80 by 40.
        s << qint8(0xAB) << qint8(0) << QRect(61, 30, 80, 40);
        // The display block starts with its kind: 1 for levels as here, 2 for a bit followed by
        // its address, 0 for no condition and nothing after it.
        s << qint8(1) << qint8(0x05);                          // display: levels
        s << qint8(1) << qint8(19);                            // bit lamp, face style
        if (AtLeast(target, "V107")) {
            // Both modes, then both text colours, on before off. The colours are a new lamp's
            // black and the one set on the off face. After them each state has a flag and a bit,
            // and the unused bit goes out as zeros to keep the length fixed.
            s << qint8(2) << qint8(4) << QColor(Qt::black) << QColor(1, 2, 3);
            s << true;
            BitTriple(s, 6, 2);
            s << false;
            BitTriple(s, 0, 0);
        }
        BitTriple(s, 3, 5);                                    // the lamp bit
        // The maker leaves the on face its default picture. In the record only the file name
        // remains of a library picture, put behind the panel's own picture folder.
        const QString onPath = "./RunTime/SysPiclib/switch001_1_2.svg";
        const QBrush grey(QColor(192, 192, 192), Qt::SolidPattern);
        // With the same text for all languages the value 16 is missing from the flags and the two
        // states are written differently. The golden bytes have to follow both forms, and neither
        // can be derived from the other.
        if (sameText) {
            // ON: the first language alone; OFF: every font with the first text
            FaceBlock(s, {true, onPath, QColor(224, 224, 224), grey, Qt::red, 0x21, 1, {PanelFont("Arial", 20, 0)},
                          {"ON"}});
            FaceBlock(s, {true, QString(), QColor(224, 224, 224), QBrush(QColor(192, 192, 192), Qt::NoBrush), Qt::red,
                          0x21, 0, TwoFonts(), {"OFF", "OFF"}});
        } else {
            // The flag number is 16 when each language brings its own text, plus 1 for the
            // blinking text of the on face: 16 + 1 = 17. The off face has 16 alone.
            FaceBlock(s, {true, onPath, QColor(224, 224, 224), grey, Qt::red, 0x21, 17, TwoFonts(), {"ON", "开"}});
            FaceBlock(s, {true, QString(), QColor(224, 224, 224), QBrush(QColor(192, 192, 192), Qt::NoBrush), Qt::red,
                          0x21, 16, TwoFonts(), {"OFF", "关"}});
        }
    });
}

// Four states: custom values, 32-bit, state 1 flashing by bit.
template<typename T>
void SetStates(T* o)
{
    // A new object already has three states, so this adds one. The loop only ever adds, so an
    // object with more than four states would keep them and the goldens for four would not fit.
    while (o->StateCount() < 4)
        o->AppendState();
    for (int i = 0; i < 4; ++i) {
        StateFace& face = o->faces[size_t(i)];
        SetStyles(face, QString("S%1").arg(i), QString("Z%1").arg(i));
        // Only state 0 has a picture, a library path from which the panel record keeps the file
        // name lamp003_2_1.svg. The other three cover the empty path.
        face.picture.path = i == 0 ? ":/newsyslib/images/pictures/lamp_svg/lamp003/lamp003_2/lamp003_2_1.svg" : "";
        face.borderBrush = QBrush(QColor(i, 10, 10));
        face.fgColor = QColor(i, 20, 20);
        // State 3 is the transparent one, and its fill must reach the panel without a pattern.
        face.bgStyle = quint8(i == 3 ? 0 : 1);
        o->bgBrushes[size_t(i)] = QBrush(QColor(i, 30, 30));
        // State number and blink mode are the same, so state 0 does not blink and the modes 0, 1,
        // 2, 3 can be read straight from the golden bytes.
        o->flashings[size_t(i)].mode = quint8(i);
    }
    // One state alone uses its bit. The address walk relies on it: it must list four blinking bits
    // but find only that of state 1 in use.
    o->flashings[1].bitUsed = true;
    o->flashings[1].bit.regName = "HW_Bit";
    o->flashings[1].bit.addrText = "5.5";
    o->dataType = 1;
    o->stateType = MultiStateData::CustomValues;
    // Chosen for the edges of the conversion to numbers: 70000 does not fit 16 bits and needs the
    // 32-bit type set above, and "x" is no number and becomes 0 on the panel.
    o->customValues = QStringList{"5", "9", "70000", "x"};
}

// The states face of SetStates' object: `valueClass` 2 (32-bit); with
// `sameText` each state has the first language's font and text alone; with
// `numbered` the states are the numbers 0 to 3 instead of custom values.
void LampStatesFaceGolden(QDataStream& s, const QString& target, int readWord, bool sameText = false,
                          bool numbered = false)
{
    // The face starts with its kind (2 here, 1 for a bit lamp), the value class and the face
    // style. Value class 2 has to agree with the data type 1 that SetStates sets.
    s << qint8(2) << qint8(2) << qint8(19);
    WordTriple(s, 2, readWord);
    if (AtLeast(target, "V105"))
        s << qint16(4);
    else
        s << qint8(4);
    s << qint8(numbered ? 0 : 2);
    if (AtLeast(target, "V107")) {
        // Modes and bit flags are lists that carry a 32-bit count, while the colours and the bits
        // between and after them are bare. Adding a count to those, or dropping one here, moves
        // every later byte.
        s << qint32(4) << qint8(0) << qint8(1) << qint8(2) << qint8(3);
        for (int i = 0; i < 4; ++i)
            s << QColor(i, 20, 20);
        s << qint32(4) << false << true << false << false;
        // Each state has a bit, used or not: only the second is real, 5.5 of state 1, and the
        // others go out as zeros.
        BitTriple(s, 0, 0);
        BitTriple(s, 5, 5);
        BitTriple(s, 0, 0);
        BitTriple(s, 0, 0);
    }
    for (int i = 0; i < 4; ++i) {
        const QBrush fill = QBrush(QColor(i, 30, 30), i == 3 ? Qt::NoBrush : Qt::SolidPattern);
        // the first language's colour and alignment, whatever the start language
        const QString path = i == 0 ? QString("./RunTime/SysPiclib/lamp003_2_1.svg") : QString();
        if (sameText)
            FaceBlock(s, {true, path, QColor(i, 10, 10), fill, Qt::black, 0x84, 0, {PanelFont("Arial", 20, 0)},
                          {QString("S%1").arg(i)}});
        else
            FaceBlock(s, {true, path, QColor(i, 10, 10), fill, Qt::black, 0x84, 16, TwoFonts(),
                          {QString("S%1").arg(i), QString("Z%1").arg(i)}});
    }
    // The custom values stand behind all faces and not beside the type of the states, and they are
    // left out for numbered states. The text "x" appears as 0.
    if (!numbered)
        s << qint32(4) << quint32(5) << quint32(9) << quint32(70000) << quint32(0);
    if (AtLeast(target, "V105"))
        s << false;
}

MStateLight* PanelMStateLight(QGraphicsScene* scene, bool sameText)
{
    auto* l = new MStateLight(QRectF(-50, -25, 100, 50));
    scene->addItem(l);
    l->setPos(200, 100);
    SetStates(l);
    l->marking.sameText = sameText;
    l->readAddr.addrText = "100";
    l->conditions.showBitCtrl.enable = true;
    l->conditions.showBitCtrl.address.regName = "HW_Bit";
    // Gives the display block its bit form, 1.0, where the bit lamp's maker uses levels. Between
    // them the goldens cover both forms.
    l->conditions.showBitCtrl.address.addrText = "1.0";
    return l;
}

QByteArray PanelMStateLightGolden(const QString& target, bool sameText)
{
    return StreamBytes([&](QDataStream& s) {
        // The corner is 200 - 50 = 150 and 100 - 25 = 75, here without any rounding.
        s << qint8(0xAB) << qint8(0) << QRect(150, 75, 100, 50);
        s << qint8(2);                                         // display: bit
        BitTriple(s, 1, 0);
        s << true;
        LampStatesFaceGolden(s, target, 100, sameText);
    });
}

MStateButton* PanelMStateButton(QGraphicsScene* scene)
{
    auto* b = new MStateButton(QRectF(-30, -10, 60, 20));
    scene->addItem(b);
    b->setPos(30.5, 40.5);
    SetStates(b);
    b->writeAddr.addrText = "7";
    // Copied after the text is set, so that both addresses hold word 7: the golden bytes have it
    // once in the face as the watched word and once in the function as the written one.
    b->readAddr = b->writeAddr;
    b->minPressTime = 3;
    b->needConfirm = true;
    b->confirmTimeout = 5;
    b->actOnPress = true;
    b->conditions.informBit.enable = true;
    b->conditions.informBit.address.regName = "HW_Bit";
    b->conditions.informBit.address.addrText = "4.0";
    return b;
}

QByteArray PanelMStateButtonGolden(const QString& target)
{
    return StreamBytes([&](QDataStream& s) {
        // Both halves round up: 30.5 - 30 = 0.5 becomes 1 and 40.5 - 10 = 30.5 becomes 31.
        s << qint8(0xAB) << qint8(1) << QRect(1, 31, 60, 20);
        // The shortest press goes out as entered from V107 on and ten times as large before that,
        // so the 3 set on the button becomes 30.
        s << qint8(AtLeast(target, "V107") ? 3 : 30) << qint8(0);
        if (AtLeast(target, "V105"))
            s << true << qint8(5);
        // The notification's place in the common part stays 0 although the button has a
        // notification bit: with keyboard input it is written at the end of the function instead,
        // in a form of its own.
        s << qint8(0) << qint8(0) << qint8(0);                // no display, touch; keyboard: no notification here
        LampStatesFaceGolden(s, target, 7);
        // The 17 is 1 plus 16 for custom values; powers of two add 8 instead, which gives 9. The
        // custom values then follow a second time, after those of the face.
        s << qint8(10) << false << qint8(17);                  // keyboard input, custom values
        s << qint32(4) << quint32(5) << quint32(9) << quint32(70000) << quint32(0);
        s << qint8(0);
        WordTriple(s, 2, 7);
        if (AtLeast(target, "V107"))
            s << true;
        // The limits are the last state, 4 - 1 = 3, and 0. QVariant writes its type before the
        // value, so an int variant is not the same bytes as a plain qint32 and the wrapping must
        // stay.
        s << QVariant(3) << QVariant(0) << float(1.0) << float(0.0);
        s << qint8(6);                                         // the notification bit, keyboard form
        BitTriple(s, 4, 0);
        s << QVariant(true);
    });
}

// The switch modes that step or set the state, with their fixture names.
const QList<QPair<quint8, QString>> SteppingModes = {{MStateButtonData::WriteConstant, "constant"},
                                                      {MStateButtonData::Increase, "increase"},
                                                      {MStateButtonData::Decrease, "decrease"},
                                                      {MStateButtonData::LoopIncrease, "loopincrease"},
                                                      {MStateButtonData::LoopDecrease, "loopdecrease"}};

// A button of SetStates' four faces, numbered 0 to 3 (the only numbering
// the stepping modes offer), that switches the 32-bit LW7 in `mode` on
// press and shows the state LW7 holds; its constant is state 2.
MStateButton* PanelMStateButtonInMode(QGraphicsScene* scene, quint8 mode)
{
    auto* b = new MStateButton(QRectF(-30, -10, 60, 20));
    scene->addItem(b);
    b->setPos(30.5, 40.5);
    SetStates(b);
    // Has to come after SetStates, which chooses custom values. Those texts stay in the object but
    // must not appear in the record of a numbered button.
    b->stateType = MultiStateData::StateNumber;
    b->switchMode = mode;
    b->writeConstant = 2;
    b->writeAddr.addrText = "7";
    b->readAddr = b->writeAddr;
    b->actOnPress = true;
    return b;
}

QByteArray PanelMStateButtonInModeGolden(quint8 mode)
{
    const QString target = "V109";
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(1) << QRect(1, 31, 60, 20);
        s << qint8(0) << qint8(0) << false << qint8(10);      // no confirmation; its default time
        s << qint8(0) << qint8(0) << qint8(0);                // no display, touch nor notification
        LampStatesFaceGolden(s, target, 7, false, true);
        // Indexed by the switch mode: 0 is keyboard input with code 10, 1 the constant with 5, and
        // the modes 2 to 5 have the codes 6 to 9. A change in the order of the modes has to be
        // followed here.
        const qint8 codes[] = {10, 5, 6, 7, 8, 9};
        s << codes[mode] << qint8(2);                          // 32-bit unsigned
        WordTriple(s, 2, 7);
        // The constant has the act-on-press flag before its value, while the stepping modes have
        // it as their very last byte.
        if (mode == MStateButtonData::WriteConstant) {
            s << true << qint32(2);
            return;
        }
        s << qint32(1) << qint32(0) << qint32(3);             // step 1 from state 0 to 3
        // Only the modes that stop at their limit carry this extra flag. The loop modes go from
        // the limits straight to the act-on-press flag.
        if (mode == MStateButtonData::Increase || mode == MStateButtonData::Decrease)
            s << false;
        s << true;
    });
}

// A button of `count` plain faces on the 16-bit BCD LW7, acting on press in
// `mode`, its states chosen by `stateType` (the custom values 10, 25, 70
// and 99 for four states); its constant is 12.
MStateButton* PanelBcdButton(QGraphicsScene* scene, quint8 mode, quint8 stateType, int count)
{
    auto* b = new MStateButton(QRectF(-30, -10, 60, 20));
    scene->addItem(b);
    b->setPos(30.5, 40.5);
    // Grows the button to the wanted count and cannot shrink it, so count must be at least the
    // three states a new button has. The tests use 4, 14 and 17.
    while (b->StateCount() < count)
        b->AppendState();
    for (int i = 0; i < count; ++i) {
        StateFace& face = b->faces[size_t(i)];
        SetStyles(face, QString("S%1").arg(i), QString("Z%1").arg(i));
        face.picture.path.clear();
        face.borderBrush = QBrush(QColor(i, 10, 10));
        face.fgColor = QColor(i, 20, 20);
        b->bgBrushes[size_t(i)] = QBrush(QColor(i, 30, 30));
    }
    b->dataType = 4;
    b->stateType = stateType;
    // Four values at most, even for 14 or 17 states. That does no harm there, since those buttons
    // do not take their states from custom values.
    b->customValues = QStringList{"10", "25", "70", "99"}.mid(0, count);
    b->switchMode = mode;
    b->writeConstant = 12;
    b->writeAddr.addrText = "7";
    b->readAddr = b->writeAddr;
    b->actOnPress = true;
    return b;
}

QByteArray PanelBcdButtonGolden(quint8 mode, quint8 stateType, int count)
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(1) << QRect(1, 31, 60, 20);
        s << qint8(0) << qint8(0) << false << qint8(10);      // no confirmation; its default time
        s << qint8(0) << qint8(0) << qint8(0);                // no display, touch nor notification
        s << qint8(2) << qint8(0) << qint8(19);               // states face, 16-bit
        // The extra 4 in the middle is the number base of a BCD word; the other words in these
        // records use the shorter call without it.
        WordTriple(s, 0, 4, 7);                                // in the BCD base
        // The last number here is not a second state count but the length of the list of blink
        // modes that follows.
        s << qint16(count) << qint8(stateType) << qint32(count);
        for (int i = 0; i < count; ++i)
            s << qint8(0);
        for (int i = 0; i < count; ++i)
            s << QColor(i, 20, 20);
        s << qint32(count);
        for (int i = 0; i < count; ++i)
            s << false;
        for (int i = 0; i < count; ++i)
            BitTriple(s, 0, 0);
        for (int i = 0; i < count; ++i)
            FaceBlock(s, {true, QString(), QColor(i, 10, 10), QBrush(QColor(i, 30, 30), Qt::SolidPattern), Qt::black,
                          0x84, 16, TwoFonts(), {QString("S%1").arg(i), QString("Z%1").arg(i)}});
        // the face's custom values are the numbers the digits stand for
        if (stateType == MultiStateData::CustomValues)
            s << qint32(4) << quint16(10) << quint16(25) << quint16(70) << quint16(99);
        s << false;
        // the last state in digits, for the keypad and the held steps
        const qint16 last = qint16(count - 1 == 16 ? 0x16 : count - 1 == 13 ? 0x13 : count - 1);
        const qint8 codes[] = {10, 5, 6, 7, 8, 9};
        s << codes[mode];
        if (mode == MStateButtonData::KeyboardInput) {
            // The base value 1 plus 8 for powers of two or 16 for custom values, so 1, 9 or 17.
            s << false << qint8(1 + (stateType == 1 ? 8 : 0) + (stateType == 2 ? 16 : 0));
            // The same four numbers as in the face, but as 32-bit values, since the keyboard's
            // list has this width for a 16-bit register too.
            if (stateType == MultiStateData::CustomValues)
                s << qint32(4) << quint32(10) << quint32(25) << quint32(70) << quint32(99);
            s << qint8(0);
            WordTriple(s, 0, 4, 7);
            s << true << QVariant(int(last)) << QVariant(0) << float(1.0) << float(0.0);
            // No notification, which still takes its full place: a zero kind, an empty register
            // and an invalid variant.
            s << qint8(0) << StcRegTriple() << QVariant();
            return;
        }
        s << qint8(0);
        WordTriple(s, 0, 4, 7);
        if (mode == MStateButtonData::WriteConstant) {
            // The constant 12 is sent as the digits 1 and 2, 0x12, which is 18 as a plain number.
            s << true << qint16(0x12);                         // 12 in digits
            return;
        }
        const bool held = mode == MStateButtonData::Increase || mode == MStateButtonData::Decrease;
        // the loops take their limits as plain numbers
        s << qint16(1) << qint16(0) << (held ? last : qint16(count - 1));
        if (held)
            s << false;
        s << true;
    });
}

// Gives the versions named in the project-record tests an order, with numbers that rise from
// version to version. A test row for a further version needs its entry here, in the right place.
const VersionOrdinals LampsOrdinals = {{"V102T05", 20}, {"V103T01", 40}, {"V103T03", 60}, {"V105", 100},
                                  {"V107", 140},    {"V108", 190},    {"V110", 250}};

} // namespace

// Project-record tests build bytes field by field, load them and compare the object; panel tests
// compile an object placed in the project's frame and compare it with golden bytes. Makers and
// goldens come in pairs, so a value changed in one has to be changed in the other. Objects outside
// the frame belong to a scoped pointer or to the stack.
class TestLamps : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

    // Three numbered states with their language texts and the pictures
    // `pictures`, a solid grey face of style 19, no blinking, on the
    // panel's word HW0, by state number.
    static void CheckNewStates(MultiStateData& d, const QStringList& pictures)
    {
        // Comes first because the loop below indexes three states. A failing QCOMPARE returns from
        // this helper only: the test that called it runs on, but is still counted as failed.
        QCOMPARE(d.StateCount(), 3);
        QCOMPARE(d.readAddr, PlcAddr(true, "HW", "0", 0));
        QCOMPARE(int(d.dataType), 0);
        QCOMPARE(int(d.stateType), 0);
        QCOMPARE(d.customValues, (QStringList{"0", "1", "2"}));
        QCOMPARE(d.imgList.paths, pictures);
        for (int i = 0; i < 3; ++i) {
            const StateFace& face = d.faces[size_t(i)];
            QCOMPARE(face.texts[0], QString::number(i));
            // Starts at the second language, since the first holds the state's number: index 1
            // must be "lang2" and index 5 "lang6".
            for (int l = 1; l < 6; ++l)
                QCOMPARE(face.texts[l], QString("lang%1").arg(l + 1));
            QCOMPARE(face.picture.path, pictures.at(i));
            QVERIFY(face.picture.svg && !face.picture.external);
            QCOMPARE(int(face.bgStyle), 1);
            QCOMPARE(face.borderBrush.color(), QColor(224, 224, 224));
            QCOMPARE(d.bgBrushes[size_t(i)].color(), QColor(192, 192, 192));
            QCOMPARE(face.fgColor, QColor(Qt::black));
            QCOMPARE(int(d.flashings[size_t(i)].mode), 0);
            QVERIFY(!d.flashings[size_t(i)].bitUsed);
        }
    }

    // Properties other than a new object's, in every record block; the
    // display language stays 0, as a load leaves it.
    static void VaryProperties(QGraphicsItem* object)
    {
        // The three classes are tried in turn, and an object of any other class would pass through
        // unchanged. A new lamp type in the round trip needs its branch here, or only its defaults
        // would be tested.
        if (auto* b = dynamic_cast<BitLight*>(object)) {
            b->curState = true;
            b->useReadOffset = true;
            b->readOffsetAddr.addrText = "4";
            b->stateSpare[1] = 3;
            b->offFlashing.mode = 3;
            b->allTransparent = true;
            SetStyles(b->onFace, "a", "b");
        } else if (auto* l = dynamic_cast<MStateLight*>(object)) {
            // Run before the single changes, as it sets the states and their type itself. The
            // shown state 2 is valid only because there are four states afterwards.
            SetStates(l);
            l->curState = 2;
            l->stateTextPropAllSame = true;
            l->marking.textLibName = "Texts";
        } else if (auto* m = dynamic_cast<MStateButton*>(object)) {
            SetStates(m);
            m->switchMode = MStateButtonData::LoopDecrease;
            // A negative constant, so that losing the sign in the record would show as a
            // difference.
            m->writeConstant = -5;
            m->readSameAsWrite = false;
            m->needConfirm = true;
            m->conditions.touchGradeCtrl = {true, 3};
        }
    }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }

    void cleanupTestCase() { m_Project.Finish(); }

    // Qt Test runs init and cleanup around each data row and not just around each test function,
    // so every row has a project opened for it alone.
    void init() { m_Project.Open(); }

    void cleanup() { m_Project.Close(); }

    // ---- Registry and address walks ----

    void registration_data()
    {
        // The type numbers are written out instead of being taken from the classes. They are what
        // the registry is asked for, so a renumbered class fails here even if it is consistent in
        // itself.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QStringList>("roles");
        // The roles are compared in the order of the walk. The bit lamp names the blinking of
        // state 1 before that of state 0, while the multi-state objects count up from state 0.
        QTest::newRow("bit lamp") << 65560 << "BLgt" << "Bit Lamp" << "位指示灯"
                                  << QStringList{"-监视地址", "-监视地址偏移", "-显示-控制位", "-状态1闪烁-位控制闪烁",
                                                 "-状态0闪烁-位控制闪烁"};
        QTest::newRow("multi-state lamp")
            << 65561 << "MLgt" << "Multi-State Lamp" << "多态指示灯"
            << QStringList{"-监视地址", "-显示-控制位", "-状态0闪烁-位控制闪烁", "-状态1闪烁-位控制闪烁",
                           "-状态2闪烁-位控制闪烁"};
        QTest::newRow("multi-state button")
            << 65562 << "MBtn" << "Multi-State Button" << "多态按钮"
            << QStringList{"-写入地址", "-监视地址", "-扩展-控制位", "-扩展-通知位", "-扩展-通知寄存器",
                           "-显示-控制位", "-状态0闪烁-位控制闪烁", "-状态1闪烁-位控制闪烁", "-状态2闪烁-位控制闪烁"};
    }

    void registration()
    {
        QFETCH(int, type);
        QFETCH(QString, abbreviation);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QFETCH(QStringList, roles);
        const ObjectType* t = ObjectTypeRegistry::Find(type);
        // Each function of the entry is tested for presence before any is called, so a missing one
        // ends the row with a clear failure and not with a crash.
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->addressRoles && t->openPropertyDialog);
        QCOMPARE(ObjectTypeRegistry::Abbreviation(type), abbreviation);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QCOMPARE(item->type(), type);
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        QCOMPARE(shape->DisplayName(), chinese);
        g_CurLang = "English";
        // The Chinese name was compared before the language was switched, so both names come from
        // the same object and are looked up when asked for, not fixed at creation.
        QCOMPARE(shape->DisplayName(), english);
        QStringList seen;
        // The flag that tells whether an address is in use is ignored here, so the unused ones
        // count as well. A new multi-state object has three states and thus names three blinking
        // bits.
        t->addressRoles(item.data(), 1, [&](bool, StcAddr*, const QString& role, int, const AddressUses&) { seen << role; });
        QCOMPARE(seen, roles);
    }

    // The per-state bits follow the state count and are in use while their
    // state flashes by its bit; the collection takes them from V107 on. The
    // bit lamp's offset is listed while it is on but never collected.
    void addressWalks_data()
    {
        QTest::addColumn<int>("walker");
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("inUse");
        QTest::newRow("list") << 1 << 109 << QStringList{"-监视地址", "-状态1闪烁-位控制闪烁"};
        QTest::newRow("collection V109") << 2 << 109 << QStringList{"-监视地址", "-状态1闪烁-位控制闪烁"};
        // The blinking block enters the panel record with V107, so for V106 the bit of state 1 is
        // not collected even though the state is set to use it.
        QTest::newRow("collection V106") << 2 << 106 << QStringList{"-监视地址"};
    }

    void addressWalks()
    {
        QFETCH(int, walker);
        QFETCH(int, target);
        QFETCH(QStringList, inUse);
        QScopedPointer<MStateLight> lamp(new MStateLight(QRectF(0, 0, 10, 10)));
        SetStates(lamp.data());
        const ObjectType* t = ObjectTypeRegistry::Find(MStateLight::Type);
        QStringList seen;
        int states = 0;
        t->addressRoles(lamp.data(), AddressWalk(walker, target),
                        [&](bool used, StcAddr*, const QString& role, int, const AddressUses& uses) {
                            // Counts the per-state roles whether used or not. There must be four
                            // for every walk, also in the V106 collection, where none of them is
                            // in use.
                            states += role.startsWith("-状态") ? 1 : 0;
                            if (used)
                                seen << role;
                            // Inside the lambda a failing QVERIFY leaves just this one call; the
                            // walk goes on and the test is marked as failed.
                            if (used && walker == AddressWalk::Collection)
                                QVERIFY(uses.strict && uses.uses.size() == 1);
                        });
        QCOMPARE(states, 4);
        QCOMPARE(seen, inUse);

        QScopedPointer<BitLight> bit(new BitLight(QRectF(0, 0, 10, 10)));
        bit->useReadOffset = true;
        seen.clear();
        ObjectTypeRegistry::Find(BitLight::Type)
            ->addressRoles(bit.data(), AddressWalk(walker, target),
                           [&](bool used, StcAddr*, const QString& role, int, const AddressUses&) {
                               if (used)
                                   seen << role;
                           });
        // The offset is switched on in both cases, so the listing walk must report it as used and
        // the collection must not.
        QCOMPARE(seen.contains("-监视地址偏移"), walker != AddressWalk::Collection);
    }

    // The build's collection polls the multi-state button's written word
    // where a touch steps its value: with a watched word of its own the
    // written one is shown by nothing, and unread it would never be
    // stepped. The keypad and the constant only write it.
    void theSteppedWordIsPolled_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("read");
        QTest::newRow("keyboard input") << int(MStateButtonData::KeyboardInput) << false;
        QTest::newRow("write constant") << int(MStateButtonData::WriteConstant) << false;
        QTest::newRow("increase") << int(MStateButtonData::Increase) << true;
        QTest::newRow("decrease") << int(MStateButtonData::Decrease) << true;
        QTest::newRow("loop increase") << int(MStateButtonData::LoopIncrease) << true;
        QTest::newRow("loop decrease") << int(MStateButtonData::LoopDecrease) << true;
    }

    void theSteppedWordIsPolled()
    {
        QFETCH(int, mode);
        QFETCH(bool, read);
        QScopedPointer<MStateButton> button(new MStateButton(QRectF(0, 0, 10, 10)));
        button->switchMode = quint8(mode);
        // Without a watched word of its own the button would show the written word, and a read of
        // it would then say nothing about the switch mode.
        button->readSameAsWrite = false;
        button->readAddr = PlcAddr(true, "HW", "22", 0);
        // The accesses are compared as a list, read before write, so the order counts as well as
        // the content.
        const QList<int> expected =
            read ? QList<int>{AddressUse::Read, AddressUse::Write} : QList<int>{AddressUse::Write};
        QCOMPARE(CollectedAccesses(button.data(), QStringLiteral("-写入地址")), expected);
    }

    // ---- Project records ----

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("bit lamp") << 65560;
        QTest::newRow("multi-state lamp") << 65561;
        QTest::newRow("multi-state button") << 65562;
    }

    void roundTrip()
    {
        QFETCH(int, type);
        QScopedPointer<QGraphicsItem> source(ObjectTypeRegistry::Create(type, QRectF(-20, -10, 40, 20)));
        // Fractions that a double holds exactly, so the positions can be compared without a
        // tolerance.
        source->setPos(123.25, 45.5);
        VaryProperties(source.data());
        CompareRoundTrip(source.data());
    }

    // Every gate: a record of that version, built field by field, is read to
    // its end and takes its fields or the defaults.
    void olderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("textLib");
        QTest::addColumn<bool>("v105");
        QTest::addColumn<bool>("v107");
        QTest::addColumn<bool>("v108");
        // Each flag turns on with one version and stays on in the later ones. The flags shape the
        // bytes and the version steers the reader, so both have to agree: if they do not, the
        // reader gets out of step and misses the end marker.
        QTest::newRow("V103T01") << "V103T01" << false << false << false << false;
        QTest::newRow("V103T03") << "V103T03" << true << false << false << false;
        QTest::newRow("V105") << "V105" << true << true << false << false;
        QTest::newRow("V107") << "V107" << true << true << true << false;
        QTest::newRow("V108") << "V108" << true << true << true << true;
    }

    void olderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, textLib);
        QFETCH(bool, v105);
        QFETCH(bool, v107);
        QFETCH(bool, v108);
        // Has to live until the last load of this function, since the reader depends on the
        // version during all three.
        ScopedVersionTable table(LampsOrdinals, version);
        const LampForm form{textLib, v105, v107, v108};
        int result = -1;
        bool atEnd = false;

        QScopedPointer<BitLight> bit(Load<BitLight>(BitLightRecord(form), &result, &atEnd));
        QCOMPARE(result, 0);
        // Success alone does not prove that the right fields were read; that nothing is left over
        // shows that the reader took the gates this version has.
        QVERIFY(atEnd);
        QCOMPARE(bit->readAddr.addrText, QString("3.5"));
        QVERIFY(bit->useReadOffset);
        QCOMPARE(bit->readOffsetAddr.addrText, QString("8"));
        QCOMPARE(bit->marking.useTextLib, textLib);
        QCOMPARE(bit->stateSpare[1], quint8(9));
        QCOMPARE(bit->conditions.showBitCtrl.address.addrText, QString("1.0"));
        QCOMPARE(bit->onFlashing.mode, quint8(v107 ? 2 : 0));
        QCOMPARE(bit->offFlashing.mode, quint8(v107 ? 4 : 0));
        QCOMPARE(bit->onFlashing.bit.addrText, v107 ? QString("6.2") : QString());
        QCOMPARE(bit->allTransparent, v107);
        QCOMPARE(bit->imgList.objectName, v108 ? QString("Named") : QString("BLgt0012"));
        const QStringList bitPaths = v108 ? QStringList{":/a.svg"} : QStringList{":/off.svg", ""};
        // Without a stored list both faces contribute their picture, and the empty path of the
        // second one stays as an entry.
        QCOMPARE(bit->imgList.paths, bitPaths);
        QCOMPARE(bit->marking.displayLang, quint8(0));

        QScopedPointer<MStateLight> lamp(Load<MStateLight>(MStateLightRecord(form, 4), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(lamp->StateCount(), 4);
        // The same value from a one-byte and from a two-byte field, which shows that the head was
        // read in the form of its version.
        QCOMPARE(lamp->curState, quint16(1));
        QCOMPARE(lamp->GetFaceStyle(), quint8(7));
        QCOMPARE(lamp->bgBrushes[2].color(), QColor(2, 2, 2));
        QCOMPARE(lamp->faces[3].bgStyle, quint8(3));
        QCOMPARE(lamp->customValues, (QStringList{"5", "9", "70000", "x"}));
        QCOMPARE(lamp->faces[1].texts[0], QString("t6"));
        QCOMPARE(lamp->faces[3].texts[5], QString("t23"));
        QCOMPARE(lamp->faces[2].picture.path, QString(":/p2.svg"));
        QVERIFY(lamp->stateTextPropAllSame && lamp->marking.sameText);
        QCOMPARE(lamp->marking.textLibName, textLib ? QString("Lib") : QString());
        QCOMPARE(lamp->flashings[1].bitUsed, v107);
        QCOMPARE(lamp->flashings[3].mode, quint8(v107 ? 3 : 0));
        QCOMPARE(lamp->allTransparent, v107);
        QCOMPARE(lamp->imgList.objectName, v108 ? QString("Named") : QString("MLgt0012"));
        // The stored list has one path for four states, so it is taken as it is; the default list
        // has one entry per state.
        QCOMPARE(lamp->imgList.paths.size(), v108 ? 1 : 4);

        QScopedPointer<MStateButton> button(Load<MStateButton>(MStateButtonRecord(form, 3), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(button->StateCount(), 3);
        QCOMPARE(button->switchMode, quint8(1));
        QCOMPARE(button->writeConstant, qint32(-1));
        QCOMPARE(button->writeAddr.addrText, QString("7"));
        QVERIFY(!button->readSameAsWrite);
        QCOMPARE(button->readAddr.addrText, QString("9"));
        QCOMPARE(button->stateType, quint8(1));
        QCOMPARE(button->needConfirm, v105);
        QCOMPARE(button->confirmTimeout, quint8(v105 ? 5 : 10));
        QVERIFY(button->conditions.touchBitCtrl.enable);
        QCOMPARE(button->conditions.informBit.address.addrText, QString("4.0"));
        QCOMPARE(button->minPressTime, quint8(6));
        QCOMPARE(button->actOnPress, v107);
        QCOMPARE(button->allTransparent, v107);
        QCOMPARE(button->imgList.objectName, v108 ? QString("Named") : QString("MBtn0012"));
    }

    // A wrong end marker fails the read with 7, and so does a state count
    // that no editor writes; a missing font is reported per state and
    // language with the state number.
    void loadOutcomes()
    {
        ScopedVersionTable table(LampsOrdinals, "V110");
        int result = -1;
        bool atEnd = false;
        // 0x55AA is the usual marker 0xAA55 with its two bytes swapped, so a reader that mixed up
        // the byte order would accept it.
        QScopedPointer<BitLight> bad(Load<BitLight>(BitLightRecord(LampForm(), 0x55AA), &result, &atEnd));
        QCOMPARE(result, 7);
        QScopedPointer<MStateLight> tooMany(Load<MStateLight>(MStateLightRecord(LampForm(), 600), &result, &atEnd));
        QCOMPARE(result, 7);
        // One state is too few and 600 too many, while the loads of 3 and 4 states succeed. The
        // exact limits between these are not tested here.
        QScopedPointer<MStateLight> one(Load<MStateLight>(MStateLightRecord(LampForm(), 1), &result, &atEnd));
        QCOMPARE(result, 7);

        g_CurLang = "English";
        // The loads before this one may have left messages, and the comparison below is with the
        // complete list.
        Utility::ClearMessages();
        QScopedPointer<MStateLight> lamp(Load<MStateLight>(MStateLightRecord(LampForm(), 3), &result, &atEnd));
        QCOMPARE(result, 0);
        // One message for eighteen styles: the seventeen others use Arial and must not be
        // reported. The number MLgt0012 comes from the 12 in the record.
        QCOMPARE(OutputTexts(), QStringList{"The state 1 of the Multi-State Lamp with the number MLgt0012 loses the "
                                            "font Lost Font in the language 2.The touch screen may not be able to "
                                            "display the font after downloading, please reset the font of the "
                                            "control!"});
        g_CurLang = "Chinese";
        Utility::ClearMessages();
        QScopedPointer<MStateButton> button(Load<MStateButton>(MStateButtonRecord(LampForm(), 3), &result, &atEnd));
        QCOMPARE(OutputTexts(), QStringList{"编号为MBtn0012 的多态按钮的状态1在语言2下丢失字体Lost Font，下载后触摸屏"
                                            "可能无法显示字体,请重新设置该控件的字体!"});
        Utility::ClearMessages();
        QScopedPointer<BitLight> bit(Load<BitLight>(BitLightRecord(LampForm()), &result, &atEnd));
        QCOMPARE(OutputTexts(), QStringList{"编号为BLgt0012 的位指示灯控件的状态1在语言2下丢失字体Lost Font，下载后"
                                            "触摸屏可能无法显示字体,请重新设置该控件的字体!"});
    }

    // A lamp as the drawing tool makes it: three states numbered in the
    // first language and "lang2" to "lang6" in the others, the three lamp
    // pictures, a solid face of face style 19, no blinking, on the panel's
    // own word HW0.
    void newMultiStateLamp()
    {
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(MStateLight::Type, QRectF(-20, -10, 40, 20)));
        auto* lamp = dynamic_cast<MStateLight*>(item.data());
        QVERIFY(lamp);
        QCOMPARE(lamp->GetFaceStyle(), quint8(19));
        const QString folder = QStringLiteral(":/newsyslib/images/pictures/lamp_svg/lamp003/lamp003_2/");
        // The lamp's three pictures are numbers 1, 3 and 5 of their set, while the button's are 1,
        // 2 and 3 of theirs. The same paths must appear in the faces and in the picture list,
        // which the helper checks together.
        CheckNewStates(*lamp, {folder + "lamp003_2_1.svg", folder + "lamp003_2_3.svg", folder + "lamp003_2_5.svg"});
    }

    // A button as the drawing tool makes it: the new lamp's states with the
    // knob pictures, keyboard input on the word HW0 that it also watches,
    // acting on release, no confirmation (closing after 10 s), the touch
    // ban sign shown.
    void newMultiStateButton()
    {
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(MStateButton::Type, QRectF(-20, -10, 40, 20)));
        auto* button = dynamic_cast<MStateButton*>(item.data());
        QVERIFY(button);
        QCOMPARE(button->GetFaceStyle(), quint8(19));
        const QString folder = QStringLiteral(":/newsyslib/images/pictures/knob_svg/knob001/knob001_2/");
        CheckNewStates(*button, {folder + "knob001_2_1.svg", folder + "knob001_2_2.svg", folder + "knob001_2_3.svg"});
        QCOMPARE(button->writeAddr, PlcAddr(true, "HW", "0", 0));
        QVERIFY(button->readSameAsWrite);
        QCOMPARE(int(button->switchMode), int(MStateButtonData::KeyboardInput));
        QCOMPARE(button->writeConstant, 0);
        QVERIFY(!button->actOnPress && !button->needConfirm && !button->allTransparent);
        QCOMPARE(int(button->confirmTimeout), 10);
        QCOMPARE(int(button->minPressTime), 0);
        QVERIFY(button->conditions.showBanSign);
        QVERIFY(button->conditions.informWord.address.wordFlag);
    }

    // ---- Painting ----

    // The shown state's face, text and address label: a transparent state
    // draws no face and no white box behind the red address, but still its
    // text and the address; a state beyond the count shows the last one.
    void paintShowsTheChosenState_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("face");
        QTest::newRow("solid state 0") << 0 << true;
        QTest::newRow("transparent state 1") << 1 << false;
        QTest::newRow("beyond the count: the last, solid") << 7 << true;
    }

    void paintShowsTheChosenState()
    {
        QFETCH(int, shown);
        QFETCH(bool, face);
        MStateLight lamp(QRectF(-60, -30, 120, 60));
        lamp.readAddr.addrText = "123";
        for (int i = 0; i < 3; ++i) {
            StateFace& f = lamp.faces[size_t(i)];
            f.picture.path.clear();
            // Only state 1 is transparent. State 2 is solid, so asking for state 7 must look like
            // a solid face and could not be confused with an unpainted one.
            f.bgStyle = quint8(i == 1 ? 0 : 1);
            f.borderBrush = QBrush(QColor(0, 200, 0));
            f.texts[0] = QStringLiteral("WWWW");
            f.styles[0].font.setPixelSize(20);
            f.styles[0].color = Qt::black;
            lamp.bgBrushes[size_t(i)] = QBrush(QColor(0, 200, 0));
        }
        lamp.ShowState(shown);
        const QImage image = PaintedOnBlue(&lamp);
        const QRect label(0, 0, 20, 8);
        // The white box behind the address is the only white expected in the corner, so counting
        // white pixels tells whether it was drawn.
        QCOMPARE(WhitePixels(image, label) > 20, face);
        QVERIFY(RedPixels(image, label) > 5);
        // the face fills the right end, beside the text
        QCOMPARE(image.pixelColor(105, 30) == QColor(0, 200, 0), face);
        QCOMPARE(image.pixelColor(105, 30) == QColor(Qt::blue), !face);
        int dark = 0;
        for (int y = 15; y < 45; ++y) {
            for (int x = 20; x < 100; ++x)
                dark += qGray(image.pixel(x, y)) < 20 ? 1 : 0;
        }
        QVERIFY2(dark > 30, qPrintable(QString::number(dark)));
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        // The targets lie on both sides of the changes at V105 and V107, which with five objects
        // makes twenty rows.
        for (const char* target : {"V102", "V105", "V107", "V109"}) {
            for (const char* name :
                 {"bitlight", "bitlight_sametext", "mstatelight", "mstatelight_sametext", "mstatebutton"})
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
        // The names do more than label the rows: the start picks the object, the ending "sametext"
        // the variant, and the whole name becomes part of the fixture file. Renaming a row
        // therefore also renames a file that the panel's reader tests use.
        if (name.startsWith("bitlight")) {
            const bool sameText = name.endsWith("sametext");
            item = PanelBitLight(m_Project.frame, sameText);
            golden = PanelBitLightGolden(target, sameText);
        } else if (name.startsWith("mstatelight")) {
            const bool sameText = name.endsWith("sametext");
            item = PanelMStateLight(m_Project.frame, sameText);
            golden = PanelMStateLightGolden(target, sameText);
        } else {
            item = PanelMStateButton(m_Project.frame);
            golden = PanelMStateButtonGolden(target);
        }
        CompareGolden("lamps/" + name + "_" + target + ".bin", golden, Compile(item, target));
    }

    // The buttons of each stepping mode, kept for the panel's press tests.
    void steppingButtonRecords_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        for (const auto& mode : SteppingModes)
            QTest::newRow(qPrintable(mode.second)) << int(mode.first) << mode.second;
    }

    void steppingButtonRecords()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QGraphicsItem* item = PanelMStateButtonInMode(m_Project.frame, quint8(mode));
        CompareGolden("lamps/mstatebutton_" + name + "_V109.bin", PanelMStateButtonInModeGolden(quint8(mode)),
                      Compile(item, "V109"));
    }

    // Buttons of a 16-bit BCD register, kept for the panel's tests of what
    // their faces show and their presses write.
    void bcdButtonRecords_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("stateType");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("name");
        // Seventeen states end at state 16, where the digits 0x16 and the plain number 16 differ,
        // so the limits of the held and the loop modes can be told apart. With ten states or fewer
        // both would look the same.
        QTest::newRow("increase") << 2 << 0 << 17 << "increase";
        QTest::newRow("decrease") << 3 << 0 << 17 << "decrease";
        QTest::newRow("loop increase") << 4 << 0 << 17 << "loopincrease";
        QTest::newRow("constant") << 1 << 0 << 17 << "constant";
        QTest::newRow("keyboard") << 0 << 0 << 17 << "keyboard";
        QTest::newRow("keyboard, powers of two") << 0 << 1 << 14 << "keyboard_powers";
        QTest::newRow("keyboard, custom values") << 0 << 2 << 4 << "keyboard_custom";
    }

    void bcdButtonRecords()
    {
        QFETCH(int, mode);
        QFETCH(int, stateType);
        QFETCH(int, count);
        QFETCH(QString, name);
        QGraphicsItem* item = PanelBcdButton(m_Project.frame, quint8(mode), quint8(stateType), count);
        CompareGolden("lamps/mstatebutton_bcd16_" + name + "_V109.bin",
                      PanelBcdButtonGolden(quint8(mode), quint8(stateType), count), Compile(item, "V109"));
    }

    // What each switch mode writes after the face: its function code and
    // fields, with 16-bit values where the data type says so.
    void switchModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("stateType");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("tail");
        // Builds the expected bytes while the table is filled, so a row holds finished bytes that
        // the test only has to find at the end of the record.
        const auto tail = [](const std::function<void(QDataStream&)>& write) { return StreamBytes(write); };
        // A new button has three states, so the upper limit is 2. The false before the limits is
        // the act-on-press flag, which appears from V107 on; the V106 row below has no such byte.
        QTest::newRow("keyboard, state numbers") << 0 << 0 << 0 << "V109" << tail([](QDataStream& s) {
            s << qint8(10) << false << qint8(1) << qint8(0);
            WordTriple(s, 0, 7);
            s << false << QVariant(2) << QVariant(0) << float(1.0) << float(0.0) << qint8(0) << StcRegTriple()
              << QVariant();
        });
        QTest::newRow("keyboard, powers of two, V106") << 0 << 0 << 1 << "V106" << tail([](QDataStream& s) {
            s << qint8(10) << false << qint8(9) << qint8(0);
            WordTriple(s, 0, 7);
            s << QVariant(2) << QVariant(0) << float(1.0) << float(0.0) << qint8(0) << StcRegTriple() << QVariant();
        });
        // The face's 16-bit custom values take 0 for a text beyond 16 bits;
        // the keyboard's list is 32-bit whatever the data type.
        QTest::newRow("keyboard, custom values, 16-bit") << 0 << 0 << 2 << "V109" << tail([](QDataStream& s) {
            // The first line is the end of the face: its own values and the false that closes it.
            // Here 70000 becomes 0 and is not cut to its low half, unlike the constant in a later
            // row.
            s << qint32(3) << quint16(0) << quint16(0) << quint16(2) << false;
            s << qint8(10) << false << qint8(17) << qint32(3) << quint32(0) << quint32(70000) << quint32(2) << qint8(0);
            WordTriple(s, 0, 7);
            s << false << QVariant(2) << QVariant(0) << float(1.0) << float(0.0) << qint8(0) << StcRegTriple()
              << QVariant();
        });
        // A 16-bit BCD register is as narrow as an unsigned one: the panel
        // reads its face's custom values and the function's values as 16-bit.
        QTest::newRow("keyboard, custom values, 16-bit BCD") << 0 << 4 << 2 << "V109" << tail([](QDataStream& s) {
            s << qint32(3) << quint16(0) << quint16(0) << quint16(2) << false;
            s << qint8(10) << false << qint8(17) << qint32(3) << quint32(0) << quint32(70000) << quint32(2) << qint8(0);
            WordTriple(s, 0, 4, 7);
            s << false << QVariant(2) << QVariant(0) << float(1.0) << float(0.0) << qint8(0) << StcRegTriple()
              << QVariant();
        });
        QTest::newRow("keyboard, custom values, 32-bit BCD") << 0 << 5 << 2 << "V109" << tail([](QDataStream& s) {
            // With a 32-bit register the face can hold 70000 as well, so both lists carry the same
            // numbers.
            s << qint32(3) << quint32(0) << quint32(70000) << quint32(2) << false;
            s << qint8(10) << false << qint8(17) << qint32(3) << quint32(0) << quint32(70000) << quint32(2) << qint8(0);
            WordTriple(s, 2, 4, 7);
            s << false << QVariant(2) << QVariant(0) << float(1.0) << float(0.0) << qint8(0) << StcRegTriple()
              << QVariant();
        });
        QTest::newRow("increase, 16-bit BCD") << 2 << 4 << 0 << "V109" << tail([](QDataStream& s) {
            s << qint8(6) << qint8(0);
            WordTriple(s, 0, 4, 7);
            // The last state is 2, a single digit that reads the same in BCD and as a number. The
            // two flags are the one of the held modes and act on press.
            s << qint16(1) << qint16(0) << qint16(2) << false << false;
        });
        QTest::newRow("constant, 16-bit keeps the low half") << 1 << 0 << 0 << "V109" << tail([](QDataStream& s) {
            s << qint8(5) << qint8(0);
            WordTriple(s, 0, 7);
            // 70000 - 65536 = 4464: a constant too large for the register loses its upper bits,
            // where a custom value in the face would become 0.
            s << false << qint16(4464);
        });
        QTest::newRow("constant, 32-bit") << 1 << 1 << 0 << "V106" << tail([](QDataStream& s) {
            s << qint8(5) << qint8(2);
            WordTriple(s, 2, 7);
            s << qint32(70000);
        });
        // a BCD register takes the constant 70000 in its digits
        QTest::newRow("constant, 32-bit BCD") << 1 << 5 << 0 << "V109" << tail([](QDataStream& s) {
            s << qint8(5) << qint8(2);
            WordTriple(s, 2, 4, 7);
            // Each decimal digit takes four bits, so 70000 is sent as 0x70000, which is 458752 as
            // a plain number.
            s << false << qint32(0x70000);
        });
        QTest::newRow("increase, 16-bit") << 2 << 0 << 0 << "V109" << tail([](QDataStream& s) {
            s << qint8(6) << qint8(0);
            WordTriple(s, 0, 7);
            s << qint16(1) << qint16(0) << qint16(2) << false << false;
        });
        QTest::newRow("decrease, V104") << 3 << 0 << 0 << "V104" << tail([](QDataStream& s) {
            s << qint8(7) << qint8(0);
            WordTriple(s, 0, 7);
            // Before V107 neither flag follows the limits, so the record ends with them for the
            // held modes as for the loop modes.
            s << qint16(1) << qint16(0) << qint16(2);
        });
        QTest::newRow("loop increase, 32-bit") << 4 << 1 << 0 << "V109" << tail([](QDataStream& s) {
            s << qint8(8) << qint8(2);
            WordTriple(s, 2, 7);
            s << qint32(1) << qint32(0) << qint32(2) << false;
        });
        QTest::newRow("loop decrease, V105") << 5 << 0 << 0 << "V105" << tail([](QDataStream& s) {
            s << qint8(9) << qint8(0);
            WordTriple(s, 0, 7);
            s << qint16(1) << qint16(0) << qint16(2);
        });
    }

    void switchModes()
    {
        QFETCH(int, mode);
        QFETCH(int, dataType);
        QFETCH(int, stateType);
        QFETCH(QString, target);
        QFETCH(QByteArray, tail);
        auto* button = new MStateButton(QRectF(-30, -10, 60, 20));
        m_Project.frame->addItem(button);
        button->switchMode = quint8(mode);
        button->dataType = quint8(dataType);
        button->stateType = quint8(stateType);
        button->writeAddr.addrText = "7";
        button->writeConstant = 70000;
        // Three values for the three states of a new button. The middle one is too large for 16
        // bits, which is what separates the 16-bit from the 32-bit rows.
        button->customValues = QStringList{"0", "70000", "2"};
        const QByteArray written = Compile(button, target);
        // Looks only at the end of the record, since the part before it is covered by the complete
        // goldens. A failure prints as many of the last bytes as were expected, so that the two
        // can be laid side by side.
        QVERIFY2(written.endsWith(tail), qPrintable(QString(written.right(tail.size()).toHex())));
    }

    // Panels before V105 count the states in one byte: a lamp of 300 states
    // writes 255 and the first 255 faces, and keeps its 300 states.
    void manyStatesForOldPanels_data() { AddVersionRows({104, 105}); }

    void manyStatesForOldPanels()
    {
        QFETCH(int, version);
        auto* lamp = new MStateLight(QRectF(-10, -10, 20, 20));
        m_Project.frame->addItem(lamp);
        while (lamp->StateCount() < 300)
            lamp->AppendState();
        const QString target = QString("V%1").arg(version);
        const QByteArray written = Compile(lamp, target);
        // Asked after compiling: the cut to 255 may affect only the bytes and must not shorten the
        // object itself.
        QCOMPARE(lamp->StateCount(), 300);
        const int faces = version < 105 ? 255 : 300;
        const QByteArray golden = StreamBytes([&](QDataStream& s) {
            s << qint8(0xAB) << qint8(0) << QRect(-10, -10, 20, 20) << qint8(0);
            s << qint8(2) << qint8(0) << qint8(19);
            WordTriple(s, 0, 0);
            // 255 is the largest count one byte holds. Unsigned is needed, as 255 is outside the
            // range of a qint8.
            if (version < 105)
                s << quint8(255);
            else
                s << qint16(300);
            s << qint8(0);
            for (int i = 0; i < faces; ++i)
                lamp->faces[size_t(i)].CompileToPanel(s, lamp->bgBrushes[size_t(i)], 19, 20, 20,
                                                      StateFace::PanelTexts::EachLanguage, false);
            if (version >= 105)
                s << false;
        });
        // The records hold hundreds of faces, so the message names the first difference and does
        // not print the bytes.
        QVERIFY2(written == golden, qPrintable(FirstDifference(written, golden)));
    }
};

// Provides main() with the Qt application object that the painting and the graphics items need.
// The generated file has to be included after it because the class with Q_OBJECT is declared in
// this source file and not in a header.
QTEST_MAIN(TestLamps)
#include "tst_lamps.moc"
