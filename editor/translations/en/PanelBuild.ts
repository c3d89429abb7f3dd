<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HMI</name>
    <message>
        <source>数据群组显示有 %1 个，超过 %2 个，无法正常编译。</source>
        <translation>The project has %1 data-group displays, more than %2: it cannot be built.</translation>
    </message>
    <message>
        <source>窗口有 %1 个，超过 %2 个，无法正常编译。</source>
        <translation>The project has %1 windows, more than %2: it cannot be built.</translation>
    </message>
    <message>
        <source>系统窗口有 %1 个，超过 %2 个，无法正常编译。</source>
        <translation>The project has %1 system windows, more than %2: it cannot be built.</translation>
    </message>
    <message>
        <source>检查地址合法性...</source>
        <translation>Checking the validity of the address...</translation>
    </message>
    <message>
        <source>检查全局宏语法...</source>
        <translation>Check the Global macro syntax...</translation>
    </message>
    <message>
        <source>转换开机图片...</source>
        <translation>Convert boot image...</translation>
    </message>
    <message>
        <source>转换图片...</source>
        <translation>Convert image...</translation>
    </message>
    <message>
        <source>生成历史数据...</source>
        <translation>Make Historical data...</translation>
    </message>
    <message>
        <source>生成报警数据...</source>
        <translation>Make Alarm data ...</translation>
    </message>
    <message>
        <source>生成配方数据...</source>
        <translation>Make recipe data...</translation>
    </message>
    <message>
        <source>生成日志变量数据...</source>
        <translation>Make log variable data...</translation>
    </message>
    <message>
        <source>生成通信数据...</source>
        <translation>Make Communication data ...</translation>
    </message>
    <message>
        <source>生成触摸屏配置数据...</source>
        <translation>Make HMI settings data...</translation>
    </message>
    <message>
        <source>生成画面数据...</source>
        <translation>Make frame data...</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>生成窗口数据...</source>
        <translation>Make dialog data...</translation>
    </message>
    <message>
        <source>工程窗口</source>
        <translation>Project Window</translation>
    </message>
    <message>
        <source>生成系统窗口数据...</source>
        <translation>Make system dialog data...</translation>
    </message>
    <message>
        <source>配比名称包含非中、英文字符: </source>
        <translation>Proportion name contains non-Chinese and non-English characters:</translation>
    </message>
    <message>
        <source>成分名称包含非中、英文字符: </source>
        <translation>Ingredient names contain non-Chinese and non-English characters:</translation>
    </message>
    <message>
        <source>成分数据包含非中、英文字符: </source>
        <translation>The ingredient data contains non-Chinese and non-English characters:</translation>
    </message>
    <message>
        <source>配方 %1: 成分 %2 的地址不能用于它的设备</source>
        <translation>Recipe %1: the address of the element %2 does not suit its device</translation>
    </message>
    <message>
        <source>配方 %1: 成分 %2, 配比 %3: 数据 &quot;%4&quot; 不是有效的%5</source>
        <translation>Recipe %1: element %2, ratio %3: the value &quot;%4&quot; is not a valid %5</translation>
    </message>
    <message>
        <source>配方%1和配方%2的映射地址存在重叠！</source>
        <translation>The mapping addresses of recipe %1 and recipe %2 overlap!</translation>
    </message>
    <message>
        <source>生成字库...</source>
        <translation>Make Font library ...</translation>
    </message>
    <message>
        <source>生成宏指令...</source>
        <translation>Make Macro...</translation>
    </message>
    <message>
        <source>不能复制宏指令库到 %1</source>
        <translation>Cannot copy the macro library to %1</translation>
    </message>
    <message>
        <source>宏指令库按%1版本触摸屏的PLC映像写入宏指令的PLC地址；在%2版本的触摸屏上宏指令会读写其他的地址!</source>
        <translation>The macro library names the macros&apos; PLC registers as the PLC image of %1 panels places them; on %2 panels the macros would read and write other registers!</translation>
    </message>
</context>
<context>
    <name>MacroPlaceVersions</name>
    <message>
        <source>宏指令库按%1版本触摸屏的PLC映像写入宏指令的PLC地址，在%2版本的触摸屏上宏指令会读写其他的地址，不能生成适用于所有触摸屏的U盘下载工程!</source>
        <translation>The macro library names the macros&apos; PLC registers as the PLC image of %1 panels places them; on %2 panels the macros would read and write other registers: no USB package for panels of every version can be made!</translation>
    </message>
    <message>
        <source>宏指令库按%1版本触摸屏的PLC映像写入宏指令的PLC地址，在%2版本的触摸屏上宏指令会读写其他的地址，不能下载到此触摸屏!</source>
        <translation>The macro library names the macros&apos; PLC registers as the PLC image of %1 panels places them; on this %2 panel the macros would read and write other registers: the project cannot be downloaded to it!</translation>
    </message>
</context>
<context>
    <name>AddrListDlg</name>
    <message>
        <source>错误: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source> 格式有误</source>
        <translation> Format Error</translation>
    </message>
    <message>
        <source> 连接未启用</source>
        <translation> connection not enabled</translation>
    </message>
    <message>
        <source> 地址范围超限</source>
        <translation> Address Range exceeded</translation>
    </message>
    <message>
        <source>画面-</source>
        <translation>Frame-</translation>
    </message>
    <message>
        <source>窗口-</source>
        <translation>Window-</translation>
    </message>
</context>
</TS>
