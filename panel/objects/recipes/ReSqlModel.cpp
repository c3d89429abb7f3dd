/*
 * Presents one group of the recipe store as a table without copying it: cells and titles are
 * looked up in the store on each request, by an orientation fixed at construction. The row and
 * column counts follow the store's present counts, while m_ShownRows and m_ShownColumns remember
 * those last announced to the view. slotUpdateData() compares the two to choose between a plain
 * change signal and a reset.
 */
#include "recipes/ReSqlModel.h"

#include "PublicFnc.h"
#include "Recipe.h"
#include "StreamRead.h"
#include "StreamValues.h"

#include <QDataStream>

ReSqlModel::ReSqlModel(QDataStream& stream, Recipe* store, QObject* parent)
    : QAbstractTableModel(parent)
    , m_Store(store)
{
    qint16 group = 0;
    using StreamRead::Counted;
    using StreamValues::MaxListEntries;
    stream >> group >> Counted(m_Columns, MaxListEntries) >> Counted(m_Titles, MaxListEntries);
    m_Group = quint16(group);
    // Without a store or such a group the layout stays ratios as rows.
    if (m_Store && m_Group < m_Store->Groups().size())
        m_RatiosAsRows = m_Store->Groups().at(m_Group).exchanged;
    m_ShownRows = rowCount();
    m_ShownColumns = columnCount();
}

int ReSqlModel::Ratios() const
{
    return m_Store && m_Group < m_Store->Groups().size() ? m_Store->Groups().at(m_Group).ratioCount : 0;
}

int ReSqlModel::Elements() const
{
    return m_Store && m_Group < m_Store->Groups().size() ? m_Store->Groups().at(m_Group).elements.size() : 0;
}

int ReSqlModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_RatiosAsRows ? Ratios() : Elements();
}

int ReSqlModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // The extra column holds the names and remains when there is no group: the table then has 0
    // rows and 1 column.
    return (m_RatiosAsRows ? Elements() : Ratios()) + 1;
}

// Needs a store that has the group, which data() checks before it calls.
QVariant ReSqlModel::Value(int element, int ratio) const
{
    const StcRecipeParam& group = m_Store->Groups().at(m_Group);
    if (element >= group.elements.size())
        return QVariant();
    // The group's data holds one equal block per ratio. With 3 ratios and 12 entries a block is 4
    // long, so an element at offset 1 has its value for ratio 2 at 1 + 2 * 4 = 9. A group without
    // ratios gives a block of 0 instead of a division by zero.
    const int words = group.ratioCount > 0 ? group.data.size() / group.ratioCount : 0;
    const quint16 index = quint16(group.elements.at(element).DataOffset + ratio * words);
    return m_Store->GetRecipeToTable(m_Group, index, quint16(element), group.totalDigits.value(element),
                                     group.fractionDigits.value(element));
}

QVariant ReSqlModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole || !index.isValid() || !m_Store || m_Group >= m_Store->Groups().size())
        return QVariant();
    // The names are arrays with one list per language, so a language number past the end is held
    // to the last one.
    const int language = qBound(0, int(g_PublicFnc.GetLanguage()), StcRecipeParam::LanguageCount - 1);
    const StcRecipeParam& group = m_Store->Groups().at(m_Group);
    const int row = index.row();
    const int column = index.column();
    if (m_RatiosAsRows) {
        if (row >= group.ratioCount)
            return QVariant();
        return column == 0 ? QVariant(group.ratioNames[language].value(row)) : Value(column - 1, row);
    }
    if (row >= group.elements.size())
        return QVariant();
    return column == 0 ? QVariant(group.elementNames[language].value(row)) : Value(row, column - 1);
}

QVariant ReSqlModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    const int language = qBound(0, int(g_PublicFnc.GetLanguage()), StcRecipeParam::LanguageCount - 1);
    // The title of the names column comes from the record, so it is answered before the store is
    // looked at.
    if (section == 0)
        return m_Titles.value(0).value(language);
    if (!m_Store || m_Group >= m_Store->Groups().size())
        return QVariant();
    const StcRecipeParam& group = m_Store->Groups().at(m_Group);
    return m_RatiosAsRows ? group.elementNames[language].value(section - 1)
                          : group.ratioNames[language].value(section - 1);
}

bool ReSqlModel::slotUpdateData()
{
    const int rows = rowCount();
    const int columns = columnCount();
    // Without rows there is no last cell to name, so only the titles are announced.
    if (rows == m_ShownRows && columns == m_ShownColumns) {
        // the same cells with other values or texts: no reset, which would
        // cost the view its column widths and hidden sections
        if (rows > 0)
            emit dataChanged(index(0, 0), index(rows - 1, columns - 1), {Qt::DisplayRole});
        emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
        return false;
    }
    beginResetModel();
    m_ShownRows = rows;
    m_ShownColumns = columns;
    endResetModel();
    return true;
}
