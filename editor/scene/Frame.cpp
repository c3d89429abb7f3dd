#include "Frame.h"

#include "FrameEditForm.h"
#include "MacroData.h"

Frame::Frame(int number, const QString& name, const StcFrameProp& prop, FrameEditForm* editor)
    : QGraphicsScene(editor)
    , m_Number(number)
    , m_Name(name)
    , m_MacroData(new MacroData(this))
    , m_Prop(prop)
{
}

Frame::~Frame()
{
    // The frame's macro check may still run (screens added after the project
    // was opened are not counted by the root): it must end before the thread
    // object goes with the frame.
    m_MacroData->wait();
}

void Frame::StartMacroThread()
{
    m_MacroData->start(QThread::InheritPriority);
}
