<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BasicShapeDlg</name>
    <message>
        <source>基本图形</source>
        <translation>Basic Shape</translation>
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
        <source>不闪烁</source>
        <translation>No Blink</translation>
    </message>
    <message>
        <source>控件显隐</source>
        <translation>Show/hide</translation>
    </message>
</context>
</TS>
