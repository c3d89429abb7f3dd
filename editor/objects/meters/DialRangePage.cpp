/*
 * Moves a value range, and on request two limits, between a dialog's widgets and the fields Bind
 * points at. Bind has to come before Load, Connect and WriteBack, which use those pointers. A
 * change of data type resets the edits to the type's whole span; Load goes the same way and then
 * puts the stored texts over it. Finished edits are stored one by one, and WriteBack stores the
 * whole form. The checks read the widgets, not the bound fields.
 */
#include "meters/DialRangePage.h"

#include "DataTypes.h"
#include "DialogKit.h"
#include "MyDoubleValidator.h"
#include "Utility.h"
#include "UtilityHMI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace DialRangePageForm {

// The data types a dial shows, in the combo's order.
const quint8 DialTypes[] = {DataType_UInt16, DataType_UInt32, DataType_Int16, DataType_Int32, DataType_Float};

// A type's whole span as the dialog offers it: the signed 32-bit type's
// lowest value is left out.
void SpanOf(quint8 dataType, QString& low, QString& high)
{
    // The ends are texts because they go straight into the edits. In each case the low end is
    // below the high one, so a freshly chosen type passes Check as it stands. The default serves
    // the unsigned 16-bit type and any type not listed.
    switch (dataType) {
    case DataType_UInt32:
        low = QStringLiteral("0");
        high = QStringLiteral("4294967295");
        break;
    case DataType_Int16:
        low = QStringLiteral("-32768");
        high = QStringLiteral("32767");
        break;
    case DataType_Int32:
        low = QStringLiteral("-2147483647");
        high = QStringLiteral("2147483647");
        break;
    case DataType_Float:
        low = QStringLiteral("-9999999999");
        high = QStringLiteral("9999999999");
        break;
    default:
        low = QStringLiteral("0");
        high = QStringLiteral("65535");
        break;
    }
}

} // namespace DialRangePageForm


DialRangePage::DialRangePage(QWidget* dialog, bool withLimits)
    : QObject(dialog)
    , m_WithLimits(withLimits)
    , m_DataType(DialogKit::Need<QComboBox>(dialog, QStringLiteral("cbDataType")))
    , m_Min(DialogKit::Need<QLineEdit>(dialog, QStringLiteral("editRangeMinValue")))
    , m_Max(DialogKit::Need<QLineEdit>(dialog, QStringLiteral("editRangeMaxValue")))
{
    for (quint8 type : DialRangePageForm::DialTypes)
        m_DataType->addItem(Utility::GetDataTypeName(type));
    if (withLimits) {
        // Without limits these pointers stay null, so each use of them elsewhere is guarded by
        // m_WithLimits.
        m_LimitsUsed = DialogKit::Need<QCheckBox>(dialog, QStringLiteral("ckbOverRangeColor"));
        m_Lower = DialogKit::Need<QLineEdit>(dialog, QStringLiteral("editLowerLimitValue"));
        m_Upper = DialogKit::Need<QLineEdit>(dialog, QStringLiteral("editUpperLimitValue"));
        // The rows shown and hidden together. The check box is not among them, or it could not be
        // ticked again once hidden.
        m_LimitRows = {DialogKit::Need<QWidget>(dialog, QStringLiteral("lbLowerLimitValue")), m_Lower,
                       DialogKit::Need<QWidget>(dialog, QStringLiteral("lbUpperLimitValue")), m_Upper,
                       DialogKit::Need<QWidget>(dialog, QStringLiteral("lbLowerStyleColor")), DialogKit::Need<QWidget>(dialog, QStringLiteral("btnLowerStyleColor")),
                       DialogKit::Need<QWidget>(dialog, QStringLiteral("lbUpperStyleColor")), DialogKit::Need<QWidget>(dialog, QStringLiteral("btnUpperStyleColor"))};
    }
}

void DialRangePage::Bind(quint8* dataType, QString* rangeMin, QString* rangeMax, bool* limitsUsed,
                         QString* lowerLimit, QString* upperLimit)
{
    // Only the pointers are kept, so the fields must outlive the page's use of them. With limits
    // on, all six are needed: the null defaults would be dereferenced in Load.
    m_Type = dataType;
    m_RangeMin = rangeMin;
    m_RangeMax = rangeMax;
    m_Used = limitsUsed;
    m_LowerLimit = lowerLimit;
    m_UpperLimit = upperLimit;
}

void DialRangePage::Load()
{
    m_DataType->setCurrentText(Utility::GetDataTypeName(*m_Type));
    // Called directly because the combo's signal may not be connected yet and is not sent when the
    // text stays the same. It has to precede the setText calls: for a stored range of 10 to 500 in
    // an unsigned 16-bit type, the edits briefly hold 0 and 65535, and the other order would lose
    // the stored values.
    DataTypeChosen(m_DataType->currentText());
    m_Min->setText(*m_RangeMin);
    m_Max->setText(*m_RangeMax);
    if (m_WithLimits) {
        m_LimitsUsed->setChecked(*m_Used);
        m_Lower->setText(*m_LowerLimit);
        m_Upper->setText(*m_UpperLimit);
        DialogKit::SetVisible(m_LimitRows, *m_Used);
    }
}

void DialRangePage::Connect()
{
    connect(m_DataType, &QComboBox::currentTextChanged, this, &DialRangePage::DataTypeChosen);
    // The inner lambda copies the field pointer at this moment, so a later Bind would not reach
    // these connections. setText does not send editingFinished: a span filled in by a type change
    // reaches the fields through WriteBack instead.
    const auto writes = [this](QLineEdit* edit, QString* field) {
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, field] {
            *field = edit->text();
            emit changed();
        });
    };
    writes(m_Min, m_RangeMin);
    writes(m_Max, m_RangeMax);
    if (m_WithLimits) {
        writes(m_Lower, m_LowerLimit);
        writes(m_Upper, m_UpperLimit);
        connect(m_LimitsUsed, &QCheckBox::stateChanged, this, [this](int state) {
            *m_Used = state != 0;
            DialogKit::SetVisible(m_LimitRows, state != 0);
            emit changed();
        });
    }
}

quint8 DialRangePage::ChosenDataType() const
{
    // A negative result is raised to 0 before the cast, which would otherwise turn -1 into type
    // 255.
    return quint8(qMax(0, Utility::GetDataType(m_DataType->currentText())));
}

void DialRangePage::DataTypeChosen(const QString& name)
{
    // The limits follow the type even while their rows are hidden, so ticking the box later shows
    // values that fit it.
    QList<QLineEdit*> lows{m_Min};
    QList<QLineEdit*> highs{m_Max};
    if (m_WithLimits) {
        lows << m_Lower;
        highs << m_Upper;
    }
    QString low, high;
    DialRangePageForm::SpanOf(quint8(qMax(0, Utility::GetDataType(name))), low, high);
    for (QLineEdit* edit : lows + highs) {
        MyDoubleValidator* validator = Utility::GetValidator(name);
        // setValidator does not take ownership; the parent makes the validator go with its edit.
        validator->setParent(edit);
        edit->setValidator(validator);
    }
    for (QLineEdit* edit : lows)
        edit->setText(low);
    for (QLineEdit* edit : highs)
        edit->setText(high);
}

bool DialRangePage::Ordered(const QLineEdit* low, const QLineEdit* high, bool orEqual) const
{
    // 4294967294 and 4294967295 are two numbers, not one float
    double lowValue = 0, highValue = 0;
    UtilityHMI::ParseValueText(ChosenDataType(), low->text(), &lowValue);
    UtilityHMI::ParseValueText(ChosenDataType(), high->text(), &highValue);
    return orEqual ? highValue >= lowValue : highValue > lowValue;
}

bool DialRangePage::Check(QString* failure)
{
    // Empty texts are refused first, so that Ordered has something to parse and the message names
    // the edit at fault.
    if (m_Min->text().isEmpty()) {
        *failure = tr("基本选项卡-最小值不能为空!");
        return false;
    }
    if (m_Max->text().isEmpty()) {
        *failure = tr("基本选项卡-最大值不能为空!");
        return false;
    }
    // Equal ends are refused here, as 10 to 10 is no range, whereas CheckLimits accepts equal
    // limits.
    if (!Ordered(m_Min, m_Max, false)) {
        *failure = tr("基本选项卡-最大值不能小于或等于最小值!");
        return false;
    }
    return true;
}

bool DialRangePage::CheckLimits(QString* failure)
{
    // Unused limits are not examined, so leftover or empty texts behind a cleared check box do not
    // block OK.
    if (!m_WithLimits || !m_LimitsUsed->isChecked())
        return true;
    if (m_Lower->text().isEmpty()) {
        *failure = tr("范围选项卡-下限值不能为空!");
        return false;
    }
    if (m_Upper->text().isEmpty()) {
        *failure = tr("范围选项卡-上限值不能为空!");
        return false;
    }
    if (!Ordered(m_Lower, m_Upper, true)) {
        *failure = tr("范围选项卡-上限值不能小于下限值!");
        return false;
    }
    return true;
}

void DialRangePage::WriteBack()
{
    *m_Type = ChosenDataType();
    *m_RangeMin = m_Min->text();
    *m_RangeMax = m_Max->text();
    // The limit texts are stored even when the box is cleared, so they are kept for the next time
    // it is ticked.
    if (m_WithLimits) {
        *m_Used = m_LimitsUsed->isChecked();
        *m_LowerLimit = m_Lower->text();
        *m_UpperLimit = m_Upper->text();
    }
}
