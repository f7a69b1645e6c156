// The wizard's Validate button: the link starts the cloud companion in its
// setup mode for the robot's base name, which asks the cloud service for the
// robot's credentials with the operator's user name and password; the
// answer comes back from the link, and the credentials go into the robot's
// "Data/<description>/config.py", which the companion reads in a session.
#include "ui/contacts/TOKRightDlg1.h"

#include "link/platform/MessageBoxes.h"
#include "link/RobotLink.h"
#include "wire/contacts/CloudCredentials.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// about five seconds of 100 ms ticks
constexpr int MostEmptyPolls = 50;

const QString CannotContact = QStringLiteral("Cannot contact QuorvelBot Vindra for authentication.");

BoxRequest informationBox(const QString &text, BoxButtons buttons = BoxButtons::Ok)
{
    return {text, QCoreApplication::applicationName(), BoxIcon::Information, buttons};
}

} // namespace

void TOKRightDlg1::valButtonClick()
{
    if (const QString problem = cloudLoginProblem(uNameEdit->text(), passEdit->text()); !problem.isEmpty()) {
        showMessage(problem);
        return;
    }
    validityTimer->stop();
    const CredentialFetchStart start = link.fetchCloudCredentials(
        uNameEdit->text(), passEdit->text(), botSkypeNameEdit->text(), [this] { return isVisible(); });
    if (!start.asked) {
        if (!start.problem.isEmpty())
            showMessage(start.problem);
        return;
    }
    answerPolls = 0;
    validityTimer->start();
}

void TOKRightDlg1::validityTimerTimer()
{
    // the answer comes as credentialAnswerArrived; the ticks count the wait
    validityTimer->stop();
    if (answerPolls < MostEmptyPolls) {
        ++answerPolls;
        validityTimer->start();
    } else {
        giveUpWaiting();
    }
}

void TOKRightDlg1::credentialAnswerArrived(const QString &reply)
{
    if (!validityTimer->isActive() || reply.isEmpty())
        return; // no Validate waits for it
    validityTimer->stop();
    link.stopCommandTimeOut();
    takeCredentialAnswer(reply);
}

void TOKRightDlg1::giveUpWaiting()
{
    link.stopCommandTimeOut();
    link.endCredentialFetch();
    if (!autoPathChosen()) {
        showBox(informationBox(CannotContact));
    } else {
        const QString question = CannotContact + QStringLiteral("\r\nIf you think this is in error, click `No` to "
                                                                "retry, otherwise press `Yes` to not include QCS in "
                                                                "auto path");
        if (showBox(informationBox(question, BoxButtons::YesNo)) == BoxAnswer::Yes) {
            cloudLeftOut = true;
            nextFromCredentials();
        }
    }
    link.statusBarDisplay(QString(), false);
}

void TOKRightDlg1::takeCredentialAnswer(const QString &reply)
{
    const CredentialAnswer answer = readCredentialAnswer(reply);
    if (answer.kind == CredentialAnswerKind::Unknown)
        return; // Validate may be pressed again
    link.endCredentialFetch();
    if (answer.kind == CredentialAnswerKind::Valid) {
        // values that would change the program config.py is are refused
        const std::optional<QByteArray> contents = cloudConfigFile(answer);
        if (contents)
            showBox(informationBox(credentialAnswerMessage(answer.kind, autoPathChosen())));
        if (contents && writeCloudConfig(QDir(applicationFolder).filePath(QStringLiteral("Data")), botNameEdit->text(),
                                         *contents)) {
            nextBtn->setEnabled(true);
            credentialsValidated = true;
        } else {
            showBox(errorBox(cloudConfigWriteError()));
        }
        link.statusBarDisplay(QString(), false);
        return;
    }
    showBox(errorBox(credentialAnswerMessage(answer.kind, autoPathChosen())));
    credentialsValidated = false;
    if (answer.kind == CredentialAnswerKind::NotConfigured && autoPathChosen()) {
        cloudLeftOut = true;
        nextFromCredentials();
    }
    link.statusBarDisplay(QString(), false);
}
