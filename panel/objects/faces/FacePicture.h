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
#include <QPixmap>
#include <QRectF>

class BaseLampFnc;
class QPaintDevice;
class QPainter;
class QPoint;
class QRegion;
class QWidget;

namespace FacePicture {

// Paints face into rect, its owner's whole rectangle from (0, 0); owner,
// when given, is the widget painted, whose place tells what lies under it.
// shown, when given, becomes the kept picture copied, or null where the
// face painted itself.
void Draw(QPainter* painter, const QRectF& rect, BaseLampFnc& face, const QWidget* owner = nullptr,
          QPixmap* shown = nullptr);
// Puts the picture kept for face, as Draw would copy it onto owner's whole
// rectangle, straight into device (where owner's paint goes, its top-left
// corner at origin there), within region (owner's coordinates), without a
// painter: where device is a window's image of 32-bit colours and the
// picture is kept without an alpha channel. False where it put nothing: the
// face is then drawn through a painter (Draw), which also keeps its picture
// for the next time. shown, when given, becomes the picture put, where one
// was.
bool Put(QPaintDevice* device, const QPoint& origin, const QWidget& owner, const QRegion& region, BaseLampFnc& face,
         QPixmap* shown = nullptr);

// Marks owner as painting every pixel of its rectangle opaquely where
// covers, as its face does as it stands: Qt then spares the repaint of what
// lies under it, and may carry its pixels along when it only moves.
void FollowCover(QWidget& owner, bool covers);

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
