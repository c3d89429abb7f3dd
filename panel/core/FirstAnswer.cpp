#include "FirstAnswer.h"

#include "DataAccess.h"

bool FirstAnswer::Ask(std::initializer_list<Words> regs)
{
    for (const Words& r : regs) {
        // a value of no words is no register
        if (r.words > 0 && !DataListDeliveredSince(r.reg.address, r.reg.attribute, r.words, 0))
            return false;
    }
    m_Came = true;
    return true;
}
