#pragma once
// The owner-state face (face code 4): one look per state of its owner (a
// moving graphic), which passes the state with every call; a state beyond
// the looks shows the last look. The plain Refresh and Draw, which an owner
// without a state calls, do nothing.
#include "BaseLampFnc.h"
#include "PaintLamp.h"

#include <QDataStream>
#include <memory>
#include <vector>

class LampFnc_FollowStates : public BaseLampFnc
{
public:
    explicit LampFnc_FollowStates(QDataStream& stream);
    ~LampFnc_FollowStates() override;
    BaseLampFnc* Copy() const override { return new LampFnc_FollowStates(*this); }

    bool Refresh() override;
    bool Refresh(unsigned short ownerState) override;
    void Draw(QPainter* painter, QRectF rect) override;
    void Draw(QPainter* painter, QRectF rect, unsigned short ownerState) override;
    // Only the state-taking Draw paints.
    bool PaintsNothing() const override { return true; }
    bool NamePicture(QByteArray& name, bool& opaque, unsigned short ownerState) const override;

private:
    PaintLamp* LookOf(unsigned short ownerState) const;

    quint8 m_Shape = 0;
    std::vector<HeldLook> m_Looks;
};
