#include "StcInformBit.h"

const RecordLayout<StcInformBit>& StcInformBit::Record()
{
    using Layout = RecordLayout<StcInformBit>;
    static const Layout layout = {
        Layout::Value(&StcInformBit::enable),
        Layout::Value(&StcInformBit::address),
        Layout::Value(&StcInformBit::value),
    };
    return layout;
}
