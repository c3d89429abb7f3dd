/*
 * Saves users and parameters on a touch and shows the outcome in a box that stays up after
 * ButtonFnc has returned. The busy flag of g_DataSave links the parts: ButtonFnc returns at once
 * while it is set, the box gets its address, and CloseBox acts only while it is set. The user
 * table is taken first, and SaveParam runs only if that succeeded.
 */
#include "ButtonFnc_SaveParam.h"

#include "DataSave.h"
#include "functions/NewButtonFnc.h"
#include "MyMsgBox.h"
#include "PublicFnc.h"
#include "UserRight.h"

QPointer<MyMsgBox> ButtonFnc_SaveParam::s_Box;

ButtonFnc_SaveParam::ButtonFnc_SaveParam(QDataStream& stream)
    : PlainButtonFnc(stream)
{
}

void ButtonFnc_SaveParam::ButtonFnc()
{
    bool* busy = g_DataSave.SaveParamBusy();
    if (*busy)
        return;
    *busy = true;
    MyMsgBox* box = new MyMsgBox(busy);
    s_Box = box;
    // A store that fails (a full or failing storage) is no saved parameter:
    // the box says so rather than that the save succeeded.
    const bool ok = g_UserRight.SaveToGlobal() && g_DataSave.SaveParam();
    // Every language other than English gets the Chinese texts.
    const bool english = PublicFnc::GetSysLanguage() == QLatin1String("English");
    box->setWindowTitle(english ? QStringLiteral("Prompt") : QStringLiteral("提示"));
    if (ok)
        box->setText(english ? QStringLiteral("Save successfully") : QStringLiteral("保存成功"));
    else
        box->setText(english ? QStringLiteral("Save failed") : QStringLiteral("保存失败"));
    box->setIcon(ok ? QMessageBox::Information : QMessageBox::Critical);
    box->setModal(false);
    box->show();
}

MyMsgBox* ButtonFnc_SaveParam::Box()
{
    // Null once the box has deleted itself.
    return s_Box.data();
}

void ButtonFnc_SaveParam::CloseBox()
{
    bool* busy = g_DataSave.SaveParamBusy();
    if (!*busy)
        return;
    *busy = false;
    if (s_Box)
        s_Box->close();
    s_Box.clear();
}

// Code 33.
[[maybe_unused]] static const bool s_ButtonFnc_SaveParamRegistered =
    ButtonFncFactory::Register(33, "ButtonFnc_SaveParam", &ButtonFncFactory::Make<ButtonFnc_SaveParam>);
