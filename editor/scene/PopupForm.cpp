#include "PopupForm.h"

PopupForm::PopupForm(int number, const QString& name, QObject* parent)
    : Frame(parent)
{
    m_Number = number;
    m_Name = name;
    m_Prop.ColorOrImage = 1;
    m_Prop.BgColor = QColor(240, 200, 100, 255);
}

// See Frame::SaveToFile: the window forms come with the same readers.
int PopupForm::SaveToFile(const QString&)
{
    return 4;
}

int PopupForm::LoadFromFile(const QString&)
{
    return 5;
}
