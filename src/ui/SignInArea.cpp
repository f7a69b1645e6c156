// The Sign In button: the operator's choice of robot and credentials,
// checked and saved with the list, handed to the link.
#include "ui/SignInPanel.h"

#include "link/platform/MessageBoxes.h"
#include "link/RobotLink.h"
#include "wire/contacts/RobotList.h"
#include "wire/contacts/ContactFile.h"

#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QPushButton>

void SignInPanel::SignInClick()
{
    link.statusBarDisplay(QStringLiteral("Logging on to the robot..."), false);
    link.cancelAutoFallback();
    if (ListBox1->count() == 0) {
        link.showBox(errorBox(QStringLiteral("Add a QuorvelBot to the QuorvelBot contact list before signing in")));
        return;
    }
    if (UserName->text().isEmpty() || PassWord->text().isEmpty()) {
        link.showBox(errorBox(QStringLiteral("Enter a Username and Password before continuing")));
        return;
    }
    SignIn->setEnabled(false);

    const QList<QListWidgetItem *> selected = ListBox1->selectedItems();
    const int index = selected.isEmpty() ? -1 : ListBox1->row(selected.first());
    if (index < 0 || index >= contactList.count) {
        link.showBox(errorBox(QStringLiteral("No QuorvelBot selected")));
        SignIn->setEnabled(true);
        return;
    }
    const ContactList before = contactList;
    contactList.lastSelected = index + 1;
    RobotContact &chosen = robots.selectedContact();
    chosen.savedUserName = UserName->text();
    chosen.savedPassword = PassWord->text();
    // Credentials the list file cannot hold are saved empty, so the reload
    // leaves the typed texts in the fields and the login sends them whole.
    const bool forgotten = contactList.rememberMe && !credentialsFit(chosen);
    if (!reloadBotFileOrSay(-1)) {
        // the table as the file holds it: a later save must not store
        // credentials that "Remember Me" was to keep out of the file
        contactList = before;
        link.statusBarDisplay(QString(), false);
        SignIn->setEnabled(true);
        return;
    }
    if (forgotten)
        link.statusBarDisplay(QStringLiteral("Credentials not remembered: the list cannot store them"), true);
    link.signIn(UserName->text(), PassWord->text());
}

bool SignInPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == UserName)
            UserNameClick();
        else if (watched == PassWord)
            PassWordClick();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            (watched == ListBox1 || watched == UserName || watched == PassWord)) {
            // Enter in the robot list or the credentials signs in exactly as
            // the button does: not while an attempt runs with it disabled
            SignIn->click();
            return true;
        }
    }
    return false;
}
