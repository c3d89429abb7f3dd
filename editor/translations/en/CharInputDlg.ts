<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CharInputDlg</name>
    <message>
        <source>文本输入</source>
        <translation>Text Input</translation>
    </message>
    <message>
        <source>文本输入：</source>
        <translation>Text Input:</translation>
    </message>
    <message>
        <source>输入和显示寄存器中文本信息</source>
        <translation>Text information in registers of input and display</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write Address:</translation>
    </message>
    <message>
        <source>监视</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>监视地址与写入地址相同</source>
        <translation>Monitor Address Identical to Write Address</translation>
    </message>
    <message>
        <source>触发方式</source>
        <translation>Trigger Mode</translation>
    </message>
    <message>
        <source>按下有效</source>
        <translation>Press Valid</translation>
    </message>
    <message>
        <source>释放有效</source>
        <translation>Release Valid</translation>
    </message>
    <message>
        <source>字符个数（一个汉字占两个字符）：</source>
        <translation>Number of characters(Two characters represent one Chinese character):</translation>
    </message>
    <message>
        <source>键盘画面：</source>
        <translation>Keyboard:</translation>
    </message>
    <message>
        <source>输入交换高低字节</source>
        <translation>Input swap high and low byte</translation>
    </message>
    <message>
        <source>显示交换高低字节</source>
        <translation>Display swap high and low byte</translation>
    </message>
    <message>
        <source>需要确认</source>
        <translation>Need confirm</translation>
    </message>
    <message>
        <source>自动关闭</source>
        <translation>Auto close</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>最小按压时间：</source>
        <translation>Minimum Pressing Time:</translation>
    </message>
    <message>
        <source>内置字符键盘</source>
        <translation>Character Keyboard</translation>
    </message>
    <message>
        <source>内置拼音键盘</source>
        <translation>Pinyin Keyboard</translation>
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
