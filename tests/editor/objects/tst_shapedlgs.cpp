// The property dialogs of the rectangle, the ellipse and the arc, driven
// headless on objects of a test project: the rows each offers, what OK
// writes (the transparency as the colours' alpha, the radii only for cut
// and rounded corners) and what it refuses, in its order.
#include "DialogTestKit.h"
#include "QNProject.h"
#include "shapes/BasicArc.h"
#include "shapes/BasicEllipse.h"
#include "shapes/BasicRect.h"
#include "shapes/BasicShapeDlg.h"
#include "ui_basicshapedlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

namespace {

void PressOk(QWidget* dialog)
{
    Child<QDialogButtonBox>(dialog, "BtnBox")->button(QDialogButtonBox::Ok)->click();
}

bool Shown(QWidget* dialog, const char* name)
{
    return !Child<QWidget>(dialog, name)->isHidden();
}

} // namespace

class TestShapeDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    template<typename T>
    T* Add()
    {
        auto* object = new T(QRectF(-50, -25, 100, 50));
        object->SetControlNo(3);
        return m_Prj.Place(object);
    }

    QStringList Messages() const { return m_Prj.Ui()->MessageTexts(); }

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }
    void init()
    {
        m_Prj.Open();
        m_Prj.Settle();
    }
    void cleanup() { m_Prj.Close(); }

    // Each shape offers the rows of what it has, under its own title.
    void rowsOfEachShape()
    {
        BasicShapeDlg<BasicRect> rect(Add<BasicRect>());
        QCOMPARE(rect.windowTitle(), QString("矩形"));
        QVERIFY(Shown(&rect, "cbCornerStyle"));
        QVERIFY(Shown(&rect, "cbBgStyle"));
        QVERIFY(!Shown(&rect, "cbTerminalShape"));
        QVERIFY(!Shown(&rect, "spinXCurveRadius"));   // square corners
        Combo(&rect, "cbCornerStyle")->setCurrentIndex(2);
        QVERIFY(Shown(&rect, "spinXCurveRadius"));
        QCOMPARE(Spin(&rect, "spinXCurveRadius")->value(), 5);
        QCOMPARE(Spin(&rect, "spinXCurveRadius")->maximum(), 400);
        QCOMPARE(Spin(&rect, "spinYCurveRadius")->maximum(), 240);

        BasicShapeDlg<BasicEllipse> ellipse(Add<BasicEllipse>());
        QCOMPARE(ellipse.windowTitle(), QString("椭圆"));
        QCOMPARE(Combo(&ellipse, "cbCornerStyle")->currentIndex(), 1);
        QVERIFY(Shown(&ellipse, "btnBgStyleColor"));
        Combo(&ellipse, "cbCornerStyle")->setCurrentIndex(2);
        QVERIFY(!Shown(&ellipse, "spinXCurveRadius"));

        BasicShapeDlg<BasicArc> arc(Add<BasicArc>());
        QCOMPARE(arc.windowTitle(), QString("弧线"));
        QVERIFY(Shown(&arc, "cbTerminalShape"));
        QCOMPARE(Combo(&arc, "cbTerminalShape")->currentIndex(), 1);
        QVERIFY(!Shown(&arc, "cbCornerStyle"));
        QVERIFY(!Shown(&arc, "cbBgStyle"));
        QVERIFY(!Shown(&arc, "cbEndArrowShape"));
        QCOMPARE(Combo(&arc, "cbFlashingState")->count(), 2);
    }

    // OK gives the line and fill colours the transparency as alpha, keeps
    // the pattern colour's, and writes the radii only for the corners
    // that use them.
    void okWritesTheLook_data()
    {
        QTest::addColumn<int>("corner");
        QTest::addColumn<int>("radius");
        QTest::newRow("square keeps the radii") << 0 << 5;
        QTest::newRow("cut") << 1 << 17;
        QTest::newRow("rounded") << 2 << 17;
    }

    void okWritesTheLook()
    {
        QFETCH(int, corner);
        QFETCH(int, radius);
        auto* object = Add<BasicRect>();
        object->lineColor = QColor(10, 20, 30);
        object->patternColor = QColor(1, 2, 3, 40);
        BasicShapeDlg<BasicRect> dialog(object);
        Combo(&dialog, "cbCornerStyle")->setCurrentIndex(2);
        Spin(&dialog, "spinXCurveRadius")->setValue(17);
        Combo(&dialog, "cbCornerStyle")->setCurrentIndex(corner);
        Spin(&dialog, "spinXCurveRadius")->setValue(17);
        Spin(&dialog, "spinTransparency")->setValue(100);
        Combo(&dialog, "cbLineType")->setCurrentIndex(3);
        Spin(&dialog, "spinLineWidth")->setValue(6);
        Combo(&dialog, "cbBgStyle")->setCurrentIndex(9);
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const auto& value = dialog.Value();
        QCOMPARE(value.data.cornerStyle, qint8(corner));
        QCOMPARE(value.data.xRadius, quint16(radius));
        QCOMPARE(value.data.transparency, quint8(100));
        QCOMPARE(value.data.lineColor, QColor(10, 20, 30, 100));
        QCOMPARE(value.brush.color(), QColor(255, 255, 255, 100));
        QCOMPARE(value.data.patternColor, QColor(1, 2, 3, 40));
        QCOMPARE(value.data.lineType, qint8(3));
        QCOMPARE(value.data.lineWidth, quint8(6));
        QCOMPARE(value.data.fillStyle, qint8(9));
        QVERIFY(QNProject::IsBackupModified(5));
    }

    // OK checks the display bit, then the flashing bit; no flashing drops
    // the bit typed before.
    void okRefusals_data()
    {
        QTest::addColumn<QString>("showBit");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("flashingBit");
        QTest::addColumn<QString>("message");
        QTest::newRow("valid") << "HW_Bit1.0" << 1 << "HW_Bit2.0" << "";
        QTest::newRow("display bit first") << "H" << 1 << "H" << "显示选项卡-控制位地址-输入格式错误";
        QTest::newRow("flashing bit") << "HW_Bit1.0" << 1 << "" << "位控制闪烁地址-输入格式错误";
        QTest::newRow("no flashing, no bit") << "HW_Bit1.0" << 0 << "" << "";
    }

    void okRefusals()
    {
        QFETCH(QString, showBit);
        QFETCH(int, mode);
        QFETCH(QString, flashingBit);
        QFETCH(QString, message);
        BasicShapeDlg<BasicArc> dialog(Add<BasicArc>());
        Check(&dialog, "ckbShowBitCtrl")->setChecked(true);
        Edit(&dialog, "editShowBitCtrl")->setText(showBit);
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(1);
        Check(&dialog, "ckbEnControlFlashing")->setChecked(true);
        Edit(&dialog, "editControlFlashingAddr")->setText(flashingBit);
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(mode);
        PressOk(&dialog);
        if (!message.isEmpty()) {
            QVERIFY(Messages().value(0).startsWith(message));
            QVERIFY(dialog.result() != QDialog::Accepted);
            return;
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const BasicShapeData& d = dialog.Value().data;
        QVERIFY(d.conditions.showBitCtrl.enable);
        QCOMPARE(d.flashing.mode, quint8(mode));
        QCOMPARE(d.flashing.bitUsed, mode != 0);
        QCOMPARE(d.flashing.bit.addrText, QString(mode ? "2.0" : ""));
    }
};

QTEST_MAIN(TestShapeDialogs)
#include "tst_shapedlgs.moc"
