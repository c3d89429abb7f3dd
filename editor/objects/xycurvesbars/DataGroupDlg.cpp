/*
 * Moves the data-group properties between the form and the dialog's working data. LoadOwn fills
 * the widgets, ConnectOwn then wires them, and Check and WriteOwn carry the form back. Colours,
 * the unit and its flag go into the data as they change; most other fields wait for WriteOwn. All
 * bars share one address field, so m_CurrentBar says whose text it holds, and that text has to be
 * saved before the field changes bar or is checked.
 */
#include "xycurvesbars/DataGroupDlg.h"

#include "DataTypes.h"
#include "DialogKit.h"
#include "EditorGlobals.h"
#include "MyDoubleValidator.h"
#include "Utility.h"
#include "Utility1.h"
#include "ui_datagroupdlg.h"

#include <QSignalBlocker>

// LoadOwn has to run before ConnectOwn. With the signals already connected, ticking the Y marks
// box while loading could tick the unit box, whose handler writes Data().showUnit before LoadOwn
// has read the stored value.
DataGroupDlg::DataGroupDlg(const DataGroup* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::DataGroupDlg)
{
    ui->setupUi(this);
    SetUpFrameWithoutPreview("GraphicsChart");
    UseConditions(&Data().conditions);
    // The position in this table is the bar's index in barPen, so the rows have to stay in bar
    // order.
    m_BarRows = {{{ui->cbCurve1Style, ui->cbCurve1LineType, ui->btnCurve1Color, ui->gbCurve1},
                  {ui->cbCurve2Style, ui->cbCurve2LineType, ui->btnCurve2Color, ui->gbCurve2},
                  {ui->cbCurve3Style, ui->cbCurve3LineType, ui->btnCurve3Color, ui->gbCurve3},
                  {ui->cbCurve4Style, ui->cbCurve4LineType, ui->btnCurve4Color, ui->gbCurve4},
                  {ui->cbCurve5Style, ui->cbCurve5LineType, ui->btnCurve5Color, ui->gbCurve5},
                  {ui->cbCurve6Style, ui->cbCurve6LineType, ui->btnCurve6Color, ui->gbCurve6}}};
    // The entries are added in the order of the type numbers because the combo's index itself is
    // loaded and stored as the data type.
    for (int type = DataType_UInt16; type <= DataType_Float; ++type)
        ui->cbDataType->addItem(Utility::GetDataTypeName(quint8(type)));
    ui->cbScaleXMarkFontSize->addItems(g_FontSizeList);
    ui->cbScaleYMarkFontSize->addItems(g_FontSizeList);
    for (const BarRow& row : m_BarRows) {
        // Index 0 is unfilled and 1 is filled; LoadOwn and WriteOwn rely on these positions.
        row.style->addItems({tr("不填充"), tr("填充")});
        Utility::InitPenCombo(row.lineType, true);
    }
    // Allows whole numbers in the 32-bit range, as yMin and yMax are stored as qint32. The edit is
    // the validator's parent and deletes it.
    for (QLineEdit* edit : {ui->editYAxisMinValue, ui->editYAxisMaxValue})
        edit->setValidator(new MyDoubleValidator(-2147483648.0, 2147483647.0, 0, edit));
    LoadOwn();
    Finish();
    ConnectOwn();
    // the category axis's counts follow the read count; nothing shows them
    DialogKit::SetVisible({ui->lbNumMajorScaleX, ui->spinNumMajorScaleX, ui->lbNumMinorScaleX,
                           ui->spinNumMinorScaleX},
                          false);
}

DataGroupDlg::~DataGroupDlg()
{
    delete ui;
}

void DataGroupDlg::LoadOwn()
{
    const DataGroupData& d = Data();
    // A stored bar number beyond the arrays falls back to bar 1 before it is used as an index.
    m_CurrentBar = d.currentBar < StcBarBuffer::MaxBars ? d.currentBar : 0;
    Utility::SetBtnColor(ui->btnBgColor, Value().brush.color());
    ui->spinBgTransparency->setValue(d.transparency);
    ui->cbDataType->setCurrentIndex(d.dataType <= DataType_Float ? d.dataType : 0);
    AddressFields::Show(ui->editReadTriggerAddr, d.readTriggerAddr);
    ui->ckbReadTriggerAutoReset->setChecked(d.readTriggerAutoReset);
    ui->editReadStartAddr->setText(d.readStartText[size_t(m_CurrentBar)]);
    AddressFields::Show(ui->editClearTriggerAddr, d.clearTriggerAddr);
    ui->ckbClearTriggerAutoReset->setChecked(d.clearTriggerAutoReset);
    ui->spinNumCurves->setValue(d.barCount);
    Utility::SetBtnColor(ui->btnBarColor, d.plotColor);
    ui->spinNumAddr->setValue(d.readCount);
    Utility::SetBtnColor(ui->btnScaleColor, d.scaleColor);
    Utility::SetBtnColor(ui->btnGridColor, d.gridColor);

    ui->ckbEnShowScaleX->setChecked(d.showScaleX);
    ui->spinNumMajorScaleX->setValue(d.majorScaleX);
    ui->spinNumMinorScaleX->setValue(d.minorScaleX);
    ui->ckbEnShowGridX->setChecked(d.showGridX);
    ui->ckbEnShowScaleXMark->setChecked(d.showScaleXMark);
    ui->cbScaleXMarkFontSize->setCurrentText(QString::number(d.scaleXMarkFontSize));
    ui->ckbEnShowScaleY->setChecked(d.showScaleY);
    ui->spinNumMajorScaleY->setValue(d.majorScaleY);
    ui->spinNumMinorScaleY->setValue(d.minorScaleY);
    ui->ckbEnShowGridY->setChecked(d.showGridY);
    ui->ckbEnShowScaleYMark->setChecked(d.showScaleYMark);
    ui->cbScaleYMarkFontSize->setCurrentText(QString::number(d.scaleYMarkFontSize));
    ui->editYAxisMinValue->setText(QString::number(d.yMin));
    ui->editYAxisMaxValue->setText(QString::number(d.yMax));
    ui->spinYValueTotalDigits->setValue(d.yTotalDigits);
    ui->spinYValueFracDigits->setValue(d.yFracDigits);
    ui->ckbUnit->setChecked(d.showUnit);
    ui->editUnit->setText(d.unit);
    // Reads the check boxes, so it comes after all of them are set.
    ShowAxisRows();

    for (int i = 0; i < StcBarBuffer::MaxBars; ++i) {
        const StcCurvePen& pen = d.barPen[size_t(i)];
        m_BarRows[size_t(i)].style->setCurrentIndex(pen.fill ? 1 : 0);
        m_BarRows[size_t(i)].lineType->setCurrentIndex(pen.lineStyle);
    }
    // Called by hand because the spin box is not connected yet. It first saves the address field
    // as the text of m_CurrentBar, which is why that bar's text was put into the field above; an
    // unfilled field would wipe the stored text. It also ends on bar 1, so the dialog opens there
    // whatever currentBar was.
    spinNumCurvesValueChanged(d.barCount);
}

// The colour buttons are given pointers into the working data, so a chosen colour needs no line in
// WriteOwn.
void DataGroupDlg::ConnectOwn()
{
    DataGroupData& d = Data();
    ColourButton(ui->btnBgColor, &Edit().brush);
    ColourButton(ui->btnBarColor, &d.plotColor);
    ColourButton(ui->btnScaleColor, &d.scaleColor);
    ColourButton(ui->btnGridColor, &d.gridColor);
    for (int i = 0; i < StcBarBuffer::MaxBars; ++i)
        ColourButton(m_BarRows[size_t(i)].colour, &d.barPen[size_t(i)].colour);
    connect(ui->btnReadTriggerAddr, &QPushButton::clicked, this, [this] { PickAddressFor(ui->editReadTriggerAddr); });
    connect(ui->btnClearTriggerAddr, &QPushButton::clicked, this,
            [this] { PickAddressFor(ui->editClearTriggerAddr); });
    connect(ui->btnReadStartAddr, &QPushButton::clicked, this, [this] {
        // m_CurrentBar is read at the click, not when connecting, so the address goes to the bar
        // shown at that moment.
        AddressFields::Pick(this, &Data().readStartAddr[size_t(m_CurrentBar)], ui->editReadStartAddr);
    });
    connect(ui->spinNumCurves, qOverload<int>(&QSpinBox::valueChanged), this,
            &DataGroupDlg::spinNumCurvesValueChanged);
    connect(ui->cbCurentChanel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DataGroupDlg::cbCurentChanelIndedxChanged);
    // switching a scale off switches its marks off, and the Y marks the unit
    connect(ui->ckbEnShowScaleX, &QCheckBox::stateChanged, this, [this](int state) {
        ui->ckbEnShowScaleXMark->setChecked(state != Qt::Unchecked);
        ShowAxisRows();
    });
    connect(ui->ckbEnShowScaleXMark, &QCheckBox::stateChanged, this, [this] { ShowAxisRows(); });
    // The boxes form a chain: unticking the Y scale unticks its marks, which unticks the unit,
    // whose handler clears showUnit. Ticking the scale again ticks all three, whatever they were
    // before.
    connect(ui->ckbEnShowScaleY, &QCheckBox::stateChanged, this, [this](int state) {
        ui->ckbEnShowScaleYMark->setChecked(state != Qt::Unchecked);
        ShowAxisRows();
    });
    connect(ui->ckbEnShowScaleYMark, &QCheckBox::stateChanged, this, [this](int state) {
        ShowAxisRows();
        ui->ckbUnit->setChecked(state != Qt::Unchecked);
    });
    connect(ui->ckbUnit, &QCheckBox::stateChanged, this, [this](int state) {
        Data().showUnit = state != Qt::Unchecked;
        ShowAxisRows();
        Changed();
    });
    connect(ui->editUnit, &QLineEdit::textChanged, this, [this](const QString& text) {
        Data().unit = text;
        Changed();
    });
}

// Asks the boxes whether they are checked, not whether they are visible, since the widgets of a
// dialog that is not shown yet count as invisible. The unit text needs the scale, its marks and
// the unit box all ticked.
void DataGroupDlg::ShowAxisRows()
{
    const bool xScale = ui->ckbEnShowScaleX->isChecked();
    ui->ckbEnShowScaleXMark->setVisible(xScale);
    DialogKit::SetVisible({ui->lbScaleXMarkFontSize, ui->cbScaleXMarkFontSize},
                          xScale && ui->ckbEnShowScaleXMark->isChecked());
    const bool yScale = ui->ckbEnShowScaleY->isChecked();
    DialogKit::SetVisible({ui->lbNumMajorScaleY, ui->spinNumMajorScaleY, ui->lbNumMinorScaleY,
                           ui->spinNumMinorScaleY, ui->ckbEnShowScaleYMark},
                          yScale);
    const bool yMarks = yScale && ui->ckbEnShowScaleYMark->isChecked();
    DialogKit::SetVisible({ui->lbScaleYMarkFontSize, ui->cbScaleYMarkFontSize, ui->lbYAxisMinValue,
                           ui->editYAxisMinValue, ui->lbYAxisMaxValue, ui->editYAxisMaxValue,
                           ui->lbYValueTotalDigits, ui->spinYValueTotalDigits, ui->lbYValueFracDigits,
                           ui->spinYValueFracDigits, ui->ckbUnit},
                          yMarks);
    ui->editUnit->setVisible(yMarks && ui->ckbUnit->isChecked());
}

void DataGroupDlg::spinNumCurvesValueChanged(int bars)
{
    DataGroupData& d = Data();
    // Saved before the bar changes. Going from 3 bars to 2 while bar 3 is shown keeps its text in
    // readStartText[2], and it is there again when the count goes back to 3.
    d.readStartText[size_t(m_CurrentBar)] = ui->editReadStartAddr->text();
    if (bars >= 1 && bars <= StcBarBuffer::MaxBars) {
        // Clearing and refilling the list would otherwise call cbCurentChanelIndedxChanged in the
        // middle of the rebuild. The switch to bar 1 is made by hand below instead.
        const QSignalBlocker blocker(ui->cbCurentChanel);
        for (int i = 0; i < StcBarBuffer::MaxBars; ++i)
            m_BarRows[size_t(i)].group->setVisible(i < bars);
        ui->cbCurentChanel->clear();
        for (int i = 1; i <= bars; ++i)
            ui->cbCurentChanel->addItem(QString::number(i));
    }
    {
        const QSignalBlocker blocker(ui->cbCurentChanel);
        ui->cbCurentChanel->setCurrentIndex(0);
    }
    // a new count always starts again at bar 1
    m_CurrentBar = 0;
    d.currentBar = 0;
    ui->editReadStartAddr->setText(d.readStartText[0]);
}

void DataGroupDlg::cbCurentChanelIndedxChanged(int bar)
{
    // A combo box reports -1 when nothing is selected, which must not become an array index.
    if (bar < 0 || bar >= StcBarBuffer::MaxBars)
        return;
    DataGroupData& d = Data();
    // The order matters: the field's text goes to the old bar, then the new bar's text is shown,
    // and m_CurrentBar moves last. Moving it first would store the old bar's address under the new
    // one.
    d.readStartText[size_t(m_CurrentBar)] = ui->editReadStartAddr->text();
    ui->editReadStartAddr->setText(d.readStartText[size_t(bar)]);
    d.currentBar = quint8(bar);
    m_CurrentBar = bar;
}

bool DataGroupDlg::CheckBars(QString* failure)
{
    DataGroupData& d = Data();
    // The field may hold typing that no change of bar has saved yet.
    d.readStartText[size_t(m_CurrentBar)] = ui->editReadStartAddr->text();
    // each bar's field must hold every value the panel reads from it
    const QList<ushort> values{ushort(ui->cbDataType->currentIndex()), ushort(ui->spinNumAddr->value())};
    // Bars beyond the count are not parsed, so their texts may be empty or unfinished. Each
    // address is parsed straight into the working data, and the first bad one ends the loop, with
    // its number counted from 1 in the message.
    for (int i = 0; i < ui->spinNumCurves->value(); ++i) {
        QString error;
        if (!Utility::ParseAddrText(true, d.readStartText[size_t(i)], d.readStartAddr[size_t(i)], error, &values)) {
            *failure = tr("读取地址: 柱状 ") + QString::number(i + 1) + error;
            return false;
        }
    }
    return true;
}

bool DataGroupDlg::CheckValueRange(QString* failure) const
{
    // With the scale or its marks off the two fields are hidden, so their content does not hold up
    // the dialog.
    if (!ui->ckbEnShowScaleY->isChecked() || !ui->ckbEnShowScaleYMark->isChecked())
        return true;
    const QString low = ui->editYAxisMinValue->text();
    const QString high = ui->editYAxisMaxValue->text();
    if (low.isEmpty())
        *failure = tr("坐标轴选项卡-Y轴最小值不能为空!");
    else if (high.isEmpty())
        *failure = tr("坐标轴选项卡-Y轴最大值不能为空!");
    // whole numbers: compared as such, so that close large values stay apart
    else if (high.toLongLong() <= low.toLongLong())
        *failure = tr("坐标轴选项卡-Y轴最大值不能小于或等于最小值!");
    else
        return true;
    return false;
}

// The checks run left to right and stop at the first failure, so the message belongs to that one
// and later bar addresses are not parsed.
bool DataGroupDlg::Check(QString* failure)
{
    return CheckAddressFields(failure, {QStringLiteral("editReadTriggerAddr"), QStringLiteral("editClearTriggerAddr")})
           && CheckBars(failure) && CheckValueRange(failure) && CheckConditionAddresses(failure);
}

void DataGroupDlg::WriteOwn()
{
    DataGroupData& d = Data();
    d.transparency = quint8(ui->spinBgTransparency->value());
    // The alpha goes into the brush as well, because the drawing fills with the brush and does not
    // look at transparency.
    QColor background = Value().brush.color();
    background.setAlpha(d.transparency);
    Edit().brush.setColor(background);
    d.dataType = quint8(ui->cbDataType->currentIndex());
    d.readTriggerAutoReset = ui->ckbReadTriggerAutoReset->isChecked();
    d.clearTriggerAutoReset = ui->ckbClearTriggerAutoReset->isChecked();
    d.barCount = quint8(ui->spinNumCurves->value());
    d.readCount = quint8(ui->spinNumAddr->value());
    d.showScaleX = ui->ckbEnShowScaleX->isChecked();
    // one major division per group, so that the groups stand between ticks
    d.majorScaleX = quint8(d.readCount + 1);
    d.minorScaleX = quint8(ui->spinNumMinorScaleX->value());
    d.showGridX = ui->ckbEnShowGridX->isChecked();
    d.showScaleXMark = ui->ckbEnShowScaleXMark->isChecked();
    d.scaleXMarkFontSize = quint8(ui->cbScaleXMarkFontSize->currentText().toInt());
    d.showScaleY = ui->ckbEnShowScaleY->isChecked();
    d.majorScaleY = quint8(ui->spinNumMajorScaleY->value());
    d.minorScaleY = quint8(ui->spinNumMinorScaleY->value());
    d.showGridY = ui->ckbEnShowGridY->isChecked();
    d.showScaleYMark = ui->ckbEnShowScaleYMark->isChecked();
    d.scaleYMarkFontSize = quint8(ui->cbScaleYMarkFontSize->currentText().toInt());
    // toInt() gives 0 for an empty text, which CheckValueRange lets pass while the scale or its
    // marks are off.
    d.yMin = ui->editYAxisMinValue->text().toInt();
    d.yMax = ui->editYAxisMaxValue->text().toInt();
    d.yTotalDigits = quint8(ui->spinYValueTotalDigits->value());
    d.yFracDigits = quint8(ui->spinYValueFracDigits->value());
    // Covers all six rows, so the hidden bars keep their styles for a later, higher count.
    for (int i = 0; i < StcBarBuffer::MaxBars; ++i) {
        StcCurvePen& pen = d.barPen[size_t(i)];
        pen.fill = m_BarRows[size_t(i)].style->currentIndex() == 1;
        // An index of -1, no selection, becomes 0; cast to quint8 as it is, it would be 255.
        pen.lineStyle = quint8(qMax(0, m_BarRows[size_t(i)].lineType->currentIndex()));
    }
}
