/*
 * Uses each button's id as its position in the input list, so a click leads straight to the
 * variable to update. Entries are not removed, which keeps the ids matching.
 */
#include "ColorInputGroup.h"

#include "UiService.h"
#include "Utility.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColor>
#include <QWidget>

ColorInputGroup::ColorInputGroup(QObject* parent, QWidget* dialog)
    : QObject(parent), m_Dialog(dialog), m_Buttons(new QButtonGroup)
{
    connect(m_Buttons.get(), &QButtonGroup::idClicked, this, &ColorInputGroup::slotButtonClick);
}

ColorInputGroup::~ColorInputGroup() = default;

void ColorInputGroup::AddColorInput(QColor* colour, QAbstractButton* button)
{
    Utility::SetBtnColor(button, *colour);
    m_Inputs.append(qMakePair(colour, QPointer<QAbstractButton>(button)));
    // The entry is appended first, so size - 1 is its own position.
    m_Buttons->addButton(button, m_Inputs.size() - 1);
}

void ColorInputGroup::slotButtonClick(int id)
{
    // The guarded pointer is null once the button has been deleted.
    if (id < 0 || id >= m_Inputs.size() || !m_Inputs[id].second)
        return;
    QAbstractButton* button = m_Inputs[id].second;
    const QColor chosen = UiService::Instance()->GetColor(Utility::GetBtnColor(button), m_Dialog, tr("选择颜色"));
    // An invalid colour means the choice was cancelled; button and variable then keep theirs.
    if (chosen.isValid()) {
        Utility::SetBtnColor(button, chosen);
        *m_Inputs[id].first = chosen;
    }
    if (m_Dialog)
        m_Dialog->setFocus(Qt::OtherFocusReason);
}
