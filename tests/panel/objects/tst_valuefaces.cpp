// The faces that show a register's value: the number display over every
// value type, number base, BCD, decimals, scaling and limit (the text and
// the range it shows, and the range's colours on rendered images); the
// character display in plain, exchanged and masked order; the date-time
// and weekday displays against a set clock; and the multi-state faces:
// the state a value chooses (a value no state has keeps the state shown),
// each state's look and blink, the timed and owner-driven looks, the step
// face's highlighted cell, and no state nor value shown of a PLC register
// before its device's first answer.
#include "Button.h"
#include "DataAccess.h"
#include "FaceRecords.h"
#include "faces/BaseLampFnc.h"
#include "faces/FaceClock.h"
#include "faces/FacePicture.h"
#include "faces/GbkPairs.h"
#include "faces/Lamp_ASCIIShow.h"
#include "faces/Lamp_DateTime.h"
#include "faces/Lamp_NumberShow.h"
#include "faces/Lamp_WeekShow.h"
#include "faces/LampFnc_Bit.h"
#include "faces/LampFnc_StatesShow.h"
#include "faces/LampFnc_StepStates.h"
#include "faces/LampFnc_TimeStates.h"
#include "FaceTesting.h"
#include "ImageAnswers.h"
#include "Lamp.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PanelState.h"
#include "PublicFnc.h"
#include "RegisterAttributes.h"
#include "RegisterMemory.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTextCodec>
#include <QTimeZone>
#include <QtTest>
#include <ctime>
#include <limits>

using namespace FaceRecords;
using namespace FaceTesting;

using namespace RegisterAttributes;

namespace {

const QColor Yellow(255, 255, 0);
const QColor Cyan(0, 255, 255);
const QColor Grey(128, 128, 128);

// Value classes (bits 13-15) and number bases (bits 10-12) of attribute words.

constexpr quint16 FaceValueWord = 200;
constexpr quint16 UpperWord = 210;
constexpr quint16 LowerWord = 212;

// Writes value with the type of a value-type byte (5: a bit).
void Put(int valueType, quint16 address, double value)
{
    switch (valueType) {
    case 0:
        DataWrite<unsigned short>(address, 0, 0, (unsigned short)(qint64(value)));
        break;
    case 1:
        DataWrite<short>(address, 0, 0, short(qint64(value)));
        break;
    case 2:
        DataWrite<unsigned int>(address, 0, 0, (unsigned int)(qint64(value)));
        break;
    case 3:
        DataWrite<int>(address, 0, 0, int(qint64(value)));
        break;
    case 4:
        DataWrite<float>(address, 0, 0, float(value));
        break;
    default:
        DataWrite<bool>(address, 0, 0, value != 0);
        break;
    }
}

NumberShown ShownOf(BaseLampFnc& face)
{
    if (auto* f = dynamic_cast<Lamp_NumberShow<unsigned short>*>(&face))
        return f->Shown();
    if (auto* f = dynamic_cast<Lamp_NumberShow<short>*>(&face))
        return f->Shown();
    if (auto* f = dynamic_cast<Lamp_NumberShow<unsigned int>*>(&face))
        return f->Shown();
    if (auto* f = dynamic_cast<Lamp_NumberShow<int>*>(&face))
        return f->Shown();
    if (auto* f = dynamic_cast<Lamp_NumberShow<float>*>(&face))
        return f->Shown();
    return {QStringLiteral("no number face"), NumberShown::Normal};
}

int StateOf(BaseLampFnc& face)
{
    if (auto* f = dynamic_cast<LampFnc_StatesShow<unsigned short>*>(&face))
        return f->CurrentState();
    if (auto* f = dynamic_cast<LampFnc_StatesShow<unsigned int>*>(&face))
        return f->CurrentState();
    if (auto* f = dynamic_cast<LampFnc_StatesShow<bool>*>(&face))
        return f->CurrentState();
    if (auto* f = dynamic_cast<LampFnc_StepStates<unsigned short>*>(&face))
        return f->CurrentState();
    if (auto* f = dynamic_cast<LampFnc_StepStates<unsigned int>*>(&face))
        return f->CurrentState();
    if (auto* f = dynamic_cast<LampFnc_TimeStates*>(&face))
        return f->CurrentState();
    return -1;
}

// A look with a large font and no text of its own: the face's text shows
// in whole pixels of the text colour.
Look Lettered(const QColor& fill)
{
    Look look = WithText(Filled(fill));
    look.texts.clear();
    return look;
}

// Looks of plain fills, one per colour.
QList<Look> Fills(const QList<QColor>& colours)
{
    QList<Look> looks;
    for (const QColor& colour : colours)
        looks << Filled(colour);
    return looks;
}

QList<State> StatesOf(const QList<QColor>& colours)
{
    QList<State> states;
    for (const Look& look : Fills(colours)) {
        State state;
        state.look = look;
        states << state;
    }
    return states;
}

// A red state whose text scrolls in from the right, five pixels a step,
// and a green one.
States ScrollingRedState()
{
    States record;
    record.value = {FaceValueWord, 0};
    record.states = StatesOf({Red, Green});
    record.states[0].scrollKind = 2;
    record.states[0].scrollStep = 5;
    record.states[0].look = WithText(Filled(Red));
    record.scrolls = true;
    return record;
}

QColor Centre(BaseLampFnc& face)
{
    return Render(face).pixelColor(50, 30);
}

// Writes the words of a text run from local word 300 on.
void PutWords(const QList<int>& words)
{
    for (int i = 0; i < words.size(); ++i)
        DataWrite<unsigned short>(quint16(300 + i), 0, 0, (unsigned short)words.at(i));
}

// The face of the one object of an editor's golden record file, built on
// page; null when the file does not read as one lamp or button.
BaseLampFnc* ReadEditorFace(const QString& file, QWidget& page)
{
    QFile fixture(PanelFixtures::Path(file));
    if (!fixture.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray list = fixture.readAll().append(char(PanelFormat::EndMarker));
    QDataStream s(list);
    PanelFormat::Pin(s);
    ObjectContext context;
    context.parent = &page;
    if (!ObjectFactory::ReadList(s, context) || !s.atEnd())
        return nullptr;
    if (auto* lamp = page.findChild<Lamp*>())
        return lamp->Face();
    if (auto* button = page.findChild<Button*>())
        return button->Face();
    return nullptr;
}

// The project's languages as the parameter file sets them; the first shown.
void UseLanguages(int count)
{
    const QByteArray settings = PanelFiles::Bytes([&](QDataStream& s) {
        s << qint8(0) << qint8(0) << qint8(count) << QStringLiteral("Chinese") << false << qint8(10) << false << false
          << QColor(Qt::red) << false << qint8(0) << false << QString() << false << QString();
    });
    QDataStream s(settings);
    PanelFormat::Pin(s);
    g_PublicFnc.Init(s);
}

QDateTime At(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// The refreshes at which a face that moves with the ticks changed, over
// `ticks` ticks, refreshed every tick or only at the refresh it names as
// its next move (the refreshes between counted as skipped, as its lamp does
// while the window sleeps); `refreshes` gets the ticks it was refreshed at.
QList<int> Moves(BaseLampFnc& face, int ticks, bool sparse, QList<int>* refreshes = nullptr)
{
    QList<int> moves;
    int next = 1;
    int last = 0;
    for (int tick = 1; tick <= ticks; ++tick) {
        if (sparse && tick != next)
            continue;
        if (tick - last > 1)
            face.SkipTicks(tick - last - 1);
        last = tick;
        if (refreshes)
            *refreshes << tick;
        if (face.Refresh())
            moves << tick;
        next = tick + face.TicksToNextMove();
    }
    return moves;
}

} // namespace

Q_DECLARE_METATYPE(NumberShown::Range)

class TestValueFaces : public QObject
{
    Q_OBJECT

    QDateTime m_Now;

private Q_SLOTS:
    void initTestCase()
    {
        FaceClock::SetSource([this] { return m_Now; });
    }

    void cleanupTestCase() { FaceClock::SetSource({}); }

    void init()
    {
        ClearLocalWords();
        g_PublicFnc.Reset();
    }

    // ---- the editor's records ----

    void editorRecordsAreReadWhole_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("button");
        QTest::addColumn<int>("address");        // of the local words written
        QTest::addColumn<QList<int>>("words");
        QTest::addColumn<QString>("shown");      // what the face shows then
        // The golden records of the editor's tests, in the forms this panel
        // reads: a text display of LW100, five characters with the bytes of
        // each word exchanged; a text input of six characters, masked; a bit
        // lamp on LW3 bit 5 (also with one text for both states); a multi-state lamp on LW100 and button on LW7,
        // unsigned 32-bit, states by the custom values 5, 9, 70000 and 0; a
        // number display of the signed 32-bit LW100 times 2.5 less 1, two
        // decimals, up to 5000; a number input of the 16-bit BCD LW100.
        for (const char* version : {"V107", "V109"}) {
            const QString v = QLatin1String(version);
            QTest::addRow("text display %s", version) << "texts/charshow_" + v + ".bin" << false << 100
                                                      << QList<int>{0x4142, 0x4344, 0x4546} << "ABCDE";
            QTest::addRow("text input %s", version) << "texts/charinput_" + v + ".bin" << true << 200
                                                    << QList<int>{0x4142} << "******";
            QTest::addRow("bit lamp %s", version) << "lamps/bitlight_" + v + ".bin" << false << 3
                                                  << QList<int>{0x20} << "state 1";
            QTest::addRow("bit lamp with one text for both states %s", version)
                << "lamps/bitlight_sametext_" + v + ".bin" << false << 3 << QList<int>{0x20} << "state 1";
            QTest::addRow("multi-state lamp %s", version) << "lamps/mstatelight_" + v + ".bin" << false << 100
                                                          << QList<int>{0x1170, 0x0001} << "state 2";
            // no state shows, though the words held state 3's value (0)
            // when the lamp was built
            QTest::addRow("multi-state lamp %s, no such state", version)
                << "lamps/mstatelight_" + v + ".bin" << false << 100 << QList<int>{12345, 0} << "state -1";
            QTest::addRow("multi-state button %s", version) << "lamps/mstatebutton_" + v + ".bin" << true << 7
                                                            << QList<int>{9, 0} << "state 1";
            QTest::addRow("number display %s", version) << "numbers/numbershow_" + v + ".bin" << false << 100
                                                        << QList<int>{40, 0} << "0.99";
            QTest::addRow("number display %s, above its limit", version)
                << "numbers/numbershow_" + v + ".bin" << false << 100 << QList<int>{3000, 0} << "74.99 above";
            QTest::addRow("number input %s", version) << "numbers/numberinput_" + v + ".bin" << true << 100
                                                      << QList<int>{0x0123} << "123";
        }
        // the same input in password mode: its face keeps the value as
        // secret as its keypad keeps the entry
        QTest::newRow("number input V109, password") << "numbers/numberinput_password_V109.bin" << true << 100
                                                      << QList<int>{0x0123} << "***";
        // a text input that does not monitor shows no text, whatever the
        // local word 0, which its zero register triple names, holds
        QTest::newRow("text input V109, not monitoring") << "texts/charinput_nomonitor_V109.bin" << true << 0
                                                         << QList<int>{0x4142, 0x4344, 0x4546} << "";
    }

    void editorRecordsAreReadWhole()
    {
        QFETCH(QString, file);
        QFETCH(bool, button);
        QFETCH(int, address);
        QFETCH(QList<int>, words);
        QFETCH(QString, shown);
        QFile fixture(PanelFixtures::Path(file));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray list = fixture.readAll().append(char(PanelFormat::EndMarker));
        QWidget page;
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context;
        context.parent = &page;
        QVERIFY(ObjectFactory::ReadList(s, context));
        QVERIFY(s.atEnd());
        BaseLampFnc* face = nullptr;
        if (button) {
            QCOMPARE(page.findChildren<Button*>().size(), 1);
            Button* object = page.findChild<Button*>();
            QVERIFY(object->RecordRead() && object->HasFunction());
            face = object->Face();
        } else {
            QCOMPARE(page.findChildren<Lamp*>().size(), 1);
            face = page.findChild<Lamp*>()->Face();
        }
        QVERIFY(face);
        for (int i = 0; i < words.size(); ++i)
            DataWrite<unsigned short>(quint16(address + i), 0, 0, (unsigned short)words.at(i));
        face->Refresh();
        if (auto* characters = dynamic_cast<Lamp_ASCIIShow*>(face))
            QCOMPARE(characters->Text(), shown);
        else if (file.startsWith("numbers/"))
            QCOMPARE(ShownOf(*face).text + (ShownOf(*face).range == NumberShown::Above ? " above" : ""), shown);
        else if (auto* bit = dynamic_cast<LampFnc_Bit*>(face))
            QCOMPARE(QString("state %1").arg(int(bit->ShownValue())), shown);
        else
            QCOMPARE(QString("state %1").arg(StateOf(*face)), shown);
    }

    // The editor's lamps and step faces of two languages show the panel's
    // language whichever state they come to, whether their blink runs and
    // whether their value chooses a state at all: after one refresh of each
    // change they look as a face built in that language and state does.
    // Only changes refresh a face on the panel, so a language taken at a
    // later refresh would never come. The bit lamp's texts are "ON"/"开"
    // and "OFF"/"关", its ON state blinks whole but only while LW6 bit 2 is
    // on; the multi-state lamp's state 1 (value 9) blinks only while LW5 bit
    // 5 is on; the radio button has the states 0 to 2 and the stepping
    // button the powers of two 1 to 8, both on LW100.
    void anEditorFaceShowsThePanelsLanguage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("address");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        const QString bitLamp = QStringLiteral("lamps/bitlight_V109.bin");
        const QList<int> off{0}, on{0x20};
        QTest::newRow("bit lamp comes on after the language changed while off") << bitLamp << 3 << off << on;
        QTest::newRow("bit lamp goes off after the language changed while on") << bitLamp << 3 << on << off;
        QTest::newRow("bit lamp on, its blink held back by its bit") << bitLamp << 3 << on << on;
        QTest::newRow("multi-state lamp, its blink held back by its bit")
            << QStringLiteral("lamps/mstatelight_V109.bin") << 100 << QList<int>{9, 0} << QList<int>{9, 0};
        const QString radio = QStringLiteral("stepbuttons/singlebutton_V109.bin");
        QTest::newRow("radio button on a value of no state") << radio << 100 << QList<int>{7} << QList<int>{7};
        QTest::newRow("radio button comes to a state") << radio << 100 << QList<int>{7} << QList<int>{1};
        QTest::newRow("stepping button on a value of no state")
            << QStringLiteral("stepbuttons/stepbutton_V109.bin") << 100 << QList<int>{5} << QList<int>{5};
    }

    void anEditorFaceShowsThePanelsLanguage()
    {
        QFETCH(QString, file);
        QFETCH(int, address);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        const auto put = [address](const QList<int>& words) {
            for (int i = 0; i < words.size(); ++i)
                DataWrite<unsigned short>(quint16(address + i), 0, 0, (unsigned short)words.at(i));
        };
        UseLanguages(2);
        SetPanelLanguage(0);
        // a background switch shows its background in this phase
        if (!g_PublicFnc.GetFlick())
            TurnPhase();
        QWidget page, builtPage, firstPage;
        put(after);
        BaseLampFnc* inFirstLanguage = ReadEditorFace(file, firstPage);
        QVERIFY(inFirstLanguage);
        inFirstLanguage->Refresh();

        put(before);
        BaseLampFnc* face = ReadEditorFace(file, page);
        QVERIFY(face);
        face->Refresh();
        SetPanelLanguage(1);
        face->Refresh();
        if (after != before) {
            put(after);
            face->Refresh();
        }

        BaseLampFnc* built = ReadEditorFace(file, builtPage);
        QVERIFY(built);
        built->Refresh();
        const QImage expected = Render(*built);
        QVERIFY(expected != Render(*inFirstLanguage));
        QCOMPARE(Render(*face), expected);
    }

    // A multi-state lamp whose texts all take the first language's keeps
    // that text, in its font, in every language the panel turns to; its
    // twin with a text per language shows the second language's.
    void aLampOfOneTextKeepsItInEveryLanguage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("same");
        QTest::newRow("one text for every language") << QStringLiteral("lamps/mstatelight_sametext_V109.bin") << true;
        QTest::newRow("a text per language") << QStringLiteral("lamps/mstatelight_V109.bin") << false;
    }

    void aLampOfOneTextKeepsItInEveryLanguage()
    {
        QFETCH(QString, file);
        QFETCH(bool, same);
        UseLanguages(2);
        SetPanelLanguage(0);
        // state 1, steady: its blink bit (LW5 bit 5) is off
        DataWrite<unsigned short>(100, 0, 0, 9);
        DataWrite<unsigned short>(101, 0, 0, 0);
        QWidget page, firstPage;
        BaseLampFnc* face = ReadEditorFace(file, page);
        BaseLampFnc* inFirstLanguage = ReadEditorFace(file, firstPage);
        QVERIFY(face && inFirstLanguage);
        face->Refresh();
        inFirstLanguage->Refresh();
        QCOMPARE(StateOf(*face), 1);
        const QImage first = Render(*inFirstLanguage);
        QCOMPARE(Render(*face), first);
        SetPanelLanguage(1);
        face->Refresh();
        const QImage second = Render(*face);
        QCOMPARE(second == first, same);
        // the text is drawn in either language, not left out
        QVERIFY(Count(second, Black) > 20);
    }

    // Every record cut short is refused as damaged, whichever field the
    // cut falls in; none builds a face.
    void recordsCutShortAreDamaged_data()
    {
        QTest::addColumn<QByteArray>("record");
        Number number;
        number.scaled = true;
        number.limits = true;
        number.look = Lettered(Green);
        QTest::newRow("number") << PanelFiles::Bytes([&](QDataStream& s) { WriteNumber(s, number); });
        number.limitRegisters = true;
        number.valueType = 4;
        QTest::newRow("number, limit registers") << PanelFiles::Bytes([&](QDataStream& s) { WriteNumber(s, number); });
        States states;
        states.mode = 2;
        states.states = StatesOf({Red, Green});
        states.custom = {3, 4};
        states.scrolls = true;
        QTest::newRow("states") << PanelFiles::Bytes([&](QDataStream& s) { WriteStates(s, states); });
        Steps steps;
        steps.mode = 2;
        steps.looks = Fills({Red, Green});
        steps.custom = {3, 4};
        QTest::newRow("steps") << PanelFiles::Bytes([&](QDataStream& s) { WriteSteps(s, steps); });
        QTest::newRow("timed") << PanelFiles::Bytes([](QDataStream& s) { WriteTimeStates(s, 1, 2, Fills({Red})); });
        QTest::newRow("owner's") << PanelFiles::Bytes([](QDataStream& s) { WriteFollowStates(s, 1, Fills({Red})); });
        QTest::newRow("characters")
            << PanelFiles::Bytes([](QDataStream& s) { WriteCharacters(s, 1, {}, {300, 0}, 1, 4, Lettered(Green)); });
        QTest::newRow("date-time")
            << PanelFiles::Bytes([](QDataStream& s) { WriteDateTime(s, 1, {}, QStringLiteral("hh:mm"), Filled(Red)); });
        QList<Day> days;
        for (int i = 0; i < 7; ++i)
            days << Day{{}, QStringList{QStringLiteral("D")}, Filled(Red)};
        QTest::newRow("weekday") << PanelFiles::Bytes([&](QDataStream& s) { WriteWeek(s, 1, days); });
    }

    void recordsCutShortAreDamaged()
    {
        QFETCH(QByteArray, record);
        QVERIFY(Build(record).exact);
        for (int size = 1; size < record.size(); ++size) {
            const QByteArray cut = record.left(size);
            QDataStream s(cut);
            PanelFormat::Pin(s);
            BaseLampFnc* face = nullptr;
            QCOMPARE(NewLampFnc(s, face), FaceRecord::Damaged);
            QVERIFY2(!face, qPrintable(QString("cut at %1").arg(size)));
        }
    }

    // ---- the number display ----

    void numberTextOverEveryType_data()
    {
        QTest::addColumn<int>("valueType");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("gain");     // 0: not scaled
        QTest::addColumn<double>("offset");
        QTest::addColumn<bool>("limits");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<NumberShown::Range>("range");
        const auto N = NumberShown::Normal, A = NumberShown::Above, B = NumberShown::Below;

        QTest::newRow("u16 decimal") << 0 << (U16 | Decimal) << 0 << 0.0 << 0.0 << false << 0.0 << 0.0 << 65535.0
                                     << "65535" << N;
        QTest::newRow("u16 two decimals") << 0 << (U16 | Decimal) << 2 << 0.0 << 0.0 << false << 0.0 << 0.0 << 2519.0
                                          << "25.19" << N;
        QTest::newRow("u16 fewer digits than decimals") << 0 << (U16 | Decimal) << 3 << 0.0 << 0.0 << false << 0.0
                                                        << 0.0 << 5.0 << "0.005" << N;
        QTest::newRow("u16 as many digits as decimals") << 0 << (U16 | Decimal) << 2 << 0.0 << 0.0 << false << 0.0
                                                        << 0.0 << 25.0 << "0.25" << N;
        QTest::newRow("u16 zero with decimals") << 0 << (U16 | Decimal) << 2 << 0.0 << 0.0 << false << 0.0 << 0.0
                                                << 0.0 << "0.00" << N;
        QTest::newRow("u16 hexadecimal, decimals ignored") << 0 << (U16 | Hex) << 2 << 0.0 << 0.0 << false << 0.0
                                                           << 0.0 << 255.0 << "ff" << N;
        QTest::newRow("u16 binary") << 0 << (U16 | Binary) << 1 << 0.0 << 0.0 << false << 0.0 << 0.0 << 255.0
                                    << "11111111" << N;
        QTest::newRow("u16 octal") << 0 << (U16 | Octal) << 0 << 0.0 << 0.0 << false << 0.0 << 0.0 << 8.0 << "10"
                                   << N;
        QTest::newRow("s16 negative with decimals") << 1 << (S16 | Decimal) << 3 << 0.0 << 0.0 << false << 0.0 << 0.0
                                                    << -5.0 << "-0.005" << N;
        QTest::newRow("s16 -7, two decimals") << 1 << (S16 | Decimal) << 2 << 0.0 << 0.0 << false << 0.0 << 0.0
                                              << -7.0 << "-0.07" << N;
        QTest::newRow("s16 smallest") << 1 << (S16 | Decimal) << 0 << 0.0 << 0.0 << false << 0.0 << 0.0 << -32768.0
                                      << "-32768" << N;
        QTest::newRow("s16 hexadecimal keeps the sign") << 1 << (S16 | Hex) << 0 << 0.0 << 0.0 << false << 0.0
                                                        << 0.0 << -255.0 << "-ff" << N;
        QTest::newRow("u32 beyond 16 bits") << 2 << (U32 | Decimal) << 0 << 0.0 << 0.0 << false << 0.0 << 0.0
                                            << 4000000000.0 << "4000000000" << N;
        QTest::newRow("s32 with decimals") << 3 << (S32 | Decimal) << 2 << 0.0 << 0.0 << false << 0.0 << 0.0
                                           << -2000000000.0 << "-20000000.00" << N;
        QTest::newRow("BCD 16-bit") << 0 << (U16 | Bcd) << 0 << 0.0 << 0.0 << false << 0.0 << 0.0
                                    << double(0x2519) << "2519" << N;
        QTest::newRow("BCD 16-bit with decimals") << 0 << (U16 | Bcd) << 1 << 0.0 << 0.0 << false << 0.0 << 0.0
                                                  << double(0x2519) << "251.9" << N;
        QTest::newRow("BCD 16-bit, a digit above 9") << 0 << (U16 | Bcd) << 0 << 0.0 << 0.0 << false << 0.0
                                                     << 0.0 << double(0x25A9) << "####" << N;
        QTest::newRow("BCD 32-bit") << 2 << (U32 | Bcd) << 0 << 0.0 << 0.0 << false << 0.0 << 0.0
                                    << double(0x12345678) << "12345678" << N;
        QTest::newRow("BCD 32-bit, a digit above 9") << 2 << (U32 | Bcd) << 0 << 0.0 << 0.0 << false << 0.0
                                                     << 0.0 << double(0x1234567F) << "########" << N;
        QTest::newRow("float, two decimals") << 4 << (F32 | Decimal) << 2 << 0.0 << 0.0 << false << 0.0 << 0.0
                                             << 3.14159 << "3.14" << N;
        QTest::newRow("float, no decimals") << 4 << (F32 | Decimal) << 0 << 0.0 << 0.0 << false << 0.0 << 0.0
                                            << 3.14159 << "3" << N;
        QTest::newRow("float negative") << 4 << (F32 | Decimal) << 1 << 0.0 << 0.0 << false << 0.0 << 0.0 << -1.26
                                        << "-1.3" << N;
        QTest::newRow("scaled, rounded before the point") << 0 << (U16 | Decimal) << 1 << 0.1 << 0.0 << false << 0.0
                                                          << 0.0 << 2519.0 << "25.2" << N;
        QTest::newRow("scaled with an offset") << 1 << (S16 | Decimal) << 0 << 2.0 << 1.0 << false << 0.0 << 0.0
                                               << -3.0 << "-5" << N;
        QTest::newRow("half rounds up") << 0 << (U16 | Decimal) << 0 << 0.5 << 0.0 << false << 0.0 << 0.0 << 5.0
                                        << "3" << N;
        QTest::newRow("negative half rounds up too") << 1 << (S16 | Decimal) << 0 << 0.5 << 0.0 << false << 0.0 << 0.0
                                                     << -5.0 << "-2" << N;
        QTest::newRow("scaled float") << 4 << (F32 | Decimal) << 2 << 0.5 << 1.0 << false << 0.0 << 0.0 << 3.0
                                      << "2.50" << N;
        // an infinite scaled value is held at the range's end; in BCD the
        // end's low 16 bits are no digits
        const double infinite = std::numeric_limits<double>::infinity();
        QTest::newRow("infinite gain") << 0 << (U16 | Decimal) << 0 << infinite << 0.0 << false << 0.0 << 0.0 << 5.0
                                       << "9223372036854775807" << N;
        QTest::newRow("BCD of a gain beyond 64 bits") << 0 << (U16 | Bcd) << 0 << 1e30 << 0.0 << false << 0.0 << 0.0
                                                      << 1.0 << "####" << N;
        QTest::newRow("on the upper limit") << 0 << (U16 | Decimal) << 0 << 0.0 << 0.0 << true << 100.0 << 10.0
                                            << 100.0 << "100" << N;
        QTest::newRow("above the upper limit") << 0 << (U16 | Decimal) << 0 << 0.0 << 0.0 << true << 100.0 << 10.0
                                               << 101.0 << "101" << A;
        QTest::newRow("below the lower limit") << 0 << (U16 | Decimal) << 0 << 0.0 << 0.0 << true << 100.0 << 10.0
                                               << 9.0 << "9" << B;
        QTest::newRow("scaled value above the limit") << 0 << (U16 | Decimal) << 0 << 2.0 << 0.0 << true << 100.0
                                                      << 10.0 << 60.0 << "120" << A;
        QTest::newRow("s16 below a negative limit") << 1 << (S16 | Decimal) << 0 << 0.0 << 0.0 << true << 10.0
                                                    << -10.0 << -11.0 << "-11" << B;
        QTest::newRow("u32 limit beyond 16 bits") << 2 << (U32 | Decimal) << 0 << 0.0 << 0.0 << true << 70000.0 << 0.0
                                                  << 70001.0 << "70001" << A;
        QTest::newRow("s32 below its limit") << 3 << (S32 | Decimal) << 0 << 0.0 << 0.0 << true << 0.0 << -70000.0
                                             << -70001.0 << "-70001" << B;
        QTest::newRow("float above a fractional limit") << 4 << (F32 | Decimal) << 2 << 0.0 << 0.0 << true << 1.5
                                                        << 0.0 << 1.75 << "1.75" << A;
        QTest::newRow("BCD compared decoded") << 0 << (U16 | Bcd) << 0 << 0.0 << 0.0 << true << double(0x0100)
                                              << 0.0 << double(0x0101) << "101" << A;
        QTest::newRow("BCD digit above 9 keeps the normal range")
            << 0 << (U16 | Bcd) << 0 << 0.0 << 0.0 << true << double(0x0100) << 0.0 << double(0x25A9) << "####" << N;
        // scaled beyond 64 bits, or by a gain that is no number: held at the
        // range's ends and 0, as the panel's processor converts them
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("scaled above 64 bits") << 2 << (U32 | Decimal) << 0 << 1e10 << 0.0 << false << 0.0 << 0.0
                                              << 4000000000.0 << "9223372036854775807" << N;
        QTest::newRow("scaled below 64 bits") << 3 << (S32 | Decimal) << 0 << 1e10 << 0.0 << false << 0.0 << 0.0
                                              << -2000000000.0 << "-9223372036854775808" << N;
        QTest::newRow("gain that is no number") << 0 << (U16 | Decimal) << 0 << nan << 0.0 << true << 100.0 << 10.0
                                                << 5.0 << "0" << N;
        QTest::newRow("BCD of a gain that is no number") << 0 << (U16 | Bcd) << 0 << nan << 0.0 << false << 0.0
                                                         << 0.0 << 5.0 << "0" << N;
    }

    void numberTextOverEveryType()
    {
        QFETCH(int, valueType);
        QFETCH(int, attribute);
        QFETCH(int, decimals);
        QFETCH(double, gain);
        QFETCH(double, offset);
        QFETCH(bool, limits);
        QFETCH(double, upper);
        QFETCH(double, lower);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(NumberShown::Range, range);
        Number number;
        number.valueType = qint8(valueType);
        number.value = {FaceValueWord, quint16(attribute)};
        number.decimals = qint8(decimals);
        number.scaled = gain != 0;
        number.gain = gain;
        number.offset = offset;
        number.limits = limits;
        number.upper = upper;
        number.lower = lower;
        number.look = Lettered(Green);
        auto face = Face([&](QDataStream& s) { WriteNumber(s, number); });
        QVERIFY(face);
        Put(valueType, FaceValueWord, value);
        face->Refresh();
        QVERIFY(!face->Refresh());
        const NumberShown shown = ShownOf(*face);
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.range, range);
    }

    void numberColoursOfEachRange_data()
    {
        QTest::addColumn<bool>("fromRegisters");
        QTest::addColumn<int>("value");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("text");
        for (bool registers : {false, true}) {
            const char* from = registers ? "registers" : "constants";
            QTest::addRow("within, %s", from) << registers << 50 << Green << Black;
            QTest::addRow("above, %s", from) << registers << 101 << Red << Yellow;
            QTest::addRow("below, %s", from) << registers << 9 << Blue << Cyan;
        }
    }

    void numberColoursOfEachRange()
    {
        QFETCH(bool, fromRegisters);
        QFETCH(int, value);
        QFETCH(QColor, back);
        QFETCH(QColor, text);
        Number number;
        number.value = {FaceValueWord, U16 | Decimal};
        number.limits = true;
        number.limitRegisters = fromRegisters;
        number.upperReg = {UpperWord, U16};
        number.lowerReg = {LowerWord, U16};
        number.upper = 100;
        number.lower = 10;
        number.look = Lettered(Green);
        auto face = Face([&](QDataStream& s) { WriteNumber(s, number); });
        QVERIFY(face);
        Put(0, UpperWord, 100);
        Put(0, LowerWord, 10);
        Put(0, FaceValueWord, value);
        face->Refresh();
        const QImage image = Render(*face);
        QVERIFY(Count(image, back) > 1000);
        QVERIFY(Count(image, text) > 50);
        for (const QColor& other : {Green, Red, Blue, Black, Yellow, Cyan}) {
            if (other != back && other != text)
                QCOMPARE(Count(image, other), 0);
        }
    }

    void numberLimitRegistersRepaintWithoutAValueChange()
    {
        Number number;
        number.value = {FaceValueWord, U16 | Decimal};
        number.limits = true;
        number.limitRegisters = true;
        number.upperReg = {UpperWord, U16};
        number.lowerReg = {LowerWord, U16};
        auto face = Face([&](QDataStream& s) { WriteNumber(s, number); });
        QVERIFY(face);
        Put(0, UpperWord, 100);
        Put(0, FaceValueWord, 50);
        QVERIFY(face->Refresh());
        QVERIFY(!face->Refresh());
        QCOMPARE(ShownOf(*face).range, NumberShown::Normal);
        Put(0, UpperWord, 40);
        QVERIFY(face->Refresh());
        QCOMPARE(ShownOf(*face).range, NumberShown::Above);
        Put(0, LowerWord, 45);
        QVERIFY(face->Refresh());
    }

    // A number of a BCD register is compared with its limits by the numbers
    // their digits stand for: the editor writes constant limits in the
    // register's BCD code (upper 100 as 0x0100), and limit registers hold
    // such codes too. 150 (0x0150) is above 100, though 0x0150 is below
    // 0x0100's 256; 25 (0x25) is not below 20, though 0x25 is below 0x20's 32.
    void bcdLimitsStandForTheirDigits_data()
    {
        QTest::addColumn<bool>("fromRegisters");
        QTest::addColumn<int>("valueType");
        QTest::addColumn<int>("value");
        QTest::addColumn<NumberShown::Range>("range");
        for (bool registers : {false, true}) {
            const char* from = registers ? "registers" : "constants";
            QTest::addRow("16-bit above, %s", from) << registers << 0 << 0x0150 << NumberShown::Above;
            QTest::addRow("16-bit within, %s", from) << registers << 0 << 0x0025 << NumberShown::Normal;
            QTest::addRow("16-bit below, %s", from) << registers << 0 << 0x0019 << NumberShown::Below;
            QTest::addRow("32-bit above, %s", from) << registers << 2 << 0x0150 << NumberShown::Above;
            QTest::addRow("32-bit within, %s", from) << registers << 2 << 0x0025 << NumberShown::Normal;
        }
    }

    void bcdLimitsStandForTheirDigits()
    {
        QFETCH(bool, fromRegisters);
        QFETCH(int, valueType);
        QFETCH(int, value);
        QFETCH(NumberShown::Range, range);
        const quint16 valueClass = valueType == 0 ? U16 : U32;
        Number number;
        number.valueType = qint8(valueType);
        number.value = {FaceValueWord, quint16(valueClass | Bcd)};
        number.limits = true;
        number.limitRegisters = fromRegisters;
        number.upperReg = {UpperWord, quint16(valueClass | Bcd)};
        number.lowerReg = {LowerWord, quint16(valueClass | Bcd)};
        number.upper = 0x0100;
        number.lower = 0x0020;
        number.look = Lettered(Green);
        auto face = Face([&](QDataStream& s) { WriteNumber(s, number); });
        QVERIFY(face);
        Put(valueType, UpperWord, 0x0100);
        Put(valueType, LowerWord, 0x0020);
        Put(valueType, FaceValueWord, value);
        face->Refresh();
        QCOMPARE(ShownOf(*face).text, QString::number(value, 16));
        QCOMPARE(ShownOf(*face).range, range);
    }

    // A new value repaints the number only when the text or range it shows
    // changes: a scaled or float value that rounds as the last one did
    // draws the same picture.
    void numberRepaintsOnlyWhenWhatItShowsChanges_data()
    {
        QTest::addColumn<int>("valueType");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("gain");     // 0: not scaled
        QTest::addColumn<double>("upper");    // limits on when not 0
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("later");
        QTest::addColumn<bool>("changed");
        QTest::newRow("plain, a step of one") << 0 << 0 << 0.0 << 0.0 << 25.0 << 26.0 << true;
        QTest::newRow("scaled, rounds as before") << 0 << 1 << 0.1 << 0.0 << 2519.0 << 2520.0 << false;
        QTest::newRow("scaled, rounds to the next") << 0 << 1 << 0.1 << 0.0 << 2519.0 << 2530.0 << true;
        QTest::newRow("float below its decimals") << 4 << 2 << 0.0 << 0.0 << 3.141 << 3.142 << false;
        QTest::newRow("float at its decimals") << 4 << 2 << 0.0 << 0.0 << 3.141 << 3.151 << true;
        QTest::newRow("the same text, now beyond the limit") << 0 << 0 << 0.1 << 1.0 << 5.0 << 14.0 << true;
        QTest::newRow("the same text within the limit") << 0 << 0 << 0.1 << 5.0 << 10.0 << 14.0 << false;
    }

    void numberRepaintsOnlyWhenWhatItShowsChanges()
    {
        QFETCH(int, valueType);
        QFETCH(int, decimals);
        QFETCH(double, gain);
        QFETCH(double, upper);
        QFETCH(double, first);
        QFETCH(double, later);
        QFETCH(bool, changed);
        Number number;
        number.valueType = qint8(valueType);
        number.value = {FaceValueWord, quint16((valueType == 4 ? F32 : U16) | Decimal)};
        number.decimals = qint8(decimals);
        number.scaled = gain != 0;
        number.gain = gain;
        number.limits = upper != 0;
        number.upper = upper;
        number.lower = 0;
        number.look = Lettered(Green);
        auto face = Face([&](QDataStream& s) { WriteNumber(s, number); });
        QVERIFY(face);
        Put(valueType, FaceValueWord, first);
        face->Refresh();
        QVERIFY(!face->Refresh());
        const NumberShown before = ShownOf(*face);
        const QImage shown = Render(*face);
        Put(valueType, FaceValueWord, later);
        QCOMPARE(face->Refresh(), changed);
        QVERIFY(!face->Refresh());
        QCOMPARE(ShownOf(*face).text != before.text || ShownOf(*face).range != before.range, changed);
        QCOMPARE(Render(*face) != shown, changed);
        // and back: the first value shows again whenever it differs
        Put(valueType, FaceValueWord, first);
        QCOMPARE(face->Refresh(), changed);
        QCOMPARE(Render(*face), shown);
    }

    // A screen of a few hundred copies of one number display bound to other
    // registers: each copy shows its own register, and the screen built
    // again copies every face from the one read before instead of reading
    // them anew (nor one copy for another: each shows its own register).
    void copiesBoundToOtherRegistersAreAllKept()
    {
        constexpr int Copies = 300;
        constexpr quint16 First = 1000;
        for (int i = 0; i < Copies; ++i)
            Put(0, quint16(First + i), i);
        for (int round = 0; round < 2; ++round) {
            const int reads = LampFncFactory::Reads();
            for (int i = 0; i < Copies; ++i) {
                Number number;
                number.value = {quint16(First + i), quint16(U16 | Decimal)};
                number.look = Lettered(Green);
                auto face = Face([&](QDataStream& s) { WriteNumber(s, number); });
                QVERIFY(face);
                face->Refresh();
                QCOMPARE(ShownOf(*face).text, QString::number(i));
            }
            if (round == 1)
                QCOMPARE(LampFncFactory::Reads(), reads);
        }
    }

    // Copies whose records are long (a look of a long text) are kept by
    // their bytes too: a screen of as many of them as of the short ones
    // above, each record over twice as long as a short face may be, does
    // not keep them all, and each copy still shows its own register.
    void longRecordsAreKeptUpToTheirBytes()
    {
        constexpr int Copies = 600;
        constexpr quint16 First = 3000;
        for (int i = 0; i < Copies; ++i)
            Put(0, quint16(First + i), i);
        Look look = Lettered(Green);
        look.texts = QStringList{QString(1100, QLatin1Char('x'))};
        int again = 0;
        for (int round = 0; round < 2; ++round) {
            const int reads = LampFncFactory::Reads();
            for (int i = 0; i < Copies; ++i) {
                Number number;
                number.value = {quint16(First + i), quint16(U16 | Decimal)};
                number.look = look;
                auto face = Face([&](QDataStream& s) { WriteNumber(s, number); });
                QVERIFY(face);
                face->Refresh();
                QCOMPARE(ShownOf(*face).text, QString::number(i));
            }
            again = LampFncFactory::Reads() - reads;
        }
        QVERIFY2(again > 0, "every long record was kept");
    }

    void textFacesBlinkInTheOffPhase_data()
    {
        QTest::addColumn<int>("code");   // number, character or date-time display
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("offBack");
        QTest::addColumn<bool>("offText");
        for (int code : {5, 6, 7}) {
            QTest::addRow("face %d steady", code) << code << 0 << Green << true;
            QTest::addRow("face %d, text blinks", code) << code << 1 << Green << false;
            QTest::addRow("face %d, whole face blinks", code) << code << 2 << White << false;
            QTest::addRow("face %d, background alternates", code) << code << 3 << Magenta << true;
        }
    }

    void textFacesBlinkInTheOffPhase()
    {
        QFETCH(int, code);
        QFETCH(int, mode);
        QFETCH(QColor, offBack);
        QFETCH(bool, offText);
        Blink blink;
        blink.mode = qint8(mode);
        PutWords({0x3838});
        m_Now = At(2026, 12, 18, 10, 15, 5);
        auto face = Face([&](QDataStream& s) {
            if (code == 5) {
                Number number;
                number.value = {300, U16 | Decimal};
                number.blink = blink;
                number.look = Lettered(Green);
                WriteNumber(s, number);
            } else if (code == 6) {
                WriteCharacters(s, 1, blink, {300, 0}, 1, 2, Lettered(Green));
            } else {
                WriteDateTime(s, 1, blink, QStringLiteral("hh:mm"), Lettered(Green));
            }
        });
        QVERIFY(face);
        face->Refresh();
        QVERIFY(Count(Render(*face), Black) > 50);
        TurnPhase();
        QCOMPARE(face->Refresh(), mode != 0);
        const QImage image = Render(*face);
        QVERIFY(Count(image, offBack) > 1000);
        QCOMPARE(Count(image, Black) > 50, offText);
    }

    // ---- the character, date-time and weekday displays ----

    void characterText_data()
    {
        QTest::addColumn<QList<int>>("words");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("text");
        QTest::newRow("ends at the zero byte") << QList<int>{0x4241, 0x0000, 0x4545} << 0x01 << 5 << "AB";
        QTest::newRow("low byte first") << QList<int>{0x4142, 0x4344} << 0x01 << 4 << "BADC";
        QTest::newRow("exchanged") << QList<int>{0x4142, 0x4344} << 0x11 << 4 << "ABCD";
        QTest::newRow("exchanged, odd length") << QList<int>{0x4142, 0x4344} << 0x11 << 3 << "ABC";
        QTest::newRow("no zero byte: the whole run") << QList<int>{0x4241, 0x4443} << 0x01 << 3 << "ABC";
        QTest::newRow("masked reads nothing") << QList<int>{0x4142, 0x4344} << 0x00 << 4 << "****";
        QTest::newRow("masked, exchanged") << QList<int>{0x4142} << 0x10 << 2 << "**";
        QTest::newRow("length 0") << QList<int>{0x4142} << 0x01 << 0 << "";
        QTest::newRow("GBK") << QList<int>{0xD0D6, 0xC4CE} << 0x01 << 4 << QString::fromUtf8("中文");
        // the longest run a record names: 255 bytes, 128 words exchanged
        const QList<int> longest = QVector<int>(128, 0x4142).toList();
        QTest::newRow("longest, exchanged") << longest << 0x11 << 255 << QString("AB").repeated(127) + 'A';
        QTest::newRow("longest") << longest << 0x01 << 255 << QString("BA").repeated(127) + 'B';
    }

    void characterText()
    {
        QFETCH(QList<int>, words);
        QFETCH(int, mode);
        QFETCH(int, length);
        QFETCH(QString, text);
        PutWords(words);
        auto face = Face([&](QDataStream& s) {
            WriteCharacters(s, 1, {}, {300, 0}, qint8(mode), qint8(length), Lettered(Green));
        });
        QVERIFY(face);
        auto* characters = dynamic_cast<Lamp_ASCIIShow*>(face.get());
        QVERIFY(characters);
        QCOMPARE(characters->Text(), text);
        QVERIFY(!face->Refresh());
        // a changed register repaints, unless the text is masked
        PutWords({0x5A5A, 0x5A5A});
        QCOMPARE(face->Refresh(), (mode & 0x0F) != 0 && length > 0);
        QCOMPARE(characters->Text() == text, (mode & 0x0F) == 0 || length == 0);
    }

    // Every byte below 0x80, each control byte and DEL among them, shows
    // what the panel's GBK codec makes of it; so do the bytes above.
    void characterBytesShowAsTheCodecDecodesThem_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("control bytes") << 0x01 << 0x1F;
        QTest::newRow("printable ASCII and DEL") << 0x20 << 0x7F;
        QTest::newRow("lead bytes before an ASCII byte") << 0x80 << 0xFF;
    }

    void characterBytesShowAsTheCodecDecodesThem()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        QVERIFY(gbk);
        for (int byte = low; byte <= high; ++byte) {
            // the byte, then "A" and the end
            PutWords({(0x41 << 8) | byte, 0});
            auto face =
                Face([&](QDataStream& s) { WriteCharacters(s, 1, {}, {300, 0}, 0x01, 4, Lettered(Green)); });
            QVERIFY(face);
            const QByteArray bytes = QByteArray(1, char(byte)) + 'A';
            QCOMPARE(static_cast<Lamp_ASCIIShow*>(face.get())->Text(), gbk->toUnicode(bytes));
        }
    }

    // The decoding a character display does without the codec gives what
    // the codec gives, wherever it decodes at all; texts of ASCII, GBK
    // characters and bytes from 0x80 up before control bytes (what a run of
    // counting registers holds) it decodes itself.
    void gbkPairsDecodeAsTheCodec_data()
    {
        QTest::addColumn<int>("texts");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("allDecoded");
        QTest::newRow("every pair from 0x80 up, then A") << 0 << "pairs" << false;
        QTest::newRow("every pair from 0x80 up, last") << 0 << "pairs at the end" << false;
        QTest::newRow("characters of both bytes and ASCII") << 20000 << "characters" << true;
        QTest::newRow("bytes from 0x80 up before control bytes") << 20000 << "counters" << true;
        // a lead byte the text ends on gives nothing, other bytes their
        // character, after any pair
        QTest::newRow("every byte from 0x80 up last") << 0 << "last bytes" << true;
        QTest::newRow("counters cut after a byte from 0x80 up") << 20000 << "counters cut" << true;
        // 0x80 and 0xFF are characters by themselves, before any byte
        QTest::newRow("bytes that stand alone before any") << 20000 << "standing alone" << true;
        QTest::newRow("any bytes") << 50000 << "any" << false;
    }

    void gbkPairsDecodeAsTheCodec()
    {
        QFETCH(int, texts);
        QFETCH(QString, kind);
        QFETCH(bool, allDecoded);
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        QVERIFY(gbk);
        QVector<QByteArray> all;
        if (kind.startsWith("pairs")) {
            for (int a = 0x80; a <= 0xFF; ++a) {
                for (int b = 0x01; b <= 0xFF; ++b)
                    all << QByteArray(1, char(a)) + char(b) + (kind == "pairs" ? QByteArray("A") : QByteArray());
            }
        }
        if (kind == "last bytes") {
            for (const char* before : {"", "A", "\x05", "\x81\x40", "\x81\x05", "\xb0\xa1", "\x80" "A", "\xff\x06"}) {
                for (int last = 0x80; last <= 0xFF; ++last)
                    all << QByteArray(before) + char(last);
            }
        }
        QRandomGenerator random(0x74);
        const auto between = [&](int low, int high) { return char(random.bounded(low, high + 1)); };
        for (int t = 0; t < texts; ++t) {
            QByteArray bytes;
            const int length = random.bounded(1, 25);
            while (bytes.size() < length) {
                if (kind == "characters") {
                    if (random.bounded(2))
                        bytes += between(0x01, 0x7F);
                    else
                        bytes += QByteArray(1, between(0xB0, 0xF7)) + between(0xA1, 0xFE);
                } else if (kind == "standing alone") {
                    const int pick = random.bounded(5);
                    if (pick == 0)
                        bytes += between(0x01, 0x7F);
                    else if (pick == 1)
                        bytes += QByteArray(1, between(0xB0, 0xF7)) + between(0xA1, 0xFE);
                    else
                        bytes += pick == 2 ? '\x80' : '\xff';
                } else if (kind.startsWith("counters")) {
                    bytes += QByteArray(1, between(0x01, 0xFF)) + between(0x01, 0x3F);
                } else {
                    bytes += between(0x01, 0xFF);
                }
            }
            if (kind == "counters cut")
                bytes += between(0x80, 0xFF);
            all << bytes;
        }
        int decoded = 0, differ = 0;
        QStringList first;
        for (const QByteArray& bytes : qAsConst(all)) {
            QString text = QStringLiteral("untouched");
            if (!GbkPairs::Decode(gbk, bytes.constData(), bytes.size(), text)) {
                QCOMPARE(text, QStringLiteral("untouched"));
                continue;
            }
            ++decoded;
            if (text != gbk->toUnicode(bytes) && ++differ <= 5)
                first << QString::fromLatin1(bytes.toHex());
        }
        QVERIFY2(differ == 0, qPrintable(QString("%1 texts differ: %2").arg(differ).arg(first.join(' '))));
        if (allDecoded)
            QCOMPARE(decoded, int(all.size()));
        else
            QVERIFY(decoded > 0);
    }

    // Texts of two and three bytes, one after the other on one display,
    // show each what the codec makes of it alone: a character the one
    // before left unfinished never reaches the next.
    void characterTextsDecodeEachOnItsOwn()
    {
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        QVERIFY(gbk);
        PutWords({0x4141, 0});
        auto face = Face([&](QDataStream& s) { WriteCharacters(s, 1, {}, {300, 0}, 0x01, 4, Lettered(Green)); });
        QVERIFY(face);
        auto* characters = static_cast<Lamp_ASCIIShow*>(face.get());
        int differ = 0;
        QStringList first;
        const auto show = [&](const QByteArray& bytes) {
            QList<int> words;
            for (int i = 0; i < bytes.size(); i += 2)
                words << (uchar(bytes.at(i)) | (i + 1 < bytes.size() ? uchar(bytes.at(i + 1)) << 8 : 0));
            words << 0 << 0;
            PutWords(words);
            face->Refresh();
            const QString alone = gbk->toUnicode(bytes.left(4));
            if (characters->Text() != alone && ++differ <= 5)
                first << QString::fromLatin1(bytes.toHex());
        };
        for (int a = 0x01; a <= 0xFF; ++a) {
            for (int b = 0x01; b <= 0xFF; b += (b < 0x7E ? 0x0F : 1)) {
                show(QByteArray(1, char(a)) + char(b));
                // then a lead byte left open, then a plain byte after it
                show(QByteArray(1, char(a)) + char(b) + char(0x81));
                show(QByteArray(1, char(0x40)) + char(a));
            }
        }
        QVERIFY2(differ == 0, qPrintable(QString("%1 texts differ: %2").arg(differ).arg(first.join(' '))));
    }

    // The display repaints when the text it shows changes, not when a byte
    // past the text's end does; a text that goes back to what it was before
    // is shown again.
    void characterRepaintsOnlyWhenItsTextChanges_data()
    {
        QTest::addColumn<QList<int>>("later");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("text");
        QTest::newRow("a byte past the zero byte") << QList<int>{0x4241, 0x5A00, 0x4646} << false << "AB";
        QTest::newRow("the zero byte moves on") << QList<int>{0x4241, 0x4543, 0x0046} << true << "ABCEF";
        QTest::newRow("a byte of the text") << QList<int>{0x4141, 0x0000, 0x4545} << true << "AA";
        QTest::newRow("the same bytes") << QList<int>{0x4241, 0x0000, 0x4545} << false << "AB";
    }

    void characterRepaintsOnlyWhenItsTextChanges()
    {
        QFETCH(QList<int>, later);
        QFETCH(bool, changed);
        QFETCH(QString, text);
        const QList<int> first{0x4241, 0x0000, 0x4545};
        PutWords(first);
        auto face = Face([&](QDataStream& s) { WriteCharacters(s, 1, {}, {300, 0}, 0x01, 6, Lettered(Green)); });
        QVERIFY(face);
        auto* characters = dynamic_cast<Lamp_ASCIIShow*>(face.get());
        QVERIFY(characters);
        QCOMPARE(characters->Text(), QString("AB"));
        PutWords(later);
        QCOMPARE(face->Refresh(), changed);
        QCOMPARE(characters->Text(), text);
        QVERIFY(!face->Refresh());
        // and back: the first text shows again whenever it differs
        PutWords(first);
        QCOMPARE(face->Refresh(), text != "AB");
        QCOMPARE(characters->Text(), QString("AB"));
    }

    // A character display of a record read before is copied from the face
    // read then, and shows the registers as they stand when it is made, as
    // a face read anew does: nothing of the text read first stays with it.
    void aCopiedCharacterDisplayShowsItsRegistersAsTheyStand_data()
    {
        QTest::addColumn<QList<int>>("first");
        QTest::addColumn<QList<int>>("later");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("laterText");
        QTest::newRow("low byte first") << QList<int>{0x4241, 0x4443} << QList<int>{0x5A59, 0x0058} << 0x01 << "ABCD"
                                        << "YZX";
        QTest::newRow("exchanged") << QList<int>{0x4142, 0x4344} << QList<int>{0x5958, 0x5A00} << 0x11 << "ABCD"
                                   << "YXZ";
        QTest::newRow("GBK after ASCII") << QList<int>{0x4241, 0x0000} << QList<int>{0xD0D6, 0xC4CE} << 0x01 << "AB"
                                         << QString::fromUtf8("中文");
        QTest::newRow("emptied") << QList<int>{0x4241, 0x4443} << QList<int>{0x0000, 0x4443} << 0x01 << "ABCD" << "";
        QTest::newRow("registers unchanged") << QList<int>{0x4241, 0x4443} << QList<int>{0x4241, 0x4443} << 0x01
                                             << "ABCD" << "ABCD";
        QTest::newRow("GBK unchanged") << QList<int>{0xD0D6, 0xC4CE} << QList<int>{0xD0D6, 0xC4CE} << 0x01
                                       << QString::fromUtf8("中文") << QString::fromUtf8("中文");
        QTest::newRow("masked reads nothing") << QList<int>{0x4241, 0x4443} << QList<int>{0x5A59, 0x0058} << 0x00
                                              << "****" << "****";
    }

    void aCopiedCharacterDisplayShowsItsRegistersAsTheyStand()
    {
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, later);
        QFETCH(int, mode);
        QFETCH(QString, firstText);
        QFETCH(QString, laterText);
        const auto write = [&](QDataStream& s) { WriteCharacters(s, 2, {}, {300, 0}, qint8(mode), 4, Lettered(Green)); };
        PutWords(first);
        auto read = Face(write);
        QVERIFY(read);
        QCOMPARE(static_cast<Lamp_ASCIIShow*>(read.get())->Text(), firstText);
        QVERIFY(!read->Refresh());
        PutWords(later);
        const int reads = LampFncFactory::Reads();
        auto copied = Face(write);
        QVERIFY(copied);
        QCOMPARE(LampFncFactory::Reads(), reads);
        auto* characters = dynamic_cast<Lamp_ASCIIShow*>(copied.get());
        QVERIFY(characters);
        QCOMPARE(characters->Text(), laterText);
        // made from the registers as they stand, its first refresh finds
        // nothing new, as that of a face read anew
        QVERIFY(!copied->Refresh());
        QCOMPARE(characters->Text(), laterText);
        // the face read first takes the new registers at its own refresh,
        // and then shows what the copy shows
        QCOMPARE(read->Refresh(), firstText != laterText);
        QCOMPARE(static_cast<Lamp_ASCIIShow*>(read.get())->Text(), laterText);
        QCOMPARE(Render(*copied, QSize(120, 40)), Render(*read, QSize(120, 40)));
    }

    void dateTimeRepaintsWhenItsTextChanges_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QDateTime>("later");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("text");
        const QDateTime start = At(2026, 12, 18, 10, 15, 5);
        QTest::newRow("minutes, same minute") << "hh:mm" << start.addSecs(40) << false << "10:15";
        QTest::newRow("minutes, next minute") << "hh:mm" << start.addSecs(55) << true << "10:16";
        QTest::newRow("seconds") << "hh:mm:ss" << start.addSecs(1) << true << "10:15:06";
        QTest::newRow("date, same day") << "yyyy-MM-dd" << start.addSecs(3600) << false << "2026-12-18";
        QTest::newRow("date, next day") << "yyyy-MM-dd" << start.addDays(1) << true << "2026-12-19";
    }

    void dateTimeRepaintsWhenItsTextChanges()
    {
        QFETCH(QString, format);
        QFETCH(QDateTime, later);
        QFETCH(bool, changed);
        QFETCH(QString, text);
        m_Now = At(2026, 12, 18, 10, 15, 5);
        auto face = Face([&](QDataStream& s) { WriteDateTime(s, 1, {}, format, Lettered(Green)); });
        QVERIFY(face);
        QVERIFY(face->Refresh());
        QVERIFY(!face->Refresh());
        m_Now = later;
        QCOMPARE(face->Refresh(), changed);
        QCOMPARE(static_cast<Lamp_DateTime*>(face.get())->Text(), text);
        QVERIFY(Count(Render(*face), Black) > 50);
    }

    // On the panel's own clock, date-time faces of one format and one that
    // names the zone follow a change of the time zone from the next second
    // on, each showing the local time of the zone.
    void dateTimeFollowsTheTimeZoneOfThePanelsClock()
    {
        FaceClock::SetSource({});
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        const QByteArray zone = qgetenv("TZ");
        const auto restore = qScopeGuard([&] {
            if (hadZone)
                qputenv("TZ", zone);
            else
                qunsetenv("TZ");
            tzset();
            FaceClock::SetSource([this] { return m_Now; });
        });
        const QStringList formats{"hh", "hh", "hh t"};
        std::vector<std::unique_ptr<BaseLampFnc>> faces;
        for (const QString& format : formats) {
            faces.push_back(Face([&](QDataStream& s) { WriteDateTime(s, 1, {}, format, Lettered(Green)); }));
            QVERIFY(faces.back());
        }
        const auto inZone = [&](const char* tz) {
            qputenv("TZ", tz);
            tzset();
            // the panel's clock turns to local time once a second
            const qint64 second = QDateTime::currentSecsSinceEpoch();
            while (QDateTime::currentSecsSinceEpoch() == second)
                QTest::qWait(20);
            QStringList texts;
            for (const auto& face : faces) {
                face->Refresh();
                texts << static_cast<Lamp_DateTime*>(face.get())->Text();
            }
            return texts;
        };
        for (int attempt = 0; attempt < 2; ++attempt) {
            const QStringList utc = inZone("UTC0");
            const QString utcHour = QDateTime::currentDateTimeUtc().toString("hh");
            const QStringList east = inZone("XYZ-5");
            const QString eastHour = QDateTime::currentDateTimeUtc().addSecs(5 * 3600).toString("hh");
            // an hour turning between the readings: once more
            if (utc.first() != utcHour || east.first() != eastHour)
                continue;
            QCOMPARE(utc, (QStringList{utcHour, utcHour, utcHour + " UTC"}));
            QCOMPARE(east, (QStringList{eastHour, eastHour, eastHour + " XYZ"}));
            return;
        }
        QFAIL("the faces did not show the hour of the zone");
    }

    // A date-time face shows the clock's time as the clock tells it: a face
    // made after the clock turned to another offset at the same moment
    // shows that offset's local time, not the text another face of the
    // format made for the moment before.
    void dateTimeShowsTheOffsetTheClockTells_data()
    {
        QTest::addColumn<QDateTime>("before");
        QTest::addColumn<QDateTime>("after");
        const QDateTime moment(QDate(2026, 12, 18), QTime(10, 15, 5), Qt::UTC);
        QTest::newRow("UTC, then an hour east") << moment << moment.toOffsetFromUtc(3600);
        QTest::newRow("two hours west, then UTC") << moment.toOffsetFromUtc(-7200) << moment;
        QTest::newRow("an hour east, then a zone's") << moment.toOffsetFromUtc(3600)
                                                     << moment.toTimeZone(QTimeZone(QByteArrayLiteral("UTC+05:30")));
    }
    void dateTimeShowsTheOffsetTheClockTells()
    {
        QFETCH(QDateTime, before);
        QFETCH(QDateTime, after);
        QCOMPARE(before, after);
        const auto Shown = [this](const QDateTime& now) {
            m_Now = now;
            auto face = Face([&](QDataStream& s) { WriteDateTime(s, 1, {}, QStringLiteral("hh:mm"), Lettered(Green)); });
            if (!face)
                return QStringLiteral("no face");
            face->Refresh();
            return static_cast<Lamp_DateTime*>(face.get())->Text();
        };
        QCOMPARE(Shown(before), before.toString(QStringLiteral("hh:mm")));
        QCOMPARE(Shown(after), after.toString(QStringLiteral("hh:mm")));
    }

    void weekdayShowsTheDayOfTheClock()
    {
        const QList<QColor> colours{Green, Blue, Cyan, Yellow, Grey, Magenta, Red};
        const QStringList names{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        QList<Day> days;
        for (int i = 0; i < 7; ++i)
            days << Day{{}, QStringList{names.at(i), names.at(i).toUpper()}, Lettered(colours.at(i))};
        auto face = Face([&](QDataStream& s) { WriteWeek(s, 1, days); });
        QVERIFY(face);
        auto* week = dynamic_cast<Lamp_WeekShow*>(face.get());
        QVERIFY(week);

        m_Now = At(2026, 12, 20, 23, 59, 59);   // a Sunday
        QVERIFY(face->Refresh());
        QCOMPARE(week->Day(), 6);
        QImage image = Render(*face);
        QVERIFY(Count(image, Red) > 1000);
        QVERIFY(Count(image, Black) > 50);
        QVERIFY(!face->Refresh());

        m_Now = m_Now.addSecs(1);   // Monday
        QVERIFY(face->Refresh());
        QCOMPARE(week->Day(), 0);
        QVERIFY(Count(Render(*face), Green) > 1000);
    }

    void weekdayFollowsTheLanguagesItHasTextsFor()
    {
        QList<Day> days;
        for (int i = 0; i < 7; ++i) {
            // language 0 shows nothing, language 1 a text
            Look look = Lettered(Green);
            look.fonts << look.fonts.first() << look.fonts.first();   // one per language
            days << Day{{}, QStringList{QString(), QStringLiteral("MMM")}, look};
        }
        auto face = Face([&](QDataStream& s) { WriteWeek(s, 1, days); });
        QVERIFY(face);
        m_Now = At(2026, 12, 16, 8, 0, 0);
        face->Refresh();
        QCOMPARE(Count(Render(*face), Black), 0);
        UseLanguages(3);
        SetPanelLanguage(1);
        QCOMPARE(g_PublicFnc.GetLanguage(), quint8(1));
        QVERIFY(face->Refresh());
        QVERIFY(Count(Render(*face), Black) > 50);
        // no day text for language 2: the display stays in language 1
        SetPanelLanguage(2);
        QCOMPARE(g_PublicFnc.GetLanguage(), quint8(2));
        QVERIFY(!face->Refresh());
        QVERIFY(Count(Render(*face), Black) > 50);
    }

    // Copies of a number, character, date-time or weekday display of one
    // look and text show one picture: from its second showing on it is drawn once and
    // copied to every copy, on a painter that stands where a widget does on
    // its window, pixel for pixel as each paints itself. Another text, blink
    // phase or size is drawn anew; a look without a fill covers nothing and
    // paints itself every time.
    void copiesShowOnePicture_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("number display") << 5;
        QTest::newRow("character display") << 6;
        QTest::newRow("date-time display") << 7;
        QTest::newRow("weekday display") << 8;
    }
    void copiesShowOnePicture()
    {
        QFETCH(int, code);
        PutWords({0x4241, 0});
        m_Now = At(2026, 12, 16, 8, 0, 0);
        Blink blink;
        blink.mode = 1;
        const auto make = [&](const Look& look) {
            return Face([&](QDataStream& s) {
                if (code == 5) {
                    Number number;
                    number.value = {300, U16 | Decimal};
                    number.blink = blink;
                    number.look = look;
                    WriteNumber(s, number);
                } else if (code == 6) {
                    WriteCharacters(s, 1, blink, {300, 0}, 0x01, 2, look);
                } else if (code == 7) {
                    WriteDateTime(s, 1, blink, QStringLiteral("hh:mm"), look);
                } else {
                    QList<Day> days;
                    for (const char* day : {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"})
                        days << Day{blink, QStringList{QString::fromLatin1(day)}, look};
                    WriteWeek(s, 1, days);
                }
            });
        };
        auto first = make(Lettered(Green));
        auto second = make(Lettered(Green));
        QVERIFY(first && second);
        first->Refresh();
        second->Refresh();
        QByteArray name;
        QVERIFY(first->PictureName(name));
        QVERIFY(first->Covers());
        const auto paint = [](BaseLampFnc& face, bool picture, QPoint at, QSizeF size = QSizeF(90, 40)) {
            QImage image(200, 120, QImage::Format_RGB32);
            image.fill(White);
            QPainter painter(&image);
            painter.translate(at);
            const QRectF rect(QPointF(0, 0), size);
            if (picture)
                FacePicture::Draw(&painter, rect, face);
            else
                face.Draw(&painter, rect);
            return image;
        };
        const QPoint at(13, 21);
        const int renders = FacePicture::Renders();
        const QImage drawn = paint(*first, false, at);
        QVERIFY(Count(drawn, Black) > 50);
        // shown once, the face paints itself; from the second showing on its
        // picture is kept
        QCOMPARE(paint(*first, true, at), drawn);
        QCOMPARE(FacePicture::Renders() - renders, 0);
        QCOMPARE(paint(*second, true, at), drawn);
        QCOMPARE(paint(*second, true, QPoint(50, 70)), paint(*second, false, QPoint(50, 70)));
        QCOMPARE(paint(*first, true, at), drawn);
        QCOMPARE(FacePicture::Renders() - renders, 1);

        if (code == 8)
            m_Now = m_Now.addDays(1);
        else if (code == 7)
            m_Now = m_Now.addSecs(60);
        else
            PutWords({0x4443, 0});
        QVERIFY(second->Refresh());
        const QImage other = paint(*second, false, at);
        QVERIFY(other != drawn);
        QCOMPARE(paint(*second, true, at), other);
        QCOMPARE(paint(*second, true, at), other);
        QCOMPARE(FacePicture::Renders() - renders, 2);
        TurnPhase();
        QVERIFY(second->Refresh());
        QCOMPARE(paint(*second, true, at), paint(*second, false, at));
        QCOMPARE(paint(*second, true, at), paint(*second, false, at));
        QCOMPARE(FacePicture::Renders() - renders, 3);
        QCOMPARE(paint(*first, true, at, QSizeF(70, 30)), paint(*first, false, at, QSizeF(70, 30)));
        QCOMPARE(paint(*first, true, at, QSizeF(70, 30)), paint(*first, false, at, QSizeF(70, 30)));
        QCOMPARE(FacePicture::Renders() - renders, 4);

        Look bare = Lettered(Green);
        bare.fill = QBrush();
        auto clear = make(bare);
        QVERIFY(clear);
        clear->Refresh();
        QByteArray none;
        QVERIFY(!clear->PictureName(none));
        QVERIFY(!clear->Covers());
        // its text's edges blend with what lies under it: tried once, its
        // picture is not kept, and it paints itself from then on
        QCOMPARE(paint(*clear, true, at), paint(*clear, false, at));
        QCOMPARE(paint(*clear, true, at), paint(*clear, false, at));
        QCOMPARE(paint(*clear, true, at), paint(*clear, false, at));
        QCOMPARE(FacePicture::Renders() - renders, 5);
    }

    // A value face claims to cover its owner's rectangle (its lamp or button
    // then spares the repaint of what lies under it) only in the blink
    // phases in which it paints every pixel opaquely; what it claims is
    // checked by drawing it over two colours.
    void aValueFaceCoversOnlyWhereItPaintsEveryPixel_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QBrush>("fill");
        QTest::addColumn<int>("blinkMode");
        QTest::addColumn<int>("phasesCovered");
        const QList<std::pair<int, const char*>> faces = {{1, "bit lamp"},          {2, "multi-state"},
                                                          {5, "number display"},    {6, "character display"},
                                                          {7, "date-time display"}, {8, "weekday display"}};
        for (const auto& face : faces) {
            const int code = face.first;
            const auto row = [&face](const char* look) -> QTestData& {
                return QTest::addRow("%s, %s", face.second, look);
            };
            row("a solid fill") << code << 1 << QBrush(White) << 0 << 2;
            row("a see-through fill") << code << 1 << QBrush(QColor(0, 0, 255, 120)) << 0 << 0;
            row("no fill") << code << 1 << QBrush() << 0 << 0;
            row("rounded corners") << code << 2 << QBrush(White) << 0 << 0;
            row("the whole face blinks") << code << 1 << QBrush(White) << 2 << 1;
        }
    }
    void aValueFaceCoversOnlyWhereItPaintsEveryPixel()
    {
        QFETCH(int, code);
        QFETCH(int, shape);
        QFETCH(QBrush, fill);
        QFETCH(int, blinkMode);
        QFETCH(int, phasesCovered);
        PutWords({0x4241, 0});
        m_Now = At(2026, 12, 16, 8, 0, 0);
        Blink blink;
        blink.mode = qint8(blinkMode);
        Look look = Lettered(Green);
        look.fill = fill;
        const auto face = Face([&](QDataStream& s) {
            if (code == 1) {
                WriteBitFace(s, qint8(shape), {FaceValueWord, 0}, blink, blink, look, look);
            } else if (code == 2) {
                States states;
                states.shape = qint8(shape);
                states.value = {FaceValueWord, 0};
                states.states = {State{blink, 0, 0, look}, State{blink, 0, 0, look}};
                WriteStates(s, states);
            } else if (code == 5) {
                Number number;
                number.shape = qint8(shape);
                number.value = {300, U16 | Decimal};
                number.blink = blink;
                number.look = look;
                WriteNumber(s, number);
            } else if (code == 6) {
                WriteCharacters(s, qint8(shape), blink, {300, 0}, 0x01, 2, look);
            } else if (code == 7) {
                WriteDateTime(s, qint8(shape), blink, QStringLiteral("hh:mm"), look);
            } else {
                QList<Day> days;
                for (const char* day : {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"})
                    days << Day{blink, QStringList{QString::fromLatin1(day)}, look};
                WriteWeek(s, qint8(shape), days);
            }
        });
        QVERIFY(face);
        const auto over = [&](const QColor& background) {
            QImage image(90, 40, QImage::Format_ARGB32_Premultiplied);
            image.fill(background);
            QPainter painter(&image);
            face->Draw(&painter, QRectF(0, 0, 90, 40));
            return image;
        };
        int covered = 0;
        for (int phase = 0; phase < 2; ++phase) {
            if (phase == 1)
                TurnPhase();
            face->Refresh();
            if (!face->Covers())
                continue;
            ++covered;
            QCOMPARE(over(Red), over(Blue));
        }
        QCOMPARE(covered, phasesCovered);
    }

    // ---- the multi-state faces ----

    void stateChosenByTheValue_data()
    {
        QTest::addColumn<int>("valueType");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("states");
        QTest::addColumn<QList<quint32>>("custom");
        QTest::addColumn<bool>("scrolls");    // with the scroll settings:
        QTest::addColumn<bool>("twoState");   // the mode is not used
        QTest::addColumn<QList<quint32>>("values");
        QTest::addColumn<QList<int>>("shown");
        using V = QList<quint32>;
        using S = QList<int>;
        // -1: no state shown; the first value is there when the face is built
        QTest::newRow("index; a value no state has shows none")
            << 0 << 0 << 3 << V{} << false << false << V{1, 2, 7, 0, 3} << S{1, 2, -1, 0, -1};
        QTest::newRow("index, beyond the states at the start")
            << 0 << 0 << 3 << V{} << false << false << V{123, 1} << S{-1, 1};
        QTest::newRow("index, 32 bits") << 2 << 0 << 3 << V{} << false << false << V{2, 65536, 65538} << S{2, -1, -1};
        QTest::newRow("single set bit") << 0 << 1 << 4 << V{} << false << false << V{1, 4, 6, 8, 0, 2}
                                        << S{0, 2, -1, 3, -1, 1};
        QTest::newRow("single set bit, 0 at the start") << 0 << 1 << 4 << V{} << false << false << V{0, 2}
                                                        << S{-1, 1};
        QTest::newRow("set bit beyond the states") << 0 << 1 << 3 << V{} << false << false << V{2, 8} << S{1, -1};
        QTest::newRow("custom values, first match wins")
            << 0 << 2 << 3 << V{10, 20, 10} << false << false << V{20, 10, 30, 20} << S{1, 0, -1, 1};
        QTest::newRow("custom values, 32 bits") << 2 << 2 << 2 << V{70000, 5} << false << false << V{5, 70000, 4}
                                                << S{1, 0, -1};
        QTest::newRow("custom value beyond the looks") << 0 << 2 << 2 << V{1, 2, 3} << false << false << V{2, 3}
                                                       << S{1, -1};
        QTest::newRow("bit, by index") << 5 << 0 << 2 << V{} << false << false << V{1, 0, 1} << S{1, 0, 1};
        QTest::newRow("bit, custom values") << 5 << 2 << 2 << V{1, 0} << false << false << V{0, 1} << S{1, 0};
        QTest::newRow("unknown mode: none") << 0 << 3 << 3 << V{} << false << false << V{1, 2} << S{-1, -1};
        QTest::newRow("scroll settings, by index") << 0 << 1 << 3 << V{} << true << false << V{2, 5, 1}
                                                   << S{2, -1, 1};
        QTest::newRow("scroll settings, two states") << 0 << 0 << 2 << V{} << true << true << V{9, 0, 300}
                                                     << S{1, 0, 1};
    }

    void stateChosenByTheValue()
    {
        QFETCH(int, valueType);
        QFETCH(int, mode);
        QFETCH(int, states);
        QFETCH(QList<quint32>, custom);
        QFETCH(bool, scrolls);
        QFETCH(bool, twoState);
        QFETCH(QList<quint32>, values);
        QFETCH(QList<int>, shown);
        const QList<QColor> colours{Red, Green, Blue, Yellow};
        States record;
        record.valueType = qint8(valueType);
        record.value = {FaceValueWord, 0};
        record.mode = qint8(mode);
        record.states = StatesOf(colours.mid(0, states));
        record.custom = custom;
        record.scrolls = scrolls;
        record.twoState = twoState;
        ShowsTheStates(record, colours, values, shown);
    }

    // A BCD register chooses by the number its digits stand for, in each
    // mode and width; a nibble above 9 stands for no number, and so for no
    // state.
    void bcdValuesChooseByTheirDigits_data()
    {
        QTest::addColumn<int>("valueType");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("states");
        QTest::addColumn<QList<quint32>>("custom");
        QTest::addColumn<QList<quint32>>("values");
        QTest::addColumn<QList<int>>("shown");
        using V = QList<quint32>;
        using S = QList<int>;
        QTest::newRow("index") << 0 << 0 << 17 << V{} << V{0x16, 0x09, 0x1A, 0x17} << S{16, 9, -1, -1};
        QTest::newRow("index, 32 bits") << 2 << 0 << 12 << V{} << V{0x00000011, 0x0001000A, 0x00000003}
                                        << S{11, -1, 3};
        QTest::newRow("single set bit") << 0 << 1 << 6 << V{} << V{0x16, 0x32, 0x08, 0x0C} << S{4, 5, 3, -1};
        QTest::newRow("custom values") << 0 << 2 << 4 << V{10, 25, 70, 99} << V{0x25, 0x99, 0x10, 0x19, 0x9A}
                                       << S{1, 3, 0, -1, -1};
        QTest::newRow("custom values, 32 bits")
            << 2 << 2 << 4 << V{70000, 5, 12345678, 0} << V{0x00070000, 0x12345678, 0x05, 0x0001117A}
            << S{0, 2, 1, -1};
    }

    void bcdValuesChooseByTheirDigits()
    {
        QFETCH(int, valueType);
        QFETCH(int, mode);
        QFETCH(int, states);
        QFETCH(QList<quint32>, custom);
        QFETCH(QList<quint32>, values);
        QFETCH(QList<int>, shown);
        QList<QColor> colours;
        for (int i = 0; i < states; ++i)
            colours << QColor(10 + 10 * i, 200 - 10 * i, 40);
        States record;
        record.valueType = qint8(valueType);
        record.value = {FaceValueWord, quint16((valueType == 2 ? 2 << 13 : 0) | RegisterAttributes::Bcd)};
        record.mode = qint8(mode);
        record.states = StatesOf(colours);
        record.custom = custom;
        ShowsTheStates(record, colours, values, shown);
    }

private:
    // The face of `record` over the states of `colours` shows, for each of
    // `values` in turn, the state of `shown` (-1 none).
    void ShowsTheStates(const States& record, const QList<QColor>& colours, const QList<quint32>& values,
                        const QList<int>& shown)
    {
        const int valueType = record.valueType;
        const auto write = [&](QDataStream& s) { WriteStates(s, record); };
        Put(valueType, FaceValueWord, values.first());
        auto face = Face(write);
        QVERIFY(face);
        const auto colourOf = [&colours](int state) { return state < 0 ? QColor(White) : colours.at(state); };
        for (int i = 0; i < values.size(); ++i) {
            Put(valueType, FaceValueWord, values.at(i));
            const int before = StateOf(*face);
            QCOMPARE(face->Refresh(), shown.at(i) != before);
            QCOMPARE(StateOf(*face), shown.at(i));
            QCOMPARE(Centre(*face), colourOf(shown.at(i)));
            // a face that shows no state paints nothing, and says so: its
            // owner begins no painter for it
            QCOMPARE(face->PaintsNothing(), shown.at(i) < 0);
            if (face->PaintsNothing())
                QVERIFY(Blank(Render(*face)));
            // the same face built again, as a frame change builds it, shows
            // the same
            auto again = Face(write);
            QVERIFY(again);
            again->Refresh();
            QCOMPARE(StateOf(*again), shown.at(i));
            QCOMPARE(Centre(*again), colourOf(shown.at(i)));
        }
    }

private Q_SLOTS:

    // A face on a PLC register shows no state until its device delivered
    // the register: the image's 0 is no value a device sent. The first
    // answer shows what the device sent, a 0 as well; a 32-bit value waits
    // for both its words.
    void noStateBeforeTheDevicesFirstAnswer_data()
    {
        QTest::addColumn<bool>("steps");
        QTest::addColumn<int>("valueType");
        QTest::addColumn<QList<quint16>>("answer");
        QTest::addColumn<bool>("wordByWord");
        QTest::addColumn<int>("shown");
        using W = QList<quint16>;
        QTest::newRow("multi-state, a first answer of 0") << false << 0 << W{0} << false << 0;
        QTest::newRow("multi-state, a first answer of 2") << false << 0 << W{2} << false << 2;
        QTest::newRow("multi-state of a bit, a first answer of 0") << false << 5 << W{0} << false << 0;
        QTest::newRow("multi-state of 32 bits, a word at a time") << false << 2 << W{1, 0} << true << 1;
        QTest::newRow("step face, a first answer of 0") << true << 0 << W{0} << false << 0;
        QTest::newRow("step face, a first answer of 1") << true << 0 << W{1} << false << 1;
        QTest::newRow("step face of 32 bits, a word at a time") << true << 2 << W{0, 0} << true << 0;
    }

    void noStateBeforeTheDevicesFirstAnswer()
    {
        QFETCH(bool, steps);
        QFETCH(int, valueType);
        QFETCH(QList<quint16>, answer);
        QFETCH(bool, wordByWord);
        QFETCH(int, shown);
        AllocComWord(512);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        const int valueClass = valueType == 5 ? 6 : valueType;
        const Word value{FaceValueWord, quint16(ImageAnswers::Plc | valueClass << 13)};
        const QList<QColor> colours{Red, Green, Blue};
        std::unique_ptr<BaseLampFnc> face;
        int none = LampFnc_StatesShow<unsigned short>::NoState;
        if (steps) {
            Steps record;
            record.valueType = qint8(valueType);
            record.value = value;
            record.highlight = QBrush(Magenta);
            record.looks = Fills(colours);
            face = Face([&](QDataStream& s) { WriteSteps(s, record); });
            none = LampFnc_StepStates<unsigned short>::NoState;
        } else {
            States record;
            record.valueType = qint8(valueType);
            record.value = value;
            record.states = StatesOf(colours);
            face = Face([&](QDataStream& s) { WriteStates(s, record); });
        }
        QVERIFY(face);
        const QSize size(90, 30);
        // the cell or the look that shows state i
        const auto showing = [&](int i) {
            const QImage image = Render(*face, size);
            return steps ? image.pixelColor(30 * i + 15, 15) == Magenta : image.pixelColor(45, 15) == colours.at(i);
        };
        face->Refresh();
        QCOMPARE(StateOf(*face), none);
        for (int i = 0; i < colours.size(); ++i)
            QVERIFY(!showing(i));
        if (wordByWord) {
            ImageAnswers::Deliver(FaceValueWord, answer.mid(0, 1));
            face->Refresh();
            QCOMPARE(StateOf(*face), none);
            ImageAnswers::Deliver(quint16(FaceValueWord + 1), answer.mid(1));
        } else {
            ImageAnswers::Deliver(FaceValueWord, answer);
        }
        QVERIFY(face->Refresh());
        QCOMPARE(StateOf(*face), shown);
        QVERIFY(showing(shown));
    }

    // The bit, number and character displays of PLC registers show no
    // value before their device's first answer, whatever the image holds
    // then (its 0, or a word no device put there): no look of either bit
    // value, no digits on the number's own background, no text. The answer
    // shows what the device sent, refreshed even where it equals what the
    // image held; a 32-bit number waits for both its words, a number's
    // range colours for its limit registers too.
    void noValueBeforeTheDevicesFirstAnswer_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<quint16>>("held");
        QTest::addColumn<QList<quint16>>("answer");
        QTest::addColumn<int>("firstWords");   // delivered first, the rest after a refresh
        QTest::addColumn<QString>("shown");
        using W = QList<quint16>;
        QTest::newRow("bit, its 0 as held") << "bit" << W{0} << W{0} << 1 << "0";
        QTest::newRow("bit, 1 held, 1 sent") << "bit" << W{1} << W{1} << 1 << "1";
        QTest::newRow("number, its 0 as held") << "number" << W{0} << W{0} << 1 << "0";
        QTest::newRow("number, 42 held, 7 sent") << "number" << W{42} << W{7} << 1 << "7";
        QTest::newRow("32-bit number, a word at a time") << "number32" << W{0, 0} << W{5, 0} << 1 << "5";
        QTest::newRow("number, limits sent after the value")
            << "limits" << W{150, 100, 10} << W{150, 100, 10} << 1 << "150";
        QTest::newRow("characters, a text held, one sent")
            << "characters" << W{0x4241, 0} << W{0x4443, 0} << 1 << "CD";
        QTest::newRow("characters, a word at a time") << "characters" << W{0, 0} << W{0x4241, 0x43} << 1 << "ABC";
    }

    void noValueBeforeTheDevicesFirstAnswer()
    {
        QFETCH(QString, kind);
        QFETCH(QList<quint16>, held);
        QFETCH(QList<quint16>, answer);
        QFETCH(int, firstWords);
        QFETCH(QString, shown);
        AllocComWord(512);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        constexpr quint16 plc = ImageAnswers::Plc;
        ImageAnswers::Place(FaceValueWord, held);
        std::unique_ptr<BaseLampFnc> face;
        if (kind == "bit") {
            face = Face([&](QDataStream& s) {
                WriteBitFace(s, 1, {FaceValueWord, quint16(plc | BitType)}, {}, {}, Filled(Red), Filled(Green));
            });
        } else if (kind == "characters") {
            face = Face([&](QDataStream& s) {
                WriteCharacters(s, 1, {}, {FaceValueWord, plc}, 1, 4, Lettered(Green));
            });
        } else {
            Number number;
            number.valueType = kind == "number32" ? 2 : 0;
            number.value = {FaceValueWord, quint16(plc | (kind == "number32" ? U32 : U16) | Decimal)};
            if (kind == "limits") {
                // above the upper limit: red back, yellow digits
                number.limits = number.limitRegisters = true;
                number.upperReg = {quint16(FaceValueWord + 1), plc | U16};
                number.lowerReg = {quint16(FaceValueWord + 2), plc | U16};
            }
            number.look = Lettered(Green);
            face = Face([&](QDataStream& s) { WriteNumber(s, number); });
        }
        QVERIFY(face);
        auto* characters = dynamic_cast<Lamp_ASCIIShow*>(face.get());
        // what the face shows, as text; none when it shows no value
        const auto seen = [&]() -> QString {
            if (kind == "bit") {
                if (face->PaintsNothing())
                    return QString();
                return Centre(*face) == Red ? "1" : Centre(*face) == Green ? "0" : "neither look";
            }
            return characters ? characters->Text() : ShownOf(*face).text;
        };
        const QColor digits = kind == "limits" ? Yellow : Black;
        face->Refresh();
        QCOMPARE(seen(), QString());
        if (kind == "bit") {
            QVERIFY(face->ShowsNoState());
        } else {
            // the field's own background, and nothing written on it
            const QImage image = Render(*face);
            QVERIFY(Count(image, Green) > 1000);
            for (const QColor& ink : {Black, Yellow, Red})
                QCOMPARE(Count(image, ink), 0);
        }
        if (firstWords < answer.size()) {
            ImageAnswers::Deliver(FaceValueWord, answer.mid(0, firstWords));
            face->Refresh();
            if (kind == "limits") {
                // the value came, its limits not: digits in the normal colours
                QCOMPARE(seen(), shown);
                QCOMPARE(ShownOf(*face).range, NumberShown::Normal);
            } else {
                QCOMPARE(seen(), QString());
            }
            ImageAnswers::Deliver(quint16(FaceValueWord + firstWords), answer.mid(firstWords));
        } else {
            ImageAnswers::Deliver(FaceValueWord, answer);
        }
        QVERIFY(face->Refresh());
        QCOMPARE(seen(), shown);
        if (kind == "bit") {
            QVERIFY(!face->ShowsNoState());
        } else if (!characters) {
            QVERIFY(Count(Render(*face), digits) > 50);
            if (kind == "limits")
                QCOMPARE(ShownOf(*face).range, NumberShown::Above);
        }
    }

    // Bits of several read blocks share image words (a block of coils goes
    // on at the bit where the block before it ended): one block's answer
    // delivers its own bits of the word and not the others', whose block
    // may be of a silent station or a refused area.
    void aBitIsDeliveredByItsOwnBlockOnly()
    {
        AllocComWord(512);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        constexpr quint16 bit = 3;
        const Word value{FaceValueWord, quint16(ImageAnswers::Plc | 6 << 13 | bit)};
        const QList<QColor> colours{Red, Green};
        States record;
        record.valueType = 5;
        record.value = value;
        record.states = StatesOf(colours);
        std::unique_ptr<BaseLampFnc> face = Face([&](QDataStream& s) { WriteStates(s, record); });
        QVERIFY(face);
        const auto coil = [](quint16 imageBit) {
            StcComDataMap entry;
            entry.ImageAddr = FaceValueWord;
            entry.BitMode = 2;
            entry.WordCount = 1;
            entry.BitNo = quint8(imageBit);
            return entry;
        };
        {
            QWriteLocker lock(&g_ComDateLock);
            coil(0).BitWrite(false);   // the other block's coil, in bit 0
        }
        face->Refresh();
        QCOMPARE(StateOf(*face), LampFnc_StatesShow<bool>::NoState);
        {
            QWriteLocker lock(&g_ComDateLock);
            coil(bit).BitWrite(false);
        }
        face->Refresh();
        QCOMPARE(StateOf(*face), 0);
    }

    void eachStateBlinksOnItsOwnTerms()
    {
        States record;
        record.value = {FaceValueWord, 0};
        record.states = StatesOf({Red, Green});
        record.states[1].blink.mode = 3;
        record.states[1].blink.colour = Magenta;
        auto face = Face([&](QDataStream& s) { WriteStates(s, record); });
        QVERIFY(face);
        face->Refresh();
        TurnPhase();
        face->Refresh();
        QCOMPARE(Centre(*face), Red);   // state 0 is steady
        Put(0, FaceValueWord, 1);
        face->Refresh();
        const bool phase = g_PublicFnc.GetFlick();
        QCOMPARE(Centre(*face), phase ? Green : Magenta);
        TurnPhase();
        QVERIFY(face->Refresh());
        QCOMPARE(Centre(*face), phase ? Magenta : Green);
    }

    // What a blinking state shows in each phase of the flicker: its text
    // hidden, the whole face hidden, or its background in the blink colour;
    // a state blinking by its bit shows steadily while the bit is off.
    void aStateBlinksByItsModeAndItsBit_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("byBit");
        QTest::addColumn<bool>("bitOn");
        QTest::addColumn<QStringList>("phases");   // what the two phases show, sorted
        QTest::newRow("text blinks") << 1 << false << false << QStringList{"red", "red text"};
        QTest::newRow("whole face blinks") << 2 << false << false << QStringList{"nothing", "red text"};
        QTest::newRow("background takes the blink colour")
            << 3 << false << false << QStringList{"magenta text", "red text"};
        QTest::newRow("by its bit, the bit off") << 2 << true << false << QStringList{"red text", "red text"};
        QTest::newRow("by its bit, the bit on") << 2 << true << true << QStringList{"nothing", "red text"};
        QTest::newRow("text blinks by its bit, the bit off") << 1 << true << false << QStringList{"red text", "red text"};
    }

    void aStateBlinksByItsModeAndItsBit()
    {
        QFETCH(int, mode);
        QFETCH(bool, byBit);
        QFETCH(bool, bitOn);
        QFETCH(QStringList, phases);
        const Bit blinkBit{FaceValueWord + 5, 3};
        SetBit(blinkBit, bitOn);
        States record;
        record.value = {FaceValueWord, 0};
        record.states = StatesOf({Green, Red});
        record.states[1].look = WithText(Filled(Red));
        record.states[1].blink.mode = qint8(mode);
        record.states[1].blink.colour = Magenta;
        record.states[1].blink.byBit = byBit;
        record.states[1].blink.bit = blinkBit;
        Put(0, FaceValueWord, 1);
        auto face = Face([&](QDataStream& s) { WriteStates(s, record); });
        QVERIFY(face);
        const auto shown = [&] {
            const QImage image = Render(*face);
            // a background covers most of the face; the text is black
            QString what = Count(image, Red) > 2000 ? "red" : Count(image, Magenta) > 2000 ? "magenta" : "";
            if (Count(image, Black) > 50)
                what += what.isEmpty() ? "text" : " text";
            return what.isEmpty() ? QStringLiteral("nothing") : what;
        };
        face->Refresh();
        QStringList seen{shown()};
        TurnPhase();
        // a phase that changes nothing on the face asks for no repaint
        QCOMPARE(face->Refresh(), phases.first() != phases.last());
        seen << shown();
        seen.sort();
        QCOMPARE(seen, phases);
    }

    void scrollingStateStepsEveryTwentyTicks()
    {
        const States record = ScrollingRedState();
        auto face = Face([&](QDataStream& s) { WriteStates(s, record); });
        QVERIFY(face);
        QList<int> steps;
        for (int tick = 1; tick <= 100; ++tick) {
            if (face->Refresh())
                steps << tick;
        }
        // the first refresh shows the state the value chose
        QCOMPARE(steps, (QList<int>{1, 21, 41, 61, 81}));
        // moving in from the right: 20 pixels in, the text's left edge is at 80
        const QImage image = Render(*face);
        QVERIFY(Count(image.copy(0, 0, 75, 60), Black) == 0);
        QVERIFY(Count(image.copy(75, 0, 25, 60), Black) > 0);
    }

    // Refreshed only at the refresh it names as its next step, with the
    // refreshes between counted as skipped, a scrolling state steps at the
    // same refreshes as refreshed at every one.
    void aScrollingStateNamesItsNextStep()
    {
        const States record = ScrollingRedState();
        const auto write = [&](QDataStream& s) { WriteStates(s, record); };
        auto every = Face(write);
        auto sparse = Face(write);
        QVERIFY(every && sparse && sparse->MovesWithTicks());
        QList<int> refreshes;
        const QList<int> everySteps = Moves(*every, 200, false);
        const QList<int> sparseSteps = Moves(*sparse, 200, true, &refreshes);
        QCOMPARE(everySteps, (QList<int>{1, 21, 41, 61, 81, 101, 121, 141, 161, 181}));
        QCOMPARE(sparseSteps, everySteps);
        QCOMPARE(refreshes, everySteps);
        QVERIFY(Render(*sparse) == Render(*every));
    }

    void aFaceWithoutStatesDrawsNothing()
    {
        States record;
        record.value = {FaceValueWord, 0};
        auto face = Face([&](QDataStream& s) { WriteStates(s, record); });
        QVERIFY(face);
        Put(0, FaceValueWord, 1);
        QVERIFY(!face->Refresh());
        QVERIFY(Blank(Render(*face)));
    }

    void timedStatesFollowThePeriod_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("ticksPerState");
        QTest::newRow("period 0: every tick") << 0 << 1;
        QTest::newRow("period 1: every 21st tick") << 1 << 21;
        QTest::newRow("period 2: every 41st tick") << 2 << 41;
    }

    void timedStatesFollowThePeriod()
    {
        QFETCH(int, period);
        QFETCH(int, ticksPerState);
        auto face = Face([&](QDataStream& s) { WriteTimeStates(s, 1, qint16(period), Fills({Red, Green, Blue})); });
        QVERIFY(face);
        QCOMPARE(Centre(*face), Red);
        const QList<QColor> order{Green, Blue, Red};
        for (const QColor& next : order) {
            for (int tick = 1; tick < ticksPerState; ++tick)
                QVERIFY(!face->Refresh());
            QVERIFY(face->Refresh());
            QCOMPARE(Centre(*face), next);
        }
        // refreshed only at the state it names as next, it keeps the pace
        auto every = Face([&](QDataStream& s) { WriteTimeStates(s, 1, qint16(period), Fills({Red, Green, Blue})); });
        auto sparse = Face([&](QDataStream& s) { WriteTimeStates(s, 1, qint16(period), Fills({Red, Green, Blue})); });
        QList<int> refreshes;
        const QList<int> moves = Moves(*every, 200, false);
        QCOMPARE(Moves(*sparse, 200, true, &refreshes), moves);
        // its first refresh, then only its moves
        QVERIFY(refreshes.size() <= moves.size() + 1);
        QCOMPARE(refreshes.mid(refreshes.size() - moves.size()), moves);
        QCOMPARE(moves.size(), 200 / ticksPerState);
    }

    void ownerStateChoosesTheLook()
    {
        auto face = Face([&](QDataStream& s) { WriteFollowStates(s, 1, Fills({Red, Green, Blue})); });
        QVERIFY(face);
        // an owner without a state sees nothing of it
        QVERIFY(!face->Refresh());
        QVERIFY(Blank(Render(*face)));
        const auto drawn = [&](unsigned short state) {
            return Render([&](QPainter& p, const QRectF& r) { face->Draw(&p, r, state); }).pixelColor(50, 30);
        };
        QCOMPARE(drawn(1), Green);
        QCOMPARE(drawn(7), Blue);   // beyond the looks: the last
        QVERIFY(!face->Refresh(7));
        auto none = Face([&](QDataStream& s) { WriteFollowStates(s, 1, {}); });
        QVERIFY(none);
        QVERIFY(Blank(Render([&](QPainter& p, const QRectF& r) { none->Draw(&p, r, 0); })));
    }

    void stepCellsHighlightTheCurrentState_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("states");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("highlighted");   // cell position, -1 none
        QTest::newRow("row, state 1") << 0x00 << 0 << 3 << 1u << 1;
        QTest::newRow("row reversed, state 0 last") << 0x01 << 0 << 3 << 0u << 2;
        QTest::newRow("column, state 2") << 0x10 << 0 << 3 << 2u << 2;
        QTest::newRow("value beyond the states: none") << 0x00 << 0 << 3 << 3u << -1;
        QTest::newRow("set bit 2") << 0x00 << 1 << 3 << 4u << 2;
        // the whole value is compared: the states beyond the first eight show too
        QTest::newRow("set bit 8") << 0x00 << 1 << 9 << 256u << 8;
        QTest::newRow("set bit 15 of 16 states") << 0x00 << 1 << 16 << 32768u << 15;
        QTest::newRow("set bit beyond the states: none") << 0x00 << 1 << 9 << 512u << -1;
        QTest::newRow("two set bits: none") << 0x00 << 1 << 9 << 3u << -1;
    }

    void stepCellsHighlightTheCurrentState()
    {
        QFETCH(int, layout);
        QFETCH(int, mode);
        QFETCH(int, states);
        QFETCH(quint32, value);
        QFETCH(int, highlighted);
        Steps steps;
        steps.value = {FaceValueWord, 0};
        steps.mode = qint8(mode);
        steps.layout = qint8(layout);
        steps.highlight = QBrush(Magenta);
        QList<QColor> colours;
        for (int i = 0; i < states; ++i)
            colours << QColor(0, 15 * i, 200);
        steps.looks = Fills(colours);
        auto face = Face([&](QDataStream& s) { WriteSteps(s, steps); });
        QVERIFY(face);
        Put(0, FaceValueWord, value);
        face->Refresh();
        const QSize size(states * 30, states * 30);
        const QImage image = Render(*face, size);
        const bool column = layout & 0x10;
        for (int k = 0; k < states; ++k) {
            const int middle = k * 30 + 15;
            const QColor at = column ? image.pixelColor(15, middle) : image.pixelColor(middle, 15);
            const int state = (layout & 0x0F) ? states - 1 - k : k;
            QCOMPARE(at, k == highlighted ? Magenta : colours.at(state));
        }
    }

    void stepFaceMatchesEqualCustomValuesByItsHint()
    {
        Steps steps;
        steps.value = {FaceValueWord, 0};
        steps.mode = 2;
        steps.looks = Fills({Red, Green, Blue});
        steps.custom = {5, 5, 7};
        auto face = Face([&](QDataStream& s) { WriteSteps(s, steps); });
        QVERIFY(face);
        QCOMPARE(StateOf(*face), int(LampFnc_StepStates<unsigned short>::NoState));
        face->SetState(1);   // the owner's hint
        Put(0, FaceValueWord, 5);
        QVERIFY(face->Refresh());
        QCOMPARE(StateOf(*face), 1);
        Put(0, FaceValueWord, 7);
        face->Refresh();
        QCOMPARE(StateOf(*face), 2);
        Put(0, FaceValueWord, 5);
        face->Refresh();
        QCOMPARE(StateOf(*face), 0);   // the hint no longer matches: the first equal value
        // the owner moves its hint off the cell shown, whose value alone
        // still matches: that cell stays highlighted
        steps.custom = {5, 7, 9};
        auto single = Face([&](QDataStream& s) { WriteSteps(s, steps); });
        QVERIFY(single);
        Put(0, FaceValueWord, 5);
        single->Refresh();
        QCOMPARE(StateOf(*single), 0);
        single->SetState(2);
        QVERIFY(!single->Refresh());
        QCOMPARE(StateOf(*single), 0);
    }

    // The highlight follows the value from one refresh to the next: a value
    // that chooses no cell (no bit or two bits set, a custom value no cell
    // has) takes the highlight off the cell an earlier value chose.
    void stepFaceHighlightsOnlyWhatTheValueChooses_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<quint32>>("custom");
        QTest::addColumn<QList<quint32>>("values");
        QTest::addColumn<QList<int>>("highlighted");   // -1 none
        using V = QList<quint32>;
        using S = QList<int>;
        QTest::newRow("index") << 0 << V{} << V{1, 3, 2} << S{1, -1, 2};
        QTest::newRow("set bit, then none") << 1 << V{} << V{2, 0, 4} << S{1, -1, 2};
        QTest::newRow("set bit, then two") << 1 << V{} << V{4, 6, 1} << S{2, -1, 0};
        QTest::newRow("set bit beyond the cells") << 1 << V{} << V{1, 8, 2} << S{0, -1, 1};
        QTest::newRow("custom, then no match") << 2 << V{10, 20, 30} << V{20, 25, 30} << S{1, -1, 2};
        QTest::newRow("custom, equal values") << 2 << V{5, 5, 7} << V{5, 9, 5} << S{0, -1, 0};
    }

    void stepFaceHighlightsOnlyWhatTheValueChooses()
    {
        QFETCH(int, mode);
        QFETCH(QList<quint32>, custom);
        QFETCH(QList<quint32>, values);
        QFETCH(QList<int>, highlighted);
        Steps steps;
        steps.value = {FaceValueWord, 0};
        steps.mode = qint8(mode);
        steps.highlight = QBrush(Magenta);
        steps.custom = custom;
        const QList<QColor> colours{Red, Green, Blue};
        steps.looks = Fills(colours);
        auto face = Face([&](QDataStream& s) { WriteSteps(s, steps); });
        QVERIFY(face);
        for (int i = 0; i < values.size(); ++i) {
            Put(0, FaceValueWord, values.at(i));
            // every value here moves the highlight: each refresh repaints
            QVERIFY(face->Refresh());
            const int state = StateOf(*face);
            QCOMPARE(state == int(LampFnc_StepStates<unsigned short>::NoState) ? -1 : state, highlighted.at(i));
            const QImage image = Render(*face, QSize(90, 30));
            for (int k = 0; k < 3; ++k)
                QCOMPARE(image.pixelColor(k * 30 + 15, 15), k == highlighted.at(i) ? Magenta : colours.at(k));
        }
    }

    // A step face keeps one picture of what its cells show, copied to the
    // faces that show the same: a face that differs in any of it (the state
    // highlighted, the highlight's fill or text colour, the layout, the
    // spaces between the cells, a cell's text, the language, the current
    // cell blinked out, the size) is never shown another's picture.
    void aStepFaceKeepsOnePictureOfWhatItShows_data()
    {
        QTest::addColumn<QString>("change");
        for (const char* change : {"state", "highlight", "highlight text", "layout", "gap", "cell text", "language",
                                   "blinked out", "size"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }

    void aStepFaceKeepsOnePictureOfWhatItShows()
    {
        QFETCH(QString, change);
        UseLanguages(2);
        SetPanelLanguage(0);
        Steps steps;
        steps.value = {FaceValueWord, 0};
        steps.highlight = QBrush(Magenta);
        steps.highlightText = QColor(255, 255, 0);
        steps.gap = 10;
        int i = 0;
        for (const QColor& colour : {Red, Green, Blue}) {
            // texts of this test alone: no other test kept their pictures
            Look look = WithText(Filled(colour), QStringLiteral("Sk%1").arg(i));
            look.fonts.first().setPixelSize(14);
            look.fonts << look.fonts.first();
            look.texts << QStringLiteral("Sl%1").arg(i++);
            look.textMode = 0x10;   // follows the display language
            steps.looks << look;
        }
        Steps other = steps;
        quint32 value = 1, otherValue = 1;
        QSize size(150, 40), otherSize = size;
        bool blinks = false;
        if (change == QLatin1String("state"))
            otherValue = 2;
        else if (change == QLatin1String("highlight"))
            other.highlight = QBrush(QColor(0, 255, 255));
        else if (change == QLatin1String("highlight text"))
            other.highlightText = QColor(0, 0, 128);
        else if (change == QLatin1String("layout"))
            other.layout = 0x01;
        else if (change == QLatin1String("gap"))
            other.gap = 20;
        else if (change == QLatin1String("cell text"))
            other.looks[0].texts[0] = QStringLiteral("Sm0");
        else if (change == QLatin1String("size"))
            otherSize = QSize(151, 40);
        else if (change == QLatin1String("blinked out"))
            blinks = true;
        if (blinks) {
            steps.blinkMode = 2;
            other.blinkMode = 2;
        }
        const auto make = [](const Steps& record) { return Face([&](QDataStream& s) { WriteSteps(s, record); }); };
        auto first = make(steps);
        auto again = make(steps);
        auto second = make(other);
        QVERIFY(first && again && second);
        const auto refresh = [](BaseLampFnc& face, quint32 shown) {
            Put(0, FaceValueWord, shown);
            face.Refresh();
            face.Refresh();
        };
        refresh(*first, value);
        refresh(*again, value);
        if (blinks)
            TurnPhase();
        else if (change == QLatin1String("language"))
            SetPanelLanguage(1);
        refresh(*second, otherValue);
        // stripes under the face: what the cells leave shows through
        const auto paint = [](BaseLampFnc& face, QSize at, bool picture) {
            QImage image(200, 80, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            for (int x = 0; x < image.width(); x += 7)
                painter.fillRect(x, 0, 3, image.height(), QColor(40, 90, 200));
            painter.translate(11, 17);
            const QRectF rect(QPointF(0, 0), at);
            if (picture)
                FacePicture::Draw(&painter, rect, face);
            else
                face.Draw(&painter, rect);
            return image;
        };
        const QImage shown = paint(*first, size, false);
        const QImage otherShown = paint(*second, otherSize, false);
        QVERIFY(shown != otherShown);
        const int copied = FacePicture::Copied();
        QCOMPARE(paint(*first, size, true), shown);
        QCOMPARE(paint(*again, size, true), shown);
        QCOMPARE(paint(*first, size, true), shown);
        QVERIFY(FacePicture::Copied() > copied);
        QCOMPARE(paint(*second, otherSize, true), otherShown);
        QCOMPARE(paint(*second, otherSize, true), otherShown);
        if (blinks)
            TurnPhase();
        SetPanelLanguage(0);
    }

    // What the step face shows in each phase of the flicker: the current
    // cell left out, or the whole face; blinking by its bit, steadily while
    // the bit is off. The editor's stepping button (its current cell by LW6
    // bit 2, as its dialog set it; on LW100, 8 choosing state 3) does so too.
    void aStepFaceBlinksByItsModeAndItsBit_data()
    {
        QTest::addColumn<QString>("file");   // none: a face of two cells
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("byBit");
        QTest::addColumn<bool>("bitOn");
        QTest::addColumn<QStringList>("phases");   // what the two phases show, sorted
        const QStringList steady{"current other", "current other"};
        QTest::newRow("the current cell") << QString() << 2 << false << false << QStringList{"current other", "other"};
        QTest::newRow("the whole face") << QString() << 1 << false << false << QStringList{"current other", "nothing"};
        QTest::newRow("the whole face by its bit, the bit off") << QString() << 1 << true << false << steady;
        QTest::newRow("the whole face by its bit, the bit on")
            << QString() << 1 << true << true << QStringList{"current other", "nothing"};
        const QString editors = QStringLiteral("stepbuttons/stepbutton_V109.bin");
        QTest::newRow("the editor's, its bit off") << editors << 0 << false << false << steady;
        QTest::newRow("the editor's, its bit on") << editors << 0 << false << true << QStringList{"current other", "other"};
    }

    void aStepFaceBlinksByItsModeAndItsBit()
    {
        QFETCH(QString, file);
        QFETCH(int, mode);
        QFETCH(bool, byBit);
        QFETCH(bool, bitOn);
        QFETCH(QStringList, phases);
        QWidget page;
        std::unique_ptr<BaseLampFnc> own;
        BaseLampFnc* face = nullptr;
        // the current cell's highlight and a colour of another cell
        QColor current = Magenta, other = Green;
        if (file.isEmpty()) {
            const Bit blinkBit{FaceValueWord + 5, 3};
            SetBit(blinkBit, bitOn);
            Steps steps;
            steps.value = {FaceValueWord, 0};
            steps.blinkMode = qint8(mode);
            steps.byBit = byBit;
            steps.bit = blinkBit;
            steps.highlight = QBrush(Magenta);
            steps.looks = Fills({Red, Green});
            Put(0, FaceValueWord, 0);
            own = Face([&](QDataStream& s) { WriteSteps(s, steps); });
            face = own.get();
        } else {
            DataWrite<unsigned short>(100, 0, 0, 8);
            DataWrite<unsigned short>(6, 0, 0, bitOn ? 0x04 : 0);
            face = ReadEditorFace(file, page);
            current = QColor(250, 250, 0);
            other = QColor(2, 30, 30);
        }
        QVERIFY(face);
        const auto shown = [&] {
            const QImage image = Render(*face);
            QStringList what;
            if (Count(image, current) > 100)
                what << "current";
            if (Count(image, other) > 100)
                what << "other";
            return what.isEmpty() ? QStringLiteral("nothing") : what.join(' ');
        };
        face->Refresh();
        QStringList seen{shown()};
        TurnPhase();
        face->Refresh();
        seen << shown();
        seen.sort();
        QCOMPARE(seen, phases);
    }

    void stepFaceBlinksItsCurrentCell()
    {
        Steps steps;
        steps.value = {FaceValueWord, 0};
        steps.blinkMode = 2;
        steps.highlight = QBrush(Magenta);
        steps.looks = Fills({Red, Green});
        auto face = Face([&](QDataStream& s) { WriteSteps(s, steps); });
        QVERIFY(face);
        face->Refresh();
        if (g_PublicFnc.GetFlick()) {
            TurnPhase();
            QVERIFY(face->Refresh());
        }
        QImage image = Render(*face);
        QCOMPARE(image.pixelColor(25, 30), White);   // the current cell is out
        QCOMPARE(image.pixelColor(75, 30), Green);
        TurnPhase();
        QVERIFY(face->Refresh());
        image = Render(*face);
        QCOMPARE(image.pixelColor(25, 30), Magenta);
        QCOMPARE(image.pixelColor(75, 30), Green);
    }
};

QTEST_MAIN(TestValueFaces)
#include "tst_valuefaces.moc"
