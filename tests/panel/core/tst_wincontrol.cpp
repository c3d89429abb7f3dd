// The screen state: the screen saver, frame changes closing the windows,
// the 64-window limit, and frame switching by PLC words and bits, read from
// a screens section written from its field table.
#include "ImageAnswers.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "StcRegTriple.h"
#include "WinControl.h"

#include <QBuffer>
#include <QtTest>

namespace {

struct WordSwitch
{
    quint16 address;
    bool reset;
    qint8 action;   // 0 frame, 1 pop-up window
    quint16 area = 0;   // the panel's memory, or ImageAnswers::Plc
};

struct BitSwitch
{
    quint16 address;
    quint8 bit;
    bool trigger;
    qint8 target;
    bool reset;
    qint8 action;
    quint16 area = 0;
};

struct Screens
{
    qint8 dialogs = 8;
    qint8 sysDialogs = 2;
    qint16 frames = 5;
    qint16 start = 0;
    qint16 saverFrame = 3;
    bool saverOn = false;
    int frameRegister = -1;   // local word, or none
    QList<WordSwitch> words;
    QList<BitSwitch> bits;
};

void WriteTriple(QDataStream& s, quint16 address, quint8 bit = 0, quint16 area = 0)
{
    s << qint16(bit | area) << qint16(address) << qint16(0);
}

// The screens section of the parameter file.
QByteArray Section(const Screens& screens)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    const qint8 flags = qint8((screens.frameRegister >= 0 ? 1 : 0) | (screens.words.isEmpty() ? 0 : 2)
                              | (screens.bits.isEmpty() ? 0 : 4));
    s << screens.dialogs << screens.sysDialogs << screens.frames << screens.start << screens.saverFrame
      << screens.saverOn << flags;
    if (screens.frameRegister >= 0)
        WriteTriple(s, quint16(screens.frameRegister));
    if (!screens.words.isEmpty()) {
        s << qint8(screens.words.size());
        for (const WordSwitch& w : screens.words) {
            WriteTriple(s, w.address, 0, w.area);
            s << w.reset << w.action;
        }
    }
    if (!screens.bits.isEmpty()) {
        s << qint8(screens.bits.size());
        for (const BitSwitch& b : screens.bits) {
            WriteTriple(s, b.address, b.bit, b.area);
            s << b.trigger << b.target << b.reset << b.action;
        }
    }
    return bytes;
}

bool Load(WinControl& control, const Screens& screens)
{
    const QByteArray bytes = Section(screens);
    QDataStream s(bytes);
    return control.Init(s) && s.atEnd();
}

void SetWord(quint16 address, quint16 value)
{
    QWriteLocker lock(&g_InDateLock);
    LocalWord[address] = value;
}

quint16 Word(quint16 address)
{
    QReadLocker lock(&g_InDateLock);
    return LocalWord[address];
}

} // namespace

class TestWinControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
    }

    void screenSaverStartsAfterItsIdleTime_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("quietRefreshes");   // refreshes that do not start it, 0: it never starts

        QTest::newRow("1 minute: the 602nd refresh") << true << 1 << 601;
        QTest::newRow("61 minutes count as 60") << true << 61 << 36001;
        QTest::newRow("0 minutes: never") << true << 0 << 0;
        QTest::newRow("switched off: never") << false << 1 << 0;
    }

    void screenSaverStartsAfterItsIdleTime()
    {
        QFETCH(bool, enabled);
        QFETCH(int, minutes);
        QFETCH(int, quietRefreshes);
        WinControl control;
        Screens screens;
        screens.saverOn = enabled;
        QVERIFY(Load(control, screens));
        SpcData::Writer(SysReg::ScreenSaverTime, quint16(minutes));
        const int refreshes = quietRefreshes > 0 ? quietRefreshes : 40000;
        for (int i = 0; i < refreshes; ++i)
            QVERIFY2(!control.FrameRefresh(), qPrintable(QString::number(i)));
        QCOMPARE(Word(SysReg::ScreenSaverShown), quint16(0));
        if (quietRefreshes == 0)
            return;
        QVERIFY(control.FrameRefresh());
        QCOMPARE(control.GetFrame(), 3);
        QCOMPARE(Word(SysReg::ScreenSaverShown), quint16(1));
        QCOMPARE(Word(SysReg::CurrentFrame), quint16(3));
    }

    void aTouchOnTheSaverShowsThePreviousFrameAgain()
    {
        WinControl control;
        Screens screens;
        screens.saverOn = true;
        screens.start = 1;
        QVERIFY(Load(control, screens));
        SpcData::Writer(SysReg::ScreenSaverTime, 1);
        while (!control.FrameRefresh()) {
        }
        QCOMPARE(control.GetFrame(), 3);
        QVERIFY(!control.FrameRefresh());
        control.ScreenSaverPress();
        QVERIFY(control.FrameRefresh());
        QCOMPARE(control.GetFrame(), 1);
        QCOMPARE(Word(SysReg::ScreenSaverShown), quint16(0));
    }

    // Positions outside the frame list name no frame file: the first frame
    // stands in for them, at start and as the saver.
    void startAndSaverFramesStayInTheList_data()
    {
        QTest::addColumn<qint16>("start");
        QTest::addColumn<qint16>("saverFrame");
        QTest::addColumn<int>("shownAtStart");
        QTest::addColumn<int>("shownAsSaver");
        QTest::newRow("both in the list") << qint16(4) << qint16(3) << 4 << 3;
        QTest::newRow("start -1") << qint16(-1) << qint16(3) << 0 << 3;
        QTest::newRow("start 5 of 5 frames") << qint16(5) << qint16(3) << 0 << 3;
        QTest::newRow("saver -1") << qint16(2) << qint16(-1) << 2 << 0;
        QTest::newRow("saver 300") << qint16(2) << qint16(300) << 2 << 0;
    }
    void startAndSaverFramesStayInTheList()
    {
        QFETCH(qint16, start);
        QFETCH(qint16, saverFrame);
        QFETCH(int, shownAtStart);
        QFETCH(int, shownAsSaver);
        WinControl control;
        Screens screens;
        screens.start = start;
        screens.saverFrame = saverFrame;
        screens.saverOn = true;
        QVERIFY(Load(control, screens));
        QCOMPARE(control.GetFrame(), shownAtStart);
        SpcData::Writer(SysReg::ScreenSaverTime, 1);
        QVERIFY(!control.FrameRefresh());
        QCOMPARE(Word(SysReg::CurrentFrame), quint16(shownAtStart));
        int refreshes = 1;
        while (!control.FrameRefresh() && refreshes < 1000)
            ++refreshes;
        QCOMPARE(control.GetFrame(), shownAsSaver);
        QCOMPARE(Word(SysReg::CurrentFrame), quint16(shownAsSaver));
        QCOMPARE(Word(SysReg::ScreenSaverShown), quint16(1));
    }

    void aFrameChangeClosesEveryWindow()
    {
        WinControl control;
        QVERIFY(Load(control, Screens()));
        control.SetDialog(1, true);
        control.SetSysDialog(0, true);
        QCOMPARE(control.DialogRefresh(), quint64(2));
        QCOMPARE(control.SysDialogRefresh(), quint64(1));
        control.SetFrame(2);
        QVERIFY(control.FrameRefresh());
        QCOMPARE(control.GetFrame(), 2);
        QCOMPARE(control.GetDialog(), quint64(0));
        QCOMPARE(control.GetSysDialog(), quint64(0));
        QCOMPARE(control.DialogRefresh(), quint64(0));
        QCOMPARE(Word(SysReg::CurrentFrame), quint16(2));
    }

    void requestsOutsideTheCountsAreIgnored_data()
    {
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("window");
        QTest::addColumn<quint64>("changed");
        QTest::newRow("window 3 of 8") << 8 << 3 << quint64(8);
        QTest::newRow("window 8 of 8") << 8 << 8 << quint64(0);
        QTest::newRow("window 63 of 70") << 70 << 63 << (quint64(1) << 63);
        QTest::newRow("window 64 of 70 never opens") << 70 << 64 << quint64(0);
    }

    void requestsOutsideTheCountsAreIgnored()
    {
        QFETCH(int, dialogs);
        QFETCH(int, window);
        QFETCH(quint64, changed);
        WinControl control;
        Screens screens;
        screens.dialogs = qint8(dialogs);
        QVERIFY(Load(control, screens));
        control.SetDialog(quint16(window), true);
        QCOMPARE(control.DialogRefresh(), changed);
        control.SetFrame(5);   // frame 5 of 5 does not exist
        QVERIFY(!control.FrameRefresh());
    }

    void aWordSwitchesTheFrame()
    {
        WinControl control;
        Screens screens;
        screens.frameRegister = 700;
        screens.words = {{500, true, 0}};
        // a word that holds a frame at start switches at the first refresh
        SetWord(500, 4);
        QVERIFY(Load(control, screens));
        QVERIFY(control.FrameRefresh());
        QCOMPARE(control.GetFrame(), 4);
        QCOMPARE(Word(700), quint16(4));
        // reset after use, at the next refresh
        QVERIFY(!control.FrameRefresh());
        QCOMPARE(Word(500), quint16(0xFFFF));
        SetWord(500, 1);
        QVERIFY(control.FrameRefresh());
        QCOMPARE(control.GetFrame(), 1);
        QCOMPARE(Word(700), quint16(1));
    }

    void oneWordWritten0xFFFFClosesTheWindowsOfEveryWord()
    {
        WinControl control;
        Screens screens;
        screens.words = {{501, false, 1}, {502, false, 1}};
        QVERIFY(Load(control, screens));
        // each refresh settles the windows, as the main loop's tick does
        SetWord(501, 2);
        QVERIFY(!control.FrameRefresh());
        QCOMPARE(control.DialogRefresh(), quint64(0x04));
        SetWord(502, 4);
        QVERIFY(!control.FrameRefresh());
        QCOMPARE(control.DialogRefresh(), quint64(0x10));
        SetWord(501, 0xFFFF);
        QVERIFY(!control.FrameRefresh());
        QCOMPARE(control.DialogRefresh(), quint64(0x14));
        QCOMPARE(control.GetDialog(), quint64(0));
    }

    void aBitSwitchesOnItsEdge()
    {
        WinControl control;
        Screens screens;
        screens.bits = {{600, 3, true, 2, true, 0}};
        QVERIFY(Load(control, screens));
        QVERIFY(!control.FrameRefresh());
        SetWord(600, 1 << 3);
        QVERIFY(control.FrameRefresh());
        QCOMPARE(control.GetFrame(), 2);
        // reset: the bit is written back to the inverse of its trigger value
        QCOMPARE(Word(600), quint16(0));
    }

    void aBitWithoutResetKeepsItsWindowOpenWhileItIsSet()
    {
        WinControl control;
        Screens screens;
        screens.bits = {{600, 0, false, 5, false, 1}};
        SetWord(600, 1);
        QVERIFY(Load(control, screens));
        QVERIFY(!control.FrameRefresh());
        QCOMPARE(control.DialogRefresh(), quint64(0));
        SetWord(600, 0);
        QVERIFY(!control.FrameRefresh());
        QCOMPARE(control.DialogRefresh(), quint64(1) << 5);
        QVERIFY(!control.FrameRefresh());
        QCOMPARE(control.DialogRefresh(), quint64(0));
        SetWord(600, 1);
        QVERIFY(!control.FrameRefresh());
        QCOMPARE(control.DialogRefresh(), quint64(1) << 5);
        QCOMPARE(control.GetDialog(), quint64(0));
    }

    void aBitThatHoldsItsTriggerAtStartCountsAsAnEdge()
    {
        WinControl control;
        Screens screens;
        screens.bits = {{600, 0, true, 3, false, 0}};
        SetWord(600, 1);
        QVERIFY(Load(control, screens));
        QVERIFY(control.FrameRefresh());
        QCOMPARE(control.GetFrame(), 3);
        // without reset, the level alone switches no more
        control.SetFrame(0);
        QVERIFY(control.FrameRefresh());
        QVERIFY(!control.FrameRefresh());
        QCOMPARE(control.GetFrame(), 0);
    }

    // A switch register in the PLC image switches nothing while its device
    // has sent nothing: the image's 0 there is no frame, window or bit state
    // the device chose. The first value it sends switches as a change does.
    void aDeviceSwitchesOnlyOnceItAnswered_data()
    {
        QTest::addColumn<bool>("word");
        QTest::addColumn<qint8>("action");
        QTest::addColumn<bool>("trigger");
        QTest::addColumn<quint16>("sent");
        QTest::newRow("a word to frame 0") << true << qint8(0) << false << quint16(0);
        QTest::newRow("a word to window 0") << true << qint8(1) << false << quint16(0);
        QTest::newRow("a bit on OFF to frame 4") << false << qint8(0) << false << quint16(0);
        QTest::newRow("a bit on ON to frame 4") << false << qint8(0) << true << quint16(1);
    }
    void aDeviceSwitchesOnlyOnceItAnswered()
    {
        QFETCH(bool, word);
        QFETCH(qint8, action);
        QFETCH(bool, trigger);
        QFETCH(quint16, sent);
        AllocComWord(64);
        Screens screens;
        screens.start = 2;
        if (word)
            screens.words = {WordSwitch{20, false, action, ImageAnswers::Plc}};
        else
            screens.bits = {BitSwitch{20, 0, trigger, 4, true, 0, ImageAnswers::Plc}};
        WinControl control;
        QVERIFY(Load(control, screens));
        // the value is in the image, placed by no answer
        ImageAnswers::Place(20, {sent});
        for (int i = 0; i < 3; ++i)
            QVERIFY(!control.FrameRefresh());
        QCOMPARE(control.GetFrame(), 2);
        QCOMPARE(control.DialogRefresh(), quint64(0));
        ImageAnswers::Deliver(20, {sent});
        control.FrameRefresh();
        if (action == 1)
            QCOMPARE(control.DialogRefresh(), quint64(1));
        else
            QCOMPARE(control.GetFrame(), word ? 0 : 4);
        AllocComWord(0);
    }

    // A switch with reset re-requests its target while its device still
    // sends the trigger, not while it is silent: the reset write, dropped
    // undelivered, puts the device's last word back into the image, and
    // taking that for a new word of the device held the operator on the
    // target frame.
    void aResetSwitchActsOnEachAnswerNotOnTheImageAfterIt_data()
    {
        QTest::addColumn<bool>("word");
        QTest::addColumn<quint16>("sent");
        QTest::addColumn<int>("target");
        QTest::addColumn<quint16>("reset");
        QTest::newRow("a bit") << false << quint16(1) << 4 << quint16(0);
        QTest::newRow("a word") << true << quint16(3) << 3 << quint16(0xFFFF);
    }
    void aResetSwitchActsOnEachAnswerNotOnTheImageAfterIt()
    {
        QFETCH(bool, word);
        QFETCH(quint16, sent);
        QFETCH(int, target);
        QFETCH(quint16, reset);
        AllocComWord(64);
        Screens screens;
        if (word)
            screens.words = {WordSwitch{20, true, 0, ImageAnswers::Plc}};
        else
            screens.bits = {BitSwitch{20, 0, true, 4, true, 0, ImageAnswers::Plc}};
        WinControl control;
        QVERIFY(Load(control, screens));
        const auto image = [] {
            QReadLocker lock(&g_ComDateLock);
            return g_ComWord[20];
        };
        // a word is reset at the refresh after its switch, a bit at once
        const auto switched = [&] {
            const bool changed = control.FrameRefresh();
            control.FrameRefresh();
            return changed && control.GetFrame() == target && image() == reset;
        };
        ImageAnswers::Deliver(20, {sent});
        QVERIFY(switched());
        // the device falls silent: the reset is dropped, the image shows
        // the device's last word again; the operator leaves the frame
        ImageAnswers::Place(20, {sent});
        control.SetFrame(1);
        for (int i = 0; i < 3; ++i)
            control.FrameRefresh();
        QCOMPARE(control.GetFrame(), 1);
        QCOMPARE(image(), sent);   // no further reset while silent
        // the device answers again, still with the trigger
        ImageAnswers::Deliver(20, {sent});
        QVERIFY(switched());
        AllocComWord(0);
    }

    void aDamagedSectionIsRefused()
    {
        WinControl control;
        Screens screens;
        screens.words = {{500, false, 0}};
        const QByteArray bytes = Section(screens);
        QDataStream cut(bytes.left(bytes.size() - 3));
        QVERIFY(!control.Init(cut));
    }
};

QTEST_GUILESS_MAIN(TestWinControl)
#include "tst_wincontrol.moc"
