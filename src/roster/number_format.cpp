/*
 * Turns a cell's stored number into the text a spreadsheet shows for it under a format code.
 * shownNumber picks the code's section by the value's sign, parse cuts that section into tokens,
 * and the kinds of the tokens then send the value to shownDate, to shownDigits or to a plain
 * joining of the text. shownDigits rounds first and lays the digits over the placeholders
 * afterwards, with fillWhole and fillFraction. A section that can't be followed, such as a
 * fraction, falls back to generalNumber. Nothing is kept between calls but the constant table of
 * built-in codes.
 */
#include "roster/number_format.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace roster {

namespace {

// A piece of a format code's section.
struct Token
{
    enum Kind
    {
        Literal,
        Digit, // 0, # or ?
        Point,
        Comma,
        Percent,
        Exponent, // E+ or E-
        DatePart, // y, m, d, h, s, AM/PM and the like, in text
        Text, // @
    };
    Kind kind;
    // Date parts are stored in lower case and AM/PM in upper case; shownDate tells them apart by
    // the first character.
    QString text;
};

// One section as parse leaves it. With either flag set, shownNumber ignores the tokens and writes
// the plain number.
struct Section
{
    QList<Token> tokens;
    bool general = false;
    bool unsupported = false; // fractions, conditions: shown as General
};

bool isDateLetter(QChar c)
{
    const char16_t lower = QChar::toLower(c.unicode());
    return lower == u'y' || lower == u'm' || lower == u'd' || lower == u'h' || lower == u's';
}

// The sections of a code, split at the semicolons outside quotes.
QList<QStringView> sectionsOf(QStringView code)
{
    QList<QStringView> sections;
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        // A backslash outside quotes takes the next character with it, so an escaped semicolon
        // does not split; inside quotes it is an ordinary character.
        if (code[i] == u'"')
            quoted = !quoted;
        else if (!quoted && code[i] == u'\\')
            ++i;
        else if (!quoted && code[i] == u';') {
            sections.append(code.sliced(start, i - start));
            start = i + 1;
        }
    }
    // There is at least one section, an empty one for an empty code, so the caller can take the
    // first without asking.
    sections.append(code.sliced(std::min(start, code.size())));
    return sections;
}

// Reads the code from left to right. A branch that takes several characters leaves i on the last
// of them, because the loop itself steps past it. A character with no meaning of its own becomes a
// literal.
Section parse(QStringView code)
{
    Section section;
    const auto literal = [&section](const QString &text) { section.tokens.append({Token::Literal, text}); };
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        const QStringView rest = code.sliced(i);
        if (c == u'"') {
            // A quote that is never closed takes the rest of the code as text.
            const qsizetype end = code.indexOf(u'"', i + 1);
            literal(code.sliced(i + 1, (end < 0 ? code.size() : end) - i - 1).toString());
            i = end < 0 ? code.size() : end;
        } else if (c == u'\\' && i + 1 < code.size()) {
            literal(code[++i]);
        } else if (c == u'_' && i + 1 < code.size()) {
            ++i;
            literal(QStringLiteral(" ")); // room for the next character
        } else if (c == u'*' && i + 1 < code.size()) {
            ++i; // a fill to the cell's width
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i);
            const QStringView inside = code.sliced(i + 1, (end < 0 ? code.size() : end) - i - 1);
            i = end < 0 ? code.size() : end;
            // Elapsed units keep their brackets, which sets [h] apart from the hour of the day. Of
            // [$¥-804] the text between the dollar sign and the dash stays, ¥; [$-804] leaves an
            // empty literal.
            if (!inside.isEmpty() && std::all_of(inside.cbegin(), inside.cend(), isDateLetter))
                section.tokens.append({Token::DatePart, u'[' + inside.toString().toLower() + u']'});
            else if (inside.startsWith(u'$'))
                literal(inside.sliced(1, std::max<qsizetype>(inside.indexOf(u'-'), 1) - 1).toString());
            else if (inside.startsWith(u'<') || inside.startsWith(u'>') || inside.startsWith(u'='))
                section.unsupported = true;
            // else a colour or a way of writing numerals
        } else if (rest.startsWith(QLatin1StringView("general"), Qt::CaseInsensitive)) {
            section.general = true;
            i += 6;
        } else if (rest.startsWith(QLatin1StringView("AM/PM"), Qt::CaseInsensitive) ||
                   rest.startsWith(QLatin1StringView("A/P"), Qt::CaseInsensitive)) {
            // Taken as one token: read letter by letter, each M would become a month.
            const qsizetype length = rest[1] == u'/' ? 3 : 5;
            section.tokens.append({Token::DatePart, rest.left(length).toString().toUpper()});
            i += length - 1;
        } else if (rest.startsWith(u"上午/下午")) {
            section.tokens.append({Token::DatePart, QStringLiteral("上午/下午")});
            i += 4;
        } else if (isDateLetter(c)) {
            // A run of one letter, in either case, is one part, and its length later chooses the
            // form: m, mm and mmm differ.
            qsizetype end = i;
            while (end < code.size() && QChar::toLower(code[end].unicode()) == QChar::toLower(c.unicode()))
                ++end;
            section.tokens.append({Token::DatePart, code.sliced(i, end - i).toString().toLower()});
            i = end - 1;
        } else if ((c == u'E' || c == u'e') && i + 1 < code.size() && (code[i + 1] == u'+' || code[i + 1] == u'-')) {
            // An E counts as an exponent only with a sign after it; otherwise it is text.
            section.tokens.append({Token::Exponent, code.sliced(i, 2).toString()});
            ++i;
        } else if (c == u'0' || c == u'#' || c == u'?') {
            section.tokens.append({Token::Digit, c});
        } else if (c == u'.') {
            section.tokens.append({Token::Point, c});
        } else if (c == u',') {
            section.tokens.append({Token::Comma, c});
        } else if (c == u'%') {
            section.tokens.append({Token::Percent, c});
        } else if (c == u'@') {
            section.tokens.append({Token::Text, c});
        } else {
            // In # ?/? the slash comes straight after a digit placeholder and makes a fraction; in
            // yyyy/m/d it follows a date part and stays text.
            if (c == u'/' && !section.tokens.isEmpty() && section.tokens.last().kind == Token::Digit)
                section.unsupported = true; // a fraction
            literal(c);
        }
    }
    return section;
}

// Whole values below 1e15 go through qint64, so they show no exponent. Infinities and NaN fail
// that test and never reach the cast, which could not hold them.
QString generalNumber(double value)
{
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    // Fifteen digits, as many as a double holds for sure: 0.1 + 0.2 shows
    // as 0.3.
    return QString::number(value, 'g', 15)
        .replace(QLatin1StringView("e+"), QLatin1StringView("E+"))
        .replace(QLatin1StringView("e-"), QLatin1StringView("E-"));
}

bool hasKind(const QList<Token> &tokens, Token::Kind kind)
{
    return std::any_of(tokens.cbegin(), tokens.cend(), [kind](const Token &t) { return t.kind == kind; });
}

// A date part that is "m" or "mm" stands for minutes after hours or before
// seconds.
bool isMinutes(const QList<Token> &tokens, qsizetype at)
{
    // Only the nearest date part on each side decides. In yyyy/m/d h:mm the first m stands between
    // yyyy and d and is the month, while mm comes after h and is minutes; in mm:ss the part after
    // it decides.
    for (qsizetype i = at - 1; i >= 0; --i)
        if (tokens[i].kind == Token::DatePart) {
            if (tokens[i].text.startsWith(u'h') || tokens[i].text.startsWith(QLatin1StringView("[h")))
                return true;
            break;
        }
    for (qsizetype i = at + 1; i < tokens.size(); ++i)
        if (tokens[i].kind == Token::DatePart)
            return tokens[i].text.startsWith(u's') || tokens[i].text.startsWith(QLatin1StringView("[s"));
    return false;
}

// The two starting days step over the day that never was: 59 counts from 31 December 1899 to 28
// February 1900, and 61 counts from 30 December to 1 March. The result is empty for day 60 alone,
// whose parts the caller writes itself.
std::optional<QDate> dateOfSerial(qint64 days, bool date1904)
{
    if (date1904)
        return QDate(1904, 1, 1).addDays(days);
    // Excel counts 29 February 1900, which was no day, as its day 60.
    if (days == 60)
        return std::nullopt;
    return QDate(1899, 12, days < 60 ? 31 : 30).addDays(days);
}

// Expects a value of zero or more: the remainders below would be negative otherwise. shownNumber
// sends negative values elsewhere.
QString shownDate(double value, const QList<Token> &tokens, bool date1904)
{
    // Rounding to whole milliseconds takes up the error of a binary fraction; a time stored a hair
    // under 12:30:00 would otherwise show as 12:29:59.
    const qint64 milliseconds = qint64(std::llround(value * 86400000.0));
    const qint64 days = milliseconds / 86400000;
    const qint64 dayMilliseconds = milliseconds % 86400000;
    const std::optional<QDate> date = dateOfSerial(days, date1904);
    const int year = date ? date->year() : 1900;
    const int month = date ? date->month() : 2;
    const int day = date ? date->day() : 29;
    // Among date parts only the half-day markers hold a slash. One of them anywhere turns the
    // hours to twelve, even hours written before it, so this is settled ahead of the loop.
    const bool twelveHours = std::any_of(tokens.cbegin(), tokens.cend(), [](const Token &t) {
        return t.kind == Token::DatePart && t.text.contains(u'/');
    });
    const qint64 seconds = dayMilliseconds / 1000;
    const int hour = int(seconds / 3600);
    const auto padded = [](qint64 number, qsizetype width) {
        return QStringLiteral("%1").arg(number, int(width), 10, QChar(u'0'));
    };
    // Month and day names are English whatever the program's own language is.
    const QLocale english(QLocale::English);
    QString shown;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens[i];
        if (token.kind != Token::DatePart) {
            // Tenths and hundredths of a second after the seconds.
            if (token.kind == Token::Point && i + 1 < tokens.size() && tokens[i + 1].kind == Token::Digit) {
                // The decimals are cut, not rounded, so they can't carry into seconds already
                // written: 45.678 seconds under ss.00 shows 45.67. The placeholders are used up
                // here.
                qsizetype places = 0;
                while (i + 1 < tokens.size() && tokens[i + 1].kind == Token::Digit) {
                    ++places;
                    ++i;
                }
                shown += u'.' + padded(dayMilliseconds % 1000, 3).left(places);
            } else if (token.kind == Token::Literal || token.kind == Token::Point || token.kind == Token::Comma) {
                shown += token.text;
            }
            continue;
        }
        const QString &part = token.text;
        const qsizetype width = part.size();
        switch (part[0].unicode()) {
        case u'y':
            shown += width <= 2 ? padded(year % 100, 2) : QString::number(year);
            break;
        // The same letter is minutes or month, so its neighbours are asked first. Five letters or
        // more give the first letter of the month's name.
        case u'm':
            if (isMinutes(tokens, i))
                shown += padded(seconds / 60 % 60, width == 1 ? 1 : 2);
            else if (width <= 2)
                shown += padded(month, width);
            else if (width == 3)
                shown += english.monthName(month, QLocale::ShortFormat);
            else if (width == 4)
                shown += english.monthName(month, QLocale::LongFormat);
            else
                shown += english.monthName(month, QLocale::ShortFormat).left(1);
            break;
        // Three letters give the short weekday and more the long one; day 60 has no date to take a
        // weekday from and adds nothing.
        case u'd':
            if (width <= 2)
                shown += padded(day, width);
            else if (date)
                shown += english.dayName(date->dayOfWeek(), width == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case u'h':
            // On the twelve-hour clock midnight and noon are both 12: hour 0 gives 11 % 12 + 1 =
            // 12, and hour 13 gives 24 % 12 + 1 = 1.
            shown += padded(twelveHours ? (hour + 11) % 12 + 1 : hour, std::min<qsizetype>(width, 2));
            break;
        case u's':
            shown += padded(seconds % 60, std::min<qsizetype>(width, 2));
            break;
        // Counted over the whole value, days included, and not wrapped: 1.5 under [h] shows 36.
        // The width leaves out the two brackets.
        case u'[': // elapsed time
            if (part[1] == u'h')
                shown += padded(milliseconds / 3600000, width - 2);
            else if (part[1] == u'm')
                shown += padded(milliseconds / 60000, width - 2);
            else
                shown += padded(milliseconds / 1000, width - 2);
            break;
        default: // AM/PM, A/P, 上午/下午
            // The text before the slash serves hours 0 to 11, the text after it 12 to 23.
            shown += part.section(u'/', hour < 12 ? 0 : 1, hour < 12 ? 0 : 1);
            break;
        }
    }
    return shown;
}

// Fills digit placeholders with the digits of a whole number, from the
// right; the leftmost takes whatever digits are left over.
QString fillWhole(const QList<Token> &tokens, const QString &digits, bool grouped)
{
    qsizetype placeholders = 0;
    for (const Token &token : tokens)
        placeholders += token.kind == Token::Digit;
    QString shown;
    qsizetype left = placeholders;
    for (const Token &token : tokens) {
        if (token.kind == Token::Literal) {
            shown += token.text;
        } else if (token.kind == Token::Digit) {
            // After this step, left counts the placeholders still to the right. Under 000-0000 the
            // number 5551234 starts with left at 6 and digit 0, and comes out as 555-1234; under a
            // single 0 the first placeholder is also the last and takes all the digits.
            --left;
            const qsizetype at = digits.size() - 1 - left; // this placeholder's digit
            // Where the number has no digit for a placeholder, 0 writes a zero, ? a blank and #
            // nothing: 7 under 000 shows 007.
            if (at >= 0)
                shown += left == placeholders - 1 ? digits.left(at + 1) : QString(digits[at]);
            else if (token.text == u"0")
                shown += u'0';
            else if (token.text == u"?")
                shown += u' ';
        }
    }
    if (placeholders == 0)
        shown += digits; // ".00": the whole number still shows
    if (!grouped)
        return shown;
    // Grouped: the digits of the number with a separator every three, the
    // text around them kept.
    const qsizetype first =
        std::find_if(shown.cbegin(), shown.cend(), [](QChar c) { return c.isDigit(); }) - shown.cbegin();
    qsizetype last = shown.size();
    while (last > first && !shown[last - 1].isDigit())
        --last;
    // Separators go in from the right, so the places still to come don't shift: 1234567 becomes
    // 1234,567 and then 1,234,567. Zeros written by placeholders are grouped too: 12 under 0,000
    // shows 0,012.
    QString run = shown.sliced(first, last - first);
    for (qsizetype at = run.size() - 3; at > 0; at -= 3)
        run.insert(at, u',');
    return shown.left(first) + run + shown.sliced(last);
}

// Lays the decimals over the placeholders from the left. A zero under # is written but not yet
// kept; a later digit that stays keeps it too. Under 0.0## the digits 500 end as 5, while 505
// stays whole.
QString fillFraction(const QList<Token> &tokens, const QString &digits)
{
    QString shown;
    qsizetype next = 0;
    qsizetype keep = 0; // the length of what is shown up to the last digit that stays
    for (const Token &token : tokens) {
        if (token.kind == Token::Literal) {
            shown += token.text;
            keep = shown.size();
        } else if (token.kind == Token::Digit) {
            const QChar digit = next < digits.size() ? digits[next] : QChar(u'0');
            ++next;
            if (digit != u'0' || token.text == u"0") {
                shown += digit;
                keep = shown.size();
            } else {
                shown += token.text == u"?" ? u' ' : u'0';
                if (token.text == u"?")
                    keep = shown.size();
            }
        }
    }
    // Zeros at the end under # go.
    return shown.left(keep);
}

// Takes the magnitude only; shownNumber puts the minus in front. The first pass sorts the tokens
// into whole, fraction and exponent and gathers the scaling. The value must have its final size
// before the power of ten is taken and the digits are rounded.
QString shownDigits(double value, const QList<Token> &tokens)
{
    QList<Token> whole;
    QList<Token> fraction;
    QList<Token> exponent;
    bool grouped = false;
    bool afterPoint = false;
    bool afterExponent = false;
    QString exponentSign;
    qsizetype scale = 0; // commas after the last digit: thousands
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens[i];
        switch (token.kind) {
        case Token::Point:
            afterPoint = !afterExponent;
            if (afterExponent)
                exponent.append({Token::Literal, token.text});
            break;
        case Token::Percent:
            // Each percent sign multiplies by 100 and stays as text where the code has it: 0.256
            // under 0% becomes 25.6 and shows 26%.
            value *= 100;
            (afterExponent ? exponent : afterPoint ? fraction : whole).append({Token::Literal, token.text});
            break;
        case Token::Exponent:
            afterExponent = true;
            exponentSign = token.text.sliced(1);
            break;
        case Token::Comma: {
            // A comma before a digit asks for grouping, any other divides by a thousand. In
            // #,##0,, the first groups and the last two scale, so 12345678 becomes 12.345678 and
            // shows 12.
            const bool digitFollows = i + 1 < tokens.size() && tokens[i + 1].kind == Token::Digit;
            if (!afterPoint && !afterExponent && digitFollows)
                grouped = true;
            else if (!digitFollows)
                ++scale;
            break;
        }
        case Token::Text:
            (afterExponent ? exponent : afterPoint ? fraction : whole).append({Token::Literal, generalNumber(value)});
            break;
        default:
            (afterExponent ? exponent : afterPoint ? fraction : whole).append(token);
            break;
        }
    }
    value /= std::pow(1000.0, double(scale));
    if (!std::isfinite(value))
        return generalNumber(value); // a code of many percent signs
    // Excel shows at most 30 decimals; further placeholders show zeros.
    const int places = int(std::min<qsizetype>(
        std::count_if(fraction.cbegin(), fraction.cend(), [](const Token &t) { return t.kind == Token::Digit; }), 30));
    // Zero has no logarithm, so it keeps the power 0.
    int power = 0;
    if (afterExponent && value != 0) {
        const qsizetype wholePlaces =
            std::count_if(whole.cbegin(), whole.cend(), [](const Token &t) { return t.kind == Token::Digit; });
        power = int(std::floor(std::log10(value)));
        // ##0.0E+0 writes the power in steps of three, as engineers do.
        const int step = int(std::clamp<qsizetype>(wholePlaces, 1, 15));
        // Rounds down for negative powers too, which plain integer division would not. Under
        // ##0.0E+0 the step is 3: 12345 has power 4 and becomes 12.345 with power 3, and 0.00012
        // has power -4 and becomes 120 with power -6.
        power = int(std::floor(double(power) / step)) * step;
        // In two steps, so that neither power of ten runs out of range.
        value = value / std::pow(10.0, power / 2) / std::pow(10.0, power - power / 2);
        // Rounding can add a digit: 999960 under ##0.0E+0 is 999.96 with power 3 and would show
        // 1000.0E+3. It moves up one step and shows 1.0E+6.
        if (std::round(value * std::pow(10.0, places)) >= std::pow(10.0, places + step)) {
            value /= std::pow(10.0, step);
            power += step;
        }
    }
    const QString rounded = QString::number(value, 'f', places);
    const qsizetype point = rounded.indexOf(u'.');
    // Without its single zero the whole part is empty, so 0.5 under #.## shows .5 and under 0.##
    // shows 0.5.
    QString wholeDigits = point < 0 ? rounded : rounded.left(point);
    if (wholeDigits == u"0")
        wholeDigits.clear(); // shown only where a 0 asks for it
    QString shown = fillWhole(whole, wholeDigits, grouped);
    if (afterPoint)
        shown += u'.' + fillFraction(fraction, point < 0 ? QString() : rounded.sliced(point + 1));
    if (afterExponent) {
        // E+ writes a plus for powers of zero and above; E- writes a sign only for negative ones.
        shown += u'E';
        if (power < 0)
            shown += u'-';
        else if (exponentSign == u"+")
            shown += u'+';
        shown += fillWhole(exponent, power == 0 ? QString() : QString::number(std::abs(power)), false);
    }
    return shown;
}

} // namespace

// The table is built at the first call and only read afterwards. An id it lacks gives General,
// which shownNumber writes as a plain number.
QString builtInNumberFormat(int id)
{
    static const QHash<int, QString> codes = [] {
        const QString yearMonth = QStringLiteral("yyyy\"年\"m\"月\"");
        const QString monthDay = QStringLiteral("m\"月\"d\"日\"");
        const QString hoursMinutes = QStringLiteral("h\"时\"mm\"分\"");
        const QString hoursMinutesSeconds = QStringLiteral("h\"时\"mm\"分\"ss\"秒\"");
        return QHash<int, QString>{
            {1, "0"},
            {2, "0.00"},
            {3, "#,##0"},
            {4, "#,##0.00"},
            {9, "0%"},
            {10, "0.00%"},
            {11, "0.00E+00"},
            {14, "yyyy/m/d"},
            {15, "d-mmm-yy"},
            {16, "d-mmm"},
            {17, "mmm-yy"},
            {18, "h:mm AM/PM"},
            {19, "h:mm:ss AM/PM"},
            {20, "h:mm"},
            {21, "h:mm:ss"},
            {22, "yyyy/m/d h:mm"},
            {27, yearMonth},
            {28, monthDay},
            {29, monthDay},
            {30, "m-d-yy"},
            {31, QStringLiteral("yyyy\"年\"m\"月\"d\"日\"")},
            {32, hoursMinutes},
            {33, hoursMinutesSeconds},
            {34, QStringLiteral("上午/下午") + hoursMinutes},
            {35, QStringLiteral("上午/下午") + hoursMinutesSeconds},
            {36, yearMonth},
            {37, "#,##0 ;(#,##0)"},
            {38, "#,##0 ;(#,##0)"},
            {39, "#,##0.00;(#,##0.00)"},
            {40, "#,##0.00;(#,##0.00)"},
            {45, "mm:ss"},
            {46, "[h]:mm:ss"},
            {47, "mm:ss.0"},
            {48, "##0.0E+0"},
            {49, "@"},
            {50, yearMonth},
            {51, monthDay},
            {52, yearMonth},
            {53, monthDay},
            {54, monthDay},
            {55, QStringLiteral("上午/下午") + hoursMinutes},
            {56, QStringLiteral("上午/下午") + hoursMinutesSeconds},
            {57, yearMonth},
            {58, monthDay},
        };
    }();
    return codes.value(id, QStringLiteral("General"));
}

QString shownNumber(double value, QStringView code, bool date1904)
{
    // NaN and infinities leave first, since the rounding to whole milliseconds for a date needs a
    // finite value.
    if (!std::isfinite(value))
        return generalNumber(value);
    const QList<QStringView> sections = sectionsOf(code);
    qsizetype chosen = 0;
    bool sign = value < 0;
    // Under #,##0;(#,##0) the number -1234 takes the second section and shows (1,234) with no
    // minus. A code of one section serves negative numbers too, and the minus is then added at the
    // end.
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty()) {
        chosen = 1; // the negative section writes its own sign, if any
        sign = false;
    } else if (value == 0 && sections.size() >= 3) {
        chosen = 2;
    }
    const Section section = parse(sections[chosen]);
    if (section.unsupported || section.general || section.tokens.isEmpty())
        return generalNumber(value);
    // Dates from 1900 (or 1904) to the year 9999, as Excel shows them.
    if (hasKind(section.tokens, Token::DatePart))
        return value < 0 || value >= 2958466 ? generalNumber(value) : shownDate(value, section.tokens, date1904);
    // Without digit placeholders the section is text, with the number only where an @ stands.
    if (!hasKind(section.tokens, Token::Digit)) {
        QString shown;
        for (const Token &token : section.tokens)
            shown += token.kind == Token::Text ? generalNumber(value) : token.text;
        return shown;
    }
    // The minus goes before the whole text, and only if a digit other than 0 is left after
    // rounding: -0.001 under 0.00 shows 0.00.
    const QString digits = shownDigits(std::fabs(value), section.tokens);
    return sign && std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c.isDigit() && c != u'0'; })
               ? u'-' + digits
               : digits;
}

} // namespace roster
