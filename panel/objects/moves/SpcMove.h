#pragma once
// The moving graphic (object kind 4): a face that moves around its page by
// changing its top-left corner. Its move function places it: two registers
// give X and Y, one register moves it along one axis directly or in
// proportion, or it steps along a track of points on a timer or by a
// register that names the point. With "state from move" the face is drawn
// a second time in the state the move function gives (the animation's
// pictures follow its track). A start bit may hold it still until the bit
// is first seen on; it stays hidden until the registers that place it were
// first delivered. It never takes a touch. GUI thread only.
#include "RefreshDemand.h"
#include "StcRegTriple.h"

#include <QWidget>
#include <memory>

class BaseExDisplayFnc;
class BaseLampFnc;
class BaseMoveFnc;
class QDataStream;
struct ObjectContext;

class SpcMove : public QWidget
{
    Q_OBJECT
public:
    // Reads the record after the kind byte (geometry, state from move,
    // display condition, face, move function, start control) from stream,
    // on context.parent. A record whose move type (or X-Y value type) does
    // not exist cannot be read past: the object stays hidden and still, the
    // list stops after it, and the type is reported once.
    SpcMove(QDataStream& stream, const ObjectContext& context);
    ~SpcMove() override;

    bool HasMove() const { return m_Move != nullptr; }
    BaseMoveFnc* Move() const { return m_Move.get(); }
    BaseLampFnc* Face() const { return m_Face.get(); }
    bool StateFromMove() const { return m_StateFromMove; }
    bool StartControl() const { return m_StartControl; }
    const StcRegTriple& StartBit() const { return m_StartBit; }
    bool ResetStartBit() const { return m_ResetStartBit; }
    bool Running() const { return m_Running; }

    // What its refresh reads first of its own parts, asked for ahead of
    // its turn (ScreenRefresh::Ahead).
    static void RefreshAhead(const QObject* object);

public Q_SLOTS:
    // One refresh tick of the host window.
    void slotTimeUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lets the move function move the widget; true when it did.
    bool Step();

    bool m_StateFromMove = false;
    std::unique_ptr<BaseExDisplayFnc> m_Display;
    std::unique_ptr<BaseLampFnc> m_Face;
    std::unique_ptr<BaseMoveFnc> m_Move;
    bool m_StartControl = false;
    StcRegTriple m_StartBit;
    bool m_ResetStartBit = false;
    bool m_Running = true;
    bool m_Started = false;
    RefreshDemand m_Demand{this, [this] { slotTimeUpdate(); }};
};
