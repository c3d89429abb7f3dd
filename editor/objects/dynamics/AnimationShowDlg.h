#pragma once
#include "dynamics/AnimationShow.h"
#include "lamps/MultiStateDialog.h"

#include <QPointF>

class MStateLight;
class QButtonGroup;

namespace Ui {
class AnimationShowDlg;
}

// The property dialog of the animation (MultiStateDialog): its function
// page holds how the face moves (to the point a register names, or on a
// timer with the state following the point or changing by time) and the
// start bit; the appearance pages are the multi-state pages without
// flashing (1 to 32 states); the track page the face's size and the
// coordinates of each track point, in the frame's coordinates; the display
// page the display condition. The coordinates shown are stored into their
// point when another point is chosen and at OK. The preview is a
// multi-state lamp that shows the face of the current state as edited,
// without the track.
class AnimationShowDlg : public MultiStateDialog<AnimationShow>
{
    Q_OBJECT
public:
    AnimationShowDlg(const AnimationShow* object, QWidget* parent = nullptr);
    ~AnimationShowDlg() override;

public Q_SLOTS:
    void btngpMoveStyleClick(int id);
    void cbPointTrackIndexChanged(int index);

    // The lamp of the preview that shows the faces.
    const MStateLight* FaceHolder() const { return m_FaceHolder; }

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(AnimationShowData& data) const override;
    // The face holder takes the states' faces as edited.
    void Changed() override;

private:
    void ShowPositionMode(bool timed);
    void ShowTrigger(bool on);
    // The point shown into the track, in item coordinates.
    void CommitPoint(int index);
    void ShowPoint(int index);

    Ui::AnimationShowDlg* ui;
    QButtonGroup* m_PosMode;
    MStateLight* m_FaceHolder;   // the preview's scene owns it
    QPointF m_Origin;         // the object's position in its frame
    int m_CurTrackPoint = 0;
};
