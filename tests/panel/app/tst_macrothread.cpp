// The macro thread against a real macro library loaded with dlopen: which
// init, close and cyclic macros run when, with which tick and ready flag,
// that init and close macros never run while a cyclic macro runs, that a
// run that read a register its device has yet to deliver writes nothing to
// a device from that read on, and that a missing or broken library is
// refused.
#include "ImageAnswers.h"
#include "ImageDeliveries.h"
#include "MacroLibrary.h"
#include "MacroThread.h"
#include "RegisterMemory.h"
#include "TestDefinitions.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <dlfcn.h>
#include <memory>

namespace {

// The recording library's own record, reached like the runtime reaches it.
struct Recorder
{
    void* handle = dlopen(QNP_RECORDING_MACRO, RTLD_NOW);
    template<typename F>
    F Get(const char* name) const
    {
        return reinterpret_cast<F>(dlsym(handle, name));
    }
    QStringList Log() const
    {
        const QString text = QString::fromLatin1(Get<const char* (*)()>("TestMacro_Log")());
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void Reset() const { Get<void (*)()>("TestMacro_Reset")(); }
    void SetCount(int type, int page, int count) const
    {
        Get<void (*)(int, int, int)>("TestMacro_SetCount")(type, page, count);
    }
    void SetSleep(int ms) const { Get<void (*)(int)>("TestMacro_SetSleep")(ms); }
    int Overlaps() const { return Get<int (*)()>("TestMacro_Overlaps")(); }
    int Runs() const { return Get<int (*)()>("TestMacro_Runs")(); }
    void SetImageCopy(int from, int to) const { Get<void (*)(int, int)>("TestMacro_SetImageCopy")(from, to); }
    void SetSwitchMarks(bool on) const { Get<void (*)(bool)>("TestMacro_SetSwitchMarks")(on); }
};

QStringList Runs(const QStringList& log)
{
    return log.filter(QRegularExpression(QStringLiteral("^run ")));
}

quint16 Local(int address)
{
    QReadLocker lock(&g_InDateLock);
    return LocalWord[address];
}

quint16 Image(int address)
{
    QReadLocker lock(&g_ComDateLock);
    return g_ComWord[size_t(address)];
}

// A fresh image whose word 10 holds 41, in a read map or not, delivered
// by its device or only placed there.
void HoldWordTen(bool polled, bool delivered)
{
    AllocComWord(64);
    if (polled) {
        QWriteLocker lock(&g_ComDateLock);
        ImageDeliveries::NotePolled(10, 1);
    }
    if (delivered)
        ImageAnswers::Deliver(10, {41});
    else
        ImageAnswers::Place(10, {41});
}

} // namespace

class TestMacroThread : public QObject
{
    Q_OBJECT

    std::unique_ptr<MacroLibrary> m_Library;
    Recorder m_Recorder;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_Recorder.handle);
        m_Library.reset(new MacroLibrary(QStringLiteral(QNP_RECORDING_MACRO)));
        QVERIFY2(m_Library->IsLoaded(), qPrintable(m_Library->Error()));
    }

    void init()
    {
        m_Recorder.Reset();
        ClearLocalWords();
    }

    void libraryIsRefusedUnlessItHasEveryOperation_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("error");
        QTest::newRow("the project's library") << "macro" << true << "";
        QTest::newRow("missing file") << "missing" << false << "libMacro.so";
        QTest::newRow("not a shared library") << "garbage" << false << "libMacro.so";
        QTest::newRow("a library without the macro classes") << "libm" << false << "_ZN7MyMacroC1Ev";
    }

    void libraryIsRefusedUnlessItHasEveryOperation()
    {
        QFETCH(QString, kind);
        QFETCH(bool, loads);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("libMacro.so"));
        if (kind == QLatin1String("macro")) {
            path = QStringLiteral(QNP_RECORDING_MACRO);
        } else if (kind == QLatin1String("garbage")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\x7f" "ELF but not really a library");
        } else if (kind == QLatin1String("libm")) {
            path = QStringLiteral("libm.so.6");
        }
        const MacroLibrary library(path);
        QCOMPARE(library.IsLoaded(), loads);
        QVERIFY2(library.Error().contains(error), qPrintable(library.Error()));
    }

    void closingTheFrameClosesItsWindowsFirst()
    {
        MacroThread macros(*m_Library);
        macros.SwitchPage(MacroThread::GlobalStart, 0);
        macros.SwitchPage(MacroThread::FrameOpened, 5);
        macros.SwitchPage(MacroThread::DialogOpened, 2);
        macros.SwitchPage(MacroThread::DialogOpened, 40);
        QCOMPARE(macros.OpenWindows(), (quint64(1) << 2) | (quint64(1) << 40));
        macros.SwitchPage(MacroThread::FrameClosed, 0);
        QCOMPARE(m_Recorder.Log(), QStringList({"switch 0 0", "switch 1 5", "switch 3 2", "switch 3 40", "switch 4 2",
                                                "switch 4 40", "switch 2 5"}));
        QCOMPARE(macros.OpenWindows(), quint64(0));
    }

    void windowsFrom64OnRunOnlyTheirInitMacros()
    {
        m_Recorder.SetCount(2, 70, 1);
        m_Recorder.SetCount(2, 3, 1);
        MacroThread macros(*m_Library);
        macros.SwitchPage(MacroThread::FrameOpened, 0);
        macros.SwitchPage(MacroThread::DialogOpened, 70);
        macros.SwitchPage(MacroThread::DialogOpened, 3);
        QCOMPARE(macros.OpenWindows(), quint64(1) << 3);
        macros.start();
        for (int i = 0; i < 5; ++i) {
            macros.TimeUpdate(true);
            QTest::qWait(30);
        }
        QTRY_VERIFY(Runs(m_Recorder.Log()).size() >= 3);
        const QStringList runs = Runs(m_Recorder.Log());
        QVERIFY(runs.filter(QStringLiteral("run 2 70")).isEmpty());
        QCOMPARE(runs.filter(QStringLiteral("run 2 3")).size(), runs.size());
        QVERIFY(m_Recorder.Log().contains(QStringLiteral("switch 3 70")));
    }

    void readyFlagIsFalseUntilEveryChannelPolled()
    {
        m_Recorder.SetCount(0, 0, 1);
        m_Recorder.SetCount(1, 4, 1);
        MacroThread macros(*m_Library);
        macros.SwitchPage(MacroThread::FrameOpened, 4);
        macros.start();
        QTRY_COMPARE(Runs(m_Recorder.Log()).size(), 2);
        for (int i = 0; i < 3; ++i) {
            macros.TimeUpdate(false);
            QTest::qWait(30);
        }
        // the first pass and one a tick, two macros each
        QTRY_COMPARE(Runs(m_Recorder.Log()).size(), 8);
        const QStringList before = Runs(m_Recorder.Log());
        QCOMPARE(before.filter(QStringLiteral("true")).size(), 0);
        QVERIFY(before.contains(QStringLiteral("run 0 0 0 false")));
        QVERIFY(before.contains(QStringLiteral("run 1 4 0 false")));

        m_Recorder.Reset();
        m_Recorder.SetCount(0, 0, 1);
        m_Recorder.SetCount(1, 4, 1);
        for (int i = 0; i < 3; ++i) {
            macros.TimeUpdate(i == 0);
            QTest::qWait(30);
        }
        QTRY_VERIFY(Runs(m_Recorder.Log()).size() >= 4);
        // once set, the flags stay set for global and frame macros
        QCOMPARE(Runs(m_Recorder.Log()).filter(QStringLiteral("false")), QStringList());
    }

    void macrosReachTheRegistersThroughTheHandedFunctions()
    {
        m_Recorder.SetCount(0, 0, 1);
        {
            QWriteLocker lock(&g_InDateLock);
            LocalWord[101] = 1234;
        }
        MacroThread macros(*m_Library);
        macros.start();
        for (int i = 0; i < 4; ++i)
            macros.TimeUpdate(false);
        QTRY_COMPARE(Local(102), quint16(1234));
        QTRY_VERIFY(Local(100) > 0);
        QVERIFY(Local(100) <= macros.Tick());
    }

    // The cyclic macro writes its tick into local word 100, then copies
    // image word 10 plus one into image word 20 and sets local word 103.
    // Image word 10 in a read map and not delivered yet holds no value of
    // its device's: the run writes nothing into the image from its read on,
    // until the device delivered it, while its writes into the panel's own
    // words go. A word no read map holds is only ever the panel's own, and
    // is copied whatever put it there.
    void aRunThatReadsAnAwaitedRegisterWritesNothingFromThatReadOn_data()
    {
        QTest::addColumn<bool>("polled");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<bool>("copies");
        QTest::newRow("polled, not delivered yet") << true << false << false;
        QTest::newRow("polled and delivered") << true << true << true;
        QTest::newRow("in no read map") << false << false << true;
    }
    void aRunThatReadsAnAwaitedRegisterWritesNothingFromThatReadOn()
    {
        QFETCH(bool, polled);
        QFETCH(bool, delivered);
        QFETCH(bool, copies);
        // the next test finds an image no read map holds
        const auto fresh = qScopeGuard([] { AllocComWord(64); });
        HoldWordTen(polled, delivered);
        m_Recorder.SetCount(0, 0, 1);
        m_Recorder.SetImageCopy(10, 20);
        MacroThread macros(*m_Library);
        macros.start();
        const auto runs = [&](int count) {
            const int before = m_Recorder.Runs();
            for (int i = 0; i < 100 && m_Recorder.Runs() < before + count; ++i) {
                macros.TimeUpdate(true);
                QTest::qWait(10);
            }
            return m_Recorder.Runs() >= before + count;
        };
        QVERIFY(runs(3));
        QVERIFY(Local(100) > 0);
        QCOMPARE(Local(103), quint16(1));
        QCOMPARE(Image(20), quint16(copies ? 42 : 0));
        if (copies)
            return;
        ImageAnswers::Deliver(10, {41});
        QVERIFY(runs(2));
        QCOMPARE(Image(20), quint16(42));
    }

    // A screen change runs two init or close macros in one call: the first
    // copies image word 10 plus one into image word 20 and sets local word
    // 104, the second writes 5 into image word 21. Each marks its start.
    // Image word 10 in a read map and not delivered yet holds back the
    // first macro's image write, not its local write and not the second
    // macro's write. A library that marks nothing is held nowhere.
    void anInitOrCloseMacroIsHeldOnItsOwnAwaitedReads_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<bool>("marks");
        QTest::addColumn<int>("copy");   // image word 20 afterwards
        QTest::newRow("frame opened, not delivered") << int(MacroThread::FrameOpened) << false << true << 0;
        QTest::newRow("frame closed, not delivered") << int(MacroThread::FrameClosed) << false << true << 0;
        QTest::newRow("window opened, not delivered") << int(MacroThread::DialogOpened) << false << true << 0;
        QTest::newRow("window closed, not delivered") << int(MacroThread::DialogClosed) << false << true << 0;
        QTest::newRow("panel start, not delivered") << int(MacroThread::GlobalStart) << false << true << 0;
        QTest::newRow("frame opened, delivered") << int(MacroThread::FrameOpened) << true << true << 42;
        QTest::newRow("a library without marks") << int(MacroThread::FrameOpened) << false << false << 42;
    }
    void anInitOrCloseMacroIsHeldOnItsOwnAwaitedReads()
    {
        QFETCH(int, change);
        QFETCH(bool, delivered);
        QFETCH(bool, marks);
        QFETCH(int, copy);
        const auto fresh = qScopeGuard([] { AllocComWord(64); });
        HoldWordTen(true, delivered);
        m_Recorder.SetImageCopy(10, 20);
        m_Recorder.SetSwitchMarks(marks);
        MacroThread macros(*m_Library);
        macros.SwitchPage(quint8(change), 1);
        QCOMPARE(Image(20), quint16(copy));
        QCOMPARE(Local(104), quint16(1));
        QCOMPARE(Image(21), quint16(5));
        // the next screen change, after the device delivered the word, copies it
        ImageAnswers::Deliver(10, {41});
        macros.SwitchPage(quint8(change), 1);
        QCOMPARE(Image(20), quint16(42));
    }

    void initAndCloseMacrosNeverRunDuringACyclicMacro()
    {
        m_Recorder.SetCount(0, 0, 2);
        m_Recorder.SetCount(1, 1, 1);
        m_Recorder.SetSleep(15);
        MacroThread macros(*m_Library);
        macros.SwitchPage(MacroThread::FrameOpened, 1);
        macros.start();
        QElapsedTimer clock;
        clock.start();
        int switches = 1;
        while (clock.elapsed() < 1500) {
            macros.TimeUpdate(true);
            QTest::qWait(7);
            macros.SwitchPage(MacroThread::FrameClosed, 0);
            macros.SwitchPage(MacroThread::FrameOpened, 1);
            switches += 2;
        }
        QVERIFY(m_Recorder.Runs() > 10);
        QCOMPARE(m_Recorder.Log().filter(QStringLiteral("switch")).size(), switches);
        QCOMPARE(m_Recorder.Overlaps(), 0);
    }

    void aTickDuringAPassOnlyCounts()
    {
        m_Recorder.SetCount(0, 0, 1);
        m_Recorder.SetSleep(300);
        MacroThread macros(*m_Library);
        macros.start();
        QTRY_COMPARE(m_Recorder.Runs(), 1);
        macros.TimeUpdate(false);
        macros.TimeUpdate(false);
        QCOMPARE(macros.Tick(), quint16(2));
        QTest::qWait(600);
        QCOMPARE(m_Recorder.Runs(), 1);
        macros.TimeUpdate(false);
        QTRY_COMPARE(m_Recorder.Runs(), 2);
    }

    void stopsWithinASecond()
    {
        m_Recorder.SetCount(0, 0, 1);
        m_Recorder.SetSleep(100);
        auto* macros = new MacroThread(*m_Library);
        macros->start();
        QTRY_COMPARE(m_Recorder.Runs(), 1);
        QElapsedTimer clock;
        clock.start();
        delete macros;
        QVERIFY(clock.elapsed() < 1000);
    }
};

QTEST_GUILESS_MAIN(TestMacroThread)
#include "tst_macrothread.moc"
