// Picture cells, group cells and text labels of the picture dialogs: type
// numbers and flags, what each paints (picture inset, nothing for an empty
// path, selection frame, the group's texts) and the cached image.
#include "ImgGroup.h"
#include "ImgItem.h"
#include "TextItem.h"

#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const int kOffset = 10;  // the item is painted at (10, 10) of the canvas

QString WritePng(const QTemporaryDir& dir, const QString& name, const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

QString WriteSvg(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("red.svg");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
               "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>");
    return path;
}

// Paints the item directly, as a view would, onto a white canvas with a black
// one-pixel pen.
QImage PaintItem(QGraphicsItem* item, const QSize& canvas = QSize(130, 130))
{
    QImage image(canvas, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    painter.translate(kOffset, kOffset);
    item->paint(&painter, nullptr, nullptr);
    return image;
}

int CountNot(const QImage& image, const QRect& area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) != colour;
    return n;
}

int CountIs(const QImage& image, const QRect& area, QRgb colour)
{
    return area.width() * area.height() - CountNot(image, area, colour);
}

// The frame's (black) pixels on the ring just around the item's rectangle.
int FramePixels(const QImage& image, const QRectF& itemRect)
{
    const QRgb black = qRgb(0, 0, 0);
    const QRect outer = itemRect.toRect().translated(kOffset, kOffset).adjusted(-1, -1, 1, 1);
    const QRect inner = outer.adjusted(2, 2, -2, -2);
    return CountIs(image, outer, black) - CountIs(image, inner, black);
}

} // namespace

class TestImgItems : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_Dir.isValid()); }

    void typesAndFlags_data();
    void typesAndFlags();
    void pictureDrawnInset_data();
    void pictureDrawnInset();
    void selectionFrame_data();
    void selectionFrame();
    void cachedUntilUpdated();
    void groupCell_data();
    void groupCell();
    void textCentredAndNeverSelected();

private:
    QTemporaryDir m_Dir;
};

void TestImgItems::typesAndFlags_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<bool>("cached");
    QTest::newRow("picture cell") << 0 << 65637 << true << true;
    QTest::newRow("group cell") << 1 << 65638 << true << true;
    QTest::newRow("text label") << 2 << 65639 << false << false;
}

void TestImgItems::typesAndFlags()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(bool, selectable);
    QFETCH(bool, cached);
    const QRectF rect(0, 0, 70.4, 69.6);
    QScopedPointer<QGraphicsRectItem> item;
    if (kind == 0)
        item.reset(new ImgItem("a.png", 2, rect));
    else if (kind == 1)
        item.reset(new ImgGroup("g", rect));
    else
        item.reset(new TextItem("t", rect));
    QCOMPARE(item->type(), type);
    QCOMPARE(item->rect(), rect);
    QCOMPARE(bool(item->flags() & QGraphicsItem::ItemIsSelectable), selectable);
    QCOMPARE(item->cacheMode(),
             cached ? QGraphicsItem::ItemCoordinateCache : QGraphicsItem::NoCache);
    if (kind == 0) {
        auto* cell = static_cast<ImgItem*>(item.data());
        QCOMPARE(cell->imgPath, QString("a.png"));
        QVERIFY(cell->isSvg);  // any non-zero flag is true
        QCOMPARE(int(cell->colorCount), 0);
        QCOMPARE(int(cell->stateIndex), 0);
    }
    if (kind == 1) {
        auto* group = static_cast<ImgGroup*>(item.data());
        QCOMPARE(group->name, QString("g"));
        QVERIFY(group->states.isEmpty() && group->objNames.isEmpty());
        QCOMPARE(int(group->stateCount), 0);
        QCOMPARE(group->groupNo, 0);
        QVERIFY(!group->QObject::parent());
    }
}

void TestImgItems::pictureDrawnInset_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("svg");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QRect>("expected");  // red area in item coordinates
    QTest::addColumn<QRectF>("rect");
    // 100 x 100 cell, one-pixel pen: the picture fills 91 x 91 from (5, 5)
    const QRectF cell(0, 0, 100, 100);
    QTest::newRow("square raster") << "square.png" << false << QSize(20, 20) << QRect(5, 5, 91, 91) << cell;
    QTest::newRow("wide raster keeps its aspect")
        << "wide.png" << false << QSize(182, 91) << QRect(5, 28, 91, 45) << cell;
    QTest::newRow("svg") << "red.svg" << true << QSize() << QRect(5, 5, 91, 91) << cell;
    // the picture's corner is (5, 5) whatever the rectangle's own corner
    QTest::newRow("rectangle away from the origin")
        << "square.png" << false << QSize(20, 20) << QRect(5, 5, 61, 61) << QRectF(40, 40, 70, 70);
}

void TestImgItems::pictureDrawnInset()
{
    QFETCH(QString, file);
    QFETCH(bool, svg);
    QFETCH(QSize, pictureSize);
    QFETCH(QRect, expected);
    QFETCH(QRectF, rect);
    const QString path = svg ? WriteSvg(m_Dir) : WritePng(m_Dir, file, pictureSize, Qt::red);
    ImgItem item(path, svg, rect);
    const QImage image = PaintItem(&item);
    const QRect red = expected.translated(kOffset, kOffset);
    // inside the expected area all red (one pixel of anti-aliasing at the edges allowed)
    QCOMPARE(CountIs(image, red.adjusted(1, 1, -1, -1), kRed), (red.width() - 2) * (red.height() - 2));
    // nothing outside it: the margin of 5 stays empty
    QCOMPARE(CountIs(image, image.rect(), kRed) - CountIs(image, red, kRed), 0);
    QVERIFY(CountIs(image, red, kRed) >= (red.width() - 1) * (red.height() - 1));
}

void TestImgItems::selectionFrame_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<bool>("selected");
    QTest::newRow("empty path, not selected: nothing") << false << false;
    QTest::newRow("empty path, selected: only the frame") << false << true;
    QTest::newRow("picture, selected: picture and frame") << true << true;
    QTest::newRow("picture, not selected: no frame") << true << false;
    QTest::newRow("missing file: a crossed frame") << true << false;
}

void TestImgItems::selectionFrame()
{
    QFETCH(bool, withPicture);
    QFETCH(bool, selected);
    const bool missing = QByteArray(QTest::currentDataTag()).startsWith("missing");
    QString path;
    if (withPicture)
        path = missing ? m_Dir.filePath("gone.png") : WritePng(m_Dir, "sq.png", QSize(8, 8), Qt::red);
    const QRectF rect(0, 0, 100, 100);
    QGraphicsScene scene;
    auto* item = new ImgItem(path, 0, rect);
    scene.addItem(item);
    item->setSelected(selected);
    QCOMPARE(item->isSelected(), selected);

    const QImage image = PaintItem(item);
    const bool drawn = withPicture && !missing;
    QCOMPARE(CountIs(image, image.rect(), kRed) > 0, drawn);
    // frame: 100 x 100 from (-0.5, -0.5), i.e. on the ring around the rectangle
    const int ring = FramePixels(image, rect);
    if (selected)
        QVERIFY2(ring >= 4 * 99, qPrintable(QString::number(ring)));
    else
        QCOMPARE(ring, 0);
    const QRect inside = rect.toRect().translated(kOffset, kOffset).adjusted(2, 2, -2, -2);
    if (missing) {
        // a picture that cannot be read shows as a crossed frame, so the cell
        // does not pass for a blank state
        QVERIFY(image.pixelColor(inside.center()) != kWhite);
        QVERIFY(CountNot(image, inside, kWhite) < inside.width() * inside.height() / 4);  // lines, no fill
    } else {
        // inside, only the picture: no frame or outline drawn within the cell
        QCOMPARE(CountNot(image, inside, kWhite), CountIs(image, inside, kRed));
    }
    // nothing beyond the frame
    const QRect outer = rect.toRect().translated(kOffset, kOffset).adjusted(-1, -1, 1, 1);
    QCOMPARE(CountNot(image, image.rect(), kWhite), CountNot(image, outer, kWhite));
}

// The cell keeps its cached image until it is invalidated; SetPath does so.
void TestImgItems::cachedUntilUpdated()
{
    const QString red = WritePng(m_Dir, "cache_red.png", QSize(8, 8), Qt::red);
    const QString blue = WritePng(m_Dir, "cache_blue.png", QSize(8, 8), Qt::blue);
    QGraphicsScene scene(0, 0, 100, 100);
    auto* item = new ImgItem(red, 0, QRectF(0, 0, 100, 100));
    scene.addItem(item);
    auto render = [&scene] {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(kWhite);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
        return image.pixel(50, 50);
    };
    QCOMPARE(render(), kRed);
    item->imgPath = blue;  // changed in place, not invalidated
    QCOMPARE(render(), kRed);
    item->SetPath(blue, false);
    QCOMPARE(item->imgPath, blue);
    QCOMPARE(render(), qRgb(0, 0, 255));
}

void TestImgItems::groupCell_data()
{
    QTest::addColumn<int>("states");
    QTest::addColumn<int>("groupNo");
    QTest::addColumn<int>("staleCount");
    QTest::newRow("no states") << 0 << 1 << 0;
    QTest::newRow("two states, stale count") << 2 << 12 << 7;
    QTest::newRow("one state") << 1 << 3 << 0;
}

void TestImgItems::groupCell()
{
    QFETCH(int, states);
    QFETCH(int, groupNo);
    QFETCH(int, staleCount);
    const QString red = WritePng(m_Dir, "g_red.png", QSize(8, 8), Qt::red);
    const QString blue = WritePng(m_Dir, "g_blue.png", QSize(8, 8), Qt::blue);
    const QRectF rect(0, 0, 90, 105);
    ImgGroup group("grp", rect);
    QList<ImgItem*> owned;
    for (int i = 0; i < states; ++i)
        owned.append(new ImgItem(i == 0 ? red : blue, 0, QRectF(0, 0, 70, 70)));
    group.states = owned;
    group.groupNo = groupNo;
    group.stateCount = quint16(staleCount);

    const QImage image = PaintItem(&group);
    QCOMPARE(int(group.stateCount), states);

    // first state's picture in (15, 0, 60, 60), nothing of the other states
    const QRect picture = QRect(15, 0, 60, 60).translated(kOffset, kOffset);
    QCOMPARE(CountIs(image, picture, kRed), states > 0 ? 60 * 60 : 0);
    QCOMPARE(CountIs(image, image.rect(), qRgb(0, 0, 255)), 0);

    // the two texts, centred in their bands, read from the state list
    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(kWhite);
    {
        QPainter painter(&expected);
        painter.setPen(QPen(Qt::black, 1));
        painter.translate(kOffset, kOffset);
        painter.drawText(QRectF(0, 65, 90, 20), Qt::AlignCenter, QString("编号：%1").arg(groupNo));
        painter.drawText(QRectF(0, 85, 90, 20), Qt::AlignCenter, QString("状态数：%1").arg(states));
    }
    const QRect texts = QRect(0, 62, 90, 43).translated(kOffset, kOffset);
    QVERIFY(CountNot(expected, texts, kWhite) > 0);
    QCOMPARE(image.copy(texts), expected.copy(texts));
    QCOMPARE(FramePixels(image, rect), 0);

    // selected: the frame as the picture cell draws it
    QGraphicsScene scene;
    auto* selectable = new ImgGroup("grp", rect);
    scene.addItem(selectable);
    selectable->setSelected(true);
    QVERIFY(FramePixels(PaintItem(selectable), rect) >= 2 * 89 + 2 * 104);
    qDeleteAll(owned);  // the group only refers to its states
}

void TestImgItems::textCentredAndNeverSelected()
{
    QGraphicsScene scene(0, 0, 300, 100);
    auto* label = new TextItem("状态0", QRectF(0, 0, 100, 20));
    auto* cell = new ImgItem(QString(), 0, QRectF(0, 30, 100, 100));
    scene.addItem(label);
    scene.addItem(cell);
    scene.setSelectionArea(QPainterPath([] { QPainterPath p; p.addRect(-10, -10, 400, 400); return p; }()));
    QVERIFY(cell->isSelected());
    QVERIFY(!label->isSelected());

    const QImage image = PaintItem(label);
    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(kWhite);
    {
        QPainter painter(&expected);
        painter.setPen(QPen(Qt::black, 1));
        painter.translate(kOffset, kOffset);
        painter.drawText(label->boundingRect(), Qt::AlignCenter, "状态0");
    }
    QVERIFY(CountNot(image, image.rect(), kWhite) > 0);
    QCOMPARE(image, expected);
}

QTEST_MAIN(TestImgItems)
#include "tst_imgitems.moc"
