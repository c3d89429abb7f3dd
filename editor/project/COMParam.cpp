/*
 * Passes the parent to QObject, which deletes this object with it.
 */
#include "COMParam.h"

COMParam::COMParam(QObject* parent)
    : QObject(parent)
{
}
