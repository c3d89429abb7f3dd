// Users and login: the users section written from its field table, the user
// registers, login with the user's and the master password, automatic and
// requested logout, the user-select register, the table taken back from the
// registers, the retained table across a restart, and what a remote Modbus
// master may reach of it; the logged-in user's rights as the display
// conditions of the running panel see them (PanelMain::InstallServices,
// which the test support runs as the program starts).
#include "DataSave.h"
#include "ExDisplayFnc.h"
#include "LogVarEvent.h"
#include "ImageAnswers.h"
#include "PanelFiles.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "UserRight.h"
#include "Utility.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

using PanelFiles::User;
using PanelFiles::Users;

// The section is produced by the same writer the panel files use, so Start() can feed it to
// UserRight::Init() as a stream.
QByteArray Section(const Users& u)
{
    return PanelFiles::Bytes([&](QDataStream& s) { PanelFiles::WriteUsers(s, u); });
}

// User i gets the single rights bit 1 << i, so every user is recognisable by rights alone: user 1
// has 0x02, user 7 has 0x80. User 2 is the only disabled one, which makes the position in the list
// of enabled users differ from the user index from there on.
Users EightUsers()
{
    Users u;
    u.master = "master";
    for (int i = 0; i < 8; ++i)
        u.users.append({qint8(1 << i), QString("user%1").arg(i), QString("pw%1").arg(i), i != 2});
    return u;
}

// Registers hold text with the first character in the low byte, so each word yields low byte, then
// high byte. The count is in bytes and should be even, as bytes / 2 words are read.
QByteArray RegisterBytes(quint16 address, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes / 2; ++i) {
        out.append(char(LocalWord[address + i] & 0xFF));
        out.append(char(LocalWord[address + i] >> 8));
    }
    return out;
}

} // namespace

// Each test builds its own UserRight, except the last, which needs the global one. The registers,
// g_DataSave and the folders are shared, so init() and Start() must bring them to a known state.
class TestUsers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;

    // Brings a UserRight up as at program start: retention first, then the users section. With
    // newParam true the database folder is deleted, so nothing retained is found; with false it
    // stays and plays the part of a restart. The global g_DataSave is replaced by a fresh object
    // so that nothing in memory survives from the previous start.
    void Start(UserRight& users, const Users& section, bool newParam)
    {
        // the retention layer decides whether a table was retained
        QByteArray words(60, '\0');
        QDataStream w(&words, QIODevice::ReadOnly);
        PanelFormat::Pin(w);
        if (newParam)
            QDir(Utility::s_DataBasePath).removeRecursively();
        QDir().mkpath(Utility::s_DataBasePath);
        g_DataSave = DataSave();
        g_DataSave.Init(w);
        QCOMPARE(g_DataSave.IsNewParam(), newParam);
        const QByteArray bytes = Section(section);
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        QVERIFY(users.Init(s));
        // Init() must consume the section exactly; bytes left over would mean that writer and
        // reader disagree about the field table.
        QVERIFY(s.atEnd());
    }

private Q_SLOTS:
    void initTestCase()
    {
        PanelPaths::Use(m_Root.path());
    }

    // Qt Test calls this before every test function and again before every data row, so no row
    // sees registers or retained tables of the one before.
    void init()
    {
        ClearLocalWords();
        QDir(Utility::s_DataBasePath).removeRecursively();
    }

    void registersAndLogin()
    {
        UserRight users;
        Start(users, EightUsers(), true);
        // A name takes ten words per user from 64560, so user 1 starts at 64570. Password and
        // rights share a block of five words from 64640: four words of password, then the rights,
        // which puts the rights of user 7 at 64644 + 35 = 64679.
        QCOMPARE(RegisterBytes(64560 + 10, 20), QByteArray("user1").leftJustified(20, '\0'));
        QCOMPARE(RegisterBytes(64640 + 5, 8), QByteArray("pw1").leftJustified(8, '\0'));
        // The rights bit 0x80 is negative as a qint8; the register must show 0x80 and not the
        // sign-extended 0xFF80.
        QCOMPARE(LocalWord[64644 + 5 * 7], quint16(0x80));
        // The enabled flags take one word per user from 64680, so 64682 belongs to the disabled
        // user 2 and 64687 to user 7.
        QCOMPARE(LocalWord[64682], quint16(0));
        QCOMPARE(LocalWord[64687], quint16(1));
        QStringList names;
        QCOMPARE(users.GetNameList(names), quint8(7));
        QVERIFY(!names.contains("user2"));

        // Login takes two steps: EnterPassword() holds the text, CheckPassword() tries it against
        // the user at a position in the enabled list. A failed try leaves nobody logged in, which
        // CurrentUser() reports as 0; a logged-in user counts from 1.
        users.EnterPassword(QString("pw0"));
        QVERIFY(!users.CheckPassword(1));
        QCOMPARE(users.CurrentUser(), qint8(0));
        QVERIFY(users.CheckPassword(0));
        QCOMPARE(users.GetLev(), quint8(1));
        // position 2 of the enabled users is user 3
        users.EnterPassword(QString("master"));
        QVERIFY(users.CheckPassword(2));
        QCOMPARE(users.CurrentUser(), qint8(4));
        QCOMPARE(users.GetCurUserName(), QString("user3"));
        // The registers for the current user's number and name are checked after ParRefresh(), the
        // periodic duty that brings them up to date.
        users.ParRefresh();
        QCOMPARE(LocalWord[SysReg::CurrentUser], quint16(4));
        QCOMPARE(RegisterBytes(64550, 20), QByteArray("user3").leftJustified(20, '\0'));
        // the next duties leave the words as they are: no change is counted
        const quint32 changes = RegisterChanges();
        users.ParRefresh();
        users.ParRefresh();
        QCOMPARE(RegisterChanges(), changes);
        QCOMPARE(RegisterBytes(64550, 20), QByteArray("user3").leftJustified(20, '\0'));
    }

    void emptyMasterNeverMatches()
    {
        UserRight users;
        Users section = EightUsers();
        // With no master password set, an empty entry equals the empty master text and must still
        // not open any user. Position 7 also lies past the end of the list, since seven enabled
        // users occupy positions 0 to 6.
        section.master.clear();
        section.users[0].password = "x";
        Start(users, section, true);
        users.EnterPassword(QString());
        QVERIFY(!users.CheckPassword(0));
        QVERIFY(!users.CheckPassword(7));
    }

    void logouts_data()
    {
        QTest::addColumn<int>("touchAt");
        QTest::addColumn<int>("loggedOutAt");
        QTest::newRow("no touch") << -1 << 600;
        // The touch clears the count before the refresh of the same tick, so tick 300 already
        // counts as 1 and the 600th count falls on tick 300 + 599 = 899.
        QTest::newRow("touch at 300") << 300 << 899;
    }

    void logouts()
    {
        QFETCH(int, touchAt);
        QFETCH(int, loggedOutAt);
        UserRight users;
        Users section = EightUsers();
        section.autoLogout = true;
        // A logout time of 60 corresponds to 600 calls of ParRefresh(), ten per unit.
        section.logoutTime = 60;
        section.start = 1;
        Start(users, section, true);
        // The limit lies beyond both expected ticks, so a logout that never comes ends in the
        // failure below instead of an endless loop.
        for (int tick = 1; tick <= 1000; ++tick) {
            if (tick == touchAt)
                users.ClearExitTimeCount();
            users.ParRefresh();
            if (users.CurrentUser() == 0) {
                QCOMPARE(tick, loggedOutAt);
                return;
            }
        }
        QFAIL("never logged out");
    }

    void logoutRequestAndDisabledStart()
    {
        UserRight users;
        Users section = EightUsers();
        // The start user counts from 1, so 2 logs in user 1 without a password.
        section.start = 2;
        Start(users, section, true);
        // the logout is logged while operation logging is on
        QCoreApplication::setApplicationVersion("V109");
        QDir().mkpath(Utility::s_PathFileFolder);
        QFile logParam(Utility::s_PathFileFolder + "/LogParam");
        // The log parameters must be on disk before g_LogVarEvent.Init() is called, and logging
        // must be switched on before the refresh that carries out the logout.
        QVERIFY(logParam.open(QIODevice::WriteOnly));
        logParam.write(PanelFiles::LogParam());
        logParam.close();
        QVERIFY(g_LogVarEvent.Init());
        SpcData::Writer(SysReg::OperationLogOn, 1);
        SpcData::Writer(SysReg::LogoutRequest, 1);
        users.ParRefresh();
        QCOMPARE(users.CurrentUser(), qint8(0));
        // The refresh resets the request word, so one request gives one logout and one log row.
        // The row's user column is empty.
        QCOMPARE(LocalWord[SysReg::LogoutRequest], quint16(0));
        QCOMPARE(RegisterBytes(64550, 20), QByteArray(20, '\0'));
        QSqlQuery log(g_LogVarEvent.GetLogDB());
        QVERIFY(log.exec("select logid, user, content from HsLogTable"));
        QVERIFY(log.next());
        QCOMPARE(log.value(0).toInt(), 6001);
        QCOMPARE(log.value(1).toString(), QString());
        QCOMPARE(log.value(2).toString(), QString("user logout"));
        QVERIFY(!log.next());

        UserRight disabled;
        section.start = 3;   // user 2 is disabled
        Start(disabled, section, true);
        QCOMPARE(disabled.GetLev(), quint8(0));
        QCOMPARE(disabled.GetCurUserName(), QString());
        disabled.ParRefresh();
        QCOMPARE(disabled.CurrentUser(), qint8(0));
    }

    void userSelectRegister()
    {
        UserRight users;
        Users section = EightUsers();
        section.selectRegister = 500;
        section.currentRegister = 501;
        Start(users, section, true);
        // The select register logs a user in by number without any password: 6 selects user 5, and
        // the refresh copies the number to register 501.
        LocalWord[500] = 6;
        users.ParRefresh();
        QCOMPARE(users.CurrentUser(), qint8(6));
        QCOMPARE(LocalWord[501], quint16(6));
        LocalWord[500] = 9;   // above 8: ignored
        users.ParRefresh();
        QCOMPARE(users.CurrentUser(), qint8(6));
        // a remote master may read it but never write it
        QCOMPARE(SpcData::CheckAccess(500, SpcData::AttrWrite, 1), SpcData::AccessRefused);
        QCOMPARE(SpcData::CheckAccess(500, SpcData::AttrRead), SpcData::AccessGranted);
        QCOMPARE(SpcData::CheckAccess(502, SpcData::AttrWrite, 1), SpcData::AccessGranted);
    }

    // A select register in the PLC image picks nobody while its device has
    // sent nothing: the image's 0 there would log the start user out.
    void aDeviceSelectsTheUserOnlyOnceItAnswered()
    {
        AllocComWord(64);
        UserRight users;
        Users section = EightUsers();
        section.start = 2;
        section.selectRegister = 10;
        section.selectAttribute = ImageAnswers::Plc;
        Start(users, section, true);
        users.ParRefresh();
        QCOMPARE(users.CurrentUser(), qint8(2));
        // Place() puts a 5 into the image without counting as an answer from the device, so user 1
        // stays logged in. After Deliver() the 0 is a real value and logs the user out.
        ImageAnswers::Place(10, {5});
        users.ParRefresh();
        QCOMPARE(users.CurrentUser(), qint8(2));
        ImageAnswers::Deliver(10, {0});
        users.ParRefresh();
        QCOMPARE(users.CurrentUser(), qint8(0));
        // init() does not touch the PLC image, so the test gives it back itself.
        AllocComWord(0);
    }

    void remoteMasterReachesNoNameOrPassword_data()
    {
        // The rows probe the edges and inner words of the protected range: the current name at
        // 64550 to 64559, the names up to 64639, then passwords and rights up to 64679. The test
        // starts no UserRight itself, so the refusal has to follow from the address.
        QTest::addColumn<int>("address");
        QTest::newRow("current name first word") << 64550;
        QTest::newRow("current name last word") << 64559;
        QTest::newRow("user 1 name") << 64560;
        QTest::newRow("user 1 name second half") << 64565;
        QTest::newRow("user 8 name last word") << 64639;
        QTest::newRow("user 1 password") << 64640;
        QTest::newRow("user 8 rights") << 64679;
    }

    void remoteMasterReachesNoNameOrPassword()
    {
        QFETCH(int, address);
        QCOMPARE(SpcData::CheckAccess(quint16(address), SpcData::AttrRead), SpcData::AccessRefused);
        QCOMPARE(SpcData::CheckAccess(quint16(address), SpcData::AttrWrite, 0), SpcData::AccessRefused);
    }

    void saveToGlobal_data()
    {
        QTest::addColumn<int>("user");
        QTest::addColumn<bool>("clearName");
        QTest::addColumn<bool>("accepted");
        // User 0 stands for no clearing at all, as the test skips the clearing step for it.
        QTest::newRow("all complete") << 0 << false << true;
        QTest::newRow("enabled user without password") << 4 << false << false;
        QTest::newRow("enabled user without name") << 5 << true << false;
        QTest::newRow("disabled user without password") << 2 << false << true;
    }

    void saveToGlobal()
    {
        QFETCH(int, user);
        QFETCH(bool, clearName);
        QFETCH(bool, accepted);
        UserRight users;
        Start(users, EightUsers(), true);
        // All ten words are written, so nothing of the old name "user0" remains behind "new".
        SpcData::DataListWriter(quint16(64560), {quint16('n' | ('e' << 8)), quint16('w'), 0, 0, 0, 0, 0, 0, 0, 0});
        const quint16 field = quint16(clearName ? 64560 + 10 * user : 64640 + 5 * user);
        // Only the four password words are cleared; the fifth word of the block holds the rights
        // and stays as it was.
        const int words = clearName ? 10 : 4;
        if (user != 0)
            SpcData::DataListWriter(field, QVector<quint16>(words, 0).toList());
        QCOMPARE(users.SaveToGlobal(), accepted);
        // The edited name shows in Users() even when the save is refused, while the name list is
        // compared only after an accepted save.
        QCOMPARE(users.Users().at(0).name, QString("new"));
        if (accepted) {
            QStringList names;
            users.GetNameList(names);
            QCOMPARE(names.first(), QString("new"));
        }
    }

    void retainedTableOverridesProject()
    {
        {
            UserRight users;
            Start(users, EightUsers(), true);
            // Text ends at the first zero byte, so a short write is enough: "op" and a zero word
            // replace "user3" although its last character is still in the third word.
            SpcData::DataListWriter(quint16(64560 + 10 * 3), {quint16('o' | ('p' << 8)), quint16(0)});
            SpcData::Writer(64644 + 5 * 3, 0x40);
            // Enabling user 2 goes together with a name and password for it, as the save refuses
            // an enabled user lacking either.
            SpcData::Writer(64682, 1);
            SpcData::Writer(64640 + 5 * 2, quint16('z'));
            SpcData::DataListWriter(quint16(64560 + 10 * 2), {quint16('q')});
            QVERIFY(users.SaveToGlobal());
            g_DataSave.SaveParam();
        }
        // Clearing the registers proves that the values seen after the restart come from the
        // retained table. The project section passed in is the unedited one, so "op" cannot come
        // from there either.
        ClearLocalWords();
        UserRight restarted;
        Start(restarted, EightUsers(), false);
        QCOMPARE(restarted.Users().at(3).name, QString("op"));
        QCOMPARE(restarted.Users().at(3).rights, quint8(0x40));
        QVERIFY(restarted.Users().at(2).enabled);
        QCOMPARE(RegisterBytes(64560 + 30, 20), QByteArray("op").leftJustified(20, '\0'));
        QCOMPARE(LocalWord[64682], quint16(1));
        QStringList names;
        // With user 2 enabled the list has eight names, and position 2 now means user 2 instead of
        // user 3.
        QCOMPARE(restarted.GetNameList(names), quint8(8));
        restarted.EnterPassword(QString("z"));
        QVERIFY(restarted.CheckPassword(2));
    }

    // A page object shown only to grade 2 appears while user1 (grade 2) is
    // logged in and goes with the logout.
    void theLoggedInUsersRightsDecideTheConditions()
    {
        // The display conditions consult the global g_UserRight, so a local object would have no
        // effect on them.
        Start(g_UserRight, EightUsers(), true);
        // The second byte is the rights mask 0x02, which matches user 1's bit 1 << 1.
        const QByteArray record = PanelFiles::Bytes([](QDataStream& s) { s << qint8(1) << qint8(0x02); });
        QDataStream s(record);
        PanelFormat::Pin(s);
        BaseExDisplayFnc* made = nullptr;
        NewExDisplayFnc(s, made);
        // The factory hands the new object back through its reference parameter, and the test owns
        // it from here on.
        const std::unique_ptr<BaseExDisplayFnc> gradeTwo(made);
        QVERIFY(gradeTwo);
        QVERIFY(!gradeTwo->IsDisplay());
        g_UserRight.EnterPassword(QString("pw1"));
        QVERIFY(g_UserRight.CheckPassword(1));
        QVERIFY(gradeTwo->IsDisplay());
        g_UserRight.UnLoad();
        QVERIFY(!gradeTwo->IsDisplay());
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestUsers)
#include "tst_users.moc"
