#pragma once
// The lamp (object kind 0): a display-only object that covers its rectangle,
// shows or hides itself by its display condition and lets its face read
// its registers and paint. Touches pass through it to what lies below.
#include "PicturedObject.h"
#include "RefreshDemand.h"

#include <QPixmap>
#include <QWidget>
#include <memory>

class BaseExDisplayFnc;
class BaseLampFnc;
class QDataStream;
struct ObjectContext;

class Lamp : public QWidget, public PicturedObject
{
    Q_OBJECT
public:
    // Reads the record (rectangle, display condition, face) from stream,
    // on context.parent.
    Lamp(QDataStream& stream, const ObjectContext& context);
    ~Lamp() override;

    // False when the face is of a class not built yet: the rest of the
    // record is left unread and the lamp draws nothing.
    bool RecordRead() const { return m_RecordRead; }
    bool HasFace() const { return m_Face != nullptr; }
    BaseLampFnc* Face() const { return m_Face.get(); }
    // The face's kept picture where the last paint copied it and nothing
    // else.
    QPixmap ShownPicture() const override;

    // What its refresh reads first of its own parts, asked for ahead of
    // its turn (ScreenRefresh::Ahead).
    static void RefreshAhead(const QObject* object);

public Q_SLOTS:
    // One refresh tick of the host window.
    void slotTimeUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void HoldForFace();
    void FollowCover();
    // Declared before the face: the face goes first.
    std::unique_ptr<BaseExDisplayFnc> m_Display;
    std::unique_ptr<BaseLampFnc> m_Face;
    bool m_RecordRead = true;
    QPixmap m_Shown;
    RefreshDemand m_Demand{this, [this] { slotTimeUpdate(); }};
};
