/*
 * Edits a working copy of an animation's properties, reached through Data(), and shows its faces
 * on a lamp in the preview. The constructor loads the widgets from that copy first and connects
 * the signals last, so loading does not run the slots connected there. Movement mode, speed,
 * switching and face size go into the copy as they change, followed by Changed, which refreshes
 * the lamp. The start bit's options, the data type, the return flag and the coordinates shown are
 * collected by WriteOwn.
 */
#include "dynamics/AnimationShowDlg.h"

#include "DataTypes.h"
#include "common/PropertyDialogKit.h"
#include "lamps/MStateLight.h"
#include "ui_animationshowdlg.h"

#include <QButtonGroup>

AnimationShowDlg::AnimationShowDlg(const AnimationShow* object, QWidget* parent)
    : MultiStateDialog(object, parent)
    , ui(new Ui::AnimationShowDlg)
    , m_PosMode(new QButtonGroup(this))
    , m_FaceHolder(new MStateLight(QRectF(10, 10, 100, 100)))
    , m_Origin(object ? object->pos() : QPointF())
{
    ui->setupUi(this);
    // the animation's own copy carries the value; the lamp shows its faces
    SetUpFrameWithoutPreview("MeterAnimation");
    PropertyDialogKit::SetupPreview(this, ui->gvPreview, m_FaceHolder);
    const QSize screen = PropertyDialogKit::ScreenSize(object);
    const int sceneWidth = screen.width();
    const int sceneHeight = screen.height();
    MultiStatePages::Options options;
    options.flashing = false;
    options.minStates = AnimationShowData::MinStates;
    options.maxStates = AnimationShowData::MaxStates;
    ui->states->Use(options);
    UseStatePages(ui->states, MultiStatePages::FlashingModes(), false, &Data().faceStyle);
    // its own wording of the display bit's refusal
    UseConditions(&Data().conditions, nullptr, ConditionsPage::DefaultLabelsShowingBitAs(tr("显示选项卡-控制位地址")));

    const AnimationShowData& d = Data();
    // The ids are the values of timedMove: 0 for the register, 1 for the timer.
    // btngpMoveStyleClick relies on this.
    m_PosMode->addButton(ui->rdoRegisterPosition, 0);
    m_PosMode->addButton(ui->rdoClockPosition, 1);
    m_PosMode->button(d.timedMove ? 1 : 0)->setChecked(true);
    ui->cbDataType->addItems({Utility::GetDataTypeName(DataType_UInt16), Utility::GetDataTypeName(DataType_UInt32)});
    // a stored type the list does not offer (a BCD or signed one) is shown
    // as an entry of its own, so that OK keeps it
    DialogKit::ShowEntry(ui->cbDataType, Utility::GetDataTypeName(d.dataType));
    ui->cbSwitchState->addItems({tr("基于位置"), tr("基于时间")});
    ui->cbSwitchState->setCurrentIndex(d.stateSwitchMode == AnimationShowData::ByTime ? 1 : 0);
    ui->spinSpeed->setValue(d.moveInterval);
    ui->spinSwitchPeriod->setValue(d.stateSwitchPeriod);
    ui->ckbReturn->setChecked(d.returnToStart);
    ui->ckbBitTrigger->setChecked(d.triggerEnabled);
    ui->ckbAutoReset->setChecked(d.triggerAutoReset);
    // The maximum is set before the value because QSpinBox clamps to its range: with its default
    // maximum of 99, a stored width of 300 would show as 99.
    ui->spinVectorGraphWidth->setMaximum(sceneWidth);
    ui->spinVectorGraphHeight->setMaximum(sceneHeight);
    ui->spinXCoordinate->setMaximum(sceneWidth);
    ui->spinYCoordinate->setMaximum(sceneHeight);
    ui->spinVectorGraphWidth->setValue(d.pictureWidth);
    ui->spinVectorGraphHeight->setValue(d.pictureHeight);
    // Entry i stands for point i, so the list's index serves directly as the track index. Filling
    // the list selects its first entry, which matches the initial m_CurTrackPoint of 0.
    for (int i = 0; i < d.track.size(); ++i)
        ui->cbPointTrack->addItem(tr("位置") + QString::number(i));
    ShowPoint(0);
    ShowPositionMode(d.timedMove);
    ShowTrigger(d.triggerEnabled);
    DialogKit::SetVisible({ui->lbSwitchPeriod, ui->spinSwitchPeriod, ui->lbSwPeriodUint}, d.stateSwitchMode != 0);
    LoadAddressFields();
    FinishStates();
    Utility::AdjustChildrenSize(this);
    // Gives the lamp its first faces; until then it still has its own defaults.
    Changed();

    connect(ui->btnCtrlAddr, &QPushButton::clicked, this, [this] { PickAddressFor(ui->editCtrlAddr); });
    connect(ui->btnTriggerAddr, &QPushButton::clicked, this, [this] { PickAddressFor(ui->editTriggerAddr); });
    // idClicked is not emitted by setChecked, so only a click on a button reaches the slot.
    connect(m_PosMode, &QButtonGroup::idClicked, this, &AnimationShowDlg::btngpMoveStyleClick);
    // Only the visibility changes here; ReadChoices takes the check box's value into the data.
    connect(ui->ckbBitTrigger, &QCheckBox::stateChanged, this, [this](int state) { ShowTrigger(state != 0); });
    connect(ui->spinSpeed, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        Data().moveInterval = quint8(value);
        Changed();
    });
    connect(ui->cbSwitchState, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        // An index of -1, meaning no selection, is stored as 0, switching by position.
        Data().stateSwitchMode = quint8(qMax(0, index));
        DialogKit::SetVisible({ui->lbSwitchPeriod, ui->spinSwitchPeriod, ui->lbSwPeriodUint}, index != 0);
        Changed();
    });
    connect(ui->spinSwitchPeriod, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        Data().stateSwitchPeriod = quint8(value);
        Changed();
    });
    connect(ui->spinVectorGraphWidth, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        Data().pictureWidth = quint16(value);
        Changed();
    });
    connect(ui->spinVectorGraphHeight, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        Data().pictureHeight = quint16(value);
        Changed();
    });
    connect(ui->cbPointTrack, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AnimationShowDlg::cbPointTrackIndexChanged);
}

// Only the form is deleted by hand: the button group has the dialog as its parent, and the lamp
// belongs to the preview's scene.
AnimationShowDlg::~AnimationShowDlg()
{
    delete ui;
}

void AnimationShowDlg::Changed()
{
    MultiStateDialog::Changed();
    const AnimationShowData& d = Data();
    // Starts from the lamp's own properties and replaces only what concerns the faces, so its
    // other settings survive each refresh.
    MStateLight::Properties faces = m_FaceHolder->GetProperties();
    faces.faceStyle = d.faceStyle;
    MultiStateData& shown = faces.data;
    shown.faces = d.faces;
    shown.bgBrushes = d.bgBrushes;
    // an animation's faces neither flash nor scroll
    shown.flashings.assign(d.faces.size(), FaceFlashing());
    // Like the flashings, one default entry per face, so that the lists keep the same length as
    // the faces when states are added or removed.
    shown.scrolls.assign(d.faces.size(), MultiStateData::StateScroll());
    shown.curState = d.curState;
    shown.marking = d.marking;
    shown.allTransparent = d.allTransparent;
    shown.imgList = d.imgList;
    m_FaceHolder->SetProperties(faces);
    m_FaceHolder->update();
}

// The two groups of rows are opposites: one is shown exactly when the other is hidden.
void AnimationShowDlg::ShowPositionMode(bool timed)
{
    DialogKit::SetVisible({ui->gbCtrlAddr, ui->lbDataType, ui->cbDataType, ui->lbCtrlAddr, ui->editCtrlAddr,
                           ui->btnCtrlAddr},
                          !timed);
    DialogKit::SetVisible({ui->gbAutoControlPosition, ui->lbSpeedUnit, ui->spinSpeed, ui->lbSpeed, ui->lbSwitchState,
                           ui->cbSwitchState},
                          timed);
}

void AnimationShowDlg::ShowTrigger(bool on)
{
    DialogKit::SetVisible({ui->lbTriggerAddr, ui->editTriggerAddr, ui->btnTriggerAddr, ui->ckbAutoReset}, on);
}

void AnimationShowDlg::btngpMoveStyleClick(int id)
{
    Data().timedMove = id == 1;
    ShowPositionMode(id == 1);
    Changed();
}

// An index outside the track, such as -1 from an empty list, leaves the coordinates as they are.
void AnimationShowDlg::ShowPoint(int index)
{
    const QPolygonF& track = Data().track;
    if (index < 0 || index >= track.size())
        return;
    // The track is in item coordinates and the boxes show frame coordinates: a point (50, 40) of
    // an object at (100, 50) appears as 150 and 90.
    const QPointF scene = track.at(index) + m_Origin;
    // Showing a point is not an edit, so the boxes stay silent until the function returns.
    const QSignalBlocker blockX(ui->spinXCoordinate);
    const QSignalBlocker blockY(ui->spinYCoordinate);
    ui->spinXCoordinate->setValue(int(scene.x()));
    ui->spinYCoordinate->setValue(int(scene.y()));
}

// The reverse of ShowPoint: 150 and 90 with the object at (100, 50) are stored as (50, 40). An
// index outside the track stores nothing.
void AnimationShowDlg::CommitPoint(int index)
{
    QPolygonF& track = Data().track;
    if (index < 0 || index >= track.size())
        return;
    track[index] = QPointF(ui->spinXCoordinate->value(), ui->spinYCoordinate->value()) - m_Origin;
}

void AnimationShowDlg::cbPointTrackIndexChanged(int index)
{
    // The point being left must be stored before ShowPoint overwrites the boxes, or the
    // coordinates typed for it would be lost.
    CommitPoint(m_CurTrackPoint);
    ShowPoint(index);
    m_CurTrackPoint = index;
}

void AnimationShowDlg::ReadChoices(AnimationShowData& data) const
{
    data.timedMove = ui->rdoClockPosition->isChecked();
    data.triggerEnabled = ui->ckbBitTrigger->isChecked();
    // The type is found by the text shown, which also covers an extra entry made for a stored
    // type; a negative result becomes 0.
    data.dataType = quint8(qMax(0, Utility::GetDataType(ui->cbDataType->currentText())));
}

// Stops at the first failure, so the message comes from the address fields first, then the display
// condition, then the states.
bool AnimationShowDlg::Check(QString* failure)
{
    return CheckAddressFields(failure) && CheckConditionAddresses(failure) && CheckStates(failure);
}

void AnimationShowDlg::WriteOwn()
{
    AnimationShowData& d = Data();
    ReadChoices(d);
    d.triggerAutoReset = ui->ckbAutoReset->isChecked();
    d.returnToStart = ui->ckbReturn->isChecked();
    // The point on display has not been left, so its coordinates are still only in the boxes and
    // would otherwise be lost at OK.
    CommitPoint(ui->cbPointTrack->currentIndex());
}
