#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/LiveInstances.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "common/StateFace.h"
#include "StcImgList.h"
#include "common/TextMarking.h"

// The stored properties of a frame button, with their defaults.
struct FrameButtonData
{
    FrameButtonData();

    // ---- Basic ----
    StateFace face;                 // its background brush is the object's brush
    quint8 function = 0;            // FrameButton::Function
    // Cached list position of the target (255: the dialog's list was empty).
    // The project record keeps its low byte; the panel's frame field takes
    // 16 bits, so the cache does too.
    quint16 targetPos = 0;
    QString targetNo = QStringLiteral("000");
    // ---- Marking ----
    TextMarking marking;
    // ---- Extend and Display ----
    ObjectConditions conditions;
    quint8 minPressTime = 0;        // units of 100 ms, 0..70
    // ---- Added later ----
    FaceFlashing flashing;          // modes 0 none, 1 text, 2 whole face, 3 background switch
    bool actOnPress = true;
    StcImgList imgList;

    QList<StateFace*> Faces() { return {&face}; }
};

class FrameButtonDlg;

// The frame button: switches the panel to a chosen frame or to the frame
// before its own, opens a chosen pop-up or system window, or closes the
// window that holds it.
//
// A chosen target is referred to by its number as text (the durable
// reference) and a cached list position; whoever needs the target looks it
// up by the number text among the screens of its kind, in list order.
class FrameButton : public ObjectClass<FrameButton, FrameButtonData>, public LiveInstances<FrameButton>
{
public:
    enum { Type = ObjectTypeNumber::FrameButton };
    // The frame functions.
    enum Function : quint8 {
        OpenFrame = 0,
        CloseDialog = 1,
        OpenPreFrame = 2,
        OpenDialog = 3,
        OpenSysDialog = 4,
        CloseSysDialog = 5
    };

    using Dialog = FrameButtonDlg;
    // Where the panel record takes the forms of its addresses.
    enum Slot { FlashingSlot };

    explicit FrameButton(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<FrameButtonData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<FrameButton>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    // Moves the cached list position to where the target's number text is
    // now, when the panel can reach it there (the build runs it before the
    // record; a renumbered or deleted target keeps the old position).
    void FollowReferences();

    // The number text of a screen number: 3 digits for frames and pop-up
    // windows, 4 for system windows (OpenSysDialog).
    static QString TargetNumberText(int screenNumber, quint8 function);
    // Position of the target in its list (frames for OpenFrame, pop-up
    // windows for OpenDialog, system windows for OpenSysDialog), looked up
    // by the number text; -1 when no screen of the list carries it or the
    // function has no chosen target.
    int FindTarget() const;
};
