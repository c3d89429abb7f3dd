/*
 * Sets parent and the process's services; the other members keep their defaults.
 */
#include "ObjectContext.h"

#include "PanelServices.h"

ObjectContext::ObjectContext(QWidget* parent)
    : parent(parent)
    , services(&PanelServices::Process())
{
}
