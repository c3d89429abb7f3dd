/*
 * Edits the properties of a history-data table through a form whose item rows stand in the order
 * of the group's items. The constructor fills the widgets first and connects them last. From then
 * on colours, the chosen group, the item language and the "all" box are stored in Data() as they
 * change, while the remaining widgets of the table are read together in WriteOwn. Rows are built
 * from Preview()'s ItemColumns, so a change of group goes to the preview object first and is then
 * copied to Data(). Check refuses a table in which no item is ticked.
 */
#include "datatables/HistoryDataTableDlg.h"
#include "ui_historydatatabledlg.h"

#include "datatables/ColumnTitleRows.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "MultiLang.h"
#include "MyTableWidgetItem.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QHeaderView>

namespace HistoryDataTableForm {

constexpr int NameColumn = 0;
constexpr int ShowColumn = 1;

// The position of an entry in the box is the group's index in the project, so entries must be
// neither sorted nor left out. The number is padded to two digits: index 3 with the name "Tank"
// reads "03:Tank".
QStringList GroupEntries()
{
    QStringList entries;
    if (g_HMI && g_HMI->hisdataSampleSet) {
        const QList<StcHisdataSample>& groups = g_HMI->hisdataSampleSet->groups;
        for (int i = 0; i < groups.size(); ++i)
            entries << QStringLiteral("%1:").arg(i, 2, 10, QLatin1Char('0')) + groups.at(i).name;
    }
    return entries;
}

} // namespace HistoryDataTableForm

HistoryDataTableDlg::HistoryDataTableDlg(const HistoryDataTable* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::HistoryDataTableDlg)
{
    using namespace HistoryDataTableForm;
    ui->setupUi(this);
    SetUpFrameWithoutPreview("GraphicsChart");
    HistoryDataTableData& d = Data();
    m_Titles = AddPage(new ColumnTitleRows(
        this, {ui->cbColumnTitleLang, ui->cbColumnTitleFont, ui->cbColumnTitleFontSize,
               {ui->editTimeDateColTitle, ui->editEndTimeDateColTitle},
               {ui->lbColumnTitleBgColor, ui->btnColumnTitleBgColor, ui->lbColumnTitleColor, ui->btnColumnTitleColor}}));
    m_Titles->Bind(d.columnTitleFont, {d.timeDateColTitle, d.endTimeDateColTitle}, d.columnTitleLang);
    UseConditions(&d.conditions);

    Utility::SetBtnColor(ui->btnBgColor, Edit().brush.color());
    Utility::SetBtnColor(ui->btnBorderColor, d.borderColor);
    Utility::SetBtnColor(ui->btnColumnTitleColor, d.columnTitleFont[0].color);
    Utility::SetBtnColor(ui->btnColumnTitleBgColor, d.columnTitleBgColor.color());
    Utility::SetBtnColor(ui->btnHistoryDataColor, d.historyDataFont.color);
    // the control register of older projects stays as it is
    for (QWidget* hidden : {static_cast<QWidget*>(ui->ckbEnCtrlAddr), static_cast<QWidget*>(ui->editCtrlAddr),
                            static_cast<QWidget*>(ui->btnCtrlAddr), static_cast<QWidget*>(ui->ckbEnShowSeqNumberCol)})
        hidden->hide();

    ui->ckbEnShowTimeDateCol->setChecked(d.enShowTimeDateCol);
    ui->ckbEnShowEndTimeDateCol->setChecked(d.enShowEndTimeDateCol);
    const QStringList times{QStringLiteral("hh:mm"), QStringLiteral("hh:mm:ss")};
    const QStringList dates{QStringLiteral("yy/MM/dd"), QStringLiteral("yyyy/MM/dd")};
    for (QComboBox* box : {ui->cbTimeShowFormat, ui->cbEndTimeShowFormat})
        box->addItems(times);
    for (QComboBox* box : {ui->cbDateShowFormat, ui->cbEndDateShowFormat})
        box->addItems(dates);
    DialogKit::ShowEntry(ui->cbTimeShowFormat, d.timeShowFormat);
    DialogKit::ShowEntry(ui->cbDateShowFormat, d.dateShowFormat);
    DialogKit::ShowEntry(ui->cbEndTimeShowFormat, d.endTimeShowFormat);
    DialogKit::ShowEntry(ui->cbEndDateShowFormat, d.endDateShowFormat);
    ui->ckbEnShowSeqNumberCol->setChecked(d.enShowSeqNumberCol);
    ui->cbHistoryDataFontSize->addItems(g_FontSizeList);
    DialogKit::ShowEntry(ui->cbHistoryDataFontSize, QString::number(d.historyDataFont.font.pixelSize()));
    ui->spinNumVisibleRows->setValue(d.numVisibleRows);
    ui->ckbEnFixedColumnWidth->setChecked(d.enFixedColumnWidth);
    ui->spinFixedColumnWidth->setValue(d.fixedColumnWidth);
    // Called directly because the check boxes are not connected yet, so setting them above did not
    // adjust these widgets.
    ShowTimeWidgets();
    ui->spinFixedColumnWidth->setVisible(d.enFixedColumnWidth);

    ui->cbHistoryData->addItems(GroupEntries());
    ui->cbHistoryData->setCurrentIndex(d.hisdataIndex);
    if (g_HMI && g_HMI->multiLang)
        ui->cbHistoryDataLang->addItems(g_HMI->multiLang->UsedNames());
    // A stored language the project no longer uses has no entry in the box; the first language is
    // selected instead.
    ui->cbHistoryDataLang->setCurrentIndex(d.historyDataLang < ui->cbHistoryDataLang->count() ? d.historyDataLang : 0);
    ui->ckbEnShowAllData->setChecked(d.enShowAllData);
    ui->tableHistoryDataShow->setColumnWidth(NameColumn, 200);
    ui->tableHistoryDataShow->setColumnWidth(ShowColumn, 100);
    FillItemRows();
    Finish();
    // Connected only after the form is filled. Otherwise selecting the stored group above would
    // run the group handler, and BindGroup would replace the stored flags with every item shown.
    ConnectOwn();
}

HistoryDataTableDlg::~HistoryDataTableDlg()
{
    // The form structure is no QObject and needs its own delete; the widgets it points to are
    // children of the dialog and go with it.
    delete ui;
}

void HistoryDataTableDlg::FillItemRows()
{
    using namespace HistoryDataTableForm;
    const QList<HistoryDataTable::ItemColumn> columns = Preview()->ItemColumns();
    QTableWidget* table = ui->tableHistoryDataShow;
    // Dropping the rows also removes their items and check boxes, so a refill for another group
    // starts empty.
    table->setRowCount(0);
    for (int row = 0; row < columns.size(); ++row) {
        table->insertRow(row);
        table->setItem(row, NameColumn, new MyTableWidgetItem(columns.at(row).name));
        auto* box = new QCheckBox(table);
        box->setChecked(columns.at(row).shown);
        table->setCellWidget(row, ShowColumn, box);
        // Connected after the box has its state, so filling the table does not recompute "all"
        // from rows that are only half there.
        connect(box, &QCheckBox::toggled, this, [this] { FollowItemBoxes(); });
    }
}

// "All" shows whether every item is ticked; setting it from the items does
// not tick or clear them in turn.
void HistoryDataTableDlg::FollowItemBoxes()
{
    const QList<bool> flags = CheckedItems();
    // Without the blocker, unticking one of three items would clear "all", and the handler of
    // "all" would then untick everything but the first row.
    const QSignalBlocker blocker(ui->ckbEnShowAllData);
    ui->ckbEnShowAllData->setChecked(!flags.contains(false));
}

// One flag per row in item order, the form historyDataShow is stored in. A row without a check box
// counts as not shown.
QList<bool> HistoryDataTableDlg::CheckedItems() const
{
    QList<bool> flags;
    for (int row = 0; row < ui->tableHistoryDataShow->rowCount(); ++row) {
        const auto* box = qobject_cast<QCheckBox*>(ui->tableHistoryDataShow->cellWidget(row, 1));
        flags << (box && box->isChecked());
    }
    return flags;
}

void HistoryDataTableDlg::ShowTimeWidgets()
{
    DialogKit::SetVisible({ui->editTimeDateColTitle, ui->lbTimeDateShowFomat, ui->cbTimeShowFormat,
                           ui->cbDateShowFormat},
                          ui->ckbEnShowTimeDateCol->isChecked());
    DialogKit::SetVisible({ui->editEndTimeDateColTitle, ui->lbEndTimeDateShowFomat, ui->cbEndTimeShowFormat,
                           ui->cbEndDateShowFormat},
                          ui->ckbEnShowEndTimeDateCol->isChecked());
}

void HistoryDataTableDlg::ConnectOwn()
{
    ColourPicked(ui->btnBgColor, [this](const QColor& c) { Edit().brush.setColor(c); });
    ColourPicked(ui->btnBorderColor, [this](const QColor& c) { Data().borderColor = c; });
    // The form has one title colour for all languages, so it is written to each language's style.
    ColourPicked(ui->btnColumnTitleColor, [this](const QColor& c) {
        for (StcTextStyle& style : Data().columnTitleFont)
            style.color = c;
    });
    ColourPicked(ui->btnColumnTitleBgColor, [this](const QColor& c) { Data().columnTitleBgColor.setColor(c); });
    ColourPicked(ui->btnHistoryDataColor, [this](const QColor& c) { Data().historyDataFont.color = c; });
    connect(ui->ckbEnShowTimeDateCol, &QCheckBox::stateChanged, this, [this] { ShowTimeWidgets(); });
    connect(ui->ckbEnShowEndTimeDateCol, &QCheckBox::stateChanged, this, [this] { ShowTimeWidgets(); });
    connect(ui->ckbEnFixedColumnWidth, &QCheckBox::stateChanged, this,
            [this](int state) { ui->spinFixedColumnWidth->setVisible(state != 0); });
    // the items are named in the language chosen
    connect(ui->cbHistoryDataLang, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int lang) {
        // The box reports -1 when it has no selection, which is no index for the names.
        if (lang < 0)
            return;
        HistoryDataTableData& d = Data();
        // Ticks on single items live only in the check boxes until they are collected, so they are
        // stored here before Changed() is called; the flags in Data() could still be the earlier
        // ones.
        d.historyDataShow = CheckedItems();
        d.historyDataLang = quint8(lang);
        d.historyDataName.clear();
        const StcHisdataSample* group = Preview()->Group();
        for (int row = 0; row < ui->tableHistoryDataShow->rowCount(); ++row) {
            // The names are taken from the group again rather than converted from the old ones. A
            // row without a matching item gets an empty name, which keeps the name list as long as
            // the table.
            const QString name = group && row < group->items.size() ? group->items.at(row).names[lang] : QString();
            d.historyDataName << name;
            ui->tableHistoryDataShow->item(row, 0)->setText(name);
        }
        Changed();
    });
    // another group: its items, every one shown
    connect(ui->cbHistoryData, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index < 0 || !g_HMI || index >= g_HMI->hisdataSampleSet->groups.size())
            return;
        // BindGroup discards the ticks made for the previous group. Index, flags and names are
        // then copied to Data() together, as the lists have meaning only for the group at that
        // index.
        Preview()->BindGroup(g_HMI->hisdataSampleSet->groups.at(index), index);
        Data().hisdataIndex = Preview()->hisdataIndex;
        Data().historyDataShow = Preview()->historyDataShow;
        Data().historyDataName = Preview()->historyDataName;
        // Comes after BindGroup, because the rows are read from the preview object.
        FillItemRows();
        Changed();
    });
    // all or, when cleared, only the first
    connect(ui->ckbEnShowAllData, &QCheckBox::stateChanged, this, [this](int state) {
        QList<bool> flags;
        for (int row = 0; row < ui->tableHistoryDataShow->rowCount(); ++row) {
            auto* box = qobject_cast<QCheckBox*>(ui->tableHistoryDataShow->cellWidget(row, 1));
            // Row 0 stays ticked when "all" is cleared, so Check still finds a shown item. Each
            // change of a box runs FollowItemBoxes, which can reset "all" in the middle of the
            // loop: with only the first of three rows ticked, ticking the second sets it back to
            // cleared until the third follows. The loop therefore goes by the state passed in, not
            // by the box.
            box->setChecked(state != 0 || row == 0);
            flags << box->isChecked();
        }
        Data().historyDataShow = flags;
        Changed();
    });
}

bool HistoryDataTableDlg::Check(QString* failure)
{
    if (!CheckConditionAddresses(failure))
        return false;
    // A group without items fails here too, since an empty list contains no ticked entry.
    if (!CheckedItems().contains(true)) {
        *failure = tr("历史数据选项卡至少选择显示一项历史数据!");
        return false;
    }
    return true;
}

void HistoryDataTableDlg::WriteOwn()
{
    HistoryDataTableData& d = Data();
    d.enShowTimeDateCol = ui->ckbEnShowTimeDateCol->isChecked();
    d.enShowEndTimeDateCol = ui->ckbEnShowEndTimeDateCol->isChecked();
    d.timeShowFormat = ui->cbTimeShowFormat->currentText();
    d.dateShowFormat = ui->cbDateShowFormat->currentText();
    d.endTimeShowFormat = ui->cbEndTimeShowFormat->currentText();
    d.endDateShowFormat = ui->cbEndDateShowFormat->currentText();
    d.enShowSeqNumberCol = ui->ckbEnShowSeqNumberCol->isChecked();
    // toInt() gives 0 for a text that is no number, and the font then keeps its former size.
    const int size = ui->cbHistoryDataFontSize->currentText().toInt();
    if (size > 0)
        d.historyDataFont.font.setPixelSize(size);
    // The row count and the fixed width are stored in one byte each, so the ranges of both spin
    // boxes have to stay within 0 to 255.
    d.numVisibleRows = quint8(ui->spinNumVisibleRows->value());
    d.enFixedColumnWidth = ui->ckbEnFixedColumnWidth->isChecked();
    d.fixedColumnWidth = quint8(ui->spinFixedColumnWidth->value());
    d.enShowAllData = ui->ckbEnShowAllData->isChecked();
    // Single ticks update only the "all" box when they are made; this is where they reach the
    // stored flags.
    d.historyDataShow = CheckedItems();
    // both languages are the editor's again
    d.columnTitleLang = quint8(PropertyDialogKit::MainDisplayLanguage());
    d.historyDataLang = d.columnTitleLang;
}
