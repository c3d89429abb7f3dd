// The recipe dialogs driven through their widgets on a test project with two
// languages: the recipe dialog (one model behind the table and its
// exchanged twin, the word layout and a cell's recipe-memory address, the
// ratio count, components added, edited and deleted, OK's refusals in their
// order and what OK writes), the component dialog (digits per data type,
// the recipe-memory refusal, names per language) and the recipe CSV files
// (a round trip, GBK files with a bad field, a blank line and a missing
// field, the older form and the refused headers).
#include "AddressInputDlg.h"
#include "CommConnect.h"
#include "DialogTestKit.h"
#include "DataTypes.h"
#include "HConnect.h"
#include "LineEditDelegate.h"
#include "MultiLang.h"
#include "PlcAddr.h"
#include "RecipeCsvFile.h"
#include "RecipeDataDlg.h"
#include "RecipePartDlg.h"
#include "RecipeTableModel.h"
#include "StcRecipe.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextCodec>
#include <QTransposeProxyModel>
#include <QtTest>
#include <functional>

namespace {

using RecipeSetup = std::function<void(StcRecipe&)>;

StcRecipePart Part(const QString& name, quint8 dataType, const QString& addr, const QStringList& values,
                   int totalDigits = 5)
{
    StcRecipePart part;
    part.names[0] = name;
    part.names[1] = name + "-en";
    part.dataType = dataType;
    part.totalDigits = qint16(totalDigits);
    part.fracDigits = dataType == DataType_Float ? 2 : 0;
    part.dataAddr = ParsedAddr(true, addr);
    part.values = values;
    part.wordLength = qint16(part.WordsPerValue() * values.size());
    return part;
}

// Three ratios of a 16-bit, a 32-bit and a five-character component.
StcRecipe ThreeByThree()
{
    StcRecipe recipe;
    recipe.name = "Dough";
    recipe.ratioCount = 3;
    recipe.ratioNames[0] = QStringList{"甲", "乙", "丙"};
    recipe.ratioNames[1] = QStringList{"A", "B", "C"};
    recipe.parts = {Part("flour", DataType_UInt16, "HW10", {"1", "2", "3"}),
                    Part("water", DataType_Int32, "HW20", {"-4", "5", "6"}, 10),
                    Part("label", DataType_String, "HW30", {"abc", "de", "f"}, 5)};
    recipe.UpdateOffsets(0);
    return recipe;
}

QTableView* Table(QDialog* dialog, bool exchanged)
{
    return Child<QTableView>(dialog, exchanged ? "tableRecipeDataExchange" : "tableRecipeData");
}

// A click on the cell of component k and ratio r (-1 for its name) in the
// table shown.
void ClickCell(RecipeDataDlg* dialog, bool exchanged, int k, int ratio)
{
    QTableView* view = Table(dialog, exchanged);
    const int line = ratio < 0 ? 0 : RecipeTableModel::ColumnOfRatio(ratio);
    const QModelIndex index = exchanged ? view->model()->index(line, k) : view->model()->index(k, line);
    view->setCurrentIndex(index);
    emit view->clicked(index);
}

QList<int> Offsets(const QList<StcRecipePart>& parts)
{
    QList<int> offsets;
    for (const StcRecipePart& part : parts)
        offsets << part.wordOffset;
    return offsets;
}

QList<int> Lengths(const QList<StcRecipePart>& parts)
{
    QList<int> lengths;
    for (const StcRecipePart& part : parts)
        lengths << part.wordLength;
    return lengths;
}

// A file of the recipe CSV in the panel's code page.
QString WriteGbk(const QTemporaryDir& folder, const QString& name, const QString& text)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(QTextCodec::codecForName("GBK")->fromUnicode(text));
    return path;
}

// The header row of a "RecipePart2" file with two ratios per language.
QString Header2(const QString& ratioNames = "甲,乙,A,B,c,d,e,f,g,h,i,j")
{
    return QStringLiteral("序号,成分名称(语言一),成分名称(语言二),成分名称(语言三),成分名称(语言四),成分名称(语言五),"
                          "成分名称(语言六),地址,数据类型,显示类型,总位数,小数位数,")
           + ratioNames + ",\n";
}

QString PartRow2(int number, const QString& name, const QString& addr, const QString& type,
                 const QString& digits = "5,0", const QString& values = "1,2")
{
    return QStringLiteral("%1,%2,%2-en,n3,n4,n5,n6,%3,%4,16位十进制正整数,%5,%6,\n")
        .arg(number)
        .arg(name, addr, type, digits, values);
}

} // namespace

Q_DECLARE_METATYPE(RecipeSetup)

class TestRecipeDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Project;
    QTemporaryDir m_Folder;

    FakeUiService* Ui() const { return m_Project.Ui(); }

    // Imports the file into a dialog on `recipe`; the dialog stays open.
    RecipeDataDlg* Import(StcRecipe& recipe, const QString& path)
    {
        auto* dialog = new RecipeDataDlg(&recipe);
        Ui()->fileName = path;
        Child<QPushButton>(dialog, "btnImport")->click();
        return dialog;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_Project.Prepare();
        QVERIFY(m_Folder.isValid());
    }
    void init()
    {
        m_Project.Open();
        MultiLang* langs = m_Project.Root()->multiLang;
        langs->entries[0].name = "中文";
        langs->entries[1].used = true;
        langs->entries[1].name = "English";
        langs->count = 2;
        m_Project.Settle();
    }
    void cleanup() { m_Project.Close(); }

    // ---- The recipe dialog ----

    // Words per value 1, 2 and 3 make lengths 3, 6 and 9 at offsets 0, 3
    // and 9; a ratio is 6 words, so the text of ratio 1 lies at HRW9, in
    // either table.
    void layoutAndTheAddressOfACell_data()
    {
        QTest::addColumn<bool>("exchanged");
        QTest::newRow("components as rows") << false;
        QTest::newRow("components as columns") << true;
    }
    void layoutAndTheAddressOfACell()
    {
        QFETCH(bool, exchanged);
        StcRecipe recipe = ThreeByThree();
        recipe.exchangeTable = exchanged;
        QPointer<RecipeDataDlg> dialog = new RecipeDataDlg(&recipe);
        QCOMPARE(Lengths(dialog->Model()->Parts()), (QList<int>{3, 6, 9}));
        QCOMPARE(Offsets(dialog->Model()->Parts()), (QList<int>{0, 3, 9}));
        QCOMPARE(dialog->Model()->TotalWords(), qint64(18));
        QCOMPARE(Table(dialog, false)->isHidden(), exchanged);
        QCOMPARE(Table(dialog, true)->isHidden(), !exchanged);
        QLineEdit* hmiAddr = Edit(dialog, "editRecipePartHMIAddr");
        QLineEdit* ratioName = Edit(dialog, "editRecipeRatioName");
        QVERIFY(!ratioName->isEnabled());

        ClickCell(dialog, exchanged, 2, 1);
        QCOMPARE(hmiAddr->text(), QString("HRW9"));
        QCOMPARE(ratioName->text(), QString("乙"));
        QVERIFY(ratioName->isEnabled() && hmiAddr->isEnabled());
        ClickCell(dialog, exchanged, 1, 2);
        QCOMPARE(hmiAddr->text(), QString("HRW13"));
        // a fixed cell chooses no ratio
        ClickCell(dialog, exchanged, 1, -1);
        QVERIFY(!ratioName->isEnabled() && hmiAddr->text().isEmpty());
        delete dialog;
    }

    // A value typed into one table is the other table's cell, the exchange
    // box reaches the record at once, and Cancel keeps everything else.
    void oneModelBehindBothTables()
    {
        StcRecipe recipe = ThreeByThree();
        const StcRecipe before = recipe;
        QPointer<RecipeDataDlg> dialog = new RecipeDataDlg(&recipe);
        QAbstractItemModel* normal = Table(dialog, false)->model();
        QAbstractItemModel* exchanged = Table(dialog, true)->model();
        QVERIFY(normal->setData(normal->index(1, RecipeTableModel::ColumnOfRatio(2)), "77"));
        QCOMPARE(exchanged->index(RecipeTableModel::ColumnOfRatio(2), 1).data().toString(), QString("77"));
        QVERIFY(exchanged->setData(exchanged->index(RecipeTableModel::ColumnOfRatio(0), 0), "9"));
        QCOMPARE(normal->index(0, RecipeTableModel::ColumnOfRatio(0)).data().toString(), QString("9"));
        QCOMPARE(dialog->Model()->Part(0).values, (QStringList{"9", "2", "3"}));
        // the fixed cells are not edited in place, and each value cell is
        // edited under its own component's data type
        QVERIFY(!(normal->flags(normal->index(0, 2)) & Qt::ItemIsEditable));
        QCOMPARE(exchanged->index(RecipeTableModel::ColumnOfRatio(0), 2).data(LineEditDelegate::ModeRole).toString(),
                 Utility::GetDataTypeName(DataType_String));
        QCOMPARE(normal->headerData(RecipeTableModel::ColumnOfRatio(1), Qt::Horizontal).toString(), QString("乙"));
        QCOMPARE(exchanged->headerData(RecipeTableModel::ColumnOfRatio(1), Qt::Vertical).toString(), QString("乙"));

        Check(dialog, "ckbIsExchangeTable")->setChecked(true);
        QVERIFY(recipe.exchangeTable);
        QVERIFY(Table(dialog, false)->isHidden() && !Table(dialog, true)->isHidden());
        Child<QDialogButtonBox>(dialog, "BtnBox")->button(QDialogButtonBox::Cancel)->click();
        recipe.exchangeTable = false;
        QVERIFY(recipe == before);
        QVERIFY(!QNProject::IsBackupModified(4));
        delete dialog;
    }

    // More ratios get numbered names and the value "0" in every component,
    // fewer drop the last ones; the lengths follow the count.
    void ratioCountAndRatioNames()
    {
        StcRecipe recipe;
        recipe.name = "r";
        recipe.ratioNames[1] = QStringList{"Recipe0"};
        recipe.parts = {Part("a", DataType_UInt16, "HW1", {"5"}), Part("b", DataType_Float, "HW2", {"1.5"}, 7)};
        recipe.UpdateOffsets(0);
        QPointer<RecipeDataDlg> dialog = new RecipeDataDlg(&recipe);
        QAbstractItemModel* normal = Table(dialog, false)->model();
        Spin(dialog, "spinRecipeRatioCnt")->setValue(3);
        QCOMPARE(dialog->Model()->RatioNames(0), (QStringList{"Recipe0", "配比1", "配比2"}));
        QCOMPARE(dialog->Model()->RatioNames(1), (QStringList{"Recipe0", "Recipe1", "Recipe2"}));
        QCOMPARE(dialog->Model()->Part(1).values, (QStringList{"1.5", "0", "0"}));
        QCOMPARE(Lengths(dialog->Model()->Parts()), (QList<int>{3, 6}));
        QCOMPARE(Offsets(dialog->Model()->Parts()), (QList<int>{0, 3}));
        QCOMPARE(normal->columnCount(), RecipeTableModel::FixedColumns + 3);

        // the name typed is the chosen ratio's in the language shown
        ClickCell(dialog, false, 0, 2);
        Edit(dialog, "editRecipeRatioName")->setText("last");
        QCOMPARE(normal->headerData(RecipeTableModel::ColumnOfRatio(2), Qt::Horizontal).toString(), QString("last"));
        Combo(dialog, "cbLang")->setCurrentIndex(1);
        QCOMPARE(Edit(dialog, "editRecipeRatioName")->text(), QString("Recipe2"));
        QCOMPARE(normal->index(0, 0).data().toString(), QString("a-en"));
        Edit(dialog, "editRecipeRatioName")->setText("Last");
        QCOMPARE(dialog->Model()->RatioNames(0).at(2), QString("last"));

        Spin(dialog, "spinRecipeRatioCnt")->setValue(2);
        QCOMPARE(dialog->Model()->RatioNames(1), (QStringList{"Recipe0", "Recipe1"}));
        QCOMPARE(dialog->Model()->Part(0).values, (QStringList{"5", "0"}));
        QCOMPARE(Lengths(dialog->Model()->Parts()), (QList<int>{2, 4}));
        // the ratio chosen is gone with its column
        QVERIFY(!Edit(dialog, "editRecipeRatioName")->isEnabled());
        QVERIFY(PressOk(dialog));
        QCOMPARE(int(recipe.ratioCount), 2);
        QCOMPARE(int(recipe.totalWords), 6);
        QCOMPARE(recipe.ratioNames[0], (QStringList{"Recipe0", "配比1"}));

        // a damaged record's count of no ratio opens as one ratio
        recipe.ratioCount = 0;
        dialog = new RecipeDataDlg(&recipe);
        QCOMPARE(dialog->Model()->RatioCount(), 1);
        QCOMPARE(Spin(dialog, "spinRecipeRatioCnt")->value(), 1);
        QCOMPARE(Lengths(dialog->Model()->Parts()), (QList<int>{1, 2}));
        delete dialog;
    }

    // New, Edit and Delete go through the component dialog and the
    // question; the later components move.
    void componentsAddedEditedAndDeleted()
    {
        StcRecipe recipe = ThreeByThree();
        QPointer<RecipeDataDlg> dialog = new RecipeDataDlg(&recipe);
        QString offered;
        m_Project.OnDialog<RecipePartDlg>([&](RecipePartDlg* part) {
            offered = Edit(part, "editPartName")->text();
            Combo(part, "cbPartDataType")->setCurrentIndex(3);   // 32-bit signed
            Edit(part, "editPartDataAddr")->setText("HW40");
            return PressOk(part) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        Child<QPushButton>(dialog, "btnNew")->click();
        QCOMPARE(offered, QString("part4"));
        QCOMPARE(dialog->Model()->PartCount(), 4);
        const StcRecipePart added = dialog->Model()->Part(3);
        QCOMPARE(int(added.dataType), int(DataType_Int32));
        QCOMPARE(added.values, (QStringList{"0", "0", "0"}));
        QCOMPARE(int(added.wordLength), 6);
        QCOMPARE(int(added.wordOffset), 18);

        // the first component becomes 32-bit: its values stay, the others move
        ClickCell(dialog, false, 0, -1);
        Child<QPushButton>(dialog, "btnEdit")->click();
        QCOMPARE(dialog->Model()->Part(0).values, (QStringList{"1", "2", "3"}));
        QCOMPARE(Lengths(dialog->Model()->Parts()), (QList<int>{6, 6, 9, 6}));
        QCOMPARE(Offsets(dialog->Model()->Parts()), (QList<int>{0, 6, 12, 21}));
        QCOMPARE(Table(dialog, false)->model()->index(0, 2).data().toString(),
                 Utility::GetDataTypeName(DataType_Int32));

        ClickCell(dialog, false, 1, 0);
        Ui()->answers = {QMessageBox::No};
        Child<QPushButton>(dialog, "btnDelete")->click();
        QCOMPARE(dialog->Model()->PartCount(), 4);
        Ui()->answers = {QMessageBox::Yes};
        Child<QPushButton>(dialog, "btnDelete")->click();
        QCOMPARE(dialog->Model()->PartCount(), 3);
        QCOMPARE(Offsets(dialog->Model()->Parts()), (QList<int>{0, 6, 15}));
        QCOMPARE(Ui()->MessageTexts().last(), QString("是否确定删除所选配方成分？"));
        Child<QPushButton>(dialog, "btnDelAll")->click();
        QCOMPARE(dialog->Model()->PartCount(), 0);
        QCOMPARE(dialog->Model()->RatioCount(), 3);
        delete dialog;
    }

    void noMoreThan65530Components()
    {
        StcRecipe recipe;
        recipe.name = "big";
        recipe.parts = QVector<StcRecipePart>(RecipeTableModel::MaxParts, Part("p", 0, "HW1", {"0"})).toList();
        QPointer<RecipeDataDlg> dialog = new RecipeDataDlg(&recipe);
        Child<QPushButton>(dialog, "btnNew")->click();
        QCOMPARE(Ui()->MessageTexts(), QStringList{"成分数已达上限65530！"});
        QVERIFY(Ui()->execed.isEmpty());
        // and their words overflow the record's 16-bit fields
        QVERIFY(!PressOk(dialog));
        QCOMPARE(Ui()->MessageTexts().last(), QString("配方数据共65530个字，超过上限32767个字！"));
        delete dialog;
    }

    void okRefusals_data()
    {
        QTest::addColumn<RecipeSetup>("setup");
        QTest::addColumn<QString>("mapping");   // empty: mapping off
        QTest::addColumn<QString>("failure");

        auto none = [](StcRecipe&) {};
        QTest::newRow("no name") << RecipeSetup([](StcRecipe& r) { r.name.clear(); }) << "" << "配方名称不能为空!";
        QTest::newRow("no component") << RecipeSetup([](StcRecipe& r) { r.parts.clear(); }) << ""
                                      << "配方成分的个数不能为0!";
        QTest::newRow("words beyond the 16-bit fields")
            << RecipeSetup([](StcRecipe& r) {
                   r.ratioCount = 500;
                   r.ratioNames[0] = QStringList();
                   for (int i = 0; i < 500; ++i)
                       r.ratioNames[0] << QString::number(i);
                   r.parts = {Part("t1", DataType_String, "HW100", QVector<QString>(500, "x").toList(), 32),
                              Part("t2", DataType_String, "HW200", QVector<QString>(500, "x").toList(), 32),
                              Part("t3", DataType_String, "HW300", QVector<QString>(500, "x").toList(), 32),
                              Part("t4", DataType_String, "HW400", QVector<QString>(500, "x").toList(), 32),
                              Part("t5", DataType_String, "HW500", QVector<QString>(500, "x").toList(), 32)};
               })
            << "" << "配方数据共40000个字，超过上限32767个字！";
        // a stored record that escaped the component dialog's checks
        QTest::newRow("component in the recipe memory")
            << RecipeSetup([](StcRecipe& r) { r.parts[1].dataAddr = PlcAddr(true, "HRW", "5", 0); }) << ""
            << "成分2地址: 配方成分的地址类型不能为HRW";
        QTest::newRow("32-bit component past the last register")
            << RecipeSetup([](StcRecipe& r) { r.parts[1].dataAddr = PlcAddr(true, "HW", "65535", 0); }) << ""
            << "成分2地址-地址超限!该寄存器的最大地址为: 65535, 当前数据类型占用2个地址.";
        QTest::newRow("component on a connection not in use")
            << RecipeSetup([](StcRecipe& r) { r.parts[0].dataAddr = PlcAddr(true, "D", "5", 2); }) << ""
            << "";   // the parser's own reason, read from it below
        QTest::newRow("mapping empty") << RecipeSetup(none) << " " << "配比数据的映射地址不能为空!";
        QTest::newRow("mapping not HW") << RecipeSetup(none) << "D100" << "映射地址输入格式错误!";
        QTest::newRow("mapping without a number") << RecipeSetup(none) << "HW1x" << "映射地址输入格式错误!";
        QTest::newRow("mapping above 65535") << RecipeSetup(none) << "hw65536" << "映射地址超限:65535!";
        QTest::newRow("mapping block past 65535") << RecipeSetup(none) << "HW65531" << "映射连续地址超限:65535!";
        QTest::newRow("mapping over a component") << RecipeSetup(none) << "HW25" << "映射地址与成分读写地址有重叠!";
        QTest::newRow("mapping over a component's second word")
            << RecipeSetup(none) << "HW16" << "映射地址与成分读写地址有重叠!";
        QTest::newRow("value out of its type's range")
            << RecipeSetup([](StcRecipe& r) { r.parts[0].values[1] = "70000"; }) << ""
            << "配比:乙，成分:flour 的数据：70000 格式错误：0~65535！";
        QTest::newRow("value of ratio 0 is met first")
            << RecipeSetup([](StcRecipe& r) {
                   r.parts[0].values[1] = "70000";
                   r.parts[1].values[0] = "x";
               })
            << "" << "配比:甲，成分:water 的数据：x 格式错误：-2147483648~2147483647！";
    }
    void okRefusals()
    {
        QFETCH(RecipeSetup, setup);
        QFETCH(QString, mapping);
        QFETCH(QString, failure);
        StcRecipe recipe = ThreeByThree();
        setup(recipe);
        recipe.UpdateOffsets(0);
        const StcRecipe before = recipe;
        if (failure.isEmpty()) {
            StcAddr scratch;
            failure = "成分1地址";
            const QList<ushort> types{ushort(recipe.parts[0].dataType)};
            QVERIFY(!Utility::ParseAddrText(true, Utility::GetAddrText(recipe.parts[0].dataAddr), scratch, failure,
                                            &types));
        }
        QPointer<RecipeDataDlg> dialog = new RecipeDataDlg(&recipe);
        if (!mapping.isEmpty()) {
            Check(dialog, "ckbEnTransfer")->setChecked(true);
            Edit(dialog, "editTransferAddr")->setText(mapping.trimmed());
        }
        QVERIFY(!PressOk(dialog));
        QCOMPARE(Ui()->MessageTexts(), QStringList{failure});
        QVERIFY(recipe == before);
        QVERIFY(!QNProject::IsBackupModified(4));
        delete dialog;
    }

    // The mapping field is taken while its box is unticked too, but what
    // is no register number is kept as 0.
    void mappingAddressWhileUnticked_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        QTest::newRow("a register") << "HW1200" << 1200;
        QTest::newRow("beyond 65535") << "HW70000" << 0;
        QTest::newRow("no number") << "HWx" << 0;
    }
    void mappingAddressWhileUnticked()
    {
        QFETCH(QString, text);
        QFETCH(int, stored);
        StcRecipe recipe = ThreeByThree();
        recipe.mappingAddr = 7;
        QPointer<RecipeDataDlg> dialog = new RecipeDataDlg(&recipe);
        Check(dialog, "ckbEnTransfer")->setChecked(false);
        Edit(dialog, "editTransferAddr")->setText(text);
        QVERIFY(PressOk(dialog));
        QVERIFY(!recipe.useMappingAddr);
        QCOMPARE(int(recipe.mappingAddr), stored);
    }

    // The mapping block is panel registers: its address dialog offers only
    // the panel and its HW words, though a device is connected, and what it
    // confirms reaches the record at once (Cancel keeps it).
    void mappingAddressPickedAmongPanelWordsOnly()
    {
        HConnect& com1 = *m_Project.Root()->commConnect->connects[1];
        com1.enabled = true;
        com1.name = "Line A";
        com1.regTypes = {{2, "MW", 10, 0, 65535}, {2, "HW", 10, 0, 65535}};
        StcRecipe recipe = ThreeByThree();
        recipe.mappingAddr = 40;
        QPointer<RecipeDataDlg> dialog = new RecipeDataDlg(&recipe);
        Check(dialog, "ckbEnTransfer")->setChecked(true);
        QStringList connections;
        QStringList registers;
        QString offered;
        m_Project.OnDialog<AddressInputDlg>([&](AddressInputDlg* input) {
            connections = Items(Combo(input, "cbConnect"));
            registers = Items(Combo(input, "cbRegType"));
            offered = Edit(input, "editRegAddr")->text();
            Edit(input, "editRegAddr")->setText("300");
            Child<QPushButton>(input, "btnOK")->click();
            return input->result();
        });
        Child<QPushButton>(dialog, "btnTransferAddr")->click();
        QCOMPARE(connections, QStringList{m_Project.Root()->commConnect->connects[0]->name});
        QCOMPARE(registers, QStringList{"HW"});
        QCOMPARE(offered, QString("40"));
        QCOMPARE(Edit(dialog, "editTransferAddr")->text(), QString("HW300"));
        QCOMPARE(int(recipe.mappingAddr), 300);
        Child<QDialogButtonBox>(dialog, "BtnBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(int(recipe.mappingAddr), 300);
    }

    void okWritesTheRecord()
    {
        StcRecipe recipe = ThreeByThree();
        QPointer<RecipeDataDlg> dialog = new RecipeDataDlg(&recipe);
        Edit(dialog, "editRecipeName")->setText("Bread");
        Child<QTextEdit>(dialog, "editRecipeDescription")->setPlainText("soft");
        Check(dialog, "ckbEnEditInHMI")->setChecked(false);
        Check(dialog, "ckbEnDisplayColumnNum")->setChecked(true);
        Check(dialog, "ckbEnAddRatio")->setChecked(true);
        Check(dialog, "ckbEnTransfer")->setChecked(true);
        QCOMPARE(Edit(dialog, "editTransferAddr")->text(), QString("HW0"));
        QVERIFY(!Edit(dialog, "editTransferAddr")->isHidden());
        Edit(dialog, "editTransferAddr")->setText("HW1000");
        QAbstractItemModel* normal = Table(dialog, false)->model();
        normal->setData(normal->index(2, RecipeTableModel::ColumnOfRatio(1)), "xyz12");
        QVERIFY(PressOk(dialog));
        QVERIFY(Ui()->messages.isEmpty());
        QCOMPARE(recipe.name, QString("Bread"));
        QCOMPARE(recipe.description, QString("soft"));
        QVERIFY(!recipe.editableInHmi && recipe.showRatioNumber && recipe.appendRatio);
        QVERIFY(recipe.useMappingAddr);
        QCOMPARE(int(recipe.mappingAddr), 1000);
        QCOMPARE(int(recipe.totalWords), 18);
        QCOMPARE(recipe.parts.at(2).values, (QStringList{"abc", "xyz12", "f"}));
        QCOMPARE(Offsets(recipe.parts), (QList<int>{0, 3, 9}));
        QVERIFY(QNProject::IsBackupModified(4));
    }

    // ---- The component dialog ----

    void componentDialogDigitsAndLength_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("total");   // typed, 0: left as the type sets it
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("showType");
        QTest::addColumn<int>("storedTotal");
        QTest::addColumn<int>("wordLength");
        QTest::newRow("16-bit unsigned") << 0 << 0 << 2 << int(DataType_UInt16) << 0 << 5 << 2;
        QTest::newRow("32-bit unsigned") << 1 << 0 << 2 << int(DataType_UInt32) << 4 << 10 << 4;
        QTest::newRow("16-bit BCD") << 4 << 0 << 1 << int(DataType_Bcd16) << 0 << 4 << 1;
        QTest::newRow("32-bit signed") << 3 << 0 << 3 << int(DataType_Int32) << 9 << 10 << 6;
        QTest::newRow("float") << 6 << 0 << 3 << int(DataType_Float) << 10 << 7 << 6;
        QTest::newRow("ASCII of 11 characters") << 7 << 11 << 3 << int(DataType_String) << 0xFF << 11 << 18;
        QTest::newRow("new ASCII of 10 characters") << 7 << 0 << 1 << int(DataType_String) << 0xFF << 10 << 5;
    }
    void componentDialogDigitsAndLength()
    {
        QFETCH(int, entry);
        QFETCH(int, total);
        QFETCH(int, values);
        StcRecipePart part;
        part.values = QVector<QString>(values, "0").toList();
        QPointer<RecipePartDlg> dialog = new RecipePartDlg(&part);
        Combo(dialog, "cbPartDataType")->setCurrentIndex(entry);
        if (total > 0)
            Spin(dialog, "spinTotalDigits")->setValue(total);
        Edit(dialog, "editPartDataAddr")->setText("HW7");
        QVERIFY(PressOk(dialog));
        QTEST(int(part.dataType), "dataType");
        QTEST(int(part.showType), "showType");
        QTEST(int(part.totalDigits), "storedTotal");
        QTEST(int(part.wordLength), "wordLength");
        QCOMPARE(part.dataAddr, ParsedAddr(true, "HW7"));
    }

    void componentDialogKeepsAndResetsDigits()
    {
        StcRecipePart part = Part("f", DataType_Float, "HW3", {"1"}, 10);
        part.fracDigits = 9;
        part.showType = ShowFormat_Float;
        QPointer<RecipePartDlg> dialog = new RecipePartDlg(&part);
        QCOMPARE(Spin(dialog, "spinTotalDigits")->value(), 10);
        QCOMPARE(Spin(dialog, "spinFracDigits")->value(), 9);
        QVERIFY(!Child<QComboBox>(dialog, "cbPartShowType")->isVisibleTo(dialog));
        QVERIFY(PressOk(dialog));
        QCOMPARE(int(part.totalDigits), 10);
        QCOMPARE(int(part.fracDigits), 9);

        dialog = new RecipePartDlg(&part);
        Combo(dialog, "cbPartDataType")->setCurrentIndex(2);
        QVERIFY(Spin(dialog, "spinTotalDigits")->isHidden());
        Combo(dialog, "cbPartDataType")->setCurrentIndex(6);
        QCOMPARE(Spin(dialog, "spinTotalDigits")->value(), 7);
        QCOMPARE(Spin(dialog, "spinFracDigits")->value(), 3);
        Spin(dialog, "spinTotalDigits")->setValue(4);
        QCOMPARE(Spin(dialog, "spinFracDigits")->maximum(), 3);
        delete dialog;

        // a type no entry offers reads as the first one
        StcRecipePart odd;
        odd.dataType = DataType_Bool;
        dialog = new RecipePartDlg(&odd);
        QCOMPARE(Combo(dialog, "cbPartDataType")->currentIndex(), 0);
        Edit(dialog, "editPartDataAddr")->setText("HW1");
        QVERIFY(PressOk(dialog));
        QCOMPARE(int(odd.dataType), int(DataType_UInt16));
    }

    // The digits label changes its text with the type ("字符个数：" for a
    // text): it is fitted again each time, never cut.
    void componentDialogDigitsLabelFitsItsText()
    {
        StcRecipePart part = Part("f", DataType_Float, "HW3", {"1"}, 7);
        QPointer<RecipePartDlg> dialog = new RecipePartDlg(&part);
        QLabel* label = Child<QLabel>(dialog, "lbTotalDigits");
        for (int entry : {7, 6, 7}) {
            Combo(dialog, "cbPartDataType")->setCurrentIndex(entry);
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
        QCOMPARE(label->text(), QString("字符个数："));
        delete dialog;
    }

    void componentDialogRefusals_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("addr");
        QTest::addColumn<QString>("failure");
        QTest::newRow("empty") << 0 << "" << AddressFailure("地址", true, "");
        QTest::newRow("recipe memory") << 0 << "HRW4" << "配方成分的地址类型不能为HRW";
        QTest::newRow("a bit") << 0 << "HW_Bit1.0" << AddressFailure("地址", true, "HW_Bit1.0", DataType_UInt16);
        QTest::newRow("32-bit past the last register")
            << 1 << "HW65535" << "地址-地址超限!该寄存器的最大地址为: 65535, 当前数据类型占用2个地址.";
    }
    void componentDialogRefusals()
    {
        QFETCH(int, entry);
        QFETCH(QString, addr);
        QFETCH(QString, failure);
        StcRecipePart part = Part("keep", DataType_UInt16, "HW9", {"0"});
        const StcRecipePart before = part;
        QPointer<RecipePartDlg> dialog = new RecipePartDlg(&part);
        Combo(dialog, "cbPartDataType")->setCurrentIndex(entry);
        Edit(dialog, "editPartDataAddr")->setText(addr);
        QVERIFY(!PressOk(dialog));
        QCOMPARE(Ui()->MessageTexts(), QStringList{failure});
        QVERIFY(part == before);
        if (addr.startsWith("HRW"))
            QVERIFY(Edit(dialog, "editPartDataAddr")->text().isEmpty());
        delete dialog;
    }

    // Each language keeps its name; the one typed at OK is the chosen
    // language's; a language not in use keeps its stored name.
    void componentNamesPerLanguage()
    {
        StcRecipePart part = Part("盐", DataType_UInt16, "HW9", {"0"});
        part.names[4] = "kept";
        QPointer<RecipePartDlg> dialog = new RecipePartDlg(&part);
        QCOMPARE(Combo(dialog, "cbLang")->count(), 2);
        Edit(dialog, "editPartName")->setText("细盐");
        Combo(dialog, "cbLang")->setCurrentIndex(1);
        QCOMPARE(Edit(dialog, "editPartName")->text(), QString("盐-en"));
        Edit(dialog, "editPartName")->setText("salt");
        Combo(dialog, "cbLang")->setCurrentIndex(0);
        QCOMPARE(Edit(dialog, "editPartName")->text(), QString("细盐"));
        Combo(dialog, "cbLang")->setCurrentIndex(1);
        Edit(dialog, "editPartName")->setText("fine salt");
        QVERIFY(PressOk(dialog));
        QCOMPARE(part.names[0], QString("细盐"));
        QCOMPARE(part.names[1], QString("fine salt"));
        QCOMPARE(part.names[4], QString("kept"));
    }

    // ---- Recipe CSV files ----

    // A name typed without ".csv" is written with it (the file dialog adds
    // none), so the import, which lists only .csv files, finds it again.
    void anExportNamedWithoutItsSuffixGetsIt()
    {
        StcRecipe recipe = ThreeByThree();
        QPointer<RecipeDataDlg> dialog = new RecipeDataDlg(&recipe);
        Ui()->fileName = m_Folder.filePath("export");
        Child<QPushButton>(dialog, "btnExport")->click();
        delete dialog;
        QVERIFY(QFile::exists(m_Folder.filePath("export.csv")));
        QVERIFY(!QFile::exists(m_Folder.filePath("export")));
    }

    // Export, then import into another recipe: every cell comes back,
    // commas and quotes included, and the HW-station flag on the one
    // component that has it.
    void exportThenImport()
    {
        StcRecipe recipe = ThreeByThree();
        recipe.parts[0].names[0] = "flour, fine";
        recipe.parts[2].values[1] = "a\"b,c";
        recipe.parts[0].dataAddr.hwFlag = 1;
        recipe.parts[1].showType = ShowFormat_Dec32;
        const QString path = m_Folder.filePath("export.csv");
        QPointer<RecipeDataDlg> dialog = new RecipeDataDlg(&recipe);
        Ui()->fileName = path;
        Child<QPushButton>(dialog, "btnExport")->click();
        QCOMPARE(Ui()->MessageTexts(), QStringList{"配方导出成功！"});
        QCOMPARE(Ui()->saveChooser.caption, QString("导出配方"));
        delete dialog;

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QTextCodec::codecForName("GBK")->toUnicode(file.readAll());
        const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0), QString("RecipePart2,"));
        QVERIFY(lines.at(1).endsWith(",甲,乙,丙,A,B,C,Recipe0,,,Recipe0,,,Recipe0,,,Recipe0,,,"));
        QVERIFY2(lines.at(2).startsWith("1,\"flour, fine\",flour-en,"), qPrintable(lines.at(2)));
        QVERIFY2(lines.at(4).endsWith(",abc,\"a\"\"b,c\",f,"), qPrintable(lines.at(4)));

        Ui()->messages.clear();
        StcRecipe imported;
        imported.name = "other";
        dialog = Import(imported, path);
        QCOMPARE(Ui()->MessageTexts(), QStringList{"配方导入成功！"});
        QVERIFY(PressOk(dialog));
        QCOMPARE(int(imported.ratioCount), 3);
        QCOMPARE(imported.ratioNames[0], recipe.ratioNames[0]);
        QCOMPARE(imported.ratioNames[1], recipe.ratioNames[1]);
        QCOMPARE(imported.parts.size(), 3);
        for (int k = 0; k < 3; ++k) {
            const StcRecipePart& got = imported.parts.at(k);
            const StcRecipePart& want = recipe.parts.at(k);
            QCOMPARE(got.names[0], want.names[0]);
            QCOMPARE(got.names[1], want.names[1]);
            QCOMPARE(int(got.dataType), int(want.dataType));
            QCOMPARE(got.dataAddr, want.dataAddr);
            QCOMPARE(got.values, want.values);
            QCOMPARE(int(got.totalDigits), int(want.totalDigits));
            QCOMPARE(int(got.wordLength), int(want.wordLength));
            QCOMPARE(int(got.wordOffset), int(want.wordOffset));
        }
        // a display format is read as its type's default
        QCOMPARE(int(imported.parts.at(1).showType), int(ShowFormat_Dec32));
        QCOMPARE(int(imported.parts.at(0).dataAddr.hwFlag), 1);
        QCOMPARE(int(imported.parts.at(1).dataAddr.hwFlag), 0);
    }

    void importedFiles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("parts");   // -1: the dialog's components stay
        QTest::addColumn<int>("ratios");

        const QString sig = "RecipePart2,\n";
        QTest::newRow("not a recipe") << "Recipe,\n" + Header2() << "该表格不是配方，请重新打开！" << -1 << 1;
        QTest::newRow("empty file") << "" << "该表格不是配方，请重新打开！" << -1 << 1;
        QTest::newRow("no header") << sig << "表格格式错误，不支持打开！" << -1 << 1;
        QTest::newRow("header of 17 cells") << sig + Header2("甲,乙,A,B,c") << "表格格式错误，不支持打开！" << -1 << 1;
        QTest::newRow("wrong fixed cell") << sig + QString(Header2()).replace("地址", "位置") << "表格格式错误，不支持打开！"
                                          << -1 << 1;
        QTest::newRow("two components") << sig + Header2() + PartRow2(1, "面粉", "0/HW/10", "16位正整数")
                                                   + PartRow2(2, "水", "0/HW/11", "32位整数")
                                        << "配方导入成功！" << 2 << 2;
        QTest::newRow("English texts")
            << sig
                   + "NO,Ingredient Name(Language1),Ingredient Name(Language2),Ingredient Name(Language3),"
                     "Ingredient Name(Language4),Ingredient Name(Language5),Ingredient Name(Language6),Address,"
                     "Data Type,Display type,Total number,Decimal number,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,\n"
                   + PartRow2(1, "flour", "0/HW/10", "32-Bit Unsigned Int", "10,0", "1,2,3")
            << "配方导入成功！" << 1 << 3;
        QTest::newRow("a bad field") << sig + Header2() + PartRow2(1, "面粉", "0/HW/10", "16位正整数")
                                                + PartRow2(2, "水", "0/HW/11", "布尔")
                                     << "该表格第2条数据有误或连接地址与工程通讯设置不匹配，导入失败！" << 1 << 2;
        QTest::newRow("a missing field") << sig + Header2() + PartRow2(1, "面粉", "0/HW/10", "16位正整数", "5,0", "1")
                                         << "该表格第1条数据有误或连接地址与工程通讯设置不匹配，导入失败！" << 0 << 2;
        QTest::newRow("digits that are no numbers")
            << sig + Header2() + PartRow2(1, "面粉", "0/HW/10", "16位正整数", "5,x")
            << "该表格第1条数据有误或连接地址与工程通讯设置不匹配，导入失败！" << 0 << 2;
        QTest::newRow("a connection not in use") << sig + Header2() + PartRow2(1, "面粉", "2/D/10", "16位正整数")
                                                 << "该表格第1条数据有误或连接地址与工程通讯设置不匹配，导入失败！" << 0
                                                 << 2;
        QTest::newRow("the recipe memory") << sig + Header2() + PartRow2(1, "面粉", "0/HRW/10", "16位正整数")
                                           << "该表格第1条数据有误或连接地址与工程通讯设置不匹配，导入失败！" << 0 << 2;
        QTest::newRow("32-bit past the last register")
            << sig + Header2() + PartRow2(1, "面粉", "0/HW/65535", "32位整数")
            << "该表格第1条数据有误或连接地址与工程通讯设置不匹配，导入失败！" << 0 << 2;
        QTest::newRow("a blank line") << sig + Header2() + PartRow2(1, "面粉", "0/HW/10", "16位正整数") + "\n"
                                                 + PartRow2(3, "盐", "0/HW/12", "16位正整数")
                                      << "配方导入成功！文件中其后的1行未导入。" << 1 << 2;
        QTest::newRow("numbers 1, 2, 4") << sig + Header2() + PartRow2(1, "面粉", "0/HW/10", "16位正整数")
                                                    + PartRow2(2, "水", "0/HW/11", "16位正整数")
                                                    + PartRow2(4, "盐", "0/HW/12", "16位正整数")
                                         << "配方导入成功！文件中其后的1行未导入。" << 2 << 2;
    }
    void importedFiles()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, parts);
        QFETCH(int, ratios);
        StcRecipe recipe = ThreeByThree();
        recipe.ratioCount = 1;
        recipe.ratioNames[0] = QStringList{"甲"};
        for (StcRecipePart& part : recipe.parts)
            part.values = part.values.mid(0, 1);
        recipe.UpdateOffsets(0);
        QPointer<RecipeDataDlg> dialog = Import(recipe, WriteGbk(m_Folder, "in.csv", text));
        QCOMPARE(Ui()->MessageTexts(), QStringList{message});
        RecipeTableModel* model = dialog->Model();
        QCOMPARE(model->PartCount(), parts < 0 ? 3 : parts);
        QCOMPARE(model->RatioCount(), ratios);
        QCOMPARE(Spin(dialog, "spinRecipeRatioCnt")->value(), ratios);
        if (parts > 0) {
            const StcRecipePart& first = model->Part(0);
            QVERIFY(first.names[0] == "面粉" || first.names[0] == "flour");
            QCOMPARE(first.names[1], first.names[0] + "-en");
            QCOMPARE(first.values.size(), ratios);
            QCOMPARE(int(first.wordLength), first.WordsPerValue() * ratios);
            QCOMPARE(Offsets(model->Parts()).last(), int(model->TotalWords() - model->Parts().last().wordLength));
        }
        if (ratios == 2 && parts >= 0) {
            QCOMPARE(model->RatioNames(0), (QStringList{"甲", "乙"}));
            QCOMPARE(model->RatioNames(1), (QStringList{"A", "B"}));
            QCOMPARE(model->RatioNames(5), (QStringList{"i", "j"}));
        }
        delete dialog;
    }

    // A recipe of three ratios as a spreadsheet program saves it: the header
    // without the empty names of the unused languages, so that it alone
    // gives one ratio.
    void spreadsheetSavedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("ratios");
        QTest::addColumn<QStringList>("names1");
        QTest::addColumn<QStringList>("names2");
        QTest::addColumn<QStringList>("values");   // of the first component; empty: the row is refused

        const QString fixed = "序号,成分名称(语言一),成分名称(语言二),成分名称(语言三),成分名称(语言四),"
                              "成分名称(语言五),成分名称(语言六),地址,数据类型,显示类型,总位数,小数位数";
        const QString part = "%1,面粉,面粉-en,,,,,0/HW/%2,16位正整数,16位十进制正整数,5,0,%3";
        const QString cut = "RecipePart2\r\n" + fixed + ",甲,乙,丙,A,B,C\r\n" + part.arg(1).arg(10).arg("11,21,31")
                            + "\r\n" + part.arg(2).arg(11).arg("12,22,32");
        const QStringList zh{"甲", "乙", "丙"};
        const QStringList en{"A", "B", "C"};
        QTest::newRow("trailing cells cut, CRLF, no last line end")
            << QTextCodec::codecForName("GBK")->fromUnicode(cut) << 3 << zh << en << QStringList{"11", "21", "31"};
        QTest::newRow("UTF-8 with BOM") << "\xEF\xBB\xBF" + cut.toUtf8() << 3 << zh << en
                                        << QStringList{"11", "21", "31"};
        QTest::newRow("UTF-8 without a mark") << cut.toUtf8() << 3 << zh << en << QStringList{"11", "21", "31"};
        QString padded = cut;
        padded.replace("RecipePart2", "RecipePart2,,,,,,,,,,,,,,,,,").replace("11,21,31", "11,21,31,,,");
        QTest::newRow("padded to the widest row") << padded.toUtf8().prepend("\xEF\xBB\xBF") << 3 << zh << en
                                                  << QStringList{"11", "21", "31"};
        QString quoted = cut;
        quoted.replace(",", "\",\"").replace("\r\n", "\"\r\n\"").prepend('"').append('"');
        QTest::newRow("every field quoted") << quoted.toUtf8().prepend("\xEF\xBB\xBF") << 3 << zh << en
                                            << QStringList{"11", "21", "31"};
        // six ratios named in language 1 only: the header is as wide as one
        // ratio in all six languages
        const QString sixNames = "RecipePart2\n" + fixed + ",r1,r2,r3,r4,r5,r6\n"
                                 + part.arg(1).arg(10).arg("1,2,3,4,5,6") + "\n";
        QTest::newRow("six ratios named in one language")
            << sixNames.toUtf8().prepend("\xEF\xBB\xBF") << 6 << QStringList{"r1", "r2", "r3", "r4", "r5", "r6"}
            << QStringList{"", "", "", "", "", ""} << QStringList{"1", "2", "3", "4", "5", "6"};
        // more values than a recipe may have ratios: refused, not cut
        QStringList many;
        for (int r = 0; r <= RecipeTableModel::MaxRatios; ++r)
            many << QString::number(r);
        const QString tooMany = "RecipePart2,\n" + fixed + ",a,b,c,d,e,f,\n" + part.arg(1).arg(10).arg(many.join(','));
        QTest::newRow("more values than ratios") << tooMany.toUtf8().prepend("\xEF\xBB\xBF")
                                                 << RecipeTableModel::MaxRatios << QStringList() << QStringList()
                                                 << QStringList();
    }
    void spreadsheetSavedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, ratios);
        QFETCH(QStringList, names1);
        QFETCH(QStringList, names2);
        QFETCH(QStringList, values);
        const QString path = m_Folder.filePath("sheet.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        StcRecipe recipe;
        QPointer<RecipeDataDlg> dialog = Import(recipe, path);
        RecipeTableModel* model = dialog->Model();
        QCOMPARE(model->RatioCount(), ratios);
        if (values.isEmpty()) {
            QCOMPARE(Ui()->MessageTexts(),
                     QStringList{"该表格第1条数据有误或连接地址与工程通讯设置不匹配，导入失败！"});
            QCOMPARE(model->PartCount(), 0);
            delete dialog;
            return;
        }
        QCOMPARE(Ui()->MessageTexts(), QStringList{"配方导入成功！"});
        QCOMPARE(model->RatioNames(0), names1);
        QCOMPARE(model->RatioNames(1), names2);
        QCOMPARE(model->PartCount(), ratios == 3 ? 2 : 1);
        QCOMPARE(model->Part(0).names[1], QString("面粉-en"));
        QCOMPARE(model->Part(0).values, values);
        QCOMPARE(model->Parts().last().values.size(), ratios);
        QCOMPARE(int(model->Parts().last().wordLength), ratios);
        delete dialog;
    }

    // The older file has no digit columns: floats read 5 and 3, the others
    // 5 and 0; a newer file's digits are fitted to their type.
    void digitsOfBothForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("totals");
        QTest::addColumn<QList<int>>("fractions");
        const QString oldHeader = "RecipePart,\n序号,成分名称(语言一),成分名称(语言二),成分名称(语言三),成分名称(语言四),"
                                  "成分名称(语言五),成分名称(语言六),地址,数据类型,显示类型,a,b,c,d,e,f,\n";
        QTest::newRow("older form")
            << oldHeader + "1,f,f,,,,,0/HW/1,32位浮点数,32位浮点数,1.5,\n2,g,g,,,,,0/HW/5,32位整数,32位十进制整数,7,\n"
            << QList<int>{5, 5} << QList<int>{3, 0};
        QTest::newRow("digits fitted") << "RecipePart2,\n" + Header2() + PartRow2(1, "f", "0/HW/1", "32位浮点数", "12,12")
                                              + PartRow2(2, "t", "0/HW/10", "ASCII字符串", "40,3")
                                              + PartRow2(3, "u", "0/HW/40", "16位正整数", "9,2")
                                       << QList<int>{10, 32, 5} << QList<int>{9, 0, 0};
    }
    void digitsOfBothForms()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, totals);
        QFETCH(QList<int>, fractions);
        StcRecipe recipe;
        QPointer<RecipeDataDlg> dialog = Import(recipe, WriteGbk(m_Folder, "digits.csv", text));
        QCOMPARE(Ui()->MessageTexts(), QStringList{"配方导入成功！"});
        QList<int> gotTotals, gotFractions;
        for (const StcRecipePart& part : dialog->Model()->Parts()) {
            gotTotals << part.totalDigits;
            gotFractions << part.fracDigits;
        }
        QCOMPARE(gotTotals, totals);
        QCOMPARE(gotFractions, fractions);
        delete dialog;
    }
};

QTEST_MAIN(TestRecipeDialogs)
#include "tst_recipedialogs.moc"
