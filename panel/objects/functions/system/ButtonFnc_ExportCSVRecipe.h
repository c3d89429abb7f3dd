#pragma once
// Exports recipes of the current group to the USB stick as CSV at once, or
// after the password keyboard when the button is protected. The range of
// ratios, the file name and its naming go to the recipe store first.
// Record: protected (bool), password (QString), first ratio (qint16),
// ratio count (qint16), file name (QString), naming mode (qint8), acts on
// press (bool).
#include "HeldPassword.h"
#include "functions/BaseButtonFnc.h"

#include <QDataStream>

class ButtonFnc_ExportCSVRecipe : public BaseButtonFnc
{
public:
    explicit ButtonFnc_ExportCSVRecipe(QDataStream& stream);
    void ButtonFnc() override;

private:
    bool m_Protected = false;
    HeldPassword m_Password;
    quint16 m_FirstRatio = 0;
    quint16 m_RatioCount = 0;
    QString m_FileName;
    quint8 m_Naming = 0;
};
