#include "datatables/TableLook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QTableView>

#include <optional>

namespace {

// A palette made from a widget's own and a table's colours. The tables of a
// frame mostly have one palette from their parent and the same colours,
// and a table asks again at every painting: the palette made last is given
// again while what it was made from is the same (GUI thread only, as the
// tables).
struct MadePalette
{
    QPalette own;
    TableLook::Colours colours;
    QPalette palette;
};

template <typename Make>
QPalette Remembered(std::optional<MadePalette>& last, const QPalette& own, const TableLook::Colours& colours,
                    const Make& make)
{
    if (last) {
        const TableLook::Colours& other = last->colours;
        if (own.isCopyOf(last->own) && own.resolve() == last->own.resolve()
            && own.currentColorGroup() == last->own.currentColorGroup() && colours.background == other.background
            && colours.border == other.border && colours.headerBackground == other.headerBackground
            && colours.headerText == other.headerText && colours.text == other.text)
            return last->palette;
    }
    last = MadePalette{own, colours, make()};
    return last->palette;
}

// A solid colour and the shades a flat face of it is drawn with.
void Shade(QPalette& palette, const QColor& colour)
{
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Light, colour.lighter(115));
    palette.setColor(QPalette::Midlight, colour.lighter(107));
    palette.setColor(QPalette::Dark, colour.darker(150));
    palette.setColor(QPalette::Shadow, colour.darker(300));
}

// What the size of a header section comes from, all but its place and
// colours.
struct SectionSize
{
    QFont font;
    QString text;
    int sortIndicator = 0;
    int orientation = 0;
    int alignment = 0;
    int position = 0;
    int selectedPosition = 0;
    uint state = 0;
    int direction = 0;
    QSize size;

    SectionSize(const QFont& measured, const QStyleOptionHeader& header, const QSize& contents)
        : font(measured)
        , text(header.text)
        , sortIndicator(header.sortIndicator)
        , orientation(header.orientation)
        , alignment(int(header.textAlignment))
        , position(header.position)
        , selectedPosition(header.selectedPosition)
        , state(uint(header.state))
        , direction(header.direction)
        , size(contents)
    {
    }

    bool operator==(const SectionSize& other) const
    {
        return text == other.text && sortIndicator == other.sortIndicator && orientation == other.orientation
            && alignment == other.alignment && position == other.position
            && selectedPosition == other.selectedPosition && state == other.state && direction == other.direction
            && size == other.size && font == other.font && font.resolve() == other.font.resolve();
    }
};

uint qHash(const SectionSize& key, uint seed = 0)
{
    return ::qHash(key.font, seed) ^ ::qHash(key.text, seed) ^ ::qHash(key.state, seed)
        ^ ::qHash(key.position * 16 + key.orientation, seed);
}

// Paints header sections shaded from their header's button colour, as a
// section of that colour is drawn, while the header's empty part keeps the
// panel's window colour. A header in a font of the record's measures its
// sections in that font as it is, not in its bold form. One for the tables
// that colour their headers, one for those that also give their font.
class SectionStyle : public QProxyStyle
{
public:
    explicit SectionStyle(bool recordFont)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->objectName()))
        , m_RecordFont(recordFont)
    {
        setParent(qApp);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        if (element != CE_HeaderSection || !header) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionHeader section(*header);
        section.palette = Shaded(header->palette);
        QProxyStyle::drawControl(element, &section, painter, widget);
    }

    // A header measures its sections again after nearly every setting of a
    // table being built, each time laying out every title: the sizes are
    // kept by the title, its font and what else a section's size comes
    // from.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        const auto* view = qobject_cast<const QHeaderView*>(widget);
        if (type != CT_HeaderSection || !header || !view || !view->model() || !header->icon.isNull())
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        const SectionSize key{m_RecordFont ? widget->font() : MeasuredFont(*view, header->section), *header, size};
        const auto found = m_Sizes.constFind(key);
        if (found != m_Sizes.constEnd())
            return found.value();
        QStyleOptionHeader section(*header);
        section.fontMetrics = QFontMetrics(key.font);
        const QSize measured = QProxyStyle::sizeFromContents(type, &section, size, widget);
        // a project has a few titles; the bound only keeps a damaged one
        // from growing the sizes kept
        constexpr int Kept = 512;
        if (m_Sizes.size() >= Kept)
            m_Sizes.clear();
        m_Sizes.insert(key, measured);
        return measured;
    }

    static SectionStyle* Shared(bool recordFont)
    {
        static QPointer<SectionStyle> styles[2];
        QPointer<SectionStyle>& style = styles[recordFont ? 1 : 0];
        if (!style)
            style = new SectionStyle(recordFont);
        return style;
    }

private:
    // The same shaded palette for every section of the same colours: the
    // style keeps a drawn section by its palette's identity, and a palette
    // shaded anew for each section would draw and keep each one again.
    const QPalette& Shaded(const QPalette& palette) const
    {
        // a frame's headers come in a few colours
        constexpr int Kept = 16;
        // the shades come from the button colour of the group drawn in
        for (const auto& known : qAsConst(m_Shaded)) {
            if (known.first.currentColorGroup() == palette.currentColorGroup()
                && (known.first.isCopyOf(palette) || known.first == palette))
                return known.second;
        }
        if (m_Shaded.size() >= Kept)
            m_Shaded.removeFirst();
        QPalette shaded = palette;
        Shade(shaded, palette.color(QPalette::Button));
        m_Shaded.append(qMakePair(palette, shaded));
        return m_Shaded.constLast().second;
    }

    // The font a header measures a section of its own model in: the
    // section's font role, else the header's font, in bold.
    static QFont MeasuredFont(const QHeaderView& view, int section)
    {
        const QVariant role = view.model()->headerData(section, view.orientation(), Qt::FontRole);
        QFont font = role.isValid() && role.canConvert<QFont>() ? qvariant_cast<QFont>(role) : view.font();
        font.setBold(true);
        return font;
    }

    bool m_RecordFont = false;
    mutable QVector<QPair<QPalette, QPalette>> m_Shaded;
    mutable QHash<SectionSize, QSize> m_Sizes;
};

void ColourHeader(QHeaderView& header, const TableLook::Colours& colours)
{
    if (QStyle* style = TableLook::HeaderStyle(colours))
        header.setStyle(style);
    header.setPalette(TableLook::HeaderPalette(TableLook::OwnPalette(&header), colours));
}

} // namespace

namespace TableLook {

// The panel's palette for a widget, held by the widget itself: nothing its
// parent's palette changes reaches it.
QPalette OwnPalette(const QWidget* widget)
{
    QPalette palette = QApplication::palette(widget);
    palette.resolve(0xfffffffu);
    return palette;
}

QPalette TablePalette(const QPalette& own, const Colours& colours)
{
    static std::optional<MadePalette> last;
    return Remembered(last, own, colours, [&] {
        QPalette palette = own;
        if (colours.background.isValid()) {
            palette.setColor(QPalette::Base, colours.background);
            Shade(palette, colours.background);
        }
        if (colours.text.isValid())
            palette.setColor(QPalette::Text, colours.text);
        // a plain box is drawn in the window text colour
        if (colours.border.isValid())
            palette.setColor(QPalette::WindowText, colours.border);
        return palette;
    });
}

bool PlainFrame(const Colours& colours)
{
    return colours.border.isValid();
}

QPalette HeaderPalette(const QPalette& own, const Colours& colours)
{
    static std::optional<MadePalette> last;
    return Remembered(last, own, colours, [&] {
        QPalette palette = own;
        if (colours.headerText.isValid())
            palette.setColor(QPalette::ButtonText, colours.headerText);
        if (colours.headerBackground.isValid())
            palette.setColor(QPalette::Button, colours.headerBackground);
        return palette;
    });
}

QStyle* HeaderStyle(const Colours& colours)
{
    return colours.headerBackground.isValid() ? SectionStyle::Shared(false) : nullptr;
}

QSize MeasuredSection(const QStyle& style, const QStyleOptionHeader& option, const QFont& font,
                      const QWidget* widget)
{
    // GUI thread only; a project has a few titles, the bound only keeps a
    // damaged one from growing the sizes kept
    constexpr int Kept = 512;
    static QHash<const QStyle*, QHash<SectionSize, QSize>> kept;
    QHash<SectionSize, QSize>& sizes = kept[&style];
    const SectionSize key{font, option, QSize()};
    const auto found = sizes.constFind(key);
    if (found != sizes.constEnd())
        return found.value();
    if (sizes.size() >= Kept)
        sizes.clear();
    QStyleOptionHeader section(option);
    section.fontMetrics = QFontMetrics(font);
    return sizes.insert(key, style.sizeFromContents(QStyle::CT_HeaderSection, &section, QSize(), widget)).value();
}

void Apply(QTableView& table, const Colours& colours)
{
    table.setPalette(TablePalette(table.palette(), colours));
    if (PlainFrame(colours)) {
        table.setFrameStyle(QFrame::Box | QFrame::Plain);
        table.setLineWidth(1);
    }
    ColourHeader(*table.horizontalHeader(), colours);
    ColourHeader(*table.verticalHeader(), colours);
    for (QScrollBar* bar : {table.horizontalScrollBar(), table.verticalScrollBar()})
        bar->setPalette(OwnPalette(bar));
    // the button in the corner between the headers
    if (auto* corner = table.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        corner->setPalette(OwnPalette(corner));
}

void SetHeaderFont(QTableView& table, const QFont& font)
{
    for (QHeaderView* header : {table.horizontalHeader(), table.verticalHeader()}) {
        header->setStyle(SectionStyle::Shared(true));
        header->setFont(font);
    }
}

} // namespace TableLook

namespace {

// The fitted titles of a run: the tables of a frame, and of the next one,
// mostly show the same titles in the same fonts and widths, and each header
// asks for the font of every section again at each measuring and painting,
// where fitting shapes the title once per size tried.
struct FittedTitle
{
    QFont font;
    QString title;
    int width = 0;

    bool operator==(const FittedTitle& other) const
    {
        // equal fonts may still differ in what they set, which a painter
        // resolves against its device's font
        return width == other.width && title == other.title && font == other.font
            && font.resolve() == other.font.resolve();
    }
};

uint qHash(const FittedTitle& key, uint seed = 0)
{
    return ::qHash(key.font, seed) ^ ::qHash(key.title, seed) ^ ::qHash(key.width, seed);
}

QFont FitTitle(const QFont& font, const QString& title, int width)
{
    constexpr int Smallest = 8;
    // No header title is larger: the search goes down from here one step at
    // a time, and a damaged record's size could be billions of steps up.
    constexpr int Largest = 256;
    // the section's frame lines
    const int room = width - 2;
    QFont fitted = font;
    if (width <= 0 || title.isEmpty())
        return fitted;
    if (fitted.pixelSize() > Largest)
        fitted.setPixelSize(Largest);
    else if (fitted.pixelSize() <= 0 && !(fitted.pointSizeF() <= Largest))
        fitted.setPointSizeF(Largest);
    while (QFontMetrics(fitted).horizontalAdvance(title) > room) {
        if (fitted.pixelSize() > 0) {
            if (fitted.pixelSize() <= Smallest)
                break;
            fitted.setPixelSize(fitted.pixelSize() - 1);
        } else {
            if (fitted.pointSizeF() <= Smallest)
                break;
            fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
        }
    }
    return fitted;
}

} // namespace

namespace TableLook {

QFont FittedTitleFont(const QFont& font, const QString& title, int width)
{
    if (width <= 0 || title.isEmpty())
        return font;
    // GUI thread only, as the tables that ask; a project has a few titles
    // and widths, the bound only keeps a damaged one from growing it.
    constexpr int Kept = 512;
    static QHash<FittedTitle, QFont> fitted;
    const FittedTitle key{font, title, width};
    const auto found = fitted.constFind(key);
    if (found != fitted.constEnd())
        return found.value();
    if (fitted.size() >= Kept)
        fitted.clear();
    return fitted.insert(key, FitTitle(font, title, width)).value();
}

QVariant HeaderFont(const QList<QFont>& fonts, const QVector<QStringList>& titles, const QList<int>& widths,
                    int language, int section, Qt::Orientation orientation)
{
    if (language < 0 || language >= fonts.size())
        return QVariant();
    const QFont& font = fonts.at(language);
    if (orientation != Qt::Horizontal)
        return font;
    return FittedTitleFont(font, titles.value(section).value(language), widths.value(section));
}

QFont RecordFont(const QFont& base, const QString& pixels, const QString& family)
{
    QFont font = base;
    bool number = false;
    const int size = pixels.toInt(&number);
    if (number && size > 0)
        font.setPixelSize(size);
    // a family may come quoted, as a style sheet wants it
    QString name = family.trimmed();
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    if (!name.isEmpty())
        font.setFamily(name);
    font.setStyle(QFont::StyleNormal);
    font.setWeight(QFont::Normal);
    return font;
}

int ColumnWidth(qint32 stored)
{
    return qBound(0, int(stored), 0xFFFF);
}

int LastColumnWidth(qint32 stored)
{
    return int(ColumnWidth(stored) - 1.5);
}

} // namespace TableLook
