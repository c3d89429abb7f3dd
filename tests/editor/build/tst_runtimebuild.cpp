// The build of the runtime folder, run for real through the Build command's
// entry (QNProject::BuildPrj): its folders and files for every panel
// version, its steps in the output window and on the progress bar, the
// address check, the failures that stop it, and a failed build leaving the
// last good build in place.
#include "AddressCheck.h"
#include "BuildOutputGuard.h"
#include "CommConnect.h"
#include "DeviceRegTables.h"
#include "EditorGlobals.h"
#include "ExtendCommParam.h"
#include "FakeUiService.h"
#include "FolderFiles.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "HMIStart.h"
#include "MacroCheck.h"
#include "MacroData.h"
#include "MainWindow.h"
#include "OutputRows.h"
#include "PopupForm.h"
#include "ProjectShell.h"
#include "QNProject.h"
#include "RecipeDataSet.h"
#include "StcMacro.h"
#include "StcRegType.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility.h"

#include "ClockSync.h"
#include "HMIStatus.h"
#include "PlcAddr.h"
#include "buttons/BitButton.h"
#include "buttons/WordButton.h"
#include "lamps/BitLight.h"

#include <QAction>
#include <QtEndian>
#include <QtTest>

// Most tests here run a real build of a small project and then read what it left: files under
// g_MakeDir, rows in the output window, progress values caught by a hook, and the returned code.
// The others skip the build and put addresses to AddressCheck, one at a time with Problems or over
// the whole project with CheckAllAddr. Both kinds share m_Root, which init opens and MakeProject
// fills, and both treat connection 1 as the device whose register table a test may swap. Each test
// function takes its rows from the _data function of the same name, and the expected texts are
// compared literally.
Q_DECLARE_METATYPE(StcRegType)

namespace {

// Names expected in every ParamNewV folder. The last three follow from MakeProject, two frames and
// one pop-up numbered from 0, so a window added there needs an entry here too.
const QStringList PassFiles = {"ComData", "Parameter", "HsParam", "AlarmParam", "RecipeParam", "LogParam",
                               "frame_0", "frame_1", "dialog_0"};

} // namespace

// Qt Test runs init and cleanup around every data row, not once per function, so a test may spoil
// the project, its connections or its button without undoing it.
class TestRunTimeBuild : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    // Set by OpenSettledRoot in init and closed by CloseTestRoot in cleanup; pointers taken from
    // it, such as a connection or a frame, are good for one row.
    HMI* m_Root = nullptr;
    // The project's one control, placed on the first frame. It is null after
    // writeRolesTakeNoReadOnlyRegister has deleted it, until the next init makes another.
    BitButton* m_Button = nullptr;
    // Every value passed to the progress hook, in call order and with repeats kept. Build empties
    // it, so it holds the values of one build.
    QList<int> m_Progress;

    // Put together on each call, because g_MakeDir is a global that belongs to the application
    // folder of the current row.
    QString RunTime() const { return g_MakeDir + "/RunTime"; }

    // Two frames, the first with a bit button writing M10 of the device on
    // COM1, and a pop-up window.
    void MakeProject()
    {
        // An address on a connection that is off is refused with " 连接未启用", so without this the
        // button's address alone would fail every build.
        m_Root->commConnect->connects[1]->enabled = true;
        // The numbers and names reappear in the error rows of the failures test, as in
        // 画面-001:Main, 画面002:Second and 工程窗口003:Pop. Renaming or renumbering a window here changes
        // those expected texts.
        Frame* main = m_Root->editForm->NewFrame(1, "Main");
        m_Root->editForm->NewFrame(2, "Second");
        m_Root->editForm->NewPopupForm(new PopupForm(3, "Pop", m_Root->editForm));
        m_Button = new BitButton(QRectF(0, 0, 80, 40));
        m_Button->writeAddr.wordFlag = false;
        m_Button->writeAddr.connection = 1;
        m_Button->writeAddr.regName = "M";
        m_Button->writeAddr.addrText = "10";
        main->addItem(m_Button);
        m_Root->editForm->AddToControlList(m_Button);
    }

    // Clears the rows and progress values of an earlier run first, so that a test which builds
    // twice reads the second build alone. Returns the build's code, 0 for success.
    int Build()
    {
        Utility::ClearMessages();
        m_Progress.clear();
        return QNProject::BuildPrj();
    }

    // What the build's address check says of a value of `words` words at a
    // word address of the device on COM1.
    QStringList WordValueProblems(const QString& reg, const QString& text, int words) const
    {
        // Connection 1 must already carry the register table under test. An empty result means the
        // whole value fits, not just its first word.
        StcAddr addr;
        addr.connection = 1;
        addr.wordFlag = true;
        addr.regName = reg;
        addr.addrText = text;
        return AddressCheck::Problems(*m_Root, addr, words);
    }

    // The step texts among the output rows, in order.
    static QStringList StepTexts()
    {
        QStringList steps;
        // Steps are known by their wording: running steps end in three dots, while the closing
        // success row does not and needs its own test. Error rows and other messages fall through,
        // so a step reworded without the dots would vanish from the list.
        for (const QString& text : OutputTexts())
            if (text.endsWith("...") || text.startsWith("编译成功"))
                steps << text;
        return steps;
    }

private Q_SLOTS:
    // The order matters: the folders exist before anything opens a project, the hooks are in place
    // before a build can call them, and MakeProject needs the root that OpenSettledRoot returns.
    void init()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        m_Ui.reset(new FakeUiService);
        g_ShowMessageOn = true;
        MainWindow::GetInstance();
        // Answers that the project was saved without writing anything, so no test depends on a
        // project file.
        ProjectShell::savePrj = [] { return true; };
        ProjectShell::setProgress = [this](int value) { m_Progress << value; };
        m_Root = OpenSettledRoot();
        MakeProject();
    }

    void cleanup()
    {
        CloseTestRoot(m_Root);
        ProjectShell::savePrj = nullptr;
        ProjectShell::setProgress = nullptr;
        m_Ui.reset();
        m_App.reset();
    }

    void buildsEveryVersion_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("logos");
        // The model changes the expected content of the Logo folder and nothing else: the step
        // rows, the progress values and the other files are the same for both rows, including the
        // row for converting the boot pictures.
        QTest::newRow("QN07000") << "QN07000" << QStringList {"kernel_logo.out", "uboot_logo.bmp"};
        QTest::newRow("QN10200: no boot logo") << "QN10200" << QStringList();
    }
    void buildsEveryVersion()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, logos);
        m_Root->hmiParam->model = model;
        QCOMPARE(Build(), 0);

        // Eight versions by nine names, 72 files. isFile refuses a folder of the same name as well
        // as a missing file; the content is left to the tests of the single files.
        for (int version = 102; version <= 109; ++version)
            for (const QString& name : PassFiles)
                QVERIFY2(QFileInfo(QString("%1/ParamNewV%2/%3").arg(RunTime()).arg(version).arg(name)).isFile(),
                         qPrintable(QString("V%1 %2").arg(version).arg(name)));
        // entryList sorts by name and the comparison is exact, so an additional file in the folder
        // fails the test too. A folder that does not exist also gives an empty list, which suits
        // the model without logos.
        QCOMPARE(QDir(RunTime() + "/Logo").entryList(QDir::Files), logos);
        QCOMPARE(FileBytes(RunTime() + "/version"), QByteArray("V110"));
        // the panel's macro library is an ARM shared object
        const QByteArray library = FileBytes(RunTime() + "/libMacro.so");
        // The literal is in two pieces because E is a hexadecimal digit: written as one, the
        // escape would take it in and no longer mean the byte 0x7f.
        QVERIFY(library.startsWith("\x7f" "ELF"));
        // Byte 18 of an ELF header holds the machine as a 16-bit number, 40 for ARM; byte 16 holds
        // the file type, 3 for a shared object. They are read as little-endian whatever the
        // computer running the test.
        QCOMPARE(qFromLittleEndian<quint16>(library.constData() + 18), quint16(40));
        QCOMPARE(qFromLittleEndian<quint16>(library.constData() + 16), quint16(3));
        // beside it the one built for this computer, for a runtime on the PC
        const QByteArray pcLibrary = FileBytes(RunTime() + "/libMacroPC.so");
        QVERIFY(pcLibrary.startsWith("\x7f" "ELF"));
        // 62 is the ELF machine number of x86-64, so this check expects the build to run on such a
        // computer.
        QCOMPARE(qFromLittleEndian<quint16>(pcLibrary.constData() + 18), quint16(62));
        QVERIFY(QFileInfo(g_MakeDir + "/Q07000PLZ112").isFile());
        QVERIFY(!QFileInfo::exists(BuildOutputGuard::AsidePath(g_MakeDir)));

        // The nine rows of one version pass, repeated for 102 to 109 without the version in the
        // text. With nine rows before and two after them the whole list has 83 entries.
        QStringList passes;
        for (int version = 102; version <= 109; ++version)
            passes << "生成通信数据..." << "生成触摸屏配置数据..." << "生成历史数据..." << "生成报警数据..."
                   << "生成配方数据..." << "生成日志变量数据..." << "生成画面数据..." << "生成窗口数据..."
                   << "生成系统窗口数据...";
        // History, alarm, recipe and log data appear here once more than there are versions: they
        // are also generated one time ahead of the version passes. Dropping these four as
        // duplicates would break the comparison.
        const QStringList before = {"检查地址合法性...", "检查全局宏语法...", "转换开机图片...", "转换图片...",
                                    "生成字库...",       "生成历史数据...",   "生成报警数据...", "生成配方数据...",
                                    "生成日志变量数据..."};
        const QStringList after = {"生成宏指令...", "编译成功！"};
        QCOMPARE(StepTexts(), before + passes + after);
        // The nine values from 60 to 84 rise by 3. The doubled 15 and 95 are separate calls and
        // must stay, because the hook records a value even when the bar does not move.
        QCOMPARE(m_Progress, (QList<int> {0, 1, 5, 10, 15, 15, 40, 50, 60, 63, 66, 69, 72, 75, 78, 81, 84, 95, 95,
                                           100}));
    }

    // The project's own boot pictures: the build takes the converted files
    // as they are, and a stage that did not convert fails the build with its
    // code and is converted again next time.
    void ownBootPictures_data()
    {
        QTest::addColumn<bool>("stage1Ready");
        QTest::addColumn<bool>("stage2Ready");
        QTest::addColumn<QStringList>("made");   // files the conversion left in its folder
        QTest::addColumn<int>("code");
        // The kernel picture belongs to stage 2 and the uboot picture to stage 1, as the two rows
        // with a missing file show: with uboot_logo.bmp absent the code is 36, with
        // kernel_logo.out absent it is 37.
        const QStringList both {"kernel_logo.out", "uboot_logo.bmp"};
        QTest::newRow("both converted") << true << true << both << 0;
        QTest::newRow("stage 1 not converted") << false << true << both << 36;
        QTest::newRow("stage 2 not converted") << true << false << both << 37;
        QTest::newRow("stage-1 file gone") << true << true << QStringList {"kernel_logo.out"} << 36;
        QTest::newRow("stage-2 file gone") << true << true << QStringList {"uboot_logo.bmp"} << 37;
    }
    void ownBootPictures()
    {
        QFETCH(bool, stage1Ready);
        QFETCH(bool, stage2Ready);
        QFETCH(QStringList, made);
        QFETCH(int, code);
        HMIStart& start = m_Root->hmiConfig->hmiStart;
        start.externalPictures = true;
        start.stage1On = start.stage2On = true;
        start.stage1Ready = stage1Ready;
        start.stage2Ready = stage2Ready;
        start.stage1Hash = "hash 1";
        start.stage2Hash = "hash 2";
        QDir().mkpath(HMIStart::LogoDir());
        // The text is no real picture; it marks the files, so that the comparison with the Logo
        // folder proves these very bytes were taken and not a built-in logo.
        for (const QString& name : made)
            WriteFileBytes(HMIStart::LogoDir() + "/" + name, "converted " + name.toLatin1());

        QCOMPARE(Build(), code);

        // A hash is emptied when its stage is not ready, which is what brings about the new
        // conversion. In the two rows with a file gone both stages are ready, so the build fails
        // with 36 or 37 and the hashes stay.
        QCOMPARE(start.stage1Hash.isEmpty(), !stage1Ready);
        QCOMPARE(start.stage2Hash.isEmpty(), stage1Ready && !stage2Ready);
        if (code == 0) {
            QCOMPARE(FolderFiles(RunTime() + "/Logo"), FolderFiles(HMIStart::LogoDir()));
            QCOMPARE(start.stage1Hash, QString("hash 1"));
        }
    }

    // The Build command builds the open project and is available again
    // afterwards; without an open project it builds nothing.
    void buildCommand_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("a project open") << true;
        QTest::newRow("no project") << false;
    }
    void buildCommand()
    {
        QFETCH(bool, opened);
        g_PrjOpened = opened;
        auto* build = MainWindow::GetInstance()->findChild<QAction*>("actBuild");
        QVERIFY(build);
        // Gives the action a known state, so that the last check speaks of what the command left
        // behind and not of how the window started.
        build->setEnabled(true);
        // The files are looked for straight after this call, so the command has to finish the
        // build before trigger returns; a build moved to the background would need a wait here.
        build->trigger();
        // Put back before the checks, because a failing QCOMPARE leaves the function at once and
        // the global would stay true for the following tests.
        g_PrjOpened = false;
        QCOMPARE(QFileInfo(g_MakeDir + "/Q07000PLZ112").isFile(), opened);
        QCOMPARE(QFileInfo(RunTime() + "/version").isFile(), opened);
        QVERIFY(build->isEnabled());
    }

    // One address against its connection's register table (the device's
    // own, or the registers a row gives connection 1).
    void addressProblems_data()
    {
        QTest::addColumn<quint8>("connection");
        QTest::addColumn<bool>("word");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<StcRegType>>("registers");
        QTest::addColumn<QStringList>("problems");
        // An empty list means that connection 1 keeps its own table, so a row cannot describe a
        // device without registers this way.
        const QList<StcRegType> device;
        // An entry gives the register's kind, its name, the number base of its address text, and
        // its lowest and highest number. Here the text is octal and the range is 8 to 511: "17"
        // reads as 15 and passes, "7" is too low, and "18" cannot be read at all.
        const QList<StcRegType> octal{{2, "W", 8, 8, 0777}};
        // The maximum is one below the largest 32-bit number, so the value just above it can still
        // be represented and has to be refused by the range, not by an overflow.
        const QList<StcRegType> limits{{2, "W", 10, 10, 4294967294u}};
        // One name in two number bases. "FF" is no decimal number but is 255 in hexadecimal, so
        // one entry complains; "100" is above 99 in the first and is 256, above 255, in the
        // second, so both do.
        const QList<StcRegType> twice{{2, "W", 10, 0, 99}, {2, "W", 16, 0, 0xFF}};
        const QList<StcRegType> bits{{5, "W_Bit", 10, 0, 100}, {3, "B_Bit", 10, 0, 100}};
        QTest::newRow("a panel word") << quint8(0) << true << "HW" << "65535" << device << QStringList();
        QTest::newRow("a panel bit counts by its word") << quint8(0) << false << "HW_Bit" << "65535.15" << device
                                                        << QStringList();
        // The texts start with a space because in the output window they follow the name of the
        // place, as in "写入地址 地址范围超限".
        QTest::newRow("no address text") << quint8(0) << true << "HW" << "" << device << QStringList {" 格式有误"};
        QTest::newRow("no register name") << quint8(1) << true << "" << "1" << device << QStringList {" 格式有误"};
        QTest::newRow("not a number") << quint8(0) << true << "HW" << "1x" << device << QStringList {" 格式有误"};
        QTest::newRow("connection off") << quint8(2) << true << "D" << "1" << device << QStringList {" 连接未启用"};
        QTest::newRow("octal inputs") << quint8(1) << false << "X" << "377" << device << QStringList();
        QTest::newRow("8 is no octal digit") << quint8(1) << false << "X" << "8" << device << QStringList {" 格式有误"};
        QTest::newRow("octal 17 is 15") << quint8(1) << true << "W" << "17" << octal << QStringList();
        QTest::newRow("octal 7 is below 8") << quint8(1) << true << "W" << "7" << octal << QStringList {" 地址范围超限"};
        QTest::newRow("18 is no octal number") << quint8(1) << true << "W" << "18" << octal << QStringList {" 格式有误"};
        QTest::newRow("above the range") << quint8(1) << true << "D" << "8000" << device << QStringList {" 地址范围超限"};
        QTest::newRow("below the range") << quint8(1) << true << "SD" << "7999" << device << QStringList {" 地址范围超限"};
        QTest::newRow("the minimum passes") << quint8(1) << true << "W" << "10" << limits << QStringList();
        QTest::newRow("the maximum passes") << quint8(1) << true << "W" << "4294967294" << limits << QStringList();
        QTest::newRow("one above the maximum") << quint8(1) << true << "W" << "4294967295" << limits
                                               << QStringList {" 地址范围超限"};
        QTest::newRow("-1 is no unsigned number") << quint8(1) << true << "W" << "-1" << limits
                                                  << QStringList {" 格式有误"};
        // single precision, truncated into 64 bits, the low 32 of them:
        // 4294967295, one above the maximum
        QTest::newRow("-1.0 wraps to the top") << quint8(1) << true << "W" << "-1.0" << limits
                                               << QStringList {" 地址范围超限"};
        QTest::newRow("a point on a device counts by its whole number") << quint8(1) << true << "W" << "10.15"
                                                                         << limits << QStringList();
        QTest::newRow("each register of the name is tested") << quint8(1) << true << "W" << "FF" << twice
                                                             << QStringList {" 格式有误"};
        QTest::newRow("two lines when both refuse") << quint8(1) << true << "W" << "100" << twice
                                                    << QStringList {" 地址范围超限", " 地址范围超限"};
        // 100 is the highest number in both entries, so these rows test the bit alone: the first
        // kind takes bits 0 to 15, the second 0 to 7. The bit after the point is a decimal number,
        // not a fraction, so .15 is bit fifteen.
        QTest::newRow("bit 15 of a word") << quint8(1) << false << "W_Bit" << "100.15" << bits << QStringList();
        QTest::newRow("a word has no bit 16") << quint8(1) << false << "W_Bit" << "100.16" << bits
                                              << QStringList {" 地址范围超限"};
        QTest::newRow("a byte has no bit 8") << quint8(1) << false << "B_Bit" << "100.8" << bits
                                             << QStringList {" 地址范围超限"};
        QTest::newRow("a register the device does not have") << quint8(1) << true << "VW" << "1" << device
                                                             << QStringList {" 设备无此寄存器"};
    }
    void addressProblems()
    {
        QFETCH(quint8, connection);
        QFETCH(bool, word);
        QFETCH(QString, reg);
        QFETCH(QString, text);
        QFETCH(QList<StcRegType>, registers);
        QFETCH(QStringList, problems);
        if (!registers.isEmpty())
            m_Root->commConnect->connects[1]->regTypes = registers;
        StcAddr addr;
        addr.connection = connection;
        addr.wordFlag = word;
        addr.regName = reg;
        addr.addrText = text;
        QCOMPARE(AddressCheck::Problems(*m_Root, addr), problems);
    }

    // A station's communication control bit, which no device's register
    // table names, passes on a multi-station connection as "0" only.
    void aStationsControlBit_data()
    {
        QTest::addColumn<bool>("multiStation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("multi-station") << true << "0" << QStringList();
        QTest::newRow("a station has one control bit") << true << "1" << QStringList {" 格式有误"};
        // The same text that passes above fails here for another reason: without several stations
        // the name is looked up in the register table like any other and not found.
        QTest::newRow("one station only") << false << "0" << QStringList {" 设备无此寄存器"};
    }
    void aStationsControlBit()
    {
        QFETCH(bool, multiStation);
        QFETCH(QString, text);
        QFETCH(QStringList, problems);
        HConnect& com1 = *m_Root->commConnect->connects[1];
        com1.enabled = true;
        com1.extendParam->multiStation = multiStation;
        StcAddr addr;
        addr.connection = 1;
        addr.wordFlag = false;
        addr.station = 2;
        addr.regName = "Ctrl";
        addr.addrText = text;
        QCOMPARE(AddressCheck::Problems(*m_Root, addr), problems);
    }

    // A value of several words against the registers it takes: a word
    // register holds one of them, a double-word register two, so that a
    // 32-bit value fits at the last double-word address the table offers.
    // The S7-200 numbers the bytes of its word and double-word areas (its
    // timers and counters it counts in elements), and the panel keeps a
    // value in twice its words of bytes from its address on: the value's
    // last byte must not pass the area's.
    void multiWordProblems_data()
    {
        QTest::addColumn<bool>("s7");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("fits");
        QTest::newRow("a double word at the last VD") << false << "VD" << "10236" << 2 << true;
        QTest::newRow("a double word past the last VD") << false << "VD" << "10237" << 2 << false;
        QTest::newRow("a word at the last VD") << false << "VD" << "10236" << 1 << true;
        // Four words are two double words, elements 254 and 255, the last one in the table. Five
        // words are rounded up to three and would need element 256.
        QTest::newRow("two double words from the one before the last CD") << false << "CD" << "254" << 4 << true;
        QTest::newRow("three double words from there") << false << "CD" << "254" << 5 << false;
        QTest::newRow("a double word at the last D") << false << "D" << "7999" << 2 << false;
        QTest::newRow("a double word at the one before the last D") << false << "D" << "7998" << 2 << true;
        QTest::newRow("S7: a double word at the last VD") << true << "VD" << "10236" << 2 << true;
        QTest::newRow("S7: a double word past it") << true << "VD" << "10237" << 2 << false;
        QTest::newRow("S7: a word at the last VD") << true << "VD" << "10236" << 1 << true;
        // Four words take eight bytes, 10232 to 10239, and 10239 is the last byte of the double
        // word at 10236. From 10234 the same value would end at 10241, and six words from 10232 at
        // 10243.
        QTest::newRow("S7: two double words up to the last byte") << true << "VD" << "10232" << 4 << true;
        QTest::newRow("S7: two double words two bytes past it") << true << "VD" << "10234" << 4 << false;
        QTest::newRow("S7: three double words four bytes past it") << true << "VD" << "10232" << 6 << false;
        // The last word, 10238, also ends at byte 10239. Two words from 10236 end exactly there,
        // from 10237 at 10240 and from 10238 at 10241.
        QTest::newRow("S7: a double word up to the last byte of VW") << true << "VW" << "10236" << 2 << true;
        QTest::newRow("S7: a double word at the last VW") << true << "VW" << "10238" << 2 << false;
        QTest::newRow("S7: a double word a byte past the VWs") << true << "VW" << "10237" << 2 << false;
        // Counted in elements, two words at 254 are 254 and 255. Counted as bytes they would run
        // to 257 and be refused, which is why these registers are kept apart.
        QTest::newRow("S7: two timer values at the one before the last") << true << "TW" << "254" << 2 << true;
        QTest::newRow("S7: two timer values at the last") << true << "TW" << "255" << 2 << false;
    }
    void multiWordProblems()
    {
        QFETCH(bool, s7);
        QFETCH(QString, reg);
        QFETCH(QString, text);
        QFETCH(int, words);
        QFETCH(bool, fits);
        HConnect* connection = m_Root->commConnect->connects[1];
        if (s7) {
            connection->firm = QStringLiteral("Siemens");
            connection->model = QStringLiteral("Simatic S7-200(PPI)");
        }
        // The same table serves both kinds of row, so a difference between them comes from the
        // firm and model alone. It replaces the connection's whole table, including the M register
        // of the project's button.
        connection->regTypes = {{4, "VD", 10, 0, 10236}, {4, "CD", 10, 200, 255}, {2, "D", 10, 0, 7999},
                                {2, "VW", 10, 0, 10238}, {2, "TW", 10, 0, 255}};
        QCOMPARE(WordValueProblems(reg, text, words), fits ? QStringList() : QStringList{" 地址范围超限"});
    }

    // Devices whose words are byte numbers halved: each further word of a
    // value lies two numbers on, from the even number of its first word, so
    // that a value near the end of the table reaches past it sooner than
    // its count of words says. The devices' own tables; the LK, which
    // numbers its words, and the Haiwell's words keep the count of words.
    void halvedByteNumberProblems_data()
    {
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("fits");
        const QString a5 = QStringLiteral("A5 Series");
        // For this register the last number is 1998. A second word at 1998 would be number 2000
        // and is refused; 1997 is first taken down to 1996, so its two words are 1996 and 1998 and
        // fit.
        QTest::newRow("A5: a word at the last VW") << "ZHENGHANG" << a5 << "VW" << "1998" << 1 << true;
        QTest::newRow("A5: a double word at the last VW") << "ZHENGHANG" << a5 << "VW" << "1998" << 2 << false;
        QTest::newRow("A5: a double word from the odd VW before") << "ZHENGHANG" << a5 << "VW" << "1997" << 2 << true;
        QTest::newRow("A5: three words ending at the last VW") << "ZHENGHANG" << a5 << "VW" << "1994" << 3 << true;
        QTest::newRow("A5: three words from the VW after") << "ZHENGHANG" << a5 << "VW" << "1996" << 3 << false;
        QTest::newRow("A5: two analog inputs at the last but one") << "ZHENGHANG" << a5 << "AI" << "12" << 2 << true;
        QTest::newRow("A5: three analog inputs from there") << "ZHENGHANG" << a5 << "AI" << "12" << 3 << false;
        // Four words from 8184 are 8184, 8186, 8188 and 8190; from 8186 the last would be 8192.
        QTest::newRow("LM: four words ending at the last MW") << "HollySys" << "LM Series" << "MW" << "8184" << 4 << true;
        QTest::newRow("LM: four words from the MW after") << "HollySys" << "LM Series" << "MW" << "8186" << 4 << false;
        QTest::newRow("LE: two input words from the odd IW before the last") << "HollySys" << "LE Series" << "IW" << "1021" << 2 << true;
        QTest::newRow("LE: three input words from there") << "HollySys" << "LE Series" << "IW" << "1021" << 3 << false;
        // Here the numbers go up by one: four words from 60532 end at 60535, from 60533 at 60536.
        QTest::newRow("LK: four words ending at the last MW") << "HollySys" << "LK Series" << "MW" << "60532" << 4 << true;
        QTest::newRow("LK: four words from the MW after") << "HollySys" << "LK Series" << "MW" << "60533" << 4 << false;
        // Ten words end at 14847. In steps of two they would reach 14856, so this row would fail
        // if the device were counted as one with halved byte numbers.
        QTest::newRow("Haiwell: ten words ending at the last V") << "Haiwell" << "H Series" << "V" << "14838" << 10 << true;
    }
    void halvedByteNumberProblems()
    {
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(QString, reg);
        QFETCH(QString, text);
        QFETCH(int, words);
        QFETCH(bool, fits);
        HConnect& com1 = *m_Root->commConnect->connects[1];
        com1.firm = firm;
        com1.model = model;
        // AppendDeviceTable adds to the list. Entries left from the former device would also be
        // tested when they share a name, and could add problems of their own.
        com1.regTypes.clear();
        QVERIFY(DeviceRegTables::AppendDeviceTable(firm + QLatin1Char('_') + model, com1.regTypes));
        QCOMPARE(WordValueProblems(reg, text, words), fits ? QStringList() : QStringList{" 地址范围超限"});
    }

    // An address the panel writes must not lie in a register the Modbus
    // master only reads (Haiwell: the inputs X and AI are input tables,
    // the coils Y and the words V are written): the panel refuses every
    // such write, so the object or setting would do nothing. Addresses the
    // panel only reads may lie there, and another driver's area codes with
    // bit 7 (OMRON's D is 0x82) are written as any other.
    void writeRolesTakeNoReadOnlyRegister_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("device");
        QTest::addColumn<StcAddr>("addr");
        QTest::addColumn<bool>("refused");
        const QString haiwell = QStringLiteral("Haiwell_H Series");
        const StcAddr inputBit = PlcAddr(false, "X", "3");
        const StcAddr coil = PlcAddr(false, "Y", "3");
        const StcAddr inputWord = PlcAddr(true, "AI", "3");
        const StcAddr word = PlcAddr(true, "V", "3");
        QTest::newRow("bit button writes an input") << "bit button" << haiwell << inputBit << true;
        QTest::newRow("bit button writes a coil") << "bit button" << haiwell << coil << false;
        QTest::newRow("bit button watches an input") << "bit button monitor" << haiwell << inputBit << false;
        QTest::newRow("bit lamp shows an input") << "bit lamp" << haiwell << inputBit << false;
        QTest::newRow("word button writes an input register") << "word button" << haiwell << inputWord << true;
        QTest::newRow("word button writes a word") << "word button" << haiwell << word << false;
        QTest::newRow("clock written to input registers") << "clock write" << haiwell << inputWord << true;
        QTest::newRow("clock read from input registers") << "clock read" << haiwell << inputWord << false;
        QTest::newRow("current frame written to an input register") << "status" << haiwell << inputWord << true;
        QTest::newRow("a trigger input that the panel resets") << "trigger reset" << haiwell << inputBit << true;
        QTest::newRow("a trigger input only read") << "trigger" << haiwell << inputBit << false;
        QTest::newRow("OMRON: a word button writes D") << "word button" << "OMRON_SYSMAC CS/CJ Series"
                                                        << PlcAddr(true, "D", "3") << false;
    }
    void writeRolesTakeNoReadOnlyRegister()
    {
        QFETCH(QString, role);
        QFETCH(QString, device);
        QFETCH(StcAddr, addr);
        QFETCH(bool, refused);
        HConnect& com1 = *m_Root->commConnect->connects[1];
        // Cut at the first underscore, so a firm's name must not contain one; the model may.
        const int split = device.indexOf('_');
        com1.firm = device.left(split);
        com1.model = device.mid(split + 1);
        com1.regTypes.clear();
        QVERIFY(DeviceRegTables::AppendDeviceTable(device, com1.regTypes));
        // the row's address alone
        Frame* main = m_Root->editForm->frameList.first();
        // The button's M10 was meant for the former table and could bring a row of its own, while
        // the test counts the rows. Deleting a graphics item also takes it off its scene.
        delete m_Button;
        m_Button = nullptr;
        ClockSync& sync = *m_Root->clockSync;
        if (role == "bit button" || role == "bit button monitor") {
            auto* button = new BitButton(QRectF(0, 0, 80, 40));
            // For the monitor role the write address is a coil, which may be written, so that a
            // refusal could come from the monitored address alone. For the write role both
            // addresses are the row's, with the button set to monitor what it writes.
            button->writeAddr = role == "bit button" ? addr : PlcAddr(false, "Y", "3");
            button->monitorSameAsWrite = role == "bit button";
            button->monitorAddr = role == "bit button" ? button->writeAddr : addr;
            main->addItem(button);
        } else if (role == "bit lamp") {
            auto* lamp = new BitLight(QRectF(0, 0, 40, 40));
            lamp->readAddr = addr;
            main->addItem(lamp);
        } else if (role == "word button") {
            auto* button = new WordButton(QRectF(0, 0, 80, 40));
            button->writeAddr = addr;
            main->addItem(button);
        } else if (role == "clock write" || role == "clock read") {
            // Exactly one direction is switched on, and the row's address goes to that direction:
            // the same input register is refused when the clock is written there and accepted when
            // it is read from there.
            sync.writeTime = role == "clock write";
            sync.readTime = !sync.writeTime;
            (sync.writeTime ? sync.writeAddr : sync.readAddr) = addr;
        } else if (role == "status") {
            m_Root->hmiStatus->enCurFrameID = true;
            m_Root->hmiStatus->addrCurFrameID = addr;
        } else {
            // Takes both trigger roles, and any role name not matched above. The clock is read
            // from a word that passes, which leaves the trigger bit as the one address in
            // question; autoReset makes the panel write that bit back, and this turns a permitted
            // input into a refused one.
            sync.readTime = true;
            sync.readAddr = PlcAddr(true, "V", "100");
            sync.readMode.triggerMode = true;
            sync.readMode.autoReset = role == "trigger reset";
            sync.readMode.triggerAddr = addr;
        }

        Utility::ClearMessages();
        // True means that nothing was refused. The single row expected otherwise also shows that
        // one address is reported once, even for the button that both writes and monitors it.
        QCOMPARE(AddressCheck::CheckAllAddr(*m_Root), !refused);
        const QStringList rows = OutputTexts();
        QCOMPARE(rows.size(), refused ? 1 : 0);
        if (refused)
            QVERIFY2(rows.first().startsWith("错误: ") && rows.first().endsWith(" 只读寄存器不能写入"),
                     qPrintable(rows.first()));
    }

    // A macro's trigger address counts only for a bit-trigger macro: the
    // other kinds have none, and one left empty there stops the build.
    void macroTriggerAddresses_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::newRow("init") << int(StcMacro::Init) << 0;
        QTest::newRow("timer") << int(StcMacro::Timer) << 0;
        QTest::newRow("bit trigger") << int(StcMacro::BitTrigger) << 30;
    }

    void macroTriggerAddresses()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        StcMacro macro;
        macro.kind = qint8(kind);
        macro.number = kind == StcMacro::Init ? 0 : 2;
        macro.name = "M";
        // The template passes the macro checks and compiles, as the rows with code 0 show, so the
        // trigger address, left unset in all three rows, is what decides the result.
        macro.source = StcMacro::TemplateSource();
        QList<StcMacro>* list = m_Root->macroData->ListOf(kind);
        QVERIFY(list);
        *list = {macro};
        QCOMPARE(Build(), code);
    }

    // What stops the build: its code, the rows it leaves and, whatever
    // fails, the last good build stays where it was.
    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("rows");  // the error rows
        QTest::newRow("address out of range")
            << "address" << 30
            << QStringList {"错误: 画面-001:Main-位按钮0000-写入地址 地址范围超限", "地址检查失败!"};
        QTest::newRow("global macros") << "global macros" << 22 << QStringList {"bad macro", "全局宏指令语法错误!"};
        // The window's name and the check's text are joined without a separator, hence "Secondbad
        // macro". A second row then names the step that failed.
        QTest::newRow("frame macros") << "frame macros" << 20
                                      << QStringList {"画面002:Secondbad macro", "画面宏指令语法错误!"};
        QTest::newRow("window macros") << "window macros" << 21
                                       << QStringList {"工程窗口003:Popbad macro", "窗口宏指令语法错误!"};
        QTest::newRow("recipe value")
            << "recipe" << 29
            << QStringList {"配方 R: 成分 p, 配比 1: 数据 \"x\" 不是有效的16位正整数", "生成配方数据文件失败!"};
    }
    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(int, code);
        QFETCH(QStringList, rows);
        // A complete build has to be there first: the snapshot after it is what the failed build
        // must leave untouched.
        QCOMPARE(Build(), 0);
        const QMap<QString, QByteArray> good = FolderFiles(g_MakeDir);

        if (fault == "address") {
            m_Button->writeAddr.addrText = "99999";
        } else if (fault == "global macros") {
            // The check's result is planted directly instead of writing a faulty macro, so the
            // text in the rows is known exactly. The two branches below do the same for the second
            // frame and the pop-up.
            m_Root->macroCheck->checkResult = "bad macro";
        } else if (fault == "frame macros") {
            m_Root->editForm->frameList.at(1)->GetMacroCheck()->checkResult = "bad macro";
        } else if (fault == "window macros") {
            m_Root->editForm->popupList.at(0)->GetMacroCheck()->checkResult = "bad macro";
        } else {
            StcRecipe recipe;
            recipe.name = "R";
            // A new recipe already has at least one component, and its type is the unsigned 16-bit
            // number that the expected row names. The list is then cut to this one component, so
            // no other value can add a row.
            recipe.parts.first().names[0] = "p";
            recipe.parts.first().values = QStringList {"x"};
            recipe.parts = {recipe.parts.first()};
            m_Root->recipeDataSet->recipes = {recipe};
        }
        QCOMPARE(Build(), code);
        QStringList errors;
        // Keeps the error rows, without empty ones and without the closing summary, which is
        // recognised by its count of warnings.
        for (const OutputRow& row : OutputRows())
            if (row.icon == LevelIcon(2) && !row.text.isEmpty() && !row.text.contains("个警告"))
                errors << row.text;
        QCOMPARE(errors, rows);
        // Compares names and bytes, so a file added, lost or rewritten by the failed build shows
        // up. The check after it makes sure that the earlier output was put back and not left at
        // the aside path as well.
        QCOMPARE(FolderFiles(g_MakeDir), good);
        QVERIFY(!QFileInfo::exists(BuildOutputGuard::AsidePath(g_MakeDir)));
    }
};

QTEST_MAIN(TestRunTimeBuild)
#include "tst_runtimebuild.moc"
