// The panel's CSV recipe import dialog on a real U-disk folder and a recipe
// memory started from its RecipeParam file: the files it lists, the
// status line of every outcome in both system languages, a failing file
// leaving the group as it was, a file swapped for a link or a pipe since it
// was listed refused, the header-only file refused in replace mode,
// appending, and the mailbox held while it is open.
#include "CSVFileDlg.h"
#include "CommandRecorder.h"
#include "KeyBuff.h"
#include "PanelPaths.h"
#include "Recipe.h"
#include "RecipeParamBytes.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "Utility.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <sys/stat.h>

using namespace RecipeParamBytes;

namespace {

// Two elements, 16-bit unsigned "甲" and 32-bit signed "b", three ratios.
Group TwoElements()
{
    Group g;
    g.elements = {{0, 1, 100, 0, 5, 0}, {0, 2, 200, 3, 10, 0}};
    g.elementNames = QStringList{"甲", "b"};
    g.ratioNames = QStringList{"r0", "r1", "r2"};
    return g;
}

} // namespace

class TestCsvFileDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;
    CommandRecorder m_Commands;

    QString Usb() const { return Utility::SystemPath("/mnt/usb"); }

    void PutFile(const QString& name, const QString& text)
    {
        QFile file(Usb() + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QTextCodec::codecForName("GBK")->fromUnicode(text));
    }

    void PlugStick(bool plugged)
    {
        QDir(Usb()).removeRecursively();
        QFile::remove(Utility::s_UdiskFilePath);
        if (!plugged)
            return;
        QDir().mkpath(Usb());
        QDir().mkpath(QFileInfo(Utility::s_UdiskFilePath).path());
        QFile mark(Utility::s_UdiskFilePath);
        QVERIFY(mark.open(QIODevice::WriteOnly));
    }

    // Chooses the file's row and presses OK; the status line afterwards.
    static QString ImportRow(CSVFileDlg* dialog, int row)
    {
        auto* files = dialog->findChild<QTableWidget*>("files");
        files->selectRow(row);
        dialog->findChild<QPushButton*>("ok")->click();
        return dialog->findChild<QLabel*>("status")->text();
    }

    static QString StatusStyle(CSVFileDlg* dialog) { return dialog->findChild<QLabel*>("status")->styleSheet(); }

private Q_SLOTS:
    void initTestCase()
    {
        PanelPaths::Use(m_Root.path());
        ProcessRunner::SetInstance(&m_Commands);
    }

    void init()
    {
        ClearLocalWords();
        g_KeyBuff.CloseSysKey();
        QDir().mkpath(Utility::s_PathFileFolder);
        QDir(Utility::s_DataBasePath).removeRecursively();
        QDir().mkpath(Utility::s_DataBasePath);
        QFile param(Utility::s_PathFileFolder + "/RecipeParam");
        QVERIFY(param.open(QIODevice::WriteOnly));
        param.write(RecipeParam({TwoElements()}));
        param.close();
        QVERIFY(g_Recipe.Init());
        g_Recipe.SetCsvImportMode(0);
        PlugStick(true);
    }

    void cleanup() { SpcData::Writer(SysReg::SystemLanguage, 0); }

    void listsTheStickFiles()
    {
        for (int i = 0; i < 6; ++i)
            PutFile(QString("f%1.csv").arg(i), "甲,b\n");
        PutFile("notes.txt", "");
        QDir().mkpath(Usb() + "/sub.csv");
        QPointer<CSVFileDlg> dialog = new CSVFileDlg(nullptr);
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(KeyBuff::CsvImportDialog + KeyBuff::DialogOpen));
        auto* files = dialog->findChild<QTableWidget*>("files");
        QCOMPARE(files->rowCount(), 6);
        QCOMPARE(files->item(5, 0)->text(), QString("f5.csv"));
        QVERIFY(dialog->findChild<QLabel*>("status")->text().isEmpty());
        dialog->findChild<QPushButton*>("close")->click();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(KeyBuff::NoDialog));
    }

    void statusWithoutFiles_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("stick");
        QTest::addColumn<QString>("status");
        QTest::newRow("no stick") << 0 << false << "未检测到可用的U盘！";
        QTest::newRow("no stick, English") << 1 << false << "The avaliable udisk is not detected!";
        QTest::newRow("no CSV file") << 0 << true << "U盘中不存在可用的csv文件！";
        QTest::newRow("no CSV file, English") << 1 << true << "No avaliable CSV file on the udisk!";
    }
    void statusWithoutFiles()
    {
        QFETCH(int, language);
        QFETCH(bool, stick);
        SpcData::Writer(SysReg::SystemLanguage, quint16(language));
        PlugStick(stick);
        CSVFileDlg dialog(nullptr);
        QTEST(dialog.findChild<QLabel*>("status")->text(), "status");
        QCOMPARE(StatusStyle(&dialog), QString("color:red;"));
        QCOMPARE(dialog.findChild<QPushButton*>("ok")->text(), language ? QString("OK") : QString("确认"));
        // OK without a file clears the line and the bar only
        dialog.findChild<QPushButton*>("ok")->click();
        QVERIFY(dialog.findChild<QLabel*>("status")->text().isEmpty());
        QCOMPARE(dialog.findChild<QProgressBar*>("progress")->value(), 0);
    }

    // Every refused file leaves the group exactly as it was.
    void refusedFiles_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("status");
        QTest::newRow("another column count") << 0 << "甲,b,c\n1,2,3\n" << "表格的列数与工程设置的成分数量不一致！";
        QTest::newRow("another name") << 1 << "甲,B\n1,2\n"
                                      << "The names of the element in the first row do not \nmatch the project settings!";
        QTest::newRow("a bad last line") << 0 << "甲,b\n1,2\n3,4\n5,x\n" << "表格的第4行第2列的格式错误！";
        QTest::newRow("a bad last line, English") << 1 << "甲,b\n1,2\n-1,4\n"
                                                  << "The data in row 3 and column 1 format error!";
        QTest::newRow("header only") << 0 << "甲,b\n" << "表格中没有配比数据，配方保持原有配比！";
        QTest::newRow("header only, English") << 1 << "甲,b\n"
                                              << "The table holds no ratio, the recipe keeps its ratios!";
    }
    void refusedFiles()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        SpcData::Writer(SysReg::SystemLanguage, quint16(language));
        PutFile("in.csv", text);
        const StcRecipeParam before = g_Recipe.Groups().first();
        CSVFileDlg dialog(nullptr);
        QTEST(ImportRow(&dialog, 0), "status");
        QCOMPARE(StatusStyle(&dialog), QString("color:red;"));
        QCOMPARE(dialog.findChild<QProgressBar*>("progress")->value(), 100);
        const StcRecipeParam& after = g_Recipe.Groups().first();
        QCOMPARE(after.data, before.data);
        QCOMPARE(after.ratioCount, before.ratioCount);
        QCOMPARE(after.ratioNames[0], before.ratioNames[0]);
    }

    // The stick may change while the dialog lists it: a file replaced by a
    // link (to a file off the stick that would import) or by a pipe (whose
    // open would wait for a writer and freeze the screen) is refused.
    void aFileSwappedSinceListedIsRefused_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("a link to a file off the stick") << false;
        QTest::newRow("a pipe") << true;
    }
    void aFileSwappedSinceListedIsRefused()
    {
        QFETCH(bool, pipe);
        PutFile("in.csv", "甲,b\n7,-2\n");
        const StcRecipeParam before = g_Recipe.Groups().first();
        CSVFileDlg dialog(nullptr);
        const QString listed = Usb() + "/in.csv";
        QVERIFY(QFile::remove(listed));
        if (pipe) {
            QCOMPARE(::mkfifo(QFile::encodeName(listed).constData(), 0600), 0);
        } else {
            const QString outside = m_Root.filePath("outside.csv");
            QFile file(outside);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QTextCodec::codecForName("GBK")->fromUnicode("甲,b\n7,-2\n"));
            file.close();
            QVERIFY(QFile::link(outside, listed));
        }
        QCOMPARE(ImportRow(&dialog, 0), QString("选择的CSV文件打开失败！"));
        QCOMPARE(StatusStyle(&dialog), QString("color:red;"));
        const StcRecipeParam& after = g_Recipe.Groups().first();
        QCOMPARE(after.data, before.data);
        QCOMPARE(after.ratioCount, before.ratioCount);
    }

    void importReplacesOrAppends_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("status");
        QTest::newRow("replace") << 0 << 0 << QStringList{"配比0", "配比1"} << "\n导入CSV配方数据成功！";
        QTest::newRow("append, English") << 1 << 1 << QStringList{"r0", "r1", "r2", "Recipe3", "Recipe4"}
                                         << "Import CSV recipe data success!";
    }
    void importReplacesOrAppends()
    {
        QFETCH(int, language);
        QFETCH(int, mode);
        QFETCH(QStringList, names);
        SpcData::Writer(SysReg::SystemLanguage, quint16(language));
        g_Recipe.SetCsvImportMode(quint16(mode));
        PutFile("a.csv", "甲,b\n7,-2\n,65536\n");
        CSVFileDlg dialog(nullptr);
        QTEST(ImportRow(&dialog, 0), "status");
        QCOMPARE(StatusStyle(&dialog), QString("color:black;"));
        QCOMPARE(g_Recipe.RatioNames(0, 0), names);
        QCOMPARE(int(SpcData::Read(SysReg::RecipeRatioCount)), names.size());
        const QList<quint16> data = g_Recipe.Groups().first().data;
        QCOMPARE(data.mid(data.size() - 6), (QList<quint16>{7, 0xFFFE, 0xFFFF, 0, 0, 1}));
        // the database keeps its content until the memory is saved: a
        // restart finds the three ratios
        QVERIFY(g_Recipe.Init());
        QCOMPARE(int(g_Recipe.RatioCount(0)), 3);
    }
};

QTEST_MAIN(TestCsvFileDlg)
#include "tst_csvfiledlg.moc"
