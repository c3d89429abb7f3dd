<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HisdataItemDlg</name>
    <message>
        <source>历史数据项</source>
        <translation>Historical Data Item</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>总位数：</source>
        <translation>Total  Digits:</translation>
    </message>
    <message>
        <source>增益：</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Decimal Digits:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>偏移量：</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>显示类型：</source>
        <translation>Display Type:</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>个数：</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>缩放计算助手</source>
        <translation>Calculating zoom</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>历史数据项名称不能为空!</source>
        <translation>Historical data item name cannot be empty!</translation>
    </message>
    <message>
        <source>历史数据项增益不能为空!</source>
        <translation>The historical data item gain cannot be empty!</translation>
    </message>
    <message>
        <source>历史数据项偏移量不能为空!</source>
        <translation>Historical data item offset cannot be empty!</translation>
    </message>
</context>
<context>
    <name>HisdataSampleDlg</name>
    <message>
        <source>边沿</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>历史数据组设置</source>
        <translation>Historical Data Group Setting</translation>
    </message>
    <message>
        <source>采样</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>数据项</source>
        <translation>Data Item</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>采样点数：</source>
        <translation>Sample Points:</translation>
    </message>
    <message>
        <source>采样方式</source>
        <translation>Sample Method</translation>
    </message>
    <message>
        <source>定时</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>间隔：</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>触发</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>触发位：</source>
        <translation>Trigger Bit:</translation>
    </message>
    <message>
        <source>自动复位</source>
        <translation>Auto Reset</translation>
    </message>
    <message>
        <source>触发条件：</source>
        <translation>Trigger Condition:</translation>
    </message>
    <message>
        <source>采满动作</source>
        <translation>Sample Full Process</translation>
    </message>
    <message>
        <source>停止采样</source>
        <translation>Stop Sample</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>通知位地址：</source>
        <translation>Notification Bit:</translation>
    </message>
    <message>
        <source>通知阀值：</source>
        <translation>Notification Threshold:</translation>
    </message>
    <message>
        <source>数据名称</source>
        <translation>Data Name</translation>
    </message>
    <message>
        <source>数据地址</source>
        <translation>Data Address</translation>
    </message>
    <message>
        <source>数据类型</source>
        <translation>Data Type</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>New</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>删除全部</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>数据项数已达上限255！</source>
        <translation>The number of data items has reached the upper limit of 255!</translation>
    </message>
    <message>
        <source>触发位地址</source>
        <translation>Trigger bit address</translation>
    </message>
    <message>
        <source>通知位地址</source>
        <translation>Notification bit address</translation>
    </message>
    <message>
        <source>历史数据名称不能为空!</source>
        <translation>Historical data name cannot be empty!</translation>
    </message>
    <message>
        <source>采样数据项的个数不能为0!</source>
        <translation>The number of sample data items cannot be 0!</translation>
    </message>
</context>
</TS>
