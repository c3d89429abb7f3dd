#pragma once
// Building faces from their records and looking at what they paint, for
// the panel's face tests: the factory's outcome and whether it read exactly
// the record, rendered images and their colours, and the flicker phase.
#include "faces/LampFncFactory.h"
#include "PlainBackdrop.h"
#include "RecordSentinel.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <memory>

class BaseLampFnc;
class QPainter;

namespace FaceTesting {

using RecordSentinel::Sentinel;

// Colours the tests paint with and look for.
const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);
const QColor Green(0, 200, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);
const QColor Magenta(255, 0, 255);

// The face a record builds, and how the factory took it: the outcome and
// whether exactly the record's bytes were read (the sentinel follows).
struct Built
{
    std::unique_ptr<BaseLampFnc> face;
    FaceRecord outcome = FaceRecord::Damaged;
    bool exact = false;
    QDataStream::Status status = QDataStream::Ok;
};

Built Build(const QByteArray& record);
// The face of a record read exactly, else null.
std::unique_ptr<BaseLampFnc> Face(const std::function<void(QDataStream&)>& write);

QImage Render(const std::function<void(QPainter&, const QRectF&)>& paint, QSize size = QSize(100, 60));
QImage Render(BaseLampFnc& face, QSize size = QSize(100, 60));
int Count(const QImage& image, const QColor& colour);
// Only white.
bool Blank(const QImage& image);

// A screen of one colour with an owner widget on it, as a plain page or
// window carries an object: FacePicture keeps there the picture of a face
// that lets what lies under it through.
class OneColourScreen : public QWidget, public PlainBackdrop
{
public:
    OneColourScreen(const QColor& colour, const QRect& place, QSize size = QSize(200, 120));
    bool PlainWithin(const QRect& rect, QBrush& brush) const override;
    QWidget* Owner() const { return m_Owner; }
    // The screen's pixels after face painted into the owner's rectangle over
    // the colour, through FacePicture or by itself; the widgets under the
    // owner (shown before it) are black, but for those that paint a picture
    // as it is (PicturedObject), which put it down.
    QImage Paint(BaseLampFnc& face, bool picture);
    // The owner's pixels after face painted into them alone, as a picture
    // taken of the owner by itself shows them: over white.
    QImage PaintAlone(BaseLampFnc& face, bool picture) const;

    QColor colour;
    bool plain = true;

private:
    void DrawOnOwner(QPainter& painter, BaseLampFnc& face, bool picture) const;

    QWidget* m_Owner;
};

// Turns the runtime's flicker phase.
void TurnPhase();

} // namespace FaceTesting

Q_DECLARE_METATYPE(FaceRecord)
