// The slider and the stepping and radio buttons on the panel: the editor's
// golden records read through the object factory to their last byte; the
// slider showing its register clamped into its range without writing it
// back, writing only what a touch chooses (a tap mapped onto its scale, a
// drag when let go) with its notification, in every value type's range;
// hidden by its display condition, barred by its touch condition (offering
// the login when the user's level bars it); a record of a value type the
// panel does not know skipped; its scale's ticks and numbers; its half
// framed while held; no knob before the device's first answer for its
// register. Touches are real mouse events on a shown page.
#include "Button.h"
#include "ConditionRights.h"
#include "DataAccess.h"
#include "FaceRecords.h"
#include "ImageAnswers.h"
#include "KeyBuff.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "RegisterMemory.h"
#include "controls/CustomSlider.h"
#include "controls/MyLabel.h"
#include "controls/SpcSlider.h"
#include "faces/LampFnc_StepStates.h"
#include "PanelState.h"
#include "RefreshDemand.h"
#include "SheetLooks.h"
#include "TestRights.h"

#include <QFile>
#include <QScopeGuard>
#include <QtTest>

using namespace FaceRecords;
using PanelFiles::Bytes;

namespace {

constexpr quint16 SliderValueWord = 300;
const Bit SliderInformed{310, 0};
const Bit SliderShown{311, 0};
const Bit SliderAllowed{312, 0};

// A slider record of kind 6, field by field; 200 x 100 at (20, 10).
struct Slider
{
    QRect place{20, 10, 200, 100};
    bool showScale = true;
    bool showLabels = true;
    qint8 direction = 0;
    qint8 major = 5;
    qint8 minor = 5;
    double labelMin = 0;
    double labelMax = 100;
    bool increasing = true;
    qint8 decimals = 0;
    qint8 valueType = 1;
    double min = 0;
    double max = 100;
    quint16 area = 0;   // of the register's attribute word: 0 the panel's own words
    QByteArray display = Bytes([](QDataStream& s) { s << qint8(0); });
    QByteArray touch = Bytes([](QDataStream& s) { s << qint8(0); });
    QByteArray inform = Bytes([](QDataStream& s) {
        s << qint8(1);
        WriteBit(s, SliderInformed);
        s << true;
    });
};

QByteArray List(const Slider& r)
{
    return Bytes([&](QDataStream& s) {
        s << quint8(PanelFormat::ObjectMarker) << qint8(6) << r.place;
        QFont font("DejaVu Sans");
        font.setPixelSize(12);
        s << r.showScale << r.showLabels << r.direction << r.major << r.minor << QColor(0, 0, 0) << r.labelMin
          << r.labelMax << r.increasing << font << r.decimals;
        s << QColor(0, 255, 255) << QColor(255, 255, 255) << QColor(255, 0, 0) << QColor(255, 0, 0);
        s << r.valueType << qint16(r.area | r.valueType << 13) << qint16(SliderValueWord) << qint16(0);
        switch (r.valueType) {
        case 0:
        case 1:
            s << qint16(qint32(r.min)) << qint16(qint32(r.max));
            break;
        case 2:
        case 3:
            s << qint32(qint64(r.min)) << qint32(qint64(r.max));
            break;
        case 4:
            s << r.min << r.max;
            break;
        default:
            s << qint16(0) << qint16(0);
            break;
        }
        s.writeRawData(r.display.constData(), r.display.size());
        s.writeRawData(r.touch.constData(), r.touch.size());
        s.writeRawData(r.inform.constData(), r.inform.size());
        s << quint8(PanelFormat::EndMarker);
    });
}

} // namespace

Q_DECLARE_METATYPE(Slider)

class TestSlider : public QObject
{
    Q_OBJECT

    QWidget* m_Page = nullptr;

    SpcSlider* Make(const Slider& record)
    {
        const QByteArray list = List(record);
        QDataStream s(list);
        PanelFormat::Pin(s);
        if (!ObjectFactory::ReadList(s, ObjectContext(m_Page)) || !s.atEnd())
            return nullptr;
        const QList<SpcSlider*> sliders = m_Page->findChildren<SpcSlider*>();
        return sliders.size() == 1 ? sliders.first() : nullptr;
    }

    bool Shows()
    {
        m_Page->show();
        return QTest::qWaitForWindowExposed(m_Page);
    }

    // The slider's part of the page as the screen shows it once the waiting
    // events are done, and the slider painted anew whole, to compare.
    QImage OnScreen(const QWidget* slider)
    {
        QApplication::processEvents();
        return m_Page->screen()->grabWindow(m_Page->winId()).toImage().copy(slider->geometry()).convertToFormat(
            QImage::Format_RGB32);
    }
    static QImage Repainted(QWidget* slider) { return slider->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // A slider on `page` given the control's style sheet over the press
    // style, of its place, range and direction: what the control is to look
    // like. The page is shown.
    QSlider* Twin(const CustomSlider& control, QWidget& page) const
    {
        page.resize(m_Page->size());
        auto* twin = new QSlider(control.orientation(), &page);
        QStyle* press = CustomSlider::NewPressStyle();
        press->setParent(twin);
        twin->setStyle(press);
        twin->setStyleSheet(control.Sheet());
        twin->setGeometry(control.geometry());
        twin->setRange(control.minimum(), control.maximum());
        twin->setInvertedAppearance(control.invertedAppearance());
        twin->setTracking(false);
        page.show();
        return twin;
    }

    // A press and release at `at` of the page, moving to `to` between them.
    void Touch(QPoint at, QPoint to = QPoint())
    {
        QTest::mousePress(m_Page->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        if (!to.isNull())
            QTest::mouseMove(m_Page->windowHandle(), to);
        QTest::mouseRelease(m_Page->windowHandle(), Qt::LeftButton, Qt::NoModifier, to.isNull() ? at : to);
    }

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
        m_Page = new QWidget;
        m_Page->resize(400, 300);
    }

    void cleanup()
    {
        delete m_Page;
        m_Page = nullptr;
    }

    // ---- the editor's records ----

    void goldenRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("range");   // the slider's range, its maximum
        for (const char* name : {"u16", "bcd16", "s16", "u32", "s32", "float"})
            QTest::newRow(name) << QString("slider_%1_V109.bin").arg(name) << QRect(200, 151, 200, 100)
                                // the signed -2147483647..2147483647, wider than an int
                                // spans, in steps of two from its minimum
                                << QMap<QString, int>{{"u16", 65535},       {"bcd16", 9999},
                                                      {"s16", 32767},       {"u32", 2147483647},
                                                      {"s32", 0},           {"float", 10000}}
                                       .value(name);
    }

    void goldenRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(QRect, geometry);
        QFETCH(int, range);
        QVERIFY(PanelFixtures::ReadOnto("stepbuttons/" + file, m_Page));
        const QList<SpcSlider*> sliders = m_Page->findChildren<SpcSlider*>();
        QCOMPARE(sliders.size(), 1);
        QCOMPARE(sliders.first()->geometry(), geometry);
        QCOMPARE(sliders.first()->Slider()->maximum(), range);
    }

    // A BCD slider (the editor's record: its register in the BCD base, its
    // range 0 to 9999 BCD-coded) moves over the numbers the digits stand
    // for, and a tap writes the digits of the number chosen.
    void aBcdSliderReadsAndWritesDigits_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("shown");
        QTest::newRow("0x0050 is 50") << 0x0050 << 50;
        QTest::newRow("0x1234 is 1234") << 0x1234 << 1234;
        QTest::newRow("0x009A reads 99") << 0x009A << 99;
    }
    void aBcdSliderReadsAndWritesDigits()
    {
        QFETCH(int, word);
        QFETCH(int, shown);
        QVERIFY(PanelFixtures::ReadOnto("stepbuttons/slider_bcd16_V109.bin", m_Page));
        SpcSlider* slider = m_Page->findChild<SpcSlider*>();
        QVERIFY(slider);
        QCOMPARE(slider->Slider()->maximum(), 9999);
        // the record's register: the panel's own word 100
        DataWrite<unsigned short>(100, 0, 0, quint16(word));
        slider->slotTimeUpdate();
        QCOMPARE(slider->Slider()->value(), shown);
        // a tap in the scale's middle (the slider's 200 x 100 at (200, 151))
        QVERIFY(Shows());
        Touch(QPoint(300, 226));
        const int chosen = slider->Slider()->value();
        QVERIFY2(chosen > 4000 && chosen < 6000, qPrintable(QString::number(chosen)));
        QCOMPARE(DataRead<unsigned short>(100, 0, 0), DecFromBcd<unsigned short>(quint16(chosen)));
    }

    // The editor's 32-bit slider admits the users of levels 1 and 8 and
    // offers the login to the others: a press by another user asks for the
    // login and writes nothing, one by a user of level 8 moves the knob to
    // where it was pressed.
    void aSliderBarredByTheUsersLevelOffersTheLogin_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<bool>("admitted");
        QTest::newRow("nobody logged in") << 0 << false;
        QTest::newRow("a user of level 2") << 0x02 << false;
        QTest::newRow("a user of level 8") << 0x80 << true;
    }

    void aSliderBarredByTheUsersLevelOffersTheLogin()
    {
        QFETCH(int, rights);
        QFETCH(bool, admitted);
        TestRights = quint8(rights);
        ConditionRights::Install(&Rights);
        g_KeyBuff.CloseSysKey();
        const auto restore = qScopeGuard([] {
            ConditionRights::Install(nullptr);
            g_KeyBuff.CloseSysKey();
        });
        QVERIFY(PanelFixtures::ReadOnto("stepbuttons/slider_u32_V109.bin", m_Page));
        SpcSlider* slider = m_Page->findChild<SpcSlider*>();
        QVERIFY(slider);
        // its range 4294967294..4294967295 on the panel's own words 100 and 101
        constexpr quint16 unsigned32 = 2 << 13;
        DataWrite<unsigned int>(100, 0, unsigned32, 4294967294u);
        slider->slotTimeUpdate();
        QVERIFY(Shows());
        // the scale at the right, the control in the left half, the
        // maximum at its top
        Touch(QPoint(250, 160));
        QCOMPARE(DataRead<unsigned int>(100, 0, unsigned32), admitted ? 4294967295u : 4294967294u);
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(admitted ? KeyBuff::NoDialog : KeyBuff::LoginDialog));
    }

    // The states face shows the state the written register holds, and the
    // stepping or radio function follows it.
    void goldenButtonsShowTheirRegister_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("state");
        QTest::newRow("stepping, powers of two") << "stepbutton_V109.bin" << 8u << 3;
        QTest::newRow("stepping, 32-bit custom values") << "stepbutton_custom32_V109.bin" << 70000u << 1;
        QTest::newRow("radio, state numbers") << "singlebutton_V109.bin" << 2u << 2;
    }

    void goldenButtonsShowTheirRegister()
    {
        QFETCH(QString, file);
        QFETCH(quint32, value);
        QFETCH(int, state);
        QVERIFY(PanelFixtures::ReadOnto("stepbuttons/" + file, m_Page));
        const QList<Button*> buttons = m_Page->findChildren<Button*>();
        QCOMPARE(buttons.size(), 1);
        QVERIFY(buttons.first()->HasFace() && buttons.first()->HasFunction());
        if (file.contains("custom32"))
            DataWrite<unsigned int>(100, 0, 2 << 13, value);
        else
            DataWrite<unsigned short>(100, 0, 0, quint16(value));
        buttons.first()->slotTimeUpdate();
        BaseLampFnc* face = buttons.first()->Face();
        const int shown = file.contains("custom32")
                              ? dynamic_cast<LampFnc_StepStates<unsigned int>*>(face)->CurrentState()
                              : dynamic_cast<LampFnc_StepStates<unsigned short>*>(face)->CurrentState();
        QCOMPARE(shown, state);
    }

    // ---- the slider ----

    // Between touches the knob follows the register clamped into the range;
    // nothing is written back and nothing is notified.
    void theRegisterIsShownClampedAndNotWrittenBack_data()
    {
        QTest::addColumn<int>("valueType");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("signed 16-bit above the range") << 1 << 0.0 << 100.0 << 250.0 << 100;
        QTest::newRow("signed 16-bit below the range") << 1 << -50.0 << 100.0 << -300.0 << -50;
        QTest::newRow("unsigned 16-bit in the range") << 0 << 0.0 << 60000.0 << 50000.0 << 50000;
        QTest::newRow("unsigned 32-bit shifted into the signed range")
            << 2 << 2000000000.0 << 4000000000.0 << 3000000000.0 << int(3000000000LL - 2147483648LL);
        // a span beyond an int: in steps of two from the minimum
        QTest::newRow("unsigned 32-bit wider than an int")
            << 2 << 0.0 << 4000000000.0 << 3000000000.0 << int(-2147483648LL + 1500000000LL);
        QTest::newRow("signed 32-bit wider than an int")
            << 3 << -2147483647.0 << 2147483647.0 << 1001.0 << int(-2147483647LL + (1001LL + 2147483647LL + 1) / 2);
        QTest::newRow("float mapped onto 0..10000") << 4 << 0.0 << 50.0 << 12.5 << 2500;
        QTest::newRow("float above the range") << 4 << 0.0 << 50.0 << 80.0 << 10000;
        // the span exceeds the largest float
        QTest::newRow("float across the whole range") << 4 << -3e38 << 3e38 << 1.5e38 << 7500;
    }

    void theRegisterIsShownClampedAndNotWrittenBack()
    {
        QFETCH(int, valueType);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, value);
        QFETCH(int, shown);
        Slider record;
        record.valueType = qint8(valueType);
        record.min = min;
        record.max = max;
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        const auto put = [&] {
            switch (valueType) {
            case 0:
                DataWrite<unsigned short>(SliderValueWord, 0, 0, quint16(value));
                break;
            case 1:
                DataWrite<short>(SliderValueWord, 0, 0, qint16(value));
                break;
            case 2:
                DataWrite<unsigned int>(SliderValueWord, 0, 0, quint32(value));
                break;
            case 3:
                DataWrite<int>(SliderValueWord, 0, 0, qint32(value));
                break;
            default:
                DataWrite<float>(SliderValueWord, 0, 0, float(value));
                break;
            }
        };
        put();
        const QList<quint16> before = {DataRead<unsigned short>(SliderValueWord, 0, 0),
                                       DataRead<unsigned short>(SliderValueWord + 1, 0, 0)};
        slider->slotTimeUpdate();
        slider->slotTimeUpdate();
        QCOMPARE(slider->Slider()->value(), shown);
        QCOMPARE((QList<quint16>{DataRead<unsigned short>(SliderValueWord, 0, 0),
                                 DataRead<unsigned short>(SliderValueWord + 1, 0, 0)}),
                 before);
        QVERIFY(!ReadBit(SliderInformed));
    }

    // A 32-bit slider whose range spans more than an int holds (the whole
    // range, the editor's default) shows its knob where the value stands
    // along it, and is painted at all: Qt placed the knob at one end
    // whatever the value, and at some spans divided by zero.
    void aWide32BitSliderShowsItsKnobWhereTheValueStands_data()
    {
        QTest::addColumn<int>("valueType");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::newRow("unsigned, all of it") << 2 << 0.0 << 4294967295.0;
        QTest::newRow("unsigned, 0 to 2^31") << 2 << 0.0 << 2147483648.0;
        QTest::newRow("signed, all but the lowest") << 3 << -2147483647.0 << 2147483647.0;
        QTest::newRow("signed, all of it") << 3 << -2147483648.0 << 2147483647.0;
    }

    void aWide32BitSliderShowsItsKnobWhereTheValueStands()
    {
        QFETCH(int, valueType);
        QFETCH(double, min);
        QFETCH(double, max);
        Slider record;
        record.valueType = qint8(valueType);
        record.min = min;
        record.max = max;
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        QVERIFY(Shows());
        QList<int> knobs;
        for (double part : {0.0, 0.5, 1.0}) {
            const double value = min + part * (max - min);
            if (valueType == 2)
                DataWrite<unsigned int>(SliderValueWord, 0, 0, quint32(value));
            else
                DataWrite<int>(SliderValueWord, 0, 0, qint32(value));
            slider->slotTimeUpdate();
            // the red knob's left edge on a line through the control
            const QImage shown = OnScreen(slider);
            int left = -1;
            for (int x = 0; x < shown.width() && left < 0; ++x) {
                if (shown.pixelColor(x, 80) == QColor(255, 0, 0))
                    left = x;
            }
            knobs << left;
        }
        const QString seen = QString("knob at %1, %2, %3").arg(knobs[0]).arg(knobs[1]).arg(knobs[2]);
        // the control is 198 wide: the knob's travel from 1 to about 170
        QVERIFY2(knobs[0] >= 0 && knobs[0] < 10, qPrintable(seen));
        QVERIFY2(qAbs(knobs[1] - (knobs[0] + knobs[2]) / 2) <= 2, qPrintable(seen));
        QVERIFY2(knobs[2] > 150, qPrintable(seen));
    }

    // A tap jumps the knob to the touched point of the scale and writes it
    // at once, with the notification.
    void aTapWritesThePointOfTheScale_data()
    {
        QTest::addColumn<int>("valueType");
        QTest::addColumn<bool>("increasing");
        QTest::addColumn<int>("x");          // on the page, the ticks drawn from 33 to 206
        QTest::addColumn<double>("written");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");   // 0 for the type's: 4000000000, 50 or 100
        // 87 of the scale's 173 pixels: 5029 of the float slider's 10000
        QTest::newRow("float, the middle") << 4 << true << 120 << 25.145 << 0.0 << 0.0;
        QTest::newRow("float, on the first tick") << 4 << true << 33 << 0.0 << 0.0 << 0.0;
        QTest::newRow("float, on the last tick") << 4 << true << 206 << 50.0 << 0.0 << 0.0;
        QTest::newRow("float, beyond the last tick") << 4 << true << 215 << 50.0 << 0.0 << 0.0;
        QTest::newRow("float, decreasing: the first tick is the maximum") << 4 << false << 33 << 50.0 << 0.0 << 0.0;
        QTest::newRow("float, decreasing: the last tick is the minimum") << 4 << false << 206 << 0.0 << 0.0 << 0.0;
        QTest::newRow("unsigned 32-bit, on the last tick") << 2 << true << 206 << 4000000000.0 << 0.0 << 0.0;
        QTest::newRow("signed 16-bit, a quarter") << 1 << true << 77 << 25.0 << 0.0 << 0.0;
        // the ends of 32-bit ranges that a float cannot tell apart
        QTest::newRow("unsigned 32-bit, all of it, the last tick") << 2 << true << 206 << 4294967295.0 << 0.0
                                                                    << 4294967295.0;
        QTest::newRow("unsigned 32-bit, all of it, the first tick") << 2 << true << 33 << 0.0 << 0.0
                                                                     << 4294967295.0;
        QTest::newRow("unsigned 32-bit, its top two, the last tick")
            << 2 << true << 206 << 4294967295.0 << 4294967294.0 << 4294967295.0;
        QTest::newRow("signed 32-bit, the last tick") << 3 << true << 206 << 2147483647.0 << -2147483647.0
                                                      << 2147483647.0;
        QTest::newRow("signed 32-bit, decreasing, the first tick")
            << 3 << false << 33 << 2147483647.0 << -2147483647.0 << 2147483647.0;
        QTest::newRow("signed 32-bit, the first tick") << 3 << true << 33 << -2147483647.0 << -2147483647.0
                                                       << 2147483647.0;
    }

    void aTapWritesThePointOfTheScale()
    {
        QFETCH(int, valueType);
        QFETCH(bool, increasing);
        QFETCH(int, x);
        QFETCH(double, written);
        QFETCH(double, min);
        QFETCH(double, max);
        Slider record;
        record.valueType = qint8(valueType);
        record.increasing = increasing;
        record.min = min;
        record.max = max != 0 ? max : valueType == 2 ? 4000000000.0 : valueType == 4 ? 50.0 : 100.0;
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        QVERIFY(Shows());
        Touch(QPoint(x, 85));
        switch (valueType) {
        case 1:
            QCOMPARE(double(DataRead<short>(SliderValueWord, 0, 0)), written);
            break;
        case 2:
            QCOMPARE(double(DataRead<unsigned int>(SliderValueWord, 0, 0)), written);
            break;
        case 3:
            QCOMPARE(double(DataRead<int>(SliderValueWord, 0, 0)), written);
            break;
        default:
            QCOMPARE(DataRead<float>(SliderValueWord, 0, 0), float(written));
            break;
        }
        QVERIFY(ReadBit(SliderInformed));
    }

    // The end ticks as the screen shows them, found in the slider's picture:
    // a press on either takes that end of the range, in every direction.
    void aPressOnADrawnEndTickTakesThatEnd_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<float>("atFirst");   // written by a press on the first tick
        QTest::addColumn<float>("atLast");
        QTest::newRow("scale above") << 0 << 0.0f << 50.0f;
        QTest::newRow("scale below") << 1 << 0.0f << 50.0f;
        // an increasing vertical scale has its maximum on top
        QTest::newRow("scale on the left") << 2 << 50.0f << 0.0f;
        QTest::newRow("scale on the right") << 3 << 50.0f << 0.0f;
    }

    void aPressOnADrawnEndTickTakesThatEnd()
    {
        QFETCH(int, direction);
        QFETCH(float, atFirst);
        QFETCH(float, atLast);
        Slider record;
        record.direction = qint8(direction);
        record.showLabels = false;
        record.valueType = 4;
        record.max = 50;
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        QVERIFY(Shows());
        const bool horizontal = direction < 2;
        const QImage picture = slider->grab().toImage();
        // a line across every tick, 3 pixels from the base line on the
        // scale's side
        const int base = horizontal ? slider->height() / 2 : slider->width() / 2;
        const int across = base + (direction == 0 || direction == 2 ? -3 : 3);
        QVector<int> drawn;
        for (int along = 0; along < (horizontal ? picture.width() : picture.height()); ++along) {
            const QRgb pixel = horizontal ? picture.pixel(along, across) : picture.pixel(across, along);
            if (qGray(pixel) < 64)
                drawn << along;
        }
        QVERIFY2(drawn.size() >= 2, "no ticks drawn");
        const QRect control = slider->Slider()->geometry();
        const auto press = [&](int along) {
            const QPoint local = horizontal ? QPoint(along, control.center().y()) : QPoint(control.center().x(), along);
            Touch(slider->mapTo(m_Page, local));
            return DataRead<float>(SliderValueWord, 0, 0);
        };
        QCOMPARE(press(drawn.first()), atFirst);
        QCOMPARE(press(drawn.last()), atLast);
    }

    // While the operator holds the slider its half of the object is framed
    // in black, on the side away from the scale too, and the frame goes
    // with the release.
    void aHeldSliderIsFramed_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("edge");   // a point of the frame, in the object
        QTest::newRow("scale above: left edge of the lower half") << 0 << QPoint(0, 75);
        QTest::newRow("scale below: left edge of the upper half") << 1 << QPoint(0, 25);
        QTest::newRow("scale on the left: right edge") << 2 << QPoint(199, 50);
        QTest::newRow("scale on the right: left edge") << 3 << QPoint(0, 50);
    }

    void aHeldSliderIsFramed()
    {
        QFETCH(int, direction);
        QFETCH(QPoint, edge);
        Slider record;
        record.direction = qint8(direction);
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        QVERIFY(Shows());
        QCOMPARE(slider->size(), QSize(200, 100));
        QVERIFY(OnScreen(slider).pixelColor(edge) != QColor(Qt::black));
        const QPoint at = slider->mapTo(m_Page, slider->Slider()->geometry().center());
        QTest::mousePress(m_Page->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(slider->Slider()->isSliderDown());
        QCOMPARE(OnScreen(slider).pixelColor(edge), QColor(Qt::black));
        QTest::mouseRelease(m_Page->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(OnScreen(slider).pixelColor(edge) != QColor(Qt::black));
    }

    // While the operator holds the knob the register does not move it, and
    // a drag writes only when it is let go.
    void aDragWritesWhenLetGo()
    {
        Slider record;
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        QVERIFY(Shows());
        DataWrite<short>(SliderValueWord, 0, 0, 10);
        slider->slotTimeUpdate();
        QTest::mousePress(m_Page->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(33, 85));
        QCOMPARE(DataRead<short>(SliderValueWord, 0, 0), short(0));   // the tap's point, the first tick
        SetBit(SliderInformed, false);
        QTest::mouseMove(m_Page->windowHandle(), QPoint(150, 85));
        QVERIFY(slider->Slider()->isSliderDown());
        DataWrite<short>(SliderValueWord, 0, 0, 90);
        slider->slotTimeUpdate();
        QCOMPARE(slider->Slider()->value(), 0);            // not moved by the register
        QCOMPARE(DataRead<short>(SliderValueWord, 0, 0), short(90));   // nothing written while dragging
        QVERIFY(!ReadBit(SliderInformed));
        QTest::mouseRelease(m_Page->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 85));
        const short dropped = DataRead<short>(SliderValueWord, 0, 0);
        QVERIFY2(dropped > 55 && dropped < 75, qPrintable(QString::number(dropped)));
        QVERIFY(ReadBit(SliderInformed));
    }

    // Before the device first answered for its register the slider shows
    // its track and scale without a knob, whatever the image holds: the
    // picture is the same at any value of the control. A tap still writes
    // the point chosen, with its notification. The answer brings the knob,
    // at what the device sent, even where it equals what the image held.
    void noKnobBeforeTheDevicesFirstAnswer()
    {
        AllocComWord(512);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        ImageAnswers::Place(SliderValueWord, {60});
        Slider record;
        record.area = ImageAnswers::Plc;
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        QVERIFY(Shows());
        CustomSlider* control = slider->Slider();
        slider->slotTimeUpdate();
        const QImage bare = OnScreen(slider);
        QCOMPARE(bare, Repainted(slider));
        for (int value : {60, 100}) {
            const QSignalBlocker quiet(control);
            control->setValue(value);
            QCOMPARE(OnScreen(slider), bare);
        }
        SetBit(SliderInformed, false);
        Touch(QPoint(34, 85));
        QVERIFY(ReadBit(SliderInformed));
        slider->slotTimeUpdate();
        QCOMPARE(OnScreen(slider), bare);
        ImageAnswers::Deliver(SliderValueWord, {60});
        slider->slotTimeUpdate();
        QCOMPARE(control->value(), 60);
        const QImage shown = OnScreen(slider);
        QVERIFY(shown != bare);
        QCOMPARE(shown, Repainted(slider));
    }

    void theDisplayConditionHidesTheWholeSlider()
    {
        Slider record;
        record.display = Bytes([](QDataStream& s) {
            s << qint8(2);
            WriteBit(s, SliderShown);
            s << true;
        });
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        QVERIFY(slider->isHidden());
        SetBit(SliderShown, true);
        slider->slotTimeUpdate();
        QVERIFY(!slider->isHidden());
        SetBit(SliderShown, false);
        slider->slotTimeUpdate();
        QVERIFY(slider->isHidden());
    }

    // A barred slider takes no touch at all: its overlay takes the press.
    void aBarredSliderWritesNothing()
    {
        Slider record;
        record.touch = Bytes([](QDataStream& s) {
            s << qint8(2) << false;
            WriteBit(s, SliderAllowed);
            s << true;
        });
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        QVERIFY(Shows());
        DataWrite<short>(SliderValueWord, 0, 0, 10);
        slider->slotTimeUpdate();
        Touch(QPoint(120, 85));
        QCOMPARE(DataRead<short>(SliderValueWord, 0, 0), short(10));
        QVERIFY(!ReadBit(SliderInformed));
        SetBit(SliderAllowed, true);
        slider->slotTimeUpdate();
        Touch(QPoint(120, 85));
        QCOMPARE(DataRead<short>(SliderValueWord, 0, 0), short(50));
    }

    // The width of the range cannot be known: the rest of the list is not
    // read, and nothing of it is shown.
    void anUnknownValueTypeIsSkipped()
    {
        Slider record;
        record.valueType = 7;
        const QByteArray list = List(record);
        QDataStream s(list);
        PanelFormat::Pin(s);
        QVERIFY(ObjectFactory::ReadList(s, ObjectContext(m_Page)));   // the list's file ends with its marker
        const QList<SpcSlider*> sliders = m_Page->findChildren<SpcSlider*>();
        QCOMPARE(sliders.size(), 1);
        QVERIFY(!sliders.first()->RecordRead());
        QVERIFY(sliders.first()->isHidden());
    }

    // A float slider whose limits are no finite numbers (as floats) has no
    // range to show its register in: its record is damaged.
    void floatLimitsThatAreNoNumbersAreRefused_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("both infinite") << -inf << inf;
        QTest::newRow("maximum not a number") << 0.0 << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("minimum beyond a float") << -1e300 << 10.0;
    }
    void floatLimitsThatAreNoNumbersAreRefused()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        Slider record;
        record.valueType = 4;
        record.min = min;
        record.max = max;
        const QByteArray list = List(record);
        QDataStream s(list);
        PanelFormat::Pin(s);
        QVERIFY(!ObjectFactory::ReadList(s, ObjectContext(m_Page)));
        QCOMPARE(s.status(), QDataStream::ReadCorruptData);
    }

    // A place whose sides an int cannot hold, or larger than any screen,
    // makes the record damaged before the slider takes it: the slider and
    // its control keep sizes that can be measured.
    void aPlaceBeyondMeasureIsRefused_data()
    {
        QTest::addColumn<QRect>("place");
        for (const auto& [name, place] : PanelFiles::PlacesBeyondMeasure())
            QTest::newRow(name) << place;
    }

    void aPlaceBeyondMeasureIsRefused()
    {
        QFETCH(QRect, place);
        Slider record;
        record.place = place;
        const QByteArray list = List(record);
        QDataStream s(list);
        PanelFormat::Pin(s);
        QVERIFY(!ObjectFactory::ReadList(s, ObjectContext(m_Page)));
        QCOMPARE(s.status(), QDataStream::ReadCorruptData);
        const QList<SpcSlider*> sliders = m_Page->findChildren<SpcSlider*>();
        QCOMPARE(sliders.size(), 1);
        QVERIFY(ObjectFactory::SizeFits(sliders.first()->geometry()));
        QVERIFY(ObjectFactory::SizeFits(sliders.first()->Slider()->geometry()));
    }

    void theScaleHasItsTicksAndNumbers_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("increasing");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("horizontal, increasing") << 0 << true << QStringList{"0", "20", "40", "60", "80", "100"};
        QTest::newRow("horizontal, decreasing") << 1 << false << QStringList{"100", "80", "60", "40", "20", "0"};
        QTest::newRow("vertical, increasing: the maximum on top")
            << 2 << true << QStringList{"100", "80", "60", "40", "20", "0"};
        QTest::newRow("vertical, decreasing") << 3 << false << QStringList{"0", "20", "40", "60", "80", "100"};
    }

    void theScaleHasItsTicksAndNumbers()
    {
        QFETCH(int, direction);
        QFETCH(bool, increasing);
        QFETCH(QStringList, labels);
        Slider record;
        record.direction = qint8(direction);
        record.increasing = increasing;
        record.major = 5;
        record.minor = 2;
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        const QVector<SpcSlider::Tick> ticks = slider->Ticks();
        QCOMPARE(ticks.size(), 11);
        QStringList shown;
        for (int j = 0; j < ticks.size(); ++j) {
            QCOMPARE(ticks.at(j).major, j % 2 == 0);
            if (ticks.at(j).major)
                shown << slider->Label(j);
        }
        QCOMPARE(shown, labels);
        QCOMPARE(slider->Slider()->orientation(), direction < 2 ? Qt::Horizontal : Qt::Vertical);
        QVERIFY(!slider->grab().isNull());
    }

    // Sliders of one look share its style sheet's work: each control still
    // looks, measures and takes a press as a slider given that style sheet
    // over the press style itself does, in every direction, at either end
    // and between, held or not.
    void theControlIsASliderOfItsStyleSheet_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("increasing");
        QTest::newRow("below, increasing") << 0 << true;
        QTest::newRow("above, decreasing") << 1 << false;
        QTest::newRow("left, increasing") << 2 << true;
        QTest::newRow("right, decreasing") << 3 << false;
    }

    void theControlIsASliderOfItsStyleSheet()
    {
        QFETCH(int, direction);
        QFETCH(bool, increasing);
        Slider record;
        record.direction = qint8(direction);
        record.increasing = increasing;
        // without a scale to map onto, a press takes the groove's point
        record.showScale = false;
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        QVERIFY(Shows());
        CustomSlider* control = slider->Slider();
        QVERIFY(!control->Sheet().isEmpty());
        QWidget page;
        QSlider& twin = *Twin(*control, page);
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(control->sizeHint(), twin.sizeHint());
        QCOMPARE(control->minimumSizeHint(), twin.minimumSizeHint());
        const auto image = [](QWidget& w) { return w.grab().toImage(); };
        for (int value : {0, 37, 100}) {
            DataWrite<short>(SliderValueWord, 0, 0, qint16(value));
            slider->slotTimeUpdate();
            twin.setValue(value);
            // drawn, drawn into the picture kept for its look and value,
            // then from that picture
            for (int paint = 0; paint < 3; ++paint)
                QCOMPARE(image(*control), image(twin));
        }
        const QRect r = control->rect();
        for (const QPoint at : {QPoint(r.width() / 5, r.height() / 5), r.center(),
                                QPoint(r.width() * 4 / 5, r.height() * 4 / 5)}) {
            QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mousePress(&twin, Qt::LeftButton, Qt::NoModifier, at);
            QCOMPARE(control->sliderPosition(), twin.sliderPosition());
            QCOMPARE(control->isSliderDown(), twin.isSliderDown());
            QCOMPARE(image(*control), image(twin));
            QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(&twin, Qt::LeftButton, Qt::NoModifier, at);
            QCOMPARE(control->value(), twin.value());
        }
    }

    // A slider of a look shown before places its knob by that look's
    // travel, without asking its style: at every value, from its first
    // paint on, it shows what a slider given its style sheet shows.
    void aKnobPlacedByItsLooksTravelStandsWhereItsStylePutsIt_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("increasing");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("step");
        QTest::newRow("below, wide range") << 0 << true << 65535.0 << 331;
        QTest::newRow("left, wide range, decreasing") << 2 << false << 65535.0 << 331;
        QTest::newRow("above, short range") << 1 << true << 100.0 << 1;
        QTest::newRow("right, short range, decreasing") << 3 << false << 100.0 << 1;
    }

    void aKnobPlacedByItsLooksTravelStandsWhereItsStylePutsIt()
    {
        QFETCH(int, direction);
        QFETCH(bool, increasing);
        QFETCH(double, max);
        QFETCH(int, step);
        Slider record;
        record.direction = qint8(direction);
        record.increasing = increasing;
        record.valueType = 0;
        record.max = max;
        record.showScale = false;
        // the look's travel measured by a slider shown before
        delete Make(record);
        QVERIFY(Shows());
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        CustomSlider* control = slider->Slider();
        QWidget page;
        QSlider& twin = *Twin(*control, page);
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto image = [](QWidget& w) { return w.grab().toImage(); };
        for (int i = 0; i <= 100; ++i) {
            const int value = int(qMin<qint64>(qint64(i) * step, qint64(max)));
            DataWrite<unsigned short>(SliderValueWord, 0, 0, quint16(value));
            slider->slotTimeUpdate();
            twin.setValue(value);
            // drawn, drawn into the picture kept for its knob, then from it
            for (int paint = 0; paint < 3; ++paint)
                QCOMPARE(image(*control), image(twin));
        }
    }

    // Sliders of one size share the pictures of their scales: each still
    // shows its own, whichever slider of another scale was shown before it.
    void eachSliderShowsItsOwnScale_data()
    {
        QTest::addColumn<Slider>("other");
        const Slider base;
        Slider range = base;
        range.labelMax = 50;
        Slider decimals = base;
        decimals.decimals = 1;
        Slider major = base;
        major.major = 4;
        Slider minor = base;
        minor.minor = 3;
        Slider unlabelled = base;
        unlabelled.showLabels = false;
        Slider decreasing = base;
        decreasing.increasing = false;
        QTest::newRow("label range") << range;
        QTest::newRow("decimals") << decimals;
        QTest::newRow("major ticks") << major;
        QTest::newRow("minor ticks") << minor;
        QTest::newRow("no numbers") << unlabelled;
        QTest::newRow("decreasing") << decreasing;
    }

    void eachSliderShowsItsOwnScale()
    {
        QFETCH(Slider, other);
        const auto shown = [this](const Slider& record) {
            cleanup();
            init();
            SpcSlider* slider = Make(record);
            if (!slider || !Shows())
                return QImage();
            return slider->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage base = shown(Slider());
        const QImage first = shown(other);
        QVERIFY(!base.isNull() && !first.isNull());
        QVERIFY(first != base);
        QCOMPARE(shown(Slider()), base);
        QCOMPARE(shown(other), first);
    }

    // While the knob follows the register, the screen shows what a full
    // repaint of the slider shows: the scale beside the knob neither lost
    // nor left behind, in each direction, the value going up and back.
    void theScreenShowsTheScaleAndTheKnobAsTheValueMoves_data()
    {
        QTest::addColumn<int>("direction");
        for (int direction = 0; direction < 4; ++direction)
            QTest::newRow(qPrintable(QString("direction %1").arg(direction))) << direction;
    }

    void theScreenShowsTheScaleAndTheKnobAsTheValueMoves()
    {
        QFETCH(int, direction);
        Slider record;
        record.direction = qint8(direction);
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        QVERIFY(Shows());
        QImage first;
        for (int value : {0, 30, 70, 30}) {
            DataWrite<short>(SliderValueWord, 0, 0, qint16(value));
            slider->slotTimeUpdate();
            QCOMPARE(slider->Slider()->value(), value);
            const QImage shown = OnScreen(slider);
            QCOMPARE(shown, Repainted(slider));
            if (first.isNull())
                first = shown;
            // the knob moved; the scale's black ticks and numbers stayed
            QCOMPARE(shown == first, value == 0);
            int black = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x)
                    black += shown.pixelColor(x, y) == Qt::black;
            }
            QVERIFY2(black > 50, qPrintable(QString::number(black)));
        }
    }

    // A new value whose knob stands where the shown one stands shows the
    // same picture, so the slider is not painted again for it; one that
    // moves the knob is. Either way the screen shows what a full repaint
    // of the slider shows.
    void aValueThatLeavesTheKnobInPlaceIsNotPaintedAgain_data()
    {
        QTest::addColumn<int>("valueType");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("moves");
        QTest::newRow("a step of one on a wide range") << 0 << 65535.0 << 1330 << 1331 << false;
        QTest::newRow("steps within one pixel of a wide range") << 0 << 65535.0 << 1000 << 1330 << false;
        QTest::newRow("across a wide range") << 0 << 65535.0 << 1000 << 40000 << true;
        QTest::newRow("a step of one on a short range") << 1 << 100.0 << 30 << 31 << true;
        QTest::newRow("to the end of a wide range") << 0 << 65535.0 << 65000 << 65535 << true;
    }

    void aValueThatLeavesTheKnobInPlaceIsNotPaintedAgain()
    {
        QFETCH(int, valueType);
        QFETCH(double, max);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, moves);
        Slider record;
        record.valueType = qint8(valueType);
        record.max = max;
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        QVERIFY(Shows());
        struct Paints : QObject
        {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                count += event->type() == QEvent::Paint;
                return false;
            }
        } paints;
        CustomSlider* control = slider->Slider();
        control->installEventFilter(&paints);
        const auto show = [&](int value) {
            DataWrite<unsigned short>(SliderValueWord, 0, 0, quint16(value));
            slider->slotTimeUpdate();
            return control->value() == value;
        };
        // shown twice, so that its picture is the one kept for the run
        QVERIFY(show(from));
        const QImage before = OnScreen(slider);
        QVERIFY(show(from + 1 == to ? from - 1 : from + 1));
        QVERIFY(show(from));
        QCOMPARE(OnScreen(slider), before);
        paints.count = 0;
        QVERIFY(show(to));
        const QImage after = OnScreen(slider);
        // counted before the full repaint below, which paints it too
        QCOMPARE(paints.count > 0, moves);
        QCOMPARE(after, Repainted(slider));
        QCOMPARE(after != before, moves);
    }

    // The control holds a value whose knob stays in place until its next
    // event, so that Qt's slider does not tell the accessibility layer of
    // every step; by that event Qt's own slider stands at the value, so
    // that what it paints and what a touch starts from are the value's.
    // A value that moves the knob reaches Qt's slider at once.
    void aValueReachesQtsOwnSliderByTheControlsNextEvent_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("moves");
        QTest::newRow("a step within one place of the knob") << 1330 << 1331 << false;
        QTest::newRow("steps within one place of the knob") << 1000 << 1330 << false;
        QTest::newRow("across the range") << 1000 << 40000 << true;
    }

    void aValueReachesQtsOwnSliderByTheControlsNextEvent()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, moves);
        Slider record;
        record.valueType = 0;
        record.max = 65535.0;
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        QVERIFY(Shows());
        CustomSlider* control = slider->Slider();
        const QAbstractSlider& qtSlider = *control;
        const auto show = [&](int value) {
            DataWrite<unsigned short>(SliderValueWord, 0, 0, quint16(value));
            slider->slotTimeUpdate();
        };
        show(from);
        QVERIFY(!OnScreen(slider).isNull());
        show(to);
        QCOMPARE(control->value(), to);
        QCOMPARE(control->sliderPosition(), to);
        QCOMPARE(qtSlider.value() == to, moves);
        // the screen shows what a paint of the value shows, which hands it
        // over
        const QImage shown = OnScreen(slider);
        QCOMPARE(shown, Repainted(slider));
        QCOMPARE(qtSlider.value(), to);
        QCOMPARE(qtSlider.sliderPosition(), to);
        // away and back, as Qt's slider stands or as the screen shows
        show(from);
        show(to);
        QCOMPARE(control->value(), to);
        QCOMPARE(OnScreen(slider), Repainted(slider));
        QCOMPARE(qtSlider.value(), to);
    }

    // Stepping through values one after the other, across many places of
    // the knob, the screen shows at every value what a full repaint of the
    // slider shows: a value is painted again exactly when its knob moves,
    // in every direction, either way along the range, wide or short.
    void everyValueShowsWhatARepaintShows_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("increasing");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("step");
        for (int direction = 0; direction < 4; ++direction) {
            for (bool increasing : {true, false}) {
                const QString name = QString("direction %1, %2").arg(direction).arg(increasing ? "up" : "down");
                QTest::newRow(qPrintable(name + ", wide range")) << direction << increasing << 65535.0 << 20000 << 97;
                QTest::newRow(qPrintable(name + ", short range")) << direction << increasing << 100.0 << 0 << 1;
            }
        }
        QTest::newRow("the far end of a wide range") << 0 << true << 65535.0 << 55000 << 211;
    }

    void everyValueShowsWhatARepaintShows()
    {
        QFETCH(int, direction);
        QFETCH(bool, increasing);
        QFETCH(double, max);
        QFETCH(int, from);
        QFETCH(int, step);
        Slider record;
        record.direction = qint8(direction);
        record.increasing = increasing;
        record.valueType = 0;
        record.max = max;
        SpcSlider* slider = Make(record);
        QVERIFY(slider);
        QVERIFY(Shows());
        int moved = 0;
        QImage last;
        for (int i = 0; i <= 100; ++i) {
            const int value = int(qMin<qint64>(qint64(from) + qint64(i) * step, qint64(max)));
            DataWrite<unsigned short>(SliderValueWord, 0, 0, quint16(value));
            slider->slotTimeUpdate();
            QCOMPARE(slider->Slider()->value(), value);
            const QImage shown = OnScreen(slider);
            QCOMPARE(shown, Repainted(slider));
            moved += !last.isNull() && shown != last;
            last = shown;
        }
        // the knob went through many places
        QVERIFY2(moved > 10, qPrintable(QString::number(moved)));
    }

    // A screen shown again takes the sliders kept from its last showing: a
    // kept slider stands, shows its register and answers a tap as a slider
    // made anew for the same record on the same screen does, whatever its
    // last screen did to it. One that cannot be taken as it was is made
    // anew.
    void aKeptSliderIsAsANewOne_data()
    {
        QTest::addColumn<QString>("before");
        // taken off its last screen, and taken again for the next
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("reused");
        QTest::newRow("shown as it was") << "" << true << true;
        QTest::newRow("its register changed") << "register" << true << true;
        QTest::newRow("barred on its last screen") << "barred" << true << true;
        QTest::newRow("tapped on its last screen") << "tapped" << true << true;
        // its first refresh hides it before it takes the register's value
        QTest::newRow("hidden on the next screen") << "hidden next" << true << true;
        QTest::newRow("hidden on its last screen") << "hidden" << false << false;
        QTest::newRow("held on its last screen") << "held" << false << false;
        QTest::newRow("another record") << "record" << true << false;
        QTest::newRow("a style sheet above the next screen") << "sheet" << true << false;
    }
    void aKeptSliderIsAsANewOne()
    {
        QFETCH(QString, before);
        QFETCH(bool, kept);
        QFETCH(bool, reused);
        Slider record;
        record.min = 10;
        record.max = 90;
        record.display = Bytes([](QDataStream& s) {
            s << qint8(2);
            WriteBit(s, SliderShown);
            s << true;
        });
        record.touch = Bytes([](QDataStream& s) {
            s << qint8(2) << false;
            WriteBit(s, SliderAllowed);
            s << true;
        });
        SetBit(SliderShown, true);
        SetBit(SliderAllowed, true);
        DataWrite<short>(SliderValueWord, 0, 0, 40);
        const auto build = [&record](QWidget* page) -> SpcSlider* {
            const QByteArray list = List(record);
            QDataStream s(list);
            PanelFormat::Pin(s);
            if (!ObjectFactory::ReadList(s, ObjectContext(page)) || !s.atEnd())
                return nullptr;
            return page->findChild<SpcSlider*>(QString(), Qt::FindDirectChildrenOnly);
        };
        // its first screen, and what happened to the slider there
        auto* first = new QWidget;
        first->resize(m_Page->size());
        SpcSlider* gone = build(first);
        QVERIFY(gone);
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        if (before == "barred") {
            SetBit(SliderAllowed, false);
            gone->slotTimeUpdate();
            QVERIFY(gone->Overlay());
            SetBit(SliderAllowed, true);
        } else if (before == "hidden") {
            SetBit(SliderShown, false);
            gone->slotTimeUpdate();
            QVERIFY(gone->isHidden());
            SetBit(SliderShown, true);
        } else if (before == "tapped") {
            QTest::mouseClick(gone->Slider(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 20));
            QVERIFY(DataRead<short>(SliderValueWord, 0, 0) != 40);
            DataWrite<short>(SliderValueWord, 0, 0, 40);
        } else if (before == "held") {
            gone->slotSliderPress();
        }
        gone->grab();
        const QPointer<SpcSlider> watched(gone);
        const int keptBefore = SpcSlider::KeptCount();
        ObjectFactory::KeepObjectsOf(first);
        delete first;
        QCOMPARE(!watched.isNull(), kept);
        QCOMPARE(SpcSlider::KeptCount(), keptBefore + (kept ? 1 : 0));
        if (before == "register")
            DataWrite<short>(SliderValueWord, 0, 0, 70);
        if (before == "hidden next")
            SetBit(SliderShown, false);
        if (before == "record")
            record.labelMax = 200;
        // the screen shown again beside one whose slider is made anew (none
        // is kept while the other screen holds it)
        QWidget fresh;
        fresh.resize(m_Page->size());
        if (before == "sheet") {
            m_Page->setStyleSheet("QLabel { color: red; }");
            fresh.setStyleSheet(m_Page->styleSheet());
        }
        SpcSlider* again = build(m_Page);
        QVERIFY(again);
        QCOMPARE(again == watched.data(), reused);
        QCOMPARE(SpcSlider::KeptCount(), keptBefore + (kept && !reused ? 1 : 0));
        SpcSlider* made = build(&fresh);
        QVERIFY(made && made != again);
        QCOMPARE(again->parentWidget(), m_Page);
        QVERIFY(!again->Overlay());
        QCOMPARE(again->geometry(), made->geometry());
        QCOMPARE(again->isHidden(), made->isHidden());
        QCOMPARE(again->Slider()->value(), made->Slider()->value());
        QCOMPARE(again->Slider()->sliderPosition(), made->Slider()->sliderPosition());
        // the look shared with the sliders of its sheet, or none for both
        QCOMPARE(SheetLooks::LookOf(again->Slider()->style()), SheetLooks::LookOf(made->Slider()->style()));
        QCOMPARE(again->Slider()->styleSheet(), made->Slider()->styleSheet());
        QCOMPARE(RefreshDemand::OwnedBy(again)->IsSet(), RefreshDemand::OwnedBy(made)->IsSet());
        SetBit(SliderShown, true);
        again->slotTimeUpdate();
        made->slotTimeUpdate();
        m_Page->show();
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page) && QTest::qWaitForWindowExposed(&fresh));
        QVERIFY(again->isVisible() && made->isVisible());
        for (int paint = 0; paint < 2; ++paint) {
            QCOMPARE(Repainted(again), Repainted(made));
            QCOMPARE(m_Page->grab(again->geometry()).toImage(), fresh.grab(made->geometry()).toImage());
        }
        // a tap writes the same value, with its notification
        QVector<short> written;
        for (SpcSlider* slider : {again, made}) {
            DataWrite<short>(SliderValueWord, 0, 0, 40);
            SetBit(SliderInformed, false);
            slider->slotTimeUpdate();
            QTest::mouseClick(slider->Slider(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
            QVERIFY(ReadBit(SliderInformed));
            written << DataRead<short>(SliderValueWord, 0, 0);
        }
        QVERIFY(written.first() != 40);
        QCOMPARE(written.first(), written.last());
        m_Page->setStyleSheet(QString());
    }
};

QTEST_MAIN(TestSlider)
#include "tst_slider.moc"
