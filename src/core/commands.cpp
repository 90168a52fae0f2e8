/*
 * Decides whether a menu command may run, from the focused edit control and the clipboard.
 */
#include "core/commands.h"

namespace core {

bool commandEnabled(Command command, const EditControl* target, bool clipboardHasText) {
    if (!isEditCommand(command))
        return true;
    // All six edit commands are disabled when there is no target or it lacks focus.
    if (target == nullptr || !target->focused())
        return false;
    switch (command) {
    case Command::Cut:
    case Command::Copy:
    case Command::Delete:
        return target->selectionLength() > 0;
    case Command::Paste:
        return clipboardHasText;
    case Command::SelectAll:
        return target->textLength() > 0;
    case Command::Undo:
        return target->canUndo();
    // Never reached for these two, which return earlier; listed so the switch names every command.
    case Command::Exit:
    case Command::About:
        break;
    }
    return true;
}

} // namespace core
