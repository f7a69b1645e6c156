// The window's side of "Settings.ini": the boxes that tell what could not
// be read or written.
#include "ui/TForm2.h"

#include "link/platform/MessageBoxes.h"
#include "wire/link/LinkError.h"

bool TForm2::Importsettings()
{
    QList<int> badLines;
    if (!settingsStore.load(badLines)) {
        showBox(errorBox(QStringLiteral("Settings.ini file not found")));
        return false;
    }
    QStringList notices;
    for (const int line : badLines)
        notices << QStringLiteral("Bad Entry in settings file at line ") + QString::number(line);
    link.showNotices(notices);
    return true;
}

void TForm2::writeBackSetting()
{
    try {
        settingsStore.save();
    } catch (const LinkError &) {
        showMessage(QStringLiteral("Error writing to setting file"));
    }
}
