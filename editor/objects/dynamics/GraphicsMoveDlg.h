#pragma once
#include "dynamics/GraphicsMove.h"
#include "lamps/MultiStateDialog.h"

class QLabel;
class QSpinBox;

namespace Ui {
class GraphicsMoveDlg;
}

// The property dialog of the graphics move (MultiStateDialog): its basic
// page holds the data type, the watched word and the move style with two
// pairs of limits whose captions and ranges follow the style (X or Y
// coordinates over the frame's size, the ratio up to 32767); the
// appearance pages are the multi-state pages (1 to 32 states); the display
// page holds the display condition. OK refuses a lower limit above its
// upper one (the ratio pair only where it holds Y) and, in the
// proportional styles, equal coordinate limits, over which the panel would
// never move the object; a ratio pair that is no range is taken.
class GraphicsMoveDlg : public MultiStateDialog<GraphicsMove>
{
    Q_OBJECT
public:
    GraphicsMoveDlg(const GraphicsMove* object, QWidget* parent = nullptr);
    ~GraphicsMoveDlg() override;

public Q_SLOTS:
    void cbMoveStyleIndexChanged(int index);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(GraphicsMoveData& data) const override;

private:
    // Captions, ranges, values and visibility of the limit pairs for the
    // move style shown.
    void ShowMoveStyle();
    bool CheckLimits(QString* failure);

    Ui::GraphicsMoveDlg* ui;
    int m_SceneWidth = 800;
    int m_SceneHeight = 480;
};
