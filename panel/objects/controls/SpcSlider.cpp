#include "controls/SpcSlider.h"

#include "controls/CustomSlider.h"
#include "KeptControls.h"
#include "controls/MyLabel.h"
#include "controls/SliderData.h"
#include "DataAccess.h"
#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "ExInform.h"
#include "ExTouchFnc.h"
#include "faces/KeptFonts.h"
#include "LogVarEvent.h"
#include "ObjectFactory.h"
#include "PanelLog.h"
#include "PanelServices.h"
#include "ScreenFile.h"
#include "SheetLooks.h"
#include "StreamFields.h"
#include "StreamRead.h"
#include "Utility.h"
#include "ScreenRefresh.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QMutex>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <QSignalBlocker>
#include <array>
#include <cstring>

// Object kind 6.
[[maybe_unused]] static const bool s_SpcSliderRegistered =
    ObjectFactory::Register(6, &SpcSlider::Make) && ObjectFactory::RegisterKeeper(&SpcSlider::staticMetaObject, &SpcSlider::Keep);

namespace SpcSliderLook {

const char* const HorizontalSheet =
    "QSlider{background-color: %1;border-style: outset;border-radius: 0px;}"
    "QSlider::groove:horizontal{height: 3px;background: %2;margin: 0px %3px}"
    "QSlider::handle:horizontal{background: %4;width: %5px;margin: -%6px 0px -%6px 0px;border-radius:0px;"
    "border: 1px solid %7;}";
const char* const VerticalSheet =
    "QSlider{background-color: %1;border-style: outset;border-radius: 0px;}"
    "QSlider::groove:vertical{width: 3px;background: %2;margin: %3px 0px}"
    "QSlider::handle:vertical{background: %4;height: %5px;margin: 0px -%6px 0px -%6px;border-radius:0px;"
    "border: 1px solid %7;}";

bool Horizontal(quint8 direction)
{
    return direction < 2;
}

constexpr int MaxSheets = 256;

// The style sheet of a slider control of these colours (background,
// groove, handle, handle border) and size. The sliders of a screen are
// mostly of a few looks, and spelling a sheet out costs more than finding
// it: each look's sheet is spelt once for the run.
QString SheetOf(bool horizontal, int length, int thickness, const std::array<QColor, 4>& colours)
{
    std::array<qint64, 8> look{};
    for (int i = 0; i < 4; ++i)
        look[i] = qint64(colours[i].rgba());
    look[4] = horizontal;
    look[5] = length / 60;
    look[6] = length / 10;
    look[7] = 3 * thickness / 10;
    static QHash<QByteArray, QString> sheets;
    const QByteArray key(reinterpret_cast<const char*>(look.data()), int(sizeof look));
    auto kept = sheets.constFind(key);
    if (kept != sheets.constEnd())
        return kept.value();
    const QString sheet = QString::fromLatin1(horizontal ? HorizontalSheet : VerticalSheet)
                              .arg(colours[0].name(), colours[1].name())
                              .arg(length / 60)
                              .arg(colours[2].name())
                              .arg(length / 10)
                              .arg(3 * thickness / 10)
                              .arg(colours[3].name());
    // a project of very many looks spells the rest each time
    if (sheets.size() < MaxSheets)
        sheets.insert(key, sheet);
    return sheet;
}

// A value type is reported once per process: a project of many such
// sliders would fill the log otherwise.
void ReportValueType(int valueType)
{
    static QMutex mutex;
    static QSet<int> reported;
    QMutexLocker lock(&mutex);
    if (reported.contains(valueType))
        return;
    reported.insert(valueType);
    qCWarning(lcScreens).noquote() << QStringLiteral("a slider of value type %1, which the panel does not know, is "
                                                     "skipped: neither it nor the objects after it are shown")
                                          .arg(valueType);
}

// The longest record part kept to be compared.
constexpr qint64 MaxRecordBytes = 4096;

} // namespace SpcSliderLook

QWidget* SpcSlider::Make(QDataStream& stream, const ObjectContext& context)
{
    using namespace SpcSliderLook;
    if (!KeptControls<SpcSlider>::List().isEmpty() && context.parent && stream.status() == QDataStream::Ok
        && ScreenFile::Position(stream) >= 0) {
        // the same record, and the look a new slider would take there
        SpcSlider* slider = KeptControls<SpcSlider>::Take([&](const SpcSlider* kept) {
            const CustomSlider* control = kept->m_Slider;
            return ScreenFile::NextAre(stream, kept->m_Record)
                && CustomSlider::SharedLook(control->orientation(), control->Sheet(), context.parent)
                == control->style();
        });
        if (slider) {
            stream.skipRawData(slider->m_Record.size());
            slider->Reuse(stream, context);
            return slider;
        }
    }
    return new SpcSlider(stream, context);
}

bool SpcSlider::Keep(QWidget* object)
{
    if (object->metaObject() != &SpcSlider::staticMetaObject)
        return false;
    auto* slider = static_cast<SpcSlider*>(object);
    // one in hand, or under the pointer, would carry its touch over; one
    // its condition hid stays hidden through setParent, where a new one is
    // not hidden but not shown yet: these are made anew
    if (slider->m_Record.isEmpty() || !slider->m_Data || !slider->m_Slider || slider->m_Held
        || slider->m_Slider->isSliderDown()
        || slider->underMouse() || slider->m_Slider->underMouse() || slider->hasFocus()
        || slider->m_Slider->hasFocus() || !SheetLooks::LookOf(slider->m_Slider->style())
        || (slider->isHidden() && slider->testAttribute(Qt::WA_WState_ExplicitShowHide)))
        return false;
    // as a new slider: no overlay until it is barred, no conditions of
    // its last screen, no refresh held
    delete slider->m_Overlay;
    slider->m_Overlay = nullptr;
    slider->m_Display.reset();
    slider->m_Touch.reset();
    slider->m_Inform.reset();
    slider->m_Banned = false;
    slider->m_Demand.Set(false);
    KeptControls<SpcSlider>::Keep(slider);
    return true;
}

int SpcSlider::KeptCount()
{
    return KeptControls<SpcSlider>::List().size();
}

void SpcSlider::Reuse(QDataStream& stream, const ObjectContext& context)
{
    setParent(context.parent);
    m_Log = context.services->operationLog;
    m_Keyboards = context.services->keyboards;
    m_Demand.Renew();
    m_Answer = FirstAnswer();
    {
        // a new slider's value before its first refresh: 0, within its range
        const QSignalBlocker quiet(m_Slider);
        m_Slider->setValue(0);
    }
    m_Slider->Renew();
    ReadConditions(stream);
}

SpcSlider::SpcSlider(QDataStream& stream, const ObjectContext& context)
    : QWidget(context.parent)
    , m_Log(context.services->operationLog)
    , m_Keyboards(context.services->keyboards)
{
    using namespace SpcSliderLook;
    const qint64 start = ScreenFile::Position(stream);
    QRect rect;
    stream >> StreamRead::Checked(rect);
    // the control is laid out from the slider's size
    ObjectFactory::TakePlace(this, stream, rect);
    qint8 direction = 0, major = 0, minor = 0;
    double labelMin = 0, labelMax = 0;
    StreamRead::ReadFields(stream, m_ShowScale, m_ShowLabels, direction, major, minor);
    stream >> StreamRead::Checked(m_ScaleColour) >> labelMin >> labelMax >> m_Increasing >> KeptFonts::Font(m_ScaleFont) >> m_Decimals;
    m_Direction = quint8(direction);
    m_Major = quint8(major);
    m_Minor = quint8(minor);
    m_LabelMin = float(labelMin);
    m_LabelMax = float(labelMax);
    m_ScaleFont = Utility::SetFontSimSun16ToSonti16(m_ScaleFont);
    QColor background, groove, handle, border;
    stream >> StreamRead::Checked(background) >> StreamRead::Checked(groove) >> StreamRead::Checked(handle)
        >> StreamRead::Checked(border);
    MakeSlider(background, groove, handle, border);
    qint8 valueType = -1;
    stream >> valueType;
    if (stream.status() != QDataStream::Ok)
        return;
    m_Data = BaseSliderData::Read(stream, valueType);
    if (!m_Data) {
        ReportValueType(valueType);
        context.recordOpen = true;
        hide();
        return;
    }
    m_Record = ScreenFile::ReadSince(stream, start, MaxRecordBytes);
    m_Slider->setRange(m_Data->GetMin(), m_Data->GetMax());
    m_Slider->setInvertedAppearance(!m_Increasing);
    // a drag takes its value when the knob is let go
    m_Slider->setTracking(false);
    connect(m_Slider, &CustomSlider::signalTouchedValue, this, &SpcSlider::slotRelease);
    connect(m_Slider, &QSlider::sliderPressed, this, &SpcSlider::slotSliderPress);
    connect(m_Slider, &QSlider::sliderReleased, this, &SpcSlider::slotSliderRelease);
    // the press maps onto the scale's ends
    const QVector<Tick> ticks = Ticks();
    if (m_ShowScale && ticks.size() > 1)
        m_Slider->SetReference(TickPoint(ticks.first()) - m_Slider->pos(), TickPoint(ticks.last()) - m_Slider->pos());
    ShareScale();
    ReadConditions(stream);
}

SpcSlider::~SpcSlider() = default;

void SpcSlider::ReadConditions(QDataStream& stream)
{
    BaseExDisplayFnc* display = nullptr;
    BaseExTouchFnc* touch = nullptr;
    BaseExInform* inform = nullptr;
    if (NewExDisplayFnc(stream, display) && NewExTouchFnc(stream, touch))
        NewExInform(stream, inform);
    m_Display = DisplayCondition::Kept(display);
    m_Touch.reset(touch);
    m_Inform.reset(inform);
    if (stream.status() == QDataStream::Ok)
        slotTimeUpdate();
}

void SpcSlider::ShareScale()
{
    // Sliders of the same scale at the same size (a row of them, and the
    // screen shown again) draw it once for the run: the name holds all the
    // scale is drawn from but the size.
    // The sliders of a screen are mostly of a few scales, and spelling the
    // name out costs more than comparing: the last one is kept.
    struct Named
    {
        bool labels = false;
        quint8 direction = 0, major = 0, minor = 0;
        QColor colour;
        float range[2] = {0, 0};
        bool increasing = false;
        QFont font;
        qint8 decimals = 0;
        QByteArray name;
    };
    static Named last;
    const float range[2] = {m_LabelMin, m_LabelMax};
    // the limits by their bits: -0 and 0 are numbered apart
    if (last.name.isEmpty() || last.labels != m_ShowLabels || last.direction != m_Direction || last.major != m_Major
        || last.minor != m_Minor || last.colour != m_ScaleColour || std::memcmp(last.range, range, sizeof range) != 0
        || last.increasing != m_Increasing || last.decimals != m_Decimals || !(last.font == m_ScaleFont)) {
        QByteArray name;
        QDataStream out(&name, QIODevice::WriteOnly);
        out << m_ShowLabels << m_Direction << m_Major << m_Minor << m_ScaleColour << m_LabelMin << m_LabelMax
            << m_Increasing << m_ScaleFont << m_Decimals;
        last = Named{m_ShowLabels, m_Direction, m_Major, m_Minor, m_ScaleColour, {m_LabelMin, m_LabelMax},
                     m_Increasing, m_ScaleFont, m_Decimals, name};
    }
    m_ScaleLayer.Share(last.name);
}

void SpcSlider::MakeSlider(const QColor& background, const QColor& groove, const QColor& handle,
                           const QColor& border)
{
    const int w = width(), h = height();
    QRect place;
    switch (m_Direction) {
    case 0:
        place = QRect(QPoint(1, h / 2 + 1), QPoint(w - 2, 2 * (h / 2) - 2));
        break;
    case 1:
        place = QRect(QPoint(1, 1), QPoint(w - 2, h / 2 - 2));
        break;
    case 2:
        place = QRect(QPoint(w / 2 + 1, 1), QPoint(2 * (w / 2) - 2, h - 2));
        break;
    case 3:
        place = QRect(QPoint(1, 1), QPoint(w / 2 - 2, h - 2));
        break;
    default:
        m_Slider = new CustomSlider(m_Direction, m_Increasing, this);
        return;
    }
    const bool horizontal = SpcSliderLook::Horizontal(m_Direction);
    const int length = horizontal ? place.width() : place.height();
    const int thickness = horizontal ? place.height() : place.width();
    m_Slider = new CustomSlider(m_Direction, m_Increasing, this,
                                SpcSliderLook::SheetOf(horizontal, length, thickness, {background, groove, handle, border}));
    m_Slider->setGeometry(place);
}

void SpcSlider::slotTimeUpdate()
{
    // held, and the tick after the release that shows the register again
    m_Demand.Set(m_Held);
    if (!m_Data)
        return;
    if (DisplayCondition::HidesObject(this, m_Display.get()))
        return;
    if (isHidden())
        show();
    const bool banned = m_Touch && m_Touch->BanTouch();
    MyLabel::Follow(m_Overlay, this, m_Slider, m_Keyboards, banned, m_Touch && m_Touch->IsDrawBanPic());
    m_Banned = banned;
    // the overlay, made at the first bar, is the one that listens
    if (m_Overlay)
        emit signalUpdateLabel(banned, m_Touch && m_Touch->UsChangeLeve());
    if (m_Slider->isSliderDown())
        return;
    // the image's 0 is no value a device sent: no knob stands for it, and a
    // press still writes what the operator chose
    // (read first, so that the screen follows the register before then too)
    const int value = m_Data->GetData();
    const StcRegTriple& reg = m_Data->Register();
    const bool came = m_Answer.Came({{reg, RegAttr::Words(reg.attribute)}});
    m_Slider->SetKnobShown(came);
    if (!came)
        return;
    // The register's value, clamped, is shown and not written back.
    m_Slider->Follow(value);
}

void SpcSlider::slotRelease(int value)
{
    if (!m_Data)
        return;
    const QString written = m_Data->SetData(value);
    if (m_Inform)
        m_Inform->Inform();
    if (m_Log) {
        const StcRegTriple& reg = m_Data->Register();
        m_Log->CheckLog(reg.address, reg.sendCode, reg.attribute, written);
    }
}

void SpcSlider::slotSliderPress()
{
    m_Held = true;
    m_Demand.Set(true);
    update();
}

void SpcSlider::slotSliderRelease()
{
    m_Held = false;
    update();
}

int SpcSlider::BaseLine() const
{
    return SpcSliderLook::Horizontal(m_Direction) ? height() * 100 / 200 : width() * 100 / 200;
}

QPointF SpcSlider::TickPoint(const Tick& tick) const
{
    // where the tick is drawn, on whole pixels: a press on the drawn end
    // tick takes the end of the range
    const int at = int(tick.at);
    return SpcSliderLook::Horizontal(m_Direction) ? QPointF(at, BaseLine()) : QPointF(BaseLine(), at);
}

QVector<SpcSlider::Tick> SpcSlider::Ticks() const
{
    QVector<Tick> ticks;
    if (m_Direction > 3 || m_Major == 0 || m_Minor == 0)
        return ticks;
    const double size = SpcSliderLook::Horizontal(m_Direction) ? width() : height();
    const double first = size * 20 / 400 + size * 7 / 400;
    const double step = (size * 360 / 400 - size * 7 / 200) / m_Major / m_Minor;
    double at = first;
    ticks.reserve(m_Major * m_Minor + 1);
    for (int j = 0; j <= m_Major * m_Minor; ++j) {
        ticks << Tick{at, j % m_Minor == 0};
        at += step;
    }
    return ticks;
}

QString SpcSlider::Label(int tick) const
{
    const int n = m_Major * m_Minor;
    if (n == 0)
        return QString();
    const float step = (m_LabelMax - m_LabelMin) / float(n);
    const bool fromEnd = SpcSliderLook::Horizontal(m_Direction) != m_Increasing;
    const float value = m_LabelMin + float(fromEnd ? n - tick : tick) * step;
    return QString::number(double(value), 'f', qMax(0, int(m_Decimals)));
}

void SpcSlider::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const int w = width(), h = height();
    if (m_Held) {
        painter.setPen(QPen(Qt::black, 2));
        const QRect halves[4] = {QRect(0, h / 2, w, h / 2), QRect(0, 0, w, h / 2), QRect(w / 2, 0, w / 2, h),
                                 QRect(0, 0, w / 2, h)};
        if (m_Direction <= 3)
            painter.drawRect(halves[m_Direction]);
    }
    // The scale lies beside the slider, never under it: a repaint of the
    // moving knob alone leaves it as it is. Otherwise it comes from its
    // kept picture, drawn anew only when the object's size changes.
    if (!m_ShowScale || (event->region() - m_Slider->geometry()).isEmpty())
        return;
    m_ScaleLayer.Draw(&painter, QRectF(rect()), [this](QPainter* layer, const QRectF&) { DrawScale(layer); });
}

void SpcSlider::DrawScale(QPainter* painter) const
{
    using namespace SpcSliderLook;
    const int w = width(), h = height();
    const QVector<Tick> ticks = Ticks();
    if (ticks.isEmpty())
        return;
    painter->setPen(m_ScaleColour);
    painter->setFont(m_ScaleFont);
    const bool horizontal = Horizontal(m_Direction);
    const int across = horizontal ? h : w;
    const int base = BaseLine();
    const int majorLength = 30 * across / 200;
    const int minorLength = 15 * across / 200;
    // towards the scale's side: up, down, left, right
    const int sign = m_Direction == 0 || m_Direction == 2 ? -1 : 1;
    const QFontMetrics metrics(m_ScaleFont);
    for (int j = 0; j < ticks.size(); ++j) {
        const Tick& tick = ticks.at(j);
        const int at = int(tick.at);
        const int end = base + sign * (tick.major ? majorLength : minorLength);
        if (horizontal)
            painter->drawLine(at, base, at, end);
        else
            painter->drawLine(base, at, end, at);
        if (!m_ShowLabels || !tick.major)
            continue;
        const QString text = Label(j);
        QRectF box;
        int alignment = 0;
        if (horizontal) {
            double textWidth = metrics.horizontalAdvance(text);
            const double room = qMin(tick.at, double(w - 1) - tick.at);
            if (textWidth / 2 > room)
                textWidth = 2 * room;
            const double top = m_Direction == 0 ? 0 : h / 2 + h * 30 / 200;
            box = QRectF(tick.at - textWidth / 2, top, textWidth, h * 70 / 200);
            alignment = Qt::AlignHCenter | (m_Direction == 0 ? Qt::AlignBottom : Qt::AlignTop);
        } else {
            const double left = m_Direction == 2 ? 0 : w / 2 + w * 30 / 200;
            box = QRectF(left, tick.at - h * 20 / 400, w * 70 / 200, h * 40 / 400);
            alignment = (m_Direction == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        }
        painter->drawText(box, alignment, text);
    }
}

void SpcSlider::RefreshAhead(const QObject* object)
{
    const auto* self = static_cast<const SpcSlider*>(object);
    ScreenRefresh::Ask(self->m_Display.get(), self->m_Touch.get(), self->m_Data.get(), self->m_Slider);
}

[[maybe_unused]] static const bool s_SpcSliderAhead = ScreenRefresh::AskAhead(&SpcSlider::staticMetaObject, &SpcSlider::RefreshAhead);
