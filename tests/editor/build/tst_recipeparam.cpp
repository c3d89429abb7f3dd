// The panel's RecipeParam file: golden bytes from the file's tables for
// panel versions 102, 105, 107 and 109 (the data ratio after ratio, each
// component at its word offset in the ratio), component addresses in the
// panel's memory and on Modbus devices, a value that does not convert, and
// the V108 character and V107 mapping checks.
#include "CommConnect.h"
#include "DataTypes.h"
#include "EditorGlobals.h"
#include "ExtendCommParam.h"
#include "FakeUiService.h"
#include "FolderFiles.h"
#include "HConnect.h"
#include "HMI.h"
#include "HMIStatus.h"
#include "MultiLang.h"
#include "OutputRows.h"
#include "PLCControl.h"
#include "PlcAddr.h"
#include "RecipeDataSet.h"
#include "RecipeParamFile.h"
#include "RecordContext.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "TestDefinitions.h"
#include "TestRoot.h"
#include "Utility.h"

#include <QDir>
#include <QtTest>

namespace {

StcRecipePart Part(const QString& name, quint8 type, const StcAddr& addr, const QStringList& values,
                   qint16 totalDigits = 5, qint16 fracDigits = 0)
{
    StcRecipePart p;
    for (int lang = 0; lang < 6; ++lang)
        p.names[lang] = lang == 0 ? name : QString("%1-%2").arg(name).arg(lang);
    p.dataType = type;
    p.dataAddr = addr;
    p.values = values;
    p.totalDigits = totalDigits;
    p.fracDigits = fracDigits;
    return p;
}

// One 11-byte component address record, in stream order.
struct AddrRecord
{
    qint8 indirect, connection;
    qint16 station;
    qint8 read, write, words;
    qint16 offset, address;
};

void WriteRecords(QDataStream& s, const QList<AddrRecord>& records, int version)
{
    s << qint32(records.size());
    for (const AddrRecord& r : records) {
        if (version == 102)
            s << r.connection << qint8(r.station) << r.read << r.write << r.words << r.offset << r.address;
        else
            s << r.indirect << r.connection << r.station << r.read << r.write << r.words << r.offset << r.address;
    }
}

void WriteWords(QDataStream& s, const QList<quint16>& words)
{
    s << qint32(words.size());
    for (quint16 w : words)
        s << w;
}

} // namespace

class TestRecipeParam : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    HMI* m_Root = nullptr;

    bool Write(int version) { return RecipeParamFile::Write(*m_Root, RecordContext::ForPanel(version)); }
    QByteArray Written(int version) const { return FileBytesOrMissing(m_Root->GetParamDir(version) + "/RecipeParam"); }

    // COM1 talks to a Modbus master's device at station 4.
    void UseModbusOnCom1(bool multiStation = false)
    {
        HConnect& com1 = *m_Root->commConnect->connects[1];
        com1.firm = "Modbus";
        com1.model = "Modbus RTU Master";
        com1.extendParam->deviceStation = 4;
        com1.extendParam->multiStation = multiStation;
    }

    // Two groups: four components of different sizes over two ratios, and
    // one 32-bit component of one ratio; the current ratio is reported in
    // HW500 and a PLC word HW501 starts recipe writes.
    void SetUpRecipes()
    {
        UseModbusOnCom1();
        StcRecipe mix;
        mix.name = "mix";
        mix.ratioCount = 2;
        mix.editableInHmi = false;
        mix.showRatioNumber = true;
        mix.appendRatio = false;
        mix.exchangeTable = true;
        mix.useMappingAddr = true;
        mix.mappingAddr = 40000;
        for (int lang = 0; lang < 6; ++lang)
            mix.ratioNames[lang] = QStringList {QString("r1-%1").arg(lang), QString("r2-%1").arg(lang)};
        mix.parts = {Part("count", DataType_UInt32, PlcAddr(true, "HW", "10", 0), {"65537", "7"}),
                     Part("code", DataType_Bcd16, PlcAddr(true, "MW", "300", 1), {"2750", "1"}),
                     Part("flow", DataType_Float, PlcAddr(true, "HW", "20", 0), {"3.14159", "-1"}, 8, 2),
                     Part("tag", DataType_String, PlcAddr(true, "HW", "30", 0), {"AB", "xyz"}, 5)};
        StcRecipe one;
        one.name = "one";
        for (QStringList& names : one.ratioNames)
            names = QStringList {"only"};
        one.parts = {Part("wide", DataType_Int32, PlcAddr(true, "MW", "40", 1), {"-2"})};
        m_Root->recipeDataSet->recipes = {mix, one};
        m_Root->hmiStatus->enCurRecipeID = true;
        m_Root->hmiStatus->addrCurRecipeID = PlcAddr(true, "HW", "500", 0);
        m_Root->plcControl->ctrlWriteRecipe = true;
        m_Root->plcControl->addrWriteRecipe = PlcAddr(true, "HW", "501", 0);
    }

    static void WriteNames(QDataStream& s, const StcRecipe& recipe)
    {
        for (const QStringList& names : recipe.ratioNames)
            s << names;
        for (int lang = 0; lang < 6; ++lang) {
            QStringList names;
            for (const StcRecipePart& part : recipe.parts)
                names << part.names[lang];
            s << names;
        }
    }

    QByteArray ExpectedFile(int version) const
    {
        const QList<StcRecipe>& recipes = m_Root->recipeDataSet->recipes;
        return StreamBytes([&](QDataStream& s) {
            s << true << qint16(2);
            // group "mix"
            s << false;
            if (version >= 106)
                s << true << false;
            if (version >= 107)
                s << true << true << qint16(-25536);
            s << qint16(4) << qint16(2);
            if (version >= 105) {
                WriteNames(s, recipes.at(0));
                s << qint8(1) << qint8(4) << qint8(6) << qint8(8);
            }
            // words per component 2, 1, 2, 3: offsets 0, 2, 3, 5
            WriteRecords(s,
                         {{0, 0, 0, 0, 0, 2, 0, 10},
                          {0, 1, 4, 3, 6, 1, 2, 300},
                          {0, 0, 0, 0, 0, 2, 3, 20},
                          {0, 0, 0, 0, 0, 3, 5, 30}},
                         version);
            // ratio 1: 65537, BCD 2750, 3.14 (cut to two decimals), "AB" in
            // three words; ratio 2: 7, BCD 1, -1.0, "xyz"
            WriteWords(s, {0x0001, 0x0001, 0x2750, 0xF5C3, 0x4048, 0x4241, 0x0000, 0x0000,
                           0x0007, 0x0000, 0x0001, 0x0000, 0xBF80, 0x7978, 0x007A, 0x0000});
            if (version >= 107) {
                WriteWords(s, {5, 5, 8, 5});
                WriteWords(s, {0, 0, 2, 0});
            }
            // group "one": a 32-bit word pair written with function 16
            s << true;
            if (version >= 106)
                s << false << false;
            if (version >= 107)
                s << false << false << qint16(0);
            s << qint16(1) << qint16(1);
            if (version >= 105) {
                WriteNames(s, recipes.at(1));
                s << qint8(3);
            }
            WriteRecords(s, {{0, 1, 4, 3, 16, 2, 0, 40}}, version);
            WriteWords(s, {0xFFFE, 0xFFFF});
            if (version >= 107) {
                WriteWords(s, {5});
                WriteWords(s, {0});
            }
            // current ratio word and the recipe-write word; no change word
            s << qint8(5) << qint16(0x0800) << qint16(500) << qint16(0) << qint16(0x0800) << qint16(501) << qint16(0);
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
    }

    void init()
    {
        m_Ui.reset(new FakeUiService);
        g_ShowMessageOn = true;
        Utility::ClearMessages();
        g_BuildWarningCount = 0;
        m_Root = OpenSettledRoot();
        QDir(g_MakeDir).removeRecursively();
        for (int v = 102; v <= 109; ++v)
            QDir().mkpath(m_Root->GetParamDir(v));
    }

    void cleanup()
    {
        CloseTestRoot(m_Root);
        m_Ui.reset();
    }

    void recipeFile_data()
    {
        AddVersionRows({102, 103, 105, 106, 107, 109});
    }
    void recipeFile()
    {
        QFETCH(int, version);
        SetUpRecipes();
        QVERIFY(Write(version));
        QCOMPARE(Written(version), ExpectedFile(version));
        QVERIFY(OutputTexts().isEmpty());
    }

    void withoutRecipes()
    {
        m_Root->plcControl->ctrlChangeRecipe = true;
        m_Root->plcControl->addrChangeRecipe = PlcAddr(true, "HW", "7", 0);
        QVERIFY(Write(109));
        QCOMPARE(Written(109), StreamBytes([](QDataStream& s) {
                     s << false << qint16(0) << qint8(2) << qint16(0x0800) << qint16(7) << qint16(0);
                 }));
    }

    // In multi-station mode the address names its station, or the local
    // word that holds it.
    void modbusStationFromTheAddress()
    {
        UseModbusOnCom1(true);
        StcAddr indirect = PlcAddr(true, "MW", "9", 1);
        indirect.hwFlag = 1;
        indirect.station = 33;
        StcRecipe r;
        r.parts = {Part("p", DataType_UInt16, indirect, {"1"})};
        m_Root->recipeDataSet->recipes = {r};
        QVERIFY(Write(109));
        const QByteArray bytes = Written(109);
        const QByteArray record = StreamBytes([](QDataStream& s) {
            s << qint32(1) << qint8(1) << qint8(1) << qint16(33) << qint8(3) << qint8(6) << qint8(1) << qint16(0)
              << qint16(9);
        });
        QVERIFY2(bytes.contains(record), bytes.toHex().constData());
    }

    // A value that is not a number of its component's type would give the
    // panel data of the wrong length, which it refuses: the file fails and
    // says which recipe, component and ratio.
    void valueThatDoesNotConvert_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("value");
        QTest::newRow("above 16 bits") << int(DataType_UInt16) << "70000";
        QTest::newRow("not a number") << int(DataType_Int32) << "12a";
        QTest::newRow("float text") << int(DataType_Float) << "fast";
        // BCD holds four digits in a word and eight in two
        QTest::newRow("16-bit BCD of five digits") << int(DataType_Bcd16) << "10000";
        QTest::newRow("32-bit BCD of nine digits") << int(DataType_Bcd32) << "100000000";
        QTest::newRow("a ratio without its value") << int(DataType_UInt16) << QString();
    }
    void valueThatDoesNotConvert()
    {
        QFETCH(int, type);
        QFETCH(QString, value);
        StcRecipe r;
        r.name = "batch";
        r.ratioCount = 2;
        QStringList values {"1"};
        if (!value.isNull())
            values << value;
        r.parts = {Part("good", DataType_UInt16, PlcAddr(true, "HW", "1", 0), {"1", "2"}),
                   Part("bad", quint8(type), PlcAddr(true, "HW", "2", 0), values)};
        m_Root->recipeDataSet->recipes = {r};
        QVERIFY(!Write(109));
        QVERIFY(!QFile::exists(m_Root->GetParamDir(109) + "/RecipeParam"));
        const QList<OutputRow> rows = OutputRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().text, QString("配方 batch: 成分 bad, 配比 2: 数据 \"%1\" 不是有效的%2")
                                        .arg(value, Utility::GetDataTypeName(quint8(type))));
        QCOMPARE(rows.first().icon, LevelIcon(2));
    }

    // Elements on the panel's memory and on a device of each port: the
    // records in both forms from their field tables; the V109 file is the
    // fixture the panel's recipe reader reads (tests/panel/core/
    // tst_paramfixtures, QN_WRITE_FIXTURES=1 writes it anew).
    void deviceElementsAreThePanelFixture()
    {
        HConnect& com1 = *m_Root->commConnect->connects[1];
        com1.firm = "Delta Corporation";
        com1.model = "Delta DVP Series";
        com1.extendParam->deviceStation = 4;
        HConnect& com2 = *m_Root->commConnect->connects[2];
        com2.firm = "Siemens";
        com2.model = "Simatic S7-200(PPI)";
        com2.extendParam->deviceStation = 3;
        m_Root->commConnect->connects[3]->extendParam->multiStation = true;
        StcAddr ethernet = PlcAddr(true, "MW", "7", 3);
        ethernet.hwFlag = 1;
        ethernet.station = 12;
        StcRecipe r;
        r.name = "devices";
        r.parts = {Part("local", DataType_UInt16, PlcAddr(true, "HW", "10", 0), {"1"}),
                   Part("delta", DataType_UInt32, PlcAddr(true, "D", "4096", 1), {"70000"}),
                   Part("s7", DataType_Int16, PlcAddr(true, "VW", "200", 2), {"-3"}),
                   Part("tcp", DataType_UInt16, ethernet, {"9"})};
        m_Root->recipeDataSet->recipes = {r};
        // Delta's D4096 is area 12 at 0x9000, the S7 word area 0x84 (V)
        const QList<AddrRecord> records = {{0, 0, 0, 0, 0, 1, 0, 10},
                                           {0, 1, 4, 12, 12, 2, 1, qint16(0x9000)},
                                           {0, 2, 3, qint8(0x84), qint8(0x84), 1, 3, 200},
                                           {1, 3, 12, 3, 6, 1, 4, 7}};
        for (int version : {102, 109}) {
            QVERIFY(Write(version));
            const QByteArray expected = StreamBytes([&](QDataStream& s) { WriteRecords(s, records, version); });
            QVERIFY2(Written(version).contains(expected), Written(version).toHex().constData());
        }
        const QString fixture = QStringLiteral(QN_TEST_SOURCE_DIR) + "/fixtures/panel/params/RecipeParam_devices";
        if (qEnvironmentVariableIntValue("QN_WRITE_FIXTURES") == 1) {
            QFile::remove(fixture);
            QVERIFY(QFile::copy(m_Root->GetParamDir(109) + "/RecipeParam", fixture));
        }
        QCOMPARE(Written(109), FileBytesOrMissing(fixture));
    }

    // One group with an element of every type, each value at the edge of
    // its range in one ratio, written for the panel: the fixture the
    // panel's recipe memory shows cell by cell (tests/panel/core/
    // tst_paramfixtures, QN_WRITE_FIXTURES=1 writes it anew).
    void everyTypeIsThePanelValuesFixture()
    {
        StcRecipe r;
        r.name = "values";
        r.ratioCount = 2;
        for (QStringList& names : r.ratioNames)
            names = QStringList {"low", "high"};
        r.parts = {Part("u16", DataType_UInt16, PlcAddr(true, "HW", "1", 0), {"0", "65535"}),
                   Part("u32", DataType_UInt32, PlcAddr(true, "HW", "2", 0), {"65537", "4294967295"}),
                   Part("s16", DataType_Int16, PlcAddr(true, "HW", "4", 0), {"-32768", "123"}),
                   Part("s32", DataType_Int32, PlcAddr(true, "HW", "5", 0), {"-2", "2147483647"}),
                   Part("bcd16", DataType_Bcd16, PlcAddr(true, "HW", "7", 0), {"2750", "9999"}),
                   Part("bcd32", DataType_Bcd32, PlcAddr(true, "HW", "8", 0), {"12345678", "99999999"}),
                   Part("float", DataType_Float, PlcAddr(true, "HW", "10", 0), {"3.14159", "-0.5"}, 8, 2),
                   Part("text", DataType_String, PlcAddr(true, "HW", "12", 0), {"ABCDE", "中文"}, 5)};
        m_Root->recipeDataSet->recipes = {r};
        QVERIFY(Write(109));
        const QString fixture = QStringLiteral(QN_TEST_SOURCE_DIR) + "/fixtures/panel/params/RecipeParam_values";
        if (qEnvironmentVariableIntValue("QN_WRITE_FIXTURES") == 1) {
            QFile::remove(fixture);
            QVERIFY(QFile::copy(m_Root->GetParamDir(109) + "/RecipeParam", fixture));
        }
        QCOMPARE(Written(109), FileBytesOrMissing(fixture));
    }

    void addressTheDeviceDoesNotTake_data()
    {
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("reg");
        QTest::newRow("a Modbus coil") << "Modbus" << "MB";
        QTest::newRow("a bit register of an FX controller") << "Vorlex" << "M";
    }
    void addressTheDeviceDoesNotTake()
    {
        QFETCH(QString, firm);
        QFETCH(QString, reg);
        UseModbusOnCom1();
        if (firm != "Modbus") {
            m_Root->commConnect->connects[1]->firm = firm;
            m_Root->commConnect->connects[1]->model = "KZ00";
        }
        StcRecipe r;
        r.name = "R";
        r.parts = {Part("p", DataType_UInt16, PlcAddr(true, reg, "5", 1), {"1"})};
        m_Root->recipeDataSet->recipes = {r};
        QVERIFY(!Write(109));
        QCOMPARE(OutputTexts(), QStringList {"配方 R: 成分 p 的地址不能用于它的设备"});
        // the probe's file only sizes the database: it keeps the place
        QByteArray probe;
        QVERIFY(RecipeParamFile::WriteProbe(*m_Root, m_Root->recipeDataSet->recipes, 109, probe));
    }

    // Characters a V108 panel cannot show: one warning per text, in the
    // order the texts are written; the file is written all the same.
    void charactersOfV108_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("warnings");
        QTest::newRow("V108") << 108 << 3;
        QTest::newRow("V107") << 107 << 0;
        QTest::newRow("V109") << 109 << 0;
    }
    void charactersOfV108()
    {
        QFETCH(int, version);
        QFETCH(int, warnings);
        m_Root->multiLang->entries[0].name = "中文";
        m_Root->multiLang->entries[1].name = "English";
        StcRecipe r;
        r.name = "G";
        r.ratioCount = 2;
        r.ratioNames[0] = QStringList {"配比一。", "ü"};  // the umlaut is not shown
        r.ratioNames[1] = QStringList {"a", "b"};
        StcRecipePart fine = Part("温度（℃）", DataType_String, PlcAddr(true, "HW", "1", 0), {"ok", "€"}, 4);
        fine.names[1] = "temp…";  // an ellipsis is shown
        for (int lang = 2; lang < 6; ++lang)
            fine.names[lang] = "t";
        r.parts = {fine};
        m_Root->recipeDataSet->recipes = {r};
        QVERIFY(Write(version));
        QVERIFY(QFile::exists(m_Root->GetParamDir(version) + "/RecipeParam"));
        const QStringList expected = {
            "G: 中文: 配比名称包含非中、英文字符: ü",
            "G: 中文: 成分名称包含非中、英文字符: 温度（℃）",
            "G: 成分数据包含非中、英文字符: €",
        };
        QCOMPARE(OutputTexts(), expected.mid(0, warnings));
        QCOMPARE(int(g_BuildWarningCount), warnings);
    }

    // Two groups mirrored into local words overlap when their words share
    // one; only the V107 file is checked.
    void mappingOverlaps_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<quint16>("second");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("adjacent") << 107 << quint16(110) << QStringList();
        QTest::newRow("one shared word") << 107 << quint16(109) << QStringList {"配方A和配方B的映射地址存在重叠！"};
        QTest::newRow("the same, not V107") << 109 << quint16(109) << QStringList();
    }
    void mappingOverlaps()
    {
        QFETCH(int, version);
        QFETCH(quint16, second);
        QFETCH(QStringList, texts);
        StcRecipe a;
        a.name = "A";
        a.useMappingAddr = true;
        a.mappingAddr = 100;
        // ten words a ratio
        a.parts = {Part("s", DataType_String, PlcAddr(true, "HW", "1", 0), {"x"}, 20)};
        StcRecipe unmapped = a;
        unmapped.name = "U";
        unmapped.useMappingAddr = false;
        StcRecipe b = a;
        b.name = "B";
        b.mappingAddr = second;
        m_Root->recipeDataSet->recipes = {a, unmapped, b};
        QVERIFY(Write(version));
        QCOMPARE(OutputTexts(), texts);
    }
};

QTEST_MAIN(TestRecipeParam)
#include "tst_recipeparam.moc"
