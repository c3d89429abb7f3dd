<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PieChartDlg</name>
    <message>
        <source>饼图</source>
        <translation>Pie Chart</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>总数：</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>控制地址：</source>
        <translation>Control Address:</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Color Settings</translation>
    </message>
    <message>
        <source>数据1：</source>
        <translation>Data 1:</translation>
    </message>
    <message>
        <source>数据2：</source>
        <translation>Data 2:</translation>
    </message>
    <message>
        <source>数据3：</source>
        <translation>Data 3:</translation>
    </message>
    <message>
        <source>数据4：</source>
        <translation>Data 4:</translation>
    </message>
    <message>
        <source>数据5：</source>
        <translation>Data 5:</translation>
    </message>
    <message>
        <source>数据6：</source>
        <translation>Data 6:</translation>
    </message>
    <message>
        <source>数据7：</source>
        <translation>Data 7:</translation>
    </message>
    <message>
        <source>数据8：</source>
        <translation>Data 8:</translation>
    </message>
    <message>
        <source>数据9：</source>
        <translation>Data 9:</translation>
    </message>
    <message>
        <source>数据10：</source>
        <translation>Data 10:</translation>
    </message>
    <message>
        <source>数据11：</source>
        <translation>Data 11:</translation>
    </message>
    <message>
        <source>数据12：</source>
        <translation>Data 12:</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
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
        <source>饼图：</source>
        <translation>Pie Chart:</translation>
    </message>
    <message>
        <source>以圆饼形式显示每种成分占整体的比例大小</source>
        <translation>Shows the share of each part in the whole as the slices of a pie</translation>
    </message>
    <message>
        <source>不闪烁</source>
        <translation>No Blink</translation>
    </message>
    <message>
        <source>控件显隐</source>
        <translation>Control Blink</translation>
    </message>
</context>
</TS>
