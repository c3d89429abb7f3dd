// The locus chart's property dialog driven headless on real objects of a
// test project with two recipes: what it shows of the object, the rows the
// check boxes show and hide (the control-mark box offered while either mark
// is on; its field and the feed correction's emptied when switched off),
// the recipe and ratio lists and the recipe from registers, OK's checks in
// their order (a display bit typed by hand is parsed and kept), what OK
// writes, the help topic and the way through the dispatcher with undo.
#include "DialogTestKit.h"
#include "HelpRecorder.h"
#include "RecipeDataSet.h"
#include "StcRecipe.h"
#include "xycurvesbars/LocusChart.h"
#include "xycurvesbars/LocusChartDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

namespace {

StcRecipe Recipe(const QString& name, const QStringList& ratios)
{
    StcRecipe recipe;
    recipe.name = name;
    recipe.ratioCount = qint16(ratios.size());
    // a name list longer than the ratio count offers only the first ones
    recipe.ratioNames[0] = ratios + QStringList{"spare"};
    return recipe;
}

} // namespace

class TestLocusChartDlg : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    LocusChart* Add()
    {
        auto* object = new LocusChart(QRectF(-100, -60, 200, 120));
        object->SetControlNo(12);
        return m_Prj.Place(object);
    }

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        g_CurLang = QStringLiteral("Chinese");
        m_Prj.Open(QStringLiteral("Main"));
        g_HMI->recipeDataSet->recipes = {Recipe("Cut", {"a", "b", "c"}), Recipe("Mill", {"x"})};
        m_Prj.Settle();
    }

    void cleanup() { m_Prj.Close(); }

    void construction()
    {
        LocusChart* object = Add();
        object->recipeRatio = 1;
        object->heightAddr.addrText = "40";
        LocusChartDlg dialog(object);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("刀槽轨迹图"));
        // no field is cut off by the box it stands in
        QCOMPARE(FieldsOutsideTheirBoxes(&dialog), QStringList());
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("Locus0012"));
        QCOMPARE(Edit(&dialog, "editHeightAddr")->text(), QStringLiteral("HW40"));
        QCOMPARE(Edit(&dialog, "editWidthAddr")->text(), QStringLiteral("HW2"));
        QCOMPARE(Combo(&dialog, "cbDataType")->count(), 7);
        QCOMPARE(Combo(&dialog, "cbDataType")->itemText(4), Utility::GetDataTypeName(DataType_Bcd16));
        QCOMPARE(Items(Combo(&dialog, "cbRecipeGroup")), (QStringList{"00:Cut", "01:Mill"}));
        QCOMPARE(Items(Combo(&dialog, "cbRecipeRatio")), (QStringList{"a", "b", "c"}));
        QCOMPARE(Combo(&dialog, "cbRecipeRatio")->currentIndex(), 1);
        for (const char* hidden : {"btnFinishColor", "editFinishAddr", "editNextAddr", "ckbControlMark",
                                   "editControlMark", "editReviseFeedAmount", "editShowBitCtrl", "ckbShowGrade1"})
            QVERIFY2(!Shown(&dialog, hidden), hidden);
        QCOMPARE(Spin(&dialog, "spinStartPositon")->maximum(), 255);
    }

    // The control-mark box is there while either mark is on; switching it
    // (or the feed correction) off empties its field, and OK then asks for
    // the bit again although the object still holds it.
    void rows()
    {
        LocusChart* object = Add();
        object->controlMarkAddr.regName = "HW_Bit";
        object->controlMarkAddr.addrText = "3.1";
        object->controlMark = true;
        object->markFinished = true;
        LocusChartDlg dialog(object);
        QVERIFY(Shown(&dialog, "ckbControlMark") && Shown(&dialog, "editControlMark"));
        QCOMPARE(Edit(&dialog, "editControlMark")->text(), QStringLiteral("HW_Bit3.1"));
        Check(&dialog, "ckbNextFlicker")->setChecked(true);
        QVERIFY(Shown(&dialog, "editNextAddr"));
        Check(&dialog, "ckbMarkFinish")->setChecked(false);
        QVERIFY(!Shown(&dialog, "editFinishAddr"));
        QVERIFY(Shown(&dialog, "ckbControlMark") && Check(&dialog, "ckbControlMark")->isChecked());
        Check(&dialog, "ckbNextFlicker")->setChecked(false);
        QVERIFY(!Shown(&dialog, "ckbControlMark") && !Check(&dialog, "ckbControlMark")->isChecked());
        QVERIFY(Edit(&dialog, "editControlMark")->text().isEmpty());
        Check(&dialog, "ckbNextFlicker")->setChecked(true);
        Check(&dialog, "ckbControlMark")->setChecked(true);
        Edit(&dialog, "editNextAddr")->setText("HW9");
        QVERIFY(m_Prj.Accept(dialog, AddressFailure(QStringLiteral("位控制标识已完成和下一个闪烁地址"), false, QString())));
        QCOMPARE(dialog.Value().data.controlMarkAddr.addrText, QStringLiteral("3.1"));
        Check(&dialog, "ckbEnRevise")->setChecked(true);
        Edit(&dialog, "editReviseFeedAmount")->setText("HW_Bit7.7");
        Check(&dialog, "ckbEnRevise")->setChecked(false);
        QVERIFY(!Shown(&dialog, "editReviseFeedAmount"));
        QVERIFY(Edit(&dialog, "editReviseFeedAmount")->text().isEmpty());
    }

    // Taking the recipe from registers clears and locks both lists; a new
    // recipe selects its first ratio, and a ratio it lacks becomes -1.
    void recipes()
    {
        LocusChart* object = Add();
        object->recipeRatio = 2;
        LocusChartDlg dialog(object);
        auto* group = Combo(&dialog, "cbRecipeGroup");
        auto* ratio = Combo(&dialog, "cbRecipeRatio");
        Check(&dialog, "ckbRegisterRatio")->setChecked(true);
        QVERIFY(!group->isEnabled() && !ratio->isEnabled());
        QCOMPARE(group->currentIndex(), -1);
        QCOMPARE(ratio->currentIndex(), -1);
        Check(&dialog, "ckbRegisterRatio")->setChecked(false);
        QVERIFY(group->isEnabled() && ratio->isEnabled());
        QCOMPARE(group->currentIndex(), -1);
        group->setCurrentIndex(1);
        QCOMPARE(Items(ratio), QStringList{"x"});
        QCOMPARE(ratio->currentIndex(), 0);
        QCOMPARE(dialog.Value().data.recipeRatio, qint16(-1));
        group->setCurrentIndex(0);
        ratio->setCurrentIndex(2);
        QVERIFY(m_Prj.Accept(dialog, QString()));
        QCOMPARE(dialog.Value().data.recipeGroup, qint16(0));
        QCOMPARE(dialog.Value().data.recipeRatio, qint16(2));
    }

    void checks_data()
    {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("finish");   // empty: the mark stays off
        QTest::addColumn<QString>("revise");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("noRatio");
        QTest::addColumn<QString>("showBit");
        QTest::addColumn<QString>("refusal");   // "@label|text|word": the parser's own
        QTest::newRow("all good") << "HW1" << "HW3" << "HW_Bit2.0" << "HW_Bit2.1" << false << "HW_Bit5.5" << "";
        QTest::newRow("empty height") << "" << "" << "" << "" << false << "" << "@型材高度地址||1";
        QTest::newRow("bad finished count") << "HW1" << "HW_Bit1.0" << "" << "" << false << ""
                                            << "@已完成读取地址|HW_Bit1.0|1";
        // the feed correction is checked before the control bit
        QTest::newRow("revise before control") << "HW1" << "HW3" << "HW1" << "D5" << false << ""
                                               << "@启用进刀量修正地址|HW1|0";
        QTest::newRow("bad control bit") << "HW1" << "HW3" << "HW_Bit2.0" << "HW1" << false << ""
                                         << "@位控制标识已完成和下一个闪烁地址|HW1|0";
        QTest::newRow("no ratio") << "HW1" << "" << "" << "" << true << "" << "请选择有效的配比编号!";
        QTest::newRow("bad display bit") << "HW1" << "" << "" << "" << false << "HW_Bit65536.0"
                                         << "@显示选项卡-控制位地址|HW_Bit65536.0|0";
    }
    void checks()
    {
        QFETCH(QString, height);
        QFETCH(QString, finish);
        QFETCH(QString, revise);
        QFETCH(QString, control);
        QFETCH(bool, noRatio);
        QFETCH(QString, showBit);
        QFETCH(QString, refusal);
        LocusChartDlg dialog(Add());
        Edit(&dialog, "editHeightAddr")->setText(height);
        if (!finish.isEmpty()) {
            Check(&dialog, "ckbMarkFinish")->setChecked(true);
            Edit(&dialog, "editFinishAddr")->setText(finish);
        }
        if (!revise.isEmpty()) {
            Check(&dialog, "ckbEnRevise")->setChecked(true);
            Edit(&dialog, "editReviseFeedAmount")->setText(revise);
        }
        if (!control.isEmpty()) {
            Check(&dialog, "ckbControlMark")->setChecked(true);
            Edit(&dialog, "editControlMark")->setText(control);
        }
        if (noRatio)
            Combo(&dialog, "cbRecipeRatio")->setCurrentIndex(-1);
        if (!showBit.isEmpty()) {
            Check(&dialog, "ckbShowBitCtrl")->setChecked(true);
            Edit(&dialog, "editShowBitCtrl")->setText(showBit);
        }
        QString expected = refusal;
        if (refusal.startsWith('@')) {
            const QStringList parts = refusal.mid(1).split('|');
            expected = AddressFailure(parts.at(0), parts.at(2) == "1", parts.at(1));
        }
        QVERIFY(m_Prj.Accept(dialog, expected));
        QCOMPARE(QNProject::IsBackupModified(5), refusal.isEmpty());
        if (refusal.isEmpty()) {
            const LocusChartData& d = dialog.Value().data;
            QCOMPARE(d.finishAddr.addrText, QStringLiteral("3"));
            QCOMPARE(d.reviseAddr.addrText, QStringLiteral("2.0"));
            QCOMPARE(d.controlMarkAddr.addrText, QStringLiteral("2.1"));
            // typed by hand, the display bit is kept
            QVERIFY(d.conditions.showBitCtrl.enable);
            QCOMPARE(d.conditions.showBitCtrl.address.addrText, QStringLiteral("5.5"));
        }
    }

    // A project without recipes: OK asks for a ratio unless the recipe
    // comes from registers, which stores -1 for both.
    // An address field takes only what an address is written with: a
    // blank, a sign or a bracket typed into it is dropped, the connection's
    // backslash and the bit's dot are kept.
    void addressFieldsTakeAddressCharacters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("height") << "editHeightAddr" << "1\\D 1#0" << "1\\D10";
        QTest::newRow("width") << "editWidthAddr" << "HW(2)" << "HW2";
        QTest::newRow("finished count") << "editFinishAddr" << "HW-3" << "HW3";
        QTest::newRow("next slot") << "editNextAddr" << "HW+4" << "HW4";
        QTest::newRow("control bit") << "editControlMark" << "HW_Bit 2.1" << "HW_Bit2.1";
        QTest::newRow("feed correction") << "editReviseFeedAmount" << "HW_Bit2.2;" << "HW_Bit2.2";
    }
    void addressFieldsTakeAddressCharacters()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        LocusChartDlg dialog(Add());
        auto* edit = Edit(&dialog, field);
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
    }

    void withoutRecipes()
    {
        g_HMI->recipeDataSet->recipes.clear();
        LocusChartDlg dialog(Add());
        QCOMPARE(Combo(&dialog, "cbRecipeGroup")->count(), 0);
        QCOMPARE(Combo(&dialog, "cbRecipeRatio")->count(), 0);
        QVERIFY(m_Prj.Accept(dialog, QStringLiteral("请选择有效的配比编号!")));
        m_Prj.Ui()->messages.clear();
        Check(&dialog, "ckbRegisterRatio")->setChecked(true);
        QVERIFY(m_Prj.Accept(dialog, QString()));
        QCOMPARE(dialog.Value().data.recipeGroup, qint16(-1));
        QCOMPARE(dialog.Value().data.recipeRatio, qint16(-1));
        QVERIFY(dialog.Value().data.ratioFromRegister);
    }

    void writeBack()
    {
        LocusChartDlg dialog(Add());
        Combo(&dialog, "cbDataType")->setCurrentIndex(5);
        Check(&dialog, "ckbNextFlicker")->setChecked(true);
        Edit(&dialog, "editNextAddr")->setText("HW8");
        Spin(&dialog, "spinStartPositon")->setValue(200);
        Spin(&dialog, "spinDataInterval")->setValue(3);
        Check(&dialog, "ckbShowGradeCtrl")->setChecked(true);
        Check(&dialog, "ckbShowGrade1")->setChecked(true);
        Check(&dialog, "ckbShowGrade8")->setChecked(true);
        QVERIFY(m_Prj.Accept(dialog, QString()));
        const LocusChartData& d = dialog.Value().data;
        QCOMPARE(int(d.dataType), 5);
        QVERIFY(d.nextFlicker && !d.markFinished);
        QCOMPARE(d.nextAddr.addrText, QStringLiteral("8"));
        QCOMPARE(d.dataStartPos, qint16(200));
        QCOMPARE(d.slotDataInterval, qint16(3));
        QCOMPARE(int(d.conditions.showGradeCtrl.userLevel), 129);
    }

    void helpTopic()
    {
        LocusChartDlg dialog(Add());
        HelpRecorder runner;
        Child<QDialogButtonBox>(&dialog, "BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        const QString argument = runner.arguments.value(0).value(0);
        QVERIFY2(argument.endsWith(QStringLiteral("::/Controls/GraphicsChart/LocusChart.htm")), qPrintable(argument));
    }

    void dispatcher()
    {
        LocusChart* object = Add();
        const int steps = Stack()->count();
        m_Prj.OnDialog<LocusChartDlg>([&](LocusChartDlg* dialog) {
            Edit(dialog, "editWidthAddr")->setText(QStringLiteral("HW300"));
            Combo(dialog, "cbRecipeGroup")->setCurrentIndex(1);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(object));
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(object->widthAddr.addrText, QStringLiteral("300"));
        QCOMPARE(object->recipeGroup, qint16(1));
        QCOMPARE(object->GetControlNo(), qint16(12));
        Stack()->undo();
        QCOMPARE(object->widthAddr.addrText, QStringLiteral("2"));
        QCOMPARE(object->recipeGroup, qint16(0));
    }
};

QTEST_MAIN(TestLocusChartDlg)
#include "tst_locuschartdlg.moc"
