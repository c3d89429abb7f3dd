<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BasicTableDlg</name>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>Background color:</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>Border color:</translation>
    </message>
    <message>
        <source>行列</source>
        <translation>Rows and columns</translation>
    </message>
    <message>
        <source>行：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>列：</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>线条类型：</source>
        <translation>Line type:</translation>
    </message>
    <message>
        <source>线条颜色：</source>
        <translation>Line color:</translation>
    </message>
</context>
</TS>
