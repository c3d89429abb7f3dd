#pragma once
// Takes the user table as edited in the user-management registers and, when
// every enabled user has a name and a password, stores the parameters; a
// box that is not modal says whether it worked. While the box shows, a
// second touch does nothing.
#include "functions/PlainButtonFnc.h"

#include <QPointer>

class MyMsgBox;

class ButtonFnc_SaveParam : public PlainButtonFnc
{
public:
    explicit ButtonFnc_SaveParam(QDataStream& stream);
    void ButtonFnc() override;

    // The result box while it shows; null otherwise.
    static MyMsgBox* Box();
    // Closes the result box if it shows (the system window it belongs to
    // closes).
    static void CloseBox();

private:
    // The box deletes itself when closed; the guarded pointer then forgets
    // it.
    static QPointer<MyMsgBox> s_Box;
};
