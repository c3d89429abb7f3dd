/*
 * Fills the widgets from the edited data, then connects them so that each change is read back and
 * announced through Changed. ReadWidgets copies all the plain widgets in one go, so the
 * connections must come after the filling: a signal in between would write widgets not yet set
 * over stored values. The colour buttons and the flashing row are given pointers to their own
 * fields and stay out of that copy.
 */
#include "shapes/BasicTableDlg.h"

#include "Utility.h"

#include <QCoreApplication>

BasicTableDlg::BasicTableDlg(const BasicTable* object, QWidget* parent)
    : PropertyDialog<BasicTable>(object, parent)
{
    ui.setupUi(this);
    SetUpFrame("BasicGraph");
    setWindowTitle(ObjectTypeRegistry::DisplayName(BasicTable::Type));
    BasicTableData& d = Data();
    // The inner lines always have a style: no "no line" entry.
    Utility::InitPenCombo(ui.cbLineType, false);
    // With this entry gone the combo index is the stored line type itself, 0 being solid.
    ui.cbLineType->removeItem(0);
    ColourButton(ui.btnBgColor, &d.background);
    ColourButton(ui.btnBorderColor, &d.borderColor);
    ColourButton(ui.btnLineColor, &d.lineColor);
    ui.ckbUserBorder->setChecked(d.borderOn);
    // The toggled signal is not connected yet, so the colour row's visibility has to be set by
    // hand here.
    ShowBorder(d.borderOn);
    ui.spinRow->setValue(d.rows);
    ui.spinColumn->setValue(d.columns);
    ui.ckbHorizontal->setChecked(d.horizontalLines);
    ui.ckbVertical->setChecked(d.verticalLines);
    // A stored type past the last entry selects the first one, and the next ReadWidgets then
    // stores 0.
    ui.cbLineType->setCurrentIndex(d.lineType < ui.cbLineType->count() ? d.lineType : 0);
    AddPage(ui.flashing, QStringList{QCoreApplication::translate("BasicShapeDlg", "不闪烁"),
                                     QCoreApplication::translate("BasicShapeDlg", "控件显隐")})
        ->Bind(&d.flashing);
    Finish();

    auto update = [this] {
        ReadWidgets();
        Changed();
    };
    connect(ui.ckbUserBorder, &QCheckBox::toggled, this, [this, update](bool on) {
        ShowBorder(on);
        update();
    });
    connect(ui.spinRow, QOverload<int>::of(&QSpinBox::valueChanged), this, update);
    connect(ui.spinColumn, QOverload<int>::of(&QSpinBox::valueChanged), this, update);
    connect(ui.ckbHorizontal, &QCheckBox::toggled, this, update);
    connect(ui.ckbVertical, &QCheckBox::toggled, this, update);
    connect(ui.cbLineType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, update);
}

bool BasicTableDlg::Check(QString* failure)
{
    return ui.flashing->CheckFlashing(failure);
}

void BasicTableDlg::WriteOwn()
{
    ReadWidgets();
}

void BasicTableDlg::ShowBorder(bool on)
{
    ui.lbBorderColr->setVisible(on);
    ui.btnBorderColor->setVisible(on);
}

void BasicTableDlg::ReadWidgets()
{
    BasicTableData& d = Data();
    d.borderOn = ui.ckbUserBorder->isChecked();
    d.rows = quint8(ui.spinRow->value());
    d.columns = quint8(ui.spinColumn->value());
    d.horizontalLines = ui.ckbHorizontal->isChecked();
    d.verticalLines = ui.ckbVertical->isChecked();
    d.lineType = quint8(ui.cbLineType->currentIndex());
}
