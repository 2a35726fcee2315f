#pragma once

// The small configuration dialogs: copy allocations, user initials, the exit question and the
// user documents (the editors' apply/abandon question is ConfirmChanges, core/MessageBoxes.h).
// Each opener makes the form, fills it, shows it modally, stores the result and frees the form.

#include <QString>

namespace vt
{

// Edits copy allocations 1..8 (settings 4187..4194); the modal result (mrOk stores them).
int EditCopyAllocations();
// Asks the user's initials and status (0 only user, 1 usual user, 2 one of several). Throws
// std::invalid_argument("Invalid initials") for "ZZZ".
void AskUserInitials(QString& initials, int& status);
// "Exit?" Yes or No; on Yes askAgain is the opposite of "Don't ask me again".
int ConfirmExit(const QString& caption, bool& askAgain);
// Edits the twenty user documents; on OK the rows with a title are kept, packed to the front.
int EditUserDocuments();

} // namespace vt
