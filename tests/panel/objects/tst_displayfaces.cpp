// The editor's time, date and weekday displays and its text label as the
// panel reads them: the golden records of the editor's tests (V107 and
// V109, the forms this panel reads) are read to their end as lamps with
// the date-time, weekday and static faces; at 2026-03-01 12:34:56, a
// Sunday, the clocks show their formats and the weekday display Sunday's
// text in the panel's language; a face repaints only when what it shows
// changes; the clocks switch their background and the label blinks only
// while their flashing bit is 1, and the label shows by its bit.
#include "DataAccess.h"
#include "RegisterMemory.h"
#include "FaceTesting.h"
#include "Lamp.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PublicFnc.h"
#include "faces/FaceClock.h"
#include "faces/LampFnc_Static.h"
#include "faces/Lamp_DateTime.h"
#include "faces/Lamp_WeekShow.h"
#include "PanelState.h"

#include <QFile>
#include <QWidget>
#include <QtTest>

using namespace FaceTesting;

namespace {

// The panel's clock in every case: a Sunday.
const QDateTime Now(QDate(2026, 3, 1), QTime(12, 34, 56));

// The bits of the records (the editor's panel memory): the label is shown
// by LW1 bit 0; the clocks and the label flash by LW9 bit 15, Saturday of
// the weekday display by LW6 bit 2.
void SetBit(int word, int bit, bool value)
{
    DataWrite<bool>(quint16(word), 0, quint16(bit), value);
}

// Two project languages, the first shown.
void UseTwoLanguages()
{
    const QByteArray settings = PanelFiles::Bytes([](QDataStream& s) {
        s << qint8(0) << qint8(0) << qint8(2) << QStringLiteral("Chinese") << false << qint8(10) << false << false
          << QColor(Qt::red) << false << qint8(0) << false << QString() << false << QString();
    });
    QDataStream s(settings);
    PanelFormat::Pin(s);
    g_PublicFnc.Init(s);
}

} // namespace

class TestDisplayFaces : public QObject
{
    Q_OBJECT

    QDateTime m_Now;
    QWidget m_Page;

    // The lamp of the fixture `file`, read as the screen's list reads it.
    Lamp* Read(const QString& file)
    {
        QFile fixture(PanelFixtures::Path("displays/" + file));
        if (!fixture.open(QIODevice::ReadOnly))
            return nullptr;
        const QByteArray list = fixture.readAll().append(char(PanelFormat::EndMarker));
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context;
        context.parent = &m_Page;
        if (!ObjectFactory::ReadList(s, context) || !s.atEnd())
            return nullptr;
        const QList<Lamp*> lamps = m_Page.findChildren<Lamp*>();
        return lamps.size() == 1 ? lamps.first() : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        FaceClock::SetSource([this] { return m_Now; });
        m_Page.resize(800, 480);
    }

    void cleanupTestCase() { FaceClock::SetSource({}); }

    void init()
    {
        ClearLocalWords();
        g_PublicFnc.Reset();
        UseTwoLanguages();
        m_Now = Now;
        qDeleteAll(m_Page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    }

    // Each record is read to its end marker and shows what the clock
    // gives, in the first and in the second language.
    void goldenRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("first");    // shown in the first language
        QTest::addColumn<QString>("second");   // and in the second
        for (const char* version : {"V107", "V109"}) {
            const QString v = QLatin1String(version);
            QTest::addRow("time %s", version) << "timeshow_" + v + ".bin" << "12:34:56" << "12:34:56";
            QTest::addRow("date %s", version) << "dateshow_" + v + ".bin" << "2026-03-01" << "2026-03-01";
            QTest::addRow("weekday %s", version) << "weekshow_" + v + ".bin" << "Day6" << "Tag6";
            // one text a day: the second language shows the first's
            QTest::addRow("weekday of one language %s", version) << "weekshow_onelanguage_" + v + ".bin" << "Day6"
                                                                 << "Day6";
            QTest::addRow("text label %s", version) << "textlabel_" + v + ".bin" << "" << "";
        }
    }

    void goldenRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(QString, first);
        QFETCH(QString, second);
        Lamp* lamp = Read(file);
        QVERIFY(lamp);
        QCOMPARE(lamp->geometry(), QRect(61, 30, 80, 40));
        QVERIFY(lamp->RecordRead() && lamp->HasFace());
        BaseLampFnc* face = lamp->Face();
        if (file.startsWith("textlabel")) {
            QVERIFY(dynamic_cast<LampFnc_Static*>(face));
            return;
        }
        const auto text = [face]() -> QString {
            if (auto* clock = dynamic_cast<Lamp_DateTime*>(face))
                return clock->Text();
            return dynamic_cast<Lamp_WeekShow&>(*face).Text();
        };
        face->Refresh();
        QCOMPARE(text(), first);
        SetPanelLanguage(1);
        face->Refresh();
        QCOMPARE(text(), second);
        if (auto* week = dynamic_cast<Lamp_WeekShow*>(face)) {
            QCOMPARE(week->Day(), 6);
            // Sunday's own background
            QCOMPARE(Render(*face, QSize(80, 40)).pixelColor(40, 3), QColor(6, 100, 100));
        }
    }

    // A clock face repaints when its text changes and not otherwise: the
    // seconds' display every second, the date's once a day.
    void clocksRepaintOnlyWhenTheirTextChanges()
    {
        Lamp* time = Read("timeshow_V109.bin");
        QVERIFY(time);
        BaseLampFnc* face = time->Face();
        QVERIFY(!face->Refresh());   // read at this second already
        m_Now = Now.addMSecs(400);
        QVERIFY(!face->Refresh());
        m_Now = Now.addSecs(1);
        QVERIFY(face->Refresh());
        QCOMPARE(static_cast<Lamp_DateTime*>(face)->Text(), QString("12:34:57"));
        QVERIFY(!face->Refresh());
        // the flicker phase does not matter while the flashing bit is 0
        TurnPhase();
        QVERIFY(!face->Refresh());

        qDeleteAll(m_Page.findChildren<Lamp*>());
        Lamp* date = Read("dateshow_V109.bin");
        QVERIFY(date);
        m_Now = Now.addSecs(3600);
        QVERIFY(!date->Face()->Refresh());
        m_Now = Now.addDays(1);
        QVERIFY(date->Face()->Refresh());
        QCOMPARE(static_cast<Lamp_DateTime*>(date->Face())->Text(), QString("2026-03-02"));
    }

    // The clocks switch their background (mode 3 of their records) only
    // while their flashing bit LW9.15 is 1: the face's blue lines on white
    // and a solid blue take turns, the red text stays in both; with the
    // bit 0 again they show the steady face.
    void clocksSwitchTheirBackgroundByTheirBit_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* version : {"V107", "V109"}) {
            const QString v = QLatin1String(version);
            QTest::addRow("time %s", version) << "timeshow_" + v + ".bin";
            QTest::addRow("date %s", version) << "dateshow_" + v + ".bin";
        }
    }

    void clocksSwitchTheirBackgroundByTheirBit()
    {
        QFETCH(QString, file);
        Lamp* lamp = Read(file);
        QVERIFY(lamp);
        BaseLampFnc* face = lamp->Face();
        face->Refresh();
        const QSize size(80, 40);
        const QImage steady = Render(*face, size);
        const QColor blue(0, 0, 255);
        const int steadyBlue = Count(steady, blue);
        QVERIFY(steadyBlue > 0 && Count(steady, Qt::red) > 10);
        TurnPhase();
        face->Refresh();
        QCOMPARE(Render(*face, size), steady);

        SetBit(9, 15, true);
        QVERIFY(face->Refresh());
        int solid = 0;
        int lined = 0;
        for (int turn = 0; turn < 2; ++turn) {
            TurnPhase();
            QVERIFY(face->Refresh());
            const QImage phase = Render(*face, size);
            QVERIFY2(Count(phase, Qt::red) > 10, "the text stays");
            const int blues = Count(phase, blue);
            (blues > 2 * steadyBlue ? solid : lined) += 1;
        }
        QCOMPARE(solid, 1);
        QCOMPARE(lined, 1);

        SetBit(9, 15, false);
        QVERIFY(face->Refresh());
        QCOMPARE(Render(*face, size), steady);
    }

    // The weekday display follows the day of the week: Monday is state 0.
    void weekdayFollowsTheDay_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("day");
        QTest::newRow("Monday") << QDate(2026, 3, 2) << 0;
        QTest::newRow("Wednesday") << QDate(2026, 3, 4) << 2;
        QTest::newRow("Saturday") << QDate(2026, 3, 7) << 5;
        QTest::newRow("Sunday") << QDate(2026, 3, 8) << 6;
    }

    void weekdayFollowsTheDay()
    {
        QFETCH(QDate, date);
        QFETCH(int, day);
        m_Now = QDateTime(date, QTime(8, 0));
        Lamp* lamp = Read("weekshow_V109.bin");
        QVERIFY(lamp);
        auto* week = dynamic_cast<Lamp_WeekShow*>(lamp->Face());
        QVERIFY(week);
        QCOMPARE(week->Day(), day);
        QCOMPARE(week->Text(), QString("Day%1").arg(day));
        QCOMPARE(Render(*week, QSize(80, 40)).pixelColor(40, 3), QColor(day, 100, 100));
    }

    // Saturday blinks the whole face, only while its bit is 1.
    void weekdayBlinksByItsBit()
    {
        m_Now = QDateTime(QDate(2026, 3, 7), QTime(8, 0));
        Lamp* lamp = Read("weekshow_V109.bin");
        QVERIFY(lamp);
        BaseLampFnc* face = lamp->Face();
        face->Refresh();
        const QImage steady = Render(*face, QSize(80, 40));
        TurnPhase();
        QVERIFY(!face->Refresh());
        QCOMPARE(Render(*face, QSize(80, 40)), steady);
        SetBit(6, 2, true);
        face->Refresh();
        QImage phases[2];
        for (QImage& phase : phases) {
            TurnPhase();
            face->Refresh();
            phase = Render(*face, QSize(80, 40));
        }
        QVERIFY(phases[0] != phases[1]);
        SetBit(6, 2, false);
        QVERIFY(face->Refresh());
        QCOMPARE(Render(*face, QSize(80, 40)), steady);
    }

    // The static face narrows a slanted text aligned right to 485/500 of its
    // width as the editor does, so that it keeps clear of the right edge: a
    // face 100 pixels wider moves it 97 pixels, an upright one 100.
    void italicRightTextIsNarrowed()
    {
        for (const bool italic : {true, false}) {
            FaceRecords::Look look = FaceRecords::WithText({}, QStringLiteral("HI"));
            look.fill = QBrush(Qt::white);
            look.frame = QColor();
            look.alignment = qint16(Qt::AlignRight | Qt::AlignTop);
            look.fonts.first().setItalic(italic);
            std::unique_ptr<BaseLampFnc> face =
                Face([&](QDataStream& s) { FaceRecords::WriteStatic(s, 1, {}, look); });
            QVERIFY(face);
            int rightmost[2] = {-1, -1};
            for (int wider = 0; wider < 2; ++wider) {
                const QImage image = Render(*face, QSize(100 + 100 * wider, 60));
                for (int x = 0; x < image.width(); ++x) {
                    for (int y = 0; y < image.height(); ++y) {
                        if (qGray(image.pixel(x, y)) < 128)
                            rightmost[wider] = x;
                    }
                }
            }
            const int moved = rightmost[1] - rightmost[0];
            QVERIFY2(qAbs(moved - (italic ? 97 : 100)) <= 1, qPrintable(QString::number(moved)));
        }
    }

    // The label's two texts follow the panel's language; a language beyond
    // them keeps the text shown.
    void labelShowsTheTextOfThePanelsLanguage()
    {
        Lamp* lamp = Read("textlabel_V109.bin");
        QVERIFY(lamp);
        BaseLampFnc* face = lamp->Face();
        const QImage first = Render(*face, QSize(80, 40));
        QVERIFY(Count(first, Red) > 0);
        SetPanelLanguage(1);
        QVERIFY(face->Refresh());
        const QImage second = Render(*face, QSize(80, 40));
        QVERIFY(Count(second, Red) > 0);
        QVERIFY(second != first);
        SetPanelLanguage(2);
        QVERIFY(!face->Refresh());
        QCOMPARE(Render(*face, QSize(80, 40)), second);
        SetPanelLanguage(0);
        QVERIFY(face->Refresh());
        QCOMPARE(Render(*face, QSize(80, 40)), first);
    }

    // The label is shown while LW1 bit 0 is 1; it switches its background
    // to the blink colour in the off phase only while LW9 bit 15 is 1.
    void labelShowsAndBlinksByItsBits()
    {
        Lamp* lamp = Read("textlabel_V109.bin");
        QVERIFY(lamp);
        m_Page.show();
        lamp->slotTimeUpdate();
        QVERIFY(lamp->isHidden());
        SetBit(1, 0, true);
        lamp->slotTimeUpdate();
        QVERIFY(!lamp->isHidden());
        BaseLampFnc* face = lamp->Face();
        const QImage steady = Render(*face, QSize(80, 40));
        TurnPhase();
        QVERIFY(!face->Refresh());
        SetBit(9, 15, true);
        QImage phases[2];
        for (QImage& phase : phases) {
            TurnPhase();
            face->Refresh();
            phase = Render(*face, QSize(80, 40));
        }
        QVERIFY(phases[0] != phases[1]);
        // the off phase's solid blink colour
        QVERIFY(Count(phases[0], Blue) > 1000 || Count(phases[1], Blue) > 1000);
        SetBit(9, 15, false);
        face->Refresh();
        TurnPhase();
        QVERIFY(!face->Refresh());
        QCOMPARE(Render(*face, QSize(80, 40)), steady);
        m_Page.hide();
    }
};

QTEST_MAIN(TestDisplayFaces)
#include "tst_displayfaces.moc"
