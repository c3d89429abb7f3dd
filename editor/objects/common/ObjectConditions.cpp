#include "common/ObjectConditions.h"

#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>

ObjectConditions::ObjectConditions()
{
    informWord.address.wordFlag = true;
}

void ObjectConditions::SaveTouch(QDataStream& s) const
{
    touchBitCtrl.SaveToStream(s);
    s << showBanSign;
    touchGradeCtrl.SaveToStream(s);
    s << reloginOnLowLevel;
}

void ObjectConditions::LoadTouch(QDataStream& s)
{
    touchBitCtrl.LoadFromStream(s);
    s >> showBanSign;
    touchGradeCtrl.LoadFromStream(s);
    s >> reloginOnLowLevel;
}

void ObjectConditions::SaveInform(QDataStream& s) const
{
    informBit.SaveToStream(s);
    informWord.SaveToStream(s);
}

void ObjectConditions::LoadInform(QDataStream& s)
{
    informBit.LoadFromStream(s);
    informWord.LoadFromStream(s);
}

void ObjectConditions::SaveDisplay(QDataStream& s) const
{
    showBitCtrl.SaveToStream(s);
    showGradeCtrl.SaveToStream(s);
}

void ObjectConditions::LoadDisplay(QDataStream& s)
{
    showBitCtrl.LoadFromStream(s);
    showGradeCtrl.LoadFromStream(s);
}

void ObjectConditions::CompileToPanel(QDataStream& s, bool withInform) const
{
    StcCtrlBit showBit = showBitCtrl;
    Utility::CompileExDisplayFnc(s, showBit, showGradeCtrl);
    StcCtrlBit touchBit = touchBitCtrl;
    Utility::CompileExTouchFnc(s, touchBit, touchGradeCtrl, showBanSign, reloginOnLowLevel);
    if (!withInform) {
        s << qint8(0);
        return;
    }
    StcInformBit bit = informBit;
    StcInformWord word = informWord;
    Utility::CompileExInform(s, bit, word);
}

void ObjectConditions::CompileInformVariant(QDataStream& s) const
{
    StcInformBit bit = informBit;
    StcInformWord word = informWord;
    Utility::CompileExInformVariant(s, bit, word);
}

void ObjectConditions::VisitAddresses(const std::function<void(bool, StcAddr*, const QString&)>& visit)
{
    visit(showBitCtrl.enable, &showBitCtrl.address, QCoreApplication::translate("ObjectConditions", "-显示-控制位"));
    visit(touchBitCtrl.enable, &touchBitCtrl.address, QCoreApplication::translate("ObjectConditions", "-扩展-控制位"));
    visit(informBit.enable, &informBit.address, QCoreApplication::translate("ObjectConditions", "-扩展-通知位"));
    visit(informWord.enable, &informWord.address,
          QCoreApplication::translate("ObjectConditions", "-扩展-通知寄存器"));
}
