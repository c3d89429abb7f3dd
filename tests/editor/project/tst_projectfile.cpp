// The project file: its Base64-of-zip form read by standard tools, the open
// of every accepted form, refused archives and panel names, the version
// check, the save prompt, atomic saves, the recent-project list and the
// pictures a project file carries to another editor, and a second editor
// saving the same project.
#include "AppPaths.h"
#include "Clock.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "FolderFiles.h"
#include "Frame.h"
#include "AbstractShapeType.h"
#include "GraphicsItem.h"
#include "FrameEditForm.h"
#include "GraphicsPolygonItem.h"
#include "HMI.h"
#include "HMIParam.h"
#include "MainWindow.h"
#include "ObjectTypeNumbers.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "PrjEncrypt.h"
#include "AlarmItemTable.h"
#include "ClockSync.h"
#include "CommConnect.h"
#include "HConnect.h"
#include "HMIConfig.h"
#include "HMIStatus.h"
#include "HisdataSampleSet.h"
#include "LogVarTable.h"
#include "MacroData.h"
#include "MultiLang.h"
#include "PLCControl.h"
#include "PopupForm.h"
#include "RecipeDataSet.h"
#include "TextLibSet.h"
#include "PanelFormat.h"
#include "ProjectShell.h"
#include "ProjectZip.h"
#include "QNProject.h"
#include "SeriableVXProject.h"
#include "StartUp.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "TestChild.h"
#include "TestRoot.h"
#include "Utility.h"
#include "pictures/StaticImage.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

using ZipEntries = QList<QPair<QString, QByteArray>>;
Q_DECLARE_METATYPE(ZipEntries)

namespace {

// An archive with exactly these entry names, written without any check.
void WriteZip(const QString& path, const ZipEntries& entries)
{
    QuaZip zip(path);
    QVERIFY(zip.open(QuaZip::mdCreate));
    for (const auto& entry : entries) {
        QuaZipFile file(&zip);
        QVERIFY(file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)));
        file.write(entry.second);
        file.close();
    }
    zip.close();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// PrjInfo.vmt from its field table: three QStrings.
QByteArray PrjInfoBytes(const QString& version, const QString& name, const QString& language)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    s << version << name << language;
    return bytes;
}

// While it lives, no file this process writes may grow beyond `bytes`: a
// write past it fails as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_Old);
        // the write fails instead of ending the process
        m_OldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_Old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_Old);
        signal(SIGXFSZ, m_OldHandler);
    }

private:
    rlimit m_Old{};
    void (*m_OldHandler)(int) = nullptr;
};

} // namespace

class TestProjectFile : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    QScopedPointer<QSettings> m_User;
    QList<bool> m_Menus;

    QString Dir() const { return m_App->FilePath("projects"); }

    // A saved project file of a new project root.
    QString SaveNewProject(const QString& name)
    {
        g_HMI = NewSettledRoot();
        g_HMI->editForm->NewFrame(1, "F1");  // a project has at least one frame
        const QString path = Dir() + "/" + name;
        if (!QNProject::SavePrj(path, false))
            qWarning("save failed: %s", qPrintable(OutputTexts().join(" | ")));
        return path;
    }

    // The zip inside a saved project file, unpacked into a folder.
    QString UnpackSaved(const QString& path)
    {
        const QString zip = path + ".zip";
        WriteAll(zip, QByteArray::fromBase64(FileBytes(path)));
        const QString dir = path + ".unpacked";
        QStringList files;
        QString problem;
        ProjectZip::ExtractDir(zip, dir, files, problem);
        return dir;
    }

    // Repacks an unpacked project as a project file.
    QString Repack(const QString& dir, const QString& name)
    {
        const QString path = Dir() + "/" + name;
        if (!ProjectZip::CompressDir(path, dir) || !QNProject::EncodePrjFile(path))
            qWarning("repack failed");
        return path;
    }

private Q_SLOTS:
    void init()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        QDir().mkpath(Dir());
        m_Ui.reset(new FakeUiService);
        m_User.reset(new QSettings(m_App->FilePath("user.ini"), QSettings::IniFormat));
        g_UserSettings = m_User.data();
        g_RecentPrjList.clear();
        g_ShowMessageOn = true;
        g_CurPrjPath.clear();
        QNProject::ClearModified();
        m_Menus.clear();
        ProjectShell::updateRecentPrjMenu = [] {};
    }

    void cleanup()
    {
        QNProject::ClearProject();
        ProjectShell::savePrj = nullptr;
        ProjectShell::runOpenEncryptPrjDlg = nullptr;
        g_UserSettings = nullptr;
        m_User.reset();
        m_Ui.reset();
        m_App.reset();
    }

    void savedFileIsBase64OfAZipThatStandardToolsList()
    {
        const QString path = SaveNewProject("p.tq");
        const QByteArray text = FileBytes(path);
        QVERIFY(!text.isEmpty());
        QVERIFY(QRegularExpression("^[A-Za-z0-9+/]+={0,2}$").match(QString::fromLatin1(text)).hasMatch());

        const QString zip = path + ".zip";
        QString listing;
        if (!QStandardPaths::findExecutable("base64").isEmpty() && !QStandardPaths::findExecutable("unzip").isEmpty()) {
            QProcess decode;
            decode.setStandardInputFile(path);
            decode.setStandardOutputFile(zip);
            decode.start("base64", {"-d"});
            QVERIFY(decode.waitForFinished(10000));
            QCOMPARE(decode.exitCode(), 0);
            QProcess list;
            list.start("unzip", {"-l", zip});
            QVERIFY(list.waitForFinished(10000));
            QCOMPARE(list.exitCode(), 0);
            listing = QString::fromUtf8(list.readAllStandardOutput());
        } else {
            QProcess py;
            py.start("python3", {"-c", "import base64,sys,zipfile,io;"
                                       "z=zipfile.ZipFile(io.BytesIO(base64.b64decode(open(sys.argv[1],'rb').read())));"
                                       "print('\\n'.join(z.namelist()))",
                                 path});
            QVERIFY(py.waitForFinished(10000));
            QCOMPARE(py.exitCode(), 0);
            listing = QString::fromUtf8(py.readAllStandardOutput());
        }
        QVERIFY2(listing.contains("PrjInfo.vmt"), qPrintable(listing));
        QVERIFY2(listing.contains("HMI1/HMIParam.vmt"), qPrintable(listing));
        QVERIFY2(listing.contains("HMI1/HMIConfig.vmt"), qPrintable(listing));
        QVERIFY(!listing.contains("PrjFile.zip"));

        // PrjInfo.vmt holds exactly the editor version, the project name and the language
        g_CurLang = "English";
        QVERIFY(QNProject::SavePrj(path, false));
        const QString dir = UnpackSaved(path);
        QCOMPARE(FileBytes(dir + "/PrjInfo.vmt"), PrjInfoBytes(g_AppVersion, g_CurPrjName, "English"));
    }

    void openAcceptsEveryForm_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("Base64 in one line") << "plain";
        QTest::newRow("Base64 with line breaks") << "lf";
        QTest::newRow("Base64 with CR LF line breaks") << "crlf";
        QTest::newRow("zip archive") << "zip";
    }
    void openAcceptsEveryForm()
    {
        QFETCH(QString, form);
        const QString saved = SaveNewProject("src.tq");
        QNProject::ClearProject();
        const QByteArray text = FileBytes(saved);
        QByteArray content;
        if (form == "plain")
            content = text;
        else if (form == "zip")
            content = QByteArray::fromBase64(text);
        else
            for (int i = 0; i < text.size(); i += 76)
                content += text.mid(i, 76) + (form == "lf" ? "\n" : "\r\n");
        const QString path = Dir() + "/open.tq";
        WriteAll(path, content);

        QVERIFY2(QNProject::OpenPrj(path), qPrintable(OutputTexts().join('|')));
        QVERIFY(g_HMI);
        QCOMPARE(g_HMI->hmiParam->name, QString("HMI1"));
        QVERIFY(g_PrjOpened);
        QCOMPARE(g_CurPrjPath, path);
        QCOMPARE(MainWindow::GetInstance()->windowTitle(),
                 QCoreApplication::applicationName() + " - " + QDir::toNativeSeparators(path));
        // the temporary decoding files are gone
        QVERIFY(!QFile::exists(g_WorkDir + "/open.tqDecryption"));
        QVERIFY(!QFile::exists(g_WorkDir + "/open.tqDecryptionNew"));
    }

    void openRefusesWhatCannotBeAProject_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty file") << QByteArray() << "打开工程失败,无法解析工程！";
        QTest::newRow("only characters outside Base64") << QByteArray("\n\n***\n") << "打开工程失败,无法解析工程！";
        QTest::newRow("Base64 of no zip") << QByteArray("SGVsbG8gd29ybGQ=") << "打开工程失败,工程文件损坏！";
    }
    void openRefusesWhatCannotBeAProject()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = Dir() + "/bad.tq";
        WriteAll(path, content);
        QVERIFY(!QNProject::OpenPrj(path));
        QCOMPARE(OutputTexts(), QStringList{message});
        QVERIFY(!g_PrjOpened);
        QVERIFY(!QFile::exists(g_WorkDir + "/bad.tqDecryption"));
    }

    // A file that fails to open gives the project that was open back from
    // its file, without asking again for its password.
    void failedOpenGivesBackTheOpenProject_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty file") << QByteArray() << false << "打开工程失败,无法解析工程！";
        QTest::newRow("Base64 of no zip") << QByteArray("SGVsbG8gd29ybGQ=") << false << "打开工程失败,工程文件损坏！";
        QTest::newRow("after a locked project") << QByteArray("SGVsbG8gd29ybGQ=") << true << "打开工程失败,工程文件损坏！";
    }
    void failedOpenGivesBackTheOpenProject()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, locked);
        QFETCH(QString, message);
        g_HMI = NewSettledRoot();
        g_HMI->editForm->NewFrame(1, "F1");
        g_HMI->editForm->NewFrame(2, "Kept");
        g_HMI->prjEncrypt->enabled = locked;
        g_HMI->prjEncrypt->password = "abc";
        const QString saved = Dir() + "/kept.tq";
        QVERIFY(QNProject::SavePrj(saved, false));
        QNProject::ClearProject();
        int asked = 0;
        ProjectShell::runOpenEncryptPrjDlg = [&asked] { ++asked; return true; };
        QVERIFY(QNProject::OpenPrj(saved));
        const QString bad = Dir() + "/bad.tq";
        WriteAll(bad, content);

        QVERIFY(!QNProject::OpenPrj(bad));
        ProjectShell::runOpenEncryptPrjDlg = nullptr;
        QCOMPARE(OutputTexts().value(0), message);
        QVERIFY(g_PrjOpened);
        QVERIFY(g_HMI);
        QCOMPARE(g_CurPrjPath, saved);
        QCOMPARE(g_HMI->editForm->frameList.size(), 2);
        QCOMPARE(g_HMI->editForm->frameList.at(1)->Name(), QString("Kept"));
        QCOMPARE(asked, locked ? 1 : 0);
    }

    // A real project file spoilt in one of its parts, or written by a newer
    // editor, is refused: the open project stays open with its file, and
    // the refused file keeps every byte.
    void refusedProjectLeavesTheOpenOneAndTheFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("box");   // title of the box shown, "" for none
        QTest::newRow("newer version") << "newer" << "警告";
        QTest::newRow("frame file cut short") << "frame" << "";
        QTest::newRow("no panel information file") << "param" << "警告";
        QTest::newRow("no frame file") << "frames" << "";
    }
    void refusedProjectLeavesTheOpenOneAndTheFile()
    {
        QFETCH(QString, damage);
        QFETCH(QString, box);
        const QString dir = UnpackSaved(SaveNewProject("other.tq"));
        QNProject::ClearProject();
        const QString frame = dir + "/HMI1/Frame/0001-frame1.frm";
        if (damage == "newer")
            WriteAll(dir + "/PrjInfo.vmt", PrjInfoBytes("V120", "HMI1", "Chinese"));
        else if (damage == "frame")
            WriteAll(frame, FileBytes(frame).left(20));
        else if (damage == "param")
            QFile::remove(dir + "/HMI1/HMIParam.vmt");
        else
            QFile::remove(frame);
        const QString bad = Repack(dir, "refused.tq");
        const QByteArray badBytes = FileBytes(bad);

        g_HMI = NewSettledRoot();
        g_HMI->editForm->NewFrame(1, "F1");
        g_HMI->editForm->NewFrame(2, "Kept");
        const QString kept = Dir() + "/kept.tq";
        QVERIFY(QNProject::SavePrj(kept, false));
        QNProject::ClearProject();
        QVERIFY(QNProject::OpenPrj(kept));
        const QByteArray keptBytes = FileBytes(kept);
        ScopedVersionTable versions({{"V110", 10}, {"V120", 12}}, g_AppVersion);
        m_Ui->messages.clear();

        QVERIFY(!QNProject::OpenPrj(bad));
        QVERIFY2(!OutputTexts().isEmpty() || !m_Ui->messages.isEmpty(), "refused without a word");
        QCOMPARE(m_Ui->messages.isEmpty() ? QString() : m_Ui->messages.first().title, box);
        QVERIFY(g_PrjOpened);
        QCOMPARE(g_CurPrjPath, kept);
        QCOMPARE(g_HMI->editForm->frameList.size(), 2);
        QCOMPARE(g_HMI->editForm->frameList.at(1)->Name(), QString("Kept"));
        QCOMPARE(FileBytes(bad), badBytes);
        QCOMPARE(FileBytes(kept), keptBytes);
        // what stays open still saves
        QVERIFY(QNProject::SavePrj(kept, false));
    }

    // Nothing to open at the path, or a folder of a project file's name
    // there: said so, nothing asked, the open project kept as it is.
    void missingFileKeepsTheOpenProject_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("nothing") << false;
        QTest::newRow("a folder") << true;
    }
    void missingFileKeepsTheOpenProject()
    {
        QFETCH(bool, folder);
        g_HMI = NewSettledRoot();
        HMI* open = g_HMI;
        QNProject::SetModified(0, true);
        const QString path = Dir() + "/none.tq";
        if (folder)
            QVERIFY(QDir().mkpath(path + "/HMI1"));
        QVERIFY(!QNProject::OpenPrj(path));
        QCOMPARE(OutputTexts(), QStringList{QString("HMI工程文件%1不存在!").arg(path)});
        QVERIFY(m_Ui->messages.isEmpty());
        QCOMPARE(g_HMI, open);
    }

    // A picture keeps its folder when another editor opens the project,
    // whatever the user named the saving editor's application folder.
    void picturesKeepTheirFolderInAnotherEditor_data()
    {
        QTest::addColumn<QString>("savedBy");  // the saving editor's application folder
        QTest::newRow("plain name") << "QNTouch";
        QTest::newRow("named like the imported pictures") << "ExtPiclib";
        QTest::newRow("containing the imported pictures' name") << "MyExtPiclibTools";
        QTest::newRow("named like the custom pictures") << "Customlib";
    }

    void picturesKeepTheirFolderInAnotherEditor()
    {
        QFETCH(QString, savedBy);
        QVERIFY(QNProject::InitFolders(m_App->FilePath(savedBy)));
        QNProject::MakeWorkDirs();
        g_HMI = NewSettledRoot();
        Frame* frame = g_HMI->editForm->NewFrame(1, "F1");
        const QList<QPair<QString, QColor>> pictures = {{g_CustomlibDir + "/CustomPic0.png", Qt::red},
                                                        {g_ExtPiclibDir + "/ExtPic0.png", Qt::blue}};
        for (int i = 0; i < pictures.size(); ++i) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(pictures[i].second);
            QVERIFY(image.save(pictures[i].first));
            auto* object = new StaticImage(QRectF(-20, -20, 40, 40));
            object->SetControlNo(i + 1);
            object->picture.SetPath(pictures[i].first, false);
            object->imgList.paths = QStringList{pictures[i].first};
            object->imgList.svgFlags = QList<bool>{false};
            frame->addItem(object);
            object->setPos(100 + 100 * i, 100);
        }
        const QString path = Dir() + "/p.tq";
        QVERIFY(QNProject::SavePrj(path, false));
        QNProject::ClearProject();

        QVERIFY(QNProject::InitFolders(m_App->FilePath("second")));
        QNProject::MakeWorkDirs();
        QVERIFY(QNProject::OpenPrj(path));
        QMap<qreal, StaticImage*> opened;
        for (Frame* f : g_HMI->editForm->frameList)
            for (QGraphicsItem* item : f->items())
                if (auto* object = dynamic_cast<StaticImage*>(item))
                    opened.insert(object->pos().x(), object);
        QCOMPARE(opened.size(), 2);
        const QStringList expected = {g_CustomlibDir + "/CustomPic0.png", g_ExtPiclibDir + "/ExtPic0.png"};
        for (int i = 0; i < expected.size(); ++i) {
            const StaticImage* object = opened.values().at(i);
            QCOMPARE(object->picture.path, expected[i]);
            QCOMPARE(object->imgList.paths, QStringList{expected[i]});
            QVERIFY(!object->picture.image.isNull());
            QCOMPARE(object->picture.image.pixelColor(4, 4), pictures[i].second);
        }
        QCOMPARE(QDir(g_ExtPiclibDir).entryList(QDir::Files), QStringList{"ExtPic0.png"});
    }

    void unzipRefusesEntriesOutsideTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << "../evil.txt";
        QTest::newRow("parent inside a path") << "HMI1/../../evil.txt";
        QTest::newRow("backslash parent") << "..\\evil.txt";
        QTest::newRow("absolute path") << "/tmp/evil.txt";
        QTest::newRow("backslash root") << "\\evil.txt";
        QTest::newRow("drive letter") << "C:/evil.txt";
        QTest::newRow("drive-relative") << "C:evil.txt";
    }
    void unzipRefusesEntriesOutsideTheFolder()
    {
        QFETCH(QString, name);
        // a sound entry first: nothing at all is written from a refused archive
        const QString zip = Dir() + "/slip.zip";
        WriteZip(zip, {{"PrjInfo.vmt", PrjInfoBytes("V110", "x", "Chinese")}, {name, "evil"}});
        const QString target = m_App->FilePath("a/b/target");
        QStringList files;
        QString problem;
        QCOMPARE(ProjectZip::ExtractDir(zip, target, files, problem), ProjectZip::Unsafe);
        QCOMPARE(problem, name);
        QVERIFY(files.isEmpty());
        QVERIFY(!QFileInfo::exists(target + "/PrjInfo.vmt"));
        QVERIFY(!QFileInfo::exists(m_App->FilePath("a/b/evil.txt")));

        // the open reports it clearly, also inside Base64 text
        QVERIFY(QNProject::EncodePrjFile(zip));
        QVERIFY(!QNProject::OpenPrj(zip));
        const QStringList texts = OutputTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().contains(name) && texts.first().contains("拒绝打开"), qPrintable(texts.first()));
        QVERIFY(!g_HMI);
    }

    // Sizes and counts beyond the limits are refused before anything is
    // written; an extraction that fails halfway takes back what it wrote and
    // leaves what was in the folder before.
    void unzipBoundsAndTakesBack_data()
    {
        QTest::addColumn<ZipEntries>("entries");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("wroteFirst");   // the failure came after a written file
        const QByteArray small(100, 's');
        QTest::newRow("an entry beyond its limit") << ZipEntries{{"PrjInfo.vmt", small}, {"big.png", QByteArray(2000, 'x')}}
                                                   << int(ProjectZip::TooLarge) << "big.png" << false;
        QTest::newRow("entries beyond the total") << ZipEntries{{"a", QByteArray(900, 'a')}, {"b", QByteArray(900, 'b')},
                                                                {"c", QByteArray(900, 'c')}}
                                                  << int(ProjectZip::TooLarge) << "c" << false;
        QTest::newRow("more entries than allowed") << ZipEntries{{"1", small}, {"2", small}, {"3", small}, {"4", small},
                                                                 {"5", small}}
                                                   << int(ProjectZip::TooLarge) << "5" << false;
        QTest::newRow("a file where a folder must go") << ZipEntries{{"HMI1/F1.frm", small}, {"HMI1/F1.frm/x", small}}
                                                       << int(ProjectZip::Failed) << "HMI1/F1.frm/x" << true;
    }
    void unzipBoundsAndTakesBack()
    {
        QFETCH(ZipEntries, entries);
        QFETCH(int, status);
        QFETCH(QString, problem);
        QFETCH(bool, wroteFirst);
        const QString zip = Dir() + "/bounded.zip";
        WriteZip(zip, entries);
        const QString target = m_App->FilePath("unpack/target");
        ProjectZip::Limits limits;
        limits.entryBytes = 1000;
        limits.totalBytes = 2000;
        limits.entries = 4;
        QStringList files;
        QString found;
        // into a new folder: nothing of it stays
        QCOMPARE(int(ProjectZip::ExtractDir(zip, target, files, found, limits)), status);
        QCOMPARE(found, problem);
        QVERIFY(files.isEmpty());
        QVERIFY(!QFileInfo::exists(m_App->FilePath("unpack")));
        // into a folder with a file of its own: the file stays
        QVERIFY(QDir().mkpath(target));
        WriteAll(target + "/keep.txt", "keep");
        QCOMPARE(int(ProjectZip::ExtractDir(zip, target, files, found, limits)), status);
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"keep.txt"});
        QCOMPARE(FileBytes(target + "/keep.txt"), QByteArray("keep"));
        // the same archive within the default limits
        if (!wroteFirst) {
            QDir(m_App->FilePath("unpack")).removeRecursively();
            QCOMPARE(ProjectZip::ExtractDir(zip, target, files, found), ProjectZip::Extracted);
            QCOMPARE(files.size(), entries.size());
        }
    }

    // The open says which entry would unpack too large.
    void tooLargeEntryIsReported()
    {
        const QString dir = UnpackSaved(SaveNewProject("large.tq"));
        QNProject::ClearProject();
        const QString zip = Dir() + "/large.zip";
        QVERIFY(ProjectZip::CompressDir(zip, dir));
        // the central directory's size of the first entry, patched to 3 GB
        QByteArray bytes = FileBytes(zip);
        const int central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
        QVERIFY(central > 0);
        const quint32 huge = 3000000000u;
        for (int i = 0; i < 4; ++i)
            bytes[central + 24 + i] = char((huge >> (8 * i)) & 0xFF);
        WriteAll(zip, bytes.toBase64());
        QVERIFY(!QNProject::OpenPrj(zip));
        const QStringList texts = OutputTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().contains("解压后过大"), qPrintable(texts.first()));
        QVERIFY(!g_HMI);
        QVERIFY(QDir(g_SaveDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void unsafePanelNameIsRefused()
    {
        // a project whose panel parameters name a folder outside the save folder
        const QString dir = UnpackSaved(SaveNewProject("src.tq"));
        QNProject::ClearProject();
        QByteArray param;
        QDataStream s(&param, QIODevice::WriteOnly);
        PanelFormat::Pin(s);
        s << QString("../../outside") << QString("QN07000") << qint8(0) << qint16(800) << qint16(480);
        WriteAll(dir + "/HMI1/HMIParam.vmt", param);
        const QString path = Repack(dir, "evil.tq");
        QVERIFY(!QNProject::OpenPrj(path));
        QVERIFY(!g_PrjOpened);
        QVERIFY(!QFileInfo::exists(g_WorkDir + "/outside"));
        QVERIFY(!QFileInfo::exists(g_TmpDir + "/outside"));
        QVERIFY(!OutputTexts().isEmpty());
    }

    void versionCheck_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<VersionOrdinals>("ordinals");
        QTest::addColumn<int>("answer");  // to the older-project question
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("box");  // title of the box shown, "" for none
        const VersionOrdinals table = {{"V110", 10}, {"V105", 5}, {"V120", 12}};
        QTest::newRow("same version") << "V110" << table << 0 << true << "";
        QTest::newRow("older, No") << "V105" << table << int(QMessageBox::No) << true << "询问";
        QTest::newRow("older, Cancel") << "V105" << table << int(QMessageBox::Cancel) << false << "询问";
        QTest::newRow("older, box closed otherwise") << "V105" << table << int(QMessageBox::Escape) << false << "询问";
        QTest::newRow("newer") << "V120" << table << 0 << false << "警告";
        QTest::newRow("unknown version") << "V999" << table << 0 << false << "警告";
        QTest::newRow("1.0 without ordinal is older") << "1.0" << table << int(QMessageBox::No) << true << "询问";
        // ordinals are compared as 16-bit numbers: 65546 counts as 10
        QTest::newRow("16-bit ordinals")
            << "V105" << VersionOrdinals{{"V110", 65546}, {"V105", 11}} << 0 << false << "警告";
    }
    void versionCheck()
    {
        QFETCH(QString, version);
        QFETCH(VersionOrdinals, ordinals);
        QFETCH(int, answer);
        QFETCH(bool, opened);
        QFETCH(QString, box);
        const QString dir = UnpackSaved(SaveNewProject("src.tq"));
        QNProject::ClearProject();
        WriteAll(dir + "/PrjInfo.vmt", PrjInfoBytes(version, "工程", "Chinese"));
        const QString path = Repack(dir, "versioned.tq");

        ScopedVersionTable versions(ordinals, g_AppVersion);
        g_OlderPrjOpened = false;
        m_Ui->answers = {QMessageBox::StandardButton(answer)};
        QCOMPARE(QNProject::OpenPrj(path), opened);
        QCOMPARE(m_Ui->messages.isEmpty() ? QString() : m_Ui->messages.first().title, box);
        if (box == "警告")
            QVERIFY(m_Ui->messages.first().text.startsWith("工程版本为" + version + "\n打开可能"));
        if (!opened)
            return;
        QCOMPARE(g_CurPrjName, QString("工程"));
        // an accepted older project asks to be saved in the current form
        // (the older-project flag itself is cleared again by the load's panel-model step)
        const bool older = box == "询问";
        QString changes;
        QCOMPARE(QNProject::GetChangeText(changes), older);
        QCOMPARE(QNProject::IsBackupModified(2), older);
    }

    // Yes to the backup question of an older project: the copy is made
    // (over a file of that name, which the file dialog has asked about), or
    // the project does not open; the project file itself is no copy.
    void olderProjectYesCopiesTheFile_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<bool>("opened");
        QTest::newRow("new name") << "old-copy.tq" << true;
        QTest::newRow("over an earlier copy") << "earlier.tq" << true;
        QTest::newRow("copy cannot be written") << "missing/old-copy.tq" << false;
        QTest::newRow("onto the project file itself") << "old.tq" << false;
    }
    void olderProjectYesCopiesTheFile()
    {
        QFETCH(QString, copy);
        QFETCH(bool, opened);
        const QString dir = UnpackSaved(SaveNewProject("src.tq"));
        QNProject::ClearProject();
        WriteAll(dir + "/PrjInfo.vmt", PrjInfoBytes("V105", "p", "Chinese"));
        const QString path = Repack(dir, "old.tq");
        WriteAll(Dir() + "/earlier.tq", "an earlier copy");
        ScopedVersionTable versions({{"V110", 10}, {"V105", 5}}, g_AppVersion);
        m_Ui->answers = {QMessageBox::Yes};
        m_Ui->fileName = Dir() + "/" + copy;
        QCOMPARE(QNProject::OpenPrj(path), opened);
        QCOMPARE(g_PrjOpened, opened);
        if (opened) {
            QCOMPARE(FileBytes(Dir() + "/" + copy), FileBytes(path));
            QCOMPARE(m_Ui->messages.size(), 1);
        } else {
            QCOMPARE(m_Ui->messages.size(), 2);
            QCOMPARE(m_Ui->messages.last().text, QString("不能将工程备份到%1，工程未打开！")
                                                      .arg(QDir::toNativeSeparators(Dir() + "/" + copy)));
        }
    }

    // The version question of an older project gives the backup timer a
    // turn while the project is only half opened (the upload opens its
    // project this way, outside the busy mark of the open command): a
    // change of the project closed before still waits for its backup.
    void aBackupDueWhileAProjectOpensLeavesItWhole()
    {
        const QString dir = UnpackSaved(SaveNewProject("src.tq"));
        QNProject::ClearProject();
        WriteAll(dir + "/PrjInfo.vmt", PrjInfoBytes("V105", "p", "Chinese"));
        const QString path = Repack(dir, "old.tq");
        ScopedVersionTable versions({{"V110", 10}, {"V105", 5}}, g_AppVersion);
        const bool enabled = g_BackupEnabled;
        const int frameTime = g_BackupFrameTime;
        g_BackupEnabled = true;
        g_BackupFrameTime = 0;
        QNProject::SetBackupModified(0, true);
        m_Ui->answers = {QMessageBox::No};
        m_Ui->onMessage = [] { QNProject::BackupTick(); };

        const bool opened = QNProject::OpenPrj(path);
        m_Ui->onMessage = nullptr;
        g_BackupEnabled = enabled;
        g_BackupFrameTime = frameTime;
        QCOMPARE(m_Ui->messages.size(), 1);
        QVERIFY2(opened, qPrintable(OutputTexts().join(" | ")));
        QCOMPARE(g_HMI->editForm->frameList.size(), 1);
        QCOMPARE(g_HMI->editForm->frameList.first()->Name(), QString("F1"));
        // no backup of a project not yet open was made
        QVERIFY(QDir(g_BackupDir).entryList({"*.bak*"}).isEmpty());
    }

    void passwordProtectedProjectNeedsThePassword()
    {
        const QString dir = UnpackSaved(SaveNewProject("src.tq"));
        QNProject::ClearProject();
        // the same project with its password switched on
        g_HMI = NewSettledRoot();
        QVERIFY(QNProject::OpenPrj(Repack(dir, "copy.tq")));
        g_HMI->prjEncrypt->enabled = true;
        g_HMI->prjEncrypt->password = "abc";
        const QString path = Dir() + "/locked.tq";
        QVERIFY(QNProject::SavePrj(path, false));
        QNProject::ClearProject();

        int asked = 0;
        ProjectShell::runOpenEncryptPrjDlg = [&asked] { ++asked; return false; };
        QVERIFY(!QNProject::OpenPrj(path));
        QCOMPARE(asked, 1);
        QVERIFY(!g_HMI);
        QVERIFY(!g_PrjOpened);
        ProjectShell::runOpenEncryptPrjDlg = [&asked] { ++asked; return true; };
        QVERIFY(QNProject::OpenPrj(path));
        QCOMPARE(asked, 2);
    }

    void savePrompt_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveResult");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("saves");
        QTest::addColumn<bool>("stillChanged");
        QTest::newRow("nothing changed") << false << 0 << true << true << 0 << false;
        QTest::newRow("Yes, saved") << true << int(QMessageBox::Yes) << true << true << 1 << true;
        QTest::newRow("Yes, save failed") << true << int(QMessageBox::Yes) << false << false << 1 << true;
        QTest::newRow("No") << true << int(QMessageBox::No) << true << true << 0 << false;
        QTest::newRow("Cancel") << true << int(QMessageBox::Cancel) << true << false << 0 << true;
        QTest::newRow("closed otherwise") << true << int(QMessageBox::Escape) << true << true << 0 << true;
    }
    void savePrompt()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, saveResult);
        QFETCH(bool, result);
        QFETCH(int, saves);
        QFETCH(bool, stillChanged);
        g_HMI = NewSettledRoot();
        if (changed)
            QNProject::SetModified(5, true);
        int saveCount = 0;
        ProjectShell::savePrj = [&] { ++saveCount; return saveResult; };
        m_Ui->answers = {QMessageBox::StandardButton(answer)};
        QCOMPARE(QNProject::AskSavePrj(), result);
        QCOMPARE(saveCount, saves);
        QCOMPARE(m_Ui->messages.size(), changed ? 1 : 0);
        if (changed) {
            QCOMPARE(m_Ui->messages.first().title, QString("询问"));
            QCOMPARE(m_Ui->messages.first().text, QString("1. 控件属性设置有改动;\n是否保存当前工程?"));
        }
        QString text;
        QCOMPARE(QNProject::GetChangeText(text), stillChanged);
        QNProject::ClearModified();
    }

    void cancelledPromptKeepsTheProjectOnOpen()
    {
        const QString path = SaveNewProject("p.tq");
        HMI* open = g_HMI;
        QNProject::SetModified(0, true);
        m_Ui->answers = {QMessageBox::Cancel};
        QVERIFY(!QNProject::OpenPrj(path));
        QCOMPARE(g_HMI, open);
        QCOMPARE(g_CurPrjPath, path);
        QNProject::ClearModified();
    }

    void failedSaveKeepsThePreviousFileAndReports()
    {
        const QString path = SaveNewProject("p.tq");
        const QByteArray before = FileBytes(path);
        QNProject::SetModified(0, true);
        const QStringList recent = g_RecentPrjList;
        // a file where the save folder belongs: the project information cannot be written
        QDir(g_SaveDir).removeRecursively();
        QDir(g_WorkDir).remove("Save");
        WriteAll(g_SaveDir, "in the way");
        QVERIFY(!QNProject::SavePrj(Dir() + "/other.tq", false));
        QFile::remove(g_SaveDir);
        QCOMPARE(OutputTexts(), QStringList{"保存工程失败：保存工程信息失败!"});
        QCOMPARE(FileBytes(path), before);
        QVERIFY(!QFile::exists(Dir() + "/other.tq"));
        QCOMPARE(g_CurPrjPath, path);
        QCOMPARE(g_RecentPrjList, recent);
        QString changes;
        QVERIFY(QNProject::GetChangeText(changes));
        QNProject::ClearModified();

        // a target folder that does not exist
        QVERIFY(!QNProject::SavePrj(Dir() + "/missing/p.tq", false));
        QCOMPARE(OutputTexts(), QStringList{"保存工程失败：保存路径不可用!"});
    }

    // A disk that fills up while the project is saved, here a limit on the
    // size of the files this process writes: the save fails, says so and
    // leaves the previous project file whole, be it a screen file or the
    // project file itself that the disk cannot hold.
    void saveOnAFullDiskKeepsThePreviousFile_data()
    {
        QTest::addColumn<int>("objects");
        QTest::addColumn<QString>("full");
        QTest::newRow("at a frame file") << 40 << "frame";
        QTest::newRow("at the project file") << 0 << "project";
    }
    void saveOnAFullDiskKeepsThePreviousFile()
    {
        QFETCH(int, objects);
        QFETCH(QString, full);
        const QString path = SaveNewProject("p.tq");
        Frame* frame = g_HMI->editForm->frameList.first();
        for (int i = 0; i < objects; ++i) {
            QGraphicsItem* item = ObjectTypeRegistry::Create(ObjectTypeNumber::BitButton, QRectF(0, 0, 40, 30));
            item->setPos(10 + (i % 10) * 50, 10 + (i / 10) * 40);
            frame->addItem(item);
        }
        QVERIFY(QNProject::SavePrj(path, false));
        const QByteArray before = FileBytes(path);
        const qint64 zip = QByteArray::fromBase64(before).size();
        qint64 frameFile = 0, others = 0;
        QDirIterator it(g_SaveDir, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            qint64& largest = file.suffix() == "frm" ? frameFile : others;
            largest = qMax(largest, file.size());
        }
        // the limit cuts the chosen file short and lets every file before it through
        const qint64 limit = full == "frame" ? frameFile - 1 : (qMax(qMax(zip, frameFile), others) + before.size()) / 2;
        QVERIFY2(others < limit && (full == "frame" ? before.size() < limit : qMax(zip, frameFile) < limit),
                 qPrintable(QString("limit %1: frame %2, others %3, zip %4, project %5")
                                .arg(limit).arg(frameFile).arg(others).arg(zip).arg(before.size())));

        g_HMI->editForm->NewFrame(2, "F2");
        QNProject::SetModified(2, true);
        {
            FileSizeLimit disk(limit);
            QVERIFY(!QNProject::SavePrj(path, false));
        }
        QVERIFY2(!OutputTexts().isEmpty() && OutputTexts().last().startsWith("保存工程失败"),
                 qPrintable(OutputTexts().join('|')));
        QCOMPARE(FileBytes(path), before);
        QString changes;
        QVERIFY(QNProject::GetChangeText(changes));
        // with room again the save goes through
        QVERIFY(QNProject::SavePrj(path, false));
        QVERIFY(FileBytes(path) != before);
    }

    // A work folder that cannot take the project being opened (a full disk,
    // here a limit on the size of the files this process writes): the open
    // fails without calling the project file damaged, and the file stays.
    void openOnAFullDiskDoesNotCallTheFileDamaged()
    {
        const QString path = SaveNewProject("p.tq");
        Frame* frame = g_HMI->editForm->frameList.first();
        for (int i = 0; i < 40; ++i) {
            QGraphicsItem* item = ObjectTypeRegistry::Create(ObjectTypeNumber::BitButton, QRectF(0, 0, 40, 30));
            item->setPos(10 + (i % 10) * 50, 10 + (i / 10) * 40);
            frame->addItem(item);
        }
        QVERIFY(QNProject::SavePrj(path, false));
        qint64 frameFile = 0;
        QDirIterator it(g_SaveDir, {"*.frm"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            frameFile = qMax(frameFile, QFileInfo(it.next()).size());
        const QByteArray before = FileBytes(path);
        // the project file and its archive fit, the frame unpacked does not
        QVERIFY2(before.size() < frameFile - 1, qPrintable(QString("%1 %2").arg(before.size()).arg(frameFile)));
        QNProject::ClearProject();
        {
            FileSizeLimit disk(frameFile - 1);
            QVERIFY(!QNProject::OpenPrj(path));
        }
        QCOMPARE(OutputTexts(), QStringList{QString("打开工程失败：工作目录%1写入失败（磁盘已满？），工程文件未被改动！")
                                                .arg(QDir::toNativeSeparators(g_WorkDir))});
        QVERIFY(!g_PrjOpened);
        QCOMPARE(FileBytes(path), before);
        QVERIFY(QNProject::OpenPrj(path));
        QCOMPARE(g_HMI->editForm->frameList.first()->items().isEmpty(), false);
    }

    // A frame file with bytes no object record starts with opens with the
    // rest of the project; saving over its file asks first, once.
    void projectWithAnUnreadableObjectOpensAndAsksBeforeSaving()
    {
        const QString dir = UnpackSaved(SaveNewProject("src.tq"));
        QNProject::ClearProject();
        QDirIterator frames(dir, {"*.frm"}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(frames.hasNext());
        const QString frame = frames.next();
        const qint64 end = QFileInfo(frame).size();
        {
            QFile file(frame);
            QVERIFY(file.open(QIODevice::Append));
            // a type number no object has, and a value
            file.write(StreamBytes([](QDataStream& s) { s << qint32(65555) << qint32(7); }));
        }
        const QString path = Repack(dir, "damaged.tq");
        const QByteArray before = FileBytes(path);

        QVERIFY2(QNProject::OpenPrj(path), qPrintable(OutputTexts().join('|')));
        QCOMPARE(OutputTexts(), QStringList{QString("画面-001:F1：文件第%1字节起的8字节不是可读的图元记录，已跳过！")
                                                .arg(end)});
        QVERIFY(m_Ui->messages.isEmpty());

        // No: the file stays as it was.
        m_Ui->answers = {QMessageBox::No};
        QVERIFY(!QNProject::SavePrj(path, false));
        QCOMPARE(m_Ui->messages.size(), 1);
        QCOMPARE(m_Ui->messages.first().icon, QMessageBox::Question);
        QVERIFY(m_Ui->messages.first().text.startsWith("打开工程时有1个图元无法读取而未能载入"));
        QCOMPARE(FileBytes(path), before);
        // Saved elsewhere or as a backup: nothing is overwritten, nothing asked.
        QVERIFY(QNProject::SavePrj(Dir() + "/damaged.bak", true));
        QCOMPARE(m_Ui->messages.size(), 1);

        // Yes: saved without the bytes; the next save asks nothing.
        m_Ui->answers = {QMessageBox::Yes};
        QVERIFY(QNProject::SavePrj(path, false));
        QCOMPARE(m_Ui->messages.size(), 2);
        QVERIFY(FileBytes(path) != before);
        QVERIFY(QNProject::SavePrj(path, false));
        QCOMPARE(m_Ui->messages.size(), 2);
        QNProject::ClearProject();
        QVERIFY(QNProject::OpenPrj(path));
        QCOMPARE(OutputTexts(), QStringList());
    }

    void backupSaveLeavesTheUserStateAlone()
    {
        const QString path = SaveNewProject("p.tq");
        const QString title = MainWindow::GetInstance()->windowTitle();
        const QStringList recent = g_RecentPrjList;
        QNProject::SetModified(1, true);
        Utility::ShowMessage("kept", 0);
        const QString backup = Dir() + "/b.bak";
        QVERIFY(QNProject::SavePrj(backup, true));
        QVERIFY(QFile::exists(backup));
        QCOMPARE(g_CurPrjPath, path);
        QCOMPARE(MainWindow::GetInstance()->windowTitle(), title);
        QCOMPARE(g_RecentPrjList, recent);
        QString changes;
        QVERIFY(QNProject::GetChangeText(changes));
        QCOMPARE(OutputTexts(), QStringList{"kept"});
        QNProject::ClearModified();
    }

    void recentList_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("after");
        const QStringList six = {"/p/1.tq", "/p/2.tq", "/p/3.tq", "/p/4.tq", "/p/5.tq", "/p/6.tq"};
        QTest::newRow("first entry") << QStringList() << "/p/1.tq" << QStringList{"/p/1.tq"};
        QTest::newRow("newest again: unchanged") << QStringList{"/p/1.tq", "/p/2.tq"} << "/p/2.tq"
                                                 << QStringList{"/p/1.tq", "/p/2.tq"};
        QTest::newRow("older entry moves to the end") << QStringList{"/p/1.tq", "/p/2.tq"} << "/p/1.tq"
                                                      << QStringList{"/p/2.tq", "/p/1.tq"};
        QTest::newRow("seventh drops the oldest")
            << six << "/p/7.tq" << QStringList{"/p/2.tq", "/p/3.tq", "/p/4.tq", "/p/5.tq", "/p/6.tq", "/p/7.tq"};
        QTest::newRow("newest of six: all stay") << six << "/p/6.tq" << six;
        QTest::newRow("older of six: oldest dropped, entry moved")
            << six << "/p/3.tq" << QStringList{"/p/2.tq", "/p/4.tq", "/p/5.tq", "/p/6.tq", "/p/3.tq"};
    }
    void recentList()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, path);
        QFETCH(QStringList, after);
        QStringList list = before;
        QNProject::AddRecentPrj(list, path);
        QCOMPARE(list, after);
        if (before != after)
            QCOMPARE(m_User->value("RecentPrj").toStringList(), after);
    }

    void savesAndOpensKeepTheRecentList()
    {
        const QString a = SaveNewProject("a.tq");
        QVERIFY(QNProject::SavePrj(Dir() + "/b.tq", false));
        QVERIFY(QNProject::SavePrj(a, false));
        QCOMPARE(g_RecentPrjList, (QStringList{Dir() + "/b.tq", a}));
        QVERIFY(QNProject::SavePrj(a, false));
        QCOMPARE(g_RecentPrjList.size(), 2);

        // an open before the start-up has finished (the command line) is not listed
        g_RecentPrjList.clear();
        g_ShowMessageOn = false;
        QVERIFY(QNProject::OpenPrj(a));
        QVERIFY(g_RecentPrjList.isEmpty());
        g_ShowMessageOn = true;
        QVERIFY(QNProject::OpenPrj(a));
        QCOMPARE(g_RecentPrjList, QStringList{a});
    }

    void clearWaitsForTheWorkersWithTheWaitBox()
    {
        g_HMI = NewSettledRoot();
        QThread* worker = QThread::create([] { QThread::msleep(300); });
        g_HMI->WatchThread(worker);
        worker->start();
        QTRY_COMPARE(g_HMI->RunningWorkers(), 1);
        QNProject::ClearProject();
        QVERIFY(worker->isFinished());
        QCOMPARE(m_Ui->execed.size(), 1);
        QVERIFY(!g_HMI);
        delete worker;
    }

    // The files below an unpacked project that match the filters, by name.
    static QMap<QString, QByteArray> ProjectFileBytes(const QString& dir,
                                                      const QStringList& filters = {"*.frm", "*.pfm"})
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(dir, filters, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(QDir(dir).relativeFilePath(path), FileBytes(path));
        }
        return files;
    }

    // The record of every object of a screen, by type number, in the order
    // of the screen's items.
    static QMultiMap<int, QByteArray> ObjectRecords(QGraphicsScene* screen)
    {
        QMultiMap<int, QByteArray> records;
        for (QGraphicsItem* item : screen->items(Qt::AscendingOrder)) {
            if (item->parentItem())
                continue;
            QByteArray bytes;
            QDataStream s(&bytes, QIODevice::WriteOnly);
            PanelFormat::Pin(s);
            if (auto* group = dynamic_cast<AbstractShapeType<QGraphicsItemGroup>*>(item))
                group->SaveToStream(s);
            else if (auto* single = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item))
                single->SaveToStream(s);
            records.insert(item->type(), bytes);
        }
        return records;
    }

    // One new object of every screen object type on the screen, in rows
    // inside its scene rectangle (overlapping where it is small), numbered
    // as a drawn one is; their type numbers in the order placed.
    static QList<int> PlaceEveryObjectType(QGraphicsScene* screen)
    {
        const QList<int> types = ObjectTypeRegistry::ScreenObjectTypes();
        const int columns = qBound(1, int(screen->width() - 60) / 50, 15);
        const int rows = (types.size() + columns - 1) / columns;
        const double rowStep = qMin(40.0, (screen->height() - 60) / rows);
        QList<int> placed;
        for (int i = 0; i < types.size(); ++i) {
            // centred on its origin, as every drawn or loaded object is
            QGraphicsItem* item = ObjectTypeRegistry::Create(types.at(i), QRectF(-20, -15, 40, 30));
            if (!item) {
                qWarning("type %d cannot be made", types.at(i));
                continue;
            }
            const QPointF at(10 + (i % columns) * 50, 10 + (i / columns) * rowStep);
            screen->addItem(item);
            item->setPos(at + QPointF(20, 15));
            if (auto* object = dynamic_cast<GraphicsItem*>(item)) {
                object->SetControlNo(qint16(FrameEditForm::ControlNoForCopy(item->type(), 1)));
                FrameEditForm::RegisterCopy(item);
            }
            // a shape drawn point by point has at least the two points of
            // its first click and its end
            if (auto* shape = dynamic_cast<GraphicsPolygonItem*>(item)) {
                shape->AddPoint(at);
                shape->AddPoint(at + QPointF(30, 20));
                shape->EndPoint(at + QPointF(30, 20), 0);
                shape->RecenterGeometry();
            }
            placed << item->type();
        }
        // drawn once, as the editor shows a screen: a clock display keeps
        // the text it drew last
        QImage image(screen->sceneRect().size().toSize(), QImage::Format_ARGB32);
        QPainter painter(&image);
        screen->render(&painter);
        return placed;
    }

    // The first file of `after` that differs from `before`, with where; empty
    // when both hold the same files byte for byte.
    static QString FirstDifference(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
    {
        if (before.keys() != after.keys())
            return QString("files %1 and %2").arg(before.keys().join(','), after.keys().join(','));
        for (const QString& name : before.keys()) {
            const QByteArray a = before.value(name), b = after.value(name);
            int at = 0;
            while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
                ++at;
            if (a != b)
                return QString("%1: %2 and %3 bytes, first difference at %4").arg(name).arg(a.size()).arg(b.size()).arg(at);
        }
        return QString();
    }

    // One object of every type a screen holds, as a new object is, through a
    // saved project file opened again: each comes back, and the opened
    // project saves the same screen files byte for byte.
    void everyObjectTypeComesBackFromTheProjectFile()
    {
        ManualClock clock;   // what the clock displays draw is stored
        // the editor's own interface font, which new objects take
        const QFont font = QApplication::font();
        QApplication::setFont(QFont("Times New Roman"));
        auto restore = qScopeGuard([&font] { QApplication::setFont(font); });
        g_HMI = NewSettledRoot();
        Frame* frame = g_HMI->editForm->NewFrame(1, "F1");
        // as the frame dialog leaves a frame
        frame->Prop().sheetPath = AppPaths::AppDir() + "/sheet.png";
        QList<int> placed = PlaceEveryObjectType(frame);
        QCOMPARE(placed.size(), 57);
        std::sort(placed.begin(), placed.end());
        const QMultiMap<int, QByteArray> records = ObjectRecords(frame);
        const QString path = Dir() + "/all.tq";
        QVERIFY2(QNProject::SavePrj(path, false), qPrintable(OutputTexts().join('|')));
        const QMap<QString, QByteArray> saved = ProjectFileBytes(UnpackSaved(path));

        QNProject::ClearProject();
        QVERIFY2(QNProject::OpenPrj(path), qPrintable(OutputTexts().join('|')));
        QVERIFY2(OutputTexts().isEmpty(), qPrintable(OutputTexts().join('|')));
        QList<int> loaded;
        for (QGraphicsItem* item : g_HMI->editForm->frameList.first()->items(Qt::AscendingOrder))
            if (!item->parentItem())
                loaded << item->type();
        std::sort(loaded.begin(), loaded.end());
        QCOMPARE(loaded, placed);
        const QMultiMap<int, QByteArray> reread = ObjectRecords(g_HMI->editForm->frameList.first());
        for (int type : records.uniqueKeys()) {
            const QByteArray before = records.value(type), after = reread.value(type);
            int at = 0;
            while (at < before.size() && at < after.size() && before.at(at) == after.at(at))
                ++at;
            QVERIFY2(before == after, qPrintable(QString("type %1 (%2): %3 and %4 bytes, first difference at %5")
                                                     .arg(type)
                                                     .arg(ObjectTypeRegistry::Abbreviation(type))
                                                     .arg(before.size())
                                                     .arg(after.size())
                                                     .arg(at)));
        }

        const QString again = Dir() + "/again.tq";
        QVERIFY(QNProject::SavePrj(again, false));
        const QString difference = FirstDifference(saved, ProjectFileBytes(UnpackSaved(again)));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A full project (every record filled, every object type on a frame, on
    // a popup window and on a system window, a picture background) saved,
    // opened and saved again: the second project file's tree is the first's,
    // byte for byte, file for file.
    void fullProjectSavedAgainIsTheSame_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QString>("name");   // the panel's, also its folder's
        QTest::newRow("QN07000 horizontal") << "QN07000" << false << "Line 7";
        QTest::newRow("QN10100 horizontal") << "QN10100" << false << "Line 7";
        QTest::newRow("QN10200 vertical") << "QN10200" << true << "Line 7";
        QTest::newRow("QN10100 vertical, Chinese name") << "QN10100" << true << QStringLiteral("生产线 7");
    }
    void fullProjectSavedAgainIsTheSame()
    {
        ManualClock clock;   // what the clock displays draw is stored
        QFETCH(QString, model);
        QFETCH(bool, vertical);
        QFETCH(QString, name);
        // new objects take the editor's interface font, which must be one
        // the project's font list knows
        const QFont font = QApplication::font();
        QApplication::setFont(QFont("Times New Roman"));
        auto restore = qScopeGuard([&font] { QApplication::setFont(font); });
        g_PanelModels = StartUp::PanelModelTable();
        g_HMI = NewSettledRoot(name);
        g_HMI->hmiParam->model = model;
        g_HMI->hmiParam->orientation = vertical ? 1 : 0;
        Utility::ChangeScreenSize(model, vertical, false);
        const QSize screen(g_HMI->hmiParam->width, g_HMI->hmiParam->height);
        QCOMPARE(screen.width() < screen.height(), vertical);
        FillEveryRecord(g_HMI);

        const QString background = g_ExtPiclibDir + "/bg.png";
        QImage(8, 8, QImage::Format_RGB32).save(background);
        FrameEditForm* form = g_HMI->editForm;
        for (int n = 1; n <= 3; ++n)
            form->NewFrame(n * 7, QStringLiteral("F%1").arg(n));
        form->frameList.at(1)->Prop().ColorOrImage = 0;
        form->frameList.at(1)->Prop().SetBgImage(background);
        QCOMPARE(PlaceEveryObjectType(form->frameList.first()).size(), 57);
        auto* window = new PopupForm(4, "W4", form);
        window->width = 300;
        window->height = 220;
        window->setSceneRect(0, 0, 300, 220);
        form->popupList.append(window);
        PlaceEveryObjectType(window);
        auto* system = new PopupForm(1, "Login", form);
        system->setSceneRect(QRectF(QPointF(), screen));
        form->sysWindowList.append(system);
        PlaceEveryObjectType(system);
        // the reader puts the editor's own backdrop file into every screen
        // whatever was stored: a screen starts with it here as after a load
        const QList<Frame*> screens = QList<Frame*>(form->frameList) << window << system;
        for (Frame* each : screens)
            each->Prop().sheetPath = AppPaths::AppDir() + "/sheet.png";

        const QString path = Dir() + "/first save.tq";
        QVERIFY2(QNProject::SavePrj(path, false), qPrintable(OutputTexts().join('|')));
        const QMap<QString, QByteArray> saved = ProjectFileBytes(UnpackSaved(path), {"*"});
        QVERIFY(saved.contains(name + "/HMIConfig.vmt"));
        QVERIFY(saved.contains(name + "/Piclib/ExtPiclib/bg.png"));
        // the information, two parameter files, the picture, three frames, the window, the system window
        QVERIFY2(saved.size() == 9, qPrintable(saved.keys().join(',')));

        QNProject::ClearProject();
        QDir(g_ExtPiclibDir).removeRecursively();
        QVERIFY2(QNProject::OpenPrj(path), qPrintable(OutputTexts().join('|')));
        QVERIFY2(OutputTexts().isEmpty(), qPrintable(OutputTexts().join('|')));
        QCOMPARE(QSize(g_HMI->hmiParam->width, g_HMI->hmiParam->height), screen);
        QCOMPARE(g_HMI->hmiParam->model, model);
        QCOMPARE(g_HMI->hmiParam->name, name);
        const QString again = Dir() + "/second save.tq";
        QVERIFY(QNProject::SavePrj(again, false));
        const QString difference = FirstDifference(saved, ProjectFileBytes(UnpackSaved(again), {"*"}));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The top-level objects of a screen, bottom first.
    static QList<QGraphicsItem*> TopObjects(QGraphicsScene* screen)
    {
        QList<QGraphicsItem*> objects;
        for (QGraphicsItem* item : screen->items(Qt::AscendingOrder))
            if (Utility::IsTopLevelShape(item))
                objects << item;
        return objects;
    }
    // The size an object is given: its points for one drawn point by point
    // (its box adds a margin for the pen that scaling keeps), else its box.
    static QRectF SceneExtent(const QGraphicsItem* item)
    {
        if (const auto* shape = dynamic_cast<const GraphicsPolygonItem*>(item))
            return item->mapToScene(shape->GetPoints()).boundingRect();
        return item->mapRectToScene(item->boundingRect());
    }

    // Another model or orientation for a full project, as the panel
    // configuration dialog asks for it: with another size every object of
    // every type moves and grows by the factors; with another orientation
    // nothing is scaled and every object ends inside its screen. The
    // project so changed is saved and opened to the same.
    void modelChangeOfAFullProject_data()
    {
        QTest::addColumn<QString>("fromModel");
        QTest::addColumn<bool>("fromVertical");
        QTest::addColumn<QString>("toModel");
        QTest::addColumn<bool>("toVertical");
        QTest::newRow("QN07000 to QN10100") << "QN07000" << false << "QN10100" << false;
        QTest::newRow("QN10100 to QN10200") << "QN10100" << false << "QN10200" << false;
        QTest::newRow("QN10100 vertical to QN07000 vertical") << "QN10100" << true << "QN07000" << true;
        QTest::newRow("horizontal to vertical") << "QN07000" << false << "QN07000" << true;
        QTest::newRow("vertical to horizontal") << "QN10100" << true << "QN10100" << false;
    }
    void modelChangeOfAFullProject()
    {
        ManualClock clock;   // what the clock displays draw is stored
        QFETCH(QString, fromModel);
        QFETCH(bool, fromVertical);
        QFETCH(QString, toModel);
        QFETCH(bool, toVertical);
        const QFont font = QApplication::font();
        QApplication::setFont(QFont("Times New Roman"));
        auto restore = qScopeGuard([&font] { QApplication::setFont(font); });
        g_PanelModels = StartUp::PanelModelTable();
        g_HMI = NewSettledRoot();
        g_HMI->hmiParam->model = fromModel;
        g_HMI->hmiParam->orientation = fromVertical ? 1 : 0;
        Utility::ChangeScreenSize(fromModel, fromVertical, false);
        const QSizeF from(g_HMI->hmiParam->width, g_HMI->hmiParam->height);
        FrameEditForm* form = g_HMI->editForm;
        Frame* frame = form->NewFrame(1, "F1");
        auto* window = new PopupForm(1, "W1", form);
        window->width = 300;
        window->height = 220;
        window->setSceneRect(0, 0, 300, 220);
        form->popupList.append(window);
        auto* system = new PopupForm(1, "Login", form);
        system->setSceneRect(QRectF(QPointF(), from));
        form->sysWindowList.append(system);
        const QList<Frame*> screens{frame, window, system};
        QMap<QGraphicsItem*, QPair<QRectF, QRectF>> before;   // box and extent
        for (Frame* screen : screens) {
            PlaceEveryObjectType(screen);
            screen->Prop().sheetPath = AppPaths::AppDir() + "/sheet.png";
            for (QGraphicsItem* item : TopObjects(screen))
                before.insert(item, {item->mapRectToScene(item->boundingRect()), SceneExtent(item)});
        }

        const bool turned = toVertical != fromVertical;
        g_HMI->hmiParam->model = toModel;
        g_HMI->hmiParam->orientation = toVertical ? 1 : 0;
        Utility::ChangeScreenSize(toModel, toVertical, turned);
        const QSizeF to(g_HMI->hmiParam->width, g_HMI->hmiParam->height);
        QCOMPARE(to.width() < to.height(), toVertical);
        QCOMPARE(frame->sceneRect(), QRectF(QPointF(), to));
        QCOMPARE(system->sceneRect(), QRectF(QPointF(), to));
        const double sx = turned ? 1 : to.width() / from.width();
        const double sy = turned ? 1 : to.height() / from.height();
        QCOMPARE(QSize(window->width, window->height),
                 turned ? QSize(qMin(300, int(to.width())), qMin(220, int(to.height())))
                        : QSize(int(300 * sx), int(220 * sy)));
        QStringList wrong;
        for (Frame* screen : screens) {
            const QRectF area = screen->sceneRect();
            for (QGraphicsItem* item : TopObjects(screen)) {
                const QRectF was = before.value(item).first, is = item->mapRectToScene(item->boundingRect());
                const QRectF extent = before.value(item).second, isExtent = SceneExtent(item);
                const QPointF corner(was.left() * sx, was.top() * sy);
                // a corner flow block is sized by dragging its points alone
                const bool keepsSize = item->type() == ObjectTypeNumber::CornerFlowBlock;
                const QSizeF size = keepsSize ? extent.size() : QSizeF(extent.width() * sx, extent.height() * sy);
                const bool placed = turned ? (area.contains(was) ? is == was : area.contains(is))
                                           : (QLineF(is.topLeft(), corner).length() < 1.5
                                              && qAbs(isExtent.width() - size.width()) < 1.5
                                              && qAbs(isExtent.height() - size.height()) < 1.5);
                if (!placed)
                    wrong << QString("%1 on %2: %3,%4 %5x%6 became %7,%8 %9x%10")
                                 .arg(ObjectTypeRegistry::Abbreviation(item->type()), screen->Name())
                                 .arg(was.x()).arg(was.y()).arg(was.width()).arg(was.height())
                                 .arg(is.x()).arg(is.y()).arg(is.width()).arg(is.height());
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));

        // Opened again, every object stands where the change put it. The
        // first open may move a coordinate by a unit in its last place; from
        // then on a save of the opened project is the file it came from.
        QList<QRectF> changed;
        for (Frame* screen : screens)
            for (QGraphicsItem* item : TopObjects(screen))
                changed << item->mapRectToScene(item->boundingRect());
        const QString path = Dir() + "/changed.tq";
        QVERIFY(QNProject::SavePrj(path, false));
        QNProject::ClearProject();
        QVERIFY2(QNProject::OpenPrj(path), qPrintable(OutputTexts().join('|')));
        QCOMPARE(QSizeF(g_HMI->hmiParam->width, g_HMI->hmiParam->height), to);
        QList<QRectF> reopened;
        const FrameEditForm* opened = g_HMI->editForm;
        const QList<Frame*> openedScreens{opened->frameList.value(0), opened->popupList.value(0),
                                          opened->sysWindowList.value(0)};
        for (Frame* screen : openedScreens) {
            QVERIFY(screen);
            for (QGraphicsItem* item : TopObjects(screen))
                reopened << item->mapRectToScene(item->boundingRect());
        }
        QCOMPARE(reopened.size(), changed.size());
        for (int i = 0; i < changed.size(); ++i) {
            const QRectF a = changed.at(i), b = reopened.at(i);
            QVERIFY2(QLineF(a.topLeft(), b.topLeft()).length() < 1e-6 && QLineF(a.bottomRight(), b.bottomRight()).length() < 1e-6,
                     qPrintable(QString("object %1 moved").arg(i)));
        }
        const QString again = Dir() + "/again.tq";
        QVERIFY(QNProject::SavePrj(again, false));
        const QMap<QString, QByteArray> saved = ProjectFileBytes(UnpackSaved(again), {"*"});
        QNProject::ClearProject();
        QVERIFY(QNProject::OpenPrj(again));
        const QString third = Dir() + "/third.tq";
        QVERIFY(QNProject::SavePrj(third, false));
        const QString difference = FirstDifference(saved, ProjectFileBytes(UnpackSaved(third), {"*"}));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Values other than the defaults in each record of the configuration file.
    static void FillEveryRecord(HMI* root)
    {
        StcMacro macro;
        macro.name = "Start";
        macro.kind = StcMacro::Timer;
        macro.number = 3;
        macro.interval = 25;
        root->macroData->timerMacros << macro;
        root->multiLang->count = 3;
        root->commConnect->disconnectOnLoss = true;
        root->commConnect->disconnectRetries = 9;
        root->commConnect->connects.first()->name = "Mixer";
        root->hmiConfig->hmiStart.touchSound = false;
        root->hmiConfig->hmiStart.flashPeriod = 4;
        root->hmiConfig->hmiStart.pressEffectColor = QColor(10, 20, 30);
        root->hmiStatus->enCurLang = true;
        root->hmiStatus->addrCurLang.addrText = "40";
        root->plcControl->bitSwFrame = true;
        root->plcControl->bitSwFrameList << StcBitSwFrame();
        root->clockSync->dnldSysTime = true;
        StcLogVarItem variable;
        variable.name = "speed";
        variable.addrType = 1;
        root->logVarTable->variables << variable;
        StcHisdataSample group;
        group.name = "Line";
        group.sampleMode = 1;
        group.items = {StcHisdataItem(), StcHisdataItem()};
        group.items[1].gain = 0.1f;
        root->hisdataSampleSet->groups << group;
        StcAlarmItem alarm;
        alarm.messages[1] = QStringLiteral("温度过高");
        alarm.jump = true;
        alarm.jumpNumber = "012";
        root->alarmItemTable->alarms << alarm;
        root->alarmItemTable->popupOnAlarm = true;
        StcRecipe recipe;
        recipe.name = "Bread";
        recipe.ratioCount = 2;
        root->recipeDataSet->recipes << recipe;
        StcTextLib lib;
        lib.name = "States";
        lib.stateCount = 2;
        lib.texts[0] = QStringList{"off", "on"};
        lib.texts[1] = QStringList{QStringLiteral("关"), QStringLiteral("开")};
        root->textLibSet->libs << lib;
    }

    // Two editors have one project open; the other one saves first. This
    // one's next save over the file asks, and keeps the other's work unless
    // told to overwrite it.
    void saveAsksBeforeOverwritingAnotherEditorsSave()
    {
        const QString path = SaveNewProject("shared.tq");
        QVERIFY(QNProject::SavePrj(path, false));
        // a copy of the same bytes is no change
        const QByteArray ours = FileBytes(path);
        QFile::remove(path);
        WriteAll(path, ours);
        QVERIFY(QNProject::SavePrj(path, false));
        QVERIFY(m_Ui->messages.isEmpty());

        QProcess other;
        other.setProcessChannelMode(QProcess::ForwardedChannels);
        other.start(QCoreApplication::applicationFilePath(), {"--child", "OtherEditorSaves", path});
        QVERIFY(other.waitForFinished(60000));
        QCOMPARE(other.exitCode(), 0);
        const QByteArray theirs = FileBytes(path);
        QVERIFY(theirs != ours);

        // No: their file stays
        m_Ui->answers = {QMessageBox::No};
        QVERIFY(!QNProject::SavePrj(path, false));
        QCOMPARE(m_Ui->messages.size(), 1);
        QCOMPARE(m_Ui->messages.first().icon, QMessageBox::Question);
        QCOMPARE(m_Ui->messages.first().text,
                 QString("工程文件%1在本软件打开或上次保存之后已被其他程序（可能是另一个QNTouch）修改，"
                         "保存将覆盖这些修改。是否仍然保存？")
                     .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(FileBytes(path), theirs);

        // Yes: overwritten, and the file is this editor's again
        m_Ui->answers = {QMessageBox::Yes};
        QVERIFY(QNProject::SavePrj(path, false));
        QVERIFY(FileBytes(path) != theirs);
        QVERIFY(QNProject::SavePrj(path, false));
        QCOMPARE(m_Ui->messages.size(), 2);

        // their file opened here is this editor's file from then on
        QNProject::ClearProject();
        WriteAll(path, theirs);
        QVERIFY(QNProject::OpenPrj(path));
        QCOMPARE(g_HMI->editForm->frameList.size(), 2);
        QVERIFY(QNProject::SavePrj(path, false));
        QCOMPARE(m_Ui->messages.size(), 2);
    }

    void clearUnloadsEverything()
    {
        SaveNewProject("p.tq");
        QNProject::SetModified(0, true);
        Utility::ShowMessage("row", 0);
        QNProject::ClearProject();
        QVERIFY(!g_HMI);
        QVERIFY(!g_PrjOpened);
        QVERIFY(g_CurPrjPath.isEmpty());
        QCOMPARE(MainWindow::GetInstance()->windowTitle(), QCoreApplication::applicationName());
        QVERIFY(OutputTexts().isEmpty());
        QString changes;
        QVERIFY(!QNProject::GetChangeText(changes));
        QVERIFY(QFileInfo(g_CustomlibDir).isDir());
    }
};

namespace {
// Started by the test as another editor of the same application folder: it
// opens the project, adds a frame and saves it over its file.
int OtherEditorSaves(int argc, char* argv[])
{
    if (argc != 2)
        return 3;
    QApplication app(argc, argv);
    const QString path = QFile::decodeName(argv[1]);
    FakeUiService ui;
    QNProject::InitFolders(AppPaths::AppDir());
    QNProject::MakeWorkDirs();
    Utility::OpenVersionTable();
    if (!QNProject::OpenPrj(path))
        return 1;
    g_HMI->editForm->NewFrame(2, "F2");
    const bool saved = QNProject::SavePrj(path, false);
    QNProject::ClearProject();
    QNProject::ReleaseWorkDir();
    return saved ? 0 : 2;
}
} // namespace

QN_TEST_CHILD(OtherEditorSaves)
QTEST_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
