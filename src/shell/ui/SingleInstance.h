#pragma once

// One running copy per user: the first copy listens on a local server named from "TVantrose7"
// and the user id; a later copy connects, asks it to raise itself ("activate") and reports that
// the program already runs, so that its start-up closes it without saving settings. A server name
// left behind by a copy that crashed is taken over.

#include <QObject>
#include <QString>

class QLocalServer;

namespace vt
{

// "TVantrose7-" + the user id + "-" + a short hash of the user's settings folder.
QString SingleInstanceServerName();

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(QString serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another copy runs and was asked to raise itself; false when this copy is the
    // first (it then listens; later calls give false again).
    bool ActivatePreviousInstance();
    bool Listening() const;

signals:
    // Another copy asked this one to come to the front.
    void activateRequested();

private:
    void onNewConnection();

    QString name_;
    QLocalServer* server_ = nullptr;
};

} // namespace vt
