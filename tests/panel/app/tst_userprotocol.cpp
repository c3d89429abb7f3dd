// The user-protocol threads with a real macro library and a serial line
// made of a pseudo-terminal pair: a damaged block, port settings that do
// not apply until the device is there, a settings change while the
// protocol runs, the protocol's frames on the line, and the hand-over
// functions of another port.
#include "MacroLibrary.h"
#include "PanelFormat.h"
#include "PtyPair.h"
#include "PublicFnc.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "TestDefinitions.h"
#include "UserDefinedThread.h"
#include "Utility.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

constexpr quint16 Com1 = SysReg::Com1Base;

QByteArray Block(qint8 end)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    s << QStringLiteral("Free Protocol") << end;
    return bytes;
}

std::unique_ptr<UserDefinedThread> Start(const MacroLibrary& library, qint8 end = -51)
{
    const QByteArray block = Block(end);
    QDataStream s(block);
    PanelFormat::Pin(s);
    return std::unique_ptr<UserDefinedThread>(new UserDefinedThread(0, s, library));
}

} // namespace

class TestUserProtocol : public QObject
{
    Q_OBJECT

    std::unique_ptr<MacroLibrary> m_Library;
    PtyPair m_Line;
    QTemporaryDir m_Dir;
    QString m_Device;

private Q_SLOTS:
    void initTestCase()
    {
        m_Library.reset(new MacroLibrary(QStringLiteral(QNP_RECORDING_MACRO)));
        QVERIFY2(m_Library->IsLoaded(), qPrintable(m_Library->Error()));
        QVERIFY2(m_Line.Start(), "socat could not make a pseudo-terminal pair");
        // COM1's device is a link that the tests make and take away
        m_Device = m_Dir.filePath(QStringLiteral("com1"));
        QProcessEnvironment env;
        env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), m_Device);
        Utility::InitPaths(env);
    }

    void init()
    {
        ClearLocalWords();
        QFile::remove(m_Device);
        // COM1 on its RS-485 device, 115200 baud, 8 data bits, 200 ms
        SpcData::Writer(Com1 + SysReg::PortCodeOffset, 1);
        SpcData::Writer(Com1 + 1, 7);
        SpcData::Writer(Com1 + 4, 1);
        SpcData::Writer(Com1 + 6, 200);
        SpcData::Writer(Com1 + SysReg::PortResultOffset, 99);
    }

    void aBlockWithoutItsEndMarkerStartsNothing()
    {
        QVERIFY(QFile::link(m_Line.First(), m_Device));
        auto thread = Start(*m_Library, 0x12);
        QVERIFY(!thread->isRunning());
        QCOMPARE(SpcData::Read(Com1 + SysReg::PortResultOffset), quint16(6));
        // the banner names the protocol all the same
        QCOMPARE(g_PublicFnc.GetProtocol(0), QStringLiteral("Free Protocol"));
    }

    void settingsThatDoNotApplyAreRetriedUntilTheyDo()
    {
        auto thread = Start(*m_Library);
        QVERIFY(thread->isRunning());
        QTRY_COMPARE(SpcData::Read(Com1 + SysReg::PortResultOffset), quint16(5));
        QVERIFY(QFile::link(m_Line.First(), m_Device));
        QTRY_COMPARE(SpcData::Read(Com1 + SysReg::PortResultOffset), quint16(0));
        // the protocol runs and its frames reach the line
        PtyPeer peer(m_Line.Second());
        QVERIFY(peer.IsOpen());
        QTRY_VERIFY(peer.Read(500).contains("UP1"));
    }

    void changedSettingsApplyBeforeTheNextRun()
    {
        QVERIFY(QFile::link(m_Line.First(), m_Device));
        auto thread = Start(*m_Library);
        QTRY_COMPARE(SpcData::Read(Com1 + SysReg::PortResultOffset), quint16(0));
        SpcData::Writer(Com1 + SysReg::PortResultOffset, 99);
        SpcData::Writer(Com1 + 1, 3);
        SpcData::Writer(Com1, 1);
        QTRY_COMPARE(SpcData::Read(Com1), quint16(0));
        QCOMPARE(SpcData::Read(Com1 + SysReg::PortResultOffset), quint16(0));
    }

    void handOverFunctionsOfAnotherPortDoNothing()
    {
        char buffer[1024] = {};
        char frame[] = "xyz";
        QCOMPARE(UserDefinedThread::GetChars(2, buffer), 0);
        QCOMPARE(UserDefinedThread::PutChars(-1, frame, 3), 0);
    }

    void stopsWithinASecond()
    {
        auto thread = Start(*m_Library);
        QTRY_COMPARE(SpcData::Read(Com1 + SysReg::PortResultOffset), quint16(5));
        QElapsedTimer clock;
        clock.start();
        thread.reset();
        QVERIFY(clock.elapsed() < 1000);
    }
};

QTEST_GUILESS_MAIN(TestUserProtocol)
#include "tst_userprotocol.moc"
