// The setups in one text: the file Runbolt keeps them in beside the settings file, and a
// setup exported to share it. Each setup is a section: a header line "[name]" and the
// setup's lines (setup.h) up to the next header. Lines before the first header are
// comments or blank.
//
// The text is kept as bytes: saving, renaming or deleting one setup changes that
// setup's lines only, and every other byte of the file comes back as it was, hand-edited
// lines that cannot be read included. A name given to a second section (compared
// without regard to case) leaves that section as it is and unlisted.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A setup as stored: its name, its lines as bytes and the number of its first line.
struct StoredSetup
{
    QString name;
    QByteArray text;
    int firstLine = 1;
};

class SetupsFile
{
public:
    static SetupsFile parse(const QByteArray &bytes);

    // The setups in the file's order, one per name.
    QList<StoredSetup> setups() const;
    QByteArray bytes() const;

    // The setup of that name gets these lines in place of its own, or is added at the
    // end as a new section.
    void put(const QString &name, const QByteArray &text);
    // Takes the section of that name out. False when there is none.
    bool remove(const QString &name);
    // Gives the section of that name the new name; its lines stay. False when there is
    // none.
    bool rename(const QString &from, const QString &to);

private:
    struct Section
    {
        QString name;
        QByteArray header; // the header line with its line end; empty before the first
        QByteArray text;
        int headerLine = 0;
    };
    // The first section of that name; -1: none.
    qsizetype find(const QString &name) const;
    static QByteArray headerFor(const QString &name);

    QList<Section> m_sections; // the first is what precedes any header
};
