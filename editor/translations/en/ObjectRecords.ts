<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddressRoles</name>
    <message>
        <source>触发地址</source>
        <translation>Trigger Address</translation>
    </message>
    <message>
        <source>-触控地址</source>
        <translation>-Touch address</translation>
    </message>
    <message>
        <source>流动方向触控地址</source>
        <translation>Flow Direction Control Address</translation>
    </message>
    <message>
        <source>-动态流动速度</source>
        <translation>-Dynamic flow velocity</translation>
    </message>
    <message>
        <source>动态流动速度地址</source>
        <translation>Dynamic Speed Address</translation>
    </message>
    <message>
        <source>-型材高度地址</source>
        <translation>-Profile Height Address</translation>
    </message>
    <message>
        <source>型材高度地址</source>
        <translation>Profile Height Address</translation>
    </message>
    <message>
        <source>-型材宽度地址</source>
        <translation>-Profile Width Address</translation>
    </message>
    <message>
        <source>型材宽度地址</source>
        <translation>Profile width address</translation>
    </message>
    <message>
        <source>-已完成读取地址</source>
        <translation>-Completed Read Address</translation>
    </message>
    <message>
        <source>已完成读取地址</source>
        <translation>Completed read address</translation>
    </message>
    <message>
        <source>-下一个闪烁读取地址</source>
        <translation>-Next Blink Read Address</translation>
    </message>
    <message>
        <source>下一个闪烁读取地址</source>
        <translation>Next blink read address</translation>
    </message>
    <message>
        <source>-位控制标识已完成和下一个闪烁地址</source>
        <translation>-Bit Control Flags Completed And Next Flashing Address</translation>
    </message>
    <message>
        <source>位控制标识已完成和下一个闪烁地址</source>
        <translation>Bit control flags completed and next flashing address</translation>
    </message>
    <message>
        <source>-启用进刀量修正地址</source>
        <translation>-Feed Correction Address</translation>
    </message>
    <message>
        <source>启用进刀量修正地址</source>
        <translation>Enable feed correction address</translation>
    </message>
    <message>
        <source>-错误通知地址</source>
        <translation>-Error Notification Address</translation>
    </message>
    <message>
        <source>-最小值地址</source>
        <translation>-Minimum Address</translation>
    </message>
    <message>
        <source>-最大值地址</source>
        <translation>-Maximum Address</translation>
    </message>
    <message>
        <source>最小值地址</source>
        <translation>Minimum address</translation>
    </message>
    <message>
        <source>最大值地址</source>
        <translation>Maximum address</translation>
    </message>
    <message>
        <source>位控制闪烁地址</source>
        <translation>Control flicker bit address</translation>
    </message>
    <message>
        <source>控制地址</source>
        <translation>Control address</translation>
    </message>
    <message>
        <source>-触发位地址</source>
        <translation>-Trigger bit Address</translation>
    </message>
    <message>
        <source>触发位地址</source>
        <translation>Trigger bit Address</translation>
    </message>
    <message>
        <source>基本选项卡-控制地址</source>
        <translation>Basic tab-Control address</translation>
    </message>
    <message>
        <source>基本选项卡-监视地址</source>
        <translation>Basic tab-monitoring address</translation>
    </message>
    <message>
        <source>-写入地址</source>
        <translation>-Write Address</translation>
    </message>
    <message>
        <source>-监视地址</source>
        <translation>-Monitor Address</translation>
    </message>
    <message>
        <source>-状态1闪烁-位控制闪烁</source>
        <translation>-Status 1 Flash-Bit Control Flashing</translation>
    </message>
    <message>
        <source>-状态0闪烁-位控制闪烁</source>
        <translation>-Status 0 Flash-Bit Control Flashing</translation>
    </message>
    <message>
        <source>-闪烁-位控制闪烁</source>
        <translation>-Flash-Bit Control Flashing</translation>
    </message>
    <message>
        <source>写入地址</source>
        <translation>Write address</translation>
    </message>
    <message>
        <source>监视地址</source>
        <translation>Monitoring address</translation>
    </message>
    <message>
        <source>-显示-控制位</source>
        <translation>-Display-Control Bit</translation>
    </message>
    <message>
        <source>-扩展-控制位</source>
        <translation>-Extension-Control Bit</translation>
    </message>
    <message>
        <source>-扩展-通知位</source>
        <translation>-Extension-Notification Bit</translation>
    </message>
    <message>
        <source>-扩展-通知寄存器</source>
        <translation>-Extension-Notification Register</translation>
    </message>
    <message>
        <source>-监视地址偏移</source>
        <translation>-Monitor Address Offset</translation>
    </message>
    <message>
        <source>-写入地址偏移</source>
        <translation>-Write Address Offset</translation>
    </message>
    <message>
        <source>-状态</source>
        <translation>-Status </translation>
    </message>
    <message>
        <source>闪烁-位控制闪烁</source>
        <translation> Flash-Bit Control Flashing</translation>
    </message>
    <message>
        <source>-范围-下限值</source>
        <translation>-Range-Lower Limit</translation>
    </message>
    <message>
        <source>-范围-上限值</source>
        <translation>-Range-Upper Limit</translation>
    </message>
    <message>
        <source>-范围-最大值</source>
        <translation>-Range-Maximum</translation>
    </message>
    <message>
        <source>-范围-最小值</source>
        <translation>-Range-Minimum</translation>
    </message>
    <message>
        <source>写入地址-</source>
        <translation>Write address-</translation>
    </message>
    <message>
        <source>监视地址-</source>
        <translation>Monitoring address-</translation>
    </message>
    <message>
        <source>范围选项卡-下限值地址</source>
        <translation>Range tab-lower limit address</translation>
    </message>
    <message>
        <source>范围选项卡-上限值地址</source>
        <translation>Range tab-upper limit address</translation>
    </message>
    <message>
        <source>范围选项卡-最大值地址</source>
        <translation>Range tab-maximum address</translation>
    </message>
    <message>
        <source>范围选项卡-最小值地址</source>
        <translation>Range tab-minimum address</translation>
    </message>
    <message>
        <source>-运行-控制位</source>
        <translation>-Run-Control Bit</translation>
    </message>
    <message>
        <source>运行选项卡-控制位地址</source>
        <translation>Run tab-Control bit address</translation>
    </message>
</context>
<context>
    <name>PanelRecord</name>
    <message>
        <source>选项数值</source>
        <translation>option value</translation>
    </message>
    <message>
        <source>%1：最小按压时间%2秒超出V107之前版本触摸屏的上限2.55秒，这些版本按2.55秒写入!</source>
        <translation>%1: the minimum pressing time of %2 s exceeds the limit of 2.55 s of panels before V107; those panels get 2.55 s!</translation>
    </message>
    <message>
        <source>%1：%2“%3”不是%4，按0写入!</source>
        <translation>%1: the %2 "%3" is no %4 and is written as 0!</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>maximum</translation>
    </message>
</context>
<context>
    <name>FrameButton</name>
    <message>
        <source>%1：目标画面%2已不存在（被重新编号或删除），该按钮在触摸屏上不起作用，请重新选择目标画面!</source>
        <translation>%1: the target frame %2 no longer exists (renumbered or deleted), the button does nothing on the panel, please choose the target frame again!</translation>
    </message>
</context>
<context>
    <name>FuncButton</name>
    <message>
        <source>%1：功能%2不存在，该按钮未写入触摸屏，请重新选择功能!</source>
        <translation>%1: the function %2 does not exist, the button was not written to the panel, please choose the function again!</translation>
    </message>
</context>
<context>
    <name>MultiFuncButton</name>
    <message>
        <source>%1：第%2步的写入数值&quot;%3&quot;有误（%4），该步骤未写入触摸屏!</source>
        <translation>%1: the value &quot;%3&quot; of step %2 is wrong (%4), the step was not written to the panel!</translation>
    </message>
    <message>
        <source>%1：第%2步是第二个画面跳转，该步骤未写入触摸屏（只执行第%3步的跳转）!</source>
        <translation>%1: step %2 is a second frame jump and was not written to the panel (only the jump of step %3 is run)!</translation>
    </message>
    <message>
        <source>%1：触摸屏最多执行%2个步骤，第%3步起的步骤未写入触摸屏!</source>
        <translation>%1: the panel runs at most %2 steps; the steps from step %3 on were not written to the panel!</translation>
    </message>
</context>
<context>
    <name>ObjectConditions</name>
    <message>
        <source>通知寄存器%1的设置值&quot;%2&quot;不是%3的数值（%4），该通知未写入触摸屏!</source>
        <translation>The value &quot;%2&quot; of the notification register %1 is no %3 value (%4), the notification was not written to the panel!</translation>
    </message>
</context>
<context>
    <name>CornerFlowBlock</name>
    <message>
        <source>%1：V107之前版本的触摸屏没有该控件，V102至V106的画面中不含它!</source>
        <translation>%1: panels before V107 have no such object; the screens for V102 to V106 leave it out!</translation>
    </message>
</context>
<context>
    <name>StepStatesData</name>
    <message>
        <source>%1：V105之前版本的触摸屏没有该控件，V102至V104的画面中不含它!</source>
        <translation>%1: panels before V105 have no such object; the screens for V102 to V104 leave it out!</translation>
    </message>
    <message>
        <source>%1：状态%2的自定义状态值“%3”不是%4，按0写入!</source>
        <translation>%1: the custom value "%3" of state %2 is no %4 and is written as 0!</translation>
    </message>
</context>
<context>
    <name>AddressRoles</name>
    <message>
        <source>-读取触发位</source>
        <translation>- Read Bit Trigger Address</translation>
    </message>
    <message>
        <source>-清除触发位</source>
        <translation>-Clear Trigger Bit</translation>
    </message>
    <message>
        <source>-坐标轴-值范围</source>
        <translation>-Axis-Value Range</translation>
    </message>
    <message>
        <source>-曲线</source>
        <translation>-Curve </translation>
    </message>
    <message>
        <source>-柱状</source>
        <translation>-Bar </translation>
    </message>
    <message>
        <source>读取触发位地址</source>
        <translation>Read trigger bit address</translation>
    </message>
    <message>
        <source>清除触发位地址</source>
        <translation>Clear trigger bit address</translation>
    </message>
    <message>
        <source>读取地址</source>
        <translation> Read Address</translation>
    </message>
    <message>
        <source> X轴读取地址</source>
        <translation> X-axis Read Address</translation>
    </message>
    <message>
        <source> Y轴读取地址</source>
        <translation> Y-axis Read Address</translation>
    </message>
    <message>
        <source>游标线写入地址</source>
        <translation> Cursor Line Write Address</translation>
    </message>
    <message>
        <source>-X轴范围地址</source>
        <translation>- X-axis range address</translation>
    </message>
    <message>
        <source>-X轴最小值地址</source>
        <translation>- X-axis minimum value address</translation>
    </message>
    <message>
        <source>-X轴最大值地址</source>
        <translation>- X-axis maximum value address</translation>
    </message>
    <message>
        <source>-Y轴最小值地址</source>
        <translation>- Y-axis minimum value address</translation>
    </message>
    <message>
        <source>-Y轴最大值地址</source>
        <translation>-Y-axis maximum value address</translation>
    </message>
    <message>
        <source>-显示模式控制地址</source>
        <translation>-Display mode control address</translation>
    </message>
    <message>
        <source>-曲线显示控制地址</source>
        <translation>-Curve display control address</translation>
    </message>
    <message>
        <source>-开始时间地址</source>
        <translation>-Start Time Address </translation>
    </message>
    <message>
        <source>-结束时间地址</source>
        <translation>-End Time Address </translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>[画点标记]和[画连接线]功能都未勾选，无法绘制曲线。</source>
        <translation>The functions of drawing dots and connecting lines are not selected, and curves cannot be drawn.</translation>
    </message>
    <message>
        <source>[单条曲线记录数]小于2。</source>
        <translation>The number of records for a single curve is less than 2.</translation>
    </message>
    <message>
        <source>开启[权限控制]但未设置权限。</source>
        <translation>Enable [Permission Control] but do not set permissions.</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>游标线写入地址</source>
        <translation>Write address of cursor line</translation>
    </message>
    <message>
        <source>%1: 曲线%2的数据源不是历史数据组“%3”的数据项!</source>
        <translation>%1: the data source of curve %2 is no item of the history data group "%3"!</translation>
    </message>
</context>
<context>
    <name>ObjectRecord</name>
    <message>
        <source>%1：图片%2不在工程的图片文件夹中，已舍弃!</source>
        <translation>%1: the picture %2 is not in the project's picture folders and was dropped!</translation>
    </message>
</context>
<context>
    <name>XYCurveChart</name>
    <message>
        <source>%1 : 曲线数目 %2 超出 0 到 6，无法正常编译。</source>
        <translation>%1 : The number of curves %2 is outside 0 to 6, unable to compile properly.</translation>
    </message>
    <message>
        <source>%1 : 曲线%2 相关参数错误，无法正常编译。</source>
        <translation>%1 : Error in parameters related to curve%2, unable to compile properly.</translation>
    </message>
</context>
<context>
    <name>LocusChart</name>
    <message>
        <source>%1：配方组%2中没有配比%3，触摸屏上将不显示刀槽!</source>
        <translation>%1: recipe group %2 has no ratio %3, the panel will show no slots!</translation>
    </message>
</context>
</TS>
