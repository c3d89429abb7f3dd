#pragma once
// The rows of one history-data group for the history-data table, newest
// first, read on the GUI thread's own connection to HsData.db through the
// group's select kept by the sampler, and fetched as Qt's query model
// fetches them. The two time columns hold milliseconds since 1970 and are
// shown in the record's formats; the item columns as the sampler stored
// them. The header titles follow the project language; a column the record
// gives no title shows the select's name for it, as the query model
// shows it.
#include "datatables/FetchedRowsModel.h"

#include <QPointer>
#include <QSqlRecord>
#include <QStringList>
#include <QVector>

class HsDataSpl;
class QDataStream;

class HsSqlModel : public FetchedRowsModel
{
    Q_OBJECT
public:
    // Reads the model's part of the record (group, the item lists, column
    // entries, titles, the two formats) and runs the query; without a
    // sampler the model stays empty.
    HsSqlModel(QDataStream& stream, HsDataSpl* sampler, QObject* parent = nullptr);

    quint16 Group() const { return m_Group; }
    int Languages() const { return m_Titles.isEmpty() ? 0 : m_Titles.first().size(); }

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // A row's fields by the select's names, each as its edit role holds
    // it, as the query model gives a row.
    QSqlRecord record(int row) const;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

public Q_SLOTS:
    // The sampler changed a group's table: the model's own is read again.
    void slotUpdate(quint16 group);
    // The project language changed.
    void slotChangeHeaderData();

protected:
    Source RowSource() const override;

private:
    void Query();

    // the sampler may go before the table: its selects and connections
    // go with it
    QPointer<HsDataSpl> m_Sampler;
    quint16 m_Group = 0;
    QList<qint8> m_Decimals;
    QList<bool> m_Scaling;
    QList<float> m_Gains;
    QList<float> m_Offsets;
    QList<quint16> m_Columns;
    QVector<QStringList> m_Titles;
    QString m_StartFormat;
    QString m_EndFormat;
};
