/*
 * Takes one language's names out of the record once, at construction, and serves them as display
 * text only; a later change of language leaves the rows as they are.
 */
#include "recipes/ReSelList.h"

#include "PublicFnc.h"
#include "StreamRead.h"
#include "StreamValues.h"

#include <QDataStream>

ReSelList::ReSelList(QDataStream& stream, QObject* parent)
    : QStringListModel(parent)
{
    stream >> StreamRead::Counted(m_Texts, StreamValues::MaxLanguageLists, StreamValues::MaxListEntries) >> m_Rows;
    const QStringList names = m_Texts.value(g_PublicFnc.GetLanguage());
    // With 5 names a row count of 8 gives 5 rows, and a row count of 3 gives the first 3.
    setStringList(names.mid(0, m_Rows));
}

QVariant ReSelList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= rowCount())
        return QVariant();
    return QStringListModel::data(index, role);
}
