// The property dialog of the animation driven headless on real objects of a
// test project: filling from the object, the widgets that follow the
// position mode, the start bit and the state switch, a stored data type the
// list does not offer kept through OK, the checks at OK as a
// table (only the addresses in use are parsed, the others emptied), the
// preview's lamp showing the current state's face as edited, and the track
// page storing the coordinates shown into their point.
#include "DialogTestKit.h"
#include "dynamics/AnimationShow.h"
#include "dynamics/AnimationShowDlg.h"
#include "lamps/MStateLight.h"
#include "StatePageSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QTextEdit>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <functional>

namespace {

} // namespace

// a state-page step is a setup too
using StatePageSteps::Step;

class TestAnimationDlg : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // Three points 50 and 200 pixels apart, placed on the frame.
    AnimationShow* Add()
    {
        auto* object = new AnimationShow;
        object->SetPoints(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(50, 50), QPointF(200, 60)}));
        object->SetControlNo(12);
        m_Prj.Place(object, QPointF(100, 200));
        m_Prj.Settle();
        return object;
    }

    bool PressOk(QDialog& dialog)
    {
        dialog.setResult(QDialog::Rejected);
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    }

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
        AnimationShow* object = Add();
        const QPointF first = object->mapToScene(object->GetPoints().first());
        AnimationShowDlg d(object);
        QCOMPARE(Edit(&d, "editControlID")->text(), QStringLiteral("Anime0012"));
        auto* tabs = Child<QTabWidget>(&d, "tabControlSetting");
        QCOMPARE((QStringList{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2), tabs->tabText(3)}),
                 (QStringList{"功能", "外观", "轨迹", "显示"}));
        QVERIFY(Child<QRadioButton>(&d, "rdoRegisterPosition")->isChecked());
        QVERIFY(!Hidden(&d, "editCtrlAddr") && Hidden(&d, "spinSpeed") && Hidden(&d, "gbAutoControlPosition"));
        QVERIFY(Hidden(&d, "editTriggerAddr") && Hidden(&d, "ckbAutoReset"));
        QCOMPARE(Edit(&d, "editCtrlAddr")->text(), QStringLiteral("HW0"));
        QCOMPARE(Spin(&d, "spinSpeed")->value(), 10);
        QCOMPARE(Spin(&d, "spinSwitchPeriod")->value(), 5);
        QCOMPARE(Spin(&d, "spinNumState")->minimum(), 1);
        QCOMPARE(Spin(&d, "spinNumState")->maximum(), 32);
        // no flashing for an animation
        QVERIFY(Hidden(&d, "flashing"));
        QCOMPARE(Spin(&d, "spinVectorGraphWidth")->value(), 60);
        QCOMPARE(Spin(&d, "spinVectorGraphWidth")->maximum(), 800);
        QCOMPARE(Spin(&d, "spinYCoordinate")->maximum(), 480);
        QCOMPARE(Combo(&d, "cbPointTrack")->count(), 3);
        QCOMPARE(Combo(&d, "cbPointTrack")->itemText(2), QStringLiteral("位置2"));
        QCOMPARE(Spin(&d, "spinXCoordinate")->value(), int(first.x()));
        QCOMPARE(Spin(&d, "spinYCoordinate")->value(), int(first.y()));
    }

    // The position word's stored type stays through OK also where the list
    // does not offer it (a BCD one of a saved project), in either language;
    // an offered type picked instead is written as picked.
    void aStoredTypeStaysThroughOk_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("picked");   // the entry chosen before OK, -1 none
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("written");
        QTest::newRow("16-bit BCD") << "Chinese" << int(DataType_Bcd16) << -1 << "16位BCD正整数"
                                    << int(DataType_Bcd16);
        QTest::newRow("32-bit BCD, English") << "English" << int(DataType_Bcd32) << -1 << "32-Bit BCD"
                                             << int(DataType_Bcd32);
        QTest::newRow("BCD, then 16-bit picked") << "Chinese" << int(DataType_Bcd32) << 0 << "32位BCD正整数"
                                                 << int(DataType_UInt16);
    }

    void aStoredTypeStaysThroughOk()
    {
        QFETCH(QString, language);
        QFETCH(int, stored);
        QFETCH(int, picked);
        QFETCH(QString, shown);
        QFETCH(int, written);
        g_CurLang = language;
        AnimationShow* object = Add();
        object->dataType = quint8(stored);
        AnimationShowDlg d(object);
        QComboBox* types = Combo(&d, "cbDataType");
        QCOMPARE(types->count(), 3);
        QCOMPARE(types->currentText(), shown);
        if (picked >= 0)
            types->setCurrentIndex(picked);
        QVERIFY(PressOk(d));
        QCOMPARE(int(d.Value().data.dataType), written);
    }

    // The widgets that follow the position mode, the start bit and the
    // state switch; the mode and the timing go into the value at once.
    void theWidgetsFollowTheChoices()
    {
        AnimationShowDlg d(Add());
        Child<QRadioButton>(&d, "rdoClockPosition")->click();
        QVERIFY(d.Value().data.timedMove);
        QVERIFY(Hidden(&d, "editCtrlAddr") && !Hidden(&d, "spinSpeed"));
        QVERIFY(Hidden(&d, "spinSwitchPeriod"));
        Combo(&d, "cbSwitchState")->setCurrentIndex(1);
        QVERIFY(!Hidden(&d, "spinSwitchPeriod"));
        QCOMPARE(d.Value().data.stateSwitchMode, quint8(1));
        Combo(&d, "cbSwitchState")->setCurrentIndex(0);
        QVERIFY(Hidden(&d, "spinSwitchPeriod"));
        Spin(&d, "spinSpeed")->setValue(3);
        QCOMPARE(d.Value().data.moveInterval, quint8(3));
        QCOMPARE(d.Value().data.stateSwitchPeriod, quint8(5));
        Check(&d, "ckbBitTrigger")->setChecked(true);
        QVERIFY(!Hidden(&d, "editTriggerAddr") && !Hidden(&d, "ckbAutoReset"));
        Child<QRadioButton>(&d, "rdoRegisterPosition")->click();
        QVERIFY(!d.Value().data.timedMove);
        QVERIFY(!Hidden(&d, "editCtrlAddr"));
    }

    // OK parses the addresses in use, the start bit first, and empties the
    // hidden ones.
    void acceptChecks_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("trigger");    // the start bit's address text after OK
        QTest::addColumn<QString>("position");   // the position word's
        QTest::newRow("as it is") << Setup([](QDialog*) {}) << "" << "" << "0";
        QTest::newRow("start bit") << Setup([](QDialog* d) {
            Check(d, "ckbBitTrigger")->setChecked(true);
            Edit(d, "editTriggerAddr")->setText("HW_Bit4.2");
        }) << "" << "4.2" << "0";
        QTest::newRow("start bit refused") << Setup([](QDialog* d) {
            Check(d, "ckbBitTrigger")->setChecked(true);
            Edit(d, "editTriggerAddr")->setText("zz");
        }) << AddressFailure("触发位地址", false, "zz") << "" << "";
        QTest::newRow("both refused: the start bit named") << Setup([](QDialog* d) {
            Check(d, "ckbBitTrigger")->setChecked(true);
            Edit(d, "editTriggerAddr")->setText("zz");
            Edit(d, "editCtrlAddr")->setText("yy");
        }) << AddressFailure("触发位地址", false, "zz") << "" << "";
        QTest::newRow("position word refused") << Setup([](QDialog* d) { Edit(d, "editCtrlAddr")->setText("yy"); })
                                               << AddressFailure("控制地址", true, "yy", 0) << "" << "";
        QTest::newRow("unchecked start bit is emptied") << Setup([](QDialog* d) {
            Edit(d, "editTriggerAddr")->setText("HW_Bit4.2");
        }) << "" << "" << "0";
        QTest::newRow("timed: the position word is emptied") << Setup([](QDialog* d) {
            Edit(d, "editCtrlAddr")->setText("yy");
            Child<QRadioButton>(d, "rdoClockPosition")->click();
        }) << "" << "" << "";
    }

    void acceptChecks()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, refusal);
        QFETCH(QString, trigger);
        QFETCH(QString, position);
        AnimationShowDlg d(Add());
        setup(&d);
        const bool accepted = PressOk(d);
        QCOMPARE(accepted, refusal.isEmpty());
        if (!accepted) {
            QCOMPARE(m_Prj.Ui()->MessageTexts(), QStringList{refusal});
            QCOMPARE(m_Prj.Ui()->messages.at(0).title, QStringLiteral("警告"));
            return;
        }
        QVERIFY(m_Prj.Ui()->messages.isEmpty());
        QCOMPARE(d.Value().data.triggerAddr.addrText, trigger);
        QCOMPARE(d.Value().data.readAddr.addrText, position);
    }

    // Every per-state list holds the state count after every step, and the
    // preview's record loads again.
    void stateListsKeepTheCount_data()
    {
        using namespace StatePageSteps;
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("up and down") << QList<Step>{Count(32), Count(1), Count(4)} << QList<int>{32, 1, 4};
        QTest::newRow("from the last state shown")
            << QList<Step>{Count(6), Show(5), Count(2)} << QList<int>{6, 6, 2};
        QTest::newRow("shared face and transparency")
            << QList<Step>{Toggle("ckbStateFaceAllSame", true), Count(8), Toggle("ckbAllStateSetTsp", true), Count(3)}
            << QList<int>{3, 8, 8, 3};
    }

    void stateListsKeepTheCount()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QList<int>, counts);
        AnimationShowDlg d(Add());
        for (int i = 0; i < steps.size(); ++i) {
            steps[i](&d);
            const QString wrong = StatePageSteps::ListsHold(&d, *d.Preview(), counts[i]);
            QVERIFY2(wrong.isEmpty(), qPrintable(QString("step %1: %2").arg(i).arg(wrong)));
            // the face holder shows the same states
            QCOMPARE(d.FaceHolder()->StateCount(), counts[i]);
            QCOMPARE(d.FaceHolder()->curState, d.Preview()->curState);
            QCOMPARE(int(d.FaceHolder()->flashings.size()), counts[i]);
        }
        QVERIFY(PressOk(d));
    }

    // The preview is a 100 x 100 lamp of the current state's face as it is
    // edited, with the animation's face style; no track is drawn, and the
    // object keeps its faces until OK.
    void thePreviewShowsTheCurrentFace()
    {
        AnimationShow* object = Add();
        object->faceStyle = 2;
        object->bgBrushes[1] = QBrush(QColor(10, 200, 30));
        AnimationShowDlg d(object);
        auto* view = Child<QGraphicsView>(&d, "gvPreview");
        QList<const QGraphicsItem*> objects;
        for (const QGraphicsItem* item : view->scene()->items()) {
            if (!item->parentItem())
                objects << item;
        }
        QCOMPARE(objects, (QList<const QGraphicsItem*>{d.FaceHolder()}));
        QCOMPARE(d.FaceHolder()->GetLocalRect().size(), QSizeF(100, 100));
        QCOMPARE(int(d.FaceHolder()->GetFaceStyle()), 2);
        QCOMPARE(d.FaceHolder()->curState, quint16(0));
        Combo(&d, "cbCurState")->setCurrentIndex(1);
        QCOMPARE(d.FaceHolder()->curState, quint16(1));
        QCOMPARE(d.FaceHolder()->bgBrushes[1].color(), QColor(10, 200, 30));
        QImage shown(120, 120, QImage::Format_ARGB32);
        shown.fill(Qt::white);
        {
            QPainter painter(&shown);
            const_cast<MStateLight*>(d.FaceHolder())->paint(&painter, nullptr, nullptr);
        }
        QCOMPARE(shown.pixelColor(60, 90), QColor(10, 200, 30));
        Child<QTextEdit>(&d, "editStateText")->setPlainText(QStringLiteral("Run"));
        QCOMPARE(d.FaceHolder()->faces[1].texts[0], QStringLiteral("Run"));
        QCOMPARE(object->faces[1].texts[0], QStringLiteral("1"));
    }

    // Opened by the dispatcher (on a copy in no scene) for an animation on
    // a pop-up window, the face's size and the track's coordinates go up to
    // the window's size, not the panel's; the point shown is the point on
    // the window.
    void theTrackStaysInsideAPopupWindow()
    {
        auto* object = new AnimationShow;
        object->SetPoints(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(50, 50)}));
        m_Prj.PlaceOnPopup(object, QSize(300, 200), QPointF(40, 30));
        m_Prj.Settle();
        const QPointF first = object->mapToScene(object->GetPoints().first());
        const QList<int> shown = m_Prj.OfferedPoint(
            object, {"spinVectorGraphWidth", "spinVectorGraphHeight", "spinXCoordinate", "spinYCoordinate"},
            "spinXCoordinate", "spinYCoordinate", 1000);
        QCOMPARE(shown, (QList<int>{300, 200, 300, 200, int(first.x()), int(first.y())}));
        // the window's corner, from which the object pulls its face back in
        const QPointF placed = object->mapToScene(object->GetPoints().first());
        QCOMPARE(placed, QPointF(300 - 30, 200 - 30));
    }

    // The coordinates shown go into their point when another point is
    // chosen and at OK; the object takes the track with the properties.
    void theTrackPageStoresItsPoint()
    {
        AnimationShow* object = Add();
        const QPointF second = object->mapToScene(object->GetPoints().at(1));
        AnimationShowDlg d(object);
        Spin(&d, "spinXCoordinate")->setValue(120);
        Spin(&d, "spinYCoordinate")->setValue(210);
        Combo(&d, "cbPointTrack")->setCurrentIndex(2);
        const QPointF third = object->mapToScene(object->GetPoints().at(2));
        QCOMPARE(Spin(&d, "spinXCoordinate")->value(), int(third.x()));
        Spin(&d, "spinYCoordinate")->setValue(300);
        QVERIFY(PressOk(d));
        object->SetProperties(d.Value());
        const QPolygonF track = object->mapToScene(object->GetPoints());
        QCOMPARE(track.size(), 3);
        QCOMPARE(track.at(0), QPointF(120, 210));
        QCOMPARE(track.at(1), second);
        QCOMPARE(track.at(2), QPointF(third.x(), 300));
    }
};

QTEST_MAIN(TestAnimationDlg)
#include "tst_animationdlg.moc"
