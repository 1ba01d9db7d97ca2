/*
 * Reads Valve key-values in two layers. Tokens walks the bytes once, and each next() call moves
 * its position past one token: a text, a brace, a condition or the end. readKeyValues takes the
 * tokens in pairs against a stack of the block keys it is inside. A key followed by an opening
 * brace opens a block, and a key followed by a text yields a value. keyValue then looks a path up
 * in what was read.
 */
#include "gamesearch/keyvalues.h"

#include <QStringDecoder>

#include <cstring>

namespace {

// A token's text: UTF-8, a byte order mark at its start kept as a character (only the
// text's own first bytes are a byte order mark).
QString fromUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder(bytes);
}

struct Token
{
    enum Kind
    {
        Text,      // a quoted or bare text
        Open,      // {
        Close,     // }
        Condition, // a bare [...]
        End,       // the end of the text, or a quote that is never closed
    };
    // A default token is End, so each bare "return {}" stops the reading.
    Kind kind = End;
    QString text;
};

class Tokens
{
public:
    explicit Tokens(QByteArrayView text) : m_text(text)
    {
        // Only the whole text's first three bytes are passed over as a byte order mark, so the
        // first key carries none.
        if (m_text.startsWith("\xEF\xBB\xBF"))
            m_at = 3;
    }

    Token next()
    {
        skipBlanksAndComments();
        if (m_at >= m_text.size())
            return {};
        const char c = m_text[m_at];
        if (c == '{' || c == '}') {
            ++m_at;
            return {c == '{' ? Token::Open : Token::Close, {}};
        }
        if (c == '"')
            return quoted();
        return bare();
    }

private:
    static bool isBlank(char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    }

    void skipBlanksAndComments()
    {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (isBlank(c)) {
                ++m_at;
            } else if (c == '/' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '/') {
                // The newline that ends the comment is left for the next turn of the loop, which
                // skips it as a blank.
                while (m_at < m_text.size() && m_text[m_at] != '\n')
                    ++m_at;
            } else {
                break;
            }
        }
    }

    Token quoted()
    {
        QByteArray bytes;
        // Starts after the opening quote; m_at still points at it until the closing quote is
        // found.
        for (qsizetype i = m_at + 1; i < m_text.size(); ++i) {
            const char c = m_text[i];
            if (c == '"') {
                m_at = i + 1;
                return {Token::Text, fromUtf8(bytes)};
            }
            // A backslash as the text's last byte has nothing to escape and is kept as it is.
            if (c == '\\' && i + 1 < m_text.size()) {
                const char escaped = m_text[i + 1];
                const char *const from = "\\\"ntr";
                const char *const to = "\\\"\n\t\r";
                // strchr also finds the terminating NUL, hence the check. For example, escaped 'n'
                // is found at index 2 of from, so to[2], a newline, is added.
                if (const char *found = std::strchr(from, escaped); found && escaped != '\0') {
                    bytes += to[found - from];
                    ++i;
                    continue;
                }
            }
            bytes += c;
        }
        // An unclosed quote consumes the rest of the text and returns End, so nothing after it is
        // read.
        m_at = m_text.size();
        return {};
    }

    Token bare()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            // A "//" inside a bare word does not end it: only a blank, quote or brace does.
            if (isBlank(c) || c == '"' || c == '{' || c == '}')
                break;
            ++m_at;
        }
        const QByteArrayView word = m_text.sliced(start, m_at - start);
        // A bracketed word such as "[x]" is dropped as a condition, while a lone "[" stays a text.
        if (word.size() >= 2 && word.startsWith('[') && word.endsWith(']'))
            return {Token::Condition, {}};
        return {Token::Text, fromUtf8(word)};
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
};

} // namespace

QList<KeyValue> readKeyValues(const QByteArray &text, int depth)
{
    QByteArrayView view(text);
    if (const qsizetype nul = view.indexOf('\0'); nul >= 0)
        view = view.first(nul);

    QList<KeyValue> values;
    QStringList keys; // the blocks the reading is in
    Tokens tokens(view);
    for (;;) {
        Token key = tokens.next();
        while (key.kind == Token::Condition)
            key = tokens.next();
        if (key.kind == Token::Close) {
            if (!keys.isEmpty()) // one too many is passed over
                keys.removeLast();
            continue;
        }
        if (key.kind != Token::Text)
            break; // the end, or a brace where a key belongs
        Token after = tokens.next();
        while (after.kind == Token::Condition)
            after = tokens.next();
        if (after.kind == Token::Open) {
            if (keys.size() >= KeyValuesMostDepth)
                break;
            keys.append(key.text);
            continue;
        }
        if (after.kind != Token::Text)
            break; // a key without a value
        // With depth 2, a value under one open block (keys.size() 1) is kept with a two-key path.
        // Values deeper are dropped, but their blocks are still read through so later values keep
        // their places.
        if (keys.size() < depth) {
            QStringList path = keys;
            path.append(key.text);
            values.append({path, after.text});
        }
    }
    return values;
}

QString keyValue(const QList<KeyValue> &values, const QStringList &path)
{
    for (const KeyValue &value : values) {
        // Sizes must match first, so a path that is only a prefix of a value's keys never matches.
        if (value.keys.size() != path.size())
            continue;
        bool matches = true;
        for (qsizetype i = 0; i < path.size() && matches; ++i)
            matches = value.keys.at(i).compare(path.at(i), Qt::CaseInsensitive) == 0;
        if (matches)
            return value.value;
    }
    return {};
}
