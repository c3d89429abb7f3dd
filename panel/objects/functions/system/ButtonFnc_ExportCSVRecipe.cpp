/*
 * Hands the export settings to the recipe store on a touch, then either exports directly or passes
 * the password to the key buffer, in which case the export is not started here.
 */
#include "ButtonFnc_ExportCSVRecipe.h"

#include "functions/NewButtonFnc.h"
#include "KeyBuff.h"
#include "Recipe.h"

ButtonFnc_ExportCSVRecipe::ButtonFnc_ExportCSVRecipe(QDataStream& stream)
{
    QString password;
    qint16 first = 0;
    qint16 count = 0;
    qint8 naming = 0;
    // QDataStream carries no field names, so this order must match the record's.
    stream >> m_Protected >> password >> first >> count >> m_FileName >> naming >> m_ActOnPress;
    m_Password.Take(password);
    m_FirstRatio = quint16(first);
    m_RatioCount = quint16(count);
    m_Naming = quint8(naming);
}

void ButtonFnc_ExportCSVRecipe::ButtonFnc()
{
    g_Recipe.SetCsvExport(m_FirstRatio, m_RatioCount, m_FileName, m_Naming);
    if (m_Protected)
        g_KeyBuff.SetPasswordKey(KeyBuff::CsvExportPassword, m_Password.Reveal());
    else
        g_Recipe.ExportRecipeToCSV();
}

// Code 44.
[[maybe_unused]] static const bool s_ButtonFnc_ExportCSVRecipeRegistered =
    ButtonFncFactory::Register(44, "ButtonFnc_ExportCSVRecipe", &ButtonFncFactory::Make<ButtonFnc_ExportCSVRecipe>);
