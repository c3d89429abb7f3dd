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

class QString;
class QTableView;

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

} // namespace TableLook
