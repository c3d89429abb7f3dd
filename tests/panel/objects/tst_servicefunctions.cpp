// Button functions that reach the panel's services: screens, users and
// languages, the system functions (recipe commands, calibration, saving,
// restart, sound switches, backlight, alarms) and the multi-function that runs a
// list of functions. Each row reads the function from its record and
// checks the state of the service after a touch. Functions get their
// button's context, also inside a multi-function.
#include "ButtonFncRecords.h"
#include "CommandRecorder.h"
#include "DataAccess.h"
#include "AlarmEvent.h"
#include "DataSave.h"
#include "HsDataSpl.h"
#include "functions/ButtonFnc_MultiFnc.h"
#include "functions/NewButtonFnc.h"
#include "functions/system/ButtonFnc_SaveParam.h"
#include "MyMsgBox.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "PanelServices.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "UserRight.h"
#include "Utility.h"
#include "WinControl.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace ButtonFncRecords;

namespace {

constexpr int Frames = 3;
constexpr int Dialogs = 4;
constexpr int SysDialogs = 2;
// LW300 bit 0, LW301.
constexpr quint16 ServiceBitReg = 300;
constexpr quint16 ServiceWordReg = 301;

// A function whose record is a number (qint8 or qint16) and the
// acts-on-press flag.
QByteArray NumberRecord(qint8 code, qint16 number, bool wide, bool actOnPress = true)
{
    return Record([=](QDataStream& s) {
        s << code;
        if (wide)
            s << number;
        else
            s << qint8(number);
        s << actOnPress;
    });
}

QByteArray PlainRecord(qint8 code, bool actOnPress = true)
{
    return Record([=](QDataStream& s) { s << code << actOnPress; });
}

// The entries' own records, written one after the other.
QByteArray MultiRecord(const QList<QByteArray>& entries)
{
    QByteArray bytes = PanelFiles::Bytes([&entries](QDataStream& s) { s << qint8(15) << qint8(entries.size()); });
    for (const QByteArray& entry : entries)
        bytes += entry.left(entry.size() - 1);
    return bytes.append(char(Sentinel));
}

// Whether a function's action shows.
using Effect = std::function<bool()>;

// A function that keeps the services its context gave it; its record is
// the acts-on-press flag.
const PanelServices* s_SeenServices = nullptr;

class ServicesProbeFnc : public BaseButtonFnc
{
public:
    ServicesProbeFnc(QDataStream& stream, const ObjectContext& context)
    {
        stream >> m_ActOnPress;
        s_SeenServices = context.services;
    }
};

QByteArray FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

Q_DECLARE_METATYPE(Effect)

class TestServiceFunctions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void frames_data();
    void frames();
    void windows();
    void systemWindowClosesTheSaveBox();
    void language();
    void logout_data();
    void logout();

    void recipeCommand_data();
    void recipeCommand();
    void calibrateRestartBacklight();
    void soundSwitches_data();
    void soundSwitches();
    void saveParameters_data();
    void saveParameters();
    void saveData();
    void clearHistoryData();
    void alarmFunctions_data();
    void alarmFunctions();

    void editorRecords_data();
    void editorRecords();

    void multiFunction();
    void multiFunctionRepeats();
    void multiFunctionChangesTheScreenLast_data();
    void multiFunctionChangesTheScreenLast();
    void multiFunctionEntriesSeeNoTouch();
    void multiFunctionRefused_data();
    void multiFunctionRefused();
    void functionsGetTheButtonsContext();

private:
    void StartRecipes();
    // The start-up of the retained data: system words 0, the parameter and
    // retained tables made anew or read back.
    static void StartDataSave();

    QTemporaryDir m_Root;
    CommandRecorder m_Commands;
    QString m_Buzzer;
    QString m_Backlight;
};

void TestServiceFunctions::initTestCase()
{
    QVERIFY(m_Root.isValid());
    PanelPaths::Use(m_Root.path());
    // The restart runs nothing on the test machine.
    ProcessRunner::SetInstance(&m_Commands);
    m_Buzzer = Utility::DevicePath("/dev/buzzer");
    m_Backlight = Utility::SystemPath("/sys/class/backlight/pwm-backlight/brightness");
    for (const QString& device : {m_Buzzer, m_Backlight}) {
        QDir().mkpath(QFileInfo(device).path());
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(OperationLogFixture::Enable({{BitType, ServiceBitReg}, {U16, ServiceWordReg}}));
}

void TestServiceFunctions::init()
{
    ClearLocalWords();
    SpcData::Writer(SysReg::OperationLogOn, 1);
    SpcData::Writer(SysReg::SystemLanguage, 1);
    OperationLogFixture::Clear();
    m_Commands.Clear();
    // Three frames, four pop-up and two system windows, frame 0 shown.
    const QByteArray screens = PanelFiles::Bytes([](QDataStream& s) {
        s << qint8(Dialogs) << qint8(SysDialogs) << qint16(Frames) << qint16(0) << qint16(0) << false << qint8(0);
    });
    QDataStream s(screens);
    PanelFormat::Pin(s);
    QVERIFY(g_WinControl.Init(s));
    // Two project languages.
    const QByteArray settings = PanelFiles::Bytes([](QDataStream& s) {
        s << qint8(0) << qint8(0) << qint8(2) << QStringLiteral("English") << false << qint8(5) << false << false
          << QColor(Qt::red) << false << qint8(5) << false << QString() << false << QString();
    });
    QDataStream p(settings);
    PanelFormat::Pin(p);
    g_PublicFnc.Init(p);
}

void TestServiceFunctions::cleanupTestCase()
{
    ProcessRunner::SetInstance(nullptr);
}

void TestServiceFunctions::frames_data()
{
    QTest::addColumn<qint16>("frame");
    QTest::addColumn<int>("shown");
    // Frame 1 is shown before.
    QTest::newRow("first") << qint16(0) << 0;
    QTest::newRow("last") << qint16(Frames - 1) << Frames - 1;
    QTest::newRow("one past the list") << qint16(Frames) << 1;
    // The editor's mark of a target that no longer exists.
    QTest::newRow("deleted target") << qint16(-1) << 1;
}

void TestServiceFunctions::frames()
{
    QFETCH(qint16, frame);
    QFETCH(int, shown);

    // Start from frame 1 so that a switch to frame 0 shows.
    g_WinControl.SetFrame(1);
    g_WinControl.FrameRefresh();
    const std::unique_ptr<BaseButtonFnc> fnc = Read(NumberRecord(20, frame, true, false));
    QVERIFY(fnc);
    fnc->Press();
    QVERIFY(!g_WinControl.FrameRefresh());
    fnc->Release();
    g_WinControl.FrameRefresh();
    QCOMPARE(g_WinControl.GetFrame(), shown);
}

void TestServiceFunctions::windows()
{
    const std::unique_ptr<BaseButtonFnc> open3 = Read(NumberRecord(21, 3, false));
    const std::unique_ptr<BaseButtonFnc> close3 = Read(NumberRecord(22, 3, false));
    const std::unique_ptr<BaseButtonFnc> openBeyond = Read(NumberRecord(21, Dialogs, false));
    const std::unique_ptr<BaseButtonFnc> openSys1 = Read(NumberRecord(39, 1, false));
    const std::unique_ptr<BaseButtonFnc> closeSys1 = Read(NumberRecord(40, 1, false));
    QVERIFY(open3 && close3 && openBeyond && openSys1 && closeSys1);

    Touch(*open3);
    QCOMPARE(g_WinControl.DialogRefresh(), quint64(1) << 3);
    QCOMPARE(g_WinControl.GetDialog(), quint64(1) << 3);
    // Open again: it stays open, nothing changes.
    Touch(*open3);
    Touch(*openBeyond);
    QCOMPARE(g_WinControl.DialogRefresh(), quint64(0));
    Touch(*close3);
    QCOMPARE(g_WinControl.DialogRefresh(), quint64(1) << 3);
    QCOMPARE(g_WinControl.GetDialog(), quint64(0));
    Touch(*close3);
    QCOMPARE(g_WinControl.DialogRefresh(), quint64(0));

    Touch(*openSys1);
    QCOMPARE(g_WinControl.SysDialogRefresh(), quint64(1) << 1);
    Touch(*closeSys1);
    QCOMPARE(g_WinControl.SysDialogRefresh(), quint64(1) << 1);
    QCOMPARE(g_WinControl.GetSysDialog(), quint64(0));
}

void TestServiceFunctions::systemWindowClosesTheSaveBox()
{
    // No enabled user: the save succeeds and its box shows.
    QVERIFY(g_UserRight.SaveToGlobal());
    const std::unique_ptr<BaseButtonFnc> save = Read(PlainRecord(33));
    const std::unique_ptr<BaseButtonFnc> close = Read(NumberRecord(40, 0, false));
    QVERIFY(save && close);
    Touch(*save);
    QPointer<MyMsgBox> box = ButtonFnc_SaveParam::Box();
    QVERIFY(box && box->isVisible());
    QVERIFY(*g_DataSave.SaveParamBusy());

    // An edit in the user window that was not saved: closing the window
    // puts the table back into the registers.
    SpcData::Writer(SysReg::UserEnabled, 1);
    Touch(*close);
    QCOMPARE(SpcData::Read(SysReg::UserEnabled), quint16(0));
    QVERIFY(!*g_DataSave.SaveParamBusy());
    QTRY_VERIFY(!box);

    // With the box gone, the next save shows a new one.
    Touch(*save);
    QVERIFY(ButtonFnc_SaveParam::Box());
    Touch(*close);
}

void TestServiceFunctions::language()
{
    const std::unique_ptr<BaseButtonFnc> second = Read(NumberRecord(28, 1, false));
    const std::unique_ptr<BaseButtonFnc> third = Read(NumberRecord(28, 2, false));
    QVERIFY(second && third);
    Touch(*second);
    QCOMPARE(SpcData::Read(SysReg::ProjectLanguage), quint16(1));
    // Beyond the project's two languages: nothing changes.
    Touch(*third);
    QCOMPARE(SpcData::Read(SysReg::ProjectLanguage), quint16(1));
}

void TestServiceFunctions::logout_data()
{
    QTest::addColumn<bool>("logging");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("logging on") << true << QStringList{"6001::user logout"};
    QTest::newRow("logging off") << false << QStringList();
}

void TestServiceFunctions::logout()
{
    QFETCH(bool, logging);
    QFETCH(QStringList, entries);

    SpcData::Writer(SysReg::OperationLogOn, logging ? 1 : 0);
    const std::unique_ptr<BaseButtonFnc> fnc = Read(PlainRecord(24));
    QVERIFY(fnc);
    Touch(*fnc);
    QCOMPARE(g_UserRight.CurrentUser(), qint8(0));
    QCOMPARE(OperationLogFixture::Entries(), entries);
}

void TestServiceFunctions::StartRecipes()
{
    // One group of one one-word element in the panel's memory, three ratios.
    const QByteArray param = PanelFiles::Bytes([](QDataStream& s) {
        s << true << qint16(1);
        s << true << true << false << false << false << qint16(0) << qint16(1) << qint16(3);
        for (int l = 0; l < 12; ++l)
            s << QStringList();
        s << qint8(0) << qint32(1);
        s << qint8(0) << qint8(0) << qint16(1) << qint8(3) << qint8(16) << qint8(1) << qint16(0) << qint16(700);
        s << qint32(3) << quint16(1) << quint16(2) << quint16(3);
        s << qint32(1) << quint16(5) << qint32(1) << quint16(0);
        s << qint8(0);
    });
    QDir().mkpath(Utility::s_PathFileFolder);
    QFile file(Utility::s_PathFileFolder + "/RecipeParam");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(param);
    file.close();
    g_Recipe.Reset();
    QVERIFY(g_Recipe.Init());
    QVERIFY(g_Recipe.IsConfigured());
}

void TestServiceFunctions::recipeCommand_data()
{
    QTest::addColumn<qint8>("order");
    QTest::addColumn<quint8>("pending");
    QTest::addColumn<quint8>("transfer");
    // Write to the devices: a transfer starts with every channel's bit.
    QTest::newRow("write recipe") << qint8(1) << quint8(1) << quint8(31);
    QTest::newRow("edit") << qint8(6) << quint8(6) << quint8(0);
    QTest::newRow("unknown order") << qint8(9) << quint8(0) << quint8(0);
}

void TestServiceFunctions::recipeCommand()
{
    QFETCH(qint8, order);
    QFETCH(quint8, pending);
    QFETCH(quint8, transfer);

    StartRecipes();
    const std::unique_ptr<BaseButtonFnc> fnc = Read(NumberRecord(27, order, false));
    QVERIFY(fnc);
    Touch(*fnc);
    QCOMPARE(g_Recipe.GetOrd(), pending);
    QCOMPARE(g_Recipe.GetComState(), transfer);
    g_Recipe.Reset();
}

void TestServiceFunctions::calibrateRestartBacklight()
{
    const std::unique_ptr<BaseButtonFnc> calibrate = Read(PlainRecord(31));
    const std::unique_ptr<BaseButtonFnc> restart = Read(PlainRecord(34, false));
    const std::unique_ptr<BaseButtonFnc> backlight = Read(PlainRecord(36));
    QVERIFY(calibrate && restart && backlight);

    QVERIFY(!g_PublicFnc.GetCalibrate());
    Touch(*calibrate);
    QVERIFY(g_PublicFnc.GetCalibrate());

    restart->Press();
    QVERIFY(m_Commands.Lines().isEmpty());
    restart->Release();
    QCOMPARE(m_Commands.Lines(), QStringList{"reboot"});

    QVERIFY(!g_PublicFnc.GetBacklight());
    Touch(*backlight);
    QCOMPARE(FileText(m_Backlight), QByteArray("0"));
    QVERIFY(g_PublicFnc.GetBacklight());
}

void TestServiceFunctions::soundSwitches_data()
{
    QTest::addColumn<qint8>("which");
    QTest::addColumn<quint16>("touchBefore");
    QTest::addColumn<quint16>("alarmBefore");
    QTest::addColumn<quint16>("touchAfter");
    QTest::addColumn<quint16>("alarmAfter");
    QTest::addColumn<QByteArray>("buzzer");

    QTest::newRow("touch sound off") << qint8(0) << quint16(1) << quint16(1) << quint16(0) << quint16(1)
                                     << QByteArray("3");
    QTest::newRow("touch sound on") << qint8(0) << quint16(0) << quint16(0) << quint16(1) << quint16(0)
                                    << QByteArray("2");
    // Any value but 1 counts as off.
    QTest::newRow("touch sound from 5") << qint8(0) << quint16(5) << quint16(0) << quint16(1) << quint16(0)
                                        << QByteArray("2");
    QTest::newRow("alarm sound on") << qint8(1) << quint16(1) << quint16(0) << quint16(1) << quint16(1)
                                    << QByteArray();
    QTest::newRow("alarm sound off") << qint8(1) << quint16(0) << quint16(1) << quint16(0) << quint16(0)
                                     << QByteArray();
    QTest::newRow("other switch") << qint8(2) << quint16(1) << quint16(1) << quint16(1) << quint16(1)
                                  << QByteArray();
}

void TestServiceFunctions::soundSwitches()
{
    QFETCH(qint8, which);
    QFETCH(quint16, touchBefore);
    QFETCH(quint16, alarmBefore);
    QFETCH(quint16, touchAfter);
    QFETCH(quint16, alarmAfter);
    QFETCH(QByteArray, buzzer);

    const QString saved = Utility::s_DataBasePath + "/SaveParam.db";
    QFile::remove(saved);
    QFile(m_Buzzer).open(QIODevice::WriteOnly);
    SpcData::Writer(SysReg::TouchSound, touchBefore);
    SpcData::Writer(SysReg::AlarmSound, alarmBefore);
    const std::unique_ptr<BaseButtonFnc> fnc = Read(NumberRecord(35, which, false));
    QVERIFY(fnc);
    Touch(*fnc);
    QCOMPARE(SpcData::Read(SysReg::TouchSound), touchAfter);
    QCOMPARE(SpcData::Read(SysReg::AlarmSound), alarmAfter);
    QCOMPARE(FileText(m_Buzzer), buzzer);
    // The setting is stored for the next start, by every switch value.
    QVERIFY(QFile::exists(saved));
}

void TestServiceFunctions::saveParameters_data()
{
    QTest::addColumn<bool>("enabledWithoutName");
    QTest::addColumn<quint16>("systemLanguage");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("stored");
    // the parameter database cannot be written (a folder stands in its place)
    QTest::addColumn<bool>("storeFails");

    QTest::newRow("saved") << false << quint16(1) << "Prompt" << "Save successfully" << int(QMessageBox::Information)
                           << true << false;
    QTest::newRow("saved, Chinese") << false << quint16(0) << "提示" << "保存成功" << int(QMessageBox::Information)
                                    << true << false;
    QTest::newRow("enabled user without name") << true << quint16(1) << "Prompt" << "Save failed"
                                               << int(QMessageBox::Critical) << false << false;
    QTest::newRow("failed, Chinese") << true << quint16(0) << "提示" << "保存失败" << int(QMessageBox::Critical)
                                     << false << false;
    QTest::newRow("the store fails") << false << quint16(1) << "Prompt" << "Save failed"
                                     << int(QMessageBox::Critical) << false << true;
}

void TestServiceFunctions::saveParameters()
{
    QFETCH(bool, enabledWithoutName);
    QFETCH(quint16, systemLanguage);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(bool, stored);
    QFETCH(bool, storeFails);

    const QString saved = Utility::s_DataBasePath + "/SaveParam.db";
    QFile::remove(saved);
    if (storeFails) {
        QVERIFY(QDir().mkpath(saved));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^parameters not stored in "));
    } else {
        StartDataSave();
    }
    const auto removeFolder = qScopeGuard([&] { QDir(saved).removeRecursively(); });
    // a value the save must take; the stored blob begins with it
    SpcData::Writer(SysReg::ScreenSaverTime, 7);
    const auto storedSaverTime = [] {
        const QByteArray blob = g_DataSave.StoredParam();
        return blob.isEmpty() ? 0 : int(quint8(blob.at(0)));
    };
    SpcData::Writer(SysReg::SystemLanguage, systemLanguage);
    SpcData::Writer(SysReg::UserEnabled, enabledWithoutName ? 1 : 0);
    const std::unique_ptr<BaseButtonFnc> fnc = Read(PlainRecord(33));
    QVERIFY(fnc);
    Touch(*fnc);
    QPointer<MyMsgBox> box = ButtonFnc_SaveParam::Box();
    QVERIFY(box && box->isVisible());
    QVERIFY(!box->isModal());
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(box->text(), text);
    QCOMPARE(int(box->icon()), icon);
    QCOMPARE(box->button(QMessageBox::Ok)->text(), systemLanguage ? QString("OK") : QString("确定"));
    QCOMPARE(storedSaverTime(), stored ? 7 : 0);

    // A second touch while the box shows does nothing.
    SpcData::Writer(SysReg::ScreenSaverTime, 9);
    Touch(*fnc);
    QCOMPARE(ButtonFnc_SaveParam::Box(), box.data());
    QCOMPARE(storedSaverTime(), stored ? 7 : 0);

    // Ok closes the box and frees the function.
    box->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(!box);
    QVERIFY(!*g_DataSave.SaveParamBusy());
}

void TestServiceFunctions::StartDataSave()
{
    const QByteArray systemWords = PanelFiles::Bytes([](QDataStream& s) {
        for (int i = 0; i < 30; ++i)
            s << qint16(0);
    });
    QDataStream words(systemWords);
    PanelFormat::Pin(words);
    ClearLocalWords();
    g_DataSave.Init(words);
}

void TestServiceFunctions::saveData()
{
    // The start-up that creates the retained table, later the next one.
    const auto start = [] { StartDataSave(); };
    start();
    DataWrite<unsigned short>(60005, 0, 0, 4321);
    const std::unique_ptr<BaseButtonFnc> fnc = Read(PlainRecord(32));
    QVERIFY(fnc);
    Touch(*fnc);
    start();
    QCOMPARE(DataRead<unsigned short>(60005, 0, 0), quint16(4321));
}

// The button leaves its request to the sampler, which serves it on its
// next 100 ms tick: the editor's -1 asks for every group.
void TestServiceFunctions::clearHistoryData()
{
    HsDataSpl::SetEmpty(HsDataSpl::NoClear);
    const std::unique_ptr<BaseButtonFnc> fnc = Read(NumberRecord(29, -1, true));
    QVERIFY(fnc);
    Touch(*fnc);
    QCOMPARE(HsDataSpl::PendingClear(), HsDataSpl::ClearAll);
    HsDataSpl::SetEmpty(HsDataSpl::NoClear);
}

// Three history rows of two alarms, all three selected in a history
// table: 1 alarm 0 still open, 2 alarm 1 ended, 3 alarm 0 ended. The
// acknowledge button marks the open one, the delete button takes the ended
// ones, and the tables are told to read the rows again when a row changed;
// the clear button empties the history (the editor's -1) or one alarm's.
void TestServiceFunctions::alarmFunctions_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("reload");
    const QStringList untouched{"1 0 open 0", "2 1 ended 0", "3 0 ended 0"};
    QTest::newRow("acknowledge") << NumberRecord(38, 0, false) << QStringList{"1 0 open 1", "2 1 ended 0", "3 0 ended 0"}
                                 << true;
    QTest::newRow("delete the ended") << NumberRecord(38, 1, false) << QStringList{"1 0 open 0"} << true;
    QTest::newRow("another action") << NumberRecord(38, 2, false) << untouched << false;
    QTest::newRow("clear every alarm") << NumberRecord(30, -1, true) << QStringList() << true;
    QTest::newRow("clear alarm 1") << NumberRecord(30, 1, true) << QStringList{"1 0 open 0", "3 0 ended 0"} << true;
    QTest::newRow("clear an alarm the project lacks") << NumberRecord(30, 2, true) << untouched << false;
}

void TestServiceFunctions::alarmFunctions()
{
    QFETCH(QByteArray, record);
    QFETCH(QStringList, rows);
    QFETCH(bool, reload);

    // Alarms 0 and 1 on bit 0 of LW10 and of LW11.
    const QByteArray param = PanelFiles::Bytes([](QDataStream& s) {
        s << true << false << qint16(-1) << qint16(2);
        for (quint16 address : {10, 11}) {
            s << qint8(0) << qint16(0);
            PanelFiles::Triple(s, address, BitType);
            s << QVariant(true) << QVariant(true) << QColor(Qt::red) << QStringList{"alarm"} << false << qint8(0)
              << qint16(-1) << qint32(0);
        }
        s << quint8(PanelFormat::EndMarker);
    });
    QDataStream stream(param);
    PanelFormat::Pin(stream);
    QVERIFY(g_AlarmEvent.Init(stream));
    QDir().mkpath(Utility::s_DataBasePath);
    g_AlarmEvent.OpenDatabase();
    QVERIFY(g_AlarmEvent.Configured());
    QSqlDatabase db = g_AlarmEvent.GetAlarmDB();
    QSqlQuery query(db);
    QVERIFY(query.exec("delete from HsAlarm"));
    QVERIFY(query.exec("delete from sqlite_sequence"));
    QVERIFY(query.exec("insert into HsAlarm(stime, etime, alarm, ackType) values (10, NULL, 0, 0), (11, 12, 1, 0), "
                       "(13, 14, 0, 0)"));
    g_AlarmEvent.SetAckAlarmList({1, 2, 3});
    g_AlarmEvent.SetNeedUpHsTable(false);
    g_AlarmEvent.ToEmpty();

    const std::unique_ptr<BaseButtonFnc> fnc = Read(record);
    QVERIFY(fnc);
    Touch(*fnc);
    QStringList left;
    QVERIFY(query.exec("select id, alarm, etime is NULL, ackType from HsAlarm order by id"));
    while (query.next())
        left << QStringLiteral("%1 %2 %3 %4")
                    .arg(query.value(0).toInt())
                    .arg(query.value(1).toInt())
                    .arg(query.value(2).toBool() ? "open" : "ended")
                    .arg(query.value(3).toInt());
    QCOMPARE(left, rows);
    const bool told = g_AlarmEvent.GetNeedUpHsTable();
    QCOMPARE(told || g_AlarmEvent.ToEmpty(), reload);
    g_AlarmEvent.SetNeedUpHsTable(false);
    g_AlarmEvent.SetAckAlarmList({});
}

void TestServiceFunctions::editorRecords_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("tail");
    QTest::addColumn<Effect>("effect");

    // The function records at the end of the editor's button records (the
    // golden panel records of its tests): a switch of LW3 bit 5 acting on
    // release, a continuous add of 5 to the signed 32-bit LW100 inside
    // -10..1000 acting on press, a switch to frame 2.
    const Effect bit = [] { return DataRead<bool>(3, 0, BitType | 5); };
    const Effect word = [] { return DataRead<int>(100, 0, S32) == 5; };
    const Effect frame = [] { return g_WinControl.FrameRefresh() && g_WinControl.GetFrame() == 2; };
    for (const char* version : {"V107", "V109"}) {
        QTest::addRow("bit %s", version) << QString("bitbutton_%1.bin").arg(version) << 8 << bit;
        QTest::addRow("word %s", version) << QString("wordbutton_%1.bin").arg(version) << 22 << word;
        QTest::addRow("frame %s", version) << QString("framebutton_%1.bin").arg(version) << 4 << frame;
    }
}

void TestServiceFunctions::editorRecords()
{
    QFETCH(QString, file);
    QFETCH(int, tail);
    QFETCH(Effect, effect);

    QFile fixture(PanelFixtures::Path("buttons/" + file));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray record = fixture.readAll().right(tail).append(char(Sentinel));
    const std::unique_ptr<BaseButtonFnc> fnc = Read(record);
    QVERIFY(fnc);
    QVERIFY(!effect());
    Touch(*fnc);
    QVERIFY(effect());
}

void TestServiceFunctions::multiFunction()
{
    // Set a bit at the press, switch to frame 2 at the release.
    const QByteArray setBit = Record([](QDataStream& s) {
        s << qint8(0);
        Triple(s, BitType, ServiceBitReg);
        s << true;
    });
    const std::unique_ptr<BaseButtonFnc> fnc = Read(MultiRecord({setBit, NumberRecord(20, 2, true, false)}));
    QVERIFY(fnc);
    QVERIFY(fnc->IsActOnPress());
    QVERIFY(!fnc->IsNoResume());
    QCOMPARE(static_cast<ButtonFnc_MultiFnc&>(*fnc).Entries().size(), 2);

    fnc->Press();
    QCOMPARE(DataRead<bool>(ServiceBitReg, 0, BitType), true);
    QVERIFY(!g_WinControl.FrameRefresh());
    fnc->Release();
    QVERIFY(g_WinControl.FrameRefresh());
    QCOMPARE(g_WinControl.GetFrame(), 2);

    // No entry: a function that does nothing.
    const std::unique_ptr<BaseButtonFnc> empty = Read(MultiRecord({}));
    QVERIFY(empty);
    Touch(*empty);
    QCOMPARE(static_cast<ButtonFnc_MultiFnc&>(*empty).Entries().size(), 0);
}

void TestServiceFunctions::multiFunctionRepeats()
{
    const QByteArray momentary = Record([](QDataStream& s) {
        s << qint8(3);
        Triple(s, BitType, ServiceBitReg);
    });
    const QByteArray constant = Record([](QDataStream& s) {
        s << qint8(5) << qint8(0);
        Triple(s, U16, ServiceWordReg);
        s << true << qint16(5);
    });
    const std::unique_ptr<BaseButtonFnc> fnc = Read(MultiRecord({momentary, constant}));
    QVERIFY(fnc);
    // The first action and two repeats of the held Button.
    for (int press = 0; press < 3; ++press) {
        DataWrite<unsigned short>(ServiceWordReg, 0, U16, 0);
        fnc->Press();
        QCOMPARE(DataRead<bool>(ServiceBitReg, 0, BitType), true);
        QCOMPARE(DataRead<unsigned short>(ServiceWordReg, 0, U16), quint16(5));
    }
    fnc->Release();
    QCOMPARE(DataRead<bool>(ServiceBitReg, 0, BitType), false);
    QCOMPARE(OperationLogFixture::Contents(), (QStringList{"true", "5", "true", "5", "true", "5", "false"}));
}

void TestServiceFunctions::multiFunctionChangesTheScreenLast_data()
{
    QTest::addColumn<QList<QByteArray>>("entries");
    QTest::addColumn<bool>("changedAtPress");
    QTest::addColumn<bool>("setAfter");
    const QByteArray jog = Record([](QDataStream& s) {
        s << qint8(3);
        Triple(s, BitType, ServiceBitReg);
    });
    const auto set = [](bool onPress) {
        return Record([=](QDataStream& s) {
            s << qint8(0);
            Triple(s, BitType, ServiceBitReg + 1);
            s << onPress;
        });
    };
    const QByteArray window = NumberRecord(21, 2, false);
    const QByteArray frame = NumberRecord(20, 2, true);
    QTest::newRow("window at the press, a jog") << QList<QByteArray>{jog, window} << false << false;
    QTest::newRow("window at the press, a set at the release")
        << QList<QByteArray>{set(false), window} << false << true;
    QTest::newRow("frame at the press, a window at the release")
        << QList<QByteArray>{frame, NumberRecord(21, 1, false, false)} << false << false;
    // nothing waits for the release: the screen changes at the press
    QTest::newRow("window at the press, a set at the press") << QList<QByteArray>{set(true), window} << true << true;
    QTest::newRow("frame at the press alone") << QList<QByteArray>{frame} << true << false;
}

// An entry that changes the screen at the press waits for the release
// when another entry has work there, and then comes after it.
void TestServiceFunctions::multiFunctionChangesTheScreenLast()
{
    QFETCH(QList<QByteArray>, entries);
    QFETCH(bool, changedAtPress);
    QFETCH(bool, setAfter);
    const std::unique_ptr<BaseButtonFnc> fnc = Read(MultiRecord(entries));
    QVERIFY(fnc);
    const auto changed = [] {
        const bool frame = g_WinControl.FrameRefresh();
        return g_WinControl.DialogRefresh() != 0 || frame;
    };
    fnc->Press();
    QCOMPARE(changed(), changedAtPress);
    fnc->Release();
    QCOMPARE(changed(), !changedAtPress);
    // the jog let go, the set done
    QCOMPARE(DataRead<bool>(ServiceBitReg, 0, BitType), false);
    QCOMPARE(DataRead<bool>(ServiceBitReg + 1, 0, BitType), setAfter);
}

void TestServiceFunctions::multiFunctionEntriesSeeNoTouch()
{
    // A radio entry of three areas, mode 0: the touch point and state are
    // the multi-function's, so the entry writes its state 0.
    const QByteArray radio = Record([](QDataStream& s) {
        s << qint8(42) << qint8(0);
        Triple(s, U16, ServiceWordReg);
        s << true << qint8(0) << qint8(3) << qint16(9) << qint16(0) << qint16(2);
        for (int i = 0; i < 3; ++i)
            s << QRectF(10 * i, 0, 10, 10);
    });
    const std::unique_ptr<BaseButtonFnc> fnc = Read(MultiRecord({radio}));
    QVERIFY(fnc);
    DataWrite<unsigned short>(ServiceWordReg, 0, U16, 7);
    fnc->SetPressPoint(QPoint(25, 5));
    fnc->SetStateNum(2);
    Touch(*fnc);
    QCOMPARE(DataRead<unsigned short>(ServiceWordReg, 0, U16), quint16(0));
}

void TestServiceFunctions::multiFunctionRefused_data()
{
    QTest::addColumn<QByteArray>("record");
    const QByteArray setBit = Record([](QDataStream& s) {
        s << qint8(0);
        Triple(s, BitType, ServiceBitReg);
        s << true;
    });
    const QByteArray unknown = Record([](QDataStream& s) { s << qint8(13) << true; });
    QTest::newRow("unknown entry") << MultiRecord({setBit, unknown, setBit});
    QTest::newRow("entry cut short") << MultiRecord({setBit}).left(6).append(char(Sentinel));
    QByteArray nested = setBit;
    for (int depth = 0; depth <= ButtonFnc_MultiFnc::MaxDepth; ++depth)
        nested = MultiRecord({nested});
    QTest::newRow("nested too deep") << nested;
}

void TestServiceFunctions::multiFunctionRefused()
{
    QFETCH(QByteArray, record);
    QDataStream s(record);
    PanelFormat::Pin(s);
    BaseButtonFnc* fnc = nullptr;
    QVERIFY(!NewButtonFnc(s, fnc));
    QVERIFY(!fnc);
    QVERIFY(s.status() != QDataStream::Ok);
    // Nothing of it ran while it was read.
    QCOMPARE(DataRead<bool>(ServiceBitReg, 0, BitType), false);
}

// Code 41 stands for any function that takes a context.
void TestServiceFunctions::functionsGetTheButtonsContext()
{
    ButtonFncFactory::Register(41, "ServicesProbeFnc", &ButtonFncFactory::Make<ServicesProbeFnc>);
    const PanelServices services = PanelServices::Process();
    ObjectContext context;
    context.services = &services;
    for (const QByteArray& record : {PlainRecord(41), MultiRecord({PlainRecord(41)})}) {
        s_SeenServices = nullptr;
        QDataStream s(record);
        PanelFormat::Pin(s);
        BaseButtonFnc* fnc = nullptr;
        QVERIFY(NewButtonFnc(s, fnc, context));
        delete fnc;
        QCOMPARE(s_SeenServices, &services);
    }
}

QTEST_MAIN(TestServiceFunctions)
#include "tst_servicefunctions.moc"
