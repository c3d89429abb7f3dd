/*
 * Passes the parent to QObject; the settings start from their in-class defaults.
 */
#include "CANParam.h"

CANParam::CANParam(QObject* parent)
    : QObject(parent)
{
}
