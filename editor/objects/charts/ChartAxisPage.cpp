/*
 * Carries one chart axis between a ChartValueAxis and a dialog's widgets. Bind must supply the
 * axis before Load, the checks or WriteBack run, because they use m_Axis without a null test.
 * Forms come in two layouts: with separate edits for the fixed range and the registers, or with
 * one pair for both, whose contents ShowRangeMode swaps as the adjust box changes. WriteBack
 * leaves out the fixed range and the registers: CheckRange or StoreRange puts the range into the
 * axis, and the pickers and CheckRegisters handle the registers.
 */
#include "charts/ChartAxisPage.h"

#include "AddressFields.h"
#include "charts/ChartDialogKit.h"
#include "charts/ChartValueAxis.h"
#include "CheckBoxGroup.h"
#include "DialogKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

namespace ChartAxisPageRange {

// A double holds every 32-bit integer exactly, so comparing against these limits loses nothing at
// the edges.
constexpr double Lowest = double(std::numeric_limits<qint32>::min());
constexpr double Highest = double(std::numeric_limits<qint32>::max());
// A fixed range on the trend chart's form reads as 32-bit signed registers.
constexpr int FixedRangeType = 3;

} // namespace ChartAxisPageRange

ChartAxisPage::ChartAxisPage(QWidget* dialog, const Widgets& widgets)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_W(widgets)
{
    ChartDialogKit::FillFontSizes(m_W.fontSize);
    ChartDialogKit::FillDataTypes(m_W.dataType);
    // Separate range edits hold only numbers, so their input rule is set once here. Shared edits
    // get theirs from ShowRangeMode on each switch.
    if (!SharedEdits()) {
        ChartDialogKit::TakeInteger(m_W.minValue, ChartAxisPageRange::Lowest, ChartAxisPageRange::Highest);
        ChartDialogKit::TakeInteger(m_W.maxValue, ChartAxisPageRange::Lowest, ChartAxisPageRange::Highest);
    }
}

void ChartAxisPage::Bind(ChartValueAxis* axis)
{
    m_Axis = axis;
}

void ChartAxisPage::Load()
{
    m_W.major->setValue(m_Axis->numMajorScale);
    if (m_W.minor)
        m_W.minor->setValue(m_Axis->numMinorScale);
    m_W.showScale->setChecked(m_Axis->showScale);
    m_W.showLabels->setChecked(m_Axis->showScaleLab);
    ChartDialogKit::ShowFontSize(m_W.fontSize, m_Axis->markFontSize);
    if (m_W.unit) {
        m_W.unit->setText(m_Axis->unit);
        // The limit comes before the value because a spin box clamps setValue to the range it has
        // at that moment.
        ChartDialogKit::LimitFraction(m_W.totalDigits, m_W.fracDigits, m_Axis->totalDigits);
        m_W.fracDigits->setValue(m_Axis->fracDigits);
    }
    m_W.adjust->setChecked(m_Axis->adjustRange);
    // The stored data type is the list index itself, so the order of the list's entries must not
    // change.
    m_W.dataType->setCurrentIndex(m_Axis->dataType);
    if (!SharedEdits()) {
        m_W.minValue->setText(QString::number(m_Axis->minValue));
        m_W.maxValue->setText(QString::number(m_Axis->maxValue));
        AddressFields::Show(m_W.minAddr, m_Axis->minAddr);
        AddressFields::Show(m_W.maxAddr, m_Axis->maxAddr);
    }
    // Called directly, since setChecked emits nothing when the box already has that state and
    // Connect may not have run yet.
    ShowRangeMode(m_Axis->adjustRange);
    // visibility and enabling follow the boxes from now on
    auto* shown = new CheckBoxGroup(this, 0);
    shown->AddCheckBox(m_W.showLabels, m_W.labelRows);
    if (!m_W.rangeRows.isEmpty())
        shown->AddCheckBox(m_W.adjust, m_W.rangeRows);
    auto* enabled = new CheckBoxGroup(this, 1);
    // In the layouts built by ValueAxis and XYAxisX the scale rows include the labels box. Turning
    // the ticks off greys that box but leaves it checked, which is why CheckUnit looks at both
    // boxes.
    enabled->AddCheckBox(m_W.showScale, m_W.scaleRows);
}

// The trend chart's form shows the fixed values or the registers in the
// same two edits.
void ChartAxisPage::ShowRangeMode(bool registers)
{
    if (!SharedEdits())
        return;
    m_W.dataType->setEnabled(registers);
    m_W.pickMin->setEnabled(registers);
    m_W.pickMax->setEnabled(registers);
    // Each switch reloads the edits from the axis, so typed text not yet stored is dropped: with a
    // stored minimum of 0, typing 50, then ticking and unticking the box, shows 0 again.
    if (registers) {
        ChartDialogKit::TakeRegister(m_W.minValue);
        ChartDialogKit::TakeRegister(m_W.maxValue);
        AddressFields::Show(m_W.minValue, m_Axis->minAddr);
        AddressFields::Show(m_W.maxValue, m_Axis->maxAddr);
        return;
    }
    // This replaces the register data type chosen before. Ticking the box again does not bring it
    // back, and WriteBack stores whatever index the list then shows.
    m_W.dataType->setCurrentIndex(ChartAxisPageRange::FixedRangeType);
    ChartDialogKit::TakeInteger(m_W.minValue, ChartAxisPageRange::Lowest, ChartAxisPageRange::Highest);
    ChartDialogKit::TakeInteger(m_W.maxValue, ChartAxisPageRange::Lowest, ChartAxisPageRange::Highest);
    m_W.minValue->setText(QString::number(m_Axis->minValue));
    m_W.maxValue->setText(QString::number(m_Axis->maxValue));
}

void ChartAxisPage::ConnectPicker(QPushButton* button, QLineEdit* edit, bool minimum)
{
    // The axis address is taken at click time, so the picker follows a later Bind. `changed` is
    // emitted only when Pick reports success.
    connect(button, &QPushButton::clicked, this, [this, edit, minimum] {
        if (AddressFields::Pick(m_Dialog, minimum ? &m_Axis->minAddr : &m_Axis->maxAddr, edit))
            Q_EMIT changed();
    });
}

void ChartAxisPage::Connect()
{
    if (m_W.unit) {
        connect(m_W.totalDigits, QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this](int total) { ChartDialogKit::LimitFraction(m_W.totalDigits, m_W.fracDigits, total); });
    }
    connect(m_W.adjust, &QCheckBox::stateChanged, this, [this](int state) { ShowRangeMode(state != 0); });
    // With shared edits minAddr and maxAddr are the value edits, so the chosen register appears
    // there. ShowRangeMode disables these buttons while the range is fixed.
    ConnectPicker(m_W.pickMin, m_W.minAddr, true);
    ConnectPicker(m_W.pickMax, m_W.maxAddr, false);
}

bool ChartAxisPage::CheckRegisters(const QString& minLabel, const QString& maxLabel, bool maxFirst, QString* failure)
{
    if (!m_W.adjust->isChecked())
        return true;
    const QList<ushort> type{ushort(m_W.dataType->currentIndex())};
    const auto parse = [&](bool minimum) {
        return AddressFields::Parse(true, minimum ? m_W.minAddr : m_W.maxAddr,
                                    minimum ? m_Axis->minAddr : m_Axis->maxAddr, minimum ? minLabel : maxLabel,
                                    failure, &type);
    };
    // The && stops at the first refusal, so `failure` keeps the text of the register checked
    // first.
    return maxFirst ? parse(false) && parse(true) : parse(true) && parse(false);
}

bool ChartAxisPage::CheckRange(const QString& minNotNumber, const QString& maxNotNumber, const QString& notBelow,
                               QString* failure)
{
    // Shared edits contain register names at this point, which must not be read as numbers. With
    // separate edits the fixed range is checked even while registers supply the range.
    if (m_W.adjust->isChecked() && SharedEdits())
        return true;
    bool minNumber = false, maxNumber = false;
    const qint64 minimum = ChartDialogKit::IntegerOf(m_W.minValue, &minNumber);
    const qint64 maximum = ChartDialogKit::IntegerOf(m_W.maxValue, &maxNumber);
    if (!minNumber && !minNotNumber.isEmpty()) {
        *failure = minNotNumber;
        return false;
    }
    if (!maxNumber && !maxNotNumber.isEmpty()) {
        *failure = maxNotNumber;
        return false;
    }
    const auto fits = [](qint64 v) { return v >= ChartAxisPageRange::Lowest && v <= ChartAxisPageRange::Highest; };
    // Equal limits are refused too, and a value outside 32 bits gets the same text: 0 to
    // 2147483648 fails because the maximum is one too high.
    if (minimum >= maximum || !fits(minimum) || !fits(maximum)) {
        *failure = notBelow;
        return false;
    }
    // Both values are stored only after every test has passed, so a refusal leaves the axis's old
    // range whole.
    m_Axis->minValue = qint32(minimum);
    m_Axis->maxValue = qint32(maximum);
    return true;
}

void ChartAxisPage::StoreRange()
{
    // Clamping happens in 64 bits before narrowing, so 3000000000 becomes 2147483647 instead of
    // wrapping to a negative number. The order of the two limits is not tested.
    const auto bounded = [](const QLineEdit* edit) {
        return qint32(qBound<qint64>(ChartAxisPageRange::Lowest, ChartDialogKit::IntegerOf(edit),
                                     ChartAxisPageRange::Highest));
    };
    m_Axis->minValue = bounded(m_W.minValue);
    m_Axis->maxValue = bounded(m_W.maxValue);
}

bool ChartAxisPage::CheckUnit(QString* failure)
{
    if (!m_W.unit)
        return true;
    // Emptying the edit is what clears the stored unit, because WriteBack copies its text later.
    // This check therefore has to run before WriteBack.
    if (!m_W.showScale->isChecked() || !m_W.showLabels->isChecked()) {
        m_W.unit->clear();
        return true;
    }
    if (m_W.unit->text().size() <= MaxUnit)
        return true;
    *failure = tr("Y轴单位不能超过100个字符");
    return false;
}

void ChartAxisPage::WriteBack()
{
    m_Axis->numMajorScale = quint8(m_W.major->value());
    if (m_W.minor)
        m_Axis->numMinorScale = quint8(m_W.minor->value());
    m_Axis->showScale = m_W.showScale->isChecked();
    m_Axis->showScaleLab = m_W.showLabels->isChecked();
    // The size is taken from the entry's text, not its index; text that is no number gives 0.
    m_Axis->markFontSize = quint8(m_W.fontSize->currentText().toInt());
    if (m_W.unit) {
        m_Axis->unit = m_W.unit->text();
        m_Axis->totalDigits = quint8(m_W.totalDigits->value());
        m_Axis->fracDigits = quint8(m_W.fracDigits->value());
    }
    m_Axis->adjustRange = m_W.adjust->isChecked();
    m_Axis->dataType = quint8(m_W.dataType->currentIndex());
}
