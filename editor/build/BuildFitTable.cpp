/*
 * Answers from MakeFit.ini whether a file is generated; a missing or non-numeric value converts to
 * 0, meaning no.
 */
#include "BuildFitTable.h"

#include "AppPaths.h"

BuildFitTable::BuildFitTable()
    : m_Table(AppPaths::InstalledFile(QStringLiteral("MakeFit.ini")), QSettings::IniFormat)
{
}

bool BuildFitTable::Generates(const QString& kind, int version) const
{
    return m_Table.value(kind + QLatin1Char('/') + QString::number(version)).toInt() == 1;
}
