// The locus chart on the panel: the editor's golden records read through
// the object factory to their last byte; the slots laid out from a real
// recipe store (ratio, start element, element interval, a last group of
// four values, cuts at the top and the axis, ranges that show nothing,
// group and ratio from LW64040/LW64041); BCD profile registers decoded;
// one refresh in 41 displayed ticks; the zoom kept per screen and chart;
// and the painting: finished and pending slots, the blinking next slot,
// the control bit, the feed correction and its data error.
#include "DataAccess.h"
#include "LocalRegisters.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PanelServices.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "RecipeParamBytes.h"
#include "RegisterAttributes.h"
#include "RefreshDemand.h"
#include "RegisterMemory.h"
#include "SheetLook.h"
#include "SpcData.h"
#include "TickPhase.h"
#include "locus/LocusChart.h"

#include <QFile>
#include <QPushButton>
#include <QtTest>
#include "EventCounter.h"

using namespace RegisterAttributes;

namespace {

void SetBit(quint16 word, bool on)
{
    DataWrite<bool>(word, 0, BitType, on);
}

const QColor Background(Qt::white);
const QColor SlotColour(0, 0, 255);
const QColor FinishColour(255, 0, 255);

// Kind 17, field by field, on a 400 x 240 chart: its profile in LW10
// (height) and LW11 (width), the finished count in LW12, the next slot in
// LW13, the control bit LW14.0, the feed-correction bit LW15.0 and, when
// `displayBit`, shown while LW16.0 is 1.
struct ChartRecord
{
    bool displayBit = false;
    quint16 profileAttribute = U16;
    bool markFinished = false;
    bool nextBlink = false;
    qint16 group = 0;
    qint16 ratio = 0;
    bool fromRegisters = false;
    qint16 start = 0;
    bool control = false;
    qint16 interval = 0;
    bool revise = false;

    QByteArray Bytes() const
    {
        QByteArray bytes;
        QDataStream s(&bytes, QIODevice::WriteOnly);
        PanelFormat::Pin(s);
        s << qint8(PanelFormat::ObjectMarker) << qint8(17) << QRect(0, 0, 400, 240);
        if (displayBit)
            s << qint8(2) << RegisterTriple{BitType, 16, 0} << true;
        else
            s << qint8(0);
        s << Background << SlotColour << RegisterTriple{profileAttribute, 10, 0} << RegisterTriple{profileAttribute, 11, 0};
        s << markFinished << FinishColour << RegisterTriple{U16, 12, 0} << nextBlink << RegisterTriple{U16, 13, 0};
        s << group << ratio << fromRegisters << start << control << RegisterTriple{BitType, 14, 0} << interval;
        s << revise << RegisterTriple{BitType, 15, 0};
        s << qint8(PanelFormat::EndMarker);
        return bytes;
    }
};

// A 400 x 240 chart has its axis at y 199 and its top line at y 20: a
// profile 179 high and 379 wide draws one pixel per unit.
void UnitProfile()
{
    SetLocalWord(10, 179);
    SetLocalWord(11, 379);
}

int Count(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += QColor(image.pixel(x, y)) == colour ? 1 : 0;
    }
    return count;
}

} // namespace

class TestLocusChartFace : public QObject
{
    Q_OBJECT

    QWidget* m_Page = nullptr;
    Recipe m_Store;
    PanelServices m_Services;

    // One group of `elements` one-word unsigned elements and two ratios;
    // element e of ratio r holds values[r][e].
    void UseStore(int elements, const QList<QList<quint16>>& values)
    {
        RecipeParamBytes::Group plain;
        plain.ratios = 2;
        for (int e = 0; e < elements; ++e) {
            plain.elements << RecipeParamBytes::Element{0, 1, quint16(100 + e), 0, 5, 0};
        }
        for (int r = 0; r < 2; ++r) {
            for (int e = 0; e < elements; ++e)
                plain.data << values.value(r).value(e);
        }
        const QByteArray bytes = RecipeParamBytes::RecipeParam({plain});
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        QVERIFY(m_Store.Init(s));
    }

    LocusChart* Read(const QByteArray& list, quint16 screen = 3)
    {
        ObjectContext context(m_Page);
        context.services = &m_Services;
        context.screen = screen;
        QDataStream s(list);
        PanelFormat::Pin(s);
        if (!ObjectFactory::ReadList(s, context) || !s.atEnd())
            return nullptr;
        const QList<LocusChart*> charts = m_Page->findChildren<LocusChart*>();
        return charts.isEmpty() ? nullptr : charts.last();
    }

    static void Tick(LocusChart* chart, int ticks = 41)
    {
        for (int i = 0; i < ticks; ++i)
            chart->slotTimeUpdate();
    }

    static QImage Picture(LocusChart* chart) { return chart->grab().toImage(); }

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
        g_PublicFnc.Reset();
        m_Store.Reset();
        m_Services = PanelServices::Process();
        m_Services.recipes = &m_Store;
        m_Page = new QWidget;
        m_Page->resize(800, 480);
    }

    void cleanup()
    {
        delete m_Page;
        m_Page = nullptr;
        m_Store.Reset();
    }

    void goldenRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("defaults") << "locuschart_V109.bin";
        QTest::newRow("every mark, BCD, from registers") << "locuschart_marked_V109.bin";
    }
    void goldenRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFile fixture(PanelFixtures::Path("locus/" + file));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        LocusChart* chart = Read(fixture.readAll() + char(PanelFormat::EndMarker));
        QVERIFY(chart);   // read to the end marker right after the record
        QCOMPARE(chart->geometry(), QRect(50, 40, 200, 120));
        // the zoom buttons in the bottom margin
        QCOMPARE(chart->ZoomInButton()->geometry(), QRect(90, 84, 30, 30));
        QCOMPARE(chart->ZoomOutButton()->geometry(), QRect(130, 84, 30, 30));
    }

    void slotLayout_data()
    {
        QTest::addColumn<int>("elements");
        QTest::addColumn<QList<quint16>>("ratio0");
        QTest::addColumn<qint16>("ratio");
        QTest::addColumn<qint16>("start");
        QTest::addColumn<qint16>("interval");
        QTest::addColumn<QList<QRectF>>("expected");
        const QList<quint16> two = {50, 100, 30, 0, 120, 40, 10, 1};
        QTest::newRow("two slots") << 8 << two << qint16(0) << qint16(0) << qint16(0)
                                   << QList<QRectF>{{20, 149, 100, 30}, {20, 79, 40, 10}};
        // ratio 1 holds 10, 20, 5, 0
        QTest::newRow("second ratio") << 4 << two << qint16(1) << qint16(0) << qint16(0)
                                      << QList<QRectF>{{20, 189, 20, 5}};
        QTest::newRow("from element 4") << 8 << two << qint16(0) << qint16(4) << qint16(0)
                                        << QList<QRectF>{{20, 79, 40, 10}};
        QTest::newRow("interval 1") << 10 << QList<quint16>{50, 100, 30, 0, 9, 120, 40, 10, 1, 9} << qint16(0)
                                    << qint16(0) << qint16(1) << QList<QRectF>{{20, 149, 100, 30}, {20, 79, 40, 10}};
        // a last group of four values with interval 1 still makes a slot
        QTest::newRow("last group of four") << 9 << QList<quint16>{50, 100, 30, 0, 9, 120, 40, 10, 1} << qint16(0)
                                            << qint16(0) << qint16(1)
                                            << QList<QRectF>{{20, 149, 100, 30}, {20, 79, 40, 10}};
        QTest::newRow("three values left over") << 7 << QList<quint16>{50, 100, 30, 0, 120, 40, 10} << qint16(0)
                                                << qint16(0) << qint16(0) << QList<QRectF>{{20, 149, 100, 30}};
        QTest::newRow("cut at the top line") << 4 << QList<quint16>{200, 10, 50, 0} << qint16(0) << qint16(0)
                                             << qint16(0) << QList<QRectF>{{20, 20, 10, 29}};
        QTest::newRow("cut at the axis") << 4 << QList<quint16>{20, 10, 50, 0} << qint16(0) << qint16(0) << qint16(0)
                                         << QList<QRectF>{{20, 179, 10, 20}};
        QTest::newRow("no such ratio") << 4 << two << qint16(2) << qint16(0) << qint16(0) << QList<QRectF>{};
        QTest::newRow("negative ratio") << 4 << two << qint16(-1) << qint16(0) << qint16(0) << QList<QRectF>{};
        QTest::newRow("start past the elements") << 4 << two << qint16(0) << qint16(4) << qint16(0)
                                                 << QList<QRectF>{};
    }
    // The slots of the recipe's values, one pixel per unit.
    void slotLayout()
    {
        QFETCH(int, elements);
        QFETCH(QList<quint16>, ratio0);
        QFETCH(qint16, ratio);
        QFETCH(qint16, start);
        QFETCH(qint16, interval);
        QFETCH(QList<QRectF>, expected);
        UseStore(elements, {ratio0, {10, 20, 5, 0}});
        UnitProfile();
        ChartRecord record;
        record.ratio = ratio;
        record.start = start;
        record.interval = interval;
        LocusChart* chart = Read(record.Bytes());
        QVERIFY(chart);
        Tick(chart);
        QCOMPARE(chart->SlotRects().toList(), expected);
    }

    // 80 slots at most: interval 0 reads 80 elements, 20 slots.
    void atMostEightyElements()
    {
        QList<quint16> many;
        for (int i = 0; i < 100; ++i)
            many << quint16(i % 4 == 0 ? 10 : 1);
        UseStore(100, {many});
        UnitProfile();
        LocusChart* chart = Read(ChartRecord().Bytes());
        Tick(chart);
        QCOMPARE(chart->SlotRects().size(), 20);
    }

    void groupAndRatioFromRegisters_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<int>("count");
        QTest::newRow("group 0, ratio 1") << 0 << 1 << 1;
        QTest::newRow("no group 2") << 2 << 0 << 0;
        QTest::newRow("negative group") << -1 << 0 << 0;
    }
    void groupAndRatioFromRegisters()
    {
        QFETCH(int, group);
        QFETCH(int, ratio);
        QFETCH(int, count);
        UseStore(4, {{}, {10, 20, 5, 0}});
        UnitProfile();
        SetLocalWord(SysReg::RecipeGroup, quint16(qint16(group)), S16);
        SetLocalWord(SysReg::RecipeRatio, quint16(ratio), S16);
        ChartRecord record;
        record.fromRegisters = true;
        record.group = -1;
        record.ratio = -1;
        LocusChart* chart = Read(record.Bytes());
        Tick(chart);
        QCOMPARE(chart->SlotRects().size(), count);
        if (count)
            QCOMPARE(chart->SlotRects().first(), QRectF(20, 189, 20, 5));
    }

    void bcdProfile_data()
    {
        QTest::addColumn<quint16>("attribute");
        QTest::addColumn<quint16>("height");
        QTest::addColumn<double>("scale");
        QTest::newRow("decimal 179") << U16 << quint16(179) << 1.0;
        QTest::newRow("BCD 0x0179") << quint16(U16 | Bcd) << quint16(0x0179) << 1.0;
        QTest::newRow("BCD 0x0100 is 100") << quint16(U16 | Bcd) << quint16(0x0100) << 1.79;
        QTest::newRow("invalid BCD digits") << quint16(U16 | Bcd) << quint16(0x017A) << 0.0;
    }
    // The profile registers in their own code: a BCD register holding
    // 0x0100 is a profile 100 high, not 256.
    void bcdProfile()
    {
        QFETCH(quint16, attribute);
        QFETCH(quint16, height);
        QFETCH(double, scale);
        UseStore(4, {{50, 100, 30, 0}});
        SetLocalWord(10, height);
        SetLocalWord(11, 0x0379);
        ChartRecord record;
        record.profileAttribute = attribute;
        LocusChart* chart = Read(record.Bytes());
        Tick(chart);
        QCOMPARE(chart->VerticalScale(), scale);
        StcRegTriple width{quint16(U32 | Bcd), 11, 0};
        SetLocalWord(12, 0x12);   // the high word of the 32-bit value LW11
        QCOMPARE(LocusChart::GetRegisterData(width), 120379.0);
        QCOMPARE(LocusChart::GetRegisterData(StcRegTriple{0xA000, 11, 0}), 0.0);
    }

    // One refresh in 41 displayed ticks; hidden ticks do not count, and a
    // hidden chart holds no demand for every tick.
    void refreshCadence()
    {
        UseStore(4, {{50, 100, 30, 0}});
        UnitProfile();
        SetBit(16, true);
        ChartRecord record;
        record.displayBit = true;
        LocusChart* chart = Read(record.Bytes());
        Tick(chart, 20);
        SetBit(16, false);
        Tick(chart, 100);
        QVERIFY(chart->isHidden());
        // hidden, it asks for no ticks of its own
        QCOMPARE(RefreshDemand::Holders(), 0);
        SetBit(16, true);
        Tick(chart, 20);
        QVERIFY(!chart->isHidden());
        QCOMPARE(RefreshDemand::Holders(), 1);
        QVERIFY(chart->SlotRects().isEmpty());
        Tick(chart, 1);
        QCOMPARE(chart->SlotRects().size(), 1);
    }

    // "+" and "-" change the zoom by 0.25 and the scales with it; the zoom
    // is kept for the screen and the chart's place on it.
    void zoom()
    {
        UseStore(4, {{50, 100, 30, 0}});
        UnitProfile();
        LocusChart* chart = Read(ChartRecord().Bytes());
        Tick(chart);
        chart->ZoomInButton()->click();
        QCOMPARE(chart->Zoom(), 1.25);
        QCOMPARE(chart->VerticalScale(), 1.25);
        Tick(chart);
        QCOMPARE(chart->SlotRects().first(), QRectF(20, 199 - 62.5, 125, 37.5));
        // the same screen built again takes the stored zoom, another screen not
        delete chart;
        LocusChart* again = Read(ChartRecord().Bytes());
        QCOMPARE(again->Zoom(), 1.25);
        delete again;
        LocusChart* elsewhere = Read(ChartRecord().Bytes(), 4);
        QCOMPARE(elsewhere->Zoom(), 1.0);
        for (int i = 0; i < 4; ++i)
            elsewhere->ZoomOutButton()->click();
        QCOMPARE(elsewhere->Zoom(), 0.0);
        Tick(elsewhere);
        // no scale, no slots drawn: only the frame's slot-coloured lines
        const QImage picture = Picture(elsewhere);
        QCOMPARE(Count(picture, QRect(119, 150, 3, 28), SlotColour), 0);
    }

    // The zoom buttons paint the face a style sheet once gave them, pixel
    // for pixel, up and held: a rounded face in the slot colour, green
    // while held, the sign in the chart's background colour.
    void zoomButtonsLookAsTheirSheet_data()
    {
        QTest::addColumn<bool>("zoomIn");
        QTest::addColumn<bool>("down");
        QTest::newRow("+ up") << true << false;
        QTest::newRow("+ held") << true << true;
        QTest::newRow("- up") << false << false;
        QTest::newRow("- held") << false << true;
    }
    void zoomButtonsLookAsTheirSheet()
    {
        QFETCH(bool, zoomIn);
        QFETCH(bool, down);
        // the old button in a chart of its own, in the place of that chart's
        LocusChart* chart = Read(ChartRecord().Bytes());
        LocusChart* old = Read(ChartRecord().Bytes());
        QVERIFY(chart && old);
        QPushButton* button = zoomIn ? chart->ZoomInButton() : chart->ZoomOutButton();
        button->setDown(down);
        QPushButton* replaced = zoomIn ? old->ZoomInButton() : old->ZoomOutButton();
        replaced->hide();
        auto* sheeted = new QPushButton(button->text(), old);
        sheeted->setFont(button->font());
        sheeted->setFocusPolicy(Qt::NoFocus);
        sheeted->setStyleSheet(QStringLiteral("QPushButton{border-radius:5px; background-color:%1; color:%2;}"
                                              "QPushButton::pressed{background-color: green}")
                                   .arg(SlotColour.name(), Background.name()));
        sheeted->setGeometry(replaced->geometry());
        sheeted->setDown(down);
        const QImage shown = chart->grab(button->geometry()).toImage();
        const QImage expected = old->grab(button->geometry()).toImage();
        QCOMPARE(SheetLook::Differences(shown, expected, QStringLiteral("sheetlook-locus-%1-%2").arg(zoomIn).arg(down)), 0);
    }

    void painting_data()
    {
        QTest::addColumn<qint16>("finished");
        QTest::addColumn<qint16>("next");
        QTest::addColumn<bool>("controlBit");
        QTest::addColumn<int>("refreshes");
        QTest::addColumn<QString>("edges");   // the right edges of slots 1 to 3: s slot, f finished, - none
        QTest::newRow("nothing finished") << qint16(0) << qint16(0) << false << 1 << "sss";
        QTest::newRow("one finished") << qint16(1) << qint16(0) << false << 1 << "fss";
        QTest::newRow("finished count above the slots") << qint16(99) << qint16(0) << false << 1 << "fff";
        QTest::newRow("next blinks off") << qint16(1) << qint16(2) << false << 1 << "f-s";
        QTest::newRow("next blinks on") << qint16(1) << qint16(2) << false << 2 << "fss";
        QTest::newRow("next is finished") << qint16(2) << qint16(2) << false << 1 << "ffs";
        QTest::newRow("next past the slots") << qint16(0) << qint16(4) << false << 1 << "sss";
        QTest::newRow("control bit") << qint16(1) << qint16(2) << true << 1 << "sss";
    }
    // Three slots side by side in depth, ending at x 120, 160 and 200.
    void painting()
    {
        QFETCH(qint16, finished);
        QFETCH(qint16, next);
        QFETCH(bool, controlBit);
        QFETCH(int, refreshes);
        QFETCH(QString, edges);
        UseStore(12, {{150, 100, 20, 0, 110, 140, 20, 0, 70, 180, 20, 0}});
        UnitProfile();
        SetLocalWord(12, quint16(finished));
        SetLocalWord(13, quint16(next));
        SetBit(14, controlBit);
        ChartRecord record;
        record.markFinished = true;
        record.nextBlink = true;
        record.control = true;
        LocusChart* chart = Read(record.Bytes());
        for (int i = 0; i < refreshes; ++i)
            Tick(chart);
        const QImage picture = Picture(chart);
        const int rights[] = {120, 160, 200};
        const int tops[] = {49, 89, 129};
        for (int i = 0; i < 3; ++i) {
            const QRect edge(rights[i] - 1, tops[i] + 4, 3, 12);
            const int slot = Count(picture, edge, SlotColour);
            const int done = Count(picture, edge, FinishColour);
            const QChar want = edges.at(i);
            QVERIFY2(want == 's' ? slot > 0 && done == 0 : want == 'f' ? done > 0 && slot == 0 : slot + done == 0,
                     qPrintable(QString("slot %1: %2 slot, %3 finished pixels").arg(i + 1).arg(slot).arg(done)));
        }
        if (finished == 99)
            QCOMPARE(chart->FinishedCount(), 3);
    }

    // A refresh that finds what the chart shows as it was paints nothing
    // (an idle screen of these charts repainted them four times a second);
    // a change of a slot, of the finished count, of the zoom or of the
    // correction bit, which the painting reads itself, paints it again.
    void aRefreshThatChangesNothingPaintsNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a slot's length") << "slot";
        QTest::newRow("the finished count") << "finished";
        QTest::newRow("the zoom") << "zoom";
        QTest::newRow("the correction bit") << "correction";
    }
    void aRefreshThatChangesNothingPaintsNothing()
    {
        QFETCH(QString, change);
        UseStore(8, {{100, 50, 20, 1, 50, 100, 30, 0}});
        UnitProfile();
        ChartRecord record;
        record.markFinished = true;
        record.revise = true;
        LocusChart* chart = Read(record.Bytes());
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        EventCounter paints(QEvent::Paint);
        chart->installEventFilter(&paints);
        const auto paintsAfterRefresh = [&] {
            QCoreApplication::processEvents();
            paints.count = 0;
            Tick(chart);
            QCoreApplication::processEvents();
            return paints.count;
        };
        QVERIFY(paintsAfterRefresh() > 0);
        QCOMPARE(paintsAfterRefresh(), 0);
        QCOMPARE(paintsAfterRefresh(), 0);
        if (change == "slot")
            m_Store.SetRecipe(1, quint16(60));
        else if (change == "finished")
            SetLocalWord(12, 1);
        else if (change == "zoom")
            chart->ZoomInButton()->click();
        else
            SetBit(15, true);
        QVERIFY(paintsAfterRefresh() > 0);
        QCOMPARE(paintsAfterRefresh(), 0);
    }

    // The feed correction lengthens the slots below the one marked 1 by its
    // cut's width while its bit is on; two marked slots are a data error.
    void feedCorrection_data()
    {
        QTest::addColumn<bool>("bit");
        QTest::addColumn<int>("marked");
        QTest::addColumn<int>("right");   // where the lower slot ends, -1: an error instead
        QTest::newRow("bit off") << false << 1 << 120;
        QTest::newRow("bit on") << true << 1 << 170;
        QTest::newRow("two marked, bit off") << false << 2 << 120;
        QTest::newRow("two marked, bit on") << true << 2 << -1;
    }
    void feedCorrection()
    {
        QFETCH(bool, bit);
        QFETCH(int, marked);
        QFETCH(int, right);
        // the reference slot 100 above the axis, 50 long; the lower one 100 long
        UseStore(8, {{100, 50, 20, 1, 50, 100, 30, quint16(marked == 2 ? 1 : 0)}});
        UnitProfile();
        SetBit(15, bit);
        SetLocalWord(SysReg::SystemLanguage, 1);
        ChartRecord record;
        record.revise = true;
        LocusChart* chart = Read(record.Bytes());
        Tick(chart);
        const QImage first = Picture(chart);
        const QImage second = Picture(chart);
        QCOMPARE(first, second);   // the lengthening is the painting's only
        const QRect errorText(25, 100, 80, 25);
        if (right < 0) {
            QVERIFY(Count(first, errorText, QColor(Qt::red)) > 0);
            QCOMPARE(Count(first, QRect(21, 60, 300, 130), SlotColour), 0);
            return;
        }
        QCOMPARE(Count(first, errorText, QColor(Qt::red)), 0);
        QVERIFY(Count(first, QRect(right - 1, 155, 3, 20), SlotColour) > 0);
        QCOMPARE(Count(first, QRect(right == 120 ? 169 : 119, 155, 3, 20), SlotColour), 0);
        QCOMPARE(chart->SlotRects().at(1), QRectF(20, 149, 100, 30));
    }

    // A locus chart refreshes on every 41st tick and lets the window sleep
    // between: at every tick it shows what it shows refreshed at each one.
    // The test writes the tick into the finished count's register after each
    // tick, so that the chart shows the tick of its last refresh; hidden, it
    // counts no ticks and holds no demand.
    void theWindowSleepsBetweenTheRefreshes_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QList<int>>("refreshes");
        QTest::addColumn<QList<int>>("wakes");
        const QList<int> every41{41, 82, 123, 164, 205, 246, 287, 328, 369};
        QTest::newRow("shown") << true << every41 << (QList<int>{1} + every41);
        QTest::newRow("hidden by its display bit") << false << QList<int>() << QList<int>();
    }
    void theWindowSleepsBetweenTheRefreshes()
    {
        QFETCH(bool, shown);
        QFETCH(QList<int>, refreshes);
        QFETCH(QList<int>, wakes);
        UnitProfile();
        SetBit(16, shown);
        ChartRecord record;
        record.displayBit = true;
        record.markFinished = true;
        int tick = 0;
        const auto make = [&]() -> QWidget* {
            tick = 0;
            qDeleteAll(m_Page->findChildren<LocusChart*>());
            return Read(record.Bytes());
        };
        const auto look = [&](QWidget* chart) {
            const qint32 finished = static_cast<LocusChart*>(chart)->FinishedCount();
            SetLocalWord(12, quint16(++tick));
            return QByteArray::number(finished);
        };
        const TickPhase::Run every = TickPhase::EveryTick(make, 400, look);
        const TickPhase::Run sleeping = TickPhase::Sleeping(make, 400, look);
        QCOMPARE(TickPhase::Changes(every), refreshes);
        QVERIFY(sleeping.looks == every.looks);
        QCOMPARE(sleeping.wakes, wakes);
    }
};

QTEST_MAIN(TestLocusChartFace)
#include "tst_locuschartface.moc"
