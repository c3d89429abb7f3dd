#pragma once
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "GraphicsRectItem.h"
#include "StcTextStyle.h"

#include <QBrush>
#include <QColor>
#include <QString>

// The stored properties of an operation-log table, with their defaults. Its
// background is the object's own brush (light grey).
struct LogTableData
{
    static constexpr int LangCount = 6;

    LogTableData();

    QColor borderColor = Qt::black;
    quint8 lang = 0;                           // the language the editor draws
    StcTextStyle titleTextFont[LangCount];     // the title row per language: its font, and the first one's colour
    QBrush titleBgColor = QBrush(Qt::yellow);
    bool fixColumn = false;                    // the three widths below; else a quarter, a quarter and a half
    QString timeColumn[LangCount];
    QString userColumn[LangCount];
    QString contentColumn[LangCount];
    quint16 timeWidth = 80;
    quint16 userWidth = 80;
    quint16 contentWidth = 160;
    quint8 fontSize = 16;                      // the entries' pixel size
    QColor fontColor = Qt::black;
    quint8 rowCount = 5;                       // body rows below the title row
    ObjectConditions conditions;               // the display condition alone
};

class LogTableDlg;

// The operation-log table: on the panel the operator's actions kept in its
// operation log, newest first, in a time, a user and a content column; in
// the editor an empty table with its title row.
class LogTable : public ObjectClass<LogTable, LogTableData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::LogTable };
    using Dialog = LogTableDlg;

    explicit LogTable(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<LogTableData>& Addresses();
    // The project record after the type number, field by field; every
    // project version stores the same.
    static const RecordLayout<LogTable>& Record();
    // The text bar and the texts of the panel's fonts.
    static void AddOwnOperations(ObjectType& operations);

    // The content column reaching the object's right edge when the fixed
    // widths leave room, else its own width.
    int EffectiveContentWidth() const;
    // The widths of the three columns: the fixed ones or the object's
    // quarters; with `stretched` the content column as the panel takes it
    // from V107 on.
    QList<int> ColumnWidths(bool stretched) const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 16 from V105 on; the older panels have no such table.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
};
