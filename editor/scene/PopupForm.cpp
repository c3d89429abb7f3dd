#include "PopupForm.h"

PopupForm::PopupForm(int number, const QString& name, QObject* parent)
    : Frame(parent)
{
    m_Number = number;
    m_Name = name;
    m_Prop.ColorOrImage = 1;
    m_Prop.BgColor = QColor(240, 200, 100, 255);
}
