#pragma once
#include "StcFrameProp.h"

#include <QGraphicsScene>

class FrameEditForm;
class MacroData;

// One frame of the project as an editable scene. Pop-up and system windows
// are PopupForm scenes derived from it.
class Frame : public QGraphicsScene
{
    Q_OBJECT
public:
    Frame(int number, const QString& name, const StcFrameProp& prop, FrameEditForm* editor);
    ~Frame() override;

    int Number() const { return m_Number; }
    QString Name() const { return m_Name; }
    MacroData* GetMacroData() const { return m_MacroData; }
    const StcFrameProp& Prop() const { return m_Prop; }

    // Starts the syntax check of the frame's own macros.
    virtual void StartMacroThread();

protected:
    int m_Number;
    QString m_Name;
    MacroData* m_MacroData;
    StcFrameProp m_Prop;
};
