#include "wire/settings/SettingsFile.h"

#include "wire/link/LinkError.h"
#include "wire/link/Numbers.h"
#include "wire/platform/AnsiText.h"

#include <QStringList>

namespace {

void setFlag(bool &field, const QString &value) { field = value == u"TRUE"; }

struct Range {
    int lowest;
    int highest;
};

// What each number can mean; 0, the value of an absent key, is in every range.
constexpr Range SpeedToMute{0, 100};   // a speed in percent, as the user's maximum speed
constexpr Range PadSensitivity{0, 7};  // the sensitivity slider's steps
constexpr Range DriveTimeOut{0, 1000}; // milliseconds; the dialog offers 500 to 1000
constexpr Range AccelSetting{0, 20};   // the dialog offers 5 to 20; sent as two digits

// A value that is not a decimal number, or not one the option can take,
// leaves the option as it was: a mistyped line can neither zero the drive
// time-out nor send the robot a number it was never meant to get. The line
// is reported and kept.
void setNumber(SettingsFileContents &contents, int lineNumber, int &field, const QString &key, const QString &value,
               Range range)
{
    try {
        const int number = readDecimal(value);
        if (number >= range.lowest && number <= range.highest) {
            field = number;
            contents.keptLines.remove(key);
            return;
        }
    } catch (const LinkError &) {
    }
    contents.badLines.append(lineNumber);
    contents.keptLines.insert(key, {field, value});
}

void setOption(SettingsFileContents &contents, int lineNumber, const QString &key, const QString &value)
{
    ControllerSettings &s = contents.settings;
    const auto setNumberOf = [&](int &field, Range range) {
        setNumber(contents, lineNumber, field, key, value, range);
    };
    if (key == u"Logging")
        setFlag(s.Logging, value);
    else if (key == u"Alwaysontop")
        setFlag(s.Alwaysontop, value);
    else if (key == u"speedToMute")
        setNumberOf(s.speedToMute, SpeedToMute);
    else if (key == u"padSensitivity")
        setNumberOf(s.padSensitivity, PadSensitivity);
    else if (key == u"pointNDrive")
        setFlag(s.pointNDrive, value);
    else if (key == u"autoAnswer")
        setFlag(s.autoAnswer, value);
    else if (key == u"checkForUpdates")
        setFlag(s.checkForUpdates, value);
    else if (key == u"autoCenter")
        setFlag(s.autoCenter, value);
    else if (key == u"driveTimeOut")
        setNumberOf(s.driveTimeOut, DriveTimeOut);
    else if (key == u"accelSetting")
        setNumberOf(s.accelSetting, AccelSetting);
}

QString flagText(bool value) { return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }

// The option's line as it was read while the option keeps that value, else
// its number.
QString numberText(const KeptLines &keptLines, const QString &key, int value)
{
    const auto kept = keptLines.constFind(key);
    return kept != keptLines.cend() && kept->value == value ? kept->text : QString::number(value);
}

} // namespace

SettingsFileContents readSettingsFile(const QByteArray &bytes, const ControllerSettings &previous,
                                      const QString &previousLoggingText)
{
    SettingsFileContents contents{previous, previousLoggingText, {}, {}};
    bool firstEntry = true;
    int lineNumber = 0;
    for (const QString &line : textFileLines(bytes)) {
        if (line.size() < 2)
            continue;
        ++lineNumber;
        if (line.startsWith(u'#'))
            continue;
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0) {
            contents.badLines.append(lineNumber);
            continue;
        }
        const QString value = line.mid(colon + 1);
        if (firstEntry)
            contents.loggingText = value;
        firstEntry = false;
        // However many entries there are, each sets its option; of their
        // texts only the first one's is ever written back.
        setOption(contents, lineNumber, line.left(colon), value);
    }
    return contents;
}

QByteArray writeSettingsFile(const ControllerSettings &s, const QString &loggingText, const KeptLines &keptLines)
{
    const auto number = [&](const QString &key, int value) { return key + u':' + numberText(keptLines, key, value); };
    const QStringList lines{
        QStringLiteral("Logging:") + loggingText,
        QStringLiteral("Alwaysontop:") + flagText(s.Alwaysontop),
        number(QStringLiteral("speedToMute"), s.speedToMute),
        number(QStringLiteral("padSensitivity"), s.padSensitivity),
        QStringLiteral("pointNDrive:") + flagText(s.pointNDrive),
        QStringLiteral("autoAnswer:") + flagText(s.autoAnswer),
        QStringLiteral("checkForUpdates:") + flagText(s.checkForUpdates),
        QStringLiteral("autoCenter:") + flagText(s.autoCenter),
        number(QStringLiteral("driveTimeOut"), s.driveTimeOut),
        number(QStringLiteral("accelSetting"), s.accelSetting),
    };
    return toAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}
