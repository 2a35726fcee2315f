#pragma once

// Exceptions never cross a Qt event handler: the application's notify catches what escapes a
// handler, shows it in the standard message box and the program carries on.

#include <QApplication>

#include <exception>
#include <functional>

namespace vt
{

// Shows an exception that nothing else handled ("Error" box with its message).
void ReportUnhandledException(const std::exception_ptr& error);

// Runs the delivery; an exception escaping it is reported and false is returned.
bool RunGuarded(const std::function<bool()>& deliver);

class GuardedApplication : public QApplication
{
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vt
