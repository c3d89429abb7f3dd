/*
 * Ties the widgets of a dialog to a NumberFace and keeps the two in step while the user edits. The
 * constructor finds the widgets and gives the limit pair pointers into the face, Load fills the
 * widgets, and Connect attaches the slots afterwards, so filling triggers no edits. Format,
 * digits, unit and colours go straight into the face, and the format and digit slots meet in
 * cbShowTypeTextChanged, which rebuilds the sample. Data type, scaling and limits stay in the
 * widgets until WriteBack, which checks nothing itself and relies on CheckZoom and CheckPair
 * having run. The face is held by plain pointer and must outlive the page's use of it.
 */
#include "numbers/NumberFacePage.h"

#include "AddressFields.h"
#include "CalculateZoomDlg.h"
#include "common/PropertyDialogKit.h"
#include "MyDoubleValidator.h"
#include "numbers/NumberFace.h"
#include "numbers/NumberFormat.h"
#include "UiService.h"
#include "Utility.h"
#include "Utility1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace {

// Gain and offset: signed decimals.
const char* const ScalingPattern = "^(-?[0]|-?[1-9][0-9]{0,20})(?:\\.\\d{1,20})?$|(^\\t?$)";
template<typename T>
T* Find(QWidget* dialog, const char* name)
{
    return DialogKit::Need<T>(dialog, QLatin1String(name));
}

} // namespace

NumberFacePage::NumberFacePage(QWidget* dialog, NumberFace* face, const AddressPicker& pickAddress)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_Face(face)
    , m_PickAddress(pickAddress)
    , m_DataType(Find<QComboBox>(dialog, "cbDateType"))
    , m_Format(Find<QComboBox>(dialog, "cbShowType"))
    , m_Total(Find<QSpinBox>(dialog, "spinTotalDigits"))
    , m_Fraction(Find<QSpinBox>(dialog, "spinFracDigits"))
    , m_Unit(Find<QCheckBox>(dialog, "ckbUnit"))
    , m_UnitText(Find<QLineEdit>(dialog, "editUnit"))
    , m_Zoom(Find<QCheckBox>(dialog, "ckbZoom"))
    , m_Gain(Find<QLineEdit>(dialog, "editGain"))
    , m_Offset(Find<QLineEdit>(dialog, "editOffset"))
{
    // The position of an item is the data type code that ChosenDataType returns and WriteBack
    // stores, so items cannot be reordered or inserted without changing the meaning of stored
    // values.
    m_DataType->addItems({tr("16位正整数"), tr("32位正整数"), tr("16位整数"), tr("32位整数"), tr("16位BCD正整数"),
                          tr("32位BCD正整数"), tr("32位浮点数")});
    LimitPair thresholds;
    thresholds.used = Find<QCheckBox>(dialog, "ckbOverRangeColor");
    thresholds.variable = Find<QCheckBox>(dialog, "ckbIsThresholdVariable");
    thresholds.lower = Find<QLineEdit>(dialog, "editLowerLimitValue");
    thresholds.upper = Find<QLineEdit>(dialog, "editUpperLimitValue");
    thresholds.lowerButton = Find<QPushButton>(dialog, "btnLowerLimitValue");
    thresholds.upperButton = Find<QPushButton>(dialog, "btnUpperLimitValue");
    thresholds.rows = {thresholds.variable,
                       Find<QWidget>(dialog, "lbLowerLimitValue"),
                       thresholds.lower,
                       Find<QWidget>(dialog, "lbUpperLimitValue"),
                       thresholds.upper,
                       Find<QWidget>(dialog, "gbOverLowerColor"),
                       Find<QWidget>(dialog, "gbOverUpperColor")};
    // The pair gets pointers into the face rather than copies, so its own WriteBack can store the
    // boxes and limits without knowing NumberFace.
    thresholds.usedValue = &face->overRangeColor;
    thresholds.variableValue = &face->thresholdVariable;
    thresholds.lowerValue = &face->lowerLimit;
    thresholds.upperValue = &face->upperLimit;
    thresholds.lowerAddr = &face->lowerLimitAddr;
    thresholds.upperAddr = &face->upperLimitAddr;
    thresholds.lowerEmpty = tr("范围选项卡-下限值不能为空!");
    thresholds.upperEmpty = tr("范围选项卡-上限值不能为空!");
    thresholds.misordered = tr("范围选项卡-上限值不能小于下限值!");
    // This must stay the first pair appended, because Thresholds() returns element 0.
    m_Pairs << thresholds;
}

// The returned index stays valid because pairs are only ever appended. A pair added after Load or
// Connect would be neither filled nor wired, since both walk the list once.
int NumberFacePage::AddPair(const LimitPair& pair)
{
    m_Pairs << pair;
    return m_Pairs.size() - 1;
}

quint8 NumberFacePage::ChosenDataType() const
{
    // A combo box without a selection reports -1, which becomes type 0 here instead of wrapping to
    // 255 in the cast.
    return quint8(qMax(m_DataType->currentIndex(), 0));
}

void NumberFacePage::Load()
{
    NumberFace& d = *m_Face;
    // The data type's range goes into every constant edit before the pairs
    // know whether they are registers: a pair of registers remembers that
    // range as its constants.
    m_DataType->setCurrentIndex(d.dataType);
    // Called directly because the slot is not connected yet. For the same reason, clearing the
    // format list inside it leaves d.showFormat untouched, so the next line can still select the
    // stored format.
    cbDataTypeIndexChanged(d.dataType);
    m_Format->setCurrentText(Utility::GetShowFormatName(d.showFormat));
    m_Unit->setChecked(d.showUnit);
    m_UnitText->setText(d.unit);
    m_UnitText->setVisible(d.showUnit);
    m_Total->setValue(d.totalDigits);
    // At least one whole digit is kept: 5 total digits allow at most 4 fraction digits. The limit
    // is set before the value because a spin box clamps its value to the current maximum.
    m_Fraction->setMaximum(qMax(d.totalDigits - 1, 0));
    m_Fraction->setValue(d.fracDigits);
    // Applies the rule for fraction digits to the loaded format. It reads the password flag, so
    // UsePassword has to come before Load for the sample to show asterisks.
    RebuildSample();

    m_Zoom->setChecked(d.zoom);
    // One validator serves both edits and is owned by the offset edit, since setValidator takes no
    // ownership. It accepts "-12.5" and "0.5" but not "007"; it also accepts an empty text, which
    // is why CheckZoom tests for that.
    auto* scaling = new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(ScalingPattern)), m_Offset);
    m_Gain->setValidator(scaling);
    m_Offset->setValidator(scaling);
    m_Gain->setText(d.gain);
    m_Offset->setText(d.offset);
    // Sets the first visibility of the scaling widgets by hand, as the box's signal has no
    // receiver yet and would not fire anyway if its state did not change.
    ckbZoomStateChanged(d.zoom ? Qt::Checked : Qt::Unchecked);
    for (LimitPair& pair : m_Pairs)
        pair.Load(Utility::GetDataTypeName(ChosenDataType()));
    Utility::SetBtnColor(Find<QWidget>(m_Dialog, "btnLowerTextColor"), d.lowerTextColor);
    Utility::SetBtnColor(Find<QWidget>(m_Dialog, "btnLowerBgColor"), d.lowerBgBrush.color());
    Utility::SetBtnColor(Find<QWidget>(m_Dialog, "btnUpperTextColor"), d.upperTextColor);
    Utility::SetBtnColor(Find<QWidget>(m_Dialog, "btnUpperBgColor"), d.upperBgBrush.color());
}

void NumberFacePage::Connect()
{
    connect(m_DataType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &NumberFacePage::cbDataTypeIndexChanged);
    connect(m_Format, &QComboBox::currentTextChanged, this, &NumberFacePage::cbShowTypeTextChanged);
    connect(m_Total, qOverload<int>(&QSpinBox::valueChanged), this, &NumberFacePage::spinTotalDigitsValueChanged);
    connect(m_Fraction, qOverload<int>(&QSpinBox::valueChanged), this, &NumberFacePage::spinFracDigitsValueChanged);
    connect(m_Unit, &QCheckBox::stateChanged, this, &NumberFacePage::ckbUnitStateChanged);
    connect(m_UnitText, &QLineEdit::textChanged, this, &NumberFacePage::editUnitTextChanged);
    connect(m_Zoom, &QCheckBox::stateChanged, this, &NumberFacePage::ckbZoomStateChanged);
    connect(Find<QPushButton>(m_Dialog, "btnZoomCalculate"), &QPushButton::clicked, this,
            &NumberFacePage::btnZoomCalculateClicked);
    // The lambdas capture the index, not a reference to the pair, because the list may move its
    // elements when it grows. The edits are captured as pointers, which stay the same.
    for (int i = 0; i < m_Pairs.size(); ++i) {
        const LimitPair& pair = m_Pairs.at(i);
        connect(pair.used, &QCheckBox::stateChanged, this, [this, i] { m_Pairs.at(i).ShowRows(); });
        connect(pair.variable, &QCheckBox::stateChanged, this, [this, i](int state) {
            m_Pairs[i].Switch(state != Qt::Unchecked, Utility::GetDataTypeName(ChosenDataType()));
        });
        connect(pair.lowerButton, &QPushButton::clicked, this, [this, edit = pair.lower] { m_PickAddress(edit); });
        connect(pair.upperButton, &QPushButton::clicked, this, [this, edit = pair.upper] { m_PickAddress(edit); });
    }
    // Each colour button sets a text colour or the colour of a background.
    struct ColourButton
    {
        const char* name;
        // Exactly one of the two pointers is set in each entry, and the click handler picks its
        // target by testing this one.
        QColor* colour;
        QBrush* brush;
    };
    NumberFace& d = *m_Face;
    const QList<ColourButton> buttons{{"btnLowerTextColor", &d.lowerTextColor, nullptr},
                                      {"btnLowerBgColor", nullptr, &d.lowerBgBrush},
                                      {"btnUpperTextColor", &d.upperTextColor, nullptr},
                                      {"btnUpperBgColor", nullptr, &d.upperBgBrush}};
    for (const ColourButton& target : buttons) {
        auto* button = Find<QPushButton>(m_Dialog, target.name);
        // The entry is captured by value since the list is local to this method; the pointers in
        // it lead into the face and remain usable afterwards.
        connect(button, &QPushButton::clicked, this, [this, button, target] {
            QColor chosen;
            if (DialogKit::PickColour(m_Dialog, button, &chosen)) {
                if (target.colour)
                    *target.colour = chosen;
                else
                    target.brush->setColor(chosen);
            }
            emit changed();
        });
    }
}

// Once connected, clearing the format list first reports an empty name, and adding the first new
// item then makes it current, so cbShowTypeTextChanged selects the type's default format without
// an explicit call here.
void NumberFacePage::cbDataTypeIndexChanged(int type)
{
    const quint8 dataType = quint8(qMax(type, 0));
    m_Format->clear();
    const QString name = Utility::GetDataTypeName(dataType);
    for (const LimitPair& pair : m_Pairs) {
        // A pair read from registers shows addresses in its edits, so a numeric validator or range
        // text must not be put there.
        if (pair.variable->isChecked())
            continue;
        for (QLineEdit* edit : {pair.upper, pair.lower}) {
            MyDoubleValidator* number = Utility::GetValidator(name);
            number->setParent(edit);
            edit->setValidator(number);
        }
    }
    for (quint8 format : NumberFormat::Formats(dataType))
        m_Format->addItem(Utility::GetShowFormatName(format));
    // Lowering the maximum can clamp the total and run its slot, so the next line already sees the
    // new count. Going from a 32-bit to a 16-bit integer type with 10 digits gives 5 in total and
    // at most 4 in the fraction.
    m_Total->setMaximum(NumberFormat::MaxDigits(dataType));
    m_Fraction->setMaximum(qMax(m_Face->totalDigits - 1, 0));
    const QStringList range = NumberFormat::Range(dataType);
    // Replaces the constants with the full range of the new type, because limits typed for the
    // previous type may not fit it.
    for (const LimitPair& pair : m_Pairs) {
        if (pair.variable->isChecked())
            continue;
        pair.lower->setText(range.at(0));
        pair.upper->setText(range.at(1));
    }
}

void NumberFacePage::cbShowTypeTextChanged(const QString& name)
{
    NumberFace& d = *m_Face;
    const int format = Utility::GetShowFormat(name);
    // An unknown name yields a negative code and is stored as 255, the mark for no format.
    d.showFormat = format < 0 ? quint8(255) : quint8(format);
    if (NumberFormat::AllowsFraction(d.showFormat)) {
        m_Fraction->setEnabled(true);
    } else {
        d.fracDigits = 0;
        // Without the blocker, setting 0 would run spinFracDigitsValueChanged, which calls back
        // into this method through RebuildSample and emits changed() an extra time.
        const QSignalBlocker blocker(m_Fraction);
        m_Fraction->setValue(0);
        m_Fraction->setEnabled(false);
    }
    d.sampleText = NumberFormat::SampleText(d.totalDigits, d.fracDigits, m_Password && *m_Password);
    emit changed();
}

void NumberFacePage::RebuildSample()
{
    // Goes from code to name and back to code, so that a direct call and a choice in the combo box
    // follow the same path.
    cbShowTypeTextChanged(Utility::GetShowFormatName(m_Face->showFormat));
}

void NumberFacePage::spinTotalDigitsValueChanged(int total)
{
    // lowering the maximum may lower the fraction digits through their slot
    m_Fraction->setMaximum(qMax(total - 1, 0));
    m_Face->totalDigits = quint8(total);
    // Needed even if the fraction slot has just rebuilt the sample, as that used the old total.
    // Going from 5 digits with 4 in the fraction to 3 gives "888.88" first and "8.88" here.
    RebuildSample();
}

void NumberFacePage::spinFracDigitsValueChanged(int fraction)
{
    m_Face->fracDigits = quint8(fraction);
    RebuildSample();
}

void NumberFacePage::ckbUnitStateChanged(int state)
{
    // Hiding the unit keeps its text, so checking the box again brings it back.
    m_Face->showUnit = state != Qt::Unchecked;
    m_UnitText->setVisible(m_Face->showUnit);
    emit changed();
}

void NumberFacePage::editUnitTextChanged(const QString& text)
{
    m_Face->unit = text;
    emit changed();
}

void NumberFacePage::ckbZoomStateChanged(int state)
{
    // Changes visibility only; the scaling flag itself is read from the box by WriteBack.
    DialogKit::SetVisible({Find<QWidget>(m_Dialog, "lbGain"), m_Gain, Find<QWidget>(m_Dialog, "lbOffset"),
                                   m_Offset, Find<QWidget>(m_Dialog, "btnZoomCalculate")},
                                  state != Qt::Unchecked);
}

void NumberFacePage::btnZoomCalculateClicked()
{
    // The calculator deletes itself when it closes; one that is still
    // there after the run (it never closed) goes now.
    QPointer<CalculateZoomDlg> calculator =
        new CalculateZoomDlg(ChosenDataType(), m_Gain->text(), m_Offset->text(), m_Dialog);
    // Connected before the dialog runs because the results arrive by signal while it is open.
    connect(calculator, &CalculateZoomDlg::signalSendData, this, &NumberFacePage::slotSetData);
    UiService::Instance()->Exec(calculator);
    if (calculator)
        calculator->deleteLater();
}

void NumberFacePage::slotSetData(const QString& gain, const QString& offset)
{
    // Gain and offset reach the value only at OK, like typed ones.
    m_Gain->setText(gain);
    m_Offset->setText(offset);
}

bool NumberFacePage::CheckZoom(QString* failure) const
{
    if (!m_Zoom->isChecked())
        return true;
    if (m_Gain->text().isEmpty())
        *failure = tr("范围选项卡-增益不能为空!");
    else if (m_Offset->text().isEmpty())
        *failure = tr("范围选项卡-偏移量不能为空!");
    else
        return true;
    return false;
}

bool NumberFacePage::CheckPair(const LimitPair& pair, QString* failure, const AddressCheck& addresses) const
{
    return pair.Check(failure, addresses);
}

void NumberFacePage::WriteBack()
{
    NumberFace& d = *m_Face;
    // Showing format, digits, unit and colours are absent here because their slots have already
    // stored them.
    d.dataType = ChosenDataType();
    d.zoom = m_Zoom->isChecked();
    d.gain = m_Gain->text();
    d.offset = m_Offset->text();
    for (const LimitPair& pair : m_Pairs)
        pair.WriteBack();
}

QStringList NumberFacePage::FlashingModes()
{
    // The position in the list is the mode's code, so the order is fixed.
    return {tr("不闪烁"), tr("文字显隐"), tr("控件显隐"), tr("背景切换")};
}

bool NumberFacePage::CheckHiddenOffset(QCheckBox* box, QLineEdit* edit, StcAddr& addr, const QString& label,
                                       QString* failure)
{
    // A failed parse returns before the clearing below, so the dialog can refuse OK with the
    // register still in place. With the box unchecked, nothing is parsed and the address is simply
    // cleared.
    if (box->isChecked() && !AddressFields::Parse(true, edit, addr, label, failure))
        return false;
    // the offset edit is always hidden: its address goes
    Utility1::ClearHiddenAddr(edit, addr);
    return true;
}
