<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommData</name>
    <message>
        <source>工程没有连接，通信数据无法生成!</source>
        <translation>The project has no connections; the communication data cannot be made!</translation>
    </message>
    <message>
        <source>报警的监视地址超过8个或与其数据类型不一一对应，通信数据无法生成!</source>
        <translation>An alarm has more than 8 watch addresses or not one data type for each; the communication data cannot be made!</translation>
    </message>
    <message>
        <source>窗口-%1</source>
        <translation>Window-%1</translation>
    </message>
    <message>
        <source>画面-%1</source>
        <translation>Frame-%1</translation>
    </message>
    <message>
        <source>%1: %2 不能转换为连接设备的地址，通信数据无法生成!</source>
        <translation>%1: %2 cannot be converted into an address of the connected device; the communication data cannot be made!</translation>
    </message>
    <message>
        <source>工程的连接不全，通信数据无法生成!</source>
        <translation>The project's connections are incomplete; the communication data cannot be made!</translation>
    </message>
    <message>
        <source>COM1的设备%1不能用于触摸屏，通信数据无法生成!</source>
        <translation>Device %1 of COM1 cannot be used by the panel; the communication data cannot be made!</translation>
    </message>
    <message>
        <source>不能打开文件 %1: 
%2</source>
        <translation>Cannot open file %1: 
%2</translation>
    </message>
    <message>
        <source>写入文件 %1 失败: 
%2</source>
        <translation>Writing file %1 failed: 
%2</translation>
    </message>
    <message>
        <source>位地址%1在设备中没有可写入的位，不能写入!</source>
        <translation>Bit address %1 has no bit the device can write; it cannot be written!</translation>
    </message>
    <message>
        <source>%1的写入地址超过%2个，发送码无法区分它们!</source>
        <translation>%1 has more than %2 write addresses, which the send codes cannot tell apart!</translation>
    </message>
    <message>
        <source>%1的PLC映像超过%2个字，不能写入通信数据!</source>
        <translation>The PLC image of %1 exceeds %2 words; the communication data cannot be written!</translation>
    </message>
    <message>
        <source>%1 : 曲线%2 相关参数错误，通信数据无法生成!</source>
        <translation>%1 : The parameters of curve%2 are wrong; the communication data cannot be generated!</translation>
    </message>
    <message>
        <source>%1 : 曲线%2 的 %3 不能转换为连接设备的地址，通信数据无法生成!</source>
        <translation>%1 : %3 of curve%2 cannot be converted into an address of the connected device; the communication data cannot be generated!</translation>
    </message>
</context>
</TS>
