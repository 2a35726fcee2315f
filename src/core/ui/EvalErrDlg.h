#pragma once

// The correction dialog of the expression evaluator, and the corrector that shows it.
//
// The dialog shows the error message (rich text: the offending character of an invalid-character
// message in bold, everything typed HTML-escaped) above the expression, which the engineer
// corrects. It has Help and OK and no Cancel: Esc and the window manager's close act as OK with
// the current text, so the correction loop always ends through the engineer. A text longer than
// the caller's limit is never cut: typing beyond the limit is refused, a longer text given to the
// dialog is shown whole with its count in red, and OK waits until it is short enough.

#include "core/Evaluator.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vt {

inline constexpr int kEvalErrDlgHelpContext = 100062;

class TEvalErrDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEvalErrDlg(QWidget* parent = nullptr);

    // messageHtml: the message as rich text (EvalErrorHtml). maxLength < 1: no limit.
    void setup(const QString& messageHtml, const QString& text, int maxLength);

    QString expressionText() const;
    // True when the text is within the limit, so OK may close the dialog.
    bool textFits() const;
    int helpContext() const { return kEvalErrDlgHelpContext; }

    QLabel* messageLabel() const { return lbMessage_; }
    QLineEdit* exprLine() const { return ExprLine_; }
    QLabel* countLabel() const { return lbCount_; }
    QPushButton* helpButton() const { return btHelp_; }
    QPushButton* okButton() const { return btOK_; }

public slots:
    void accept() override; // closes only when the text fits
    void reject() override; // Esc and close act as OK

signals:
    void helpRequested(int helpContext);

private:
    void updateCount();

    QLabel* lbMessage_ = nullptr;
    QLineEdit* ExprLine_ = nullptr;
    QLabel* lbCount_ = nullptr;
    QPushButton* btHelp_ = nullptr;
    QPushButton* btOK_ = nullptr;
    int maxLength_ = 0;
    qsizetype lastLength_ = 0; // length of the text as last accepted by the edit
    friend class EvalExprLengthValidator;
};

// The corrector the program installs (SetExprCorrector): one modal TEvalErrDlg per error.
class EvalErrDlgCorrector : public ExprCorrector {
public:
    using HelpOpener = std::function<void(int helpContext)>;
    // parent: the dialogs' parent (the main window); openHelp: what the Help button does.
    explicit EvalErrDlgCorrector(QWidget* parent = nullptr, HelpOpener openHelp = {});

    QString correct(int code, const QString& message, const QString& text, int maxLength) override;

private:
    QWidget* parent_;
    HelpOpener openHelp_;
};

} // namespace vt
