#include "StcLanguage.h"

StcLanguage::StcLanguage()
    : used(false)
    , number(0)
    , name(QStringLiteral("language"))
{
}
