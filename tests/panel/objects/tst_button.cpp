// The touch button: the three buttons' golden panel records built through
// the object factory and read to their last byte; the rules of a touch
// driven by real mouse events on the widget and by refresh ticks (acting on
// press or on release, the press delay, auto-repeat, the confirmation box
// (an add asked first steps from the value at the answer),
// barred touches with and without the login, touches passed on to the
// button underneath); a momentary output let go when the button is hidden
// while held; a function code a damaged record does not know; and the
// pressed look and ban sign on rendered images. The touch bell writes to a
// fifo the test reads.
#include "BoxNames.h"
#include "Button.h"
#include "ButtonFncRecords.h"
#include "ConditionRights.h"
#include "DataAccess.h"
#include "FaceRecords.h"
#include "FaceTesting.h"
#include "ImageAnswers.h"
#include "Frame.h"
#include "Lamp.h"
#include "faces/FacePicture.h"
#include "faces/LampFnc_StatesShow.h"
#include "faces/LampFnc_StepStates.h"
#include "KeyBuff.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PanelState.h"
#include "PublicFnc.h"
#include "RefreshDemand.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "TestClock.h"
#include "TestRights.h"
#include "TouchOrder.h"
#include "Utility.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace FaceRecords;
using FaceTesting::Blue;
using FaceTesting::Red;
using PanelFiles::Bytes;

namespace {

const Bit Output{10, 0};    // the function's bit
const Bit Informed{11, 0};  // the notification's bit
const Bit Shown{12, 0};     // the display condition's bit
const Bit Allowed{13, 0};   // the touch condition's bit
const Bit Second{14, 0};    // a second button's bit

// The parts of a button record.
struct ButtonRecord
{
    QRect rect = QRect(20, 20, 100, 60);
    qint8 delay = 0;
    qint8 repeat = 0;
    bool confirm = false;
    qint8 autoClose = 9;
    QByteArray display = Bytes([](QDataStream& s) { s << qint8(0); });
    QByteArray touch = Bytes([](QDataStream& s) { s << qint8(0); });
    // the notification sets Informed
    QByteArray inform = Bytes([](QDataStream& s) {
        s << qint8(1);
        WriteBit(s, Informed);
        s << true;
    });
    QByteArray face = Bytes([](QDataStream& s) {
        Look look;
        look.fill = QBrush(Red);
        WriteStatic(s, 1, {}, look);
    });
    // bit set (code 0) acting on press
    QByteArray function = BitFunction(0, true);

    static QByteArray BitFunction(qint8 code, bool onPress)
    {
        return Bytes([=](QDataStream& s) {
            s << code;
            WriteBit(s, Output);
            if (code < 3)
                s << onPress;
        });
    }

    QByteArray Whole() const
    {
        return PanelFiles::Bytes([&](QDataStream& s) {
            s << rect << delay << repeat << confirm << autoClose;
            for (const QByteArray* part : {&display, &touch, &inform, &face, &function})
                s.writeRawData(part->constData(), part->size());
        });
    }
};

Button* Make(const ButtonRecord& record, QWidget* page)
{
    const QByteArray bytes = record.Whole();
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    auto* button = new Button(s, page);
    if (s.status() != QDataStream::Ok || !s.atEnd()) {
        delete button;
        return nullptr;
    }
    return button;
}

// On the test's steady clock the refresh ticks come 5 ms apart, the first
// at the touch, unless a test makes them late.
void Ticks(Button* button, int n)
{
    for (int i = 0; i < n; ++i) {
        button->slotTimeUpdate();
        TestClock::Advance(5);
    }
}

// A page of one colour in host, as a frame file's header gives it.
Frame* PageOf(const QColor& colour, QWidget* host)
{
    const QByteArray header = Bytes([&colour](QDataStream& s) { s << true << QBrush(colour); });
    QDataStream stream(header);
    PanelFormat::Pin(stream);
    return new Frame(stream, host);
}

// A lamp or a button at rect on page, of the face record, and its refresh.
struct Faced
{
    QWidget* object = nullptr;
    std::function<void()> refresh;
};
Faced PlaceFaced(bool button, const QRect& rect, const QByteArray& face, QWidget* page)
{
    if (button) {
        ButtonRecord record;
        record.rect = rect;
        record.face = face;
        Button* made = Make(record, page);
        return {made, [made] { Ticks(made, 1); }};
    }
    const QByteArray bytes = Bytes([&](QDataStream& s) {
        s << rect << qint8(0);
        s.writeRawData(face.constData(), face.size());
    });
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    Lamp* made = new Lamp(s, page);
    return {made, [made] { made->slotTimeUpdate(); }};
}

void HolderTicks(int n)
{
    for (int i = 0; i < n; ++i) {
        RefreshDemand::TickHolders();
        TestClock::Advance(5);
    }
}

void Press(Button* button, QPoint point = QPoint(10, 10))
{
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, point);
}

void Release(Button* button, QPoint point = QPoint(10, 10))
{
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, point);
}

QMessageBox* ConfirmBox(Button* button)
{
    return button->findChild<QMessageBox*>();
}

// Answers the button's confirmation box with its Yes; false where no box
// stood open or it did not close.
bool AnswerYes(Button* button)
{
    QPointer<QMessageBox> box = ConfirmBox(button);
    if (!box)
        return false;
    for (QAbstractButton* b : box->buttons()) {
        if (box->buttonRole(b) == QMessageBox::AcceptRole)
            QTest::mouseClick(b, Qt::LeftButton);
    }
    return QTest::qWaitFor([&box] { return box.isNull(); }, 5000);
}

} // namespace

class TestButton : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;
    int m_Bell = -1;   // read end of the buzzer fifo
    QWidget m_Page;

    // Touch bells rung since the last call.
    int Bells()
    {
        char buffer[64];
        int n = 0;
        ssize_t got = 0;
        while ((got = ::read(m_Bell, buffer, sizeof buffer)) > 0)
            n += int(got);
        return n;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        TestClock::Use();
        const QString buzzer = m_Dir.filePath("buzzer");
        QCOMPARE(::mkfifo(QFile::encodeName(buzzer).constData(), 0600), 0);
        m_Bell = ::open(QFile::encodeName(buzzer).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(m_Bell >= 0);
        QProcessEnvironment env;
        env.insert(QStringLiteral("HMI_DIR"), m_Dir.filePath("hmi"));
        env.insert(QStringLiteral("QNPANEL_ROOT"), m_Dir.filePath("root"));
        env.insert(QStringLiteral("QNPANEL_DEV_BUZZER"), buzzer);
        Utility::InitPaths(env);
        QImage ban(8, 8, QImage::Format_RGB32);
        ban.fill(Blue);
        Utility::s_BanTouchFilePath = m_Dir.filePath("ban.png");
        QVERIFY(ban.save(Utility::s_BanTouchFilePath));
        ConditionRights::Install(&Rights);
        m_Page.resize(800, 480);
    }

    void cleanupTestCase()
    {
        TestClock::Restore();
        ConditionRights::Install(nullptr);
        ::close(m_Bell);
    }

    void init()
    {
        ClearLocalWords();
        g_PublicFnc.Reset();
        g_KeyBuff.CloseSysKey();
        TestRights = 0;
        qDeleteAll(m_Page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        Bells();
    }

    // ---- the golden records ----

    void goldenRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("bit button") << "bitbutton_V109.bin" << QRect(61, 30, 80, 40);
        QTest::newRow("word button") << "wordbutton_V109.bin" << QRect(150, 75, 100, 50);
        QTest::newRow("frame button") << "framebutton_V109.bin" << QRect(1, 31, 60, 20);
    }

    void goldenRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(QRect, geometry);
        QVERIFY(PanelFixtures::ReadOnto("buttons/" + file, &m_Page));
        const QList<Button*> buttons = m_Page.findChildren<Button*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->geometry(), geometry);
        QVERIFY(buttons.first()->HasFace());
        QVERIFY(buttons.first()->HasFunction());
    }

    // The editor's multi-state button in each stepping mode, on the 32-bit
    // LW7 it also shows, states 0 to 3: each press, not its release, leaves
    // the value the mode steps to, and the face then shows that state.
    // Increase holds at the last state, decrease at the first, the loops
    // wrap round, the constant (state 2) writes the same value every time.
    void editorStateButtonsStepOnEachPress_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<uint>("start");
        QTest::addColumn<QList<uint>>("steps");   // LW7 after each press
        QTest::newRow("constant") << "constant" << 0u << QList<uint>{2, 2};
        QTest::newRow("increase held at the last state") << "increase" << 1u << QList<uint>{2, 3, 3};
        QTest::newRow("decrease held at the first state") << "decrease" << 2u << QList<uint>{1, 0, 0};
        QTest::newRow("loop increase wraps to the first") << "loopincrease" << 2u << QList<uint>{3, 0, 1};
        QTest::newRow("loop decrease wraps to the last") << "loopdecrease" << 1u << QList<uint>{0, 3, 2};
    }

    void editorStateButtonsStepOnEachPress()
    {
        QFETCH(QString, mode);
        QFETCH(uint, start);
        QFETCH(QList<uint>, steps);
        DataWrite<unsigned int>(7, 0, 0, start);
        QVERIFY(PanelFixtures::ReadOnto("lamps/mstatebutton_" + mode + "_V109.bin", &m_Page));
        Button* button = m_Page.findChild<Button*>();
        QVERIFY(button && button->RecordRead() && button->HasFunction());
        auto* face = dynamic_cast<LampFnc_StatesShow<unsigned int>*>(button->Face());
        QVERIFY(face);
        face->Refresh();
        QCOMPARE(face->CurrentState(), int(start));
        for (int i = 0; i < steps.size(); ++i) {
            Press(button);
            Ticks(button, 1);
            QCOMPARE(DataRead<unsigned int>(7, 0, 0), steps.at(i));   // it acts on press
            Release(button);
            Ticks(button, 1);
            QCOMPARE(DataRead<unsigned int>(7, 0, 0), steps.at(i));   // and not again on release
            face->Refresh();
            QCOMPARE(face->CurrentState(), int(steps.at(i)));
        }
    }

    // The editor's multi-state buttons of the 16-bit BCD LW7, states 0 to
    // 16, acting on press: the face shows the state the digits stand for
    // (none for a nibble above 9), and each press writes the next state in
    // digits, held at the last state (16, not the 10 that its plain number
    // would stand for), wrapping round in the loop, the constant 12 always.
    void editorBcdButtonsStepByTheDigits_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("startState");
        QTest::addColumn<QList<uint>>("steps");    // LW7 after each press
        QTest::addColumn<QList<uint>>("states");   // and the state shown
        QTest::newRow("increase held at the last state")
            << "increase" << 0x15 << 15 << QList<uint>{0x16, 0x16} << QList<uint>{16, 16};
        QTest::newRow("increase from no digits") << "increase" << 0x1A << -1 << QList<uint>{0x16} << QList<uint>{16};
        QTest::newRow("decrease below ten") << "decrease" << 0x10 << 10 << QList<uint>{0x09, 0x08} << QList<uint>{9, 8};
        QTest::newRow("loop increase wraps after the last state")
            << "loopincrease" << 0x15 << 15 << QList<uint>{0x16, 0x00, 0x01} << QList<uint>{16, 0, 1};
        QTest::newRow("constant") << "constant" << 0 << 0 << QList<uint>{0x12, 0x12} << QList<uint>{12, 12};
    }

    void editorBcdButtonsStepByTheDigits()
    {
        QFETCH(QString, mode);
        QFETCH(int, start);
        QFETCH(int, startState);
        QFETCH(QList<uint>, steps);
        QFETCH(QList<uint>, states);
        DataWrite<unsigned short>(7, 0, 0, quint16(start));
        QVERIFY(PanelFixtures::ReadOnto("lamps/mstatebutton_bcd16_" + mode + "_V109.bin", &m_Page));
        Button* button = m_Page.findChild<Button*>();
        QVERIFY(button && button->RecordRead() && button->HasFunction());
        auto* face = dynamic_cast<LampFnc_StatesShow<unsigned short>*>(button->Face());
        QVERIFY(face);
        face->Refresh();
        QCOMPARE(face->CurrentState(), startState);
        for (int i = 0; i < steps.size(); ++i) {
            Press(button);
            Ticks(button, 1);
            Release(button);
            Ticks(button, 1);
            QCOMPARE(uint(DataRead<unsigned short>(7, 0, 0)), steps.at(i));
            face->Refresh();
            QCOMPARE(face->CurrentState(), int(states.at(i)));
            // the face of that state, its fill (state, 30, 30)
            const QImage shown = button->grab().toImage();
            QVERIFY(FaceTesting::Count(shown, QColor(int(states.at(i)), 30, 30)) > 100);
            if (i > 0 && states.at(i) != states.at(i - 1))
                QCOMPARE(FaceTesting::Count(shown, QColor(int(states.at(i - 1)), 30, 30)), 0);
        }
    }

    // The editor's stepping button of the custom 32-bit values 10, 70000
    // and 20 on LW100, as its dialog set it: for users of levels 2 and 3,
    // acting on release after a press of at least 3 s, once confirmed; it
    // then writes the value after the one the register holds, back to the
    // first after the last, sets its notification bit (LW4 bit 0), and its
    // face shows that state.
    void theEditorsSteppingButtonActsAsItsDialogSetIt()
    {
        constexpr quint16 unsigned32 = 2 << 13;
        const Bit informed{4, 0};
        TestRights = 0x02;
        DataWrite<unsigned int>(100, 0, unsigned32, 10);
        QVERIFY(PanelFixtures::ReadOnto("stepbuttons/stepbutton_custom32_V109.bin", &m_Page));
        Button* button = m_Page.findChild<Button*>();
        QVERIFY(button && button->RecordRead() && button->HasFunction());
        auto* face = dynamic_cast<LampFnc_StepStates<unsigned int>*>(button->Face());
        QVERIFY(face);
        Ticks(button, 1);
        QCOMPARE(face->CurrentState(), 0);
        // held 2.9 s: nothing
        Press(button);
        Ticks(button, 580);
        Release(button);
        Ticks(button, 3);
        QVERIFY(!ConfirmBox(button));
        QCOMPARE(DataRead<unsigned int>(100, 0, unsigned32), 10u);
        QCOMPARE(Bells(), 0);
        for (unsigned int next : {70000u, 20u, 10u}) {
            SetBit(informed, false);
            Press(button);
            Ticks(button, 601);
            // nothing before the release
            QVERIFY(!ConfirmBox(button));
            Release(button);
            Ticks(button, 1);
            QPointer<QMessageBox> box = ConfirmBox(button);
            QVERIFY(box);
            QVERIFY(!ReadBit(informed));
            QAbstractButton* yes = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                if (box->buttonRole(b) == QMessageBox::AcceptRole)
                    yes = b;
            }
            QVERIFY(yes);
            QTest::mouseClick(yes, Qt::LeftButton);
            QTRY_VERIFY(!box);
            QCOMPARE(DataRead<unsigned int>(100, 0, unsigned32), next);
            QVERIFY(ReadBit(informed));
            QCOMPARE(Bells(), 1);
            Ticks(button, 1);
            QCOMPARE(face->CurrentState(), next == 70000u ? 1 : next == 20u ? 2 : 0);
        }
    }

    // The editor's radio button of a stored 16-bit BCD type on LW100, of
    // the custom values 10, 25 and 99 (state 0 the rightmost cell), for
    // users of levels 2 and 3, acting on a press of 0.2 s once confirmed:
    // each cell writes its value in digits and the face shows its state.
    void theEditorsBcdRadioButtonWritesDigits_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<int>("state");
        QTest::addColumn<uint>("word");
        QTest::newRow("rightmost cell") << QPoint(250, 30) << 0 << 0x10u;
        QTest::newRow("middle cell") << QPoint(150, 30) << 1 << 0x25u;
        QTest::newRow("leftmost cell") << QPoint(45, 30) << 2 << 0x99u;
    }

    void theEditorsBcdRadioButtonWritesDigits()
    {
        QFETCH(QPoint, cell);
        QFETCH(int, state);
        QFETCH(uint, word);
        TestRights = 0x02;
        DataWrite<unsigned short>(100, 0, 0, 0x99);
        QVERIFY(PanelFixtures::ReadOnto("stepbuttons/singlebutton_bcd16_V109.bin", &m_Page));
        Button* button = m_Page.findChild<Button*>();
        QVERIFY(button && button->RecordRead() && button->HasFunction());
        auto* face = dynamic_cast<LampFnc_StepStates<unsigned short>*>(button->Face());
        QVERIFY(face);
        Ticks(button, 1);
        QCOMPARE(face->CurrentState(), 2);
        Press(button, cell);
        Ticks(button, 41);
        Release(button, cell);
        Ticks(button, 1);
        QVERIFY(AnswerYes(button));
        QCOMPARE(uint(DataRead<unsigned short>(100, 0, 0)), word);
        Ticks(button, 1);
        QCOMPARE(face->CurrentState(), state);
    }

    // The editor's stepping button of a stored 16-bit BCD type on LW100, of
    // twelve state numbers, acting on a press of 0.2 s once confirmed: the
    // face shows the state the digits stand for, and a touch writes the
    // next state in digits, round to 0 past state 11.
    void theEditorsBcdSteppingButtonStepsInDigits_data()
    {
        QTest::addColumn<uint>("held");
        QTest::addColumn<int>("shown");
        QTest::addColumn<uint>("written");
        QTest::newRow("9 to 10") << 0x09u << 9 << 0x10u;
        QTest::newRow("10 to 11") << 0x10u << 10 << 0x11u;
        QTest::newRow("11 round to 0") << 0x11u << 11 << 0x00u;
        QTest::newRow("past the states to 0") << 0x12u << int(LampFnc_StepStates<unsigned short>::NoState) << 0x00u;
    }

    void theEditorsBcdSteppingButtonStepsInDigits()
    {
        QFETCH(uint, held);
        QFETCH(int, shown);
        QFETCH(uint, written);
        TestRights = 0x02;
        DataWrite<unsigned short>(100, 0, 0, quint16(held));
        QVERIFY(PanelFixtures::ReadOnto("stepbuttons/stepbutton_bcd16_V109.bin", &m_Page));
        Button* button = m_Page.findChild<Button*>();
        QVERIFY(button && button->RecordRead() && button->HasFunction());
        auto* face = dynamic_cast<LampFnc_StepStates<unsigned short>*>(button->Face());
        QVERIFY(face);
        Ticks(button, 1);
        QCOMPARE(face->CurrentState(), shown);
        Press(button);
        Ticks(button, 41);
        Release(button);
        Ticks(button, 1);
        QVERIFY(AnswerYes(button));
        QCOMPARE(uint(DataRead<unsigned short>(100, 0, 0)), written);
        Ticks(button, 1);
        QCOMPARE(face->CurrentState(), written == 0x10u ? 10 : written == 0x11u ? 11 : 0);
    }

    // ---- press and release ----

    void pressAndReleaseRules_data()
    {
        QTest::addColumn<int>("code");       // bit function code
        QTest::addColumn<bool>("onPress");
        QTest::addColumn<int>("delay");      // units of 100 ms
        QTest::addColumn<int>("held");       // ticks between press and release, 5 ms apart
        QTest::addColumn<bool>("output");    // the bit after the release's tick
        QTest::addColumn<bool>("informed");
        QTest::addColumn<int>("bells");
        QTest::newRow("on press, no delay") << 0 << true << 0 << 1 << true << true << 1;
        QTest::newRow("on press, delay passed") << 0 << true << 1 << 21 << true << true << 1;
        QTest::newRow("on press, released before the delay") << 0 << true << 1 << 19 << false << false << 0;
        QTest::newRow("on release, delay passed") << 0 << false << 1 << 21 << true << true << 1;
        QTest::newRow("on release, released before the delay") << 0 << false << 1 << 19 << false << false << 0;
        QTest::newRow("toggle on release") << 2 << false << 0 << 1 << true << true << 1;
        QTest::newRow("momentary on: let go on release") << 3 << true << 0 << 1 << false << true << 1;
    }

    void pressAndReleaseRules()
    {
        QFETCH(int, code);
        QFETCH(bool, onPress);
        QFETCH(int, delay);
        QFETCH(int, held);
        QFETCH(bool, output);
        QFETCH(bool, informed);
        QFETCH(int, bells);
        ButtonRecord record;
        record.delay = qint8(delay);
        record.function = ButtonRecord::BitFunction(qint8(code), onPress);
        Button* button = Make(record, &m_Page);
        QVERIFY(button);
        Press(button);
        Ticks(button, held - 1);
        // nothing has acted before the last tick of the delay
        QVERIFY(!ReadBit(Output));
        Ticks(button, 1);
        if (code == 3)
            QVERIFY(ReadBit(Output));   // held on
        Release(button);
        QVERIFY(!ReadBit(Informed) || onPress);
        Ticks(button, 1);
        QCOMPARE(ReadBit(Output), output);
        QCOMPARE(ReadBit(Informed), informed);
        QCOMPARE(Bells(), bells);
        Ticks(button, 30);
        QCOMPARE(ReadBit(Output), output);
        QCOMPARE(Bells(), 0);
    }

    // A press is held for a length of time: it acts once held for the
    // press delay however few refresh ticks came meanwhile (late under
    // load), also when no tick came between the delay's end and the
    // release, and a tap shorter than the delay acts on no late tick.
    void aHoldIsTimedWhateverTheTicksCame_data()
    {
        QTest::addColumn<bool>("onPress");
        QTest::addColumn<QList<quint16>>("ticks");   // ms after the touch
        QTest::addColumn<int>("releasedAt");     // ms after the touch
        QTest::addColumn<int>("nextTick");       // ms after the release
        QTest::addColumn<bool>("acted");
        QList<quint16> every50;
        for (quint16 at = 0; at < 1500; at += 50)
            every50 << at;
        QList<quint16> every5;
        for (quint16 at = 0; at < 400; at += 5)
            every5 << at;
        for (bool onPress : {true, false}) {
            const char* mode = onPress ? "on press" : "on release";
            QTest::addRow("%s: held 1.5 s, a tick every 50 ms", mode)
                << onPress << every50 << 1500 << 50 << true;
            QTest::addRow("%s: held 0.6 s, no tick from 0.4 s to the release", mode)
                << onPress << QList<quint16>{0, 400} << 600 << 5 << true;
            QTest::addRow("%s: a tap of 50 ms, the next tick 0.6 s late", mode)
                << onPress << QList<quint16>{0} << 50 << 600 << false;
            QTest::addRow("%s: held 0.4 s, a tick every 5 ms", mode)
                << onPress << every5 << 400 << 5 << false;
        }
    }

    void aHoldIsTimedWhateverTheTicksCame()
    {
        QFETCH(bool, onPress);
        QFETCH(QList<quint16>, ticks);
        QFETCH(int, releasedAt);
        QFETCH(int, nextTick);
        QFETCH(bool, acted);
        ButtonRecord record;
        record.delay = 5;   // 0.5 s
        record.function = ButtonRecord::BitFunction(0, onPress);
        Button* button = Make(record, &m_Page);
        QVERIFY(button);
        const qint64 touched = TestClock::Now();
        Press(button);
        for (quint16 at : ticks) {
            TestClock::Advance(touched + at - TestClock::Now());
            button->slotTimeUpdate();
            if (at < 500)
                QVERIFY(!ReadBit(Output));
        }
        TestClock::Advance(touched + releasedAt - TestClock::Now());
        Release(button);
        TestClock::Advance(nextTick);
        Ticks(button, 30);
        QCOMPARE(ReadBit(Output), acted);
        QCOMPARE(Bells(), acted ? 1 : 0);
    }

    // While nothing changes the host refreshes only the objects that time
    // something: an idle button asks for no tick, a touched one is timed
    // on those ticks alone and lets go once its release is served.
    void aTouchIsTimedOnTheTicksThatSkipTheOthers_data()
    {
        QTest::addColumn<bool>("onPress");
        QTest::newRow("acting on press") << true;
        QTest::newRow("acting on release") << false;
    }

    void aTouchIsTimedOnTheTicksThatSkipTheOthers()
    {
        QFETCH(bool, onPress);
        const int before = RefreshDemand::Holders();
        ButtonRecord record;
        record.delay = 1;
        record.function = ButtonRecord::BitFunction(0, onPress);
        Button* button = Make(record, &m_Page);
        QVERIFY(button);
        QCOMPARE(RefreshDemand::Holders(), before);
        Press(button);
        QCOMPARE(RefreshDemand::Holders(), before + 1);
        HolderTicks(20);
        QVERIFY(!ReadBit(Output));
        HolderTicks(1);
        QCOMPARE(ReadBit(Output), onPress);
        Release(button);
        HolderTicks(1);
        QVERIFY(ReadBit(Output));
        QCOMPARE(Bells(), 1);
        HolderTicks(1);
        QCOMPARE(RefreshDemand::Holders(), before);
    }

    // A press and a release that both fall between two refresh ticks act
    // once, as a press held over one tick does: on the bit and on the
    // word button, acting on press and on release.
    void aTapBetweenTwoTicksActsOnce_data()
    {
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<int>("word");   // the register the function writes; -1: the Output bit
        QTest::addColumn<int>("afterFirst");
        QTest::addColumn<int>("afterSecond");
        const auto add = [](bool onPress) {
            return Bytes([=](QDataStream& s) {
                // add 1 to unsigned word 20, between 0 and 100, once per action
                s << qint8(6) << qint8(0) << qint16(0) << qint16(20) << qint16(0) << qint16(1) << qint16(0)
                  << qint16(100) << false << onPress;
            });
        };
        QTest::newRow("bit set on press") << ButtonRecord::BitFunction(0, true) << -1 << 1 << 1;
        QTest::newRow("bit toggle on press") << ButtonRecord::BitFunction(2, true) << -1 << 1 << 0;
        QTest::newRow("bit toggle on release") << ButtonRecord::BitFunction(2, false) << -1 << 1 << 0;
        QTest::newRow("momentary bit: on, then let go") << ButtonRecord::BitFunction(3, true) << -1 << 0 << 0;
        QTest::newRow("word add on press") << add(true) << 20 << 1 << 2;
        QTest::newRow("word add on release") << add(false) << 20 << 1 << 2;
    }

    void aTapBetweenTwoTicksActsOnce()
    {
        QFETCH(QByteArray, function);
        QFETCH(int, word);
        QFETCH(int, afterFirst);
        QFETCH(int, afterSecond);
        ButtonRecord record;
        record.function = function;
        Button* button = Make(record, &m_Page);
        QVERIFY(button);
        const auto value = [word] { return word < 0 ? int(ReadBit(Output)) : int(LocalWord[word]); };
        for (int expected : {afterFirst, afterSecond}) {
            SetBit(Informed, false);
            Press(button);
            Release(button);
            Ticks(button, 3);
            QCOMPARE(value(), expected);
            QVERIFY(ReadBit(Informed));
            QCOMPARE(Bells(), 1);
            Ticks(button, 30);
            QCOMPARE(value(), expected);
            QCOMPARE(Bells(), 0);
        }
    }

    // Two taps that both fall before a tick (a busy panel) are taken up in
    // the order they were made, whatever the order the buttons are
    // refreshed in: the first, on a button refreshed after the other,
    // clears the bit that allows the second's touch (its touch condition's
    // bit, or the user's rights, as a logout bars a button of a higher
    // level); the second is barred then and acts neither on press nor on
    // release, and a barred touch of rights offers the login.
    void tapsBeforeOneTickActInTheirOrder_data()
    {
        QTest::addColumn<bool>("onPress");
        QTest::addColumn<bool>("rights");
        QTest::newRow("bit condition, acting on press") << true << false;
        QTest::newRow("bit condition, acting on release") << false << false;
        QTest::newRow("rights, acting on press") << true << true;
        QTest::newRow("rights, acting on release") << false << true;
    }

    void tapsBeforeOneTickActInTheirOrder()
    {
        QFETCH(bool, onPress);
        QFETCH(bool, rights);
        ButtonRecord guarded;
        guarded.touch = rights ? Bytes([](QDataStream& s) { s << qint8(1) << qint8(0x10) << qint8(0x01); })
                               : Bytes([](QDataStream& s) {
                                     s << qint8(2) << false;
                                     WriteBit(s, Allowed);
                                     s << true;
                                 });
        // the user's rights while the bit allows them
        ConditionRights::Install([] { return quint8(ReadBit(Allowed) ? 0x01 : 0); });
        const auto ownRights = qScopeGuard([] { ConditionRights::Install(&Rights); });
        guarded.function = ButtonRecord::BitFunction(0, onPress);
        ButtonRecord barring;
        barring.rect = QRect(200, 20, 100, 60);
        barring.inform = Bytes([](QDataStream& s) { s << qint8(0); });
        barring.function = Bytes([](QDataStream& s) {
            s << qint8(1);   // bit reset on press
            WriteBit(s, Allowed);
            s << true;
        });
        Button* second = Make(guarded, &m_Page);
        Button* first = Make(barring, &m_Page);
        QVERIFY(second && first);
        SetBit(Allowed, true);
        Ticks(second, 1);
        Ticks(first, 1);
        Press(first);
        Release(first);
        Press(second);
        Release(second);
        for (int tick = 0; tick < 10; ++tick) {
            Ticks(second, 1);
            Ticks(first, 1);
        }
        QVERIFY(!ReadBit(Allowed));
        QVERIFY(!ReadBit(Output));
        QVERIFY(!ReadBit(Informed));
        QCOMPARE(Bells(), rights ? 2 : 1);
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(rights ? 1 : 0));   // the login is asked for
        g_KeyBuff.CloseSysKey();
        Ticks(second, 1);
        // the next touch of it is barred as well; once allowed, it acts
        Press(second);
        Release(second);
        Ticks(second, 5);
        QVERIFY(!ReadBit(Output));
        g_KeyBuff.CloseSysKey();
        Ticks(second, 1);
        SetBit(Allowed, true);
        Ticks(second, 1);
        Press(second);
        Release(second);
        Ticks(second, 5);
        QVERIFY(ReadBit(Output));
    }

    // A touch that its button hears no more of (the button no longer
    // refreshed, or the release lost) holds up the next touch of another
    // button a few ticks, as any touch before it does, and no touch after
    // that: each would otherwise wait its few ticks until the first button
    // went.
    void aTouchItsButtonHearsNoMoreOfHoldsUpOneTouchAtTheMost_data()
    {
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("released, no refresh any more") << false;
        QTest::newRow("refreshed, its release lost") << true;
    }

    void aTouchItsButtonHearsNoMoreOfHoldsUpOneTouchAtTheMost()
    {
        QFETCH(bool, refreshed);
        ButtonRecord later;
        later.function = Bytes([](QDataStream& s) {
            s << qint8(0);   // bit set on press
            WriteBit(s, Second);
            s << true;
        });
        ButtonRecord unheard;
        unheard.rect = QRect(200, 20, 100, 60);
        Button* laterButton = Make(later, &m_Page);
        Button* unheardButton = Make(unheard, &m_Page);
        QVERIFY(laterButton && unheardButton);
        Ticks(laterButton, 1);
        Ticks(unheardButton, 1);
        Press(unheardButton);
        if (refreshed)
            Ticks(unheardButton, 1);
        else
            Release(unheardButton);
        QCOMPARE(ReadBit(Output), refreshed);
        // ticks until a tap on the later button has acted
        const auto tapTicks = [&] {
            SetBit(Second, false);
            Press(laterButton);
            Release(laterButton);
            int acted = -1;
            for (int tick = 1; tick <= 20; ++tick) {
                Ticks(laterButton, 1);
                if (refreshed)
                    Ticks(unheardButton, 1);
                if (acted < 0 && ReadBit(Second))
                    acted = tick;
            }
            return acted;
        };
        const int first = tapTicks();
        QVERIFY2(first >= 1 && first <= TouchOrder::MostWaits + 1, qPrintable(QString::number(first)));
        QCOMPARE(tapTicks(), 1);
        QCOMPARE(tapTicks(), 1);
    }

    void holdingRepeatsThePressWithoutBellOrNotification()
    {
        ButtonRecord record;
        record.repeat = 1;
        record.function = ButtonRecord::BitFunction(2, true);   // toggle
        Button* button = Make(record, &m_Page);
        QVERIFY(button);
        Press(button);
        Ticks(button, 1);
        QVERIFY(ReadBit(Output));
        QVERIFY(ReadBit(Informed));
        SetBit(Informed, false);
        Ticks(button, 20);
        QVERIFY(ReadBit(Output));
        Ticks(button, 1);   // every 21 ticks
        QVERIFY(!ReadBit(Output));
        Ticks(button, 21);
        QVERIFY(ReadBit(Output));
        QVERIFY(!ReadBit(Informed));
        QCOMPARE(Bells(), 1);
        Release(button);
        Ticks(button, 42);
        QVERIFY(ReadBit(Output));
    }

    // A pop-up window that opens under the finger takes the release: the
    // host tells the button so, which then lets its momentary output go
    // at its next tick, and shows no pressed look meanwhile.
    void aPopUpTakesTheRelease()
    {
        ButtonRecord record;
        record.function = ButtonRecord::BitFunction(3, true);   // momentary on
        Button* button = Make(record, &m_Page);
        QVERIFY(button);
        button->resize(40, 30);
        const auto framed = [button] { return button->grab().toImage().pixelColor(0, 0) == QColor(Qt::black); };
        Press(button);
        Ticks(button, 1);
        QVERIFY(ReadBit(Output));
        QVERIFY(framed());
        button->slotDialogMouseRelease();
        QVERIFY(!framed());
        QVERIFY(ReadBit(Output));
        Ticks(button, 1);
        QVERIFY(!ReadBit(Output));
        Ticks(button, 30);
        QVERIFY(!ReadBit(Output));
    }

    // ---- the confirmation box ----

    void confirmationRunsTheActionOnYes_data()
    {
        QTest::addColumn<bool>("onPress");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("english");
        QTest::newRow("on press, yes") << true << true << true;
        QTest::newRow("on release, yes") << false << true << false;
        QTest::newRow("on press, cancel") << true << false << false;
    }

    void confirmationRunsTheActionOnYes()
    {
        QFETCH(bool, onPress);
        QFETCH(bool, yes);
        QFETCH(bool, english);
        SpcData::Writer(SysReg::SystemLanguage, english ? 1 : 0);
        ButtonRecord record;
        record.confirm = true;
        record.function = ButtonRecord::BitFunction(0, onPress);
        Button* button = Make(record, &m_Page);
        QVERIFY(button);
        Press(button);
        Ticks(button, 1);
        if (!onPress) {
            QVERIFY(!ConfirmBox(button));
            Release(button);
            Ticks(button, 1);
        }
        QPointer<QMessageBox> box = ConfirmBox(button);
        QVERIFY(box);
        QCOMPARE(box->text(), english ? QStringLiteral("Confirm this action?") : QStringLiteral("是否确认执行?"));
        // the accept button reads "Yes" in both languages, Cancel in the panel's
        QCOMPARE(BoxNames::All(box), english ? QStringList({"Cancel", "Yes"}) : QStringList({"Yes", "取消"}));
        QVERIFY(!ReadBit(Output));
        QVERIFY(!ReadBit(Informed));
        QCOMPARE(Bells(), 1);
        if (onPress) {
            // the pressed look has gone with the box
            QCOMPARE(button->grab().toImage().pixelColor(0, 0), Red);
        }
        Release(button);
        Ticks(button, 3);
        QVERIFY(!ReadBit(Output));
        QAbstractButton* answer = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            if ((box->buttonRole(b) == QMessageBox::AcceptRole) == yes)
                answer = b;
        }
        QVERIFY(answer);
        QTest::mouseClick(answer, Qt::LeftButton);
        QTRY_VERIFY(!box);
        QCOMPARE(ReadBit(Output), yes);
        QCOMPARE(ReadBit(Informed), yes);
    }

    // An add of 5 on a device word (0 to 100) asks first: what it writes on
    // Yes is the step from the value the device delivered while the box
    // stood, not from the one it held at the touch.
    void aConfirmedAddStepsFromTheValueAtTheAnswer_data()
    {
        QTest::addColumn<quint16>("atTouch");
        QTest::addColumn<quint16>("atAnswer");
        QTest::addColumn<quint16>("written");
        QTest::newRow("changed while asked") << quint16(10) << quint16(40) << quint16(45);
        QTest::newRow("held at the maximum") << quint16(10) << quint16(98) << quint16(100);
    }

    void aConfirmedAddStepsFromTheValueAtTheAnswer()
    {
        QFETCH(quint16, atTouch);
        QFETCH(quint16, atAnswer);
        QFETCH(quint16, written);
        AllocComWord(64);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        constexpr quint16 Reg = 30;
        ButtonRecord record;
        record.confirm = true;
        record.function = Bytes([](QDataStream& s) {
            s << qint8(6) << qint8(0);
            WriteWord(s, {Reg, ImageAnswers::Plc});
            s << qint16(5) << qint16(0) << qint16(100) << false << true;
        });
        Button* button = Make(record, &m_Page);
        QVERIFY(button);
        ImageAnswers::Deliver(Reg, {atTouch});
        Press(button);
        Ticks(button, 1);
        Release(button);
        Ticks(button, 1);
        QVERIFY(ConfirmBox(button));
        ImageAnswers::Deliver(Reg, {atAnswer});
        Ticks(button, 1);
        QVERIFY(AnswerYes(button));
        QCOMPARE(DataRead<unsigned short>(Reg, 0, ImageAnswers::Plc), written);
    }

    void theConfirmationBoxCancelsItself()
    {
        ButtonRecord record;
        record.confirm = true;
        record.autoClose = 1;
        Button* button = Make(record, &m_Page);
        QVERIFY(button);
        Press(button);
        Ticks(button, 1);
        QPointer<QMessageBox> box = ConfirmBox(button);
        QVERIFY(box);
        QTRY_VERIFY_WITH_TIMEOUT(!box, 3000);
        QVERIFY(!ReadBit(Output));
    }

    // ---- barred touches ----

    void aBarredTouchDoesNothing()
    {
        ButtonRecord record;
        record.touch = Bytes([](QDataStream& s) {
            s << qint8(2) << true;   // ban sign drawn
            WriteBit(s, Allowed);
            s << true;
        });
        Button* button = Make(record, &m_Page);
        QVERIFY(button);
        Ticks(button, 1);
        Press(button);
        Ticks(button, 5);
        Release(button);
        Ticks(button, 5);
        QVERIFY(!ReadBit(Output));
        QCOMPARE(Bells(), 0);
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(0));
        const QImage barred = button->grab().toImage();
        QCOMPARE(barred.pixelColor(50, 30), Blue);   // the ban sign over the face
        QCOMPARE(barred.pixelColor(2, 30), Red);

        SetBit(Allowed, true);
        Ticks(button, 1);
        QCOMPARE(button->grab().toImage().pixelColor(50, 30), Red);
        QVERIFY(!ReadBit(Output));   // the touch made while barred is not taken up
    }

    // A multi-state button whose word its device has not delivered yet
    // shows no state, but an outline that lets an operator find it; a touch
    // on it is refused as a barred one is (no bell, no notification, the
    // pressed look gone at once) and its step, which would be computed
    // from the image's 0, writes nothing, then or later. Once the device
    // delivered the word, the face shows its state and the touch steps it.
    void aTouchNeedingAValueWaitsForItsDevice_data()
    {
        QTest::addColumn<bool>("onPress");
        QTest::newRow("acting on press") << true;
        QTest::newRow("acting on release") << false;
    }

    void aTouchNeedingAValueWaitsForItsDevice()
    {
        QFETCH(bool, onPress);
        AllocComWord(64);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        constexpr quint16 Step = 20;
        const quint16 attribute = ImageAnswers::Plc;
        ButtonRecord record;
        record.face = Bytes([=](QDataStream& s) {
            States states;
            states.value = {Step, attribute};
            states.states = {State{{}, 0, 0, Filled(Red)}, State{{}, 0, 0, Filled(Blue)}};
            WriteStates(s, states);
        });
        // loop add of 1 through 0..1
        record.function = Bytes([=](QDataStream& s) {
            s << qint8(8) << qint8(0);
            WriteWord(s, {Step, attribute});
            s << qint16(1) << qint16(0) << qint16(1) << onPress;
        });
        Button* button = Make(record, &m_Page);
        QVERIFY(button);
        const auto image = [button] { return button->grab().toImage(); };
        const auto step = [] { return DataRead<unsigned short>(Step, 0, ImageAnswers::Plc); };
        const QColor outline(128, 128, 128);
        Ticks(button, 1);
        QImage shown = image();
        QCOMPARE(shown.pixelColor(0, 30), outline);
        QVERIFY(shown.pixelColor(50, 30) != Red && shown.pixelColor(50, 30) != Blue);

        Press(button);
        Ticks(button, 1);
        QCOMPARE(image().pixelColor(0, 30), outline);   // not pressed in
        Release(button);
        Ticks(button, 3);
        QCOMPARE(step(), quint16(0));
        QVERIFY(!ReadBit(Informed));
        QCOMPARE(Bells(), 0);

        ImageAnswers::Deliver(Step, {0});
        Ticks(button, 1);
        QCOMPARE(step(), quint16(0));   // the refused touch is not made now
        QCOMPARE(image().pixelColor(50, 30), Red);
        Press(button);
        Ticks(button, 1);
        Release(button);
        Ticks(button, 2);
        QCOMPARE(step(), quint16(1));
        QVERIFY(ReadBit(Informed));
        QCOMPARE(Bells(), 1);
        QCOMPARE(image().pixelColor(50, 30), Blue);
    }

    void aLoginTakesUpTheBarredTouch_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("output");
        QTest::newRow("set on press, logged in") << 0 << true << true;
        QTest::newRow("set on press, login given up") << 0 << false << false;
        QTest::newRow("momentary, logged in: not taken up") << 3 << true << false;
    }

    void aLoginTakesUpTheBarredTouch()
    {
        QFETCH(int, code);
        QFETCH(bool, loggedIn);
        QFETCH(bool, output);
        ButtonRecord record;
        record.touch = Bytes([](QDataStream& s) { s << qint8(1) << qint8(0x10) << qint8(0x01); });
        record.function = ButtonRecord::BitFunction(qint8(code), true);
        Button* button = Make(record, &m_Page);
        QVERIFY(button);
        Ticks(button, 1);
        Press(button);
        Ticks(button, 1);
        QCOMPARE(Bells(), 1);
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(1));   // the login is asked for
        Release(button);
        Ticks(button, 3);
        QVERIFY(!ReadBit(Output));
        if (loggedIn) {
            TestRights = 0x01;
        } else {
            g_KeyBuff.CloseSysKey();
            Ticks(button, 1);
            TestRights = 0x01;
        }
        Ticks(button, 2);
        QCOMPARE(ReadBit(Output), output);
        QCOMPARE(ReadBit(Informed), output);
        QCOMPARE(Bells(), output ? 1 : 0);
    }

    // ---- stacked buttons ----

    void aTouchReachesTheButtonUnderneath()
    {
        QWidget page;
        page.resize(300, 200);
        ButtonRecord lower;
        lower.rect = QRect(10, 10, 200, 100);
        lower.inform = Bytes([](QDataStream& s) { s << qint8(0); });
        ButtonRecord upper = lower;
        upper.rect = QRect(50, 50, 100, 60);
        upper.delay = 1;
        upper.function = Bytes([](QDataStream& s) {
            s << qint8(0);
            WriteBit(s, Second);
            s << true;
        });
        Button* below = Make(lower, &page);
        Button* above = Make(upper, &page);
        QVERIFY(below && above);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTest::mousePress(page.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(80, 70));
        Ticks(below, 1);
        Ticks(above, 1);
        QVERIFY(ReadBit(Output));    // the lower one has no delay
        QVERIFY(!ReadBit(Second));   // the upper one waits for its own
        QCOMPARE(below->grab().toImage().pixelColor(199, 50), QColor(Qt::black));   // pressed look
        Ticks(above, 20);
        QVERIFY(ReadBit(Second));
        QCOMPARE(Bells(), 2);
        QTest::mouseRelease(page.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(80, 70));
        // both are released: the pressed look is gone from both
        QCOMPARE(below->grab().toImage().pixelColor(199, 50), Red);
        QCOMPARE(above->grab().toImage().pixelColor(0, 0), Red);
    }

    // A button lying under the touched one is timed by its own press delay
    // on every touch: a touch of it alone that lasted its delay does not
    // leave it acting at once when it is next touched through the one above.
    void theButtonUnderneathKeepsItsPressDelay()
    {
        QWidget page;
        page.resize(300, 200);
        ButtonRecord lower;
        lower.rect = QRect(10, 10, 200, 100);
        lower.delay = 1;   // 100 ms
        lower.function = ButtonRecord::BitFunction(0, false);
        ButtonRecord upper = lower;
        upper.rect = QRect(50, 50, 100, 60);
        upper.delay = 0;
        upper.function = Bytes([](QDataStream& s) {
            s << qint8(0);
            WriteBit(s, Second);
            s << true;
        });
        Button* below = Make(lower, &page);
        Button* above = Make(upper, &page);
        QVERIFY(below && above);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto touch = [&](QPoint at, int ticks) {
            QTest::mousePress(page.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            Ticks(below, ticks);
            QTest::mouseRelease(page.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            Ticks(below, 3);
        };
        // alone, held 150 ms: it acts
        touch(QPoint(20, 20), 30);
        QVERIFY(ReadBit(Output));
        SetBit(Output, false);
        QCOMPARE(Bells(), 1);
        // through the button above, held 50 ms: shorter than its delay
        touch(QPoint(80, 70), 10);
        QVERIFY(!ReadBit(Output));
        QCOMPARE(Bells(), 0);
    }

    // A face that lets what lies under it through, over a lamp or a button
    // whose last paint put down its kept picture and nothing else, keeps
    // one picture of the page's colour, that picture and its own drawing:
    // the window then shows what each object painted by itself over the
    // one below shows, and both are put straight into it. Over a button
    // pressed (its pressed look drawn over its picture) the face paints
    // itself, and is put down again once the lower one is let go.
    void aFaceOverAKeptFaceKeepsThemAsOnePicture_data()
    {
        QTest::addColumn<bool>("lowerIsButton");
        QTest::addColumn<bool>("upperIsButton");
        QTest::addColumn<QColor>("page");
        // page colours of one row alone: no other keeps its pictures
        QTest::newRow("a button over a button") << true << true << QColor(12, 110, 70);
        QTest::newRow("a button over a lamp") << false << true << QColor(13, 110, 70);
        QTest::newRow("a lamp over a button") << true << false << QColor(14, 110, 70);
    }

    void aFaceOverAKeptFaceKeepsThemAsOnePicture()
    {
        QFETCH(bool, lowerIsButton);
        QFETCH(bool, upperIsButton);
        QFETCH(QColor, page);
        QWidget host;
        host.resize(400, 300);
        const QByteArray header = Bytes([&page](QDataStream& s) { s << true << QBrush(page); });
        QDataStream headerStream(header);
        PanelFormat::Pin(headerStream);
        Frame frame(headerStream, &host);
        // rounded faces with text: its smooth edges blend with what lies
        // under them
        const auto face = [](const QColor& colour) {
            return Bytes([colour](QDataStream& s) { WriteStatic(s, 3, {}, WithText(Filled(colour), QStringLiteral("Wg"))); });
        };
        const auto make = [&](bool button, const QRect& rect, const QColor& colour) -> QWidget* {
            if (button) {
                ButtonRecord record;
                record.rect = rect;
                record.face = face(colour);
                return Make(record, &frame);
            }
            const QByteArray bytes = Bytes([&](QDataStream& s) {
                s << rect << qint8(0);
                s.writeRawData(face(colour).constData(), face(colour).size());
            });
            QDataStream s(bytes);
            PanelFormat::Pin(s);
            return new Lamp(s, &frame);
        };
        QWidget* lower = make(lowerIsButton, QRect(40, 50, 120, 70), QColor(200, 60, 30));
        QWidget* upper = make(upperIsButton, QRect(110, 90, 120, 70), QColor(230, 210, 40));
        QVERIFY(lower && upper);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QRect both = lower->geometry() | upper->geometry();
        const auto shows = [&](int times) {
            for (int i = 0; i < times; ++i) {
                frame.update();
                QApplication::processEvents();
            }
            return host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32).copy(both);
        };
        // each object painted by itself over the colour and the one below:
        // a picture taken of an object alone paints no page under it, so
        // that its face paints itself
        const auto byThemselves = [&] {
            QImage image(both.size(), QImage::Format_RGB32);
            image.fill(page);
            for (QWidget* object : {lower, upper})
                object->render(&image, object->pos() - both.topLeft(), QRegion(), {});
            return image;
        };
        // drawn at the first showing, kept from the second on, the upper
        // one from the showing after the lower one's is kept
        shows(4);
        const int putDown = FacePicture::PutDown();
        QCOMPARE(shows(1), byThemselves());
        QCOMPARE(FacePicture::PutDown() - putDown, 2);
        if (!lowerIsButton)
            return;
        auto* pressed = static_cast<Button*>(lower);
        Press(pressed);
        Ticks(pressed, 1);
        const int whilePressed = FacePicture::PutDown();
        QCOMPARE(shows(2), byThemselves());
        QCOMPARE(FacePicture::PutDown(), whilePressed);
        Release(pressed);
        Ticks(pressed, 1);
        QCOMPARE(shows(1), byThemselves());
        const int released = FacePicture::PutDown();
        QCOMPARE(shows(1), byThemselves());
        QCOMPARE(FacePicture::PutDown() - released, 2);
    }

    // A lamp or button whose face paints every pixel of its rectangle
    // opaquely spares the repaint of the page under it; once its face lets
    // the page through (the look of the other value has no fill), the page
    // shows under it again rather than what the object showed before.
    void anObjectShowsThePageOnceItsFaceLetsItThrough_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("lamp") << false;
        QTest::newRow("button") << true;
    }
    void anObjectShowsThePageOnceItsFaceLetsItThrough()
    {
        QFETCH(bool, button);
        const QColor page(40, 160, 200);
        QWidget host;
        host.resize(300, 200);
        Frame* frame = PageOf(page, &host);
        // a frame colour of its own: no picture of it kept by another
        // test is put down over the page's colour
        Look bare = Filled(Red);
        bare.fill = QBrush();
        bare.frame = button ? QColor(1, 2, 3) : QColor(3, 2, 1);
        const QByteArray face = Bytes([&](QDataStream& s) { WriteBitFace(s, 1, Second, {}, {}, Filled(Red), bare); });
        const QRect rect(40, 30, 120, 70);
        SetBit(Second, true);
        const Faced placed = PlaceFaced(button, rect, face, frame);
        QWidget* object = placed.object;
        const std::function<void()>& refresh = placed.refresh;
        QVERIFY(object);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QPoint centre = rect.center();
        const auto shown = [&] {
            QApplication::processEvents();
            return host.screen()->grabWindow(host.winId()).toImage().pixelColor(centre);
        };
        QVERIFY(object->testAttribute(Qt::WA_OpaquePaintEvent));
        QTRY_COMPARE(shown(), QColor(Red));
        SetBit(Second, false);
        refresh();
        QTRY_COMPARE(shown(), page);
        SetBit(Second, true);
        refresh();
        QVERIFY(object->testAttribute(Qt::WA_OpaquePaintEvent));
        QTRY_COMPARE(shown(), QColor(Red));
    }

    // A lamp or button whose bit its device has not delivered yet shows no
    // value: it paints nothing there, so the page must be painted under it,
    // whatever its face would cover once the bit came. After a frame
    // change the window still holds the frame before at its place.
    void anObjectShowingNoValueYetShowsItsPage_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("lamp") << false;
        QTest::newRow("button") << true;
    }
    void anObjectShowingNoValueYetShowsItsPage()
    {
        QFETCH(bool, button);
        AllocComWord(64);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        const Bit undelivered{20, ImageAnswers::Plc};
        QWidget host;
        host.resize(300, 200);
        Frame* before = PageOf(Red, &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QRect rect(40, 30, 120, 70);
        const auto shown = [&host, &rect] {
            QApplication::processEvents();
            return host.screen()->grabWindow(host.winId()).toImage().pixelColor(rect.center());
        };
        QTRY_COMPARE(shown(), QColor(Red));

        delete before;
        const QColor colour(40, 160, 200);
        Frame* frame = PageOf(colour, &host);
        const QByteArray face =
            Bytes([&](QDataStream& s) { WriteBitFace(s, 1, undelivered, {}, {}, Filled(Blue), Filled(Blue)); });
        const Faced placed = PlaceFaced(button, rect, face, frame);
        QVERIFY(placed.object);
        placed.refresh();
        frame->show();
        QTRY_COMPARE(shown(), colour);
        QTest::qWait(50);
        QCOMPARE(shown(), colour);
    }

    // ---- hiding while held ----

    void aMomentaryOutputIsLetGoWhenTheButtonHides()
    {
        ButtonRecord record;
        record.display = Bytes([](QDataStream& s) {
            s << qint8(2);
            WriteBit(s, Shown);
            s << true;
        });
        record.function = ButtonRecord::BitFunction(3, true);   // momentary on
        SetBit(Shown, true);
        Button* button = Make(record, &m_Page);
        QVERIFY(button);
        Press(button);
        Ticks(button, 2);
        QVERIFY(ReadBit(Output));
        SetBit(Shown, false);
        Ticks(button, 1);
        QVERIFY(button->isHidden());
        QVERIFY(!ReadBit(Output));
        SetBit(Shown, true);
        Release(button);
        Ticks(button, 5);
        QVERIFY(!button->isHidden());
        QVERIFY(!ReadBit(Output));
    }

    // ---- damage ----

    void anUnknownFunctionCodeMakesAButtonWithoutFunction()
    {
        WarningLines warnings;
        for (int i = 0; i < 2; ++i) {
            ButtonRecord record;
            record.function = Bytes([](QDataStream& s) { s << qint8(12); });
            const QByteArray bytes = record.Whole();
            QDataStream s(bytes);
            PanelFormat::Pin(s);
            auto* button = new Button(s, &m_Page);
            QVERIFY(!button->HasFunction());
            QVERIFY(button->HasFace());
            Press(button);
            Ticks(button, 3);
            Release(button);
            Ticks(button, 3);
            QVERIFY(!ReadBit(Output));
            QVERIFY(!ReadBit(Informed));
            QCOMPARE(Bells(), 0);
            // no pressed look either
            QCOMPARE(button->grab().toImage().pixelColor(0, 0), Red);
        }
        QCOMPARE(warnings.Lines().filter(QStringLiteral("function code 12")).size(), 1);
    }
};

QTEST_MAIN(TestButton)
#include "tst_button.moc"
