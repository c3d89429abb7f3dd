#pragma once
// What the panel's end-to-end tests share: the first project of a user,
// made and built by the editor's own code and prepared for the emulator
// (qn_demoruntime, run as a program), run by the panel in this process as
// the emulator's command line sets it up, against a real device on
// loopback or on a pseudo-terminal pair; the places of the project's
// objects, and touches on the real widgets. The cases are split by family
// over several programs, which wait on their devices and timers side by
// side.
#include "BakWidget.h"
#include "Button.h"
#include "CommandRecorder.h"
#include "EmulatorArgs.h"
#include "Frame.h"
#include "ModbusPeer.h"
#include "TestDefinitions.h"
#include "WinControl.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>

class SpcDynamic;

class EndToEndFixture
{
public:
    // Where the first project puts its objects on frame 0.
    static constexpr QPoint BitButtonAt{40, 40};
    static constexpr QPoint WordButtonAt{200, 40};
    static constexpr QPoint FrameButtonAt{360, 40};
    static constexpr QPoint NumberDisplayAt{40, 140};
    static constexpr QPoint NumberEntryAt{200, 140};
    static constexpr QPoint CoilLampAt{360, 140};
    static constexpr QPoint RegisterLampAt{520, 140};
    static constexpr QPoint TextLabelAt{40, 240};
    static constexpr QPoint TimeAt{200, 240};
    static constexpr QPoint DateAt{360, 240};
    static constexpr QPoint WeekdayAt{520, 240};
    static constexpr QPoint PicturesAt{40, 340};
    static constexpr QPoint MessageAt{200, 340};
    static constexpr QPoint GifAt{360, 340};
    static constexpr QPoint RollTextAt{520, 340};
    static constexpr QPoint LanguageButtonAt{520, 40};
    static constexpr QPoint StepsButtonAt{680, 140};
    static constexpr QPoint MeterAt{680, 40};
    static constexpr QPoint PieAt{690, 240};
    static constexpr QPoint BarAt{700, 336};
    static constexpr QPoint SliderAt{40, 410};
    static constexpr QPoint StepAt{360, 410};
    static constexpr QPoint RadioAt{520, 410};
    static constexpr QPoint DropDownAt{680, 204};
    static constexpr QPoint RecipeSelectAt{40, 204};
    // Frame 2's button that opens the recipe editor.
    static constexpr QPoint EditRecipeAt{100, 330};
    // The rectangle's place: the whole pixels of its rectangle grown by its
    // line.
    static constexpr QPoint RectangleAt{643, 348};
    static constexpr QPoint FlowBlockAt{200, 206};
    // Frame 6's four corner flow blocks, from left to right.
    static constexpr QPoint CornerFlowBlocksAt{20, 420};
    static constexpr int CornerFlowBlocksApart = 190;
    // No place: the first object of its kind, wherever it stands.
    static constexpr QPoint Anywhere{-1, -1};
    // Frame 6 of the project made with "moves", of faces that move or blink
    // by their own settings: the fifth of the list, there are no frames 4
    // and 5.
    static constexpr int MovingFaces = 4;
    // Frame 14 of the project made with "shapes", also the fifth of the
    // list, and a point inside its polygon.
    static constexpr int ShapesFrameAt = 4;
    // Frame 15 of the project made with "chartdialogs", the fifth of the
    // list as well.
    static constexpr int ChartDialogsAt = 4;
    // Frame 24 of the project made with "meterdialogs", the fifth of the
    // list as well.
    static constexpr int MeterDialogsAt = 4;
    static constexpr QPoint PolygonInside{460, 215};

    // A touch held long enough for the button's 5 ms refresh and the keys'
    // shortest press.
    static constexpr int HoldMs = 60;

    // Whether qn_demoruntime is there: a build for the panel's processor has
    // no editor code.
    static constexpr bool EditorBuilt = sizeof(QN_DEMORUNTIME) > 1;

protected:
    // Once per test program: the runtime's version, the panel's clock at
    // 2026-03-01 12:34:56 (a Sunday), the data partition's room and every
    // outside program recorded (m_Commands) instead of run; and all of it
    // taken back.
    void SetUpProgram();
    void TearDownProgram();

public:
    // The colour of `widget` at `radius` from its middle in the direction of
    // `degrees` (counter-clockwise from 3 o'clock).
    static QColor Towards(QWidget* widget, double degrees, double radius);
    // A pie's colour half way out from its middle towards `degrees`.
    static QColor SliceColour(QWidget* pie, double degrees);

    // A button that changes the frame on its press is gone before the
    // finger lifts: the release then lands on what the window shows there.
    static void Touch(QWidget* widget, QPoint centre = QPoint(-1, -1));

    // Opens the keypad with a touch on the object, touches the keys (named
    // as the keypad's buttons: "1", "Enter") and waits for the keypad to
    // close.
    static void EnterOnKeypad(QWidget* object, QWidget* page, const QStringList& keys);

    template<typename Object = Button>
    static Object* ObjectAt(QWidget* page, QPoint topLeft)
    {
        for (Object* object : page->findChildren<Object*>()) {
            if (object->pos() == topLeft)
                return object;
        }
        return nullptr;
    }

    // The start frame's number display shows the 4321 its device holds in
    // register at start, then the 55 the device is given there; the host
    // is closed after.
    static void NumberDisplayFollows(std::unique_ptr<BakWidget>& host, ModbusPeer& device, quint16 reg);

    // Whether the widget shows two different pictures within `ms` (longer
    // than a flicker period).
    static bool Blinks(QWidget* widget, int ms);

    // Whether every write the panel made before the call reached its
    // device within 10 s: the write queues stood empty and a device's answer
    // to a read was stored after that. A polling thread sends what it took
    // from its queues before its next read, so that answer came after the
    // last of them, however long a busy machine held the thread.
    static bool WritesDelivered();

    static quint16 Coil0(ModbusPeer& device);
    static quint16 Register100(ModbusPeer& device);

    // Starts device as a TCP server on the first device's port, so that the
    // project made for that port serves this case too, or, where the port
    // is taken (or for the first), on a free one.
    static bool StartDevice(ModbusPeer& device);

    // The emulator's command line of the project made in folder for the
    // device ("rtu", a TCP port, "addresses") and options; not emulated
    // where the maker failed, which the failure then says.
    static void MakeEmulated(const QString& folder, const QString& device, const QStringList& options,
                             EmulatorArgs& emulator);

    // A fresh host window of the size, shown: host once it started without
    // an error page, else null. An invalid size is the program's, taken
    // once the host has read the project, whose orientation may turn it.
    static void ShowHost(const QSize& size, std::unique_ptr<BakWidget>& host);

    // The panel on folder as QNPanel starts on the emulator's command line,
    // through the program's own start steps (the codec, the font and the
    // screen model with the paths), and in a host window of the program's
    // size; env's settings stand beside the emulator's instead of the
    // process's environment.
    static void StartPanel(const EmulatorArgs& emulator, const QString& folder, std::unique_ptr<BakWidget>& host,
                           const QProcessEnvironment& env = {});

    // A case's first project on a TCP device of its own: the folder the
    // panel runs on, the device, and once started the panel's host window
    // and the frame it showed first. The host goes before the device (its
    // channel ends while the device still takes the connection), and a
    // device the case left frozen is let go before it is stopped.
    struct FirstRun
    {
        QTemporaryDir folder;
        ModbusPeer device;
        std::unique_ptr<BakWidget> host;
        QPointer<Frame> start;
        // when the panel started, in ms since the epoch
        qint64 began = 0;

        ~FirstRun()
        {
            host.reset();
            device.Freeze(false);
        }
    };

    // What a device holds before the panel starts: the values of a table
    // ("co", "hr") from an address on.
    struct Held
    {
        QString table;
        int address;
        QList<quint16> values;
    };

    // A device that answers from the start, or one frozen: it takes the
    // connection but answers nothing until the case lets it go.
    enum class Device { Answering, Frozen };

    // Starts run's device holding `held`, then the panel on the first
    // project of options; run.host stays null where a step failed (or the
    // case skips where the editor's code is not built).
    static void Start(FirstRun& run, const QList<Held>& held, const QStringList& options = {},
                      Device frozen = Device::Answering);

    // The frame the host shows once the start frame went (a touch changed
    // it); null where none came within five seconds.
    static Frame* FrameAfterStart(const FirstRun& run);
    // The dynamic rectangle, or the dynamic circle, of a frame; null where
    // it has none.
    static SpcDynamic* DynamicShapeOf(Frame* frame, bool rectangle);

    // Shows frame (an index of the frame list) and gives the first Object
    // on it (the one at `at`, where given) once it is there; null where
    // none came within five seconds. An Object the frame shown before has
    // in that place would be taken for it.
    template<typename Object>
    static Object* OnFrame(BakWidget& host, int frame, QPoint at = Anywhere)
    {
        g_WinControl.SetFrame(frame);
        Object* found = nullptr;
        const bool came = QTest::qWaitFor(
            [&] {
                Frame* shown = host.CurrentFrame();
                found = !shown ? nullptr : at == Anywhere ? shown->findChild<Object*>() : ObjectAt<Object>(shown, at);
                return found != nullptr;
            },
            5000);
        return came ? found : nullptr;
    }

protected:
    // every outside program the panel ran
    CommandRecorder m_Commands;
};
