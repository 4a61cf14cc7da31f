#pragma once
// INI files of the Windows era (VL3.INI, yhteiset.ini, title-block settings).
//
// The file is Windows-1252. Sections and keys match without regard to case (Nordic letters
// included); the first section and the first key of a name win. Values are kept literally
// apart from the blanks around them. Writing a key updates its line in place or adds it at the
// end of its section; every other line (comments, unknown keys, bad lines) keeps its bytes.
// Changes are held in memory and written by UpdateFile through vl::KirjoitaTiedosto; the destructor
// writes pending changes too (best effort). A file that exists but cannot be read is never
// overwritten.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TIniFile {
public:
    // Loads the file; a missing file reads as empty.
    explicit TIniFile(const QString &fileName);
    ~TIniFile();
    TIniFile(const TIniFile &) = delete;
    TIniFile &operator=(const TIniFile &) = delete;
    TIniFile(TIniFile &&other) noexcept;

    // An in-memory INI with no file behind it (UpdateFile fails).
    static TIniFile fromBytes(const QByteArray &bytes);

    const QString &FileName() const { return m_fileName; }
    // False when the file existed but could not be read whole (too large or unreadable).
    bool Loaded() const { return m_loaded; }

    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    // Decimal, "$" hex or "0x" hex, optional sign; anything else or out of range gives def.
    int32_t ReadInteger(const QString &section, const QString &key, int32_t def) const;
    // Read as an integer with the default's 0 or 1: true when not zero.
    bool ReadBool(const QString &section, const QString &key, bool def) const;

    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int32_t value);
    void WriteBool(const QString &section, const QString &key, bool value); // "1" or "0"

    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &key) const;
    QStringList ReadSection(const QString &section) const; // the keys, in file order
    QStringList ReadSections() const;
    void DeleteKey(const QString &section, const QString &key);
    void EraseSection(const QString &section);

    // Writes pending changes; true when nothing was pending or the file was replaced.
    bool UpdateFile();
    QString ErrorString() const { return m_error; }
    bool Modified() const { return m_dirty; }

    // The whole text as it would be written.
    QByteArray ToBytes() const;

    // Files larger than this are not read (and never overwritten).
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

private:
    TIniFile() = default;
    enum class Kind { Other, Section, Key };
    struct Line {
        QByteArray raw; // the line's bytes without its end
        QByteArray eol; // "\r\n", "\n" or empty for a last line without an end
        Kind kind = Kind::Other;
        QString name;   // section or key name, trimmed
        QString value;  // key value, trimmed
    };
    void parse(const QByteArray &bytes);
    static Line makeLine(const QByteArray &raw, const QByteArray &eol);
    int findSection(const QString &section) const;      // index of the header line or -1
    int sectionEnd(int header) const;                   // index of the next header or size
    int findKey(int header, const QString &key) const;  // index of the key line or -1
    QByteArray newEol() const;

    QString m_fileName;
    std::vector<Line> m_lines;
    QByteArray m_eol = "\r\n";
    bool m_loaded = true;
    bool m_dirty = false;
    bool m_hasFile = false;
    QString m_error;
};
