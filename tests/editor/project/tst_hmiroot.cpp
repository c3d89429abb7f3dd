// The project root: its records, its worker-thread count, its build folders
// and the panel-configuration file that holds its records.
#include "AlarmItemTable.h"
#include "ClockSync.h"
#include "CommConnect.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "HMIStatus.h"
#include "HisdataSampleSet.h"
#include "MacroData.h"
#include "MainWindow.h"
#include "MultiLang.h"
#include "PLCControl.h"
#include "QNProject.h"
#include "RecipeDataSet.h"
#include "StreamBytes.h"
#include "StcRecipe.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TextLibSet.h"
#include "Utility.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

// m_App is made once and freed with the test object, and no slot deletes the files it saves. Slots
// that use the same panel name, such as the default HMI1, therefore work in the same project
// folder, so a slot that needs an untouched folder must pick a name of its own.
class TestHMIRoot : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;

private Q_SLOTS:
    // Qt Test runs this slot once before all others, so the roots built in the slots find the
    // editor folders already open.
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
    }

    // The root is built directly here instead of by NewSettledRoot, because the signal under test
    // belongs to the start-up phase. The spy is attached as soon as the constructor returns, so
    // the signal has to come later, while QTRY_COMPARE runs the event loop.
    void constructionSignalsOnceAfterTheLogProbe()
    {
        auto* root = new HMI("HMI1", MainWindow::GetInstance());
        WorkersFinishedCount spy(root);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
        // QTRY_COMPARE stops at the first signal. These 50 ms of further event handling give a
        // second one the chance to arrive, and only then does the repeated count of 1 prove
        // anything.
        QTest::qWait(50);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(root->RunningWorkers(), 0);
        QVERIFY(root->macroData->isGlobal);
        QCOMPARE(root->hmiParam->name, QString("HMI1"));
        QCOMPARE(root->editForm->parentWidget(), static_cast<QWidget*>(MainWindow::GetInstance()->CentralStack()));
        delete root;
    }

    // One semaphore holds both threads and release(2) frees them at nearly the same moment. The
    // root has to go from two running workers to none with one signal, not one signal per worker.
    void twoWorkersEndingTogetherSignalOnce()
    {
        QScopedPointer<HMI> root(NewSettledRoot());
        // The lambdas hold the gate by reference. It is declared before the two threads, so it is
        // destroyed after them.
        QSemaphore gate;
        QScopedPointer<QThread> a(QThread::create([&] { gate.acquire(); }));
        QScopedPointer<QThread> b(QThread::create([&] { gate.acquire(); }));
        root->WatchThread(a.data());
        root->WatchThread(b.data());
        WorkersFinishedCount spy(root.data());
        a->start();
        b->start();
        QTRY_COMPARE(root->RunningWorkers(), 2);
        gate.release(2);
        // wait() blocks this thread without running its event loop. Whatever both threads queued
        // for the root is therefore handled together in the QTRY_COMPARE that follows, which is
        // the case where a second signal could slip out.
        a->wait();
        b->wait();
        QTRY_COMPARE(spy.count(), 1);
        QTest::qWait(20);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(root->RunningWorkers(), 0);
    }

    // The test thread holds the mutex, so the first check stays alive for as long as the test
    // needs it. The second StartMacroCheck then meets a running thread and must leave the count at
    // 1.
    void macroCheckIsNotStartedTwice()
    {
        QScopedPointer<HMI> root(NewSettledRoot());
        g_MacroMutex.lock();   // keeps the check waiting
        root->StartMacroCheck();
        QTRY_COMPARE(root->RunningWorkers(), 1);
        root->StartMacroCheck();
        QTest::qWait(20);
        QCOMPARE(root->RunningWorkers(), 1);
        // The spy must exist before the mutex is released, or the check could end and signal
        // without being counted.
        WorkersFinishedCount spy(root.data());
        g_MacroMutex.unlock();
        QTRY_COMPARE(spy.count(), 1);
    }

    // Screens' macro checks are counted once and waited for; deleting the
    // root while checks still run must neither crash nor leave a thread.
    void screenMacroChecksAreCountedAndWaitedFor()
    {
        HMI* root = NewSettledRoot();
        root->editForm->NewFrame(1, "F1");
        root->editForm->NewFrame(2, "F2");
        g_MacroMutex.lock();
        // Both frames exist by now and the mutex is still held. The count can settle at 3: one
        // check for the global macros and one for each of the two frames.
        root->StartAllMacroChecks();
        QTRY_COMPARE(root->RunningWorkers(), 3);
        // starting again does not watch the threads twice
        root->StartAllMacroChecks();
        QTest::qWait(20);
        QCOMPARE(root->RunningWorkers(), 3);
        QScopedPointer<QThread> releaser(QThread::create([] {
            QThread::msleep(100);
            g_MacroMutex.unlock();
        }));
        releaser->start();
        delete root;   // waits for the global and both frame checks
        releaser->wait();
    }

    // The number passed to GetParamDir is appended to the folder name, so 109 gives ParamNewV109.
    // ProjectDir is the save folder plus the panel name, and a change to either path moves where
    // files are looked for.
    void buildFolders()
    {
        QScopedPointer<HMI> root(NewSettledRoot());
        QCOMPARE(root->GetParamDir(109), g_WorkDir + "/Make/RunTime/ParamNewV109");
        QCOMPARE(root->ProjectDir(), g_SaveDir + "/HMI1");
    }

    // The global lists are spoiled before the root is built. Building it must replace their
    // content: appending to the single entry "7" would give 147 sizes instead of 146.
    void fontListsAreRefilled()
    {
        g_FontSizeList = QStringList{"7"};
        g_InstalledFonts.clear();
        QScopedPointer<HMI> root(NewSettledRoot());
        QCOMPARE(g_FontSizeList.size(), 146);
        QVERIFY(!g_InstalledFonts.isEmpty());
    }

    // The root's editForm pointer is followed through explicit closing, hiding with no form
    // present, showing again and a form that closes itself. After each kind of closing it must be
    // null, and closing once more must do nothing.
    void editFormLifecycle()
    {
        QScopedPointer<HMI> root(NewSettledRoot());
        root->CloseEditForm();
        QVERIFY(!root->editForm);
        root->CloseEditForm();   // nothing to close
        root->HideEditForm();
        // The form was closed above, so showing has to create a new one and also make it the
        // current page of the central stack.
        root->ShowEditForm();
        QVERIFY(root->editForm);
        QCOMPARE(MainWindow::GetInstance()->CentralStack()->currentWidget(),
                 static_cast<QWidget*>(root->editForm));
        // the container deletes itself when closed; the root must not keep it
        root->editForm->close();
        // Deferred deletion normally waits until control returns to the event loop. Sending these
        // events by hand deletes the form now, so the next check really looks at the pointer after
        // the object is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!root->editForm);
        root->CloseEditForm();
    }

    // One root fills and saves the files, and a second root of the same name, hence the same
    // folder, loads them and saves again. The single comparisons show which field was lost, while
    // the byte comparison at the end also covers fields that are not named here.
    void panelFilesRoundTrip()
    {
        FakeUiService ui;
        QScopedPointer<HMI> root(NewSettledRoot("Line7"));
        root->hmiParam->model = "QN10100";
        root->hmiParam->orientation = 1;
        root->hmiParam->width = 1024;
        root->hmiParam->height = 600;
        root->clockSync->dnldSysTime = true;
        root->multiLang->count = 3;
        root->plcControl->bitSwFrame = true;
        root->plcControl->bitSwFrameList << StcBitSwFrame();
        root->recipeDataSet->recipes << StcRecipe();
        // the data-collection records between the log variables and the
        // recipes, with the fields that only the newest form carries
        StcHisdataSample group;
        group.name = "Line";
        group.sampleMode = 1;
        group.triggerCondition = 2;
        group.items = {StcHisdataItem(), StcHisdataItem()};
        // 0.1 has no exact binary value, and QCOMPARE accepts nearly equal floats. That the value
        // survives bit for bit is shown only by the comparison of the two saved files.
        group.items[1].gain = 0.1f;
        group.items[1].addrCount = 3;
        root->hisdataSampleSet->groups << group;
        StcAlarmItem alarm;
        alarm.messages[2] = "third";
        alarm.addr.hwFlag = 1;
        alarm.jump = true;
        alarm.jumpKind = 1;
        alarm.jumpNumber = "012";
        // Both lists get two entries, and the types 3 and 7 differ, so a lost or swapped entry
        // shows up after loading.
        alarm.watchAddr = {StcAddr(), StcAddr()};
        alarm.watchDataType = {qint8(3), qint8(7)};
        // A second record with default values follows the filled one. It is read correctly only if
        // the reader consumed the first record, with its lists and strings, to the exact byte.
        root->alarmItemTable->alarms << alarm << StcAlarmItem();
        root->alarmItemTable->popupOnAlarm = true;
        root->alarmItemTable->popupNumber = "007";
        QCOMPARE(root->SaveHMIParam(), 0);
        QCOMPARE(root->SaveHMIConfig(), 0);
        QFile first(root->ProjectDir() + "/HMIConfig.vmt");
        QVERIFY(first.open(QIODevice::ReadOnly));
        // The bytes are kept in memory because the second root saves to the same path and
        // overwrites this file.
        const QByteArray saved = first.readAll();
        first.close();

        QScopedPointer<HMI> other(NewSettledRoot("Line7"));
        QCOMPARE(other->LoadHMIParam(), 0);
        QCOMPARE(other->hmiParam->model, QString("QN10100"));
        QCOMPARE(other->hmiParam->width, 1024);
        QCOMPARE(other->LoadHMIConfig(ReadingContext()), 0);
        QVERIFY(other->clockSync->dnldSysTime);
        QCOMPARE(int(other->multiLang->count), 3);
        QCOMPARE(other->plcControl->bitSwFrameList.size(), 1);
        QCOMPARE(other->recipeDataSet->RecipeCount(), 1);
        QCOMPARE(other->hisdataSampleSet->groups.size(), 1);
        const StcHisdataSample& loadedGroup = other->hisdataSampleSet->groups.first();
        QCOMPARE(loadedGroup.triggerCondition, 2);
        QCOMPARE(loadedGroup.items.size(), 2);
        QCOMPARE(loadedGroup.items.at(1).gain, 0.1f);
        QCOMPARE(int(loadedGroup.items.at(1).addrCount), 3);
        QCOMPARE(other->alarmItemTable->alarms.size(), 2);
        QVERIFY(other->alarmItemTable->popupOnAlarm);
        QCOMPARE(other->alarmItemTable->popupNumber, QString("007"));
        const StcAlarmItem& loadedAlarm = other->alarmItemTable->alarms.first();
        QCOMPARE(loadedAlarm.messages[2], QString("third"));
        QCOMPARE(int(loadedAlarm.addr.hwFlag), 1);
        QCOMPARE(loadedAlarm.jumpNumber, QString("012"));
        QCOMPARE(int(loadedAlarm.jumpKind), 1);
        QCOMPARE(loadedAlarm.watchDataType, (QVector<qint8>{3, 7}));
        QCOMPARE(other->SaveHMIConfig(), 0);
        QFile second(other->ProjectDir() + "/HMIConfig.vmt");
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), saved);
        QVERIFY(ui.messages.isEmpty());
        // Workers that are still running get up to 5 seconds to end while the event loop runs,
        // before the roots go out of scope.
        QTRY_COMPARE_WITH_TIMEOUT(other->RunningWorkers(), 0, 5000);
    }

    // The file has no offsets: after a record that fails, nothing more may
    // be read, or every later record would be read at a wrong place.
    void readerStopsAtTheFirstFailingRecord_data()
    {
        // The test body compares this text to choose the damage. "plc returns 3" leaves the bytes
        // as they are and changes the version table instead. A value that matches no branch would
        // load an intact file.
        QTest::addColumn<QString>("damage");
        QTest::newRow("record returns a failure") << "plc returns 3";
        QTest::newRow("corrupt count in record 2") << "language count";
        QTest::newRow("file ends inside record 4") << "truncated";
    }
    // Whichever record fails, the load returns 19 and shows one warning. Values set in the second
    // root beforehand show that the records behind the failing one were not touched.
    void readerStopsAtTheFirstFailingRecord()
    {
        QFETCH(QString, damage);
        FakeUiService ui;
        QScopedPointer<HMI> root(NewSettledRoot());
        root->plcControl->bitSwFrame = true;
        root->plcControl->bitSwFrameList << StcBitSwFrame();
        root->clockSync->dnldSysTime = true;
        QCOMPARE(root->SaveHMIConfig(), 0);
        const QString path = root->ProjectDir() + "/HMIConfig.vmt";
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        if (damage == "language count") {
            // The macro record comes first in the file, so its length is the offset of the next
            // record, whose first byte is the language count. Streaming the same macro data gives
            // that length: an empty set takes five bytes, so byte 5 would be changed.
            QByteArray macro;
            QDataStream s(&macro, QIODevice::WriteOnly);
            PanelFormat::Pin(s);
            root->macroData->SaveToStream(s);
            bytes[macro.size()] = char(7);   // seven languages cannot be
        } else if (damage == "truncated") {
            // Half the length is not a record boundary chosen by name. If the sizes of the records
            // change, the cut can land in another record than the row's title says.
            bytes.truncate(bytes.size() / 2);
        }
        // Reading left the position at the end of the file. Shrinking the file to nothing also
        // moves the position back to the start, so the damaged bytes replace the old content.
        file.resize(0);
        file.write(bytes);
        file.close();

        // Only the gate that reads the bit switches' target numbers sees an
        // old project; every other reader takes its newest form.
        QScopedPointer<ScopedVersionTable> table;
        // The table is set after saving, so the file has the newest form and is only read as if it
        // came from an older project. V103T03 has ordinal 35, below the 40 of V103T04, so a gate
        // at V103T04 takes the old branch.
        if (damage == "plc returns 3")
            table.reset(new ScopedVersionTable({{"V103T03", 35}, {"V103T04", 40}}, "V103T03"));
        QScopedPointer<HMI> other(NewSettledRoot());
        other->clockSync->readTime = true;   // a later record's content must stay
        // Loading a text-library record would replace this single entry, so a size of 1 after the
        // load means that the record was not reached.
        other->textLibSet->libs << StcTextLib();
        QCOMPARE(other->LoadHMIConfig(ReadingContext()), 19);
        QVERIFY(other->clockSync->readTime);
        // The file was saved with dnldSysTime set. Finding it false here shows that the clock
        // record was not read.
        QVERIFY(!other->clockSync->dnldSysTime);
        QCOMPARE(other->textLibSet->libs.size(), 1);
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].title, QString("警告"));
        QVERIFY(ui.messages[0].text.startsWith("不能打开触摸屏参数文件 : \n"));
        QTRY_COMPARE_WITH_TIMEOUT(other->RunningWorkers(), 0, 5000);
    }

    // The panel name read from a project becomes a folder name below the
    // save folder; one that leads elsewhere is refused.
    void hostilePanelNamesAreRefused_data()
    {
        // ProjectDir joins the save folder and the name. An empty name or "." would mean the save
        // folder itself and ".." its parent. These are refused with 17, the same code as for a
        // parameter file that cannot be opened.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        QTest::newRow("plain") << "Line 7" << 0;
        QTest::newRow("parent") << ".." << 17;
        QTest::newRow("dot") << "." << 17;
        QTest::newRow("slash") << "../../etc" << 17;
        QTest::newRow("backslash") << "a\\b" << 17;
        QTest::newRow("drive") << "C:" << 17;
        QTest::newRow("empty") << "" << 17;
    }
    void hostilePanelNamesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(int, result);
        FakeUiService ui;
        QScopedPointer<HMI> root(NewSettledRoot("Probe"));
        // Nothing has been saved under this name by this root, and QFile does not create folders,
        // so the folder has to exist before the file is opened.
        QDir().mkpath(root->ProjectDir());
        QFile file(root->ProjectDir() + "/HMIParam.vmt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The name is the first field, and the fields behind it are complete and the same in each
        // row. The result therefore depends on the name alone.
        file.write(StreamBytes([&](QDataStream& s) {
            s << name << QString("QN07000") << qint8(0) << qint16(800) << qint16(480);
        }));
        file.close();
        QCOMPARE(root->LoadHMIParam(), result);
        // A refused name must not be taken over even in part: the root keeps "Probe", and with it
        // its old project folder.
        QCOMPARE(root->hmiParam->name, result == 0 ? name : QString("Probe"));
    }

    // Nothing is saved under this panel name in these slots. Each of the two loads returns its own
    // code and shows one warning, which makes two messages.
    void missingFilesReportTheirCodes()
    {
        FakeUiService ui;
        QScopedPointer<HMI> root(NewSettledRoot("NoSuchPanel"));
        QCOMPARE(root->LoadHMIParam(), 17);
        QCOMPARE(root->LoadHMIConfig(ReadingContext()), 19);
        QCOMPARE(ui.messages.size(), 2);
        QVERIFY(ui.messages[0].text.startsWith("不能打开触摸屏信息文件 : \n"));
    }

    void errorTexts_data()
    {
        // Codes without a text, here 32, 39 and -1, must give an empty string. The row for 38
        // relies on g_HMI being null, because that text depends on the open project.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("1") << 1 << "生成运行文件失败!";
        QTest::newRow("19") << 19 << "打开触摸屏参数失败!";
        QTest::newRow("31") << 31 << "生成日志变量数据文件失败!";
        QTest::newRow("32 has none") << 32 << QString();
        QTest::newRow("37") << 37 << "编译阶段2开机图片失败!";
        QTest::newRow("38 without project") << 38 << "数据库大小之和超限！请适当减小历史数据中的采样点、数据项！";
        QTest::newRow("39") << 39 << QString();
        QTest::newRow("negative") << -1 << QString();
    }
    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(Utility::GetErrorText(code), text);
    }

    // GetErrorText finds the project through g_HMI. Without recipes the text for 38 names only the
    // history data. One recipe is enough to add the advice about recipe contents.
    void databaseLimitTextDependsOnRecipes()
    {
        QScopedPointer<HMI> root(NewSettledRoot());
        g_HMI = root.data();
        QCOMPARE(Utility::GetErrorText(38), QString("数据库大小之和超限！请适当减小历史数据中的采样点、数据项！"));
        root->recipeDataSet->recipes << StcRecipe();
        QCOMPARE(Utility::GetErrorText(38),
                 QString("数据库大小之和超限！请适当减小历史数据中的采样点、数据项或者配方中的配比或者成分！"));
        // The root is destroyed when this slot ends, so the global pointer has to be cleared first
        // or later slots would reach a deleted object.
        g_HMI = nullptr;
    }
};

// The macro supplies main. The .moc include below is needed because the class with Q_OBJECT is
// declared in a .cpp file.
QTEST_MAIN(TestHMIRoot)
#include "tst_hmiroot.moc"
