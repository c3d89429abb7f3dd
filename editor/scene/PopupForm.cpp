#include "PopupForm.h"

#include "EditorGlobals.h"

PopupForm::PopupForm(int number, const QString& name, QObject* parent)
    : Frame(parent)
{
    m_Number = number;
    m_Name = name;
    m_Prop.ColorOrImage = 1;
    m_Prop.BgColor = QColor(240, 200, 100, 255);
    // a new window's title bar in the language its maker works in; a
    // loaded window keeps the title it was stored with
    if (g_CurLang == QLatin1String("English"))
        FormTitle = QStringLiteral("Window");
}
