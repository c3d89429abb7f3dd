// The property dialogs of the basic shapes, driven headless on objects of
// a test project: the rows each offers, what OK writes (the transparency
// as the colours' alpha, the radii only for cut and rounded corners, a
// line's points as whole scene coordinates) and what it refuses, in its
// order.
#include "DialogTestKit.h"
#include "EditingHelpers.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "QNProject.h"
#include "shapes/BasicArc.h"
#include "shapes/BasicEllipse.h"
#include "shapes/BasicLine.h"
#include "shapes/BasicPolygon.h"
#include "shapes/BasicPolyline.h"
#include "shapes/BasicRect.h"
#include "shapes/BasicRegularPolygonDlg.h"
#include "shapes/BasicShapeDlg.h"
#include "shapes/BasicTableDlg.h"
#include "ui_basicregularpolygondlg.h"
#include "ui_basicshapedlg.h"
#include "ui_basictabledlg.h"

#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QPushButton>
#include <QtTest>

namespace {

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

    template<typename T>
    T* AddPoints(const QPolygonF& points, const QPointF& pos = QPointF(100.5, 50.25))
    {
        auto* object = new T;
        object->SetPoints(points);
        object->SetControlNo(3);
        m_Prj.Place(object);
        object->setPos(pos);
        return object;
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
        // The six pen styles, no bold lines.
        QCOMPARE(Combo(&arc, "cbLineType")->count(), 6);
        QVERIFY(!Shown(&arc, "gbCoordinate"));
    }

    // A filled shape frames its line rows as the border and its fill rows
    // as the fill; a line, polyline or arc shows its line rows unframed,
    // the line colour beside the transparency.
    void borderAndFillAreFramed()
    {
        const QPolygonF run = QPolygonF(QVector<QPointF>{{-10, 0}, {10, 0}, {0, 10}});
        auto framed = [](QDialog* dialog, bool filled) {
            auto* border = Child<QWidget>(dialog, "gbBorder");
            auto* fill = Child<QWidget>(dialog, "gbFill");
            QCOMPARE(border->isVisibleTo(dialog), filled);
            QCOMPARE(fill->isVisibleTo(dialog), filled);
            for (const char* name : {"lbLineType", "cbLineType", "spinLineWidth", "btnLineColor", "spinTransparency"})
                QVERIFY2(Child<QWidget>(dialog, name)->isVisibleTo(dialog), name);
            for (const char* name : {"cbLineType", "spinLineWidth", "btnLineColor"})
                QCOMPARE(border->isAncestorOf(Child<QWidget>(dialog, name)), filled);
            for (const char* name : {"cbBgStyle", "btnBgColor", "btnBgStyleColor"})
                QVERIFY(fill->isAncestorOf(Child<QWidget>(dialog, name)));
            QVERIFY(!border->isAncestorOf(Child<QWidget>(dialog, "spinTransparency")));
            if (!filled) {
                // one row: the colour, then the transparency
                const QWidget* colour = Child<QWidget>(dialog, "btnLineColor");
                const QWidget* clear = Child<QWidget>(dialog, "spinTransparency");
                QCOMPARE(colour->parentWidget(), clear->parentWidget());
                QVERIFY(qAbs(colour->geometry().center().y() - clear->geometry().center().y()) < 4);
                QVERIFY(colour->x() < clear->x());
            }
        };
        {
            BasicShapeDlg<BasicRect> dialog(Add<BasicRect>());
            dialog.show();
            framed(&dialog, true);
        }
        {
            BasicShapeDlg<BasicEllipse> dialog(Add<BasicEllipse>());
            dialog.show();
            framed(&dialog, true);
        }
        {
            BasicShapeDlg<BasicPolygon> dialog(AddPoints<BasicPolygon>(run));
            dialog.show();
            framed(&dialog, true);
        }
        {
            BasicRegularPolygon::Dialog dialog(Add<BasicRegularPolygon>());
            dialog.show();
            framed(&dialog, true);
        }
        {
            BasicShapeDlg<BasicLine> dialog(AddPoints<BasicLine>(QPolygonF(QVector<QPointF>{{-10, 0}, {10, 0}})));
            dialog.show();
            framed(&dialog, false);
        }
        {
            BasicShapeDlg<BasicPolyline> dialog(AddPoints<BasicPolyline>(run));
            dialog.show();
            framed(&dialog, false);
        }
        {
            BasicShapeDlg<BasicArc> dialog(Add<BasicArc>());
            dialog.show();
            framed(&dialog, false);
        }
    }

    void rowsOfThePointShapes()
    {
        const QPolygonF run = QPolygonF(QVector<QPointF>{{-10, 0}, {10, 0}, {0, 10}});
        BasicShapeDlg<BasicLine> line(AddPoints<BasicLine>(QPolygonF(QVector<QPointF>{{-10, 0}, {10, 0}})));
        QCOMPARE(line.windowTitle(), QString("直线"));
        QVERIFY(Shown(&line, "gbCoordinate"));
        QVERIFY(Shown(&line, "cbEndArrowShape"));
        QCOMPARE(Combo(&line, "cbTerminalShape")->currentIndex(), 1);
        QVERIFY(!Shown(&line, "cbCornerStyle"));
        QVERIFY(!Shown(&line, "cbBgStyle"));

        BasicShapeDlg<BasicPolyline> polyline(AddPoints<BasicPolyline>(run));
        QCOMPARE(polyline.windowTitle(), QString("折线"));
        QVERIFY(Shown(&polyline, "cbEndArrowShape"));
        QVERIFY(Shown(&polyline, "cbTerminalShape"));
        QVERIFY(!Shown(&polyline, "gbCoordinate"));
        QVERIFY(!Shown(&polyline, "cbBgStyle"));

        BasicShapeDlg<BasicPolygon> polygon(AddPoints<BasicPolygon>(run));
        QCOMPARE(polygon.windowTitle(), QString("多边形"));
        QCOMPARE(Combo(&polygon, "cbCornerStyle")->currentIndex(), 1);
        QVERIFY(Shown(&polygon, "btnBgColor"));
        QVERIFY(!Shown(&polygon, "cbTerminalShape"));
        QVERIFY(!Shown(&polygon, "cbEndArrowShape"));
        QVERIFY(!Shown(&polygon, "gbCoordinate"));
    }

    // The regular polygon has its corner count, a line up to 9 wide and
    // no display tab; OK writes the count.
    void regularPolygon()
    {
        auto* object = Add<BasicRegularPolygon>();
        object->sides = 255;
        BasicRegularPolygon::Dialog dialog(object);
        QCOMPARE(dialog.windowTitle(), QString("正多边形"));
        QVERIFY(!dialog.findChild<QWidget*>("tabDisplay"));
        QVERIFY(!dialog.findChild<QWidget*>("ckbShowBitCtrl"));
        QVERIFY(Shown(&dialog, "spinSideNumber"));
        QVERIFY(Shown(&dialog, "cbBgStyle"));
        QVERIFY(!Shown(&dialog, "cbCornerStyle"));
        QCOMPARE(Spin(&dialog, "spinSideNumber")->value(), 255);
        QCOMPARE(Spin(&dialog, "spinSideNumber")->minimum(), 3);
        QCOMPARE(Spin(&dialog, "spinLineWidth")->maximum(), 9);
        QCOMPARE(Combo(&dialog, "cbLineType")->currentIndex(), 0);
        Spin(&dialog, "spinSideNumber")->setValue(7);
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Value().data.sides, quint8(7));
    }

    // The regular polygon's dialog previews every edit as it is made: the
    // view shows the preview object, which takes the corner count, the line
    // and the fill at once, and Cancel leaves the polygon as it was.
    void regularPolygonPreview()
    {
        auto* object = Add<BasicRegularPolygon>();
        object->sides = 4;
        BasicRegularPolygon::Dialog dialog(object);
        auto* view = dialog.findChild<QGraphicsView*>("gvPreview");
        QVERIFY(view);
        QVERIFY(view->scene());
        QCOMPARE(dialog.Preview()->scene(), view->scene());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The preview stands on (10, 10, 100, 100) of the view's scene: its
        // middle is the polygon's fill, black for a new one.
        const QPoint middle = view->mapFromScene(QPointF(60, 60));
        auto shown = [view, middle] { return view->grab().toImage().pixelColor(middle); };
        QCOMPARE(shown(), QColor(Qt::black));

        Spin(&dialog, "spinSideNumber")->setValue(9);
        QCOMPARE(dialog.Preview()->sides, quint8(9));
        QCOMPARE(dialog.Preview()->Corners().size(), 9);
        Combo(&dialog, "cbLineType")->setCurrentIndex(2);
        Spin(&dialog, "spinLineWidth")->setValue(5);
        QCOMPARE(dialog.Preview()->lineType, qint8(2));
        QCOMPARE(dialog.Preview()->lineWidth, quint8(5));
        Combo(&dialog, "cbBgStyle")->setCurrentIndex(0);
        QCOMPARE(dialog.Preview()->fillStyle, qint8(0));
        QCOMPARE(shown(), QColor(240, 240, 240));
        Spin(&dialog, "spinTransparency")->setValue(0);
        QCOMPARE(dialog.Preview()->transparency, quint8(0));

        dialog.reject();
        QCOMPARE(object->sides, quint8(4));
        QCOMPARE(object->fillStyle, qint8(1));
        QCOMPARE(object->lineType, qint8(0));
    }

    // A table and a regular polygon edited through the editor's dispatcher
    // take the dialog's values as one undo step each, and keep them, their
    // places and their panel records through a project file saved and
    // opened again; opened, the tables are numbered afresh from 0, whatever
    // numbers they were saved with, and a copy lies on its source.
    void tableAndRegularPolygonThroughTheProjectFile()
    {
        auto numbered = [](BasicTable* made, int number) {
            made->SetControlNo(number);
            return made;
        };
        m_Prj.Place(numbered(new BasicTable(QRectF(-50, -20, 100, 40)), 7), QPointF(120.5, 80.25));
        auto* table = m_Prj.Place(numbered(new BasicTable(QRectF(-60, -15, 120, 30)), 3), QPointF(300.25, 200.5));
        auto* polygon = m_Prj.Place(new BasicRegularPolygon(QRectF(-40, -30, 80, 60)), QPointF(500.5, 300.75));
        m_Prj.Settle();
        const int steps = Stack()->count();
        m_Prj.OnDialog<QDialog>([](QDialog* dialog) {
            if (dialog->objectName() != QLatin1String("BasicTableDlg"))
                return int(QDialog::Rejected);
            Spin(dialog, "spinRow")->setValue(3);
            Spin(dialog, "spinColumn")->setValue(5);
            Check(dialog, "ckbUserBorder")->setChecked(true);
            Check(dialog, "ckbHorizontal")->setChecked(false);
            Combo(dialog, "cbLineType")->setCurrentIndex(2);
            Combo(dialog, "cbFlashingState")->setCurrentIndex(1);
            Check(dialog, "ckbEnControlFlashing")->setChecked(true);
            Edit(dialog, "editControlFlashingAddr")->setText("HW_Bit5.5");
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(table));
        m_Prj.OnDialog<QDialog>([](QDialog* dialog) {
            if (dialog->objectName() != QLatin1String("BasicRegularPolygonDlg"))
                return int(QDialog::Rejected);
            Spin(dialog, "spinSideNumber")->setValue(8);
            Spin(dialog, "spinTransparency")->setValue(200);
            Combo(dialog, "cbLineType")->setCurrentIndex(3);
            Spin(dialog, "spinLineWidth")->setValue(4);
            Combo(dialog, "cbBgStyle")->setCurrentIndex(17);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(polygon));
        QCOMPARE(Stack()->count(), steps + 2);
        QVERIFY(QNProject::IsBackupModified(5));
        QCOMPARE(table->rows, quint8(3));
        QCOMPARE(table->columns, quint8(5));
        QVERIFY(table->borderOn && !table->horizontalLines);
        QCOMPARE(table->lineType, quint8(2));
        QCOMPARE(table->flashing.bit.addrText, QString("5.5"));
        QCOMPARE(polygon->sides, quint8(8));
        QCOMPARE(polygon->lineColor.alpha(), 200);
        QCOMPARE(polygon->fillStyle, qint8(17));
        Stack()->undo();
        QCOMPARE(polygon->sides, quint8(3));
        QCOMPARE(polygon->fillStyle, qint8(1));
        QCOMPARE(table->rows, quint8(3));
        Stack()->redo();
        QCOMPARE(polygon->sides, quint8(8));

        QScopedPointer<QGraphicsItem> copy(table->Duplicate(1));
        QCOMPARE(copy->pos(), table->pos());
        QCOMPARE(static_cast<BasicTable*>(copy.data())->GetLocalRect(), table->GetLocalRect());
        QCOMPARE(static_cast<BasicTable*>(copy.data())->rows, quint8(3));
        QCOMPARE(static_cast<BasicTable*>(copy.data())->GetControlNo(), 0);
        copy.reset();

        const auto records = [](QGraphicsItem* item) {
            return QByteArrayList{Compile(item, "V109"), Compile(item, "V106")};
        };
        const QByteArrayList tableRecords = records(table);
        const QByteArrayList polygonRecords = records(polygon);
        QString failure;
        QVERIFY2(m_Prj.SaveAndOpenAgain("shapes.tq", &failure), qPrintable(failure));
        QList<BasicTable*> tables;
        BasicRegularPolygon* opened = nullptr;
        for (Frame* frame : m_Prj.Editor()->frameList) {
            for (QGraphicsItem* item : frame->items()) {
                if (auto* t = dynamic_cast<BasicTable*>(item))
                    tables << t;
                opened = opened ? opened : dynamic_cast<BasicRegularPolygon*>(item);
            }
        }
        QCOMPARE(tables.size(), 2);
        QVERIFY(opened);
        std::sort(tables.begin(), tables.end(), [](BasicTable* a, BasicTable* b) { return a->pos().x() < b->pos().x(); });
        BasicTable* openedTable = tables.at(1);
        QCOMPARE(tables.at(0)->pos(), QPointF(120.5, 80.25));
        QCOMPARE(openedTable->pos(), QPointF(300.25, 200.5));
        QCOMPARE(openedTable->GetLocalRect(), QRectF(-60, -15, 120, 30));
        QCOMPARE(QSet<int>({tables.at(0)->GetControlNo(), openedTable->GetControlNo()}), QSet<int>({0, 1}));
        QCOMPARE(opened->pos(), QPointF(500.5, 300.75));
        QCOMPARE(opened->GetLocalRect(), QRectF(-40, -30, 80, 60));
        QCOMPARE(records(openedTable), tableRecords);
        QCOMPARE(records(opened), polygonRecords);
    }

    // The table's dialog shows the border colour only with the border on,
    // offers the five line styles, redraws its preview as the rows change
    // and writes every widget at OK; it has no display tab.
    void table()
    {
        auto* object = Add<BasicTable>();
        object->lineType = 3;
        BasicTableDlg dialog(object);
        QCOMPARE(dialog.windowTitle(), QString("表格"));
        QVERIFY(!dialog.findChild<QWidget*>("tabDisplay"));
        QCOMPARE(Combo(&dialog, "cbLineType")->count(), 5);
        QCOMPARE(Combo(&dialog, "cbLineType")->currentIndex(), 3);
        QVERIFY(!Shown(&dialog, "btnBorderColor"));
        Check(&dialog, "ckbUserBorder")->setChecked(true);
        QVERIFY(Shown(&dialog, "btnBorderColor"));
        Spin(&dialog, "spinRow")->setValue(9);
        QCOMPARE(dialog.Preview()->rows, quint8(9));
        Spin(&dialog, "spinColumn")->setValue(100);
        Check(&dialog, "ckbVertical")->setChecked(false);
        Combo(&dialog, "cbLineType")->setCurrentIndex(4);
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const BasicTableData& d = dialog.Value().data;
        QVERIFY(d.borderOn);
        QCOMPARE(d.rows, quint8(9));
        QCOMPARE(d.columns, quint8(100));
        QVERIFY(d.horizontalLines);
        QVERIFY(!d.verticalLines);
        QCOMPARE(d.lineType, quint8(4));
    }

    // The line's points show as whole scene coordinates up to the scene's
    // size (a point off the scene at its edge), and OK puts them there.
    void linePoints()
    {
        auto* line = AddPoints<BasicLine>(QPolygonF(QVector<QPointF>{{-200.75, 10.25}, {50.75, 20.5}}));
        const QPointF start = line->mapToScene(line->GetPoints().at(0));
        const QPointF end = line->mapToScene(line->GetPoints().at(1));
        QVERIFY(start.x() < 0);
        BasicShapeDlg<BasicLine> dialog(line);
        QCOMPARE(Spin(&dialog, "spinStartPointX")->maximum(), 800);
        QCOMPARE(Spin(&dialog, "spinEndPointY")->maximum(), 480);
        QCOMPARE(Spin(&dialog, "spinStartPointX")->value(), 0);
        QCOMPARE(Spin(&dialog, "spinStartPointY")->value(), int(start.y()));
        QCOMPARE(Spin(&dialog, "spinEndPointX")->value(), int(end.x()));
        QCOMPARE(Spin(&dialog, "spinEndPointY")->value(), int(end.y()));
        QVERIFY(end.x() != int(end.x()));
        Spin(&dialog, "spinEndPointY")->setValue(300);
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QPolygonF points = dialog.Value().points;
        QCOMPARE(points.size(), 2);
        QCOMPARE(points.at(0) + line->pos(), QPointF(0, int(start.y())));
        QCOMPARE(points.at(1) + line->pos(), QPointF(int(end.x()), 300));
        // The line takes them with the rest of its properties.
        line->SetProperties(dialog.Value());
        QCOMPARE(line->mapToScene(line->GetPoints().at(1)), QPointF(int(end.x()), 300));
    }

    // Opened by the dispatcher (on a copy in no scene) for a line on a
    // pop-up window, the points go up to the window's size, not the
    // panel's, and a typed point past it lands on the window's corner.
    void theLinePointsStayInsideAPopupWindow()
    {
        auto* line = new BasicLine;
        line->SetPoints(QPolygonF(QVector<QPointF>{{0, 0}, {50, 40}}));
        m_Prj.PlaceOnPopup(line, QSize(300, 200), QPointF(20, 10));
        // centred on its origin, as the drawing tool and loading leave it
        line->RecenterGeometry();
        m_Prj.Settle();
        const QPointF start = line->mapToScene(line->GetPoints().at(0));
        const QPointF end = line->mapToScene(line->GetPoints().at(1));
        const QList<int> shown = m_Prj.OfferedPoint(
            line, {"spinStartPointX", "spinStartPointY", "spinEndPointX", "spinEndPointY"}, "spinEndPointX",
            "spinEndPointY", 1000);
        QCOMPARE(shown, (QList<int>{300, 200, 300, 200, int(end.x()), int(end.y())}));
        QCOMPARE(line->mapToScene(line->GetPoints().at(0)), QPointF(int(start.x()), int(start.y())));
        QCOMPARE(line->mapToScene(line->GetPoints().at(1)), QPointF(300, 200));
    }

    // A rectangle's radii stay bound by the panel on a pop-up window too:
    // they shape its corners, not its place on the window.
    void theRadiiKeepThePanelsLimitOnAPopupWindow()
    {
        auto* rect = m_Prj.PlaceOnPopup(new BasicRect(QRectF(-50, -25, 100, 50)), QSize(300, 200), QPointF(60, 40));
        m_Prj.Settle();
        QList<int> maxima;
        m_Prj.OnDialog<QDialog>([&maxima](QDialog* dialog) {
            maxima << Spin(dialog, "spinXCurveRadius")->maximum() << Spin(dialog, "spinYCurveRadius")->maximum();
            return int(QDialog::Rejected);
        });
        QVERIFY(!Window()->OpenPropertyDlg(rect));
        QCOMPARE(maxima, (QList<int>{400, 240}));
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
