// The host window in this process, on a runtime folder written from the
// files' field tables with a real macro library: the version check, the
// windows that follow the screen state, the error page that stops the main
// loop, the touch calibration and the report of the parameter-error flag
// file, with every outside program recorded instead of run; and the
// emulator's command line, which puts the panel's folders in its working folder;
// the USB-stick watcher's answers to a stick put in and taken out; and what
// the stores keep when the real panel program is cut off. How the objects
// of its screens are refreshed is tst_hostrefresh's.
#include "HostWindowFixture.h"
#include "DamagedPages.h"
#include "BoxNames.h"
#include "TestDefinitions.h"
#include "faces/BaseLampFnc.h"
#include "faces/LampFncFactory.h"
#include "ConditionRights.h"
#include "EmulatorArgs.h"
#include "DataAccess.h"
#include "Dialog.h"
#include "ErrorMemu.h"
#include "KeyBuff.h"
#include "Frame.h"
#include "HsDataSchema.h"
#include "HsDataSpl.h"
#include "AlarmEvent.h"
#include "MacroThread.h"
#include "ButtonFncRecords.h"
#include "ObjectFactory.h"
#include "OwnProgram.h"
#include "PanelFiles.h"
#include "PanelFormat.h"
#include "PanelClock.h"
#include "PanelServices.h"
#include "ParamErrorReport.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "EditRecipeExchangeDlg.h"
#include "EventCounter.h"
#include "RecipeParamBytes.h"
#include "RefreshDemand.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "StcComDataMap.h"
#include "SysWarning.h"
#include "UDiskWidget.h"
#include "UdiskWaringMsg.h"
#include "Utility.h"
#include "WinControl.h"

#include <QAbstractButton>
#include <QTableWidget>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QElapsedTimer>
#include <QTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QScreen>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <dlfcn.h>
#include <atomic>
#include <memory>
#include <thread>

namespace {

// What a modal message box showed and which button answered it.
struct Answered
{
    QString text;
    QMessageBox::StandardButtons buttons;
    // its standard buttons as they read on screen
    QStringList names;
};

// Answers the next modal message box with `button`, once it shows.
void AnswerNextBox(QMessageBox::StandardButton button, Answered& answered)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, button, &answered] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answered.text = box->text();
        answered.buttons = box->standardButtons();
        answered.names = BoxNames::Standard(box);
        timer->stop();
        timer->deleteLater();
        box->button(button)->click();
    });
    timer->start(10);
}

} // namespace

class TestHostWindow : public QObject, public HostWindowFixture
{
    Q_OBJECT

    // Calls the recording library's C function `name` with `args`.
    template<typename... Args>
    void CallMacroLibrary(const char* name, Args... args) const
    {
        void* handle = dlopen(qPrintable(Path("hmi/RunTime/libMacro.so")), RTLD_NOW | RTLD_NOLOAD);
        reinterpret_cast<void (*)(Args...)>(dlsym(handle, name))(args...);
        dlclose(handle);
    }

    QStringList MacroLog() const
    {
        void* handle = dlopen(qPrintable(Path("hmi/RunTime/libMacro.so")), RTLD_NOW | RTLD_NOLOAD);
        const auto log = reinterpret_cast<const char* (*)()>(dlsym(handle, "TestMacro_Log"));
        const QStringList lines = QString::fromLatin1(log()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        dlclose(handle);
        return lines;
    }

    // The alarm file of one alarm, raised by the local bit 10 (bit is the
    // bit class of the register's attribute word).
    static QByteArray BitAlarm(quint16 bit)
    {
        return PanelFiles::Bytes([bit](QDataStream& s) {
            s << true << false << qint16(-1) << qint16(1) << qint8(0) << qint16(0);
            PanelFiles::Triple(s, 10, bit);
            s << QVariant(true) << QVariant(true) << QColor(Qt::red) << QStringList({"alarm", "Alarm"}) << false
              << qint8(0) << qint16(-1) << qint32(0) << quint8(0xCD);
        });
    }

    // The project's settings as WriteProject writes them.
    static PanelFiles::Project Plain()
    {
        PanelFiles::Project project;
        project.languages = 2;
        return project;
    }

    // The project copies its history data (to "hd") and its alarm history
    // (to "alarms", one alarm of BitAlarm), or to the folders named, to the stick, whose folder is
    // made empty; the stores are gone. The stick's folder, or nothing when
    // a file could not be written.
    QString StoresToAnEmptyStick(quint16 bit, const QString& data = "hd", const QString& alarms = "alarms")
    {
        PanelFiles::Project exporting = Plain();
        exporting.dataStick = data;
        exporting.alarmStick = alarms;
        QFile::remove(Path("db/HsAlarm.db"));
        QFile::remove(Path("db/HsData.db"));
        const QString stick = Path("mnt/usb");
        QDir(stick).removeRecursively();
        const bool written = Put(ProjectFile("Parameter"), PanelFiles::Parameter(exporting))
            && Put(ProjectFile("AlarmParam"), BitAlarm(bit)) && QDir().mkpath(stick);
        return written ? stick : QString();
    }

    // The same with a history row every second (the project's history
    // parameters, and both files back as they were, once the case ends);
    // stick is left empty when a file could not be written.
    auto StoresEverySecondToAnEmptyStick(quint16 bit, QString& stick)
    {
        m_Host.reset();
        stick = StoresToAnEmptyStick(bit);
        if (!Put(ProjectFile("HsParam"), PanelFiles::HsParam(1)))
            stick.clear();
        return qScopeGuard([this] {
            Put(ProjectFile("HsParam"), PanelFiles::HsParam());
            Put(ProjectFile("Parameter"), PanelFiles::Parameter(Plain()));
        });
    }

    // The files under a folder, hidden ones too, each with its size.
    static QStringList FilesWithSizes(const QString& folder)
    {
        QStringList entries;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            entries << path + " " + QString::number(QFileInfo(path).size());
        }
        entries.sort();
        return entries;
    }

    // The rows of the first history group in the panel's database; -1 when
    // it could not be read.
    qint64 StoredHistoryRows() const
    {
        qint64 count = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "count");
            db.setDatabaseName(Path("db/HsData.db"));
            db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
            QSqlQuery query(db);
            if (db.open() && query.exec("select count(*) from HsData0") && query.next())
                count = query.value(0).toLongLong();
        }
        QSqlDatabase::removeDatabase("count");
        return count;
    }

    // Whether the host's full copy of the history to the stick is under way.
    bool HistoryCopyRunning() const
    {
        const auto* sampler = m_Host->findChild<HsDataSpl*>();
        return sampler && sampler->FullCopyRunning();
    }

private Q_SLOTS:
    void initTestCase() { WriteProject(QStringLiteral(QNP_RECORDING_MACRO)); }
    void cleanupTestCase() { ForgetProject(); }
    void init() { StartEach(); }
    void cleanup()
    {
        EndEach();
    }

    // An alarm that rises opens the project's alarm window and, while the
    // alarm sound register holds 1, sounds the buzzer ("0") until the
    // alarm clears ("1").
    void aRisingAlarmOpensItsWindowAndSoundsTheBuzzer()
    {
        constexpr quint16 Bit = 6 << 13;
        m_Host.reset();
        QVERIFY(Put(Path("buzzer"), ""));
        // configured, pop-up window 0, one alarm: the local bit 10 set
        QVERIFY(Put(ProjectFile("AlarmParam"), PanelFiles::Bytes([](QDataStream& s) {
                        s << true << true << qint16(0) << qint16(1) << qint8(0) << qint16(0);
                        PanelFiles::Triple(s, 10, Bit);
                        s << QVariant(true) << QVariant(true) << QColor(Qt::red) << QStringList({"alarm", "Alarm"})
                          << false << qint8(0) << qint16(-1) << qint32(0) << quint8(0xCD);
                    })));
        StartHost();
        SpcData::Writer(SysReg::AlarmSound, 1);
        DataWrite<bool>(10, 0, Bit, true);
        QTRY_VERIFY(m_Host->CurrentFrame()->findChild<Dialog*>(QStringLiteral("/dialog_0")));
        QTRY_COMPARE(Get(Path("buzzer")), QByteArray("0"));
        DataWrite<bool>(10, 0, Bit, false);
        QTRY_COMPARE(Get(Path("buzzer")), QByteArray("1"));
    }

    // Recipe command 6 replaces the frame by the editor of the current
    // group in the form the group asks for, once; leaving brings the frame
    // back. A group that may not be edited gets a message instead.
    void theRecipeCommandOpensTheEditorInPlaceOfTheFrame_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("exchanged");
        QTest::newRow("element per row") << true << false;
        QTest::newRow("ratio per row") << true << true;
        QTest::newRow("not editable") << false << false;
    }

    void theRecipeCommandOpensTheEditorInPlaceOfTheFrame()
    {
        QFETCH(bool, editable);
        QFETCH(bool, exchanged);
        m_Host.reset();
        RecipeParamBytes::Group group;
        group.editable = editable;
        group.exchanged = exchanged;
        group.elements = {{0, 1, 200, 0, 5, 0}};
        group.elementNames = QStringList{"v"};
        QVERIFY(Put(ProjectFile("RecipeParam"), RecipeParamBytes::RecipeParam({group})));
        QFile::remove(Path("db/Recipe.db"));
        StartHost();
        g_WinControl.SetFrame(1);
        QTRY_COMPARE(g_WinControl.GetFrame(), quint16(1));

        Answered answered;
        if (!editable)
            AnswerNextBox(QMessageBox::Ok, answered);
        SpcData::Writer(SysReg::RecipeCommand, Recipe::CmdEdit);
        if (!editable) {
            QTRY_COMPARE(answered.text, QString("This recipes is not editable"));
            QVERIFY(m_Host->CurrentFrame());
            QVERIFY(!m_Host->OpenRecipeEditor());
            return;
        }
        QTRY_VERIFY(m_Host->OpenRecipeEditor());
        RecipeEditor* editor = m_Host->OpenRecipeEditor();
        QVERIFY(!m_Host->CurrentFrame());
        QCOMPARE(qobject_cast<EditRecipeExchangeDlg*>(editor) != nullptr, exchanged);
        QCOMPARE(editor->geometry(), m_Host->rect());
        QVERIFY(!editor->isHidden());
        QCOMPARE(g_WinControl.GetEditRecipeState(), quint8(1));
        QVERIFY(MacroLog().contains("switch 2 0"));
        // a second command while it is open builds no second editor
        SpcData::Writer(SysReg::RecipeCommand, Recipe::CmdEdit);
        QTRY_COMPARE(SpcData::Read(SysReg::RecipeCommand), quint16(0));
        QTest::qWait(250);
        QCOMPARE(m_Host->findChildren<RecipeEditor*>().size(), 1);

        QPointer<RecipeEditor> open = editor;
        editor->slotBtnExitClciked();
        QTRY_VERIFY(m_Host->CurrentFrame());
        QVERIFY(!open);
        QCOMPARE(g_WinControl.GetEditRecipeState(), quint8(0));
        QCOMPARE(g_WinControl.GetFrame(), quint16(1));
    }

    void installedVersionsAreChecked_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("V109") << "V109" << true;
        QTest::newRow("V110") << "V110" << true;
        QTest::newRow("V1095: only characters 2 to 4 count") << "V1095" << true;
        QTest::newRow("V108") << "V108" << false;
        QTest::newRow("V10: too short") << "V10" << false;
        QTest::newRow("V1a9: no number") << "V1a9" << false;
        QTest::newRow("empty") << "" << false;
    }

    void installedVersionsAreChecked()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(BakWidget::VersionAccepted(text), accepted);
    }

    void aWindowOpensOnceAndClosesAtTheNextTick()
    {
        g_WinControl.SetDialog(0, true);
        QTRY_COMPARE(m_Host->CurrentFrame()->findChildren<Dialog*>().size(), 1);
        Dialog* window = m_Host->CurrentFrame()->findChild<Dialog*>();
        // title bar and close button: 30 pixels more, centred on the frame
        QCOMPARE(window->size(), QSize(300, 230));
        QCOMPARE(window->pos(), QPoint(250, 125));
        m_Host->OpenDialog(0);
        QCOMPARE(m_Host->CurrentFrame()->findChildren<Dialog*>().size(), 1);
        window->close();
        QTRY_COMPARE(m_Host->CurrentFrame()->findChildren<Dialog*>().size(), 0);
        const QStringList switches = MacroLog().filter(QStringLiteral("switch"));
        QCOMPARE(switches.mid(switches.size() - 2), QStringList({"switch 3 0", "switch 4 0"}));
    }

    // A long press in the corner of the frame shown is cancelled by a
    // window that opens and by the finger leaving the screen (both tell
    // the host's signalOpenDialog), on the start frame and on one shown
    // after a change alike; the frame gone meanwhile is not reached.
    void aLongPressOnTheFrameShownEndsWhenAWindowOpens_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("lifted");
        QTest::newRow("start frame, a window opens") << false << false;
        QTest::newRow("frame after a change, a window opens") << true << false;
        QTest::newRow("frame after a change, the finger lifts") << true << true;
    }
    void aLongPressOnTheFrameShownEndsWhenAWindowOpens()
    {
        QFETCH(bool, changed);
        QFETCH(bool, lifted);
        if (changed) {
            // (a new frame may take the place the old one left in memory)
            const QPointer<Frame> before = m_Host->CurrentFrame();
            g_WinControl.SetFrame(1);
            QTRY_VERIFY(!before && m_Host->CurrentFrame());
        }
        Frame* frame = m_Host->CurrentFrame();
        QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(frame->width() - 50, 50));
        auto* press = frame->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(press && press->isActive());
        if (lifted) {
            Q_EMIT m_Host->signalOpenDialog();
        } else {
            g_WinControl.SetDialog(0, true);
            QTRY_VERIFY(frame->findChild<Dialog*>());
        }
        QVERIFY(!press->isActive());
    }

    // A closed window leaves the page under it as it was before the window
    // opened: the window's own place is painted again, not only those of
    // its parts.
    void aClosedWindowLeavesThePageAsItWas()
    {
        m_Host->resize(800, 480);
        m_Host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Host.get()));
        const auto picture = [&] {
            QApplication::processEvents();
            QApplication::processEvents();
            return m_Host->screen()->grabWindow(m_Host->winId()).toImage();
        };
        const QImage before = picture();
        g_WinControl.SetDialog(0, true);
        QTRY_VERIFY(m_Host->CurrentFrame()->findChild<Dialog*>());
        QVERIFY(picture() != before);
        g_WinControl.SetDialog(0, false);
        QTRY_VERIFY(!m_Host->CurrentFrame()->findChild<Dialog*>());
        QCOMPARE(picture(), before);
    }

    void aFrameChangeRunsTheMacrosOfThePagesInOrder()
    {
        g_WinControl.SetDialog(0, true);
        QTRY_VERIFY(m_Host->CurrentFrame()->findChild<Dialog*>());
        g_WinControl.SetFrame(1);
        QTRY_VERIFY(m_Host->Macros()->OpenWindows() == 0 && g_WinControl.GetFrame() == 1);
        QTRY_VERIFY(m_Host->CurrentFrame() && !m_Host->CurrentFrame()->findChild<Dialog*>());
        const QStringList switches = MacroLog().filter(QStringLiteral("switch"));
        QCOMPARE(switches.mid(switches.size() - 4), QStringList({"switch 3 0", "switch 4 0", "switch 2 0", "switch 1 1"}));
    }

    // The 20 ms macro tick rests while no cyclic macro is due on the
    // screens shown (no pass runs, the thread is not woken) and runs again
    // when a screen change makes one due: global, the frame's or a window's
    // macros. The tick then counts the time it rested as ticks.
    void theMacroTickRestsWhileNoCyclicMacroIsDue_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("a global macro") << 0;
        QTest::newRow("a macro of frame 1") << 1;
        QTest::newRow("a macro of window 0") << 2;
    }
    void theMacroTickRestsWhileNoCyclicMacroIsDue()
    {
        QFETCH(int, type);
        CallMacroLibrary("TestMacro_Reset");
        g_WinControl.SetFrame(0);
        QTRY_VERIFY(m_Host->CurrentFrame() && g_WinControl.GetFrame() == 0);
        QTRY_VERIFY(m_Host->MacrosResting());
        MacroThread* macros = m_Host->Macros();
        const quint16 rested = macros->Tick();
        QElapsedTimer resting;
        resting.start();
        QTest::qWait(300);
        QCOMPARE(macros->Tick(), rested);
        QVERIFY(!MacroLog().join(' ').contains(QLatin1String("run ")));

        CallMacroLibrary("TestMacro_SetCount", type, type == 1 ? 1 : 0, 1);
        if (type == 2)
            g_WinControl.SetDialog(0, true);
        else
            g_WinControl.SetFrame(1);
        const QString run = QStringLiteral("run %1 %2 0").arg(type).arg(type == 1 ? 1 : 0);
        QTRY_VERIFY(MacroLog().contains(run + QLatin1String(" true")));
        QVERIFY(!m_Host->MacrosResting());
        const int ticks = quint16(macros->Tick() - rested);
        QVERIFY2(ticks >= resting.elapsed() / 20 - 1,
                 qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(resting.elapsed())));
        const quint16 running = macros->Tick();
        QTRY_VERIFY(quint16(macros->Tick() - running) >= 5);

        // the screen change that leaves no macro due lets it rest again
        if (type == 0)
            CallMacroLibrary("TestMacro_SetCount", 0, 0, 0);
        if (type == 2)
            g_WinControl.SetDialog(0, false);
        else
            g_WinControl.SetFrame(0);
        QTRY_VERIFY(m_Host->MacrosResting());
        QVERIFY(m_Host->TimersRunning());
        const quint16 again = macros->Tick();
        QTest::qWait(100);
        QCOMPARE(macros->Tick(), again);
    }

    // The main loop builds what the keyboard mailbox asks for on the frame
    // page, which takes it along when the frame changes; a window under it
    // is not dragged meanwhile.
    void theKeyboardMailboxIsServedOnTheFramePage()
    {
        QSignalSpy opened(m_Host.get(), &BakWidget::signalOpenDialog);
        g_WinControl.SetDialog(0, true);
        QTRY_VERIFY(m_Host->CurrentFrame()->findChild<Dialog*>());
        Dialog* window = m_Host->CurrentFrame()->findChild<Dialog*>();
        const QPoint at = window->pos();
        opened.clear();
        g_KeyBuff.SetSysKey(KeyBuff::LoginDialog);
        QTRY_VERIFY(m_Host->CurrentFrame()->findChild<QWidget*>(QStringLiteral("Userlogin")));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(11));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QMouseEvent drag(QEvent::MouseMove, QPoint(60, 60), window->mapToGlobal(QPoint(60, 60)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drag);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QCOMPARE(window->pos(), at);

        g_WinControl.SetFrame(1);
        QTRY_VERIFY(g_WinControl.GetFrame() == 1 && m_Host->CurrentFrame());
        QVERIFY(!m_Host->CurrentFrame()->findChild<QWidget*>(QStringLiteral("Userlogin")));
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(KeyBuff::NoDialog));
        g_KeyBuff.SetNumKey(false, 0, 0, 0, 100, 0, 10, 0, 1, 0);
        QTRY_VERIFY(m_Host->CurrentFrame()->findChild<QWidget*>(QStringLiteral("NumberKey")));
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::KeyboardOpen));
        g_WinControl.SetFrame(0);
        QTRY_COMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::NoKeyboard));
    }

    void aWindowFileThatCannotBeReadStopsTheMainLoop()
    {
        QTest::ignoreMessage(QtWarningMsg, "error page 6: Dialog 1 parameter error");
        g_WinControl.SetDialog(1, true);
        QTRY_VERIFY(m_Host->findChild<ErrorMemu*>());
        QCOMPARE(m_Host->findChild<ErrorMemu*>()->Code(), quint16(ErrorMemu::DialogParameter));
        QVERIFY(!m_Host->CurrentFrame());
        QVERIFY(!m_Host->TimersRunning());
    }

    void theTouchCalibrationIsAskedForAndRecorded_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("yes") << int(QMessageBox::Yes) << QStringList({"ts_calibrate -r 0", "sync", "reboot"});
        QTest::newRow("no") << int(QMessageBox::No) << QStringList();
    }

    void theTouchCalibrationIsAskedForAndRecorded()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, commands);
        Put(Path("cal/pointercal"), "calibrated");
        QFile::remove(Path("cal/backup/pointercal_0"));
        Answered answered;
        AnswerNextBox(QMessageBox::StandardButton(answer), answered);
        // opening the box lets a pressed button go, as every window does
        QSignalSpy opened(m_Host.get(), &BakWidget::signalOpenDialog);
        g_PublicFnc.SetCalibrate();
        QTRY_VERIFY(!answered.text.isEmpty());
        QVERIFY(!opened.isEmpty());
        QTRY_COMPARE(m_Commands.Lines(), commands);
        QVERIFY(answered.text.startsWith(QStringLiteral("Do you want to calibrate screen?")));
        QCOMPARE(answered.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(QFile::exists(Path("cal/backup/pointercal_0")), !commands.isEmpty());
        // the request was taken: no second question
        QTest::qWait(300);
        QCOMPARE(m_Commands.Lines(), commands);
    }

    // The panel loads no Qt translation: each box names its buttons in the
    // language the panel has when the box opens.
    void theMessageBoxesNameTheirButtonsInThePanelsLanguage_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("names");
        const QStringList boxes = {"parameter error", "calibration"};
        const QList<QStringList> english = {{"Yes", "No"}, {"Yes", "No"}};
        const QList<QStringList> chinese = {{"是", "否"}, {"是", "否"}};
        for (int i = 0; i < boxes.size(); ++i) {
            QTest::addRow("%s, English", qPrintable(boxes.at(i))) << boxes.at(i) << true << english.at(i);
            QTest::addRow("%s, Chinese", qPrintable(boxes.at(i))) << boxes.at(i) << false << chinese.at(i);
        }
    }

    void theMessageBoxesNameTheirButtonsInThePanelsLanguage()
    {
        QFETCH(QString, box);
        QFETCH(bool, english);
        QFETCH(QStringList, names);
        SpcData::Writer(SysReg::SystemLanguage, english ? 1 : 0);
        Answered answered;
        AnswerNextBox(QMessageBox::No, answered);
        if (box == QLatin1String("parameter error")) {
            QVERIFY(Put(Path("param/ParamError"), "9"));
            ParamErrorReport::Run(m_Host.get());
        } else {
            g_PublicFnc.SetCalibrate();
            QTRY_VERIFY(!answered.text.isEmpty());
        }
        QCOMPARE(answered.names, names);
        QVERIFY(m_Commands.Lines().isEmpty());
    }

    void theParameterErrorFlagsAreReported_data()
    {
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("commands");
        const QString download = QStringLiteral("Error using project data,it is recommended to download again!<br>");
        const QString format = QStringLiteral("Error using database data, whether to format?");
        const QString mount = Utility::s_ShellPath + QStringLiteral("/mount_nand.sh 12 3 ")
            + Utility::s_DataBasePath + QStringLiteral(" data 13631488 1");
        const int yesNo = int(QMessageBox::Yes | QMessageBox::No);
        QTest::newRow("6: download again") << QByteArray("6\n") << int(QMessageBox::Yes) << download
                                           << int(QMessageBox::Yes) << QStringList();
        QTest::newRow("9: format, yes") << QByteArray("9") << int(QMessageBox::Yes) << format << yesNo
                                        << QStringList({mount, Utility::s_ShellPath + "/init.sh 1 &"});
        QTest::newRow("9: format, no") << QByteArray("9") << int(QMessageBox::No) << format << yesNo
                                       << QStringList();
        QTest::newRow("12: both") << QByteArray("12") << int(QMessageBox::Yes) << download + format << yesNo
                                  << QStringList({mount, Utility::s_ShellPath + "/init.sh 4 &"});
        QTest::newRow("1: nothing to report") << QByteArray("1") << 0 << QString() << 0 << QStringList();
        QTest::newRow("not a number") << QByteArray("x9") << 0 << QString() << 0 << QStringList();
    }

    void theParameterErrorFlagsAreReported()
    {
        QFETCH(QByteArray, flags);
        QFETCH(int, answer);
        QFETCH(QString, text);
        QFETCH(int, buttons);
        QFETCH(QStringList, commands);
        QVERIFY(Put(Path("param/ParamError"), flags));
        Answered answered;
        if (answer != 0)
            AnswerNextBox(QMessageBox::StandardButton(answer), answered);
        ParamErrorReport::Run(m_Host.get());
        QCOMPARE(answered.text, text);
        QCOMPARE(int(answered.buttons), buttons);
        QCOMPARE(m_Commands.Lines(), commands);
        // the report leaves the file as it is
        QFile file(Path("param/ParamError"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), flags);
    }

    // A stick with update packages opens the update window on them; one
    // without says it was recognised; one that cannot be written says it
    // cannot be used; an exFAT stick is mounted again as exFAT. Taking the
    // stick out closes what it opened.
    void theUsbStickWatcherAnswersAStick_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<QStringList>("packages");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("commands");
        QTest::newRow("packages") << QStringList{"b.uq", "a.uq", "notes.txt"} << true << QByteArray()
                                  << QStringList{"a.uq", "b.uq"} << "" << 1;
        QTest::newRow("no packages") << QStringList{"notes.txt"} << true << QByteArray() << QStringList() << "The Udisk recognized successfully!"
                                     << 1;
        QTest::newRow("cannot be written") << QStringList() << false << QByteArray() << QStringList()
                                           << "The Udisk is not a supported exFAT or FAT32 format!" << 1;
        QTest::newRow("exFAT") << QStringList{"a.uq"} << true << QByteArray("<sda1>  *  2048 60062719 30030336 7 HPFS/NTFS/exFAT\n")
                               << QStringList{"a.uq"} << "" << 3;
    }

    void theUsbStickWatcherAnswersAStick()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, writable);
        QFETCH(QByteArray, listing);
        QFETCH(QStringList, packages);
        QFETCH(QString, message);
        QFETCH(int, commands);
        const QString stick = Path("mnt/usb");
        QDir(stick).removeRecursively();
        if (writable)
            QVERIFY(QDir().mkpath(stick));
        for (const QString& file : files)
            QVERIFY(Put(stick + "/" + file, "package"));
        m_Commands.fdiskListing = listing.replace("<sda1>", Path("dev/sda1").toUtf8());
        QVERIFY(Put(Utility::s_UdiskFilePath, ""));
        m_Host->show();
        m_Host->slotUdiskHandle();

        QStringList lines = m_Commands.Lines();
        QCOMPARE(lines.size(), commands);
        QCOMPARE(lines.first(), "fdisk -l " + Path("dev/sda"));
        if (commands == 3)
            QCOMPARE(lines.last(), "mount -t exfat -o codepage=936,iocharset=cp936 " + Path("dev/sda1") + " " + stick);
        auto* window = m_Host->findChild<UDiskWidget*>();
        QCOMPARE(window && window->isVisible(), !packages.isEmpty());
        QCOMPARE(g_PublicFnc.GetUDiskWidgetState(), !packages.isEmpty());
        if (!packages.isEmpty())
            QCOMPARE(window->Packages(), packages);
        auto* box = m_Host->findChild<UdiskWaringMsg*>();
        QCOMPARE(box ? box->text() : QString(), message);

        QVERIFY(QFile::remove(Utility::s_UdiskFilePath));
        m_Host->slotUdiskHandle();
        QTRY_VERIFY(!m_Host->findChild<UDiskWidget*>());
        QTRY_VERIFY(!m_Host->findChild<UdiskWaringMsg*>());
        QVERIFY(!g_PublicFnc.GetUDiskWidgetState());
        QVERIFY(!g_PublicFnc.GetUDiskMsgState());
    }

    // The update window stays in front of what comes after it: a new frame
    // (a frame button, a switch the device asks for and the screen saver
    // all switch frames so), a pop-up window and the recipe editor in place
    // of the frame; covered all the same, it comes to the front when the
    // stick is put in again.
    void theUpdateWindowStaysInFront_data()
    {
        QTest::addColumn<int>("next");
        QTest::newRow("a new frame") << 0;
        QTest::newRow("a pop-up window") << 1;
        QTest::newRow("the recipe editor") << 2;
    }

    void theUpdateWindowStaysInFront()
    {
        QFETCH(int, next);
        if (next == 2) {
            m_Host.reset();
            RecipeParamBytes::Group group;
            group.editable = true;
            group.elements = {{0, 1, 200, 0, 5, 0}};
            group.elementNames = QStringList{"v"};
            QVERIFY(Put(ProjectFile("RecipeParam"), RecipeParamBytes::RecipeParam({group})));
            QFile::remove(Path("db/Recipe.db"));
            StartHost();
        }
        const QString stick = Path("mnt/usb");
        QDir(stick).removeRecursively();
        QVERIFY(Put(stick + "/a.uq", "package"));
        QVERIFY(Put(Utility::s_UdiskFilePath, ""));
        m_Host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Host.get()));
        m_Host->slotUdiskHandle();
        QPointer<UDiskWidget> update = m_Host->findChild<UDiskWidget*>();
        QVERIFY(update && update->isVisible());
        const auto inFront = [this, &update] {
            QWidget* top = m_Host->childAt(update->geometry().center());
            return top && (top == update || update->isAncestorOf(top));
        };
        QVERIFY(inFront());
        if (next == 1) {
            g_WinControl.SetDialog(0, true);
            QTRY_VERIFY(m_Host->CurrentFrame()->findChild<Dialog*>(QStringLiteral("/dialog_0")));
        } else if (next == 2) {
            SpcData::Writer(SysReg::RecipeCommand, Recipe::CmdEdit);
            QTRY_VERIFY(m_Host->OpenRecipeEditor() && m_Host->OpenRecipeEditor()->isVisible());
        } else {
            QPointer<Frame> before = m_Host->CurrentFrame();
            g_WinControl.SetFrame(1);
            QTRY_VERIFY(!before && m_Host->CurrentFrame());
        }
        QTRY_VERIFY(update && update->isVisible() && inFront());
        QVERIFY(g_PublicFnc.GetUDiskWidgetState());

        update->lower();
        QVERIFY(!inFront());
        m_Host->slotUdiskHandle();
        QCOMPARE(m_Host->findChildren<UDiskWidget*>().size(), 1);
        QVERIFY(inFront());
        QVERIFY(QFile::remove(Utility::s_UdiskFilePath));
        m_Host->slotUdiskHandle();
        QTRY_VERIFY(!update);
    }

    // A stick without packages, put in and taken out 20 times, leaves the
    // host window with the children it had.
    void aStickWithoutPackagesLeavesNothingBehind()
    {
        const QString stick = Path("mnt/usb");
        QDir(stick).removeRecursively();
        QVERIFY(Put(stick + "/notes.txt", "text"));
        m_Host->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int children = m_Host->children().size();
        for (int i = 0; i < 20; ++i) {
            QVERIFY(Put(Utility::s_UdiskFilePath, ""));
            m_Host->slotUdiskHandle();
            QVERIFY(m_Host->findChild<UdiskWaringMsg*>());
            QVERIFY(QFile::remove(Utility::s_UdiskFilePath));
            m_Host->slotUdiskHandle();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_Host->findChildren<UDiskWidget*>().size(), 0);
        QCOMPARE(m_Host->findChildren<UdiskWaringMsg*>().size(), 0);
        QCOMPARE(m_Host->children().size(), children);
    }

    // A stick left in over a power cut holds the copy as the cut left it:
    // the alarm then active without its end, the history rows committed
    // last missing. The next start gives it the databases' whole copy, the
    // one the same stick put in afterwards gets.
    void aStickLeftInOverAPowerCutGetsTheWholeCopyAtStart()
    {
        constexpr quint16 Bit = 6 << 13;
        m_Host.reset();
        const auto restore = qScopeGuard([this] { Put(ProjectFile("Parameter"), PanelFiles::Parameter(Plain())); });
        const QString stick = StoresToAnEmptyStick(Bit);
        QVERIFY(!stick.isEmpty());
        QVERIFY(Put(Utility::s_UdiskFilePath, ""));
        const auto pulled = qScopeGuard([this] { QFile::remove(Utility::s_UdiskFilePath); });
        const QDateTime today = QDateTime::currentDateTime();
        const QString folder = today.toString("yyyyMMdd");
        const QString alarms = stick + "/alarms/" + folder + "/" + today.toString("dd") + ".csv";
        const QByteArray openEnd = "," + QByteArray(20, ' ') + ",";

        StartHost();
        DataWrite<bool>(10, 0, Bit, true);
        QTRY_VERIFY(Get(alarms).contains(openEnd));
        // the cut: the alarm's row stays open in the database, and the
        // history rows of the last seconds are in the database only
        m_Host.reset();
        const QByteArray alarmsAtCut = Get(alarms);
        QStringList cutRows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "cut");
            db.setDatabaseName(Path("db/HsData.db"));
            QVERIFY(db.open());
            QSqlQuery insert(db);
            QVERIFY(insert.prepare(HsDataSchema::InsertStatement(0, 2)));
            const qint64 last = today.toMSecsSinceEpoch();
            for (qint64 ms = last - 3000; ms < last; ms += 1000) {
                for (const QVariant& value : {QVariant(ms), QVariant(ms), QVariant("7"), QVariant("8")})
                    insert.addBindValue(value);
                QVERIFY(insert.exec());
                const QString time = QDateTime::fromMSecsSinceEpoch(ms).toString("yyyy-MM-dd hh:mm:ss");
                cutRows << " " + time + ", " + time + ", 7, 8";
            }
        }
        QSqlDatabase::removeDatabase("cut");

        const auto historyFiles = [&] { return FilesWithSizes(stick + "/hd"); };
        const auto storedRows = [this] { return StoredHistoryRows(); };
        const QStringList historyAtCut = historyFiles();
        const qint64 rowsAtCut = storedRows();
        QVERIFY(rowsAtCut > 0);

        StartHost();
        // the copy waits for the first frame on the screen, however long it
        // takes: the seconds sampled meanwhile reach the stick with the copy
        QTRY_VERIFY_WITH_TIMEOUT(storedRows() > rowsAtCut, 20000);
        QCOMPARE(Get(alarms), alarmsAtCut);
        QCOMPARE(historyFiles(), historyAtCut);
        m_Host->show();
        QTRY_VERIFY(!Get(alarms).contains(openEnd));
        QTRY_VERIFY(!HistoryCopyRunning());
        const QByteArray alarmsAtStart = Get(alarms);
        QCOMPARE(alarmsAtStart.count('\n'), 2);
        // each full copy takes the next free number
        const auto newestHistory = [&] {
            const QString day = stick + "/hd/" + folder + "/" + today.toString("dd") + "-0";
            QString newest = day + ".csv";
            for (int n = 1; QFile::exists(day + QString("-%1.csv").arg(n)); ++n)
                newest = day + QString("-%1.csv").arg(n);
            return QString::fromLatin1(Get(newest)).split('\n');
        };
        const QStringList historyAtStart = newestHistory();
        QVERIFY(historyAtStart.size() > cutRows.size());
        for (const QString& row : cutRows)
            QVERIFY2(historyAtStart.contains(row), qPrintable(row));

        // the same stick put in now
        m_Host->slotUdiskHandle();
        QTRY_VERIFY(!HistoryCopyRunning());
        QCOMPARE(Get(alarms), alarmsAtStart);
        QCOMPARE(newestHistory().mid(0, historyAtStart.size() - 1), historyAtStart.mid(0, historyAtStart.size() - 1));
        QVERIFY(QFile::remove(Utility::s_UdiskFilePath));
        m_Host->slotUdiskHandle();
    }

    // A stick put in while the screen's thread is held (as by the look at
    // its partitions) and the sampler's seconds go on: the stick's history
    // files are whole copies, each with the rows stored before it came and
    // no row twice, and no file of only the seconds of the hold stands
    // under the copy's name.
    void aStickPutInWhileTheScreenIsHeldGetsWholeCopies_data()
    {
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("after some seconds") << false;
        // rows of an earlier run stored, no pass has looked for a stick yet
        QTest::newRow("at once after the start") << true;
    }
    void aStickPutInWhileTheScreenIsHeldGetsWholeCopies()
    {
        QFETCH(bool, atOnce);
        constexpr quint16 Bit = 6 << 13;
        QString stick;
        const auto restore = StoresEverySecondToAnEmptyStick(Bit, stick);
        QVERIFY(!stick.isEmpty());
        if (atOnce) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "earlier");
                db.setDatabaseName(Path("db/HsData.db"));
                QVERIFY(db.open());
                QSqlQuery insert(db);
                QVERIFY(insert.exec(HsDataSchema::CreateStatement(0, 2)));
                QVERIFY(insert.prepare(HsDataSchema::InsertStatement(0, 2)));
                const qint64 ms = QDateTime::currentMSecsSinceEpoch() - 60000;
                for (int i = 0; i < 5; ++i) {
                    const qint64 at = ms + i * 1000;
                    for (const QVariant& value : {QVariant(at), QVariant(at), QVariant("7"), QVariant("8")})
                        insert.addBindValue(value);
                    QVERIFY(insert.exec());
                }
            }
            QSqlDatabase::removeDatabase("earlier");
        }
        StartHost();
        if (!atOnce) {
            m_Host->show();
            QTRY_VERIFY_WITH_TIMEOUT(StoredHistoryRows() >= 5, 20000);
        }
        const qint64 before = StoredHistoryRows();
        QVERIFY(before >= 5);
        QVERIFY(Put(Utility::s_UdiskFilePath, ""));
        const auto pulled = qScopeGuard([this] {
            QFile::remove(Utility::s_UdiskFilePath);
            m_Host->slotUdiskHandle();
        });
        // held until a second of the sampler was stored meanwhile
        QElapsedTimer held;
        held.start();
        while (StoredHistoryRows() <= before && held.elapsed() < 20000)
            QThread::msleep(50);
        QVERIFY(StoredHistoryRows() > before);
        m_Host->slotUdiskHandle();
        QTRY_VERIFY(!HistoryCopyRunning());
        const QStringList files = FilesWithSizes(stick + "/hd");
        QVERIFY(!files.isEmpty());
        for (const QString& entry : files) {
            const QString path = entry.section(' ', 0, -2);
            const QStringList lines = QString::fromLatin1(Get(path)).split('\n', Qt::SkipEmptyParts);
            QVERIFY2(lines.size() > before + 1, qPrintable(QString("%1: %2 lines").arg(entry).arg(lines.size())));
            QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), lines.size());
        }
    }

    // A stick put in while the timer's pass has written its second and not
    // yet committed it: that second, as every other, reaches the stick
    // once, in the host's copy or after it (the copy waits for the pass).
    void aSecondUnderWayWhenAStickComesReachesIt()
    {
        constexpr quint16 Bit = 6 << 13;
        QString stick;
        const auto restore = StoresEverySecondToAnEmptyStick(Bit, stick);
        QVERIFY(!stick.isEmpty());
        QSemaphore written;
        QSemaphore copyMet;
        std::atomic<bool> armed{false};
        StartHost();
        // the timer's thread ends before what its pass is told of
        const auto stopped = qScopeGuard([this] { m_Host.reset(); });
        m_Host->show();
        QTRY_VERIFY_WITH_TIMEOUT(StoredHistoryRows() >= 3, 20000);
        auto* sampler = m_Host->findChild<HsDataSpl*>();
        QVERIFY(sampler);
        // The pass goes on once the copy waits for it; a copy that does
        // not wait has read its rows by the end of the bound, without the
        // pass's second.
        sampler->SetMeetingHook([&](HsDataSpl::Meeting meeting) {
            if (meeting == HsDataSpl::Meeting::CopyWaits) {
                copyMet.release();
            } else if (meeting == HsDataSpl::Meeting::PassWritten && armed.exchange(false)) {
                written.release();
                copyMet.tryAcquire(1, 30000);
            }
        });
        armed = true;
        QVERIFY(written.tryAcquire(1, 20000));
        QVERIFY(Put(Utility::s_UdiskFilePath, ""));
        const auto pulled = qScopeGuard([] { QFile::remove(Utility::s_UdiskFilePath); });
        m_Host->slotUdiskHandle();
        QTRY_VERIFY(!HistoryCopyRunning());
        const qint64 copied = StoredHistoryRows();
        QTRY_VERIFY_WITH_TIMEOUT(StoredHistoryRows() >= copied + 2, 20000);
        m_Host.reset();

        QStringList stored;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "stored");
            db.setDatabaseName(Path("db/HsData.db"));
            QSqlQuery query(db);
            QVERIFY(db.open() && query.exec("select * from HsData0"));
            const auto time = [](const QVariant& ms) {
                return QDateTime::fromMSecsSinceEpoch(ms.toLongLong()).toString("yyyy-MM-dd hh:mm:ss");
            };
            while (query.next())
                stored << QStringList{" " + time(query.value(0)), time(query.value(1)), query.value(2).toString(),
                                      query.value(3).toString()}
                              .join(", ");
        }
        QSqlDatabase::removeDatabase("stored");
        QStringList onStick;
        for (const QString& entry : FilesWithSizes(stick + "/hd"))
            for (const QString& line : QString::fromLatin1(Get(entry.section(' ', 0, -2))).split('\n', Qt::SkipEmptyParts))
                if (line.startsWith(' '))
                    onStick << line;
        stored.sort();
        onStick.sort();
        QCOMPARE(onStick, stored);
    }

    // Damage that arises in HsData.db while QNPanel runs, its table read
    // by the screen's thread and written by the timer's: the file is set
    // aside and a new one started, which the seconds after reach, the
    // stick's full copy reads, and which keeps every row it took once the
    // panel has ended (no connection left on the old file removes its log).
    void aHistoryDamagedWhileRunningGoesOnInANewFile()
    {
        constexpr quint16 Bit = 6 << 13;
        QString stick;
        const auto restore = StoresEverySecondToAnEmptyStick(Bit, stick);
        QVERIFY(!stick.isEmpty());
        const QString file = Path("db/HsData.db");
        const auto setAside = [&] { return QDir(Path("db")).entryList(QStringList{"HsData.db.damaged-*"}, QDir::Files); };
        for (const QString& name : setAside())
            QVERIFY(QFile::remove(Path("db/" + name)));
        StartHost();
        m_Host->show();
        QTRY_VERIFY_WITH_TIMEOUT(StoredHistoryRows() >= 3, 20000);
        // a full copy before, its thread's connection on the file
        QVERIFY(Put(Utility::s_UdiskFilePath, ""));
        const auto pulled = qScopeGuard([this] { QFile::remove(Utility::s_UdiskFilePath); });
        m_Host->slotUdiskHandle();
        QTRY_VERIFY(!HistoryCopyRunning());
        QVERIFY(DamagedPages::Damage(file, "HsData0", DamagedPages::Page::First));
        QTRY_COMPARE_WITH_TIMEOUT(setAside().size(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(StoredHistoryRows() >= 3, 20000);

        m_Host->slotUdiskHandle();
        QTRY_VERIFY(!HistoryCopyRunning());
        const QDateTime today = QDateTime::currentDateTime();
        const QString copy = stick + "/hd/" + today.toString("yyyyMMdd") + "/" + today.toString("dd") + "-0-1.csv";
        const qint64 copied = Get(copy).count('\n') - 1;
        QVERIFY2(copied >= 3, qPrintable(QString::number(copied)));
        const qint64 whileRunning = StoredHistoryRows();
        m_Host.reset();
        QVERIFY(StoredHistoryRows() >= whileRunning);
        QCOMPARE(setAside().size(), 1);
        QVERIFY(Get(Path("db/" + setAside().first())).contains(QByteArray(4096, 0x5a)));
    }

    // A power cut while the start copies large stores to a stick left in:
    // the panel program is killed at random points of the copy, again and
    // again. The copies on the stick stay whole: every line is a whole row,
    // and a copy under its name holds every row of its database (one cut
    // short shows by its missing last rows). A start that is not cut then
    // leaves the stick agreeing with the databases.
    void aCutDuringTheStartCopyLeavesWholeCopies()
    {
        constexpr int AlarmRows = 4000;
        constexpr int HistoryRows = 40000;
        m_Host.reset();
        const auto restore = qScopeGuard([this] { Put(ProjectFile("Parameter"), PanelFiles::Parameter(Plain())); });
        const QString stick = StoresToAnEmptyStick(6 << 13);
        QVERIFY(!stick.isEmpty());
        // the host makes the tables; the rows of days before go in at once
        StartHost();
        m_Host.reset();
        const QDateTime today = QDateTime::currentDateTime();
        const qint64 first = today.addDays(-3).toSecsSinceEpoch();
        const auto time = [](qint64 seconds) {
            return QDateTime::fromSecsSinceEpoch(seconds).toString("yyyy-MM-dd hh:mm:ss");
        };
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "stores");
            db.setDatabaseName(Path("db/HsAlarm.db"));
            QVERIFY(db.open());
            QVERIFY(db.transaction());
            QSqlQuery insert(db);
            QVERIFY(insert.prepare("insert into HsAlarm(stime,etime,alarm,ackType) values(?,?,0,0)"));
            for (int i = 0; i < AlarmRows; ++i) {
                insert.addBindValue(first + i);
                insert.addBindValue(first + i + 1);
                QVERIFY(insert.exec());
            }
            QVERIFY(db.commit());
            db.close();
            db.setDatabaseName(Path("db/HsData.db"));
            QVERIFY(db.open());
            QVERIFY(db.transaction());
            QVERIFY(insert.prepare(HsDataSchema::InsertStatement(0, 2)));
            for (int i = 0; i < HistoryRows; ++i) {
                const qint64 ms = (first + i) * 1000;
                for (const QVariant& value : {QVariant(ms), QVariant(ms), QVariant("7"), QVariant("8")})
                    insert.addBindValue(value);
                QVERIFY(insert.exec());
            }
            QVERIFY(db.commit());
        }
        QSqlDatabase::removeDatabase("stores");
        const QString lastAlarm = " " + time(first + AlarmRows - 1) + ", " + time(first + AlarmRows) + ",alarm";
        const QString lastHistory = QString(" %1, %1, 7, 8").arg(time(first + HistoryRows - 1));
        const QRegularExpression alarmRow("^ \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d, \\d{4}-\\d\\d-\\d\\d "
                                          "\\d\\d:\\d\\d:\\d\\d,alarm$");
        // the rows stored, and any the program samples meanwhile
        const QRegularExpression historyRow("^ \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d, \\d{4}-\\d\\d-\\d\\d "
                                            "\\d\\d:\\d\\d:\\d\\d, [^,]*, [^,]*$");
        QVERIFY(Put(Utility::s_UdiskFilePath, ""));
        const auto pulled = qScopeGuard([] { QFile::remove(Utility::s_UdiskFilePath); });

        // The copies under their names: each whole, holding its last row.
        const auto copiesAreWhole = [&](int& copies) {
            copies = 0;
            QDirIterator it(stick, {"*.csv"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const bool alarms = path.contains("/alarms/");
                const QByteArray bytes = Get(path);
                if (!bytes.endsWith('\n'))
                    return path + " ends in half a row";
                QStringList lines = QString::fromLatin1(bytes).split('\n');
                lines.removeLast();
                if (lines.first() != (alarms ? "start time, end time, alarm" : "stime, etime, data0, data1"))
                    return path + " has no header";
                for (int i = 1; i < lines.size(); ++i) {
                    if (!(alarms ? alarmRow : historyRow).match(lines.at(i)).hasMatch())
                        return path + " holds \"" + lines.at(i) + "\"";
                }
                if (!lines.contains(alarms ? lastAlarm : lastHistory))
                    return path + " lacks the last rows of its database";
                ++copies;
            }
            return QString();
        };
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(Environment());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QNPANEL_COMMAND_LOG", Path("commands.log"));
        const auto onStick = [&] { return FilesWithSizes(stick); };
        int cutInCopy = 0;
        for (int round = 0; round < 8; ++round) {
            const QStringList before = onStick();
            QProcess panel;
            panel.setProcessEnvironment(env);
            panel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            OwnProgram::Start(panel, QStringLiteral(QNPANEL_PROGRAM), {"QN07000"});
            QVERIFY(panel.waitForStarted(10000));
            // the cut comes once the copy began, at a random point of it
            QVERIFY(QTest::qWaitFor([&] { return onStick() != before; }, 30000));
            QTest::qWait(int(QRandomGenerator::global()->bounded(0, 120)));
            panel.kill();
            QVERIFY(panel.waitForFinished(10000));
            int copies = 0;
            const QString fault = copiesAreWhole(copies);
            QVERIFY2(fault.isEmpty(), qPrintable(QString("round %1: %2").arg(round).arg(fault)));
            // a hidden copy that the cut left is one it cut short
            const QStringList after = onStick();
            cutInCopy += int(std::any_of(after.begin(), after.end(), [&](const QString& entry) {
                return entry.contains(".part ") && !before.contains(entry);
            }));
        }
        qInfo("%d of 8 cuts came during a copy", cutInCopy);

        // the start that is not cut
        StartHost();
        m_Host->show();
        const QString alarms = stick + "/alarms/" + today.toString("yyyyMMdd") + "/" + today.toString("dd") + ".csv";
        QTRY_VERIFY_WITH_TIMEOUT(Get(alarms).count('\n') == AlarmRows + 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!HistoryCopyRunning(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!onStick().join('\n').contains(".part "), 20000);
        int copies = 0;
        const QString fault = copiesAreWhole(copies);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(copies >= 2);
    }

    // Power cuts while an alarm is active and the history is sampled every
    // second: the panel program is killed at a random moment of a second,
    // started again, killed again. What was committed stays: every history
    // row taken before a cut, and the alarm's row, which the next start
    // closes with its start time before the alarm, still true, opens a row
    // of its own. Both databases stay whole.
    void aCutKeepsTheStoredRowsAndTheNextStartClosesTheOpenAlarm()
    {
        constexpr quint16 Bit = 6 << 13;
        constexpr int Cuts = 2;
        // The panel program measures the machine's own disk: nearly full, it
        // deletes the oldest alarm row at each raise, the row a cut left
        // open among them (kept a few percent below, as others write to it
        // while the case runs).
        const int used = AlarmEvent::UsedPercent(Path("db"));
        if (used > AlarmEvent::FullDiskPercent - 3)
            QSKIP(qPrintable(QString("the disk of the databases is %1 % used: the alarm history keeps its newest "
                                     "row only")
                                 .arg(used)));
        m_Host.reset();
        const auto restore = qScopeGuard([this] {
            Put(ProjectFile("HsParam"), PanelFiles::HsParam());
            Put(ProjectFile("AlarmParam"), PanelFiles::AlarmParam());
        });
        QFile::remove(Path("db/HsAlarm.db"));
        QFile::remove(Path("db/HsData.db"));
        // one alarm, raised while the local bit 10 is clear: from the start
        QVERIFY(Put(ProjectFile("AlarmParam"), PanelFiles::Bytes([](QDataStream& s) {
                        s << true << false << qint16(-1) << qint16(1) << qint8(0) << qint16(0);
                        PanelFiles::Triple(s, 10, Bit);
                        s << QVariant(false) << QVariant(false) << QColor(Qt::red) << QStringList({"alarm", "Alarm"})
                          << false << qint8(0) << qint16(-1) << qint32(0) << quint8(0xCD);
                    })));
        QVERIFY(Put(ProjectFile("HsParam"), PanelFiles::HsParam(1)));
        // the rows of a store, read through a connection of the test's own
        const auto rows = [this](const char* file, const QString& statement) {
            QList<QVariantList> found;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "afterCut");
                db.setDatabaseName(Path(QStringLiteral("db/") + QLatin1String(file)));
                db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
                if (db.open()) {
                    QSqlQuery query(db);
                    if (query.exec(statement)) {
                        while (query.next()) {
                            QVariantList row;
                            for (int i = 0; i < query.record().count(); ++i)
                                row << query.value(i);
                            found << row;
                        }
                    }
                }
            }
            QSqlDatabase::removeDatabase("afterCut");
            return found;
        };
        const QString history = QStringLiteral("select stime, etime, data0, data1 from HsData0 order by rowid");
        const QString alarms = QStringLiteral("select stime, etime from HsAlarm order by id");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(Environment());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QNPANEL_COMMAND_LOG", Path("commands.log"));
        QList<QVariantList> historyAtCut;
        QList<QVariantList> closedBefore;
        for (int cut = 0; cut <= Cuts; ++cut) {
            QProcess panel;
            panel.setProcessEnvironment(env);
            panel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            const qint64 started = QDateTime::currentSecsSinceEpoch();
            OwnProgram::Start(panel, QStringLiteral(QNPANEL_PROGRAM), {"QN07000"});
            QVERIFY(panel.waitForStarted(10000));
            // this start's alarm row, and two more history rows
            QVERIFY(QTest::qWaitFor([&] { return rows("HsAlarm.db", alarms).size() == cut + 1; }, 30000));
            QVERIFY(QTest::qWaitFor([&] { return rows("HsData.db", history).size() >= historyAtCut.size() + 2; },
                                    30000));
            // the row the cut left open ends at this start; those of earlier
            // starts keep their ends
            const QList<QVariantList> alarmRows = rows("HsAlarm.db", alarms);
            QCOMPARE(alarmRows.mid(0, closedBefore.size()), closedBefore);
            if (cut > 0) {
                const QVariantList& cutOpen = alarmRows.at(cut - 1);
                QVERIFY2(!cutOpen.at(1).isNull(), qPrintable(QString("start %1: the row of the cut open").arg(cut)));
                QVERIFY(cutOpen.at(1).toLongLong() >= started - 1);
                QVERIFY(cutOpen.at(1).toLongLong() >= cutOpen.at(0).toLongLong());
                closedBefore << cutOpen;
            }
            QVERIFY(alarmRows.last().at(1).isNull());
            if (cut == Cuts) {
                panel.terminate();
                QVERIFY(panel.waitForFinished(10000));
                break;
            }
            QTest::qWait(int(QRandomGenerator::global()->bounded(0, 1000)));
            panel.kill();
            QVERIFY(panel.waitForFinished(10000));
            for (const char* file : {"HsAlarm.db", "HsData.db"})
                QCOMPARE(rows(file, "pragma integrity_check"), (QList<QVariantList>{{QVariant("ok")}}));
            const QList<QVariantList> kept = rows("HsData.db", history);
            QVERIFY2(kept.mid(0, historyAtCut.size()) == historyAtCut, qPrintable(QString("cut %1").arg(cut)));
            historyAtCut = kept;
            QVERIFY(rows("HsAlarm.db", alarms).last().at(1).isNull());
        }
    }

    // A stick pulled while the panel copies to it: its writes fail (its
    // folder is gone, a file of the panel's stands in its place) until the
    // system notices. The panel says so once for each copy whatever the
    // number of writes that failed, goes on storing, and the next stick
    // put in gets every row of both stores.
    void aStickPulledDuringTheCopiesLosesNoRow()
    {
        constexpr quint16 Bit = 6 << 13;
        m_Host.reset();
        const auto restore = qScopeGuard([this] { Put(ProjectFile("Parameter"), PanelFiles::Parameter(Plain())); });
        const QString stick = StoresToAnEmptyStick(Bit, "hdpulled", "alarmspulled");
        QVERIFY(!stick.isEmpty());
        QVERIFY(Put(Utility::s_UdiskFilePath, ""));
        const auto pulled = qScopeGuard([&] {
            QFile::remove(Utility::s_UdiskFilePath);
            QFile::remove(stick);
        });
        const QDateTime today = QDateTime::currentDateTime();
        const QString alarms =
            stick + "/alarmspulled/" + today.toString("yyyyMMdd") + "/" + today.toString("dd") + ".csv";
        StartHost();
        m_Host->show();
        QTRY_VERIFY(QFile::exists(alarms));
        QTRY_VERIFY(!HistoryCopyRunning());
        DataWrite<bool>(10, 0, Bit, true);
        QTRY_COMPARE(Get(alarms).count('\n'), 2);

        // rows of the history stored while the stick is out
        const auto storeHistory = [this](int rows) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "stored");
                db.setDatabaseName(Path("db/HsData.db"));
                QVERIFY(db.open());
                QSqlQuery insert(db);
                QVERIFY(insert.prepare(HsDataSchema::InsertStatement(0, 2)));
                for (int i = 0; i < rows; ++i) {
                    const qint64 ms = QDateTime::currentMSecsSinceEpoch() - 60000 + i;
                    for (const QVariant& value : {QVariant(ms), QVariant(ms), QVariant("7"), QVariant("8")})
                        insert.addBindValue(value);
                    QVERIFY(insert.exec());
                }
            }
            QSqlDatabase::removeDatabase("stored");
        };
        {
            WarningLines warnings;
            QVERIFY(QDir(stick).removeRecursively());
            QVERIFY(Put(stick, "a panel file"));
            storeHistory(3);
            // the alarm ends and rises again, the history's seconds go on
            DataWrite<bool>(10, 0, Bit, false);
            QTest::qWait(1500);
            DataWrite<bool>(10, 0, Bit, true);
            QTest::qWait(1500);
            QFile::remove(Utility::s_UdiskFilePath);
            m_Host->slotUdiskHandle();
            QTest::qWait(300);
            const QStringList lines = warnings.Lines();
            const auto count = [&lines](const QString& copy) {
                return std::count_if(lines.begin(), lines.end(), [&copy](const QString& line) {
                    return line.startsWith(copy) && line.contains("could not be opened");
                });
            };
            QCOMPARE(count("alarm export file"), 1);
            QCOMPARE(count("history data export file"), 1);
        }
        QVERIFY(m_Host->TimersRunning());
        QCOMPARE(Get(stick), QByteArray("a panel file"));

        // the next stick
        QVERIFY(QFile::remove(stick));
        QVERIFY(QDir().mkpath(stick));
        QVERIFY(Put(Utility::s_UdiskFilePath, ""));
        m_Host->slotUdiskHandle();
        QTRY_VERIFY(!HistoryCopyRunning());
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "pulled");
        db.setDatabaseName(Path("db/HsAlarm.db"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("select count(*), count(etime) from HsAlarm"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 2);
        QCOMPARE(query.value(1).toInt(), 1);
        const QByteArray copied = Get(alarms);
        QCOMPARE(copied.count('\n'), 3);
        QCOMPARE(copied.count(QByteArray(20, ' ') + ",alarm\n"), 1);
        db.close();
        db.setDatabaseName(Path("db/HsData.db"));
        QVERIFY(db.open());
        QVERIFY(query.exec("select count(*) from " + HsDataSchema::TableName(0)));
        QVERIFY(query.next());
        const int historyRows = query.value(0).toInt();
        QVERIFY(historyRows >= 3);
        db.close();
        db = QSqlDatabase();
        query = QSqlQuery();
        QSqlDatabase::removeDatabase("pulled");
        const QString history = stick + "/hdpulled/" + today.toString("yyyyMMdd") + "/" + today.toString("dd") + "-0.csv";
        QCOMPARE(Get(history).count('\n'), historyRows + 1);
    }

    // The history's full copy runs beside the screen: the stick's arrival
    // gives the screen's thread back with the copy still under way. A clear
    // of the history asked for meanwhile waits for the copy, which holds
    // every row, and is served after it.
    void theHistoryCopyLeavesTheScreenFree()
    {
        constexpr int HistoryRows = 20000;
        m_Host.reset();
        const auto restore = qScopeGuard([this] { Put(ProjectFile("Parameter"), PanelFiles::Parameter(Plain())); });
        const QString stick = StoresToAnEmptyStick(6 << 13);
        QVERIFY(!stick.isEmpty());
        // the host makes the tables
        StartHost();
        m_Host.reset();
        const QDateTime today = QDateTime::currentDateTime();
        const qint64 first = today.addDays(-1).toMSecsSinceEpoch();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "stores");
            db.setDatabaseName(Path("db/HsData.db"));
            QVERIFY(db.open());
            QVERIFY(db.transaction());
            QSqlQuery insert(db);
            QVERIFY(insert.prepare(HsDataSchema::InsertStatement(0, 2)));
            for (int i = 0; i < HistoryRows; ++i) {
                const qint64 ms = first + i * 1000;
                for (const QVariant& value : {QVariant(ms), QVariant(ms), QVariant("7"), QVariant("8")})
                    insert.addBindValue(value);
                QVERIFY(insert.exec());
            }
            QVERIFY(db.commit());
        }
        QSqlDatabase::removeDatabase("stores");
        StartHost();
        m_Host->show();
        auto* sampler = m_Host->findChild<HsDataSpl*>();
        QVERIFY(sampler);
        QVERIFY(Put(Utility::s_UdiskFilePath, ""));
        const auto pulled = qScopeGuard([] { QFile::remove(Utility::s_UdiskFilePath); });
        m_Host->slotUdiskHandle();
        QVERIFY(sampler->FullCopyRunning());
        HsDataSpl::SetEmpty(HsDataSpl::ClearAll);
        sampler->EmptySql();
        QCOMPARE(HsDataSpl::PendingClear(), HsDataSpl::ClearAll);
        QTRY_VERIFY_WITH_TIMEOUT(!sampler->FullCopyRunning(), 30000);
        const QString history = stick + "/hd/" + today.toString("yyyyMMdd") + "/" + today.toString("dd") + "-0.csv";
        const QByteArray copied = Get(history);
        QVERIFY(copied.endsWith('\n'));
        QVERIFY2(copied.count('\n') >= HistoryRows + 1, qPrintable(QString::number(copied.count('\n'))));
        const QString last = QDateTime::fromMSecsSinceEpoch(first + (HistoryRows - 1) * 1000).toString("yyyy-MM-dd hh:mm:ss");
        QVERIFY(copied.contains(QString(" %1, %1, 7, 8\n").arg(last).toLatin1()));
        // the clear, served once the copy has ended
        QTRY_COMPARE(HsDataSpl::PendingClear(), HsDataSpl::NoClear);
        QVERIFY(sampler->RowCount(0) < HistoryRows);
    }

    // Only the emulator's six arguments with a mode word and a size make an
    // emulated panel; any other command line names a panel model as before.
    void theEmulatorsCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("emulated");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("screenType");
        // the serial devices ttyO1 (COM1), ttyO0 and ttyO3 (COM2) as the panel opens them
        QTest::addColumn<QStringList>("devices");
        const QStringList own{"", "", ""};
        QTest::newRow("offline") << QStringList{"false", "", "", "", "800*480", "Chinese"} << true << QSize(800, 480)
                                 << "" << own;
        QTest::newRow("online, vertical 10 inch")
            << QStringList{"true", "/dev/ttyUSB0", "", "Link 3", "600*1024", "English"} << true << QSize(600, 1024)
            << "QN10100" << QStringList{"/dev/ttyUSB0", "", ""};
        QTest::newRow("online, both serial ports")
            << QStringList{"true", "/dev/ttyS0", "/dev/ttyUSB1", "以太网口", "800*480", "Chinese"} << true
            << QSize(800, 480) << "" << QStringList{"/dev/ttyS0", "/dev/ttyUSB1", "/dev/ttyUSB1"};
        QTest::newRow("offline ignores links")
            << QStringList{"false", "/dev/ttyS0", "/dev/ttyS1", "", "800*480", "Chinese"} << true << QSize(800, 480)
            << "" << own;
        QTest::newRow("panel model") << QStringList{"QN07000"} << false << QSize() << "" << own;
        QTest::newRow("no size") << QStringList{"false", "", "", "", "800", "Chinese"} << false << QSize() << ""
                                 << own;
        QTest::newRow("negative size") << QStringList{"false", "", "", "", "-800*480", "Chinese"} << false << QSize()
                                       << "" << own;
        QTest::newRow("other mode word") << QStringList{"yes", "/dev/ttyS0", "", "", "800*480", "Chinese"} << false
                                         << QSize() << "" << own;
    }

    void theEmulatorsCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, emulated);
        QFETCH(QSize, size);
        QFETCH(QString, screenType);
        QFETCH(QStringList, devices);
        const EmulatorArgs args = EmulatorArgs::Parse(arguments);
        QCOMPARE(args.emulated, emulated);
        QCOMPARE(args.panelSize, size);
        QCOMPARE(args.ScreenType(), screenType);
        QProcessEnvironment env;
        env.insert("HMI_DATABASE_DIR", "/elsewhere");
        const QProcessEnvironment paths = args.Environment(env, "/work/app");
        QCOMPARE(paths.value("HMI_DIR"), emulated ? QString("/work/app") : QString());
        QCOMPARE(paths.value("QNPANEL_ROOT"), emulated ? QString("/work/app/Emulator") : QString());
        QCOMPARE(paths.value("HMI_DATABASE_DIR"), QString("/elsewhere"));
        // the emulator runs none of the panel's outside programs on the computer
        QCOMPARE(paths.value("QNPANEL_COMMAND_LOG"), emulated ? QString("/work/app/Emulator/commands.log") : QString());
        // a port not given leaves the panel's own device file
        const QStringList variables{"QNPANEL_DEV_TTYO1", "QNPANEL_DEV_TTYO0", "QNPANEL_DEV_TTYO3"};
        for (int i = 0; i < variables.size(); ++i) {
            QCOMPARE(paths.value(variables.at(i)), devices.at(i));
            QCOMPARE(paths.contains(variables.at(i)), !devices.at(i).isEmpty());
        }
    }

    // A device the environment names stays the one the panel opens.
    void theEnvironmentsDeviceWins()
    {
        const EmulatorArgs args =
            EmulatorArgs::Parse({"true", "/dev/ttyS0", "/dev/ttyUSB1", "以太网口", "800*480", "Chinese"});
        QProcessEnvironment env;
        env.insert("QNPANEL_DEV_TTYO1", "/dev/pts/7");
        const QProcessEnvironment paths = args.Environment(env, "/work/app");
        QCOMPARE(paths.value("QNPANEL_DEV_TTYO1"), QString("/dev/pts/7"));
        QCOMPARE(paths.value("QNPANEL_DEV_TTYO0"), QString("/dev/ttyUSB1"));
    }
};

QTEST_MAIN(TestHostWindow)
#include "tst_hostwindow.moc"
