// The panel configuration record: its defaults, its stream form with the
// version gates of older projects, the readers' conversions, damaged streams
// and the default user password setting.
#include "EditorGlobals.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "StreamBytes.h"
#include "TestAppDir.h"

#include <QtTest>

namespace {
// One user's slice of field 30. The defaults are what a new record holds when the default password
// setting gives 6041; newUsersTakeTheEditorsDefaultPassword covers the other sources of that
// password.
struct UserFields
{
    bool enabled = false;
    QString name = "user";
    QString password = "6041";
    bool grades[8] = {false, false, false, false, false, false, false, false};
};

// The configuration record as its field table lists it, in stream order,
// with the stream types.
struct ConfigFields
{
    // The trailing numbers are positions in the field table, and a version beside one marks a
    // field that older projects lack. Declaration order mirrors the stream, but ConfigBytes spells
    // the order out by hand, so a new field has to be added in both places.
    qint8 startFrame = 0;                 // 1
    bool touchSound = true;
    qint8 flashPeriod = 1;
    bool screenSaver = false;
    qint8 screenSaverFrame = 0;
    qint8 screenSaverTime = 3;
    bool externalPictures = false;        // 7, V107
    // Left null rather than empty. QDataStream writes a null QString as the length marker
    // 0xFFFFFFFF and an empty one as length 0, so the byte comparisons also tell the two apart.
    QString stage1Path;                   // V107
    QString stage1Copy;                   // V107
    bool stage1On = false;                // 10, V108
    bool stage2On = false;
    QString stage2Path;
    QString stage2Copy;
    bool fitScreen = true;                // 14, V108
    qint8 defaultLanguage = 0;            // 15
    bool pressEffect = true;
    // A valid black, not a default constructed QColor: an invalid colour streams with a different
    // spec byte and would break the byte comparison with the saved defaults.
    QColor pressEffectColor = QColor(0, 0, 0);
    bool systemMenu = true;               // 18, V104
    qint8 systemMenuPressTime = 5;        // 19, V104
    bool alarmSound = false;              // 20
    bool flashOnAlarm = false;
    QColor alarmBgColor = QColor(255, 0, 0);
    bool systemAlarmBar = false;
    QColor barBgColor = QColor(255, 255, 255);
    QColor barTextColor = QColor(0, 0, 0);
    QFont barFont;
    qint8 barFontSize = 10;
    bool barPeriodic = false;
    bool barAtBottom = false;             // 29
    // Counts as one entry of the table although it holds eight whole users, which is why the next
    // field is number 31.
    UserFields users[8];                  // 30
    qint8 defaultUser = 0;                // 31
    bool masterPswOn = false;
    bool masterMayUpload = false;
    bool masterOperatesLevels = false;
    QString masterPassword;
    bool uploadAllowed = false;
    bool uploadNeedsPsw = false;
    QString uploadPassword;
    bool usbUpdateNeedsPsw = false;
    QString usbUpdatePassword;            // 40
    bool timedLogout = false;             // 41, V107
    qint16 logoutTime = 60;               // 42, V107
    qint8 dnldMode = 0;                   // 43
    QString ip = "192.168.1.1";
    qint16 port = 1028;
    bool clearHistoryData = true;
    bool clearHistoryAlarms = true;
    bool clearRetained = true;
    bool downloadRecipes = true;
    bool picturesToJpg = false;           // 50
    bool printing = false;
    QString printerModel = "BRIGHTEK-WH-AA";
    bool printHistoryData = false;
    bool dataWithDate = false;
    bool dataWithTime = false;
    bool dataFilter = false;
    // Signed 16 bits in the stream, while the record holds a wider value. Populated stores 40000
    // here to exercise that widening.
    qint16 filterCount = 0;               // 57
    bool printHistoryAlarms = false;
    bool alarmWithDate = false;
    bool alarmWithTime = false;
    QString printPort = "COM1";
    qint32 printBaud = 9600;
    qint8 printDataBits = 8;
    QString printParity = "None";         // 64
    qint8 printStopBits = 1;
    QString dataPlace = QString::fromUtf8("本地FLASH");
    QString dataFileName = "HsData";
    QString alarmPlace = QString::fromUtf8("本地FLASH");
    QString alarmFileName = "HsAlarm";
    qint16 reserved[3] = {0, 0, 0};       // 70..72

    ConfigFields()
    {
        // Only the family is fixed. Size, weight and the rest come from the application's default
        // font, so these bytes are comparable only with a record built in the same running
        // application.
        barFont.setFamily(QString::fromUtf8("宋体"));
    }
};

// Which gated groups an older project's stream carries.
struct Gates
{
    // All gates open describes the newest form, so ConfigBytes without a second argument writes
    // every field. A V106 project, for example, has v104 set and the other two clear.
    bool v104 = true;   // 18, 19
    bool v107 = true;   // 7..9, 41, 42
    bool v108 = true;   // 10..14
};

// Builds the expected stream field by field without going through HMIConfig, so a wrong order or
// type in the record's own streaming shows up as a byte difference. The C++ type of each operand
// decides how many bytes it takes, so changing a member's type changes the format.
QByteArray ConfigBytes(const ConfigFields& f, Gates g = Gates())
{
    return StreamBytes([&](QDataStream& s) {
        s << f.startFrame << f.touchSound << f.flashPeriod << f.screenSaver << f.screenSaverFrame
          << f.screenSaverTime;
        // A closed gate writes nothing at all, not a placeholder; the following fields move up.
        // The reader has to skip the same group or everything after it is misread.
        if (g.v107)
            s << f.externalPictures << f.stage1Path << f.stage1Copy;
        if (g.v108)
            s << f.stage1On << f.stage2On << f.stage2Path << f.stage2Copy << f.fitScreen;
        s << f.defaultLanguage << f.pressEffect << f.pressEffectColor;
        if (g.v104)
            s << f.systemMenu << f.systemMenuPressTime;
        s << f.alarmSound << f.flashOnAlarm << f.alarmBgColor << f.systemAlarmBar << f.barBgColor << f.barTextColor
          << f.barFont << f.barFontSize << f.barPeriodic << f.barAtBottom;
        // No count goes before the users or their grades, so the reader has to know both are
        // eight. A default user takes 1 byte for the flag, 4 + 8 for "user", 4 + 8 for "6041" and
        // 8 for the grades: 33 bytes, or 264 for all eight.
        for (const UserFields& u : f.users) {
            s << u.enabled << u.name << u.password;
            for (bool grade : u.grades)
                s << grade;
        }
        s << f.defaultUser << f.masterPswOn << f.masterMayUpload << f.masterOperatesLevels << f.masterPassword;
        s << f.uploadAllowed << f.uploadNeedsPsw << f.uploadPassword << f.usbUpdateNeedsPsw << f.usbUpdatePassword;
        // Second part of the V107 group. The same gate must govern both places, since a V107
        // project carries both and an older one neither.
        if (g.v107)
            s << f.timedLogout << f.logoutTime;
        s << f.dnldMode << f.ip << f.port << f.clearHistoryData << f.clearHistoryAlarms << f.clearRetained
          << f.downloadRecipes << f.picturesToJpg;
        s << f.printing << f.printerModel << f.printHistoryData << f.dataWithDate << f.dataWithTime << f.dataFilter
          << f.filterCount << f.printHistoryAlarms << f.alarmWithDate << f.alarmWithTime << f.printPort
          << f.printBaud << f.printDataBits << f.printParity << f.printStopBits;
        s << f.dataPlace << f.dataFileName << f.alarmPlace << f.alarmFileName;
        // The last six bytes of the stream. The reader must consume them too, or the end-of-stream
        // checks and the shortest cuts in truncatedStreamFails would not hold.
        for (qint16 word : f.reserved)
            s << word;
    });
}

// Every field away from its default; unsigned stream values above the
// signed range where the reader widens them.
ConfigFields Populated()
{
    ConfigFields f;
    f.startFrame = -1;
    f.touchSound = false;
    f.flashPeriod = 7;
    f.screenSaver = true;
    f.screenSaverFrame = 4;
    f.screenSaverTime = 99;
    f.externalPictures = true;
    f.stage1Path = "D:/pictures/boot one.png";
    // A bare file name, which the reader leaves as it is. A longer path could be moved to the
    // current work folder on loading, and the saved bytes would then differ from the loaded ones.
    f.stage1Copy = "pic1.png";
    f.stage1On = true;
    f.stage2On = true;
    f.stage2Path = "D:/pictures/boot two.jpg";
    f.stage2Copy = "pic2.jpg";
    f.fitScreen = false;
    f.defaultLanguage = 2;
    f.pressEffect = false;
    f.pressEffectColor = QColor(10, 20, 30);
    f.systemMenu = false;
    f.systemMenuPressTime = 30;
    f.alarmSound = true;
    f.flashOnAlarm = true;
    f.alarmBgColor = QColor(1, 2, 3);
    f.systemAlarmBar = true;
    f.barBgColor = QColor(4, 5, 6);
    f.barTextColor = QColor(7, 8, 9);
    f.barFont = QFont("Times New Roman");
    // Stored as the byte 0xC8, which is -56 as qint8. The reader must deliver 200, so a conversion
    // that extends the sign is caught.
    f.barFontSize = qint8(quint8(200));
    f.barPeriodic = true;
    f.barAtBottom = true;
    // Values depend on the index so that mixed-up users or grades are noticed. Index 5 gives a
    // disabled user named 操作员6 with password 1005 and only grades[5] set; index 4 gives an enabled
    // one.
    for (int i = 0; i < 8; ++i) {
        f.users[i].enabled = i % 2 == 0;
        f.users[i].name = QString::fromUtf8("操作员%1").arg(i + 1);
        f.users[i].password = QString::number(1000 + i);
        f.users[i].grades[i] = true;
    }
    f.defaultUser = 3;
    f.masterPswOn = true;
    f.masterMayUpload = true;
    f.masterOperatesLevels = true;
    f.masterPassword = "master";
    f.uploadAllowed = true;
    f.uploadNeedsPsw = true;
    f.uploadPassword = "up";
    f.usbUpdateNeedsPsw = true;
    f.usbUpdatePassword = "usb";
    f.timedLogout = true;
    f.logoutTime = 6000;
    f.dnldMode = 1;
    f.ip = "10.0.0.7";
    f.port = 502;
    f.clearHistoryData = false;
    f.clearHistoryAlarms = false;
    f.clearRetained = false;
    f.downloadRecipes = false;
    f.picturesToJpg = true;
    f.printing = true;
    f.printerModel = "OTHER";
    f.printHistoryData = true;
    f.dataWithDate = true;
    f.dataWithTime = true;
    f.dataFilter = true;
    // 40000 does not fit qint16 and becomes 40000 - 65536 = -25536 with the same two bytes. The
    // record must show 40000 again, and saving must give back the same bytes.
    f.filterCount = qint16(quint16(40000));
    f.printHistoryAlarms = true;
    f.alarmWithDate = true;
    f.alarmWithTime = true;
    f.printPort = "COM2";
    f.printBaud = 115200;
    f.printDataBits = 7;
    f.printParity = "Odd";
    f.printStopBits = 2;
    // The two storage places use different spellings of the USB drive, Chinese here and English
    // for the alarms. Both must set their USB index to 1.
    f.dataPlace = QString::fromUtf8("U盘");
    f.dataFileName = "Data2";
    f.alarmPlace = "USB Flicker Drive";
    f.alarmFileName = "Alarm2";
    f.reserved[0] = -1;
    // The largest qint16, next to -1 in the word before: the reserved words have to come back
    // signed and unchanged.
    f.reserved[1] = 32767;
    f.reserved[2] = 12345;
    return f;
}

// Returns the stream status after reading. Tests that need proof that the reader consumed exactly
// the given bytes pass atEnd; the others look at the status alone.
QDataStream::Status Load(HMIConfig& config, const QByteArray& bytes, bool* atEnd = nullptr)
{
    return LoadBytes(config, bytes, atEnd);
}

// Version names with their ordinals, handed to ScopedVersionTable together with the project's
// version. V100 is absent on purpose of the row that uses it: an unlisted version must read like
// V103, with all gates closed.
const VersionOrdinals PanelconfigOrdinals = {{"V103", 3}, {"V104", 4}, {"V106", 6},  {"V107", 7},
                                  {"V108", 8}, {"V109", 9}, {"V110", 10}};
} // namespace

class TestPanelConfig : public QObject
{
    Q_OBJECT
private:
    // A member, so it exists before the first test slot runs and lasts until the test object is
    // destroyed.
    TestAppDir m_App;

private Q_SLOTS:
    // QtTest calls this before each test function and again before each data row, so no row
    // inherits the font list or work folder left by another.
    void init()
    {
        // The bar font's family is then "宋体" whatever this machine has.
        g_InstalledFonts.clear();
        // The prefix that pictureCopiesMoveToThisWorkFolder expects on relocated paths; change
        // both together.
        g_WorkDir = "/current/work";
    }

    void panelDefaults()
    {
        const HMIParam param;
        QCOMPARE(param.name, QString("HMI1"));
        QCOMPARE(param.model, QString("QN07000"));
        QCOMPARE(param.orientation, quint8(0));
        QCOMPARE(param.width, 800);
        QCOMPARE(param.height, 480);
    }

    void defaultsStreamAsFieldTable()
    {
        ScopedVersionTable table(PanelconfigOrdinals, "V110");
        const HMIConfig config;
        // One comparison covers the order, the types and the defaults of all streamed fields,
        // including whether an unset string is null or empty.
        QCOMPARE(SaveBytes(config), ConfigBytes(ConfigFields()));
        // working state of the conversion, never streamed
        QVERIFY(config.hmiStart.stage1Ready);
        QVERIFY(config.hmiStart.stage2Ready);
        QVERIFY(config.hmiStart.stage1Hash.isEmpty());
        QVERIFY(!config.hmiStart.forceConversion);
        // Follows from the default place 本地FLASH, which is not a USB drive. The index itself is
        // not in the stream; it is derived from the place text on loading.
        QCOMPARE(config.hmiStorage.dataOnUsb, quint8(0));
        QCOMPARE(config.hmiStorage.alarmsOnUsb, quint8(0));
        QCOMPARE(config.hmiDnld.ip, QHostAddress("192.168.1.1"));
        QCOMPARE(config.hmiStart.parent(), nullptr);
    }

    // The rows fix the order of lookup: the user's own file first, then the installed one, then a
    // built-in 6041. A file that lacks the key counts as no setting, so the search goes on.
    void newUsersTakeTheEditorsDefaultPassword_data()
    {
        QTest::addColumn<QByteArray>("userConfig");   // Config.ini of the application folder; null: none
        QTest::addColumn<bool>("installed");          // the installed Config.ini is there
        QTest::addColumn<QString>("expected");
        QTest::newRow("installed setting") << QByteArray() << true << "6041";
        QTest::newRow("user setting") << QByteArray("[User]\nDefaultPassword=4711\n") << true << "4711";
        QTest::newRow("user file without the key")
            << QByteArray("[Lang]\nCurLang=English\n") << true << "6041";
        // a missing installed file must not leave new users without a password
        QTest::newRow("no settings file anywhere") << QByteArray() << false << "6041";
        QTest::newRow("user setting, nothing installed")
            << QByteArray("[User]\nDefaultPassword=4711\n") << false << "4711";
    }
    void newUsersTakeTheEditorsDefaultPassword()
    {
        QFETCH(QByteArray, userConfig);
        QFETCH(bool, installed);
        QFETCH(QString, expected);
        QTemporaryDir appDir;
        QTemporaryDir emptyInstall;
        // Null means that no file is created, which is a different case from a file without the
        // key. The block also ends the life of the QFile, so its contents are flushed before the
        // record below looks for them.
        if (!userConfig.isNull()) {
            QFile f(appDir.filePath("Config.ini"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(userConfig);
        }
        const QByteArray oldApp = qgetenv("QNTOUCH_APP_DIR");
        const QByteArray oldInstall = qgetenv("QNTOUCH_INSTALL_DIR");
        qputenv("QNTOUCH_APP_DIR", appDir.path().toUtf8());
        // Pointing to an empty folder hides the installed Config.ini without touching it.
        if (!installed)
            qputenv("QNTOUCH_INSTALL_DIR", emptyInstall.path().toUtf8());
        // The constructor looks up the password, so both variables have to be in place before this
        // line and can be put back right after it.
        const HMIUserPsw users;
        // Restored ahead of the comparisons, because a failing QCOMPARE returns from the function
        // at once and would leave the changed environment to later tests.
        qputenv("QNTOUCH_APP_DIR", oldApp);
        // A null array means the variable did not exist before, so it is removed again instead of
        // being set to an empty value.
        if (oldInstall.isNull())
            qunsetenv("QNTOUCH_INSTALL_DIR");
        else
            qputenv("QNTOUCH_INSTALL_DIR", oldInstall);
        for (const StcUserPsw& user : users.users) {
            QCOMPARE(user.enabled, quint8(0));
            QCOMPARE(user.name, QString("user"));
            QCOMPARE(user.password, expected);
            for (quint8 grade : user.grades)
                QCOMPARE(grade, quint8(0));
        }
    }

    void newestFormRoundTrips()
    {
        ScopedVersionTable table(PanelconfigOrdinals, "V110");
        const QByteArray golden = ConfigBytes(Populated());
        HMIConfig config;
        bool atEnd = false;
        QCOMPARE(Load(config, golden, &atEnd), QDataStream::Ok);
        // A status of Ok alone would also fit a reader that stops early; this shows that no bytes
        // were left over.
        QVERIFY(atEnd);
        // Saving right after loading must reproduce the input byte for byte, so the widened,
        // parsed and derived values all have to convert back without loss.
        QCOMPARE(SaveBytes(config), golden);
        // the conversions of the reader
        QCOMPARE(config.hmiStart.startFrame, qint8(-1));
        QCOMPARE(config.hmiAlarm.barFontSize, quint8(200));
        QCOMPARE(config.hmiPrint.filterCount, 40000);
        // The stream holds the text "Odd" and the record the number 3; printParityText lists the
        // whole mapping.
        QCOMPARE(config.hmiPrint.parity, 3);
        QCOMPARE(config.hmiPrint.dataBits, 7);
        QCOMPARE(config.hmiPrint.stopBits, 2);
        QCOMPARE(config.hmiPrint.baudRate, 115200);
        QCOMPARE(config.hmiDnld.ip, QHostAddress("10.0.0.7"));
        // Names count from 1 and indexes from 0, so users[5] is 操作员6. Being odd, index 5 is
        // disabled, and its neighbour 4 is enabled.
        QCOMPARE(config.hmiUserPsw.users[5].name, QString::fromUtf8("操作员6"));
        QCOMPARE(config.hmiUserPsw.users[5].grades[5], quint8(1));
        QCOMPARE(config.hmiUserPsw.users[5].enabled, quint8(0));
        QCOMPARE(config.hmiUserPsw.users[4].enabled, quint8(1));
        QCOMPARE(config.hmiUserPsw.logoutTime, qint16(6000));
        QCOMPARE(config.hmiStorage.reserved[0], qint16(-1));
        QCOMPARE(config.hmiStorage.reserved[1], qint16(32767));
        QCOMPARE(config.hmiStorage.reserved[2], qint16(12345));
        QCOMPARE(config.hmiStorage.dataOnUsb, quint8(1));
        QCOMPARE(config.hmiStorage.alarmsOnUsb, quint8(1));
    }

    void olderProjectsKeepDefaults_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("v104");
        QTest::addColumn<bool>("v107");
        QTest::addColumn<bool>("v108");
        // Each row states which groups the version carries: V104 opens the first gate, V107 the
        // second and V108 the third, and later versions keep those already open.
        QTest::newRow("V103") << "V103" << false << false << false;
        QTest::newRow("version not in the table") << "V100" << false << false << false;
        // Lies between two gates: new enough for the system menu fields, too old for the external
        // pictures and the timed logout.
        QTest::newRow("V106") << "V106" << true << false << false;
        QTest::newRow("V107") << "V107" << true << true << false;
        QTest::newRow("V108") << "V108" << true << true << true;
        QTest::newRow("V109") << "V109" << true << true << true;
    }
    void olderProjectsKeepDefaults()
    {
        QFETCH(QString, project);
        QFETCH(bool, v104);
        QFETCH(bool, v107);
        QFETCH(bool, v108);
        ScopedVersionTable table(PanelconfigOrdinals, project);
        // Source of every value the stream carries. Since it differs from the defaults in the
        // gated fields, a field read by mistake or wrongly skipped cannot pass as the expected
        // one.
        const ConfigFields stored = Populated();
        Gates gates;
        gates.v104 = v104;
        gates.v107 = v107;
        gates.v108 = v108;
        HMIConfig config;
        bool atEnd = false;
        QCOMPARE(Load(config, ConfigBytes(stored, gates), &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);

        const ConfigFields defaults;
        const HMIStart& st = config.hmiStart;
        // The pattern for the gated fields: the stored value if the version carries the field,
        // otherwise the default the record had before loading.
        QCOMPARE(st.systemMenu, v104 ? stored.systemMenu : defaults.systemMenu);
        QCOMPARE(st.systemMenuPressTime, v104 ? stored.systemMenuPressTime : defaults.systemMenuPressTime);
        QCOMPARE(st.externalPictures, v107 ? stored.externalPictures : defaults.externalPictures);
        QCOMPARE(st.stage1Path, v107 ? stored.stage1Path : QString());
        QCOMPARE(st.stage1Copy, v107 ? stored.stage1Copy : QString());
        QCOMPARE(config.hmiUserPsw.timedLogout, v107 ? stored.timedLogout : defaults.timedLogout);
        QCOMPARE(config.hmiUserPsw.logoutTime, v107 ? stored.logoutTime : defaults.logoutTime);
        QCOMPARE(st.stage1On, v108 ? stored.stage1On : defaults.stage1On);
        QCOMPARE(st.stage2On, v108 ? stored.stage2On : defaults.stage2On);
        QCOMPARE(st.stage2Path, v108 ? stored.stage2Path : QString());
        QCOMPARE(st.stage2Copy, v108 ? stored.stage2Copy : QString());
        QCOMPARE(st.fitScreen, v108 ? stored.fitScreen : defaults.fitScreen);
        // fields around the gaps land where they belong
        QCOMPARE(st.screenSaverTime, stored.screenSaverTime);
        // Checks sit on both sides of each gap. Fields 6 and 15 enclose the picture groups, 17 and
        // 20 the system menu, 40 and 43 the logout. For V103, field 15 directly follows field 6 in
        // the stream, and the last reserved word shows that the tail still lines up.
        QCOMPARE(st.defaultLanguage, stored.defaultLanguage);
        QCOMPARE(st.pressEffectColor, stored.pressEffectColor);
        QCOMPARE(config.hmiAlarm.alarmSound, stored.alarmSound);
        QCOMPARE(config.hmiUserPsw.usbUpdatePassword, stored.usbUpdatePassword);
        QCOMPARE(config.hmiDnld.mode, stored.dnldMode);
        QCOMPARE(config.hmiStorage.reserved[2], stored.reserved[2]);
    }

    void pictureCopiesMoveToThisWorkFolder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("loaded");
        // A path of four or more parts between slashes keeps its last three behind the current
        // work folder: /app/tmp/tmp_3 is dropped and Piclib/ExtPiclib/ExtPic0.png stays. Shorter
        // ones are left alone.
        QTest::newRow("other work folder") << "/app/tmp/tmp_3/Piclib/ExtPiclib/ExtPic0.png"
                                           << "/current/work/Piclib/ExtPiclib/ExtPic0.png";
        QTest::newRow("drive path") << "C:/QNTouch/tmp/tmp_1/Piclib/ExtPiclib/a b.jpg"
                                    << "/current/work/Piclib/ExtPiclib/a b.jpg";
        QTest::newRow("four parts") << "x/Piclib/ExtPiclib/p.png" << "/current/work/Piclib/ExtPiclib/p.png";
        QTest::newRow("bare file name") << "ExtPic0.png" << "ExtPic0.png";
        QTest::newRow("three parts") << "Piclib/ExtPiclib/p.png" << "Piclib/ExtPiclib/p.png";
        // The leading slash yields an empty first part, so this splits into three parts, one too
        // few to be moved.
        QTest::newRow("root and two parts") << "/ExtPiclib/p.png" << "/ExtPiclib/p.png";
        QTest::newRow("empty") << "" << "";
    }
    void pictureCopiesMoveToThisWorkFolder()
    {
        QFETCH(QString, stored);
        QFETCH(QString, loaded);
        ScopedVersionTable table(PanelconfigOrdinals, "V110");
        ConfigFields f;
        f.stage1Copy = stored;
        f.stage2Copy = stored;
        // The same text goes into the original path, so one load shows that only the copies are
        // relocated.
        f.stage1Path = stored;
        HMIConfig config;
        QCOMPARE(Load(config, ConfigBytes(f)), QDataStream::Ok);
        QCOMPARE(config.hmiStart.stage1Copy, loaded);
        QCOMPARE(config.hmiStart.stage2Copy, loaded);
        QCOMPARE(config.hmiStart.stage1Path, stored);   // the user's choice is shown as chosen
    }

    void storagePlaceSetsUsbIndex_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("place");
        QTest::addColumn<quint8>("index");
        // Two languages by five places give ten rows. The expected index depends on the place
        // alone, so a project saved under one editor language must load correctly under the other.
        for (const char* language : {"Chinese", "English"}) {
            QTest::addRow("%s: USB Flicker Drive", language) << language << "USB Flicker Drive" << quint8(1);
            QTest::addRow("%s: U盘", language) << language << QString::fromUtf8("U盘") << quint8(1);
            QTest::addRow("%s: Local Flicker", language) << language << "Local Flicker" << quint8(0);
            QTest::addRow("%s: Local Flash", language) << language << "Local Flash" << quint8(0);
            QTest::addRow("%s: 本地FLASH", language) << language << QString::fromUtf8("本地FLASH") << quint8(0);
        }
    }
    void storagePlaceSetsUsbIndex()
    {
        QFETCH(QString, language);
        QFETCH(QString, place);
        QFETCH(quint8, index);
        ScopedVersionTable table(PanelconfigOrdinals, "V110");
        const QString oldLang = g_CurLang;
        // Set before loading because the index is worked out while the record is read.
        g_CurLang = language;
        ConfigFields f;
        f.dataPlace = place;
        f.alarmPlace = place;
        HMIConfig config;
        QCOMPARE(Load(config, ConfigBytes(f)), QDataStream::Ok);
        g_CurLang = oldLang;
        QCOMPARE(config.hmiStorage.dataOnUsb, index);
        QCOMPARE(config.hmiStorage.alarmsOnUsb, index);
        // The place text is kept as stored and not translated to the current language.
        QCOMPARE(config.hmiStorage.dataPlace, place);
    }

    void printParityText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("parity");
        // The numbers agree with QSerialPort::Parity, which has no value 1, hence the jump from 0
        // to 2.
        QTest::newRow("None") << "None" << 0;
        QTest::newRow("Even") << "Even" << 2;
        QTest::newRow("Odd") << "Odd" << 3;
        QTest::newRow("Space") << "Space" << 4;
        QTest::newRow("Mark") << "Mark" << 5;
        // The match is case sensitive: lower-case "odd" is unknown text and falls back to 0, not
        // to 3.
        QTest::newRow("unknown") << "odd" << 0;
    }
    void printParityText()
    {
        QFETCH(QString, text);
        QFETCH(int, parity);
        ScopedVersionTable table(PanelconfigOrdinals, "V110");
        ConfigFields f;
        f.printParity = text;
        HMIConfig config;
        // Starts from a non-zero value so that the rows expecting 0 prove that the reader sets it,
        // rather than finding the default still there.
        config.hmiPrint.parity = 4;
        QCOMPARE(Load(config, ConfigBytes(f)), QDataStream::Ok);
        QCOMPARE(config.hmiPrint.parity, parity);
    }

    void panelAddressText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("saved");
        QTest::newRow("address") << "172.16.0.200" << "172.16.0.200";
        // 300 exceeds 255, the largest value of an IPv4 part, so the text does not parse. The load
        // still succeeds and the address stays at its default.
        QTest::newRow("not an address keeps the default") << "192.168.1.300" << "192.168.1.1";
        QTest::newRow("empty keeps the default") << "" << "192.168.1.1";
    }
    void panelAddressText()
    {
        QFETCH(QString, text);
        QFETCH(QString, saved);
        ScopedVersionTable table(PanelconfigOrdinals, "V110");
        ConfigFields f;
        f.ip = text;
        HMIConfig config;
        QCOMPARE(Load(config, ConfigBytes(f)), QDataStream::Ok);
        // From here on f describes the expected output. Comparing the whole stream also shows that
        // a rejected address leaves the other fields untouched.
        f.ip = saved;
        QCOMPARE(SaveBytes(config), ConfigBytes(f));
    }

    void truncatedStreamFails()
    {
        ScopedVersionTable table(PanelconfigOrdinals, "V110");
        const QByteArray golden = ConfigBytes(Populated());
        // Tries each proper prefix, from the empty stream to one byte short of complete, so a cut
        // inside any field must be reported. The record is new for each length, so nothing carries
        // over from the previous attempt.
        for (int length = 0; length < golden.size(); ++length) {
            HMIConfig config;
            if (Load(config, golden.left(length)) == QDataStream::Ok)
                QFAIL(qPrintable(QString("a stream cut at %1 of %2 bytes passed").arg(length).arg(golden.size())));
        }
    }

    void damagedTextLengthFails_data()
    {
        QTest::addColumn<quint32>("length");
        // QDataStream stores QString text as UTF-16, two bytes to a character, so a length of 7 is
        // impossible even though enough bytes follow.
        QTest::newRow("odd byte count") << quint32(7);
        // An even number, about 2 GB, so it passes as a byte count and has to fail because the
        // stream holds only eight more bytes.
        QTest::newRow("far beyond the stream") << quint32(0x7FFFFFF0);
    }
    void damagedTextLengthFails()
    {
        QFETCH(quint32, length);
        ScopedVersionTable table(PanelconfigOrdinals, "V110");
        // the first six fields, the external-pictures flag, then a damaged
        // length for the stage-1 picture path
        const QByteArray bytes = StreamBytes([&](QDataStream& s) {
            s << qint8(0) << true << qint8(1) << false << qint8(0) << qint8(3) << true << length;
            // Raw bytes without a length of their own, so the damaged length written before them
            // is the one the reader applies to them.
            s.writeRawData("abcdefgh", 8);
        });
        HMIConfig config;
        // Any status other than Ok will do; the test does not fix which error the reader reports.
        QVERIFY(Load(config, bytes) != QDataStream::Ok);
    }
};

// Creates the application object before the test object, which the QFont values need for their
// default font. The moc include below is required because the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(TestPanelConfig)
#include "tst_panelconfig.moc"
