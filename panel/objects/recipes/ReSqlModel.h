#pragma once
// The model of the recipe display table: the ratios and elements of one
// group of the recipe store, ratios as rows (the group's layout flag) or
// as columns (the editor's exchanged table), the first column their names in the panel's language and
// every other cell an element's value as the store formats it. It reads
// the store on every request; an update makes the view ask again, by a
// reset only when the group's counts changed.
#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class QDataStream;
class Recipe;

class ReSqlModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Reads the group, the editor's column list and the first-column titles.
    ReSqlModel(QDataStream& stream, Recipe* store, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int getColumns() const { return columnCount(); }
    bool RatiosAsRows() const { return m_RatiosAsRows; }

public Q_SLOTS:
    // The view reads every cell and title again; true when that took a
    // reset (the ratio or element count changed), which forgets the
    // header's hidden sections and widths.
    bool slotUpdateData();

private:
    int Ratios() const;
    int Elements() const;
    QVariant Value(int element, int ratio) const;

    Recipe* m_Store;
    quint16 m_Group = 0;
    QList<quint16> m_Columns;
    QVector<QStringList> m_Titles;
    bool m_RatiosAsRows = true;
    int m_ShownRows = 0;
    int m_ShownColumns = 0;
};
