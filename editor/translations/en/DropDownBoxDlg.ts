<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DropDownBoxDlg</name>
    <message>
        <source>下拉框</source>
        <translation>Drop-Down Box</translation>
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
        <source>下拉框：</source>
        <translation>Drop-down box:</translation>
    </message>
    <message>
        <source>用户从选项列表中选择某项后，相应数值被写入寄存器中；寄存器数值发生改变后显示相应选项</source>
        <translation>Writes the value of the option picked; shows the option of the register's value</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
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
        <source>总选项数：</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data type:</translation>
    </message>
    <message>
        <source>控制地址：</source>
        <translation>Control address:</translation>
    </message>
    <message>
        <source>下拉项数：</source>
        <translation>Rows shown:</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source> (error)</source>
        <translation> (error)</translation>
    </message>
    <message>
        <source>选项选项卡-第%1项的数值“%2”不是%3!</source>
        <translation>Options tab-the value "%2" of option %1 is not a %3!</translation>
    </message>
</context>
</TS>
