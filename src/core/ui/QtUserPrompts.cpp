#include "core/ui/QtUserPrompts.h"

#include "core/FileOps.h"
#include "core/MessageBoxes.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ButtonLetters.h"
#include "core/ui/FlashMessage.h"
#include "core/ui/ItemEditors.h"
#include "core/ui/TaskDialog.h"
#include "core/ui/TypedText.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vt::ui
{

namespace
{

struct Mapping {
    PromptButton flag;
    QMessageBox::StandardButton button;
    int result;
};

const Mapping kMap[] = {
    {pbOk, QMessageBox::Ok, mrOk},
    {pbYes, QMessageBox::Yes, mrYes},
    {pbNo, QMessageBox::No, mrNo},
    {pbCancel, QMessageBox::Cancel, mrCancel},
    {pbRetry, QMessageBox::Retry, mrRetry},
    {pbClose, QMessageBox::Close, mrClose},
    {pbAbort, QMessageBox::Abort, mrAbort},
    {pbIgnore, QMessageBox::Ignore, mrIgnore},
    {pbHelp, QMessageBox::Help, mrHelp},
    {pbNoToAll, QMessageBox::NoToAll, mrNoToAll},
    {pbYesToAll, QMessageBox::YesToAll, mrYesToAll},
};

QMessageBox::Icon dlgIcon(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::Warning:
        return QMessageBox::Warning;
    case MsgDlgType::Error:
        return QMessageBox::Critical;
    case MsgDlgType::Information:
        return QMessageBox::Information;
    case MsgDlgType::Confirmation:
        return QMessageBox::Question;
    case MsgDlgType::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

QString dlgCaption(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::Warning:
        return QStringLiteral("Warning");
    case MsgDlgType::Error:
        return QStringLiteral("Error");
    case MsgDlgType::Information:
        return QStringLiteral("Information");
    case MsgDlgType::Confirmation:
        return QStringLiteral("Confirm");
    case MsgDlgType::Custom:
        break;
    }
    return DialogCaption();
}

} // namespace

QtUserPrompts::~QtUserPrompts()
{
    if (&Prompts() == this)
        SetPrompts(nullptr);
}

void QtUserPrompts::setFlashColours(Colour from, Colour to)
{
    flashFrom_ = from;
    flashTo_ = to;
}

QWidget* QtUserPrompts::dialogOwner() const
{
    // A message asked from a modal dialog (the script editor, the text editor) belongs to it, so
    // the dialog stays in front of the main window while the message shows.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    // So does a message asked from an item editor (a window of its own in front of the main
    // window): when the message closes, the editor is in front and active again.
    if (QWidget* active = QApplication::activeWindow();
        active && active != main_ && active->isVisible() && qobject_cast<QDialog*>(active))
        return active;
    return owner();
}

void QtUserPrompts::backToOwner(QWidget* owner) const
{
    // The window the message belonged to comes back to the front (a window manager may have
    // put the main window over it when the message closed).
    if (!owner || owner == main_ || !owner->isVisible())
        return;
    owner->raise();
    owner->activateWindow();
}

QWidget* QtUserPrompts::owner() const
{
    if (main_)
        return main_;
    return QApplication::activeWindow();
}

int QtUserPrompts::runModal(QDialog& dialog)
{
    if (beforeModal_)
        beforeModal_(&dialog);
    const QPointer<QWidget> owner = dialog.parentWidget();
    const int result = dialog.exec();
    backToOwner(owner);
    return result;
}

bool QtUserPrompts::inputQuery(const QString& caption, const QString& prompt, QString& value)
{
    killFlashMessages();
    QPointer<QInputDialog> dialog = new QInputDialog(dialogOwner());
    dialog->setWindowTitle(caption);
    dialog->setLabelText(prompt);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextValue(value);
    // A script's answer goes into the text it writes, an item's notes: held to what they hold.
    ui::KeepProjectTexts(dialog);
    const int result = runModal(*dialog);
    if (!dialog)
        return false; // went with its owner
    const bool ok = result == QDialog::Accepted;
    if (ok)
        value = dialog->textValue();
    delete dialog.data();
    return ok;
}

int QtUserPrompts::confirmChanges(const QString& caption, const QString& message, int helpContext)
{
    Q_UNUSED(helpContext);
    // The question is the open editor's (asked as it closes, whichever window asked it to: Tile
    // All, New, another item): it belongs to the editor, and an editor kept open by the answer
    // (Cancel) has the keys again, on its own field, not the main window.
    QPointer<QWidget> editor;
    if (ItemEditor* e = Editors().Last(); e && e->Form() && e->Form()->isVisible())
        editor = e->Form();
    QPointer<QDialog> dialog = new QDialog(editor ? editor.data() : dialogOwner());
    dialog->setObjectName(QStringLiteral("ConfirmChanges"));
    dialog->setWindowTitle(caption);
    QFont font = dialog->font();
    ApplySettingFont(cfgDialogFont, &font);
    dialog->setFont(font);
    auto* text = new QLabel(message, dialog);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    auto* apply = new QPushButton(QStringLiteral("&Apply changes"), dialog);
    apply->setToolTip(QStringLiteral("Apply the changes, then go on"));
    auto* abandon = new QPushButton(QStringLiteral("Abandon changes"), dialog);
    abandon->setToolTip(QStringLiteral("Go on without the changes: the item keeps what it had"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    cancel->setToolTip(QStringLiteral("Keep editing: nothing is applied or abandoned"));
    int result = mrCancel;
    QDialog* d = dialog.data();
    QObject::connect(apply, &QPushButton::clicked, d, [&result, d] {
        result = mrYes;
        d->accept();
    });
    QObject::connect(abandon, &QPushButton::clicked, d, [&result, d] {
        result = mrNo;
        d->accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, d, [&result, d] {
        result = mrCancel;
        d->reject();
    });
    // Every button has its letter, and the letter alone answers.
    ui::GiveButtonsLetters({apply, abandon, cancel});
    ui::PressButtonsByLetter(dialog);
    auto* row = new QHBoxLayout;
    row->addWidget(apply, 1);
    row->addWidget(abandon);
    row->addWidget(cancel);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addLayout(row);
    apply->setDefault(true);
    runModal(*dialog);
    // The owner may have gone while the question ran (its children go with it).
    delete dialog.data();
    if (editor && editor->isVisible() && Editors().AnyOpen()) {
        FocusEditorForm(editor);
        // Once more after what the answer posted (the item still edited shown again in the main
        // window), so that the keys stay the editor's.
        QTimer::singleShot(0, editor, [editor] {
            if (editor && editor->isVisible() && Editors().AnyOpen())
                FocusEditorForm(editor);
        });
    }
    return result;
}

int QtUserPrompts::taskMessage(const TaskMessageArgs& args)
{
    QPointer<TaskDialog> dialog = new TaskDialog(args, dialogOwner());
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    QObject::connect(dialog, &TaskDialog::helpRequested, dialog, [this](int context) {
        if (help_)
            help_(context);
    });
    const int result = runModal(*dialog);
    // The owner may have gone while the dialog ran (its children go with it).
    delete dialog.data();
    return result;
}

std::unique_ptr<QMessageBox> QtUserPrompts::makeMessageDlg(const QString& text, MsgDlgType type,
                                                           PromptButtons buttons, int helpContext) const
{
    auto box = std::make_unique<QMessageBox>(dlgIcon(type), dlgCaption(type), text, QMessageBox::NoButton,
                                             dialogOwner());
    // The text is shown as written: a value quoted from a project file ("<B>43</B>") is never
    // read as rich text.
    box->setTextFormat(Qt::PlainText);
    if (helpContext == 0)
        buttons &= ~static_cast<PromptButtons>(pbHelp);
    if (buttons == 0)
        buttons = pbOk;
    for (const Mapping& m : kMap) {
        if (buttons & m.flag)
            box->addButton(m.button)->setProperty("vtResult", m.result);
    }
    if (buttons & pbAll)
        box->addButton(QStringLiteral("&All"), QMessageBox::AcceptRole)->setProperty("vtResult", int(mrAll));
    // Every button has its letter; the box presses a button by its letter alone.
    ui::GiveButtonsLetters(box->buttons());
    // The box sizes to its text (the text label is the message box's own "qt_msgbox_label").
    ui::FitWrappedLabel(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
    const int def = DefaultAnswerPrompts::defaultAnswer(buttons);
    for (const Mapping& m : kMap)
        if (m.result == def && box->button(m.button))
            box->setDefaultButton(m.button);
    return box;
}

QPoint QtUserPrompts::CentreOn(const QRect& main, const QSize& dialog)
{
    return {main.left() + main.width() / 2 - dialog.width() / 2,
            main.top() + main.height() / 2 - dialog.height() / 2};
}

int QtUserPrompts::messageDlgCentred(const QString& text, MsgDlgType type, PromptButtons buttons,
                                     int helpContext)
{
    killFlashMessages();
    std::unique_ptr<QMessageBox> box = makeMessageDlg(text, type, buttons, helpContext);
    QPointer<QMessageBox> guard = box.get();
    if (QPushButton* help = qobject_cast<QPushButton*>(box->button(QMessageBox::Help))) {
        // Help opens the help and leaves the question open.
        QObject::disconnect(help, nullptr, box.get(), nullptr);
        QObject::connect(help, &QPushButton::clicked, box.get(), [this, helpContext] {
            if (help_)
                help_(helpContext);
        });
    }
    if (main_) {
        box->adjustSize();
        box->move(CentreOn(main_->frameGeometry(), box->frameGeometry().size()));
    }
    if (beforeModal_)
        beforeModal_(box.get());
    const QPointer<QWidget> owner = box->parentWidget();
    box->exec();
    backToOwner(owner);
    if (!guard) {
        box.release(); // went with its owner
        return mrCancel;
    }
    QAbstractButton* clicked = box->clickedButton();
    if (clicked && clicked->property("vtResult").isValid())
        return clicked->property("vtResult").toInt();
    return mrCancel;
}

void QtUserPrompts::flashMessage(const QString& line1, const QString& line2, int durationMs)
{
    flashMessageOn(owner(), line1, line2, durationMs);
}

void QtUserPrompts::flashMessageOn(QWidget* form, const QString& line1, const QString& line2, int durationMs)
{
    const int ms = ResolveFlashDurationMs(durationMs);
    if (ms <= 0 || !form)
        return;
    if (!flash_)
        flash_ = new FlashMessage(form);
    flash_->showMessage(line1, line2, ms, flashFrom_.value_or(Settings().colour(cfgFlashColour)),
                        flashTo_.value_or(Settings().colour(cfgFlashColourTo)));
}

bool QtUserPrompts::killFlashMessages()
{
    if (!flash_)
        return false;
    delete flash_.data();
    return true;
}

bool QtUserPrompts::flashShowing() const
{
    return flash_ && flash_->isShowing();
}

void QtUserPrompts::waitFlashMessage()
{
    if (!flashShowing())
        return;
    // Timers and paints run; user input waits until the flash has gone.
    QEventLoop loop;
    QObject::connect(flash_, &FlashMessage::flashClosed, &loop, &QEventLoop::quit);
    QObject::connect(flash_, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString QtUserPrompts::askOpenFileName(const QString& title, const QString& filter,
                                       const QString& initialPath)
{
    return QFileDialog::getOpenFileName(dialogOwner(), title, initialPath, QtFileDialogFilter(filter));
}

QStringList QtUserPrompts::askOpenFileNames(const QString& title, const QString& filter,
                                            const QString& initialPath)
{
    return QFileDialog::getOpenFileNames(dialogOwner(), title, initialPath, QtFileDialogFilter(filter));
}

QString QtUserPrompts::askSaveFileName(const QString& title, const QString& filter,
                                       const QString& initialPath)
{
    return QFileDialog::getSaveFileName(dialogOwner(), title, initialPath, QtFileDialogFilter(filter));
}

QStringList QtUserPrompts::openFileDialog(const FileDialogArgs& args)
{
    QFileDialog dialog(dialogOwner(), args.title, FileDialogInitialPath(args),
                       QtFileDialogFilter(args.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(args.multiSelect
                           ? QFileDialog::ExistingFiles
                           : (args.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    dialog.setDefaultSuffix(args.defaultExtension);
    if (runModal(dialog) != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString QtUserPrompts::saveFileDialog(const FileDialogArgs& args)
{
    QFileDialog dialog(dialogOwner(), args.title, FileDialogInitialPath(args),
                       QtFileDialogFilter(args.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The program asks its own overwrite question (ConfirmOverwrite / the backup) before writing.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDefaultSuffix(args.defaultExtension);
    if (runModal(dialog) != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace vt::ui
