#include "Lamp.h"

#include "faces/BaseLampFnc.h"
#include "faces/FacePicture.h"
#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "faces/LampFncFactory.h"
#include "ObjectFactory.h"
#include "StreamRead.h"
#include "ScreenRefresh.h"

#include <QDataStream>
#include <QPaintEvent>
#include <QPainter>

// Object kind 0.
[[maybe_unused]] static const bool s_LampRegistered = ObjectFactory::Register(0, &ObjectFactory::MakeInPlace<Lamp>);

Lamp::Lamp(QDataStream& stream, const ObjectContext& context)
    : QWidget(context.parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QRect rect;
    stream >> StreamRead::Checked(rect);
    setGeometry(rect);
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display = DisplayCondition::Kept(display);
    if (stream.status() == QDataStream::Ok) {
        BaseLampFnc* face = nullptr;
        m_RecordRead = NewLampFnc(stream, face, context) != FaceRecord::NotBuilt;
        m_Face.reset(face);
    }
    context.recordOpen = !m_RecordRead;
    if (m_Face)
        m_Face->Refresh();
    HoldForFace();
    FollowCover();
    DisplayCondition::Apply(this, m_Display.get());
}

Lamp::~Lamp() = default;

void Lamp::slotTimeUpdate()
{
    const int ticks = m_Demand.Ticks();
    if (DisplayCondition::HidesObject(this, m_Display.get())) {
        // it counts no ticks while hidden; what shows it again is a change
        // of what its display condition reads, which refreshes it
        m_Demand.Set(false);
        return;
    }
    if (m_Face && ticks > 1)
        m_Face->SkipTicks(ticks - 1);
    if (m_Face && m_Face->Refresh()) {
        FollowCover();
        update();
    }
    HoldForFace();
    if (isHidden())
        show();
}

void Lamp::HoldForFace()
{
    // a face that moves only at times (a flow block while it runs) holds
    // the tick only then, and only for the tick it moves next at
    if (m_Face && m_Face->MovesWithTicks())
        m_Demand.DueIn(m_Face->TicksToNextMove());
    else
        m_Demand.Set(false);
}

void Lamp::FollowCover()
{
    // a face that paints nothing yet (no value delivered) lets the page show
    FacePicture::FollowCover(*this, m_Face && !m_Face->PaintsNothing() && m_Face->Covers());
}

QPixmap Lamp::ShownPicture() const
{
    return FacePicture::AsShown(m_Shown, *this);
}

void Lamp::paintEvent(QPaintEvent* event)
{
    if (!m_Face || m_Face->PaintsNothing()) {
        m_Shown = QPixmap();
        return;
    }
    QPoint origin;
    QPaintDevice* device = redirected(&origin);
    if (FacePicture::Put(device, -origin, *this, event->region(), *m_Face, &m_Shown))
        return;
    QPainter painter(this);
    FacePicture::Draw(&painter, QRectF(0, 0, width(), height()), *m_Face, this, &m_Shown);
}

void Lamp::RefreshAhead(const QObject* object)
{
    const auto* self = static_cast<const Lamp*>(object);
    ScreenRefresh::Ask(self->m_Display.get(), self->m_Face.get());
}

[[maybe_unused]] static const bool s_LampAhead = ScreenRefresh::AskAhead(&Lamp::staticMetaObject, &Lamp::RefreshAhead);
