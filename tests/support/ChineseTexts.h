#pragma once
#include <QStringList>

class QWidget;

// The texts of a window that hold Chinese characters, one line each
// ("lbUnit: '单位'"): its title, and of every control not hidden (the pages
// of tab and stacked widgets all count, a user can turn to them) the text,
// tool tip, placeholder, a group box's title, a tab's text and tool tip,
// every entry of a combo box, a spin box's prefix, suffix and special
// text, and every cell and header of a list, table or tree. A text equal to
// one of `allowed` (a language's own name, the user's own data) is left out.
QStringList ChineseTexts(QWidget* window, const QStringList& allowed = {});

// Whether the text holds a CJK ideograph or CJK punctuation.
bool HasChinese(const QString& text);
