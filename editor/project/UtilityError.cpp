/*
 * Turns a numeric result code into a message in the current interface language. The texts lie in a
 * constant table as untranslated source strings, and GetErrorText looks the code up and translates
 * at call time. One code is decided before the table is searched, because its wording depends on
 * whether the open project has recipes.
 */
#include "HMI.h"
#include "RecipeDataSet.h"
#include "Utility.h"

namespace {
// Result code -> text; code 38 has a second text for projects with recipes.
struct UtilityErrorText
{
    int code;
    const char* text;
};

// QT_TRANSLATE_NOOP only marks a string for extraction. Its context must stay "Utility", the class
// whose tr() does the lookup, or the translation is not found. Rows are matched by code and not by
// index, so gaps such as 32 do no harm.
const UtilityErrorText kUtilityErrorTexts[] = {
    {1, QT_TRANSLATE_NOOP("Utility", "生成运行文件失败!")},
    {2, QT_TRANSLATE_NOOP("Utility", "画面保存失败!")},
    {3, QT_TRANSLATE_NOOP("Utility", "打开画面失败!")},
    {4, QT_TRANSLATE_NOOP("Utility", "窗口保存失败!")},
    {5, QT_TRANSLATE_NOOP("Utility", "打开窗口失败!")},
    {6, QT_TRANSLATE_NOOP("Utility", "打开系统窗口失败!")},
    {7, QT_TRANSLATE_NOOP("Utility", "打开控件失败!")},
    {8, QT_TRANSLATE_NOOP("Utility", "保存失败!")},
    {9, QT_TRANSLATE_NOOP("Utility", "打开失败!")},
    {10, QT_TRANSLATE_NOOP("Utility", "备份失败!")},
    {11, QT_TRANSLATE_NOOP("Utility", "不能打开备份信息文件!")},
    {12, QT_TRANSLATE_NOOP("Utility", "宏指令保存失败!")},
    {13, QT_TRANSLATE_NOOP("Utility", "宏指令打开失败!")},
    {14, QT_TRANSLATE_NOOP("Utility", "保存工程信息失败!")},
    {15, QT_TRANSLATE_NOOP("Utility", "打开工程信息失败!")},
    {16, QT_TRANSLATE_NOOP("Utility", "保存触摸屏信息失败!")},
    {17, QT_TRANSLATE_NOOP("Utility", "打开触摸屏信息失败!")},
    {18, QT_TRANSLATE_NOOP("Utility", "保存触摸屏参数失败!")},
    {19, QT_TRANSLATE_NOOP("Utility", "打开触摸屏参数失败!")},
    {20, QT_TRANSLATE_NOOP("Utility", "画面宏指令语法错误!")},
    {21, QT_TRANSLATE_NOOP("Utility", "窗口宏指令语法错误!")},
    {22, QT_TRANSLATE_NOOP("Utility", "全局宏指令语法错误!")},
    {23, QT_TRANSLATE_NOOP("Utility", "生成宏指令库失败!")},
    {24, QT_TRANSLATE_NOOP("Utility", "生成通信数据失败!")},
    {25, QT_TRANSLATE_NOOP("Utility", "生成字库失败!")},
    {26, QT_TRANSLATE_NOOP("Utility", "生成触摸屏配置文件失败!")},
    {27, QT_TRANSLATE_NOOP("Utility", "生成历史数据文件失败!")},
    {28, QT_TRANSLATE_NOOP("Utility", "生成报警数据文件失败!")},
    {29, QT_TRANSLATE_NOOP("Utility", "生成配方数据文件失败!")},
    {30, QT_TRANSLATE_NOOP("Utility", "地址检查失败!")},
    {31, QT_TRANSLATE_NOOP("Utility", "生成日志变量数据文件失败!")},
    {33, QT_TRANSLATE_NOOP("Utility", "保存图片文件失败!")},
    {34, QT_TRANSLATE_NOOP("Utility", "保存阶段1开机图片文件失败!")},
    {35, QT_TRANSLATE_NOOP("Utility", "保存阶段2开机图片文件失败!")},
    {36, QT_TRANSLATE_NOOP("Utility", "编译阶段1开机图片失败!")},
    {37, QT_TRANSLATE_NOOP("Utility", "编译阶段2开机图片失败!")},
    {38, QT_TRANSLATE_NOOP("Utility", "数据库大小之和超限！请适当减小历史数据中的采样点、数据项！")},
};

const char* const kUtilityDbLimitWithRecipes =
    QT_TRANSLATE_NOOP("Utility", "数据库大小之和超限！请适当减小历史数据中的采样点、数据项或者配方中的配比或者成分！");
} // namespace

QString Utility::GetErrorText(int code)
{
    // This must come before the search, since the table also holds 38 and would return the shorter
    // text. Without a project, a recipe set or a recipe, 38 falls through to that row.
    if (code == 38 && g_HMI && g_HMI->recipeDataSet && g_HMI->recipeDataSet->RecipeCount() > 0)
        return tr(kUtilityDbLimitWithRecipes);
    for (const UtilityErrorText& entry : kUtilityErrorTexts)
        if (entry.code == code)
            return tr(entry.text);
    // A code without a row, such as 0 or 32, gives a null string.
    return QString();
}
