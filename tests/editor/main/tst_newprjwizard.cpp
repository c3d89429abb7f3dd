// The new-project wizard: its three pages' lists, reactions and checks, the
// serial defaults a connection gets by device, and Finish turning the pages
// into a project that saves to the checked path and opens again.
#include "COMParam.h"
#include "CommConnect.h"
#include "CommData.h"
#include "ConnectPage.h"
#include "DialogTestKit.h"
#include "EditorGlobals.h"
#include "ExtendCommParam.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMIParam.h"
#include "MainWindow.h"
#include "NewFramePage.h"
#include "NewPrjPage.h"
#include "NewPrjWizard.h"
#include "OutputRows.h"
#include "PopupForm.h"
#include "ProjectShell.h"
#include "QNProject.h"
#include "StartUp.h"
#include "TestAppDir.h"
#include "TestHome.h"
#include "TestRoot.h"
#include "Utility.h"
#include "WholeTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Expected text of the project page's name warning, both for a name of 128 characters and for one
// with a forbidden character.
const QString NameMessage127 = QStringLiteral("文件名长度不能超过127，且不能包含下列一下任何字符之一:\n\\:?\"/*<>|");
// Expected text of the frame page's warning. It lists the same nine characters but gives no length
// limit.
const QString NameMessage = QStringLiteral("文件名不能包含下列一下任何字符之一:\n\\:?\"/*<>|");

// Returns the entries in display order, so comparing the result checks order as well as content.
// An empty box gives an empty list, which the Ethernet row of connectPortChange relies on.
QStringList Items(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Comparing the whole list of titles also catches an extra message or a wrong order, not just a
// missing one.
QStringList Titles(const QList<FakeUiService::Shown>& shown)
{
    QStringList titles;
    for (const auto& s : shown)
        titles << s.title;
    return titles;
}

// Counts the window files directly in the folder, without subfolders. A folder that does not exist
// counts as 0, so callers check for more than 0 before they compare with it.
int PfmCount(const QString& folder)
{
    return QDir(folder).entryList(QStringList("*.pfm"), QDir::Files).size();
}

// Writes an 8 x 6 picture of one colour. The format is passed explicitly and does not depend on
// the file's extension. JPG may shift a colour slightly, so the tests that read a pixel back use
// PNG.
void WriteImage(const QString& path, const QColor& colour, const char* format)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path, format);
}

// What one end-to-end run of the wizard fills in.
struct WizardInput
{
    QString name;
    QString folder;
    // Model, orientation and port are positions in the page's combo boxes, not values: port 0 is
    // COM1, 1 is COM2 and 2 is Ethernet.
    int model = 0;
    int orientation = 0;
    int port = 0;
    QString firm;    // "" keeps the page's choice
    QString model2;  // device model; "" keeps the page's choice
    QString interfaceText;
    QString frameName;
    // A default QColor is invalid, so leaving this unset sends Fill down the picture branch.
    QColor colour;   // plain colour background when valid
    QString picture; // picture background otherwise ("" none chosen)
};

} // namespace

// Qt Test runs init and cleanup around every data row, so a row starts with a fresh application
// folder, fresh settings and no project. The editor's state lives in globals such as g_HMI,
// g_CurLang and g_LastPrjPath, and a test that changes something init does not reset, such as the
// installed translator, has to put it back itself.
class TestNewPrjWizard : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    // Stands in for the user in dialogs: a test sets directory, colour, fileName or answers before
    // the action and reads the recorded messages after it.
    QScopedPointer<FakeUiService> m_Ui;
    // g_UserSettings and g_ConfigIni point at these two objects without owning them, so the
    // globals must be cleared before the objects go.
    QScopedPointer<QSettings> m_User;
    QScopedPointer<QSettings> m_Config;
    QString m_SavedLang;

    // Builds a path below the test's projects folder without creating anything: Dir("line") gives
    // projects/line, and Dir() the projects folder itself.
    QString Dir(const QString& name = QString()) const
    {
        return m_App->FilePath(QStringLiteral("projects") + (name.isEmpty() ? QString() : "/" + name));
    }

    // A wizard over a new project root, shown (as the modal run would).
    NewPrjWizard* ShownWizard()
    {
        // The root has to exist first, because the pages write into g_HMI as soon as a choice
        // changes, for example the panel model. The root stays in g_HMI until ClearProject in
        // cleanup.
        g_HMI = NewSettledRoot();
        // The caller owns the wizard. It deletes itself on close, so tests that keep it in a
        // QScopedPointer must not finish or cancel it, or it would be deleted twice.
        auto* wizard = new NewPrjWizard(MainWindow::GetInstance());
        wizard->show();
        return wizard;
    }

    // click() does nothing on a disabled button, so when a page is incomplete the wizard just
    // stays where it is. Tests check currentId() to see whether the step happened.
    static void Next(QWizard* wizard) { wizard->button(QWizard::NextButton)->click(); }

    // Fills the pages of a shown wizard and presses Finish.
    static void Fill(QWizard* wizard, const WizardInput& in, FakeUiService* ui)
    {
        // The name comes first because Next is disabled while it is empty.
        Child<QLineEdit>(wizard, "editPrjName")->setText(in.name);
        // This is the answer the folder dialog will give. An empty string counts as a cancelled
        // dialog, and the page then keeps the folder it shows.
        ui->directory = in.folder;
        // Emits the signal the page listens to rather than clicking. The handler runs before the
        // call returns, so the next line can already rely on the new folder.
        Child<QAbstractButton>(wizard, "btnSelPrjSavePath")->pressed();
        Child<QComboBox>(wizard, "cbHMIModel")->setCurrentIndex(in.model);
        Child<QComboBox>(wizard, "cbHMIDir")->setCurrentIndex(in.orientation);
        Next(wizard);
        // A refused page ends the filling here. The wizard stays open on that page, and the caller
        // sees it from currentId() or from a result that is not Accepted.
        if (wizard->currentId() != NewPrjWizard::ConnectPageId)
            return;

        // The order port, firm, model matters: a new port resets the firm and the interface list,
        // and a new firm refills the models. Choosing the model first would lose it, or look for
        // it in the wrong list.
        Child<QComboBox>(wizard, "cbConnectPort")->setCurrentIndex(in.port);
        if (!in.firm.isEmpty())
            Child<QComboBox>(wizard, "cbDeviceFirm")->setCurrentText(in.firm);
        if (!in.model2.isEmpty())
            Child<QComboBox>(wizard, "cbDeviceModel")->setCurrentText(in.model2);
        // Comes after the port because the offered interfaces depend on it: COM1 has just RS485,
        // COM2 has three and Ethernet none.
        if (!in.interfaceText.isEmpty())
            Child<QComboBox>(wizard, "cbInterface")->setCurrentText(in.interfaceText);
        Next(wizard);
        if (wizard->currentId() != NewPrjWizard::FramePageId)
            return;

        Child<QLineEdit>(wizard, "editFrameName")->setText(in.frameName);
        // The colour must be in the fake before the button is pressed, since the page asks for it
        // during the signal.
        if (in.colour.isValid()) {
            ui->colour = in.colour;
            Child<QAbstractButton>(wizard, "btnBgColor")->pressed();
        } else {
            // With no picture given, the picture choice is still made but no file is chosen.
            // Finish is then refused, which pictureBackgroundWithoutPicture uses.
            Child<QRadioButton>(wizard, "rdoBgPicture")->setChecked(true);
            if (!in.picture.isEmpty()) {
                ui->fileName = in.picture;
                Child<QAbstractButton>(wizard, "btnPictureSel")->pressed();
            }
        }
        wizard->button(QWizard::FinishButton)->click();
    }

    // Runs the new-project command with the wizard driven by `drive`.
    void RunNewProject(const std::function<void(NewPrjWizard*)>& drive, int* result = nullptr)
    {
        // The fake calls this where the real dialog would run its modal loop, and the returned
        // value becomes the dialog's result. Capturing by reference works because trigger() below
        // does not return until the command has ended.
        m_Ui->onExec = [&](QDialog* dialog) {
            // Any other dialog the command opens gets 0, the value of QDialog::Rejected, and is
            // not driven.
            auto* wizard = qobject_cast<NewPrjWizard*>(dialog);
            if (!wizard)
                return 0;
            wizard->show();
            drive(wizard);
            // The result is copied here because the wizard is reachable only inside this callback.
            // If the callback never runs, the caller's variable keeps its starting value, -1 in
            // the tests that pass one.
            if (result)
                *result = wizard->result();
            return wizard->result();
        };
        MainWindow::GetInstance()->findChild<QAction*>("actNewPrj")->trigger();
        // The callback refers to this function's arguments, so it must not outlive the call.
        m_Ui->onExec = nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // init sets the language for each row, so the value from before the run has to be kept
        // here, ahead of the first init.
        m_SavedLang = g_CurLang;
        g_PanelModels = StartUp::PanelModelTable();
    }

    void cleanupTestCase() { g_CurLang = m_SavedLang; }

    void init()
    {
        // Created first, because the project folder and both settings files below take their paths
        // from it.
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        // With this folder present, projects/new in the validation table lacks one level while
        // projects/missing/new lacks two. That difference decides whether the page accepts them.
        QDir().mkpath(Dir());
        // The expected texts in most tests are Chinese. Tests that need English switch the
        // language themselves and switch back.
        g_CurLang = QStringLiteral("Chinese");
        m_Ui.reset(new FakeUiService);
        m_User.reset(new QSettings(m_App->FilePath("user.ini"), QSettings::IniFormat));
        g_UserSettings = m_User.data();
        m_Config.reset(new QSettings(m_App->FilePath("Config.ini"), QSettings::IniFormat));
        g_ConfigIni = m_Config.data();
        // The project page offers this folder when it is built, so a test that wants another
        // default must change it before creating the wizard or the page.
        g_LastPrjPath = Dir();
        g_RecentPrjList.clear();
        g_ShowMessageOn = true;
        MainWindow::GetInstance();
        // The test starts with no project and no pending modification, whatever the previous one
        // left in the globals.
        QNProject::ClearProject();
        QNProject::ClearModified();
    }

    // Takes things down in the reverse order of init: the project first, while its settings,
    // dialogs and folder still exist, then each global before the object it points to, and the
    // folder last, when the settings files in it are closed.
    void cleanup()
    {
        QNProject::ClearProject();
        g_ConfigIni = nullptr;
        m_Config.reset();
        g_UserSettings = nullptr;
        m_User.reset();
        m_Ui.reset();
        m_App.reset();
    }

    // ---- wizard window and project page ----

    void windowAndProjectPage()
    {
        QScopedPointer<NewPrjWizard> wizard(ShownWizard());
        QCOMPARE(wizard->windowTitle(), QStringLiteral("新建工程"));
        QCOMPARE(wizard->pageIds(), (QList<int>{0, 1, 2}));
        QCOMPARE(wizard->buttonText(QWizard::NextButton), QStringLiteral("下一步"));
        QCOMPARE(wizard->buttonText(QWizard::CancelButton), QStringLiteral("取消"));
        // This attribute is why the command needs no deletion of its own after the wizard closes,
        // and why a test holding the wizard must not close it.
        QVERIFY(wizard->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(Child<QLineEdit>(wizard.data(), "editPrjSavePath")->text(), QDir::toNativeSeparators(Dir()));
        QCOMPARE(Items(Child<QComboBox>(wizard.data(), "cbHMIModel")),
                 (QStringList{"QN07000", "QN10200", "QN10100"}));
        QCOMPARE(Items(Child<QComboBox>(wizard.data(), "cbHMIDir")), (QStringList{"水平", "垂直"}));

        // Next only with a name
        QVERIFY(!wizard->button(QWizard::NextButton)->isEnabled());
        Child<QLineEdit>(wizard.data(), "editPrjName")->setText("P");
        QVERIFY(wizard->button(QWizard::NextButton)->isEnabled());

        // the model reaches the project and the parameter rows at once
        Child<QComboBox>(wizard.data(), "cbHMIModel")->setCurrentIndex(2);
        // The change is already in the project while the page is still open, without Next. Index 2
        // is the third entry, QN10100, and the labels below must follow in the same step.
        QCOMPARE(g_HMI->hmiParam->model, QStringLiteral("QN10100"));
        QCOMPARE(Child<QLabel>(wizard.data(), "labSizeValue")->text(), QStringLiteral("10 inch"));
        QCOMPARE(Child<QLabel>(wizard.data(), "labResolutionValue")->text(), QStringLiteral("1024 x 600"));
        QCOMPARE(Child<QLabel>(wizard.data(), "labPowerValue")->text(), QStringLiteral("DC24V(+/-20%)"));

        // a cancelled folder choice keeps the folder
        m_Ui->directory.clear();
        Child<QAbstractButton>(wizard.data(), "btnSelPrjSavePath")->pressed();
        QCOMPARE(Child<QLineEdit>(wizard.data(), "editPrjSavePath")->text(), QDir::toNativeSeparators(Dir()));

        // Passes because the name is "P" and the folder exists. The connection page is then
        // accepted with its starting values.
        Next(wizard.data());
        QCOMPARE(wizard->windowTitle(), QStringLiteral("新建连接"));
        Next(wizard.data());
        QCOMPARE(wizard->windowTitle(), QStringLiteral("新建画面"));
        QCOMPARE(wizard->buttonText(QWizard::FinishButton), QStringLiteral("完成"));
        // The window title belongs to the current page, so going back must restore the earlier
        // one.
        wizard->back();
        QCOMPARE(wizard->windowTitle(), QStringLiteral("新建连接"));

        // without a remembered folder the documents folder's QNTouch is offered
        g_LastPrjPath.clear();
        // While this object lives, the documents location lies inside a temporary home. It has to
        // be created before the page, which works out its folder in the constructor.
        TestHome home;
        NewPrjPage page;
        QCOMPARE(Child<QLineEdit>(&page, "editPrjSavePath")->text(),
                 QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                          + "/QNTouch"));
    }

    void projectPageValidation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");    // below the test folder
        QTest::addColumn<bool>("fileExists");   // <folder>/<name>.tq exists before Next
        QTest::addColumn<int>("answer");        // to the overwrite question
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("titles");

        // The answer matters only in rows where the file exists. The others carry a value because
        // every column needs one.
        const int yes = QMessageBox::Yes, no = QMessageBox::No;
        const QStringList none;
        QTest::newRow("plain name") << "Line1" << "projects" << false << yes << true << none;
        // The limit counts the name without the .tq ending: 127 characters pass and 128, in the
        // next row, do not.
        QTest::newRow("127 characters") << QString(127, 'a') << "projects" << false << yes << true << none;
        QTest::newRow("128 characters") << QString(128, 'a') << "projects" << false << yes << false
                                        << QStringList{"警告"};
        QTest::newRow("colon") << "a:b" << "projects" << false << yes << false << QStringList{"警告"};
        QTest::newRow("backslash") << "a\\b" << "projects" << false << yes << false << QStringList{"警告"};
        QTest::newRow("vertical bar") << "a|b" << "projects" << false << yes << false << QStringList{"警告"};
        QTest::newRow("folder made one level deep") << "Line1" << "projects/new" << false << yes << true << none;
        // The page creates the last folder of the path but not its parents, so this row ends in an
        // error and the folder must still be absent afterwards.
        QTest::newRow("folder under a missing parent") << "Line1" << "projects/missing/new" << false << yes
                                                       << false << QStringList{"错误"};
        QTest::newRow("existing file kept") << "Line1" << "projects" << true << no << false
                                            << QStringList{"询问"};
        QTest::newRow("existing file replaced") << "Line1" << "projects" << true << yes << true
                                                << QStringList{"询问"};
        // A bad name does not end the check: the existing file is still asked about, and answering
        // Yes does not make the name acceptable. The row needs a file system that allows an
        // asterisk in a file name.
        QTest::newRow("bad name and existing file") << "a*b" << "projects" << true << yes << false
                                                    << QStringList{"警告", "询问"};
    }

    void projectPageValidation()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(bool, fileExists);
        QFETCH(int, answer);
        QFETCH(bool, accepted);
        QFETCH(QStringList, titles);

        const QString folderPath = m_App->FilePath(folder);
        const QString file = folderPath + "/" + name + ".tq";
        // WriteFile returns the path it wrote, so a non-empty result shows that the old file was
        // set up.
        if (fileExists)
            QVERIFY(m_App->WriteFile(folder + "/" + name + ".tq", "old project").size() > 0);
        m_Ui->answers = {QMessageBox::StandardButton(answer)};

        QScopedPointer<NewPrjWizard> wizard(ShownWizard());
        Child<QLineEdit>(wizard.data(), "editPrjName")->setText(name);
        m_Ui->directory = folderPath;
        Child<QAbstractButton>(wizard.data(), "btnSelPrjSavePath")->pressed();
        Next(wizard.data());

        QCOMPARE(wizard->currentId(), accepted ? int(NewPrjWizard::ConnectPageId) : int(NewPrjWizard::PrjPageId));
        // Checked before the loop so that a missing message fails here. The loop alone would pass
        // on an empty list.
        QCOMPARE(Titles(m_Ui->messages), titles);
        for (const auto& shown : m_Ui->messages) {
            if (shown.title == QStringLiteral("警告"))
                QCOMPARE(shown.text, NameMessage127);
            else if (shown.title == QStringLiteral("错误"))
                QCOMPARE(shown.text, QStringLiteral("路径不可用!"));
            else
                QCOMPARE(shown.text, QStringLiteral("文件已存在，是否进行覆盖？"));
        }
        // For projects/new this shows that Next created the folder. For the path with the missing
        // parent it shows that nothing was made.
        QCOMPARE(QFileInfo(folderPath).isDir(), !folder.contains("missing"));
        // nothing is written or replaced by the check
        if (fileExists) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Holds after a Yes as well: agreeing to overwrite only lets the wizard go on, and the
            // old contents stay until the project is saved.
            QCOMPARE(f.readAll(), QByteArray("old project"));
        }
    }

    // ---- connection page ----

    void connectPageStartsOnTheMakersController()
    {
        // The page is built without a wizard or a project root, so what follows are the choices
        // its constructor makes.
        QScopedPointer<ConnectPage> page(new ConnectPage);
        QCOMPARE(Child<QLineEdit>(page.data(), "editConnectNo")->text(), QStringLiteral("1"));
        QCOMPARE(page->ConnectName(), QStringLiteral("连接1"));
        QCOMPARE(Items(Child<QComboBox>(page.data(), "cbConnectPort")), (QStringList{"COM1", "COM2", "Ethernet"}));
        QCOMPARE(Items(Child<QComboBox>(page.data(), "cbInterface")), QStringList{"RS485"});
        // This pair applies to a new page only. Once the port has been changed, returning to COM1
        // gives ABB, as a row of connectPortChange shows.
        QCOMPARE(page->FirmText(), QStringLiteral("Vorlex"));
        QCOMPARE(page->ModelText(), QStringLiteral("KZ00"));
    }

    void connectPortChange_data()
    {
        QTest::addColumn<QList<int>>("ports");   // chosen one after the other
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("interfaces");
        QTest::addColumn<QString>("interfaceText");
        QTest::addColumn<bool>("interfaceShown");
        QTest::addColumn<QString>("firm");

        // RS485 is preselected on COM2 although it is the last of the three interfaces, so the
        // page does not simply take the first entry.
        QTest::newRow("COM2") << QList<int>{1} << "2" << "连接2" << QStringList{"RS232", "RS422", "RS485"}
                              << "RS485" << true << "ABB";
        QTest::newRow("Ethernet") << QList<int>{2} << "3" << "连接3" << QStringList() << "" << false
                                  << "Modbus TCP";
        // Going back restores the number, the name and the single interface, but the firm becomes
        // ABB and not the Vorlex of a new page.
        QTest::newRow("COM2 then COM1") << QList<int>{1, 0} << "1" << "连接1" << QStringList{"RS485"} << "RS485"
                                        << true << "ABB";
        QTest::newRow("Ethernet then COM2") << QList<int>{2, 1} << "2" << "连接2"
                                            << QStringList{"RS232", "RS422", "RS485"} << "RS485" << true << "ABB";
    }

    void connectPortChange()
    {
        QFETCH(QList<int>, ports);
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QStringList, interfaces);
        QFETCH(QString, interfaceText);
        QFETCH(bool, interfaceShown);
        QFETCH(QString, firm);

        QScopedPointer<ConnectPage> page(new ConnectPage);
        // Each step fires the page's port handler, so the two-step rows also catch settings left
        // over from the first port.
        for (int port : ports)
            Child<QComboBox>(page.data(), "cbConnectPort")->setCurrentIndex(port);
        QCOMPARE(Child<QLineEdit>(page.data(), "editConnectNo")->text(), number);
        QCOMPARE(page->ConnectName(), name);
        QCOMPARE(Items(Child<QComboBox>(page.data(), "cbInterface")), interfaces);
        QCOMPARE(page->InterfaceText(), interfaceText);
        // The page is never shown, so isVisible() would be false for every child. isHidden()
        // reports whether the box itself was hidden.
        QCOMPARE(!Child<QComboBox>(page.data(), "cbInterface")->isHidden(), interfaceShown);
        QCOMPARE(page->FirmText(), firm);
        // the models follow the firm
        QComboBox probe;
        // The expected models come from the same helper that fills device boxes elsewhere, so the
        // table need not repeat them. The count check below keeps two empty lists from passing as
        // equal.
        Utility::InitModelList(&probe, firm);
        QVERIFY(probe.count() > 0);
        QCOMPARE(Items(Child<QComboBox>(page.data(), "cbDeviceModel")), Items(&probe));
    }

    void driveModelFixesTheInterfaceOnCom2()
    {
        QScopedPointer<ConnectPage> page(new ConnectPage);
        auto* port = Child<QComboBox>(page.data(), "cbConnectPort");
        auto* interfaceBox = Child<QComboBox>(page.data(), "cbInterface");
        auto* firm = Child<QComboBox>(page.data(), "cbDeviceFirm");
        auto* model = Child<QComboBox>(page.data(), "cbDeviceModel");

        // on COM1 the drive changes nothing
        model->setCurrentText("RD-MLK-A/N");
        QVERIFY(interfaceBox->isEnabled());

        // Changing the port resets the firm to ABB, so the firm and the drive model have to be
        // chosen again further down.
        port->setCurrentIndex(1);
        // Index 0 is RS232. Starting from it makes the forced change to RS485 visible, since COM2
        // would otherwise begin on RS485 anyway.
        interfaceBox->setCurrentIndex(0);
        firm->setCurrentText("Vorlex");
        model->setCurrentText("RD-MLK-A/N");
        QCOMPARE(interfaceBox->currentText(), QStringLiteral("RS485"));
        QVERIFY(!interfaceBox->isEnabled());
        // The lock follows the model: another model of the same firm lets the user choose the
        // interface again.
        model->setCurrentText("KZ10");
        QVERIFY(interfaceBox->isEnabled());
    }

    void emptyConnectionNameKeepsThePage()
    {
        QScopedPointer<NewPrjWizard> wizard(ShownWizard());
        Child<QLineEdit>(wizard.data(), "editPrjName")->setText("P");
        Next(wizard.data());
        QCOMPARE(wizard->currentId(), int(NewPrjWizard::ConnectPageId));
        Child<QLineEdit>(wizard.data(), "editConnectName")->clear();
        // Next is still enabled with an empty name. The refusal comes from the check made when it
        // is pressed, with a message, unlike the project page's empty name, which disables the
        // button.
        Next(wizard.data());
        QCOMPARE(wizard->currentId(), int(NewPrjWizard::ConnectPageId));
        QCOMPARE(Titles(m_Ui->messages), QStringList{"警告"});
        QCOMPARE(m_Ui->messages.first().text, QStringLiteral("请输入连接名称!"));
        // any other name goes on
        Child<QLineEdit>(wizard.data(), "editConnectName")->setText(" ");
        // A single space is enough, because the name is tested for being empty and is not trimmed
        // first.
        Next(wizard.data());
        QCOMPARE(wizard->currentId(), int(NewPrjWizard::FramePageId));
    }

    // ---- first-frame page ----

    void frameName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("message");

        // The frame name is judged while it is being edited, so the message is expected right
        // after setText, without pressing Finish.
        QTest::newRow("valid") << "Main" << true << "";
        QTest::newRow("empty") << "" << false << "请输入画面名称!";
        QTest::newRow("slash") << "a/b" << false << NameMessage;
        QTest::newRow("less-than") << "a<b" << false << NameMessage;
    }

    void frameName()
    {
        QFETCH(QString, name);
        QFETCH(bool, complete);
        QFETCH(QString, message);

        QScopedPointer<NewPrjWizard> wizard(ShownWizard());
        Child<QLineEdit>(wizard.data(), "editPrjName")->setText("P");
        Next(wizard.data());
        Next(wizard.data());
        QCOMPARE(wizard->currentId(), int(NewPrjWizard::FramePageId));
        // The page already has a usable default name, so Finish is enabled before anything is
        // typed.
        QVERIFY(wizard->button(QWizard::FinishButton)->isEnabled());

        Child<QLineEdit>(wizard.data(), "editFrameName")->setText(name);
        QCOMPARE(wizard->currentPage()->isComplete(), complete);
        QCOMPARE(wizard->button(QWizard::FinishButton)->isEnabled(), complete);
        // One edit must give one message. isComplete() was called again just above, so this also
        // shows that asking for completeness does not repeat the warning.
        QCOMPARE(m_Ui->messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(m_Ui->messages.first().text, message);

        // a valid name enables Finish again
        Child<QLineEdit>(wizard.data(), "editFrameName")->setText("Main2");
        QVERIFY(wizard->button(QWizard::FinishButton)->isEnabled());
    }

    void backgroundChoice()
    {
        QScopedPointer<NewFramePage> page(new NewFramePage);
        // The visibility checks below need a shown page, because isVisible() is false for children
        // of a hidden window.
        page->show();
        auto* colourButton = Child<QAbstractButton>(page.data(), "btnBgColor");
        auto* pictureEdit = Child<QLineEdit>(page.data(), "editPicturePath");
        // 0 stands for a plain colour and 1 for a picture. The saved frame property ColorOrImage
        // uses the opposite numbers.
        QCOMPARE(page->BackgroundKind(), 0);
        QCOMPARE(page->BackgroundColor(), QColor(240, 200, 100));
        QVERIFY(colourButton->isVisible());
        QVERIFY(!pictureEdit->isVisible());

        // a cancelled colour dialog keeps the colour
        m_Ui->colour = QColor();
        // An invalid QColor is how the fake reports a cancelled dialog, and the page must not take
        // it over.
        colourButton->pressed();
        QCOMPARE(page->BackgroundColor(), QColor(240, 200, 100));
        m_Ui->colour = QColor(1, 2, 3);
        colourButton->pressed();
        QCOMPARE(page->BackgroundColor(), QColor(1, 2, 3));

        Child<QRadioButton>(page.data(), "rdoBgPicture")->setChecked(true);
        QCOMPARE(page->BackgroundKind(), 1);
        QVERIFY(!colourButton->isVisible());
        QVERIFY(!Child<QLabel>(page.data(), "labBgColor")->isVisible());
        QVERIFY(pictureEdit->isVisible());
        QVERIFY(Child<QAbstractButton>(page.data(), "btnPictureSel")->isVisible());
        // Finish stays enabled, but is refused while no picture is chosen
        QVERIFY(page->isComplete());
        QVERIFY(!page->validatePage());
        QCOMPARE(m_Ui->MessageTexts(), QStringList{"请选择背景图片，或选择纯色背景!"});
        Child<QRadioButton>(page.data(), "rdoBgColor")->setChecked(true);
        // Back on plain colour the page validates without a picture, and the count below shows
        // that it adds no second message.
        QVERIFY(page->validatePage());
        QCOMPARE(m_Ui->messages.size(), 1);
    }

    // A chosen picture is copied into the imported-picture folder as ExtPic, a running number and
    // the extension of the chosen file. A picture whose contents are already there is not copied
    // again, even under another name.
    void pictureCopies_data()
    {
        QTest::addColumn<QStringList>("chosen");    // picture files chosen one after the other
        QTest::addColumn<QStringList>("copies");    // the imported-picture folder afterwards
        QTest::addColumn<QString>("copyPath");      // the page's copy path afterwards, within that folder

        QTest::newRow("same picture twice") << QStringList{"red.png", "red.png"} << QStringList{"ExtPic0.png"}
                                            << "ExtPic0.png";
        QTest::newRow("same contents under another name") << QStringList{"red.png", "red2.png"}
                                                          << QStringList{"ExtPic0.png"} << "ExtPic0.png";
        // The number runs on across formats: the JPG becomes ExtPic1 although no other JPG exists.
        QTest::newRow("three pictures") << QStringList{"red.png", "blue.jpg", "green.bmp"}
                                        << QStringList{"ExtPic0.png", "ExtPic1.jpg", "ExtPic2.bmp"}
                                        << "ExtPic2.bmp";
        QTest::newRow("not a picture") << QStringList{"broken.png"} << QStringList() << "";
        // A file that cannot be read as a picture leaves the earlier choice in place, both the
        // copy and the path shown.
        QTest::newRow("not a picture after one") << QStringList{"blue.jpg", "broken.png"}
                                                 << QStringList{"ExtPic0.jpg"} << "ExtPic0.jpg";
    }

    void pictureCopies()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, copies);
        QFETCH(QString, copyPath);

        const QString pictures = m_App->FilePath("pictures");
        QDir().mkpath(pictures);
        WriteImage(pictures + "/red.png", Qt::red, "PNG");
        // A byte-for-byte copy, so the two files differ in name only.
        QFile::copy(pictures + "/red.png", pictures + "/red2.png");
        WriteImage(pictures + "/blue.jpg", Qt::blue, "JPG");
        WriteImage(pictures + "/green.bmp", Qt::green, "BMP");
        // The extension says PNG but the contents are plain text, so the page can reject it only
        // by trying to read it.
        m_App->WriteFile("pictures/broken.png", "not a picture");

        QScopedPointer<NewFramePage> page(new NewFramePage);
        Child<QRadioButton>(page.data(), "rdoBgPicture")->setChecked(true);
        QString lastGood;
        for (const QString& name : chosen) {
            m_Ui->fileName = pictures + "/" + name;
            Child<QAbstractButton>(page.data(), "btnPictureSel")->pressed();
            // Records the path the edit should show: a broken file does not replace it, and if no
            // good file was chosen it stays empty.
            if (name != QLatin1String("broken.png"))
                lastGood = m_Ui->fileName;
        }
        QCOMPARE(QDir(g_ExtPiclibDir).entryList(QDir::Files, QDir::Name), copies);
        // The copy path is absolute and points into the import folder, while PicturePath() below
        // is the file where the user picked it.
        QCOMPARE(page->PictureCopyPath(),
                 copyPath.isEmpty() ? QString() : QDir(g_ExtPiclibDir).absoluteFilePath(copyPath));
        // the edit shows the chosen file itself
        QCOMPARE(page->PicturePath(), lastGood);
    }

    // ---- serial defaults by device ----

    void serialDefaults_data()
    {
        // The key is the firm, an underscore and the model. The firm comes without the Chinese
        // name in brackets that the firm box shows in the Chinese interface.
        QTest::addColumn<QString>("device");
        QTest::addColumn<QList<int>>("serial");   // baud, data bits, stop bits, parity
        QTest::addColumn<QList<int>>("link");     // device station, HMI station, block gap, read length

        // These are the parity codes stored in COMParam: 0, 2 and 3 for none, even and odd.
        const int none = 0, even = 2, odd = 3;
        // The link values shared by many devices: device station 2, HMI station 0, block gap 10
        // and read length 100.
        const QList<int> plainLink{2, 0, 10, 100};
        // The device key doubles as the row's name, so a failing row names the device directly.
        auto row = [](const char* name, QList<int> serial, QList<int> link) {
            QTest::newRow(name) << QString::fromUtf8(name) << serial << link;
        };
        row("Vorlex_KZ00", {19200, 7, 1, even}, plainLink);
        // Two models of one firm can differ: KZ10 gets 9600 baud where KZ00 gets 19200, with the
        // other values equal.
        row("Vorlex_KZ10", {9600, 7, 1, even}, plainLink);
        row("MITSUBISHI_FX2N", {9600, 7, 1, even}, plainLink);
        row("Vorlex_RD-MLK-A/N", {19200, 8, 1, none}, plainLink);
        row("XINJE_XD/XL", {19200, 8, 1, even}, {1, 0, 10, 100});
        row("XINJE_XC2", {9600, 8, 2, none}, plainLink);   // compared whole, not looked for
        row("ABB_ABB", {19200, 8, 1, even}, {1, 0, 10, 100});
        row("MEGMEET_MC Series", {19200, 8, 1, even}, {1, 0, 10, 100});
        row("Siemens_Simatic S7-200(PPI)", {9600, 8, 1, even}, plainLink);
        row("Delta Corporation_Delta DVP Series", {9600, 7, 1, even}, {1, 0, 10, 100});
        row("FATEK_FATEK ASCII", {9600, 7, 1, even}, {1, 0, 10, 100});
        row("OMRON_SYSMAC CS/CJ Series", {9600, 7, 2, even}, {0, 0, 10, 100});
        row("WECON_LX3V", {9600, 7, 1, even}, plainLink);
        row("Inovance_H3u", {9600, 7, 1, even}, plainLink);
        row("Trio_Trio Modbus RTU", {9600, 8, 1, even}, {1, 0, 10, 100});
        row("ZHENGHANG_A5 Series", {9600, 8, 1, none}, {0, 0, 10, 100});
        row("Emerson_EC Series(RTU)", {9600, 8, 1, none}, {1, 0, 10, 100});
        row("HollySys_LK Series", {38400, 8, 1, none}, {1, 0, 10, 100});
        row("Schneider_Modicon Modbus RTU", {19200, 8, 1, even}, {1, 0, 10, 100});
        row("Schneider_Electric Twido", {19200, 8, 1, none}, {1, 0, 10, 100});
        row("Haiwell_H Series", {19200, 8, 1, none}, {1, 0, 10, 100});
        row("Yokogawa_FA-M3 Series Modbus", {19200, 8, 1, none}, {0, 0, 10, 100});
        row("Taian_TP03 Series", {19200, 8, 2, none}, {1, 0, 10, 100});
        row("YASKAWA_Memobus(MP Series)", {19200, 8, 1, even}, {1, 0, 10, 100});
        row("YASKAWA_NS600 Modbus", {19200, 8, 1, none}, {0, 0, 10, 100});
        // The one row with odd parity, and the one with a read length of 20.
        row("Panasonic_FP Series", {9600, 8, 1, odd}, {1, 0, 10, 20});
        row("SamKoon_FGs Series", {9600, 8, 1, none}, plainLink);
        // The slave entry also sets the HMI's own station, to 2. The master row below keeps 0, and
        // the two are otherwise equal.
        row("Modbus_Modbus RTU Slave", {9600, 8, 2, none}, {2, 2, 2, 6});
        row("Modbus_Modbus RTU Master", {9600, 8, 2, none}, {2, 0, 2, 6});
        // This row, the lower-case one below and XINJE_XC2 share one result: 9600 baud, 8 data
        // bits, 2 stop bits, no parity and the plain link values.
        row("Other Protocol_User-defined Protocol", {9600, 8, 2, none}, plainLink);
        row("vorlex_KZ00", {9600, 8, 2, none}, plainLink);   // names compare with case
    }

    void serialDefaults()
    {
        QFETCH(QString, device);
        QFETCH(QList<int>, serial);
        QFETCH(QList<int>, link);

        COMParam com;
        ExtendCommParam extend;
        // A static function that works on the two objects passed in, so neither a wizard nor an
        // open project is needed.
        NewPrjWizard::ApplySerialDefaults(device, com, extend);
        QCOMPARE((QList<int>{com.baudRate, com.dataBits, com.stopBits, com.parity}), serial);
        QCOMPARE((QList<int>{extend.deviceStation, extend.hmiStation, extend.blockGap, extend.readLength}), link);
        // what the table does not name keeps its value
        QCOMPARE(com.serialType, COMParam().serialType);
        QCOMPARE(extend.delay, ExtendCommParam().delay);
        QCOMPARE(extend.timeout, ExtendCommParam().timeout);
    }

    // ---- English interface ----

    void englishTexts()
    {
        // The translator and the language must both be switched before the wizard is built,
        // because its widgets get their texts during construction.
        StartUp::InstallTranslators(QStringLiteral("English"));
        g_CurLang = QStringLiteral("English");
        QScopedPointer<NewPrjWizard> wizard(ShownWizard());
        QStringList texts;
        // Texts are gathered from all three pages at once, since the pages are children of the
        // wizard even while they are not current.
        for (QLabel* label : wizard->findChildren<QLabel*>())
            texts << label->text();
        for (QAbstractButton* button : wizard->findChildren<QAbstractButton*>())
            texts << button->text();
        for (QGroupBox* box : wizard->findChildren<QGroupBox*>())
            texts << box->title();
        for (QComboBox* box : wizard->findChildren<QComboBox*>())
            texts << Items(box);
        for (QLineEdit* edit : wizard->findChildren<QLineEdit*>())
            texts << edit->text();
        const QString title = wizard->windowTitle();
        // Done after the texts were collected, because it replaces the connection's name and
        // number on the page.
        Child<QComboBox>(wizard.data(), "cbConnectPort")->setCurrentIndex(1);
        const QString secondLink = Child<QLineEdit>(wizard.data(), "editConnectName")->text();
        Child<QLineEdit>(wizard.data(), "editFrameName")->setText("a?b");
        // value(0) gives an empty entry when no message came, so the comparison below fails
        // instead of reading past the end of the list.
        const QString message = m_Ui->messages.value(0).text;
        // The wizard and the language are put back before the first check. A failed check leaves
        // the function at once and would otherwise leave the English translator installed for
        // later tests.
        wizard.reset();
        StartUp::InstallTranslators(QStringLiteral("Chinese"));
        g_CurLang = QStringLiteral("Chinese");

        QCOMPARE(title, QStringLiteral("New Project"));
        QCOMPARE(secondLink, QStringLiteral("Link2"));
        QCOMPARE(message, QStringLiteral("The file name cannot contain any of the following characters:\n\\:?\"/*<>|"));
        for (const char* text : {"Project Name:", "Path:", "Rotate Angle:", "Horizontal", "Vertical", "Parameter",
                                 "Connection Device:", "Link 1", "Frame 1", "Pure Color", "BG Color:", "Browse",
                                 "Frame Background", "Next"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
        // Covers the range of common Chinese characters. The collected texts include the entries
        // of the firm box, so a name such as OMRON(欧姆龙) must lose its Chinese part in English.
        const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
        for (const QString& text : texts)
            QVERIFY2(!text.contains(chinese), qPrintable(text));
    }

    // ---- Finish, save, open ----

    void newProjectSavedAndOpened_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("deviceModel");
        QTest::addColumn<QString>("interfaceText");
        QTest::addColumn<bool>("pictureBackground");
        QTest::addColumn<bool>("replaceExisting");
        QTest::addColumn<QList<int>>("serial");    // baud, data, stop, parity; empty: unchanged
        QTest::addColumn<int>("deviceStation");   // -1: unchanged
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("sysFolder");

        QTest::newRow("COM1, maker's controller, plain colour")
            << 0 << 0 << 0 << "" << "" << "" << false << false << QList<int>{19200, 7, 1, 2} << 2 << QSize(800, 480)
            << "SysDialog/Chinese";
        // The one row with a vertical panel: the 1024 x 600 model turned upright gives 600 x 1024,
        // and the system windows come from the folder ending in -ver. The older file makes the
        // wizard ask before going on.
        QTest::newRow("COM2, FX3U, vertical large panel, picture, replaces a file")
            << 2 << 1 << 1 << "MITSUBISHI(三菱)" << "FX3U" << "RS232" << true << true
            << QList<int>{9600, 7, 1, 2} << 2 << QSize(600, 1024) << "SysDialog/Chinese-ver";
        // The device station is 0 here, a real value from the defaults table. That is why
        // "unchanged" is written as -1.
        QTest::newRow("COM1, OMRON") << 1 << 0 << 0 << "OMRON(欧姆龙)" << "SYSMAC CS/CJ Series" << "" << false
                                     << false << QList<int>{9600, 7, 2, 2} << 0 << QSize(800, 480)
                                     << "SysDialog/Chinese";
        // An Ethernet connection gets no serial defaults, so its serial values and station are
        // compared with those of an untouched connection set.
        QTest::newRow("Ethernet") << 0 << 0 << 2 << "" << "" << "" << false << false << QList<int>() << -1
                                  << QSize(800, 480) << "SysDialog/Chinese";
    }

    void newProjectSavedAndOpened()
    {
        QFETCH(int, model);
        QFETCH(int, orientation);
        QFETCH(int, port);
        QFETCH(QString, firm);
        QFETCH(QString, deviceModel);
        QFETCH(QString, interfaceText);
        QFETCH(bool, pictureBackground);
        QFETCH(bool, replaceExisting);
        QFETCH(QList<int>, serial);
        QFETCH(int, deviceStation);
        QFETCH(QSize, screen);
        QFETCH(QString, sysFolder);

        // In the rows without an older file this folder does not exist yet. It lacks one level, so
        // the project page creates it on Next.
        const QString folder = Dir("line");
        const QString path = folder + "/Press 1.tq";
        if (replaceExisting)
            m_App->WriteFile("projects/line/Press 1.tq", "an older file");
        QString picture;
        if (pictureBackground) {
            picture = m_App->FilePath("back.png");
            WriteImage(picture, Qt::darkCyan, "PNG");
        }
        m_Ui->answers = {QMessageBox::Yes};   // replace the older file

        WizardInput in;
        in.name = "Press 1";
        in.folder = folder;
        in.model = model;
        in.orientation = orientation;
        in.port = port;
        in.firm = firm;
        in.model2 = deviceModel;
        in.interfaceText = interfaceText;
        in.frameName = "Start";
        in.colour = pictureBackground ? QColor() : QColor(10, 20, 30);
        in.picture = picture;
        // A second, untouched set of connections. It supplies the expected values where the wizard
        // should leave a connection alone.
        const CommConnect defaults;
        int result = -1;
        RunNewProject([&](NewPrjWizard* wizard) { Fill(wizard, in, m_Ui.data()); }, &result);

        // If the wizard never ran, or stopped on a page, this fails first, before the checks below
        // touch the project.
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(g_HMI);
        QVERIFY(g_PrjOpened);
        QCOMPARE(g_CurPrjName, QStringLiteral("Press 1"));
        QCOMPARE(g_CurPrjPath, path);
        QCOMPARE(g_LastPrjPath, folder);
        // QSettings objects on one file share their values within a process, so this second one
        // sees what was written through g_ConfigIni.
        QCOMPARE(QSettings(m_App->FilePath("Config.ini"), QSettings::IniFormat).value("BakPath/LastPath").toString(),
                 folder);
        QVERIFY(!g_NewPrjFlag);
        // Finish writes no file
        if (!replaceExisting)
            QVERIFY(!QFileInfo::exists(path));

        // the first save goes to the checked path without asking
        m_Ui->messages.clear();
        MainWindow::GetInstance()->findChild<QAction*>("actSavePrj")->trigger();
        QVERIFY2(m_Ui->messages.isEmpty(), qPrintable(Titles(m_Ui->messages).join(',')));
        // The older file holds 13 bytes, so a size above 100 also shows that the save replaced it.
        QVERIFY2(QFileInfo(path).size() > 100, qPrintable(OutputTexts().join('\n')));
        // A background picture is not placed next to the project file.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"Press 1.tq"});

        // Unloading first makes the checks that follow read what was saved and loaded again, not
        // what Finish left in memory.
        QNProject::ClearProject();
        QVERIFY(!g_HMI);
        QVERIFY2(QNProject::OpenPrj(path), qPrintable(OutputTexts().join('\n')));

        // panel
        QCOMPARE(g_HMI->hmiParam->model, QStringList({"QN07000", "QN10200", "QN10100"}).at(model));
        QCOMPARE(int(g_HMI->hmiParam->orientation), orientation);
        QCOMPARE(QSize(g_HMI->hmiParam->width, g_HMI->hmiParam->height), screen);

        // connections: exactly the chosen one is enabled
        const QList<HConnect*>& connects = g_HMI->commConnect->connects;
        QCOMPARE(connects.size(), int(CommConnect::ConnectCount));
        // Entry 0 belongs to no port of the page, so the loop starts at 1 and a port is found one
        // place further on: COM2 has index 1 in the box and is connection 2.
        for (int i = 1; i < connects.size(); ++i)
            QCOMPARE(connects.at(i)->enabled, i == port + 1);
        HConnect* chosen = connects.at(port + 1);
        const HConnect* before = defaults.connects.at(port + 1);
        QCOMPARE(chosen->name, QStringLiteral("连接") + QString::number(port + 1));
        // Without a chosen firm the page's own choice for the port is expected. COM1 with the
        // maker's controller is handled apart in the branch below.
        const QString expectedFirm = !firm.isEmpty() ? firm : port == 2 ? QString("Modbus TCP") : QString("ABB");
        if (port == 0 && firm.isEmpty()) {
            QCOMPARE(chosen->firm, QStringLiteral("Vorlex"));
            QCOMPARE(chosen->model, QStringLiteral("KZ00"));
        } else {
            QCOMPARE(chosen->firm, expectedFirm);
            if (!deviceModel.isEmpty())
                QCOMPARE(chosen->model, deviceModel);
        }
        QList<StcRegType> regTypes;
        // The saved register types are compared by number with a fresh list for the same device.
        // The check above keeps two empty lists from passing.
        CommData::GetRegTypeList(chosen->firm, chosen->model, regTypes);
        QVERIFY(!regTypes.isEmpty());
        QCOMPARE(chosen->regTypes.size(), regTypes.size());
        if (serial.isEmpty()) {
            QCOMPARE(chosen->comParam->baudRate, before->comParam->baudRate);
            QCOMPARE(chosen->comParam->parity, before->comParam->parity);
            QCOMPARE(chosen->comParam->serialType, before->comParam->serialType);
        } else {
            QCOMPARE((QList<int>{chosen->comParam->baudRate, chosen->comParam->dataBits, chosen->comParam->stopBits,
                                 chosen->comParam->parity}),
                     serial);
            // The rows with no interface text use COM1, where RS485 is the only one offered.
            QCOMPARE(chosen->comParam->serialType, interfaceText.isEmpty() ? QString("RS485") : interfaceText);
        }
        QCOMPARE(int(chosen->extendParam->deviceStation),
                 deviceStation < 0 ? int(before->extendParam->deviceStation) : deviceStation);

        // system windows of the interface language and orientation
        const int windows = PfmCount(m_App->FilePath(sysFolder));
        // Without this, a wrong folder name would give 0 files and match an empty window list.
        QVERIFY(windows > 0);
        QCOMPARE(g_HMI->editForm->sysWindowList.size(), windows);
        // The system windows must fit the panel as it is turned, so the vertical row expects 600 x
        // 1024 for them too.
        for (PopupForm* window : g_HMI->editForm->sysWindowList)
            QCOMPARE(window->sceneRect().size().toSize(), screen);

        // frame 0
        QCOMPARE(g_HMI->editForm->frameList.size(), 1);
        Frame* frame = g_HMI->editForm->frameList.first();
        QCOMPARE(frame->Number(), 0);
        QCOMPARE(frame->Name(), QStringLiteral("Start"));
        QCOMPARE(frame->sceneRect().size().toSize(), screen);
        const StcFrameProp& prop = frame->Prop();
        QCOMPARE(int(prop.screenKind), 0);
        QCOMPARE(int(prop.commonNo), -1);
        if (pictureBackground) {
            // Here 0 means picture and 1 means colour, the reverse of BackgroundKind() on the
            // page, so Finish has to translate the choice.
            QCOMPARE(int(prop.ColorOrImage), 0);
            QCOMPARE(prop.BgColor, QColor(Qt::white));
            // The frame keeps the path the user chose, not that of the copy in the import folder.
            QCOMPARE(prop.BgImage, picture);
            // The picture may be held in the property itself or only by its path, and either way
            // it must load and show the original colour.
            QImage shown = frame->Prop().image.isNull() ? QImage(frame->Prop().picPath) : frame->Prop().image;
            QVERIFY(!shown.isNull());
            QCOMPARE(QColor(shown.pixel(0, 0)), QColor(Qt::darkCyan));
        } else {
            QCOMPARE(int(prop.ColorOrImage), 1);
            QCOMPARE(prop.BgColor, QColor(10, 20, 30));
        }
    }

    void pictureBackgroundWithoutPicture_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("Chinese") << "Chinese" << "警告" << "请选择背景图片，或选择纯色背景!";
        QTest::newRow("English") << "English" << "Warning"
                                 << "Please choose a background picture, or choose a pure color background!";
    }

    // "Picture" without a picture: Finish is refused with a message and the
    // page stays; with a picture chosen afterwards the project is made.
    void pictureBackgroundWithoutPicture()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, text);
        StartUp::InstallTranslators(language);
        g_CurLang = language;
        const QString picture = m_App->FilePath("bg.png");
        WriteImage(picture, Qt::darkCyan, "PNG");
        // Neither colour nor picture is set, so Fill selects the picture background, chooses no
        // file and presses Finish.
        WizardInput in;
        in.name = "P";
        in.folder = Dir();
        in.frameName = "Start";
        int result = -1;
        RunNewProject(
            [&](NewPrjWizard* wizard) {
                Fill(wizard, in, m_Ui.data());
                // A failed check in here leaves only the callback. The test function then carries
                // on, and the checks after it report the unfinished wizard.
                QCOMPARE(Titles(m_Ui->messages), QStringList{title});
                QCOMPARE(m_Ui->messages.first().text, text);
                QVERIFY(wizard->isVisible());
                QCOMPARE(wizard->currentId(), int(NewPrjWizard::FramePageId));
                QVERIFY(!g_PrjOpened);
                m_Ui->fileName = picture;
                Child<QAbstractButton>(wizard, "btnPictureSel")->pressed();
                wizard->button(QWizard::FinishButton)->click();
            },
            &result);
        // Put back before the remaining checks, since a failure there would leave the second
        // language installed for later tests.
        StartUp::InstallTranslators(QStringLiteral("Chinese"));
        g_CurLang = QStringLiteral("Chinese");
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(g_PrjOpened);
        // Still the one refusal from before: the second Finish, with a picture, adds no message.
        QCOMPARE(m_Ui->messages.size(), 1);
        const StcFrameProp& prop = g_HMI->editForm->frameList.first()->Prop();
        QCOMPARE(g_HMI->editForm->frameList.size(), 1);
        QCOMPARE(int(prop.ColorOrImage), 0);
        QCOMPARE(prop.BgImage, picture);
    }

    // A new account may have no documents folder: the default save folder
    // below it is still offered and accepted on Next.
    void missingDocumentsFolderIsMade()
    {
        QString documents;
        QString offered;
        bool missingBefore = false;
        bool madeByPage = false;
        // Declared outside the block so that the wizard can still be examined after the temporary
        // home is gone.
        QScopedPointer<NewPrjWizard> wizard;
        {
            TestHome home;
            documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            // Makes sure the documents location is redirected before the wizard creates folders
            // there.
            QVERIFY(documents.startsWith(home.Path()));
            // Has to be read before the wizard exists, because building the project page creates
            // the folder.
            missingBefore = !QFileInfo::exists(documents);
            g_LastPrjPath.clear();
            wizard.reset(ShownWizard());
            offered = Child<QLineEdit>(wizard.data(), "editPrjSavePath")->text();
            // Read before Next: the page makes the documents folder itself, so that only QNTouch
            // is missing when Next creates one level.
            madeByPage = QFileInfo(documents).isDir();
            Child<QLineEdit>(wizard.data(), "editPrjName")->setText("P");
            Next(wizard.data());
            QVERIFY(QFileInfo(documents + "/QNTouch").isDir());
        }
        QVERIFY(missingBefore);
        QCOMPARE(offered, QDir::toNativeSeparators(documents + "/QNTouch"));
        QVERIFY(madeByPage);
        QVERIFY(m_Ui->messages.isEmpty());
        QCOMPARE(wizard->currentId(), int(NewPrjWizard::ConnectPageId));
    }

    // The folder is chosen with Browse only: keys pressed in the folder field,
    // even over a selected text, neither change it nor send the project
    // somewhere else, and the field offers no menu to paste a path.
    void typedFolderIsNotTaken()
    {
        const QString shown = Dir("chosen");
        const QString typed = Dir("typed");
        QVERIFY(QDir().mkpath(shown) && QDir().mkpath(typed));
        WizardInput in;
        in.name = "Typed";
        // The folder must still be the one picked in the callback, so Fill's later press of the
        // button acts as a cancelled dialog.
        in.folder.clear();   // Fill's own folder choice is cancelled
        in.frameName = "Start";
        in.colour = QColor(10, 20, 30);
        QString before;
        QString after;
        // Starts at a value other than the expected one, so the check cannot pass if the callback
        // never ran.
        Qt::ContextMenuPolicy menu = Qt::DefaultContextMenu;
        RunNewProject([&](NewPrjWizard* wizard) {
            auto* edit = Child<QLineEdit>(wizard, "editPrjSavePath");
            m_Ui->directory = shown;
            Child<QAbstractButton>(wizard, "btnSelPrjSavePath")->pressed();
            before = edit->text();
            edit->setFocus();
            // With everything selected, one accepted key would replace the whole path, so even
            // partial input would be noticed.
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, Qt::Key_Backspace);
            after = edit->text();
            menu = edit->contextMenuPolicy();
            // Finishes the wizard after the typing, which shows that the typed path reaches
            // neither the field nor the created project.
            Fill(wizard, in, m_Ui.data());
        });

        QCOMPARE(before, QDir::toNativeSeparators(shown));
        QCOMPARE(after, before);
        QCOMPARE(menu, Qt::NoContextMenu);
        QCOMPARE(g_CurPrjPath, shown + "/Typed.tq");
        QCOMPARE(g_LastPrjPath, shown);
    }

    void pagesShowTheirTextsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << "Chinese";
        QTest::newRow("English") << "English";
    }

    // Every label and button of the three pages and the wizard's own
    // buttons show their whole texts, and the line edits their contents at
    // the height of a line, also with a long save folder.
    void pagesShowTheirTextsWhole()
    {
        QFETCH(QString, language);
        StartUp::InstallTranslators(language);
        g_CurLang = language;
        g_LastPrjPath = Dir("a folder with a long name");
        QDir().mkpath(g_LastPrjPath);
        QScopedPointer<NewPrjWizard> wizard(ShownWizard());
        // The widgets need their real sizes before texts can be measured against them, and these
        // come once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(wizard.data()));
        Child<QLineEdit>(wizard.data(), "editPrjName")->setText("P");
        QStringList clipped;
        for (int page = 0; page < 3; ++page) {
            // Lets the layout of the page just opened settle before it is measured.
            QCoreApplication::processEvents();
            for (const QString& text : ClippedTexts(wizard.data()))
                clipped << QString::number(page) + ": " + text;
            // On the third page there is no next page, so this press changes nothing and the
            // wizard remains there for the picture row.
            Next(wizard.data());
        }
        // the picture row of the last page
        Child<QRadioButton>(wizard.data(), "rdoBgPicture")->setChecked(true);
        QCoreApplication::processEvents();
        for (const QString& text : ClippedTexts(wizard.data()))
            clipped << "2: " + text;
        // Clipped texts are collected and reported at the very end, so the wizard is gone and the
        // language restored even when the test fails.
        wizard.reset();
        StartUp::InstallTranslators(QStringLiteral("Chinese"));
        g_CurLang = QStringLiteral("Chinese");
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
    }

    void cancelUnloadsTheProject()
    {
        // Rejecting must also drop the root that the command created for the wizard, not just
        // close the window.
        RunNewProject([](NewPrjWizard* wizard) { wizard->reject(); });
        QVERIFY(!g_HMI);
        QVERIFY(!g_PrjOpened);
    }

    void failedImportKeepsTheWizardOpen()
    {
        const QString bad = m_App->WriteFile("SysDialog/Chinese/0099-Bad.pfm", "not a window");
        // The broken file has the same ending and is counted too, hence the minus one: this is the
        // number of windows that can be imported.
        const int good = PfmCount(m_App->FilePath("SysDialog/Chinese")) - 1;
        QVERIFY(good > 0);

        WizardInput in;
        in.name = "P";
        in.folder = Dir();
        in.frameName = "Start";
        in.colour = QColor(1, 2, 3);
        int result = -1;
        RunNewProject(
            [&](NewPrjWizard* wizard) {
                Fill(wizard, in, m_Ui.data());
                QCOMPARE(Titles(m_Ui->messages), QStringList{"警告"});
                QCOMPARE(m_Ui->messages.first().text, QStringLiteral("新建工程失败, 系统画面导入错误!"));
                QVERIFY(wizard->isVisible());
                QCOMPARE(wizard->currentId(), int(NewPrjWizard::FramePageId));
                // Rejected is also the result of a dialog that has not ended, so together with the
                // visible window this means that Finish did not close it.
                QCOMPARE(wizard->result(), int(QDialog::Rejected));
                // the steps before the import stay done
                QCOMPARE(g_CurPrjName, QStringLiteral("P"));
                QVERIFY(g_HMI->commConnect->connects.at(1)->enabled);
                QVERIFY(g_HMI->editForm->frameList.isEmpty());
                // A QPointer turns null when its object is deleted, so these can tell later
                // whether the old windows were really destroyed and not just taken out of the
                // list.
                const QList<QPointer<PopupForm>> loadedBefore = [] {
                    QList<QPointer<PopupForm>> windows;
                    for (PopupForm* window : g_HMI->editForm->sysWindowList)
                        windows << window;
                    return windows;
                }();
                // The import keeps what it loaded before the bad file, so there is something that
                // the second attempt has to clear away.
                QVERIFY(!loadedBefore.isEmpty());

                // Finish again once the installation is mended, after going
                // back to another port
                QFile::remove(bad);
                wizard->back();
                // The first Finish had already enabled COM1. Moving to COM2 checks that a repeated
                // Finish turns the earlier connection off again.
                Child<QComboBox>(wizard, "cbConnectPort")->setCurrentIndex(1);
                Next(wizard);
                wizard->button(QWizard::FinishButton)->click();
                // the windows of the failed import are gone, not left behind
                for (const QPointer<PopupForm>& window : loadedBefore)
                    QVERIFY(window.isNull());
            },
            &result);
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(g_PrjOpened);
        // Exactly one set of windows: a second import added to the first would give more than this
        // number.
        QCOMPARE(g_HMI->editForm->sysWindowList.size(), good);
        QCOMPARE(g_HMI->editForm->frameList.size(), 1);
        const QList<HConnect*>& connects = g_HMI->commConnect->connects;
        // Connection 2 is COM2. Connection 1, enabled by the failed attempt, must be off again.
        for (int i = 1; i < connects.size(); ++i)
            QCOMPARE(connects.at(i)->enabled, i == 2);
    }
};

// Creates the QApplication that the widgets need and runs the test slots. The class is declared in
// this source file, so its moc output has to be included after it.
QTEST_MAIN(TestNewPrjWizard)
#include "tst_newprjwizard.moc"
