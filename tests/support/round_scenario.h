#pragma once

#include <QByteArrayView>
#include <QString>

// Plays the steps that `choices` picks (its bytes read as small numbers, the
// steps ending with them) on the program's own parts over real files in
// `directory`, which is empty at first: calls and picks, and calls taken
// back (撤销点名); lines added,
// removed, moved and duplicated in a class's list; lists that cannot be read
// for a while; 顺序点名 and 下次打开时接着本轮点名 switched; class
// switches; restarts; and kills in the middle of a step. After each step the
// round is checked against a plain model of its rule: in each round every
// entry of the list comes once, in list order the entries not yet called
// come in list order, and a kill loses at most the call in flight. Returns
// what broke the rule, after the steps that led to it; empty when every step
// kept it. Needs a QApplication (the roll call shows names on a label).
QString playRoundScenario(QByteArrayView choices, const QString &directory);
