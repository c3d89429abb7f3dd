#include "Button.h"

#include "BoxButtons.h"
#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "ExInform.h"
#include "ExTouchFnc.h"
#include "KeyBuff.h"
#include "ObjectFactory.h"
#include "PublicFnc.h"
#include "SteadyClock.h"
#include "TouchOrder.h"
#include "faces/BaseLampFnc.h"
#include "faces/FacePicture.h"
#include "faces/LampFncFactory.h"
#include "functions/BaseButtonFnc.h"
#include "functions/NewButtonFnc.h"
#include "StreamFields.h"
#include "StreamRead.h"
#include "ScreenRefresh.h"

#include <QDataStream>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace ButtonTiming {

// Refresh ticks in one unit of the record's repeat interval.
constexpr int TicksPerUnit = 20;
// Milliseconds in one unit of the record's press delay.
constexpr qint64 MsPerUnit = 100;

// The system-dialog states of the mailbox the button looks at.
constexpr quint8 NoSysDialog = 0;
constexpr quint8 LoginRequest = 1;
constexpr quint8 LoginOpen = 11;

// The touch condition of users' rights, the one that may offer the login.
constexpr quint8 RightsCondition = 1;

} // namespace ButtonTiming

namespace ButtonLook {

// The outline of a button whose face shows no state.
const QColor NoStateFrame(128, 128, 128);

} // namespace ButtonLook

// Object kind 1; a pop-up window that opens takes the release.
[[maybe_unused]] static const bool s_ButtonRegistered = ObjectFactory::Register(
    1, &ObjectFactory::MakeInPlace<Button>, SIGNAL(signalOpenDialog()), SLOT(slotDialogMouseRelease()));

Button::Button(QDataStream& stream, const ObjectContext& context)
    : QWidget(context.parent)
{
    QRect rect;
    qint8 delay = 0, repeat = 0, autoClose = 0;
    stream >> StreamRead::Checked(rect);
    StreamRead::ReadFields(stream, delay, repeat, m_Confirm, autoClose);
    setGeometry(rect);
    m_PressDelay = m_WorkDelay = quint8(delay);
    m_Repeat = quint8(repeat);
    m_AutoClose = quint8(autoClose);

    BaseExDisplayFnc* display = nullptr;
    BaseExTouchFnc* touch = nullptr;
    BaseExInform* inform = nullptr;
    BaseLampFnc* face = nullptr;
    BaseButtonFnc* fnc = nullptr;
    // each part only while the record is still whole
    if (stream.status() == QDataStream::Ok)
        NewExDisplayFnc(stream, display);
    if (stream.status() == QDataStream::Ok)
        NewExTouchFnc(stream, touch);
    if (stream.status() == QDataStream::Ok)
        NewExInform(stream, inform);
    if (stream.status() == QDataStream::Ok)
        m_RecordRead = NewLampFnc(stream, face, context) != FaceRecord::NotBuilt;
    if (stream.status() == QDataStream::Ok && m_RecordRead)
        NewButtonFnc(stream, fnc, context);
    context.recordOpen = !m_RecordRead;
    m_Display = DisplayCondition::Kept(display);
    m_Touch.reset(touch);
    m_Inform.reset(inform);
    m_Face.reset(face);
    m_Fnc.reset(fnc);

    // a password typed in on the keypad is not shown on the face either
    if (m_Face && m_Fnc && m_Fnc->HidesEntry())
        m_Face->HideValue();
    m_State = 0;
    if (m_Face)
        m_Face->Refresh();
    FollowCover();
    DisplayCondition::Apply(this, m_Display.get());
    m_LongPress = false;
    UpdateDemand();
}

Button::~Button()
{
    TouchOrder::Leave(this);
}

void Button::UpdateDemand()
{
    // a barred button waits for a change of rights, not for the ticks
    m_Demand.Set((m_Face && m_Face->MovesWithTicks()) || (m_State & ~Barred) != 0 || m_ReleasePending
                 || !m_LoginIdle || m_Ticks != 0);
}

qint64 Button::HeldMs() const
{
    return (m_ReleasedAt >= 0 ? m_ReleasedAt : SteadyClock::NowMs()) - m_PressedAt;
}

bool Button::DelayPassed() const
{
    const qint64 end = m_ReleasedAt >= 0 ? m_ReleasedAt : SteadyClock::NowMs();
    return m_DelayServed || end - m_DelayFrom >= m_WorkDelay * ButtonTiming::MsPerUnit;
}

void Button::RestartDelay()
{
    m_DelayFrom = SteadyClock::NowMs();
    m_DelayServed = false;
}

bool Button::ActsOnPress() const
{
    return !m_Fnc || m_Fnc->IsActOnPress();
}

void Button::AfterMainAction()
{
    if (m_Face)
        m_Face->SetState(m_Fnc->GetStateNum());
    if (m_Inform)
        m_Inform->Inform();
}

// ---- touches ----

void Button::mousePressEvent(QMouseEvent* event)
{
    m_PressPos = mapToParent(event->localPos().toPoint());
    TouchOrder::Begin();
    mousePress(m_PressPos);
    repaint();
}

void Button::mouseReleaseEvent(QMouseEvent*)
{
    // the touch lasted the delay if it did until now, whether or not a
    // tick came after the delay's end
    if (!ActsOnPress() && (m_State & PressedLook))
        m_LongPress = HeldMs() >= m_WorkDelay * ButtonTiming::MsPerUnit;
    if (!ActsOnPress() && m_LongPress) {
        m_WorkDelay = 0;
        m_LongPress = false;
    }
    // released where it was pressed: the buttons pressed together let go
    mouseRelease(m_PressPos);
    repaint();
}

void Button::mousePress(QPoint p)
{
    // a button without a function shows its face and ignores touches
    if (m_Fnc) {
        // every touch is timed by the record's delay, also one that reaches
        // this button through the one above it
        if (!ActsOnPress())
            m_WorkDelay = m_PressDelay;
        m_PressPos = p;
        m_Fnc->SetPressPoint(mapFromParent(p));
        m_State |= Touched | PressedLook;
        m_PressedAt = SteadyClock::NowMs();
        m_ReleasedAt = -1;
        RestartDelay();
        m_PressSeen = false;
        m_ReleasePending = false;
        m_TouchWaits = 0;
        TouchOrder::Join(this);
        m_InTouchOrder = true;
        m_Demand.Set(true);
    }
    PassOn(p, &Button::mousePress);
}

void Button::mouseRelease(QPoint p)
{
    // Released before any tick saw the press, or after the delay but before
    // a tick saw it pass (ticks come late under load): the next tick takes
    // the press as one held that long, then the release.
    if (m_State & Touched)
        m_ReleasedAt = SteadyClock::NowMs();
    if ((m_State & Touched) && (!m_PressSeen || (!(m_State & Acted) && DelayPassed())))
        m_ReleasePending = true;
    else
        m_State &= ~(Touched | PressedLook);
    // the next tick takes the release up
    m_Demand.Set(true);
    update();
    PassOn(p, &Button::mouseRelease);
}

void Button::PassOn(QPoint p, void (Button::*op)(QPoint))
{
    QWidget* page = parentWidget();
    if (!page)
        return;
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    if (auto* under = qobject_cast<Button*>(page->childAt(p)))
        (under->*op)(p);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void Button::slotDialogMouseRelease()
{
    m_State &= ~(Touched | PressedLook);
    m_ReleasePending = false;
    m_Demand.Set(true);
}

// ---- the refresh tick ----

void Button::slotTimeUpdate()
{
    using namespace ButtonTiming;
    bool changed = false;
    if (!DisplayCondition::Holds(m_Display.get())) {
        if (!isHidden()) {
            // A momentary output held by this button is let go: hidden, it
            // could not be released any more and would stay on.
            if ((m_State & Acted) && ActsOnPress() && m_Fnc)
                m_Fnc->Release();
            hide();
            m_State = 0;
            m_Ticks = 0;
            m_ReleasePending = false;
        }
    } else if (!m_PressSeen && TouchOrder::Waits(this, m_TouchWaits)) {
        // a touch made before this one, on a button refreshed after it,
        // acts first: its action may bar this one
        ++m_TouchWaits;
    } else {
        if (m_Touch && m_Touch->BanTouch()) {
            if (!m_LoginIdle && g_KeyBuff.GetSysKey() == NoSysDialog) {
                // the login this button asked for has gone without success
                m_PressPos = QPoint();
                m_LoginIdle = true;
            }
            if (!(m_State & Barred)) {
                if ((m_State & Acted) && ActsOnPress() && m_Fnc) {
                    m_Fnc->Release();
                    m_State &= ~Acted;
                }
                m_State |= Barred;
                m_Ticks = 0;
                // a touch that no tick has seen met the bar as it began
                // (it waited for one made before it): timed from its press
                if (m_PressSeen)
                    RestartDelay();
                changed = true;
            }
        } else if (m_State & Barred) {
            TakeUpBarredTouch();
            changed = true;
        }
        TouchTick(changed);
        m_PressSeen = true;
        if (m_ReleasePending) {
            m_ReleasePending = false;
            m_State &= ~(Touched | PressedLook);
            changed = true;
        }

        bool faceChanged = false;
        if (m_Face)
            faceChanged = m_Face->Refresh();
        if (faceChanged)
            FollowCover();
        if (m_Fnc)
            m_Fnc->SetStateNum(m_Face ? m_Face->GetState() : 0);
        if (isHidden())
            show();
        else if (faceChanged || changed)
            update();
    }

    if (ActsOnPress())
        m_LongPress = true;
    else if (m_State & PressedLook)
        m_LongPress = HeldMs() >= m_WorkDelay * MsPerUnit;
    // the touch has done what it does once it is neither held nor acting
    if (m_InTouchOrder && !(m_State & (Touched | Acted))) {
        TouchOrder::Leave(this);
        m_InTouchOrder = false;
    }
    UpdateDemand();
}

void Button::TakeUpBarredTouch()
{
    using namespace ButtonTiming;
    m_State &= ~(Acted | Barred);
    m_Ticks = 0;
    RestartDelay();
    m_Resumed = true;
    if (m_PressPos.isNull())
        return;
    if (g_KeyBuff.GetSysKey() == LoginOpen)
        g_KeyBuff.CloseSysKey();
    m_LoginIdle = true;
    if (m_Fnc && !m_Fnc->IsNoResume() && m_Touch && m_Touch->GetType() == RightsCondition) {
        // the touch that waited for the login is taken up without a new one
        if (ActsOnPress()) {
            m_State |= Touched;
        } else {
            m_State |= Acted;
            m_State &= ~Touched;
        }
        m_DelayServed = true;
    }
}

void Button::TouchTick(bool& changed)
{
    using namespace ButtonTiming;
    const bool touched = m_State & Touched;
    const bool acted = m_State & Acted;
    const bool barred = m_State & Barred;
    if (acted && touched) {
        // held after the action: the repeat, without bell or notification
        if (!barred && m_Repeat != 0) {
            if (m_Ticks >= m_Repeat * TicksPerUnit) {
                m_Fnc->Press();
                m_Ticks = 0;
            } else {
                ++m_Ticks;
            }
        }
    } else if (acted) {
        // released after the action
        m_Ticks = 0;
        m_State &= ~Acted;
        changed = true;
        if (barred) {
            if (m_Touch->UsChangeLeve() && !ActsOnPress()) {
                g_KeyBuff.SetSysKey(LoginRequest);
                m_LoginIdle = false;
            }
        } else if (!ActsOnPress() && !m_Fnc->CanAct()) {
            // a touch taken up after a login, its value still not delivered:
            // refused as any other
        } else if (m_Confirm && !ActsOnPress()) {
            ConfirmExecutionDlg();
        } else {
            m_Fnc->Release();
            if (!ActsOnPress())
                AfterMainAction();
        }
        if (m_LoginIdle)
            m_PressPos = QPoint();
    } else if (touched) {
        // the press waits for its delay
        if (!DelayPassed())
            return;
        if (barred) {
            if (m_Touch->UsChangeLeve()) {
                PublicFnc::TouchBell();
                if (ActsOnPress()) {
                    g_KeyBuff.SetSysKey(LoginRequest);
                    m_LoginIdle = false;
                }
            }
        } else if (!m_Fnc->CanAct()) {
            // Refused as a barred touch is: no bell, nothing runs now or
            // later, and the pressed look springs back at once.
            m_State &= ~(Touched | PressedLook);
            m_Resumed = false;
            m_Ticks = 0;
            changed = true;
            return;
        } else {
            PublicFnc::TouchBell();
            if (m_Confirm && ActsOnPress()) {
                m_State &= ~(Touched | PressedLook);
                ConfirmExecutionDlg();
            } else {
                m_Fnc->Press();
                if (ActsOnPress())
                    AfterMainAction();
            }
        }
        m_State |= Acted;
        if (m_Resumed) {
            m_Resumed = false;
            // the resumed press counts as released at once
            if (ActsOnPress() && !m_Fnc->IsNoResume())
                m_State &= ~Touched;
        }
        m_Ticks = 0;
        changed = true;
    } else {
        m_Ticks = 0;
    }
}

// ---- confirmation ----

void Button::ConfirmExecutionDlg()
{
    auto* box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setText(PublicFnc::GetSysLanguage() == QLatin1String("English") ? QStringLiteral("Confirm this action?")
                                                                          : tr("是否确认执行?"));
    QPushButton* yes = box->addButton(QStringLiteral("Yes"), QMessageBox::AcceptRole);
    connect(yes, &QPushButton::clicked, this, &Button::slotConfirmExec);
    QPushButton* cancel = box->addButton(QMessageBox::Cancel);
    // the accept button reads "Yes" in both languages; Cancel follows the panel's language
    BoxButtons::Name(box);
    box->setStyleSheet(QStringLiteral("QPushButton { background-color:#89AFDE; min-width: 4em; min-height: 2em;}"
                                      "QLabel { min-width: 250 px;min-height:150 px;}"));
    // the box cancels itself after the auto-close time
    cancel->animateClick(m_AutoClose * 1000);
    box->setModal(false);
    box->show();
}

void Button::slotConfirmExec()
{
    if (!m_Fnc)
        return;
    if (ActsOnPress())
        m_Fnc->Press();
    else
        m_Fnc->Release();
    AfterMainAction();
    // the face takes the function's new state at the next tick
    m_Demand.Set(true);
}

// ---- painting ----

void Button::FollowCover()
{
    // the looks of its states are drawn over the face, within it: a face
    // that paints every pixel opaquely covers the button in every state
    FacePicture::FollowCover(*this, m_Face && !m_Face->ShowsNoState() && m_Face->Covers());
}

QPixmap Button::ShownPicture() const
{
    return FacePicture::AsShown(m_Shown, *this);
}

void Button::paintEvent(QPaintEvent* event)
{
    // a face that is all the button shows (not barred, not pressed) may be
    // put down without a painter
    const bool faceAlone = !(m_State & (Barred | PressedLook));
    const bool noState = m_Face && m_Face->ShowsNoState();
    m_Shown = QPixmap();
    if (faceAlone && !noState && (!m_Face || m_Face->PaintsNothing()))
        return;
    if (m_Face && faceAlone && !noState) {
        QPoint origin;
        QPaintDevice* device = redirected(&origin);
        if (FacePicture::Put(device, -origin, *this, event->region(), *m_Face, &m_Shown))
            return;
    }
    QPainter painter(this);
    const QRectF rect(0, 0, width(), height());
    if (noState) {
        // A button whose face shows no state shows no look of any state
        // either (each state's look has its own frame colour, fill and
        // text): only an outline in a grey of none, so that it can be found
        // and is not taken for a state.
        painter.setPen(QPen(QBrush(ButtonLook::NoStateFrame), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    } else if (m_Face) {
        FacePicture::Draw(&painter, rect, *m_Face, this, faceAlone ? &m_Shown : nullptr);
    }
    if (m_State & Barred) {
        if (m_Touch)
            m_Touch->DrawSige(&painter, rect);
    } else if (m_State & PressedLook) {
        const int w = width(), h = height();
        painter.setPen(QPen(QBrush(Qt::black), 2));
        painter.drawLine(0, 0, w - 1, 0);
        painter.drawLine(0, 0, 0, h - 1);
        painter.drawLine(w - 1, 0, w - 1, h - 1);
        painter.drawLine(0, h - 1, w - 1, h - 1);
    }
}

void Button::RefreshAhead(const QObject* object)
{
    const auto* self = static_cast<const Button*>(object);
    ScreenRefresh::Ask(self->m_Display.get(), self->m_Touch.get(), self->m_Face.get(), self->m_Fnc.get());
}

[[maybe_unused]] static const bool s_ButtonAhead = ScreenRefresh::AskAhead(&Button::staticMetaObject, &Button::RefreshAhead);
