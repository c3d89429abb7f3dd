/*
 * Edits a recipe through one table model that two views show, one of them transposed, with only
 * one view visible at a time. Clicks and the current cell of either view pass through
 * SourceIndex(), so the handlers always see components as rows, and fixed fields and ratios as
 * columns. m_ChosenRatio ties the clicked value cell to the ratio name field, and signal blockers
 * keep the display of a name from counting as an edit. Components, ratio names and values stay in
 * the model until accept() has run its checks in order and copies them into the recipe.
 */
#include "RecipeDataDlg.h"
#include "Platform.h"
#include "ui_recipedatadlg.h"

#include "AddressInputDlg.h"
#include "DialogKit.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HelpLauncher.h"
#include "LineEditDelegate.h"
#include "QNProject.h"
#include "RecipeCsvFile.h"
#include "RecipePartDlg.h"
#include "RecipePartRules.h"
#include "RecipeTableModel.h"
#include "StcRecipe.h"
#include "UiService.h"
#include "Utility.h"
#include "Utility1.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTransposeProxyModel>

namespace RecipeDataForm {

const char* const HeaderStyle = "QHeaderView::section{background:#b8b8b8;color: black;}";
constexpr int FixedColumnWidth = 100;

QString Filter()
{
    return RecipeDataDlg::tr("表格文件(*.csv)");
}

// The number of a mapping text "HW" followed by digits, in either case.
bool MappingNumber(const QString& text, qint64& number)
{
    if (!text.startsWith(QLatin1String("HW"), Qt::CaseInsensitive))
        return false;
    const QString digits = text.mid(2);
    // A bare "HW" has no digits and is refused here, while "hw12" passes and gives 12.
    bool ok = !digits.isEmpty();
    for (QChar c : digits)
        ok = ok && c.isDigit();
    // Digits alone are not enough: a number too large for 64 bits makes the conversion clear ok
    // again, and the function then returns false.
    number = ok ? digits.toLongLong(&ok) : 0;
    return ok;
}

} // namespace RecipeDataForm

RecipeDataDlg::RecipeDataDlg(StcRecipe* recipe, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::RecipeDataDlg)
    , m_Recipe(recipe)
    , m_Model(new RecipeTableModel(this))
    , m_Exchanged(new QTransposeProxyModel(this))
    , m_ExchangeTable(recipe->exchangeTable)
{
    using namespace RecipeDataForm;
    ui->setupUi(this);
    DialogKit::Prepare(this);
    m_Model->Reset(recipe->ratioCount, recipe->ratioNames, recipe->parts, recipe->startOffset);
    m_Exchanged->setSourceModel(m_Model);

    ui->editRecipeName->setText(recipe->name);
    ui->editRecipeDescription->setPlainText(recipe->description);
    if (g_HMI)
        ui->cbLang->addItems(g_HMI->multiLang->UsedNames());
    ui->cbLang->setCurrentIndex(0);
    ui->ckbEnEditInHMI->setChecked(recipe->editableInHmi);
    ui->ckbEnDisplayColumnNum->setChecked(recipe->showRatioNumber);
    ui->ckbEnAddRatio->setChecked(recipe->appendRatio);
    ui->ckbIsExchangeTable->setChecked(m_ExchangeTable);
    ui->spinRecipeRatioCnt->setValue(recipe->ratioCount);
    ClearRatioFields();
    ui->ckbEnTransfer->setChecked(recipe->useMappingAddr);
    // Called directly because the signal is not connected yet, and because setChecked() emits
    // nothing when the box already has that state. Without the call, a recipe that has no mapping
    // address would still show the address field and its button.
    slotCkbEnTransferStateChanged(recipe->useMappingAddr);

    ui->tableRecipeData->setModel(m_Model);
    ui->tableRecipeDataExchange->setModel(m_Exchanged);
    PrepareView(ui->tableRecipeData);
    PrepareView(ui->tableRecipeDataExchange);
    for (int column = 0; column < RecipeTableModel::FixedColumns; ++column)
        ui->tableRecipeData->setColumnWidth(column, FixedColumnWidth);
    ui->tableRecipeData->setVisible(!m_ExchangeTable);
    ui->tableRecipeDataExchange->setVisible(m_ExchangeTable);

    DialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);

    // The connections come after the widgets are filled, so that loading the recipe runs none of
    // these slots. Setting the ratio spin box, for instance, would otherwise already change the
    // ratio count of the model.
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &RecipeDataDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &RecipeDataDlg::reject);
    connect(ui->cbLang, qOverload<int>(&QComboBox::currentIndexChanged), this, &RecipeDataDlg::cbLangIndexChanged);
    connect(ui->spinRecipeRatioCnt, qOverload<int>(&QSpinBox::valueChanged), this,
            &RecipeDataDlg::spinRecipeRatioCntvalueChanged);
    connect(ui->editRecipeRatioName, &QLineEdit::textChanged, this, &RecipeDataDlg::editRecipeRatioNameTextChanged);
    connect(ui->ckbIsExchangeTable, &QCheckBox::stateChanged, this, &RecipeDataDlg::ckbIsExchangeTableStateChanged);
    connect(ui->btnNew, &QPushButton::clicked, this, &RecipeDataDlg::btnNewClicked);
    connect(ui->btnEdit, &QPushButton::clicked, this, &RecipeDataDlg::btnEditClicked);
    connect(ui->btnDelete, &QPushButton::clicked, this, &RecipeDataDlg::btnDeleteClicked);
    connect(ui->btnDelAll, &QPushButton::clicked, this, &RecipeDataDlg::btnDelAllClicked);
    connect(ui->btnImport, &QPushButton::clicked, this, &RecipeDataDlg::btnImportClicked);
    connect(ui->btnExport, &QPushButton::clicked, this, &RecipeDataDlg::btnExportClicked);
    connect(ui->ckbEnTransfer, &QCheckBox::stateChanged, this, &RecipeDataDlg::slotCkbEnTransferStateChanged);
    connect(ui->btnTransferAddr, &QPushButton::clicked, this, &RecipeDataDlg::slotBtnTransferAddrClicked);
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this, &RecipeDataDlg::btnHelpClicked);
    for (QTableView* view : {ui->tableRecipeData, ui->tableRecipeDataExchange}) {
        connect(view, &QTableView::clicked, this,
                [this, view](const QModelIndex& index) { CellClicked(SourceIndex(view, index)); });
        // a double-click on a value opens its editor, on a fixed cell the component's dialog
        connect(view, &QTableView::doubleClicked, this, [this, view](const QModelIndex& index) {
            // The transposed view has rows and columns swapped, so the index must be mapped before
            // its column can tell a ratio from a fixed field. A negative ratio stands for a fixed
            // field.
            const QModelIndex source = SourceIndex(view, index);
            if (source.isValid() && RecipeTableModel::RatioOfColumn(source.column()) < 0)
                EditPart(source.row());
        });
        // setModel() gives a view a new selection model, so this connection has to come after the
        // models are set above and would be lost by a later setModel(). With nothing selected, the
        // ratio fields belong to no cell and are emptied.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, view] {
            if (!view->selectionModel()->hasSelection())
                ClearRatioFields();
        });
    }
}

RecipeDataDlg::~RecipeDataDlg()
{
    delete ui;
}

// The dialog keeps a pointer to `recipe` and writes through it, so the recipe must live until
// Exec() returns. True means that accept() got through all its checks.
bool RecipeDataDlg::Edit(StcRecipe& recipe, QWidget* parent)
{
    // The dialog deletes itself when it closes.
    return UiService::Instance()->Exec(new RecipeDataDlg(&recipe, parent)) == QDialog::Accepted;
}

void RecipeDataDlg::PrepareView(QTableView* view)
{
    view->setStyleSheet(QLatin1String(RecipeDataForm::HeaderStyle));
    // A view does not take ownership of its delegate, so the dialog is the parent that deletes it.
    // Each view gets its own instance, since a delegate shared between views can mix up their
    // editors.
    view->setItemDelegate(new LineEditDelegate(QString(), this));
    view->horizontalHeader()->setHighlightSections(true);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Single cells are selected, not whole rows, because a click has to name both a component and
    // a ratio.
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
}

// Gives the index in m_Model for an index of either view. In the transposed view, the cell in row
// 12, column 3 belongs to component row 3, model column 12; an index of the straight view is
// returned unchanged.
QModelIndex RecipeDataDlg::SourceIndex(const QTableView* view, const QModelIndex& index) const
{
    return view == ui->tableRecipeDataExchange ? m_Exchanged->mapToSource(index) : index;
}

QTableView* RecipeDataDlg::ShownView() const
{
    return m_ExchangeTable ? ui->tableRecipeDataExchange : ui->tableRecipeData;
}

int RecipeDataDlg::CurrentPart() const
{
    // Only the visible view is asked: each view has its own current cell, and the hidden one may
    // still point to another component.
    const QModelIndex source = SourceIndex(ShownView(), ShownView()->currentIndex());
    return source.isValid() ? source.row() : -1;
}

void RecipeDataDlg::ClearRatioFields()
{
    // clear() would emit textChanged, and editRecipeRatioNameTextChanged() would then store an
    // empty name for m_ChosenRatio, which can still hold a ratio at this point.
    const QSignalBlocker quiet(ui->editRecipeRatioName);
    ui->editRecipeRatioName->clear();
    ui->editRecipeRatioName->setEnabled(false);
    ui->editRecipePartHMIAddr->clear();
    ui->editRecipePartHMIAddr->setEnabled(false);
}

void RecipeDataDlg::CellClicked(const QModelIndex& source)
{
    if (!source.isValid())
        return;
    // Set before the test, so a click on a fixed field also ends the link to the ratio chosen
    // earlier.
    m_ChosenRatio = RecipeTableModel::RatioOfColumn(source.column());
    if (m_ChosenRatio < 0) {
        ClearRatioFields();
        return;
    }
    {
        // Showing the stored name is no edit; unblocked, it would be written straight back to the
        // model.
        const QSignalBlocker quiet(ui->editRecipeRatioName);
        ui->editRecipeRatioName->setText(m_Model->RatioName(m_ChosenRatio, m_Model->Language()));
    }
    ui->editRecipeRatioName->setEnabled(true);
    // The address depends on the component as well as on the ratio, so it is worked out anew for
    // each clicked cell.
    ui->editRecipePartHMIAddr->setText(QStringLiteral("HRW")
                                       + QString::number(m_Model->CellHmiAddr(source.row(), m_ChosenRatio)));
    ui->editRecipePartHMIAddr->setEnabled(true);
}

void RecipeDataDlg::cbLangIndexChanged(int index)
{
    m_Model->SetLanguage(index);
    // The enabled field is the sign that a ratio is on display. m_ChosenRatio alone does not tell,
    // because it keeps its value when the selection is cleared.
    if (ui->editRecipeRatioName->isEnabled() && m_ChosenRatio >= 0) {
        const QSignalBlocker quiet(ui->editRecipeRatioName);
        ui->editRecipeRatioName->setText(m_Model->RatioName(m_ChosenRatio, m_Model->Language()));
    }
}

void RecipeDataDlg::editRecipeRatioNameTextChanged(const QString& name)
{
    // The places that fill or clear this field block its signals, so the text that arrives here
    // was entered by the user.
    if (m_ChosenRatio >= 0)
        m_Model->SetRatioName(m_ChosenRatio, name);
}

void RecipeDataDlg::ckbIsExchangeTableStateChanged(int state)
{
    m_ExchangeTable = state != 0;
    m_Recipe->exchangeTable = m_ExchangeTable;
    // Both views stay attached to the same model, so switching copies no data and only changes
    // which one is visible.
    ui->tableRecipeData->setVisible(!m_ExchangeTable);
    ui->tableRecipeDataExchange->setVisible(m_ExchangeTable);
}

void RecipeDataDlg::spinRecipeRatioCntvalueChanged(int count)
{
    m_Model->SetRatioCount(count);
    // Ratios count from 0. If the count falls from 5 to 3, a chosen ratio 3 or 4 no longer exists
    // and is dropped, while 0 to 2 stay chosen.
    if (m_ChosenRatio >= m_Model->RatioCount()) {
        m_ChosenRatio = -1;
        ClearRatioFields();
    }
}

void RecipeDataDlg::btnNewClicked()
{
    if (m_Model->PartCount() >= RecipeTableModel::MaxParts) {
        UiService::Information(this, tr("提示"), tr("成分数已达上限65530！"));
        return;
    }
    StcRecipePart part;
    // The suggested number comes from the component count, not from the names in use: with three
    // components it is "part4".
    part.names[0] = QStringLiteral("part") + QString::number(m_Model->PartCount() + 1);
    if (!RecipePartDlg::Edit(part, this))
        return;
    // A component needs one value per ratio. With four ratios and no values yet, four "0" are
    // added; values that are already there are kept.
    while (part.values.size() < m_Model->RatioCount())
        part.values.append(QStringLiteral("0"));
    m_Model->AppendPart(part);
}

void RecipeDataDlg::EditPart(int k)
{
    if (k < 0 || k >= m_Model->PartCount())
        return;
    // The component dialog works on a copy, so cancelling it leaves the model unchanged.
    StcRecipePart part = m_Model->Part(k);
    if (RecipePartDlg::Edit(part, this))
        m_Model->ReplacePart(k, part);
}

void RecipeDataDlg::btnEditClicked()
{
    // With no current cell CurrentPart() gives -1, which the range test in EditPart() turns into
    // no action.
    EditPart(CurrentPart());
}

void RecipeDataDlg::btnDeleteClicked()
{
    const int k = CurrentPart();
    if (k < 0)
        return;
    if (UiService::Question(this, tr("询问"), tr("是否确定删除所选配方成分？")) == QMessageBox::No)
        return;
    m_Model->RemovePart(k);
}

void RecipeDataDlg::btnDelAllClicked()
{
    if (UiService::Question(this, tr("询问"), tr("是否确定删除全部配方成分？")) == QMessageBox::No)
        return;
    m_Model->RemoveAllParts();
    ClearRatioFields();
}

void RecipeDataDlg::btnExportClicked()
{
    // What is exported is the state of the model, including changes that have not been confirmed
    // with OK.
    const QString path = DialogKit::AskSavePath(this, tr("导出配方"), Platform::DesktopDir(),
                                                RecipeDataForm::Filter(), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    QStringList names[MultiLang::MaxLangCount];
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
        names[lang] = m_Model->RatioNames(lang);
    if (Utility1::WriteCsv(path, RecipeCsvFile::Rows(m_Model->RatioCount(), names, m_Model->Parts())))
        UiService::Information(this, tr("提示"), tr("配方导出成功！"));
}

void RecipeDataDlg::btnImportClicked()
{
    const QString path =
        UiService::Instance()->GetOpenFileName(this, tr("导入配方"), QString(), RecipeDataForm::Filter());
    if (path.isEmpty())
        return;
    QList<QStringList> rows;
    if (!Utility1::ReadCsv(path, rows))
        return;
    const RecipeCsvFile::Import import = RecipeCsvFile::Read(rows);
    // These two results leave the dialog as it was. PartRefused goes on below: if the row numbered
    // 5 is refused, components 1 to 4 still replace the present ones, and the closing message
    // names row 5.
    if (import.result == RecipeCsvFile::Import::NotRecipe || import.result == RecipeCsvFile::Import::BadHeader) {
        UiService::Information(this, tr("提示"), RecipeCsvFile::Message(import));
        return;
    }
    // the file replaces the components, the ratio count and the ratio names
    m_Model->RemoveAllParts();
    // The order matters. The old components are already gone, so the new count is not applied to
    // them, and the spin box passes the count to the model through its slot before names and
    // values arrive. If the count is unchanged, no signal comes, but the model already has it.
    ui->spinRecipeRatioCnt->setValue(import.ratioCount);
    m_Model->SetRatioNames(import.ratioNames);
    m_Model->SetParts(import.parts);
    m_ChosenRatio = -1;
    ClearRatioFields();
    UiService::Information(this, tr("提示"), RecipeCsvFile::Message(import));
}

void RecipeDataDlg::slotCkbEnTransferStateChanged(int state)
{
    DialogKit::SetVisible({ui->editTransferAddr, ui->btnTransferAddr}, state != 0);
    // Ticking the box puts the number held in the recipe into the field again, replacing whatever
    // text was there.
    if (state != 0)
        ui->editTransferAddr->setText(QStringLiteral("HW") + QString::number(m_Recipe->mappingAddr));
}

void RecipeDataDlg::slotBtnTransferAddrClicked()
{
    StcAddr addr;
    addr.wordFlag = true;
    addr.regName = QStringLiteral("HW");
    addr.addrText = QString::number(m_Recipe->mappingAddr);
    // the mirror is a block of the panel's own registers: nothing else is offered
    auto* input = new AddressInputDlg(&addr, this);  // deletes itself when closed
    input->OfferPanelWordsOnly();
    if (UiService::Instance()->Exec(input) != QDialog::Accepted)
        return;
    ui->editTransferAddr->setText(addr.regName + addr.addrText);
    // Stored in the recipe as well, because slotCkbEnTransferStateChanged() builds the field text
    // from this number.
    m_Recipe->mappingAddr = quint16(addr.addrText.toUInt());
}

void RecipeDataDlg::btnHelpClicked()
{
    HelpLauncher::ShowTopic(QStringLiteral("SystemSetting/RecipeData.htm"), this);
}

// Stops at the first component that breaks a rule; the label passed along numbers the components
// from 1, as the user sees them.
bool RecipeDataDlg::CheckParts(QString* failure) const
{
    for (int k = 0; k < m_Model->PartCount(); ++k) {
        if (!RecipePartRules::Check(m_Model->Part(k), tr("成分%1地址").arg(k + 1), failure))
            return false;
    }
    return true;
}

// Tests the block of registers that mirrors one ratio: first its text, then its start and its end,
// then whether it meets a component's own registers. The first failure ends the test and leaves
// its text in `failure`.
bool RecipeDataDlg::CheckMapping(QString* failure) const
{
    using RecipeDataForm::MappingNumber;
    const QString text = ui->editTransferAddr->text();
    if (text.isEmpty()) {
        *failure = tr("配比数据的映射地址不能为空!");
        return false;
    }
    qint64 first = 0;
    if (!MappingNumber(text, first)) {
        *failure = tr("映射地址输入格式错误!");
        return false;
    }
    // The start is tested before the length is added, since the typed number can be as large as a
    // qint64 holds and the sum could overflow.
    if (first > LastRegister) {
        *failure = tr("映射地址超限:65535!");
        return false;
    }
    // Both ends are inclusive, hence the -1: a start of 100 with 20 words per ratio ends at 119.
    const qint64 last = first + m_Model->WordsPerRatio() - 1;
    if (last > LastRegister) {
        *failure = tr("映射连续地址超限:65535!");
        return false;
    }
    for (int k = 0; k < m_Model->PartCount(); ++k) {
        const StcRecipePart& part = m_Model->Part(k);
        // Only components in the "HW" registers can collide with the mapping block, so the others
        // are passed over.
        if (part.dataAddr.regName != QLatin1String("HW"))
            continue;
        const qint64 start = part.dataAddr.addrText.toLongLong();
        const qint64 end = start + part.WordsPerValue() - 1;
        if (end > LastRegister) {
            *failure = tr("成分%1地址超限:65535!").arg(k + 1);
            return false;
        }
        // Two inclusive ranges meet when the smaller end is not below the larger start. For a
        // mapping of 100 to 119, a component at 118 to 119 gives 119 >= 118 and overlaps, while
        // one at 120 to 121 gives 119 >= 120 and does not.
        if (qMin(last, end) >= qMax(first, start)) {
            *failure = tr("映射地址与成分读写地址有重叠!");
            return false;
        }
    }
    return true;
}

bool RecipeDataDlg::CheckValues(QString* failure) const
{
    // The values are checked ratio by ratio, so the failure reported is the one in the lowest
    // ratio, and within it the first component.
    for (int r = 0; r < m_Model->RatioCount(); ++r) {
        for (const StcRecipePart& part : m_Model->Parts()) {
            // value() gives an empty string when a component has fewer values than there are
            // ratios, so a missing value is checked like an empty cell.
            const QString value = part.values.value(r);
            QString range;
            if (Utility::CheckDataRange(part.dataType, value, range))
                continue;
            *failure = tr("配比:%1，成分:%2 的数据：%3 格式错误：%4！")
                           .arg(m_Model->RatioName(r, 0), part.names[0], value, range);
            return false;
        }
    }
    return true;
}

void RecipeDataDlg::accept()
{
    QString failure;
    const qint64 total = m_Model->TotalWords();
    if (ui->editRecipeName->text().isEmpty())
        failure = tr("配方名称不能为空!");
    else if (m_Model->PartCount() == 0)
        failure = tr("配方成分的个数不能为0!");
    else if (total > MaxWords)
        // the record's lengths and offsets are 16-bit fields
        failure = tr("配方数据共%1个字，超过上限%2个字！").arg(total).arg(MaxWords);
    // Each check runs only while `failure` is empty, so the user is told of one problem at a time.
    // The return values are not used here: a check that refuses must also write a text, or OK
    // would go through.
    if (failure.isEmpty())
        CheckParts(&failure);
    if (failure.isEmpty() && ui->ckbEnTransfer->isChecked())
        CheckMapping(&failure);
    if (failure.isEmpty())
        CheckValues(&failure);
    if (!failure.isEmpty()) {
        DialogKit::Warn(this, failure);
        return;
    }
    // No check follows from here on, so the values below are written together or, after a refusal
    // above, not at all.
    m_Recipe->totalWords = qint16(total);
    m_Recipe->name = ui->editRecipeName->text();
    m_Recipe->description = ui->editRecipeDescription->toPlainText();
    m_Recipe->ratioCount = qint16(m_Model->RatioCount());
    m_Recipe->editableInHmi = ui->ckbEnEditInHMI->isChecked();
    m_Recipe->showRatioNumber = ui->ckbEnDisplayColumnNum->isChecked();
    m_Recipe->appendRatio = ui->ckbEnAddRatio->isChecked();
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
        m_Recipe->ratioNames[lang] = m_Model->RatioNames(lang);
    m_Recipe->parts = m_Model->Parts();
    m_Recipe->useMappingAddr = ui->ckbEnTransfer->isChecked();
    // Unchecked, the field was not checked: what is no register number
    // (nor one beyond 65535) is kept as 0, never wrapped.
    bool number = false;
    // The two letters are cut off first: "HW120" gives 120, while "HW70000" and an empty field
    // fail the conversion and give 0.
    const quint16 mapping = ui->editTransferAddr->text().mid(2).toUShort(&number);
    m_Recipe->mappingAddr = number ? mapping : 0;
    QNProject::SetModified(4, true);
    QDialog::accept();
}
