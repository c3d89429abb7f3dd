#include "charts/SharedLabelPainter.h"

#include <QCoreApplication>

namespace {

// The axis keeps its painter in a protected member; a pointer to that member
// reaches it on any axis.
struct AxisPainterSlot : QCPAxis
{
    static QCPAxisPainterPrivate* QCPAxis::*Member() { return &AxisPainterSlot::mAxisPainter; }
};

// What the axis hands its painter at every drawing, from a painter or from
// what a drawing left to another.
template <typename From, typename To>
void CopyDrawnSettings(const From& from, To& to)
{
    to.basePen = from.basePen;
    to.labelFont = from.labelFont;
    to.labelColor = from.labelColor;
    to.label = from.label;
    to.substituteExponent = from.substituteExponent;
    to.tickPen = from.tickPen;
    to.subTickPen = from.subTickPen;
    to.tickLabelFont = from.tickLabelFont;
    to.tickLabelColor = from.tickLabelColor;
    to.axisRect = from.axisRect;
    to.viewportRect = from.viewportRect;
    to.abbreviateDecimalPowers = from.abbreviateDecimalPowers;
    to.reversedEndings = from.reversedEndings;
    to.subTickPositions = from.subTickPositions;
    to.tickPositions = from.tickPositions;
    to.tickLabels = from.tickLabels;
}

// What the axis and its setters put on a painter, carried to the new one.
void CopySettings(const QCPAxisPainterPrivate& from, QCPAxisPainterPrivate& to)
{
    CopyDrawnSettings(from, to);
    to.type = from.type;
    to.lowerEnding = from.lowerEnding;
    to.upperEnding = from.upperEnding;
    to.labelPadding = from.labelPadding;
    to.tickLabelPadding = from.tickLabelPadding;
    to.tickLabelRotation = from.tickLabelRotation;
    to.tickLabelSide = from.tickLabelSide;
    to.numberMultiplyCross = from.numberMultiplyCross;
    to.tickLengthIn = from.tickLengthIn;
    to.tickLengthOut = from.tickLengthOut;
    to.subTickLengthIn = from.subTickLengthIn;
    to.subTickLengthOut = from.subTickLengthOut;
    to.offset = from.offset;
}

} // namespace

SharedLabelPainter::SharedLabelPainter(QCustomPlot* plot)
    : QCPAxisPainterPrivate(plot)
{
}

SharedLabelPainter::~SharedLabelPainter() = default;

void SharedLabelPainter::Install(QCPAxis* axis)
{
    QCPAxisPainterPrivate*& painter = axis->*AxisPainterSlot::Member();
    if (!painter || dynamic_cast<SharedLabelPainter*>(painter))
        return;
    auto* shared = new SharedLabelPainter(axis->parentPlot());
    CopySettings(*painter, *shared);
    delete painter;
    painter = shared;
}

SharedLabelPainter* SharedLabelPainter::Of(const QCPAxis* axis)
{
    return dynamic_cast<SharedLabelPainter*>(const_cast<QCPAxis*>(axis)->*AxisPainterSlot::Member());
}

SharedLabelPainter::Drawn SharedLabelPainter::Left() const
{
    Drawn drawn;
    CopyDrawnSettings(*this, drawn);
    drawn.axisBox = mAxisSelectionBox;
    drawn.tickLabelsBox = mTickLabelsSelectionBox;
    drawn.labelBox = mLabelSelectionBox;
    return drawn;
}

void SharedLabelPainter::Leave(const Drawn& drawn)
{
    CopyDrawnSettings(drawn, *this);
    mAxisSelectionBox = drawn.axisBox;
    mTickLabelsSelectionBox = drawn.tickLabelsBox;
    mLabelSelectionBox = drawn.labelBox;
}

void SharedLabelPainter::Forget(QCPAxis* axis)
{
    auto* painter = dynamic_cast<SharedLabelPainter*>(axis->*AxisPainterSlot::Member());
    if (!painter)
        return;
    painter->mLabelCache.clear();
    painter->mLabelParameterHash.clear();
    painter->m_Taken = false;
}

QCache<QPair<QByteArray, QString>, SharedLabelPainter::CachedLabel>& SharedLabelPainter::Pictures()
{
    // the least recently used go first; the pictures go with the
    // application, not after it
    static QCache<QPair<QByteArray, QString>, CachedLabel> pictures(MaxPictures);
    static const bool cleared = [] {
        qAddPostRoutine([] { Pictures().clear(); });
        return true;
    }();
    Q_UNUSED(cleared)
    return pictures;
}

QHash<QPair<QByteArray, QString>, QSize>& SharedLabelPainter::TextSizes()
{
    static QHash<QPair<QByteArray, QString>, QSize> sizes;
    return sizes;
}

int SharedLabelPainter::PictureCount()
{
    return Pictures().size();
}

void SharedLabelPainter::TakeLook() const
{
    const LookParts parts{tickLabelFont,
                          tickLabelColor,
                          tickLabelRotation,
                          int(tickLabelSide),
                          substituteExponent,
                          numberMultiplyCross,
                          abbreviateDecimalPowers,
                          mParentPlot->bufferDevicePixelRatio(),
                          int(type)};
    if (m_Taken && parts == m_Parts)
        return;
    m_Parts = parts;
    m_Taken = true;
    // The keys are made of the look alone, and making them (the font as
    // text, above all) costs as much as a label: a run's axes share a few
    // looks, whose keys are made once.
    auto& looks = Looks();
    for (const LookKeys& known : qAsConst(looks)) {
        if (known.parts == parts) {
            m_LibraryKey = known.library;
            m_Look = known.look;
            return;
        }
    }
    m_LibraryKey = QCPAxisPainterPrivate::generateLabelParameterHash();
    m_Look = m_LibraryKey;
    const QFont& font = tickLabelFont;
    for (const int part : {int(type), int(abbreviateDecimalPowers), int(font.styleStrategy()),
                           int(font.hintingPreference()), int(font.capitalization()), font.stretch(),
                           int(font.letterSpacingType())}) {
        m_Look += ' ';
        m_Look += QByteArray::number(part);
    }
    m_Look += ' ';
    m_Look += QByteArray::number(font.letterSpacing());
    m_Look += ' ';
    m_Look += QByteArray::number(font.wordSpacing());
    if (looks.size() >= MaxLooks)
        looks.clear();
    looks.append({parts, m_LibraryKey, m_Look});
}

QVector<SharedLabelPainter::LookKeys>& SharedLabelPainter::Looks()
{
    static QVector<LookKeys> looks;
    return looks;
}

QByteArray SharedLabelPainter::generateLabelParameterHash() const
{
    TakeLook();
    return m_LibraryKey;
}

void SharedLabelPainter::draw(QCPPainter* painter)
{
    TakeLook();
    m_InDraw = true;
    QCPAxisPainterPrivate::draw(painter);
    m_InDraw = false;
}

int SharedLabelPainter::size()
{
    TakeLook();
    m_InSize = true;
    const int result = QCPAxisPainterPrivate::size();
    m_InSize = false;
    return result;
}

void SharedLabelPainter::placeTickLabel(QCPPainter* painter, double position, int distanceToAxis,
                                        const QString& text, QSize* tickLabelsSize)
{
    // the library draws from its cache only when this holds, and then its
    // cache has been emptied for any other look than the one taken
    const bool cached =
        mParentPlot->plottingHints().testFlag(QCP::phCacheLabels) && !painter->modes().testFlag(QCPPainter::pmNoCaching);
    const bool shared = cached && m_InDraw && mLabelParameterHash == m_LibraryKey;
    if (shared)
        Adopt(text);
    QCPAxisPainterPrivate::placeTickLabel(painter, position, distanceToAxis, text, tickLabelsSize);
    if (shared)
        Share(text);
}

void SharedLabelPainter::getMaxTickLabelSize(const QFont& font, const QString& text, QSize* tickLabelsSize) const
{
    // A label the axis has a picture of is measured by the picture, as the
    // library does; any other is laid out as text, whose size (which is not
    // quite the picture's) is laid out once for the run.
    if (!m_InSize || (mParentPlot->plottingHints().testFlag(QCP::phCacheLabels) && mLabelCache.contains(text))) {
        QCPAxisPainterPrivate::getMaxTickLabelSize(font, text, tickLabelsSize);
        return;
    }
    auto& sizes = TextSizes();
    const QPair<QByteArray, QString> key(m_Look, text);
    auto found = sizes.constFind(key);
    if (found == sizes.constEnd()) {
        if (sizes.size() >= MaxPictures)
            sizes.clear();
        found = sizes.insert(key, getTickLabelData(font, text).rotatedTotalBounds.size());
    }
    tickLabelsSize->setWidth(qMax(tickLabelsSize->width(), found->width()));
    tickLabelsSize->setHeight(qMax(tickLabelsSize->height(), found->height()));
}

void SharedLabelPainter::Adopt(const QString& text)
{
    if (mLabelCache.contains(text))
        return;
    const CachedLabel* shared = Pictures().object(qMakePair(m_Look, text));
    if (shared)
        mLabelCache.insert(text, new CachedLabel(*shared));
}

void SharedLabelPainter::Share(const QString& text)
{
    auto& pictures = Pictures();
    const QPair<QByteArray, QString> key(m_Look, text);
    if (pictures.contains(key))
        return;
    if (const CachedLabel* own = mLabelCache.object(text))
        pictures.insert(key, new CachedLabel(*own));
}
