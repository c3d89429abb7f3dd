#pragma once
// Base of the pinyin keyboard: onKeyPressed types one key into whatever
// widget has the focus.
#include <QDialog>

class AbstractKeyboard : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

public Q_SLOTS:
    // A key press and its release with the key code and text, no
    // modifiers, sent synchronously to the focus widget; nothing without
    // one.
    void onKeyPressed(int TempKey, QString TempValue);
};
