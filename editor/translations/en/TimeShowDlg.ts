<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TimeShowDlg</name>
    <message>
        <source>时间显示</source>
        <translation>Time Display</translation>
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
        <source>外观</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>时间显示：</source>
        <translation>Time Display:</translation>
    </message>
    <message>
        <source>显示触摸屏的系统时间</source>
        <translation>Display the system time of the touch screen</translation>
    </message>
    <message>
        <source>显示格式：</source>
        <translation>Display Format:</translation>
    </message>
    <message>
        <source>数码管样式显示</source>
        <translation>Digital tube style</translation>
    </message>
</context>
</TS>
