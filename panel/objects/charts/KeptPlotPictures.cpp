#include "charts/KeptPlotPictures.h"

#include "charts/SharedLabelPainter.h"

#include <QCoreApplication>
#include <QHash>
#include <QVector>
#include <qcustomplot.h>

#include <cstring>
#include <memory>
#include <type_traits>

namespace {

// What the library keeps in protected members, reached on any object
// through pointers to those members.
struct LayerSlot : QCPLayer
{
    static QWeakPointer<QCPAbstractPaintBuffer> QCPLayer::*Buffer() { return &LayerSlot::mPaintBuffer; }
    static void (QCPLayer::*Draw())() { return &LayerSlot::drawToPaintBuffer; }
};

struct LayerableSlot : QCPLayerable
{
    static QRect (QCPLayerable::*Clip())() const { return &LayerableSlot::clipRect; }
};

struct PixmapBufferSlot : QCPPaintBufferPixmap
{
    static QPixmap QCPPaintBufferPixmap::*Picture() { return &PixmapBufferSlot::mBuffer; }
};

struct AxisSlot : QCPAxis
{
    static QVector<double> QCPAxis::*Ticks() { return &AxisSlot::mTickVector; }
    static QVector<QString> QCPAxis::*TickLabels() { return &AxisSlot::mTickVectorLabels; }
    static QVector<double> QCPAxis::*SubTicks() { return &AxisSlot::mSubTickVector; }
};

// The fonts that keys name, each by its place in this table: fonts equal
// and leaving the same to the device's font (which equal fonts may not)
// share a place.
QVector<QFont>& KeyFonts()
{
    static QVector<QFont> fonts;
    return fonts;
}

int KeyFontPlace(const QFont& font)
{
    QVector<QFont>& fonts = KeyFonts();
    const uint resolved = font.resolve();
    for (int i = 0; i < fonts.size(); ++i) {
        if (fonts.at(i).resolve() == resolved && fonts.at(i) == font)
            return i;
    }
    if (fonts.size() >= KeptPlotPictures::MaxKeyFonts)
        return -1;
    fonts.append(font);
    return fonts.size() - 1;
}

// What the layers of a buffer draw from, as bytes: plain values as theirs,
// fonts by their place in the fonts' table. The bytes of a buffer's key
// (some hundreds) are gathered in place, value by value without a call:
// a key is made at every first replot, most of them to be looked up (as
// they lie, without a copy) and dropped.
struct Key
{
    Key() = default;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    // the bytes as a byte array over them, to look up with
    QByteArray Bytes() const { return QByteArray::fromRawData(m_Data, m_Size); }
    // false when a font could not be named
    bool Named() const { return m_Named; }

    template <typename Value>
    void Put(const Value& value)
    {
        static_assert(std::is_trivially_copyable<Value>::value, "plain values only");
        Append(&value, int(sizeof(value)));
    }
    void Put(const QRect& rect)
    {
        const int parts[] = {rect.x(), rect.y(), rect.width(), rect.height()};
        Append(parts, int(sizeof parts));
    }
    void Put(const QSize& size)
    {
        const int parts[] = {size.width(), size.height()};
        Append(parts, int(sizeof parts));
    }
    void Put(const QString& text)
    {
        Put(text.size());
        Append(text.constData(), text.size() * int(sizeof(QChar)));
    }
    void Put(const QVector<double>& values)
    {
        Put(values.size());
        Append(values.constData(), values.size() * int(sizeof(double)));
    }
    void Put(const QVector<QString>& texts)
    {
        Put(texts.size());
        for (const QString& text : texts)
            Put(text);
    }
    // as painting takes a colour: its components in RGB
    void Put(const QColor& colour) { Put(colour.rgba64()); }
    // false for a brush of a picture or a gradient
    bool Put(const QBrush& brush)
    {
        const Qt::BrushStyle style = brush.style();
        if (style == Qt::TexturePattern || style == Qt::LinearGradientPattern || style == Qt::RadialGradientPattern
            || style == Qt::ConicalGradientPattern || !brush.transform().isIdentity())
            return false;
        Put(int(style));
        Put(brush.color());
        return true;
    }
    bool Put(const QPen& pen)
    {
        Put(pen.widthF());
        Put(int(pen.style()));
        Put(int(pen.capStyle()));
        Put(int(pen.joinStyle()));
        Put(pen.miterLimit());
        Put(pen.isCosmetic());
        Put(pen.dashOffset());
        if (pen.style() == Qt::CustomDashLine)
            Put(pen.dashPattern());
        return Put(pen.brush());
    }
    void Put(const QFont& font)
    {
        const int place = KeyFontPlace(font);
        m_Named = m_Named && place >= 0;
        Put(place);
    }

private:
    void Append(const void* from, int count)
    {
        if (count > m_Capacity - m_Size)
            Grow(count);
        std::memcpy(m_Data + m_Size, from, size_t(count));
        m_Size += count;
    }
    void Grow(int count)
    {
        const int capacity = qMax(2 * m_Capacity, m_Size + count);
        std::unique_ptr<char[]> more(new char[size_t(capacity)]);
        std::memcpy(more.get(), m_Data, size_t(m_Size));
        m_More = std::move(more);
        m_Data = m_More.get();
        m_Capacity = capacity;
    }

    static constexpr int InPlace = 1024;
    char m_InPlace[InPlace];
    std::unique_ptr<char[]> m_More;
    char* m_Data = m_InPlace;
    int m_Size = 0;
    int m_Capacity = InPlace;
    bool m_Named = true;
};

struct Kept
{
    // none for a buffer whose layers draw nothing: it stays as cleared
    bool blank = false;
    QPixmap picture;
    // what drawing each axis of the buffer left, in the order of the key
    QVector<SharedLabelPainter::Drawn> axes;
};

struct Store
{
    QHash<QByteArray, Kept> pictures;
    qint64 bytes = 0;
    int taken = 0;
    QHash<QByteArray, QImage> wholes;
    qint64 wholeBytes = 0;
};

Store& TheStore()
{
    static Store store;
    static const bool cleared = [] {
        qAddPostRoutine([] {
            TheStore().pictures.clear();
            TheStore().bytes = 0;
            TheStore().wholes.clear();
            TheStore().wholeBytes = 0;
            // the pictures' keys named these by place
            KeyFonts().clear();
        });
        return true;
    }();
    Q_UNUSED(cleared)
    return store;
}

qint64 BytesOf(const QPixmap& picture)
{
    return qint64(picture.width()) * picture.height() * qMax(1, picture.depth() / 8);
}

// Where an axis puts a coordinate.
void PutPlace(Key& key, const QCPAxis& axis)
{
    const QCPRange range = axis.range();
    key.Put(int(axis.axisType()));
    key.Put(range.lower);
    key.Put(range.upper);
    key.Put(axis.rangeReversed());
    key.Put(int(axis.scaleType()));
    key.Put(axis.axisRect()->rect());
}

// Where an axis puts its ticks and labels, which its grid follows too.
void PutScale(Key& key, const QCPAxis& axis)
{
    PutPlace(key, axis);
    key.Put(axis.ticks());
    key.Put(axis.subTicks());
    key.Put(axis.tickLabels());
    auto& reached = const_cast<QCPAxis&>(axis);
    key.Put(reached.*AxisSlot::Ticks());
    key.Put(reached.*AxisSlot::TickLabels());
    key.Put(reached.*AxisSlot::SubTicks());
}

void PutEnding(Key& key, const QCPLineEnding& ending)
{
    key.Put(int(ending.style()));
    key.Put(ending.width());
    key.Put(ending.length());
    key.Put(ending.inverted());
}

// What a bar series draws from: its bars, their look and width, where
// both its axes put a coordinate (a key, a value), and the widths
// and spacing of the bars of its group beside it (where its bars stand at
// each key). Stacked series (the base of one depends on another's values)
// and selected ones (drawn in the selection's look) are not kept.
bool PutBars(Key& key, const QCPBars& bars)
{
    const QCPAxis* keyAxis = bars.keyAxis();
    const QCPAxis* valueAxis = bars.valueAxis();
    if (!keyAxis || !valueAxis || bars.barBelow() || bars.barAbove() || bars.selected() || !key.Put(bars.pen())
        || !key.Put(bars.brush()))
        return false;
    PutPlace(key, *keyAxis);
    PutPlace(key, *valueAxis);
    key.Put(bars.baseValue());
    key.Put(bars.stackingGap());
    const auto putWidth = [&key](const QCPBars& series) {
        key.Put(int(series.widthType()));
        key.Put(series.width());
    };
    putWidth(bars);
    const QCPBarsGroup* group = bars.barsGroup();
    key.Put(group != nullptr);
    if (group) {
        const QList<QCPBars*> members = group->bars();
        key.Put(int(group->spacingType()));
        key.Put(group->spacing());
        key.Put(members.size());
        key.Put(members.indexOf(const_cast<QCPBars*>(&bars)));
        for (const QCPBars* member : members) {
            // the group measures each member's bars on its own key axis
            if (member->barBelow() || member->barAbove() || member->keyAxis() != keyAxis)
                return false;
            putWidth(*member);
        }
    }
    const QSharedPointer<QCPBarsDataContainer> data = bars.data();
    key.Put(data->size());
    for (const QCPBarsData& bar : *data) {
        key.Put(bar.key);
        key.Put(bar.value);
    }
    return true;
}

// The key of what `layers` draw into one buffer, the axes among them in
// the order drawn, and whether they draw nothing at all (`blank` is left
// true then); false where the buffer holds what cannot be kept.
bool KeyOf(const QCustomPlot& plot, const QList<QCPLayer*>& layers, const QCPAbstractPaintBuffer& buffer, Key& key,
           QVector<const QCPAxis*>& axes, bool& blank)
{
    key.Put(buffer.size());
    key.Put(buffer.devicePixelRatio());
    key.Put(int(plot.antialiasedElements()));
    key.Put(int(plot.notAntialiasedElements()));
    key.Put(int(plot.plottingHints()));
    key.Put(plot.viewport());
    for (const QCPLayer* layer : layers) {
        key.Put('L');
        const QList<QCPLayerable*> children = layer->children();
        for (const QCPLayerable* child : children) {
            if (!child->realVisibility())
                continue;
            key.Put((child->*LayerableSlot::Clip())());
            key.Put(child->antialiased());
            const QMetaObject* kind = child->metaObject();
            if (kind == &QCPAxisRect::staticMetaObject) {
                const auto* rect = static_cast<const QCPAxisRect*>(child);
                key.Put('R');
                blank = false;
                key.Put(rect->rect());
                if (!rect->background().isNull() || !key.Put(rect->backgroundBrush()))
                    return false;
            } else if (kind == &QCPGrid::staticMetaObject) {
                const auto* grid = static_cast<const QCPGrid*>(child);
                // a grid belongs to its axis as its parent layerable
                const auto* owner = qobject_cast<const QCPAxis*>(grid->parentLayerable());
                key.Put('G');
                blank = false;
                if (!owner || owner->grid() != grid || !key.Put(grid->pen()) || !key.Put(grid->subGridPen()) || !key.Put(grid->zeroLinePen()))
                    return false;
                key.Put(grid->subGridVisible());
                key.Put(grid->antialiasedSubGrid());
                key.Put(grid->antialiasedZeroLine());
                PutScale(key, *owner);
            } else if (kind == &QCPAxis::staticMetaObject) {
                const auto* axis = static_cast<const QCPAxis*>(child);
                const SharedLabelPainter* painter = SharedLabelPainter::Of(axis);
                key.Put('A');
                blank = false;
                if (!painter || axis->selectedParts() != QCPAxis::spNone || !key.Put(axis->basePen())
                    || !key.Put(axis->tickPen()) || !key.Put(axis->subTickPen()))
                    return false;
                PutScale(key, *axis);
                key.Put(axis->labelColor());
                key.Put(axis->tickLabelColor());
                key.Put(axis->label());
                key.Put(axis->numberFormat());
                key.Put(axis->numberPrecision());
                key.Put(axis->labelFont());
                key.Put(axis->tickLabelFont());
                PutEnding(key, painter->lowerEnding);
                PutEnding(key, painter->upperEnding);
                for (const int part : {painter->labelPadding, painter->tickLabelPadding, int(painter->tickLabelSide),
                                       painter->tickLengthIn, painter->tickLengthOut, painter->subTickLengthIn,
                                       painter->subTickLengthOut, painter->offset, int(painter->type)})
                    key.Put(part);
                key.Put(painter->tickLabelRotation);
                key.Put(painter->numberMultiplyCross);
                axes << axis;
            } else if (kind == &QCPBars::staticMetaObject
                       && static_cast<const QCPBars*>(child)->dataCount() != 0) {
                key.Put('B');
                blank = false;
                if (!PutBars(key, *static_cast<const QCPBars*>(child)))
                    return false;
            } else if (kind == &QCPGraph::staticMetaObject || kind == &QCPCurve::staticMetaObject
                       || kind == &QCPBars::staticMetaObject) {
                // a curve or a bar series draws nothing until it has points,
                // as a chart's curves are at its first showing
                const auto* plottable = static_cast<const QCPAbstractPlottable*>(child);
                QCPPlottableInterface1D* points = const_cast<QCPAbstractPlottable*>(plottable)->interface1D();
                if (!points || points->dataCount() != 0)
                    return false;
                key.Put('E');
            } else if (kind == &QCPSelectionRect::staticMetaObject) {
                if (static_cast<const QCPSelectionRect*>(child)->isActive())
                    return false;
                key.Put('S');
            } else if (kind == &QCPLayoutGrid::staticMetaObject || kind == &QCPLayoutInset::staticMetaObject) {
                key.Put('Y');
            } else {
                return false;
            }
        }
    }
    return true;
}

} // namespace

namespace KeptPlotPictures {

Buffer::Buffer(const QSize& size, double devicePixelRatio)
    : QCPPaintBufferPixmap(QSize(), devicePixelRatio)
{
    mSize = size;
    m_MakeDue = true;
}

void Buffer::reallocateBuffer()
{
    // invalidated now, as the library's buffer is
    setInvalidated();
    m_MakeDue = true;
    m_Taken = false;
}

void Buffer::clear(const QColor& colour)
{
    m_ClearDue = true;
    m_Clear = colour;
    m_Taken = false;
}

void Buffer::Make()
{
    if (m_MakeDue) {
        const bool invalidated = mInvalidated;
        QCPPaintBufferPixmap::reallocateBuffer();
        mInvalidated = invalidated;
        m_MakeDue = false;
    }
    if (m_ClearDue) {
        mBuffer.fill(m_Clear);
        m_ClearDue = false;
    }
}

QCPPainter* Buffer::startPainting()
{
    m_Taken = false;
    Make();
    return QCPPaintBufferPixmap::startPainting();
}

void Buffer::draw(QCPPainter* painter) const
{
    // a transparent picture drawn over anything leaves it as it was
    if (m_ClearDue && m_Clear.alpha() == 0)
        return;
    const_cast<Buffer*>(this)->Make();
    QCPPaintBufferPixmap::draw(painter);
}

const QPixmap& Buffer::Picture()
{
    Make();
    return mBuffer;
}

void Buffer::Take(const QPixmap& picture)
{
    mBuffer = picture;
    m_MakeDue = false;
    m_ClearDue = false;
    m_Taken = true;
}

void DrawLayers(const QCustomPlot& plot, const QList<QCPLayer*>& layers,
                const QList<QSharedPointer<QCPAbstractPaintBuffer>>& buffers)
{
    Store& store = TheStore();
    for (const QSharedPointer<QCPAbstractPaintBuffer>& buffer : buffers) {
        QList<QCPLayer*> drawn;
        for (QCPLayer* layer : layers) {
            if ((layer->*LayerSlot::Buffer()).toStrongRef() == buffer)
                drawn << layer;
        }
        auto* pixmap = dynamic_cast<QCPPaintBufferPixmap*>(buffer.data());
        auto* deferred = dynamic_cast<Buffer*>(pixmap);
        Key key;
        QVector<const QCPAxis*> axes;
        bool blank = true;
        const bool keepable = pixmap && KeyOf(plot, drawn, *buffer, key, axes, blank) && key.Named();
        if (keepable) {
            const auto found = store.pictures.constFind(key.Bytes());
            if (found != store.pictures.constEnd()) {
                // a blank one stays as the plot cleared it, and a deferred
                // one draws nothing then
                if (!found->blank && deferred)
                    deferred->Take(found->picture);
                else if (!found->blank)
                    pixmap->*PixmapBufferSlot::Picture() = found->picture;
                ++store.taken;
                for (int i = 0; i < axes.size(); ++i)
                    SharedLabelPainter::Of(axes.at(i))->Leave(found->axes.at(i));
                continue;
            }
        }
        for (QCPLayer* layer : qAsConst(drawn))
            (layer->*LayerSlot::Draw())();
        if (!keepable)
            continue;
        Kept kept;
        kept.blank = blank;
        if (!blank)
            kept.picture = deferred ? deferred->Picture() : pixmap->*PixmapBufferSlot::Picture();
        for (const QCPAxis* axis : qAsConst(axes))
            kept.axes << SharedLabelPainter::Of(axis)->Left();
        const qint64 bytes = BytesOf(kept.picture);
        if (bytes > MaxBytes)
            continue;
        if (store.bytes + bytes > MaxBytes) {
            store.pictures.clear();
            store.bytes = 0;
        }
        const QByteArray named = key.Bytes();
        // the key's own copy of the bytes it was looked up by
        store.pictures.insert(QByteArray(named.constData(), named.size()), kept);
        store.bytes += bytes;
    }
    // a layer given no buffer draws as the library has it do (it says so)
    for (QCPLayer* layer : layers) {
        if (!(layer->*LayerSlot::Buffer()).toStrongRef())
            (layer->*LayerSlot::Draw())();
    }
}

int Count()
{
    return TheStore().pictures.size();
}

qint64 Bytes()
{
    return TheStore().bytes;
}

int Taken()
{
    return TheStore().taken;
}

const QImage& Whole(const QByteArray& key, const std::function<QImage()>& make)
{
    Store& store = TheStore();
    auto found = store.wholes.constFind(key);
    if (found != store.wholes.constEnd())
        return found.value();
    const QImage whole = make();
    const qint64 bytes = whole.sizeInBytes();
    if (store.wholeBytes + bytes > MaxWholeBytes) {
        store.wholes.clear();
        store.wholeBytes = 0;
    }
    store.wholeBytes += bytes;
    return store.wholes.insert(key, whole).value();
}

int Wholes()
{
    return TheStore().wholes.size();
}

} // namespace KeptPlotPictures
