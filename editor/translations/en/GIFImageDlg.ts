<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GIFImageDlg</name>
    <message>
        <source>GIF图片</source>
        <translation>GIF Image</translation>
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
        <source>GIF图片：</source>
        <translation>GIF Image:</translation>
    </message>
    <message>
        <source>显示GIF格式动画图片</source>
        <translation>Display animated images in GIF format </translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>图片：</source>
        <translation>Picture:</translation>
    </message>
    <message>
        <source>运行测试</source>
        <translation>Running test</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>位控制</source>
        <translation>Bit Control</translation>
    </message>
    <message>
        <source>控制位：</source>
        <translation>Control Bit:</translation>
    </message>
    <message>
        <source>有效值：</source>
        <translation>Effective Value:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>停止运行</source>
        <translation>Stop Running</translation>
    </message>
    <message>
        <source>请选择一张GIF图片!</source>
        <translation>Please select a GIF picture!</translation>
    </message>
</context>
</TS>
