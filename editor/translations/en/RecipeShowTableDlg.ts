<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RecipeShowTableDlg</name>
    <message>
        <source>配方显示表</source>
        <translation>Recipe Display Table</translation>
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
        <source>边框色：</source>
        <translation>Border color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>列标题</source>
        <translation>Column Title</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>固定列宽</source>
        <translation>Fixed width</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>文本色:</source>
        <translation>Text color:</translation>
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
        <source>列标题:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>配方数据</source>
        <translation>Recipe Data</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>配方</source>
        <translation>Recipe</translation>
    </message>
    <message>
        <source>配方组:</source>
        <translation>Recipe group:</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>配比名称</source>
        <translation>Ratio name</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>&lt;span style="color:#ff0000;"&gt;备注：当前配方组在HMI中为可编辑状态，默认选择全部数据项&lt;/span&gt;</source>
        <translation>&lt;span style="color:#ff0000;"&gt;Note: the recipe may be edited on the HMI, so every ratio is shown&lt;/span&gt;</translation>
    </message>
    <message>
        <source>配方选项卡至少选择显示一条配方!</source>
        <translation>Recipe tab - choose at least one ratio to show!</translation>
    </message>
</context>
</TS>
