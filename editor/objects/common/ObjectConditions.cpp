#include "common/ObjectConditions.h"

#include "RecordContext.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>

ObjectConditions::ObjectConditions()
{
    informWord.address.wordFlag = true;
}

const RecordLayout<ObjectConditions>& ObjectConditions::TouchRecord()
{
    using Layout = RecordLayout<ObjectConditions>;
    static const Layout layout = {
        Layout::Value(&ObjectConditions::touchBitCtrl),
        Layout::Value(&ObjectConditions::showBanSign),
        Layout::Value(&ObjectConditions::touchGradeCtrl),
        Layout::Value(&ObjectConditions::reloginOnLowLevel),
    };
    return layout;
}

const RecordLayout<ObjectConditions>& ObjectConditions::InformRecord()
{
    using Layout = RecordLayout<ObjectConditions>;
    static const Layout layout = {Layout::Value(&ObjectConditions::informBit),
                                  Layout::Value(&ObjectConditions::informWord)};
    return layout;
}

const RecordLayout<ObjectConditions>& ObjectConditions::DisplayRecord()
{
    using Layout = RecordLayout<ObjectConditions>;
    static const Layout layout = {Layout::Value(&ObjectConditions::showBitCtrl),
                                  Layout::Value(&ObjectConditions::showGradeCtrl)};
    return layout;
}

// The panel blocks are written from copies whose triples start on the image
// places the build gave the addresses: the records keep theirs. The build
// knows an address by its record, so the place is asked for the record
// itself, never for the copy.
void ObjectConditions::CompileToPanel(QDataStream& s, bool withInform, const RecordContext& context) const
{
    CompileDisplay(s, context);
    StcCtrlBit touchBit = touchBitCtrl;
    touchBit.triple = context.Place(touchBitCtrl.address);
    Utility::CompileExTouchFnc(s, touchBit, touchGradeCtrl, showBanSign, reloginOnLowLevel);
    if (!withInform) {
        s << qint8(0);
        return;
    }
    StcInformBit bit = informBit;
    StcInformWord word = informWord;
    bit.triple = context.Place(informBit.address);
    word.triple = context.Place(informWord.address);
    Utility::CompileExInform(s, bit, word);
}

void ObjectConditions::CompileDisplay(QDataStream& s, const RecordContext& context) const
{
    StcCtrlBit showBit = showBitCtrl;
    showBit.triple = context.Place(showBitCtrl.address);
    Utility::CompileExDisplayFnc(s, showBit, showGradeCtrl);
}

void ObjectConditions::CompileInformVariant(QDataStream& s, const RecordContext& context) const
{
    StcInformBit bit = informBit;
    StcInformWord word = informWord;
    bit.triple = context.Place(informBit.address);
    word.triple = context.Place(informWord.address);
    Utility::CompileExInformVariant(s, bit, word);
}
