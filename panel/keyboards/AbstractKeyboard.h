#pragma once
// Base of the pinyin keyboard: onKeyPressed types one key into the widget of
// the keyboard that has its focus.
#include <QDialog>

class AbstractKeyboard : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

public Q_SLOTS:
    // A key press and its release with the key code and text, no
    // modifiers, sent synchronously to the keyboard's focus widget (the
    // child it last gave the focus); nothing without one.
    void onKeyPressed(int TempKey, QString TempValue);
};
