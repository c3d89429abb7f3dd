// The property dialogs of the dynamic circle and rectangle driven headless
// on real objects of a test project: filling from the object, the rules
// between their widgets (colour rows with their switches, the fixed corner
// only while the size alone is controlled, the radii only for cut or
// rounded corners and at most half the panel, a wider stored one kept as
// shown), the transparency kept in the rectangle's colours, the checks at
// OK as a table (the whole run of
// registers the panel reads, at least one control choice), a stored data
// type the list does not offer kept through OK with the panel record it
// writes, the help topics of the four dynamic dialogs and the way through
// the dispatcher with undo.
#include "DialogTestKit.h"
#include "dynamics/DynamicCircle.h"
#include "dynamics/DynamicCircleDlg.h"
#include "dynamics/DynamicRectangle.h"
#include "dynamics/DynamicRectangleDlg.h"
#include "dynamics/AnimationShow.h"
#include "dynamics/AnimationShowDlg.h"
#include "dynamics/GraphicsMove.h"
#include "dynamics/GraphicsMoveDlg.h"
#include "HelpRecorder.h"
#include "StreamBytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QUndoStack>
#include <QtTest>

namespace {

} // namespace

class TestDynamicDlgs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    template<typename T>
    T* Add()
    {
        auto* object = new T(QRectF(-40, -40, 80, 80));
        object->SetControlNo(7);
        return m_Prj.Place(object);
    }

    // Gives `object` the data type `stored`, opens its dialog the way the
    // editor does and confirms it when the combo box `comboName` has
    // `entries` entries and shows `shown`; the type and the panel record
    // must come out as they went in.
    template<typename T>
    void ConfirmUnchanged(T* object, const char* comboName, int stored, int entries, const QString& shown)
    {
        object->dataType = quint8(stored);
        const RecordContext context = RecordContext::ForPanel(109);
        const auto record = [&]() {
            return StreamBytes([&](QDataStream& s) { QCOMPARE(object->CompileToPanel(s, context), 0); });
        };
        const QByteArray before = record();
        QString seen;
        m_Prj.OnDialog<QDialog>([&](QDialog* dialog) {
            QComboBox* types = Combo(dialog, comboName);
            seen = QStringLiteral("%1 entries, %2").arg(types->count()).arg(types->currentText());
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(object));
        QCOMPARE(int(object->dataType), stored);
        QCOMPARE(record(), before);
        QCOMPARE(seen, QStringLiteral("%1 entries, %2").arg(entries).arg(shown));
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
        DynamicCircle* circle = Add<DynamicCircle>();
        circle->borderShown = false;
        DynamicCircleDlg c(circle);
        QCOMPARE(Edit(&c, "editControlID")->text(), QStringLiteral("DyCircle0007"));
        QCOMPARE(Combo(&c, "cbDataType")->count(), 2);
        QCOMPARE(Combo(&c, "cbDataType")->currentText(), QStringLiteral("16位正整数"));
        QCOMPARE(Edit(&c, "editMonitorAddr")->text(), QStringLiteral("HW0"));
        QVERIFY(Check(&c, "ckbCircleCenter")->isChecked() && !Check(&c, "ckbRadius")->isChecked());
        QCOMPARE(Spin(&c, "spinTransparency")->value(), 255);
        QVERIFY(Hidden(&c, "btnBorderColor") && Hidden(&c, "lbBorderColor") && !Hidden(&c, "btnBgColor"));
        QVERIFY(Hidden(&c, "ckbEnControlFlashing"));

        DynamicRectangle* rectangle = Add<DynamicRectangle>();
        rectangle->borderShown = false;
        DynamicRectangleDlg r(rectangle);
        QCOMPARE(Edit(&r, "editControlID")->text(), QStringLiteral("DyRect0007"));
        QCOMPARE(Combo(&r, "cbDateType")->currentText(), QStringLiteral("16位整数"));
        QVERIFY(Check(&r, "ckbControlPos")->isChecked() && !Check(&r, "ckbControlSize")->isChecked());
        QVERIFY(Child<QRadioButton>(&r, "rdoStationaryTopLeft")->isChecked());
        for (const char* hidden : {"gbStationaryPos", "btnBorderColor", "lbBorderColor", "lbLineWidth", "spinLineWidth",
                                   "spinXCurveRadius", "lbYCurveRadius"})
            QVERIFY2(Hidden(&r, hidden), hidden);
        // half of the project's 800 x 480 panel
        QCOMPARE(Spin(&r, "spinXCurveRadius")->maximum(), 400);
        QCOMPARE(Spin(&r, "spinYCurveRadius")->maximum(), 240);
        QCOMPARE(Spin(&r, "spinXCurveRadius")->value(), 5);
    }

    // The rectangle's rules: the fixed corner while the size alone is
    // controlled, the radii for cut and rounded corners (keeping their
    // values), the transparency as the alpha of both colours at once.
    void rectangleRules()
    {
        DynamicRectangleDlg r(Add<DynamicRectangle>());
        Check(&r, "ckbControlSize")->setChecked(true);
        QVERIFY(Hidden(&r, "gbStationaryPos"));
        Check(&r, "ckbControlPos")->setChecked(false);
        QVERIFY(!Hidden(&r, "gbStationaryPos"));
        Child<QRadioButton>(&r, "rdoStationaryBottomRight")->click();
        QCOMPARE(r.Value().data.fixedCorner, quint8(3));
        Combo(&r, "cbBorderType")->setCurrentIndex(2);
        QVERIFY(!Hidden(&r, "spinXCurveRadius") && !Hidden(&r, "lbYCurveRadius"));
        Spin(&r, "spinYCurveRadius")->setValue(30);
        Combo(&r, "cbBorderType")->setCurrentIndex(0);
        QVERIFY(Hidden(&r, "spinYCurveRadius"));
        QCOMPARE(r.Value().data.yRadius, quint16(30));
        Spin(&r, "spinTransparency")->setValue(90);
        QCOMPARE(r.Value().brush.color().alpha(), 90);
        QCOMPARE(r.Value().data.borderBrush.color().alpha(), 90);
        Check(&r, "ckbDepictBorder")->setChecked(false);
        QVERIFY(Hidden(&r, "spinLineWidth"));
        QVERIFY(m_Prj.Accept(r, QString()));
        QVERIFY(r.Value().data.sizeControlled && !r.Value().data.positionControlled);
        QCOMPARE(r.Value().data.cornerStyle, quint8(0));
        QVERIFY(!r.Value().data.borderShown);
    }

    // A radius stored beyond half the panel (a project made for a larger
    // panel) is shown at the spin box's limit, and OK keeps what it shows.
    void aRadiusBeyondThePanelIsKeptAsShown()
    {
        DynamicRectangle* rectangle = Add<DynamicRectangle>();
        rectangle->cornerStyle = DynamicRectangleData::Rounded;
        rectangle->xRadius = 300;
        rectangle->yRadius = 250;
        DynamicRectangleDlg r(rectangle);
        QCOMPARE(Spin(&r, "spinXCurveRadius")->value(), 300);
        QCOMPARE(Spin(&r, "spinYCurveRadius")->value(), 240);
        QVERIFY(m_Prj.Accept(r, QString()));
        QCOMPARE(r.Value().data.xRadius, quint16(300));
        QCOMPARE(r.Value().data.yRadius, quint16(240));
    }

    // OK checks the first address for the whole run the panel reads (three
    // or four values of one or two registers) and wants one control choice.
    void acceptChecks_data()
    {
        QTest::addColumn<bool>("rectangle");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<QString>("refusal");
        const QString none = QStringLiteral("控制选项中至少选择1个控制项!");
        QTest::newRow("circle, empty address") << false << "" << 0 << true << false
                                               << "基本选项卡-监视地址-输入格式错误";
        QTest::newRow("circle, 3 values from 65533") << false << "HW65533" << 0 << true << false << "";
        QTest::newRow("circle, 3 values from 65534")
            << false << "HW65534" << 0 << true << false
            << "基本选项卡-监视地址-地址超限!该寄存器的最大地址为: 65535, 当前数据类型占用3个地址.";
        QTest::newRow("circle, radius alone") << false << "HW10" << 1 << false << true << "";
        QTest::newRow("circle, nothing controlled") << false << "HW10" << 0 << false << false << none;
        QTest::newRow("rectangle, 4 32-bit values from 65528") << true << "HW65528" << 1 << true << false << "";
        QTest::newRow("rectangle, 4 32-bit values from 65529")
            << true << "HW65529" << 1 << true << false
            << "监视地址-地址超限!该寄存器的最大地址为: 65535, 当前数据类型占用8个地址.";
        QTest::newRow("rectangle, nothing controlled") << true << "HW10" << 0 << false << false << none;
    }

    void acceptChecks()
    {
        QFETCH(bool, rectangle);
        QFETCH(QString, address);
        QFETCH(int, typeIndex);
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(QString, refusal);
        if (!rectangle) {
            DynamicCircleDlg dialog(Add<DynamicCircle>());
            Combo(&dialog, "cbDataType")->setCurrentIndex(typeIndex);
            Type(&dialog, "editMonitorAddr", address);
            Check(&dialog, "ckbCircleCenter")->setChecked(first);
            Check(&dialog, "ckbRadius")->setChecked(second);
            QVERIFY(m_Prj.Accept(dialog, refusal));
            if (refusal.isEmpty()) {
                QCOMPARE(dialog.Value().data.dataType, quint8(typeIndex));
                QCOMPARE(dialog.Value().data.monitorAddr.addrText, address.mid(2));
                QCOMPARE(dialog.Value().data.radiusControlled, second);
            }
            return;
        }
        DynamicRectangleDlg dialog(Add<DynamicRectangle>());
        Combo(&dialog, "cbDateType")->setCurrentIndex(typeIndex);
        Type(&dialog, "editReadAddr", address);
        Check(&dialog, "ckbControlPos")->setChecked(first);
        Check(&dialog, "ckbControlSize")->setChecked(second);
        QVERIFY(m_Prj.Accept(dialog, refusal));
        if (refusal.isEmpty())
            QCOMPARE(dialog.Value().data.dataType, quint8(2 + typeIndex));
    }

    // A saved shape of a data type its list does not offer (a BCD one, or
    // unsigned for the rectangle) opened and confirmed with no change keeps
    // its type, and so the panel record the build writes; an offered type
    // adds no entry.
    void aStoredTypeStaysThroughOk_data()
    {
        QTest::addColumn<bool>("rectangle");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("shown");
        QTest::newRow("circle, 16-bit BCD") << false << "Chinese" << int(DataType_Bcd16) << 3 << "16位BCD正整数";
        QTest::newRow("circle, 32-bit BCD, English") << false << "English" << int(DataType_Bcd32) << 3 << "32-Bit BCD";
        QTest::newRow("circle, signed 16-bit") << false << "Chinese" << int(DataType_Int16) << 3 << "16位整数";
        QTest::newRow("circle, offered 32-bit") << false << "Chinese" << int(DataType_UInt32) << 2 << "32位正整数";
        QTest::newRow("rectangle, unsigned 16-bit") << true << "Chinese" << int(DataType_UInt16) << 3 << "16位正整数";
        QTest::newRow("rectangle, 32-bit BCD, English") << true << "English" << int(DataType_Bcd32) << 3
                                                        << "32-Bit BCD";
        QTest::newRow("rectangle, offered 32-bit") << true << "Chinese" << int(DataType_Int32) << 2 << "32位整数";
    }

    void aStoredTypeStaysThroughOk()
    {
        QFETCH(bool, rectangle);
        QFETCH(QString, language);
        QFETCH(int, stored);
        QFETCH(int, entries);
        QFETCH(QString, shown);
        g_CurLang = language;
        if (rectangle)
            ConfirmUnchanged(Add<DynamicRectangle>(), "cbDateType", stored, entries, shown);
        else
            ConfirmUnchanged(Add<DynamicCircle>(), "cbDataType", stored, entries, shown);
    }

    // Each dialog's help button opens its own topic.
    void helpTopics_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("topic");
        QTest::newRow("dynamic circle") << int(DynamicCircle::Type) << "::/Controls/MeterAnimation/DynamicCircle.htm";
        QTest::newRow("dynamic rectangle")
            << int(DynamicRectangle::Type) << "::/Controls/MeterAnimation/DynamicRectangle.htm";
        QTest::newRow("graphics move") << int(GraphicsMove::Type) << "::/Controls/MeterAnimation/GraphicsMove.htm";
        QTest::newRow("animation") << int(AnimationShow::Type) << "::/Controls/MeterAnimation/AnimationShow.htm";
    }

    void helpTopics()
    {
        QFETCH(int, type);
        QFETCH(QString, topic);
        QScopedPointer<QDialog> dialog;
        if (type == DynamicCircle::Type) {
            dialog.reset(new DynamicCircleDlg(Add<DynamicCircle>()));
        } else if (type == DynamicRectangle::Type) {
            dialog.reset(new DynamicRectangleDlg(Add<DynamicRectangle>()));
        } else if (type == GraphicsMove::Type) {
            dialog.reset(new GraphicsMoveDlg(Add<GraphicsMove>()));
        } else {
            auto* animation = new AnimationShow;
            animation->SetPoints(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(50, 50)}));
            dialog.reset(new AnimationShowDlg(m_Prj.Place(animation)));
        }
        HelpRecorder runner;
        Child<QDialogButtonBox>(dialog.data(), "BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        QVERIFY2(runner.arguments.value(0).value(0).endsWith(topic), qPrintable(runner.arguments.value(0).value(0)));
    }

    // Through the dispatcher: OK gives one undo step, Cancel none.
    void dispatcher_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void dispatcher()
    {
        QFETCH(bool, confirm);
        DynamicCircle* object = Add<DynamicCircle>();
        const int steps = Stack()->count();
        m_Prj.OnDialog<DynamicCircleDlg>([&](DynamicCircleDlg* dialog) {
            Check(dialog, "ckbRadius")->setChecked(true);
            Spin(dialog, "spinTransparency")->setValue(40);
            if (!confirm)
                return int(QDialog::Rejected);
            dialog->accept();
            return dialog->result();
        });
        QCOMPARE(Window()->OpenPropertyDlg(object), confirm);
        QCOMPARE(Stack()->count(), steps + (confirm ? 1 : 0));
        QCOMPARE(object->radiusControlled, confirm);
        QCOMPARE(object->transparency, qint16(confirm ? 40 : 255));
        QCOMPARE(object->GetControlNo(), qint16(7));
        if (!confirm)
            return;
        Stack()->undo();
        QVERIFY(!object->radiusControlled);
        QCOMPARE(object->transparency, qint16(255));
    }
};

QTEST_MAIN(TestDynamicDlgs)
#include "tst_dynamicdlgs.moc"
