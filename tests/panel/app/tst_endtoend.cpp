// The first project of a user, end to end: the editor's own code makes and
// builds it and prepares the emulator's folder (qn_demoruntime, run as a
// program), and the panel runs on that folder in this process as the
// emulator's command line sets it up, against a real Modbus device over
// TCP on loopback or over RTU on a pseudo-terminal pair. Touches on the real
// widgets press the bit button (the coil changes on the device), open the
// word button's keypad and enter 1234 (the holding register takes it) and
// press the frame button (frame 1 comes up); the bit button's face follows
// the coil when the device changes it.
#include "BakWidget.h"
#include "Button.h"
#include "CommandRecorder.h"
#include "EmulatorArgs.h"
#include "Frame.h"
#include "KeyBuff.h"
#include "ModbusPeer.h"
#include "NumberKey.h"
#include "ObjectKinds.h"
#include "PanelMain.h"
#include "PtyPair.h"
#include "Utility.h"
#include "WinControl.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Where the project puts its buttons on frame 0.
const QPoint BitButtonAt(40, 40);
const QPoint WordButtonAt(200, 40);
const QPoint FrameButtonAt(360, 40);

// A touch held long enough for the button's 5 ms refresh and the keys'
// shortest press.
constexpr int HoldMs = 60;

// A button that changes the frame on its press is gone before the finger
// lifts: the release then lands on what the window shows there.
void Touch(QWidget* widget)
{
    const QPoint centre = widget->rect().center();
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

Button* ButtonAt(QWidget* page, QPoint topLeft)
{
    for (Button* button : page->findChildren<Button*>()) {
        if (button->pos() == topLeft)
            return button;
    }
    return nullptr;
}

quint16 Coil0(ModbusPeer& device)
{
    return device.Get(QStringLiteral("co"), 0, 1).value(0, 0xFFFF);
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

    CommandRecorder m_Commands;

    // Runs qn_demoruntime on folder for the device ("rtu" or a TCP port)
    // and returns the emulator's command line it prints.
    static QStringList MakeProject(const QString& folder, const QString& device, QString& report)
    {
        QProcess maker;
        maker.setProcessChannelMode(QProcess::SeparateChannels);
        maker.start(QStringLiteral(QN_DEMORUNTIME), {folder, device});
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

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion(QString::fromLatin1(PanelMain::Version));
        ObjectKinds::Register();
        ProcessRunner::SetInstance(&m_Commands);
    }

    void cleanupTestCase()
    {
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
            QVERIFY2(device.StartTcpServer(), qPrintable(device.Log()));
        }
        QVERIFY(device.Set(QStringLiteral("co"), 0, {0}));
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {0}));

        // the project, built and unpacked as the Emulate command does
        QString report;
        const QStringList arguments = MakeProject(
            folder.path(), rtu ? QStringLiteral("rtu") : QString::number(device.Port()), report);
        const EmulatorArgs emulator = EmulatorArgs::Parse(arguments);
        QVERIFY2(emulator.emulated, qPrintable(arguments.join(QLatin1Char('|')) + QLatin1Char('\n') + report));
        QCOMPARE(emulator.panelSize, QSize(800, 480));

        // the panel, on the folder as its working folder
        Utility::InitPaths(emulator.Environment(env, folder.path()));
        g_KeyBuff = KeyBuff();
        std::unique_ptr<BakWidget> host(new BakWidget);
        host->resize(emulator.panelSize);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        QVERIFY(host->GetInitStatus());
        QCOMPARE(g_WinControl.GetFrame(), 0);
        QPointer<Frame> start = host->CurrentFrame();
        QVERIFY(start);
        QCOMPARE(start->findChildren<Button*>().size(), 3);
        Button* bit = ButtonAt(start, BitButtonAt);
        Button* word = ButtonAt(start, WordButtonAt);
        Button* frame = ButtonAt(start, FrameButtonAt);
        QVERIFY(bit && word && frame);
        for (Button* button : {bit, word, frame})
            QVERIFY(button->RecordRead() && button->HasFace() && button->HasFunction());

        // the bit button toggles coil 0; its face shows the coil's state
        QTRY_VERIFY_WITH_TIMEOUT(device.Requests() > 2, 10000);
        const QImage off = bit->grab().toImage();
        Touch(bit);
        QTRY_COMPARE_WITH_TIMEOUT(Coil0(device), quint16(1), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(bit->grab().toImage() != off, 5000);
        const QImage on = bit->grab().toImage();
        Touch(bit);
        QTRY_COMPARE_WITH_TIMEOUT(Coil0(device), quint16(0), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(bit->grab().toImage(), off, 5000);

        // the device sets and clears the coil: the face follows the poll
        QVERIFY(device.Set(QStringLiteral("co"), 0, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(bit->grab().toImage(), on, 10000);
        QVERIFY(device.Set(QStringLiteral("co"), 0, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(bit->grab().toImage(), off, 10000);

        // the word button's keypad writes holding register 100
        Touch(word);
        QTRY_VERIFY_WITH_TIMEOUT(start->findChild<NumberKey*>(), 5000);
        QPointer<NumberKey> keypad = start->findChild<NumberKey*>();
        QVERIFY(QTest::qWaitForWindowExposed(keypad));
        for (const char* key : {"1", "2", "3", "4", "Enter"}) {
            auto* button = keypad->findChild<QAbstractButton*>(QStringLiteral("pushButton") + QLatin1String(key));
            QVERIFY2(button, key);
            Touch(button);
        }
        QTRY_VERIFY_WITH_TIMEOUT(keypad.isNull(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(device.Get(QStringLiteral("hr"), 100, 1), QList<quint16>{1234}, 10000);
        QCOMPARE(Coil0(device), quint16(0));

        // the frame button shows frame 1, which is empty
        Touch(frame);
        QTRY_VERIFY_WITH_TIMEOUT(start.isNull(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(host->CurrentFrame(), 5000);
        QCOMPARE(g_WinControl.GetFrame(), 1);
        QVERIFY(host->CurrentFrame()->isVisible());
        QVERIFY(host->CurrentFrame()->findChildren<Button*>().isEmpty());

        host.reset();
        QVERIFY2(m_Commands.Lines().isEmpty(), qPrintable(m_Commands.Lines().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
