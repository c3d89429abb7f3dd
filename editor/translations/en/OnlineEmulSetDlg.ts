<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>OnlineEmulSetDlg</name>
    <message>
        <source>在线仿真配置</source>
        <translation>Online Emulator Config</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>工程名称：</source>
        <translation>Project Name:</translation>
    </message>
    <message>
        <source>触摸屏型号：</source>
        <translation>HMI Model:</translation>
    </message>
    <message>
        <source>旋转角度：</source>
        <translation>Rotate Angle:</translation>
    </message>
    <message>
        <source>工程版本：</source>
        <translation>Project Version:</translation>
    </message>
    <message>
        <source>连接1</source>
        <translation>Link 1</translation>
    </message>
    <message>
        <source>连接2</source>
        <translation>Link 2</translation>
    </message>
    <message>
        <source>连接3</source>
        <translation>Link 3</translation>
    </message>
    <message>
        <source>本机串口：</source>
        <translation>Serial Port:</translation>
    </message>
    <message>
        <source>厂商：</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>型号：</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>以太网口</source>
        <translation>Ethernet Port</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请为连接 </source>
        <translation>Please Connect</translation>
    </message>
    <message>
        <source> 指定一个串口!</source>
        <translation>Please specify a serial port!</translation>
    </message>
    <message>
        <source>不同连接不能使用同一串口!</source>
        <translation>Different connections cannot use the same serial port!</translation>
    </message>
</context>
</TS>
