<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>EditPicGroupDlg</name>
    <message>
        <source>图片编辑</source>
        <translation>Edit Pictures</translation>
    </message>
    <message>
        <source>图片项导入</source>
        <translation>Import Group</translation>
    </message>
    <message>
        <source>外部导入</source>
        <translation>Import Files</translation>
    </message>
    <message>
        <source>导出图片</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Select Color</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>前移</source>
        <translation>Move Forward</translation>
    </message>
    <message>
        <source>后移</source>
        <translation>Move Back</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>导入图片项</source>
        <translation>Import Picture Group</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Picture Properties</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Select Pictures</translation>
    </message>
    <message>
        <source>图片文件(*.jpg *.jpeg *.png *.bmp *.svg)</source>
        <translation>Picture files(*.jpg *.jpeg *.png *.bmp *.svg)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>最多导入图片%1张！</source>
        <translation>At most %1 pictures can be imported!</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>确定删除状态%1的图片？</source>
        <translation>Delete the picture of state %1?</translation>
    </message>
    <message>
        <source>确定删除选中的%1个状态的图片？</source>
        <translation>Delete the pictures of the %1 selected states?</translation>
    </message>
    <message>
        <source>按钮</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>方向箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>背景样式</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>电气符号</source>
        <translation>Electrical Symbol</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>旋钮</source>
        <translation>Knob</translation>
    </message>
    <message>
        <source>电机</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>管道</source>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>泵</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>标示</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>开关</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>罐体</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>阀门</source>
        <translation>Valve</translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>图库：系统图库
类型：%1
格式：%2
编号：%3
状态序号：%4</source>
        <translation>Library: System Library
Category: %1
Format: %2
Number: %3
State: %4</translation>
    </message>
</context>
<context>
    <name>ColorTypeDlg</name>
    <message>
        <source>选择颜色</source>
        <translation>Select Color</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
