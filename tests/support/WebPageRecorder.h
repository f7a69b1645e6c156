#pragma once
#include <QList>
#include <QObject>
#include <QUrl>

// Receives the web addresses the desktop is asked to open, once set as its
// handler: QDesktopServices::setUrlHandler("http", &recorder, "open").
class WebPageRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};
