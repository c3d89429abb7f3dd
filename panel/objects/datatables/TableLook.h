#pragma once
// The look of the panel's tables from the colours and fonts of their
// records: cells on the table's background, a one-pixel frame in its border
// colour, header sections shaded from the header colour with titles in the
// header text colour. The scroll bars and the part of a header beyond its
// sections keep the panel's own look.
//
// A style sheet would give the same picture, but each table would then be
// parsed and polished, with every child, on every frame change and again
// when deleted; palettes and one shared section painter cost far less.
#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QPalette;
class QSize;
class QString;
class QStyle;
class QStyleOptionHeader;
class QTableView;
class QWidget;

namespace TableLook {

struct Colours
{
    QColor background;
    QColor border;
    QColor headerBackground;
    QColor headerText;
    // the cells' text; invalid: the panel's own
    QColor text;
};

// Any invalid colour leaves its part as the panel draws it.
void Apply(QTableView& table, const Colours& colours);

// The pieces Apply sets, for what draws a table as its view would: the
// table's palette from its own, whether it has the plain one-pixel frame,
// the panel's palette as a widget holds it for itself (the headers', the
// scroll bars' and the corner button's base), a header's palette from that
// and the style its sections are drawn with (null: the table's own).
QPalette TablePalette(const QPalette& own, const Colours& colours);
bool PlainFrame(const Colours& colours);
QPalette OwnPalette(const QWidget* widget);
QPalette HeaderPalette(const QPalette& own, const Colours& colours);
QStyle* HeaderStyle(const Colours& colours);

// The size `style` gives a header section of `option` measured in `font`
// (the section's font in bold, as a header measures it), kept per run as
// the section style keeps a header's.
QSize MeasuredSection(const QStyle& style, const QStyleOptionHeader& option, const QFont& font,
                      const QWidget* widget);

// The font of both headers' sections.
void SetHeaderFont(QTableView& table, const QFont& font);

// `font`, a pixel smaller at a time, until `title` fits `width` pixels
// (never below 8 pixels); unchanged where it fits or the width is not
// known (0). A column the editor made narrower than its title, as its
// share of a narrow table, still shows the whole title.
QFont FittedTitleFont(const QFont& font, const QString& title, int width);

// The font role of a header section in `language`: that language's font of
// `fonts` (none where the record has none), for a column title fitted to the
// column's width of `widths`.
QVariant HeaderFont(const QList<QFont>& fonts, const QVector<QStringList>& titles, const QList<int>& widths,
                    int language, int section, Qt::Orientation orientation);

// `base` in the record's size in pixels ("16") and family; a size that is
// no number keeps the base's size, an empty family its family.
QFont RecordFont(const QFont& base, const QString& pixels, const QString& family);

// A column width from a record, within 0..65535 (a damaged one could make
// the narrower last column below no int); the last column of a table is
// made 1.5 pixels narrower, so that it stays inside the frame.
int ColumnWidth(qint32 stored);
int LastColumnWidth(qint32 stored);

} // namespace TableLook
