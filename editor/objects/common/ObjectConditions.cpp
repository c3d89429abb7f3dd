#include "common/ObjectConditions.h"

#include "DataTypes.h"
#include "RecordContext.h"
#include "Utility.h"
#include "ValueText.h"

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

namespace ObjectConditionsPanel {

// The notification register as the panel gets it: one whose value text the
// dialogs would refuse (a value left from another data type, a hand-made
// project) is left out rather than written as 0 or cut to the register's
// width, and the build's first pass says so.
StcInformWord PanelWord(const StcInformWord& word, const StcInformBit& bit, const RecordContext& context)
{
    StcInformWord panelWord = word;
    panelWord.triple = context.Place(word.address);
    if (!word.enable || bit.enable || word.dataType > DataType_Float)
        return panelWord;
    const ValueText value = ValueText::Parse(word.value, word.dataType);
    if (value.Ok())
        return panelWord;
    panelWord.enable = false;
    if (context.FirstPass())
        context.Warn(QCoreApplication::translate("ObjectConditions", "通知寄存器%1的设置值\"%2\"不是%3的数值（%4），该通知未写入触摸屏!")
                         .arg(Utility::GetAddrText(word.address), word.value, Utility::GetDataTypeName(word.dataType),
                              value.Refusal()));
    return panelWord;
}

} // namespace ObjectConditionsPanel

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
    StcInformWord word = ObjectConditionsPanel::PanelWord(informWord, informBit, context);
    bit.triple = context.Place(informBit.address);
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
    StcInformWord word = ObjectConditionsPanel::PanelWord(informWord, informBit, context);
    bit.triple = context.Place(informBit.address);
    Utility::CompileExInformVariant(s, bit, word);
}
