#pragma once

// The About box: the program's disclaimer-and-licence page in a modal box with Accept and Quit,
// or with a single Close button. Links in the page open through the desktop opener.

#include <QDialog>

class QPushButton;
class QTextBrowser;
class QWidget;

namespace vt
{

class AboutBox : public QDialog
{
    Q_OBJECT
public:
    AboutBox(QWidget* mainForm, bool closeOnly);

    QTextBrowser* Viewer() const { return viewer_; }
    QPushButton* OkButton() const { return btOK_; }
    QPushButton* QuitButton() const { return btQuit_; }

    // The page shown: an HTML document titled "Disclaimer and licence".
    static QString PageHtml();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitHeight();

    QWidget* mainForm_;
    QTextBrowser* viewer_ = nullptr;
    QPushButton* btOK_ = nullptr;
    QPushButton* btQuit_ = nullptr;
    QWidget* pnLicence_ = nullptr;
    QWidget* pnButtons_ = nullptr;
};

// Shows the About box modally and returns its result (QDialog::Accepted or Rejected).
int ShowAboutBox(QWidget* mainForm, bool closeOnly);

} // namespace vt
