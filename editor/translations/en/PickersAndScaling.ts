<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CalculateZoomDlg</name>
    <message>
        <source>缩放计算助手</source>
        <translation>Scaling Assistant</translation>
    </message>
    <message>
        <source>工程数据下限:</source>
        <translation>Project Data Lower Limit:</translation>
    </message>
    <message>
        <source>工程数据上限:</source>
        <translation>Project Data Upper Limit:</translation>
    </message>
    <message>
        <source>设备数据下限:</source>
        <translation>Device Data Lower Limit:</translation>
    </message>
    <message>
        <source>设备数据上限:</source>
        <translation>Device Data Upper Limit:</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>增益:</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>偏移量:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>计算并赋值</source>
        <translation>Calculate and Set</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BarChartShapeDlg</name>
    <message>
        <source>外形样式</source>
        <translation>Shape Style</translation>
    </message>
</context>
</TS>
