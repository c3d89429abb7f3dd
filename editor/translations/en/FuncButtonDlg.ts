<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FuncButtonDlg</name>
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
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Appearance</translation>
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
        <source>触摸</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>不闪烁</source>
        <translation>No Blink</translation>
    </message>
    <message>
        <source>文字显隐</source>
        <translation>Text Blink</translation>
    </message>
    <message>
        <source>控件显隐</source>
        <translation>Control Blink</translation>
    </message>
    <message>
        <source>背景切换</source>
        <translation>Background Switch</translation>
    </message>
    <message>
        <source>功能按钮</source>
        <translation>Function Button</translation>
    </message>
    <message>
        <source>功能按钮：</source>
        <translation>Function Button:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;触发触摸屏的某项功能&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>Trigger a function of the touch screen</translation>
    </message>
    <message>
        <source>功 能：</source>
        <translation>Function:</translation>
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
        <source>语 言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>密码保护</source>
        <translation>Password protection</translation>
    </message>
    <message>
        <source>起始配比编号：</source>
        <translation>Starting ratio number:</translation>
    </message>
    <message>
        <source>导出配比数量：</source>
        <translation>Export ratio quantity:</translation>
    </message>
    <message>
        <source>导出文件名称：</source>
        <translation>Export file name:</translation>
    </message>
    <message>
        <source>.csv</source>
        <translation>.csv</translation>
    </message>
    <message>
        <source>名称固定</source>
        <translation>Fixed name</translation>
    </message>
    <message>
        <source>追加编号</source>
        <translation>Additional numbering</translation>
    </message>
    <message>
        <source>追加时间</source>
        <translation>Additional time</translation>
    </message>
    <message>
        <source>导入方式</source>
        <translation>Import Mode</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Append</translation>
    </message>
    <message>
        <source>全部替换</source>
        <translation>Replace All</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>User login</translation>
    </message>
    <message>
        <source>注销用户登录</source>
        <translation>User log out</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Switch language</translation>
    </message>
    <message>
        <source>关背景灯</source>
        <translation>Turn off the backlight</translation>
    </message>
    <message>
        <source>设置屏保时间</source>
        <translation>Set screen saver time</translation>
    </message>
    <message>
        <source>重新启动</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>设置时间日期</source>
        <translation>Set time and date</translation>
    </message>
    <message>
        <source>触摸声音开关</source>
        <translation>Touch sound switch</translation>
    </message>
    <message>
        <source>报警声音开关</source>
        <translation>Alarm sound switch</translation>
    </message>
    <message>
        <source>清除历史报警</source>
        <translation>Clear historical alarm</translation>
    </message>
    <message>
        <source>清除历史数据</source>
        <translation>Clear historical data</translation>
    </message>
    <message>
        <source>手动保存数据</source>
        <translation>Save data manually</translation>
    </message>
    <message>
        <source>手动保存参数</source>
        <translation>Save parameters manually</translation>
    </message>
    <message>
        <source>当前配方组号</source>
        <translation>Current recipe group number</translation>
    </message>
    <message>
        <source>当前配方配比</source>
        <translation>Current Recipe Ratio</translation>
    </message>
    <message>
        <source>写入配方</source>
        <translation>Write recipe</translation>
    </message>
    <message>
        <source>读取配方</source>
        <translation>Read recipe</translation>
    </message>
    <message>
        <source>当前配方保存</source>
        <translation>Save current recipe</translation>
    </message>
    <message>
        <source>配方读取并保存</source>
        <translation>recipe read and save</translation>
    </message>
    <message>
        <source>重载配方</source>
        <translation>Reload recipe</translation>
    </message>
    <message>
        <source>触摸校准</source>
        <translation>Touch calibration</translation>
    </message>
    <message>
        <source>确认报警</source>
        <translation>Confirm alarm</translation>
    </message>
    <message>
        <source>清除选中报警</source>
        <translation>Clear selected alarms</translation>
    </message>
    <message>
        <source>编辑配方</source>
        <translation>Edit recipe</translation>
    </message>
    <message>
        <source>导入CSV配方数据</source>
        <translation>Import CSV recipe data</translation>
    </message>
    <message>
        <source>导出CSV配方数据</source>
        <translation>Export CSV recipe data</translation>
    </message>
    <message>
        <source>导出CSV配方数据的文件名称不能为空!</source>
        <translation>The file name for exporting CSV recipe data cannot be empty!</translation>
    </message>
    <message>
        <source>导出CSV配方数据的文件名称中不能包含下列一下任何字符之一:</source>
        <translation>The file name for exporting CSV recipe data cannot contain any of the following characters:</translation>
    </message>
    <message>
        <source>\:?&quot;/*&lt;&gt;|</source>
        <translation>\:? /*&lt;&gt;|</translation>
    </message>
    <message>
        <source>密码保护的密码不能为空!</source>
        <translation>Password protected password cannot be empty!</translation>
    </message>
</context>
</TS>
