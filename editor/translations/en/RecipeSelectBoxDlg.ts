<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RecipeSelectBoxDlg</name>
    <message>
        <source>配方选择框</source>
        <translation>Recipe Select Box</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>标号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>配方组：</source>
        <translation>Recipe group:</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>文本色：</source>
        <translation>Text color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>显示风格：</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>List</translation>
    </message>
    <message>
        <source>下拉列表</source>
        <translation>Drop-down list</translation>
    </message>
    <message>
        <source>行 数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
</context>
<context>
    <name>RecipeSelectBox</name>
    <message>
        <source>%1：V103之前版本的触摸屏没有该控件，V102的画面中不含它!</source>
        <translation>%1: panels before V103 have no such object; the V102 screens leave it out!</translation>
    </message>
</context>
</TS>
