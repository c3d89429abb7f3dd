#pragma once
// The sign (object kind 14): marks an area of the screen as locked. While
// its display condition shows it and its touch condition bans touching it
// shows the touch-ban picture (when the condition draws one) over its
// rectangle; otherwise it is hidden. Every touch passes through it to the
// objects below. GUI thread only.
#include <QWidget>
#include <memory>

class BaseExDisplayFnc;
class BaseExTouchFnc;
class QDataStream;
struct ObjectContext;

class SpcSign : public QWidget
{
    Q_OBJECT
public:
    // Reads the record after the kind byte (geometry, display condition,
    // touch condition) from stream, on context.parent.
    SpcSign(QDataStream& stream, const ObjectContext& context);
    ~SpcSign() override;

    // The touch condition banned touching at the last refresh.
    bool Banned() const { return m_Banned; }

public Q_SLOTS:
    // One refresh tick of the host window.
    void slotTimeUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<BaseExDisplayFnc> m_Display;
    std::unique_ptr<BaseExTouchFnc> m_Touch;
    bool m_Banned = false;
};
