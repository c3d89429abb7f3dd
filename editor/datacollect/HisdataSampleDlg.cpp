/*
 * Edits one history-data group on working copies and writes them to the group in a single block at
 * the end of accept(). The sampling mode, the trigger condition and the notification tick decide
 * which fields are visible, and accept() parses an address only when its option is in use. The
 * item table and m_Items are changed in pairs, because a row number serves directly as an index
 * into the list. Items are edited through HisdataItemDlg, and one new item can expand into a run
 * of items at consecutive addresses.
 */
#include "HisdataSampleDlg.h"
#include "ui_hisdatasampledlg.h"

#include "AddressFields.h"
#include "DialogKit.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HelpLauncher.h"
#include "HisdataItemDlg.h"
#include "MultiLang.h"
#include "MyTableWidgetItem.h"
#include "QNProject.h"
#include "StcHisdataSample.h"
#include "UiService.h"
#include "Utility.h"
#include "Utility1.h"

#include <QButtonGroup>
#include <QHeaderView>

namespace HisdataSampleForm {

// The two modes serve both as button ids and as the values stored in the group's sampleMode, so
// renumbering them changes what saved groups mean.
constexpr int PeriodMode = 0;
constexpr int TriggerMode = 1;
// The place of the edge entry in the condition list: 0 is ON, 1 is OFF, 2 is the edge. Code that
// tests for "below EdgeCondition" relies on the edge staying last.
constexpr int EdgeCondition = 2;

} // namespace HisdataSampleForm

HisdataSampleDlg::HisdataSampleDlg(StcHisdataSample* group, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::HisdataSampleDlg)
    , m_Group(group)
    , m_Items(group->items)
    , m_TriggerAddr(group->triggerAddr)
    , m_InformAddr(group->informAddr)
    , m_Modes(new QButtonGroup(this))
{
    using namespace HisdataSampleForm;
    ui->setupUi(this);
    DialogKit::Prepare(this);

    if (g_HMI)
        ui->cbHisdataLangType->addItems(g_HMI->multiLang->UsedNames());
    ui->cbHisdataLangType->setCurrentIndex(0);
    ui->editHisdataName->setText(group->name);
    ui->spinSampleCnt->setValue(group->sampleCnt);
    m_Modes->addButton(ui->rdoPeriodMode, PeriodMode);
    m_Modes->addButton(ui->rdoTriggerMode, TriggerMode);
    // A stored mode other than TriggerMode is shown as period mode, so a button is checked from
    // the start and checkedId() has a valid answer.
    m_Modes->button(group->sampleMode == TriggerMode ? TriggerMode : PeriodMode)->setChecked(true);
    ui->spinInterval->setValue(group->interval);
    AddressFields::Show(ui->editTriggerAddr, m_TriggerAddr);
    ui->ckbAutoReset->setChecked(group->autoReset);
    // the group keeps the condition's place in this list, not its name
    ui->cbTriggerCondition->addItems({QStringLiteral("ON"), QStringLiteral("OFF"), tr("边沿")});
    // An index outside the list is pulled to its nearest end: 7 selects the edge, -1 selects ON.
    // This comes before ShowModeWidgets(), which reads the selected condition.
    ui->cbTriggerCondition->setCurrentIndex(qBound(0, group->triggerCondition, EdgeCondition));
    ShowModeWidgets(m_Modes->checkedId());

    ui->ckbStopSample->setChecked(group->stopSample);
    ui->ckbInform->setChecked(group->inform);
    AddressFields::Show(ui->editInformAddr, m_InformAddr);
    ui->spinPercentInform->setValue(group->percentInform);
    // Called by hand because the check box is not connected yet. The bool arrives as 0 or 1, and
    // the handler only tests for non-zero.
    ckbInformStateChanged(group->inform);

    ui->tableHisdataItems->horizontalHeader()->setStretchLastSection(true);
    // The rows take their names from the language selected above, so the language box has to be
    // filled first.
    for (const StcHisdataItem& item : m_Items)
        AppendRow(item);
    const int widths[] = {90, 110, 100};
    for (int column = 0; column < 3; ++column)
        ui->tableHisdataItems->setColumnWidth(column, widths[column]);

    DialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);

    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &HisdataSampleDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &HisdataSampleDlg::reject);
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this, &HisdataSampleDlg::btnHelpClicked);
    connect(ui->cbHisdataLangType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HisdataSampleDlg::cbHisdataLangTypeCurrentIndexChanged);
    // idClicked comes from user clicks only, not from setChecked(), which is why the constructor
    // sets the visible fields itself.
    connect(m_Modes, &QButtonGroup::idClicked, this, &HisdataSampleDlg::btngpSampleModeClicked);
    connect(ui->cbTriggerCondition, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HisdataSampleDlg::cbTriggerConditionCurrentIndexChanged);
    connect(ui->btnTriggerAddr, &QPushButton::clicked, this, &HisdataSampleDlg::btnTriggerAddrClicked);
    connect(ui->ckbInform, &QCheckBox::stateChanged, this, &HisdataSampleDlg::ckbInformStateChanged);
    connect(ui->btnInformAddr, &QPushButton::clicked, this, &HisdataSampleDlg::btnInformAddrClicked);
    connect(ui->btnNew, &QPushButton::clicked, this, &HisdataSampleDlg::btnNewClicked);
    connect(ui->btnEdit, &QPushButton::clicked, this, &HisdataSampleDlg::btnEditClicked);
    connect(ui->btnDelete, &QPushButton::clicked, this, &HisdataSampleDlg::btnDeleteClicked);
    connect(ui->btnDelAll, &QPushButton::clicked, this, &HisdataSampleDlg::btnDelAllClicked);
    connect(ui->tableHisdataItems, &QTableWidget::cellDoubleClicked, this,
            &HisdataSampleDlg::tableHisdataItemsDoubleClicked);
}

HisdataSampleDlg::~HisdataSampleDlg()
{
    delete ui;
}

bool HisdataSampleDlg::Edit(StcHisdataSample& group, QWidget* parent)
{
    // The dialog deletes itself when it closes.
    return UiService::Instance()->Exec(new HisdataSampleDlg(&group, parent)) == QDialog::Accepted;
}

void HisdataSampleDlg::ShowModeWidgets(int mode)
{
    using namespace HisdataSampleForm;
    DialogKit::SetVisible({ui->lbInterval, ui->spinInterval, ui->lbIntervalUnit}, mode == PeriodMode);
    DialogKit::SetVisible({ui->lbTriggerAddr, ui->editTriggerAddr, ui->btnTriggerAddr, ui->lbTriggerCondition,
                           ui->cbTriggerCondition},
                          mode == TriggerMode);
    // Automatic reset needs both trigger mode and a level condition. Trigger mode with OFF (1 < 2)
    // shows the box; with the edge (2) it stays hidden. cbTriggerConditionCurrentIndexChanged()
    // applies the same rule and must be kept in step.
    ui->ckbAutoReset->setVisible(mode == TriggerMode && ui->cbTriggerCondition->currentIndex() < EdgeCondition);
}

void HisdataSampleDlg::cbHisdataLangTypeCurrentIndexChanged(int index)
{
    if (index < 0 || index >= StcHisdataItem::LangCount)
        return;
    // Only the name column depends on the language. The table deletes the cell item that setItem()
    // replaces.
    for (int row = 0; row < m_Items.size(); ++row)
        ui->tableHisdataItems->setItem(row, 0, new MyTableWidgetItem(m_Items.at(row).names[index]));
}

void HisdataSampleDlg::btngpSampleModeClicked(int id)
{
    ShowModeWidgets(id);
}

void HisdataSampleDlg::cbTriggerConditionCurrentIndexChanged(int index)
{
    // An edge samples between two changes: there is no state to reset.
    const bool resettable = index < HisdataSampleForm::EdgeCondition;
    ui->ckbAutoReset->setVisible(resettable && m_Modes->checkedId() == HisdataSampleForm::TriggerMode);
    // Unticking makes accept() store false for an edge. Going back to ON or OFF shows the box
    // again, still unticked.
    if (!resettable)
        ui->ckbAutoReset->setChecked(false);
}

void HisdataSampleDlg::btnTriggerAddrClicked()
{
    AddressFields::Pick(this, &m_TriggerAddr, ui->editTriggerAddr);
}

void HisdataSampleDlg::ckbInformStateChanged(int state)
{
    DialogKit::SetVisible({ui->lbInformAddr, ui->editInformAddr, ui->btnInformAddr, ui->lbSampleUpLimit,
                           ui->spinPercentInform, ui->lbPercentInform},
                          state != 0);
}

void HisdataSampleDlg::btnInformAddrClicked()
{
    AddressFields::Pick(this, &m_InformAddr, ui->editInformAddr);
}

bool HisdataSampleDlg::EditItem(StcHisdataItem& item, bool countEditable)
{
    // The item dialog deletes itself when it closes.
    return UiService::Instance()->Exec(new HisdataItemDlg(&item, countEditable, this)) == QDialog::Accepted;
}

void HisdataSampleDlg::AppendRow(const StcHisdataItem& item)
{
    // The row count before the insertion is the index of the new row. Only the table changes here;
    // the caller adds the matching entry to m_Items.
    const int row = ui->tableHisdataItems->rowCount();
    ui->tableHisdataItems->insertRow(row);
    ui->tableHisdataItems->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
    ShowRow(row, item);
}

void HisdataSampleDlg::ShowRow(int row, const StcHisdataItem& item)
{
    // Without any language in the box the index is -1, and the first name is used.
    const int lang = qBound(0, ui->cbHisdataLangType->currentIndex(), StcHisdataItem::LangCount - 1);
    ui->tableHisdataItems->setItem(row, 0, new MyTableWidgetItem(item.names[lang]));
    ui->tableHisdataItems->setItem(row, 1, new MyTableWidgetItem(Utility::GetAddrText(item.addr)));
    ui->tableHisdataItems->setItem(row, 2, new MyTableWidgetItem(Utility::GetDataTypeName(quint8(item.dataType))));
}

void HisdataSampleDlg::RenumberRows()
{
    // After the second of three rows is removed, the headers read 1 and 3; this makes them 1 and 2
    // again.
    for (int row = 0; row < ui->tableHisdataItems->rowCount(); ++row)
        ui->tableHisdataItems->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
}

void HisdataSampleDlg::btnNewClicked()
{
    // Checked before the item dialog opens, so that nobody fills in an item that cannot be added.
    if (m_Items.size() >= StcHisdataSample::MaxItems) {
        UiService::Information(this, tr("提示"), tr("数据项数已达上限255！"));
        return;
    }
    StcHisdataItem item;
    if (!EditItem(item, true))
        return;
    // One item for each of the consecutive registers the dialog asked for,
    // each the registers of one value of its data type after the last.
    // The first keeps the name typed and each further one takes it with its
    // place in the run ("Temp", "Temp_1", "Temp_2"), so that the columns
    // and curves of the items can be told apart.
    const int count = qMax(1, int(item.addrCount));
    // The run advances by the size of one value, not by one register.
    const uint step = uint(Utility::GetRegCount(quint8(item.dataType)));
    const StcHisdataItem typed = item;
    // The limit is tested again for each item: with two places left and a count of 5, two items
    // are added. Items already added stay when the run ends early.
    for (int added = 0; added < count && m_Items.size() < StcHisdataSample::MaxItems; ++added) {
        if (added > 0) {
            // The copy keeps the address that is read apart from the text that receives the next
            // one. As item.addr moves on each time, the step is always a single value and is not
            // multiplied by the place in the run.
            const StcAddr previous = item.addr;
            if (!Utility::CheckAddrRange(previous, step, item.addr.addrText, 3))
                break;
            for (int lang = 0; lang < StcHisdataItem::LangCount; ++lang) {
                // Built from the typed name, not from the last one, which would give "Temp_1_2". A
                // language without a name stays without one.
                if (!typed.names[lang].isEmpty())
                    item.names[lang] = typed.names[lang] + QLatin1Char('_') + QString::number(added);
            }
        }
        AppendRow(item);
        m_Items.append(item);
    }
}

void HisdataSampleDlg::EditRow(int row)
{
    if (row < 0 || row >= m_Items.size())
        return;
    // A copy is edited because the item dialog can change names and total digits before OK. On
    // Cancel the copy is dropped and the list entry keeps its old values.
    StcHisdataItem item = m_Items.at(row);
    if (!EditItem(item, false))
        return;
    ShowRow(row, item);
    m_Items[row] = item;
}

void HisdataSampleDlg::btnEditClicked()
{
    EditRow(ui->tableHisdataItems->currentRow());
}

void HisdataSampleDlg::tableHisdataItemsDoubleClicked(int row, int /*column*/)
{
    EditRow(row);
}

void HisdataSampleDlg::btnDeleteClicked()
{
    const int row = ui->tableHisdataItems->currentRow();
    // Without a current row the index is -1, and nothing happens.
    if (row < 0 || row >= m_Items.size())
        return;
    ui->tableHisdataItems->removeRow(row);
    RenumberRows();
    // The same index is valid for the table and the list, since neither had changed before its own
    // removal.
    m_Items.removeAt(row);
}

void HisdataSampleDlg::btnDelAllClicked()
{
    ui->tableHisdataItems->clearContents();
    ui->tableHisdataItems->setRowCount(0);
    // Only the working list is emptied; the group keeps its items until accept(), which in turn
    // refuses an empty list.
    m_Items.clear();
}

void HisdataSampleDlg::btnHelpClicked()
{
    HelpLauncher::ShowTopic(QStringLiteral("SystemSetting/HisdataSample.htm"), this);
}

void HisdataSampleDlg::accept()
{
    using namespace HisdataSampleForm;
    QString failure;
    // In period mode the trigger address is not parsed, so a bad text in the hidden field cannot
    // block OK.
    if (m_Modes->checkedId() == TriggerMode
        && !AddressFields::Parse(m_TriggerAddr.wordFlag, ui->editTriggerAddr, m_TriggerAddr, tr("触发位地址"),
                                 &failure)) {
        DialogKit::Warn(this, failure);
        return;
    }
    Utility1::ClearHiddenAddr(ui->editTriggerAddr, m_TriggerAddr);
    // the panel sets the notification bit
    if (ui->ckbInform->isChecked()
        && (!AddressFields::Parse(m_InformAddr.wordFlag, ui->editInformAddr, m_InformAddr, tr("通知位地址"),
                                  &failure)
            || !AddressFields::CheckWritable(m_InformAddr, tr("通知位地址"), &failure))) {
        DialogKit::Warn(this, failure);
        return;
    }
    Utility1::ClearHiddenAddr(ui->editInformAddr, m_InformAddr);
    if (ui->editHisdataName->text().isEmpty()) {
        DialogKit::Warn(this, tr("历史数据名称不能为空!"));
        return;
    }
    if (m_Items.isEmpty()) {
        DialogKit::Warn(this, tr("采样数据项的个数不能为0!"));
        return;
    }
    // All checks have passed by now. Writing only from here on means that a refused OK leaves the
    // group as it was.
    m_Group->name = ui->editHisdataName->text();
    m_Group->sampleCnt = ui->spinSampleCnt->value();
    m_Group->sampleMode = quint8(m_Modes->checkedId());
    m_Group->interval = ui->spinInterval->value();
    m_Group->autoReset = ui->ckbAutoReset->isChecked();
    m_Group->triggerCondition = ui->cbTriggerCondition->currentIndex();
    m_Group->stopSample = ui->ckbStopSample->isChecked();
    m_Group->inform = ui->ckbInform->isChecked();
    m_Group->percentInform = ui->spinPercentInform->value();
    m_Group->triggerAddr = m_TriggerAddr;
    m_Group->informAddr = m_InformAddr;
    m_Group->items = m_Items;
    QNProject::SetModified(4, true);
    // The dialog closes last, so the caller of Edit() finds the group already written.
    QDialog::accept();
}
