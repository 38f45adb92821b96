#include "roster/refusals.h"

#include <QCoreApplication>

namespace roster {

QString notSpreadsheetReason()
{
    return QCoreApplication::translate("RosterRefusals",
                                       "它不是 Excel（.xlsx）、LibreOffice（.ods）表格，也不是 CSV 或文本文件");
}

QString oldExcelReason()
{
    return QCoreApplication::translate("RosterRefusals",
                                       "它是旧版 Excel 文件（.xls）。请在 Excel 里另存为 .xlsx 再导入");
}

QString binaryWorkbookReason()
{
    return QCoreApplication::translate("RosterRefusals",
                                       "它是二进制的 Excel 工作簿（.xlsb）。请在 Excel 里另存为 .xlsx 再导入");
}

QString encryptedReason()
{
    return QCoreApplication::translate("RosterRefusals",
                                       "文件设有密码。请先在电子表格程序里取消密码、另存一份，再导入");
}

QString damagedReason()
{
    return QCoreApplication::translate("RosterRefusals", "文件已损坏，无法读出");
}

QString tooLargeReason(qint64 bytes)
{
    return QCoreApplication::translate("RosterRefusals", "文件太大（超过 %1 MB），不像是一份名单").arg(bytes >> 20);
}

QString unpackedTooLargeReason(qint64 bytes)
{
    return QCoreApplication::translate("RosterRefusals", "文件解压后超过 %1 MB，不像是一份名单").arg(bytes >> 20);
}

QString unknownEncodingReason()
{
    return QCoreApplication::translate("RosterRefusals", "文件的编码无法识别。请另存为 UTF-8 或 Unicode 文本再导入");
}

QString emptyReason()
{
    return QCoreApplication::translate("RosterRefusals", "表格是空的，没有可导入的内容");
}

} // namespace roster
