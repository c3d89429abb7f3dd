/*
 * Constructs the panel record; its starting values are the header's member initialisers.
 */
#include "HMIParam.h"

HMIParam::HMIParam(QObject* parent)
    : QObject(parent)
{
}
