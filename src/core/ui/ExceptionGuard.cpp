#include "core/ui/ExceptionGuard.h"

#include "core/UserPrompts.h"

namespace vt
{

void ReportUnhandledException(const std::exception_ptr& error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    TaskMessageArgs args;
    args.title = QStringLiteral("Error");
    args.text = message;
    args.icon = PromptIcon::Error;
    args.buttons = pbOk;
    Prompts().taskMessage(args);
}

bool RunGuarded(const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (...) {
        ReportUnhandledException(std::current_exception());
        return false;
    }
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return RunGuarded([&] { return QApplication::notify(receiver, event); });
}

} // namespace vt
