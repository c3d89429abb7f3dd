<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CornerFlowBlockDlg</name>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>流动块背景色：</source>
        <translation>Block Color:</translation>
    </message>
    <message>
        <source>管道背景色：</source>
        <translation>Pipe Color:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>Border Color:</translation>
    </message>
    <message>
        <source>无边线</source>
        <translation>No Border</translation>
    </message>
    <message>
        <source>触发地址：</source>
        <translation>Trigger Address:</translation>
    </message>
    <message>
        <source>流动方向：</source>
        <translation>Flow Direction:</translation>
    </message>
    <message>
        <source>位控制流动方向</source>
        <translation>Bit Controls Direction</translation>
    </message>
    <message>
        <source>位地址：</source>
        <translation>Bit Address:</translation>
    </message>
    <message>
        <source>有效值：</source>
        <translation>Valid Value:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>固定流动速度</source>
        <translation>Fixed Speed</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>动态流动速度</source>
        <translation>Dynamic Speed</translation>
    </message>
    <message>
        <source>标号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>转角流动块</source>
        <translation>Corner Flow Block</translation>
    </message>
    <message>
        <source>管道宽度：</source>
        <translation>Pipe Width:</translation>
    </message>
    <message>
        <source>正向</source>
        <translation>Forwards</translation>
    </message>
    <message>
        <source>反向</source>
        <translation>Backwards</translation>
    </message>
    <message>
        <source>管道宽度无效，请选择%1到%2之间的宽度</source>
        <translation>The pipe width is not valid: choose a width from %1 to %2</translation>
    </message>
</context>
</TS>
