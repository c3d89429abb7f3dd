// Draws the pictures that the panel's keyboards put on their keys and the
// pop-up window's title bar on its close button, at build time:
//
//     qn_keypics <folder>
//
// writes arrowleft.svg and arrowright.svg (the pinyin keyboard's candidate
// arrows), backspace.png, caplock.png, enter.png, pack_up.png and space.png
// (its function keys), closeButton.png (the close button) and keypics.qrc,
// which lists them under :/underlykeyimg/ by their names without the
// extension, as the editor's build copies them to the panel.
//
// The keys are blue with white letters, so the key pictures are white
// strokes on a transparent ground; the close button sits on title bars of
// any colour, so it is a red disc with a white cross.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <functional>

namespace {

constexpr int Size = 64;
const QColor Stroke(Qt::white);

using Drawing = std::function<void(QPainter&)>;

QPen WhitePen(qreal width)
{
    QPen pen(Stroke, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

bool WritePng(const QString& path, const Drawing& draw)
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return image.save(path, "PNG");
}

bool WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// A filled arrow head pointing left (or right) in a 64-unit square.
QByteArray ArrowSvg(bool left)
{
    const char* points = left ? "42,10 18,32 42,54" : "22,10 46,32 22,54";
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
                      "  <polyline points=\"")
        + points
        + "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"8\" stroke-linecap=\"round\" "
          "stroke-linejoin=\"round\"/>\n</svg>\n";
}

// A key with an x on it, pointing left: delete the character before.
void Backspace(QPainter& p)
{
    QPainterPath key;
    key.moveTo(22, 14);
    key.lineTo(56, 14);
    key.lineTo(56, 50);
    key.lineTo(22, 50);
    key.lineTo(6, 32);
    key.closeSubpath();
    p.setPen(WhitePen(4));
    p.drawPath(key);
    p.drawLine(QPointF(30, 24), QPointF(46, 40));
    p.drawLine(QPointF(46, 24), QPointF(30, 40));
}

// An outlined arrow up over a bar: capitals.
void CapsLock(QPainter& p)
{
    QPainterPath arrow;
    arrow.moveTo(32, 6);
    arrow.lineTo(56, 30);
    arrow.lineTo(42, 30);
    arrow.lineTo(42, 44);
    arrow.lineTo(22, 44);
    arrow.lineTo(22, 30);
    arrow.lineTo(8, 30);
    arrow.closeSubpath();
    p.setPen(WhitePen(4));
    p.drawPath(arrow);
    p.drawLine(QPointF(22, 54), QPointF(42, 54));
}

// The return arrow: down from the top right, then to the left.
void Enter(QPainter& p)
{
    p.setPen(WhitePen(5));
    QPainterPath line;
    line.moveTo(52, 10);
    line.lineTo(52, 38);
    line.lineTo(14, 38);
    p.drawPath(line);
    QPainterPath head;
    head.moveTo(24, 26);
    head.lineTo(12, 38);
    head.lineTo(24, 50);
    p.drawPath(head);
}

// A keyboard over a chevron pointing down: put the keyboard away.
void PackUp(QPainter& p)
{
    p.setPen(WhitePen(3));
    p.drawRoundedRect(QRectF(8, 8, 48, 30), 4, 4);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column)
            p.drawPoint(QPointF(15 + column * 8.5, 17 + row * 9));
    }
    p.setPen(WhitePen(5));
    p.drawLine(QPointF(20, 46), QPointF(32, 56));
    p.drawLine(QPointF(32, 56), QPointF(44, 46));
}

// The space bracket: a bar with raised ends.
void Space(QPainter& p)
{
    p.setPen(WhitePen(5));
    QPainterPath bracket;
    bracket.moveTo(8, 28);
    bracket.lineTo(8, 42);
    bracket.lineTo(56, 42);
    bracket.lineTo(56, 28);
    p.drawPath(bracket);
}

void Close(QPainter& p)
{
    p.setPen(QPen(QColor(150, 20, 20), 2));
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QRectF(3, 3, Size - 6, Size - 6));
    p.setPen(WhitePen(7));
    p.drawLine(QPointF(21, 21), QPointF(43, 43));
    p.drawLine(QPointF(43, 21), QPointF(21, 43));
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: qn_keypics <folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const struct
    {
        const char* name;
        const char* file;
        Drawing draw;   // null: an SVG of its own
    } pictures[] = {
        {"arrowleft", "arrowleft.svg", {}},     {"arrowright", "arrowright.svg", {}},
        {"backspace", "backspace.png", Backspace}, {"caplock", "caplock.png", CapsLock},
        {"enter", "enter.png", Enter},          {"pack_up", "pack_up.png", PackUp},
        {"space", "space.png", Space},          {"closeButton", "closeButton.png", Close},
    };
    QByteArray qrc("<RCC>\n  <qresource prefix=\"/underlykeyimg\">\n");
    for (const auto& picture : pictures) {
        const QString path = folder + QLatin1String(picture.file);
        const bool written = picture.draw ? WritePng(path, picture.draw)
                                          : WriteText(path, ArrowSvg(QByteArray(picture.name) == "arrowleft"));
        if (!written) {
            QTextStream(stderr) << "cannot write " << path << "\n";
            return 1;
        }
        qrc += QByteArray("    <file alias=\"") + picture.name + "\">" + picture.file + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    if (!WriteText(folder + QStringLiteral("keypics.qrc"), qrc)) {
        QTextStream(stderr) << "cannot write the resource file\n";
        return 1;
    }
    return 0;
}
