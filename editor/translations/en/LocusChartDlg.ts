<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LocusChartDlg</name>
    <message>
        <source>刀槽轨迹图</source>
        <translation>Locus Chart</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG color:</translation>
    </message>
    <message>
        <source>刀槽色：</source>
        <translation>Slot color:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>型材高度：</source>
        <translation>Profile Height:</translation>
    </message>
    <message>
        <source>型材宽度：</source>
        <translation>Profile Width:</translation>
    </message>
    <message>
        <source>标识已完成</source>
        <translation>Identification completed</translation>
    </message>
    <message>
        <source>下一个闪烁</source>
        <translation>Next flash</translation>
    </message>
    <message>
        <source>已完成颜色：</source>
        <translation>Finished color:</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>Read Address:</translation>
    </message>
    <message>
        <source>位控制标识已完成和下一个闪烁</source>
        <translation>Bit control flag completed and next flash</translation>
    </message>
    <message>
        <source>启用进刀量修正</source>
        <translation>Enable feed correction</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>配方组：</source>
        <translation>Recipe Group:</translation>
    </message>
    <message>
        <source>配比：</source>
        <translation>Recipe Ratio:</translation>
    </message>
    <message>
        <source>从寄存器读取</source>
        <translation>Read from register</translation>
    </message>
    <message>
        <source>数据起始位置：</source>
        <translation>Data starting position:</translation>
    </message>
    <message>
        <source>成分</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>刀槽数据间隔：</source>
        <translation>Slot data interval:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>标号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>刀槽轨迹：</source>
        <translation>Groove Path:</translation>
    </message>
    <message>
        <source>读取配方数据绘制刀槽轨迹</source>
        <translation>Read the recipe data to draw the groove path</translation>
    </message>
    <message>
        <source>请选择有效的配比编号!</source>
        <translation>Please select a valid recipe ratio number!</translation>
    </message>
    <message>
        <source>请选择有效的配方组编号!</source>
        <translation>Please select a valid recipe group number!</translation>
    </message>
</context>
</TS>
