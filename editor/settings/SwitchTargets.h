#pragma once
#include <QString>
#include <QStringList>

// The screens a PLC-triggered switch may show: the frames (type 0) or the
// pop-up windows (any other type) of the open project, by list position.
namespace SwitchTargets {
// The panel counts positions in one byte.
constexpr int MaxPosition = 255;
// "005:Main" per screen of the type's list, in list order.
QStringList Texts(int switchType);
// The text of the screen at a position (Utility::GetFrameText or
// Utility::GetPopupWindowText); empty while the list is empty.
QString TextAt(int switchType, int position);
// The three digits of a target text: its user number.
inline QString NumberOf(const QString& text)
{
    return text.section(QLatin1Char(':'), 0, 0);
}
} // namespace SwitchTargets
