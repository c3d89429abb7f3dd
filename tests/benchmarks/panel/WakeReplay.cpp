#include "WakeReplay.h"

#include "RunEvents.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <QtTest>

namespace {

// A copied widget: what a plain widget of its place paints (the background
// Qt fills for an opaque one, nothing for a see-through one), and a count
// of its paints.
class PlainWidget : public QWidget
{
public:
    using QWidget::QWidget;
    static int paints;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};
int PlainWidget::paints = 0;

} // namespace

WakeReplay::WakeReplay() = default;
WakeReplay::~WakeReplay() = default;

void WakeReplay::Copy(const QWidget& original, QWidget* parent)
{
    auto* copy = new PlainWidget(parent);
    copy->setGeometry(original.geometry());
    // an opaque widget spares the repaint of what lies under it, as the
    // original does; a plain one is opaque by filling its background
    if (original.testAttribute(Qt::WA_OpaquePaintEvent) || original.autoFillBackground())
        copy->setAutoFillBackground(true);
    copy->setVisible(!original.isHidden());
    m_CopyOf.insert(&original, m_Copies.size());
    m_Copies << copy;
    m_Originals << &original;
    m_Geometry << original.geometry();
    m_Shown << !original.isHidden();
    for (QObject* child : original.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            Copy(*widget, copy);
    }
}

void WakeReplay::Record(QWidget& window, int ms)
{
    m_Window = &window;
    m_Page = std::make_unique<QWidget>();
    m_Page->resize(window.size());
    m_Copies.clear();
    m_Originals.clear();
    m_CopyOf.clear();
    m_Geometry.clear();
    m_Shown.clear();
    for (QObject* child : window.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            Copy(*widget, m_Page.get());
    }
    m_Moments.clear();
    m_RecordedPaints = 0;
    m_RecordedChanges = 0;
    m_MovedSinceSync = QRegion();
    m_MovedInSync = QRegion();
    m_Clock.start();
    qApp->installEventFilter(this);
    RunEvents(ms);
    qApp->removeEventFilter(this);
    m_RecordedNs = m_Clock.nsecsElapsed();
    m_Window = nullptr;
    for (Moment& moment : m_Moments)
        KeepAskedFor(moment);
}

void WakeReplay::NoteChange(int i)
{
    const QWidget* original = m_Originals.at(i);
    const QRect geometry = original->geometry();
    const bool shown = !original->isHidden();
    if (geometry == m_Geometry.at(i) && shown == m_Shown.at(i))
        return;
    // Qt repaints the old and the new place of a widget on screen (less
    // what it can scroll), under and over it, whoever else asked
    const QWidget* parent = original->parentWidget();
    if (parent && parent->isVisible()) {
        const QPoint parentAt = parent->mapTo(m_Window, QPoint());
        if (m_Shown.at(i))
            m_MovedSinceSync += m_Geometry.at(i).translated(parentAt);
        if (shown)
            m_MovedSinceSync += geometry.translated(parentAt);
    }
    m_Geometry[i] = geometry;
    m_Shown[i] = shown;
    if (m_Moments.isEmpty())
        m_Moments.append(Moment{m_Clock.nsecsElapsed(), {}, {}});
    m_Moments.last().changes.append(Change{i, geometry, shown});
    ++m_RecordedChanges;
}

void WakeReplay::KeepAskedFor(Moment& moment) const
{
    const QVector<Paint>& paints = moment.paints;
    // (isAncestorOf holds for the widget itself too)
    const auto above = [this](const Paint& parent, const Paint& child) {
        return parent.widget != child.widget && m_Copies.at(parent.widget)->isAncestorOf(m_Copies.at(child.widget));
    };
    const auto inCoordinatesOf = [](const Paint& inner, const Paint& outer) {
        return inner.region.translated(inner.at - outer.at);
    };
    // a parent painted only under children that let it through
    QVector<bool> asked(paints.size(), true);
    for (int i = 0; i < paints.size(); ++i) {
        QRegion covered;
        for (const Paint& other : paints) {
            if (above(paints.at(i), other))
                covered += inCoordinatesOf(other, paints.at(i));
        }
        asked[i] = !(paints.at(i).region - covered).isEmpty();
    }
    // a child painted within the repaint of a parent asked for
    QVector<Paint> kept;
    for (int i = 0; i < paints.size(); ++i) {
        if (!asked.at(i))
            continue;
        bool inParent = false;
        for (int k = 0; k < paints.size() && !inParent; ++k) {
            inParent = asked.at(k) && above(paints.at(k), paints.at(i))
                       && (inCoordinatesOf(paints.at(i), paints.at(k)) - paints.at(k).region).isEmpty();
        }
        if (!inParent)
            kept << paints.at(i);
    }
    moment.paints = kept;
}

bool WakeReplay::eventFilter(QObject* object, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Timer:
    case QEvent::MetaCall: {
        const qint64 now = m_Clock.nsecsElapsed();
        if (m_Moments.isEmpty() || now - m_Moments.constLast().atNs > 1000000)
            m_Moments.append(Moment{now, {}, {}});
        break;
    }
    case QEvent::UpdateRequest:
        // the window's repaint begins: it repaints what the changes since
        // the last one uncovered
        if (object == m_Window) {
            m_MovedInSync = m_MovedSinceSync;
            m_MovedSinceSync = QRegion();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent: {
        const auto copy = m_CopyOf.constFind(object);
        if (copy != m_CopyOf.constEnd())
            NoteChange(copy.value());
        break;
    }
    case QEvent::Paint: {
        const auto copy = m_CopyOf.constFind(object);
        if (copy == m_CopyOf.constEnd())
            break;
        if (m_Moments.isEmpty())
            m_Moments.append(Moment{m_Clock.nsecsElapsed(), {}, {}});
        ++m_RecordedPaints;
        const QPoint at = m_Originals.at(copy.value())->mapTo(m_Window, QPoint());
        // what the moves repaint, the copies' moves repaint when played
        const QRegion asked = static_cast<QPaintEvent*>(event)->region() - m_MovedInSync.translated(-at);
        if (!asked.isEmpty())
            m_Moments.last().paints.append(Paint{copy.value(), asked, at});
        break;
    }
    default:
        break;
    }
    return false;
}

bool WakeReplay::Show()
{
    if (!m_Page || m_Moments.isEmpty() || m_RecordedNs <= 0)
        return false;
    m_Page->show();
    if (!QTest::qWaitForWindowExposed(m_Page.get()))
        return false;
    RunEvents(200);
    return true;
}

void WakeReplay::Play(int ms)
{
    if (!m_Page || !m_Page->isVisible())
        return;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QElapsedTimer clock;
    int next = 0;
    qint64 roundStart = 0;
    // each moment is timed from the start of the play, so that the rounds
    // keep the recorded pace
    const auto arm = [&] {
        const qint64 left = roundStart + m_Moments.at(next).atNs - clock.nsecsElapsed();
        timer.start(int(qMax<qint64>(0, left / 1000000)));
    };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (const Change& change : qAsConst(m_Moments.at(next).changes)) {
            QWidget* copy = m_Copies.at(change.widget);
            copy->setGeometry(change.geometry);
            copy->setVisible(change.shown);
        }
        for (const Paint& paint : qAsConst(m_Moments.at(next).paints))
            m_Copies.at(paint.widget)->update(paint.region);
        if (++next == m_Moments.size()) {
            next = 0;
            roundStart += m_RecordedNs;
        }
        arm();
    });
    PlainWidget::paints = 0;
    clock.start();
    arm();
    RunEvents(ms);
    timer.stop();
    m_PlayedPaintsPerSecond = PlainWidget::paints / (clock.nsecsElapsed() / 1e9);
    m_Page->hide();
}

double WakeReplay::MomentsPerSecond() const
{
    return m_RecordedNs > 0 ? m_Moments.size() / (m_RecordedNs / 1e9) : 0;
}

double WakeReplay::RecordedPaintsPerSecond() const
{
    return m_RecordedNs > 0 ? m_RecordedPaints / (m_RecordedNs / 1e9) : 0;
}

double WakeReplay::ChangesPerSecond() const
{
    return m_RecordedNs > 0 ? m_RecordedChanges / (m_RecordedNs / 1e9) : 0;
}

double WakeReplay::PlayedPaintsPerSecond() const
{
    return m_PlayedPaintsPerSecond;
}
