// The flow block's and the corner flow block's property dialogs, driven
// headless on objects of a test project: the rows shown for the direction
// bit and the speed kind, the checks of OK in their order (the trigger
// bit first), the hidden speed register dropped at OK, the direction bit's
// switch and valid state taken at OK, the corner's pipe width (a width
// outside the list kept, one the path cannot be cut into refused), and the
// way through the main window with its undo step.
#include "DialogTestKit.h"
#include "QNProject.h"
#include "shapes/CornerFlowBlockDlg.h"
#include "shapes/FlowBlockDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <QtTest>

namespace {

void Click(QWidget* dialog, const char* name)
{
    Child<QRadioButton>(dialog, name)->click();
}

} // namespace

class TestFlowBlockDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    FlowBlock* AddFlowBlock()
    {
        auto* object = new FlowBlock(QRectF(-50, -25, 100, 50));
        object->SetControlNo(3);
        return m_Prj.Place(object);
    }

    CornerFlowBlock* AddCorner(qint16 width = 20)
    {
        auto* object = new CornerFlowBlock;
        object->SetPoints(QPolygonF(QVector<QPointF>{{-40, 0}, {40, 0}}));
        object->pipeWidth = width;
        object->SetControlNo(7);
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

    // Each dialog shows its object: the flow block's fill, count, layout
    // and trigger bit; the corner's width and number; the direction bit's
    // rows only while it is on, the speed rows of the speed kind.
    void filledFromTheObject()
    {
        FlowBlock* flow = AddFlowBlock();
        flow->fillStyle = 9;
        flow->blockCount = 5;
        flow->vertical = true;
        flow->towardEnd = true;
        FlowBlockDlg dialog(flow);
        QCOMPARE(dialog.windowTitle(), QString("流动块"));
        QCOMPARE(Combo(&dialog, "cbFlowBlockStyle")->currentIndex(), 9);
        QCOMPARE(Combo(&dialog, "cbFlowBlockStyle")->count(), 26);
        QCOMPARE(Spin(&dialog, "spinNumFlowBlock")->value(), 5);
        QCOMPARE(Spin(&dialog, "spinNumFlowBlock")->maximum(), 30);
        QVERIFY(Child<QRadioButton>(&dialog, "rdoVertical")->isChecked());
        QVERIFY(Child<QRadioButton>(&dialog, "rdoFlowRight")->isChecked());
        QCOMPARE(Edit(&dialog, "editReadAddr")->text(), QString("HW_Bit0.0"));
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QString("FB0003"));
        QVERIFY(!Shown(&dialog, "editTouchCtrlAddr") && !Shown(&dialog, "rdoTouchValidState1"));
        QVERIFY(Shown(&dialog, "rdoSpeedMiddle") && !Shown(&dialog, "editFlowSpeedDynamic"));
        Check(&dialog, "ckbDirectionTouchCtrl")->setChecked(true);
        QVERIFY(Shown(&dialog, "editTouchCtrlAddr") && Shown(&dialog, "rdoTouchValidState1"));
        Click(&dialog, "rdoFlowSpeedDynamic");
        QVERIFY(!Shown(&dialog, "rdoSpeedMiddle") && Shown(&dialog, "editFlowSpeedDynamic"));
        QVERIFY(dialog.Value().data.dynamicSpeed);

        CornerFlowBlockDlg corner(AddCorner(24));
        QCOMPARE(corner.windowTitle(), QString("转角流动块"));
        QCOMPARE(Combo(&corner, "cbPipeWidth")->count(), 15);
        QCOMPARE(Combo(&corner, "cbPipeWidth")->currentText(), QString("24"));
        QCOMPARE(Edit(&corner, "editControlID")->text(), QString("CFB0007"));
        QVERIFY(Child<QRadioButton>(&corner, "rdoFlowLeft")->isChecked());   // forwards
    }

    // OK checks the trigger bit, the direction bit while it is on, the
    // speed register while the speed is dynamic, then the display bit and
    // the flashing bit; the first refusal wins and the dialog stays open.
    void okRefusals_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("directionOn");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<bool>("dynamic");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("message");
        QTest::newRow("valid") << "HW_Bit1.0" << true << "HW_Bit2.0" << true << "HW5" << "";
        QTest::newRow("no trigger bit") << "" << true << "H" << true << "H" << "触发地址-";
        QTest::newRow("direction bit second") << "HW_Bit1.0" << true << "H" << true << "H" << "流动方向触控地址-";
        QTest::newRow("direction bit off: not checked") << "HW_Bit1.0" << false << "H" << true << "H"
                                                         << "动态流动速度地址-";
        QTest::newRow("fixed speed: register not checked") << "HW_Bit1.0" << false << "H" << false << "H" << "";
    }

    void okRefusals()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, directionOn);
        QFETCH(QString, direction);
        QFETCH(bool, dynamic);
        QFETCH(QString, speed);
        QFETCH(QString, message);
        for (int type : {int(FlowBlock::Type), int(CornerFlowBlock::Type)}) {
            QScopedPointer<QDialog> dialog(type == FlowBlock::Type
                                               ? static_cast<QDialog*>(new FlowBlockDlg(AddFlowBlock()))
                                               : new CornerFlowBlockDlg(AddCorner()));
            Edit(dialog.data(), "editReadAddr")->setText(trigger);
            Check(dialog.data(), "ckbDirectionTouchCtrl")->setChecked(directionOn);
            Edit(dialog.data(), "editTouchCtrlAddr")->setText(direction);
            Click(dialog.data(), dynamic ? "rdoFlowSpeedDynamic" : "rdoFlowSpeedStatic");
            Edit(dialog.data(), "editFlowSpeedDynamic")->setText(speed);
            const int before = Messages().size();
            PressOk(dialog.data());
            if (!message.isEmpty()) {
                QCOMPARE(Messages().size(), before + 1);
                QVERIFY2(Messages().last().startsWith(message), qPrintable(Messages().last()));
                QVERIFY(dialog->result() != QDialog::Accepted);
                continue;
            }
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            QVERIFY(QNProject::IsBackupModified(5));
        }
    }

    // At OK a hidden address field is dropped with its address; the
    // direction bit's switch and valid state are taken.
    void whatOkWrites()
    {
        FlowBlock* flow = AddFlowBlock();
        flow->dynamicSpeed = true;
        flow->speedAddr.regName = "HW";
        flow->speedAddr.addrText = "7";
        FlowBlockDlg dialog(flow);
        QCOMPARE(Edit(&dialog, "editFlowSpeedDynamic")->text(), QString("HW7"));
        Click(&dialog, "rdoFlowSpeedStatic");
        Click(&dialog, "rdoSpeedHigh");
        Check(&dialog, "ckbDirectionTouchCtrl")->setChecked(true);
        Edit(&dialog, "editTouchCtrlAddr")->setText("HW_Bit4.2");
        Click(&dialog, "rdoTouchValidState0");
        Click(&dialog, "rdoFlowRight");
        Click(&dialog, "rdoVertical");
        Spin(&dialog, "spinNumFlowBlock")->setValue(7);
        Check(&dialog, "ckbUnBorderLine")->setChecked(true);
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const FlowBlockData& d = dialog.Value().data;
        QVERIFY(!d.dynamicSpeed);
        QCOMPARE(d.fixedSpeed, quint8(2));
        QVERIFY(!d.speedAddr.IsSet());
        QVERIFY(Edit(&dialog, "editFlowSpeedDynamic")->text().isEmpty());
        QVERIFY(d.directionBit.enable);
        QVERIFY(!d.directionBit.activeState);
        QCOMPARE(d.directionBit.address.addrText, QString("4.2"));
        QVERIFY(d.towardEnd && d.vertical && d.noBorder);
        QCOMPARE(d.blockCount, quint8(7));
        // the object itself is left to the edit command
        QVERIFY(flow->dynamicSpeed);
    }

    // A width outside the list stays until the user chooses one; a width
    // the legs cannot be cut into is refused.
    void cornerPipeWidth()
    {
        CornerFlowBlockDlg kept(AddCorner(40));
        QCOMPARE(Combo(&kept, "cbPipeWidth")->currentIndex(), -1);
        PressOk(&kept);
        QCOMPARE(kept.result(), int(QDialog::Accepted));
        QCOMPARE(kept.Value().data.pipeWidth, qint16(40));

        CornerFlowBlockDlg refused(AddCorner(0));
        PressOk(&refused);
        QVERIFY(refused.result() != QDialog::Accepted);
        QVERIFY(Messages().last().startsWith("管道宽度无效"));
        Combo(&refused, "cbPipeWidth")->setCurrentText("18");
        PressOk(&refused);
        QCOMPARE(refused.result(), int(QDialog::Accepted));
        QCOMPARE(refused.Value().data.pipeWidth, qint16(18));
    }

    // The corner's three colour choosers open on white whatever their
    // button shows (the flow block's on the button's colour); a chosen
    // colour reaches its own property, a cancelled choice none.
    void cornerColourButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("flow-block colour") << "btnBgColor" << true;
        QTest::newRow("pipe colour") << "btnPipeBgColor" << true;
        QTest::newRow("border colour") << "btnBorderColor" << true;
        QTest::newRow("cancelled") << "btnPipeBgColor" << false;
    }

    void cornerColourButtons()
    {
        QFETCH(QString, button);
        QFETCH(bool, chosen);
        CornerFlowBlock* corner = AddCorner();
        corner->pipeBrush = QBrush(Qt::darkGreen);
        CornerFlowBlockDlg dialog(corner);
        const QColor picked(10, 20, 30);
        m_Prj.Ui()->colour = chosen ? picked : QColor();
        m_Prj.Ui()->colourStart = QColor();
        Child<QPushButton>(&dialog, qPrintable(button))->click();
        QCOMPARE(m_Prj.Ui()->colourStart, QColor(Qt::white));
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const CornerFlowBlockData& d = dialog.Value().data;
        const auto want = [&](const char* name, const QColor& before) {
            return chosen && button == QLatin1String(name) ? picked : before;
        };
        QCOMPARE(dialog.Value().brush.color(), want("btnBgColor", QColor(112, 178, 227)));
        QCOMPARE(d.pipeBrush.color(), want("btnPipeBgColor", QColor(Qt::darkGreen)));
        QCOMPARE(d.borderColor, want("btnBorderColor", QColor(Qt::black)));

        FlowBlock* flow = AddFlowBlock();
        flow->borderColor = Qt::darkRed;
        FlowBlockDlg flowDialog(flow);
        Child<QPushButton>(&flowDialog, "btnBorderColor")->click();
        QCOMPARE(m_Prj.Ui()->colourStart, QColor(Qt::darkRed));
    }

    // Through the main window: the accepted properties reach the object as
    // one undoable step, which takes them back.
    void dispatcherEdit()
    {
        FlowBlock* flow = AddFlowBlock();
        m_Prj.OnDialog<FlowBlockDlg>([](FlowBlockDlg* dialog) {
            Spin(dialog, "spinNumFlowBlock")->setValue(9);
            Edit(dialog, "editReadAddr")->setText("HW_Bit3.3");
            PressOk(dialog);
            return dialog->result();
        });
        const int steps = Stack()->count();
        QVERIFY(Window()->OpenPropertyDlg(flow));
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(flow->blockCount, quint8(9));
        QCOMPARE(flow->readAddr.addrText, QString("3.3"));
        Stack()->undo();
        QCOMPARE(flow->blockCount, quint8(2));
        QCOMPARE(flow->readAddr.addrText, QString("0.0"));

        CornerFlowBlock* corner = AddCorner();
        const QPolygonF points = corner->GetPoints();
        m_Prj.OnDialog<CornerFlowBlockDlg>([](CornerFlowBlockDlg* dialog) {
            Combo(dialog, "cbPipeWidth")->setCurrentText("30");
            Click(dialog, "rdoFlowRight");
            PressOk(dialog);
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(corner));
        QCOMPARE(corner->pipeWidth, qint16(30));
        QVERIFY(!corner->forwards);
        QCOMPARE(corner->GetPoints(), points);
    }
};

QTEST_MAIN(TestFlowBlockDialogs)
#include "tst_flowblockdlgs.moc"
