// The file choosers that start on the user's desktop: on an account without
// a desktop folder (many Linux accounts) they start at home, since a chooser
// started in a missing folder offers that folder's name as the file name.

#include "AlarmItemTable.h"
#include "AlarmTableDlg.h"
#include "DialogTestKit.h"
#include "EditorGlobals.h"
#include "LogVarTable.h"
#include "LogVarTableDlg.h"
#include "RecipeDataDlg.h"
#include "TestHome.h"
#include "UdiskDownloadDlg.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

enum Chooser { AlarmExport, LogVarExport, LogVarImport, RecipeExport, UsbDownload };

}  // namespace

class TestDesktopStart : public QObject
{
    Q_OBJECT

    DialogTestProject m_Project;

    FakeUiService* Ui() const { return m_Project.Ui(); }

    // Opens the chooser's dialog, presses its button with the chooser
    // cancelled and returns the folder the chooser started in.
    QString StartFolder(Chooser chooser)
    {
        Ui()->fileName.clear();
        Ui()->saveChooser = {};
        Ui()->openDir.clear();
        StcRecipe recipe;
        QPointer<QDialog> dialog;
        QString button = "btnExport";
        switch (chooser) {
        case AlarmExport:
            dialog = new AlarmTableDlg(m_Project.Root()->alarmItemTable);
            break;
        case LogVarExport:
            dialog = new LogVarTableDlg(m_Project.Root()->logVarTable);
            break;
        case LogVarImport:
            dialog = new LogVarTableDlg(m_Project.Root()->logVarTable);
            button = "btnImport";
            break;
        case RecipeExport:
            dialog = new RecipeDataDlg(&recipe);
            break;
        case UsbDownload:
            g_CurPrjName = "Line 4";
            dialog = new UdiskDownloadDlg;
            button = "btnSelectDir";
            break;
        }
        Child<QPushButton>(dialog, button)->click();
        delete dialog;
        return chooser == LogVarImport ? Ui()->openDir : Ui()->saveChooser.dir;
    }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void init()
    {
        m_Project.Open();
        m_Project.Settle();
    }
    void cleanup() { m_Project.Close(); }

    void startsOnTheDesktopOrAtHome_data()
    {
        QTest::addColumn<int>("chooser");
        QTest::addColumn<QString>("name");  // what the chooser adds to the folder
        const struct
        {
            const char* row;
            Chooser chooser;
            QString name;
        } choosers[] = {
            {"alarm list export", AlarmExport, ""},
            {"log variable export", LogVarExport, ""},
            {"log variable import", LogVarImport, ""},
            {"recipe export", RecipeExport, ""},
            {"USB download file", UsbDownload, "/Line 4"},
        };
        for (const auto& c : choosers)
            QTest::newRow(c.row) << int(c.chooser) << c.name;
    }
    void startsOnTheDesktopOrAtHome()
    {
        QFETCH(int, chooser);
        QFETCH(QString, name);
        TestHome home;
        QCOMPARE(StartFolder(Chooser(chooser)), home.Path() + name);
        // the desktop, where the user has one, stays the start
        const QString desktop = QDir(home.Path()).filePath("Desktop");
        QVERIFY(QDir().mkpath(desktop));
        QCOMPARE(StartFolder(Chooser(chooser)), desktop + name);
    }
};

QTEST_MAIN(TestDesktopStart)
#include "tst_desktopstart.moc"
