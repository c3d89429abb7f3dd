/*
 * Press and Release test the same flag in opposite senses, so only one reaches ButtonFnc.
 */
#include "BaseButtonFnc.h"

BaseButtonFnc::BaseButtonFnc() = default;

BaseButtonFnc::~BaseButtonFnc() = default;

void BaseButtonFnc::ButtonFnc() {}

void BaseButtonFnc::Press()
{
    if (m_ActOnPress)
        ButtonFnc();
}

void BaseButtonFnc::Release()
{
    if (!m_ActOnPress)
        ButtonFnc();
}
