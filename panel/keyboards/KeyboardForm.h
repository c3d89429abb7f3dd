#pragma once
// What the panel's three keyboards have in common: a frameless dialog on top
// of everything that is destroyed when it closes, painted as a gray panel
// with a black frame.
#include <QFont>
#include <QString>

class QDialog;
class QLabel;
class QWidget;

namespace KeyboardForm {

// The numeric and ASCII keyboards' limit labels and entry display; the
// display's marks for a fresh key and for a refused entry.
extern const char* const LimitStyle;
extern const char* const DisplayStyle;
extern const char* const ClearMark;
extern const char* const ErrorMark;

// A label of the keyboard with its object name, font and style sheet.
QLabel* Label(QWidget* keyboard, const char* name, const QFont& font, const char* style);
// The panel's SimSun family, bold, at pixels.
QFont BoldFont(int pixels);
// Whether a key's caption is the function key captioned english or, in the
// Chinese interface, chinese.
bool IsKey(const QString& key, const char* english, const char* chinese);
// The caption of a function key in the system language.
QString Caption(const char* english, const char* chinese);

// The window flags and delete-on-close.
void Apply(QDialog* keyboard);
// Fills the keyboard's rectangle gray under a black pen 2 pixels wide.
void Paint(QWidget* keyboard);
// Places widget in the middle of over. A keyboard or dialog that is a
// window of its own is placed on the screen, over wherever over's window
// stands: the panel's host window fills the screen from its corner, but the
// runtime on a computer stands where the desktop put it.
void CentreOver(QWidget* widget, const QWidget* over);

} // namespace KeyboardForm
