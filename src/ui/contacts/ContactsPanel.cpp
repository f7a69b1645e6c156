// The robot list of the sign-in view and its file "quorvelbot.ini", which is
// the master copy: every change is written at once and the list read back.
#include "ui/SignInPanel.h"

#include "link/platform/MessageBoxes.h"
#include "link/RobotLink.h"
#include "ui/CameraPanel.h"
#include "ui/contacts/TOKRightDlg1.h"
#include "wire/contacts/ContactFile.h"
#include "wire/contacts/RobotFolder.h"
#include "wire/contacts/RobotList.h"
#include "wire/link/LinkError.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

bool SignInPanel::loadQuorvelbot()
{
    QList<int> badLines;
    int firstEntryLeftOut = 0;
    if (!robots.load(badLines, firstEntryLeftOut)) {
        link.showBox({QStringLiteral("quorvelbot.ini file not found\r\nCheck to see Settings.ini exists and try again"),
                 QStringLiteral("Error")});
        return false;
    }
    ListBox1->clear();
    QStringList notices;
    for (const int line : badLines)
        notices << QStringLiteral("Bad Entry in botlist file at line ") + QString::number(line);
    link.showNotices(notices);
    if (firstEntryLeftOut > 0)
        link.showMessage(QStringLiteral("Too many QuorvelBots in botlist file: the list holds %1. The entries from line %2 "
                                   "on are not listed, and the next save of the list leaves them out of the file.")
                        .arg(ContactList::Capacity)
                        .arg(firstEntryLeftOut));
    for (int i = 0; i < contactList.count; ++i)
        ListBox1->addItem(contactListText(contactList.entries[size_t(i)]));

    if (contactList.count > 0) {
        ListBox1->setCurrentRow(contactList.lastSelected - 1);
        const RobotContact &chosen = contactList.entries[size_t(contactList.lastSelected - 1)];
        if (chosen.savedUserName.size() > 1) {
            UserName->setText(chosen.savedUserName);
            PassWord->setText(chosen.savedPassword);
            CheckBox1->setChecked(true);
        }
    }
    return true;
}

void SignInPanel::reloadBotFile(int skipIndex)
{
    writeBotFile(skipIndex);
    readBotFileBack();
}

bool SignInPanel::reloadBotFileOrSay(int skipIndex)
{
    try {
        writeBotFile(skipIndex);
    } catch (const LinkError &error) {
        link.showBox(errorBox(QStringLiteral("The robot list could not be saved.\r\n") + errorText(error)));
        return false;
    }
    readBotFileBack();
    return true;
}

void SignInPanel::writeBotFile(int skipIndex)
{
    QDir::setCurrent(applicationFolder);
    if (camera->savingSlot() != 0) {
        QStringList numbers;
        for (const CameraMemory &memory : camera->memories())
            numbers << QString::number(memory.tilt) << QString::number(memory.pan);
        robots.selectedContact().cameraMemoryText = numbers.join(u':');
    }
    robots.save(skipIndex);
}

void SignInPanel::readBotFileBack()
{
    QDir::setCurrent(applicationFolder);
    if (!loadQuorvelbot()) {
        // as at a start without the list, the controller cannot go on
        emit mustEnd(1);
        throw LinkError(QStringLiteral("quorvelbot.ini could not be read back"));
    }
}

void SignInPanel::connectRobotListButtons()
{
    connect(addBotName, &QPushButton::clicked, this, &SignInPanel::addBotNameClick);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &SignInPanel::showBotInfo);
}

TOKRightDlg1 &SignInPanel::addRobotWizard()
{
    if (!setupWizard) {
        setupWizard = std::make_unique<TOKRightDlg1>(link, platform, applicationFolder, robots, window);
        connect(setupWizard.get(), &TOKRightDlg1::robotListSaved, this, &SignInPanel::robotListSaved);
    }
    return *setupWizard;
}

void SignInPanel::addBotNameClick()
{
    addRobotWizard().openForAdding();
}

void SignInPanel::showBotInfo()
{
    addRobotWizard().openForViewing(ListBox1->currentRow());
}

void SignInPanel::robotListSaved(int row)
{
    try {
        readBotFileBack();
    } catch (const std::exception &) {
        return; // the controller is ending
    }
    ListBox1->setCurrentRow(row);
}

void SignInPanel::delBotClick()
{
    const int index = ListBox1->currentRow();
    if (index < 0 || index >= contactList.count || !ListBox1->currentItem()->isSelected())
        return;
    // a copy: the list is read back before the robot's folder goes
    const RobotContact robot = contactList.entries[size_t(index)];
    const BoxRequest question{QStringLiteral("Delete ") + robot.description + QStringLiteral(" from the list?"),
                              QApplication::applicationName(), BoxIcon::Question, BoxButtons::YesNo, BoxAnswer::No};
    if (BoxAnswer(link.showBox(question)) != BoxAnswer::Yes)
        return;
    // a robot that stays in the list keeps its cloud configuration
    if (!reloadBotFileOrSay(index))
        return;
    if (setupWizard)
        setupWizard->robotDeleted(index);
    if (robot.controlPathKey == QLatin1String("QCloud")) {
        try {
            const RobotFolderRemoval removal = removeRobotFolder(applicationFolder, robot.description);
            if (removal.refused)
                link.showMessage(removal.reason);
        } catch (const std::exception &error) {
            link.showMessage(errorText(error));
        }
    }
}

void SignInPanel::CheckBox1Click()
{
    contactList.rememberMe = CheckBox1->isChecked();
}

void SignInPanel::UserNameClick()
{
    if (UserName->text() == QLatin1String("Username"))
        UserName->clear();
}

void SignInPanel::PassWordClick()
{
    if (PassWord->text() == QLatin1String("********"))
        PassWord->clear();
}

void SignInPanel::storesMemoriesOf(CameraPanel *camera)
{
    this->camera = camera;
}
