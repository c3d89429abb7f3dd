#pragma once
// The active alarms for the current alarm table, newest first, read from
// the alarm engine whenever the view asks: the raise time in the record's
// format and the message in the project language, in the alarm's colour.
// The header titles and the fonts follow the project language.
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QVector>

class AlarmEvent;
struct AlarmData;
class QDataStream;

class AlarmModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int Columns = 2;

    // Reads the model's part of the record (cell background, time format,
    // cell fonts, header fonts and titles per language); without an engine
    // the model stays empty.
    AlarmModel(QDataStream& stream, const AlarmEvent* alarms, QObject* parent = nullptr);

    // The alarm of a row, null for a row beyond the active list or an
    // alarm number the project has not.
    const AlarmData* AlarmAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The widths of the columns as the view shows them: a title wider than
    // its column is shown in a smaller font.
    void SetTitleWidths(const QList<int>& widths) { m_TitleWidths = widths; }

public Q_SLOTS:
    // The active alarms or the language changed.
    void slotUpdate();

private:
    // The model's part of the record.
    struct Look
    {
        QColor background;
        QString timeFormat;
        QList<QFont> cellFonts;
        QList<QFont> headerFonts;
        QVector<QStringList> titles;
    };
    // true: read whole
    static bool ReadLook(QDataStream& stream, Look& look);

    const AlarmEvent* m_Alarms;
    Look m_Look;
    QList<int> m_TitleWidths;
};
