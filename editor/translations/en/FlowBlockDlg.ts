<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FlowBlockDlg</name>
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
        <source>流动块</source>
        <translation>Flow Block</translation>
    </message>
    <message>
        <source>背景样式：</source>
        <translation>Fill Style:</translation>
    </message>
    <message>
        <source>流动块前景色：</source>
        <translation>Block Pattern:</translation>
    </message>
    <message>
        <source>管道前景色：</source>
        <translation>Pipe Pattern:</translation>
    </message>
    <message>
        <source>显示方式</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>竖直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>流动块数：</source>
        <translation>Flow Blocks:</translation>
    </message>
    <message>
        <source>向左/向上</source>
        <translation>Left/Up</translation>
    </message>
    <message>
        <source>向右/向下</source>
        <translation>Right/Down</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>流动块：</source>
        <translation>Flow Block:</translation>
    </message>
    <message>
        <source>模拟管道内液体流动状态</source>
        <translation>Shows liquid flowing through a pipe</translation>
    </message>
    <message>
        <source>不闪烁</source>
        <translation>No Blink</translation>
    </message>
    <message>
        <source>控件显隐</source>
        <translation>Show and Hide</translation>
    </message>
</context>
</TS>
