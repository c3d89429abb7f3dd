// The log-variable dialogs driven through their widgets on a test project:
// one variable (its refusals in their order, what OK writes, the kind
// switch), the table of variables (new, edit, delete, the limit of 255,
// OK and Cancel) and the table's CSV file, written and read back, in both
// interface languages and in the older unquoted form.
#include "DialogTestKit.h"
#include "LogVarTable.h"
#include "LogVarTableDlg.h"
#include "LogVariableDlg.h"
#include "MyTableWidget.h"
#include "PlcAddr.h"
#include "Utility1.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

namespace {

StcLogVarItem Variable(const QString& name, bool word, const QString& addr)
{
    StcLogVarItem item;
    item.name = name;
    item.addrType = word ? 1 : 0;
    item.addr = ParsedAddr(word, addr);
    return item;
}

} // namespace

class TestLogVarDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Project;
    QTemporaryDir m_Dir;

    LogVarTable* Table() const { return m_Project.Root()->logVarTable; }
    FakeUiService* Ui() const { return m_Project.Ui(); }

    // The next variable dialog gets `name`, the kind and `addr`, then OK.
    void ConfirmVariable(const QString& name, bool word, const QString& addr)
    {
        Ui()->onExec = [=](QDialog* opened) {
            auto* dialog = qobject_cast<LogVariableDlg*>(opened);
            if (!dialog)
                return int(QDialog::Rejected);
            Child<QLineEdit>(dialog, "editVarName")->setText(name);
            Child<QRadioButton>(dialog, word ? "rdoWordAddrType" : "rdoBitAddrType")->click();
            Child<QLineEdit>(dialog, "editAddr")->setText(addr);
            const int result = PressOk(dialog) ? QDialog::Accepted : QDialog::Rejected;
            delete dialog;
            return result;
        };
    }

    QString CsvPath(const char* name) const { return m_Dir.filePath(QString::fromLatin1(name)); }

    void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_Project.Prepare();
        QVERIFY(m_Dir.isValid());
    }
    void init()
    {
        m_Project.Open();
        m_Project.Settle();
    }
    void cleanup() { m_Project.Close(); }

    // ---- One variable ----

    void newVariableRefusalsAndWrite()
    {
        StcLogVarItem item;
        QPointer<LogVariableDlg> dialog = new LogVariableDlg(&item);
        QVERIFY(Child<QRadioButton>(dialog, "rdoBitAddrType")->isChecked());
        QVERIFY(Child<QLineEdit>(dialog, "editAddr")->text().isEmpty());
        // a name first, then an address of the chosen kind
        QVERIFY(!PressOk(dialog));
        Child<QLineEdit>(dialog, "editVarName")->setText(" ");
        QVERIFY(!PressOk(dialog));
        Child<QLineEdit>(dialog, "editAddr")->setText("HW100");   // a word, not a bit
        QVERIFY(!PressOk(dialog));
        QCOMPARE(Ui()->MessageTexts(),
                 QStringList({"变量名不能为空", AddressFailure("地址", false, ""), AddressFailure("地址", false, "HW100")}));
        QCOMPARE(item.name, QString());
        Child<QRadioButton>(dialog, "rdoWordAddrType")->click();
        Child<QLineEdit>(dialog, "editAddr")->setText("HW100");
        QVERIFY(PressOk(dialog));
        QCOMPARE(item.name, QString(" "));
        QCOMPARE(int(item.addrType), 1);
        QCOMPARE(item.addr, ParsedAddr(true, "HW100"));
    }

    // Switching the kind empties the address, also when switching back.
    void kindSwitchEmptiesTheAddress()
    {
        StcLogVarItem item = Variable("speed", true, "HW77");
        QPointer<LogVariableDlg> dialog = new LogVariableDlg(&item);
        QVERIFY(Child<QRadioButton>(dialog, "rdoWordAddrType")->isChecked());
        QCOMPARE(Child<QLineEdit>(dialog, "editAddr")->text(), QString("HW77"));
        Child<QRadioButton>(dialog, "rdoBitAddrType")->click();
        QVERIFY(Child<QLineEdit>(dialog, "editAddr")->text().isEmpty());
        Child<QRadioButton>(dialog, "rdoWordAddrType")->click();
        QVERIFY(Child<QLineEdit>(dialog, "editAddr")->text().isEmpty());
        QVERIFY(!PressOk(dialog));
        // the variable is as it was until an OK passes
        QCOMPARE(item.addr, ParsedAddr(true, "HW77"));
        delete dialog;
    }

    // ---- The table ----

    void tableEditsAWorkingCopy()
    {
        Table()->variables = {Variable("a", false, "HW_Bit1.0"), Variable("b", true, "HW2")};
        QPointer<LogVarTableDlg> dialog = new LogVarTableDlg(Table());
        auto* table = Child<MyTableWidget>(dialog, "tableLogVar");
        QCOMPARE(ColumnTexts(table, 0), QStringList({"1", "2"}));
        QCOMPARE(ColumnTexts(table, 2), QStringList({"位", "字"}));
        QCOMPARE(ColumnTexts(table, 3), QStringList({"HW_Bit1.0", "HW2"}));

        ConfirmVariable("c", true, "HW3");
        Child<QPushButton>(dialog, "btnNew")->click();
        QCOMPARE(ColumnTexts(table, 1), QStringList({"a", "b", "c"}));
        // edit the middle one by a double click
        ConfirmVariable("B", false, "HW_Bit5.5");
        QMetaObject::invokeMethod(table, "cellDoubleClicked", Q_ARG(int, 1), Q_ARG(int, 3));
        QCOMPARE(ColumnTexts(table, 1), QStringList({"a", "B", "c"}));
        QCOMPARE(ColumnTexts(table, 2), QStringList({"位", "位", "字"}));
        // delete it: No keeps it, Yes removes it and renumbers
        table->setCurrentCell(1, 0);
        Ui()->answers = {QMessageBox::No};
        Child<QPushButton>(dialog, "btnDelete")->click();
        QCOMPARE(table->rowCount(), 3);
        Ui()->answers = {QMessageBox::Yes};
        Child<QPushButton>(dialog, "btnDelete")->click();
        QCOMPARE(ColumnTexts(table, 0), QStringList({"1", "2"}));
        QCOMPARE(ColumnTexts(table, 1), QStringList({"a", "c"}));
        // nothing reaches the project before OK
        QCOMPARE(Table()->variables.size(), 2);
        QCOMPARE(Table()->variables.at(1).name, QString("b"));
        QVERIFY(!QNProject::IsBackupModified(4));
        QVERIFY(PressOk(dialog));
        QCOMPARE(Table()->variables.size(), 2);
        QCOMPARE(Table()->variables.at(1).name, QString("c"));
        QCOMPARE(Table()->variables.at(1).addr, ParsedAddr(true, "HW3"));
        QVERIFY(QNProject::IsBackupModified(4));
    }

    void cancelAndDeleteAll()
    {
        Table()->variables = {Variable("a", false, "HW_Bit1.0")};
        QPointer<LogVarTableDlg> dialog = new LogVarTableDlg(Table());
        Ui()->answers = {QMessageBox::Yes};
        Child<QPushButton>(dialog, "btnDelAll")->click();
        QCOMPARE(Child<MyTableWidget>(dialog, "tableLogVar")->rowCount(), 0);
        dialog->reject();
        QCOMPARE(Table()->variables.size(), 1);
        QVERIFY(!QNProject::IsBackupModified(4));
    }

    void atMost255Variables()
    {
        for (int i = 0; i < LogVarTable::MaxVariables; ++i)
            Table()->variables << Variable(QString("v%1").arg(i), true, QString("HW%1").arg(i));
        QPointer<LogVarTableDlg> dialog = new LogVarTableDlg(Table());
        ConfirmVariable("more", true, "HW999");
        Child<QPushButton>(dialog, "btnNew")->click();
        QCOMPARE(Ui()->MessageTexts(), QStringList{"日志变量数已达上限255！"});
        QVERIFY(Ui()->execed.isEmpty());
        QCOMPARE(Child<MyTableWidget>(dialog, "tableLogVar")->rowCount(), 255);
        delete dialog;
    }

    // ---- The CSV file ----

    // Written and read back in the same dialog, names with commas and
    // quotes included; the file is quoted as spreadsheets quote.
    // A name typed without ".csv" is written with it (the file dialog adds
    // none), so the import, which lists only .csv files, finds it again.
    void anExportNamedWithoutItsSuffixGetsIt()
    {
        Table()->variables = {Variable("speed", true, "HW10")};
        QPointer<LogVarTableDlg> dialog = new LogVarTableDlg(Table());
        Ui()->fileName = CsvPath("variables");
        Child<QPushButton>(dialog, "btnExport")->click();
        delete dialog;
        QVERIFY(QFile::exists(CsvPath("variables.csv")));
        QVERIFY(!QFile::exists(CsvPath("variables")));
    }

    void csvRoundTrip_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Chinese") << false;
        QTest::newRow("English") << true;
    }
    void csvRoundTrip()
    {
        QFETCH(bool, english);
        ScopedTranslation translation;
        if (!english)
            translation.Remove();
        const QList<StcLogVarItem> variables = {Variable("speed, left", true, "HW10"),
                                                Variable("say \"on\"", false, "HW_Bit3.2")};
        Table()->variables = variables;
        QPointer<LogVarTableDlg> dialog = new LogVarTableDlg(Table());
        Ui()->fileName = CsvPath(english ? "en.csv" : "zh.csv");
        Child<QPushButton>(dialog, "btnExport")->click();
        QFile file(Ui()->fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString written = QTextCodec::codecForName("GBK")->toUnicode(file.readAll());
        const QString expected =
            english ? QString("LogVariableTable,\nNO,Variable Name,Address Type,Address,\n"
                              "1,\"speed, left\",Word,0:2/HW/10,\n2,\"say \"\"on\"\"\",Bit,0:2/HW_Bit/3.2,\n")
                    : QString("LogVariableTable,\n序号,日志变量名,地址类型,连接地址,\n"
                              "1,\"speed, left\",字,0:2/HW/10,\n2,\"say \"\"on\"\"\",位,0:2/HW_Bit/3.2,\n");
        QCOMPARE(written, expected);

        Ui()->answers.clear();
        Child<QPushButton>(dialog, "btnDelAll")->click();
        Child<QPushButton>(dialog, "btnImport")->click();
        QVERIFY(PressOk(dialog));
        QCOMPARE(Table()->variables.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(Table()->variables.at(i).name, variables.at(i).name);
            QCOMPARE(Table()->variables.at(i).addrType, variables.at(i).addrType);
            QCOMPARE(Table()->variables.at(i).addr, variables.at(i).addr);
        }
        QCOMPARE(Ui()->MessageTexts().last(), english ? QString("Log variable table imported successfully!")
                                                      : QString("日志变量表导入成功！"));
    }

    // What an import makes of a file, and what it says.
    void csvImport_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");   // the table afterwards
        QTest::addColumn<QString>("message");
        const QString head = "LogVariableTable,\n序号,日志变量名,地址类型,连接地址,\n";
        QTest::newRow("headers only") << head << QStringList() << "日志变量表导入成功！";
        QTest::newRow("English headers and kinds")
            << "LogVariableTable\nNO,Variable Name,Address Type,Address\n1,a,Word,0:2/HW/1\n2,b,Bit,0:2/HW_Bit/1.1\n"
            << QStringList({"a", "b"}) << "日志变量表导入成功！";
        QTest::newRow("older unquoted quotes")
            << head + "1,say \"on\",字,0:2/HW/1,\n" << QStringList({"say \"on\""}) << "日志变量表导入成功！";
        QTest::newRow("numbering broken") << head + "2,a,字,0:2/HW/1,\n" << QStringList() << "日志变量表导入成功！";
        QTest::newRow("stops at an empty line")
            << head + "1,a,字,0:2/HW/1,\n\n2,b,字,0:2/HW/2,\n" << QStringList({"a"}) << "日志变量表导入成功！";
        QTest::newRow("no signature") << "Logvariabletable,\n" << QStringList({"keep"})
                                      << "该表格不是日志变量表，请重新打开！";
        QTest::newRow("wrong header") << "LogVariableTable,\n序号,名称,地址类型,连接地址,\n" << QStringList({"keep"})
                                      << "表格格式错误，不支持打开！";
        QTest::newRow("lower-case kind")
            << head + "1,a,字,0:2/HW/1,\n2,b,word,0:2/HW/2,\n" << QStringList({"a"})
            << "该表格第2条数据有误或连接地址与工程通讯设置不匹配，导入失败！";
        QTest::newRow("unknown connection")
            << head + "1,a,字,3:2/D/1,\n" << QStringList()
            << "该表格第1条数据有误或连接地址与工程通讯设置不匹配，导入失败！";
        QTest::newRow("empty name") << head + "1,,字,0:2/HW/1,\n" << QStringList()
                                    << "该表格第1条数据有误或连接地址与工程通讯设置不匹配，导入失败！";
    }
    void csvImport()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        Table()->variables = {Variable("keep", true, "HW5")};
        const QString path = CsvPath("import.csv");
        WriteFile(path, QTextCodec::codecForName("GBK")->fromUnicode(text));
        QPointer<LogVarTableDlg> dialog = new LogVarTableDlg(Table());
        Ui()->fileName = path;
        Child<QPushButton>(dialog, "btnImport")->click();
        QCOMPARE(Ui()->MessageTexts(), QStringList{message});
        QCOMPARE(ColumnTexts(Child<MyTableWidget>(dialog, "tableLogVar"), 1), names);
        delete dialog;
    }

    // At most 255 variables are read.
    void csvImportStopsAt255()
    {
        QString text = "LogVariableTable,\n序号,日志变量名,地址类型,连接地址,\n";
        for (int i = 1; i <= 300; ++i)
            text += QString("%1,v%1,字,0:2/HW/%1,\n").arg(i);
        const QString path = CsvPath("many.csv");
        WriteFile(path, QTextCodec::codecForName("GBK")->fromUnicode(text));
        QPointer<LogVarTableDlg> dialog = new LogVarTableDlg(Table());
        Ui()->fileName = path;
        Child<QPushButton>(dialog, "btnImport")->click();
        QCOMPARE(Child<MyTableWidget>(dialog, "tableLogVar")->rowCount(), 255);
        delete dialog;
    }
};

QTEST_MAIN(TestLogVarDialogs)
#include "tst_logvardialogs.moc"
