#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include "wire/settings/ControllerSettings.h"

// The options file "Settings.ini": "key:value" lines, "#" comments. Lines
// are written with CR LF and read ending in CR LF, LF or CR. Reading and
// writing are pure; opening the file and showing messages is the caller's
// part.

// A line whose number its option cannot take (not a decimal number, or out of
// the option's range). The option keeps the value it had, and the line goes
// back into the file as it stood, for the operator to mend, for as long as
// the option keeps that value.
struct KeptLine {
    int value = 0; // the option's value when the line was read
    QString text;  // the line's value text
};
using KeptLines = QMap<QString, KeptLine>; // by key

struct SettingsFileContents {
    ControllerSettings settings;
    // The value text of the file's first entry, whatever its key; the writer
    // puts it on the Logging line.
    QString loggingText;
    // Counted line numbers of lines without ":" and of numbers the option
    // cannot take, in file order; each is shown as
    // "Bad Entry in settings file at line " + number.
    QList<int> badLines;
    KeptLines keptLines;
};

// Reads over the options in force: a key the file lacks keeps its value, as
// does a number that is not one the option can take (its line is kept), and
// a file without any entry keeps the Logging text read before.
SettingsFileContents readSettingsFile(const QByteArray &bytes, const ControllerSettings &previous,
                                      const QString &previousLoggingText);

// Always the same ten lines, Logging first; comments and unknown keys of the
// file read before are not kept, a kept line is while its option is unchanged.
QByteArray writeSettingsFile(const ControllerSettings &settings, const QString &loggingText,
                             const KeptLines &keptLines = {});
