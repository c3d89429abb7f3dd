// The property dialog of the graphics move driven headless on real objects
// of a test project: filling from the object, the limit pairs that follow
// the move style (captions, ranges, which pair is shown), a pair's lower
// limit pulled down with its upper one, the checks at OK as a table with
// what OK writes, and the state pages keeping every per-state list at the
// state count through a run of steps, and a stored data type the list does
// not offer kept through OK.
#include "DialogTestKit.h"
#include "dynamics/GraphicsMove.h"
#include "dynamics/GraphicsMoveDlg.h"
#include "StatePageSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <functional>

namespace {

QString Text(QWidget* dialog, const char* name)
{
    return Child<QLabel>(dialog, name)->text();
}

} // namespace

using StatePageSteps::Step;

class TestGraphicsMoveDlg : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    GraphicsMove* Add()
    {
        auto* object = new GraphicsMove(QRectF(-40, -40, 80, 80));
        object->SetControlNo(12);
        m_Prj.Place(object);
        m_Prj.Settle();
        return object;
    }

    // OK; true when the dialog closed, else its one refusal must be `refusal`.
private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        g_CurLang = QStringLiteral("Chinese");
        m_Prj.Open(QStringLiteral("Main"));
        m_Prj.Settle();
    }

    void cleanup() { m_Prj.Close(); }

    void construction()
    {
        GraphicsMove* object = Add();
        GraphicsMoveDlg d(object);
        QCOMPARE(d.size(), QSize(738, 440));
        QCOMPARE(Edit(&d, "editControlID")->text(), QStringLiteral("GMov0012"));
        auto* tabs = Child<QTabWidget>(&d, "tabControlSetting");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE((QStringList{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)}),
                 (QStringList{"基本", "外观", "显示"}));
        QCOMPARE(Combo(&d, "cbDataType")->count(), 2);
        QCOMPARE(Combo(&d, "cbDataType")->currentText(), QStringLiteral("16位正整数"));
        QCOMPARE(Edit(&d, "editMontorAddr")->text(), QStringLiteral("HW0"));
        QCOMPARE(Combo(&d, "cbMoveStyle")->count(), 7);
        QCOMPARE(Combo(&d, "cbMoveStyle")->currentIndex(), 0);
        QCOMPARE(Spin(&d, "spinNumState")->minimum(), 1);
        QCOMPARE(Spin(&d, "spinNumState")->maximum(), 32);
        QCOMPARE(Spin(&d, "spinNumState")->value(), 3);
    }

    // A stored type the list does not offer (from a project saved with it)
    // is shown as an entry of its own and kept through OK, in either
    // language; an offered type picked instead is written as picked.
    void aStoredTypeStaysThroughOk_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("picked");   // the entry chosen before OK, -1 none
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("written");
        QTest::newRow("16-bit BCD") << "Chinese" << int(DataType_Bcd16) << -1 << "16位BCD正整数" << 3
                                    << int(DataType_Bcd16);
        QTest::newRow("32-bit BCD, English") << "English" << int(DataType_Bcd32) << -1 << "32-Bit BCD" << 3
                                             << int(DataType_Bcd32);
        QTest::newRow("signed 16-bit") << "Chinese" << int(DataType_Int16) << -1 << "16位整数" << 3
                                       << int(DataType_Int16);
        QTest::newRow("offered 32-bit") << "Chinese" << int(DataType_UInt32) << -1 << "32位正整数" << 2
                                        << int(DataType_UInt32);
        QTest::newRow("BCD, then 32-bit picked") << "English" << int(DataType_Bcd16) << 1 << "16-Bit BCD" << 3
                                                 << int(DataType_UInt32);
    }

    void aStoredTypeStaysThroughOk()
    {
        QFETCH(QString, language);
        QFETCH(int, stored);
        QFETCH(int, picked);
        QFETCH(QString, shown);
        QFETCH(int, entries);
        QFETCH(int, written);
        g_CurLang = language;
        GraphicsMove* object = Add();
        object->dataType = quint8(stored);
        GraphicsMoveDlg d(object);
        QComboBox* types = Combo(&d, "cbDataType");
        QCOMPARE(types->count(), entries);
        QCOMPARE(types->currentText(), shown);
        if (picked >= 0)
            types->setCurrentIndex(picked);
        QVERIFY(m_Prj.Accept(d, QString()));
        QCOMPARE(int(d.Preview()->dataType), written);
    }

    // The pairs, their captions and ranges by move style; the scene of the
    // test frame is the project's 800 x 480 panel.
    void theLimitsFollowTheMoveStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("firstLow");
        QTest::addColumn<int>("firstMax");
        QTest::addColumn<QString>("secondLow");   // empty: the second pair is hidden
        QTest::addColumn<int>("secondMax");
        QTest::newRow("along X") << 0 << "X坐标下限：" << 800 << "" << 0;
        QTest::newRow("along Y") << 1 << "Y坐标下限：" << 480 << "" << 0;
        QTest::newRow("X and Y") << 2 << "X坐标下限：" << 800 << "Y坐标下限：" << 480;
        QTest::newRow("X in proportion") << 3 << "X坐标下限：" << 800 << "比例下限：" << 32767;
        QTest::newRow("Y in proportion") << 4 << "Y坐标下限：" << 480 << "比例下限：" << 32767;
        QTest::newRow("X reversed") << 5 << "X坐标下限：" << 800 << "比例下限：" << 32767;
        QTest::newRow("Y reversed") << 6 << "Y坐标下限：" << 480 << "比例下限：" << 32767;
    }

    void theLimitsFollowTheMoveStyle()
    {
        QFETCH(int, style);
        QFETCH(QString, firstLow);
        QFETCH(int, firstMax);
        QFETCH(QString, secondLow);
        QFETCH(int, secondMax);
        GraphicsMove* object = Add();
        object->xLower = 10;
        object->xUpper = 700;
        object->yLower = 20;
        object->yUpper = 400;
        object->ratioLower = 3;
        object->ratioUpper = 90;
        GraphicsMoveDlg d(object);
        Combo(&d, "cbMoveStyle")->setCurrentIndex(style);
        QCOMPARE(d.Preview()->moveStyle, quint8(style));
        QCOMPARE(Text(&d, "lbCoordinateLowerLimt"), firstLow);
        QCOMPARE(Spin(&d, "spinCoordinateUpperLimt")->maximum(), firstMax);
        const bool y = firstLow.startsWith('Y');
        QCOMPARE(Spin(&d, "spinCoordinateLowerLimt")->value(), y ? 20 : 10);
        QCOMPARE(Spin(&d, "spinCoordinateUpperLimt")->value(), y ? 400 : 700);
        QCOMPARE(Hidden(&d, "spinProporLowerLimit"), secondLow.isEmpty());
        QCOMPARE(Hidden(&d, "lbProporUpperLimit"), secondLow.isEmpty());
        if (secondLow.isEmpty())
            return;
        QCOMPARE(Text(&d, "lbProporLowerLimit"), secondLow);
        QCOMPARE(Spin(&d, "spinProporUpperLimit")->maximum(), secondMax);
        QCOMPARE(Spin(&d, "spinProporLowerLimit")->value(), style == 2 ? 20 : 3);
        QCOMPARE(Spin(&d, "spinProporUpperLimit")->value(), style == 2 ? 400 : 90);
    }

    // Opened by the dispatcher (on a copy in no scene) for an object on a
    // pop-up window, the coordinate limits go up to the window's size, not
    // the panel's.
    void theLimitsStayInsideAPopupWindow()
    {
        auto* object = m_Prj.PlaceOnPopup(new GraphicsMove(QRectF(-40, -40, 80, 80)), QSize(300, 200), QPointF(90, 80));
        object->moveStyle = GraphicsMoveData::XAndY;
        m_Prj.Settle();
        QList<int> maxima;
        m_Prj.OnDialog<GraphicsMoveDlg>([&maxima](GraphicsMoveDlg* dialog) {
            maxima << Spin(dialog, "spinCoordinateUpperLimt")->maximum()
                   << Spin(dialog, "spinProporUpperLimit")->maximum();
            Spin(dialog, "spinCoordinateUpperLimt")->setValue(1000);
            Spin(dialog, "spinProporUpperLimit")->setValue(1000);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(object));
        QCOMPARE(maxima, (QList<int>{300, 200}));
        QCOMPARE((QList<int>{object->xUpper, object->yUpper}), (QList<int>{300, 200}));
    }

    // Lowering an upper limit below its lower one pulls the lower one down
    // (the ratio pair only where it holds Y).
    void theLowerLimitFollowsTheUpperOne()
    {
        GraphicsMoveDlg d(Add());
        Spin(&d, "spinCoordinateLowerLimt")->setValue(300);
        Spin(&d, "spinCoordinateUpperLimt")->setValue(200);
        QCOMPARE(Spin(&d, "spinCoordinateLowerLimt")->value(), 200);
        Combo(&d, "cbMoveStyle")->setCurrentIndex(3);
        Spin(&d, "spinProporLowerLimit")->setValue(80);
        Spin(&d, "spinProporUpperLimit")->setValue(50);
        QCOMPARE(Spin(&d, "spinProporLowerLimit")->value(), 80);
    }

    // OK by move style and limits shown: the refusal, or the limits written.
    void acceptChecks_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<int>>("shown");   // first pair low, high, second pair low, high
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QList<int>>("written"); // xLower, xUpper, yLower, yUpper, ratioLower, ratioUpper
        using L = QList<int>;
        QTest::newRow("X, fine: the ratio back to 0 to 100") << 0 << L{5, 600, 0, 0} << "" << L{5, 600, 20, 400, 0, 100};
        QTest::newRow("Y, fine") << 1 << L{5, 300, 0, 0} << "" << L{10, 700, 5, 300, 0, 100};
        QTest::newRow("X and Y keep the ratio") << 2 << L{5, 600, 6, 300} << "" << L{5, 600, 6, 300, 3, 90};
        QTest::newRow("X proportional") << 3 << L{5, 600, 200, 300} << "" << L{5, 600, 20, 400, 200, 300};
        QTest::newRow("Y reversed") << 6 << L{5, 300, 0, 1000} << "" << L{10, 700, 5, 300, 0, 1000};
        QTest::newRow("X inverted") << 0 << L{500, 100, 0, 0} << "X坐标下限大于X坐标上限" << L{};
        QTest::newRow("Y inverted") << 1 << L{500, 100, 0, 0} << "Y坐标下限大于Y坐标上限" << L{};
        QTest::newRow("X and Y, Y inverted") << 2 << L{5, 600, 200, 100} << "Y坐标下限大于Y坐标上限" << L{};
        QTest::newRow("X proportional, X inverted") << 3 << L{500, 100, 0, 100} << "X坐标下限大于X坐标上限" << L{};
        QTest::newRow("Y reversed, Y inverted") << 6 << L{400, 100, 0, 100} << "Y坐标下限大于Y坐标上限" << L{};
        // the panel never moves a proportional object over an empty range
        QTest::newRow("X proportional, equal coordinates")
            << 3 << L{100, 100, 0, 100} << "按比例移动时X坐标下限必须小于X坐标上限" << L{};
        QTest::newRow("Y proportional, equal coordinates")
            << 4 << L{100, 100, 0, 100} << "按比例移动时Y坐标下限必须小于Y坐标上限" << L{};
        // a ratio pair that is no range is taken as it is
        QTest::newRow("X proportional, ratio inverted") << 3 << L{5, 600, 200, 100} << ""
                                                        << L{5, 600, 20, 400, 200, 100};
        QTest::newRow("Y reversed, equal ratio") << 6 << L{5, 300, 50, 50} << "" << L{10, 700, 5, 300, 50, 50};
        // the style column -1: a word beyond the registers; -2: a 32-bit
        // value on the last word
        QTest::newRow("monitor address refused") << -1 << L{} << "" << L{};
        QTest::newRow("32-bit monitor at the registers' end") << -2 << L{} << "" << L{};
    }

    void acceptChecks()
    {
        QFETCH(int, style);
        QFETCH(QList<int>, shown);
        QFETCH(QString, refusal);
        QFETCH(QList<int>, written);
        GraphicsMove* object = Add();
        object->xLower = 10;
        object->xUpper = 700;
        object->yLower = 20;
        object->yUpper = 400;
        object->ratioLower = 3;
        object->ratioUpper = 90;
        object->moveStyle = quint8(qMax(0, style));
        // stored values are shown as they are, inverted or not
        if (!shown.isEmpty()) {
            if (object->MovesAlongY()) {
                object->yLower = qint16(shown[0]);
                object->yUpper = qint16(shown[1]);
            } else {
                object->xLower = qint16(shown[0]);
                object->xUpper = qint16(shown[1]);
            }
            if (style == 2) {
                object->yLower = qint16(shown[2]);
                object->yUpper = qint16(shown[3]);
            } else if (object->Proportional()) {
                object->ratioLower = qint16(shown[2]);
                object->ratioUpper = qint16(shown[3]);
            }
        }
        GraphicsMoveDlg d(object);
        if (style < 0) {
            const bool wide = style == -2;
            const QString text = wide ? QStringLiteral("HW65535") : QStringLiteral("HW70000");
            if (wide)
                Combo(&d, "cbDataType")->setCurrentIndex(1);
            Edit(&d, "editMontorAddr")->setText(text);
            QVERIFY(m_Prj.Accept(d, AddressFailure("基本选项卡-监视地址", true, text, wide ? 1 : 0)));
            return;
        }
        QVERIFY(m_Prj.Accept(d, refusal));
        if (!refusal.isEmpty())
            return;
        const GraphicsMove& p = *d.Preview();
        QCOMPARE((QList<int>{p.xLower, p.xUpper, p.yLower, p.yUpper, p.ratioLower, p.ratioUpper}), written);
    }

    // Every per-state list holds the state count after every step, and the
    // preview's record (six texts a state) loads again.
    void stateListsKeepTheCount_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QList<int>>("counts");
        using namespace StatePageSteps;
        QTest::newRow("up and down") << QList<Step>{Count(5), Count(1), Count(32), Count(3)} << QList<int>{5, 1, 32, 3};
        QTest::newRow("from the last state shown")
            << QList<Step>{Count(6), Show(5), Count(2), Show(1), Count(1)} << QList<int>{6, 6, 2, 2, 1};
        QTest::newRow("shared face and transparency")
            << QList<Step>{Toggle("ckbStateFaceAllSame", true), Count(8), Toggle("ckbAllStateSetTsp", true), Count(4),
                           Toggle("ckbStateFaceAllSame", false), Count(9)}
            << QList<int>{3, 8, 8, 4, 4, 9};
        QTest::newRow("shared text styles")
            << QList<Step>{Toggle("ckbStateTextPropAllSame", true), Count(7), Show(6), Count(2)}
            << QList<int>{3, 7, 7, 2};
    }

    void stateListsKeepTheCount()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QList<int>, counts);
        GraphicsMoveDlg d(Add());
        for (int i = 0; i < steps.size(); ++i) {
            steps[i](&d);
            const QString wrong = StatePageSteps::ListsHold(&d, *d.Preview(), counts[i]);
            QVERIFY2(wrong.isEmpty(), qPrintable(QString("step %1: %2").arg(i).arg(wrong)));
        }
        QVERIFY(m_Prj.Accept(d, QString()));
    }
};

QTEST_MAIN(TestGraphicsMoveDlg)
#include "tst_graphicsmovedlg.moc"
