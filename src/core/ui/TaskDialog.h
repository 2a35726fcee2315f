#pragma once

// The standard message box: caption, bold title, text, an optional "More" expander with further
// details, a footer, an icon, the common buttons and an optional Help button (only with a help
// context). With a time-to-live it shows a progress bar and answers itself with its default button
// when the time runs out; the countdown runs on a QTimer (200 ms ticks, five to the second) and
// tick() can be driven directly. Escape and the close box answer only when a Cancel button is
// given. Links (<a href="...">) in the text open through OpenWebPage.

#include "core/UserPrompts.h"

#include <QDialog>
#include <QTimer>

#include <map>

class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace vt::ui
{

// Makes a wrapped label as wide as its longest line, up to about 80 characters, so that a box
// sizes to its text instead of wrapping every few words; nothing for a null label.
void FitWrappedLabel(QLabel* label);

class TaskDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kTickMs = 200;
    static constexpr int kTicksPerSecond = 5;

    explicit TaskDialog(const TaskMessageArgs& args, QWidget* parent = nullptr);

    // The button of a common-button flag, or null.
    QPushButton* button(PromptButton which) const;
    QPushButton* helpButton() const { return button(pbHelp); }
    int defaultResult() const { return defaultResult_; }
    int helpContext() const { return helpContext_; }
    // Ticks left before the dialog answers itself (0 without a time-to-live).
    int ticksLeft() const { return ticksLeft_; }
    QTimer& ttlTimer() { return ttlTimer_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* expandedLabel() const { return expanded_; }
    QToolButton* moreButton() const { return more_; }
    QLabel* textLabel() const { return text_; }

    // The text as shown: plain text with its <a href="..."> links kept and everything else escaped.
    static QString LinkText(const QString& text);

public slots:
    // One 200 ms step of the time-to-live.
    void tick();
    void reject() override;
    void done(int result) override;

signals:
    void helpRequested(int helpContext);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::map<PromptButton, QPushButton*> buttons_;
    int defaultResult_ = mrOk;
    int helpContext_ = 0;
    int ticksLeft_ = 0;
    bool cancellable_ = false;
    bool answered_ = false;
    QTimer ttlTimer_;
    QProgressBar* progress_ = nullptr;
    QLabel* text_ = nullptr;
    QLabel* expanded_ = nullptr;
    QToolButton* more_ = nullptr;
};

} // namespace vt::ui
