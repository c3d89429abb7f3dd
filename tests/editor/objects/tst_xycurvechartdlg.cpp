// The XY curve chart's property dialog driven headless on real objects of
// a test project: the refresh rows, the curve tabs and the address rows of
// one or two blocks, the points laid out from the first registers in the
// register's own radix (decimal, octal, hexadecimal; a block past the
// register's end refused at its first point outside), the checks at OK in
// their order, what OK writes (the curves above the count keep their
// lists, a hidden control word is kept) and the way through the
// dispatcher with undo.
#include "CommConnect.h"
#include "CutTexts.h"
#include "DialogTestKit.h"
#include "HConnect.h"
#include "HelpRecorder.h"
#include "xycurvesbars/XYCurveChart.h"
#include "xycurvesbars/XYCurveChartDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QUndoStack>
#include <QtTest>

namespace {

QStringList Tabs(QWidget* dialog)
{
    auto* tabs = Child<QTabWidget>(dialog, "tabCurveSet");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i).trimmed();
    return titles;
}

QStringList Texts(const std::vector<StcAddr>& addrs)
{
    QStringList texts;
    for (const StcAddr& addr : addrs)
        texts << addr.regName + addr.addrText;
    return texts;
}

} // namespace

class TestXYCurveChartDlg : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    XYCurveChart* Add()
    {
        auto* object = new XYCurveChart(QRectF(-100, -60, 200, 120));
        object->SetControlNo(7);
        return m_Prj.Place(object);
    }

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        g_CurLang = QStringLiteral("Chinese");
        m_Prj.Open(QStringLiteral("Main"));
        // a device whose words count in decimal, octal and hexadecimal
        HConnect* device = g_HMI->commConnect->connects[1];
        device->enabled = true;
        device->regTypes = {StcRegType{2, "D", 10, 0, 9999}, StcRegType{2, "Q", 8, 0, 0777},
                            StcRegType{2, "R", 16, 0, 0x1FF}};
        m_Prj.Settle();
    }

    void cleanup() { m_Prj.Close(); }

    void construction()
    {
        XYCurveChartDlg dialog(Add());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("XY曲线图"));
        // no field is cut off by the box it stands in
        QCOMPARE(FieldsOutsideTheirBoxes(&dialog), QStringList());
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("XYCurve0007"));
        QVERIFY(Check(&dialog, "ckbNonautoUpdate")->isChecked());
        QVERIFY(Child<QWidget>(&dialog, "spinSamplePeriod")->isHidden());
        QVERIFY(!Child<QWidget>(&dialog, "editCtrlAddr")->isHidden());
        QCOMPARE(Edit(&dialog, "editCtrlAddr")->text(), QStringLiteral("HW0"));
        Check(&dialog, "ckbAutoUpdate")->setChecked(true);
        QVERIFY(!Check(&dialog, "ckbNonautoUpdate")->isChecked());
        QVERIFY(Child<QWidget>(&dialog, "editCtrlAddr")->isHidden());
        QVERIFY(!Child<QWidget>(&dialog, "spinSamplePeriod")->isHidden());
        QCOMPARE(Tabs(&dialog), QStringList{"曲线1"});
        Spin(&dialog, "spinNumCurves")->setValue(3);
        QCOMPARE(Tabs(&dialog), (QStringList{"曲线1", "曲线2", "曲线3"}));
        QCOMPARE(Child<QTabWidget>(&dialog, "tabCurveSet")->currentIndex(), 2);
        Spin(&dialog, "spinNumCurves")->setValue(2);
        QCOMPARE(Child<QTabWidget>(&dialog, "tabCurveSet")->currentIndex(), 1);
        // one block: the Y row is hidden and the X row reads the block
        QCOMPARE(Child<QLabel>(&dialog, "lbCurve1XAddr")->text(), QStringLiteral("读取地址："));
        QVERIFY(Child<QWidget>(&dialog, "editCurve1YAddr")->isHidden());
        Check(&dialog, "ckbCurve1DiffAddr")->setChecked(true);
        QCOMPARE(Child<QLabel>(&dialog, "lbCurve1XAddr")->text(), QStringLiteral("X轴地址："));
        QVERIFY(!Child<QWidget>(&dialog, "editCurve1YAddr")->isHidden());
        QCOMPARE(Edit(&dialog, "editCurve1YAddr")->text(), QStringLiteral("HW11"));
        QCOMPARE(Spin(&dialog, "spinCurve1Points")->value(), 10);
        QVERIFY(Child<QWidget>(&dialog, "cbCurve1Style")->isHidden());
    }

    // The points from the first registers: with two blocks X and Y each
    // advance by one value, in one block they stand side by side, counted
    // in the register's own radix.
    void pointsAreLaidOut_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<bool>("two");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::newRow("one block of 32-bit values") << 1 << false << "HW100" << "" << QStringList{"HW100", "HW104", "HW108"}
                                                    << QStringList{"HW102", "HW106", "HW110"};
        QTest::newRow("two blocks of 16-bit values") << 0 << true << "HW100" << "HW200"
                                                     << QStringList{"HW100", "HW101", "HW102"}
                                                     << QStringList{"HW200", "HW201", "HW202"};
        QTest::newRow("one block in decimal") << 0 << false << "1\\D8" << "" << QStringList{"D8", "D10", "D12"}
                                              << QStringList{"D9", "D11", "D13"};
        QTest::newRow("one block in octal") << 0 << false << "1\\Q6" << "" << QStringList{"Q6", "Q10", "Q12"}
                                            << QStringList{"Q7", "Q11", "Q13"};
        QTest::newRow("two blocks in hexadecimal") << 5 << true << "1\\R1C" << "1\\RFE"
                                                   << QStringList{"R1C", "R1E", "R20"}
                                                   << QStringList{"RFE", "R100", "R102"};
    }
    void pointsAreLaidOut()
    {
        QFETCH(int, dataType);
        QFETCH(bool, two);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        XYCurveChartDlg dialog(Add());
        Combo(&dialog, "cbCurve1DataType")->setCurrentIndex(dataType);
        Check(&dialog, "ckbCurve1DiffAddr")->setChecked(two);
        Spin(&dialog, "spinCurve1Points")->setValue(3);
        Type(&dialog, "editCurve1XAddr", x);
        Type(&dialog, "editCurve1YAddr", y);
        QVERIFY(m_Prj.Accept(dialog, QString()));
        const StcXYCurve& curve = dialog.Value().data.curves[0];
        QCOMPARE(curve.points, qint16(3));
        QCOMPARE(Texts(curve.xAddrs), xs);
        QCOMPARE(Texts(curve.yAddrs), ys);
        QCOMPARE(curve.dataType, quint8(dataType));
        QCOMPARE(curve.diffAddr, two);
    }

    // Points added by raising a curve's count are words as the others:
    // the build reads them as registers, not as coils. A chart stored with
    // such points as bits has them words again after OK.
    void addedPointsAreWords_data()
    {
        QTest::addColumn<bool>("storedAsBits");
        QTest::newRow("raised in the dialog") << false;
        QTest::newRow("stored as bits") << true;
    }
    void addedPointsAreWords()
    {
        QFETCH(bool, storedAsBits);
        XYCurveChart* object = Add();
        if (storedAsBits) {
            object->curves[0].xAddrs[9].wordFlag = false;
            object->curves[0].yAddrs[9].wordFlag = false;
        }
        XYCurveChartDlg dialog(object);
        Spin(&dialog, "spinCurve1Points")->setValue(12);
        Type(&dialog, "editCurve1XAddr", QStringLiteral("HW100"));
        QVERIFY(m_Prj.Accept(dialog, QString()));
        const StcXYCurve& curve = dialog.Value().data.curves[0];
        QCOMPARE(Texts(curve.yAddrs).last(), QStringLiteral("HW123"));
        QStringList bits;
        for (size_t j = 0; j < curve.xAddrs.size(); ++j) {
            if (!curve.xAddrs[j].wordFlag)
                bits << QString("X%1").arg(j);
            if (!curve.yAddrs[j].wordFlag)
                bits << QString("Y%1").arg(j);
        }
        QCOMPARE(bits, QStringList());
    }

    void acceptChecks_data()
    {
        QTest::addColumn<QString>("ctrl");
        QTest::addColumn<QString>("x");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("xMin");
        QTest::addColumn<QString>("yMax");
        QTest::addColumn<QString>("showBit");
        QTest::addColumn<QString>("refusal");
        const QString ok;
        QTest::newRow("valid") << "HW0" << "HW10" << 10 << "0" << "1000" << ok << ok;
        QTest::newRow("control word") << "NOREG1" << "HW10" << 10 << "0" << "1000" << ok << "@控制地址|NOREG1|0";
        QTest::newRow("first point") << "HW0" << "NOREG1" << 10 << "0" << "1000" << ok
                                     << "@曲线1 （X轴）读取地址|NOREG1|0";
        // 0x1FF is the last word: the block leaves the range at its third point's Y
        QTest::newRow("a block past the register's end") << "HW0" << "1\\R1FB" << 3 << "0" << "1000" << ok
                                                         << "@曲线1 Y轴读取地址|1\\R200|0";
        QTest::newRow("X range") << "HW0" << "HW10" << 10 << "1000" << "1000" << ok
                                 << "x轴最大、最小值输入错误。注意最小值不能大于等于最大值。";
        QTest::newRow("Y range") << "HW0" << "HW10" << 10 << "0" << "0" << ok
                                 << "Y轴最大、最小值输入错误。注意最小值不能大于等于最大值。";
        QTest::newRow("display bit") << "HW0" << "HW10" << 10 << "0" << "1000" << "HW_Bit65536.0"
                                     << "@显示选项卡-控制位地址|HW_Bit65536.0|-1";
        QTest::newRow("points before the ranges") << "HW0" << "NOREG1" << 10 << "1000" << "0" << ok
                                                  << "@曲线1 （X轴）读取地址|NOREG1|0";
    }
    void acceptChecks()
    {
        QFETCH(QString, ctrl);
        QFETCH(QString, x);
        QFETCH(int, points);
        QFETCH(QString, xMin);
        QFETCH(QString, yMax);
        QFETCH(QString, showBit);
        QFETCH(QString, refusal);
        XYCurveChartDlg dialog(Add());
        Type(&dialog, "editCtrlAddr", ctrl);
        Spin(&dialog, "spinCurve1Points")->setValue(points);
        Type(&dialog, "editCurve1XAddr", x);
        Type(&dialog, "editXAxisMinValue", xMin);
        Type(&dialog, "editYAxisMaxValue", yMax);
        if (!showBit.isEmpty()) {
            Check(&dialog, "ckbShowBitCtrl")->setChecked(true);
            Type(&dialog, "editShowBitCtrl", showBit);
        }
        QString expected = refusal;
        if (refusal.startsWith('@')) {
            // "@label|text|data type": the parser's own refusal of the text
            const QStringList parts = refusal.mid(1).split('|');
            const int type = parts.at(2).toInt();
            expected = AddressFailure(parts.at(0), type >= 0, parts.at(1), type);
        }
        QVERIFY(m_Prj.Accept(dialog, expected));
        QCOMPARE(QNProject::IsBackupModified(5), refusal.isEmpty());
    }

    // The curves above the count keep lists of their own point count, and
    // a chart that refreshes by itself keeps its control word.
    void writeBack()
    {
        XYCurveChart* object = Add();
        object->ctrlAddr = ChartDefaults::PanelAddr(true, "77");
        XYCurveChartDlg dialog(object);
        Check(&dialog, "ckbAutoUpdate")->setChecked(true);
        Spin(&dialog, "spinSamplePeriod")->setValue(25);
        Spin(&dialog, "spinNumCurves")->setValue(3);
        Spin(&dialog, "spinCurve5Points")->setValue(4);
        Combo(&dialog, "cbCurve2LineType")->setCurrentIndex(7);
        Spin(&dialog, "spinNumCurves")->setValue(2);
        QVERIFY(m_Prj.Accept(dialog, QString()));
        const XYCurveChartData& d = dialog.Value().data;
        QVERIFY(d.autoUpdate);
        QCOMPARE(d.samplePeriod, 25);
        QCOMPARE(d.numCurves, qint16(2));
        QCOMPARE(d.ctrlAddr.addrText, QStringLiteral("77"));
        QCOMPARE(d.curves[4].points, qint16(4));
        QVERIFY(d.IsCurveValid(4));
        QCOMPARE(d.curves[1].pen.lineStyle, quint8(7));
        // curve 2 laid out from its first registers, side by side
        QCOMPARE(d.curves[1].yAddrs[9].addrText, QStringLiteral("29"));
    }

    // The X label of a curve grows to the text it takes when X and Y come
    // from two blocks, which in English is longer than the one it was sized
    // to.
    void theAddressLabelShowsItsWholeText()
    {
        ScopedTranslation translation;
        QVERIFY(translation.Loaded());
        XYCurveChartDlg dialog(Add());
        auto* label = Child<QLabel>(&dialog, "lbCurve1XAddr");
        Check(&dialog, "ckbCurve1DiffAddr")->setChecked(true);
        const QString text = label->text();
        const int needed = label->sizeHint().width();
        const int width = label->width();
        translation.Remove();
        QCOMPARE(text, QStringLiteral("X-axis address:"));
        QVERIFY2(width >= needed, qPrintable(QString("%1 < %2").arg(width).arg(needed)));
    }

    // The labels of the six curves' pages read whole in both languages,
    // with X and Y from one block ("Read address:") and from two ("X-axis
    // address:", "Y-axis address:"): none is cut or runs under the field
    // beside it (the address rows, "Line type:", "Colour:" and the rest).
    void theCurveLabelsReadWhole_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<bool>("twoBlocks");
        QTest::newRow("English, one block") << ":/lang/English" << false;
        QTest::newRow("English, two blocks") << ":/lang/English" << true;
        QTest::newRow("Chinese, one block") << ":/lang/Chinese" << false;
        QTest::newRow("Chinese, two blocks") << ":/lang/Chinese" << true;
    }
    void theCurveLabelsReadWhole()
    {
        QFETCH(QString, catalogue);
        QFETCH(bool, twoBlocks);
        ScopedTranslation translation(catalogue);
        QVERIFY(translation.Loaded());
        XYCurveChartDlg dialog(Add());
        Spin(&dialog, "spinNumCurves")->setValue(6);
        QStringList labels;
        for (int curve = 1; curve <= 6; ++curve) {
            Check(&dialog, QString("ckbCurve%1DiffAddr").arg(curve))->setChecked(twoBlocks);
            for (const QLabel* label : Child<QWidget>(&dialog, QString("tabCurve%1").arg(curve))->findChildren<QLabel*>())
                labels << label->objectName();
        }
        QCOMPARE(VisibleIn(&dialog, "lbCurve6YAddr"), twoBlocks);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList cut;
        for (const QString& line : CutTexts(&dialog))
            if (labels.contains(line.section(QRegularExpression("[: ]"), 0, 0)))
                cut << line;
        translation.Remove();
        QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join("\n")));
    }

    // An address field takes only what an address is written with: a
    // blank, a sign or a bracket typed into it is dropped, the connection's
    // backslash and the bit's dot are kept.
    void addressFieldsTakeAddressCharacters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("control word") << "editCtrlAddr" << "1\\D 1#0" << "1\\D10";
        QTest::newRow("X of a curve") << "editCurve1XAddr" << "HW(2)" << "HW2";
        QTest::newRow("Y of a curve") << "editCurve6YAddr" << "HW-3" << "HW3";
        QTest::newRow("X minimum") << "editXAxisMinValueAddr" << "HW+4" << "HW4";
        QTest::newRow("X maximum") << "editXAxisMaxValueAddr" << "HW 5" << "HW5";
        QTest::newRow("Y minimum") << "editYAxisMinValueAddr" << "HW,6" << "HW6";
        QTest::newRow("Y maximum") << "editYAxisMaxValueAddr" << "HW7;" << "HW7";
    }
    void addressFieldsTakeAddressCharacters()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        XYCurveChartDlg dialog(Add());
        auto* edit = Edit(&dialog, field);
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
    }

    void helpTopic()
    {
        XYCurveChartDlg dialog(Add());
        HelpRecorder runner;
        Child<QDialogButtonBox>(&dialog, "BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        const QString argument = runner.arguments.value(0).value(0);
        QVERIFY2(argument.endsWith(QStringLiteral("::/Controls/GraphicsChart/XYCurveChart.htm")), qPrintable(argument));
    }

    void dispatcher()
    {
        XYCurveChart* object = Add();
        const int steps = Stack()->count();
        m_Prj.OnDialog<XYCurveChartDlg>([&](XYCurveChartDlg* dialog) {
            Spin(dialog, "spinCurve1Points")->setValue(2);
            Type(dialog, "editCurve1XAddr", QStringLiteral("HW300"));
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(object));
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(Texts(object->curves[0].yAddrs), (QStringList{"HW301", "HW303"}));
        QCOMPARE(object->GetControlNo(), qint16(7));
        Stack()->undo();
        QCOMPARE(object->curves[0].points, qint16(10));
        QCOMPARE(object->curves[0].xAddrs[0].addrText, QStringLiteral("10"));
    }
};

QTEST_MAIN(TestXYCurveChartDlg)
#include "tst_xycurvechartdlg.moc"
