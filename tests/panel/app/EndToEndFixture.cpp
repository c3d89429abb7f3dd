#include "EndToEndFixture.h"

#include "AlarmEvent.h"
#include "DataAccess.h"
#include "KeyBuff.h"
#include "Lamp.h"
#include "faces/Lamp_NumberShow.h"
#include "NumberKey.h"
#include "PanelMain.h"
#include "RuntimeVersion.h"
#include "SendCache.h"
#include "faces/FaceClock.h"
#include "shapes/SpcDynamic.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtMath>
#include <cmath>
#include <map>

namespace {

// The panel's clock while the first project runs.
const QDateTime PanelNow(QDate(2026, 3, 1), QTime(12, 34, 56));

// Runs qn_demoruntime on folder for the device ("rtu" or a TCP port)
// and returns the emulator's command line it prints.
QStringList RunMaker(const QString& folder, const QString& device, QString& report, const QStringList& options)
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
bool CopyFolder(const QString& from, const QString& to)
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
QStringList MakeProject(const QString& folder, const QString& device, QString& report, const QStringList& options)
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
quint16& DevicePort()
{
    static quint16 port = 0;
    return port;
}

} // namespace

void EndToEndFixture::SetUpProgram()
{
    QCoreApplication::setApplicationVersion(QString::fromLatin1(RuntimeVersion::Text));
    ProcessRunner::SetInstance(&m_Commands);
    FaceClock::SetSource([] { return PanelNow; });
    // The history keeps every alarm row only while the data partition
    // has room: the disk of the machine running the tests must not
    // decide what the alarm history holds.
    g_AlarmEvent.SetUsedSpaceSource([] { return 10; });
}

void EndToEndFixture::TearDownProgram()
{
    FaceClock::SetSource({});
    g_AlarmEvent.SetUsedSpaceSource({});
    ProcessRunner::SetInstance(nullptr);
}

QColor EndToEndFixture::Towards(QWidget* widget, double degrees, double radius)
{
    const double a = qDegreesToRadians(degrees);
    const QImage image = widget->grab().toImage();
    return image.pixelColor(int(std::lround(image.width() / 2.0 + radius * std::cos(a))),
                            int(std::lround(image.height() / 2.0 - radius * std::sin(a))));
}

QColor EndToEndFixture::SliceColour(QWidget* pie, double degrees)
{
    return Towards(pie, degrees, pie->width() / 4.0);
}

void EndToEndFixture::Touch(QWidget* widget, QPoint centre)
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

void EndToEndFixture::EnterOnKeypad(QWidget* object, QWidget* page, const QStringList& keys)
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

bool EndToEndFixture::Blinks(QWidget* widget, int ms)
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

bool EndToEndFixture::WritesDelivered()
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

quint16 EndToEndFixture::Coil0(ModbusPeer& device)
{
    return device.Get(QStringLiteral("co"), 0, 1).value(0, 0xFFFF);
}

quint16 EndToEndFixture::Register100(ModbusPeer& device)
{
    return device.Get(QStringLiteral("hr"), 100, 1).value(0, 0xFFFF);
}

bool EndToEndFixture::StartDevice(ModbusPeer& device)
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

void EndToEndFixture::MakeEmulated(const QString& folder, const QString& device, const QStringList& options,
                                   EmulatorArgs& emulator)
{
    QString report;
    const QStringList arguments = MakeProject(folder, device, report, options);
    emulator = EmulatorArgs::Parse(arguments);
    QVERIFY2(emulator.emulated, qPrintable(arguments.join(QLatin1Char('|')) + QLatin1Char('\n') + report));
}

void EndToEndFixture::ShowHost(const QSize& size, std::unique_ptr<BakWidget>& host)
{
    g_KeyBuff = KeyBuff();
    std::unique_ptr<BakWidget> started(new BakWidget);
    started->resize(size.isValid() ? size : PanelMain::HostSize());
    started->show();
    QVERIFY(QTest::qWaitForWindowExposed(started.get()));
    QVERIFY(started->GetInitStatus());
    host = std::move(started);
}

void EndToEndFixture::StartPanel(const EmulatorArgs& emulator, const QString& folder,
                                 std::unique_ptr<BakWidget>& host, const QProcessEnvironment& env)
{
    PanelMain::SetUp(emulator, env, folder);
    ShowHost(QSize(), host);
}

void EndToEndFixture::Start(FirstRun& run, const QList<Held>& held, const QStringList& options, Device frozen)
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

Frame* EndToEndFixture::FrameAfterStart(const FirstRun& run)
{
    const bool shown = QTest::qWaitFor([&run] { return run.start.isNull() && run.host->CurrentFrame(); }, 5000);
    return shown ? run.host->CurrentFrame() : nullptr;
}

SpcDynamic* EndToEndFixture::DynamicShapeOf(Frame* frame, bool rectangle)
{
    if (!frame)
        return nullptr;
    for (SpcDynamic* shape : frame->findChildren<SpcDynamic*>()) {
        if (shape->IsRectangle() == rectangle)
            return shape;
    }
    return nullptr;
}

void EndToEndFixture::NumberDisplayFollows(std::unique_ptr<BakWidget>& host, ModbusPeer& device, quint16 reg)
{
    QPointer<Frame> start = host->CurrentFrame();
    QVERIFY(start);
    Lamp* shown = ObjectAt<Lamp>(start, NumberDisplayAt);
    QVERIFY(shown && shown->RecordRead());
    const auto number = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(shown->Face());
    QVERIFY(number);
    QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("4321"), 10000);
    QVERIFY(device.Set(QStringLiteral("hr"), reg, {55}));
    QTRY_COMPARE_WITH_TIMEOUT(number->Shown().text, QString("55"), 10000);
    host.reset();
}
