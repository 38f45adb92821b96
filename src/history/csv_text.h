#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace history {

// A table as a spreadsheet opens it with its Chinese intact: UTF-8 after a
// byte-order mark, CR LF after each row, a cell in double quotes where it
// holds a comma, a quote or a line end (a quote doubled inside). A cell
// that starts with = + - @, a tab or a carriage return gets a ' in front, so that a spreadsheet
// shows it rather than running it as a formula.
QByteArray csvText(const QList<QStringList> &rows);

} // namespace history
