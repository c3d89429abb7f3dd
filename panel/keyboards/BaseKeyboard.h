#pragma once
// Base of the numeric and ASCII keyboards: their keys (Key) hand every
// valid key stroke to KeyDisplay.
#include <QDialog>

class BaseKeyboard : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    // One key stroke: the key's caption, or its object name for the page
    // switches of the ASCII keyboard.
    virtual void KeyDisplay(QString key) = 0;
};
