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
#include <QStringList>

struct StcHisdataSample;

// The stored properties of a history-data table, with their defaults. Its
// background is the object's own brush (white).
struct HistoryDataTableData
{
    static constexpr int LangCount = 6;

    HistoryDataTableData();

    QColor borderColor = Qt::black;
    // A control register from older projects: kept, listed and collected,
    // but neither shown nor sent to the panel.
    bool enCtrlAddr = false;
    StcAddr ctrlAddr;
    quint8 columnTitleLang = 0;                    // the language the editor draws
    StcTextStyle columnTitleFont[LangCount];       // the title row's style per language; one colour for all
    QString timeDateColTitle[LangCount];           // start-time column title per language
    QString endTimeDateColTitle[LangCount];        // end-time column title per language
    QBrush columnTitleBgColor;                     // the title row's background
    bool enShowTimeDateCol = true;
    bool enShowEndTimeDateCol = false;
    bool enShowSeqNumberCol = false;               // the panel numbers the rows (not offered by the dialog)
    QString timeShowFormat = QStringLiteral("hh:mm");
    QString dateShowFormat = QStringLiteral("yy/MM/dd");
    QString endTimeShowFormat = QStringLiteral("hh:mm");
    QString endDateShowFormat = QStringLiteral("yy/MM/dd");
    StcTextStyle historyDataFont;                  // the rows: the panel takes its pixel size and colour
    quint8 numVisibleRows = 4;                     // body rows below the title row
    bool enFixedColumnWidth = false;
    quint8 fixedColumnWidth = 80;                  // also a time column's width when its title is empty
    quint8 historyDataLang = 0;                    // the language the dialog lists the items in
    qint32 hisdataIndex = 0;                       // the group's position in the project's list
    bool enShowAllData = true;                     // the dialog's select-all box
    QList<bool> historyDataShow;                   // per item of the group: its column is shown
    QStringList historyDataName;                   // per item: its title in the editor
    ObjectConditions conditions;                   // the display condition alone
};

class HistoryDataTableDlg;

// The history-data table: on the panel the rows sampled for one
// history-data group, newest first, in a start-time and an end-time column
// and one column per data item; in the editor an empty table with its
// title row. The group is named by its position in the project's list; the
// item lists follow the group (a missing flag counts as shown, a missing
// name as the item's own).
class HistoryDataTable : public ObjectClass<HistoryDataTable, HistoryDataTableData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::HistoryDataTable };
    using Dialog = HistoryDataTableDlg;
    enum Slot { ControlSlot };

    // One column of a data item of the group.
    struct ItemColumn
    {
        bool shown;
        QString name;
    };
    // The row height and the width of every shown column, in column order.
    struct Layout
    {
        qint16 rowHeight = 0;
        QList<int> widths;
    };

    explicit HistoryDataTable(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<HistoryDataTableData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<HistoryDataTable>& Record();
    // The data binding, its following of the group, the text bar and the
    // texts of the panel's fonts.
    static void AddOwnOperations(ObjectType& operations);

    // The group shown, or null when the project has none at its position.
    const StcHisdataSample* Group() const;
    // The columns of the group's items: the group's item count when the
    // group exists, else as many as the lists hold.
    QList<ItemColumn> ItemColumns() const;
    // Rebuilds the item lists for `group`: every item shown, each named in
    // the language the dialog lists the items in.
    void BindGroup(const StcHisdataSample& group, int index);
    // The item lists brought up to date with `group`: new items shown and
    // named, the names of the others renewed; entries beyond the group's
    // items are kept (a loaded table) or dropped (`trim`: the group was
    // edited).
    void FollowGroup(const StcHisdataSample& group, bool trim = false);
    // The column layout of the object as it is now; the drawing and the
    // panel record take this one.
    Layout ColumnLayout() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 9 for every panel version; nothing for a group that does
    // not exist (the build refuses such a table before it writes).
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

private:
    int TitleLanguage() const;
    QString ItemName(int item, int lang) const;
    void WriteTitles(QDataStream& s, const RecordContext& context) const;
};
