/*
 * Fills the request; chosen keeps its false default here.
 */
#include "StcTextLibSel.h"

StcTextLibSel::StcTextLibSel(int states, const QString& library, qint8 mode)
    : states(states)
    , libName(library)
    , mode(mode)
{
}
