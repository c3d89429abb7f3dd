// Fill, line-style and line-end combo boxes, the fill-style brush builder,
// face and point geometry, and the value helpers of the panel records.
#include "EditorResources.h"
#include "LocalCodec.h"
#include "Utility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRadioButton>
#include <QRectF>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cstring>

namespace UtilityDraw {

enum GradientKind { NoGradient, Linear, SymmetricLinear, Radial };

// One fill style. Patterns (codes 2..14) are the Qt brush style of the same
// number. A linear gradient runs from (x0, y0) to (x1, y1) and a radial one
// has its centre and focal point at (x0, y0) and the radius x1; all as
// fractions of the rectangle's width and height.
struct FillStyle
{
    const char* text;
    const char* icon;
    GradientKind gradient;
    double x0, y0, x1, y1;
};

const FillStyle s_FillStyles[] = {
    {QT_TRANSLATE_NOOP("Utility", "透明"), ":/item/nobrush", NoGradient, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("Utility", "纯色"), ":/item/solid", NoGradient, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("Utility", "网状样式1"), ":/item/dense1", NoGradient, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("Utility", "网状样式2"), ":/item/dense2", NoGradient, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("Utility", "网状样式3"), ":/item/dense3", NoGradient, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("Utility", "网状样式4"), ":/item/dense4", NoGradient, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("Utility", "网状样式5"), ":/item/dense5", NoGradient, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("Utility", "网状样式6"), ":/item/dense6", NoGradient, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("Utility", "网状样式7"), ":/item/dense7", NoGradient, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("Utility", "横线"), ":/item/hor", NoGradient, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("Utility", "竖线"), ":/item/ver", NoGradient, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("Utility", "方格"), ":/item/cross", NoGradient, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("Utility", "左斜线"), ":/item/bdiag", NoGradient, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("Utility", "右斜线"), ":/item/fdiag", NoGradient, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("Utility", "斜方格"), ":/item/diagcross", NoGradient, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("Utility", "横向过渡"), ":/item/horgrad", Linear, 0, 0, 1, 0},
    {QT_TRANSLATE_NOOP("Utility", "横向对称过渡"), ":/item/horsgrad", SymmetricLinear, 0, 0, 1, 0},
    {QT_TRANSLATE_NOOP("Utility", "纵向过渡"), ":/item/vergrad", Linear, 0, 0, 0, 1},
    {QT_TRANSLATE_NOOP("Utility", "纵向对称过渡"), ":/item/versgrad", SymmetricLinear, 0, 0, 0, 1},
    {QT_TRANSLATE_NOOP("Utility", "斜上过渡"), ":/item/tiltupgrad", Linear, 0, 0, 1, 1},
    {QT_TRANSLATE_NOOP("Utility", "斜上对称过渡"), ":/item/tiltupsgrad", SymmetricLinear, 0, 0, 1, 1},
    {QT_TRANSLATE_NOOP("Utility", "斜下过渡"), ":/item/tiltdowngrad", Linear, 1, 0, 0, 1},
    {QT_TRANSLATE_NOOP("Utility", "斜下对称过渡"), ":/item/tiltdownsgrad", SymmetricLinear, 1, 0, 0, 1},
    {QT_TRANSLATE_NOOP("Utility", "左上角辐射"), ":/item/lefttopradial", Radial, 0, 0, 1, 0},
    {QT_TRANSLATE_NOOP("Utility", "右上角辐射"), ":/item/righttopradial", Radial, 1, 0, 1, 0},
    {QT_TRANSLATE_NOOP("Utility", "中心辐射"), ":/item/centerradial", Radial, 0.5, 0.5, 0.5, 0},
};
const int s_FillStyleCount = int(sizeof(s_FillStyles) / sizeof(s_FillStyles[0]));

// Line styles: the combo text is the index itself.
const char* const s_PenIcons[] = {":/item/nopen",  ":/item/solidline",  ":/item/dash",
                                  ":/item/dotline", ":/item/dashdot",    ":/item/dashdotdot",
                                  ":/item/bold1",  ":/item/bold2",      ":/item/bold3"};

// Line ends: entries 1 and 2 show the arrow2 and arrow1 icons in that order.
const char* const s_ArrowIcons[] = {":/item/arrow0", ":/item/arrow2", ":/item/arrow1", ":/item/arrow3"};

// Divisor of the text inset of each face style (0: no inset).
const int s_FaceInsetDivisor[20] = {20, 0, 20, 0, 10, 20, 20, 10, 10, 10, 10, 10, 20, 10, 20, 10, 20, 20, 20, 0};

// Every fill, line and line-end box of every dialog shows the same few
// dozen icons: each is made once per run and shared. A new QIcon of one of
// these resources, whose names have no suffix, would have its file's type
// read from its contents and described from the type's XML file, for each
// entry of each box: most of the time a property dialog took to open.
using ItemIcons = QHash<QByteArray, QIcon>;
Q_GLOBAL_STATIC(ItemIcons, s_ItemIcons)

// The shared icons go with the application: pixmaps outlive it badly.
void DropItemIcons()
{
    s_ItemIcons()->clear();
}

// The icons are embedded in this library, which may be used before anything
// else has loaded its resources.
QIcon ItemIcon(const char* path)
{
    ItemIcons& icons = *s_ItemIcons();
    const QByteArray key(path);
    const auto known = icons.constFind(key);
    if (known != icons.constEnd())
        return *known;
    InitEditorResources();
    if (icons.isEmpty())
        qAddPostRoutine(DropItemIcons);
    const QIcon icon(QString::fromLatin1(path));
    icons.insert(key, icon);
    return icon;
}

template <int N>
void AddNumberedIcons(QComboBox* combo, const char* const (&icons)[N])
{
    for (int i = 0; i < N; ++i)
        combo->addItem(ItemIcon(icons[i]), Utility::tr(QByteArray::number(i).constData()));
}

// Bytes that a character takes in the panel's text: the CJK range counts two,
// anything else what the local code page makes of it (one for ASCII).
int CharBytes(const QString& text, int pos, int* length)
{
    const QChar c = text.at(pos);
    *length = (c.isHighSurrogate() && pos + 1 < text.size() && text.at(pos + 1).isLowSurrogate()) ? 2 : 1;
    if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5)
        return 2;
    if (c.unicode() < 0x80)
        return 1;
    return qMax(1, LocalCodec()->fromUnicode(text.mid(pos, *length)).size());
}

QList<quint16> StringWords(const QString& text, int maxBytes)
{
    if (maxBytes <= 0)
        return {};
    int used = 0;
    int cut = 0;
    while (cut < text.size()) {
        int length = 1;
        const int bytes = CharBytes(text, cut, &length);
        if (used + bytes > maxBytes)
            break;
        used += bytes;
        cut += length;
    }
    QByteArray bytes = LocalCodec()->fromUnicode(text.left(cut));
    bytes.append(QByteArray(int(Utility::RoundUp(maxBytes, 2)) - bytes.size(), '\0'));
    QList<quint16> words;
    for (int i = 0; i < bytes.size(); i += 2)
        words.append(quint16(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8)));
    return words;
}

QList<quint16> TwoWords(quint32 value)
{
    return {quint16(value & 0xFFFF), quint16(value >> 16)};
}

}  // namespace UtilityDraw

void Utility::InitBrushCombo(QComboBox* combo)
{
    for (const UtilityDraw::FillStyle& style : UtilityDraw::s_FillStyles)
        combo->addItem(UtilityDraw::ItemIcon(style.icon), tr(style.text));
}

void Utility::InitPenCombo(QComboBox* combo, bool boldEntries)
{
    UtilityDraw::AddNumberedIcons(combo, UtilityDraw::s_PenIcons);
    if (!boldEntries) {
        for (int i = combo->count() - 1; i > 5; --i)
            combo->removeItem(i);
    }
    combo->setIconSize(QSize(32, 16));
}

void Utility::InitArrowCombo(QComboBox* combo)
{
    UtilityDraw::AddNumberedIcons(combo, UtilityDraw::s_ArrowIcons);
}

QBrush Utility::GetBrush(double x, double y, double w, double h, QBrush& brush, const QColor& color2,
                         quint8 style)
{
    using namespace UtilityDraw;
    if (style == 0) {
        brush.setStyle(Qt::NoBrush);
        return brush;
    }
    if (style >= s_FillStyleCount || style == 1) {
        brush.setStyle(Qt::SolidPattern);
        return brush;
    }
    const FillStyle& fill = s_FillStyles[style];
    if (fill.gradient == NoGradient) {
        brush.setColor(color2);
        brush.setStyle(Qt::BrushStyle(style));
        return brush;
    }
    const QColor color1 = brush.color();
    QBrush result;
    if (fill.gradient == Radial) {
        const QPointF centre(x + fill.x0 * w, y + fill.y0 * h);
        QRadialGradient gradient(centre, fill.x1 * w, centre);
        gradient.setColorAt(0, color1);
        gradient.setColorAt(1, color2);
        result = QBrush(gradient);
    } else {
        QLinearGradient gradient(x + fill.x0 * w, y + fill.y0 * h, x + fill.x1 * w, y + fill.y1 * h);
        gradient.setColorAt(0, color2);
        if (fill.gradient == SymmetricLinear) {
            gradient.setColorAt(0.5, color1);
            gradient.setColorAt(1, color2);
        } else {
            gradient.setColorAt(1, color1);
        }
        result = QBrush(gradient);
    }
    // A gradient brush would otherwise report black as its colour, and the
    // next call on the same brush would lose the fill colour.
    result.setColor(color1);
    brush = result;
    return brush;
}

QRectF Utility::GetTextRect(double x, double y, double w, double h, quint8 style)
{
    const int divisor = style < 20 ? UtilityDraw::s_FaceInsetDivisor[style] : 0;
    if (divisor == 0)
        return QRectF(x, y, w, h);
    const double dx = w / divisor;
    const double dy = h / divisor;
    return QRectF(x + dx, y + dy, w - 2 * dx, h - 2 * dy);
}

void Utility::BoundPoint(QPointF& point, double x, double y, double w, double h)
{
    if (point.x() < x)
        point.setX(x);
    if (point.x() > x + w)
        point.setX(x + w);
    if (point.y() < y)
        point.setY(y);
    if (point.y() > y + h)
        point.setY(y + h);
}

quint8 Utility::PackFlags(bool a, bool b, bool c)
{
    return quint8((a ? 1 : 0) | (b ? 2 : 0) | (c ? 4 : 0));
}

quint64 Utility::ToBcd(quint64 value)
{
    int digits = 4;
    if (value >= 10000000000000000ULL)
        value %= 10000;
    else if (value >= 100000000ULL)
        digits = 16;
    else if (value >= 10000)
        digits = 8;
    quint64 bcd = 0;
    for (int i = 0; i < digits; ++i) {
        bcd |= (value % 10) << (4 * i);
        value /= 10;
    }
    return bcd;
}

QList<quint16> Utility::ValueToWords(int dataType, const QString& value, int maxBytes, int decimals)
{
    bool ok = false;
    switch (dataType) {
    case 0: {
        const quint16 v = value.toUShort(&ok);
        return ok ? QList<quint16>{v} : QList<quint16>();
    }
    case 2: {
        const qint16 v = value.toShort(&ok);
        return ok ? QList<quint16>{quint16(v)} : QList<quint16>();
    }
    case 4: {
        // a word holds four BCD digits: a fifth would be cut off unseen
        const quint32 v = value.toUInt(&ok);
        return ok && v <= 9999 ? QList<quint16>{quint16(ToBcd(v))} : QList<quint16>();
    }
    case 1: {
        const quint32 v = value.toUInt(&ok);
        return ok ? UtilityDraw::TwoWords(v) : QList<quint16>();
    }
    case 3: {
        const qint32 v = value.toInt(&ok);
        return ok ? UtilityDraw::TwoWords(quint32(v)) : QList<quint16>();
    }
    case 5: {
        const quint32 v = value.toUInt(&ok);
        return ok && v <= 99999999 ? UtilityDraw::TwoWords(quint32(ToBcd(v))) : QList<quint16>();
    }
    case 6: {
        QString text = value;
        const int point = text.indexOf('.');
        if (point >= 0)
            text.truncate(point + 1 + qMax(0, decimals));
        const float v = text.toFloat(&ok);
        if (!ok)
            return {};
        quint32 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return UtilityDraw::TwoWords(bits);
    }
    case 8:
        return UtilityDraw::StringWords(value, maxBytes);
    default:
        return {};
    }
}

bool Utility::IsValidName(const QString& name)
{
    static const QString forbidden = QStringLiteral("<>\\|?:*/\"");
    if (name.size() >= 128)
        return false;
    for (const QChar c : name)
        if (forbidden.contains(c))
            return false;
    return true;
}

void Utility::AdjustChildrenSize(QWidget* widget)
{
    for (QLabel* label : widget->findChildren<QLabel*>()) {
        // A label set right of its field's start keeps its text ending
        // there: grown to the right it would run into the field.
        const QRect before = label->geometry();
        label->adjustSize();
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignRight)
            label->move(before.right() - label->width() + 1, label->y());
        else if (align & Qt::AlignHCenter)
            label->move(before.center().x() - label->width() / 2, label->y());
    }
    for (QCheckBox* box : widget->findChildren<QCheckBox*>())
        box->adjustSize();
    for (QRadioButton* button : widget->findChildren<QRadioButton*>())
        button->adjustSize();
    for (QComboBox* combo : widget->findChildren<QComboBox*>())
        FitComboWidth(combo);
}

void Utility::FitComboWidth(QComboBox* combo)
{
    // A box a layout places keeps the layout's width.
    QWidget* parent = combo->parentWidget();
    if (!parent || combo->isWindow() || (parent->layout() && parent->layout()->indexOf(combo) >= 0))
        return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QFontMetrics metrics = combo->fontMetrics();
    int need = 0;
    for (int i = 0; i < combo->count(); ++i) {
        QSize content(metrics.horizontalAdvance(combo->itemText(i)), metrics.height());
        if (!combo->itemIcon(i).isNull())
            content.rwidth() += combo->iconSize().width() + 4;
        need = qMax(need, combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, combo).width());
    }
    if (need <= combo->width())
        return;
    // It grows to the right only as far as the next control of its row or
    // its parent's edge leave room, a small gap kept: a longer entry (a
    // translation, a family name) never pushes it over its neighbour.
    // A plain holder of rows (a shared page placed as one widget) may span
    // over controls of its own parent: those count as neighbours too, as do
    // controls hidden now that the dialog may show later.
    const int gap = 6;
    int width = need;
    const QWidget* inner = combo;
    for (const QWidget* holder = parent; holder && !inner->isWindow(); inner = holder, holder = holder->parentWidget()) {
        const QRect at(combo->mapTo(holder, QPoint(0, 0)), combo->size());
        int limit = holder->width() - gap;
        for (QObject* object : holder->children()) {
            auto* other = qobject_cast<QWidget*>(object);
            if (!other || other == inner || other->isWindow())
                continue;
            const QRect r = other->geometry();
            if (r.left() >= at.right() && r.top() <= at.bottom() && at.top() <= r.bottom())
                limit = qMin(limit, r.left() - gap);
        }
        width = qMin(width, limit - at.left());
    }
    if (width > combo->width())
        combo->resize(width, combo->height());
}
