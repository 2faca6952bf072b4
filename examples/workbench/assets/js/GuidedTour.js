// A short tour of the workbench. A panel's node id is its tab type, which makes the shortest control path.

const stops = [
    ["Files", IndicatorOverlay.ANCHOR_RIGHT_EDGE, "This is a panel.\nDrag its tab to dock it elsewhere."],
    ["Editor", IndicatorOverlay.ANCHOR_TOP_EDGE, "Panels share a group as tabs.\nDrag the bar between groups to resize them."],
    ["Sketch", IndicatorOverlay.ANCHOR_BOTTOM_EDGE, "Draw here.\nCtrl+M fills the window with this group."],
    ["Palette", IndicatorOverlay.ANCHOR_TOP_EDGE, "Closed a panel?\nThe Window menu brings it back."],
];

for (const [path, direction, text] of stops) {
    let overlay;
    try {
        overlay = new IndicatorOverlay(path, direction, text);
    } catch (error) {
        print("The tour passes over " + path + ", which is not in front.");
        continue;
    }
    overlay.show();
    sleep(3500);
    overlay.hide();
}

UIAutomationHelper.executeConsoleCommand("con.echo That was the tour.");
