#pragma once
// The alarm history for the history alarm table, newest raise first, read
// on the alarm engine's connection to HsAlarm.db: the raise and the clear
// time in the record's formats (the clear time empty while the alarm is
// active), the message with the values stored at the raise, the alarm's
// number and the row id (the last two hidden, the id for the selection).
// A cleared row shows in the cleared colour, an acknowledged open one in
// the acknowledged colour, any other in its alarm's colour. A row whose
// alarm number the project no longer has keeps its times and id and shows
// no message. The header titles and the fonts follow the project language.
#include "datatables/FetchedRowsModel.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QVector>

class AlarmEvent;
class QDataStream;

class HsAlarmModel : public FetchedRowsModel
{
    Q_OBJECT
public:
    enum Column { RaiseColumn, ClearColumn, MessageColumn, NumberColumn, IdColumn, Columns };

    // Reads the model's part of the record (cell background, cleared and
    // acknowledged colours, the two formats, cell fonts, header fonts and
    // titles per language) and runs the query; without an engine the model
    // stays empty.
    HsAlarmModel(QDataStream& stream, const AlarmEvent* alarms, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The widths of the columns as the view shows them: a title wider than
    // its column is shown in a smaller font.
    void SetTitleWidths(const QList<int>& widths) { m_TitleWidths = widths; }

public Q_SLOTS:
    // The history or the language changed: the query runs again.
    void slotUpdate();

protected:
    Source RowSource() const override;

private:
    // The model's part of the record.
    struct Look
    {
        QColor background;
        QColor cleared;
        QColor acknowledged;
        QString raiseFormat;
        QString clearFormat;
        QList<QFont> cellFonts;
        QList<QFont> headerFonts;
        QVector<QStringList> titles;
    };
    // true: read whole
    static bool ReadLook(QDataStream& stream, Look& look);

    QString Message(int row) const;

    const AlarmEvent* m_Alarms;
    Look m_Look;
    QList<int> m_TitleWidths;
};
