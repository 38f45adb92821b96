// The files crafted to cost the import time and memory, each read as 导入…
// reads it (the file, then each sheet's column of names, then the names of
// the one offered first). `crafted_rosters write DIR` writes them as large
// as such files come; `crafted_rosters seeds DIR` writes the small ones the
// fuzzer starts from; `crafted_rosters read FILE` reads one and says what
// came of it, so that bench/crafted_rosters.sh can measure each process.
#include "support/crafted_rosters.h"
#include "core/app_error.h"
#include "roster/roster_file.h"
#include "roster/roster_reading.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <functional>
#include <utility>

namespace {

using Maker = std::function<QByteArray()>;

// At the sizes they came in (64 MiB of CSV, 60 MB of XML, 2,000 sheets).
const QList<std::pair<const char *, Maker>> kFullSize = {
    {"unclosed-elements.xlsx", [] { return xlsxOfUnclosedElements(20000000); }},
    {"deep-cell.xlsx", [] { return xlsxOfOneDeepCell(9000000); }},
    {"sheets-on-one-part.xlsx", [] { return xlsxOfSheetsOnOnePart(2000, 200000); }},
    {"repeated-cells.ods", [] { return odsOfRepeatedCells(1, 200000, 256); }},
    {"repeated-cells-ten-sheets.ods", [] { return odsOfRepeatedCells(10, 200000, 256); }},
    {"long-text.xlsx", [] { return xlsxOfLongText(10000, 17, 32767); }},
    {"many-cells.csv", [] { return csvOfCells(130000, 256); }},
};

// Under the fuzzer's 16 KB, each past a limit.
const QList<std::pair<const char *, Maker>> kSeeds = {
    {"unclosed-elements.xlsx", [] { return xlsxOfUnclosedElements(100000); }},
    {"deep-cell.xlsx", [] { return xlsxOfOneDeepCell(100000); }},
    {"sheets-on-one-part.xlsx", [] { return xlsxOfSheetsOnOnePart(2000, 10); }},
    {"repeated-cells.ods", [] { return odsOfRepeatedCells(1, 200000, 256); }},
    {"repeated-cells-ten-sheets.ods", [] { return odsOfRepeatedCells(10, 200000, 256); }},
    {"long-text.xlsx", [] { return xlsxOfLongText(100, 17, 32767); }},
};

int write(const QString &dir, const QList<std::pair<const char *, Maker>> &files)
{
    QDir().mkpath(dir);
    for (const auto &[name, make] : files) {
        QFile file(QDir(dir).filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(make()) < 0)
            return 1;
        std::printf("%s %lld bytes\n", name, static_cast<long long>(file.size()));
    }
    return 0;
}

int read(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    try {
        const roster::Workbook workbook = roster::readRosterFile(path);
        qsizetype names = 0;
        for (const roster::Sheet &sheet : workbook) {
            const roster::NameColumn found = roster::findNameColumnInSample(sheet);
            if (names == 0) {
                try {
                    names = roster::namesInColumn(sheet, found.column, found.headerRow).names.size();
                } catch (const AppError &) {
                    names = -1; // a name too long: told when importing
                }
            }
        }
        std::printf("read %lld sheets, %lld names, in %lld ms\n", static_cast<long long>(workbook.size()),
                    static_cast<long long>(names), static_cast<long long>(timer.elapsed()));
    } catch (const AppError &error) {
        std::printf("refused in %lld ms: %s\n", static_cast<long long>(timer.elapsed()),
                    error.text().toUtf8().constData());
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1StringView("write"))
        return write(arguments[2], kFullSize);
    if (arguments.size() == 3 && arguments[1] == QLatin1StringView("seeds"))
        return write(arguments[2], kSeeds);
    if (arguments.size() == 3 && arguments[1] == QLatin1StringView("read"))
        return read(arguments[2]);
    std::fprintf(stderr, "usage: crafted_rosters write DIR | seeds DIR | read FILE\n");
    return 2;
}
