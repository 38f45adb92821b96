#include "core/profile_text.h"

#include "core/system_text.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool equalsIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && qstrnicmp(a.data(), b.data(), a.size()) == 0;
}

// The name of a "[name]" line, or nothing when the line opens no section.
std::optional<QByteArrayView> sectionName(QByteArrayView line)
{
    const QByteArrayView text = trimmed(line);
    if (text.isEmpty() || text.front() != '[')
        return std::nullopt;
    const qsizetype close = text.indexOf(']');
    const QByteArrayView inner = close < 0 ? text.sliced(1) : text.sliced(1, close - 1);
    return trimmed(inner);
}

// A value as reading takes it, after its blanks: without one pair of
// enclosing quotes.
QByteArrayView unquoted(QByteArrayView value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

// Cuts a text in the system's encoding to at most max bytes without
// splitting a character: a UTF-8 sequence, or a double-byte character of a
// Windows ANSI code page.
QByteArrayView cutToBytes(QByteArrayView text, qsizetype max)
{
    if (text.size() <= max)
        return text;
#ifdef Q_OS_WIN
    qsizetype end = 0;
    while (end < max) {
        const qsizetype length = IsDBCSLeadByte(static_cast<BYTE>(text[end])) ? 2 : 1;
        if (end + length > max)
            break;
        end += length;
    }
#else
    qsizetype end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
#endif
    return text.first(end);
}

// Gives an unterminated last line a line end before a line is added after
// it. A text ending in a lone CR keeps that CR as text: CR LF follows it.
void terminate(QByteArray &text, QByteArray &end, const QByteArray &eol)
{
    if (end.isEmpty())
        end = text.endsWith('\r') ? QByteArrayLiteral("\r\n") : eol;
}

} // namespace

ProfileText::ProfileText(const QByteArray &bytes)
{
    // A file saved by an editor that marks UTF-8 keeps its mark, and its
    // first line is still read as the line it is.
    qsizetype start = 0;
    if (bytes.startsWith(kUtf8Mark)) {
        m_mark = kUtf8Mark;
        start = m_mark.size();
    }
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        if (lf < 0) {
            m_lines.append({bytes.sliced(start), {}});
            break;
        }
        const bool crlf = lf > start && bytes[lf - 1] == '\r';
        const qsizetype textEnd = crlf ? lf - 1 : lf;
        m_lines.append({bytes.sliced(start, textEnd - start), crlf ? QByteArray("\r\n") : QByteArray("\n")});
        start = lf + 1;
    }
}

qsizetype ProfileText::findSection(QByteArrayView section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionName(m_lines[i].text);
        if (name && equalsIgnoringCase(*name, section))
            return i;
    }
    return -1;
}

qsizetype ProfileText::sectionEnd(qsizetype sectionLine) const
{
    qsizetype i = sectionLine + 1;
    while (i < m_lines.size() && !sectionName(m_lines[i].text))
        ++i;
    return i;
}

qsizetype ProfileText::findKey(qsizetype sectionLine, QByteArrayView key) const
{
    const qsizetype end = sectionEnd(sectionLine);
    for (qsizetype i = sectionLine + 1; i < end; ++i) {
        const QByteArrayView text = m_lines[i].text;
        const qsizetype eq = text.indexOf('=');
        if (eq >= 0 && equalsIgnoringCase(trimmed(text.first(eq)), key))
            return i;
    }
    return -1;
}

qsizetype ProfileText::findKey(QByteArrayView section, QByteArrayView key) const
{
    const qsizetype sectionLine = findSection(section);
    return sectionLine < 0 ? -1 : findKey(sectionLine, key);
}

QString ProfileText::valueOf(qsizetype keyLine) const
{
    const QByteArrayView text = m_lines[keyLine].text;
    const QByteArrayView value = unquoted(trimmed(text.sliced(text.indexOf('=') + 1)));
    // Each value on its own: a file copied from Windows holds the legacy
    // code page, and lines this program has since written hold UTF-8.
    return decodeSystemText(cutToBytes(value, kMaxValueBytes)).text;
}

std::optional<QString> ProfileText::read(QByteArrayView section, QByteArrayView key) const
{
    const qsizetype keyLine = findKey(section, key);
    if (keyLine < 0)
        return std::nullopt;
    return valueOf(keyLine);
}

QByteArray ProfileText::newLineEnd() const
{
    for (const Line &line : m_lines) {
        if (!line.end.isEmpty())
            return line.end;
    }
#ifdef Q_OS_WIN
    return QByteArrayLiteral("\r\n");
#else
    return QByteArrayLiteral("\n");
#endif
}

void ProfileText::set(QByteArrayView section, QByteArrayView key, const QString &value)
{
    // A line end inside a value would start new lines that read as other
    // keys or sections; it is written as a blank instead.
    QByteArray valueBytes = encodeSystemText(value);
    valueBytes.replace('\r', ' ').replace('\n', ' ');
    // One that reading would change (blanks at either end, a pair of
    // enclosing quotes, as in a class named "A") is written in quotes,
    // which reading drops.
    if (unquoted(trimmed(valueBytes)) != valueBytes)
        valueBytes = '"' + valueBytes + '"';

    const QByteArray eol = newLineEnd();
    const QByteArray entry = key.toByteArray() + '=' + valueBytes;

    // A value written back as it was read keeps its bytes: one in another
    // encoding is never replaced by its reading.
    if (const qsizetype keyLine = findKey(section, key); keyLine >= 0 && valueOf(keyLine) == value)
        return;

    const qsizetype sectionLine = findSection(section);
    if (sectionLine < 0) {
        if (!m_lines.isEmpty())
            terminate(m_lines.back().text, m_lines.back().end, eol);
        m_lines.append({'[' + section.toByteArray() + ']', eol});
        m_lines.append({entry, eol});
    } else if (const qsizetype keyLine = findKey(sectionLine, key); keyLine >= 0) {
        const QByteArrayView old = m_lines[keyLine].text;
        m_lines[keyLine].text = old.first(old.indexOf('=') + 1).toByteArray() + valueBytes;
    } else {
        // After the section's last line that is not blank.
        qsizetype at = sectionEnd(sectionLine);
        while (at > sectionLine + 1 && trimmed(m_lines[at - 1].text).isEmpty())
            --at;
        terminate(m_lines[at - 1].text, m_lines[at - 1].end, eol);
        m_lines.insert(at, {entry, eol});
    }
}

QByteArray ProfileText::bytes() const
{
    QByteArray bytes = m_mark;
    for (const Line &line : m_lines)
        bytes += line.text + line.end;
    return bytes;
}
