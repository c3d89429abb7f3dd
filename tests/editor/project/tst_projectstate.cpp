// Change flags and editor folders.
#include "EditorGlobals.h"
#include "QNProject.h"
#include "TestAppDir.h"

#include <QDir>
#include <QtTest>

class TestProjectState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        QNProject::ClearModified();
        QNProject::ClearBackupModified();
    }

    void changeText_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << QList<int>{} << QString();
        QTest::newRow("frames and properties")
            << QList<int>{0, 5} << QString("1. 画面有改动;\n2. 控件属性设置有改动;\n");
        QTest::newRow("numbered by listed kinds")
            << QList<int>{2, 4} << QString("1. 工程有改动;\n2. 触摸屏配置有改动;\n");
        QTest::newRow("all texts")
            << QList<int>{0, 1, 2, 3, 4, 5}
            << QString("1. 画面有改动;\n2. 宏指令有改动;\n3. 工程有改动;\n4. 触摸屏参数有改动;\n"
                       "5. 触摸屏配置有改动;\n6. 控件属性设置有改动;\n");
    }
    void changeText()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(QString, text);
        for (int kind : kinds)
            QNProject::SetModified(kind, true);
        QString got = "stale";
        QCOMPARE(QNProject::GetChangeText(got), !kinds.isEmpty());
        QCOMPARE(got, text);
    }

    void saveAndBackupFlagsAreIndependent()
    {
        QVERIFY(!QNProject::AnyBackupModified());
        QNProject::SetModified(3, true);
        QVERIFY(QNProject::IsBackupModified(3));
        // a save clears only the since-save flags: the next backup still happens
        QNProject::ClearModified();
        QString text;
        QVERIFY(!QNProject::GetChangeText(text));
        QVERIFY(QNProject::AnyBackupModified());
        // a backup clears only the since-backup flags
        QNProject::SetModified(1, true);
        QNProject::ClearBackupModified();
        QVERIFY(!QNProject::AnyBackupModified());
        QVERIFY(QNProject::GetChangeText(text));
        QNProject::SetBackupModified(7, true);
        QVERIFY(QNProject::IsBackupModified(7));
        QVERIFY(!QNProject::IsBackupModified(6));
        QVERIFY(!QNProject::IsBackupModified(8));
        QNProject::SetModified(8, true);  // out of range: ignored
        QNProject::SetModified(-1, true);
    }

    // Which work folder an editor takes is tested with running editors in tst_startup.
    void workFolderLayout()
    {
        TestAppDir app;
        QVERIFY(QNProject::InitFolders(app.Path()));
        QCOMPARE(g_WorkDir, app.FilePath("tmp/tmp_0"));

        QNProject::MakeWorkDirs();
        for (const QString& dir : {g_BackupDir, g_TmpDir, g_WorkDir, g_ExtPiclibDir, g_CustomlibDir})
            QVERIFY2(QDir(dir).exists(), qPrintable(dir));
        QCOMPARE(g_BackupDir, app.FilePath("Backup"));
        QCOMPARE(g_SaveDir, g_WorkDir + "/Save");
        QCOMPARE(g_MakeDir, g_WorkDir + "/Make");
        QCOMPARE(g_ExtPiclibDir, g_WorkDir + "/Piclib/ExtPiclib");
        QCOMPARE(g_CustomlibDir, g_WorkDir + "/Piclib/Customlib");
        // the editor's own, as its work folder is (tst_startup)
        QCOMPARE(g_LanDir, g_WorkDir + "/Lan");

        QDir(g_WorkDir).removeRecursively();
        QNProject::MakeWorkDirs();
        QVERIFY(QDir(g_CustomlibDir).exists());
        QNProject::RemoveWorkDir();
        QVERIFY(!QDir(g_WorkDir).exists());
    }

    void initialProjectState()
    {
        QCOMPARE(g_CurPrjName, QString("触摸屏工程"));
        QVERIFY(!g_PrjOpened);
        QVERIFY(g_CurPrjPath.isEmpty());
    }
};

QTEST_MAIN(TestProjectState)
#include "tst_projectstate.moc"
