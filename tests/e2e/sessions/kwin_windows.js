// Prints every window KWin manages, one line each, after a marker line that
// tells this listing from earlier ones in KWin's output.
print("qirazo-list|" + MARKER);
// KWin 6 renamed the list.
var windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < windows.length; i++) {
    var w = windows[i];
    var f = w.frameGeometry, b = w.bufferGeometry;
    print("qirazo-window|" + MARKER + "|" + w.caption.replace(/ /g, "_") + "|" + w.resourceClass + "|" +
          w.desktopFileName + "|" + f.x + " " + f.y + " " + f.width + " " + f.height +
          "|" + b.x + " " + b.y + " " + b.width + " " + b.height);
}
