/*
 * Holds an INI file as a list of lines, each with its raw bytes and line end beside the parsed
 * kind, name and value, so lines that are not changed are written back byte for byte. The
 * constructor reads and parses the file; reads and writes then find their line through
 * findSection, sectionEnd and findKey, which take the first match. Changes are made in m_lines and
 * set m_dirty, and UpdateFile or the destructor saves them. A failed load clears m_loaded, which
 * blocks saving. Line indexes hold only until a line is inserted or erased.
 */
#include "platform/vl_ini.h"

#include "platform/vl_codec.h"
#include "platform/vl_tallennus.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Strips spaces and tabs only; other white space stays part of the name or value.
QString trimBlanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.mid(b, e - b).toString();
}

bool sameName(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Appends name unless the list has it already under any letter case.
void addOnce(QStringList &names, const QString &name)
{
    // The first spelling met is the one kept in the list.
    for (const QString &n : names)
        if (sameName(n, name))
            return;
    names << name;
}

// A value must stay on its line.
QString oneLine(const QString &s)
{
    QString r = s;
    // CR LF turns into two blanks. Without this a value with a line break would be read back as
    // several lines.
    r.replace(u'\r', u' ');
    r.replace(u'\n', u' ');
    return r;
}

// Takes decimal, "$" and "0x" numbers with an optional sign and no other characters. On failure
// out is not touched.
bool parseInt(const QString &text, int32_t &out)
{
    QString t = trimBlanks(text);
    if (t.isEmpty()) return false;
    bool neg = false;
    qsizetype i = 0;
    if (t[0] == u'+' || t[0] == u'-') {
        neg = t[0] == u'-';
        ++i;
    }
    // The prefix is looked for after the sign, so "-$10" is -16.
    int base = 10;
    if (i < t.size() && t[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Refuses a sign or prefix with no digits after it, such as "-" or "$".
    if (i >= t.size()) return false;
    qint64 v = 0;
    for (; i < t.size(); ++i) {
        int d;
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') d = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f') d = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F') d = c - u'A' + 10;
        else return false;
        v = v * base + d;
        // Checked after every digit, so v is at most 2^32 before the next multiplication and
        // cannot overflow however long the text is.
        if (v > 0x100000000LL) return false;
    }
    if (neg) v = -v;
    // Only hex without a minus sign wraps: "$80000000" gives the smallest int32, while decimal
    // 2147483648 is refused by the range check below.
    if (base == 16 && !neg && v <= 0xFFFFFFFFLL && v > INT32_MAX) v -= 0x100000000LL; // "$FFFFFFFF" is -1
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
    return true;
}

} // namespace

TIniFile::TIniFile(const QString &fileName) : m_fileName(fileName), m_hasFile(true)
{
    QFileInfo fi(fileName);
    // A missing file is no error: the object starts without lines, and a later save can create the
    // file.
    if (!fi.exists()) return;
    if (!fi.isFile() || fi.size() > MaxFileSize) {
        m_loaded = false;
        m_error = QStringLiteral("cannot read %1").arg(fileName);
        return;
    }
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        m_loaded = false;
        m_error = f.errorString();
        return;
    }
    // Read what is there (never more than the cap) without setting aside the cap for every file.
    QByteArray bytes;
    bytes.reserve(int(fi.size()));
    // The size may change after the check above, so the loop reads up to one byte past the cap;
    // that extra byte is what shows the file has become too large.
    while (bytes.size() <= MaxFileSize) {
        const QByteArray part = f.read(qMin<qint64>(64 * 1024, MaxFileSize + 1 - bytes.size()));
        if (part.isEmpty()) break;
        bytes += part;
    }
    // An empty read means either the end of the file or a failure, so the error state decides
    // which it was.
    if (bytes.size() > MaxFileSize || f.error() != QFileDevice::NoError) {
        m_loaded = false;
        m_error = f.errorString();
        return;
    }
    parse(bytes);
}

// The result of this save is lost; a caller that must know about a failure calls UpdateFile itself
// first.
TIniFile::~TIniFile()
{
    if (m_dirty && m_hasFile) UpdateFile();
}

TIniFile::TIniFile(TIniFile &&other) noexcept
    : m_fileName(std::move(other.m_fileName)), m_lines(std::move(other.m_lines)), m_eol(other.m_eol),
      m_loaded(other.m_loaded), m_dirty(other.m_dirty), m_hasFile(other.m_hasFile), m_error(other.m_error)
{
    // Disarms the source, so its destructor does not write the file with its moved-out lines.
    other.m_dirty = false;
    other.m_hasFile = false;
}

TIniFile TIniFile::fromBytes(const QByteArray &bytes)
{
    TIniFile ini;
    ini.parse(bytes);
    return ini;
}

// Sorts one line into section, key or neither and keeps raw as given. WriteString also builds its
// new lines here, so they are parsed by the same rules as loaded ones.
TIniFile::Line TIniFile::makeLine(const QByteArray &raw, const QByteArray &eol)
{
    Line l;
    l.raw = raw;
    l.eol = eol;
    QString text = vl::fromCp1252(raw);
    // A last line may end in a lone CR; once a line end follows it the CR is part of CR LF, so
    // it never counts in a name or value either way.
    if (eol.isEmpty() && text.endsWith(u'\r')) text.chop(1);
    const QString t = trimBlanks(text);
    if (t.startsWith(u'[')) {
        qsizetype close = t.indexOf(u']');
        l.kind = Kind::Section;
        // "[Abc] x" has its bracket at 4 and gives "Abc". Without a closing bracket the rest of
        // the line is the name.
        l.name = trimBlanks(QStringView(t).mid(1, close < 0 ? -1 : close - 1));
    } else if (!t.startsWith(u';')) {
        qsizetype eq = t.indexOf(u'=');
        // The first "=" splits, so "a=b=c" has the value "b=c". A line starting with "=" has no
        // name and is not a key. A ";" after the value remains part of it.
        if (eq > 0) {
            QString key = trimBlanks(QStringView(t).left(eq));
            if (!key.isEmpty()) {
                l.kind = Kind::Key;
                l.name = key;
                l.value = trimBlanks(QStringView(t).mid(eq + 1));
            }
        }
    }
    return l;
}

// Splits at LF and takes a CR just before it into the line end; a CR elsewhere stays in the line.
// The last line has an empty eol when the bytes do not end in LF.
void TIniFile::parse(const QByteArray &bytes)
{
    m_lines.clear();
    bool eolSeen = false;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype nl = bytes.indexOf('\n', pos);
        QByteArray raw, eol;
        if (nl < 0) {
            raw = bytes.mid(pos);
            pos = bytes.size();
        } else {
            raw = bytes.mid(pos, nl - pos);
            eol = "\n";
            if (raw.endsWith('\r')) {
                raw.chop(1);
                eol = "\r\n";
            }
            pos = nl + 1;
            // The first line end found becomes the one for new lines. In a file with mixed ends
            // the other lines keep their own.
            if (!eolSeen) {
                m_eol = eol;
                eolSeen = true;
            }
        }
        m_lines.push_back(makeLine(raw, eol));
    }
}

QByteArray TIniFile::newEol() const { return m_eol; }

// Returns the index of the header line. When a section occurs twice, the later one is not searched
// for keys.
int TIniFile::findSection(const QString &section) const
{
    const QString s = trimBlanks(section);
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].kind == Kind::Section && sameName(m_lines[i].name, s)) return int(i);
    return -1;
}

// Returns the index one past the section's last line: the next header or the end of the list.
int TIniFile::sectionEnd(int header) const
{
    for (size_t i = size_t(header) + 1; i < m_lines.size(); ++i)
        if (m_lines[i].kind == Kind::Section) return int(i);
    return int(m_lines.size());
}

int TIniFile::findKey(int header, const QString &key) const
{
    // Lets the -1 of findSection be passed straight in, so an absent section reads as an absent
    // key.
    if (header < 0) return -1;
    const QString k = trimBlanks(key);
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i)
        if (m_lines[size_t(i)].kind == Kind::Key && sameName(m_lines[size_t(i)].name, k)) return i;
    return -1;
}

// A key that is present with an empty value gives the empty text, not def.
QString TIniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    const int i = findKey(findSection(section), key);
    return i < 0 ? def : m_lines[size_t(i)].value;
}

int32_t TIniFile::ReadInteger(const QString &section, const QString &key, int32_t def) const
{
    const int i = findKey(findSection(section), key);
    if (i < 0) return def;
    int32_t v;
    return parseInt(m_lines[size_t(i)].value, v) ? v : def;
}

// Any number but 0 is true. A word such as "true" is no number and gives def.
bool TIniFile::ReadBool(const QString &section, const QString &key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const QString sec = trimBlanks(oneLine(section));
    const QString k = trimBlanks(oneLine(key));
    const QString v = trimBlanks(oneLine(value));
    // A write with an empty name is dropped silently, since makeLine would not read it back as a
    // key.
    if (k.isEmpty()) return;
    int header = findSection(sec);
    int i = findKey(header, k);
    if (i >= 0) {
        Line &l = m_lines[size_t(i)];
        // Writing an equal value leaves the line's spacing and m_dirty alone, so it causes no
        // save.
        if (l.value == v && vl::fromCp1252(vl::toCp1252(v)) == v) return;
        // Keeps the name as spelled in the file and the line's own end, but not the blanks around
        // "=": "Key = 1" written as key with 2 becomes "Key=2".
        m_lines[size_t(i)] = makeLine(vl::toCp1252(l.name + u'=' + v), l.eol);
        m_dirty = true;
        return;
    }
    // A last line without a line end needs one first, or the new line would run on from it in the
    // saved bytes.
    if (!m_lines.empty() && m_lines.back().eol.isEmpty()) m_lines.back().eol = newEol();
    if (header < 0) {
        m_lines.push_back(makeLine(vl::toCp1252(u'[' + sec + u']'), newEol()));
        m_lines.push_back(makeLine(vl::toCp1252(k + u'=' + v), newEol()));
    } else {
        // After the section's last non-blank line.
        int at = sectionEnd(header);
        while (at - 1 > header && trimBlanks(vl::fromCp1252(m_lines[size_t(at - 1)].raw)).isEmpty()) --at;
        // With the header at 0, a key at 1, a blank line at 2 and the next header at 3, at goes
        // from 3 to 2, so the blank line still separates the sections.
        m_lines.insert(m_lines.begin() + at, makeLine(vl::toCp1252(k + u'=' + v), newEol()));
    }
    m_dirty = true;
}

void TIniFile::WriteInteger(const QString &section, const QString &key, int32_t value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::SectionExists(const QString &section) const { return findSection(section) >= 0; }

bool TIniFile::ValueExists(const QString &section, const QString &key) const
{
    return findKey(findSection(section), key) >= 0;
}

QStringList TIniFile::ReadSection(const QString &section) const
{
    QStringList keys;
    const int header = findSection(section);
    if (header < 0) return keys;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const Line &l = m_lines[size_t(i)];
        if (l.kind == Kind::Key) addOnce(keys, l.name);
    }
    return keys;
}

QStringList TIniFile::ReadSections() const
{
    QStringList secs;
    for (const Line &l : m_lines) {
        if (l.kind == Kind::Section) addOnce(secs, l.name);
    }
    return secs;
}

// Removes the first match only; if the key is repeated in the section, the next one is then what
// reads find.
void TIniFile::DeleteKey(const QString &section, const QString &key)
{
    const int i = findKey(findSection(section), key);
    if (i < 0) return;
    m_lines.erase(m_lines.begin() + i);
    m_dirty = true;
}

void TIniFile::EraseSection(const QString &section)
{
    const int header = findSection(section);
    if (header < 0) return;
    // Comments and blank lines up to the next header go with the section. Both ends are worked out
    // before anything is erased.
    m_lines.erase(m_lines.begin() + header, m_lines.begin() + sectionEnd(header));
    m_dirty = true;
}

QByteArray TIniFile::ToBytes() const
{
    QByteArray out;
    for (const Line &l : m_lines) {
        out += l.raw;
        out += l.eol;
    }
    return out;
}

bool TIniFile::UpdateFile()
{
    // With nothing changed this succeeds even when there is no file or the load failed.
    if (!m_dirty) return true;
    if (!m_hasFile) {
        m_error = QStringLiteral("no file");
        return false;
    }
    if (!m_loaded) return false; // never replace a file that could not be read
    QString syy;
    // On failure m_dirty stays set, so a later call or the destructor tries again.
    if (!vl::KirjoitaTiedosto(m_fileName, ToBytes(), &syy)) {
        m_error = syy;
        return false;
    }
    m_dirty = false;
    m_error.clear();
    return true;
}
