// Paints a frame of 500 button-like objects, each with a face, an SVG picture
// and a text, into a QImage, with the parsed pictures kept between paints
// and with every picture parsed again at each paint. Prints the figures;
// it never fails on time.
#include "HButton.h"
#include "StcImage.h"
#include "StcTextStyle.h"
#include "SvgRendererCache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Fills the 25 x 20 grid laid out in main exactly, so a change here must go with one there. With
// 25 pictures, 20 buttons share each one.
const int s_Objects = 500;
const int s_Pictures = 25;
const int s_Rounds = 10;

bool s_ParseEveryPaint = false;

// A button as the object classes paint one state of it.
class BenchButton : public HButton
{
public:
    BenchButton(const QRectF& rect, const QString& picturePath, int n)
        : HButton(rect)
    {
        SetFaceStyle(quint8(n % 20));
        m_Picture.SetPath(picturePath, true);
        // Buttons that share a picture are 25 apart in n, so each picture is drawn both stretched
        // and unstretched: picture 0 by button 0 and by button 25.
        m_Picture.stretch = n % 2 == 0;
        m_Text.font = QFont(QStringLiteral("DejaVu Sans"));
        m_Text.font.setPixelSize(12);
        m_Label = QStringLiteral("Btn%1").arg(n);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF r = GetLocalRect();
        DrawShape(painter, r, GetBrush(), QBrush(QColor(80, 140, 220)), Qt::white, quint8(15));
        // Cleared for every button, not once a frame: otherwise buttons sharing a picture could
        // reuse it within the frame. The cost of clearing is part of the measured time.
        if (s_ParseEveryPaint)
            SvgRendererCache::Clear();
        DrawPicture(painter, r, m_Picture);
        DrawText(painter, r, m_Label, m_Text);
    }

private:
    StcImage m_Picture;
    StcTextStyle m_Text;
    QString m_Label;
};

// An SVG drawing of moderate size: a gradient, a few shapes and a path.
QByteArray PictureSource(int n)
{
    // The end colour differs for each n, so no two files are equal. For n 0 to 24 it runs from
    // 203040 to 987870, always six digits, so it needs no padding.
    QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
                     "<defs><linearGradient id='g' x1='0' y1='0' x2='1' y2='1'>"
                     "<stop offset='0' stop-color='#ffffff'/><stop offset='1' stop-color='#"
                     + QByteArray::number(0x203040 + n * 0x050302, 16) + "'/></linearGradient></defs>"
                     "<rect x='2' y='2' width='60' height='60' rx='8' fill='url(#g)' stroke='#333'/>";
    // Centres lie in 8..55 and radii in 2..6, so every circle stays inside the 64 x 64 view box.
    // For n = 3 and i = 5: cx 46, cy 18, r 2.
    for (int i = 0; i < 12; ++i)
        svg += "<circle cx='" + QByteArray::number(8 + (i * 7 + n) % 48) + "' cy='"
               + QByteArray::number(8 + (i * 11 + n) % 48) + "' r='" + QByteArray::number(2 + i % 5)
               + "' fill='#" + QByteArray::number(0x102030 * (i + 1) % 0xFFFFFF, 16).rightJustified(6, '0')
               + "'/>";
    svg += "<path d='M8 56 C 20 30, 44 30, 56 56' fill='none' stroke='#000' stroke-width='2'/></svg>";
    return svg;
}

// Returns the seconds of all rounds together, filling the image included; main divides by s_Rounds
// for one frame.
double PaintRounds(QGraphicsScene& scene, QImage& image)
{
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < s_Rounds; ++round) {
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, image.rect(), scene.sceneRect());
    }
    return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which picks the platform; a value already in
    // the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < s_Pictures; ++i) {
        const QString path = dir.filePath(QStringLiteral("pic%1.svg").arg(i));
        // Closed at the end of each pass, so the content is on disk before a button uses the path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(PictureSource(i));
        paths << path;
    }

    // 25 columns x 20 rows of 60 x 40 objects
    QGraphicsScene scene(0, 0, 1600, 880);
    for (int n = 0; n < s_Objects; ++n) {
        auto* button = new BenchButton(QRectF(-30, -20, 60, 40), paths.at(n % s_Pictures), n);
        // Steps of 64 x 44 leave gaps of 4 between buttons. Button 26 is in column 1, row 1, at
        // (104, 68).
        button->setPos(40 + (n % 25) * 64, 24 + (n / 25) * 44);
        scene.addItem(button);
    }
    QImage image(1600, 880, QImage::Format_ARGB32_Premultiplied);

    SvgRendererCache::Clear();
    PaintRounds(scene, image);  // first paint parses the pictures
    const double cached = PaintRounds(scene, image);
    // Never set back, so the kept-parsed rounds have to run first.
    s_ParseEveryPaint = true;
    const double parsed = PaintRounds(scene, image);

    std::printf("objects %d, distinct SVG pictures %d, frames %d\n", s_Objects, s_Pictures, s_Rounds);
    std::printf("pictures kept parsed:     %.3f s, %.2f ms per frame\n", cached, cached * 1000 / s_Rounds);
    std::printf("pictures parsed per paint: %.3f s, %.2f ms per frame\n", parsed, parsed * 1000 / s_Rounds);
    std::printf("ratio parsed/kept: %.2f\n", cached > 0 ? parsed / cached : 0.0);
    return 0;
}
