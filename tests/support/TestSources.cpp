/*
 * Joins a relative path to the source folder compiled in.
 */
#include "TestSources.h"

QString TestSourcePath(const QString& relative)
{
    return QStringLiteral(QN_TEST_SOURCE_DIR) + QLatin1Char('/') + relative;
}
