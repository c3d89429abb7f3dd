<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainWindow</name>
    <message>
        <source>正在计算历史数据库容量！请等待计算完成后操作！！</source>
        <translation>History database capacity is being calculated! Please wait for the calculation to complete the operation! !</translation>
    </message>
    <message>
        <source>采样的历史数据组数不得大于4组!</source>
        <translation>The number of historical data groups sampled should not be greater than 4!</translation>
    </message>
    <message>
        <source>正在计算配方数据库容量！请等待计算完成后操作！！</source>
        <translation>Recipe database capacity is being calculated! Please wait for the calculation to complete the operation! !</translation>
    </message>
    <message>
        <source>配方数据组数不得大于3组!</source>
        <translation>The number of recipe data groups should not be greater than 3!</translation>
    </message>
    <message>
        <source>配比0</source>
        <translation>Recipe 0</translation>
    </message>
    <message>
        <source>已重新设置 %1 %2 的曲线条数</source>
        <translation>The number of curves of %1 %2 has been reset</translation>
    </message>
    <message>
        <source>新建画面</source>
        <translation>New Frame</translation>
    </message>
    <message>
        <source>画面属性</source>
        <translation>Frame Properties</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>复制画面</source>
        <translation>Copy Frame</translation>
    </message>
    <message>
        <source>删除画面</source>
        <translation>Delete Frame</translation>
    </message>
    <message>
        <source>画面宏指令</source>
        <translation>Frame Macro</translation>
    </message>
    <message>
        <source>新建窗口</source>
        <translation>New Window</translation>
    </message>
    <message>
        <source>窗口属性</source>
        <translation>Window Properties</translation>
    </message>
    <message>
        <source>复制窗口</source>
        <translation>Copy Window</translation>
    </message>
    <message>
        <source>删除窗口</source>
        <translation>Delete Window</translation>
    </message>
    <message>
        <source>窗口宏指令</source>
        <translation>Window Macro</translation>
    </message>
    <message>
        <source>新增历史数据采样</source>
        <translation>New History Data Sampling</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>新增配方</source>
        <translation>New Recipe</translation>
    </message>
</context>
</TS>
