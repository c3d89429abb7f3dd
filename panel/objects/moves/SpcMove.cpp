#include "moves/SpcMove.h"

#include "DataAccess.h"
#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "ObjectFactory.h"
#include "PanelLog.h"
#include "faces/BaseLampFnc.h"
#include "faces/FacePicture.h"
#include "faces/LampFncFactory.h"
#include "moves/BaseMoveFnc.h"
#include "StreamRead.h"
#include "ScreenRefresh.h"

#include <QDataStream>
#include <QPainter>

// Object kind 4.
[[maybe_unused]] static const bool s_SpcMoveRegistered = ObjectFactory::Register(4, &ObjectFactory::MakeInPlace<SpcMove>);

SpcMove::SpcMove(QDataStream& stream, const ObjectContext& context)
    : QWidget(context.parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QRect rect;
    stream >> StreamRead::Checked(rect) >> m_StateFromMove;
    setGeometry(rect);
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display = DisplayCondition::Kept(display);
    if (stream.status() != QDataStream::Ok)
        return;
    BaseLampFnc* face = nullptr;
    if (NewLampFnc(stream, face, context) == FaceRecord::NotBuilt) {
        context.recordOpen = true;
        hide();
        return;
    }
    m_Face.reset(face);
    if (stream.status() != QDataStream::Ok)
        return;
    BaseMoveFnc* move = nullptr;
    qint8 moveType = -1;
    NewMoveFnc(stream, move, &moveType);
    m_Move.reset(move);
    if (!m_Move) {
        if (stream.status() == QDataStream::Ok) {
            WarnOnce(lcScreens(), QStringLiteral("moving graphic with move type %1 (or an X-Y value type) that does "
                                                 "not exist: neither it nor the objects after it are shown")
                                      .arg(moveType));
            context.recordOpen = true;
        }
        hide();
        return;
    }
    stream >> m_StartControl;
    if (m_StartControl)
        stream >> m_StartBit >> m_ResetStartBit;
    if (stream.status() != QDataStream::Ok)
        return;
    m_Demand.Set(m_Move->MovesWithTicks() || (m_Face && m_Face->MovesWithTicks()));
    slotTimeUpdate();
}

SpcMove::~SpcMove() = default;

bool SpcMove::Step()
{
    QPoint point = pos();
    if (!m_Move->Refresh(point))
        return false;
    move(point);
    return true;
}

void SpcMove::slotTimeUpdate()
{
    if (!m_Move)
        return;
    if (m_StartControl && !m_Started) {
        m_Running = DataRead<bool>(m_StartBit.address, m_StartBit.sendCode, m_StartBit.attribute);
        if (m_Running) {
            // seen on once is started for good
            m_Started = true;
            if (m_ResetStartBit)
                DataWrite<bool>(m_StartBit.address, m_StartBit.sendCode, m_StartBit.attribute, false);
        }
    }
    if (DisplayCondition::HidesObject(this, m_Display.get()))
        return;
    if (!m_Running)
        return;
    if (!m_Move->Delivered()) {
        // hidden until its registers came: then shown where they place it
        if (!isHidden())
            hide();
        return;
    }
    bool changed = false;
    if (m_Face) {
        changed = m_Face->Refresh();
        if (!changed)
            changed = m_Face->Refresh(m_Move->Status());
    }
    // the drawing in the move's state goes over the face's own, within it
    FacePicture::FollowCover(*this, m_Face && !m_Face->PaintsNothing() && m_Face->Covers());
    if (isHidden()) {
        show();
        Step();
        return;
    }
    // a move may carry the old pixels along: a changed face is repainted
    // whether it moved or not; a face in the move's state has changed with
    // that state, also where the track names the same place twice
    const quint16 state = m_Move->Status();
    Step();
    if (changed || (m_StateFromMove && m_Move->Status() != state))
        update();
}

namespace SpcMoveFace {

// The face as the object draws it the second time, in the move's state:
// its picture is named and kept as the face's own ones are.
class InState : public BaseLampFnc
{
public:
    InState(BaseLampFnc& face, unsigned short state)
        : m_Face(face)
        , m_OwnerState(state)
    {
    }
    bool Refresh() override { return false; }
    void Draw(QPainter* painter, QRectF rect) override { m_Face.Draw(painter, rect, m_OwnerState); }
    bool NamePicture(QByteArray& name, bool& opaque) const override
    {
        return m_Face.NamePicture(name, opaque, m_OwnerState);
    }

private:
    BaseLampFnc& m_Face;
    const unsigned short m_OwnerState;
};

} // namespace SpcMoveFace

void SpcMove::paintEvent(QPaintEvent* event)
{
    if (!m_Face)
        return;
    // The face is drawn, then drawn once more, the second time in the move's
    // state with state from move. Each drawing is a copy of its kept picture
    // where it names one. Where the first draws nothing, the second lies
    // straight on the page and may be put down without a painter.
    SpcMoveFace::InState inState(*m_Face, m_Move ? m_Move->Status() : 0);
    BaseLampFnc& second = m_StateFromMove ? static_cast<BaseLampFnc&>(inState) : *m_Face;
    const bool first = !m_Face->PaintsNothing();
    if (!first) {
        QPoint origin;
        QPaintDevice* device = redirected(&origin);
        if (FacePicture::Put(device, -origin, *this, event->region(), second))
            return;
    }
    QPainter painter(this);
    const QRectF r(0, 0, width(), height());
    if (first)
        FacePicture::Draw(&painter, r, *m_Face, this);
    // over the first drawing, the second is kept only where what lies under
    // it does not matter
    FacePicture::Draw(&painter, r, second, first ? nullptr : this);
}

void SpcMove::RefreshAhead(const QObject* object)
{
    const auto* self = static_cast<const SpcMove*>(object);
    ScreenRefresh::Ask(self->m_Display.get(), self->m_Face.get(), self->m_Move.get());
}

[[maybe_unused]] static const bool s_SpcMoveAhead = ScreenRefresh::AskAhead(&SpcMove::staticMetaObject, &SpcMove::RefreshAhead);
