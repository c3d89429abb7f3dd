/*
 * Describes a button that runs one built-in panel function, and turns it into its project record
 * and its panel record. The table in Functions() drives the panel side: CompileToPanel looks up
 * the stored index there, drops the button if the entry is unknown or newer than the target, and
 * otherwise writes head, conditions and face. CompileFunction then appends the function code with
 * the payload the entry names. Record() lists the project fields in stored order, and Addresses()
 * ties the flashing bit to the slot that CompileToPanel asks for.
 */
#include "functions/FuncButton.h"

#include "AppPaths.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "RecipeDataSet.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QVariant>

namespace FuncButtonRecord {

const char* const LostFontChinese =
    "编号为%1 的功能按钮在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
// The arguments are matched by number, not by order: here the font %3 comes before the language
// %2, and both texts still take the same arguments.
const char* const LostFontEnglish =
    "The function button with the number %1 loses the font %3 in the language %2.The touch screen may not be able "
    "to display the font after downloading, please reset the font of the control!";

// The keypad's register: a local word, decimal, unsigned 16-bit.
constexpr qint16 LocalWordAttribute = 0x0800;

// The keypad's maximum for a numeric entry; the recipe group counts from 0
// to the project's groups less one, kept as the unsigned 16-bit value the
// panel compares (65535 without a group).
int EntryMaximum(const FuncButton::Function& function)
{
    // A maximum of 0 or more comes straight from the function table; -1 asks for the count of
    // recipe groups. With 5 groups the result is 4, the last group counted from 0.
    if (function.maximum >= 0)
        return function.maximum;
    const int groups = g_HMI && g_HMI->recipeDataSet ? g_HMI->recipeDataSet->RecipeCount() : 0;
    return int(quint16(groups - 1));
}

} // namespace FuncButtonRecord

// The export password copies the import password, which works because importPassword is declared
// first and members are initialised in that order.
FuncButtonData::FuncButtonData()
    : importPassword(DefaultCsvPassword())
    , exportPassword(importPassword)
{
    face.picture.path = QStringLiteral(":/libbtn3/sysBtn_73");
    ObjectRecord::ResetPictureList(imgList, {&face.picture});
}

QString FuncButtonData::DefaultCsvPassword()
{
    return AppPaths::ConfigSetting(QStringLiteral("Recipe/CsvPassword"), QStringLiteral("907518"));
}

const QList<FuncButton::Function>& FuncButton::Functions()
{
    using F = Function;
    // The columns follow the fields of Function: index, caption, code, payload, argument, maximum,
    // since, onRelease. Row 13, for example, sends code 10 with a keypad on register 64040, and
    // its maximum of -1 is worked out by EntryMaximum. A code may serve several rows: 27 stands
    // for six recipe functions that differ only in their argument. The captions are only marked
    // for translation here and are stored untranslated.
    static const QList<Function> functions = {
        {0, QT_TRANSLATE_NOOP("FuncButtonDlg", "用户登录"), 23, F::None, 0, 0, 102, true},
        {1, QT_TRANSLATE_NOOP("FuncButtonDlg", "注销用户登录"), 24, F::None, 0, 0, 102, false},
        {2, QT_TRANSLATE_NOOP("FuncButtonDlg", "切换语言"), 28, F::Language, 0, 0, 102, false},
        {3, QT_TRANSLATE_NOOP("FuncButtonDlg", "关背景灯"), 36, F::None, 0, 0, 102, false},
        {4, QT_TRANSLATE_NOOP("FuncButtonDlg", "设置屏保时间"), 10, F::NumericEntry, 64010, 60, 102, true},
        {5, QT_TRANSLATE_NOOP("FuncButtonDlg", "重新启动"), 34, F::None, 0, 0, 102, false},
        {6, QT_TRANSLATE_NOOP("FuncButtonDlg", "设置时间日期"), 25, F::None, 0, 0, 102, true},
        {7, QT_TRANSLATE_NOOP("FuncButtonDlg", "触摸声音开关"), 35, F::Byte, 0, 0, 102, false},
        {8, QT_TRANSLATE_NOOP("FuncButtonDlg", "报警声音开关"), 35, F::Byte, 1, 0, 102, false},
        {9, QT_TRANSLATE_NOOP("FuncButtonDlg", "清除历史报警"), 30, F::Word, -1, 0, 102, false},
        {10, QT_TRANSLATE_NOOP("FuncButtonDlg", "清除历史数据"), 29, F::Word, -1, 0, 102, false},
        {11, QT_TRANSLATE_NOOP("FuncButtonDlg", "手动保存数据"), 32, F::None, 0, 0, 102, false},
        {12, QT_TRANSLATE_NOOP("FuncButtonDlg", "手动保存参数"), 33, F::None, 0, 0, 102, false},
        {13, QT_TRANSLATE_NOOP("FuncButtonDlg", "当前配方组号"), 10, F::NumericEntry, 64040, -1, 102, true},
        {14, QT_TRANSLATE_NOOP("FuncButtonDlg", "当前配方配比"), 10, F::NumericEntry, 64041, 499, 102, true},
        {15, QT_TRANSLATE_NOOP("FuncButtonDlg", "写入配方"), 27, F::Byte, 1, 0, 102, false},
        {16, QT_TRANSLATE_NOOP("FuncButtonDlg", "读取配方"), 27, F::Byte, 2, 0, 102, false},
        {17, QT_TRANSLATE_NOOP("FuncButtonDlg", "当前配方保存"), 27, F::Byte, 4, 0, 102, false},
        {18, QT_TRANSLATE_NOOP("FuncButtonDlg", "配方读取并保存"), 27, F::Byte, 3, 0, 102, false},
        {19, QT_TRANSLATE_NOOP("FuncButtonDlg", "重载配方"), 27, F::Byte, 5, 0, 102, false},
        {20, QT_TRANSLATE_NOOP("FuncButtonDlg", "触摸校准"), 31, F::None, 0, 0, 102, false},
        {22, QT_TRANSLATE_NOOP("FuncButtonDlg", "确认报警"), 38, F::Byte, 0, 0, 105, false},
        {23, QT_TRANSLATE_NOOP("FuncButtonDlg", "清除选中报警"), 38, F::Byte, 1, 0, 105, false},
        {24, QT_TRANSLATE_NOOP("FuncButtonDlg", "编辑配方"), 27, F::Byte, 6, 0, 105, false},
        {25, QT_TRANSLATE_NOOP("FuncButtonDlg", "导入CSV配方数据"), 43, F::ImportCsv, 0, 0, 109, false},
        {26, QT_TRANSLATE_NOOP("FuncButtonDlg", "导出CSV配方数据"), 44, F::ExportCsv, 0, 0, 109, false},
    };
    return functions;
}

const FuncButton::Function* FuncButton::FindFunction(quint8 index)
{
    // Searched by the index field, because position and index part after 20: the entry at position
    // 21 has index 22. The pointer returned stays valid, since the list is static and constant.
    for (const Function& function : Functions()) {
        if (function.index == index)
            return &function;
    }
    return nullptr;
}

const AddressTable<FuncButtonData>& FuncButton::Addresses()
{
    using namespace AddressRows;
    // The slot given to the flashing row is the one CompileToPanel names when it asks for that
    // address's panel form.
    static const AddressTable<FuncButtonData> table({
        Conditions<FuncButtonData>(),
        FlashingBit<FuncButtonData, &FuncButtonData::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"),
                                                              FlashingSlot),
    },
        {},
        // touch conditions, display condition, flashing
        {1, 2, 3, 0, 4});
    return table;
}

FuncButton::FuncButton(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    // Style and brush belong to the object and not to FuncButtonData, so their defaults are set
    // here. Both are part of the project record.
    m_FaceStyle = 19;
    m_Brush = QBrush(QColor(192, 192, 192), Qt::SolidPattern);
}

void FuncButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    face.Paint(painter, *this, GetLocalRect(), m_Brush, marking.displayLang);
}

const RecordLayout<FuncButton>& FuncButton::Record()
{
    using namespace FuncButtonRecord;
    using Layout = RecordLayout<FuncButton>;
    // The order of the entries is the order of the stored fields, so moving one or inserting one
    // without a version bound would misread existing projects. The nine CSV fields sit in a layout
    // of their own so that one Since covers them all; a project from before that version keeps the
    // constructor's values for them.
    static const Layout layout = {
        ObjectRecord::HeadRecord<FuncButton>(),
        Layout::Value(&FuncButton::m_FaceStyle),
        StateFace::ColoursRecord<FuncButton>(&FuncButton::face, &FuncButton::m_Brush),
        Layout::Value(&FuncButton::function),
        Layout::Value(&FuncButton::switchLang),
        Layout::Block(TextMarking::Record(), &FuncButton::marking),
        Layout::Block(StateFace::TextsRecord(), &FuncButton::face),
        Layout::Block(StateFace::StylesRecord(), &FuncButton::face),
        ObjectRecord::LostFontsRecord<FuncButton>(LostFontChinese, LostFontEnglish, &FuncButton::face),
        Layout::Value(&FuncButton::face, &StateFace::textFlicker),
        Layout::Block(StateFace::PictureRecord(), &FuncButton::face),
        Layout::Block(ObjectConditions::TouchRecord(), &FuncButton::conditions),
        Layout::Block(ObjectConditions::InformRecord(), &FuncButton::conditions),
        Layout::Value(&FuncButton::minPressTime),
        Layout::Block(ObjectConditions::DisplayRecord(), &FuncButton::conditions),
        ObjectRecord::LaterFieldsRecord<FuncButton>(&FuncButton::flashing, &FuncButton::actOnPress),
        ObjectRecord::PictureListRecord<FuncButton>(),
        Layout{
            Layout::Value(&FuncButton::importProtected),
            Layout::Value(&FuncButton::importPassword),
            Layout::Value(&FuncButton::importMode),
            Layout::Value(&FuncButton::exportProtected),
            Layout::Value(&FuncButton::exportPassword),
            Layout::Value(&FuncButton::exportStartRatio),
            Layout::Value(&FuncButton::exportRatioCount),
            Layout::Value(&FuncButton::exportFileName),
            Layout::Value(&FuncButton::exportNameMode),
        }.Since("V109T01"),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

int FuncButton::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace FuncButtonRecord;
    const QString name = ObjectName();
    // The function is checked before anything goes into the stream, so a button that is left out
    // leaves no partial record behind.
    const Function* chosen = FindFunction(function);
    // A function the list does not hold (a damaged or hand-made project) has
    // no code the panel knows: the button is left out.
    if (!chosen) {
        // Warned about in the first pass only, so that further passes don't repeat the message.
        if (context.FirstPass())
            context.Warn(QCoreApplication::translate("FuncButton", "%1：功能%2不存在，该按钮未写入触摸屏，请重新选择功能!")
                             .arg(name)
                             .arg(function));
        return 0;
    }
    // Panels older than the function have no such button.
    if (!context.TargetAtLeast(chosen->since))
        return 0;

    // The parts must go out in this order: head, conditions, face, function. The stream carries no
    // field names, so the reader knows a part only by its place.
    PanelRecord::WriteHead(s, *this, PanelRecord::PressTimeForTarget(minPressTime, name, context), 0, false, 0,
                           context);
    // The recipe keypads hand no notification over.
    conditions.CompileToPanel(s, function != RecipeGroup && function != RecipeRatio, context);
    PanelRecord::WriteStaticFace(s, m_FaceStyle, flashing, Addresses().PanelForm(*this, FlashingSlot, context), face,
                                 m_Brush, *this, marking.sameText, context);
    CompileFunction(s, *chosen, context);
    return 0;
}

void FuncButton::CompileFunction(QDataStream& s, const Function& function, const RecordContext& context) const
{
    using namespace FuncButtonRecord;
    // Targets below 107 have no trigger field; writing it for them would shift whatever follows in
    // the stream.
    const bool trigger = context.TargetAtLeast(107);
    s << function.code;
    // The table holds arguments as int, and the cast in each case decides how many bytes are
    // written: one for Byte, two for Word, where -1 becomes 0xFFFF.
    switch (function.payload) {
    case Function::None:
        break;
    case Function::Byte:
        s << qint8(function.argument);
        break;
    case Function::Word:
        s << qint16(function.argument);
        break;
    case Function::Language:
        s << qint8(switchLang);
        break;
    // The register numbers exceed the signed 16-bit range, but the cast keeps their bits: 64010 is
    // written as -1526, the same two bytes.
    case Function::NumericEntry:
        // The keypad's record carries the trigger inside.
        s << false << qint8(0) << qint8(0) << LocalWordAttribute << qint16(function.argument) << qint16(0);
        if (trigger)
            s << actOnPress;
        // A QVariant writes its type along with its value, so EntryMaximum's int return type is
        // part of the format; another type would change the bytes.
        s << QVariant(EntryMaximum(function)) << QVariant(0) << float(0) << float(0);
        s << qint8(0) << qint16(0) << qint16(0) << qint16(0) << QVariant();
        // Returns instead of breaking, because the trigger is already inside this record and the
        // code after the switch would write it a second time.
        return;
    case Function::ImportCsv:
        s << importProtected << importPassword << importMode;
        break;
    case Function::ExportCsv:
        s << exportProtected << exportPassword << exportStartRatio << exportRatioCount << exportFileName
          << qint8(exportNameMode);
        break;
    }
    // For every other payload the trigger comes last. A login button for target 105 thus ends
    // right after its code, while one for 107 has the trigger behind it.
    if (trigger)
        s << actOnPress;
}
