<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MacroEditForm</name>
    <message>
        <source>宏指令编辑</source>
        <translation>Macro Editor</translation>
    </message>
    <message>
        <source>宏指令列表</source>
        <translation>Macro List</translation>
    </message>
    <message>
        <source>当前宏指令：</source>
        <translation>Current macro:</translation>
    </message>
    <message>
        <source>变量表</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>信息输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>双击添加系统函数</source>
        <translation>Double-click to add</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>变量名称</source>
        <translation>Variable Name</translation>
    </message>
    <message>
        <source>数据类型</source>
        <translation>Data Type</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>字节长度</source>
        <translation>Byte Length</translation>
    </message>
    <message>
        <source>读写属性</source>
        <translation>Read/Write</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>新建宏指令</source>
        <translation>New Macro</translation>
    </message>
    <message>
        <source>保存宏指令</source>
        <translation>Save Macro</translation>
    </message>
    <message>
        <source>删除宏指令</source>
        <translation>Delete Macro</translation>
    </message>
    <message>
        <source>语法检查</source>
        <translation>Syntax Check</translation>
    </message>
    <message>
        <source>检查宏指令语法</source>
        <translation>Check the macro syntax</translation>
    </message>
    <message>
        <source>编辑宏属性</source>
        <translation>Edit Macro Properties</translation>
    </message>
    <message>
        <source>新建变量</source>
        <translation>New Variable</translation>
    </message>
    <message>
        <source>编辑变量</source>
        <translation>Edit Variable</translation>
    </message>
    <message>
        <source>删除变量</source>
        <translation>Delete Variable</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>定时</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>位触发</source>
        <translation>Bit Trigger</translation>
    </message>
    <message>
        <source>自定义协议</source>
        <translation>User-defined Protocol</translation>
    </message>
    <message>
        <source>当前宏指令已发生改变，是否保存!</source>
        <translation>The current macro has changed. Save it!</translation>
    </message>
    <message>
        <source>当前宏指令已发生改变，是否保存?</source>
        <translation>The current macro has changed. Save it?</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>初始化宏最多只能建立一个!</source>
        <translation>There can be only one initialization macro!</translation>
    </message>
    <message>
        <source>关闭宏最多只能建立一个!</source>
        <translation>There can be only one close macro!</translation>
    </message>
    <message>
        <source>定时宏和位触发宏的总数不能超过198 !</source>
        <translation>There can be at most 198 timer and bit-trigger macros together!</translation>
    </message>
    <message>
        <source>给宏指令分配ID时发生错误 !</source>
        <translation>No free number is left for the macro!</translation>
    </message>
    <message>
        <source>是否确定删除选中的宏指令? 删除后将不可恢复!</source>
        <translation>Delete the selected macro? It cannot be restored!</translation>
    </message>
    <message>
        <source>是否确定删除当前宏指令? 删除后将不可恢复!</source>
        <translation>Delete the current macro? It cannot be restored!</translation>
    </message>
    <message>
        <source>一个宏指令中不能超过255个宏变量</source>
        <translation>A macro cannot have more than 255 variables</translation>
    </message>
    <message>
        <source>自定义协议宏指令 %1 没有启用的串口使用自定义协议，它不会运行。</source>
        <translation>The user-defined protocol macro %1 belongs to no enabled serial port that uses the user-defined protocol; it will not run.</translation>
    </message>
</context>
<context>
    <name>MacroPropDlg</name>
    <message>
        <source>宏属性编辑</source>
        <translation>Macro Properties</translation>
    </message>
    <message>
        <source>宏编号：</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>宏名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>定时间隔：</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>位触发地址：</source>
        <translation>Trigger address:</translation>
    </message>
    <message>
        <source>触发条件：</source>
        <translation>Condition:</translation>
    </message>
    <message>
        <source>上升沿</source>
        <translation>Rising Edge</translation>
    </message>
    <message>
        <source>下降沿</source>
        <translation>Falling Edge</translation>
    </message>
    <message>
        <source>边沿</source>
        <translation>Either Edge</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>宏名称不能为空!</source>
        <translation>The macro name cannot be empty!</translation>
    </message>
    <message>
        <source>位触发地址</source>
        <translation>Trigger address</translation>
    </message>
</context>
<context>
    <name>MacroVarDlg</name>
    <message>
        <source>宏指令变量</source>
        <translation>Macro Variable</translation>
    </message>
    <message>
        <source>变量名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data type:</translation>
    </message>
    <message>
        <source>读写属性：</source>
        <translation>Read/Write:</translation>
    </message>
    <message>
        <source>变量个数：</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>字节长度：</source>
        <translation>Byte length:</translation>
    </message>
    <message>
        <source>地址间隔：</source>
        <translation>Address interval:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>变量名称不能为空!</source>
        <translation>The variable name cannot be empty!</translation>
    </message>
    <message>
        <source>该宏变量名称已被使用!</source>
        <translation> is already the name of a variable of this macro!</translation>
    </message>
</context>
<context>
    <name>MacroFindDlg</name>
    <message>
        <source>宏指令查找</source>
        <translation>Find Macro</translation>
    </message>
    <message>
        <source>请输入要查找的宏指令名称：</source>
        <translation>Name of the macro to find:</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>查找宏指令 </source>
        <translation>Find Macro </translation>
    </message>
    <message>
        <source>查找结束</source>
        <translation>Search finished</translation>
    </message>
    <message>
        <source>位置: 全局宏指令-初始化-</source>
        <translation>Position: Global Macro-Initialization-</translation>
    </message>
    <message>
        <source>位置: 全局宏指令-关闭-</source>
        <translation>Position: Global Macro-Close-</translation>
    </message>
    <message>
        <source>位置: 全局宏指令-定时-</source>
        <translation>Position: Global Macro-Timer-</translation>
    </message>
    <message>
        <source>位置: 全局宏指令-位触发-</source>
        <translation>Position: Global Macro-Bit Trigger-</translation>
    </message>
    <message>
        <source>位置: 全局宏指令-自定义协议-</source>
        <translation>Position: Global Macro-User-defined Protocol-</translation>
    </message>
    <message>
        <source>位置: 画面-</source>
        <translation>Position: Frame-</translation>
    </message>
    <message>
        <source>位置: 窗口-</source>
        <translation>Position: Window-</translation>
    </message>
    <message>
        <source>宏指令-初始化-</source>
        <translation>Macro-Initialization-</translation>
    </message>
    <message>
        <source>宏指令-关闭-</source>
        <translation>Macro-Close-</translation>
    </message>
    <message>
        <source>宏指令-定时-</source>
        <translation>Macro-Timer-</translation>
    </message>
    <message>
        <source>宏指令-位触发-</source>
        <translation>Macro-Bit Trigger-</translation>
    </message>
</context>
<context>
    <name>MacroListDlg</name>
    <message>
        <source>宏指令列表</source>
        <translation>Macro List</translation>
    </message>
    <message>
        <source>显示类型：</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>全部显示</source>
        <translation>All</translation>
    </message>
    <message>
        <source>指定范围</source>
        <translation>Scope</translation>
    </message>
    <message>
        <source>作用范围</source>
        <translation>Scope</translation>
    </message>
    <message>
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>全局</source>
        <translation>Global</translation>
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
