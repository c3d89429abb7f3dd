// A machine builder's project at the editor's limits, made with the
// editor's own code: the first project of a user (EndToEndProject) with one
// object of every toolbox entry placed through the toolbox (ToolboxFrame)
// and each of them copied over the frame by the multiple copy, and frames
// and pop-up windows on every number their dialogs offer (0 to 999), as
// many of them windows as the panel's files can count. The project saves, opens
// again whole, builds, and the real QNPanel starts on its largest frame
// against the Modbus device; one window more is refused by the build with
// its reason in the interface language, rather than built into a package
// that starts the panel on its error page. The data-collection lists at the
// sizes their dialogs allow and texts at the longest a dialog's line takes
// go the same way.
#include "AlarmItemTable.h"
#include "buttons/BitButton.h"
#include "buttons/FrameButton.h"
#include "buttons/WordButton.h"
#include "displays/TextLabel.h"
#include "EditorGlobals.h"
#include "EndToEndProject.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "functions/FuncButton.h"
#include "HisdataSampleSet.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "lamps/MStateLight.h"
#include "LogVarTable.h"
#include "MainWindow.h"
#include "messages/MessageDisplay.h"
#include "messages/RollText.h"
#include "ModbusPeer.h"
#include "OutputRows.h"
#include "PanelProcess.h"
#include "PopupForm.h"
#include "ProcessRunner.h"
#include "ProjectShell.h"
#include "RecipeDataSet.h"
#include "RecordContext.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "ToolboxFrame.h"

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
// project has `frames` and `windows` of them. Frames and windows share the
// numbers 0 to 999, as their dialogs keep them.
void AddScreens(FrameEditForm* form, int frames, int windows)
{
    QSet<int> taken;
    for (const Frame* frame : form->frameList)
        taken << frame->Number();
    for (const Frame* window : form->popupList)
        taken << window->Number();
    for (int number = 0; number < 1000 && form->frameList.size() < frames; ++number) {
        if (!taken.contains(number)) {
            form->NewFrame(number, QStringLiteral("F%1").arg(number));
            taken << number;
        }
    }
    for (int number = 0; number < 1000 && form->popupList.size() < windows; ++number) {
        if (!taken.contains(number)) {
            form->NewPopupForm(new PopupForm(number, QStringLiteral("W%1").arg(number), form));
            taken << number;
        }
    }
}

// `length` characters, Chinese and Latin mixed, ending in its length.
QString LongText(int length)
{
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += QStringLiteral("温度Temp");
    return text.left(length - 5) + QStringLiteral("%1").arg(length, 5, 10, QLatin1Char('0'));
}

// The first project's history group, alarm, log variable and recipe
// copied to the sizes given; the names and messages of the last `texts`
// entries of each list are `text`, the others short.
void FillDataCollection(HMI* root, int alarms, const QString& text, int texts, int components, int ratios)
{
    const auto textAt = [&text, texts](int index, int size) {
        return index >= size - texts ? text : QStringLiteral("Item %1").arg(index);
    };
    QList<StcHisdataSample>& groups = root->hisdataSampleSet->groups;
    const StcHisdataItem firstItem = groups.first().items.first();
    while (groups.size() < MainWindow::MaxHisdataGroups)
        groups << groups.first();
    for (StcHisdataSample& group : groups) {
        group.sampleCnt = 100;
        while (group.items.size() < StcHisdataSample::MaxItems) {
            StcHisdataItem item = firstItem;
            item.addr.addrText = QString::number(1000 + group.items.size());
            for (QString& name : item.names)
                name = textAt(group.items.size(), StcHisdataSample::MaxItems);
            group.items << item;
        }
    }
    QList<StcAlarmItem>& alarmList = root->alarmItemTable->alarms;
    const StcAlarmItem firstAlarm = alarmList.first();
    while (alarmList.size() < alarms) {
        StcAlarmItem alarm = firstAlarm;
        for (QString& message : alarm.messages)
            message = textAt(alarmList.size(), alarms);
        alarmList << alarm;
    }
    QList<StcLogVarItem>& variables = root->logVarTable->variables;
    while (variables.size() < LogVarTable::MaxVariables) {
        StcLogVarItem variable = variables.first();
        variable.name = textAt(variables.size(), LogVarTable::MaxVariables);
        variables << variable;
    }
    QList<StcRecipe>& recipes = root->recipeDataSet->recipes;
    StcRecipe recipe = recipes.first();
    recipe.name = QStringLiteral("Large");
    recipe.ratioCount = qint16(ratios);
    StcRecipePart part = recipe.parts.first();
    part.wordLength = 1;
    part.values.clear();
    for (int r = 0; r < ratios; ++r)
        part.values << QString::number(r);
    recipe.parts.clear();
    for (int c = 0; c < components; ++c) {
        part.dataAddr.addrText = QString::number(2000 + c);
        for (QString& name : part.names)
            name = textAt(c, components);
        recipe.parts << part;
    }
    for (QStringList& names : recipe.ratioNames) {
        names.clear();
        for (int r = 0; r < ratios; ++r)
            names << text.right(40);
    }
    recipe.UpdateOffsets(0);
    while (recipes.size() < MainWindow::MaxRecipes)
        recipes << recipe;
}

// QNPanel offscreen, its report lines on, its outside commands logged.
QProcessEnvironment PanelEnvironment(const QString& appFolder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_LOGGING_RULES", "qnpanel.*.debug=true;qt.qpa.*=false");
    env.insert("QNPANEL_COMMAND_LOG", appFolder + "/commands.log");
    return env;
}

} // namespace BigProjectTest

class TestBigProject : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    QScopedPointer<BigProjectTest::EmulatorStarts> m_Starts;
    HMI* m_Root = nullptr;

    // Saves the open project, unloads it and opens its saved folder again.
    void SaveAndOpenAgain()
    {
        QCOMPARE(m_Root->SaveProject(), 0);
        CloseTestRoot(m_Root);
        m_Root = OpenSettledRoot();
        QCOMPARE(m_Root->LoadProject(RecordContext::ForEditor()), 0);
    }

    // Builds the open project for the emulator and starts QNPanel on the
    // build, until it reports `shown`: no error page, every object built.
    void BuildAndStart(PanelProcess& panel, const QString& shown)
    {
        QVERIFY(QMetaObject::invokeMethod(MainWindow::GetInstance(), "on_actOfflineEmulation_triggered"));
        QVERIFY2(m_Ui->messages.isEmpty(),
                 qPrintable(m_Ui->MessageTexts().join('\n') + '\n' + OutputTexts().join('\n').right(3000)));
        QCOMPARE(m_Starts->starts.size(), 1);
        QVERIFY(panel.Start(m_Starts->starts.first(), BigProjectTest::PanelEnvironment(m_App->Path()), m_Starts->folder));
        QVERIFY2(panel.WaitFor(shown, 60000), qPrintable(panel.Report().right(4000)));
        QCOMPARE(panel.Count("error page"), 0);
        QCOMPARE(panel.Count("is unknown|damaged|not built"), 0);
    }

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
        // every number a screen can have
        QTest::newRow("745 frames, 255 windows") << 745 << 255 << false << QString();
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
        SaveAndOpenAgain();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_Root->editForm->frameList.size(), frames);
        QCOMPARE(m_Root->editForm->popupList.size(), windows);
        largest = ToolboxFrame::Find(m_Root);
        QVERIFY(largest);
        QCOMPARE(largest->items().size(), objects);
        QCOMPARE(m_Root->editForm->frameList.indexOf(largest), startPosition);

        if (!refusal.isEmpty()) {
            QVERIFY(QMetaObject::invokeMethod(MainWindow::GetInstance(), "on_actOfflineEmulation_triggered"));
            QVERIFY2(OutputTexts().contains(refusal), qPrintable(OutputTexts().join('\n')));
            QVERIFY(m_Starts->starts.isEmpty());
            return;
        }
        PanelProcess panel;
        BuildAndStart(panel, QStringLiteral("frame %1 shown").arg(startPosition));
        if (QTest::currentTestFailed())
            return;
        // the device is polled for the largest frame's objects
        const int requests = device.Requests();
        QVERIFY2(QTest::qWaitFor([&] { return device.Requests() > requests + 3; }, 20000),
                 qPrintable(panel.Report().right(4000)));
        QVERIFY2(panel.Terminate(), qPrintable(panel.Report().right(4000)));
    }

    // Every data-collection list at the size its dialog allows (4 history
    // groups of 255 items, 65535 alarms, 255 log variables, 3 recipes), and
    // the texts at the longest a line of a dialog takes (32767 characters)
    // in all six languages; the history groups sample 100 points, within
    // the panel's database room. Saved, opened again whole, built, and read
    // by the real QNPanel to the end of every file (no error page).
    void dataCollectionAtItsLimits_data()
    {
        QTest::addColumn<int>("alarms");
        QTest::addColumn<int>("textLength");
        // entries of each list that carry the text
        QTest::addColumn<int>("texts");
        QTest::addColumn<int>("components");
        QTest::addColumn<int>("ratios");
        QTest::newRow("every list at its limit") << 65535 << 20 << 65535 << 2000 << 1;
        QTest::newRow("the longest texts, 500 ratios") << 40 << 32767 << 4 << 10 << 500;
    }
    void dataCollectionAtItsLimits()
    {
        using namespace BigProjectTest;
        QFETCH(int, alarms);
        QFETCH(int, textLength);
        QFETCH(int, texts);
        QFETCH(int, components);
        QFETCH(int, ratios);
        ModbusPeer device;
        QVERIFY2(device.StartTcpServer(), qPrintable(device.Log()));
        EndToEndProject().Make(m_Root, EndToEndProject::Tcp, device.Port());
        const QString text = LongText(textLength);
        FillDataCollection(m_Root, alarms, text, texts, components, ratios);

        SaveAndOpenAgain();
        if (QTest::currentTestFailed())
            return;
        const QList<StcHisdataSample>& groups = m_Root->hisdataSampleSet->groups;
        QCOMPARE(groups.size(), 4);
        for (const StcHisdataSample& group : groups)
            QCOMPARE(group.items.size(), StcHisdataSample::MaxItems);
        QCOMPARE(groups.last().items.last().names[5], text);
        QCOMPARE(m_Root->alarmItemTable->alarms.size(), alarms);
        QCOMPARE(m_Root->alarmItemTable->alarms.last().messages[5], text);
        QCOMPARE(m_Root->logVarTable->variables.size(), LogVarTable::MaxVariables);
        QCOMPARE(m_Root->logVarTable->variables.last().name, text);
        QCOMPARE(m_Root->recipeDataSet->recipes.size(), 3);
        const StcRecipe& recipe = m_Root->recipeDataSet->recipes.last();
        QCOMPARE(recipe.parts.size(), components);
        QCOMPARE(recipe.parts.last().values.size(), ratios);
        QCOMPARE(recipe.ratioNames[5].size(), ratios);
        QCOMPARE(recipe.parts.last().names[5], text);

        PanelProcess panel;
        BuildAndStart(panel, QStringLiteral("frame 0 shown"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(panel.Terminate(), qPrintable(panel.Report().right(4000)));
    }

    // The faces of the first project's objects (labels, buttons, the
    // states of a lamp and of a message display, the running text) with
    // texts of 32767 characters in all six languages: saved, opened again,
    // built, and QNPanel builds every object of the start frame from them.
    void objectTextsAtTheirLongest()
    {
        using namespace BigProjectTest;
        ModbusPeer device;
        QVERIFY2(device.StartTcpServer(), qPrintable(device.Log()));
        EndToEndProject project;
        project.Make(m_Root, EndToEndProject::Tcp, device.Port());
        const QString text = LongText(32767);
        QList<StateFace*> faces{&project.label->face,  &project.word->face,  &project.frame->face,
                                &project.bit->offFace, &project.bit->onFace, &project.roll->face,
                                &project.language->face};
        for (StateFace& face : project.message->faces)
            faces << &face;
        for (StateFace& face : project.states->faces)
            faces << &face;
        for (StateFace* face : faces)
            for (QString& language : face->texts)
                language = text;

        SaveAndOpenAgain();
        if (QTest::currentTestFailed())
            return;
        PanelProcess panel;
        BuildAndStart(panel, QStringLiteral("frame 0 shown"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(panel.Terminate(), qPrintable(panel.Report().right(4000)));
    }
};

QTEST_MAIN(TestBigProject)
#include "tst_bigproject.moc"
