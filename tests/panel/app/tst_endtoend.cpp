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
//
// The displays on a runtime folder written from the files' field tables: a
// number display, a number input and a multi-state lamp on holding
// register 100 and a bit lamp on coil 0 of a Modbus TCP server; the
// displays follow what the server holds (a value no state has keeps the
// multi-state lamp's state) and the input's keypad writes the register;
// a sign (a record the editor never writes, made by hand) over a lamp on
// coil 4 shows the touch-ban picture while the server's coil 4 bans
// touching, and, on a server that answers late, until its coil 4 came.
#include "ASCIIKey.h"
#include "BakWidget.h"
#include "Button.h"
#include "Dialog.h"
#include "FaceRecords.h"
#include "Lamp.h"
#include "PanelFiles.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "TestDefinitions.h"
#include "faces/LampFnc_Bit.h"
#include "faces/Lamp_ASCIIShow.h"
#include "faces/LampFnc_FlowBlock.h"
#include "faces/LampFnc_Histogram.h"
#include "faces/LampFnc_Pie.h"
#include "faces/LampFnc_PointerMeter.h"
#include "faces/LampFnc_StatesShow.h"
#include "faces/LampFnc_StepStates.h"
#include "faces/FaceClock.h"
#include "faces/Lamp_DateTime.h"
#include "faces/Lamp_NumberShow.h"
#include "faces/Lamp_TrotAlarm.h"
#include "faces/Lamp_WeekShow.h"
#include "datatables/AlarmModel.h"
#include "datatables/AlarmTable.h"
#include "datatables/HsAlarmModel.h"
#include "datatables/HsDataTable.h"
#include "datatables/HsSqlModel.h"
#include "datatables/LogVarModel.h"
#include "datatables/LogVarTable.h"
#include "pictures/SpcGif.h"
#include "moves/BaseMoveFnc.h"
#include "moves/SpcMove.h"
#include "charts/HistoryCurve.h"
#include "charts/RealTimeCurve.h"
#include "charts/RealTimeBar.h"
#include "charts/XYCurveChart.h"
#include "charts/XYTrendChart.h"
#include "ClockCon.h"
#include "CommandRecorder.h"
#include "DeltaDvpSimulator.h"
#include "EmulatorArgs.h"
#include "FatekSimulator.h"
#include "FxSimulator.h"
#include "HostLinkSimulator.h"
#include "Frame.h"
#include "GraphBuff.h"
#include "DataAccess.h"
#include "ImageWrites.h"
#include "KeyBuff.h"
#include "ModbusPeer.h"
#include "ComThread.h"
#include "CoreWait.h"
#include "AlarmEvent.h"
#include "MyTitleBar.h"
#include "NumberKey.h"
#include "PKeyButton.h"
#include "MewtocolSimulator.h"
#include "PacedLine.h"
#include "SilentDevice.h"
#include "PpiSimulator.h"
#include "PyKeyBoard.h"
#include "PtyPair.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "RecipeEditor.h"
#include "RecipeStore.h"
#include "RuntimeVersion.h"
#include "SendCache.h"
#include "SpcData.h"
#include "SysWarning.h"
#include "TouchInput.h"
#include "UserRight.h"
#include "Utility.h"
#include "WinControl.h"
#include "controls/CustomSlider.h"
#include "controls/SpcComboBox.h"
#include "recipes/RecipeSelBox.h"
#include "recipes/RecipeTable.h"
#include "locus/LocusChart.h"
#include "controls/SpcSlider.h"
#include "shapes/SpcStaticShape.h"
#include "shapes/SpcDynamic.h"
#include "signs/SpcSign.h"

#include <QAbstractButton>
#include <QLabel>
#include <QDir>
#include <climits>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtMath>
#include <QAbstractItemView>
#include <QTableWidget>
#include <QThread>
#include <QTextCodec>
#include <QTimer>
#include <QSvgRenderer>
#include <QtTest>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <sys/stat.h>
#include <functional>
#include <memory>

namespace {

// Where the project puts its buttons on frame 0.
const QPoint BitButtonAt(40, 40);
const QPoint WordButtonAt(200, 40);
const QPoint FrameButtonAt(360, 40);
const QPoint NumberDisplayAt(40, 140);
const QPoint NumberEntryAt(200, 140);
const QPoint CoilLampAt(360, 140);
const QPoint RegisterLampAt(520, 140);
const QPoint TextLabelAt(40, 240);
const QPoint TimeAt(200, 240);
const QPoint DateAt(360, 240);
const QPoint WeekdayAt(520, 240);
const QPoint PicturesAt(40, 340);
const QPoint MessageAt(200, 340);
const QPoint GifAt(360, 340);
const QPoint RollTextAt(520, 340);
const QPoint LanguageButtonAt(520, 40);
const QPoint StepsButtonAt(680, 140);
const QPoint MeterAt(680, 40);
const QPoint PieAt(690, 240);
const QPoint BarAt(700, 336);
const QPoint SliderAt(40, 410);
const QPoint StepAt(360, 410);
const QPoint RadioAt(520, 410);
const QPoint DropDownAt(680, 204);
const QPoint RecipeSelectAt(40, 204);
// Frame 2's button that opens the recipe editor.
const QPoint EditRecipeAt(100, 330);
// The rectangle's place: the whole pixels of its rectangle grown by its line.
const QPoint RectangleAt(643, 348);
const QPoint FlowBlockAt(200, 206);
// No place: the first object of its kind, wherever it stands.
const QPoint Anywhere(-1, -1);
// Frame 6 of the project made with "moves", of faces that move or blink by
// their own settings: the fifth of the list, there are no frames 4 and 5.
constexpr int MovingFaces = 4;
// Frame 14 of the project made with "shapes", also the fifth of the list,
// and a point inside its polygon.
constexpr int ShapesFrameAt = 4;
const QPoint PolygonInside(460, 215);

// The panel's clock while the first project runs.
const QDateTime PanelNow(QDate(2026, 3, 1), QTime(12, 34, 56));

// A touch held long enough for the button's 5 ms refresh and the keys'
// shortest press.
constexpr int HoldMs = 60;

// A button that changes the frame on its press is gone before the finger
// lifts: the release then lands on what the window shows there.
void Touch(QWidget* widget, QPoint centre = QPoint(-1, -1))
{
    if (centre == QPoint(-1, -1))
        centre = widget->rect().center();
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, centre);
    QPointer<QWidget> touched = widget;
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::qWait(HoldMs);
    if (touched) {
        QTest::mouseRelease(touched, Qt::LeftButton, Qt::NoModifier, centre);
    } else {
        QWidget* under = window->childAt(inWindow);
        QWidget* target = under ? under : window;
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, inWindow));
    }
    QTest::qWait(HoldMs);
}

// A touch on a chart's plot at the newest point of its first curve, where
// the cursor line then stands.
void TouchTheNewestPoint(QCustomPlot* plot)
{
    const int x = int(plot->xAxis->coordToPixel((plot->graph(0)->data()->constEnd() - 1)->key));
    const int y = int(plot->yAxis->coordToPixel(500));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, y), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &press);
    QApplication::sendEvent(plot, &release);
}

// Opens the keypad with a touch on the object, touches the keys (named
// as the keypad's buttons: "1", "Enter") and waits for the keypad to close.
void EnterOnKeypad(QWidget* object, QWidget* page, const QStringList& keys)
{
    Touch(object);
    QTRY_VERIFY_WITH_TIMEOUT(page->findChild<NumberKey*>(), 5000);
    QPointer<NumberKey> keypad = page->findChild<NumberKey*>();
    QVERIFY(QTest::qWaitForWindowExposed(keypad));
    for (const QString& key : keys) {
        auto* button = keypad->findChild<QAbstractButton*>(QStringLiteral("pushButton") + key);
        QVERIFY2(button, qPrintable(key));
        Touch(button);
    }
    QTRY_VERIFY_WITH_TIMEOUT(keypad.isNull(), 5000);
}

// As EnterOnKeypad, the touches going through the runtime's touch pipe
// (host window coordinates): the touch on the object reaches the host
// window, those on the keys the keypad's own window over it.
void EnterThroughTouches(TouchInput& touches, QWidget* host, QWidget* object, QWidget* page,
                         std::initializer_list<const char*> keys)
{
    const auto touch = [&touches, host](QWidget* widget) {
        const QPoint at = host->mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
        const QByteArray point = QByteArray::number(at.x()) + ' ' + QByteArray::number(at.y());
        QVERIFY(touches.Deliver("press " + point));
        QTest::qWait(HoldMs);
        QVERIFY(touches.Deliver("release " + point));
        QTest::qWait(HoldMs);
    };
    touch(object);
    QTRY_VERIFY_WITH_TIMEOUT(page->findChild<NumberKey*>(), 5000);
    QPointer<NumberKey> keypad = page->findChild<NumberKey*>();
    QVERIFY(QTest::qWaitForWindowExposed(keypad));
    QVERIFY(keypad->isWindow());
    for (const char* key : keys) {
        auto* button = keypad->findChild<QAbstractButton*>(QStringLiteral("pushButton") + QLatin1String(key));
        QVERIFY2(button, key);
        touch(button);
    }
    QTRY_VERIFY_WITH_TIMEOUT(keypad.isNull(), 5000);
}

// A press at `from` of the widget, a move to `to` and the release there,
// given to its window as the panel's touch screen gives them.
void Drag(QWidget* widget, QPoint from, QPoint to)
{
    QWindow* window = widget->window()->windowHandle();
    const QPoint origin = widget->mapTo(widget->window(), QPoint(0, 0));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, origin + from);
    QTest::qWait(HoldMs);
    QTest::mouseMove(window, origin + (from + to) / 2);
    QTest::mouseMove(window, origin + to);
    QTest::qWait(HoldMs);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, origin + to);
    QTest::qWait(HoldMs);
}

template<typename Object = Button>
Object* ObjectAt(QWidget* page, QPoint topLeft)
{
    for (Object* object : page->findChildren<Object*>()) {
        if (object->pos() == topLeft)
            return object;
    }
    return nullptr;
}

using NumberFace = Lamp_NumberShow<unsigned short>;

// The faces of the number displays at `cells` of page, in that order; fewer
// when one of them is not there.
QList<const NumberFace*> NumberDisplaysAt(QWidget* page, const QList<QPoint>& cells)
{
    QList<const NumberFace*> numbers;
    for (const QPoint& cell : cells) {
        const Lamp* shown = ObjectAt<Lamp>(page, cell);
        const auto* number = shown ? dynamic_cast<const NumberFace*>(shown->Face()) : nullptr;
        if (!number)
            break;
        numbers << number;
    }
    return numbers;
}

// What those number displays show, as numbers.
QList<quint16> ShownNumbers(const QList<const NumberFace*>& numbers)
{
    QList<quint16> shown;
    for (const NumberFace* number : numbers)
        shown << quint16(number->Shown().text.toUInt());
    return shown;
}

// Whether the widget shows two different pictures within `ms` (longer
// than a flicker period).
bool Blinks(QWidget* widget, int ms)
{
    const QImage first = widget->grab().toImage();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) {
        QTest::qWait(40);
        if (widget->grab().toImage() != first)
            return true;
    }
    return false;
}

// Which of red (0), green (1) and blue (2) fills more than a third of the
// widget; -1 for none.
int PrimaryFill(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    int counts[3] = {0, 0, 0};
    const QRgb colours[3] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            for (int i = 0; i < 3; ++i)
                counts[i] += (image.pixel(x, y) & 0xFFFFFF) == (colours[i] & 0xFFFFFF);
        }
    }
    const int most = int(std::max_element(counts, counts + 3) - counts);
    return counts[most] > image.width() * image.height() / 3 ? most : -1;
}

// Waits up to five seconds for widget to go from `from` to `to`, and fails
// where it stands anywhere else meanwhile: a place no value of the device
// puts it.
void GoesStraightTo(const QWidget* widget, QPoint from, QPoint to)
{
    QElapsedTimer waited;
    waited.start();
    while (widget->pos() != to && waited.elapsed() < 5000) {
        QVERIFY2(widget->pos() == from, qPrintable(QString("%1, %2").arg(widget->pos().x()).arg(widget->pos().y())));
        QTest::qWait(10);
    }
    QCOMPARE(widget->pos(), to);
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

quint16 Coil0(ModbusPeer& device)
{
    return device.Get(QStringLiteral("co"), 0, 1).value(0, 0xFFFF);
}

quint16 Register100(ModbusPeer& device)
{
    return device.Get(QStringLiteral("hr"), 100, 1).value(0, 0xFFFF);
}

// The displays' project: where its objects are, and its files.
namespace DisplayProject {

const QRect NumberShowAt(40, 150, 160, 60);
const QRect NumberInputAt(220, 150, 160, 60);
const QRect BitLampAt(40, 250, 100, 60);
const QRect StatesLampAt(160, 250, 100, 60);
const QColor StateColours[] = {Qt::red, Qt::green, Qt::blue};
const QColor CoilOff(Qt::darkGray);
const QColor CoilOn(Qt::yellow);

// Holding register 100 is image word 100, written through write-map entry
// 0 of the Ethernet channel; coil 0 is bit 0 of image word 101.
constexpr quint16 Plc = 1 << 7;
constexpr quint16 Ethernet = 2 << 13;
const FaceRecords::Word Register{100, Plc | (2 << 10)};
const FaceRecords::Bit Coil{101, Plc | 0};

// The Ethernet channel polls holding register 100 into image word 100 and
// coil 0 into bit 0 of image word 101, and writes image word 100 back.
PanelFiles::Project Project(quint16 port)
{
    PanelFiles::Project project;
    project.windowWord = false;
    project.tcpPort = port;
    ComDataBytes::MapEntry holding;
    holding.devAddr = 100;
    holding.image = 100;
    ComDataBytes::MapEntry coil;
    coil.regCode = 1;
    coil.kind = 2;
    coil.image = 101;
    project.tcpReadMap = {holding, coil};
    project.tcpWriteMap = {holding};
    project.imageWords = 200;
    return project;
}

void LampHead(QDataStream& s, const QRect& rect)
{
    s << qint8(0xAB) << qint8(0) << rect << qint8(0);
}

QByteArray StartFrame()
{
    using namespace FaceRecords;
    FaceRecords::Number number;
    number.value = Register;
    number.look = WithText(Look(), QString());
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << true << QBrush(Qt::white);
        LampHead(s, NumberShowAt);
        WriteNumber(s, number);
        // the input: a button acting on release, its keypad between 0 and 9999
        s << qint8(0xAB) << qint8(1) << NumberInputAt << qint8(0) << qint8(0) << false << qint8(0) << qint8(0)
          << qint8(0) << qint8(0);
        WriteNumber(s, number);
        s << qint8(10) << false << qint8(0) << qint8(0) << qint16(Register.attribute) << qint16(Register.address)
          << qint16(Ethernet) << false << QVariant(qint64(9999)) << QVariant(qint64(0)) << 1.0 << 0.0;
        s << qint8(0) << qint16(0) << qint16(0) << qint16(0) << QVariant();
        LampHead(s, BitLampAt);
        Look off, on;
        off.fill = QBrush(CoilOff);
        on.fill = QBrush(CoilOn);
        WriteBitFace(s, 1, Coil, {}, {}, on, off);
        LampHead(s, StatesLampAt);
        States states;
        states.value = Register;
        for (const QColor& colour : StateColours) {
            State state;
            state.look.fill = QBrush(colour);
            states.states << state;
        }
        WriteStates(s, states);
        s << qint8(PanelFormat::EndMarker);
    });
}

// Coil 4 is bit 0 of image word 102; the sign over the lamp on it bans
// touching while the coil is 0.
const FaceRecords::Bit Coil4{102, Plc | 0};
const QRect SignAt(300, 100, 200, 100);
const QRect SignLampAt(350, 120, 100, 60);
const QColor BanBlue(0, 0, 255);

// The displays' project with coil 4 polled too.
PanelFiles::Project SignProject(quint16 port)
{
    PanelFiles::Project project = Project(port);
    ComDataBytes::MapEntry coil4;
    coil4.regCode = 1;
    coil4.kind = 2;
    coil4.devAddr = 4;
    coil4.image = 102;
    project.tcpReadMap << coil4;
    return project;
}

// A bit lamp on coil 4 and over it a sign, always displayed, whose touch
// condition allows touching while coil 4 is `allowing` (1 unless said) and
// draws the ban picture. The editor writes no signs: this record is made by
// hand.
QByteArray SignFrame(bool allowing = true)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << true << QBrush(Qt::white);
        LampHead(s, SignLampAt);
        FaceRecords::Look off, on;
        off.fill = QBrush(CoilOff);
        on.fill = QBrush(CoilOn);
        FaceRecords::WriteBitFace(s, 1, Coil4, {}, {}, on, off);
        s << quint8(PanelFormat::ObjectMarker) << qint8(14) << SignAt;
        s << qint8(0);
        s << qint8(2) << true;
        FaceRecords::WriteBit(s, Coil4);
        s << allowing;
        s << qint8(PanelFormat::EndMarker);
    });
}

bool Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The runtime folder of `project` at `root` with `start` as frame 0 and an
// empty frame 1, the recording macro library beside them, taken into use.
bool WriteFolder(const QString& root, const PanelFiles::Project& project, const QByteArray& start)
{
    const QString files = root + "/hmi/RunTime/ParamNewV109/";
    const bool written = Put(root + "/hmi/version/version_QNTouch", "V109")
                         && Put(files + "Parameter", PanelFiles::Parameter(project))
                         && Put(files + "RecipeParam", PanelFiles::RecipeParam())
                         && Put(files + "LogParam", PanelFiles::LogParam())
                         && Put(files + "AlarmParam", PanelFiles::AlarmParam())
                         && Put(files + "HsParam", PanelFiles::HsParam())
                         && Put(files + "ComData", PanelFiles::ComData(project)) && Put(files + "frame_0", start)
                         && Put(files + "frame_1", PanelFiles::EmptyFrame())
                         && QFile::copy(QStringLiteral(QNP_RECORDING_MACRO), root + "/hmi/RunTime/libMacro.so");
    if (written)
        PanelPaths::Use(root);
    return written;
}

} // namespace DisplayProject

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

template<typename Object>
Object* At(QWidget* page, const QRect& rect)
{
    for (Object* object : page->findChildren<Object*>()) {
        if (object->geometry() == rect)
            return object;
    }
    return nullptr;
}

// The colour of `widget` at `radius` from its middle in the direction of
// `degrees` (counter-clockwise from 3 o'clock).
QColor Towards(QWidget* widget, double degrees, double radius)
{
    const double a = qDegreesToRadians(degrees);
    const QImage image = widget->grab().toImage();
    return image.pixelColor(int(std::lround(image.width() / 2.0 + radius * std::cos(a))),
                            int(std::lround(image.height() / 2.0 - radius * std::sin(a))));
}

// The meter's red needle points in the direction of `degrees`.
bool NeedleAt(QWidget* meter, double degrees)
{
    // near the hub, where the needle is widest
    const QColor c = Towards(meter, degrees, 0.22 * qMin(meter->width(), meter->height()) / 2);
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

QColor SliceColour(QWidget* pie, double degrees)
{
    return Towards(pie, degrees, pie->width() / 4.0);
}

QColor Middle(QWidget* widget)
{
    return widget->grab().toImage().pixelColor(widget->rect().center());
}

// A face's background below its centred text.
QColor Background(QWidget* widget)
{
    return widget->grab().toImage().pixelColor(widget->width() / 6, widget->height() * 5 / 6);
}

// The pixels of image that pass.
// The values each bar series of a bar chart shows, series by series.
QList<QVector<double>> BarValues(RealTimeBar* chart)
{
    QList<QVector<double>> bars;
    for (const QCPBars* bar : chart->Bars()) {
        QVector<double> values;
        for (const QCPBarsData& data : *bar->data())
            values << data.value;
        bars << values;
    }
    return bars;
}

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

class TestEndToEnd : public QObject
{
    Q_OBJECT

    CommandRecorder m_Commands;

    // Whether qn_demoruntime is there: a build for the panel's processor has
    // no editor code.
    static constexpr bool EditorBuilt = sizeof(QN_DEMORUNTIME) > 1;

    // Runs qn_demoruntime on folder for the device ("rtu" or a TCP port)
    // and returns the emulator's command line it prints.
    static QStringList RunMaker(const QString& folder, const QString& device, QString& report,
                                const QStringList& options)
    {
        QProcess maker;
        maker.setProcessChannelMode(QProcess::SeparateChannels);
        maker.start(QStringLiteral(QN_DEMORUNTIME), QStringList{folder, device} + options);
        const bool ended = maker.waitForStarted(10000) && maker.waitForFinished(180000);
        report = QString::fromLocal8Bit(maker.readAllStandardError());
        if (!ended || maker.exitStatus() != QProcess::NormalExit || maker.exitCode() != 0) {
            maker.kill();
            maker.waitForFinished(5000);
            return {};
        }
        QStringList lines = QString::fromLocal8Bit(maker.readAllStandardOutput()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // What qn_demoruntime made for one device and options, in a folder of
    // its own that no panel runs on.
    struct MadeProject
    {
        std::unique_ptr<QTemporaryDir> folder;
        QStringList arguments;
        QString report;
    };

    // Every file and folder below from, copied into to (which exists).
    static bool CopyFolder(const QString& from, const QString& to)
    {
        const QDir source(from);
        QDirIterator entries(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            const QString target = to + QLatin1Char('/') + source.relativeFilePath(path);
            const bool copied = entries.fileInfo().isDir() ? QDir().mkpath(target) : QFile::copy(path, target);
            if (!copied)
                return false;
        }
        return true;
    }

    // The project of the device ("rtu" or a TCP port) and options, made in
    // folder as qn_demoruntime makes it; returns the emulator's command line
    // it printed. The maker builds with the editor's code and compiles the
    // project's macros for both processors (some three quarters of a
    // processor-second a project, most of this test's processor time when
    // every case made its own), and makes the same files whatever its folder
    // (the times in the build's package aside): the cases that ask for the
    // same device and options each get a copy of the one it made first, in
    // a folder of their own, which their panel then writes to.
    static QStringList MakeProject(const QString& folder, const QString& device, QString& report,
                                   const QStringList& options = {})
    {
        static std::map<QStringList, MadeProject> made;
        const QStringList key = QStringList{device} + options;
        auto found = made.find(key);
        if (found == made.end()) {
            MadeProject project;
            project.folder = std::make_unique<QTemporaryDir>();
            if (!project.folder->isValid()) {
                report = QStringLiteral("no folder for the maker");
                return {};
            }
            project.arguments = RunMaker(project.folder->path(), device, project.report, options);
            if (project.arguments.isEmpty()) {
                report = project.report;
                return {};
            }
            found = made.emplace(key, std::move(project)).first;
        }
        report = found->second.report;
        if (!CopyFolder(found->second.folder->path(), folder)) {
            report += QStringLiteral("\nthe made project could not be copied to ") + folder;
            return {};
        }
        return found->second.arguments;
    }

    // The port of the first device on TCP; 0 before it.
    static quint16& DevicePort()
    {
        static quint16 port = 0;
        return port;
    }

    // Starts device as a TCP server on the first device's port, so that the
    // project made for that port serves this case too, or, where the port
    // is taken (or for the first), on a free one.
    static bool StartDevice(ModbusPeer& device)
    {
        if (DevicePort() != 0) {
            if (device.StartTcpServer(DevicePort()))
                return true;
            // the refused peer ends before the next starts
            device.Stop();
        }
        if (!device.StartTcpServer())
            return false;
        if (DevicePort() == 0)
            DevicePort() = device.Port();
        return true;
    }

    // The emulator's command line of the project made in folder for the
    // device ("rtu", a TCP port, "addresses") and options; not emulated
    // where the maker failed, which the failure then says.
    static void MakeEmulated(const QString& folder, const QString& device, const QStringList& options,
                             EmulatorArgs& emulator)
    {
        QString report;
        const QStringList arguments = MakeProject(folder, device, report, options);
        emulator = EmulatorArgs::Parse(arguments);
        QVERIFY2(emulator.emulated, qPrintable(arguments.join(QLatin1Char('|')) + QLatin1Char('\n') + report));
    }

    // A fresh host window of the size, shown: host once it started without
    // an error page, else null.
    static void ShowHost(const QSize& size, std::unique_ptr<BakWidget>& host)
    {
        g_KeyBuff = KeyBuff();
        std::unique_ptr<BakWidget> started(new BakWidget);
        started->resize(size);
        started->show();
        QVERIFY(QTest::qWaitForWindowExposed(started.get()));
        QVERIFY(started->GetInitStatus());
        host = std::move(started);
    }

    // The panel on folder as the emulator's command line starts it, with
    // env's settings beside the emulator's.
    static void StartPanel(const EmulatorArgs& emulator, const QString& folder, std::unique_ptr<BakWidget>& host,
                           const QProcessEnvironment& env = {})
    {
        Utility::InitPaths(emulator.Environment(env, folder));
        ShowHost(emulator.panelSize, host);
    }

    // The panel on the project `device` of qn_demoruntime, made in folder,
    // its COM1 on the pseudo-terminal com1; host stays null where it did
    // not start.
    static void StartOnCom1(const QString& folder, const QString& device, const QString& com1,
                            std::unique_ptr<BakWidget>& host)
    {
        EmulatorArgs emulator;
        MakeEmulated(folder, device, {}, emulator);
        if (!emulator.emulated)
            return;
        QProcessEnvironment env;
        env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), com1);
        StartPanel(emulator, folder, host, env);
    }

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

    // The panel's channel threads, by the name each thread takes from its class.
    static QList<qint64> ChannelThreads()
    {
        QList<qint64> threads;
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(tasks.filePath(task + QStringLiteral("/comm")));
            if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "ComThread")
                threads << task.toLongLong();
        }
        return threads;
    }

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
                      Device frozen = Device::Answering)
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QVERIFY(run.folder.isValid());
        QVERIFY2(StartDevice(run.device), qPrintable(run.device.Log()));
        for (const Held& values : held)
            QVERIFY2(run.device.Set(values.table, values.address, values.values),
                     qPrintable(values.table + QString::number(values.address)));
        if (frozen == Device::Frozen)
            QVERIFY(run.device.Freeze(true));
        EmulatorArgs emulator;
        MakeEmulated(run.folder.path(), QString::number(run.device.Port()), options, emulator);
        if (!emulator.emulated)
            return;
        run.began = QDateTime::currentMSecsSinceEpoch();
        std::unique_ptr<BakWidget> host;
        StartPanel(emulator, run.folder.path(), host);
        if (!host)
            return;
        run.start = host->CurrentFrame();
        QVERIFY(run.start);
        run.host = std::move(host);
    }

    // The frame the host shows once the start frame went (a touch changed
    // it); null where none came within five seconds.
    static Frame* FrameAfterStart(const FirstRun& run)
    {
        const bool shown = QTest::qWaitFor([&run] { return run.start.isNull() && run.host->CurrentFrame(); }, 5000);
        return shown ? run.host->CurrentFrame() : nullptr;
    }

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

    // A device's registers as the rows of the typed-address cases name
    // them: a table and an address.
    // A double word ("D:" rows) is set as one value and got as two words,
    // the high one first.
    struct RowDevice
    {
        std::function<bool(const QString& table, int address, quint32 value)> set;
        std::function<QList<quint16>(const QString& table, int address)> get;
    };

    // The typed-address cases: the project of the rows' addresses on the
    // device of firm and model, made by the editor's code ("addresses", or
    // "addresses" and the line's speed), run by the panel on COM1 (the
    // pseudo-terminal panelLine) against device. A bit row "S:" is set by
    // its button, a word row with "=" and a constant after its address
    // ("D:VD300=305419896") takes the constant from its button.
    static void CheckTypedAddresses(const QString& firm, const QString& model, const QStringList& rows,
                                    const RowDevice& device, const QString& panelLine,
                                    const QString& maker = QStringLiteral("addresses"))
    {
        struct Target
        {
            QString text, table;
            int address = 0;
            int bit = -1;   // a bit of a register
            QString constant;   // what the row's word button writes
        };
        QList<Target> targets;
        QStringList items;
        QSet<QString> registers;
        for (const QString& row : rows) {
            const QStringList parts = row.split(QLatin1Char(' '));
            QVERIFY2(parts.size() == 3 || parts.size() == 4, qPrintable(row));
            Target t{parts.at(0), parts.at(1), parts.at(2).toInt(), parts.size() == 4 ? parts.at(3).toInt() : -1,
                     parts.at(0).section(QLatin1Char('='), 1)};
            // every row its own register, or the second round could not tell them apart
            QVERIFY2(!registers.contains(t.table + parts.at(2)), qPrintable(row));
            registers << t.table + parts.at(2);
            items << t.text;
            targets << t;
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // What the device holds in round 1 or 2, or after the touches of
        // round 3, and what the screen then shows.
        const auto isWord = [](const Target& t) {
            return t.text.startsWith(QLatin1Char('W')) || t.text.startsWith(QLatin1Char('D'));
        };
        // A double word's four bytes all change from round to round.
        const auto held = [&targets, &items, isWord](int round, int i) {
            const Target& t = targets.at(i);
            const bool set = round == 3 && items.at(i).startsWith(QLatin1Char('S'));
            if (t.bit < 0 && !isWord(t))
                return quint32(round == 1 || set ? 1 : 0);
            if (t.bit >= 0)
                return quint32(round == 1 ? 1u << t.bit : set ? 0xFFFFu : ~(1u << t.bit) & 0xFFFF);
            if (round == 3 && !t.constant.isEmpty())
                return t.constant.toUInt();
            if (t.text.startsWith(QLatin1Char('D')))
                return quint32(0x11223344u * quint32(qMin(round, 2)) + 0x01010101u * quint32(i));
            return quint32(1000 * qMin(round, 2) + 37 * i);
        };
        const auto hold = [&](int round) {
            for (int i = 0; i < targets.size(); ++i) {
                if (!device.set(targets.at(i).table, targets.at(i).address, held(round, i)))
                    return false;
            }
            return true;
        };
        const auto expected = [&](int round) {
            QStringList shown;
            for (int i = 0; i < targets.size(); ++i) {
                const Target& t = targets.at(i);
                const bool bit = !isWord(t);
                const quint32 value = held(round, i);
                shown << t.text + QLatin1Char('=')
                             + QString::number(!bit ? value : t.bit >= 0 ? (value >> t.bit) & 1 : value);
            }
            return shown;
        };
        QVERIFY(hold(1));

        EmulatorArgs emulator;
        MakeEmulated(folder.path(), maker, QStringList{firm, model} + items, emulator);
        if (!emulator.emulated)
            return;
        QProcessEnvironment env;
        env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), panelLine);
        std::unique_ptr<BakWidget> host;
        StartPanel(emulator, folder.path(), host, env);
        if (!host)
            return;
        QPointer<Frame> start = host->CurrentFrame();
        QVERIFY(start);
        // the cells as the project lays them out, six to a row, a button
        // 64 pixels right of its lamp
        QList<const BaseLampFnc*> faces;
        for (int i = 0; i < targets.size(); ++i) {
            Lamp* object = ObjectAt<Lamp>(start, QPoint(130 * (i % 6), 70 * (i / 6)));
            QVERIFY2(object && object->Face(), qPrintable(targets.at(i).text));
            faces << object->Face();
        }
        const auto shown = [&] {
            QStringList texts;
            for (int i = 0; i < targets.size(); ++i) {
                QString value;
                QString text;
                bool number = true;
                if (const auto* word = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(faces.at(i)))
                    text = word->Shown().text;
                else if (const auto* doubleWord = dynamic_cast<const Lamp_NumberShow<unsigned int>*>(faces.at(i)))
                    text = doubleWord->Shown().text;
                else
                    number = false;
                if (number) {
                    bool ok = false;
                    const uint v = text.trimmed().toUInt(&ok);
                    value = ok ? QString::number(v) : text;
                }
                else if (const auto* lamp = dynamic_cast<const LampFnc_Bit*>(faces.at(i)))
                    value = QString::number(lamp->ShownValue() ? 1 : 0);
                texts << targets.at(i).text + QLatin1Char('=') + value;
            }
            return texts;
        };
        QTRY_COMPARE_WITH_TIMEOUT(shown(), expected(1), 10000);
        QVERIFY(hold(2));
        QTRY_COMPARE_WITH_TIMEOUT(shown(), expected(2), 10000);

        const auto onDevice = [&](int round) {
            QStringList values;
            for (int i = 0; i < targets.size(); ++i) {
                const Target& t = targets.at(i);
                QString value;
                if (round != 0) {
                    value = QString::number(held(round, i));
                } else {
                    const QList<quint16> words = device.get(t.table, t.address);
                    if (words.size() == 2)
                        value = QString::number(quint32(words.at(0)) << 16 | words.at(1));
                    else if (!words.isEmpty())
                        value = QString::number(words.first());
                }
                values << t.text + QLatin1Char('=') + value;
            }
            return values;
        };
        // what the device holds after a press: a double word as its two words
        const auto pressed = [&](int i) {
            const quint32 value = held(3, i);
            return targets.at(i).text.startsWith(QLatin1Char('D')) ? QList<quint16>{quint16(value >> 16), quint16(value)}
                                                                    : QList<quint16>{quint16(value)};
        };
        for (int i = 0; i < targets.size(); ++i) {
            if (!items.at(i).startsWith(QLatin1Char('S')) && targets.at(i).constant.isEmpty())
                continue;
            Button* button = ObjectAt(start, QPoint(130 * (i % 6), 70 * (i / 6)) + QPoint(64, 0));
            QVERIFY2(button, qPrintable(targets.at(i).text));
            // One press each, held for the button's refresh: a write queued
            // late on a busy machine is waited for, a press the panel lost
            // fails here with its address.
            const Target& t = targets.at(i);
            const QPoint centre = button->rect().center();
            QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, centre);
            QTest::qWait(HoldMs);
            QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, centre);
            QTRY_VERIFY2_WITH_TIMEOUT(device.get(t.table, t.address) == pressed(i), qPrintable(t.text), 10000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(onDevice(0), onDevice(3), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown(), expected(3), 10000);
        host.reset();
    }

    // The S7-200's bytes as the typed-address rows name them: area codes
    // by register name; a word or double-word row names the two or four
    // bytes from its byte on (high first), a timer or counter status its
    // status area. A bit of a byte area is set in its byte; that byte's
    // word reads 0xFF in its high byte, as the rows' later rounds hold it
    // there.
    static RowDevice S7Device(PpiSimulator& plc)
    {
        static const QMap<QString, int> areas{{"I", 0x81},   {"Q", 0x82},    {"M", 0x83},   {"V", 0x84},
                                             {"S", 4},      {"SM", 5},      {"IW", 0x81},  {"QW", 0x82},
                                             {"MW", 0x83},  {"VW", 0x84},   {"SW", 4},     {"SMW", 5},
                                             {"AIW", 6},    {"AQW", 7},     {"TW", 31},    {"CW", 30},
                                             {"ID", 0x81},  {"QD", 0x82},   {"MD", 0x83},  {"VD", 0x84},
                                             {"SD", 4},     {"SMD", 5},
                                             {"T", 31 + PpiSimulator::StatusArea},
                                             {"C", 30 + PpiSimulator::StatusArea}};
        const auto bytes = [](const QString& table) {
            if (table == QLatin1String("TW") || table == QLatin1String("CW") || table == QLatin1String("T")
                || table == QLatin1String("C"))
                return 0;
            return table.endsWith(QLatin1Char('W')) ? 2 : table.endsWith(QLatin1Char('D')) ? 4 : 1;
        };
        RowDevice device;
        PpiSimulator* simulator = &plc;
        device.set = [simulator, bytes](const QString& table, int address, quint32 value) {
            if (!areas.contains(table))
                return false;
            const int n = bytes(table);
            if (n == 0)
                simulator->SetCell(areas.value(table), quint32(address), quint16(value));
            for (int i = 0; i < n; ++i)
                simulator->SetCell(areas.value(table), quint32(address + i), quint8(value >> (8 * (n - 1 - i))));
            return true;
        };
        device.get = [simulator, bytes](const QString& table, int address) {
            const int area = areas.value(table);
            const auto byte = [&](int i) { return quint16(simulator->Cell(area, quint32(address + i)) & 0xFF); };
            switch (bytes(table)) {
            case 0:
                return QList<quint16>{simulator->Cell(area, quint32(address))};
            case 1:
                return QList<quint16>{quint16(0xFF00 | byte(0))};
            case 2:
                return QList<quint16>{quint16(byte(0) << 8 | byte(1))};
            default:
                return QList<quint16>{quint16(byte(0) << 8 | byte(1)), quint16(byte(2) << 8 | byte(3))};
            }
        };
        return device;
    }

    // The host on the sign project of `device` (its touch condition allowing
    // touching while coil 4 is `allowing`, its ban picture blue), and the
    // lamp and the sign of its start frame; the sign null where it did not
    // start.
    void StartSigns(const QTemporaryDir& folder, const ModbusPeer& device, bool allowing,
                    std::unique_ptr<BakWidget>& host, Lamp*& lamp, SpcSign*& sign)
    {
        using namespace DisplayProject;
        QVERIFY(WriteFolder(folder.path(), SignProject(device.Port()), SignFrame(allowing)));
        QImage ban(8, 8, QImage::Format_RGB32);
        ban.fill(BanBlue);
        QVERIFY(QDir().mkpath(folder.filePath("hmi/img")));
        QVERIFY(ban.save(folder.filePath("hmi/img/touchinvalid.png")));
        ShowHost(QSize(800, 480), host);
        if (!host)
            return;
        QPointer<Frame> start = host->CurrentFrame();
        QVERIFY(start);
        lamp = At<Lamp>(start, SignLampAt);
        SpcSign* found = start->findChild<SpcSign*>();
        QVERIFY(lamp && found);
        sign = found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion(QString::fromLatin1(RuntimeVersion::Text));
        ProcessRunner::SetInstance(&m_Commands);
        FaceClock::SetSource([] { return PanelNow; });
        // The history keeps every alarm row only while the data partition
        // has room: the disk of the machine running the tests must not
        // decide what the alarm history holds.
        g_AlarmEvent.SetUsedSpaceSource([] { return 10; });
    }

    void cleanupTestCase()
    {
        FaceClock::SetSource({});
        g_AlarmEvent.SetUsedSpaceSource({});
        ProcessRunner::SetInstance(nullptr);
    }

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
        // seven to half past four)
        const QImage meterBefore = meter->grab().toImage();
        for (quint16 value : {quint16(0), quint16(5), quint16(10)}) {
            QVERIFY(device.Set(QStringLiteral("hr"), 100, {value}));
            QTRY_COMPARE_WITH_TIMEOUT(needle->Fraction(), value / 10.0, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(NeedleAt(meter, 225 - 27 * value), 5000);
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
        QPointer<Frame> start = host->CurrentFrame();
        QVERIFY(start);
        Lamp* shown = ObjectAt<Lamp>(start, NumberDisplayAt);
        QVERIFY(shown && shown->RecordRead());
        const auto number = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(shown->Face());
        QVERIFY(number);
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("4321"), 10000);
        QVERIFY(device.Set(QStringLiteral("hr"), 110, {55}));
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("55"), 10000);
        host.reset();
    }

    // The user moves the serial device from COM1 to COM2 in the connection
    // settings (the addresses follow it), saves the project and opens it
    // again: the panel built from it polls the device on COM2's line.
    void aDeviceMovedToCom2IsPolledThere()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ModbusPeer device;
        PtyPair line;
        QVERIFY2(line.Start(), "socat made no pseudo-terminal pair");
        QVERIFY2(device.StartRtu(QStringLiteral("rtu-server"), line.Second(), 115200, 1), qPrintable(device.Log()));
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {4321}));
        EmulatorArgs emulator;
        MakeEmulated(folder.path(), QStringLiteral("rtu"), {QStringLiteral("com2")}, emulator);
        if (!emulator.emulated)
            return;
        // COM2 on its RS485 interface
        QProcessEnvironment env;
        env.insert(QStringLiteral("QNPANEL_DEV_TTYO3"), line.First());
        std::unique_ptr<BakWidget> host;
        StartPanel(emulator, folder.path(), host, env);
        if (!host)
            return;
        QPointer<Frame> start = host->CurrentFrame();
        QVERIFY(start);
        Lamp* shown = ObjectAt<Lamp>(start, NumberDisplayAt);
        QVERIFY(shown && shown->RecordRead());
        const auto number = dynamic_cast<const NumberFace*>(shown->Face());
        QVERIFY(number);
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("4321"), 10000);
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {55}));
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("55"), 10000);
        host.reset();
    }

    // The device raises both alarms (coil 2 set, holding register 100 at
    // 600): they become active, newest first, each with an open history
    // row, and frame 3 shows them in its alarm table, its roll bar and as
    // open rows of its history alarm table; when the device clears them the
    // rows get their end time, the table and the bar empty, and the export
    // writes them into the stick's folder.
    void alarmsFollowTheDevice()
    {
        FirstRun run;
        Start(run, {{"co", 2, {0}}, {"hr", 100, {0}}});
        if (!run.host)
            return;
        QCOMPARE(g_AlarmEvent.Alarms().size(), 2);
        const auto rows = [] {
            QStringList shown;
            QSqlQuery query(g_AlarmEvent.GetAlarmDB());
            query.exec(QStringLiteral("select alarm, etime is NULL from HsAlarm order by id"));
            while (query.next())
                shown << QStringLiteral("%1 %2").arg(query.value(0).toInt()).arg(query.value(1).toBool() ? "open" : "closed");
            return shown;
        };
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        QVERIFY(g_AlarmEvent.GetAlarmIdList().isEmpty());
        QVERIFY(rows().isEmpty());
        QVERIFY(OnFrame<AlarmTable>(*run.host, 3));
        QPointer<Frame> alarmFrame = run.host->CurrentFrame();
        AlarmTable* table = nullptr;
        AlarmTable* historyTable = nullptr;
        for (AlarmTable* found : alarmFrame->findChildren<AlarmTable*>())
            (found->IsHistory() ? historyTable : table) = found;
        QVERIFY(table && historyTable && table->isVisible() && historyTable->isVisible());
        const QAbstractItemModel& shown = *table->model();
        const QAbstractItemModel& history = *historyTable->model();
        const auto historyRows = [&history] {
            QStringList seen;
            for (int row = 0; row < history.rowCount(); ++row)
                seen << history.index(row, HsAlarmModel::MessageColumn).data().toString() + " | "
                        + history.index(row, HsAlarmModel::ClearColumn).data().toString();
            return seen;
        };
        const QList<Lamp*> lamps = alarmFrame->findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 1);
        const auto bar = dynamic_cast<const Lamp_TrotAlarm*>(lamps.first()->Face());
        QVERIFY(bar && bar->IsAlarmBar());
        QCOMPARE(shown.rowCount(), 0);
        QCOMPARE(bar->AlarmText(), QString());

        QVERIFY(run.device.Set(QStringLiteral("co"), 2, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList(), QList<quint16>{0}, 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {600}));
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList(), (QList<quint16>{1, 0}), 10000);
        QCOMPARE(rows(), QStringList({"0 open", "1 open"}));
        QCOMPARE(g_AlarmEvent.Alarm(1)->GetText(), QString("Register 100 above 500"));
        QTRY_COMPARE_WITH_TIMEOUT(shown.rowCount(), 2, 5000);
        QCOMPARE(shown.index(0, 1).data().toString(), QString("Register 100 above 500"));
        QCOMPARE(shown.index(1, 1).data().toString(), QString("Coil 2 set"));
        QCOMPARE(shown.index(0, 0).data().toString(),
                 QDateTime::fromSecsSinceEpoch(g_AlarmEvent.Alarm(1)->raiseTime).toString("hh:mm:ss yy/MM/dd"));
        QVERIFY(bar->AlarmText().contains("Register 100 above 500") && bar->AlarmText().contains("Coil 2 set"));
        QTRY_COMPARE_WITH_TIMEOUT(historyRows(), QStringList({"Register 100 above 500 | ", "Coil 2 set | "}), 5000);

        // The device falls silent for longer than its time-out: no alarm
        // clears, no row closes, and once it answers again with the same
        // values no alarm is raised anew.
        QVERIFY(run.device.Freeze(true));
        {
            auto thaw = qScopeGuard([&run] { run.device.Freeze(false); });
            QTest::qWait(3000);
            QCOMPARE(g_AlarmEvent.GetAlarmIdList(), (QList<quint16>{1, 0}));
            QCOMPARE(rows(), QStringList({"0 open", "1 open"}));
        }
        const long answered = run.device.Requests();
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > answered + 2, 10000);
        QTest::qWait(500);
        QCOMPARE(g_AlarmEvent.GetAlarmIdList(), (QList<quint16>{1, 0}));
        QCOMPARE(rows(), QStringList({"0 open", "1 open"}));

        QVERIFY(run.device.Set(QStringLiteral("co"), 2, {0}));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {500}));
        QTRY_VERIFY_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList().isEmpty(), 10000);
        QCOMPARE(rows(), QStringList({"0 closed", "1 closed"}));
        QTRY_COMPARE_WITH_TIMEOUT(shown.rowCount(), 0, 5000);
        QCOMPARE(bar->AlarmText(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(history.rowCount() == 2
                                     && !history.index(0, HsAlarmModel::ClearColumn).data().toString().isEmpty()
                                     && !history.index(1, HsAlarmModel::ClearColumn).data().toString().isEmpty(),
                                 5000);

        g_AlarmEvent.SaveDataToUdisk(true);
        QDirIterator files(Utility::SystemPath(QStringLiteral("/mnt/usb")), {QStringLiteral("*.csv")}, QDir::Files,
                           QDirIterator::Subdirectories);
        QVERIFY(files.hasNext());
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QByteArray("start time, end time, alarm"));
        QVERIFY(lines.at(1).endsWith(",Coil 2 set"));
        QVERIFY(lines.at(2).endsWith(",Register 100 above 500"));
    }

    // Alarms 2 to 10 of qn_demoruntime's "alarms", one of every data type
    // and condition of the alarm dialog, made through it: each comes while
    // the device's value meets its condition, at the limit too, and goes
    // at the value just past it; the message is the one of the panel's
    // language, in the engine and in frame 3's alarm table, the watch
    // register's value in it as the placeholder formats it.
    void everyKindOfAlarmFollowsTheDevice()
    {
        struct Row
        {
            quint16 alarm;
            const char* table;
            int address;
            QList<quint16> quiet, raising;  // low word first
        };
        const QList<Row> rows{
            {2, "co", 60, {1}, {0}},
            {3, "hr", 500, {1235}, {1234}},
            {4, "hr", 501, {0xFF9B}, {0xFF9C}},                   // -101, -100
            {5, "hr", 502, {0x2800, 0xEE6B}, {0x2801, 0xEE6B}},   // 4000000000, 4000000001
            {6, "hr", 504, {0xEE91, 0xFFFE}, {0xEE90, 0xFFFE}},   // -69999, -70000
            {7, "hr", 506, {0x2000}, {0x1999}},                   // BCD 2000, 1999
            {8, "hr", 507, {0x5678, 0x1234}, {0x5679, 0x1234}},   // BCD 12345678, 12345679
            {9, "hr", 509, {0xB852, 0x3F9E}, {0x0000, 0x3FA0}},   // 1.24, 1.25
            {10, "hr", 511, {20}, {21}},
        };
        // alarms 0 and 1 of the first project stay quiet too
        QList<Held> held{{"hr", 512, {125}}, {"co", 2, {0}}, {"hr", 100, {0}}};
        for (const Row& row : rows)
            held.append({row.table, row.address, row.quiet});
        FirstRun run;
        Start(run, held, {QStringLiteral("alarms")});
        if (!run.host)
            return;
        QCOMPARE(g_AlarmEvent.Alarms().size(), 11);
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        QTest::qWait(500);
        QCOMPARE(g_AlarmEvent.GetAlarmIdList(), QList<quint16>());

        const auto active = [] {
            QList<quint16> ids = g_AlarmEvent.GetAlarmIdList();
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        QList<quint16> raised;
        for (const Row& row : rows) {
            QVERIFY(run.device.Set(row.table, row.address, row.raising));
            raised << row.alarm;
            QTRY_COMPARE_WITH_TIMEOUT(active(), raised, 10000);
        }
        const auto texts = [&rows] {
            QStringList shown;
            for (const Row& row : rows)
                shown << g_AlarmEvent.Alarm(row.alarm)->GetText();
            return shown;
        };
        QCOMPARE(texts(), QStringList({"2 first", "3 first", "4 first", "5 first", "6 first", "7 first", "8 first",
                                       "9 first", "10 first 12.5"}));
        QVERIFY(OnFrame<AlarmTable>(*run.host, 3));
        AlarmTable* table = nullptr;
        for (AlarmTable* found : run.host->CurrentFrame()->findChildren<AlarmTable*>())
            table = found->IsHistory() ? table : found;
        QVERIFY(table);
        const QAbstractItemModel& model = *table->model();
        const auto tableTexts = [&model] {
            QStringList shown;
            for (int row = model.rowCount() - 1; row >= 0; --row)
                shown << model.index(row, 1).data().toString();
            return shown;
        };
        QTRY_COMPARE_WITH_TIMEOUT(tableTexts(), texts(), 5000);

        auto first = qScopeGuard([] { g_PublicFnc.SetLanguage(0); });
        g_PublicFnc.SetLanguage(1);
        const QStringList second{"2 second", "3 second", "4 second", "5 second", "6 second", "7 second", "8 second",
                                 "9 second", "10 second"};
        QTRY_COMPARE_WITH_TIMEOUT(texts(), second, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(tableTexts(), second, 5000);

        for (const Row& row : rows) {
            QVERIFY(run.device.Set(row.table, row.address, row.quiet));
            raised.removeOne(row.alarm);
            QTRY_COMPARE_WITH_TIMEOUT(active(), raised, 10000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 0, 5000);
    }

    // Frame 3's function buttons on what the operator selects in the
    // history alarm table: with both alarms active, the coil's row selected
    // and acknowledged is marked in HsAlarm.db and shown in the table's
    // acknowledged colour; once the device has ended it, selected and
    // deleted it leaves the history; once the other one has ended too, the
    // clear button empties the history.
    void theAlarmButtonsActOnTheSelectedAlarms()
    {
        FirstRun run;
        Start(run, {{"co", 2, {0}}, {"hr", 100, {0}}});
        if (!run.host)
            return;
        // the history's rows: alarm, open or ended, acknowledged
        const auto rows = [] {
            QStringList stored;
            QSqlQuery query(g_AlarmEvent.GetAlarmDB());
            query.exec(QStringLiteral("select alarm, etime is NULL, ackType from HsAlarm order by id"));
            while (query.next())
                stored << QStringLiteral("%1 %2 %3")
                              .arg(query.value(0).toInt())
                              .arg(query.value(1).toBool() ? "open" : "ended")
                              .arg(query.value(2).toInt() == 1 ? "acknowledged" : "-");
            return stored;
        };
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        QVERIFY(OnFrame<AlarmTable>(*run.host, 3));
        QPointer<Frame> alarmFrame = run.host->CurrentFrame();
        AlarmTable* history = nullptr;
        for (AlarmTable* found : alarmFrame->findChildren<AlarmTable*>()) {
            if (found->IsHistory())
                history = found;
        }
        Button* acknowledge = ObjectAt(alarmFrame, QPoint(600, 250));
        Button* remove = ObjectAt(alarmFrame, QPoint(600, 320));
        Button* clear = ObjectAt(alarmFrame, QPoint(600, 390));
        QVERIFY(history && acknowledge && remove && clear);
        for (Button* button : {acknowledge, remove, clear})
            QVERIFY(button->RecordRead() && button->HasFace() && button->HasFunction());
        const QAbstractItemModel& shown = *history->model();
        // touches the table's row of the alarm with that text
        const auto select = [&](const QString& text) {
            for (int row = 0; row < shown.rowCount(); ++row) {
                const QModelIndex cell = shown.index(row, HsAlarmModel::MessageColumn);
                if (cell.data().toString() == text) {
                    // on the drawn table until the first touch makes its view
                    const QPoint centre = history->VisualRect(cell).center();
                    QWidget* under = history->childAt(centre);
                    Touch(under ? under : history, under ? under->mapFrom(history, centre) : centre);
                    return;
                }
            }
        };
        const auto colourOf = [&](const QString& text) {
            for (int row = 0; row < shown.rowCount(); ++row) {
                const QModelIndex cell = shown.index(row, HsAlarmModel::MessageColumn);
                if (cell.data().toString() == text)
                    return cell.data(Qt::ForegroundRole).value<QColor>();
            }
            return QColor();
        };

        QVERIFY(run.device.Set(QStringLiteral("co"), 2, {1}));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {600}));
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList(), (QList<quint16>{1, 0}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown.rowCount(), 2, 5000);
        QCOMPARE(rows(), QStringList({"0 open -", "1 open -"}));
        const QColor raised = colourOf("Coil 2 set");
        select("Coil 2 set");
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAckAlarmList().size(), 1, 5000);
        Touch(acknowledge);
        QTRY_COMPARE_WITH_TIMEOUT(rows(), QStringList({"0 open acknowledged", "1 open -"}), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(colourOf("Coil 2 set").isValid() && colourOf("Coil 2 set") != raised, 5000);
        QCOMPARE(colourOf("Register 100 above 500"), raised);

        // deleting takes only an ended row: the open one stays until then
        select("Register 100 above 500");
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAckAlarmList().size(), 1, 5000);
        Touch(remove);
        QTest::qWait(300);
        QCOMPARE(rows(), QStringList({"0 open acknowledged", "1 open -"}));
        QVERIFY(run.device.Set(QStringLiteral("co"), 2, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(rows(), QStringList({"0 ended acknowledged", "1 open -"}), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.index(1, HsAlarmModel::ClearColumn).data().toString().isEmpty()
                                     || !shown.index(0, HsAlarmModel::ClearColumn).data().toString().isEmpty(),
                                 5000);
        select("Coil 2 set");
        QTRY_COMPARE_WITH_TIMEOUT(g_AlarmEvent.GetAckAlarmList().size(), 1, 5000);
        Touch(remove);
        QTRY_COMPARE_WITH_TIMEOUT(rows(), QStringList({"1 open -"}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(shown.rowCount(), 1, 5000);

        // the clear button empties the history
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {500}));
        QTRY_COMPARE_WITH_TIMEOUT(rows(), QStringList({"1 ended -"}), 10000);
        Touch(clear);
        QTRY_VERIFY_WITH_TIMEOUT(rows().isEmpty(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(shown.rowCount(), 0, 5000);
    }

    // The history group samples holding register 100 every second: what
    // the device held (1, 2, then 3) stands in the history data table of
    // frame 1, newest first, each row with the time it was sampled, and
    // the table follows the samples while it is shown. The register is a
    // log variable: the number input's keypad writes 1234 and the
    // operation log table shows the entry with the user and the change.
    void theHistoryAndTheLogKeepWhatHappened()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {0}}});
        if (!run.host)
            return;
        Button* number = ObjectAt(run.start, NumberEntryAt);
        Button* frame = ObjectAt(run.start, FrameButtonAt);
        QVERIFY(number && frame);

        // what the device holds, each until the sampler has stored it
        const auto latest = [] {
            QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("e2e-history"))
                ? QSqlDatabase::database(QStringLiteral("e2e-history"))
                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e-history"));
            db.setDatabaseName(Utility::s_DataBasePath + QStringLiteral("/HsData.db"));
            QSqlQuery query(db);
            return db.open() && query.exec(QStringLiteral("select data0 from HsData0 order by rowid desc limit 1"))
                    && query.next()
                ? query.value(0).toString()
                : QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        for (quint16 value : {1, 2, 3}) {
            QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {value}));
            QTRY_COMPARE_WITH_TIMEOUT(latest(), QString::number(value), 10000);
        }
        // the operator's write
        EnterOnKeypad(number, run.start, {"1", "2", "3", "4", "Enter"});
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(Register100(run.device), quint16(1234), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(latest(), QString("1234"), 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {3}));

        // frame 1 shows the two tables
        Touch(frame);
        QVERIFY(FrameAfterStart(run));
        QPointer<Frame> second = run.host->CurrentFrame();
        auto* history = second->findChild<HsDataTable*>();
        auto* log = second->findChild<LogVarTable*>();
        QVERIFY(history && history->Model() && log && log->Model());
        QVERIFY(history->isVisible() && log->isVisible());
        HsSqlModel* rows = history->Model();
        QCOMPARE(rows->headerData(2, Qt::Horizontal).toString(), QString("Register 100"));
        // the table follows the samples: the device's 3 after the 1234
        QTRY_COMPARE_WITH_TIMEOUT(rows->data(rows->index(0, 2)).toString(), QString("3"), 10000);

        // newest first, only what the device held, each at its time
        QStringList runs;
        qint64 later = QDateTime::currentMSecsSinceEpoch();
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QString value = rows->data(rows->index(row, 2)).toString();
            QVERIFY2(QStringList({"0", "1", "2", "3", "1234"}).contains(value), qPrintable(value));
            if (runs.isEmpty() || runs.last() != value)
                runs << value;
            const qint64 sampled = rows->record(row).value(QStringLiteral("stime")).toLongLong();
            QVERIFY(sampled >= run.began - 1000 && sampled <= later);
            later = sampled;
            QCOMPARE(rows->data(rows->index(row, 0)).toString(),
                     QDateTime::fromMSecsSinceEpoch(sampled).toString(QStringLiteral("hh:mm:ss yy/MM/dd")));
        }
        QVERIFY2(runs.mid(0, 5) == (QStringList{"3", "1234", "3", "2", "1"}), qPrintable(runs.join(' ')));

        LogVarModel* entries = log->Model();
        QCOMPARE(entries->rowCount(), 1);
        QCOMPARE(entries->data(entries->index(0, 2)).toString(), QString("Speed 改变成 1234"));
        QCOMPARE(entries->data(entries->index(0, 1)).toString(), QString("Operator"));
        run.host.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("e2e-history"));
    }

    // The history stores only what the device sent, over Modbus TCP on
    // loopback and RTU on a pseudo-terminal pair: with no device no row is
    // stored (not a row of the image's 0 every second); rows come once the
    // device answers, stop when it goes (not its last value every second)
    // and come back with it.
    void theHistoryStoresOnlyWhatTheDeviceSent_data()
    {
        QTest::addColumn<bool>("rtu");
        QTest::addColumn<bool>("frozen");   // the device falls silent but stays, rather than going
        QTest::newRow("Modbus TCP on loopback") << false << false;
        QTest::newRow("Modbus RTU on a pty pair") << true << false;
        QTest::newRow("Modbus TCP, frozen for a while") << false << true;
    }
    void theHistoryStoresOnlyWhatTheDeviceSent()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QFETCH(bool, rtu);
        QFETCH(bool, frozen);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // the device's place: a free port, or the far end of a line, where
        // no device is yet
        quint16 port = 0;
        PtyPair line;
        QProcessEnvironment env;
        if (rtu) {
            QVERIFY2(line.Start(), "socat made no pseudo-terminal pair");
            env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), line.First());
        } else {
            ModbusPeer probe;
            QVERIFY2(StartDevice(probe), qPrintable(probe.Log()));
            port = probe.Port();
        }
        ModbusPeer device;
        const auto startDevice = [&] {
            return rtu ? device.StartRtu(QStringLiteral("rtu-server"), line.Second(), 115200, 1)
                       : device.StartTcpServer(port);
        };
        EmulatorArgs emulator;
        MakeEmulated(folder.path(), rtu ? QStringLiteral("rtu") : QString::number(port), {}, emulator);
        if (!emulator.emulated)
            return;
        std::unique_ptr<BakWidget> host;
        StartPanel(emulator, folder.path(), host, env);
        if (!host)
            return;
        // the values of group 0's rows, oldest first
        const auto values = [] {
            QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("e2e-gaps"))
                ? QSqlDatabase::database(QStringLiteral("e2e-gaps"))
                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e-gaps"));
            db.setDatabaseName(Utility::s_DataBasePath + QStringLiteral("/HsData.db"));
            QStringList seen;
            QSqlQuery query(db);
            if (db.open() && query.exec(QStringLiteral("select data0 from HsData0 order by rowid")))
                while (query.next())
                    seen << query.value(0).toString();
            return seen;
        };
        QTest::qWait(4000);
        QCOMPARE(values(), QStringList());

        QVERIFY2(startDevice(), qPrintable(device.Log()));
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {7}));
        QTRY_VERIFY_WITH_TIMEOUT(values().size() >= 3, 15000);
        if (frozen)
            QVERIFY(device.Freeze(true));
        else
            device.Stop();
        auto thaw = qScopeGuard([&] {
            if (frozen)
                device.Freeze(false);
        });
        // What the device sent before it went may still make one row, at the
        // next look of the sampler, which a busy machine can hold up for
        // longer than a sampling period; no row comes after that one.
        const int atStop = values().size();
        QTest::qWait(3500);
        const int stopped = values().size();
        QVERIFY2(stopped <= atStop + 1, qPrintable(values().join(' ')));
        QTest::qWait(4000);
        QCOMPARE(values().size(), stopped);

        if (frozen)
            QVERIFY(device.Freeze(false));
        else
            QVERIFY2(startDevice(), qPrintable(device.Log()));
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {9}));
        QTRY_VERIFY_WITH_TIMEOUT(values().size() >= stopped + 2 && values().last() == QLatin1String("9"), 15000);
        const QStringList rows = values();
        QVERIFY2(QSet<QString>(rows.begin(), rows.end()) == (QSet<QString>{"7", "9"}), qPrintable(rows.join(' ')));
        host.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("e2e-gaps"));
    }

    // The first project's recipe: ratio 1 chosen and downloaded reaches
    // holding registers 200 to 202 of the device, and the choice writes the
    // selection box's notification value 77 into holding register 190;
    // values the device then holds come back into the ratio by an upload.
    void theRecipeGoesToTheDeviceAndComesBack()
    {
        FirstRun run;
        Start(run, {{"hr", 200, {0, 0, 0}}, {"hr", 190, {0}}});
        if (!run.host)
            return;
        QVERIFY(g_Recipe.IsConfigured());
        QCOMPARE(g_Recipe.Groups().size(), 2);
        QCOMPARE(g_Recipe.RatioNames(0, 0), (QStringList{"first", "second"}));
        QCOMPARE(g_Recipe.Groups().first().data, (QList<quint16>{11, 12, 13, 21, 22, 23}));

        // the operator picks ratio 1 in the recipe selection box, then
        // gives the download command
        auto* select = ObjectAt<RecipeSelBox>(run.host->CurrentFrame(), RecipeSelectAt);
        QVERIFY(select);
        QCOMPARE(select->count(), 2);
        QCOMPARE(select->itemText(1), QString("second"));
        select->showPopup();
        QAbstractItemView* ratios = select->view();
        QTRY_VERIFY_WITH_TIMEOUT(ratios->isVisible(), 5000);
        QTest::mouseClick(ratios->viewport(), Qt::LeftButton, Qt::NoModifier,
                          ratios->visualRect(ratios->model()->index(1, 0)).center());
        QCOMPARE(SpcData::Read(SysReg::RecipeRatio), quint16(1));
        QTRY_COMPARE_WITH_TIMEOUT(int(g_Recipe.CurrentRatio()), 1, 5000);
        QCOMPARE(select->currentText(), QString("second"));
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 190, 1), QList<quint16>{77}, 10000);
        SpcData::Writer(SysReg::RecipeCommand, Recipe::CmdDownload);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 200, 3), (QList<quint16>{21, 22, 23}), 10000);

        // the device changes them; an upload brings them into ratio 1
        QVERIFY(run.device.Set(QStringLiteral("hr"), 200, {31, 32, 33}));
        QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(SysReg::RecipeCommand), quint16(0), 10000);
        SpcData::Writer(SysReg::RecipeCommand, Recipe::CmdUpload);
        QTRY_COMPARE_WITH_TIMEOUT(g_Recipe.Groups().first().data, (QList<quint16>{11, 12, 13, 31, 32, 33}), 10000);
        QCOMPARE(g_Recipe.GetRecipeToTable(0, 3, 0, 5, 0).toInt(), 31);
        QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(SysReg::RecipeCommandState), quint16(0), 10000);

        // The device falls silent: an upload ends with nothing brought into
        // the ratio, and once the device answers again the ratio is still
        // the one it sent before.
        QVERIFY(run.device.Freeze(true));
        {
            auto thaw = qScopeGuard([&run] { run.device.Freeze(false); });
            SpcData::Writer(SysReg::RecipeCommand, Recipe::CmdUpload);
            QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(SysReg::RecipeCommandState), quint16(Recipe::CmdUpload), 5000);
            QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(SysReg::RecipeCommandState), quint16(0), 30000);
            QCOMPARE(g_Recipe.Groups().first().data, (QList<quint16>{11, 12, 13, 31, 32, 33}));
        }
        // Once let go, the device answers what it was sent meanwhile, then
        // the panel's next requests. By the channel's own rules six answers
        // come within the request under way (every try of it waiting its
        // receive time-out), a pause before the link is made anew (should
        // it have been given up just then), and the delay before each
        // request; the machine adds what this thread (which counts the
        // answers), the device and the channel threads waited for a core.
        CoreWait cores;
        QList<int> watched { 0, cores.Watch(run.device.ProcessId()) };
        for (const qint64 thread : ChannelThreads())
            watched << cores.Watch(thread);
        const qint64 timeoutMs = SpcData::Read(SysReg::EthBlockGap + 1);
        const qint64 delayMs = SpcData::Read(SysReg::EthBlockGap + 2);
        const qint64 tries = SpcData::Read(SysReg::EthBlockGap + 3) + 1;
        const qint64 rulesMs = tries * timeoutMs + qint64(ComThread::ConnectRetryMs) + 6 * delayMs;
        const long answered = run.device.Requests();
        QElapsedTimer thawed;
        thawed.start();
        QStringList seen;   // ms after the thaw: answers since, the channel's status code
        qint64 slipMs = 0;
        long last = LONG_MIN;
        for (;;) {
            const long now = run.device.Requests();
            if (now != last)
                seen << QStringLiteral("%1:%2:%3")
                            .arg(thawed.elapsed())
                            .arg(now - answered)
                            .arg(SpcData::Read(SysReg::EthResult));
            last = now;
            if (now > answered + 5)
                break;
            // one waits for another's answer: their waits add up
            slipMs = 0;
            for (const int one : watched)
                slipMs += cores.MostWithinNs(one, int(rulesMs)) / 1'000'000;
            // Never less than the ten seconds this case always gave: the
            // cause of its one failure under load is not known, so the
            // measured bound may only widen the wait.
            if (thawed.elapsed() > qMax(rulesMs + slipMs, qint64(10000)))
                break;
            QTest::qWait(20);
        }
        QVERIFY2(last > answered + 5,
                 qPrintable(QStringLiteral("the panel's rules allow %1 ms, the machine held the test, the device and %2 channel "
                                               "threads %3 ms; ms:answers:status %4; %5")
                                .arg(rulesMs).arg(watched.size() - 2).arg(slipMs).arg(seen.join(' '), run.device.Log())));
        QCOMPARE(g_Recipe.Groups().first().data, (QList<quint16>{11, 12, 13, 31, 32, 33}));
        QCOMPARE(int(g_Recipe.CurrentRatio()), 1);

        // frame 2's recipe table shows what the device held, a column a ratio
        QVERIFY(OnFrame<RecipeTable>(*run.host, 2));
        const QAbstractItemModel* values = run.host->CurrentFrame()->findChild<RecipeTable*>()->model();
        QCOMPARE(values->columnCount(), 3);
        QCOMPARE(values->headerData(2, Qt::Horizontal).toString(), QString("second"));
        QStringList shown;
        for (int row = 0; row < values->rowCount(); ++row)
            shown << values->index(row, 1).data().toString() + "/" + values->index(row, 2).data().toString();
        QCOMPARE(shown, (QStringList{"11/31", "12/32", "13/33"}));
    }

    // Frame 2's locus chart draws the slot of the second recipe's ratio on
    // the profile the device holds: 100 high and 200 wide first, then 89
    // and 279, one pixel per unit; never a scale of a profile the device
    // did not hold.
    void theLocusChartDrawsTheRecipeOnTheDevicesProfile()
    {
        FirstRun run;
        Start(run, {{"hr", 120, {100, 200}}});
        if (!run.host)
            return;
        QCOMPARE(g_Recipe.Groups().size(), 2);
        QCOMPARE(g_Recipe.Groups().at(1).data, (QList<quint16>{30, 50, 20, 0}));
        auto* chart = OnFrame<LocusChart>(*run.host, 2);
        QVERIFY(chart);
        QCOMPARE(chart->geometry(), QRect(400, 320, 300, 150));
        // the axis is 89 pixels high and 279 wide; before the first poll
        // the profile reads 0 and nothing is scaled
        QTRY_VERIFY_WITH_TIMEOUT(chart->VerticalScale() > 0 && chart->HorizontalScale() > 0, 10000);
        QCOMPARE(chart->VerticalScale(), 0.89);
        QCOMPARE(chart->HorizontalScale(), 279.0 / 200);
        QCOMPARE(chart->SlotRects().first(), QRectF(20, 109 - 30 * 0.89, 50 * 279.0 / 200, 20 * 0.89));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 120, {89, 279}));
        QTRY_COMPARE_WITH_TIMEOUT(chart->SlotRects().first(), QRectF(20, 79, 50, 20), 10000);
        QCOMPARE(chart->VerticalScale(), 1.0);
    }

    // The operator edits the first project's recipe on the panel: the
    // button of frame 2 replaces the frame by the recipe editor, a value
    // typed on the keypad into ratio 1 is saved into Recipe.db, frame 2
    // comes back and shows it, and a download of ratio 1 writes it to
    // holding register 200 of the device.
    void aValueEditedOnThePanelReachesTheDevice()
    {
        FirstRun run;
        Start(run, {{"hr", 200, {0, 0, 0}}});
        if (!run.host)
            return;

        QVERIFY(OnFrame<RecipeTable>(*run.host, 2));
        Button* edit = ObjectAt(run.host->CurrentFrame(), EditRecipeAt);
        QVERIFY(edit);
        Touch(edit);
        QTRY_VERIFY_WITH_TIMEOUT(run.host->OpenRecipeEditor(), 5000);
        RecipeEditor* editor = run.host->OpenRecipeEditor();
        QVERIFY(!run.host->CurrentFrame());
        QTableWidget* table = editor->Table();
        // element 0 of ratio 1: row 1, column 2
        QTableWidgetItem* cell = table->item(1, 2);
        QVERIFY(cell);
        QCOMPARE(cell->text(), QString("21"));
        const QPoint at = table->visualItemRect(cell).center();
        Touch(table->viewport(), at);
        bool typed = false;
        QTimer waiting;
        connect(&waiting, &QTimer::timeout, &waiting, [&typed, &waiting] {
            auto* keypad = qobject_cast<NumberKey*>(QApplication::activeModalWidget());
            if (!keypad || !keypad->isVisible())
                return;
            waiting.stop();
            for (const char* key : {"5", "6", "Enter"})
                Touch(keypad->findChild<QAbstractButton*>(QStringLiteral("pushButton") + QLatin1String(key)));
            typed = true;
        });
        waiting.start(20);
        // the second touch on the cell opens the keypad, which runs until Enter
        Touch(table->viewport(), at);
        QVERIFY(typed);
        QCOMPARE(table->item(1, 2)->text(), QString("56"));
        QVERIFY(editor->HasUnsavedChanges());
        // the buttons take a touch only well after the keypad's last key
        QTest::qWait(200);
        Touch(editor->findChild<QWidget*>(QStringLiteral("save")));
        QTRY_VERIFY_WITH_TIMEOUT(!editor->HasUnsavedChanges(), 5000);
        RecipeStore store;
        QVERIFY(store.Open());
        QByteArray stored;
        QVERIFY(store.SelectData(0, stored));
        QCOMPARE(RecipeStore::BytesToWords(stored), (QList<quint16>{11, 12, 13, 56, 22, 23}));
        QTest::qWait(200);
        QPointer<RecipeEditor> open = editor;
        Touch(editor->findChild<QWidget*>(QStringLiteral("exit")));
        QTRY_VERIFY_WITH_TIMEOUT(run.host->CurrentFrame() && !open, 5000);
        QCOMPARE(g_WinControl.GetFrame(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(run.host->CurrentFrame()->findChild<RecipeTable*>(), 5000);
        const QAbstractItemModel* values = run.host->CurrentFrame()->findChild<RecipeTable*>()->model();
        QCOMPARE(values->index(0, 2).data().toString(), QString("56"));

        // ratio 1 downloaded: the device holds the edited value
        SpcData::Writer(SysReg::RecipeRatio, 1);
        QTRY_COMPARE_WITH_TIMEOUT(int(g_Recipe.CurrentRatio()), 1, 5000);
        SpcData::Writer(SysReg::RecipeCommand, Recipe::CmdDownload);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 200, 3), (QList<quint16>{56, 22, 23}), 10000);
    }

    // The charts of frame 1 while the device holds 0, 100 and 200 in
    // holding register 100 (and 5, 6 and 7 in 101) for a second each: the
    // trend chart's curve takes those values in that order and no other,
    // the XY trend chart's points are the pairs the device held; the XY
    // curve chart draws the points the device holds when it asks.
    void theChartsDrawWhatTheDeviceHeld()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {0, 5}}, {"hr", 110, {0, 30, 40, 50, 60}}});
        if (!run.host)
            return;
        Touch(ObjectAt(run.start, FrameButtonAt));
        QVERIFY(FrameAfterStart(run));
        Frame* second = run.host->CurrentFrame();
        auto* trend = second->findChild<RealTimeCurve*>();
        auto* xy = second->findChild<XYTrendChart*>();
        QVERIFY(trend && xy);
        QCOMPARE(trend->Plot()->graphCount(), 1);
        QCOMPARE(xy->Curves().size(), 1);

        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        const QList<QList<quint16>> held{{0, 5}, {100, 6}, {200, 7}};
        for (const QList<quint16>& pair : held) {
            QVERIFY(run.device.Set(QStringLiteral("hr"), 100, pair));
            QTest::qWait(1000);
        }
        // the charts redraw on their update step, about every half second
        const auto values = [trend] {
            QVector<double> shown;
            for (const QCPGraphData& point : *trend->Plot()->graph(0)->data())
                shown.append(point.value);
            return shown;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!values().isEmpty() && values().last() == 200, 5000);
        QVector<double> runs;
        for (double value : values()) {
            QVERIFY2(value == 0 || value == 100 || value == 200, qPrintable(QString::number(value)));
            if (runs.isEmpty() || runs.last() != value)
                runs.append(value);
        }
        QCOMPARE(runs, (QVector<double>{0, 100, 200}));

        QVector<QPointF> pairs;
        QTRY_VERIFY_WITH_TIMEOUT(!xy->Curves().first()->data()->isEmpty()
                                     && (xy->Curves().first()->data()->constEnd() - 1)->key == 200,
                                 5000);
        for (const QCPCurveData& point : *xy->Curves().first()->data()) {
            const QPointF at(point.key, point.value);
            QVERIFY2(at == QPointF(0, 5) || at == QPointF(100, 6) || at == QPointF(200, 7),
                     qPrintable(QString("%1, %2").arg(at.x()).arg(at.y())));
            if (pairs.isEmpty() || pairs.last() != at)
                pairs.append(at);
        }
        QCOMPARE(pairs, (QVector<QPointF>{{0, 5}, {100, 6}, {200, 7}}));

        // the XY curve chart draws its points when the device asks, then
        // the device's request word reads 0 again
        auto* curve = second->findChild<XYCurveChart*>();
        QVERIFY(curve && curve->Curves().size() == 1);
        QVERIFY(curve->Curves().first()->data()->isEmpty());
        QVERIFY(run.device.Set(QStringLiteral("hr"), 110, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 110, 1), QList<quint16>{0}, 10000);
        QVector<QPointF> drawn;
        for (const QCPCurveData& point : *curve->Curves().first()->data())
            drawn.append(QPointF(point.key, point.value));
        QCOMPARE(drawn, (QVector<QPointF>{{30, 40}, {50, 60}}));
    }

    // The trend chart's buffer (holding register 100, every 200 ms) takes
    // no sample while the device is silent: the image still holds its last
    // value, which is no value of the device's for that moment. Once it
    // answers again the curve goes on with what it sends.
    void theTrendChartTakesNoSampleWhileTheDeviceIsSilent()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {40, 5}}});
        if (!run.host)
            return;
        const auto samples = [] {
            QVector<double> xs, ys;
            g_GraphBuff.GetBuff(0, 0, xs, ys);
            return ys;
        };
        QTRY_VERIFY_WITH_TIMEOUT(samples().size() > 3, 10000);
        QVERIFY(run.device.Freeze(true));
        auto thaw = qScopeGuard([&run] { run.device.Freeze(false); });
        // an answer on its way when the device stopped may still come in,
        // on a busy machine even after this second: one sample of it at most
        QTest::qWait(1000);
        const int before = samples().size();
        QTest::qWait(3000);
        QVERIFY2(samples().size() <= before + 1,
                 qPrintable(QString("%1 samples, then %2").arg(before).arg(samples().size())));
        QVERIFY(run.device.Freeze(false));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {60}));
        QTRY_VERIFY_WITH_TIMEOUT(samples().last() == 60, 10000);
        for (double value : samples())
            QVERIFY2(value == 40 || value == 60, qPrintable(QString::number(value)));
    }

    // The history chart of frame 5 (qn_demoruntime's "history") draws what
    // its group, the project's second, stored of the device's registers:
    // the 16-bit level and the 32-bit signed flow each as its item's type
    // gives it; the device's curve bits hide a curve, a touch writes the
    // values under the cursor into the registers the editor derived from
    // the items (the flow's taking two), and the device's query period
    // takes the place of the newest minutes.
    void theHistoryChartDrawsWhatItsGroupStored()
    {
        FirstRun run;
        Start(run, {{"hr", 160, {7, 0xFFFF, 0xFFFF}}, {"hr", 165, {3, 0}}, {"hr", 180, {0, 0, 0, 0}}},
              {QStringLiteral("history")});
        if (!run.host)
            return;
        auto* chart = OnFrame<HistoryCurve>(*run.host, 4);
        QVERIFY(chart);
        QCOMPARE(chart->Group(), quint16(1));
        QCOMPARE(chart->DataSources(), (QVector<unsigned char>{0, 1}));
        QCustomPlot* plot = chart->Plot();
        QCOMPARE(plot->graphCount(), 2);
        QCOMPARE(plot->xAxis->range().size(), 600.0);
        const auto last = [plot](int curve) {
            const auto data = plot->graph(curve)->data();
            return data->isEmpty() ? qQNaN() : (data->constEnd() - 1)->value;
        };
        QTRY_VERIFY_WITH_TIMEOUT(last(0) == 7 && last(1) == -1, 15000);
        QVERIFY(plot->graph(0)->visible() && plot->graph(1)->visible());

        // bit 0 alone: the flow hidden
        QVERIFY(run.device.Set(QStringLiteral("hr"), 165, {1}));
        QTRY_VERIFY_WITH_TIMEOUT(!plot->graph(1)->visible(), 5000);
        QVERIFY(plot->graph(0)->visible());

        // the cursor: the level into 180, the flow's two words into 181, 182
        TouchTheNewestPoint(plot);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 180, 4),
                                  (QList<quint16>{7, 0xFFFF, 0xFFFF, 0}), 10000);

        // the device asks for a period: from 40 s ago to 20 s ago
        const QDateTime now = QDateTime::currentDateTime();
        const auto words = [](const QDateTime& t) {
            return QList<quint16>{quint16(t.date().year()), quint16(t.date().month()), quint16(t.date().day()),
                                  quint16(t.time().hour()), quint16(t.time().minute()), quint16(t.time().second())};
        };
        const QDateTime from = now.addSecs(-40), to = now.addSecs(-20);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 167, words(from) + words(to)));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 166, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(plot->xAxis->range().lower, double(from.toSecsSinceEpoch()), 5000);
        QCOMPARE(plot->xAxis->range().upper, double(to.toSecsSinceEpoch()));
        // back to the newest ten minutes
        QVERIFY(run.device.Set(QStringLiteral("hr"), 166, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(plot->xAxis->range().size(), 600.0, 5000);
        QVERIFY(plot->xAxis->range().contains(double(QDateTime::currentSecsSinceEpoch()) - 1));

        // the device goes, and no row comes any more: the chart made anew
        // when the frame is shown again shows the rows stored before, the
        // level alone as the bits the device last sent leave it
        run.device.Stop();
        const auto rows = [] {
            QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("e2e-chart"))
                ? QSqlDatabase::database(QStringLiteral("e2e-chart"))
                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e-chart"));
            db.setDatabaseName(Utility::s_DataBasePath + QStringLiteral("/HsData.db"));
            QSqlQuery query(db);
            return db.open() && query.exec(QStringLiteral("select count(*) from HsData1")) && query.next()
                ? query.value(0).toInt()
                : -1;
        };
        // the group's last row stored: none for two seconds
        int before = rows();
        int quiet = 0;
        for (int look = 0; quiet < 4 && look < 40; ++look) {
            QTest::qWait(500);
            const int count = rows();
            quiet = count == before ? quiet + 1 : 0;
            before = count;
        }
        QVERIFY2(quiet == 4 && before > 0, qPrintable(QString::number(before)));
        g_WinControl.SetFrame(0);
        QTRY_VERIFY_WITH_TIMEOUT(run.host->CurrentFrame() && !run.host->CurrentFrame()->findChild<HistoryCurve*>(),
                                 5000);
        QVERIFY(OnFrame<HistoryCurve>(*run.host, 4));
        QCustomPlot* again = run.host->CurrentFrame()->findChild<HistoryCurve*>()->Plot();
        const auto stored = [again] {
            const auto data = again->graph(0)->data();
            return !data->isEmpty() && (data->constEnd() - 1)->value == 7
                && again->xAxis->range().contains((data->constEnd() - 1)->key);
        };
        QTRY_VERIFY_WITH_TIMEOUT(stored(), 5000);
        QVERIFY(again->graph(0)->visible() && !again->graph(1)->visible());
        QCOMPARE(rows(), before);
        run.host.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("e2e-chart"));
    }

    // A bar graph drawn as a tank (qn_demoruntime's "tank") shows the
    // build's copy of its tank picture around the level of register 100:
    // outside the liquid's window and the scale the lamp shows the picture.
    void aTankBarGraphShowsItsTank()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {7}}}, {QStringLiteral("tank")});
        if (!run.host)
            return;
        Lamp* bar = ObjectAt<Lamp>(run.start, BarAt);
        QVERIFY(bar && bar->RecordRead() && bar->HasFace());
        const auto fill = dynamic_cast<const LampFnc_Histogram<unsigned short>*>(bar->Face());
        QVERIFY(fill);
        QTRY_COMPARE_WITH_TIMEOUT(fill->Ratio(), 0.7f, 10000);
        const QFileInfo copy(Utility::s_HMIPath + QStringLiteral("/RunTime/SysPiclib/sysTank_08"));
        QVERIFY2(copy.isFile(), qPrintable(copy.filePath()));
        QImage shown = bar->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QSvgRenderer* renderer = nullptr;
        QVERIFY(g_WinControl.GetSVGmap(QStringLiteral("sysTank_08"), renderer) && renderer && renderer->isValid());
        QImage picture(bar->size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer->render(&painter, QRectF(QPointF(0, 0), bar->size()));
        painter.end();
        // the liquid's window of the tank, with its scale's margin
        const double w = bar->width(), h = bar->height();
        const QRectF window = QRectF(w * 0.3 * 0.5, 0.2 * h, 0.7 * w, 0.7 * h).adjusted(-3, -0.1 * h, 3, 0.1 * h);
        int covered = 0, alike = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (window.contains(QPointF(x + 0.5, y + 0.5)) || qAlpha(picture.pixel(x, y)) != 255)
                    continue;
                ++covered;
                alike += shown.pixel(x, y) == picture.pixel(x, y) ? 1 : 0;
            }
        }
        // the tank's wall and feet: a fair part of the face lies outside its window
        QVERIFY2(covered * 20 > picture.width() * picture.height(), qPrintable(QString::number(covered)));
        QVERIFY2(alike * 10 >= covered * 9, qPrintable(QStringLiteral("%1 of %2").arg(alike).arg(covered)));
    }

    // A bar graph of a BCD register (qn_demoruntime's "bcdbar") fills its
    // track by the digits against its range of 0 to 10: 0x05 is half.
    void aBcdBarGraphFollowsItsDigits()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {0x05}}}, {QStringLiteral("bcdbar")});
        if (!run.host)
            return;
        Lamp* bar = ObjectAt<Lamp>(run.start, BarAt);
        QVERIFY(bar && bar->RecordRead() && bar->HasFace());
        const auto fill = dynamic_cast<const LampFnc_Histogram<unsigned short>*>(bar->Face());
        QVERIFY(fill);
        QTRY_COMPARE_WITH_TIMEOUT(fill->Ratio(), 0.5f, 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {0x08}));
        QTRY_COMPARE_WITH_TIMEOUT(fill->Ratio(), 0.8f, 10000);
        // beyond the range's 10 the bar is full
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {0x12}));
        QTRY_COMPARE_WITH_TIMEOUT(fill->Ratio(), 1.0f, 10000);
    }

    // The trend chart's cursor line (qn_demoruntime's "cursor"): a touch
    // writes each curve's value under it into the device's registers that
    // the editor derived from the first one, the 32-bit curve's two words
    // as the device sent them.
    void theTrendCursorWritesTheCurvesValues()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {7}}, {"hr", 230, {0x1170, 0x0001}}, {"hr", 240, {0, 0, 0, 0}}},
              {QStringLiteral("cursor")});
        if (!run.host)
            return;
        auto* trend = OnFrame<RealTimeCurve>(*run.host, 1);
        QVERIFY(trend && trend->CursorLine());
        QCustomPlot* plot = trend->Plot();
        QCOMPARE(plot->graphCount(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!plot->graph(1)->data()->isEmpty()
                                     && (plot->graph(0)->data()->constEnd() - 1)->value == 7,
                                 10000);
        TouchTheNewestPoint(plot);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 240, 4), (QList<quint16>{7, 0x1170, 0x0001, 0}),
                                  10000);
    }

    // The trend chart steered by the device (qn_demoruntime's "trendsteer"):
    // its Y range and the width of its relative-time X axis follow the
    // device's registers as they change; it samples holding register 100
    // only when the device sets coil 30, once a setting, and empties its
    // curve when the device sets coil 31; the panel resets each coil on the
    // device once it acted on it.
    void theDeviceSteersTheTrendChart()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {7}}, {"hr", 250, {100, 500, 60}}, {"co", 30, {0, 0}}},
              {QStringLiteral("trendsteer")});
        if (!run.host)
            return;
        auto* trend = OnFrame<RealTimeCurve>(*run.host, 1);
        QVERIFY(trend);
        const QCPAxis* x = trend->Plot()->xAxis;
        const QCPAxis* y = trend->Plot()->yAxis;
        const auto yRange = [y](double lower, double upper) {
            return y->range().upper == upper && qAbs(y->range().lower - lower) < 1e-3;
        };
        QTRY_VERIFY_WITH_TIMEOUT(yRange(100, 500), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(x->range().size(), 60.0, 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 250, {0, 2000, 120}));
        QTRY_VERIFY_WITH_TIMEOUT(yRange(0, 2000), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(x->range().size(), 120.0, 10000);

        const auto samples = [] {
            QVector<double> xs, ys;
            g_GraphBuff.GetBuff(0, 0, xs, ys);
            return ys;
        };
        QVERIFY(samples().isEmpty());
        for (int setting = 1; setting <= 2; ++setting) {
            QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {quint16(10 * setting)}));
            // a few poll rounds, so that the image holds the new value
            const long asked = run.device.Requests();
            QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > asked + 10, 10000);
            QVERIFY(run.device.Set(QStringLiteral("co"), 30, {1}));
            QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("co"), 30, 1), QList<quint16>{0}, 10000);
            QCOMPARE(samples().size(), setting);
            const long reset = run.device.Requests();
            QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > reset + 10, 10000);
            QCOMPARE(samples().size(), setting);
        }
        QCOMPARE(samples(), (QVector<double>{10, 20}));
        QVERIFY(run.device.Set(QStringLiteral("co"), 31, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("co"), 31, 1), QList<quint16>{0}, 10000);
        QVERIFY(samples().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(trend->Plot()->graph(0)->data()->size(), 0, 5000);
    }

    // A read coil the device set before it fell silent ("trendsteer" with
    // "trendlocal": the curve is the panel's own word, always there): the
    // chart takes its sample; the reset never reaches the device, is given
    // up, and the image shows the coil set again as the device last sent
    // it. That takes no further sample until the device answers again.
    void aSilentDevicesReadCoilTakesNoFurtherSample()
    {
        FirstRun run;
        Start(run, {{"hr", 250, {0, 1000, 60}}, {"co", 30, {0, 0}}},
              {QStringLiteral("trendsteer"), QStringLiteral("trendlocal")});
        if (!run.host)
            return;
        const auto samples = [] {
            QVector<double> xs, ys;
            g_GraphBuff.GetBuff(0, 0, xs, ys);
            return xs.size();
        };
        QVERIFY(run.device.Ignore(QStringLiteral("co"), 30));
        QVERIFY(run.device.Set(QStringLiteral("co"), 30, {1}));
        QTRY_VERIFY_WITH_TIMEOUT(samples() > 0, 10000);
        QVERIFY(run.device.Freeze(true));
        auto thaw = qScopeGuard([&run] { run.device.Freeze(false); });
        QVERIFY(run.host->Banner());
        const auto dropShown = [&run] {
            for (const QString& line : run.host->Banner()->Lines())
                if (line.startsWith(QLatin1String("Write dropped")))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(dropShown(), 15000);
        const int before = samples();
        QTest::qWait(8000);
        QCOMPARE(samples(), before);
        QVERIFY(run.device.Freeze(false));
        // the device answers with its coil still set: its request stands
        QTRY_VERIFY_WITH_TIMEOUT(samples() > before + 1, 10000);
    }

    // A BCD register shows its digits (qn_demoruntime's "bcd"): the trend
    // chart's second curve draws holding register 130's 0x0123 as 123 and
    // leaves out the samples of 0x00AB, which holds no BCD digits, and the
    // data group shows holding registers 100 to 105 in decimal digits.
    void bcdRegistersShowTheirDigits()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {0x11, 0x12, 0x21, 0x22, 0x31, 0x32}}, {"hr", 130, {0x0123}}, {"co", 4, {0}}},
              {QStringLiteral("bcd")});
        if (!run.host)
            return;
        auto* trend = OnFrame<RealTimeCurve>(*run.host, 1);
        QVERIFY(trend);
        QCOMPARE(trend->Plot()->graphCount(), 2);
        const auto values = [trend] {
            QVector<double> shown;
            for (const QCPGraphData& point : *trend->Plot()->graph(1)->data())
                shown.append(point.value);
            return shown;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!values().isEmpty(), 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 130, {0x00AB}));
        // the buffer keeps what the register held; the chart decodes it
        const auto sampled = [](double held) {
            QVector<double> xs, ys;
            g_GraphBuff.GetBuff(0, 1, xs, ys);
            return ys.contains(held);
        };
        QTRY_VERIFY_WITH_TIMEOUT(sampled(0xAB), 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 130, {0x0456}));
        QTRY_VERIFY_WITH_TIMEOUT(values().last() == 456, 10000);
        QVector<double> runs;
        for (double value : values()) {
            QVERIFY2(value == 123 || value == 456, qPrintable(QString::number(value)));
            if (runs.isEmpty() || runs.last() != value)
                runs.append(value);
        }
        QCOMPARE(runs, (QVector<double>{123, 456}));

        auto* chart = OnFrame<RealTimeBar>(*run.host, 3);
        QVERIFY(chart);
        QVERIFY(run.device.Set(QStringLiteral("co"), 4, {1}));
        const auto shown = [chart] { return BarValues(chart); };
        QTRY_COMPARE_WITH_TIMEOUT(shown(), (QList<QVector<double>>{{11, 12}, {21, 22}, {31, 32}}), 10000);
    }

    // Frame 3's data-group display shows holding registers 100 to 105 as
    // the device holds them once the device sets its read bit, which the
    // panel then resets; before that it shows no value of its own (all
    // zero), and the device's clear bit empties it.
    void theDataGroupShowsTheDevicesRegisters()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {11, 12, 21, 22, 31, 32}}, {"co", 4, {0, 0}}});
        if (!run.host)
            return;
        auto* chart = OnFrame<RealTimeBar>(*run.host, 3);
        QVERIFY(chart);
        QCOMPARE(chart->Bars().size(), 3);
        QCOMPARE(chart->ValueCount(), 2);
        const auto shown = [chart] { return BarValues(chart); };
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        QCOMPARE(shown(), (QList<QVector<double>>{{0, 0}, {0, 0}, {0, 0}}));
        QVERIFY(run.device.Set(QStringLiteral("co"), 4, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(shown(), (QList<QVector<double>>{{11, 12}, {21, 22}, {31, 32}}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("co"), 4, 1), QList<quint16>{0}, 10000);
        QVERIFY(run.device.Set(QStringLiteral("co"), 5, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(shown(), (QList<QVector<double>>{{}, {}, {}}), 10000);
    }

    // The project's settings tie the panel to its device (qn_demoruntime's
    // "control"): the device's registers 300 to 302 follow the frame shown,
    // the language and the user logged in; register 310 and coil 20 switch
    // the frame and are reset once taken, register 303 picks the user, and
    // a rise of coil 21, and nothing before it, brings the panel's time.
    // While the device has answered nothing yet, the panel keeps its start
    // frame (1) and its user, and frame 1's trend chart draws no point: the
    // image's zeros are no frame, user or value the device chose.
    void theDeviceFollowsAndSteersThePanel()
    {
        const QList<quint16> noTime{0, 0, 0, 0, 0, 0, 0};
        FirstRun run;
        // a device that takes the connection but answers nothing for now
        Start(run,
              {{"hr", 300, {0x7777, 0x7777, 0x7777, 0x7777}}, {"hr", 310, {0xFFFF}}, {"hr", 320, noTime},
               {"co", 20, {0, 0}}, {"hr", 100, {77}}},
              {QStringLiteral("control")}, Device::Frozen);
        if (!run.host)
            return;
        QTest::qWait(2000);
        QCOMPARE(g_WinControl.GetFrame(), 1);
        QCOMPARE(int(g_UserRight.CurrentUser()), 1);
        const auto points = [] {
            QVector<double> xs, ys;
            g_GraphBuff.GetBuff(0, 0, xs, ys);
            return ys;
        };
        QCOMPARE(points(), QVector<double>{});
        QVERIFY(run.device.Freeze(false));
        const auto held = [&run](int address, int count = 1) {
            return run.device.Get(QStringLiteral("hr"), address, count);
        };
        // frame 1, language 0, the operator logged in from the start
        QTRY_COMPARE_WITH_TIMEOUT(held(300, 3), (QList<quint16>{1, 0, 1}), 10000);
        QCOMPARE(g_WinControl.GetFrame(), 1);
        // holding register 100 as the device holds it
        QTRY_VERIFY_WITH_TIMEOUT(!points().isEmpty(), 10000);
        QCOMPARE(points().first(), 77.0);

        QVERIFY(run.device.Set(QStringLiteral("hr"), 310, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(held(300), QList<quint16>{0}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(held(310), QList<quint16>{0xFFFF}, 10000);
        QVERIFY(run.device.Set(QStringLiteral("co"), 20, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("co"), 20, 1), QList<quint16>{0}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(held(300), QList<quint16>{2}, 10000);

        SpcData::Writer(SysReg::ProjectLanguage, 1);
        QTRY_COMPARE_WITH_TIMEOUT(held(301), QList<quint16>{1}, 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 303, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(held(302), QList<quint16>{0}, 10000);
        QCOMPARE(int(g_UserRight.CurrentUser()), 0);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 303, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(held(302), QList<quint16>{1}, 10000);

        // the panel's clock stands at 2026-03-01 12:34:56, a Sunday
        QCOMPARE(held(320, 7), noTime);
        QVERIFY(run.device.Set(QStringLiteral("co"), 21, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(held(320, 7), (QList<quint16>{0x2026, 3, 1, 0x12, 0x34, 0x56, 7}), 10000);
    }

    // With "flash the frame on alarm" in magenta, the start frame's page
    // takes turns of magenta and its own background while coil 2's alarm is
    // active, and keeps its own background once the alarm went.
    void theFrameFlashesWhileAnAlarmIsActive()
    {
        FirstRun run;
        Start(run, {{"co", 2, {0}}, {"hr", 100, {0}}}, {QStringLiteral("flash")});
        if (!run.host)
            return;
        const QColor flash(255, 0, 255);
        QCOMPARE(g_PublicFnc.GetAFColor(), flash);
        // a spot of the page that no object covers
        const QPoint spot(340, 320);
        const auto page = [&run, spot] {
            Frame* shown = run.host->CurrentFrame();
            return shown ? shown->grab().toImage().pixelColor(spot) : QColor();
        };
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        const QColor own = page();
        QVERIFY(own.isValid() && own != flash);
        const auto keeps = [&page](const QColor& colour) {
            for (int i = 0; i < 8; ++i) {
                if (page() != colour)
                    return false;
                QTest::qWait(150);
            }
            return true;
        };
        QVERIFY(keeps(own));

        QVERIFY(run.device.Set(QStringLiteral("co"), 2, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(page(), flash, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(page(), own, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(page(), flash, 5000);

        QVERIFY(run.device.Set(QStringLiteral("co"), 2, {0}));
        QTRY_VERIFY_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList().isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(page(), own, 5000);
        QVERIFY(keeps(own));
    }

    // The clock synchronisation dialog left the panel reading its time from
    // the device on each rise of coil 22: the rise sets the panel's clock
    // from holding registers 330 to 335, a coil held set sets it once, and
    // the next rise takes the device's new time.
    void thePanelSetsItsClockFromTheDevice()
    {
        FirstRun run;
        Start(run, {{"hr", 330, {0x2025, 0x07, 0x04, 0x08, 0x09, 0x10}}, {"co", 22, {0}}},
              {QStringLiteral("clockread")});
        if (!run.host)
            return;
        const ClockCon* clock = g_PublicFnc.Clock();
        QVERIFY(clock && clock->ReadsFromPlc() && clock->Triggered());
        const auto settings = [this] { return m_Commands.Lines().filter(QRegularExpression("^date ")); };
        m_Commands.Clear();
        QTest::qWait(1500);
        QCOMPARE(settings(), QStringList());

        QVERIFY(run.device.Set(QStringLiteral("co"), 22, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(settings(), QStringList{"date -s 2025-07-04 08:09:10"}, 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 330, {0x2026, 0x12, 0x31, 0x23, 0x59, 0x58}));
        QTest::qWait(3000);
        QCOMPARE(settings(), QStringList{"date -s 2025-07-04 08:09:10"});

        QVERIFY(run.device.Set(QStringLiteral("co"), 22, {0}));
        const StcRegTriple& trigger = clock->TriggerBit();
        QTRY_VERIFY_WITH_TIMEOUT(!DataRead<bool>(trigger.address, trigger.sendCode, trigger.attribute), 10000);
        // the fall is taken on the panel's next second
        QTest::qWait(2500);
        QVERIFY(run.device.Set(QStringLiteral("co"), 22, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(settings(),
                                  (QStringList{"date -s 2025-07-04 08:09:10", "date -s 2026-12-31 23:59:58"}), 10000);
    }

    // Coil 20 set, or register 310 holding 2, sends the panel to frame 2
    // and is reset once taken. The device takes the switch, then falls
    // silent before the reset reaches it: the reset is dropped and the image
    // shows the device's last word again. That word is no new one of the
    // device: the operator may leave frame 2 while the device is silent;
    // once it answers again with the switch still set, the panel goes back
    // to frame 2.
    void aSilentDeviceHoldsNoFrameThroughAResetSwitch_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("address");
        QTest::addColumn<quint16>("value");
        QTest::newRow("coil 20") << "co" << 20 << quint16(1);
        QTest::newRow("register 310") << "hr" << 310 << quint16(2);
    }
    void aSilentDeviceHoldsNoFrameThroughAResetSwitch()
    {
        QFETCH(QString, table);
        QFETCH(int, address);
        QFETCH(quint16, value);
        FirstRun run;
        Start(run, {{"hr", 310, {0xFFFF}}, {"co", 20, {0, 0}}}, {QStringLiteral("control")});
        if (!run.host)
            return;
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 300, 1), QList<quint16>{1}, 10000);
        // the reset never gets an answer
        QVERIFY(run.device.Ignore(table, address));
        QVERIFY(run.device.Set(table, address, {value}));
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 2, 10000);
        QVERIFY(run.device.Freeze(true));
        g_WinControl.SetFrame(0);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 0, 5000);
        // long enough for the reset to be given up
        QElapsedTimer silent;
        silent.start();
        while (silent.elapsed() < 8000) {
            QTest::qWait(100);
            QCOMPARE(g_WinControl.GetFrame(), 0);
        }
        QVERIFY(run.device.Freeze(false));
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 2, 10000);
    }

    // Frame 1's dynamic rectangle stands where holding registers 100 and
    // 101 put its top-left corner, one pixel in as the panel places it, and
    // moves when the device's value changes; it never stands anywhere the
    // device's values do not put it once the first poll has come.
    void theDynamicRectangleFollowsTheDevice()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {150, 320}}});
        if (!run.host)
            return;
        Touch(ObjectAt(run.start, FrameButtonAt));
        QVERIFY(FrameAfterStart(run));
        auto* shape = run.host->CurrentFrame()->findChild<SpcDynamic*>();
        QVERIFY(shape);
        QVERIFY(shape->IsRectangle());
        QCOMPARE(shape->size(), QSize(60, 30));
        QTRY_COMPARE_WITH_TIMEOUT(shape->pos(), QPoint(151, 321), 5000);

        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {250}));
        GoesStraightTo(shape, QPoint(151, 321), QPoint(251, 321));
        QCOMPARE(shape->size(), QSize(60, 30));
    }

    // Frame 1's graphics move stands where holding register 101 puts its X
    // (its Y is the editor's) and moves when the device's value changes;
    // it never stands anywhere else once the first poll has come. Of BCD
    // registers (qn_demoruntime's "bcdmove") 0x320 stands at 320.
    void theGraphicsMoveFollowsTheDevice_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<quint16>("first");
        QTest::addColumn<quint16>("second");
        QTest::newRow("16-bit") << QStringList() << quint16(320) << quint16(560);
        QTest::newRow("16-bit BCD") << QStringList{QStringLiteral("bcdmove")} << quint16(0x320) << quint16(0x560);
    }

    void theGraphicsMoveFollowsTheDevice()
    {
        QFETCH(QStringList, options);
        QFETCH(quint16, first);
        QFETCH(quint16, second);
        FirstRun run;
        Start(run, {{"hr", 100, {1, first}}}, options);
        if (!run.host)
            return;
        Touch(ObjectAt(run.start, FrameButtonAt));
        QVERIFY(FrameAfterStart(run));
        SpcMove* move = nullptr;
        for (SpcMove* candidate : run.host->CurrentFrame()->findChildren<SpcMove*>()) {
            if (!candidate->StateFromMove())
                move = candidate;
        }
        QVERIFY(move);
        QVERIFY(move->HasMove());
        QCOMPARE(move->size(), QSize(40, 30));
        QTRY_COMPARE_WITH_TIMEOUT(move->pos(), QPoint(320, 440), 5000);
        QVERIFY(!move->isHidden());

        QVERIFY(run.device.Set(QStringLiteral("hr"), 101, {second}));
        GoesStraightTo(move, QPoint(320, 440), QPoint(560, 440));
    }

    // Frame 1's animation stands on the point of its track that holding
    // register 101 selects and jumps when the device's value changes; a
    // value beyond the track leaves it where it is.
    void theAnimationFollowsTheDevice()
    {
        FirstRun run;
        Start(run, {{"hr", 101, {2}}});
        if (!run.host)
            return;
        Touch(ObjectAt(run.start, FrameButtonAt));
        QVERIFY(FrameAfterStart(run));
        SpcMove* animation = nullptr;
        for (SpcMove* move : run.host->CurrentFrame()->findChildren<SpcMove*>()) {
            if (move->StateFromMove())
                animation = move;
        }
        QVERIFY(animation);
        QCOMPARE(animation->size(), QSize(30, 20));
        QTRY_COMPARE_WITH_TIMEOUT(animation->pos(), QPoint(150, 440), 5000);
        QCOMPARE(int(animation->Move()->Status()), 2);

        QVERIFY(run.device.Set(QStringLiteral("hr"), 101, {7}));
        QTest::qWait(500);
        QCOMPARE(animation->pos(), QPoint(150, 440));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 101, {1}));
        GoesStraightTo(animation, QPoint(150, 440), QPoint(100, 420));
    }

    // Frame 6's timed animation stands on its first point, in its first
    // state, until the device sets coil 50; then the panel puts the coil
    // back to 0 and the face goes round its track and through its colours
    // on its own, and goes on once the coil is 0 again.
    void theAnimationWaitsForItsStartBit()
    {
        FirstRun run;
        Start(run, {{"co", 50, {0}}}, {QStringLiteral("moves")});
        if (!run.host)
            return;
        const QPoint first(100, 100);
        SpcMove* animation = OnFrame<SpcMove>(*run.host, MovingFaces, first);
        QVERIFY(animation && animation->StartControl() && animation->ResetStartBit() && animation->StateFromMove());
        QCOMPARE(animation->size(), QSize(60, 40));
        const auto colour = [animation] { return PrimaryFill(animation); };
        QCOMPARE(colour(), 0);
        // many steps of its track and states would have passed
        QTest::qWait(1000);
        QCOMPARE(animation->pos(), first);
        QCOMPARE(colour(), 0);
        QCOMPARE(run.device.Writes(QStringLiteral("co"), 50), 0L);

        QVERIFY(run.device.Set(QStringLiteral("co"), 50, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("co"), 50, 1), QList<quint16>{0}, 10000);
        QCOMPARE(run.device.Writes(QStringLiteral("co"), 50), 1L);
        const auto goesRound = [&](int ms) {
            QSet<int> xs, colours;
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < ms && (xs.size() < 3 || colours.size() < 3)) {
                if (animation->pos().y() != 100 || !QList<int>({100, 300, 500}).contains(animation->pos().x()))
                    return false;
                xs << animation->pos().x();
                colours << colour();
                QTest::qWait(10);
            }
            return xs.size() == 3 && colours == QSet<int>({0, 1, 2});
        };
        QVERIFY(goesRound(10000));
        // the coil the panel reset holds it no more
        QVERIFY(goesRound(10000));
        QCOMPARE(run.device.Writes(QStringLiteral("co"), 50), 1L);
    }

    // Frame 6's animation on holding register 156 stands on its first
    // point, in its first state, until the device sets coil 54, whatever
    // point the register names; then it stands on the named point in that
    // point's state, and follows the register after the coil fell again.
    // The panel leaves the coil as the device set it.
    void theRegisterAnimationWaitsForItsStartBit()
    {
        FirstRun run;
        Start(run, {{"hr", 156, {2}}, {"co", 54, {0}}}, {QStringLiteral("moves")});
        if (!run.host)
            return;
        const QPoint first(100, 200);
        SpcMove* animation = OnFrame<SpcMove>(*run.host, MovingFaces, first);
        QVERIFY(animation && animation->StartControl() && !animation->ResetStartBit());
        QTest::qWait(1000);
        QCOMPARE(animation->pos(), first);
        QCOMPARE(PrimaryFill(animation), 0);

        QVERIFY(run.device.Set(QStringLiteral("co"), 54, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(animation->pos(), QPoint(500, 200), 10000);
        QCOMPARE(PrimaryFill(animation), 2);
        QVERIFY(run.device.Set(QStringLiteral("co"), 54, {0}));
        QTest::qWait(500);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 156, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(animation->pos(), QPoint(300, 200), 10000);
        QCOMPARE(PrimaryFill(animation), 1);
        QCOMPARE(run.device.Writes(QStringLiteral("co"), 54), 0L);
    }

    // Frame 6's graphics move of 32-bit values: holding registers 150 to
    // 155 give its state, X and Y, each kept within its limits; its state 1
    // switches its background only while coil 51 is set.
    void theGraphicsMoveOf32BitsFollowsXAndY()
    {
        FirstRun run;
        // 32-bit values, low word first
        Start(run, {{"hr", 150, {1, 0, 300, 0, 250, 0}}, {"co", 51, {0}}}, {QStringLiteral("moves")});
        if (!run.host)
            return;
        QVERIFY(OnFrame<SpcMove>(*run.host, MovingFaces));
        // it stands where the device's values put it
        SpcMove* move = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((move = ObjectAt<SpcMove>(run.host->CurrentFrame(), QPoint(300, 250))), 10000);
        QCOMPARE(move->size(), QSize(40, 30));
        QVERIFY(!move->isHidden() && !move->StateFromMove());
        using States = LampFnc_StatesShow<unsigned int>;
        const auto face = dynamic_cast<const States*>(move->Face());
        QVERIFY(face);
        QCOMPARE(face->CurrentState(), 1);
        const auto middle = [move] { return move->grab().toImage().pixelColor(5, 15); };
        QCOMPARE(middle(), QColor(Qt::green));
        QVERIFY(!Blinks(move, 2000));

        QVERIFY(run.device.Set(QStringLiteral("co"), 51, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(middle(), QColor(Qt::magenta), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(middle(), QColor(Qt::green), 5000);
        QCOMPARE(move->pos(), QPoint(300, 250));

        // beyond both limits, the high words in use
        QVERIFY(run.device.Set(QStringLiteral("hr"), 150, {0, 0, 1, 1, 100, 0}));
        QTRY_COMPARE_WITH_TIMEOUT(move->pos(), QPoint(700, 200), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(face->CurrentState(), 0, 5000);
        QCOMPARE(middle(), QColor(Qt::red));
        QVERIFY(!Blinks(move, 2000));
    }

    // Frame 6's multi-state picture shows the picture coil 52 chooses; its
    // picture 1 blinks only while coil 53 is set, its picture 0 never.
    void theBitPictureBlinksWhileItsControlBitIsSet()
    {
        FirstRun run;
        Start(run, {{"co", 52, {1, 0}}}, {QStringLiteral("moves")});
        if (!run.host)
            return;
        Lamp* picture = OnFrame<Lamp>(*run.host, MovingFaces, QPoint(600, 300));
        QVERIFY(picture);
        const auto face = dynamic_cast<const LampFnc_Bit*>(picture->Face());
        QVERIFY(face);
        QTRY_VERIFY_WITH_TIMEOUT(face->ShownValue(), 10000);
        const QImage one = picture->grab().toImage();
        QVERIFY(!Blinks(picture, 2000));

        QVERIFY(run.device.Set(QStringLiteral("co"), 53, {1}));
        QVERIFY(Blinks(picture, 5000));
        QVERIFY(run.device.Set(QStringLiteral("co"), 53, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(picture->grab().toImage(), one, 5000);
        QVERIFY(!Blinks(picture, 2000));

        QVERIFY(run.device.Set(QStringLiteral("co"), 52, {0, 1}));
        QTRY_VERIFY_WITH_TIMEOUT(!face->ShownValue(), 10000);
        QVERIFY(picture->grab().toImage() != one);
        QVERIFY(!Blinks(picture, 2000));
    }

    // Frame 9's bit lamp, made through its property dialog, against the
    // device: hidden until its display coil 82 is delivered set, then the
    // state of coil 80 in the texts of the panel's language; state 1's
    // background switches only while coil 120 is set, a word of its own:
    // the lamp that came on steady is refreshed for its change.
    void theBitLampShowsWhatItsDialogChose()
    {
        FirstRun run;
        Start(run, {{"co", 80, {0, 0, 0}}, {"co", 120, {0}}}, {QStringLiteral("lamp")});
        if (!run.host)
            return;
        // the lamp hides, so it is found on its frame, not at its place
        g_WinControl.SetFrame(4);
        Frame* frame = FrameAfterStart(run);
        QVERIFY(frame);
        Lamp* lamp = frame->findChild<Lamp*>();
        QVERIFY(lamp);
        const auto face = dynamic_cast<const LampFnc_Bit*>(lamp->Face());
        QVERIFY(face);
        // hidden before the display coil came and after it came clear
        QVERIFY(WritesDelivered());
        QVERIFY(!lamp->isVisible());

        QVERIFY(run.device.Set(QStringLiteral("co"), 82, {1}));
        QTRY_VERIFY_WITH_TIMEOUT(lamp->isVisible(), 10000);
        QVERIFY(!face->ShownValue());
        const QImage halt = lamp->grab().toImage();
        QVERIFY(!Blinks(lamp, 1500));

        QVERIFY(run.device.Set(QStringLiteral("co"), 80, {1}));
        QTRY_VERIFY_WITH_TIMEOUT(face->ShownValue(), 10000);
        QVERIFY(!Blinks(lamp, 1500));
        const QImage run1 = lamp->grab().toImage();
        QVERIFY(run1 != halt);

        QVERIFY(run.device.Set(QStringLiteral("co"), 120, {1}));
        QVERIFY(Blinks(lamp, 5000));
        QVERIFY(run.device.Set(QStringLiteral("co"), 120, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(lamp->grab().toImage(), run1, 5000);
        QVERIFY(!Blinks(lamp, 1500));

        // the second language's text
        auto first = qScopeGuard([] { g_PublicFnc.SetLanguage(0); });
        g_PublicFnc.SetLanguage(1);
        QTRY_COMPARE_WITH_TIMEOUT(int(face->ShownLanguage()), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(lamp->grab().toImage() != run1, 5000);

        QVERIFY(run.device.Set(QStringLiteral("co"), 82, {0}));
        QTRY_VERIFY_WITH_TIMEOUT(!lamp->isVisible(), 10000);
    }

    // Frame 12's text displays, made through their dialog, show what the
    // device holds in their registers: each byte the device may deliver,
    // two a register with the low byte first (the high byte first where the
    // dialog swapped them), up to the first zero byte and cut at the
    // display's length, as the panel's GBK codec decodes them; the masked
    // display shows its three asterisks whatever the device holds.
    void theTextDisplaysShowWhatTheDeviceHolds()
    {
        struct Display
        {
            int reg;
            int count;
            bool swapped;
            int row;
        };
        const Display displays[] = {{600, 5, false, 0}, {610, 5, true, 1}, {630, 1, false, 3}, {640, 64, true, 4}};
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        QVERIFY(gbk);
        // the registers that hold a display's bytes, its first byte first
        const auto registers = [](const Display& display, const QByteArray& text) {
            const QByteArray bytes = text.left(display.count).leftJustified((display.count + 1) / 2 * 2, '\0');
            QList<quint16> words;
            for (int i = 0; i < bytes.size(); i += 2) {
                const quint16 first = uchar(bytes.at(i)), second = uchar(bytes.at(i + 1));
                words << quint16(display.swapped ? first << 8 | second : second << 8 | first);
            }
            return words;
        };
        QList<QByteArray> texts;
        texts << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ").repeated(3)
              // characters of two bytes, one of them cut by the length
              << gbk->fromUnicode(QString::fromUtf8("中文文本显示，字节之间的次序 ok"))
              // a zero byte ends the text; nothing at all is an empty one
              << QByteArray("AB\0CDEFGH", 10) << QByteArray(64, '\0');
        // every other byte code, 64 at a time
        for (int first = 1; first < 256; first += 64) {
            QByteArray codes;
            for (int code = first; code < first + 64 && code < 256; ++code)
                codes += char(code);
            texts << codes;
        }

        FirstRun run;
        Start(run, {{"hr", 620, {0x4241, 0x0043}}}, {QStringLiteral("textshows")});
        if (!run.host)
            return;
        g_WinControl.SetFrame(4);
        Frame* frame = FrameAfterStart(run);
        QVERIFY(frame);
        const auto faceAt = [frame](int row) -> const Lamp_ASCIIShow* {
            Lamp* lamp = ObjectAt<Lamp>(frame, QPoint(20, 20 + 80 * row));
            return lamp ? dynamic_cast<const Lamp_ASCIIShow*>(lamp->Face()) : nullptr;
        };
        const Lamp_ASCIIShow* masked = faceAt(2);
        QVERIFY(masked);
        QCOMPARE(masked->Text(), QStringLiteral("***"));
        QImage before;
        for (int t = 0; t < texts.size(); ++t) {
            const QByteArray& text = texts.at(t);
            for (const Display& display : displays)
                QVERIFY(run.device.Set(QStringLiteral("hr"), display.reg, registers(display, text)));
            for (const Display& display : displays) {
                const Lamp_ASCIIShow* face = faceAt(display.row);
                QVERIFY(face);
                const QByteArray shown = text.left(display.count);
                const QString expected = gbk->toUnicode(shown.left(shown.indexOf('\0') < 0 ? shown.size()
                                                                                         : shown.indexOf('\0')));
                QTRY_COMPARE_WITH_TIMEOUT(face->Text(), expected, 10000);
            }
            QCOMPARE(masked->Text(), QStringLiteral("***"));
            // what is shown is drawn: the first display's first four texts
            // differ in print
            if (t < 4) {
                const QImage drawn = ObjectAt<Lamp>(frame, QPoint(20, 20))->grab().toImage();
                QVERIFY(drawn != before);
                before = drawn;
            }
        }
        // the texts have no language: in the panel's second language each
        // display draws the same text as in the first
        const QList<int> rows{0, 1, 2, 3, 4};
        QList<QImage> first;
        for (int row : rows)
            first << ObjectAt<Lamp>(frame, QPoint(20, 20 + 80 * row))->grab().toImage();
        auto firstLanguage = qScopeGuard([] { g_PublicFnc.SetLanguage(0); });
        g_PublicFnc.SetLanguage(1);
        QTest::qWait(500);
        for (int row : rows)
            QCOMPARE(ObjectAt<Lamp>(frame, QPoint(20, 20 + 80 * row))->grab().toImage(), first.at(row));
    }

    // The drop-down box, its options and their texts in both languages set
    // through its dialog, shows the option of the value holding register
    // 100 holds, the error entry for a value no option has (never written
    // back), and the option the operator picks from its list reaches the
    // device; after the panel's language changes it offers the second
    // language's texts, and a pick there writes its option's value too.
    void theDropDownBoxShowsAndWritesTheDevice()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {5}}});
        if (!run.host)
            return;
        auto* box = ObjectAt<SpcComboBox>(run.start, DropDownAt);
        QVERIFY(box);
        QCOMPARE(box->count(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(box->currentText(), QString("Half"), 10000);
        const auto entries = [box] {
            QStringList texts;
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
            return texts;
        };
        QCOMPARE(entries(), (QStringList{"Off", "Half", "Full", "?"}));

        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {7}));
        QTRY_COMPARE_WITH_TIMEOUT(box->currentText(), QString("?"), 10000);
        QTest::qWait(300);
        QCOMPARE(Register100(run.device), quint16(7));   // shown, not written back

        // the operator opens the list and picks an entry
        const auto pick = [box](int row) {
            box->showPopup();
            QAbstractItemView* list = box->view();
            QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 5000);
            const QRect entry = list->visualRect(list->model()->index(row, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
        };
        pick(2);
        QTRY_COMPARE_WITH_TIMEOUT(Register100(run.device), quint16(10), 10000);
        QCOMPARE(box->currentText(), QString("Full"));

        auto first = qScopeGuard([] { g_PublicFnc.SetLanguage(0); });
        g_PublicFnc.SetLanguage(1);
        QTRY_COMPARE_WITH_TIMEOUT(box->currentText(), QString("Voll"), 5000);
        QCOMPARE(entries(), (QStringList{"Aus", "Halb", "Voll", "??"}));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {99}));
        QTRY_COMPARE_WITH_TIMEOUT(box->currentText(), QString("??"), 10000);
        pick(1);
        QTRY_COMPARE_WITH_TIMEOUT(Register100(run.device), quint16(5), 10000);
        QCOMPARE(box->currentText(), QString("Halb"));
    }

    // Frame 14 of the project made with "shapes" (ShapesFrame): a line, an
    // arc, a polyline, a rectangle and an ellipse grouped, resized and
    // copied, a polygon, a regular polygon and a table, grouped, parted,
    // resized and undone in the editor, saved and opened again, then built
    // by an editor in Chinese or in English. The panel's frame shows them
    // pixel for pixel as the editor showed the frame (an edge smoothed by
    // either may take 2 of 255 from a colour), the smoothed edges a
    // shape's place cuts through included; the polygon blinks only
    // while the device holds coil 70 set.
    void theShapesShowAsTheEditorShowedThem_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("Chinese editor") << QStringList{QStringLiteral("shapes")};
        QTest::newRow("English editor")
            << QStringList{QStringLiteral("shapes"), QStringLiteral("EnglishPanel"), QStringLiteral("English")};
    }
    void theShapesShowAsTheEditorShowedThem()
    {
        QFETCH(QStringList, options);
        FirstRun run;
        Start(run, {{"co", 70, {0}}}, options);
        if (!run.host)
            return;
        // the start frame has a static shape too: the frame shown once the
        // start frame went
        g_WinControl.SetFrame(ShapesFrameAt);
        Frame* frame = FrameAfterStart(run);
        QVERIFY(frame);
        QCOMPARE(frame->findChildren<SpcStaticShape*>().size(), 10);
        const QImage editor(run.folder.filePath(QStringLiteral("shapes.png")));
        QCOMPARE(editor.size(), QSize(800, 480));
        QTest::qWait(200);
        const QImage panel = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(panel.size(), editor.size());
        // the panel draws its page's outline along the upper and left edge,
        // which the editor does not show
        int differing = 0, drawn = 0;
        for (int y = 1; y < panel.height(); ++y) {
            for (int x = 1; x < panel.width(); ++x) {
                const QRgb a = panel.pixel(x, y), b = editor.pixel(x, y);
                const int most =
                    qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
                differing += most > 2 ? 1 : 0;
                drawn += b != editor.pixel(0, 0) ? 1 : 0;
            }
        }
        if (differing) {
            panel.save(QDir::temp().filePath(QStringLiteral("shapes-panel.png")));
            editor.save(QDir::temp().filePath(QStringLiteral("shapes-editor.png")));
        }
        QCOMPARE(differing, 0);
        // the shapes cover a good part of the frame
        QVERIFY2(drawn > 40000, qPrintable(QString::number(drawn)));

        SpcStaticShape* polygon = nullptr;
        for (SpcStaticShape* shape : frame->findChildren<SpcStaticShape*>()) {
            if (shape->geometry().contains(PolygonInside))
                polygon = shape;
        }
        QVERIFY(polygon);
        const auto blinks = [polygon](int ms) {
            QSet<bool> seen;
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < ms && seen.size() < 2) {
                seen << polygon->isHidden();
                QTest::qWait(20);
            }
            return seen.size() == 2;
        };
        QVERIFY(!blinks(1500));
        QVERIFY(!polygon->isHidden());
        QVERIFY(run.device.Set(QStringLiteral("co"), 70, {1}));
        QVERIFY(blinks(10000));
        QVERIFY(run.device.Set(QStringLiteral("co"), 70, {0}));
        QTRY_VERIFY_WITH_TIMEOUT(!polygon->isHidden(), 10000);
        QVERIFY(!blinks(1500));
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
            auto* shape = run.host->CurrentFrame()->findChild<SpcDynamic*>();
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
        const auto label = [](NumberKey* keypad, const char* name) {
            auto* shown = keypad->findChild<QLabel*>(QLatin1String(name));
            return shown ? shown->text() : QStringLiteral("<no label>");
        };
        const auto tap = [](NumberKey* keypad, const QStringList& keys) {
            for (const QString& key : keys) {
                auto* button = keypad->findChild<QAbstractButton*>(QStringLiteral("pushButton") + key);
                QVERIFY2(button, qPrintable(key));
                Touch(button);
            }
        };

        QPointer<NumberKey> keypad = opened();
        QVERIFY(keypad);
        QCOMPARE(label(keypad, "Minimum") + ' ' + label(keypad, "Maximum"), limits);
        tap(keypad, refused + QStringList{"Enter"});
        QTest::qWait(500);
        QVERIFY(keypad);
        QVERIFY(label(keypad, "InputVal").size() == refused.size());
        QCOMPARE(run.device.Writes(QStringLiteral("hr"), 100), 0L);
        tap(keypad, QStringList{"Clr"} + accepted + QStringList{"Enter"});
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
            later = label(keypad, "Minimum") + ' ' + label(keypad, "Maximum");
            tap(keypad, {"Clr", "Esc"});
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

    // Whether every write the panel made before the call reached its device
    // within 10 s: the write queues stood empty and a device's answer to a
    // read was stored after that. A polling thread sends what it took from
    // its queues before its next read, so that answer came after the last
    // of them, however long a busy machine held the thread.
    static bool WritesDelivered()
    {
        QDeadlineTimer deadline(10000);
        for (;;) {
            bool queued = false;
            for (quint8 channel = 0; channel < SendCache::ChannelCount; ++channel)
                queued = queued || g_SendCache.HasEntries(channel);
            if (!queued) {
                const quint64 mark = DeliveryMark();
                return QTest::qWaitFor([mark] { return DeliveryMark() > mark; }, int(deadline.remainingTime()));
            }
            if (deadline.hasExpired())
                return false;
            QTest::qWait(10);
        }
    }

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

    // A frame of 100 number displays of holding registers 0 to 99 on an
    // RTU slave at 9600 baud, with the editor's settings (time-out 200 ms,
    // read length 100): one read of 100 registers, whose 205-byte answer
    // takes 214 ms on the line. The libmodbus slave answers on a line that
    // carries the bytes at that pace, and every display shows its value.
    void aHundredWordReadAtNineThousandSixHundredBaud()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PacedLine line(9600);
        QVERIFY(line.Start());
        ModbusPeer device;
        QVERIFY2(device.StartRtu(QStringLiteral("rtu-server"), line.FarEnd(), 9600, 1), qPrintable(device.Log()));
        QList<quint16> values;
        for (int i = 0; i < 100; ++i)
            values << quint16(1000 + 37 * i);
        QVERIFY(device.Set(QStringLiteral("hr"), 0, values));
        std::unique_ptr<BakWidget> host;
        StartOnCom1(folder.path(), QStringLiteral("block9600"), line.NearEnd(), host);
        if (!host)
            return;
        QPointer<Frame> start = host->CurrentFrame();
        QVERIFY(start);
        QList<QPoint> cells;
        for (int i = 0; i < 100; ++i)
            cells << QPoint(80 * (i % 10), 48 * (i / 10));
        const QList<const NumberFace*> numbers = NumberDisplaysAt(start, cells);
        QCOMPARE(numbers.size(), cells.size());
        QTRY_COMPARE_WITH_TIMEOUT(ShownNumbers(numbers), values, 10000);
        // the reads go on, each answered: no failure in the status (0, the
        // start, until a failure names a station; 1 once one was answered again)
        const quint16 status = SysReg::Com1Base + SysReg::PortResultOffset;
        const long requests = device.Requests();
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < 1500) {
            QVERIFY2(SpcData::Read(status) <= 1, qPrintable(QString::number(SpcData::Read(status), 16)));
            QTest::qWait(50);
        }
        QVERIFY2(device.Requests() - requests >= 4, qPrintable(QString::number(device.Requests() - requests)));
        host.reset();
    }

    // Reads of one holding register each (function 3) that a device which
    // never answers heard from a master, header bytes before the station of
    // each (a TCP request's transaction header) and trailer bytes after the
    // count (a serial request's CRC): each of a register of `registers` at
    // `station`; in runs of one request's tries, each run but the last
    // (still under way) `tries` long and each try at least the time-out and
    // the delay before a send after the one before (`spacingMs`), less
    // 100 ms and the delays the machine was measured to make (lateMs: the
    // most a try may have been handed on or stamped late); and every
    // register asked.
    static void CheckSilentReads(const QList<SilentDevice::Heard>& heard, int header, int trailer, quint8 station,
                                 const QList<quint16>& registers, int tries, qint64 spacingMs, qint64 lateMs)
    {
        struct Run
        {
            QByteArray request;
            QList<qint64> ms;
        };
        QList<Run> runs;
        for (const SilentDevice::Heard& h : heard) {
            const QByteArray& f = h.frame;
            QVERIFY2(f.size() == header + 6 + trailer, f.toHex(' ').constData());
            const QByteArray request = f.mid(header, 6);
            QCOMPARE(quint8(request.at(0)), station);
            QCOMPARE(quint8(request.at(1)), quint8(3));
            QVERIFY2(registers.contains(quint16(quint8(request.at(2)) << 8 | quint8(request.at(3)))),
                     f.toHex(' ').constData());
            // one register a request: the read length
            QCOMPARE(quint16(quint8(request.at(4)) << 8 | quint8(request.at(5))), quint16(1));
            if (runs.isEmpty() || runs.last().request != request)
                runs << Run{request, {}};
            runs.last().ms << h.ms;
        }
        QStringList seen;
        QSet<quint16> asked;
        for (int i = 0; i + 1 < runs.size(); ++i) {
            const QByteArray& r = runs.at(i).request;
            const quint16 reg = quint16(quint8(r.at(2)) << 8 | quint8(r.at(3)));
            seen << QStringLiteral("%1x%2").arg(reg).arg(runs.at(i).ms.size());
            asked << reg;
        }
        QVERIFY2(runs.size() > registers.size(), qPrintable(seen.join(' ')));
        for (int i = 0; i + 1 < runs.size(); ++i)
            QVERIFY2(runs.at(i).ms.size() == tries, qPrintable(seen.join(' ')));
        QCOMPARE(asked, QSet<quint16>(registers.begin(), registers.end()));
        for (const Run& run : runs) {
            for (int i = 1; i < run.ms.size(); ++i)
                QVERIFY2(run.ms.at(i) - run.ms.at(i - 1) >= spacingMs - 100 - lateMs,
                         qPrintable(QStringLiteral("%1: tries %2 ms apart, the machine %3 ms late")
                                        .arg(QString::fromLatin1(run.request.toHex(' ')))
                                        .arg(run.ms.at(i) - run.ms.at(i - 1))
                                        .arg(lateMs)));
        }
    }

    // The COM1 line as the user set it in the connection settings dialog
    // (qn_demoruntime "line": 19200 baud, odd parity, two stop bits, device
    // station 7, time-out 450 ms, delay 150 ms, 2 retries, read length 1, on
    // a frame of number displays of holding registers 0, 1 and 40). The
    // panel sets its port so; while nothing answers, each display's
    // register is asked of station 7 alone, one register a request, three
    // times (the first try and two retries), each try a time-out and a
    // delay after the one before. Then the device at station 7 answers, and
    // the displays show what it holds.
    void theLineRunsAsTheConnectionDialogSetIt()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        constexpr int Baud = 19200;
        constexpr quint8 Station = 7;
        constexpr int Tries = 1 + 2;
        const QList<quint16> registers{0, 1, 40};
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PacedLine line(Baud);
        QVERIFY(line.Start());
        SilentDevice silent(&SilentDevice::RtuRequestLength);
        QVERIFY(silent.OpenTerminal(line.FarEnd()));
        std::unique_ptr<BakWidget> host;
        StartOnCom1(folder.path(), QStringLiteral("line"), line.NearEnd(), host);
        if (!host)
            return;
        // three rounds of the three registers and the first try after them
        QTRY_VERIFY_WITH_TIMEOUT(silent.HeardSoFar().size() > 3 * Tries, 20000);

        termios tio {};
        QVERIFY(line.NearEndSettings(tio));
        QCOMPARE(int(cfgetospeed(&tio)), int(B19200));
        QCOMPARE(int(cfgetispeed(&tio)), int(B19200));
        QVERIFY2(tio.c_cflag & PARODD, "odd parity");
        QVERIFY2(tio.c_iflag & INPCK, "parity checked");
        QVERIFY2(tio.c_cflag & CSTOPB, "two stop bits");
        // a try reaches the far end late when the relay or the kernel held
        // it, and is stamped late when the device's thread waited for a core
        const qint64 lateMs = (line.MaxWakeLateNs() + line.MaxKernelLateNs()) / 1'000'000 + silent.MaxUnwatchedMs();
        CheckSilentReads(silent.HeardSoFar(), 0, 2, Station, registers, Tries, 450 + 150, lateMs);
        if (QTest::currentTestFailed())
            return;

        // the device at station 7 on the line
        silent.Stop();
        ModbusPeer device;
        QVERIFY2(device.StartRtu(QStringLiteral("rtu-server"), line.FarEnd(), Baud, Station), qPrintable(device.Log()));
        ShowsWhatTheDeviceHolds(*host, device, registers);
        host.reset();
    }

    // The device's holding registers `registers` (values set here) on the
    // number displays of the frame shown, the first three cells of its top row.
    static void ShowsWhatTheDeviceHolds(BakWidget& host, ModbusPeer& device, const QList<quint16>& registers)
    {
        QList<quint16> held;
        for (int i = 0; i < registers.size(); ++i) {
            held << quint16(4321 + 111 * i);
            QVERIFY(device.Set(QStringLiteral("hr"), registers.at(i), {held.last()}));
        }
        QPointer<Frame> start = host.CurrentFrame();
        QVERIFY(start);
        const QList<const NumberFace*> numbers =
            NumberDisplaysAt(start, {QPoint(0, 0), QPoint(130, 0), QPoint(260, 0)});
        QCOMPARE(numbers.size(), registers.size());
        QTRY_COMPARE_WITH_TIMEOUT(ShownNumbers(numbers), held, 15000);
    }

    // The Ethernet connection as the user set it in the connection settings
    // dialog (qn_demoruntime "net<port>": the device at 127.0.0.1 and the
    // port typed there, its station 9, time-out 600 ms, delay 250 ms, one
    // retry, read length 1, on a frame of number displays of holding
    // registers 0, 1 and 40): the panel connects there; while the device
    // takes the requests and never answers, each display's register is
    // asked of unit 9, one register a request, twice, the retry a time-out
    // and a delay after the first try.
    // Then a device answers at that port, and the displays show what it holds.
    void theEthernetConnectionRunsAsTheDialogSetIt()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        constexpr int Tries = 1 + 1;
        const QList<quint16> registers{0, 1, 40};
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        SilentDevice silent(&SilentDevice::TcpRequestLength);
        QVERIFY(silent.ListenTcp());
        const quint16 port = silent.Port();
        EmulatorArgs emulator;
        MakeEmulated(folder.path(), QStringLiteral("net%1").arg(port), {}, emulator);
        if (!emulator.emulated)
            return;
        std::unique_ptr<BakWidget> host;
        StartPanel(emulator, folder.path(), host);
        if (!host)
            return;
        QTRY_VERIFY_WITH_TIMEOUT(silent.HeardSoFar().size() > 3 * Tries, 20000);
        CheckSilentReads(silent.HeardSoFar(), 6, 0, 9, registers, Tries, 600 + 250, silent.MaxUnwatchedMs());
        if (QTest::currentTestFailed())
            return;

        silent.Stop();
        ModbusPeer device;
        QVERIFY2(device.StartTcpServer(port), qPrintable(device.Log()));
        ShowsWhatTheDeviceHolds(*host, device, registers);
        host.reset();
    }

    // The panel made the Modbus RTU slave of COM1 in the connection settings
    // dialog (qn_demoruntime "slave": 38400 baud, even parity, one stop bit,
    // the panel's station 5, a number display of HW100): the panel sets its
    // port so, a master on the line writes and reads the panel's word as
    // station 5, and the display shows what it wrote; a request to station 4
    // goes unanswered.
    void theLineTakesThePanelAsTheSlaveTheDialogMadeIt()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        constexpr int Baud = 38400;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PacedLine line(Baud);
        QVERIFY(line.Start());
        std::unique_ptr<BakWidget> host;
        StartOnCom1(folder.path(), QStringLiteral("slave"), line.NearEnd(), host);
        if (!host)
            return;
        // the line is raw, without a parity check, until the panel sets it up
        termios tio {};
        QTRY_VERIFY2(line.NearEndSettings(tio) && (tio.c_iflag & INPCK), "parity checked");
        QCOMPARE(int(cfgetospeed(&tio)), int(B38400));
        QCOMPARE(int(cfgetispeed(&tio)), int(B38400));
        QVERIFY2(!(tio.c_cflag & PARODD), "even parity");
        QVERIFY2(!(tio.c_cflag & CSTOPB), "one stop bit");

        QPointer<Frame> start = host->CurrentFrame();
        QVERIFY(start);
        const QList<const NumberFace*> numbers = NumberDisplaysAt(start, {QPoint(0, 0)});
        QCOMPARE(numbers.size(), 1);
        ModbusPeer master;
        QVERIFY2(master.StartRtu(QStringLiteral("rtu-client"), line.FarEnd(), Baud, 5), qPrintable(master.Log()));
        // an answer held up by a loaded machine is still waited for
        QCOMPARE(master.Command(QStringLiteral("timeout 2000")), QStringLiteral("OK"));
        QCOMPARE(master.Command(QStringLiteral("write1 100 4321")), QStringLiteral("OK"));
        QTRY_COMPARE_WITH_TIMEOUT(ShownNumbers(numbers), QList<quint16>{4321}, 5000);
        QCOMPARE(master.Command(QStringLiteral("read hr 100 1")), QStringLiteral("OK 4321"));
        QCOMPARE(master.Command(QStringLiteral("station 4")), QStringLiteral("OK"));
        const QString otherStation = master.Command(QStringLiteral("read hr 100 1"));
        QVERIFY2(!otherStation.startsWith(QStringLiteral("OK")), qPrintable(otherStation));
        host.reset();
    }

    // Addresses typed as a user types them, on the devices the panel reaches
    // as a Modbus RTU master, each on a number display (a word) or a bit
    // lamp (a bit): the built project's reads reach the register of the
    // device's own addressing that the row names (table, address and, for a
    // bit of a register, its bit), and the screen shows what the device holds
    // there, twice over, so that a read of any other register cannot pass.
    // A bit the device lets the panel write has a button beside its lamp
    // that sets it: a touch on each sets that bit of the device and no
    // other register of the rows. The rows are the devices' register tables
    // at their ends and the translations of their register names.
    void theAddressesReachTheirRegisters_data()
    {
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("model");
        // "W:" a word, "B:" a bit, "S:" a bit the panel also sets, and the
        // text; the table, the address and, for a bit of a register, its bit
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("Modbus RTU master")
            << "Modbus" << "Modbus RTU Master"
            << QStringList{"W:MW0 hr 0",    "W:MW65535 hr 65535", "S:MB0 co 0",
                           "S:MB65535 co 65535", "S:MW_Bit40000.15 hr 40000 15", "S:MW_Bit40001.0 hr 40001 0"};
        // The FX names of the controller's Modbus master, each moved into the
        // Modbus register that holds it; octal inputs and outputs.
        QTest::newRow("FX names over Modbus")
            << "Modbus" << "RTU Master(Vorlex_KZ10)"
            << QStringList{"S:X0 co 13312",    "S:X377 co 13567",  "S:Y0 co 13056",      "S:Y377 co 13311",
                           "S:M7679 co 7679",  "S:SM8000 co 7680", "S:SM8511 co 8191",   "S:S4095 co 12287",
                           "S:T511 co 12799",  "S:C255 co 13055",  "S:D_Bit7999.15 hr 7999 15",
                           "W:D0 hr 0",        "W:SD8511 hr 8511", "W:TW0 hr 41280",     "W:TW511 hr 41791",
                           "W:CW199 hr 41991", "W:CD200 hr 41992", "W:CD255 hr 42102",   "W:MW5 hr 5",
                           "S:MB9 co 9"};
        QTest::newRow("XINJE XC")
            << "XINJE" << "XC"
            << QStringList{"S:X0 co 16384",     "S:X1037 co 16927",  "S:Y0 co 18432",     "S:M7999 co 7999",
                           "S:SM8000 co 24576", "S:SM8511 co 25087", "S:S1023 co 21503",  "S:T618 co 26218",
                           "S:C634 co 28282",   "W:D7999 hr 7999",   "W:SD8000 hr 16384", "W:TD618 hr 12906",
                           "W:CD634 hr 14970",  "W:FD5000 hr 23432", "W:SFD8511 hr 27135", "W:ED36863 hr 65535"};
        // Inputs are read from the discrete inputs; the split registers on
        // both sides of each split.
        QTest::newRow("INVT IVC")
            << "INVT" << "IVC Series"
            << QStringList{"B:X0 di 1200",      "B:X777 di 1711",    "S:Y0 co 0",         "S:Y777 co 511",
                           "S:M2047 co 4047",   "S:M2048 co 12000",  "S:M10239 co 20191", "S:SM255 co 4655",
                           "S:SM256 co 30000",  "S:SM1023 co 30767", "S:S1023 co 7023",   "S:S1024 co 31000",
                           "S:S4095 co 34071",  "S:T255 co 8255",    "S:T256 co 11000",   "S:T511 co 11255",
                           "S:C255 co 9455",    "S:C256 co 10000",   "S:C511 co 10255",   "W:D7999 hr 7999",
                           "W:R32767 hr 45767", "W:SD255 hr 8255",   "W:SD256 hr 12000",  "W:SD1023 hr 12767",
                           "W:Z15 hr 8515",     "W:TW255 hr 9255",   "W:TW256 hr 11000",  "W:CW199 hr 9699",
                           "W:CW200 hr 9700",   "W:CW255 hr 9810",   "W:CW256 hr 10000",  "W:CW306 hr 10100"};
        QTest::newRow("MIKOM MX")
            << "MIKOM" << "MX Series"
            << QStringList{"B:X0 di 0",         "B:X777 di 511",     "S:Y0 co 512",       "S:M4095 co 8191",
                           "S:SM511 co 1535",   "S:S1535 co 4095",   "S:T511 co 2047",    "S:C511 co 2559",
                           "W:D32767 hr 32767", "W:SD511 hr 33279",  "W:Z255 hr 33535",   "W:TW511 hr 34047",
                           "W:CW511 hr 34559",  "W:U00 hr 40000",    "W:U310 hr 40610",   "W:U7199 hr 41599"};
        QTest::newRow("Haiwell H")
            << "Haiwell" << "H Series"
            << QStringList{"B:X0 di 0",         "B:X1023 di 1023",   "S:Y0 co 1536",      "S:Y1023 co 2559",
                           "S:M12287 co 15359", "S:T0 co 15360",     "S:T1023 co 16383",  "S:C0 co 16384",
                           "S:C255 co 16639",   "S:SM0 co 16896",    "S:SM215 co 17111",  "S:S2047 co 30719",
                           "W:AI255 ir 255",    "W:AQ0 hr 256",      "W:AQ255 hr 511",    "W:V0 hr 512",
                           "W:V14847 hr 15359", "W:TCV1023 hr 16383", "W:CCV0 hr 16384",  "W:SV154 ir 17562"};
        QTest::newRow("HollySys LK")
            << "HollySys" << "LK Series"
            << QStringList{"B:IX0.0 ir 0 0",    "B:IX4095.15 ir 4095 15", "S:QX3.4 hr 3 4", "S:MX0.1 hr 5000 1",
                           "S:MX60535.15 hr 65535 15", "W:IW11 ir 11", "W:QW4095 hr 4095", "W:MW100 hr 5100"};
        // "IB" is numbered in hexadecimal.
        QTest::newRow("YASKAWA Memobus")
            << "YASKAWA" << "Memobus(MP Series)"
            << QStringList{"B:IB0 di 0",        "B:IB1F di 31",      "B:IBFFFF di 65535", "B:IW_Bit10.3 ir 10 3",
                           "S:MB-19.15 hr 9 15", "S:MB-210000.1 hr 10000 1", "S:MB-265534.0 hr 65534 0",
                           "W:MW2 hr 2",        "W:MF4 hr 4",        "W:ML65533 hr 65533", "W:IW43007 ir 43007",
                           "W:IF5 ir 5"};
        // Inputs and outputs read as octal digits whose decimal value picks
        // one of four ranges.
        QTest::newRow("XINJE XD/XL")
            << "XINJE" << "XD/XL"
            << QStringList{"S:M0 co 0",          "S:M20479 co 20479",  "S:X0 co 20480",      "S:X77 co 20543",
                           "S:X10000 co 20736",  "S:X11777 co 21759",  "S:X20000 co 22736",  "S:X20177 co 22863",
                           "S:X30000 co 23536",  "S:X30077 co 23599",  "S:Y0 co 24576",      "S:Y77 co 24639",
                           "S:Y30077 co 27695",  "S:S7999 co 36671",   "S:SM4095 co 40959",  "S:T4095 co 45055",
                           "S:C4095 co 49151",   "S:ET39 co 49191",    "S:SEM127 co 49407",  "S:HM6143 co 55551",
                           "S:HS999 co 56551",   "S:HT1023 co 58623",  "S:HC1023 co 59647",  "S:HSC39 co 59687",
                           "W:D20479 hr 20479",  "W:ID0 hr 20480",     "W:ID10000 hr 20736", "W:ID20199 hr 22935",
                           "W:ID30099 hr 23635", "W:QD99 hr 24675",    "W:QD11599 hr 26431", "W:SD4095 hr 32767",
                           "W:TD4095 hr 36863",  "W:HSCD39 hr 50343",  "W:SFD4095 hr 62655", "W:FS47 hr 62703"};
        QTest::newRow("MEGMEET MC")
            << "MEGMEET" << "MC Series"
            << QStringList{"S:X0 co 1200",       "S:X377 co 1455",     "S:Y377 co 255",      "S:M2047 co 4047",
                           "S:M2048 co 12000",   "S:M10239 co 20191",  "S:SM255 co 4655",    "S:SM256 co 30000",
                           "S:SM511 co 30255",   "S:S1023 co 7023",    "S:S1024 co 31000",   "S:S4095 co 34071",
                           "S:T255 co 8255",     "S:T256 co 11000",    "S:T511 co 11255",    "S:C255 co 9455",
                           "S:C256 co 10000",    "S:C306 co 10050",    "W:D7999 hr 7999",    "W:SD255 hr 8255",
                           "W:SD256 hr 12000",   "W:SD511 hr 12255",   "W:Z15 hr 8515",      "W:TW255 hr 9255",
                           "W:TW256 hr 11000",   "W:TW511 hr 11255",   "W:CW255 hr 9755",    "W:CW256 hr 10000",
                           "W:CW306 hr 10050",   "W:R32767 hr 45767"};
        QTest::newRow("Emerson EC")
            << "Emerson" << "EC Series(RTU)"
            << QStringList{"S:X0 co 1200",       "S:X377 co 1455",     "S:Y377 co 255",      "S:M0 co 2000",
                           "S:M2047 co 4047",    "S:M2048 co 12000",   "S:M7999 co 17951",   "S:SM255 co 4655",
                           "S:S999 co 6999",     "S:T255 co 8255",     "S:C255 co 9455",     "W:D7999 hr 7999",
                           "W:SD255 hr 8255",    "W:TW255 hr 9255",    "W:CW199 hr 9699",    "W:Z15 hr 8515"};
        // The relays below M1536, which alone the table's relay area leaves
        // apart from the states, timers and counters.
        QTest::newRow("Taian TP03")
            << "Taian" << "TP03 Series"
            << QStringList{"S:X0 co 0",          "S:X377 co 255",      "S:Y0 co 256",        "S:Y377 co 511",
                           "S:M0 co 512",        "S:M1535 co 2047",    "S:S0 co 2048",       "S:S1023 co 3071",
                           "S:T0 co 3072",       "S:T511 co 3583",     "S:C0 co 3584",       "S:C255 co 3839",
                           "S:SM8000 co 3840",   "S:SM8511 co 4351",   "S:S1024 co 4352",    "S:S4095 co 7423",
                           "W:T.Current0 hr 16384",   "W:T.Current511 hr 16895",  "W:C.Current0 hr 16896",
                           "W:C.Current199 hr 17095", "W:C.Current200 hr 17096",  "W:C.Current255 hr 17206",
                           "W:D0 hr 17208",      "W:D7999 hr 25207",   "W:SD8000 hr 25208",  "W:SD8511 hr 25719",
                           "W:Z0 hr 25720",      "W:V0 hr 25721",      "W:Z15 hr 25750",     "W:V15 hr 25751",
                           "W:T.Present0 hr 25752",   "W:T.Present511 hr 26263",  "W:C.Present0 hr 26264",
                           "W:C.Present199 hr 26463", "W:C.Present200 hr 26464",  "W:C.Present255 hr 26574"};
        // Its inputs are read as coils but never written. (Its 32-bit
        // counter values answer four bytes an address, which the standard
        // peer does not.)
        QTest::newRow("SamKoon FGs")
            << "SamKoon" << "FGs Series"
            << QStringList{"B:X0 co 0",          "B:X127 co 87",       "B:X1000 co 512",     "B:X2777 co 1535",
                           "S:Y0 co 10000",      "S:Y2777 co 11535",   "S:M0 co 30000",      "S:M8191 co 38191",
                           "S:T255 co 61023",    "S:C255 co 60767",    "S:S999 co 50999",    "W:D0 hr 40000",
                           "W:D8191 hr 48191",   "W:TV255 hr 60511",   "W:CV199 hr 60199",   "W:AI0 hr 20000",
                           "W:AI179 hr 20179",   "W:AO0 hr 20512",     "W:AO179 hr 20691"};
        QTest::newRow("Trio")
            << "Trio" << "Trio Modbus RTU"
            << QStringList{"S:VR_Bit5.9 hr 5 9", "S:Table_Bit1.0 hr 1 0", "W:VR4096 hr 4096", "W:Table31999 hr 31999"};
        // A bit written byte, point, bit is the bit 8 × byte + bit of its
        // table, as the memory bits of the A5 are counted from 128 on.
        QTest::newRow("Schneider Modicon")
            << "Schneider" << "Modicon Modbus RTU"
            << QStringList{"B:IX0.0 di 0",      "B:IX5.3 di 43",     "B:IX5.4 di 44",     "B:IX8191.7 di 65535",
                           "S:QX0.1 co 1",      "S:QX1.0 co 8",      "S:QX8191.7 co 65535", "S:MX5.3 hr 2 11",
                           "S:MX6.0 hr 3 0",    "S:MX65535.7 hr 32767 15", "W:MW10 hr 10", "W:MD10 hr 20",
                           "W:MD32767 hr 65534"};
        QTest::newRow("ZHENGHANG A5")
            << "ZHENGHANG" << "A5 Series"
            << QStringList{"B:I0.0 di 0",       "B:I1.2 di 10",      "B:I15.7 di 127",    "S:Q0.7 co 7",
                           "S:Q15.7 co 127",    "S:M0.0 co 128",     "S:M2.5 co 149",     "S:M15.7 co 255",
                           "W:VW11 hr 5",       "W:VW1998 hr 999",   "W:AI6 ir 3",        "W:AI14 ir 7",
                           "W:AQ2 ir 9"};
        QTest::newRow("ABB")
            << "ABB" << "ABB"
            << QStringList{"S:MX0.0 co 0",      "S:MX0.7 co 7",      "S:MX1.0 co 8",      "S:MX8191.7 co 65535",
                           "W:MW00 hr 0",       "W:MW032767 hr 32767", "W:MW10 hr 32768", "W:MW132767 hr 65535"};
    }
    void theAddressesReachTheirRegisters()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(QStringList, rows);
        PtyPair line;
        QVERIFY2(line.Start(), "socat made no pseudo-terminal pair");
        ModbusPeer peer;
        QVERIFY2(peer.StartRtu(QStringLiteral("rtu-server"), line.Second(), 115200, 1, 65536), qPrintable(peer.Log()));
        RowDevice device;
        device.set = [&peer](const QString& table, int address, quint16 value) {
            return peer.Set(table, address, {value});
        };
        device.get = [&peer](const QString& table, int address) { return peer.Get(table, address, 1); };
        CheckTypedAddresses(firm, model, rows, device, line.First());
    }

    // The same on the devices of the character protocols, against their
    // simulated controllers: the FX memory in words, a double word low word first (the programming port
    // forces bits elsewhere, so its bits are only read), the Delta DVP's
    // Modbus bits and registers, the FATEK elements by their names (its
    // inputs and its timer and counter statuses take no writes), the S7-200's
    // bytes (its words high byte first; a bit of a byte read only, its word
    // rewritten whole), the OMRON areas' words (counter values 0x8000 above
    // the timers') and the Panasonic areas' words.
    void theAddressesReachTheirRegistersOverTheirOwnProtocols_data()
    {
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("rows");
        const QStringList fx{"B:X0 w 18000 0",      "B:X377 w 18015 15",   "B:Y0 w 17888 0",     "B:Y377 w 17903 15",
                             "B:M0 w 17408 0",      "B:M7679 w 17887 15",  "B:SM8000 w 17920 0", "B:SM8511 w 17951 15",
                             "B:S4095 w 18287 15",  "B:T511 w 17999 15",   "B:C255 w 17967 15",
                             "B:D_Bit7999.15 w 16191 15", "W:D0 w 8192",   "W:SD8000 w 16384",   "W:SD8511 w 16895",
                             "W:TW511 w 2559",      "W:CW0 w 1280",        "W:CW199 w 1479",     "W:CD200 w 1536",
                             "W:CD255 w 1646",      "D:CD254 d 1644",      "D:D100=305419896 d 8292"};
        QTest::newRow("MITSUBISHI FX3U") << "MITSUBISHI" << "FX3U" << fx;
        QTest::newRow("KZ10") << "Vorlex" << "KZ10" << fx;
        QTest::newRow("KZ00") << "Vorlex" << "KZ00" << fx;
        // The smaller FX2N memory, special registers from word 1792.
        QTest::newRow("MITSUBISHI FX2N")
            << "MITSUBISHI" << "FX2N"
            << QStringList{"B:X0 w 288 0",        "B:X377 w 303 15",     "B:Y0 w 192 0",       "B:Y377 w 207 15",
                           "B:M0 w 0 0",          "B:M7999 w 499 15",    "B:SM8000 w 224 0",   "B:SM8255 w 239 15",
                           "B:S0 w 320 0",        "B:S999 w 382 7",      "B:T255 w 271 15",    "B:C255 w 255 15",
                           "B:D_Bit7999.15 w 16191 15", "W:D0 w 8192",   "W:SD8000 w 1792",    "W:SD8255 w 2047",
                           "W:TW0 w 2048",        "W:TW255 w 2303",      "W:CW0 w 1280",       "W:CW199 w 1479",
                           "W:CD200 w 1536",      "W:CD255 w 1646",      "D:CD254 d 1644",     "D:D100=305419896 d 8292"};
        // The drive's memory: states first, data registers from word 2048.
        QTest::newRow("RD-MLK-A/N")
            << "Vorlex" << "RD-MLK-A/N"
            << QStringList{"B:X0 w 64 0",         "B:X377 w 79 15",      "B:Y0 w 80 0",        "B:Y377 w 95 15",
                           "B:M0 w 128 0",        "B:M1535 w 223 15",    "B:SM8000 w 240 0",   "B:SM8255 w 255 15",
                           "B:S0 w 0 0",          "B:S999 w 62 7",       "B:T0 w 96 0",        "B:T255 w 111 15",
                           "B:C0 w 224 0",        "B:C255 w 239 15",     "B:D_Bit100.3 w 2148 3", "W:D0 w 2048",
                           "W:D7999 w 10047",     "W:SD8000 w 1792",     "W:SD8255 w 2047",    "W:TW0 w 1024",
                           "W:TW255 w 1279",      "W:CW0 w 1280",        "W:CW199 w 1479",     "W:CD200 w 1536",
                           "W:CD255 w 1646",      "D:CD254 d 1644",      "D:D200=305419896 d 2248"};
        // The FX-compatible controllers name the counter areas by the
        // register, CW 16-bit and CD 32-bit, in the FX2N memory.
        const QStringList fx2nCompatible{
            "B:X0 w 288 0",   "B:X377 w 303 15", "B:Y0 w 192 0",    "B:Y377 w 207 15", "B:M0 w 0 0",
            "B:M3071 w 191 15", "B:SM8015 w 224 15", "B:S0 w 320 0", "B:S999 w 382 7",  "B:T0 w 256 0",
            "B:T255 w 271 15", "B:C0 w 240 0",   "B:C255 w 255 15", "W:D0 w 8192",     "W:D7999 w 16191",
            "W:SD8000 w 1792", "W:SD8255 w 2047", "W:TW0 w 2048",   "W:TW255 w 2303",  "W:CW0 w 1280",
            "W:CW199 w 1479", "W:CD200 w 1536",  "W:CD255 w 1646",  "D:CD254 d 1644",  "D:D100=305419896 d 8292"};
        QTest::newRow("Inovance H1u/H2u") << "Inovance" << "H1u/H2u" << fx2nCompatible;
        QTest::newRow("WECON LX3V") << "WECON" << "LX3V" << fx2nCompatible;
        QTest::newRow("WECON LX1S")
            << "WECON" << "LX1S"
            << QStringList{"B:X0 w 64 0",         "B:X377 w 79 15",      "B:Y0 w 80 0",        "B:Y377 w 95 15",
                           "B:M0 w 128 0",        "B:M1535 w 223 15",    "B:SM8000 w 240 0",   "B:SM8255 w 255 15",
                           "B:S0 w 0 0",          "B:S999 w 62 7",       "B:T0 w 96 0",        "B:T255 w 111 15",
                           "B:C0 w 224 0",        "B:C255 w 239 15",     "W:D0 w 2048",        "W:D7999 w 10047",
                           "W:SD8000 w 1792",     "W:SD8255 w 2047",     "W:TW0 w 1024",       "W:TW255 w 1279",
                           "W:CW0 w 1280",        "W:CW199 w 1479",      "W:CD200 w 1536",     "W:CD255 w 1646",
                           "D:CD254 d 1644",      "D:D200=305419896 d 2248"};
        QTest::newRow("Delta DVP")
            << "Delta Corporation" << "Delta DVP Series"
            << QStringList{"S:M0 bit 2048",    "S:M1535 bit 3583",  "S:M1536 bit 45056", "S:M4095 bit 47615",
                           "B:X0 bit 1024",    "B:X377 bit 1279",   "S:Y0 bit 1280",     "S:Y377 bit 1535",
                           "S:S0 bit 0",       "S:S1023 bit 1023",  "S:T0 bit 1536",     "S:T255 bit 1791",
                           "S:C0 bit 3584",    "S:C255 bit 3839",   "W:D0 reg 4096",     "W:D4095 reg 8191",
                           "W:D4096 reg 36864", "W:D9999 reg 42767", "W:TW0 reg 1536",   "W:TW255 reg 1791",
                           "W:CW0 reg 3584",   "W:CW199 reg 3783"};
        QTest::newRow("FATEK")
            << "FATEK" << "FATEK ASCII"
            << QStringList{"B:X0 X 0",         "B:X9999 X 9999",    "S:Y0 Y 0",          "S:Y9999 Y 9999",
                           "S:M0 M 0",         "S:M9999 M 9999",    "S:S9999 S 9999",    "B:T9999 T 9999",
                           "B:C9999 C 9999",   "W:R0 R 0",          "W:R9999 R 9999",    "W:D0 D 0",
                           "W:D9999 D 9999",   "W:TR9999 RT 9999",  "W:CR9999 RC 9999",  "W:F9999 F 9999"};
        QTest::newRow("Siemens S7-200")
            << "Siemens" << "Simatic S7-200(PPI)"
            << QStringList{"B:I0.0 I 0 0",     "B:I4095.7 I 4095 7", "B:Q0.1 Q 0 1",       "B:Q4095.6 Q 4095 6",
                           "B:M10.3 M 10 3",   "B:M11.4 M 11 4",     "B:V100.3 V 100 3",   "B:V101.5 V 101 5",
                           "B:V10239.7 V 10239 7", "B:SM0.0 SM 0 0", "B:S5.2 S 5 2",       "W:VW200 VW 200",
                           "W:VW10236 VW 10236", "W:IW10 IW 10",     "W:QW4092 QW 4092",   "W:MW20 MW 20",
                           "W:SW30 SW 30",     "W:SMW40 SMW 40",     "W:AIW62 AIW 62",     "W:AQW0 AQW 0",
                           "W:TW7 TW 7",       "W:CW255 CW 255",     "B:T5 T 5",           "B:C3 C 3"};
        QTest::newRow("OMRON CS/CJ")
            << "OMRON" << "SYSMAC CS/CJ Series"
            << QStringList{"W:D0 D 0",         "W:D32767 D 32767",   "W:CIO3189 CIO 3189", "W:W6143 W 6143",
                           "W:H511 H 511",     "W:A959 A 959",       "W:TW4095 T 4095",    "W:CW4095 CN 4095",
                           "S:D_Bit100.15 D 100 15", "S:CIO_Bit10.0 CIO 10 0", "S:W_Bit0.1 W 0 1",
                           "S:H_Bit5.2 H 5 2", "S:A_Bit9.3 A 9 3",   "S:TW_Bit6.4 T 6 4",  "S:CW_Bit7.5 CN 7 5"};
        QTest::newRow("Panasonic FP")
            << "Panasonic" << "FP Series"
            << QStringList{"W:DT0 D 0",        "W:DT65535 D 65535",  "W:DT70000 D 70000",  "W:DT99999 D 99999",
                           "W:WX5 X 5",        "W:WY6 Y 6",          "W:WR7 R 7",          "W:WL8 L 8",
                           "W:SV3 S 3",        "W:EV4 K 4",          "W:LD8447 LD 8447",   "B:X10.5 X 10 5",
                           "S:Y11.6 Y 11 6",   "S:R12.7 R 12 7",     "S:L13.8 L 13 8",     "B:T14.9 T 14 9",
                           "B:C15.10 C 15 10"};
    }
    void theAddressesReachTheirRegistersOverTheirOwnProtocols()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(QStringList, rows);
        PtyPair line;
        QVERIFY2(line.Start(), "socat made no pseudo-terminal pair");
        RowDevice device;
        std::unique_ptr<PtyDeviceSimulator> simulator;
        if (firm == QLatin1String("FATEK")) {
            auto* plc = new FatekSimulator(line.Second(), 1);
            simulator.reset(plc);
            const QStringList bits{"X", "Y", "M", "S", "T", "C"};
            device.set = [plc, bits](const QString& table, int address, quint16 value) {
                if (bits.contains(table))
                    plc->SetBit(table, address, value != 0);
                else
                    plc->SetRegister(table, address, value);
                return true;
            };
            device.get = [plc, bits](const QString& table, int address) {
                return QList<quint16>{quint16(bits.contains(table) ? plc->Bit(table, address)
                                                                   : plc->Register(table, address))};
            };
        } else if (firm.startsWith(QLatin1String("Delta"))) {
            auto* plc = new DeltaDvpSimulator(line.Second(), 1);
            simulator.reset(plc);
            device.set = [plc](const QString& table, int address, quint16 value) {
                if (table == QLatin1String("bit"))
                    plc->SetBit(address, value != 0);
                else
                    plc->SetRegister(address, value);
                return true;
            };
            device.get = [plc](const QString& table, int address) {
                return QList<quint16>{quint16(table == QLatin1String("bit") ? plc->Bit(address) : plc->Register(address))};
            };
        } else if (firm == QLatin1String("Siemens")) {
            auto* plc = new PpiSimulator(line.Second(), 1);
            simulator.reset(plc);
            device = S7Device(*plc);
        } else if (firm == QLatin1String("OMRON")) {
            auto* plc = new HostLinkSimulator(line.Second(), 1);
            simulator.reset(plc);
            static const QMap<QString, int> areas{{"D", 0x82}, {"CIO", 0xB0}, {"W", 0xB1}, {"H", 0xB2},
                                                 {"A", 0xB3}, {"T", 0x89},   {"CN", 0x89}};
            const auto cell = [](const QString& table, int address) {
                return quint32(address + (table == QLatin1String("CN") ? 0x8000 : 0));
            };
            device.set = [plc, cell](const QString& table, int address, quint16 value) {
                plc->SetCell(areas.value(table), cell(table, address), value);
                return areas.contains(table);
            };
            device.get = [plc, cell](const QString& table, int address) {
                return QList<quint16>{plc->Cell(areas.value(table), cell(table, address))};
            };
        } else if (firm == QLatin1String("Panasonic")) {
            auto* plc = new MewtocolSimulator(line.Second(), 1);
            simulator.reset(plc);
            const auto area = [](const QString& table) {
                return table == QLatin1String("LD") ? MewtocolSimulator::LinkRegisters : int(table.at(0).toLatin1());
            };
            device.set = [plc, area](const QString& table, int address, quint16 value) {
                plc->SetCell(area(table), quint32(address), value);
                return true;
            };
            device.get = [plc, area](const QString& table, int address) {
                return QList<quint16>{plc->Cell(area(table), quint32(address))};
            };
        } else {
            auto* plc = new FxSimulator(line.Second());
            simulator.reset(plc);
            // A double word ("d") lies low word first, as the FX keeps its
            // 32-bit counters and data register pairs.
            device.set = [plc](const QString& table, int address, quint32 value) {
                plc->SetWord(address, quint16(value));
                if (table == QLatin1String("d"))
                    plc->SetWord(address + 1, quint16(value >> 16));
                return true;
            };
            device.get = [plc](const QString& table, int address) {
                if (table == QLatin1String("d"))
                    return QList<quint16>{plc->Word(address + 1), plc->Word(address)};
                return QList<quint16>{plc->Word(address)};
            };
        }
        simulator->start();
        CheckTypedAddresses(firm, model, rows, device, line.First());
        simulator->Stop();
    }

    // Every kind of S7-200 address the register table offers, the double
    // words too, on a line of the speeds of the controller's port: a bit
    // set by its button reaches its byte, its word rewritten whole (the
    // other bits of that word, M10.3 beside M11.4, kept); a word button's
    // constant reaches a word's two bytes and a double word's four, high
    // first, and a timer's or counter's value.
    void theS7AddressesReachTheirBytesOnTheLine_data()
    {
        QTest::addColumn<int>("baud");
        QTest::newRow("9600 baud") << 9600;
        QTest::newRow("19200 baud") << 19200;
    }
    void theS7AddressesReachTheirBytesOnTheLine()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QFETCH(int, baud);
        const QStringList rows{"B:I0.0 I 0 0",       "B:I4095.7 I 4095 7", "S:Q0.1 Q 0 1",      "B:M10.3 M 10 3",
                               "S:M11.4 M 11 4",     "S:V101.5 V 101 5",   "B:SM0.0 SM 0 0",    "S:S5.2 S 5 2",
                               "B:T5 T 5",           "B:C3 C 3",           "W:IW10 IW 10",      "W:QW4092 QW 4092",
                               "W:MW20 MW 20",       "W:VW200 VW 200",     "W:SW30 SW 30",      "W:SMW40 SMW 40",
                               "W:AIW62 AIW 62",     "W:AQW0=4660 AQW 0",  "W:TW7=300 TW 7",    "W:CW255=9 CW 255",
                               "W:VW204=43981 VW 204", "D:ID12 ID 12",     "D:QD4088 QD 4088",  "D:MD40 MD 40",
                               "D:VD300=305419896 VD 300", "D:VD10236=4023233417 VD 10236",   "D:SD50 SD 50",
                               "D:SMD60 SMD 60"};
        PacedLine line(baud);
        QVERIFY2(line.Start(), "the paced line did not start");
        PpiSimulator plc(line.FarEnd(), 1);
        const RowDevice device = S7Device(plc);
        plc.start();
        CheckTypedAddresses(QStringLiteral("Siemens"), QStringLiteral("Simatic S7-200(PPI)"), rows, device,
                            line.NearEnd(), QStringLiteral("addresses") + QString::number(baud));
        plc.Stop();
    }

    void theDisplaysFollowTheDeviceAndTheInputWritesIt()
    {
        using namespace DisplayProject;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ModbusPeer device;
        QVERIFY2(device.StartTcpServer(), qPrintable(device.Log()));
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {2}));
        QVERIFY(device.Set(QStringLiteral("co"), 0, {1}));

        const PanelFiles::Project project = Project(device.Port());
        QVERIFY(WriteFolder(folder.path(), project, StartFrame()));

        std::unique_ptr<BakWidget> host;
        ShowHost(QSize(800, 480), host);
        if (!host)
            return;
        QPointer<Frame> start = host->CurrentFrame();
        QVERIFY(start);
        Lamp* shown = At<Lamp>(start, NumberShowAt);
        Lamp* bit = At<Lamp>(start, BitLampAt);
        Lamp* states = At<Lamp>(start, StatesLampAt);
        Button* input = At<Button>(start, NumberInputAt);
        QVERIFY(shown && bit && states && input);
        for (Lamp* lamp : {shown, bit, states})
            QVERIFY(lamp->RecordRead() && lamp->HasFace());
        QVERIFY(input->RecordRead() && input->HasFace() && input->HasFunction());
        auto number = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(shown->Face());
        auto state = dynamic_cast<const LampFnc_StatesShow<unsigned short>*>(states->Face());
        QVERIFY(number && state);

        // what the server holds shows
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("2"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(Middle(states), StateColours[2], 5000);
        QTRY_COMPARE_WITH_TIMEOUT(Middle(bit), CoilOn, 5000);
        const QImage two = shown->grab().toImage();
        QVERIFY(device.Set(QStringLiteral("co"), 0, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(Middle(bit), CoilOff, 10000);
        // a value no state has: the lamp shows none, also once the frame
        // is left and entered again
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {7}));
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("7"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shown->grab().toImage() != two, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(state->CurrentState(), LampFnc_StatesShow<unsigned short>::NoState, 5000);
        const auto noStateShows = [](QWidget* lamp) {
            return std::none_of(std::begin(StateColours), std::end(StateColours),
                                [lamp](const QColor& colour) { return Middle(lamp) == colour; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(noStateShows(states), 5000);
        g_WinControl.SetFrame(1);
        QTRY_VERIFY_WITH_TIMEOUT(start.isNull() && host->CurrentFrame(), 5000);
        g_WinControl.SetFrame(0);
        QTRY_VERIFY_WITH_TIMEOUT(host->CurrentFrame() && At<Lamp>(host->CurrentFrame(), StatesLampAt), 5000);
        start = host->CurrentFrame();
        shown = At<Lamp>(start, NumberShowAt);
        states = At<Lamp>(start, StatesLampAt);
        input = At<Button>(start, NumberInputAt);
        QVERIFY(shown && states && input);
        number = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(shown->Face());
        state = dynamic_cast<const LampFnc_StatesShow<unsigned short>*>(states->Face());
        QVERIFY(number && state);
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("7"), 5000);
        QCOMPARE(state->CurrentState(), LampFnc_StatesShow<unsigned short>::NoState);
        QVERIFY(noStateShows(states));

        // the input's keypad writes the register, touched through the
        // runtime's touch pipe; the displays follow
        const QString pipe = folder.filePath(QStringLiteral("touches"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // the host window owns it, as the runtime's does
        auto* touches = new TouchInput(host.get(), pipe);
        EnterThroughTouches(*touches, host.get(), input, start, {"1", "Enter"});
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(Register100(device), quint16(1), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("1"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(Middle(states), StateColours[1], 5000);
        host.reset();
    }

    // A sign whose touch condition is coil 4 shows the touch-ban picture
    // over its area exactly while the device's coil 4 bans touching, and
    // is gone while the coil allows it.
    void theSignShowsWhileCoil4BansTouching()
    {
        using namespace DisplayProject;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ModbusPeer device;
        QVERIFY2(device.StartTcpServer(), qPrintable(device.Log()));
        QVERIFY(device.Set(QStringLiteral("co"), 4, {1}));

        std::unique_ptr<BakWidget> host;
        Lamp* lamp = nullptr;
        SpcSign* sign = nullptr;
        StartSigns(folder, device, true, host, lamp, sign);
        if (!sign)
            return;
        QCOMPARE(sign->geometry(), SignAt);

        // once the coil's 1 has come, touching is allowed: no sign
        QTRY_COMPARE_WITH_TIMEOUT(Middle(lamp), CoilOn, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(sign->isHidden(), 5000);

        QVERIFY(device.Set(QStringLiteral("co"), 4, {0}));
        QElapsedTimer waited;
        waited.start();
        while (sign->isHidden() && waited.elapsed() < 10000)
            QTest::qWait(10);
        QVERIFY(!sign->isHidden());
        QVERIFY(sign->Banned());
        QCOMPARE(Middle(lamp), CoilOff);
        // the picture in the largest centred square of the 200 x 100 area
        const QImage shown = sign->grab().toImage();
        QCOMPARE(shown.pixelColor(100, 50), BanBlue);
        QCOMPARE(shown.pixelColor(51, 1), BanBlue);
        QCOMPARE(shown.pixelColor(148, 98), BanBlue);
        QVERIFY(shown.pixelColor(48, 50) != BanBlue);
        QVERIFY(shown.pixelColor(152, 50) != BanBlue);

        QVERIFY(device.Set(QStringLiteral("co"), 4, {1}));
        QTRY_VERIFY_WITH_TIMEOUT(sign->isHidden(), 10000);
        QCOMPARE(Middle(lamp), CoilOn);
        host.reset();
    }

    // The sign's condition allows touching while coil 4 is 0, and the
    // device, which holds 1 there, answers late: the image's 0 before its
    // first answer is no state of the machine, and touching stays banned
    // until the coil came; then the coil decides.
    void aTouchConditionWaitsForItsDevicesBit()
    {
        using namespace DisplayProject;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ModbusPeer device;
        QVERIFY2(device.StartTcpServer(), qPrintable(device.Log()));
        QVERIFY(device.Set(QStringLiteral("co"), 4, {1}));
        QVERIFY(device.Freeze(true));
        auto thaw = qScopeGuard([&device] { device.Freeze(false); });
        std::unique_ptr<BakWidget> host;
        Lamp* lamp = nullptr;
        SpcSign* sign = nullptr;
        StartSigns(folder, device, false, host, lamp, sign);
        if (!sign)
            return;

        // the polls go unanswered meanwhile
        QTest::qWait(1000);
        QVERIFY(!sign->isHidden());
        QVERIFY(sign->Banned());
        QVERIFY(device.Freeze(false));
        QTRY_COMPARE_WITH_TIMEOUT(Middle(lamp), CoilOn, 10000);
        QVERIFY(!sign->isHidden());
        QVERIFY(device.Set(QStringLiteral("co"), 4, {0}));
        QTRY_VERIFY_WITH_TIMEOUT(sign->isHidden(), 10000);
        QVERIFY(!sign->Banned());
        host.reset();
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
