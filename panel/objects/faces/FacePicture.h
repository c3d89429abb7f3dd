#pragma once
// The picture of a face that names what its picture depends on
// (BaseLampFnc::NamePicture): drawn once into a pixmap of the rectangle's
// size and copied from there by every owner whose face has that name and
// size, for the run. An opaque picture depends on nothing under it, so the
// copy is the painting pixel for pixel. A face that lets what lies under it
// through is kept the same way where nothing but one opaque colour lies
// under it (a plain page or window), or that colour and objects that put
// one picture down as it is (static shapes, and lamps and buttons whose
// last paint copied their kept picture and nothing else): drawn onto that
// colour and those pictures, the picture is what the face paints there,
// pixel for pixel. A picture is kept from its second showing on, so that one shown
// once costs what it cost before. Where a copy would not land pixel for
// pixel (a painter that scales, rotates or shifts by a fraction of a
// pixel) the face paints itself. The pictures kept take at most KeptPixels
// pixels in all, those least recently asked for go first. GUI thread only.
#include <QBrush>
#include <QByteArray>
#include <QPixmap>
#include <QPoint>
#include <QRectF>
#include <QVarLengthArray>

class BaseLampFnc;
class QPaintDevice;
class QPainter;
class QPoint;
class QRegion;
class QWidget;

namespace FacePicture {

// A picture an object under the owner paints, and where it lies in the
// owner's rectangle.
struct UnderPicture
{
    QPixmap picture;
    QPoint at;
};
using UnderPictures = QVarLengthArray<UnderPicture, 4>;

// What Put found of a face whose picture is not kept: the name it looked
// for and what lies under the face, as a painter begun afresh on owner
// where Put would have put the picture finds them. A face whose value
// moved at every paint has a new picture each time: Draw, handed this
// right after, need not name it again.
struct Missed
{
    bool valid = false;
    QByteArray name;
    bool opaque = false;
    QBrush backdrop;
    UnderPictures pictures;
    const QPaintDevice* target = nullptr;
    QPoint origin;
    const QWidget* owner = nullptr;
};

// Paints face into rect, its owner's whole rectangle from (0, 0); owner,
// when given, is the widget painted, whose place tells what lies under it.
// shown, when given, becomes the kept picture copied, or null where the
// face painted itself.
// missed, when given, is what Put found of face just before, on the same
// owner (used where painter is one begun afresh on owner there).
void Draw(QPainter* painter, const QRectF& rect, BaseLampFnc& face, const QWidget* owner = nullptr,
          QPixmap* shown = nullptr, const Missed* missed = nullptr);
// Puts the picture kept for face, as Draw would copy it onto owner's whole
// rectangle, straight into device (where owner's paint goes, its top-left
// corner at origin there), within region (owner's coordinates), without a
// painter: where device is a window's image of 32-bit colours and the
// picture is kept without an alpha channel. False where it put nothing: the
// face is then drawn through a painter (Draw), which also keeps its picture
// for the next time. shown, when given, becomes the picture put, where one
// was. missed, when given, becomes what it found of a picture not kept.
bool Put(QPaintDevice* device, const QPoint& origin, const QWidget& owner, const QRegion& region, BaseLampFnc& face,
         QPixmap* shown = nullptr, Missed* missed = nullptr);

// What an owner whose last paint put down shown and nothing else shows
// under a face above it: shown where it covers owner at one pixel a pixel,
// else null.
QPixmap AsShown(const QPixmap& shown, const QWidget& owner);

constexpr int KeptPixels = 4 << 20;
// Names shown once remembered, at most.
constexpr int SeenNames = 4096;
// The pictures drawn anew so far, all faces together, and the copies of
// kept ones drawn.
int Renders();
int Copied();
// The copies among them put down without a painter (Put).
int PutDown();

} // namespace FacePicture
