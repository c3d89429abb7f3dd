// The build entry's failure reports and the upload copy with its pictures
// reduced to the panel.
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "FolderFiles.h"
#include "HMI.h"
#include "HMIParam.h"
#include "MainWindow.h"
#include "ProjectBusyGuard.h"
#include "OutputRows.h"
#include "ProjectShell.h"
#include "ProjectZip.h"
#include "QNProject.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

namespace {

} // namespace

// init() and cleanup() run around every data row too, so each row gets its own application
// directory, fake UI service and project root. The code under test works through globals such as
// g_HMI, g_SaveDir and g_WorkDir.
class TestBuildCopy : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    // Every call of the menu hook in order, so a test can compare the whole on/off sequence.
    QList<bool> m_Menus;

private Q_SLOTS:
    void init()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        m_Ui.reset(new FakeUiService);
        g_ShowMessageOn = true;
        Utility::ClearMessages();
        m_Menus.clear();
        // The main window wires its own hooks when it is made: make it first.
        MainWindow::GetInstance();
        ProjectShell::setMenusEnabled = [this](bool on) { m_Menus << on; };
        g_HMI = NewSettledRoot();
    }

    void cleanup()
    {
        // The project is closed while the fake UI service and the application directory still
        // exist; the directory goes last.
        QNProject::ClearProject();
        ProjectShell::setMenusEnabled = nullptr;
        // buildFailures() installs a hook that refers to its local variables. It is cleared here
        // because cleanup() also runs when a check has ended the test early.
        ProjectShell::savePrj = nullptr;
        m_Ui.reset();
        m_App.reset();
    }

    void buildFailures_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("saves");
        QTest::newRow("the save fails") << false << 1;
        QTest::newRow("the build folder cannot be made") << true << 1;
    }
    void buildFailures()
    {
        QFETCH(bool, saved);
        QFETCH(int, saves);
        int saveCount = 0;
        // Sampled inside the save hook, since the guard has to be free again by the time
        // BuildPrj() returns.
        bool busyWhileSaving = false;
        ProjectShell::savePrj = [&] {
            ++saveCount;
            busyWhileSaving = ProjectBusyGuard::IsBusy();
            return saved;
        };
        // The summary must read 0 warnings and 1 error, so these leftovers have to be reset:
        // adding to them would give 5 and 4.
        g_BuildWarningCount = 5;  // from an earlier build
        g_BuildErrorCount = 3;
        // a file where the build folder's parent should be
        const QString blocker = m_App->WriteFile("blocker", "a file");
        // No folder can be made below a regular file, so creating this path fails whatever rights
        // the user has.
        g_MakeDir = blocker + "/Make";
        QCOMPARE(QNProject::BuildPrj(), 1);
        QCOMPARE(saveCount, saves);
        QVERIFY(busyWhileSaving);
        QVERIFY(!ProjectBusyGuard::IsBusy());
        const QList<OutputRow> rows = OutputRows();
        QCOMPARE(OutputTexts(), (QStringList{"生成运行文件失败!", "", "0个警告，1个错误！"}));
        QCOMPARE(rows.first().icon, LevelIcon(2));
        QCOMPARE(rows.last().icon, LevelIcon(2));
        QCOMPARE(g_BuildErrorCount, quint16(1));
        // The menus go off once and come back on once, although the build failed.
        QCOMPARE(m_Menus, (QList<bool>{false, true}));
        QVERIFY(!QFile::exists(g_MakeDir + "/Q07000PLZ112"));
    }

    void uploadCopyReducesLibraryPictures_data()
    {
        QTest::addColumn<QString>("file");  // below the project folder
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("uploaded");  // invalid: the same bytes
        // The panel is 800 x 480. The height is the tighter limit here: 480 / 768 = 0.625, and
        // 1024 * 0.625 = 640.
        QTest::newRow("wider and taller than the panel")
            << "Piclib/Customlib/big.png" << QSize(1024, 768) << QSize(640, 480);
        // Here the width decides: 800 / 1600 = 0.5, so a height of 400 becomes 200.
        QTest::newRow("wide imported picture") << "Piclib/ExtPiclib/wide.bmp" << QSize(1600, 400) << QSize(800, 200);
        QTest::newRow("jpeg that fits") << "Piclib/ExtPiclib/small.jpeg" << QSize(400, 300) << QSize();
        // A picture of just the panel's size counts as fitting and must not be encoded again,
        // which could change its bytes.
        QTest::newRow("exactly the panel") << "Piclib/Customlib/panel.jpg" << QSize(800, 480) << QSize();
        // Too large for the panel, yet expected unchanged: the suffix is matched with its case.
        QTest::newRow("suffix in capitals") << "Piclib/Customlib/CAPS.PNG" << QSize(1024, 768) << QSize();
        QTest::newRow("GIF stays") << "Piclib/Customlib/anim.gif" << QSize(1024, 768) << QSize();
        QTest::newRow("not a picture folder") << "Frame/big.png" << QSize(1024, 768) << QSize();
    }
    void uploadCopyReducesLibraryPictures()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QSize, uploaded);
        const QString project = g_SaveDir + "/HMI1";
        const QString path = project + "/" + file;
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString format = QFileInfo(file).suffix().toLower();
        if (format == "gif") {
            // Qt writes no GIF; the copy never reads it
            QFile gif(path);
            QVERIFY(gif.open(QIODevice::WriteOnly));
            gif.write("GIF89a not decoded");
        } else {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QVERIFY(image.save(path, format.toLatin1()));
        }
        const QByteArray original = FileBytes(path);
        {
            // The block closes the file, so its text is on disk before the copy is made.
            QFile info(g_SaveDir + "/PrjInfo.vmt");
            QVERIFY(info.open(QIODevice::WriteOnly));
            info.write("info");
        }
        // a name already taken in the work folder
        QDir(g_WorkDir).mkdir("Savebak0");

        const QString target = m_App->FilePath("UpldPrj");
        QVERIFY(QNProject::SaveUploadCopy(target));
        const QString zip = target + ".zip";
        {
            QFile out(zip);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // The upload file holds the zip as base64 text, so it is decoded into a real zip file
            // before unpacking.
            out.write(QByteArray::fromBase64(FileBytes(target)));
        }
        QStringList files;
        QString problem;
        const QString unpacked = m_App->FilePath("unpacked");
        QCOMPARE(ProjectZip::ExtractDir(zip, unpacked, files, problem), ProjectZip::Extracted);
        QCOMPARE(FileBytes(unpacked + "/PrjInfo.vmt"), QByteArray("info"));
        const QString copy = unpacked + "/HMI1/" + file;
        // A reduced picture is checked by its size only, as its bytes depend on the encoder.
        if (uploaded.isValid())
            QCOMPARE(QImage(copy).size(), uploaded);
        else
            QCOMPARE(FileBytes(copy), original);
        // the project's own file and the work folder stay as they were
        QCOMPARE(FileBytes(path), original);
        // Savebak0 was there before, so the copy must neither use it nor leave a Savebak folder of
        // its own behind.
        QCOMPARE(QDir(g_WorkDir).entryList(QStringList{"Savebak*"}, QDir::AllEntries), QStringList{"Savebak0"});
        QVERIFY(QDir(g_WorkDir + "/Savebak0").isEmpty());
    }

    void uploadCopyWithoutSaveFolderFails()
    {
        // Without the save folder there is nothing to copy: the call returns false, reports one
        // line and leaves no target file.
        QDir(g_SaveDir).removeRecursively();
        const QString target = m_App->FilePath("UpldPrj");
        QVERIFY(!QNProject::SaveUploadCopy(target));
        QCOMPARE(OutputTexts(), QStringList{"工程目录复制失败！"});
        QVERIFY(!QFile::exists(target));
    }
};

// The class with Q_OBJECT lives in this .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestBuildCopy)
#include "tst_buildcopy.moc"
