#pragma once

// The splash window shown while the steel data and the notes library load: 500 x 180, frameless,
// on top and partly transparent. It counts the ticks of its own timer and releases itself on the
// 25th, whether or not anything waits for it; the start-up waits on the showing flag.

#include <QStringList>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace vt
{

class SplashScreen : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 180;
    static constexpr int kLastTick = 24; // released when the count exceeds this

    // mainForm places the window (may be null); tickMs is the timer's interval (100 in the program).
    explicit SplashScreen(QWidget* mainForm, int tickMs = 100);

    int Ticks() const { return ticks_; }
    QString ProgName() const;
    // The faces asked for the program name, first choice first: Impact, then narrow stand-ins.
    static QStringList NameFamilies();
    QString Subtitle() const;
    QString Copyright() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Timer1Timer();

    QLabel* lProgName_ = nullptr;
    QLabel* lSubtitle_ = nullptr;
    QLabel* pnCopyright_ = nullptr;
    QWidget* pnMain_ = nullptr;
    QTimer timer1_;
    int ticks_ = 0;
};

// Creates, shows and paints the splash window at once; it frees itself.
SplashScreen* ShowSplashScreen(QWidget* mainForm, int tickMs = 100);

} // namespace vt
