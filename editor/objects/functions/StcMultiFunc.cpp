/*
 * Builds the step's record layout once, on the first call, and returns that same instance
 * afterwards; the row order is the stored order, so moving a row changes how existing records are
 * read.
 */
#include "functions/StcMultiFunc.h"

const RecordLayout<StcMultiFunc>& StcMultiFunc::Record()
{
    using Layout = RecordLayout<StcMultiFunc>;
    static const Layout layout = {
        Layout::Value(&StcMultiFunc::kind),
        Layout::Value(&StcMultiFunc::name),
        Layout::Value(&StcMultiFunc::address),
        Layout::Value(&StcMultiFunc::targetKind),
        Layout::Value(&StcMultiFunc::targetPos),
        Layout::Value(&StcMultiFunc::dataType),
        Layout::Value(&StcMultiFunc::value),
        Layout::Value(&StcMultiFunc::jogLevel),
        Layout::Value(&StcMultiFunc::actOnPress).Since("V107"),
    };
    return layout;
}
