// The first project of a user, end to end: the editor's own code makes and
// builds it and prepares the emulator's folder (qn_demoruntime, run as a
// program), and the panel runs on that folder in this process as the
// emulator's command line sets it up, against a real Modbus device over
// TCP on loopback or over RTU on a pseudo-terminal pair. Touches on the real
// widgets press the bit button (the coil changes on the device), open the
// word button's keypad and enter 1234 (the holding register takes it) and
// press the frame button (frame 1 comes up); the bit button's face and the
// bit lamp follow the coil, and the number display and the three-state lamp
// follow holding register 100, which the number input's keypad writes;
// the text label blinks while the device holds coil 0 set and stands still
// once it is cleared, and with the panel's clock at 2026-03-01 12:34:56 (a
// Sunday) the time, date and weekday displays show it; the multi-state
// picture and the message display show the state of holding register 100,
// the GIF picture plays while the device holds coil 0 set and stops once it
// is cleared, and the scrolling text moves on the refresh tick; the slider
// moves to the 500 the device holds in holding register 100 without
// writing it back, and a drag writes the value it is let go at; the
// stepping button steps register 101 through 1, 2 and 0, a press each, and
// a cell of the radio button writes its value to register 102, their faces
// showing what the device holds; the rectangle is shown and the flow block
// runs only while the device holds coil 3 set. A device that answers late
// sees no lamp state, step, bar, drop-down entry or dynamic rectangle shown
// before its first answer, and then what it sent; a touch on the bit
// button, the stepping button or frame 2's multi-state button (an outline
// shows where it is) writes nothing before that answer, and what follows
// from the value the device sent after it.
// The buttons of every kind act on the device as their dialogs chose,
// also when it refuses a write or the line is out.
#include "EndToEndFixture.h"
#include "ASCIIKey.h"
#include "BakWidget.h"
#include "Button.h"
#include "Dialog.h"
#include "Lamp.h"
#include "faces/LampFnc_Bit.h"
#include "faces/Lamp_ASCIIShow.h"
#include "faces/LampFnc_FlowBlock.h"
#include "faces/LampFnc_Histogram.h"
#include "faces/LampFnc_Pie.h"
#include "faces/LampFnc_PointerMeter.h"
#include "faces/LampFnc_StatesShow.h"
#include "faces/LampFnc_StepStates.h"
#include "faces/Lamp_DateTime.h"
#include "faces/Lamp_NumberShow.h"
#include "faces/Lamp_TrotAlarm.h"
#include "faces/Lamp_WeekShow.h"
#include "pictures/SpcGif.h"
#include "EmulatorArgs.h"
#include "Frame.h"
#include "ImageWrites.h"
#include "ModbusPeer.h"
#include "MyTitleBar.h"
#include "NumberKey.h"
#include "PKeyButton.h"
#include "PyKeyBoard.h"
#include "SetDateTime.h"
#include "PtyPair.h"
#include "PublicFnc.h"
#include "SpcData.h"
#include "SysWarning.h"
#include "UserRight.h"
#include "Utility.h"
#include "WinControl.h"
#include "controls/SpcComboBox.h"
#include "controls/CustomSlider.h"
#include "controls/SpcSlider.h"
#include "shapes/SpcStaticShape.h"
#include "shapes/SpcDynamic.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QtMath>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// A press at `from` of the widget, a move to `to` and the release there,
// given to its window as the panel's touch screen gives them.
void Drag(QWidget* widget, QPoint from, QPoint to)
{
    QWindow* window = widget->window()->windowHandle();
    const QPoint origin = widget->mapTo(widget->window(), QPoint(0, 0));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, origin + from);
    QTest::qWait(EndToEndFixture::HoldMs);
    QTest::mouseMove(window, origin + (from + to) / 2);
    QTest::mouseMove(window, origin + to);
    QTest::qWait(EndToEndFixture::HoldMs);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, origin + to);
    QTest::qWait(EndToEndFixture::HoldMs);
}

// Whether every face shows a state its device's answer chose, within ten
// seconds. A register that comes in a read of its own is delivered only
// once that read was answered, not once another one was: until then its
// face shows no state and a press on its button has no value to start
// from, so a case that stops the device or presses it waits here first.
bool StatesShown(std::initializer_list<const BaseLampFnc*> faces)
{
    return QTest::qWaitFor(
        [&faces] {
            return std::all_of(faces.begin(), faces.end(),
                               [](const BaseLampFnc* face) { return face && !face->ShowsNoState(); });
        },
        10000);
}

// Whether the flow block's pattern steps within `ms`.
bool PhaseMoves(const LampFnc_FlowBlock& face, int ms)
{
    const quint8 phase = face.Phase();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QTest::qWait(20);
        if (face.Phase() != phase)
            return true;
    }
    return false;
}

// The meter's red needle points in the direction of `degrees`.
bool NeedleAt(QWidget* meter, double degrees)
{
    // near the hub, where the needle is widest
    const QColor c = EndToEndFixture::Towards(meter, degrees, 0.22 * qMin(meter->width(), meter->height()) / 2);
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

// A face's background below its centred text.
QColor Background(QWidget* widget)
{
    return widget->grab().toImage().pixelColor(widget->width() / 6, widget->height() * 5 / 6);
}

// The pixels of image that pass.
int Count(const QImage& image, const std::function<bool(QRgb)>& passes)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x)
            count += passes(argb.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

} // namespace

class TestEndToEndTouch : public QObject, public EndToEndFixture
{
    Q_OBJECT

    // The text of the keypad's label of that name.
    static QString KeypadLabel(NumberKey* keypad, const char* name)
    {
        auto* shown = keypad->findChild<QLabel*>(QLatin1String(name));
        return shown ? shown->text() : QStringLiteral("<no label>");
    }

    // Touches `object` and gives the keypad it opens on `page` once shown;
    // null where none came within 10 s.
    static QPointer<NumberKey> OpenKeypad(QWidget* object, QWidget* page)
    {
        Touch(object);
        if (!QTest::qWaitFor([page] { return page->findChild<NumberKey*>() != nullptr; }, 10000))
            return nullptr;
        QPointer<NumberKey> keypad = page->findChild<NumberKey*>();
        return QTest::qWaitForWindowExposed(keypad) ? keypad : nullptr;
    }

    // The limits the keypad shows, "Min:... Max:...".
    static QString KeypadLimits(NumberKey* keypad)
    {
        return KeypadLabel(keypad, "Minimum") + ' ' + KeypadLabel(keypad, "Maximum");
    }

    // Touches the keypad's keys in turn; each must be there and enabled.
    static void TapKeys(NumberKey* keypad, const QStringList& keys)
    {
        for (const QString& key : keys) {
            auto* button = keypad->findChild<QAbstractButton*>(QStringLiteral("pushButton") + key);
            QVERIFY2(button && button->isEnabled(), qPrintable(key));
            Touch(button);
        }
    }

    // The text a number face of any value type shows; "" for another face.
    static QString NumberFaceText(const Button* object)
    {
        const BaseLampFnc* face = object->Face();
        if (const auto* u16 = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(face))
            return u16->Shown().text;
        if (const auto* s16 = dynamic_cast<const Lamp_NumberShow<short>*>(face))
            return s16->Shown().text;
        if (const auto* u32 = dynamic_cast<const Lamp_NumberShow<unsigned int>*>(face))
            return u32->Shown().text;
        if (const auto* s32 = dynamic_cast<const Lamp_NumberShow<int>*>(face))
            return s32->Shown().text;
        if (const auto* real = dynamic_cast<const Lamp_NumberShow<float>*>(face))
            return real->Shown().text;
        return QString();
    }

    // The top-left corner of frame 25's object `cell` (five to a row).
    static QPoint EntryAt(int cell) { return QPoint(20 + 155 * (cell % 5), 20 + 75 * (cell / 5)); }

    // Word button i of frame 7 (the fifth of the list: there are no frames
    // 4 to 6); for the first four, once the display of its register shows
    // `delivered`, what the device sent (a step acts on that).
    static void WordButtonOnDelivery(BakWidget& host, int i, int delivered, Button*& found)
    {
        found = nullptr;
        Button* button = OnFrame<Button>(host, 4, QPoint(50 + 160 * (i % 4), 300 + 80 * (i / 4)));
        QVERIFY(button && button->HasFunction());
        if (i < 4) {
            Lamp* shown = ObjectAt<Lamp>(host.CurrentFrame(), QPoint(50 + 160 * i, 100));
            QVERIFY(shown);
            const auto number = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(shown->Face());
            QVERIFY(number);
            QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text.trimmed(), QString::number(delivered), 10000);
        }
        found = button;
    }

private Q_SLOTS:
    void initTestCase() { SetUpProgram(); }
    void cleanupTestCase() { TearDownProgram(); }

    void theFirstProjectRunsAsAUserTriesIt_data()
    {
        QTest::addColumn<bool>("rtu");
        QTest::newRow("Modbus TCP on loopback") << false;
        QTest::newRow("Modbus RTU on a pty pair") << true;
    }

    void theFirstProjectRunsAsAUserTriesIt()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QFETCH(bool, rtu);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());

        // the device
        ModbusPeer device;
        PtyPair line;
        QProcessEnvironment env;
        if (rtu) {
            QVERIFY2(line.Start(), "socat made no pseudo-terminal pair");
            QVERIFY2(device.StartRtu(QStringLiteral("rtu-server"), line.Second(), 115200, 1),
                     qPrintable(device.Log()));
            env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), line.First());
        } else {
            QVERIFY2(StartDevice(device), qPrintable(device.Log()));
        }
        QVERIFY(device.Set(QStringLiteral("co"), 0, {0}));
        QVERIFY(device.Set(QStringLiteral("co"), 3, {0}));
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {0}));

        // the project, built and unpacked as the Emulate command does
        EmulatorArgs emulator;
        MakeEmulated(folder.path(), rtu ? QStringLiteral("rtu") : QString::number(device.Port()), {}, emulator);
        if (!emulator.emulated)
            return;
        QCOMPARE(emulator.panelSize, QSize(800, 480));

        // the panel, on the folder as its working folder
        std::unique_ptr<BakWidget> host;
        StartPanel(emulator, folder.path(), host, env);
        if (!host)
            return;
        QCOMPARE(g_WinControl.GetFrame(), 0);
        QPointer<Frame> start = host->CurrentFrame();
        QVERIFY(start);
        QCOMPARE(start->findChildren<Button*>().size(), 8);
        QCOMPARE(start->findChildren<Lamp*>().size(), 14);
        QCOMPARE(start->findChildren<SpcGif*>().size(), 1);
        Button* bit = ObjectAt(start, BitButtonAt);
        Button* word = ObjectAt(start, WordButtonAt);
        Button* frame = ObjectAt(start, FrameButtonAt);
        Button* input = ObjectAt(start, NumberEntryAt);
        QVERIFY(bit && word && frame && input);
        for (Button* button : {bit, word, frame, input})
            QVERIFY(button->RecordRead() && button->HasFace() && button->HasFunction());
        Lamp* shown = ObjectAt<Lamp>(start, NumberDisplayAt);
        Lamp* lamp = ObjectAt<Lamp>(start, CoilLampAt);
        Lamp* states = ObjectAt<Lamp>(start, RegisterLampAt);
        Lamp* label = ObjectAt<Lamp>(start, TextLabelAt);
        Lamp* time = ObjectAt<Lamp>(start, TimeAt);
        Lamp* date = ObjectAt<Lamp>(start, DateAt);
        Lamp* weekday = ObjectAt<Lamp>(start, WeekdayAt);
        Lamp* pictures = ObjectAt<Lamp>(start, PicturesAt);
        Lamp* message = ObjectAt<Lamp>(start, MessageAt);
        Lamp* roll = ObjectAt<Lamp>(start, RollTextAt);
        Lamp* meter = ObjectAt<Lamp>(start, MeterAt);
        Lamp* pie = ObjectAt<Lamp>(start, PieAt);
        SpcGif* gif = ObjectAt<SpcGif>(start, GifAt);
        QVERIFY(shown && lamp && states && label && time && date && weekday && pictures && message && roll && gif
                && meter && pie);
        for (Lamp* display : {shown, lamp, states, label, time, date, weekday, pictures, message, roll, meter, pie})
            QVERIFY(display->RecordRead() && display->HasFace());
        const auto number = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(shown->Face());
        const auto state = dynamic_cast<const LampFnc_StatesShow<unsigned short>*>(states->Face());
        const auto picture = dynamic_cast<const LampFnc_StatesShow<unsigned short>*>(pictures->Face());
        const auto text = dynamic_cast<const LampFnc_StatesShow<unsigned short>*>(message->Face());
        const auto marquee = dynamic_cast<const Lamp_TrotAlarm*>(roll->Face());
        const auto needle = dynamic_cast<const LampFnc_PointerMeter<unsigned short>*>(meter->Face());
        const auto slices = dynamic_cast<const LampFnc_Pie<unsigned short>*>(pie->Face());
        QVERIFY(number && state && picture && text && marquee && needle && slices);
        QCOMPARE(gif->FrameCount(), 3);

        // the scrolling text moves on the refresh tick
        const quint16 offset = marquee->Offset();
        QTRY_VERIFY_WITH_TIMEOUT(marquee->Offset() != offset, 5000);

        // the panel's clock in the displays' formats, and Sunday's text
        const auto timeFace = dynamic_cast<const Lamp_DateTime*>(time->Face());
        const auto dateFace = dynamic_cast<const Lamp_DateTime*>(date->Face());
        const auto weekFace = dynamic_cast<const Lamp_WeekShow*>(weekday->Face());
        QVERIFY(timeFace && dateFace && weekFace);
        QTRY_COMPARE_WITH_TIMEOUT(timeFace->Text(), QString("12:34:56"), 5000);
        QCOMPARE(dateFace->Text(), QString("2026/03/01"));
        QCOMPARE(weekFace->Day(), 6);
        QCOMPARE(weekFace->Text(), QString("Sunday"));
        // coil 0 is clear: the label stands still
        QVERIFY(!Blinks(label, 2500));
        const QImage labelSteady = label->grab().toImage();

        // the bit button toggles coil 0; its face and the bit lamp show the
        // coil's state
        QTRY_VERIFY_WITH_TIMEOUT(device.Requests() > 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("0"), 10000);
        QVERIFY(StatesShown({bit->Face(), lamp->Face()}));
        const QImage off = bit->grab().toImage();
        const QImage lampOff = lamp->grab().toImage();
        Touch(bit);
        QTRY_COMPARE_WITH_TIMEOUT(Coil0(device), quint16(1), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(bit->grab().toImage() != off, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(lamp->grab().toImage() != lampOff, 5000);
        const QImage on = bit->grab().toImage();
        const QImage lampOn = lamp->grab().toImage();
        Touch(bit);
        QTRY_COMPARE_WITH_TIMEOUT(Coil0(device), quint16(0), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(bit->grab().toImage(), off, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(lamp->grab().toImage(), lampOff, 5000);

        // the device sets and clears the coil: the faces follow the poll,
        // and the label blinks while the coil is set
        // the GIF picture stands still while the coil is clear
        const int frame0 = gif->FrameIndex();
        QTest::qWait(600);
        QCOMPARE(gif->FrameIndex(), frame0);
        QVERIFY(device.Set(QStringLiteral("co"), 0, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(bit->grab().toImage(), on, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(lamp->grab().toImage(), lampOn, 5000);
        QVERIFY(Blinks(label, 5000));
        // ... and plays while it is set
        QVERIFY(Blinks(gif, 2000));
        QVERIFY(device.Set(QStringLiteral("co"), 0, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(bit->grab().toImage(), off, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(lamp->grab().toImage(), lampOff, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(label->grab().toImage(), labelSteady, 5000);
        QVERIFY(!Blinks(label, 2500));
        QVERIFY(!Blinks(gif, 1000));

        // the rectangle is shown only while the device holds coil 3 set
        SpcStaticShape* rectangle = ObjectAt<SpcStaticShape>(start, RectangleAt);
        QVERIFY(rectangle);
        QVERIFY(rectangle->isHidden());
        QVERIFY(device.Set(QStringLiteral("co"), 3, {1}));
        QTRY_VERIFY_WITH_TIMEOUT(!rectangle->isHidden(), 10000);
        QCOMPARE(rectangle->grab().toImage().pixelColor(25, 15), QColor(Qt::green));
        QVERIFY(device.Set(QStringLiteral("co"), 3, {0}));
        QTRY_VERIFY_WITH_TIMEOUT(rectangle->isHidden(), 10000);

        // the flow block runs only while the device holds coil 3 set
        Lamp* flowLamp = ObjectAt<Lamp>(start, FlowBlockAt);
        QVERIFY(flowLamp);
        auto* flow = dynamic_cast<LampFnc_FlowBlock*>(flowLamp->Face());
        QVERIFY(flow);
        QVERIFY(!PhaseMoves(*flow, 600));
        QVERIFY(device.Set(QStringLiteral("co"), 3, {1}));
        QVERIFY(PhaseMoves(*flow, 10000));
        QVERIFY(PhaseMoves(*flow, 2000));
        QVERIFY(device.Set(QStringLiteral("co"), 3, {0}));
        QTRY_VERIFY_WITH_TIMEOUT(!PhaseMoves(*flow, 600), 10000);

        // the displays of holding register 100 follow the device: state 2 of
        // three, then a value no state has, which shows none of them
        QCOMPARE(state->CurrentState(), 0);
        QCOMPARE(picture->CurrentState(), 0);
        QCOMPARE(text->CurrentState(), 0);
        const QImage pictureZero = pictures->grab().toImage();
        const QImage messageZero = message->grab().toImage();
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {2}));
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("2"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(state->CurrentState(), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(picture->CurrentState(), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(text->CurrentState(), 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(pictures->grab().toImage() != pictureZero, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(Background(message), QColor(Qt::blue), 5000);
        QVERIFY(message->grab().toImage() != messageZero);
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {7}));
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("7"), 10000);
        constexpr int NoState = LampFnc_StatesShow<unsigned short>::NoState;
        QTRY_COMPARE_WITH_TIMEOUT(state->CurrentState(), NoState, 5000);
        QCOMPARE(picture->CurrentState(), NoState);
        QCOMPARE(text->CurrentState(), NoState);
        QTRY_VERIFY_WITH_TIMEOUT(Background(message) != QColor(Qt::blue), 5000);

        // the meter points at what the register holds: the range's start,
        // its middle and its end (the dial's three quarters from half past
        // seven to half past four); a value beyond the range's end, and the
        // register's largest, stop at the end (a value within the range
        // between them shows that each was polled)
        const QImage meterBefore = meter->grab().toImage();
        for (quint16 value : {quint16(0), quint16(5), quint16(10), quint16(3), quint16(40), quint16(5), quint16(65535)}) {
            QVERIFY(device.Set(QStringLiteral("hr"), 100, {value}));
            const double fraction = qMin(value, quint16(10)) / 10.0;
            QTRY_COMPARE_WITH_TIMEOUT(needle->Fraction(), fraction, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(NeedleAt(meter, 225 - 270 * fraction), 5000);
        }
        QVERIFY(meter->grab().toImage() != meterBefore);
        // the pie's slices have the shares the four registers hold
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {1, 1, 2, 4}));
        QTRY_COMPARE_WITH_TIMEOUT(slices->Angles(), (QList<double>{45, 45, 90, 180}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(SliceColour(pie, 135), QColor(255, 0, 0), 5000);
        QCOMPARE(SliceColour(pie, 270), QColor(128, 0, 0));
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {7, 0, 0, 0}));
        QTRY_COMPARE_WITH_TIMEOUT(slices->Angles(), (QList<double>{360, 0, 0, 0}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(SliceColour(pie, 202.5), QColor(160, 160, 164), 5000);
        QCOMPARE(needle->Fraction(), 0.7);
        // the bar graph fills seven tenths of its track, from the bottom
        Lamp* bar = ObjectAt<Lamp>(start, BarAt);
        QVERIFY(bar && bar->RecordRead() && bar->HasFace());
        const auto fill = dynamic_cast<const LampFnc_Histogram<unsigned short>*>(bar->Face());
        QVERIFY(fill);
        QTRY_COMPARE_WITH_TIMEOUT(fill->Ratio(), 0.7f, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(bar->grab().toImage().pixelColor(65, 50), QColor(Qt::green), 5000);
        QCOMPARE(bar->grab().toImage().pixelColor(65, 10), QColor(192, 192, 192));

        // the number input's keypad writes the register; the displays follow
        EnterOnKeypad(input, start, {"1", "Enter"});
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(Register100(device), quint16(1), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("1"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(state->CurrentState(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(picture->CurrentState(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(Background(message), QColor(Qt::green), 5000);

        // the word button's keypad writes holding register 100
        EnterOnKeypad(word, start, {"1", "2", "3", "4", "Enter"});
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(device.Get(QStringLiteral("hr"), 100, 1), QList<quint16>{1234}, 10000);
        QCOMPARE(Coil0(device), quint16(0));

        // the slider shows holding register 100 and writes what a drag
        // chooses when it is let go
        SpcSlider* slider = ObjectAt<SpcSlider>(start, SliderAt);
        QVERIFY(slider && slider->RecordRead());
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {500}));
        QTRY_COMPARE_WITH_TIMEOUT(slider->Slider()->value(), 500, 10000);
        QCOMPARE(Register100(device), quint16(500));   // shown, not written back
        Drag(slider->Slider(), slider->Slider()->rect().center() - QPoint(100, 0),
             slider->Slider()->rect().center());
        QTRY_VERIFY_WITH_TIMEOUT(Register100(device) > 20000 && Register100(device) < 45000, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(int(Register100(device)), slider->Slider()->value(), 5000);

        // the stepping button steps register 101 through its three states
        Button* step = ObjectAt(start, StepAt);
        QVERIFY(step && step->RecordRead() && step->HasFace() && step->HasFunction());
        const auto stepFace = dynamic_cast<const LampFnc_StepStates<unsigned short>*>(step->Face());
        QVERIFY(stepFace);
        // the face shows the state the device holds
        QVERIFY(device.Set(QStringLiteral("hr"), 101, {2}));
        QTRY_COMPARE_WITH_TIMEOUT(stepFace->CurrentState(), 2, 10000);
        QVERIFY(device.Set(QStringLiteral("hr"), 101, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(stepFace->CurrentState(), 0, 10000);
        for (quint16 next : {1, 2, 0}) {
            Touch(step);
            QTRY_COMPARE_WITH_TIMEOUT(device.Get(QStringLiteral("hr"), 101, 1), QList<quint16>{next}, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(stepFace->CurrentState(), int(next), 5000);
        }

        // a cell of the radio button writes its value to register 102: the
        // third, then the first
        Button* radio = ObjectAt(start, RadioAt);
        QVERIFY(radio && radio->RecordRead() && radio->HasFace() && radio->HasFunction());
        const auto radioFace = dynamic_cast<const LampFnc_StepStates<unsigned short>*>(radio->Face());
        QVERIFY(radioFace);
        QVERIFY(device.Set(QStringLiteral("hr"), 102, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(radioFace->CurrentState(), 1, 10000);
        Touch(radio, QPoint(203, 30));
        QTRY_COMPARE_WITH_TIMEOUT(device.Get(QStringLiteral("hr"), 102, 1), QList<quint16>{2}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(radioFace->CurrentState(), 2, 5000);
        Touch(radio, QPoint(36, 30));
        QTRY_COMPARE_WITH_TIMEOUT(device.Get(QStringLiteral("hr"), 102, 1), QList<quint16>{0}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(radioFace->CurrentState(), 0, 5000);
        // a value that no cell writes highlights none, not the cell an
        // earlier value chose
        QVERIFY(device.Set(QStringLiteral("hr"), 102, {9}));
        QTRY_COMPARE_WITH_TIMEOUT(radioFace->CurrentState(), int(LampFnc_StepStates<unsigned short>::NoState), 10000);
        QVERIFY(device.Set(QStringLiteral("hr"), 102, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(radioFace->CurrentState(), 1, 10000);

        // the frame button shows frame 1, which has no buttons
        Touch(frame);
        QTRY_VERIFY_WITH_TIMEOUT(start.isNull(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(host->CurrentFrame(), 5000);
        QCOMPARE(g_WinControl.GetFrame(), 1);
        QVERIFY(host->CurrentFrame()->isVisible());
        QVERIFY(host->CurrentFrame()->findChildren<Button*>().isEmpty());

        host.reset();
        // the disk-use check of the history sampling and the log is the
        // only outside program
        const QStringList commands = m_Commands.Lines().filter(QRegularExpression(QStringLiteral("^(?!df -h$)")));
        QVERIFY2(commands.isEmpty(), qPrintable(commands.join(QLatin1Char('\n'))));
    }

    // The pictures the editor's build copies for the panel's keyboards and
    // title bars are there and show: the pinyin keyboard's function keys
    // and candidate arrows carry white pictures on their blue, and the
    // pop-up window's close button is a red disc.
    void theKeyboardAndTitleBarPicturesShow()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        EmulatorArgs emulator;
        MakeEmulated(folder.path(), QStringLiteral("502"), {}, emulator);
        if (!emulator.emulated)
            return;
        Utility::InitPaths(emulator.Environment(QProcessEnvironment(), folder.path()));
        const QString pictures = Utility::s_HMIPath + QStringLiteral("/RunTime/UnderlyRes/");
        for (const char* file : {"arrowleft.svg", "arrowright.svg", "backspace.png", "caplock.png", "enter.png",
                                 "pack_up.png", "space.png", "closeButton.png"}) {
            const QImage drawn = QIcon(pictures + QLatin1String(file)).pixmap(32, 32).toImage();
            QVERIFY2(!drawn.isNull(), file);
            QVERIFY2(Count(drawn, [](QRgb pixel) { return qAlpha(pixel) > 200; }) > 20, file);
        }
        const auto white = [](QRgb pixel) { return qRed(pixel) > 230 && qGreen(pixel) > 230 && qBlue(pixel) > 230; };

        PyKeyBoard keyboard(nullptr);
        keyboard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
        int pictured = 0;
        for (PKeyButton* key : keyboard.findChildren<PKeyButton*>()) {
            const int code = key->GetMode().key;
            if (code != Qt::Key_Space && code != Qt::Key_Backspace && code != Qt::Key_Enter
                && code != Qt::Key_CapsLock)
                continue;
            QVERIFY2(Count(key->grab().toImage(), white) > 20, qPrintable(QString::number(code, 16)));
            ++pictured;
        }
        QVERIFY(pictured >= 4);
        for (const char* arrow : {"previous", "next"}) {
            auto* button = keyboard.findChild<QPushButton*>(QLatin1String(arrow));
            QVERIFY2(button && Count(button->grab().toImage(), white) > 20, arrow);
        }

        MyTitleBar bar(nullptr);
        bar.resize(300, 30);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QImage close = bar.CloseButton()->grab().toImage();
        QVERIFY(Count(close, [](QRgb pixel) { return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90; })
                > 50);
    }

    // The function buttons of the first project: the language button shows
    // the second language's texts, also on the stepping button while its
    // register holds no state of it and on the coil's lamp when the device
    // turns the coil on afterwards; one touch of the multi-function button
    // sets coil 1 and writes 1234 to holding register 101 on the device,
    // then shows frame 1.
    void theFunctionButtonsDoWhatTheySay()
    {
        FirstRun run;
        Start(run, {{"co", 0, {0}}, {"co", 1, {0}}, {"hr", 101, {0}}});
        if (!run.host)
            return;
        Button* language = ObjectAt(run.start, LanguageButtonAt);
        Button* steps = ObjectAt(run.start, StepsButtonAt);
        QVERIFY(language && steps);
        for (Button* button : {language, steps})
            QVERIFY(button->RecordRead() && button->HasFace() && button->HasFunction());

        // the stepping button's register on a value of none of its states
        Button* stepping = ObjectAt(run.start, StepAt);
        const auto stepFace =
            stepping ? dynamic_cast<const LampFnc_StepStates<unsigned short>*>(stepping->Face()) : nullptr;
        QVERIFY(stepFace);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 101, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(stepFace->CurrentState(), 1, 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 101, {7}));
        QTRY_COMPARE_WITH_TIMEOUT(stepFace->CurrentState(), int(LampFnc_StepStates<unsigned short>::NoState), 10000);

        // "中文" becomes "English": the panel shows the second language, on
        // the button and on the text label, which stands still while coil 0
        // is clear
        QCOMPARE(int(g_PublicFnc.GetLanguage()), 0);
        Lamp* label = ObjectAt<Lamp>(run.start, TextLabelAt);
        QVERIFY(label);
        const QImage labelFirst = label->grab().toImage();
        const QImage first = language->grab().toImage();
        Touch(language);
        QTRY_COMPARE_WITH_TIMEOUT(int(g_PublicFnc.GetLanguage()), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(language->grab().toImage() != first, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(label->grab().toImage() != labelFirst, 5000);
        // so do the stepping button's cells, though none is chosen
        QTRY_COMPARE_WITH_TIMEOUT(int(stepFace->ShownLanguage()), 1, 5000);
        // the lamp, off when the language changed, comes on in that language
        Lamp* lamp = ObjectAt<Lamp>(run.start, CoilLampAt);
        const auto coilFace = lamp ? dynamic_cast<const LampFnc_Bit*>(lamp->Face()) : nullptr;
        QVERIFY(coilFace);
        QTRY_VERIFY_WITH_TIMEOUT(!coilFace->ShowsNoState(), 10000);
        QVERIFY(!coilFace->ShownValue());
        QCOMPARE(int(coilFace->ShownLanguage()), 1);
        QVERIFY(run.device.Set(QStringLiteral("co"), 0, {1}));
        QTRY_VERIFY_WITH_TIMEOUT(coilFace->ShownValue(), 10000);
        QCOMPARE(int(coilFace->ShownLanguage()), 1);

        // one touch: the coil, the register, then the frame
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        Touch(steps);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("co"), 1, 1), QList<quint16>{1}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 101, 1), QList<quint16>{1234}, 10000);
        QVERIFY(FrameAfterStart(run));
        QCOMPARE(g_WinControl.GetFrame(), 1);
    }

    // The address list of the first project names coil 0 and holding
    // register 100 with their objects and roles; the number display's
    // register changed to 110 there, the built panel shows what the device
    // holds at 110.
    void anAddressChangedInTheListReachesThePanel()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ModbusPeer device;
        QVERIFY2(StartDevice(device), qPrintable(device.Log()));
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {7}));
        QVERIFY(device.Set(QStringLiteral("hr"), 110, {4321}));
        EmulatorArgs emulator;
        MakeEmulated(folder.path(), QString::number(device.Port()), {QStringLiteral("retarget")}, emulator);
        if (!emulator.emulated)
            return;

        // the rows the user saw, range, use and address apart by tabs
        QFile listed(folder.path() + QStringLiteral("/addresslist.txt"));
        QVERIFY(listed.open(QIODevice::ReadOnly));
        const QStringList rows = QString::fromUtf8(listed.readAll()).split(QLatin1Char('\n'));
        const auto shows = [&rows](const QString& pattern) {
            return !rows.filter(QRegularExpression(pattern)).isEmpty();
        };
        QVERIFY2(shows(QStringLiteral("^画面-000:Start\t位按钮\\d{4}-写入地址\t3\\\\MB0$")), qPrintable(rows.join('\n')));
        QVERIFY2(shows(QStringLiteral("^画面-000:Start\t位指示灯\\d{4}-监视地址\t3\\\\MB0$")), qPrintable(rows.join('\n')));
        QVERIFY2(shows(QStringLiteral("^画面-000:Start\t数值显示\\d{4}-监视地址\t3\\\\MW100$")), qPrintable(rows.join('\n')));
        QVERIFY2(shows(QStringLiteral("^画面-000:Start\t数值输入\\d{4}-写入地址\t3\\\\MW100$")), qPrintable(rows.join('\n')));

        std::unique_ptr<BakWidget> host;
        StartPanel(emulator, folder.path(), host);
        if (!host)
            return;
        NumberDisplayFollows(host, device, 110);
    }

    // A device that takes the connection but answers late: until its first
    // answer the faces and shapes that show a value show none of it (no
    // lamp state, no step, no bar, no drop-down entry, no digits in the
    // number display and entry, neither look of the coil lamp, no needle,
    // no slice, no slider knob, the dynamic rectangle hidden), for the
    // image's 0 is no value the device sent; its first answer then shows
    // what it sent, a 0 landing on the image's 0 as well as another value.
    // Frame 0 holds the lamps, the bar graph, the step and radio buttons,
    // the drop-down box, the number display and entry, the meter, the pie
    // and the slider on holding registers 100 to 103 and the lamp of coil
    // 0, frame 1 the rectangle placed by 100 and 101.
    void nothingIsShownOfAValueBeforeTheDevicesFirstAnswer_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<quint16>("value");
        QTest::newRow("frame 0, a first answer of 0") << 0 << quint16(0);
        QTest::newRow("frame 0, a first answer of 2") << 0 << quint16(2);
        QTest::newRow("frame 1, a first answer of 0") << 1 << quint16(0);
        QTest::newRow("frame 1, a first answer of 2") << 1 << quint16(2);
    }

    void nothingIsShownOfAValueBeforeTheDevicesFirstAnswer()
    {
        QFETCH(int, frame);
        QFETCH(quint16, value);
        const quint16 half = value / 2;
        FirstRun run;
        // the pie's last slice: register 103
        Start(run, {{"hr", 100, {value, half, half, 2}}}, {}, Device::Frozen);
        if (!run.host)
            return;
        if (frame == 1) {
            Touch(ObjectAt(run.start, FrameButtonAt));
            QVERIFY(FrameAfterStart(run));
            SpcDynamic* shape = DynamicShapeOf(run.host->CurrentFrame(), true);
            QVERIFY(shape);
            // the polls go unanswered meanwhile
            QTest::qWait(1500);
            QVERIFY(shape->isHidden());
            QVERIFY(run.device.Freeze(false));
            QTRY_VERIFY_WITH_TIMEOUT(!shape->isHidden(), 10000);
            QCOMPARE(shape->pos(), QPoint(value + 1, half + 1));
            QCOMPARE(shape->size(), QSize(60, 30));
            run.host.reset();
            return;
        }
        Lamp* states = ObjectAt<Lamp>(run.start, RegisterLampAt);
        Lamp* pictures = ObjectAt<Lamp>(run.start, PicturesAt);
        Lamp* message = ObjectAt<Lamp>(run.start, MessageAt);
        Lamp* bar = ObjectAt<Lamp>(run.start, BarAt);
        Button* step = ObjectAt(run.start, StepAt);
        Button* radio = ObjectAt(run.start, RadioAt);
        auto* box = ObjectAt<SpcComboBox>(run.start, DropDownAt);
        QVERIFY(states && pictures && message && bar && step && radio && box);
        // of register 100 (the pie of 100 to 103) and coil 0
        Lamp* shown = ObjectAt<Lamp>(run.start, NumberDisplayAt);
        Button* input = ObjectAt(run.start, NumberEntryAt);
        Lamp* coil = ObjectAt<Lamp>(run.start, CoilLampAt);
        Lamp* meter = ObjectAt<Lamp>(run.start, MeterAt);
        Lamp* pie = ObjectAt<Lamp>(run.start, PieAt);
        auto* slider = ObjectAt<SpcSlider>(run.start, SliderAt);
        QVERIFY(shown && input && coil && meter && pie && slider);
        using Number = Lamp_NumberShow<unsigned short>;
        const QList<const Number*> numbers{dynamic_cast<const Number*>(shown->Face()),
                                           dynamic_cast<const Number*>(input->Face())};
        const auto bitFace = dynamic_cast<const LampFnc_Bit*>(coil->Face());
        QVERIFY(!numbers.contains(nullptr) && bitFace);
        using States = LampFnc_StatesShow<unsigned short>;
        using Steps = LampFnc_StepStates<unsigned short>;
        const QList<const States*> lamps{dynamic_cast<const States*>(states->Face()),
                                         dynamic_cast<const States*>(pictures->Face()),
                                         dynamic_cast<const States*>(message->Face())};
        const auto fill = dynamic_cast<const LampFnc_Histogram<unsigned short>*>(bar->Face());
        const auto stepFace = dynamic_cast<const Steps*>(step->Face());
        const auto radioFace = dynamic_cast<const Steps*>(radio->Face());
        QVERIFY(!lamps.contains(nullptr) && fill && stepFace && radioFace);

        QTest::qWait(1500);
        for (const States* lamp : lamps) {
            QCOMPARE(lamp->CurrentState(), States::NoState);
            QVERIFY(lamp->PaintsNothing());
        }
        QVERIFY(fill->Ratio() < 0);
        QCOMPARE(stepFace->CurrentState(), Steps::NoState);
        QCOMPARE(radioFace->CurrentState(), Steps::NoState);
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QString());
        for (const Number* number : numbers)
            QCOMPARE(number->Shown().text, QString());
        QVERIFY(bitFace->PaintsNothing());
        // no needle anywhere on the dial, no slice: the pie's middle shows
        // one colour all round
        for (int degrees = 0; degrees < 360; degrees += 15)
            QVERIFY2(!NeedleAt(meter, degrees), qPrintable(QString::number(degrees)));
        const QColor pieBefore = SliceColour(pie, 0);
        for (int degrees : {45, 90, 180, 270})
            QCOMPARE(SliceColour(pie, degrees), pieBefore);
        QVERIFY(!slider->Slider()->KnobShown());
        const QImage statesBefore = states->grab().toImage();
        const QImage boxBefore = box->grab().toImage();
        const QImage barBefore = bar->grab().toImage();

        QVERIFY(run.device.Freeze(false));
        for (const States* lamp : lamps)
            QTRY_COMPARE_WITH_TIMEOUT(lamp->CurrentState(), int(value), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(fill->Ratio(), value / 10.f, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(stepFace->CurrentState(), int(half), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(radioFace->CurrentState(), int(half), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(box->currentText(), value == 0 ? QString("Off") : QString("?"), 5000);
        for (const Number* number : numbers)
            QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString::number(value), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!bitFace->PaintsNothing(), 5000);
        QCOMPARE(bitFace->ShownValue(), Coil0(run.device) != 0);
        // the dial's three quarters from half past seven to half past four
        QTRY_VERIFY_WITH_TIMEOUT(NeedleAt(meter, 225 - 27 * value), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(SliceColour(pie, 45) != pieBefore, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(slider->Slider()->KnobShown(), 5000);
        QCOMPARE(slider->Slider()->value(), int(value));
        // and on the screen
        QTRY_VERIFY_WITH_TIMEOUT(states->grab().toImage() != statesBefore, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(box->grab().toImage() != boxBefore, 5000);
        // a bar at 0 fills nothing of its track
        if (value != 0)
            QTRY_VERIFY_WITH_TIMEOUT(bar->grab().toImage() != barBefore, 5000);
        QTest::qWait(300);
        QCOMPARE(Register100(run.device), value);   // shown, nothing written
    }

    // A device that takes the connection but answers late: a touch on the
    // bit button (it toggles coil 0) or on the stepping button (it steps
    // register 101) before the device's first answer would compute its
    // write from the image's 0, so it writes nothing, neither then nor once
    // the device answers; after the first answer each touch writes what
    // follows from the value the device sent.
    void aTouchBeforeTheDevicesFirstAnswerWritesNothing()
    {
        FirstRun run;
        Start(run, {{"co", 0, {1}}, {"hr", 101, {1}}}, {}, Device::Frozen);
        if (!run.host)
            return;
        Button* bit = ObjectAt(run.start, BitButtonAt);
        Button* step = ObjectAt(run.start, StepAt);
        QVERIFY(bit && step);
        const auto stepFace = dynamic_cast<const LampFnc_StepStates<unsigned short>*>(step->Face());
        QVERIFY(stepFace);

        // the polls go unanswered meanwhile
        QTest::qWait(500);
        Touch(bit);
        Touch(step);
        QTest::qWait(500);
        QVERIFY(run.device.Freeze(false));
        QTRY_COMPARE_WITH_TIMEOUT(stepFace->CurrentState(), 1, 10000);
        // nothing was sent, and nothing is sent later
        QTest::qWait(500);
        QCOMPARE(run.device.Writes(QStringLiteral("co"), 0), 0L);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), 101), 0L);
        QCOMPARE(Coil0(run.device), quint16(1));
        QCOMPARE(run.device.Get(QStringLiteral("hr"), 101, 1), QList<quint16>{1});

        // the step came; the coil comes in a read of its own
        QVERIFY(StatesShown({bit->Face()}));
        Touch(bit);
        QTRY_COMPARE_WITH_TIMEOUT(Coil0(run.device), quint16(0), 10000);
        Touch(step);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 101, 1), QList<quint16>{2}, 10000);
        QCOMPARE(run.device.Writes(QStringLiteral("co"), 0), 1L);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), 101), 1L);
    }

    // A macro variable that is read and written goes back to the device
    // only when the macro changed it: the register the macro leaves alone
    // keeps what the device puts there and is never written, while the
    // register it counts up is written on every run. And a macro writes
    // nothing it computed from a register its device never delivered: the
    // device refuses every read of holding register 10000, past its table,
    // so the macro that writes it plus one into register 402 never writes
    // 402, while the device answers and the other macro counts on.
    void aMacroWritesOnlyWhatItChangedFromWhatItsDeviceDelivered()
    {
        FirstRun run;
        Start(run, {{"hr", 400, {5}}, {"hr", 401, {0}}}, {QStringLiteral("macro")});
        if (!run.host)
            return;
        const auto count = [&run] { return int(run.device.Get(QStringLiteral("hr"), 401, 1).value(0)); };
        QTRY_VERIFY_WITH_TIMEOUT(count() >= 3, 10000);
        // the device changes the register the macro only reads back
        QVERIFY(run.device.Set(QStringLiteral("hr"), 400, {6}));
        const int counted = count();
        QTRY_VERIFY_WITH_TIMEOUT(count() >= counted + 5, 10000);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), 400), 0L);
        QCOMPARE(run.device.Get(QStringLiteral("hr"), 400, 1), QList<quint16>{6});
        QVERIFY(run.device.Writes(QStringLiteral("hr"), 401) >= long(counted + 5));
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), 402), 0L);
    }

    // A macro's 32-bit variables take two registers each, low word first: an
    // unsigned one plus one carries into the high word, a float read from
    // its two words doubles, and a change of the high word alone reaches
    // the macro. The variables it only reads are never written.
    void aMacrosThirtyTwoBitVariablesReadAndWriteBothWords()
    {
        FirstRun run;
        Start(run, {{"hr", 410, {0xFFFF, 0x0001}}, {"hr", 414, {0x0000, 0x3FC0}}}, {QStringLiteral("macro32")});
        if (!run.host)
            return;
        const auto words = [&run](int first) { return run.device.Get(QStringLiteral("hr"), first, 2); };
        QTRY_COMPARE_WITH_TIMEOUT(words(412), (QList<quint16>{0x0000, 0x0002}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(words(416), (QList<quint16>{0x0000, 0x4040}), 10000);   // 1.5 * 2
        QVERIFY(run.device.Set(QStringLiteral("hr"), 411, {0x0002}));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 415, {0xC0A0}));   // -5.0
        QTRY_COMPARE_WITH_TIMEOUT(words(412), (QList<quint16>{0x0000, 0x0003}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(words(416), (QList<quint16>{0x0000, 0xC120}), 10000);   // -10.0
        for (int address : {410, 411, 414, 415})
            QCOMPARE(run.device.Writes(QStringLiteral("hr"), address), 0L);
    }

    // Frame 1's two init macros run in one go when the frame opens. "Bump"
    // counts holding register 403 up, which the device holds as 6 and which
    // frame 1's own poll has not delivered when it opens: it would write the
    // image's 0 plus one over the device's 6, and writes nothing. "Open",
    // after it in the same go, reads nothing and writes its 5.
    void anInitMacroWritesNothingFromARegisterItsDeviceHasNotDelivered()
    {
        FirstRun run;
        Start(run, {{"hr", 403, {6}}, {"hr", 405, {0}}}, {QStringLiteral("initmacro")});
        if (!run.host)
            return;
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        Button* frame = ObjectAt(run.start, FrameButtonAt);
        QVERIFY(frame);
        Touch(frame);
        QVERIFY(FrameAfterStart(run));
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 405, 1), QList<quint16>{5}, 10000);
        // a write of 403 would have gone out before the one of 405 it came before
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), 405), 1L);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), 403), 0L);
        QCOMPARE(run.device.Get(QStringLiteral("hr"), 403, 1), QList<quint16>{6});
    }

    // The number input's keypad opens on the register's present value.
    // Opened before the device's first answer it shows no value (the
    // image's 0 is none the device sent) and writes nothing; opened after
    // it, the value the device sent.
    void theKeypadOpensOnNoValueBeforeTheDevicesFirstAnswer()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {7}}}, {QStringLiteral("keyvalue")}, Device::Frozen);
        if (!run.host)
            return;
        Button* input = ObjectAt(run.start, NumberEntryAt);
        QVERIFY(input);
        const auto number = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(input->Face());
        QVERIFY(number);
        const auto opened = [&run, input] {
            Touch(input);
            if (!QTest::qWaitFor([&run] { return run.start->findChild<NumberKey*>() != nullptr; }, 5000))
                return QPointer<NumberKey>();
            QPointer<NumberKey> keypad = run.start->findChild<NumberKey*>();
            return QTest::qWaitForWindowExposed(keypad) ? keypad : QPointer<NumberKey>();
        };
        const auto shown = [](NumberKey* keypad) {
            auto* display = keypad->findChild<QLabel*>(QStringLiteral("InputVal"));
            return display ? display->text() : QStringLiteral("<no display>");
        };
        // the same key twice in a row is a repeat the keys' debouncing drops
        const auto closed = [](QPointer<NumberKey> keypad) {
            Touch(keypad->findChild<QAbstractButton*>(QStringLiteral("pushButtonClr")));
            Touch(keypad->findChild<QAbstractButton*>(QStringLiteral("pushButtonEsc")));
            QTRY_VERIFY_WITH_TIMEOUT(keypad.isNull(), 5000);
        };

        // the polls go unanswered meanwhile
        QTest::qWait(500);
        QPointer<NumberKey> keypad = opened();
        QVERIFY(keypad);
        QCOMPARE(shown(keypad), QString());
        closed(keypad);
        QVERIFY(run.device.Freeze(false));
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QStringLiteral("7"), 10000);
        keypad = opened();
        QVERIFY(keypad);
        QCOMPARE(shown(keypad), QStringLiteral("7"));
        closed(keypad);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), 100), 0L);
        QCOMPARE(Register100(run.device), quint16(7));
    }

    // The number input's range set in its dialog holds on the panel: its
    // keypad names the limits, refuses an entry outside them without writing
    // and sends one inside them to the device. Limits in registers are read
    // at each touch; limits of the dialog's own stay whatever the registers
    // hold.
    void theNumberInputKeepsToTheRangeItsDialogSet_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("limits");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<quint16>("written");
        QTest::addColumn<QString>("laterLimits");    // once registers 700 and 701 hold 80 and 30
        QTest::newRow("constants") << QStringList{"inputrange"} << "Min:10 Max:100" << QStringList{"1", "0", "1"}
                                   << QStringList{"4", "2"} << quint16(42) << "Min:10 Max:100";
        QTest::newRow("registers") << QStringList{"inputrange", "rangeregs"} << "Min:20 Max:50"
                                   << QStringList{"5", "1"} << QStringList{"5", "0"} << quint16(50)
                                   << "Min:30 Max:80";
    }

    void theNumberInputKeepsToTheRangeItsDialogSet()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, limits);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, accepted);
        QFETCH(quint16, written);
        QFETCH(QString, laterLimits);
        FirstRun run;
        Start(run, {{"hr", 100, {7}}, {"hr", 700, {50, 20}}}, options);
        if (!run.host)
            return;
        Button* input = ObjectAt(run.start, NumberEntryAt);
        QVERIFY(input);
        const auto number = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(input->Face());
        QVERIFY(number);
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QStringLiteral("7"), 10000);
        // a touch before both limit registers came opens nothing, by
        // design: on a busy machine they may come after register 100, so the
        // operator touches again
        const auto opened = [&run, input] {
            QElapsedTimer touching;
            touching.start();
            do {
                Touch(input);
                if (QTest::qWaitFor([&run] { return run.start->findChild<NumberKey*>() != nullptr; }, 2000)) {
                    QPointer<NumberKey> keypad = run.start->findChild<NumberKey*>();
                    return QTest::qWaitForWindowExposed(keypad) ? keypad : QPointer<NumberKey>();
                }
            } while (touching.elapsed() < 10000);
            return QPointer<NumberKey>();
        };

        QPointer<NumberKey> keypad = opened();
        QVERIFY(keypad);
        QCOMPARE(KeypadLimits(keypad), limits);
        TapKeys(keypad, refused + QStringList{"Enter"});
        QTest::qWait(500);
        QVERIFY(keypad);
        QVERIFY(KeypadLabel(keypad, "InputVal").size() == refused.size());
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), 100), 0L);
        TapKeys(keypad, QStringList{"Clr"} + accepted + QStringList{"Enter"});
        QTRY_VERIFY_WITH_TIMEOUT(keypad.isNull(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(Register100(run.device), written, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString::number(written), 10000);

        QVERIFY(run.device.Set(QStringLiteral("hr"), 700, {80, 30}));
        // the limits a touch shows once the panel polled the change; a busy
        // machine may take some polls
        QString later;
        QTest::qWait(1000);
        QElapsedTimer waited;
        waited.start();
        do {
            QTest::qWait(500);
            keypad = opened();
            QVERIFY(keypad);
            later = KeypadLimits(keypad);
            TapKeys(keypad, {"Clr", "Esc"});
            QTRY_VERIFY_WITH_TIMEOUT(keypad.isNull(), 5000);
        } while (later != laterLimits && waited.elapsed() < 10000);
        QCOMPARE(later, laterLimits);
    }

    // A number input that takes a password keeps what the device holds as
    // secret on its face as its keypad keeps the entry: one "*" for each
    // digit, before the operator's entry and after it, while the device
    // gets the entry itself.
    void aPasswordEntryIsShownMaskedOnTheFaceAndTheKeypad()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {4321}}}, {QStringLiteral("password")});
        if (!run.host)
            return;
        Button* input = ObjectAt(run.start, NumberEntryAt);
        QVERIFY(input);
        const auto number = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(input->Face());
        QVERIFY(number);
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QStringLiteral("****"), 10000);

        Touch(input);
        QTRY_VERIFY_WITH_TIMEOUT(run.start->findChild<NumberKey*>(), 5000);
        QPointer<NumberKey> keypad = run.start->findChild<NumberKey*>();
        QVERIFY(QTest::qWaitForWindowExposed(keypad));
        const auto tap = [&keypad](const char* key) {
            auto* button = keypad->findChild<QAbstractButton*>(QStringLiteral("pushButton") + QLatin1String(key));
            QVERIFY2(button, key);
            Touch(button);
        };
        for (const char* key : {"1", "2", "3"})
            tap(key);
        auto* display = keypad->findChild<QLabel*>(QStringLiteral("InputVal"));
        QVERIFY(display);
        QCOMPARE(display->text(), QStringLiteral("***"));
        tap("4");
        tap("Enter");
        QTRY_VERIFY_WITH_TIMEOUT(keypad.isNull(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(Register100(run.device), quint16(1234), 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {56}));
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QStringLiteral("**"), 10000);
    }

    // Frame 2's text input shows holding registers 150 to 153 as text, its
    // face the character display's. Before the device's first answer it
    // shows no text, its keyboard opens on no text, and a text entered then
    // is not shown as the device's (no device has answered it yet); once the
    // device answers, the face shows what the device holds.
    void aTextInputShowsNoTextBeforeTheDevicesFirstAnswer()
    {
        FirstRun run;
        // "ABCD", the low byte of each register first
        Start(run, {{"hr", 150, {0x4241, 0x4443, 0, 0}}}, {QStringLiteral("text")}, Device::Frozen);
        if (!run.host)
            return;
        Button* input = OnFrame<Button>(*run.host, 2, QPoint(240, 400));
        QVERIFY(input && input->HasFunction());
        QPointer<Frame> page = run.host->CurrentFrame();
        const auto face = dynamic_cast<const Lamp_ASCIIShow*>(input->Face());
        QVERIFY(face);

        // the polls go unanswered meanwhile
        QTest::qWait(1000);
        QCOMPARE(face->Text(), QString());
        Touch(input);
        QTRY_VERIFY_WITH_TIMEOUT(page->findChild<ASCIIKey*>(), 5000);
        QPointer<ASCIIKey> keyboard = page->findChild<ASCIIKey*>();
        auto* entry = keyboard->findChild<QLabel*>(QStringLiteral("InputVal"));
        QVERIFY(entry);
        QCOMPARE(entry->text(), QString());
        QVERIFY(QTest::qWaitForWindowExposed(keyboard));
        for (const char* key : {"1", "2", "Enter"})
            Touch(keyboard->findChild<QAbstractButton*>(QStringLiteral("pushButton") + QLatin1String(key)));
        QTRY_VERIFY_WITH_TIMEOUT(keyboard.isNull(), 5000);
        QTest::qWait(300);
        QCOMPARE(face->Text(), QString());
        QVERIFY(run.device.Freeze(false));
        // the entry sent once the device answers, or dropped as one made
        // while it was away: the face shows the device's text either way
        const auto held = [&run] {
            QByteArray bytes;
            for (quint16 word : run.device.Get(QStringLiteral("hr"), 150, 4))
                bytes += char(word & 0xFF) + QByteArray(1, char(word >> 8));
            return QString::fromLatin1(bytes.left(bytes.indexOf('\0')));
        };
        QTRY_VERIFY_WITH_TIMEOUT(!face->Text().isEmpty(), 10000);
        QTest::qWait(500);
        QVERIFY2(held() == QStringLiteral("12") || held() == QStringLiteral("ABCD"), qPrintable(held()));
        QTRY_COMPARE_WITH_TIMEOUT(face->Text(), held(), 5000);
    }

    // Frame 2's text input made a password of the pinyin keyboard: its face
    // shows eight asterisks, the keyboard shows the entry as dots, and the
    // device gets the letters typed in English, two a register, the first
    // in the low byte.
    void aPasswordTypedOnThePinyinKeyboardIsHidden()
    {
        FirstRun run;
        Start(run, {{"hr", 150, {0x4241, 0x4443, 0, 0}}}, {QStringLiteral("text"), QStringLiteral("pinyin")});
        if (!run.host)
            return;
        Button* input = OnFrame<Button>(*run.host, 2, QPoint(240, 400));
        QVERIFY(input && input->HasFunction());
        QPointer<Frame> page = run.host->CurrentFrame();
        const auto face = dynamic_cast<const Lamp_ASCIIShow*>(input->Face());
        QVERIFY(face);
        QCOMPARE(face->Text(), QString(8, QLatin1Char('*')));
        Touch(input);
        QTRY_VERIFY_WITH_TIMEOUT(page->findChild<PyKeyBoard*>(), 5000);
        QPointer<PyKeyBoard> keyboard = page->findChild<PyKeyBoard*>();
        QVERIFY(QTest::qWaitForWindowExposed(keyboard));
        const auto key = [&keyboard](const QString& text, int code) -> PKeyButton* {
            for (PKeyButton* k : keyboard->findChildren<PKeyButton*>())
                if (code ? k->GetMode().key == code : k->GetMode().text == text)
                    return k;
            return nullptr;
        };
        // the panel speaks Chinese: the language key, the first touch of
        // the run, switches to English
        QVERIFY(key(QString(), Qt::Key_Context1));
        Touch(key(QString(), Qt::Key_Context1));
        for (const char* letter : {"a", "b", "c"}) {
            QVERIFY2(key(QLatin1String(letter), 0), letter);
            Touch(key(QLatin1String(letter), 0));
        }
        auto* entry = keyboard->findChild<QLineEdit*>(QStringLiteral("text"));
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("abc"));
        QVERIFY(!entry->displayText().contains(QLatin1Char('a')));
        Touch(key(QString(), Qt::Key_Enter));
        QTRY_VERIFY_WITH_TIMEOUT(keyboard.isNull(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 150, 4),
                                  (QList<quint16>{0x6261, 0x0063, 0, 0}), 10000);
        QCOMPARE(face->Text(), QString(8, QLatin1Char('*')));
    }

    // Frame 2's multi-state button steps holding register 140 round its
    // three states. Before the device's first answer its face shows no
    // state but an outline, so that an operator finds it, and a touch
    // writes nothing, then or once the device answers; after the answer
    // the face shows the state the device holds and a touch steps it.
    void aMultiStateButtonIsFoundButWaitsForItsDevice()
    {
        FirstRun run;
        Start(run, {{"hr", 140, {1}}}, {QStringLiteral("mstate")}, Device::Frozen);
        if (!run.host)
            return;
        Button* button = OnFrame<Button>(*run.host, 2, QPoint(100, 400));
        QVERIFY(button);
        using States = LampFnc_StatesShow<unsigned short>;
        const auto face = dynamic_cast<const States*>(button->Face());
        QVERIFY(face && button->HasFunction());

        // the polls go unanswered meanwhile
        QTest::qWait(500);
        QCOMPARE(face->CurrentState(), States::NoState);
        QVERIFY(button->isVisible());
        const QImage waiting = button->grab().toImage();
        QCOMPARE(waiting.pixelColor(0, 30), QColor(128, 128, 128));
        Touch(button);
        QTest::qWait(500);
        QVERIFY(run.device.Freeze(false));
        QTRY_COMPARE_WITH_TIMEOUT(face->CurrentState(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(button->grab().toImage() != waiting, 5000);
        // nothing was sent, and nothing is sent later
        QTest::qWait(500);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), 140), 0L);
        QCOMPARE(run.device.Get(QStringLiteral("hr"), 140, 1), QList<quint16>{1});

        Touch(button);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 140, 1), QList<quint16>{2}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(face->CurrentState(), 2, 5000);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), 140), 1L);
    }

    // The multi-state button shows the state its device's register holds
    // once frame 2 comes up, a 0 as well (the image's 0 before the answer),
    // and in BCD the state its digits stand for; a touch then writes the
    // next state, typed on the keypad for the BCD one and written in
    // digits, and the face shows it.
    void aMultiStateButtonShowsAndWritesTheStateOfItsDevice_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<quint16>("held");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("keys");   // none: the touch steps the state
        QTest::addColumn<quint16>("written");
        QTest::addColumn<int>("next");
        QTest::newRow("state 0, stepped") << QStringList{"mstate"} << quint16(0) << 0 << QStringList() << quint16(1)
                                          << 1;
        QTest::newRow("state 16 in BCD, 12 typed") << QStringList{"mstate", "bcdstate"} << quint16(0x16) << 16
                                                   << QStringList{"1", "2", "Enter"} << quint16(0x12) << 12;
    }

    void aMultiStateButtonShowsAndWritesTheStateOfItsDevice()
    {
        QFETCH(QStringList, options);
        QFETCH(quint16, held);
        QFETCH(int, state);
        QFETCH(QStringList, keys);
        QFETCH(quint16, written);
        QFETCH(int, next);
        FirstRun run;
        Start(run, {{"hr", 140, {held}}}, options);
        if (!run.host)
            return;
        Button* button = OnFrame<Button>(*run.host, 2, QPoint(100, 400));
        QVERIFY(button);
        const auto face = dynamic_cast<const LampFnc_StatesShow<unsigned short>*>(button->Face());
        QVERIFY(face);
        QTRY_COMPARE_WITH_TIMEOUT(face->CurrentState(), state, 10000);
        if (keys.isEmpty())
            Touch(button);
        else
            EnterOnKeypad(button, run.host->CurrentFrame(), keys);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 140, 1), QList<quint16>{written}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(face->CurrentState(), next, 5000);
    }


    // Frame 10's objects, each as its property dialog left it, against the
    // device: the stepping button shows the state of the register it
    // watches (161) and steps the value of the one it writes (160), looping
    // round, which the panel polls for that although nothing shows it; each
    // state shows its own text and, but for state 1, its picture; the constant button writes its 2 only once the operator
    // says yes; the lamp's 32-bit custom values choose its states; the
    // function button turns the panel to the second language on release,
    // the stepping button's texts with it, and sets its notification coil.
    void theMultiStateObjectsActAsTheirDialogsChose()
    {
        FirstRun run;
        Start(run, {{"hr", 160, {2, 1, 0}}, {"hr", 170, {0x1170, 0x0001}}, {"co", 90, {0}}},
              {QStringLiteral("statedialogs")});
        if (!run.host)
            return;
        auto firstLanguage = qScopeGuard([] { g_PublicFnc.SetLanguage(0); });
        Button* stepping = OnFrame<Button>(*run.host, 4, QPoint(50, 50));
        QVERIFY(stepping);
        Frame* frame = run.host->CurrentFrame();
        Button* constant = ObjectAt<Button>(frame, QPoint(300, 50));
        Lamp* lamp = ObjectAt<Lamp>(frame, QPoint(50, 200));
        Button* language = ObjectAt<Button>(frame, QPoint(300, 200));
        QVERIFY(constant && lamp && language);
        using Words = LampFnc_StatesShow<unsigned short>;
        const auto steppingFace = dynamic_cast<const Words*>(stepping->Face());
        const auto constantFace = dynamic_cast<const Words*>(constant->Face());
        const auto lampFace = dynamic_cast<const LampFnc_StatesShow<unsigned int>*>(lamp->Face());
        QVERIFY(steppingFace && constantFace && lampFace);
        const auto held = [&run](int reg) { return run.device.Get(QStringLiteral("hr"), reg, 1).value(0, 0xFFFF); };

        QTRY_COMPARE_WITH_TIMEOUT(steppingFace->CurrentState(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(lampFace->CurrentState(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(constantFace->CurrentState(), 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!stepping->grab().toImage().isNull(), 5000);
        const QImage state1 = stepping->grab().toImage();

        // the step goes from the written register's value, round past the last state
        Touch(stepping);
        QTRY_COMPARE_WITH_TIMEOUT(held(160), quint16(0), 10000);
        QTest::qWait(300);
        QCOMPARE(held(161), quint16(1));
        QCOMPARE(steppingFace->CurrentState(), 1);
        QCOMPARE(stepping->grab().toImage(), state1);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 161, {2}));
        QTRY_COMPARE_WITH_TIMEOUT(steppingFace->CurrentState(), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(stepping->grab().toImage() != state1, 5000);
        const QImage state2 = stepping->grab().toImage();
        // state 2's picture is a green knob; state 1 shows its grey fill and text alone
        const auto green = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    count += c.green() > c.red() + 40 && c.green() > c.blue() + 40 ? 1 : 0;
                }
            }
            return count;
        };
        QCOMPARE(green(state1), 0);
        QVERIFY(green(state2) > state2.width() * state2.height() / 4);
        Touch(stepping);
        QTRY_COMPARE_WITH_TIMEOUT(held(160), quint16(1), 10000);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), 160), 2L);

        // 9 is state 2's value, 6 no state's
        QVERIFY(run.device.Set(QStringLiteral("hr"), 170, {9, 0}));
        QTRY_COMPARE_WITH_TIMEOUT(lampFace->CurrentState(), 2, 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 170, {6, 0}));
        QTRY_COMPARE_WITH_TIMEOUT(lampFace->CurrentState(), int(Words::NoState), 10000);

        Touch(constant);
        QPointer<QMessageBox> box;
        QTRY_VERIFY_WITH_TIMEOUT((box = constant->findChild<QMessageBox*>()) && box->isVisible(), 5000);
        QTest::qWait(300);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), 162), 0L);
        QAbstractButton* yes = nullptr;
        for (QAbstractButton* choice : box->buttons()) {
            if (box->buttonRole(choice) == QMessageBox::AcceptRole)
                yes = choice;
        }
        QVERIFY(yes);
        yes->click();
        QTRY_COMPARE_WITH_TIMEOUT(held(162), quint16(2), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(constantFace->CurrentState(), 2, 10000);

        QCOMPARE(int(g_PublicFnc.GetLanguage()), 0);
        Touch(language);
        QTRY_COMPARE_WITH_TIMEOUT(int(g_PublicFnc.GetLanguage()), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("co"), 90, 1), QList<quint16>{1}, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(stepping->grab().toImage() != state2, 5000);
        QCOMPARE(steppingFace->CurrentState(), 2);
    }

    // Frame 4's bit buttons, each as its property dialog leaves it, write
    // coils 40 to 43 of the device: a jog button holds its pressed value
    // while touched and puts the other back on release, a set button that
    // acts on release writes only when the finger lifts, and a minimum
    // press time lets a short touch pass without a write. A machine that
    // runs the panel slowly only makes the short touch shorter in ticks.
    void theBitButtonsActAsTheirDialogChose_data()
    {
        QTest::addColumn<int>("coil");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<quint16>("whileHeld");
        QTest::addColumn<quint16>("afterRelease");
        QTest::addColumn<long>("writes");
        QTest::newRow("jog, pressed writes 1") << 40 << 500 << quint16(1) << quint16(0) << 2L;
        QTest::newRow("jog, pressed writes 0") << 41 << 500 << quint16(0) << quint16(1) << 2L;
        QTest::newRow("set on release") << 42 << 500 << quint16(0) << quint16(1) << 1L;
        QTest::newRow("touch shorter than the minimum press") << 43 << 100 << quint16(1) << quint16(1) << 0L;
        QTest::newRow("press held past the minimum") << 43 << 0 << quint16(0) << quint16(0) << 1L;
    }

    void theBitButtonsActAsTheirDialogChose()
    {
        QFETCH(int, coil);
        QFETCH(int, holdMs);
        QFETCH(quint16, whileHeld);
        QFETCH(quint16, afterRelease);
        QFETCH(long, writes);
        // Each coil starts at the other value than the one its press writes
        // (1 for the jog button whose press writes 0 and for the alternate
        // button, whose face then shows when the device delivered the coil).
        const quint16 before = coil == 41 || coil == 43 ? 1 : 0;
        FirstRun run;
        Start(run, {{"co", coil, {before}}}, {QStringLiteral("bits")});
        if (!run.host)
            return;
        // a place no object of the other frames has
        const QPoint at(50 + 160 * (coil - 40), 300);
        Button* button = OnFrame<Button>(*run.host, 4, at);
        QVERIFY(button && button->HasFunction());
        const auto face = dynamic_cast<const LampFnc_Bit*>(button->Face());
        QVERIFY(face);
        const auto coilHolds = [&run, coil] { return run.device.Get(QStringLiteral("co"), coil, 1).value(0, 0xFFFF); };
        // The alternate button writes nothing before its coil's first
        // delivery, which its face shows.
        QTRY_COMPARE_WITH_TIMEOUT(face->ShownValue(), before != 0, 10000);

        const QPoint centre = button->rect().center();
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, centre);
        if (whileHeld != before) {
            // held until the write is seen, however long the machine takes
            QTRY_COMPARE_WITH_TIMEOUT(coilHolds(), whileHeld, 10000);
        } else {
            QTest::qWait(holdMs);
            QCOMPARE(run.device.Writes(QStringLiteral("co"), coil), 0L);
        }
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_COMPARE_WITH_TIMEOUT(coilHolds(), afterRelease, 10000);
        // nothing more is sent later
        QTest::qWait(500);
        QCOMPARE(run.device.Writes(QStringLiteral("co"), coil), writes);
        QCOMPARE(coilHolds(), afterRelease);
    }

    // Frame 7's word buttons, set as their property dialog leaves them (a
    // function choice makes them act on press): each press reads the
    // register the device delivered, steps it inside its limits (a BCD
    // register decoded first and coded again) and writes the result once;
    // the constants reach the device in the words of their type, the low
    // word first.
    void theWordButtonsWriteTheDeviceAsTheirDialogChose_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("reg");
        QTest::addColumn<QList<quint16>>("before");
        QTest::addColumn<QList<quint16>>("after");
        QTest::newRow("add, inside its maximum") << 0 << 500 << QList<quint16>{8} << QList<quint16>{15};
        QTest::newRow("subtract, held at its signed minimum") << 1 << 501 << QList<quint16>{1} << QList<quint16>{0xFFFE};
        QTest::newRow("add in BCD, held at its maximum") << 2 << 502 << QList<quint16>{0x1298} << QList<quint16>{0x1300};
        QTest::newRow("set a 32-bit signed constant") << 4 << 504 << QList<quint16>{0, 0} << QList<quint16>{0xFFFB, 0xFFFF};
        QTest::newRow("set a float constant") << 5 << 506 << QList<quint16>{0, 0} << QList<quint16>{0x0000, 0x3FC0};
    }

    void theWordButtonsWriteTheDeviceAsTheirDialogChose()
    {
        QFETCH(int, button);
        QFETCH(int, reg);
        QFETCH(QList<quint16>, before);
        QFETCH(QList<quint16>, after);
        FirstRun run;
        Start(run, {{"hr", reg, before}}, {QStringLiteral("words")});
        if (!run.host)
            return;
        Button* pressed = nullptr;
        WordButtonOnDelivery(*run.host, button, before.first(), pressed);
        if (!pressed)
            return;
        const auto holds = [&run, reg, &after] { return run.device.Get(QStringLiteral("hr"), reg, after.size()); };

        Touch(pressed);
        QTRY_COMPARE_WITH_TIMEOUT(holds(), after, 10000);
        // nothing more is sent later
        QTest::qWait(500);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), reg), 1L);
        QCOMPARE(holds(), after);
    }

    // Frame 7's continuous increase steps register 503 every 100 ms while
    // held, up to its maximum 3 and no further, and makes and sends nothing
    // once let go. The steps made while held may reach the device late on a
    // busy machine: the device is looked at once they all have.
    void theContinuousWordButtonStopsAtItsMaximum()
    {
        constexpr int reg = 503;
        FirstRun run;
        Start(run, {{"hr", reg, {1}}}, {QStringLiteral("words")});
        if (!run.host)
            return;
        Button* button = nullptr;
        WordButtonOnDelivery(*run.host, 3, 1, button);
        if (!button)
            return;
        const auto holds = [&run] { return run.device.Get(QStringLiteral("hr"), reg, 1).value(0, 0xFFFF); };

        const QPoint centre = button->rect().center();
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, centre);
        // held until the maximum is seen, however long the machine takes
        QTRY_COMPARE_WITH_TIMEOUT(holds(), quint16(3), 10000);
        // a write takes the register's words from the image when it goes
        // out: the first may already carry the second step's 3
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Writes(QStringLiteral("hr"), reg) >= 2, 10000);
        // held on at the maximum: still 3
        QTest::qWait(500);
        QCOMPARE(holds(), quint16(3));
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, centre);
        // every step the button made, it made before this
        const quint32 made = ImageWrites::Now();
        QVERIFY(WritesDelivered());
        const long written = run.device.Writes(QStringLiteral("hr"), reg);
        // a second let go: ten steps' time, the release long taken
        QTest::qWait(1000);
        QVERIFY(WritesDelivered());
        QCOMPARE(ImageWrites::Now(), made);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), reg), written);
        QCOMPARE(holds(), quint16(3));
    }

    // Frame 7's value entry as its dialog leaves it (one decimal place,
    // the register from -50 to 100, 16-bit signed, acting on release): its
    // keypad names the limits as they read with the decimal place, -5.0 and
    // 10.0, and refuses 10.1 and -5.1 without writing; -4.5 reaches the
    // device once, as the register's -45.
    void theWordButtonsEntryKeepsToItsLimits()
    {
        constexpr int reg = 508;
        FirstRun run;
        Start(run, {{"hr", reg, {0}}}, {QStringLiteral("words")});
        if (!run.host)
            return;
        Button* entry = OnFrame<Button>(*run.host, 4, QPoint(370, 380));
        QVERIFY(entry && entry->HasFunction());
        Frame* words = run.host->CurrentFrame();

        QPointer<NumberKey> keypad = OpenKeypad(entry, words);
        QVERIFY(keypad);
        QCOMPARE(KeypadLimits(keypad), QStringLiteral("Min:-5.0 Max:10.0"));
        for (const QStringList& refused : {QStringList{"1", "0", "Bit", "1"}, QStringList{"PM", "5", "Bit", "1"}}) {
            TapKeys(keypad, QStringList{"Clr"} + refused + QStringList{"Enter"});
            QTest::qWait(500);
            QVERIFY(keypad);
            QCOMPARE(run.device.Writes(QStringLiteral("hr"), reg), 0L);
        }
        TapKeys(keypad, {"Clr", "PM", "4", "Bit", "5", "Enter"});
        QTRY_VERIFY_WITH_TIMEOUT(keypad.isNull(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), reg, 1), QList<quint16>{quint16(-45)}, 10000);
        QTest::qWait(500);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), reg), 1L);
    }

    // The device refuses holding register 500: each touch of frame 7's
    // add button reaches it once and is never sent again, its display goes
    // back to the 8 the device holds, and the banner names the refused
    // address.
    void aRefusedStepIsNotShownAsDone()
    {
        constexpr int reg = 500;
        FirstRun run;
        Start(run, {{"hr", reg, {8}}}, {QStringLiteral("words")});
        if (!run.host)
            return;
        QVERIFY(run.device.Refuse(QStringLiteral("hr"), reg));
        Button* add = nullptr;
        WordButtonOnDelivery(*run.host, 0, 8, add);
        if (!add)
            return;
        Lamp* shown = ObjectAt<Lamp>(run.host->CurrentFrame(), QPoint(50, 100));
        QVERIFY(shown && run.host->Banner());
        const auto number = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(shown->Face());
        QVERIFY(number);
        const auto bannerSays = [&run](const QString& line) { return run.host->Banner()->Lines().contains(line); };

        for (long touches = 1; touches <= 2; ++touches) {
            Touch(add);
            QTRY_COMPARE_WITH_TIMEOUT(run.device.Writes(QStringLiteral("hr"), reg), touches, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text.trimmed(), QStringLiteral("8"), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(bannerSays(QStringLiteral("Write refused: word 500")), 5000);
        }
        QTest::qWait(1500);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), reg), 2L);
        QCOMPARE(run.device.Get(QStringLiteral("hr"), reg, 1), QList<quint16>{8});
        QCOMPARE(number->Shown().text.trimmed(), QStringLiteral("8"));
    }

    // Frame 8's frame buttons as the editor built them: the first opens
    // pop-up window 11, the second of the window list; the button in that
    // window closes it; the second opens the frame before frame 8 in the
    // project's frame list.
    void theFrameButtonsOpenAndCloseTheirWindowAndGoBack()
    {
        FirstRun run;
        Start(run, {}, {QStringLiteral("screens")});
        if (!run.host)
            return;
        // the fifth frame of the list: there are no frames 4 to 7
        Button* open = OnFrame<Button>(*run.host, 4, QPoint(50, 300));
        QVERIFY(open && open->HasFunction());
        Frame* screens = run.host->CurrentFrame();
        Button* back = ObjectAt(screens, QPoint(210, 300));
        QVERIFY(back && back->HasFunction());

        Touch(open);
        // the window by its list position, not by its number
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetDialog(), quint64(1) << 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(screens->findChildren<Dialog*>().size(), 1, 5000);
        Button* close = screens->findChild<Dialog*>()->findChild<Button*>();
        QVERIFY(close && close->HasFunction());
        Touch(close);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetDialog(), quint64(0), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(screens->findChildren<Dialog*>().isEmpty(), 5000);
        QCOMPARE(run.host->CurrentFrame(), screens);

        Touch(back);
        // the frame before frame 8 in the list, frame 3 at position 3
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 3, 5000);
    }

    // Frame 8's button that opens system window 12 opens it, not pop-up
    // window 12 or any other; the button in it closes it again and frame 8
    // stays.
    void theFrameButtonsOpenAndCloseASystemWindow()
    {
        FirstRun run;
        Start(run, {}, {QStringLiteral("screens")});
        if (!run.host)
            return;
        QCOMPARE(g_WinControl.GetMaxSysDialog(), 1);
        Button* open = OnFrame<Button>(*run.host, 4, QPoint(50, 380));
        QVERIFY(open && open->HasFunction());
        Frame* screens = run.host->CurrentFrame();

        Touch(open);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetSysDialog(), quint64(1), 5000);
        QCOMPARE(g_WinControl.GetDialog(), quint64(0));
        QTRY_COMPARE_WITH_TIMEOUT(screens->findChildren<Dialog*>().size(), 1, 5000);
        Button* close = screens->findChild<Dialog*>()->findChild<Button*>();
        QVERIFY(close && close->HasFunction());
        Touch(close);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetSysDialog(), quint64(0), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(screens->findChildren<Dialog*>().isEmpty(), 5000);
        QCOMPARE(run.host->CurrentFrame(), screens);
        QCOMPARE(g_WinControl.GetFrame(), 4);
    }

    // Frame 8's jumps for grade 2, with the operator logged in, who has no
    // grade: both show the touch-ban sign. The one that offers no login does nothing when
    // touched; the other opens the login dialog and keeps the frame, and
    // once the fitter logged in there on the keyboard, its waiting touch is
    // taken up and frame 2 comes without a new one. A wrong password logs
    // nobody in and jumps nowhere. Back on frame 8 the fitter's touch on the
    // first one jumps to frame 1.
    void theFrameButtonsForAGradeWaitForItsLogin()
    {
        constexpr int screensAt = 4;
        FirstRun run;
        Start(run, {}, {QStringLiteral("screens")});
        if (!run.host)
            return;
        Button* asks = OnFrame<Button>(*run.host, screensAt, QPoint(370, 300));
        QVERIFY(asks && asks->HasFunction());
        Frame* screens = run.host->CurrentFrame();
        Button* silent = ObjectAt(screens, QPoint(530, 300));
        QVERIFY(silent && silent->HasFunction());
        QCOMPARE(g_UserRight.GetCurUserName(), QStringLiteral("Operator"));
        // the panel's touch-ban picture, which the panel reads as it paints
        const QString banPath = Utility::s_BanTouchFilePath;
        QVERIFY2(banPath.startsWith(run.folder.path() + '/'), qPrintable(banPath));
        const QColor banBlue(10, 20, 250);
        QImage ban(8, 8, QImage::Format_RGB32);
        ban.fill(banBlue);
        QVERIFY(QDir().mkpath(QFileInfo(banPath).path()) && ban.save(banPath));
        const auto middle = [](QWidget* w) { return w->grab().toImage().pixelColor(w->rect().center()); };
        asks->update();
        silent->update();
        QTRY_COMPARE_WITH_TIMEOUT(middle(asks), banBlue, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(middle(silent), banBlue, 5000);
        const auto loginOf = [screens] { return screens->findChild<QWidget*>(QStringLiteral("Userlogin")); };

        Touch(silent);
        QTest::qWait(500);
        QCOMPARE(g_WinControl.GetFrame(), screensAt);
        QVERIFY(!loginOf());

        // the login dialog, filled in as the operator does it
        const auto logIn = [&](const QString& password) {
            QTRY_VERIFY_WITH_TIMEOUT(loginOf(), 5000);
            QWidget* login = loginOf();
            auto* users = login->findChild<QComboBox*>(QStringLiteral("users"));
            QVERIFY(users);
            users->setCurrentIndex(users->findText(QStringLiteral("Fitter")));
            QCOMPARE(users->currentText(), QStringLiteral("Fitter"));
            Touch(login->findChild<QPushButton*>(QStringLiteral("password")));
            QTRY_VERIFY_WITH_TIMEOUT(screens->findChild<ASCIIKey*>(), 5000);
            QPointer<ASCIIKey> keyboard = screens->findChild<ASCIIKey*>();
            QVERIFY(QTest::qWaitForWindowExposed(keyboard));
            for (const QChar c : password + QChar('\n')) {
                auto* key = keyboard->findChild<QAbstractButton*>(QStringLiteral("pushButton")
                                                                  + (c == '\n' ? QStringLiteral("Enter") : QString(c)));
                QVERIFY2(key, qPrintable(QString(c)));
                Touch(key);
            }
            QTRY_VERIFY_WITH_TIMEOUT(keyboard.isNull(), 5000);
            Touch(login->findChild<QPushButton*>(QStringLiteral("confirm")));
        };

        Touch(asks);
        logIn(QStringLiteral("1358"));
        if (QTest::currentTestFailed())
            return;
        QTest::qWait(500);
        QCOMPARE(g_UserRight.GetCurUserName(), QStringLiteral("Operator"));
        QCOMPARE(g_WinControl.GetFrame(), screensAt);
        QVERIFY(loginOf());

        logIn(QStringLiteral("1357"));
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 2, 5000);
        QCOMPARE(g_UserRight.GetCurUserName(), QStringLiteral("Fitter"));

        Button* now = OnFrame<Button>(*run.host, screensAt, QPoint(530, 300));
        QVERIFY(now);
        // no ban sign any more
        QTRY_VERIFY_WITH_TIMEOUT(middle(now) != banBlue, 5000);
        Touch(now);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 1, 5000);
    }

    // The screens after the user made frames 12 "Spare" (blue), 13 and 15
    // "Picture" (a red picture) and window 14 "Note" in their dialogs, then
    // moved and deleted screens (qn_demoruntime's "reorder",
    // ReorderedScreens): the frames are 0, 12, 1, 2, 3, 4, 8, 15 and the
    // windows 14, 11. Every stored reference reaches the screen it named:
    // the start frame, frame 4's jump to frame 1, the coils that switch to
    // frame 1 and open windows 11 and 14, frame 8's buttons that open window
    // 11 and go back to the frame before it. Spare and Picture show the
    // background of their dialog, Note stands where its dialog put it, at
    // its size, without a title bar.
    void theScreensReachedAfterTheUserReorderedThem()
    {
        constexpr int spare = 1, second = 2, bits = 5, screens = 6, picture = 7;
        constexpr int note = 0, window11 = 1;
        FirstRun run;
        Start(run, {{"co", 45, {0, 0, 0, 0}}},
              {QStringLiteral("bits"), QStringLiteral("screens"), QStringLiteral("reorder")});
        if (!run.host)
            return;
        QCOMPARE(g_WinControl.GetMaxFrame(), 8);
        QCOMPARE(g_WinControl.GetMaxDialog(), 2);
        QCOMPARE(g_WinControl.GetFrame(), 0);

        g_WinControl.SetFrame(spare);
        QTRY_VERIFY_WITH_TIMEOUT(run.host->CurrentFrame() && run.host->CurrentFrame() != run.start, 5000);
        QCOMPARE(run.host->CurrentFrame()->grab().toImage().pixelColor(400, 300), QColor(0, 128, 255));
        // guarded: the next frame may be made where this one stood, and an
        // address alone would not show the change
        QPointer<Frame> before = run.host->CurrentFrame();
        g_WinControl.SetFrame(picture);
        QTRY_VERIFY_WITH_TIMEOUT(run.host->CurrentFrame() && run.host->CurrentFrame() != before, 5000);
        QVERIFY(run.host->CurrentFrame()->HasPicture());
        QCOMPARE(run.host->CurrentFrame()->grab().toImage().pixelColor(400, 300), QColor(200, 40, 40));

        Button* jump = OnFrame<Button>(*run.host, bits, QPoint(210, 380));
        QVERIFY(jump && jump->HasFunction());
        Touch(jump);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), second, 5000);

        g_WinControl.SetFrame(0);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 0, 5000);
        QVERIFY(run.device.Set(QStringLiteral("co"), 46, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), second, 10000);
        QVERIFY(run.device.Set(QStringLiteral("co"), 47, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetDialog(), quint64(1) << window11, 10000);
        QVERIFY(run.device.Set(QStringLiteral("co"), 47, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetDialog(), quint64(0), 10000);
        QVERIFY(run.device.Set(QStringLiteral("co"), 48, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetDialog(), quint64(1) << note, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(run.host->CurrentFrame()->findChildren<Dialog*>().size(), 1, 5000);
        const Dialog* shown = run.host->CurrentFrame()->findChild<Dialog*>();
        QCOMPARE(shown->geometry(), QRect(40, 60, 300, 120));
        QVERIFY(!shown->TitleBar());
        QVERIFY(run.device.Set(QStringLiteral("co"), 48, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetDialog(), quint64(0), 10000);

        // frame 1 has an object where frame 8's button is
        before = run.host->CurrentFrame();
        g_WinControl.SetFrame(screens);
        QTRY_VERIFY_WITH_TIMEOUT(run.host->CurrentFrame() && run.host->CurrentFrame() != before, 5000);
        Frame* onScreens = run.host->CurrentFrame();
        Button* open = ObjectAt(onScreens, QPoint(50, 300));
        QVERIFY(open && open->HasFunction());
        Button* back = ObjectAt(onScreens, QPoint(210, 300));
        QVERIFY(back && back->HasFunction());
        Touch(open);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetDialog(), quint64(1) << window11, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(onScreens->findChildren<Dialog*>().size(), 1, 5000);
        Button* close = onScreens->findChild<Dialog*>()->findChild<Button*>();
        QVERIFY(close && close->HasFunction());
        Touch(close);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetDialog(), quint64(0), 5000);
        Touch(back);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), bits, 5000);
    }

    // Frame 4's multi-function button jumps to frame 1 on its press and
    // sets coil 45 on its release. Held for 0.5 s (the screens settle every
    // 100 ms meanwhile), it keeps frame 4 while the finger is down; after
    // the release the device holds coil 45 set, written once, and frame 1
    // is shown.
    void aMultiFunctionButtonJumpsAfterItsReleaseStep()
    {
        constexpr int coil = 45;
        FirstRun run;
        Start(run, {{"co", coil, {0}}}, {QStringLiteral("bits")});
        if (!run.host)
            return;
        QPointer<Button> button = OnFrame<Button>(*run.host, 4, QPoint(210, 380));
        QVERIFY(button && button->HasFunction());
        const auto coilHolds = [&run] { return run.device.Get(QStringLiteral("co"), coil, 1).value(0, 0xFFFF); };

        QWidget* window = button->window();
        const QPoint inWindow = button->mapTo(window, button->rect().center());
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QTest::qWait(500);
        const int heldFrame = g_WinControl.GetFrame();
        // a button gone with its frame leaves the release to what is there now
        QWidget* under = button ? button.data() : window->childAt(inWindow);
        QWidget* target = under ? under : window;
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, inWindow));
        QTRY_COMPARE_WITH_TIMEOUT(coilHolds(), quint16(1), 10000);
        QCOMPARE(heldFrame, 4);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 1, 5000);
        QTest::qWait(300);
        QCOMPARE(run.device.Writes(QStringLiteral("co"), coil), 1L);
    }

    // Frame 22's stepping buttons, set through their dialog, each touch
    // writing the value of the next state into the register the device
    // delivered and showing the state the device then holds: the state
    // numbers round past 3, the custom 32-bit values (both words, the low
    // one first) on release, the powers of two round past 16, and custom
    // 16-bit values with the notification coil set at each touch. A value
    // the device sets in between chooses the next state: past the states
    // the first one, an unknown power the one after the last written, a
    // custom value the state after its own.
    void theSteppingButtonsStepAsTheirDialogsSet_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("reg");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<quint32>("start");
        QTest::addColumn<QList<quint32>>("written");   // after each touch
        QTest::addColumn<QList<int>>("shown");         // the state shown then
        QTest::addColumn<quint32>("deviceSets");
        QTest::addColumn<quint32>("thenWritten");
        QTest::addColumn<int>("informCoil");           // 0: none
        QTest::newRow("state numbers") << QPoint(20, 20) << 800 << false << 0u << QList<quint32>{1, 2, 3, 0}
                                       << QList<int>{1, 2, 3, 0} << 7u << 0u << 0;
        QTest::newRow("custom 32-bit, on release")
            << QPoint(200, 20) << 802 << true << 9u << QList<quint32>{5, 70000, 9, 5} << QList<int>{0, 1, 2, 0} << 9u
            << 5u << 0;
        QTest::newRow("powers of two") << QPoint(380, 20) << 804 << false << 1u << QList<quint32>{2, 4, 8, 16, 1}
                                       << QList<int>{1, 2, 3, 4, 0} << 3u << 2u << 0;
        QTest::newRow("custom 16-bit, notifying") << QPoint(560, 20) << 806 << false << 0u
                                                  << QList<quint32>{300, 65535, 0} << QList<int>{2, 0, 1} << 65535u
                                                  << 0u << 610;
    }

    void theSteppingButtonsStepAsTheirDialogsSet()
    {
        QFETCH(QPoint, at);
        QFETCH(int, reg);
        QFETCH(bool, wide);
        QFETCH(quint32, start);
        QFETCH(QList<quint32>, written);
        QFETCH(QList<int>, shown);
        QFETCH(quint32, deviceSets);
        QFETCH(quint32, thenWritten);
        QFETCH(int, informCoil);
        const auto words = [wide](quint32 value) {
            return wide ? QList<quint16>{quint16(value), quint16(value >> 16)} : QList<quint16>{quint16(value)};
        };
        FirstRun run;
        QList<Held> held{{"hr", reg, words(start)}};
        if (informCoil)
            held << Held{"co", informCoil, {0}};
        Start(run, held, {QStringLiteral("stepdialogs")});
        if (!run.host)
            return;
        Button* button = OnFrame<Button>(*run.host, 4, at);
        QVERIFY(button && button->HasFunction());
        const auto holds = [&] { return run.device.Get(QStringLiteral("hr"), reg, wide ? 2 : 1); };
        const auto state = [button, wide] {
            if (wide) {
                const auto face = dynamic_cast<const LampFnc_StepStates<unsigned int>*>(button->Face());
                return face ? face->CurrentState() : -1;
            }
            const auto face = dynamic_cast<const LampFnc_StepStates<unsigned short>*>(button->Face());
            return face ? face->CurrentState() : -1;
        };
        // a touch acts on the value delivered: the face shows it first
        QTRY_VERIFY_WITH_TIMEOUT(state() != LampFnc_StepStates<unsigned short>::NoState, 10000);
        for (int i = 0; i < written.size(); ++i) {
            Touch(button);
            QTRY_COMPARE_WITH_TIMEOUT(holds(), words(written.at(i)), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(state(), shown.at(i), 10000);
            QCOMPARE(run.device.Writes(QStringLiteral("hr"), reg), long(i + 1));
        }
        if (informCoil)
            QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("co"), informCoil, 1), QList<quint16>{1}, 10000);

        QVERIFY(run.device.Set(QStringLiteral("hr"), reg, words(deviceSets)));
        const int touches = written.size() + 1;
        // what the face shows says the device's value came
        QTRY_VERIFY_WITH_TIMEOUT(state() != shown.last() || deviceSets == written.last(), 10000);
        QTest::qWait(300);
        Touch(button);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Writes(QStringLiteral("hr"), reg), long(touches), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(holds(), words(thenWritten), 10000);
    }

    // Frame 22's multi-function button that takes a value typed on the
    // keypad and then shows frame 1: the frame changes, the keypad opens on
    // frame 1, and the value typed there reaches the device once.
    void aMultiFunctionEntryBeforeAJumpIsTypedOnTheNextFrame()
    {
        FirstRun run;
        Start(run, {{"hr", 838, {7}}}, {QStringLiteral("stepdialogs")});
        if (!run.host)
            return;
        Button* entry = OnFrame<Button>(*run.host, 4, QPoint(380, 320));
        QVERIFY(entry && entry->HasFunction());
        Touch(entry);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(run.host->CurrentFrame() && run.host->CurrentFrame()->findChild<NumberKey*>(), 10000);
        QPointer<NumberKey> keypad = run.host->CurrentFrame()->findChild<NumberKey*>();
        QVERIFY(QTest::qWaitForWindowExposed(keypad));
        TapKeys(keypad, {"Clr", "5", "Enter"});
        QTRY_VERIFY_WITH_TIMEOUT(keypad.isNull(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 838, 1), QList<quint16>{5}, 10000);
        QTest::qWait(300);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), 838), 1L);
        QCOMPARE(g_WinControl.GetFrame(), 1);
    }

    // Frame 22's first stepping button shows its states' texts in the
    // panel's language, its first or its second, and its current cell
    // blinks only while coil 611 is set.
    void aSteppingButtonShowsItsLanguageAndBlinksByItsBit()
    {
        FirstRun run;
        Start(run, {{"hr", 800, {2}}, {"co", 611, {0}}}, {QStringLiteral("stepdialogs")});
        if (!run.host)
            return;
        Button* button = OnFrame<Button>(*run.host, 4, QPoint(20, 20));
        QVERIFY(button && button->HasFunction());
        const auto face = dynamic_cast<const LampFnc_StepStates<unsigned short>*>(button->Face());
        QVERIFY(face);
        QTRY_COMPARE_WITH_TIMEOUT(face->CurrentState(), 2, 10000);
        QCOMPARE(int(face->ShownLanguage()), 0);
        QVERIFY(!Blinks(button, 1500));
        const QImage first = button->grab().toImage();
        {
            auto back = qScopeGuard([] { g_PublicFnc.SetLanguage(0); });
            g_PublicFnc.SetLanguage(1);
            QTRY_COMPARE_WITH_TIMEOUT(int(face->ShownLanguage()), 1, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(button->grab().toImage() != first, 10000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(int(face->ShownLanguage()), 0, 10000);

        QVERIFY(run.device.Set(QStringLiteral("co"), 611, {1}));
        QVERIFY(Blinks(button, 5000));
        QVERIFY(run.device.Set(QStringLiteral("co"), 611, {0}));
        QTRY_VERIFY_WITH_TIMEOUT(!Blinks(button, 1500), 10000);
    }

    // Frame 22's multi-function buttons, their steps set through the step
    // dialogs: one touch of the first sets, resets and toggles its coils
    // and writes its constants in their types (BCD digits, the float's and
    // the 32-bit values' words low first), each once; the second holds one
    // coil set and another clear while pressed, writes its two unsigned
    // maxima and then shows the frame before it; the third and fourth take
    // a value typed on the keypad (signed; BCD digits up to 9999); the
    // fifth sets its coil and opens the only pop-up window, the sixth shows
    // the start frame.
    void theMultiFunctionButtonsDoTheirSteps()
    {
        FirstRun run;
        Start(run,
              {{"co", 600, {0, 1, 0, 0, 1, 0, 0}},
               {"hr", 810, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
               {"hr", 824, {0, 0}}},
              {QStringLiteral("stepdialogs")});
        if (!run.host)
            return;
        const auto coils = [&run](int from, int count) { return run.device.Get(QStringLiteral("co"), from, count); };
        const auto regs = [&run](int from, int count) { return run.device.Get(QStringLiteral("hr"), from, count); };
        Button* writes = OnFrame<Button>(*run.host, 4, QPoint(20, 120));
        QVERIFY(writes && writes->HasFunction());
        Frame* stepping = run.host->CurrentFrame();
        // the toggle acts on the coil its device delivered
        QTRY_VERIFY_WITH_TIMEOUT(WritesDelivered(), 10000);
        QTest::qWait(500);
        Touch(writes);
        QTRY_COMPARE_WITH_TIMEOUT(regs(817, 2), (QList<quint16>{0x0000, 0x8000}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(coils(600, 3), (QList<quint16>{1, 0, 1}), 10000);
        QCOMPARE(regs(810, 1), QList<quint16>{0xFFFB});
        QCOMPARE(regs(812, 2), (QList<quint16>{0x5678, 0x1234}));
        QCOMPARE(regs(814, 2), (QList<quint16>{0x0000, 0x3FC0}));
        QTRY_COMPARE_WITH_TIMEOUT(regs(816, 1), QList<quint16>{0x0093}, 10000);
        QTest::qWait(300);
        for (int reg : {810, 812, 814, 816, 817})
            QCOMPARE(run.device.Writes(QStringLiteral("hr"), reg), 1L);
        for (int coil : {600, 601, 602})
            QCOMPARE(run.device.Writes(QStringLiteral("co"), coil), 1L);

        Button* jogs = ObjectAt(stepping, QPoint(200, 120));
        QVERIFY(jogs && jogs->HasFunction());
        const QPoint centre = jogs->rect().center();
        QTest::mousePress(jogs, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_COMPARE_WITH_TIMEOUT(coils(603, 2), (QList<quint16>{1, 0}), 10000);
        QCOMPARE(g_WinControl.GetFrame(), 4);
        QTest::mouseRelease(jogs, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_COMPARE_WITH_TIMEOUT(coils(603, 2), (QList<quint16>{0, 1}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(regs(820, 3), (QList<quint16>{0xFFFF, 0xFFFF, 0xFFFF}), 10000);
        // the frame before frame 22 in the list: frame 3 at position 3
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 3, 5000);

        Button* signedEntry = OnFrame<Button>(*run.host, 4, QPoint(380, 120));
        QVERIFY(signedEntry && signedEntry->HasFunction());
        stepping = run.host->CurrentFrame();
        QPointer<NumberKey> keypad = OpenKeypad(signedEntry, stepping);
        QVERIFY(keypad);
        QCOMPARE(KeypadLimits(keypad), QStringLiteral("Min:-32768 Max:32767"));
        TapKeys(keypad, {"Clr", "PM", "4", "0", "Enter"});
        QTRY_VERIFY_WITH_TIMEOUT(keypad.isNull(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(regs(824, 1), QList<quint16>{quint16(-40)}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(coils(605, 1), QList<quint16>{1}, 10000);

        Button* bcdEntry = ObjectAt(stepping, QPoint(560, 120));
        QVERIFY(bcdEntry && bcdEntry->HasFunction());
        keypad = OpenKeypad(bcdEntry, stepping);
        QVERIFY(keypad);
        QCOMPARE(KeypadLimits(keypad), QStringLiteral("Min:0 Max:9999"));
        TapKeys(keypad, {"Clr", "1", "2", "3", "4", "Enter"});
        QTRY_VERIFY_WITH_TIMEOUT(keypad.isNull(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(regs(825, 1), QList<quint16>{0x1234}, 10000);

        Button* window = ObjectAt(stepping, QPoint(20, 220));
        QVERIFY(window && window->HasFunction());
        Touch(window);
        QTRY_COMPARE_WITH_TIMEOUT(coils(606, 1), QList<quint16>{1}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetDialog(), quint64(1), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(stepping->findChildren<Dialog*>().size(), 1, 5000);

        Button* home = ObjectAt(stepping, QPoint(200, 220));
        QVERIFY(home && home->HasFunction());
        Touch(home);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 0, 5000);
    }

    // Frame 22's multi-function buttons that take a 32-bit or float value
    // typed on the keypad: the keypad shows the limits of the register's
    // type, and the value reaches the device in both words, the low one
    // first (BCD in digits).
    void theMultiFunctionEntriesTakeTheirTypesRange_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("reg");
        QTest::addColumn<QString>("limits");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<quint16>>("words");
        QTest::newRow("float") << QPoint(380, 220) << 830 << "Min:-999999999.9999 Max:999999999.9999"
                               << QStringList{"1", "Bit", "5"} << QList<quint16>{0x0000, 0x3FC0};
        QTest::newRow("32-bit unsigned") << QPoint(560, 220) << 832 << "Min:0 Max:4294967295"
                                         << QStringList{"7", "0", "0", "0", "0"} << QList<quint16>{0x1170, 0x0001};
        QTest::newRow("32-bit BCD") << QPoint(20, 320) << 834 << "Min:0 Max:99999999"
                                    << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}
                                    << QList<quint16>{0x5678, 0x1234};
        QTest::newRow("32-bit signed") << QPoint(200, 320) << 836 << "Min:-2147483648 Max:2147483647"
                                       << QStringList{"PM", "7", "0", "0", "0", "0"} << QList<quint16>{0xEE90, 0xFFFE};
    }

    void theMultiFunctionEntriesTakeTheirTypesRange()
    {
        QFETCH(QPoint, at);
        QFETCH(int, reg);
        QFETCH(QString, limits);
        QFETCH(QStringList, keys);
        QFETCH(QList<quint16>, words);
        FirstRun run;
        Start(run, {{"hr", reg, {0, 0}}}, {QStringLiteral("stepdialogs")});
        if (!run.host)
            return;
        Button* entry = OnFrame<Button>(*run.host, 4, at);
        QVERIFY(entry && entry->HasFunction());
        Frame* stepping = run.host->CurrentFrame();
        QPointer<NumberKey> keypad = OpenKeypad(entry, stepping);
        QVERIFY(keypad);
        QCOMPARE(KeypadLimits(keypad), limits);
        TapKeys(keypad, QStringList{"Clr"} + keys + QStringList{"Enter"});
        QTRY_VERIFY_WITH_TIMEOUT(keypad.isNull(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), reg, 2), words, 10000);
        QTest::qWait(300);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), reg), 1L);
    }

    // Frame 25's number inputs, each made through its dialog: the data
    // type, format, decimals, range and scaling chosen there reach the
    // keypad (its limits, the value it opens on) and what it writes; a
    // notification reaches the device after the value, and neither reaches
    // it from an entry cancelled.
    void theNumberInputsEnterAsTheirDialogsChose_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("reg");
        QTest::addColumn<QList<quint16>>("held");
        QTest::addColumn<QString>("limits");
        QTest::addColumn<QString>("opensOn");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<quint16>>("words");
        QTest::addColumn<QList<quint16>>("writes");  // the write order to the holding registers
        QTest::newRow("two decimals") << 0 << 1000 << QList<quint16>{0, 0} << "Min:0 Max:100.00" << ""
                                      << QStringList{"1", "2", "Bit", "5"} << QList<quint16>{1250, 0}
                                      << QList<quint16>{1000, 1016};
        QTest::newRow("hexadecimal") << 1 << 1001 << QList<quint16>{0xFF, 0} << "Min:0 Max:FFFF" << "FF"
                                     << QStringList{"A", "B", "C"} << QList<quint16>{0x0ABC, 0}
            << QList<quint16>{1001};
        QTest::newRow("scaled by 0.1") << 2 << 1002 << QList<quint16>{50, 0} << "Min:-10 Max:10" << "5"
                                       << QStringList{"PM", "7"} << QList<quint16>{0xFFBA, 0}
            << QList<quint16>{1002};
        QTest::newRow("32-bit octal") << 3 << 1004 << QList<quint16>{0, 0} << "Min:0 Max:37777777777" << ""
                                      << QStringList{"7", "7", "7"} << QList<quint16>{0x01FF, 0}
            << QList<quint16>{1004};
        // the ends of the 32-bit types: the most negative number, the
        // largest of eight BCD digits
        QTest::newRow("32-bit signed") << 4 << 1006 << QList<quint16>{0xFFFE, 0xFFFF}
                                       << "Min:-2147483648 Max:2147483647" << "-2"
                                       << QStringList{"PM", "2", "1", "4", "7", "4", "8", "3", "6", "4", "8"}
                                       << QList<quint16>{0x0000, 0x8000} << QList<quint16>{1006};
        QTest::newRow("32-bit BCD") << 6 << 1010 << QList<quint16>{0, 0} << "Min:0 Max:99999999" << ""
                                    << QStringList{"9", "9", "9", "9", "9", "9", "9", "9"}
                                    << QList<quint16>{0x9999, 0x9999} << QList<quint16>{1010};
        QTest::newRow("16-bit BCD") << 5 << 1008 << QList<quint16>{0x1234, 0} << "Min:0 Max:9999" << "1234"
                                    << QStringList{"9", "8", "7"} << QList<quint16>{0x0987, 0}
            << QList<quint16>{1008};
        QTest::newRow("float") << 7 << 1012 << QList<quint16>{0, 0} << "Min:-50.00 Max:50.00" << "0.00"
                               << QStringList{"PM", "3", "Bit", "1", "4"} << QList<quint16>{0xF5C3, 0xC048}
            << QList<quint16>{1012};
    }

    void theNumberInputsEnterAsTheirDialogsChose()
    {
        QFETCH(int, cell);
        QFETCH(int, reg);
        QFETCH(QList<quint16>, held);
        QFETCH(QString, limits);
        QFETCH(QString, opensOn);
        QFETCH(QStringList, keys);
        QFETCH(QList<quint16>, words);
        QFETCH(QList<quint16>, writes);
        FirstRun run;
        Start(run, {{"hr", reg, held}, {"hr", 1016, {0}}}, {QStringLiteral("entries")});
        if (!run.host)
            return;
        Button* entry = OnFrame<Button>(*run.host, 4, EntryAt(cell));
        QVERIFY(entry && entry->HasFunction());
        Frame* entries = run.host->CurrentFrame();
        // the keypad opens on the value only once the device delivered it
        if (!opensOn.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(!NumberFaceText(entry).isEmpty(), 10000);
        // an entry cancelled writes nothing, the notification neither
        QPointer<NumberKey> keypad = OpenKeypad(entry, entries);
        QVERIFY(keypad);
        TapKeys(keypad, keys + QStringList{"Esc"});
        QTRY_VERIFY_WITH_TIMEOUT(keypad.isNull(), 5000);
        keypad = OpenKeypad(entry, entries);
        QVERIFY(keypad);
        QCOMPARE(KeypadLimits(keypad), limits);
        QCOMPARE(KeypadLabel(keypad, "InputVal"), opensOn);
        TapKeys(keypad, keys + QStringList{"Enter"});
        QTRY_VERIFY_WITH_TIMEOUT(keypad.isNull(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), reg, 2), words, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.WriteOrder(QStringLiteral("hr")), writes, 5000);
        QTest::qWait(300);
        QCOMPARE(run.device.WriteOrder(QStringLiteral("hr")), writes);
    }

    // A device that falls silent while a keypad is open: the keypad stays,
    // the entry confirmed meanwhile is dropped and named, the face keeps
    // what the device holds, and the device gets nothing once it answers
    // again.
    void anEntryMadeWhileTheDeviceIsSilentIsDropped()
    {
        FirstRun run;
        Start(run, {{"hr", 1000, {1234}}}, {QStringLiteral("entries")});
        if (!run.host)
            return;
        Button* entry = OnFrame<Button>(*run.host, 4, EntryAt(0));
        QVERIFY(entry && entry->HasFunction() && run.host->Banner());
        Frame* entries = run.host->CurrentFrame();
        QTRY_COMPARE_WITH_TIMEOUT(NumberFaceText(entry), QStringLiteral("12.34"), 10000);
        QPointer<NumberKey> keypad = OpenKeypad(entry, entries);
        QVERIFY(keypad);
        QVERIFY(run.device.Freeze(true));
        TapKeys(keypad, {"5", "0"});
        // Enter once the panel has found the device silent: a request sent
        // before that would wait in the frozen device's socket and be
        // served when it runs on, as any device on a link does
        const auto linkErrorShown = [&run] {
            const QStringList lines = run.host->Banner()->Lines();
            return !lines.isEmpty() && lines.first().startsWith(QLatin1String("Net Err"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(linkErrorShown(), 20000);
        QVERIFY(!keypad.isNull());
        TapKeys(keypad, {"Enter"});
        QTRY_VERIFY_WITH_TIMEOUT(keypad.isNull(), 5000);
        // the banner names the channel's last dropped write: the entry's
        // register or its notification's, dropped after it
        const auto dropShown = [&run] {
            const QStringList lines = run.host->Banner()->Lines();
            return lines.contains(QStringLiteral("Write dropped: word 1000"))
                   || lines.contains(QStringLiteral("Write dropped: word 1016"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(dropShown(), 20000);
        QCOMPARE(NumberFaceText(entry), QStringLiteral("12.34"));

        QVERIFY(run.device.Freeze(false));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 1000, {4321}));
        QTRY_COMPARE_WITH_TIMEOUT(NumberFaceText(entry), QStringLiteral("43.21"), 15000);
        QTest::qWait(1000);
        QCOMPARE(run.device.WriteOrder(QStringLiteral("hr")), QList<quint16>());
        QCOMPARE(run.device.Get(QStringLiteral("hr"), 1000, 1), QList<quint16>{4321});
    }

    // Frame 25's text inputs, made through their dialog: the keyboard
    // takes as many characters as the dialog's count, and the bytes go two
    // a register, the first in the low byte or, with the bytes swapped, in
    // the high byte, a blank filling the odd one.
    void theTextInputsWriteAsTheirDialogsChose_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("reg");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<quint16>>("words");
        QTest::newRow("letters of two pages") << 9 << 1020 << QStringList{"ABC", "a", "lower", "B", "Num", "&"}
                                              << "aB&" << QList<quint16>{0x4261, 0x2026, 0, 0};
        QTest::newRow("bytes swapped, five characters")
            << 10 << 1024 << QStringList{"1", "2", "3", "4", "5", "6"} << "12345"
            << QList<quint16>{0x3132, 0x3334, 0x3520, 0};
    }

    void theTextInputsWriteAsTheirDialogsChose()
    {
        QFETCH(int, cell);
        QFETCH(int, reg);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(QList<quint16>, words);
        FirstRun run;
        Start(run, {{"hr", reg, {0, 0, 0, 0}}}, {QStringLiteral("entries")});
        if (!run.host)
            return;
        Button* input = OnFrame<Button>(*run.host, 4, EntryAt(cell));
        QVERIFY(input && input->HasFunction());
        Frame* entries = run.host->CurrentFrame();
        Touch(input);
        QTRY_VERIFY_WITH_TIMEOUT(entries->findChild<ASCIIKey*>(), 5000);
        QPointer<ASCIIKey> keyboard = entries->findChild<ASCIIKey*>();
        QVERIFY(QTest::qWaitForWindowExposed(keyboard));
        for (const QString& key : keys) {
            auto* button = keyboard->findChild<QAbstractButton*>(QStringLiteral("pushButton") + key);
            QVERIFY2(button && button->isVisible(), qPrintable(key));
            Touch(button);
        }
        auto* entry = keyboard->findChild<QLabel*>(QStringLiteral("InputVal"));
        QVERIFY(entry);
        QCOMPARE(entry->text(), shown);
        Touch(keyboard->findChild<QAbstractButton*>(QStringLiteral("pushButtonEnter")));
        QTRY_VERIFY_WITH_TIMEOUT(keyboard.isNull(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), reg, 4), words, 10000);
    }

    // Frame 25's function button chosen in its dialog to set the date and
    // time opens the panel's dialog for it; exit sets nothing, confirm sets
    // the clock to the date and time the dialog shows.
    void theDateAndTimeButtonSetsTheClockShown()
    {
        FirstRun run;
        Start(run, {}, {QStringLiteral("entries")});
        if (!run.host)
            return;
        Button* clock = OnFrame<Button>(*run.host, 4, EntryAt(13));
        QVERIFY(clock && clock->HasFunction());
        Frame* entries = run.host->CurrentFrame();
        const auto opened = [clock, entries] {
            Touch(clock);
            if (!QTest::qWaitFor([entries] { return entries->findChild<SetDateTime*>() != nullptr; }, 5000))
                return QPointer<SetDateTime>();
            QPointer<SetDateTime> dialog = entries->findChild<SetDateTime*>();
            return QTest::qWaitForWindowExposed(dialog) ? dialog : QPointer<SetDateTime>();
        };
        const auto dates = [this] { return m_Commands.Lines().filter(QRegularExpression(QStringLiteral("^date "))); };
        m_Commands.Clear();

        QPointer<SetDateTime> dialog = opened();
        QVERIFY(dialog);
        Touch(dialog->findChild<QPushButton*>(QStringLiteral("exit")));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 5000);
        QTest::qWait(300);
        QCOMPARE(dates(), QStringList());

        dialog = opened();
        QVERIFY(dialog);
        auto* date = dialog->findChild<QDateEdit*>(QStringLiteral("date"));
        auto* time = dialog->findChild<QDateTimeEdit*>(QStringLiteral("time"));
        QVERIFY(date && time);
        date->setDate(QDate(2031, 5, 6));
        const QString shown = date->date().toString(QStringLiteral("yyyy-MM-dd ")) +
                              time->time().toString(QStringLiteral("hh:mm:ss"));
        Touch(dialog->findChild<QPushButton*>(QStringLiteral("confirm")));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(dates(), QStringList{QStringLiteral("date -s ") + shown}, 5000);
    }

    // Frame 4's alternate button acts after a press of 0.5 s. On a panel
    // whose loop is busy (every turn of it takes 40 ms, so the 5 ms ticks
    // come 40 ms apart) a touch held 1.5 s is still a touch held past the
    // minimum: it writes the coil once.
    void aHoldOnABusyPanelActsAfterItsMinimumPress()
    {
        constexpr int coil = 43;
        FirstRun run;
        Start(run, {{"co", coil, {1}}}, {QStringLiteral("bits")});
        if (!run.host)
            return;
        const QPoint at(50 + 160 * (coil - 40), 300);
        Button* button = OnFrame<Button>(*run.host, 4, at);
        QVERIFY(button && button->HasFunction());
        const auto face = dynamic_cast<const LampFnc_Bit*>(button->Face());
        QVERIFY(face);
        QTRY_VERIFY_WITH_TIMEOUT(face->ShownValue(), 10000);
        const auto coilHolds = [&run] { return run.device.Get(QStringLiteral("co"), coil, 1).value(0, 0xFFFF); };

        QTimer busy;
        busy.setInterval(0);
        QObject::connect(&busy, &QTimer::timeout, [] { QThread::msleep(40); });
        busy.start();
        const QPoint centre = button->rect().center();
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::qWait(1500);
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::qWait(200);
        busy.stop();
        QTRY_COMPARE_WITH_TIMEOUT(coilHolds(), quint16(0), 10000);
        QTest::qWait(500);
        QCOMPARE(run.device.Writes(QStringLiteral("co"), coil), 1L);
    }

    // Frame 4's set button that asks first (coil 44): a touch writes nothing
    // until Yes in the panel's box; a box left alone closes itself after the
    // button's time-out and writes nothing.
    void theBitButtonThatAsksWritesOnlyOnYes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("left alone") << false;
    }

    void theBitButtonThatAsksWritesOnlyOnYes()
    {
        QFETCH(bool, yes);
        FirstRun run;
        Start(run, {{"co", 44, {0}}}, {QStringLiteral("bits")});
        if (!run.host)
            return;
        const QPoint at(50, 380);
        Button* button = OnFrame<Button>(*run.host, 4, at);
        QVERIFY(button && button->HasFunction());
        const auto coil44 = [&run] { return run.device.Get(QStringLiteral("co"), 44, 1).value(0, 0xFFFF); };

        Touch(button);
        QPointer<QMessageBox> box;
        QTRY_VERIFY_WITH_TIMEOUT((box = button->findChild<QMessageBox*>()) && box->isVisible(), 5000);
        QAbstractButton* confirm = nullptr;
        for (QAbstractButton* choice : box->buttons()) {
            if (choice->text() == QLatin1String("Yes"))
                confirm = choice;
        }
        QVERIFY(confirm);
        // the touch alone sends nothing
        QTest::qWait(300);
        QCOMPARE(run.device.Writes(QStringLiteral("co"), 44), 0L);
        if (yes) {
            confirm->click();
            QTRY_COMPARE_WITH_TIMEOUT(coil44(), quint16(1), 10000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!box || !box->isVisible(), 15000);
        }
        QTest::qWait(500);
        QCOMPARE(run.device.Writes(QStringLiteral("co"), 44), yes ? 1L : 0L);
        QCOMPARE(coil44(), quint16(yes ? 1 : 0));
    }

    // The device refuses coil 0 and holding register 100 (exception 2,
    // illegal data address): the bit button's press and the input's entry
    // each reach it once; the faces go back to what the device holds; the
    // banner names the refused address.
    void aRefusedWriteIsNotShownAsDone()
    {
        FirstRun run;
        Start(run, {{"co", 0, {0}}, {"hr", 100, {5}}});
        if (!run.host)
            return;
        // no write reaches them before the touches
        QVERIFY(run.device.Refuse(QStringLiteral("co"), 0));
        QVERIFY(run.device.Refuse(QStringLiteral("hr"), 100));
        Button* bit = ObjectAt(run.start, BitButtonAt);
        Button* input = ObjectAt(run.start, NumberEntryAt);
        Lamp* shown = ObjectAt<Lamp>(run.start, NumberDisplayAt);
        Lamp* lamp = ObjectAt<Lamp>(run.start, CoilLampAt);
        QVERIFY(bit && input && shown && lamp && run.host->Banner());
        const auto number = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(shown->Face());
        QVERIFY(number);
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("5"), 10000);
        // the coil comes in a read of its own: its faces show the device's
        // 0 only once that read was answered
        QVERIFY(StatesShown({bit->Face(), lamp->Face()}));
        const QImage off = bit->grab().toImage();
        const QImage lampOff = lamp->grab().toImage();
        const auto bannerSays = [&run](const QString& line) { return run.host->Banner()->Lines().contains(line); };

        // the bit button: one write, refused; the faces show the coil's 0
        Touch(bit);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Writes(QStringLiteral("co"), 0), 1L, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(bit->grab().toImage(), off, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(lamp->grab().toImage(), lampOff, 5000);
        // The device goes on answering the reads: the banner names the
        // refused write, and shows no link error beside it.
        QTRY_VERIFY_WITH_TIMEOUT(bannerSays(QStringLiteral("Write refused: bit 0"))
                                     && !run.host->Banner()->Lines().first().startsWith(QLatin1String("Net Err")),
                                 5000);
        QCOMPARE(Coil0(run.device), quint16(0));

        // the input's keypad: one write, refused; the displays show 5
        EnterOnKeypad(input, run.start, {"7", "Enter"});
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Writes(QStringLiteral("hr"), 100), 1L, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("5"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(bannerSays(QStringLiteral("Write refused: word 100")), 5000);
        QCOMPARE(Register100(run.device), quint16(5));
        // never sent again
        QTest::qWait(1500);
        QCOMPARE(run.device.Writes(QStringLiteral("co"), 0), 1L);
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), 100), 1L);
    }

    // The device goes away: the banner shows the link error, a press of
    // the bit button meanwhile is dropped and named on a line of its own.
    // Once the device answers again, the link error leaves the banner at
    // its next tick while the dropped write is still named, and the write
    // never reaches the device.
    void aPressDuringAnOutageIsDroppedAndTheBannerClears()
    {
        FirstRun run;
        Start(run, {{"co", 0, {0}}, {"hr", 100, {5}}});
        if (!run.host)
            return;
        const quint16 port = run.device.Port();
        Button* bit = ObjectAt(run.start, BitButtonAt);
        Lamp* shown = ObjectAt<Lamp>(run.start, NumberDisplayAt);
        QVERIFY(bit && shown && run.host->Banner());
        const auto number = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(shown->Face());
        QVERIFY(number);
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("5"), 10000);
        // the coil comes in a read of its own: until it was answered the
        // button's toggle has no value to start from and writes nothing
        QVERIFY(StatesShown({bit->Face()}));
        const auto bannerSays = [&run](const QString& line) { return run.host->Banner()->Lines().contains(line); };

        run.device.Stop();
        QTRY_VERIFY_WITH_TIMEOUT(bannerSays(QStringLiteral("Net Err: 0x7")), 15000);
        Touch(bit);
        QTRY_VERIFY_WITH_TIMEOUT(bannerSays(QStringLiteral("Write dropped: bit 0")), 5000);

        QVERIFY2(run.device.StartTcpServer(port), qPrintable(run.device.Log()));
        QVERIFY(run.device.Set(QStringLiteral("co"), 0, {0}));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {6}));
        // the link made anew (status 0) or a read answered (1)
        QTRY_VERIFY_WITH_TIMEOUT(SpcData::Read(SysReg::EthResult) <= 1, 10000);
        QElapsedTimer back;
        back.start();
        // the next tick hands the banner the success: no link error any more
        const auto linkErrorShown = [&run] {
            const QStringList lines = run.host->Banner()->Lines();
            return !lines.isEmpty() && lines.first().startsWith(QLatin1String("Net Err"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(!linkErrorShown(), 2500);
        QVERIFY2(back.elapsed() <= 2200, qPrintable(QString::number(back.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(bannerSays(QStringLiteral("Write dropped: bit 0")), 2500);
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("6"), 5000);
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < 3000) {
            QVERIFY(!linkErrorShown());
            QTest::qWait(100);
        }
        QCOMPARE(run.device.Writes(QStringLiteral("co"), 0), 0L);
        QCOMPARE(Coil0(run.device), quint16(0));
    }
};

QTEST_MAIN(TestEndToEndTouch)
#include "tst_endtoend_touch.moc"
