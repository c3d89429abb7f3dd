#include "StcInformWord.h"

const RecordLayout<StcInformWord>& StcInformWord::Record()
{
    using Layout = RecordLayout<StcInformWord>;
    static const Layout layout = {
        Layout::Value(&StcInformWord::enable),
        Layout::Value(&StcInformWord::address),
        Layout::As<qint8>(&StcInformWord::dataType),
        Layout::Value(&StcInformWord::value),
    };
    return layout;
}
