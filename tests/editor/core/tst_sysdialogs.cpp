// Address fields a dialog has hidden, and the system windows a project takes
// from the editor's installation.
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIParam.h"
#include "PopupForm.h"
#include "StartUp.h"
#include "StcAddr.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility1.h"

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

// Checks two Utility1 functions: ClearHiddenAddr, run on a line edit put into various visibility
// states, and LoadSysDialogs, run on window files in an application directory. Before each test
// init() builds a new directory and opens a root, and cleanup() closes the root before it drops
// the directory. The loading tests empty or fill SysDialog, set the language and panel parameters,
// call the loader and then read sysWindowList on the root's edit form.
class TestSysDialogs : public QObject
{
    Q_OBJECT

    enum EditState { Hidden, Visible, NotShownYet, InHiddenContainer, OnOtherTabPage, HiddenEmpty, AddedToShownDialog };

    // Connection 2 and station 5 differ from the 0 and 2 that clearing leaves, so a cleared
    // address can't pass for an untouched one.
    static StcAddr DeviceAddr()
    {
        StcAddr a;
        a.wordFlag = true;
        a.hwFlag = 1;
        a.connection = 2;
        a.station = 5;
        a.regName = QStringLiteral("D");
        a.addrText = QStringLiteral("100");
        return a;
    }

    // A window file as the editor writes it; the stored name is `name`.
    QString WriteWindow(const QString& folder, const QString& fileName, const QString& name)
    {
        const QString dir = m_App->FilePath(QStringLiteral("SysDialog/") + folder);
        QDir().mkpath(dir);
        // The stored number is 1 for every file, so a loaded window numbered 7 or 12 must have got
        // that from its file name.
        PopupForm window(1, name, nullptr);
        window.setSceneRect(0, 0, window.width, window.height);
        const QString path = dir + QLatin1Char('/') + fileName;
        // SaveToFile gives 0 on success. Failure is passed on as an empty path, which callers test
        // with QVERIFY.
        if (window.SaveToFile(path) != 0)
            return QString();
        return path;
    }

    QList<PopupForm*> SysWindows() const { return m_Root->editForm->sysWindowList; }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to be read here, since init() overwrites the global before each test.
        m_SavedLang = g_CurLang;
        g_PanelModels = StartUp::PanelModelTable();
    }

    void cleanupTestCase() { g_CurLang = m_SavedLang; }

    void init()
    {
        m_App.reset(new TestAppDir);
        // Tests that set no language rely on this and write their files to the Chinese folder.
        g_CurLang = QStringLiteral("Chinese");
        m_Root = OpenSettledRoot();
    }

    void cleanup()
    {
        // The root goes first, while the directory it was opened on still exists.
        CloseTestRoot(m_Root);
        m_App.reset();
    }

    // ---- Hidden address fields ----

    void onlyAnEditHiddenItselfIsCleared_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("hidden") << int(Hidden) << true;
        QTest::newRow("visible") << int(Visible) << false;
        QTest::newRow("dialog not shown yet") << int(NotShownYet) << false;
        // Qt counts a child created under a visible parent as hidden until it is shown, so
        // isHidden() alone can't tell this row from an explicit hide().
        QTest::newRow("added to a shown dialog, not shown yet") << int(AddedToShownDialog) << false;
        QTest::newRow("inside a hidden container") << int(InHiddenContainer) << false;
        QTest::newRow("on an unselected tab page") << int(OnOtherTabPage) << false;
        // "cleared" refers to the address: with no text in the edit, connection 2 and station 5
        // must survive.
        QTest::newRow("hidden but empty") << int(HiddenEmpty) << false;
    }

    void onlyAnEditHiddenItselfIsCleared()
    {
        QFETCH(int, state);
        QFETCH(bool, cleared);

        // Lives on the stack and owns the other widgets through parenthood, so a failing QCOMPARE
        // that returns early still frees them.
        QWidget dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* container = new QWidget(&dialog);
        auto* tabs = new QTabWidget(&dialog);
        layout->addWidget(container);
        layout->addWidget(tabs);
        tabs->addTab(new QWidget, QStringLiteral("first"));
        auto* page = new QWidget;
        tabs->addTab(page, QStringLiteral("second"));
        if (state == AddedToShownDialog)
            dialog.show();
        QWidget* owner = state == InHiddenContainer ? container : state == OnOtherTabPage ? page : &dialog;
        auto* edit = new QLineEdit(state == HiddenEmpty ? QString() : QStringLiteral("D100"), owner);
        // A layout arranges for a child added to a visible parent to be shown, which would undo
        // the AddedToShownDialog state.
        if (owner == &dialog && state != AddedToShownDialog)
            layout->addWidget(edit);

        if (state != NotShownYet && state != AddedToShownDialog)
            dialog.show();
        // Hiding comes after the dialog is shown, so the edit is invisible by its own hide() and
        // not because of its parent.
        if (state == Hidden || state == HiddenEmpty)
            edit->hide();
        if (state == InHiddenContainer)
            container->hide();

        StcAddr addr = DeviceAddr();
        Utility1::ClearHiddenAddr(edit, addr);

        StcAddr expected = DeviceAddr();
        if (cleared) {
            // A cleared address has connection 0, station 2 and no register or text. The word and
            // hardware flags keep their values.
            expected.connection = 0;
            expected.station = 2;
            expected.regName.clear();
            expected.addrText.clear();
        }
        QCOMPARE(edit->text().isEmpty(), cleared || state == HiddenEmpty);
        QCOMPARE(addr.connection, expected.connection);
        QCOMPARE(addr.station, expected.station);
        QCOMPARE(addr.regName.isEmpty(), expected.regName.isEmpty());
        QCOMPARE(addr.addrText.isEmpty(), expected.addrText.isEmpty());
        QCOMPARE(addr.wordFlag, true);
        QCOMPARE(addr.hwFlag, quint8(1));
    }

    // ---- System windows ----

    void panelSizeAndFolderFollowModelLanguageAndOrientation_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("folder");
        QTest::newRow("QN10100 vertical, Chinese") << "Chinese" << "QN10100" << 1 << 600 << 1024 << "Chinese-ver";
        QTest::newRow("QN10200 horizontal, English") << "English" << "QN10200" << 0 << 800 << 480 << "English";
        QTest::newRow("QN07000 vertical, English") << "English" << "QN07000" << 1 << 480 << 800 << "English-ver";
        // An unlisted language falls back to the Chinese folder, and an unlisted model leaves the
        // 321 x 123 set by the test.
        QTest::newRow("unknown model keeps the size") << "Other" << "QX1" << 0 << 321 << 123 << "Chinese";
    }

    void panelSizeAndFolderFollowModelLanguageAndOrientation()
    {
        QFETCH(QString, language);
        QFETCH(QString, model);
        QFETCH(int, orientation);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, folder);

        QDir(m_App->FilePath(QStringLiteral("SysDialog"))).removeRecursively();
        // Each folder gets one window named after it, so the name of the loaded window tells which
        // folder was read.
        for (const QString& f : {QStringLiteral("Chinese"), QStringLiteral("Chinese-ver"), QStringLiteral("English"),
                                 QStringLiteral("English-ver")})
            QVERIFY(!WriteWindow(f, QStringLiteral("0007-") + f + QStringLiteral(".pfm"), f).isEmpty());

        g_CurLang = language;
        HMIParam* param = m_Root->hmiParam;
        param->model = model;
        param->orientation = quint8(orientation);
        param->width = 321;
        param->height = 123;

        QCOMPARE(Utility1::LoadSysDialogs(orientation, model), 0);
        QCOMPARE(param->width, width);
        QCOMPARE(param->height, height);
        QCOMPARE(SysWindows().size(), 1);
        PopupForm* window = SysWindows().first();
        QCOMPARE(window->Name(), folder);
        QCOMPARE(window->Number(), 7);
        // The edit form is the parent and so owns the loaded windows.
        QCOMPARE(window->parent(), m_Root->editForm.data());
        // The scene takes the panel's size, not the one saved in the file.
        QCOMPARE(window->sceneRect(), QRectF(0, 0, width, height));
    }

    void numberAndNameComeFromTheBaseName()
    {
        QDir(m_App->FilePath(QStringLiteral("SysDialog"))).removeRecursively();
        QVERIFY(!WriteWindow("Chinese", "Help-Help.pfm", "Help").isEmpty());
        QVERIFY(!WriteWindow("Chinese", "0012-Login.v2.pfm", "Login").isEmpty());
        // A prefix that isn't a number gives 0, not the stored 1.
        QVERIFY(!WriteWindow("Chinese", "abcd-Keypad.pfm", "Keypad").isEmpty());

        QCOMPARE(Utility1::LoadSysDialogs(0, QStringLiteral("QN07000")), 0);
        const QList<PopupForm*> windows = SysWindows();
        QCOMPARE(windows.size(), 3);
        // ordered by file name without regard to case
        QCOMPARE(windows.at(0)->Number(), 12);
        QCOMPARE(windows.at(0)->Name(), QStringLiteral("Login"));
        // A case-sensitive sort would put Help before abcd, because 'H' is below 'a'.
        QCOMPARE(windows.at(1)->Number(), 0);
        QCOMPARE(windows.at(1)->Name(), QStringLiteral("Keypad"));
        QCOMPARE(windows.at(2)->Number(), 0);
        QCOMPARE(windows.at(2)->Name(), QStringLiteral("Help"));
    }

    void aDamagedFileStopsTheLoadAndKeepsTheWindowsBefore()
    {
        FakeUiService ui;
        QDir(m_App->FilePath(QStringLiteral("SysDialog"))).removeRecursively();
        QVERIFY(!WriteWindow("Chinese", "0001-A.pfm", "A").isEmpty());
        // The length is explicit because the data starts with a zero byte, where a plain C string
        // would end.
        m_App->WriteFile(QStringLiteral("SysDialog/Chinese/0002-B.pfm"), QByteArray("\x00\x01\x02", 3));
        QVERIFY(!WriteWindow("Chinese", "0003-C.pfm", "C").isEmpty());

        // the list is replaced, but a window already in it is not deleted
        QPointer<PopupForm> old = new PopupForm(9, QStringLiteral("old"), m_Root->editForm);
        m_Root->editForm->sysWindowList.append(old);

        // The load returns 6 at the second file: window 1 stays in the list and 0003-C is never
        // added.
        QCOMPARE(Utility1::LoadSysDialogs(0, QStringLiteral("QN07000")), 6);
        QCOMPARE(SysWindows().size(), 1);
        QCOMPARE(SysWindows().first()->Number(), 1);
        // A QPointer turns null when its object is deleted, so this proves the old window is still
        // alive.
        QVERIFY(!old.isNull());
        delete old.data();
    }

    void aMissingFolderGivesNoWindows()
    {
        QDir(m_App->FilePath(QStringLiteral("SysDialog"))).removeRecursively();
        // With a window already listed, an empty list afterwards shows that it was replaced, and a
        // missing folder still returns 0.
        m_Root->editForm->sysWindowList.append(new PopupForm(9, QStringLiteral("old"), m_Root->editForm));
        QCOMPARE(Utility1::LoadSysDialogs(0, QStringLiteral("QN07000")), 0);
        QVERIFY(SysWindows().isEmpty());
    }

    void theInstalledWindowsLoad_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("name");
        QTest::newRow("Chinese") << "Chinese" << 0 << QStringLiteral("登录");
        QTest::newRow("Chinese vertical") << "Chinese" << 1 << QStringLiteral("登录");
        QTest::newRow("English") << "English" << 0 << QStringLiteral("Login");
        QTest::newRow("English vertical") << "English" << 1 << QStringLiteral("Login");
    }

    void theInstalledWindowsLoad()
    {
        // Nothing is written here: the windows are those present once init() has run.
        QFETCH(QString, language);
        QFETCH(int, orientation);
        QFETCH(QString, name);
        g_CurLang = language;
        m_Root->hmiParam->model = QStringLiteral("QN10100");
        m_Root->hmiParam->orientation = quint8(orientation);

        QCOMPARE(Utility1::LoadSysDialogs(orientation, QStringLiteral("QN10100")), 0);
        QVERIFY(!SysWindows().isEmpty());
        QCOMPARE(SysWindows().first()->Number(), 1);
        QCOMPARE(SysWindows().first()->Name(), name);
    }

private:
    QScopedPointer<TestAppDir> m_App;
    // Set by init() and released through CloseTestRoot, so it is valid only while a test runs.
    HMI* m_Root = nullptr;
    QString m_SavedLang;
};

// Supplies the QApplication that the widgets need.
QTEST_MAIN(TestSysDialogs)
#include "tst_sysdialogs.moc"
