#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/LiveInstances.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "common/StateFace.h"
#include "common/TextMarking.h"
#include "functions/StcMultiFunc.h"
#include "StcImgList.h"

#include <QList>

#include <vector>

// The stored properties of a multi-function button, with their defaults.
struct MultiFuncButtonData
{
    MultiFuncButtonData();

    // The dialog's limit: at most eight steps, one of them a frame jump (the
    // panel record moves it to the end). A project record may hold more
    // (one byte counts them); it is read and saved back as it is.
    static constexpr int MaxSteps = 8;

    // ---- Basic ----
    StateFace face;                 // its background brush is the object's brush
    // A vector, not a shared list: the build knows each step's address by
    // its record, which a copy-on-write list would move on its next write.
    std::vector<StcMultiFunc> steps;
    // ---- Marking ----
    TextMarking marking;
    // ---- Extend and Display ----
    ObjectConditions conditions;
    quint8 minPressTime = 0;        // units of 100 ms, 0..70
    // ---- Added later ----
    FaceFlashing flashing;          // modes 0 none, 1 text, 2 whole face, 3 background switch
    StcImgList imgList;

    QList<StateFace*> Faces() { return {&face}; }
    // How many steps are of `kind`.
    int CountOf(quint8 kind) const;
};

class MultiFuncButtonDlg;

// The multi-function button: runs up to eight function steps, one after
// the other, when it is touched (coils set, reset, toggled or jogged,
// constants written, a value typed in, and last a frame jump).
class MultiFuncButton : public ObjectClass<MultiFuncButton, MultiFuncButtonData>,
                        public LiveInstances<MultiFuncButton>
{
public:
    enum { Type = ObjectTypeNumber::MultiFuncButton };
    using Dialog = MultiFuncButtonDlg;
    // Where the panel record takes the forms of its addresses.
    enum Slot { FlashingSlot, StepSlot };

    explicit MultiFuncButton(const QRectF& rect, QGraphicsItem* parent = nullptr);

    // The name of a step kind in the interface language (an unknown kind
    // is named as a set coil).
    static QString GetFuncName(quint8 kind);

    static const AddressTable<MultiFuncButtonData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<MultiFuncButton>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The steps in their order and the frame jump last. Of more frame jumps
    // (a record the dialog did not make) the first is written and the
    // others are left out, so that one touch changes the screen once; the
    // panel counts its steps in a signed byte, so steps past 127 are left
    // out too. The build's first pass says so.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

    // The frame-jump steps that open a frame (or, with `window`, a pop-up
    // window) of the project's lists by its position.
    QList<StcMultiFunc*> JumpSteps(bool window);
    // The same of a list of steps (a button's stored properties).
    static QList<StcMultiFunc*> JumpSteps(std::vector<StcMultiFunc>& steps, bool window);

private:
    // One step's sub-function record.
    void CompileStep(QDataStream& s, int index, const RecordContext& context) const;
    void CompileJump(QDataStream& s, const StcMultiFunc& step, const RecordContext& context) const;
    void CompileUserInput(QDataStream& s, int index, const RecordContext& context) const;
};
