#pragma once
// Opens (ButtonFnc_OpenDialog) or closes (ButtonFnc_CloseDialog) the pop-up
// window at the record's position in the project's list (qint8). Opening
// an open window or closing a closed one changes nothing; the screen
// service ignores a number beyond the list.
#include "functions/ParamButtonFnc.h"

template<bool Open>
class DialogFnc : public ParamButtonFnc<qint8>
{
public:
    explicit DialogFnc(QDataStream& stream);
    void ButtonFnc() override;
    bool ChangesScreen() const override { return true; }
};

using ButtonFnc_OpenDialog = DialogFnc<true>;
using ButtonFnc_CloseDialog = DialogFnc<false>;
