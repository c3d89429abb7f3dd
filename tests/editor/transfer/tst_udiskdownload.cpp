// The USB-stick package dialog driven as a user drives it, on a project that
// is really built: the form and its options, the file chooser, the entries
// of the package it writes, the runtime package inside that serves a panel
// of any version, the panel's own check of the package (run as a program)
// accepting it and refusing it once altered, and the failures that leave no
// package behind.
#include "CommConnect.h"
#include "CommData.h"
#include "CommandAvailability.h"
#include "DataTypes.h"
#include "DialogTestKit.h"
#include "DownloadKey.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "FolderFiles.h"
#include "FramedMacro.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "HMIParam.h"
#include "MacroData.h"
#include "MainWindow.h"
#include "Platform.h"
#include "PlcAddr.h"
#include "ProjectShell.h"
#include "TestAppDir.h"
#include "TestDefinitions.h"
#include "TestRoot.h"
#include "UdiskDownloadDlg.h"
#include "ZipEntries.h"

#include "lamps/BitLight.h"

#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <sys/stat.h>

#include <quazip/quazipfile.h>

namespace {

using Entries = QMap<QString, QByteArray>;

bool WriteZip(const QString& path, const Entries& entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(it.key())) || file.write(it.value()) != it.value().size())
            return false;
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

// The panel's check of the package, as the panel runs it: 0 valid, 4 an
// entry that does not match the digest (UsbPackage::Result).
int PanelCheck(const QString& package)
{
    QProcess check;
    check.start(QStringLiteral(QN_CHECKUSBPACKAGE), {package});
    if (!check.waitForFinished(30000) || check.exitStatus() != QProcess::NormalExit)
        return -1;
    bool ok = false;
    const int result = check.readAllStandardOutput().trimmed().toInt(&ok);
    // the exit code says valid or not on its own
    return ok && (result == 0) == (check.exitCode() == 0) ? result : -1;
}

// The checksum line of a runtime package: its SHA-256 digest, two spaces and
// the path the panel keeps it under.
QByteArray HashLine(const QByteArray& package)
{
    return QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex() + "  /usr/HMI/update/Q07000PLZ112";
}

} // namespace

class TestUdiskDownload : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    QScopedPointer<QTemporaryDir> m_Out;
    HMI* m_Root = nullptr;
    QPointer<UdiskDownloadDlg> m_Dlg;
    std::function<bool()> m_WindowSave;

    template<typename T>
    T* W(const char* name) const
    {
        return Child<T>(m_Dlg.data(), name);
    }

    QString Target() const { return m_Out->filePath("line 4.uq"); }
    // where the package is packed before it takes the target's place
    QString Packing() const { return m_Out->filePath(".line 4.uq.part"); }
    QString RunTime() const { return g_MakeDir + "/RunTime"; }

    // Files in the panel firmware folder.
    void Firmware(const QMap<QString, QByteArray>& files)
    {
        QDir().mkpath(UdiskDownloadDlg::FirmwareDir());
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            m_App->WriteFile("underly/" + it.key(), it.value());
    }

    // Opens the dialog, chooses `target` through the file chooser, sets
    // the options and presses Make.
    void Make(const QString& target, bool firmware, bool banUpload)
    {
        m_Dlg = new UdiskDownloadDlg;
        m_Ui->fileName = target;
        W<QPushButton>("btnSelectDir")->click();
        W<QCheckBox>("ckbUpdateHMI")->setChecked(firmware);
        W<QCheckBox>("ckbBanUpLoad")->setChecked(banUpload);
        W<QPushButton>("btnMakeUdisk")->click();
        QVERIFY(m_Dlg->isEnabled());
    }

    // The one message shown, as "title|text".
    QString Message() const
    {
        return m_Ui->messages.size() == 1 ? m_Ui->messages.first().title + "|" + m_Ui->messages.first().text
                                          : m_Ui->MessageTexts().join(" / ");
    }

    // No package and no part of one next to where it should be.
    void VerifyNoPackage() const
    {
        QCOMPARE(QDir(m_Out->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

private Q_SLOTS:
    void init()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        m_Ui.reset(new FakeUiService);
        m_Out.reset(new QTemporaryDir);
        g_ShowMessageOn = false;
        MainWindow::GetInstance();
        // The dialog is reached only with a project open, and its build
        // saves through the main window's save command, which refuses
        // while no project is open.
        m_WindowSave = ProjectShell::savePrj;
        QVERIFY(m_WindowSave);
        g_PrjOpened = true;
        m_Root = OpenSettledRoot();
        m_Root->editForm->NewFrame(1, "Main");
        // the build saves the project for real: the upload copy is made from it
        QVERIFY(QDir().mkpath(m_App->FilePath("projects")));
        g_CurPrjPath = m_App->FilePath("projects/line.tq");
        g_CurPrjName = "Line 4";
    }

    void cleanup()
    {
        delete m_Dlg;
        CloseTestRoot(m_Root);
        g_PrjOpened = false;
        ProjectShell::savePrj = m_WindowSave;
        g_CurPrjPath.clear();
        m_Out.reset();
        m_Ui.reset();
        m_App.reset();
    }

    void opensWithBothOptionsOff()
    {
        m_Dlg = new UdiskDownloadDlg;
        QCOMPARE(m_Dlg->windowTitle(), QString("U盘下载"));
        QVERIFY(m_Dlg->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!(m_Dlg->windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(m_Dlg->minimumSize(), m_Dlg->maximumSize());
        QVERIFY(W<QLineEdit>("lineFileName")->isReadOnly());
        QVERIFY(W<QLineEdit>("lineFileName")->text().isEmpty());
        QVERIFY(!W<QPushButton>("btnSelectDir")->icon().isNull());
        QVERIFY(!W<QCheckBox>("ckbUpdateHMI")->isChecked());
        QVERIFY(!W<QCheckBox>("ckbBanUpLoad")->isChecked());
        QCOMPARE(W<QProgressBar>("pgbMake")->value(), 0);

        // the remark about older panels follows the forbid-upload box each time
        auto* remark = W<QLabel>("lbRemark");
        QVERIFY(remark->isHidden());
        for (bool checked : {true, false, true, false}) {
            W<QCheckBox>("ckbBanUpLoad")->setChecked(checked);
            QCOMPARE(!remark->isHidden(), checked);
        }

        W<QPushButton>("btnClose")->click();
        QTRY_VERIFY(m_Dlg.isNull());   // closed and deleted
    }

    void choosingTheFile_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a file chosen") << "/media/stick/line.uq" << "/media/stick/line.uq";
        QTest::newRow("a name typed without the suffix") << "/media/stick/line" << "/media/stick/line.uq";
        QTest::newRow("the suffix in capitals") << "/media/stick/LINE.UQ" << "/media/stick/LINE.UQ";
        QTest::newRow("chooser cancelled") << "" << "/earlier/choice.uq";
    }
    void choosingTheFile()
    {
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        m_Dlg = new UdiskDownloadDlg;
        W<QLineEdit>("lineFileName")->setText("/earlier/choice.uq");
        m_Ui->fileName = answer;
        W<QPushButton>("btnSelectDir")->click();
        QCOMPARE(W<QLineEdit>("lineFileName")->text(), shown);
        QCOMPARE(m_Ui->saveChooser.parent, UiService::MainWindow());
        QCOMPARE(m_Ui->saveChooser.caption, QString("保存U盘下载工程"));
        QCOMPARE(m_Ui->saveChooser.dir,
                 Platform::DesktopDir() + "/Line 4");
        QCOMPARE(m_Ui->saveChooser.filter, QString("U盘下载文件(*.uq)"));
    }

    // Nothing is made without a path or a build; the build comes first.
    void stopsBeforeThePackage_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<QString>("message");
        QTest::newRow("no path") << "" << true << "提示|文件路径不能为空！";
        QTest::newRow("the build fails") << "line 4.uq" << false << "提示|编译失败，无法生成U盘下载工程！";
    }
    void stopsBeforeThePackage()
    {
        QFETCH(QString, target);
        QFETCH(bool, saves);
        QFETCH(QString, message);
        ProjectShell::savePrj = [saves] { return saves; };
        Make(target.isEmpty() ? target : m_Out->filePath(target), false, false);
        QCOMPARE(Message(), message);
        QCOMPARE(m_Ui->messages.first().icon, QMessageBox::Warning);
        QVERIFY(!QFileInfo::exists(g_MakeDir + "/UDiskPrj"));
        VerifyNoPackage();
    }

    void makesThePackage_data()
    {
        QTest::addColumn<bool>("banUpload");
        QTest::addColumn<bool>("firmware");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("model");
        QTest::newRow("project only") << false << false << 0 << "QN07000";
        QTest::newRow("upload banned") << true << false << 1 << "QN10100";
        QTest::newRow("with firmware") << false << true << 0 << "QN10200";
        QTest::newRow("both") << true << true << 1 << "QN07000";
    }
    void makesThePackage()
    {
        QFETCH(bool, banUpload);
        QFETCH(bool, firmware);
        QFETCH(int, orientation);
        QFETCH(QString, model);
        m_Root->hmiParam->orientation = quint8(orientation);
        m_Root->hmiParam->model = model;
        // a sub-folder is no firmware file
        Firmware({{"hmi-fw 2.bin", "\x7f" "firmware"}, {"notes/readme", "older"}});

        Make(Target(), firmware, banUpload);
        QCOMPARE(Message(), QString("提示|生成U盘下载工程成功！"));
        QCOMPARE(m_Ui->messages.first().icon, QMessageBox::Information);
        QCOMPARE(W<QProgressBar>("pgbMake")->value(), W<QProgressBar>("pgbMake")->maximum());
        QCOMPARE(QDir(m_Out->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"line 4.uq"});

        Entries entries = ZipEntries(Target());
        QStringList names{"PackageDigest", "Q07000PLZ112", "Q07000PLZ112_hash", "RotateAngle", "ScreenType",
                          "UpldPrj", "version"};
        if (banUpload)
            names << "BanUpload";
        if (firmware)
            names << "HMIName" << "hmi-fw 2.bin";
        names.sort();
        QCOMPARE(entries.keys(), names);
        QVERIFY(!entries.contains("time"));

        QCOMPARE(entries.value("Q07000PLZ112_hash"), HashLine(entries.value("Q07000PLZ112")));
        QCOMPARE(entries.value("Q07000PLZ112_hash").size(), 94);
        QCOMPARE(entries.value("RotateAngle"), QByteArray(orientation ? "90" : "0"));
        QCOMPARE(entries.value("ScreenType"), model.toLatin1());
        QCOMPARE(entries.value("version"), QByteArray("V110"));
        // the upload copy: the saved project's folder, zipped and encoded
        const Entries project = ZipEntriesOf(QByteArray::fromBase64(entries.value("UpldPrj")));
        QVERIFY(project.contains("PrjInfo.vmt"));
        QCOMPARE(entries.contains("BanUpload") && entries.value("BanUpload").isEmpty(), banUpload);
        if (firmware) {
            QCOMPARE(entries.value("HMIName"), QByteArray("hmi-fw 2.bin"));
            QCOMPARE(entries.value("hmi-fw 2.bin"), QByteArray("\x7f" "firmware"));
        }

        // the digest lists every other entry, sorted, as the panel reads it
        QByteArray digest;
        for (const QString& name : qAsConst(names))
            if (name != "PackageDigest")
                digest += QCryptographicHash::hash(entries.value(name), QCryptographicHash::Sha256).toHex() + "  "
                    + name.toUtf8() + "\n";
        QCOMPARE(entries.value("PackageDigest"), digest);
    }

    // With a download key the package carries the code of its digest entry
    // under the key, and the digest lists no code; without one, no code.
    void packageCarriesTheCode_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("a key") << QByteArray("stick key");
        QTest::newRow("no key") << QByteArray();
    }
    void packageCarriesTheCode()
    {
        QFETCH(QByteArray, key);
        QString error;
        QVERIFY(DownloadKey::Save(key, error));
        Make(Target(), false, false);
        QCOMPARE(Message(), QString("提示|生成U盘下载工程成功！"));
        const Entries entries = ZipEntries(Target());
        QCOMPARE(entries.contains("PackageHmac"), !key.isEmpty());
        QVERIFY(!entries.value("PackageDigest").contains("PackageHmac"));
        if (!key.isEmpty())
            QCOMPARE(entries.value("PackageHmac"),
                     QMessageAuthenticationCode::hash(entries.value("PackageDigest"), key, QCryptographicHash::Sha256)
                         .toHex());
        QVERIFY(DownloadKey::Save(QByteArray(), error));
    }

    // One package for a panel of any firmware version, checked by the
    // panel's own reader, which refuses it once an entry was changed.
    void onePackageForAnyPanel()
    {
        Firmware({{"hmi.bin", "firmware"}});
        Make(Target(), true, true);
        QCOMPARE(Message(), QString("提示|生成U盘下载工程成功！"));

        const Entries entries = ZipEntries(Target());
        const Entries runtime = ZipEntriesOf(entries.value("Q07000PLZ112"));
        // the V103 files as "ParamNew", the V102 files among the runtime files
        // and the later versions' folders as the build made them
        const QStringList params = QDir(RunTime() + "/ParamNewV102").entryList(QDir::Files);
        QVERIFY(params.contains("Parameter") && params.contains("frame_0"));
        for (const QString& file : params) {
            QCOMPARE(runtime.value("RunTime/" + file), FileBytes(RunTime() + "/ParamNewV102/" + file));
            QCOMPARE(runtime.value("RunTime/ParamNew/" + file), FileBytes(RunTime() + "/ParamNewV103/" + file));
            for (int version = 104; version <= 109; ++version) {
                const QString name = QString("RunTime/ParamNewV%1/%2").arg(version).arg(file);
                QVERIFY2(runtime.contains(name), qPrintable(name));
            }
        }
        QCOMPARE(runtime.value("RunTime/version"), QByteArray("V110"));
        for (const QString& name : runtime.keys()) {
            QVERIFY2(name.startsWith("RunTime/"), qPrintable(name));
            QVERIFY2(!name.startsWith("RunTime/ParamNewV102") && !name.startsWith("RunTime/ParamNewV103"),
                     qPrintable(name));
        }
        // the build output stays whole for a download after this
        QVERIFY(QFileInfo(RunTime() + "/ParamNewV102/Parameter").isFile());
        QVERIFY(QFileInfo(RunTime() + "/ParamNewV103/Parameter").isFile());
        QVERIFY(!QFileInfo::exists(RunTime() + "/ParamNew"));

        QCOMPARE(PanelCheck(Target()), 0);
        const QString altered = m_Out->filePath("altered.uq");
        for (const QString& name : {"Q07000PLZ112", "UpldPrj", "version", "BanUpload", "hmi.bin", "PackageDigest"}) {
            Entries changed = entries;
            QByteArray& content = changed[name];
            if (content.isEmpty())
                content = "x";
            else
                content[content.size() / 2] = char(content.at(content.size() / 2) ^ 0x01);
            QVERIFY(WriteZip(altered, changed));
            QVERIFY2(PanelCheck(altered) == 4, qPrintable(name));
        }
        Entries missing = entries;
        missing.remove("ScreenType");
        QVERIFY(WriteZip(altered, missing));
        QCOMPARE(PanelCheck(altered), 4);
    }

    void firmwareNotFound_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::newRow("no firmware folder") << QStringList();
        QTest::newRow("an empty folder") << QStringList{""};
        QTest::newRow("two files") << QStringList{"a.bin", "b.bin"};
    }
    void firmwareNotFound()
    {
        QFETCH(QStringList, files);
        QMap<QString, QByteArray> firmware;
        for (const QString& file : qAsConst(files))
            if (!file.isEmpty())
                firmware.insert(file, "fw");
        if (!files.isEmpty())
            Firmware(firmware);
        Make(Target(), true, false);
        QCOMPARE(Message(), QString("提示|未找到可更新的底层程序！"));
        VerifyNoPackage();
    }

    // The one package serves a panel of any version: a build whose macro
    // library names a register that an older version's image puts elsewhere
    // (here a lamp's flashing bit, polled from V107 on, below the macro's
    // bit) makes none, naming those versions; a lamp that does not flash
    // leaves the image as it is in every version, and the package is made.
    void noPackageWhenAnOlderImagePutsTheMacrosElsewhere_data()
    {
        QTest::addColumn<bool>("flashing");
        QTest::addColumn<QString>("message");
        QTest::newRow("a flashing bit below the macro's") << true
            << "提示|宏指令库按V109版本触摸屏的PLC映像写入宏指令的PLC地址，在V102, V103, V104, V105, V106版本的"
               "触摸屏上宏指令会读写其他的地址，不能生成适用于所有触摸屏的U盘下载工程!";
        QTest::newRow("a lamp that does not flash") << false << "提示|生成U盘下载工程成功！";
    }
    void noPackageWhenAnOlderImagePutsTheMacrosElsewhere()
    {
        QFETCH(bool, flashing);
        QFETCH(QString, message);
        HConnect& com1 = *m_Root->commConnect->connects[1];
        com1.enabled = true;
        com1.firm = "Modbus";
        com1.model = "Modbus RTU Master";
        CommData::GetRegTypeList(com1.firm, com1.model, com1.regTypes);
        auto* lamp = new BitLight(QRectF(0, 0, 80, 40));
        lamp->readAddr = PlcAddr(false, "MB", "2");
        if (flashing) {
            lamp->onFlashing.mode = 2;
            lamp->onFlashing.bitUsed = true;
            lamp->onFlashing.bit = PlcAddr(false, "MB", "10");
        }
        m_Root->editForm->frameList.first()->addItem(lamp);
        m_Root->editForm->AddToControlList(lamp);
        using Var = std::tuple<const char*, quint8, StcAddr, quint8>;
        m_Root->macroData->timerMacros << FramedMacro(StcMacro::Timer, "Pump",
                                                      {Var{"Run", DataType_Bool, PlcAddr(false, "MB", "103"), 1}},
                                                      "Run = 1;");
        Make(Target(), false, false);
        QCOMPARE(Message(), message);
        if (flashing)
            VerifyNoPackage();
        else
            QVERIFY(QFileInfo::exists(Target()));
    }

    // A package that cannot be written whole leaves the file that was there.
    void failedPackingKeepsTheOldFile()
    {
        QFile old(Target());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an earlier package");
        old.close();
        // where the new package would be packed first
        QVERIFY(QDir().mkpath(Packing()));
        Make(Target(), false, false);
        QCOMPARE(Message(), QString("提示|生成U盘下载工程失败！"));
        QCOMPARE(FileBytes(Target()), QByteArray("an earlier package"));
    }

    // A link or a pipe standing where the package is packed first (a stick
    // may hold one) is replaced, never written through or waited on, and
    // the file a link names is left as it was.
    void whatStandsWhereThePackageIsPackedIsNotFollowed_data()
    {
        QTest::addColumn<QString>("plant");
        QTest::newRow("a link to a file off the stick") << "link";
        QTest::newRow("a link to nothing") << "dangling";
        QTest::newRow("a pipe") << "pipe";
    }

    void whatStandsWhereThePackageIsPackedIsNotFollowed()
    {
        QFETCH(QString, plant);
        QTemporaryDir elsewhere;
        const QString named = elsewhere.filePath("panel.cfg");
        if (plant == "link") {
            QFile file(named);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        if (plant == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(Packing()).constData(), 0644), 0);
        else
            QVERIFY(QFile::link(named, Packing()));
        Make(Target(), false, false);
        QCOMPARE(Message(), QString("提示|生成U盘下载工程成功！"));
        QVERIFY(QFileInfo(Target()).isFile());
        QVERIFY(!QFileInfo(Target()).isSymLink());
        QVERIFY(!QFileInfo::exists(Packing()) && !QFileInfo(Packing()).isSymLink());
        if (plant == "dangling")
            QVERIFY(!QFileInfo::exists(named));
        else if (plant == "link")
            QCOMPARE(FileBytes(named), QByteArray("kept"));
    }

    // The main window's command opens the dialog over an open project.
    void command_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("a project open") << true;
        QTest::newRow("no project") << false;
    }
    void command()
    {
        QFETCH(bool, opened);
        MainWindow* window = MainWindow::GetInstance();
        auto* action = window->findChild<QAction*>("actMakeUDiskPrj");
        QVERIFY(action);
        QVERIFY(CommandAvailability::ActionActs(action, window));
        g_PrjOpened = opened;
        action->setEnabled(true);
        action->trigger();
        g_PrjOpened = false;
        QCOMPARE(m_Ui->execed.size(), opened ? 1 : 0);
        if (opened) {
            m_Dlg = qobject_cast<UdiskDownloadDlg*>(m_Ui->execed.first());
            QVERIFY(m_Dlg);
            QCOMPARE(m_Dlg->parentWidget(), window);
        }
    }
};

QTEST_MAIN(TestUdiskDownload)
#include "tst_udiskdownload.moc"
