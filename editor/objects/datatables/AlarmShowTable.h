#pragma once
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "GraphicsRectItem.h"
#include "StcTextStyle.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QString>

// The stored properties of a current alarm table, with their defaults. Its
// background is the object's own brush (light grey).
struct AlarmShowTableData
{
    static constexpr int LangCount = 6;

    AlarmShowTableData();

    QColor borderColor = Qt::black;
    bool timeSequence = false;                     // newest last; kept, not offered, not sent
    quint8 columnTitleLang = 0;                    // the language the editor draws
    StcTextStyle columnTitleFont[LangCount];       // the title row per language; the first one's colour for all
    QString timeDateColumnTitle[LangCount];
    QString alarmMsgColumnTitle[LangCount];
    QBrush columnTitleBgColor = QBrush(Qt::yellow);
    bool enShowTimeDateColumn = true;
    bool enFixedColumnWidth = false;               // the two widths below; else a quarter and three quarters
    quint16 timeDateColumnWidth = 80;
    quint16 alarmMsgColumnWidth = 160;
    StcTextStyle alarmMsgFont[LangCount];          // the rows' font per language (its colour is the alarm's)
    quint8 numVisibleAlarmRows = 6;                // alarm rows below the title row
    QString timeShowFormat = QStringLiteral("hh:mm");
    QString dateShowFormat = QStringLiteral("yy/MM/dd");
    // A range of the alarm list: kept and stored, not offered, not sent.
    bool enShowAllAlarmMsg = true;
    quint8 alarmMsgStartIndex = 0;
    quint8 alarmMsgEndIndex = 0;
    ObjectConditions conditions;                   // the display condition alone
};

class AlarmShowTableDlg;

// The current alarm table: on the panel one row per active alarm, newest
// first, with its time and date and its message; in the editor an empty
// table with its title row.
class AlarmShowTable : public ObjectClass<AlarmShowTable, AlarmShowTableData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::AlarmShowTable };
    using Dialog = AlarmShowTableDlg;

    explicit AlarmShowTable(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<AlarmShowTableData>& Addresses();
    // The project record after the type number; projects before V108 keep
    // one pixel size for the rows of every language.
    static const RecordLayout<AlarmShowTable>& Record();
    // The text bar and the texts of the panel's fonts.
    static void AddOwnOperations(ObjectType& operations);

    // The widths of the time/date and the message column as drawn: the
    // fixed ones or the table's quarter and three quarters; a hidden
    // time/date column is 0 wide. The stored widths stay as they are.
    QList<int> ColumnWidths() const;
    // The message column as the panel takes it from V107 on: with fixed
    // widths it reaches the table's right edge when there is room.
    int EffectiveMessageWidth() const;
    int TitleLanguage() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 8 with the history flag false, for every panel version.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
};
