/*
 * Connects the scale controls of a host dialog to fields that the dialog owns, reached through
 * pointers. The calls have an order: Bind supplies the fields, Load copies them into the widgets,
 * and Connect starts writing changes back, so that loading does not fire the handlers. Each stored
 * change emits changed(). Check judges what the widgets show and not the stored fields. Two lists
 * of rows, one for ticks and one for numbers, are shown and hidden by the two check boxes.
 */
#include "meters/ScaleMarksPage.h"

#include "DialogKit.h"
#include "EditorGlobals.h"
#include "meters/DialScale.h"
#include "MyDoubleValidator.h"
#include "Utility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>


ScaleMarksPage::ScaleMarksPage(QWidget* dialog, const Rules& rules)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_Rules(rules)
    , m_ShowScale(DialogKit::Need<QCheckBox>(dialog, QStringLiteral("ckbShowScale")))
    , m_Major(DialogKit::Need<QSpinBox>(dialog, QStringLiteral("spinNumMajorScale")))
    , m_Minor(DialogKit::Need<QSpinBox>(dialog, QStringLiteral("spinNumMinorScale")))
    , m_ScaleMark(DialogKit::Need<QCheckBox>(dialog, QStringLiteral("ckbScaleMark")))
    , m_FontSize(DialogKit::Need<QComboBox>(dialog, QStringLiteral("cbScaleMarkFontSize")))
    , m_Min(DialogKit::Need<QLineEdit>(dialog, QStringLiteral("editScaleMarkMinValue")))
    , m_Max(DialogKit::Need<QLineEdit>(dialog, QStringLiteral("editScaleMarkMaxValue")))
    , m_Total(DialogKit::Need<QSpinBox>(dialog, QStringLiteral("spinScaleMarkTotalDigits")))
    , m_Fraction(DialogKit::Need<QSpinBox>(dialog, QStringLiteral("spinScaleMarkFracDigits")))
{
    // The check box for the numbers is itself a tick row, so it disappears together with the
    // ticks.
    m_TickRows = {m_ScaleMark, DialogKit::Need<QWidget>(dialog, QStringLiteral("lbNumMajorScale")), m_Major,
                  DialogKit::Need<QWidget>(dialog, QStringLiteral("lbNumMinorScale")), m_Minor};
    m_NumberRows = {DialogKit::Need<QWidget>(dialog, QStringLiteral("lbScaleMarkFontSize")),    m_FontSize,
                    DialogKit::Need<QWidget>(dialog, QStringLiteral("lbScaleMarkMinValue")),    m_Min,
                    DialogKit::Need<QWidget>(dialog, QStringLiteral("lbScaleMarkMaxValue")),    m_Max,
                    DialogKit::Need<QWidget>(dialog, QStringLiteral("lbScaleMarkTotalDigits")), m_Total,
                    DialogKit::Need<QWidget>(dialog, QStringLiteral("lbScaleMarkFracDigits")),  m_Fraction};
    // The sizes must be in the list before Load, which selects one by its text.
    m_FontSize->addItems(g_FontSizeList);
    // the numbers are entered whole; their fraction digits shift them
    for (QLineEdit* edit : {m_Min, m_Max})
        edit->setValidator(new MyDoubleValidator(-2147483648.0, 2147483647.0, 0, edit));
}

// Only the pointers are copied, so the fields must outlive this page.
void ScaleMarksPage::Bind(const Fields& fields)
{
    m_Fields = fields;
}

void ScaleMarksPage::Bind(DialScale* scale)
{
    Bind(Fields{&scale->showScale, &scale->numMajorScale, &scale->numMinorScale, &scale->scaleMark,
                &scale->scaleMarkFontSize, &scale->scaleMarkMinValue, &scale->scaleMarkMaxValue,
                &scale->scaleMarkTotalDigits, &scale->scaleMarkFracDigits});
    AddColour("btnMajorScaleColor", "lbMajorScaleColor", &scale->majorScaleColor, true);
    AddColour("btnMinorScaleColor", "lbMinorScaleColor", &scale->minorScaleColor, true);
    AddColour("btnScaleMarkFontColor", "lbScaleMarkFontColor", &scale->scaleMarkFontColor, false);
}

// Registers a colour for Load and Connect and places its label and button in one of the two row
// groups. Both walk m_Colours once, so a colour added after them is neither shown nor connected.
void ScaleMarksPage::AddColour(const char* button, const char* label, QColor* colour, bool withTicks)
{
    auto* colourButton = DialogKit::Need<QPushButton>(m_Dialog, QLatin1String(button));
    m_Colours << Colour{colourButton, colour};
    (withTicks ? m_TickRows : m_NumberRows) << DialogKit::Need<QWidget>(m_Dialog, QLatin1String(label)) << colourButton;
}

// Extra rows join the number group and are then shown and hidden with it. Load applies the
// visibility, so rows added later wait for the next toggle.
void ScaleMarksPage::AddNumberRows(const QList<QWidget*>& rows)
{
    m_NumberRows << rows;
}

void ScaleMarksPage::Load()
{
    const Fields& f = m_Fields;
    m_ShowScale->setChecked(*f.showScale);
    m_Major->setValue(*f.numMajorScale);
    m_Minor->setValue(*f.numMinorScale);
    m_ScaleMark->setChecked(*f.scaleMark);
    m_FontSize->setCurrentText(QString::number(*f.fontSize));
    m_Min->setText(DialogKit::ScaleValueText(*f.minValue));
    m_Max->setText(DialogKit::ScaleValueText(*f.maxValue));
    m_Total->setValue(*f.totalDigits);
    // The maximum is set before the value because a spin box clamps what it is given. Five total
    // digits allow up to four fraction digits, and zero total digits give a maximum of 0 instead
    // of -1.
    m_Fraction->setMaximum(qMax(0, int(*f.totalDigits) - 1));
    m_Fraction->setValue(*f.fracDigits);
    for (const Colour& c : m_Colours)
        Utility::SetBtnColor(c.button, *c.colour);
    DialogKit::SetVisible(m_TickRows, m_ShowScale->isChecked());
    DialogKit::SetVisible(m_NumberRows, m_ScaleMark->isChecked());
}

void ScaleMarksPage::Connect()
{
    // The handlers keep this copy of the pointers, so a later Bind does not redirect them.
    const Fields f = m_Fields;
    connect(m_ShowScale, &QCheckBox::stateChanged, this, [this, f](int state) {
        // The numbers follow the scale: switching it on or off does the same to their check box.
        // If that changes its state, the handler below runs first, storing scaleMark and setting
        // the number rows.
        m_ScaleMark->setChecked(state != 0);
        DialogKit::SetVisible(m_TickRows, state != 0);
        *f.showScale = state != 0;
        emit changed();
    });
    connect(m_ScaleMark, &QCheckBox::stateChanged, this, [this, f](int state) {
        DialogKit::SetVisible(m_NumberRows, state != 0);
        *f.scaleMark = state != 0;
        emit changed();
    });
    for (const Colour& c : m_Colours) {
        // c is captured by value, as the reference of the loop is gone when the button is clicked.
        connect(c.button, &QPushButton::clicked, this, [this, c] {
            if (DialogKit::PickColour(m_Dialog, c.button, c.colour))
                emit changed();
        });
    }
    // One helper for the byte fields; the spin box's range has to fit into 0 to 255, since the
    // value is narrowed.
    const auto count = [this](QSpinBox* spin, quint8* field) {
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, field](int value) {
            *field = quint8(value);
            emit changed();
        });
    };
    count(m_Major, f.numMajorScale);
    count(m_Minor, f.numMinorScale);
    count(m_Fraction, f.fracDigits);
    connect(m_FontSize, &QComboBox::currentTextChanged, this, [this, f](const QString& text) {
        *f.fontSize = quint8(text.toUInt());
        emit changed();
    });
    // Stores the limit when editing ends and not at each key. Text that is no number, such as an
    // empty field, is stored as 0. A float holds 24 significant bits, so 16777217 is kept as
    // 16777216.
    const auto number = [this](QLineEdit* edit, float* field) {
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, field] {
            *field = edit->text().toFloat();
            emit changed();
        });
    };
    number(m_Min, f.minValue);
    number(m_Max, f.maxValue);
    // fewer total digits may lower the fraction digits, which then say so
    connect(m_Total, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, f](int value) {
        // With four fraction digits, lowering the total from five to three sets the maximum to 2.
        // The spin box then clamps itself, and its own handler stores the 2.
        m_Fraction->setMaximum(value - 1);
        *f.totalDigits = quint8(value);
        emit changed();
    });
}

// Applies the full rules only while both ticks and numbers are switched on: each limit must be
// filled in and the minimum must lie below the maximum. Otherwise just equal limits are refused,
// and only if the dialog supplied a message for that case.
bool ScaleMarksPage::Check(QString* failure)
{
    // whole numbers as long ones: a field's largest, 2147483647, is kept as
    // the float 2147483648
    const double low = m_Rules.wholeNumbers ? double(m_Min->text().toLongLong()) : m_Min->text().toFloat();
    // As whole numbers, 16777216 and 16777217 stay distinct and pass the order test; read as
    // floats they would be equal.
    const double high = m_Rules.wholeNumbers ? double(m_Max->text().toLongLong()) : m_Max->text().toFloat();
    if (m_ShowScale->isChecked() && m_ScaleMark->isChecked()) {
        // Empty text converts to 0 above, so it has to be caught here before the comparison could
        // take it for a real limit.
        if (m_Min->text().isEmpty()) {
            *failure = m_Rules.minEmpty;
            return false;
        }
        if (m_Max->text().isEmpty()) {
            *failure = m_Rules.maxEmpty;
            return false;
        }
        if (low >= high) {
            *failure = m_Rules.misordered;
            return false;
        }
    } else if (!m_Rules.equalHidden.isEmpty() && low == high) {
        *failure = m_Rules.equalHidden;
        return false;
    }
    return true;
}
