#pragma once
// A face: the appearance of a lamp, a button or a moving graphic. It reads
// its registers on every refresh of its owner, says whether its look
// changed, and paints itself into the owner's whole rectangle. Faces are
// built from their records by NewLampFnc (LampFncFactory.h) and owned by
// their owner.
#include <QByteArray>
#include <QRectF>
#include <QtGlobal>

class QPainter;
struct ObjectContext;

class BaseLampFnc
{
public:
    virtual ~BaseLampFnc();

    // Reads the registers; true when the face must be repainted.
    virtual bool Refresh() = 0;
    // The same for a face driven by its owner's state; the base has none.
    virtual bool Refresh(unsigned short ownerState);
    // Paints the face into rect (the owner's local coordinates).
    virtual void Draw(QPainter* painter, QRectF rect) = 0;
    virtual void Draw(QPainter* painter, QRectF rect, unsigned short ownerState);
    // True for a face whose look moves with the refresh ticks themselves
    // (states that follow one another in time, scrolling texts), not only
    // with its registers, the blink phase and the clock. A face may answer
    // anew after each refresh (a flow block moves only while it runs).
    virtual bool MovesWithTicks() const { return false; }
    // For such a face: the refreshes from now to the one at which its look
    // moves next by itself (1: it may at every one). Its owner may skip the
    // refreshes between, and tells it with SkipTicks how many it skipped
    // before the next one; they are counted as refreshes that showed nothing
    // new.
    virtual int TicksToNextMove() const { return 1; }
    virtual void SkipTicks(int ticks) { Q_UNUSED(ticks) }
    // Whether the face as it stands (after its last refresh) paints every
    // pixel of its owner's rectangle opaquely: the owner then spares the
    // repaint of what lies under it whenever it repaints.
    virtual bool Covers() const { return false; }
    // For a face whose picture, as it stands, follows from what it names:
    // appends to name everything its picture depends on but the rectangle's
    // size and what lies under it, sets opaque when it paints every pixel of
    // its rectangle opaquely, and returns true. Faces of one name show one
    // picture, which their owners copy rather than paint anew (FacePicture):
    // an opaque one anywhere, any other one where one colour lies under it.
    // False: the face names none and is painted on every repaint. A face
    // that names its picture changes nothing of itself while drawing.
    // Unlike Covers, this spares nothing under the face: an opaque widget
    // makes every repaint of its window work out what it hides, which costs
    // more than it spares.
    virtual bool NamePicture(QByteArray& name, bool& opaque) const
    {
        Q_UNUSED(name)
        Q_UNUSED(opaque)
        return false;
    }
    // The same for the picture Draw with ownerState paints, for a face an
    // owner draws with its own state; the base names none.
    virtual bool NamePicture(QByteArray& name, bool& opaque, unsigned short ownerState) const
    {
        Q_UNUSED(name)
        Q_UNUSED(opaque)
        Q_UNUSED(ownerState)
        return false;
    }
    // For a face that names a picture letting what lies under it through:
    // whether that picture is sure to have soft edges (shapes it draws
    // smooth), which blend with what lies under them. Such a picture is kept
    // only where one colour lies under it; anywhere else the face paints
    // itself at once, rather than first being drawn over white and over
    // black to find that out.
    virtual bool SoftEdged() const { return false; }
    // Whether Draw, as the face stands, paints nothing at all (a state face
    // whose value chose no state): its owner then begins no painter.
    virtual bool PaintsNothing() const { return false; }
    // Whether the face shows nothing because no value chose a state of it
    // (before its register's first delivery, or on a value no state has).
    // A touch button with such a face draws a frame of no state of its own,
    // so that an operator can find it.
    virtual bool ShowsNoState() const { return false; }
    // Whether the face names a picture that it paints opaquely.
    bool PictureName(QByteArray& name) const
    {
        bool opaque = false;
        return NamePicture(name, opaque) && opaque;
    }
    // The face's whole record as read from position `start` of its stream,
    // which names what its fixed layers show: a face that keeps some shares
    // them for the run with every face of the same record at the same size
    // (a screen shown again draws them anew no more), its register
    // addresses left out (RegisterPlaces).
    virtual bool HasFixedLayers() const { return false; }
    virtual void ShareFixedLayers(const QByteArray& record, qint64 start)
    {
        Q_UNUSED(record)
        Q_UNUSED(start)
    }

    // A copy of the face as it was read, for another object of the same
    // record, made before it is first refreshed: it shows and does what a
    // face read from the same bytes does (one that reads registers as it is
    // made reads them again for its copy; one that shares fixed layers is
    // copied once it took them, so its copies draw on the same layers).
    // Null for a face whose making depends on more than its bytes, its
    // services and its registers, which is read anew every time.
    virtual BaseLampFnc* Copy() const { return nullptr; }
    // A copy takes its object's services here, before it is first
    // refreshed: a face that takes nothing but its services from its
    // context is copied too, and serves the object it was copied for.
    virtual void TakeContext(const ObjectContext& context) { Q_UNUSED(context) }

    // A face whose owner's entry is secret (a number input in password
    // mode) shows its value masked, as the keypad shows the entry: one "*"
    // for every character the value would show. Faces that show no value
    // ignore it.
    virtual void HideValue() {}

    // The state an owner with a state of its own (a button) exchanges with
    // its face.
    quint16 GetState() const { return m_State; }
    void SetState(quint16 state) { m_State = state; }

protected:
    quint16 m_State = 0;
};
