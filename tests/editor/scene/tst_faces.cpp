// Faces of the button-like objects: the twenty face styles as painted by the
// object painter and by the picker's previews, the face-style picker, and the
// text and picture painters of the button base.
#include "FakeUiService.h"
#include "EditorGlobals.h"
#include "FolderFiles.h"
#include "HButton.h"
#include "MissingPicture.h"
#include "OutputRows.h"
#include "ShapeDlg.h"
#include "ShapeItem.h"
#include "ShapeScene.h"
#include "StcImage.h"
#include "StcTextStyle.h"
#include "SvgRendererCache.h"
#include "Utility.h"

#include <QFontDatabase>
#include <QGraphicsView>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every face is painted into this rectangle of a 140 x 140 image.
const QRectF s_Rect(20, 20, 100, 100);
const QColor s_Background(0, 128, 0);
const QColor s_Border(200, 0, 0);
const QColor s_Fill(0, 0, 200);

// Pixels that tell the faces apart, for the rectangle above: the bands of a
// bevel, the corners that rounded and elliptic faces leave out, the outer
// edges (lines at x or y = 20 and 120), the edges of the face rectangle at
// an inset of 1/20 (25, 115) and 1/10 (30, 110), and the corners where the
// engraving's two colours meet.
const QPoint s_Probes[] = {
    {70, 70},   // centre
    {70, 22},   // top band
    {22, 70},   // left band
    {70, 117},  // bottom band
    {117, 70},  // right band
    {21, 21},   // outer corner
    {23, 23},   // inside a corner radius of 10
    {70, 20},   // top edge
    {70, 120},  // bottom edge, just outside the filled areas
    {20, 70},   // left edge
    {120, 70},  // right edge
    {22, 20},   // top edge near its left end
    {70, 25},   // top of the 1/20 face rectangle
    {70, 115},  // below the 1/20 face rectangle
    {70, 30},   // top of the 1/10 face rectangle
    {70, 110},  // below the 1/10 face rectangle
    {25, 115},  // bottom-left corner of the 1/20 engraving
    {24, 115},  // just left of it, inside a thick engraving line
    {30, 110},  // bottom-left corner of the 1/10 engraving
};
const int s_ProbeCount = int(sizeof(s_Probes) / sizeof(s_Probes[0]));

// F fill, B border colour, G background, W white, K black, a number a grey,
// "-" a pixel on a bevel's diagonal or an ellipse's edge (not checked).
QColor ExpectedColour(const QString& token)
{
    if (token == QLatin1String("F"))
        return s_Fill;
    if (token == QLatin1String("B"))
        return s_Border;
    if (token == QLatin1String("G"))
        return s_Background;
    if (token == QLatin1String("W"))
        return Qt::white;
    if (token == QLatin1String("K"))
        return Qt::black;
    if (token == QLatin1String("-"))
        return QColor();
    const int grey = token.toInt();
    return QColor(grey, grey, grey);
}

QImage NewImage(int width = 140, int height = 140)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(s_Background);
    return image;
}

// The face of `button` painted the way the objects' paint operations do.
QImage PaintFace(HButton& button, const QRectF& rect, const QBrush& fill, const QColor& second, quint8 fillStyle)
{
    QImage image = NewImage();
    QPainter painter(&image);
    button.DrawShape(&painter, rect, button.GetBrush(), fill, second, fillStyle);
    return image;
}

QString ColourText(const QColor& c)
{
    return QString("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Bounding box of the pixels that differ from the background.
QRect InkBox(const QImage& image, const QColor& background = s_Background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Bounding box of the pixels whose red part is above half.
QRect RedBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).red() > 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool SameColour(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

const char* const s_RedSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
                             "<rect width='10' height='10' fill='#ff0000'/></svg>";
const char* const s_BlueSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
                              "<rect width='10' height='10' fill='#0000ff'/></svg>";

}  // namespace

class TestFaces : public QObject
{
    Q_OBJECT

    // Fonts are pinned so that the text pixels do not depend on the machine's
    // default font.
    QFont m_LabelFont;
    QFont m_TextFont;
    QTemporaryDir m_Dir;

private Q_SLOTS:
    void initTestCase()
    {
        m_LabelFont = QFont(QStringLiteral("WenQuanYi Micro Hei"));
        m_LabelFont.setPixelSize(12);
        QCOMPARE(QFontInfo(m_LabelFont).family(), QStringLiteral("WenQuanYi Micro Hei"));
        QApplication::setFont(m_LabelFont);
        m_TextFont = QFont(QStringLiteral("DejaVu Sans"));
        m_TextFont.setPixelSize(20);
        QCOMPARE(QFontInfo(m_TextFont).family(), QStringLiteral("DejaVu Sans"));
        QVERIFY(m_Dir.isValid());
    }

    // ---- the faces of the object painter ----

    void faces_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("expected");
        // clang-format off
        //                               centre, bands T L B R, corners 21 23, edges T B L R, T-start,
        //                               face 1/20 T B, face 1/10 T B, relief corners 25|115 24|115 30|110
        QTest::newRow("0 flat")        << 0  << "F B B B B B B B G B G B F B F F B B F";
        QTest::newRow("1 fill only")   << 1  << "F F F F F F F F G F G F F F F F F F F";
        QTest::newRow("2 rounded")     << 2  << "F B B B B G B B G B G G F B F F B B F";
        QTest::newRow("3 rounded fill")<< 3  << "F F F F F G F F G F G G F F F F F F F";
        QTest::newRow("4 ellipse")     << 4  << "F B B B B G G - G - G G B B - - G G G";
        QTest::newRow("5 raised")      << 5  << "F 140 163 117 71 - - B G B B 140 F 117 F F - - F";
        QTest::newRow("6 raised")      << 6  << "F 232 255 71 23 - - B B B B B F 71 F F - - F";
        QTest::newRow("7 bevel")       << 7  << "F 140 163 140 94 - - B B 163 G B 140 140 F 140 - - -";
        QTest::newRow("8 raised")      << 8  << "F 232 255 163 140 - - B B B B B 232 163 F 163 - - -";
        QTest::newRow("9 raised")      << 9  << "F 232 255 71 23 - - B B 255 G B 232 71 F 71 - - -";
        QTest::newRow("10 sunken")     << 10 << "F 140 117 232 255 - - B B 117 G B 140 232 F 232 - - -";
        QTest::newRow("11 sunken")     << 11 << "F 71 23 232 255 - - B B 23 G B 71 232 F 232 - - -";
        QTest::newRow("12 sunken")     << 12 << "F 71 23 232 255 - - 71 G B B 71 B B F F - - F";
        QTest::newRow("13 engraved")   << 13 << "F B B B B B B B G B G B B B W K B B W";
        QTest::newRow("14 engraved")   << 14 << "F B B B B B B B G B G B K W F F K B F";
        QTest::newRow("15 engraved")   << 15 << "F B B B B B B B G B G B B B K W B B K";
        QTest::newRow("16 flat bevel") << 16 << "F 232 255 232 255 - - 232 G B B 232 B B F F - - F";
        QTest::newRow("17 thick")      << 17 << "F B B B B B W B G B G B W K F F W W F";
        QTest::newRow("18 thick")      << 18 << "F B B B B B K B G B G B K W F F K K F";
        QTest::newRow("19 ellipse")    << 19 << "F F F F F G G - G - G G F F F F G G G";
        QTest::newRow("20 none")       << 20 << "G G G G G G G G G G G G G G G G G G G";
        QTest::newRow("255 none")      << 255 << "G G G G G G G G G G G G G G G G G G G";
        // clang-format on
    }

    void faces()
    {
        QFETCH(int, style);
        QFETCH(QString, expected);
        const QStringList tokens = expected.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(tokens.size(), s_ProbeCount);

        HButton button(s_Rect);
        button.SetBrush(QBrush(s_Border));
        button.SetFaceStyle(quint8(style));
        // fill style 1 is solid: the fill brush's own colour, not the second one
        const QImage image = PaintFace(button, s_Rect, QBrush(s_Fill), Qt::yellow, 1);

        QStringList wrong;
        for (int i = 0; i < s_ProbeCount; ++i) {
            const QColor want = ExpectedColour(tokens.at(i));
            const QPoint p = s_Probes[i];
            if (want.isValid() && image.pixelColor(p) != want)
                wrong << QString("(%1, %2) is %3, not %4")
                             .arg(p.x()).arg(p.y()).arg(ColourText(image.pixelColor(p)), tokens.at(i));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    void newButtonHasGreyFrameAndFlatFace()
    {
        HButton button(s_Rect);
        QCOMPARE(button.GetBrush().color(), QColor(192, 192, 192));
        QCOMPARE(button.GetBrush().style(), Qt::SolidPattern);
        QCOMPARE(button.GetFaceStyle(), quint8(0));
    }

    // A gradient runs across the face rectangle: from the inset edge in faces
    // with a frame, from the object's edge in faces 1 and 3.
    void gradientSpansFace_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("0 inset 1/20") << 0 << 25 << 114;
        QTest::newRow("7 inset 1/10") << 7 << 30 << 109;
        QTest::newRow("1 whole") << 1 << 20 << 119;
        QTest::newRow("3 whole") << 3 << 20 << 119;
    }

    void gradientSpansFace()
    {
        QFETCH(int, style);
        QFETCH(int, left);
        QFETCH(int, right);
        HButton button(s_Rect);
        button.SetFaceStyle(quint8(style));
        // fill style 15: horizontal from the second colour to the first
        const QImage image = PaintFace(button, s_Rect, QBrush(Qt::red), Qt::blue, 15);
        const QColor first = image.pixelColor(left, 70);
        const QColor last = image.pixelColor(right, 70);
        // half a pixel into a span of 80 to 100 pixels: within 4 of the end colours
        QVERIFY2(SameColour(first, Qt::blue, 4), qPrintable(ColourText(first)));
        QVERIFY2(SameColour(last, Qt::red, 4), qPrintable(ColourText(last)));
    }

    // Fill style 0 leaves only what the face draws in the frame brush and
    // the bevel greys; faces 1, 3 and 19 then draw nothing.
    void transparentFillLeavesFrameOnly_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QColor>("centre");
        QTest::addColumn<QColor>("band");
        const QColor frame(192, 192, 192);
        QTest::newRow("0") << 0 << frame << frame;
        QTest::newRow("6") << 6 << s_Background << QColor(232, 232, 232);
        QTest::newRow("1") << 1 << s_Background << s_Background;
        QTest::newRow("3") << 3 << s_Background << s_Background;
        QTest::newRow("19") << 19 << s_Background << s_Background;
    }

    void transparentFillLeavesFrameOnly()
    {
        QFETCH(int, style);
        QFETCH(QColor, centre);
        QFETCH(QColor, band);
        HButton button(s_Rect);
        button.SetFaceStyle(quint8(style));
        const QImage image = PaintFace(button, s_Rect, QBrush(s_Fill), Qt::yellow, 0);
        QCOMPARE(image.pixelColor(70, 70), centre);
        QCOMPARE(image.pixelColor(70, 22), band);
    }

    void degenerateRectanglesStayInPlace()
    {
        for (int style = 0; style < 20; ++style) {
            HButton button(s_Rect);
            button.SetFaceStyle(quint8(style));
            for (const QRectF& r : {QRectF(20, 20, 0, 100), QRectF(20, 20, 100, 0), QRectF(20, 20, 0, 0)}) {
                const QImage image = PaintFace(button, r, QBrush(s_Fill), Qt::yellow, 15);
                const QRect ink = InkBox(image);
                // thick engraving lines reach 1.75 units past their ends, and
                // on a zero width the shortened top line runs 3.5 units backwards
                QVERIFY2(ink.isNull() || QRect(14, 18, 108, 105).contains(ink),
                         qPrintable(QString("style %1: %2 %3 %4 %5").arg(style).arg(ink.x()).arg(ink.y())
                                    .arg(ink.width()).arg(ink.height())));
            }
        }
    }

    // ---- the picker's previews ----

    void preview_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("expected");
        const QColor frame(224, 224, 224);
        const QColor fill(192, 192, 192);
        QTest::newRow("0 frame in grey 224") << 0 << QPoint(22, 70) << frame;
        QTest::newRow("0 face in grey 192") << 0 << QPoint(40, 40) << fill;
        QTest::newRow("8 bevel") << 8 << QPoint(70, 22) << QColor(232, 232, 232);
        QTest::newRow("6 no bottom outline") << 6 << QPoint(70, 120) << s_Background;
        QTest::newRow("5 no left outline") << 5 << QPoint(20, 70) << QColor(163, 163, 163);
        QTest::newRow("12 no inner line") << 12 << QPoint(40, 25) << fill;
        QTest::newRow("13 engraving kept") << 13 << QPoint(40, 30) << QColor(Qt::white);
        QTest::newRow("18 thick engraving kept") << 18 << QPoint(40, 25) << QColor(Qt::black);
        QTest::newRow("20 no face") << 20 << QPoint(40, 40) << s_Background;
        QTest::newRow("-1 no face") << -1 << QPoint(22, 70) << s_Background;
    }

    void preview()
    {
        QFETCH(int, style);
        QFETCH(QPoint, point);
        QFETCH(QColor, expected);
        // the preview paints its bounding rectangle, which takes half the
        // default pen's width on each side
        ShapeItem item(style, s_Rect.adjusted(0.5, 0.5, -0.5, -0.5));
        QCOMPARE(item.boundingRect(), s_Rect);
        item.SetLabel(QStringLiteral("样式1"));
        QImage image = NewImage();
        QPainter painter(&image);
        item.paint(&painter, nullptr, nullptr);
        painter.end();
        QCOMPARE(image.pixelColor(point), expected);
        // the label lies in the middle, also without a face
        const QRect ink = InkBox(image.copy(45, 55, 50, 30), image.pixelColor(60, 45));
        QVERIFY(!ink.isNull());
        QVERIFY2(qAbs(45 + ink.center().x() - 70) <= 2, qPrintable(QString::number(ink.center().x())));
    }

    // ---- the face-style picker ----

    void pickerShowsTwentyPreviews()
    {
        quint8 style = 7;
        QPointer<ShapeDlg> dlg = new ShapeDlg(&style);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("外形"));
        QVERIFY(dlg->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!(dlg->windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dlg->Scene()->sceneRect(), QRectF(0, 0, 450, 560));
        QCOMPARE(dlg->View()->geometry(), QRect(10, 10, 452, 562));
        QMap<int, ShapeItem*> byStyle;
        for (QGraphicsItem* item : dlg->Scene()->items()) {
            auto* preview = dynamic_cast<ShapeItem*>(item);
            QVERIFY(preview);
            byStyle.insert(preview->Style(), preview);
        }
        QCOMPARE(byStyle.keys().size(), 20);
        QCOMPARE(byStyle.firstKey(), 0);
        QCOMPARE(byStyle.lastKey(), 19);
        QCOMPARE(byStyle[0]->Label(), QStringLiteral("样式1"));
        QCOMPARE(byStyle[19]->Label(), QStringLiteral("样式20"));
        QCOMPARE(byStyle[0]->pos(), QPointF(10, 10));
        QCOMPARE(byStyle[5]->pos(), QPointF(120, 120));
        QCOMPARE(byStyle[19]->pos(), QPointF(340, 450));
        QCOMPARE(byStyle[19]->rect(), QRectF(0, 0, 100, 100));
        QCOMPARE(style, quint8(7));
        delete dlg;
    }

    void pickerStoresPressedStyle_data()
    {
        QTest::addColumn<QPointF>("scenePos");
        QTest::addColumn<int>("expected");  // -1: nothing chosen, the picker stays open
        QTest::newRow("样式1") << QPointF(60, 60) << 0;
        QTest::newRow("样式2 on its label") << QPointF(170, 60) << 1;
        QTest::newRow("样式20 corner") << QPointF(439, 549) << 19;
        QTest::newRow("between columns") << QPointF(115, 60) << -1;
        QTest::newRow("between rows") << QPointF(60, 115) << -1;
    }

    void pickerStoresPressedStyle()
    {
        QFETCH(QPointF, scenePos);
        QFETCH(int, expected);
        quint8 style = 7;
        QPointer<ShapeDlg> dlg = new ShapeDlg(&style);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        QGraphicsView* view = dlg->View();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(scenePos));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (expected < 0) {
            QCOMPARE(style, quint8(7));
            QVERIFY(dlg);
            QVERIFY(dlg->isVisible());
            QVERIFY(dlg->Scene()->selectedItems().isEmpty());
            delete dlg;
        } else {
            QCOMPARE(style, quint8(expected));
            QVERIFY(!dlg);  // closed and deleted itself
        }
    }

    void pickerStoresLowEightBits()
    {
        quint8 style = 0;
        QPointer<ShapeDlg> dlg = new ShapeDlg(&style);
        dlg->ShapeItemClicked(0x113);
        QCOMPARE(style, quint8(0x13));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete dlg;
    }

    void pickerClosedWithoutChoiceKeepsStyle()
    {
        quint8 style = 12;
        QPointer<ShapeDlg> dlg = new ShapeDlg(&style);
        dlg->show();
        dlg->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dlg);
        QCOMPARE(style, quint8(12));
    }

    void pickerRunsAsNestedDialog()
    {
        FakeUiService ui;
        ui.onExec = [](QDialog* dialog) {
            auto* picker = qobject_cast<ShapeDlg*>(dialog);
            Q_EMIT picker->Scene()->ClickedItem(9);
            return int(QDialog::Rejected);
        };
        quint8 style = 0;
        UiService::Instance()->Exec(new ShapeDlg(&style));
        QCOMPARE(ui.execed.size(), 1);
        QCOMPARE(style, quint8(9));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ---- text ----

    // Left-top text starts at the face's inset; the glyph's own bearing is
    // taken from the uninset face 1.
    void textUsesFaceRectangle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("inset");
        QTest::newRow("1 whole") << 1 << 0;
        QTest::newRow("3 whole") << 3 << 0;
        QTest::newRow("19 whole") << 19 << 0;
        QTest::newRow("20 whole") << 20 << 0;
        QTest::newRow("0 one twentieth") << 0 << 5;
        QTest::newRow("17 one twentieth") << 17 << 5;
        QTest::newRow("4 one tenth") << 4 << 10;
        QTest::newRow("15 one tenth") << 15 << 10;
    }

    void textUsesFaceRectangle()
    {
        QFETCH(int, style);
        QFETCH(int, inset);
        auto inkOf = [this](int faceStyle) {
            HButton button(s_Rect);
            button.SetFaceStyle(quint8(faceStyle));
            StcTextStyle text;
            text.font = m_TextFont;
            text.color = QColor(200, 0, 0);
            text.alignment = Qt::AlignLeft | Qt::AlignTop;
            QImage image = NewImage();
            QPainter painter(&image);
            button.DrawText(&painter, s_Rect, QStringLiteral("H"), text);
            return image;
        };
        const QRect bearing = InkBox(inkOf(1)).translated(-20, -20);
        const QImage image = inkOf(style);
        const QRect ink = InkBox(image);
        QCOMPARE(ink.topLeft(), QPoint(20 + inset, 20 + inset) + bearing.topLeft());
        // the stem of the H is drawn in the style's colour
        bool coloured = false;
        for (int x = ink.left(); x <= ink.right(); ++x)
            coloured = coloured || image.pixelColor(x, ink.center().y()) == QColor(200, 0, 0);
        QVERIFY(coloured);
    }

    // Italic text aligned right is laid out in 485/500 of the face's width:
    // doubling the width moves its right edge by 97 units, not 100.
    void italicRightTextIsNarrowed_data()
    {
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("shift");
        QTest::newRow("italic right") << true << int(Qt::AlignRight | Qt::AlignTop) << 97;
        QTest::newRow("upright right") << false << int(Qt::AlignRight | Qt::AlignTop) << 100;
        QTest::newRow("italic left") << true << int(Qt::AlignLeft | Qt::AlignTop) << 0;
    }

    void italicRightTextIsNarrowed()
    {
        QFETCH(bool, italic);
        QFETCH(int, alignment);
        QFETCH(int, shift);
        auto inkIn = [&](double width) {
            HButton button(s_Rect);
            button.SetFaceStyle(1);
            StcTextStyle text;
            text.font = m_TextFont;
            text.font.setItalic(italic);
            text.alignment = alignment;
            QImage image = NewImage(260, 140);
            QPainter painter(&image);
            button.DrawText(&painter, QRectF(20, 20, width, 100), QStringLiteral("HI"), text);
            return InkBox(image);
        };
        const QRect narrow = inkIn(100);
        const QRect wide = inkIn(200);
        const int moved = (alignment & Qt::AlignRight) ? wide.right() - narrow.right() : wide.left() - narrow.left();
        QVERIFY2(qAbs(moved - shift) <= 1, qPrintable(QString::number(moved)));
    }

    void letterSpacingIsAbsolutePixels()
    {
        HButton button(s_Rect);
        button.SetFaceStyle(1);
        StcTextStyle text;
        text.font = m_TextFont;
        text.alignment = Qt::AlignLeft | Qt::AlignTop;
        auto width = [&](quint8 spacing) {
            text.letterSpacing = spacing;
            QImage image = NewImage();
            QPainter painter(&image);
            button.DrawText(&painter, s_Rect, QStringLiteral("HHHH"), text);
            return InkBox(image).width();
        };
        const int plain = width(0);
        QCOMPARE(width(6), plain + 3 * 6);
        // the style keeps the spacing it was drawn with
        QCOMPARE(text.font.letterSpacingType(), QFont::AbsoluteSpacing);
        QCOMPARE(text.font.letterSpacing(), 6.0);
        QCOMPARE(width(0), plain);
    }

    // ---- pictures ----

    void picturePlacement_data()
    {
        QTest::addColumn<bool>("svg");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("faceStyle");
        QTest::addColumn<QRect>("box");
        // object (20, 20, 200, 100); face 1 has no inset, face 0 insets by (10, 5)
        for (bool svg : {true, false}) {
            const char* kind = svg ? "svg " : "png ";
            auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(QString(kind) + name)) << svg; };
            row("stretched") << true << 0x84 << 0 << 1 << QRect(20, 20, 200, 100);
            row("stretched in face") << true << 0x84 << 0 << 0 << QRect(30, 25, 180, 90);
            row("centred ignores margin") << false << 0x84 << 30 << 1 << QRect(70, 45, 100, 50);
            row("bottom right") << false << 0x42 << 0 << 1 << QRect(120, 70, 100, 50);
            row("top left margin") << false << 0x21 << 10 << 1 << QRect(40, 30, 100, 50);
            row("top right margin") << false << 0x22 << 10 << 1 << QRect(100, 30, 100, 50);
            row("left middle margin") << false << 0x81 << 10 << 1 << QRect(40, 45, 100, 50);
            row("bottom middle in face") << false << 0x44 << 10 << 0 << QRect(75, 61, 90, 45);
        }
    }

    void picturePlacement()
    {
        QFETCH(bool, svg);
        QFETCH(bool, stretch);
        QFETCH(int, alignment);
        QFETCH(int, margin);
        QFETCH(int, faceStyle);
        QFETCH(QRect, box);
        QString path;
        if (svg) {
            path = m_Dir.filePath(QStringLiteral("red.svg"));
            WriteFileBytes(path, s_RedSvg);
        } else {
            path = m_Dir.filePath(QStringLiteral("red.png"));
            QImage red(10, 10, QImage::Format_RGB32);
            red.fill(Qt::red);
            QVERIFY(red.save(path));
        }
        StcImage picture;
        picture.SetPath(path, svg);
        picture.stretch = stretch;
        picture.alignment = alignment;
        picture.margin = quint8(margin);

        HButton button(QRectF(20, 20, 200, 100));
        button.SetFaceStyle(quint8(faceStyle));
        QImage image = NewImage(260, 140);
        QPainter painter(&image);
        button.DrawPicture(&painter, QRectF(20, 20, 200, 100), picture);
        painter.end();
        QCOMPARE(RedBox(image), box);
    }

    // A picture that cannot be read shows as a crossed frame where the
    // picture would be, so the user sees that something is missing.
    void unreadablePictureDrawsPlaceholder_data()
    {
        QTest::addColumn<bool>("svg");
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        QTest::addColumn<bool>("stretch");
        QTest::newRow("missing svg") << true << QByteArray() << true;
        QTest::newRow("broken svg") << true << QByteArray("<svg") << false;
        QTest::newRow("missing raster") << false << QByteArray() << false;
        QTest::newRow("broken raster") << false << QByteArray("not a picture") << true;
    }

    void unreadablePictureDrawsPlaceholder()
    {
        QFETCH(bool, svg);
        QFETCH(QByteArray, content);
        QFETCH(bool, stretch);
        const QString path = m_Dir.filePath(QStringLiteral("unreadable_%1").arg(QTest::currentDataTag()));
        if (!content.isEmpty())
            WriteFileBytes(path, content);
        StcImage picture;
        picture.SetPath(path, svg);
        picture.stretch = stretch;
        HButton button(s_Rect);
        QImage image = NewImage();
        QPainter painter(&image);
        button.DrawPicture(&painter, s_Rect, picture);
        painter.end();
        // stretched: the whole face rectangle (25, 25, 90, 90 for style 0);
        // otherwise the centred half-size box
        const QRectF expected = stretch ? QRectF(25, 25, 90, 90) : QRectF(47.5, 47.5, 45, 45);
        const QRect ink = InkBox(image);
        QVERIFY2(qAbs(ink.left() - expected.left()) <= 1 && qAbs(ink.top() - expected.top()) <= 1
                     && qAbs(ink.right() + 1 - expected.right()) <= 1
                     && qAbs(ink.bottom() + 1 - expected.bottom()) <= 1,
                 qPrintable(QString("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        // the diagonals cross in the middle
        QVERIFY(image.pixelColor(expected.center().toPoint()) != s_Background);
    }

    // An SVG picture is parsed once; a changed file is parsed again, and the
    // pixels kept of the old drawing are not shown any more.
    void svgPictureIsParsedOnce()
    {
        SvgRendererCache::Clear();
        const QString path = m_Dir.filePath(QStringLiteral("cached.svg"));
        WriteFileBytes(path, s_RedSvg);
        const QSharedPointer<QSvgRenderer> first = SvgRendererCache::Get(path);
        QVERIFY(first->isValid());
        QCOMPARE(SvgRendererCache::Get(path).data(), first.data());
        const auto centreShown = [&path] {
            StcImage picture;
            picture.SetPath(path, true);
            HButton button(s_Rect);
            button.SetFaceStyle(1);
            QImage image = NewImage();
            QPainter painter(&image);
            button.DrawPicture(&painter, s_Rect, picture);
            painter.end();
            return image.pixelColor(70, 70);
        };
        QCOMPARE(centreShown(), QColor(Qt::red));

        WriteFileBytes(path, s_BlueSvg);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(centreShown(), QColor(Qt::blue));
        QVERIFY(SvgRendererCache::Get(path).data() != first.data());
    }

    // A library picture that cannot be read is reported once in the output
    // window, after painting and not at every repaint; painting opens no box.
    void unreadableLibraryPictureReportedOnce()
    {
        FakeUiService ui;
        g_ShowMessageOn = true;
        MissingPicture::Flush();  // rows other cases queued
        Utility::ClearMessages();
        MissingPicture::Forget();
        SvgRendererCache::Clear();
        const QString path = QStringLiteral(":/no/such/picture.svg");
        StcImage picture;
        picture.SetPath(path, true);
        HButton button(s_Rect);
        QImage image = NewImage();
        QPainter painter(&image);
        button.DrawPicture(&painter, s_Rect, picture);
        QVERIFY(OutputTexts().isEmpty());  // nothing reaches another widget while painting
        button.DrawPicture(&painter, s_Rect, picture);
        painter.end();
        QVERIFY(ui.messages.isEmpty());
        QTRY_COMPARE(OutputTexts().size(), 1);
        QVERIFY(OutputTexts().first().contains(path));
        QVERIFY(!InkBox(image).isNull());
        QTest::qWait(20);
        QCOMPARE(OutputTexts().size(), 1);
    }
};

QTEST_MAIN(TestFaces)
#include "tst_faces.moc"
