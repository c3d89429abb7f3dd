// The editor's pictures, message displays and scrolling texts as the panel
// reads them: the golden V109 records of the editor's tests are read to
// their end (lamps with the picture, two-state, multi-state, timed and
// marquee faces, and the GIF picture, kind 5) and show the state their
// register holds; the GIF picture steps its frames on the refresh tick
// while its run bit allows, once its device delivered it, and hides with
// its page; the marquee moves its
// text a step every 40 ticks and starts over once it has left the face,
// and as an alarm bar shows only the active alarms of its range.
#include "AlarmEvent.h"
#include "ConditionRights.h"
#include "DataAccess.h"
#include "FaceTesting.h"
#include "Lamp.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PanelServices.h"
#include "PanelState.h"
#include "PictureScramble.h"
#include "PublicFnc.h"
#include "RegisterMemory.h"
#include "TestDefinitions.h"
#include "TestRights.h"
#include "TickPhase.h"
#include "Utility.h"
#include "FaceRecords.h"
#include "ImageAnswers.h"
#include "faces/LampFnc_Bit.h"
#include "faces/LampFnc_StatesShow.h"
#include "faces/LampFnc_TimeStates.h"
#include "faces/Lamp_TrotAlarm.h"
#include "faces/PaintLamp.h"
#include "faces/ScrollingStrip.h"
#include "RefreshDemand.h"
#include "faces/StaticImage.h"
#include "pictures/MovieFrames.h"
#include "pictures/SpcGif.h"

#include <QDir>
#include <QLinearGradient>
#include <QFile>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace FaceTesting;

namespace {

// The 32-bit word HW100 of the records, and a local bit.
const quint16 Word32 = quint16((2 << 13) | (2 << 10));
const quint16 BitClass = quint16((6 << 13) | (2 << 10));

void SetLocalBit(int word, int bit, bool value)
{
    DataWrite<bool>(quint16(word), 0, quint16(BitClass | bit), value);
}

// A face that draws none of its red text.
bool NoRed(const QImage& image)
{
    return FaceTesting::Count(image, Red) == 0;
}

QString FixturePicture(const QString& name)
{
    return QStringLiteral(QN_TEST_SOURCE_DIR) + "/fixtures/pictures/" + name;
}

// The panel's alarm engine with alarms 0 to 4 ("A0" ...) of which those
// of `active` are active.
class ActiveAlarmEngine : public AlarmEvent
{
public:
    ActiveAlarmEngine()
    {
        const QByteArray file = PanelFiles::Bytes([](QDataStream& s) {
            s << true << false << qint16(-1) << quint16(5);
            for (int i = 0; i < 5; ++i) {
                s << qint8(0) << qint16(1);
                FaceRecords::WriteWord(s, {quint16(i), 0});
                s << QVariant(1) << QVariant(0) << QColor(Qt::red) << QStringList{QString("A%1").arg(i)};
                s << false << qint8(0) << qint16(-1) << qint32(0);
            }
            s << quint8(PanelFormat::EndMarker);
        });
        QDataStream s(file);
        PanelFormat::Pin(s);
        loaded = Init(s);
    }
    QList<quint16> GetAlarmIdList() const override { return active; }

    QList<quint16> active;
    bool loaded = false;
};

// A marquee record (face code 9) over a 200 x 40 lamp: blink mode 0,
// `step` pixels a step, a roll text "MMMM" or an alarm bar of alarms 1 to 3;
// `lamps` of them in a list.
QByteArray MarqueeLamp(bool alarmBar, int step, int lamps = 1)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        for (int lamp = 0; lamp < lamps; ++lamp) {
            s << quint8(PanelFormat::ObjectMarker) << qint8(0) << QRect(0, 0, 200, 40) << qint8(0);
            s << qint8(9) << qint8(1);
            s << qint8(0) << QColor(Qt::magenta) << false;
            FaceRecords::WriteBit(s, {});
            s << false << qint8(step) << alarmBar;
            if (alarmBar)
                s << qint16(1) << qint16(3);
            FaceRecords::Look look = FaceRecords::WithText({}, "MMMM");
            look.fill = QBrush(Qt::white);
            FaceRecords::WriteLook(s, look);
        }
        s << quint8(PanelFormat::EndMarker);
    });
}

// A roll text of 200 x 40 with the frame shape, fill, frame colour and
// blink mode given.
QByteArray RollTextLamp(qint8 shape, const QBrush& fill, const QColor& frame, qint8 blinkMode)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << quint8(PanelFormat::ObjectMarker) << qint8(0) << QRect(0, 0, 200, 40) << qint8(0);
        s << qint8(9) << shape;
        s << blinkMode << QColor(Qt::magenta) << false;
        FaceRecords::WriteBit(s, {});
        s << false << qint8(10) << false;
        FaceRecords::Look look = FaceRecords::WithText({}, "MMMM");
        look.fill = fill;
        look.frame = frame;
        FaceRecords::WriteLook(s, look);
        s << quint8(PanelFormat::EndMarker);
    });
}

// A GIF picture record (kind 5) of the three-frame fixture, copied below
// the runtime's folder, with `mode` and the run bit LW3 bit 0 (or of the
// attribute word `runBit`).
QByteArray GifRecord(qint8 mode, const QString& picture = QStringLiteral("./RunTime/ExtPiclib/three.gif"),
                     quint16 runBit = 0)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << quint8(PanelFormat::ObjectMarker) << qint8(5) << QRect(10, 10, 32, 16) << qint8(0);
        s << picture << mode;
        FaceRecords::WriteBit(s, {3, runBit});
        s << quint8(PanelFormat::EndMarker);
    });
}

QRgb FrameColour(const SpcGif& gif)
{
    return gif.CurrentFrame().isNull() ? 0 : gif.CurrentFrame().toImage().pixel(2, 2);
}

const QRgb FrameRed = qRgb(255, 0, 0);
const QRgb FrameGreen = qRgb(0, 255, 0);
const QRgb FrameBlue = qRgb(0, 0, 255);

} // namespace

class TestPictureFaces : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;
    QWidget m_Page;

    // The objects a list builds on the page, as the screen's reader builds them.
    bool ReadList(const QByteArray& list, const PanelServices* services = nullptr)
    {
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context;
        context.parent = &m_Page;
        if (services)
            context.services = services;
        return ObjectFactory::ReadList(s, context) && s.atEnd();
    }

    bool ReadFixture(const QString& file, const PanelServices* services = nullptr)
    {
        QFile fixture(PanelFixtures::Path(file));
        if (!fixture.open(QIODevice::ReadOnly))
            return false;
        return ReadList(fixture.readAll().append(char(PanelFormat::EndMarker)), services);
    }

    template<typename Face>
    Face* FaceOf()
    {
        const QList<Lamp*> lamps = m_Page.findChildren<Lamp*>();
        return lamps.size() == 1 ? dynamic_cast<Face*>(lamps.first()->Face()) : nullptr;
    }

    SpcGif* Gif()
    {
        const QList<SpcGif*> gifs = m_Page.findChildren<SpcGif*>();
        return gifs.size() == 1 ? gifs.first() : nullptr;
    }

    static void Tick(QObject* object, int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            QMetaObject::invokeMethod(object, "slotTimeUpdate", Qt::DirectConnection);
    }

    // The face draws `steady` through two blink phases while LW`word` bit
    // `bit` is 0; while it is 1 one phase of two is `hidden` and the other
    // `steady`; once it is 0 again the face is steady at once.
    static void BlinksOnlyWhileItsBit(BaseLampFnc& face, QSize size, const QImage& steady, int word, int bit,
                                      const std::function<bool(const QImage&)>& hidden)
    {
        for (int turn = 0; turn < 2; ++turn) {
            TurnPhase();
            face.Refresh();
            QCOMPARE(Render(face, size), steady);
        }
        SetLocalBit(word, bit, true);
        QImage phases[2];
        for (QImage& phase : phases) {
            TurnPhase();
            face.Refresh();
            phase = Render(face, size);
        }
        QVERIFY(hidden(phases[0]) != hidden(phases[1]));
        QCOMPARE(hidden(phases[0]) ? phases[1] : phases[0], steady);
        SetLocalBit(word, bit, false);
        face.Refresh();
        QCOMPARE(Render(face, size), steady);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        Utility::s_HMIPath = m_Dir.filePath("hmi");
        QVERIFY(QDir().mkpath(Utility::s_HMIPath + "/RunTime/ExtPiclib"));
        QVERIFY(QFile::copy(FixturePicture("three_frames.gif"), Utility::s_HMIPath + "/RunTime/ExtPiclib/three.gif"));
        QVERIFY(QFile::copy(FixturePicture("large_frames.gif"),
                            Utility::s_HMIPath + "/RunTime/ExtPiclib/large_frames.gif"));
        // The name the editor's build gave the GIF picture of its record.
        QVERIFY(QFile::copy(FixturePicture("three_frames.gif"),
                            Utility::s_HMIPath + "/RunTime/ExtPiclib/MakeExtPic0.gif"));
        // Where a path that climbs out of the runtime's folders would lead.
        QVERIFY(QFile::copy(FixturePicture("three_frames.gif"), m_Dir.filePath("three.gif")));
        // The library picture of the editor's static picture, scrambled as
        // the build stores the library's pictures.
        QVERIFY(QDir().mkpath(Utility::s_HMIPath + "/RunTime/SysPiclib"));
        QFile svg(FixturePicture("small.svg"));
        QFile library(Utility::s_HMIPath + "/RunTime/SysPiclib/lamp003_2_1.svg");
        QVERIFY(svg.open(QIODevice::ReadOnly) && library.open(QIODevice::WriteOnly));
        QVERIFY(library.write(PictureScramble::Scramble(svg.readAll())) > 0);
        library.close();
        m_Page.resize(800, 480);
        m_Page.show();
    }

    void init()
    {
        ClearLocalWords();
        g_PublicFnc.Reset();
        qDeleteAll(m_Page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    }

    // ---- The editor's records ----

    // Each V109 record is read to its end as the object and face it names.
    void goldenRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("face");
        QTest::newRow("static picture") << "pictures/staticimage_V109.bin" << "StaticImage";
        QTest::newRow("multi-state picture, bit") << "pictures/mstateimage_bit_V109.bin" << "LampFnc_Bit";
        QTest::newRow("multi-state picture, word") << "pictures/mstateimage_word_V109.bin" << "LampFnc_StatesShow";
        QTest::newRow("multi-state picture, timed") << "pictures/mstateimage_timed_V109.bin" << "LampFnc_TimeStates";
        QTest::newRow("GIF picture") << "pictures/gifimage_V109.bin" << "SpcGif";
        QTest::newRow("message display") << "messages/messagedisplay_V109.bin" << "LampFnc_StatesShow";
        QTest::newRow("scrolling text") << "messages/rolltext_V109.bin" << "Lamp_TrotAlarm";
        QTest::newRow("alarm roll bar") << "messages/rollalarmbar_V109.bin" << "Lamp_TrotAlarm";
    }

    void goldenRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(QString, face);
        QVERIFY(ReadFixture(file));
        if (face == "SpcGif") {
            SpcGif* gif = Gif();
            QVERIFY(gif);
            QCOMPARE(gif->FrameCount(), 3);
            QCOMPARE(gif->geometry(), QRect(11, 40, 80, 40));
            return;
        }
        const QList<Lamp*> lamps = m_Page.findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 1);
        QVERIFY(lamps.first()->RecordRead());
        BaseLampFnc* built = lamps.first()->Face();
        QVERIFY(built);
        if (face == "StaticImage")
            QVERIFY(dynamic_cast<StaticImage*>(built));
        else if (face == "LampFnc_Bit")
            QVERIFY(dynamic_cast<LampFnc_Bit*>(built));
        else if (face == "LampFnc_StatesShow")
            QVERIFY(dynamic_cast<LampFnc_StatesShow<unsigned int>*>(built));
        else if (face == "LampFnc_TimeStates")
            QVERIFY(dynamic_cast<LampFnc_TimeStates*>(built));
        else {
            auto* marquee = dynamic_cast<Lamp_TrotAlarm*>(built);
            QVERIFY(marquee);
            QCOMPARE(marquee->IsAlarmBar(), file.contains("rollalarmbar"));
        }
    }

    // The editor's static picture (a library SVG, red left and blue right)
    // fills its lamp whatever the lamp's proportions, and is shown and
    // hidden with the flicker phase only while its bit LW5 bit 5 is 1.
    void staticPictureFillsItsLampAndBlinksByItsBit()
    {
        QVERIFY(ReadFixture("pictures/staticimage_V109.bin"));
        auto* face = FaceOf<StaticImage>();
        QVERIFY(face);
        QCOMPARE(m_Page.findChild<Lamp*>()->geometry(), QRect(150, 75, 100, 50));
        const QImage steady = Render(*face, QSize(100, 100));
        for (const QPoint& corner : {QPoint(3, 3), QPoint(3, 96)})
            QCOMPARE(steady.pixelColor(corner), Red);
        for (const QPoint& corner : {QPoint(96, 3), QPoint(96, 96)})
            QCOMPARE(steady.pixelColor(corner), Blue);
        BlinksOnlyWhileItsBit(*face, QSize(100, 100), steady, 5, 5, [](const QImage& image) { return Blank(image); });
    }

    // The editor's GIF picture is shown while LW1 bit 2 is 0 and steps its
    // frames only while LW3 bit 0 is 1.
    void gifShowsByOneBitAndRunsByTheOther()
    {
        QVERIFY(ReadFixture("pictures/gifimage_V109.bin"));
        SpcGif* gif = Gif();
        QVERIFY(gif);
        QVERIFY(gif->isVisible());
        Tick(gif, 39 + 80);
        QCOMPARE(gif->FrameIndex(), 0);
        SetLocalBit(3, 0, true);
        Tick(gif, 40);
        QCOMPARE(gif->FrameIndex(), 1);
        SetLocalBit(1, 2, true);
        Tick(gif, 1);
        QVERIFY(gif->isHidden());
        SetLocalBit(1, 2, false);
        Tick(gif, 1);
        QVERIFY(gif->isVisible());
        Tick(gif, 39);
        QCOMPARE(gif->FrameIndex(), 2);
        SetLocalBit(3, 0, false);
        Tick(gif, 80);
        QCOMPARE(gif->FrameIndex(), 2);
    }

    // The editor's scrolling text: shown to users of level 1 or 3, it moves
    // to the right 30 pixels a step (speed 3), entering at the face's left
    // edge, in the panel's language; its text blinks only while LW2 bit 2
    // is 1.
    void rollTextFromTheEditor()
    {
        ConditionRights::Install(&Rights);
        const auto restore = qScopeGuard([] { ConditionRights::Install(nullptr); });
        Languages(2);
        TestRights = 0x02;
        QVERIFY(ReadFixture("messages/rolltext_V109.bin"));
        Lamp* lamp = m_Page.findChild<Lamp*>();
        QVERIFY(lamp);
        lamp->slotTimeUpdate();
        QVERIFY(lamp->isHidden());
        TestRights = 0x04;
        lamp->slotTimeUpdate();
        QVERIFY(!lamp->isHidden());

        auto* face = FaceOf<Lamp_TrotAlarm>();
        QVERIFY(face && !face->IsAlarmBar());
        for (int tick = 0; tick < 40 && face->Offset() == 0; ++tick)
            face->Refresh();
        QCOMPARE(face->Offset(), quint16(30));
        const QImage first = Render(*face, QSize(100, 50));
        QVERIFY(Count(first.copy(0, 0, 30, 50), Red) > 0);
        QCOMPARE(Count(first.copy(30, 0, 70, 50), Red), 0);

        BlinksOnlyWhileItsBit(*face, QSize(100, 50), first, 2, 2, NoRed);
        if (QTest::currentTestFailed())
            return;

        SetPanelLanguage(1);
        QVERIFY(face->Refresh());
        const QImage second = Render(*face, QSize(100, 50));
        QVERIFY(second != first);
        QCOMPARE(Count(second.copy(30, 0, 70, 50), Red), 0);
        SetPanelLanguage(0);
        QVERIFY(face->Refresh());
        QCOMPARE(Render(*face, QSize(100, 50)), first);
        QCOMPARE(face->Offset(), quint16(30));
    }

    // The editor's alarm roll bar, shown to users of level 1 or 3: of the
    // active alarms it shows those of its range 2 to 4, newest first, in
    // its red text moving to the right 30 pixels a step from the face's
    // left edge; the text blinks only while LW2 bit 2 is 1. With no alarm
    // of the range active it draws its face alone and starts over.
    void alarmBarFromTheEditor()
    {
        ActiveAlarmEngine alarms;
        QVERIFY(alarms.loaded);
        PanelServices services = PanelServices::Process();
        services.alarms = &alarms;
        ConditionRights::Install(&Rights);
        const auto restore = qScopeGuard([] { ConditionRights::Install(nullptr); });
        Languages(2);
        TestRights = 0x02;
        QVERIFY(ReadFixture("messages/rollalarmbar_V109.bin", &services));
        Lamp* lamp = m_Page.findChild<Lamp*>();
        QVERIFY(lamp);
        QCOMPARE(lamp->geometry(), QRect(150, 75, 100, 50));
        lamp->slotTimeUpdate();
        QVERIFY(lamp->isHidden());
        TestRights = 0x04;
        lamp->slotTimeUpdate();
        QVERIFY(!lamp->isHidden());
        auto* face = FaceOf<Lamp_TrotAlarm>();
        QVERIFY(face && face->IsAlarmBar());

        // active alarms beside the range: nothing moves, no text
        alarms.active = {5, 1, 0};
        alarms.SetAlarmChange(true);
        for (int tick = 0; tick < 80; ++tick)
            face->Refresh();
        QCOMPARE(face->Offset(), quint16(0));
        const QImage faceAlone = Render(*face, QSize(100, 50));
        QCOMPARE(Count(faceAlone, Red), 0);

        alarms.active = {4, 1, 2};
        alarms.SetAlarmChange(true);
        QVERIFY(face->Refresh());
        QCOMPARE(face->Offset(), quint16(30));
        QCOMPARE(face->AlarmText(), QStringLiteral("A4 A2 "));
        const QImage first = Render(*face, QSize(100, 50));
        QVERIFY(Count(first.copy(0, 0, 30, 50), Red) > 0);
        QCOMPARE(Count(first.copy(30, 0, 70, 50), Red), 0);
        for (int tick = 0; tick < 40 && face->Offset() == 30; ++tick)
            face->Refresh();
        QCOMPARE(face->Offset(), quint16(60));
        const QImage second = Render(*face, QSize(100, 50));
        QVERIFY(Count(second.copy(30, 0, 30, 50), Red) > 0);
        QCOMPARE(Count(second.copy(60, 0, 40, 50), Red), 0);

        BlinksOnlyWhileItsBit(*face, QSize(100, 50), second, 2, 2, NoRed);
        if (QTest::currentTestFailed())
            return;

        alarms.active = {1};
        alarms.SetAlarmChange(true);
        QVERIFY(face->Refresh());
        QCOMPARE(face->Offset(), quint16(0));
        QCOMPARE(Render(*face, QSize(100, 50)), faceAlone);
    }

    // The multi-state picture and the message display show the state the
    // 32-bit word HW100 holds; a value beyond the states shows none.
    void statesFollowTheirWord_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("multi-state picture") << "pictures/mstateimage_word_V109.bin";
        QTest::newRow("message display") << "messages/messagedisplay_V109.bin";
    }

    void statesFollowTheirWord()
    {
        QFETCH(QString, file);
        QVERIFY(ReadFixture(file));
        auto* face = FaceOf<LampFnc_StatesShow<unsigned int>>();
        QVERIFY(face);
        // The face is looked at whatever the display condition of the record.
        for (unsigned int value : {2u, 1u, 7u, 0u}) {
            DataWrite<unsigned int>(100, 0, Word32, value);
            face->Refresh();
            QCOMPARE(face->CurrentState(), value == 7 ? LampFnc_StatesShow<unsigned int>::NoState : int(value));
        }
    }

    // The bit form shows state 1 while its bit (HW_Bit 4.1) is 1.
    void bitPictureFollowsItsBit()
    {
        QVERIFY(ReadFixture("pictures/mstateimage_bit_V109.bin"));
        auto* face = FaceOf<LampFnc_Bit>();
        QVERIFY(face);
        SetLocalBit(4, 1, true);
        face->Refresh();
        QVERIFY(face->ShownValue());
        SetLocalBit(4, 1, false);
        face->Refresh();
        QVERIFY(!face->ShownValue());
    }

    // The editor's bit-form message display shows state 1 while its bit
    // (HW_Bit 7.3) is 1 and state 0 while it is 0; state 1 scrolls a step
    // every 20 ticks, state 0 stands still.
    void bitMessageFollowsItsBit()
    {
        QVERIFY(ReadFixture("messages/messagedisplay_bit_V109.bin"));
        auto* face = FaceOf<LampFnc_StatesShow<bool>>();
        QVERIFY(face);
        QVERIFY(face->MovesWithTicks());
        const auto steps = [face](int ticks) {
            int changed = 0;
            for (int i = 0; i < ticks; ++i)
                changed += face->Refresh() ? 1 : 0;
            return changed;
        };
        SetLocalBit(7, 3, true);
        QVERIFY(face->Refresh());
        QCOMPARE(face->CurrentState(), 1);
        QCOMPARE(steps(44), 2);
        SetLocalBit(7, 3, false);
        face->Refresh();
        QCOMPARE(face->CurrentState(), 0);
        QCOMPARE(steps(44), 0);
    }

    // The timed form moves on every 15 x 20 ticks.
    void timedPictureMovesOn()
    {
        QVERIFY(ReadFixture("pictures/mstateimage_timed_V109.bin"));
        auto* face = FaceOf<LampFnc_TimeStates>();
        QVERIFY(face);
        const int start = face->CurrentState();
        for (int i = 0; i < 15 * 20 && face->CurrentState() == start; ++i)
            face->Refresh();
        QCOMPARE(face->CurrentState(), (start + 1) % 3);
    }

    // ---- GIF picture ----

    // Run mode 0: frame 0 at tick 40, 1 at 80, 2 at 120, still 2 at 160 (the
    // index wraps) and 0 again at 200; the first refresh (its construction)
    // showed the widget with frame 0 at once. The frames of a small picture
    // are kept for the run; those of a picture too large to keep (2048 x 1024
    // a frame) are decoded as the object steps, back to frame 0 at the wrap.
    void gifStepsItsFrames_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("frames kept") << "./RunTime/ExtPiclib/three.gif";
        QTest::newRow("frames decoded as it goes") << "./RunTime/ExtPiclib/large_frames.gif";
    }

    void gifStepsItsFrames()
    {
        QFETCH(QString, picture);
        if (picture.contains("large"))
            QVERIFY(!MovieFrames::Of(Utility::s_HMIPath + picture.mid(1)));
        QVERIFY(ReadList(GifRecord(SpcGif::AlwaysRuns, picture)));
        SpcGif* gif = Gif();
        QVERIFY(gif);
        QCOMPARE(gif->FrameCount(), 3);
        QVERIFY(gif->isVisible());
        QCOMPARE(FrameColour(*gif), FrameRed);
        const QList<QRgb> shown{FrameRed, FrameGreen, FrameBlue, FrameBlue, FrameRed};
        for (int step = 0; step < shown.size(); ++step) {
            Tick(gif, step == 0 ? 39 : 40);   // construction counted the first tick
            QCOMPARE(FrameColour(*gif), shown.at(step));
        }
    }

    // The frames of a file are decoded once for the run, however many
    // objects show it and however often they are built again; each object
    // steps through them on its own.
    void gifFramesAreDecodedOncePerFile()
    {
        QVERIFY(QFile::copy(FixturePicture("three_frames.gif"), Utility::s_HMIPath + "/RunTime/ExtPiclib/once.gif"));
        const QString picture = QStringLiteral("./RunTime/ExtPiclib/once.gif");
        const int before = MovieFrames::Decoded();
        QVERIFY(ReadList(GifRecord(SpcGif::AlwaysRuns, picture)));
        QVERIFY(ReadList(GifRecord(SpcGif::AlwaysRuns, picture)));
        const QList<SpcGif*> gifs = m_Page.findChildren<SpcGif*>();
        QCOMPARE(gifs.size(), 2);
        QCOMPARE(MovieFrames::Decoded() - before, 1);
        Tick(gifs.at(0), 39 + 40);
        QCOMPARE(FrameColour(*gifs.at(0)), FrameGreen);
        QCOMPARE(FrameColour(*gifs.at(1)), FrameRed);
        QCOMPARE(gifs.at(1)->FrameCount(), 3);
        init();
        QVERIFY(ReadList(GifRecord(SpcGif::AlwaysRuns, picture)));
        QCOMPARE(MovieFrames::Decoded() - before, 1);
        Tick(Gif(), 39 + 80);
        QCOMPARE(FrameColour(*Gif()), FrameBlue);
    }

    // Run mode 1 freezes while the bit is on and resumes with the next
    // frame; run mode 3 never advances.
    void gifFollowsItsRunBit()
    {
        SetLocalBit(3, 0, true);
        QVERIFY(ReadList(GifRecord(SpcGif::RunsWhileOff)));
        SpcGif* gif = Gif();
        Tick(gif, 39 + 80);
        QCOMPARE(gif->FrameIndex(), 0);
        QCOMPARE(FrameColour(*gif), FrameRed);
        SetLocalBit(3, 0, false);
        Tick(gif, 40);
        QCOMPARE(gif->FrameIndex(), 1);
        Tick(gif, 40);
        QCOMPARE(FrameColour(*gif), FrameGreen);
        SetLocalBit(3, 0, true);
        Tick(gif, 80);
        QCOMPARE(FrameColour(*gif), FrameBlue);
        QCOMPARE(gif->FrameIndex(), 2);

        init();
        QVERIFY(ReadList(GifRecord(3)));
        gif = Gif();
        Tick(gif, 400);
        QCOMPARE(gif->FrameIndex(), 0);
    }

    // A run bit of the PLC that its device has not delivered yet holds
    // neither run condition, whatever the image holds: the picture stands
    // on its frame. The answer runs it as the bit tells.
    void gifStandsUntilItsRunBitIsDelivered_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<quint16>("bit");
        QTest::newRow("runs while off, the image's 0") << int(SpcGif::RunsWhileOff) << quint16(0);
        QTest::newRow("runs while on, a 1 no device put") << int(SpcGif::RunsWhileOn) << quint16(1);
    }

    void gifStandsUntilItsRunBitIsDelivered()
    {
        QFETCH(int, mode);
        QFETCH(quint16, bit);
        AllocComWord(512);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        ImageAnswers::Place(3, {bit});
        QVERIFY(ReadList(GifRecord(qint8(mode), QStringLiteral("./RunTime/ExtPiclib/three.gif"),
                                   quint16(ImageAnswers::Plc | 6 << 13))));
        SpcGif* gif = Gif();
        QVERIFY(gif);
        Tick(gif, 39 + 80);
        QCOMPARE(gif->FrameIndex(), 0);
        QCOMPARE(FrameColour(*gif), FrameRed);
        ImageAnswers::Deliver(3, {bit});
        Tick(gif, 40);
        QCOMPARE(gif->FrameIndex(), 1);
        Tick(gif, 40);
        QCOMPARE(FrameColour(*gif), FrameGreen);
    }

    // Built on a page not shown yet (as a frame's objects are), it shows
    // with the page and its first frame, not by itself at the page's first
    // refresh, and steps at the ticks one built on a shown page steps at.
    void gifShowsWithItsNewPage()
    {
        m_Page.hide();
        QVERIFY(ReadList(GifRecord(SpcGif::AlwaysRuns)));
        SpcGif* gif = Gif();
        QVERIFY(gif);
        m_Page.show();
        QVERIFY(gif->isVisible());
        QCOMPARE(FrameColour(*gif), FrameRed);
        QCOMPARE(m_Page.grab().toImage().pixel(gif->geometry().center()), FrameRed);
        const QList<QRgb> shown{FrameRed, FrameGreen, FrameBlue};
        for (int step = 0; step < shown.size(); ++step) {
            Tick(gif, 40);   // the first of them the page's first refresh
            QCOMPARE(gif->FrameIndex(), step + 1);
            QCOMPARE(FrameColour(*gif), shown.at(step));
        }
    }

    // Hidden with its page; shown again, it shows the frame of its index at once.
    void gifHidesWithItsPage()
    {
        QVERIFY(ReadList(GifRecord(SpcGif::AlwaysRuns)));
        SpcGif* gif = Gif();
        Tick(gif, 39 + 40);
        QCOMPARE(gif->FrameIndex(), 2);
        m_Page.hide();
        Tick(gif, 1);
        QVERIFY(gif->isHidden());
        m_Page.show();
        Tick(gif, 1);
        QVERIFY(gif->isVisible());
        QCOMPARE(FrameColour(*gif), FrameBlue);
    }

    // A missing or truncated file has no frames: every step only resets the
    // index and nothing is painted, and the window is not kept awake for
    // it; a path leaving the runtime's folders is not opened.
    void gifWithoutFrames_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("missing") << "./RunTime/ExtPiclib/none.gif";
        QTest::newRow("empty") << "";
        QTest::newRow("outside") << "./RunTime/../../three.gif";
    }

    void gifWithoutFrames()
    {
        QFETCH(QString, picture);
        QVERIFY(ReadList(GifRecord(SpcGif::AlwaysRuns, picture)));
        SpcGif* gif = Gif();
        QCOMPARE(gif->FrameCount(), 0);
        Tick(gif, 200);
        QCOMPARE(gif->FrameIndex(), 0);
        QVERIFY(gif->CurrentFrame().isNull());
        const RefreshDemand* demand = RefreshDemand::OwnedBy(gif);
        QVERIFY(!demand || !demand->IsSet());
    }

    // ---- Marquee ----

    // A roll text moves a step every 40 ticks; at an offset past the text's
    // width and the face's the draw shows nothing and starts over.
    void rollTextMoves()
    {
        QVERIFY(ReadList(MarqueeLamp(false, 10)));
        auto* face = FaceOf<Lamp_TrotAlarm>();
        QVERIFY(face && !face->IsAlarmBar());
        // The lamp's construction refreshed it once.
        for (int i = 2; i < 40; ++i)
            QVERIFY(!face->Refresh());
        QVERIFY(face->Refresh());
        QCOMPARE(face->Offset(), quint16(10));
        // Moving left: the text enters at the right edge.
        QImage image = Render(*face, QSize(200, 40));
        QVERIFY(Count(image, Black) > 0);
        QCOMPARE(Count(image.copy(0, 0, 150, 40), Black), 0);
        while (face->Offset() != 0) {
            for (int i = 0; i < 40; ++i)
                face->Refresh();
            Render(*face, QSize(200, 40));
            QVERIFY(face->Offset() < 1000);
        }
    }

    // A roll text whose face paints every pixel opaquely spares the repaint
    // of what lies under it, in the blink phases in which it does; what it
    // claims is checked by painting it over two backgrounds.
    void aRollTextThatCoversItsRectangleHidesWhatIsUnderIt_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QBrush>("fill");
        QTest::addColumn<QColor>("frame");
        QTest::addColumn<int>("blinkMode");
        QTest::addColumn<int>("phasesCovered");
        const QColor seeThrough(0, 0, 255, 120);
        const QColor blue(Qt::blue);
        QTest::newRow("a solid fill") << 1 << QBrush(Qt::white) << blue << 0 << 2;
        QTest::newRow("a see-through fill") << 1 << QBrush(seeThrough) << blue << 0 << 0;
        QTest::newRow("a pattern") << 1 << QBrush(Qt::red, Qt::Dense4Pattern) << blue << 0 << 0;
        QTest::newRow("no fill") << 1 << QBrush() << blue << 0 << 0;
        QTest::newRow("a see-through fill in an opaque frame") << 0 << QBrush(seeThrough) << blue << 0 << 2;
        QTest::newRow("a see-through frame") << 0 << QBrush(Qt::white) << seeThrough << 0 << 0;
        QTest::newRow("rounded corners") << 2 << QBrush(Qt::white) << blue << 0 << 0;
        QTest::newRow("a raised edge") << 13 << QBrush(Qt::white) << blue << 0 << 2;
        QTest::newRow("the text blinks") << 1 << QBrush(Qt::white) << blue << 1 << 2;
        QTest::newRow("the whole face blinks") << 1 << QBrush(Qt::white) << blue << 2 << 1;
        QTest::newRow("the fill alternates with an opaque colour") << 1 << QBrush(Qt::white) << blue << 3 << 2;
        QTest::newRow("a see-through fill alternates with an opaque colour")
            << 1 << QBrush(seeThrough) << blue << 3 << 1;
    }
    void aRollTextThatCoversItsRectangleHidesWhatIsUnderIt()
    {
        QFETCH(int, shape);
        QFETCH(QBrush, fill);
        QFETCH(QColor, frame);
        QFETCH(int, blinkMode);
        QFETCH(int, phasesCovered);
        QVERIFY(ReadList(RollTextLamp(qint8(shape), fill, frame, qint8(blinkMode))));
        const QList<Lamp*> lamps = m_Page.findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 1);
        Lamp* lamp = lamps.first();
        const auto over = [&](const QColor& background) {
            QImage image(lamp->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(background);
            QPainter painter(&image);
            lamp->Face()->Draw(&painter, QRectF(QPointF(0, 0), lamp->size()));
            return image;
        };
        int covered = 0;
        for (int phase = 0; phase < 2; ++phase) {
            if (phase == 1) {
                TurnPhase();
                lamp->slotTimeUpdate();
            }
            if (!lamp->testAttribute(Qt::WA_OpaquePaintEvent))
                continue;
            ++covered;
            QCOMPARE(over(Qt::red), over(Qt::green));
        }
        QCOMPARE(covered, phasesCovered);
    }

    // A scrolling text copied from a kept picture of it shows, step after
    // step for a whole pass and the start of the next, the pixels it shows
    // drawn anew, on a painter shifted as a lamp's in its window is; the
    // picture is taken only over a background of one colour, and a face
    // whose background changes between steps (a blinking fill) copies its
    // text from the picture of the background it shows.
    void aScrollingTextCopiedShowsWhatItShowsDrawn_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QBrush>("fill");
        QTest::addColumn<bool>("rightwards");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("alternating");
        QTest::addColumn<bool>("copied");
        const QBrush white(Qt::white);
        QLinearGradient gradient(0, 0, 200, 0);
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, Qt::yellow);
        const QString hanzi = QString::fromUtf8("\xe6\xb8\xa9\xe5\xba\xa6\xe8\xbf\x87\xe9\xab\x98 Temp");
        QTest::newRow("moving left") << QSize(200, 40) << 1 << white << false << 10 << "MMMM ij" << false << false
                                     << true;
        QTest::newRow("moving right") << QSize(200, 40) << 1 << white << true << 10 << "MMMM ij" << false << false
                                      << true;
        // frame shape 0 insets the face by fractions of a pixel
        QTest::newRow("moving left inside a frame")
            << QSize(203, 47) << 0 << white << false << 7 << "Wy, fj" << false << false << true;
        QTest::newRow("moving right inside a frame")
            << QSize(203, 47) << 0 << white << true << 7 << "Wy, fj" << false << false << true;
        QTest::newRow("italic moving right")
            << QSize(203, 47) << 0 << white << true << 3 << "fff Wj" << true << false << true;
        QTest::newRow("longer than the face") << QSize(120, 40) << 13 << white << false << 9
                                              << "A long alarm text, wider than the face" << false << false << true;
        QTest::newRow("Chinese moving right")
            << QSize(201, 43) << 0 << QBrush(Qt::cyan) << true << 5 << hanzi << false << false << true;
        QTest::newRow("moving left over a blinking fill")
            << QSize(203, 47) << 0 << white << false << 7 << "Wy, fj" << false << true << true;
        QTest::newRow("moving right over a blinking fill")
            << QSize(203, 47) << 0 << white << true << 7 << "Wy, fj" << false << true << true;
        // corners of the frame colour, or a fill that changes, under the text
        QTest::newRow("rounded corners") << QSize(200, 40) << 2 << white << false << 10 << "MMMM ij" << false << false
                                         << false;
        QTest::newRow("a gradient") << QSize(200, 40) << 1 << QBrush(gradient) << true << 10 << "MMMM ij" << false
                                    << false << false;
    }
    void aScrollingTextCopiedShowsWhatItShowsDrawn()
    {
        QFETCH(QSize, size);
        QFETCH(int, shape);
        QFETCH(QBrush, fill);
        QFETCH(bool, rightwards);
        QFETCH(int, step);
        QFETCH(QString, text);
        QFETCH(bool, italic);
        QFETCH(bool, alternating);
        QFETCH(bool, copied);
        // the face's look, and the one of its other blink phase
        const auto read = [&](const QBrush& brush) {
            FaceRecords::Look record = FaceRecords::WithText({}, text);
            record.fonts.first().setPixelSize(22);
            record.fonts.first().setItalic(italic);
            record.fill = brush;
            record.text = QColor(20, 40, 160);
            const QByteArray bytes = PanelFiles::Bytes([&](QDataStream& s) { FaceRecords::WriteLook(s, record); });
            QDataStream stream(bytes);
            PanelFormat::Pin(stream);
            auto look = std::make_unique<PaintLamp>(stream);
            return stream.status() == QDataStream::Ok ? std::move(look) : nullptr;
        };
        const std::unique_ptr<PaintLamp> looks[] = {read(fill), read(QBrush(QColor(250, 230, 90)))};
        QVERIFY(looks[0] && looks[1]);
        const QRectF rect(QPointF(0, 0), size);
        const QRectF inner = PaintLamp::EffRect(rect, quint8(shape));
        const QByteArray row = QByteArray("test ") + QTest::currentDataTag();
        ScrollingStrip::Last last;
        // a lamp at (37, 11) of its window
        const auto paint = [&](PaintLamp& look, const std::function<void(QPainter&)>& drawText) {
            QImage image(size + QSize(60, 30), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::darkGray);
            QPainter painter(&image);
            painter.translate(37, 11);
            look.DrawBack(&painter, quint8(shape), rect, inner);
            drawText(painter);
            return image;
        };
        const int copiesBefore = ScrollingStrip::Copies();
        unsigned short drawnOffset = 0, copiedOffset = 0;
        int passes = 0, steps = 0, differing = 0;
        while (passes < 2 && steps < 2000) {
            const int phase = alternating ? (steps / 3) % 2 : 0;
            PaintLamp& look = *looks[phase];
            ScrollingStrip::Back back;
            back.size = rect.size();
            back.name = row + char('0' + phase);
            back.draw = [&](QPainter* painter) { look.DrawBack(painter, quint8(shape), rect, inner); };
            const QImage drawn =
                paint(look, [&](QPainter& p) { look.DrawText(&p, inner, text, drawnOffset, rightwards); });
            const QImage copy = paint(look, [&](QPainter& p) {
                ScrollingStrip::Draw(&p, look, inner, text, copiedOffset, rightwards, back, last);
            });
            QCOMPARE(copiedOffset, drawnOffset);
            if (drawn != copy)
                ++differing;
            if (drawnOffset == 0 && steps > 0)
                ++passes;
            drawnOffset = quint16(drawnOffset + step);
            copiedOffset = quint16(copiedOffset + step);
            ++steps;
        }
        QCOMPARE(passes, 2);
        QCOMPARE(differing, 0);
        QCOMPARE(ScrollingStrip::Copies() > copiesBefore, copied);
    }

    void stepZeroNeverMoves()
    {
        QVERIFY(ReadList(MarqueeLamp(false, 0)));
        auto* face = FaceOf<Lamp_TrotAlarm>();
        for (int i = 0; i < 400; ++i)
            face->Refresh();
        QCOMPARE(face->Offset(), quint16(0));
    }

    // The alarm bar scrolls only while an alarm of its range is active,
    // from the refresh after the change, and starts over when none is.
    void alarmBarShowsItsRange()
    {
        ActiveAlarmEngine alarms;
        QVERIFY(alarms.loaded);
        PanelServices services = PanelServices::Process();
        services.alarms = &alarms;
        QVERIFY(ReadList(MarqueeLamp(true, 10, 2), &services));
        const QList<Lamp*> lamps = m_Page.findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 2);
        auto* first = dynamic_cast<Lamp_TrotAlarm*>(lamps.at(0)->Face());
        auto* second = dynamic_cast<Lamp_TrotAlarm*>(lamps.at(1)->Face());
        QVERIFY(first && second && first->IsAlarmBar());

        // Alarms outside the range are never shown.
        alarms.active = {0, 4};
        alarms.SetAlarmChange(true);
        QVERIFY(!first->Refresh());
        QCOMPARE(first->Offset(), quint16(0));
        QCOMPARE(first->AlarmText(), QString());
        QCOMPARE(Count(Render(*first, QSize(200, 40)), Black), 0);

        alarms.active = {4, 2, 1};
        alarms.SetAlarmChange(true);
        QVERIFY(first->Refresh());
        QCOMPARE(first->Offset(), quint16(10));
        QVERIFY(!alarms.GetAlarmChange());   // the first bar took the change
        QCOMPARE(first->AlarmText(), QStringLiteral(" A1 A2"));
        // The other catches up at its next step.
        int ticks = 0;
        while (second->Offset() == 0 && ticks < 40) {
            second->Refresh();
            ++ticks;
        }
        QCOMPARE(second->Offset(), quint16(10));

        alarms.active = {0};
        alarms.SetAlarmChange(true);
        QVERIFY(first->Refresh());
        QCOMPARE(first->Offset(), quint16(0));
        QCOMPARE(Count(Render(*first, QSize(200, 40)), Black), 0);
    }

    // An alarm bar of a record read before is copied from the one read, on
    // a screen of other services too, and shows the alarms of its own.
    void aCopiedAlarmBarShowsItsOwnServicesAlarms()
    {
        ActiveAlarmEngine one, other;
        QVERIFY(one.loaded && other.loaded);
        one.active = {1};
        other.active = {2};
        PanelServices first = PanelServices::Process();
        first.alarms = &one;
        PanelServices second = PanelServices::Process();
        second.alarms = &other;
        QVERIFY(ReadList(MarqueeLamp(true, 10), &first));
        const int reads = LampFncFactory::Reads();
        QVERIFY(ReadList(MarqueeLamp(true, 10), &second));
        QCOMPARE(LampFncFactory::Reads(), reads);
        const QList<Lamp*> lamps = m_Page.findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 2);
        auto* read = dynamic_cast<Lamp_TrotAlarm*>(lamps.at(0)->Face());
        auto* copied = dynamic_cast<Lamp_TrotAlarm*>(lamps.at(1)->Face());
        QVERIFY(read && copied && copied->IsAlarmBar());
        QCOMPARE(read->AlarmText(), QStringLiteral(" A1"));
        QCOMPARE(copied->AlarmText(), QStringLiteral(" A2"));
        // each takes the change of its own services
        other.SetAlarmChange(true);
        QVERIFY(copied->Refresh());
        QVERIFY(!other.GetAlarmChange());
        QCOMPARE(copied->Offset(), quint16(10));
        QCOMPARE(read->Offset(), quint16(0));
    }

    // ---- Sleeping between the steps ----

    // An object that steps every so many ticks lets the window sleep until
    // its next step: at every tick it shows what it shows refreshed at each
    // one (the same frames, offsets and phase), and the window runs only at
    // the steps.
    void theWindowSleepsBetweenTheSteps_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("changes");
        const QList<int> everyStep{39, 79, 119, 159, 199, 239, 279, 319, 359, 399};
        // the index past the last frame shows nothing new
        QTest::newRow("GIF picture") << "gif" << QList<int>{79, 119, 199, 239, 279, 359, 399};
        QTest::newRow("roll text") << "roll text" << everyStep;
        // its first step leaves the bar as it was
        QTest::newRow("alarm bar with an alarm of its range") << "alarm bar" << everyStep.mid(1);
    }
    void theWindowSleepsBetweenTheSteps()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, changes);
        ActiveAlarmEngine alarms;
        QVERIFY(alarms.loaded);
        alarms.active = {2};
        PanelServices services = PanelServices::Process();
        services.alarms = &alarms;
        const auto make = [&]() -> QWidget* {
            init();
            if (kind == "gif")
                return ReadList(GifRecord(SpcGif::AlwaysRuns)) ? Gif() : nullptr;
            if (!ReadList(MarqueeLamp(kind == "alarm bar", 10), &services))
                return nullptr;
            const QList<Lamp*> lamps = m_Page.findChildren<Lamp*>();
            return lamps.size() == 1 ? lamps.first() : nullptr;
        };
        QVERIFY(make());
        const TickPhase::Run every = TickPhase::EveryTick(make, 400);
        const TickPhase::Run sleeping = TickPhase::Sleeping(make, 400);
        QCOMPARE(TickPhase::Changes(every), changes);
        QCOMPARE(TickPhase::Changes(sleeping), changes);
        QVERIFY(sleeping.looks == every.looks);
        // one run of the window at each step, none between
        QCOMPARE(sleeping.wakes, (QList<int>{39, 79, 119, 159, 199, 239, 279, 319, 359, 399}));
    }
};

QTEST_MAIN(TestPictureFaces)
#include "tst_picturefaces.moc"
