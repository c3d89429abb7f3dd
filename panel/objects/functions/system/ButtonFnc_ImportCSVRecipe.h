#pragma once
// Opens the CSV recipe import dialog, after the password keyboard when the
// button is protected; the import mode goes to the recipe store first.
// Record: protected (bool), password (QString), import mode (qint16), acts
// on press (bool).
#include "HeldPassword.h"
#include "functions/BaseButtonFnc.h"

#include <QDataStream>

class ButtonFnc_ImportCSVRecipe : public BaseButtonFnc
{
public:
    explicit ButtonFnc_ImportCSVRecipe(QDataStream& stream);
    void ButtonFnc() override;

private:
    bool m_Protected = false;
    HeldPassword m_Password;
    quint16 m_Mode = 0;
};
