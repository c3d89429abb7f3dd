<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>StaticImageDlg</name>
    <message>
        <source>静态图片</source>
        <translation>Static Image</translation>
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
        <source>静态图片：</source>
        <translation>Static Picture:</translation>
    </message>
    <message>
        <source>显示一张图片</source>
        <translation>Display a picture</translation>
    </message>
    <message>
        <source>不闪烁</source>
        <translation>No Blink</translation>
    </message>
    <message>
        <source>图片显隐</source>
        <translation>Pitures-Flicker</translation>
    </message>
</context>
</TS>
