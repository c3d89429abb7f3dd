// The meter and bar-graph face pickers and the scaling calculator: what
// they offer, what a press or a calculation hands back to the caller, and
// what a closed or cancelled one leaves alone.
#include "BarChartShapeDlg.h"
#include "BarChartShapeItem.h"
#include "CalculateZoomDlg.h"
#include "DataTypes.h"
#include "MeterShapeDlg.h"
#include "MeterShapeItem.h"
#include "ShapeScene.h"

#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The item painted alone onto a white 120 x 120 picture.
QImage Painted(QGraphicsItem& item)
{
    // Larger than the 100 x 100 items the tests paint, so drawing along an item's edge is not cut
    // off. paint() gets neither style option nor widget, so an item tested here must not read
    // either.
    QImage image(120, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(&painter, nullptr, nullptr);
    return image;
}

// Collects the ShapeItem objects of a scene from the bottom of the stacking order up and skips
// anything else the scene holds. Items of equal height come in the order they were added, which
// lets a caller take last() as the preview added last.
QList<ShapeItem*> Previews(const QGraphicsScene* scene)
{
    QList<ShapeItem*> previews;
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder))
        if (auto* preview = dynamic_cast<ShapeItem*>(item))
            previews << preview;
    return previews;
}
} // namespace

// The dialogs made here delete themselves after a choice or a close, so most tests hold them in a
// QPointer and check that it turns null. No event loop runs between the steps, so each of these
// tests has to deliver the deferred delete by hand.
class TestPickers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- meter ----

    void meterPickerOffersFourFaces()
    {
        // Starts outside the four faces, so the 3 found later can only come from the press. The
        // dialog writes through this pointer, so the variable has to live until the press is over.
        quint8 style = 9;
        QPointer<MeterShapeDlg> dlg = new MeterShapeDlg(&style);
        const QList<ShapeItem*> previews = Previews(dlg->Scene());
        QCOMPARE(previews.size(), 4);
        for (ShapeItem* preview : previews) {
            QVERIFY(dynamic_cast<MeterShapeItem*>(preview));
            // The place follows from the face's own number: style 2 lies at x = 10 + 110 * 2 =
            // 230, and the four faces share the row y = 10.
            QCOMPARE(preview->pos(), QPointF(10 + 110 * preview->Style(), 10));
        }
        dlg->Scene()->ClickedItem(3);
        QCOMPARE(style, quint8(3));
        // deleteLater() only posts an event. Naming the DeferredDelete type delivers it without an
        // event loop, and the null receiver means the objects of this thread in general. Without
        // this line the QPointer below would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dlg);
    }

    // Pie and needle of each face; any other style draws nothing.
    void meterFaces_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QPoint>("green");    // inside the pie
        QTest::addColumn<QPoint>("blank");    // outside it
        QTest::addColumn<QPoint>("needle");   // on the needle (-1: no needle)
        QTest::newRow("upper half") << 0 << QPoint(30, 40) << QPoint(50, 80) << QPoint(50, 20);
        QTest::newRow("full disc") << 1 << QPoint(50, 80) << QPoint(3, 3) << QPoint(50, 20);
        QTest::newRow("needle down") << 2 << QPoint(50, 20) << QPoint(97, 3) << QPoint(50, 80);
        QTest::newRow("open at the bottom") << 3 << QPoint(20, 50) << QPoint(50, 95) << QPoint(50, 20);
        // Both -1 points switch their checks off in meterFaces(). The blank point in the middle is
        // still checked, where a fallback face would show.
        QTest::newRow("beyond the faces") << 4 << QPoint(-1, -1) << QPoint(50, 50) << QPoint(-1, -1);
    }
    void meterFaces()
    {
        QFETCH(int, style);
        QFETCH(QPoint, green);
        QFETCH(QPoint, blank);
        QFETCH(QPoint, needle);
        MeterShapeItem item(style, QRectF(0, 0, 100, 100));
        const QImage image = Painted(item);
        // A negative x stands for "nothing to look at"; reading such a pixel would be outside the
        // image.
        if (green.x() >= 0)
            QCOMPARE(image.pixelColor(green), QColor(0, 255, 0));
        QCOMPARE(image.pixelColor(blank), QColor(Qt::white));
        if (needle.x() >= 0)
            QCOMPARE(image.pixelColor(needle), QColor(Qt::red));
    }

    // ---- bar graph ----

    void barPickerPreviews_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("previews");
        // Two previews exist without a library picture, so 30 pictures give 30 + 2 = 32, numbered
        // 0 to 31.
        QTest::newRow("library of 30") << 30 << 32;
        QTest::newRow("no pictures") << 0 << 2;
    }
    void barPickerPreviews()
    {
        QFETCH(int, pictures);
        QFETCH(int, previews);
        QStringList list;
        for (int i = 0; i < pictures; ++i)
            list << QString("/no/such/picture%1.svg").arg(i);
        quint8 style = 0;
        // The listed files do not exist. The picker still has to offer a preview for each, since
        // the count below includes them.
        QPointer<BarChartShapeDlg> dlg = new BarChartShapeDlg(&style, Qt::blue, Qt::white, Qt::gray, list);
        const QList<ShapeItem*> items = Previews(dlg->Scene());
        QCOMPARE(items.size(), previews);
        QCOMPARE(items.last()->Style(), previews - 1);
        // Four previews to a row. Number 31 is in column 31 % 4 = 3 and row 31 / 4 = 7, so it lies
        // at (315, 780); number 1, the last one without pictures, lies at (105, 10).
        QCOMPARE(items.last()->pos(), QPointF(105 * ((previews - 1) % 4), 10 + 110 * ((previews - 1) / 4)));
        // The spy has to be connected before the press, as it records nothing that was emitted
        // earlier.
        QSignalSpy chosen(dlg.data(), &BarChartShapeDlg::signalShapeItemItemClicked);
        dlg->Scene()->ClickedItem(previews - 1);
        QCOMPARE(style, quint8(previews - 1));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().toInt(), previews - 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dlg);
    }

    void barPickerClosedKeepsStyle()
    {
        quint8 style = 5;
        QPointer<BarChartShapeDlg> dlg = new BarChartShapeDlg(&style, Qt::blue, Qt::white, Qt::gray, {});
        QSignalSpy chosen(dlg.data(), &BarChartShapeDlg::signalShapeItemItemClicked);
        // Shown first, so that close() goes the way of a window the user closes without choosing.
        dlg->show();
        dlg->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dlg);
        // Looked at after the dialog is gone, so a write made while it is being destroyed would be
        // noticed too.
        QCOMPARE(style, quint8(5));
        QCOMPARE(chosen.count(), 0);
    }

    // A picture path without ":" is a plain SVG file; the window is drawn
    // over it half filled, and also when the picture cannot be read.
    void barPictureAndWindow_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("picture file") << true;
        QTest::newRow("missing picture") << false;
    }
    void barPictureAndWindow()
    {
        QFETCH(bool, readable);
        QTemporaryDir dir;
        const QString path = dir.filePath("red.svg");
        if (readable) {
            // The block ends the life of this QFile, which closes it and brings the bytes to disk
            // before the item reads the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                       "<rect width='10' height='10' fill='#ff0000'/></svg>");
        }
        // style 2: window (15, 35, 70, 30) of a 100 x 100 picture, left half filled
        BarChartShapeItem item(2, QRectF(0, 0, 100, 100), QBrush(Qt::blue), Qt::yellow, Qt::gray, {path});
        const QImage image = Painted(item);
        // The point (5, 5) is outside the window and shows the picture, or the white ground when
        // there is none. Of the window's 15 to 85, the fill covers 15 to 50, so x = 30 is blue and
        // x = 70 is yellow.
        QCOMPARE(image.pixelColor(5, 5), readable ? QColor(Qt::red) : QColor(Qt::white));
        QCOMPARE(image.pixelColor(30, 50), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(70, 50), QColor(Qt::yellow));
        // the window's left edge in the black pen
        bool edge = false;
        // The pen is centred on the edge at x = 15. Two pixels on either side are accepted, so the
        // test does not depend on the exact pen width or rounding.
        for (int x = 13; x <= 17; ++x)
            edge = edge || image.pixelColor(x, 50) == QColor(Qt::black);
        QVERIFY(edge);
    }

    void barWindows_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QRectF>("window");   // bounding rectangles in a 100 x 100 picture
        QTest::addColumn<QRectF>("filled");
        // Half filled from the left: half of the width 80 is 40, so the fill runs from 10 to 50 at
        // full height. The upward row 7 keeps the lower half instead, 40 of 80, starting at y =
        // 50.
        QTest::newRow("fills right") << 4 << QRectF(10, 40, 80, 30) << QRectF(10, 40, 40, 30);
        QTest::newRow("fills up") << 7 << QRectF(15, 10, 70, 80) << QRectF(15, 50, 70, 40);
        // 0.15 * 3.8 * 100 truncates to 56
        QTest::newRow("style 31 takes its own top") << 31 << QRectF(27, 15, 45, 80) << QRectF(27, 56, 45, 40);
        QTest::newRow("polygon, top lowered") << 10 << QRectF(22, 10, 56, 80) << QRectF(22, 50, 56, 40);
        // This fill is not half of the window: the window runs from y = 20 to 70 and the fill
        // takes the last 20 of those 50.
        QTest::newRow("polygon, own fill") << 21 << QRectF(20, 20, 57, 50) << QRectF(20, 50, 57, 20);
        QTest::newRow("no window") << 1 << QRectF() << QRectF();
    }
    void barWindows()
    {
        QFETCH(int, style);
        QFETCH(QRectF, window);
        QFETCH(QRectF, filled);
        QPolygonF shape;
        QPolygonF part;
        // Works on plain geometry, without an item or a painter. Both polygons are results; for a
        // style without a window they stay empty and their bounding rectangles are all zero.
        BarChartShapeItem::Window(style, QRectF(0, 0, 100, 100), shape, part);
        // An absolute tolerance, because the corners are computed from fractions of the size.
        // Unlike a relative comparison it also works where the expected value is 0.
        const auto near = [](const QRectF& a, const QRectF& b) {
            return qAbs(a.left() - b.left()) < 0.01 && qAbs(a.top() - b.top()) < 0.01
                   && qAbs(a.width() - b.width()) < 0.01 && qAbs(a.height() - b.height()) < 0.01;
        };
        QVERIFY2(near(shape.boundingRect(), window), qPrintable(QString("%1 %2 %3 %4").arg(shape.boundingRect().x())
            .arg(shape.boundingRect().y()).arg(shape.boundingRect().width()).arg(shape.boundingRect().height())));
        QVERIFY(near(part.boundingRect(), filled));
    }

    // ---- scaling ----

    void scalingStartsFromTheDataType_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::newRow("16-bit signed") << int(DataType_Int16) << "-32768" << "32767";
        QTest::newRow("32-bit unsigned") << int(DataType_UInt32) << "0" << "4294967295";
        // The float limits are ten nines either way, not the range a float can hold.
        QTest::newRow("float") << int(DataType_Float) << "-9999999999" << "9999999999";
        // A type without limits of its own falls back to 0 to 65535, the unsigned 16-bit range.
        QTest::newRow("no range of its own") << int(DataType_Bool) << "0" << "65535";
    }
    void scalingStartsFromTheDataType()
    {
        QFETCH(int, dataType);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        // No button is pressed in this test, so the dialog does not delete itself and the test has
        // to own it.
        QScopedPointer<CalculateZoomDlg> dlg(new CalculateZoomDlg(quint8(dataType), "2", "3"));
        // Fields are found by object name. Renaming one in the dialog makes findChild() return
        // null, and the test then crashes instead of reporting a difference.
        QCOMPARE(dlg->findChild<QLineEdit*>("editProjectDataLower")->text(), lower);
        QCOMPARE(dlg->findChild<QLineEdit*>("editProjectDataUpper")->text(), upper);
        QCOMPARE(dlg->findChild<QLineEdit*>("editDeviceDataLower")->text(), QString("0"));
        QCOMPARE(dlg->findChild<QLineEdit*>("editDeviceDataUpper")->text(), QString("1000"));
        QCOMPARE(dlg->findChild<QLineEdit*>("editGain")->text(), QString("2"));
        QCOMPARE(dlg->findChild<QLineEdit*>("editOffset")->text(), QString("3"));
    }

    void scalingCalculates_data()
    {
        QTest::addColumn<QStringList>("limits");   // project lower, upper, device lower, upper
        QTest::addColumn<QString>("gain");
        QTest::addColumn<QString>("offset");
        // The rows follow gain = project span / device span and offset = project lower - gain *
        // device lower. For 4 to 20 mA that is 100 / 16 = 6.25 and 0 - 6.25 * 4 = -25; for 4095
        // steps 100 / 4095 is shown as 0.02442.
        QTest::newRow("full 16-bit range") << QStringList{"0", "65535", "0", "1000"} << "65.535" << "0";
        QTest::newRow("4095 steps") << QStringList{"0", "100", "0", "4095"} << "0.02442" << "0";
        QTest::newRow("4 to 20 mA") << QStringList{"0", "100", "4", "20"} << "6.25" << "-25";
        QTest::newRow("empty field reads 0") << QStringList{"", "10", "0", "5"} << "2" << "0";
    }
    void scalingCalculates()
    {
        QFETCH(QStringList, limits);
        QFETCH(QString, gain);
        QFETCH(QString, offset);
        QPointer<CalculateZoomDlg> dlg = new CalculateZoomDlg(DataType_UInt16, "1", "0");
        // Same order as the limits column: project lower and upper, then device lower and upper.
        const char* fields[] = {"editProjectDataLower", "editProjectDataUpper", "editDeviceDataLower",
                                "editDeviceDataUpper"};
        for (int i = 0; i < 4; ++i)
            dlg->findChild<QLineEdit*>(fields[i])->setText(limits.at(i));
        QSignalSpy sent(dlg.data(), &CalculateZoomDlg::signalSendData);
        dlg->findChild<QPushButton*>("btnCalculate")->click();
        QCOMPARE(dlg->findChild<QLineEdit*>("editGain")->text(), gain);
        QCOMPARE(dlg->findChild<QLineEdit*>("editOffset")->text(), offset);
        // Calculating alone fills in the two result fields and hands nothing to the caller.
        QCOMPARE(sent.count(), 0);
        // calculate and set: accepted, recomputed, sent, then deleted
        dlg->findChild<QLineEdit*>("editGain")->setText("9");
        QSignalSpy finished(dlg.data(), &QDialog::finished);
        dlg->findChild<QPushButton*>("btnCalculateSet")->click();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
        QCOMPARE(sent.count(), 1);
        // The gain field held 9 when the button was pressed. Getting the computed gain here shows
        // that the values are worked out again from the limits and not read back from the field;
        // they travel as text, gain first.
        QCOMPARE(sent.first(), (QList<QVariant>{gain, offset}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dlg);
    }

    void scalingCancelSendsNothing()
    {
        QPointer<CalculateZoomDlg> dlg = new CalculateZoomDlg(DataType_UInt16, "1", "0");
        QSignalSpy sent(dlg.data(), &CalculateZoomDlg::signalSendData);
        dlg->findChild<QPushButton*>("btnCancel")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dlg);
        // The spy outlives the dialog and keeps its count, so this also covers anything emitted
        // during the delayed deletion.
        QCOMPARE(sent.count(), 0);
    }
};

// The tests create widgets, so the generated main() has to bring up a QApplication. The class with
// Q_OBJECT is defined in a source file, hence the moc output included at the end.
QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
