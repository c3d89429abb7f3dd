<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RecipeDataDlg</name>
    <message>
        <source>配方数据</source>
        <translation>Recipe Data</translation>
    </message>
    <message>
        <source>配方名称：</source>
        <translation>Recipe Name:</translation>
    </message>
    <message>
        <source>可编辑</source>
        <translation>Editable in HMI</translation>
    </message>
    <message>
        <source>显示配比序号</source>
        <translation>Show serial number</translation>
    </message>
    <message>
        <source>追加配比</source>
        <translation>Additional ratio</translation>
    </message>
    <message>
        <source>行列交换</source>
        <translation>Row and column swap</translation>
    </message>
    <message>
        <source>使用映射地址</source>
        <translation>Use mapping addresses</translation>
    </message>
    <message>
        <source>配方描述</source>
        <translation>Recipe Description</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>配比种数：</source>
        <translation>Ratio Count:</translation>
    </message>
    <message>
        <source>配比名称：</source>
        <translation>Ratio Name:</translation>
    </message>
    <message>
        <source>配方成分存储地址：</source>
        <translation>Element Address in HMI:</translation>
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
        <source>全部删除</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>该表格不是配方，请重新打开！</source>
        <translation>This form is not a recipe, please reopen!</translation>
    </message>
    <message>
        <source>表格格式错误，不支持打开！</source>
        <translation>The format of the table is wrong, and it is not supported to open!</translation>
    </message>
    <message>
        <source>该表格第%1条数据有误或连接地址与工程通讯设置不匹配，导入失败！</source>
        <translation>The data in item %1 of this table is incorrect or the connection address does not match the project communication settings, the import failed!</translation>
    </message>
    <message>
        <source>配方导入成功！文件中其后的%1行未导入。</source>
        <translation>The recipe was imported successfully! The %1 rows after it in the file were not imported.</translation>
    </message>
    <message>
        <source>配方导入成功！</source>
        <translation>The recipe was imported successfully!</translation>
    </message>
    <message>
        <source>表格文件(*.csv)</source>
        <translation>table file(*.csv)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>成分数已达上限65530！</source>
        <translation>The number of elements has reached the limit of 65530!</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>是否确定删除所选配方成分？</source>
        <translation>Determine to delete the selected recipe ingredients?</translation>
    </message>
    <message>
        <source>是否确定删除全部配方成分？</source>
        <translation>Determine to delete all ingredients?</translation>
    </message>
    <message>
        <source>导出配方</source>
        <translation>Export recipe</translation>
    </message>
    <message>
        <source>配方导出成功！</source>
        <translation>The recipe was exported successfully!</translation>
    </message>
    <message>
        <source>导入配方</source>
        <translation>Import recipe</translation>
    </message>
    <message>
        <source>映射地址输入格式错误!</source>
        <translation>The mapping address input format is incorrect!</translation>
    </message>
    <message>
        <source>成分%1地址</source>
        <translation>Ingredient %1 address</translation>
    </message>
    <message>
        <source>配比数据的映射地址不能为空!</source>
        <translation>The mapping address of the recipe data cannot be empty!</translation>
    </message>
    <message>
        <source>映射地址超限:65535!</source>
        <translation>The mapping address exceeds the limit:65535!</translation>
    </message>
    <message>
        <source>映射连续地址超限:65535!</source>
        <translation>The map consecutive addresses exceeds the limit:65535!</translation>
    </message>
    <message>
        <source>成分%1地址超限:65535!</source>
        <translation>Ingredient %1 address exceeded: 65535!</translation>
    </message>
    <message>
        <source>映射地址与成分读写地址有重叠!</source>
        <translation>The mapping address overlaps with the ingredient read and write addresses!</translation>
    </message>
    <message>
        <source>配比:%1，成分:%2 的数据：%3 格式错误：%4！</source>
        <translation>Proportion: %1, Ingredient: %2 Data: %3 Format error: %4!</translation>
    </message>
    <message>
        <source>配方名称不能为空!</source>
        <translation>The name of recipe ingredients should be set!</translation>
    </message>
    <message>
        <source>配方成分的个数不能为0!</source>
        <translation>The number of recipe ingredients cannot be 0!</translation>
    </message>
    <message>
        <source>配方数据共%1个字，超过上限%2个字！</source>
        <translation>The recipe data take %1 words, more than the limit of %2 words!</translation>
    </message>
    <message>
        <source>成分名称</source>
        <translation>Element Name</translation>
    </message>
    <message>
        <source>读写地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>数据类型</source>
        <translation>Data Type</translation>
    </message>
    <message>
        <source>总位数</source>
        <translation>Total number</translation>
    </message>
    <message>
        <source>小数位数</source>
        <translation>Decimal number</translation>
    </message>
    <message>
        <source>配比</source>
        <translation>Recipe</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Recipe</translation>
    </message>
</context>
<context>
    <name>RecipePartDlg</name>
    <message>
        <source>配方成分</source>
        <translation>Recipe Element</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>成分名称：</source>
        <translation>Element Name:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>显示类型：</source>
        <translation>Display type:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>总位数：</source>
        <translation>Total number:</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Decimal number:</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位BCD正整数</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>32位BCD正整数</source>
        <translation>32-Bit BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Floating Point</translation>
    </message>
    <message>
        <source>ASCII字符串</source>
        <translation>ASCII String</translation>
    </message>
    <message>
        <source>字符个数：</source>
        <translation>Number of characters:</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>配方成分的地址类型不能为HRW</source>
        <translation>The address type of the recipe component cannot be HRW</translation>
    </message>
</context>
</TS>
