#include "pictures/SpcGif.h"

#include "pictures/MovieFrames.h"

#include "DataAccess.h"
#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelLog.h"
#include "Utility.h"
#include "StreamRead.h"

#include <QDataStream>
#include <QMovie>
#include <QPainter>

// Object kind 5.
[[maybe_unused]] static const bool s_SpcGifRegistered = ObjectFactory::Register(5, &ObjectFactory::MakeInPlace<SpcGif>);

namespace SpcGifRecord {

// A frame every this many refresh ticks (200 ms).
constexpr int StepTicks = 40;

// The picture's file below the runtime's folder: the record's path with its
// leading "." replaced. A path that climbs out of the runtime's folders
// is not opened.
QString PanelPath(const QString& recorded)
{
    if (recorded.isEmpty())
        return recorded;
    if (recorded.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        WarnOnce(lcScreens(), QStringLiteral("picture %1 leaves the runtime's folders: not shown").arg(recorded));
        return QString();
    }
    return Utility::s_HMIPath + recorded.mid(1);
}

} // namespace SpcGifRecord

SpcGif::SpcGif(QDataStream& stream, const ObjectContext& context)
    : QWidget(context.parent)
    , m_Parent(context.parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QRect rect;
    stream >> StreamRead::Checked(rect);
    setGeometry(rect);
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display = DisplayCondition::Kept(display);
    QString recorded;
    stream >> recorded >> m_RunMode >> m_RunBit;
    if (stream.status() != QDataStream::Ok)
        return;
    m_Path = SpcGifRecord::PanelPath(recorded);
    m_Frames = MovieFrames::Of(m_Path);
    if (m_Frames) {
        m_FrameCount = m_Frames->count;
    } else {
        // too large to keep: this object's own decoder, never started, the
        // format taken from the file
        m_Movie.reset(new QMovie(m_Path, QByteArray()));
        m_FrameCount = qMax(0, m_Movie->frameCount());
    }
    // On a page not shown yet it shows with the page, as the other objects
    // do, its first frame taken now: hidden here, the page's first refresh
    // would have to show it on its own after the page. That refresh then
    // finds it as it would have left it and counts the first tick.
    if (m_Parent && !m_Parent->isVisible() && (!m_Display || m_Display->IsDisplay()))
        TakeFrame();
    else
        slotTimeUpdate();   // the frames step on with the ticks
}

SpcGif::~SpcGif() = default;

bool SpcGif::Runs()
{
    if (m_RunMode == AlwaysRuns)
        return true;
    // read first, so that the screen follows the bit before its first
    // delivery too
    const bool on = DataRead<bool>(m_RunBit.address, m_RunBit.sendCode, m_RunBit.attribute);
    if (!m_RunBitCame.Came<bool>(m_RunBit))
        return false;
    switch (m_RunMode) {
    case RunsWhileOff:
        return !on;
    case RunsWhileOn:
        return on;
    default:
        return false;
    }
}

void SpcGif::TakeFrame()
{
    if (m_Frames) {
        if (m_FrameIndex < m_Frames->frames.size())
            m_Frame = m_Frames->frames.at(m_FrameIndex);
    } else if (m_Movie && m_Movie->jumpToFrame(m_FrameIndex)) {
        m_Frame = m_Movie->currentPixmap();
    }
}

void SpcGif::slotTimeUpdate()
{
    using namespace SpcGifRecord;
    const int ticks = m_Demand.Ticks();
    if ((m_Display && !m_Display->IsDisplay()) || (m_Parent && !m_Parent->isVisible())) {
        // Hidden, so that the page shown again shows the frame at once. It
        // counts no ticks then; what shows it again (a change of what its
        // condition reads, a window opening) refreshes it.
        if (!isHidden())
            hide();
        m_Demand.Set(false);
        return;
    }
    bool repaint = false;
    if (isHidden()) {
        show();
        TakeFrame();
        repaint = true;
    }
    m_Ticks += ticks;
    if (m_Ticks >= StepTicks) {
        m_Ticks = 0;
        if (m_FrameIndex >= m_FrameCount) {
            // The step after the last frame shows nothing new.
            m_FrameIndex = 0;
        } else {
            TakeFrame();
            if (Runs()) {
                ++m_FrameIndex;
                repaint = true;
            }
        }
    }
    // the window may sleep until the next step; a picture without frames
    // (its file missing or damaged) never steps to anything
    if (m_FrameCount > 0)
        m_Demand.DueIn(StepTicks - m_Ticks);
    else
        m_Demand.Set(false);
    if (repaint)
        update();
}

void SpcGif::paintEvent(QPaintEvent*)
{
    if (m_Frame.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), height()), m_Frame, m_Frame.rect());
}
