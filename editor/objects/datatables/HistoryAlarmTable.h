#pragma once
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "GraphicsRectItem.h"
#include "StcAddr.h"
#include "StcTextStyle.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QString>

// The stored properties of a history alarm table, with their defaults. Its
// background is the object's own brush (light grey).
struct HistoryAlarmTableData
{
    static constexpr int LangCount = 6;

    HistoryAlarmTableData();

    QColor borderColor = Qt::black;
    bool timeSequence = false;                     // newest last; kept, not offered, not sent
    // A control register, the repeat count and the total time: kept and
    // listed, neither offered nor sent.
    bool enCtrlAddr = false;
    StcAddr ctrlAddr;
    bool enShowNumAlarmRepeat = false;
    bool enShowAlarmTotalTime = false;
    quint8 columnTitleLang = 0;                    // the language the editor draws
    StcTextStyle columnTitleFont[LangCount];       // the title row per language; the first one's colour for all
    QString timeDateColumnTitle[LangCount];
    QString clearTimeDateColumnTitle[LangCount];
    QString alarmMsgColumnTitle[LangCount];
    QBrush columnTitleBgColor = QBrush(Qt::yellow);
    bool enShowTimeDateColumn = true;
    bool enClearTimeDateColumn = false;
    bool enShowSeqNumberCol = false;               // the panel numbers the rows (not offered by the dialog)
    bool enFixedColumnWidth = false;               // the widths below; else shares of the table's width
    quint16 timeDateColumnWidth = 80;
    quint16 clearTimeDateColumnWidth = 80;
    quint16 alarmMsgColumnWidth = 160;
    StcTextStyle alarmMsgFont[LangCount];          // the rows' font per language (the colour is the row's state)
    quint8 numVisibleAlarmRows = 6;
    QString timeShowFormat = QStringLiteral("hh:mm");
    QString dateShowFormat = QStringLiteral("yy/MM/dd");
    QString clearTimeShowFormat = QStringLiteral("hh:mm");
    QString clearDateShowFormat = QStringLiteral("yy/MM/dd");
    // A range of the alarm list: kept and stored, not offered, not sent.
    bool enShowAllAlarmMsg = true;
    quint8 alarmMsgStartIndex = 0;
    quint8 alarmMsgEndIndex = 0;
    QColor alarmClearColor = Qt::green;            // the text of a cleared alarm's row
    QColor confirmAlarmColor = Qt::blue;           // the text of an acknowledged open row
    ObjectConditions conditions;                   // the display condition alone
};

class HistoryAlarmTableDlg;

// The history alarm table: on the panel the rows of the alarm history,
// newest first, with the time an alarm arose and cleared and its message,
// where the operator picks the rows to acknowledge; in the editor an empty
// table with its title row.
class HistoryAlarmTable : public ObjectClass<HistoryAlarmTable, HistoryAlarmTableData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::HistoryAlarmTable };
    using Dialog = HistoryAlarmTableDlg;
    enum Slot { ControlSlot };
    // The width of the row-number column with fixed widths.
    static constexpr int SeqNumberWidth = 40;

    explicit HistoryAlarmTable(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<HistoryAlarmTableData>& Addresses();
    // The project record after the type number; projects before V108 keep
    // one pixel size for the rows of every language.
    static const RecordLayout<HistoryAlarmTable>& Record();
    static void AddOwnOperations(ObjectType& operations);

    // The widths of the row-number, raise-time, clear-time and message
    // columns as drawn: the fixed ones or shares of the table's width; a
    // hidden column is 0 wide. The stored widths stay as they are.
    QList<int> ColumnWidths() const;
    // The message column as the panel takes it from V107 on: with fixed
    // widths it reaches the table's right edge when there is room.
    int EffectiveMessageWidth() const;
    int TitleLanguage() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 8 with the history flag set, for every panel version; the
    // state colours from V105 on.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
};
