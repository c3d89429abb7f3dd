// Output messages, alignment index, button colours, version gates, fonts and
// the small numeric helpers of the editor foundation.
#include "EditorGlobals.h"
#include "OutputRows.h"
#include "RecordContext.h"
#include "TestAppDir.h"
#include "Utility.h"

#include <QPushButton>
#include <QThread>
#include <QtTest>

// Checks the basic services of the editor: output rows, version comparison, font choice and small
// conversions. Much of this works on global state, so init puts the message switch, the output
// rows and the warning counter back before every test and every data row. Language and installed
// fonts are not reset there; a test that depends on them sets them itself. Version tests install a
// small table of keys with ordinals, and the order of two versions follows those ordinals, not the
// text of the keys.
class TestFoundation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        g_ShowMessageOn = true;
        Utility::ClearMessages();
        g_BuildWarningCount = 0;
    }

    void messagesSplitIntoRowsWithLevelIcons()
    {
        // The text is split at line breaks and the empty middle line keeps its row, so the three
        // calls give 3 + 1 + 1 = 5 rows.
        Utility::ShowMessage("first\n\nthird", 2);
        Utility::ShowMessage("plain", 0);
        Utility::ShowMessage("warn", 1);
        const QList<OutputRow> rows = OutputRows();
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0].text, QString("first"));
        QCOMPARE(rows[0].icon, LevelIcon(2));
        QCOMPARE(rows[1].text, QString());
        // An empty row carries no icon, although its message has level 2.
        QVERIFY(rows[1].icon.isNull());
        QCOMPARE(rows[2].icon, LevelIcon(2));
        QVERIFY(rows[3].icon.isNull());
        QCOMPARE(rows[4].icon, LevelIcon(1));
        // If both levels had the same icon, the comparisons above could not tell a warning from an
        // error.
        QVERIFY(LevelIcon(1) != LevelIcon(2));
    }

    void messagesDroppedWhileOffOrEmpty()
    {
        // A message sent while the switch is off is lost, not queued: switching back on does not
        // bring it out.
        g_ShowMessageOn = false;
        Utility::ShowMessage("during recovery", 0);
        g_ShowMessageOn = true;
        // A wholly empty text adds no row, unlike an empty line inside a longer text.
        Utility::ShowMessage("", 2);
        QCOMPARE(OutputRows().size(), 0);
        Utility::ShowMessage("a", 0);
        Utility::ClearMessages();
        QCOMPARE(OutputRows().size(), 0);
    }

    // The flags are Qt alignment bits: 0x20 top, 0x80 middle and 0x40 bottom, joined with 0x01
    // left, 0x04 centre or 0x02 right. The index counts a three by three grid row by row, so
    // middle right, 0x82, is 1 * 3 + 2 = 5.
    void alignmentIndex_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("index");
        QTest::newRow("top left") << 0x21 << 0;
        QTest::newRow("top centre") << 0x24 << 1;
        QTest::newRow("top right") << 0x22 << 2;
        QTest::newRow("middle left") << 0x81 << 3;
        QTest::newRow("centre") << 0x84 << 4;
        QTest::newRow("middle right") << 0x82 << 5;
        QTest::newRow("bottom left") << 0x41 << 6;
        QTest::newRow("bottom centre") << 0x44 << 7;
        QTest::newRow("bottom right") << 0x42 << 8;
    }
    void alignmentIndex()
    {
        QFETCH(int, flags);
        QFETCH(int, index);
        QCOMPARE(Utility::AlignToIndex(flags), index);
        QCOMPARE(Utility::IndexToAlign(index), flags);
    }

    void alignmentOutsideTable()
    {
        // Top and middle together match no cell of the grid, and neither does zero; both fall back
        // to the centre, index 4. An index outside 0 to 8 gives the centre flags in the same way.
        QCOMPARE(Utility::AlignToIndex(0x20 | 0x01 | 0x80), 4);
        QCOMPARE(Utility::AlignToIndex(0), 4);
        QCOMPARE(Utility::IndexToAlign(9), 0x84);
        QCOMPARE(Utility::IndexToAlign(-1), 0x84);
    }

    void buttonColourDropsAlpha()
    {
        QPushButton button;
        Utility::SetBtnColor(&button, QColor(255, 0, 0, 128));
        // The colour is kept in the style sheet text as rgb without alpha, so reading it back
        // gives an opaque red.
        QCOMPARE(button.styleSheet(), QString("background-color : rgb(255, 0, 0)"));
        QCOMPARE(Utility::GetBtnColor(&button), QColor(255, 0, 0));
    }

    void compareVersion_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("ok");
        QTest::newRow("later") << "V110" << "V105" << 1 << true;
        QTest::newRow("earlier") << "V105" << "V110" << -1 << true;
        QTest::newRow("same") << "V105" << "V105" << 0 << true;
        // An unknown key on either side gives 0, the same as equal versions. Only the ok flag
        // tells the two apart.
        QTest::newRow("a missing") << "V999" << "V105" << 0 << false;
        QTest::newRow("b missing") << "V105" << "1.0" << 0 << false;
    }
    void compareVersion()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, result);
        QFETCH(bool, ok);
        ScopedVersionTable table({{"V105", 20}, {"V110", 30}}, "V110");
        // Starts with the opposite of the expected value, so a call that never writes the flag
        // fails.
        bool gotOk = !ok;
        QCOMPARE(Utility::CompareVersion(a, b, &gotOk), result);
        QCOMPARE(gotOk, ok);
    }

    void compareVersionWithoutTable()
    {
        ScopedVersionTable table({{"V105", 20}}, "V105");
        // Leaves no table at all, as before one has been opened. The comparison must then report
        // failure even for two identical names, and must not use the null pointer.
        delete g_ProVersionIni;
        g_ProVersionIni = nullptr;
        bool ok = true;
        QCOMPARE(Utility::CompareVersion("V105", "V105", &ok), 0);
        QVERIFY(!ok);
    }

    // The gate kinds disagree exactly on missing keys.
    void versionGates_data()
    {
        // Each row gives the project's version and what both kinds of gate should say about V105.
        // They part company only in the last row.
        QTest::addColumn<QString>("project");
        QTest::addColumn<int>("compare");   // CompareVersion(project, "V105")
        QTest::addColumn<bool>("older");    // ordinals, a missing key counting as 0
        QTest::newRow("newer") << "V107" << 1 << false;
        QTest::newRow("equal") << "V105" << 0 << false;
        QTest::newRow("older") << "V104" << -1 << true;
        // The key 1.0 is not in the table. CompareVersion answers 0, as if equal, while a gate by
        // ordinals takes it as 0, which is below 20 and therefore older.
        QTest::newRow("project key missing") << "1.0" << 0 << true;
    }
    void versionGates()
    {
        QFETCH(QString, project);
        QFETCH(int, compare);
        QFETCH(bool, older);
        ScopedVersionTable table({{"V104", 15}, {"V105", 20}, {"V107", 25}}, project);
        const RecordContext context = RecordContext::ForProject(project, nullptr);
        QCOMPARE(Utility::CompareVersion(project, "V105"), compare);
        // Wrapped in UnknownMatches, the gates agree with CompareVersion, so an unknown project
        // version passes both of them.
        QCOMPARE(context.ProjectAtLeast(ProjectVersion::UnknownMatches("V105")), compare >= 0);
        QCOMPARE(context.ProjectIs(ProjectVersion::UnknownMatches("V105")), compare == 0);
        // With a plain key an unknown project counts as older than V105 and is not equal to it.
        // Swapping the two forms changes how such projects are treated.
        QCOMPARE(!context.ProjectAtLeast("V105"), older);
        QCOMPARE(context.ProjectIs("V105"), project == "V105");
    }

    // Here the reference is the unknown key. Both gates pass: one because unknown matches, the
    // other because the project's 15 is not below a missing ordinal of 0.
    void gateReferenceMissingReadsNewest()
    {
        ScopedVersionTable table({{"V104", 15}}, "V104");
        const RecordContext context = RecordContext::ForProject("V104", nullptr);
        QCOMPARE(Utility::CompareVersion("V104", "V200"), 0);
        QVERIFY(context.ProjectAtLeast(ProjectVersion::UnknownMatches("V200")));
        QVERIFY(context.ProjectAtLeast("V200"));
    }

    void installedTableOrdersEveryGateVersion()
    {
        TestAppDir app;
        QVERIFY(Utility::OpenVersionTable());
        const QStringList names = {"V102T01", "V102T05", "V102T06", "V103T01", "V103T02", "V103T03",
                                   "V103T04", "V104",    "V104T01", "V105",    "V105T01", "V106",
                                   "V106T2",  "V107",    "V107T01", "V107T03", "V107T04", "V107T05",
                                   "V108",    "V108T03", "V109",    "V109T01", "V109T02", "V109T03",
                                   "V110"};
        // Comparing neighbours is enough: if each name is later than the one before it, the whole
        // list is in order. A missing key would give 0 instead of 1 and fail as well.
        for (int i = 1; i < names.size(); ++i) {
            bool ok = false;
            QCOMPARE(Utility::CompareVersion(names[i], names[i - 1], &ok), 1);
            QVERIFY2(ok, qPrintable(names[i]));
        }
        // Removes the opened table, so that tests running after this one don't find it in the
        // global pointer.
        delete g_ProVersionIni;
        g_ProVersionIni = nullptr;
    }

    // The rename needs everything at once: exactly this family name, 16 pixels, upright and not
    // bold. Weights are on the Qt 5 scale, where 50 is normal and 75 bold; 57 still counts as not
    // bold. The lower-case row shows that the name is matched by case.
    void simSun16Rename_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("expected");
        QTest::newRow("normal 16") << "SimSun" << 16 << 50 << false << "宋体";
        QTest::newRow("weight 57") << "SimSun" << 16 << 57 << false << "宋体";
        QTest::newRow("bold") << "SimSun" << 16 << 75 << false << "SimSun";
        QTest::newRow("17 px") << "SimSun" << 17 << 50 << false << "SimSun";
        QTest::newRow("italic") << "SimSun" << 16 << 50 << true << "SimSun";
        QTest::newRow("other family") << "simsun" << 16 << 50 << false << "simsun";
    }
    void simSun16Rename()
    {
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(QString, expected);
        QFont font(family);
        font.setPixelSize(pixelSize);
        font.setWeight(weight);
        font.setItalic(italic);
        const QFont result = Utility::SetFontSimSun16ToSonti16(font);
        QCOMPARE(result.family(), expected);
        QCOMPARE(result.pixelSize(), pixelSize);
    }

    void defaultFont_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("family");
        // When both families are installed, the Chinese name wins over SimSun.
        QTest::newRow("chinese with songti") << "Chinese" << QStringList{"SimSun", "宋体"} << "宋体";
        QTest::newRow("chinese with simsun") << "Chinese" << QStringList{"SimSun"} << "SimSun";
        // With neither installed, the application's default font is used; the same holds for
        // languages other than Chinese and English.
        QTest::newRow("chinese with neither") << "Chinese" << QStringList{"Arial"} << QFont().family();
        // The English font is returned without looking at the installed list, which is empty here.
        QTest::newRow("english") << "English" << QStringList{} << "Times New Roman";
        QTest::newRow("other") << "German" << QStringList{"宋体"} << QFont().family();
    }
    void defaultFont()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, installed);
        QFETCH(QString, family);
        g_CurLang = lang;
        g_InstalledFonts = installed;
        QCOMPARE(Utility::GetDefaultFont().family(), family);
    }

    void songtiOrSimSun()
    {
        // Unlike GetDefaultFont, this helper ignores the language and names the Chinese family
        // even when neither of the two is installed.
        g_InstalledFonts = QStringList{"Arial"};
        QCOMPARE(Utility::GetFontSontiOrSimSun().family(), QString("宋体"));
        g_InstalledFonts = QStringList{"SimSun"};
        QCOMPARE(Utility::GetFontSontiOrSimSun().family(), QString("SimSun"));
    }

    void lostFontWarning_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("warnings");
        QTest::newRow("installed") << "Chinese" << "Arial" << QStringList{} << 0;
        QTest::newRow("chinese")
            << "Chinese" << "Foo"
            << QStringList{"编号为 0007 的 位按钮 控件丢失字体 Foo，下载后触摸屏可能无法显示字体，请重新设置该控件的字体！"}
            << 1;
        QTest::newRow("english")
            << "English" << "Foo"
            << QStringList{"The 位按钮 with the ID 0007 loses the font Foo.The touch screen may not be able to display "
                           "the font after downloading, please reset the font of the control!"}
            << 1;
        // The warning is counted although there is no text for this language, so the counter can
        // be higher than the number of rows shown.
        QTest::newRow("other language counts but shows nothing") << "French" << "Foo" << QStringList{} << 1;
    }
    void lostFontWarning()
    {
        QFETCH(QString, lang);
        QFETCH(QString, family);
        QFETCH(QStringList, rows);
        QFETCH(int, warnings);
        g_CurLang = lang;
        g_InstalledFonts = QStringList{"Arial"};
        Utility::CheckFontLost(QFont(family), "0007", "位按钮");
        QCOMPARE(OutputTexts(), rows);
        QCOMPARE(int(g_BuildWarningCount), warnings);
        // For rows without output the loop has nothing to check; the comparison of texts above
        // already covers them.
        for (const OutputRow& row : OutputRows())
            QCOMPARE(row.icon, LevelIcon(1));
    }

    void fontLists()
    {
        Utility::RefreshFontLists();
        // The sizes run from 5 to 150 in steps of one, both ends included: 150 - 5 + 1 = 146.
        QCOMPARE(g_FontSizeList.size(), 146);
        QCOMPARE(g_FontSizeList.first(), QString("5"));
        QCOMPARE(g_FontSizeList.last(), QString("150"));
    }

    void roundUp_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("step");
        QTest::addColumn<qint64>("result");
        // 4097 is one past a multiple of 4096, so it goes up to the next one, 8192. Exact
        // multiples and zero stay as they are.
        QTest::newRow("just over") << qint64(4097) << qint64(4096) << qint64(8192);
        QTest::newRow("zero") << qint64(0) << qint64(4096) << qint64(0);
        QTest::newRow("exact") << qint64(4096) << qint64(4096) << qint64(4096);
        QTest::newRow("one") << qint64(1) << qint64(4096) << qint64(4096);
        // A step of zero returns the value unchanged instead of dividing by zero.
        QTest::newRow("zero step") << qint64(10) << qint64(0) << qint64(10);
    }
    void roundUp()
    {
        QFETCH(qint64, value);
        QFETCH(qint64, step);
        QFETCH(qint64, result);
        QCOMPARE(Utility::RoundUp(value, step), result);
    }

    void waitThreadKeepsEventsFlowing()
    {
        // QThread::create hands the thread object to the caller, hence the scoped pointer.
        QScopedPointer<QThread> worker(QThread::create([] { QThread::msleep(50); }));
        bool delivered = false;
        // A timer of zero fires only when the event loop of this thread runs. It can therefore be
        // delivered before the check below only if WaitThread handles events while it waits.
        QTimer::singleShot(0, this, [&] { delivered = true; });
        worker->start();
        Utility::WaitThread(worker.data());
        QVERIFY(worker->isFinished());
        QVERIFY(delivered);
        // isFinished can already be true while the system thread is still winding down. Joining it
        // here ensures that it has ended before the scoped pointer deletes the object.
        worker->wait();
    }
};

QTEST_MAIN(TestFoundation)
#include "tst_foundation.moc"
