// The project folder: save and load of the parameter files, pictures, screen
// files and boot logos, the screen-file naming and ordering with its version
// gate, the failures, and the panel-model and orientation change.
#include "../../panel/support/FullStick.h"
#include "EditorGlobals.h"
#include "buttons/BitButton.h"
#include "dynamics/AnimationShow.h"
#include "FakeUiService.h"
#include "FolderFiles.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "HMIStart.h"
#include "MainWindow.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "PopupForm.h"
#include "QNProject.h"
#include "StartUp.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"
#include "Utility.h"

#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QtTest>

namespace {

// initTestCase registers this type with one picture path, the object's text, so a test gives an
// object a picture by setting text.
constexpr int ImageType = 65571;   // a type whose pictures the save copies

// Creates the parent folders first, because QFile::open does not make them. An existing file is
// replaced. A failed QVERIFY returns from this helper alone: the test is marked as failed, but the
// caller runs on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Sorted by name, without subfolders. A folder that does not exist gives an empty list too, so an
// isEmpty check passes for a missing folder as well as for an empty one.
QStringList FileNames(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

// A frame file of a project older than V105 (as the table below orders the
// versions): size, background, picture path and the five empty macro lists.
QByteArray OldFrameFile()
{
    // QDataStream writes no field tags, so the types matter as much as the order: 800.0 goes out
    // as a double and quint8(0) as one byte. An int in the place of a double would shift whatever
    // follows it.
    return StreamBytes([](QDataStream& s) {
        s << 800.0 << 480.0 << true << QColor(Qt::white) << QString();
        for (int i = 0; i < 5; ++i)
            s << quint8(0);
    });
}

// The same for a pop-up window.
QByteArray OldPopupFile()
{
    // The text in this head is not what the loaded window is called. screenFileNaming expects a
    // name taken from the file name, such as window1 for 2005-window1.pfm.
    return StreamBytes([](QDataStream& s) {
        s << qint16(10) << qint16(20) << qint16(300) << qint16(200) << qint8(1) << qint8(2) << qint8(3) << qint8(1)
          << qint8(1) << qint8(1) << QStringLiteral("窗口");
        for (int i = 0; i < 5; ++i)
            s << quint8(0);
    });
}

// "OLD" is older than V103T04, "NEW" is not; both are older than V105 and
// V107, so the screen files take their oldest form. Every other gate reads
// the newest form.
const VersionOrdinals kNamingOrdinals = {{"OLD", 1}, {"V103T04", 2}, {"NEW", 2}, {"V105", 3}, {"V107", 3}};

// The top-left corner of an object's bounding rectangle in the scene.
QPointF TopLeft(const QGraphicsItem* item)
{
    // Goes through the scene because pos() gives the item's origin relative to its parent: for an
    // AddObject item that is the centre, and inside a group it is not a scene position.
    return item->mapToScene(item->boundingRect().topLeft());
}

// The tolerance is absolute and applies to each axis. Scaled positions come from factors such as
// 1.28 that have no exact binary form, so an exact comparison could fail on rounding.
bool Near(const QPointF& a, const QPointF& b)
{
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
}

// A record object whose bounding rectangle starts at `topLeft`.
RecordRect* AddObject(QGraphicsScene* scene, const QPointF& topLeft, const QSizeF& size)
{
    // The rectangle is centred on the local origin, so the position set below is the centre: a
    // top-left of (100, 100) with a size of 50 x 40 gives pos (125, 120). The scene takes
    // ownership of the object.
    auto* object = new RecordRect(ImageType, QRectF(-size.width() / 2, -size.height() / 2, size.width(),
                                                   size.height()));
    scene->addItem(object);
    object->setPos(topLeft + QPointF(size.width() / 2, size.height() / 2));
    return object;
}

} // namespace

// init gives each test and each data row a new root named Plant and emptied work folders. Tests of
// loading save first or write files by hand, then call NewRoot with the same name, so that what
// they check can only have come from disk.
class TestProjectFiles : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    // Stands in for the user interface: message boxes are collected in messages, and a test can
    // answer a dialog through onExec.
    QScopedPointer<FakeUiService> m_Ui;
    // Owned through a raw pointer: NewRoot deletes the old root and cleanup closes the last one.
    // It starts as null, so the first NewRoot has nothing to delete.
    HMI* m_Root = nullptr;

    // Form and Dir go through m_Root on each call and so follow the current root. A pointer or
    // reference taken from the form or the config before NewRoot dangles afterwards.
    FrameEditForm* Form() const { return m_Root->editForm; }
    QString Dir() const { return m_Root->ProjectDir(); }

    // Replaces the open project root by a new one of that name.
    void NewRoot(const QString& name)
    {
        // The global is cleared before the delete, so that nothing reaches the dying root through
        // it while it is torn down. Files on disk are not touched here, and the save-then-load
        // tests rely on that.
        g_HMI = nullptr;
        delete m_Root;
        m_Root = OpenSettledRoot(name);
    }

    PopupForm* AddWindow(QList<PopupForm*>& list, int number, const QString& name, int w, int h)
    {
        // The size is kept twice, in width and height and as the scene rectangle, and both are set
        // to agree. The number is independent of the place in the list: the round trip appends
        // window 5 before window 2.
        auto* window = new PopupForm(number, name, Form());
        window->width = w;
        window->height = h;
        window->setSceneRect(0, 0, w, h);
        list.append(window);
        return window;
    }

    // The screen-file folders of a project made by hand.
    void MakeFixtureFolders(const QStringList& frameFiles)
    {
        // Starts from an empty project folder so that no screen file of an earlier save is loaded
        // as well. SysDialog is made but left empty on purpose: without that folder LoadScreens
        // takes the installed system windows instead.
        QDir(Dir()).removeRecursively();
        QDir().mkpath(Dir() + "/SysDialog");
        for (const QString& name : frameFiles)
            WriteBytes(Dir() + "/Frame/" + name, name.endsWith(".pfm") ? OldPopupFile() : OldFrameFile());
    }

private Q_SLOTS:
    // Runs once for the whole class. The application folder comes first, since the editor folders
    // are opened through it, and the panel-model table must be filled before ChangeScreenSize
    // looks up a model.
    void initTestCase()
    {
        g_ShowMessageOn = true;
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        g_PanelModels = StartUp::PanelModelTable();
        m_Ui.reset(new FakeUiService);
        RegisterRecordShapes({ImageType});
        // the object's text stands for its one picture
        ObjectTypeRegistry::RegisterPicturePaths(ImageType, [](const QGraphicsItem* item) {
            // The cast is unchecked, which holds as long as objects of ImageType are RecordRect,
            // as AddObject makes them. An object without text yields one empty path, and
            // loadFailures shows that a save with such objects still returns 0.
            return QStringList{static_cast<const RecordRect*>(item)->text};
        });
    }

    // Runs before each test function and each data row, so rows of one table do not see each
    // other's files, messages or flags.
    void init()
    {
        NewRoot(QStringLiteral("Plant"));
        QDir(g_SaveDir).removeRecursively();
        QDir(g_ExtPiclibDir).removeRecursively();
        // The picture folder is made again at once because QImage::save does not create folders,
        // and the tests save their pictures straight into it.
        QDir().mkpath(g_ExtPiclibDir);
        QDir(HMIStart::LogoDir()).removeRecursively();
        m_Ui->messages.clear();
        // Messages are cleared after the root is opened, so whatever the opening reported does not
        // count in a test that compares the whole output list.
        Utility::ClearMessages();
        // Both flags alter how ChangeScreenSize scales. A test that wants one sets it itself.
        g_NewPrjFlag = false;
        g_OlderPrjOpened = false;
    }

    // Called after a failed test too, so a root is closed even when a check returned early.
    void cleanup()
    {
        CloseTestRoot(m_Root);
    }

    // ---- Screen file names ----

    void screenFileNames()
    {
        // The digits are the zero-based position followed by the number padded to three places,
        // and the word after the hyphen counts from one. Position 12 with number 7 gives 12, 007
        // and frame13.
        QCOMPARE(HMI::FrameFileName(0, 1), QStringLiteral("0001-frame1.frm"));
        QCOMPARE(HMI::FrameFileName(12, 7), QStringLiteral("12007-frame13.frm"));
        QCOMPARE(HMI::FrameFileName(3, 999), QStringLiteral("3999-frame4.frm"));
        QCOMPARE(HMI::PopupFileName(3, 0, 1), QStringLiteral("3001-window1.pfm"));
        // System windows carry no position digits: the number alone is padded to four places, and
        // 12345 is longer and stays whole. The first argument appears only after the hyphen and
        // already counts from one.
        QCOMPARE(HMI::SysWindowFileName(1, 1), QStringLiteral("0001-sysWindow1.pfm"));
        QCOMPARE(HMI::SysWindowFileName(2, 12345), QStringLiteral("12345-sysWindow2.pfm"));
    }

    // The position is what stands before the last three digits of the leading run: 2003 gives 2
    // and 10011 gives 10, so frame 3 comes first although plain name order puts 10011 before 2003.
    void compareFilePosition_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("less");
        QTest::newRow("3 before 10") << "2003-frame3.frm" << "10011-frame11.frm" << true;
        QTest::newRow("10 not before 3") << "10011-frame11.frm" << "2003-frame3.frm" << false;
        // A run too short to hold a three-digit number counts as the position itself: 5 against
        // the 4 of 4001.
        QTest::newRow("short run read whole") << "5a.frm" << "4001b.frm" << false;
        QTest::newRow("before a short run") << "4001b.frm" << "5a.frm" << true;
        // 001 and 002 have nothing in front of their last three digits, so the positions are equal
        // and the differing numbers do not decide. A sort comparison has to answer false for
        // equals.
        QTest::newRow("equal positions") << "001a.frm" << "002b.frm" << false;
    }
    void compareFilePosition()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, less);
        QCOMPARE(CompareFilePosition(QFileInfo(a), QFileInfo(b)), less);
    }

    // ---- Round trip ----

    void saveAndLoadRoundTrip()
    {
        // Both pictures lie in the work picture folder, because the save refuses to copy one from
        // elsewhere, as pictureFailureLeavesTheParameterFiles checks.
        const QString picture = g_ExtPiclibDir + "/pic1.png";
        const QString background = g_ExtPiclibDir + "/bg.png";
        QImage(4, 4, QImage::Format_RGB32).save(picture);
        QImage(8, 8, QImage::Format_RGB32).save(background);

        // Eleven frames are needed to tell the two orders apart: the last one is saved as
        // 10011-frame11.frm, which plain name order would load before 2003-frame3.frm.
        for (int n = 1; n <= 11; ++n)
            Form()->NewFrame(n, QStringLiteral("F%1").arg(n));
        Frame* second = Form()->frameList.at(1);
        second->Prop().ColorOrImage = 0;
        second->Prop().SetBgImage(background);
        RecordRect* object = AddObject(Form()->frameList.at(2), QPointF(100, 100), QSizeF(50, 40));
        object->text = picture;
        // The numbers run against the list order, here 5 before 2, so the checks after loading
        // show that the list order is kept and not rebuilt from the numbers.
        AddWindow(Form()->popupList, 5, "W5", 300, 200);
        AddWindow(Form()->popupList, 2, "W2", 240, 180);
        AddWindow(Form()->sysWindowList, 1, "Login", 800, 480);
        AddWindow(Form()->sysWindowList, 3, "Other", 800, 480);
        // a Logo folder of an earlier save goes with the project folder
        WriteBytes(Dir() + "/Logo/uboot_logo.bmp", "old");

        QCOMPARE(m_Root->SaveProject(), 0);
        QStringList frameFiles;
        for (int i = 0; i < 11; ++i)
            frameFiles << HMI::FrameFileName(i, i + 1);
        // Pop-up windows continue the position count of the frames. After frames 0 to 10 they take
        // 11 and 12, giving 11 with 005 and 12 with 002, while window1 and window2 count within
        // their own list.
        frameFiles << "11005-window1.pfm" << "12002-window2.pfm";
        frameFiles.sort();
        QCOMPARE(FileNames(Dir() + "/Frame"), frameFiles);
        QVERIFY(FileNames(Dir() + "/Frame").contains("10011-frame11.frm"));
        QCOMPARE(FileNames(Dir() + "/SysDialog"), (QStringList{"0001-sysWindow1.pfm", "0003-sysWindow2.pfm"}));
        QCOMPARE(FileNames(Dir() + "/Piclib/ExtPiclib"), (QStringList{"bg.png", "pic1.png"}));
        QVERIFY(QFileInfo::exists(Dir() + "/HMIParam.vmt"));
        QVERIFY(QFileInfo::exists(Dir() + "/HMIConfig.vmt"));
        QVERIFY(!QFileInfo::exists(Dir() + "/Logo"));

        // With the work pictures gone, the existence checks further down can pass only if the load
        // brings them back from the project's Piclib folder.
        QDir(g_ExtPiclibDir).removeRecursively();
        NewRoot(QStringLiteral("Plant"));
        QCOMPARE(m_Root->LoadProject(ReadingContext()), 0);
        QVERIFY2(OutputTexts().isEmpty(), qPrintable(OutputTexts().join('\n')));

        QList<int> numbers;
        QStringList names;
        for (Frame* frame : Form()->frameList) {
            numbers << frame->Number();
            names << frame->Name();
            QCOMPARE(frame->sceneRect(), QRectF(0, 0, 800, 480));
        }
        // Numbers in rising order up to 11 show that the files were loaded by position.
        QCOMPARE(numbers, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        QCOMPARE(names.last(), QStringLiteral("F11"));
        QCOMPARE(Form()->curFrameIndex, 0);
        QCOMPARE(Form()->view->scene(), static_cast<QGraphicsScene*>(Form()->frameList.first()));
        QCOMPARE(Form()->frameList.at(1)->Prop().picPath, background);

        const QList<QGraphicsItem*> items = Form()->frameList.at(2)->items();
        // items() lists the topmost item first, so last() is the bottom one, and topLevelItem()
        // climbs from a possible child to the object itself. An empty scene gives null, which
        // dynamic_cast passes on and the QVERIFY below stops at.
        auto* loaded = dynamic_cast<RecordRect*>(items.isEmpty() ? nullptr : items.last()->topLevelItem());
        QVERIFY(loaded);
        QVERIFY(Near(TopLeft(loaded), QPointF(100, 100)));
        QCOMPARE(loaded->text, picture);
        QVERIFY(QFileInfo::exists(picture));
        QVERIFY(QFileInfo::exists(background));

        QCOMPARE(Form()->popupList.size(), 2);
        QCOMPARE(Form()->popupList.at(0)->Number(), 5);
        QCOMPARE(Form()->popupList.at(0)->width, 300);
        QCOMPARE(Form()->popupList.at(1)->Name(), QStringLiteral("W2"));
        QCOMPARE(Form()->sysWindowList.size(), 2);
        QCOMPARE(Form()->sysWindowList.at(1)->Number(), 3);
        QCOMPARE(Form()->sysWindowList.at(1)->Name(), QStringLiteral("Other"));
        QCOMPARE(Form()->sysWindowList.at(1)->sceneRect(), QRectF(0, 0, 800, 480));
    }

    // A BitButton keeps its pictures in imgList and not in the text that the registered ImageType
    // uses, so this covers a second way by which the save finds picture paths.
    void buttonPicturesReachTheProjectFolder()
    {
        const QString picture = g_ExtPiclibDir + "/state1.png";
        QImage(4, 4, QImage::Format_RGB32).save(picture);
        auto* button = new BitButton(QRectF(-20, -10, 40, 20));
        button->imgList.paths = QStringList{picture};
        Form()->NewFrame(1, "F1")->addItem(button);
        QCOMPARE(m_Root->SaveProject(), 0);
        QCOMPARE(FileNames(Dir() + "/Piclib/ExtPiclib"), QStringList{"state1.png"});
    }

    // ---- Naming and order of screen files ----

    void screenFileNaming_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QStringList>("names");
        // The positions are 0, 10 and 2, so the load order is 0, 2, 10 and the numbers come out as
        // 1, 3, 11.
        QTest::newRow("position sort") << "NEW" << QStringList{"0001-frame1.frm", "10011-frame11.frm", "2003-frame3.frm"}
                                       << QList<int>{1, 3, 11} << QStringList{"frame1", "frame3", "frame11"};
        // The number comes from the file name and is not the position plus one: 12007 is position
        // 12 with number 7.
        QTest::newRow("position 12, number 7") << "NEW" << QStringList{"12007-frame13.frm", "0001-frame1.frm"}
                                               << QList<int>{1, 7} << QStringList{"frame1", "frame13"};
        // Under the older version the hyphen stays part of the name, while the newer one drops it.
        QTest::newRow("before V103T04") << "OLD" << QStringList{"0001-frame1.frm"} << QList<int>{1}
                                        << QStringList{"-frame1"};
        // three leading digits: plain name order, although 10002 would sort
        // after 2003 by position
        QTest::newRow("three-digit naming") << "OLD" << QStringList{"001x.frm", "10002y.frm", "2003z.frm"}
                                            << QList<int>{1, 2, 3} << QStringList{"x", "y", "z"};
    }
    void screenFileNaming()
    {
        QFETCH(QString, version);
        QFETCH(QStringList, files);
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, names);
        ScopedVersionTable table(kNamingOrdinals, version);
        // The added window shares position 2 with 2003-frame3.frm. It must still land in the
        // pop-up list, told apart by its .pfm ending, and 005 makes it number 5.
        MakeFixtureFolders(files + QStringList{"2005-window1.pfm"});

        QCOMPARE(m_Root->LoadScreens(ReadingContext()), 0);
        QList<int> gotNumbers;
        QStringList gotNames;
        for (Frame* frame : Form()->frameList) {
            gotNumbers << frame->Number();
            gotNames << frame->Name();
        }
        QCOMPARE(gotNumbers, numbers);
        QCOMPARE(gotNames, names);
        QCOMPARE(Form()->popupList.size(), 1);
        QCOMPARE(Form()->popupList.first()->Number(), 5);
        QCOMPARE(Form()->popupList.first()->Name(), version == "OLD" ? QStringLiteral("-window1")
                                                                      : QStringLiteral("window1"));
        // an empty SysDialog folder loads no system window
        QVERIFY(Form()->sysWindowList.isEmpty());
    }

    // Sets a missing SysDialog folder against the empty one of screenFileNaming: empty means no
    // system window, missing means the installed set, here a single window fitted to 800 x 480.
    void missingSysDialogLoadsTheInstalledWindows()
    {
        ScopedVersionTable table(kNamingOrdinals, "NEW");
        MakeFixtureFolders({"0001-frame1.frm"});
        // MakeFixtureFolders has just made this folder, so it must go again before the load.
        QDir(Dir() + "/SysDialog").removeRecursively();
        QCOMPARE(m_Root->LoadScreens(ReadingContext()), 0);
        QCOMPARE(Form()->sysWindowList.size(), 1);
        QCOMPARE(Form()->sysWindowList.first()->Number(), 1);
        QCOMPARE(Form()->sysWindowList.first()->sceneRect(), QRectF(0, 0, 800, 480));
    }

    // ---- Boot logos ----

    void bootLogosAreSavedAndRestoredWithTheirHashes()
    {
        // Refers into the current root and must not be used after NewRoot below. The loaded config
        // is fetched again as a new reference for that reason.
        HMIStart& start = m_Root->hmiConfig->hmiStart;
        start.externalPictures = true;
        // The hashes are arbitrary marks that match neither file. Getting them back unchanged
        // shows that they are stored and restored, not computed afresh from the logos.
        start.stage1Hash = QStringLiteral("aa11");
        start.stage2Hash = QStringLiteral("bb22");
        WriteBytes(HMIStart::LogoDir() + "/uboot_logo.bmp", "uboot");
        WriteBytes(HMIStart::LogoDir() + "/kernel_logo.out", "kernel");
        // A project without a frame file fails to load with code 3, so the load further down needs
        // at least one frame.
        Form()->NewFrame(1, "F1");

        QCOMPARE(m_Root->SaveProject(), 0);
        QCOMPARE(FileBytes(Dir() + "/Logo/uboot_logo.bmp"), QByteArray("uboot"));
        QCOMPARE(FileBytes(Dir() + "/Logo/kernel_logo.out"), QByteArray("kernel"));
        // The hash file holds a QString in QDataStream form, with its length in front, and not the
        // bare characters.
        QCOMPARE(FileBytes(Dir() + "/Logo/uboot_logo_hash"),
                 StreamBytes([](QDataStream& s) { s << QStringLiteral("aa11"); }));
        QCOMPARE(FileBytes(Dir() + "/Logo/kernel_logo_hash"),
                 StreamBytes([](QDataStream& s) { s << QStringLiteral("bb22"); }));

        // Emptied so that the logo checked at the end must have been copied back from the
        // project's Logo folder.
        QDir(HMIStart::LogoDir()).removeRecursively();
        NewRoot(QStringLiteral("Plant"));
        QCOMPARE(m_Root->LoadProject(ReadingContext()), 0);
        HMIStart& loaded = m_Root->hmiConfig->hmiStart;
        QVERIFY(loaded.externalPictures);
        // Restoring the logos is a step of its own after LoadProject, which has already brought
        // back externalPictures with the config.
        QCOMPARE(m_Root->LoadBootLogos(), 0);
        QCOMPARE(loaded.stage1Hash, QStringLiteral("aa11"));
        QCOMPARE(loaded.stage2Hash, QStringLiteral("bb22"));
        QCOMPARE(FileBytes(HMIStart::LogoDir() + "/uboot_logo.bmp"), QByteArray("uboot"));

        // a hash file that is not one leaves the hash alone
        QDir(HMIStart::LogoDir()).removeRecursively();
        // In QDataStream form a leading length of ff ff ff ff means a null string, so a plain read
        // would succeed and wipe the hash. The load must recognise the content as no hash, still
        // return 0 and keep the old value.
        WriteBytes(Dir() + "/Logo/uboot_logo_hash", QByteArray(8192, '\xff'));
        loaded.stage1Hash = QStringLiteral("kept");
        QCOMPARE(m_Root->LoadBootLogos(), 0);
        QCOMPARE(loaded.stage1Hash, QStringLiteral("kept"));
    }

    // The test holds the logo mutex so that the conversion thread cannot end, then saves. The save
    // has to show its waiting box, the box's handler lets the conversion go, and the save must
    // return only once the thread has finished.
    void saveWaitsForARunningLogoConversion()
    {
        Form()->NewFrame(1, "F1");
        HMIStart& start = m_Root->hmiConfig->hmiStart;
        start.externalPictures = true;
        g_LogoMutex.lock();   // holds the conversion in its first step
        start.start();
        // The thread must be seen running before the save begins, or the save might find nothing
        // to wait for and show no box.
        QTRY_VERIFY(start.isRunning());
        QString shown;
        bool released = false;
        // Both the box handler and the timer may call this, and unlocking a mutex that is not
        // locked is undefined, hence the flag. Both calls come on the test's own thread, the one
        // that took the lock.
        auto release = [&] {
            if (!released)
                g_LogoMutex.unlock();
            released = true;
        };
        // Called in place of a real modal dialog. The text is read first, while the box still
        // exists, and is compared after the save.
        m_Ui->onExec = [&](QDialog* box) {
            shown = box->findChild<QLabel*>("lbMsg")->text();
            release();
            return 0;
        };
        // a save that never shows the box must not hang the test
        QTimer guard;
        // If the timer has to step in, shown stays empty and the text comparison below fails
        // instead of the test blocking. The timer is declared after the variables that release
        // uses and so is destroyed before them.
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, release);
        guard.start(3000);
        const int code = m_Root->SaveProject();
        // The handler refers to local variables, so it is removed before the first QCOMPARE, which
        // may leave the function early.
        m_Ui->onExec = nullptr;
        QCOMPARE(code, 0);
        QCOMPARE(shown, QStringLiteral("正在保存工程中，请等待！"));
        QVERIFY(start.isFinished());
    }

    // ---- Failures ----

    void pictureFailureLeavesTheParameterFiles()
    {
        // Pins down the order of the save: the parameter files are written before the pictures are
        // copied, and the screen files after them. A picture failure therefore leaves the first
        // two on disk and no frame file.
        Frame* frame = Form()->NewFrame(1, "F1");
        // a picture outside the work picture folders cannot be copied
        const QString outside = m_App->FilePath("outside.png");
        QImage(4, 4, QImage::Format_RGB32).save(outside);
        frame->Prop().ColorOrImage = 0;
        frame->Prop().picPath = outside;

        QCOMPARE(m_Root->SaveProject(), 33);
        QVERIFY(QFileInfo::exists(Dir() + "/HMIParam.vmt"));
        QVERIFY(QFileInfo::exists(Dir() + "/HMIConfig.vmt"));
        QVERIFY(FileNames(Dir() + "/Frame").isEmpty());
        // Compares the whole list, so the failure must be reported exactly once.
        QCOMPARE(OutputTexts(), QStringList{Utility::GetErrorText(33)});
        QCOMPARE(OutputRows().first().icon, LevelIcon(2));
    }

    // A picture the full disk refuses to take into the work folder ends the
    // open: opened anyway, its objects named a file that was not there and
    // the next save wrote the project without it for good.
    void openOnAFullDiskKeepsEveryPicture_data()
    {
        QTest::addColumn<bool>("alreadyInWork");
        QTest::newRow("picture refused") << false;
        QTest::newRow("picture already in the work folder") << true;
    }
    void openOnAFullDiskKeepsEveryPicture()
    {
        QFETCH(bool, alreadyInWork);
        const QString picture = g_ExtPiclibDir + "/state1.png";
        // Noise compresses badly, which keeps the PNG above the 4096 bytes that the limited disk
        // is given below. A plain picture of this size could shrink under the limit and the load
        // would never fail.
        QImage noise(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * y * 7) & 255, (x ^ (y * 5)) & 255));
        QVERIFY(noise.save(picture));
        QVERIFY(QFileInfo(picture).size() > 4096);
        auto* button = new BitButton(QRectF(-20, -10, 40, 20));
        button->imgList.paths = QStringList{picture};
        Form()->NewFrame(1, "F1")->addItem(button);
        QCOMPARE(m_Root->SaveProject(), 0);

        // In the other row the picture stays in the work folder, so the load has nothing to write
        // for it and must succeed even without room.
        if (!alreadyInWork)
            QDir(g_ExtPiclibDir).removeRecursively();
        NewRoot(QStringLiteral("Plant"));
        Utility::ClearMessages();
        int code = -1;
        {
            // The limit lasts for this inner block, so the checks and the second load run with
            // room again. IsSet guards against a limit that did not take hold, with which the
            // failing row would mean nothing.
            FullStick disk(4096);
            QVERIFY(disk.IsSet());
            code = m_Root->LoadProject(ReadingContext());
        }
        if (alreadyInWork) {
            QCOMPARE(code, 0);
            QVERIFY(QFileInfo::exists(picture));
            return;
        }
        QCOMPARE(code, 33);
        QCOMPARE(OutputTexts(), QStringList{Utility::GetErrorText(33)});
        // A picture cut off by the full disk must not be left behind, where a later open could
        // take it for the whole one. The project's own copy has to survive.
        QVERIFY(!QFileInfo::exists(picture));
        QVERIFY(QFileInfo::exists(Dir() + "/Piclib/ExtPiclib/state1.png"));

        // with room again the same folder opens whole
        NewRoot(QStringLiteral("Plant"));
        QCOMPARE(m_Root->LoadProject(ReadingContext()), 0);
        // PNG is lossless, so the pixels can be compared directly. This also rules out a shortened
        // file left by the failed attempt.
        QCOMPARE(QImage(picture), noise);
    }

    // Copy failures and unmade logos have separate codes for each stage. The last column is false
    // where SaveProject returns the code without writing an output row.
    void bootPictureFailures_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("copyFails");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("reported");
        QTest::newRow("stage-1 picture copy") << 1 << true << 34 << true;
        QTest::newRow("stage-2 picture copy") << 2 << true << 35 << true;
        QTest::newRow("stage-1 logo not made") << 1 << false << 36 << false;
        QTest::newRow("stage-2 logo not made") << 2 << false << 37 << false;
    }
    void bootPictureFailures()
    {
        QFETCH(int, stage);
        QFETCH(bool, copyFails);
        QFETCH(int, code);
        QFETCH(bool, reported);
        Form()->NewFrame(1, "F1");
        HMIStart& start = m_Root->hmiConfig->hmiStart;
        start.externalPictures = true;
        if (copyFails) {
            // a picture outside the work picture folders cannot be copied
            const QString outside = m_App->FilePath("boot.png");
            QImage(4, 4, QImage::Format_RGB32).save(outside);
            (stage == 1 ? start.stage1Copy : start.stage2Copy) = outside;
        } else {
            // a stage in use with nothing to convert from: the logo stays unmade
            (stage == 1 ? start.stage1On : start.stage2On) = true;
            (stage == 1 ? start.stage1Ready : start.stage2Ready) = false;
        }
        QCOMPARE(m_Root->SaveProject(), code);
        QCOMPARE(OutputTexts(), reported ? QStringList{Utility::GetErrorText(code)} : QStringList());
        QVERIFY(!QFileInfo::exists(Dir() + "/Logo/uboot_logo.bmp"));
    }

    // A stage whose conversion failed and which the user then turned off
    // keeps its false flag, as the conversion skips it: the save goes on.
    void stageTurnedOffAfterAFailedConversionIsSaved_data()
    {
        QTest::addColumn<int>("failedStage");
        QTest::newRow("stage 1 off, stage 2 on") << 1;
        QTest::newRow("stage 2 off, stage 1 on") << 2;
    }
    void stageTurnedOffAfterAFailedConversionIsSaved()
    {
        QFETCH(int, failedStage);
        Form()->NewFrame(1, "F1");
        HMIStart& start = m_Root->hmiConfig->hmiStart;
        start.externalPictures = true;
        // Row 1 gives stage 1 off and stage 2 on, row 2 the reverse. The false ready flag below
        // goes to the stage that is off, so it must be ignored.
        start.stage1On = failedStage != 1;
        start.stage2On = failedStage != 2;
        (failedStage == 1 ? start.stage1Ready : start.stage2Ready) = false;
        QCOMPARE(m_Root->SaveProject(), 0);
        QVERIFY(OutputTexts().isEmpty());
        QVERIFY(QFileInfo::exists(Dir() + "/HMIConfig.vmt"));
    }

    // Joined to the save folder, these names would lead to a folder above it, to the save folder
    // itself or to a nested path, and not to one folder directly inside it.
    void unsafePanelNameIsNotSaved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "..";
        QTest::newRow("dot") << ".";
        QTest::newRow("parent path") << "../x";
        QTest::newRow("separator") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("empty") << "";
    }
    void unsafePanelNameIsNotSaved()
    {
        QFETCH(QString, name);
        // A save clears the old project folder, as the round trip shows with its stale Logo
        // folder. With a name like .. or an empty one that would hit these two files, so their
        // survival shows that the name is checked before anything is removed.
        const QString keep = g_WorkDir + "/keep.txt";
        WriteBytes(keep, "k");
        WriteBytes(g_SaveDir + "/PrjInfo.vmt", "p");
        m_Root->hmiParam->name = name;
        QCOMPARE(m_Root->SaveProject(), 16);
        QVERIFY(QFileInfo::exists(keep));
        QVERIFY(QFileInfo::exists(g_SaveDir + "/PrjInfo.vmt"));
        QCOMPARE(OutputTexts().size(), 1);
        // For the empty name contains() is true of whatever text there is, so in that row the
        // count above is the real check.
        QVERIFY(OutputTexts().first().contains(name));
    }

    void unsafePanelNameFromTheFileIsRefused()
    {
        WriteBytes(Dir() + "/HMIParam.vmt", StreamBytes([](QDataStream& s) {
                       // The head of the parameter file: the name comes first, then the model, one
                       // byte, and the width and height. The name alone is bad, so the refusal
                       // cannot come from another field.
                       s << QStringLiteral("../evil") << QStringLiteral("QN07000") << qint8(0) << qint16(800)
                         << qint16(480);
                   }));
        QCOMPARE(m_Root->LoadProject(ReadingContext()), 17);
        // The name read from the file must not replace the current one, since ProjectDir would
        // follow it.
        QCOMPARE(m_Root->hmiParam->name, QStringLiteral("Plant"));
        QCOMPARE(m_Ui->messages.size(), 1);
        // The message box names the refused text, while the output list holds the general text of
        // code 17, the same code as for a missing HMIParam.vmt.
        QVERIFY(m_Ui->messages.first().text.contains("../evil"));
        QCOMPARE(OutputTexts(), QStringList{Utility::GetErrorText(17)});
    }

    // The damage column is a small code: a .vmt name is deleted, frames empties the Frame folder,
    // and another name is cut short. An ending of :object moves the cut from the head to the
    // object at the end.
    void loadFailures_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("framesLoaded");
        QTest::newRow("no HMIParam.vmt") << "HMIParam.vmt" << 17 << 0;
        QTest::newRow("no HMIConfig.vmt") << "HMIConfig.vmt" << 19 << 0;
        QTest::newRow("no frame file") << "frames" << 3 << 0;
        // Loading stops at the damaged file and keeps what came before it, so two frames remain.
        // The windows are read after the frames, hence three frames in the rows with a damaged
        // window.
        QTest::newRow("damaged head of the third frame") << "2003-frame3.frm" << 3 << 2;
        // the frame opens without the object, which is named
        QTest::newRow("third frame's object cut short") << "2003-frame3.frm:object" << 0 << 3;
        QTest::newRow("damaged window") << "3001-window1.pfm" << 5 << 3;
        QTest::newRow("damaged system window") << "0001-sysWindow1.pfm" << 5 << 3;
    }
    void loadFailures()
    {
        QFETCH(QString, damage);
        QFETCH(int, code);
        QFETCH(int, framesLoaded);
        // Each frame gets an object so that its file ends in object data, which the :object row
        // needs to cut into.
        for (int n = 1; n <= 3; ++n)
            AddObject(Form()->NewFrame(n, QStringLiteral("F%1").arg(n)), QPointF(10, 10), QSizeF(20, 20));
        AddWindow(Form()->popupList, 1, "W1", 200, 100);
        AddWindow(Form()->sysWindowList, 1, "Login", 800, 480);
        QCOMPARE(m_Root->SaveProject(), 0);

        QString damaged;
        if (damage == "frames") {
            for (const QString& f : FileNames(Dir() + "/Frame"))
                QFile::remove(Dir() + "/Frame/" + f);
        } else if (damage.endsWith(".vmt")) {
            QFile::remove(Dir() + "/" + damage);
        } else {
            // section(':', 0, 0) returns the part before the colon, or the whole text where there
            // is none, so 2003-frame3.frm:object gives the plain file name.
            damaged = (damage.contains("sysWindow") ? "/SysDialog/" : "/Frame/") + damage.section(':', 0, 0);
            const QByteArray bytes = FileBytes(Dir() + damaged);
            // The frames' heads end before their object; the windows hold none.
            const bool object = damage.endsWith(":object");
            // Three bytes off the end hit the object of a frame, or the window's own data as the
            // windows are empty. Otherwise 20 bytes are kept, too few for a frame's head.
            WriteBytes(Dir() + damaged, bytes.left(object || damage.endsWith(".pfm") ? bytes.size() - 3 : 20));
        }
        NewRoot(QStringLiteral("Plant"));
        Utility::ClearMessages();
        QCOMPARE(m_Root->LoadProject(ReadingContext()), code);
        QCOMPARE(Form()->frameList.size(), framesLoaded);
        // The load succeeds here, but its last output row must name the frame by its three-digit
        // number and its name. For a damaged file the row ends in the file name without its
        // ending, such as 2003-frame3.
        if (code == 0)
            QVERIFY(OutputTexts().last().startsWith("画面-003:F3：") && OutputTexts().last().endsWith("无法读取，未能载入！"));
        else if (!damaged.isEmpty())
            QVERIFY(OutputTexts().last().endsWith(": " + QFileInfo(damaged).completeBaseName()));
        else if (code == 3)
            QVERIFY(OutputTexts().isEmpty());   // the opener reports it
    }

    // ---- Panel model and orientation ----

    void changeScreenSize_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QSize>("oldSize");
        QTest::addColumn<bool>("newProject");
        QTest::addColumn<bool>("olderProject");
        QTest::addColumn<QSize>("newSize");
        QTest::addColumn<QPointF>("frameCorner");
        QTest::addColumn<QSizeF>("frameObject");
        QTest::addColumn<QPointF>("sysCorner");
        QTest::addColumn<QSize>("popup");

        QTest::newRow("grows") << "QN10100" << QSize(800, 480) << false << false << QSize(1024, 600)
                               << QPointF(128, 125) << QSizeF(64, 50) << QPointF(128, 125) << QSize(307, 225);
        // The factors are 800 / 1024 = 0.78125 and 480 / 600 = 0.8. The pop-up width of 187.5
        // becomes 187, which shows that it is cut and not rounded up.
        QTest::newRow("shrinks") << "QN07000" << QSize(1024, 600) << false << false << QSize(800, 480)
                                 << QPointF(78.125, 80) << QSizeF(39.0625, 32) << QPointF(78.125, 80)
                                 << QSize(187, 144);
        QTest::newRow("same size") << "QN10200" << QSize(800, 480) << false << false << QSize(800, 480)
                                   << QPointF(100, 100) << QSizeF(50, 40) << QPointF(100, 100) << QSize(240, 180);
        // A model that is not in the table leaves the size and the layout as they are.
        QTest::newRow("unknown model") << "QN99999" << QSize(800, 480) << false << false << QSize(800, 480)
                                       << QPointF(100, 100) << QSizeF(50, 40) << QPointF(100, 100)
                                       << QSize(240, 180);
        // laid out on 800 x 480, whatever the parameters held
        QTest::newRow("new large project") << "QN10100" << QSize(1024, 600) << true << false << QSize(1024, 600)
                                           << QPointF(128, 125) << QSizeF(64, 50) << QPointF(128, 125)
                                           << QSize(307, 225);
        // For an older project only the system windows are scaled, to (128, 125). The frame's
        // object and the pop-up window keep their measures although the panel grows.
        QTest::newRow("older project") << "QN10100" << QSize(800, 480) << false << true << QSize(1024, 600)
                                       << QPointF(100, 100) << QSizeF(50, 40) << QPointF(128, 125)
                                       << QSize(240, 180);
    }
    void changeScreenSize()
    {
        QFETCH(QString, model);
        QFETCH(QSize, oldSize);
        QFETCH(bool, newProject);
        QFETCH(bool, olderProject);
        QFETCH(QSize, newSize);
        QFETCH(QPointF, frameCorner);
        QFETCH(QSizeF, frameObject);
        QFETCH(QPointF, sysCorner);
        QFETCH(QSize, popup);

        // ChangeScreenSize is given only the model, so the old size has to stand in the parameters
        // before the call. The system window is laid out to that size, the pop-up window keeps its
        // fixed 240 x 180.
        m_Root->hmiParam->width = oldSize.width();
        m_Root->hmiParam->height = oldSize.height();
        Frame* frame = Form()->NewFrame(1, "F1");
        RecordRect* object = AddObject(frame, QPointF(100, 100), QSizeF(50, 40));
        PopupForm* window = AddWindow(Form()->popupList, 1, "W1", 240, 180);
        PopupForm* sys = AddWindow(Form()->sysWindowList, 1, "Login", oldSize.width(), oldSize.height());
        RecordRect* sysObject = AddObject(sys, QPointF(100, 100), QSizeF(50, 40));
        g_NewPrjFlag = newProject;
        g_OlderPrjOpened = olderProject;

        Utility::ChangeScreenSize(model, false, false);

        QCOMPARE(QSize(m_Root->hmiParam->width, m_Root->hmiParam->height), newSize);
        // The view is larger than the screen by 50 in width and 100 in height: 1024 x 600 gives
        // 1074 x 700.
        QCOMPARE(Form()->view->sceneRect(), QRectF(0, 0, newSize.width() + 50, newSize.height() + 100));
        if (!olderProject)
            QCOMPARE(frame->sceneRect(), QRectF(QPointF(0, 0), QSizeF(newSize)));
        QVERIFY2(Near(TopLeft(object), frameCorner), qPrintable(QString("%1,%2").arg(TopLeft(object).x())
                                                                     .arg(TopLeft(object).y())));
        // Reads the object's own rectangle, so the geometry itself must be scaled. A transform on
        // the item would leave this size as it was.
        QCOMPARE(object->GetLocalRect().size(), frameObject);
        QVERIFY(Near(TopLeft(sysObject), sysCorner));
        QCOMPARE(QSize(window->width, window->height), popup);
        // Both flags hold for one change. If they stayed set, the next change of model would again
        // be treated as that of a new or older project.
        QVERIFY(!g_NewPrjFlag);
        QVERIFY(!g_OlderPrjOpened);
    }

    // Grouped members must be scaled once, together with their group. The right one goes from
    // (200, 150) to (256, 187.5), and its far corner from (250, 190) to (320, 237.5). Scaling both
    // the group and the member would overshoot these points.
    void groupsAreScaledWithTheirMembers()
    {
        Frame* frame = Form()->NewFrame(1, "F1");
        RecordRect* left = AddObject(frame, QPointF(100, 100), QSizeF(50, 40));
        RecordRect* right = AddObject(frame, QPointF(200, 150), QSizeF(50, 40));
        GraphicsItemGroup* group = frame->CreateItemGroup({left, right}, true);
        QVERIFY(group);

        Utility::ChangeScreenSize("QN10100", false, false);

        // the members end where the model's factors put them, grown as well
        QVERIFY(Near(TopLeft(left), QPointF(128, 125)));
        QVERIFY(Near(TopLeft(right), QPointF(256, 187.5)));
        QVERIFY(Near(right->mapToScene(right->boundingRect().bottomRight()), QPointF(320, 237.5)));
    }

    // An animation, centred on its track and face together, lands with the
    // top-left corner of both where the factors put it, and stays put when
    // the size stays.
    void anAnimationIsPlacedByItsWholeBox_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QPointF>("corner");
        QTest::newRow("same size") << "QN10200" << QPointF(178, 248);
        // 178 * 1.28 = 227.84 and 248 * 1.25 = 310. Scaling the point (180, 250) instead of the
        // box corner would give (230.4, 312.5).
        QTest::newRow("grows") << "QN10100" << QPointF(178 * 1.28, 248 * 1.25);
    }

    void anAnimationIsPlacedByItsWholeBox()
    {
        QFETCH(QString, model);
        QFETCH(QPointF, corner);
        Frame* frame = Form()->NewFrame(1, "F1");
        auto* animation = new AnimationShow;
        // The position is set before the points because mapFromScene below depends on it.
        animation->setPos(180, 250);
        frame->addItem(animation);
        // the face below the track's lower point
        animation->SetPoints(animation->mapFromScene(QPolygonF(QVector<QPointF>{QPointF(180, 250), QPointF(244, 290)})));
        // Moves the item's origin to the centre of track and face together. The check below
        // confirms the starting corner, two units left of and above the first track point, before
        // the size changes.
        animation->RecenterGeometry();
        QCOMPARE(TopLeft(animation), QPointF(178, 248));

        Utility::ChangeScreenSize(model, false, false);

        QVERIFY2(Near(TopLeft(animation), corner),
                 qPrintable(QString("%1,%2").arg(TopLeft(animation).x()).arg(TopLeft(animation).y())));
    }

    // Turning 800 x 480 upright gives 480 x 800. Objects keep their size and are only moved as far
    // as they need to fit, while a window wider than the new screen is cut to its width.
    void orientationChangePushesObjectsBack()
    {
        Frame* frame = Form()->NewFrame(1, "F1");
        // The right edge at 440 + 50 = 490 lies beyond the new width of 480, so the object has to
        // move.
        RecordRect* wide = AddObject(frame, QPointF(440, 100), QSizeF(50, 40));
        RecordRect* fits = AddObject(frame, QPointF(100, 100), QSizeF(50, 40));
        PopupForm* window = AddWindow(Form()->popupList, 1, "W1", 600, 300);
        g_NewPrjFlag = true;

        Utility::ChangeScreenSize("QN07000", true, true);

        QCOMPARE(m_Root->hmiParam->width, 480);
        QCOMPARE(m_Root->hmiParam->height, 800);
        QCOMPARE(frame->sceneRect(), QRectF(0, 0, 480, 800));
        QCOMPARE(wide->GetLocalRect().size(), QSizeF(50, 40));   // nothing is scaled
        // clamped on the way there, back by the hundredth on the way back
        QVERIFY(Near(TopLeft(wide), QPointF(429.99, 100)));
        QVERIFY(Near(TopLeft(fits), QPointF(100, 100)));
        // The width of 600 is cut to 480. The height of 300 fits into 800 and stays, and the
        // window's scene rectangle has to follow the new size.
        QCOMPARE(window->width, 480);
        QCOMPARE(window->height, 300);
        QCOMPARE(window->sceneRect(), QRectF(0, 0, 480, 300));
        QVERIFY(!g_NewPrjFlag);
    }
};

// Q_OBJECT stands in a .cpp file here, so the generated .moc file has to be included after the
// class for its meta-object to be compiled.
QTEST_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
