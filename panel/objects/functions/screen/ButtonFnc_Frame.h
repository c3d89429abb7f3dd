#pragma once
// Switches to the frame at the record's position in the project's frame
// list (qint16); the screen service ignores a number beyond the list.
#include "functions/ParamButtonFnc.h"

class ButtonFnc_Frame : public ParamButtonFnc<qint16>
{
public:
    explicit ButtonFnc_Frame(QDataStream& stream);
    void ButtonFnc() override;
    bool ChangesScreen() const override { return true; }
};
