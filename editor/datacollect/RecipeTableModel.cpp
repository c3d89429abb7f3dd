/*
 * Holds the recipe's components, ratio names and value texts and presents them to Qt's views as
 * rows and columns. Edits of a value cell go through flags and setData, while the dialog changes
 * structure through the other methods, each of which wraps its change in the matching model
 * signals. Word lengths and offsets are derived data: a change of ratio count or of the component
 * list recomputes them so that each component starts where the one before it ends.
 */
#include "RecipeTableModel.h"

#include "Utility.h"

#include <QCoreApplication>

#include "LineEditDelegate.h"

namespace RecipeTableModelTexts {

const char* const FixedHeaders[RecipeTableModel::FixedColumns] = {
    QT_TRANSLATE_NOOP("RecipeDataDlg", "成分名称"), QT_TRANSLATE_NOOP("RecipeDataDlg", "读写地址"),
    QT_TRANSLATE_NOOP("RecipeDataDlg", "数据类型"), QT_TRANSLATE_NOOP("RecipeDataDlg", "总位数"),
    QT_TRANSLATE_NOOP("RecipeDataDlg", "小数位数")};

} // namespace RecipeTableModelTexts

RecipeTableModel::RecipeTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// Lengths and offsets that come in with the components are overwritten by LayOut, which needs the
// ratio count and start offset set first. The chosen language stays as it was.
void RecipeTableModel::Reset(int ratioCount, const QStringList (&ratioNames)[MultiLang::MaxLangCount],
                             const QList<StcRecipePart>& parts, qint16 startOffset)
{
    beginResetModel();
    // a damaged record's count is held to what the dialog offers
    m_RatioCount = qBound(1, ratioCount, MaxRatios);
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
        m_RatioNames[lang] = ratioNames[lang];
    m_Parts = parts;
    m_StartOffset = startOffset;
    LayOut(0);
    endResetModel();
}

int RecipeTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Parts.size();
}

int RecipeTableModel::columnCount(const QModelIndex& parent) const
{
    // A table has no children, so a valid parent gets no columns; with 5 fixed columns and 3
    // ratios the root has 8.
    return parent.isValid() ? 0 : FixedColumns + m_RatioCount;
}

QVariant RecipeTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_Parts.size())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    const StcRecipePart& part = m_Parts.at(index.row());
    const int ratio = RatioOfColumn(index.column());
    // Tells the line edit delegate which data type a value cell holds; fixed columns answer with
    // an empty text.
    if (role == LineEditDelegate::ModeRole)
        return ratio >= 0 ? Utility::GetDataTypeName(part.dataType) : QString();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    switch (index.column()) {
    case 0:
        return part.names[m_Lang];
    case 1:
        return Utility::GetAddrText(part.dataAddr);
    case 2:
        return Utility::GetDataTypeName(part.dataType);
    case 3:
        return QString::number(part.totalDigits);
    case 4:
        return QString::number(part.fracDigits);
    default:
        // a value cell exists only where the component has a text
        return ratio < part.values.size() ? QVariant(part.values.at(ratio)) : QVariant();
    }
}

bool RecipeTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The flags also vouch for the indexing below: an editable cell has a valid row and a ratio
    // within the component's values.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    QString& text = m_Parts[index.row()].values[RatioOfColumn(index.column())];
    const QString written = value.toString();
    // An unchanged text counts as success but sends no signal. The text is stored as written,
    // without a check of its form.
    if (text == written)
        return true;
    text = written;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags RecipeTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= m_Parts.size())
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int ratio = RatioOfColumn(index.column());
    // A component with fewer values than the recipe has ratios leaves its remaining cells readable
    // but not editable.
    if (ratio >= 0 && ratio < m_Parts.at(index.row()).values.size())
        return shown | Qt::ItemIsEditable;
    return shown;
}

QVariant RecipeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows are numbered from 1, while component indexes start at 0.
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    if (section < FixedColumns)
        return QCoreApplication::translate("RecipeDataDlg", RecipeTableModelTexts::FixedHeaders[section]);
    // A ratio without a stored name gets an empty header, because RatioName looks it up with
    // QStringList::value.
    return RatioName(RatioOfColumn(section), m_Lang);
}

void RecipeTableModel::SetLanguage(int lang)
{
    if (lang < 0 || lang >= MultiLang::MaxLangCount || lang == m_Lang)
        return;
    m_Lang = lang;
    // Only the name column and the ratio headers depend on the language. Without components there
    // is no valid cell to report, so that signal is left out.
    if (!m_Parts.isEmpty())
        emit dataChanged(index(0, 0), index(m_Parts.size() - 1, 0), {Qt::DisplayRole});
    emit headerDataChanged(Qt::Horizontal, FixedColumns, columnCount() - 1);
}

QString RecipeTableModel::NewRatioName(int lang, int number) const
{
    const char* prefix = lang == 0 ? QT_TRANSLATE_NOOP("RecipeDataDlg", "配比") : QT_TRANSLATE_NOOP("RecipeDataDlg", "Recipe");
    return QCoreApplication::translate("RecipeDataDlg", prefix) + QString::number(number);
}

void RecipeTableModel::SetRatioCount(int count)
{
    count = qBound(1, count, MaxRatios);
    const int old = m_RatioCount;
    if (count > old) {
        // Columns are announced in the model's terms before anything changes: growing from 2 to 4
        // ratios inserts columns 7 to 8.
        beginInsertColumns(QModelIndex(), ColumnOfRatio(old), ColumnOfRatio(count - 1));
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang) {
            QStringList& names = m_RatioNames[lang];
            // The number is the list's size before the append, so a list of two names continues
            // with the numbers 2 and 3.
            for (int i = old; i < count; ++i)
                names.append(NewRatioName(lang, names.size()));
        }
        for (StcRecipePart& part : m_Parts) {
            for (int i = old; i < count; ++i)
                part.values.append(QStringLiteral("0"));
        }
        m_RatioCount = count;
        // Every length depends on the ratio count, and every offset on the lengths before it, so
        // the layout restarts at the first component.
        LayOut(0);
        endInsertColumns();
    } else if (count < old) {
        beginRemoveColumns(QModelIndex(), ColumnOfRatio(count), ColumnOfRatio(old - 1));
        // The difference is cut from the end, rather than the list cut to `count`: going from 5 to
        // 3 drops the last two names. A list already shorter than that ends up empty.
        for (QStringList& names : m_RatioNames)
            names = names.mid(0, qMax(0, names.size() - (old - count)));
        for (StcRecipePart& part : m_Parts)
            part.values = part.values.mid(0, qMax(0, part.values.size() - (old - count)));
        m_RatioCount = count;
        LayOut(0);
        endRemoveColumns();
    }
}

void RecipeTableModel::SetRatioName(int ratio, const QString& name)
{
    // Checked against the names of the current language, whose list may differ in length from the
    // ratio count.
    if (ratio < 0 || ratio >= m_RatioNames[m_Lang].size())
        return;
    m_RatioNames[m_Lang][ratio] = name;
    emit headerDataChanged(Qt::Horizontal, ColumnOfRatio(ratio), ColumnOfRatio(ratio));
}

void RecipeTableModel::SetRatioNames(const QStringList (&ratioNames)[MultiLang::MaxLangCount])
{
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
        m_RatioNames[lang] = ratioNames[lang];
    emit headerDataChanged(Qt::Horizontal, FixedColumns, columnCount() - 1);
}

StcRecipePart RecipeTableModel::WithOffset(const StcRecipePart& part, int k) const
{
    StcRecipePart laidOut = part;
    laidOut.wordLength = qint16(part.WordsPerValue() * m_RatioCount);
    // The first position has no predecessor and takes the start offset. A position past the end is
    // treated as the end: k = 5 with 3 components follows component 2.
    if (k <= 0 || m_Parts.isEmpty())
        laidOut.wordOffset = m_StartOffset;
    else {
        const StcRecipePart& before = m_Parts.at(qMin(k, m_Parts.size()) - 1);
        laidOut.wordOffset = qint16(before.wordOffset + before.wordLength);
    }
    return laidOut;
}

void RecipeTableModel::AppendPart(const StcRecipePart& part)
{
    const int k = m_Parts.size();
    beginInsertRows(QModelIndex(), k, k);
    // The offset comes from the last component in the list, so it is worked out before the new one
    // joins.
    m_Parts.append(WithOffset(part, k));
    endInsertRows();
}

// The ratio count is not touched here, and the lengths are computed from it; a caller bringing a
// different number of ratios has to set the count as well.
void RecipeTableModel::SetParts(const QList<StcRecipePart>& parts)
{
    beginResetModel();
    m_Parts = parts;
    LayOut(0);
    endResetModel();
}

void RecipeTableModel::ReplacePart(int k, const StcRecipePart& part)
{
    if (k < 0 || k >= m_Parts.size())
        return;
    // Component k does not move, whatever offset the edited copy carries. Only its length can
    // change, for example from 3 to 6 words when a 16-bit type with three ratios becomes a 32-bit
    // one.
    const qint16 offset = m_Parts.at(k).wordOffset;
    m_Parts[k] = part;
    m_Parts[k].wordOffset = offset;
    // Runs in ascending order, because each offset builds on the one just corrected before it.
    for (int j = k + 1; j < m_Parts.size(); ++j)
        m_Parts[j].wordOffset = qint16(m_Parts.at(j - 1).wordOffset + m_Parts.at(j - 1).wordLength);
    // Offsets appear in no cell, so the moved components need no repaint.
    emit dataChanged(index(k, 0), index(k, columnCount() - 1));
}

void RecipeTableModel::RemovePart(int k)
{
    if (k < 0 || k >= m_Parts.size())
        return;
    beginRemoveRows(QModelIndex(), k, k);
    m_Parts.removeAt(k);
    // Components before k keep their offsets. If the first one was removed, its successor takes
    // over the start offset; lengths stay, as the ratio count is the same.
    for (int j = k; j < m_Parts.size(); ++j)
        m_Parts[j].wordOffset = j == 0 ? m_StartOffset
                                       : qint16(m_Parts.at(j - 1).wordOffset + m_Parts.at(j - 1).wordLength);
    endRemoveRows();
}

void RecipeTableModel::RemoveAllParts()
{
    beginResetModel();
    // Ratios, their names and the start offset survive, so the next component appended begins at
    // the start offset again.
    m_Parts.clear();
    endResetModel();
}

// For a `from` above 0, the component before it must already have its right offset and length.
void RecipeTableModel::LayOut(int from)
{
    for (int j = from; j < m_Parts.size(); ++j) {
        StcRecipePart& part = m_Parts[j];
        part.wordLength = qint16(part.WordsPerValue() * m_RatioCount);
        part.wordOffset = j == 0 ? m_StartOffset
                                 : qint16(m_Parts.at(j - 1).wordOffset + m_Parts.at(j - 1).wordLength);
    }
}

qint64 RecipeTableModel::WordsPerRatio() const
{
    qint64 words = 0;
    for (const StcRecipePart& part : m_Parts)
        words += part.WordsPerValue();
    return words;
}

// Adds up the stored lengths, including one that an edited component brought along. The 64-bit sum
// can exceed what a 16-bit length field holds without wrapping, so a caller can compare it with a
// limit.
qint64 RecipeTableModel::TotalWords() const
{
    qint64 words = 0;
    for (const StcRecipePart& part : m_Parts)
        words += part.wordLength;
    return words;
}

quint16 RecipeTableModel::CellHmiAddr(int k, int ratio) const
{
    if (k < 0 || k >= m_Parts.size())
        return 0;
    // Counts ratio by ratio, unlike wordOffset, which gives each component one block for all its
    // ratios. With a first offset of 10 and components of 1 and 2 words, component 1 in ratio 2
    // lies at 10 + 2 x 3 + 1 = 17.
    qint64 word = m_Parts.first().wordOffset + qint64(ratio) * WordsPerRatio();
    for (int j = 0; j < k; ++j)
        word += m_Parts.at(j).WordsPerValue();
    return quint16(word);
}
