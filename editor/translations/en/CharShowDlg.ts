<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CharShowDlg</name>
    <message>
        <source>文本显示</source>
        <translation>Text Show</translation>
    </message>
    <message>
        <source>文本显示：</source>
        <translation>Text Show:</translation>
    </message>
    <message>
        <source>显示监视寄存器中存储的文本信息</source>
        <translation>Display information of text stored in the monitor register</translation>
    </message>
    <message>
        <source>字符个数：</source>
        <translation>Number of characters:</translation>
    </message>
    <message>
        <source>交换高低字节</source>
        <translation>Swap high and low byte</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>外形</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>标号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Monitor Address:</translation>
    </message>
    <message>
        <source>地址偏移</source>
        <translation>Address Offset</translation>
    </message>
    <message>
        <source>密码模式</source>
        <translation>Password mode</translation>
    </message>
    <message>
        <source>使用UNICODE编码</source>
        <translation>Use UNICODE</translation>
    </message>
</context>
</TS>
