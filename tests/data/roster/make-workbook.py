#!/usr/bin/python3
# A class list as a teacher's workbook holds it, written with openpyxl:
# a hidden template sheet first, then the class with a hidden row (a pupil
# who left), formula errors, student numbers shown with leading zeros,
# dates, and a name with a zero-width space in it.
import datetime
import sys

import openpyxl

book = openpyxl.Workbook()
template = book.active
template.title = "模板"
template.append(["学号", "姓名"])
template.append([1, "示例学生"])
template["A2"].number_format = "000"
template.sheet_state = "hidden"

sheet = book.create_sheet("三班")
sheet.append(["学号", "姓名", "性别", "出生日期", "成绩", "备注"])
rows = [
    [1, "张三", "男", datetime.date(2012, 3, 5), 0.875, "=1/0"],
    [2, "李\u200b四", "女", datetime.date(2011, 12, 24), 1234.5, "=NA()"],
    [3, "王五", "男", datetime.date(2012, 1, 9), 60, "转学"],
    [4, "=VLOOKUP(99,A1:B2,2,FALSE)", "女", datetime.date(2012, 7, 1), 88, "=SQRT(-1)"],
    [5, "赵六", "女", datetime.date(2012, 10, 31), 92.25, '=1+"a"'],
]
for row in rows:
    sheet.append(row)
for r in range(2, 7):
    sheet.cell(r, 1).number_format = "000"
    sheet.cell(r, 4).number_format = "yyyy-mm-dd"
sheet["E2"].number_format = "0.0%"
sheet["E3"].number_format = "#,##0.00"
sheet["E4"].number_format = '"S"0000'
sheet["D3"].number_format = "yyyy/m/d"
sheet.row_dimensions[4].hidden = True
book.active = 1
book.save(sys.argv[1])
