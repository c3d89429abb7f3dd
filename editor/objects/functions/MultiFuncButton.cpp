#include "functions/MultiFuncButton.h"

#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "DataTypes.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIStart.h"
#include "UtilityHMI.h"
#include "ValueText.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QVariant>

namespace MultiFuncButtonRecord {

const char* const LostFontChinese =
    "编号为%1 的多功能按钮在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The multi-function button with the number %1 loses the font %3 in the language %2.The touch screen may not be "
    "able to display the font after downloading, please reset the font of the control!";

// The most steps the project record's count byte can hold, and the most
// sub-function records the panel reads (its count is a signed byte).
constexpr int MaxRecordSteps = 255;
constexpr int MaxPanelSteps = 127;

// The smallest step record: kind, empty name, the oldest address form,
// target kind and position, data type, empty value, jog level.
constexpr qint64 MinStepBytes = 1 + 4 + 11 + 1 + 1 + 1 + 4 + 1;

// The panel's button functions of the steps.
enum Code : qint8 {
    CodeBitSet = 0,
    CodeBitReset = 1,
    CodeBitSwitch = 2,
    CodeBitPressOn = 3,
    CodeBitPressOff = 4,
    CodeConst = 5,
    CodeNumberInput = 10,
    CodeMultiFunction = 15,
    CodeFrame = 20,
    CodeOpenDialog = 21,
};

// A register's base in its triple: 9 stands for BCD.
int Radix(quint8 dataType)
{
    return dataType == DataType_Bcd16 || dataType == DataType_Bcd32 ? 9 : 10;
}

// The keypad's limits of a user-input step's data type.
struct Limits
{
    QVariant maximum;
    QVariant minimum;
};

Limits InputLimits(quint8 dataType)
{
    switch (dataType) {
    case DataType_UInt32:
        return {QVariant(qlonglong(4294967295LL)), QVariant(0)};
    case DataType_Int16:
        return {QVariant(32767), QVariant(-32768)};
    case DataType_Int32:
        return {QVariant(2147483647), QVariant(qlonglong(-2147483648LL))};
    case DataType_Bcd16:
        return {QVariant(qulonglong(0x9999)), QVariant(0)};
    case DataType_Bcd32:
        return {QVariant(qulonglong(0x99999999)), QVariant(0)};
    case DataType_Float:
        return {QVariant(999999999.9999), QVariant(-999999999.9999)};
    default:
        return {QVariant(65535), QVariant(0)};
    }
}

// What the panel does with a step's register: a toggle and a typed value
// need what the device holds, the other steps only write it.
QList<AddressUse> StepUses(const StcMultiFunc& step)
{
    using AddressRows::Write;
    const quint8 words = step.IsCoil() ? 1 : quint8(Utility::GetRegCount(step.dataType));
    switch (step.kind) {
    case StcMultiFunc::SetCoil:
    case StcMultiFunc::ResetCoil:
    case StcMultiFunc::CoilJog:
    case StcMultiFunc::WriteData:
        return Write(words);
    default:  // toggle, user input (and unknown kinds, which the panel gets as user input)
        return {AddressUse{AddressUse::Read, words, false}, AddressUse{AddressUse::Write, words, false}};
    }
}

} // namespace MultiFuncButtonRecord

MultiFuncButtonData::MultiFuncButtonData()
{
    face.picture.path = QStringLiteral(":/libdirection1/sysDir_30");
    ObjectRecord::ResetPictureList(imgList, {&face.picture});
}

int MultiFuncButtonData::CountOf(quint8 kind) const
{
    int count = 0;
    for (const StcMultiFunc& step : steps)
        count += step.kind == kind ? 1 : 0;
    return count;
}

QString MultiFuncButton::GetFuncName(quint8 kind)
{
    static const char* const names[7][2] = {
        {"置位线圈", "Set Coil"},   {"复位线圈", "Reset Coil"}, {"线圈交替", "Coil Turn"}, {"画面跳转", "Frame Jump"},
        {"写入数据", "Write Data"}, {"用户输入", "User Input"}, {"线圈点动", "Coil Jog"},
    };
    const int row = kind <= StcMultiFunc::CoilJog ? kind : 0;
    return g_CurLang == QLatin1String("English") ? QString::fromLatin1(names[row][1])
                                                  : QString::fromUtf8(names[row][0]);
}

const AddressTable<MultiFuncButtonData>& MultiFuncButton::Addresses()
{
    using namespace AddressRows;
    using Data = MultiFuncButtonData;
    // Every step but the frame jump reaches a coil or a register; a button
    // that cannot reach one is no button, so they are strict.
    static const AddressTable<Data> table(
        {TouchNamedInList(Conditions<Data>()),
         FlashingBit<Data, &Data::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"), FlashingSlot)},
        {AddressListRow<Data>{
            "", "", [](const Data& d) { return int(d.steps.size()); },
            [](Data& d, int i) -> StcAddr& { return d.steps[size_t(i)].address; },
            [](const Data& d, int i, const AddressWalk&) { return d.steps[size_t(i)].kind != StcMultiFunc::FrameJump; },
            StepSlot, true,
            [](const Data& d, int i, const AddressWalk&) {
                return QStringLiteral("-") + GetFuncName(d.steps[size_t(i)].kind)
                       + QCoreApplication::translate("AddressRoles", "地址");
            },
            [](const Data& d, int i) {
                const StcMultiFunc& step = d.steps[size_t(i)];
                return PanelRead{step.dataType, step.IsCoil() ? 10 : MultiFuncButtonRecord::Radix(step.dataType)};
            },
            [](const Data& d, int i, const AddressWalk&) {
                return MultiFuncButtonRecord::StepUses(d.steps[size_t(i)]);
            }}},
        // the steps, touch conditions, display condition, flashing
        {AddressTable<Data>::ListAt(0), 1, 2, 3, 0, 4});
    return table;
}

MultiFuncButton::MultiFuncButton(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 3;
    m_Brush = QBrush(QColor(192, 192, 192), Qt::SolidPattern);
}

void MultiFuncButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    face.Paint(painter, *this, GetLocalRect(), m_Brush, marking.displayLang);
}

const RecordLayout<MultiFuncButton>& MultiFuncButton::Record()
{
    using namespace MultiFuncButtonRecord;
    using Layout = RecordLayout<MultiFuncButton>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<MultiFuncButton>(),
        Layout::Value(&MultiFuncButton::m_FaceStyle),
        StateFace::ColoursRecord<MultiFuncButton>(&MultiFuncButton::face, &MultiFuncButton::m_Brush),
        // Every step the byte counts, beyond the dialog's limits too: the
        // panel record copes with them.
        Layout::Counted<quint8>(&MultiFuncButton::steps, StcMultiFunc::Record(), MaxRecordSteps, MinStepBytes),
        Layout::Block(TextMarking::Record(), &MultiFuncButton::marking),
        Layout::Block(StateFace::TextsRecord(), &MultiFuncButton::face),
        Layout::Block(StateFace::StylesRecord(), &MultiFuncButton::face),
        ObjectRecord::LostFontsRecord<MultiFuncButton>(LostFontChinese, LostFontEnglish, &MultiFuncButton::face),
        Layout::Value(&MultiFuncButton::face, &StateFace::textFlicker),
        Layout::Block(StateFace::PictureRecord(), &MultiFuncButton::face),
        Layout::Block(ObjectConditions::TouchRecord(), &MultiFuncButton::conditions),
        Layout::Block(ObjectConditions::InformRecord(), &MultiFuncButton::conditions),
        Layout::Value(&MultiFuncButton::minPressTime),
        Layout::Block(ObjectConditions::DisplayRecord(), &MultiFuncButton::conditions),
        Layout::Block(FaceFlashing::Record(), &MultiFuncButton::flashing).Since("V107"),
        ObjectRecord::TailRecord<MultiFuncButton>(),
    };
    return layout;
}

QList<StcMultiFunc*> MultiFuncButton::JumpSteps(bool window)
{
    return JumpSteps(steps, window);
}

QList<StcMultiFunc*> MultiFuncButton::JumpSteps(std::vector<StcMultiFunc>& steps, bool window)
{
    QList<StcMultiFunc*> jumps;
    for (StcMultiFunc& step : steps) {
        if (step.kind != StcMultiFunc::FrameJump)
            continue;
        const bool toWindow = step.targetKind >= StcMultiFunc::AWindow;
        if (window ? toWindow : step.targetKind == StcMultiFunc::AFrame)
            jumps << &step;
    }
    return jumps;
}

int MultiFuncButton::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace MultiFuncButtonRecord;
    const QString name = ObjectName();
    PanelRecord::WriteHead(s, *this, PanelRecord::PressTimeForTarget(minPressTime, name, context), 0, false, 0,
                           context);
    conditions.CompileToPanel(s, true, context);
    PanelRecord::WriteStaticFace(s, m_FaceStyle, flashing, Addresses().PanelForm(*this, FlashingSlot, context), face,
                                 m_Brush, *this, marking.sameText, context);

    // The steps in their order, the frame jump last, so that the screen
    // changes after everything else the touch does. A constant no dialog
    // would take is left out rather than written as 0; the count is that
    // of the records that follow it, so the panel never reads the next
    // object's bytes as a step.
    QList<int> written;
    QList<int> jumps;
    for (int i = 0; i < int(steps.size()); ++i) {
        const StcMultiFunc& step = steps[size_t(i)];
        if (step.kind == StcMultiFunc::FrameJump) {
            if (!jumps.isEmpty()) {
                if (context.FirstPass())
                    context.Warn(QCoreApplication::translate(
                                     "MultiFuncButton", "%1：第%2步是第二个画面跳转，该步骤未写入触摸屏（只执行第%3步的跳转）!")
                                     .arg(name)
                                     .arg(i + 1)
                                     .arg(jumps.first() + 1));
                continue;
            }
            jumps << i;
            continue;
        }
        if (step.kind == StcMultiFunc::WriteData) {
            const ValueText value = ValueText::Parse(step.value, step.dataType);
            if (!value.Ok()) {
                if (context.FirstPass())
                    context.Warn(QCoreApplication::translate(
                                     "MultiFuncButton", "%1：第%2步的写入数值\"%3\"有误（%4），该步骤未写入触摸屏!")
                                     .arg(name)
                                     .arg(i + 1)
                                     .arg(step.value, value.Refusal()));
                continue;
            }
        }
        written << i;
    }
    if (written.size() + jumps.size() > MaxPanelSteps) {
        if (context.FirstPass())
            context.Warn(QCoreApplication::translate("MultiFuncButton",
                                                     "%1：触摸屏最多执行%2个步骤，第%3步起的步骤未写入触摸屏!")
                             .arg(name)
                             .arg(MaxPanelSteps)
                             .arg(written.at(MaxPanelSteps - jumps.size()) + 1));
        written = written.mid(0, MaxPanelSteps - jumps.size());
    }
    written << jumps;
    s << qint8(CodeMultiFunction) << qint8(written.size());
    for (int i : written)
        CompileStep(s, i, context);
    return 0;
}

void MultiFuncButton::CompileStep(QDataStream& s, int index, const RecordContext& context) const
{
    using namespace MultiFuncButtonRecord;
    const StcMultiFunc& step = steps[size_t(index)];
    const bool pressFlag = context.TargetAtLeast(107);
    switch (step.kind) {
    case StcMultiFunc::SetCoil:
    case StcMultiFunc::ResetCoil:
    case StcMultiFunc::CoilToggle:
        s << qint8(step.kind) << Addresses().PanelForm(*this, StepSlot, index, context);
        if (pressFlag)
            s << step.actOnPress;
        break;
    case StcMultiFunc::CoilJog:
        // A jog acts on press and on release alike.
        s << qint8(step.jogLevel ? CodeBitPressOn : CodeBitPressOff) << Addresses().PanelForm(*this, StepSlot, index, context);
        break;
    case StcMultiFunc::FrameJump:
        CompileJump(s, step, context);
        break;
    case StcMultiFunc::WriteData:
        s << qint8(CodeConst) << qint8(UtilityHMI::DataTypeToValueType(step.dataType))
          << Addresses().PanelForm(*this, StepSlot, index, context);
        if (pressFlag)
            s << step.actOnPress;
        ValueText::Parse(step.value, step.dataType).Write(s);
        break;
    default:  // user input, and a kind the list does not know
        CompileUserInput(s, index, context);
        break;
    }
}

void MultiFuncButton::CompileJump(QDataStream& s, const StcMultiFunc& step, const RecordContext& context) const
{
    using namespace MultiFuncButtonRecord;
    switch (step.targetKind) {
    case StcMultiFunc::StartFrame: {
        const qint8 start = g_HMI && g_HMI->hmiConfig ? g_HMI->hmiConfig->hmiStart.startFrame : qint8(0);
        // Stored in a signed byte with -1 for none.
        s << qint8(CodeFrame) << qint16(start == -1 ? -1 : int(quint8(start)));
        break;
    }
    case StcMultiFunc::PreviousFrame:
        s << qint8(CodeFrame) << PanelRecord::PreviousFramePosition(*this);
        break;
    case StcMultiFunc::AFrame:
        s << qint8(CodeFrame) << qint16(step.targetPos);
        break;
    default:  // a pop-up window
        s << qint8(CodeOpenDialog) << qint8(step.targetPos);
        break;
    }
    if (context.TargetAtLeast(107))
        s << step.actOnPress;
}

void MultiFuncButton::CompileUserInput(QDataStream& s, int index, const RecordContext& context) const
{
    using namespace MultiFuncButtonRecord;
    const StcMultiFunc& step = steps[size_t(index)];
    // The keypad shows the register's present value (option bit 0); no
    // state table, fixed limits.
    s << qint8(CodeNumberInput) << false << qint8(1) << qint8(step.dataType == DataType_Float ? 4 : 0)
      << Addresses().PanelForm(*this, StepSlot, index, context);
    if (context.TargetAtLeast(107))
        s << step.actOnPress;
    const Limits limits = InputLimits(step.dataType);
    s << limits.maximum << limits.minimum << float(1.0) << float(0.0);
    s << qint8(0) << qint16(0) << qint16(0) << qint16(0) << QVariant();
}
