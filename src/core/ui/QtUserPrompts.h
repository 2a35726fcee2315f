#pragma once

// The prompts of the running program: the standard message box (TaskDialog), the message dialogs
// centred on the main window, the flash message and the file dialogs. The main window makes one,
// tells it which widget is the main window and installs it with SetPrompts.

#include "core/Colours.h"
#include "core/UserPrompts.h"
#include "core/ui/FlashMessage.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QMessageBox;

namespace vt::ui
{

class QtUserPrompts : public UserPrompts
{
public:
    QtUserPrompts() = default;
    ~QtUserPrompts() override;

    // The main window: dialogs are centred on it and flashes shown over it. Without one, the
    // active window stands in (dialogs then keep their own place).
    void setMainWindow(QWidget* main) { main_ = main; }
    QWidget* mainWindow() const { return main_; }
    // The flash blend: ground colour and end colour. Taken from the settings store (4069 and 4070)
    // at every flash unless set here.
    void setFlashColours(Colour from, Colour to);
    // Opens the help at a context number (the Help buttons of the dialogs).
    void setHelpHandler(std::function<void(int)> handler) { help_ = std::move(handler); }

    int taskMessage(const TaskMessageArgs& args) override;
    int messageDlgCentred(const QString& text, MsgDlgType type, PromptButtons buttons,
                          int helpContext) override;
    // "Apply changes", "Abandon changes" or "Cancel", over the editor that asks.
    int confirmChanges(const QString& caption, const QString& message, int helpContext) override;
    void flashMessage(const QString& line1, const QString& line2, int durationMs) override;
    bool killFlashMessages() override;
    bool flashShowing() const override;
    void waitFlashMessage() override;
    QString askOpenFileName(const QString& title, const QString& filter, const QString& initialPath) override;
    QStringList askOpenFileNames(const QString& title, const QString& filter,
                                 const QString& initialPath) override;
    QString askSaveFileName(const QString& title, const QString& filter, const QString& initialPath) override;
    QStringList openFileDialog(const FileDialogArgs& args) override;
    QString saveFileDialog(const FileDialogArgs& args) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;

    // Shows the flash over a given form (nothing without one).
    void flashMessageOn(QWidget* form, const QString& line1, const QString& line2, int durationMs);
    // The flash form in use (null before the first flash and after it was removed).
    FlashMessage* flashForm() const { return flash_; }

    // The message dialog as it will be shown (tests look at it before it runs).
    std::unique_ptr<QMessageBox> makeMessageDlg(const QString& text, MsgDlgType type, PromptButtons buttons,
                                                int helpContext) const;
    // The position that centres a dialog of the given size on the main window.
    static QPoint CentreOn(const QRect& main, const QSize& dialog);

    // Runs just before a modal dialog opens (tests answer it from here).
    void setBeforeModal(std::function<void(QDialog*)> hook) { beforeModal_ = std::move(hook); }

private:
    QWidget* owner() const;
    // The owner of a dialog: the modal dialog in front, else owner().
    QWidget* dialogOwner() const;
    int runModal(QDialog& dialog);
    // After a message: the editor it was asked from back in front.
    void backToOwner(QWidget* owner) const;

    QPointer<QWidget> main_;
    QPointer<FlashMessage> flash_;
    std::optional<Colour> flashFrom_;
    std::optional<Colour> flashTo_;
    std::function<void(int)> help_;
    std::function<void(QDialog*)> beforeModal_;
};

} // namespace vt::ui
