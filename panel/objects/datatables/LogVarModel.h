#pragma once
// The operation log for the operation-log table, newest entry first, in
// three columns: the time, the user and what was done ("<variable> change
// to <value>", or the text alone for a login or logout). The header titles
// and fonts follow the project language.
#include "datatables/FetchedRowsModel.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QVector>

class LogVarEvent;
class QDataStream;

class LogVarModel : public FetchedRowsModel
{
    Q_OBJECT
public:
    static constexpr int Columns = 3;

    // Reads the model's part of the record (cell background, title fonts
    // and titles per language, cell font and colour) and runs the query;
    // without a log the model stays empty.
    LogVarModel(QDataStream& stream, LogVarEvent* log, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

public Q_SLOTS:
    // A new entry was stored or the language changed.
    void slotUpdate();

protected:
    Source RowSource() const override;

private:
    // The model's part of the record.
    struct Look
    {
        QColor background;
        QList<QFont> headerFonts;
        QVector<QStringList> titles;
        QList<QFont> cellFonts;
        QList<QColor> cellColours;
    };
    // true: read whole
    static bool ReadLook(QDataStream& stream, Look& look);

    QString Content(int row) const;

    LogVarEvent* m_Log;
    Look m_Look;
};
