#include "StcCtrlLevel.h"

const RecordLayout<StcCtrlLevel>& StcCtrlLevel::Record()
{
    using Layout = RecordLayout<StcCtrlLevel>;
    static const Layout layout = {
        Layout::Value(&StcCtrlLevel::enable),
        Layout::As<qint8>(&StcCtrlLevel::userLevel),
    };
    return layout;
}
