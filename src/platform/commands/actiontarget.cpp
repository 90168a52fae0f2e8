/*
 * Finds the edit control a command acts on: the focused Memo of the active window first, then that
 * of the main window when it is another, shown window. EditControlView answers the enabling rule's
 * questions from that Memo.
 */
#include "platform/commands/actiontarget.h"

#include "platform/controls/memo.h"

#include <QApplication>

namespace platform {
namespace {

Memo* focusedEditIn(QWidget* window) {
    if (!window)
        return nullptr;
    auto* edit = qobject_cast<Memo*>(window->focusWidget());
    // nullptr when the focus widget is no Memo.
    return edit && edit->hasFocus() ? edit : nullptr;
}

} // namespace

Memo* findEditTarget(QWidget* mainWindow) {
    QWidget* active = QApplication::activeWindow();
    if (Memo* edit = focusedEditIn(active))
        return edit;
    if (mainWindow && mainWindow != active && mainWindow->isVisible())
        return focusedEditIn(mainWindow);
    return nullptr;
}

bool EditControlView::focused() const {
    return m_edit.hasFocus();
}

int EditControlView::selectionLength() const {
    return m_edit.selLength();
}

int EditControlView::textLength() const {
    return m_edit.textLength();
}

bool EditControlView::canUndo() const {
    return m_edit.canUndo();
}

} // namespace platform
