/*
 * Edits a locus chart's properties in the value Data() returns. The constructor fills the lists,
 * loads the addresses and then the other widgets, and connects the signals last, so LoadOwn()
 * calls the state handlers itself to bring visibility and the ratio list in line. The handlers
 * show or hide the fields of each option and refill the ratios when another recipe is chosen.
 * Check() tests the input, and WriteOwn() copies the choices back.
 */
#include "xycurvesbars/LocusChartDlg.h"

#include "DataTypes.h"
#include "DialogKit.h"
#include "HMI.h"
#include "RecipeDataSet.h"
#include "StcRecipe.h"
#include "Utility.h"
#include "recipes/RecipeSelectBoxDlg.h"
#include "ui_locuschartdlg.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

const QList<StcRecipe>* Recipes()
{
    return g_HMI && g_HMI->recipeDataSet ? &g_HMI->recipeDataSet->recipes : nullptr;
}

} // namespace

LocusChartDlg::LocusChartDlg(const LocusChart* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::LocusChartDlg)
{
    ui->setupUi(this);
    SetUpFrame("GraphicsChart");
    LocusChartData& d = Data();
    UseConditions(&d.conditions);
    ColourButton(ui->btnBgColor, &d.bgColor);
    ColourButton(ui->btnLocusColor, &d.slotColor);
    ColourButton(ui->btnFinishColor, &d.finishColor);
    // Added in enum order without gaps, because LoadOwn and WriteOwn use the list index as the
    // data type itself. The recipe list below likewise serves as the recipe index.
    for (quint8 type = DataType_UInt16; type <= DataType_Float; ++type)
        ui->cbDataType->addItem(Utility::GetDataTypeName(type));
    if (const QList<StcRecipe>* recipes = Recipes()) {
        for (int i = 0; i < recipes->size(); ++i)
            ui->cbRecipeGroup->addItem(RecipeSelectBoxDlg::RecipeEntry(i, recipes->at(i).name));
    }
    // The addresses go in before LoadOwn, whose handlers clear the control bit and feed correction
    // fields when their boxes are not ticked. Loaded later, their text would come back into hidden
    // fields.
    LoadAddressFields();
    RestrictAddressFields();
    LoadOwn();
    Finish();
    ConnectOwn();
}

LocusChartDlg::~LocusChartDlg()
{
    delete ui;
}

void LocusChartDlg::LoadOwn()
{
    LocusChartData& d = Data();
    ui->cbDataType->setCurrentIndex(d.dataType);
    ui->ckbMarkFinish->setChecked(d.markFinished);
    ui->ckbNextFlicker->setChecked(d.nextFlicker);
    ui->ckbControlMark->setChecked(d.controlMark);
    ui->ckbEnRevise->setChecked(d.enableRevise);
    // All boxes must be set before the first handler runs, since OfferControlMark looks at both
    // mark boxes. With only the flashing enabled, calling this before its box is ticked would
    // untick the control bit.
    CkbMarkFinishStateChanged(ui->ckbMarkFinish->checkState());
    CkbNextFlickerStateChanged(ui->ckbNextFlicker->checkState());
    CkbEnReviseStateChanged(ui->ckbEnRevise->checkState());
    // a group the project no longer has shows no selection and no ratios
    ui->cbRecipeGroup->setCurrentIndex(d.recipeGroup < ui->cbRecipeGroup->count() ? d.recipeGroup : -1);
    // Fills the ratio list, so it has to precede the ratio's selection. It may also set
    // d.recipeRatio to -1, which the next line then reads.
    CbRecipeGroupIndexChanged(ui->cbRecipeGroup->currentIndex());
    ui->cbRecipeRatio->setCurrentIndex(d.recipeRatio < ui->cbRecipeRatio->count() ? d.recipeRatio : -1);
    ui->ckbRegisterRatio->setChecked(d.ratioFromRegister);
    ui->spinStartPositon->setValue(d.dataStartPos);
    ui->spinDataInterval->setValue(d.slotDataInterval);
    // Runs last because a ticked box has to undo the recipe and ratio selections made above.
    CkbRegisterRatioStateChanged(ui->ckbRegisterRatio->checkState());
}

void LocusChartDlg::ConnectOwn()
{
    connect(ui->ckbMarkFinish, &QCheckBox::stateChanged, this, &LocusChartDlg::CkbMarkFinishStateChanged);
    connect(ui->ckbNextFlicker, &QCheckBox::stateChanged, this, &LocusChartDlg::CkbNextFlickerStateChanged);
    connect(ui->ckbControlMark, &QCheckBox::stateChanged, this, &LocusChartDlg::CkbControlMarkStateChanged);
    connect(ui->ckbEnRevise, &QCheckBox::stateChanged, this, &LocusChartDlg::CkbEnReviseStateChanged);
    connect(ui->ckbRegisterRatio, &QCheckBox::stateChanged, this, &LocusChartDlg::CkbRegisterRatioStateChanged);
    connect(ui->cbRecipeGroup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LocusChartDlg::CbRecipeGroupIndexChanged);
    const QList<QPair<QPushButton*, QLineEdit*>> fields = {
        {ui->btnHeightAddr, ui->editHeightAddr}, {ui->btnWidthAddr, ui->editWidthAddr},
        {ui->btnFinishAddr, ui->editFinishAddr}, {ui->btnNextAddr, ui->editNextAddr},
        {ui->btnControlMark, ui->editControlMark}, {ui->btnReviseFeedAmount, ui->editReviseFeedAmount}};
    for (const auto& field : fields) {
        // The lambda outlives this loop, so it captures the field's pointer by value rather than
        // the local pair.
        QLineEdit* edit = field.second;
        connect(field.first, &QPushButton::clicked, this, [this, edit] { PickAddressFor(edit); });
    }
}

void LocusChartDlg::OfferControlMark()
{
    const bool offered = ui->ckbMarkFinish->isChecked() || ui->ckbNextFlicker->isChecked();
    ui->ckbControlMark->setVisible(offered);
    if (!offered)
        ui->ckbControlMark->setChecked(false);
    // Called directly because setChecked emits no signal when the box already has that state, and
    // during loading nothing is connected yet.
    CkbControlMarkStateChanged(ui->ckbControlMark->checkState());
}

void LocusChartDlg::CkbMarkFinishStateChanged(int state)
{
    // Only hides the address; its text stays and reappears when the box is ticked again. The
    // control bit and feed correction fields are emptied instead.
    DialogKit::SetVisible({ui->lbFinishColor, ui->btnFinishColor, ui->lbFinishAddr, ui->editFinishAddr,
                           ui->btnFinishAddr},
                          state != Qt::Unchecked);
    OfferControlMark();
}

void LocusChartDlg::CkbNextFlickerStateChanged(int state)
{
    DialogKit::SetVisible({ui->lbNextAddr, ui->editNextAddr, ui->btnNextAddr}, state != Qt::Unchecked);
    OfferControlMark();
}

void LocusChartDlg::CkbControlMarkStateChanged(int state)
{
    DialogKit::SetVisible({ui->editControlMark, ui->btnControlMark}, state != Qt::Unchecked);
    // the record keeps its bit; checking the box again asks for it anew
    if (state == Qt::Unchecked)
        ui->editControlMark->clear();
}

void LocusChartDlg::CkbEnReviseStateChanged(int state)
{
    DialogKit::SetVisible({ui->editReviseFeedAmount, ui->btnReviseFeedAmount}, state != Qt::Unchecked);
    if (state == Qt::Unchecked)
        ui->editReviseFeedAmount->clear();
}

void LocusChartDlg::CkbRegisterRatioStateChanged(int state)
{
    const bool fromRegisters = state != Qt::Unchecked;
    ui->cbRecipeRatio->setEnabled(!fromRegisters);
    ui->cbRecipeGroup->setEnabled(!fromRegisters);
    // Both selections go to -1 and are stored that way. Unticking the box does not bring them
    // back, so Check then asks for a new choice.
    if (fromRegisters) {
        ui->cbRecipeRatio->setCurrentIndex(-1);
        ui->cbRecipeGroup->setCurrentIndex(-1);
    }
}

void LocusChartDlg::CbRecipeGroupIndexChanged(int index)
{
    const QList<StcRecipe>* recipes = Recipes();
    // Clearing the selection also lands here with -1 and leaves the old ratio list in place.
    if (index < 0 || !recipes || index >= recipes->size())
        return;
    const StcRecipe& recipe = recipes->at(index);
    // A negative count must become 0, because mid() takes a length of -1 as everything up to the
    // end.
    const int count = qMax<int>(0, recipe.ratioCount);
    ui->cbRecipeRatio->clear();
    ui->cbRecipeRatio->addItems(recipe.ratioNames[0].mid(0, count));
    // Changes the edited value at once, not at OK, so a ratio 5 is dropped as soon as a recipe
    // with three ratios is chosen.
    if (Data().recipeRatio >= count)
        Data().recipeRatio = -1;
}

// Takes over just the four flags that the address table tests to decide which optional addresses
// apply.
void LocusChartDlg::ReadChoices(LocusChartData& data) const
{
    data.markFinished = ui->ckbMarkFinish->isChecked();
    data.nextFlicker = ui->ckbNextFlicker->isChecked();
    data.controlMark = ui->ckbControlMark->isChecked();
    data.enableRevise = ui->ckbEnRevise->isChecked();
}

bool LocusChartDlg::Check(QString* failure)
{
    const bool fromRegisters = ui->ckbRegisterRatio->isChecked();
    if (!CheckAddressFields(failure, {QStringLiteral("editHeightAddr"), QStringLiteral("editWidthAddr"),
                                      QStringLiteral("editFinishAddr"), QStringLiteral("editNextAddr")})
        || !CheckAddressFields(failure, {QStringLiteral("editReviseFeedAmount")})
        || !CheckAddressFields(failure, {QStringLiteral("editControlMark")}))
        return false;
    // With the recipe taken from registers both lists are deselected on purpose, so neither is
    // tested. Otherwise both are, since ratios of an earlier recipe can still be listed while no
    // recipe is selected.
    if (!fromRegisters && ui->cbRecipeRatio->currentIndex() < 0) {
        *failure = tr("请选择有效的配比编号!");
        return false;
    }
    if (!fromRegisters && ui->cbRecipeGroup->currentIndex() < 0) {
        *failure = tr("请选择有效的配方组编号!");
        return false;
    }
    return CheckConditionAddresses(failure);
}

void LocusChartDlg::WriteOwn()
{
    LocusChartData& d = Data();
    ReadChoices(d);
    // Without a selection the index is -1, which would turn into 255 in the unsigned field and
    // fail the record's check; it becomes type 0 instead.
    d.dataType = quint8(qMax(0, ui->cbDataType->currentIndex()));
    d.recipeGroup = qint16(ui->cbRecipeGroup->currentIndex());
    d.recipeRatio = qint16(ui->cbRecipeRatio->currentIndex());
    d.ratioFromRegister = ui->ckbRegisterRatio->isChecked();
    d.dataStartPos = qint16(ui->spinStartPositon->value());
    d.slotDataInterval = qint16(ui->spinDataInterval->value());
}
