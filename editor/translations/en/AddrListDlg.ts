<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddrListDlg</name>
    <message>
        <source>地址列表</source>
        <translation>Address List</translation>
    </message>
    <message>
        <source>显示类型：</source>
        <translation>Display Type:</translation>
    </message>
    <message>
        <source>全部显示</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>指定范围</source>
        <translation>Specified Range</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>使用位置</source>
        <translation>Utilized Location</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>工程管理器</source>
        <translation>Project Manager</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnning</translation>
    </message>
    <message>
        <source>该地址不能在此修改</source>
        <translation>The address cannot be modified here</translation>
    </message>
    <message>
        <source>系统窗口-</source>
        <translation>System Window-</translation>
    </message>
    <message>
        <source>时间同步-写入地址</source>
        <translation>Time Synchronization-Write Address</translation>
    </message>
    <message>
        <source>时间同步-写入方式-位触发地址</source>
        <translation>Time Synchronization-Write Method-Bit Trigger Address</translation>
    </message>
    <message>
        <source>时间同步-读取地址</source>
        <translation>Time Synchronization-Read Address</translation>
    </message>
    <message>
        <source>时间同步-读取方式-位触发地址</source>
        <translation>Time Synchronization-Read Method-Bit Trigger Address</translation>
    </message>
    <message>
        <source>历史数据-</source>
        <translation>Historical Data-</translation>
    </message>
    <message>
        <source>-采样方式-触发位地址</source>
        <translation>-Sample Mode-Trigger Bit Address</translation>
    </message>
    <message>
        <source>-采满动作-通知位地址</source>
        <translation>-Full Action-Notification Bit Address</translation>
    </message>
    <message>
        <source>-数据项-</source>
        <translation>-Data Item-</translation>
    </message>
    <message>
        <source>-数据地址</source>
        <translation>-Data Address</translation>
    </message>
    <message>
        <source>下写状态-当前画面序号</source>
        <translation>HMI State-Current Frame Number</translation>
    </message>
    <message>
        <source>下写状态-当前配方序号</source>
        <translation>HMI State-Current Recipe Number</translation>
    </message>
    <message>
        <source>下写状态-当前用户等级</source>
        <translation>HMI State-Current User Level</translation>
    </message>
    <message>
        <source>下写状态-当前语言</source>
        <translation>HMI State-Current Language</translation>
    </message>
    <message>
        <source>受控状态-更改配方</source>
        <translation>PLC Control-Change Recipe</translation>
    </message>
    <message>
        <source>受控状态-写入配方</source>
        <translation>PLC Control-Write Recipe</translation>
    </message>
    <message>
        <source>受控状态-当前用户等级</source>
        <translation>PLC Control-Current User Level</translation>
    </message>
    <message>
        <source>受控状态-字控制画面切换-</source>
        <translation>PLC Control-Word Control Frame-</translation>
    </message>
    <message>
        <source>受控状态-位控制画面切换-</source>
        <translation>PLC Control-Bit Control Frame-</translation>
    </message>
    <message>
        <source>报警-</source>
        <translation>Alarm-</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>-监视地址</source>
        <translation>-Monitor Address</translation>
    </message>
    <message>
        <source>配方-</source>
        <translation>Recipe-</translation>
    </message>
    <message>
        <source>-配方成分-</source>
        <translation>-Recipe Ingredients-</translation>
    </message>
    <message>
        <source>-读写地址</source>
        <translation>-Write-Read Address</translation>
    </message>
    <message>
        <source>日志变量表-</source>
        <translation>Log Variable Table-</translation>
    </message>
    <message>
        <source>宏指令-初始化-</source>
        <translation>Macro-Init-</translation>
    </message>
    <message>
        <source>全局宏指令-初始化-</source>
        <translation>Global Macro-Init-</translation>
    </message>
    <message>
        <source>宏指令-关闭-</source>
        <translation>Macro-Close-</translation>
    </message>
    <message>
        <source>全局宏指令-关闭-</source>
        <translation>Global Macro-Close-</translation>
    </message>
    <message>
        <source>宏指令-定时-</source>
        <translation>Macro-Timing-</translation>
    </message>
    <message>
        <source>全局宏指令-定时-</source>
        <translation>Global Macro-Timing-</translation>
    </message>
    <message>
        <source>宏指令-位触发-</source>
        <translation>Macro-Bit Trigger-</translation>
    </message>
    <message>
        <source>全局宏指令-位触发-</source>
        <translation>Global Macro-Bit Trigger-</translation>
    </message>
    <message>
        <source>全局宏指令-自定义协议-</source>
        <translation>Global Macro-User Defined Protocol-</translation>
    </message>
    <message>
        <source>-触发地址</source>
        <translation>-Trigger Address</translation>
    </message>
    <message>
        <source>-地址变量</source>
        <translation>-Address Variable Table</translation>
    </message>
    <message>
        <source> 设备无此寄存器</source>
        <translation> Register unknown to the device</translation>
    </message>
    <message>
        <source> 只读寄存器不能写入</source>
        <translation> Read-only register cannot be written</translation>
    </message>
    <message>
        <source>位置: 工程管理器-时间同步-写入地址</source>
        <translation>Location: Project Manager-Time Synchronization-Write Address</translation>
    </message>
    <message>
        <source>位置: 工程管理器-时间同步-写入方式-位触发地址</source>
        <translation>Location: Project Manager-Time Synchronization-Write Mode-Bit Trigger Address</translation>
    </message>
    <message>
        <source>位置: 工程管理器-时间同步-读取地址</source>
        <translation>Location: Project Manager-Time Synchronization-Read Address</translation>
    </message>
    <message>
        <source>位置: 工程管理器-时间同步-读取方式-位触发地址</source>
        <translation>Location: Project Manager-Time Synchronization-Read Method-Bit Trigger Address</translation>
    </message>
    <message>
        <source>位置: 工程管理器-历史数据-</source>
        <translation>Location: Project Manager-Historical Data-</translation>
    </message>
    <message>
        <source>位置: 工程管理器-下写状态-当前画面序号</source>
        <translation>Position: Project Manager-Write Down Status-Current Screen Number</translation>
    </message>
    <message>
        <source>位置: 工程管理器-下写状态-当前配方序号</source>
        <translation>Position: Project Manager-Write Down Status-Current Recipe Number</translation>
    </message>
    <message>
        <source>位置: 工程管理器-下写状态-当前用户等级</source>
        <translation>Location: Project Manager-Write Down Status-Current User Level</translation>
    </message>
    <message>
        <source>位置: 工程管理器-下写状态-当前语言</source>
        <translation>Position: Project Manager-Write Down Status-Current Language</translation>
    </message>
    <message>
        <source>位置: 工程管理器-受控状态-更改配方</source>
        <translation>Location: Project Manager-Controlled State-Change Recipe</translation>
    </message>
    <message>
        <source>位置: 工程管理器-受控状态-写入配方</source>
        <translation>Location: Project Manager-Controlled Status-Write Recipe</translation>
    </message>
    <message>
        <source>位置: 工程管理器-受控状态-当前用户等级</source>
        <translation>Location: Project Manager-Controlled Status-Current User Level</translation>
    </message>
    <message>
        <source>位置: 工程管理器-受控状态-字控制画面切换-</source>
        <translation>Location: Project Manager-Controlled Status-Word Control Screen Switching-</translation>
    </message>
    <message>
        <source>位置: 工程管理器-受控状态-位控制画面切换-</source>
        <translation>Location: Project Manager-Controlled status-Bit control screen switching-</translation>
    </message>
    <message>
        <source>位置: 工程管理器-日志变量表-</source>
        <translation>Location: Project Manager-Log Variable Table-</translation>
    </message>
    <message>
        <source>位置: 工程管理器-报警-</source>
        <translation>Location: Project Manager-Alarm-</translation>
    </message>
    <message>
        <source>位置: 工程管理器-配方-</source>
        <translation>Location: Project Manager-Recipe-</translation>
    </message>
    <message>
        <source>位置: 工程管理器-全局宏指令-初始化-</source>
        <translation>Location: Project Manager-Global Macro-Initialization-</translation>
    </message>
    <message>
        <source>位置: 工程管理器-全局宏指令-关闭-</source>
        <translation>Location: Project Manager-Global Macro-Close-</translation>
    </message>
    <message>
        <source>位置: 工程管理器-全局宏指令-定时-</source>
        <translation>Location: Project Manager-Global Macro-Timing-</translation>
    </message>
    <message>
        <source>位置: 工程管理器-全局宏指令-位触发-</source>
        <translation>Location: Project Manager-Global Macro-Bit Trigger-</translation>
    </message>
    <message>
        <source>位置: 工程管理器-全局宏指令-自定义协议-</source>
        <translation>Location: Project Manager-Global Macro-User Defined Protocol-</translation>
    </message>
    <message>
        <source>位置: 工程管理器-报警</source>
        <translation>Location: Project Manager-Alarm</translation>
    </message>
</context>
<context>
    <name>AddressRoles</name>
    <message>
        <source>-触摸-控制位</source>
        <translation>-Touch-Control Bit</translation>
    </message>
    <message>
        <source>-触摸-通知位</source>
        <translation>-Touch-Notification Bit</translation>
    </message>
    <message>
        <source>-触摸-通知寄存器</source>
        <translation>-Touch-Notification Register</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status </translation>
    </message>
    <message>
        <source>-曲线%1 读取地址</source>
        <translation>-Curve%1 reading address</translation>
    </message>
    <message>
        <source>-曲线%1 X轴读取地址</source>
        <translation>-Curve%1 X-axis read address</translation>
    </message>
    <message>
        <source>-曲线%1 Y轴读取地址</source>
        <translation>-Curve%1 Y-axis read address</translation>
    </message>
    <message>
        <source>-读取地址</source>
        <translation>- Read Address</translation>
    </message>
    <message>
        <source>-游标线-写入地址</source>
        <translation>-Vernier Line - Write Address</translation>
    </message>
    <message>
        <source>-X轴-范围地址</source>
        <translation>- X-axis - range address</translation>
    </message>
    <message>
        <source>-Y轴范围最小值地址</source>
        <translation>-Y-axis range minimum value address</translation>
    </message>
    <message>
        <source>-Y轴范围最大值地址</source>
        <translation>- Y-axis range maximum value address</translation>
    </message>
    <message>
        <source>-Y轴-最小值地址</source>
        <translation>- Y-axis - minimum address</translation>
    </message>
    <message>
        <source>-Y轴-最大值地址</source>
        <translation>- Y-axis - maximum address</translation>
    </message>
    <message>
        <source>-y轴范围最小值地址</source>
        <translation>- Y-axis range minimum value address</translation>
    </message>
    <message>
        <source>-y轴范围最大值地址</source>
        <translation>- Y-axis range maximum value address</translation>
    </message>
    <message>
        <source>-x轴范围地址</source>
        <translation>- X-axis range address</translation>
    </message>
    <message>
        <source>-显示模式-起始时间地址</source>
        <translation>-Display Mode - Start Time Address</translation>
    </message>
    <message>
        <source>-显示模式-结束时间地址</source>
        <translation>-Display Mode - End Time Address</translation>
    </message>
    <message>
        <source>-读取触发地址</source>
        <translation>-Read trigger address</translation>
    </message>
    <message>
        <source>-清除触发地址</source>
        <translation>-Clear trigger address</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>-最小值</source>
        <translation>-Minimum</translation>
    </message>
    <message>
        <source>-最大值</source>
        <translation>-Maximum</translation>
    </message>
    <message>
        <source>-触发地址</source>
        <translation>-Trigger Address</translation>
    </message>
    <message>
        <source>-标识已完成读取地址</source>
        <translation>-Identifies that the read address has been completed</translation>
    </message>
    <message>
        <source>-控制标识已完成和下一个闪烁地址</source>
        <translation>- Control marking completed and next flashing address</translation>
    </message>
    <message>
        <source>-使能修正进刀量地址</source>
        <translation>Enable correction of feed quantity address</translation>
    </message>
    <message>
        <source>-修正进刀量地址</source>
        <translation>Correction of feed quantity address</translation>
    </message>
</context>
<context>
    <name>AddrFindDlg</name>
    <message>
        <source>地址查找</source>
        <translation>Address Find</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Case Sensitive</translation>
    </message>
    <message>
        <source>请输入要查找的地址：</source>
        <translation>Enter the address:</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>查找地址 </source>
        <translation>Find Address </translation>
    </message>
    <message>
        <source>位置: 画面-</source>
        <translation>Location: Frame-</translation>
    </message>
    <message>
        <source>位置: 窗口-</source>
        <translation>Location: Window-</translation>
    </message>
    <message>
        <source>位置: 系统窗口-</source>
        <translation>Location: System Window-</translation>
    </message>
    <message>
        <source>查找结束</source>
        <translation>Find End</translation>
    </message>
    <message>
        <source>-地址变量</source>
        <translation>-Address Variable</translation>
    </message>
    <message>
        <source>-游标线-写入地址</source>
        <translation>-Vernier Line-Write Address</translation>
    </message>
    <message>
        <source>-Y轴范围最小值地址</source>
        <translation>- Y-axis range minimum value address</translation>
    </message>
    <message>
        <source>-采样方式-触发位地址</source>
        <translation>-Sampling Mode-Trigger Bit Address</translation>
    </message>
</context>
</TS>
