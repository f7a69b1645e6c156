#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class NetworkServices;
class RobotLink;
struct BoxRequest;
struct ManualUpdateCheck;

// Asks the maker's web server whether a newer controller or robot
// application is published, and tells the operator. The one-line version
// files are fetched in the background into memory: the window keeps working
// and painting while a download waits, and no download waits longer than the
// answer limit.
class UpdateCheck : public QObject {
    Q_OBJECT

public:
    static constexpr int DefaultAnswerLimitMs = 10000;
    // A version file is one short line; a longer answer is not one.
    static constexpr qint64 LargestFileBytes = 64 * 1024;
    static const QString ControllerFile;
    static const QString RobotFile;

    UpdateCheck(RobotLink &link, NetworkServices &network, int answerLimitMs = DefaultAnswerLimitMs,
                QObject *parent = nullptr);

    // The body of a downloaded file, or none when the download failed.
    using Downloaded = std::function<void(const std::optional<QByteArray> &body)>;
    // GETs the file at path on the maker's web server, following redirects.
    // done runs later with the body, or with none for any failure: no
    // connection, an HTTP error status, no complete answer within the answer
    // limit, or a body too large for a version file.
    void GetInetFileIndy(const QString &path, Downloaded done);

    // The start-up check of the controller's version: a box when the server
    // cannot be reached or a newer controller is published.
    void checkforUpdates();
    // Shows a box; returns the operator's answer.
    using BoxShower = std::function<int(const BoxRequest &)>;
    // The About page's check: the controller's version, and during a session
    // the robot application's, in one report. Its boxes go to showBox (over
    // the dialog that asked), else to the link's owner. A second request
    // while a check runs is not taken.
    void checkOnDemand(BoxShower showBox = {});
    bool isChecking() const { return checksRunning > 0; }
    int answerLimitMs() const { return answerLimit; }

signals:
    // A check began or ended.
    void checkingChanged(bool checking);

private:
    void begin();
    void end();
    void showConnectionError();
    void report(const ManualUpdateCheck &check);

    RobotLink &link;
    NetworkServices &network;
    BoxShower onDemandBoxes; // the running on-demand check's
    int answerLimit;
    int checksRunning = 0;
};
