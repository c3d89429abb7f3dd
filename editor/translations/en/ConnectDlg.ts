<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ConnectDlg</name>
    <message>
        <source>通信设置</source>
        <translation>Communication Setting</translation>
    </message>
    <message>
        <source>COM1</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>COM2</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>CAN</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>CAN</translation>
    </message>
    <message>
        <source>启用端口</source>
        <translation>Enable Port</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>Connection Name:</translation>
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
        <source>&lt; &lt; &lt; &lt; &lt; &lt; &lt; &lt;</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>&lt; &lt; &lt; &lt; &lt; &lt; &lt; &lt;</translation>
    </message>
    <message>
        <source>&gt; &gt; &gt; &gt; &gt; &gt; &gt; &gt;</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>&gt; &gt; &gt; &gt; &gt; &gt; &gt; &gt;</translation>
    </message>
    <message>
        <source>&lt; &lt; &lt; &lt; &lt; &lt;</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>&lt; &lt; &lt; &lt; &lt; &lt;</translation>
    </message>
    <message>
        <source>&gt; &gt; &gt; &gt; &gt; &gt;</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>&gt; &gt; &gt; &gt; &gt; &gt;</translation>
    </message>
    <message>
        <source>通信参数</source>
        <translation>Communication Parameter</translation>
    </message>
    <message>
        <source>设备设置</source>
        <translation>Device Setting</translation>
    </message>
    <message>
        <source>HMI站号：</source>
        <translation>HMI Site:</translation>
    </message>
    <message>
        <source>串口类型：</source>
        <translation>Serial Type:</translation>
    </message>
    <message>
        <source>波特率：</source>
        <translation>Baud Rate:</translation>
    </message>
    <message>
        <source>数据位：</source>
        <translation>Data Bits:</translation>
    </message>
    <message>
        <source>停止位：</source>
        <translation>Stop Bit:</translation>
    </message>
    <message>
        <source>校验：</source>
        <translation>Check:</translation>
    </message>
    <message>
        <source>发送频率(ms)：</source>
        <translation>Sending frequency(ms):</translation>
    </message>
    <message>
        <source>IP地址：</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>192</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>192</translation>
    </message>
    <message>
        <source>.</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>.</translation>
    </message>
    <message>
        <source>168</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>168</translation>
    </message>
    <message>
        <source>1</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>1</translation>
    </message>
    <message>
        <source>端口号：</source>
        <translation>Port number:</translation>
    </message>
    <message>
        <source>502</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>502</translation>
    </message>
    <message>
        <source>设备站号：</source>
        <translation>Device Site:</translation>
    </message>
    <message>
        <source>延迟时间(ms)：</source>
        <translation>Delay Time(ms):</translation>
    </message>
    <message>
        <source>超时时间(ms)：</source>
        <translation>Time Out(ms):</translation>
    </message>
    <message>
        <source>重发次数：</source>
        <translation>Retry Times:</translation>
    </message>
    <message>
        <source>地址块间隔：</source>
        <translation>Address Interval:</translation>
    </message>
    <message>
        <source>多机模式</source>
        <translation>Multi-Device</translation>
    </message>
    <message>
        <source>连读长度：</source>
        <translation>Read Length:</translation>
    </message>
    <message>
        <source>连写长度：</source>
        <translation>Write Length:</translation>
    </message>
    <message>
        <source>通信断开后取消连接</source>
        <translation>Unconnect after Disconnected</translation>
    </message>
    <message>
        <source>断开重试次数</source>
        <translation>Retry Times</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Acquiry</translation>
    </message>
    <message>
        <source>至少保留一个连接！</source>
        <translation>Keep at least one connection！</translation>
    </message>
    <message>
        <source>COM1连接名称不能为空！</source>
        <translation>COM1 connection name can not be empty!</translation>
    </message>
    <message>
        <source>COM2连接名称不能为空！</source>
        <translation>COM2 connection name can not be empty!</translation>
    </message>
    <message>
        <source>Ethernet连接名称不能为空！</source>
        <translation>Ethernet connection name can not be empty!</translation>
    </message>
    <message>
        <source>存在重复连接名称！</source>
        <translation>Repeated connection name existed!</translation>
    </message>
    <message>
        <source>IP地址必须是4个0到255之间的数！</source>
        <translation>The IP address must be four numbers from 0 to 255!</translation>
    </message>
    <message>
        <source>COM1的厂商型号与已启用的COM2一致，COM1的地址将自动改为COM2的地址，确认不启用该端口？</source>
        <translation>The manufacturer model of COM1 is the same as that of COM2, and the address of COM1 will be automatically changed to the address of COM2, confirm that the port is not enabled?</translation>
    </message>
    <message>
        <source>引用COM1的地址将自动改为内部地址，确认不启用该端口？</source>
        <translation>The address of COM1 will automatically change to the internal address, confirming that the port is not enabled?</translation>
    </message>
    <message>
        <source>COM2的厂商型号与已启用的COM1一致，COM2的地址将自动改为COM1的地址，确认不启用该端口？</source>
        <translation>The manufacturer model of COM2 is the same as that of COM1, and the address of COM2 will be automatically changed to the address of COM1, confirm that the port is not enabled?</translation>
    </message>
    <message>
        <source>引用COM2的地址将自动改为内部地址，确认不启用该端口？</source>
        <translation>The address of COM2 will automatically change to the internal address, confirming that the port is not enabled?</translation>
    </message>
    <message>
        <source>引用Ethernet的地址将自动改为内部地址，确认不启用该端口？</source>
        <translation>The address of Ethernet will automatically change to the internal address, confirming that the port is not enabled?</translation>
    </message>
    <message>
        <source>COM1的厂商型号发生了改变，引用该连接的地址将变为内部地址!</source>
        <translation>The vendor model of COM1 has changed and the address referencing this connection will become an internal address!</translation>
    </message>
    <message>
        <source>COM1的多机模式关闭，引用该连接的Ctrl地址将变为内部地址！</source>
        <translation>The multi-machine mode of COM1 is turned off, and the Ctrl address that refers to this connection will become an internal address!</translation>
    </message>
    <message>
        <source>COM2的厂商型号发生了改变，引用该连接的地址将变为内部地址!</source>
        <translation>The manufacturer model of COM2 has changed and the address referencing the connection will become an internal address!</translation>
    </message>
    <message>
        <source>COM2的多机模式关闭，引用该连接的Ctrl地址将变为内部地址！</source>
        <translation>The multi-machine mode of COM2 is turned off, and the Ctrl address that refers to the connection will become the internal address!</translation>
    </message>
    <message>
        <source>是否继续？</source>
        <translation>Whether to continue?</translation>
    </message>
    <message>
        <source>%1的自定义协议宏指令将被删除，是否继续？</source>
        <translation>The user-defined protocol macro of %1 will be deleted. Continue?</translation>
    </message>
</context>
</TS>
