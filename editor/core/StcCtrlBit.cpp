#include "StcCtrlBit.h"

const RecordLayout<StcCtrlBit>& StcCtrlBit::Record()
{
    using Layout = RecordLayout<StcCtrlBit>;
    static const Layout layout = {
        Layout::Value(&StcCtrlBit::enable),
        Layout::Value(&StcCtrlBit::address),
        Layout::Value(&StcCtrlBit::activeState),
    };
    return layout;
}
