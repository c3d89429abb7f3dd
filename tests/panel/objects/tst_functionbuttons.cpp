// The function and multi-function buttons as the panel reads them: the
// golden records the editor's tests build from the record tables, and the
// editor's own build output of every function, each read through the object
// factory to its last byte; then what a touch of the golden buttons does:
// the language switch, the screen-saver keypad, the protected CSV export,
// and the eight steps of the multi-function button, the frame jump last,
// and a frame jump and a keypad asked for at the press that wait for the
// release of a held touch.
#include "Button.h"
#include "ConditionRights.h"
#include "DataAccess.h"
#include "KeyBuff.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PublicFnc.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "TestClock.h"
#include "TestRights.h"
#include "Utility.h"
#include "WinControl.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The golden buttons may be touched by the user levels 1 and 8.
bool LocalBit(int word, int bit)
{
    return (LocalWord[word] >> bit) & 1;
}

} // namespace

class TestFunctionButtons : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;
    QWidget m_Page;

    // The buttons of a list file of fixtures/panel/function-buttons, read
    // as a screen is; false when the list did not end right after them.
    bool ReadFixture(const QString& name)
    {
        QFile fixture(PanelFixtures::Path("function-buttons/" + name));
        if (!fixture.open(QIODevice::ReadOnly))
            return false;
        const QByteArray list = fixture.readAll() + char(PanelFormat::EndMarker);
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context;
        context.parent = &m_Page;
        return ObjectFactory::ReadList(s, context) && s.atEnd();
    }

    Button* Only()
    {
        const QList<Button*> buttons = m_Page.findChildren<Button*>();
        return buttons.size() == 1 ? buttons.first() : nullptr;
    }

    // The golden buttons' minimum press time is 300 ms: 60 refresh ticks.
    static constexpr int Held = 61;

    // on the test's steady clock, 5 ms apart
    static void Ticks(Button* button, int n)
    {
        for (int i = 0; i < n; ++i) {
            button->slotTimeUpdate();
            TestClock::Advance(5);
        }
    }

    static void Touch(Button* button)
    {
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        Ticks(button, Held);
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        Ticks(button, 3);
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestClock::Use();
        QVERIFY(m_Dir.isValid());
        QProcessEnvironment env;
        env.insert(QStringLiteral("HMI_DIR"), m_Dir.filePath("hmi"));
        env.insert(QStringLiteral("QNPANEL_ROOT"), m_Dir.filePath("root"));
        env.insert(QStringLiteral("QNPANEL_DEV_BUZZER"), m_Dir.filePath("buzzer"));
        Utility::InitPaths(env);
        ConditionRights::Install(&Rights);
        m_Page.resize(800, 480);
    }

    void cleanupTestCase()
    {
        TestClock::Restore();
        ConditionRights::Install(nullptr);
    }

    void init()
    {
        ClearLocalWords();
        g_KeyBuff = KeyBuff();
        TestRights = 0x81;
        qDeleteAll(m_Page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        // Three frames, frame 0 shown; two project languages.
        const QByteArray screens = PanelFiles::Bytes([](QDataStream& s) {
            s << qint8(2) << qint8(0) << qint16(3) << qint16(0) << qint16(0) << false << qint8(0);
        });
        QDataStream s(screens);
        PanelFormat::Pin(s);
        QVERIFY(g_WinControl.Init(s));
        const QByteArray settings = PanelFiles::Bytes([](QDataStream& s) {
            s << qint8(0) << qint8(0) << qint8(2) << QStringLiteral("English") << false << qint8(5) << false << false
              << QColor(Qt::red) << false << qint8(5) << false << QString() << false << QString();
        });
        QDataStream p(settings);
        PanelFormat::Pin(p);
        g_PublicFnc.Init(p);
    }

    // ---- Reading ----

    void goldenRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("language switch") << "funcbutton_V109.bin";
        QTest::newRow("screen-saver keypad") << "funcbutton_keypad_V109.bin";
        QTest::newRow("CSV export") << "funcbutton_csvexport_V109.bin";
        QTest::newRow("multi-function") << "multifuncbutton_V109.bin";
    }

    void goldenRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QVERIFY(ReadFixture(file));
        Button* button = Only();
        QVERIFY(button);
        QCOMPARE(button->geometry(), QRect(61, 30, 80, 40));
        QVERIFY(button->RecordRead() && button->HasFace() && button->HasFunction());
    }

    // What the editor's build writes for every function of the list and for
    // a multi-function button with steps of every kind.
    void theEditorsBuildIsReadToItsEnd()
    {
        QVERIFY(ReadFixture("built_V109.bin"));
        const QList<Button*> buttons = m_Page.findChildren<Button*>();
        QCOMPARE(buttons.size(), 27);
        for (const Button* button : buttons)
            QVERIFY(button->RecordRead() && button->HasFace() && button->HasFunction());
    }

    // ---- Touches ----

    // The language switch acts on press: the project language register
    // (LW64009) names the second language.
    void theLanguageSwitch()
    {
        QVERIFY(ReadFixture("funcbutton_V109.bin"));
        Button* button = Only();
        QVERIFY(button);
        QCOMPARE(int(SpcData::Read(SysReg::ProjectLanguage)), 0);
        Touch(button);
        QCOMPARE(int(SpcData::Read(SysReg::ProjectLanguage)), 1);
        QVERIFY(LocalBit(4, 0));   // the notification
    }

    // The screen-saver time's keypad on LW64010, from 0 to 60.
    void theScreenSaverKeypad()
    {
        QVERIFY(ReadFixture("funcbutton_keypad_V109.bin"));
        Touch(Only());
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::NumberKeyboard));
        QCOMPARE(g_KeyBuff.address, quint16(64010));
        QCOMPARE(g_KeyBuff.maximum.toInt(), 60);
        QCOMPARE(g_KeyBuff.minimum.toInt(), 0);
    }

    // A protected export asks for its password first.
    void theProtectedExport()
    {
        QVERIFY(ReadFixture("funcbutton_csvexport_V109.bin"));
        Touch(Only());
        QCOMPARE(g_KeyBuff.expectedPassword, QString("Ab12"));
    }

    // The eight steps on release, the frame jump last; the jog holds its
    // coil at 0 while pressed.
    void theMultiFunctionSteps()
    {
        QVERIFY(ReadFixture("multifuncbutton_V109.bin"));
        Button* button = Only();
        QVERIFY(button);
        LocalWord[3] = quint16(1 << 6);   // the reset coil is on, the toggled one off
        LocalWord[4] = quint16(1 << 1);
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        Ticks(button, Held);
        QVERIFY(!LocalBit(4, 1));   // the jog, held
        QVERIFY(!LocalBit(3, 5));   // the others act on release
        QCOMPARE(LocalWord[100], quint16(0));
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        Ticks(button, 3);
        QVERIFY(LocalBit(3, 5));
        QVERIFY(!LocalBit(3, 6));
        QVERIFY(LocalBit(3, 7));
        QVERIFY(LocalBit(4, 1));
        QCOMPARE(LocalWord[100], quint16(-7));
        QCOMPARE(LocalWord[104], quint16(0x0093));
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::NumberKeyboard));
        QCOMPARE(g_KeyBuff.address, quint16(102));
        QCOMPARE(int(g_KeyBuff.decimals), 4);
        QVERIFY(g_WinControl.FrameRefresh());
        QCOMPARE(g_WinControl.GetFrame(), 1);
    }

    // A frame jump and a keypad entry acting on press beside a coil set on
    // release and a jog: the touch is held while the screens settle every
    // 100 ms, as the host window settles them, and a frame that changes
    // deletes the button with it. While the finger is down the frame stays
    // and no keypad is asked for (it would take the touch); at the release
    // the coil is set, the jog lets go, then the keypad is asked for and the
    // frame changes.
    void theScreenChangesAfterTheRelease()
    {
        QVERIFY(ReadFixture("multifuncbutton_jumponpress_V109.bin"));
        QPointer<Button> button = Only();
        QVERIFY(button);
        const auto settle = [&button] {
            if (g_WinControl.FrameRefresh())
                delete button.data();
        };
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // 0.6 s held: the press delay, then three settles
        for (int tick = 0; tick < 2 * Held && button; ++tick) {
            Ticks(button, 1);
            if (tick % 20 == 19)
                settle();
        }
        QVERIFY2(button, "the frame changed under the held touch");
        QCOMPARE(g_WinControl.GetFrame(), 0);
        QVERIFY(LocalBit(4, 1));    // the jog, held
        QVERIFY(!LocalBit(3, 5));   // the set acts on release
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::NoKeyboard));
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        Ticks(button, 3);
        QVERIFY(LocalBit(3, 5));
        QVERIFY(!LocalBit(4, 1));
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::NumberKeyboard));
        QCOMPARE(g_KeyBuff.address, quint16(102));
        settle();
        QCOMPARE(g_WinControl.GetFrame(), 2);
    }
};

QTEST_MAIN(TestFunctionButtons)
#include "tst_functionbuttons.moc"
