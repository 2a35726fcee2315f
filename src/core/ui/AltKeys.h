#pragma once

// Alt with a letter or digit that no menu, button or shortcut of the program takes: a text box
// does not type the letter. The shortcuts and mnemonics have had the key before any widget sees
// it, so what reaches a text box with Alt alone held is a mistyped command, which a Windows
// program never typed either. AltGr (another keyboard level) is not Alt and still types.

class QObject;
class QKeyEvent;
class QWidget;

namespace vt::ui
{

// Whether the key press, sent to the widget, is an unbound Alt+letter or Alt+digit for a text box.
bool IsUnboundAltKeyForTextBox(const QWidget* target, const QKeyEvent& key);

// One filter for the whole application, gone with its owner.
void InstallUnboundAltKeyFilter(QObject* owner);

} // namespace vt::ui
