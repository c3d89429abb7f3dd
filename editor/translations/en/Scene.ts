<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Frame</name>
    <message>
        <source>剪贴板中的图元数据无法读取，未粘贴任何图元！</source>
        <translation>The objects on the clipboard cannot be read, nothing was pasted!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>不能打开文件 %1: 
%2</source>
        <translation>Cannot open file %1: 
%2</translation>
    </message>
    <message>
        <source>文件%1已损坏，未能载入！</source>
        <translation>File %1 is damaged and was not loaded!</translation>
    </message>
    <message>
        <source>图元记录(类型号%1)无法读取，画面中其后的图元未能载入！</source>
        <translation>An object record (type %1) cannot be read; the objects after it in the frame were not loaded!</translation>
    </message>
    <message>
        <source>图元超过%1个，其后的图元未能载入！</source>
        <translation>More than %1 objects; the objects after them were not loaded!</translation>
    </message>
    <message>
        <source>画面-</source>
        <translation>Frame-</translation>
    </message>
    <message>
        <source>窗口-</source>
        <translation>Window-</translation>
    </message>
    <message>
        <source>%1：文件第%2字节起的图元(类型号%3)无法读取，未能载入！</source>
        <translation>%1: the object (type %3) from byte %2 of the file cannot be read and was left out!</translation>
    </message>
    <message>
        <source>%1：文件第%2字节起的%3字节不是可读的图元记录，已跳过！</source>
        <translation>%1: the %3 bytes from byte %2 of the file are not a readable object record and were skipped!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&lt;配方显示表&gt;控件拷贝失败,请新建控件</source>
        <translation>&lt;Recipe Display Table&gt;copy failed,please create new control</translation>
    </message>
</context>
<context>
    <name>PopupForm</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>不能打开文件 %1: 
%2</source>
        <translation>Cannot open file %1: 
%2</translation>
    </message>
</context>
<context>
    <name>GraphicsItem</name>
    <message>
        <source>圆/椭圆/扇形</source>
        <translation>Circle/Ellipse/Sector</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>图元组合</source>
        <translation>Item Group</translation>
    </message>
    <message>
        <source>组合中的图元超过%1个，无法保存！</source>
        <translation>A group holds more than %1 objects and cannot be saved!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>一个组合最多只能包含%1个图元，请减少选中的图元后再组合！</source>
        <translation>A group can hold at most %1 objects, please select fewer objects and group them again!</translation>
    </message>
</context>
<context>
    <name>ListDialog</name>
    <message>
        <source>确认</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WarningDlg</name>
    <message>
        <source>Dialog</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
</context>
</TS>
