/*
 * Supplies the translated mode names, each at its code's index.
 */
#include "texts/TextFlashingModes.h"

QStringList TextFlashingModes::Names()
{
    return {tr("不闪烁"), tr("文字显隐"), tr("控件显隐"), tr("背景切换")};
}
