#include "net/HttpClient.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace {
// What a request's handlers share with the function that stops it.
struct Progress {
    bool timedOut = false;
    bool tooLarge = false;
    bool stopped = false;
};
} // namespace

std::function<void()> HttpClient::start(const WebRequest &request, std::function<void(const WebAnswer &)> done)
{
    QNetworkRequest networkRequest(request.url);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkReply *reply = request.post ? manager->post(networkRequest, request.body) : manager->get(networkRequest);
    const auto progress = std::make_shared<Progress>();

    auto *limit = new QTimer(reply);
    limit->setSingleShot(true);
    limit->setTimerType(Qt::PreciseTimer); // a coarse timer may end the wait early
    QObject::connect(limit, &QTimer::timeout, reply, [reply, progress] {
        progress->timedOut = true;
        reply->abort();
    });
    limit->start(request.answerLimitMs);
    const qint64 largest = request.largestAnswer;
    if (largest >= 0) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [reply, progress, largest](qint64 received, qint64 total) {
                             if (received > largest || total > largest) {
                                 progress->tooLarge = true;
                                 reply->abort();
                             }
                         });
    }
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, progress, largest, done = std::move(done)] {
        reply->deleteLater();
        if (progress->stopped)
            return;
        WebAnswer answer;
        answer.body = reply->readAll();
        answer.timedOut = progress->timedOut;
        if (progress->tooLarge || (largest >= 0 && answer.body.size() > largest))
            answer.errorText = QStringLiteral("The answer is larger than %1 bytes").arg(largest);
        else if (reply->error() != QNetworkReply::NoError)
            answer.errorText = reply->errorString();
        done(answer);
    });
    return [reply = QPointer<QNetworkReply>(reply), progress] {
        if (progress->stopped || !reply)
            return;
        progress->stopped = true;
        reply->abort();
    };
}
