// A machine builder's project at the editor's limits, made with the
// editor's own code: the first project of a user (EndToEndProject) with one
// object of every toolbox entry placed through the toolbox (ToolboxFrame)
// and each of them copied over the frame by the multiple copy, frames up
// to every number the frame dialog offers (0 to 999) and pop-up windows up
// to as many as the panel's files can count. The project saves, opens
// again whole, builds, and the real QNPanel starts on its largest frame
// against the Modbus device; one window more is refused by the build with
// its reason in the interface language, rather than built into a package
// that starts the panel on its error page.
#include "EditorGlobals.h"
#include "EndToEndProject.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "MainWindow.h"
#include "ModbusPeer.h"
#include "OutputRows.h"
#include "PanelProcess.h"
#include "PopupForm.h"
#include "ProcessRunner.h"
#include "ProjectShell.h"
#include "RecordContext.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "ToolboxFrame.h"

#include <QElapsedTimer>
#include <QSet>
#include <QtTest>

namespace BigProjectTest {

// Keeps the emulator's command line instead of starting it; runs the
// build's compilers for real.
class EmulatorStarts : public ProcessRunner
{
public:
    EmulatorStarts() { SetInstance(this); }
    ~EmulatorStarts() override { SetInstance(nullptr); }
    bool StartDetached(const QString&, const QStringList& arguments, const QString& workingDir) override
    {
        starts << arguments;
        folder = workingDir;
        return true;
    }
    QList<QStringList> starts;
    QString folder;
};

// Each object of the frame copied as a multiple copy of `rows` x `columns`
// with the object alone selected, as far as the copies fit on the panel.
void CopyEveryObject(Frame* frame, int rows, int columns)
{
    QList<QGraphicsItem*> objects;
    for (QGraphicsItem* item : frame->items())
        if (!item->parentItem())
            objects << item;
    for (QGraphicsItem* object : objects) {
        frame->clearSelection();
        object->setSelected(true);
        MainWindow::GetInstance()->MultiCopy(rows, columns, 0, 0, false, 1);
    }
    frame->clearSelection();
}

// New frames and pop-up windows on the numbers left free, until the
// project has `frames` and `windows` of them.
void AddScreens(FrameEditForm* form, int frames, int windows)
{
    QSet<int> taken;
    for (const Frame* frame : form->frameList)
        taken << frame->Number();
    for (int number = 0; number < 1000 && form->frameList.size() < frames; ++number)
        if (!taken.contains(number))
            form->NewFrame(number, QStringLiteral("F%1").arg(number));
    taken.clear();
    for (const Frame* window : form->popupList)
        taken << window->Number();
    for (int number = 0; number < 1000 && form->popupList.size() < windows; ++number)
        if (!taken.contains(number))
            form->NewPopupForm(new PopupForm(number, QStringLiteral("W%1").arg(number), form));
}

} // namespace BigProjectTest

class TestBigProject : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    QScopedPointer<BigProjectTest::EmulatorStarts> m_Starts;
    HMI* m_Root = nullptr;

private Q_SLOTS:
    void init()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        m_Ui.reset(new FakeUiService);
        m_Starts.reset(new BigProjectTest::EmulatorStarts);
        MainWindow::GetInstance();
        ProjectShell::savePrj = [] { return true; };
        m_Root = OpenSettledRoot();
        g_PrjOpened = true;
        g_ShowMessageOn = true;
    }

    void cleanup()
    {
        g_PrjOpened = false;
        g_ShowMessageOn = false;
        CloseTestRoot(m_Root);
        MainWindow::GetInstance()->SwitchLanguage(QStringLiteral("Chinese"));
        ProjectShell::savePrj = nullptr;
        m_Starts.reset();
        m_Ui.reset();
        m_App.reset();
    }

    void aProjectAtTheLimits_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("windows");
        QTest::addColumn<bool>("english");
        // empty: the build succeeds and the panel starts
        QTest::addColumn<QString>("refusal");
        QTest::newRow("1000 frames, 255 windows") << 1000 << 255 << false << QString();
        QTest::newRow("256 windows") << 20 << 256 << false << "窗口有 256 个，超过 255 个，无法正常编译。";
        QTest::newRow("256 windows, English")
            << 20 << 256 << true << "The project has 256 windows, more than 255: it cannot be built.";
    }

    void aProjectAtTheLimits()
    {
        using namespace BigProjectTest;
        QFETCH(int, frames);
        QFETCH(int, windows);
        QFETCH(bool, english);
        QFETCH(QString, refusal);
        ModbusPeer device;
        QVERIFY2(device.StartTcpServer(), qPrintable(device.Log()));
        EndToEndProject().Make(m_Root, EndToEndProject::Tcp, device.Port());
        ToolboxFrame::Placement placed;
        QString problem;
        QVERIFY2(ToolboxFrame::Make(m_Root, 3, english, placed, problem), qPrintable(problem));
        Frame* largest = ToolboxFrame::Find(m_Root);
        m_Root->editForm->ShowFrame(largest);
        CopyEveryObject(largest, 3, 3);
        const int objects = largest->items().size();
        QVERIFY2(objects > 2000, qPrintable(QString::number(objects)));
        AddScreens(m_Root->editForm, frames, windows);
        QCOMPARE(m_Root->editForm->frameList.size(), frames);
        QCOMPARE(m_Root->editForm->popupList.size(), windows);
        const int startPosition = m_Root->editForm->frameList.indexOf(largest);
        m_Root->hmiConfig->hmiStart.startFrame = qint8(startPosition);

        // saved and opened again whole
        QCOMPARE(m_Root->SaveProject(), 0);
        CloseTestRoot(m_Root);
        m_Root = OpenSettledRoot();
        QCOMPARE(m_Root->LoadProject(RecordContext::ForEditor()), 0);
        QCOMPARE(m_Root->editForm->frameList.size(), frames);
        QCOMPARE(m_Root->editForm->popupList.size(), windows);
        largest = ToolboxFrame::Find(m_Root);
        QVERIFY(largest);
        QCOMPARE(largest->items().size(), objects);
        QCOMPARE(m_Root->editForm->frameList.indexOf(largest), startPosition);

        QVERIFY(QMetaObject::invokeMethod(MainWindow::GetInstance(), "on_actOfflineEmulation_triggered"));
        if (!refusal.isEmpty()) {
            QVERIFY2(OutputTexts().contains(refusal), qPrintable(OutputTexts().join('\n')));
            QVERIFY(m_Starts->starts.isEmpty());
            return;
        }
        QVERIFY2(m_Ui->messages.isEmpty(), qPrintable(m_Ui->MessageTexts().join('\n')));
        QCOMPARE(m_Starts->starts.size(), 1);
        PanelProcess panel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "qnpanel.*.debug=true;qt.qpa.*=false");
        env.insert("QNPANEL_COMMAND_LOG", m_App->Path() + "/commands.log");
        QVERIFY(panel.Start(m_Starts->starts.first(), env, m_Starts->folder));
        const QString shown = QStringLiteral("frame %1 shown").arg(startPosition);
        QVERIFY2(panel.WaitFor(shown, 60000), qPrintable(panel.Report().right(4000)));
        QCOMPARE(panel.Count("error page"), 0);
        QCOMPARE(panel.Count("is unknown|damaged"), 0);
        // the device is polled for the largest frame's objects
        const int requests = device.Requests();
        QVERIFY2(QTest::qWaitFor([&] { return device.Requests() > requests + 3; }, 20000),
                 qPrintable(panel.Report().right(4000)));
        QVERIFY2(panel.Terminate(), qPrintable(panel.Report().right(4000)));
    }
};

QTEST_MAIN(TestBigProject)
#include "tst_bigproject.moc"
