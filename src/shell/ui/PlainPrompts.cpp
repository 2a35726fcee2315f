#include "shell/ui/PlainPrompts.h"

#include <QApplication>
#include <QMessageBox>

namespace vt
{

namespace
{

struct ButtonMap {
    PromptButton ours;
    QMessageBox::StandardButton qt;
    int result;
};

const ButtonMap kButtons[] = {
    {pbOk, QMessageBox::Ok, mrOk},
    {pbYes, QMessageBox::Yes, mrYes},
    {pbNo, QMessageBox::No, mrNo},
    {pbCancel, QMessageBox::Cancel, mrCancel},
    {pbRetry, QMessageBox::Retry, mrRetry},
    {pbClose, QMessageBox::Close, mrClose},
    {pbAbort, QMessageBox::Abort, mrAbort},
    {pbIgnore, QMessageBox::Ignore, mrIgnore},
    {pbHelp, QMessageBox::Help, mrHelp},
    {pbYesToAll, QMessageBox::YesToAll, mrYesToAll},
    {pbNoToAll, QMessageBox::NoToAll, mrNoToAll},
};

int run(QMessageBox::Icon icon, const QString& title, const QString& text, const QString& footer,
        const QString& details, PromptButtons buttons)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, QApplication::activeWindow());
    if (!footer.isEmpty())
        box.setInformativeText(footer);
    if (!details.isEmpty())
        box.setDetailedText(details);
    QMessageBox::StandardButtons qtButtons;
    for (const ButtonMap& b : kButtons) {
        if (buttons & b.ours)
            qtButtons |= b.qt;
    }
    if (!qtButtons)
        qtButtons = QMessageBox::Ok;
    box.setStandardButtons(qtButtons);
    const int chosen = box.exec();
    for (const ButtonMap& b : kButtons) {
        if (chosen == b.qt)
            return b.result;
    }
    return mrCancel;
}

QMessageBox::Icon iconOf(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::None:
        return QMessageBox::NoIcon;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

int PlainPrompts::taskMessage(const TaskMessageArgs& args)
{
    return run(iconOf(args.icon), args.title, args.text, args.footer, args.expandedText, args.buttons);
}

int PlainPrompts::messageDlgCentred(const QString& text, MsgDlgType type, PromptButtons buttons, int)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    switch (type) {
    case MsgDlgType::Warning:
        icon = QMessageBox::Warning;
        title = QStringLiteral("Warning");
        break;
    case MsgDlgType::Error:
        icon = QMessageBox::Critical;
        title = QStringLiteral("Error");
        break;
    case MsgDlgType::Information:
        icon = QMessageBox::Information;
        title = QStringLiteral("Information");
        break;
    case MsgDlgType::Confirmation:
        icon = QMessageBox::Question;
        title = QStringLiteral("Confirm");
        break;
    case MsgDlgType::Custom:
        title = QApplication::applicationName();
        break;
    }
    return run(icon, title, text, {}, {}, buttons);
}

} // namespace vt
