/*
 * Each action takes its texts and its starting state from one core::ActionDef and its enabled
 * state from core::commandEnabled. update() looks for a focused edit control only for edit
 * commands, shows it to the rule through EditControlView, and asks the clipboard only for Paste.
 * execute() refreshes first, so a state left stale by a change of focus never runs a command, then
 * runs the program's handler if one is set, else runStandard.
 */
#include "platform/commands/action.h"

#include "platform/commands/actionmanager.h"
#include "platform/commands/actiontarget.h"
#include "platform/commands/clipboard.h"
#include "platform/commands/textview.h"
#include "platform/controls/memo.h"

#include <QWidget>

namespace platform {
// m_def is a reference, so the definition must outlive the action; the manager is its QObject
// parent and deletes it.
Action::Action(const core::ActionDef& def, ActionManager* manager)
    : QObject(manager), m_def(def), m_manager(manager), m_enabled(def.enabledAtStart) {
    setObjectName(QString::fromLatin1(def.name));
}

QString Action::caption() const {
    return fromView(m_def.caption);
}

QString Action::category() const {
    return fromView(m_def.category);
}

QString Action::hint() const {
    return fromView(m_def.hint);
}

void Action::setEnabled(bool enabled) {
    // Emits only on a real change.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(enabled);
}

void Action::update() {
    // Only an edit command looks for a target; without one the rule decides
    // alone.
    Memo* edit =
        core::isEditCommand(m_def.command) ? findEditTarget(m_manager->mainWindow()) : nullptr;
    if (!edit) {
        setEnabled(core::commandEnabled(m_def.command, nullptr, false));
        return;
    }
    const EditControlView view(*edit);
    // Only paste asks the clipboard, which on X11 is a round trip to its owner.
    const bool clip = m_def.command == core::Command::Paste && clipboardHasText();
    setEnabled(core::commandEnabled(m_def.command, &view, clip));
}

bool Action::execute() {
    update();
    if (!m_enabled)
        return false;
    if (m_onExecute)
        m_onExecute();
    else
        runStandard();
    return true;
}

void Action::runStandard() {
    using core::Command;
    // Exit and About need no edit target, so they are settled before the search.
    if (m_def.command == Command::Exit) {
        if (QWidget* main = m_manager->mainWindow())
            main->close();
        return;
    }
    // The program has no help system, so help on help has nothing to open.
    if (m_def.command == Command::About)
        return;
    Memo* edit = findEditTarget(m_manager->mainWindow());
    // No focused edit control means nothing to act on.
    if (!edit)
        return;
    switch (m_def.command) {
    case Command::Cut:
        edit->cut();
        break;
    case Command::Copy:
        edit->copy();
        break;
    case Command::Paste:
        edit->paste();
        break;
    case Command::SelectAll:
        edit->selectAll();
        break;
    case Command::Undo:
        edit->undo();
        break;
    case Command::Delete:
        edit->clearSelection();
        break;
    case Command::Exit:
    case Command::About:
        break;
    }
}

} // namespace platform
