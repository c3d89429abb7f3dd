// Time, date and weekday displays and the text label: their place in the
// object-type registry, project records (round trip and every older form,
// built field by field), the clock they draw and store, panel records per
// target version against golden bytes built from the record tables, and
// the outcomes of a load: a wrong end marker, a weekday shown outside the
// week, lost fonts and renumbering.
#include "Clock.h"
#include "EditorGlobals.h"
#include "FontTextSink.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HButton.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "MultiLang.h"
#include "ObjectRecordProject.h"
#include "ObjectTextAccess.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "StcTextLib.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility.h"
#include "displays/DateShow.h"
#include "displays/TextLabel.h"
#include "displays/TimeShow.h"
#include "displays/WeekShow.h"

#include <QPainter>
#include <functional>
#include <QtTest>

namespace {

// Which older form a project record has, by the version that wrote it.
struct DisplayForm : AddrForm
{
    bool option = true;     // V102T06: the text label's option flag
    bool library = true;    // V103T03: the text library
    // The defaults turn on all three flags, so DisplayForm() builds a record for the newest form.
    // refusedRecords and loadOutcomes rely on that and load such records under the V110 table.
    bool v107 = true;       // flashing
};

// The ordinals grow with the versions, so "written by V107 or later" becomes a comparison of
// numbers. A version that olderForms passes to ScopedVersionTable needs its entry here.
const VersionOrdinals DisplaysOrdinals = {{"V102T05", 20}, {"V102T06", 30}, {"V103T01", 40}, {"V103T03", 60},
                                  {"V105", 100},   {"V107", 140},   {"V108", 190},   {"V110", 250}};

// A time (with `split`, a date) display record in the form `f`, after the
// type number.
QByteArray ClockRecord(const DisplayForm& f, const QString& format, const QString& split = QString(),
                       qint16 end = -21931)
{
    // The record is written field by field instead of by saving an object, so the loader is
    // checked against a fixed layout and not against its own writer. The order of the writes is
    // the layout: moving one line shifts all the fields after it.
    return StreamBytes([&](QDataStream& s) {
        // Position, then size, then the stored control number. The 12 comes back as "TS0012" and
        // "DS0012" in the messages loadOutcomes expects.
        s << 100.5 << 50.25 << 80.0 << 40.0 << qint16(12);
        // The colours and small numbers differ from one another so that swapped fields show up.
        // olderForms finds the 3 as face style, RGB(4, 5, 6) as the brush, RGB(7, 8, 9) as fgColor
        // and the 2 as bgStyle.
        s << qint8(3) << QBrush(QColor(1, 2, 3)) << QBrush(QColor(4, 5, 6)) << QColor(7, 8, 9) << qint8(2);
        s << true << format;
        // The test is for a null string, not an empty one: QString() gives the time record without
        // this field, while "" would still write an empty separator and so give a date record.
        if (!split.isNull())
            s << split;
        // The stored text differs from the 12:34 that init() sets on the clock, so olderForms can
        // tell that the loaded showText came from the record.
        s << QString("09:08");
        // 0x21 is Qt::AlignLeft | Qt::AlignTop, and the 2 before it is the letter spacing that
        // olderForms reads back.
        Style(s, "Times New Roman", 20, true, QColor(10, 20, 30), 2, 0x21);
        // Flashing mode, bit switch and bit address go in as one group. Without the group the
        // loaded object must have mode 0, no bit and an empty address.
        if (f.v107) {
            s << qint8(3) << true;
            Addr(s, f, false, 0, 2, "HW_Bit", "9.15");
        }
        // The default -21931 is 0xAA55 as an unsigned 16-bit number. refusedRecords passes 0x55AA,
        // the same two bytes swapped.
        s << end;
    });
}

// A weekday display record: day 3 shown; day i in style "Arial" of i + 10
// pixels, text "D<i>L<lang>", flashing mode i % 4 (before V107 in each
// day's block); Friday's bit HW_Bit5.5 from V107.
QByteArray WeekRecord(const DisplayForm& f, qint8 shown = 3, qint16 end = -21931)
{
    // Days are counted from 0 for Monday, so day 4 is Friday. Values depend on the day and, where
    // there is one, on the language, so that a block read for the wrong day or language gives a
    // different value.
    return StreamBytes([&](QDataStream& s) {
        s << 200.0 << 100.0 << 100.0 << 50.0 << qint16(12);
        s << shown << qint8(2);
        for (int day = 0; day < 7; ++day) {
            s << QBrush(QColor(day, 2, 3)) << QBrush(QColor(4, day, 6)) << QColor(7, 8, day) << qint8(day % 3);
            // Six languages are written whatever the project uses. Here each text is directly
            // followed by its style, while the text label stores all six texts first and then all
            // six styles.
            for (int lang = 0; lang < 6; ++lang) {
                s << QString("D%1L%2").arg(day).arg(lang);
                // 0x84 is Qt::AlignHCenter | Qt::AlignVCenter. The size for day 6 is 16 pixels,
                // and olderForms checks day + 10 on the fifth language.
                Style(s, "Arial", qint8(day + 10), false, QColor(day, lang, 0), 0, 0x84);
            }
            // The older form keeps the mode at the end of the day's block; the newer one moves it
            // into a run after all seven days. Exactly one of the two places is written, so the
            // modes come out alike: 0, 1, 2, 3, 0, 1, 2.
            if (!f.v107)
                s << qint8(day % 4);
        }
        if (f.v107) {
            for (int day = 0; day < 7; ++day) {
                // An address is written for the days without a bit as well, with empty strings, so
                // that the run holds seven entries of the same make-up.
                s << qint8(day % 4) << (day == 4);
                Addr(s, f, false, 0, 2, day == 4 ? "HW_Bit" : "", day == 4 ? "5.5" : "");
            }
            // This flag belongs to the V107 group too: olderForms expects allTransparent to be
            // true with the group and false without it.
            s << true;
        }
        // After a load sameText and stateTextPropAllSame are true, but displayLang is expected to
        // be 0 and not the 2 written here.
        s << qint8(2) << true << true;
        // Use flag, index and name of the text library. In a record without them the object must
        // end up with false, 0 and an empty name.
        if (f.library)
            s << true << qint32(1) << QString("Days");
        s << end;
    });
}

QByteArray LabelRecord(const DisplayForm& f, qint16 end = -21931)
{
    // The three flags of the form act at three separate places: the library after the marking, the
    // option after the styles, and flashing just before the end marker.
    return StreamBytes([&](QDataStream& s) {
        s << 300.0 << 200.0 << 120.0 << 60.0 << qint16(12);
        s << qint8(1) << true;
        if (f.library)
            s << true << qint32(2) << QString("Labels");
        for (int lang = 0; lang < 6; ++lang)
            s << QString("T%1").arg(lang);
        // Only the second language uses "Times New Roman". loadOutcomes depends on this: with
        // "Arial" installed the label reports one lost font, for language 2. Bold is set for the
        // first language alone.
        for (int lang = 0; lang < 6; ++lang)
            Style(s, lang == 1 ? "Times New Roman" : "Arial", qint8(16 + lang), lang == 0, Qt::blue, 1, 0x22);
        // The value arrives in face.textFlicker; a record without it must give 0.
        if (f.option)
            s << qint8(1);
        // In order: text wrap, bgStyle 5, fgColor, the brush and bgTransparency. The brush's alpha
        // and the transparency are both 128, stored separately, and olderForms checks both.
        s << true << qint8(5) << QColor(0, 255, 0) << QBrush(QColor(10, 20, 30, 128)) << qint8(128);
        // The display conditions come from a shared helper that takes the form too. olderForms
        // expects user level 0x05 from what it writes.
        Display(s, f);
        if (f.v107) {
            s << qint8(2) << true;
            Addr(s, f, false, 0, 2, "HW_Bit", "3.1");
        }
        s << end;
    });
}

// The objects of the panel-record cases, on frame 0 at (100.5, 50.25) on
// the local rect (-40, -20, 80, 40): the panel rectangle (61, 30, 80, 40).
template<typename T>
T* PlacedDisplay(QGraphicsScene* scene)
{
    // The local rect is centred on the origin, so the position is the centre of the object. Left
    // is 100.5 - 40 = 60.5 and top is 50.25 - 20 = 30.25; the golden records hold them as the
    // whole numbers 61 and 30.
    auto* object = new T(QRectF(-40, -20, 80, 40));
    // addItem hands the object to the scene, which then owns it. Callers use the returned pointer
    // but must not delete it or put it in a QScopedPointer.
    scene->addItem(object);
    object->setPos(100.5, 50.25);
    return object;
}

void SetClockLook(ClockFace& clock)
{
    // The clock record in ClockFace7 carries a single font, so only the first language's style is
    // set. Changing a value here means changing the golden bytes there as well.
    StcTextStyle& style = clock.face.styles[0];
    style.font = QFont("Times New Roman");
    style.font.setPixelSize(18);
    style.color = Qt::red;
    style.alignment = 0x21;
    style.letterSpacing = 2;
    clock.face.borderBrush = QBrush(QColor(1, 2, 3));
    clock.face.fgColor = QColor(0, 0, 255);
    clock.face.bgStyle = 9;   // horizontal lines in the second colour
    // Mode 3 leaves the text option in ClockFace7 at 0, in contrast to modes 1 and 2 of the
    // weekday display, which set it to 1.
    clock.flashing.mode = 3;
    clock.flashing.bitUsed = true;
    clock.flashing.bit.regName = "HW_Bit";
    // The text "9.15" must appear in the panel record as the pair 9 and 15, which ClockFace7
    // writes through BitTriple.
    clock.flashing.bit.addrText = "9.15";
}

// The date-time face after the lamp head, for both clock objects.
void ClockFace7(QDataStream& s, const QString& target, const QString& format)
{
    // The 3 is the face style that panelRecords sets on both clock objects before it compiles
    // them; the weekday golden has its own face style in the same place.
    s << qint8(7) << qint8(3);
    // The flashing group, made of mode, second colour, bit switch and bit, exists from V107 on. Of
    // the targets tested, V102 and V105 go without it and V107 and V109 have it.
    if (AtLeast(target, "V107")) {
        s << qint8(3) << QColor(0, 0, 255) << true;
        BitTriple(s, 9, 15);
    }
    // The panel gets the format and not the time drawn in the editor, which is why the text list
    // in the block below holds one empty string.
    s << format;
    FaceBlock(s, {true, QString(), QColor(1, 2, 3), QBrush(QColor(0, 0, 255), Qt::HorPattern), Qt::red, 0x21, 0,
                  {PanelFont("Times New Roman", 18, 2)}, {QString()}});
}

QByteArray ClockGolden(const QString& target, const QString& format)
{
    // The goldens are put together from the record layout and never from the object's own writer.
    // Time and date share one golden and differ only in the format string.
    return StreamBytes([&](QDataStream& s) {
        // The 0 after the rectangle stands where LabelGolden has its show-by-bit group, as the
        // clocks are given no display condition.
        s << qint8(0xAB) << qint8(0) << QRect(61, 30, 80, 40) << qint8(0);
        ClockFace7(s, target, format);
    });
}

// Day i: fill style 1 in RGB(i, 100, 100), second colour RGB(0, 0, i),
// texts "Day<i>" and "Tag<i>", the second language's style "Arial" 20
// red top-left; Wednesday flashes its text, Saturday by bit HW_Bit6.2.
void SetWeek(WeekShow& w)
{
    // The face style 2 comes back as the second byte of the pair 8, 2 in WeekGolden.
    w.SetFaceStyle(2);
    for (int day = 0; day < 7; ++day) {
        // The day number goes into both colours and both texts, so days written in the wrong order
        // change the bytes. Languages 3 to 6 keep their defaults, and WeekGolden expects nothing
        // of them.
        WeekDayLook& look = w.days[size_t(day)];
        look.background = QBrush(QColor(day, 100, 100));
        look.face.fgColor = QColor(0, 0, day);
        look.face.texts[0] = QString("Day%1").arg(day);
        look.face.texts[1] = QString("Tag%1").arg(day);
        look.face.styles[0].font = QFont("Times New Roman");
        look.face.styles[0].font.setPixelSize(16);
        // The second style differs from the first in family, size, colour and alignment. That lets
        // the golden show which language's colour and alignment the panel is given.
        look.face.styles[1].font = QFont("Arial");
        look.face.styles[1].font.setPixelSize(20);
        look.face.styles[1].color = Qt::red;
        look.face.styles[1].alignment = 0x21;
    }
    // Wednesday gets a mode without a bit and Saturday a mode with one, so the goldens cover both
    // cases next to five days that do not flash.
    w.days[2].flashing.mode = 1;
    w.days[5].flashing.mode = 2;
    w.days[5].flashing.bitUsed = true;
    w.days[5].flashing.bit.regName = "HW_Bit";
    w.days[5].flashing.bit.addrText = "6.2";
}

// With `twoLanguages` the project's two languages, the second the panel's
// start language; else the first alone.
QByteArray WeekGolden(const QString& target, bool twoLanguages = true)
{
    // The layout goes by property and not by day: the modes of all days, then all colours, all bit
    // switches and all bits, then the texts, and finally one face block per day.
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(0) << QRect(61, 30, 80, 40) << qint8(0);
        s << qint8(8) << qint8(2);
        if (AtLeast(target, "V107")) {
            // One count covers two runs of seven. The modes 0, 0, 1, 0, 0, 2, 0 come first, and
            // the seven colours follow without a count of their own.
            s << qint32(7);
            for (int day = 0; day < 7; ++day)
                s << qint8(day == 2 ? 1 : day == 5 ? 2 : 0);
            for (int day = 0; day < 7; ++day)
                s << QColor(0, 0, day);
            // Again one count serves two runs, here the bit switches and then the bits.
            s << qint32(7);
            for (int day = 0; day < 7; ++day)
                s << (day == 5);
            for (int day = 0; day < 7; ++day) {
                if (day == 5)
                    BitTriple(s, 6, 2);
                else
                    BitTriple(s, 0, 0);   // no bit: the empty bit address
            }
        }
        // A count followed by one string list per day, each as long as the number of languages in
        // use. The list has one entry, not an entry and an empty one, when the project has a
        // single language.
        s << qint32(7);
        for (int day = 0; day < 7; ++day) {
            if (twoLanguages)
                s << QStringList{QString("Day%1").arg(day), QString("Tag%1").arg(day)};
            else
                s << QStringList{QString("Day%1").arg(day)};
        }
        for (int day = 0; day < 7; ++day) {
            // Modes 1 and 2 both give 1 here, so what counts is whether the day flashes its text
            // and not whether a bit controls it.
            const qint8 blinks = day == 2 || day == 5 ? 1 : 0;
            // With two languages the start language is the second, so colour and alignment are its
            // red and 0x21, and 16 is added to the option: 17 for Wednesday, 16 for Monday. With
            // one language the first style's black and 0x84 remain and the option is 1 or 0. The
            // font list follows the number of languages.
            if (twoLanguages)
                FaceBlock(s, {true, QString(), QColor(224, 224, 224), QBrush(QColor(day, 100, 100)), Qt::red, 0x21,
                              qint8(blinks + 16), {PanelFont("Times New Roman", 16, 0), PanelFont("Arial", 20, 0)},
                              {QString()}});
            else
                FaceBlock(s, {true, QString(), QColor(224, 224, 224), QBrush(QColor(day, 100, 100)), Qt::black, 0x84,
                              blinks, {PanelFont("Times New Roman", 16, 0)}, {QString()}});
        }
    });
}

// Texts "TEXT" and "Zwei" in the shared styles, a half-transparent
// background in horizontal lines, shown by bit HW_Bit1.0, wrapping, and
// flashing its background by bit HW_Bit9.15.
void SetLabel(TextLabel& label)
{
    SetStyles(label.face, "TEXT", "Zwei");
    // LabelFace expects the pattern brush in fgColor because bgStyle is 9; this half-transparent
    // grey does not appear in the golden bytes.
    label.SetBrush(QBrush(QColor(200, 200, 200, 128)));
    label.face.bgStyle = 9;
    label.face.fgColor = QColor(0, 0, 255);
    // Wrapping reaches the panel as 0x2000 added to the alignment. The plain label in
    // panelLanguages, which does not wrap, has only 0x84 there.
    label.textWrap = true;
    // This gives the 1 in the label's text option. LabelGolden adds 16 for the second language,
    // which makes 17.
    label.face.textFlicker = 1;
    // The condition is a switch plus an address. Its "1.0" becomes the pair 1 and 0 right after
    // the rectangle in LabelGolden.
    label.conditions.showBitCtrl.enable = true;
    label.conditions.showBitCtrl.address.regName = "HW_Bit";
    label.conditions.showBitCtrl.address.addrText = "1.0";
    label.flashing.mode = 3;
    label.flashing.bitUsed = true;
    label.flashing.bit.regName = "HW_Bit";
    label.flashing.bit.addrText = "9.15";
}

// The label's face block: no picture at the top centre, no frame colour.
void LabelFace(QDataStream& s, qint8 option, const QList<QFont>& fonts, const QStringList& texts)
{
    // 0x21 is left and top, and 0x2000 is Qt::TextWrapAnywhere, together 0x2021. The block has to
    // match the tail in panelLanguages field by field, as both describe the end of a label record.
    s << false << QString() << true << qint8(1) << qint8(0) << QColor() << QBrush(QColor(0, 0, 255), Qt::HorPattern)
      << QColor(Qt::red) << qint16(0x21 | 0x2000) << option << fonts << texts;
}

QByteArray LabelGolden(const QString& target)
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(0) << QRect(61, 30, 80, 40);
        // Where the clocks and the weekday display have a single 0, the label has this 2, followed
        // by the bit that shows it.
        s << qint8(2);
        BitTriple(s, 1, 0);
        s << true;
        s << qint8(0) << qint8(1);
        // The flashing group has the same form and the same V107 limit as in ClockFace7.
        if (AtLeast(target, "V107")) {
            s << qint8(3) << QColor(0, 0, 255) << true;
            BitTriple(s, 9, 15);
        }
        LabelFace(s, 1 + 16, TwoFonts(), {"TEXT", "Zwei"});
    });
}

// What the panel's font library is asked for.
class SinkRecorder : public FontTextSink
{
public:
    // Family and text are joined as "Arial:Eins" so that a test can compare a whole run of calls,
    // order included, with one string list. Calls add up until the test clears the lists.
    void AddText(const QFont& font, const QString& text) override { texts << font.family() + ":" + text; }
    void AddAscii(const QFont& font, const QString& text) override { ascii << font.family() + ":" + text; }
    QStringList texts;
    QStringList ascii;
};

} // namespace

// Qt Test runs init() before and cleanup() after every test function, and once per data row, so
// objects and language settings changed in m_Project do not have to be undone by the test. A slot
// named with _data supplies the rows for the slot of the same name.
class TestDisplays : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;
    // The displays are not given this clock; they find it as the editor's clock when they paint.
    // It therefore has to exist while a test paints, and setting its time is enough to change what
    // they draw.
    QScopedPointer<ManualClock> m_Clock;

    // roundTrip needs values that differ from the defaults, since a field that was left out of
    // both saving and loading would otherwise compare equal. A new property of one of the four
    // types should get a value here.
    static void VaryProperties(QGraphicsItem* object)
    {
        if (auto* t = dynamic_cast<TimeShow*>(object)) {
            SetClockLook(*t);
            t->showFormat = "hh-mm-ss";
            // The same as the test clock's 12:34:56 in the format above, so painting the object
            // during the comparison would not change its text.
            t->showText = "12-34-56";
            t->lcdShow = true;
        } else if (auto* d = dynamic_cast<DateShow*>(object)) {
            SetClockLook(*d);
            d->splitChar = ".";
        } else if (auto* w = dynamic_cast<WeekShow*>(object)) {
            SetWeek(*w);
            // Sunday is the last day a load accepts, so the round trip also covers the upper limit
            // of the week.
            w->curState = 6;
            w->allTransparent = true;
            w->stateTextPropAllSame = true;
            w->marking.useTextLib = true;
            w->marking.textLibIndex = 3;
            w->marking.textLibName = "Days";
        } else if (auto* l = dynamic_cast<TextLabel*>(object)) {
            SetLabel(*l);
            l->bgTransparency = 128;
            l->conditions.showGradeCtrl = {true, 0x81};
        }
    }

private Q_SLOTS:
    // Runs once before all tests, whereas init() opens the project anew for each of them.
    void initTestCase() { m_Project.Prepare(); }

    void cleanupTestCase() { m_Project.Finish(); }

    void init()
    {
        // The project is opened before the clock is made, and cleanup() goes the other way round:
        // first the clock, then the project.
        m_Project.Open();
        m_Clock.reset(new ManualClock);
        // Month and day have one digit, so the expected dates also show whether they are padded:
        // "2026/03/01", not "2026/3/1".
        m_Clock->SetNow(QDateTime(QDate(2026, 3, 1), QTime(12, 34, 56)));
    }

    void cleanup()
    {
        m_Clock.reset();
        m_Project.Close();
    }

    // ---- Registry ----

    void registration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("library");
        QTest::addColumn<QStringList>("roles");
        // The layout enum is compared as int because the column type has to be known to Qt's
        // meta-type system.
        const auto single = int(ObjectTextAccess::Layout::Single);
        QStringList days;
        // The role texts count the days from 0 to 6, unlike the lost-font messages in
        // loadOutcomes, which count from 1 to 7.
        for (int day = 0; day < 7; ++day)
            days << QString("-状态%1闪烁-位控制闪烁").arg(day);
        // The type numbers are QGraphicsItem::UserType, 65536, plus 32, 33, 34 and 12. They are
        // written out, so a change to a class's Type constant fails the comparison with
        // item->type().
        QTest::newRow("time") << 65568 << "TS" << "Time Show" << "时间显示" << single << false
                              << QStringList{"-闪烁-位控制闪烁"};
        QTest::newRow("date") << 65569 << "DS" << "Date Show" << "日期显示" << single << false
                              << QStringList{"-闪烁-位控制闪烁"};
        QTest::newRow("weekday") << 65570 << "WS" << "Week Show" << "星期显示"
                                 << int(ObjectTextAccess::Layout::StateLanguage) << true << days;
        QTest::newRow("text label") << 65548 << "Text" << "Text Label" << "文本标签"
                                    << int(ObjectTextAccess::Layout::Language) << true
                                    << QStringList{"-显示-控制位", "-闪烁-位控制闪烁"};
    }

    void registration()
    {
        QFETCH(int, type);
        QFETCH(QString, abbreviation);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QFETCH(int, layout);
        QFETCH(bool, library);
        QFETCH(QStringList, roles);
        const ObjectType* t = ObjectTypeRegistry::Find(type);
        // A missing callback would otherwise end in a call through an empty pointer later in this
        // or another test; here it fails by itself.
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->openPropertyDialog && t->fontTexts);
        // None of them has pictures.
        QVERIFY(!t->picturePaths && !t->imageList);
        QCOMPARE(bool(t->textLibUpdate), library);
        QVERIFY(t->textAccess);
        QCOMPARE(int(t->textAccess->layout), layout);
        // The number is padded to four digits, so 7 gives "TS0007".
        QCOMPARE(Utility::GetShapeName(type, 7), abbreviation + "0007");

        // The item is put in no scene, so the scoped pointer is its owner.
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QCOMPARE(item->type(), type);
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        // Only the exact spelling "English" selects the English name. "english" in lower case and
        // an empty language both give the Chinese one.
        for (const QString& lang : {"English", "Chinese", "english", ""}) {
            g_CurLang = lang;
            QCOMPARE(shape->DisplayName(), lang == "English" ? english : chinese);
        }
        // The loop above ends with an empty language. The expected roles are Chinese, so the
        // language is set again before they are collected.
        g_CurLang = "Chinese";
        QStringList seen;
        // The callback runs once per address of the object, so the comparison checks the number of
        // addresses and their order as well as the role texts.
        t->addressRoles(item.data(), 1,
                        [&](bool, StcAddr*, const QString& role, int, const AddressUses&) { seen << role; });
        QCOMPARE(seen, roles);
    }

    // The defaults of new objects as they are stored and drawn.
    void defaults()
    {
        const TimeShow time(QRectF(0, 0, 10, 10));
        QCOMPARE(time.showFormat, QString("hh:mm"));
        QCOMPARE(time.GetFaceStyle(), quint8(1));
        QCOMPARE(time.GetBrush(), QBrush(QColor(192, 192, 192)));
        QCOMPARE(time.face.borderBrush, QBrush(QColor(224, 224, 224)));
        QCOMPARE(time.face.bgStyle, quint8(1));
        const DateShow date(QRectF(0, 0, 10, 10));
        // The default format is "yyyy MM dd"; the separator takes the place of its blanks.
        QCOMPARE(date.SeparatedFormat(), QString("yyyy/MM/dd"));
        const WeekShow week(QRectF(0, 0, 10, 10));
        // Only the first language has real day names by default; the others hold placeholder texts
        // such as "lang2".
        QCOMPARE(week.days[0].face.texts[0], QString("Monday"));
        QCOMPARE(week.days[6].face.texts[0], QString("Sunday"));
        QCOMPARE(week.days[3].face.texts[1], QString("lang2"));
        QCOMPARE(week.days[3].background, QBrush(QColor(192, 192, 192)));
        const TextLabel label(QRectF(0, 0, 10, 10));
        QCOMPARE(label.face.texts[0], QString("TEXT"));
        QCOMPARE(label.face.texts[5], QString("Lang6"));
        // A new label has no fill, which labelTextIsLaidOutAsTheFaces depends on, since it
        // compares the label's painting with text alone.
        QCOMPARE(label.face.bgStyle, quint8(0));
        QCOMPARE(label.face.fgColor, QColor(Qt::red));
        QCOMPARE(label.GetBrush(), QBrush(Qt::white));
        QCOMPARE(label.bgTransparency, quint8(255));
    }

    // ---- The clock they draw ----

    // The displays draw the editor's clock, and what they drew is what a
    // save stores: the same clock gives the same bytes.
    void clockDrawnAndStored_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("split");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hours and minutes") << 65568 << "hh:mm" << "" << "12:34";
        QTest::newRow("with seconds") << 65568 << "hh-mm-ss" << "" << "12-34-56";
        QTest::newRow("date") << 65569 << "yyyy MM dd" << "/" << "2026/03/01";
        QTest::newRow("day first, dashes") << 65569 << "dd MM yyyy" << "-" << "01-03-2026";
        // The separator replaces blanks and nothing else, so in a format without blanks the "."
        // has no place to go.
        QTest::newRow("no blanks") << 65569 << "yyyyMMdd" << "." << "20260301";
    }

    void clockDrawnAndStored()
    {
        QFETCH(int, type);
        QFETCH(QString, format);
        QFETCH(QString, split);
        QFETCH(QString, shown);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type, QRectF(-60, -30, 120, 60)));
        auto* clock = dynamic_cast<ClockFace*>(item.data());
        clock->showFormat = format;
        if (auto* date = dynamic_cast<DateShow*>(item.data()))
            date->splitChar = split;
        // Painting is what brings showText up to date, so it has to come before the comparison and
        // before the save.
        PaintedOnBlue(item.data());
        QCOMPARE(clock->showText, shown);
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        const QByteArray saved = StreamBytes([&](QDataStream& s) { shape->SaveToStream(s); });
        // The text is searched for in its streamed form, with its length in front, so a longer
        // string that merely contains it does not match.
        QVERIFY(saved.contains(StreamBytes([&](QDataStream& s) { s << shown; })));
        // An hour later the drawing and the next save follow the clock.
        m_Clock->SetNow(QDateTime(QDate(2026, 3, 1), QTime(13, 34, 56)));
        PaintedOnBlue(item.data());
        // At 13:34:56 both time rows draw a new text, so the saved bytes must differ. The date is
        // still 1 March, so for a date display equal bytes are right.
        QVERIFY(StreamBytes([&](QDataStream& s) { shape->SaveToStream(s); }) != saved || type == DateShow::Type);
        // The format keeps its blanks.
        QCOMPARE(clock->showFormat, format);
    }

    // ---- Project records ----

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("time") << 65568;
        QTest::newRow("date") << 65569;
        QTest::newRow("weekday") << 65570;
        QTest::newRow("text label") << 65548;
    }

    void roundTrip()
    {
        QFETCH(int, type);
        QScopedPointer<QGraphicsItem> source(ObjectTypeRegistry::Create(type, QRectF(-20, -10, 40, 20)));
        // Fractions that a double holds exactly, so position survives the round trip without
        // rounding.
        source->setPos(123.25, 45.5);
        VaryProperties(source.data());
        CompareRoundTrip(source.data());
    }

    // Every gate of the four records: a record of that version, built
    // field by field, is read to its end and takes its fields or the
    // defaults.
    void olderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("oldAddr");
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("library");
        QTest::addColumn<bool>("v107");
        // The rows step through the gates one by one: first the old address form alone, then the
        // option flag, then the library together with the new address form, then flashing. V110
        // repeats the V107 form under a later version.
        QTest::newRow("V102T05") << "V102T05" << true << false << false << false;
        QTest::newRow("V102T06") << "V102T06" << true << true << false << false;
        QTest::newRow("V103T03") << "V103T03" << false << true << true << false;
        QTest::newRow("V107") << "V107" << false << true << true << true;
        QTest::newRow("V110") << "V110" << false << true << true << true;
    }

    void olderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, oldAddr);
        QFETCH(bool, option);
        QFETCH(bool, library);
        QFETCH(bool, v107);
        // The table must stay in force for all four loads below, since the loader picks its fields
        // by the version set here.
        ScopedVersionTable table(DisplaysOrdinals, version);
        // The inner braces initialise the AddrForm base, and the three flags follow in the order
        // of their declaration.
        const DisplayForm form{{oldAddr}, option, library, v107};
        int result = -1;
        bool atEnd = false;

        // Load fills result and atEnd anew for each object; they start as -1 and false so that
        // values left untouched would fail the checks.
        QScopedPointer<TimeShow> time(Load<TimeShow>(ClockRecord(form, "hh:mm:ss"), &result, &atEnd));
        QCOMPARE(result, 0);
        // Result 0 alone is not enough: atEnd shows that no bytes were left over, as would happen
        // if the loader skipped a field of this version.
        QVERIFY(atEnd);
        QCOMPARE(time->GetFaceStyle(), quint8(3));
        QCOMPARE(time->GetBrush(), QBrush(QColor(4, 5, 6)));
        QCOMPARE(time->face.fgColor, QColor(7, 8, 9));
        QCOMPARE(time->face.bgStyle, quint8(2));
        QVERIFY(time->lcdShow);
        QCOMPARE(time->showFormat, QString("hh:mm:ss"));
        QCOMPARE(time->showText, QString("09:08"));
        QCOMPARE(time->face.styles[0].letterSpacing, quint8(2));
        QCOMPARE(time->flashing.mode, quint8(v107 ? 3 : 0));
        QCOMPARE(time->flashing.bitUsed, v107);
        QCOMPARE(time->flashing.bit.addrText, v107 ? QString("9.15") : QString());
        QCOMPARE(time->pos(), QPointF(100.5, 50.25));

        QScopedPointer<DateShow> date(Load<DateShow>(ClockRecord(form, "dd MM yyyy", "-"), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(date->splitChar, QString("-"));
        // "dd MM yyyy" with "-" for the blanks. The stored format and the separator stay two
        // separate fields.
        QCOMPARE(date->SeparatedFormat(), QString("dd-MM-yyyy"));
        QCOMPARE(date->flashing.mode, quint8(v107 ? 3 : 0));

        QScopedPointer<WeekShow> week(Load<WeekShow>(WeekRecord(form), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(week->curState, quint8(3));
        QCOMPARE(week->GetFaceStyle(), quint8(2));
        for (int day = 0; day < 7; ++day) {
            const WeekDayLook& look = week->days[size_t(day)];
            QCOMPARE(look.background, QBrush(QColor(4, day, 6)));
            QCOMPARE(look.face.bgStyle, quint8(day % 3));
            QCOMPARE(look.face.texts[5], QString("D%1L5").arg(day));
            QCOMPARE(look.face.styles[4].font.pixelSize(), day + 10);
            // Before V107 each day's block carries its flashing mode, and no bit.
            QCOMPARE(look.flashing.mode, quint8(day % 4));
            QCOMPARE(look.flashing.bitUsed, v107 && day == 4);
        }
        QCOMPARE(week->days[4].flashing.bit.addrText, v107 ? QString("5.5") : QString());
        QCOMPARE(week->allTransparent, v107);
        QCOMPARE(week->marking.displayLang, quint8(0));
        QVERIFY(week->marking.sameText && week->stateTextPropAllSame);
        QCOMPARE(week->marking.useTextLib, library);
        QCOMPARE(week->marking.textLibIndex, library ? 1 : 0);
        QCOMPARE(week->marking.textLibName, library ? QString("Days") : QString());

        QScopedPointer<TextLabel> label(Load<TextLabel>(LabelRecord(form), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(label->marking.displayLang, quint8(0));
        QVERIFY(label->marking.sameText);
        QCOMPARE(label->marking.useTextLib, library);
        QCOMPARE(label->marking.textLibName, library ? QString("Labels") : QString());
        QCOMPARE(label->face.texts[3], QString("T3"));
        QCOMPARE(label->face.styles[1].font.family(), QString("Times New Roman"));
        QVERIFY(label->face.styles[0].font.bold());
        QCOMPARE(label->face.textFlicker, quint8(option ? 1 : 0));
        QVERIFY(label->textWrap);
        QCOMPARE(label->face.bgStyle, quint8(5));
        QCOMPARE(label->face.fgColor, QColor(0, 255, 0));
        QCOMPARE(label->GetBrush(), QBrush(QColor(10, 20, 30, 128)));
        QCOMPARE(label->bgTransparency, quint8(128));
        // The level comes from the shared display conditions and is the same in all five versions.
        QCOMPARE(label->conditions.showGradeCtrl.userLevel, quint8(0x05));
        QCOMPARE(label->flashing.mode, quint8(v107 ? 2 : 0));
        QCOMPARE(label->flashing.bit.addrText, v107 ? QString("3.1") : QString());
    }

    // A wrong end marker fails with 7, and so does a weekday display whose
    // shown day is no day of the week (its lists hold seven).
    void refusedRecords_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("result");
        // A record correct up to its last two bytes, so the failure can come only from the marker.
        QTest::newRow("time, end 0x55AA") << ClockRecord(DisplayForm(), "hh:mm", QString(), 0x55AA) << 65568 << 7;
        QTest::newRow("date, end 0x55AA") << ClockRecord(DisplayForm(), "yyyy MM dd", "/", 0x55AA) << 65569 << 7;
        QTest::newRow("weekday, end 0x55AA") << WeekRecord(DisplayForm(), 3, 0x55AA) << 65570 << 7;
        QTest::newRow("text label, end 0x55AA") << LabelRecord(DisplayForm(), 0x55AA) << 65548 << 7;
        QTest::newRow("Sunday shown") << WeekRecord(DisplayForm(), 6) << 65570 << 0;
        QTest::newRow("an eighth day shown") << WeekRecord(DisplayForm(), 7) << 65570 << 7;
        QTest::newRow("day -1 shown") << WeekRecord(DisplayForm(), -1) << 65570 << 7;
        // The 42 texts alone take 12 bytes each, four for the length and eight for four
        // characters, 504 in all. A cut at 300 bytes thus falls inside the day blocks, far from
        // the end marker.
        QTest::newRow("truncated") << WeekRecord(DisplayForm()).left(300) << 65570 << 7;
    }

    void refusedRecords()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, type);
        QFETCH(int, result);
        ScopedVersionTable table(DisplaysOrdinals, "V110");
        // The object stays in use after a refused load, so that the weekday display can be painted
        // with whatever the load left in it.
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QDataStream s(record);
        PanelFormat::Pin(s);
        QCOMPARE(dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data())->LoadFromStream(s, ReadingContext()),
                 result);
        if (auto* week = dynamic_cast<WeekShow*>(item.data()))
            PaintedOnBlue(week);   // whatever was read, the paint stays inside the week
    }

    // A missing font is reported per style, naming the object with its
    // stored number, in the interface language; the loads renumber to the
    // smallest number their own type leaves free.
    void loadOutcomes_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("rows");
        // The expected rows are in the order of the loads in loadOutcomes: time, date, the weekday
        // display's 42 and last the label, 45 in all.
        QStringList chinese{
            "编号为TS0012 的时间显示控件丢失字体Times New Roman，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!",
            "编号为DS0012 的日期显示控件丢失字体Times New Roman，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!"};
        QStringList english{
            "The time show control with the number TS0012 loses the font Times New Roman.The touch screen may not "
            "be able to display the font after downloading, please reset the font of the control!",
            "The date show control numbered DS0012 loses the font Times New Roman.The touch screen may not be able "
            "to display the font after downloading, please reset the font of the control!"};
        // Day and language are counted from 1 in the messages. The language is the inner loop, so
        // all six rows of a day come before the next day.
        for (int day = 1; day <= 7; ++day) {
            for (int lang = 1; lang <= 6; ++lang) {
                chinese << QString("编号为WS0012 的星期显示控件的星期%1在语言%2丢失字体Arial，下载后触摸屏可能无法显示"
                                   "字体,请重新设置该控件的字体!")
                               .arg(day)
                               .arg(lang);
                english << QString("The day of the week %1 of the week display control with the number WS0012 loses "
                                   "the font Arial in the language %2.The touch screen may not be able to display the "
                                   "font after downloading, please reset the font of the control!")
                               .arg(day)
                               .arg(lang);
            }
        }
        chinese << "编号为Text0012 的文本标签在语言2下丢失字体Times New Roman，下载后触摸屏可能无法显示字体,"
                   "请重新设置该控件的字体!";
        english << "The text label control with the number Text0012 loses the font Times New Roman in the language "
                   "2.The touch screen may not be able to display the font after downloading, please reset the font "
                   "of the control!";
        QTest::newRow("Chinese") << "Chinese" << chinese;
        QTest::newRow("English") << "English" << english;
        // For a language that is neither Chinese nor English the lost fonts are expected to give
        // no rows at all.
        QTest::newRow("other language") << "French" << QStringList();
    }

    void loadOutcomes()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, rows);
        ScopedVersionTable table(DisplaysOrdinals, "V110");
        // Time displays 0 and 1 and a date display 2: the loaded time display takes 2.
        for (int n : {0, 1}) {
            // The frame owns these objects. Being in the edit form's control list is what makes
            // their numbers count as taken.
            auto* t = new TimeShow(QRectF(-5, -5, 10, 10));
            t->SetControlNo(qint16(n));
            m_Project.frame->addItem(t);
            m_Project.root->editForm->AddToControlList(t);
        }
        auto* other = new DateShow(QRectF(-5, -5, 10, 10));
        // This 2 is taken by a date display and must not keep the time display from getting 2, as
        // numbers are counted per type.
        other->SetControlNo(2);
        m_Project.frame->addItem(other);
        m_Project.root->editForm->AddToControlList(other);

        // Only the text label's first family is here: "Times New Roman" is
        // lost for the clocks and the label's second language, "Arial" for
        // every style of the weekday display.
        g_InstalledFonts = QStringList{"Arial"};
        int result = -1;
        bool atEnd = false;
        QScopedPointer<TimeShow> time(Load<TimeShow>(ClockRecord(DisplayForm(), "hh:mm"), &result, &atEnd));
        QCOMPARE(result, 0);
        // The record says 12, but with 0 and 1 taken the smallest free number is 2.
        QCOMPARE(time->GetControlNo(), qint16(2));
        g_CurLang = lang;
        // The load above already reported its lost font, before the row's language was set. Its
        // message is cleared, and the same record is loaded again so that the list starts with the
        // time display in the right language.
        Utility::ClearMessages();
        time.reset(Load<TimeShow>(ClockRecord(DisplayForm(), "hh:mm"), &result, &atEnd));
        QScopedPointer<DateShow> date(Load<DateShow>(ClockRecord(DisplayForm(), "yyyy MM dd", "/"), &result, &atEnd));
        // Date displays have only number 2 in use, so 0 is free.
        QCOMPARE(date->GetControlNo(), qint16(0));
        // The weekday record uses "Arial" throughout, so that family has to be missing for this
        // one load: 7 days times 6 languages give 42 rows. It is back before the label is loaded.
        g_InstalledFonts = QStringList{"Times New Roman"};
        QScopedPointer<WeekShow> week(Load<WeekShow>(WeekRecord(DisplayForm()), &result, &atEnd));
        QCOMPARE(result, 0);
        g_InstalledFonts = QStringList{"Arial"};
        QScopedPointer<TextLabel> label(Load<TextLabel>(LabelRecord(DisplayForm()), &result, &atEnd));
        QCOMPARE(result, 0);
        QCOMPARE(OutputTexts(), rows);
        for (const OutputRow& row : OutputRows())
            QCOMPARE(row.icon, QImage());
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("oneLanguage");   // else two, the second the panel's start language
        // Two targets lie before the V107 limit and two at or after it, so each golden is checked
        // with and without its flashing group.
        for (const char* target : {"V102", "V105", "V107", "V109"}) {
            QTest::newRow(qPrintable(QString("time %1").arg(target))) << 65568 << QString(target) << false;
            QTest::newRow(qPrintable(QString("date %1").arg(target))) << 65569 << QString(target) << false;
            QTest::newRow(qPrintable(QString("weekday %1").arg(target))) << 65570 << QString(target) << false;
            // text options 0 and 1 (flashing) without a second language
            QTest::newRow(qPrintable(QString("weekday, one language %1").arg(target)))
                << 65570 << QString(target) << true;
            QTest::newRow(qPrintable(QString("text label %1").arg(target))) << 65548 << QString(target) << false;
        }
    }

    // Golden bytes from the record tables, kept as fixture files for the
    // panel's reader tests (QN_UPDATE_FIXTURES=1 writes them anew).
    void panelRecords()
    {
        QFETCH(int, type);
        QFETCH(QString, target);
        QFETCH(bool, oneLanguage);
        if (oneLanguage) {
            // The project opens with two languages and the second as start language. When the
            // second is switched off, the start language has to go back to 0, or it would name a
            // language not in use.
            m_Project.root->multiLang->entries[1].used = false;
            m_Project.root->hmiConfig->hmiStart.defaultLanguage = 0;
        }
        if (type == TimeShow::Type) {
            auto* time = PlacedDisplay<TimeShow>(m_Project.frame);
            SetClockLook(*time);
            time->SetFaceStyle(3);
            time->showFormat = "hh:mm:ss";
            CompareGolden("displays/timeshow_" + target + ".bin", ClockGolden(target, "hh:mm:ss"),
                          Compile(time, target));
        } else if (type == DateShow::Type) {
            auto* date = PlacedDisplay<DateShow>(m_Project.frame);
            SetClockLook(*date);
            date->SetFaceStyle(3);
            date->splitChar = "-";
            // The panel gets the format with separators filled in, where the object keeps them
            // apart.
            CompareGolden("displays/dateshow_" + target + ".bin", ClockGolden(target, "yyyy-MM-dd"),
                          Compile(date, target));
            // Writing leaves the object's format with its blanks.
            QCOMPARE(date->showFormat, QString("yyyy MM dd"));
        } else if (type == WeekShow::Type) {
            auto* week = PlacedDisplay<WeekShow>(m_Project.frame);
            SetWeek(*week);
            const QString name = oneLanguage ? "weekshow_onelanguage_" : "weekshow_";
            // The flag is turned round here: the column says "one language", the golden's
            // parameter "two languages". The one-language files have a name of their own so they
            // do not overwrite the others.
            CompareGolden("displays/" + name + target + ".bin", WeekGolden(target, !oneLanguage),
                          Compile(week, target));
        } else {
            auto* label = PlacedDisplay<TextLabel>(m_Project.frame);
            SetLabel(*label);
            CompareGolden("displays/textlabel_" + target + ".bin", LabelGolden(target), Compile(label, target));
        }
    }

    // What the languages of the project and the same-text choice give the
    // panel: one font and text per language in use, or the first alone;
    // the option follows the panel's language only with a second language
    // and texts of their own.
    void panelLanguages_data()
    {
        QTest::addColumn<int>("languages");
        QTest::addColumn<bool>("sameText");
        QTest::addColumn<qint8>("option");
        QTest::addColumn<int>("entries");
        // With the same text for all languages, a project of three is treated like a project of
        // one: option 0 and one entry.
        QTest::newRow("one language") << 1 << false << qint8(0) << 1;
        QTest::newRow("three languages") << 3 << false << qint8(16) << 3;
        QTest::newRow("three languages, the first's text") << 3 << true << qint8(0) << 1;
    }

    void panelLanguages()
    {
        QFETCH(int, languages);
        QFETCH(bool, sameText);
        QFETCH(qint8, option);
        QFETCH(int, entries);
        // The loop starts at 1 because the first language stays in use in every row. With
        // languages = 3, entries 1 and 2 are on and the rest are off.
        for (int lang = 1; lang < MultiLang::MaxLangCount; ++lang)
            m_Project.root->multiLang->entries[lang].used = lang < languages;
        // The start language is the first in all rows, and yet one of them expects option 16. So
        // the option depends on the number of languages and on the texts, not on which language
        // the panel starts in.
        m_Project.root->hmiConfig->hmiStart.defaultLanguage = 0;
        auto* label = PlacedDisplay<TextLabel>(m_Project.frame);
        label->marking.sameText = sameText;
        QList<QFont> fonts;
        QStringList texts;
        for (int lang = 0; lang < entries; ++lang) {
            fonts << PanelFont(label->face.styles[lang].font.family(), 25, 0);
            texts << label->face.texts[lang];
        }
        const QByteArray tail = StreamBytes([&](QDataStream& s) {
            // A label as created: no fill, so a white brush without a pattern, black text centred
            // by 0x84, and no wrap bit.
            s << false << QString() << true << qint8(1) << qint8(0) << QColor() << QBrush(Qt::white, Qt::NoBrush)
              << QColor(Qt::black) << qint16(0x84) << option << fonts << texts;
        });
        // Only the end is compared, because the part that languages affect is the last in the
        // record.
        QVERIFY(Compile(label, "V109").endsWith(tail));

        // The weekday display: a text per language in use for every day,
        // its fonts alike; the same-text choice changes only the option.
        auto* week = PlacedDisplay<WeekShow>(m_Project.frame);
        week->marking.sameText = sameText;
        const QByteArray weekBytes = Compile(week, "V109");
        QStringList monday;
        // The bound is the number of languages, not entries: the weekday display sends the texts
        // of all languages in use even when the same-text choice is on.
        for (int lang = 0; lang < languages; ++lang)
            monday << week->days[0].face.texts[lang];
        QVERIFY(weekBytes.contains(StreamBytes([&](QDataStream& s) { s << qint32(7) << monday; })));
        QList<QFont> weekFonts;
        for (int lang = 0; lang < languages; ++lang)
            weekFonts << PanelFont(week->days[6].face.styles[lang].font.family(), 25, 0);
        // Sunday's face block is the last in the record, so its end can be checked with endsWith.
        // For three languages the option is 16 with texts of their own and 0 with the same text.
        QVERIFY(weekBytes.endsWith(StreamBytes([&](QDataStream& s) {
            s << qint16(0x84) << qint8(languages > 1 && !sameText ? 16 : 0) << weekFonts << QStringList{QString()};
        })));
    }

    // The fill style 0 draws no face and no background: only the text.
    void noFillDrawsTextAlone_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bgStyle");
        QTest::addColumn<bool>("filled");
        // The date display has no row of its own; it shares ClockFace with the time display, whose
        // member is set below.
        for (int type : {65568, 65570, 65548}) {
            QTest::newRow(qPrintable(QString("%1 solid").arg(type))) << type << 1 << true;
            QTest::newRow(qPrintable(QString("%1 none").arg(type))) << type << 0 << false;
        }
    }

    void noFillDrawsTextAlone()
    {
        QFETCH(int, type);
        QFETCH(int, bgStyle);
        QFETCH(bool, filled);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type, QRectF(-60, -30, 120, 60)));
        if (auto* clock = dynamic_cast<ClockFace*>(item.data()))
            clock->face.bgStyle = quint8(bgStyle);
        else if (auto* week = dynamic_cast<WeekShow*>(item.data()))
            week->days[0].face.bgStyle = quint8(bgStyle);
        else
            static_cast<TextLabel*>(item.data())->face.bgStyle = quint8(bgStyle);
        // The canvas is blue, so a pixel that is still blue means that nothing was painted there.
        const QImage image = PaintedOnBlue(item.data());
        // A corner of the face (the label's is white, the others grey).
        const QRgb corner = image.pixel(3, 3);
        QCOMPARE(corner != qRgb(0, 0, 255), filled);
    }

    // The label lays out its text as every face does (HButton::DrawText in
    // the plain face style): a slanted text aligned right keeps clear of
    // the right edge, the letter spacing is in pixels.
    void labelTextIsLaidOutAsTheFaces_data()
    {
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("spacing");
        QTest::newRow("italic right") << true << int(Qt::AlignRight | Qt::AlignBottom) << 0;
        QTest::newRow("upright right") << false << int(Qt::AlignRight | Qt::AlignVCenter) << 0;
        QTest::newRow("italic left, spaced") << true << int(Qt::AlignLeft | Qt::AlignTop) << 5;
    }

    void labelTextIsLaidOutAsTheFaces()
    {
        QFETCH(bool, italic);
        QFETCH(int, alignment);
        QFETCH(int, spacing);
        const QRectF rect(0, 0, 200, 60);
        StcTextStyle style;
        style.font.setItalic(italic);
        style.alignment = alignment;
        style.letterSpacing = quint8(spacing);
        // Both drawings go through this helper, on white images of the same size, so a difference
        // between them can come only from the painting itself.
        const auto painted = [&](const std::function<void(QPainter&)>& paint) {
            QImage image(rect.size().toSize(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            paint(painter);
            return image;
        };
        // The rect starts at (0, 0), so the label's own coordinates are those of the image and of
        // the button's rect. The default label has no fill, which leaves only the text to compare.
        TextLabel label(rect);
        label.face.texts[0] = QStringLiteral("HI");
        label.face.styles[0] = style;
        HButton face(rect);
        // DrawText depends on the face style, so the button has to be set to the plain one before
        // it serves as the model.
        face.SetFaceStyle(1);
        const QImage drawn = painted([&](QPainter& p) { label.paint(&p, nullptr, nullptr); });
        QCOMPARE(drawn, painted([&](QPainter& p) { face.DrawText(&p, rect, QStringLiteral("HI"), style); }));
    }

    // What the panel's font library is asked for: the clocks draw digits
    // and separators in their style's font; the weekday display and the
    // label their texts in each language's font.
    void fontTexts()
    {
        SinkRecorder sink;
        auto* time = PlacedDisplay<TimeShow>(m_Project.frame);
        time->face.styles[0].font = QFont("Arial");
        ObjectTypeRegistry::Find(TimeShow::Type)->fontTexts(time, 2, sink);
        // The clocks pass a font with an empty text through AddAscii, which the recorder stores as
        // "Arial:".
        QCOMPARE(sink.ascii, QStringList{"Arial:"});
        QVERIFY(sink.texts.isEmpty());
        auto* label = PlacedDisplay<TextLabel>(m_Project.frame);
        SetStyles(label->face, "Eins", "Zwei");
        ObjectTypeRegistry::Find(TextLabel::Type)->fontTexts(label, 2, sink);
        QCOMPARE(sink.texts, (QStringList{"Arial:Eins", "Times New Roman:Zwei"}));
        // The sink still holds the label's two texts; without clearing them the count below would
        // be 9 instead of 7.
        sink.texts.clear();
        auto* week = PlacedDisplay<WeekShow>(m_Project.frame);
        // One language times seven days gives the seven texts, Monday first and Sunday last.
        ObjectTypeRegistry::Find(WeekShow::Type)->fontTexts(week, 1, sink);
        QCOMPARE(sink.texts.size(), 7);
        QVERIFY(sink.texts.at(6).endsWith(":Sunday"));
    }

    // The text library dialog's OK gives a weekday display the library's
    // texts day by day: days the library has no state for get none.
    void weekdayFollowsItsLibrary()
    {
        auto* week = PlacedDisplay<WeekShow>(m_Project.frame);
        week->marking.useTextLib = true;
        week->marking.textLibName = "Days";
        StcTextLib lib;
        lib.name = "Days";
        // Five states against seven days leave Saturday and Sunday without a counterpart.
        lib.stateCount = 5;
        for (int lang = 0; lang < 6; ++lang) {
            for (int state = 0; state < 5; ++state)
                lib.texts[lang] << QString("S%1L%2").arg(state).arg(lang);
        }
        // The callback stands in for the lookup of the library: it returns one only if the display
        // says it uses one, and it leaves index and name as they are. The library is local and has
        // to outlive the call.
        ObjectTypeRegistry::Find(WeekShow::Type)
            ->textLibUpdate(week, [&](bool used, qint32&, QString&) { return used ? &lib : nullptr; });
        // Day 4 takes state 4, in the fourth language. The days beyond the library lose their
        // default names such as "Saturday" and become empty.
        QCOMPARE(week->days[4].face.texts[3], QString("S4L3"));
        QCOMPARE(week->days[5].face.texts[0], QString());
        QCOMPARE(week->days[6].face.texts[5], QString());
    }
};

// The macro supplies main() with an application object, which the fonts and painting need. The moc
// output is included after it because the class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_MAIN(TestDisplays)
#include "tst_displays.moc"
