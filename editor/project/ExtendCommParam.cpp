#include "ExtendCommParam.h"

ExtendCommParam::ExtendCommParam(QObject* parent)
    : QObject(parent)
{
}
