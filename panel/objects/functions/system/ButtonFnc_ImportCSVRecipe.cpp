/*
 * Sets the import mode in the recipe store and then asks the key buffer for either the password
 * keyboard or the import dialog; the import itself is not run here.
 */
#include "ButtonFnc_ImportCSVRecipe.h"

#include "functions/NewButtonFnc.h"
#include "KeyBuff.h"
#include "Recipe.h"

ButtonFnc_ImportCSVRecipe::ButtonFnc_ImportCSVRecipe(QDataStream& stream)
{
    QString password;
    qint16 mode = 0;
    stream >> m_Protected >> password >> mode >> m_ActOnPress;
    // Take wipes the local copy, so password is empty afterwards.
    m_Password.Take(password);
    m_Mode = quint16(mode);
}

void ButtonFnc_ImportCSVRecipe::ButtonFnc()
{
    g_Recipe.SetCsvImportMode(m_Mode);
    if (m_Protected)
        g_KeyBuff.SetPasswordKey(KeyBuff::CsvImportPassword, m_Password.Reveal());
    else
        g_KeyBuff.SetSysKey(KeyBuff::CsvImportDialog);
}

// Code 43.
[[maybe_unused]] static const bool s_ButtonFnc_ImportCSVRecipeRegistered =
    ButtonFncFactory::Register(43, "ButtonFnc_ImportCSVRecipe", &ButtonFncFactory::Make<ButtonFnc_ImportCSVRecipe>);
