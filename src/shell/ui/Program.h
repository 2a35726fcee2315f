#pragma once

// The program as it starts: the message boxes, the number locale, the settings' start values, the
// application's name, picture and style, the main window with its beam windows, shown. main()
// registers every item kind, makes one and runs the event loop; the start-up test does the same in
// a process of its own, with its home folders in a temporary folder, to see a start as the user
// sees it.

#include <QStringList>

#include <memory>

namespace vt
{

class MainWin;

class Program
{
public:
    // arguments: the program's path, then its parameters (a project file to open).
    explicit Program(const QStringList& arguments);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainWin& Window() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace vt
