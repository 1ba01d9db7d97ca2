/*
 * Splits a setups text into sections at header lines and keeps every line's exact bytes, so
 * bytes() right after parse gives back the input unchanged. Section 0 holds whatever comes before
 * the first header and is never a setup. put, remove and rename each find their section through
 * find, which compares folded names and takes the first match. setups() lists only that first
 * section for each name, with the number of the line after its header.
 */
#include "setups/setupsfile.h"

#include "setups/setup.h"

namespace {

// The name a header line gives, or nothing when the line is no header.
std::optional<QString> headerName(QByteArrayView line)
{
    // parse hands over lines with their line end; stripping it lets "[a]\r\n" count as a header.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // "[]" is no header, and neither is a line with blanks before "[" or after "]"; "[a]" gives
    // the name "a".
    if (!line.startsWith('[') || !line.endsWith(']') || line.size() < 3)
        return std::nullopt;
    return QString::fromUtf8(line.sliced(1, line.size() - 2));
}

} // namespace

SetupsFile SetupsFile::parse(const QByteArray &bytes)
{
    SetupsFile file;
    file.m_sections.append(Section{});
    int number = 0;
    for (qsizetype pos = 0; pos < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', pos);
        // Each line keeps its "\n"; only the last line may lack one.
        end = end < 0 ? bytes.size() : end + 1;
        const QByteArray line = bytes.sliced(pos, end - pos);
        pos = end;
        ++number;
        if (const std::optional<QString> name = headerName(line)) {
            file.m_sections.append({*name, line, {}, number});
            continue;
        }
        // A line that is not a header belongs to the section above it, or to section 0 before any
        // header.
        file.m_sections.last().text += line;
    }
    return file;
}

QList<StoredSetup> SetupsFile::setups() const
{
    QList<StoredSetup> list;
    for (qsizetype i = 1; i < m_sections.size(); ++i) {
        const Section &section = m_sections.at(i);
        // Later sections of an already listed name are skipped.
        if (find(section.name) == i)
            list.append({section.name, section.text, section.headerLine + 1});
    }
    return list;
}

QByteArray SetupsFile::bytes() const
{
    QByteArray all;
    for (const Section &section : m_sections)
        all += section.header + section.text;
    return all;
}

qsizetype SetupsFile::find(const QString &name) const
{
    const QString folded = foldedSetupName(name);
    for (qsizetype i = 1; i < m_sections.size(); ++i) {
        if (foldedSetupName(m_sections.at(i).name) == folded)
            return i;
    }
    return -1;
}

QByteArray SetupsFile::headerFor(const QString &name)
{
    return '[' + name.toUtf8() + "]\n";
}

void SetupsFile::put(const QString &name, const QByteArray &text)
{
    const qsizetype at = find(name);
    if (at >= 0) {
        // The section keeps its place and its header; a last line without its end gets one,
        // so that the next header stays a line of its own.
        m_sections[at].text = text;
        if (!text.isEmpty() && !text.endsWith('\n'))
            m_sections[at].text += '\n';
        return;
    }
    // If the file's last bytes have no line end, one is added first so that the new header begins
    // a line of its own.
    Section &last = m_sections.last();
    const QByteArray &lastBytes = last.text.isEmpty() ? last.header : last.text;
    if (!lastBytes.isEmpty() && !lastBytes.endsWith('\n'))
        last.text += '\n';
    // An added section has headerLine 0, so setups() reports its first line as 1 until the bytes
    // are parsed again.
    Section added{name, headerFor(name), text, 0};
    if (!added.text.isEmpty() && !added.text.endsWith('\n'))
        added.text += '\n';
    m_sections.append(added);
}

bool SetupsFile::remove(const QString &name)
{
    const qsizetype at = find(name);
    if (at < 0)
        return false;
    m_sections.removeAt(at);
    return true;
}

bool SetupsFile::rename(const QString &from, const QString &to)
{
    const qsizetype at = find(from);
    if (at < 0)
        return false;
    Section &section = m_sections[at];
    const QByteArray &header = section.header;
    // The header keeps its own line end; a header that ended the file without one gets "\n" only
    // when lines follow it.
    const QByteArray end = header.endsWith("\r\n") ? "\r\n" : header.endsWith('\n') ? "\n" : "";
    section.name = to;
    section.header = '[' + to.toUtf8() + ']' + end;
    if (end.isEmpty() && !section.text.isEmpty())
        section.header += '\n';
    return true;
}
