#include "EthernetParam.h"

EthernetParam::EthernetParam(QObject* parent)
    : QObject(parent)
{
}
