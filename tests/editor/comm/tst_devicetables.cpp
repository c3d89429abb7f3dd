// The device catalogue (firm and model boxes in both interface languages)
// and the register tables handed out per device, checked row by row.
#include "CommData.h"
#include "EditorGlobals.h"
#include "MarkingTranslator.h"
#include "StcRegType.h"
#include "Utility.h"

#include <QComboBox>
#include <QtTest>

namespace {
// A table written as "name kind radix minimum maximum; ..." in row order.
QList<StcRegType> Table(const QString& text)
{
    // Empty text gives an empty list, which is how the rows for devices without a table are
    // expressed. SkipEmptyParts drops only parts of zero length: a text ending in "; " leaves a
    // part holding one blank, which fails the field count below, so tables must end without a
    // separator and be joined with exactly one "; ".
    QList<StcRegType> rows;
    for (const QString& part : text.split(';', Qt::SkipEmptyParts)) {
        // simplified() removes the blank that follows each semicolon and folds runs of spaces, so
        // the split yields exactly the five fields. A register name therefore can't contain a
        // space or a semicolon, while dots, dashes and leading digits are fine, as in "T.Current",
        // "MB-1" and "32CV".
        const QStringList f = part.simplified().split(' ');
        // A malformed row is a mistake in the test data, so the whole run aborts here instead of
        // comparing against a shortened table. Only the number of fields is checked: a field that
        // isn't a number passes and toUInt() turns it into 0.
        if (f.size() != 5)
            qFatal("bad expected row: %s", qPrintable(part));
        StcRegType row;
        row.name = f[0];
        row.kind = quint8(f[1].toUInt());
        row.radix = quint8(f[2].toUInt());
        // The limits are read as decimal whatever the radix field says. "X 0 8 0 255" gives radix
        // 8 and a maximum of decimal 255, and "IB 0 16 0 65535" gives radix 16 and a maximum of
        // decimal 65535.
        row.minimum = f[3].toUInt();
        row.maximum = f[4].toUInt();
        rows << row;
    }
    return rows;
}

// Turns a row into one string in the same field order that Table() reads, so a failing QCOMPARE
// prints both rows in readable form, for instance "CD 4 10 200 255". Only these five fields take
// part in a comparison made this way.
QString Describe(const StcRegType& r)
{
    return QString("%1 %2 %3 %4 %5").arg(r.name).arg(r.kind).arg(r.radix).arg(r.minimum).arg(r.maximum);
}

// Collects the entry texts in box order, so one QCOMPARE against a QStringList checks the number
// of entries, their texts and their order together.
QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// Starts from an empty list, so the result holds only what this one call put there. How a list
// that already has rows is treated is covered separately by regTable() and refillReplaces().
QList<StcRegType> RegTypes(const QString& firm, const QString& model)
{
    QList<StcRegType> list;
    CommData::GetRegTypeList(firm, model, list);
    return list;
}

// The order is part of the expectation, because the boxes are compared entry by entry. It must
// also match kEnglishFirms position by position: both lists have 26 entries, and a firm's Chinese
// text is its English name with a suffix in parentheses, or the same text, as for "ABB", "Vorlex"
// and "Modbus".
const QStringList kChineseFirms = {
    "ABB", "Delta Corporation(台达)", "Emerson(艾默生)", "FATEK(永宏)", "Haiwell(海为)", "HollySys(和利时)",
    "Vorlex", "Inovance(汇川)", "INVT(英威腾)", "MEGMEET(麦格米特)", "MIKOM(麦科)", "MITSUBISHI(三菱)", "Modbus",
    "OMRON(欧姆龙)", "Other Protocol(自定义)", "Panasonic(松下)", "SamKoon(显控)", "Schneider(施耐德)",
    "Siemens(西门子)", "Taian(台安)", "Trio(翠欧)", "WECON(维控)", "XINJE(信捷)", "YASKAWA(安川)",
    "Yokogawa(横河)", "ZHENGHANG(正航)",
};
// The same firms in the same order without the suffix. A firm added to one list has to be added at
// the same position in the other, since offeredDevicesHaveTables() pairs the two boxes by index.
const QStringList kEnglishFirms = {
    "ABB", "Delta Corporation", "Emerson", "FATEK", "Haiwell", "HollySys", "Vorlex", "Inovance", "INVT",
    "MEGMEET", "MIKOM", "MITSUBISHI", "Modbus", "OMRON", "Other Protocol", "Panasonic", "SamKoon", "Schneider",
    "Siemens", "Taian", "Trio", "WECON", "XINJE", "YASKAWA", "Yokogawa", "ZHENGHANG",
};

// Three rows, used alone and also as the first part of the combined Modbus tables, where the 13
// rows of kFx3u follow.
const char* const kModbus = "MB 0 10 0 65535; MW_Bit 5 10 0 65535; MW 2 10 0 65535";
// CW and CD divide the counter numbers of row C between them: 0 to 199 in CW and 200 to 255 in CD,
// with a different kind for each. SM and SD start at 8000, directly above the last D address,
// 7999.
const char* const kFx3u =
    "X 0 8 0 255; Y 0 8 0 255; M 0 10 0 7679; SM 0 10 8000 8511; S 0 10 0 4095; T 0 10 0 511; "
    "C 0 10 0 255; D_Bit 5 10 0 7999; D 2 10 0 7999; SD 2 10 8000 8511; TW 2 10 0 511; "
    "CW 2 10 0 199; CD 4 10 200 255";
// Close to kFx3u but not interchangeable with it: there is no D_Bit row, S comes before SM, and CD
// has kind 2 where kFx3u has 4. Row order and kind are both compared, so any of these differences
// would fail a test.
const char* const kWecon =
    "X 0 8 0 99999; Y 0 8 0 99999; M 0 10 0 99999; S 0 10 0 99999; SM 0 10 8000 9999; "
    "T 0 10 0 99999; C 0 10 0 99999; D 2 10 0 7999; SD 2 10 8000 9999; TW 2 10 0 99999; "
    "CW 2 10 0 199; CD 2 10 200 255";
} // namespace

// QtTest finds the tests through the private slots and pairs a slot with its data by name:
// firmList_data() fills the rows and firmList() runs once per row. Renaming one of such a pair
// without the other breaks the link.
class TestDeviceTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this before each test function and again before each data row. The language is
    // a global that firmList() and offeredDevicesHaveTables() change, so without this reset the
    // later tests would depend on the order in which they run.
    void init() { g_CurLang = "Chinese"; }

    // ---- catalogue ----

    void firmList_data()
    {
        // The column types must match the types named in the QFETCH lines, or the fetch fails at
        // run time. That is why the port is stored as an int and narrowed to quint8 only at the
        // call.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("port");
        QTest::addColumn<QStringList>("firms");
        QTest::newRow("COM1 Chinese") << "Chinese" << 1 << kChineseFirms;
        QTest::newRow("COM2 Chinese") << "Chinese" << 2 << kChineseFirms;
        QTest::newRow("COM1 English") << "English" << 1 << kEnglishFirms;
        QTest::newRow("COM2 English") << "English" << 2 << kEnglishFirms;
        QTest::newRow("Ethernet Chinese") << "Chinese" << 3 << QStringList{"Modbus TCP"};
        QTest::newRow("Ethernet English") << "English" << 3 << QStringList{"Modbus TCP"};
        // From here on the ports offer no firm, and the box must end up empty instead of keeping
        // its earlier entries. 255 is the largest value that survives the cast to quint8.
        QTest::newRow("panel memory") << "Chinese" << 0 << QStringList();
        QTest::newRow("CAN page") << "Chinese" << 4 << QStringList();
        QTest::newRow("port 5") << "English" << 5 << QStringList();
        QTest::newRow("port 255") << "Chinese" << 255 << QStringList();
    }
    void firmList()
    {
        QFETCH(QString, lang);
        QFETCH(int, port);
        QFETCH(QStringList, firms);
        g_CurLang = lang;
        QComboBox box;
        // Two entries that belong to no catalogue are put in first. They show that filling
        // replaces the old content, also for the ports that have nothing to offer.
        box.addItems({"stale 1", "stale 2"});
        Utility::InitFirmList(&box, quint8(port));
        QCOMPARE(Items(box), firms);
        // A filled box must have its first entry selected, and an empty box reports -1.
        QCOMPARE(box.currentIndex(), firms.isEmpty() ? -1 : 0);
    }

    // The Chinese interface asks the "Utility" catalogue for every firm but
    // the three that are never translated.
    void firmTranslationContext()
    {
        // While the marker is installed, a text looked up in the "Utility" context is expected
        // back with that context in front, so "ABB" appears as "Utility:ABB". The language isn't
        // set here; the test relies on init() having chosen Chinese.
        MarkingTranslator marker("Utility");
        QCoreApplication::installTranslator(&marker);
        QComboBox box;
        Utility::InitFirmList(&box, 1);
        // Removed before the first comparison, because a failing QCOMPARE leaves the function at
        // once and would skip any cleanup placed after it.
        QCoreApplication::removeTranslator(&marker);

        const QStringList items = Items(box);
        // The sizes are compared first so that the loop can't index past the end of kChineseFirms.
        QCOMPARE(items.size(), kChineseFirms.size());
        for (int i = 0; i < items.size(); ++i) {
            const QString& source = kChineseFirms[i];
            const bool fixed = source == "Vorlex" || source == "Modbus";
            QCOMPARE(items[i], fixed ? source : "Utility:" + source);
        }
        Utility::InitFirmList(&box, 3);
        QCOMPARE(Items(box), QStringList{"Modbus TCP"});
    }

    // The rows mix Chinese and English firm texts on purpose: for most makers a match on part of
    // the text is enough, so both "MITSUBISHI(三菱)" and "MITSUBISHI" give FX3U and FX2N. The rows
    // near the end pin down where this stops.
    void modelList_data()
    {
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QStringList>("models");
        const QStringList modbus = {"Modbus RTU Master", "Modbus RTU Slave", "RTU Master(MITSUBISHI_FX3U)",
                                    "RTU Master(Vorlex_KZ00)", "RTU Master(Vorlex_KZ10)"};
        QTest::newRow("Vorlex") << "Vorlex" << QStringList{"KZ00", "KZ10", "RD-MLK-A/N"};
        QTest::newRow("MITSUBISHI zh") << "MITSUBISHI(三菱)" << QStringList{"FX3U", "FX2N"};
        QTest::newRow("MITSUBISHI en") << "MITSUBISHI" << QStringList{"FX3U", "FX2N"};
        QTest::newRow("Modbus") << "Modbus" << modbus;
        QTest::newRow("Modbus TCP") << "Modbus TCP" << QStringList{"Modbus Master TCP/IP"};
        QTest::newRow("Other Protocol") << "Other Protocol(自定义)" << QStringList{"User-defined Protocol"};
        QTest::newRow("XINJE") << "XINJE(信捷)" << QStringList{"XC", "XD/XL"};
        QTest::newRow("Siemens") << "Siemens" << QStringList{"Simatic S7-200(PPI)"};
        QTest::newRow("Delta") << "Delta Corporation(台达)" << QStringList{"Delta DVP Series"};
        QTest::newRow("FATEK") << "FATEK" << QStringList{"FATEK ASCII"};
        QTest::newRow("Inovance") << "Inovance(汇川)" << QStringList{"H1u/H2u", "H3u"};
        QTest::newRow("WECON") << "WECON" << QStringList{"LX1S", "LX2N", "LX2V", "LX3V"};
        QTest::newRow("OMRON") << "OMRON(欧姆龙)" << QStringList{"SYSMAC CS/CJ Series"};
        QTest::newRow("MEGMEET") << "MEGMEET" << QStringList{"MC Series"};
        QTest::newRow("INVT") << "INVT(英威腾)" << QStringList{"IVC Series"};
        QTest::newRow("HollySys") << "HollySys" << QStringList{"LK Series"};
        QTest::newRow("MIKOM") << "MIKOM(麦科)" << QStringList{"MX Series"};
        QTest::newRow("Schneider") << "Schneider" << QStringList{"Electric Twido", "Modicon Modbus RTU"};
        QTest::newRow("YASKAWA") << "YASKAWA(安川)"
                                 << QStringList{"NS600 Modbus", "SERVOPACK SEGDM Modbus", "Memobus(MP Series)"};
        QTest::newRow("Emerson") << "Emerson" << QStringList{"EC Series(RTU)"};
        QTest::newRow("Haiwell") << "Haiwell(海为)" << QStringList{"E/S Series", "H Series"};
        QTest::newRow("Taian") << "Taian" << QStringList{"TP03 Series"};
        QTest::newRow("Yokogawa") << "Yokogawa(横河)" << QStringList{"FA-M3 Series Modbus"};
        QTest::newRow("ZHENGHANG") << "ZHENGHANG" << QStringList{"A5 Series"};
        QTest::newRow("Trio") << "Trio(翠欧)" << QStringList{"Trio Modbus RTU"};
        QTest::newRow("ABB") << "ABB" << QStringList{"ABB"};
        QTest::newRow("Panasonic") << "Panasonic(松下)" << QStringList{"FP Series"};
        QTest::newRow("SamKoon") << "SamKoon" << QStringList{"FGs Series"};
        // whole-text rules and case sensitivity
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("lower case") << "mitsubishi" << QStringList();
        // A suffix is enough to lose the match here, although "MITSUBISHI(三菱)" matches: Vorlex is
        // compared as a whole text. The same goes for Modbus in the next row, where one trailing
        // blank gives an empty box.
        QTest::newRow("Vorlex and more") << "Vorlex(自有)" << QStringList();
        QTest::newRow("Modbus padded") << "Modbus " << QStringList();
        QTest::newRow("Modbus TCP lower") << "Modbus tcp" << QStringList();
        // containment: the first holding rule wins
        QTest::newRow("contains two makers") << "WECON/ABB" << QStringList{"LX1S", "LX2N", "LX2V", "LX3V"};
    }
    void modelList()
    {
        QFETCH(QString, firm);
        QFETCH(QStringList, models);
        QComboBox box;
        box.addItems({"stale"});
        Utility::InitModelList(&box, firm);
        QCOMPARE(Items(box), models);
        QCOMPARE(box.currentIndex(), models.isEmpty() ? -1 : 0);
    }

    // Every device the catalogue offers, in either language, has a register
    // table, except the two whose protocol has no device registers; both
    // languages give the same table.
    void offeredDevicesHaveTables()
    {
        // Port 1 stands for both serial ports, since firmList() expects the same list for port 2.
        // Port 3 brings in the Modbus TCP device.
        for (quint8 port : {quint8(1), quint8(3)}) {
            QComboBox zhFirms, enFirms, models;
            g_CurLang = "Chinese";
            Utility::InitFirmList(&zhFirms, port);
            g_CurLang = "English";
            Utility::InitFirmList(&enFirms, port);
            // Both boxes are walked with one index below, so equal counts are needed before an
            // entry of one can be taken as the translation of the other.
            QCOMPARE(zhFirms.count(), enFirms.count());
            for (int i = 0; i < zhFirms.count(); ++i) {
                Utility::InitModelList(&models, zhFirms.itemText(i));
                const QStringList zhModels = Items(models);
                Utility::InitModelList(&models, enFirms.itemText(i));
                QCOMPARE(Items(models), zhModels);
                // Without this check a firm with no models would skip the inner loop and pass
                // without a single table having been looked at. The firm's text is the failure
                // message, since the loop index alone would say little.
                QVERIFY2(!zhModels.isEmpty(), qPrintable(zhFirms.itemText(i)));
                for (const QString& model : zhModels) {
                    const QString device = CommData::GetDeviceName(enFirms.itemText(i), model);
                    const QList<StcRegType> zhRows = RegTypes(zhFirms.itemText(i), model);
                    QCOMPARE(RegTypes(enFirms.itemText(i), model), zhRows);
                    // The check works in both directions: these two devices must have no rows and
                    // the others must have some. The device name comes from the English firm text,
                    // but the Chinese text gives the same name because the part from the
                    // parenthesis on is cut off.
                    const bool tableless = device == "Modbus_Modbus RTU Slave"
                                           || device == "Other Protocol_User-defined Protocol";
                    QVERIFY2(zhRows.isEmpty() == tableless, qPrintable(device));
                }
            }
        }
    }

    // ---- device names ----

    void deviceName_data()
    {
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("device");
        QTest::newRow("Chinese firm") << "MITSUBISHI(三菱)" << "FX3U" << "MITSUBISHI" << "MITSUBISHI_FX3U";
        QTest::newRow("English firm") << "MITSUBISHI" << "FX3U" << "MITSUBISHI" << "MITSUBISHI_FX3U";
        // A parenthesis in first position doesn't cut, since nothing would be left of the name.
        // Elsewhere the first one decides, so "A(b)(c)" becomes "A" in the next row.
        QTest::newRow("leading paren") << "(三菱)" << "FX3U" << "(三菱)" << "(三菱)_FX3U";
        QTest::newRow("first paren cuts") << "A(b)(c)" << "M" << "A" << "A_M";
        // Only the firm is shortened. The model goes into the device name unchanged, with its
        // parentheses, after a single underscore.
        QTest::newRow("model keeps parens") << "Siemens(西门子)" << "Simatic S7-200(PPI)" << "Siemens"
                                            << "Siemens_Simatic S7-200(PPI)";
        QTest::newRow("empty") << "" << "" << "" << "_";
    }
    void deviceName()
    {
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(QString, shortName);
        QFETCH(QString, device);
        QCOMPARE(CommData::GetFirmShortName(firm), shortName);
        QCOMPARE(CommData::GetDeviceName(firm, model), device);
    }

    // ---- register tables ----

    void regTable_data()
    {
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("rows");
        // Held as QString so that tables can be joined with +, which isn't possible for two plain
        // character pointers.
        const QString modbus = kModbus, fx3u = kFx3u, wecon = kWecon;
        // the maker's own devices and the FX family
        QTest::newRow("KZ00") << "Vorlex" << "KZ00" << fx3u;
        QTest::newRow("KZ10") << "Vorlex" << "KZ10" << fx3u;
        QTest::newRow("FX3U zh") << "MITSUBISHI(三菱)" << "FX3U" << fx3u;
        QTest::newRow("FX3U en") << "MITSUBISHI" << "FX3U" << fx3u;
        // One pattern for two devices: %1 is the last M address and %2, used twice, is the last SM
        // and SD address. With arg(1535).arg(8255) the first call fills %1 and the second fills
        // both %2 places, giving "M 0 10 0 1535", "SM 0 10 8000 8255" and "SD 2 10 8000 8255".
        const QString fx2n = "X 0 8 0 255; Y 0 8 0 255; M 0 10 0 %1; SM 0 10 8000 %2; S 0 10 0 999; T 0 10 0 255; "
                             "C 0 10 0 255; D_Bit 5 10 0 7999; D 2 10 0 7999; SD 2 10 8000 %2; TW 2 10 0 255; "
                             "CW 2 10 0 199; CD 4 10 200 255";
        QTest::newRow("RD-MLK-A/N") << "Vorlex" << "RD-MLK-A/N" << fx2n.arg(1535).arg(8255);
        QTest::newRow("FX2N") << "MITSUBISHI(三菱)" << "FX2N" << fx2n.arg(7999).arg(8999);
        // Ranges of different rows may overlap: D runs to 8511 while SD starts at 8000. The H3u
        // table below does the same with M and SM.
        QTest::newRow("Inovance H1u")
            << "Inovance(汇川)" << "H1u/H2u"
            << "X 0 8 0 255; Y 0 8 0 255; M 0 10 0 3583; S 0 10 0 999; SM 0 10 8000 8999; T 0 10 0 255; "
               "C 0 10 0 255; D 2 10 0 8511; SD 2 10 8000 8999; TW 2 10 0 255; CW 2 10 0 199; CD 2 10 200 255";
        QTest::newRow("Inovance H3u")
            << "Inovance" << "H3u"
            << "X 0 8 0 255; Y 0 8 0 255; M 0 10 0 8511; S 0 10 0 4095; SM 0 10 8000 9023; T 0 10 0 511; "
               "C 0 10 0 255; D 2 10 0 8511; SD 2 10 8000 9023; TW 2 10 0 511; CW 2 10 0 199; CD 2 10 200 255";
        QTest::newRow("WECON LX1S") << "WECON(维控)" << "LX1S" << wecon;
        QTest::newRow("WECON LX2N") << "WECON" << "LX2N" << wecon;
        QTest::newRow("WECON LX2V") << "WECON(维控)" << "LX2V" << wecon;
        QTest::newRow("WECON LX3V") << "WECON" << "LX3V" << wecon;
        QTest::newRow("Delta DVP")
            << "Delta Corporation(台达)" << "Delta DVP Series"
            << "X 0 8 0 255; Y 0 8 0 255; M 0 10 0 4095; S 0 10 0 1023; T 0 10 0 255; C 0 10 0 255; "
               "D 2 10 0 9999; TW 2 10 0 255; CW 2 10 0 199; CD 4 10 200 255";
        QTest::newRow("FATEK")
            << "FATEK(永宏)" << "FATEK ASCII"
            << "X 0 10 0 9999; Y 0 10 0 9999; M 0 10 0 9999; S 0 10 0 9999; T 0 10 0 9999; C 0 10 0 9999; "
               "D 2 10 0 9999; R 2 10 0 9999; TR 2 10 0 9999; CR 2 10 0 9999; F 2 10 0 9999; DRC 2 10 200 255";
        // Modbus and the devices that use its table
        QTest::newRow("Modbus RTU Master") << "Modbus" << "Modbus RTU Master" << modbus;
        QTest::newRow("Modbus TCP") << "Modbus TCP" << "Modbus Master TCP/IP" << modbus;
        QTest::newRow("Schneider Twido") << "Schneider(施耐德)" << "Electric Twido" << modbus;
        QTest::newRow("YASKAWA NS600") << "YASKAWA" << "NS600 Modbus" << modbus;
        QTest::newRow("YASKAWA SEGDM") << "YASKAWA(安川)" << "SERVOPACK SEGDM Modbus" << modbus;
        QTest::newRow("Yokogawa") << "Yokogawa(横河)" << "FA-M3 Series Modbus" << modbus;
        // For the firm Modbus, a model text that contains a known device name gets the Modbus rows
        // first and that device's rows after them, here 3 + 13 = 16.
        QTest::newRow("Modbus FX3U") << "Modbus" << "RTU Master(MITSUBISHI_FX3U)" << modbus + "; " + fx3u;
        QTest::newRow("Modbus KZ00") << "Modbus" << "RTU Master(Vorlex_KZ00)" << modbus + "; " + fx3u;
        QTest::newRow("Modbus KZ10") << "Modbus" << "RTU Master(Vorlex_KZ10)" << modbus + "; " + fx3u;
        // The firm is shortened before it is compared, so "Modbus(x)" counts as Modbus. The next
        // row shows that the device name may stand anywhere in the model text.
        QTest::newRow("Modbus firm with suffix") << "Modbus(x)" << "RTU Master(Vorlex_KZ10)" << modbus + "; " + fx3u;
        QTest::newRow("Modbus other text") << "Modbus" << "my Vorlex_KZ00 master" << modbus + "; " + fx3u;
        // Siemens, OMRON, Panasonic
        QTest::newRow("Siemens S7-200")
            << "Siemens(西门子)" << "Simatic S7-200(PPI)"
            << "I 3 10 0 4095; Q 3 10 0 4095; S 3 10 0 4095; M 3 10 0 4095; SM 3 10 0 4095; V 3 10 0 10239; "
               "T 0 10 0 255; C 0 10 0 255; IW 2 10 0 4094; ID 4 10 0 4092; QW 2 10 0 4094; QD 4 10 0 4092; "
               "MW 2 10 0 4094; MD 4 10 0 4092; VW 2 10 0 10238; VD 4 10 0 10236; TW 2 10 0 255; CW 2 10 0 255; "
               "SW 2 10 0 4094; SD 4 10 0 4092; SMW 2 10 0 4094; SMD 4 10 0 4092; AIW 2 10 0 62; AQW 2 10 0 62";
        // This model isn't among those modelList() expects in the OMRON box, so
        // offeredDevicesHaveTables() doesn't reach it and this row is what covers its table. The
        // same holds for the HollySys LM and LE rows further down.
        QTest::newRow("OMRON C/CPM")
            << "OMRON(欧姆龙)" << "SYSMAC C/CPM Series"
            << "IR 2 10 0 4095; HR 2 10 0 4095; LR 2 10 0 4095; AR 2 10 0 4095; TC 2 10 0 4095; DM 2 10 0 4095; "
               "IR_Bit 5 10 0 4095; HR_Bit 5 10 0 4095; LR_Bit 5 10 0 4095; AR_Bit 5 10 0 4095; T 0 10 0 4095; "
               "C 0 10 0 4095";
        QTest::newRow("OMRON CS/CJ")
            << "OMRON" << "SYSMAC CS/CJ Series"
            << "CIO 2 10 0 3189; W 2 10 0 6143; H 2 10 0 511; A 2 10 0 959; D 2 10 0 32767; TW 2 10 0 4095; "
               "CW 2 10 0 4095; CIO_Bit 5 10 0 3189; W_Bit 5 10 0 6143; H_Bit 5 10 0 511; A_Bit 5 10 0 959; "
               "D_Bit 5 10 0 32767; TW_Bit 5 10 0 4095; CW_Bit 5 10 0 4095";
        QTest::newRow("Panasonic FP")
            << "Panasonic(松下)" << "FP Series"
            << "X 5 10 0 9999; Y 5 10 0 9999; R 5 10 0 9999; L 5 10 0 9999; T 5 10 0 9999; C 5 10 0 9999; "
               "WX 2 10 0 9999; WY 2 10 0 9999; WR 2 10 0 9999; WL 2 10 0 9999; DT 2 10 0 99999; "
               "LD 2 10 0 8447; SV 2 10 0 9999; EV 2 10 0 65535";
        // further makers
        QTest::newRow("XINJE XC")
            << "XINJE" << "XC"
            << "X 0 8 0 543; Y 0 8 0 543; M 0 10 0 7999; SM 0 10 8000 8511; S 0 10 0 1023; T 0 10 0 618; "
               "C 0 10 0 634; D 2 10 0 7999; SD 2 10 8000 8511; TD 2 10 0 618; CD 2 10 0 634; FD 2 10 0 5000; "
               "SFD 2 10 8000 8511; ED 2 10 0 36863";
        // M stands before X and Y in this table, unlike in the XC table above. The order matters
        // because regTable() compares by position.
        QTest::newRow("XINJE XD/XL")
            << "XINJE(信捷)" << "XD/XL"
            << "M 0 10 0 20479; X 0 8 0 12351; Y 0 8 0 12351; SM 0 10 0 4095; S 0 10 0 7999; T 0 10 0 4095; "
               "C 0 10 0 4095; ET 0 10 0 39; SEM 0 10 0 127; HM 0 10 0 6143; HSC 0 10 0 39; HS 0 10 0 999; "
               "HT 0 10 0 1023; HC 0 10 0 1023; D 2 10 0 20479; ID 2 10 0 30099; QD 2 10 0 30099; "
               "SD 2 10 0 4095; TD 2 10 0 4095; CD 2 10 0 4095; ETD 2 10 0 39; HD 2 10 0 6143; HSD 2 10 0 1023; "
               "HTD 2 10 0 1023; HCD 2 10 0 1023; HSCD 2 10 0 39; FD 2 10 0 8191; SFD 2 10 0 4095; "
               "FS 2 10 0 47";
        QTest::newRow("MEGMEET MC")
            << "MEGMEET(麦格米特)" << "MC Series"
            << "X 0 8 0 255; Y 0 8 0 255; M 0 10 0 10239; SM 0 10 0 511; S 0 10 0 4095; T 0 10 0 511; "
               "C 0 10 0 306; D 2 10 0 7999; SD 2 10 0 511; Z 2 10 0 15; TW 2 10 0 511; CW 2 10 0 306; "
               "R 2 10 0 32767";
        QTest::newRow("INVT IVC")
            << "INVT(英威腾)" << "IVC Series"
            << "X 0 8 0 511; Y 0 8 0 511; M 0 10 0 10239; SM 0 10 0 1023; S 0 10 0 4095; T 0 10 0 511; "
               "C 0 10 0 511; D 2 10 0 7999; R 2 10 0 32767; SD 2 10 0 1023; Z 2 10 0 15; TW 2 10 0 511; "
               "CW 2 10 0 306";
        QTest::newRow("HollySys LM")
            << "HollySys" << "LM Series"
            << "IX 3 10 0 511; QX 3 10 0 511; MX 3 10 0 7816; IW 2 10 0 510; QW 2 10 0 510; MW 2 10 0 8190";
        QTest::newRow("HollySys LE")
            << "HollySys(和利时)" << "LE Series"
            << "IX 3 10 0 1023; QX 3 10 0 1023; MX 3 10 0 16383; IW 2 10 0 1022; QW 2 10 0 1022; "
               "MW 2 10 0 16382; MD 2 10 0 16380";
        QTest::newRow("HollySys LK")
            << "HollySys(和利时)" << "LK Series"
            << "IX 5 10 0 4095; QX 5 10 0 4095; MX 5 10 0 60535; IW 2 10 0 4095; QW 2 10 0 4095; "
               "MW 2 10 0 60535";
        QTest::newRow("MIKOM MX")
            << "MIKOM(麦科)" << "MX Series"
            << "X 0 8 0 511; Y 0 8 0 511; M 0 10 0 4095; S 0 10 0 1535; SM 0 10 0 511; T 0 10 0 511; "
               "C 0 10 0 511; D 2 10 0 32767; SD 2 10 0 511; Z 2 10 0 255; TW 2 10 0 511; CW 2 10 0 511; "
               "U0 2 10 0 199; U1 2 10 0 199; U2 2 10 0 199; U3 2 10 0 199; U4 2 10 0 199; U5 2 10 0 199; "
               "U6 2 10 0 199; U7 2 10 0 199";
        QTest::newRow("Schneider Modicon")
            << "Schneider" << "Modicon Modbus RTU"
            << "IX 3 10 0 8191; QX 3 10 0 8191; MX 3 10 0 65535; MW 2 10 0 65535; MD 2 10 0 32767";
        // The MB range is split into two adjoining rows, 0 to 9999 and 10000 to 65534, so the
        // second one has a minimum other than 0.
        QTest::newRow("YASKAWA Memobus")
            << "YASKAWA(安川)" << "Memobus(MP Series)"
            << "IB 0 16 0 65535; IW_Bit 5 10 0 43007; MB-1 5 10 0 9999; MB-2 5 10 10000 65534; "
               "MF 2 10 0 65533; ML 2 10 0 65533; MW 2 10 0 65534; IF 2 10 0 43007; IL 2 10 0 43007; "
               "IW 2 10 0 43007";
        QTest::newRow("Emerson EC")
            << "Emerson(艾默生)" << "EC Series(RTU)"
            << "X 0 8 0 255; Y 0 8 0 255; M 0 10 0 7999; SM 0 10 0 255; S 0 10 0 999; T 0 10 0 255; "
               "C 0 10 0 255; D 2 10 0 7999; SD 2 10 0 255; TW 2 10 0 255; CW 2 10 0 255; Z 2 10 0 15";
        QTest::newRow("Haiwell E/S")
            << "Haiwell" << "E/S Series"
            << "X 0 10 0 255; Y 0 10 0 255; M 0 10 0 2047; SM 0 10 0 215; S 0 10 0 255; T 0 10 0 127; "
               "C 0 10 0 127; AI 2 10 0 63; AQ 2 10 0 63; V 2 10 0 2047; TCV 2 10 0 127; CCV 2 10 0 127; "
               "SV 2 10 0 154";
        QTest::newRow("Haiwell H")
            << "Haiwell(海为)" << "H Series"
            << "X 0 10 0 1023; Y 0 10 0 1023; M 0 10 0 12287; SM 0 10 0 215; S 0 10 0 2047; T 0 10 0 1023; "
               "C 0 10 0 255; AI 2 10 0 255; AQ 2 10 0 255; V 2 10 0 14847; TCV 2 10 0 1023; CCV 2 10 0 255; "
               "SV 2 10 0 154";
        QTest::newRow("Taian TP03")
            << "Taian(台安)" << "TP03 Series"
            << "X 0 8 0 255; Y 0 8 0 255; M 0 10 0 7999; SM 0 10 8000 8511; S 0 10 0 4095; T 0 10 0 511; "
               "C 0 10 0 255; D 2 10 0 7999; SD 2 10 8000 8511; V 2 10 0 15; Z 2 10 0 15; "
               "T.Current 2 10 0 511; C.Current 2 10 0 255; T.Present 2 10 0 511; C.Present 2 10 0 255";
        QTest::newRow("ZHENGHANG A5")
            << "ZHENGHANG" << "A5 Series"
            << "I 3 10 0 15; Q 3 10 0 15; M 3 10 0 15; VW 2 10 0 1998; AI 2 10 0 14; AQ 2 10 0 2";
        QTest::newRow("Trio") << "Trio(翠欧)" << "Trio Modbus RTU"
                              << "VR_Bit 5 10 0 4096; Table_Bit 5 10 0 31999; VR 2 10 0 4096; Table 2 10 0 31999";
        QTest::newRow("ABB") << "ABB" << "ABB" << "MX 3 10 0 8191; MW0 2 10 0 32767; MW1 2 10 0 32767";
        QTest::newRow("SamKoon FGs")
            << "SamKoon(显控)" << "FGs Series"
            << "X 0 8 0 1535; Y 0 8 0 1535; M 0 10 0 8191; T 0 10 0 255; C 0 10 0 255; S 0 10 0 999; "
               "D 2 10 0 8191; TV 2 10 0 255; CV 2 10 0 199; AI 2 10 0 179; AO 2 10 0 179; 32CV 4 10 200 255";
        // devices without a table; the stale rows must go as well
        QTest::newRow("Modbus slave") << "Modbus" << "Modbus RTU Slave" << QString();
        QTest::newRow("user protocol") << "Other Protocol(自定义)" << "User-defined Protocol" << QString();
        QTest::newRow("Modbus unrelated model") << "Modbus" << "RTU Master(Delta)" << QString();
        // The search for a device name inside the model text applies to the firm Modbus only; with
        // Modbus TCP the same model gives no table.
        QTest::newRow("Modbus TCP with FX model") << "Modbus TCP" << "RTU Master(Vorlex_KZ00)" << QString();
        QTest::newRow("Modbus model lower case") << "Modbus" << "RTU Master(vorlex_kz00)" << QString();
        QTest::newRow("firm case") << "mitsubishi" << "FX3U" << QString();
        QTest::newRow("model case") << "MITSUBISHI" << "fx3u" << QString();
        // The blank stays in the device name, giving "MITSUBISHI _FX3U", which matches no table.
        // In the next row the leading parenthesis isn't cut, so the name becomes
        // "(MITSUBISHI)_FX3U" and fails in the same way.
        QTest::newRow("extra space") << "MITSUBISHI " << "FX3U" << QString();
        QTest::newRow("leading paren not cut") << "(MITSUBISHI)" << "FX3U" << QString();
        QTest::newRow("empty firm") << "" << "" << QString();
        QTest::newRow("panel memory") << "Vorlex" << "QNS1" << QString();
    }
    void regTable()
    {
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(QString, rows);
        const QList<StcRegType> expected = Table(rows);
        // The list starts with two rows that belong to no device. They must be gone afterwards
        // even when the device has no table, so an unknown device clears the list instead of
        // leaving it alone.
        QList<StcRegType> list = Table("stale 0 10 0 1; other 2 10 0 9");
        // The copy keeps its own value if the call changes the original, so the comparison below
        // shows that the firm text isn't shortened in place when the device name is built.
        const QString firmBefore = firm;
        CommData::GetRegTypeList(firm, model, list);
        QCOMPARE(firm, firmBefore);
        // Checked before the loop, which uses one index for both lists and would otherwise run
        // past the end of a shorter expected table.
        QCOMPARE(list.size(), expected.size());
        for (int i = 0; i < list.size(); ++i)
            QCOMPARE(Describe(list[i]), Describe(expected[i]));
    }

    // Filling the same list twice gives the table once, not twice.
    void refillReplaces()
    {
        QList<StcRegType> list;
        CommData::GetRegTypeList("Modbus", "RTU Master(Vorlex_KZ00)", list);
        CommData::GetRegTypeList("Modbus", "RTU Master(Vorlex_KZ00)", list);
        // 3 Modbus rows plus 13 FX3U rows; a second fill that appended would give 32. The call for
        // ABB then shows that a shorter table also replaces a longer one completely.
        QCOMPARE(list.size(), 16);
        CommData::GetRegTypeList("ABB", "ABB", list);
        QCOMPARE(list, Table("MX 3 10 0 8191; MW0 2 10 0 32767; MW1 2 10 0 32767"));
    }
};

// With Qt Widgets linked, this macro creates a QApplication, which must exist before the tests can
// build a combo box. The include after it brings in the generated meta-object code that a Q_OBJECT
// class defined in a .cpp file needs.
QTEST_MAIN(TestDeviceTables)
#include "tst_devicetables.moc"
