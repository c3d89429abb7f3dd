// The user-protocol threads with a real macro library and a serial line
// made of a pseudo-terminal pair: a damaged block, port settings that do
// not apply until the device is there, a settings change while the
// protocol runs, the protocol's frames on the line, a request answered
// through the hand-over functions, a stop while the protocol waits for an
// answer, and the hand-over functions of another port.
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
constexpr quint16 Com2 = SysReg::Com2Base;

QByteArray Block(qint8 end)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    s << QStringLiteral("Free Protocol") << end;
    return bytes;
}

std::unique_ptr<UserDefinedThread> Start(const MacroLibrary& library, qint8 end = -51, quint8 port = 0)
{
    const QByteArray block = Block(end);
    QDataStream s(block);
    PanelFormat::Pin(s);
    return std::unique_ptr<UserDefinedThread>(new UserDefinedThread(port, s, library));
}

// What the far end reads until `wanted` has come, for at most timeoutMs.
QByteArray ReadOnLineUntil(PtyPeer& peer, const QByteArray& wanted, int timeoutMs = 5000)
{
    QByteArray seen;
    QElapsedTimer clock;
    clock.start();
    while (!seen.contains(wanted) && clock.elapsed() < timeoutMs)
        seen += peer.Read(100, 20);
    return seen;
}

} // namespace

class TestUserProtocol : public QObject
{
    Q_OBJECT

    std::unique_ptr<MacroLibrary> m_Library;
    PtyPair m_Line;
    PtyPair m_Line2;
    QTemporaryDir m_Dir;
    QString m_Device;
    QString m_Device2;

private Q_SLOTS:
    void initTestCase()
    {
        m_Library.reset(new MacroLibrary(QStringLiteral(QNP_RECORDING_MACRO)));
        QVERIFY2(m_Library->IsLoaded(), qPrintable(m_Library->Error()));
        QVERIFY2(m_Line.Start(), "socat could not make a pseudo-terminal pair");
        QVERIFY2(m_Line2.Start(), "socat could not make a pseudo-terminal pair");
        // COM1's device is a link that the tests make and take away
        m_Device = m_Dir.filePath(QStringLiteral("com1"));
        m_Device2 = m_Dir.filePath(QStringLiteral("com2"));
        QVERIFY(QFile::link(m_Line2.First(), m_Device2));
        QProcessEnvironment env;
        env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), m_Device);
        env.insert(QStringLiteral("QNPANEL_DEV_TTYO0"), m_Device2);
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
        // COM2 on its RS-232 device, 115200 baud, 8 data bits; a device
        // that answers at once is given plenty of time
        SpcData::Writer(Com2 + SysReg::PortCodeOffset, 0);
        SpcData::Writer(Com2 + 1, 7);
        SpcData::Writer(Com2 + 4, 1);
        SpcData::Writer(Com2 + 6, 3000);
        SpcData::Writer(Com2 + SysReg::PortResultOffset, 99);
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

    // The protocol asks, the device answers, and the protocol puts the
    // answer it got back on the line with its length.
    void aRequestIsAnsweredThroughTheHandOverFunctions()
    {
        PtyPeer peer(m_Line2.Second());
        QVERIFY(peer.IsOpen());
        auto thread = Start(*m_Library, -51, 1);
        QTRY_COMPARE(SpcData::Read(Com2 + SysReg::PortResultOffset), quint16(0));
        QVERIFY(ReadOnLineUntil(peer, "Q2").endsWith("Q2"));
        QVERIFY(peer.Write("xyz"));
        QVERIFY(ReadOnLineUntil(peer, "A3:xyz").contains("A3:xyz"));
    }

    // The panel closes while the protocol waits for an answer that does
    // not come: the wait ends with the thread, not with the time-out.
    void stopsWhileTheProtocolWaitsForAnAnswer()
    {
        SpcData::Writer(Com2 + 6, 20000);
        PtyPeer peer(m_Line2.Second());
        QVERIFY(peer.IsOpen());
        auto thread = Start(*m_Library, -51, 1);
        QVERIFY(ReadOnLineUntil(peer, "Q2").endsWith("Q2"));
        QElapsedTimer clock;
        clock.start();
        thread.reset();
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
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
