#include "buttons/FrameButton.h"

#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "EditorGlobals.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIParam.h"
#include "PopupForm.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace FrameButtonRecord {

const char* const LostFontChinese =
    "编号为%1 的画面按钮在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The frame button with the number %1 loses the font %3 in the language %2.The touch screen may not be able to "
    "display the font after downloading, please reset the font of the control!";

// The screens of one list as frames, in list order.
QList<Frame*> ScreensOf(quint8 function)
{
    QList<Frame*> screens;
    if (!g_HMI || !g_HMI->editForm)
        return screens;
    const FrameEditForm* form = g_HMI->editForm;
    if (function == FrameButton::OpenFrame || function == FrameButton::OpenPreFrame) {
        screens = form->frameList;
        return screens;
    }
    const QList<PopupForm*>& windows =
        (function == FrameButton::OpenSysDialog || function == FrameButton::CloseSysDialog) ? form->sysWindowList
                                                                                          : form->popupList;
    for (PopupForm* window : windows)
        screens << window;
    return screens;
}

// Projects before V103T03 named their screen files after the screen's list
// position directly followed by its three-digit number (pop-up windows
// counting on after the frames). The whole leading run of digits is taken:
// its last three digits are the number, the digits before them the
// position, so position 1 never matches the file of position 10.
struct LegacyName
{
    QString position;
    QString number;
};

LegacyName ParseLegacyName(const QString& fileName)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+"));
    const QString run = digits.match(QFileInfo(fileName).completeBaseName()).captured(0);
    if (run.size() < 4)
        return {};
    return {run.left(run.size() - 3), run.right(3)};
}

// The number text of the screen file of list position `position` among the
// files matching `pattern`, or "" when there is none.
QString LegacyNumber(const QDir& folder, const QString& pattern, int position)
{
    const QString wanted = QString::number(position);
    for (const QString& name : folder.entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        const LegacyName parsed = ParseLegacyName(name);
        if (parsed.position == wanted)
            return parsed.number;
    }
    return QString();
}

// The target number text of an old project's open-frame or open-window
// button, derived from the project's screen files; "" when none matches.
QString LegacyTargetNo(quint8 function, int targetPos)
{
    if (!g_HMI || !g_HMI->hmiParam || !HMI::IsSafePanelName(g_HMI->hmiParam->name))
        return QString();
    const QDir folder(g_SaveDir + "/" + g_HMI->hmiParam->name + "/Frame");
    if (function == FrameButton::OpenFrame)
        return LegacyNumber(folder, QStringLiteral("*.frm"), targetPos);
    const int frameCount = folder.entryList({QStringLiteral("*.frm")}, QDir::Files).size();
    return LegacyNumber(folder, QStringLiteral("*.pfm"), targetPos + frameCount);
}

// The list position of the screen holding the button in the list of
// `function`'s screen kind, or -1.
int HolderPosition(const QGraphicsItem& item, quint8 function)
{
    const QList<Frame*> screens = ScreensOf(function);
    for (int i = 0; i < screens.size(); ++i) {
        if (screens.at(i) == item.scene())
            return i;
    }
    return -1;
}

} // namespace FrameButtonRecord

FrameButtonData::FrameButtonData()
{
    face.picture.path = QStringLiteral(":/libbtn2/sysBtn_57");
    ObjectRecord::ResetPictureList(imgList, {&face.picture});
}

const AddressTable<FrameButtonData>& FrameButton::Addresses()
{
    using namespace AddressRows;
    static const AddressTable<FrameButtonData> table({
        Conditions<FrameButtonData>(),
        FlashingBit<FrameButtonData, &FrameButtonData::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"),
                                                                FlashingSlot),
    },
        {},
        // touch conditions, display condition, flashing
        {1, 2, 3, 0, 4});
    return table;
}

FrameButton::FrameButton(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 19;
    m_Brush = QBrush(QColor(192, 192, 192), Qt::SolidPattern);
}

void FrameButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    face.Paint(painter, *this, GetLocalRect(), m_Brush, marking.displayLang);
}

QString FrameButton::TargetNumberText(int screenNumber, quint8 function)
{
    return QStringLiteral("%1").arg(screenNumber, function == OpenSysDialog ? 4 : 3, 10, QLatin1Char('0'));
}

int FrameButton::FindTarget() const
{
    if (function != OpenFrame && function != OpenDialog && function != OpenSysDialog)
        return -1;
    // Numbers are compared first, so that a build does not format every
    // screen's number for every button.
    bool ok = false;
    const int wanted = targetNo.toInt(&ok, 10);
    if (!ok)
        return -1;
    const QList<Frame*> screens = FrameButtonRecord::ScreensOf(function);
    for (int i = 0; i < screens.size(); ++i) {
        if (screens.at(i)->Number() == wanted && TargetNumberText(wanted, function) == targetNo)
            return i;
    }
    return -1;
}

const RecordLayout<FrameButton>& FrameButton::Record()
{
    using namespace FrameButtonRecord;
    using Layout = RecordLayout<FrameButton>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<FrameButton>(),
        Layout::Value(&FrameButton::m_FaceStyle),
        StateFace::ColoursRecord<FrameButton>(&FrameButton::face, &FrameButton::m_Brush),
        Layout::Value(&FrameButton::function),
        // The stored position keeps its low byte; the number text is the reference.
        Layout::As<quint8>(&FrameButton::targetPos),
        // The number text came with V103T04, the version after V103T03; an
        // older button finds it from the screen files' names.
        Layout::Value(&FrameButton::targetNo).Since("V103T04").Otherwise([](FrameButton& button, const RecordContext&) {
            if (button.function != OpenFrame && button.function != OpenDialog)
                return;
            const QString legacy = LegacyTargetNo(button.function, button.targetPos);
            if (!legacy.isEmpty())
                button.targetNo = legacy;
        }),
        Layout::Block(TextMarking::Record(), &FrameButton::marking),
        Layout::Block(StateFace::TextsRecord(), &FrameButton::face),
        Layout::Block(StateFace::StylesRecord(), &FrameButton::face),
        ObjectRecord::LostFontsRecord<FrameButton>(LostFontChinese, LostFontEnglish, &FrameButton::face),
        Layout::Value(&FrameButton::face, &StateFace::textFlicker),
        Layout::Block(StateFace::PictureRecord(), &FrameButton::face),
        Layout::Block(ObjectConditions::TouchRecord(), &FrameButton::conditions),
        Layout::Block(ObjectConditions::InformRecord(), &FrameButton::conditions),
        Layout::Value(&FrameButton::minPressTime),
        Layout::Block(ObjectConditions::DisplayRecord(), &FrameButton::conditions),
        ObjectRecord::LaterFieldsRecord<FrameButton>(&FrameButton::flashing, &FrameButton::actOnPress),
        ObjectRecord::TailRecord<FrameButton>(),
    };
    return layout;
}

void FrameButton::FollowReferences()
{
    const int found = FindTarget();
    const bool frame = function != OpenDialog && function != OpenSysDialog;
    if (found >= 0 && (frame || found <= 255))
        targetPos = quint16(found);
}

int FrameButton::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace FrameButtonRecord;
    // Panels before V105 have no system windows: the button is left out.
    const bool sysWindow = function == OpenSysDialog || function == CloseSysDialog;
    if (sysWindow && !context.TargetAtLeast(105))
        return 0;

    const QString name = ObjectName();
    PanelRecord::WriteHead(s, *this, PanelRecord::PressTimeForTarget(minPressTime, name, context), 0, false, 0,
                           context);
    conditions.CompileToPanel(s, true, context);
    PanelRecord::WriteStaticFace(s, m_FaceStyle, flashing, Addresses().PanelForm(*this, FlashingSlot, context), face,
                                 m_Brush, *this, marking.sameText, context);

    switch (function) {
    case CloseDialog:
    case CloseSysDialog:
        s << qint8(function == CloseDialog ? 22 : 40) << qint8(HolderPosition(*this, function));
        break;
    case OpenPreFrame:
        s << qint8(20) << PanelRecord::PreviousFramePosition(*this);
        break;
    default: {
        // A chosen target: written at the position its number text has now.
        // A target that was renumbered or deleted is written as a position
        // beyond every screen, which the panel ignores, and reported: its
        // cached position would now name another screen.
        const int found = FindTarget();
        const bool frame = function != OpenDialog && function != OpenSysDialog;
        const bool reachable = found >= 0 && (frame || found <= 255);
        if (!reachable && context.FirstPass())
            context.Warn(
                QCoreApplication::translate("FrameButton", "%1：目标画面%2已不存在（被重新编号或删除），该按钮在触摸屏上不起作用，请重新选择目标画面!")
                    .arg(name, targetNo));
        if (frame)
            s << qint8(20) << qint16(reachable ? found : -1);
        else
            s << qint8(function == OpenDialog ? 21 : 39) << qint8(reachable ? found : -1);
        break;
    }
    }
    if (context.TargetAtLeast(107))
        s << actOnPress;
    return 0;
}
