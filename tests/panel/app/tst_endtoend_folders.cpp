// The displays on a runtime folder written from the files' field tables
// (no editor code: these run on the panel's processor too): a
// number display, a number input and a multi-state lamp on holding
// register 100 and a bit lamp on coil 0 of a Modbus TCP server; the
// displays follow what the server holds (a value no state has keeps the
// multi-state lamp's state) and the input's keypad writes the register;
// a sign (a record the editor never writes, made by hand) over a lamp on
// coil 4 shows the touch-ban picture while the server's coil 4 bans
#include "EndToEndFixture.h"
#include "BakWidget.h"
#include "Button.h"
#include "FaceRecords.h"
#include "Lamp.h"
#include "PanelFiles.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "faces/LampFnc_StatesShow.h"
#include "faces/Lamp_NumberShow.h"
#include "Frame.h"
#include "ModbusPeer.h"
#include "NumberKey.h"
#include "TouchInput.h"
#include "WinControl.h"
#include "signs/SpcSign.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <sys/stat.h>
#include <memory>

namespace {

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
        QTest::qWait(EndToEndFixture::HoldMs);
        QVERIFY(touches.Deliver("release " + point));
        QTest::qWait(EndToEndFixture::HoldMs);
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

template<typename Object>
Object* At(QWidget* page, const QRect& rect)
{
    for (Object* object : page->findChildren<Object*>()) {
        if (object->geometry() == rect)
            return object;
    }
    return nullptr;
}

QColor Middle(QWidget* widget)
{
    return widget->grab().toImage().pixelColor(widget->rect().center());
}

} // namespace

class TestEndToEndFolders : public QObject, public EndToEndFixture
{
    Q_OBJECT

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
    void initTestCase() { SetUpProgram(); }
    void cleanupTestCase() { TearDownProgram(); }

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

QTEST_MAIN(TestEndToEndFolders)
#include "tst_endtoend_folders.moc"
